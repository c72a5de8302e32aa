/*
 * Checks the life cycle of scene objects and components, from creation and scene loads to delayed
 * calls, routines and messages. A test component notes what happens to it in one process-wide
 * list, which the tests compare with the expected sequence. Reading the list empties it, so a test
 * drops the notes of its setup by reading once beforehand. Frames advances the game by 0.05
 * seconds a frame, so delays translate into counts of frames.
 */
#include "engine/base/event.h"
#include "engine/scene/time.h"
#include "engine/support/bare_engine_test.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

auto& trace = ProcessWide<std::vector<std::string>>();

/// Writes down each hook that it gets.
struct Witness : Component {
  Handle<Object> other;
  bool failsInFrame = false;

  void Note(const std::string& what) { trace.push_back(name() + " " + what); }
  void OnCreated() override { Note("created"); }
  void OnBegin() override { Note("begun"); }
  void OnDeactivated() override { Note("deactivated"); }
  void OnRemoved() override { Note("removed"); }
  void OnFrame() override {
    if (failsInFrame) Find("Nowhere")->SetActive(false);
  }

  void Ring() { Note("rang"); }
  Routine Count(int from) {
    for (int n = from;; ++n) {
      Note(std::to_string(n));
      if (n == 2) {
        // The running Count stops itself, so it is not resumed after the co_await below. The new
        // run starts after the stop and goes at once to its own first wait, noting 10 within this
        // same frame.
        StopRoutines(&Witness::Count);
        StartRoutine(&Witness::Count, 10);
      }
      co_await NextFrame();
    }
  }

  static void Describe(Schema<Witness>& schema) {
    schema.Field("other", &Witness::other).Method("Note", &Witness::Note);
  }
};

class Life : public BareEngineTest {
 protected:
  Life() { RegisterComponents<Witness>(); }
  static std::vector<std::string> Trace() { return std::exchange(trace, {}); }
  Witness& OpenOne() {
    Open("<Object name='A'><Witness/></Object>");
    Trace();
    return *Find<Witness>();
  }
};

TEST_F(Life, HooksRunInFileOrderAndAnInactiveObjectWaits) {
  Open(R"(<Object name='A'><Witness/><Object name='B' active='false'><Witness/></Object></Object>
          <Object name='C'><Witness/></Object>)");
  EXPECT_THAT(Trace(), ElementsAre("A created", "C created", "A begun", "C begun"));
  EXPECT_FALSE(Find("B"));

  // Find passes over inactive objects, so B is reached through its parent. Activation creates it
  // at once, but it begins only in the next frame.
  Find("A")->Child("B")->SetActive(true);
  EXPECT_THAT(Trace(), ElementsAre("B created"));
  Frames(1);
  EXPECT_THAT(Trace(), ElementsAre("B begun"));
  EXPECT_TRUE(Find("/A/B"));
  EXPECT_FALSE(Find("/B"));
}

TEST_F(Life, ALoadEndsTheOldSceneFirstAndSparesWhatIsKept) {
  Open("<Object name='Old'><Witness/><Object name='Kept'><Witness/></Object></Object>");
  const Handle<Object> old = Find("Old");
  Find("Kept")->KeepAcrossScenes();
  Define("Next", "<Object name='New'><Witness/></Object>");
  Trace();

  // The load waits for the next frame, so the handle to the old object still holds here.
  Scenes::Load("Next");
  EXPECT_TRUE(old);
  Frames(1);
  EXPECT_THAT(Trace(), ElementsAre("Old deactivated", "Old removed", "New created", "New begun"));
  EXPECT_FALSE(old);
  EXPECT_TRUE(Find("Kept"));

  Scenes::Load("Nowhere");
  Frames(1);
  EXPECT_EQ(Scenes::current(), "Next");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(Life, AnAsynchronousLoadReportsItsProgress) {
  OpenOne();
  Define("Big",
         "<Repeat var='n' from='1' to='1000'><Object name='${n}'><Camera/></Object></Repeat>");
  const auto load = Scenes::LoadAsync("Big");
  Frames(1);
  EXPECT_GT(load->progress, 0);
  EXPECT_LT(load->progress, 1);
  EXPECT_TRUE(Find("A"));
  Frames(5);
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(Find("1000"));
}

TEST_F(Life, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
  Open(R"(<Object name='Outside'/>
          <Object name='A'><Witness other='Part'/>
            <Object name='Part'><Witness other='/Outside'/></Object></Object>)");
  Trace();
  // No frame follows the copy, so its parts are created but not begun. Part has no offset of its
  // own and stands where the copy does, at (1, 2, 3).
  Witness& copy = Instantiate(*Find<Witness>("A"), {.position = Vec3(1, 2, 3)});
  EXPECT_THAT(Trace(), ElementsAre("A created", "Part created"));
  EXPECT_EQ(copy.other, copy.object().Child("Part"));
  EXPECT_EQ(copy.other->Get<Witness>()->other, Find("Outside"));
  EXPECT_EQ(copy.other->position(), Vec3(1, 2, 3));
}

TEST_F(Life, AMissingObjectIsAnErrorThatEndsOnlyItsHook) {
  Witness& witness = OpenOne();
  witness.failsInFrame = true;
  witness.CallAfter(0, &Witness::Ring);
  Frames(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("Witness: a required Object is missing"));
  EXPECT_THAT(Trace(), ElementsAre("A rang"));
}

TEST_F(Life, ADelayedCallKeepsGameTimeAndSurvivesDeactivationButNotItsOwner) {
  Witness& witness = OpenOne();
  witness.CallAfter(0.25f, &Witness::Ring);
  witness.CallAfter(1, &Witness::Ring);
  witness.object().SetActive(false);
  Trace();

  // At scale 0 these 20 frames, a full second, count for nothing. Afterwards 4 frames make 0.2
  // seconds and the fifth reaches 0.25, when the first call rings.
  Time::SetScale(0);
  Frames(20);
  Time::SetScale(1);
  Frames(4);
  EXPECT_THAT(Trace(), IsEmpty());
  Frames(1);
  EXPECT_THAT(Trace(), ElementsAre("A rang"));

  // The second call was due at 1 second, and 30 frames take the clock past it. The object is
  // already inactive, so its removal brings no further deactivated note.
  witness.object().Destroy();
  Frames(30);
  EXPECT_THAT(Trace(), ElementsAre("A removed"));
}

TEST_F(Life, ARoutineMayRestartItselfAndStopsAtDeactivation) {
  Witness& witness = OpenOne();
  witness.StartRoutine(&Witness::Count, 1);
  EXPECT_THAT(Trace(), ElementsAre("A 1"));
  Frames(2);
  EXPECT_THAT(Trace(), ElementsAre("A 2", "A 10", "A 11"));

  witness.object().SetActive(false);
  witness.object().SetActive(true);
  Frames(2);
  EXPECT_THAT(Trace(), ElementsAre("A deactivated"));
}

TEST_F(Life, MessagesAndEventsReachOnlyTheLiving) {
  Open("<Object name='A'><Witness/></Object><Object name='B'><Witness/></Object>");
  Event<> event;
  for (Witness* witness : FindAll<Witness>()) event.Add(witness, &Witness::Ring);
  // A is destroyed while still subscribed, so the event itself has to pass over it.
  Find("A")->Destroy();
  Frames(1);
  Trace();

  event.Raise();
  Broadcast("Note", std::string("told"));
  EXPECT_THAT(Trace(), ElementsAre("B rang", "B told"));
  Find("B")->SendRequired("Unheard");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unheard")));
}

}  // namespace
}  // namespace game::test
