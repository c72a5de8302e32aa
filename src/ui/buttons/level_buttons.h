// The buttons that stand for a level and show its record.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/process_wide.h"
#include "engine/render/particle_system.h"
#include "ui/buttons/rubber_button.h"

namespace game::ui {

/// Named after its level's number. Shows the best time on "TimeText", and opens the level itself
/// instead of telling a handler.
class LevelButton : public RubberButton {
 public:
  /// Shown for a locked level.
  static inline auto& cantPlayLevelDialog = ProcessWide<Handle<Object>>();

  int levelNo = 0;
  bool isLocked = false;
  const AudioClip* unlockSound = nullptr;

  void OnCreated() override;
  void ZoomIn() override;
  void DoneZoomOut() override;

  void PlayUnlockSequence();

  static void Describe(Schema<LevelButton>& schema);

 protected:
  /// So many taps on one button open it, and every level before it, for a developer.
  static constexpr int kUnlockGestureTaps = 20;

  int clickCount = 0;
  Handle<ParticleSystem> unlockingSequenceParticleSystem;
};

/// Shows how often a level was played on "RatioText", and how often won on "PercentText".
class DifficultyButton : public GenericButton {
 public:
  int difficultyLevel = 0;

  void UpdateWinRate();

  static void Describe(Schema<DifficultyButton>& schema);
};

}  // namespace game::ui
