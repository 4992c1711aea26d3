#pragma once
// Our colours (red in the low byte) as Qt colours.
#include <QColor>

#include "graph/couleurs.h"

namespace harmonie {

inline QColor versqt(couleur c)
{
  return QColor(static_cast<int>(rouge(c)), static_cast<int>(vert(c)), static_cast<int>(bleu(c)));
}

inline couleur depuisqt(const QColor& c)
{
  return rgb(static_cast<unsigned>(c.red()), static_cast<unsigned>(c.green()),
             static_cast<unsigned>(c.blue()));
}

} // namespace harmonie
