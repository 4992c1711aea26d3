/*
 * Saves the measurements as a CSV file the user names; cancelling writes nothing.
 */
#include "windows/fenetremesures.h"

#include "graph/langue.h"

namespace harmonie {

void fenetremesures::enregistre()
{
  const auto fichier = s_.demandefichier(traduit("fenetremesures", "Enregistrer les mesures"),
                                         traduit("fenetremesures", "mesures.csv"),
                                         traduit("fenetremesures", "Tableur CSV (*.csv)"));
  if (!fichier) {
    return;
  }
  // ecrisfichier returns a reason when it fails and nothing on success, so entering this branch
  // means failure.
  if (const auto raison = s_.ecrisfichier(*fichier, csv())) {
    s_.afficheerreur(
        remplis(traduit("fenetremesures", "Impossible d'enregistrer « %1 » : %2."), {*fichier, *raison}));
  }
}

} // namespace harmonie
