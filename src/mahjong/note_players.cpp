/*
 * Plays single notes in two ways: by index from a list of clips, or from the keyboard by changing
 * the pitch of one source. The controller also keeps a grid of time steps by notes, which
 * initialize has to size, after the clips are there, before generateMusic can fill it.
 */
#include "mahjong/note_players.h"

#include <cmath>
#include <optional>

#include "core/music_manager.h"
#include "core/sound_fx_manager.h"
#include "engine/base/random.h"
#include "engine/input/input.h"

namespace game::mahjong {
namespace {

// Semitones above the A key, in the steps of a major scale; K is one octave up.
constexpr std::pair<Key, int> kSemitoneOfKey[] = {
    {Key::A, 0}, {Key::S, 2},  {Key::D, 4},  {Key::F, 5},  {Key::G, 7},
    {Key::H, 9}, {Key::J, 11}, {Key::K, 12}, {Key::L, 14},
};

bool Happens(int percentChance) { return Random().Int(0, 100) < percentChance; }

}  // namespace

void PentatonicMusicController::initialize() {
  mArrayOfNotes.assign(DEFAULT_LENGTH + 1, std::vector<int>(tunes.size()));
}

void PentatonicMusicController::setBuzyFactor(int buzyFactor, int tempoBuzyFactor) {
  mBuzyFactor = buzyFactor;
  mTempoBuzyFactor = tempoBuzyFactor;
}

void PentatonicMusicController::generateMusic() {
  for (std::vector<int>& step : mArrayOfNotes) {
    // The first draw can silence a whole step, the second decides each note. Factors of 50 for the
    // tempo and 40 for the notes let a cell sound about 20 times in 100.
    const bool isBusy = Happens(mTempoBuzyFactor);
    for (int& cell : step) cell = isBusy && Happens(mBuzyFactor);
  }
}

void PentatonicMusicController::playWithTempo(float secondsPerStep) {
  isStopped = false;
  timerDelayInSeconds = secondsPerStep;
  CallAfter(secondsPerStep, &PentatonicMusicController::onTimer);
}

void PentatonicMusicController::PlayNote(int note) {
  if (note >= DEFAULT_NUMBER_OF_NOTES) Log("Invalid pentatonic note {}", note);
  // This test goes by the clips present, not by the constant above, which only decides whether to
  // log.
  if (note < 0 || note >= std::ssize(tunes)) return;
  core::SoundFxManager::GetInstance()->Play(tunes[note],
                                            core::MusicManager::GetInstance()->globalVolume);
}

void PentatonicMusicController::Describe(Schema<PentatonicMusicController>& schema) {
  schema.Field("tunes", &PentatonicMusicController::tunes)
      .Field("timerDelayInSeconds", &PentatonicMusicController::timerDelayInSeconds)
      .Method("PlayNote", &PentatonicMusicController::PlayNote);
}

void MusicTest::OnFrame() {
  std::optional<int> step;
  for (const auto& [key, semitone] : kSemitoneOfKey) {
    // Of several keys pressed in one frame the last in the table wins: A with D gives 4.
    if (Input::Pressed(key)) step = semitone;
  }
  if (!step) return;
  AudioSource& source = *object().Get<AudioSource>();
  // Twelve semitones double the pitch: untransposed, K gives 2 and G about 1.5.
  source.pitch = std::exp2(static_cast<float>(*step + transpose) / 12);
  source.Play();
}

void MusicTest::Describe(Schema<MusicTest>& schema) {
  schema.Field("transpose", &MusicTest::transpose);
}

}  // namespace game::mahjong
