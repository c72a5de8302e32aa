/*
 * Opens scenes in XML with a component made for the purpose, and checks that attributes, lists,
 * references and actions arrive in its fields and that faulty scenes are refused. `Holder` and
 * `Entry` list their fields in `Describe`, which ties the names used in the XML to the members.
 * Faults are collected as messages and read with `TakeErrors`.
 */
#include "engine/scene/action.h"
#include "engine/support/bare_engine_test.h"

namespace game::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A plain struct, not a component: it is filled from an `Item` in a component's list.
struct Entry {
  int count = 0;
  Handle<Object> object;

  static void Describe(Schema<Entry>& schema) {
    schema.Field("count", &Entry::count).Field("object", &Entry::object);
  }
};

struct Holder : Component {
  Color color;
  std::string words;
  std::vector<float> numbers;
  std::vector<Entry> entries;
  Handle<Holder> peer;
  Actions actions;

  void Append(float number) { numbers.push_back(number); }

  static void Describe(Schema<Holder>& schema) {
    schema.Field("color", &Holder::color)
        .Field("words", &Holder::words)
        .Field("numbers", &Holder::numbers)
        .Field("entries", &Holder::entries)
        .Field("peer", &Holder::peer)
        .Field("actions", &Holder::actions)
        .Method("Append", &Holder::Append);
  }
};

class SceneData : public BareEngineTest {
 protected:
  // Must run before a scene with a `Holder` element is opened.
  SceneData() { RegisterComponents<Holder>(); }
};

TEST_F(SceneData, SetsFieldsOfEveryKind) {
  Open(R"xml(
    <Object name='A'>
      <Holder color='#ff0000 0.5' words='two\nlines' numbers='1, 2.5' peer='@B'
              actions='@B:Append(7), @B:Append, /Group:SetActive(false)'>
        <entries>
          <Repeat var='n' from='1' to='2'><Item count='${floor((n + 4) / 2) * -3}' object='.'/></Repeat>
        </entries>
      </Holder>
    </Object>
    <Object name='Group'><Object name='B'><Holder enabled='false'/></Object></Object>)xml");
  const Holder& holder = *Find<Holder>("A");
  EXPECT_EQ(holder.color, kRed.WithAlpha(0.5f));
  EXPECT_EQ(holder.words, "two\nlines");
  // The raw string leaves the backslash in `words` to the scene's parser, which turns it into the
  // line break checked above.
  EXPECT_THAT(holder.numbers, ElementsAre(1, 2.5));
  ASSERT_EQ(holder.entries.size(), 2u);
  // For n = 1, floor(5 / 2) x -3 = -6, and for n = 2, floor(6 / 2) x -3 = -9.
  EXPECT_EQ(holder.entries[0].count, -6);
  EXPECT_EQ(holder.entries[1].count, -9);
  EXPECT_EQ(holder.entries[1].object, Find("A"));
  // The reference was resolved although B comes later in the scene and sits inside a group.
  EXPECT_FALSE(holder.peer->enabled());

  // The first action has its own argument, 7, and the second takes the 8 given here. They reach
  // B's holder even though it is disabled. The third switches off the group, so `Find` no longer
  // sees B while the handle still leads to it.
  Invoke(holder.actions, 8.0f);
  EXPECT_THAT(holder.peer->numbers, ElementsAre(7, 8));
  EXPECT_FALSE(Find("B"));
}

TEST_F(SceneData, AFaultNamesItsLineAndLeavesTheSceneAlone) {
  // Each pair is a faulty element and a text that the message must contain. The misspelt names are
  // deliberate.
  const std::pair<const char*, const char*> kFaults[] = {
      {"<Nonesuch/>", "Nonesuch"},
      {"<Holder colour='white'/>", "colour"},
      {"<Holder color='mauve'/>", "mauve"},
      {"<Holder numbers='1, two'/>", "two"},
      {"<Holder peer='/Nowhere'/>", "/Nowhere"},
      {"<Holder peer='/Bare'/>", "has no Holder"},
      {"<Holder peer='prefab:nonesuch'/>", "prefabs/nonesuch.xml"},
      {"<Holder actions='.:Nonesuch'/>", "Nonesuch"},
      {"<Holder actions='.:Append(x)'/>", "not a number"},
      {"<Holder words='${unknown}'/>", "unknown"},
      {"<Holder words='${1 / 0}'/>", "1 / 0"},
      {"<Object name='B' prefab='nonesuch'/>", "prefabs/nonesuch.xml"},
      {"<Object name='B' positon='1 2'/>", "positon"},
      {"<Object/>", "name"},
  };
  Open("<Object name='Before'/>");
  for (const auto& [fault, named] : kFaults) {
    Open(std::string("<Object name='Bare'/>\n<Object name='A'>\n") + fault + "</Object>");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("test.xml:3:"), HasSubstr(named))));
    // A failed load keeps the scene that was open, so Before survives from one case to the next.
    EXPECT_TRUE(Find("Before")) << fault;
  }
}

}  // namespace
}  // namespace game::test
