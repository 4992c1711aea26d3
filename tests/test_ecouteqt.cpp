// "Écouter" on the real program: disabled, and saying why, without an audio output.
#include <gtest/gtest.h>

#include <QMediaDevices>
#include <QMenu>

#include "tests/support/programmeqt.h"

using namespace harmonie;

TEST(SonQt, TheListeningMenuFollowsTheAudioOutput)
{
  programmeqt g;
  auto* menu = g.a.synth->findChild<QMenu*>(QStringLiteral("menuecouter"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("É&couter"));
  const bool appareil = !QMediaDevices::defaultAudioOutput().isNull();
  EXPECT_EQ(menu->menuAction()->isEnabled(), appareil);
  EXPECT_EQ(g.a.ecouteur->disponible(), appareil);
  if (!appareil) {
    EXPECT_EQ(menu->menuAction()->toolTip(), QStringLiteral("Aucune sortie audio"));
    // Choosing changes nothing then, and nothing else of the program changed.
    g.a.ecouteur->choisit(ecoute::entree);
    EXPECT_EQ(g.a.ecouteur->choix(), ecoute::rien);
  }
  // "Fréquence inaudible" shows when every rank is out of hearing, whatever the device.
  auto* inaudible = menu->findChild<QAction*>(QStringLiteral("inaudible"));
  ASSERT_NE(inaudible, nullptr);
  EXPECT_FALSE(inaudible->isVisible());
  g.a.logique.etat.frequence = 1;
  g.a.logique.synthese.rangs[1].amplitude.positionne(50);
  g.a.actualisetout();
  EXPECT_TRUE(inaudible->isVisible());
  g.a.logique.etat.frequence = 100;
  g.a.actualisetout();
  EXPECT_FALSE(inaudible->isVisible());
}
