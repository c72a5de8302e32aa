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
#include <utility>
#include <vector>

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

  /// The names in the folder that begin so.
  std::vector<std::string> NamesStarting(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
  }

  fs::path file = folder() / "preferences.xml";
  app::LogRecord log;
  std::optional<Engine> engine;
};

/// Another copy of the game that holds the file's lock until told to let go.
class HeldLock {
 public:
  explicit HeldLock(const fs::path& file)
      : descriptor_(open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT, 0600)) {
    EXPECT_EQ(flock(descriptor_, LOCK_EX | LOCK_NB), 0);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  ~HeldLock() { Release(); }

  void Release() {
    if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
  }

 private:
  int descriptor_;
};

/// The clock that a wait for the lock goes by, which moves only when the wait sleeps. Set after
/// the engine starts, which puts the real one back.
class LockClock {
 public:
  using Duration = std::chrono::steady_clock::duration;

  /// `onSleep` runs at each pause of a wait, once the clock has moved on.
  explicit LockClock(std::function<void(Duration)> onSleep = nullptr) {
    FileLock::clock() = {.now = [this] { return now_; },
                         .sleep =
                             [this, onSleep = std::move(onSleep)](Duration pause) {
                               now_ += pause;
                               slept_ += pause;
                               if (onSleep) onSleep(slept_);
                             }};
  }
  LockClock(const LockClock&) = delete;
  LockClock& operator=(const LockClock&) = delete;
  ~LockClock() { FileLock::clock() = {}; }

  void Advance(Duration duration) { now_ += duration; }
  /// How long waits for the lock have slept in all.
  Duration slept() const { return slept_; }

 private:
  std::chrono::steady_clock::time_point now_{};
  Duration slept_{};
};

std::string WinsFile(int wins) {
  return fmt::format(R"(<Preferences><Int key="wins" value="{}"/></Preferences>)", wins);
}

void AddWin() { Preferences::SetInt("wins", Preferences::GetInt("wins") + 1); }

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

// A file that is not whole XML keeps the entries that stand whole before the fault, and is set
// aside as it was.
TEST_F(PreferencesTest, EachDamagedFileIsSetAsideAndWhatPrecedesTheFaultIsKept) {
  const std::string coins = R"(<Preferences><Int key="coins" value="1"/>)";
  const std::string wins = R"(<Int key="wins" value="1234"/>)";
  std::string nested = coins;
  for (int level = 0; level < 150; ++level) nested += "<a>";
  for (int level = 0; level < 150; ++level) nested += "</a>";
  nested += wins + "</Preferences>";
  // Deep in the middle and cut short at the end.
  std::string nestedAndCut = coins + R"(<Int key="gems" value="2"/>)";
  for (int level = 0; level < 150; ++level) nestedAndCut += "<a>";
  for (int level = 0; level < 150; ++level) nestedAndCut += "</a>";
  for (int entry = 0; entry < 20; ++entry) nestedAndCut += wins;
  nestedAndCut += wins.substr(0, 10);
  const struct {
    std::string content;
    bool keepsCoins;
  } damaged[] = {{"", false},
                 {"\0\0\0"s, false},
                 {"<Other/>", false},
                 {R"(<Preferences><Int key="coins" value="1)", false},
                 {coins, true},
                 {coins + "\n  ", true},
                 {coins + wins.substr(0, 25), true},
                 {coins + wins.substr(0, 10), true},
                 {coins + "\0"s + wins + "</Preferences>", true},
                 {nested, true},
                 {nestedAndCut, true}};
  for (const auto& [content, keepsCoins] : damaged) {
    WriteFile("preferences.xml", content);
    Launch();
    EXPECT_EQ(Preferences::Has("coins"), keepsCoins) << content;
    EXPECT_EQ(Preferences::GetInt("coins"), keepsCoins ? 1 : 0) << content;
    EXPECT_FALSE(Preferences::Has("wins")) << content;
    Preferences::SetInt("level1wins", 2);
    Launch();
    EXPECT_EQ(Preferences::GetInt("coins"), keepsCoins ? 1 : 0) << "saved: " << content;
  }
  int number = 0;
  for (const auto& [content, keepsCoins] : damaged) {
    EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", file.string(), ++number)), content);
  }
  EXPECT_EQ(log.Count("Starting with default preferences"), 4);
  EXPECT_EQ(log.Count("Starting with the readable part of the preferences"), number - 4);
  EXPECT_EQ(NamesStarting("preferences.xml.unreadable-").size(), std::size(damaged));
}

TEST_F(PreferencesTest, AnEntryThatCannotBeReadIsNamedAndTheRestIsKept) {
  const std::string unreadable[] = {
      R"(<Int key="coins" value="2147483648"/>)",
      R"(<Int key="coins" value="1x"/>)",
      R"(<Float key="coins" value="one"/>)",
      R"(<String key="coins" value="%zz"/>)",
      R"(<Int value="1"/>)",
      R"(<Bool key="coins" value="1"/>)",
      fmt::format(R"(<Int key="coins" value="{}"/>)", std::string(7500, '9'))};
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
  EXPECT_EQ(log.Count(fmt::format(R"("{}…" is out of range)", std::string(40, '9'))), 1);
  EXPECT_EQ(log.Count(std::string(41, '9')), 0) << "a bad value is quoted in part";
}

// A holder that does not let go, as a copy that hangs or waits for a slow disk. No frame waits for
// it and nothing is written without the lock: the change waits, and is said to wait once. When
// the holder lets go, the change runs on what it saved.
TEST_F(PreferencesTest, NothingIsWrittenWithoutTheLockAndNoFrameWaitsForIt) {
  Launch();
  Store(1);
  LockClock clock;
  HeldLock holder(file);
  ReplaceFile(file, WinsFile(5));
  Preferences::SetInt("coins", 2);
  Preferences::Change(AddWin);
  for (int second = 0; second < 10; ++second) {
    RunOneSecond();
    clock.Advance(std::chrono::seconds(1));
    Preferences::Change(AddWin);
    Preferences::Save();
    engine->SetFocus(false);
    engine->SetFocus(true);
  }
  EXPECT_EQ(ReadFile(file), WinsFile(5));
  EXPECT_EQ(clock.slept(), LockClock::Duration()) << "a frame waited for the lock";
  EXPECT_EQ(log.Count("holds the lock"), 1);

  holder.Release();
  engine->Frame(1.0 / 25);
  EXPECT_EQ(Preferences::GetInt("wins"), 16);
  EXPECT_EQ(log.Count("again"), 1);
  EXPECT_EQ(log.Count("Cannot"), 0);
  Launch();
  EXPECT_EQ(Preferences::GetInt("wins"), 16);
  EXPECT_EQ(Preferences::GetInt("coins"), 2);
}

// The last save waits out copies that save in turn, for longer than a second in all, and a holder
// that stalls for a few seconds, but not one that hangs.
TEST_F(PreferencesTest, TheLastSaveWaitsOutCopiesSavingInTurn) {
  Launch();
  HeldLock holder(file);
  int saves = 0;
  const LockClock clock([&](LockClock::Duration slept) {
    if (slept < std::chrono::milliseconds(400) * (saves + 1)) return;
    ReplaceFile(file, WinsFile(++saves));
    if (saves == 6) holder.Release();
  });
  Preferences::Change(AddWin);
  engine.reset();
  EXPECT_EQ(saves, 6);
  Launch();
  EXPECT_EQ(Preferences::GetInt("wins"), 7);

  const HeldLock hung(file);
  const LockClock stopped;
  Preferences::Change(AddWin);
  engine.reset();
  EXPECT_THAT(ReadFile(file), HasSubstr(R"(value="7")"));
  EXPECT_GE(stopped.slept(), std::chrono::seconds(5));
  EXPECT_LT(stopped.slept(), std::chrono::seconds(6));
  EXPECT_EQ(log.Count("Cannot save"), 1);
  EXPECT_EQ(log.Count("Cannot lock"), 0);
}

// On a disk where a save holds the lock for seconds, the last save waits out copies that save in
// turn: for a few seconds each, and for longer once this copy's own saves have been seen to take
// longer. It gives up on one that hangs after a few saves' time. A change that moves the lock's
// clock on is a save that takes so long.
TEST_F(PreferencesTest, OnASlowDiskTheLastSaveWaitsAsLongAsASaveTakes) {
  std::optional<HeldLock> holder;
  int saves = 0;
  LockClock::Duration save{};
  // Six other copies, each of which saves when it has held the lock for `save`.
  const auto queue = [&](LockClock::Duration slept) {
    if (!holder || slept < save * (saves + 1)) return;
    ReplaceFile(file, WinsFile(++saves));
    if (saves == 6) holder.reset();
  };
  for (const auto seconds : {3, 6}) {
    save = std::chrono::seconds(seconds);
    saves = 0;
    Launch();
    LockClock clock(queue);
    if (seconds > 3) {
      Preferences::Change([&] {
        clock.Advance(save);
        AddWin();
      });
    }
    holder.emplace(file);
    Preferences::Change(AddWin);
    engine.reset();
    EXPECT_EQ(saves, 6) << seconds;
    EXPECT_THAT(ReadFile(file), HasSubstr(R"(value="7")")) << seconds;
  }
  EXPECT_EQ(log.Count("Cannot save"), 0);

  Launch();
  LockClock stopped;
  Preferences::Change([&] {
    stopped.Advance(save);
    AddWin();
  });
  const HeldLock hung(file);
  Preferences::Change(AddWin);
  engine.reset();
  EXPECT_THAT(ReadFile(file), HasSubstr(R"(value="8")"));
  EXPECT_GE(stopped.slept(), 5 * save);
  EXPECT_LT(stopped.slept(), std::chrono::minutes(1));
  EXPECT_EQ(log.Count("Cannot save"), 1);
}

TEST_F(PreferencesTest, ASaveWithinAChangeUsesItsLock) {
  Launch();
  const LockClock clock;
  Preferences::Change([&] {
    AddWin();
    Preferences::Save();
    EXPECT_THAT(ReadFile(file), HasSubstr(R"(value="1")"));
    Preferences::Change(AddWin);
  });
  EXPECT_THAT(ReadFile(file), HasSubstr(R"(value="2")"));
  EXPECT_EQ(clock.slept(), LockClock::Duration());
  EXPECT_EQ(log.Count("Cannot lock"), 0);
}

// A lock file that cannot serve is named, and the file is saved as on a file system that cannot
// lock.
TEST_F(PreferencesTest, ALockFileThatCannotBeOpenedIsNamedAndSavedWithout) {
  const fs::path lockFile = fs::path(file) += ".lock";
  const std::function<void()> makers[] = {
      [&] { fs::create_directory(lockFile); },
      [&] { fs::create_symlink(folder() / "nowhere/lock", lockFile); },
      [&] {
        WriteFile("preferences.xml.lock", "");
        fs::permissions(lockFile, fs::perms::none);
      }};
  const std::string troubles[] = {"Is a directory", "is a link", "Permission denied"};
  for (int maker = 0; maker < 3; ++maker) {
    makers[maker]();
    {
      const OrdinaryUser user(folder());
      Launch();
      Store(maker);
      Preferences::Change(AddWin);
      Launch();
      EXPECT_EQ(Preferences::GetInt("coins"), maker);
      EXPECT_EQ(Preferences::GetInt("wins"), 1) << troubles[maker];
      engine.reset();
    }
    EXPECT_EQ(log.Count(fmt::format("Cannot lock {}: {} {}", file.string(), lockFile.string(),
                                    troubles[maker])) +
                  log.Count(fmt::format("Cannot lock {}: {}: {}", file.string(), lockFile.string(),
                                        troubles[maker])),
              1)
        << troubles[maker];
    EXPECT_EQ(log.Count("Cannot save"), 0);
    fs::remove_all(lockFile);
    fs::remove(file);
  }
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
  for (int i = 0; i < 3; ++i) {
    RunOneSecond();
    Preferences::Save();
    engine->SetFocus(false);
    engine->SetFocus(true);
  }
  Preferences::Change([] { Preferences::SetInt("coins", Preferences::GetInt("coins") + 1); });
  EXPECT_EQ(log.Count("Cannot save"), 1);
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_EQ(Preferences::GetInt("coins"), 3);

  fs::permissions(folder(), fs::perms::owner_all);
  RunOneSecond();
  EXPECT_THAT(ReadFile(file), HasSubstr(R"(value="3")"));
  EXPECT_EQ(log.Count("Saved " + file.string() + " again"), 1);
  Store(4);
  EXPECT_EQ(log.Count("again"), 1);
  EXPECT_EQ(log.Count("Cannot save"), 1);
}

TEST_F(PreferencesTest, AWriteBeyondTheFileSizeLimitFailsAsOnAFullDisk) {
  const int status = InChild([&] {
    // As the game does from its start.
    std::signal(SIGXFSZ, SIG_IGN);
    Launch();
    Store(1);
    const rlimit small{1000, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &small);
    Preferences::SetString("long", std::string(5000, 'x'));
    for (int i = 0; i < 3; ++i) {
      Preferences::Save();
      RunOneSecond();
    }
    return log.Count("Cannot save") == 1 ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  Launch();
  EXPECT_EQ(Preferences::GetInt("coins"), 1);
  EXPECT_FALSE(Preferences::Has("long"));
  EXPECT_THAT(NamesStarting("preferences.xml.new"), testing::IsEmpty());
}

// A partly readable file is set aside by a link, which takes no room: a disk that has no room for
// a copy of it saves all the same. Where the file cannot be linked, its copy is never left in part,
// nor made again at each try, and the file is set aside once it can be.
TEST_F(PreferencesTest, AFileIsSetAsideWholeAndOnlyOnce) {
  const std::string content = fmt::format(
      R"(<Preferences><Int key="wins" value="7"/><Int key="bad" value="x"/>{}</Preferences>)",
      std::string(5000, ' '));
  const fs::path aside = folder() / "preferences.xml.unreadable-1";
  const auto playWithLittleRoom = [&](const std::function<int()>& then) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1000, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    Launch();
    for (int second = 0; second < 5; ++second) {
      RunOneSecond();
      Preferences::Save();
    }
    if (Preferences::GetInt("wins") != 7) return 1;
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    return then();
  };
  WriteFile("preferences.xml", content);
  EXPECT_EQ(InChild([&] {
              return playWithLittleRoom([&] { return log.Count("Cannot save") == 0 ? 0 : 2; });
            }),
            0);
  EXPECT_THAT(NamesStarting("preferences.xml.unreadable"),
              testing::ElementsAre("preferences.xml.unreadable-1"));
  EXPECT_EQ(ReadFile(aside), content);
  Launch();
  EXPECT_EQ(Preferences::GetInt("wins"), 7);
  EXPECT_EQ(log.Count("Leaving out"), 0) << "the readable part is saved";
  engine.reset();

  // Another user's file that may be read but not written cannot be linked where links are guarded.
  fs::remove(aside);
  WriteFile("preferences.xml", content);
  fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  constexpr int kLinkable = 77;
  const int status = InChild([&] {
    const OrdinaryUser user(folder());
    if (link(file.c_str(), aside.c_str()) == 0) return kLinkable;
    return playWithLittleRoom([&] {
      if (!NamesStarting("preferences.xml.unreadable").empty() || ReadFile(file) != content)
        return 3;
      if (log.Count("Cannot save " + file.string() + ": File too large") != 1) return 4;
      for (int second = 0; second < 5; ++second) RunOneSecond();
      return log.Count("again") == 1 ? 0 : 5;
    });
  });
  if (status == kLinkable) GTEST_SKIP() << "any user may link any file here";
  EXPECT_EQ(status, 0);
  EXPECT_THAT(NamesStarting("preferences.xml.unreadable"),
              testing::ElementsAre("preferences.xml.unreadable-1"));
  EXPECT_EQ(ReadFile(aside), content);
}

// Each write has a draft of its own, which is made anew: no link planted under its name is
// followed, and drafts of writes that were cut short are cleared away.
TEST_F(PreferencesTest, ADraftIsMadeAnewForEachWrite) {
  const fs::path victim = WriteFile("victim", "victim");
  fs::create_symlink(victim, fs::path(file) += ".new");
  Launch();
  Store(1);
  for (int number = 0; number < 4; ++number) {
    fs::create_symlink(victim, fmt::format("{}.new-{}-{}", file.string(), getpid(), number));
  }
  Store(2);
  EXPECT_EQ(ReadFile(victim), "victim");
  EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
  EXPECT_THAT(ReadFile(file), HasSubstr(R"(value="2")"));

  Launch();
  Store(3);
  EXPECT_THAT(NamesStarting("preferences.xml.new-"), testing::IsEmpty());
  EXPECT_EQ(ReadFile(victim), "victim");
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
      engine.reset();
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
  Store(1);
  EXPECT_THAT(NamesStarting("preferences.xml.new"), testing::IsEmpty());
}

}  // namespace
}  // namespace game
