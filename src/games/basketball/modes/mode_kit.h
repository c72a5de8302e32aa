// The small things that several modes do in the same way.
#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/text.h"
#include "games/basketball/ball.h"

namespace game::basketball {

/// As many as the shooter draws, and more.
inline constexpr int kLongAimDots = 60;

/// A mode's best result, which is stored the moment that it is beaten.
class BestResult {
 public:
  enum class Outcome { NotBeaten, Beaten, FirstBeaten };

  explicit BestResult(std::string key) : key_(std::move(key)) {}

  /// At the start of a game.
  void Load(int fallback = 0);
  /// What was stored then.
  int lastRecord() const { return lastRecord_; }
  /// FirstBeaten comes once a game, and only if there was a record to beat.
  Outcome Submit(int result);

 private:
  std::string key_;
  int lastRecord_ = 0;
  bool hitRecord_ = false;
};

/// What a shot adds to a combo for bouncing and for its height. The same is appended to `popup`.
int AddShotBonuses(const Shot& shot, std::string& popup);

/// Anywhere in the box's width and height, around its object.
Vec3 RandomPointIn(const BoxCollider& area);

/// Stores 0 for a 1, and 1 for anything else.
void FlipPreference(std::string_view key);

// The following skip what is missing.

void SetText(Text* label, std::string_view text);
/// Pulses the Transformer on the component's object once, or `count` times to another scale.
void Pulse(const Component* part, float scale = 1.3f, int count = 1);
/// Turns a record's text yellow and pulses it.
void Highlight(Text* record);

}  // namespace game::basketball
