#pragma once
// A player who does anything at any time: random actions with random answers and
// typed texts. The choices come from a Chooser, so the same player serves the
// soak test (a seeded generator) and the fuzz targets (the fuzzer's bytes).
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "game/peli.h"

namespace markka::support {

class Chooser {
 public:
  virtual ~Chooser() = default;
  virtual int pick(int count) = 0;    // 0..count-1
  virtual std::string anyText() = 0;  // arbitrary bytes
};

// Texts a player may type: numbers at every edge, and things that are not numbers.
inline constexpr std::array<std::string_view, 28> typedTexts{
    "",       " ",   "abc",  "0",    "1",      "2",    "3",        "4",        "5",     "6",
    "-5",     "2,5", "12,5", "1000", "1000,5", "5000", "32000",    "32767",    "32768", "40000",
    "-32769", "1e5", "1.5",  ",",    "-",      " 12 ", "99999999", "-10000000"};

class PlayerPlatform : public Platform {
 public:
  explicit PlayerPlatform(Chooser& chooser) : chooser_(chooser) {}
  Peli* peli = nullptr;
  std::deque<std::function<void()>> posted;
  bool ended = false;

  Answer messageBox(const std::string&, const std::string&, Buttons buttons, Icon) override {
    if (buttons == Buttons::Ok) return Answer::Ok;
    return chooser_.pick(4) == 0 ? Answer::No : Answer::Yes;
  }
  std::string inputBox(const std::string&, const std::string& title, const std::string&) override {
    // The wallet-full prompt repeats until it gets a usable amount; a real player
    // gets there, so after a few tries this one does too.
    sameTitle_ = title == lastTitle_ ? sameTitle_ + 1 : 0;
    lastTitle_ = title;
    if (title == "Siirto" && sameTitle_ >= 3 && peli && peli->tila())
      return std::to_string(32767 - peli->tila()->rahatili);
    return typedText();
  }
  bool loadPicture(int, const std::string&) override { return chooser_.pick(8) != 0; }
  void show(Window) override {}
  void hide(Window) override {}
  void startTimer() override {}
  void endProgram() override { ended = true; }
  void post(std::function<void()> call) override { posted.push_back(std::move(call)); }

  std::string typedText() {
    int k = chooser_.pick(static_cast<int>(typedTexts.size()) + 1);
    if (k < static_cast<int>(typedTexts.size()))
      return std::string(typedTexts[static_cast<std::size_t>(k)]);
    return chooser_.anyText();
  }
  void runPosted() {
    while (!posted.empty()) {
      auto call = std::move(posted.front());
      posted.pop_front();
      call();
    }
  }

 private:
  Chooser& chooser_;
  std::string lastTitle_;
  int sameTitle_ = 0;
};

// The random source of the game, drawn from the same chooser.
class ChooserRandom : public RandomSource {
 public:
  explicit ChooserRandom(Chooser& chooser) : chooser_(chooser) {}
  void reseed() override {}
  float next() override { return static_cast<float>(chooser_.pick(1 << 16)) / 65536.0f; }

 private:
  Chooser& chooser_;
};

// One random action on whichever window the player sees, or a tick of the timer,
// then whatever the event loop runs after it. Returns false once the program has ended.
inline bool playOneStep(Peli& peli, PlayerPlatform& platform, Chooser& chooser) {
  using Action = std::function<void()>;
  if (peli.lopetettu()) return false;
  const int i = chooser.pick(5);
  auto shown = [&](Window w) { return peli.näkyvissä(w); };

  const Action title[] = {[&] { peli.form2Label2Click(); }, [&] { peli.form2Label2Click(); },
                          [&] { peli.form2Label3Click(); },
                          [&] {
                            if (chooser.pick(50) == 0) peli.form2Label4Click();
                          }};
  const Action options[] = {[&] { peli.form3Label1Click(); }, [&] { peli.form3Label2Click(); },
                            [&] { peli.valitseAset(chooser.pick(2)); }};
  const Action main[] = {[&] { peli.command1Click(); },
                         [&] { peli.command2Click(); },
                         [&] { peli.command3Click(); },
                         [&] { peli.command4Click(); },
                         [&] { peli.command5Click(); },
                         [&] { peli.command6Click(); },
                         [&] { peli.command7Click(); },
                         [&] { peli.command8Click(); },
                         [&] { peli.command8Click(); },
                         [&] { peli.command9Click(i); },
                         [&] { peli.command10Click(i); },
                         [&] { peli.command11Click(i); },
                         [&] { peli.command12Click(); },
                         [&] { peli.lopkauClick(i); },
                         [&] { peli.list1Valitse(chooser.pick(22) - 2); },
                         [&] { peli.form1Klikattu(); },
                         [&] { peli.tielClick(1 + chooser.pick(2)); },
                         [&] {
                           if (chooser.pick(50) == 0) peli.tielClick(4);
                         },
                         [&] { peli.aputClick(1 + chooser.pick(5)); },
                         [&] {
                           if (chooser.pick(50) == 0) peli.form1Sulje();
                         }};
  const Action dialog[] = {[&] { peli.määräChange(platform.typedText()); },
                           [&] { peli.kauppatValitse(i); }, [&] { peli.form4Command1Click(); },
                           [&] { peli.form4Sulje(); }, [&] { peli.form4Klikattu(); }};

  auto runOne = [&](const auto& group) {
    group[static_cast<std::size_t>(chooser.pick(static_cast<int>(std::size(group))))]();
  };
  switch (chooser.pick(6)) {
    case 0:
      if (peli.tila()) peli.timer1Timer();
      break;
    case 1:
      if (peli.form4() && peli.form4()->näkyvissä) {
        runOne(dialog);
        break;
      }
      [[fallthrough]];
    default:
      if (shown(Window::Form1))
        runOne(main);
      else if (shown(Window::Form3))
        runOne(options);
      else
        runOne(title);
  }
  platform.runPosted();
  return !peli.lopetettu();
}

}  // namespace markka::support
