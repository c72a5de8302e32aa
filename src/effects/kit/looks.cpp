/*
 * Moves colours and the main camera a little on each frame. VPKAnimateColors has one way of
 * blending: a small share per frame eases towards the current colour, and a share of 1, from
 * SetColor, sets it outright. VPKShakeCamera wears down its own strength and shakeTime while it
 * shakes, so StartShake first restores them from the copies that OnBegin took.
 */
#include "effects/kit/looks.h"

#include <algorithm>

#include "effects/kit/wait.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/text.h"
#include "engine/scene/time.h"

namespace game::effects::VPK {

void VPKAnimateColors::OnFrame() {
  if (isPaused) return SetColor();
  if (changeTime > 0) CountTime();
  // The share is of the distance still left, so the change slows as it nears the colour. The clamp
  // keeps a long frame from overshooting: a speed of 4 over 0.5 s gives 2, which is cut to 1.
  Approach(std::clamp(changeSpeed * Time::delta(), 0.0f, 1.0f));
}

void VPKAnimateColors::CountTime() {
  if (changeTimeCount < changeTime) {
    changeTimeCount += Time::delta();
    return;
  }
  changeTimeCount = 0;
  // The signed size makes an empty list compare against -1, so the index does not step up there.
  // Without looping, the last colour stays.
  if (colorIndex < std::ssize(colorList) - 1) {
    ++colorIndex;
  } else if (isLooping) {
    colorIndex = 0;
  }
}

void VPKAnimateColors::Approach(float share) {
  if (colorIndex < 0 || colorIndex >= std::ssize(colorList)) return;
  const Color wanted = colorList[colorIndex];
  if (auto text = object().Get<Text>()) text->color = Mix(text->color, wanted, share);
  if (auto sprite = object().Get<SpriteRenderer>()) {
    sprite->color = Mix(sprite->color, wanted, share);
  }
}

void VPKAnimateColors::Describe(Schema<VPKAnimateColors>& schema) {
  schema.Field("colorList", &VPKAnimateColors::colorList)
      .Field("colorIndex", &VPKAnimateColors::colorIndex)
      .Field("changeTime", &VPKAnimateColors::changeTime)
      .Field("changeSpeed", &VPKAnimateColors::changeSpeed)
      .Field("isPaused", &VPKAnimateColors::isPaused)
      .Field("isLooping", &VPKAnimateColors::isLooping)
      .Method("SetColor", &VPKAnimateColors::SetColor);
}

void VPKShakeCamera::OnBegin() {
  strengthDefault = strength;
  shakeTimeDefault = shakeTime;
  if (playOnStart) StartRoutine(&VPKShakeCamera::ShakeAfterDelay);
}

Routine VPKShakeCamera::ShakeAfterDelay() {
  co_await WaitASec(delay);
  StartShake();
}

void VPKShakeCamera::StartShake() {
  isShaking = true;
  strength = strengthDefault;
  shakeTime = shakeTimeDefault;
}

void VPKShakeCamera::OnFrame() {
  const Camera* camera = isShaking ? Camera::Main() : nullptr;
  if (!camera) return;

  Vec3 offset;
  if (shakeTime > 0) {
    shakeTime -= Time::delta();
    for (int axis = 0; axis < Vec3::length(); ++axis) {
      offset[axis] = Random().Float(-strength[axis], strength[axis]);
    }
    // Applied per frame: with a decay of 0.8, a strength of 1 becomes 0.8 and then 0.64.
    strength *= decay;
  } else {
    shakeTime = 0;
    isShaking = false;
  }
  // Set from cameraOrigin and not from the camera's last place, so the strays do not add up.
  camera->object().SetPosition(cameraOrigin + offset);
}

void VPKShakeCamera::Describe(Schema<VPKShakeCamera>& schema) {
  schema.Field("cameraOrigin", &VPKShakeCamera::cameraOrigin)
      .Field("strength", &VPKShakeCamera::strength)
      .Field("decay", &VPKShakeCamera::decay)
      .Field("shakeTime", &VPKShakeCamera::shakeTime)
      .Field("playOnStart", &VPKShakeCamera::playOnStart)
      .Field("delay", &VPKShakeCamera::delay)
      .Method("StartShake", &VPKShakeCamera::StartShake);
}

}  // namespace game::effects::VPK
