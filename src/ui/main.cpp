#include <QApplication>
#include <cstdlib>

#include "ui/application.h"
#include "ui/display.h"

int main(int argc, char** argv) {
  if (!markka::ui::displayReady(argc, argv)) return EXIT_FAILURE;
  QApplication app(argc, argv);
  // Windows come and go as the game shows and hides them; only the game ends the run.
  QApplication::setQuitOnLastWindowClosed(false);
  markka::ui::installFinnish();
  markka::ui::Application game;
  game.start();
  return QApplication::exec();
}
