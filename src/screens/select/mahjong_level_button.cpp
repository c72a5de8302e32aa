/*
 * Prepares a board's button, shows its miniature and leads on when tapped. OnBegin parses the
 * board first, because the texts, the miniature and the tap all rest on boardData and layout_. A
 * ready-made picture settles the miniature; otherwise the visibility watcher is set,
 * GenerateThumbnail builds one when the button comes into view, and OnBecameInvisible destroys it.
 * An empty layout_ marks a board that cannot be chosen.
 */
#include "screens/select/mahjong_level_button.h"

#include <algorithm>
#include <limits>

#include "core/level_manager.h"
#include "core/scene_hand_over.h"
#include "engine/render/text.h"
#include "engine/render/visibility.h"
#include "engine/scene/world.h"
#include "mahjong/current_game_settings.h"
#include "ui/planes/swiping_plane.h"

namespace game::screens {
namespace {

using core::LevelManager;

constexpr float kLargestMiniatureScale = 3;
/// Small enough for the tallest pile to stay under whatever lies on the button.
constexpr float kLayerDepthUnits = 0.001f;

// The collider of "Thumb" marks the space for the picture. A negative size is made positive, since
// it would turn the scales derived from it negative.
Vec2 RoomOf(const Object& thumb) { return glm::abs(thumb.Get<BoxCollider2D>()->size); }

}  // namespace

void MahjongLevelButton::OnCreated() {
  LevelButton::OnCreated();
  // The handle is process-wide, so once one button has found the data the others skip the search.
  if (!boardsData) boardsData = Find<mahjong::BoardsData>();
  if (!mContainerPlane) mContainerPlane = Find<ui::SwipingPlane>();
}

void MahjongLevelButton::OnBegin() {
  LevelButton::OnBegin();
  ReadBoard();
  ShowText("NumberText", name());
  ShowText("NameText", boardData ? boardData->name : "");
  ShowText("NumberOfTiles", fmt::format("{} tiles", GetNumberOfTiles()));

  // A developer's capture is of the layout, not of an earlier capture.
  const Object* cameraButton = object().Child("CameraButton");
  const bool isCapturing = cameraButton && cameraButton->isActiveSelf();
  isThumbImageAvailable = !isCapturing && ShowReadyMadeThumbnail();
  if (!isThumbImageAvailable) VisibilityWatcher::Watch(object());
}

// Level numbers start at 1 and the list at 0, so level 3 reads index 2. A number out of range
// leaves boardData empty, while a malformed layout leaves boardData set and only layout_ empty.
void MahjongLevelButton::ReadBoard() {
  if (!boardsData || levelNo < 1 || levelNo > std::ssize(boardsData->boardsData)) {
    return LogError("The button \"{}\" has no board", name());
  }
  boardData = boardsData->boardsData[levelNo - 1];
  try {
    layout_ = mahjong::ParseLayout(boardData->xmlTextData);
  } catch (const mahjong::LayoutError& error) {
    LogError("{} is malformed: {}", boardData->label(levelNo), error.what());
  }
}

void MahjongLevelButton::ShowText(std::string_view child, std::string text) {
  if (Text* label = object().Child<Text>(child)) label->text = std::move(text);
}

bool MahjongLevelButton::ShowReadyMadeThumbnail() {
  Object* thumb = object().Child("Thumb");
  if (!thumb || !boardData || !boardData->thumbnailSprite) return false;
  if (SpriteRenderer* picture = thumb->Get<SpriteRenderer>()) {
    picture->sprite = boardData->thumbnailSprite;
    // The smaller ratio fits the whole picture undistorted: room of 40 by 24 for a sprite of 20 by
    // 8 gives 2 and 3, so it is scaled by 2 to 40 by 16.
    const Vec2 fit = RoomOf(*thumb) / picture->sprite->size;
    thumb->SetLocalScale(Vec3(Vec2(std::min(fit.x, fit.y)), 1));
  }
  return true;
}

void MahjongLevelButton::OnBecameVisible() {
  if (!isThumbImageAvailable) GenerateThumbnail();
}

void MahjongLevelButton::OnBecameInvisible() {
  if (miniature_) miniature_->Destroy();
}

void MahjongLevelButton::GenerateThumbnail() {
  Object* thumb = object().Child("Thumb");
  const auto original = Find<mahjong::TileController>("TileThumb");
  if (!thumb || !original || layout_.places.empty()) return;
  if (miniature_) miniature_->Destroy();
  miniature_ = &CreateObject("Container", thumb);
  miniature_->layer = LayerNamed("Thumb");

  const Vec2 tileSize(original->getWidth(), original->getHeight());
  // Columns and rows count half tiles, and rows run downwards. With a 4 by 6 tile and offsets of
  // 0.5, column 2, row 1, layer 1 lies at (4 - 0.5, -3 + 0.5) = (3.5, -2.5).
  const auto positionOf = [&](const mahjong::Place& place) {
    return Vec2(place.column, -place.row) * tileSize / 2.0f +
           Vec2(-original->getOffsetWidth(), original->getOffsetHeight()) * float(place.layer);
  };
  Vec2 lowest(std::numeric_limits<float>::max());
  Vec2 highest = -lowest;
  for (const mahjong::Place& place : layout_.places) {
    lowest = glm::min(lowest, positionOf(place));
    highest = glm::max(highest, positionOf(place));
  }

  for (const mahjong::Place& place : layout_.places) {
    Object& tile = Instantiate(original->object(), {.parent = miniature_});
    for (Object* part : tile.subtree()) part->layer = miniature_->layer;
    tile.SetName("Tile");
    tile.SetLocalPosition(
        Vec3(positionOf(place) - (lowest + highest) / 2.0f, -kLayerDepthUnits * (place.layer + 1)));
    if (layerColors.empty()) continue;
    const int shade = std::min<int>(place.layer, layerColors.size() - 1);
    tile.GetInChildren<SpriteRenderer>()->color = layerColors[shade];
  }

  // The height is counted between the middles of the outermost rows, so one row has none.
  const Vec2 span = highest - lowest + Vec2(tileSize.x, 0);
  const Vec2 room = RoomOf(*thumb);
  // A tile's width is part of span.x, so a single column still has one to divide by. Room of 40 by
  // 24 over a span of 50 by 20 gives 0.8 and 1.2, and 0.8 is taken.
  float scale = std::min(kLargestMiniatureScale, room.x / span.x);
  if (span.y > 0) scale = std::min(scale, room.y / span.y);
  miniature_->SetLocalScale(Vec3(scale));
}

void MahjongLevelButton::DoneZoomOut() {
  // Places exist only after ReadBoard has set boardData, which is why that is dereferenced below
  // without a test.
  if (layout_.places.empty()) return HideDownState();
  LevelManager::levelNo = levelNo;
  // Enough taps, or DEBUG_MODE, unlock this level and those before it: on level 4, levels 1 to 4.
  if (++clickCount >= kUnlockGestureTaps || LevelManager::DEBUG_MODE) {
    for (int level = 1; level <= levelNo; ++level) LevelManager::SetUnlocked(level);
  }
  LevelManager::SetLastPlayedLevelNumber(levelNo);
  // Has to precede the change of scene, since the tile choice shows this board's name.
  mahjong::CurrentGameSettings::instance->boardData = *boardData;
  core::HandOverTo("TileSelectScene");
}

void MahjongLevelButton::Describe(Schema<MahjongLevelButton>& schema) {
  schema.Base<LevelButton>().Field("layerColors", &MahjongLevelButton::layerColors);
}

}  // namespace game::screens
