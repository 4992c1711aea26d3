#pragma once
// The synthesizer window: every control of the synthesizer's logic at its place, painted
// instruments bound to the models. It adds no state: after each user action the whole program's
// windows show their models again.
#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "windows/fenetresynthese.h"

namespace harmonie {

class widgetchiffres;

// A display's zoomed rectangle `r` (holding its place `place`) cut so that it covers none of the
// labels it does not cover at its place, each on a side of the place the label stands beyond
// (the one that keeps the most of it).
QRect horsdesetiquettes(QRect r, const QRect& place, const std::vector<QRect>& etiquettes);

class fenetresyntheseqt : public QWidget {
public:
  static constexpr int largeur = 785;
  static constexpr int hauteur = 465;

  fenetresyntheseqt(fenetresynthese& logique, std::function<void()> actualisetout);

  // Shows the models: texts, visibilities, and repaints the instruments.
  void synchronise();

  // The menu of the windows that go beyond the controls ("Mesures"...).
  // The window's own title, which the open file's name follows.
  static QString titre();
  // Asked before the window closes (and the program ends): false keeps it open.
  std::function<bool()> peutfermer;

  QMenu* menufichier() const { return fichier_; }
  QMenu* menuoutils() const { return outils_; }
  QMenu* menufenetres() const { return fenetres_; }
  QMenu* menuaffichage() const { return affichage_; }

  // Projection: the displays (numbers of the sliders and switches, f0, m, the bandwidth) zoomed
  // by zoomprojection within the window, over their neighbours but never over a label ("Hz",
  // "m=", "f0=": a display beside one grows less toward it); false: back at their places.
  static constexpr double zoomprojection = 1.6;
  void agrandit(bool oui);

protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

private:
  QLabel* etiquette(const QString& texte, QRect place, QWidget* parent, int pixels, bool gras,
                    QColor teinte = Qt::black, const QString& famille = QString());
  template <class W>
  W* relie(W* w);
  // A number display showing a model, at its place, under its name.
  widgetchiffres* chiffres(const afficheurnum& a, QWidget* parent, QRect place, const QString& nom);
  void construitpanneau();
  void construitboutons();
  void construitmoyenne();
  void construitrang(int k);
  void construitrangs();
  void construitfiltre();
  void construitf0();
  void construitamortissement();
  void construitsortie();

  fenetresynthese& l_;
  QWidget* client_ = nullptr; // the controls' area, below the menu bar
  QMenu* fichier_ = nullptr;
  QMenu* outils_ = nullptr;
  QMenu* fenetres_ = nullptr;
  QMenu* affichage_ = nullptr;
  // The displays zoomed in projection: where they stand, their font, and how wide they may grow
  // (the rank columns' pitch).
  struct afficheur {
    QWidget* w;
    QRect place;
    QFont police;
    int largeurmax;
  };
  std::vector<afficheur> afficheurs_;
  // The places of the labels beside a display (in the area it stands in).
  std::vector<QRect> etiquettesautour(const QWidget& w) const;
  void agrandissable(QWidget* w, int largeurmax = 10000);
  std::function<void()> actualisetout_;
  // The painted instruments, each with what it showed when last painted.
  struct suivi {
    QWidget* w;
    std::function<QString()> apparence;
    std::optional<QString> montree;
  };
  std::vector<suivi> instruments_;
  template <class W>
  W* suis(W* w);
  QLabel* unitefrequence_ = nullptr;
  QLabel* textevaleur100_ = nullptr;
  QLabel* textefrequence_ = nullptr;
  QLabel* unitef0_ = nullptr;
  QLabel* textef0tape_ = nullptr;
  QLabel* unitebande_ = nullptr;
  QWidget* cadrebande_ = nullptr;
  QWidget* lampesignalideal_ = nullptr;
  QWidget* affichagef0_ = nullptr;
};

} // namespace harmonie
