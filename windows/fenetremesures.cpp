#include "windows/fenetremesures.h"

namespace harmonie {

void fenetremesures::enregistre()
{
  const auto fichier = s_.demandefichier("Enregistrer les mesures", "mesures.csv", "Tableur CSV (*.csv)");
  if (!fichier) {
    return;
  }
  if (const auto raison = s_.ecrisfichier(*fichier, csv())) {
    s_.afficheerreur("Impossible d'enregistrer « " + *fichier + " » : " + *raison + ".");
  }
}

} // namespace harmonie
