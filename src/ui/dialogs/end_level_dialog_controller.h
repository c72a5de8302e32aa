// The results of a level.
//
// Showing the dialog only pulses its title. `StartCounting` then bursts the stars one a second,
// counts the score, shows the best one, unlocks the next level and brings out the buttons, which
// do nothing until then. It needs the children "YouWinText", "RestartButton" and "QuitButton".
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/event.h"
#include "ui/bars/counting_text.h"
#include "ui/dialogs/generic_dialog_controller.h"

namespace game::ui {

/// Makes a star, or a score, burst into view, and punches its message.
class EndStarScript : public Component {
 public:
  std::string message;
  Handle<Text> messageRich;

  /// In a dialog that starts hidden, the first star bursts before it has begun.
  void OnCreated() override { originalScale = object().localScale(); }

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void StartGlowing();

 private:
  void SetShown(bool shown);
  void onGlowCompleteCallBack();

  Vec3 originalScale{1};
};

class EndLevelDialogController : public GenericDialogController {
 public:
  static inline auto& DialogClosedEvent = ProcessWide<Event<>>();

  /// Where the counters are, when not on the children "ScoreText" and "BestScoreText".
  Handle<Object> scoreTextField;
  Handle<Object> bestScoreTextField;
  /// Shown for a score that is good enough.
  Handle<Object> text;
  std::string loseLevelMessage;
  int minimumScoreToContinue = 0;
  float scoreCountingTimeInSeconds = 1.5f;
  /// No more stars burst than there are of either.
  std::vector<Handle<Object>> starsArrayList;
  std::vector<const AudioClip*> starSounds;
  const AudioClip* winEndDingSound = nullptr;
  const AudioClip* loseEndDingSound = nullptr;

  void OnCreated() override;
  /// The select key never dismisses the results.
  void OnFrame() override {}
  void HandleButtonClick(GenericButton& button) override;

  using GenericDialogController::Show;
  void Show(bool shouldShow, bool shouldAdjustPosition) override;

  virtual void StartCounting(int score, int bestScore, int bonusScore, int numOfStarsEarned,
                             std::vector<std::string> starMessages);
  /// Called with null after the last star, and by the score's counter when it is done.
  virtual void OnCountingCompleted(CountingText* sender);
  virtual void ShowBestScore();
  virtual void ShowButtons();
  /// Sends "SetMessage" to whatever shares results in this scene.
  virtual void SetShareMessage(std::string_view shareMessage);

  static void Describe(Schema<EndLevelDialogController>& schema);

 protected:
  bool hasWon() const { return score >= minimumScoreToContinue; }
  void SetShareIconsActive(bool active);
  void FocusContinueButton();

  Handle<CountingText> scoreCountingText;
  Handle<CountingText> bestScoreCountingText;
  Handle<Object> youWinText;
  Handle<Object> newHighScoreMessage;
  Handle<Object> failedText;
  Handle<Object> restartButton;
  Handle<Object> quitButton;
  bool isCountingDone = false;
  int score = 0;
  int bonusScore = 0;
  int bestScore = 0;
  int previousBestScore = 0;
  int numOfStarsEarned = 0;
  std::vector<std::string> starMessages;

 private:
  Handle<CountingText> FindCounter(std::string_view child, const Object* fallback) const;
  Routine ShowStars();
  void Continue();
};

}  // namespace game::ui
