// Action: a call that data binds to something that happens, such as a click.
//
//   onClick="/UIEvents:LoadMainScene"                a described method of the object at that path
//   onClick="@Glue:ExitConfirmDialogEvent(.)"        with an argument, read as its parameter's type
//   onClick=".:PlayClickSound, @Panel:SetActive(true)"        several; every object has SetActive
//
// The target and the method are checked when the data is read.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game::inline engine {

struct Action {
  Handle<Object> target;
  std::string method;
  Argument argument;

  /// Makes the call, on an inactive target too. `value` stands in when the data gave no argument.
  void Invoke(const Argument& value = {}) const;
};

using Actions = std::vector<Action>;

void Invoke(const Actions& actions, const Argument& value = {});

template <>
struct Codec<Action> {
  static void Read(const Source& source, Action& action);
  static void Copy(const Action& from, Action& to, const CloneMap& clones);
};

}  // namespace game::inline engine
