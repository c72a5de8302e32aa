// TopBar: the head-up display of a keypad game, laid out from the edges of "GUICamera"'s view.
//
// It places the objects "TopBar", with its children "ScoreStat", "OptionsButton" and "DistanceBar",
// and "KeypadButtons", and does so again whenever the screen's size changes.
#pragma once

#include "engine/render/text.h"

namespace game::menus {

class TopBar : public Component {
 public:
  /// Shows the clock, if the scene sets it.
  Handle<Text> timeTextMesh;

  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;

  void AdjustPosition();
  /// "007", with a green pulse.
  void SetScore(int score);
  void ZoomInScore();
  void ZoomOutScore();
  /// "05:07"; the minutes go on past an hour.
  void SetTime(float timeInSeconds);

  static void Describe(Schema<TopBar>& schema);

 private:
  Handle<Object> topBar;
  Handle<Object> keypad;
  Handle<Text> scoreTextMesh;
  Vec3 scoreTextMeshOriginalScale{1};
  int lastScreenWidth = 0;
  int lastScreenHeight = 0;
};

}  // namespace game::menus
