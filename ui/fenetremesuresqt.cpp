/*
 * Shows the measurements in three tables, one per rank and two sharing a set of tabs, and keeps
 * them current while the window is open. The tables are created once with empty cells and measured
 * to fix the window's layout; after that only the texts in the cells change. synchronise() is the
 * single path for filling them: it follows the logic's visibility, then copies the logic's tables
 * cell by cell. Showing the window leads back to it through showEvent(), and an accepted close is
 * passed on to the logic.
 */
#include "ui/fenetremesuresqt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/outilsqt.h"
#include "ui/traductions.h"
#include "windows/tablesmesures.h"

namespace harmonie {

namespace {

// A column head folded into lines no wider than `largeur` where it can be: its unit, in
// brackets, always on a line of its own.
QString replie(const std::string& tete, const QFontMetrics& m, int largeur)
{
  QString t = qt(tete);
  QString unite;
  // The last bracket is taken as the unit: "Valeur efficace (u)" has it at p = 15, which leaves
  // "Valeur efficace" to fold and "(u)" for the last line. A head that begins with the bracket, p
  // = 0, stays whole.
  const qsizetype p = t.lastIndexOf(QStringLiteral(" ("));
  if (p > 0) {
    unite = t.mid(p + 1);
    t.truncate(p);
  }
  QStringList lignes;
  for (const QString& mot : t.split(QLatin1Char(' '))) {
    // Words are added to the current line as long as it fits. The first word opens a line without
    // being measured, so a word wider than the limit overflows rather than being cut.
    if (!lignes.isEmpty() && m.horizontalAdvance(lignes.last() + QLatin1Char(' ') + mot) <= largeur) {
      lignes.last() += QLatin1Char(' ') + mot;
    } else {
      lignes.append(mot);
    }
  }
  if (!unite.isEmpty()) {
    lignes.append(unite);
  }
  return lignes.join(QLatin1Char('\n'));
}

// The width of the widest number the window writes.
int largeurnombre(const QFont& f) { return QFontMetrics(f).horizontalAdvance(QStringLiteral("-8,888E-308")) + 10; }

// Creates every cell now, empty. remplis() writes into these items and adds none, so the numbers
// of rows and columns taken from the model here hold for the life of the window.
QTableWidget* table(const tableau& modele, QWidget* parent, const QString& nom)
{
  auto* t = new QTableWidget(static_cast<int>(modele.lignes.size()), static_cast<int>(modele.entetes.size()), parent);
  t->setObjectName(nom);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::ContiguousSelection);
  t->verticalHeader()->hide();
  t->setWordWrap(false);
  t->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  QStringList tetes;
  for (const std::string& e : modele.entetes) {
    // The head is measured in the header's font, but against the width of a number in the cells'
    // font: heads fold to fit the columns their figures need.
    tetes << replie(e, QFontMetrics(t->horizontalHeader()->font()), largeurnombre(t->font()));
  }
  t->setHorizontalHeaderLabels(tetes);
  for (int i = 0; i < t->rowCount(); ++i) {
    for (int j = 0; j < t->columnCount(); ++j) {
      auto* c = new QTableWidgetItem;
      // Names on the left, figures on the right so that their last digits line up.
      c->setTextAlignment(j == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
      t->setItem(i, j, c);
    }
  }
  return t;
}

// Columns as wide as their heads and the widest number the program writes, so that they never
// change width while the figures change.
void largeurs(QTableWidget* t, int premiere)
{
  const int nombre = largeurnombre(t->font());
  const QFontMetrics mt(t->horizontalHeader()->font());
  for (int j = 0; j < t->columnCount(); ++j) {
    int tete = 0;
    for (const QString& l : t->horizontalHeaderItem(j)->text().split(QLatin1Char('\n'))) {
      // A folded head counts by its widest line. With lines of 70 and 95 pixels it needs 95 + 12 =
      // 107, and the column takes that if a number needs less.
      tete = std::max(tete, mt.horizontalAdvance(l) + 12);
    }
    t->setColumnWidth(j, std::max(tete, j == 0 ? premiere : nombre));
  }
  t->resizeRowsToContents();
}

// The size that shows a whole table without scroll bars.
QSize entiere(const QTableWidget* t)
{
  int W = 2 * t->frameWidth();
  for (int j = 0; j < t->columnCount(); ++j) {
    W += t->columnWidth(j);
  }
  // The header's height comes from its size hint, since it has not been laid out when the
  // constructor asks.
  int H = 2 * t->frameWidth() + t->horizontalHeader()->sizeHint().height();
  for (int i = 0; i < t->rowCount(); ++i) {
    H += t->rowHeight(i);
  }
  return {W, H};
}

// What each figure of the switch-on is, on its name.
void bulles(QTableWidget* transitoire)
{
  const QString textes[] = {
      qtraduit("fenetremesuresqt",
               "1 / (m ω0) : l'enveloppe du régime libre décroît de e en τ ; pour m > 1, la plus lente des deux"),
      qtraduit("fenetremesuresqt", "Pour m > 1 seulement : la plus rapide des deux constantes de temps du régime libre"),
      qtraduit("fenetremesuresqt", "Pour m < 1 : 2π / (ω0 √(1 − m²)), la période des oscillations du régime libre"),
      qtraduit("fenetremesuresqt",
               "Dernier instant où la sortie s'écarte de la sortie permanente de plus de 5 % de son amplitude "
               "crête à crête (de sa valeur quand elle est constante)")};
  // Texts and rows are paired by position, so both must keep the same order. The bound of 4 is the
  // number of texts: a further row would simply have no tooltip.
  for (int i = 0; i < transitoire->rowCount() && i < 4; ++i) {
    transitoire->item(i, 0)->setToolTip(textes[i]);
  }
}

QPushButton* bouton(QWidget* parent, const QString& texte, const QString& nom, const QString& bulle)
{
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  b->setToolTip(bulle);
  return b;
}

} // namespace

fenetremesuresqt::fenetremesuresqt(fenetremesures& logique, QWidget* parent) : QWidget(parent, Qt::Window), l_(logique)
{
  setWindowTitle(qtraduit("fenetremesuresqt", "Mesures"));
  setObjectName(QStringLiteral("fenetremesures"));
  rangs_ = table(l_.rangs(), this, QStringLiteral("rangs"));
  rangs_->setToolTip(
      qtraduit("fenetremesuresqt", "Chaque rang : ce que contient l'entrée, ce qu'en fait le filtre, ce qui sort"));
  // The whole signals' figures and the switch-on's on two pages of the same place: the window
  // keeps the size it had with the first alone.
  auto* pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("pagesgrandeurs"));
  totaux_ = table(l_.totaux(), pages, QStringLiteral("totaux"));
  totaux_->setToolTip(qtraduit("fenetremesuresqt", "Les signaux entiers, entrée et sortie"));
  transitoire_ = table(l_.transitoire(), pages, QStringLiteral("transitoire"));
  transitoire_->setToolTip(
      qtraduit("fenetremesuresqt", "Le signal appliqué à t = 0, le filtre partant du repos (avec un filtre)"));
  bulles(transitoire_);
  legende_ = new QLabel(this);
  legende_->setObjectName(QStringLiteral("legende"));
  auto* copier = bouton(this, qtraduit("fenetremesuresqt", "&Copier"), QStringLiteral("copier"),
                        qtraduit("fenetremesuresqt", "Copie les tableaux (à coller dans un traitement de texte ou un tableur)"));
  QObject::connect(copier, &QPushButton::clicked, this, [this] { copie(); });
  auto* enregistrer = bouton(this, qtraduit("fenetremesuresqt", "&Enregistrer…"), QStringLiteral("enregistrer"),
                             qtraduit("fenetremesuresqt", "Enregistre les mesures dans un fichier CSV, à ouvrir dans un tableur"));
  QObject::connect(enregistrer, &QPushButton::clicked, this, [this] { l_.enregistre(); });

  // Has to come before the sizes are taken: entiere() adds up the column widths and row heights as
  // they stand.
  largeurspremieres();
  const QSize r = entiere(rangs_), d = entiere(transitoire_);
  QSize t = entiere(totaux_);
  // The rank table may shrink to 200 pixels and scroll; it also takes the spare height of the
  // window, while the two tables under the tabs are fixed at their whole size.
  rangs_->setMinimumHeight(std::min(r.height(), 200));
  totaux_->setFixedHeight(t.height());
  totaux_->setFixedWidth(t.width());
  transitoire_->setFixedHeight(d.height());
  transitoire_->setFixedWidth(d.width());
  pages->addTab(totaux_, qtraduit("fenetremesuresqt", "&Signaux entiers"));
  pages->addTab(transitoire_, qtraduit("fenetremesuresqt", "&Régime transitoire"));
  pages->setTabToolTip(1, transitoire_->toolTip());
  // From here t is the size of the tabs with their pages, no longer that of the totals table; the
  // window's size below counts on it.
  t = pages->minimumSizeHint();
  pages->setFixedSize(t);

  auto* pile = new QVBoxLayout(this);
  pile->addWidget(rangs_, 1);
  pile->addWidget(legende_);
  auto* bas = new QHBoxLayout;
  bas->addWidget(pages);
  bas->addStretch(1);
  auto* boutons = new QVBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(enregistrer);
  boutons->addWidget(copier);
  bas->addLayout(boutons);
  pile->addLayout(bas);
  const QMargins marges = pile->contentsMargins();
  const int largeurboutons = std::max(copier->sizeHint().width(), enregistrer->sizeHint().width());
  // As wide as the wider of the rank table and the bottom row: with 600 for the table, 400 for the
  // tabs, 100 for the buttons and a spacing of 6, that is max(600, 506) = 600, plus the margins.
  // The height stacks the three rows with two spacings between them.
  resize(std::max(r.width(), t.width() + largeurboutons + pile->spacing()) + marges.left() + marges.right(),
         r.height() + legende_->sizeHint().height() + t.height() + 2 * pile->spacing() + marges.top() + marges.bottom());
}

void fenetremesuresqt::largeurspremieres()
{
  // The first columns as wide as their longest names, in the language the tables show them.
  const QFontMetrics f(font());
  largeurs(rangs_, f.horizontalAdvance(qtraduit("tablesmesures", "Rang")) + 16);
  // The longest name is written out here, not searched for among the rows, so a longer row name
  // needs its text put here too.
  largeurs(totaux_, f.horizontalAdvance(qtraduit("tablesmesures", "Valeur efficace sans la moyenne (u)")) + 16);
  largeurs(transitoire_, f.horizontalAdvance(qtraduit("tablesmesures", "Constante de temps rapide τ₂ (s)")) + 16);
}

// The loops run over the table's own rows and columns, so the contents must have at least as many
// of each as the table was built with.
void fenetremesuresqt::remplis(QTableWidget* t, const tableau& contenu)
{
  for (int i = 0; i < t->rowCount(); ++i) {
    const auto& ligne = contenu.lignes[static_cast<std::size_t>(i)];
    for (int j = 0; j < t->columnCount(); ++j) {
      t->item(i, j)->setText(qt(ligne[static_cast<std::size_t>(j)]));
    }
  }
}

void fenetremesuresqt::synchronise()
{
  if (l_.visible() && isHidden()) {
    show(); // which fills the tables
    // show() has already come back here through showEvent(), with the window no longer hidden, and
    // filled the tables; going on would fill them twice.
    return;
  }
  if (!l_.visible() && !isHidden()) {
    hide();
  }
  if (!isVisible()) {
    return;
  }
  remplis(rangs_, l_.rangs());
  remplis(totaux_, l_.totaux());
  remplis(transitoire_, l_.transitoire());
  legende_->setText(qt(l_.legende()));
}

void fenetremesuresqt::showEvent(QShowEvent* e)
{
  QWidget::showEvent(e);
  l_.montre(); // shown some other way than by the logic: the logic follows
  synchronise();
}

void fenetremesuresqt::closeEvent(QCloseEvent* e)
{
  QWidget::closeEvent(e);
  // The base class answers first, and the logic hears only of a close that goes ahead, so the two
  // do not disagree on whether the window is open.
  if (e->isAccepted()) {
    l_.cache();
  }
}

void fenetremesuresqt::copie()
{
  // Both forms travel in one object, and the program that pastes takes the one it understands. The
  // clipboard becomes its owner, so it is not deleted here.
  auto* donnees = new QMimeData;
  donnees->setHtml(qt(l_.html()));
  donnees->setText(qt(l_.texte()));
  QApplication::clipboard()->setMimeData(donnees);
}

} // namespace harmonie
