/*
 * Keeps parsed puzzles and their thumbnails in one process-wide map that scenes and a background
 * worker share under a mutex. ReadAhead starts the worker, which walks the section list and fills
 * the map through the same Find and Keep calls the scenes use. The lock is held for map access and
 * not while the worker reads, parses or draws, so a lookup waits only briefly. Clear joins the
 * worker before emptying the map.
 */
#include "games/crossword/scene/PuzzleCache.h"

#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/Background.h"
#include "engine/services/Resources.h"
#include "games/crossword/rules/CrosswordFile.h"
#include "games/crossword/rules/SectionList.h"
#include "games/crossword/scene/CrosswordController.h"
#include "games/crossword/scene/CrosswordScene.h"

namespace crossword {

namespace {

using KeyTuple = std::tuple<std::string, std::string, std::string, int>;

// A tuple has the ordering std::map needs. All four parts count, so the same file listed at two
// levels gets two entries.
KeyTuple Tuple(const PuzzleCache::Key& k) {
    return {k.contentDir.string(), k.file, k.sectionId, k.level};
}

// Must compare every setting that affects the drawing; a field left out would let FindThumbnail
// return a picture drawn differently.
bool SameSettings(const CrosswordIconSettings& a, const CrosswordIconSettings& b) {
    return a.preferredSize == b.preferredSize && a.normalCellColor == b.normalCellColor &&
           a.blockCellColor == b.blockCellColor && a.includeBorder == b.includeBorder &&
           a.borderLineSize == b.borderLineSize && a.borderLineColor == b.borderLineColor &&
           a.includeGridLine == b.includeGridLine && a.gridLineSize == b.gridLineSize &&
           a.gridLineColor == b.gridLineColor;
}

// The two halves are filled by separate calls, so either pointer may be null while the other is
// set. There is room for one thumbnail, and thumbnailSettings means something only when it is
// present.
struct Entry {
    std::shared_ptr<const Crossword> puzzle;
    std::shared_ptr<engine::Texture> thumbnail;
    CrosswordIconSettings thumbnailSettings;
};

struct Store {
    // Guards both entries and worker.
    std::mutex mutex;
    std::map<KeyTuple, Entry> entries;
    std::shared_future<void> worker;  // the read-ahead, once started
};

Store& Shared() {
    static Store store;
    return store;
}

void ReadAll(std::filesystem::path contentDir) {
    std::optional<std::string> list = engine::Resources::LoadText(kSectionListFile);
    if (!list) return;  // the scene reports a missing list when it opens
    const CrosswordIconSettings settings{};
    for (const SectionInfo& section : ParseSectionList(*list).sections) {
        for (size_t level = 0; level < section.crosswordFiles.size(); ++level) {
            const PuzzleCache::Key key{contentDir, section.crosswordFiles[level], section.uniqueId,
                                       static_cast<int>(level)};
            // A scene may have read this puzzle already; it is then skipped, thumbnail included.
            if (PuzzleCache::Find(key)) continue;
            std::optional<std::string> text = engine::Resources::LoadText(key.file);
            if (!text) continue;
            ParseResult parsed = ParseCrosswordText(*text, key.sectionId, key.level);
            if (!parsed.crossword) continue;  // reported by the scene that asks for it
            auto puzzle = std::make_shared<const Crossword>(std::move(*parsed.crossword));
            // Levels count from 0, so this covers the first kButtonsPerPage files of each section.
            if (key.level < kButtonsPerPage) {
                PuzzleCache::KeepThumbnail(key, settings,
                                           PuzzleCache::DrawThumbnail(*puzzle, settings));
            }
            // Kept after the thumbnail, so whoever finds a first-page puzzle read here can find
            // its picture too. It also has to come last because the move gives the pointer away.
            PuzzleCache::Keep(key, std::move(puzzle));
        }
    }
}

}  // namespace

std::shared_ptr<const Crossword> PuzzleCache::Find(const Key& key) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(Tuple(key));
    return it == s.entries.end() ? nullptr : it->second.puzzle;
}

void PuzzleCache::Keep(const Key& key, std::shared_ptr<const Crossword> puzzle) {
    if (!puzzle) return;
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    // Replaces an earlier puzzle under the same key but leaves its thumbnail. Holders of the old
    // pointer keep their copy alive.
    s.entries[Tuple(key)].puzzle = std::move(puzzle);
}

std::shared_ptr<engine::Texture> PuzzleCache::FindThumbnail(const Key& key,
                                                            const CrosswordIconSettings& settings) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(Tuple(key));
    if (it == s.entries.end() || !it->second.thumbnail) return nullptr;
    // A thumbnail drawn with other settings counts as missing.
    return SameSettings(it->second.thumbnailSettings, settings) ? it->second.thumbnail : nullptr;
}

void PuzzleCache::KeepThumbnail(const Key& key, const CrosswordIconSettings& settings,
                                std::shared_ptr<engine::Texture> thumbnail) {
    if (!thumbnail) return;
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    Entry& e = s.entries[Tuple(key)];
    e.thumbnail = std::move(thumbnail);
    e.thumbnailSettings = settings;
}

// Touches no shared state, so it needs no lock. The icon is square, hence one side for both
// dimensions.
std::shared_ptr<engine::Texture> PuzzleCache::DrawThumbnail(const Crossword& c,
                                                            const CrosswordIconSettings& settings) {
    CrosswordIcon icon = CreateCrosswordIcon(c, settings);
    auto tex = std::make_shared<engine::Texture>();
    tex->width = tex->height = icon.side;
    tex->pixels = std::move(icon.pixels);
    tex->pointFilter = true;
    return tex;
}

bool PuzzleCache::ReadAhead() {
    // Settled here, on the main thread: the worker then only reads it.
    std::filesystem::path contentDir = engine::Resources::ContentDir();
    if (contentDir.empty()) return false;
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    // The future stays valid after the work is done, so a finished read-ahead also returns false
    // here until Clear resets it.
    if (s.worker.valid()) return false;
    // Started under the lock, so two callers can't both start one. A worker that reaches Find
    // early waits until this function returns.
    auto worker = engine::StartInBackground([contentDir] { ReadAll(contentDir); });
    if (!worker) return false;  // no thread to be had: each scene reads its files itself
    s.worker = *worker;
    return true;
}

void PuzzleCache::WaitForReadAhead() {
    std::shared_future<void> worker;
    {
        Store& s = Shared();
        std::lock_guard lock(s.mutex);
        worker = s.worker;
    }
    // Outside the lock: the worker takes it for each puzzle it keeps.
    if (worker.valid()) worker.wait();
}

void PuzzleCache::Clear() {
    // Waiting first keeps the old worker from adding entries after the map is emptied.
    WaitForReadAhead();
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    s.worker = {};
    s.entries.clear();
}

}  // namespace crossword
