#pragma once
// Paths of the game's run-time data, relative to the working directory after `dirri`.
#include <string>
#include <string_view>

#include "game/taulut.h"

namespace markka {

std::string hintatiedosto(const std::string& dirri, const Tavaralaji& tavara);
std::string rakennuskuva(const std::string& dirri, std::string_view kansio,
                         std::string_view tiedosto);

}  // namespace markka
