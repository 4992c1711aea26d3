#!/usr/bin/python3
"""Screenshots of the page for docs/: at 1366 x 768 and on a 1024 x 768 tablet, in headless
Chromium (after scripts/web.sh), in French; and at 1366 x 768 in an English-speaking browser.

    scripts/captures-web.py [build-web/site/index.html]"""
import os
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service

racine = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
page = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(racine, "build-web/site/index.html"))
etat = "#v1&forme=C&filtre=B&f0tape=300&amortissement=0.2&spectreentree=oui&spectresortie=oui"
for nom, taille, langue in (("page-1366.png", "1366,768", "fr-FR"), ("page-tablette.png", "1024,768", "fr-FR"),
                            ("page-1366-en.png", "1366,768", "en-US")):
    o = Options()
    # (Headless Chromium takes its navigator.language from --accept-lang.)
    for a in ["--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--window-size=" + taille, "--lang=" + langue,
              "--accept-lang=" + langue, "--hide-scrollbars"]:
        o.add_argument(a)
    d = webdriver.Chrome(options=o, service=Service("/usr/bin/chromedriver"))
    d.get("file://" + page + etat)
    for _ in range(100):
        if d.execute_script("return document.body.dataset.pret") == "oui":
            break
        time.sleep(0.1)
    time.sleep(0.5)
    d.save_screenshot(os.path.join(racine, "docs", nom))
    d.quit()
    print("docs/" + nom)
