/*
 * Drops, throws and places bodies in small scenes, then checks where they end up, which contacts
 * and triggers they report and what rays and the pointer hit. Physics advances in fixed steps of
 * 0.02 s whatever the frame length; a frame of 0.05 s thus holds two or three steps, and four
 * frames hold ten. A witness component on the ball or its partner writes down the callbacks in
 * order. Expected numbers follow from the default sizes: spheres have a radius of 0.5 and boxes an
 * edge of 1.
 */
#include "engine/physics/physics.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/pointer_routing.h"
#include "engine/physics/cloth.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/support/bare_engine_test.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactWitness : public Component {
 public:
  void OnContact(Collider& other) override {
    seen.push_back("contact " + other.name());
    // Kept from inside the callback, as the details belong to the contact being reported.
    contact = Physics::contact();
  }
  void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.name()); }
  // Only counted, so that the list of events stays short and does not depend on the number of
  // steps.
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.name()); }

  std::vector<std::string> seen;
  Contact contact;
  int stays = 0;
};

class PhysicsTest : public BareEngineTest {
 protected:
  // Its centre lies half its thickness below zero, so the top is at y = 0 and a resting ball has
  // its centre at 0.5.
  static constexpr char kFloor[] =
      "<Object name='Floor' position='0 -0.01 0'><BoxCollider size='99 0.02 99' bounce='0.5'/>"
      "</Object>";

  // The type has to be registered before Open() meets it in the XML.
  PhysicsTest() { RegisterComponents<ContactWitness>(); }

  // The second argument is pasted into the RigidBody element as attributes.
  static std::string Ball(const std::string& position, const std::string& body = "") {
    return "<Object name='Ball' position='" + position +
           "'><SphereCollider bounce='0.5'/><RigidBody " + body + "/><ContactWitness/></Object>";
  }
  // Looked up afresh on each call, since Open() may have replaced the scene.
  static RigidBody& body() { return *Find<RigidBody>("Ball"); }
  static Vec3 position() { return Find("Ball")->position(); }
  static ContactWitness& witness(std::string_view name = "Ball") {
    return *Find<ContactWitness>(name);
  }
};

TEST_F(PhysicsTest, AThrownBodyFollowsItsParabolaSmoothlyAtAnyFrameRate) {
  Open(Ball("0 0 0", "mass='2'"));
  // The impulse divided by the mass of 2 gives the speeds 3 and 10 used below.
  body().AddImpulse({6, 20, 0});
  Frames(1);
  for (int frame = 0; frame < 200; ++frame) {
    // Shorter than a physics step, so some frames run no step. The position shown has to be
    // interpolated or it would stand still and jump.
    engine.Frame(1.0 / 144);
    // Interpolating between the last two steps shows the body one step late.
    const float t = static_cast<float>(Time::now()) - Time::kPhysicsStep;
    ASSERT_NEAR(position().x, 3 * t, 1e-3);
    // Looser than x, because gravity added in steps departs a little from the exact parabola.
    ASSERT_NEAR(position().y, 10 * t - Physics::kGravity * t * t / 2, 0.04);
  }
}

TEST_F(PhysicsTest, ForceTorqueDragAndConstraintsAct) {
  Open(Ball("0 0 0", "gravityScale='0' angularDrag='0'"));
  // A 1 locks an axis, so the force in y has no effect.
  body().constraints.position = {0, 1, 0};
  body().AddForce({100, 100, 0});
  body().AddTorque({0, 0, -30});
  Frames(4);
  // The force acts for one step and not for all ten: 100 * 0.02 = 2 at a mass of 1. The torque
  // likewise gives 30 * 0.02 = 0.6, and divided by the sphere's inertia of 0.4 * 0.5 * 0.5 = 0.1
  // that is 6.
  EXPECT_NEAR(body().velocity.x, 2, 1e-4);
  EXPECT_EQ(position().y, 0);
  EXPECT_NEAR(body().angularVelocity.z, -6, 1e-4);

  body().drag = 1;
  // 20 frames are 1 s, after which a drag of 1 leaves 1 / e of the speed.
  Frames(20);
  EXPECT_NEAR(body().velocity.x, 2 / std::exp(1.0f), 0.02);
}

TEST_F(PhysicsTest, NoSpeedGetsThroughAThinFloorOrPastAThinTrigger) {
  // At 400 the ball would go 8 units in one step, past the gate and the floor together. At 5 it
  // needs 0.5 s down and 0.8 s back up through the gate, which fits into the 2 s below.
  for (const float speed : {5, 17, 60, 400}) {
    SCOPED_TRACE(speed);
    Open(Ball("0 3 0", "gravityScale='0'") + kFloor +
         "<Object name='Gate' position='0 2 0'><BoxCollider size='1 0.01 1' isTrigger='true'/>"
         "</Object>");
    body().velocity.y = -speed;
    Frames(40);
    // The gate must be noticed on the way down, before the floor, and again on the way up.
    EXPECT_THAT(witness().seen,
                ElementsAre("enter Gate", "exit Gate", "contact Floor", "enter Gate", "exit Gate"));
    // The bounce of 0.5 returns half the speed, while the contact keeps the speed of the impact.
    // Its normal points from the floor to the ball.
    EXPECT_NEAR(body().velocity.y, speed / 2, speed / 100);
    EXPECT_NEAR(witness().contact.speed, speed, 0.01);
    EXPECT_NEAR(witness().contact.normal.y, 1, 1e-3);
  }
}

TEST_F(PhysicsTest, ABodyFallsAsleepAndAMovingColliderWakesIt) {
  Open(Ball("0 2 0") + kFloor +
       "<Object name='Pusher' position='-2 0.5 0'><BoxCollider/></Object>");
  Frames(120);
  EXPECT_TRUE(body().isAsleep());
  EXPECT_NEAR(position().y, 0.5, 0.02);

  for (int frame = 0; frame < 20; ++frame) {
    // The pusher has no body and is moved directly. It ends at x = 0 with its right face at 0.5,
    // so the ball must have been pushed to about 1. A ball left asleep would stay at 0.
    Find("Pusher")->Translate({0.1f, 0, 0});
    Frames(1);
  }
  EXPECT_FALSE(body().isAsleep());
  EXPECT_GT(position().x, 0.9);
}

TEST_F(PhysicsTest, AKinematicBodyStaysWhereItIsPutAndSetsOffTriggers) {
  Open(Ball("0 5 0", "isKinematic='true'") +
       "<Object name='Zone'><BoxCollider isTrigger='true'/><ContactWitness/></Object>");
  Frames(4);
  // Neither gravity nor anything else moves it.
  EXPECT_EQ(position(), Vec3(0, 5, 0));

  Find("Ball")->SetPosition({});
  Frames(4);
  // Four frames are 0.2 s, or ten steps, with one stay for each.
  EXPECT_EQ(witness().stays, 10);
  Find("Ball")->SetActive(false);
  Frames(4);
  // Switching the ball off inside the zone reports no exit.
  EXPECT_THAT(witness("Zone").seen, ElementsAre("enter Ball"));
}

TEST_F(PhysicsTest, BodiesMeetOnlyTheirOwnKindAndLayer) {
  // The ball is 3D and falls past the 2D ledge, and past the button because of its layer. The disc
  // meets the ledge although they are 7 apart in z, since 2D physics ignores depth. It rests at
  // 0.5 + 0.5 = 1 and keeps its z.
  Open(Ball("0 2 0") +
       "<Object name='Disc' position='0 2 "
       "7'><CircleCollider2D/><RigidBody2D/><ContactWitness/></Object>"
       "<Object name='Ledge'><BoxCollider2D size='9 1'/></Object>"
       "<Object name='Button' layer='Widgets'><BoxCollider/></Object>");
  Frames(40);
  EXPECT_THAT(witness().seen, IsEmpty());
  EXPECT_THAT(witness("Disc").seen, ElementsAre("contact Ledge"));
  EXPECT_NEAR(glm::distance(Find("Disc")->position(), Vec3(0, 1, 7)), 0, 0.02);
}

// A ray meets a collider where it is now, after a move of its own or of its parent's, and misses
// one that is scaled flat until it is not.
TEST_F(PhysicsTest, ARayMeetsEachColliderWhereItIsNow) {
  Open(
      "<Object name='Shelf'><Object name='Card' position='0 0 5'><BoxCollider2D size='1 1'/>"
      "</Object></Object><Object name='Ball' position='9 0 5'><SphereCollider/></Object>");
  Object& shelf = *Find("Shelf");
  Object& card = *Find("Card");
  const auto seenAt = [](float x) -> std::string {
    const auto hit = CastRay({Vec3(x, 0, -10)}, {.include2D = true});
    return hit ? hit->collider->name() : "";
  };
  // Each step builds on what the ones before it left behind. The card ends up at 1 + 2 = 3, and a
  // width of 2 then reaches to 4, so 3.9 hits; at its old width it would end at 3.5. The ball's
  // front at z = 4.5 is nearer than the card at 5.
  const struct {
    std::function<void()> change;
    float x;
    std::string seen;
  } steps[] = {
      {[] {}, 0, "Card"},
      {[&] {
         card.SetLocalPosition({1, 0, 5});
       },
       0, ""},
      {[] {}, 1, "Card"},
      {[&] {
         shelf.SetPosition({2, 0, 0});
       },
       3, "Card"},
      {[&] {
         card.SetLocalScale({0, 1, 1});
       },
       3, ""},
      {[&] {
         card.SetLocalScale({2, 1, 1});
       },
       3.9f, "Card"},
      {[&] {
         Find("Ball")->SetPosition({3.9f, 0, 5});
       },
       3.9f, "Ball"},
  };
  for (const auto& [change, x, seen] : steps) {
    change();
    EXPECT_EQ(seenAt(x), seen) << x;
  }
}

// A ray leaves 2D colliders out unless asked, reaches no further than it is told, and of two as
// near meets the later in the tree; several rays cast at once keep to their own filters.
TEST_F(PhysicsTest, ARayKeepsToItsFilter) {
  Open(
      "<Object name='Card'><BoxCollider2D size='4 4'/></Object>"
      "<Object name='Box' position='0 0 20'><BoxCollider/></Object>"
      "<Object name='Twin' position='0 0 20'><BoxCollider/></Object>");
  const Ray ray{Vec3(0, 0, -10)};
  const auto names = [](const std::vector<std::optional<RayHit>>& hits) {
    std::vector<std::string> seen;
    for (const auto& hit : hits) seen.push_back(hit ? hit->collider->name() : "");
    return seen;
  };
  // From z = -10 the card is 10 away and the boxes 29.5, so a limit of 15 reaches only the card,
  // and only if 2D is included. No layers means no hit.
  const struct {
    std::vector<RayCast> casts;
    std::vector<std::string> seen;
  } cases[] = {
      {{{ray}}, {"Twin"}},
      {{{ray, {.include2D = true}}}, {"Card"}},
      {{{ray, {.maxDistance = 15}}}, {""}},
      {{{ray, {.maxDistance = 15, .include2D = true}}}, {"Card"}},
      {{{ray}, {ray, {.include2D = true}}, {ray, {.layers = 0}}}, {"Twin", "Card", ""}},
  };
  for (const auto& [casts, seen] : cases) EXPECT_EQ(names(CastRays(casts)), seen);
  // A single ray has to give the same answer as one cast in a group.
  EXPECT_EQ(CastRay(ray)->collider->name(), "Twin");
}

// The pointer meets what the topmost camera there sees first, however far; where it sees nothing,
// what the next camera down sees.
TEST_F(PhysicsTest, ThePointerMeetsTheTopmostCameraThatSeesSomethingThere) {
  Open(
      "<Object name='Low' position='0 0 -100'><Camera orthographicSize='40' layers='Default'/>"
      "</Object><Object name='High' position='0 0 -100'><Camera orthographicSize='40' depth='1' "
      "layers='Widgets'/></Object>"
      "<Object name='Table' position='0 0 50'><BoxCollider size='200 200 1'/></Object>"
      "<Object name='Card' position='-10 0 0'><BoxCollider2D size='4 4'/></Object>"
      "<Object name='Button' layer='Widgets' position='-10 0 90'><BoxCollider2D size='4 4'/>"
      "</Object>");
  // Ten pixels to the unit, from the middle of the screen.
  const auto seenAt = [](Vec2 pixel) {
    const Handle<Object> seen = ObjectAt(pixel);
    return seen ? seen->name() : "";
  };
  // Pixel 540 is 100 left of the middle, so x = -10. The button wins at z = 90 although the table
  // and the card are nearer, because the upper camera is asked first.
  EXPECT_EQ(seenAt({540, 400}), "Button");
  // At x = -20 the upper camera sees nothing, and the lower one finds the table beside the card.
  EXPECT_EQ(seenAt({440, 400}), "Table");
  Find("Button")->SetPosition({30, 0, 90});
  EXPECT_EQ(seenAt({540, 400}), "Card");

  // Now in the bottom half of the screen only, at five pixels to the unit.
  Find<Camera>("High")->viewport = {0, 0, 1, 0.5f};
  // The half viewport is 400 pixels high for 80 units, with its middle at (640, 200).
  EXPECT_EQ(seenAt({640 + 5 * 30, 200}), "Button");
  // Where the top camera would see it, if it reached above its viewport.
  Find("Button")->SetPosition({30, 50, 90});
  // 200 + 250 is 450, above the viewport's edge at 400, so only the lower camera counts there.
  EXPECT_EQ(seenAt({640 + 5 * 30, 200 + 5 * 50}), "Table") << "above the top camera";
}

TEST_F(PhysicsTest, ABallDropsThroughARingAndItsClothSwingsAndSettles) {
  Open(Ball("0.1 2 0") +
       "<Object name='Ring'><RingCollider radius='0.8'/><Cloth topRadius='0.8'/></Object>");
  Cloth& cloth = *Find<Cloth>();
  // The cloth reacts to the spheres it is given, so the ball has to be entered here.
  cloth.spheres[0] = Find<SphereCollider>();
  Frames(11);
  const Vec3 before = cloth.ownMesh().vertices.back().position;
  Frames(5);
  // The ball passes the cloth within these five frames and must move it visibly. At 0.1 off centre
  // it reaches 0.6 out, inside the ring's 0.8, so there is no contact.
  EXPECT_GT(glm::distance(cloth.ownMesh().vertices.back().position, before), 0.1);
  EXPECT_THAT(witness().seen, IsEmpty());

  Frames(200);
  // The revision grows when the mesh changes. Once the cloth has settled it must stop, or an
  // unmoving mesh would be updated for nothing.
  const auto revision = cloth.ownMesh().revision;
  // Straight above the rim this time, so the ball hits the ring.
  Find("Ball")->SetPosition({0.8f, 4, 0});
  // Takes away the speed gathered in the long fall before.
  body().Stop();
  Frames(20);
  EXPECT_EQ(cloth.ownMesh().revision, revision);
  EXPECT_THAT(witness().seen, ElementsAre("contact Ring"));
}

TEST(PhysicsRunsTest, APileFallsTheSameWayInEveryEngine) {
  const auto run = [] {
    // An engine of its own for each run, and no fixture, so nothing is carried over from the first
    // to the second.
    Engine engine({});
    Scenes::Define(DataNode::Parse(R"(<Scene name="Pile">
        <Object name="Floor"><BoxCollider size="99 1 99"/></Object>
        <Repeat var="n" from="1" to="12">
          <Object name="Box" position="${n % 3 / 4} ${n * 1.5} ${n % 2 / 3}">
            <BoxCollider/><RigidBody/>
          </Object>
        </Repeat></Scene>)",
                                   "test.xml"));
    Scenes::Load("Pile");
    for (int frame = 0; frame < 200; ++frame) engine.Frame(1.0 / 60);
    std::vector<Vec3> places;
    for (const RigidBody* body : FindAll<RigidBody>()) places.push_back(body->object().position());
    return places;
  };
  const std::vector<Vec3> first = run();
  // Without this, two runs that found no boxes would count as equal.
  ASSERT_EQ(first.size(), 12u);
  // Exact equality on purpose: a tolerance would hide a result that depends on the order of
  // contacts or on leftover state.
  EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace game::test
