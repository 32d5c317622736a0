#pragma once
// The few things the game tells an X window manager itself, beyond what Qt says.
#include <xcb/xcb.h>

namespace markka::ui {

// The program's X connection; null on any other platform (offscreen may hold an X
// connection of its own, without the game's windows on it).
xcb_connection_t* x11Connection();

// The atom of this name on the connection, XCB_ATOM_NONE when the server gives none.
xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name);

}  // namespace markka::ui
