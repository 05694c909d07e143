// Puzzles read ahead: each shipped puzzle file is parsed once per run, and the
// thumbnail of a puzzle not yet played is drawn once, so the frame that opens
// the crossword does not read, parse and draw its sections screen's buttons.
// The app starts ReadAhead() on a low-priority worker once its first scene is
// up; a scene that finds nothing here reads the file itself (and keeps it).
//
// Entries are keyed by the content folder, the file, and the section and
// level it was read for, so a different content folder never sees another's
// puzzles. Only good parses are kept: a damaged file is read and reported
// again by every scene that asks for it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "games/crossword/rules/Crossword.h"
#include "games/crossword/rules/CrosswordUtilities.h"

namespace crossword {

class PuzzleCache {
  public:
    struct Key {
        std::filesystem::path contentDir;
        std::string file;
        std::string sectionId;
        int level = 0;
    };

    // The puzzle as parsed from its file, or nullptr when it is not here (yet).
    static std::shared_ptr<const Crossword> Find(const Key& key);
    static void Keep(const Key& key, std::shared_ptr<const Crossword> puzzle);

    // The thumbnail of the file's puzzle as parsed (no letters entered), drawn
    // with these settings; nullptr when none was drawn with them. Kept
    // thumbnails are shared by every scene of the run and never changed.
    static std::shared_ptr<engine::Texture> FindThumbnail(const Key& key,
                                                          const CrosswordIconSettings& settings);
    static void KeepThumbnail(const Key& key, const CrosswordIconSettings& settings,
                              std::shared_ptr<engine::Texture> thumbnail);
    // A level button's thumbnail of this puzzle (CreateCrosswordIcon as a texture).
    static std::shared_ptr<engine::Texture> DrawThumbnail(const Crossword& c,
                                                          const CrosswordIconSettings& settings);

    // Starts reading the shipped section list and every puzzle it names on a
    // low-priority worker, drawing the thumbnails of each section's first
    // page with the default settings. False if it was started already or no
    // thread could be had. Call it on the main thread (it settles the content
    // folder there, so the worker only reads it).
    static bool ReadAhead();
    // Waits for a worker started by ReadAhead, if any.
    static void WaitForReadAhead();
    // Forgets every entry (after waiting for the worker); ReadAhead may run again.
    static void Clear();
};

}  // namespace crossword
