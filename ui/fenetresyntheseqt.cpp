/*
 * Builds the main window control by control at fixed pixel places and keeps it in step with the
 * logic behind it. An action on a control reaches the logic, then the owner's callback runs;
 * synchronise() reads the logic back into the labels and repaints the instruments whose look has
 * changed. Two lists filled during construction carry the shared state: instruments_ pairs widgets
 * with what they last showed, and afficheurs_ holds the designed place and font of the displays
 * that agrandit() enlarges and later puts back.
 */
#include "ui/fenetresyntheseqt.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QThread>
#include <type_traits>

#include "ui/instruments/boutons.h"
#include "ui/outilsqt.h"
#include "ui/instruments/imagefiltre.h"
#include "ui/instruments/panneau.h"
#include "ui/instruments/widgetbarre.h"
#include "ui/instruments/widgetchiffres.h"
#include "ui/instruments/widgetcommutateur.h"
#include "ui/instruments/widgetcurseur.h"
#include "ui/instruments/widgetlampe.h"
#include "ui/instruments/widgetled.h"
#include "ui/instruments/widgetmolette.h"
#include "ui/traductions.h"
#include "physics/typesfiltres.h"

namespace harmonie {

namespace {
constexpr int pasrang = 32; // between two ranks' columns
// The left edge of a rank's column, ranks counting from 1: 104 for the first, 136 for the second,
// 168 for the third.
int colonne(int k) { return 104 + pasrang * (k - 1); }

// A label whose text changes: it keeps its place and grows to its whole text when its designed
// width is too small.
void montretexte(QLabel* l, const QString& texte)
{
  l->setText(texte);
  // The floor is the minimum width recorded by variable(), not the current width, so a label
  // shrinks back after a long text. With a floor of 30, a text needing 34 gives 34, and one
  // needing 20 then gives 30 again.
  l->resize(std::max(l->minimumWidth(), l->sizeHint().width()), l->height());
}

// A part of the window at its place, under its name, with its tooltip if any.
template <class W>
W* pose(W* w, QRect place, const QString& nom, const QString& bulle = QString())
{
  w->setGeometry(place);
  w->setObjectName(nom);
  if (!bulle.isEmpty()) {
    w->setToolTip(bulle);
  }
  return w;
}

// A label painted on a background of its own.
void peintfond(QLabel* l, const QColor& c)
{
  // A label leaves its background unpainted unless told to fill it. The palette is read, altered
  // and set back, which keeps the text colour etiquette() chose.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, c);
  l->setPalette(p);
}

// Its designed width, kept as the least it takes.
QLabel* variable(QLabel* l, const char* nom)
{
  // Call this once the label has its geometry: the width of that moment becomes the floor
  // montretexte() respects.
  l->setMinimumWidth(l->width());
  l->setObjectName(QString::fromLatin1(nom));
  return l;
}
} // namespace

QString fenetresyntheseqt::titre()
{
  return qtraduit("fenetresyntheseqt", "Synthese de signaux périodiques et filtrage");
}

fenetresyntheseqt::fenetresyntheseqt(fenetresynthese& logique, std::function<void()> actualisetout)
    : l_(logique), actualisetout_(std::move(actualisetout))
{
  setWindowTitle(titre());
  // A menu bar above the client area, which holds every control at its place.
  auto* barre = new QMenuBar(this);
  barre->setObjectName(QStringLiteral("menus"));
  fichier_ = barre->addMenu(qtraduit("fenetresyntheseqt", "&Fichier"));
  fichier_->setObjectName(QStringLiteral("menufichier"));
  affichage_ = barre->addMenu(qtraduit("fenetresyntheseqt", "&Affichage"));
  affichage_->setObjectName(QStringLiteral("menuaffichage"));
  outils_ = barre->addMenu(qtraduit("fenetresyntheseqt", "&Outils"));
  fenetres_ = barre->addMenu(qtraduit("fenetresyntheseqt", "Fe&nêtres"));
  fenetres_->setObjectName(QStringLiteral("menufenetres"));
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->setFixedSize(largeur, hauteur);
  fondargent(client_);
  client_->setFont(policeinterface(13, false));
  auto* pile = new QVBoxLayout(this);
  pile->setContentsMargins(0, 0, 0, 0);
  pile->setSpacing(0);
  pile->setMenuBar(barre);
  pile->addWidget(client_);
  // The layout holds the window to the size of its contents, the fixed client area and the menu
  // bar, so the user cannot resize it and the places given in pixels stay true.
  pile->setSizeConstraint(QLayout::SetFixedSize);
  construitpanneau();
  construitboutons();
  construitmoyenne();
  construitrangs();
  construitfiltre();
  construitf0();
  construitamortissement();
  construitsortie();
  pile->activate(); // the window takes its fixed size now, before it is placed and shown
  // Must come after all the construction above: it goes through labels and frames those calls
  // create, without testing their pointers.
  synchronise();
}

// Makes a caption or a changing text. A place without width gives only the corner, and the label
// sizes itself to its text; otherwise the rectangle is taken as it is. Without a family, the
// interface's own font is used.
QLabel* fenetresyntheseqt::etiquette(const QString& texte, QRect place, QWidget* parent, int pixels,
                                  bool gras, QColor teinte, const QString& famille)
{
  auto* e = new QLabel(texte, parent);
  e->setFont(police(famille.isEmpty() ? familleinterface() : famille, pixels, gras));
  QPalette pal = e->palette();
  pal.setColor(QPalette::WindowText, teinte);
  e->setPalette(pal);
  if (place.width() > 0) {
    e->setGeometry(place);
  } else {
    e->move(place.topLeft());
    e->adjustSize();
  }
  return e;
}

// Registers a widget with the function that describes its present look. The last look starts out
// empty, so the first synchronise() finds a difference and paints it. The raw pointer is kept in
// the list, so a followed widget has to last as long as the window is synchronised.
template <class W>
W* fenetresyntheseqt::suis(W* w)
{
  instruments_.push_back({w, [w] { return w->apparence(); }, std::nullopt});
  return w;
}

// A numeric display fed by the logic. Its number is read through a reference at each request, so
// the logic's display must outlive the widget, while the count of digits is taken once, here. It
// ends by registering the display, so a caller can adjust the last entry of afficheurs_ just
// after.
widgetchiffres* fenetresyntheseqt::chiffres(const afficheurnum& a, QWidget* parent, QRect place, const QString& nom)
{
  auto* w = suis(pose(new widgetchiffres([&a] { return QString::number(a.nombre()); }, a.chiffres(), parent), place, nom));
  agrandissable(w);
  return w;
}

// Records the geometry and font of this very moment as the designed ones, which agrandit(false)
// restores. Place and font must therefore be set before the call.
void fenetresyntheseqt::agrandissable(QWidget* w, int largeurmax)
{
  afficheurs_.push_back({w, w->geometry(), w->font(), largeurmax});
}

// Trims a grown rectangle until it is clear of the labels around the display. A label that already
// touches the designed place is left out, since no cut could clear it without eating into that
// place. As long as the rectangle holds the designed place at the start, it still does at the end.
QRect horsdesetiquettes(QRect r, const QRect& place, const std::vector<QRect>& etiquettes)
{
  for (const QRect& e : etiquettes) {
    if (!r.intersects(e) || place.intersects(e)) {
      continue;
    }
    // Cut on a side the label stands beyond, seen from the display's place: the one that keeps
    // the most of it.
    QRect coupes[] = {r, r, r, r};
    // A side the label does not stand beyond gets an empty rectangle of area 0, so it loses to a
    // real cut. Take a rectangle of 100 by 50 at the origin, a place spanning 40 to 59 by 15 to
    // 34, and a label spanning 80 to 90 by 45 to 49. Cutting on the right leaves 80 x 50 = 4000,
    // cutting at the bottom 100 x 45 = 4500, so the bottom is cut.
    coupes[0].setLeft(e.right() < place.left() ? e.right() + 1 : r.right() + 1);
    coupes[1].setRight(e.left() > place.right() ? e.left() - 1 : r.left() - 1);
    coupes[2].setTop(e.bottom() < place.top() ? e.bottom() + 1 : r.bottom() + 1);
    coupes[3].setBottom(e.top() > place.bottom() ? e.top() - 1 : r.top() - 1);
    const auto aire = [](const QRect& x) { return x.isValid() ? x.width() * x.height() : 0; };
    r = *std::max_element(std::begin(coupes), std::end(coupes),
                          [&](const QRect& a, const QRect& b) { return aire(a) < aire(b); });
  }
  return r;
}

void fenetresyntheseqt::agrandit(bool oui)
{
  for (const afficheur& a : afficheurs_) {
    // Going back uses the recorded geometry and font, not a division by the zoom, so repeated
    // switching adds up no rounding.
    if (!oui) {
      a.w->setGeometry(a.place);
      a.w->setFont(a.police);
      continue;
    }
    // Grown about its centre, kept inside the area it stands in, clear of the labels beside it.
    const QSize taille(std::min(static_cast<int>(a.place.width() * zoomprojection), a.largeurmax),
                       static_cast<int>(a.place.height() * zoomprojection));
    QRect r(QPoint(0, 0), taille);
    r.moveCenter(a.place.center());
    const QRect dedans = a.w->parentWidget()->rect();
    // The inner maximum keeps the upper bound from falling under 0, which std::clamp does not
    // allow: a display wider than its parent is simply put at the left edge.
    r.moveLeft(std::clamp(r.left(), 0, std::max(0, dedans.width() - r.width())));
    r.moveTop(std::clamp(r.top(), 0, std::max(0, dedans.height() - r.height())));
    // Done after the shift into the parent, because the cuts only shrink the rectangle and so
    // cannot push it out again.
    r = horsdesetiquettes(r, a.place, etiquettesautour(*a.w));
    a.w->setGeometry(r);
    QFont f = a.police;
    // A font sized in points answers -1 here and is left at its size.
    if (f.pixelSize() > 0) {
      // A text grows with the height it was given.
      const double z = std::min(zoomprojection, static_cast<double>(r.height()) / a.place.height());
      // A place 20 high whose grown rectangle was cut to 30 gives a factor of 1.5, if the zoom is
      // at least that: a font of 16 pixels becomes 24.
      f.setPixelSize(static_cast<int>(f.pixelSize() * z));
    }
    a.w->setFont(f);
    // A grown display can reach over its neighbours, so it goes in front of them.
    a.w->raise();
  }
}

// The labels a growing display must avoid. Only direct children of the same parent are taken, so
// their rectangles are in the same coordinates as the display's; labels that are enlarged
// themselves are no obstacle.
std::vector<QRect> fenetresyntheseqt::etiquettesautour(const QWidget& w) const
{
  std::vector<QRect> r;
  for (const QLabel* l : w.parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    const bool zoome = std::any_of(afficheurs_.begin(), afficheurs_.end(),
                                   [l](const afficheur& a) { return a.w == l; });
    if (!zoome) {
      r.push_back(l->geometry());
    }
  }
  return r;
}

// The variant of suis() for instruments the user acts on: the owner's callback is attached as
// their follow-up before they are registered. Plain displays go through suis() alone.
template <class W>
W* fenetresyntheseqt::relie(W* w)
{
  w->apresaction = actualisetout_;
  return suis(w);
}

void fenetresyntheseqt::construitpanneau()
{
  // Frequency panel. The frequency's unit stands 6 pixels right of its designed place, clear of
  // the widest frequency ("123.456" kHz); the panel is 6 pixels wider, clear of the widest value
  // of 100 % (" 8.88E-308").
  auto* panneaufrequence = new panneau(QColor(133, 152, 124), QColor(102, 119, 94), QColor(133, 152, 124), client_);
  panneaufrequence->setGeometry(8, 40, 391, 49);
  panneaufrequence->setObjectName(QStringLiteral("panneaufrequence"));
  etiquette(qtraduit("fenetresyntheseqt", "Fréquence:"), QRect(16, 16, 0, 0), panneaufrequence, 13, true)
      ->setObjectName(QStringLiteral("legendefrequence"));
  const QString affichage = QStringLiteral("MS Reference Specialty");
  const QColor violet(128, 0, 128);
  textefrequence_ = variable(etiquette(QString(), QRect(104, 13, 54, 22), panneaufrequence, 17, true, violet, affichage),
                             "textefrequence");
  unitefrequence_ = variable(etiquette(QString(), QRect(166, 16, 26, 16), panneaufrequence, 13, true), "unitefrequence");
  etiquette(qtraduit("fenetresyntheseqt", "Val pour 100%:"), QRect(192, 16, 0, 0), panneaufrequence, 13, true)
      ->setObjectName(QStringLiteral("legendevaleur100"));
  // Places here count from the panel's corner: this field ends at 304 + 78 = 382, inside the
  // panel's width of 391.
  textevaleur100_ = variable(etiquette(QString(), QRect(304, 13, 78, 22), panneaufrequence, 17, true, violet, affichage),
                             "textevaleur100");
  // (Their captions stand close on either side: these two keep their size in projection, already
  // the panel's largest texts.)

  auto* voir = relie(new widgetled(l_.lampesignalideal, qtraduit("fenetresyntheseqt", "voir signal"), client_));
  voir->setGeometry(400, 40, 97, 17);
  voir->setFont(policeinterface(11, true));
  voir->setObjectName(QStringLiteral("lampesignalideal"));
  lampesignalideal_ = voir;
}

void fenetresyntheseqt::construitboutons()
{
  auto* parametres = pose(new boutonpoussoir(qtraduit("fenetresyntheseqt", "Parametres"),
                                             police(QStringLiteral("Arial"), 13, false), client_),
                          QRect(408, 64, 97, 25), QStringLiteral("parametres"));
  QObject::connect(parametres, &QPushButton::clicked, this, [this] {
    l_.ouvreparametres();
    actualisetout_();
  });
  auto* quitter = pose(new boutonpoussoir(qtraduit("fenetresyntheseqt", "Quitter"),
                                          police(QStringLiteral("Arial"), 16, true), client_),
                       QRect(16, 352, 65, 57), QStringLiteral("quitter"));
  QObject::connect(quitter, &QPushButton::clicked, this, [this] { l_.quitte(); });

  // The captions are stored marked for translation and looked up when each button is made, so the
  // table itself holds no translated text.
  struct boutonforme {
    formesignal forme;
    const char* nom;
    libelle legende;
  };
  const boutonforme formes[] = {
      {formesignal::libre, "formelibre", atraduire("fenetresyntheseqt", "Synth libre")},
      {formesignal::carre, "formecarre", atraduire("fenetresyntheseqt", "Carré       ")},
      {formesignal::triangle, "formetriangle", atraduire("fenetresyntheseqt", "Triangle  ")},
      {formesignal::monoalternance, "formemonoalternance", atraduire("fenetresyntheseqt", "Monoalt   ")},
      {formesignal::bialternance, "formebialternance", atraduire("fenetresyntheseqt", "Bialt        ")},
      {formesignal::redressement, "formeredressement", atraduire("fenetresyntheseqt", "Red tri     ")}};
  for (const boutonforme& f : formes) {
    auto* b = relie(new widgetlampe(l_.boutonforme(f.forme), qt(traduit(f.legende)), client_));
    // The place comes from the shape's index, not from its row in the table: index 2 stands at 16
    // + 160 = 176. Buttons 81 wide at steps of 80 share one pixel with their neighbour.
    b->setGeometry(16 + 80 * indice(f.forme), 0, 81, 33); // in button order
    b->setFont(policeinterface(11, false));
    b->setObjectName(QString::fromLatin1(f.nom));
  }
}

void fenetresyntheseqt::construitmoyenne()
{
  chiffres(l_.affichagemoyenne, client_, QRect(16, 96, 57, 33), QStringLiteral("affichagemoyenne"));
  // The calls nest because each hands the widget back: it is created, linked and registered, then
  // given its place, name and tooltip.
  pose(relie(new widgetcurseur(l_.curseurmoyenne, client_)), QRect(24, 136, 33, 185), QStringLiteral("curseurmoyenne"),
       qtraduit("fenetresyntheseqt", "Valeur moyenne en % de la valeur pour 100%"));
  etiquette(qtraduit("fenetresyntheseqt", "Val moyenne"), QRect(8, 320, 0, 0), client_, 13, false)
      ->setObjectName(QStringLiteral("legendemoyenne"));
}

// Builds one rank's column from top to bottom, everything hung on the same x. The widgets are
// given the parts of the logic's own column through a reference, not a copy.
void fenetresyntheseqt::construitrang(int k)
{
  colonnerang& c = l_.rangs[rg(k)];
  const int x = colonne(k);
  pose(relie(new widgetled(c.voir, QString(), client_)), QRect(x, 88, 25, 25), QStringLiteral("voir%1").arg(k),
       qtraduit("fenetresyntheseqt", "Cocher pour visualiser cet harmonique"));
  chiffres(c.affichageamplitude, client_, QRect(x, 112, 25, 17), QStringLiteral("affichageamplitude%1").arg(k));
  // The last entry is the display chiffres() has just registered, so this line must directly
  // follow that call. The limit of 31 lets the 25 pixel display widen by 6.
  afficheurs_.back().largeurmax = pasrang - 1; // clear of the next column's
  pose(relie(new widgetcurseur(c.amplitude, client_)), QRect(x, 136, 25, 185), QStringLiteral("amplitude%1").arg(k),
       qtraduit("fenetresyntheseqt", "Amplitude de l'harmonique %1 en %").arg(k));
  pose(relie(new widgetcommutateur(c.phase, client_)), QRect(x, 328, 26, 50), QStringLiteral("phase%1").arg(k),
       qtraduit("fenetresyntheseqt", "Phase de l'harmonique %1 : -90, 0, 90 ou 180 degrés").arg(k));
  chiffres(c.affichagephase, client_, QRect(x, 384, 25, 25), QStringLiteral("affichagephase%1").arg(k));
  // The last entry is now the phase's display, which takes the same limit as the amplitude's.
  afficheurs_.back().largeurmax = pasrang - 1;
  // The rank's number, centred under its column.
  auto* rang = etiquette(QString::number(k), QRect(x, 416, 25, 16), client_, 13, false);
  rang->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  rang->setObjectName(QStringLiteral("rang%1").arg(k));
}

void fenetresyntheseqt::construitrangs()
{
  for (int k = 1; k <= nbrangs; ++k) {
    construitrang(k);
  }
  // The units stand at x = 488 whatever the number of ranks. A thirteenth column would start
  // there, 104 + 32 * 12 = 488, so more than twelve ranks would mean moving them.
  etiquette(QStringLiteral(" %"), QRect(488, 112, 0, 0), client_, 13, false)->setObjectName(QStringLiteral("unitepourcent"));
  etiquette(qtraduit("fenetresyntheseqt", " d° "), QRect(488, 384, 0, 0), client_, 13, false)
      ->setObjectName(QStringLiteral("unitedegres"));
  etiquette(qtraduit("fenetresyntheseqt", "Rang:"), QRect(64, 416, 0, 0), client_, 13, false)
      ->setObjectName(QStringLiteral("legenderang"));
  auto* titre = etiquette(qtraduit("fenetresyntheseqt", "Définition du signal à l'entrée du filtre"),
                          QRect(104, 432, 380, 18), client_, 13, false, QColor(0, 128, 128));
  titre->setAlignment(Qt::AlignHCenter);
  titre->setObjectName(QStringLiteral("titresignal"));
}

void fenetresyntheseqt::construitfiltre()
{
  auto* cadrefiltre = groupe(qtraduit("fenetresyntheseqt", "Type de filtre "), QRect(520, 8, 217, 105), client_,
                             policeinterface(11, true));
  cadrefiltre->setObjectName(QStringLiteral("cadrefiltre"));
  // Starts from the frame's present font, so that the underline is added without losing its size
  // and weight.
  QFont souligne = cadrefiltre->font();
  souligne.setUnderline(true);
  cadrefiltre->setFont(souligne);
  // Each type's light in the frame, in the order of the types.
  const QRect places[] = {{72, 16, 65, 25}, {16, 40, 89, 25}, {8, 72, 97, 25}, {112, 40, 97, 25}, {112, 72, 97, 25}};
  static_assert(std::extent_v<decltype(places)> == nbfiltres, "a place for each filter type's light");
  for (const descriptionfiltre& f : typesfiltres()) {
    auto* voyant = relie(new widgetled(l_.lampefiltre(f.type), qt(traduit(f.voyant)), cadrefiltre,
                                       QColor(255, 60, 40)));
    // The place is chosen by the type's index, not by its turn in the loop, so the table of places
    // has to follow the indices even if the list of types is put in another order.
    voyant->setGeometry(places[static_cast<std::size_t>(indice(f.type))]);
    voyant->setFont(policeinterface(11, false));
    voyant->setObjectName(QStringLiteral("lampe") + QString::fromLatin1(f.nom));
  }

  // The diagram is fetched through a function, so the widget can ask for the present one rather
  // than keep that of its construction. It takes no action, hence suis() without a callback.
  auto* schema = new imagefiltre([this] { return l_.schemafiltre; }, client_);
  schema->setGeometry(512, 120, 165, 66);
  schema->setObjectName(QStringLiteral("schemafiltre"));
  suis(schema);

  auto* bande = groupe(qtraduit("fenetresyntheseqt", "Bande pass -3dB"), QRect(680, 120, 97, 65), client_,
                       policeinterface(11, false));
  bande->setObjectName(QStringLiteral("cadrebande"));
  cadrebande_ = bande;
  // With the frame as parent, the enlarged number is held inside its 97 by 65 pixels, not merely
  // inside the window, and is cut short of the unit standing at x = 65.
  chiffres(l_.affichagebande, bande, QRect(8, 24, 49, 25), QStringLiteral("affichagebande"));
  unitebande_ = variable(etiquette(QString(), QRect(65, 28, 30, 16), bande, 11, true), "unitebande");
}

void fenetresyntheseqt::construitf0()
{
  etiquette(QStringLiteral("f0="), QRect(512, 232, 0, 0), client_, 19, true)->setObjectName(QStringLiteral("legendef0"));
  auto* f0 = chiffres(l_.affichagef0, client_, QRect(544, 192, 65, 57), QStringLiteral("affichagef0"));
  f0->setCursor(Qt::PointingHandCursor);
  // Lets the display be reached with the Tab key as well as by a click.
  f0->setFocusPolicy(Qt::StrongFocus);
  f0->setToolTip(qtraduit("fenetresyntheseqt", "Cliquer pour entrer une valeur "));
  f0->surclic = [this] {
    l_.demandef0();
    actualisetout_();
  };
  affichagef0_ = f0;
  // "mHz" takes two pixels more than the designed width, up to " m=".
  unitef0_ = variable(etiquette(QString(), QRect(616, 208, 30, 18), client_, 15, true), "unitef0");
  peintfond(unitef0_, QColor(128, 128, 128));
  // A typed f0 shows while the knob's number and unit are hidden: it may grow over their place.
  textef0tape_ = variable(etiquette(QString(), QRect(536, 208, 65, 20), client_, 16, true, QColor(0, 255, 0)),
                          "textef0tape");
  peintfond(textef0tape_, Qt::black);
  textef0tape_->setCursor(Qt::PointingHandCursor);
  textef0tape_->setToolTip(qtraduit("fenetresyntheseqt", "Cliquer pour entrer une valeur "));
  textef0tape_->setFocusPolicy(Qt::StrongFocus); // framed while it has the focus (eventFilter)
  // A QLabel has no click signal, so its mouse, key and focus events are caught in eventFilter()
  // instead.
  textef0tape_->installEventFilter(this);
  agrandissable(textef0tape_);

  pose(relie(new widgetmolette(l_.molettef0, client_)), QRect(536, 256, 85, 85), QStringLiteral("molettef0"),
       qtraduit("fenetresyntheseqt", "Tourner pour régler f0 : un tour par décade"));
}

void fenetresyntheseqt::construitamortissement()
{
  etiquette(QStringLiteral(" m="), QRect(648, 208, 0, 0), client_, 16, true)->setObjectName(QStringLiteral("legendem"));
  // Put together by hand because this display supplies a ready text, where chiffres() would
  // convert a number. The nesting matters: pose() sets the geometry before agrandissable() records
  // it.
  agrandissable(suis(pose(new widgetchiffres([this] { return QString::fromStdString(l_.affichageamortissement.texte()); },
                                             l_.affichageamortissement.chiffres(), client_),
                          QRect(680, 200, 89, 33), QStringLiteral("affichageamortissement"))));
  pose(relie(new widgetbarre(l_.barreamortissement, client_)), QRect(696, 248, 49, 97),
       QStringLiteral("barreamortissement"), qtraduit("fenetresyntheseqt", "Amortissement m"));
}

void fenetresyntheseqt::construitsortie()
{
  auto* cadresortie = groupe(qtraduit("fenetresyntheseqt", "Sortie du filtre"), QRect(520, 347, 249, 105), client_,
                             policeinterface(11, false));
  cadresortie->setObjectName(QStringLiteral("cadresortie"));
  struct ledsortie {
    // A reference to the logic's own light: a copy held in this local table would be gone when the
    // method returns.
    led& modele;
    const char* nom;
    QRect place;
    libelle legende;
  };
  const ledsortie sorties[] = {
      {l_.lampesortie, "lampesortie", {16, 24, 225, 25},
       atraduire("fenetresyntheseqt", "Superposer sortie et entrée en f (t) ")},
      {l_.lampespectreentree, "lampespectreentree", {8, 48, 185, 25},
       atraduire("fenetresyntheseqt", "Spectre entrée                    ")},
      {l_.lampespectresortie, "lampespectresortie", {16, 72, 169, 25},
       atraduire("fenetresyntheseqt", "Spectre sortie                      ")}};
  for (const ledsortie& s : sorties) {
    auto* voyant = relie(new widgetled(s.modele, qt(traduit(s.legende)), cadresortie));
    voyant->setGeometry(s.place);
    voyant->setFont(policeinterface(11, false));
    voyant->setObjectName(QString::fromLatin1(s.nom));
  }
}

// Goes one way, from the logic to the widgets, and changes nothing in the logic, so it can be
// called after any change. Labels are given their text every time; instruments are compared first.
void fenetresyntheseqt::synchronise()
{
  montretexte(unitefrequence_, qt(l_.unitefrequence.texte));
  montretexte(textevaleur100_, qt(l_.textevaleur100.texte));
  montretexte(textefrequence_, qt(l_.textefrequence.texte));
  montretexte(unitef0_, qt(l_.unitef0.texte));
  unitef0_->setVisible(l_.unitef0.visible);
  montretexte(textef0tape_, qt(l_.textef0tape.texte));
  textef0tape_->setVisible(l_.textef0tape.visible);
  montretexte(unitebande_, qt(l_.unitebande.texte));
  cadrebande_->setVisible(l_.cadrebande.visible);
  lampesignalideal_->setVisible(l_.lampesignalideal.visible);
  affichagef0_->setVisible(l_.affichagef0.visible);
  // Only the instruments whose display changed are painted again: a slider step repaints its
  // slider and its number, not the whole window.
  for (suivi& i : instruments_) {
    // The description stands for the whole look of the instrument: a change that does not alter
    // this text causes no repaint here.
    QString a = i.apparence();
    if (a != i.montree) {
      i.montree = std::move(a);
      i.w->update();
    }
  }
}

void fenetresyntheseqt::closeEvent(QCloseEvent* e)
{
  // Closing this window ends the program, whatever the other windows are doing: every event
  // loop stops, those of open boxes included. (QApplication::quit() would first ask the other
  // windows to close, and give up when one refuses.) With no loop running there is nothing to
  // end, and exit() would leave every later loop, a box's included, returning at once.
  // While it asks (the question on unsaved changes), the window is closing: a second close
  // request then is not taken (see fermeturex11).
  setProperty("enfermeture", true);
  // Without a peutfermer function no question is asked and the close goes ahead.
  const bool refuse = peutfermer && !peutfermer();
  // Cleared whatever the answer, so that after a refusal the next close request is taken again.
  setProperty("enfermeture", false);
  if (refuse) {
    e->ignore();
    return;
  }
  e->accept();
  if (QThread::currentThread()->loopLevel() > 0) {
    QCoreApplication::exit(0);
  }
}

// Makes the typed f0's label act like a button: any mouse button, or a key touchedaction()
// accepts, opens the same request as a click on the numeric display. Events of other objects go
// straight to the base class.
bool fenetresyntheseqt::eventFilter(QObject* objet, QEvent* e)
{
  if (objet != textef0tape_) {
    return QWidget::eventFilter(objet, e);
  }
  // The type is tested first, so the cast is made only on a real key event.
  const bool touche = e->type() == QEvent::KeyPress && touchedaction(static_cast<QKeyEvent*>(e)->key());
  if (e->type() == QEvent::MouseButtonPress || touche) {
    l_.demandef0();
    actualisetout_();
    // The event stops here and the label itself does not receive it.
    return true;
  }
  if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
    // Only the frame changes; the focus event then goes on its normal way, as it must for the
    // label to handle it.
    textef0tape_->setFrameStyle(textef0tape_->hasFocus() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  }
  return QWidget::eventFilter(objet, e);
}

} // namespace harmonie
