#pragma once
// Where the program's windows open. Pure geometry, rectangles in and positions out: a window's
// place is its frame's top-left, as the window manager takes it.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

#include "windows/pavage.h"

namespace harmonie {

// The frame rectangle of a window whose frame's top-left is at `coin`.
QRect cadreen(QPoint coin, const QMargins& cadre, QSize client);

// The frame's top-left for a window of client size `client` framed by `cadre`: inside `zone`
// (at its top-left when the frame is larger), covering as little as it can of the rectangles of
// `evite` (the first one matters before the second, and so on), and among the places that cover
// equally little, the nearest to `voulu`.
QPoint placement(const QRect& zone, const QMargins& cadre, QSize client, QPoint voulu,
                 const std::vector<QRect>& evite);

// Client sizes of the four windows, and where their frames open.
struct fenetres {
  QSize synth, parametres, graphe, spectres;
};
struct disposition {
  QPoint synth, parametres, graphe, spectres;
};

// From the top-left of the available area: the synthesizer window near (3, 300); the time graph
// near (545, 2), clear of the synthesizer window and of the spectrum's place; the spectrum near
// (3, 7) or higher above the synthesizer window, clear of the time graph; the dialog beside the
// synthesizer window, on its right when there is room, then clear of the graph windows.
QPoint placesynth(const QRect& zone, const QMargins& cadre, QSize client);
QPoint placespectres(const QRect& zone, const QMargins& cadre, QSize client, const QRect& graphe,
                     const QRect& synth);
QPoint placegraphe(const QRect& zone, const QMargins& cadre, QSize client, const QRect& synth,
                   const QRect& spectres);
QPoint placeparametres(const QRect& zone, const QMargins& cadre, QSize client, const QRect& synth,
                       const std::vector<QRect>& graphes);
// A window opened from the synthesizer window's menu: beside it, on its right when there is
// room, then clear of the other open windows (the first of `autres` mattering most).
QPoint placeoutil(const QRect& zone, const QMargins& cadre, QSize client, const QRect& synth,
                  const std::vector<QRect>& autres);

// The frame of a window opening at client size `client` (at least `minimum`) where it covers none
// of `evite`, shrunk if need be: at nearly its size nearest to `voulu` (its frame's wished
// top-left), else as large as the room allows (windows/pavage `placelibre`); where there is no
// such room, the same clear of fewer of them, the last ones given up first down to the first
// `garde`. False when even those leave no room for its minimum size.
bool placelibreparmi(const QRect& zone, const QMargins& cadre, QSize client, QSize minimum, QPoint voulu,
                     const std::vector<QRect>& evite, std::size_t garde, QRect& place);

// A window opened from the menus, of client size `client` (and at least `minimum`): its frame
// where it covers none of the other windows, else none of the synthesizer window and of the first
// `graphes` rectangles of `autres` (the graph windows), shrunk if need be; else placeoutil's place at its
// minimum size.
QRect placeouverture(const QRect& zone, const QMargins& cadre, QSize client, QSize minimum, const QRect& synth,
                     const std::vector<QRect>& autres, std::size_t graphes);

// The spectrum window opening: near (3, 7) over the synthesizer window, clear of it, of the time
// graph and of the other windows `autres`, a tenth smaller at most if need be, else clear of the
// first two; when even they leave no room, placespectres' place at its size.
QRect ouverturespectres(const QRect& zone, const QMargins& cadre, QSize client, QSize minimum, const QRect& graphe,
                        const QRect& synth, const std::vector<QRect>& autres);

rectangle rectanglede(const QRect& r);
QRect rectde(const rectangle& r);
// All four at start, every window framed by `cadre`.
disposition dispositiondepart(const QRect& zone, const QMargins& cadre, const fenetres& tailles);

} // namespace harmonie
