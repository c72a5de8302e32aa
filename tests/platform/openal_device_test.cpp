// The real device under the real engine, with its output captured rather than heard.

#include "platform/openal_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/log_record.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_file.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace game::platform {
namespace {

constexpr int kRate = LoopbackAudioDevice::kFramesPerSecond;
constexpr double kToneHz = 441;
constexpr float kToneLevel = 0.5f;
/// The most that a clean tone moves from one sample to the next, with a little to spare.
constexpr float kSteepestStep = 1.1 * kToneLevel * 2 * std::numbers::pi * kToneHz / kRate;

/// What came out of the left speaker.
struct Recording {
  std::vector<float> samples;

  float peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }
  // A click or a gap shows as a jump between neighbouring samples that the tone itself cannot
  // make.
  float steepestStep() const {
    float step = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
      step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
  }
  // Counts the rises through 0.01 rather than through zero, so that silence with a trace of noise
  // adds no cycles.
  int cycles() const {
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
      count += samples[i - 1] < 0.01f && samples[i] >= 0.01f;
    return count;
  }
};

/// The parameter is the clip's seconds: one is decoded whole and the other streamed.
class OpenAlDeviceTest : public testing::TestWithParam<double>, public TempFolder {
 protected:
  void SetUp() override {
    std::unique_ptr<LoopbackAudioDevice> opened = OpenLoopbackAudioDevice();
    ASSERT_TRUE(opened);
    // The engine takes ownership on the next line; this pointer stays for rendering and for asking
    // whether the device mixes.
    device = opened.get();
    engine.SetAudioDevice(std::move(opened));

    // A stereo Sun audio file of 16-bit samples, all of it big-endian.
    std::string bytes = ".snd";
    // Appends the lowest bytes of the value, the highest of them first: put(3, 4) gives 0, 0, 0,
    // 3.
    const auto put = [&](int value, int size) {
      while (size-- > 0) bytes += static_cast<char>(value >> 8 * size);
    };
    const int frames = std::lround(GetParam() * kRate);
    // Where the samples start, their size in bytes, the encoding (3 is 16-bit linear), the rate
    // and the channels. With the four letters before them these fields fill the 24 bytes that the
    // first one names.
    for (const int field : {24, frames * 4, 3, kRate, 2}) put(field, 4);
    // Dividing i by 2 in whole numbers gives both channels of a frame the same sample.
    for (int i = 0; i < frames * 2; ++i) {
      put(std::lround(32768 * kToneLevel *
                      std::cos(2 * std::numbers::pi * kToneHz * (i / 2) / kRate)),
          2);
    }
    clip = {"tone", static_cast<float>(GetParam()), WriteFile("tone", bytes)};
    source.clip = &clip;
  }

  // Renders a frame's sound before the engine runs that frame, so the device has to have enough
  // queued to last through it. Record(5, 5) takes five seconds in one go.
  Recording Record(double seconds, double frameSeconds = 1.0 / 25) {
    Recording recording;
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
      const std::vector<float> stereo = device->Render(std::lround(frameSeconds * kRate));
      // The output interleaves left and right, so every second sample is the left one.
      for (std::size_t i = 0; i < stereo.size(); i += 2) recording.samples.push_back(stereo[i]);
      engine.Frame(frameSeconds);
    }
    return recording;
  }
  /// Lets a change reach the device and its ramp pass.
  void Settle() { Record(0.12); }

  // Members are made from the top down and destroyed in reverse: the clip outlives the engine, and
  // the speaker is created once the engine exists.
  AudioClip clip;
  LoopbackAudioDevice* device = nullptr;
  Engine engine{Engine::Options()};
  AudioSource& source = CreateObject("Speaker").Add<AudioSource>();
};

TEST_P(OpenAlDeviceTest, PlaysEveryCycleOnceAcrossAPause) {
  source.Play();
  int cycles = Record(0.4).cycles();
  source.Pause();
  EXPECT_LT(Record(1).peak(), 0.001f);
  source.Play();
  // With the 0.4 s from before the pause this is longer than the clip, so the rest of it has to
  // come out here, with no cycle lost or repeated.
  cycles += Record(GetParam()).cycles();
  EXPECT_NEAR(cycles, GetParam() * kToneHz, 3);
  EXPECT_LT(Record(1).peak(), 0.001f);
}

TEST_P(OpenAlDeviceTest, RestsWhileSilentAndWakesForTheWholeOfTheNextSound) {
  for (int round = 0; round < 2; ++round) {
    source.Play();
    EXPECT_TRUE(device->isMixing()) << round;
    // The extra 0.2 s are silent but too short for the device to rest. In the second round it
    // starts from rest, and a late start would cost cycles.
    EXPECT_NEAR(Record(GetParam() + 0.2).cycles(), GetParam() * kToneHz, 3) << round;
    EXPECT_TRUE(device->isMixing()) << round;
    Record(1.2);
    EXPECT_FALSE(device->isMixing()) << round;
  }
}

TEST_P(OpenAlDeviceTest, FollowsVolumePitchAndStop) {
  source.loop = true;
  source.Play();
  Settle();
  EXPECT_NEAR(Record(0.2).peak(), kToneLevel, 0.01f);

  source.volume = 0.5f;
  source.pitch = 1.5f;
  SetListenerVolume(0.5f);
  Settle();
  const Recording changed = Record(1);
  // The source and the listener each halve the level: 0.5 * 0.5 * 0.5 = 0.125.
  EXPECT_NEAR(changed.peak(), kToneLevel / 4, 0.01f);
  EXPECT_NEAR(changed.cycles(), 1.5 * kToneHz, 1);

  source.Stop();
  Settle();
  EXPECT_LT(Record(0.2).peak(), 0.001f);
}

TEST_P(OpenAlDeviceTest, LoopsWithoutAGapHoweverSlowTheFrames) {
  source.loop = true;
  source.Play();
  Settle();
  for (const double frameSeconds : {1.0 / 25, 0.3, 1.5}) {
    // Passes the join of the 10 s clip twice and that of the 1 s clip many times. Both hold whole
    // cycles, 441 a second, so a clean join has no step.
    const Recording recording = Record(21, frameSeconds);
    EXPECT_NEAR(recording.cycles(), 21 * kToneHz, 1) << frameSeconds;
    EXPECT_LT(recording.steepestStep(), kSteepestStep) << frameSeconds;
  }
}

TEST_P(OpenAlDeviceTest, GoesOnAfterAStall) {
  source.loop = true;
  source.Play();
  // A single frame of five seconds, longer than the whole of the short clip.
  Record(5, 5);
  Settle();
  EXPECT_NEAR(Record(4).cycles(), 4 * kToneHz, 1);
}

TEST_P(OpenAlDeviceTest, ADamagedFileIsAnErrorAndSilence) {
  const app::LogRecord log;
  // Replaces the file that the clip already names, before anything has played it.
  WriteFile("tone", "no sound here");
  source.Play();
  EXPECT_LT(Record(0.2).peak(), 0.001f);
  EXPECT_EQ(log.Count("Cannot play"), 1);
}

INSTANTIATE_TEST_SUITE_P(ShortAndLong, OpenAlDeviceTest, testing::Values(1.0, 10.0));

TEST(ShippedLoops, ComeOutSampleForSampleRoundTheirJoin) {
  for (const char* name : {"music/title_1", "basketball/wind"}) {
    const auto device = OpenLoopbackAudioDevice();
    ASSERT_TRUE(device);
    const AudioClip& clip = *AudioClip::Load(name);
    SoundFile file(clip.file);
    const std::vector<float> track = file.Read(file.frames());

    device->Start(1, clip, {.loop = true});
    float worst = 0;
    // Counts samples of both channels, so half of it is frames, and goes on for two seconds past
    // the end to cross the join. No engine runs here, so the loop itself calls Update.
    for (long played = 0; played / 2 < file.frames() + 2 * kRate; device->Update()) {
      for (const float sample : device->Render(kRate / 25)) {
        // A mono track gives the same sample to left and right, a stereo one its own to each; the
        // remainder goes back to the start after the end.
        const float wanted = track[played++ * file.channels() / 2 % track.size()];
        worst = std::max(worst, std::abs(sample - wanted));
      }
    }
    EXPECT_LT(worst, 0.001f) << name;
  }
}

}  // namespace
}  // namespace game::platform
