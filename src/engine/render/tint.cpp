/*
 * Setting a tint multiplies the tints of all ancestors together, then walks down the object's own
 * subtree and writes the running product into the material of each renderer found there.
 */
#include "engine/render/tint.h"

#include "engine/render/renderer.h"

namespace game::inline engine {
namespace {

Color OwnTint(const Object& object) {
  const Tint* tint = object.Get<Tint>();
  return tint ? tint->color() : kWhite;
}

void Spread(Object& object, Color inherited) {
  // Each level multiplies once more: a channel of 0.5 on the parent and 0.5 on the child gives the
  // child's renderers 0.25.
  const Color color = inherited * OwnTint(object);
  for (Component* component : object.components()) {
    if (auto* renderer = dynamic_cast<Renderer*>(component)) renderer->material().color = color;
  }
  for (Object* child : object.children()) Spread(*child, color);
}

}  // namespace

Tint& Tint::Of(Object& object) {
  Tint* tint = object.Get<Tint>();
  return tint ? *tint : object.Add<Tint>();
}

void Tint::SetColor(Color color) {
  color_ = color;
  Color inherited;
  for (const Object* above = object().parent(); above; above = above->parent()) {
    inherited = inherited * OwnTint(*above);
  }
  Spread(object(), inherited);
}

void Tint::Describe(Schema<Tint>& schema) { schema.Field("color", &Tint::color_); }

}  // namespace game::inline engine
