#pragma once
// A scripted stand-in for the windowing system, and the fixtures that start a game
// with it and with the scripted random source.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "arvonnat.h"
#include "game/peli.h"
#include "game/sisus.h"
#include "laatikot.h"

namespace markka::testi {

using support::Laatikko;
using support::ScriptedRandom;
using support::syötetty;

class FakePlatform : public Platform {
 public:
  // Answers for Yes/No boxes and texts for input boxes, taken in order.
  std::deque<Answer> vastaukset;
  std::deque<std::string> syötteet;
  std::vector<Laatikko> laatikot;
  std::vector<std::pair<int, std::string>> kuvat;  // every picture asked for
  std::vector<std::string> puuttuvatKuvat;         // paths that fail to load
  std::vector<std::pair<bool, Window>> ikkunat;    // show (true) or hide
  std::vector<std::function<void()>> jono;         // posted calls not yet run
  bool lopetettu = false;
  bool ajastinKäy = false;
  std::function<void(const Laatikko&)> kunLaatikko;  // look at the game while a box is open

  Answer messageBox(const std::string& text, const std::string& title, Buttons buttons,
                    Icon icon) override {
    Answer vastaus = Answer::Ok;
    Laatikko laatikko{.otsikko = title, .teksti = text, .kuvake = icon};
    if (buttons == Buttons::YesNo) {
      if (vastaukset.empty()) {
        ADD_FAILURE() << "unanswered question: " << title << " / " << text;
        vastaus = Answer::No;
        laatikko.vastaus = support::eiVastausta;
      } else {
        vastaus = vastaukset.front();
        vastaukset.pop_front();
        laatikko.vastaus = vastaus == Answer::Yes ? "Kyllä" : vastaus == Answer::No ? "Ei" : "OK";
      }
    }
    avaa(laatikko);
    return vastaus;
  }
  std::string inputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override {
    Laatikko laatikko{.otsikko = title,
                      .teksti = prompt,
                      .ehdotus = defaultText,
                      .vastaus = support::eiVastausta};
    std::string teksti;
    if (syötteet.empty()) {
      ADD_FAILURE() << "unanswered input box: " << title;
    } else {
      teksti = syötteet.front();
      syötteet.pop_front();
      laatikko.vastaus = syötetty(teksti);
    }
    avaa(laatikko);
    return teksti;
  }
  bool loadPicture(int index, const std::string& path) override {
    kuvat.emplace_back(index, path);
    for (const auto& p : puuttuvatKuvat)
      if (p == path) return false;
    return true;
  }
  void show(Window w) override { ikkunat.emplace_back(true, w); }
  void hide(Window w) override { ikkunat.emplace_back(false, w); }
  void startTimer() override { ajastinKäy = true; }
  void endProgram() override { lopetettu = true; }
  void post(std::function<void()> call) override { jono.push_back(std::move(call)); }

  // What the event loop does once the current handler has returned.
  void ajaJono() {
    while (!jono.empty()) {
      auto call = std::move(jono.front());
      jono.erase(jono.begin());
      call();
    }
  }
  // The boxes since the last call, then forgets them.
  std::vector<Laatikko> otaLaatikot() { return std::exchange(laatikot, {}); }
  // The boxes since the last look, as their lines (see laatikot.h), against the lines
  // expected; then forgets them.
  ::testing::AssertionResult näkyi(const std::vector<std::string>& odotetut) {
    std::vector<std::string> nähdyt;
    for (const auto& l : otaLaatikot()) nähdyt.push_back(l.rivi());
    std::string erot = support::laatikkoerot(nähdyt, odotetut);
    if (erot.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << erot;
  }

 private:
  void avaa(Laatikko laatikko) {
    laatikot.push_back(laatikko);
    if (kunLaatikko) kunLaatikko(laatikko);  // a copy: the look may open more boxes
  }
};

// A game on its title screen, with the scripted boxes and draws; price files and
// pictures come from the repository (the tests run from its root). Each test ends
// with every scripted draw taken, each after its own reseed.
class PeliTesti : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(arpa.poikkeamat(), ""); }

  FakePlatform alusta;
  ScriptedRandom arpa;
  Peli peli{alusta, arpa};
  Sisus& sisus = sisään(peli);

  // Starts the game from the title with the options as they stand, and runs its
  // first activation.
  void aloita() {
    peli.form2Label2Click();
    alusta.ajaJono();
    alusta.otaLaatikot();
  }
  Pelitila& tila() { return *sisus.tila; }
  ::testing::AssertionResult näkyi(const std::vector<std::string>& odotetut) {
    return alusta.näkyi(odotetut);
  }
};

// A game started from the title screen with the default options, its first activation run.
class AloitettuPeli : public PeliTesti {
 protected:
  void SetUp() override { aloita(); }
};

}  // namespace markka::testi
