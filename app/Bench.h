// The --bench mode: plays every scene headlessly for a fixed number of
// frames with scripted taps and prints what a frame costs.
#pragma once

#include <ostream>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"

namespace tovani {

int RunBench(engine::Engine& engine, engine::HeadlessBackend& backend, long frames,
             std::ostream& out);

}  // namespace tovani
