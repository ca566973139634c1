// The fourth character kind's per-frame step (the shakes of actions 161 and 168 on their tick, the motion
// mode's routine, the decisions again on request) and its two sliding modes: 26 (action 168) and 29
// (actions 218 to 221, which wait in their first animation step and cut the second short on a contact).
// Both slide along the facing by the X speed, leave an effect object every N calls while faster than
// 2.0, and lose a third of the speed on the first tick of every step from the third on. The frames and the
// return points are chosen inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves FRAME{14, SH2_PR};
constexpr uint32_t CALLS = act::AX;  // the sliding modes' call counter

// A sliding mode from its start, R4 = the actor: `period` the trail's, `done` the action at the
// animation's end, `waits` mode 29's first two steps. Only as the last statement of an entry.
void slide(sh2_ctx *c, uint32_t entry, uint32_t period, uint32_t done, bool waits) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, FRAME);
        GJUMP(c, done);
    }
    if (waits) {
        if (rd8(c->r[14] + act::FRAME) == 0) {
            pop_saves(c, FRAME);
            RTS(c);
        }
        if (rd8(c->r[14] + act::FRAME) == 1 && (rd8(c->r[14] + act::CONTACTS) & 0x08u)) {
            wr8(c->r[14] + act::FRAME, 2);
            wr16(c->r[14] + act::FRAME_TIMER, 0);
        }
    }
    GREMAINDER(c, rd32(c->r[14] + CALLS), period, entry + 0x2Au);
    if (c->r[0] == 0 && (int32_t)rd32(c->r[14] + act::VX) > 0x20000) {
        const uint32_t a = c->r[14], q = game::SPAWN_REQUEST;
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_06078568, entry + 0x5Au, q);
    }
    wr32(c->r[14] + CALLS, rd32(c->r[14] + CALLS) + 1u);
    if (rd8(c->r[14] + act::FRAME) >= 2 && rds16(c->r[14] + act::FRAME_TIMER) == 0) {
        GDIVIDE(c, rd32(c->r[14] + act::VX), 3u, entry + 0x80u);
        wr32(c->r[14] + act::VX, c->r[0] * 2u);
    }
    const uint32_t a = c->r[14], vx = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + vx : rd32(a + act::X) - vx);
    pop_saves(c, FRAME);
    RTS(c);
}

// The per-frame step from the motion mode's call on: `mode28` the branch that 0609DF96 enters.
void step_tail(sh2_ctx *c, bool mode28) {
    if (mode28) {
        GCALL_ARGS(c, st241::F_0609D5B0, 0x0609DF9Cu, c->r[14]);
    } else {
        switch (rd8(c->r[14] + act::MOTION)) {
        case 26: GCALL_ARGS(c, st241::F_0609D3B2, 0x0609DF7Cu, c->r[14]); break;
        case 27: GCALL_ARGS(c, st241::F_0609D494, 0x0609DF86u, c->r[14]); break;
        case 28: GCALL_ARGS(c, st241::F_0609D5B0, 0x0609DF9Cu, c->r[14]); break;
        case 29: GCALL_ARGS(c, st241::F_0609D6E2, 0x0609DFA6u, c->r[14]); break;
        case 30: GCALL_ARGS(c, st241::F_0609D7F8, 0x0609DFB0u, c->r[14]); break;
        default: GCALL_ARGS(c, game::F_0606943C, 0x0609DFBAu, c->r[14]); break;
        }
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st241::F_0609DEB0, 0x0609DFCAu, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, FRAME);
    RTS(c);
}

}  // namespace

// 0609D3B2 and 0609D6E2: modes 26 and 29 of actor R4.
SH2_ENTRY void st241_0609D3B2(sh2_ctx *c) {
    slide(c, 0x0609D3B2u, 6, game::F_0606AA36, false);
}
SH2_ENTRY void st241_0609D6E2(sh2_ctx *c) {
    slide(c, 0x0609D6E2u, 4, game::F_0606AA00, true);
}

// 0609DF14: the per-frame step of actor R4: the shake of action 161 on the fourth tick of step 4 and of
// action 168 on the eighth of step 3 (strength 8, 16 frames), the motion mode's routine, then the
// decisions again when +274 is 1.
SH2_ENTRY void st241_0609DF14(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION), step = rd8(c->r[14] + act::FRAME);
    const uint32_t tick = rd16(c->r[14] + act::FRAME_TIMER);
    if (action == 161 && step == 4 && tick == 3)
        GCALL_ARGS(c, game::F_0606F06C, 0x0609DF3Au, game::SHAKE, 8u, 16u);
    if (rd8(c->r[14] + act::ACTION) == 168 && rd8(c->r[14] + act::FRAME) == 3 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 7)
        GCALL_ARGS(c, game::F_0606F06C, 0x0609DF5Eu, game::SHAKE, 8u, 16u);
    step_tail(c, false);
}
// 0609DF96: the mode-28 branch (R14 = the actor, R14 and PR pushed).
SH2_ENTRY void st241_0609DF96(sh2_ctx *c) {
    step_tail(c, true);
}
