/*
 * Shows what LevelManager has recorded for a level and decides what a click on it does. A valid
 * click lights the button, and after a short delay DoneZoomOut either launches the level or tries
 * to buy it. Both ways meet in LaunchSoon, which stores the level's number before the scene
 * changes. The highlight is separate: it fades from wherever it stands, so it can be turned round
 * midway.
 */
#include "games/menus/world_button.h"

#include <algorithm>

#include "core/level_manager.h"
#include "core/scene_hand_over.h"
#include "engine/animation/animator.h"
#include "engine/render/text.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "screens/title/title_screen_controller.h"
#include "services/ads/ads_controller.h"
#include "ui/dialogs/message_dialogs.h"

namespace game::menus {
namespace {

using core::LevelManager;

constexpr int kMostStars = 3;
constexpr float kHighlightSeconds = 1;
constexpr float kClickSeconds = 0.15f;
constexpr float kLaunchSeconds = 0.05f;
/// So many taps on one button open it, and beat every level before it, for a developer.
constexpr int kUnlockGestureTaps = 20;

constexpr float kFlickSeconds = 0.15f;
constexpr float kFlickUnits = 0.15f;
constexpr float kFlickDetourUnits = 50;
constexpr float kHoldSeconds = 3;
constexpr float kHoldPixels = 20;

// Level n costs entry n - 1. The clamp gives levels past the end the last cost, and level 0 the
// first: with five entries, level 9 costs what level 5 does. The list must not be empty.
int CoinsToUnlock(int level) {
  const auto& costs = LevelManager::levelCoinsRequirement;
  return costs[std::clamp<int>(level, 1, costs.size()) - 1];
}

}  // namespace

void WorldButton::OnCreated() {
  WorldButtonBase::OnCreated();
  // Known this early because the board may ask for the record before the button is first shown.
  levelNo = ParseInt(name()).value_or(0);
  unlockingSequenceParticleSystem = object().GetInChildren<ParticleSystem>();
  if (unlockingSequenceParticleSystem) unlockingSequenceParticleSystem->Stop();
  // Kept inactive until PlayUnlockSequence needs it.
  SetActiveIfPresent(unlockingSequenceParticleSystem, false);
}

void WorldButton::OnBegin() {
  WorldButtonBase::OnBegin();
  SetText(std::to_string(levelNo));
  UpdateText();
}

void WorldButton::UpdateText() {
  // Level 1 is open whatever the record says, so a new player has somewhere to start.
  isLocked = levelNo != 1 && !LevelManager::IsUnlocked(levelNo);
  SetActiveIfPresent(object().Child("LockIcon"), isLocked);
  if (auto lock = object().Child<Animator>("LockIcon")) lock->SetBool("locked", isLocked);
  if (Text* score = object().Child<Text>("ScoreText")) {
    score->text = fmt::format("{}%", LevelManager::GetAccuracyPercentage(levelNo));
    score->object().SetActive(!isLocked);
  }
  const int earned = LevelManager::GetNumberOfStars(levelNo);
  for (int stars = 1; stars <= kMostStars; ++stars) {
    // Each object stands for a whole result, so at most one is shown: two stars show
    // "EndLevelStar2" alone, and none hides all three.
    SetActiveIfPresent(object().Child(fmt::format("Stars/EndLevelStar{}", stars)), stars == earned);
  }
  if (Text* ratio = object().Child<Text>("WinningLosingRatioText")) {
    ratio->text = LevelManager::DEBUG_MODE
                      ? fmt::format("{}/{}", LevelManager::GetNumberOfWins(levelNo),
                                    LevelManager::GetNumberOfGamesPlayed(levelNo))
                      : "";
  }
}

void WorldButton::FadeHighlighterTo(float alpha) {
  StopTweens(object());
  // Applied even when there is nothing to fade, so that the ring's visibility and colour agree
  // with the stored alpha.
  SetHighlighterAlpha(highlighterAlpha);
  if (alpha == highlighterAlpha) return;
  // Starting from the stored alpha avoids a jump when a fade is cut short.
  ValueTo(object(), highlighterAlpha, alpha, [this](float value) { SetHighlighterAlpha(value); },
          {.time = kHighlightSeconds, .ease = Ease::OutQuad});
}

void WorldButton::SetHighlighterAlpha(float alpha) {
  highlighterAlpha = alpha;
  if (!highlighter) return;
  // At 0 the ring is switched off rather than drawn transparent.
  highlighter->SetActive(alpha > 0);
  if (auto ring = highlighter->Get<SpriteRenderer>()) ring->color = kWhite.WithAlpha(alpha);
}

void WorldButton::OnPress() {
  WorldButtonBase::OnPress();
  // The press may turn out to be a drag; ZoomIn shows the down state instead.
  HideDownState();
}

bool WorldButton::IsValidClick() const {
  if (!WorldButtonBase::IsValidClick()) return false;
  const double held = Time::now() - mMouseDownTime;
  // A quick tap is measured in world units, a slower one in pixels. A tap of 0.1 s that ends 0.3
  // units away fails here, but still counts below if it moved only 12 pixels on the screen.
  if (held < kFlickSeconds && distance(GetHitPoint(), mClickWorldPosition) < kFlickUnits &&
      mDragMaxDistance < kFlickDetourUnits) {
    return true;
  }
  return held < kHoldSeconds && distance(GetScreenHitPoint(), mClickScreenPosition) < kHoldPixels;
}

void WorldButton::ZoomIn() {
  ShowDownState();
  SetHighlighterAlpha(1);
  CallAfter(kClickSeconds, &WorldButton::DoneZoomOut);
}

void WorldButton::DoneZoomOut() {
  // A click under a visible ad is dropped and does not count towards the gesture.
  if (services::AdsController::isAdVisible) return;
  // The count is never reset, so once it reaches 20 each later click on this button comes this way
  // too.
  if (++clickCount >= kUnlockGestureTaps) {
    // On level 5 this beats levels 1 to 4, while 5 itself is only unlocked.
    for (int level = 1; level < levelNo; ++level) {
      LevelManager::SetUnlocked(level);
      LevelManager::SetBeaten(level);
    }
    LevelManager::SetUnlocked(levelNo);
  } else if (isLocked) {
    TryToUnlock();
    return;
  }
  if (auto list = Find<ui::ScrollingPlane>("WorldScrollingPlane")) {
    // Saved before launching, while the list still exists.
    Preferences::SetFloat(ui::ScrollingPlane::kSavedPositionKey, list->object().position().y);
  }
  LaunchSoon();
}

void WorldButton::TryToUnlock() {
  Log("cantPlayLevelDialog={}", cantPlayLevelDialog ? cantPlayLevelDialog->name() : "");
  HideDownState();
  Unhighlight();
  // Without a dialog the button cannot be bought either, since the return comes before the tests.
  if (!cantPlayLevelDialog) return;
  const int cost = CoinsToUnlock(levelNo);
  // Tested before the coins, so a player who lacks both is told about the level first. Having
  // exactly the cost is enough to buy.
  if (!LevelManager::IsPreviousLevelBeaten(levelNo)) {
    Refuse("You must finish the\nprevious level before\nyou can unlock this.");
  } else if (LevelManager::GetAvailableCoins() < cost) {
    Refuse(fmt::format("Need {} carrots to unlock.\n\nPlay earlier levels\nto get more carrots.",
                       cost));
  } else {
    LevelManager::RemoveCoins(cost);
    PlayUnlockSequence();
  }
}

void WorldButton::Refuse(std::string_view reason) {
  cantPlayLevelDialog->Get<ui::CantPlayLevelDialogController>()->Show(true, false, reason);
}

void WorldButton::PlayUnlockSequence() {
  LevelManager::SetUnlocked(levelNo);
  if (auto lock = object().Child<Animator>("LockIcon")) lock->SetBool("locked", false);
  // Cleared at once, so that another click during the launch delay does not pay a second time.
  isLocked = false;
  // Made active first, since OnCreated left it inactive.
  SetActiveIfPresent(unlockingSequenceParticleSystem, true);
  if (unlockingSequenceParticleSystem) unlockingSequenceParticleSystem->Play();
  LaunchSoon();
}

void WorldButton::LaunchSoon() {
  // Set before the delay, so the number is in place when the world's scene opens.
  LevelManager::levelNo = levelNo;
  CallAfter(kLaunchSeconds, &WorldButton::LaunchLevel);
}

void WorldButton::LaunchLevel() {
  if (auto title = Find<screens::TitleScreenController>()) title->CleanupGameServices();
  core::HandOverTo(fmt::format("World{}", LevelManager::GetWorldNumber(levelNo)));
}

}  // namespace game::menus
