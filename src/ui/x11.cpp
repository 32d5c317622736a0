/*
 * Borrows Qt's own X connection and looks up atoms on it; a caller must rule out a null connection
 * before asking for an atom.
 */
#include "ui/x11.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace markka::ui {

xcb_connection_t* x11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name) {
  // The 0 lets the server create an atom that does not exist yet.
  auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  // The caller owns xcb's reply, so the atom is copied out first; free accepts the null of a
  // failed request.
  std::free(reply);
  return atom;
}

}  // namespace markka::ui
