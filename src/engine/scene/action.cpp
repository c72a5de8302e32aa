/*
 * Turns text of the form PATH:METHOD(ARGUMENT) into an Action, and later carries out the call.
 * Read resolves the target first, because the method is looked up on that target and in turn
 * decides how the argument is parsed. The Action keeps only the method's name, so Invoke looks it
 * up again on each component at the time of the call.
 */
#include "engine/scene/action.h"

namespace game::inline engine {
namespace {

constexpr std::string_view kSetActive = "SetActive";

const TypeTable::Method* FindMethod(const Object& object, std::string_view name) {
  for (const Component* component : object.components()) {
    if (const auto* method = component->type().table.FindMethod(name)) return method;
  }
  return nullptr;
}

}  // namespace

void Action::Invoke(const Argument& value) const {
  if (!target) return;
  const Argument& given = std::holds_alternative<std::monostate>(argument) ? value : argument;
  // SetActive belongs to the object and not to a component, so it is handled before the components
  // are asked.
  if (method == kSetActive) return target->SetActive(detail::Parameter<bool>::From(given));
  // Each component that has the method gets the call, and the others return false, which is
  // ignored. The list is a copy, so a called method may add components.
  for (Component* component : target->components()) component->Call(method, given);
}

void Invoke(const Actions& actions, const Argument& value) {
  for (const Action& action : actions) action.Invoke(value);
}

void Codec<Action>::Read(const Source& source, Action& action) {
  const DataNode& node = source.node;
  const std::string_view text = node.text;
  const size_t open = text.find('(');
  const std::string_view call = text.substr(0, open);
  // The last colon before the parenthesis separates the two, so a path may hold colons itself:
  // "prefab:Box:Show" gives the path "prefab:Box" and the method "Show".
  const size_t colon = call.rfind(':');
  const bool hasArgument = open != std::string_view::npos;
  if (colon == 0 || colon == std::string_view::npos || (hasArgument && !text.ends_with(')'))) {
    node.Fail(fmt::format("\"{}\" is not of the form PATH:METHOD or PATH:METHOD(ARGUMENT)", text));
  }
  action.target = engine::Read<Handle<Object>>(node.WithText(call.substr(0, colon)), source.owner);
  action.method = call.substr(colon + 1);

  auto readArgument = &detail::Parameter<bool>::Read;
  if (action.method != kSetActive) {
    const TypeTable::Method* method = FindMethod(*action.target, action.method);
    if (!method) {
      node.Fail(fmt::format("nothing on {} has a method {}", action.target->name(), action.method));
    }
    readArgument = method->readArgument;
  }
  if (!hasArgument) return;
  if (!readArgument) node.Fail(fmt::format("{} takes no argument", action.method));
  // Drops both parentheses: in "@P:Go(.)" open is 5 and the size 8, which leaves 8 - 5 - 2 = 1
  // character, the ".".
  const DataNode argument = node.WithText(text.substr(open + 1, text.size() - open - 2));
  action.argument = readArgument({argument, source.owner});
}

void Codec<Action>::Copy(const Action& from, Action& to, const CloneMap& clones) {
  to = from;
  Codec<Handle<Object>>::Copy(from.target, to.target, clones);
  if (auto* reference = std::get_if<Handle<Referent>>(&to.argument)) {
    Codec<Handle<Referent>>::Copy(*reference, *reference, clones);
  }
}

}  // namespace game::inline engine
