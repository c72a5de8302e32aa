// ClipPlayer: the part that Animation and Animator share. It runs one clip at a time on its object.
//
// What the last clip changed and the next one does not goes back to how it was before any clip.
// While the component is disabled its time stands.
#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace game::inline engine {

class ClipPlayer : public Component {
 public:
  bool ignoreTimeScale = false;
  float speed = 1;

  /// How many lengths of the clip have passed since it began. It counts on past 1.
  float normalizedTime() const;

  static void Describe(Schema<ClipPlayer>& schema);

 protected:
  /// Goes to a time in a clip, and glides there from the present pose over `fadeSeconds`.
  void Begin(const Clip& clip, float seconds = 0, float fadeSeconds = 0);
  /// Sets the objects as the clip has them at the present time.
  void Pose();
  /// Moves on by this frame's time, poses the objects and calls the events that were passed.
  void Advance();

  /// Null before the first Begin.
  const Clip* clip() const { return clip_; }
  /// The clip and its fade are over, and the objects are left alone.
  bool isSettled() const { return settled_; }

 private:
  /// One property of one object that a clip has taken over.
  struct Channel {
    TrackTarget target;
    Handle<Object> object;
    const Track* track = nullptr;  ///< Null on its way back to `rest`.
    TrackValue rest;
    TrackValue fadeStart;
  };

  void Bind(const Track& track);
  void CallEvents(double from, double to);

  const Clip* clip_ = nullptr;
  std::vector<Channel> channels_;
  double time_ = 0;
  float fadeSeconds_ = 0;
  /// Counts the calls of Begin, which a hook or an event may make in the middle of a frame.
  int run_ = 0;
  bool settled_ = false;
};

}  // namespace game::inline engine
