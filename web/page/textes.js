// Texts of the graphs, measured and written by a canvas of the page in the fonts it has, for
// the program's drawings (web/textescanvas.cpp). A text written once is kept as pixels. While
// hfTextes.journal is an array, every measure asked and every box written (with where its
// picture's pixels are) is noted in it (the tests compare the page's pictures with the desktop's
// drawn with these measures).
"use strict";
globalThis.hfTextes = (() => {
  const toile = document.createElement("canvas");
  const ctx = toile.getContext("2d", { willReadFrequently: true });
  const largeurs = new Map();
  const metriques = new Map();
  const blocs = new Map();
  const police = (nom, px) => `${px}px "${nom}", "Liberation Sans", Arial, sans-serif`;
  const css = (c) => `rgb(${c & 255},${(c >>> 8) & 255},${(c >>> 16) & 255})`;

  function metrique(nom, px) {
    const cle = nom + "|" + px;
    let m = metriques.get(cle);
    if (!m) {
      ctx.font = police(nom, px);
      const t = ctx.measureText("Mg");
      const haut = Math.ceil(t.fontBoundingBoxAscent);
      m = { haut, hauteur: haut + Math.ceil(t.fontBoundingBoxDescent) };
      metriques.set(cle, m);
    }
    return m;
  }

  function largeur(nom, px, texte) {
    const cle = nom + "|" + px + "|" + texte;
    let l = largeurs.get(cle);
    if (l === undefined) {
      ctx.font = police(nom, px);
      l = Math.round(ctx.measureText(texte).width);
      largeurs.set(cle, l);
    }
    if (api.journal) api.journal.push({ largeur: [nom, px, texte, l] });
    return l;
  }

  function hauteur(nom, px) {
    const h = metrique(nom, px).hauteur;
    if (api.journal) api.journal.push({ hauteur: [nom, px, h] });
    return h;
  }

  // The text's pixels in a box of w x h device pixels.
  function bloc(nom, px, k, w, h, couleur, fond, texte) {
    const cle = [nom, px, k, w, h, couleur, fond, texte].join("|");
    let b = blocs.get(cle);
    if (!b) {
      const c = document.createElement("canvas");
      c.width = w;
      c.height = h;
      const g = c.getContext("2d", { willReadFrequently: true });
      g.fillStyle = css(fond);
      g.fillRect(0, 0, w, h);
      g.font = police(nom, px * k);
      g.fillStyle = css(couleur);
      g.textBaseline = "alphabetic";
      g.fillText(texte, 0, metrique(nom, px).haut * k);
      b = g.getImageData(0, 0, w, h);
      if (blocs.size > 4000) blocs.clear();
      blocs.set(cle, b);
    }
    return b;
  }

  function ecris(tas, adresse, W, H, x, y, l, h, k, nom, px, couleur, fond, texte) {
    if (api.journal) api.journal.push({ boite: [x, y, l, h], image: adresse });
    if (texte.length === 0 || l <= 0 || h <= 0) return;
    const b = bloc(nom, px, k, l, h, couleur, fond, texte);
    const x0 = Math.max(0, x), x1 = Math.min(W, x + b.width);
    if (x1 <= x0) return;
    for (let r = Math.max(0, y); r < Math.min(H, y + b.height); ++r) {
      const de = ((r - y) * b.width + (x0 - x)) * 4;
      tas.set(b.data.subarray(de, de + (x1 - x0) * 4), adresse + (r * W + x0) * 4);
    }
  }

  const api = { largeur, hauteur, ecris, journal: null };
  return api;
})();
