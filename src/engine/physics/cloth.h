// Cloth: a tube of knotted cords that hangs from its top row, around its object's y axis.
//
// Spheres move the cloth; the cloth moves nothing. Once it hangs still it costs nothing until a
// sphere comes near or its object moves.
#pragma once

#include <array>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/meshes/mesh.h"

namespace game::inline engine {

class Cloth : public MeshRenderer {
 public:
  using Spheres = std::array<Handle<SphereCollider>, 5>;

  Cloth();
  ~Cloth() override;

  /// The weave, in the object's space. It is read each time the cloth becomes active.
  int knotsAround = 12;
  int rows = 7;
  float topRadius = 0.5f;
  float bottomRadius = 0.3f;
  float length = 1;
  float cordRadius = 0.015f;

  /// What moves it, while active.
  Spheres spheres;

  void OnActivated() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  static void Describe(Schema<Cloth>& schema);

 private:
  struct Weave;

  void ShowCords(float stepFraction);

  std::unique_ptr<Weave> weave_;
  int stillSteps_ = 0;
};

}  // namespace game::inline engine
