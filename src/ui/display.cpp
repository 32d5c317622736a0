#include "ui/display.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace markka::ui {
namespace {

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Qt connects to the server of DISPLAY itself; a connection made first (well under a
// millisecond) tells whether it will find one there. It stays open to the end of the
// run: were it a bare server's only client, closing it would make the server reset
// itself, which Qt's connection would then wait for.
bool x11ServerAnswers() {
  struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
  };
  static std::unique_ptr<xcb_connection_t, Disconnect> connection;
  connection.reset(xcb_connect(nullptr, nullptr));
  return xcb_connection_has_error(connection.get()) == 0;
}

}  // namespace

DisplayCheck displayCheck(std::string_view x11, std::string_view wayland, std::string_view platform,
                          std::span<char* const> arguments) {
  for (std::string_view argument : arguments) {
    if (argument.starts_with("--")) argument.remove_prefix(1);  // Qt reads both forms
    if (argument == "-platform" || argument == "-display") return DisplayCheck::LeftToQt;
  }
  // X chosen by name ("xcb", or "xcb:" with its options) needs DISPLAY as X by default.
  const bool x11Chosen = platform == "xcb" || platform.starts_with("xcb:");
  if (!x11Chosen && (!platform.empty() || !wayland.empty())) return DisplayCheck::LeftToQt;
  return x11.empty() ? DisplayCheck::Missing : DisplayCheck::ProbeX11;
}

bool displayReady(int argc, char** argv) {
  switch (displayCheck(environment("DISPLAY"), environment("WAYLAND_DISPLAY"),
                       environment("QT_QPA_PLATFORM"), {argv, static_cast<std::size_t>(argc)})) {
    case DisplayCheck::LeftToQt:
      return true;
    case DisplayCheck::ProbeX11:
      if (x11ServerAnswers()) return true;
      break;
    case DisplayCheck::Missing:
      break;
  }
  std::fputs(
      "Markkahuuma: peli tarvitsee graafisen näytön, eikä sellaista löytynyt; käynnistä peli "
      "työpöydältä tai aseta DISPLAY-muuttuja (esim. DISPLAY=:0)\n",
      stderr);
  return false;
}

}  // namespace markka::ui
