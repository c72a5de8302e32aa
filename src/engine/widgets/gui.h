// The immediate-mode GUI: a component says in every frame which controls it wants, and they show
// for as long as it does. They lie over everything else and work like any other widget.
//
//   void Screen::OnDrawGui(Gui& gui) { if (gui.Button({20, 20, 150, 30}, "Go")) Go(); }
//
// Rectangles are in pixels from the top left of the screen, or of the window they are in.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace game::inline engine {

class Gui;
struct Sprite;

/// A second base for a component that draws controls.
class GuiClient {
 public:
  /// Once a frame while the component is active.
  virtual void OnDrawGui(Gui& gui) = 0;

 protected:
  ~GuiClient() = default;
};

class Gui {
 public:
  /// A titled panel; `contents` draws what is in it.
  void Window(Rect rect, std::string_view title, const std::function<void()>& contents);
  void Label(Rect rect, std::string_view text);
  /// Each says whether the button was clicked. The second shows nothing but its picture.
  bool Button(Rect rect, std::string_view text);
  bool Button(Rect rect, const Sprite& picture);
  /// Typing goes to the field that was clicked last, or else to the first.
  void TextField(Rect rect, std::string& text, int maxCharacters);

  /// The main loop's call, once a frame.
  static void Run();

 private:
  /// The object that stands for one call. Calls are told apart by their client and their order.
  struct Control {
    Handle<Component> client;
    std::string_view prefab;
    Handle<Object> object;
    Vec2 size;  ///< In units.
    bool clicked = false;
  };

  /// Shows the next control and says whether it was clicked since the last frame.
  bool Show(std::string_view prefab, Rect rect, std::string_view text);
  Control Make(std::string_view prefab);
  void DropUnused();
  Object& lastShown() const { return *controls_[shown_ - 1].object; }

  Handle<Object> canvas_;
  std::vector<Control> controls_;
  std::size_t shown_ = 0;  ///< How many of them this frame has asked for.
  Handle<Component> client_;
  Handle<Object> editedField_;
  Vec2 origin_;
};

}  // namespace game::inline engine
