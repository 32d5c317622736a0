// One month turn in the core: five stocked shops, every building built, every box
// answered at once. Measured on a fresh log and on a log of 10,000 months, to show
// that the turn's cost does not grow with the log.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "game/peli.h"
#include "game/sisus.h"

namespace {

using namespace markka;

class Vastaaja : public Platform {
 public:
  Answer messageBox(const std::string&, const std::string&, Buttons napit, Icon) override {
    return napit == Buttons::YesNo ? Answer::Yes : Answer::Ok;
  }
  // Only the wallet-full prompt asks here; a whole account's worth always ends it.
  std::string inputBox(const std::string&, const std::string&, const std::string&) override {
    return "32767";
  }
  bool loadPicture(int, const std::string&) override { return true; }
  void show(Window) override {}
  void hide(Window) override {}
  void startTimer() override {}
  void endProgram() override {}
  void post(std::function<void()>) override {}
};

// Repeatable draws: the generator is seeded once and a reseed does not restart it.
class Kiinteä : public RandomSource {
 public:
  void reseed() override {}
  float next() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(generaattori_); }

 private:
  std::mt19937 generaattori_{2024};
};

// Cheap goods, so that five shops never overflow the wallet.
constexpr const char* tavarat[] = {"Vettä", "Mehua", "Maitoa", "Leipää", "Perunoita"};

void täydennä(Pelitila& t) {
  for (std::size_t i = 0; i < t.kauppapaikat.size(); ++i) {
    auto& kauppa = t.kauppapaikat[i];
    kauppa.kaukaunim = std::string(kaupunkitiedot[i % 2].nimi);
    for (std::size_t n = 0; n < kauppa.tavarat.size(); ++n)
      kauppa.tavarat[n] = {tavarat[n], "1000"};
  }
  t.rahaa = "15000";
  (void)t.kuukausi.aseta(0);  // every measured turn is a normal month
  for (auto& maine : t.kautunnettu) (void)maine.aseta(0);
}

void kuukausi(benchmark::State& state) {
  Vastaaja alusta;
  Kiinteä arpa;
  Peli peli(alusta, arpa);
  peli.form2Label2Click();
  Sisus& sisus = sisään(peli);
  auto& t = *sisus.tila;
  for (const auto& tavara : tavaralajit) t.*tavara.hint = std::to_string(tavara.suunnitteluhinta);
  for (std::size_t laji = 0; laji < rakennuslajit.size(); ++laji)
    (void)sisus.asetaTaso(static_cast<int>(laji), 1);
  for (const auto& laji : rakennuslajit) (void)(t.*laji.laskuri).aseta(0);
  (void)t.ravin[0].aseta(5);
  (void)t.ravin[1].aseta(1);

  // The entries that a month leaves: its event, the wage line and the bonus now and then.
  for (long kk = 0; kk < state.range(0); ++kk) {
    sisus.lokiin("Palkkoihin meni 3450\r\n\r\n");
    if (kk % 12 == 11)
      sisus.lokiin("JOULUKUU: \r\nHammer Fieldissä oli taas jokavuotiset jousiammunnat." +
                   std::string(24, ' '));
    else
      sisus.lokiin(std::string(kuukaudennimet[static_cast<std::size_t>(kk % 12)]) + "\r\n" +
                   std::string(tapahtumalajit[static_cast<std::size_t>(kk % 8)].teksti) +
                   "\r\n\r\n");
  }

  const bool tyhjäLoki = state.range(0) == 0;
  for (auto _ : state) {
    state.PauseTiming();
    täydennä(t);
    if (tyhjäLoki) t.tapah = Tapahtumaloki(tervetuloteksti);  // stays at month 1
    state.ResumeTiming();
    peli.command8Click();
  }
  state.counters["merkintöjä"] = static_cast<double>(t.tapah.merkinnät().size());
}

BENCHMARK(kuukausi)->Arg(0)->Arg(10000)->ArgName("kuukautta_lokissa");

}  // namespace

BENCHMARK_MAIN();
