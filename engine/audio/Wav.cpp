/*
 * Lays out a clip as one in-memory WAV image, a 44-byte header followed by little-endian 16-bit
 * samples, and then puts it on disk. Writer advances a bare pointer with no bounds check, so the
 * buffer is sized for header and samples before the first write. The bytes go to a ".tmp" sibling
 * that is renamed over the target, so a failed write leaves the previous file in place.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Little-endian writer over a buffer sized in advance.
struct Writer {
    uint8_t* at;
    void U16(uint16_t v) {
        *at++ = static_cast<uint8_t>(v & 0xFF);
        *at++ = static_cast<uint8_t>(v >> 8);
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) *at++ = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    }
    void Tag(const char (&tag)[5]) {
        for (int i = 0; i < 4; ++i) *at++ = static_cast<uint8_t>(tag[i]);
    }
};

constexpr uint32_t kHeaderBytes = 44;

}  // namespace

bool WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples()) * 2;
    const uint32_t rate = static_cast<uint32_t>(clip.frequency());
    std::vector<uint8_t> bytes(kHeaderBytes + dataBytes);
    Writer w{bytes.data()};
    w.Tag("RIFF");
    // The RIFF size leaves out its own tag and size field, hence the 8: 100 samples make 200 data
    // bytes and 236 here.
    w.U32(kHeaderBytes - 8 + dataBytes);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(16);  // format chunk size
    w.U16(1);   // PCM
    w.U16(1);   // mono
    w.U32(rate);
    w.U32(rate * 2);  // bytes per second
    w.U16(2);         // bytes per frame
    w.U16(16);        // bits per sample
    w.Tag("data");
    w.U32(dataBytes);
    for (float s : clip.data()) {
        // std::clamp would let NaN through and std::lround has no usable result for it, so
        // non-finite samples become silence.
        float v = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
        w.U16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.f))));
    }

    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Flushing first makes errors from still-buffered bytes show in the stream state tested
        // below.
        out.flush();
        if (!out) {
            Log::Warning("audio: cannot write " + temp.string());
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        Log::Warning("audio: cannot write " + path.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
