/*
 * Derives Unix time, the local date and local ticks from one clock function, which is either the
 * one passed in or the system's.
 */
#include "platform/services/calendar.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace zephrane {
namespace {

constexpr std::int64_t kSecondsFromYearOneTo1970 = 62'135'596'800;

double SystemSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm LocalTime(std::time_t unixSeconds) {
  std::tm local{};
  localtime_r(&unixSeconds, &local);
  return local;
}

}  // namespace

Calendar::Calendar(std::function<double()> unixSeconds)
    : unixSeconds(unixSeconds ? std::move(unixSeconds) : SystemSeconds) {}

std::int64_t Calendar::UnixSeconds() { return static_cast<std::int64_t>(Current().unixSeconds()); }

Calendar::Date Calendar::Today() {
  const std::tm local = LocalTime(UnixSeconds());
  // tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::uint64_t Calendar::LocalTicks() {
  const double now = Current().unixSeconds();
  const auto whole = static_cast<std::int64_t>(std::floor(now));
  const auto seconds =
      static_cast<std::uint64_t>(whole + LocalTime(whole).tm_gmtoff + kSecondsFromYearOneTo1970);
  // Whole seconds and fraction are scaled apart, since a double cannot hold so large a tick count
  // exactly. A fraction of 0.5 adds 5,000,000 ticks.
  return seconds * kTicksPerSecond + static_cast<std::uint64_t>((now - std::floor(now)) * kTicksPerSecond);
}

}  // namespace zephrane
