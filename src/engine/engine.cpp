/*
 * Drives the engine's process-wide parts through one run. The constructor resets them before
 * setting them up, Frame calls them in a fixed order, and the destructor takes the world down
 * before the state around it.
 */
#include "engine/engine.h"

#include "engine/audio/mixer.h"
#include "engine/base/guard.h"
#include "engine/base/process_wide.h"
#include "engine/base/random.h"
#include "engine/components.h"
#include "engine/input/input_queue.h"
#include "engine/input/pointer_routing.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "engine/widgets/gui.h"

namespace game::inline engine {
namespace {

void NotifyAll(const std::function<void(Component&)>& hook) {
  for (Object* object : World::ActiveObjects()) object->Notify(hook);
}

}  // namespace

Engine::Engine(const Options& options) {
  ResetProcessWideState();
  RegisterEngineComponents();
  Random() = RandomSource(options.seed);
  Preferences::Open(options.preferencesFile);
}

Engine::~Engine() {
  World::Clear();
  Preferences::Close();
  ResetProcessWideState();
}

void Engine::SetAudioDevice(std::unique_ptr<AudioDevice> device) {
  // The mixer gets the new pointer before the assignment below destroys the old device, so it is
  // never left with a dangling one.
  Mixer::SetDevice(device.get());
  audioDevice_ = std::move(device);
}

void Engine::Frame(double realSeconds) {
  // Time moves first, because key and pointer presses are stamped with its clock as they are
  // delivered.
  Time::BeginFrame(realSeconds);
  InputQueue::Deliver();
  World::BeginNewComponents();

  // A frame may hold no physics step or several, so OnPhysicsStep does not run once per frame.
  while (Time::NextPhysicsStep()) {
    World::Run(&Component::OnPhysicsStep, &ComponentType::FrameHooks::physicsStep);
    Physics::Step();
  }
  Physics::Show();

  RoutePointer();
  World::Run(&Component::OnFrame, &ComponentType::FrameHooks::frame);
  Scheduler::Run();
  AdvanceTweens();
  Gui::Run();
  World::Run(&Component::OnLateFrame, &ComponentType::FrameHooks::lateFrame);

  // Whatever is new has begun before it is drawn.
  World::RemoveDoomed();
  World::BeginNewComponents();
  // A requested scene load waits until here, after the frame's hooks have run.
  Scenes::FinishFrame();

  Mixer::Update();
  Preferences::Update(realSeconds);
}

void Engine::FinishLoading() { Scenes::FinishFrame(); }

void Engine::SetFocus(bool hasFocus) {
  NotifyAll([hasFocus](Component& component) { component.OnAppFocus(hasFocus); });
  // Saving comes after the components were told, so what they store in response is included.
  if (!hasFocus) Preferences::Save();
}

void Engine::AnnounceQuit() {
  NotifyAll(&Component::OnAppQuit);
  Preferences::Save();
}

}  // namespace game::inline engine
