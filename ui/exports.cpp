/*
 * Writes the measurements, the graphs' pictures and the sound to the files named on the command
 * line. A picture goes out in two steps: the window's logic is asked for a copy, which lands in
 * the services as bytes in the current format, and those bytes are then written. The format
 * therefore has to be set before each copy, and the bytes used before the next copy replaces them.
 * A failed write is reported and the remaining exports still run.
 */
#include "ui/exports.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

#include "physics/mesures.h"
#include "physics/son.h"
#include "ui/copievectorielle.h"
#include "ui/outilsqt.h"
#include "ui/imageqt.h"
#include "windows/tablesmesures.h"

namespace harmonie {

void servicesexport::copie(int W, int H, const routinedessin& dessine, const std::string& titre)
{
  switch (format) {
  case formatimage::svg:
    image = ensvg(W, H, dessine, qt(titre));
    break;
  case formatimage::pdf:
    image = enpdf(W, H, dessine, qt(titre));
    break;
  case formatimage::png:
    image = enpng(W, H, dessine);
    break;
  }
}

std::optional<QString> ecrisfichier(const QString& fichier, const QByteArray& octets)
{
  if (fichier == QLatin1String("-")) {
    QFile sortie;
    // The flush belongs to the test: buffered bytes can still fail when they are pushed out, after
    // write() has counted them.
    if (!sortie.open(stdout, QIODevice::WriteOnly) || sortie.write(octets) != octets.size() || !sortie.flush()) {
      return QStringLiteral("écriture impossible sur la sortie standard");
    }
    return std::nullopt;
  }
  QSaveFile f(fichier);
  if (!f.open(QIODevice::WriteOnly)) {
    return QStringLiteral("impossible de créer le fichier (dossier absent ou protégé en écriture)");
  }
  if (f.write(octets) != octets.size()) {
    // Once cancelled, the temporary file is dropped and a file already standing under this name
    // keeps its old contents.
    f.cancelWriting();
    return QStringLiteral("écriture interrompue (disque plein ?)");
  }
  if (!f.commit()) {
    return QStringLiteral("impossible de remplacer le fichier");
  }
  return std::nullopt;
}

int exporte(programme& p, servicesexport& s, const commande& c, QTextStream& erreurs)
{
  int statut = 0;
  auto ecris = [&](const QString& fichier, const QByteArray& octets) {
    if (const auto raison = ecrisfichier(fichier, octets)) {
      erreurs << QStringLiteral("Impossible d'écrire « %1 » : %2.").arg(fichier, *raison) << Qt::endl;
      // The status goes from 0 to 1 and never back, so one failure marks the run even when later
      // files succeed.
      statut = 1;
    }
  };
  if (c.mesures) {
    const mesures m = calculmesures(p.etat);
    const bool html = c.mesures->endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
                      c.mesures->endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
    ecris(*c.mesures, QByteArray::fromStdString(html ? enhtml(m) : encsv(m)));
  }
  if (c.temps) {
    // Dereferenced without a test: the name must already have been accepted as one with a known
    // picture format.
    s.format = *formatde(*c.temps);
    p.temps.copie();
    ecris(*c.temps, s.image);
  }
  if (c.spectre) {
    // Both spectra, as the two check lights show them.
    p.synthese.lampespectreentree.allume(true);
    p.synthese.lampespectresortie.allume(true);
    s.format = *formatde(*c.spectre);
    p.spectres.copie();
    ecris(*c.spectre, s.image);
  }
  if (c.son) {
    const std::vector<std::uint8_t> wav = enwav(deuxsecondes(p.etat, c.quoi), 48000);
    ecris(*c.son, QByteArray(reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size())));
  }
  if (c.bode) {
    s.format = *formatde(*c.bode);
    p.bode.copie();
    ecris(*c.bode, s.image);
  }
  return statut;
}

} // namespace harmonie
