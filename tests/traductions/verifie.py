#!/usr/bin/env python3
"""Checks that a catalogue is complete and up to date with the texts of the sources:

    verifie.py SOURCES CATALOGUE.ts

lupdate (traductions/metsajour.sh) is run on a copy of the catalogue. Fails, naming each one,
on a text of the sources without a finished translation, on a translation whose text the
sources no longer have (lupdate's "vanished" and "obsolete" entries), on a message of lupdate
(a marked call it cannot read), and on a catalogue that lupdate would change."""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ICI = os.path.dirname(os.path.abspath(__file__))
METSAJOUR = os.path.join(ICI, "..", "..", "traductions", "metsajour.sh")


def fautes(chemin):
    racine = ET.parse(chemin).getroot()
    for contexte in racine.iter("context"):
        nom = contexte.findtext("name", "")
        for message in contexte.iter("message"):
            source = message.findtext("source", "")
            t = message.find("translation")
            etat = t.get("type") if t is not None else "unfinished"
            if etat in ("vanished", "obsolete"):
                yield "a translation of a text the sources no longer have: %s: %r" % (nom, source)
            elif etat == "unfinished" or t is None or not (t.text or ""):
                yield "a text without its English: %s: %r" % (nom, source)


def main(sources, catalogue):
    with tempfile.TemporaryDirectory() as dossier:
        copie = os.path.join(dossier, os.path.basename(catalogue))
        shutil.copyfile(catalogue, copie)
        fait = subprocess.run(["bash", METSAJOUR, copie, sources], capture_output=True, text=True)
        sortie = (fait.stdout + fait.stderr).strip()
        if fait.returncode != 0 or sortie:
            print("lupdate: " + sortie)
            return 1
        liste = list(fautes(copie))
        for ligne in liste:
            print(ligne)
        with open(catalogue, "rb") as a, open(copie, "rb") as b:
            change = a.read() != b.read()
        if change and not liste:
            print("the catalogue is not as lupdate writes it: run traductions/metsajour.sh")
        if liste or change:
            print("%d text(s) to translate or remove" % len(liste))
            return 1
    print("every text translated, none left over")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
