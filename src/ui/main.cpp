#include <QApplication>

#include "ui/application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Windows come and go as the game shows and hides them; only the game ends the run.
  QApplication::setQuitOnLastWindowClosed(false);
  markka::ui::installFinnish();
  markka::ui::Application game;
  game.start();
  return QApplication::exec();
}
