#pragma once

#include <set>

#include "platform/base/single.h"

namespace zephrane {

enum class Key { back, space, d, r, c, i };

// The keys that went down in this frame.
class Keys : public Single<Keys> {
 public:
  // Without developerKeys, D, R, C and I never reach the game: one stray D would wipe all progress.
  explicit Keys(bool developerKeys) : developerKeys(developerKeys) {}

  static bool WentDown(Key key) { return Current().down.contains(key); }
  // The same, and no later reader of this frame sees the key.
  static bool Take(Key key) { return Current().down.erase(key) > 0; }

  void Press(Key key);  // seen in the next frame
  void BeginFrame();

 private:
  bool developerKeys;
  std::set<Key> down, queued;
};

}  // namespace zephrane
