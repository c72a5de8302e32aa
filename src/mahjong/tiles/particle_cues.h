// How the board and its tiles switch their particle effects. A missing effect is skipped.
#pragma once

#include "engine/render/particle_system.h"

namespace game::mahjong {

inline void ShowEffect(ParticleSystem* effect) {
  if (!effect) return;
  effect->object().SetActive(true);
  effect->emitting = true;
  effect->Play();
}

/// Shows it from its beginning, with nothing left of the last time.
inline void RestartEffect(ParticleSystem* effect) {
  if (!effect) return;
  effect->Clear();
  effect->Rewind();
  ShowEffect(effect);
}

inline void HideEffect(ParticleSystem* effect) {
  if (!effect) return;
  effect->emitting = false;
  effect->Stop();
  effect->object().SetActive(false);
}

}  // namespace game::mahjong
