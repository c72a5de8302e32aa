// Turns composed data into objects. They stay outside the running scene, and no hook runs.
#pragma once

#include <memory>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/scene/component.h"

namespace game::inline engine {

/// Everything here throws DataError.
class SceneBuilder {
 public:
  /// Makes every object and component of a <Scene> or <Object>, with no field set yet.
  explicit SceneBuilder(DataNode composed);
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  /// Sets the fields of up to so many more components, loading the assets that they name.
  void ReadFields(size_t componentCount = SIZE_MAX);
  bool isDone() const { return done_ == pending_.size(); }
  float progress() const;

  /// The prefab itself, or the object whose children are the scene's roots.
  std::unique_ptr<Object> TakeTop() { return std::move(top_); }
  std::vector<std::unique_ptr<Object>> TakeRoots();

 private:
  struct Pending {
    Component* component;
    const DataNode* node;
  };

  void Build(Object& object, const DataNode& node);

  DataNode data_;
  std::unique_ptr<Object> top_;
  std::vector<Pending> pending_;
  size_t done_ = 0;
};

}  // namespace game::inline engine
