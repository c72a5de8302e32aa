/*
 * Small scene components that react to a trigger, a key, a click or the passing of frames. They
 * share no state with each other. The frame rate readout is the one with a cycle: it gathers rates
 * over an interval of game time, reports their mean, then clears its sums for the next interval.
 */
#include "effects/props.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "services/consent/gdpr_dialog_controller.h"

namespace game::effects {
namespace {

constexpr float kBadFramesPerSecond = 10;
constexpr float kPoorFramesPerSecond = 30;

// Each limit belongs to the better colour: 10 is yellow and 30 is green.
Color ColorOfRate(float rate) {
  if (rate < kBadFramesPerSecond) return kRed;
  return rate < kPoorFramesPerSecond ? kYellow : kGreen;
}

}  // namespace

void StreetLight::Toggle() {
  // Both entries are indexed below, so a shorter list is logged and no pole is changed.
  if (lightPoles.size() < 2) return LogError("{} needs two light poles", object().path());
  SetActiveIfPresent(lightPoles[0], lightToggle);
  SetActiveIfPresent(lightPoles[1], !lightToggle);
}

void StreetLight::Describe(Schema<StreetLight>& schema) {
  schema.Field("lightToggle", &StreetLight::lightToggle)
      .Field("lightPoles", &StreetLight::lightPoles)
      .Method("Toggle", &StreetLight::Toggle);
}

void LevelJump::OnTriggerEnter(Collider& other) {
  // A `Collider2D` can arrive here as a plain `Collider`, so the cast sorts it out.
  if (!dynamic_cast<Collider2D*>(&other)) Scenes::Load(levelName);
}

void LevelJump::Describe(Schema<LevelJump>& schema) {
  schema.Field("levelName", &LevelJump::levelName);
}

void Pauser::OnFrame() {
  // Acts on release, so holding the key down does not flip the flag again and again.
  if (Input::Released(Key::P)) paused = !paused;
}

void HUDFPSOLD::OnBegin() {
  if (!object().Get<ScreenText>()) LogWarning("HUDFPSOLD needs a ScreenText on {}", name());
  timeleft = updateInterval;
}

void HUDFPSOLD::OnFrame() {
  if (Time::delta() <= 0) return;
  timeleft -= Time::delta();
  // The time scale over the frame's game time, which also holds as the scale is being changed.
  accum += 1 / Time::realDelta();
  ++frames;
  if (timeleft > 0) return;

  // This is the mean of the frames' own rates, not frames over time: frames of 0.01 and 0.03
  // seconds give (100 + 33.3) / 2 = 66.7, where two frames in 0.04 seconds would be 50.
  Report(accum / static_cast<float>(frames));
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}

void HUDFPSOLD::Report(float rate) {
  if (ScreenText* readout = object().Get<ScreenText>()) {
    readout->text = fmt::format("{:.2f} FPS", rate);
    readout->material().color = ColorOfRate(rate);
  }
  // The count and the extremes are kept even when there is no text to write to.
  ++totalFPSCounted;
  minFPS = std::min(minFPS, rate);
  maxFPS = std::max(maxFPS, rate);
}

void HUDFPSOLD::Describe(Schema<HUDFPSOLD>& schema) {
  schema.Field("updateInterval", &HUDFPSOLD::updateInterval);
}

void TestController::OnClick(int /*index*/) {
  services::GDPRDialogController::CreateInstance(true);
}

void TestController::Describe(Schema<TestController>& schema) {
  schema.Method("OnClick", &TestController::OnClick);
}

}  // namespace game::effects
