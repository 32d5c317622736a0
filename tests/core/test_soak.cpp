// Long random games: whatever the player does and types, every field stays in its
// range and every number text stays a number. MARKKA_SOAK_MONTHS sets the length
// (100000 for the full soak); the default keeps the test command quick.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>

#include "invariants.h"
#include "random_player.h"

using namespace markka;
using namespace markka::support;

namespace {

class SeededChooser : public Chooser {
 public:
  explicit SeededChooser(unsigned seed) : generator_(seed) {}
  int pick(int count) override {
    return std::uniform_int_distribution<int>(0, count - 1)(generator_);
  }
  std::string anyText() override {
    std::string text(static_cast<std::size_t>(pick(12)), ' ');
    for (char& c : text) c = static_cast<char>(pick(256));
    return text;
  }

 private:
  std::mt19937 generator_;
};

long soakMonths() {
  const char* setting = std::getenv("MARKKA_SOAK_MONTHS");
  return setting ? std::atol(setting) : 3000;
}

}  // namespace

TEST(Soak, RandomPlayKeepsEveryFieldSound) {
  SeededChooser chooser(20261221);
  PlayerPlatform platform(chooser);
  ChooserRandom random(chooser);
  auto peli = std::make_unique<Peli>(platform, random);
  platform.peli = peli.get();
  long months = 0;
  long games = 1;
  const long target = soakMonths();
  for (long step = 0; months < target && step < 200 * target; ++step) {
    int monthBefore = peli->tila() ? static_cast<int>(peli->tila()->kuukausi) : -1;
    if (!playOneStep(*peli, platform, chooser)) {
      // Lost or quit: the next run of the program starts afresh.
      peli = std::make_unique<Peli>(platform, random);
      platform.peli = peli.get();
      platform.posted.clear();
      ++games;
      continue;
    }
    if (peli->tila() && peli->tila()->kuukausi != monthBefore) ++months;
    std::string broken = brokenInvariant(*peli);
    ASSERT_EQ(broken, "") << "step " << step << ", month " << months << ", game " << games;
  }
  EXPECT_GE(months, target) << "the random player stopped playing months";
  RecordProperty("games", static_cast<int>(games));
}
