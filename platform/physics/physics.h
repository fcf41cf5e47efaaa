#pragma once

#include "platform/base/single.h"
#include "platform/physics/contacts.h"
#include "platform/physics/motion.h"

namespace zephrane {

// Runs as many fixed steps as the frame's game time holds.
class Physics : public Single<Physics> {
 public:
  void Advance();

  Motion motion;
  Contacts contacts;

 private:
  float owed = 0;  // seconds not yet stepped
};

}  // namespace zephrane
