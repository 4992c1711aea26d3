#!/usr/bin/env python3
"""Checks that every row of the fault tables still applies to the code, without building anything.

    verifie.py SOURCE_DIR TABLE...

A row  file|from|to|name  applies when its file exists, "from" differs from "to", and "from" is
found in the file as the fault's earlier rows (the rows of the same name above it) leave it:
exactly what tests/fautes/plante.py will look for when it plants the fault. Each row that does
not apply is named with its table and line; the exit status is 1 when there is one, 0 otherwise.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from plante import unesc  # noqa: E402  (the runner's own reading of an escaped field)


def rows(table):
    """(line number, file, from, to, name) of each row of a table."""
    for numero, line in enumerate(open(table, encoding="utf-8"), 1):
        line = line.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        champs = line.split("|", 3)
        if len(champs) != 4:
            yield numero, None, None, None, line
            continue
        f, a, b, name = champs
        yield numero, f, unesc(a), unesc(b), name.strip() or "(unnamed)"


def check(source, tables):
    faults = []
    for table in tables:
        courant = None  # the fault being read: its name and the files as its rows leave them
        textes = {}
        for numero, f, a, b, name in rows(table):
            where = f"{os.path.relpath(table, source)}:{numero}"
            if f is None:
                faults.append(f"{where}: not a row file|from|to|name: {name}")
                continue
            if name != courant:
                courant, textes = name, {}
            chemin = os.path.join(source, f)
            if f not in textes:
                if not os.path.isfile(chemin):
                    faults.append(f"{where}: {name}: no file {f}")
                    continue
                textes[f] = open(chemin, encoding="utf-8").read()
            if a == b:
                faults.append(f"{where}: {name}: plants nothing (from and to are the same)")
            elif a not in textes[f]:
                faults.append(f"{where}: {name}: no longer applies to {f}")
            else:
                textes[f] = textes[f].replace(a, b, 1)
    return faults


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        sys.exit(2)
    faults = check(sys.argv[1], sys.argv[2:])
    for f in faults:
        print(f)
    print(f"{len(faults)} row(s) that no longer apply" if faults else "every row applies")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
