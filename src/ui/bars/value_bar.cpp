/*
 * Keeps a value and draws it as the width and colour of a sprite. SetValue goes through UpdateBar,
 * which raises negatives to 0 and passes the fraction to the virtual Draw; the health bars add a
 * text.
 */
#include "ui/bars/value_bar.h"

#include <algorithm>
#include <cmath>

namespace game::ui {

void ValueBar::OnCreated() {
  bar = object().Child<SpriteRenderer>("Bar");
  if (bar) scalingFactor = bar->object().localScale();
}

void ValueBar::SetValue(int newValue) {
  value = newValue;
  UpdateBar();
}

int ValueBar::GetPercentValue() const {
  // There is no upper limit: 150 out of 100 gives 150.
  return fullValue() > 0 ? RoundToInt(std::max(value, 0.0f) / fullValue() * 100) : 0;
}

void ValueBar::UpdateBar() {
  value = std::max(value, 0.0f);
  if (fullValue() > 0) Draw(value / fullValue());
}

void ValueBar::Draw(float fraction) {
  if (!bar) return;
  // This is 0 at half and 1 at either end, so a fraction of 0.75 gives 0.5, between midColor and
  // startColor. Above full the colour holds while the width still grows.
  const float fromMiddle = std::min(std::abs(2 * fraction - 1), 1.0f);
  bar->material().color = Mix(midColor, fraction > 0.5f ? startColor : endColor, fromMiddle);
  bar->object().SetLocalScale({scalingFactor.x * fraction, 1, 1});
}

void ValueBar::Describe(Schema<ValueBar>& schema) {
  schema.Base<Component>()
      .Field("startColor", &ValueBar::startColor)
      .Field("midColor", &ValueBar::midColor)
      .Field("endColor", &ValueBar::endColor)
      .Field("value", &ValueBar::value);
}

void HealthBar::SetValue(int newValue) {
  // Must be compared before the base class stores the new value.
  const bool hasChanged = newValue != value;
  ValueBar::SetValue(newValue);
  if (hasChanged) SetText(fmt::format("{}%", GetPercentValue()));
}

void HealthBar::SetText(std::string_view text) {
  if (Text* label = object().GetInChildren<BitmapText>()) label->text = text;
}

void HealthBar::Describe(Schema<HealthBar>& schema) {
  schema.Base<ValueBar>().Field("defaultValue", &HealthBar::defaultValue);
}

void HealthTextBar::OnBegin() {
  HealthBar::OnBegin();
  SetText("0");
}

void HealthTextBar::SetValue(int newValue) {
  HealthBar::SetValue(newValue);
  // Replaces the percentage: 30 out of 60 reads "30", not "50%".
  SetText(std::to_string(newValue));
}

}  // namespace game::ui
