#include "peli.h"

namespace markka {

void Peli::command9Click(int) {}
void Peli::command10Click(int) {}
void Peli::command11Click(int) {}

}  // namespace markka
