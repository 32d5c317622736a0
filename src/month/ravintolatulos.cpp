#include "game/peli.h"

namespace markka {

void Peli::ravintoloidentulos() {}

}  // namespace markka
