/*
 * Drives buttons, a toggle, a slider, a modal dialog and immediate controls through the input
 * queue, as a player would. The fixture opens one scene with a menu canvas and, above it, a dialog
 * that starts hidden; the widgets report to a listener on the object behind them. Tests send
 * pointer, key or text events, let a frame pass for each, and compare what the listener heard,
 * where the focus is and what is drawn.
 */
#include "engine/widgets/widget.h"

#include "engine/animation/animator.h"
#include "engine/input/input_queue.h"
#include "engine/input/pointer_routing.h"
#include "engine/support/bare_engine_test.h"
#include "engine/support/recording_brush.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/focus.h"
#include "engine/widgets/graphics.h"
#include "engine/widgets/gui.h"

namespace game::test {
namespace {

using testing::ElementsAre;

// Records the callbacks in the order they arrive. The scene calls them by name, as in
// "/Table:Clicked", so a new one has to be added to Describe as well.
class WidgetListener : public Component {
 public:
  std::vector<std::string> heard;

  void Clicked(Object* button) { heard.push_back(button->name()); }
  void Toggled(bool isOn) { heard.push_back(isOn ? "on" : "off"); }
  void Slid(float value) { heard.push_back(fmt::format("{:.2f}", value)); }

  static void Describe(Schema<WidgetListener>& schema) {
    schema.Method("Clicked", &WidgetListener::Clicked)
        .Method("Toggled", &WidgetListener::Toggled)
        .Method("Slid", &WidgetListener::Slid);
  }
};

class WidgetTest : public BareEngineTest {
 protected:
  WidgetTest() {
    // The listener is registered before the scene opens, because the scene's text names it as a
    // component.
    RegisterComponents<WidgetListener>();
    Open(kCamera + R"(
      <Object name="Table"><WidgetListener/><BoxCollider size="200 200 1"/></Object>
      <Object name="Menu" prefab="canvas/canvas">
        <Object name="A" prefab="canvas/button" label="A" position="-20 20"><Button onClick="/Table:Clicked"/></Object>
        <Object name="B" prefab="canvas/button" label="B" position="20 20"><Button onClick="/Table:Clicked"/></Object>
        <Object name="Switch" prefab="canvas/toggle" position="20 10"><Toggle onChange="/Table:Toggled"/></Object>
        <Object name="Volume" prefab="canvas/slider" width="20" position="20 -20"><Slider onChange="/Table:Slid"/></Object>
      </Object>
      <Object name="Question" prefab="canvas/canvas" order="1">
        <Object name="BlackArea" prefab="canvas/backdrop"/>
        <Object name="Dialog" prefab="canvas/dialog" title="Sure?">
          <Object name="No" prefab="canvas/button" label="No" position="-15 0"/>
          <Object name="Yes" prefab="canvas/button" label="Yes" position="15 0">
            <Button onClick="/Table:Clicked" focusFirst="true"/>
          </Object>
        </Object>
      </Object>)");
  }

  void Send(InputEvent event) {
    InputQueue::Push(std::move(event));
    Frames(1);
  }
  /// Between two points of the canvas.
  void Drag(Vec2 from, Vec2 to) {
    // The canvas has its origin at pixel 640, 400, ten pixels to a unit, and y pointing up, so
    // -20, 20 becomes pixel 440, 200.
    const auto pixel = [](Vec2 point) { return Vec2(640, 400) + point * Vec2(10, -10); };
    Send(PointerEvent{PointerEvent::Press, pixel(from)});
    Send(PointerEvent{PointerEvent::Move, pixel(to)});
    Send(PointerEvent{PointerEvent::Release, pixel(to)});
  }
  void Tap(Vec2 point) { Drag(point, point); }
  /// Returns the name of the widget that has the focus afterwards.
  std::string Press(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
    return WidgetFocus::current() ? WidgetFocus::current()->name() : "";
  }
  void ShowDialog(bool shown) {
    Find<Animator>("BlackArea")->SetBool("Running", shown);
    Find<Animator>("Dialog")->SetBool("On", shown);
    Frames(10);
  }
  static std::vector<std::string> Heard() {
    // Empties the list while reading it, so each check sees just what came since the one before.
    return std::exchange(Find<WidgetListener>()->heard, {});
  }
};

TEST_F(WidgetTest, ThePointerClicksTogglesAndSlides) {
  Tap({-20, 20});
  EXPECT_TRUE(Canvas::IsPointerOverWidget());
  Tap({20, 10});
  // The slider spans 10 to 30, so 25 gives 0.75. The drag goes on outside it, and 60 is held at
  // the end, 1.00.
  Drag({25, -20}, {60, 0});
  EXPECT_FALSE(Canvas::IsPointerOverWidget());
  EXPECT_THAT(Heard(), ElementsAre("A", "on", "0.75", "1.00"));
  EXPECT_TRUE(Find("Switch/On"));
  EXPECT_FLOAT_EQ(Find("Knob")->position().x, 30);

  // A press on A that is released over B clicks neither of them.
  Drag({-20, 20}, {20, 20});
  Find<Button>("B")->interactable = false;
  Tap({20, 20});
  // The value is held at 0, and a change made from code is not reported to the listener.
  Find<Slider>()->SetValue(-3);
  EXPECT_THAT(Heard(), ElementsAre());
  EXPECT_TRUE(Find("B/DisabledState"));
  EXPECT_EQ(Find<Slider>()->value(), 0);
}

TEST_F(WidgetTest, KeysMoveTheFocusAndWorkTheWidgets) {
  // The first Return just gives A the focus without clicking it. Left finds nothing beyond A, and
  // on the slider it can't go below 0, so three reports remain.
  for (const auto& [key, focus] :
       std::initializer_list<std::pair<Key, std::string>>{{Key::Return, "A"},
                                                          {Key::Left, "A"},
                                                          {Key::Right, "B"},
                                                          {Key::Pad0, "B"},
                                                          {Key::PadDown, "Switch"},
                                                          {Key::Return, "Switch"},
                                                          {Key::Down, "Volume"},
                                                          {Key::Left, "Volume"},
                                                          {Key::Right, "Volume"}}) {
    EXPECT_EQ(Press(key), focus);
  }
  EXPECT_THAT(Heard(), ElementsAre("B", "on", "0.05"));
  EXPECT_TRUE(Find("Volume/Highlighter"));
  Tap({0, 0});
  Frames(1);
  EXPECT_FALSE(Find("Highlighter"));
}

TEST_F(WidgetTest, AModalDialogKeepsPressesAndFocusToItself) {
  Press(Key::Right);
  EXPECT_EQ(Press(Key::Right), "B");
  ShowDialog(true);
  EXPECT_TRUE(Canvas::IsModalUp());
  EXPECT_EQ(Press(Key::Up), "Yes");
  EXPECT_EQ(Press(Key::Left), "No");

  ShowDialog(false);
  EXPECT_FALSE(Canvas::IsModalUp());
  // The focus returns to where it was before the dialog came up.
  EXPECT_EQ(WidgetFocus::current()->name(), "B");
  EXPECT_EQ(ObjectAt({640, 400})->name(), "Table");

  ShowDialog(true);
  // This point is on A, which the dialog's backdrop covers, so no click is heard from it.
  Tap({-20, 20});
  Tap({15, 0});
  EXPECT_THAT(Heard(), ElementsAre("Yes"));
}

TEST_F(WidgetTest, AnImageIsCutOffAtItsFillAmount) {
  auto& image = CreateObject("Bar").Add<CanvasImage>();
  image.sprite = Sprite::Load("ui/circle");
  image.size = {8, 8};
  image.fillAmount = 0.25f;
  const Quad quad = RecordingBrush::QuadsOf(image).at(0);
  // A quarter of 8 is 2, so the right edge lies at -4 + 2 = -2. The texture is cut by the same
  // share, not squeezed.
  EXPECT_EQ(quad.corners[2], Vec3(-2, 4, 0));
  EXPECT_FLOAT_EQ(quad.uv.width, image.sprite->uv.width / 4);
  image.fillAmount = 0;
  EXPECT_TRUE(RecordingBrush::QuadsOf(image).empty());
}

class Form : public Component, public GuiClient {
 public:
  std::string address;
  int sent = 0;

  void OnDrawGui(Gui& gui) override {
    gui.Window({490, 275, 300, 250}, "Signup", [&] {
      // The limit of 4 counts characters, not bytes: é takes two bytes in UTF-8, yet it fits as
      // the fourth and goes with one Backspace.
      gui.TextField({25, 100, 250, 30}, address, 4);
      if (gui.Button({75, 180, 150, 30}, "Send")) ++sent;
    });
  }
};

TEST_F(WidgetTest, ImmediateControlsLastAsLongAsTheyAreDrawn) {
  const int objectCount = World::ObjectCount();
  Form& form = Find("Table")->Add<Form>();
  Send(TextEvent{"abcédef"});
  EXPECT_EQ(form.address, "abcé");
  Press(Key::Backspace);
  EXPECT_EQ(form.address, "abc");

  // The button covers pixels 565 to 715 across, and these taps land at 710 and 720, so just the
  // first one hits.
  Tap({7, -7});
  Tap({8, -7});
  EXPECT_EQ(form.sent, 1);

  // The controls exist as objects in the world while they are drawn. One frame without drawing
  // must bring the count back.
  form.SetEnabled(false);
  Frames(1);
  EXPECT_EQ(World::ObjectCount(), objectCount);
}

}  // namespace
}  // namespace game::test
