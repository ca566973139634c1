// A fighter kind's motion mode 32, which stages hold at their own addresses (guest/common/
// stage_fighter_spawns.cpp): where the routine is entered, as offsets from its start.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

enum stage_spawns_from : uint32_t {
    SPAWNS_HEAD = 0,
    SPAWNS_TESTS = 0x86,         // past the end test: R8 = 176, R9, R10 = 320 set, R0 = 84
    SPAWNS_FIRST_CLEARS = 0xB8,  // the first object's first clear (R13 = the object, R3 = its routine)
    SPAWNS_FRAME4 = 0x1C2,       // the frame-4 test (the frame pushed, R8 to R12 set)
    SPAWNS_LAST_FIELDS = 0x2BA,  // the frame-4 object's last fields and the tail call (R4, R5 set)
    SPAWNS_EXIT = 0x2E8,         // the common exit: the local, MACL, PR, R8 to R14 popped
};

// The routine's frame: then a longword, the growth as its halfword.
constexpr sh2_saves SAVES_FIGHTER_SPAWNS{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};

// Motion mode 32 of actor R4 for the routine at `at`, entered `from` past its start.
void stage_fighter_spawns(sh2_ctx *c, uint32_t at, uint32_t from);
