// Starting without a display: the game says in one line what it needs and ends with a
// failure status, where Qt would abort with advice to reinstall the program.
#include <QProcess>
#include <QtTest>
#include <vector>

#include "ui/display.h"

using markka::ui::DisplayCheck;
// Covers the display decision at two levels. A table calls displayCheck directly with the three
// variables and an argument vector, and the game program is then run as a child process whose exit
// status and output are compared. The metatype declaration lets DisplayCheck travel through the
// table as a QVariant, from addColumn to QFETCH. Each _data slot fills the table for the slot of
// the same name, which runs once per row.
Q_DECLARE_METATYPE(DisplayCheck)

class Naytto : public QObject {
  Q_OBJECT

 private slots:
  void theEnvironmentDecides_data() {
    // The column order and types must match the values streamed into each row below, and the names
    // must match those in QFETCH.
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArrayList>("argumentit");
    QTest::addColumn<DisplayCheck>("odotettu");
    using B = QByteArray;
    using L = QByteArrayList;
    // DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM, the arguments after the program's name.
    // clang-format off
    QTest::newRow("nothing")           << B()     << B()            << B()            << L{}                          << DisplayCheck::Missing;
    QTest::newRow("X alone")           << B(":0") << B()            << B()            << L{}                          << DisplayCheck::ProbeX11;
    QTest::newRow("Wayland alone")     << B()     << B("wayland-0") << B()            << L{}                          << DisplayCheck::LeftToQt;
    QTest::newRow("X and Wayland")     << B(":0") << B("wayland-0") << B()            << L{}                          << DisplayCheck::LeftToQt;
    QTest::newRow("platform chosen")   << B()     << B()            << B("offscreen") << L{}                          << DisplayCheck::LeftToQt;
    QTest::newRow("X chosen")          << B(":0") << B()            << B("xcb")       << L{}                          << DisplayCheck::ProbeX11;
    // The chosen platform outweighs the Wayland display: "xcb:x=1" still counts as X despite its
    // parameter, and with DISPLAY empty the result is Missing.
    QTest::newRow("X chosen, none")    << B()     << B("wayland-0") << B("xcb:x=1")   << L{}                          << DisplayCheck::Missing;
    QTest::newRow("-platform")         << B()     << B()            << B()            << L{"-platform", "offscreen"}  << DisplayCheck::LeftToQt;
    QTest::newRow("--platform")        << B()     << B()            << B()            << L{"--platform", "offscreen"} << DisplayCheck::LeftToQt;
    QTest::newRow("-display")          << B()     << B()            << B()            << L{"-display", ":1"}          << DisplayCheck::LeftToQt;
    // The same ":0" without the option gives ProbeX11, so the argument takes precedence over
    // DISPLAY.
    QTest::newRow("-platform over X")  << B(":0") << B()            << B()            << L{"-platform", "offscreen"}  << DisplayCheck::LeftToQt;
    // Sharing the prefix "-platform" must not be enough to count as that option.
    QTest::newRow("-platformtheme")    << B()     << B()            << B()            << L{"-platformtheme", "gtk3"}  << DisplayCheck::Missing;
    QTest::newRow("a word, no option") << B()     << B()            << B()            << L{"platform", "offscreen"}   << DisplayCheck::Missing;
    // clang-format on
  }
  void theEnvironmentDecides() {
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArrayList, argumentit);
    QFETCH(DisplayCheck, odotettu);
    // Slot 0 holds the program's name, as in main, so even a row with L{} passes one pointer.
    argumentit.prepend("markkahuuma");
    std::vector<char*> argv;
    // The reference matters: data() must point into the list's own arrays, which stay alive and
    // unchanged during the call.
    for (QByteArray& argumentti : argumentit) argv.push_back(argumentti.data());
    QCOMPARE(markka::ui::displayCheck(x11.toStdString(), wayland.toStdString(),
                                      platform.toStdString(), argv),
             odotettu);
  }

  // The game program itself, under the sanitizers of this build: one line, a plain
  // failure status, no abort and nothing else (a leak report would show here too).
  void theGameSaysItNeedsADisplay_data() {
    QTest::addColumn<QStringList>("asetetut");
    QTest::newRow("no variables") << QStringList();
    // Set but empty must behave like unset. The list alternates names and values.
    QTest::newRow("empty variables")
        << QStringList{"DISPLAY", "", "WAYLAND_DISPLAY", "", "QT_QPA_PLATFORM", ""};
    // A local display that no server serves.
    QTest::newRow("no X server") << QStringList{"DISPLAY", "unix:9999"};
  }
  void theGameSaysItNeedsADisplay() {
    QFETCH(QStringList, asetetut);
    QProcessEnvironment ympäristö = QProcessEnvironment::systemEnvironment();
    // Removed first so that the desktop running the test cannot supply a display; the rest of the
    // environment is inherited.
    for (const char* nimi : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      ympäristö.remove(QString::fromLatin1(nimi));
    // Six strings give the pairs at i = 0, 2 and 4; an empty list inserts nothing.
    for (qsizetype i = 0; i + 1 < asetetut.size(); i += 2)
      ympäristö.insert(asetetut[i], asetetut[i + 1]);
    QProcess peli;
    peli.setProcessEnvironment(ympäristö);
    peli.start(QStringLiteral(MARKKAHUUMA), {});
    // False if the program could not start or still runs after 60 seconds.
    QVERIFY2(peli.waitForFinished(60000), qPrintable(peli.errorString()));
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(peli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(peli.exitCode(), 1);
    // The whole stream is compared, so one extra line fails the test.
    QCOMPARE(QString::fromUtf8(peli.readAllStandardError()),
             QStringLiteral("Markkahuuma: peli tarvitsee graafisen näytön, eikä sellaista "
                            "löytynyt; käynnistä peli työpöydältä tai aseta DISPLAY-muuttuja "
                            "(esim. DISPLAY=:0)\n"));
    QCOMPARE(peli.readAllStandardOutput(), QByteArray());
  }
};

// Creates no GUI application, so the test itself needs no display.
QTEST_GUILESS_MAIN(Naytto)
#include "test_naytto.moc"
