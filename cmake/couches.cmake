# Checks the layering of the sources under RACINE: a file of a room includes (with quotes) only
# headers of its own room or of the rooms it may use, and never the test, benchmark or fuzzing
# code. The rooms and what each may use (docs/architecture.md draws them):
#   graph        nothing
#   traductions  graph (the English catalogue as a table)
#   controls     graph
#   physics      graph
#   drawings     physics, graph
#   windows      drawings, physics, controls, graph
#   commandline  windows and everything it may use
#   ui           commandline and everything it may use
#   main         ui and everything it may use
#   web          commandline and everything it may use, and traductions (the browser's edition,
#                beside ui)
#   cmake -DRACINE=<source dir> -P couches.cmake
# Fails with one line per faulty include.
if(NOT DEFINED RACINE)
  message(FATAL_ERROR "couches.cmake: RACINE (the source directory) is not set")
endif()

set(pieces graph traductions controls physics drawings windows commandline ui main web)
set(utilise_graph "")
set(utilise_traductions graph)
set(utilise_controls graph)
set(utilise_physics graph)
set(utilise_drawings physics graph)
set(utilise_windows drawings physics controls graph)
set(utilise_commandline windows ${utilise_windows})
set(utilise_ui commandline ${utilise_commandline})
set(utilise_main ui ${utilise_ui})
set(utilise_web commandline traductions ${utilise_commandline})
set(interdits tests bench fuzz)

set(fautes "")
foreach(piece IN LISTS pieces)
  file(GLOB_RECURSE fichiers RELATIVE ${RACINE} ${RACINE}/${piece}/*.h ${RACINE}/${piece}/*.cpp)
  foreach(fichier IN LISTS fichiers)
    file(STRINGS ${RACINE}/${fichier} inclusions REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(ligne IN LISTS inclusions)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" chemin "${ligne}")
      string(REGEX MATCH "^[^/]+" dossier "${chemin}")
      list(FIND pieces "${dossier}" connue)
      list(FIND utilise_${piece} "${dossier}" permise)
      list(FIND interdits "${dossier}" interdit)
      if(interdit GREATER -1)
        list(APPEND fautes "${fichier}: includes ${chemin}, which no room may include")
      elseif(connue GREATER -1 AND NOT dossier STREQUAL piece AND permise EQUAL -1)
        list(APPEND fautes "${fichier}: includes ${chemin}, which the ${piece} room may not use")
      endif()
    endforeach()
  endforeach()
endforeach()

if(fautes)
  list(JOIN fautes "\n" texte)
  message(FATAL_ERROR "Layering broken:\n${texte}")
endif()
