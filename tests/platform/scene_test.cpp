/*
 * Components and routines write lines into a diary that the fixture owns, and the tests compare it
 * with the order they expect. Taking the diary also empties it, so the next comparison sees new
 * lines alone. Frames last a sixtieth of a second unless a test gives another length, which is how
 * the tests choose whether a physics step or a timed call falls due.
 */
#include "platform/input/keys.h"
#include "platform/scene/clock.h"
#include "platform/scene/template.h"
#include "tests/platform/bare_runtime.h"

namespace zephrane {
namespace {

using SceneTest = BareRuntime;

// Writes a line with its owner's name at each step of its life. It holds the diary by reference,
// so the list must outlive the component.
struct Witness : Component {
  explicit Witness(std::vector<std::string>& diary) : diary(diary) {}
  void Note(const char* step) { diary.push_back(Owner().name + " " + step); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  std::vector<std::string>& diary;
};

// Both arguments are taken by value so that they live in the coroutine's own frame. The routine
// goes on long after the temporaries that the caller passed are gone.
template <class Wait>
Routine Then(Wait wait, std::function<void()> call) {
  co_await wait;
  call();
}

Component& AddIdler() { return Scene::AddObject("idler").Add<Component>(); }

TEST_F(SceneTest, StepsComeInTheirOrderAndHiddenScreensWaitUntilShown) {
  Object& shown = Scene::AddObject("a");
  auto& witness = shown.Add<Witness>(diary);
  Object& hidden = Scene::AddObject("b");
  hidden.Hide();
  hidden.Add<Witness>(diary);
  witness.Run(Then(EndOfFrame(), Note("end of frame")));
  witness.After(0, Note("call"));

  runtime.Frame(0.02f, Note("draw"));
  // The hidden object is created, but enabling and starting wait until it is shown. A frame of
  // 0.02 seconds is long enough for one physics step.
  EXPECT_EQ(TakeDiary(), (Lines{"a create", "b create", "a enable", "a start", "a physics", "a frame", "call",
                                "a late", "draw", "end of frame"}));

  shown.Hide();
  hidden.Show();
  // Hiding and showing take effect at once, before another frame runs, whereas the start waits for
  // the next frame.
  EXPECT_EQ(TakeDiary(), (Lines{"a disable", "b enable"}));
  // A millisecond is too short to bring on a physics step, so none appears below. Showing the
  // object a second time enables it again but does not start it again.
  Frames(1, 0.001f);
  hidden.Hide();
  hidden.Show();
  Frames(1, 0.001f);
  EXPECT_EQ(TakeDiary(),
            (Lines{"b start", "b frame", "b late", "b disable", "b enable", "b frame", "b late"}));
}

TEST_F(SceneTest, ARoutineThatHidesItsOwnScreenRunsToItsNextWaitAndNoFurther) {
  Component& screen = AddIdler();
  const auto routine = [](Component& self, Lines& lines) -> Routine {
    const std::string local(100, 'x');  // still there after the hiding
    co_await NextFrame();
    self.Owner().Hide();
    lines.push_back(local.substr(0, 1));
    co_await NextFrame();
    lines.push_back("too far");
  };
  const Task task = screen.Run(routine(screen, diary));
  // The call is due after one second, but the routine hides the screen before that. Hiding cancels
  // it for good: the 120 frames after the screen is shown again bring no line from it.
  screen.Repeat(1, 1, Note("repeat"));
  Frames(2);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_FALSE(screen.Run(Then(NextFrame(), Note("started while hidden"))).IsRunning());

  screen.Owner().Show();
  Frames(120);
  EXPECT_EQ(diary, Lines{"x"});
}

TEST_F(SceneTest, ARoutineAwaitsAnotherAndStopsWithIt) {
  Component& owner = AddIdler();
  const auto twoInTurn = [](std::function<void()> first, std::function<void()> second) -> Routine {
    Routine one = Then(Seconds(1), first), two = Then(Seconds(1), second);
    co_await std::move(one);
    co_await std::move(two);
  };
  owner.Run(twoInTurn(Note("a1"), Note("a2")));
  Task stopped = owner.Run(twoInTurn(Note("b1"), Note("b2")));
  Frames(59);
  EXPECT_EQ(diary, Lines{});
  // This is frame 60, where the first waits end. Stopping the second routine here also drops the
  // wait it has yet to begin, so "b2" never comes, while "a2" arrives at frame 120.
  Frames(1);
  stopped.Stop();
  Frames(60);
  EXPECT_EQ(diary, (Lines{"a1", "b1", "a2"}));
}

TEST_F(SceneTest, RepeatingCallsKeepTheirRateAndOutliveStoppedRoutines) {
  Component& owner = AddIdler();
  int calls = 0;
  owner.Repeat(0, 0.02f, [&] { ++calls; });
  owner.StopRoutines();
  Frames(60);
  Frames(20, 0.05f);
  // Sixty short frames and twenty of 0.05 make two seconds: one call at the start and 2 / 0.02 =
  // 100 after it. A long frame has to make two or three calls to keep the rate.
  EXPECT_EQ(calls, 101);
  owner.CancelCalls();
  Frames(5);
  EXPECT_EQ(calls, 101);
}

TEST_F(SceneTest, APauseHoldsTimeAndPhysicsButNotFrames) {
  auto& witness = Scene::AddObject("a").Add<Witness>(diary);
  Frames(1);
  Clock::SetScale(0);
  // Even a wait of zero seconds needs time to run, so it does not end during the pause. A wait for
  // the next frame does end, in the second frame, since it was begun between frames.
  witness.Run(Then(Seconds(0), Note("timed")));
  witness.Run(Then(NextFrame(), Note("framed")));
  TakeDiary();
  Frames(2, 0.05f);
  EXPECT_EQ(TakeDiary(), (Lines{"a frame", "a late", "a frame", "framed", "a late"}));

  Clock::SetScale(1);
  const double before = Clock::Now();
  Frames(1, 30);  // a stall
  EXPECT_THAT(diary, testing::Contains("timed"));
  // A stall of 30 seconds moves the clock by the longest frame allowed and no more.
  EXPECT_NEAR(Clock::Now() - before, Clock::kLongestFrame, 1e-6);
}

TEST_F(SceneTest, ALoadDestroysAllButWhatIsKeptAndHandlesReadEmpty) {
  Scene::Define("next", [] { Scene::AddObject("new"); });
  Object& kept = Scene::AddObject("kept");
  kept.KeepAcrossScenes();
  const Handle<Witness> child = Scene::AddObject("old").AddChild("child").Add<Witness>(diary);
  Frames(1);
  TakeDiary();

  Scene::Load("next");
  Frames(1);
  // The handle outlives the object that it pointed to and must read as empty, not dangle.
  EXPECT_FALSE(child);
  EXPECT_EQ(diary, Lines{"child disable"});
  EXPECT_EQ(Scene::Roots(), (std::vector{&kept, Scene::FindNamed("new")}));
}

TEST_F(SceneTest, AChildKeepsItsPlaceInTheWorldUnderANewParent) {
  Object& parent = Spawn([](Object& object) { object.localScale *= 2; }, {5, 0, 0}, FromHeading(90));
  Object& child = parent.AddChild("nose", {0, 0, 1});
  // The parent is scaled by 2 and turned to face +x, so one unit ahead of it is 5 + 2 = 7.
  EXPECT_LT(Distance(child.Position(), {7, 0, 0}), 1e-5);  // a positive turn is clockwise

  // The new parent has another place, scale and heading, so the child's local values must all be
  // worked out anew. Its local heading, for one, becomes 90 + 30 = 120.
  child.SetParent(&Spawn([](Object&) {}, {0, 0, 3}, FromHeading(-30)));
  EXPECT_LT(Distance(child.Position(), {7, 0, 0}), 1e-5);
  EXPECT_NEAR(HeadingOf(child.Rotation()), 90, 1e-3);
}

TEST_F(SceneTest, DeveloperKeysNeverReachAPlayersGame) {
  for (const Key key : {Key::d, Key::r, Key::c, Key::i, Key::back}) {
    Keys::Current().Press(key);
    Frames(1);
    EXPECT_EQ(Keys::WentDown(key), key == Key::back);
  }
}

}  // namespace
}  // namespace zephrane
