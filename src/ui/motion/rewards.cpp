/*
 * Reveals earned stars in a chain of delayed calls, and runs score popups through growing, rising
 * and removal. ShowStars starts the chain; AnimateStar and DoneAnimatingStar then alternate until
 * the last earned star is done. The popups share one delay, which each takes and then lengthens
 * for the next.
 */
#include "ui/motion/rewards.h"

#include <algorithm>

#include "core/sound_fx_manager.h"

namespace game::ui {
namespace {

constexpr int kMostStars = 3;
// The wait before the first star, the time a star grows, and so the gap between two stars.
constexpr float kStarSeconds = 2;
constexpr float kBitmapMessageSeconds = 0.5f;

constexpr float kStaggerSeconds = 0.05f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kRiseUnits = 1.05f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kRemovalSeconds = 0.2f;

}  // namespace

void StarDisplayController::OnCreated() {
  messageBitmap = object().GetInChildren<BitmapText>();
  messageTextMesh = object().GetInChildren<TextMesh>();
  SetMessage("");
  // Not at each activation, when a star that was never revealed has no size.
  for (const Handle<Object>& star : starObjs) originalScale.push_back(star->localScale());
}

void StarDisplayController::OnActivated() {
  for (const Handle<Object>& star : starObjs) star->SetLocalScale({});
}

void StarDisplayController::ShowStars(int count, std::vector<std::string> starMessages) {
  messages = std::move(starMessages);
  Log("display stars with {}", count);
  // Limited by the stars there are: a count of 5 gives 3 with three objects and 2 with two, and a
  // negative count gives none.
  numOfStars = std::clamp(count, 0, std::min<int>(kMostStars, starObjs.size()));
  if (numOfStars > 0) CallAfter(kStarSeconds, &StarDisplayController::AnimateStar);
}

void StarDisplayController::AnimateStar() {
  Log("AnimateStar numOfStars={} currentStarIndex={}", numOfStars, currentStarIndex);
  const int index = currentStarIndex;
  // A star without a sound or message of its own is still revealed, silently or with blank text.
  if (index < std::ssize(starSounds)) core::PlaySound(starSounds[index]);
  SetMessage(index < std::ssize(messages) ? messages[index] : "");
  if (messageBitmap) {
    ScaleTo(messageBitmap->object(), Vec3(1),
            {.time = kBitmapMessageSeconds, .ease = Ease::InOutBack});
  }
  if (messageTextMesh) {
    // The plain text grows from nothing for each star, while the bitmap text grows from whatever
    // scale it has.
    messageTextMesh->object().SetLocalScale({});
    ScaleTo(messageTextMesh->object(), Vec3(1), {.ease = Ease::InExpo});
    Log("setting text to {}", messageTextMesh->text);
  }
  starObjs[index]->SetLocalScale({});
  ScaleTo(*starObjs[index], originalScale[index], {.time = kStarSeconds, .ease = Ease::InOutBack});
  // Matches the growth above, so the next star starts when this one has its full size.
  CallAfter(kStarSeconds, &StarDisplayController::DoneAnimatingStar);
}

void StarDisplayController::DoneAnimatingStar() {
  SetMessage("");
  // The index counts from 0. With two stars, 0 goes on to 1, and 1 stops there because 1 + 1
  // reaches the count.
  if (currentStarIndex + 1 >= numOfStars) return;
  ++currentStarIndex;
  AnimateStar();
}

void StarDisplayController::SetMessage(std::string_view message) {
  for (Text* label : {messageBitmap, messageTextMesh}) {
    if (label) label->text = message;
  }
}

void StarDisplayController::Describe(Schema<StarDisplayController>& schema) {
  schema.Base<Component>()
      .Field("starObjs", &StarDisplayController::starObjs)
      .Field("starSounds", &StarDisplayController::starSounds);
}

void ScorePopupItem::OnBegin() {
  // The delay is shared, so each popup that begins sets it back for all of them.
  delay = kStaggerSeconds;
  object().SetLocalScale({0, 0, 1});
}

void ScorePopupItem::BringItForward(int score) {
  myTextMesh->text = std::to_string(score);
  for (Text* shadow : {myShadowTextMeshLeft, myShadowTextMeshRight}) {
    if (shadow) shadow->text = myTextMesh->text;
  }
  // The present delay is used before it is lengthened: from 0.05, three calls in a row start after
  // 0.05, 0.10 and 0.15 seconds.
  CallAfter(delay, &ScorePopupItem::ZoomIn);
  delay += kStaggerSeconds;
}

void ScorePopupItem::ZoomIn() {
  core::PlaySound(&core::SoundFxManager::scoreSound);
  ScaleTo(object(), Vec3(1), {.time = kGrowSeconds});
  // The rise is measured from where the popup stands now, so it has to be placed before its delay
  // runs out.
  MoveTo(object(), object().position() + kUp * kRiseUnits);
  // Shrinking starts once the growth has had its full time.
  CallAfter(kGrowSeconds, &ScorePopupItem::ZoomOut);
}

void ScorePopupItem::ZoomOut() {
  ScaleTo(object(), Vec3(0), {.time = kShrinkSeconds});
  object().Destroy(kRemovalSeconds);
}

void ScorePopupItem::Describe(Schema<ScorePopupItem>& schema) {
  schema.Base<Component>()
      .Field("myTextMesh", &ScorePopupItem::myTextMesh)
      .Field("myShadowTextMeshLeft", &ScorePopupItem::myShadowTextMeshLeft)
      .Field("myShadowTextMeshRight", &ScorePopupItem::myShadowTextMeshRight);
}

}  // namespace game::ui
