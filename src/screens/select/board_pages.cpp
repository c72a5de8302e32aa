/*
 * Spreads one button per board over swipeable pages, with a row of dots that marks the current
 * page. OnCreated makes the buttons once; Arrange builds pages and dots around them, and runs
 * again from OnFrame whenever the safe area changes. The buttons outlive every rearrangement,
 * while pages and dots are thrown away and made anew.
 */
#include "screens/select/board_pages.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"
#include "mahjong/board_data.h"

namespace game::screens {
namespace {

constexpr float kDotPitchUnits = 3.6f;
constexpr float kWidestDotRowUnits = 30;

/// How far the item at `index` lies from the middle of a row of `count`, in items.
float FromMiddle(int index, int count) { return index - (count - 1) / 2.0f; }

/// Out of the way at once, not just at the end of the frame.
void Discard(Object& object) {
  object.SetActive(false);
  object.Destroy();
}

}  // namespace

void BoardPages::OnCreated() {
  plane_ = object().Get<ui::SwipingPlane>();
  const int boardCount = Find<mahjong::BoardsData>()->boardsData.size();
  for (int number = 1; number <= boardCount; ++number) {
    buttons_.push_back(&Instantiate(*button, {.parent = &object()}));
    // The name is the board's number, counted from 1.
    buttons_.back()->SetName(std::to_string(number));
  }
  Arrange();
  for (Object* board : buttons_) board->SetActive(true);
}

void BoardPages::OnFrame() {
  if (Screen::safeArea() != arrangedArea_ && !buttons_.empty()) {
    // Has to be picked before Arrange, which replaces the pages that tell what is in view.
    // Afterwards the plane goes to whichever page now holds this board.
    const Object& kept = BoardInView();
    Arrange();
    plane_->FocusToPageNumber(plane_->GetPageNumberForObject(kept), 0);
  }
  ShowCurrentDot();
}

void BoardPages::Arrange() {
  // Noted so that OnFrame arranges again only after another change.
  arrangedArea_ = Screen::safeArea();
  const Camera& camera = *Camera::Main();
  const auto worldX = [&](float pixel) { return camera.ScreenToWorld({pixel, 0}).x; };
  const Rect safe = Screen::safeArea();
  // The grid is centred on x = 0, so the nearer safe edge limits both sides: edges at -8 and 10
  // leave 16 units, not 18.
  const float room = 2 * std::min(-worldX(safe.x), worldX(safe.right()));
  // At least one column is kept, however narrow the screen, which also keeps perPage from becoming
  // zero.
  const int columns = std::max<int>(room / pitch.x, 1);
  const int perPage = columns * rows;
  // Rounds up, so that a part-filled last page counts: 25 buttons at 12 a page give 36 / 12 = 3.
  const int pageCount = (std::ssize(buttons_) + perPage - 1) / perPage;

  for (Object* dot : dots->children()) Discard(*dot);
  // Collected before the loop adds new pages, so that only the old ones are discarded below.
  const std::vector<ui::PageContainer*> oldPages = object().GetAllInChildren<ui::PageContainer>();
  Object* page = nullptr;
  for (int index = 0; index < std::ssize(buttons_); ++index) {
    const int slot = index % perPage;
    if (slot == 0) page = &AddPage(index / perPage, pageCount, worldX(Screen::width()) - worldX(0));
    // With 3 columns and 2 rows, slot 4 is column 1 of row 1 and gives (0, -0.5), the middle of
    // the lower row. The minus sign makes rows run downwards.
    const Vec2 cell(FromMiddle(slot % columns, columns), -FromMiddle(slot / columns, rows));
    buttons_[index]->SetParent(page);
    buttons_[index]->SetLocalPosition(Vec3(cell * pitch, 0));
  }
  // Comes after the buttons have moved to their new pages, as they would otherwise go down with
  // the old ones.
  for (const ui::PageContainer* old : oldPages) Discard(old->object());
  plane_->pageContainerArrayList.clear();
}

Object& BoardPages::AddPage(int index, int pageCount, float width) {
  Object& dot = CreateObject("Dot", dots);
  // Up to 8 pages the dots keep their pitch of 3.6; 10 pages squeeze it to 30 / 10 = 3.
  const float dotPitch = std::min(kDotPitchUnits, kWidestDotRowUnits / pageCount);
  dot.SetLocalPosition({FromMiddle(index, pageCount) * dotPitch, 0, 0});
  dot.Add<SpriteRenderer>();

  Object& page = CreateObject(fmt::format("Page{}", index + 1), &object());
  page.SetLocalPosition({index * width, 0, 0});
  page.Add<ui::PageContainer>();
  return page;
}

// Prefers the button that the keys have selected, if it is on the current page, then the first
// button of that page, then the very first. The list must not be empty, which OnFrame checks.
Object& BoardPages::BoardInView() const {
  const auto isInView = [this](const Object* board) {
    // Page numbers count from 1, the current index from 0.
    return plane_->GetPageNumberForObject(*board) == plane_->currentPageIndex + 1;
  };
  const ui::ButtonController* keys = ui::ButtonController::InCharge();
  if (keys && keys->activeButton && isInView(&keys->activeButton->object())) {
    return keys->activeButton->object();
  }
  const auto first = std::ranges::find_if(buttons_, isInView);
  return first == buttons_.end() ? *buttons_.front() : **first;
}

void BoardPages::ShowCurrentDot() {
  int index = 0;
  for (SpriteRenderer* dot : dots->GetAllInChildren<SpriteRenderer>()) {
    // Discarded dots stay among the children until the end of the frame, and counting them would
    // mark the wrong dot.
    if (!dot->isActive()) continue;
    dot->sprite = index++ == plane_->currentPageIndex ? currentDotSprite : dotSprite;
  }
}

void BoardPages::Describe(Schema<BoardPages>& schema) {
  schema.Field("button", &BoardPages::button)
      .Field("pitch", &BoardPages::pitch)
      .Field("rows", &BoardPages::rows)
      .Field("dots", &BoardPages::dots)
      .Field("dotSprite", &BoardPages::dotSprite)
      .Field("currentDotSprite", &BoardPages::currentDotSprite);
}

}  // namespace game::screens
