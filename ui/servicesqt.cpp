#include "ui/servicesqt.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>

#include "ui/ciblepeintre.h"
#include "ui/copievectorielle.h"
#include "ui/couleurqt.h"
#include "ui/outilsqt.h"

void installepolices()
{
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Reference Specialty"), QStringLiteral("Liberation Sans"));
}

QWidget* servicesqt::hote() const
{
  QWidget* actif = QApplication::activeWindow();
  return actif != nullptr ? actif : parent_.data();
}

void servicesqt::ShowMessage(const std::string& texte)
{
  QMessageBox::information(hote(), QApplication::applicationName(), qt(texte));
}

void servicesqt::MessageErreur(const std::string& texte)
{
  QMessageBox::critical(hote(), QStringLiteral("Erreur"), qt(texte));
}

std::optional<std::string> servicesqt::InputBox(const std::string& titre, const std::string& invite,
                                                const std::string& defaut)
{
  bool ok = false;
  const QString r = QInputDialog::getText(hote(), qt(titre), qt(invite), QLineEdit::Normal,
                                          qt(defaut), &ok);
  if (!ok) {
    return std::nullopt;
  }
  return r.toStdString();
}

std::optional<couleur> servicesqt::choisitcouleur(couleur courante)
{
  // Qt's own dialogs, not the desktop's: they speak French whatever the system language.
  const QColor c = QColorDialog::getColor(versqt(courante), hote(), QString(),
                                          QColorDialog::DontUseNativeDialog);
  if (!c.isValid()) {
    return std::nullopt;
  }
  return depuisqt(c);
}

std::optional<policechoisie> servicesqt::choisitpolice(const policechoisie& courante)
{
  bool ok = false;
  QFont initiale(qt(courante.nom));
  initiale.setPointSize(std::max(1, courante.taille));
  const QFont f = QFontDialog::getFont(&ok, initiale, hote(), QString(),
                                       QFontDialog::DontUseNativeDialog);
  if (!ok) {
    return std::nullopt;
  }
  int points = f.pointSize();
  if (points <= 0) {
    points = std::max(1, f.pixelSize() * 72 / 96);
  }
  return policechoisie{f.family().toStdString(), points};
}

void servicesqt::copie(int W, int H, const routinedessin& dessine, const std::string& titre)
{
  auto* donnees = new QMimeData;
  donnees->setData(typesvg, ensvg(W, H, dessine, qt(titre)));
  donnees->setData(typepdf, enpdf(W, H, dessine, qt(titre)));
  donnees->setData(typepng, enpng(W, H, dessine));
  QApplication::clipboard()->setMimeData(donnees);
}
