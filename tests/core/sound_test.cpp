// The sound-effects and music players, judged by what would be heard.

#include <gmock/gmock.h>

#include "core/music_manager.h"
#include "core/sound_fx_manager.h"
#include "core/sound_playback.h"
#include "engine/audio/mixer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "support/game_test.h"

namespace game::core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kLongLived = R"(<Include prefab="common/long_lived"/>)";
// The lengths in seconds matter: one clip ends within a test's waits and the other outlasts them.
// The players are given pointers to these clips, so both must live as long as any sound.
const AudioClip kShort{"short", 2};
const AudioClip kLong{"long", 60};

class SoundTest : public GameTest {
 protected:
  SoundTest() { LoadXml(kLongLived); }

  static SoundFxManager& effects() { return *SoundFxManager::GetInstance(); }
  static MusicManager& music() { return *MusicManager::GetInstance(); }

  /// "clip@volume" for each sound.
  static std::vector<std::string> Heard() {
    std::vector<std::string> heard;
    for (const AudibleSound& sound : Mixer::Sounding())
      heard.push_back(fmt::format("{}@{:.2f}", sound.clip, sound.volume));
    return heard;
  }
};

TEST_F(SoundTest, ThePlayersPlayOnThroughScenesAndTheirSettingsOutlastTheRun) {
  effects().SetGlobalVolume(0.3f);
  music().SetGlobalVolume(0.7f);
  music().SwapMusic(&kLong);
  Wait(1);
  PlaySound(&kShort);
  // The players come from a prefab that is included again below. An unchanged count shows that the
  // second include added no second pair.
  const int objects = World::ObjectCount();
  LoadXml(kLongLived);
  EXPECT_THAT(Heard(), ElementsAre("long@0.70", "short@0.30"));
  // More than a second in, the music has played on and not begun anew.
  EXPECT_GT(Mixer::Sounding()[0].position, 1);
  EXPECT_EQ(World::ObjectCount(), objects);

  effects().TurnOn(false);
  music().TurnOn(false, true);
  Restart();
  PlayClickSound();  // There is no player yet.
  LoadXml(kLongLived);
  PlayClickSound();
  // The track is chosen while music is off and must start when it is turned on. A click made while
  // effects are off is lost instead.
  music().SwapMusic(&kLong);
  EXPECT_THAT(Heard(), IsEmpty());
  effects().TurnOn(true);
  PlayClickSound();
  music().TurnOn(true, true);
  EXPECT_THAT(Heard(), ElementsAre("ui/click@0.30", "long@0.70"));
}

TEST_F(SoundTest, AChannelIsFreedHalfASecondOfGameTimeAfterItsClip) {
  effects().Play(&kShort);
  // The channel is due at 2 + 0.5 seconds. The 5 seconds at scale 0 don't count, so it is still
  // held at 2.4 and free at 2.6.
  Wait(2.4);
  Time::SetScale(0);
  Wait(5);
  EXPECT_TRUE(effects().IsPlaying(&kShort));
  Time::SetScale(1);
  Wait(0.2);
  EXPECT_FALSE(effects().IsPlaying(&kShort));
}

TEST_F(SoundTest, ATakeOverSparesLoopsAndInheritsNoEndFadeOrPitch) {
  effects().Loop(&kLong, 0.1f);
  // The loop and these 31 sounds fill all 32 channels, so the next sound has to take one over. It
  // must be channel 1, the oldest that isn't a loop.
  for (int i = 0; i < 31; ++i) effects().Play(&kShort, 0.2f, 1.5f);
  effects().FadeOut(&kShort);
  effects().Play(&kLong, 0.9f);
  EXPECT_EQ(effects().audioSources[1]->audioSource->clip, &kLong);
  // By now the short clip's end and its fade are both past. If the new sound had inherited either,
  // it would be silent.
  Wait(10);
  EXPECT_THAT(Heard(), ElementsAre("long@0.10", "long@0.90"));
  EXPECT_EQ(Mixer::Sounding().back().pitch, 1);
}

TEST_F(SoundTest, LoopsWaitForTheSwitchAndFadeOutInEightSeconds) {
  effects().TurnOn(false);
  const Handle<PooledAudioSource> channel = effects().Loop(&kShort);
  EXPECT_THAT(Heard(), IsEmpty());
  effects().TurnOn(true);
  effects().FadeOut(&kShort);
  // Halfway through the eight seconds the volume has gone from 1 to 0.50.
  Wait(4);
  EXPECT_THAT(Heard(), ElementsAre("short@0.50"));
  Wait(4.1);
  EXPECT_TRUE(channel->isAvailable);
  // Turning effects on starts waiting loops, but one that has faded out must not come back.
  effects().TurnOn(true);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundTest, TheSliderAndRandomPitchShapeTheNextSounds) {
  Broadcast("OnSoundVolumeChanged", 40.0f);
  // Moving the slider changes the volume without storing it.
  EXPECT_FALSE(Preferences::Has("soundVolume"));
  effects().PlayRandomPitch(&kShort, false);
  for (int i = 0; i < 30; ++i) effects().PlayRandomPitch(&kShort, true);
  const std::vector<AudibleSound> sounds = Mixer::Sounding();
  EXPECT_THAT(Heard(), testing::Each("short@0.40"));
  EXPECT_EQ(sounds.at(0).pitch, 1);
  // Thirty draws should come close to both ends of the range, about 0.95 and 1.55. The tolerances
  // allow for draws that stop short.
  EXPECT_NEAR(std::ranges::min(sounds, {}, &AudibleSound::pitch).pitch, 0.95, 0.05);
  EXPECT_NEAR(std::ranges::max(sounds, {}, &AudibleSound::pitch).pitch, 1.55, 0.1);
}

TEST_F(SoundTest, AMusicFadeDropsItsOwnTrackAndNoOther) {
  music().SwapMusic(&kLong);
  music().FadeOutMusic();
  // The fade takes ten seconds, so after six of them 0.4 of the volume 0.50 is left.
  Wait(6);
  EXPECT_THAT(Heard(), ElementsAre("long@0.20"));
  music().SwapMusic(&kShort);
  // This runs well past the end of the old fade, which must neither stop nor dim the new track.
  Wait(20);
  EXPECT_THAT(Heard(), ElementsAre("short@0.50"));

  music().FadeOutMusic();
  Wait(10.1);
  // The faded track has been dropped, so turning music on finds nothing to resume.
  music().TurnOn(true, false);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundTest, MusicIsSilentWithoutFocusEvenAcrossASceneChange) {
  music().SwapToDefaultMusic();
  Wait(5);
  SetFocus(false);
  LoadXml(kLongLived);
  music().SwapMusic(&kLong);
  EXPECT_THAT(Heard(), IsEmpty());
  // Losing focus silences the music without touching the player's stored choice.
  EXPECT_EQ(Preferences::GetString("musicIsOn"), "true");
  SetFocus(true);
  EXPECT_THAT(Heard(), ElementsAre("long@0.50"));

  // Music that was turned off by choice must stay off when focus returns.
  music().TurnOn(false, true);
  SetFocus(false);
  SetFocus(true);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundTest, SceneLoopsEndWithTheirSceneAndLeaveOtherSoundsAlone) {
  const std::string scene = R"(<Object name="Ambience">
      <LoopingSoundPlayback sounds="basketball/crowd, basketball/wind"/></Object>)";
  LoadXml(scene);
  Find<LoopingSoundPlayback>()->Play();
  // Loading the same scene again must leave each loop sounding once, with none left over from the
  // scene before.
  LoadXml(scene);
  EXPECT_THAT(Heard(), ElementsAre("basketball/crowd@1.00", "basketball/wind@1.00"));

  effects().StopAllSounds();
  // These sounds take every channel, including those the scene's loops had. When the scene ends it
  // must not stop channels that now belong to others.
  for (int i = 0; i < 32; ++i) effects().Play(&kLong);
  LoadXml("");
  EXPECT_EQ(Heard().size(), 32u);
}

TEST_F(SoundTest, RandomSoundsRunOneChainForEachClipAndOneMore) {
  LoadXml(R"(<Object name="Birds">
      <RandomDelaySoundPlayback sounds="ui/click, ui/focus" initialDelayInSeconds="1"/></Object>)");
  Wait(10.5);
  // Both clips are under ui/, so one count covers the plays of all chains.
  EXPECT_EQ(log().Count("Play ui/"), 6);
}

TEST_F(SoundTest, SoundOptionsGoOnToTheMenuAndMuteOnM) {
  // The radio's scene goes on to this one by itself, so it has to exist first.
  DefineScene("menu");
  LoadXml(R"(<Object name="Radio">
      <AudioSource clip="music/dots" playOnActivation="true"/><SoundOptions/></Object>)");
  UntilScene("menu");
  EXPECT_THAT(Heard(), ElementsAre("music/dots@0.25"));
  PressKey(Key::M);
  // A muted radio plays on at volume 0 and is still listed, unlike a stopped one.
  EXPECT_THAT(Heard(), ElementsAre("music/dots@0.00"));
}

}  // namespace
}  // namespace game::core
