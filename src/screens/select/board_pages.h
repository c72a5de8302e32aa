// BoardPages: fills the SwipingPlane of its object with a button for each of the scene's boards.
//
// A page is one screen wide and holds as many columns as the safe area has room for. When that
// changes the buttons are dealt out again, and the plane stays with the board that had the focus or
// led the page.
#pragma once

#include <vector>

#include "ui/planes/swiping_plane.h"

namespace game::screens {

class BoardPages : public Component {
 public:
  /// An inactive template, since a button has to have its name before it is created.
  Handle<Object> button;
  /// From one button's centre to the next.
  Vec2 pitch{1};
  int rows = 1;
  /// Gets a row of dots, one for each page.
  Handle<Object> dots;
  const Sprite* dotSprite = nullptr;
  const Sprite* currentDotSprite = nullptr;

  void OnCreated() override;
  void OnFrame() override;

  static void Describe(Schema<BoardPages>& schema);

 private:
  void Arrange();
  Object& AddPage(int index, int pageCount, float width);
  Object& BoardInView() const;
  void ShowCurrentDot();

  Handle<ui::SwipingPlane> plane_;
  std::vector<Handle<Object>> buttons_;
  Rect arrangedArea_;
};

}  // namespace game::screens
