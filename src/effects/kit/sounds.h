// The kit's sounds: one at the start, and a button that steps through volumes.
#pragma once

#include <string>
#include <vector>

#include "effects/kit/buttons.h"

namespace game::effects::VPK {

namespace Types {

struct SoundState {
  float soundVolume = 1;
  const Sprite* soundSprite = nullptr;  ///< Null leaves the button's sprite as it is.

  static void Describe(Schema<SoundState>& schema);
};

}  // namespace Types

/// Plays one of its clips, picked at random, when it begins.
class VPKPlaySound : public Component {
 public:
  std::vector<const AudioClip*> audioList;
  /// While it is empty nothing plays; beyond that it has no meaning.
  std::string audioSourceTag = "GameController";

  void OnBegin() override;

  static void Describe(Schema<VPKPlaySound>& schema);
};

/// Steps an audio source through its states, and remembers which it is in.
class VPKToggleSound : public VPKButton {
 public:
  Handle<Object> soundObject;
  /// The preference key. It is not the music player's "musicVolume".
  std::string playerPref = "MusicVolume";
  std::vector<Types::SoundState> soundStates;
  int currentState = 0;  ///< One outside the list reads as 0.

  void OnCreated() override;
  void OnPress() override;

  /// Stores and applies the current state.
  void SetSound();
  void ToggleSound();
  void StartSound();

  static void Describe(Schema<VPKToggleSound>& schema);

 private:
  Handle<AudioSource> source() const {
    return soundObject ? soundObject->Get<AudioSource>() : nullptr;
  }
};

}  // namespace game::effects::VPK
