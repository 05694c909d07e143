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

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples()) * 2;
    const uint32_t rate = static_cast<uint32_t>(clip.frequency());
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    Put32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);  // format chunk size
    Put16(bytes, 1);   // PCM
    Put16(bytes, 1);   // mono
    Put32(bytes, rate);
    Put32(bytes, rate * 2);  // bytes per second
    Put16(bytes, 2);         // bytes per frame
    Put16(bytes, 16);        // bits per sample
    PutTag(bytes, "data");
    Put32(bytes, dataBytes);
    bytes.resize(44 + dataBytes);
    uint8_t* out = bytes.data() + 44;
    for (float s : clip.data()) {
        float v = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
        auto word = static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.f)));
        *out++ = static_cast<uint8_t>(word & 0xFF);
        *out++ = static_cast<uint8_t>(word >> 8);
    }

    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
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
