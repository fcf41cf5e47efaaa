#pragma once

#include <string_view>

// Lines on standard error. Nothing that a client sent belongs in one: it may be a token.
namespace zephrane::server {

// Shown only with SPDLOG_LEVEL=debug in the environment.
void LogDebug(std::string_view line);
void LogError(std::string_view line);

}  // namespace zephrane::server
