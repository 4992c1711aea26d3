#include "ui/dialogueparametresqt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QRadioButton>

#include "ui/couleurqt.h"
#include "ui/outilsqt.h"
#include "ui/instruments/boutons.h"

namespace harmonie {

namespace {



// The dialog's font: set on every control, since style-sheeted group boxes do not pass it on.
QFont petite(bool gras = false) { return police(QStringLiteral("MS Sans Serif"), 11, gras); }

QGroupBox* groupe(const QString& titre, QRect place, QWidget* parent, bool gras)
{
  return harmonie::groupe(titre, place, parent, petite(gras));
}


QLabel* texte(const QString& t, QPoint ou, QWidget* parent)
{
  auto* l = new QLabel(t, parent);
  l->setFont(petite());
  l->move(ou);
  l->adjustSize();
  return l;
}

void limevert(QLineEdit* e)
{
  e->setStyleSheet(QStringLiteral("QLineEdit { color: lime; background: black; }"));
}

} // namespace

etiquetteclic::etiquetteclic(const QString& texte, QWidget* parent, std::function<void()> clic)
    : QLabel(texte, parent), clic_(std::move(clic))
{
  setCursor(Qt::PointingHandCursor);
}

void etiquetteclic::mousePressEvent(QMouseEvent*)
{
  if (clic_) {
    clic_();
  }
}

fenetreparametresqt::fenetreparametresqt(TForm2& logique, std::function<void()> actualisetout)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      l_(logique), actualisetout_(std::move(actualisetout))
{
  setWindowTitle(QStringLiteral("Parametres"));
  setFixedSize(largeur, hauteur);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);
  setAutoFillBackground(true);
  setFont(petite());
  construit();
  synchronise();
}

void fenetreparametresqt::construit()
{
  auto agit = [this](std::function<void()> f) {
    return [this, f] {
      f();
      actualisetout_();
    };
  };

  // The left column's frames are 3 pixels wider than designed, the grid-type frame too: their
  // longest texts reach the frame line otherwise.
  auto* GroupBox1 = groupe(QStringLiteral("Parametres du signal"), QRect(8, 8, 172, 177), this, true);
  texte(QStringLiteral("Fréquence: (<1MHz)"), {24, 16}, GroupBox1);
  VrNumEdit1_ = new champnumqt(l_.VrNumEdit1, GroupBox1);
  VrNumEdit1_->setGeometry(24, 32, 113, 21);
  VrNumEdit1_->setObjectName(QStringLiteral("VrNumEdit1"));
  limevert(VrNumEdit1_);
  texte(QStringLiteral("Amplitude max des harmoniques"), {10, 76}, GroupBox1);
  VrStrEdit1_ = new QLineEdit(GroupBox1);
  VrStrEdit1_->setGeometry(24, 96, 113, 21);
  VrStrEdit1_->setObjectName(QStringLiteral("VrStrEdit1"));
  limevert(VrStrEdit1_);
  QObject::connect(VrStrEdit1_, &QLineEdit::textChanged, this,
                   [this](const QString& t) { l_.VrStrEdit1.texte = t.toStdString(); });
  texte(QStringLiteral("Nb de périodes visualisées<10"), {16, 128}, GroupBox1);
  VrStrEdit2_ = new QLineEdit(GroupBox1);
  VrStrEdit2_->setGeometry(24, 144, 57, 21);
  VrStrEdit2_->setObjectName(QStringLiteral("VrStrEdit2"));
  limevert(VrStrEdit2_);
  QObject::connect(VrStrEdit2_, &QLineEdit::textChanged, this,
                   [this](const QString& t) { l_.VrStrEdit2.texte = t.toStdString(); });

  auto* GroupBox3 = groupe(QStringLiteral("Synthetiseur"), QRect(8, 192, 172, 73), this, true);
  VrNumEdit2_ = new champnumqt(l_.VrNumEdit2, GroupBox3);
  VrNumEdit2_->setGeometry(8, 16, 33, 21);
  VrNumEdit2_->setObjectName(QStringLiteral("VrNumEdit2"));
  texte(QStringLiteral("Coeff max valmoy<=10"), {48, 18}, GroupBox3);
  VrNumEdit3_ = new champnumqt(l_.VrNumEdit3, GroupBox3);
  VrNumEdit3_->setGeometry(8, 48, 17, 21);
  VrNumEdit3_->setObjectName(QStringLiteral("VrNumEdit3"));
  texte(QStringLiteral("Incrément (%) avec touches"), {32, 50}, GroupBox3);

  groupe(QStringLiteral("Type spectres"), QRect(8, 272, 172, 49), this, false);
  const char* const types[] = {"% amp", "Ampl", "RMS"};
  const QRect places[] = {{16, 296, 49, 17}, {72, 296, 49, 17}, {128, 296, 41, 17}};
  for (int k = 1; k <= 3; ++k) {
    auto* r = new QRadioButton(QString::fromUtf8(types[k - 1]), this);
    r->setFont(petite());
    r->move(places[k - 1].topLeft());
    r->adjustSize();
    r->setAutoExclusive(true);
    r->setObjectName(QStringLiteral("RadioButton%1").arg(k));
    spectres_[static_cast<std::size_t>(k)] = r;
    QObject::connect(r, &QRadioButton::clicked, this, agit([this, k] { l_.RadioButtonClick(k); }));
  }

  auto* ok = new boutonpoussoir(QStringLiteral("OK"), police(QStringLiteral("Arial"), 16, true), this);
  ok->setGeometry(8, 328, 73, 65);
  ok->setObjectName(QStringLiteral("OKbutt"));
  QObject::connect(ok, &QPushButton::clicked, this, agit([this] { l_.OKbuttClick(); }));

  auto* GroupBox5 = groupe(QStringLiteral("Taille graphe copié"), QRect(88, 320, 129, 73), this, false);
  auto grise = [](QLabel* l) {
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    l->setPalette(p);
    l->setToolTip(QStringLiteral("Cliquer pour changer"));
  };
  Label25_ = new etiquetteclic(QString(), GroupBox5, agit([this] { l_.Label25Click(); }));
  Label25_->setGeometry(8, 24, 44, 15);
  Label25_->setObjectName(QStringLiteral("Label25"));
  Label25_->setFont(petite());
  grise(Label25_);
  texte(QStringLiteral("horiz (cm)"), {56, 24}, GroupBox5);
  Label27_ = new etiquetteclic(QString(), GroupBox5, agit([this] { l_.Label27Click(); }));
  Label27_->setGeometry(8, 48, 44, 15);
  Label27_->setObjectName(QStringLiteral("Label27"));
  Label27_->setFont(petite());
  grise(Label27_);
  texte(QStringLiteral("vertic (cm)"), {56, 48}, GroupBox5);

  auto* GroupBox4 = groupe(QStringLiteral("A propos"), QRect(224, 320, 225, 73), this, true);
  texte(QStringLiteral("harmonie et filtre, version %1").arg(QStringLiteral(HF_VERSION)), {10, 22}, GroupBox4);
  texte(QStringLiteral("Logiciel libre sous licence MIT"), {10, 44}, GroupBox4);

  auto* GroupBox2 = groupe(QStringLiteral("Parametres graphiques"), QRect(184, 8, 265, 313), this, true);
  auto* quad = new QCheckBox(QStringLiteral("Quadrillage"), GroupBox2);
  quad->setGeometry(16, 24, 89, 25);
  quad->setChecked(l_.choixquad);
  quad->setFont(petite());
  QObject::connect(quad, &QCheckBox::clicked, this, agit([this, quad] { l_.choixquadClick(quad->isChecked()); }));
  auto* RadioGroup1 = groupe(QStringLiteral("Type de quadrillage"), QRect(8, 64, 108, 97), GroupBox2, false);
  const char* const items[] = {"Plein", "Pointillés"};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(items[i]), RadioGroup1);
    r->setFont(petite());
    r->setGeometry(10, 24 + 28 * i, 90, 20);
    r->setChecked(l_.RadioGroup1 == i);
    QObject::connect(r, &QRadioButton::clicked, this, agit([this, i] { l_.RadioGroup1Click(i); }));
  }
  auto* noir = new QCheckBox(QStringLiteral("Fond noir"), GroupBox2);
  noir->setGeometry(16, 168, 105, 17);
  noir->setChecked(l_.CheckBox1);
  noir->setFont(petite());
  QObject::connect(noir, &QCheckBox::clicked, this, agit([this, noir] { l_.CheckBox1Click(noir->isChecked()); }));
  Label6_ = new etiquetteclic(QString(), GroupBox2, agit([this] { l_.Label6Click(); }));
  Label6_->setGeometry(11, 192, 150, 15);
  Label6_->setObjectName(QStringLiteral("Label6"));
  Label6_->setFont(petite());
  auto* graduations = new boutonpoussoir(QStringLiteral("Type graduations"), police(QStringLiteral("Arial"), 13, true), GroupBox2);
  graduations->setGeometry(16, 216, 121, 33);
  QObject::connect(graduations, &QPushButton::clicked, this, agit([this] { l_.VrDemoButton2Click(); }));
  auto* titre = new QLabel(QStringLiteral("Couleurs des courbes:"), GroupBox2);
  titre->setFont(police(QStringLiteral("MS Sans Serif"), 12, true));
  titre->move(117, 24);
  titre->adjustSize();
  for (std::size_t i = 0; i < couleurs_.size(); ++i) {
    const auto& c = TForm2::couleurs()[i];
    auto* l = new etiquetteclic(QString::fromUtf8(c.texte), GroupBox2,
                                agit([this, i] { l_.couleurclic(static_cast<int>(i)); }));
    l->setFont(petite());
    l->move(c.x, c.y);
    l->adjustSize();
    l->setToolTip(QStringLiteral("Cliquer pour choisir la couleur"));
    couleurs_[i] = l;
  }
}

void fenetreparametresqt::active()
{
  l_.initparamsignal();
  VrNumEdit1_->synchronise();
  VrNumEdit2_->synchronise();
  VrNumEdit3_->synchronise();
  VrStrEdit1_->setText(qt(l_.VrStrEdit1.texte));
  VrStrEdit2_->setText(qt(l_.VrStrEdit2.texte));
  synchronise();
}

void fenetreparametresqt::amene()
{
  if (isMinimized()) {
    showNormal();
  }
  raise();
  activateWindow();
}

void fenetreparametresqt::synchronise()
{
  if (l_.visible && isHidden()) {
    show();
    active();
  } else if (!l_.visible && !isHidden()) {
    hide();
  }
  Label6_->setText(qt(l_.Label6.texte));
  Label25_->setText(qt(l_.Label25.texte));
  Label27_->setText(qt(l_.Label27.texte));
  for (std::size_t i = 0; i < couleurs_.size(); ++i) {
    QPalette p = couleurs_[i]->palette();
    p.setColor(QPalette::WindowText, versqt(l_.Labelcouleur[i].couleurpolice));
    couleurs_[i]->setPalette(p);
  }
  for (std::size_t k = 1; k <= 3; ++k) {
    spectres_[k]->setChecked(l_.RadioButton[k]);
  }
}

void fenetreparametresqt::closeEvent(QCloseEvent* e)
{
  // Only a successful OK closes the dialog; the program closing its windows as it ends may.
  e->setAccepted(!e->spontaneous());
}

} // namespace harmonie
