#!/usr/bin/env python3
"""Puts translations into a catalogue from tab-separated lines, for whoever translates without
Qt Linguist:

    traduis.py CATALOGUE.ts LINES.tsv [...]

Each line: context, French text, English text, separated by tabs; "\\n" stands for a line break
and "\\t" for a tab in the texts. A translation replaces the message's and finishes it. Lines whose
text the catalogue does not have are listed (run metsajour.sh first); the catalogue keeps the
layout lupdate gives it."""
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape


def texte(champ):
    return champ.replace("\\n", "\n").replace("\\t", "\t")


def lues(chemins):
    for chemin in chemins:
        with open(chemin, encoding="utf-8") as f:
            for numero, ligne in enumerate(f, 1):
                ligne = ligne.rstrip("\n")
                if not ligne.strip() or ligne.startswith("#"):
                    continue
                champs = ligne.split("\t")
                if len(champs) != 3:
                    sys.exit("%s:%d: three fields expected, %d found" % (chemin, numero, len(champs)))
                yield (texte(champs[0]), texte(champs[1])), texte(champs[2])


def xmltexte(t):
    return escape(t, {"'": "&apos;", '"': "&quot;"})


def main(catalogue, chemins):
    voulues = dict(lues(chemins))
    arbre = ET.parse(catalogue)
    trouvees = set()
    for contexte in arbre.getroot().iter("context"):
        nom = contexte.findtext("name", "")
        for message in contexte.iter("message"):
            cle = (nom, message.findtext("source", ""))
            if cle in voulues:
                trouvees.add(cle)
                t = message.find("translation")
                t.text = voulues[cle]
                t.attrib.pop("type", None)
    # Written back in lupdate's own layout: the file is rewritten message by message.
    with open(catalogue, encoding="utf-8") as f:
        lignes = f.read()
    sortie = []
    contexte = None
    source = None
    i = 0
    morceaux = lignes.split("\n")
    while i < len(morceaux):
        ligne = morceaux[i]
        s = ligne.strip()
        if s.startswith("<name>"):
            contexte = ET.fromstring(s).text or ""
        if s.startswith("<source>"):
            bloc = [ligne]
            while not morceaux[i].strip().endswith("</source>"):
                i += 1
                bloc.append(morceaux[i])
            source = ET.fromstring("\n".join(bloc).strip()).text or ""
            sortie.extend(bloc)
            i += 1
            continue
        if s.startswith("<translation") and (contexte, source) in voulues:
            while not morceaux[i].strip().endswith("</translation>") and not morceaux[i].strip().endswith("/>"):
                i += 1
            retrait = ligne[: len(ligne) - len(ligne.lstrip())]
            sortie.append(retrait + "<translation>" + xmltexte(voulues[(contexte, source)]) + "</translation>")
            i += 1
            continue
        sortie.append(ligne)
        i += 1
    with open(catalogue, "w", encoding="utf-8") as f:
        f.write("\n".join(sortie))
    manquantes = [c for c in voulues if c not in trouvees]
    for c in manquantes:
        print("not in the catalogue: %s\t%r" % c)
    return 1 if manquantes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
