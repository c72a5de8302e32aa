/*
 * Runs movement and rotation components for a counted number of steps and compares the subject's
 * position or angles with values worked out by hand. Speeds are partly per second and partly per
 * step, a step being 0.02 s, so the expected numbers depend on both the count and the component.
 * Most tests are tables whose rows each get a newly staged scene. Components that need a playing
 * field find it in the box object staged beside the subject.
 */
#include "effects/movement/motion.h"

#include <algorithm>

#include "effects/backgrounds.h"
#include "effects/effects_test.h"
#include "engine/physics/rigid_body.h"

namespace game::effects {
namespace {

using MotionTest = EffectsTest;

// The scale doubles the size of 5, so the box is 10 units wide around x = 1. Code that ignored the
// scale or the position would get other edges.
const std::string kBox = R"(
  <Object name="GameBgrBounds" position="1 0" scale="2"><BoxCollider2D size="5 5"/></Object>)";

TEST_F(MotionTest, TurnsAtItsRate) {
  // RotateObject turns per second: 30 degrees for 100 steps of 0.02 s make 60. RotateSomeSteps
  // turns per step and swings around its start, so its first leg is half as long as the later
  // ones: 5 steps to 10 degrees, 10 steps back to -10, 10 more to 10. Equal ends of the random
  // range make that result predictable.
  const struct {
    const char* component;
    int steps;
    Vec3 angles;
  } cases[] = {
      {R"(<RotateObject axisSpeed="0 0 30"/>)", 100, {0, 0, 60}},
      {R"(<Galaxy_Rotation_01/>)", 100, {0, -20, 0}},
      {R"(<RotatingGemScript/>)", 10, {0, 0, 101}},
      {R"(<RotationScript rotate="true" speed="2 0 0"/>)", 10, {20, 0, 0}},
      {R"(<RotationScript speed="2 0 0"/>)", 10, {}},
      {R"(<RandomizeStartRotation minRange="5 6 7" maxRange="5 6 7"/>)", 3, {5, 6, 7}},
      {R"(<RotateSomeSteps speed="0 0 2"/>)", 5, {0, 0, 10}},
      {R"(<RotateSomeSteps speed="0 0 2"/>)", 15, {0, 0, -10}},
      {R"(<RotateSomeSteps speed="0 0 2"/>)", 25, {0, 0, 10}},
      {R"(<RotateSomeSteps speed="0 0 2" numOfSteps="1"/>)", 4, {}},
      {R"(<FaceMovingDirection/>)", 2, {0, 90, 0}},
      {R"(<MoveSomeSteps speed="1 0 0"/><FaceMovingDirection/>)", 6, {0, -90, 0}},
  };
  for (const auto& [component, steps, angles] : cases) {
    Stage(component);
    Frames(steps);
    for (int axis = 0; axis < 3; ++axis) {
      // Compares by the difference of angles, so that 340 and -20 count as the same.
      EXPECT_NEAR(DeltaAngle(subject->eulerAngles()[axis], angles[axis]), 0, 0.01) << component;
    }
  }
}

TEST_F(MotionTest, MovesAndComesBack) {
  // The box spans -4 to 6, and the sprite reaches 1 to either side.
  const std::string sprite = R"(<SpriteRenderer sprite="ui/white" size="2 2"/>)";
  // Four steps in all make a leg of two first: MoveSomeSteps goes to 2, then four steps back to
  // -2. Inside the bounds the sprite must be wholly out before it returns: at 7 its left edge is
  // just at 6, and the next step puts it at -4 - 1 = -5. Going left, it passes -5 after five steps
  // and the sixth brings it to 7. The last row ends one step below startPosition.
  const struct {
    std::string content;
    int steps;
    Vec3 position;
  } cases[] = {
      {R"(<MoveSomeSteps speed="1 0 0" numOfSteps="4"/>)", 6, {-2, 0, 0}},
      {sprite + R"(<MoveInsideBounds speed="1 0 0"/>)", 7, {7, 0, 0}},
      {sprite + R"(<MoveInsideBounds speed="1 0 0"/>)", 8, {-5, 0, 0}},
      {sprite + R"(<MoveInsideBounds speed="-1 0 0"/>)", 6, {7, 0, 0}},
      {R"(<MoveInsideScreen speed="0 -1 0"/><Spawner startPosition="1 2"/>)", 4, {1, 1, 0}},
  };
  for (const auto& [content, steps, position] : cases) {
    Stage(content, kBox);
    Frames(steps);
    EXPECT_LT(glm::distance(subject->position(), position), kTolerance) << content << steps;
  }
}

TEST_F(MotionTest, ADrifterTurnsBackInXAtACollider) {
  Stage(
      R"(<SphereCollider/><RigidBody isKinematic="true"/><MoveInsideScreen speed="0.1 0.01"/>)",
      R"(<Object name="Wall" position="2 0"><BoxCollider size="1 9 1" isTrigger="true"/></Object>)");
  // The sphere meets the wall after about 10 of these 50 steps. Only x changes sign; y keeps
  // drifting.
  Wait(1);
  EXPECT_EQ(Its<MoveInsideScreen>().speed, Vec3(-0.1f, 0.01f, 0));
}

TEST_F(MotionTest, OnlyTheFirstSlideWaits) {
  Stage(R"(<appear distance="10 0 0" delay="1"/>)");
  // The delay of 1 s still holds the object at its full distance. The next wait ends 0.5 s after
  // the delay.
  Wait(0.9);
  EXPECT_EQ(subject->position().x, 10);
  Wait(0.6);  // After one smooth time, a critically damped spring has 3 / e^2 of its way left.
  EXPECT_NEAR(subject->position().x, 4.06, 0.25);
  Wait(4);
  EXPECT_NEAR(subject->position().x, 0, kTolerance);

  // Activating again puts the object back at 10 before any frame has run, and this time the slide
  // starts at once: half a second later it would still be at 10 if the delay applied again.
  subject->SetActive(false);
  subject->SetActive(true);
  EXPECT_EQ(subject->position().x, 10);
  Wait(0.5);
  EXPECT_NEAR(subject->position().x, 4.06, 0.05);
}

TEST_F(MotionTest, TheEndlessRowStaysClosedAndMirrored) {
  // A speed of 23 carries a row of 10-unit tiles more than two widths in one step, so several
  // tiles have to change ends at once. The narrow tiles need far more copies.
  const struct {
    float tileWidth, speed;
    std::size_t tiles;
  } cases[] = {{10, 0.7f, 6}, {13, 3, 6}, {10, 23, 6}, {0.5f, 1.3f, 32}};
  for (const auto& [tileWidth, speed, count] : cases) {
    SCOPED_TRACE(fmt::format("{} wide at {}", tileWidth, speed));
    Stage(fmt::format(R"(<MoveInsideScreen speed="{} 0"/><ParallaxQV/>
            <Object name="1"><SpriteRenderer sprite="ui/white" size="{} 1"/></Object>)",
                      -speed, tileWidth),
          kBox);
    Frames(1);
    std::vector<Object*> tiles = subject->children();
    ASSERT_EQ(tiles.size(), count);

    for (int step = 0; step < 60; ++step, Frames(1)) {
      // Tiles that leave on the left go to the right end, so the order by position changes from
      // step to step.
      std::ranges::sort(tiles, {}, [](const Object* tile) { return tile->position().x; });
      // How far the right edge of the leftmost tile lies past x = -34. From 0 to one width means
      // that this tile covers the limit, with no gap to its left.
      const float pastLimit = tiles[0]->position().x + tileWidth / 2 - (-34);
      ASSERT_GE(pastLimit, -kTolerance);
      ASSERT_LE(pastLimit, tileWidth + kTolerance);
      for (std::size_t i = 1; i < count; ++i) {
        ASSERT_NEAR(tiles[i]->position().x - tiles[i - 1]->position().x, tileWidth, 0.01);
        // Neighbours are mirrored, which a tile keeps up after changing ends only because the
        // counts are even: the first and last tile then have opposite signs.
        ASSERT_EQ(tiles[i]->localScale().x, -tiles[i - 1]->localScale().x);
      }
    }
  }
}

TEST_F(MotionTest, PropsFaceTheirWayLeaveAndRepeatTheirPattern) {
  // Returns the speeds of the props in flight after 10 s. Crossing the 20 units takes 2.5 s at the
  // lowest speed, so the early ones must have been removed by then.
  const auto watch = [this] {
    Stage(R"(<BackgroundPropSpawner backgroundProp="prefab:effects/passing_bird"
               leftSpawnPosX="-10" rightSpawnPosX="10" minSpawnPosY="1" maxSpawnPosY="3"
               minTimeBetweenSpawns="0.2" maxTimeBetweenSpawns="0.4" minSpeed="8" maxSpeed="10"/>)");
    Wait(10);
    std::vector<float> speeds;
    for (const RigidBody2D* prop : FindAll<RigidBody2D>()) {
      speeds.push_back(prop->velocity.x);
      // The picture faces left, so a prop flying right needs a negative scale, and the product is
      // negative both ways.
      EXPECT_LT(prop->velocity.x * prop->object().localScale().x, 0);
      EXPECT_LT(std::abs(prop->object().position().x), 10.8);
    }
    return speeds;
  };
  const std::vector<float> first = watch();
  EXPECT_THAT(first, testing::Contains(testing::Gt(0)));
  EXPECT_THAT(first, testing::Contains(testing::Lt(0)));
  // The random choices repeat with a newly staged scene, down to the exact speeds.
  EXPECT_EQ(watch(), first);
}

}  // namespace
}  // namespace game::effects
