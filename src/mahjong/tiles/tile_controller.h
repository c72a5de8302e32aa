// TileController: one tile as it is seen, here with a mesh for its body.
//
// It holds no rule of the game. It knows its place and face, animates the colour of its body when
// it is selected, darkened or matched, and reports taps and the steps of its match to its board.
//
// Children that it uses, all optional: "Image" and "ImageShadow" (the face), "Plane" (takes the
// face's texture), "Side" (thickness and shadow, coloured with the body), "FaceDimensions",
// "Highlighter", "HintParticleSystem", "MatchParticleSystem" and "PickupParticleSystem".
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "mahjong/rules/table.h"

namespace game::mahjong {

class TileController;

/// What a tile needs of the board that it lies on.
class TileBoard {
 public:
  virtual bool isStillGenerating() const = 0;
  virtual bool canTileBeMoved(const TileController& tile) const = 0;
  virtual bool isCompletelyCoveredAbove(const TileController& tile) const = 0;

  virtual void handleTileClicked(TileController& tile, bool isMovable) = 0;
  /// The three steps of a match: at once, when the fade begins, and when it is over.
  virtual void removeFromSlot(const TileController& tile) = 0;
  virtual void onTileMatchingAnimationHalfCompleted(const TileController& tile) = 0;
  virtual void onTileMatchingAnimationCompleted() = 0;

 protected:
  ~TileBoard() = default;
};

/// Marks the child of a tile template that the board copies as its selection markers.
class TileHighlighter : public Component {};

class TileController : public Component {
 public:
  /// Tells the board how to lay out tiles of this style.
  bool is3D = false;
  Color initialNormalColor;
  Color initialDarkColor;
  SharedMaterial mDarkMaterial;
  /// Heard when another tile is tapped while this one is selected.
  const AudioClip* pickupSound = nullptr;

  void OnCreated() override;
  void OnBegin() override;
  /// These arrive only until the tile has a face; after that the board assigns the taps.
  void OnPress() override;
  void OnRelease() override;

  // Place

  /// `board` is a component that is a TileBoard, and `id` the tile's number on its table.
  void setBoard(Component& board, TileId id);
  TileId id() const { return id_; }
  void setAnchorRowAndColumn(int row, int column);
  virtual void setLayerIndex(int layerIndex) { place_.layer = layerIndex; }
  int getAnchorRow() const { return place_.row; }
  int getAnchorColumn() const { return place_.column; }
  int getLayerIndex() const { return place_.layer; }

  /// In the world.
  void setPosition(float x, float y, float z) { object().SetPosition({x, y, z}); }
  float getXPosition() const { return object().position().x; }
  float getYPosition() const { return object().position().y; }

  // Size

  float getWidth() const { return Size().x; }
  float getHeight() const { return Size().y; }
  float getHalfWidth() const { return getWidth() / 2; }
  float getHalfHeight() const { return getHeight() / 2; }
  float getDepth() const { return object().Get<BoxCollider>()->bounds().size.z; }
  /// How far each layer lies to the left of and above the one below.
  float getOffsetWidth() const { return LayerOffset().x; }
  float getOffsetHeight() const { return LayerOffset().y; }
  float getFaceWidth() const { return faceArea_ ? faceArea_->size.x : getWidth(); }
  float getFaceHeight() const { return faceArea_ ? faceArea_->size.y : getHeight(); }

  // Face

  /// The margin around the next face. This kind of tile has none.
  virtual void SetImageOffset(float /*offset*/) {}
  /// Also names the object after the value.
  void setFaceValue(const std::string& value, int frameNumber, const Sprite& sprite);
  const std::string& getFaceValue() const { return face_.value; }
  int getFaceValueFrameNumber() const { return face_.index; }

  /// A face that nothing can be seen of need not be drawn. This kind of tile does not bother.
  virtual void updateVisibility() {}
  virtual void makeFaceVisible() {}

  void setVisible(bool visible) { object().SetActive(visible); }
  void makeInvisible() { setVisible(false); }
  bool isVisible() const { return object().isActive(); }

  // Play

  /// A tap that the board has assigned to this tile.
  void OnReleaseFromBoard();
  void setTileAsSelected(bool selected, bool movable);
  bool isTileSelected() const { return isSelected_; }

  void darken();
  void undarken();

  /// Shows the tile's own hint effect for a while.
  void showSparkle(bool show);
  void hideSparkle() { showSparkle(false); }

  /// True starts the match, at whose end the tile is hidden.
  void setMatched(bool matched);
  /// Only sets the flag: the deal has taken the tile off.
  void setMatchedWhileGeneratingBoard() { isMatched_ = true; }
  bool isMatched() const { return isMatched_; }

  static void Describe(Schema<TileController>& schema);

 protected:
  struct MatchFade {
    float finalAlpha;
    float seconds;
    /// From the start of the fade until the board is told that the match is over.
    float reportSeconds;
  };

  virtual Vec2 Size() const { return mRenderer->bounds().size; }
  virtual Vec2 LayerOffset() const { return Size() / 10.0f; }
  /// The local scale that fits a picture to the tile.
  virtual Vec2 FaceScale(const Sprite& sprite) const;
  virtual MatchFade matchFade() const { return {0.25f, 1.5f, 2}; }

  virtual void StartDarken();
  void StartUndarken();
  virtual void StartCanBeMovedPulsation();
  virtual void StartCantBeMovedPulsation();
  virtual void StopPulsation();
  virtual void FadeOutOnMatch();

  /// Pulses the body from `target2` to `target` and back until it is stopped.
  void Pulsate(Color target2, Color target);
  void BlendBody(Color from, Color to);
  /// Switches off a child that only holds a size, and returns its box.
  Handle<BoxCollider2D> TakeMeasure(std::string_view child);
  /// Throws MissingReference without one.
  TileBoard& board() const { return dynamic_cast<TileBoard&>(*board_); }

  Handle<Renderer> mRenderer;
  Handle<Renderer> side_;
  /// Everything that shows the face's picture.
  std::vector<Handle<SpriteRenderer>> faceRenderers;

 private:
  void OnColorUpdated(Color color);
  void OnFadeoutColorUpdated(Color color);
  void OnFadeoutColorCompleted() { makeInvisible(); }
  void TweenToPulsationValue();
  void TweenToInitialValue();
  void onMatchingAnimationTweenHalfFinished();
  void onMatchingAnimationTweenFinished();

  /// Where the pointer's ray meets a collider, in the tile's space; zero when it meets none.
  Vec3 GetHitPoint() const;
  bool IsValidClick() const;

  Handle<Component> board_;
  TileId id_ = 0;
  Place place_;
  Face face_;
  bool isSelected_ = false;
  bool isDarkened_ = false;
  bool isMatched_ = false;

  Color targetPulsationColor;
  Color target2PulsationColor;
  Handle<BoxCollider2D> faceArea_;
  Handle<ParticleSystem> hintParticleSystem;
  Handle<ParticleSystem> matchParticleSystem;
  Handle<ParticleSystem> pickupParticleSystem;

  Vec3 mClickWorldPosition;
  Vec2 mClickScreenPosition;
  double mMouseDownTime = 0;
};

/// The order in which the sprite tiles of a layer are stacked: by distance from a point far above
/// the origin, so higher rows come first. A missing tile comes before any other.
struct TileComparer {
  static int Compare(const TileController* a, const TileController* b);
  bool operator()(const TileController* a, const TileController* b) const {
    return b && Compare(a, b) < 0;
  }
};

}  // namespace game::mahjong
