// The stage's frame hook: two five-colour ranges that flicker between two sets from frame to frame, and
// once per stage the end test at the waves' end (ST231.BIN's code at the same address).
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st261/st261.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060994FE: the end test (guest/common/stage_st231.cpp).
void st231_060994FE(sh2_ctx *c);
SH2_SAME(0x060994FE, st231_060994FE)

namespace {

constexpr uint32_t PHASE = 10;  // s8 of the hook's task record: 0 until the end, then 2

enum hook_entry : uint32_t {
    H_START = 0x060994B0u,
    H_FLICKER = 0x060994C4u,
};

}  // namespace

// 060994B0: the frame hook, R4 = the system task's record (kept in the stack-top slot): R13 = the first
// colour set, R14 = the colour loader, R0 = the frame counter.
// 060994C4: the flicker's colour loads, R0 = the frame counter (its bit 0 picks the sets).
SH2_INNER(st261_hook, st261::F_060994B0, 0x060994C4u)
void st261_hook(sh2_ctx *c, uint32_t e) {
    if (e == H_FLICKER) goto flicker;
    push_saves(c, st261::SAVES_060994B0);
    push(c, c->r[4]);
    c->r[13] = st261::FLICKER_A1;
    c->r[14] = game::F_06063B00;
    c->r[3] = k0::STORY_FRAMES;
    c->r[0] = rd32(c->r[3]);
flicker:
    c->r[5] = 458;
    c->r[6] = 4;
    if (c->r[0] & 1) {
        c->r[4] = c->r[13];
        GCALL(c, c->r[14], 0x060994D0u);
        c->r[4] = st261::FLICKER_B1;
    } else {
        c->r[4] = c->r[13] + 10;
        GCALL(c, c->r[14], 0x060994E2u);
        c->r[4] = st261::FLICKER_B2;
    }
    c->r[5] = 647;
    c->r[6] = 4;
    GCALL(c, c->r[14], 0x060994ECu);

    // Until it has fired: the end test at the wave counter (R1 = 4, R2 = its address, R3 = its byte).
    if (rds8(rd32(c->r[15]) + PHASE) == 0) {
        c->r[1] = 4;
        c->r[2] = k0::STORY_WAVES;
        c->r[3] = rds8(c->r[2]);
        st231_060994FE(c);
        return;
    }
    c->r[15] += 4;
    pop_saves(c, st261::SAVES_060994B0);
    RTS(c);
}
