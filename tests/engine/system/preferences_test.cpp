#include "engine/system/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <limits>

#include "app/log_record.h"
#include "engine/base/random.h"
#include "engine/data/assets.h"
#include "engine/engine.h"
#include "engine/scene/time.h"
#include "support/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;

/// File permissions do not bind root, so root acts as somebody else for a while.
class OrdinaryUser {
 public:
  explicit OrdinaryUser(const fs::path& home) {
    constexpr uid_t kNobody = 65534;
    if (!wasRoot_) return;
    EXPECT_EQ(chown(home.c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(seteuid(kNobody), 0);
  }
  ~OrdinaryUser() {
    if (wasRoot_) {
      EXPECT_EQ(seteuid(0), 0);
    }
  }

 private:
  const bool wasRoot_ = geteuid() == 0;
};

class PreferencesTest : public testing::Test, public TempFolder {
 protected:
  void Launch() {
    engine.reset();
    engine.emplace(Engine::Options{.preferencesFile = file});
  }
  void RunOneSecond() {
    for (int i = 0; i < 25; ++i) engine->Frame(1.0 / 25);
  }
  void Store(int coins) {
    Preferences::SetInt("coins", coins);
    Preferences::Save();
  }

  fs::path file = folder() / "preferences.xml";
  app::LogRecord log;
  std::optional<Engine> engine;
};

TEST_F(PreferencesTest, ValuesComeBackExactlyAndOnlyAsTheirOwnType) {
  using Limits = std::numeric_limits<float>;
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  const std::string strings[] = {"",           "  a  ", "\r\n\t", "%41%",
                                 "<&amp;\"'>", "a\0b"s, "麻将",   everyByte};
  const float floats[] = {
      0.1f, 1.0f / 3, -0.0f, Limits::max(), Limits::denorm_min(), -Limits::infinity()};

  file = folder() / "not/there/yet.xml";
  Launch();
  for (const std::string& text : strings) Preferences::SetString(text, text);
  for (const float value : floats) Preferences::SetFloat(fmt::format("f{}", value), value);
  Preferences::SetInt("lowest", std::numeric_limits<int>::min());
  Launch();

  for (const std::string& text : strings) EXPECT_EQ(Preferences::GetString(text, "none"), text);
  for (const float value : floats) {
    EXPECT_EQ(std::bit_cast<int>(Preferences::GetFloat(fmt::format("f{}", value), 7)),
              std::bit_cast<int>(value));
  }
  EXPECT_EQ(Preferences::GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(Preferences::GetFloat("lowest", 7), 7);
  EXPECT_EQ(Preferences::GetString("lowest", "none"), "none");
  EXPECT_EQ(Preferences::GetInt("f0.1", 7), 7);

  Preferences::DeleteAll();
  Launch();
  EXPECT_FALSE(Preferences::Has("lowest"));
  EXPECT_TRUE(log.lines(LogLevel::Warning).empty());
}

TEST_F(PreferencesTest, ChangesAreSavedUnasked) {
  Launch();
  Time::SetScale(0);
  for (int frame = 0; frame < 25; ++frame) {
    Preferences::SetInt("busy", frame);
    engine->Frame(1.0 / 25);
  }
  EXPECT_THAT(ReadFile(file), HasSubstr("busy"));

  Preferences::SetInt("unfocused", 1);
  engine->SetFocus(false);
  EXPECT_THAT(ReadFile(file), HasSubstr("unfocused"));

  Preferences::SetInt("quitting", 1);
  engine->AnnounceQuit();
  EXPECT_THAT(ReadFile(file), HasSubstr("quitting"));

  fs::remove(file);
  Preferences::SetInt("quitting", 1);
  RunOneSecond();
  EXPECT_FALSE(fs::exists(file)) << "Nothing changed, so nothing should be written";
}

TEST_F(PreferencesTest, NothingIsStoredWithoutAFile) {
  file.clear();
  Launch();
  Store(5);
  RunOneSecond();
  EXPECT_EQ(Preferences::GetInt("coins"), 5);
  Launch();
  EXPECT_FALSE(Preferences::Has("coins"));
  EXPECT_TRUE(log.lines(LogLevel::Warning).empty());
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAside) {
  const std::string damaged[] = {
      "",
      "\0\0\0"s,
      "<Other/>",
      R"(<Preferences><Int key="coins" value="1"/>)",
      R"(<Preferences><Int key="coins" value="1"/><Int key="b" value="1x"/></Preferences>)",
      R"(<Preferences><String key="coins" value="%"/></Preferences>)"};
  for (const std::string& content : damaged) {
    WriteFile("preferences.xml", content);
    Launch();
    EXPECT_FALSE(Preferences::Has("coins")) << content;
    Store(2);
  }
  int number = 0;
  for (const std::string& content : damaged) {
    EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", file.string(), ++number)), content);
  }
  EXPECT_EQ(log.Count("Starting with default preferences"), number);
}

TEST_F(PreferencesTest, AnUnreadableFileIsNotOverwrittenEvenIfItCannotBeMovedAtFirst) {
  const OrdinaryUser user(folder());
  WriteFile("preferences.xml", "precious");
  fs::permissions(file, fs::perms::none);
  fs::permissions(folder(), fs::perms::owner_write, fs::perm_options::remove);
  Launch();
  Store(2);
  fs::permissions(folder(), fs::perms::owner_all);
  RunOneSecond();

  const fs::path aside = folder() / "preferences.xml.unreadable-1";
  fs::permissions(aside, fs::perms::owner_read);
  EXPECT_EQ(ReadFile(aside), "precious");
  EXPECT_THAT(ReadFile(file), HasSubstr("coins"));
}

TEST_F(PreferencesTest, AReadOnlyFolderIsReportedOnceAndTriedAgain) {
  const OrdinaryUser user(folder());
  Launch();
  Store(1);
  const std::string before = ReadFile(file);
  fs::permissions(folder(), fs::perms::owner_write, fs::perm_options::remove);
  Preferences::SetInt("coins", 2);
  for (int i = 0; i < 3; ++i) RunOneSecond();
  EXPECT_EQ(log.Count("Cannot save"), 1);
  EXPECT_EQ(ReadFile(file), before);

  fs::permissions(folder(), fs::perms::owner_all);
  RunOneSecond();
  EXPECT_THAT(ReadFile(file), HasSubstr(R"(value="2")"));
}

TEST_F(PreferencesTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  Launch();
  Store(1);
  const std::string before = ReadFile(file);

  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit small{1000, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  Preferences::SetString("long", std::string(5000, 'x'));
  Preferences::Save();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(log.Count("Cannot save"), 1);
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_FALSE(fs::exists(folder() / "preferences.xml.new"));
}

TEST_F(PreferencesTest, SurvivesBeingKilledWhileWriting) {
  constexpr int kKeys = 200;
  RandomSource random(1);
  for (int round = 0; round < 40; ++round) {
    // The child saves one generation after another, and announces each that is safe.
    int announcements[2];
    ASSERT_EQ(pipe(announcements), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(announcements[0]);
      Launch();
      for (int generation = Preferences::GetInt("0") + 1;; ++generation) {
        for (int key = 0; key < kKeys; ++key) Preferences::SetInt(std::to_string(key), generation);
        Preferences::Save();
        if (write(announcements[1], &generation, sizeof generation) < 0) _exit(1);
      }
    }
    close(announcements[1]);
    int safe = 0;
    const auto hear = [&] { return read(announcements[0], &safe, sizeof safe) > 0; };
    EXPECT_TRUE(hear());
    usleep(random.Int(0, 5000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (hear()) continue;
    close(announcements[0]);

    Launch();
    const int generation = Preferences::GetInt("0");
    ASSERT_GE(generation, safe);
    for (int key = 0; key < kKeys; ++key)
      ASSERT_EQ(Preferences::GetInt(std::to_string(key)), generation);
  }
}

}  // namespace
}  // namespace game
