#!/usr/bin/env python3
"""Writes the C++ table of a Qt Linguist catalogue (.ts): the browser's edition and the tests
translate with the very texts the desktop's .qm is built from.

    catalogue.py IN.ts OUT.cpp

Only finished translations are written; a message without one keeps its French text."""
import sys
import xml.etree.ElementTree as ET


def litteral(texte):
    octets = texte.encode("utf-8")
    sortie = []
    for o in octets:
        c = chr(o)
        if c == "\\" or c == '"':
            sortie.append("\\" + c)
        elif 32 <= o < 127 and c != "?":
            sortie.append(c)
        else:
            sortie.append("\\%03o" % o)
    return '"' + "".join(sortie) + '"'


def entrees(chemin):
    racine = ET.parse(chemin).getroot()
    for contexte in racine.iter("context"):
        nom = contexte.findtext("name", "")
        for message in contexte.iter("message"):
            source = message.findtext("source", "")
            traduction = message.find("translation")
            if traduction is None or traduction.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if traduction.text:
                yield nom, source, traduction.text


def main(entree, sortie):
    lignes = sorted(set(entrees(entree)), key=lambda e: (e[0].encode(), e[1].encode()))
    with open(sortie, "w", encoding="utf-8") as f:
        f.write("// Made by traductions/catalogue.py from %s: do not edit.\n" % entree.split("/")[-1])
        f.write('#include "traductions/catalogueanglais.h"\n\n')
        f.write("namespace harmonie {\n\n")
        f.write("std::span<const entreecatalogue> entreesanglaises() {\n")
        f.write("  static constexpr entreecatalogue entrees[] = {\n")
        for contexte, source, traduction in lignes:
            f.write("    {%s, %s, %s},\n" % (litteral(contexte), litteral(source), litteral(traduction)))
        if not lignes:
            f.write('    {"", "", ""},\n')
        f.write("  };\n")
        f.write("  return {entrees, %d};\n" % len(lignes))
        f.write("}\n\n} // namespace harmonie\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
