// Listening on a busy machine: the real program plays the square wave through a sound server
// (PulseAudio with a null output, started here), while both cores are kept busy by other
// processes and the program's own window thread is held by long drawings; what the server
// received is recorded from its output's monitor, and no gap may be heard in it. The feeding
// thread has the favour the system grants (real time where it can be had); run with
// --sans-faveur, it has none, and the lead that grows after a late wake-up must do alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "tests/son/faveurs.h"
#include "tests/support/programmeqt.h"

using namespace harmonie;
using namespace harmonie::essais;

namespace {

constexpr int taux = 48000;

// The runs of silence of at least `duree` seconds in a recording, past its first sound.
std::vector<double> silences(const std::vector<float>& e, double duree)
{
  std::vector<double> r;
  std::size_t i = 0;
  while (i < e.size() && std::fabs(e[i]) < 1e-4F) {
    ++i;
  }
  std::size_t debut = 0;
  bool dans = false;
  for (; i < e.size(); ++i) {
    const bool muet = std::fabs(e[i]) < 1e-4F;
    if (muet && !dans) {
      debut = i;
      dans = true;
    } else if (!muet && dans) {
      dans = false;
      if (static_cast<double>(i - debut) / taux >= duree) {
        r.push_back(static_cast<double>(i - debut) / taux);
      }
    }
  }
  return r;
}

// Keeps a core busy until destroyed.
struct charge {
  QProcess p;
  charge()
  {
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
    p.waitForStarted();
  }
  ~charge()
  {
    p.kill();
    p.waitForFinished();
  }
};

} // namespace

TEST(SonSousCharge, NoGapWhileTheMachineAndTheWindowsAreBusy)
{
  programmeqt g;
  ASSERT_TRUE(g.a.ecouteur->disponible()) << "the sound server's output is not seen";
  g.a.logique.synthese.boutonforme(formesignal::carre).clic();
  g.a.actualisetout();

  // The recording goes straight to a file: the window thread held busy must not hold the recorder.
  QTemporaryDir dossier;
  const QString fichier = dossier.filePath(QStringLiteral("enregistrement.raw"));
  QProcess enregistreur;
  enregistreur.setStandardOutputFile(fichier);
  enregistreur.start(QStringLiteral("parec"), {QStringLiteral("--device=muet.monitor"), QStringLiteral("--format=float32le"),
                                                QStringLiteral("--rate=48000"), QStringLiteral("--channels=1"),
                                                QStringLiteral("--raw"), QStringLiteral("--latency-msec=100")});
  ASSERT_TRUE(enregistreur.waitForStarted());
  // The recorder may take a while to connect: the sound starts once the recording flows.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(fichier).size() > 0; }, 10000)) << "nothing recorded";
  QTest::qWait(200);

  g.a.ecouteur->choisit(ecoute::entree);
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.a.ecouteur->faveur().has_value(); }, 5000));
  // The feeding thread, and the sound library's threads that carry its samples to the server.
  const auto fils = ordonnancements(QStringLiteral("son"));
  ASSERT_EQ(fils.size(), 1U) << "one thread named son";
  auto memes = ordonnancements(QStringLiteral("threaded-ml"));
  ASSERT_FALSE(memes.empty()) << "PulseAudio's threads are named threaded-ml";
  memes.push_back(fils[0]);
  const auto toutes = [&](int politique) {
    return std::all_of(memes.begin(), memes.end(), [&](const auto& f) { return f.first == politique; });
  };
  std::string politiques;
  for (const auto& f : memes) {
    politiques += std::to_string(f.first) + "/" + std::to_string(f.second) + " ";
  }
  const faveurfil faveur = *g.a.ecouteur->faveur();
  if (qEnvironmentVariableIsSet("HF_RTKIT")) {
    rlimit r{};
    ASSERT_EQ(::getrlimit(RLIMIT_RTTIME, &r), 0);
    EXPECT_LE(r.rlim_max, 200000U) << "RealtimeKit grants real time only under a limit";
    EXPECT_EQ(faveur, faveurfil::tempsreel);
    EXPECT_TRUE(toutes(SCHED_RR)) << "policy/nice of threaded-ml..., son: " << politiques;
  } else if (qEnvironmentVariableIsSet("HF_SANS_FAVEUR")) {
    EXPECT_EQ(faveur, faveurfil::ordinaire);
    EXPECT_TRUE(toutes(SCHED_OTHER)) << "policy/nice of threaded-ml..., son: " << politiques;
    EXPECT_EQ(fils[0].second, 0);
  } else if (tempsreelpermis()) {
    EXPECT_EQ(faveur, faveurfil::tempsreel);
    EXPECT_TRUE(toutes(SCHED_RR)) << "policy/nice of threaded-ml..., son: " << politiques;
  } else {
    std::printf("real time is not granted here: the feeding thread has %s\n",
                faveur == faveurfil::haute ? "a nice value under 0" : "no favour");
  }
  {
    std::vector<std::unique_ptr<charge>> charges;
    for (int k = 0; k < 2; ++k) {
      charges.push_back(std::make_unique<charge>());
    }
    // Three seconds: the window thread held 150 ms at a time, as by a storm of redrawings, with
    // short breaks in which it takes its events.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 3000) {
      QElapsedTimer occupe;
      occupe.start();
      volatile double x = 0;
      while (occupe.elapsed() < 150) {
        x = x + std::sin(static_cast<double>(occupe.nsecsElapsed()));
      }
      QTest::qWait(20);
    }
  }
  g.a.ecouteur->choisit(ecoute::rien);
  QTest::qWait(300);
  enregistreur.terminate();
  enregistreur.waitForFinished();
  QFile f(fichier);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray octets = f.readAll();

  std::vector<float> e(static_cast<std::size_t>(octets.size()) / sizeof(float));
  std::memcpy(e.data(), octets.constData(), e.size() * sizeof(float));
  // The sound was there: more than 2.5 s of it.
  std::size_t sonores = 0;
  for (float v : e) {
    sonores += std::fabs(v) >= 1e-4F;
  }
  EXPECT_GT(static_cast<double>(sonores) / taux, 2.5) << e.size() << " samples recorded, " << sonores << " of sound";
  // Cut off the fade-out: only what came before the last sound counts.
  while (!e.empty() && std::fabs(e.back()) < 1e-4F) {
    e.pop_back();
  }
  const std::vector<double> trous = silences(e, 0.001);
  std::string liste;
  for (double d : trous) {
    liste += std::to_string(d * 1000) + " ms ";
  }
  EXPECT_TRUE(trous.empty()) << trous.size() << " gaps: " << liste;
}
