#pragma once
// The synthesizer window's close box while one of its own boxes is open (the f0 entry, its error
// message): Qt drops a close request to a window that a modal box blocks, and closing this
// window must end the program whatever is open. On X11 the window manager's request
// (WM_DELETE_WINDOW) is taken here and closes the window from the program. Elsewhere, or when
// nothing blocks the window, Qt handles the request as usual.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace harmonie {

class fermeturex11 : public QObject, public QAbstractNativeEventFilter {
public:
  // Watches `fenetre` from now on (nothing on a platform other than X11); owned by it.
  explicit fermeturex11(QWidget* fenetre);
  ~fermeturex11() override;
  fermeturex11(const fermeturex11&) = delete;
  fermeturex11& operator=(const fermeturex11&) = delete;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* resultat) override;

protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

private:
  QPointer<QWidget> fenetre_;
  bool bloquee_ = false; // a modal box blocks the window
  bool actif_ = false;
  std::uint32_t wmprotocols_ = 0;
  std::uint32_t wmdeletewindow_ = 0;
};

} // namespace harmonie
