// GalleryGuide: sets off the exhibits of the developers' gallery scenes that only code can start.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game::screens {

class GalleryGuide : public Component {
 public:
  /// The template of a ScorePopupItem.
  Handle<Object> scorePopup;

  void Open(const std::string& scene);
  void ShowDialog(Object* dialog);
  void ShowStars();
  /// Under that object.
  void PopUpScores(Object* parent);
  /// Gives every counter and bar a new value, and makes whatever can burst or swell do so.
  void Count();

  static void Describe(Schema<GalleryGuide>& schema);
};

}  // namespace game::screens
