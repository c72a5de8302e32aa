// The small screens that stand apart from the way to a board: the help and the two endings.
#pragma once

#include "ui/sections/screen_controller.h"

namespace game::screens {

/// What they share: "BackButton" and the back and menu keys load the title directly, and the
/// buttons of the maker's pages open those.
class SideScreen : public ui::ScreenController {
 public:
  void OnFrame() override;
  void HandleButtonClick(ui::GenericButton& button) override;

 protected:
  /// Stands "ScrollingPlaneBottomBar" on the safe area's bottom edge, and returns it.
  Object& PlaceBottomBar() const;
};

/// Has each child tagged "Item" show its child "TV" on a television, and its "NonTV" elsewhere.
void SuitHelpToDevice(const Object& pages);

/// The pages of "HelpScrollingPlane" under the bar "TitlePlane".
class HelpScreenController : public SideScreen {
 public:
  Handle<Object> thanksDialog;

  void OnBegin() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  static void Describe(Schema<HelpScreenController>& schema);
};

/// Says that every level has been won. The keys reach the buttons of its bottom bar.
class WinGameScreenController : public SideScreen {
 public:
  void OnBegin() override;
};

/// The screen of "GameWonScene", which follows the last level of a game.
class GameWonScreenController : public SideScreen {
 public:
  /// Played together.
  const AudioClip* winGameSound = nullptr;
  const AudioClip* winGameSound2 = nullptr;

  void OnBegin() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  static void Describe(Schema<GameWonScreenController>& schema);
};

}  // namespace game::screens
