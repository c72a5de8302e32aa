// Components that remove their own object, at once or after some game time.
#pragma once

#include "engine/scene/component.h"

namespace game::effects {

class DestroyOnStart : public Component {
 public:
  void OnCreated() override { object().Destroy(); }
};

/// Its time runs on even while it is disabled.
class Destroy : public Component {
 public:
  float time = 0;  ///< Seconds.

  void OnBegin() override { object().Destroy(time); }

  static void Describe(Schema<Destroy>& schema) { schema.Field("time", &Destroy::time); }
};

/// Its time stands while it is disabled.
class RCGRemoveAfter : public Component {
 public:
  float removeAfter = 1;  ///< Seconds left.

  void OnFrame() override;

  static void Describe(Schema<RCGRemoveAfter>& schema);

 private:
  /// Asked once the time is up.
  virtual bool MayGo() const { return true; }
};

namespace VPK {

/// The same, but an object with a renderer also has to have gone out of sight at least once.
class VPKRemoveAfter : public RCGRemoveAfter {
 public:
  bool hasBecameInvisible = false;
  bool hasRenderer = false;

  void OnBegin() override;
  void OnBecameInvisible() override { hasBecameInvisible = true; }

 private:
  bool MayGo() const override { return hasBecameInvisible || !hasRenderer; }
};

}  // namespace VPK
}  // namespace game::effects
