// The bus on which a game announces its moments, the name of its state, and the start barrier.
//
//   GameEventManager::GamePause.Add(this, &GameScreenController::GamePause);
//
// All of it outlives scenes. A handler, or a place in the barrier, ends with its object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/process_wide.h"
#include "engine/scene/object.h"

namespace game::core {

using GameEvent = Event<>;
using MonoStartedEvent = Event<Object*>;

class GameEventManager {
 public:
  GameEventManager() = delete;

  static constexpr std::string_view GameStateGenerating = "GameStateGenerating";
  static constexpr std::string_view GameStatePlaying = "GameStatePlaying";
  static constexpr std::string_view GameStatePaused = "GameStatePaused";
  static constexpr std::string_view GameStateGameOverLost = "GameStateGameOverLost";
  static constexpr std::string_view GameStateSolving = "GameStateSolving";
  static constexpr std::string_view GameStateGameOverWin = "GameStateGameOverWin";

  /// Changed by a start, a win and a loss, before their handlers run; not by a pause or a scene.
  static inline std::string& state = ProcessWide<std::string>(GameStateGenerating);

  static inline GameEvent& GameStart = ProcessWide<GameEvent>();
  static inline GameEvent& GameOverLost = ProcessWide<GameEvent>();
  static inline GameEvent& BoardCreated = ProcessWide<GameEvent>();
  static inline GameEvent& GameOverWin = ProcessWide<GameEvent>();
  static inline GameEvent& GameInitialize = ProcessWide<GameEvent>();
  static inline GameEvent& GamePause = ProcessWide<GameEvent>();
  static inline GameEvent& GameUnpause = ProcessWide<GameEvent>();
  /// An object reported its start.
  static inline MonoStartedEvent& MonoStarted = ProcessWide<MonoStartedEvent>();
  /// A report left nothing to wait for. The argument is always null.
  static inline MonoStartedEvent& MonoAllObjectWaitingHadBeenStarted =
      ProcessWide<MonoStartedEvent>();

  static void TriggerGameStart();
  static void TriggerGameOverLost();
  static void TriggerGameOverWin();
  static void TriggerBoardCreated() { BoardCreated.Raise(); }
  static void TriggerGameInitialize() { GameInitialize.Raise(); }
  static void TriggerGamePause() { GamePause.Raise(); }
  static void TriggerGameUnpause() { GameUnpause.Raise(); }

  /// Holds the barrier until the object has reported once more.
  static void AddMonoObjectStartedToWaitFor(Object* object);
  /// An object reports its start, whether or not it is awaited.
  static void TriggerMonoStartedEvent(Object* object);

  /// Empties every list but those of `BoardCreated` and `MonoAllObjectWaitingHadBeenStarted`.
  static void RemoveAllDelegates();
  /// Logs who listens to `GameInitialize`.
  static void ListDelegates();

 private:
  static inline auto& monoStartedEventObjectsToWaitFor = ProcessWide<std::vector<Handle<Object>>>();
};

}  // namespace game::core
