// AudioClip: a named piece of mono PCM sound in memory. Clips are immutable
// once made and shared between every player that uses them.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    static constexpr int kDefaultFrequency = 44100;

    AudioClip(std::string name, std::vector<float> samples, int frequency = kDefaultFrequency);

    const std::string& name() const { return name_; }
    // Sample rate in Hz.
    int frequency() const { return frequency_; }
    // Number of sample frames (one channel).
    int samples() const { return static_cast<int>(data_.size()); }
    int channels() const { return 1; }
    // Length in seconds.
    float length() const { return length_; }
    const std::vector<float>& data() const { return data_; }
    // Largest absolute sample value.
    float Peak() const;

  private:
    std::string name_;
    std::vector<float> data_;
    int frequency_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
