#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace zephrane {

// The run clock. It counts only while a run is being flown.
class Timer : public Component {
 public:
  static inline Handle<Timer> instance;

  float timer = 0;  // seconds

  void ResetTimer() { timer = 0; }
  void StartTimerRoutine(bool reset);

  // Clock text by a pattern such as "#00:00" or "0:00.0"; "error" for a pattern it does not know.
  static std::string FloatToTime(float toConvert, std::string_view format);

  void OnCreate() override { instance = this; }
  void OnStart() override { StartTimerRoutine(true); }

 private:
  Routine Count();
};

}  // namespace zephrane
