// A drag source for the end-to-end checks: a small window that, pressed, drags the file given on
// its command line as a file manager does (a file URL), and ends when the drag is over.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace {

class glisseur : public QWidget {
public:
  explicit glisseur(QString fichier) : fichier_(std::move(fichier))
  {
    setWindowTitle(QStringLiteral("glisseur"));
    resize(160, 120);
  }

protected:
  void mousePressEvent(QMouseEvent*) override
  {
    auto* donnees = new QMimeData;
    donnees->setUrls({QUrl::fromLocalFile(fichier_)});
    auto* drag = new QDrag(this);
    drag->setMimeData(donnees);
    const Qt::DropAction fait = drag->exec(Qt::CopyAction | Qt::LinkAction);
    QCoreApplication::exit(fait == Qt::IgnoreAction ? 1 : 0);
  }

private:
  QString fichier_;
};

} // namespace

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  if (argc != 2) {
    return 2;
  }
  glisseur g(QString::fromLocal8Bit(argv[1]));
  g.move(0, 0);
  g.show();
  return QApplication::exec();
}
