// The frame that basketball has as a game of its own: the scene "Menu", and the root of the three
// scenes that it leads to.
#pragma once

#include "engine/widgets/widget.h"
#include "games/basketball/basketball_screen_controller.h"

namespace game::basketball {

/// Holds a game behind its start panel, pauses it with the back key and ends it on a panel. The
/// state is the screen's, so the screen has to be created first; the mode is on or below this
/// object.
class GameController : public Component {
 public:
  using State = BasketballScreenController::State;

  static inline auto& data = ProcessWide<Handle<GameController>>();

  /// Optional, for a mode that has no dialog of its own.
  Handle<Object> completePanel;
  /// Optional. Starts as the stored aim.
  Handle<Toggle> inverseAimToggle;

  void OnCreated() override;
  void OnFrame() override;

  State gameState() const { return screen().gameState; }
  bool isPlaying() const { return screen().isPlaying; }

  void StartPlay() { screen().StartPlay(); }
  void Complete();
  /// The screen leaves the back key to this. After the game it does nothing, since the closing
  /// panel or dialog offers the way out; the start panel offers none, so there it leads to the
  /// menu.
  void HandleBackKey();
  void togglePause() { screen().togglePause(); }
  void Restart() { screen().Restart(); }
  void loadMenu() { screen().loadMenu(); }
  void switchAim() { screen().switchAim(); }
  void switchMaxHeightUI() { screen().switchMaxHeightUI(); }
  void ClearSavedPreferences() { screen().ClearSavedPreferences(); }

  static void Describe(Schema<GameController>& schema);

 private:
  static BasketballScreenController& screen() { return *BasketballScreenController::data; }
};

class MenuController : public Component {
 public:
  Handle<Object> panelSettings;
  /// They start as the stored switches.
  Handle<Toggle> soundToggle;
  Handle<Toggle> inverseAimToggle;

  void OnBegin() override;
  void OnFrame() override;

  void StartArcadeMode();
  void StartTimeAttackMode();
  void StartDistanceMode();
  void switchSettings();
  void switchSound();
  /// Flips the stored inverted aim.
  void switchShadow();

  static void Describe(Schema<MenuController>& schema);
};

}  // namespace game::basketball
