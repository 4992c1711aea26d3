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

// A window to tile and the frame the window manager draws around it.
struct fenetrecadree {
  QWidget* fenetre;
  QMargins cadre;
};

// The smallest client size a window is given when tiled or opened: its own minimum, and the floor
// above unless it is smaller already.
QSize minimumde(const QWidget& w);

// What the tiling needs to know of a window: its minimum and wished client sizes (a window of
// fixed size keeps it), its frame, where it is.
fenetreapaver apaver(const fenetrecadree& f);

// The windows shown and not minimized among `fenetres`, tiled inside `zone`: each moved and
// resized to its frame.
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
