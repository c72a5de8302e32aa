/*
 * Expands a tree of nodes by recursion. Expand fills in a node's own text and attributes,
 * ExpandChildren unrolls Repeat and splices in Include, and a node that names a prefab is laid
 * over that prefab's own expansion. Parameters travel down in a Scope. The user's node is expanded
 * in its own scope first, then BindParameters makes a fresh one for the prefab, so the prefab sees
 * nothing but its declared parameters.
 */
#include "engine/data/composition.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <span>

#include "engine/base/strings.h"
#include "engine/data/arithmetic.h"
#include "engine/data/assets.h"
#include "engine/data/codec.h"

namespace game::inline engine {
namespace {

// Stops a prefab that leads back to itself before the stack runs out. The scene is at depth 0, so
// 32 nested prefabs pass and the next fails.
constexpr int kDeepestPrefabChain = 32;

struct Scope {
  std::map<std::string, std::string, std::less<>> parameters;
  int prefabDepth = 0;
};

// The whole expression is tried as a parameter name first, so a parameter can hold any text. Only
// then is it arithmetic, where each name has to be a number: with n as "3", "n" gives "3" and
// "n+1" gives "4".
std::string ValueOf(std::string_view expression, const Scope& scope) {
  const auto& parameters = scope.parameters;
  if (const auto found = parameters.find(expression); found != parameters.end()) {
    return found->second;
  }
  const double value = Evaluate(expression, [&](std::string_view name) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) throw DataError(fmt::format("no parameter \"{}\"", name));
    if (const auto number = ParseFloat(found->second)) return *number;
    throw DataError(fmt::format("the parameter \"{}\" is not a number", name));
  });
  return fmt::format("{:.7g}", value);
}

/// The node's name and text, with each ${...} filled in.
DataNode Substitute(const DataNode& node, const Scope& scope) {
  DataNode result = node.WithText({});
  std::string_view rest = node.text;
  // Each round copies what lies before the opening and cuts rest behind the closing brace:
  // "a${x}b" has open at 1 and close at 4, and leaves "b". Filled-in values are not searched
  // again.
  for (size_t open = 0; (open = rest.find("${")) != std::string_view::npos;) {
    const size_t close = rest.find('}', open);
    if (close == std::string_view::npos) node.Fail("\"${\" is never closed");
    result.text += rest.substr(0, open);
    try {
      result.text += ValueOf(rest.substr(open + 2, close - open - 2), scope);
    } catch (const DataError& error) {
      node.Fail(error.what());
    }
    rest.remove_prefix(close + 1);
  }
  result.text += rest;
  return result;
}

void EraseNamed(std::vector<DataNode>& nodes, std::string_view name) {
  std::erase_if(nodes, [name](const DataNode& node) { return node.name == name; });
}

/// Whether `over` speaks of the same child object, or the same class of component, as `under`.
bool Covers(const DataNode& over, const DataNode& under) {
  // Objects are told apart by their name attribute, so comparing two of them fails if either lacks
  // it.
  return over.name == under.name &&
         (over.name != "Object" || over.Required("name").text == under.Required("name").text);
}

// A field may be written as an attribute or as a child, so it is erased from both lists before the
// new one goes in. It is replaced whole, not merged.
void OverlayComponent(DataNode& under, DataNode&& over) {
  for (auto list : {&DataNode::attributes, &DataNode::children}) {
    for (DataNode& field : over.*list) {
      EraseNamed(under.attributes, field.name);
      EraseNamed(under.children, field.name);
      (under.*list).push_back(std::move(field));
    }
  }
}

void OverlayObject(DataNode& under, DataNode&& over) {
  for (DataNode& attribute : over.attributes) {
    EraseNamed(under.attributes, attribute.name);
    under.attributes.push_back(std::move(attribute));
  }
  const size_t inheritedCount = under.children.size();
  for (DataNode& child : over.children) {
    // Only inherited children can match, so two new components of one class both stay. The span is
    // made anew each time because push_back may move the children.
    const std::span inherited(under.children.data(), inheritedCount);
    const auto match = std::ranges::find_if(
        inherited, [&](const DataNode& other) { return Covers(child, other); });
    if (match == inherited.end()) {
      under.children.push_back(std::move(child));
    } else if (child.name == "Object") {
      OverlayObject(*match, std::move(child));
    } else {
      OverlayComponent(*match, std::move(child));
    }
  }
}

const DataNode& PrefabFile(const DataNode& name) {
  return *CachedAsset<DataNode>(name.text, [&] {
    std::filesystem::path path;
    try {
      path = RequireAsset("prefabs", name.text, "xml");
    } catch (const DataError& error) {
      name.Fail(error.what());
    }
    DataNode root = DataNode::Load(path);
    if (root.name != "Object") root.Fail("a prefab's root is an <Object>");
    return root;
  });
}

/// Takes the prefab's parameters out of its user's attributes.
Scope BindParameters(const DataNode& prefab, DataNode& user, int depth) {
  // The scope fills in order, so a default may refer to parameters declared above it.
  Scope scope{.prefabDepth = depth};
  for (const DataNode& parameter : prefab.children) {
    if (parameter.name != "Param") continue;
    const std::string& name = parameter.Required("name").text;
    const DataNode* fallback = parameter.Attribute("default");
    std::string value = fallback && !user.Attribute(name) ? Substitute(*fallback, scope).text
                                                          : user.Required(name).text;
    scope.parameters[name] = std::move(value);
    EraseNamed(user.attributes, name);
  }
  return scope;
}

DataNode Expand(const DataNode& node, const Scope& scope);

void ExpandChildren(const DataNode& node, const Scope& scope, std::vector<DataNode>& into) {
  for (const DataNode& child : node.children) {
    if (child.name == "Repeat") {
      const int from = Read<int>(Substitute(child.Required("from"), scope));
      const int to = Read<int>(Substitute(child.Required("to"), scope));
      // The copy keeps the counter inside the Repeat, where it hides an outer parameter of the
      // same name.
      Scope inner = scope;
      // Both ends count: 1 to 3 gives three rounds, 3 to 1 gives none.
      for (int n = from; n <= to; ++n) {
        inner.parameters[child.Required("var").text] = std::to_string(n);
        ExpandChildren(child, inner, into);
      }
    } else if (child.name == "Include") {
      child.Required("prefab");
      // Only the children of the expanded prefab are kept; its root is dropped.
      for (DataNode& part : Expand(child, scope).children) into.push_back(std::move(part));
    } else if (child.name != "Param") {
      into.push_back(Expand(child, scope));
    }
  }
}

DataNode Expand(const DataNode& node, const Scope& scope) {
  DataNode own = Substitute(node, scope);
  for (const DataNode& attribute : node.attributes) {
    own.attributes.push_back(Substitute(attribute, scope));
  }
  ExpandChildren(node, scope, own.children);

  const DataNode* prefabName = own.Attribute("prefab");
  if (!prefabName || (node.name != "Object" && node.name != "Include")) return own;
  if (scope.prefabDepth >= kDeepestPrefabChain) prefabName->Fail("a prefab contains itself");
  const DataNode& prefab = PrefabFile(*prefabName);
  // prefabName points into this list and must not be used from here on.
  EraseNamed(own.attributes, "prefab");
  DataNode result = Expand(prefab, BindParameters(prefab, own, scope.prefabDepth + 1));
  // An Include leaves no object behind to carry attributes, so one that no parameter took is an
  // error.
  if (node.name == "Include" && !own.attributes.empty()) {
    own.attributes[0].Fail(fmt::format("no parameter \"{}\"", own.attributes[0].name));
  }
  OverlayObject(result, std::move(own));
  return result;
}

}  // namespace

DataNode Compose(const DataNode& scene) { return Expand(scene, {}); }

DataNode ComposePrefab(std::string_view name) {
  return Compose({.name = "Object", .attributes = {{.name = "prefab", .text = std::string(name)}}});
}

}  // namespace game::inline engine
