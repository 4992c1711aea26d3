// Every file the command line writes, byte for byte: the measurements (CSV, HTML), the three
// graphs (SVG, PDF, PNG), the sound (WAV), the help and the refusals, for a table of states,
// compared with what tests/exports keeps. Texts are kept whole (a difference reads as a diff);
// PDF, PNG and WAV by their SHA-256 (a PDF's creation date left out). After a deliberate change
// of an export, HF_EXPORTS=ecrire writes them anew.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

namespace {

// One run of the program. All the rows run in the same folder and the hashes are keyed by file
// name, so a name must be used by one row only, or a later run would overwrite the earlier file.
struct cas {
  const char* nom;
  QStringList arguments; // the files named "NOM.ext" in them are compared
  // Listed by hand: a file named in the arguments but missing here is written and not compared.
  QStringList fichiers;
};

// One row per kind of state; each writes every kind of file at least once across the table.
const std::vector<cas>& tablecas()
{
  // Built on the first call and kept, so the reference returned stays valid.
  static const std::vector<cas> t{
      {"depart",
       {"--mesures", "depart.csv", "--temps", "depart.svg", "--spectre", "depart-spectre.png", "--bode",
        "depart-bode.pdf", "--son", "depart.wav"},
       {"depart.csv", "depart.svg", "depart-spectre.png", "depart-bode.pdf", "depart.wav"}},
      {"carre-passebas",
       {"--preset", "C", "--filtre", "B", "--f0", "300", "--m", "0,2", "--mesures", "carre.html", "--temps",
        "carre.pdf", "--spectre", "carre-spectre.svg", "--bode", "carre-bode.svg", "--son", "carre.wav",
        "--ecoute", "sortie"},
       {"carre.html", "carre.pdf", "carre-spectre.svg", "carre-bode.svg", "carre.wav"}},
      {"redresse-passebande",
       {"--preset", "R", "--filtre", "P", "--f0", "1500", "--m", "0,05", "--harmonique", "1=50@-90",
        "--harmonique", "7=12@180", "--moyenne", "-35", "--val100", "0,001", "--periodes", "2,5", "--taille",
        "800x600", "--mesures", "redresse.csv", "--temps", "redresse.png", "--spectre", "redresse-spectre.pdf",
        "--bode", "redresse-bode.png"},
       {"redresse.csv", "redresse.png", "redresse-spectre.pdf", "redresse-bode.png"}},
      {"triangle-passehaut-extremes",
       {"--preset", "T", "--filtre", "H", "--frequence", "999999", "--val100", "1e300", "--f0", "1000000",
        "--m", "5", "--mesures", "triangle.csv", "--temps", "triangle.svg", "--spectre", "triangle-spectre.svg",
        "--bode", "triangle-bode.svg"},
       {"triangle.csv", "triangle.svg", "triangle-spectre.svg", "triangle-bode.svg"}},
      {"mono-coupebande",
       {"--preset", "M", "--filtre", "C", "--f0", "0,6", "--m", "0,0001", "--periodes", "0,5", "--taille",
        "51x1134", "--mesures", "mono.csv", "--temps", "mono.svg", "--spectre", "mono-spectre.svg", "--bode",
        "mono-bode.svg", "--son", "mono.wav"},
       {"mono.csv", "mono.svg", "mono-spectre.svg", "mono-bode.svg", "mono.wav"}},
      {"bialt-libre",
       {"--preset", "B", "--frequence", "1", "--harmonique", "12=100@0", "--harmonique", "3=0", "--moyenne",
        "400", "--filtre", "S", "--mesures", "bialt.html", "--temps", "bialt.svg", "--spectre",
        "bialt-spectre.svg", "--bode", "bialt-bode.svg"},
       {"bialt.html", "bialt.svg", "bialt-spectre.svg", "bialt-bode.svg"}},
      {"carre-impression",
       {"--preset", "C", "--filtre", "B", "--f0", "300", "--harmonique", "3=33", "--impression", "--temps",
        "impression.svg", "--spectre", "impression-spectre.png", "--bode", "impression-bode.svg"},
       {"impression.svg", "impression-spectre.png", "impression-bode.svg"}},
      {"carre-transitoire",
       {"--preset", "C", "--filtre", "B", "--f0", "300", "--m", "0,2", "--transitoire", "10", "--impression",
        "--mesures", "transitoire.csv", "--temps", "transitoire.svg"},
       {"transitoire.csv", "transitoire.svg"}},
      {"carre-transitoire-nombres",
       {"--preset", "C", "--filtre", "H", "--f0", "50", "--m", "1", "--transitoire", "2,5", "--temps",
        "transitoire-courbes.csv"},
       {"transitoire-courbes.csv"}},
      {"carre-decibels",
       {"--preset", "C", "--filtre", "B", "--f0", "300", "--m", "0,2", "--echelle", "D", "--spectre",
        "decibels.svg"},
       {"decibels.svg"}},
      {"triangle-courbes",
       {"--preset", "T", "--filtre", "P", "--f0", "150", "--m", "3", "--temps", "courbes.csv"},
       {"courbes.csv"}},
  };
  return t;
}

// Chooses how a file is kept: whole when true, by its hash when false. A new text format has to be
// added here, or its differences will show only as two unequal hashes.
bool texte(const QString& fichier)
{
  return fichier.endsWith(QLatin1String(".csv")) || fichier.endsWith(QLatin1String(".html")) ||
         fichier.endsWith(QLatin1String(".svg")) || fichier.endsWith(QLatin1String(".txt"));
}

// A PDF without its creation date, which is the only part that changes from one run to another.
QByteArray sansdate(QByteArray octets)
{
  // The parentheses stay in the replacement, so the entry remains in place with an empty date.
  // Hashes are taken after this step, both when writing the kept list and when comparing with it.
  static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9Z+'-]*\\)"));
  // Latin-1 maps each byte to one character and back, so the binary parts of the PDF come through
  // unchanged. Going through UTF-8 would alter them.
  return QString::fromLatin1(octets).replace(date, QStringLiteral("/CreationDate ()")).toLatin1();
}

QByteArray empreinte(const QString& fichier, const QByteArray& octets)
{
  const QByteArray o = fichier.endsWith(QLatin1String(".pdf")) ? sansdate(octets) : octets;
  return QCryptographicHash::hash(o, QCryptographicHash::Sha256).toHex();
}

// A file that can't be opened gives the same empty result as an empty file. The tests rely on it:
// they check for emptiness to detect a file that was not written or not kept.
QByteArray lis(const QString& chemin)
{
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the contents of an existing file but creates no folder. False means that the file did
// not open or that fewer bytes were taken than given.
bool ecris(const QString& chemin, const QByteArray& octets)
{
  QFile f(chemin);
  return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// HF_EXPORTS is here a macro, the folder of the kept files, fixed at build time. The environment
// variable of the same name, read in the first test, only chooses between writing and comparing.
QString garde(const QString& nom) { return QStringLiteral(HF_EXPORTS "/") + nom; }

// The hashes of the binary files, one "name hash" a line.
std::map<QString, QByteArray> empreintesgardees()
{
  std::map<QString, QByteArray> r;
  for (const QByteArray& ligne : lis(garde(QStringLiteral("empreintes.txt"))).split('\n')) {
    const QList<QByteArray> m = ligne.split(' ');
    // The final newline leaves an empty last piece, which this test drops along with any other
    // line that isn't exactly two words. A file name containing a space would therefore be lost.
    if (m.size() == 2) {
      r[QString::fromUtf8(m[0])] = m[1];
    }
  }
  return r;
}

// The exit code, or -1 when the program did not end normally, and its two output streams kept
// apart.
struct resultat {
  int statut;
  QByteArray sortie, erreurs;
};

// The program run in a folder, without a display, LC_ALL set to `locale` when one is given.
resultat lance(const QStringList& arguments, const QString& dossier, const QString& locale = QString())
{
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Without these three, a run from a desktop session behaves like one on a machine without a
  // screen. The rest of the environment is passed on, including the tester's own locale when none
  // is given.
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    env.remove(QLatin1String(v));
  }
  if (!locale.isEmpty()) {
    env.insert(QStringLiteral("LC_ALL"), locale);
  }
  p.setProcessEnvironment(env);
  // The file names in the arguments are relative, so this decides where the program writes them.
  p.setWorkingDirectory(dossier);
  p.start(QStringLiteral(HF_PROGRAMME), arguments);
  // An EXPECT because the ASSERT macros can't be used in a function that returns a value. The
  // limit is one minute.
  EXPECT_TRUE(p.waitForFinished(60000));
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
          p.readAllStandardError()};
}

// What the program printed for each of these argument lists, kept as one text.
QByteArray messages(const std::vector<QStringList>& listes, const QString& dossier, bool sortie)
{
  QByteArray tout;
  for (const QStringList& a : listes) {
    const resultat r = lance(a, dossier);
    // Command and exit status go in with the output, so a refusal that kept its wording but
    // changed its status still shows as a difference.
    tout += "$ harmonie " + a.join(QLatin1Char(' ')).toUtf8() + "\n";
    tout += "statut " + QByteArray::number(r.statut) + "\n";
    // Only one stream is kept for a whole list: standard output when sortie is true, standard
    // error otherwise.
    tout += sortie ? r.sortie : r.erreurs;
  }
  return tout;
}

} // namespace

// Runs every row first and gathers the results in memory, texts on one side and hashes on the
// other, then either writes them all as the new reference or compares them with the kept ones.
TEST(Exports, EveryFileIsTheOneKept)
{
  const bool ecrire = qgetenv("HF_EXPORTS") == "ecrire";
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  std::map<QString, QByteArray> empreintes = empreintesgardees();
  std::map<QString, QByteArray> nouvelles;
  std::vector<std::pair<QString, QByteArray>> textes;
  for (const cas& c : tablecas()) {
    SCOPED_TRACE(c.nom);
    const resultat r = lance(c.arguments, d.path());
    // Stops the whole test: once a run has failed, the files it should have written mean nothing.
    ASSERT_EQ(r.statut, 0) << r.erreurs.toStdString();
    for (const QString& f : c.fichiers) {
      const QByteArray octets = lis(d.filePath(f));
      ASSERT_FALSE(octets.isEmpty()) << f.toStdString();
      if (texte(f)) {
        textes.emplace_back(f, octets);
      } else {
        nouvelles[f] = empreinte(f, octets);
      }
    }
  }
  // The CSV on standard output, the help, and every refusal.
  textes.emplace_back(QStringLiteral("sortie-standard.txt"),
                      messages({{"--preset", "C", "--filtre", "P", "--mesures", "-"}, {"--help"}, {"-h"}},
                               d.path(), true));
  // The status and standard error of each refusal. Many values sit just past a limit (101, 401,
  // 1000001); others have an unknown extension, an unknown option, a missing value or one file too
  // many. "absent.harmonie" must not exist in the folder, which also holds the files written by
  // the rows above.
  textes.emplace_back(
      QStringLiteral("refus.txt"),
      messages({{"--preset", "X", "--mesures", "-"},
                {"--preset", "CC", "--mesures", "-"},
                {"--harmonique", "0=5", "--mesures", "-"},
                {"--harmonique", "3=101", "--mesures", "-"},
                {"--harmonique", "3=50@45", "--mesures", "-"},
                {"--moyenne", "401", "--mesures", "-"},
                {"--moyenne", "x", "--mesures", "-"},
                {"--frequence", "1000000", "--mesures", "-"},
                {"--frequence", "2.5", "--mesures", "-"},
                {"--val100", "0", "--mesures", "-"},
                {"--val100", "1e301", "--mesures", "-"},
                {"--periodes", "10", "--mesures", "-"},
                {"--filtre", "Z", "--mesures", "-"},
                {"--f0", "0,5", "--mesures", "-"},
                {"--f0", "1000001", "--mesures", "-"},
                {"--m", "0,00009", "--mesures", "-"},
                {"--m", "5,1", "--mesures", "-"},
                {"--taille", "50x100", "--mesures", "-"},
                {"--taille", "100x1135", "--mesures", "-"},
                {"--taille", "100", "--mesures", "-"},
                {"--transitoire", "0,05", "--mesures", "-"},
                {"--echelle", "d", "--mesures", "-"},
                {"--transitoire", "100001", "--mesures", "-"},
                {"--temps", "t.gif"},
                {"--spectre", "s.csv"},
                {"--spectre", "s"},
                {"--bode", "b.jpeg"},
                {"--son", "s.mp3"},
                {"--son", "s.wav", "--ecoute", "tout"},
                {"--mesures", "m.txt"},
                {"--inconnue"},
                {"-x"},
                {"--m"},
                {"--preset=C", "a.harmonie", "en_trop"},
                {"absent.harmonie"},
                {"--frequence", "0"}},
               d.path(), false));
  for (const auto& [f, octets] : textes) {
    SCOPED_TRACE(f.toStdString());
    // When writing, nothing is compared: the run passes as soon as the files are saved, so their
    // differences have to be read before they are kept.
    if (ecrire) {
      EXPECT_TRUE(ecris(garde(f), octets));
      continue;
    }
    const QByteArray attendu = lis(garde(f));
    ASSERT_FALSE(attendu.isEmpty()) << "nothing kept for " << f.toStdString();
    // Compared as a boolean so that a mismatch doesn't print two whole files in the log; the new
    // text is written to /tmp instead, where it can be compared with the kept one.
    EXPECT_TRUE(octets == attendu) << "written to /tmp/exports-" << f.toStdString();
    if (octets != attendu) {
      ecris(QStringLiteral("/tmp/exports-") + f, octets);
    }
  }
  if (ecrire) {
    QByteArray liste;
    for (const auto& [f, h] : nouvelles) {
      // The format empreintesgardees reads back. The map goes through the names in sorted order,
      // so the list changes only where a hash does, and a file no longer produced drops out of it.
      liste += f.toUtf8() + " " + h + "\n";
    }
    EXPECT_TRUE(ecris(garde(QStringLiteral("empreintes.txt")), liste));
    // Leaves before the hash comparison, since empreintes still holds the list read before the
    // rewrite.
    return;
  }
  for (const auto& [f, h] : nouvelles) {
    // Looking up a name that isn't kept adds it with an empty hash, so the comparison fails and
    // the map grows by one. The size check below depends on this.
    EXPECT_EQ(h.toStdString(), empreintes[f].toStdString()) << f.toStdString();
  }
  // Catches kept hashes that no row produces any more. With eight new names, one of them unknown,
  // and eight kept, one of them stale, the loop has brought the kept map to nine, and nine is not
  // eight.
  EXPECT_EQ(nouvelles.size(), empreintes.size());
}

// Runs the same export under several locales and expects one of two texts, the kept file or its
// French form derived from it.
TEST(Exports, LocalNumbersFollowTheLocaleOnlyWhenAskedFor)
{
  // The CSV of the start state: the portable one kept in tests/exports, whatever the locale,
  // unless --nombres-locaux is given; then a French locale gives ";" and decimal commas.
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  const QByteArray portable = lis(garde(QStringLiteral("depart.csv")));
  ASSERT_FALSE(portable.isEmpty());
  QByteArray francais = portable;
  // The order matters: "1.5,2" becomes "1.5;2", then "1,5;2". Points first would give "1,5,2",
  // then "1;5;2", with the decimals lost among the separators. Every comma and point of the file
  // is changed, so the CSV must not hold one that the French form keeps.
  francais.replace(',', ';').replace('.', ',');
  struct cas {
    QStringList arguments;
    const char* locale;
    // A reference: portable and francais have to outlive the table and stay unchanged while it is
    // used.
    const QByteArray& attendu;
  };
  // The option works before or after --mesures. The first row shows that a French locale alone
  // changes nothing, the last two that the option alone doesn't either.
  const cas table[] = {
      {{"--mesures", "-"}, "fr_FR.UTF-8", portable},
      {{"--nombres-locaux", "--mesures", "-"}, "fr_FR.UTF-8", francais},
      {{"--mesures", "-", "--nombres-locaux"}, "fr_CA.UTF-8", francais},
      {{"--nombres-locaux", "--mesures", "-"}, "C", portable},
      {{"--nombres-locaux", "--mesures", "-"}, "en_US.UTF-8", portable},
  };
  for (const cas& c : table) {
    const resultat r = lance(c.arguments, d.path(), QLatin1String(c.locale));
    ASSERT_EQ(r.statut, 0) << r.erreurs.toStdString();
    EXPECT_EQ(r.sortie.toStdString(), c.attendu.toStdString()) << c.locale << " " << c.arguments.join(' ').toStdString();
  }
  // Without a comma or a point in the CSV the two texts would be equal and the table would prove
  // nothing.
  EXPECT_NE(francais, portable);
}

// Draws the same three pictures twice, with and without --nombres-locaux, and reads the text they
// show.
TEST(Exports, EachPictureWritesAllItsNumbersInOneConvention)
{
  // In a French locale, every number of the time graph (its axes and the settling time), the
  // spectra's axes and values and the filter response: decimal commas with --nombres-locaux, points
  // otherwise, never both in one picture (the filter response's numbers here are whole, with
  // prefixes).
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  // The values are typed with decimal commas in both passes, so only the numbers written can
  // differ between them.
  const QStringList reglages{"--preset", "C",      "--filtre", "B",     "--f0",      "0,6",   "--m",
                             "0,2",      "--transitoire", "10", "--echelle", "A", "--val100", "0,5",   "--temps",
                             "t.svg",    "--spectre",     "s.svg", "--bode", "b.svg"};
  // The lesson shows the values above the lines.
  ASSERT_EQ(lance({"--enregistre", "valeurs.harmonie"}, d.path()).statut, 0);
  QByteArray lecon = lis(d.filePath(QStringLiteral("valeurs.harmonie")));
  // The replacement below does nothing if this line is absent or worded otherwise; the values
  // would then stay hidden and the pictures would show fewer numbers.
  ASSERT_TRUE(lecon.contains("voirvaleurs = non\n"));
  ASSERT_TRUE(ecris(d.filePath(QStringLiteral("valeurs.harmonie")), lecon.replace("voirvaleurs = non\n", "voirvaleurs = oui\n")));
  // Captures only what stands between the tags. Coordinates in the attributes are written with
  // points in either convention and must not be counted.
  const QRegularExpression texte(QStringLiteral("<text[^>]*>([^<]*)</text>"));
  for (const bool locaux : {true, false}) {
    QStringList arguments = reglages;
    arguments.append(QStringLiteral("valeurs.harmonie"));
    if (locaux) {
      arguments.prepend(QStringLiteral("--nombres-locaux"));
    }
    const resultat r = lance(arguments, d.path(), QStringLiteral("fr_FR.UTF-8"));
    ASSERT_EQ(r.statut, 0) << r.erreurs.toStdString();
    // A separator counts only when a digit follows, so a comma in a sentence is not taken for a
    // decimal one.
    const QRegularExpression attendue(locaux ? QStringLiteral(",\\d") : QStringLiteral("\\.\\d"));
    const QRegularExpression autre(locaux ? QStringLiteral("\\.\\d") : QStringLiteral(",\\d"));
    for (const char* image : {"t.svg", "s.svg", "b.svg"}) {
      // Both passes write the same file names, so each picture is read before the next pass
      // replaces it.
      const QString svg = QString::fromUtf8(lis(d.filePath(QLatin1String(image))));
      bool vue = false;
      for (auto m = texte.globalMatch(svg); m.hasNext();) {
        const QString t = m.next().captured(1);
        EXPECT_FALSE(autre.match(t).hasMatch()) << image << " " << t.toStdString() << (locaux ? " (local)" : "");
        vue = vue || attendue.match(t).hasMatch();
      }
      // A picture without any decimal would pass the check above for nothing, so at least one must
      // be seen. The filter response is exempt because its numbers are whole here.
      EXPECT_TRUE(vue || std::string(image) == "b.svg") << image << (locaux ? " (local)" : "");
    }
  }
}
