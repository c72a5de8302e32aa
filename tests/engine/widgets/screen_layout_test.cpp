/*
 * Checks that anchored and stretched objects are placed by the part of the world the camera shows,
 * and again when the window or its insets change. In these scenes the view stays 80 units high, so
 * the window's shape decides its width.
 */
#include "engine/physics/collider.h"
#include "engine/support/bare_engine_test.h"
#include "engine/support/recording_brush.h"
#include "engine/system/screen.h"

namespace game::test {
namespace {

using ScreenLayoutTest = BareEngineTest;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.001f);
  EXPECT_NEAR(actual.y, expected.y, 0.001f);
}

TEST_F(ScreenLayoutTest, AnAnchorFollowsTheSafeAreaAndTravelsWithItsParent) {
  Open(
      "<Object name='Board' position='200 0'>"
      "  <Object name='Icon'><ScreenAnchor point='1 1' offset='-4 -5'/></Object></Object>" +
      kCamera);
  // Half the view is 64 by 40, so the corner with its offset is 60, 35, and the parent adds 200.
  ExpectNear(Find("Icon")->position(), {260, 35});

  Screen::SetWindowSize(1920, 960);
  Screen::SetSafeInsets({0, 24, 120, 0});
  Frames(1);
  Find("Board")->SetPosition({});
  // At 12 pixels a unit the insets are 10 and 2 units: 80 - 10 - 4 = 66 and 40 - 2 - 5 = 33.
  ExpectNear(Find("Icon")->position(), {66, 33});

  // A position set by hand stays while the screen doesn't change.
  Find("Icon")->SetPosition({1, 2, 0});
  Frames(1);
  ExpectNear(Find("Icon")->position(), {1, 2});
}

TEST_F(ScreenLayoutTest, StretchesOrCovers) {
  Open(kCamera + R"(
      <Object name="Bar"><SpriteRenderer sprite="ui/white" size="1 9"/><BoxCollider size="1 7 1"/>
        <ScreenStretch axes="X" margin="2 0"/></Object>
      <Object name="Picture"><SpriteRenderer sprite="ui/white" size="3 2"/>
        <ScreenStretch cover="true"/></Object>)");
  ExpectNear(Find<Renderer>("Picture")->bounds().size, {128, 128 / 1.5f});

  Screen::SetWindowSize(800, 600);
  Frames(1);
  ExpectNear(Find<Renderer>("Bar")->bounds().size, {320 / 3.0f - 4, 9});
  ExpectNear(Find<Collider>("Bar")->bounds().size, {320 / 3.0f - 4, 7});
  // The view is now 106.7 by 80. At 3:2 the height of 80 needs a width of 120, which covers it.
  ExpectNear(Find<Renderer>("Picture")->bounds().size, {120, 80});
}

}  // namespace
}  // namespace game::test
