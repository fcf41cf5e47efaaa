#pragma once

#include <memory>
#include <string>

namespace zephrane {

class Runtime;

// The game's window on the desktop. Having no display to open it on is a Failure.
class Window {
 public:
  // It stays hidden until it runs.
  Window(const std::string& title, const std::string& iconPicture);
  ~Window();

  // Runs frames in real time until the game quits, the window is closed or the program is told to end.
  void Run(Runtime& runtime);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace zephrane
