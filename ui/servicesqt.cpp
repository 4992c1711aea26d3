#include "ui/servicesqt.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>

#include "ui/ciblepeintre.h"
#include "ui/copievectorielle.h"
#include "ui/couleurqt.h"
#include "ui/ecrivainqt.h"
#include "ui/outilsqt.h"
#include "ui/traductions.h"

namespace harmonie {

void installepolices()
{
  QFont::insertSubstitution(familleinterface(), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Reference Specialty"), QStringLiteral("Liberation Sans"));
}

QWidget* servicesqt::hote() const
{
  QWidget* actif = QApplication::activeWindow();
  return actif != nullptr ? actif : parent_.data();
}

namespace {

// A box is modal to the window that asked for it: that window waits for the answer while the
// other windows stay usable, so that "Quitter" and the synthesizer window's close box still end
// the program while a box of the parameters dialog is open.
int attend(QDialog& boite)
{
  boite.setWindowModality(Qt::WindowModal);
  return boite.exec();
}

} // namespace

void servicesqt::affichemessage(const std::string& texte)
{
  QMessageBox boite(QMessageBox::Information, QApplication::applicationName(), qt(texte),
                    QMessageBox::Ok, hote());
  attend(boite);
}

void servicesqt::afficheerreur(const std::string& texte)
{
  QMessageBox boite(QMessageBox::Critical, qtraduit("servicesqt", "Erreur"), qt(texte), QMessageBox::Ok,
                    hote());
  attend(boite);
}

namespace {

// A box wide enough for its whole title in the window manager's title bar: the title in a bold
// face of the interface's size, with room for the bar's icon and buttons.
int largeurpourtitre(const QWidget& boite)
{
  QFont f = QApplication::font();
  f.setBold(true);
  constexpr int bordsetboutons = 120;
  return QFontMetrics(f).horizontalAdvance(boite.windowTitle()) + bordsetboutons;
}

} // namespace

std::optional<std::string> servicesqt::demandetexte(const std::string& titre, const std::string& invite,
                                                const std::string& defaut)
{
  QInputDialog boite(hote());
  boite.setWindowTitle(qt(titre));
  boite.setLabelText(qt(invite));
  boite.setInputMode(QInputDialog::TextInput);
  boite.setTextValue(qt(defaut));
  // The box keeps its layout's size: the field makes it wide enough for its title.
  if (auto* champ = boite.findChild<QLineEdit*>()) {
    const QMargins marges = boite.layout() != nullptr ? boite.layout()->contentsMargins() : QMargins();
    champ->setMinimumWidth(largeurpourtitre(boite) - marges.left() - marges.right());
  }
  if (attend(boite) != QDialog::Accepted) {
    return std::nullopt;
  }
  return boite.textValue().toStdString();
}

std::optional<couleur> servicesqt::choisitcouleur(couleur courante)
{
  // Qt's own dialog, not the desktop's: it speaks the program's language whatever the system's,
  // under a title of ours (Qt's English one spells "Color" beside our "colour").
  QColorDialog boite(versqt(courante), hote());
  boite.setOption(QColorDialog::DontUseNativeDialog);
  boite.setWindowTitle(qtraduit("servicesqt", "Choisir une couleur"));
  if (attend(boite) != QDialog::Accepted || !boite.selectedColor().isValid()) {
    return std::nullopt;
  }
  return depuisqt(boite.selectedColor());
}

std::optional<policechoisie> servicesqt::choisitpolice(const policechoisie& courante)
{
  QFont initiale(qt(courante.nom));
  initiale.setPointSize(std::max(1, courante.taille));
  QFontDialog boite(initiale, hote());
  boite.setOption(QFontDialog::DontUseNativeDialog);
  if (attend(boite) != QDialog::Accepted) {
    return std::nullopt;
  }
  const QFont f = boite.selectedFont();
  int points = f.pointSize();
  if (points <= 0) {
    points = std::max(1, f.pixelSize() * 72 / 96);
  }
  return policechoisie{f.family().toStdString(), points};
}

std::optional<std::string> servicesqt::demandefichier(const std::string& titre, const std::string& defaut,
                                                      const std::string& filtre)
{
  // Qt's own box, like the colour and font pickers: it speaks the program's language whatever the desktop.
  QFileDialog boite(hote(), qt(titre), QString(), qt(filtre));
  boite.setOption(QFileDialog::DontUseNativeDialog);
  boite.setAcceptMode(QFileDialog::AcceptSave);
  boite.setFileMode(QFileDialog::AnyFile);
  boite.setDefaultSuffix(QFileInfo(qt(defaut)).suffix());
  boite.selectFile(qt(defaut));
  if (attend(boite) != QDialog::Accepted || boite.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return QFile::encodeName(boite.selectedFiles().constFirst()).toStdString();
}

std::optional<std::string> servicesqt::ecrisfichier(const std::string& fichier, const std::string& octets)
{
  return ecrivainqt().ecris(fichier, octets);
}

void servicesqt::copie(int W, int H, const routinedessin& dessine, const std::string& titre)
{
  auto* donnees = new QMimeData;
  donnees->setData(typesvg, ensvg(W, H, dessine, qt(titre)));
  donnees->setData(typepdf, enpdf(W, H, dessine, qt(titre)));
  donnees->setData(typepng, enpng(W, H, dessine));
  QApplication::clipboard()->setMimeData(donnees);
}

} // namespace harmonie
