/*
 * Turns the shipped text files into the game's runtime data. A board is loaded on its own by id
 * and comes back as nullopt on failure, while the lists are read in one pass: icons first, because
 * the category entries and the daily pool both look their pictures up by name. In that pass a
 * failed read is logged and the rest still loads.
 */
#include "games/wordscramble/scene/WordScrambleContent.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/services/Resources.h"
#include "games/wordscramble/rules/CategoryList.h"
#include "games/wordscramble/scene/GameManager.h"

namespace Hexloom::WordGame {

using engine::Log;

std::optional<WordBoard> LoadWordBoard(const std::string& boardId) {
    std::optional<std::string> text = engine::Resources::LoadText(kBoardFolder + boardId);
    if (!text) return std::nullopt;
    std::string why;
    std::optional<WordBoard> board = ParseWordBoard(*text, &why);
    if (!board) {
        Log::Warning("[WordScramble] The board file " + boardId + " is unreadable: " + why);
        return std::nullopt;
    }
    // The id inside the file has to equal the file name asked for, so a copied or renamed file is
    // turned down instead of passing for another board.
    if (board->id != boardId) {
        Log::Warning("[WordScramble] The board file " + boardId + " holds the board " + board->id);
        return std::nullopt;
    }
    return board;
}

namespace {

// An empty name gets the star silently, as an entry without an icon; a name the set lacks gets it
// with a warning.
engine::SpritePtr IconSprite(const std::map<std::string, IconArt>& icons, const std::string& name) {
    auto it = icons.find(name);
    if (it == icons.end()) {
        if (!name.empty())
            Log::Warning("[WordScramble] No icon \"" + name + "\"; a star stands in");
        return engine::Sprite::MakeIcon("star");
    }
    const IconArt& art = it->second;
    auto texture = std::make_shared<engine::Texture>(art.width, art.height);
    texture->pixels = art.pixels;
    texture->pointFilter = true;
    texture->Apply();
    return engine::Sprite::FromTexture(texture);
}

}  // namespace

ShippedLists LoadShippedLists() {
    ShippedLists lists;
    // Stays empty when the icon file is missing, so the lists still load, with stars for icons.
    IconSetResult icons;
    if (auto text = engine::Resources::LoadText(kIconFile))
        icons = ParseIconSet(*text);
    else
        Log::Warning(std::string("[WordScramble] Missing ") + kIconFile);
    for (const std::string& e : icons.errors) Log::Warning("[WordScramble] " + e);

    auto categories = engine::Resources::LoadText(kCategoryListFile);
    if (!categories) {
        Log::Error(std::string("[WordScramble] Missing category list ") + kCategoryListFile);
    } else {
        CategoryListResult r = ParseCategoryList(*categories);
        if (!r.error.empty())
            Log::Error(std::string("[WordScramble] The category list is unreadable: ") + r.error);
        // Runs after an error too, over whatever entries the parser returned.
        for (const CategoryEntry& e : r.categories) {
            CategoryInfo info;
            info.name = e.name;
            info.displayName = e.displayName;
            info.description = e.description;
            info.icon = IconSprite(icons.icons, e.icon);
            // The list gives just the number of levels: a levelCount of 20 makes 20 default
            // entries.
            info.levelInfos.resize(static_cast<size_t>(e.levelCount));
            lists.categories.push_back(std::move(info));
        }
    }

    auto daily = engine::Resources::LoadText(kDailyPoolFile);
    if (!daily) {
        Log::Error(std::string("[WordScramble] Missing daily pool ") + kDailyPoolFile);
    } else {
        DailyPoolResult r = ParseDailyPool(*daily);
        if (!r.daily) {
            Log::Error("[WordScramble] The daily pool is unreadable: " + r.error);
        } else {
            lists.dailyPuzzles.resize(static_cast<size_t>(r.daily->levelCount));
            lists.dailyDisplayName = r.daily->displayName;
            lists.dailyIcon = IconSprite(icons.icons, r.daily->icon);
        }
    }
    // Covers a missing or unreadable pool, the two cases in which IconSprite was not called.
    if (!lists.dailyIcon) lists.dailyIcon = engine::Sprite::MakeIcon("star");
    return lists;
}

}  // namespace Hexloom::WordGame
