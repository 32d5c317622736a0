/*
 * Checks the state of a game against its ranges and number formats and reports the first broken
 * rule as text, so a caller has to test only for an empty result. The checks run in a fixed order,
 * and a reported value is put into the message where it is a text. It only reads the game, so it
 * can be called between any two steps.
 */
#pragma once
// What must hold after every step of any game: every field in its range, every
// number text readable as a number. Shared by the soak test and the fuzz targets.
#include <string>

#include "game/numbers.h"
#include "game/peli.h"
#include "game/taulut.h"

namespace markka::support {

// A text counts as a number when textToReal gives a value for it.
inline bool isNumber(const std::string& text) { return textToReal(text).has_value(); }

// The first broken rule, or the empty text when the game is sound.
inline std::string brokenInvariant(const Peli& peli) {
  // Before a game has begun there is no state to check, which counts as sound.
  if (!peli.tila()) return "";
  const Pelitila& t = *peli.tila();
  auto within = [](int value, int low, int high) { return value >= low && value <= high; };

  if (!isNumber(t.rahaa)) return "wallet is not a number: " + t.rahaa;
  if (!isNumber(t.kaupat)) return "shop count is not a number: " + t.kaupat;
  if (!within(t.rahatili, 0, 32767)) return "account out of range";
  if (!within(t.kuukausi, 0, 11)) return "month counter out of range";
  for (int maine : t.kautunnettu)
    if (!within(maine, -1000, 1000)) return "reputation out of range";
  for (int ravintola : t.ravin)
    if (!within(ravintola, 0, 5)) return "restaurant kind out of range";
  for (const auto& laji : rakennuslajit) {
    if (!within(t.*laji.taso, 0, 2)) return "building level out of range";
    if (!within(t.*laji.laskuri, 0, 2)) return "construction counter out of range";
  }
  for (const auto& tavara : tavaralajit) {
    if (!within(t.*tavara.hinta, 0, 32767)) return "price out of range";
    const std::string& base = t.*tavara.hint;
    // An empty base price is allowed; any other text must convert to a game integer.
    if (!base.empty() && !toGameInt(base)) return "base price unreadable: " + base;
  }
  for (const auto& kauppa : t.kauppapaikat) {
    if (kauppa.kaukaunim != vapaaKauppa && kauppa.kaukaunim != kaupunkitiedot[0].nimi &&
        kauppa.kaukaunim != kaupunkitiedot[1].nimi)
      return "shop slot holds no city: " + kauppa.kaukaunim;
    for (const auto& paikka : kauppa.tavarat) {
      if (!isNumber(paikka.kautavmäär)) return "units are not a number: " + paikka.kautavmäär;
      // Goods are matched by the name their slot shows, with the empty marker accepted as well.
      bool known = paikka.kautavara == tyhjäPaikka;
      for (const auto& tavara : tavaralajit) known = known || paikka.kautavara == tavara.paikkanimi;
      if (!known) return "goods slot holds no good: " + paikka.kautavara;
      if (paikka.kautavara == tyhjäPaikka && paikka.kautavmäär != "0")
        return "empty goods slot holds units: " + paikka.kautavmäär;
    }
  }
  // -1 stands for no selection, otherwise the value is a row index.
  if (!within(t.List1.valittu, -1, Tavaralista::rivejä - 1)) return "list selection out of range";
  // The bill may be empty while the dialog exists, but not hold other unreadable text.
  if (peli.form4() && !isNumber(peli.form4()->lasku) && !peli.form4()->lasku.empty())
    return "bill is not a number: " + peli.form4()->lasku;
  return "";
}

}  // namespace markka::support
