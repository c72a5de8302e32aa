#include "platform/openal_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_file.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace game::platform {
namespace {

constexpr float kLongestDecodedSeconds = 8;
/// A stream keeps this many pieces queued.
constexpr int kStreamPieces = 8;
constexpr float kPieceSeconds = 0.25f;
/// Real seconds of silence before the device stops mixing. A device plays a little behind, so this
/// leaves it the tail of the last sound.
constexpr double kSilenceBeforePause = 1;

std::vector<float> OnBothSides(const std::vector<float>& mono) {
  std::vector<float> stereo(2 * mono.size());
  for (std::size_t i = 0; i < stereo.size(); ++i) stereo[i] = mono[i / 2];
  return stereo;
}

/// Samples in OpenAL's keeping.
class Buffer {
 public:
  Buffer(const SoundFile& file, std::vector<float> samples) {
    // OpenAL would place a mono sound in space, where it is softer than the music beside it.
    if (file.channels() == 1) samples = OnBothSides(samples);
    alGenBuffers(1, &name_);
    alBufferData(name_, AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), file.rate());
  }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  ~Buffer() { alDeleteBuffers(1, &name_); }

  ALuint name() const { return name_; }

 private:
  ALuint name_ = 0;
};

/// One sound that is under way, either from a whole buffer or streamed from a file.
class Voice {
 public:
  explicit Voice(const Buffer& whole) {
    MakeSource();
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(whole.name()));
  }
  explicit Voice(const std::filesystem::path& path) : stream_(path) { MakeSource(); }
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice() { alDeleteSources(1, &source_); }

  void Apply(const SoundSettings& settings) {
    settings_ = settings;
    alSourcef(source_, AL_GAIN, settings.volume);
    alSourcef(source_, AL_PITCH, settings.pitch);
    // A stream loops by reading on from the start of its file.
    alSourcei(source_, AL_LOOPING, settings.loop && !stream_);
    if (settings.paused) alSourcePause(source_);
    Update();
  }

  /// Keeps the sound going; false once it has ended.
  bool Update() {
    const ALint state = Get(AL_SOURCE_STATE);
    if (stream_) Refill(state == AL_STOPPED);
    if (stream_ ? pieces_.empty() : state == AL_STOPPED) return false;
    if (state != AL_PLAYING && !settings_.paused) alSourcePlay(source_);
    return state != AL_NONE;
  }

 private:
  void MakeSource() {
    alGenSources(1, &source_);
    // Stereo goes to the speakers as it is, rather than being placed around a listener.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }

  /// AL_NONE when OpenAL had no source to spare.
  ALint Get(ALenum property) const {
    ALint value = AL_NONE;
    alGetSourcei(source_, property, &value);
    return value;
  }

  void Refill(bool ranDry) {
    // A stopped source counts whatever is queued on it as played, so it starts over with none.
    if (ranDry) {
      alSourceRewind(source_);
      alSourcei(source_, AL_BUFFER, 0);
      pieces_.clear();
    }
    for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint name = 0;
      alSourceUnqueueBuffers(source_, 1, &name);
      pieces_.pop_front();
    }
    while (pieces_.size() < kStreamPieces) {
      std::vector<float> samples = ReadPiece();
      if (samples.empty()) break;
      const ALuint name = pieces_.emplace_back(*stream_, std::move(samples)).name();
      alSourceQueueBuffers(source_, 1, &name);
    }
  }

  std::vector<float> ReadPiece() {
    const auto frames = static_cast<long>(kPieceSeconds * stream_->rate());
    std::vector<float> samples = stream_->Read(frames);
    if (!samples.empty() || !settings_.loop) return samples;
    stream_->Rewind();
    return stream_->Read(frames);
  }

  std::optional<SoundFile> stream_;
  std::deque<Buffer> pieces_;
  SoundSettings settings_;
  ALuint source_ = 0;
};

/// An open device with a current context.
class Context {
 public:
  Context(ALCdevice* device, const ALCint* attributes)
      : device_(device), context_(device ? alcCreateContext(device, attributes) : nullptr) {
    if (context_) alcMakeContextCurrent(context_);
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() {
    if (context_) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
  }

  bool isOpen() const { return context_ != nullptr; }
  ALCdevice* device() const { return device_; }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
};

template <class Interface>
class OpenAlDevice : public Interface {
 public:
  OpenAlDevice(ALCdevice* device, const ALCint* attributes) : context_(device, attributes) {}

  const Context& context() const { return context_; }

  void Start(SoundId id, const AudioClip& clip, const SoundSettings& settings) override {
    Wake();
    try {
      const auto voice = clip.length > kLongestDecodedSeconds
                             ? voices_.try_emplace(id, clip.file)
                             : voices_.try_emplace(id, Decoded(clip));
      voice.first->second.Apply(settings);
    } catch (const DataError& failure) {
      LogError("Cannot play {}", failure.what());
    }
  }

  void Adjust(SoundId id, const SoundSettings& settings) override {
    if (const auto voice = voices_.find(id); voice != voices_.end()) voice->second.Apply(settings);
  }

  void Stop(SoundId id) override { voices_.erase(id); }

  void Update() override {
    for (auto voice = voices_.begin(); voice != voices_.end();) {
      voice = voice->second.Update() ? std::next(voice) : voices_.erase(voice);
    }
    if (!voices_.empty()) {
      silentSince_.reset();
    } else if (!silentSince_) {
      silentSince_ = Time::realNow();
    } else if (!isPaused_ && Time::realNow() - *silentSince_ >= kSilenceBeforePause) {
      isPaused_ = true;
      SetPaused(true);
    }
  }

 protected:
  /// Whether the device mixes: it rests once nothing has sounded for a while, and wakes for the
  /// next sound.
  bool isRunning() const { return !isPaused_; }

 private:
  /// Stops or restarts the device's mixing, which costs time even while nothing plays.
  virtual void SetPaused(bool paused) {
    if (alcIsExtensionPresent(context_.device(), "ALC_SOFT_pause_device") != ALC_TRUE) return;
    if (paused) {
      alcDevicePauseSOFT(context_.device());
    } else {
      alcDeviceResumeSOFT(context_.device());
    }
  }

  void Wake() {
    silentSince_.reset();
    if (std::exchange(isPaused_, false)) SetPaused(false);
  }

  const Buffer& Decoded(const AudioClip& clip) {
    if (const auto found = decoded_.find(clip.file); found != decoded_.end()) return found->second;
    SoundFile file(clip.file);
    return decoded_.try_emplace(clip.file, file, file.Read(file.frames())).first->second;
  }

  // Each of these has to outlive the next.
  Context context_;
  std::map<std::string, Buffer> decoded_;
  std::map<SoundId, Voice> voices_;
  /// The real time at which the last sound ended, while none plays.
  std::optional<double> silentSince_;
  bool isPaused_ = false;
};

class Loopback : public OpenAlDevice<LoopbackAudioDevice> {
 public:
  using OpenAlDevice::OpenAlDevice;

  std::vector<float> Render(int frames) override {
    std::vector<float> samples(2 * frames);
    // As a paused sound card would, it plays nothing and moves no sound on.
    if (isRunning()) alcRenderSamplesSOFT(context().device(), samples.data(), frames);
    return samples;
  }

  bool isMixing() const override { return isRunning(); }

 private:
  // A loopback device cannot pause: it mixes only when asked to.
  void SetPaused(bool /*paused*/) override {}
};

/// Each sound system that is tried in vain complains on the terminal, at a length that would bury
/// the one line that a player needs.
ALCdevice* OpenQuietly() {
  const int terminal = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  const bool muted = terminal >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (muted) dup2(terminal, STDERR_FILENO);
  close(nowhere);
  close(terminal);
  return device;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenSoundCard() {
  // The sounds have no place in space, so a headphone filter would only colour them.
  constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  auto device = std::make_unique<OpenAlDevice<AudioDevice>>(OpenQuietly(), kAttributes);
  if (device->context().isOpen()) return device;
  LogWarning("No sound device was found; playing in silence");
  return nullptr;
}

std::unique_ptr<LoopbackAudioDevice> OpenLoopbackAudioDevice() {
  // clang-format off
  constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY, LoopbackAudioDevice::kFramesPerSecond,
                                    ALC_HRTF_SOFT, ALC_FALSE, 0};
  // clang-format on
  auto device = std::make_unique<Loopback>(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
  if (device->context().isOpen()) return device;
  return nullptr;
}

}  // namespace game::platform
