// The one-second checks: reputations back into their band, the lost game, and
// the bank account drawn into a negative wallet.
#include <algorithm>

#include "game/sisus.h"

namespace markka {
namespace {

constexpr int maineenRaja = 100;        // reputations are kept within -100..100
constexpr double häviöraja = -10000.0;  // a wallet below it loses; exactly it does not

}  // namespace

void Sisus::timer1Timer() {
  // A skipped tick just waits for the next one: while a box is open the player is
  // inside a handler. Only a box runs the event loop inside a handler, so this also
  // keeps a tick from running inside the checks of another, adding the account twice.
  if (lopetettu || !tila || laatikkoAuki()) return;

  // The band lies inside the field's own range, so the store cannot be refused.
  for (auto& maine : tila->kautunnettu)
    (void)maine.aseta(std::clamp(static_cast<int>(maine), -maineenRaja, maineenRaja));

  // Lost before the account is looked at: the account never saves a lost game.
  if (raha() < häviöraja) {
    ilmoitus("Perusta kauppa somaliaan mielummin.\r\n\r\nSinä hävisit ja peli loppui.",
             "Luuseri!!!");
    lopeta();
    return;
  }

  if (raha() < 0) {
    auto& tili = tila->rahatili;
    asetaRaha(raha() + tili);
    if (tili > 0) ilmoitus("Siirsit rahaa tililtäsi oman käyttöösi.", "Lisää rahaa");
    (void)tili.aseta(0);
  }
}

}  // namespace markka
