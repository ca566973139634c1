// Shared set-up of character A's tests: an actor whose every motion value is set, so the setters' clears
// and keeps show, with GAME.BIN's resets stubbed (the speed reset clears the motion values as GAME.BIN's
// does), and the calls of a run in order.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st152/module.h"
#include "guest/st152/st152.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace char_a {

constexpr uint32_t A = 0x060C5400u;
constexpr uint32_t KEPT = 0x11111111u;  // a motion value the routine keeps

inline std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

inline void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY}) f.put32(A + o, KEPT);
    f.put32(A + act::FLOOR, 0x00500000u);
    f.put32(A + act::HEIGHT, 0x00200000u);
    f.put8(A + act::CROUCH, 7);
    f.c.r[4] = A;
    f.stub(game::F_0606C62E, [](sh2_ctx &x) { x.r[4] = 0x5A5A0004u; });  // R4 is the callee's to change
    f.stub(game::F_0606C5F0, [](sh2_ctx &x) { x.r[4] = 0x5A5A0004u; });
    f.stub(game::F_0606C612, [&f](sh2_ctx &x) {
        for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT}) f.put32(x.r[4] + o, 0);
        x.r[4] = 0x5A5A0004u;
    });
    f.stub(game::F_0606C66E);
}

}  // namespace char_a
