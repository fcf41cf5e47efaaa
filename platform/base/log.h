#pragma once

#include <string_view>

// Lines on standard error. Debug lines show only with SPDLOG_LEVEL=debug in the environment.
namespace zephrane::Log {

void Debug(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

}  // namespace zephrane::Log
