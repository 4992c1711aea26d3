#!/usr/bin/env python3
"""Lists the functions of the product code longer than a number of lines.

    longueurs.py SOURCE_DIR [LIMIT]

Reads the C++ files of the rooms (graph controls physics drawings windows commandline ui main web),
finds every function body at namespace or class scope (lambdas and blocks count in the function
that holds them), and prints those whose lines, from the first line of the signature to the
closing brace, number more than LIMIT (60). Exit status 1 when there is one.
"""
import os
import re
import sys

ROOMS = ["graph", "controls", "physics", "drawings", "windows", "commandline", "ui", "main", "web"]


def sans_commentaires(texte):
    """The text with comments, strings and character literals blanked, line breaks kept."""
    out = []
    i, n = 0, len(texte)
    while i < n:
        c = texte[i]
        if texte.startswith("//", i):
            j = texte.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif texte.startswith("/*", i):
            j = texte.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", texte[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and texte[j] != c:
                j += 2 if texte[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + re.sub(r"[^\n]", " ", texte[i + 1:j - 1]) + c)
            i = j
        else:
            out.append(c)
            i += 1
    texte = "".join(out)
    # Preprocessor lines say nothing of functions.
    return re.sub(r"^[ \t]*#[^\n]*", lambda m: " " * len(m.group(0)), texte, flags=re.M)


def genre(tete):
    """What a brace opens, from the text before it."""
    t = " ".join(tete.split())
    if re.search(r"\bnamespace\b", t) or t.startswith('extern "'):
        return "portee"
    if re.search(r"\b(class|struct|union)\b", t) and "(" not in t.split(":")[0]:
        return "portee"
    if re.search(r"\benum\b", t):
        return "autre"
    if ")" in t and not re.search(r"=\s*[^=]*$", t.replace("==", "").replace("operator=", "")):
        return "fonction"
    return "autre"


def fonctions(chemin):
    texte = sans_commentaires(open(chemin, encoding="utf-8").read())
    pile = []  # (genre, first line of the head)
    debut_tete = 0  # index where the text before the next brace starts
    resultats = []
    for i, c in enumerate(texte):
        if c in ";{}":
            if c == "{":
                tete = texte[debut_tete:i]
                parent = pile[-1][0] if pile else "portee"
                g = genre(tete) if parent == "portee" else "dedans"
                premiere = texte.count("\n", 0, debut_tete + len(tete) - len(tete.lstrip())) + 1
                pile.append((g, premiere, tete))
            elif c == "}" and pile:
                g, premiere, tete = pile.pop()
                if g == "fonction":
                    derniere = texte.count("\n", 0, i) + 1
                    nom = re.findall(r"([~\w:]+(?:operator[^\s(]*)?)\s*\(", tete)
                    resultats.append((derniere - premiere + 1, premiere, nom[0] if nom else "?"))
            debut_tete = i + 1
    return resultats


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    racine = sys.argv[1]
    limite = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    longues = []
    for piece in ROOMS:
        for dossier, _, fichiers in os.walk(os.path.join(racine, piece)):
            for f in sorted(fichiers):
                if f.endswith((".cpp", ".h")):
                    chemin = os.path.join(dossier, f)
                    for longueur, ligne, nom in fonctions(chemin):
                        if longueur > limite:
                            longues.append((longueur, os.path.relpath(chemin, racine), ligne, nom))
    for longueur, chemin, ligne, nom in sorted(longues, reverse=True):
        print(f"{chemin}:{ligne}: {nom}: {longueur} lines")
    print(f"{len(longues)} function(s) over {limite} lines" if longues else f"no function over {limite} lines")
    sys.exit(1 if longues else 0)


if __name__ == "__main__":
    main()
