// Small experiments in sound: a grid of notes over a five-tone scale, and a keyboard to play on.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace game::mahjong {

/// Composes at random. Its timer plays nothing, so only PlayNote is heard.
class PentatonicMusicController : public Component {
 public:
  static constexpr int DEFAULT_LENGTH = 200;
  static constexpr int DEFAULT_BUZY_FACTOR = 10;
  static constexpr int DEFAULT_NUMBER_OF_NOTES = 5;

  std::vector<const AudioClip*> tunes;
  float timerDelayInSeconds = 0.1f;
  /// A row for each step and a cell for each tune: 1 where it sounds.
  std::vector<std::vector<int>> mArrayOfNotes;
  bool isStopped = true;

  void initialize();
  /// The percent chance that a tune sounds in a busy step, and that a step is busy.
  void setBuzyFactor(int buzyFactor, int tempoBuzyFactor);
  void generateMusic();
  void playWithTempo(float secondsPerStep);
  void onTimer() {}
  void stop() { isStopped = true; }
  /// Plays one of the tunes, at the music's volume.
  void PlayNote(int note);

  static void Describe(Schema<PentatonicMusicController>& schema);

 private:
  int mBuzyFactor = DEFAULT_BUZY_FACTOR;
  int mTempoBuzyFactor = 30;
};

/// Plays its object's audio source up a major scale on the keys from A to L.
class MusicTest : public Component {
 public:
  int transpose = -4;  ///< Semitones.

  void OnFrame() override;

  static void Describe(Schema<MusicTest>& schema);
};

class PentatonicMusic : public MusicTest {};

}  // namespace game::mahjong
