// The real program's command line, run as a user runs it: without a display for the exports.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

#include "tests/support/banc.h"
#include "physics/son.h"
#include "commandline/etatcommande.h"
#include "commandline/reglagesfichier.h"
#include "windows/tablesmesures.h"

using namespace harmonie;

namespace {

struct resultat {
  int statut;
  QByteArray sortie, erreurs;
};

// The program with these arguments, with no display at all (or only the X display named), with
// the environment's locale variables but any asking for English (the suites' French) or, when
// given, those variables only; `enfant` runs in the child before the program starts, `programme`
// runs in place of the program (with the program's path in HF_PROGRAMME).
resultat lance(const QStringList& arguments, const QString& dossier = QString(), const QString& display = QString(),
               const std::vector<std::pair<QString, QString>>& locale = {}, const std::function<void()>& enfant = {},
               const QString& programme = QStringLiteral(HF_PROGRAMME))
{
  QProcess p;
  if (enfant) {
    p.setChildProcessModifier(enfant);
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_MESSAGES"}) {
    env.remove(QLatin1String(v));
  }
  for (const char* v : {"LC_ALL", "LANG"}) {
    if (!locale.empty() || env.value(QLatin1String(v)).startsWith(QLatin1String("en"))) {
      env.remove(QLatin1String(v));
    }
  }
  for (const auto& [nom, valeur] : locale) {
    env.insert(nom, valeur);
  }
  if (!display.isEmpty()) {
    env.insert(QStringLiteral("DISPLAY"), display);
  }
  env.insert(QStringLiteral("HF_PROGRAMME"), QStringLiteral(HF_PROGRAMME));
  p.setProcessEnvironment(env);
  if (!dossier.isEmpty()) {
    p.setWorkingDirectory(dossier);
  }
  p.start(programme, arguments);
  EXPECT_TRUE(p.waitForFinished(60000));
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
          p.readAllStandardError()};
}

QByteArray lis(const QString& fichier)
{
  QFile f(fichier);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Commande, ExportsWithoutADisplay)
{
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  const resultat r = lance({"--preset", "C", "--harmonique", "2=40@90", "--filtre", "B", "--f0", "300",
                            "--m", "0,2", "--val100", "2", "--moyenne", "-25", "--taille", "600x400",
                            "--mesures", "m.csv", "--temps", "t.svg", "--spectre", "s.png"},
                           d.path());
  ASSERT_EQ(r.statut, 0) << r.erreurs.toStdString();
  EXPECT_TRUE(r.sortie.isEmpty());

  // The CSV is the one of the same options applied to the program's logic.
  banc b;
  optionsetat o;
  o.preset = "C";
  o.harmoniques = {"2=40@90"};
  o.filtre = "B";
  o.f0 = "300";
  o.m = "0,2";
  o.val100 = "2";
  o.moyenne = "-25";
  appliqueoptions(b.p, o);
  const std::string csv = lis(d.filePath("m.csv")).toStdString();
  EXPECT_EQ(csv, encsv(calculmesures(b.e), conventionnombres::portable()));
  // And it says what was asked: the square's rank 3, rank 2 at 90°, the mean of -25 % of 2.
  EXPECT_NE(csv.find("\n3,300,33,0,2.5,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\n2,200,40,90,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\nmoyenne,-0.5,-0.5\n"), std::string::npos) << csv;

  const QByteArray svg = lis(d.filePath("t.svg"));
  EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 600 400\""));
  EXPECT_TRUE(svg.contains("<title>Graphes temporels</title>"));
  QImage png;
  ASSERT_TRUE(png.loadFromData(lis(d.filePath("s.png")), "PNG"));
  EXPECT_EQ(png.size(), QSize(600, 400));
  // Both spectra: the input's yellow and the output's red lines are on it.
  bool jaune = false, rouge = false;
  for (int y = 0; y < png.height(); ++y) {
    for (int x = 0; x < png.width(); ++x) {
      const QRgb c = png.pixel(x, y);
      jaune = jaune || (qAlpha(c) == 255 && c == qRgb(255, 255, 0));
      rouge = rouge || (qAlpha(c) == 255 && c == qRgb(255, 0, 0));
    }
  }
  EXPECT_TRUE(jaune);
  EXPECT_TRUE(rouge);

  // An option given twice: the last one holds (m = 0.5 gives rank 1 a gain of 1 at f0).
  const resultat deux = lance({"--harmonique", "1=100", "--filtre", "B", "--f0", "100", "--m", "5", "--m", "0.5",
                               "--mesures", "-"});
  ASSERT_EQ(deux.statut, 0);
  EXPECT_TRUE(deux.sortie.contains("\n1,100,100,0,1,0,-90,100,-90\n")) << deux.sortie.toStdString();

  // The Bode plot, at the copy size.
  ASSERT_EQ(lance({"--filtre", "P", "--bode", "b.png"}, d.path()).statut, 0);
  QImage bode;
  ASSERT_TRUE(bode.loadFromData(lis(d.filePath("b.png")), "PNG"));
  EXPECT_EQ(bode.size(), QSize(567, 416));
  ASSERT_EQ(lance({"--bode", "b.svg", "--taille", "700x500"}, d.path()).statut, 0);
  EXPECT_TRUE(lis(d.filePath("b.svg")).contains("viewBox=\"0 0 700 500\""));

  // Two seconds of sound, before or after the filter.
  ASSERT_EQ(lance({"--preset", "C", "--filtre", "B", "--f0", "200", "--son", "s.wav", "--ecoute", "sortie"}, d.path()).statut, 0);
  const QByteArray wav = lis(d.filePath("s.wav"));
  EXPECT_EQ(wav.size(), 44 + 2 * 96000);
  EXPECT_TRUE(wav.startsWith("RIFF"));
  EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
  // The output's sound of the same state, sample for sample.
  banc son;
  optionsetat os;
  os.preset = "C";
  os.filtre = "B";
  os.f0 = "200";
  appliqueoptions(son.p, os);
  const std::vector<std::uint8_t> attendu = enwav(deuxsecondes(son.e, ecoute::sortie), 48000);
  EXPECT_TRUE(wav == QByteArray(reinterpret_cast<const char*>(attendu.data()), static_cast<qsizetype>(attendu.size())));

  // The PDF, the HTML and the CSV on standard output.
  ASSERT_EQ(lance({"--temps", "t.pdf", "--mesures", "m.html"}, d.path()).statut, 0);
  EXPECT_TRUE(lis(d.filePath("t.pdf")).startsWith("%PDF"));
  EXPECT_TRUE(lis(d.filePath("m.html")).contains("<td align=\"right\">100</td>"));
  const resultat s = lance({"--preset", "C", "--mesures", "-"});
  ASSERT_EQ(s.statut, 0);
  EXPECT_TRUE(s.sortie.startsWith("rang,frequence_hz,"));
  EXPECT_TRUE(s.sortie.contains("\n11,1100,9,0,1,0,0,9,0\n"));
}

TEST(Commande, RefusalsWriteNothing)
{
  QTemporaryDir d;
  struct cas {
    QStringList arguments;
    int statut;
    const char* message;
  };
  const cas table[] = {
      {{"--m", "7", "--mesures", "m.csv"}, 2, "Valeur refusée pour --m : « 7 »"},
      {{"--harmonique", "13=5", "--temps", "t.svg"}, 2, "--harmonique : « 13=5 »"},
      {{"--taille", "40x40", "--temps", "t.svg"}, 2, "--taille : « 40x40 »"},
      {{"--temps", "t.gif"}, 2, "Valeur refusée pour --temps : « t.gif »"},
      {{"--bode", "b.jpg"}, 2, "Valeur refusée pour --bode : « b.jpg »"},
      {{"--son", "s.mp3"}, 2, "Valeur refusée pour --son : « s.mp3 »"},
      {{"--son", "s.wav", "--ecoute", "milieu"}, 2, "Valeur refusée pour --ecoute : « milieu »"},
      {{"--mesures", "m.txt"}, 2, "Valeur refusée pour --mesures"},
      {{"--inconnue", "--mesures", "m.csv"}, 2, "Option inconnue : « --inconnue »"},
      {{"--mesures", "m.csv", "--m"}, 2, "L'option « --m » attend une valeur"},
      {{"--mesures", "m.csv", "a.harmonie", "en_trop"}, 2, "Argument inattendu : « en_trop »"},
      {{"--enregistre", "r.txt"}, 2, "Valeur refusée pour --enregistre : « r.txt »"},
      // A setup file that cannot be read, with or without an export.
      {{"absent.harmonie", "--mesures", "m.csv"}, 2, "Impossible d'ouvrir « absent.harmonie ». Fichier introuvable."},
      {{".", "--enregistre", "r.harmonie"}, 2, "Impossible d'ouvrir « . ». C'est un dossier"},
      // With one of Qt's own options, read once the application has taken it: still checked.
      {{"-platform", "offscreen", "--m", "abc", "--mesures", "m.csv"}, 2, "Valeur refusée pour --m : « abc »"},
      // Without an export either: refused before any window opens (and with no display here).
      {{"--frequence", "0"}, 2, "Valeur refusée pour --frequence : « 0 »"},
  };
  for (const cas& c : table) {
    const resultat r = lance(c.arguments, d.path());
    EXPECT_EQ(r.statut, c.statut) << c.message;
    EXPECT_TRUE(QString::fromUtf8(r.erreurs).contains(QString::fromUtf8(c.message)))
        << r.erreurs.toStdString();
    EXPECT_TRUE(QDir(d.path()).isEmpty()) << c.message;
  }
  // An unwritable place: a clear message naming it and status 1; nothing is written, neither
  // there nor at the other destinations, and the files already there stay whole.
  for (const char* nom : {"garde.csv", "t.svg"}) {
    QFile existant(d.filePath(QLatin1String(nom)));
    ASSERT_TRUE(existant.open(QIODevice::WriteOnly));
    existant.write("ancien");
  }
  ASSERT_TRUE(QDir(d.path()).mkdir(QStringLiteral("dossier.csv")));
  struct place {
    QString fichier;
    const char* raison;
  };
  const place places[] = {{d.filePath("garde.csv/dessous.csv"), "impossible de créer le fichier"},
                          {d.filePath("absent/m.csv"), "impossible de créer le fichier"},
                          {d.filePath("dossier.csv"), "c'est un dossier"}};
  for (const place& p : places) {
    // The refused destination last: the ones before it are not written either.
    const resultat r = lance({"--temps", "t.svg", "--spectre", "s.png", "--son", "n.wav", "--mesures", p.fichier}, d.path());
    EXPECT_EQ(r.statut, 1) << p.fichier.toStdString();
    const QString attendu = QStringLiteral("Impossible d'écrire « %1 » : %2").arg(p.fichier, QString::fromUtf8(p.raison));
    EXPECT_TRUE(QString::fromUtf8(r.erreurs).contains(attendu)) << r.erreurs.toStdString();
    EXPECT_EQ(lis(d.filePath("garde.csv")), "ancien");
    EXPECT_EQ(lis(d.filePath("t.svg")), "ancien") << "an export before the refused one";
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("garde.csv"), QStringLiteral("t.svg")}))
        << "no other file, no temporary file left";
  }
  // Every place writable: all written.
  const resultat r = lance({"--temps", "t.svg", "--mesures", "m.csv"}, d.path());
  EXPECT_EQ(r.statut, 0) << r.erreurs.toStdString();
  EXPECT_TRUE(lis(d.filePath("t.svg")).startsWith("<?xml"));
  EXPECT_TRUE(QFile::exists(d.filePath("m.csv")));
}

TEST(Commande, HelpInFrench)
{
  const resultat r = lance({"--help"});
  ASSERT_EQ(r.statut, 0);
  const QString aide = QString::fromUtf8(r.sortie);
  EXPECT_TRUE(aide.startsWith(QStringLiteral("Utilisation : harmonie [options]")));
  for (const char* o : {"--preset", "--harmonique", "--moyenne", "--frequence", "--val100", "--periodes",
                        "--filtre", "--f0", "--m ", "--mesures", "--temps", "--spectre", "--bode", "--son", "--ecoute", "--taille"}) {
    EXPECT_TRUE(aide.contains(QLatin1String(o))) << o;
  }
  for (const QString& ligne : aide.split(QLatin1Char('\n'))) {
    EXPECT_LE(ligne.size(), 80) << ligne.toStdString();
  }
  EXPECT_FALSE(aide.contains(QStringLiteral("Displays"))) << "nothing of Qt's English help";
}

TEST(Commande, TheLanguageOfTheEnvironmentOrOfTheCommandLine)
{
  using variables = std::vector<std::pair<QString, QString>>;
  const QString en = QStringLiteral("en_US.UTF-8"), fr = QStringLiteral("fr_FR.UTF-8");
  const QString lang = QStringLiteral("LANG"), lcall = QStringLiteral("LC_ALL"), lcmessages = QStringLiteral("LC_MESSAGES");
  struct cas {
    QStringList arguments;
    variables locale;
    bool anglais;
  };
  const cas table[] = {
      {{"--help"}, {{lang, en}}, true},
      {{"--help"}, {{lang, fr}, {lcmessages, en}}, true},
      {{"--help"}, {{lang, en}, {lcall, fr}}, false},
      {{"--help", "--langue", "en"}, {{lang, fr}}, true},
      {{"--langue=fr", "--help"}, {{lang, en}}, false},
      {{"--help"}, {{lang, QStringLiteral("de_DE.UTF-8")}}, false},
  };
  for (const cas& c : table) {
    const resultat r = lance(c.arguments, QString(), QString(), c.locale);
    ASSERT_EQ(r.statut, 0) << c.arguments.join(QLatin1Char(' ')).toStdString();
    const QString debut = c.anglais ? QStringLiteral("Usage: harmonie [options]") : QStringLiteral("Utilisation : harmonie [options]");
    EXPECT_TRUE(QString::fromUtf8(r.sortie).startsWith(debut)) << c.arguments.join(QLatin1Char(' ')).toStdString();
  }
  // A refusal in the language chosen; a language the program does not have is refused in the
  // environment's.
  const resultat refus = lance({"--langue", "en", "--m", "9"}, QString(), QString(), {{lang, fr}});
  EXPECT_EQ(refus.statut, 2);
  EXPECT_TRUE(refus.erreurs.startsWith("Value refused for --m: \xe2\x80\x9c" "9\xe2\x80\x9d. Expected: ")) << refus.erreurs.toStdString();
  const resultat inconnue = lance({"--langue", "de"}, QString(), QString(), {{lang, en}});
  EXPECT_EQ(inconnue.statut, 2);
  EXPECT_EQ(inconnue.erreurs.toStdString(), "Value refused for --langue: \u201cde\u201d. Expected: fr (French) or en (English).\n");
  // The exports are the same in both languages.
  QTemporaryDir d;
  for (const char* l : {"fr", "en"}) {
    const QString csv = d.filePath(QStringLiteral("mesures-%1.csv").arg(QLatin1String(l)));
    ASSERT_EQ(lance({"--preset", "C", "--langue", QLatin1String(l), "--mesures", csv}).statut, 0);
  }
  EXPECT_EQ(lis(d.filePath(QStringLiteral("mesures-fr.csv"))), lis(d.filePath(QStringLiteral("mesures-en.csv"))));
}

TEST(Commande, WithoutADisplayTheWindowsSayHowToStartInFrench)
{
  struct cas {
    QString display;
    const char* pourquoi;
  };
  const cas table[] = {{QString(), "aucun écran n'est défini"}, {QStringLiteral(":979"), "l'écran « :979 » ne répond pas"}};
  for (const cas& c : table) {
    const resultat r = lance({}, QString(), c.display);
    EXPECT_EQ(r.statut, 1) << c.pourquoi << " (Qt aborts with 134)";
    const QString erreurs = QString::fromUtf8(r.erreurs);
    EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.pourquoi))) << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("xvfb-run -a -s \"-screen 0 1366x900x24\" harmonie"))) << erreurs.toStdString();
    EXPECT_FALSE(erreurs.contains(QStringLiteral("qt.qpa"))) << "Qt's English start-up messages are held back";
    EXPECT_FALSE(erreurs.contains(QStringLiteral("Reinstalling")));
    EXPECT_TRUE(r.sortie.isEmpty());
  }
}

TEST(Commande, ASetupFileGivesTheStateAndTheOptionsOverrideIt)
{
  QTemporaryDir d;
  const QString lecon = QStringLiteral(HF_REGLAGES "/lecon-v1.txt");
  // The state a file gives is written back as it was read: a setup written from it opens to the
  // same text again.
  ASSERT_EQ(lance({lecon, "--enregistre", "a.harmonie"}, d.path()).statut, 0);
  ASSERT_EQ(lance({"a.harmonie", "--enregistre", "b.harmonie"}, d.path()).statut, 0);
  EXPECT_EQ(lis(d.filePath("a.harmonie")), lis(d.filePath("b.harmonie")));
  EXPECT_TRUE(lis(d.filePath("a.harmonie")).contains("filtre = P\n"));
  // The options after it change what they name, and only that: a setup from the options alone
  // and one from a file with options give the same measurements.
  ASSERT_EQ(lance({"--preset", "C", "--filtre", "B", "--f0", "300", "--enregistre", "c.harmonie"}, d.path()).statut, 0);
  const resultat r = lance({"c.harmonie", "--m", "0,2", "--mesures", "-", "--enregistre", "e.harmonie"}, d.path());
  ASSERT_EQ(r.statut, 0) << r.erreurs.toStdString();
  const resultat direct = lance({"--preset", "C", "--filtre", "B", "--f0", "300", "--m", "0,2", "--mesures", "-"});
  EXPECT_EQ(r.sortie, direct.sortie);
  QList<QByteArray> avant = lis(d.filePath("c.harmonie")).split('\n');
  QList<QByteArray> apres = lis(d.filePath("e.harmonie")).split('\n');
  ASSERT_EQ(avant.size(), apres.size());
  QList<QByteArray> changees;
  for (qsizetype i = 0; i < avant.size(); ++i) {
    if (avant[i] != apres[i]) {
      changees.push_back(apres[i]);
    }
  }
  EXPECT_EQ(changees, QList<QByteArray>{"amortissement = 0.2"});
  // A damaged file: named with its line, and nothing is written.
  QFile abime(d.filePath("abime.harmonie"));
  ASSERT_TRUE(abime.open(QIODevice::WriteOnly));
  abime.write("# harmonie et filtre : réglages\nversion = 1\nfiltre = Z\n");
  abime.close();
  const resultat refuse = lance({"abime.harmonie", "--temps", "t.svg"}, d.path());
  EXPECT_EQ(refuse.statut, 2);
  EXPECT_TRUE(refuse.erreurs.contains("Impossible d'ouvrir « abime.harmonie ». Ligne 3 : ")) << refuse.erreurs.toStdString();
  EXPECT_FALSE(QFile::exists(d.filePath("t.svg")));
}

namespace {

// In the child: files may not grow past 1000 bytes, as on a full disk; the signal the system
// sends on a write beyond ends the program unless it ignores it itself. Only calls a child may
// make before its program starts.
void limitetaille()
{
  struct sigaction defaut {};
  defaut.sa_handler = SIG_DFL;
  ::sigaction(SIGXFSZ, &defaut, nullptr);
  rlimit r{};
  ::getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = 1000;
  ::setrlimit(RLIMIT_FSIZE, &r);
}

QStringList entrees(const QString& dossier)
{
  return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(Commande, ASaveThatCannotBeWrittenLeavesTheOldFileSaysWhyAndFails)
{
  QTemporaryDir d;
  ASSERT_EQ(lance({"--preset", "C", "--filtre", "B", "--enregistre", "cours.harmonie"}, d.path()).statut, 0);
  const QByteArray ancien = lis(d.filePath("cours.harmonie"));
  ASSERT_GT(ancien.size(), 1000);
  // The file may not grow past 1000 bytes: the lesson over itself, then a new one.
  const resultat r = lance({"cours.harmonie", "--f0", "500", "--enregistre", "cours.harmonie"}, d.path(), {}, {},
                           limitetaille);
  EXPECT_EQ(r.statut, 1);
  EXPECT_TRUE(QString::fromUtf8(r.erreurs)
                  .contains(QStringLiteral("Impossible d'écrire « cours.harmonie » : écriture interrompue (disque plein ?).\n")))
      << r.erreurs.toStdString();
  EXPECT_EQ(lis(d.filePath("cours.harmonie")), ancien);
  EXPECT_EQ(lance({"--preset", "T", "--enregistre", "neuf.harmonie"}, d.path(), {}, {}, limitetaille).statut, 1);
  EXPECT_EQ(entrees(d.path()), QStringList{QStringLiteral("cours.harmonie")}) << "no empty file, no temporary file";
  // A file protected from writing: refused, and said so (not its folder).
  ASSERT_TRUE(QFile::setPermissions(d.filePath("cours.harmonie"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  const resultat protege = lance({"cours.harmonie", "--f0", "500", "--enregistre", "cours.harmonie"}, d.path());
  EXPECT_EQ(protege.statut, 1);
  EXPECT_TRUE(QString::fromUtf8(protege.erreurs)
                  .contains(QStringLiteral("Impossible d'écrire « cours.harmonie » : le fichier est protégé en écriture, il "
                                           "n'est pas remplacé.\n")))
      << protege.erreurs.toStdString();
  EXPECT_EQ(lis(d.filePath("cours.harmonie")), ancien);
  EXPECT_EQ(entrees(d.path()), QStringList{QStringLiteral("cours.harmonie")});
}

TEST(Commande, ASaveOnAFullDiskLeavesTheOldFileSaysWhyAndFails)
{
  // A file system of 4 KiB, full once the lesson is on it, in a mount namespace of the test's
  // own: where the user may make one (user namespaces, or the administrator).
  if (QProcess::execute(QStringLiteral("unshare"), {"-rm", "true"}) != 0) {
    GTEST_SKIP() << "a full disk needs a mount namespace (unshare -rm: user namespaces or root); the file size "
                    "limit of ASaveThatCannotBeWrittenLeavesTheOldFileSaysWhyAndFails checks the same without one";
  }
  QTemporaryDir d;
  ASSERT_EQ(lance({"--preset", "C", "--filtre", "B", "--enregistre", "cours.harmonie"}, d.path()).statut, 0);
  const QByteArray ancien = lis(d.filePath("cours.harmonie"));
  ASSERT_TRUE(QDir(d.path()).mkdir(QStringLiteral("plein")));
  const QString script = QStringLiteral(
      "mount -t tmpfs -o size=4k tmpfs plein && cp cours.harmonie plein/ || exit 9; "
      "\"$HF_PROGRAMME\" plein/cours.harmonie --f0 500 --enregistre plein/cours.harmonie; echo \"statut $?\"; "
      "\"$HF_PROGRAMME\" --preset T --enregistre plein/neuf.harmonie; echo \"statut $?\"; "
      "ls -A plein; cmp cours.harmonie plein/cours.harmonie && echo entier");
  const resultat r = lance({"-rm", "sh", "-c", script}, d.path(), {}, {}, {}, QStringLiteral("unshare"));
  EXPECT_EQ(r.statut, 0) << r.erreurs.toStdString();
  EXPECT_EQ(r.sortie.toStdString(), "statut 1\nstatut 1\ncours.harmonie\nentier\n");
  for (const char* fichier : {"plein/cours.harmonie", "plein/neuf.harmonie"}) {
    EXPECT_TRUE(QString::fromUtf8(r.erreurs)
                    .contains(QStringLiteral("Impossible d'écrire « %1 » : écriture interrompue (disque plein ?).\n")
                                  .arg(QLatin1String(fichier))))
        << r.erreurs.toStdString();
  }
  EXPECT_EQ(lis(d.filePath("cours.harmonie")), ancien);
}

TEST(Commande, ALessonSavedAgainIsTheSameFile)
{
  // For paper, with the grid, a white background and the time span halved: read and written back
  // by the command line, byte for byte.
  banc b;
  b.synth.boutonforme(formesignal::carre).clic();
  b.p.imprime(true);
  b.p.parametres.surquadrillage(true);
  b.p.parametres.surfondnoir(false);
  b.p.temps.divisetemps();
  const std::string texte = ecritreglages(b.p);
  ASSERT_NE(texte.find("\nimpression = oui\n"), std::string::npos);
  ASSERT_NE(texte.find("\nintervalletemps = "), std::string::npos);
  QTemporaryDir d;
  QFile f(d.filePath("cours.harmonie"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray::fromStdString(texte));
  f.close();
  const resultat r = lance({"cours.harmonie", "--enregistre", "copie.harmonie"}, d.path());
  ASSERT_EQ(r.statut, 0) << r.erreurs.toStdString();
  EXPECT_EQ(lis(d.filePath("copie.harmonie")).toStdString(), texte);
  // An export without --impression is made as the lesson says: for paper.
  QFile ecran(d.filePath("ecran.harmonie"));
  ASSERT_TRUE(ecran.open(QIODevice::WriteOnly));
  ecran.write(QByteArray::fromStdString(texte).replace("\nimpression = oui\n", "\nimpression = non\n"));
  ecran.close();
  ASSERT_EQ(lance({"cours.harmonie", "--temps", "lecon.svg"}, d.path()).statut, 0);
  ASSERT_EQ(lance({"ecran.harmonie", "--impression", "--temps", "option.svg"}, d.path()).statut, 0);
  ASSERT_EQ(lance({"ecran.harmonie", "--temps", "ecran.svg"}, d.path()).statut, 0);
  EXPECT_EQ(lis(d.filePath("lecon.svg")), lis(d.filePath("option.svg")));
  EXPECT_NE(lis(d.filePath("lecon.svg")), lis(d.filePath("ecran.svg")));
}
