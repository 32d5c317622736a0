#include "peli.h"

namespace markka {

void Peli::command6Click() {}
void Peli::määräChange(const std::string&) {}
void Peli::kauppatValitse(int) {}
void Peli::form4Command1Click() {}

}  // namespace markka
