// "Play this clip if the game's sound manager is in the scene", spelled once:
//
//   kit::Play(&SoundManagerMS::MakeClickSound);
//   kit::Play(&SoundManager2048C::PlayMergeTile);
//
// Works for any manager with a static Instance() that returns null when
// there is none (Singleton, SingletonComponent and the games' own).
#pragma once

#include <utility>

namespace tovani::kit {

template <class Manager, class... Params, class... Args>
void Play(void (Manager::*clip)(Params...), Args&&... args) {
    if (Manager* m = Manager::Instance()) (m->*clip)(std::forward<Args>(args)...);
}

}  // namespace tovani::kit
