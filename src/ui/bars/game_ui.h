// GameUI: lays out a game's top bar against the safe area, as "GUICamera" sees it, and slides it.
//
// It finds its parts by name, and each is as large as its box collider, which is then switched off
// (all but that of "OptionsButton"). "Timer", "BallStat", "LevelText" and "Bar" are required;
// "GoalStat", "ScoreStat", "SuperBall" and "HelpPopup" are optional. Most get a world x as their
// local x, and local z = 0. "Bar" stays where the scene put it until it is first shown or hidden,
// and from then on lies at the camera's own z.
#pragma once

#include <map>
#include <string_view>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace game::ui {

class GameUI : public Component {
 public:
  bool isVisible = false;

  void OnCreated() override;
  void OnBegin() override { AdjustPosition(); }
  void OnLateFrame() override;

  void AdjustPosition();
  void ShowBar();
  void HideBar(bool shouldTween);
  /// Also deactivates "Timer" and "TileStat".
  void HideAfterWin();
  /// The screen y of the options button's bottom edge.
  float GetTopPos() const;
  void PlayButtonClickSound();

  static void Describe(Schema<GameUI>& schema);

 private:
  /// The collider of a part. A part that has been seen once is found while inactive too.
  BoxCollider* Part(std::string_view partName);
  /// Puts the point of a part that lies `anchor` widths from its middle at a local x.
  void Place(std::string_view partName, float x, float anchor, std::optional<float> y = {});
  void MoveBar(Vec3 position, bool shouldTween);

  Handle<Camera> cameraObject;
  Handle<BoxCollider> optionsButton;
  Vec3 barVisiblePosition;
  Vec3 barHiddenPosition;
  Rect lastSafeArea_;
  std::map<std::string_view, Handle<BoxCollider>> parts_;
};

}  // namespace game::ui
