// Timer: a level's clock. It counts whole seconds of game time from its creation.
#pragma once

#include <string>

#include "engine/render/text.h"

namespace game::dots {

class Timer : public Component {
 public:
  /// The text on its own object unless set.
  Handle<Text> uiText;
  int timeInSeconds = 0;

  void OnCreated() override;

  /// Begins at 0, unless it is running.
  void Start();
  void Stop();
  void Reset();
  /// Shows "01:05"; the minutes have no upper bound.
  void ApplyTime();
  static std::string GetNumberWithZeroFormat(int number);

  static void Describe(Schema<Timer>& schema);

 private:
  Routine Wait();

  bool isRunning = false;
};

}  // namespace game::dots
