#include "peli.h"

namespace markka {

void Peli::command3Click() {}
void Peli::lopkauClick(int) {}

}  // namespace markka
