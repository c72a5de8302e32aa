/*
 * Starts tweens on an object's scale or a sprite's colour, and plays an object's own sound.
 * Effects with two stages chain them: the first tween's completion callback starts the second.
 * These callbacks hold a plain `this`, and so use the component's fields as they stand when a
 * stage begins.
 */
#include "ui/motion/tween_effects.h"

#include "core/sound_fx_manager.h"
#include "engine/render/renderer.h"

namespace game::ui {

void PlayOwnSound(const Object& object) {
  AudioSource* source = object.Get<AudioSource>();
  if (!source) return;
  Log("audioSource={}", source->name());
  if (auto sounds = core::SoundFxManager::GetInstance()) sounds->Play(source);
}

Routine PulsationScript::Pulsate() {
  // With a count of 2 at creation, shouldLoop is false: two calls that run their course bring it
  // to 0, and a third ends here.
  if (!shouldLoop && numberOfTimes <= 0) co_return;
  co_await Seconds(delayTime);
  PunchScale(object(), WithZ(targetScale, 0), {.time = speed});
  if (!shouldLoop) --numberOfTimes;
}

void PulsationScript::Describe(Schema<PulsationScript>& schema) {
  schema.Base<Component>()
      .Field("speed", &PulsationScript::speed)
      .Field("delayTime", &PulsationScript::delayTime)
      .Field("targetScale", &PulsationScript::targetScale)
      .Field("numberOfTimes", &PulsationScript::numberOfTimes)
      .Method("StartPulsating", &PulsationScript::StartPulsating);
}

void PunchToScale::StartPunching(Vec3 fromScale) {
  const auto restore = [this] {
    ScaleTo(object(), originalScale, {.time = restoringTimeInSecond});
  };
  object().SetLocalScale(fromScale);
  // The goal comes from the scale stored at creation, not from fromScale: 1 with a ratio of 1.25
  // swells to 1.25, then returns to 1.
  ScaleTo(object(), originalScale * punchRatio, {.time = punchTimeInSecond, .onComplete = restore});
}

void PunchToScale::Describe(Schema<PunchToScale>& schema) {
  schema.Base<Component>()
      .Field("punchRatio", &PunchToScale::punchRatio)
      .Field("punchTimeInSecond", &PunchToScale::punchTimeInSecond)
      .Field("restoringTimeInSecond", &PunchToScale::restoringTimeInSecond);
}

void SpriteFaderScript::FadeInThenOut() {
  FadeTo(targetColor, {.onComplete = [this] { OnFadeInBeforeOutCompleteCallBack(); }});
}

void SpriteFaderScript::OnFadeInBeforeOutCompleteCallBack() {
  // The delay is the hold. With the defaults, 3 seconds in, 3 held and 3 out make 9.
  FadeTo(kClear, {.delay = delayInBetween});
}

void SpriteFaderScript::FadeTo(Color color, TweenOptions options) {
  const auto update = [this](Color step) { OnColorUpdated(step); };
  // Replaces any time the caller gave, so both fades last equally long.
  options.time = tweenDuration;
  ValueTo(object(), object().Get<SpriteRenderer>()->color, color, update, std::move(options));
}

void SpriteFaderScript::OnColorUpdated(Color color) {
  object().Get<SpriteRenderer>()->color = color;
}

void SpriteFaderScript::Describe(Schema<SpriteFaderScript>& schema) {
  schema.Base<Component>()
      .Field("targetColor", &SpriteFaderScript::targetColor)
      .Field("tweenDuration", &SpriteFaderScript::tweenDuration)
      .Field("delayInBetween", &SpriteFaderScript::delayInBetween);
}

}  // namespace game::ui
