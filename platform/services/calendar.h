#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/single.h"

namespace zephrane {

// The device's date and time.
class Calendar : public Single<Calendar> {
 public:
  static constexpr std::uint64_t kTicksPerSecond = 10'000'000;

  struct Date {
    int year, month, day;
  };

  // unixSeconds stands in for the system's clock; empty takes the real one.
  explicit Calendar(std::function<double()> unixSeconds);

  static std::int64_t UnixSeconds();
  static Date Today();                // local
  static std::uint64_t LocalTicks();  // since the start of year 1 on the local clock

 private:
  std::function<double()> unixSeconds;
};

}  // namespace zephrane
