# Checks the layering of the sources under RACINE: a file of a layer includes (with quotes) only
# headers of its own layer or of the layers below it, and never the test, benchmark or fuzzing
# code. Layers from the bottom: graph, controls, synth, windows, ui, main.
#   cmake -DRACINE=<source dir> -P couches.cmake
# Fails with one line per faulty include.
if(NOT DEFINED RACINE)
  message(FATAL_ERROR "couches.cmake: RACINE (the source directory) is not set")
endif()

set(couches graph controls synth windows ui main)
set(interdits tests bench fuzz)

set(fautes "")
list(LENGTH couches nombre)
math(EXPR dernier "${nombre} - 1")
foreach(rang RANGE ${dernier})
  list(GET couches ${rang} couche)
  file(GLOB_RECURSE fichiers RELATIVE ${RACINE} ${RACINE}/${couche}/*.h ${RACINE}/${couche}/*.cpp)
  foreach(fichier IN LISTS fichiers)
    file(STRINGS ${RACINE}/${fichier} inclusions REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(ligne IN LISTS inclusions)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" chemin "${ligne}")
      string(REGEX MATCH "^[^/]+" dossier "${chemin}")
      list(FIND couches "${dossier}" sarang)
      list(FIND interdits "${dossier}" interdit)
      if(interdit GREATER -1)
        list(APPEND fautes "${fichier}: includes ${chemin}, which no layer may include")
      elseif(sarang GREATER rang)
        list(APPEND fautes "${fichier}: includes ${chemin}, above the ${couche} layer")
      endif()
    endforeach()
  endforeach()
endforeach()

if(fautes)
  list(JOIN fautes "\n" texte)
  message(FATAL_ERROR "Layering broken:\n${texte}")
endif()
