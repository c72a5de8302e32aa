/*
 * Plays one level: the player taps dots one after another until each line between them is drawn
 * once. OnBegin builds the chosen shape and resets the state, and taps and the cheat button both
 * go through OnDotClickOrMove. There previousDot is the end of the path and currentDot the dot
 * just chosen. When the last line is drawn, OnLevelComplete stores the stars, unlocks the next
 * level and starts the delayed win dialog. The flag isRunning is set only during play, and taps,
 * cheats and resets are ignored without it.
 */
#include "games/dots/game_manager.h"

#include <algorithm>
#include <string>

#include "core/level_manager.h"
#include "core/sound_fx_manager.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "engine/widgets/canvas.h"
#include "games/dots/world.h"

namespace game::dots {
namespace {

constexpr std::string_view kVibrationKey = "enableVibration";
constexpr std::string_view kGameWinScene = "GameWinScene";
constexpr int kLastLevelWithHints = 4;
constexpr float kWinDialogDelaySeconds = 2;
constexpr float kVoiceDelaySeconds = 0.4f;

void ClearTitle(const Dot& dot) { dot.object().GetInChildren<Text>()->text.clear(); }

}  // namespace

void GameManager::LoadVibration() { enableVibration = Preferences::GetInt(kVibrationKey) == 1; }

void GameManager::SaveVibration() { Preferences::SetInt(kVibrationKey, enableVibration ? 1 : 0); }

void GameManager::OnCreated() {
  winParticle = Find<ParticleSystem>("WinParticle");
  winParticle->emitting = false;
  winParticle->Stop();
  winParticle->object().SetActive(false);
}

void GameManager::OnBegin() {
  // Has to come first, because the searches below collect the dots and lines of the shape that it
  // creates.
  if (!LoadCurrentShape()) {
    Log("Make sure you selected a level");
    return Scenes::Load(ui::UIEvents::Scenes::worldsScene);
  }
  LoadVibration();
  for (Dot* dot : FindAll<Dot>()) dotsComponents.emplace_back(dot);
  for (Line* line : FindAll<Line>()) linesComponents.emplace_back(line);
  // Set before the two calls at the end: ResetGame does nothing without it, and
  // RefreshLevelButtons reads it.
  isRunning = true;
  SetActiveIfPresent(Find("CheatButton"), core::LevelManager::isCheatMode);
  RefreshLevelButtons();
  ResetGame();
}

// Gives the live record, so that changes to it are seen by later lookups. Null if there is no
// DataManager, no selected world, or no such world or level in the records.
DataManager::LevelData* GameManager::LevelRecord(int ID) {
  if (!DataManager::instance || !World::selectedWorld) return nullptr;
  DataManager::WorldData* world = DataManager::FindWorldDataById(
      World::selectedWorld->ID, DataManager::instance->filterdWorldsData);
  return world ? world->FindLevelDataById(ID) : nullptr;
}

bool GameManager::LoadCurrentShape() {
  if (!TableLevel::selectedLevel) return false;
  const int ID = TableLevel::selectedLevel->ID;
  // This also proves that a world is selected, which the lines below rely on.
  if (!LevelRecord(ID)) return false;

  worldTitle->text = World::selectedWorld->title;
  // IDs count from 1 and the list from 0, so level 3 is the object at index 2.
  const Handle<Object> original = World::selectedWorld->levels->levels.at(ID - 1);
  if (!original->Get<Shape>()) return false;
  currentShape = Instantiate(*original, {.parent = shapeParent}).Get<Shape>();
  currentShape->object().SetActive(true);
  currentShape->ID = ID;
  currentShape->CalculateStarsTimeRange();
  levelNumber->text = fmt::format("LEVEL {}", ID);
  return true;
}

// Also the target of a scene's reset button. After a win it does nothing, so the finished drawing
// stays.
void GameManager::ResetGame() {
  if (!isRunning) return;
  timer->Reset();
  brightElement->SetActive(false);
  currentDot = previousDot = nullptr;
  draggingLine->Reset();
  for (Line* line : linesComponents) {
    // Both values go back together: reachedLimit bars a line from being drawn again, and
    // currentConnection chooses its next colour.
    line->currentConnection = 0;
    line->reachedLimit = false;
    line->SetInitialColor();
  }
  for (const Dot* dot : dotsComponents) ClearTitle(*dot);
  Find<SpriteRenderer>("GameCanvas/Panel")->color = Random().Pick(backgroundColors);
  currentShape->currentCheatDotSequence = 1;
}

void GameManager::OnFrame() {
  if (!isRunning) return;
  if (Input::PointerPressed() && !Canvas::IsPointerOverWidget()) OnScreenClick(Input::pointer());
  if (previousDot) {
    draggingLine->SetFirstPoint(previousDot->object().position());
    draggingLine->isLerping = true;
    // With isLerping set, the band also takes a step in its own OnFrame, so it moves twice in a
    // frame. If each step covers a tenth of the way, 0.9 times 0.9, or 81%, is left after both.
    draggingLine->LerpToFirstPoint();
  }
}

void GameManager::OnScreenClick(Vec2 clickPosition) {
  const Collider2D* hit = Collider2DAt(Camera::Main()->ScreenToWorld(clickPosition));
  if (!hit || hit->object().tag != "Dot") return;
  currentDot = hit->object().Get<Dot>();
  OnDotClickOrMove();
}

void GameManager::OnCheatButtonClicked() {
  if (!isRunning) return;
  // The chosen dot takes the same path as a tapped one, so the rules for lines hold for it too.
  currentDot = currentShape->GetNextDebugDot();
  OnDotClickOrMove();
}

void GameManager::OnDotClickOrMove() {
  Log("OnDotClickOrMove");
  draggingElement->SetEnabled(true);
  if (!currentDot) return;

  const bool isFirstTap = !previousDot;
  if (isFirstTap) {
    // The first tap only chooses where the path starts, so there is no line to draw or check yet.
    ClearTitle(*currentDot);
  } else if (!DrawLine()) {
    // The path still ends at previousDot, so the player can go on from there with another dot.
    return core::PlaySound(badConnectionSound);
  }
  previousDot = currentDot;
  core::PlaySound(connectedSFX);
  // Leaves before MarkPathEnd, which would light up the path's end again after OnLevelComplete has
  // hidden it.
  if (!isFirstTap && CheckLevelComplete()) return OnLevelComplete();
  MarkPathEnd();
}

bool GameManager::DrawLine() {
  // Tapping the path's end again is refused without a hint, though the caller still plays the bad
  // sound.
  if (currentDot == previousDot) return false;
  const std::string& from = previousDot->name();
  const std::string& to = currentDot->name();
  Log("Checking AdjancentOf previousDot={} currentDot={}", from, to);

  Line* line = Line::FindLine(currentDot, previousDot, linesComponents);
  if (!line) {
    Log("Line ({},{}) is not found", to, from);
    ShowNotConnectedDotErrorDialog();
    return false;
  }
  if (line->reachedLimit) {
    ShowAlreadyConnectedDotErrorDialog();
    return false;
  }
  line->reachedLimit = true;
  // The colour is chosen by the count before this connection, which is 0 after a reset, and the
  // count then rises to 1.
  line->SetConnectColor(line->currentConnection++);
  Log("New Line conected between [Dot {},Dot {}]", from, to);
  return true;
}

void GameManager::MarkPathEnd() {
  previousDot->object().Get<Animator>()->SetTrigger("Scale");
  brightElement->SetPosition(previousDot->object().position());
  brightElement->SetActive(true);
}

void GameManager::ShowNotConnectedDotErrorDialog() {
  ShowHint("NotConnectedError", "This dot is not connected to the previous dot.");
}

void GameManager::ShowAlreadyConnectedDotErrorDialog() {
  ShowHint("AlreadyConnectedError", "Line already drawn.");
}

void GameManager::ShowHint(std::string_view counterKey, std::string_view message) {
  // Levels 1 to 4 explain a wrong tap. From level 5 on, it is neither explained nor counted.
  if (currentShape->ID > kLastLevelWithHints) return;
  // The lambda holds its own copy of the key, as a view might not outlive the caller's text. The
  // counter is read inside the change, so that it adds to what is stored at that moment.
  Preferences::Change(
      [key = std::string(counterKey)] { Preferences::SetInt(key, Preferences::GetInt(key) + 1); });
  badDotDialog->SetText(message);
  badDotDialog->Show();
}

bool GameManager::CheckLevelComplete() const {
  return std::ranges::all_of(linesComponents, [](const Line* line) { return line->reachedLimit; });
}

TableLevel::StarsNumber GameManager::EarnedStars() const {
  using enum TableLevel::StarsNumber;
  const int seconds = timer->timeInSeconds;
  const int forThree = currentShape->threeStarsTimePeriod;
  const int forTwo = currentShape->twoStarsTimePeriod;
  Log("timer.timeInSeconds={} currentShape.threeStarsTimePeriod={} "
      "currentShape.twoStarsTimePeriod={}",
      seconds, forThree, forTwo);
  // The limits themselves still count. With periods of 10 and 20, 10 seconds earn three stars, 11
  // earn two and 21 earn one. A finished level never earns ZERO.
  return seconds <= forThree ? THREE : seconds <= forTwo ? TWO : ONE;
}

void GameManager::OnLevelComplete() {
  timer->Stop();
  // Cleared before the buttons are refreshed, since on the last level it is what lets the next
  // button work.
  isRunning = false;
  brightElement->SetActive(false);

  const int ID = currentShape->ID;
  const TableLevel::StarsNumber stars = EarnedStars();
  core::LevelManager::SaveIfMoreStars(ID, static_cast<int>(stars));
  // Relies on LoadCurrentShape, which turns away a level without a record.
  DataManager::LevelData& record = *LevelRecord(ID);
  // A slower replay does not take away stars earned before.
  record.starsNumber = std::max(record.starsNumber, stars);
  // The unlock goes both to the record, which the buttons read, and to LevelManager, which stores
  // it. The last level has no next record, so nothing is unlocked.
  if (DataManager::LevelData* next = LevelRecord(ID + 1)) {
    next->isLocked = false;
    core::LevelManager::SetUnlocked(ID + 1);
  }
  // Also clears isLerping, or the band would keep moving in its own OnFrame after play has
  // stopped.
  draggingLine->Reset();
  DataManager::instance->SaveWorldsToFile(DataManager::instance->filterdWorldsData);
  RefreshLevelButtons();

  winDialog->starsNumber = stars;
  core::PlaySound(connectedSFX);
  core::PlaySound(finishSFX);
  winParticle->object().SetActive(true);
  winParticle->emitting = true;
  winParticle->Play();
  // The dialog comes 2 seconds after the win and the voice 0.4 seconds after that, which leaves
  // time for the particles.
  CallAfter(kWinDialogDelaySeconds, &GameManager::ShowWinDialog);
  Log("You win...");
}

void GameManager::ShowWinDialog() {
  ui::BlackArea::Show();
  winDialog->Show();
  CallAfter(kVoiceDelaySeconds, &GameManager::PlayLevelCompleteVoice);
}

void GameManager::PlayLevelCompleteVoice() { core::PlaySound(levelCompletedVoiceSound); }

void GameManager::RefreshLevelButtons() {
  const DataManager::LevelData* next = LevelRecord(currentShape->ID + 1);
  previousButton->interactable = currentShape->ID > 1;
  // After the last level there is no record to ask, so the button works only once the level is
  // won, and NextLevel then loads the win scene.
  nextButton->interactable = next ? !next->isLocked : !isRunning;
}

void GameManager::NextLevel() {
  if (!currentShape) return;
  const DataManager::LevelData* next = LevelRecord(currentShape->ID + 1);
  if (!next) {
    // No next record means that this was the world's last level. A next level that is still locked
    // is ignored.
    Scenes::Load(kGameWinScene);
  } else if (!next->isLocked) {
    LoadLevel({next->ID});
  }
}

void GameManager::PreviousLevel() {
  const int previousID = currentShape ? currentShape->ID - 1 : 0;
  // From level 3 this loads level 2, at index 1. Without a shape the ID is 0, which fails the
  // test, as does level 1.
  if (previousID >= 1 && previousID <= std::ssize(LevelsTable::tableLevels)) {
    LoadLevel(LevelsTable::tableLevels[previousID - 1]);
  }
}

void GameManager::LoadLevel(TableLevel::Entry level) {
  // Set before the scene loads, because the new scene's GameManager reads it in LoadCurrentShape.
  TableLevel::selectedLevel = level;
  Scenes::Load(ui::UIEvents::Scenes::gameScene);
}

void GameManager::Describe(Schema<GameManager>& schema) {
  schema.Field("backgroundColors", &GameManager::backgroundColors)
      .Field("timer", &GameManager::timer)
      .Field("shapeParent", &GameManager::shapeParent)
      .Field("draggingLine", &GameManager::draggingLine)
      .Field("winDialog", &GameManager::winDialog)
      .Field("badDotDialog", &GameManager::badDotDialog)
      .Field("draggingElement", &GameManager::draggingElement)
      .Field("brightElement", &GameManager::brightElement)
      .Field("worldTitle", &GameManager::worldTitle)
      .Field("levelNumber", &GameManager::levelNumber)
      .Field("previousButton", &GameManager::previousButton)
      .Field("nextButton", &GameManager::nextButton)
      .Field("finishSFX", &GameManager::finishSFX)
      .Field("connectedSFX", &GameManager::connectedSFX)
      .Field("levelCompletedVoiceSound", &GameManager::levelCompletedVoiceSound)
      .Field("badConnectionSound", &GameManager::badConnectionSound)
      .Method("ResetGame", &GameManager::ResetGame)
      .Method("NextLevel", &GameManager::NextLevel)
      .Method("PreviousLevel", &GameManager::PreviousLevel)
      .Method("OnCheatButtonClicked", &GameManager::OnCheatButtonClicked);
}

}  // namespace game::dots
