/*
 * Plays the archery scene through keys and buttons, and tries the target and the following camera
 * in small scenes of their own. Shoot draws and looses, and the tests then wait in game time for
 * the flight, the hit and the camera's return. Results are mostly read from where objects stand,
 * so the expected numbers depend on the scene's layout and timing as well as on the code.
 */
#include "core/music_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "games/archery/flight.h"
#include "games/archery/level.h"
#include "support/game_test.h"

namespace game::archery {
namespace {

class ArcheryTest : public GameTest {
 protected:
  ArcheryTest() : GameTest("archery") {}

  static Vec3 PlaceOf(std::string_view path) { return Find(path)->position(); }
  void Shoot() {
    // D draws and Space looses. Space without a draw looses nothing, so the order matters, and the
    // second between them gives the draw its time.
    PressKey(Key::D);
    Wait(1);
    PressKey(Key::Space);
  }
};

TEST_F(ArcheryTest, TheArcherRestsUntilToldAndTheBowFollows) {
  Load("");
  EXPECT_EQ(core::MusicManager::GetInstance()->GetPlayingAudioClip()->name, "music/archery");
  for (const char* path : {"Archer/ArrowPrefab", "Archer/BowArm/Bow/ArrowPrefab"}) {
    const Object& held = *Find("Player")->Child(path);
    // The arrows in the archer's hands keep a collider, which is read here, but it must be
    // disabled and there must be no body.
    EXPECT_FALSE(held.Get<RigidBody>() || held.Get<Collider>()->enabled()) << path;
  }
  // Three separate measures packed into one vector: the forearm's depth, the bow's height and the
  // arrow's depth within the bow. One distance to the rest pose then checks all three.
  const auto pose = [] {
    return Vec3(PlaceOf("DrawArm/Forearm").z, PlaceOf("Bow").y,
                Find("Bow")->Child("ArrowPrefab")->localPosition().z);
  };
  const Vec3 rest = pose();
  PressKey(Key::Space);
  Wait(1);
  EXPECT_FALSE(Find("Arrow")) << "nothing is loosed before the draw";
  EXPECT_LT(glm::distance(pose(), rest), 1e-4);

  Press("DrawButton");
  Wait(1);
  EXPECT_LT(pose().x, rest.x - 0.2);
  EXPECT_LT(pose().z, rest.z - 0.2);
  Press("IdleButton");
  EXPECT_LT(pose().y, rest.y - 0.2);
  Press("ResetButton");
  Wait(1);
  EXPECT_LT(glm::distance(pose(), rest), 1e-4);
}

TEST_F(ArcheryTest, AnArrowSticksInTheTargetWithTheCameraAfterIt) {
  Load("");
  const Vec3 home = PlaceOf("Main Camera");
  Shoot();
  Wait(2);
  EXPECT_TRUE(Find<TargetRange>()->isHit());
  EXPECT_EQ(Find<LevelData>()->mainTarget, Find("Target"));
  EXPECT_LT(glm::distance(PlaceOf("Arrow"), PlaceOf("Target")), 1);
  EXPECT_NEAR(glm::distance(PlaceOf("Arrow"), PlaceOf("Main Camera")), 6.2, 0.1);
  // Five seconds after the shot, the hit has been cleared and the camera is back where it started.
  Wait(3);
  EXPECT_FALSE(Find<TargetRange>()->isHit());
  EXPECT_LT(glm::distance(PlaceOf("Main Camera"), home), 1e-3);
}

TEST_F(ArcheryTest, HeldStillAtTheEndOfTheDriftTheArcherMisses) {
  Load("");
  // The archer drifts sideways from the start; this wait picks the moment at which a straight shot
  // passes the target. A change to the drift's timing needs a new number here.
  Wait(4.4);
  PressKey(Key::H);
  const Vec3 held = PlaceOf("Player");
  Shoot();
  Wait(2);
  EXPECT_EQ(PlaceOf("Player"), held);
  EXPECT_FALSE(Find<TargetRange>()->isHit());
  EXPECT_NEAR(PlaceOf("Arrow").y, 0, 0.1);
  PressKey(Key::F);
  // The position is relative to the raft, so it can be compared exactly wherever the raft is.
  EXPECT_EQ(Find("Raft/Player")->localPosition(), Vec3(-0.2f, 0, 0));
}

TEST_F(ArcheryTest, ItStartsOverAndAsksBeforeQuitting) {
  Load("");
  Shoot();
  Press("RestartButton");
  EXPECT_FALSE(Find("Arrow"));
  PressKey(Key::Escape);
  Wait(1);
  Shoot();
  EXPECT_FALSE(Find("Arrow")) << "the keys wait while the question is up";
  // The second Escape takes the question down again, so that QuitButton can be tried from the game
  // itself.
  PressKey(Key::Escape);
  Wait(1);
  Press("QuitButton");
  Wait(1);
  // QuitButton puts the question first; the application quits on YesButton.
  EXPECT_FALSE(Application::isQuitting());
  Press("YesButton");
  EXPECT_TRUE(Application::isQuitting());
}

TEST_F(ArcheryTest, ATargetIgnoresWhatIsNoArrow) {
  for (const std::string name : {"Stone", "Arrow"}) {
    LoadXml(R"(<Object name="Target"><BoxCollider isTrigger="true"/><TargetRange/></Object>
               <Object name=")" +
            name + R"("><SphereCollider/><RigidBody/></Object>)");
    // Both objects stand at the origin, so they overlap from the start. The two rounds differ in
    // the name alone, which therefore decides the hit.
    Frames(5);
    EXPECT_EQ(Find<TargetRange>()->isHit(), name == "Arrow");
  }
}

TEST_F(ArcheryTest, TheCameraKeepsItsDistanceHeightAndRange) {
  // The camera stays 10 behind the arrow in z: 45 gives 35. At 55 with no recorded start the arrow
  // is out of range and the camera stays at 20, while with the start recorded there it follows to
  // 45. In the last row the height stops at 2, and z stays at 20 rather than going back to 10.
  const struct {
    const char* arrow;
    bool recordsStart;
    Vec3 end;
  } cases[] = {
      {"0 5 45", false, {0, 5, 35}},
      {"0 5 55", false, {0, 5, 20}},
      {"0 5 55", true, {0, 5, 45}},
      {"0 -40 20", true, {0, 2, 20}},
  };
  for (const auto& [arrow, recordsStart, end] : cases) {
    OpenXml(fmt::format(R"(
      <Object name="Arrow" position="{}" rotation="0 120 0"/>
      <Object name="View" position="0 5 20"><CameraFollowArrow target="/Arrow"/></Object>)",
                        arrow));
    if (recordsStart) Find<CameraFollowArrow>()->RecordStartPosition();
    Wait(3);
    EXPECT_LT(glm::distance(PlaceOf("View"), end), 0.01) << arrow;
    // The arrow is turned by 120 degrees, but the camera ends at 3.
    EXPECT_NEAR(Find("View")->eulerAngles().y, 3, 0.05);
  }
}

}  // namespace
}  // namespace game::archery
