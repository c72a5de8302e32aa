/*
 * Builds a mesh from a tree of shape elements. AddShape looks up the maker for an element, lets it
 * make a mesh around its own origin, and appends that to its parent's mesh with the element's
 * place and colour; groups and arrays call AddShape again for their children. Round shapes first
 * make a profile, which Turn sweeps about the y axis, and flat ones add their faces directly.
 * Makers read their settings through Attributes, which can then tell which attributes nobody asked
 * for. BuildMesh commits once, when the whole tree is in.
 */
#include "engine/render/meshes/mesh_shapes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <numbers>
#include <set>

#include "engine/base/strings.h"

namespace game::inline engine {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr int kRoundSegments = 16;
// Limits an Array's copies too, as both go through Count.
constexpr int kMostSegments = 256;
/// The cosine of the sharpest bend in a lathe's profile that is still shaded as a curve (40°).
constexpr float kSmoothBend = 0.766f;

/// An element's attributes. It remembers which were asked for, so that a misspelt one is an error.
class Attributes {
 public:
  explicit Attributes(const DataNode& node) : node_(node) {}

  const DataNode& node() const { return node_; }

  const DataNode* Find(std::string_view name) {
    known_.insert(name);
    return node_.Attribute(name);
  }

  template <class T>
  T Get(std::string_view name, T fallback) {
    const DataNode* attribute = Find(name);
    return attribute ? Read<T>(*attribute) : fallback;
  }

  template <class T>
  T Get(std::string_view name) {
    known_.insert(name);
    return Read<T>(node_.Required(name));
  }

  int Count(std::string_view name, int fallback, int least) {
    const int count = Get(name, fallback);
    if (count < least || count > kMostSegments) {
      node_.Fail(fmt::format("{} has to be from {} to {}", name, least, kMostSegments));
    }
    return count;
  }

  void RejectUnknown() const {
    for (const DataNode& attribute : node_.attributes) {
      if (known_.contains(attribute.name)) continue;
      attribute.Fail(fmt::format("{} has no attribute \"{}\"", node_.name, attribute.name));
    }
  }

 private:
  // Held by reference, so the node has to outlive this object.
  const DataNode& node_;
  // Views, so the names asked for have to last as well; here they are literals.
  std::set<std::string_view> known_;
};

Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// Adds a triangle that faces the way its normals do, unless it has no area.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto& v = mesh.vertices;
  // The cross product points to the side from which a, b, c run anticlockwise. If that is against
  // the normals, swapping two corners turns the triangle round.
  const Vec3 front = glm::cross(v[c].position - v[a].position, v[b].position - v[a].position);
  const float facing = glm::dot(front, v[a].normal + v[b].normal + v[c].normal);
  if (facing == 0) return;
  if (facing < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Joins the vertices, which lie in rows of equal length, into a surface.
void JoinRows(Mesh& mesh, std::uint32_t rowLength, bool closeRows) {
  // Stops before the last row, because each row is joined to the one after it.
  for (std::uint32_t row = 0; row + rowLength < mesh.vertices.size(); row += rowLength) {
    for (std::uint32_t i = 0; i < (closeRows ? rowLength : rowLength - 1); ++i) {
      const std::uint32_t here = row + i;
      // Wraps only when rows are closed: in a ring of 16, vertex 15 joins vertex 0.
      const std::uint32_t next = row + (i + 1) % rowLength;
      // Two rows in the same place mark a hard edge or a change of colour, with no surface between
      // them.
      if (mesh.vertices[here].position == mesh.vertices[here + rowLength].position) continue;
      AddTriangle(mesh, here, next, next + rowLength);
      AddTriangle(mesh, here, next + rowLength, here + rowLength);
    }
  }
}

void Append(Mesh& mesh, const Mesh& part, const Mat4& place, Color color = kWhite) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  // Normals need the inverse transpose to stay upright on a stretched surface: doubling x has to
  // halve a normal's x.
  const glm::mat3 placeNormal = glm::transpose(glm::inverse(glm::mat3(place)));
  for (const Mesh::Vertex& vertex : part.vertices) {
    mesh.vertices.push_back({Vec3(place * Vec4(vertex.position, 1)),
                             glm::normalize(placeNormal * vertex.normal), vertex.uv,
                             vertex.color * color});
  }
  for (const std::uint32_t index : part.indices) mesh.indices.push_back(first + index);
  // A mirroring scale turns the triangles inside out. Reversing all the new indices turns each
  // back and keeps them in threes: 0 1 2, 0 2 3 becomes 3 2 0, 2 1 0.
  if (glm::determinant(place) < 0) {
    std::reverse(mesh.indices.end() - part.indices.size(), mesh.indices.end());
  }
}

Mat4 Transform(Vec3 position, Vec3 degrees, Vec3 scale = Vec3(1)) {
  Mat4 matrix = glm::mat4_cast(FromEuler(degrees));
  // Scaling the columns of the rotation makes the scale act first, along the shape's own axes,
  // then the rotation and last the position.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

// Flat shapes

void AddFace(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  // As long as the face's area, not 1; Append normalizes it when AddShape places the shape.
  const Vec3 normal = glm::cross(up, right);
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    mesh.vertices.push_back({center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv});
  }
  AddTriangle(mesh, first, first + 1, first + 2);
  AddTriangle(mesh, first, first + 2, first + 3);
}

Mesh MakeQuad(Attributes& attributes) {
  const Vec2 size = attributes.Get("size", Vec2(1));
  Mesh mesh;
  AddFace(mesh, {}, kRight * size.x, kUp * size.y);
  return mesh;
}

Mesh MakeBox(Attributes& attributes) {
  const Vec3 size = attributes.Get("size", Vec3(1));
  Mesh mesh;
  for (const Vec3& out : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // Up must not run along the face's own direction, so the top and bottom take forward instead.
    const Vec3 up = out.y == 0 ? kUp : kForward;
    AddFace(mesh, out * size / 2.0f, glm::cross(out, up) * size, up * size);
  }
  return mesh;
}

/// A slab facing -z, made of rings that each follow its rounded outline.
Mesh MakeRoundedBox(Attributes& attributes) {
  const Vec3 size = attributes.Get("size", Vec3(1));
  const Vec3 half = size / 2.0f;
  const float radius = std::min({attributes.Get("radius", 0.1f), half.x, half.y});
  // A slab of 1 by 1 by 0.1 with the defaults gets radius 0.1 but bevel 0.05, half its depth. Its
  // side then has no straight part, and the rings that coincide are skipped by JoinRows.
  const float bevel = std::min({attributes.Get("bevel", radius), radius, half.z});
  const int cornerSegments = attributes.Count("segments", 3, 1);
  const Color frontColor = attributes.Get("frontColor", kWhite);
  const Color backColor = attributes.Get("backColor", frontColor);
  // Read even if there is no seam, or RejectUnknown would refuse it on a slab of one colour.
  const float backDepth = attributes.Get("backDepth", half.z);

  Mesh mesh;
  // `slope` runs from -90° at the front face through 0 at the side to 90° at the back.
  const auto addRing = [&](float slope, float z, Color color) {
    const Vec2 lean = Direction(slope);
    for (int corner = 0; corner < 4; ++corner) {
      // The middle of the corner's rounding. With size 1 and radius 0.1, corner 0 has (0.4, 0.4)
      // and corner 1 has (-0.4, 0.4).
      const Vec2 center =
          glm::sign(Direction((corner + 0.5f) * kQuarterTurn)) * (Vec2(half) - radius);
      for (int i = 0; i <= cornerSegments; ++i) {
        const Vec2 out = Direction((corner + float(i) / cornerSegments) * kQuarterTurn);
        // At the side `lean.x` is 1 and the ring has the full radius; at the front and back it is
        // 0, which draws the ring in by the bevel.
        const Vec2 point = center + out * (radius - bevel + bevel * lean.x);
        mesh.vertices.push_back({Vec3(point, z + bevel * lean.y), Vec3(out * lean.x, lean.y),
                                 point / Vec2(size) + 0.5f, color});
      }
    }
  };
  const float side = half.z - bevel;
  addRing(-kQuarterTurn, -side, frontColor);
  addRing(0, -side, frontColor);
  if (backColor != frontColor) {
    // The back colour reaches `backDepth` forward from the back, but stays on the straight side.
    // Two rings at the seam, one of each colour, keep the colours from blending along it.
    const float seam = std::clamp(half.z - backDepth, -side, side);
    addRing(0, seam, frontColor);
    addRing(0, seam, backColor);
  }
  addRing(0, side, backColor);
  addRing(kQuarterTurn, side, backColor);

  const std::uint32_t ring = 4 * (cornerSegments + 1);
  JoinRows(mesh, ring, true);
  // The first and last rings are the outlines of the front and back, each filled as a fan from its
  // first vertex.
  for (const std::uint32_t face : {0u, static_cast<std::uint32_t>(mesh.vertices.size()) - ring}) {
    for (std::uint32_t i = 1; i + 1 < ring; ++i) AddTriangle(mesh, face, face + i, face + i + 1);
  }
  return mesh;
}

// Round shapes: a profile of (radius, y) points, turned about the y axis

struct ProfilePoint {
  Vec2 position;
  Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

int Segments(Attributes& attributes) { return attributes.Count("segments", kRoundSegments, 3); }

// The profile has to have some length, as the texture's v is the distance along it divided by the
// whole.
Mesh Turn(const Profile& profile, Attributes& attributes) {
  const int segments = Segments(attributes);
  const float arc = glm::radians(attributes.Get("arc", 360.0f));
  std::vector<float> along{0};
  for (std::size_t i = 1; i < profile.size(); ++i) {
    along.push_back(along.back() + glm::distance(profile[i - 1].position, profile[i].position));
  }

  Mesh mesh;
  for (std::size_t row = 0; row < profile.size(); ++row) {
    // One vertex more than there are segments: after a full turn the last lies on the first but
    // has u = 1 instead of 0. So the rows stay open, which also suits a smaller arc.
    for (int i = 0; i <= segments; ++i) {
      const float u = float(i) / segments;
      const Vec2 out = Direction(u * arc);
      const auto turned = [out](Vec2 p) { return Vec3(out.x * p.x, p.y, out.y * p.x); };
      mesh.vertices.push_back({turned(profile[row].position), turned(profile[row].normal),
                               Vec2(u, along[row] / along.back())});
    }
  }
  JoinRows(mesh, segments + 1, false);
  return mesh;
}

/// The angles are in quarter turns, anticlockwise from straight out.
void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int segments) {
  for (int i = 0; i <= segments; ++i) {
    Vec2 out = Direction(std::lerp(from, to, float(i) / segments) * kQuarterTurn);
    if (std::abs(out.y) == 1) out.x = 0;  // A pole has to be a single point.
    profile.push_back({center + out * radius, out});
  }
}

/// The outside is to the right of the way that the points lead.
Profile ProfileThrough(std::vector<Vec2> points, const DataNode& node) {
  // A repeated point gives no direction to normalize. A cylinder with topRadius 0 has one at its
  // tip, and becomes a cone.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 2) node.Fail("a profile needs two different points");

  Profile profile;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 way = glm::normalize(points[i + 1] - points[i]);
    const Vec2 normal(way.y, -way.x);
    // At a gentle bend both stretches share one point with a blended normal. At a sharp one the
    // point goes in twice, each with its own normal, as at a cylinder's 90° rims.
    if (i > 0 && glm::dot(profile.back().normal, normal) > kSmoothBend) {
      profile.back().normal = glm::normalize(profile.back().normal + normal);
    } else {
      profile.push_back({points[i], normal});
    }
    profile.push_back({points[i + 1], normal});
  }
  return profile;
}

Mesh MakeSphere(Attributes& attributes) {
  Profile profile;
  // From the bottom pole to the top one is half a turn, so it gets half the segments, rounded up:
  // 8 for 16.
  AddArc(profile, {}, attributes.Get("radius", 0.5f), -1, 1, (Segments(attributes) + 1) / 2);
  return Turn(profile, attributes);
}

Mesh MakeCapsule(Attributes& attributes) {
  const float radius = attributes.Get("radius", 0.5f);
  // The height includes both caps: 2 with radius 0.5 puts their centres at -0.5 and 0.5. If the
  // height is too small for the caps, a sphere remains.
  const float straight = std::max(attributes.Get("height", 2.0f) / 2 - radius, 0.0f);
  const int segments = (Segments(attributes) + 3) / 4;
  Profile profile;
  AddArc(profile, {0, -straight}, radius, -1, 0, segments);
  AddArc(profile, {0, straight}, radius, 0, 1, segments);
  return Turn(profile, attributes);
}

Mesh MakeCylinder(Attributes& attributes) {
  const float radius = attributes.Get("radius", 0.5f);
  const float topRadius = attributes.Get("topRadius", radius);
  const float top = attributes.Get("height", 1.0f) / 2;
  // The points go from the bottom's middle outwards, up and back in, which keeps the outside on
  // their right.
  return Turn(
      ProfileThrough({{0, -top}, {radius, -top}, {topRadius, top}, {0, top}}, attributes.node()),
      attributes);
}

Mesh MakeTorus(Attributes& attributes) {
  Profile profile;
  // A full circle that begins and ends on the inside of the ring, so its last row closes the tube.
  AddArc(profile, {attributes.Get("radius", 0.5f), 0}, attributes.Get("tubeRadius", 0.1f), -2, 2,
         attributes.Count("tubeSegments", kRoundSegments / 2, 3));
  return Turn(profile, attributes);
}

Mesh MakeLathe(Attributes& attributes) {
  return Turn(ProfileThrough(attributes.Get<std::vector<Vec2>>("profile"), attributes.node()),
              attributes);
}

// Shapes made of others

void AddShape(Mesh& mesh, const DataNode& node);

Mesh MakeGroup(Attributes& attributes) {
  Mesh mesh;
  for (const DataNode& child : attributes.node().children) AddShape(mesh, child);
  return mesh;
}

Mesh MakeArray(Attributes& attributes) {
  const Mesh item = MakeGroup(attributes);
  const int count = attributes.Count("count", 2, 1);
  const Vec3 move = attributes.Get("move", Vec3());
  const Vec3 turn = attributes.Get("turn", Vec3());
  Mesh mesh;
  // Each copy turns about the array's origin and is then moved. Four copies with a turn of 0 90 0
  // stand at 0, 90, 180 and 270 degrees, the first as it was made.
  for (int i = 0; i < count; ++i) Append(mesh, item, Transform(move * float(i), turn * float(i)));
  return mesh;
}

Mesh MakeCopy(Attributes& attributes) {
  const Mesh* mesh = attributes.Get<const Mesh*>("mesh");
  // Append takes just the vertices and indices of this copy, so its old bounds and revision go no
  // further.
  return mesh ? *mesh : Mesh{};
}

Vec3 ReadScale(Attributes& attributes) {
  const DataNode* node = attributes.Find("scale");
  if (!node) return Vec3(1);
  const Vec3 scale = Words(node->text).size() == 1 ? Vec3(Read<float>(*node)) : Read<Vec3>(*node);
  // Append could not invert a matrix that flattens an axis. Negative numbers are allowed and
  // mirror the shape.
  if (scale.x * scale.y * scale.z == 0)
    node->Fail("a scale is one number or three, none of them 0");
  return scale;
}

void AddShape(Mesh& mesh, const DataNode& node) {
  static const std::map<std::string_view, Mesh (*)(Attributes&)> kShapes{
      {"Quad", MakeQuad},     {"Box", MakeBox},         {"RoundedBox", MakeRoundedBox},
      {"Sphere", MakeSphere}, {"Capsule", MakeCapsule}, {"Cylinder", MakeCylinder},
      {"Torus", MakeTorus},   {"Lathe", MakeLathe},     {"Mesh", MakeGroup},
      {"Group", MakeGroup},   {"Array", MakeArray},     {"Include", MakeCopy}};
  const auto shape = kShapes.find(node.name);
  if (shape == kShapes.end()) node.Fail(fmt::format("there is no shape \"{}\"", node.name));

  Attributes attributes(node);
  const Mat4 place = Transform(attributes.Get("position", Vec3()),
                               attributes.Get("rotation", Vec3()), ReadScale(attributes));
  Append(mesh, shape->second(attributes), place, attributes.Get("color", kWhite));
  // Has to come last, once both the placing and the shape's maker have asked for what they know.
  attributes.RejectUnknown();
}

}  // namespace

Mesh BuildMesh(const DataNode& root) {
  Mesh mesh;
  AddShape(mesh, root);
  mesh.Commit();
  return mesh;
}

}  // namespace game::inline engine
