#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/rect.h"
#include "platform/input/keys.h"

namespace zephrane {

class Object;

// The real game without a window, on a simulated clock. Positions are pixels from the top left.
// One exists at a time. It starts in the splash scene.
class Rig {
 public:
  struct Options {
    std::string dataFolder;  // empty for a fresh one, removed afterwards
    std::string locale = "en";
    std::uint64_t seed = 1;
    int width = 450, height = 800;
    std::string now = "2026-01-31T12:00:00";  // local time
    std::string server;                       // "https://host:port"; empty for the stand-in
    std::string serverCertificate;            // PEM, trusted for that server
    bool videos = true;                       // off, no rewarded video ever loads
    // The clock stands still this long for web replies, so that a busy machine plays the same game as an idle
    // one.
    float webPatience = 3;
    // After that it runs in real time until they come; off, it races on and the game's time-outs come at
    // once.
    bool realTimeWeb = true;
  };

  struct Control {
    std::string name;
    Rect rect;
  };
  struct Text {
    std::string text;
    Rect rect;
    bool fits;
  };
  // What the game asked of the device.
  struct DeviceLog {
    std::vector<int> vibrations;
    std::vector<std::string> openedUrls;
    std::string clipboard;
  };

  explicit Rig(Options options);
  ~Rig();

  // Frames of 1/60 s, without drawing.
  void Frame(bool draw = false);
  void Wait(float seconds);
  bool WaitUntil(const std::function<bool()>& done, float mostSeconds = 10);

  // Presses and releases the middle of a control, a frame each. False when no finger can reach it now.
  bool TryTap(std::string_view control);
  // Seen in the next frame.
  void Down(int finger, Vec2 position);
  void Move(int finger, Vec2 position);
  void Up(int finger);
  void PressKey(Key key);
  void SetFocus(bool focused);

  // Ends the game and starts it again on the same store, in the splash scene.
  void Restart();
  void SkipTime(double seconds);  // moves the calendar alone, forward or back
  bool HasQuit() const;

  std::vector<std::string> Screens() const;  // the shown ones, by their field names in GUIManager
  std::vector<Control> Controls() const;
  std::optional<Control> FindControl(std::string_view name) const;
  std::vector<Text> Texts() const;   // those a player can see
  std::vector<Object*> Sky() const;  // every object with an active trigger
  const DeviceLog& Log() const;
  const std::string& DataFolder() const;

  bool Shot(const std::string& pngFile);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace zephrane
