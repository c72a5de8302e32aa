/*
 * Plays clips of known length through one source and reads back whether it plays and what the
 * mixer sounds. Each test starts from a loaded speaker whose clip lasts 2 s. The waits are chosen
 * to stop shortly before or after a computed end.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/game_test.h"

namespace game {
namespace {

const AudioClip kOneSecond{"one", 1};
const AudioClip kTwoSeconds{"two", 2};

class AudioSourceTest : public GameTest {
 protected:
  AudioSourceTest() {
    LoadXml(R"(<Object name="Speaker"><AudioSource/></Object>)");
    source = Find<AudioSource>();
    source->clip = &kTwoSeconds;
  }

  Handle<AudioSource> source;
};

TEST_F(AudioSourceTest, KeepsRealTimeAtItsPitchAndStandsWhilePaused) {
  // Game time stands still, so the sound can only advance by real time.
  Time::SetScale(0);
  source->pitch = 2;
  source->Play();
  Wait(0.5);
  source->Pause();
  Wait(5);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(Mixer::Sounding().empty());

  source->Play();
  // At pitch 2 the clip takes 1 s. Half of it was played before the pause, so this is 0.95 s and
  // the next wait passes the end. The 5 s of pause do not count.
  Wait(0.45);
  EXPECT_TRUE(source->isPlaying());
  Wait(0.1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverALoopAndNeverLoopThemselves) {
  source->loop = true;
  source->volume = 0.5f;
  SetListenerVolume(0.5f);
  source->Play();
  source->PlayOneShot(&kOneSecond, 0.5f);
  ASSERT_EQ(Mixer::Sounding().size(), 2u);
  // Source and listener volumes multiply to 0.25; the one-shot's own 0.5 halves that again.
  EXPECT_EQ(Mixer::Sounding()[0].volume, 0.25f);
  EXPECT_EQ(Mixer::Sounding()[1].volume, 0.125f);

  // 4.5 s are two laps and 0.5 s, and the one-shot ended after 1 s. With looping off, the current
  // lap still plays out its last 1.5 s.
  Wait(4.5);
  ASSERT_EQ(Mixer::Sounding().size(), 1u);
  EXPECT_NEAR(Mixer::Sounding()[0].position, 0.5, 0.02);
  source->loop = false;
  Wait(1.6);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SoundsOnlyWhileItsObjectIsActive) {
  source->playOnActivation = true;
  source->PlayOneShot(&kOneSecond);
  // Cuts off the one-shot too, and Play() on the inactive object starts nothing.
  source->object().SetActive(false);
  source->Play();
  EXPECT_TRUE(Mixer::Sounding().empty());
  source->object().SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  LoadXml("");
  EXPECT_TRUE(Mixer::Sounding().empty());
}

}  // namespace
}  // namespace game
