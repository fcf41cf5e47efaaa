#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace zephrane {

// Draws the scene as it stands, at the size of the Display: the top camera's world, then the interface.
class Renderer {
 public:
  Renderer();                             // into memory; needs no display
  explicit Renderer(SDL_Window* window);  // into the middle of a window, which must outlive it
  ~Renderer();

  // Returns when the picture is finished, or handed to the window.
  void Draw();
  // Draws into a PNG file; false when that cannot be written.
  bool SavePicture(const std::string& file);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace zephrane
