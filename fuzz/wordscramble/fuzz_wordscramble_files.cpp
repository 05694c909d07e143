// Fuzzes every reader of Word Scramble's outside input with the same bytes: as a board
// file, as a save file, as the category list, the daily pool and the icon set. Beyond not
// crashing: a board the reader accepts is written and read back the same and gives a play
// state that validates; every board state a save keeps validates, and the rules that run on
// a saved state (the per-word check, hints, restart) run on it without fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/Json.h"
#include "games/wordscramble/rules/BoardState.h"
#include "games/wordscramble/rules/CategoryList.h"
#include "games/wordscramble/rules/Hints.h"
#include "games/wordscramble/rules/SaveFile.h"
#include "games/wordscramble/rules/WordBoard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Hexloom::WordGame;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string error;
    if (auto board = ParseWordBoard(text, &error)) {
        auto again = ParseWordBoard(WriteWordBoard(*board));
        if (!again || again->words != board->words || again->size != board->size ||
            again->wordTiles.size() != board->wordTiles.size())
            __builtin_trap();
        BoardState state = CreateNewBoardState(*board);
        if (!ValidateBoardState(state)) __builtin_trap();
        CheckBoard(&state);
    } else if (error.empty()) {
        __builtin_trap();  // a refusal always says why
    }

    auto parsed = engine::ParseJsonLenient(text);
    if (parsed) {
        SaveData save = ReadSaveData(*parsed);
        for (BoardState& s : save.savedBoardStates) {
            if (!ValidateBoardState(s)) __builtin_trap();
            CheckBoard(&s);
            RevealNextHint(s);
            RestartBoardState(s);
            if (!ValidateBoardState(s)) __builtin_trap();
        }
        WriteSaveText(save);
    }

    CategoryListResult list = ParseCategoryList(text);
    if (!list.error.empty() && !list.categories.empty()) __builtin_trap();
    ParseDailyPool(text);
    IconSetResult icons = ParseIconSet(text);
    for (const auto& [name, art] : icons.icons)
        if (art.pixels.size() != static_cast<size_t>(art.width) * static_cast<size_t>(art.height))
            __builtin_trap();
    return 0;
}
