/*
 * Checks what a screen and its sections do to the scene around them: sliding in and out, bringing
 * a music track, and pausing. The music manager and the time scale outlast a LoadUi, so these
 * tests set them before loading.
 */
#include "core/music_manager.h"
#include "ui/ui_test.h"

namespace game::ui {
namespace {

using ScreenTest = UiTest;

// Showing moves the section to the middle but keeps its depth of -3, and hiding returns it to
// where it was placed.
TEST_F(ScreenTest, ASectionSlidesInAtItsOwnDepthAndIsInactiveOnceHidden) {
  LoadUi(
      R"(<Object name="S" position="5 90 -3"><SectionController initialAction="Show"/></Object>)");
  SectionController& section = *Find<SectionController>("S");
  Wait(1.1);
  EXPECT_EQ(section.object().position(), Vec3(0, 0, -3));
  section.Hide();
  Wait(1.1);
  EXPECT_EQ(section.object().position(), Vec3(5, 90, -3));
  EXPECT_FALSE(section.isActive());
}

TEST_F(ScreenTest, AScreenBringsItsTrackButLeavesTheMusicOff) {
  LoadUi("");
  core::MusicManager& music = *core::MusicManager::GetInstance();
  music.TurnOn(false, true);
  LoadUi(R"(<Object name="S"><ScreenController musicAudioClip="music/dots"/></Object>)");
  EXPECT_FALSE(music.IsOn());
  music.TurnOn(true, true);
  LoadUi("");
  EXPECT_EQ(music.GetPlayingAudioClip(), AudioClip::Load("music/dots"));
}

// The scale is 1.5 when the screen starts and 3 when it pauses. Resuming must restore the first.
TEST_F(ScreenTest, ResumingGoesBackToTheTimeScaleOfTheStart) {
  Time::SetScale(1.5f);
  LoadUi("");
  Time::SetScale(3);
  Find<ScreenController>()->Pause(true);
  EXPECT_EQ(Time::scale(), 0);
  Find<ScreenController>()->Pause(false);
  EXPECT_EQ(Time::scale(), 1.5f);
}

}  // namespace
}  // namespace game::ui
