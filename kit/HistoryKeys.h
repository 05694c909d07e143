// Sends the undo and redo keys of this frame (see HistoryKeyPressed in
// KeyCursor.h) to a game's own handlers, so each game names what undo and
// redo do and nothing more.
#pragma once

#include "kit/KeyCursor.h"

namespace tovani::kit {

// Calls `undo` or `redo` when its key went down this frame and says whether
// one did. `lettersFree` false: only the chords count (letters are typed).
template <class Undo, class Redo>
bool RouteHistoryKeys(Undo&& undo, Redo&& redo, bool lettersFree = true) {
    switch (HistoryKeyPressed(lettersFree)) {
        case HistoryKey::Undo:
            undo();
            return true;
        case HistoryKey::Redo:
            redo();
            return true;
        case HistoryKey::None:
            break;
    }
    return false;
}

}  // namespace tovani::kit
