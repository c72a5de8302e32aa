/*
 * Registers the component classes that scenes and prefabs can name, in a few grouped calls. A
 * class is named by its own entry, and an entry for a base does not stand in for those derived
 * from it, so a new component needs its header above and a place in one of the lists.
 */
#include "ui/components.h"

#include "ui/bars/counting_text.h"
#include "ui/bars/game_ui.h"
#include "ui/bars/slider_bar.h"
#include "ui/buttons/ggui_button.h"
#include "ui/buttons/level_buttons.h"
#include "ui/buttons/shortcut.h"
#include "ui/buttons/toggle_button.h"
#include "ui/canvas/animator_dialogs.h"
#include "ui/canvas/canvas_helpers.h"
#include "ui/canvas/ui_events.h"
#include "ui/dialogs/end_level_dialog_controller.h"
#include "ui/dialogs/in_game_dialogs.h"
#include "ui/dialogs/message_dialogs.h"
#include "ui/dialogs/modal_backdrop.h"
#include "ui/motion/rewards.h"
#include "ui/motion/tween_effects.h"
#include "ui/planes/scrolling_plane.h"
#include "ui/planes/swiping_plane.h"
#include "ui/sections/options_board_controller.h"
#include "ui/sections/screen_controller.h"

namespace game::ui {

void RegisterComponents() {
  // The engine:: prefix is needed: without it the name would find this very function, which takes
  // no template arguments.
  engine::RegisterComponents<SectionController, ScreenController, OptionsBoardController>();
  engine::RegisterComponents<IButtonHandler, ButtonController, GenericButton, RubberButton,
                             InfoButton, OptionsButton, GoButton, CloseDialogButton, ToggleButton,
                             SoundToggleButton, MusicToggleButton, LevelButton, DifficultyButton,
                             GGUIButton, Shortcut>();
  // TextDialog is left out, as it serves here as the base of HelpDialog and CanvasOptionsDialog.
  // GameCanvas adds nothing to GeneralCanvas but is a type of its own, so both are listed.
  engine::RegisterComponents<UIEvents, ConfirmDialog, BlackArea, HelpDialog, CanvasOptionsDialog,
                             EscapeEvent, CanvasVolumeSlider, GameCanvas, GeneralCanvas>();
  engine::RegisterComponents<GenericDialogController, ModalBackdrop, MessageDialogController,
                             YesNoDialogController, CantPlayLevelDialogController,
                             LostLevelDialogController, EndLevelDialogController, EndStarScript,
                             OptionsDialogController, TutorialDialogsController>();
  // The end-of-level dialog looks up CountingText on its score and best score objects.
  engine::RegisterComponents<CountingText, TimeCountingText, SliderBar, SliderFocus, ProgressBar,
                             HealthBar, HealthTextBar, GameUI>();
  engine::RegisterComponents<PassThroughPlane, PageContainer, SwipingPlane, ScrollingPlane>();
  // PulsationScript is what the end-of-level dialog expects on its "YouWinText".
  engine::RegisterComponents<PulsationScript, PunchToScale, SpriteFaderScript,
                             StarDisplayController, ScorePopupItem>();
}

}  // namespace game::ui
