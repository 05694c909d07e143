/*
 * Keeps one table from game name to hooks for the whole process; registering a name again replaces
 * its entry.
 */
#include "ContractHooks.h"

#include <map>
#include <string>

namespace tovani::contract {

namespace {
std::map<std::string, Hooks, std::less<>>& Table() {
    // Built on the first call, so a static initializer in another file can register before this
    // file's own statics are set up.
    static std::map<std::string, Hooks, std::less<>> table;
    return table;
}
}  // namespace

bool RegisterHooks(std::string_view game, Hooks hooks) {
    Table()[std::string(game)] = hooks;
    return true;
}

const Hooks* HooksFor(std::string_view game) {
    auto it = Table().find(game);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace tovani::contract
