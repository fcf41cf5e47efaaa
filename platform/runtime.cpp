/*
 * Builds the services and drives them through a fixed frame: real time, events, scene change,
 * starts, game time, physics, frame steps, drawing and the end of the frame. Events come before
 * game time advances, so a time scale they set already holds for this frame's physics and steps.
 * Focus changes and event sources gather between frames and are worked off in DeliverEvents.
 */
#include "platform/runtime.h"

#include "platform/audio/audio.h"
#include "platform/base/chance.h"
#include "platform/input/keys.h"
#include "platform/input/touches.h"
#include "platform/physics/physics.h"
#include "platform/render/display.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/services/calendar.h"
#include "platform/services/service_settings.h"
#include "platform/store/store.h"
#include "platform/web/web.h"

namespace zephrane {

// Members are built in the order they are declared and destroyed in reverse, so their order here
// is a rule to keep when adding one.
struct Runtime::Services {
  explicit Services(const Options& options)
      : application(options.dataFolder, options.language),
        calendar(options.unixSeconds),
        chance(options.seed),
        display(options.width, options.height),
        keys(options.developerKeys),
        store(options.dataFolder),
        audio(options.useAudioDevice) {}

  ServiceSettings settings;
  Application application;
  Calendar calendar;
  Chance chance;
  Clock clock;
  Display display;
  Keys keys;
  Touches touches;
  Store store;
  Audio audio;
  Web web;
  Physics physics;
  TemplateLibrary templates;
  Scene scene;  // last, so that components go before what they use

  std::vector<bool> focusChanges;
  std::vector<std::function<void()>> eventSources;
};

Runtime::Runtime(const Options& options) : services(std::make_unique<Services>(options)) {}
// Stands here because the unique_ptr can only delete Services where its definition is known.
Runtime::~Runtime() = default;

void Runtime::Frame(float realSeconds, const std::function<void()>& draw) {
  Scene& scene = services->scene;
  services->clock.BeginFrame(realSeconds);
  // Needs BeginFrame first, which limits the real time that audio moves by.
  services->audio.Advance(Clock::RealDelta());

  DeliverEvents();
  // Building a scene takes most of a frame, so the window shows the last scene until the next frame.
  const bool replaced = scene.LoadRequested();
  // Gives a newly loaded scene its OnStart calls before game time moves on.
  scene.StartPending();

  services->clock.Advance();
  services->physics.Advance();
  scene.Frame();
  scene.LateFrame();
  if (draw && !replaced) draw();
  scene.EndOfFrame();

  services->store.Commit();
}

void Runtime::SetFocus(bool focused) {
  // The window will not hear of fingers that lift while it is in the background.
  if (!focused) services->touches.CancelAll();
  services->focusChanges.push_back(focused);
}

void Runtime::AddEventSource(std::function<void()> poll) {
  services->eventSources.push_back(std::move(poll));
}

void Runtime::DeliverEvents() {
  // The list is emptied before the calls, so a change queued by a listener waits for the next
  // frame.
  for (const bool focused : std::exchange(services->focusChanges, {})) services->scene.ChangeFocus(focused);
  services->keys.BeginFrame();
  services->touches.Dispatch();
  services->web.Poll();
  for (const auto& poll : services->eventSources) poll();
  // Creates and frees what the handlers above added or destroyed, before a load or a start looks
  // at the scene.
  services->scene.EndStep();
}

}  // namespace zephrane
