// The list of the folders whose components scenes may use.
#pragma once

namespace game::app {

/// Calling it again does nothing.
void RegisterAllComponents();

}  // namespace game::app
