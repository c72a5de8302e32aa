// The small pieces of the game's screens: its two panels, its settings and its fanfare.
#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "games/dots/levels_table.h"
#include "ui/canvas/animator_dialogs.h"

namespace game::dots {

/// The result of a level, hidden whenever it becomes active. It and its stars each show while
/// their animator's "Running" is set.
class WinDialog : public Component {
 public:
  TableLevel::StarsNumber starsNumber = TableLevel::StarsNumber::ZERO;
  const AudioClip* starSoundEffect = nullptr;
  /// Its own unless set.
  Handle<Animator> winDialogAnimator;
  /// Those of the objects "FirstStarFading", "SecondStarFading" and "ThirdStarFading" unless set.
  Handle<Animator> firstStarFading;
  Handle<Animator> secondStarFading;
  Handle<Animator> thirdStarFading;

  void OnCreated() override;
  void OnActivated() override { Hide(); }

  void Show();
  void Hide();
  /// Lights the earned stars one after another. The panel's animation calls it.
  void FadeStars() { StartRoutine(&WinDialog::LightStars); }

  static void Describe(Schema<WinDialog>& schema);

 private:
  std::array<Handle<Animator>, 3> stars() const;
  Routine LightStars();
};

/// The hint after a wrong tap. Its animation closes it.
class BadDotDialog : public ui::TextDialog {};

/// Keeps the toggle on its object and the stored vibration switch alike.
class VibrationToggle : public Component {
 public:
  void OnBegin() override;
  void OnValueChanged();

  static void Describe(Schema<VibrationToggle>& schema);
};

/// Applies and stores what the volume sliders broadcast.
class VolumeSettings : public Component {
 public:
  void OnMusicVolumeChanged(float percent);
  void OnSoundVolumeChanged(float percent);

  static void Describe(Schema<VolumeSettings>& schema);
};

/// Plays a sound effect as its scene begins.
class Fanfare : public Component {
 public:
  const AudioClip* sound = nullptr;

  void OnBegin() override;

  static void Describe(Schema<Fanfare>& schema);
};

}  // namespace game::dots
