/*
 * Pushes raw events into the input queue, runs frames and checks what the game can read from Input
 * in each. The queue may spread events that arrived together over several frames, so that no
 * press, release or drag is lost. Tests therefore queue everything first and then watch a few
 * frames, including one with nothing left to report. Helpers turn pixels and finger numbers into
 * events and frames into short strings.
 */
#include <gmock/gmock.h>

#include "engine/input/input_queue.h"
#include "engine/scene/time.h"
#include "engine/system/screen.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class InputTest : public GameTest {
 protected:
  static void Queue(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) InputQueue::Push(event);
  }
  static PointerEvent Down(Vec2 pixel, int finger = PointerEvent::kMouse) {
    return {PointerEvent::Press, pixel, finger};
  }
  static PointerEvent To(Vec2 pixel, int finger = PointerEvent::kMouse) {
    return {PointerEvent::Move, pixel, finger};
  }
  static PointerEvent Up(Vec2 pixel, int finger = PointerEvent::kMouse) {
    return {PointerEvent::Release, pixel, finger};
  }

  /// What the pointer does in each of the next frames.
  std::vector<std::string> WatchPointer(int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      // The first state that applies names the frame, so a press or release is reported ahead of a
      // hold.
      const char* state = Input::PointerPressed()    ? "press"
                          : Input::PointerReleased() ? "release"
                          : Input::PointerHeld()     ? "hold"
                                                     : "hover";
      seen.push_back(fmt::format("{} {}", state, Input::pointer().x));
    }
    return seen;
  }

  // Reads the touch straight after the tap, while it is still listed.
  int TapCountAt(Vec2 pixel) {
    Tap(pixel);
    return Input::touches()[0].tapCount;
  }
};

TEST_F(InputTest, ClicksWithinOneFrameAreEachSeenWhereTheyHappened) {
  // Eight events take five frames. A move just before a press shares its frame, a press and its
  // release do not, and a move after the release waits. So the press is seen at 10 although the
  // pointer is at 12 by the next frame.
  Queue({To({5, 0}), Down({10, 0}), To({12, 0}), Up({12, 0}), To({90, 0}), Down({100, 0}),
         Up({100, 0}), To({200, 0})});
  EXPECT_THAT(WatchPointer(5),
              ElementsAre("press 10", "release 12", "press 100", "release 100", "hover 200"));
}

TEST_F(InputTest, AFlickWithinOneFrameIsSeenAsADrag) {
  // The long move gets a frame of its own before the release, unlike the two pixels in the test
  // above. Without it the game would see a click.
  Queue({Down({10, 0}), To({300, 0}), Up({300, 0})});
  EXPECT_THAT(WatchPointer(3), ElementsAre("press 10", "hold 300", "release 300"));
}

TEST_F(InputTest, TheWheelsNotchesOfAFrameAddUpAndLastForThatFrame) {
  // The notches on both sides of the press still add up to 1 + 0.25 in the first frame, while the
  // release waits for the second.
  Queue({WheelEvent{1}, Down({10, 0}), WheelEvent{0.25f}, Up({10, 0})});
  Frames(1);
  EXPECT_EQ(Input::wheel(), 1.25f);
  EXPECT_TRUE(Input::PointerPressed());
  Frames(1);
  EXPECT_EQ(Input::wheel(), 0);
  EXPECT_TRUE(Input::PointerReleased());
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
  Queue({Down({10, 0}, 7), Down({50, 0}, 8), To({60, 0}, 8)});
  // The second finger is pressed in the second frame and moves in the third, so its delta of 10 is
  // that of the last frame. The pointer stays at 10 throughout.
  EXPECT_THAT(WatchPointer(3), ElementsAre("press 10", "hold 10", "hold 10"));
  ASSERT_EQ(Input::touches().size(), 2u);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::touches()[1].delta, Vec2(10, 0));

  Queue({Up({10, 0}, 7), Up({60, 0}, 8)});
  // When the first finger lifts, the second does not take over the pointer, though it is still
  // down.
  EXPECT_THAT(WatchPointer(3), ElementsAre("release 10", "hover 10", "hover 10"));
  EXPECT_TRUE(Input::touches().empty());

  // With multi-touch off, the second press leaves no touch.
  Input::SetMultiTouch(false);
  Queue({Down({10, 0}, 7), Down({50, 0}, 8)});
  Frames(2);
  EXPECT_EQ(Input::touches().size(), 1u);
}

TEST_F(InputTest, TapsCountOnlyWhenCloseInRealTimeAndPlace) {
  // Game time is stopped, so the last tap can only count as late by real time. 5 pixels apart
  // makes a double tap; 95 pixels or a second apart starts again at 1.
  Time::SetScale(0);
  EXPECT_EQ(TapCountAt({100, 100}), 1);
  EXPECT_EQ(TapCountAt({105, 100}), 2);
  EXPECT_EQ(TapCountAt({200, 100}), 1);
  Wait(1);
  EXPECT_EQ(TapCountAt({200, 100}), 1);
}

TEST_F(InputTest, PixelsCountFromTheScreenBetweenTheBars) {
  // The tall window leaves bars above and below. x stays 10, while y becomes 10 because it is
  // counted from the edge of the screen and not of the window.
  Resize(800, 1000);
  Tap({10, 790});
  EXPECT_EQ(Input::pointer(), Vec2(10, 10));
}

TEST_F(InputTest, KeysAndTextKeepTheirOrder) {
  // Typing and erasing must alternate as they came, or a text field would end up with other
  // contents. Six events fill five frames, as the release of Backspace shares one.
  Queue({TextEvent{"1"}, KeyEvent{Key::Backspace, true}, TextEvent{"2"},
         KeyEvent{Key::Backspace, false}, KeyEvent{Key::Backspace, true},
         KeyEvent{Key::Left, true}});
  std::string seen;
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    // Pressed() is true only in the frame of the press: Backspace is still down when the 2
    // arrives, but adds no mark there.
    seen += Input::typedText() + (Input::Pressed(Key::Backspace) ? "<" : "") +
            (Input::Pressed(Key::Left) ? "L" : "") + "|";
  }
  EXPECT_EQ(seen, "1|<|2|<|L||");
}

TEST_F(InputTest, LosingTheFocusReleasesWhatIsHeld) {
  KeyDown(Key::Left);
  TiltStick({0, 1});
  PointerDown({10, 10});
  SetFocus(false);
  Frames(1);
  EXPECT_TRUE(Input::Released(Key::Left));
  EXPECT_TRUE(Input::PointerReleased());
  // The touch is cancelled, not ended, so it can be told apart from a lifted finger.
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Cancelled);
  EXPECT_EQ(Input::Axis("Vertical"), 0);
}

TEST_F(InputTest, AHeldKeyPushesItsAxisFullyOnlyAtFirst) {
  const std::tuple<Key, const char*, float> cases[] = {{Key::Left, "Horizontal", -1},
                                                       {Key::PadRight, "Horizontal", 1},
                                                       {Key::Up, "Vertical", 1},
                                                       {Key::PadDown, "Vertical", -1}};
  for (const auto& [key, axis, sign] : cases) {
    KeyDown(key);
    EXPECT_EQ(Input::Axis(axis), sign);
    Wait(0.15);
    // The full push lasts only briefly; after 0.15 s a held key gives less than 0.75 but still its
    // own direction. Multiplying by the sign lets one range serve both directions.
    EXPECT_THAT(Input::Axis(axis) * sign, testing::AllOf(testing::Gt(0), testing::Lt(0.75f)));
    KeyUp(key);
    EXPECT_EQ(Input::Axis(axis), 0);
  }
  // The small tilt of 0.1 is taken as rest, while -0.9 comes through unscaled.
  TiltStick({0.1f, -0.9f});
  EXPECT_EQ(Input::Axis("Horizontal"), 0);
  EXPECT_EQ(Input::Axis("Vertical"), -0.9f);
}

}  // namespace
}  // namespace game
