// The level: its settings, its target and its ground, and the way into it.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/action.h"

namespace game::archery {

/// Swaps to the level's music when it begins. No rules read the other settings yet.
class LevelData : public Component {
 public:
  const AudioClip* music = nullptr;
  Handle<Object> mainTarget;
  int numberOfArrows = 3;
  std::string weatherCondition = "CLEAR";
  float gravity = -9.8f;

  void OnBegin() override;

  /// Makes the first target below this object the main one.
  void SetupMainTarget();

  static void Describe(Schema<LevelData>& schema);
};

/// Notices an object named "Arrow" entering its trigger. It plays its animation, if it has one.
class TargetRange : public Component {
 public:
  Actions onArrow;

  void OnBegin() override;
  void OnTriggerEnter(Collider& other) override;

  /// An arrow has entered within the last three seconds.
  bool isHit() const { return freshHits_ > 0; }

  static void Describe(Schema<TargetRange>& schema);

 private:
  Routine HoldHit();

  int freshHits_ = 0;
};

/// Logs where things hit it.
class GroundHitHandler : public Component {
 public:
  void OnContact(Collider& other) override;
};

class menuScript : public Component {
 public:
  /// Without the loading screen.
  void loadGame();

  static void Describe(Schema<menuScript>& schema);
};

}  // namespace game::archery
