/*
 * Queues what the fingers do and plays it out in Dispatch, in order of arrival. Begin finds the
 * press and drag listeners under a new finger, Drag moves it and may take the press away, and End
 * settles whether it was a click. Wherever a finger moves, it looks for no new listeners until it
 * goes down again.
 */
#include "platform/input/touches.h"

#include <algorithm>

#include "platform/ui/box.h"
#include "platform/ui/interface.h"
#include "platform/ui/listeners.h"

namespace zephrane {
namespace {

template <class Listener>
Listener& As(const Handle<Component>& component) {
  return dynamic_cast<Listener&>(*component);
}

// A scroll view and its pager sit on one object and both follow the drag.
template <class Event>
void TellDragListeners(const Object& object, Event event) {
  for (const auto& component : object.Components()) {
    if (auto* listener = dynamic_cast<DragListener*>(component.get())) event(*listener);
  }
}

}  // namespace

// Decided when the finger went down; moving it on or off a control changes nothing.
bool Touches::IsOverInterface() { return IsPressed() && Current().fingers.front().overInterface; }

void Touches::Down(int id, Vec2 position) { queued.push_back({Phase::down, id, position}); }

void Touches::Move(int id, Vec2 position) {
  // Merges only with this finger's latest event, so a move after a fresh down stays behind it.
  const auto last =
      std::find_if(queued.rbegin(), queued.rend(), [&](const Event& event) { return event.id == id; });
  if (last != queued.rend() && last->phase == Phase::move) {
    last->position = position;
  } else {
    queued.push_back({Phase::move, id, position});
  }
}

void Touches::Up(int id) { queued.push_back({Phase::up, id}); }
void Touches::Cancel(int id) { queued.push_back({Phase::cancel, id}); }

void Touches::CancelAll() {
  // Downs still waiting are dropped too, so those fingers never begin and their later moves find
  // nothing.
  queued.clear();
  for (const Finger& finger : fingers) Cancel(finger.id);
}

void Touches::Dispatch() {
  for (Finger& finger : fingers) LetGoOfHidden(finger);
  // The queue is emptied first, so whatever a listener queues waits for the next Dispatch.
  for (const Event& event : std::exchange(queued, {})) {
    if (event.phase == Phase::down) {
      Begin(event);
    } else if (event.phase != Phase::move) {
      End(event.id, event.phase == Phase::up);
    } else if (const auto finger = std::ranges::find(fingers, event.id, &Finger::id);
               finger != fingers.end()) {
      Drag(*finger, event.position);
    }
    if (!fingers.empty()) primaryPosition = fingers.front().position;
  }
}

void Touches::Begin(const Event& event) {
  // A second down with the same id ends the earlier finger without a click.
  End(event.id, false);
  if (!multiTouch && !fingers.empty()) return;

  const Box* hit = Interface::HitTest(event.position);
  Finger& finger = fingers.emplace_back(Finger{event.id, event.position, event.position, hit != nullptr});
  finger.dragged = NearestListener<DragListener>(hit);
  const Handle<Component> pressed = NearestListener<PressListener>(hit);
  if (pressed && As<PressListener>(pressed).IsAvailable()) {
    finger.pressed = pressed;
    As<PressListener>(pressed).OnPress({event.position});
  }
}

void Touches::Drag(Finger& finger, Vec2 to) {
  const Vec2 from = std::exchange(finger.position, to);
  LetGoOfHidden(finger);
  if (!finger.dragged || to == from) return;

  const Object& dragged = finger.dragged->Owner();
  // Until the drag begins, the distance counts from the start. With a slack of 10 pixels, two
  // moves of 6 the same way begin it with a delta of 12, so none of the way is lost.
  const Touch touch{to, to - (finger.dragging ? from : finger.start)};
  if (!finger.dragging) {
    if (Length(touch.delta) <= As<DragListener>(finger.dragged).DragSlack() * Interface::PixelsPerUnit())
      return;
    finger.dragging = true;
    // A press on another object, such as a button inside a scroll view, ends here and can no
    // longer click.
    if (finger.pressed && &finger.pressed->Owner() != &dragged) Release(finger);
    TellDragListeners(dragged, [&](DragListener& listener) { listener.OnDragBegin(touch); });
  }
  TellDragListeners(dragged, [&](DragListener& listener) { listener.OnDrag(touch); });
}

void Touches::End(int id, bool mayClick) {
  const auto found = std::ranges::find(fingers, id, &Finger::id);
  if (found == fingers.end()) return;
  // Copied and taken out first, so that the listeners called below already find the finger gone.
  Finger finger = *found;
  fingers.erase(found);

  // The hit is tested anew: another finger may have opened a popup over this control.
  const Handle<Component> pressed = finger.pressed;
  // Settled before Release and EndDrag, whose listeners could change what lies under the finger.
  const bool clicks = mayClick && pressed && As<PressListener>(pressed).IsAvailable() &&
                      NearestListener<PressListener>(Interface::HitTest(finger.position)) == pressed.Get();
  Release(finger);
  EndDrag(finger);
  if (clicks) As<PressListener>(pressed).OnClick();
}

void Touches::LetGoOfHidden(Finger& finger) {
  if (finger.pressed && !finger.pressed->IsActive()) Release(finger);
  if (finger.dragged && !finger.dragged->IsActive()) EndDrag(finger);
}

void Touches::Release(Finger& finger) {
  if (const auto pressed = std::exchange(finger.pressed, {})) As<PressListener>(pressed).OnRelease();
}

void Touches::EndDrag(Finger& finger) {
  const auto dragged = std::exchange(finger.dragged, {});
  // A drag that never passed its slack had no OnDragBegin, so it gets no OnDragEnd.
  if (!dragged || !finger.dragging) return;
  TellDragListeners(dragged->Owner(), [](DragListener& listener) { listener.OnDragEnd(); });
}

}  // namespace zephrane
