#include "ui/menufichierqt.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include "ui/ecrivainqt.h"
#include "ui/outilsqt.h"
#include "ui/traductions.h"

namespace harmonie {

namespace {

const QString clerecents = QStringLiteral("fichiers/recents");

// Where the recent list is kept between sessions.
QSettings preferences()
{
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("harmonieetfiltre"),
                   QStringLiteral("harmonie"));
}

std::string chemintexte(const QString& chemin) { return QFile::encodeName(chemin).toStdString(); }
QString cheminqt(const std::string& chemin) { return QFile::decodeName(QByteArray::fromStdString(chemin)); }

std::vector<std::string> entexte(const QStringList& l)
{
  std::vector<std::string> t;
  for (const QString& c : l) {
    t.push_back(chemintexte(c));
  }
  return t;
}

QStringList enqt(const std::vector<std::string>& t)
{
  QStringList l;
  for (const std::string& c : t) {
    l.push_back(cheminqt(c));
  }
  return l;
}

void enregistrerecents(const std::vector<std::string>& recents) { preferences().setValue(clerecents, enqt(recents)); }

// The first local file of a drag, if any.
QString fichierglisse(const QMimeData* d)
{
  if (d == nullptr) {
    return {};
  }
  for (const QUrl& u : d->urls()) {
    if (u.isLocalFile()) {
      return u.toLocalFile();
    }
  }
  return {};
}

} // namespace

QString filtrereglages()
{
  return qtraduit("menufichierqt", "Réglages de harmonie et filtre (*.%1);;Tous les fichiers (*)")
      .arg(QString::fromLatin1(extensionreglages.data(), static_cast<qsizetype>(extensionreglages.size())));
}

menufichierqt::menufichierqt(QMenu* menu, QWidget* fenetre, reglagesouverts& document, services& s,
                             std::function<void()> actualise)
    : fenetre_(fenetre), document_(document), s_(s), actualise_(std::move(actualise))
{
  menu->setToolTipsVisible(true);
  connect(entreemenu(menu, qtraduit("menufichierqt", "&Nouveau"), "nouveau",
                     qtraduit("menufichierqt", "Revient aux réglages de départ"), QKeySequence::New),
          &QAction::triggered, this, [this] { nouveau(); });
  connect(entreemenu(menu, qtraduit("menufichierqt", "&Ouvrir…"), "ouvrir",
                     qtraduit("menufichierqt", "Ouvre des réglages enregistrés"), QKeySequence::Open),
          &QAction::triggered, this, [this] { ouvre(); });
  connect(entreemenu(menu, qtraduit("menufichierqt", "&Enregistrer"), "enregistrer",
                     qtraduit("menufichierqt", "Enregistre les réglages dans le fichier ouvert"), QKeySequence::Save),
          &QAction::triggered, this, [this] { enregistre(); });
  connect(entreemenu(menu, qtraduit("menufichierqt", "Enregistrer &sous…"), "enregistrersous",
                     qtraduit("menufichierqt", "Enregistre les réglages dans un nouveau fichier"),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
          &QAction::triggered, this, [this] { enregistresous(); });
  menu->addSeparator();
  recents_ = menu->addMenu(qtraduit("menufichierqt", "Fichiers &récents"));
  recents_->setObjectName(QStringLiteral("recents"));
  recents_->setToolTipsVisible(true);
  connect(menu, &QMenu::aboutToShow, this, [this] { remplisrecents(); });
  remplisrecents();
}

void menufichierqt::remplisrecents()
{
  recents_->clear();
  const QStringList l = recents();
  for (qsizetype i = 0; i < l.size(); ++i) {
    const QString chemin = l[i];
    QAction* a = recents_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(chemin).fileName()));
    a->setToolTip(chemin);
    connect(a, &QAction::triggered, this, [this, chemin] { ouvrefichier(chemin); });
  }
  recents_->setEnabled(!l.isEmpty());
}

QStringList menufichierqt::recents() const { return preferences().value(clerecents).toStringList(); }

void menufichierqt::retiens(const QString& chemin)
{
  enregistrerecents(ajouterecent(entexte(recents()), chemintexte(QFileInfo(chemin).absoluteFilePath())));
  remplisrecents();
}

void menufichierqt::nouveau()
{
  if (peutcontinuer()) {
    document_.nouveau();
    actualise_();
  }
}

void menufichierqt::ouvre()
{
  if (!peutcontinuer()) {
    return;
  }
  const QString chemin = QFileDialog::getOpenFileName(fenetre_, qtraduit("menufichierqt", "Ouvrir des réglages"),
                                                      dossierdepart(), filtrereglages());
  if (!chemin.isEmpty()) {
    lis(chemin);
  }
}

bool menufichierqt::ouvrefichier(const QString& chemin) { return peutcontinuer() && lis(chemin); }

QString menufichierqt::dossierdepart() const
{
  if (document_.chemin()) {
    return QFileInfo(cheminqt(*document_.chemin())).absolutePath();
  }
  const QStringList l = recents();
  if (!l.isEmpty() && QFileInfo(QFileInfo(l.constFirst()).absolutePath()).isDir()) {
    return QFileInfo(l.constFirst()).absolutePath();
  }
  return QDir::homePath();
}

bool menufichierqt::lis(const QString& chemin)
{
  const std::string c = chemintexte(chemin);
  std::string raison;
  std::optional<erreurreglages> faute;
  if (const auto texte = lisfichier(c, raison)) {
    faute = document_.ouvre(c, *texte);
  } else {
    faute = erreurreglages{0, raison};
  }
  actualise_();
  if (faute) {
    s_.afficheerreur(messageouverture(chemintexte(QFileInfo(chemin).fileName()), faute->message));
    if (faute->ligne == 0 && !QFileInfo::exists(chemin)) {
      enregistrerecents(retirerecent(entexte(recents()), chemintexte(QFileInfo(chemin).absoluteFilePath())));
      remplisrecents();
    }
    return false;
  }
  retiens(chemin);
  return true;
}

void menufichierqt::ouvert(const QString& chemin) { retiens(chemin); }

bool menufichierqt::ecris(const QString& chemin)
{
  const std::string texte = document_.texte();
  ecrivainqt e;
  if (const auto raison = e.ecris(chemintexte(chemin), texte)) {
    s_.afficheerreur(remplis(traduit("menufichierqt", "Impossible d'enregistrer « %1 » : %2."),
                             {chemintexte(QFileInfo(chemin).fileName()), *raison}));
    return false;
  }
  document_.enregistre(chemintexte(chemin), texte);
  retiens(chemin);
  actualise_();
  return true;
}

bool menufichierqt::enregistre()
{
  return document_.chemin() ? ecris(cheminqt(*document_.chemin())) : enregistresous();
}

bool menufichierqt::enregistresous()
{
  QFileDialog boite(fenetre_, qtraduit("menufichierqt", "Enregistrer les réglages"));
  boite.setAcceptMode(QFileDialog::AcceptSave);
  boite.setNameFilter(filtrereglages());
  boite.setDefaultSuffix(QString::fromLatin1(extensionreglages.data(), static_cast<qsizetype>(extensionreglages.size())));
  // In the open lesson's folder (a path given on the command line may be relative), else in the
  // last one's.
  boite.setDirectory(dossierdepart());
  boite.selectFile(document_.chemin() ? QFileInfo(cheminqt(*document_.chemin())).fileName()
                                      : qtraduit("menufichierqt", "leçon.harmonie"));
  if (boite.exec() != QDialog::Accepted || boite.selectedFiles().isEmpty()) {
    return false;
  }
  return ecris(cheminqt(avecextension(chemintexte(boite.selectedFiles().constFirst()))));
}

bool menufichierqt::peutcontinuer()
{
  if (!document_.modifie()) {
    return true;
  }
  const bool dejaenregistre = document_.chemin().has_value();
  const QString texte =
      dejaenregistre ? qtraduit("menufichierqt", "Les réglages de « %1 » ont changé depuis leur enregistrement.")
                           .arg(QFileInfo(cheminqt(*document_.chemin())).fileName())
                     : qtraduit("menufichierqt", "Les réglages ont changé et n'ont jamais été enregistrés.");
  QMessageBox boite(QMessageBox::Warning, qtraduit("menufichierqt", "Réglages modifiés"), texte,
                    QMessageBox::NoButton, fenetre_);
  boite.setInformativeText(qtraduit("menufichierqt", "Les enregistrer ?"));
  QPushButton* oui = boite.addButton(qtraduit("menufichierqt", "&Enregistrer"), QMessageBox::AcceptRole);
  QPushButton* non = boite.addButton(qtraduit("menufichierqt", "&Ne pas enregistrer"), QMessageBox::DestructiveRole);
  boite.addButton(qtraduit("menufichierqt", "Annuler"), QMessageBox::RejectRole)
      ->setObjectName(QStringLiteral("annuler"));
  boite.setDefaultButton(oui);
  oui->setObjectName(QStringLiteral("enregistrer"));
  non->setObjectName(QStringLiteral("abandonner"));
  boite.exec();
  if (boite.clickedButton() == oui) {
    return enregistre();
  }
  return boite.clickedButton() == non;
}

void menufichierqt::accepteglisser(QWidget* fenetre)
{
  fenetre->setAcceptDrops(true);
  fenetre->installEventFilter(this);
}

bool menufichierqt::eventFilter(QObject* objet, QEvent* e)
{
  switch (e->type()) {
  case QEvent::DragEnter:
  case QEvent::DragMove: {
    auto* d = static_cast<QDropEvent*>(e);
    glisse_ = fichierglisse(d->mimeData());
    if (glisse_.isEmpty()) {
      return QObject::eventFilter(objet, e);
    }
    d->acceptProposedAction();
    return true;
  }
  case QEvent::DragLeave:
    glisse_.clear();
    return QObject::eventFilter(objet, e);
  case QEvent::Drop: {
    auto* d = static_cast<QDropEvent*>(e);
    // The file seen while dragging: some sources no longer answer once the button is released.
    QString chemin = fichierglisse(d->mimeData());
    if (chemin.isEmpty()) {
      chemin = glisse_;
    }
    glisse_.clear();
    if (chemin.isEmpty()) {
      return QObject::eventFilter(objet, e);
    }
    d->acceptProposedAction();
    // Opened once the drop is over: the boxes it may open must not hold the other program.
    QTimer::singleShot(0, this, [this, chemin] { ouvrefichier(chemin); });
    return true;
  }
  default:
    return QObject::eventFilter(objet, e);
  }
}

} // namespace harmonie
