/*
 * Turns taps and the board's commands into colour tweens, particle effects and timed callbacks on
 * one tile. A press stores where and when it began, the release is judged against that, and a
 * valid tap goes to the board together with whether the tile can be moved. Pulses and blends share
 * the object's tweens, so starting either one first stops what is running. A match advances by
 * timers from setMatched to the last report. setBoard has to come before a match or a tap assigned
 * by the board, since both use board().
 */
#include "mahjong/tiles/tile_controller.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "mahjong/tiles/particle_cues.h"

namespace game::mahjong {
namespace {

constexpr float kDarkenSeconds = 0.15f;
constexpr float kHalfPulseSeconds = 1;
constexpr float kSecondsBeforeFade = 0.25f;
constexpr float kSparkleSeconds = 5;

/// A tap is either quick and still on the tile, or slower and still on the screen.
constexpr float kQuickTapUnits = 0.5f;
constexpr double kQuickTapSeconds = 0.5;
constexpr float kSlowTapPixels = 20;
constexpr double kSlowTapSeconds = 3;
constexpr float kRayLengthUnits = 1000;

constexpr float kStackingPointY = 10'000;

}  // namespace

void TileController::OnCreated() {
  faceArea_ = TakeMeasure("FaceDimensions");
  mRenderer = object().Get<Renderer>();
  side_ = object().Child<Renderer>("Side");
  for (const char* child : {"Image", "ImageShadow"}) {
    if (const auto renderer = object().Child<SpriteRenderer>(child))
      faceRenderers.push_back(renderer);
  }
  HideEffect(hintParticleSystem = object().Child<ParticleSystem>("HintParticleSystem"));
  HideEffect(matchParticleSystem = object().Child<ParticleSystem>("MatchParticleSystem"));
  HideEffect(pickupParticleSystem = object().Child<ParticleSystem>("PickupParticleSystem"));
  SetActiveIfPresent(object().Child("Highlighter"), false);
}

void TileController::OnBegin() {
  if (mRenderer) OnColorUpdated(initialNormalColor);
  undarken();
}

Handle<BoxCollider2D> TileController::TakeMeasure(std::string_view child) {
  auto box = object().Child<BoxCollider2D>(child);
  if (box) box->SetEnabled(false);
  SetActiveIfPresent(box, false);
  return box;
}

// The component is cast to TileBoard at each use, so one that is not a TileBoard shows up only
// there, as std::bad_cast.
void TileController::setBoard(Component& board, TileId id) {
  board_ = &board;
  id_ = id;
}

void TileController::setAnchorRowAndColumn(int row, int column) {
  place_.row = row;
  place_.column = column;
}

void TileController::setFaceValue(const std::string& value, int frameNumber, const Sprite& sprite) {
  if (const auto collider = object().Get<Collider>()) collider->SetEnabled(false);
  object().SetName(value);
  face_ = {value, frameNumber};
  for (const auto& renderer : faceRenderers) {
    // The renderer gets the sprite's address, so the sprite has to outlive its use here.
    renderer->sprite = &sprite;
    renderer->object().SetLocalScale(Vec3(FaceScale(sprite), 1));
  }
  if (const auto plane = object().Child<Renderer>("Plane"))
    plane->material().texture = sprite.texture;
}

// From the body's own size, which no zoom or tilt changes.
Vec2 TileController::FaceScale(const Sprite& sprite) const {
  // A body of 2 by 3 and a picture of 1 by 1.5 give a scale of 2 by 2.
  return Vec2(mRenderer->localBounds().size) / sprite.size;
}

void TileController::OnPress() {
  mClickWorldPosition = GetHitPoint();
  mClickScreenPosition = Input::pointer();
  mMouseDownTime = Time::now();
}

void TileController::OnRelease() {
  Log("{}", name());
  if (!board_ || board().isStillGenerating() || Input::touches().size() > 1) return;
  if (IsValidClick()) OnReleaseFromBoard();
}

Vec3 TileController::GetHitPoint() const {
  // Nothing limits the ray to this tile's own collider; whatever point it meets is turned into
  // this tile's space.
  const auto hit =
      CastRay(Camera::Main()->ScreenToRay(Input::pointer()), {.maxDistance = kRayLengthUnits});
  return hit ? object().ToLocal(hit->point) : Vec3(0);
}

bool TileController::IsValidClick() const {
  const float units = glm::distance(GetHitPoint(), mClickWorldPosition);
  const double seconds = Time::now() - mMouseDownTime;
  Log("TileController::IsValidClick delta={} deltaTimeSeconds={}", units, seconds);
  // Either test is enough. A release after 0.3 seconds and 0.2 units passes here; one after 2
  // seconds passes below if the pointer moved 5 pixels, but not if it moved 30.
  if (units < kQuickTapUnits && seconds < kQuickTapSeconds) return true;
  const float pixels = glm::distance(Input::pointer(), mClickScreenPosition);
  Log("TileController::IsValidClick deltaScreenPosition={}", pixels);
  return seconds < kSlowTapSeconds && pixels < kSlowTapPixels;
}

void TileController::OnReleaseFromBoard() {
  // A matched tile stays visible while it fades, so taps on it are dropped here.
  if (!isMatched_) board().handleTileClicked(*this, board().canTileBeMoved(*this));
}

void TileController::setTileAsSelected(bool selected, bool movable) {
  isSelected_ = selected;
  if (!selected) {
    HideEffect(pickupParticleSystem);
    StopPulsation();
  } else if (movable) {
    RestartEffect(pickupParticleSystem);
    StartCanBeMovedPulsation();
  } else {
    StartCantBeMovedPulsation();
  }
}

void TileController::StartCanBeMovedPulsation() {
  const Color n = initialNormalColor;
  // With white as the normal colour, this swings between (1, 0.5, 1) and about (0.33, 0.9, 0.33).
  Pulsate({n.r, 0.5f, n.b, n.a}, {n.r / 3, 0.9f, n.g / 3, n.a});
}

void TileController::StartCantBeMovedPulsation() {
  const Color n = initialNormalColor;
  Pulsate({0.8f, n.g / 2, n.b / 2, n.a}, {1, n.g, n.b, n.a});
}

void TileController::Pulsate(Color target2, Color target) {
  // Ends an earlier pulse first; otherwise two chains of tweens would both write the colour.
  StopPulsation();
  target2PulsationColor = target2;
  targetPulsationColor = target;
  OnColorUpdated(target);
  TweenToPulsationValue();
}

void TileController::TweenToPulsationValue() {
  // Each half starts the other when it completes, so a full pulse takes 2 seconds and repeats
  // until StopPulsation.
  ValueTo(object(), target2PulsationColor, targetPulsationColor,
          [this](Color color) { OnColorUpdated(color); },
          {.time = kHalfPulseSeconds, .onComplete = [this] { TweenToInitialValue(); }});
}

void TileController::TweenToInitialValue() {
  ValueTo(object(), targetPulsationColor, target2PulsationColor,
          [this](Color color) { OnColorUpdated(color); },
          {.time = kHalfPulseSeconds, .onComplete = [this] { TweenToPulsationValue(); }});
}

void TileController::StopPulsation() {
  StopTweens(object());
  OnColorUpdated(isDarkened_ ? initialDarkColor : initialNormalColor);
}

// The flag changes only after the blend has started. StopPulsation, called on the way, still reads
// the old value and so resets the body to the colour that the blend starts from. undarken relies
// on the same order.
void TileController::darken() {
  if (!isDarkened_) StartDarken();
  isDarkened_ = true;
}

void TileController::undarken() {
  if (isDarkened_) StartUndarken();
  isDarkened_ = false;
}

void TileController::StartDarken() {
  if (mDarkMaterial) mRenderer->SetMaterial(mDarkMaterial);
  BlendBody(initialNormalColor, initialDarkColor);
}

void TileController::StartUndarken() { BlendBody(initialDarkColor, initialNormalColor); }

void TileController::BlendBody(Color from, Color to) {
  StopPulsation();
  ValueTo(object(), from, to, [this](Color color) { OnColorUpdated(color); },
          {.time = kDarkenSeconds});
}

void TileController::OnColorUpdated(Color color) {
  mRenderer->material().color = color;
  if (side_) side_->material().color = color;
}

void TileController::showSparkle(bool show) {
  if (!show) return HideEffect(hintParticleSystem);
  ShowEffect(hintParticleSystem);
  CallAfter(kSparkleSeconds, &TileController::hideSparkle);
}

// False only clears the flag. With the default fade, removeFromSlot is called at 0 seconds, the
// fade starts at 0.25, the tile is hidden at 1.75 and the board is told of the end at 2.25.
void TileController::setMatched(bool matched) {
  isMatched_ = matched;
  if (!matched) return;
  board().removeFromSlot(*this);
  CallAfter(kSecondsBeforeFade, &TileController::onMatchingAnimationTweenHalfFinished);
}

void TileController::onMatchingAnimationTweenHalfFinished() {
  ShowEffect(matchParticleSystem);
  // Has to precede the fade: it stops the object's tweens, which would include the fade, and it
  // sets the colour that the fade starts from.
  StopPulsation();
  FadeOutOnMatch();
  board().onTileMatchingAnimationHalfCompleted(*this);
  CallAfter(matchFade().reportSeconds, &TileController::onMatchingAnimationTweenFinished);
}

void TileController::FadeOutOnMatch() {
  const Color body = mRenderer->material().color;
  ValueTo(object(), body, body.WithAlpha(matchFade().finalAlpha),
          [this](Color color) { OnFadeoutColorUpdated(color); },
          {.time = matchFade().seconds, .onComplete = [this] { OnFadeoutColorCompleted(); }});
}

void TileController::OnFadeoutColorUpdated(Color color) {
  OnColorUpdated(color);
  // Only the alpha is passed on, so the pictures keep their own colours.
  for (const auto& renderer : faceRenderers) renderer->color.a = color.a;
}

void TileController::onMatchingAnimationTweenFinished() {
  board().onTileMatchingAnimationCompleted();
  makeInvisible();
}

void TileController::Describe(Schema<TileController>& schema) {
  schema.Field("is3D", &TileController::is3D)
      .Field("initialNormalColor", &TileController::initialNormalColor)
      .Field("initialDarkColor", &TileController::initialDarkColor)
      .Field("mDarkMaterial", &TileController::mDarkMaterial)
      .Field("pickupSound", &TileController::pickupSound);
}

// A tile at (0, 5) is 9995 away and one at (0, 3) is 9997, so the first comes earlier. Two missing
// tiles give -1 either way round; operator() tests b first, so that neither sorts before the
// other.
int TileComparer::Compare(const TileController* a, const TileController* b) {
  if (!a) return -1;
  if (!b) return 1;
  const auto distance = [](const TileController& tile) {
    return std::hypot(tile.getXPosition(), kStackingPointY - tile.getYPosition());
  };
  return (distance(*a) > distance(*b)) - (distance(*a) < distance(*b));
}

}  // namespace game::mahjong
