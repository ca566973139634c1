// Shared set-up of the tests of the character types 0x060935CC, 0x0609374C and 0x0609354C and of
// control tasks D and E: an actor record, the GAME.BIN routines they call answered by recorders, and
// the calls made.
#pragma once
#include <stdint.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/module.h"
#include "guest/st03vs/st03vs.h"
#include "harness/guest_fixture.h"
#include "stage/type_354c_rig.h"

namespace types_a {

using stage_type_354c_cases::A;
using stage_type_354c_cases::B;
using stage_type_354c_cases::done_of;
using stage_type_354c_cases::REC;

// The shared rig on ST03VS.BIN.
struct rig : stage_type_354c_cases::rig {
    explicit rig(std::vector<uint32_t> extra = {})
        : stage_type_354c_cases::rig(&st03vs_module, std::move(extra)) {}
};

}  // namespace types_a
