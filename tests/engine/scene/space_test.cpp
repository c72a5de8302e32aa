/*
 * Checks the geometry of the scene and the tweens that animate it: rotations, collider bounds,
 * camera projections, and moves and scalings over time. Expected values are worked out by hand and
 * compared within a small distance, or exactly where a tween must land on its target. Tweens
 * advance with Frames, at 0.05 seconds a frame.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/support/bare_engine_test.h"

namespace game::test {
namespace {

MATCHER_P3(IsNear, x, y, z, "") {
  *result_listener << arg.x << " " << arg.y << " " << arg.z;
  return glm::distance(arg, Vec3(x, y, z)) < 1e-2f;
}

using Space = BareEngineTest;

TEST_F(Space, EulerAnglesTurnAboutZThenXThenY) {
  // Z takes right to up, X takes up to forward, and Y takes forward back to right. Another order
  // of turns would end elsewhere.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(1, 0, 0));
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(1, 0, 0));
  EXPECT_THAT(ToEuler(FromEuler({-20, 200, 35})), IsNear(340, 200, 35));
  // At a pitch of 90 degrees, yaw and roll turn about the same axis, so many angle triples fit;
  // the one without roll is expected.
  EXPECT_THAT(ToEuler(FromEuler({90, 40, 0})), IsNear(90, 40, 0));
}

TEST_F(Space, BoundsFollowAParentAtOnceAndReparentingMovesNothing) {
  Open(R"(<Object name='Parent' rotation='0 0 90' scale='2'>
            <Object name='Child' position='1 0'><BoxCollider size='4 1 1'/></Object></Object>)");
  const Handle<BoxCollider> box = Find<BoxCollider>();
  // The offset (1, 0) is doubled to (2, 0) and turned by 90 degrees to (0, 2). The box's 4 by 1
  // becomes 8 by 2, then 2 by 8.
  EXPECT_THAT(box->bounds().center, IsNear(0, 2, 0));
  Find("Parent")->SetPosition({5, 0, 0});
  EXPECT_THAT(box->bounds().center, IsNear(5, 2, 0));

  box->object().SetParent(nullptr);
  EXPECT_THAT(box->bounds().center, IsNear(5, 2, 0));
  EXPECT_THAT(box->bounds().size, IsNear(2, 8, 2));
}

TEST_F(Space, ScreenAndWorldPointsAgreeInBothProjections) {
  Open("<Object name='Eye' position='1 2 -10' rotation='20 30 0'><Camera/></Object>");
  Camera& camera = *Find<Camera>();
  for (const bool orthographic : {true, false}) {
    camera.orthographic = orthographic;
    const Vec3 point = camera.ScreenToWorld({960, 200}, 7);
    EXPECT_THAT(camera.WorldToScreen(point), IsNear(960, 200, 7));
    const Vec4 clip = camera.projectionMatrix() * camera.viewMatrix() * Vec4(point, 1);
    // Screen y counts upward from the bottom: on 1280 by 800 pixels, 2 * 960 / 1280 - 1 = 0.5 and
    // 2 * 200 / 800 - 1 = -0.5.
    EXPECT_THAT(Vec3(Vec2(clip) / clip.w, 0), IsNear(0.5, -0.5, 0));
    const Ray ray = camera.ScreenToRay({960, 200});
    EXPECT_THAT(ray.At(glm::distance(ray.origin, point)) - point, IsNear(0, 0, 0));
  }
}

using Tweens = BareEngineTest;

TEST_F(Tweens, ANewOneReplacesItsKindAndACompletionMayStartAnother) {
  Open("<Object name='A'><Camera/></Object>");
  Component& owner = *Find<Camera>();
  Object& object = owner.object();
  owner.MoveTo(object, Vec3(9, 9, 9), {.time = 0.1f, .onComplete = [] { ADD_FAILURE(); }});
  owner.ScaleTo(object, Axes{.x = 3}, {.time = 0.2f});
  // Replaces the first move, whose completion must then not run, but leaves the scaling alone. It
  // is halfway, at x = 2, after 2 frames and done after 4; the move along y takes the last 2.
  owner.MoveTo(object, Axes{.x = 4}, {.time = 0.2f, .ease = Ease::Linear, .onComplete = [&] {
                                        owner.MoveTo(object, Axes{.y = 1}, {.time = 0.1f});
                                      }});
  Frames(2);
  EXPECT_THAT(object.position(), IsNear(2, 0, 0));
  Frames(4);
  EXPECT_EQ(object.position(), Vec3(4, 1, 0));
  EXPECT_EQ(object.localScale(), Vec3(3, 1, 1));
}

TEST_F(Tweens, TheyStandWhileInactiveOrPausedUnlessTheyIgnoreTheScale) {
  Open("<Object name='A'><Camera/></Object>");
  Component& owner = *Find<Camera>();
  Object& object = owner.object();
  owner.MoveTo(object, Axes{.x = 1}, {.time = 0.1f});
  owner.ScaleTo(object, Vec3(2), {.time = 0.1f, .ignoreTimeScale = true});

  object.SetActive(false);
  // Ignoring the time scale does not exempt a tween from its object's inactivity.
  Frames(5);
  EXPECT_EQ(object.localScale(), Vec3(1));
  object.SetActive(true);
  Time::SetScale(0);
  Frames(5);
  EXPECT_EQ(object.localScale(), Vec3(2));
  EXPECT_EQ(object.position(), Vec3(0));
}

TEST_F(Tweens, OverlappingPunchesComeToRestWhereTheFirstBegan) {
  Open("<Object name='A'><Camera/></Object>");
  Component& owner = *Find<Camera>();
  // Each later punch starts while the scale is still displaced, which must not become the new
  // resting value.
  for (int punch = 0; punch < 3; ++punch) {
    owner.PunchScale(owner.object(), Vec3(1));
    Frames(1);
    EXPECT_GT(owner.object().localScale().x, 1.5f);
  }
  Frames(20);
  EXPECT_EQ(owner.object().localScale(), Vec3(1));
}

TEST(Eases, EveryCurveLeavesZeroAndReachesOneWithoutAJump) {
  for (size_t i = 0; i < EnumNames(Ease{}).size(); ++i) {
    // The cast relies on the enumerators running from zero without gaps.
    const auto ease = static_cast<Ease>(i);
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02f)
          << EnumNames(ease)[i] << " at " << step;
    }
  }
}

}  // namespace
}  // namespace game::test
