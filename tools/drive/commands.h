#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace zephrane {

class Rig;

// Carries out one line of the driver's input and gives its answer.
nlohmann::ordered_json RunCommand(Rig& rig, const std::string& line);

// Everything that is there now: screens, controls, texts and the sky.
nlohmann::ordered_json Look(const Rig& rig);

}  // namespace zephrane
