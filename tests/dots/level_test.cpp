/*
 * Plays levels of connect the dots through real taps and button presses, from solving them to
 * wrong taps, stars, replays, dialogs and the cheat button. A typical test opens a level, takes
 * the order of dots from Solution(), taps them and reads the outcome from panels, sounds, the log
 * or Preferences. Stars, unlocked levels and hint counters are stored, so some tests restart the
 * game or write through AnotherCopy to see which value survives. Panels and sounds need time,
 * hence the waits between a tap and the checks after it.
 */
#include "core/level_manager.h"
#include "dots/dots_test.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "engine/widgets/canvas.h"
#include "support/another_copy.h"

namespace game::dots {
namespace {

using core::LevelManager;
using testing::ElementsAre;

/// A dot that lay on another's line would look like one of its ends.
void ExpectNoDotOnALine() {
  for (const Line* line : FindAll<Line>()) {
    const Vec2 start = line->firstDot->object().position();
    const Vec2 way = Vec2(line->secondDot->object().position()) - start;
    for (const Dot* dot : FindAll<Dot>()) {
      // The two ends lie on the line by nature and would fail the check.
      if (dot == line->firstDot || dot == line->secondDot) continue;
      const Vec2 offset = Vec2(dot->object().position()) - start;
      // The share of the way at which the dot is nearest, held within the ends. For a line from
      // (0, 0) to (4, 0) and a dot at (6, 1) it is 24/16 = 1.5, cut to 1, so the distance is taken
      // from the end at (4, 0) and not from the line's extension.
      const float along = std::clamp(glm::dot(offset, way) / glm::dot(way, way), 0.0f, 1.0f);
      EXPECT_GT(glm::distance(offset, way * along), 2 * kLineWidthUnits) << dot->name();
    }
  }
}

/// On a 4:3 screen, below the bar.
void ExpectTouchAreasApartAndInView() {
  // A view 10 units high is 40/3 wide at 4:3. The room runs from -5 up to 4, which leaves the top
  // unit to the bar.
  constexpr Rect kRoom{-20 / 3.0f, -5, 40 / 3.0f, 9};
  const std::vector<CircleCollider2D*> areas = FindAll<CircleCollider2D>();
  for (const CircleCollider2D* area : areas) {
    const Bounds bounds = area->bounds();
    EXPECT_TRUE(kRoom.Contains(bounds.min()) && kRoom.Contains(bounds.max())) << area->name();
    for (const CircleCollider2D* other : areas) {
      if (other == area) continue;
      // Circles that merely touch fail too, as a tap on the shared point could mean either dot.
      EXPECT_GT(glm::distance(bounds.center, other->bounds().center), area->radius + other->radius)
          << area->name() << " and " << other->name();
    }
  }
}

TEST_F(DotsTest, TapsCompleteEveryLevelInTurn) {
  Load("");
  // ExpectTouchAreasApartAndInView measures against a 4:3 view, so the window must have that shape
  // before the levels are checked.
  Resize(1024, 768);
  Follow("PlayButton", "Worlds");
  Follow("WorldButton", "Levels");
  Follow("Level-1", "level");
  const int count = std::ssize(LevelsTable::tableLevels);
  // A table that came out empty or short would otherwise let the loop below pass without testing
  // much.
  ASSERT_GE(count, 45);

  for (int level = 1; level <= count; ++level) {
    SCOPED_TRACE(Find<Shape>()->name());
    ASSERT_EQ(TextOf("LevelNumber"), fmt::format("LEVEL {}", level));
    EXPECT_FALSE(Find<Button>("NextButton")->interactable);
    ExpectNoDotOnALine();
    ExpectTouchAreasApartAndInView();
    Solve();
    // Solve() taps without pausing, which keeps within the time for three stars. They are stored
    // by the last tap, before the dialog is up.
    ASSERT_EQ(LevelManager::GetNumberOfStars(level), 3);
    // The last level must not unlock one beyond the table: with 45 levels, solving 44 sets
    // level45isUnlocked, but solving 45 leaves level46isUnlocked at 0.
    EXPECT_EQ(Preferences::GetInt(fmt::format("level{}isUnlocked", level + 1)), level < count);
    UntilWinDialog();
    Follow("NextLevelButton", level < count ? "level" : "GameWinScene");
  }
  EXPECT_EQ(Sounding("ui/game_won"), 1);
  Follow("MenuButton", "Main");
}

TEST_F(DotsTest, WrongTapsDrawNothingAndGiveHintsUpToLevelFour) {
  // The two sides of the limit: level 4 still explains a wrong tap, level 5 just plays the sound.
  for (const int level : {4, 5}) {
    SCOPED_TRACE(level);
    OpenLevel(level);
    const std::vector<Dot*> steps = Solution();
    // Checks that a refused tap leaves the first line as the sole one drawn and steps[1] as the
    // present dot. The wait at its end lets the hint close, so that the next refusal starts
    // without it.
    const auto refuse = [&](const Dot* dot, std::string_view hint) {
      Tap(Where(dot->object()));
      Frames(1);
      EXPECT_EQ(Sounding("dots/wrong"), 1);
      EXPECT_EQ(DrawnLines(), 1);
      EXPECT_EQ(Find("BrightElement")->position(), steps[1]->object().position());
      EXPECT_EQ(IsShown("BadDotDialog") ? TextOf("BadDotDialog") : "", level <= 4 ? hint : "");
      Wait(4);
      EXPECT_FALSE(IsShown("BadDotDialog"));
    };
    Tap(Where(steps[0]->object()));
    Tap(Where(steps[1]->object()));
    // Tapping the present dot again is refused as well, but without a hint even on level 4.
    refuse(steps[1], "");
    refuse(steps[0], "Line already drawn.");
    // This relies on both levels having a dot that is not adjacent to steps[1].
    refuse(*std::ranges::find_if(
               steps, [&](Dot* dot) { return dot != steps[1] && !steps[1]->AdjacentOf(dot); }),
           "This dot is not connected to the previous dot.");
    // Still 1 after level 5, since a mistake there is not counted, and neither is a second tap on
    // the present dot.
    EXPECT_EQ(Preferences::GetInt("NotConnectedError"), 1);
    EXPECT_EQ(Preferences::GetInt("AlreadyConnectedError"), 1);
  }
}

TEST_F(DotsTest, AHintIsCountedOnTopOfAnotherCopysCountAndSavedAtOnce) {
  const AnotherCopy other(*this);
  OpenLevel(4);
  const std::vector<Dot*> steps = Solution();
  Tap(Where(steps[0]->object()));
  Tap(Where(steps[1]->object()));
  Dot* apart = *std::ranges::find_if(
      steps, [&](Dot* dot) { return dot != steps[1] && !steps[1]->AdjacentOf(dot); });
  for (const auto& [counter, tapped] :
       {std::pair{"AlreadyConnectedError", steps[0]}, std::pair{"NotConnectedError", apart}}) {
    // Written after this game has opened its level. The tap must add to the stored 4 and give 5,
    // where a count remembered from the start would give 1.
    other.Save(fmt::format(R"(<Int key="{}" value="4"/>)", counter));
    Tap(Where(tapped->object()));
    EXPECT_EQ(other.Read(counter), "5") << counter;
    Wait(4);
  }
}

TEST_F(DotsTest, StarsFollowTheClockAndShowInTheGridOfTheNextRun) {
  struct Case {
    int level, seconds, stars;
  };
  // The cases sit on the edges of the time limits, where the limit itself still earns the better
  // result. Three and two stars take up to 10 and 20 seconds through level 20, 20 and 40 through
  // level 40, and 30 and 60 from level 41 on.
  const std::vector<Case> cases{{1, 10, 3},  {2, 11, 2},  {3, 21, 1},  {20, 20, 2}, {21, 20, 3},
                                {22, 40, 2}, {40, 41, 1}, {41, 30, 3}, {42, 60, 2}, {43, 61, 1}};
  for (const auto& [level, seconds, stars] : cases) {
    SCOPED_TRACE(level);
    OpenLevel(level);
    const std::vector<Dot*> steps = Solution();
    for (const Dot* dot : std::span(steps).first(steps.size() - 1)) Tap(Where(dot->object()));
    // With one line left to draw, the level ends on exactly the second that the case names.
    Until([limit = seconds] { return Find<Timer>()->timeInSeconds == limit; });
    Tap(Where(steps.back()->object()));
    UntilWinDialog();
    Wait(1.5);
    // The clock must have stopped at the last tap, as the dialog and the wait have taken more time
    // since.
    EXPECT_EQ(TextOf("Clock"), fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    EXPECT_THAT((std::array{IsShown("FirstStarFading"), IsShown("SecondStarFading"),
                            IsShown("ThirdStarFading")}),
                ElementsAre(true, stars >= 2, stars == 3));
  }

  // After this the grid can take its stars from the stored file alone.
  Restart();
  // A file of its own, since the other games keep their stars under the same keys.
  EXPECT_TRUE(std::filesystem::exists(folder() / "dots.xml"));
  Load("Levels");
  const auto litStars = [](int level) {
    const auto images =
        Find(fmt::format("Level-{}/Stars", level))->GetAllInChildren<SpriteRenderer>();
    return std::ranges::count(images, Find<LevelsTable>()->starOn, &SpriteRenderer::sprite);
  };
  for (const Case& played : cases) EXPECT_EQ(litStars(played.level), played.stars) << played.level;
  EXPECT_EQ(litStars(4), 0);
}

// Where a slower replay would store fewer stars, the most earned are kept, as a best time would be.
TEST_F(DotsTest, AReplayKeepsTheMostStarsEarnedInsteadOfLoweringThem) {
  const AnotherCopy other(*this);
  // Level 1 has its better result from this game, level 2 gets it from another copy while the
  // level is being played.
  LevelManager::SetNumberOfStars(1, 3);
  for (const int level : {1, 2}) {
    OpenLevel(level);
    const std::vector<Dot*> steps = Solution();
    for (const Dot* dot : std::span(steps).first(steps.size() - 1)) Tap(Where(dot->object()));
    // Past the 20 seconds that two stars allow on these levels, so the replay earns one.
    Wait(21);
    // Another copy has just earned three stars on the second level.
    if (level == 2) other.Save(R"(<Int key="level2stars" value="3"/>)");
    Tap(Where(steps.back()->object()));
    UntilWinDialog();
    Wait(1.5);
    EXPECT_THAT((std::array{IsShown("FirstStarFading"), IsShown("SecondStarFading"),
                            IsShown("ThirdStarFading")}),
                ElementsAre(true, false, false))
        << "what this replay earned";
    EXPECT_EQ(other.Read(fmt::format("level{}stars", level)), "3") << level;
    EXPECT_EQ(LevelManager::GetNumberOfStars(level), 3) << level;
  }
}

TEST_F(DotsTest, ResetStartsOverUntilTheLevelIsComplete) {
  OpenLevel(1);
  // The dot 1_4 is both the first and the fourth step, so the three lines close a loop: 1_4 to 2,
  // 2 to 3 and 3 back to 1_4.
  Press("1_4");
  Press("2");
  Wait(42);
  Press("ResetButton");
  EXPECT_EQ(TextOf("Clock"), "00:00");
  EXPECT_EQ(DrawnLines(), 0);
  EXPECT_EQ(Find<LineRenderer>("Line")->material().color, Line::initialColor);
  EXPECT_FALSE(Find("BrightElement"));

  // Not the way that the names spell.
  for (const char* dot : {"3", "2", "1_4", "3"}) Press(dot);
  EXPECT_EQ(Sounding("dots/finish"), 1);
  // Once the level is complete, neither the reset nor a further tap has an effect: the three lines
  // stay and no wrong tap is heard.
  Press("ResetButton");
  Press("2");
  EXPECT_EQ(DrawnLines(), 3);
  EXPECT_EQ(Sounding("dots/wrong"), 0);
  UntilWinDialog();
  EXPECT_TRUE(Canvas::IsModalUp());
  Wait(0.2);
  EXPECT_EQ(Sounding("dots/well_done"), 1);
  Follow("ReplayButton", "level");
  EXPECT_EQ(DrawnLines(), 0);
}

TEST_F(DotsTest, TheBandsMarkerRunsToTheNewEndAndHides) {
  OpenLevel(1);
  Press("1_4");
  Wait(1);
  Press("2");
  const Handle<SpriteRenderer> marker = Find<SpriteRenderer>("DraggingElement");
  const Vec2 end = Find("2")->position();
  // Taken while the marker is still on its way, since at the end there would be no direction left
  // to normalise.
  const Vec2 way = glm::normalize(end - Vec2(marker->object().position()));
  EXPECT_TRUE(marker->enabled());
  // The marker's own down axis has to point along the way; for two unit vectors a dot product of 1
  // means the same direction.
  EXPECT_NEAR(glm::dot(Vec2(marker->object().rotation() * -kUp), way), 1, 0.001);
  Wait(1);
  EXPECT_FALSE(marker->enabled());
  EXPECT_LT(glm::distance(Vec2(marker->object().position()), end), 0.1f);
}

TEST_F(DotsTest, LevelsSwitchBackAndOnlyForwardsOnceUnlocked) {
  OpenLevel(2);
  // Called directly, past the disabled button, so the method itself has to refuse while level 3 is
  // locked. A few frames give a wrongly started load time to show.
  Find<ui::UIEvents>()->LoadNextShape();
  Frames(3);
  EXPECT_EQ(TextOf("LevelNumber"), "LEVEL 2");

  Follow("PreviousButton", "level");
  EXPECT_EQ(TextOf("LevelNumber"), "LEVEL 1");
  EXPECT_EQ(FindAll<Shape>().size(), 1);
  EXPECT_FALSE(Find<Button>("PreviousButton")->interactable);
  Solve();
  // Going back to level 1 and forward again shows that the unlocking lasts beyond the visit in
  // which the level was solved.
  Follow("NextButton", "level");
  Follow("PreviousButton", "level");
  Follow("NextButton", "level");
  EXPECT_EQ(TextOf("LevelNumber"), "LEVEL 2");
}

TEST_F(DotsTest, ADialogTakesTheTapsAndTheBackKey) {
  OpenLevel(1);
  for (const auto& [button, dialog] :
       {std::pair{"HelpButton", "HelpDialog"}, std::pair{"OptionsButton", "OptionsDialog"}}) {
    Press(button);
    Wait(0.5);
    EXPECT_TRUE(IsShown(dialog));
    // The tap lands on a dot behind the dialog and must not select it.
    Press("2");
    EXPECT_FALSE(Find("BrightElement"));
    // Escape closes the dialog and goes no further, though without a dialog it would leave the
    // level.
    PressKey(Key::Escape);
    Wait(0.5);
    ASSERT_EQ(Scenes::current(), "level");
    EXPECT_FALSE(Canvas::IsModalUp());

    Press(button);
    Wait(0.5);
    Press(fmt::format("{}/CloseButton", dialog));
    Wait(0.5);
    EXPECT_FALSE(Canvas::IsModalUp());
  }
}

TEST_F(DotsTest, TheCheatButtonPlaysTheSolutionInCheatModeOnly) {
  OpenLevel(9);
  EXPECT_FALSE(Find("CheatButton"));
  LevelManager::isCheatMode = true;
  OpenLevel(9);
  // Two presses more than the solution has steps must not win the level a second time.
  for (std::size_t press = 0; press < Solution().size() + 2; ++press) Press("CheatButton");
  EXPECT_EQ(log().Count("You win..."), 1);
}

TEST_F(DotsTest, ANameGivesUpToTenStepsAndEndsAtWhatIsNoNumber) {
  // Reading stops at the x, so the 5 after it is lost, and the eleventh number of the second name
  // is dropped.
  LoadXml(R"(<Object name="2_x_5" prefab="dots/dot" active="true"/>
             <Object name="1_2_3_4_5_6_7_8_9_10_11" prefab="dots/dot" active="true"/>)");
  const std::vector<Dot*> dots = FindAll<Dot>();
  EXPECT_EQ(dots[0]->GetSequenceNumbers(), Dot::SequenceNumbers{2});
  EXPECT_THAT(dots[1]->GetSequenceNumbers(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

}  // namespace
}  // namespace game::dots
