/*
 * Runs the title's menu, help and information boards, and the shared test for an open dialog. The
 * menu board moves vertically in and out and places its icons from the screen's safe area, when it
 * begins and again when it has arrived. Its help and information clicks go to the title
 * controller, which switches the boards. The help board lives in two settings: with a title
 * controller it asks that one to go back, without one it tells the game, if there is one, and
 * destroys itself.
 */
#include "screens/title/title_boards.h"

#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "engine/widgets/canvas.h"
#include "screens/game_screen_controller.h"
#include "screens/side_screens.h"
#include "services/consent/gdpr_dialog_controller.h"
#include "services/store/policy_link.h"
#include "ui/buttons/key_presses.h"
#include "ui/canvas/ui_events.h"

namespace game::screens {
namespace {

constexpr float kTitleShowSeconds = 0.25f;
constexpr float kTitleHideSeconds = 0.15f;
constexpr float kTitleLiftUnits = 15;

/// In half heights of the quit icon.
constexpr float kBannerRoom = 4.8f;
constexpr float kOptionsGapUnits = 0.1f;
/// What a television may cut off, in units from the top left and the top right corner.
constexpr Vec2 kTvInsetLeft{0.5f, -0.2f};
constexpr Vec2 kTvInsetRight{-0.3f, -0.2f};
constexpr Vec3 kOutOfSight{-90000, -90000, -90000};

}  // namespace

bool IsQuestionOpen() {
  return ui::UIEvents::visibleDialogCount > 0 || Canvas::IsModalUp() ||
         services::GDPRDialogController::isVisible;
}

// The title board

void TitleBoardController::OnCreated() {
  screenController = Find<TitleScreenController>();
  // Measured once and kept, because AdjustPositions switches this icon off and still needs its
  // size on later calls.
  quitHalfSize_ = HalfSizeOf("QuitIcon");
  if (Text* version = object().Child<Text>("VersionNumberText")) {
    version->text = fmt::format("Version {}", Application::version());
  }
}

void TitleBoardController::OnBegin() {
  AdjustPositions();
  Show();
}

void TitleBoardController::OnFrame() {
  // Hide leaves the object active, so this test is what stops the section's frame work while the
  // board moves away.
  if (isVisible) SectionController::OnFrame();
}

void TitleBoardController::Show() {
  isVisible = true;
  object().SetActive(true);
  core::PlaySound(&core::SoundFxManager::menuSlidingSound);
  MoveTo(object(), Axes{.x = 0, .y = 0},
         {.time = kTitleShowSeconds,
          .ease = Ease::InExpo,
          .ignoreTimeScale = true,
          .onComplete = [this] { onDoneShowing(); }});
}

void TitleBoardController::Hide() {
  isVisible = false;
  // The lift is added to the current height: from y = 0 the board goes to y = 15. The object is
  // not deactivated first, as a tween on an inactive object would wait instead of running.
  MoveTo(object(), Axes{.x = 0, .y = object().position().y + kTitleLiftUnits},
         {.time = kTitleHideSeconds,
          .ease = Ease::InExpo,
          .ignoreTimeScale = true,
          .onComplete = [this] { onDoneHiding(); }});
}

void TitleBoardController::AdjustPositions() {
  Camera& camera = *Find<Camera>("GUI Camera");
  ui::FitToDesignAspect(&camera);
  const Rect safe = Screen::safeArea();
  const float bottom = camera.ScreenToWorld({safe.x, safe.y}).y;
  Vec2 topLeft = camera.ScreenToWorld({safe.x, safe.top()});
  Vec2 topRight = camera.ScreenToWorld({safe.right(), safe.top()});
  if (core::Util::isTV()) {
    topLeft += kTvInsetLeft;
    topRight += kTvInsetRight;
  }

  // With a half height of 0.5 for the quit icon, the icons start 4.8 * 0.5 = 2.4 units below the
  // top edge.
  const Vec2 belowBanner(0, -kBannerRoom * quitHalfSize_.y);
  const Vec2 help = HalfSizeOf("HelpIcon");
  const Vec2 version = HalfSizeOf("VersionNumberText");
  // Adding half the icon's own size keeps its box inside the corner. For a top left of (-5, 9), a
  // drop of 2.4 and a half size of (0.5, 0.5), the centre lands at (-4.5, 6.1).
  Place("HelpIcon", topLeft + belowBanner + Vec2(help.x, -help.y));
  // Inset by the quit icon's half size rather than its own, plus the small gap from the right
  // edge.
  Place("OptionsIcon", topRight + belowBanner - quitHalfSize_ - Vec2(kOptionsGapUnits, 0));
  // The bottom edge has no television inset, but x comes from the top right corner and so includes
  // that corner's inset.
  Place("VersionNumberText", {topRight.x - version.x, bottom + version.y});

  for (const char* unseen :
       {"QuitIcon", "TwitterIcon", "FacebookIcon", "MusicToggle", "ShareIcon"}) {
    SetActiveIfPresent(object().Child(unseen), false);
  }
  if (Object* toggle = object().Child("SoundToggle")) toggle->SetPosition(kOutOfSight);
  SectionController::AdjustPositions();
}

Vec2 TitleBoardController::HalfSizeOf(std::string_view child) const {
  const BoxCollider* box = object().Child<BoxCollider>(child);
  // The zero for a missing box keeps the layout going: a child without a collider is placed with
  // its centre on the edge itself.
  return box ? Vec2(box->bounds().size) / 2.0f : Vec2();
}

// Locally, so that the place is right even while the board is on its way.
void TitleBoardController::Place(std::string_view child, Vec2 position) {
  if (Object* placed = object().Child(child)) {
    placed->SetLocalPosition(Vec3(position, placed->localPosition().z));
  }
}

void TitleBoardController::HandleButtonClick(ui::GenericButton& button) {
  if (TitleScreenController::isMoreAppDialogOpen) return;
  if (button.name() == "QuitIcon") {
    Log("OnExitButtonClicked");
    core::Util::CustomApplicationQuit();
  } else if (button.name() == "HelpIcon") {
    screenController->ShowHelpBoard();
  } else if (button.name() == "InfoIcon") {
    screenController->ShowInfoBoard();
  }
}

// The help board

void HelpBoardController::OnBegin() {
  ScreenController::OnBegin();
  if (const Object* pages = object().Child("HelpScrollingPlane")) SuitHelpToDevice(*pages);
  if (screenController) Hide();
}

void HelpBoardController::OnFrame() {
  // The question test comes first, so TakeBackPress is not called while a dialog is up.
  if (IsQuestionOpen() || !(ui::TakeBackPress() || Input::MenuPressed())) return;
  core::PlayClickSound();
  Close();
}

void HelpBoardController::HideAcknowledgementButton() {
  SetActiveIfPresent(object().Child("AcknowledgementsButton"), false);
}

void HelpBoardController::HandleButtonClick(ui::GenericButton& button) {
  if (IsQuestionOpen()) return;
  const std::string& name = button.name();
  // Matches part of the name, and in this order: a name with both "GDPR" and "Privacy" in it would
  // open the consent dialog.
  if (Contains(name, "GDPR")) {
    // The ads are taken down before the player chooses. On the title, OnGDPRChanged sets them up
    // again.
    HideBannerAd();
    DisposeAllAds();
    services::GDPRDialogController::CreateInstance(true);
  } else if (Contains(name, "Privacy")) {
    services::PolicyLink::OpenLink();
  } else if (name == "HomeButton" || name == "CloseHelpDialogButton") {
    Close();
  } else if (name == "AcknowledgementsButton") {
    Find<ui::UIEvents>()->ShowAcknowlegmentDialog();
  }
}

void HelpBoardController::Close() {
  // On the title the board stays up until the controller hides it after the fade delay, and it is
  // kept for the next visit.
  if (screenController) return screenController->GotoMainMenu();
  if (auto game = Find<GameScreenController>()) game->OnHelpScreenClosed();
  object().Destroy();
}

// The information board

void InfoBoardController::OnCreated() {
  SlidingBoard::OnCreated();
  parentScreenController = Find<TitleScreenController>();
}

void InfoBoardController::HandleButtonClick(ui::GenericButton& button) {
  if (button.name() != "HomeButton") return;
  core::PlayClickSound();
  // The board does not hide itself here; ShowMainMenuAfterFade does that when the delay is over.
  parentScreenController->GotoMainMenu();
}

}  // namespace game::screens
