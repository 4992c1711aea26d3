#!/usr/bin/env python3
"""End-to-end checks of the real program: on its own Xvfb, under the openbox window manager, in
the French locale (or the American English one with --langue en), driven with xdotool and checked
with xwininfo, xprop, xclip and screenshots.

    bout_en_bout.py PROGRAM SCENARIO [--langue fr|en] [--captures DIR] [--glisseur DRAG-SOURCE]

Scenarios: quitter, fermeture, fenetres, parametres, copie, mesures, ramener, disposer, lecon,
projection, raccourcis, ouvertures. Exit status 0 when every check
passes, 1 when one fails, 77 (skipped) only when Xvfb cannot start. Every wait polls for its
condition until a deadline.
"""
import argparse
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

SAUTE = 77

SYNTH = r"^Synthese de signaux "
GRAPHE = r"^Graphes temporels$"
SPECTRES = r"^Spectre\(s\)$"
PARAMETRES = r"^Parametres$"
MESURES = r"^Mesures$"
BODE = r"^Réponse du filtre$"
# The texts the checks look for, in French; ANGLAIS replaces them in English.
TITRE_SYNTH = "Synthese de signaux périodiques et filtrage"
SAISIE_LARGEUR = r"^Entrer la largeur$"
SAISIE_F0 = r"quence particuli"
MODIFIES = r"^Réglages modifiés$"
OUVRIR = r"^Ouvrir des réglages$"
ENREGISTRER_SOUS = r"^Enregistrer les réglages$"
NE_PAS_ENREGISTRER = "alt+n"  # the mnemonic of "Ne pas enregistrer"
ENREGISTRER = "alt+e"  # the mnemonic of "Enregistrer" in the question
SANS_TITRE = " — Sans titre *"
MENU_FENETRES, ENTREE_GRAPHE = "alt+n", "g"  # "Fe&nêtres", "&Graphes temporels"
TETE_MESURES = "Rang"
DECIMALE = ","
LOCALE = "fr_FR"

ANGLAIS = {
    "SYNTH": r"^Periodic signal synthesis",
    "GRAPHE": r"^Time graphs$",
    "SPECTRES": r"^Spectra$",
    "PARAMETRES": r"^Settings$",
    "MESURES": r"^Measurements$",
    "BODE": r"^Filter response$",
    "TITRE_SYNTH": "Periodic signal synthesis and filtering",
    "SAISIE_LARGEUR": r"^Enter the width$",
    "SAISIE_F0": r"^Custom frequency$",
    "MODIFIES": r"^Settings changed$",
    "OUVRIR": r"^Open settings$",
    "ENREGISTRER_SOUS": r"^Save settings$",
    "NE_PAS_ENREGISTRER": "alt+d",  # "Don't save"
    "ENREGISTRER": "alt+s",  # "Save"
    "SANS_TITRE": " — Untitled *",
    "MENU_FENETRES": "alt+w",
    "ENTREE_GRAPHE": "t",
    "TETE_MESURES": "Harmonic",
    "DECIMALE": ".",
    "LOCALE": "en_US",
}

# The controls used, by the names the program gives them; the program writes where they are
# (HF_PLAN), and the tests click their centres.
QUITTER = "quitter"
BOUTON_PARAMETRES = "parametres"
SPECTRE_ENTREE = "lampespectreentree"  # its light, in "Sortie du filtre"
NEUTRE_SYNTH = "legendemoyenne"  # the "Val moyenne" caption: clicking it changes nothing
LARGEUR_COPIE = "textelargeurcopie"  # the copy width, in the dialog's "Taille graphe copié"
COPIER = "copier"  # "Copier" on the time-graph window
F0 = "affichagef0"  # the f0 display: clicking it asks for a value
OK = "ok"  # the dialog's OK button, the one way to close it

DELAI_FIN = 2.0  # the program must end within this after "Quitter" or the close box


class Echec(Exception):
    pass


def attend(condition, delai, quoi):
    """Polls condition() until it returns a true value, which it returns; fails after delai s."""
    fin = time.monotonic() + delai
    while True:
        r = condition()
        if r:
            return r
        if time.monotonic() > fin:
            raise Echec(f"still not true after {delai} s: {quoi}")
        time.sleep(0.03)


def verifie(condition, message):
    if not condition:
        raise Echec(message)


class Session:
    """An Xvfb display with openbox, in the French locale (or the English one)."""

    def __init__(self, largeur, hauteur, dossier):
        self.largeur, self.hauteur = largeur, hauteur
        self.dossier = dossier
        self.xvfb = self.openbox = None
        self.journaux = [open(os.path.join(dossier, n), "w") for n in ("xvfb.log", "openbox.log")]
        lecture, ecriture = os.pipe()
        try:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(ecriture), "-screen", "0", f"{largeur}x{hauteur}x24",
                 "-nolisten", "tcp", "-br", "-noreset"],
                pass_fds=(ecriture,), stdout=subprocess.DEVNULL, stderr=self.journaux[0])
        except OSError as e:
            os.close(lecture)
            os.close(ecriture)
            self.ferme()
            raise Saute(f"Xvfb cannot start: {e}")
        os.close(ecriture)
        numero = b""
        fin = time.monotonic() + 10
        while not numero.endswith(b"\n"):
            prets, _, _ = select.select([lecture], [], [], max(0.0, fin - time.monotonic()))
            morceau = os.read(lecture, 16) if prets else b""
            if not morceau:
                os.close(lecture)
                self.ferme()
                raise Saute("Xvfb cannot start (no display number); see xvfb.log in " + dossier)
            numero += morceau
        os.close(lecture)
        self.display = ":" + numero.decode().strip()
        self.env = dict(os.environ)
        # The program's preferences (its recent files) in the session's folder.
        self.env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=dossier, XDG_CONFIG_HOME=dossier,
                        QT_QPA_PLATFORM="xcb")
        self.env.pop("QT_SCALE_FACTOR", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        try:
            self.openbox = subprocess.Popen(
                ["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                stderr=self.journaux[1])
            attend(lambda: "window id" in self.x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]),
                   10, "openbox manages the display")
            self.locale()
        except BaseException:
            self.ferme()
            raise

    def locale(self):
        """The test's locale (French, or American English), generated into the session's folder
        when the system lacks it."""
        nom = f"{LOCALE}.UTF-8"
        self.env.update(LANG=nom, LC_ALL=nom)
        self.env.pop("LANGUAGE", None)
        if not self.decimale():
            dossier = os.path.join(self.dossier, "locales")
            os.makedirs(dossier, exist_ok=True)
            subprocess.run(["localedef", "-i", LOCALE, "-f", "UTF-8", os.path.join(dossier, nom)],
                           capture_output=True)
            self.env["LOCPATH"] = dossier
            verifie(self.decimale(), f"the locale {nom} cannot be made (localedef)")

    def decimale(self):
        """Whether the locale is there, with its decimal separator."""
        r = subprocess.run(["locale", "-k", "decimal_point"], env=self.env,
                           capture_output=True, text=True)
        return r.returncode == 0 and not r.stderr and f'decimal_point="{DECIMALE}"' in r.stdout

    def x(self, commande, verifier=False):
        r = subprocess.run(commande, env=self.env, capture_output=True, text=True, timeout=20)
        if verifier and r.returncode != 0:
            raise Echec(f"{' '.join(commande)} failed: {r.stderr.strip()}")
        return r.stdout

    def ferme(self):
        for p in (self.openbox, self.xvfb):
            if p is not None and p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        for j in self.journaux:
            j.close()

    # Windows.
    def fenetre(self, nom):
        """The id of the visible window whose name matches, or None."""
        ids = self.x(["xdotool", "search", "--onlyvisible", "--name", nom]).split()
        return int(ids[0]) if ids else None

    def attendfenetre(self, nom, delai=10):
        return attend(lambda: self.fenetre(nom), delai, f"a window named {nom} is shown")

    def cadre(self, wid):
        """The window's frame (x, y, width, height) as the window manager drew it."""
        info = self.x(["xwininfo", "-id", str(wid)], verifier=True)
        valeurs = {}
        for cle, motif in (("x", r"Absolute upper-left X:\s+(-?\d+)"),
                           ("y", r"Absolute upper-left Y:\s+(-?\d+)"),
                           ("w", r"Width:\s+(\d+)"), ("h", r"Height:\s+(\d+)")):
            valeurs[cle] = int(re.search(motif, info).group(1))
        l, r, t, b = self.extents(wid)
        return (valeurs["x"] - l, valeurs["y"] - t, valeurs["w"] + l + r, valeurs["h"] + t + b)

    def extents(self, wid):
        def lit():
            m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)",
                          self.x(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"]))
            return tuple(int(v) for v in m.groups()) if m else None
        return attend(lit, 5, f"window {wid} has its frame")

    def zone(self):
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)",
                      self.x(["xprop", "-root", "_NET_WORKAREA"]))
        return tuple(int(v) for v in m.groups()) if m else (0, 0, self.largeur, self.hauteur)

    def etat(self, wid):
        return self.x(["xprop", "-id", str(wid), "_NET_WM_STATE"])

    def active(self):
        sortie = self.x(["xdotool", "getactivewindow"]).strip()
        return int(sortie) if sortie.isdigit() else None

    def clic(self, wid, point):
        self.x(["xdotool", "mousemove", "--window", str(wid), "--sync", str(point[0]),
                str(point[1]), "click", "1"], verifier=True)

    def clicecran(self, x, y):
        self.x(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], verifier=True)

    def boitedefermeture(self, wid):
        """Clicks the close button at the right end of the window's title bar."""
        x, y, w, _ = self.cadre(wid)
        _, _, haut, _ = self.extents(wid)
        self.clicecran(x + w - 13, y + haut // 2)

    def capture(self, nom):
        """Screenshot of the whole screen, pointer moved off the windows; returns its pixels."""
        self.x(["xdotool", "mousemove", "--sync", str(self.largeur - 1), str(self.hauteur - 1)])
        chemin = os.path.join(self.dossier, nom + ".png")
        self.x(["import", "-window", "root", chemin], verifier=True)
        r = subprocess.run(["convert", chemin, "-depth", "8", "ppm:-"], capture_output=True,
                           timeout=20)
        return Image(r.stdout)


class Image:
    """A binary PPM (P6) picture."""

    def __init__(self, donnees):
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", donnees)
        if m is None:
            raise Echec("the screenshot is not an 8-bit PPM picture")
        self.largeur, self.hauteur = int(m.group(1)), int(m.group(2))
        self.pixels = donnees[m.end():]

    def pixel(self, x, y):
        i = 3 * (y * self.largeur + x)
        return tuple(self.pixels[i:i + 3])


class Saute(Exception):
    pass


class Programme:
    """One run of the program on a session."""

    def __init__(self, s, executable, arguments=()):
        self.s = s
        self.journal = open(os.path.join(s.dossier, "programme.log"), "a")
        self.plan = os.path.join(s.dossier, "plan.txt")
        if os.path.exists(self.plan):
            os.remove(self.plan)
        env = dict(s.env, HF_PLAN=self.plan)
        self.p = subprocess.Popen([executable, *arguments], env=env, stdout=self.journal,
                                  stderr=subprocess.STDOUT)
        try:
            self.synth = s.attendfenetre(SYNTH)
            self.graphe = s.attendfenetre(GRAPHE)
            # The controls' area starts below the menu bar, whatever its height.
            menus = self.place(SYNTH, "client")[1]
            verifie(10 < menus < 60, f"the synthesizer window's menu bar is {menus} high")
        except BaseException:
            self.__exit__(Echec, None, None)
            raise

    def place(self, fenetre, nom):
        """The rectangle (x, y, width, height) of a named part of a shown window whose title
        matches, in the window's own coordinates, as the program wrote it."""
        def lit():
            if not os.path.exists(self.plan):
                return None
            for ligne in open(self.plan, encoding="utf-8"):
                champs = ligne.rstrip("\n").split("\t")
                if len(champs) == 6 and re.search(fenetre, champs[0]) and champs[1] == nom:
                    return tuple(int(v) for v in champs[2:])
            return None
        return attend(lit, 10, f"the program says where {nom} is in {fenetre}")

    def centre(self, fenetre, nom):
        x, y, w, h = self.place(fenetre, nom)
        return (x + w // 2, y + h // 2)

    def clicsynth(self, nom):
        """Clicks the centre of a named control of the synthesizer window."""
        self.s.clic(self.synth, self.centre(SYNTH, nom))

    def vivant(self):
        return self.p.poll() is None

    def fin(self, debut, quoi):
        """Waits until the program has ended, within DELAI_FIN from the time debut of the
        action; checks its status is 0."""
        try:
            self.p.wait(max(0.0, debut + DELAI_FIN - time.monotonic()))
        except subprocess.TimeoutExpired:
            raise Echec(f"{quoi}: the program is still running {DELAI_FIN} s later")
        verifie(self.p.returncode == 0, f"{quoi}: exit status {self.p.returncode}, not 0")
        print(f"  ok: {quoi}: ended in {time.monotonic() - debut:.2f} s with status 0")

    def __enter__(self):
        return self

    def __exit__(self, genre, erreur, trace):
        if genre is not None and self.vivant():
            try:
                self.s.capture("echec")  # what the screen showed when the check failed
            except (Echec, subprocess.SubprocessError, OSError):
                pass
        if self.vivant():
            self.p.kill()
            self.p.wait()
        self.journal.close()
        return False

    # States.
    def ouvredialogue(self):
        self.clicsynth(BOUTON_PARAMETRES)
        return self.s.attendfenetre(PARAMETRES)

    def montrespectre(self):
        self.clicsynth(SPECTRE_ENTREE)
        return self.s.attendfenetre(SPECTRES)

    def minimisegraphe(self):
        self.s.boitedefermeture(self.graphe)  # a close request minimizes the time graph
        attend(lambda: "_NET_WM_STATE_HIDDEN" in self.s.etat(self.graphe), 5,
               "the time graph is minimized")
        verifie(self.vivant(), "closing the time graph ended the program")

    def ouvresaisie(self):
        dialogue = self.ouvredialogue()
        self.s.clic(dialogue, self.centre(PARAMETRES, LARGEUR_COPIE))
        self.s.attendfenetre(SAISIE_LARGEUR)

    def ouvresaisief0(self):
        self.clicsynth(F0)
        self.s.attendfenetre(SAISIE_F0)


# Each state, and whether it changed the lesson (the program then asks before it ends).
ETATS = [
    ("at start", lambda p: None, False),
    ("dialog open", Programme.ouvredialogue, False),
    ("time graph minimized", Programme.minimisegraphe, False),
    ("spectrum shown", Programme.montrespectre, True),
    ("input box of the dialog open", Programme.ouvresaisie, False),
]


def repond(s, touche):
    """Answers the question on unsaved changes with a button's mnemonic."""
    question = s.attendfenetre(MODIFIES)
    s.x(["xdotool", "windowactivate", "--sync", str(question)])
    s.x(["xdotool", "key", "--clearmodifiers", touche], verifier=True)


def termine(s, p, ferme, quoi, change):
    """Ends the program one way; a changed lesson is asked about first, and given up."""
    debut = time.monotonic()
    ferme()
    if change:
        repond(s, NE_PAS_ENREGISTRER)
        debut = time.monotonic()
        quoi += ', asked, "Ne pas enregistrer"'
    else:
        time.sleep(0.2)
        verifie(s.fenetre(MODIFIES) is None, f"{quoi}: a question on a lesson that did not change")
    p.fin(debut, quoi)


def scenario_quitter(s, executable):
    for nom, prepare, change in ETATS:
        with Programme(s, executable) as p:
            prepare(p)
            termine(s, p, lambda: p.clicsynth(QUITTER), f'"Quitter", {nom}', change)


def jamaisenregistree(s, executable):
    # A lesson never saved: the title marks it; closing asks, "Enregistrer" opens the save box,
    # whose cancel cancels the close; the close box and "Quitter" both ask.
    for ferme in ("close box", "Quitter"):
        with Programme(s, executable) as p:
            nom = TITRE_SYNTH + SANS_TITRE
            p.montrespectre()
            attend(lambda: titre(s, p.synth) == nom, 5, f"the title marks the unsaved lesson: {titre(s, p.synth)!r}")
            fermeture = (lambda: s.boitedefermeture(p.synth)) if ferme == "close box" else (lambda: p.clicsynth(QUITTER))
            fermeture()
            s.attendfenetre(MODIFIES)
            # The close box again while the question is open: nothing more.
            s.boitedefermeture(p.synth)
            time.sleep(1)
            verifie(s.fenetre(SYNTH) is not None and s.fenetre(MODIFIES) is not None,
                    "a second close request while asking took a window away")
            repond(s, ENREGISTRER)
            boite = s.attendfenetre(ENREGISTRER_SOUS)
            s.x(["xdotool", "windowactivate", "--sync", str(boite)])
            s.x(["xdotool", "key", "--clearmodifiers", "Escape"], verifier=True)
            attend(lambda: s.fenetre(ENREGISTRER_SOUS) is None, 5, "Escape closes the save box")
            time.sleep(0.5)
            verifie(p.vivant() and titre(s, p.synth) == nom, "the save box cancelled, the program goes on, marked")
            termine(s, p, fermeture, f"{ferme}, a lesson never saved", True)
        print(f"  ok: {ferme}: a lesson never saved is asked about; the save box cancelled keeps it open")


def scenario_fermeture(s, executable):
    # Also while the synthesizer window's own box (the f0 entry) is open and holds it.
    for nom, prepare, change in ETATS + [("f0 input box open", Programme.ouvresaisief0, False)]:
        with Programme(s, executable) as p:
            prepare(p)
            termine(s, p, lambda: s.boitedefermeture(p.synth), f"the synthesizer window's close box, {nom}",
                    change)
    jamaisenregistree(s, executable)
    # The window manager's close key (a WM_DELETE_WINDOW request as well).
    with Programme(s, executable) as p:
        p.ouvredialogue()
        s.x(["xdotool", "windowactivate", "--sync", str(p.synth)])
        attend(lambda: s.active() == p.synth, 5, "the synthesizer window is active")
        debut = time.monotonic()
        s.x(["xdotool", "key", "alt+F4"], verifier=True)
        p.fin(debut, "Alt+F4 on the synthesizer window, dialog open")


def dedans(cadre, zone):
    x, y, w, h = cadre
    zx, zy, zw, zh = zone
    return zx <= x and zy <= y and x + w <= zx + zw and y + h <= zy + zh


def recouvre(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def scenario_fenetres(s, executable):
    with Programme(s, executable) as p:
        dialogue = p.ouvredialogue()
        spectres = p.montrespectre()
        fenetres = {"synthesizer": p.synth, "time graph": p.graphe, "spectrum": spectres,
                    "dialog": dialogue}
        zone = s.zone()
        cadres = {nom: s.cadre(wid) for nom, wid in fenetres.items()}
        image = s.capture(f"fenetres-{s.largeur}x{s.hauteur}")
        for nom, c in cadres.items():
            verifie(dedans(c, zone), f"the {nom} window's frame {c} is not inside the screen {zone}")
            # Its title bar is on the screen: a row across it is drawn, not the black root.
            _, _, haut, _ = s.extents(fenetres[nom])
            ligne = [image.pixel(x, c[1] + haut // 2) for x in range(c[0], c[0] + c[2])]
            noirs = sum(1 for px in ligne if px == (0, 0, 0))
            verifie(noirs <= len(ligne) // 10, f"the {nom} window's title bar is not on the screen")
            print(f"  ok: the {nom} window's frame {c} is inside the screen {zone}")
        verifie(not recouvre(cadres["time graph"], cadres["spectrum"]),
                f"the graph windows overlap: {cadres['time graph']} and {cadres['spectrum']}")
        print("  ok: the graph windows do not overlap")
        if s.largeur >= 1366 and s.hauteur >= 768:
            verifie(not recouvre(cadres["dialog"], cadres["synthesizer"]),
                    f"the dialog {cadres['dialog']} covers the synthesizer window "
                    f"{cadres['synthesizer']}")
            print("  ok: the dialog does not cover the synthesizer window")


def scenario_parametres(s, executable):
    with Programme(s, executable) as p:
        dialogue = p.ouvredialogue()
        attend(lambda: s.active() == dialogue, 5, "the dialog is active once opened")
        p.clicsynth(NEUTRE_SYNTH)
        attend(lambda: s.active() == p.synth, 5, "the synthesizer window is active")
        p.clicsynth(BOUTON_PARAMETRES)
        attend(lambda: s.active() == dialogue, 2,
               '"Parametres" activates the dialog that is already open')
        pile = [int(v, 16) for v in re.findall(
            r"0x[0-9a-f]+", s.x(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]))]
        verifie(pile and pile[-1] == dialogue, "the dialog is not on top of the other windows")
        print('  ok: "Parametres" brings the open dialog to the front and activates it')


def scenario_copie(s, executable):
    with Programme(s, executable) as p:
        s.clic(p.graphe, p.centre(GRAPHE, COPIER))
        attendus = ["image/svg+xml", "application/pdf", "image/png"]

        def cibles():
            offre = s.x(["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"]).split()
            return offre if all(t in offre for t in attendus) else None
        offre = attend(cibles, 5, "the clipboard offers " + ", ".join(attendus))
        print(f"  ok: the clipboard offers {', '.join(t for t in offre if t in attendus)}")
        debuts = {"image/svg+xml": b"<?xml", "application/pdf": b"%PDF", "image/png": b"\x89PNG"}
        for t, debut in debuts.items():
            r = subprocess.run(["xclip", "-selection", "clipboard", "-t", t, "-o"], env=s.env,
                               capture_output=True, timeout=20)
            verifie(r.stdout.startswith(debut), f"the clipboard's {t} is not one")
        print("  ok: each type holds a picture of its kind")


def scenario_mesures(s, executable):
    with Programme(s, executable, ["--preset", "C"]) as p:
        s.x(["xdotool", "windowactivate", "--sync", str(p.synth)])
        attend(lambda: s.active() == p.synth, 5, "the synthesizer window is active")
        s.x(["xdotool", "key", "--clearmodifiers", "ctrl+m"], verifier=True)
        mesures = s.attendfenetre(MESURES)
        cadre, zone = s.cadre(mesures), s.zone()
        verifie(dedans(cadre, zone), f"the Mesures window's frame {cadre} is not inside the screen {zone}")
        print(f"  ok: Ctrl+M opens the Mesures window, its frame {cadre} inside the screen {zone}")
        attend(lambda: s.active() == mesures, 5, "the Mesures window is active")
        s.x(["xdotool", "key", "--clearmodifiers", "alt+c"], verifier=True)

        def cibles():
            offre = s.x(["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"]).split()
            return offre if "text/html" in offre else None
        attend(cibles, 5, "the clipboard offers text/html")
        texte = subprocess.run(["xclip", "-selection", "clipboard", "-t", "UTF8_STRING", "-o"],
                               env=s.env, capture_output=True, timeout=20).stdout.decode()
        lignes = [l.split("\t") for l in texte.splitlines()]
        verifie(lignes and lignes[0][0] == TETE_MESURES, f"the copied text does not start with the heads: {texte[:80]!r}")
        # Rank 1 of the square wave: 100 %, its RMS value 0,7071 with a French decimal comma
        # (0.7071 in English).
        efficace = "0" + DECIMALE + "7071"
        verifie(lignes[2][:5] == ["1", "100", "100", "1", efficace], f"rank 1 copied as {lignes[2][:5]}")
        print(f"  ok: Alt+C copies the tables as HTML and as text, {efficace}")
        s.x(["xdotool", "windowactivate", "--sync", str(p.synth)])
        attend(lambda: s.active() == p.synth, 5, "the synthesizer window is active")
        s.x(["xdotool", "key", "--clearmodifiers", "ctrl+r"], verifier=True)
        bode = s.attendfenetre(BODE)
        cadre = s.cadre(bode)
        verifie(dedans(cadre, zone), f"the filter response's frame {cadre} is not inside the screen {zone}")
        print(f"  ok: Ctrl+R opens the filter response, its frame {cadre} inside the screen")


def scenario_ramener(s, executable):
    # The time graph closed with its close box is minimized; "Fenêtres", "Graphes temporels"
    # (Alt+N, G; in English "Windows", "Time graphs": Alt+W, T) brings it back on screen, in front.
    with Programme(s, executable) as p:
        avant = s.cadre(p.graphe)
        p.minimisegraphe()
        s.x(["xdotool", "windowactivate", "--sync", str(p.synth)])
        attend(lambda: s.active() == p.synth, 5, "the synthesizer window is active")
        s.x(["xdotool", "key", "--clearmodifiers", MENU_FENETRES], verifier=True)
        time.sleep(0.5)
        s.x(["xdotool", "key", "--clearmodifiers", ENTREE_GRAPHE], verifier=True)
        attend(lambda: "_NET_WM_STATE_HIDDEN" not in s.etat(p.graphe), 5,
               "the time graph is back on screen")
        attend(lambda: s.active() == p.graphe, 5, "the time graph is active")
        attend(lambda: s.cadre(p.graphe) == avant, 5, f"the time graph back at its place {avant}")
        verifie(dedans(avant, s.zone()), f"the time graph's frame {avant} is not inside the screen")
        print(f"  ok: Fenêtres, Graphes temporels brings the minimized time graph back at {avant}")


def titre(s, wid):
    return s.x(["xdotool", "getwindowname", str(wid)]).rstrip("\n")


def lis(fichier):
    with open(fichier, encoding="utf-8") as f:
        return f.read()


def scenario_lecon(s, executable):
    # A lesson kept in a file: opened from the command line, changed, saved with Ctrl+S; a change
    # left unsaved is asked about on closing (Escape keeps the window, "Ne pas enregistrer" ends
    # the program and leaves the file as saved); reopened with Ctrl+O; a file dropped on the time
    # graph's window from another program opens.
    fichier = os.path.join(s.dossier, "leçon.harmonie")
    # Made for print: the program opens it as it is, unchanged.
    subprocess.run([executable, "--preset", "C", "--impression", "--enregistre", fichier], env=s.env, check=True,
                   capture_output=True, timeout=30)
    verifie("impression = oui\n" in lis(fichier), "the print switch is in the file")
    nom = TITRE_SYNTH + " — leçon.harmonie"
    with Programme(s, executable, [fichier]) as p:
        attend(lambda: titre(s, p.synth) == nom, 5, f"the title names the file: {titre(s, p.synth)!r}")
        p.clicsynth(SPECTRE_ENTREE)
        attend(lambda: titre(s, p.synth) == nom + " *", 5, "the title marks the change")
        s.x(["xdotool", "windowactivate", "--sync", str(p.synth)])
        s.x(["xdotool", "key", "--clearmodifiers", "ctrl+s"], verifier=True)
        attend(lambda: titre(s, p.synth) == nom, 5, "the title loses its mark once saved")
        verifie("spectreentree = oui\n" in lis(fichier), "the change is in the file")
        verifie("impression = oui\n" in lis(fichier), "the print switch stays in the file")
        print("  ok: opened from the command line unchanged, changed (title marked), saved with Ctrl+S")
        p.clicsynth(SPECTRE_ENTREE)
        attend(lambda: titre(s, p.synth) == nom + " *", 5, "the title marks the change")
        s.boitedefermeture(p.synth)
        question = s.attendfenetre(MODIFIES)
        s.x(["xdotool", "windowactivate", "--sync", str(question)])
        s.x(["xdotool", "key", "--clearmodifiers", "Escape"], verifier=True)
        attend(lambda: s.fenetre(MODIFIES) is None, 5, "Escape closes the question")
        time.sleep(0.5)
        verifie(p.vivant() and s.fenetre(SYNTH) is not None, "cancelled, the program goes on")
        s.boitedefermeture(p.synth)
        question = s.attendfenetre(MODIFIES)
        s.x(["xdotool", "windowactivate", "--sync", str(question)])
        debut = time.monotonic()
        s.x(["xdotool", "key", "--clearmodifiers", NE_PAS_ENREGISTRER], verifier=True)
        p.fin(debut, "closing with unsaved changes, \"Ne pas enregistrer\"")
        verifie("spectreentree = oui\n" in lis(fichier), "the file stays as it was saved")
    # (xdotool types only ASCII reliably: the file opened by its name is a copy of the lesson.)
    copie = os.path.join(s.dossier, "lecon-copie.harmonie")
    shutil.copy(fichier, copie)
    with Programme(s, executable) as p:
        s.x(["xdotool", "windowactivate", "--sync", str(p.synth)])
        s.x(["xdotool", "key", "--clearmodifiers", "ctrl+o"], verifier=True)
        boite = s.attendfenetre(OUVRIR)
        s.x(["xdotool", "windowactivate", "--sync", str(boite)])
        time.sleep(0.5)
        s.x(["xdotool", "type", "--delay", "20", copie], verifier=True)
        s.x(["xdotool", "key", "--clearmodifiers", "Return"], verifier=True)
        attend(lambda: titre(s, p.synth).endswith(" — lecon-copie.harmonie"), 10, "Ctrl+O opens the file")
        attend(lambda: s.fenetre(SPECTRES) is not None, 5, "the file's spectrum is shown")
        print("  ok: closing asked (Escape kept the window, \"Ne pas enregistrer\" ended it); Ctrl+O reopened")
    if GLISSEUR is None:
        raise Echec("no drag source given (--glisseur)")
    autre = os.path.join(s.dossier, "glissé.harmonie")
    subprocess.run([executable, "--preset", "T", "--filtre", "B", "--enregistre", autre], env=s.env,
                   check=True, capture_output=True, timeout=30)
    with Programme(s, executable) as p:
        source = subprocess.Popen([GLISSEUR, autre], env=s.env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        try:
            depart = s.attendfenetre(r"^glisseur$")
            x, y, w, h = s.cadre(p.graphe)
            s.x(["xdotool", "mousemove", "--window", str(depart), "--sync", "60", "60",
                 "mousedown", "1"], verifier=True)
            for k in range(1, 11):
                s.x(["xdotool", "mousemove", "--sync", str(80 + (x + w // 2 - 80) * k // 10),
                     str(80 + (y + h // 2 - 80) * k // 10)])
                time.sleep(0.05)
            time.sleep(0.3)
            s.x(["xdotool", "mouseup", "1"], verifier=True)
            attend(lambda: titre(s, p.synth).endswith("— glissé.harmonie"), 10,
                   "the file dropped on the time graph's window opens")
            verifie(source.wait(10) == 0, "the drag source saw its drop taken")
        finally:
            if source.poll() is None:
                source.kill()
                source.wait()
        print("  ok: a file dropped from another program on the time graph's window opens")
def ouvretout(s, p):
    """Every window open, Mesures and the filter response before the dialog; their ids by name."""
    fenetres = {"synthesizer": p.synth, "time graph": p.graphe}
    for touche, nom, motif in (("ctrl+m", "Mesures", MESURES), ("ctrl+r", "filter response", BODE)):
        s.x(["xdotool", "windowactivate", "--sync", str(p.synth)])
        attend(lambda: s.active() == p.synth, 5, "the synthesizer window is active")
        s.x(["xdotool", "key", "--clearmodifiers", touche], verifier=True)
        fenetres[nom] = s.attendfenetre(motif)
    if s.largeur >= 1366:
        # There is room for both beside the synthesizer window and the time graph.
        cadres = {nom: s.cadre(wid) for nom, wid in fenetres.items()}
        dessus = recouvrements(cadres)
        verifie(not dessus, f"Mesures and the filter response open over other windows: {dessus} in {cadres}")
        print("  ok: Mesures and the filter response open clear of the synthesizer window and the time graph")
    s.x(["xdotool", "windowactivate", "--sync", str(p.synth)])
    fenetres["spectrum"] = p.montrespectre()
    s.x(["xdotool", "windowactivate", "--sync", str(p.synth)])
    fenetres["dialog"] = p.ouvredialogue()
    return fenetres


def surecran(s, fenetres, quand):
    """Checks every frame lies inside the work area; returns the frames by name."""
    zone = s.zone()
    cadres = {nom: s.cadre(wid) for nom, wid in fenetres.items()}
    for nom, c in cadres.items():
        verifie(dedans(c, zone), f"{quand}: the {nom} window's frame {c} is not inside the screen {zone}")
    print(f"  ok: {quand}, every frame is inside the screen {zone}")
    return cadres


def recouvrements(cadres):
    noms = sorted(cadres)
    return [(a, b) for i, a in enumerate(noms) for b in noms[i + 1:] if recouvre(cadres[a], cadres[b])]


def dispose(s, p, fenetres):
    """"Fenêtres", "Disposer" (Ctrl+D) from the synthesizer window; waits for the frames to settle."""
    s.x(["xdotool", "windowactivate", "--sync", str(p.synth)])
    attend(lambda: s.active() == p.synth, 5, "the synthesizer window is active")
    avant = {nom: s.cadre(wid) for nom, wid in fenetres.items()}
    s.x(["xdotool", "key", "--clearmodifiers", "ctrl+d"], verifier=True)
    attend(lambda: {nom: s.cadre(wid) for nom, wid in fenetres.items()} != avant, 5, "Disposer moves windows")
    attend(lambda: stable(s, fenetres), 5, "the frames stay put")


def stable(s, fenetres):
    premier = {nom: s.cadre(wid) for nom, wid in fenetres.items()}
    time.sleep(0.3)
    return premier == {nom: s.cadre(wid) for nom, wid in fenetres.items()}


def scenario_disposer(s, executable):
    # Every window open: all on screen. "Disposer": still all on screen; where the screen has room
    # for them (1366 x 768 once the dialog is closed: it cannot sit beside both the synthesizer
    # window and Mesures there), no frame covers another.
    with Programme(s, executable) as p:
        fenetres = ouvretout(s, p)
        surecran(s, fenetres, "every window open")
        dispose(s, p, fenetres)
        cadres = surecran(s, fenetres, "after Disposer")
        s.capture(f"disposer-{s.largeur}x{s.hauteur}")
        if s.largeur >= 1366:
            s.x(["xdotool", "windowactivate", "--sync", str(fenetres["dialog"])])
            attend(lambda: s.active() == fenetres["dialog"], 5, "the dialog is active")
            s.clic(fenetres["dialog"], p.centre(PARAMETRES, OK))
            attend(lambda: s.fenetre(PARAMETRES) is None, 5, "the dialog is closed")
            del fenetres["dialog"]
            dispose(s, p, fenetres)
            cadres = surecran(s, fenetres, "after Disposer, dialog closed")
            dessus = recouvrements(cadres)
            verifie(not dessus, f"after Disposer, frames overlap: {dessus} in {cadres}")
            print(f"  ok: after Disposer no frame covers another: {cadres}")
            # The room the dialog left goes back to the windows it had shrunk: the graph windows
            # side by side over the synthesizer window at their widths, no room left beside them.
            for nom, largeur in (("time graph", 452), ("spectrum", 551)):
                verifie(cadres[nom][2] >= largeur,
                        f"after Disposer the {nom} is {cadres[nom][2]} wide, not {largeur}")
            print("  ok: the time graph and the spectrum at their widths again")
        else:
            print(f"  ok: after Disposer: {cadres}")
def encre(px):
    """A pixel of the axes' grey family: their colour and its anti-aliased edges on black."""
    r, g, b = px
    return r == g == b and 40 <= r <= 140


def hauteuretiquettes(image, x0, y0, x1, y1):
    """The labels' glyph height in a picture's rectangle of the screenshot: below the lowest row
    of grey ink across most of it (an axis), the longest vertical run of grey ink in a column
    that is not the vertical axis."""
    largeur, hauteur = x1 - x0, y1 - y0
    basaxe = y0 - 1
    for y in range(y0, y1):
        if sum(1 for x in range(x0, x1) if encre(image.pixel(x, y))) > largeur // 2:
            basaxe = y
    plus = 0
    for x in range(x0, x1):
        colonne = course = meilleure = 0
        for y in range(basaxe + 1, y1):
            i = encre(image.pixel(x, y))
            colonne += i
            course = course + 1 if i else 0
            meilleure = max(meilleure, course)
        if colonne < (y1 - basaxe) * 3 // 4:
            plus = max(plus, meilleure)
    return plus


def lecon(s, executable, *options):
    """A lesson saved by the command line with the given options, both spectra shown: its path."""
    fichier = os.path.join(s.dossier, "projetee.harmonie")
    subprocess.run([executable, *options, "--enregistre", fichier], env=s.env, check=True,
                   capture_output=True, timeout=30)
    texte = lis(fichier).replace("spectreentree = non", "spectreentree = oui")
    with open(fichier, "w", encoding="utf-8") as f:
        f.write(texte.replace("spectresortie = non", "spectresortie = oui"))
    return fichier


def touche(s, wid, touches):
    """Keys pressed in a window, made active first."""
    s.x(["xdotool", "windowactivate", "--sync", str(wid)])
    attend(lambda: s.active() == wid, 5, f"window {wid} is active")
    s.x(["xdotool", "key", "--clearmodifiers", touches], verifier=True)


def projetees(s, fenetres, quand):
    """The projected layout: every frame on screen, no two covering each other (there is room
    for them on the screens tested, beside or over the synthesizer window)."""
    cadres = surecran(s, fenetres, quand)
    dessus = recouvrements(cadres)
    verifie(not dessus, f"{quand}: frames overlap: {dessus} in {cadres}")
    print(f"  ok: {quand}, no frame covers another: {cadres}")
    return cadres


def scenario_projection(s, executable):
    # The projected class: the square wave through a low-pass filter, both spectra. Started in
    # projection, the graph windows share the room the synthesizer window leaves, none under it
    # or under another; on 1366 x 768 the time graph's axis labels read from the back of a room.
    # The filter response opened with Ctrl+R from the time graph joins them; Ctrl+D there lays
    # them out the same, the filter response drawn (not black); F11 there brings everything back.
    fichier = lecon(s, executable, "--preset", "C", "--filtre", "B", "--f0", "150", "--m", "0,3")
    with Programme(s, executable) as p:
        avant = s.cadre(p.graphe)
    with Programme(s, executable, [fichier, "--projection"]) as p:
        fenetres = {"synthesizer": p.synth, "time graph": p.graphe,
                    "spectrum": s.attendfenetre(SPECTRES)}
        attend(lambda: stable(s, fenetres) and s.cadre(p.graphe) != avant, 10,
               "the windows laid out for the projection")
        projetees(s, fenetres, "started in projection")
        x, y, w, h = s.cadre(p.graphe)
        l, r, t, b = s.extents(p.graphe)
        touche(s, p.graphe, "ctrl+r")
        fenetres["filter response"] = s.attendfenetre(BODE)
        attend(lambda: stable(s, fenetres), 10, "the frames stay put")
        projetees(s, fenetres, "the filter response opened from the time graph")
        touche(s, p.graphe, "ctrl+d")
        time.sleep(0.5)
        attend(lambda: stable(s, fenetres), 10, "the frames stay put")
        cadres = projetees(s, fenetres, "Disposer from the time graph")
        s.x(["xdotool", "windowactivate", "--sync", str(p.graphe)])  # in front, nothing over it
        time.sleep(0.8)
        image = s.capture(f"projection-{s.largeur}x{s.hauteur}")
        x, y, w, h = cadres["time graph"]
        if s.largeur >= 1366:
            # The picture starts 8, 64 into the window, as wide and high as the window leaves it.
            haut = hauteuretiquettes(image, x + l + 8, y + t + 64, x + w - r - 8, y + h - b - 8)
            verifie(24 <= haut <= 60, f"the axis labels are {haut} pixels high, not 24 to 60")
            print(f"  ok: in projection the time graph's axis labels are {haut} pixels high")
        bx, by, bw, bh = cadres["filter response"]
        bl, br, bt, bb = s.extents(fenetres["filter response"])
        zone = [image.pixel(i, j) for j in range(by + bt + 64, by + bh - bb - 8, 3)
                for i in range(bx + bl + 8, bx + bw - br - 8, 3)]
        traces = sum(1 for px in zone if px != (0, 0, 0))
        verifie(zone and traces >= len(zone) // 50,
                f"the filter response is black: {traces} of {len(zone)} pixels drawn")
        print(f"  ok: the filter response is drawn ({traces} of {len(zone)} pixels)")
        touche(s, p.graphe, "F11")
        attend(lambda: s.cadre(p.graphe) == avant, 10,
               f"F11 from the time graph puts it back at {avant}: {s.cadre(p.graphe)}")
        print(f"  ok: F11 from the time graph ends the projection, the time graph back at {avant}")


def scenario_raccourcis(s, executable):
    # The synthesizer window's shortcuts pressed in the other windows do what they do there.
    with Programme(s, executable, ["--preset", "C"]) as p:
        touche(s, p.graphe, "ctrl+m")
        mesures = s.attendfenetre(MESURES)
        print("  ok: Ctrl+M in the time graph opens Mesures")
        touche(s, mesures, "ctrl+r")
        bode = s.attendfenetre(BODE)
        print("  ok: Ctrl+R in Mesures opens the filter response")
        fenetres = {"synthesizer": p.synth, "time graph": p.graphe, "Mesures": mesures,
                    "filter response": bode}
        avant = {nom: s.cadre(wid) for nom, wid in fenetres.items()}
        touche(s, bode, "ctrl+d")
        attend(lambda: {nom: s.cadre(wid) for nom, wid in fenetres.items()} != avant, 5,
               "Ctrl+D in the filter response moves windows")
        attend(lambda: stable(s, fenetres), 5, "the frames stay put")
        print("  ok: Ctrl+D in the filter response tiles the windows")
        touche(s, p.graphe, "ctrl+o")
        # The lesson --preset made was never saved: asked about first.
        repond(s, NE_PAS_ENREGISTRER)
        boite = s.attendfenetre(OUVRIR)
        s.x(["xdotool", "windowactivate", "--sync", str(boite)])
        s.x(["xdotool", "key", "--clearmodifiers", "Escape"], verifier=True)
        attend(lambda: s.fenetre(OUVRIR) is None, 5, "Escape closes the box")
        print("  ok: Ctrl+O in the time graph asks about the unsaved lesson, then for a lesson to open")
        largeur = s.cadre(p.graphe)[2]
        touche(s, mesures, "F11")
        attend(lambda: s.cadre(p.graphe)[2] > largeur, 5, "F11 in Mesures projects the time graph")
        print("  ok: F11 in Mesures lays the windows out for a projected screen")


def scenario_ouvertures(s, executable):
    # Where windows open: the spectra over the synthesizer window, beside the time graph (side by
    # side on 1024 x 768 too), the same whether its light or a lesson opened it; then Mesures,
    # on 1366 x 768, clear of them all.
    with Programme(s, executable, ["--preset", "C"]) as p:
        spectre = p.montrespectre()
        attend(lambda: stable(s, {"s": spectre}), 5, "the spectrum stays put")
        interactif = s.cadre(spectre)
        fenetres = {"synthesizer": p.synth, "time graph": p.graphe, "spectrum": spectre}
        cadres = surecran(s, fenetres, "the spectrum opened by its light")
        verifie(not [c for c in recouvrements(cadres) if "spectrum" in c],
                f"the spectrum opens over a window: {cadres}")
        touche(s, p.synth, "ctrl+m")
        fenetres["Mesures"] = s.attendfenetre(MESURES)
        cadres = surecran(s, fenetres, "Mesures opened after the spectrum")
        if s.largeur >= 1366:
            dessus = recouvrements(cadres)
            verifie(not dessus, f"Mesures opens over a window: {dessus} in {cadres}")
            print(f"  ok: Mesures opens clear of the synthesizer window and both graphs: {cadres}")
    fichier = lecon(s, executable, "--preset", "C")
    with Programme(s, executable, [fichier]) as p:
        spectre = s.attendfenetre(SPECTRES)
        attend(lambda: stable(s, {"s": spectre, "g": p.graphe}), 5, "the spectrum stays put")
        fenetres = {"synthesizer": p.synth, "time graph": p.graphe, "spectrum": spectre}
        cadres = surecran(s, fenetres, "the spectrum opened by a lesson")
        verifie(not [c for c in recouvrements(cadres) if "spectrum" in c],
                f"the lesson's spectrum opens over a window: {cadres}")
        verifie(cadres["spectrum"] == interactif,
                f"the lesson's spectrum at {cadres['spectrum']}, its light's at {interactif}")
        print(f"  ok: a lesson opens the spectrum where its light does, {interactif}, clear of the others")


SCENARIOS = {
    "quitter": [((1366, 900), scenario_quitter)],
    "fermeture": [((1366, 900), scenario_fermeture)],
    "fenetres": [((1366, 900), scenario_fenetres), ((1366, 768), scenario_fenetres),
                 ((1024, 768), scenario_fenetres)],
    "parametres": [((1366, 900), scenario_parametres)],
    "copie": [((1366, 900), scenario_copie)],
    "mesures": [((1366, 900), scenario_mesures), ((1024, 768), scenario_mesures)],
    "ramener": [((1366, 768), scenario_ramener)],
    "lecon": [((1366, 768), scenario_lecon)],
    "disposer": [((1366, 768), scenario_disposer), ((1024, 768), scenario_disposer)],
    "projection": [((1366, 768), scenario_projection), ((1024, 768), scenario_projection)],
    "raccourcis": [((1366, 768), scenario_raccourcis)],
    "ouvertures": [((1366, 768), scenario_ouvertures), ((1024, 768), scenario_ouvertures)],
}
GLISSEUR = None  # the drag source's program (--glisseur)


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("programme")
    arguments.add_argument("scenario", choices=sorted(SCENARIOS))
    arguments.add_argument("--langue", choices=("fr", "en"), default="fr",
                           help="the locale the program runs in: fr_FR (by default) or en_US")
    arguments.add_argument("--captures", help="folder that keeps the screenshots and logs")
    arguments.add_argument("--glisseur", help="the drag source program, for a file dropped on a window")
    a = arguments.parse_args()
    if a.langue == "en":
        globals().update(ANGLAIS)
    global GLISSEUR
    GLISSEUR = a.glisseur and os.path.abspath(a.glisseur)
    executable = os.path.abspath(a.programme)
    for outil in ("openbox", "xdotool", "xwininfo", "xprop", "xclip", "import", "convert", "locale"):
        if shutil.which(outil) is None:
            print(f"FAILED: {outil} is missing (scripts/paquets.sh installs it)")
            return 1
    for (largeur, hauteur), scenario in SCENARIOS[a.scenario]:
        dossier = tempfile.mkdtemp(prefix=f"hf-{a.scenario}-")
        print(f"{a.scenario} on {largeur} x {hauteur} (files in {dossier})")
        s = None
        try:
            s = Session(largeur, hauteur, dossier)
            scenario(s, executable)
        except Saute as e:
            print(f"SKIPPED: {e}")
            return SAUTE
        except Echec as e:
            print(f"FAILED: {e}")
            garde(dossier, a.captures, a.scenario)
            print(f"screenshots and logs: {a.captures or dossier}")
            return 1
        finally:
            if s is not None:
                s.ferme()
        garde(dossier, a.captures, a.scenario)
        if a.captures is None:
            shutil.rmtree(dossier, ignore_errors=True)
    return 0


def garde(dossier, captures, scenario):
    if captures is None:
        return
    os.makedirs(captures, exist_ok=True)
    for nom in os.listdir(dossier):
        if nom.endswith((".png", ".log")):
            cible = os.path.join(captures, f"{scenario}-{os.path.basename(dossier)}-{nom}")
            shutil.copy(os.path.join(dossier, nom), cible)


if __name__ == "__main__":
    sys.exit(main())
