// Animation: plays its clips by name. Wherever a name is asked for, none means the first clip.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"

namespace game::inline engine {

class Animation : public ClipPlayer {
 public:
  std::vector<const Clip*> clips;
  bool playOnActivation = false;

  /// Starts the clip from time 0 unless it is playing. Deactivating the object stops it.
  void Play(std::string_view name = {});
  /// Leaves the objects as they are.
  void Stop() { playing_ = false; }
  /// Takes the present clip back to time 0.
  void Rewind();
  /// Stops, and takes the clip's pose at that time at once. Calls no events.
  void Sample(std::string_view name, float seconds);

  /// In seconds.
  float LengthOf(std::string_view name) const;
  bool isPlaying() const { return playing_; }

  void OnActivated() override;
  void OnDeactivated() override;
  void OnFrame() override;

  static void Describe(Schema<Animation>& schema);

 private:
  /// Null, and a logged error, when there is none.
  const Clip* ClipNamed(std::string_view name) const;

  bool playing_ = false;
};

}  // namespace game::inline engine
