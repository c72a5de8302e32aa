// What keeps the exhibits of "EffectsGallery" going, the scene in which developers can see every
// component of this folder at work.
#pragma once

#include <vector>

#include "engine/base/process_wide.h"
#include "engine/render/text.h"
#include "engine/scene/action.h"

namespace game::effects {

/// Shows one of its children, the pages, which start inactive. Turning the page loads the scene
/// afresh, so that what happens only at the start is seen and nothing of the last page is left.
class Gallery : public Component {
 public:
  Handle<Text> heading;

  void OnBegin() override;

  /// By so many pages, round from either end to the other; 0 starts this one again.
  void Turn(int pages);
  void Leave();

  static void Describe(Schema<Gallery>& schema);

 private:
  static inline int& page_ = ProcessWide<int>(0);
};

/// Makes its calls in turn, one to a beat, over and over.
class Metronome : public Component {
 public:
  Actions beats;
  float seconds = 2;

  void OnActivated() override { StartRoutine(&Metronome::Run); }

  static void Describe(Schema<Metronome>& schema);

 private:
  Routine Run();
};

/// Brings out copies of an inactive object, for exhibits that use themselves up.
class Dispenser : public Component {
 public:
  Handle<Object> original;

  void Dispense();

  static void Describe(Schema<Dispenser>& schema);
};

/// Hands the CrossFade on its object one texture after another.
class SlideShow : public Component {
 public:
  std::vector<const Texture*> slides;

  void NextSlide();

  static void Describe(Schema<SlideShow>& schema);

 private:
  std::size_t shown_ = 0;
};

/// Writes to its text what the Pauser or the BackgroundOrientationHandler beside it has noted.
class Readout : public Component {
 public:
  void OnLateFrame() override;
};

}  // namespace game::effects
