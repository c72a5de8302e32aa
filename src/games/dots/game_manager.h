// GameManager: one level of connect the dots. It sits on the main camera.
//
// The player taps dot after dot, each along a line that is not yet drawn, until all are; the clock
// decides the stars. It plays `TableLevel::selectedLevel` of `World::selectedWorld`, and leads to
// the worlds screen when those, or their records, are missing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/widgets/widget.h"
#include "games/dots/data_manager.h"
#include "games/dots/dragging_line.h"
#include "games/dots/panels.h"
#include "games/dots/shape.h"
#include "games/dots/timer.h"
#include "ui/canvas/ui_events.h"

namespace game::dots {

class GameManager : public Component {
 public:
  static inline bool& enableVibration = ui::UIEvents::enableVibration;
  static void LoadVibration();
  static void SaveVibration();

  std::vector<Handle<Dot>> dotsComponents;
  std::vector<Handle<Line>> linesComponents;
  /// "GameCanvas/Panel" takes one of them at each reset.
  std::vector<Color> backgroundColors;
  Handle<Timer> timer;
  Handle<Object> shapeParent;
  Handle<DraggingLine> draggingLine;
  Handle<WinDialog> winDialog;
  Handle<BadDotDialog> badDotDialog;
  /// The band's marker.
  Handle<SpriteRenderer> draggingElement;
  /// Highlights the end of the path.
  Handle<Object> brightElement;
  Handle<Text> worldTitle;
  Handle<Text> levelNumber;
  /// Each is disabled while it would lead nowhere.
  Handle<Button> previousButton;
  Handle<Button> nextButton;

  const AudioClip* finishSFX = nullptr;
  const AudioClip* connectedSFX = nullptr;
  const AudioClip* levelCompletedVoiceSound = nullptr;
  const AudioClip* badConnectionSound = nullptr;

  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;

  /// Whether there was a shape to place.
  bool LoadCurrentShape();
  /// Starts the level over, unless it is complete.
  void ResetGame();
  /// Loads the next level if that is unlocked, or the closing scene after the last.
  void NextLevel();
  void PreviousLevel();

  void OnScreenClick(Vec2 clickPosition);
  /// Applies the rules to the dot that was just tapped.
  void OnDotClickOrMove();
  /// Plays one more step of the shape's own solution.
  void OnCheatButtonClicked();
  void ShowNotConnectedDotErrorDialog();
  void ShowAlreadyConnectedDotErrorDialog();

  bool CheckLevelComplete() const;
  void OnLevelComplete();
  void ShowWinDialog();
  void PlayLevelCompleteVoice();
  void Vibrate() {}

  static void Describe(Schema<GameManager>& schema);

 private:
  /// The record of a level of the selected world; null when there is none.
  static DataManager::LevelData* LevelRecord(int ID);
  static void LoadLevel(TableLevel::Entry level);

  /// Draws the line to `currentDot`, or tells the player why not.
  bool DrawLine();
  void MarkPathEnd();
  void ShowHint(std::string_view counterKey, std::string_view message);
  TableLevel::StarsNumber EarnedStars() const;
  void RefreshLevelButtons();

  Handle<ParticleSystem> winParticle;
  Handle<Shape> currentShape;
  /// The dot last tapped, and the one at the end of the path.
  Handle<Dot> currentDot;
  Handle<Dot> previousDot;
  bool isRunning = false;
};

}  // namespace game::dots
