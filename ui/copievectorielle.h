#pragma once
// A graph drawn once per form for the clipboard: SVG (Inkscape and the like), PDF (office suites
// paste it as a scalable picture of the right size) and PNG (programs that take only bitmaps).
// W x H pixels, one unit per pixel at 96 dots per inch; no background.
#include <QByteArray>
#include <QString>

#include "graph/cible.h"

namespace harmonie {

QByteArray ensvg(int W, int H, const routinedessin& d, const QString& titre);
QByteArray enpdf(int W, int H, const routinedessin& d, const QString& titre);
QByteArray enpng(int W, int H, const routinedessin& d);

} // namespace harmonie
