// What a canvas shows besides its controls: pictures and words.
#pragma once

#include "engine/render/text.h"

namespace game::inline engine {

/// A sprite of which only a part may show.
class CanvasImage : public SpriteRenderer {
 public:
  /// The fraction that shows, from the left; from the bottom with `fillsUpwards`.
  float fillAmount = 1;
  bool fillsUpwards = false;

  void Draw(Brush& brush) override;

  static void Describe(Schema<CanvasImage>& schema);

 protected:
  bool NoteLook() override;

 private:
  std::pair<float, bool> notedFill_;
};

/// Plain text at a size for reading on a canvas.
class Label : public Text {
 public:
  Label() { size = 2.4f; }
};

}  // namespace game::inline engine
