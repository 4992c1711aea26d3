#pragma once
// The program without widgets, its three pictures (time graph, spectrum, Bode plot) on Qt
// images, counting the pictures made; tied to a batch of drawings or drawing at once.
#include <array>

#include "tests/support/servicesscriptes.h"
#include "ui/imageqt.h"
#include "windows/programme.h"

using namespace harmonie;

struct posteqt {
  servicesscriptes s;
  std::array<imageqt, 3> images; // time graph, spectrum, Bode plot
  programme p{s, {images[0], images[1], images[2]}};
  fenetrebode& bode = p.bode;
  std::array<int, 3> dessins{};

  explicit posteqt(lotdessins* lot = nullptr, qreal ratio = 1.0)
  {
    for (std::size_t i = 0; i < images.size(); ++i) {
      images[i].ratio(ratio);
      images[i].nouvelleimage = [this, i] { ++dessins[i]; };
    }
    p.lie(lot);
    p.premieraffichage();
    p.finaction();
  }
  posteqt(const posteqt&) = delete;
  posteqt& operator=(const posteqt&) = delete;
  // What the desktop program does after every action: its end (the Bode plot follows, the batch
  // is emptied).
  void fin() { p.finaction(); }
};
