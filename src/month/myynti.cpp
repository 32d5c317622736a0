#include "game/peli.h"

namespace markka {

void Peli::kauppojentuotto(int) {}
void Peli::myyntikierros(int) {}

}  // namespace markka
