// NeedsSetting: leaves out a control whose address or provider is not configured.
//
//   <Object name="MoreGamesButton" ...><NeedsSetting key="moreGamesAddress"/></Object>
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/system/settings.h"

namespace game::services {

/// Deactivates its object, whenever that becomes active, unless the setting is set.
class NeedsSetting : public Component {
 public:
  std::string key;

  void OnActivated() override {
    if (!Settings::IsSet(key)) object().SetActive(false);
  }

  static void Describe(Schema<NeedsSetting>& schema) { schema.Field("key", &NeedsSetting::key); }
};

}  // namespace game::services
