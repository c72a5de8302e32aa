/*
 * Runs the dialog at the end of a level as a timed sequence. StartCounting stores the results and
 * starts ShowStars, which lights the earned stars one by one and then sets the score counting.
 * When the counter reports back to OnCountingCompleted, the best score follows after a short
 * delay, and ShowBestScore brings up the buttons. Clicks are ignored until isCountingDone is set,
 * and then lead to the next level, a restart or the title. EndStarScript supplies the burst for
 * the stars and, where present, for the counters.
 */
#include "ui/dialogs/end_level_dialog_controller.h"

#include <algorithm>

#include "core/level_manager.h"
#include "core/music_manager.h"
#include "core/scene_hand_over.h"
#include "core/sound_fx_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "ui/motion/tween_effects.h"

namespace game::ui {
namespace {

using core::LevelManager;

// A star with an originalScale of 0.4 swells to 1.0 before it settles back to 0.4.
constexpr float kGlowRatio = 2.5f;
constexpr float kGlowSeconds = 0.2f;
// Glow and settling take 0.2 + 0.3 = 0.5 seconds, so a star is at rest before the next one starts
// after a full second.
constexpr float kSettleSeconds = 0.3f;
constexpr Vec3 kMessagePunch{1.8f, 1.8f, 1};
constexpr float kStarIntervalSeconds = 1;
constexpr float kBestScoreDelaySeconds = 0.25f;

// A counter whose object has no EndStarScript simply gets no burst.
void Burst(const CountingText& counter) {
  if (auto star = counter.object().Get<EndStarScript>()) star->StartGlowing();
}

}  // namespace

void EndStarScript::SetShown(bool shown) {
  if (Renderer* renderer = object().Get<Renderer>()) renderer->SetEnabled(shown);
}

void EndStarScript::StartGlowing() {
  Show();
  PlayOwnSound(object());
  // The star grows from nothing in x and y. Depth is kept, since the two tweens name only those
  // axes.
  object().SetLocalScale({0, 0, object().localScale().z});
  ScaleTo(object(), Axes{.x = originalScale.x * kGlowRatio, .y = originalScale.y * kGlowRatio},
          {.time = kGlowSeconds, .ease = Ease::InOutBounce, .onComplete = [this] {
             // Settling is chained to the end of the glow, so the two tweens do not pull at the
             // same scale together.
             onGlowCompleteCallBack();
           }});
  // ShowStars fills in message and messageRich before the glow. Where messageRich is not set, the
  // star glows without words.
  if (messageRich) {
    messageRich->text = message;
    PunchScale(messageRich->object(), kMessagePunch);
  }
}

void EndStarScript::onGlowCompleteCallBack() {
  ScaleTo(object(), Axes{.x = originalScale.x, .y = originalScale.y},
          {.time = kSettleSeconds, .ease = Ease::InOutBounce});
}

void EndLevelDialogController::OnCreated() {
  youWinText = object().Child("YouWinText");
  newHighScoreMessage = object().Child("NewHighScoreMessage");
  // The counters are looked up once and may stay null. The best score is optional later on, but
  // OnCountingCompleted uses the score counter unchecked, so the dialog needs that one.
  scoreCountingText = FindCounter("ScoreText", scoreTextField);
  bestScoreCountingText = FindCounter("BestScoreText", bestScoreTextField);
  quitButton = object().Child("QuitButton");
  restartButton = object().Child("RestartButton");
  failedText = object().Child("FailedText");
  SetShareIconsActive(false);
  GenericDialogController::OnCreated();
}

// The named child wins. The fallback object is asked only if the child has no counter, and the
// result is null when neither has one.
Handle<CountingText> EndLevelDialogController::FindCounter(std::string_view child,
                                                           const Object* fallback) const {
  if (Handle<CountingText> counter = object().Child<CountingText>(child)) return counter;
  return fallback ? fallback->Get<CountingText>() : nullptr;
}

void EndLevelDialogController::Show(bool shouldShow, bool shouldAdjustPosition) {
  GenericDialogController::Show(shouldShow, shouldAdjustPosition);
  // "YouWinText" and its PulsationScript are required, as neither is tested.
  youWinText->Get<PulsationScript>()->StartPulsating();
  if (score >= previousBestScore) SetActiveIfPresent(newHighScoreMessage, false);
  // Only the renderers are switched off. StartGlowing calls Show on each earned star when its turn
  // comes.
  for (const Handle<Object>& star : starsArrayList) star->Get<Renderer>()->SetEnabled(false);
  // ShowButtons brings the buttons back once the counting is over.
  for (Object* part : {mContinueButton, quitButton, restartButton, failedText}) {
    SetActiveIfPresent(part, false);
  }
}

void EndLevelDialogController::StartCounting(int newScore, int newBestScore, int newBonusScore,
                                             int stars, std::vector<std::string> messages) {
  // The results go into fields because the routine and the delayed calls read them long after this
  // method has returned.
  score = newScore;
  bestScore = newBestScore;
  bonusScore = newBonusScore;
  numOfStarsEarned = stars;
  starMessages = std::move(messages);

  SetActiveIfPresent(failedText, false);
  SetActiveIfPresent(newHighScoreMessage, false);
  if (hasWon()) {
    SetActiveIfPresent(text, true);
  } else {
    youWinText->Get<Text>()->text = "GAME OVER";
  }
  if (bestScoreCountingText) bestScoreCountingText->SetText("");
  // The counter shows zero while the stars appear, and its count later starts from there.
  if (scoreCountingText) scoreCountingText->SetText("0");
  StartRoutine(&EndLevelDialogController::ShowStars);
  Log("StartCounting score={} bestScore={} numOfStarsEarned={}", score, bestScore,
      std::min(score / 10, 3));
}

// With no stars earned the loop is skipped without any wait, and the score begins to count at
// once.
Routine EndLevelDialogController::ShowStars() {
  // A star needs both a sound and an object, so the shorter list sets the limit: with 3 sounds and
  // 4 stars, 5 earned stars light up 3.
  const int available = static_cast<int>(std::min(starSounds.size(), starsArrayList.size()));
  for (int i = 0; i < std::min(numOfStarsEarned, available); ++i) {
    core::PlaySound(starSounds[i]);
    const Handle<EndStarScript> star = starsArrayList[i]->Get<EndStarScript>();
    // A star beyond the end of the messages gets an empty text, which also clears the words of the
    // star before it, as they share one "MessageText".
    star->message = i < std::ssize(starMessages) ? starMessages[i] : "";
    star->messageRich = object().Child<Text>("MessageText");
    star->StartGlowing();
    // The wait follows the last star too, so the counting starts a second after it.
    co_await Seconds(kStarIntervalSeconds);
  }
  OnCountingCompleted(nullptr);
}

// Serves two callers: ShowStars passes null to start the count, and the score counter passes
// itself when it is done. Another counter as sender changes nothing.
void EndLevelDialogController::OnCountingCompleted(CountingText* sender) {
  if (!sender) {
    // The dialog has to be a listener before the count starts, or the sequence could miss its end
    // and stop there.
    scoreCountingText->AddListener(object());
    scoreCountingText->StartCounting(0, score, scoreCountingTimeInSeconds, "");
  } else if (sender == scoreCountingText) {
    // From here on HandleButtonClick accepts clicks, although the buttons appear only after the
    // delay below.
    isCountingDone = true;
    Burst(*sender);
    if (hasWon()) core::PlaySound(winEndDingSound);
    CallAfter(kBestScoreDelaySeconds, &EndLevelDialogController::ShowBestScore);
  }
}

void EndLevelDialogController::ShowBestScore() {
  if (bestScoreCountingText) {
    bestScoreCountingText->SetText(fmt::format("BEST: {}", bestScore));
    Burst(*bestScoreCountingText);
  }
  LevelManager::SetUnlocked(LevelManager::levelNo + 1);
  ShowButtons();
}

void EndLevelDialogController::ShowButtons() {
  // The continue button is for a win only and may be missing. The restart and quit buttons are
  // used untested, so the dialog must have both.
  if (hasWon()) SetActiveIfPresent(mContinueButton, true);
  restartButton->SetActive(true);
  quitButton->SetActive(true);
  SetShareIconsActive(true);
  FocusContinueButton();
}

void EndLevelDialogController::SetShareIconsActive(bool active) {
  // The icons are looked up on each call, and a dialog may lack some or all of them.
  for (const char* icon : {"TwitterIcon", "FacebookIcon", "ShareIcon"}) {
    SetActiveIfPresent(object().Child(icon), active);
  }
}

void EndLevelDialogController::FocusContinueButton() {
  if (buttonController && mContinueButton) {
    buttonController->SetActiveButton(mContinueButton->Get<GenericButton>());
  }
}

void EndLevelDialogController::SetShareMessage(std::string_view shareMessage) {
  Broadcast("SetMessage", std::string(shareMessage));
}

void EndLevelDialogController::HandleButtonClick(GenericButton& button) {
  Log("EndLevelDialogController HandleButtonClick isCountingDone={}", LogText(isCountingDone));
  // An early click is dropped before the sound, so it gives no sign of having been heard.
  if (!isCountingDone) return;
  core::PlayClickSound();
  // The name of the button's object decides, so renaming one in the data cuts it off from its
  // action. Two names lead to each of restart and quit.
  const std::string& clicked = button.name();
  if (clicked == "ContinueButton") {
    Continue();
  } else if (clicked == "RestartButton" || clicked == "RestartAfterFailButton") {
    SlideToHide();
    Scenes::Load(Scenes::current());
  } else if (clicked == "QuitButton" || clicked == "QuitAfterFailButton") {
    if (auto music = core::MusicManager::GetInstance()) music->StopMusic();
    core::HandOverTo("TitleScene");
  }
}

void EndLevelDialogController::Continue() {
  // The level number is raised before the test. With 20 levels, 19 becomes 20 and leads to
  // "Level20", while 20 becomes 21 and leads to "GameWonScene".
  if (++LevelManager::levelNo > LevelManager::numberOfLevels) {
    Scenes::Load("GameWonScene");
    // The end of the game returns here, with neither a hand-over nor the slide that hides the
    // dialog.
    return;
  }
  Log("Loading Level{}", LevelManager::levelNo);
  core::HandOverTo(fmt::format("Level{}", LevelManager::levelNo));
  SlideToHide();
}

void EndLevelDialogController::Describe(Schema<EndLevelDialogController>& schema) {
  using Dialog = EndLevelDialogController;
  schema.Base<GenericDialogController>()
      .Field("scoreTextField", &Dialog::scoreTextField)
      .Field("bestScoreTextField", &Dialog::bestScoreTextField)
      .Field("text", &Dialog::text)
      .Field("loseLevelMessage", &Dialog::loseLevelMessage)
      .Field("minimumScoreToContinue", &Dialog::minimumScoreToContinue)
      .Field("scoreCountingTimeInSeconds", &Dialog::scoreCountingTimeInSeconds)
      .Field("starsArrayList", &Dialog::starsArrayList)
      .Field("starSounds", &Dialog::starSounds)
      .Field("winEndDingSound", &Dialog::winEndDingSound)
      .Field("loseEndDingSound", &Dialog::loseEndDingSound)
      .Method("OnCountingCompleted", &Dialog::OnCountingCompleted);
}

}  // namespace game::ui
