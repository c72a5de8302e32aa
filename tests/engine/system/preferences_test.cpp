#include "engine/system/preferences.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <bit>
#include <chrono>
#include <csignal>
#include <functional>
#include <limits>
#include <thread>

#include "app/log_record.h"
#include "engine/base/random.h"
#include "engine/data/assets.h"
#include "engine/engine.h"
#include "engine/scene/time.h"
#include "engine/system/atomic_file.h"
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

/// Starts `work` in a child process, which is ended if it hangs for a minute.
pid_t Spawn(const std::function<int()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(60);
    _exit(work());
  }
  return child;
}

/// The child's exit status, or 128 + the signal that ended it.
int Outcome(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

int InChild(const std::function<int()>& work) { return Outcome(Spawn(work)); }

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
  const std::string damaged[] = {"", "\0\0\0"s, "<Other/>",
                                 R"(<Preferences><Int key="coins" value="1"/>)"};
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

TEST_F(PreferencesTest, AnEntryThatCannotBeReadIsNamedAndTheRestIsKept) {
  const std::string unreadable[] = {R"(<Int key="coins" value="2147483648"/>)",
                                    R"(<Int key="coins" value="1x"/>)",
                                    R"(<Float key="coins" value="one"/>)",
                                    R"(<String key="coins" value="%zz"/>)",
                                    R"(<Int value="1"/>)",
                                    R"(<Bool key="coins" value="1"/>)"};
  int number = 0;
  for (const std::string& entry : unreadable) {
    const std::string content = fmt::format(R"(<Preferences>
  <Int key="level1bestTime" value="61000"/>
  {}
  <String key="name" value="Ann"/>
</Preferences>)",
                                            entry);
    WriteFile("preferences.xml", content);
    Launch();
    EXPECT_EQ(Preferences::GetInt("level1bestTime"), 61000) << entry;
    EXPECT_EQ(Preferences::GetString("name"), "Ann") << entry;
    EXPECT_FALSE(Preferences::Has("coins")) << entry;
    EXPECT_EQ(log.Count(file.string() + ":3:"), ++number) << entry;
    EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", file.string(), number)), content);

    Launch();
    EXPECT_EQ(Preferences::GetString("name"), "Ann") << "the readable part is saved";
    EXPECT_EQ(log.Count(":3:"), number) << "and only that";
  }
  EXPECT_EQ(log.Count(R"("2147483648" is out of range)"), 1);
}

// A holder that never lets go, as a hung copy would. A save in the background does not wait for it
// but tries again each frame; after five seconds, or when asked, the game saves without the lock,
// and says so once. The child ends by the alarm if a save waits for ever.
TEST_F(PreferencesTest, ALockThatIsNeverFreedIsNotWaitedForAndIsNamedOnce) {
  Launch();
  const int holder = open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  EXPECT_EQ(InChild([&] {
              Preferences::SetInt("coins", 2);
              for (int second = 0; second < 4; ++second) RunOneSecond();
              if (fs::exists(file) || log.Count("Cannot lock") != 0) return 1;
              RunOneSecond();
              if (!fs::exists(file) || log.Count("Cannot lock") != 1) return 2;
              Store(3);
              Store(4);
              return log.Count("Cannot lock") == 1 ? 0 : 3;
            }),
            0);
  close(holder);
  Launch();
  EXPECT_EQ(Preferences::GetInt("coins"), 4);
}

// Copies that save one after another can hold the lock for longer than a second in all, as on a
// loaded machine. A change waits them out rather than saving over them.
TEST_F(PreferencesTest, AChangeWaitsOutCopiesSavingInTurn) {
  Launch();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t queue = Spawn([&] {
    const int holder = open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
    if (flock(holder, LOCK_EX) != 0 || write(ready[1], "r", 1) != 1) return 1;
    for (int wins = 1; wins <= 6; ++wins) {
      ReplaceFile(file,
                  fmt::format(R"(<Preferences><Int key="wins" value="{}"/></Preferences>)", wins));
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return 0;
  });
  char token = 0;
  ASSERT_EQ(read(ready[0], &token, 1), 1);
  Preferences::Change([] { Preferences::SetInt("wins", Preferences::GetInt("wins") + 1); });
  EXPECT_EQ(Outcome(queue), 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_EQ(Preferences::GetInt("wins"), 7);
  Launch();
  EXPECT_EQ(Preferences::GetInt("wins"), 7);
  EXPECT_EQ(log.Count("Cannot lock"), 0);
}

TEST_F(PreferencesTest, WhatIsNoRegularFileIsSetAsideUnopened) {
  const std::function<void(const fs::path&)> makers[] = {
      [](const fs::path& path) { mkfifo(path.c_str(), 0600); },
      [](const fs::path& path) { fs::create_directory(path); },
      [](const fs::path& path) {
        const fs::path fifo = fs::path(path) += ".fifo";
        mkfifo(fifo.c_str(), 0600);
        fs::create_symlink(fifo, path);
      }};
  const fs::path aside = fs::path(file) += ".unreadable-1";
  for (const auto& make : makers) {
    make(file);
    const fs::file_type type = fs::symlink_status(file).type();
    const int status = InChild([&] {
      Launch();
      const bool refused = log.Count("not a regular file") == 1 && !Preferences::Has("coins");
      Store(2);
      return refused ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << static_cast<int>(type);
    EXPECT_EQ(fs::symlink_status(aside).type(), type);
    EXPECT_THAT(ReadFile(file), HasSubstr("coins"));
    fs::remove(aside);
    fs::remove(file);
  }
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
  Preferences::Change([] { Preferences::SetInt("coins", Preferences::GetInt("coins") + 1); });
  EXPECT_EQ(log.Count("Cannot save"), 1);
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_EQ(Preferences::GetInt("coins"), 3);

  fs::permissions(folder(), fs::perms::owner_all);
  RunOneSecond();
  EXPECT_THAT(ReadFile(file), HasSubstr(R"(value="3")"));
}

TEST_F(PreferencesTest, AWriteBeyondTheFileSizeLimitFailsAsOnAFullDisk) {
  const int status = InChild([&] {
    std::signal(SIGXFSZ, SIG_DFL);
    Launch();
    Store(1);
    const rlimit small{1000, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &small);
    Preferences::SetString("long", std::string(5000, 'x'));
    Preferences::Save();
    return log.Count("Cannot save") == 1 ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  Launch();
  EXPECT_EQ(Preferences::GetInt("coins"), 1);
  EXPECT_FALSE(Preferences::Has("long"));
  EXPECT_FALSE(fs::exists(folder() / "preferences.xml.new"));
}

// The file is looked at four times a second, which costs little, rather than every frame.
TEST_F(PreferencesTest, WhatAnotherCopySavesIsSeenWithinAQuarterSecond) {
  Launch();
  Store(1);
  ASSERT_EQ(InChild([&] {
              Store(2);
              return 0;
            }),
            0);
  for (int frame = 1; frame <= 6; ++frame) {
    engine->Frame(1.0 / 25);
    EXPECT_EQ(Preferences::GetInt("coins"), 1) << "seen after " << frame << " frames";
  }
  engine->Frame(1.0 / 25);
  EXPECT_EQ(Preferences::GetInt("coins"), 2);
}

TEST_F(PreferencesTest, CopiesTakingTurnsLoseNoWin) {
  constexpr int kRounds = 10;
  // Each copy waits for its turn on one pipe and hands it on through the other.
  int turns[2][2];
  ASSERT_EQ(pipe(turns[0]), 0);
  ASSERT_EQ(pipe(turns[1]), 0);
  const auto play = [&](int copy) {
    return Spawn([&, copy] {
      Launch();
      for (int round = 0; round < kRounds; ++round) {
        char token = 0;
        if (read(turns[copy][0], &token, 1) != 1) return 1;
        RunOneSecond();
        Preferences::SetInt("level1wins", Preferences::GetInt("level1wins") + 1);
        Preferences::SetInt(fmt::format("level{}bestTime", 2 + copy * kRounds + round), 1000);
        RunOneSecond();
        if (write(turns[1 - copy][1], &token, 1) != 1) return 1;
      }
      return 0;
    });
  };
  ASSERT_EQ(write(turns[0][1], "t", 1), 1);
  const pid_t copies[] = {play(0), play(1)};
  for (const pid_t copy : copies) EXPECT_EQ(Outcome(copy), 0);
  for (const auto& ends : turns) {
    close(ends[0]);
    close(ends[1]);
  }

  Launch();
  EXPECT_EQ(Preferences::GetInt("level1wins"), 2 * kRounds);
  for (int level = 2; level < 2 + 2 * kRounds; ++level) {
    EXPECT_TRUE(Preferences::Has(fmt::format("level{}bestTime", level))) << level;
  }
}

TEST_F(PreferencesTest, CopiesSavingAtOnceLoseNothing) {
  constexpr int kCopies = 4;
  constexpr int kKeys = 100;
  constexpr int kKeysPerWin = 5;
  const auto win = [] { Preferences::SetInt("wins", Preferences::GetInt("wins") + 1); };
  std::vector<pid_t> copies;
  for (int copy = 0; copy < kCopies; ++copy) {
    copies.push_back(Spawn([&, copy] {
      Launch();
      for (int key = 0; key < kKeys; ++key) {
        Preferences::SetInt(fmt::format("{}-{}", copy, key), key);
        if (key % kKeysPerWin == 0) Preferences::Change(win);
        engine->Frame(0.1);
      }
      Preferences::Save();
      return log.lines(LogLevel::Warning).empty() ? 0 : 1;
    }));
  }
  for (const pid_t copy : copies) EXPECT_EQ(Outcome(copy), 0);

  Launch();
  EXPECT_EQ(Preferences::GetInt("wins"), kCopies * kKeys / kKeysPerWin);
  for (int copy = 0; copy < kCopies; ++copy) {
    for (int key = 0; key < kKeys; ++key) {
      ASSERT_EQ(Preferences::GetInt(fmt::format("{}-{}", copy, key), -1), key) << copy;
    }
  }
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
