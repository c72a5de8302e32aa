// AdsController: a long-lived holder of the one flag that screens read before they take a tap.
#pragma once

#include "core/long_lived.h"
#include "engine/base/process_wide.h"

namespace game::services {

class AdsController : public Component {
 public:
  /// For an adapter whose ads let taps through. None of the present ones sets it.
  static inline bool& isAdVisible = ProcessWide<bool>(false);

  static Handle<AdsController> Instance() { return _instance; }

  void OnCreated() override { core::KeepFirstInstance(_instance, *this); }

 private:
  static inline auto& _instance = ProcessWide<Handle<AdsController>>();
};

}  // namespace game::services
