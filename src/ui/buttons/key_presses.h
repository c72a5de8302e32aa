// The select and back keys, handed out so that one press does one thing.
//
// Each is true in the frame of a press, for the first caller only: ask only when about to act.
// Otherwise the press that closes a dialog would also reach whatever lay under it.
#pragma once

namespace game::ui {

bool TakeSelectPress();
bool TakeBackPress();

}  // namespace game::ui
