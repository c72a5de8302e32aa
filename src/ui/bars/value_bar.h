// Bars that show a value between 0 and a full one.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text.h"

namespace game::ui {

/// What sliders and health bars share: the sprite on the child "Bar", as long as the value and
/// coloured by it. Without a positive full value, nothing is redrawn and the percentage is 0.
class ValueBar : public Component {
 public:
  /// At the full value, at half of it and at 0.
  Color startColor = kGreen;
  Color midColor = kYellow;
  Color endColor = kRed;
  /// Negative until it is first set or drawn.
  float value = -1e9f;

  void OnCreated() override;
  void OnBegin() override { UpdateBar(); }

  virtual void SetValue(int newValue);
  int GetPercentValue() const;
  virtual void UpdateBar();

  static void Describe(Schema<ValueBar>& schema);

 protected:
  virtual float fullValue() const = 0;
  virtual void Draw(float fraction);

 private:
  Handle<SpriteRenderer> bar;
  Vec3 scalingFactor{1};
};

/// Also shows the percentage, on a bitmap text among its children.
class HealthBar : public ValueBar {
 public:
  float defaultValue = 100;

  void SetValue(int newValue) override;
  virtual void SetDefaultValue(int newValue) { defaultValue = newValue; }
  float GetDefaultValue() const { return defaultValue; }

  static void Describe(Schema<HealthBar>& schema);

 protected:
  float fullValue() const override { return defaultValue; }
  void SetText(std::string_view text);
};

/// Shows the value itself instead.
class HealthTextBar : public HealthBar {
 public:
  void OnBegin() override;

  void SetValue(int newValue) override;
  /// Leaves the bar as it is.
  void SetValue(std::string_view text) { SetText(text); }
};

}  // namespace game::ui
