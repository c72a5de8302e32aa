/*
 * Opens a sound through libsndfile and checks it in the constructor, so an object that exists has
 * one or two channels and a known, positive length. Reads then move forward from the decoder's
 * position until Rewind.
 */
#include "engine/audio/sound_file.h"

#include <fmt/core.h>
#include <sndfile.h>

#include "engine/data/assets.h"
#include "engine/data/data_node.h"

namespace game::inline engine {

struct SoundFile::Decoder {
  explicit Decoder(const std::filesystem::path& path) : opened(path, FileKind::Sound) {}

  /// Closed after the decoder that reads it.
  OpenedFile opened;
  SF_INFO info{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file{nullptr, &sf_close};
};

SoundFile::SoundFile(const std::filesystem::path& path)
    : decoder_(std::make_unique<Decoder>(path)) {
  // The descriptor stays with `opened`, so sf_close must not close it too.
  decoder_->file.reset(sf_open_fd(decoder_->opened.descriptor(), SFM_READ, &decoder_->info,
                                  /*close_desc=*/SF_FALSE));
  // With no decoder to ask, a null argument gets the error of the failed open.
  if (!decoder_->file) throw DataError(fmt::format("{}: {}", path.string(), sf_strerror(nullptr)));
  // A file that was cut short has no known length.
  if (channels() > 2 || frames() <= 0 || frames() == SF_COUNT_MAX) {
    throw DataError(fmt::format("{}: not a whole mono or stereo sound", path.string()));
  }
}

// Defined here because deleting the Decoder needs its full type.
SoundFile::~SoundFile() = default;

int SoundFile::channels() const { return decoder_->info.channels; }
int SoundFile::rate() const { return decoder_->info.samplerate; }
long SoundFile::frames() const { return decoder_->info.frames; }

std::vector<float> SoundFile::Read(long frames) {
  std::vector<float> samples(frames * channels());
  // Cuts the buffer to what was decoded: asking for 100 stereo frames with 30 left returns 60
  // floats.
  samples.resize(sf_readf_float(decoder_->file.get(), samples.data(), frames) * channels());
  return samples;
}

void SoundFile::Rewind() { sf_seek(decoder_->file.get(), 0, SEEK_SET); }

}  // namespace game::inline engine
