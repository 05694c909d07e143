#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)),
      data_(std::move(samples)),
      frequency_(frequency > 0 ? frequency : kDefaultFrequency),
      length_(static_cast<float>(static_cast<double>(data_.size()) / frequency_)) {}

float AudioClip::Peak() const {
    float peak = 0;
    for (float s : data_) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace engine
