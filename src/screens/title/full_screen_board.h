// FullScreenBoard: a board that covers the screen, and appears and disappears without sliding.
#pragma once

#include "screens/title/title_screen_controller.h"

namespace game::screens {

class FullScreenBoard : public ui::ScreenController {
 public:
  /// The camera of "GUICamera" unless set.
  Handle<Camera> customCamera;

  void OnCreated() override;
  void AdjustPositions() override;

  /// Every seventh showing brings a full-screen ad.
  void Show() override;
  void Hide() override;
  void ShowWithoutTween();

  static void Describe(Schema<FullScreenBoard>& schema);

 protected:
  /// Empty over a game.
  Handle<TitleScreenController> screenController;

 private:
  int numberOfTimesShown = 0;
};

}  // namespace game::screens
