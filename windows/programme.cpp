#include "windows/programme.h"

namespace harmonie {

programme::programme(services& s, image& imagegraphe, image& imagespectre)
    : fensynth(etat, s), Form2(etat, s, fensynth), fengraphe(etat, s, imagegraphe),
      fenspectres(etat, s, imagespectre)
{
  fensynth.relie(fengraphe, fenspectres);
  fengraphe.relie(fenspectres);
  Form2.relie(fenspectres);
  fensynth.montreparametres = [this] { Form2.montre(); };
}

} // namespace harmonie
