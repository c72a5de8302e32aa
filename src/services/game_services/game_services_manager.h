// GameServicesManager: the long-lived driver of the sign-in, leaderboard and achievement buttons.
//
// It works through one provider's proxy, relays that one's results as events, and signs a player
// who was signed in last time in again. Without a proxy, a button only clicks.
#pragma once

#include <string>

#include "engine/base/process_wide.h"
#include "services/game_services/game_services_proxy.h"

namespace game::services {

using GameServiceManagerEvent = Event<>;

class GameServicesManager : public Component {
 public:
  /// Unless set, the one that the setting "gameServicesProvider" names, if any.
  Handle<GameServicesProxy> gameServiceProxy;
  /// Each is optional.
  Handle<Object> loginGameServiceButton;
  Handle<Object> leaderboardButton;
  Handle<Object> achievementButton;

  GameServiceManagerEvent OnSignInSucceededEvent;
  GameServiceManagerEvent OnSignInFailedEvent;
  GameServiceManagerEvent OnSignedOutEvent;
  GameServiceManagerEvent OnScoreSubmittedEvent;
  GameServiceManagerEvent OnAchievementUpdatedEvent;

  static Handle<GameServicesManager> GetInstance() { return mInstance; }
  bool IsAvailable() const { return gameServiceProxy; }
  bool IsSignedIn() const { return isSignedInToGameService; }

  void OnCreated() override;
  void OnActivated() override { Log("GameServicesManager::OnActivated"); }
  void OnBegin() override;

  void OnLoginButtonClicked();
  void OnLogoutButtonClicked();
  /// These two ask for a sign-in while there is none.
  void OnLeaderboardButtonClicked();
  void OnAchievementButtonClicked();

  /// Finds the buttons that are not set by their names, and shows only the leaderboard's.
  void UpdateButtons();
  void ReleaseButtons();

  /// The first score ever that is submitted while signed out asks for a sign-in instead.
  void SubmitScore(int score);
  void SubmitScore(int score, const std::string& leaderboardId);
  void UnlockAchievement(const std::string& achievementId);
  /// Unlocks each of the setting's "achievementIds" whose threshold the score reaches.
  void SubmiAchievement(int score);

  /// The proxy's results.
  void OnSignInSucceeded();
  void OnSignInFailed();
  void OnSignedOut();
  void OnScoreSubmitted() { OnScoreSubmittedEvent.Raise(); }
  void OnAchievementUpdated() { OnAchievementUpdatedEvent.Raise(); }
  void OnGamesLoaded() {}
  void OnLeaderboardScoresLoaded() {}
  void OnLeaderboardMetadataLoaded() {}
  void OnAchievementsLoaded() {}

  static void Describe(Schema<GameServicesManager>& schema);

 private:
  static inline auto& mInstance = ProcessWide<Handle<GameServicesManager>>();

  bool isReady() const { return IsAvailable() && IsSignedIn(); }
  void ShowButtonsFor(bool signedIn);
  void PromptToLoginOnceToSubmitScore();

  bool isSignedInToGameService = false;
};

}  // namespace game::services
