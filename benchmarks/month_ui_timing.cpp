// One month turn with the main window refreshed and painted, at the start of a
// game and after 10,000 months of log, and the memory in use after those months;
// then 10,000 log entries more, each put in by a handler of its own, to show that an
// entry costs the same on a long log as on a short one.
// Run offscreen: QT_QPA_PLATFORM=offscreen month_ui_timing [months]
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/random.h"
#include "game/sisus.h"
#include "ui/application.h"
#include "ui/qtplatform.h"

using namespace markka;

namespace {

// Answers every box at once (after the refresh a real box would show first) and
// passes everything else to the real windows.
class AnsweringPlatform : public Platform {
 public:
  explicit AnsweringPlatform(ui::QtPlatform& qt) : qt_(qt) {}
  Answer messageBox(const std::string&, const std::string&, Buttons, Icon) override {
    qt_.refresh();
    return Answer::Yes;
  }
  // The only input box of a month is the full wallet's: move the excess to the account.
  std::string inputBox(const std::string&, const std::string&, const std::string&) override {
    qt_.refresh();
    return std::to_string(32767 - peli->tila()->rahatili);
  }
  Peli* peli = nullptr;
  bool loadPicture(int index, const std::string& path) override {
    return qt_.loadPicture(index, path);
  }
  void show(Window w) override { qt_.show(w); }
  void hide(Window w) override { qt_.hide(w); }
  void startTimer() override {}  // no ticks: the wallet is set by the harness
  void endProgram() override { qt_.endProgram(); }
  void post(std::function<void()> call) override { qt_.post(std::move(call)); }

 private:
  ui::QtPlatform& qt_;
};

// Five stocked shops and every building, with money enough for any month.
void stockUp(Peli& peli) {
  auto& t = *sisään(peli).tila;
  t.rahaa = "10000";
  (void)t.rahatili.aseta(0);
  for (std::size_t i = 0; i < t.kauppapaikat.size(); ++i) {
    t.kauppapaikat[i].kaukaunim = kaupunkitiedot[i % 2].nimi;
    for (std::size_t n = 0; n < 5; ++n)
      t.kauppapaikat[i].tavarat[n] = {
          std::string(tavaralajit[(i * 3 + n) % tavaralajit.size()].paikkanimi), "20"};
  }
}

// A handler run as the shell runs it, with the window's refresh after it.
double handlerMicroseconds(ui::QtPlatform& qt, const std::function<void(Peli&)>& handler) {
  auto start = std::chrono::steady_clock::now();
  qt.run(handler);
  QCoreApplication::processEvents();  // layout and paint of what changed
  auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(end - start).count();
}

double turnMicroseconds(ui::QtPlatform& qt, Peli& peli) {
  stockUp(peli);
  return handlerMicroseconds(qt, [](Peli& p) { p.command8Click(); });
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const int months = argc > 1 ? std::atoi(argv[1]) : 10000;
  constexpr int sample = 100;

  ClockRandom random;
  ui::QtPlatform qt;
  AnsweringPlatform answering(qt);
  Peli peli(answering, random);
  qt.attach(peli);
  answering.peli = &peli;
  qt.show(Window::Form2);
  qt.run([](Peli& p) { p.form2Label2Click(); });
  QCoreApplication::processEvents();
  for (std::size_t laji = 0; laji < rakennuslajit.size(); ++laji)
    (void)sisään(peli).asetaTaso(static_cast<int>(laji), 1);

  std::vector<double> first;
  for (int i = 0; i < sample; ++i) first.push_back(turnMicroseconds(qt, peli));
  for (int i = sample; i < months; ++i) turnMicroseconds(qt, peli);
  long rss = residentKiB();
  std::vector<double> later;
  for (int i = 0; i < sample; ++i) later.push_back(turnMicroseconds(qt, peli));

  std::printf("month turn with window refresh, median of %d turns\n", sample);
  std::printf("  months 1..%d:          %8.0f us\n", sample, median(first));
  std::printf("  months %d..%d:  %8.0f us\n", months + 1, months + sample, median(later));
  std::printf("resident memory after %d months: %.1f MiB\n", months, rss / 1024.0);
  std::printf("log entries: %zu\n", peli.tila()->tapah.merkinnät().size());

  constexpr int entries = 10000;
  std::vector<double> firstEntries, lastEntries;
  double allEntries = 0;
  for (int i = 0; i < entries; ++i) {
    const std::string entry = "Palkat ja ylläpito " + std::to_string(i) + ".\r\n\r\n";
    double us = handlerMicroseconds(qt, [&entry](Peli& p) { sisään(p).lokiin(entry); });
    allEntries += us;
    if (i < sample) firstEntries.push_back(us);
    if (i >= entries - sample) lastEntries.push_back(us);
  }
  std::printf("%d log entries more, one a handler, median of %d\n", entries, sample);
  std::printf("  entries 1..%d:         %8.0f us\n", sample, median(firstEntries));
  std::printf("  entries %d..%d:  %8.0f us\n", entries - sample + 1, entries, median(lastEntries));
  std::printf("  all %d entries:     %8.0f ms\n", entries, allEntries / 1000);
  return 0;
}
