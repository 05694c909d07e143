// AudioClip: a named piece of mono PCM sound in memory. Clips are immutable
// once made and shared between every player that uses them.
//
// A silent clip has a length but no samples: it stands in for a sound that
// was not synthesized because nothing could hear it (no audio device). It
// plays, loops and ends like the real one; mixed, it is silence.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    static constexpr int kDefaultFrequency = 44100;

    AudioClip(std::string name, std::vector<float> samples, int frequency = kDefaultFrequency);
    // A silent clip of `frames` sample frames.
    static std::shared_ptr<const AudioClip> Silent(std::string name, size_t frames,
                                                   int frequency = kDefaultFrequency);

    const std::string& name() const { return name_; }
    // Sample rate in Hz.
    int frequency() const { return frequency_; }
    // Number of sample frames (one channel), a silent clip's included.
    int samples() const { return static_cast<int>(frames_); }
    int channels() const { return 1; }
    // Length in seconds.
    float length() const { return length_; }
    // The samples; empty for a silent clip.
    const std::vector<float>& data() const { return data_; }
    bool silent() const { return data_.empty() && frames_ > 0; }
    // Largest absolute sample value.
    float Peak() const;

  private:
    std::string name_;
    std::vector<float> data_;
    size_t frames_;
    int frequency_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
