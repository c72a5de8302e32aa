/*
 * Starts a scene's main screen and carries the volume sliders' messages to the sound and music
 * managers and the preferences. Creation fits the main camera before measuring the safe area,
 * because the measured world points depend on the camera's size. Beginning then records the time
 * scale, swaps in the track and asks for ads. Pausing relies on that recorded scale, so it belongs
 * after OnBegin.
 */
#include "ui/sections/screen_controller.h"

#include "core/music_manager.h"
#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "engine/scene/time.h"
#include "engine/system/preferences.h"
#include "engine/system/screen.h"

namespace game::ui {

void FitToDesignAspect(Camera* camera) { core::Util::FitAspectRatio(14, 10, camera); }

void ScreenController::OnCreated() { MeasureSafeArea(); }

void ScreenController::MeasureSafeArea() {
  const Handle<Camera> camera = Camera::Main();
  FitToDesignAspect(camera);
  MeasureEdges(*camera);
}

void ScreenController::MeasureEdges(const Camera& camera) {
  bottomPosition = camera.ScreenToWorld({0, Screen::safeArea().y});
  topPosition = camera.ScreenToWorld({0, Screen::safeArea().top()});
}

void ScreenController::OnBegin() {
  // Pause(false) returns to this value. A scale set after this line is lost on resuming unless
  // mOriginalTimeScale is changed too.
  mOriginalTimeScale = Time::scale();
  Log("screenController.musicAudioClip={}", musicAudioClip ? musicAudioClip->name : "");
  PlayMusic(musicAudioClip);
  SetupAds();
}

void ScreenController::OnAppQuit() {
  Preferences::Save();
  Log("ScreenController::OnAppQuit");
}

void ScreenController::PlayMusic(const AudioClip* clip) {
  core::MusicManager* music = core::MusicManager::GetInstance();
  // Asking for the clip that is already playing is no change, so a track shared by two scenes is
  // not swapped in again.
  if (!music || !clip || clip == music->GetPlayingAudioClip()) return;
  music->SwapMusic(clip);
  music->TurnOn(music->IsOn(), false);
}

void ScreenController::OnSoundVolumeChanged(float percent) {
  // The sliders send percent: 75 becomes 0.75, which is both applied and stored.
  const float volume = percent / 100;
  if (auto sounds = core::SoundFxManager::GetInstance()) sounds->SetGlobalVolume(volume);
  Preferences::SetFloat("soundVolume", volume);
  Log("globalSoundVolume={}", volume);
}

void ScreenController::OnMusicVolumeChanged(float percent) {
  const float volume = percent / 100;
  Preferences::SetFloat("musicVolume", volume);
  Log("globalMusicVolume={}", volume);
  if (auto music = core::MusicManager::GetInstance()) music->SetGlobalVolume(volume);
}

void ScreenController::Pause(bool shouldPause) {
  Log("ScreenController shouldPause={}", LogText(shouldPause));
  isPaused = shouldPause;
  // With a recorded scale of 1.5, pausing sets 0 and resuming sets 1.5. Pausing twice still
  // resumes at 1.5, since the recorded scale is not touched here.
  Time::SetScale(shouldPause ? 0 : mOriginalTimeScale);
}

Routine ScreenController::GetPromo(std::string appName, std::string freeVersion, std::string os) {
  return services().GetPromo(*this, std::move(appName), std::move(freeVersion), std::move(os));
}

Routine ScreenController::OnPromoLoaded(std::string promoData) {
  // What a server sends is not the log's to keep: only how much came.
  Log("OnPromoLoaded {} bytes", promoData.size());
  // Having a co_await is what makes this function a coroutine; without one it would have to return
  // a Routine itself.
  co_await NextFrame();
}

void ScreenController::OnPromoImageLoaded(const Texture& texture) {
  Log("OnPromoImageLoaded texture.width={}", texture.width);
}

Routine ScreenController::RegisterEmail(std::string email, std::string source) {
  return services().RegisterEmail(std::move(email), std::move(source));
}

void ScreenController::Describe(Schema<ScreenController>& schema) {
  schema.Base<SectionController>()
      .Field("musicAudioClip", &ScreenController::musicAudioClip)
      .Field("promoURL", &ScreenController::promoURL)
      .Method("OnSoundVolumeChanged", &ScreenController::OnSoundVolumeChanged)
      .Method("OnMusicVolumeChanged", &ScreenController::OnMusicVolumeChanged)
      .Method("Pause", &ScreenController::Pause);
}

}  // namespace game::ui
