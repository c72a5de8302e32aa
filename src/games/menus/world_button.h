// WorldButton: shows the record of one basketball level, and opens the level's world on it.
//
// Its children "Text", "ScoreText", "Stars/EndLevelStar1" to 3, "LockIcon",
// "WinningLosingRatioText" and a particle system are each optional. A locked level is bought with
// coins, once the one before it is beaten.
#pragma once

#include "engine/render/particle_system.h"
#include "screens/title/level_select_board_controller.h"

namespace game::menus {

class WorldButton : public screens::WorldButtonBase {
 public:
  /// The object's name; 0 when that is no number.
  int levelNo = 0;
  bool isLocked = false;

  void OnCreated() override;
  void OnBegin() override;
  void OnPress() override;

  void UpdateText() override;
  /// The focus ring fades in and out.
  void Highlight() override { FadeHighlighterTo(1); }
  void Unhighlight() override { FadeHighlighterTo(0); }
  /// Stricter than other buttons', since most presses on a list are the start of a drag.
  bool IsValidClick() const override;
  /// It lights up instead of pulsing.
  void ZoomIn() override;
  void ZoomOut() override {}
  void DoneZoomOut() override;

  /// Opens the lock for good, then launches the level.
  void PlayUnlockSequence();
  void LaunchLevel();

 private:
  void FadeHighlighterTo(float alpha);
  void SetHighlighterAlpha(float alpha);
  void TryToUnlock();
  void Refuse(std::string_view reason);
  void LaunchSoon();

  float highlighterAlpha = 0;
  int clickCount = 0;
  Handle<ParticleSystem> unlockingSequenceParticleSystem;
};

}  // namespace game::menus
