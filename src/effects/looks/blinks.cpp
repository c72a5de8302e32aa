/*
 * Steps a texture window through a sheet, or toggles a renderer on a timer. BlinkAnimation counts
 * physics steps and advances only while shouldBlink is set, which the return to frame 0 clears.
 * BlinkXTimes reschedules its own Blink until the count is used up; ShowThenBlink and
 * StartBlinking both go through Show, so their runs begin visible and from zero.
 */
#include "effects/looks/blinks.h"

#include "engine/render/renderer.h"

namespace game::effects {
namespace {

Material& SharedMaterialOf(const Object& object) {
  return *object.Get<Renderer>()->sharedMaterial();
}

}  // namespace

void BlinkAnimation::OnBegin() {
  // With a count of 0, OnPhysicsStep would take a remainder by zero, so the component is switched
  // off instead.
  if (columns < 1 || rows < 1) {
    LogError("{} has a sheet of {} by {} frames", object().path(), columns, rows);
    SetEnabled(false);
    return;
  }
  SharedMaterialOf(object()).textureScale = 1.0f / Vec2(columns, rows);
}

void BlinkAnimation::Blink() {
  shouldBlink = true;
  delay = rate;
}

void BlinkAnimation::OnPhysicsStep() {
  if (--delay >= 0 || !shouldBlink) return;
  delay = rate;
  index = (index + 1) % (columns * rows);
  shouldBlink = index != 0;
  // In a sheet of 2 by 2, frame 3 is column 1 and row 1, which gives an offset of (0.5, 0.5).
  SharedMaterialOf(object()).textureOffset =
      Vec2(index % columns, index / columns) / Vec2(columns, rows);
}

void BlinkAnimation::Describe(Schema<BlinkAnimation>& schema) {
  schema.Field("shouldBlink", &BlinkAnimation::shouldBlink)
      .Field("columns", &BlinkAnimation::columns)
      .Field("rows", &BlinkAnimation::rows)
      .Field("rate", &BlinkAnimation::rate)
      .Field("delay", &BlinkAnimation::delay)
      .Method("Blink", &BlinkAnimation::Blink);
}

void BlinkXTimes::Show() {
  object().Get<Renderer>()->SetEnabled(true);
  numberOfTimesBlinked = 0;
}

void BlinkXTimes::ShowThenBlink(float howManySecondsToShowBeforeBlinking) {
  Show();
  CallAfter(howManySecondsToShowBeforeBlinking, &BlinkXTimes::Blink);
}

void BlinkXTimes::StartBlinking() {
  Show();
  Blink();
}

void BlinkXTimes::Blink() {
  Renderer& renderer = *object().Get<Renderer>();
  // Each call counts as one, whether it shows or hides: with 4 to blink, the calls hide, show and
  // hide, and the fourth hides and schedules nothing.
  const bool goesOn = ++numberOfTimesBlinked < numberOfTimesToBlink;
  renderer.SetEnabled(goesOn && !renderer.enabled());
  if (goesOn) CallAfter(intervalInSeconds, &BlinkXTimes::Blink);
}

void BlinkXTimes::Describe(Schema<BlinkXTimes>& schema) {
  schema.Field("intervalInSeconds", &BlinkXTimes::intervalInSeconds)
      .Field("numberOfTimesToBlink", &BlinkXTimes::numberOfTimesToBlink)
      .Method("ShowThenBlink", &BlinkXTimes::ShowThenBlink)
      .Method("StartBlinking", &BlinkXTimes::StartBlinking)
      .Method("Blink", &BlinkXTimes::Blink);
}

}  // namespace game::effects
