/*
 * Sends lines to one spdlog logger, made at first use.
 */
#include "server/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace zephrane::server {
namespace {

spdlog::logger& Logger() {
  static const auto logger = [] {
    // Must come before the logger is made, which takes its level from what was loaded.
    spdlog::cfg::load_env_levels();
    return spdlog::stderr_logger_mt("zephrane-server");
  }();
  return *logger;
}

}  // namespace

void LogDebug(std::string_view line) { Logger().debug(line); }
void LogError(std::string_view line) { Logger().error(line); }

}  // namespace zephrane::server
