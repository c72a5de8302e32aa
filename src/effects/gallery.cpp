/*
 * Presents the gallery's children one page at a time, with helpers that drive the exhibits or
 * report on them. Turning a page stores the new index and reloads the current scene, and OnBegin
 * then activates that page, which relies on the index outliving the load.
 */
#include "effects/gallery.h"

#include "core/util.h"
#include "effects/backgrounds.h"
#include "effects/looks/fades.h"
#include "effects/props.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace game::effects {

void Gallery::OnBegin() {
  const std::vector<Object*> pages = object().children();
  Object& page = *pages.at(page_);
  page.SetActive(true);
  heading->text = fmt::format("{}  ·  {} of {}", page.name(), page_ + 1, pages.size());
}

void Gallery::Turn(int pages) {
  const int count = static_cast<int>(object().children().size());
  // A remainder in C++ keeps the sign, so count is added before the second one: with five pages,
  // turning by -1 from page 0 gives (0 - 1 + 5) % 5 = 4.
  page_ = (page_ + pages % count + count) % count;
  Scenes::Load(Scenes::current());
}

// The pages re-seed the shared random source, so the way out is not into a game.
void Gallery::Leave() { core::Util::CustomApplicationQuit(); }

void Gallery::Describe(Schema<Gallery>& schema) {
  schema.Field("heading", &Gallery::heading)
      .Method("Turn", &Gallery::Turn)
      .Method("Leave", &Gallery::Leave);
}

Routine Metronome::Run() {
  // With seconds at 2, the beats fall at 0.5, 2.5, 4.5 and so on.
  co_await Seconds(seconds / 4);
  // An empty list ends the routine; looping over it would never reach a wait.
  while (!beats.empty()) {
    for (const Action& beat : beats) {
      beat.Invoke();
      co_await Seconds(seconds);
    }
  }
}

void Metronome::Describe(Schema<Metronome>& schema) {
  schema.Field("beats", &Metronome::beats).Field("seconds", &Metronome::seconds);
}

void Dispenser::Dispense() { Instantiate(*original, {.parent = &object()}).SetActive(true); }

void Dispenser::Describe(Schema<Dispenser>& schema) {
  schema.Field("original", &Dispenser::original).Method("Dispense", &Dispenser::Dispense);
}

void SlideShow::NextSlide() {
  if (slides.empty()) return;
  // The remainder starts the list over: with three slides, a count of 3 picks slide 0 again.
  object().Get<CrossFade>()->CrossFadeTo(slides[shown_++ % slides.size()], Vec2(0), Vec2(1));
}

void SlideShow::Describe(Schema<SlideShow>& schema) {
  schema.Field("slides", &SlideShow::slides).Method("NextSlide", &SlideShow::NextSlide);
}

void Readout::OnLateFrame() {
  // A reference, so the assignments below change the component itself. A Pauser takes precedence,
  // and with neither class present the text stays as it was.
  std::string& text = object().Get<Text>()->text;
  if (const Pauser* pauser = object().Get<Pauser>()) {
    text = pauser->isPaused() ? "Paused" : "Not paused";
  } else if (const auto handler = object().Get<BackgroundOrientationHandler>()) {
    text = fmt::format("{} × {}", handler->lastScreenWidth, handler->lastScreenHeight);
  }
}

}  // namespace game::effects
