// The page: builds the panel, passes every action to the program (the desktop's handlers) and
// shows what the program says: the panel's values and the graphs' pixels.
"use strict";
(() => {
  const $ = (id) => document.getElementById(id);
  const phases = ["-90", "0", "90", "180"];
  const nbrangs = 12;

  // The page's texts are written in French; qsTranslate gives them in the language chosen at start,
  // from the program's catalogue (the desktop's, made from the same file). Qt's lupdate finds its
  // calls here: string literals only, the context "page".
  let catalogue = null;
  const qsTranslate = (contexte, texte) => (catalogue === null ? texte : catalogue(contexte, texte));
  // A text with places %1 to %9 filled in order (a translation may move them).
  const remplis = (modele, ...valeurs) =>
    modele.replace(/%([1-9])/g, (place, n) => (Number(n) <= valeurs.length ? String(valeurs[Number(n) - 1]) : place));

  // The language the user chose in the page, kept by the browser for the page's next openings;
  // none chosen: the browser's.
  const CLELANGUE = "harmonie-et-filtre.langue";
  function languechoisie() {
    try {
      return localStorage.getItem(CLELANGUE) || "";
    } catch (e) {
      return ""; // storage refused by the browser's settings: the browser's language
    }
  }

  // The texts of the page's own HTML, by the key its elements give: data-texte for their text,
  // data-titre for their tooltip, data-nom for their name to assistive technologies.
  function textesdelapage() {
    return {
      titre: qsTranslate("page", "Synthèse de signaux périodiques et filtrage"),
      ouvrir: qsTranslate("page", "Ouvrir…"),
      ouvrirfichier: qsTranslate("page", "Ouvrir un fichier de réglages (.harmonie), comme le programme de bureau les écrit"),
      enregistrer: qsTranslate("page", "Enregistrer"),
      enregistrerfichier: qsTranslate("page", "Enregistrer les réglages dans un fichier que le programme de bureau ouvre"),
      parametres: qsTranslate("page", "Paramètres"),
      mesures: qsTranslate("page", "Mesures"),
      reponse: qsTranslate("page", "Réponse du filtre"),
      partager: qsTranslate("page", "Partager"),
      partageradresse: qsTranslate("page", "Copier l'adresse de la page : elle garde le signal, le filtre et l'affichage"),
      langue: qsTranslate("page", "Langue de la page"),
      synthese: qsTranslate("page", "Définition du signal à l'entrée du filtre"),
      formes: qsTranslate("page", "Signaux préréglés"),
      voirsignal: qsTranslate("page", "voir signal"),
      filtre: qsTranslate("page", "Filtre"),
      typefiltre: qsTranslate("page", "Type de filtre"),
      entrervaleur: qsTranslate("page", "Cliquer pour entrer une valeur"),
      molette: qsTranslate("page", "f0, un tour par décade"),
      tournermolette: qsTranslate("page", "Tourner pour régler f0 : un tour par décade, la décade suivante en passant par le haut "
        + "(flèches, Page préc./suiv., molette de la souris)"),
      bande: qsTranslate("page", "Bande passante à -3 dB :"),
      ecouter: qsTranslate("page", "Écouter"),
      choixecoute: qsTranslate("page", "Entendre le signal avant ou après le filtre"),
      rien: qsTranslate("page", "Rien"),
      ecouteentree: qsTranslate("page", "Entrée (le signal synthétisé)"),
      ecoutesortie: qsTranslate("page", "Sortie (après le filtre)"),
      volume: qsTranslate("page", "Volume"),
      volumeecoute: qsTranslate("page", "Volume de l'écoute, le même pour l'entrée et la sortie"),
      inaudible: qsTranslate("page", "Fréquence inaudible"),
      sortiefiltre: qsTranslate("page", "Sortie du filtre"),
      superposer: qsTranslate("page", "Superposer sortie et entrée en f (t)"),
      spectreentree: qsTranslate("page", "Spectre entrée"),
      spectresortie: qsTranslate("page", "Spectre sortie"),
      temps: qsTranslate("page", "Signal en fonction du temps"),
      divisetemps: qsTranslate("page", "Diviser par 2 la durée montrée"),
      doubletemps: qsTranslate("page", "Doubler la durée montrée"),
      copier: qsTranslate("page", "Copier"),
      png: qsTranslate("page", "Télécharger PNG"),
      titrepng: qsTranslate("page", "Télécharger l'image (PNG)"),
      svg: qsTranslate("page", "Télécharger le dessin vectoriel (SVG), net à toute taille"),
      copietemps: qsTranslate("page", "Copier le graphe du signal"),
      pngtemps: qsTranslate("page", "Télécharger le graphe du signal en PNG"),
      svgtemps: qsTranslate("page", "Télécharger le graphe du signal en SVG"),
      impression: qsTranslate("page", "Copies pour impression"),
      titreimpression: qsTranslate("page", "Copies sur fond blanc, courbes foncées, légende des courbes"),
      transitoire: qsTranslate("page", "Régime transitoire"),
      titretransitoire: qsTranslate("page", "Le signal appliqué à t = 0, le filtre partant du repos, et le temps d'établissement "
        + "à 5 % ; « / 2 » et « x 2 » changent le nombre de périodes"),
      spectres: qsTranslate("page", "Spectres"),
      copiespectres: qsTranslate("page", "Copier les spectres"),
      pngspectres: qsTranslate("page", "Télécharger les spectres en PNG"),
      svgspectres: qsTranslate("page", "Télécharger les spectres en SVG"),
      copiebode: qsTranslate("page", "Copier la réponse du filtre"),
      pngbode: qsTranslate("page", "Télécharger la réponse du filtre en PNG"),
      svgbode: qsTranslate("page", "Télécharger la réponse du filtre en SVG"),
      parametressignal: qsTranslate("page", "Paramètres du signal"),
      champfrequence: qsTranslate("page", "Fréquence: (<1MHz)"),
      champvaleur100: qsTranslate("page", "Amplitude max des harmoniques"),
      champperiodes: qsTranslate("page", "Nb de périodes visualisées<10"),
      synthetiseur: qsTranslate("page", "Synthétiseur"),
      champcoefmoyenne: qsTranslate("page", "Coeff max valmoy<=10"),
      champincrement: qsTranslate("page", "Incrément (%) avec touches"),
      annuler: qsTranslate("page", "Annuler"),
      parametresgraphiques: qsTranslate("page", "Paramètres graphiques"),
      quadrillage: qsTranslate("page", "Quadrillage"),
      pointille: qsTranslate("page", "Quadrillage en pointillés"),
      fondnoir: qsTranslate("page", "Fond noir"),
      typespectres: qsTranslate("page", "Type spectres"),
      typespectresdeuxpoints: qsTranslate("page", "Type spectres :"),
      pourcentamp: qsTranslate("page", "% amp"),
      ampl: qsTranslate("page", "Ampl"),
      decibels: qsTranslate("page", "20 log de l'amplitude sur la valeur pour 100 %, à partir de -80 dB"),
      couleurs: qsTranslate("page", "Couleurs des courbes"),
      copiemesures: qsTranslate("page", "Copier les mesures"),
      csv: qsTranslate("page", "Télécharger le CSV"),
    };
  }

  // Every text of the page's HTML in the language chosen; a key without a text is the page's fault.
  function ecristextes() {
    const textes = textesdelapage();
    const ecris = (donnee, pose) => {
      for (const e of document.querySelectorAll(`[data-${donnee}]`)) {
        const t = textes[e.dataset[donnee]];
        if (t === undefined) throw new Error(`no text for data-${donnee}="${e.dataset[donnee]}"`);
        pose(e, t);
      }
    };
    ecris("texte", (e, t) => { e.textContent = t; });
    ecris("titre", (e, t) => { e.title = t; });
    ecris("nom", (e, t) => e.setAttribute("aria-label", t));
  }

  // Served over http(s), the page may be installed and works offline (hors-ligne.js keeps its
  // files); opened from a file, it is already on the machine and asks for neither.
  if (location.protocol === "https:" || location.protocol === "http:") {
    const l = document.createElement("link");
    l.rel = "manifest";
    l.href = "manifest.webmanifest";
    document.head.append(l);
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("hors-ligne.js").catch(() => undefined);
  }

  // The audio thread plays what the page sends it, in order; silence when nothing is queued.
  const SOURCELECTEUR = `
    class Lecteur extends AudioWorkletProcessor {
      constructor() { super(); this.file = []; this.pos = 0; this.port.onmessage = (e) => this.file.push(e.data); }
      process(entrees, sorties) {
        const s = sorties[0][0];
        let i = 0;
        while (i < s.length && this.file.length > 0) {
          const b = this.file[0];
          const n = Math.min(s.length - i, b.length - this.pos);
          s.set(b.subarray(this.pos, this.pos + n), i);
          i += n;
          this.pos += n;
          if (this.pos === b.length) { this.file.shift(); this.pos = 0; }
        }
        s.fill(0, i);
        for (let c = 1; c < sorties[0].length; ++c) sorties[0][c].set(s);
        return true;
      }
    }
    registerProcessor("hf-lecteur", Lecteur);`;

  harmonieModule().then((M) => {
    // The language first: every text the program makes from now on is in it.
    const langue = M.choisitlangue(languechoisie(), navigator.language || "");
    // Each text asked of the program once (the panel asks some at every step of a slider).
    const traductions = new Map();
    catalogue = (contexte, texte) => {
      const cle = contexte + "\u0004" + texte;
      let t = traductions.get(cle);
      if (t === undefined) {
        t = M.traduit(contexte, texte);
        traductions.set(cle, t);
      }
      return t;
    };
    document.documentElement.lang = langue;
    ecristextes();
    const choixlangue = $("choixlangue");
    choixlangue.value = langue;
    // Another language: kept, and the page opened again in it at the same address (which holds
    // the whole setup).
    choixlangue.addEventListener("change", () => {
      try {
        localStorage.setItem(CLELANGUE, choixlangue.value);
      } catch (e) {
        // not kept: the page still opens in the browser's language
      }
      location.reload();
    });
    const formes = [qsTranslate("page", "Synth libre"), qsTranslate("page", "Carré"), qsTranslate("page", "Triangle"),
      qsTranslate("page", "Monoalt"), qsTranslate("page", "Bialt"), qsTranslate("page", "Red tri")];
    // Each filter's light: its text, and its name to assistive technologies (the program's table
    // of the types).
    const filtres = M.typesfiltres();
    const page = new M.Page();
    const graphes = { temps: $("temps"), spectres: $("spectres"), bode: $("bode") };
    const nomsfichiers = {
      temps: qsTranslate("page", "signal"),
      spectres: qsTranslate("page", "spectres"),
      bode: qsTranslate("page", "reponse-du-filtre"),
    };
    const numeros = {};

    // The program's pixels as they are in its memory, without a copy (putImageData makes one).
    const imagede = (i) =>
      new ImageData(new Uint8ClampedArray(i.octets.buffer, i.octets.byteOffset, i.octets.length), i.largeur, i.hauteur);

    function montreimage(nom) {
      const i = page.image(nom);
      if (i === null || numeros[nom] === i.numero) return;
      numeros[nom] = i.numero;
      const toile = graphes[nom];
      if (toile.width !== i.largeur || toile.height !== i.hauteur) {
        toile.width = i.largeur;
        toile.height = i.hauteur;
      }
      toile.getContext("2d").putImageData(imagede(i), 0, 0);
    }

    function montreavis() {
      for (const a of JSON.parse(page.avis())) avis(a);
    }

    function remplistable(table, t) {
      table.replaceChildren();
      const tete = table.createTHead().insertRow();
      for (const e of t.entetes) {
        const th = document.createElement("th");
        th.scope = "col";
        th.textContent = e;
        tete.append(th);
      }
      const corps = table.createTBody();
      for (const l of t.lignes) {
        const r = corps.insertRow();
        for (const c of l) r.insertCell().textContent = c;
      }
    }

    function montremesures() {
      const m = JSON.parse(page.mesures());
      $("legendemesures").textContent = m.legende;
      remplistable($("tablerangs"), m.rangs);
      remplistable($("tabletotaux"), m.totaux);
      remplistable($("tabletransitoire"), m.transitoire);
      return m;
    }

    function telecharge(blob, nom) {
      const a = document.createElement("a");
      a.href = URL.createObjectURL(blob);
      a.download = nom;
      a.click();
      setTimeout(() => URL.revokeObjectURL(a.href), 1000);
    }

    // "Copier" of a graph: its picture at the copy size, as the desktop copies it, made a PNG,
    // and the same drawing as SVG.
    let svgcopie = null;
    function imagecopie(nom) {
      page.agit("copie" + nom, 0, 0);
      svgcopie = new Blob([page.svgcopie()], { type: "image/svg+xml" });
      const i = page.image("copie");
      const toile = document.createElement("canvas");
      toile.width = i.largeur;
      toile.height = i.hauteur;
      toile.getContext("2d").putImageData(imagede(i), 0, 0);
      return new Promise((fin) => toile.toBlob(fin, "image/png"));
    }

    const champs = ["frequence", "valeur100", "periodes", "coefmoyenne", "increment"];
    let parametresouverts = false;
    function montreparametres(p) {
      fixe($("fenetreparametres"), "hidden", !p.visible);
      attribut($("boutonparametres"), "aria-pressed", String(p.visible));
      // The fields show the state when the panel opens; what is typed stays until OK.
      if (p.visible && !parametresouverts) {
        for (const c of champs) $("champ" + c).value = p[c];
      }
      parametresouverts = p.visible;
      if (!p.visible) return;
      $("quadrillage").checked = p.quadrillage;
      $("pointille").checked = p.pointille;
      $("fondnoir").checked = p.fondnoir;
      $("graduations").textContent = p.graduations;
      for (const r of document.querySelectorAll("input[name=echelle]")) r.checked = Number(r.value) === p.echelle;
      const liste = $("couleurs");
      p.couleurs.forEach((c, i) => {
        let choix = $("couleur" + i);
        if (!choix) {
          const l = document.createElement("label");
          choix = document.createElement("input");
          choix.type = "color";
          choix.id = "couleur" + i;
          choix.title = qsTranslate("page", "Cliquer pour choisir la couleur");
          choix.addEventListener("change", () => {
            const h = parseInt(choix.value.slice(1), 16);
            agit("couleur", i, ((h & 255) << 16) | (h & 0xff00) | (h >> 16));
          });
          l.append(choix, " " + c.texte.trim());
          liste.append(l);
        }
        const v = c.valeur;
        choix.value = "#" + [v & 255, (v >>> 8) & 255, (v >>> 16) & 255].map((x) => x.toString(16).padStart(2, "0")).join("");
      });
    }

    // The page's elements are touched only where a value changed: a slider step changes a few.
    function fixe(element, propriete, valeur) {
      if (element[propriete] !== valeur) element[propriete] = valeur;
    }
    function attribut(element, nom, valeur) {
      if (element.getAttribute(nom) !== valeur) element.setAttribute(nom, valeur);
    }
    // The knob: its value for assistive technologies, its pointer turned.
    function reglemolette(c, texte) {
      const m = $("molette");
      attribut(m, "aria-valuemin", String(c.min));
      attribut(m, "aria-valuemax", String(c.max));
      attribut(m, "aria-valuenow", String(c.position));
      attribut(m, "aria-valuetext", texte);
      fixe($("cadran").style, "transform", `rotate(${(c.position - c.min) / (c.max - c.min)}turn)`);
    }
    function regle(input, c, texte) {
      fixe(input, "min", String(c.min));
      fixe(input, "max", String(c.max));
      fixe(input, "value", String(c.position));
      if (texte !== undefined) attribut(input, "aria-valuetext", texte);
    }

    function montre() {
      const v = JSON.parse(page.vue());
      v.formes.forEach((allume, i) => attribut($("forme" + i), "aria-pressed", String(allume)));
      regle($("moyenne"), v.moyenne, remplis(qsTranslate("page", "%1 %"), v.valeurmoyenne));
      fixe($("valeurmoyenne"), "value", String(v.valeurmoyenne));
      v.rangs.forEach((r, i) => {
        const k = i + 1;
        regle($("amplitude" + k), r.amplitude, remplis(qsTranslate("page", "%1 %"), r.valeur));
        fixe($("valeur" + k), "value", String(r.valeur));
        fixe($("phase" + k), "value", String(r.phase));
        fixe($("voir" + k), "checked", r.voir);
      });
      fixe($("signalideal"), "checked", v.signalideal);
      v.filtres.forEach((allume, i) => fixe($("filtre" + i), "checked", allume));
      const f0 = v.f0tape.visible ? v.f0tape.texte : `${v.f0} ${v.unitef0.texte}`;
      fixe($("valeurf0"), "textContent", v.f0tape.visible ? v.f0tape.texte : String(v.f0));
      fixe($("unitef0"), "textContent", v.f0tape.visible ? "" : v.unitef0.texte);
      reglemolette(v.molette, remplis(qsTranslate("page", "f0 : %1"), f0).replace(/\s+/g, " ").trim());
      regle($("amortissement"), v.amortissement, remplis(qsTranslate("page", "m : %1"), v.amortissement.texte));
      fixe($("valeurm"), "value", v.amortissement.texte);
      fixe($("bande"), "hidden", !v.bande.visible);
      fixe($("valeurbande"), "value", String(v.bande.valeur));
      fixe($("unitebande"), "textContent", v.bande.unite);
      for (const n of ["sortie", "spectreentree", "spectresortie"]) fixe($(n), "checked", v[n]);
      fixe($("figurespectres"), "hidden", !v.spectres);
      fixe($("figurebode"), "hidden", !v.bode);
      $("graphes").classList.toggle("deux", v.spectres || v.bode);
      attribut($("boutonmesures"), "aria-pressed", String(v.mesures));
      attribut($("boutonbode"), "aria-pressed", String(v.bode));
      fixe($("fenetremesures"), "hidden", !v.mesures);
      fixe($("impression"), "checked", v.impression);
      fixe($("transitoire"), "checked", v.transitoire);
      fixe($("inaudible"), "hidden", !v.inaudible);
      montreparametres(v.parametres);
      montreimage("temps");
      if (v.spectres) montreimage("spectres");
      if (v.bode) montreimage("bode");
      if (v.mesures) montremesures();
      montreavis();
    }

    // Notices: the newest three, each with its close button; the same text is not repeated.
    function avis(texte) {
      const liste = $("avis");
      for (const ancien of liste.querySelectorAll("p")) if (ancien.dataset.texte === texte) ancien.remove();
      const p = document.createElement("p");
      p.dataset.texte = texte;
      const ferme = document.createElement("button");
      ferme.type = "button";
      ferme.textContent = "×";
      ferme.setAttribute("aria-label", qsTranslate("page", "Fermer ce message"));
      ferme.addEventListener("click", () => p.remove());
      p.append(ferme, " " + texte);
      liste.append(p);
      while (liste.children.length > 3) liste.firstElementChild.remove();
    }

    // The address holds the state: copied, it opens the same signal, filter and display.
    function retiensadresse() {
      history.replaceState(null, "", "#" + page.adresse());
    }

    function ouvreadresse(depart) {
      const a = location.hash;
      if (a.length <= 1 || a.slice(1) === page.adresse()) return;
      const refus = page.ouvreadresse(a);
      if (refus) {
        avis(refus + " " + (depart ? qsTranslate("page", "La page s'ouvre sur l'état de départ.") : qsTranslate("page", "Rien n'a changé.")));
      }
      montre();
      if (refus) retiensadresse();
    }

    // Listening: the program's generator, 120 ms ahead of what is heard, sent every 20 ms.
    const son = { contexte: null, noeud: null, envoye: 0 };
    function ecoute() {
      const quoi = Number($("choixecoute").value);
      let pret = Promise.resolve();
      if (quoi !== 0 && son.contexte === null) {
        son.contexte = new AudioContext();
        pret = son.contexte.audioWorklet.addModule("data:text/javascript;charset=utf-8," + encodeURIComponent(SOURCELECTEUR)).then(() => {
          son.noeud = new AudioWorkletNode(son.contexte, "hf-lecteur", { outputChannelCount: [1] });
          son.noeud.connect(son.contexte.destination);
          setInterval(nourrit, 20);
        });
      }
      if (son.contexte === null) return Promise.resolve();
      return pret.then(() => (quoi !== 0 ? son.contexte.resume() : undefined)).then(() => {
        page.ecoute(quoi, Number($("volume").value), son.contexte.sampleRate);
        montre();
      });
    }
    function nourrit() {
      const taux = son.contexte.sampleRate;
      const maintenant = Math.floor(son.contexte.currentTime * taux);
      son.envoye = Math.max(son.envoye, maintenant);
      const n = maintenant + Math.round(0.12 * taux) - son.envoye;
      if (n <= 0) return;
      const bloc = page.son(n).slice();
      // What was sent, for whoever checks the page: samples in all, and the last block's peak.
      $("ecoute").dataset.envoye = String(son.envoye + n);
      $("ecoute").dataset.crete = String(bloc.reduce((m, v) => Math.max(m, Math.abs(v)), 0));
      son.noeud.port.postMessage(bloc, [bloc.buffer]);
      son.envoye += n;
    }

    function agit(quoi, a = 0, b = 0) {
      page.agit(quoi, a, b);
      montre();
      retiensadresse();
    }

    formes.forEach((nom, i) => {
      const b = document.createElement("button");
      b.type = "button";
      b.id = "forme" + i;
      b.textContent = nom;
      b.addEventListener("click", () => agit("forme", i));
      $("formes").append(b);
    });

    // The keys of a slider, the bar or the knob go to its model, as on the desktop (a slider
    // moves by the increment set in the parameters, a page by a tenth of its range).
    const touches = { ArrowUp: 0, ArrowRight: 0, ArrowDown: 1, ArrowLeft: 1, PageUp: 2, PageDown: 3, Home: 4, End: 5 };
    function clavierinstrument(element, action, a = 0) {
      element.addEventListener("keydown", (e) => {
        const t = touches[e.key];
        if (t === undefined || e.altKey || e.ctrlKey || e.metaKey) return;
        e.preventDefault();
        agit(action, a, t);
      });
    }

    // The wheel over a slider, the bar or the knob: a notch up or down, as on the desktop. Over a
    // slider or the bar only once it has the focus: the page still scrolls under the pointer
    // (a page zoomed in is mostly sliders).
    function roulette(element, action, a = 0, toujours = false) {
      element.addEventListener("wheel", (e) => {
        if (e.deltaY === 0 || (!toujours && document.activeElement !== element)) return;
        e.preventDefault();
        agit(action, a, e.deltaY < 0 ? 1 : -1);
      }, { passive: false });
    }

    function colonne(id, nom, titre, action) {
      const c = document.createElement("div");
      c.className = "colonne";
      const sortie = document.createElement("output");
      sortie.id = "valeur" + id;
      const curseur = document.createElement("input");
      curseur.type = "range";
      curseur.id = (id === "moyenne" ? "" : "amplitude") + id;
      curseur.setAttribute("aria-label", nom);
      curseur.title = titre;
      curseur.addEventListener("input", () => action(Number(curseur.value)));
      if (id === "moyenne") {
        clavierinstrument(curseur, "touchemoyenne");
        roulette(curseur, "roulemoyenne");
      } else {
        clavierinstrument(curseur, "toucheamplitude", Number(id));
        roulette(curseur, "rouleamplitude", Number(id));
      }
      const legende = document.createElement("span");
      legende.textContent = id === "moyenne" ? qsTranslate("page", "Moy") : id;
      c.append(sortie, curseur);
      $("colonnes").append(c);
      return { c, legende };
    }

    const m = colonne("moyenne", qsTranslate("page", "Valeur moyenne"), qsTranslate("page", "Valeur moyenne en % de la valeur pour 100%"),
      (p) => agit("moyenne", 0, p));
    m.c.append(m.legende);
    for (let k = 1; k <= nbrangs; ++k) {
      const col = colonne(String(k), remplis(qsTranslate("page", "Harmonique %1"), k), remplis(qsTranslate("page", "Amplitude de l'harmonique %1 en %"), k),
        (p) => agit("amplitude", k, p));
      const phase = document.createElement("select");
      phase.id = "phase" + k;
      phase.setAttribute("aria-label", remplis(qsTranslate("page", "Phase de l'harmonique %1"), k));
      phases.forEach((d, i) => phase.add(new Option(d + "°", String(i))));
      phase.addEventListener("change", () => agit("phase", k, Number(phase.value)));
      const voir = document.createElement("input");
      voir.type = "checkbox";
      voir.id = "voir" + k;
      voir.setAttribute("aria-label", remplis(qsTranslate("page", "Voir l'harmonique %1 seul"), k));
      voir.title = qsTranslate("page", "Cocher pour visualiser cet harmonique");
      voir.addEventListener("change", () => agit("voir", k));
      col.c.append(phase, voir, col.legende);
    }
    $("signalideal").addEventListener("change", () => agit("signalideal"));

    filtres.forEach(([nom, nomaccessible], i) => {
      const l = document.createElement("label");
      l.className = "lampe";
      const r = document.createElement("input");
      r.type = "radio";
      r.name = "filtre";
      r.id = "filtre" + i;
      r.setAttribute("aria-label", nomaccessible);
      r.addEventListener("change", () => agit("filtre", i));
      l.append(r, " " + nom);
      $("typesfiltre").append(l);
    });
    // The knob follows the pointer's angle from its centre (mouse, finger or pen), as the
    // desktop's does; past the top it goes on into the next decade.
    const molette = $("molette");
    function suismolette(e) {
      const r = molette.getBoundingClientRect();
      const dx = e.clientX - (r.left + r.width / 2), dy = e.clientY - (r.top + r.height / 2);
      if (Math.hypot(dx, dy) < 3) return; // too close to the centre to tell an angle
      agit("tourmolette", 0, Math.round((Math.atan2(dx, -dy) / (2 * Math.PI)) * 10000));
    }
    molette.addEventListener("pointerdown", (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      molette.setPointerCapture(e.pointerId);
      molette.focus();
      suismolette(e);
    });
    molette.addEventListener("pointermove", (e) => {
      if (molette.hasPointerCapture(e.pointerId)) suismolette(e);
    });
    roulette(molette, "roulemolette", 0, true);
    clavierinstrument(molette, "touchemolette");
    clavierinstrument($("amortissement"), "toucheamortissement");
    roulette($("amortissement"), "rouleamortissement");
    $("amortissement").addEventListener("input", (e) => agit("amortissement", 0, Number(e.target.value)));
    $("amortissement").setAttribute("aria-label", qsTranslate("page", "Amortissement m"));
    $("f0").addEventListener("click", () => agit("f0"));
    for (const n of ["sortie", "spectreentree", "spectresortie"]) $(n).addEventListener("change", () => agit(n));
    $("divisetemps").addEventListener("click", () => agit("divisetemps"));
    // Setup files: opened from the file picker or dropped on the page, saved as a download. Only
    // the first megabyte (and a byte) is read: anything larger is refused as the desktop does.
    function ouvrefichier(f) {
      return f.slice(0, (1 << 20) + 1).text().then((texte) => {
        const refus = page.ouvrefichier(f.name, texte);
        if (refus) avis(refus);
        montre();
        retiensadresse();
      });
    }
    $("ouvrir").addEventListener("click", () => $("choixfichier").click());
    $("choixfichier").addEventListener("change", (e) => {
      if (e.target.files.length > 0) ouvrefichier(e.target.files[0]);
      e.target.value = "";
    });
    $("enregistrer").addEventListener("click", () => telecharge(new Blob([page.fichier()], { type: "text/plain" }), qsTranslate("page", "lecon") + ".harmonie"));
    document.addEventListener("dragover", (e) => e.preventDefault());
    document.addEventListener("drop", (e) => {
      e.preventDefault();
      if (e.dataTransfer.files.length > 0) ouvrefichier(e.dataTransfer.files[0]);
    });
    function montrepanneau(bouton, panneau) {
      $(bouton).addEventListener("click", () => {
        if (!$(panneau).hidden) $(panneau).scrollIntoView({ block: "nearest" });
      });
    }
    $("boutonmesures").addEventListener("click", () => agit("mesures"));
    $("boutonparametres").addEventListener("click", () => agit("parametres"));
    montrepanneau("boutonmesures", "fenetremesures");
    montrepanneau("boutonbode", "figurebode");
    montrepanneau("boutonparametres", "fenetreparametres");
    $("annuleparametres").addEventListener("click", () => agit("parametres"));
    $("formparametres").addEventListener("submit", (e) => {
      e.preventDefault();
      page.valideparametres(...champs.map((c) => $("champ" + c).value));
      // Values taken: the notices of the ones refused before are out of date.
      if (!JSON.parse(page.vue()).parametres.visible) $("avis").replaceChildren();
      montre();
      retiensadresse();
    });
    for (const n of ["quadrillage", "fondnoir"]) $(n).addEventListener("change", (e) => agit(n, e.target.checked ? 1 : 0));
    $("pointille").addEventListener("change", (e) => agit("typegrille", e.target.checked ? 1 : 0));
    $("graduations").addEventListener("click", () => agit("graduations"));
    for (const r of document.querySelectorAll("input[name=echelle]")) r.addEventListener("change", () => agit("echellespectre", Number(r.value)));
    $("choixecoute").addEventListener("change", ecoute);
    $("volume").addEventListener("input", ecoute);
    $("boutonbode").addEventListener("click", () => agit("bode"));
    $("impression").addEventListener("change", (e) => agit("impression", e.target.checked ? 1 : 0));
    $("transitoire").addEventListener("change", (e) => agit("transitoire", e.target.checked ? 1 : 0));
    for (const b of document.querySelectorAll("[data-copie]")) {
      b.addEventListener("click", () => {
        imagecopie(b.dataset.copie)
          .then((png) => {
            const formats = { "image/png": png };
            // SVG too where the browser's clipboard takes it.
            if (typeof ClipboardItem.supports === "function" && ClipboardItem.supports("image/svg+xml")) formats["image/svg+xml"] = svgcopie;
            return navigator.clipboard.write([new ClipboardItem(formats)]);
          })
          .then(() => avis(qsTranslate("page", "Image copiée.")),
            () => avis(qsTranslate("page", "Copie refusée par le navigateur : utilisez « Télécharger ».")));
      });
    }
    for (const b of document.querySelectorAll("[data-telecharge]")) {
      const nom = nomsfichiers[b.dataset.telecharge];
      b.addEventListener("click", () =>
        imagecopie(b.dataset.telecharge).then((png) =>
          b.dataset.format === "svg" ? telecharge(svgcopie, nom + ".svg") : telecharge(png, nom + ".png")));
    }
    $("copiemesures").addEventListener("click", () => {
      const m = montremesures();
      navigator.clipboard
        .write([new ClipboardItem({ "text/html": new Blob([m.html], { type: "text/html" }), "text/plain": new Blob([m.texte], { type: "text/plain" }) })])
        .then(() => avis(qsTranslate("page", "Mesures copiées.")),
          () => avis(qsTranslate("page", "Copie refusée par le navigateur : utilisez « Télécharger le CSV ».")));
    });
    $("csvmesures").addEventListener("click", () => telecharge(new Blob([montremesures().csv], { type: "text/csv" }), qsTranslate("page", "mesures") + ".csv"));
    $("doubletemps").addEventListener("click", () => agit("doubletemps"));

    // The graphs follow their canvas's size and the screen's density.
    let densite = 0;
    const tailles = {};
    // Says whether the density changed (a zoom, a window moved to another screen).
    function suisdensite() {
      const k = Math.max(1, Math.round(window.devicePixelRatio || 1));
      if (k === densite) return false;
      densite = k;
      page.densite(k);
      return true;
    }
    (function guettedensite() {
      matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
        "change", () => { if (suisdensite()) montre(); guettedensite(); }, { once: true });
    })();
    const suivi = new ResizeObserver((entrees) => {
      suisdensite();
      for (const e of entrees) {
        const t = e.contentRect;
        if (t.width > 0 && t.height > 0) {
          tailles[e.target.id] = [Math.round(t.width), Math.round(t.height)];
          page.taille(e.target.id, ...tailles[e.target.id]);
        }
      }
      montre();
    });
    suivi.observe(graphes.temps);
    suivi.observe(graphes.spectres);
    suivi.observe(graphes.bode);
    window.addEventListener("hashchange", () => ouvreadresse(false));
    $("partager").addEventListener("click", () => {
      retiensadresse();
      navigator.clipboard.writeText(location.href).then(
        () => avis(qsTranslate("page", "Adresse copiée : qui l'ouvre voit ce signal, ce filtre et cet affichage.")),
        () => avis(qsTranslate("page", "Copie refusée par le navigateur : copiez l'adresse de la page.")));
    });
    ouvreadresse(true);
    montre();
    // For the console and the tests: a graph drawn again at its canvas's size and shown; says
    // where its picture's pixels are in the program's memory.
    globalThis.hfPage = {
      redessine(nom) {
        if (tailles[nom]) page.taille(nom, ...tailles[nom]);
        montre();
        const i = page.image(nom);
        return i === null ? -1 : i.octets.byteOffset;
      },
    };
    document.body.dataset.pret = "oui";
  });
})();
