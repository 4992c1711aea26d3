#!/usr/bin/python3
"""The page in real headless Chromium, opened from file:// as a teacher double-clicking it:
the program starts and draws, every preset and filter works through the panel, sliders follow
the pointer and the keyboard, and nothing is asked outside the page's folder or logged as an
error.

In a browser asking for English, the page speaks English (its texts from the program's catalogue,
numbers with a decimal point) and says nothing in French; the language chosen in the page takes
it back to French, at the same address, and is kept for the next opening.

The pictures are the desktop's: for a table of setups, at 1 and 2 device pixels a pixel, each
graph's canvas is read back with the text measures and boxes the page used, and the desktop's
checker (pixelsbureau, built with the desktop program) draws the same graphs as a window's
picture and finds no pixel different outside the texts' boxes.

    page.py SITE/index.html [PIXELSBUREAU]
Exits 77 (skipped) when Chromium or its driver is missing."""
import base64
import json
from xml.etree import ElementTree
import math
import subprocess
import os
import struct
import sys
import tempfile
import time

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
    from selenium.common.exceptions import WebDriverException
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select
except ImportError:
    print("skipped: python3-selenium is missing")
    sys.exit(77)

PAGE = os.path.abspath(sys.argv[1])
PIXELSBUREAU = sys.argv[2] if len(sys.argv) > 2 else None
EXPORTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "exports")
TELECHARGEMENTS = tempfile.mkdtemp(prefix="hf-telechargements-")
DOSSIER = "file://" + os.path.dirname(PAGE) + "/"
echecs = []


def verifie(condition, message):
    if not condition:
        echecs.append(message)
        print("FAILED:", message)


def navigateur(langue="fr-FR"):
    if not os.path.exists("/usr/bin/chromedriver"):
        print("skipped: chromium-driver is missing")
        sys.exit(77)
    o = Options()
    # Headless, the page's navigator.language comes from --accept-lang (--lang alone leaves it
    # at en-US).
    for a in ["--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--window-size=1366,768", "--lang=" + langue,
              "--accept-lang=" + langue, "--autoplay-policy=no-user-gesture-required"]:
        o.add_argument(a)
    o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    d = webdriver.Chrome(options=o, service=Service("/usr/bin/chromedriver"))
    d.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": TELECHARGEMENTS})
    return d


def telecharge(d, bouton, nom):
    chemin = os.path.join(TELECHARGEMENTS, nom)
    if os.path.exists(chemin):
        os.remove(chemin)
    d.find_element(By.ID if not bouton.startswith("[") else By.CSS_SELECTOR, bouton).click()
    fin = time.time() + 10
    while time.time() < fin and not os.path.exists(chemin):
        time.sleep(0.05)
    time.sleep(0.2)
    verifie(os.path.exists(chemin), f"{nom} not downloaded")
    return open(chemin, "rb").read() if os.path.exists(chemin) else b""


def attends(d, script, secondes=10):
    fin = time.time() + secondes
    while time.time() < fin:
        if d.execute_script(script):
            return True
        time.sleep(0.05)
    return False


# The colours of the time graph's picture: how many pixels of each, read from the canvas.
COMPTE = """
const t = document.getElementById(arguments[0]);
const d = t.getContext('2d').getImageData(0, 0, t.width, t.height).data;
const n = {};
for (let i = 0; i < d.length; i += 4) {
  const c = (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
  n[c] = (n[c] || 0) + 1;
}
return n;
"""
FUCHSIA = str(0xFF00FF)


def valeur(d, ident):
    return d.find_element(By.ID, ident).get_attribute("value")


def demarre(d):
    t0 = time.time()
    d.get("file://" + PAGE)
    verifie(attends(d, "return document.body.dataset.pret === 'oui'"), "the page did not start")
    verifie(attends(d, "return document.getElementById('temps').width > 100"), "no time graph drawn")
    print(f"page ready in {time.time() - t0:.2f} s")
    couleurs = d.execute_script(COMPTE, "temps")
    verifie(len(couleurs) >= 3, f"the time graph has too few colours: {couleurs}")
    verifie(d.find_element(By.ID, "forme0").get_attribute("aria-pressed") == "true", "free synthesis not lit at start")
    # A French browser: the page in French, and its language choice says so.
    verifie(d.execute_script("return document.documentElement.lang") == "fr", "the page is not marked French")
    verifie(d.find_element(By.TAG_NAME, "h1").text == "Synthèse de signaux périodiques et filtrage",
            f"the title: {d.find_element(By.TAG_NAME, 'h1').text!r}")
    verifie(d.find_element(By.ID, "choixlangue").get_attribute("value") == "fr", "the language choice is not French")
    # On a 1366 x 768 screen the panel and the whole time graph show without scrolling.
    bas, hauteur = d.execute_script(
        "return [document.getElementById('figuretemps').getBoundingClientRect().bottom, innerHeight]")
    verifie(bas <= hauteur, f"the time graph ends at {bas} in a window {hauteur} high")


def presets(d):
    attendus = {1: ("100", "0", "33"), 2: ("100", "0", "11")}
    for i in range(6):
        d.find_element(By.ID, f"forme{i}").click()
        allumes = [d.find_element(By.ID, f"forme{k}").get_attribute("aria-pressed") for k in range(6)]
        verifie(allumes == ["true" if k == i else "false" for k in range(6)], f"preset {i}: lights {allumes}")
        if i in attendus:
            vu = tuple(valeur(d, f"valeur{k}") for k in (1, 2, 3))
            verifie(vu == attendus[i], f"preset {i}: amplitudes 1-3 {vu}, expected {attendus[i]}")
    d.find_element(By.ID, "forme1").click()
    verifie(d.execute_script(COMPTE, "temps").get(FUCHSIA, 0) > 100, "the square wave's curve is not drawn")


def filtres(d):
    for i in range(5):
        d.find_element(By.ID, f"filtre{i}").click()
        coches = [d.find_element(By.ID, f"filtre{k}").is_selected() for k in range(5)]
        verifie(coches == [k == i for k in range(5)], f"filter {i}: lights {coches}")
        bande = d.find_element(By.ID, "bande").is_displayed()
        verifie(bande == (i == 3), f"filter {i}: the bandwidth shown {bande}")
    d.find_element(By.ID, "filtre0").click()


def curseurs(d):
    # The keyboard: arrows, Page Up, Home and End on the harmonic 2's slider.
    h2 = d.find_element(By.ID, "amplitude2")
    h2.send_keys(Keys.HOME)
    verifie(valeur(d, "valeur2") == "0", "Home does not bring the slider to 0")
    h2.send_keys(Keys.ARROW_UP)
    verifie(valeur(d, "valeur2") == "5", f"Arrow up gives {valeur(d, 'valeur2')}, not the increment 5")
    h2.send_keys(Keys.END)
    verifie(valeur(d, "valeur2") == "100", f"End gives {valeur(d, 'valeur2')}")
    verifie(h2.get_attribute("aria-valuetext") == "100 %", f"the slider says {h2.get_attribute('aria-valuetext')}")
    verifie(h2.get_attribute("aria-label") == "Harmonique 2", "the slider has no French name")
    # The pointer: pressing at the foot of the slider brings it near 0.
    avant = d.execute_script(COMPTE, "temps")
    ActionChains(d).move_to_element_with_offset(h2, 0, h2.size["height"] // 2 - 3).click().perform()
    verifie(int(valeur(d, "valeur2")) < 10, f"a click at the slider's foot gives {valeur(d, 'valeur2')}")
    verifie(d.execute_script(COMPTE, "temps") != avant, "the time graph did not follow the slider")
    # The wheel: a notch of the increment.
    h2.send_keys(Keys.HOME)
    ActionChains(d).scroll_from_origin(ScrollOrigin.from_element(h2), 0, -100).perform()
    verifie(attends(d, "return document.getElementById('valeur2').value === '5'"), f"the wheel up gives {valeur(d, 'valeur2')}")
    # Without the focus the wheel scrolls the page and leaves the slider.
    d.execute_script("document.activeElement.blur()")
    ActionChains(d).scroll_from_origin(ScrollOrigin.from_element(h2), 0, -100).perform()
    time.sleep(0.3)
    verifie(valeur(d, "valeur2") == "5", f"the wheel moved a slider without the focus: {valeur(d, 'valeur2')}")


def molette(d):
    # The f0 knob turns by the keyboard, the wheel and the pointer, on into the next decade past
    # its top, as the desktop's.
    d.get("about:blank")
    d.get("file://" + PAGE)
    verifie(attends(d, "return document.body.dataset.pret === 'oui'"), "the page did not start")
    m = d.find_element(By.ID, "molette")
    f0 = lambda: d.find_element(By.ID, "f0").text
    verifie((m.aria_role, m.accessible_name) == ("slider", "f0, un tour par décade"), f"the knob is {m.aria_role, m.accessible_name}")
    verifie(m.get_attribute("aria-valuetext") == "f0 : 1 Hz", f"the knob says {m.get_attribute('aria-valuetext')!r}")
    m.send_keys(Keys.PAGE_UP)
    verifie(f0() == "f0 = 2 Hz", f"Page Up gives {f0()}")
    for _ in range(10):
        m.send_keys(Keys.PAGE_UP)
    verifie(f0() == "f0 = 19 Hz", f"a turn and a tenth gives {f0()}")
    m.send_keys(Keys.HOME)
    verifie(f0() == "f0 = 10 Hz", f"Home gives {f0()}")
    m.send_keys(Keys.ARROW_DOWN)
    verifie(m.get_attribute("aria-valuenow") == "991", f"a notch back from the decade's start: the knob at {m.get_attribute('aria-valuenow')}")
    m.send_keys(Keys.END)
    verifie(f0() == "f0 = 10 Hz", f"End gives {f0()}")
    ActionChains(d).scroll_from_origin(ScrollOrigin.from_element(m), 0, -100).perform()
    verifie(attends(d, "return document.getElementById('f0').textContent.includes('11')"), f"the wheel up gives {f0()}")
    # A drag once round from the top, clockwise: a decade up.
    rayon = m.size["width"] // 2 - 4
    geste = ActionChains(d, duration=10).move_to_element_with_offset(m, 0, -rayon).click_and_hold()
    for k in range(1, 41):
        t = k / 40 * 2 * math.pi
        geste.move_to_element_with_offset(m, round(rayon * math.sin(t)), -round(rayon * math.cos(t)))
    geste.release().perform()
    verifie(f0() == "f0 = 100 Hz", f"a turn by the pointer gives {f0()}")
    verifie(m.get_attribute("aria-valuetext") == "f0 : 100 Hz", f"the knob says {m.get_attribute('aria-valuetext')!r}")


def fenetres(d):
    # Mesures: French numbers in the page, the command line's CSV downloaded; the filter's
    # response drawn; a graph downloaded at the copy size.
    d.get("about:blank")
    d.get("file://" + PAGE)
    verifie(attends(d, "return document.body.dataset.pret === 'oui'"), "the page did not start")
    d.find_element(By.ID, "forme1").click()
    d.find_element(By.ID, "boutonmesures").click()
    cellules = [c.text for c in d.find_elements(By.CSS_SELECTOR, "#tablerangs td")]
    verifie("0,7071" in cellules, f"Mesures without the square's 0,7071: {cellules[:30]}")
    d.find_element(By.ID, "forme0").click()
    csv = telecharge(d, "csvmesures", "mesures.csv")
    attendu = open(os.path.join(EXPORTS, "depart.csv"), "rb").read()
    verifie(csv == attendu, f"the CSV differs from the command line's: {csv[:200]!r}")
    d.find_element(By.ID, "boutonbode").click()
    verifie(attends(d, "return document.getElementById('bode').width > 100"), "the filter response not drawn")
    png = telecharge(d, "[data-telecharge=temps][data-format=png]", "signal.png")
    taille = struct.unpack(">II", png[16:24]) if png[:8] == b"\x89PNG\r\n\x1a\n" else None
    verifie(taille == (567, 416), f"the downloaded graph is {taille}, not the copy size 567 x 416")
    # "Copies pour impression": another picture (dark curves and a legend), kept in the address.
    d.find_element(By.ID, "impression").click()
    verifie("impression=oui" in d.current_url, f"the address does not keep the copies for paper: {d.current_url}")
    verifie(telecharge(d, "[data-telecharge=temps][data-format=png]", "signal.png") != png,
            "the copy for paper is the copy as shown")
    d.find_element(By.ID, "impression").click()
    # "Régime transitoire": the signal switched on, another picture, kept in the address; "x 2"
    # then doubles its periods.
    d.find_element(By.ID, "transitoire").click()
    verifie("transitoire=oui" in d.current_url, f"the address does not keep the transient: {d.current_url}")
    transitoire = telecharge(d, "[data-telecharge=temps][data-format=png]", "signal.png")
    verifie(transitoire != png, "the switched-on graph is the steady one")
    d.find_element(By.ID, "doubletemps").click()
    verifie("periodestransitoire=20" in d.current_url, f"x 2 did not double the periods: {d.current_url}")
    d.find_element(By.ID, "transitoire").click()
    verifie(telecharge(d, "[data-telecharge=temps][data-format=png]", "signal.png") == png,
            "the steady graph did not come back")
    # The same drawing as SVG: a document of the copy size, its texts and lines in it.
    svg = telecharge(d, "[data-telecharge=bode][data-format=svg]", "reponse-du-filtre.svg")
    try:
        racine = ElementTree.fromstring(svg)
    except ElementTree.ParseError as e:
        racine = None
        verifie(False, f"the SVG does not parse: {e}: {svg[:300]!r}")
    if racine is not None:
        ns = "{http://www.w3.org/2000/svg}"
        verifie((racine.tag, racine.get("width"), racine.get("height")) == (ns + "svg", "567", "416"),
                f"the SVG is {racine.tag} {racine.get('width')} x {racine.get('height')}")
        textes = [t.text for t in racine.iter(ns + "text")]
        verifie("100 mHz" in textes, f"the SVG's texts: {textes[:20]}")
        verifie(len(list(racine.iter(ns + "polyline"))) >= 3, "the SVG has too few lines")
        verifie(racine.findtext(ns + "title") == "Réponse du filtre", f"the SVG's title: {racine.findtext(ns + 'title')!r}")


def parametres(d):
    # A value with a decimal comma and OK: taken, the panel closed, the graph and the address
    # follow; a refused value leaves the panel open with its notice.
    d.get("about:blank")
    d.get("file://" + PAGE + "#v1&forme=C")
    verifie(attends(d, "return document.body.dataset.pret === 'oui'"), "the page did not start")
    d.find_element(By.ID, "boutonparametres").click()
    champ = d.find_element(By.ID, "champperiodes")
    verifie(champ.get_attribute("value") == "1", f"the periods field shows {champ.get_attribute('value')}")
    avant = d.execute_script(COMPTE, "temps")
    champ.clear()
    champ.send_keys("2,5")
    d.find_element(By.ID, "okparametres").click()
    verifie(not d.find_element(By.ID, "fenetreparametres").is_displayed(), "OK did not close the parameters")
    verifie("periodes=2.5" in d.execute_script("return location.hash"), f"the address: {d.execute_script('return location.hash')}")
    verifie(d.execute_script(COMPTE, "temps") != avant, "the time graph did not follow the periods")
    d.find_element(By.ID, "boutonparametres").click()
    champ = d.find_element(By.ID, "champfrequence")
    champ.clear()
    champ.send_keys("abc")
    champ.send_keys(Keys.ENTER)
    verifie(d.find_element(By.ID, "fenetreparametres").is_displayed(), "a refused frequency closed the parameters")
    verifie(d.find_element(By.ID, "avis").text != "", "no notice for a refused frequency")
    # A colour: the picker's answer runs the desktop's handler.
    d.execute_script("const c = document.getElementById('couleur5'); c.value = '#00ff00'; c.dispatchEvent(new Event('change'));")
    verifie("=%2300FF00" in d.execute_script("return location.hash"), f"the colour not in the address: {d.execute_script('return location.hash')}")


def fichiers(d):
    # A setup saved by the page opens in the page (and in the desktop program: the same text);
    # a damaged file is refused with its line, the state kept.
    d.get("about:blank")
    d.get("file://" + PAGE + "#v1&forme=T&filtre=H")
    verifie(attends(d, "return document.body.dataset.pret === 'oui'"), "the page did not start")
    texte = telecharge(d, "enregistrer", "lecon.harmonie")
    verifie(texte.startswith("# harmonie et filtre : réglages\n# dernière ligne : « # fin des réglages »\nversion = 1\nforme = T\n".encode()), f"the saved setup: {texte[:80]!r}")
    verifie(texte.endswith("\n# fin des réglages\n".encode()), f"the saved setup's end: {texte[-40:]!r}")
    verifie(b"\nfiltre = H\n" in texte, "the saved setup lacks the filter")
    d.find_element(By.ID, "forme0").click()
    d.find_element(By.ID, "choixfichier").send_keys(os.path.join(TELECHARGEMENTS, "lecon.harmonie"))
    verifie(attends(d, "return document.getElementById('forme2').getAttribute('aria-pressed') === 'true'"), "the saved setup did not open")
    abime = os.path.join(TELECHARGEMENTS, "abîmé.harmonie")
    open(abime, "w", encoding="utf-8").write("# harmonie et filtre : réglages\nversion = 1\namplitude4 = 300\n")
    d.find_element(By.ID, "choixfichier").send_keys(abime)
    verifie(attends(d, "return document.getElementById('avis').textContent.includes('Ligne 3')"), "no notice for a damaged file")
    verifie(d.find_element(By.ID, "forme2").get_attribute("aria-pressed") == "true", "a damaged file changed the state")


def ecoute(d):
    # Listening to the square wave: the generator's samples flow to the audio thread, at the
    # volume asked; "Rien" fades them out.
    d.get("about:blank")
    d.get("file://" + PAGE + "#v1&forme=C")
    verifie(attends(d, "return document.body.dataset.pret === 'oui'"), "the page did not start")
    Select(d.find_element(By.ID, "choixecoute")).select_by_value("1")
    verifie(attends(d, "return Number(document.getElementById('ecoute').dataset.envoye || 0) > 48000"),
            "less than a second of sound sent")
    crete = float(d.execute_script("return document.getElementById('ecoute').dataset.crete"))
    verifie(0.3 < crete <= 0.5, f"the square wave's peak at volume 50 is {crete}")
    Select(d.find_element(By.ID, "choixecoute")).select_by_value("0")
    verifie(attends(d, "return Number(document.getElementById('ecoute').dataset.crete) === 0"), "the sound did not stop")


def adresse(d):
    # A shared address opens the same state; a change is kept in the address at once.
    d.get("file://" + PAGE + "#v1&forme=C&amplitude3=0&filtre=B")
    verifie(attends(d, "return document.body.dataset.pret === 'oui'"), "the page did not start on an address")
    verifie(valeur(d, "valeur1") == "100" and valeur(d, "valeur3") == "0", "the address's amplitudes not applied")
    verifie(d.find_element(By.ID, "filtre1").is_selected(), "the address's filter not applied")
    d.find_element(By.ID, "forme2").click()
    verifie(d.execute_script("return location.hash") == "#v1&forme=T&filtre=B", f"the address after a preset: {d.execute_script('return location.hash')}")
    # A hostile address in the page: refused, nothing changes.
    d.execute_script("location.hash = '#v1&forme=Z'")
    verifie(attends(d, "return document.getElementById('avis').textContent.includes('Rien n')"), "no notice for a bad address")
    verifie(d.find_element(By.ID, "forme2").get_attribute("aria-pressed") == "true", "a refused address changed the state")
    # A hostile address to open: the start state, and a French notice, as text.
    d.get("about:blank")
    d.get("file://" + PAGE + "#v1&forme=C&amplitude3=500&police=%3Cb%3E")
    verifie(attends(d, "return document.body.dataset.pret === 'oui'"), "the page did not start on a bad address")
    verifie(d.find_element(By.ID, "forme0").get_attribute("aria-pressed") == "true", "a refused address changed the state")
    texte = d.find_element(By.ID, "avis").text
    verifie("Adresse refusée, élément 2 « amplitude3=500 »" in texte and "état de départ" in texte, f"the notice says: {texte}")
    verifie(not d.find_elements(By.CSS_SELECTOR, "#avis b"), "the notice took the address as HTML")


# A slider step (the program's handlers, the drawings of every graph shown, the pictures put on
# their canvases), timed in the page: printed, never asserted (docs/performance.md).
PAS = """
const s = document.getElementById('amplitude3');
const t = [];
for (let i = 0; i < 250; ++i) {
  s.value = String(i % 101);
  const t0 = performance.now();
  s.dispatchEvent(new Event('input'));
  if (i >= 50) t.push(performance.now() - t0);  // after a warm-up
}
t.sort((a, b) => a - b);
return [t[100], t[190]];
"""


def mesures(d):
    d.get("about:blank")
    t0 = time.time()
    d.get("file://" + PAGE + "#v1&forme=C&filtre=B&spectreentree=oui&spectresortie=oui")
    attends(d, "return document.body.dataset.pret === 'oui'")
    debut = d.execute_script("return performance.now()")
    mediane, lent = d.execute_script(PAS)
    dossier = os.path.dirname(PAGE)
    taille = sum(os.path.getsize(os.path.join(dossier, f)) for f in os.listdir(dossier))
    print(f"measured: first graph {debut:.0f} ms after the page's start; a slider step (time graph and "
          f"spectra) median {mediane:.2f} ms, 95th percentile {lent:.2f} ms; the folder {taille / 1024:.0f} KiB")


def clavier(d):
    # Tab reaches every control, each with its role and a French name; sliders say their value.
    d.get("about:blank")
    d.get("file://" + PAGE + "#v1&forme=C")
    verifie(attends(d, "return document.body.dataset.pret === 'oui'"), "the page did not start")
    vus = {}
    d.find_element(By.TAG_NAME, "body").send_keys(Keys.TAB)
    for _ in range(150):
        e = d.switch_to.active_element
        ident = e.get_attribute("id") or e.accessible_name
        if ident in vus:
            break
        if e.tag_name != "body":  # past the last control, before the first again
            vus[ident] = (e.aria_role, e.accessible_name)
        e.send_keys(Keys.TAB)
    attendus = ["forme%d" % i for i in range(6)] + ["moyenne"] + ["amplitude%d" % k for k in range(1, 13)] + \
        ["phase%d" % k for k in range(1, 13)] + ["voir%d" % k for k in range(1, 13)] + \
        ["filtre0", "f0", "molette", "amortissement", "choixecoute", "volume", "sortie", "spectreentree",
         "spectresortie", "divisetemps", "doubletemps", "ouvrir", "enregistrer", "boutonparametres", "boutonmesures",
         "boutonbode", "partager", "choixlangue", "signalideal"]
    manquants = [a for a in attendus if a not in vus]
    verifie(not manquants, f"Tab does not reach {manquants}")
    for ident, (role, nom) in vus.items():
        verifie(role not in ("", "generic", "none") and nom.strip() != "", f"{ident}: role {role!r}, name {nom!r}")
    verifie(vus.get("amplitude3") == ("slider", "Harmonique 3"), f"harmonic 3 is {vus.get('amplitude3')}")
    verifie(d.find_element(By.ID, "amplitude3").get_attribute("aria-valuetext") == "33 %", "harmonic 3 does not say 33 %")
    verifie(d.find_element(By.ID, "filtre1").accessible_name == "Filtre passe-bas", "the low-pass light's name")
    verifie(vus.get("choixlangue") == ("combobox", "Langue de la page"), f"the language choice is {vus.get('choixlangue')}")
    noms = [n for (r, n) in vus.values() if r == "button"]
    verifie(len(noms) == len(set(noms)), f"buttons with the same name: {sorted(noms)}")
    # Enter and Space press a focused button.
    d.find_element(By.ID, "forme2").send_keys(Keys.ENTER)
    verifie(d.find_element(By.ID, "forme2").get_attribute("aria-pressed") == "true", "Enter does not press a preset")
    d.find_element(By.ID, "forme1").send_keys(Keys.SPACE)
    verifie(d.find_element(By.ID, "forme1").get_attribute("aria-pressed") == "true", "Space does not press a preset")
    h = d.find_element(By.ID, "amplitude4")
    h.send_keys(Keys.HOME)
    h.send_keys(Keys.PAGE_UP)
    verifie(int(valeur(d, "valeur4")) > 1, f"Page Up moves harmonic 4 to {valeur(d, 'valeur4')}")


# Setups whose graphs the desktop must draw pixel for pixel as the page does.
ETATS_PREUVE = [
    "v1&forme=S",
    "v1&forme=C&filtre=B&spectreentree=oui&spectresortie=oui&voirvaleurs=oui",
    "v1&forme=T&filtre=H&quadrillage=oui&fondnoir=non&echellespectre=R&spectresortie=oui&voirharmonique3=oui",
    "v1&forme=R&filtre=P&pointille=oui&quadrillage=oui&amortissement=0.3&moyenne=-35&spectreentree=oui&echellespectre=A",
    "v1&forme=S&amplitude1=100&amplitude2=50&phase2=90&amplitude5=20&phase5=180&filtre=C&periodes=2&voirharmonique2=oui",
]

# Each graph drawn again with the page's texts noted, then its canvas read back.
RELEVE = """
const releve = {};
for (const nom of ['temps', 'spectres', 'bode']) {
  const t = document.getElementById(nom);
  if (t.closest('[hidden]')) continue;
  hfTextes.journal = [];
  const image = hfPage.redessine(nom);
  // Every measure, and the boxes of this graph's picture (the others drawn meanwhile left out).
  const journal = hfTextes.journal.filter(e => !e.boite || e.image === image);
  releve[nom] = {largeur: t.width / arguments[0], hauteur: t.height / arguments[0], journal,
                 png: t.toDataURL('image/png').split(',')[1]};
  hfTextes.journal = null;
}
return releve;
"""


def preuvepixels(d):
    if PIXELSBUREAU is None:
        print("pixel proof not run: no desktop checker given")
        return
    verifie(os.access(PIXELSBUREAU, os.X_OK), f"the desktop's checker {PIXELSBUREAU} is missing")
    dossier = tempfile.mkdtemp(prefix="hf-preuve-")
    cas = []
    for k in (1, 2):
        d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                          {"width": 1366, "height": 768, "deviceScaleFactor": k, "mobile": False})
        for i, etat in enumerate(ETATS_PREUVE):
            # A page of its own for each setup, started at this density.
            d.get("about:blank")
            d.get("file://" + PAGE + "#" + etat)
            verifie(attends(d, "return document.body.dataset.pret === 'oui'"), f"the page did not start with {etat}")
            if d.find_element(By.ID, "boutonbode").get_attribute("aria-pressed") != "true":
                d.find_element(By.ID, "boutonbode").click()
            # Every graph shown drawn at the screen's density.
            verifie(attends(d, f"""return devicePixelRatio === {k} && ['temps', 'bode'].every(n => {{
                const t = document.getElementById(n);
                return t.width > 100 && t.width === Math.round(t.getBoundingClientRect().width) * {k}; }})"""),
                    f"{etat}: the graphs not drawn at {k} device pixels a pixel")
            releve = d.execute_script(RELEVE, k)
            verifie(len(releve) >= 2, f"{etat}: graphs read back: {list(releve)}")
            chemin = os.path.join(dossier, f"cas-{k}-{i}.json")
            with open(chemin, "w") as f:
                json.dump({"adresse": etat, "densite": k, "graphes": releve}, f)
            cas.append(chemin)
    d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    r = subprocess.run([PIXELSBUREAU] + cas, capture_output=True, text=True, timeout=120)
    print(r.stdout + r.stderr)
    verifie(r.returncode == 0, f"the page's pictures are not the desktop's (cases in {dossier})")


def zoom(d):
    # A page zoomed to 200 % on a 1366 x 768 screen (683 x 384 CSS pixels at 2 device pixels
    # each), as on a projector: one column, nothing wider than the window, every control shown,
    # the graphs drawn sharp at the window's width.
    d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {"width": 683, "height": 384, "deviceScaleFactor": 2, "mobile": False})
    d.get("about:blank")
    d.get("file://" + PAGE + "#v1&forme=C&filtre=B")
    verifie(attends(d, "return document.body.dataset.pret === 'oui'"), "the zoomed page did not start")
    verifie(attends(d, "const t = document.getElementById('temps'); return t.width === 2 * Math.round(t.getBoundingClientRect().width)"),
            "the zoomed time graph is not drawn at 2 device pixels a pixel")
    large, fenetre, graphe = d.execute_script(
        "return [document.documentElement.scrollWidth, innerWidth, document.getElementById('temps').getBoundingClientRect().width]")
    verifie(large <= fenetre, f"the zoomed page is {large} wide in a window {fenetre} wide")
    verifie(graphe >= 0.9 * fenetre - 40, f"the zoomed time graph is {graphe} wide in a window {fenetre} wide")
    caches = d.execute_script("""return [...document.querySelectorAll('button, input, select, [role=slider]')]
        .filter(e => !e.closest('[hidden]') && e.type !== 'file' && (e.getBoundingClientRect().width < 8 || e.getBoundingClientRect().height < 8))
        .map(e => e.id || e.getAttribute('aria-label'))""")
    verifie(not caches, f"controls squeezed out of the zoomed page: {caches}")
    d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def horsligne(d):
    # Served over http, the page can be installed (a valid manifest, its icons, a service worker)
    # and, once opened, opens and works with the server gone.
    import functools
    import http.server
    import threading
    gestion = functools.partial(http.server.SimpleHTTPRequestHandler, directory=os.path.dirname(PAGE))
    gestion.func.log_message = lambda *a: None
    serveur = http.server.ThreadingHTTPServer(("127.0.0.1", 0), gestion)
    threading.Thread(target=serveur.serve_forever, daemon=True).start()
    adresse = f"http://127.0.0.1:{serveur.server_address[1]}/index.html"
    try:
        d.get("about:blank")
        d.get(adresse + "#v1&forme=C")
        verifie(attends(d, "return document.body.dataset.pret === 'oui'"), "the page served over http did not start")
        verifie(attends(d, "return !!navigator.serviceWorker.controller", 20), "no service worker keeps the page's files")
        manifeste = d.execute_cdp_cmd("Page.getAppManifest", {})
        verifie(manifeste.get("url", "").endswith("manifest.webmanifest") and not manifeste.get("errors"),
                f"the manifest: {manifeste.get('url')} {manifeste.get('errors')}")
        erreurs = d.execute_cdp_cmd("Page.getInstallabilityErrors", {}).get("installabilityErrors")
        verifie(erreurs == [], f"the page cannot be installed: {erreurs}")
    finally:
        serveur.shutdown()
        serveur.server_close()
    # Only what the page keeps itself may answer: the browser's own cache emptied.
    d.execute_cdp_cmd("Network.clearBrowserCache", {})
    d.get("about:blank")
    try:
        d.get(adresse + "#v1&forme=T")
    except WebDriverException as e:
        verifie(False, f"the page did not open with the server gone: {e.msg}")
        return
    verifie(attends(d, "return document.body.dataset.pret === 'oui'"), "the page did not open with the server gone")
    verifie(d.find_element(By.ID, "forme2").get_attribute("aria-pressed") == "true", "offline, the address's triangle is not lit")
    verifie(attends(d, "return document.getElementById('temps').width > 100"), "offline, no time graph drawn")
    DOSSIER_HTTP[0] = adresse.rsplit("/", 1)[0] + "/"


DOSSIER_HTTP = [None]


def proprete(d):
    erreurs = [l for l in d.get_log("browser") if l["level"] == "SEVERE"]
    verifie(not erreurs, f"console errors: {erreurs}")
    ailleurs = d.execute_script(
        "return performance.getEntriesByType('resource').map(e => e.name).filter(n => !n.startsWith(arguments[0]))",
        DOSSIER_HTTP[0] if d.current_url.startswith("http") else DOSSIER)
    verifie(not ailleurs, f"requests outside the page's folder: {ailleurs}")


# What a reader meets of the page outside its graphs: every text of its body (hidden ones too, the
# language choice's own names left out: each language is named in itself), and every tooltip,
# name and value said to assistive technologies.
TEXTES = """
const textes = [];
const marche = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let n = marche.nextNode(); n; n = marche.nextNode()) {
  const e = n.parentElement;
  if (e.closest('#choixlangue') || e.closest('script') || n.data.trim() === '') continue;
  textes.push(n.data.trim());
}
for (const e of document.querySelectorAll('[title], [aria-label], [aria-valuetext], [placeholder]')) {
  for (const a of ['title', 'aria-label', 'aria-valuetext', 'placeholder']) {
    if (e.hasAttribute(a)) textes.push(e.getAttribute(a));
  }
}
textes.push(document.title);
return textes;
"""

# The texts of the graphs shown, as the program drew them.
TEXTESGRAPHES = """
const textes = new Set();
for (const nom of ['temps', 'spectres', 'bode']) {
  if (document.getElementById(nom).closest('[hidden]')) continue;
  hfTextes.journal = [];
  hfPage.redessine(nom);
  for (const e of hfTextes.journal) if (e.largeur) textes.add(e.largeur[2]);
  hfTextes.journal = null;
}
return [...textes];
"""

FRANCAIS = set("éèàçêôûâîùëïÉÈÀÇÊ«»")


def francais(textes):
    return [t for t in textes if FRANCAIS & set(t)]


def anglais():
    # A browser asking for English, no language chosen in the page yet.
    d = navigateur("en-US")
    try:
        d.get("file://" + PAGE + "#v1&forme=C&filtre=P&spectreentree=oui")
        verifie(attends(d, "return document.body.dataset.pret === 'oui'"), "the English page did not start")
        verifie(d.execute_script("return document.documentElement.lang") == "en", "the page is not marked English")
        verifie(d.find_element(By.TAG_NAME, "h1").text == "Periodic signal synthesis and filtering",
                f"the English title: {d.find_element(By.TAG_NAME, 'h1').text!r}")
        verifie(d.find_element(By.ID, "choixlangue").get_attribute("value") == "en", "the language choice is not English")
        verifie(d.find_element(By.ID, "choixlangue").accessible_name == "Page language",
                f"the language choice's name: {d.find_element(By.ID, 'choixlangue').accessible_name!r}")
        verifie(d.find_element(By.ID, "boutonparametres").text == "Settings", "the settings' button is not English")
        verifie(d.find_element(By.ID, "forme1").text == "Square", f"the square's preset: {d.find_element(By.ID, 'forme1').text!r}")
        verifie(d.find_element(By.ID, "filtre3").accessible_name == "Band-pass filter", "the band-pass light's name")
        h3 = d.find_element(By.ID, "amplitude3")
        verifie((h3.accessible_name, h3.get_attribute("aria-valuetext")) == ("Harmonic 3", "33%"),
                f"harmonic 3 is {h3.accessible_name!r} at {h3.get_attribute('aria-valuetext')!r}")
        verifie(d.find_element(By.ID, "molette").get_attribute("aria-valuetext") == "f0: 1 Hz",
                f"the knob says {d.find_element(By.ID, 'molette').get_attribute('aria-valuetext')!r}")
        # Every panel open: English throughout, numbers with a decimal point.
        for b in ("boutonmesures", "boutonbode", "boutonparametres"):
            d.find_element(By.ID, b).click()
        cellules = [c.text for c in d.find_elements(By.CSS_SELECTOR, "#tablerangs td")]
        verifie("0.7071" in cellules, f"English Mesures without the square's 0.7071: {cellules[:30]}")
        verifie(d.find_element(By.ID, "valeurm").text == "0.70", f"m shows {d.find_element(By.ID, 'valeurm').text!r}")
        d.execute_script("location.hash = '#v1&forme=Z'")
        verifie(attends(d, "return document.getElementById('avis').textContent.includes('Nothing has changed.')"),
                "no English notice for a bad address")
        verifie(attends(d, "return document.getElementById('graduations').textContent !== ''"), "the settings not shown")
        textes = d.execute_script(TEXTES)
        verifie(len(textes) > 100, f"only {len(textes)} texts read")
        verifie(not francais(textes), f"French in the English page: {francais(textes)}")
        graphes = d.execute_script(TEXTESGRAPHES)
        verifie(len(graphes) > 10 and not francais(graphes), f"the graphs' texts: {graphes}")
        svg = telecharge(d, "[data-telecharge=bode][data-format=svg]", "filter-response.svg")
        verifie(b"<title>Filter response</title>" in svg, f"the English SVG's start: {svg[:300]!r}")
        # The parameters take a decimal point.
        champ = d.find_element(By.ID, "champperiodes")
        champ.clear()
        champ.send_keys("2.5")
        d.find_element(By.ID, "okparametres").click()
        verifie("periodes=2.5" in d.execute_script("return location.hash"), f"2.5 periods refused: {d.execute_script('return location.hash')}")
        proprete(d)
        # French chosen in the page: opened again in French at the same address, and still French
        # once reloaded, whatever the browser asks for.
        adresse = d.execute_script("return location.hash")
        Select(d.find_element(By.ID, "choixlangue")).select_by_value("fr")
        verifie(attends(d, "return document.documentElement.lang === 'fr' && document.body.dataset.pret === 'oui'"),
                "choosing French did not open the page in French")
        verifie(d.execute_script("return location.hash") == adresse, f"the address after the choice: {d.execute_script('return location.hash')}")
        verifie(d.find_element(By.ID, "forme1").get_attribute("aria-pressed") == "true", "the choice lost the setup")
        verifie(d.find_element(By.TAG_NAME, "h1").text == "Synthèse de signaux périodiques et filtrage",
                f"the title after choosing French: {d.find_element(By.TAG_NAME, 'h1').text!r}")
        d.refresh()
        verifie(attends(d, "return document.body.dataset.pret === 'oui'"), "the page did not start again")
        verifie(d.execute_script("return document.documentElement.lang") == "fr", "French not kept after a reload")
        verifie(d.find_element(By.ID, "boutonparametres").text == "Paramètres", "the settings' button is not French")
        verifie(d.find_element(By.ID, "choixlangue").get_attribute("value") == "fr", "the language choice is not French")
        # Back to English with the keyboard alone.
        d.find_element(By.ID, "choixlangue").send_keys(Keys.ARROW_DOWN)
        verifie(attends(d, "return document.documentElement.lang === 'en' && document.body.dataset.pret === 'oui'"),
                "the keyboard did not choose English")
        verifie(d.find_element(By.ID, "boutonparametres").text == "Settings", "the settings' button is not English again")
        proprete(d)
    finally:
        d.quit()


d = navigateur()
try:
    demarre(d)
    presets(d)
    filtres(d)
    curseurs(d)
    proprete(d)
    molette(d)
    proprete(d)
    clavier(d)
    proprete(d)
    fenetres(d)
    proprete(d)
    parametres(d)
    proprete(d)
    fichiers(d)
    proprete(d)
    ecoute(d)
    proprete(d)
    adresse(d)
    proprete(d)
    mesures(d)
    preuvepixels(d)
    proprete(d)
    zoom(d)
    proprete(d)
    horsligne(d)
    proprete(d)
finally:
    d.quit()
anglais()
if echecs:
    print(f"{len(echecs)} check(s) failed")
    sys.exit(1)
print("the page passed every check")
