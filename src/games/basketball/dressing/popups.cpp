/*
 * Shows pop-ups by switching their objects on, and lets the components on them do the rest.
 * Activating a TextAnimate punches it in, its frames fade it until it switches itself off, and
 * that resets it for the next showing. An xtraPopUp runs once: the end of its swelling starts the
 * fade, and the end of the fade destroys the object.
 */
#include "games/basketball/dressing/popups.h"

#include "core/sound_fx_manager.h"
#include "engine/render/tint.h"
#include "engine/scene/time.h"

namespace game::basketball {
namespace {

constexpr Vec3 kPunch{0.8f, 0.8f, 1};
constexpr Vec3 kUpsideDownDegrees{0, 0, -179};
constexpr float kFadeDelaySeconds = 0.4f;
constexpr float kFadeStep = 0.01f;

constexpr Vec3 kSwollenScale{2, 2, 0.001f};
constexpr float kSwellSeconds = 0.8f;
constexpr float kFadeOutSeconds = 2.7f;

}  // namespace

void ShowPopup(Text& popup) {
  // Switching off first makes OnDeactivated reset a pop-up that is still showing; switching on
  // alone would change nothing then.
  popup.object().SetActive(false);
  popup.object().SetActive(true);
}

void ShowPopup(Text& popup, std::string_view message) {
  popup.text = message;
  ShowPopup(popup);
}

void PopupController::Describe(Schema<PopupController>& schema) {
  schema.Field("inARowTxt", &PopupController::inARowTxt)
      .Field("plusScoreTxt", &PopupController::plusScoreTxt)
      .Field("plusBallTxt", &PopupController::plusBallTxt)
      .Field("plusDotsTxt", &PopupController::plusDotsTxt);
}

void TextAnimate::OnActivated() {
  PunchScale(object(), kPunch);
  if (rotate) object().SetEulerAngles(kUpsideDownDegrees);
}

void TextAnimate::OnFrame() {
  timer += Time::delta();
  // With a fadeSpeed of 1 this takes about 99 frames from full alpha to the limit below.
  if (timer > kFadeDelaySeconds) alpha() -= fadeSpeed * kFadeStep;
  if (alpha() <= kFadeStep) object().SetActive(false);
}

void TextAnimate::OnDeactivated() {
  // Tweens stop before the scale is restored, or a punch still running could overwrite it.
  StopTweens(object());
  object().SetLocalScale(startScale_);
  alpha() = 1;
  timer = 0;
}

void TextAnimate::Describe(Schema<TextAnimate>& schema) {
  schema.Field("rotate", &TextAnimate::rotate).Field("fadeSpeed", &TextAnimate::fadeSpeed);
}

void xtraPopUp::OnBegin() {
  ScaleTo(object(), kSwollenScale,
          {.time = kSwellSeconds, .ease = Ease::InOutBack, .onComplete = [this] { fadeOut(); }});
  core::PlaySound(soundEffect);
}

void xtraPopUp::fadeOut() {
  const Color color = Tint::Of(object()).color();
  ValueTo(object(), color, color.WithAlpha(0),
          [this](Color now) { Tint::Of(object()).SetColor(now); },
          {.time = kFadeOutSeconds, .ease = Ease::InOutBack, .onComplete = [this] { destroy(); }});
}

void xtraPopUp::Describe(Schema<xtraPopUp>& schema) {
  schema.Field("soundEffect", &xtraPopUp::soundEffect);
}

}  // namespace game::basketball
