#pragma once

#include <string>

#include "core/save_state.h"
#include "platform/scene/component.h"

namespace zephrane {

// Keeps the saved record in the store, and pays the daily bonus. It needs an object of its own, which
// outlives its scene.
class SaveManager : public Component {
 public:
  static inline Handle<SaveManager> Instance;

  SaveState state;

  void Load();
  void Save();
  void UpdateState();  // the commit after a change to the record
  void Reset();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void TakeSnapshot();
  void PayDailyBonus();

  // The last record that was written or read, and its text, so that an idle frame does no XML work.
  SaveState known;
  std::string knownText;
};

}  // namespace zephrane
