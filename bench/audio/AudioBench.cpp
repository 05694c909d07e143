// Start-up cost of synthesizing every effect, and the audio thread's cost
// of mixing one device buffer with every voice busy.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"

namespace {

// Measures two costs of the audio engine. The first benchmark builds a whole clip library per
// iteration; the second fills a mixer with looping voices once, then times only repeated Mix calls
// into one reused buffer.
void BM_BuildEffects(benchmark::State& state) {
    for (auto _ : state) {
        engine::ClipLibrary lib = engine::ClipLibrary::Build();
        benchmark::DoNotOptimize(lib.clips().data());
    }
}
BENCHMARK(BM_BuildEffects)->Unit(benchmark::kMillisecond);

void BM_MixFullBuffer(benchmark::State& state) {
    engine::Mixer mixer;
    engine::AudioClipPtr music = engine::ClipLibrary::Get("music");
    std::vector<engine::ChannelId> channels;
    for (int i = 0; i < mixer.maxVoices(); ++i) {
        channels.push_back(mixer.CreateChannel());
        // Looping keeps the voice busy through any number of iterations; a clip that ran out would
        // make later buffers cheaper to mix.
        mixer.SetLoop(channels.back(), true);
        mixer.SetVolume(channels.back(), 0.03f);
        mixer.Play(channels.back(), music);
    }
    // Two floats for each frame.
    std::vector<float> out(2 * engine::AudioDevice::kBufferFrames);
    for (auto _ : state) {
        mixer.Mix(out.data(), engine::AudioDevice::kBufferFrames);
        benchmark::DoNotOptimize(out.data());
    }
    // Items are voice-frames, so the rate stays comparable if the voice limit or buffer size
    // changes.
    state.SetItemsProcessed(state.iterations() * mixer.maxVoices() *
                            engine::AudioDevice::kBufferFrames);
}
BENCHMARK(BM_MixFullBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
