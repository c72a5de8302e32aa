/*
 * Slides a board to the world's origin in x and y when it shows, and takes it away at once when it
 * hides. Hiding deactivates the object before the downward move starts, so that move waits until
 * the object is active again.
 */
#include "screens/sliding_board.h"

#include "core/sound_fx_manager.h"

namespace game::screens {
namespace {

constexpr float kSlideInSeconds = 0.5f;
constexpr float kDropSeconds = 3.5f;

}  // namespace

void CenterBoard(Object& board) { board.SetPosition({0, 0, board.position().z}); }

void SlidingBoard::Show() {
  isVisible = true;
  object().SetActive(true);
  ActivateButtonController();
  core::PlaySound(&core::SoundFxManager::menuSlidingSound);
  MoveTo(object(), Axes{.x = 0, .y = 0},
         {.time = kSlideInSeconds, .ease = Ease::InOutBack, .ignoreTimeScale = true});
}

void SlidingBoard::Hide() {
  isVisible = false;
  object().SetActive(false);
  // The target is relative to where the board is now: from y = 0 the default 220 units give y =
  // -220.
  MoveTo(object(), Axes{.x = 0, .y = object().position().y - dropUnits()},
         {.time = kDropSeconds, .ease = Ease::OutElastic, .ignoreTimeScale = true});
}

void SlidingBoard::ShowWithoutTween() {
  isVisible = true;
  object().SetActive(true);
  // Or the drop that has been waiting since it hid would carry it off again.
  StopTweens(object());
  CenterBoard(object());
}

}  // namespace game::screens
