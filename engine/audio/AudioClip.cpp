/*
 * Builds clips from rendered samples or, for Silent, from a frame count alone; both keep the frame
 * count, rate and length in agreement.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)),
      data_(std::move(samples)),
      frames_(data_.size()),
      frequency_(frequency > 0 ? frequency : kDefaultFrequency),
      length_(static_cast<float>(static_cast<double>(frames_) / frequency_)) {}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, size_t frames, int frequency) {
    auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<float>{}, frequency);
    // The constructor counted the empty vector as 0 frames, so count and length are replaced;
    // 22050 frames at 44100 Hz last 0.5 s.
    clip->frames_ = frames;
    clip->length_ = static_cast<float>(static_cast<double>(frames) / clip->frequency_);
    return clip;
}

float AudioClip::Peak() const {
    float peak = 0;
    for (float s : data_) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace engine
