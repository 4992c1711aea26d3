/*
 * Switches two sets of texts separately: the program's own, through a catalogue handed to
 * installecatalogue, and Qt's, through a translator installed on the application.
 * chargetraductions reads the language left active by choisitlangue, so it runs after it, once the
 * application exists. qtraduit looks its texts up through traduit.
 */
#include "ui/traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <cstdlib>

namespace harmonie {

namespace {

// The English catalogue through Qt's translator.
class catalogueqt final : public catalogue {
public:
  bool charge() { return t_.load(QStringLiteral(":/traductions/harmonie_en.qm")); }
  langue langage() const override { return langue::anglais; }
  std::string traduction(const char* contexte, const char* source) const override
  {
    return t_.translate(contexte, source).toStdString();
  }

private:
  QTranslator t_;
};

const catalogue* catalogueanglaisqt()
{
  static catalogueqt c;
  // Read once, at the first request for English: a failed load is remembered too and gives nullptr
  // at each later call.
  static const bool lu = c.charge();
  return lu ? &c : nullptr;
}

} // namespace

langue languedusysteme()
{
  return languedesmessages(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

bool choisitlangue(langue l)
{
  if (l == langue::francais) {
    installecatalogue(nullptr);
    return true;
  }
  const catalogue* c = catalogueanglaisqt();
  installecatalogue(c);
  return c != nullptr;
}

bool chargetraductions()
{
  // Becomes null when the translator is deleted, here or with the application that owns it, so a
  // failed change of language is tried again at the next call.
  static QPointer<QTranslator> installee;
  static langue sienne = langue::francais;
  const langue l = langueactive();
  if (installee && sienne == l) {
    return true;
  }
  if (installee) {
    QCoreApplication::removeTranslator(installee);
    delete installee;
  }
  auto* t = new QTranslator(QCoreApplication::instance());
  const QString nom = l == langue::anglais ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_fr");
  if (!t->load(nom, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  // Qt's English catalogue is empty (its texts are English): installed all the same, it is
  // refused as one with nothing to say.
  if (!QCoreApplication::installTranslator(t) && !t->isEmpty()) {
    delete t;
    return false;
  }
  installee = t;
  sienne = l;
  return true;
}

QString qtraduit(const char* contexte, const char* source)
{
  return QString::fromStdString(traduit(contexte, source));
}

} // namespace harmonie
