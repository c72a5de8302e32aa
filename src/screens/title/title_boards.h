// The boards that the title screen switches among. The options board is in ui/sections.
#pragma once

#include "screens/sliding_board.h"
#include "screens/title/full_screen_board.h"
#include "screens/title/title_screen_controller.h"

namespace game::screens {

/// Whether a confirmation or the consent dialog has the player's attention, and so the keys.
bool IsQuestionOpen();

/// The logo and the menu. It keeps its children "HelpIcon" and "OptionsIcon" in the top corners,
/// below the room for a banner, which it measures in heights of the unseen "QuitIcon".
class TitleBoardController : public ui::SectionController {
 public:
  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;
  void AdjustPositions() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  void Show() override;
  void Hide() override;
  void ShowWithoutTween() { CenterBoard(object()); }
  void onDoneShowing() override { AdjustPositions(); }

 private:
  /// Half the size of a child's box collider; zero without one.
  Vec2 HalfSizeOf(std::string_view child) const;
  void Place(std::string_view child, Vec2 position);

  Handle<TitleScreenController> screenController;
  Vec2 quitHalfSize_;
};

/// Pages of instructions, with the privacy and consent buttons. On the title it starts hidden; made
/// over a game it starts shown, and closing removes it.
class HelpBoardController : public FullScreenBoard {
 public:
  void OnBegin() override;
  void OnFrame() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  void HideAcknowledgementButton();

 private:
  void Close();
};

/// Says what the application is. "HomeButton" leads back.
class InfoBoardController : public SlidingBoard {
 public:
  void OnCreated() override;
  void HandleButtonClick(ui::GenericButton& button) override;

 private:
  Handle<TitleScreenController> parentScreenController;
};

}  // namespace game::screens
