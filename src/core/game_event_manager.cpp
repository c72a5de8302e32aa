/*
 * Raises the game's events and keeps the list of objects whose start is awaited. The start, win
 * and loss triggers set `state` first, so handlers already read the new one.
 */
#include "core/game_event_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace game::core {

void GameEventManager::TriggerGameStart() {
  state = GameStatePlaying;
  GameStart.Raise();
}

void GameEventManager::TriggerGameOverLost() {
  state = GameStateGameOverLost;
  GameOverLost.Raise();
}

void GameEventManager::TriggerGameOverWin() {
  state = GameStateGameOverWin;
  GameOverWin.Raise();
}

void GameEventManager::AddMonoObjectStartedToWaitFor(Object* object) {
  monoStartedEventObjectsToWaitFor.emplace_back(object);
}

void GameEventManager::TriggerMonoStartedEvent(Object* object) {
  // Handlers run before the list is looked at, so an object that one of them adds still holds the
  // barrier.
  MonoStarted.Raise(object);

  auto& awaited = monoStartedEventObjectsToWaitFor;
  // Handles of destroyed objects read as null; left in, they would keep the list from ever
  // emptying.
  std::erase(awaited, nullptr);
  if (const auto entry = std::find(awaited.begin(), awaited.end(), object);
      entry != awaited.end()) {
    // Removes one entry only: an object added twice has to report twice.
    awaited.erase(entry);
  }
  if (awaited.empty()) MonoAllObjectWaitingHadBeenStarted.Raise(nullptr);
}

void GameEventManager::RemoveAllDelegates() {
  for (GameEvent* event :
       {&GameStart, &GameOverLost, &GameOverWin, &GameInitialize, &GamePause, &GameUnpause}) {
    event->Clear();
  }
  MonoStarted.Clear();
}

void GameEventManager::ListDelegates() {
  for (const Referent* owner : GameInitialize.owners()) {
    Log("GameInitialize handler={}", ClassName(typeid(*owner)));
  }
}

}  // namespace game::core
