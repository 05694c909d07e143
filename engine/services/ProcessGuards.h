// Process-wide settings that keep the app's own files safe.
#pragma once

namespace engine {

// Under a file-size limit (ulimit -f) the kernel kills a process whose write
// would pass it (SIGXFSZ). Ignoring the signal turns that into a write that
// fails with EFBIG, which the preference store and the atomic writer report
// like a full disk while the game goes on and nothing stored is damaged.
void IgnoreFileSizeLimitSignal();

}  // namespace engine
