/*
 * Tests the text commands that drive a game: lines go in, and each command is answered with any
 * result and then "ok", or with an "error: " line. The fixture builds a small scene whose Probe
 * logs presses and quitting, and Answers runs a script through app::Drive, keeping both the output
 * and the returned success. The cases compare answers, frame counts, input state and the log. The
 * last one turns to the test fixture itself.
 */
#include "app/driver.h"

#include <gtest/gtest-spi.h>

#include <sstream>

#include "engine/render/text.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "support/game_test.h"

namespace game {
namespace {

class Probe : public Component {
 public:
  void OnPress() override { Log("pressed {}", name()); }
  void OnAppQuit() override { Log("quit {}", name()); }
  void OnFrame() override {
    if (Input::BackPressed()) Application::Quit();
    const auto touches = Input::touches();
    // Without exactly two touches the value stays, so the last distance of a pinch can be read
    // after the fingers have lifted.
    if (touches.size() == 2) spread = glm::distance(touches[0].position, touches[1].position);
  }

  float spread = 0;
};

class DriverTest : public GameTest {
 protected:
  DriverTest() {
    RegisterComponents<Probe>();
    LoadXml(kCamera + R"(
      <Object name="Top Camera" position="1 0 -10">
        <Camera orthographicSize="4" depth="1" layers="Top"/>
      </Object>
      <Object name="Red Button" layer="Top" position="2 1"><BoxCollider center="1 0"/><Probe/></Object>
      <Object name="Hidden" active="false"/>)");
  }

  std::string Answers(const std::string& commands) {
    std::istringstream input(commands);
    std::ostringstream output;
    succeeded = app::Drive(*this, input, output);
    return output.str();
  }

  bool succeeded = false;
};

TEST_F(DriverTest, FindsAndPressesAnObjectThroughItsOwnCamera) {
  // The collider's center is at world (3, 1), which is (2, 1) from the top camera. A half height
  // of 4 on 800 pixels makes 100 pixels a unit, so the answer is 200 right of and 100 above the
  // middle at 640 400. The blank line gets no answer.
  EXPECT_EQ(Answers("where Red Button\npress Red Button\n\nresize 800 1000\nwhere Red Button\n"
                    "press Red Button"),
            "840 300\nok\nok\nok\n550 425\nok\nok\n");
  EXPECT_TRUE(succeeded);
  EXPECT_EQ(log().Count("pressed Red Button"), 2);
}

TEST_F(DriverTest, AnswersQuestions) {
  DefineScene("Other", R"(<Object name="A"><Object name="B"><Probe/></Object></Object>)");
  EXPECT_EQ(Answers("load Other\nuntil scene Other\nscene\ntimescale\ntree"),
            "ok\nok\nOther\nok\n1\nok\nA:\nA/B: Probe\nok\n");
}

TEST_F(DriverTest, TimeFollowsTheFrameRateTarget) {
  Time::SetTargetFrameRate(25);
  const long before = Time::frameCount();
  Answers("wait 2\nframes 3");
  // Two seconds at 25 frames a second are 50 frames, and 3 more make 53.
  EXPECT_EQ(Time::frameCount() - before, 53);
}

TEST_F(DriverTest, GesturesEndWhereTheyAreToldTo) {
  Answers("pinch 600 400 100 300 0.5\ndrag 10 10 200 700 0.25");
  EXPECT_EQ(Find<Probe>()->spread, 300);
  EXPECT_TRUE(Input::PointerReleased());
  // Commands count y from the top and Input::pointer() from the bottom: 800 - 700 = 100.
  EXPECT_EQ(Input::pointer(), Vec2(200, 100));
}

TEST_F(DriverTest, ABadCommandIsAnErrorAndTheNextStillRuns) {
  for (const std::string command :
       {"dance", "frames", "frames x", "frames -1", "tap 1", "tap 5000 1", "wheel 5000 1 1",
        "wheel 10 10 1e30", "key Nope", "scene 1", "press Hidden", "text Red Button",
        "load Nowhere", "resize 0 5", "until scene Nowhere"}) {
    // The scene command that follows must still be answered, yet the run as a whole counts as
    // failed.
    const std::string answers = Answers(command + "\nscene");
    EXPECT_TRUE(answers.starts_with("error: ") && answers.ends_with("\nTestScene\nok\n"))
        << command << " gave " << answers;
    EXPECT_FALSE(succeeded);
  }
}

TEST_F(DriverTest, TextFromTheGameOrAServerCannotForgeAnAnswer) {
  LoadXml(kCamera + R"(<Object name="Sign"><TextMesh/></Object>)");
  Find<Text>("Sign")->text = "Need 10\nok\nerror: x\\n\x9b";
  Preferences::SetString("promo", "\r\nok");
  // A backslash in the text is doubled, so a written \n can be told from an escaped line break.
  EXPECT_EQ(Answers("text Sign\npref promo"),
            "Need 10\\nok\\nerror: x\\\\n\\x9b\nok\n\\r\\nok\nok\n");
}

TEST_F(DriverTest, NothingRunsAfterTheGameQuits) {
  // The key reaches the probe as the back key, and the probe quits the application.
  EXPECT_EQ(Answers("key Escape\nframes 1"), "ok\nerror: the game has quit\n");
  Quit();
  EXPECT_EQ(log().Count("quit Red Button"), 1);
}

TEST(GameTestFixture, FailsOnAnUnexpectedErrorAndOnAMissingOne) {
  struct Fixture : GameTest {
    void TestBody() override {}
  };
  // The temporary fixture lives to the end of the full expression, so the error is logged while it
  // exists.
  EXPECT_NONFATAL_FAILURE((Fixture(), LogError("surprise")), "surprise");
  // Nothing is logged here, so the failure has to come as the fixture is destroyed.
  EXPECT_NONFATAL_FAILURE(Fixture().ExpectError("promised"), "promised");
}

}  // namespace
}  // namespace game
