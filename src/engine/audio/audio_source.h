// Sounds, and the component that plays them.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace game::inline engine {

struct AudioClip {
  std::string name;  ///< Such as "ui/click".
  float length = 0;  ///< Seconds.
  std::string file;  ///< Where its samples are.

  static const AudioClip* Load(std::string_view name);
};

/// Plays one clip at a time, in real time, and falls silent when it is deactivated. A change to
/// `volume`, `pitch` or `loop` is heard at once. It keeps the same time without a sound device.
class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnActivation = false;

  void OnActivated() override;
  void OnDeactivated() override { Stop(); }

  /// Resumes when paused; otherwise plays `clip` from its start.
  void Play();
  /// These two act on the source's one-shots as well.
  void Pause();
  void Stop();
  bool isPlaying() const;

  /// Plays a clip to its end over whatever else is playing, at `volume` times `volumeScale`.
  void PlayOneShot(const AudioClip* sound, float volumeScale = 1);

  static void Describe(Schema<AudioSource>& schema);
};

/// The volume of everything that is heard, from 0 to 1.
float ListenerVolume();
void SetListenerVolume(float volume);

}  // namespace game::inline engine
