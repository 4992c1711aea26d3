#include "ui/fenetresyntheseqt.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QThread>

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

namespace harmonie {

namespace {
int colonne(int k) { return 104 + 32 * (k - 1); }

// A label whose text changes: it keeps its place and grows to its whole text when its designed
// width is too small.
void montre(QLabel* l, const QString& texte)
{
  l->setText(texte);
  l->resize(std::max(l->minimumWidth(), l->sizeHint().width()), l->height());
}

// Its designed width, kept as the least it takes.
QLabel* variable(QLabel* l, const char* nom)
{
  l->setMinimumWidth(l->width());
  l->setObjectName(QString::fromLatin1(nom));
  return l;
}
} // namespace

fenetresynthqt::fenetresynthqt(Tfensynth& logique, std::function<void()> actualisetout)
    : l_(logique), actualisetout_(std::move(actualisetout))
{
  setWindowTitle(QStringLiteral("Synthese de signaux périodiques et filtrage"));
  // A menu bar above the client area, which holds every control at its place.
  auto* barre = new QMenuBar(this);
  barre->setObjectName(QStringLiteral("menus"));
  outils_ = barre->addMenu(QStringLiteral("&Outils"));
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->setFixedSize(largeur, hauteur);
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  client_->setPalette(pal);
  client_->setAutoFillBackground(true);
  client_->setFont(police(QStringLiteral("MS Sans Serif"), 13, false));
  auto* pile = new QVBoxLayout(this);
  pile->setContentsMargins(0, 0, 0, 0);
  pile->setSpacing(0);
  pile->setMenuBar(barre);
  pile->addWidget(client_);
  pile->setSizeConstraint(QLayout::SetFixedSize);
  construitgauche();
  construitdroite();
  pile->activate(); // the window takes its fixed size now, before it is placed and shown
  synchronise();
}

QLabel* fenetresynthqt::etiquette(const QString& texte, QRect place, QWidget* parent, int pixels,
                                  bool gras, QColor teinte, const QString& famille)
{
  auto* e = new QLabel(texte, parent);
  e->setFont(police(famille.isEmpty() ? QStringLiteral("MS Sans Serif") : famille, pixels, gras));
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

template <class W>
W* fenetresynthqt::suis(W* w)
{
  instruments_.push_back({w, [w] { return w->apparence(); }, std::nullopt});
  return w;
}

template <class W>
W* fenetresynthqt::relie(W* w)
{
  w->apresaction = actualisetout_;
  return suis(w);
}

void fenetresynthqt::construitgauche()
{
  // Frequency panel. The frequency's unit stands 6 pixels right of its designed place, clear of
  // the widest frequency ("123.456" kHz); the panel is 6 pixels wider, clear of the widest value
  // of 100 % (" 8.88E-308").
  auto* VrDisplay2 = new panneau(QColor(133, 152, 124), QColor(102, 119, 94), QColor(133, 152, 124), client_);
  VrDisplay2->setGeometry(8, 40, 391, 49);
  VrDisplay2->setObjectName(QStringLiteral("VrDisplay2"));
  etiquette(QStringLiteral("Fréquence:"), QRect(16, 16, 0, 0), VrDisplay2, 13, true)
      ->setObjectName(QStringLiteral("Label1"));
  Label6_ = variable(etiquette(QString(), QRect(104, 13, 54, 22), VrDisplay2, 17, true, QColor(128, 0, 128),
                               QStringLiteral("MS Reference Specialty")),
                     "Label6");
  Label2_ = variable(etiquette(QString(), QRect(166, 16, 26, 16), VrDisplay2, 13, true), "Label2");
  etiquette(QStringLiteral("Val pour 100%:"), QRect(192, 16, 0, 0), VrDisplay2, 13, true)
      ->setObjectName(QStringLiteral("Label3"));
  Label5_ = variable(etiquette(QString(), QRect(304, 13, 78, 22), VrDisplay2, 17, true, QColor(128, 0, 128),
                               QStringLiteral("MS Reference Specialty")),
                     "Label5");

  auto* voir = relie(new widgetled(l_.VrCheckLed[13], QStringLiteral("voir signal"), client_));
  voir->setGeometry(400, 40, 97, 17);
  voir->setFont(police(QStringLiteral("MS Sans Serif"), 11, true));
  voir->setObjectName(QStringLiteral("VrCheckLed13"));
  VrCheckLed13_ = voir;

  auto* parametres = new boutonpoussoir(QStringLiteral("Parametres"), police(QStringLiteral("Arial"), 13, false), client_);
  parametres->setGeometry(408, 64, 97, 25);
  parametres->setObjectName(QStringLiteral("VrDemoButton2"));
  QObject::connect(parametres, &QPushButton::clicked, this, [this] {
    l_.VrDemoButton2Click();
    actualisetout_();
  });
  auto* quitter = new boutonpoussoir(QStringLiteral("Quitter"), police(QStringLiteral("Arial"), 16, true), client_);
  quitter->setGeometry(16, 352, 65, 57);
  quitter->setObjectName(QStringLiteral("VrDemoButton1"));
  QObject::connect(quitter, &QPushButton::clicked, this, [this] { l_.VrDemoButton1Click(); });

  // Mean value column.
  auto* nummoy = new widgetchiffres([this] { return QString::number(l_.VrNummoy.nombre()); },
      l_.VrNummoy.chiffres(), client_);
  nummoy->setGeometry(16, 96, 57, 33);
  nummoy->setObjectName(QStringLiteral("VrNummoy"));
  suis(nummoy);
  auto* moy = relie(new widgetcurseur(l_.VrSlidermoy, client_));
  moy->setGeometry(24, 136, 33, 185);
  moy->setObjectName(QStringLiteral("VrSlidermoy"));
  moy->setToolTip(QStringLiteral("Valeur moyenne en % de la valeur pour 100%"));
  etiquette(QStringLiteral("Val moyenne"), QRect(8, 320, 0, 0), client_, 13, false)
      ->setObjectName(QStringLiteral("Label4"));

  // Harmonic columns.
  for (int k = 1; k <= 12; ++k) {
    const auto i = static_cast<std::size_t>(k);
    auto* voyant = relie(new widgetled(l_.VrCheckLed[i], QString(), client_));
    voyant->setGeometry(colonne(k), 88, 25, 25);
    voyant->setToolTip(QStringLiteral("Cocher pour visualiser cet harmonique"));
    voyant->setObjectName(QStringLiteral("VrCheckLed%1").arg(k));
    auto* numamp = new widgetchiffres([this, i] { return QString::number(l_.VrNumamp[i].nombre()); },
        l_.VrNumamp[i].chiffres(), client_);
    numamp->setGeometry(colonne(k), 112, 25, 17);
    numamp->setObjectName(QStringLiteral("VrNumamp%1").arg(k));
    suis(numamp);
    auto* amp = relie(new widgetcurseur(l_.Vramp[i], client_));
    amp->setGeometry(colonne(k), 136, 25, 185);
    amp->setObjectName(QStringLiteral("Vramp%1").arg(k));
    amp->setToolTip(QStringLiteral("Amplitude de l'harmonique %1 en %").arg(k));
    auto* sw = relie(new widgetcommutateur(l_.VrSwitch[i], client_));
    sw->setGeometry(colonne(k), 328, 26, 50);
    sw->setObjectName(QStringLiteral("VrSwitch%1").arg(k));
    sw->setToolTip(QStringLiteral("Phase de l'harmonique %1 : -90, 0, 90 ou 180 degrés").arg(k));
    auto* numph = new widgetchiffres([this, i] { return QString::number(l_.VrNumph[i].nombre()); },
        l_.VrNumph[i].chiffres(), client_);
    numph->setGeometry(colonne(k), 384, 25, 25);
    numph->setObjectName(QStringLiteral("VrNumph%1").arg(k));
    suis(numph);
  }
  etiquette(QStringLiteral(" %"), QRect(488, 112, 0, 0), client_, 13, false)->setObjectName(QStringLiteral("Label7"));
  etiquette(QStringLiteral(" d° "), QRect(488, 384, 0, 0), client_, 13, false)->setObjectName(QStringLiteral("Label8"));
  // Rank numbers, each centred under its column.
  etiquette(QStringLiteral("Rang:"), QRect(64, 416, 0, 0), client_, 13, false)->setObjectName(QStringLiteral("Label15"));
  for (int k = 1; k <= 12; ++k) {
    auto* rang = etiquette(QString::number(k), QRect(colonne(k), 416, 25, 16), client_, 13, false);
    rang->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    rang->setObjectName(QStringLiteral("Label15_%1").arg(k));
  }
  auto* titre = etiquette(QStringLiteral("Définition du signal à l'entrée du filtre"),
                          QRect(104, 432, 380, 18), client_, 13, false, QColor(0, 128, 128));
  titre->setAlignment(Qt::AlignHCenter);
  titre->setObjectName(QStringLiteral("Label14"));

  // Presets.
  static const char* const legendes[] = {"Synth libre", "Carré       ", "Triangle  ",
                                         "Monoalt   ",  "Bialt        ", "Red tri     "};
  for (int k = 1; k <= 6; ++k) {
    auto* b = relie(new widgetlampe(l_.VrPowerButton[static_cast<std::size_t>(k)],
                                    QString::fromUtf8(legendes[k - 1]), client_));
    b->setGeometry(16 + 80 * (k - 1), 0, 81, 33);
    b->setFont(police(QStringLiteral("MS Sans Serif"), 11, false));
    b->setObjectName(QStringLiteral("VrPowerButton%1").arg(k));
  }
}

void fenetresynthqt::construitdroite()
{
  auto* GroupBox1 = groupe(QStringLiteral("Type de filtre "), QRect(520, 8, 217, 105), client_,
                           police(QStringLiteral("MS Sans Serif"), 11, true));
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  QFont souligne = GroupBox1->font();
  souligne.setUnderline(true);
  GroupBox1->setFont(souligne);
  struct ledfiltre {
    int k;
    QRect place;
    const char* legende;
  };
  const ledfiltre filtres[] = {{14, {72, 16, 65, 25}, "Sans    "},
                               {15, {16, 40, 89, 25}, "Passe-bas    "},
                               {16, {8, 72, 97, 25}, "Passe-haut"},
                               {17, {112, 40, 97, 25}, "Passe-bande "},
                               {18, {112, 72, 97, 25}, "Coupe-bande"}};
  for (const ledfiltre& f : filtres) {
    auto* voyant = relie(new widgetled(l_.VrCheckLed[static_cast<std::size_t>(f.k)],
                                       QString::fromUtf8(f.legende), GroupBox1, QColor(255, 60, 40)));
    voyant->setGeometry(f.place);
    voyant->setFont(police(QStringLiteral("MS Sans Serif"), 11, false));
    voyant->setObjectName(QStringLiteral("VrCheckLed%1").arg(f.k));
  }

  auto* schema = new imagefiltre([this] { return l_.VrBitmapImage1; }, client_);
  schema->setGeometry(512, 120, 165, 66);
  suis(schema);

  auto* g3 = groupe(QStringLiteral("Bande pass -3dB"), QRect(680, 120, 97, 65), client_,
                    police(QStringLiteral("MS Sans Serif"), 11, false));
  g3->setObjectName(QStringLiteral("GroupBox3"));
  GroupBox3_ = g3;
  auto* num3 = new widgetchiffres([this] { return QString::number(l_.VrNum3.nombre()); },
      l_.VrNum3.chiffres(), g3);
  num3->setGeometry(8, 24, 49, 25);
  suis(num3);
  Label13_ = variable(etiquette(QString(), QRect(65, 28, 30, 16), g3, 11, true), "Label13");

  etiquette(QStringLiteral("f0="), QRect(512, 232, 0, 0), client_, 19, true)->setObjectName(QStringLiteral("Label9"));
  auto* num1 = new widgetchiffres([this] { return QString::number(l_.VrNum1.nombre()); },
      l_.VrNum1.chiffres(), client_);
  num1->setGeometry(544, 192, 65, 57);
  num1->setCursor(Qt::PointingHandCursor);
  num1->setToolTip(QStringLiteral("Cliquer pour entrer une valeur "));
  num1->setObjectName(QStringLiteral("VrNum1"));
  num1->surclic = [this] {
    l_.entrefrqmanu();
    actualisetout_();
  };
  suis(num1);
  VrNum1_ = num1;
  // "mHz" takes two pixels more than the designed width, up to " m=".
  Label11_ = variable(etiquette(QString(), QRect(616, 208, 30, 18), client_, 15, true), "Label11");
  Label11_->setAutoFillBackground(true);
  QPalette gris = Label11_->palette();
  gris.setColor(QPalette::Window, QColor(128, 128, 128));
  Label11_->setPalette(gris);
  // A typed f0 shows while the knob's number and unit are hidden: it may grow over their place.
  Label12_ = variable(etiquette(QString(), QRect(536, 208, 65, 20), client_, 16, true, QColor(0, 255, 0)), "Label12");
  Label12_->setAutoFillBackground(true);
  QPalette noir = Label12_->palette();
  noir.setColor(QPalette::Window, Qt::black);
  Label12_->setPalette(noir);
  Label12_->setCursor(Qt::PointingHandCursor);
  Label12_->setToolTip(QStringLiteral("Cliquer pour entrer une valeur "));
  Label12_->installEventFilter(this);

  auto* roue = relie(new widgetmolette(l_.VrWheel1, client_));
  roue->setGeometry(536, 256, 85, 85);
  roue->setObjectName(QStringLiteral("VrWheel1"));
  roue->setToolTip(QStringLiteral("Tourner pour régler f0 : un tour par décade"));

  etiquette(QStringLiteral(" m="), QRect(648, 208, 0, 0), client_, 16, true)->setObjectName(QStringLiteral("Label10"));
  auto* m = new widgetchiffres([this] { return QString::fromStdString(l_.VrDigitGroup1.texte()); },
      l_.VrDigitGroup1.chiffres(), client_);
  m->setGeometry(680, 200, 89, 33);
  suis(m);
  auto* glissiere = relie(new widgetbarre(l_.VrTrackBar1, client_));
  glissiere->setGeometry(696, 248, 49, 97);
  glissiere->setObjectName(QStringLiteral("VrTrackBar1"));
  glissiere->setToolTip(QStringLiteral("Amortissement m"));

  auto* GroupBox2 = groupe(QStringLiteral("Sortie du filtre"), QRect(520, 347, 249, 105), client_,
                           police(QStringLiteral("MS Sans Serif"), 11, false));
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  struct ledsortie {
    int k;
    QRect place;
    const char* legende;
  };
  const ledsortie sorties[] = {{19, {16, 24, 225, 25}, "Superposer sortie et entrée en f (t) "},
                               {20, {8, 48, 185, 25}, "Spectre entrée                    "},
                               {21, {16, 72, 169, 25}, "Spectre sortie                      "}};
  for (const ledsortie& s : sorties) {
    auto* voyant = relie(new widgetled(l_.VrCheckLed[static_cast<std::size_t>(s.k)],
                                       QString::fromUtf8(s.legende), GroupBox2));
    voyant->setGeometry(s.place);
    voyant->setFont(police(QStringLiteral("MS Sans Serif"), 11, false));
    voyant->setObjectName(QStringLiteral("VrCheckLed%1").arg(s.k));
  }
}

void fenetresynthqt::synchronise()
{
  montre(Label2_, qt(l_.Label2.texte));
  montre(Label5_, qt(l_.Label5.texte));
  montre(Label6_, qt(l_.Label6.texte));
  montre(Label11_, qt(l_.Label11.texte));
  Label11_->setVisible(l_.Label11.visible);
  montre(Label12_, qt(l_.Label12.texte));
  Label12_->setVisible(l_.Label12.visible);
  montre(Label13_, qt(l_.Label13.texte));
  GroupBox3_->setVisible(l_.GroupBox3.visible);
  VrCheckLed13_->setVisible(l_.VrCheckLed[13].visible);
  VrNum1_->setVisible(l_.VrNum1.visible);
  // Only the instruments whose display changed are painted again: a slider step repaints its
  // slider and its number, not the whole window.
  for (suivi& i : instruments_) {
    QString a = i.apparence();
    if (a != i.montree) {
      i.montree = std::move(a);
      i.w->update();
    }
  }
}

void fenetresynthqt::closeEvent(QCloseEvent* e)
{
  // Closing this window ends the program, whatever the other windows are doing: every event
  // loop stops, those of open boxes included. (QApplication::quit() would first ask the other
  // windows to close, and give up when one refuses.) With no loop running there is nothing to
  // end, and exit() would leave every later loop, a box's included, returning at once.
  e->accept();
  if (QThread::currentThread()->loopLevel() > 0) {
    QCoreApplication::exit(0);
  }
}

bool fenetresynthqt::eventFilter(QObject* objet, QEvent* e)
{
  if (objet == Label12_ && e->type() == QEvent::MouseButtonPress) {
    l_.entrefrqmanu();
    actualisetout_();
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

} // namespace harmonie
