// Texts that count from one value to another in game time, with a tick for each new value.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace game::ui {

/// Writes into every text on its own object.
class CountingText : public Component {
 public:
  const AudioClip* countingAudioClip = nullptr;
  const AudioClip* endCountingAudioClip = nullptr;

  /// Shows "0", unless it has been given something to show already.
  void OnBegin() override;

  void SetText(std::string_view text);
  /// The object is sent "OnCountingCompleted", with this counter, at the end of every count.
  void AddListener(Object& listener);
  /// The text stays as it is until the first new value.
  virtual void StartCounting(int initial, int target, float timeInSeconds, std::string_view suffix);
  virtual void onTweenUpdateCallBack(int newValue);
  virtual void onTweenCompleteCallBack();

  static void Describe(Schema<CountingText>& schema);

 protected:
  void Count(float from, float to, float seconds, std::function<void(float)> update);

  std::string suffix;

 private:
  int currentValue = 0;
  std::vector<Handle<Object>> listeners;
  bool hasText_ = false;
};

/// Counts seconds, and shows them as a clock does.
class TimeCountingText : public CountingText {
 public:
  void StartCountingTime(float initial, float target, float timeInSeconds, std::string_view suffix,
                         std::string_view prefix);
  void onTweenFloatUpdateCallBack(float newValue);

 private:
  std::string prefix;
  float timeCurrentValue = 0;
  std::string timeString;
};

}  // namespace game::ui
