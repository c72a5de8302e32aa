// DialogPage: one panel of the consent dialog or the rate prompt. It only sets the parameters "On"
// and "Off" of an animator, which is the one on its own object unless set.
#pragma once

#include "engine/animation/animator.h"

namespace game::services {

class DialogPage : public Component {
 public:
  Handle<Animator> animator;

  void OnCreated() override;

  void Show();
  void Hide();
  void ResetAnimationParameters();
  /// False from the moment it is hidden, though its buttons can be hit while it fades.
  bool isShown() const { return isShown_; }

  static void Describe(Schema<DialogPage>& schema);

 private:
  void SetParameters(bool on, bool off);

  bool isShown_ = false;
};

}  // namespace game::services
