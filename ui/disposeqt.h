#pragma once
// "Disposer" on the desktop: the shown windows tiled over the screen's work area (windows/pavage
// decides where).
#include <QMargins>
#include <QRect>
#include <QWidget>
#include <vector>

#include "windows/pavage.h"
#include "ui/placement.h"

namespace harmonie {

// Disposer leaves a window at least this large (or as large as it is, when smaller), and at
// least its own minimum size.
inline constexpr int largeurplancher = 300;
inline constexpr int hauteurplancher = 180;

// A window to tile, whether it is open (shown, or about to be: then placed before it shows) and
// the frame the window manager draws around it; on a projected screen, a graph window's weight
// (it then takes all the room it can get, see windows/pavage `projetee`), 0 for the others.
struct fenetrecadree {
  QWidget* fenetre;
  bool ouverte;
  QMargins cadre;
  int poidsprojete = 0;
};

// The client size a window wishes: the size it opened at, then the last size the user gave it;
// the sizes the program gives it (tiled, opened in the room left, projected) do not count, so
// that a window shrunk to make room grows back when room comes back.
class taillevoulue : public QObject {
public:
  explicit taillevoulue(QWidget* fenetre);
  QSize taille() const { return voulue_; }
  // The program gives the window this client size, which it does not wish for all that.
  void impose(QSize s);

protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

private:
  QWidget* fenetre_;
  QSize voulue_;
  QSize imposee_;
};

// A window's wished client size: its taillevoulue's, else its size.
QSize voulue(const QWidget& w);
// The program resizes a window (its wished size stays).
void redimensionne(QWidget& w, QSize s);

// The smallest client size a window is given when tiled or opened: its own minimum, and the floor
// above unless it is smaller already.
QSize minimumde(const QWidget& w);

// What the tiling needs to know of a window: its minimum and wished client sizes (a window of
// fixed size keeps it), its frame, where it is.
fenetreapaver apaver(const fenetrecadree& f);

// The open windows among `fenetres`, tiled inside `zone`: each moved and resized to its frame.
void disposeouvertes(const QRect& zone, const std::vector<fenetrecadree>& fenetres);

// Keeps a window's first frame inside the screen's work area: once the window manager has framed
// it, the window is moved in if its frame reaches past the area (then it watches no more).
class gardedansecran : public QObject {
public:
  explicit gardedansecran(QWidget* fenetre);

protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
};

} // namespace harmonie
