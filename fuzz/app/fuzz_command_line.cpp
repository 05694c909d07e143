// Fuzzes the command line: the bytes split at NUL characters are the
// arguments. Parsing never crashes, a refusal always says why, and what is
// accepted is within the documented limits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    tovani::CommandLine cl;
    std::string error;
    if (!tovani::ParseCommandLine(args, cl, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (cl.frames && *cl.frames < 0) __builtin_trap();
    return 0;
}
