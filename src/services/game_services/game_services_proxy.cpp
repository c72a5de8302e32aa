/*
 * Passes a provider's results on as events. In GameCircleProxy, the service handlers call the
 * virtual On... operations, which log and then hand over to the base class, where the event is
 * raised for subscribers.
 */
#include "services/game_services/game_services_proxy.h"

namespace game::services {

void GameServicesProxy::OnSignInSucceeded() {
  Log("GameServiceProxy::OnSignInSucceeded");
  OnSignInSucceededEvent.Raise();
}

void GameServicesProxy::OnSignInFailed() {
  Log("GameServiceProxy::OnSignInFailed");
  OnSignInFailedEvent.Raise();
}

void GameServicesProxy::OnSignedOut() {
  Log("GameServiceProxy::OnSignedOut");
  OnSignedOutEvent.Raise();
}

void GameCircleProxy::OnCreated() {
  Log("GameCircleProxy::OnCreated");
  // The object keeps itself across scenes, so this also holds for a proxy that GameServicesManager
  // did not create.
  object().KeepAcrossScenes();
}

void GameCircleProxy::SubmitScore(float score, const std::string& leaderboardName) {
  Log("GameCircleProxy::SubmitScore {} for id {}", score, leaderboardName);
}

void GameCircleProxy::OnSignInSucceeded() {
  Log("GameCircleProxy::OnSignInSucceeded");
  // The qualified call is what raises the event. Unqualified, it would call this override again
  // without end.
  GameServicesProxy::OnSignInSucceeded();
}

void GameCircleProxy::OnSignInFailed() {
  Log("GameCircleProxy::OnSignInFailed");
  GameServicesProxy::OnSignInFailed();
}

void GameCircleProxy::OnSignedOut() {
  Log("GameServiceProxy::OnSignedOut");
  GameServicesProxy::OnSignedOut();
}

void GameCircleProxy::serviceReadyHandler() {
  Log("GameCircleProxy::serviceReadyHandler");
  OnSignInSucceeded();
}

void GameCircleProxy::serviceNotReadyHandler(const std::string& error) {
  Log("GameCircleProxy::serviceNotReadyHandler {}", error);
  OnSignInFailed();
}

}  // namespace game::services
