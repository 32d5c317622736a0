#pragma once
// Whether the game has a display to open its windows on, told before Qt starts: Qt
// finding none aborts with advice to reinstall the program, which helps nobody.
#include <span>
#include <string_view>

namespace markka::ui {

enum class DisplayCheck {
  Missing,   // no X display for Qt's X platform, and no other platform chosen
  ProbeX11,  // an X display for Qt's X platform: its server may not answer
  LeftToQt,  // a Wayland display, or another platform or a display chosen: Qt decides
};

// What DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM (empty when unset) and the
// program's arguments leave to check. Qt's own arguments -platform and -display
// choose as the variables do.
DisplayCheck displayCheck(std::string_view x11, std::string_view wayland, std::string_view platform,
                          std::span<char* const> arguments);

// True when the game can open its windows; else it says so in one line on standard
// error and returns false. Called before QApplication is made.
bool displayReady(int argc, char** argv);

}  // namespace markka::ui
