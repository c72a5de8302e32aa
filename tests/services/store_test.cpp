// The rate prompt and the game services.

#include <gmock/gmock.h>

#include <tuple>

#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "engine/system/settings.h"
#include "services/game_services/game_services_manager.h"
#include "services/store/rate_prompt.h"
#include "support/another_copy.h"
#include "support/game_test.h"

namespace game::services {
namespace {

using testing::ElementsAre;

// Brings the long-lived objects into an otherwise bare scene, which is enough for the prompt and
// for the game services manager.
constexpr char kLongLived[] = R"(<Include prefab="common/long_lived"/>)";

class RatePromptTest : public GameTest {
 protected:
  /// Goes from the boot screen to a title in a new run, and says whether the prompt is up there.
  bool RunPrompts(std::string_view runsPerPrompt, std::string_view model = "Desktop") {
    // Plays one whole run: a restart, the boot scene, the title, then half a second for the prompt
    // to come up. The count of runs outlasts the restart, so calls in a row add up.
    StartRun(runsPerPrompt, model);
    Load("BootScene");
    UntilScene("TitleScene");
    Wait(0.5);
    return RateDialogController::isVisible;
  }
  /// A new run, before its first scene.
  void StartRun(std::string_view runsPerPrompt, std::string_view model = "Desktop") {
    Restart();
    Settings::Set("runsPerRatePrompt", runsPerPrompt);
    Settings::Set("deviceModel", model);
    Preferences::SetString("GDPR_npa", "npa");
    DefineScene("TitleScene", kLongLived);
  }
};

TEST_F(RatePromptTest, CountsRunsOnlyWhenAskedToAndNeverPromptsOnAmazon) {
  EXPECT_FALSE(RunPrompts("0"));
  EXPECT_EQ(RateDialogChecker::GetNumberOfRunsSincePrompt(), 0);
  // These three runs bring the count to the limit without a prompt. The next run is due, but on an
  // Amazon model it has to stay silent, so the prompt falls to the one after, which starts the
  // count again at 1.
  for (int run = 1; run <= 3; ++run) EXPECT_FALSE(RunPrompts("3"));
  EXPECT_FALSE(RunPrompts("3", "Amazon KFOT"));
  EXPECT_TRUE(RunPrompts("3"));
  EXPECT_EQ(RateDialogChecker::GetNumberOfRunsSincePrompt(), 1);
}

TEST_F(RatePromptTest, EachCopyStartedAtOnceCountsItsRunOnTopOfTheOthers) {
  constexpr char kRuns[] = "rate_dialog_number_of_runs_since_prompt";
  const AnotherCopy other(*this);
  // The other copies counted their runs after this one read the file.
  for (const auto& [before, after, prompts] : {std::tuple{"3", "4", false}, {"5", "1", true}}) {
    // The order matters: this copy starts first and the other saves afterwards, so a count
    // remembered from the start would be stale. With a limit of 5, a saved 3 becomes 4 without a
    // prompt, while a saved 5 prompts and becomes 1.
    StartRun("5");
    other.Save(fmt::format(R"(<Int key="{}" value="{}"/>)", kRuns, before));
    Load("TitleScene");
    // Read before any time passes, so the count has to reach the file while the scene loads and
    // not when the game ends.
    EXPECT_EQ(other.Read(kRuns), after) << "saved at once";
    Wait(0.5);
    EXPECT_EQ(RateDialogController::isVisible, prompts);
  }
}

TEST_F(RatePromptTest, OnlyLaterLetsItAskAgain) {
  int clicks = 0;
  for (const std::string button : {"LaterButton", "DontAskAgainButton", "RateButton"}) {
    // Forgets the answer given to the previous button, which would otherwise keep the prompt away.
    Preferences::DeleteAll();
    // Puts the count at the limit of 1, so the very next run prompts; from 0 that run would only
    // be counted.
    RateDialogChecker::IncrementNumberOfRunsSincePrompt();
    ASSERT_TRUE(RunPrompts("1"));
    Press(button);
    Wait(0.6);
    EXPECT_FALSE(RateDialogController::isVisible);
    // The log goes on across restarts, so the expected number of clicks grows by one for each
    // button.
    EXPECT_EQ(log().Count("PlayClickSound"), ++clicks);
    EXPECT_FALSE(RunPrompts("1"));
    EXPECT_EQ(RunPrompts("1"), button == "LaterButton") << button;
  }
  EXPECT_THAT(openedLinks(), ElementsAre("market://details?id=org.example.mahjong"));
}

/// A provider that does what it is asked at once.
class ObligingProxy : public GameServicesProxy {
 public:
  // Records sign-ins, leaderboards, scores and achievements in the order they were asked for. A
  // sign-out leaves no entry.
  std::vector<std::string> calls;
  bool accepts = true;

  void SignIn() override {
    calls.push_back("sign in");
    // The state changes before the outcome is announced, so a listener that asks IsSignedIn()
    // already gets the new answer.
    isSignedIn_ = accepts;
    accepts ? OnSignInSucceeded() : OnSignInFailed();
  }
  void SignOut() override {
    isSignedIn_ = false;
    OnSignedOut();
  }
  bool IsSignedIn() const override { return isSignedIn_; }
  void ShowLeaderboard() override { calls.push_back("leaderboard"); }
  void SubmitScore(float score, int index) override {
    calls.push_back(fmt::format("{:.0f} to {}", score, index));
  }
  void UnlockAchievement(const std::string& id) override { calls.push_back(id); }

 private:
  bool isSignedIn_ = false;
};

class GameServicesTest : public GameTest {
 protected:
  GameServicesTest() { Start(); }

  // Begins a new run with a fresh manager and proxy. Tests call it again to see what is
  // remembered: the new proxy has an empty list of calls and accepts sign-ins.
  void Start() {
    Restart();
    // The type has to be known before LoadXml meets its element.
    engine::RegisterComponents<ObligingProxy>();
    LoadXml(R"(
      <Object name="Manager">
        <ObligingProxy/>
        <GameServicesManager gameServiceProxy="." loginGameServiceButton="/Login"
                             leaderboardButton="/Leaderboard"/>
      </Object>
      <Object name="Login"/>
      <Object name="Leaderboard" active="false"/>)");
    // Looked up anew each time, since the objects of the previous run are gone.
    manager = GameServicesManager::GetInstance();
    proxy = Find<ObligingProxy>();
  }

  Handle<GameServicesManager> manager;
  Handle<ObligingProxy> proxy;
};

TEST_F(GameServicesTest, ASignInServesThePlayerAndLastsUntilTheSignOut) {
  Settings::Set("achievementIds", "a, b, c, d, e");
  manager->OnLoginButtonClicked();
  EXPECT_TRUE(Find("Leaderboard") && !Find("Login"));
  manager->OnLeaderboardButtonClicked();
  manager->SubmitScore(7);
  // The values 9 and 30 together unlock just the first three of the five ids, each of them once.
  manager->SubmiAchievement(9);
  manager->SubmiAchievement(30);
  EXPECT_THAT(proxy->calls, ElementsAre("sign in", "leaderboard", "7 to 0", "a", "b", "c"));

  Start();
  // A remembered sign-in is repeated without a click, between 1.9 and 2.1 seconds into the run.
  Wait(1.9);
  EXPECT_FALSE(manager->IsSignedIn());
  Wait(0.2);
  EXPECT_TRUE(manager->IsSignedIn());
  manager->OnLogoutButtonClicked();
  EXPECT_TRUE(Find("Login") && !Find("Leaderboard"));

  Start();
  // Well past those two seconds, so the empty list means that the sign-out was remembered too.
  Wait(3);
  EXPECT_THAT(proxy->calls, ElementsAre());
}

TEST_F(GameServicesTest, AScoreAsksForASignInOnlyOnceEver) {
  int failures = 0;
  manager->OnSignInFailedEvent.Add(proxy, [&] { ++failures; });
  // The sign-in that the score asks for fails, and the achievement after it may not ask again.
  proxy->accepts = false;
  manager->SubmitScore(1);
  manager->UnlockAchievement("a");
  EXPECT_THAT(proxy->calls, ElementsAre("sign in"));
  EXPECT_EQ(failures, 1);

  Start();
  // The new proxy would accept and would record the request, so an empty list shows that nothing
  // was asked.
  manager->SubmitScore(2, "weekly");
  EXPECT_THAT(proxy->calls, ElementsAre());
}

TEST_F(GameServicesTest, TheProviderAndItsControlsComeFromTheSettings) {
  for (const std::string provider : {"", "game_circle"}) {
    Restart();
    Settings::Set("gameServicesProvider", provider);
    // The second load meets the long-lived objects of the first, and there still has to be only
    // one provider.
    for (int scene = 0; scene < 2; ++scene) {
      LoadXml(std::string(kLongLived) +
              R"(<Object name="Login"><NeedsSetting key="gameServicesProvider"/></Object>)");
    }
    EXPECT_EQ(GameServicesManager::GetInstance()->IsAvailable(), !provider.empty());
    EXPECT_EQ(FindAll<GameServicesProxy>().size(), provider.empty() ? 0u : 1u);
    EXPECT_EQ(Find("Login") != nullptr, !provider.empty());
  }
}

TEST_F(GameServicesTest, AProviderIsNamedNeverFoundByAPath) {
  int warnings = 0;
  // Besides real paths, the list has names with a single character out of place, such as a dot, a
  // space or a slash at the end.
  for (const std::string provider :
       {"../common/camera", "../../prefabs/game_services/game_circle", "/etc/passwd", "..",
        "game_circle/", "game_circle.xml", "game circle", "game\\circle"}) {
    Restart();
    Settings::Set("gameServicesProvider", provider);
    LoadXml(kLongLived);
    EXPECT_FALSE(GameServicesManager::GetInstance()->IsAvailable()) << provider;
    // Had the first name been followed as a path, the camera prefab would have turned up here.
    EXPECT_FALSE(Find("Main Camera") || Find<GameServicesProxy>()) << provider;
    EXPECT_EQ(log().Count("The setting \"gameServicesProvider\" names a provider, not a path"),
              ++warnings)
        << provider;
  }
}

}  // namespace
}  // namespace game::services
