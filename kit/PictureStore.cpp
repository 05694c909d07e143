// Content pictures decoded ahead; see PictureStore.h.
#include "kit/PictureStore.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/backend/sdl/Png.h"
#include "engine/core/Background.h"
#include "engine/services/Resources.h"

namespace tovani::kit {

namespace fs = std::filesystem;
using engine::Texture;

namespace {

// What a decoded picture was read from: a file whose size or time differs
// has been replaced and is read again.
struct Stamp {
    uintmax_t size = 0;
    fs::file_time_type time{};
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> StampOf(const fs::path& path) {
    std::error_code ec;
    Stamp s;
    s.size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    s.time = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return s;
}

struct Decoded {
    Stamp stamp;
    std::shared_ptr<Texture> picture;  // null: missing or does not decode
};

// Runs on a worker: reads and decodes one file. A file that is missing or
// does not decode gives no picture and no log line: the scene reads it
// itself and logs then.
Decoded DecodeOne(const fs::path& path) {
    const std::optional<Stamp> stamp = StampOf(path);
    // Past the picture size limit the scene's own read refuses it, and logs.
    if (!stamp || stamp->size > engine::sdl::kMaxPictureFileBytes) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::shared_ptr<Texture> tex = engine::sdl::DecodePicture(bytes.data(), bytes.size());
    if (!tex) return {};
    tex->sourcePath = path.string();  // as a picture read by the scene
    return {*stamp, std::move(tex)};
}

// One picture: decoded ahead (its future set by a worker), or read by the
// scene itself (its future set at once).
struct Entry {
    fs::path path;
    std::shared_future<Decoded> decoded;
    uint64_t askedIn = 0;  // the store's scene count when last asked for
};

// The pictures, and the workers that decode them. The workers' futures
// make the store's destruction at exit wait for them.
struct Store {
    std::mutex mutex;
    std::vector<Entry> entries;
    std::vector<std::shared_future<void>> workers;
    uint64_t scenes = 0;  // scenes opened so far
};

Store& TheStore() {
    static Store store;
    return store;
}

// Whether the picture is decoded or being decoded; asking again keeps it.
bool Known(Store& s, const fs::path& path) {
    for (Entry& e : s.entries) {
        if (e.path != path) continue;
        e.askedIn = s.scenes;
        return true;
    }
    return false;
}

}  // namespace

bool PictureStore::DrawAhead(const std::vector<std::string>& names) {
    std::vector<fs::path> found;
    for (const std::string& name : names)
        if (std::optional<fs::path> p = engine::Resources::Find(name)) found.push_back(*p);
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    using Work = std::vector<std::pair<fs::path, std::promise<Decoded>>>;
    auto work = std::make_shared<Work>();
    for (const fs::path& path : found) {
        if (Known(s, path)) continue;
        std::promise<Decoded> promise;
        s.entries.push_back({path, promise.get_future().share(), s.scenes});
        work->emplace_back(path, std::move(promise));
    }
    if (work->empty()) return false;
    // The PNG reader sets itself up on first use without a lock; doing that
    // here, before the first worker exists, keeps a worker and the main
    // thread from setting it up at the same time.
    static const bool pngReady = (IMG_Init(IMG_INIT_PNG), true);
    (void)pngReady;
    std::erase_if(s.workers, [](const std::shared_future<void>& w) {
        return w.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // One worker, one picture at a time: a decode holds about three times
    // the picture's size for a moment, so the peak stays small.
    auto worker = engine::StartInBackground([work] {
        for (auto& [path, promise] : *work) {
            try {
                promise.set_value(DecodeOne(path));
            } catch (const std::exception&) {
                promise.set_value({});  // out of memory, say: the scene reads it
            }
        }
        // A picture that does not decode leaves an error text in SDL's
        // storage for this thread, which only threads SDL started free by
        // themselves.
        SDL_TLSCleanup();
    });
    if (worker) {
        s.workers.push_back(*worker);
    } else {
        // No thread to be had: the scene reads these pictures itself.
        for (auto& [path, promise] : *work) promise.set_value({});
    }
    return true;
}

bool PictureStore::AheadReady() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (s.entries.empty()) return false;
    for (const Entry& e : s.entries)
        if (e.decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    return true;
}

std::shared_ptr<Texture> PictureStore::Load(std::string_view name) {
    const std::optional<fs::path> path = engine::Resources::Find(name);
    const std::optional<Stamp> stamp = path ? StampOf(*path) : std::nullopt;
    if (!stamp) return engine::sdl::LoadContentTexture(name);  // logs, gives the placeholder

    Store& s = TheStore();
    std::shared_future<Decoded> decoded;
    {
        std::lock_guard lock(s.mutex);
        for (Entry& e : s.entries) {
            if (e.path != *path) continue;
            decoded = e.decoded;
            e.askedIn = s.scenes;
        }
    }
    if (decoded.valid()) {
        const Decoded& d = decoded.get();  // waits for a worker still at it
        if (d.picture && d.stamp == *stamp) return d.picture;
    }

    std::shared_ptr<Texture> tex = engine::sdl::LoadPngFile(*path);
    if (tex && !engine::sdl::IsPlaceholder(*tex)) {
        std::promise<Decoded> read;
        read.set_value({*stamp, tex});
        std::lock_guard lock(s.mutex);
        std::erase_if(s.entries, [&](const Entry& e) { return e.path == *path; });
        s.entries.push_back({*path, read.get_future().share(), s.scenes});
    }
    return tex;
}

void PictureStore::SceneOpened() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    // Asked for since the scene before opened: by this scene's builder, or
    // ahead of it (its card pressed). The rest belong to a scene left.
    std::erase_if(s.entries, [&](const Entry& e) { return e.askedIn < s.scenes; });
    ++s.scenes;
}

size_t PictureStore::HeldCount() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.entries.size();
}

}  // namespace tovani::kit
