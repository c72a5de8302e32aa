// GameServicesProxy: the base of a provider of sign-in, leaderboards and achievements.
//
// A provider reports its results on the main thread, through the four `On...` operations.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/widgets/gui.h"

namespace game::services {

using GameServiceEvent = Event<>;

class GameServicesProxy : public Component, public GuiClient {
 public:
  GameServiceEvent OnSignInSucceededEvent;
  GameServiceEvent OnSignInFailedEvent;
  GameServiceEvent OnSignedOutEvent;
  GameServiceEvent OnScoreSubmittedEvent;

  virtual void SignIn() {}
  virtual void SignOut() {}
  virtual bool IsSignedIn() const { return false; }
  virtual void ShowLeaderboard() {}
  virtual void ShowLeaderboard(const std::string& /*leaderboardId*/) {}
  virtual void ShowAchievement() {}
  virtual void SubmitScore(float /*score*/, int /*leaderboardIndex*/) {}
  virtual void SubmitScore(float /*score*/, const std::string& /*leaderboardName*/) {}
  virtual void UnlockAchievement(int /*achievementIndex*/) {}
  virtual void UnlockAchievement(const std::string& /*achievementId*/) {}
  void OnDrawGui(Gui& /*gui*/) override {}

  virtual void OnSignInSucceeded();
  virtual void OnSignInFailed();
  virtual void OnSignedOut();
  virtual void OnScoreSubmitted() { OnScoreSubmittedEvent.Raise(); }
};

/// The proxy for GameCircle, without that provider's calls: signing in never succeeds.
class GameCircleProxy : public GameServicesProxy {
 public:
  void OnCreated() override;

  void SignIn() override { Log("GameCircleProxy::SignIn"); }
  using GameServicesProxy::SubmitScore;
  void SubmitScore(float score, const std::string& leaderboardName) override;

  void OnSignInSucceeded() override;
  void OnSignInFailed() override;
  void OnSignedOut() override;

  /// For the provider to call.
  void serviceReadyHandler();
  void serviceNotReadyHandler(const std::string& error);
  void OnSubmitScoreSucceeded(const std::string& /*leaderboardId*/) { OnScoreSubmitted(); }
  void OnSubmitScoreFailed(const std::string& /*leaderboardId*/, const std::string& /*error*/) {}
};

}  // namespace game::services
