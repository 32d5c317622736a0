#include "game/peli.h"

namespace markka {

void Peli::hinnattakaisin() {}

}  // namespace markka
