/*
 * Stands in for the user and the file system, so that a test can run the program without real
 * dialogs. The test fills the answer queues before the action that asks; each question is first
 * recorded, then takes the front answer of its queue through one shared helper. Messages and
 * errors are only recorded, written files stay in memory, and a copy is drawn at once on a
 * recorder the test can inspect. Records grow in call order and nothing here clears them.
 */
#pragma once
// Dialog services with scripted answers, recording what the program asked and showed.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "windows/services.h"
#include "tests/support/enregistreur.h"

using namespace harmonie;

class servicesscriptes : public services {
public:
  struct question {
    std::string titre, invite, defaut;
  };
  struct copiefaite {
    int W, H;
    std::string titre;
    std::shared_ptr<enregistreur> contenu; // what was drawn
  };

  void affichemessage(const std::string& texte) override { messages.push_back(texte); }
  void afficheerreur(const std::string& texte) override { erreurs.push_back(texte); }
  std::optional<std::string> demandetexte(const std::string& titre, const std::string& invite,
                                      const std::string& defaut) override
  {
    questions.push_back({titre, invite, defaut});
    return prend(reponses);
  }
  std::optional<couleur> choisitcouleur(couleur courante) override
  {
    couleursouvertes.push_back(courante);
    return prend(couleurs);
  }
  std::optional<policechoisie> choisitpolice(const policechoisie& courante) override
  {
    policesouvertes.push_back(courante);
    return prend(polices);
  }
  std::optional<std::string> demandefichier(const std::string& titre, const std::string& defaut,
                                            const std::string& filtre) override
  {
    boitesfichier.push_back({titre, filtre, defaut});
    return prend(fichiers);
  }
  std::optional<std::string> ecrisfichier(const std::string& fichier, const std::string& octets) override
  {
    // A refusal returns before the record, so ecrits holds accepted files only; the reason stays
    // set and refuses later writes too, until the test resets it.
    if (refusecriture) {
      return refusecriture;
    }
    ecrits.emplace_back(fichier, octets);
    return std::nullopt;
  }
  void copie(int W, int H, const routinedessin& dessine, const std::string& titre) override
  {
    // The routine runs inside this call, while whatever it refers to is still alive; only the
    // recorder outlives it, held by the entry in copies.
    auto r = std::make_shared<enregistreur>(W, H);
    dessine(*r);
    copies.push_back({W, H, titre, r});
  }

  // Answers, used in order; none left means the user cancels.
  std::deque<std::optional<std::string>> reponses;
  std::deque<std::optional<couleur>> couleurs;
  std::deque<std::optional<policechoisie>> polices;
  std::deque<std::optional<std::string>> fichiers; // the files chosen in "save as" boxes
  std::optional<std::string> refusecriture; // every file refused with this reason

  std::vector<std::string> messages, erreurs;
  std::vector<question> questions;
  std::vector<question> boitesfichier; // title, filter (as its prompt), default name
  std::vector<std::pair<std::string, std::string>> ecrits; // file, bytes
  std::vector<couleur> couleursouvertes;
  std::vector<policechoisie> policesouvertes;
  std::vector<copiefaite> copies;

private:
  // A scripted nullopt cancels too, but uses up its place: with {nullopt, "a"} the first call
  // cancels, the second returns "a" and the third cancels because the queue is empty.
  template <class T>
  static std::optional<T> prend(std::deque<std::optional<T>>& file)
  {
    if (file.empty()) {
      return std::nullopt;
    }
    std::optional<T> r = file.front();
    file.pop_front();
    return r;
  }
};
