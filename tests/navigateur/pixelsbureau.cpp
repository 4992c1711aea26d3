// The desktop's side of the page's pixel proof. For each case the page's test wrote (a setup's
// address, the size and density of each graph's canvas, each canvas's picture, the text measures
// the page's fonts gave and the text boxes it wrote), the same graphs are drawn as a desktop
// window's picture is drawn (the whole-pixel target over a Qt image, texts written by Qt), with
// the page's measures so that both lay their texts out alike; then every pixel outside the boxes
// of the texts must be the page's, and the boxes must be the page's.
//
//   pixelsbureau CASE.json...     exit 0 when every case holds, 1 otherwise (a line per graph;
//                                 a failing graph's desktop picture saved beside its case)
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "commandline/adresse.h"
#include "commandline/reglagesfichier.h"
#include "tests/support/servicesscriptes.h"
#include "ui/imageqt.h"
#include "ui/servicesqt.h"
#include "ui/textesqt.h"
#include "windows/programme.h"

using namespace harmonie;

namespace {

// The page's measures, and the boxes written, per graph.
class textespage final : public ecrivaintextes {
public:
  explicit textespage(memoiretextes& memoire) : qt_(memoire) {}

  void lis(const QJsonArray& journal)
  {
    for (const auto& v : journal) {
      const QJsonObject o = v.toObject();
      if (o.contains(QStringLiteral("largeur"))) {
        const QJsonArray a = o.value(QStringLiteral("largeur")).toArray();
        largeurs_[{a[0].toString().toStdString(), a[1].toInt(), a[2].toString().toStdString()}] = a[3].toInt();
      } else if (o.contains(QStringLiteral("hauteur"))) {
        const QJsonArray a = o.value(QStringLiteral("hauteur")).toArray();
        hauteurs_[{a[0].toString().toStdString(), a[1].toInt()}] = a[2].toInt();
      }
    }
  }

  int largeur(const policetrame& p, const std::string& texte) override
  {
    const auto t = largeurs_.find({p.nom, pixelsdepoints(p.points), texte});
    if (t == largeurs_.end()) {
      manquants.push_back(texte);
      return qt_.largeur(p, texte);
    }
    return t->second;
  }
  int hauteur(const policetrame& p) override
  {
    const auto t = hauteurs_.find({p.nom, pixelsdepoints(p.points)});
    if (t == hauteurs_.end()) {
      manquants.push_back("(hauteur " + p.nom + ")");
      return qt_.hauteur(p);
    }
    return t->second;
  }
  void ecris(pixels& image, const boitetexte& b, int k, const policetrame& p, couleur c, couleur fond,
             const std::string& texte) override
  {
    boites.push_back(b);
    qt_.ecris(image, b, k, p, c, fond, texte);
  }
  void termine() override { qt_.termine(); }

  std::vector<boitetexte> boites; // of the picture being drawn
  std::vector<std::string> manquants; // texts the page did not measure

private:
  textesqt qt_;
  std::map<std::tuple<std::string, int, std::string>, int> largeurs_;
  std::map<std::pair<std::string, int>, int> hauteurs_;
};

// A graph window's image as the desktop makes it at a whole ratio, its texts by the page's measures.
class imagebureau final : public image {
public:
  imagebureau(textespage& textes, int k) : textes_(textes), k_(k) {}

  std::unique_ptr<cible> nouvellebitmap(int W, int H) override
  {
    textes_.boites.clear();
    QImage toile(W * k_, H * k_, QImage::Format_RGB32);
    toile.setDevicePixelRatio(k_);
    return std::make_unique<bitmaptrame>(std::move(toile), textes_);
  }
  void assigne(std::unique_ptr<cible> bitmap) noexcept override
  {
    if (auto* b = dynamic_cast<bitmaptrame*>(bitmap.get())) {
      rendu = b->termine();
      boites = textes_.boites;
    }
  }

  QImage rendu;
  std::vector<boitetexte> boites;

private:
  textespage& textes_;
  int k_;
};

bool dedans(const std::vector<boitetexte>& boites, int x, int y)
{
  return std::any_of(boites.begin(), boites.end(), [x, y](const boitetexte& b) {
    return x >= b.x && x < b.x + b.largeur && y >= b.y && y < b.y + b.hauteur;
  });
}

// The distinct boxes (the page may draw a picture twice in one action, as the desktop does).
std::vector<std::array<int, 4>> triees(const std::vector<boitetexte>& boites)
{
  std::vector<std::array<int, 4>> t;
  for (const boitetexte& b : boites) {
    t.push_back({b.x, b.y, b.largeur, b.hauteur});
  }
  std::sort(t.begin(), t.end());
  t.erase(std::unique(t.begin(), t.end()), t.end());
  return t;
}

// Checks one case; prints a line per graph.
bool verifie(const QString& chemin)
{
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) {
    std::printf("%s: cannot be read\n", qPrintable(chemin));
    return false;
  }
  const QJsonObject cas = QJsonDocument::fromJson(f.readAll()).object();
  const std::string adresse = cas.value(QStringLiteral("adresse")).toString().toStdString();
  const auto lu = lisadresse(adresse);
  if (!std::holds_alternative<reglageslus>(lu)) {
    std::printf("%s: address refused: %s\n", qPrintable(chemin), std::get<erreurreglages>(lu).message.c_str());
    return false;
  }
  const int k = cas.value(QStringLiteral("densite")).toInt(1);
  memoiretextes memoire;
  textespage textes(memoire);
  textes.lis(cas.value(QStringLiteral("journal")).toArray());
  imagebureau temps(textes, k), spectres(textes, k), bode(textes, k);
  servicesscriptes services;
  programme p(services, {temps, spectres, bode});
  p.premieraffichage();
  appliquereglages(p, std::get<reglageslus>(lu));
  p.bode.montre();
  const QJsonObject graphes = cas.value(QStringLiteral("graphes")).toObject();
  bool bon = true;
  for (const auto& [nom, img] : {std::pair<const char*, imagebureau*>{"temps", &temps}, {"spectres", &spectres}, {"bode", &bode}}) {
    const QJsonObject g = graphes.value(QLatin1String(nom)).toObject();
    if (g.isEmpty()) {
      continue;
    }
    textes.lis(g.value(QStringLiteral("journal")).toArray());
    textes.manquants.clear();
    p.tailleimage(nom, g.value(QStringLiteral("largeur")).toInt(), g.value(QStringLiteral("hauteur")).toInt());
    QImage page;
    page.loadFromData(QByteArray::fromBase64(g.value(QStringLiteral("png")).toString().toLatin1()), "PNG");
    page = page.convertToFormat(QImage::Format_RGB32);
    const QImage bureau = img->rendu.convertToFormat(QImage::Format_RGB32);
    std::vector<boitetexte> boitespage;
    for (const auto& v : g.value(QStringLiteral("journal")).toArray()) {
      const QJsonArray b = v.toObject().value(QStringLiteral("boite")).toArray();
      if (!b.isEmpty()) {
        boitespage.push_back({b[0].toInt(), b[1].toInt(), b[2].toInt(), b[3].toInt()});
      }
    }
    long long differents = 0;
    if (page.size() == bureau.size()) {
      for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
          if (page.pixel(x, y) != bureau.pixel(x, y) && !dedans(img->boites, x, y)) {
            ++differents;
          }
        }
      }
    }
    const bool memesboites = triees(boitespage) == triees(img->boites);
    const bool ok = page.size() == bureau.size() && differents == 0 && memesboites && textes.manquants.empty();
    std::printf("%s %s k=%d %dx%d: %s (%lld pixels differ outside %zu text boxes; page %dx%d; boxes %s; %zu texts not "
                "measured by the page)\n",
                qPrintable(chemin), nom, k, bureau.width(), bureau.height(), ok ? "same" : "DIFFERENT", differents,
                img->boites.size(), page.width(), page.height(), memesboites ? "the same" : "DIFFERENT",
                textes.manquants.size());
    if (!memesboites) {
      const auto a = triees(boitespage), b = triees(img->boites);
      std::printf("  boxes: %zu on the page, %zu on the desktop\n", a.size(), b.size());
      for (std::size_t i = 0; i < std::max(a.size(), b.size()) && i < 400; ++i) {
        const auto texte = [](const std::vector<std::array<int, 4>>& t, std::size_t n) {
          return n < t.size() ? std::to_string(t[n][0]) + "," + std::to_string(t[n][1]) + " " + std::to_string(t[n][2]) + "x" + std::to_string(t[n][3]) : std::string("-");
        };
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
          std::printf("  first difference: page %s, desktop %s\n", texte(a, i).c_str(), texte(b, i).c_str());
          break;
        }
      }
    }
    if (!ok) {
      bureau.save(chemin + QStringLiteral(".%1.bureau.png").arg(QLatin1String(nom)));
      page.save(chemin + QStringLiteral(".%1.page.png").arg(QLatin1String(nom)));
      bon = false;
    }
  }
  return bon;
}

} // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  installepolices();
  bool bon = argc > 1;
  for (int i = 1; i < argc; ++i) {
    bon = verifie(QString::fromLocal8Bit(argv[i])) && bon;
  }
  return bon ? 0 : 1;
}
