/*
 * Sends each line to one spdlog logger on standard error, which is built by the first call.
 */
#include "platform/base/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace zephrane::Log {
namespace {

spdlog::logger& Logger() {
  static const auto logger = [] {
    auto made = spdlog::stderr_logger_mt("zephrane");
    made->set_pattern("%n: %l: %v");
    // Read once, with the logger: a later change of the environment has no effect.
    spdlog::cfg::load_env_levels();
    return made;
  }();
  return *logger;
}

}  // namespace

// A lone argument is logged as it stands, so braces in it are not taken for a pattern.
void Debug(std::string_view line) { Logger().debug(line); }
void Warning(std::string_view line) { Logger().warn(line); }
void Error(std::string_view line) { Logger().error(line); }

}  // namespace zephrane::Log
