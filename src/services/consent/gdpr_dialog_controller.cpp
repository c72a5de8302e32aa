/*
 * Runs the consent dialog from its download to its removal. OnCreated reads the stored choice and
 * hides both pages, then GetText fetches the document, rewords the pages and, unless the document
 * turns the dialog off, goes on to show the dialog or destroy it. The first page's yes ends the
 * matter at once, while its no leads to a second page that has to be agreed to. Both endings set
 * gdprChoice before BroadcastChoice, which stores and sends whatever it holds. The process-wide
 * fields outlive the object, so OnRemoved resets those that describe a live dialog.
 */
#include "services/consent/gdpr_dialog_controller.h"

#include <utility>

#include "core/sound_fx_manager.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "services/ads/ad_mob_controller.h"
#include "services/consent/consent_document.h"
#include "services/server.h"
#include "ui/buttons/key_presses.h"

namespace game::services {
namespace {

constexpr char kNoChoice[] = "-1";
// A server that does not answer holds the dialog back by about 1.5 seconds in all: this second,
// then kShowDelaySeconds.
constexpr double kDownloadSeconds = 1;
constexpr float kShowDelaySeconds = 0.5f;
constexpr float kClosingSeconds = 1;
/// About 13 pixels on a screen that is 768 high.
constexpr float kSmallestLegibleEmUnits = 1.4f;

HttpRequest DocumentRequest(const std::string& url) {
  // A raw space would split the product name in the User-Agent header. "My Game" is sent as
  // "My%20Game/0.1".
  const std::string product = Http::PercentEncode(Application::productName());
  return {.url = url,
          .headers = {"Accept: */*", fmt::format("User-Agent: {}/0.1", product)},
          .timeoutSeconds = kDownloadSeconds,
          .maxReplyBytes = ConsentDocument::kMostBytes};
}

/// Text shrinks until it fits its box, however small that makes it.
bool IsLegibleIn(Text& label, const std::string& text) {
  // The layout can only be measured with the text in the label, so the candidate is swapped in,
  // measured and swapped out again. The label ends as it was, whatever the result.
  std::string present = std::exchange(label.text, text);
  const float size = label.layout().size;
  label.text = std::move(present);
  return text.empty() || size >= kSmallestLegibleEmUnits;
}

}  // namespace

void GDPRDialog::OnBegin() {
  // Hide alone leaves the object active so that a page can fade out. A page that has not been
  // shown yet has nothing to fade, so it is deactivated as well.
  Hide();
  object().SetActive(false);
}

bool GDPRDialogController::CheckIfPlayerHasMadeChoice() {
  // A missing key reads as "-1", and so counts as no choice. Any other stored string counts as
  // one.
  gdprChoice = Preferences::GetString(kConsentKey, kNoChoice);
  playerHasMadeChoice = gdprChoice != kNoChoice;
  Log("GDPRDialogController::CheckIfPlayerHasMadeChoice returning {}",
      LogText(playerHasMadeChoice));
  return playerHasMadeChoice;
}

void GDPRDialogController::CreateInstance(bool alwaysShow) {
  Log("GDPRDialogController::CreateInstance alwaysShow {}", LogText(alwaysShow));
  if (instance) return;
  // OnCreated does not use alwaysShow. It is read only at the end of GetText.
  instance = Instantiate(Prefab("GDPRDialogController")).Get<GDPRDialogController>();
  instance->alwaysShow = alwaysShow;
}

void GDPRDialogController::OnCreated() {
  // The call inside the log line is needed: it loads gdprChoice and playerHasMadeChoice, on which
  // CheckIfShouldAutoShowDialog later depends.
  Log("playerHasMadeChoice={}", LogText(CheckIfPlayerHasMadeChoice()));
  if (!gdprDialog1) gdprDialog1 = object().Child<GDPRDialog>("GDPRDialog1");
  if (!gdprDialog2) gdprDialog2 = object().Child<GDPRDialog>("GDPRDialog2");
  gdprDialog1->Hide();
  gdprDialog2->Hide();
  if (!blackAreaAnimator) blackAreaAnimator = Find<Animator>("BlackArea");
  if (url.empty()) url = ServerUrl("/gdpr/cst.xml");
}

void GDPRDialogController::OnFrame() {
  // The page is tested first, so a back press is not taken from others while the second page is
  // hidden.
  if (gdprDialog2->isShown() && ui::TakeBackPress()) OnGDPR2Back();
}

void GDPRDialogController::OnRemoved() {
  // Without these resets CreateInstance could not rely on instance, and isVisible would stay true
  // after the dialog has gone.
  isVisible = false;
  instance = nullptr;
}

Routine GDPRDialogController::GetText() {
  Log("GDPRDialogController::GetText");
  const auto transfer = Fetch(DocumentRequest(url));
  while (!transfer->isDone()) co_await NextFrame();

  if (const HttpReply& reply = transfer->reply(); !reply.error.empty()) {
    Log("{}", reply.error);
  } else {
    // A document that does not parse is only logged. The built-in texts stay, isDisabled_ stays
    // false, and the dialog goes on as it does after a failed download.
    try {
      const ConsentDocument document = ConsentDocument::Parse(reply.text);
      ShowTextsOf(document);
      isDisabled_ = document.disablesDialog();
    } catch (const std::exception& failure) {
      LogWarning("{}", failure.what());
    }
  }
  // A disabled dialog is neither shown nor destroyed. It stays as the instance, so that IsDisabled
  // can go on reporting it.
  if (!isDisabled_) CheckIfShouldAutoShowDialog();
}

void GDPRDialogController::ShowTextsOf(const ConsentDocument& document) {
  const Object& firstPage = gdprDialog1->object();
  // The pairs refer to the document's strings without copying them, so they are good only during
  // this call. The pages need all five children, as the loops use each label directly.
  const std::pair<Handle<Text>, const std::string&> wording[] = {
      {firstPage.Child<Text>("TitleText"), document.titleText},
      {firstPage.Child<Text>("Text"), document.text1},
      {firstPage.Child<Text>("YesButton/Text"), document.yesText},
      {firstPage.Child<Text>("NoButton/Text"), document.noText},
      {gdprDialog2->object().Child<Text>("Text"), document.text2}};
  // All or none, since the answers have to suit the question.
  for (const auto& [label, text] : wording) {
    if (IsLegibleIn(*label, text)) continue;
    LogWarning("The consent document has a text that is too long to be read");
    return;
  }
  Log("titleText={} text1 = {} text2={}", document.titleText, document.text1, document.text2);
  // Written in a second pass, once every text has been measured. Writing in the first would leave
  // a mix of old and new texts when a later one fails.
  for (const auto& [label, text] : wording) label->text = text;
}

void GDPRDialogController::CheckIfShouldAutoShowDialog() {
  Log("GDPRDialogController::CheckIfShouldAutoShowDialog");
  Log("awaitingGDPRChoice={} alwaysShow={}", LogText(!playerHasMadeChoice), LogText(alwaysShow));
  if (!playerHasMadeChoice || alwaysShow) {
    CallAfter(kShowDelaySeconds, &GDPRDialogController::ShowDialog);
  } else {
    SelfDestruct();
  }
}

void GDPRDialogController::ShowDialog() {
  Log("GDPRDialogController::ShowDialog");
  blackAreaAnimator->SetTrigger("Running");
  gdprDialog1->Show();
  isVisible = true;
}

void GDPRDialogController::OnGDPRYes() {
  // A page fades after it is hidden and can still be hit, so a second tap during the fade must not
  // answer again.
  if (!gdprDialog1->isShown()) return;
  core::PlayClickSound();
  gdprChoice = kPersonalisedAds;
  gdprDialog1->Hide();
  BroadcastChoice();
  InitiateSelfDestruct();
}

void GDPRDialogController::OnGDPRNo() {
  if (!gdprDialog1->isShown()) return;
  core::PlayClickSound();
  // Nothing is stored or sent yet. That waits for OnGDPR2Agree, and OnGDPR2Back returns to the
  // first page.
  gdprChoice = kNonPersonalisedAds;
  gdprDialog1->Hide();
  gdprDialog2->Show();
}

void GDPRDialogController::OnGDPR2Agree() {
  if (!gdprDialog2->isShown()) return;
  core::PlayClickSound();
  // The choice may have been read from the store again since the first page set it.
  gdprChoice = kNonPersonalisedAds;
  gdprDialog2->Hide();
  BroadcastChoice();
  InitiateSelfDestruct();
}

void GDPRDialogController::OnGDPR2Back() {
  if (!gdprDialog2->isShown()) return;
  core::PlayClickSound();
  gdprDialog1->Show();
  gdprDialog2->Hide();
}

void GDPRDialogController::OnLearnMoreButtonClicked() {
  core::PlayClickSound();
  Broadcast("OnGDPRLearnMoreClicked");
}

void GDPRDialogController::BroadcastChoice() {
  Log("GDPRDialogController::BroadcastChoice");
  // The broadcast comes last, so its listeners find the choice stored, the consent passed on and
  // the ads of the earlier choice disposed of.
  Preferences::SetString(kConsentKey, gdprChoice);
  AdMobController::SetConsent(gdprChoice);
  playerHasMadeChoice = true;
  AdMobController::DisposeAllAds();
  Broadcast("OnGDPRChanged", gdprChoice);
}

void GDPRDialogController::InitiateSelfDestruct() {
  Log("GDPRDialogController::InitiateSelfDestruct");
  blackAreaAnimator->SetBool("Running", false);
  // The object outlives the answer by a second, which leaves the pages time to fade. isVisible
  // stays true until then.
  CallAfter(kClosingSeconds, &GDPRDialogController::SelfDestruct);
}

void GDPRDialogController::SelfDestruct() {
  Log("GDPRDialogController::SelfDestruct");
  object().Destroy();
}

void GDPRDialogController::Describe(Schema<GDPRDialogController>& schema) {
  schema.Field("gdprDialog1", &GDPRDialogController::gdprDialog1)
      .Field("gdprDialog2", &GDPRDialogController::gdprDialog2)
      .Field("blackAreaAnimator", &GDPRDialogController::blackAreaAnimator)
      .Field("alwaysShow", &GDPRDialogController::alwaysShow)
      .Field("url", &GDPRDialogController::url)
      .Method("OnGDPRYes", &GDPRDialogController::OnGDPRYes)
      .Method("OnGDPRNo", &GDPRDialogController::OnGDPRNo)
      .Method("OnGDPR2Agree", &GDPRDialogController::OnGDPR2Agree)
      .Method("OnGDPR2Back", &GDPRDialogController::OnGDPR2Back)
      .Method("OnLearnMoreButtonClicked", &GDPRDialogController::OnLearnMoreButtonClicked);
}

}  // namespace game::services
