// The dialogs of the canvas screens, and their back key.
//
// These only set the parameters "On", "Off" and "Running" of an animator, which is the one on their
// own object unless set. What is seen is up to its controller: a hidden dialog stays active.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/base/process_wide.h"

namespace game::ui {

/// Loads a scene over the coming frames, and ends when it is there. An empty name loads nothing.
Routine LoadSceneInBackground(std::string sceneName);

/// A question over the darkened screen.
class ConfirmDialog : public Component {
 public:
  Handle<Animator> animator;
  /// The one on the object "BlackArea" unless set.
  Handle<Animator> blackAreaAnimator;

  void OnCreated() override;

  void Show();
  void Hide();
  void ResetAnimationParameters();

  static void Describe(Schema<ConfirmDialog>& schema);
};

/// What darkens the screen. The first one made is the one that is meant, for as long as it lives.
class BlackArea : public Component {
 public:
  void OnCreated() override;
  void OnActivated() override { Hide(); }

  static void Show();
  static void Hide();

 private:
  static inline auto& blackAreaAnimator = ProcessWide<Handle<Animator>>();
};

/// A "TitleText" and a "Text", hidden whenever it becomes active.
class TextDialog : public Component {
 public:
  Handle<Animator> dialogAnimator;

  void OnCreated() override;
  void OnActivated() override { Hide(); }
  /// The back key hides it for as long as "Running" is set.
  void OnFrame() override;

  void Show();
  void Hide();
  void SetTitleText(std::string_view message);
  void SetText(std::string_view message);

  static void Describe(Schema<TextDialog>& schema);
};

class HelpDialog : public TextDialog {};
class CanvasOptionsDialog : public TextDialog {};

/// The back key: leads to a scene, or opens "ExitConfirmDialog".
class EscapeEvent : public Component {
 public:
  std::string sceneName;
  bool leaveTheApplication = false;

  void OnCreated() override;
  void OnFrame() override;

  void OnClick();

  static void Describe(Schema<EscapeEvent>& schema);

 private:
  Routine Leave() { return LoadSceneInBackground(sceneName); }

  Handle<ConfirmDialog> exitConfirmDialog;
};

}  // namespace game::ui
