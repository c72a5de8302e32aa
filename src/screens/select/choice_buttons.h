// The buttons of the tile choice. Each chooses on the press, and carries what it stands for.
#pragma once

#include "mahjong/current_game_settings.h"
#include "ui/buttons/rubber_button.h"

namespace game::screens {

/// Shows its child "SelectedState" once chosen, until its handler hides that again.
class SelectableButton : public ui::RubberButton {
 public:
  void OnCreated() override;
  void OnPress() override;
  /// The press has chosen already.
  bool IsValidClick() const override { return false; }
  void ZoomIn() override { DoneZoomOut(); }
  void DoneZoomOut() override;

  void ShowSelectedState();
  void HideSelectedState();

 private:
  Handle<Object> selectedStateLayer;
};

class TileStyleButton : public SelectableButton {
 public:
  Handle<mahjong::TileController> tileControllerPrefab;

  void ApplyTo(mahjong::CurrentGameSettings& settings) const;

  static void Describe(Schema<TileStyleButton>& schema);
};

class TileSetButton : public SelectableButton {
 public:
  Handle<mahjong::TileSpritesSet> tileSpritesSet;

  void ApplyTo(mahjong::CurrentGameSettings& settings) const;

  static void Describe(Schema<TileSetButton>& schema);
};

/// Stands for the texture that its child "Bgr" shows.
class BackgroundButton : public SelectableButton {
 public:
  int tilingRepeat = 15;

  void OnCreated() override;
  void ApplyTo(mahjong::CurrentGameSettings& settings) const;

  static void Describe(Schema<BackgroundButton>& schema);

 private:
  const Texture* backgroundTexture = nullptr;
};

/// Shows as selected, and changes no setting.
class TileIconSetButton : public SelectableButton {};

}  // namespace game::screens
