// The one player of music: a looping track on its object's audio source, kept across scenes.
//
// It is silent while the application has no focus. A track that was stopped starts afresh.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/process_wide.h"

namespace game::core {

class MusicManager : public Component {
 public:
  std::vector<const AudioClip*> defaultMusicAudioClip;
  /// The tracks that the in-game screen picks from.
  std::vector<const AudioClip*> levelMusic;
  float globalVolume = 1;

  /// Empty until a scene has brought one.
  static Handle<MusicManager> GetInstance() { return mInstance; }

  void OnCreated() override;
  void OnBegin() override;
  void OnAppFocus(bool hasFocus) override;

  void TurnOn(bool shouldTurnOn, bool shouldSaveToPref);
  bool IsOn() const { return mIsOn; }
  /// Whether the music has been started, even if there is no track.
  bool IsPlaying() const { return mAudioHasBegin; }
  const AudioClip* GetPlayingAudioClip() const;
  void StopMusic();

  /// Ends any fade. The new track starts at once, or when the switch is next turned on.
  void SwapMusic(const AudioClip* clip);
  /// Swaps to one of the default tracks, picked at random.
  void SwapToDefaultMusic();

  /// Sets and stores the volume.
  void SetGlobalVolume(float volume);
  /// Lowers the volume to nothing in game time, then stops and drops the track.
  void FadeOutMusic();
  /// Leaves the volume where the fade has brought it.
  void StopFadingOut() { StopRoutines(); }

  static void Describe(Schema<MusicManager>& schema);

 private:
  Handle<AudioSource> source() const { return object().Get<AudioSource>(); }
  Routine Fade();

  static inline auto& mInstance = ProcessWide<Handle<MusicManager>>();
  static inline bool& mAudioHasBegin = ProcessWide<bool>(false);
  static inline bool& mIsOn = ProcessWide<bool>(true);
  static inline bool& mWasOnBeforeLosingFocus = ProcessWide<bool>(true);
  static inline bool& hasFocus_ = ProcessWide<bool>(true);
};

}  // namespace game::core
