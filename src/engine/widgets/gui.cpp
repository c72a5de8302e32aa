/*
 * Turns per-frame calls into lasting canvas objects. Run resets the count and lets each active
 * client draw; each call goes through Show, which reuses the control at the same position in the
 * order or builds a new one. Whatever was not asked for again is destroyed afterwards, and the
 * canvas goes with the last control. Clicks arrive through a callback, wait in the control's flag
 * and are handed out by its next Show.
 */
#include "engine/widgets/gui.h"

#include <algorithm>

#include "engine/base/guard.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"

namespace game::inline engine {
namespace {

/// These controls are about half as large as a canvas's, and so is the kit that they are made of.
constexpr float kPixelsPerUnit = 5;
/// How much nearer to the camera each control is than the one before, in units.
constexpr float kDepthStep = 0.25f;

/// Grows every part of a control by the same amount, so that margins stay as they are.
void Grow(Object& control, Vec2 amount) {
  control.Get<BoxCollider>()->size += Vec3(amount, 0);
  for (SpriteRenderer* part : control.GetAllInChildren<SpriteRenderer>()) part->size += amount;
  for (Text* part : control.GetAllInChildren<Text>()) part->box += amount;
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. Of C3 A9, only C3 starts a
// character, so removal takes off A9, then C3, and stops.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

void RemoveLastCharacter(std::string& text) {
  while (!text.empty()) {
    const char last = text.back();
    text.pop_back();
    if (StartsCharacter(last)) return;
  }
}

}  // namespace

void Gui::Run() {
  static Gui& gui = ProcessWide<Gui>();
  gui.shown_ = 0;
  for (GuiClient* client : FindAll<GuiClient>()) {
    gui.client_ = dynamic_cast<Component*>(client);
    // Window restores the origin only when its contents return normally, so each client starts
    // from a fresh one.
    gui.origin_ = {};
    if (gui.client_->isActive()) Guarded(gui.client_, [&] { client->OnDrawGui(gui); });
  }
  gui.DropUnused();
  // The handle is cleared here, so the next Make builds a new canvas.
  if (gui.canvas_ && gui.controls_.empty()) std::exchange(gui.canvas_, nullptr)->Destroy();
}

void Gui::DropUnused() {
  for (; controls_.size() > shown_; controls_.pop_back()) {
    if (Object* unused = controls_.back().object) unused->Destroy();
  }
}

Gui::Control Gui::Make(std::string_view prefab) {
  if (!canvas_) canvas_ = &Instantiate(Prefab("canvas/gui/canvas"));
  Object& object = Instantiate(Prefab(prefab), {.parent = canvas_});
  for (Object* part : object.subtree()) part->layer = canvas_->layer;
  if (auto button = object.Get<engine::Button>()) {
    // Finds the control by its object, because the entries of controls_ move when the vector
    // grows.
    button->clicked.Add(&object, [this, &object] {
      for (Control& control : controls_) control.clicked |= control.object == &object;
    });
  }
  // The prefab's own size is the starting point from which Show's first Grow measures.
  return {client_, prefab, &object, object.Get<BoxCollider>()->size};
}

bool Gui::Show(std::string_view prefab, Rect rect, std::string_view text) {
  if (shown_ < controls_.size()) {
    const Control& last = controls_[shown_];
    // Order identifies controls, so a mismatch drops this one and all after it. If A, B, C becomes
    // A, C with different prefabs, B and the old C go and C is made anew.
    if (!last.object || last.prefab != prefab || last.client != client_) DropUnused();
  }
  if (shown_ == controls_.size()) controls_.push_back(Make(prefab));
  Control& control = controls_[shown_++];

  canvas_->Get<Canvas>()->camera->orthographicSize = Screen::size().y / 2 / kPixelsPerUnit;
  // On a 1280 x 800 screen, {20, 20, 150, 30} has its center at (95, 35), which becomes (-109,
  // -73) in units; y is then negated because canvas y points up.
  const Vec2 center = (origin_ + rect.center() - Screen::size() / 2.0f) / kPixelsPerUnit;
  control.object->SetLocalPosition({center.x, -center.y, -kDepthStep * static_cast<float>(shown_)});
  const Vec2 size = rect.size() / kPixelsPerUnit;
  // Only the difference from the last size is applied, so an unchanged rectangle grows nothing.
  Grow(*control.object, size - std::exchange(control.size, size));
  if (Text* words = control.object->GetInChildren<Text>()) words->text = text;
  return std::exchange(control.clicked, false);
}

void Gui::Window(Rect rect, std::string_view title, const std::function<void()>& contents) {
  Show("canvas/gui/window", rect, title);
  // Must precede contents(), whose own controls would change what lastShown() returns.
  lastShown().Child("Title")->SetLocalPosition(kUp * (rect.height / 2 / kPixelsPerUnit));
  // Offsets add up, so a window inside another is placed relative to the outer one.
  const Vec2 outer = std::exchange(origin_, origin_ + Vec2(rect.x, rect.y));
  contents();
  origin_ = outer;
}

void Gui::Label(Rect rect, std::string_view text) { Show("canvas/gui/label", rect, text); }

bool Gui::Button(Rect rect, std::string_view text) { return Show("canvas/gui/button", rect, text); }

bool Gui::Button(Rect rect, const Sprite& picture) {
  const bool clicked = Show("canvas/gui/picture_button", rect, {});
  lastShown().Get<SpriteRenderer>()->sprite = &picture;
  return clicked;
}

void Gui::TextField(Rect rect, std::string& text, int maxCharacters) {
  const bool clicked = Show("canvas/gui/text_field", rect, text);
  // With no field being edited, the first one shown takes the typing; a click moves it.
  if (clicked || !editedField_) editedField_ = &lastShown();
  if (editedField_ != &lastShown()) return;

  if (Input::Pressed(Key::Backspace)) RemoveLastCharacter(text);
  text += Input::typedText();
  // The limit counts characters, not bytes, and a negative one acts as 0. Excess is cut from the
  // end.
  while (std::ranges::count_if(text, StartsCharacter) > std::max(maxCharacters, 0)) {
    RemoveLastCharacter(text);
  }
  // The caret goes only into the shown text, never the caller's string; the next Show writes the
  // words without it.
  editedField_->GetInChildren<Text>()->text = text + '|';
}

}  // namespace game::inline engine
