/*
 * Builds the parameters dialog and keeps it in step with a logic object that holds the field
 * texts, the settings and whether the dialog is visible. The constructor builds the frames one by
 * one and ends with synchronise, which writes to controls of several frames and so needs them all
 * built. A click runs a handler on the logic object and then a refresh of the windows, both
 * wrapped by agit, while typing goes straight into the field's model without a refresh. On showing
 * the dialog, synchronise calls active, which reloads the fields.
 */
#include "ui/dialogueparametresqt.h"

#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QRadioButton>

#include "ui/couleurqt.h"
#include "ui/outilsqt.h"
#include "ui/instruments/boutons.h"
#include "ui/traductions.h"

namespace harmonie {

namespace {

// The dialog's font: set on every control, since style-sheeted group boxes do not pass it on.
QFont petite(bool gras = false) { return policeinterface(11, gras); }

QGroupBox* groupedialogue(const QString& titre, QRect place, QWidget* parent, bool gras)
{
  return groupe(titre, place, parent, petite(gras));
}

// A text at its place, moved left as far as it would come within 6 pixels of its frame's right
// side (a longer translation, a wider font), not past 6 pixels from its left one.
constexpr int margecadre = 6;
void dansleframe(QWidget* w)
{
  // In a frame 172 wide the limit is 166: a text at 48 that is 130 wide would end at 178, so it
  // moves to 36. A text too wide for the frame starts at 6 and overruns on the right.
  const int droite = w->parentWidget()->width() - margecadre;
  if (w->x() + w->width() > droite) {
    w->move(std::max(margecadre, droite - w->width()), w->y());
  }
}

QLabel* texte(const QString& t, QPoint ou, QWidget* parent)
{
  auto* l = new QLabel(t, parent);
  l->setFont(petite());
  l->move(ou);
  // The label needs its final font and size before dansleframe can measure how far it reaches.
  l->adjustSize();
  dansleframe(l);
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

// Acts on the press, not the release, and whichever mouse button it is.
void etiquetteclic::mousePressEvent(QMouseEvent*)
{
  if (clic_) {
    clic_();
  }
}

// The dialog has no parent widget, so it is a window of its own and its creator must delete it;
// the logic object is kept by reference and must outlive it. With CustomizeWindowHint only the
// listed decorations are asked for: a title bar, without a close button.
dialogueparametresqt::dialogueparametresqt(dialogueparametres& logique, std::function<void()> actualisetout)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      l_(logique), actualisetout_(std::move(actualisetout))
{
  setWindowTitle(qtraduit("dialogueparametresqt", "Parametres"));
  setFixedSize(largeur, hauteur);
  fondargent(this);
  setFont(petite());
  construitsignal();
  construitsynthetiseur();
  construitspectres();
  construitcopie();
  construitgraphiques();
  synchronise();
}

// What a control does: the handler, then every window shows the state again.
std::function<void()> dialogueparametresqt::agit(std::function<void()> f)
{
  // The buttons and boxes connect this to clicked, which Qt emits for the user's clicks but not
  // for setChecked; synchronise can therefore set them without running the handlers again.
  return [this, f = std::move(f)] {
    f();
    actualisetout_();
  };
}

// A free text field of the signal's frame: its model follows every change of its text.
QLineEdit* dialogueparametresqt::champlibre(champtexte& modele, QWidget* cadre, QRect place, const char* nom)
{
  auto* e = new QLineEdit(cadre);
  e->setGeometry(place);
  e->setObjectName(QString::fromLatin1(nom));
  limevert(e);
  // The model is captured by reference and must live as long as the field. setText from active
  // also passes here and writes the same text back.
  QObject::connect(e, &QLineEdit::textChanged, this, [&modele](const QString& t) { modele.texte = t.toStdString(); });
  return e;
}

// The left column's frames are 3 pixels wider than designed, the grid-type frame too: their
// longest texts reach the frame line otherwise.

namespace {

// The caption of a setting's field, in the language in use.
QString legende(const reglagedecrit& d) { return qtraduit(d.legende.contexte, d.legende.source); }

} // namespace

void dialogueparametresqt::construitsignal()
{
  auto* cadre = groupedialogue(qtraduit("dialogueparametresqt", "Parametres du signal"), QRect(8, 8, 172, 177), this, true);
  cadre->setObjectName(QStringLiteral("cadresignal"));
  texte(legende(reglagesdecrits::frequence), {24, 16}, cadre);
  // A champnumqt connects itself to its model, so unlike the free fields it needs no connection
  // here.
  champfrequence_ = new champnumqt(l_.champfrequence, cadre);
  champfrequence_->setGeometry(24, 32, 113, 21);
  champfrequence_->setObjectName(QStringLiteral("champfrequence"));
  limevert(champfrequence_);
  texte(legende(reglagesdecrits::valeur100), {10, 76}, cadre);
  champvaleur100_ = champlibre(l_.champvaleur100, cadre, QRect(24, 96, 113, 21), "champvaleur100");
  texte(legende(reglagesdecrits::periodes), {16, 128}, cadre);
  champperiodes_ = champlibre(l_.champperiodes, cadre, QRect(24, 144, 57, 21), "champperiodes");
}

void dialogueparametresqt::construitsynthetiseur()
{
  auto* cadre = groupedialogue(qtraduit("dialogueparametresqt", "Synthetiseur"), QRect(8, 192, 172, 73), this, true);
  cadre->setObjectName(QStringLiteral("cadresynthetiseur"));
  champcoefmoyenne_ = new champnumqt(l_.champcoefmoyenne, cadre);
  champcoefmoyenne_->setGeometry(8, 16, 33, 21);
  champcoefmoyenne_->setObjectName(QStringLiteral("champcoefmoyenne"));
  texte(legende(reglagesdecrits::coefmoyenne), {48, 18}, cadre);
  champincrement_ = new champnumqt(l_.champincrement, cadre);
  champincrement_->setGeometry(8, 48, 17, 21);
  champincrement_->setObjectName(QStringLiteral("champincrement"));
  texte(legende(reglagesdecrits::increment), {32, 50}, cadre);
}

void dialogueparametresqt::construitspectres()
{
  QWidget* cadre = groupedialogue(qtraduit("dialogueparametresqt", "Type spectres"), QRect(8, 272, 172, 49), this, false);
  cadre->setObjectName(QStringLiteral("cadrespectres"));
  cadre->setToolTip(
      qtraduit("dialogueparametresqt", "Échelle des spectres ; en décibels : bouton « dB » de la fenêtre des spectres"));
  struct bouton {
    echellespectre u;
    libelle texte;
    const char* nom;
    QPoint place;
  };
  const bouton boutons[] = {
      {echellespectre::pourcent, atraduire("dialogueparametresqt", "% amp"), "spectrepourcent", {16, 296}},
      {echellespectre::amplitude, atraduire("dialogueparametresqt", "Ampl"), "spectreamplitude", {72, 296}},
      {echellespectre::efficace, atraduire("dialogueparametresqt", "RMS"), "spectreefficace", {128, 296}}};
  int libre = 0; // where the button before ends
  for (const bouton& b : boutons) {
    // These buttons are children of the dialog, not of the frame, so their places count from the
    // dialog's corner: y 296 falls inside the frame that starts at 272. Automatic exclusion works
    // among buttons of one parent, which keeps them apart from the grid-type pair.
    auto* r = new QRadioButton(qt(traduit(b.texte)), this);
    r->setFont(petite());
    // A wide text pushes the next button right: if the first starts at 16 and is 60 wide, libre is
    // 75 and the second goes to 75 instead of 72.
    r->move(std::max(b.place.x(), libre), b.place.y());
    r->adjustSize();
    libre = r->x() + r->width() - 1;
    r->setAutoExclusive(true);
    r->setObjectName(QString::fromLatin1(b.nom));
    // Stored by the unit's index, so that synchronise finds the button from the state's unit; it
    // tests for null where a unit has no button.
    spectres_[static_cast<std::size_t>(indice(b.u))] = r;
    // The unit is copied into the handler, since the local array b refers to is gone when the
    // click comes.
    QObject::connect(r, &QRadioButton::clicked, this, agit([this, u = b.u] { l_.surechellespectre(u); }));
  }
}

void dialogueparametresqt::construitcopie()
{
  auto* ok = new boutonpoussoir(QStringLiteral("OK"), police(QStringLiteral("Arial"), 16, true), this);
  ok->setGeometry(8, 328, 73, 65);
  ok->setObjectName(QStringLiteral("ok"));
  // The button does not close the window itself: the dialog goes away when synchronise finds that
  // l_.visible() has become false.
  QObject::connect(ok, &QPushButton::clicked, this, agit([this] { l_.valide(); }));

  auto* cadre =
      groupedialogue(qtraduit("dialogueparametresqt", "Taille graphe copié"), QRect(88, 320, 129, 73), this, false);
  cadre->setObjectName(QStringLiteral("cadrecopie"));
  auto cliquable = [this, cadre](const char* nom, QRect place, std::function<void()> clic) {
    // Created empty with a fixed place; synchronise puts in the text.
    auto* l = new etiquetteclic(QString(), cadre, agit(std::move(clic)));
    l->setGeometry(place);
    l->setObjectName(QString::fromLatin1(nom));
    l->setFont(petite());
    // A label does not paint its palette's Window colour unless this is set.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    l->setPalette(p);
    l->setToolTip(qtraduit("dialogueparametresqt", "Cliquer pour changer"));
    return l;
  };
  textelargeurcopie_ = cliquable("textelargeurcopie", {8, 24, 44, 15}, [this] { l_.demandelargeurcopie(); });
  texte(qtraduit("dialogueparametresqt", "horiz (cm)"), {56, 24}, cadre);
  textehauteurcopie_ = cliquable("textehauteurcopie", {8, 48, 44, 15}, [this] { l_.demandehauteurcopie(); });
  texte(qtraduit("dialogueparametresqt", "vertic (cm)"), {56, 48}, cadre);

  auto* apropos = groupedialogue(qtraduit("dialogueparametresqt", "A propos"), QRect(224, 320, 225, 73), this, true);
  apropos->setObjectName(QStringLiteral("cadreapropos"));
  texte(qtraduit("dialogueparametresqt", "harmonie et filtre, version %1").arg(QStringLiteral(HF_VERSION)), {10, 22},
        apropos);
  texte(qtraduit("dialogueparametresqt", "Logiciel libre sous licence MIT"), {10, 44}, apropos);
}

void dialogueparametresqt::construitgraphiques()
{
  auto* cadre =
      groupedialogue(qtraduit("dialogueparametresqt", "Parametres graphiques"), QRect(184, 8, 265, 313), this, true);
  cadre->setObjectName(QStringLiteral("cadregraphiques"));
  const reglagesgraphe& g = l_.etat().pargraph;
  auto* quad = new QCheckBox(qtraduit("dialogueparametresqt", "Quadrillage"), cadre);
  quadrillage_ = quad;
  quad->setGeometry(16, 24, 89, 25);
  quad->setChecked(g.quadrillage);
  quad->setFont(petite());
  quad->setObjectName(QStringLiteral("quadrillage"));
  // The box has already toggled when clicked is emitted, so isChecked gives the new value.
  QObject::connect(quad, &QCheckBox::clicked, this, agit([this, quad] { l_.surquadrillage(quad->isChecked()); }));
  auto* grille =
      groupedialogue(qtraduit("dialogueparametresqt", "Type de quadrillage"), QRect(8, 64, 108, 97), cadre, false);
  grille->setObjectName(QStringLiteral("cadregrille"));
  struct choixgrille {
    bool pointilles;
    libelle texte;
    const char* nom;
    int y;
  };
  const choixgrille choix[] = {{false, atraduire("dialogueparametresqt", "Plein"), "grillepleine", 24},
                               {true, atraduire("dialogueparametresqt", "Pointillés"), "grillepointillee", 52}};
  for (const choixgrille& c : choix) {
    auto* r = new QRadioButton(qt(traduit(c.texte)), grille);
    r->setFont(petite());
    r->setGeometry(10, c.y, 90, 20);
    r->setChecked(g.pointille == c.pointilles);
    r->setObjectName(QString::fromLatin1(c.nom));
    // Slot 0 is the solid grid and slot 1 the dotted one, the same rule by which synchronise picks
    // the button to check.
    grilles_[c.pointilles ? 1 : 0] = r;
    QObject::connect(r, &QRadioButton::clicked, this, agit([this, p = c.pointilles] { l_.surtypegrille(p); }));
  }
  auto* noir = new QCheckBox(qtraduit("dialogueparametresqt", "Fond noir"), cadre);
  fondnoir_ = noir;
  noir->setGeometry(16, 168, 105, 17);
  noir->setChecked(l_.etat().fondnoir);
  noir->setFont(petite());
  noir->setObjectName(QStringLiteral("fondnoir"));
  QObject::connect(noir, &QCheckBox::clicked, this, agit([this, noir] { l_.surfondnoir(noir->isChecked()); }));
  textegraduations_ = new etiquetteclic(QString(), cadre, agit([this] { l_.demandegraduations(); }));
  textegraduations_->setGeometry(11, 192, 150, 15);
  textegraduations_->setObjectName(QStringLiteral("textegraduations"));
  textegraduations_->setFont(petite());
  auto* graduations = new boutonpoussoir(qtraduit("dialogueparametresqt", "Type graduations"),
                                         police(QStringLiteral("Arial"), 13, true), cadre);
  graduations->setGeometry(16, 216, 121, 33);
  graduations->setObjectName(QStringLiteral("police"));
  QObject::connect(graduations, &QPushButton::clicked, this, agit([this] { l_.surpolice(); }));
  construitcouleurs(cadre);
}

void dialogueparametresqt::construitcouleurs(QWidget* cadre)
{
  auto* titre = new QLabel(qtraduit("dialogueparametresqt", "Couleurs des courbes:"), cadre);
  titre->setFont(policeinterface(12, true));
  titre->move(117, 24);
  titre->adjustSize();
  // The index i ties everything together: the entry in couleurs(), the label, the argument of
  // surcouleur and that of couleurde in synchronise.
  for (std::size_t i = 0; i < couleurs_.size(); ++i) {
    const auto& c = dialogueparametres::couleurs()[i];
    auto* l = new etiquetteclic(qt(c.texte), cadre,
                                agit([this, i] { l_.surcouleur(static_cast<int>(i)); }));
    l->setFont(petite());
    l->move(c.x, c.y);
    l->adjustSize();
    dansleframe(l);
    l->setAutoFillBackground(true);
    l->setToolTip(qtraduit("dialogueparametresqt", "Cliquer pour choisir la couleur"));
    l->setObjectName(QStringLiteral("couleur%1").arg(i));
    couleurs_[i] = l;
  }
}

void dialogueparametresqt::active()
{
  // Loading must come first, as the lines below copy the models into the fields. The five fields
  // are refilled only here and not in synchronise, so a refresh after another click leaves what is
  // being typed.
  l_.charge();
  champfrequence_->synchronise();
  champcoefmoyenne_->synchronise();
  champincrement_->synchronise();
  champvaleur100_->setText(qt(l_.champvaleur100.texte));
  champperiodes_->setText(qt(l_.champperiodes.texte));
  synchronise();
}

void dialogueparametresqt::amene()
{
  // Raising a minimized window does not restore it, so it is brought back to normal size first.
  if (isMinimized()) {
    showNormal();
  }
  raise();
  activateWindow();
}

void dialogueparametresqt::synchronise()
{
  if (l_.visible() && isHidden()) {
    show();
    // active calls synchronise again, so show must come before it: with the dialog still hidden,
    // the two would call each other without end.
    active();
  } else if (!l_.visible() && !isHidden()) {
    hide();
  }
  textegraduations_->setText(qt(l_.textegraduations()));
  textelargeurcopie_->setText(qt(l_.textelargeurcopie.texte));
  textehauteurcopie_->setText(qt(l_.textehauteurcopie.texte));
  // Each colour name in its colour, on the dialog's silver where it reads there (4.5:1), on
  // black or white otherwise.
  for (std::size_t i = 0; i < couleurs_.size(); ++i) {
    const couleur c = l_.couleurde(static_cast<int>(i));
    QPalette p = couleurs_[i]->palette();
    p.setColor(QPalette::WindowText, versqt(c));
    p.setColor(QPalette::Window, versqt(fondlisible(c, teintes::argent)));
    couleurs_[i]->setPalette(p);
  }
  // A setup file opened may have changed what the boxes show.
  quadrillage_->setChecked(l_.etat().pargraph.quadrillage);
  // Checking one button is enough, since exclusion unchecks the other.
  grilles_[l_.etat().pargraph.pointille ? 1 : 0]->setChecked(true);
  fondnoir_->setChecked(l_.etat().fondnoir);
  // Decibels are chosen in the spectrum window: then none of the three is.
  QRadioButton* choisi = spectres_[static_cast<std::size_t>(indice(l_.etat().unitespectre))];
  for (QRadioButton* r : spectres_) {
    if (r != nullptr && r != choisi && r->isChecked()) {
      // Qt ignores setChecked(false) on the checked button of an exclusive group, so exclusion is
      // lifted for that one call. Without this, the old unit would stay checked when the state's
      // unit has no button.
      r->setAutoExclusive(false);
      r->setChecked(false);
      r->setAutoExclusive(true);
    }
  }
  if (choisi != nullptr) {
    choisi->setChecked(true);
  }
}

// A spontaneous event comes from the window system and is refused; close() called by the program
// is not spontaneous and is accepted. The hide in synchronise sends no close event, so it is not
// held up here.
void dialogueparametresqt::closeEvent(QCloseEvent* e)
{
  // Only a successful OK closes the dialog; the program closing its windows as it ends may.
  e->setAccepted(!e->spontaneous());
}

} // namespace harmonie
