// Fuzzes the preference store's reader with the bytes as its database file:
// opening never crashes; a file that is not a store of ours is set aside
// (never deleted) and the store starts empty; whatever opens can be read,
// written and read back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/Prefs.h"

namespace fs = std::filesystem;

namespace {

fs::path g_dir;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    const fs::path shm = "/dev/shm";
    g_dir = (fs::is_directory(shm) ? shm : fs::temp_directory_path()) /
            ("tovani-fuzz-prefs-" + std::to_string(::getpid()));
    fs::create_directories(g_dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    fs::remove_all(g_dir, ec);
    fs::create_directories(g_dir);
    const fs::path file = g_dir / "prefs.sqlite3";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        engine::Prefs prefs(file);
        // A hostile file can hold rows the writer never makes (types out of
        // range, numbers too large): they read as defaults, without fault.
        for (const engine::PrefEntry& e : prefs.Entries()) {
            prefs.GetInt(e.key);
            prefs.GetFloat(e.key);
            prefs.GetString(e.key);
            prefs.HasKey(e.key);
        }
        prefs.SetInt("fuzz", 7);
        prefs.SetString("fuzz.text",
                        std::string(reinterpret_cast<const char*>(data), size < 64 ? size : 64));
        if (prefs.GetInt("fuzz") != 7) __builtin_trap();
        prefs.DeleteKey("fuzz");
        if (prefs.HasKey("fuzz")) __builtin_trap();
    }
    // What was there is never deleted: it is the store, or set aside.
    bool kept = size == 0;
    for (const auto& entry : fs::directory_iterator(g_dir)) {
        const std::string name = entry.path().filename().string();
        kept = kept || name == "prefs.sqlite3" || name.rfind("prefs.sqlite3.damaged", 0) == 0;
    }
    if (!kept) __builtin_trap();
    return 0;
}
