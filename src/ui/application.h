#pragma once
// One run of the program: the random source, the Qt platform and the game, tied
// together, with the title window ready to be shown.
#include "game/peli.h"
#include "game/random.h"
#include "ui/qtplatform.h"

namespace markka::ui {

// Loads Qt's Finnish texts, so that the boxes' buttons read "Kyllä", "Ei", "OK"
// and "Peruuta" like the rest of the game. Returns false when they are missing.
bool installFinnish();

class Application {
 public:
  Application() { platform.attach(peli); }
  void start() { platform.show(Window::Form2); }

  ClockRandom random;
  QtPlatform platform;
  Peli peli{platform, random};
};

}  // namespace markka::ui
