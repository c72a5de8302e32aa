/*
 * Checks the event bus that carries a game's moments and the barrier that waits for objects to
 * start. Handlers append what they hear to one string, so a single comparison covers which of them
 * ran, in what order and what state they saw. The bus is reached through static members, so the
 * last two concerns are what outlives a clearing and what outlives a scene.
 */
#include "core/game_event_manager.h"

#include "engine/scene/world.h"
#include "support/game_test.h"

namespace game::core {
namespace {

using Bus = GameEventManager;

class GameEventManagerTest : public GameTest {
 protected:
  GameEventManagerTest() { LoadXml(""); }

  /// What has been heard since the last call.
  std::string Heard() { return std::exchange(heard, ""); }
  void ListenToBarrier() {
    // A started object adds its name and an opened barrier adds "!". A "?" would mean that the
    // barrier passed on an object, where null is expected.
    Bus::MonoStarted.Add(&listener, [this](Object* object) { heard += object->name(); });
    Bus::MonoAllObjectWaitingHadBeenStarted.Add(
        &listener, [this](Object* object) { heard += object ? "?" : "!"; });
  }

  Referent listener;
  std::string heard;
};

TEST_F(GameEventManagerTest, HandlersSeeTheNewStateAndOnlyBoardCreatedOutlastsAClearing) {
  // Pausing and unpausing keep the playing state, and BoardCreated keeps whatever came before it.
  // Its expected state therefore depends on standing after GameOverWin in this table.
  const struct {
    GameEvent& event;
    void (*trigger)();
    std::string_view state;
  } moments[] = {{Bus::GameInitialize, Bus::TriggerGameInitialize, "GameStateGenerating"},
                 {Bus::GameStart, Bus::TriggerGameStart, "GameStatePlaying"},
                 {Bus::GamePause, Bus::TriggerGamePause, "GameStatePlaying"},
                 {Bus::GameUnpause, Bus::TriggerGameUnpause, "GameStatePlaying"},
                 {Bus::GameOverLost, Bus::TriggerGameOverLost, "GameStateGameOverLost"},
                 {Bus::GameOverWin, Bus::TriggerGameOverWin, "GameStateGameOverWin"},
                 {Bus::BoardCreated, Bus::TriggerBoardCreated, "GameStateGameOverWin"}};
  for (const auto& moment : moments) {
    // The state is read inside the handler, so it must change before the event is raised.
    moment.event.Add(&listener, [this] { heard += Bus::state; });
    moment.trigger();
    EXPECT_EQ(Heard(), moment.state);
  }

  ListenToBarrier();
  Bus::RemoveAllDelegates();
  for (const auto& moment : moments) moment.trigger();
  Bus::TriggerMonoStartedEvent(&CreateObject("a"));
  // Of the table's handlers just BoardCreated's is left. The barrier's "!" is heard too, but the
  // name "a" is missing because the handler for single starts is gone.
  EXPECT_EQ(Heard(), "GameStateGameOverWin!");
}

TEST_F(GameEventManagerTest, TheBarrierOpensOnceEveryRegistrationIsAnswered) {
  ListenToBarrier();
  Object& a = CreateObject("a");
  Object& b = CreateObject("b");
  Object& namesake = CreateObject("a");
  // With nothing registered, any start opens the barrier at once.
  Bus::TriggerMonoStartedEvent(&a);
  EXPECT_EQ(Heard(), "a!");

  for (Object* object : {&a, &b, &a}) Bus::AddMonoObjectStartedToWaitFor(object);
  // Here a is awaited twice and b once. The namesake is heard but answers nothing, since objects
  // count and not names. The second start of a settles the last registration, giving "a!", and the
  // extra start of b opens the barrier again.
  for (Object* object : {&a, &namesake, &b, &a, &b}) Bus::TriggerMonoStartedEvent(object);
  EXPECT_EQ(Heard(), "aaba!b!");
}

TEST_F(GameEventManagerTest, WhatALeftSceneRegisteredNeitherHoldsNorHearsTheBarrier) {
  Object& old = CreateObject("old");
  Bus::AddMonoObjectStartedToWaitFor(&old);
  Bus::MonoAllObjectWaitingHadBeenStarted.Add(&old, [this](Object*) { heard += "stale"; });
  // Loading an empty scene removes the old object. Its unanswered registration must not block the
  // barrier, and its handler must not run.
  LoadXml("");
  ListenToBarrier();
  Bus::TriggerMonoStartedEvent(&CreateObject("new"));
  EXPECT_EQ(Heard(), "new!");
}

}  // namespace
}  // namespace game::core
