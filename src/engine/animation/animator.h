// Animator: moves between the states of a controller as its parameters change.
//
//   <Animator>
//     <State name="Hidden"><Scale value="0"/></State>
//     <State name="Shown" clip="pop"/>
//     <Transition from="Hidden" to="Shown" if="On"/>
//   </Animator>
//
// A state is written like a clip or names one, and the first is the start.
//
// A parameter is one flag, whether code sets it as a bool or as a trigger. The transition decides
// how it is read: `if` and `unless` look at it, and `on` also lowers it.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"

namespace game::inline engine {

/// A file under animations/.
struct AnimatorController {
  /// Taken once all of its conditions hold; of several, the first.
  struct Transition {
    std::string from;  ///< Empty for any state; then only a trigger starts `to` over again.
    std::string to;
    std::string ifSet;
    std::string unlessSet;
    std::string trigger;
    float after = 0;  ///< The normalised time that the state has to have reached.
    float fade = 0;   ///< Seconds.

    static void Describe(Schema<Transition>& schema);
  };

  std::vector<Clip> states;
  std::vector<Transition> transitions;

  /// Null when there is none of that name.
  const Clip* State(std::string_view name) const;

  static const AnimatorController* Load(std::string_view name);
  /// Throws DataError.
  static AnimatorController From(const DataNode& node);
};

class Animator : public ClipPlayer {
 public:
  const AnimatorController* controller = nullptr;

  /// Parameters start false, and keep their values while the object is inactive.
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  bool GetBool(std::string_view name) const { return raised_.contains(name); }

  /// Goes to a state, blending for so many lengths of the present one.
  void CrossFade(std::string_view state, float normalizedDuration = 0);
  /// Empty until it first runs. Each time the object is activated it starts from the first state.
  std::string_view state() const;

  void OnActivated() override;
  void OnDeactivated() override;
  void OnFrame() override;

  static void Describe(Schema<Animator>& schema);

 private:
  bool Allows(const AnimatorController::Transition& transition) const;
  void Enter(const Clip& state, float fadeSeconds);

  std::set<std::string, std::less<>> raised_;
  bool started_ = false;
};

}  // namespace game::inline engine
