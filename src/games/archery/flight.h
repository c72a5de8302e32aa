// The flight of an arrow. There is no aiming: every one leaves the bow with the same velocity.
#pragma once

#include "engine/audio/audio_source.h"
#include "games/archery/camera_follow_arrow.h"

namespace game::archery {

/// A rigid body whose "Shaft" points the way it flies, and which sticks in whatever it hits.
class FlyingArrow : public Component {
 public:
  const AudioClip* targetSound = nullptr;
  const AudioClip* groundSound = nullptr;

  void OnFrame() override;
  void OnContact(Collider& other) override;

  static void Describe(Schema<FlyingArrow>& schema);
};

/// Sends arrows off from its object, with the camera after them, and brings the camera back.
class ArrowLauncher : public Component {
 public:
  Handle<Object> arrow;  ///< The template.
  Vec3 velocity;         ///< In the world.
  Handle<CameraFollowArrow> camera;
  float followSeconds = 3;
  const AudioClip* drawSound = nullptr;
  const AudioClip* releaseSound = nullptr;

  void OnCreated() override;

  /// The next shot is being drawn.
  void Prepare();
  void Launch();
  void RecallCamera();

  static void Describe(Schema<ArrowLauncher>& schema);

 private:
  Vec3 homePosition_;
  Vec3 homeAngles_;
};

}  // namespace game::archery
