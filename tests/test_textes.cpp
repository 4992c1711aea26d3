// Every text of the four windows fits: each label, check box, radio button, push button, group-box
// title and painted caption holds its text, measured with its own font, in every state it can
// show; every control lies inside the frame that holds it and clear of its title; no text runs
// into a neighbouring control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>
#include <tuple>

#include "commandline/lettres.h"
#include "graph/nombrestexte.h"
#include "tests/support/boitesqt.h"
#include "tests/support/langueqt.h"
#include "tests/support/programmeqt.h"
#include "ui/applicationqt.h"
#include "ui/instruments/boutons.h"
#include "ui/instruments/panneau.h"
#include "ui/instruments/widgetlampe.h"
#include "ui/instruments/widgetled.h"

using namespace harmonie;

namespace {

// A text, the area its widget gives it and how it is placed there, in the widget's coordinates.
struct texte {
  QString t;
  QRect zone;
  Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter;
};

texte textede(const QWidget* w)
{
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    const int indent = std::max(0, l->indent());
    const int m = l->margin();
    return {l->text(), l->contentsRect().adjusted(m + indent, m, -m, -m), l->alignment()};
  }
  if (const auto* b = dynamic_cast<const boutonplat*>(w)) {
    return {b->text(), b->zonelegende().toAlignedRect()};
  }
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    if (qobject_cast<const QCheckBox*>(w) != nullptr) {
      return {b->text(), b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b)};
    }
    if (qobject_cast<const QRadioButton*>(w) != nullptr) {
      return {b->text(), b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b)};
    }
    return {b->text(), b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b), Qt::AlignCenter};
  }
  if (const auto* l = dynamic_cast<const widgetled*>(w)) {
    return {l->legende(), l->zonelegende().toAlignedRect()};
  }
  if (const auto* l = dynamic_cast<const widgetlampe*>(w)) {
    return {l->legende(), l->zonelegende().toAlignedRect()};
  }
  return {};
}

// Where the text is drawn, in the parent's coordinates.
QRect traitde(const QWidget* w)
{
  const texte x = textede(w);
  const QFontMetrics fm(w->font());
  const QSize taille(fm.horizontalAdvance(x.t), fm.height());
  return QStyle::alignedRect(w->layoutDirection(), x.alignement, taille, x.zone).translated(w->pos());
}

QString nomde(const QWidget* w)
{
  const auto* g = qobject_cast<const QGroupBox*>(w);
  const QString cite = QLatin1Char('"') + (g != nullptr ? g->title() : textede(w).t) + QLatin1Char('"');
  const QString nom = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
  return nom + QLatin1Char(' ') + cite;
}

// A group box: the area its controls may use (inside the frame line), its title's box, and what
// it draws (frame line and title letters), all in its own coordinates.
struct cadre {
  QRect interieur, titre, marques;
};

cadre cadrede(const QGroupBox* g)
{
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.lineWidth = 1;
  opt.textAlignment = g->alignment();
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect trait = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, g);
  const QRect titre = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
  // The title's letters, written from the top of its box: they may touch a frame above it
  // only with the empty rows of the font's ascent.
  const QFontMetrics fm(g->font());
  const QRect lettres = fm.tightBoundingRect(g->title());
  const QRect encre(titre.left(), titre.top() + fm.ascent() + lettres.top(), titre.width(), lettres.height());
  return {trait.adjusted(1, 1, -1, -1), titre, trait.united(encre)};
}

// Checks every shown widget of the four windows; keeps one line per fault.
struct verificateur {
  static constexpr int marge = 4; // between a text and a frame's side or a button beside it
  std::vector<std::string> defauts;
  std::set<QString> ecrits; // every text shown: titles, captions, tooltips, accessible names
  std::set<QString> vus; // "window title/object name" of the shown texts that were measured

  void faute(const QString& etat, const QWidget* w, const QString& quoi)
  {
    defauts.push_back((etat + QStringLiteral(": ") + w->window()->windowTitle() + QStringLiteral(": ") +
                       nomde(w) + QLatin1Char(' ') + quoi)
                          .toStdString());
  }

  void textetient(const QString& etat, const QWidget* w)
  {
    const texte x = textede(w);
    vus.insert(w->window()->windowTitle() + QLatin1Char('/') + w->objectName());
    const QFontMetrics fm(w->font());
    const int largeur = fm.horizontalAdvance(x.t);
    if (largeur > x.zone.width()) {
      faute(etat, w, QStringLiteral("needs %1 px, has %2").arg(largeur).arg(x.zone.width()));
    }
    if (fm.height() > x.zone.height()) {
      faute(etat, w, QStringLiteral("needs %1 px high, has %2").arg(fm.height()).arg(x.zone.height()));
    }
    if (!w->rect().contains(x.zone)) {
      faute(etat, w, QStringLiteral("draws its text outside itself"));
    }
  }

  void titretient(const QString& etat, const QGroupBox* g)
  {
    const cadre c = cadrede(g);
    const int largeur = QFontMetrics(g->font()).horizontalAdvance(g->title());
    if (largeur > c.titre.width()) {
      faute(etat, g, QStringLiteral("title needs %1 px, has %2").arg(largeur).arg(c.titre.width()));
    }
    if (!g->rect().contains(c.titre)) {
      faute(etat, g, QStringLiteral("title is cut by the box's edge"));
    }
  }

  // w, a child of g or a sibling laid over it, lies inside its frame and clear of its title; its
  // text keeps 4 pixels from the frame's sides (room for a font a little wider than the test's).
  void dansgroupe(const QString& etat, const QWidget* w, const QGroupBox* g)
  {
    const cadre c = cadrede(g);
    const QPoint decalage = w->parentWidget() == g ? QPoint() : -g->pos();
    const QRect place = w->geometry().translated(decalage);
    if (!c.interieur.contains(place)) {
      faute(etat, w, QStringLiteral("leaves the frame of %1").arg(nomde(g)));
    }
    if (place.intersects(c.titre)) {
      faute(etat, w, QStringLiteral("covers the title of %1").arg(nomde(g)));
    }
    const QRect trait = traitde(w).translated(decalage);
    if (!textede(w).t.isEmpty() && (trait.left() < c.interieur.left() + marge || trait.right() > c.interieur.right() - marge)) {
      faute(etat, w, QStringLiteral("writes within 4 pixels of the frame of %1").arg(nomde(g)));
    }
  }

  void place(const QString& etat, const QWidget* w)
  {
    const QWidget* p = w->parentWidget();
    if (const auto* g = qobject_cast<const QGroupBox*>(p)) {
      dansgroupe(etat, w, g);
    } else if (dynamic_cast<const panneau*>(p) != nullptr) {
      const int b = panneau::biseau;
      if (!p->rect().adjusted(b, b, -b, -b).contains(w->geometry())) {
        faute(etat, w, QStringLiteral("runs over the panel's edge"));
      }
    } else if (!p->rect().contains(w->geometry())) {
      faute(etat, w, QStringLiteral("is cut by its window"));
    }
  }

  // Against the shown siblings: a control laid over a group box lies inside its frame, group
  // frames do not cross, and no text runs into another text.
  void voisins(const QString& etat, const QWidget* w)
  {
    const auto* g = qobject_cast<const QGroupBox*>(w);
    const bool ecrit = !textede(w).t.isEmpty();
    for (const QObject* o : w->parentWidget()->children()) {
      const auto* voisin = qobject_cast<const QWidget*>(o);
      if (voisin == nullptr || voisin == w || !voisin->isVisible() || voisin->isWindow()) {
        continue;
      }
      if (const auto* autre = qobject_cast<const QGroupBox*>(voisin)) {
        const QRect marques = cadrede(autre).marques.translated(autre->pos());
        if (g != nullptr) {
          if (cadrede(g).marques.translated(g->pos()).intersects(marques)) {
            faute(etat, w, QStringLiteral("crosses the frame of %1").arg(nomde(autre)));
          }
        } else if (w->geometry().intersects(marques)) {
          dansgroupe(etat, w, autre);
        }
      } else if (ecrit && !textede(voisin).t.isEmpty() && traitde(w).intersects(traitde(voisin))) {
        faute(etat, w, QStringLiteral("runs into %1").arg(nomde(voisin)));
      } else if (ecrit && qobject_cast<const QAbstractButton*>(voisin) != nullptr &&
                 traitde(w).adjusted(-marge, 0, marge, 0).intersects(voisin->geometry()) &&
                 !voisin->geometry().contains(w->geometry())) {
        // Its text comes within 4 pixels of the button beside it (a radio button's circle): a
        // font a little wider would touch it.
        faute(etat, w, QStringLiteral("writes against %1").arg(nomde(voisin)));
      }
    }
  }

  void verifie(const QString& etat, const QWidget* fenetre)
  {
    if (!fenetre->isVisible()) {
      return;
    }
    ecrits.insert(fenetre->windowTitle());
    for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->isWindow()) {
        continue;
      }
      for (const QString& t : {textede(w).t, w->toolTip(), w->accessibleName(), w->accessibleDescription()}) {
        ecrits.insert(t);
      }
      if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        ecrits.insert(g->title());
      }
      if (!textede(w).t.isEmpty()) {
        textetient(etat, w);
      }
      if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        titretient(etat, g);
      }
      place(etat, w);
      voisins(etat, w);
    }
  }
};

struct fenetres : programmeqt {
  verificateur v;

  QWidget* controle(const QString& nom)
  {
    auto* w = a.synth->findChild<QWidget*>(nom);
    EXPECT_NE(w, nullptr) << nom.toStdString();
    return w;
  }
  void clic(const QString& nom) { QTest::mouseClick(controle(nom), Qt::LeftButton); }
  // The dialog's OK with the current fields, one of them changed.
  void ok(const std::function<void(dialogueparametres&)>& champ)
  {
    dialogueparametres& d = a.logique.parametres;
    d.charge();
    champ(d);
    d.valide();
    a.actualisetout();
  }
  void molette(int decade, int position)
  {
    a.logique.synthese.memoiref0.decade = decade;
    a.logique.synthese.molettef0.positionne(position);
    a.actualisetout();
  }
  void verifie(const QString& etat)
  {
    for (const QWidget* f : {static_cast<QWidget*>(a.synth.get()), static_cast<QWidget*>(a.parametres.get()),
                             static_cast<QWidget*>(a.graphe.get()), static_cast<QWidget*>(a.spectres.get())}) {
      v.verifie(etat, f);
    }
  }
};

std::string liste(const std::vector<std::string>& lignes)
{
  std::string s;
  for (const std::string& l : lignes) {
    s += "\n  " + l;
  }
  return s;
}

} // namespace

// In French, as the program has always spoken, and in English.
class Textes : public ::testing::TestWithParam<langue> {};

TEST_P(Textes, EveryTextFitsInEveryState)
{
  installepolices();
  enlangue l(GetParam());
  fenetres f;
  dialogueparametres& dialogue = f.a.logique.parametres;
  fenetresynthese& synth = f.a.logique.synthese;
  f.verifie(QStringLiteral("start"));

  // The dialog and the spectrum window open, with the copy sizes and graduation length they show.
  f.clic(QStringLiteral("parametres"));
  f.clic(QStringLiteral("lampespectreentree"));
  ASSERT_TRUE(f.a.parametres->isVisible());
  ASSERT_TRUE(f.a.spectres->isVisible());
  f.verifie(QStringLiteral("dialog and spectrum open"));
  for (const auto& [cm, texte] : {std::pair{"29.9", "29.9 cm"}, {"1.35", "1.35 cm"}, {"10", "9.99 cm"}}) {
    EXPECT_TRUE(repondsaisie(QString::fromLatin1(cm), [&] { dialogue.demandelargeurcopie(); }));
    EXPECT_TRUE(repondsaisie(QString::fromLatin1(cm), [&] { dialogue.demandehauteurcopie(); }));
    f.a.actualisetout();
    EXPECT_EQ(dialogue.textehauteurcopie.texte, texte);
    f.verifie(QStringLiteral("copy size %1 cm").arg(QLatin1String(cm)));
  }
  EXPECT_TRUE(repondsaisie(QStringLiteral("30"), [&] { dialogue.demandegraduations(); }));
  f.a.actualisetout();
  f.verifie(QStringLiteral("graduation length 30"));

  const char* const formes[] = {"formelibre", "formecarre", "formetriangle", "formemonoalternance",
                                 "formebialternance", "formeredressement"};
  for (int k = 0; k < nbformes; ++k) {
    f.clic(QString::fromLatin1(formes[k]));
    ASSERT_EQ(indice(f.a.logique.etat.forme), k);
    f.verifie(QStringLiteral("preset %1").arg(QLatin1String(formes[k])));
  }
  const char* const filtres[] = {"lampesans", "lampepassebas", "lampepassehaut", "lampepassebande", "lampecoupebande"};
  for (int k = 0; k < nbfiltres; ++k) {
    f.clic(QString::fromLatin1(filtres[k]));
    ASSERT_EQ(indice(f.a.logique.etat.filtre), k);
    f.verifie(QStringLiteral("filter %1").arg(QLatin1String(filtres[k])));
  }
  // Band-pass from here on: its bandwidth group is shown.
  f.clic(QStringLiteral("lampepassebande"));

  // Frequencies: the widest forms in hertz and kilohertz.
  for (int hz : {999, 400, 1000, 1001, 100001, 123456, 399999, 400001, 999999}) {
    f.ok([hz](dialogueparametres& d) { d.champfrequence.affiche(hz); });
    ASSERT_EQ(f.a.logique.etat.frequence, hz);
    f.verifie(QStringLiteral("frequency %1 Hz").arg(hz));
  }
  // Values of 100 %: fixed and scientific forms, the longest exponents.
  for (const char* a : {"123.4567", "8.88E-308", "8.88E-88", "1.23E188", "1E300", "1"}) {
    f.ok([a](dialogueparametres& d) { d.champvaleur100.texte = a; });
    ASSERT_EQ(f.a.logique.etat.ampmax, valeur(a));
    f.verifie(QStringLiteral("value of 100 % %1").arg(QLatin1String(a)));
  }

  // f0 by the knob in millihertz, hertz and kilohertz, with m = 5, 0.705 and 0.005: the bandwidth
  // reaches each unit too.
  for (int m : {1000, 141, 1}) {
    synth.barreamortissement.positionne(m);
    for (const auto& [decade, position, unite] :
         {std::tuple{0, 550, "mHz"}, {-3, 100, "mHz"}, {2, 154, " Hz"}, {3, 991, " Hz"}, {4, 154, "KHz"}, {6, 991, "KHz"}, {6, 1000, "KHz"}}) {
      f.molette(decade, position);
      ASSERT_EQ(synth.unitef0.texte, unite);
      f.verifie(QStringLiteral("m position %1, f0 decade %2 knob %3").arg(m).arg(decade).arg(position));
    }
  }

  // f0 typed: the widest typed forms. Its label or the knob's number opens the entry.
  for (const auto& [typee, texte] : {std::pair{" 4.01E2", " 4.01E2Hz"}, {"123456", " 1.23E5Hz"},
                                     {"999999", " 1E6Hz"}, {"400", "400Hz"}, {"1", "1Hz"}}) {
    const QString champ = synth.textef0tape.visible ? QStringLiteral("textef0tape") : QStringLiteral("affichagef0");
    EXPECT_TRUE(repondsaisie(QString::fromLatin1(typee), [&] { f.clic(champ); }));
    ASSERT_EQ(synth.textef0tape.texte, texte);
    f.verifie(QStringLiteral("f0 typed \"%1\"").arg(QLatin1String(typee)));
  }

  EXPECT_TRUE(f.v.defauts.empty()) << liste(f.v.defauts);
  // The labels whose text changes were all measured while shown.
  const QString fenetre = f.a.synth->windowTitle() + QLatin1Char('/');
  const QString parametres = f.a.parametres->windowTitle() + QLatin1Char('/');
  for (const QString& nom : {fenetre + "unitefrequence", fenetre + "textevaleur100", fenetre + "textefrequence", fenetre + "unitef0",
                             fenetre + "textef0tape", fenetre + "unitebande", parametres + "textegraduations",
                             parametres + "textelargeurcopie", parametres + "textehauteurcopie"}) {
    EXPECT_EQ(f.v.vus.count(nom), 1U) << nom.toStdString() << " was never measured while shown";
  }
  if (GetParam() == langue::anglais) {
    std::vector<std::string> francais;
    for (const QString& t : f.v.ecrits) {
      if (marquefrancaise(t)) {
        francais.push_back(t.toStdString());
      }
    }
    EXPECT_TRUE(francais.empty()) << "French shown in English:" << liste(francais);
  }
}

INSTANTIATE_TEST_SUITE_P(Langues, Textes, ::testing::Values(langue::francais, langue::anglais),
                         [](const ::testing::TestParamInfo<langue>& i) { return std::string(nomlangue(i.param)); });
