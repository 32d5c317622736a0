#pragma once
// Scripted stand-ins for the windowing system and the random source, and a
// fixture that starts a game with them.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/peli.h"
#include "game/sisus.h"

namespace markka::testi {

struct Laatikko {
  enum Laji { Viesti, Syöte } laji;
  std::string teksti, otsikko;
  Buttons napit = Buttons::Ok;
  Icon kuvake = Icon::None;
  std::string oletus;
};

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
    laatikot.push_back({Laatikko::Viesti, text, title, buttons, icon, {}});
    if (kunLaatikko) kunLaatikko(laatikot.back());
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (vastaukset.empty()) {
      ADD_FAILURE() << "unanswered question: " << title << " / " << text;
      return Answer::No;
    }
    Answer a = vastaukset.front();
    vastaukset.pop_front();
    return a;
  }
  std::string inputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override {
    laatikot.push_back({Laatikko::Syöte, prompt, title, Buttons::Ok, Icon::None, defaultText});
    if (kunLaatikko) kunLaatikko(laatikot.back());
    if (syötteet.empty()) {
      ADD_FAILURE() << "unanswered input box: " << title;
      return "";
    }
    std::string s = syötteet.front();
    syötteet.pop_front();
    return s;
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
  // The box texts and titles since the last call, then forgets them.
  std::vector<Laatikko> otaLaatikot() { return std::exchange(laatikot, {}); }
};

class ScriptedRandom : public RandomSource {
 public:
  std::deque<float> arvot;
  int uudelleensiemennykset = 0;
  void reseed() override { ++uudelleensiemennykset; }
  float next() override {
    if (arvot.empty()) {
      ADD_FAILURE() << "random value not scripted";
      return 0.0f;
    }
    float v = arvot.front();
    arvot.pop_front();
    return v;
  }
  // A value that gives the draw `tulos` from a draw of size `koko` and base `pohja`.
  void arvonta(int koko, int pohja, int tulos) {
    arvot.push_back((static_cast<float>(tulos - pohja) + 0.5f) / static_cast<float>(koko));
  }
};

// A game started from the title screen with the default options, its first
// activation run; price files and pictures come from the repository (the tests
// run from its root).
class PeliTesti : public ::testing::Test {
 protected:
  FakePlatform alusta;
  ScriptedRandom arpa;
  Peli peli{alusta, arpa};
  Sisus& sisus = sisään(peli);

  void aloita() {
    peli.form2Label2Click();
    alusta.ajaJono();
    alusta.otaLaatikot();
  }
  Pelitila& tila() { return *sisus.tila; }
  std::string laatikkoteksti(std::size_t i = 0) const {
    return i < alusta.laatikot.size() ? alusta.laatikot[i].teksti : "<no box>";
  }
};

}  // namespace markka::testi
