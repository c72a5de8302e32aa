// The kit's buttons, and a menu that works them by keys. A button acts as the pointer goes down on
// its collider, not on the release.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"

namespace game::effects::VPK {

/// What the buttons share: a click, which sounds only when `soundSource` has an audio source.
class VPKButton : public Component {
 public:
  const AudioClip* soundClick = nullptr;
  Handle<Object> soundSource;

  static void Describe(Schema<VPKButton>& schema);

 protected:
  /// Through the sound-effects player, with its switch and volume.
  void ClickAsEffect() const;
  /// On the audio source itself.
  void ClickOnSource() const;
};

/// Sends a message with a number, which something has to receive.
class VPKButtonFunction : public VPKButton {
 public:
  std::string buttonName;  ///< A named input button that presses it too; empty for none.
  Handle<Object> functionTarget;
  std::string functionName;
  float functionParameter = 0;

  void OnFrame() override;
  void OnPress() override { ExecuteFunction(); }

  void ExecuteFunction();

  static void Describe(Schema<VPKButtonFunction>& schema);
};

/// Ends any pause, and after a delay loads a scene without the loading screen.
class VPKButtonLoadLevel : public VPKButton {
 public:
  std::string levelName;
  float delay = 0.5f;  ///< Seconds.

  void OnPress() override { StartRoutine(&VPKButtonLoadLevel::LoadLevel); }

  static void Describe(Schema<VPKButtonLoadLevel>& schema);

 private:
  Routine LoadLevel();
};

/// Opens a link after a delay.
class VPKButtonOpenURL : public VPKButton {
 public:
  std::string urlName;
  float delay = 0.5f;  ///< Seconds of game time.

  void OnPress() override { StartRoutine(&VPKButtonOpenURL::OpenUrl); }

  static void Describe(Schema<VPKButtonOpenURL>& schema);

 private:
  Routine OpenUrl();
};

/// Moves a highlight over buttons with an axis, and presses the current one with a named button.
/// The highlight shows from the first move on. On a phone it switches itself off.
class VPKButtonMenu : public Component {
 public:
  bool isInFocus = false;
  std::vector<Handle<Object>> menuButtons;
  int currentButton = 0;
  Color selectColor = kRed;
  /// Its negative side leads to the next button, its positive side to the previous.
  std::string navigateAxis = "Horizontal";
  std::string confirmButton = "Fire1";
  float buttonDelay = 1;  ///< Between two moves; 1 is twenty frames.
  bool loopMenu = true;

  void OnBegin() override;
  void OnFrame() override;

  /// Moves the highlight to `currentButton`.
  void UpdateSelection();
  void GetInFocus() { isInFocus = true; }
  void GetOutOfFocus() { isInFocus = false; }

  static void Describe(Schema<VPKButtonMenu>& schema);

 private:
  void Navigate();
  /// Null when the list has none there.
  Object* current() const;

  Handle<SpriteRenderer> highlighted_;
  Color defaultColor;  ///< The highlighted sprite's own.
  float buttonDelayCount = 0;
};

}  // namespace game::effects::VPK
