#include "peli.h"

namespace markka {

void Peli::command12Click() {}

}  // namespace markka
