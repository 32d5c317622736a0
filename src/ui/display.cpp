#include "ui/display.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace markka::ui {
namespace {

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Qt connects to the server of DISPLAY itself; a connection made and dropped first
// (well under a millisecond) tells whether it will find one there.
bool x11ServerAnswers() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

}  // namespace

DisplayCheck displayCheck(std::string_view x11, std::string_view wayland, std::string_view platform,
                          std::span<char* const> arguments) {
  for (std::string_view argument : arguments) {
    if (argument.starts_with("--")) argument.remove_prefix(1);  // Qt reads both forms
    if (argument == "-platform" || argument == "-display") return DisplayCheck::LeftToQt;
  }
  if (!platform.empty() || !wayland.empty()) return DisplayCheck::LeftToQt;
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
