#include "peli.h"

namespace markka {

void Peli::timer1Timer() {}

}  // namespace markka
