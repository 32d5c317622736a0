#include "game/peli.h"

namespace markka {

void Peli::command8Click() {}

}  // namespace markka
