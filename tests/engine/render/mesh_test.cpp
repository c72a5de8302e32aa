/*
 * Builds meshes from short XML snippets and checks them by the volume they enclose or by the fault
 * that the build throws. `Build` wraps a snippet in a root element and `Volume` sums over the
 * triangles that come back, so a hole, a face turned inwards or a wrong measure all show in one
 * number. The last test writes files of its own, because it has to change one between two builds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "engine/data/assets.h"
#include "engine/render/meshes/mesh_shapes.h"
#include "support/temp_folder.h"

namespace game::test {
namespace {

Mesh Build(const std::string& shapes) {
  return BuildMesh(DataNode::Parse("<Mesh>\n" + shapes + "</Mesh>", "test.xml"));
}

/// Comes out right only for a closed surface whose triangles all face outwards.
double Volume(const Mesh& mesh) {
  const Vec3 apex(0.3f, 2, -1);
  double volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position - apex; };
    // Signed volume of the tetrahedron between the apex and the triangle. What lies outside the
    // shape cancels out only if the surface is closed, and the apex is off the origin so that a
    // missing face in a plane through the origin still counts.
    volume += glm::dot(corner(0), glm::cross(corner(2), corner(1))) / 6;
  }
  return volume;
}

TEST(MeshShapes, AreClosedAndFaceOutwards) {
  constexpr double kPi = std::numbers::pi;
  const std::pair<const char*, double> cases[] = {
      {"<Box size='1 2 3' rotation='10 20 30'/>", 6},
      {"<Box scale='-2 1 1'/>", 2},
      {"<RoundedBox size='4 4 2' radius='1' bevel='0' segments='16'/>", 2 * (12 + kPi)},
      {"<RoundedBox size='2 2 2' radius='1' segments='16' backColor='1 0 0'/>", kPi * 2 / 3},
      {"<Sphere radius='1' segments='64'/>", kPi * 4 / 3},
      {"<Capsule radius='1' height='3' segments='64'/>", kPi * 7 / 3},
      {"<Cylinder radius='1' topRadius='0' height='3' segments='64'/>", kPi},
      {"<Torus radius='2' tubeRadius='1' segments='64' tubeSegments='64'/>", 4 * kPi * kPi},
      {"<Lathe profile='1 0, 2 0, 2 1, 1 1, 1 0' segments='64'/>", 3 * kPi},
      {"<Array count='3' move='2 0 0'><Include mesh='cube' scale='2'/></Array>", 24}};
  // The volumes are those of the true curves, and 1% leaves room for flat segments. The capsule's
  // height includes its caps: 4/3 pi for the two halves of a sphere and pi for the one unit
  // between them.
  for (const auto& [shape, volume] : cases) {
    EXPECT_NEAR(Volume(Build(shape)), volume, volume / 100) << shape;
  }
}

TEST(MeshShapes, FaultsNameTheirLine) {
  for (const char* shape :
       {"<Blob/>", "<Box radius='1'/>", "<Sphere segments='2'/>", "<Lathe profile='1 1'/>",
        "<Box scale='1 1'/>", "<Include mesh='no'/>"}) {
    EXPECT_THAT([&] { Build(shape); },
                testing::ThrowsMessage<DataError>(testing::StartsWith("test.xml:2:")))
        << shape;
  }
}

TEST(MeshShapes, AFileThatIncludesItselfIsAFaultUntilItIsMended) {
  const TempFolder temp;
  const std::string folder = std::filesystem::relative(temp.folder(), AssetPath("meshes"));
  const auto include = [&](const char* name) {
    return fmt::format("<Include mesh='{}/{}'/>", folder, name);
  };
  temp.WriteFile("hen.xml", "<Mesh>" + include("egg") + "</Mesh>");
  temp.WriteFile("egg.xml", "<Mesh>\n\n" + include("hen") + "</Mesh>");
  EXPECT_THAT([&] { Build(include("hen")); },
              testing::ThrowsMessage<DataError>(testing::ContainsRegex("egg.xml:3:.*itself")));

  // Hen now holds egg's box, so the two includes give 1 + 1. Neither the earlier fault nor the old
  // egg may linger.
  temp.WriteFile("egg.xml", "<Mesh><Box/></Mesh>");
  EXPECT_NEAR(Volume(Build(include("hen") + include("egg"))), 2, 0.001);
}

}  // namespace
}  // namespace game::test
