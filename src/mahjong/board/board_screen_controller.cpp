/*
 * Runs one board as a chain of routines, and then as a set of reactions to input. OnBegin starts
 * the level, and each stage starts the next: building the layers, dealing the faces, caching, and
 * BeginPlay, which opens the board to play. A shuffle enters the same chain at the dealing stage.
 * mIsGeneratingBoard is up from the start of either until BeginPlay, and mIsInitialShuffle tells
 * the first deal from later ones. During play the tiles call back through the TileBoard methods,
 * and the end of a match decides between a win, a dead end and more play.
 */
#include "mahjong/board/board_screen_controller.h"

#include <algorithm>

#include "core/game_event_manager.h"
#include "core/level_manager.h"
#include "core/music_manager.h"
#include "core/scene_hand_over.h"
#include "core/sound_fx_manager.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "engine/system/screen.h"
#include "mahjong/board/board_fit.h"
#include "mahjong/board/dealer.h"
#include "mahjong/note_players.h"
#include "mahjong/tiles/particle_cues.h"
#include "ui/bars/game_ui.h"
#include "ui/buttons/key_presses.h"

namespace game::mahjong {
namespace {

using core::LevelManager;
using ui::GenericDialogController;

// Penalties are taken off the start time, which lengthens the game by as much: a hint taken 10 s
// into the game makes the clock read 40 s at its next tick.
constexpr int kHintPenaltyMs = 30'000;
constexpr int kShufflePenaltyMs = 120'000;
constexpr float kHintSeconds = 2.75f;
constexpr float kTickSeconds = 1;
constexpr float kCheerDelaySeconds = 0.5f;

constexpr double kGeneratingStepSeconds = 0.1;
constexpr double kCachingStepSeconds = 0.01;
constexpr int kTilesPerCachingStep = 11;
constexpr int kExtraCachingSteps = 4;

/// Earlier boards start with their blocked tiles darkened.
constexpr int kFirstUnaidedBoard = 5;
// In screen pixels between press and release. A longer drag is no tap and picks nothing.
constexpr float kLongestTapPixels = 100;
constexpr float kFreeTileReachInWidths = 0.9f;
constexpr float kButtonZoom = 2;

constexpr float kUnsetSoundVolume = 0.5f;
constexpr float kUnsetMusicVolume = 1;

int NowMs() { return RoundToInt(Time::now() * 1000); }

int RollDice(int count) { return Random().Int(0, count); }

Camera& BoardCamera() { return *Find<Camera>("Main Camera"); }

/// The part of the world that the screen's safe area shows, less a margin at either side.
Rect Stage(const Camera& camera, float margin) {
  // A perspective view widens with depth, so the corners are taken at the distance of the
  // background. An orthographic view has the same extent at any depth, and 0 will do.
  const float distance = camera.orthographic ? 0
                                             : glm::distance(camera.object().position(),
                                                             Find("BackgroundPlane")->position());
  const Rect safe = Screen::safeArea();
  const Vec3 low = camera.ScreenToWorld({safe.x, safe.y}, distance);
  const Vec3 high = camera.ScreenToWorld({safe.right(), safe.top()}, distance);
  // The margin comes off both sides, hence twice off the width: from -5 to 5 with a margin of 0.5
  // gives x = -4.5 and a width of 9.
  return {low.x + margin, low.y, high.x - low.x - 2 * margin, high.y - low.y};
}

}  // namespace

void BoardScreenController::OnCreated() {
  // This flag is shared by the whole process, so a value left by an earlier board would make this
  // one ignore taps and keys.
  isHelpDialogVisible = false;
  Time::SetScale(1);
  hud_.FindParts();
  tileNames = Find<TileNames>();
  // Found, kept and hidden in one step; showGameOverSequence shows it again.
  HideEffect(winParticleSystem = Find<ParticleSystem>("WinParticleSystem"));
  if (!optionsDialogController) optionsDialogController = Find<ui::OptionsBoardController>();
  if (optionsDialogController) optionsDialogController->isDuringGame = true;
  // A pinch changes the zoom without a button, so these events keep the zoom buttons in step with
  // it. Going back to normal size takes the same path as the button does.
  pinchZoom().Enlarged.Add(this, &BoardScreenController::EnableZoomOutButton);
  pinchZoom().NormalSizeWanted.Add(this, &BoardScreenController::onZoomOutButtonClicked);
}

void BoardScreenController::OnBegin() {
  if (const auto notes = Find<PentatonicMusicController>()) {
    notes->initialize();
    notes->generateMusic();
    notes->playWithTempo(notes->timerDelayInSeconds);
  }
  if (optionsDialogController) {
    optionsDialogController->Hide();
    optionsDialogController->ShowStoredVolumes(kUnsetSoundVolume, kUnsetMusicVolume);
  }
  // Has to be set before startLevel, because restart takes the tile prefab from it.
  currentGameSettings = CurrentGameSettings::instance;
  ShowEffect(currentGameSettings->winParticleSystem);
  deanimateMovableTiles();

  Material& background = Find<Renderer>("BackgroundPlane")->material();
  background.texture = currentGameSettings->backgroundTexture;
  background.textureScale = Vec2(currentGameSettings->backgroundTilingRepeat);

  // No board has been chosen when the scene is opened directly.
  LevelManager::levelNo = std::max(LevelManager::levelNo, 1);
  startLevel(currentGameSettings->boardData.xmlTextData, LevelManager::levelNo, false);
}

void BoardScreenController::OnFrame() {
  // The press is stored before the release is tested, so a press and release within one frame
  // still measure as a tap.
  if (Input::PointerPressed()) delegateMouseDown();
  if (Input::PointerReleased() && IsValidClick()) delegateMouseUp();
  if (hasScreenSizeChanged()) AdjustPositions();
  HandleKeys();
}

// Generating

void BoardScreenController::startLevel(std::string layoutText, int level, bool isLeaderboardMode) {
  xmlStringData = std::move(layoutText);
  mCurrentBoardLevel = level;
  mIsLeaderboardMode = isLeaderboardMode;
  restart();
}

void BoardScreenController::restart() {
  mPairsArray.clear();
  // Raises the flag and tests its former value at once. A call that comes during generation stops
  // here, and the running routines go on undisturbed.
  if (std::exchange(mIsGeneratingBoard, true)) return;
  mIsGameOver = false;
  mIsInitialShuffle = true;
  mNumberOfRemainingShuffles = DEFAULT_NUMBER_OF_SHUFFLES;

  hud_.mCheatMoveButton->SetActive(LevelManager::DEBUG_MODE);
  hud_.ShowShuffles(mNumberOfRemainingShuffles, DEFAULT_NUMBER_OF_SHUFFLES);
  hud_.ShowTileCount(std::nullopt);
  SetActiveIfPresent(hud_.loader, true);
  // Boards 1 to 4 start with the marking on. What lasts is the stored flag: the pile is reset
  // below, and updateVisibility marks the new tiles once they are dealt.
  SetShowMovable(mCurrentBoardLevel < kFirstUnaidedBoard);
  onZoomOutButtonClicked();

  // An earlier fit must not distort the markers and tiles that are made next.
  mTilesContainer->SetLocalScale(Vec3(1));
  mTilesContainer->SetLocalRotation({});
  selection.Reset(*currentGameSettings->tileControllerPrefab, *mTilesContainer);
  pile_.Reset(*currentGameSettings->tileControllerPrefab, *mTilesContainer);
  // Old routines must be stopped before the new one starts, or it would be stopped along with
  // them.
  StopRoutines();
  StartRoutine(&BoardScreenController::onEnterFrameWhileCreatingBoard);
}

Routine BoardScreenController::onEnterFrameWhileCreatingBoard() {
  Time::SetTargetFrameRate(LevelManager::QUICKJOB_FRAME_RATE);
  // The waits here and between the layers give frames a chance to be drawn, so that the work is
  // spread out instead of freezing the screen.
  co_await Seconds(kGeneratingStepSeconds);
  try {
    pile_.table = Table(ParseLayout(xmlStringData));
  } catch (const LayoutError& error) {
    // A catch block cannot hold a co_await, so the refusal, which waits for the player, runs as a
    // routine of its own. This one ends, and no deal follows.
    StartRoutine(&BoardScreenController::Refuse, error.what());
    co_return;
  }
  for (int layer = 0; layer < pile_.table.layout().layerCount; ++layer) {
    pile_.BuildLayer(layer, *this);
    co_await Seconds(kGeneratingStepSeconds);
  }
  pile_.Center();
  // The fit reads the size of the pile, so it comes after the last layer has been built.
  FitTilesIntoStage();
  beginShufflingBoard();
}

// Shared by the first deal and the shuffles. The flag is already up for the first, but a shuffle
// comes from open play and has to raise it here.
void BoardScreenController::beginShufflingBoard() {
  mIsGeneratingBoard = true;
  // A hint would stay on faces that are about to move.
  deanimateMovableTiles();
  mPairsArray.clear();
  Time::SetTargetFrameRate(LevelManager::QUICKJOB_FRAME_RATE);
  StartRoutine(&BoardScreenController::onEnterFrameWhileArrangingTiles);
}

// The dealer may ask for this more than once. mIsInitialShuffle is lowered only in BeginPlay, so
// every attempt within one dealing stage is of the same kind.
Deal BoardScreenController::NewDeal() const {
  return mIsInitialShuffle
             ? Deal::First(pile_.table, tileNames->names, mCurrentBoardLevel, RollDice)
             : Deal::Reshuffle(pile_.table, RollDice);
}

Routine BoardScreenController::onEnterFrameWhileArrangingTiles() {
  Dealer dealer(pile_, [this] { return NewDeal(); });
  Dealer::Outcome outcome = dealer.Step();
  // One step runs at once and the others 0.1 s apart, so a deal that needs several steps does not
  // hold up the frames.
  for (; outcome == Dealer::Outcome::Unfinished; outcome = dealer.Step()) {
    co_await Seconds(kGeneratingStepSeconds);
  }
  if (outcome == Dealer::Outcome::Dealt) {
    mPairsArray = dealer.pairs();
    // A shuffle that finds no deal skips both branches: the solution stays empty, no new faces are
    // shown, and BeginPlay checks whether a move is left. Only a first deal that fails makes the
    // board unplayable.
    pile_.ShowFaces(*currentGameSettings->tileSpritesSet);
  } else if (mIsInitialShuffle) {
    StartRoutine(&BoardScreenController::Refuse, "every deal of it comes to a dead end");
    co_return;
  }
  updateVisibility();
  StartRoutine(&BoardScreenController::onEnterFrameWhileCachingAfterArrangingTiles);
}

// These frames show the new faces, and so load their pictures, before the clock starts.
Routine BoardScreenController::onEnterFrameWhileCachingAfterArrangingTiles() {
  const int tiles = static_cast<int>(pile_.table.remaining().size());
  // The division rounds up. For 144 tiles, (144 + 10) / 11 gives 14 steps, and the 4 extra make
  // 18, or about 0.18 s at the least.
  const int steps = (tiles + kTilesPerCachingStep - 1) / kTilesPerCachingStep + kExtraCachingSteps;
  for (int step = 0; step < steps; ++step) co_await Seconds(kCachingStepSeconds);
  BeginPlay();
}

void BoardScreenController::BeginPlay() {
  Time::SetTargetFrameRate(LevelManager::FRAME_RATE);
  core::GameEventManager::TriggerBoardCreated();
  // The handle is emptied as it is taken, so the loader is destroyed and the music faded after the
  // first deal only. Later deals find it null and skip this.
  if (const Handle<Object> loader = std::exchange(hud_.loader, nullptr)) {
    loader->SetActive(false);
    loader->Destroy();
    core::MusicManager::GetInstance()->FadeOutMusic();
  }
  // Has to come before the calls below: onTileMatchingAnimationCompleted and UpdateTime both
  // return at once while the flag is up.
  mIsGeneratingBoard = false;
  if (std::exchange(mIsInitialShuffle, false)) {
    // The first deal starts the clock here, so the time spent on generating is not counted. A
    // shuffle keeps the old start, and its dealing time counts as play.
    mStartTimeMiliseconds = NowMs();
  } else if (!isThereAnyMoreMove()) {
    // A shuffle may still leave no move. This goes through the same check as a finished match, and
    // so brings the dialog up again.
    onTileMatchingAnimationCompleted();
  }
  updateVisibility();
  // AdjustPositions does not refit the pile during generation, so a change of the screen in that
  // time is made good here.
  if (fittedArea_ != Screen::safeArea()) FitTilesIntoStage();
  onZoomOutButtonClicked();
  hud_.ShowTileCount(pile_.table.remaining().size());
  // Starts the ticking again, since a tick that falls within generation ends without asking for
  // another.
  UpdateTime();
}

// The board stays "in generation", so that nothing can be played and the back key leaves too.
Routine BoardScreenController::Refuse(std::string fault) {
  LogError("{} cannot be played: {}", currentGameSettings->boardData.label(mCurrentBoardLevel),
           fault);
  Time::SetTargetFrameRate(LevelManager::FRAME_RATE);
  pile_.HideAll();
  // Only BeginPlay takes the loader down otherwise, and a refused board never gets there.
  SetActiveIfPresent(hud_.loader, false);
  hud_.ShowMessage("Sorry.\nThis board cannot be played.\nPlease choose another.");
  while (hud_.messagePopup->IsVisible()) co_await NextFrame();
  core::HandOverTo("LevelSelectScene");
}

void BoardScreenController::AdjustPositions() {
  // During generation the pile may be only partly built, so its size is not yet the one to fit.
  if (!mIsGeneratingBoard) FitTilesIntoStage();
  ScreenController::AdjustPositions();
}

void BoardScreenController::FitTilesIntoStage() {
  // Comes first because Stage measures the world through this camera.
  ui::FitToDesignAspect(&BoardCamera());
  // The button is gone once the board is won.
  const auto options = isMenuVisible ? Find<BoxCollider>("OptionsButton") : nullptr;
  // With no options button the bar height is 0 and the pile gets the whole stage. For a pile of 20
  // by 12, a stage of 16 by 10 and a bar of 1, the limits are 16 / 20 = 0.8 and 8.75 / 12 =
  // 0.7292, so the scale is 0.729.
  const BoardFit fit =
      FitBoard(pile_.size(), Stage(BoardCamera(), sideMargin), options ? options->size.y : 0);
  fittedArea_ = Screen::safeArea();
  topMouseTileClickPositionToCheck = fit.top;

  pinchZoom().originalPos = Vec3(fit.center, mTilesContainer->position().z);
  // A tween still running on the container would carry it away from the place set next.
  StopTweens(*mTilesContainer);
  mTilesContainer->SetPosition(pinchZoom().originalPos);
  mTilesContainer->SetLocalScale(Vec3(fit.scale));
  if (pile_.is3D()) mTilesContainer->SetEulerAngles(tilesContainerEulerAngles);
}

// Picking and matching

void BoardScreenController::delegateMouseDown() { mClickScreenPosition = Input::pointer(); }

bool BoardScreenController::IsValidClick() const {
  return glm::distance(Input::pointer(), mClickScreenPosition) < kLongestTapPixels;
}

void BoardScreenController::delegateMouseUp() {
  if (isHelpDialogVisible || mIsGeneratingBoard || GenericDialogController::isDialogVisible ||
      areOptionsVisible()) {
    return;
  }
  const Vec2 point = BoardCamera().ScreenToRay(Input::pointer()).At(1);
  // This height is in world units, as the point is; a tap above it belongs to the top bar.
  if (point.y > topMouseTileClickPositionToCheck) return;
  // Scaled with the container, so the reach stays 0.9 of a tile's shown width: 0.45 for a tile 1
  // wide at scale 0.5.
  const float reach = pile_.tileSize().x * kFreeTileReachInWidths * mTilesContainer->localScale().x;
  if (TileController* tile = pile_.Pick(point, reach)) tile->OnReleaseFromBoard();
}

bool BoardScreenController::canTileBeMoved(const TileController& tile) const {
  return pile_.table.IsFree(tile.id());
}

bool BoardScreenController::isCompletelyCoveredAbove(const TileController& tile) const {
  return pile_.table.IsCompletelyCovered(tile.id());
}

void BoardScreenController::handleTileClicked(TileController& tile, bool isMovable) {
  selection.Click(tile, isMovable, *this);
}

void BoardScreenController::removeFromSlot(const TileController& tile) {
  pile_.table.Remove(tile.id());
}

void BoardScreenController::onTileMatchingAnimationHalfCompleted(const TileController& tile) {
  // A shuffle can begin while a match is still being animated. Its callbacks are then dropped, and
  // BeginPlay brings the count and the visibility up to date.
  if (mIsGeneratingBoard) return;
  selection.HideMarkerOn(tile);
  updateVisibility();
}

void BoardScreenController::onTileMatchingAnimationCompleted() {
  if (mIsGameOver || mIsGeneratingBoard) return;
  hud_.ShowTileCount(pile_.table.remaining().size());
  updateVisibility();
  // Asked before the moves, because an empty board has none either and would otherwise be taken
  // for a dead end.
  if (noMoreTiles()) {
    Win();
  } else if (!isThereAnyMoreMove() && !areOptionsVisible()) {
    // The options have taken its place, and would otherwise lie under it.
    hud_.ShowNoMoreMoves(mNumberOfRemainingShuffles > 0);
  }
}

void BoardScreenController::updateVisibility() {
  if (mShouldShowMovableTiles) pile_.markMovableTiles();
  pile_.UpdateVisibility();
}

// The controls

void BoardScreenController::HandleButtonClick(ui::GenericButton& button) {
  const std::string& name = button.name();
  if (name == "ZoomInButton") {
    onZoomInButtonClicked();
  } else if (name == "ZoomOutButton") {
    onZoomOutButtonClicked();
  } else if (name == "CloseOptionsDialogButton") {
    HideOptions();
  } else if (name == "HelpButton") {
    // The help comes over the board, with nothing under it.
    if (optionsDialogController) optionsDialogController->Hide();
  } else if (name == "HintButton") {
    onHintButtonClicked();
  } else if (name == "ShuffleButton" || name == "ShuffleOnNoMoreMovesButton") {
    // Both shuffle buttons come here, so the dialog is sent away whichever was pressed, before any
    // message about a lack of shuffles slides in.
    hud_.noMoreMovesPopup->SlideToHide();
    onShuffleButtonClicked();
  } else if (name == "ShowMovableButton") {
    onShowMovableButtonClicked();
  } else if (name == "HideMovableButton") {
    onHideMovableButtonClicked();
  } else if (name == "NextBoardButton") {
    core::MusicManager::GetInstance()->StopMusic();
    core::SoundFxManager::GetInstance()->StopAllSounds();
    core::HandOverTo("LevelSelectScene");
  } else if (name == "OptionsButton") {
    ShowOptions();
  } else if (name == "RestartButton") {
    // Loads the scene anew instead of calling restart, and leaves the music playing, unlike the
    // ways out to the other scenes.
    core::HandOverTo("GameScene");
  } else if (name == "CheatButton") {
    onCheatMoveButtonClicked();
  } else if (name == "QuitButton") {
    core::MusicManager::GetInstance()->StopMusic();
    core::HandOverTo("TitleScene");
  }
}

void BoardScreenController::HandleKeys() {
  // Returns before TakeBackPress, so that a back press made while the help is up is not used up
  // here.
  if (isHelpDialogVisible) return;
  if (ui::TakeBackPress()) {
    // The order matters: a board in generation is left at once, and a won one leads to the title,
    // before the options are considered. The menu key only opens the options; the back key also
    // closes them.
    if (mIsGeneratingBoard) {
      core::HandOverTo("LevelSelectScene");
    } else if (mIsGameOver) {
      core::HandOverTo("TitleScene");
    } else if (areOptionsVisible()) {
      HideOptions();
    } else {
      ShowOptions();
    }
  } else if (Input::MenuPressed()) {
    ShowOptions();
  }
}

// A dialog lies over the options, so it makes way. The win's dialog stays, and so they do not come.
void BoardScreenController::ShowOptions() {
  if (!optionsDialogController || mIsGameOver) return;
  // While time stands they could not slide in, and would take the keys unseen.
  if (Time::scale() == 0) return;
  if (const auto dialog = GenericDialogController::currentlyVisibleDialog) dialog->SlideToHide();
  optionsDialogController->Show();
}

// A board left without a move gets its dialog back, which the options had sent away.
void BoardScreenController::HideOptions() {
  if (!optionsDialogController) return;
  optionsDialogController->Hide();
  // noMoreTiles is asked as well, since the table may already be empty before the last match has
  // finished and Win has run.
  if (!mIsGameOver && !mIsGeneratingBoard && !noMoreTiles() && !isThereAnyMoreMove()) {
    hud_.ShowNoMoreMoves(mNumberOfRemainingShuffles > 0);
  }
}

bool BoardScreenController::areOptionsVisible() const {
  return optionsDialogController && optionsDialogController->IsVisible();
}

void BoardScreenController::onZoomInButtonClicked() {
  if (Preferences::GetInt("hasSeenZoomPopup") == 0) hud_.zoomPopupDialog->SlideToShow();
  hud_.ShowZoomed(true);
  pinchZoom().zoom(kButtonZoom);
}

// Also serves as a reset: a restart, the start of play and a hint all call it, whether or not the
// board is enlarged.
void BoardScreenController::onZoomOutButtonClicked() {
  pinchZoom().unzoom();
  hud_.ShowZoomed(false);
}

void BoardScreenController::SetShowMovable(bool show) {
  // Kept so that updateVisibility can mark again after each match, when other tiles have become
  // free.
  mShouldShowMovableTiles = show;
  hud_.ShowMovableMarked(show);
  show ? pile_.markMovableTiles() : pile_.unmarkMovableTiles();
}

// While a deal runs, the faces shown are not yet those that will be played.
void BoardScreenController::onHintButtonClicked() {
  if (mIsGeneratingBoard) return;
  onZoomOutButtonClicked();
  animateMovableTiles();
  mStartTimeMiliseconds -= kHintPenaltyMs;
}

void BoardScreenController::animateMovableTiles() {
  // The end of an earlier hint may still be pending. Without this, a hint at 0 s and another at 2
  // s would both end at 2.75 s, instead of the second lasting until 4.75 s.
  CancelCalls(&BoardScreenController::deanimateMovableTiles);
  const std::vector<TilesPair> moves = pile_.table.Moves();
  if (moves.empty() || mIsGeneratingBoard) return deanimateMovableTiles();

  // A pair that holds the selected tile is preferred, so the hint continues what the player has
  // begun. Otherwise any move will do, and there is at least one, as the return above has dealt
  // with none.
  const auto withSelected = std::ranges::find_if(moves, [&](const TilesPair& pair) {
    return pile_[pair.tile1].isTileSelected() || pile_[pair.tile2].isTileSelected();
  });
  const TilesPair pair = withSelected != moves.end() ? *withSelected : Random().Pick(moves);
  for (size_t i = 0; const TileId tile : {pair.tile1, pair.tile2}) {
    // The scene has to supply two effects, one for each tile; at() throws if there are fewer.
    ParticleSystem& mark = *hintParticleSystems.at(i++);
    mark.object().SetPosition(pile_[tile].object().position());
    ShowEffect(&mark);
  }
  CallAfter(kHintSeconds, &BoardScreenController::deanimateMovableTiles);
}

void BoardScreenController::deanimateMovableTiles() {
  for (ParticleSystem* mark : hintParticleSystems) HideEffect(mark);
}

void BoardScreenController::onShuffleButtonClicked() {
  if (mIsGeneratingBoard) return;
  // With CHEAT_ENABLED the count may go below zero, which the buttons show as all used.
  if (mNumberOfRemainingShuffles <= 0 && !LevelManager::CHEAT_ENABLED) {
    return hud_.ShowMessage("Sorry.\nThere is no more\nshuffle available.");
  }
  hud_.ShowShuffles(--mNumberOfRemainingShuffles, DEFAULT_NUMBER_OF_SHUFFLES);
  if (noMoreTiles()) return;
  // The faces are about to change, so a selection made on an old face must not carry over into the
  // new deal.
  selection.unselectAllTiles();

  const std::vector<TileId>& left = pile_.table.remaining();
  if (left.size() == 2 && pile_.table.isOverlappingY(left[0], left[1])) return;
  // Charged only when a deal follows; the returns above cost no time. A shuffle at 5:00 moves the
  // clock to 7:00, plus the time the deal takes.
  mStartTimeMiliseconds -= kShufflePenaltyMs;
  beginShufflingBoard();
}

void BoardScreenController::onCheatMoveButtonClicked() {
  if (mPairsArray.empty()) return;
  // Copied, because the erase below would leave a reference pointing at the wrong pair.
  const TilesPair pair = mPairsArray.front();
  mPairsArray.erase(mPairsArray.begin());
  for (const TileId tile : {pair.tile1, pair.tile2}) {
    // The player may have matched one of these tiles with another by hand, so matched ones are
    // passed over. The click is sent as movable without asking the table.
    if (!pile_[tile].isMatched()) handleTileClicked(pile_[tile], true);
  }
}

// The clock and the win

void BoardScreenController::UpdateTime() {
  // BeginPlay calls this too, perhaps with a tick still pending from before a shuffle. Cancelling
  // first keeps a single chain of ticks.
  CancelCalls(&BoardScreenController::UpdateTime);
  if (mIsGeneratingBoard || mIsGameOver) return;
  // Example: a start at 12,000 and a present time of 75,400 give 63,400 ms, shown as 63 s.
  mGameLengthMiliseconds = NowMs() - mStartTimeMiliseconds;
  hud_.ShowTime(mGameLengthMiliseconds);
  CallAfter(kTickSeconds, &BoardScreenController::UpdateTime);
}

void BoardScreenController::Win() {
  // Set first: from here on the clock stops, the options stay shut and later match callbacks do
  // nothing, so a board is won once.
  mIsGameOver = true;
  LevelManager::SetNewlyUnlocked(mCurrentBoardLevel + 1);
  if (!mIsLeaderboardMode) {
    LevelManager::AddWinningGame(mCurrentBoardLevel);
    // The length is that of the last tick, and the win dialog gets the same value, so the record
    // agrees with what the player sees.
    LevelManager::SaveIfBestTimeMiliseconds(mCurrentBoardLevel, mGameLengthMiliseconds);
  }
  SetActiveIfPresent(Find("OptionsButton"), false);
  if (optionsDialogController) optionsDialogController->Hide();
  hud_.ShowWin(mGameLengthMiliseconds);
  LevelManager::SetBeaten(LevelManager::levelNo);
  showGameOverSequence();
}

void BoardScreenController::showGameOverSequence() {
  ShowEffect(currentGameSettings->winParticleSystem);
  ShowEffect(winParticleSystem);
  Find<ui::GameUI>()->HideAfterWin();
  core::GameEventManager::TriggerGameOverWin();
  pile_.HideAll();
  core::PlaySound(winJingle);
  core::PlaySound(winCheerSantaSound);
  // The cheer starts half a second after the two sounds above, so that it does not cover their
  // beginning.
  CallAfter(kCheerDelaySeconds, &BoardScreenController::PlayWinCheerSound);
}

void BoardScreenController::PlayWinCheerSound() { core::PlaySound(winCheerSound); }

void BoardScreenController::Describe(Schema<BoardScreenController>& schema) {
  using Board = BoardScreenController;
  // Only what the scene may set is listed. The flags, the counts and the clock are left out, since
  // restart and BeginPlay give them their values.
  schema.Base<ScreenController>()
      .Field("mTilesContainer", &Board::mTilesContainer)
      .Field("tilesContainerEulerAngles", &Board::tilesContainerEulerAngles)
      .Field("isMenuVisible", &Board::isMenuVisible)
      .Field("sideMargin", &Board::sideMargin)
      .Field("optionsDialogController", &Board::optionsDialogController)
      .Field("selection", &Board::selection)
      .Field("hintParticleSystems", &Board::hintParticleSystems)
      .Field("winJingle", &Board::winJingle)
      .Field("winCheerSantaSound", &Board::winCheerSantaSound)
      .Field("winCheerSound", &Board::winCheerSound);
}

}  // namespace game::mahjong
