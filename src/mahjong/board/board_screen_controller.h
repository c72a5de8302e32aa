// BoardScreenController: the Mahjong board, from its layout to the win.
//
// It builds the pile a layer at a time, has it dealt, and then plays: it turns taps into picks,
// answers the top bar's buttons and the keys, keeps the clock, and notices when no move or no tile
// is left. While the board is being generated, taps are ignored and the clock stands. A board is
// built once for each load of its scene.
#pragma once

#include <string>
#include <vector>

#include "mahjong/board/board_hud.h"
#include "mahjong/board/pinch_zoom.h"
#include "mahjong/board/tile_pile.h"
#include "mahjong/board/tile_selection.h"
#include "mahjong/current_game_settings.h"
#include "mahjong/rules/deal.h"
#include "ui/sections/options_board_controller.h"
#include "ui/sections/screen_controller.h"

namespace game::mahjong {

class BoardScreenController : public ui::ScreenController, public TileBoard {
 public:
  static constexpr int DEFAULT_NUMBER_OF_SHUFFLES = 3;
  static constexpr int MAX_NUMBER_OF_LAYERS = kMaxLayers;
  /// Set by whoever shows the help over the board, which then ignores taps.
  static inline bool& isHelpDialogVisible = ProcessWide<bool>(false);

  /// Holds the children "Layer1" and up, and the PinchZoom.
  Handle<Object> mTilesContainer;
  /// The container's tilt for 3D tiles.
  Vec3 tilesContainerEulerAngles;
  /// Whether the top bar takes room above the board.
  bool isMenuVisible = true;
  /// Units kept free at either side, for the thickness that sprite tiles show beyond their size.
  float sideMargin = 0;
  /// Optional; the scene's unless set.
  Handle<ui::OptionsBoardController> optionsDialogController;
  TileSelection selection;
  /// One for each tile of the hinted pair.
  std::vector<Handle<ParticleSystem>> hintParticleSystems;
  const AudioClip* winJingle = nullptr;
  const AudioClip* winCheerSantaSound = nullptr;
  const AudioClip* winCheerSound = nullptr;

  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;
  void AdjustPositions() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  /// In leaderboard mode a win records neither its count nor its time.
  void startLevel(std::string layoutText, int level, bool isLeaderboardMode);
  /// Does nothing while a board is being generated.
  void restart();

  const TilePile& pile() const { return pile_; }
  /// The last deal's pairs in order, which clear the board as it then stood.
  const std::vector<TilesPair>& solution() const { return mPairsArray; }
  bool isThereAnyMoreMove() const { return !pile_.table.Moves().empty(); }
  bool noMoreTiles() const { return pile_.table.remaining().empty(); }

  // What the tiles ask and tell

  bool isStillGenerating() const override { return mIsGeneratingBoard; }
  bool canTileBeMoved(const TileController& tile) const override;
  bool isCompletelyCoveredAbove(const TileController& tile) const override;
  void handleTileClicked(TileController& tile, bool isMovable) override;
  void removeFromSlot(const TileController& tile) override;
  void onTileMatchingAnimationHalfCompleted(const TileController& tile) override;
  void onTileMatchingAnimationCompleted() override;

  // The controls

  void onZoomInButtonClicked();
  void onZoomOutButtonClicked();
  void EnableZoomOutButton() { hud_.ShowZoomed(true); }
  void onShowMovableButtonClicked() { SetShowMovable(true); }
  void onHideMovableButtonClicked() { SetShowMovable(false); }
  /// Refused while a board is being generated, as the shuffle is.
  void onHintButtonClicked();
  void onShuffleButtonClicked();
  /// Plays the next pair of the solution.
  void onCheatMoveButtonClicked();
  /// The hint, and its end.
  void animateMovableTiles();
  void deanimateMovableTiles();

  static void Describe(Schema<BoardScreenController>& schema);

 private:
  // Generating
  Routine onEnterFrameWhileCreatingBoard();
  void beginShufflingBoard();
  Routine onEnterFrameWhileArrangingTiles();
  Routine onEnterFrameWhileCachingAfterArrangingTiles();
  Deal NewDeal() const;
  void BeginPlay();
  /// Tells the player that the board cannot be played, and then leaves for the level select.
  Routine Refuse(std::string fault);
  void FitTilesIntoStage();

  // Playing
  void delegateMouseDown();
  bool IsValidClick() const;
  void delegateMouseUp();
  void HandleKeys();
  void ShowOptions();
  void HideOptions();
  bool areOptionsVisible() const;
  void SetShowMovable(bool show);
  void updateVisibility();
  void UpdateTime();

  // Winning
  void Win();
  void showGameOverSequence();
  void PlayWinCheerSound();

  PinchZoom& pinchZoom() const { return *mTilesContainer->Get<PinchZoom>(); }

  TilePile pile_;
  BoardHud hud_;
  Handle<CurrentGameSettings> currentGameSettings;
  Handle<TileNames> tileNames;
  Handle<ParticleSystem> winParticleSystem;

  std::string xmlStringData;
  int mCurrentBoardLevel = 0;
  bool mIsLeaderboardMode = false;
  bool mIsGeneratingBoard = false;
  bool mIsInitialShuffle = false;
  bool mIsGameOver = false;
  bool mShouldShowMovableTiles = false;
  int mNumberOfRemainingShuffles = 0;
  std::vector<TilesPair> mPairsArray;

  /// In game time; each penalty moves it earlier.
  int mStartTimeMiliseconds = 0;
  /// As of the last tick.
  int mGameLengthMiliseconds = 0;

  Vec2 mClickScreenPosition;
  float topMouseTileClickPositionToCheck = 0;
  /// The safe area when the pile was last fitted to it.
  Rect fittedArea_;
};

}  // namespace game::mahjong
