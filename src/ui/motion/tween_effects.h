// Small effects that dialogs and screens start with a call. All of them run in game time.
#pragma once

#include "engine/scene/component.h"

namespace game::ui {

/// Plays the object's audio source as a sound effect, if it has one.
void PlayOwnSound(const Object& object);

/// Punches its scale once for each call, after a delay.
class PulsationScript : public Component {
 public:
  float speed = 1;      ///< The length of the punch, in seconds.
  float delayTime = 2;  ///< Seconds.
  Vec3 targetScale;     ///< The size of the punch, in x and y.
  /// How many calls are still answered; 0 at creation for all of them.
  int numberOfTimes = 0;

  void OnCreated() override { shouldLoop = numberOfTimes <= 0; }

  void StartPulsating() { StartRoutine(&PulsationScript::Pulsate); }

  static void Describe(Schema<PulsationScript>& schema);

 private:
  Routine Pulsate();

  bool shouldLoop = true;
};

/// Swells past the scale it was created with, then settles there.
class PunchToScale : public Component {
 public:
  float punchRatio = 1.25f;
  float punchTimeInSecond = 0.25f;
  float restoringTimeInSecond = 0.25f;

  void OnCreated() override { originalScale = object().localScale(); }

  void StartPunching(Vec3 fromScale);

  static void Describe(Schema<PunchToScale>& schema);

 private:
  Vec3 originalScale{1};
};

/// Fades its sprite to a colour, holds it, and fades it away again.
class SpriteFaderScript : public Component {
 public:
  Color targetColor = kCyan;
  float tweenDuration = 3;   ///< Seconds, each way.
  float delayInBetween = 3;  ///< Seconds.

  /// Clears the sprite at once. A running fade goes on.
  void FadeOut() { OnColorUpdated(kClear); }
  void FadeInThenOut();

  static void Describe(Schema<SpriteFaderScript>& schema);

 private:
  void FadeTo(Color color, TweenOptions options);
  void OnColorUpdated(Color color);
  void OnFadeInBeforeOutCompleteCallBack();
};

}  // namespace game::ui
