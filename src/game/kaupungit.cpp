#include "peli.h"

namespace markka {

void Peli::kaupunkinappi(int) {}
void Peli::command4Click() {}
void Peli::command5Click() {}

}  // namespace markka
