/*
 * Simulates a net of cords as a Bullet soft body and rebuilds a mesh from it. A Weave holds the
 * simulated knots in world space; OnActivated makes it, and must have run before the other hooks,
 * which use it unchecked. Each physics step keeps the old knot places, moves the top row with the
 * object, and lets spheres and solver work on the rest. Each late frame then draws the cords
 * between the old places and the new. The count of still steps links the two: once it is high
 * enough, both the solving and the drawing stop.
 */
#include "engine/physics/cloth.h"

#include <BulletSoftBody/btSoftBody.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"

namespace game::inline engine {
namespace {

// Spheres push in each part, so more parts let fewer knots slip through between two pushes.
constexpr int kPartsPerStep = 2;
constexpr int kSolverIterations = 4;
/// The share of a knot's velocity that is lost in each part of a step.
constexpr float kDamping = 0.02f;
/// Unseen ties between the knots of a row keep the tube open, and give way to a sphere.
constexpr float kTieStiffness = 0.01f;
constexpr float kStillSpeed = 0.01f;
// Still steps must follow one another, since a swinging cloth is also slow for a moment where it
// turns back.
constexpr int kStepsToSettle = 10;
/// A cloth whose object goes further in a step is hung afresh, in units.
constexpr float kLongestDrag = 1;
constexpr int kCordSides = 4;

// A sphere in world space, its radius widened by that of a cord.
struct Ball {
  btVector3 center;
  btScalar radius;
};

}  // namespace

// Knots are numbered row by row from the top, so the pinned ones come first. Hang, PushOutOf and
// the cord indices all rely on that.
struct Cloth::Weave {
  explicit Weave(const Cloth& cloth) : hungAt(cloth.object().matrix()) {
    const int around = cloth.knotsAround;
    std::vector<btVector3> knots;
    std::vector<btScalar> masses;
    for (int row = 0; row < cloth.rows; ++row) {
      // Runs from 0 at the top row to 1 at the bottom one, so there must be at least two rows.
      const float down = static_cast<float>(row) / (cloth.rows - 1);
      // Squaring makes the tube narrow quickly below the top and then run nearly straight: with
      // radii of 0.5 and 0.3, halfway down it is 0.3 + 0.2 * 0.25 = 0.35.
      const float radius = std::lerp(cloth.bottomRadius, cloth.topRadius, (1 - down) * (1 - down));
      for (int knot = 0; knot < around; ++knot) {
        // Each row is turned half a gap further than the one above, so a knot hangs between two
        // upper ones and the cords form diamonds.
        const float angle = 2 * std::numbers::pi_v<float> * (knot + row / 2.0f) / around;
        const Vec3 place{radius * std::cos(angle), -down * cloth.length, radius * std::sin(angle)};
        if (row == 0) pins.push_back(place);
        knots.push_back(ToBullet(cloth.object().ToWorld(place)));
        // To Bullet a mass of 0 means a node that cannot be moved, which is what holds the top row
        // up.
        masses.push_back(row == 0 ? 0 : 1);
      }
    }

    surroundings.m_gravity = {0, -Physics::kGravity, 0};
    body = std::make_unique<btSoftBody>(&surroundings, knots.size(), knots.data(), masses.data());
    body->m_cfg.piterations = kSolverIterations;
    body->m_cfg.kDP = kDamping;
    btSoftBody::Material* tie = body->appendMaterial();
    tie->m_kLST = kTieStiffness;
    for (int knot = around; knot < std::ssize(knots); ++knot) {
      // The neighbour in the same row, wrapping at its end: with 12 around, knot 23 gives 23 - 11
      // + 0 = 12, and hangs from knots 11 and 0.
      const int next = knot - knot % around + (knot + 1) % around;
      for (const int above : {knot - around, next - around}) {
        cords.emplace_back(above, knot);
        body->appendLink(above, knot);
      }
      body->appendLink(knot, next, tie);
    }
    // Gives the first ShowCords a place to start from, before any step has run.
    Remember();
  }

  void Remember() {
    before.resize(body->m_nodes.size());
    for (int i = 0; i < body->m_nodes.size(); ++i) before[i] = FromBullet(body->m_nodes[i].m_x);
  }

  // Moves only the pins; the other knots follow through their cords when the solver runs.
  void Hang(const Mat4& matrix) {
    hungAt = matrix;
    for (int i = 0; i < std::ssize(pins); ++i) {
      body->m_nodes[i].m_x = ToBullet(Vec3(matrix * Vec4(pins[i], 1)));
    }
  }

  void PushOutOf(const Ball& ball) {
    for (int i = std::ssize(pins); i < body->m_nodes.size(); ++i) {
      btVector3& knot = body->m_nodes[i].m_x;
      const btScalar distance = knot.distance(ball.center);
      // A knot exactly at the centre has no direction to be pushed in, and would divide by zero.
      if (distance > 0 && distance < ball.radius) {
        knot = ball.center + (knot - ball.center) * (ball.radius / distance);
      }
    }
  }

  bool isStill() const {
    for (int i = 0; i < body->m_nodes.size(); ++i) {
      if (body->m_nodes[i].m_v.length() > kStillSpeed) return false;
    }
    return true;
  }

  // The object's matrix when the pins were last placed; a difference from the present one shows
  // that it has moved.
  Mat4 hungAt;
  std::vector<Vec3> pins;  ///< The top row, in the object's space.
  std::vector<std::pair<int, int>> cords;
  std::vector<Vec3> before;  ///< The knots as the latest step found them.
  // The body keeps a pointer to this, so it is declared first and destroyed last.
  btSoftBodyWorldInfo surroundings;
  std::unique_ptr<btSoftBody> body;
};

Cloth::Cloth() = default;

Cloth::~Cloth() = default;

void Cloth::OnActivated() {
  weave_ = std::make_unique<Weave>(*this);
  stillSteps_ = 0;
  ShowCords(0);
}

void Cloth::OnPhysicsStep() {
  const Bounds cloth = bounds();
  std::vector<Ball> balls;
  for (const SphereCollider* sphere : spheres) {
    if (!sphere || !sphere->isActive()) continue;
    const Vec3 center = sphere->bounds().center;
    const float radius = sphere->worldRadius() + cordRadius;
    // Clamping gives the point of the cloth's box that is nearest to the sphere, or the centre
    // itself when that is inside.
    if (glm::distance(center, glm::clamp(center, cloth.min(), cloth.max())) < radius) {
      balls.push_back({ToBullet(center), radius});
    }
  }

  const Mat4& matrix = object().matrix();
  // Compares positions only, so turning on the spot never hangs the cloth afresh.
  if (glm::distance(matrix[3], weave_->hungAt[3]) > kLongestDrag) return OnActivated();
  if (!balls.empty() || matrix != weave_->hungAt) stillSteps_ = 0;
  if (stillSteps_ >= kStepsToSettle) return;

  // Must come before Hang, or the pins would jump to their new place instead of gliding there
  // between steps.
  weave_->Remember();
  weave_->Hang(matrix);
  for (int part = 0; part < kPartsPerStep; ++part) {
    weave_->body->predictMotion(Time::kPhysicsStep / kPartsPerStep);
    // Pushed after the prediction and before the solving, so that the cords pull the neighbours
    // along.
    for (const Ball& ball : balls) weave_->PushOutOf(ball);
    weave_->body->solveConstraints();
  }
  // The last solving may have drawn knots back into a sphere.
  for (const Ball& ball : balls) weave_->PushOutOf(ball);
  stillSteps_ = weave_->isStill() ? stillSteps_ + 1 : 0;
}

void Cloth::OnLateFrame() {
  if (stillSteps_ < kStepsToSettle) ShowCords(Time::physicsStepFraction());
}

// Blends the knots in world space and only then takes them into the object's space, where the mesh
// lies.
void Cloth::ShowCords(float stepFraction) {
  const Mat4 toLocal = glm::inverse(weave_->hungAt);
  const auto knot = [&](int i) {
    const Vec3 now = FromBullet(weave_->body->m_nodes[i].m_x);
    return Vec3(toLocal * Vec4(glm::mix(weave_->before[i], now, stepFraction), 1));
  };

  Mesh& cords = ownMesh();
  cords.vertices.clear();
  cords.indices.clear();
  for (const auto& [upper, lower] : weave_->cords) {
    const Vec3 top = knot(upper);
    const Vec3 bottom = knot(lower);
    btVector3 across, through;
    // Yields two directions at right angles to the cord and to each other; with their opposites
    // they make its four sides. The safe form copes with a cord of no length.
    btPlaneSpace1(ToBullet(bottom - top).safeNormalize(), across, through);

    const auto first = static_cast<std::uint32_t>(cords.vertices.size());
    for (const btVector3& side :
         std::array<btVector3, kCordSides>{across, through, -across, -through}) {
      const Vec3 normal = FromBullet(side);
      for (const Vec3& end : {top, bottom})
        cords.vertices.push_back({end + normal * cordRadius, normal});
    }
    // Vertices lie in pairs, top then bottom, for each side. The last side joins the first: a is
    // first + 6 and b is first + 0.
    for (int side = 0; side < kCordSides; ++side) {
      const std::uint32_t a = first + 2 * side;
      const std::uint32_t b = first + 2 * ((side + 1) % kCordSides);
      cords.indices.insert(cords.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
  }
  cords.Commit();
}

void Cloth::Describe(Schema<Cloth>& schema) {
  schema.Base<MeshRenderer>()
      .Field("knotsAround", &Cloth::knotsAround)
      .Field("rows", &Cloth::rows)
      .Field("topRadius", &Cloth::topRadius)
      .Field("bottomRadius", &Cloth::bottomRadius)
      .Field("length", &Cloth::length)
      .Field("cordRadius", &Cloth::cordRadius);
}

}  // namespace game::inline engine
