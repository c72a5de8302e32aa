// Stars that appear one after another, and scores that pop up. Both run in game time.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/process_wide.h"
#include "engine/render/text.h"

namespace game::ui {

/// Reveals up to three stars, two seconds apart. Each one's message shows on the first bitmap text
/// and the first plain text among the children.
class StarDisplayController : public Component {
 public:
  std::vector<Handle<Object>> starObjs;
  std::vector<const AudioClip*> starSounds;

  void OnCreated() override;
  void OnActivated() override;

  /// A later call goes on from the star that was revealed last.
  void ShowStars(int count, std::vector<std::string> starMessages);

  static void Describe(Schema<StarDisplayController>& schema);

 private:
  void AnimateStar();
  void DoneAnimatingStar();
  void SetMessage(std::string_view message);

  std::vector<Vec3> originalScale;
  std::vector<std::string> messages;
  Handle<Text> messageBitmap;
  Handle<Text> messageTextMesh;
  int numOfStars = 0;
  int currentStarIndex = 0;
};

/// A number that grows, rises and removes itself. Those brought forward in a row are staggered.
class ScorePopupItem : public Component {
 public:
  /// The seconds that the next one waits.
  static inline float& delay = ProcessWide<float>(0.0f);
  static void ResetDelay() { delay = 0; }

  Handle<Text> myTextMesh;
  Handle<Text> myShadowTextMeshLeft;
  Handle<Text> myShadowTextMeshRight;

  void OnBegin() override;

  void BringItForward(int score);

  static void Describe(Schema<ScorePopupItem>& schema);

 private:
  void ZoomIn();
  void ZoomOut();
};

}  // namespace game::ui
