#include "game/peli.h"

namespace markka {

void Peli::kuukaudentapahtuma() {}

}  // namespace markka
