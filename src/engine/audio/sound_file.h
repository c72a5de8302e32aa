// SoundFile: a compressed sound on disk, decoded a piece at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace game::inline engine {

class SoundFile {
 public:
  /// Throws DataError unless the file holds mono or stereo sound.
  explicit SoundFile(const std::filesystem::path& path);
  ~SoundFile();

  int channels() const;
  /// Frames a second. A frame is one sample for each channel.
  int rate() const;
  long frames() const;

  /// The samples of up to so many more frames, interleaved; none at the end.
  std::vector<float> Read(long frames);
  void Rewind();

 private:
  struct Decoder;
  std::unique_ptr<Decoder> decoder_;
};

}  // namespace game::inline engine
