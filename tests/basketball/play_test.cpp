/*
 * Plays the basketball court as a player would, through simulated pointer moves, keys and frames,
 * and judges it by where the ball, the camera and the sounds end up. The usual path is to load a
 * scene with Play or PlayLevel, wait until a ball is in hand, throw it by a launch velocity and
 * wait for its outcome. The counts throws, fails and goals tie these steps together: they run on
 * through a test, so a throw has to be settled before the next can be judged. The last tests turn
 * to a mahjong board opened after a game and to a scaling effect.
 */
#include "app/board_player.h"
#include "basketball/basketball_test.h"
#include "core/sound_fx_manager.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/frame/picture.h"
#include "engine/scene/time.h"
#include "engine/system/screen.h"
#include "games/basketball/adaptive_camera.h"
#include "games/basketball/dressing/transformer.h"
#include "games/basketball/modes/controller_base.h"
#include "mahjong/board_data.h"

namespace game::basketball {
namespace {

class PlayTest : public BasketballTest {
 protected:
  /// Puts the ball in hand somewhere else.
  void PlaceBall(Vec2 place) {
    // The first wait lets an earlier throw's respawn finish before the position is changed. The
    // last one returns only when the ball at the new place can be thrown.
    UntilReady();
    shooter().newBallPosition = Vec3(place, 0);
    shooter().spawnBall(false);
    UntilReady();
  }
  // Each throw should add one fail or one goal, so the latest is settled when both together have
  // caught up with throws. The size is taken as signed to add to the other counts.
  void UntilEnded() {
    Until([&] { return fails + std::ssize(goals) >= throws; }, "the ball's outcome");
  }
};

TEST_F(PlayTest, TheBallFliesAlongItsDots) {
  Play("ArcadeGameScene");
  const Vec2 release = Aim({-4, 12});
  ASSERT_EQ(DotsShown(), 30);
  // The last of the 30 dots has to be read now, because the release hides them.
  const Vec3 lastDot = Find("Dots")->children()[29]->position();
  // Fewer dots are asked for while 30 are up, so the release has to clear those beyond the new
  // number too.
  Shooter::aimDotsNum = 8;
  PointerUp(release);
  EXPECT_EQ(DotsShown(), 0);

  Vec3 before;
  // The throw goes towards negative x. The loop stops in the first frame at or past the dot and
  // leaves the frame before it in the other variable.
  while (ball().object().position().x > lastDot.x) {
    before = ball().object().position();
    Frames(1);
  }
  const Vec3 after = ball().object().position();
  // A frame seldom falls exactly on the dot, so the height is interpolated between the two frames
  // around it. With x going from 2 to 1 and the dot at 1.25, the weight is (1.25 - 2) / (1 - 2) =
  // 0.75.
  EXPECT_NEAR(std::lerp(before.y, after.y, (lastDot.x - before.x) / (after.x - before.x)),
              lastDot.y, 0.05);
}

TEST_F(PlayTest, AnAimIsGivenUpAtTheEdgeOrForTheOptionsAndNeverBeginsOnTheBar) {
  Play("ArcadeGameScene");
  Drag({640, 400}, {10, 400}, 0.2);
  Drag({400, 30}, {300, 300}, 0.2);
  const Vec2 release = Aim({-4, 12});
  PressKey(Key::Escape);
  EXPECT_EQ(DotsShown(), 0);
  // This closes the options again, so the release comes over an open court and would throw if the
  // aim were still held.
  PressKey(Key::Escape);
  PointerUp(release);
  EXPECT_EQ(throws, 0);

  Throw({-4, 12});
  Drag({640, 400}, {500, 300}, 0.1);
  EXPECT_EQ(throws, 1) << "there is no second ball yet";
}

TEST_F(PlayTest, TheCourtTellsHowABallWentIn) {
  struct Case {
    const char* what;
    Vec2 from;
    Vec2 velocity;
    bool isGoal;
    bool clear = false;
    bool floored = false;
  };
  // With no velocity the ball drops straight down, so the starting x alone picks the middle, the
  // inside or the outside of the rim. The throw from y 3 meets the ring from below and must not
  // count.
  const Case cases[] = {
      {"dropped through the middle", {-4.5f, 8}, {0, 0}, true, true},
      {"dropped on the inside of the rim", {-4.15f, 7}, {0, 0}, true, false},
      {"dropped on the outside of the rim", {-3.5f, 7}, {0, 0}, false},
      {"up through the net", {-4.5f, 3}, {0, 12}, false},
      {"bounced off the floor", {3, 14}, {-2.54f, 3}, true, false, true},
  };
  Play("ArcadeGameScene");
  for (const Case& shot : cases) {
    SCOPED_TRACE(shot.what);
    PlaceBall(shot.from);
    // Goals pile up over the cases, so a goal is seen as growth from here and not as a list that
    // isn't empty.
    const std::size_t oldGoals = goals.size();
    Throw(shot.velocity);
    UntilEnded();
    ASSERT_EQ(goals.size() > oldGoals, shot.isGoal);
    if (!shot.isGoal) continue;
    EXPECT_EQ(goals.back().floored, shot.floored);
    // A goal off the floor isn't held to any value of clear.
    if (!shot.floored) {
      EXPECT_EQ(goals.back().clear, shot.clear);
    }
  }
}

TEST_F(PlayTest, EveryOneOfThousandsOfWildThrowsEndsOnceAndStaysAboveTheFloor) {
  // The fixed seed makes a failing throw number mean the same throw in the next run.
  RandomSource random(8);
  for (const int level : {10, 30, 40, 60}) {
    SCOPED_TRACE(fmt::format("level {}", level));
    PlayLevel(level);
    // Without the mode, the game goes on for ever.
    Find<ControllerBase>()->SetEnabled(false);
    for (int i = 0; i < 500; ++i) {
      shooter().newBallPosition = {random.Float(-2, 2), random.Float(2, 9), 0};
      // Odd throws start 30 units further out. The kind of throw changes every two rounds, so of
      // each four throws both kinds are made from both distances.
      shooter().newBallPosition.x += 30 * (i % 2);
      shooter().spawnBall(false);
      const bool isNearMiss = i % 4 < 2;
      const Vec2 velocity = isNearMiss ? Arc(random.Float(1, 14)) * random.Float(0.95f, 1.05f)
                                       : Vec2{random.Float(-45, 10), random.Float(-10, 25)};
      // The ball is launched directly instead of by a drag, so the flag has to be set by hand.
      shooter().isBallThrown = true;
      ball().Launch(Vec3(velocity, 0));
      Until(
          [&] {
            // The predicate also checks the floor each time it is asked, not just at the end of
            // the throw. Beyond x -69 or 39 to either side, the ball may drop below it.
            const Vec3 place = ball().object().position();
            EXPECT_FALSE(place.y < 0.2f && place.x > -69 && std::abs(place.z) < 39)
                << "throw " << i;
            return fails + std::ssize(goals) >= throws;
          },
          "the ball's outcome");
      ASSERT_EQ(fails + std::ssize(goals), throws);
    }
    // A ball that is counted a second time after its outcome would show up during this wait.
    Wait(10);
    ASSERT_EQ(fails + std::ssize(goals), throws);
  }
  // Among 4 times 500 throws there must be plenty of goals, or the run would have tried little but
  // misses.
  EXPECT_GT(goals.size(), 100u);
}

TEST_F(PlayTest, TheSameSeedGivesTheSameGame) {
  const auto play = [&] {
    // The seed is set before the restart so that the new run starts from it.
    gameOptions.seed = 5;
    Restart();
    Listen();
    Play("ArcadeGameScene");
    std::vector<Vec3> places;
    for (int i = 0; i < 6; ++i) {
      UntilReady();
      Throw(Arc(4) * 1.015f);
      UntilEnded();
      places.push_back(ball().object().position());
    }
    return places;
  };
  const std::vector<Vec3> first = play();
  // The places are compared without a tolerance, so the smallest difference in any of the six
  // throws fails.
  EXPECT_EQ(first, play());
}

TEST_F(PlayTest, TheCameraKeepsThePivotOnItsEdgeAndTheBallAtFourFifths) {
  Play("ArcadeGameScene");
  // The distances go from far to near and out again, so the view has to follow both ways.
  for (const float x : {36, 16, 28}) {
    PlaceBall({x, 3});
    // Gives a point's place as a share of the screen's width, with 0 at the left edge and 0.8 at
    // four fifths.
    const auto across = [](Vec3 point) {
      return Camera::Main()->WorldToScreen(point).x / Screen::width();
    };
    EXPECT_NEAR(across(Find("pivot")->position()), 0, 0.005);
    EXPECT_NEAR(across(ball().object().position()), 0.8, 0.01);
  }
}

// What moves on the court may be drawn again where it moves, but a view that moves is drawn whole.
TEST_F(PlayTest, TheViewComesToRestWithTheBallInHand) {
  Play("ArcadeGameScene");
  for (const Vec2& place : {Vec2(-2, 1), Vec2(1, 4), Vec2(6, 2)}) {
    PlaceBall(place);
    // The view gets 50 frames to settle. Each of the next 50 is then compared with the same first
    // picture, so even a slow drift adds up and is caught. Just the layers' views are compared,
    // not what is drawn in them.
    Frames(50);
    Picture before;
    Picture after;
    before.Record();
    for (int frame = 0; frame < 50; ++frame) {
      Frames(1);
      after.Record();
      ASSERT_TRUE(std::ranges::equal(after.layers, before.layers, {}, &Picture::Layer::view,
                                     &Picture::Layer::view))
          << place.x << " " << place.y << ", frame " << frame;
    }
  }
}

TEST_F(PlayTest, AHighShotIsFollowedWithWindUntilItIsDownOrTheSceneEnds) {
  PlayLevel(2);
  Find<AdaptiveCamera>()->CamExtraMode = AdaptiveCamera::Mode::FollowBall;
  // The first round lets the shot come down and the second leaves the scene in mid-flight. Either
  // way the flat camera must be back and the wind silent.
  for (const bool leaves : {false, true}) {
    UntilReady();
    Throw(Arc(16));
    Until([] { return AdaptiveCamera::extraMode; });
    EXPECT_FALSE(Camera::Main()->orthographic);
    EXPECT_TRUE(IsSounding("basketball/wind"));
    EXPECT_TRUE(Find("HeightPanel"));
    leaves ? Load("Menu") : UntilEnded();
    EXPECT_TRUE(Camera::Main()->orthographic);
    EXPECT_FALSE(IsSounding("basketball/wind"));
  }
  EXPECT_TRUE(goals.at(0).special);
}

TEST_F(PlayTest, BothExtraViewsKeepASteepShotClearOfTheTopBar) {
  Play("ArcadeGameScene");
  for (int i = 0; i < 6; ++i) {
    PlaceBall({1, 4});
    Throw(Arc(16));
    Until([] { return AdaptiveCamera::extraMode; });
    // Runs one frame at a time for as long as the extra view lasts, so the shot is checked
    // throughout and not only at its peak.
    for (; AdaptiveCamera::extraMode; Frames(1)) {
      const Camera& camera = *Camera::Main();
      // The offset follows the camera's own up direction, because a tilted view would not show
      // world up as up on the screen.
      const Vec3 top = ball().object().position() + camera.object().rotation() * kUp * 0.42f;
      ASSERT_LT(camera.WorldToScreen(top).y, Find<ui::GameUI>()->GetTopPos());
    }
    UntilEnded();
  }
}

TEST_F(PlayTest, ImpactsObeyTheSoundSwitch) {
  Play("ArcadeGameScene");
  // The silent miss goes first, so no bounce from the audible one can still be sounding when
  // silence is expected.
  core::SoundFxManager::GetInstance()->TurnOn(false);
  Miss();
  EXPECT_FALSE(IsSounding("basketball/bounce"));
  core::SoundFxManager::GetInstance()->TurnOn(true);
  Miss();
  EXPECT_TRUE(IsSounding("basketball/bounce"));
}

TEST_F(PlayTest, OptionsThatAreReopenedAtOnceStayOpen) {
  Play("ArcadeGameScene");
  // The presses open, close and reopen the options without a pause, so the third comes while the
  // closing may still be under way. The wait after them gives a late closing time to do its harm.
  for (int i = 0; i < 3; ++i) PressKey(Key::Escape);
  Wait(2);
  Press("CloseOptionsDialogButton");
  Wait(1);
  EXPECT_TRUE(Shoot());
}

TEST_F(PlayTest, AMahjongBoardAfterwardsHasTrueTimeAndBothFingers) {
  Play("ArcadeGameScene");
  PressKey(Key::Escape);
  PressWhenShown("OptionsBoard/QuitButton");
  UntilScene("TitleScene");

  app::BoardPlayer player(*this);
  player.Open(mahjong::ShippedBoards().front().xmlTextData);
  player.UntilDealt();
  // Half a second past the tenth keeps the reading clear of both neighbours. A time scale left
  // over from the paused game would show here.
  Wait(10.5);
  EXPECT_EQ(TextOf("Timer/Text"), "00:10");
  const float scale = Find("TilesContainer")->worldScale().x;
  Pinch({640, 400}, 100, 400, 0.5);
  EXPECT_GT(Find("TilesContainer")->worldScale().x, scale);
}

TEST_F(PlayTest, APulseThatIsInterruptedStillEndsWhereItBegan) {
  LoadXml(R"(<Object name="Icon"><Transformer/></Object>)");
  Transformer& icon = *Find<Transformer>();
  icon.ScaleImpulse(Vec3(2), 0.4f, 2);
  // 1.2 is three times 0.4: out, back and out again. The icon is thus at its full 2 when the next
  // pulse interrupts it.
  Wait(1.2);
  EXPECT_NEAR(icon.object().localScale().x, 2, 0.06);
  icon.ScaleImpulse(Vec3(3), 0.4f, 1);
  Wait(0.9);
  // The second pulse began at about 2, yet it must end at exactly the scale from before the first.
  EXPECT_EQ(icon.object().localScale(), Vec3(1));
}

}  // namespace
}  // namespace game::basketball
