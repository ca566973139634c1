// Shared pieces of the stage event routine's tests: the record, the routine's frame for the entries
// inside it, and the scene code it goes on into, answered by the routine's epilogue.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/module.h"
#include "guest/st021/st021.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

constexpr uint32_t EV_RECORD = 0x060C4000u;  // the system task's record (240 bytes)

// The routine's epilogue: the 100 bytes of frame words dropped, PR and R8 to R11 popped, rts.
inline void event_epilogue(sh2_ctx &c) {
    c.r[15] += 100;
    pop_saves(&c, st021::SAVES_0609949C);
    c.next = c.pr;
}
// Phase 1's step table as the stage's file holds it: the step code's offsets from its base.
constexpr int16_t EV_PHASE1_OFFSETS[14] = {62,  160, 228, 294, 430,  474,  696,
                                           738, 830, 880, 918, 1086, 1470, 2050};
inline void event_phase1_table(guest_fixture &f) {
    for (int k = 0; k < 14; ++k) f.put16(st021::PHASE1_STEPS + 2 * k, (uint16_t)EV_PHASE1_OFFSETS[k]);
}
// The scene code past the head runs as built: the load poll's entry ends the frame here, and every
// callee of the scene blocks answers 0, but the idle test, which answers busy so that no scene's step
// 0 moves on. A frame that runs no block ends in the routine's own epilogue.
inline void event_scene(guest_fixture &f) {
    f.stub(st021::F_06099B48, event_epilogue);
    for (uint32_t a :
         {game::F_06062BC4, game::F_06064B84, game::F_06064C34, game::F_06064BD6, game::F_06064C3E,
          game::F_0606327A, game::F_060620F6, game::F_0606AA00, game::F_06064BAA, game::F_060625CC,
          game::F_06060CFE, game::F_06063B00, game::F_060620D0, k0::F_060092C2,   k0::F_06009362,
          k0::F_06008714,   k0::F_060094F4,   k0::F_06009478,   k0::F_0600920C,   k0::F_06009262})
        f.stub_ret(a, 0);
    f.stub_ret(game::F_060624B0, 1);
    event_phase1_table(f);
}
// Where the scene code is first seen: the return address of scene 7's idle test at step 0, and of the
// first command step of the head of scenes 1 to 6.
constexpr uint32_t EV_SCENE7_STEP0 = 0x06099BF6u;
constexpr uint32_t EV_SCENE_HEAD[7] = {0,           0x0609B18Eu, 0x0609ADB0u, 0x0609A9D4u,
                                       0x0609A4EEu, 0x0609A220u, 0x06099E6Eu};
// The guest code of the routine's head and states ends where the scene code begins.
constexpr uint32_t EV_SCENE_LO = 0x06099B48u;
inline bool event_from_scene(const call_rec &c) {
    return c.pr >= EV_SCENE_LO || c.addr == st021::F_06099B48;
}
// The return address of the first call the scene code made, 0 for none.
inline uint32_t event_scene_entered(const guest_fixture &f) {
    for (const call_rec &c : f.calls)
        if (event_from_scene(c)) return c.pr;
    return 0;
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
