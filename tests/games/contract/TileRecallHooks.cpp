// Tile recall sounds only once a level's tiles take taps: the table's
// Return starts a game; wait for the flash to end and tap a tile (found or
// wrong, either plays a sound).
#include "ContractHooks.h"

namespace tovani::contract {
namespace {

void MakeSound(engine::testing::Harness& h) {
    h.TapObject("StartGame");  // already started by Return: not shown any more
    h.StepSeconds(2);
    h.TapObject("Tile0");
}

const bool registered = RegisterHooks("Tile Recall", {.makeSound = &MakeSound});

}  // namespace
}  // namespace tovani::contract
