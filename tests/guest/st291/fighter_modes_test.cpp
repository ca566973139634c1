// The fighter kind's motion modes 26 to 29, 31, 33 and 34: ST281.BIN's shapeshifter's, held 0x4B8 higher (the
// shared cases of stage/shapeshifter_modes_cases.h), with mode 26's entry past its first pushes, mode 28's
// past its request's X, mode 33's X step and mode 34's landing.
#include "guest/st291/module.h"
#include "stage/shapeshifter_modes_cases.h"

namespace {

const stage_held_at ST291_FIGHTER{&st291_module, 0x4B8};

STAGE_SHAPESHIFTER_MODES_TESTS(St291FighterModes, ST291_FIGHTER, shapeshifter_modes::X33,
                               shapeshifter_modes::LAND34)

STAGE_SHAPESHIFTER_TRANSFORMATION_TESTS(St291FighterModes, ST291_FIGHTER, true)

STAGE_SHAPESHIFTER_TWIN_STRIKE_TESTS(St291FighterModes, ST291_FIGHTER, true)
STAGE_SHAPESHIFTER_RING_LEAP_TESTS(St291FighterModes, ST291_FIGHTER, true)
}  // namespace
