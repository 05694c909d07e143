// Small clips and helpers shared by the audio tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audiotest {

// A clip holding the same value in every sample.
inline engine::AudioClipPtr Constant(float value, int frames, int rate = 1000,
                                     std::string name = "constant") {
    return std::make_shared<const engine::AudioClip>(
        std::move(name), std::vector<float>(static_cast<size_t>(frames), value), rate);
}

// A clip whose sample i is i * step: positions can be read off the output.
inline engine::AudioClipPtr Ramp(int frames, float step, int rate = 1000) {
    std::vector<float> data(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) data[i] = static_cast<float>(i) * step;
    return std::make_shared<const engine::AudioClip>("ramp", std::move(data), rate);
}

// Mixes `frames` stereo frames and returns the left channel.
template <class MixerT>
std::vector<float> MixLeft(MixerT& mixer, int frames) {
    std::vector<float> stereo(static_cast<size_t>(frames) * 2);
    mixer.Mix(stereo.data(), frames);
    std::vector<float> left(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) left[i] = stereo[2 * i];
    return left;
}

}  // namespace audiotest
