/*
 * Two filters share one flag: the event filter on the window keeps bloquee_ current, and the
 * application-wide native filter reads it to decide whether to take a raw X11 close request. The
 * constructor installs both only once the two atoms are known; otherwise actif_ stays false and
 * the destructor has nothing to remove.
 */
#include "ui/fermeturex11.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace harmonie {

namespace {

// Waits for the server's reply, which the caller of xcb must free. Returns 0 when the request
// fails.
std::uint32_t atome(xcb_connection_t* c, const char* nom)
{
  const xcb_intern_atom_cookie_t demande =
      xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(nom)), nom);
  xcb_intern_atom_reply_t* reponse = xcb_intern_atom_reply(c, demande, nullptr);
  if (reponse == nullptr) {
    return 0;
  }
  const std::uint32_t a = reponse->atom;
  std::free(reponse);
  return a;
}

} // namespace

fermeturex11::fermeturex11(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre)
{
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) {
    return;
  }
  wmprotocols_ = atome(x11->connection(), "WM_PROTOCOLS");
  wmdeletewindow_ = atome(x11->connection(), "WM_DELETE_WINDOW");
  if (wmprotocols_ == 0 || wmdeletewindow_ == 0) {
    return;
  }
  actif_ = true;
  fenetre->installEventFilter(this);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

fermeturex11::~fermeturex11()
{
  if (actif_ && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

bool fermeturex11::eventFilter(QObject*, QEvent* e)
{
  if (e->type() == QEvent::WindowBlocked) {
    bloquee_ = true;
  } else if (e->type() == QEvent::WindowUnblocked) {
    bloquee_ = false;
  }
  return false;
}

bool fermeturex11::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
  if (!bloquee_ || fenetre_.isNull() || type != "xcb_generic_event_t") {
    return false;
  }
  const auto* evenement = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event sent by another client, as a window manager's request is: 161 &
  // 0x7f gives 33, the client message.
  if ((evenement->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
    return false;
  }
  const auto* demande = static_cast<const xcb_client_message_event_t*>(message);
  if (demande->format != 32 || demande->type != wmprotocols_ ||
      demande->data.data32[0] != wmdeletewindow_ ||
      demande->window != static_cast<xcb_window_t>(fenetre_->internalWinId())) {
    return false;
  }
  // Closed from the program, the window is closed even while the box blocks it; not while its own
  // closing asks a question (Qt would then take the window away without asking it again).
  QPointer<QWidget> f = fenetre_;
  // Queued, so that the close runs from the event loop after this filter has returned; the window
  // may be gone by then, hence the second check.
  QMetaObject::invokeMethod(
      fenetre_, [f] {
        if (!f.isNull() && !f->property("enfermeture").toBool()) {
          f->close();
        }
      },
      Qt::QueuedConnection);
  return true;
}

} // namespace harmonie
