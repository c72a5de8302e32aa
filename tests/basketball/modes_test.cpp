/*
 * Plays the arcade, time attack and distance modes and the menu, checking scores, balls, bonuses,
 * records and the back key. Some tests throw balls through the fixture, while others raise
 * Ball::OnGoal or Ball::OnFail themselves, which fixes a shot's distance and flags exactly and
 * needs no flight. Results are read from the texts on screen, the preferences, the number of
 * aiming dots and the time scale. Play presses the start panel away, so tests of that panel use
 * Load instead.
 */
#include <filesystem>

#include "basketball/basketball_test.h"
#include "core/level_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/system/preferences.h"
#include "engine/widgets/widget.h"
#include "games/basketball/modes/controller_arcade.h"
#include "support/another_copy.h"

namespace game::basketball {
namespace {

class ArcadeTest : public BasketballTest {};
class TimeAttackTest : public BasketballTest {
 protected:
  static Slider& bar() { return *Find<Slider>("TimeBar"); }
};
class DistanceTest : public BasketballTest {};
class MenuTest : public BasketballTest {};
using BestResultTest = BasketballTest;

TEST_F(BestResultTest, AnotherCopysBetterRecordStandsAndABetterOneIsSavedAtOnceAndOnlyThen) {
  const AnotherCopy other(*this);
  for (const auto& [scene, key] : {std::pair{"ArcadeGameScene", "arcadeBestScore"},
                                   {"gameTimeAttack", "timeAttackBestScore"},
                                   {"gameDistance", "distanceBestScore"}}) {
    Play(scene);
    // Both were stored since this game read its record.
    other.Save(fmt::format(R"(<Int key="{}" value="900"/>)", key));
    // This goal is worth far less than 900, so the record stored by the other copy has to stand,
    // in the file and in this game.
    Ball::OnGoal.Raise({.distance = 9});
    Wait(1);
    EXPECT_EQ(other.Read(key), "900") << scene;
    EXPECT_EQ(Preferences::GetInt(key), 900) << scene;

    // A goal that beats no record writes nothing.
    const auto written = std::filesystem::last_write_time(other.file());
    Ball::OnGoal.Raise({.distance = 9});
    Wait(1);
    // The file's time is compared because writing the same value again would not show in its
    // contents.
    EXPECT_EQ(std::filesystem::last_write_time(other.file()), written) << scene;

    // Another copy's progress was reset, which this one has taken in.
    other.Save(fmt::format(R"(<Int key="{}" value="1"/>)", key));
    Wait(0.5);
    Ball::OnGoal.Raise({.distance = 9});
    // There is no wait after this goal: the file must already hold the new record when Raise
    // returns.
    EXPECT_GT(Preferences::GetInt(key), 1) << scene;
    EXPECT_EQ(other.Read(key), Preferences::AsText(key)) << scene;
  }
}

TEST_F(ArcadeTest, ACombosPointsGrowUntilAMiss) {
  // A stored best of 10 lies between the first goal's total of 3 and the second's of 15, so the
  // second goal is the one that beats it.
  Preferences::SetInt("arcadeBestScore", 10);
  Play("ArcadeGameScene");
  const auto goal = [&](const basketball::Shot& shot, std::string_view popup, int score,
                        int balls) {
    Ball::OnGoal.Raise(shot);
    EXPECT_EQ(TextOf("PlusScore"), popup);
    EXPECT_EQ(TextOf("ScoreStat/Text"), std::to_string(score));
    EXPECT_EQ(TextOf("BallStat/Text"), std::to_string(balls));
  };
  goal({.distance = 9}, "3 PTS", 3, 10);
  // The clear shot doubles 3 points to 6, and the second goal in a row doubles them again: 3 + 12
  // = 15. It also earns a ball.
  goal({.distance = 9, .clear = true}, "6 x 2 PTS", 15, 11);
  EXPECT_EQ(TextOf("WaveMessage"), "NEW HIGH SCORE");
  EXPECT_EQ(TextOf("InARow"), "2 IN A ROW");
  EXPECT_EQ(Preferences::GetInt("arcadeBestScore"), 15);

  Ball::OnFail.Raise();
  // The miss took a ball and ended the combo, so this goal counts once: 15 + 1 = 16.
  goal({.distance = 2}, "1 PT", 16, 10);
  // The height bonus is added before the combo multiplies: (1 + 9) x 2 = 20, and 16 + 20 = 36. The
  // special shot earns a ball as well.
  goal({.distance = 2, .height = 9.5f, .special = true}, "1 x 2 PTS\n+9", 36, 11);
  Ball::OnFail.Raise();
  // After another miss there is no multiplier: 2 + 12 = 14, and 36 + 14 = 50.
  goal({.distance = 6.5f, .floored = true}, "2 PTS\n+12", 50, 10);

  // Five goals came before these, so the last of them is the tenth: 10 balls become 15.
  for (int i = 0; i < 5; ++i) Ball::OnGoal.Raise({});
  EXPECT_EQ(TextOf("BallStat/Text"), "15") << "the tenth goal earns five";
}

TEST_F(ArcadeTest, ALongGameKeepsItsBallsAboveTheFloorAndEndsOnItsResults) {
  Play("ArcadeGameScene");
  EXPECT_EQ(Shooter::aimDotsNum, 30);
  for (int i = 0; i < 50; ++i) {
    // Shoot waits for the ball too, but the height checked next has to be that of a ball in hand.
    UntilReady();
    ASSERT_GT(ball().object().position().y, 1);
    ASSERT_TRUE(Shoot()) << "ball " << i;
  }
  EXPECT_EQ(Shooter::aimDotsNum, 8);
  // Taken before the misses, which must leave the score as it is until the results show it.
  const std::string score = TextOf("ScoreStat/Text");
  while (screen().isPlaying) Miss();

  Until([] { return Find("EndLevelDialog/RestartButton") != nullptr; });
  EXPECT_EQ(TextOf("ScoreText"), score);
  EXPECT_EQ(std::to_string(core::LevelManager::GetTotalHighScore()), score);
  PressWhenShown("EndLevelDialog/QuitButton");
  UntilScene("TitleScene");
}

TEST_F(ArcadeTest, TheStartPanelCanBeTurnedOff) {
  Load("ArcadeGameScene");
  Wait(1);
  EXPECT_FALSE(shooter().currentBall);
  Press("HideHelpToggle");
  // The second load shows that the toggle outlives the scene: play begins without a press.
  Load("ArcadeGameScene");
  EXPECT_TRUE(screen().isPlaying);
}

TEST_F(TimeAttackTest, TheBarWaitsForTheStartAndTheGameForTheLastBall) {
  Load("gameTimeAttack");
  Wait(3);
  // Three seconds behind the start panel have taken nothing off the bar.
  EXPECT_EQ(bar().value(), bar().maxValue);
  Press("StartButton");
  ASSERT_TRUE(Shoot());

  Until([] { return bar().value() == 0; });
  Wait(3);
  // An empty bar does not end the game while a ball is still to be thrown; the goal below does.
  EXPECT_EQ(screen().gameState, State::InGame);
  ASSERT_TRUE(Shoot());
  Frames(2);
  EXPECT_EQ(bar().value(), 0);
  EXPECT_EQ(TextOf("CompletePanel/Result"),
            std::to_string(Preferences::GetInt("timeAttackBestScore")));
  Press("CompletePanel/MenuButton");
  UntilScene("Menu");
}

TEST_F(TimeAttackTest, ItEndsWhenTheBarEmptiesBetweenTwoBalls) {
  Play("gameTimeAttack");
  Throw({0, 0});
  // The outcome is raised at once instead of waiting for the ball to land. The nearly empty bar
  // then runs out before another ball is thrown.
  Ball::OnFail.Raise();
  bar().SetValue(0.01f);
  Frames(3);
  EXPECT_TRUE(Find("CompletePanel/TimeIsUp"));
  Wait(3);
  EXPECT_FALSE(Find("TimeIsUp")) << "it fades, and removes itself";
  EXPECT_TRUE(Find("CompletePanel"));
}

TEST_F(TimeAttackTest, EachBonusLastsThreeThrowsGoalsOrNot) {
  Play("gameTimeAttack");
  const auto ringScale = [] { return Find("ring")->localScale().x; };
  // Goals three, four and five each bring a bonus: a ring of double size, 15 aiming dots and 60
  // aiming dots.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Shoot());
  Wait(0.5);
  EXPECT_EQ(ringScale(), 2);
  ASSERT_TRUE(Shoot());
  EXPECT_EQ(Shooter::aimDotsNum, 15);
  ASSERT_TRUE(Shoot());
  EXPECT_EQ(Shooter::aimDotsNum, 60);

  Miss();
  Wait(0.5);
  // The ring grew after throw 3, so throws 4, 5 and 6 used it up, and this miss was the sixth. The
  // 60 dots came after throw 5 and last through throw 8, the third miss.
  EXPECT_EQ(ringScale(), 1);
  Miss();
  EXPECT_EQ(Shooter::aimDotsNum, 60);
  Miss();
  EXPECT_EQ(Shooter::aimDotsNum, 15);
}

TEST_F(DistanceTest, GoalsLeadBackAndMissesInUntilNothingIsLeft) {
  Play("gameDistance");
  EXPECT_EQ(TextOf("BestScoreText"), "RECORD - 1m");
  ASSERT_TRUE(Shoot());
  EXPECT_EQ(TextOf("PlusScore"), "+2m");
  UntilReady();
  EXPECT_EQ(ball().object().position().x, 7.5f);
  EXPECT_EQ(Shooter::aimDotsNum, 10);
  ASSERT_TRUE(Shoot(14));
  EXPECT_EQ(TextOf("ScoreStat/Text"), "7m");

  // Misses lead the player in again, and the seventh leaves nothing, which ends the game. The
  // result is still the 7m reached before.
  for (int i = 0; i < 7; ++i) Miss();
  Frames(1);
  EXPECT_EQ(TextOf("CompletePanel/Result"), "7m");
  Press("CompletePanel/RestartButton");
  Frames(2);
  EXPECT_EQ(TextOf("BestScoreText"), "RECORD - 7m");
}

TEST_F(MenuTest, ItsBallThrowsItselfAndItsSwitchesLast) {
  Load("Menu");
  Wait(30);
  // No input is given in these 30 seconds, so the throws counted by the fixture are the menu's
  // own.
  EXPECT_GE(throws, 4);

  Press("SettingsButton");
  Press("SoundToggle");
  Press("AimToggle");
  // After a restart the switches can only come from what was stored. The fixture's listeners are
  // not added again, as no counts are needed from here on.
  Restart();
  Load("Menu");
  EXPECT_EQ(ListenerVolume(), 0);
  Press("DistanceButton");
  UntilScene("gameDistance");
  EXPECT_TRUE(shooter().inverseAim);
}

TEST_F(MenuTest, ItRunsAtTheTimeScaleOfAFreshStartWhenAGameLeadsBackToIt) {
  Load("Menu");
  const float fresh = Time::scale();
  // A running game has a scale of 1.5 and a paused one 0, so either would show here if it were
  // carried back to the menu.
  EXPECT_EQ(fresh, 1);
  Load("gameArcade");
  PressKey(Key::Escape);
  UntilScene("Menu");
  EXPECT_EQ(Time::scale(), fresh) << "from the start panel";

  Play("gameArcade");
  PressKey(Key::Escape);
  Press("PausePanel/MenuButton");
  UntilScene("Menu");
  EXPECT_EQ(Time::scale(), fresh) << "from the pause panel";
}

TEST_F(MenuTest, TheBackKeyLeavesAStartPanelPausesAGameAndLeavesItsEndToThePanel) {
  for (const char* scene : {"gameArcade", "gameTimeAttack", "gameDistance"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    Wait(0.5);
    ASSERT_EQ(screen().gameState, State::StartUp);
    PressKey(Key::Escape);
    UntilScene("Menu");

    Play(scene);
    EXPECT_EQ(Time::scale(), 1.5f);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    PressKey(Key::Escape);
    EXPECT_TRUE(Find("PausePanel"));
    EXPECT_EQ(Time::scale(), 0);
    // The same key resumes, at the game's own scale rather than at 1.
    PressKey(Key::Escape);
    EXPECT_EQ(Time::scale(), 1.5f);

    // This opens the pause panel without the key, and the next press leaves through it.
    Press("OptionsButton");
    Press("PausePanel/MenuButton");
    UntilScene("Menu");
  }

  // In this mode a single miss at the start already completes the game.
  Play("gameDistance");
  Miss();
  Frames(1);
  ASSERT_EQ(screen().gameState, State::Complete);
  PressKey(Key::Escape);
  // Gives a change of scene or a pause panel time to appear before both are ruled out.
  Wait(1);
  EXPECT_TRUE(Scenes::IsCurrent("gameDistance"));
  EXPECT_FALSE(Find("PausePanel"));
  EXPECT_TRUE(Find("CompletePanel/MenuButton"));
}

}  // namespace
}  // namespace game::basketball
