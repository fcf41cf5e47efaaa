#pragma once

#include <memory>

namespace zephrane {

class Runtime;

// The stand-ins for a phone's services, with their cards. Make it after the runtime and before OpenScenes(),
// and run no frame once it is gone.
class PhoneServices {
 public:
  struct Options {
    bool videos = true;  // off, no rewarded video ever loads
  };

  PhoneServices(Runtime& runtime, Options options);
  ~PhoneServices();

 private:
  struct StandIns;
  std::unique_ptr<StandIns> standIns;
};

}  // namespace zephrane
