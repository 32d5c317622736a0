/*
 * Loads Qt's Finnish texts into a static translator, which must outlive the call because Qt keeps
 * only its address.
 */
#include "ui/application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace markka::ui {

bool installFinnish() {
  static QTranslator qtbase;
  if (!qtbase.isEmpty()) return true;
  if (!qtbase.load(QStringLiteral("qtbase_fi"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  return QCoreApplication::installTranslator(&qtbase);
}

}  // namespace markka::ui
