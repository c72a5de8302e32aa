/*
 * Slides a row of worlds so that the chosen one comes to rest in place, and handles the ways back
 * to the title. The plane keeps its items in child order and tracks two indices, the current item
 * and the target. They differ while a move is still due, and focusToObject starts a slide only
 * then.
 */
#include "games/menus/world_select.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "games/menus/world_button.h"
#include "ui/buttons/key_presses.h"

namespace game::menus {
namespace {

constexpr float kSlideSeconds = 0.5f;
/// How long a slide counts as running: longer when a held key cuts another one short.
constexpr float kBusySeconds = 0.4f;
constexpr float kBusyWhileHeldSeconds = 0.6f;

}  // namespace

void WorldSelectSwipingPlane::OnCreated() {
  // Not the swiping plane's step, which would look for arrow buttons.
  PassThroughPlane::OnCreated();  // NOLINT(bugprone-parent-virtual-call)
  for (Object* child : object().children()) {
    // The order of the children sets the indices used below; children with other tags are left
    // out.
    if (child->tag == "Item") objectsArrayList.push_back(child);
  }
}

void WorldSelectSwipingPlane::FocusToPageNumber(int pageNumber, float tweenDuration) {
  const auto item = std::ranges::find_if(objectsArrayList, [pageNumber](const Object* item) {
    return GetPageNumberFromPage(item->Get<ui::PageContainer>().get()) == pageNumber;
  });
  // A page that no item carries is ignored and leaves the target as it was.
  if (item == objectsArrayList.end()) return;
  targetItemIndex = static_cast<int>(item - objectsArrayList.begin());
  // No item has index -1, so focusToObject sees a difference and moves the plane even to the item
  // it already holds.
  if (currentItemIndex == targetItemIndex) currentItemIndex = -1;
  SwipingPlane::FocusToPageNumber(pageNumber, tweenDuration);
}

void WorldSelectSwipingPlane::focusToObject(Object& targetObject, float /*tweenDuration*/) {
  for (const Object* item : objectsArrayList) {
    WorldButton* button = item->GetInChildren<WorldButton>();
    // Done before the test below, so the highlight is right even when no slide is needed. Items
    // without a button are passed over.
    if (button) item == &targetObject ? button->Highlight() : button->Unhighlight();
  }
  if (currentItemIndex == targetItemIndex) return;
  // Has to be read before MoveTo, whose own tween would make every slide look like a repeat.
  const bool isRepeat = IsTweening(object()) && isDirectionalButtonHeldDown;
  isTweening = true;
  // Set when the slide starts, not when it ends, so asking for the same item again does not
  // restart it.
  currentPageIndex = currentItemIndex = targetItemIndex;
  MoveTo(object(), Axes{.x = RestingX(targetObject)},
         {.time = kSlideSeconds, .ease = Ease::Linear, .onComplete = [this] { OnDoneTweening(); }});
  // A plain slide stops counting as running after 0.4 s of its 0.5 s, so the next may begin a
  // little early. The 0.6 s of a repeat outlast the slide, whose end clears `isTweening` first.
  CallAfter(isRepeat ? kBusyWhileHeldSeconds : kBusySeconds,
            &WorldSelectSwipingPlane::SetTweenFlagToFalse);
}

void WorldSelectSwipingPlane::OnDoneTweening() {
  Log("OnDoneTweening");
  // The flag goes down before the callback, so that the callback finds the plane at rest.
  UnsetTweenFlag();
  onDoneFocusing();
}

void WorldSelectSwipingPlane::UnsetTweenFlag() {
  isTweening = false;
  currentItemIndex = targetItemIndex;
}

void WorldSelectSwipingPlane::UnhighlightAll() {
  for (const WorldButton* button : object().GetAllInChildren<WorldButton>()) {
    // Hides the rings at once, where Unhighlight would fade them over a second.
    SetActiveIfPresent(button->object().Child("Highlighter"), false);
  }
}

void WorldSelectSwipingPlane::Describe(Schema<WorldSelectSwipingPlane>& schema) {
  schema.Base<SwipingPlane>().Field("isDirectionalButtonHeldDown",
                                    &WorldSelectSwipingPlane::isDirectionalButtonHeldDown);
}

void WorldSelectScreenController::OnBegin() {
  ScreenController::OnBegin();
  // Shared by the buttons through their class, so one assignment serves the whole list. A locked
  // button does nothing but drop its highlight until this is set.
  WorldButton::cantPlayLevelDialog = cantPlayLevelDialog;
}

void WorldSelectScreenController::OnFrame() {
  if (ui::TakeBackPress() || Input::MenuPressed()) Scenes::Load("TitleScene");
}

void WorldSelectScreenController::HandleButtonClick(ui::GenericButton& button) {
  if (button.name() == "BackButton") Scenes::Load("TitleScene");
}

void WorldSelectScreenController::Describe(Schema<WorldSelectScreenController>& schema) {
  schema.Base<ScreenController>().Field("cantPlayLevelDialog",
                                        &WorldSelectScreenController::cantPlayLevelDialog);
}

}  // namespace game::menus
