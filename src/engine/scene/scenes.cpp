#include "engine/scene/scenes.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/base/guard.h"
#include "engine/data/assets.h"
#include "engine/data/composition.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace game::inline engine {
namespace {

/// How much of an asynchronous load one frame does. A count, not a time, so that runs repeat.
constexpr size_t kComponentsPerFrame = 400;

/// A scene's file is read again for each load: the scenes of every game together would hold most
/// of a megabyte between loads.
struct SceneSource {
  std::string name;  ///< Its own, which its aliases stand for.
  std::filesystem::path file;
  std::shared_ptr<const DataNode> defined;  ///< Instead of a file.

  std::shared_ptr<const DataNode> Read() const {
    return defined ? defined : std::make_shared<const DataNode>(DataNode::Load(file));
  }
};

using Catalogue = std::map<std::string, SceneSource, std::less<>>;

struct Request {
  SceneSource source;
  std::shared_ptr<SceneLoad> status;  ///< Only for an asynchronous load.
  std::unique_ptr<SceneBuilder> builder;
};

struct State {
  std::optional<Catalogue> catalogue;
  std::string current;
  std::optional<Request> request;
};

State& state = ProcessWide<State>();

std::vector<std::string> NamesOf(const DataNode& scene) {
  if (scene.name != "Scene") scene.Fail("a scene's root is a <Scene>");
  const DataNode* aliases = scene.Attribute("aliases");
  auto names = aliases ? Read<std::vector<std::string>>(*aliases) : std::vector<std::string>{};
  names.push_back(scene.Required("name").text);
  return names;
}

Catalogue ReadCatalogue() {
  Catalogue catalogue;
  std::error_code noFolder;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(AssetPath("scenes"), noFolder)) {
    if (entry.path().extension() != ".xml") continue;
    Guarded(nullptr, [&] {
      const DataNode scene = DataNode::Load(entry.path());
      const std::vector<std::string> names = NamesOf(scene);
      for (const std::string& name : names) {
        if (!catalogue.emplace(name, SceneSource{names.back(), entry.path()}).second) {
          scene.Fail(fmt::format("another scene is named \"{}\" too", name));
        }
      }
    });
  }
  return catalogue;
}

Catalogue& AllScenes() {
  if (!state.catalogue) state.catalogue = ReadCatalogue();
  return *state.catalogue;
}

void Ask(std::string_view name, std::shared_ptr<SceneLoad> status) {
  const auto found = AllScenes().find(name);
  if (found == AllScenes().end()) return LogError("there is no scene \"{}\"", name);
  state.request = Request{found->second, std::move(status)};
}

/// Does this frame's share of the building, and says whether that was the last.
bool Build(Request& request) {
  if (!request.builder) {
    request.builder = std::make_unique<SceneBuilder>(Compose(*request.source.Read()));
  }
  request.builder->ReadFields(request.status ? kComponentsPerFrame : SIZE_MAX);
  if (request.status) request.status->progress = request.builder->progress();
  return request.builder->isDone();
}

}  // namespace

const std::string& Scenes::current() { return state.current; }

bool Scenes::IsCurrent(std::string_view name) {
  const auto found = AllScenes().find(name);
  return found != AllScenes().end() && found->second.name == state.current;
}

bool Scenes::Exists(std::string_view name) { return AllScenes().contains(name); }

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> names;
  for (const auto& [name, scene] : AllScenes()) names.push_back(name);
  return names;
}

void Scenes::Load(std::string_view name) { Ask(name, nullptr); }

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string_view name) {
  auto status = std::make_shared<SceneLoad>();
  Ask(name, status);
  return status;
}

bool Scenes::isLoading() { return state.request.has_value(); }

void Scenes::Define(DataNode scene) {
  const std::vector<std::string> names = NamesOf(scene);
  const SceneSource source{names.back(), {}, std::make_shared<const DataNode>(std::move(scene))};
  for (const std::string& name : names) AllScenes()[name] = source;
}

void Scenes::FinishFrame() {
  if (!state.request) return;
  try {
    if (!Build(*state.request)) return;
  } catch (const DataError& error) {
    state.request.reset();
    return LogError("{}", error.what());
  }

  const Request request = *std::exchange(state.request, std::nullopt);
  if (request.status) request.status->isDone = true;
  state.current = request.source.name;
  Log("Scene {}", state.current);
  Time::MarkSceneLoad();
  World::ReplaceScene(request.builder->TakeRoots());
  // Copies of the long-lived objects go before anything can begin to use them.
  World::RemoveDoomed();
  World::BeginNewComponents();
}

}  // namespace game::inline engine
