// Shared pieces of the stage event routine's tests: the record, the routine's frame for the entries
// inside it, and the scene code it goes on into, answered by the routine's epilogue.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

constexpr uint32_t EV_RECORD = 0x060C4000u;  // the system task's record (240 bytes)

// The routine's epilogue: the 100 bytes of frame words dropped, PR and R8 to R11 popped, rts.
inline void event_epilogue(sh2_ctx &c) {
    c.r[15] += 100;
    pop_saves(&c, st021::SAVES_0609949C);
    c.next = c.pr;
}
// The places past this code where the routine goes on: the load poll, the scene-7 steps, the tests of
// the scenes 6 to 1. Each ends the frame here.
inline void event_exits(guest_fixture &f) {
    for (uint32_t a : {st021::F_06099B48, st021::F_06099BA2, st021::F_06099BCA}) f.stub(a, event_epilogue);
}
// The frame of an entry inside the routine, as the prologue leaves it: R11, R10, R9, R8 and PR pushed,
// 100 bytes lower, the record at +96.
inline void event_frame(guest_fixture &f, uint32_t rec = EV_RECORD) {
    for (uint32_t r : {11u, 10u, 9u, 8u}) f.push_arg(f.c.r[r]);
    f.push_arg(f.c.pr);
    f.c.r[15] -= 100;
    f.put32(f.c.r[15] + 96, rec);
}

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> event_calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}
