/*
 * Runs a tween from one number to another and rewrites the texts as it goes. StartCounting and
 * StartCountingTime store the suffix and the starting value, then hand Count a callback for each
 * step. Every count ends in onTweenCompleteCallBack, which plays the end sound and tells the
 * listeners.
 */
#include "ui/bars/counting_text.h"

#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "engine/render/text.h"

namespace game::ui {

void CountingText::OnBegin() {
  // In a dialog that starts hidden, this comes a frame after the dialog has been filled in.
  if (!hasText_) SetText("0");
}

void CountingText::SetText(std::string_view text) {
  hasText_ = true;
  for (Component* component : object().components()) {
    if (auto* label = dynamic_cast<Text*>(component)) label->text = text;
  }
}

void CountingText::AddListener(Object& listener) {
  if (listeners.empty()) Log("audioSource={}", object().Get<AudioSource>() ? name() : "");
  listeners.emplace_back(&listener);
}

void CountingText::StartCounting(int initial, int target, float timeInSeconds,
                                 std::string_view newSuffix) {
  currentValue = initial;
  suffix = newSuffix;
  Count(initial, target, timeInSeconds,
        [this](float value) { onTweenUpdateCallBack(RoundToInt(value)); });
}

void CountingText::Count(float from, float to, float seconds, std::function<void(float)> update) {
  // Both callbacks hold this counter, so the tween must not outlive it.
  ValueTo(object(), from, to, std::move(update),
          {.time = seconds, .onComplete = [this] { onTweenCompleteCallBack(); }});
}

void CountingText::onTweenUpdateCallBack(int newValue) {
  // Many steps round to the same integer, and each would tick without this test. From 0, a step of
  // 0.4 is skipped and one of 0.6 shows 1.
  if (newValue == currentValue) return;
  core::PlaySound(countingAudioClip);
  currentValue = newValue;
  SetText(std::to_string(currentValue) + suffix);
}

void CountingText::onTweenCompleteCallBack() {
  core::PlaySound(endCountingAudioClip);
  // Goes through a copy, since a listener that adds another while being told could move the
  // vector's storage.
  for (Object* listener : std::vector(listeners)) {
    if (listener) listener->Send("OnCountingCompleted", Handle<Referent>(this));
  }
  Log("onTweenCompleteCallBack");
}

void CountingText::Describe(Schema<CountingText>& schema) {
  schema.Base<Component>()
      .Field("countingAudioClip", &CountingText::countingAudioClip)
      .Field("endCountingAudioClip", &CountingText::endCountingAudioClip);
}

void TimeCountingText::StartCountingTime(float initial, float target, float timeInSeconds,
                                         std::string_view newSuffix, std::string_view newPrefix) {
  // Otherwise a count whose first text equals the last one of the count before would show it
  // without a tick.
  timeString.clear();
  timeCurrentValue = initial;
  suffix = newSuffix;
  prefix = newPrefix;
  Count(initial, target, timeInSeconds, [this](float value) { onTweenFloatUpdateCallBack(value); });
}

void TimeCountingText::onTweenFloatUpdateCallBack(float newValue) {
  if (newValue == timeCurrentValue) return;
  const std::string time = core::Util::GetTimeTextFromSeconds(newValue);
  // One text may cover several values. The tick and timeCurrentValue follow the text, while
  // SetText below can run again with the same one.
  if (time != timeString) {
    timeString = time;
    core::PlaySound(countingAudioClip);
    timeCurrentValue = newValue;
  }
  SetText(prefix + time + suffix);
}

}  // namespace game::ui
