// The words that pop up for a goal, and fade away by themselves.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/text.h"

namespace game::basketball {

/// Activates a pop-up, from its start even if it is still showing.
void ShowPopup(Text& popup);
void ShowPopup(Text& popup, std::string_view message);

class PopupController : public Component {
 public:
  Handle<Text> inARowTxt;
  Handle<Text> plusScoreTxt;
  Handle<Text> plusBallTxt;
  Handle<Text> plusDotsTxt;

  void ShowInARow(int count) { ShowPopup(*inARowTxt, fmt::format("{} IN A ROW", count)); }
  void ShowPlusScore(std::string_view message) { ShowPopup(*plusScoreTxt, message); }
  void ShowPlusBall() { ShowPopup(*plusBallTxt); }
  void ShowPlusDots() { ShowPopup(*plusDotsTxt); }

  static void Describe(Schema<PopupController>& schema);
};

/// Punches its text in at each activation, fades it and then deactivates its object.
class TextAnimate : public Component {
 public:
  /// Shows it upside down.
  bool rotate = false;
  float fadeSpeed = 1;  ///< In hundredths of the alpha a frame.

  void OnCreated() override { startScale_ = object().localScale(); }
  void OnActivated() override;
  void OnFrame() override;
  void OnDeactivated() override;

  static void Describe(Schema<TextAnimate>& schema);

 private:
  float& alpha() const { return object().Get<Text>()->color.a; }

  Vec3 startScale_{1};
  float timer = 0;
};

/// Swells with a sound, fades, and removes its object.
class xtraPopUp : public Component {
 public:
  const AudioClip* soundEffect = nullptr;

  void OnBegin() override;

  static void Describe(Schema<xtraPopUp>& schema);

 private:
  void fadeOut();
  void destroy() { object().Destroy(); }
};

}  // namespace game::basketball
