/*
 * Checks the two components that play notes: one fills a grid by chance and plays notes by number,
 * the other plays a scale from the letter keys.
 */
#include "mahjong/note_players.h"

#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/scene/world.h"
#include "support/game_test.h"

namespace game::mahjong {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;

using NotePlayers = GameTest;

TEST_F(NotePlayers, TheGridFollowsItsChancesAndOnlyAKnownNoteSounds) {
  LoadXml(R"(<Include prefab="common/long_lived"/>
    <Object name="Notes"><PentatonicMusicController tunes="board/tone_1, board/tone_2"/></Object>)");
  auto& notes = *Find<PentatonicMusicController>();
  notes.initialize();
  EXPECT_EQ(notes.mArrayOfNotes.size(), 201u);
  for (const int busy : {1, 0}) {
    // Chances of 100 and 0 leave nothing to luck, so the whole grid can be compared.
    notes.setBuzyFactor(100, 100 * busy);
    notes.generateMusic();
    EXPECT_THAT(notes.mArrayOfNotes, Each(ElementsAre(busy, busy)));
  }

  // Notes count from 0, so with two tunes 1 is the second tune, and -1, 2 and 5 are unknown.
  for (const int note : {-1, 1, 2, 5}) notes.PlayNote(note);
  Frames(1);
  EXPECT_THAT(Mixer::Sounding(), ElementsAre(Field(&AudibleSound::clip, "board/tone_2")));
}

TEST_F(NotePlayers, TheLetterKeysPlayAScale) {
  LoadXml("<Object name='Keys'><AudioSource clip='board/tone_1'/><MusicTest/></Object>");
  // The pitches are steps of 2^(1/12), a semitone: A lies 4 below the clip's own pitch and L lies
  // 10 above.
  for (const auto& [key, pitch] : {std::pair{Key::A, 0.794}, {Key::L, 1.782}}) {
    PressKey(key);
    EXPECT_TRUE(Find<AudioSource>()->isPlaying());
    EXPECT_NEAR(Find<AudioSource>()->pitch, pitch, 0.001);
  }
}

}  // namespace
}  // namespace game::mahjong
