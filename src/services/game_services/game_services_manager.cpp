/*
 * Connects the game's buttons and scores to one provider's proxy. OnCreated keeps a single
 * manager, makes the configured proxy if none is set and subscribes to its events. The button
 * handlers only ask the proxy for something; the buttons and the signed-in flag change when its
 * result comes back through OnSignInSucceeded or OnSignedOut. Two stored flags outlast a run: one
 * leads to an automatic sign-in, the other limits the prompt on submitting a score to one.
 */
#include "services/game_services/game_services_manager.h"

#include <algorithm>

#include "core/long_lived.h"
#include "core/sound_fx_manager.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/system/settings.h"

namespace game::services {
namespace {

constexpr char kHasSignedInKey[] = "hasSignedInToGameService";
constexpr char kHasPromptedKey[] = "hasPromptedToLoginToSubmitScore";

constexpr float kAutomaticSignInSeconds = 2;
// Matched by position with the setting's "achievementIds": the first id needs 10 points, the fifth
// 100.
constexpr int kAchievementScores[] = {10, 20, 30, 50, 100};

constexpr char kProviderSetting[] = "gameServicesProvider";

/// A provider is named by letters, digits and underscores, so that no name leads out of its folder.
bool IsPlainName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

Handle<GameServicesProxy> CreateConfiguredProxy() {
  const std::string provider = Settings::GetString(kProviderSetting);
  // An empty setting is the normal way to have no provider, so it gives no warning, unlike a
  // malformed name.
  if (provider.empty()) return nullptr;
  if (!IsPlainName(provider)) {
    LogWarning("The setting \"{}\" names a provider, not a path: \"{}\" is no provider's name",
               kProviderSetting, provider);
    return nullptr;
  }
  Object& proxy = Instantiate(Prefab("game_services/" + provider));
  // The manager is long-lived and holds a handle to the proxy, so the proxy has to survive a
  // change of scene too.
  proxy.KeepAcrossScenes();
  return proxy.Get<GameServicesProxy>();
}

}  // namespace

void GameServicesManager::OnCreated() {
  // A later duplicate stops here, before it could create a second proxy or subscribe to its
  // events.
  if (!core::KeepFirstInstance(mInstance, *this)) {
    Log("GameServicesManager Destroying new instance");
    mInstance->OnActivated();
    return;
  }
  if (!gameServiceProxy) gameServiceProxy = CreateConfiguredProxy();
  if (!gameServiceProxy) return;
  gameServiceProxy->OnSignInSucceededEvent.Add(this, &GameServicesManager::OnSignInSucceeded);
  gameServiceProxy->OnSignInFailedEvent.Add(this, &GameServicesManager::OnSignInFailed);
  gameServiceProxy->OnSignedOutEvent.Add(this, &GameServicesManager::OnSignedOut);
  gameServiceProxy->OnScoreSubmittedEvent.Add(this, &GameServicesManager::OnScoreSubmitted);
}

void GameServicesManager::OnBegin() {
  if (Preferences::GetInt(kHasSignedInKey) != 1) return;
  // Takes the same path as a tap on the login button, so the result is handled in the same way.
  CallAfter(kAutomaticSignInSeconds, &GameServicesManager::OnLoginButtonClicked);
}

void GameServicesManager::OnLoginButtonClicked() {
  core::PlayClickSound();
  // When already signed in, the success handler is run again to bring the buttons up to date,
  // without a request to the provider.
  if (IsSignedIn()) return OnSignInSucceeded();
  SetActiveIfPresent(loginGameServiceButton, false);
  if (gameServiceProxy) gameServiceProxy->SignIn();
}

void GameServicesManager::OnLogoutButtonClicked() {
  core::PlayClickSound();
  if (isReady()) {
    SetActiveIfPresent(loginGameServiceButton, false);
    gameServiceProxy->SignOut();
  }
  // Cleared even when there was nothing to sign out of, so that the next start does not sign in by
  // itself.
  Preferences::SetInt(kHasSignedInKey, 0);
}

void GameServicesManager::OnLeaderboardButtonClicked() {
  core::PlayClickSound();
  if (!gameServiceProxy) return;
  IsSignedIn() ? gameServiceProxy->ShowLeaderboard() : gameServiceProxy->SignIn();
}

void GameServicesManager::OnAchievementButtonClicked() {
  core::PlayClickSound();
  if (!gameServiceProxy) return;
  IsSignedIn() ? gameServiceProxy->ShowAchievement() : gameServiceProxy->SignIn();
}

void GameServicesManager::UpdateButtons() {
  // Only empty handles are looked up, so a button that was set or found earlier is kept until
  // ReleaseButtons clears it.
  if (!loginGameServiceButton) loginGameServiceButton = Find("LoginGameServiceButton");
  if (!leaderboardButton) leaderboardButton = Find("LeaderboardButton");
  if (!achievementButton) achievementButton = Find("AchievementButton");
  SetActiveIfPresent(leaderboardButton, !Contains(Application::deviceModel(), "Amazon"));
  SetActiveIfPresent(achievementButton, false);
  SetActiveIfPresent(loginGameServiceButton, false);
}

void GameServicesManager::ReleaseButtons() {
  loginGameServiceButton = leaderboardButton = achievementButton = nullptr;
}

void GameServicesManager::ShowButtonsFor(bool signedIn) {
  SetActiveIfPresent(loginGameServiceButton, !signedIn);
  SetActiveIfPresent(achievementButton, signedIn);
  SetActiveIfPresent(leaderboardButton, signedIn);
}

void GameServicesManager::SubmitScore(int score) {
  // The literal 0 is an int, so it selects the overload that takes a leaderboard index rather than
  // the one that takes a name.
  isReady() ? gameServiceProxy->SubmitScore(score, 0) : PromptToLoginOnceToSubmitScore();
}

void GameServicesManager::SubmitScore(int score, const std::string& leaderboardId) {
  isReady() ? gameServiceProxy->SubmitScore(score, leaderboardId)
            : PromptToLoginOnceToSubmitScore();
}

void GameServicesManager::PromptToLoginOnceToSubmitScore() {
  // Without a proxy the one prompt is not used up, and remains for a run that has a provider.
  if (!gameServiceProxy) return;
  if (Preferences::GetInt(kHasPromptedKey) != 1) gameServiceProxy->SignIn();
  Preferences::SetInt(kHasPromptedKey, 1);
}

void GameServicesManager::UnlockAchievement(const std::string& achievementId) {
  if (isReady()) gameServiceProxy->UnlockAchievement(achievementId);
}

void GameServicesManager::SubmiAchievement(int score) {
  const std::vector<std::string> ids = Settings::GetList("achievementIds");
  // The shorter list sets the limit, so surplus ids or thresholds are ignored. With five ids, a
  // score of 35 unlocks the first three (10, 20, 30). Nothing is remembered, so a later score of
  // 35 asks for the same three again.
  for (std::size_t i = 0; i < std::min(ids.size(), std::size(kAchievementScores)); ++i) {
    if (score >= kAchievementScores[i]) UnlockAchievement(ids[i]);
  }
}

void GameServicesManager::OnSignInSucceeded() {
  // The proxy's own state decides, not the event. A proxy that keeps the base class's IsSignedIn,
  // which returns false, ends here with the login button shown again.
  if (!gameServiceProxy || !gameServiceProxy->IsSignedIn()) {
    SetActiveIfPresent(loginGameServiceButton, true);
    return;
  }
  isSignedInToGameService = true;
  ShowButtonsFor(true);
  Preferences::SetInt(kHasSignedInKey, 1);
  OnSignInSucceededEvent.Raise();
}

void GameServicesManager::OnSignInFailed() {
  Log("GameServicesManager::OnSignInFailed");
  OnSignInFailedEvent.Raise();
}

void GameServicesManager::OnSignedOut() {
  // The flag is cleared before the event is raised, so listeners that call IsSignedIn get the new
  // state.
  isSignedInToGameService = false;
  ShowButtonsFor(false);
  OnSignedOutEvent.Raise();
}

void GameServicesManager::Describe(Schema<GameServicesManager>& schema) {
  schema.Field("gameServiceProxy", &GameServicesManager::gameServiceProxy)
      .Field("loginGameServiceButton", &GameServicesManager::loginGameServiceButton)
      .Field("leaderboardButton", &GameServicesManager::leaderboardButton)
      .Field("achievementButton", &GameServicesManager::achievementButton);
}

}  // namespace game::services
