#include "peli.h"

namespace markka {

void Peli::tielClick(int) {}
void Peli::aputClick(int) {}

}  // namespace markka
