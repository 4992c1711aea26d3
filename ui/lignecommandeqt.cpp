#include "ui/lignecommandeqt.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstring>

namespace harmonie {

namespace {

struct option {
  const char* nom;
  const char* valeur; // nullptr: a flag
  const char* aide;
};

// In the order the help lists them.
const option options[] = {
    {"preset", "S|C|T|M|B|R",
     "Forme prédéfinie : S synthèse libre, C carré, T triangle, M monoalternance, B bialternance, R "
     "redressement triphasé."},
    {"harmonique", "N=AMP[@PHASE]",
     "Harmonique de rang N (1 à 12) d'amplitude AMP (0 à 100 %) et de phase PHASE (-90, 0, 90 ou 180 °). "
     "Se répète."},
    {"moyenne", "P", "Valeur moyenne en % de la valeur pour 100 % (-400 à 400)."},
    {"frequence", "HZ", "Fréquence du fondamental en Hz (nombre entier de 1 à 999999)."},
    {"val100", "V", "Valeur pour 100 % (supérieure à 0, au plus 1E300)."},
    {"periodes", "N", "Nombre de périodes affichées (supérieur à 0, inférieur à 10)."},
    {"filtre", "S|B|H|P|C",
     "Filtre : S sans, B passe-bas, H passe-haut, P passe-bande, C coupe-bande."},
    {"f0", "HZ", "Fréquence caractéristique du filtre en Hz (plus de 0,5, au plus 1000000 ; arrondie au hertz)."},
    {"m", "M", "Amortissement du filtre (0,0001 à 5 ; par pas de 0,005)."},
    {"mesures", "FICHIER",
     "Écrit le tableau des mesures sans ouvrir de fenêtre : .csv, .html, ou - pour du CSV sur la sortie "
     "standard."},
    {"temps", "FICHIER", "Écrit le graphe temporel sans ouvrir de fenêtre : .svg, .pdf ou .png."},
    {"spectre", "FICHIER",
     "Écrit les spectres d'entrée et de sortie sans ouvrir de fenêtre : .svg, .pdf ou .png."},
    {"bode", "FICHIER",
     "Écrit la réponse du filtre (diagramme de Bode) sans ouvrir de fenêtre : .svg, .pdf ou .png."},
    {"son", "FICHIER.wav", "Écrit 2 s du signal en son (48 kHz, 16 bits, mono) sans ouvrir de fenêtre."},
    {"ecoute", "entree|sortie", "Ce que --son fait entendre : l'entrée (par défaut) ou la sortie du filtre."},
    {"taille", "LxH", "Taille des images écrites en pixels (51 à 1134 chacune ; 567x416 sinon)."},
    {"help", nullptr, "Affiche cette aide."},
};

QString francais(const char* s) { return QString::fromUtf8(s); }

} // namespace

std::optional<formatimage> formatde(const QString& fichier)
{
  const QString ext = QFileInfo(fichier).suffix().toLower();
  if (ext == QLatin1String("svg")) {
    return formatimage::svg;
  }
  if (ext == QLatin1String("pdf")) {
    return formatimage::pdf;
  }
  if (ext == QLatin1String("png")) {
    return formatimage::png;
  }
  return std::nullopt;
}

QStringList argumentsde(int argc, const char* const* argv)
{
  QStringList r;
  for (int i = 0; i < argc; ++i) {
    r.append(QString::fromLocal8Bit(argv[i]));
  }
  return r;
}

bool optionsqt(const QStringList& arguments)
{
  static const char* const qt[] = {
      "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
      "qwindowicon", "qwindowtitle", "reverse", "session", "style", "stylesheet", "widgetcount",
      "display", "geometry", "title", "name", "visual", "ncols", "cmap", "nograb", "dograb", "sync"};
  for (const QString& a : arguments) {
    if (a.startsWith(QLatin1Char('-')) && !a.startsWith(QLatin1String("--"))) {
      const QString nom = a.mid(1).section(QLatin1Char('='), 0, 0);
      for (const char* q : qt) {
        if (nom == QLatin1String(q)) {
          return true;
        }
      }
    }
  }
  return false;
}

QString aidecommande(const QString& programme)
{
  QString t = francais("Utilisation : ") + programme + francais(" [options]\n\n"
      "Sans option d'écriture (--mesures, --temps, --spectre, --bode, --son), ouvre\n"
      "les fenêtres dans l'état donné.\n"
      "Les nombres s'écrivent avec un point ou une virgule.\n\n"
      "Options :\n");
  for (const option& o : options) {
    QString tete = QStringLiteral("  --") + QLatin1String(o.nom);
    if (std::strcmp(o.nom, "help") == 0) {
      tete = QStringLiteral("  -h, --help");
    }
    if (o.valeur != nullptr) {
      tete += QLatin1Char(' ') + QLatin1String(o.valeur);
    }
    // The description folded at 80 columns, beside the option's name.
    constexpr int marge = 30;
    QString ligne = tete.leftJustified(marge - 1) + QLatin1Char(' ');
    bool premier = true;
    for (const QString& mot : francais(o.aide).split(QLatin1Char(' '))) {
      if (!premier && ligne.size() + 1 + mot.size() > 80) {
        t += ligne + QLatin1Char('\n');
        ligne = QString(marge, QLatin1Char(' '));
        premier = true;
      }
      ligne += (premier ? QString() : QStringLiteral(" ")) + mot;
      premier = false;
    }
    t += ligne + QLatin1Char('\n');
  }
  t += francais("\nExemple :\n  ") + programme +
       francais(" --preset C --filtre B --f0 300 --m 0,2 \\\n      --mesures mesures.csv --temps carre.svg\n");
  return t;
}

std::variant<commande, QString> analyse(const QStringList& arguments)
{
  QCommandLineParser p;
  p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const option& o : options) {
    QStringList noms{QLatin1String(o.nom)};
    if (std::strcmp(o.nom, "help") == 0) {
      noms.append(QStringLiteral("h"));
    }
    QCommandLineOption q(noms, francais(o.aide));
    if (o.valeur != nullptr) {
      q.setValueName(QLatin1String(o.valeur));
    }
    p.addOption(q);
  }
  if (!p.parse(arguments)) {
    const QStringList inconnues = p.unknownOptionNames();
    if (!inconnues.isEmpty()) {
      return francais("Option inconnue : « --") + inconnues.first() +
             francais(" ». La liste des options : --help.");
    }
    // Qt names the option in quotes: "Missing value after '--m'."
    const QString nom = p.errorText().section(QLatin1Char('\''), 1, 1);
    return francais("L'option « ") + nom + francais(" » attend une valeur. La liste des options : --help.");
  }
  if (!p.positionalArguments().isEmpty()) {
    return francais("Argument inattendu : « ") + p.positionalArguments().first() +
           francais(" ». La liste des options : --help.");
  }
  commande c;
  c.aide = p.isSet(QStringLiteral("help"));
  auto une = [&p](const char* nom) -> std::optional<std::string> {
    const QString n = QLatin1String(nom);
    if (!p.isSet(n)) {
      return std::nullopt;
    }
    return p.values(n).last().toStdString(); // the last one given wins
  };
  c.etat.preset = une("preset");
  for (const QString& h : p.values(QStringLiteral("harmonique"))) {
    c.etat.harmoniques.push_back(h.toStdString());
  }
  c.etat.moyenne = une("moyenne");
  c.etat.frequence = une("frequence");
  c.etat.val100 = une("val100");
  c.etat.periodes = une("periodes");
  c.etat.filtre = une("filtre");
  c.etat.f0 = une("f0");
  c.etat.m = une("m");
  c.etat.taille = une("taille");
  auto fichier = [&p](const char* nom) -> std::optional<QString> {
    const QString n = QLatin1String(nom);
    return p.isSet(n) ? std::optional(p.values(n).last()) : std::nullopt;
  };
  c.mesures = fichier("mesures");
  c.temps = fichier("temps");
  c.spectre = fichier("spectre");
  c.bode = fichier("bode");
  c.son = fichier("son");
  if (c.son && QFileInfo(*c.son).suffix().toLower() != QLatin1String("wav")) {
    return francais("Valeur refusée pour --son : « ") + *c.son + francais(" ». Attendu : un fichier .wav.");
  }
  if (const auto q = fichier("ecoute")) {
    if (*q == QLatin1String("entree")) {
      c.quoi = ecoute::entree;
    } else if (*q == QLatin1String("sortie")) {
      c.quoi = ecoute::sortie;
    } else {
      return francais("Valeur refusée pour --ecoute : « ") + *q + francais(" ». Attendu : entree ou sortie.");
    }
  }
  if (c.mesures && *c.mesures != QLatin1String("-")) {
    const QString ext = QFileInfo(*c.mesures).suffix().toLower();
    if (ext != QLatin1String("csv") && ext != QLatin1String("html") && ext != QLatin1String("htm")) {
      return francais("Valeur refusée pour --mesures : « ") + *c.mesures +
             francais(" ». Attendu : un fichier .csv ou .html, ou - pour la sortie standard.");
    }
  }
  for (const auto& [nom, f] : {std::pair{"temps", c.temps}, std::pair{"spectre", c.spectre}, std::pair{"bode", c.bode}}) {
    if (f && !formatde(*f)) {
      return francais("Valeur refusée pour --") + QLatin1String(nom) + francais(" : « ") + *f +
             francais(" ». Attendu : un fichier .svg, .pdf ou .png.");
    }
  }
  return c;
}

} // namespace harmonie
