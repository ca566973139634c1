// The stage character's computer-control task, once a frame with R4 = its record (+8 the actor): it ends
// itself once the actor is leaving or freed; while the kernel's story-event byte is clear it clears the
// actor's three pad words; state 0 waits for the actor and stands it up, state 16 steers it toward a
// random target (chosen anew when the counter +24 runs out), runs the stage's input rules against the
// nearest opponent and then GAME.BIN's guard reaction; states 48 and 49 free the record. The return
// points of the calls are chosen inside the routine.
//
// Frame: R14 (the record), then R13 (the actor), R12 (0) and PR; R4 = 48 while the first tests run.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

void leave(sh2_ctx *c) {
    pop_saves(c, st112::SAVES_060A6174);
    RTS(c);
}

}  // namespace

// 060A6174: the task of record R4; 060A6178 its body (R14 pushed, R14 = the record); 060A61B4 the last
// pad store (R0 = 422, R12 = 0); 060A61C0 the dispatch of a non-zero state (T = state 16, R0 = the
// state); 060A61E0 the end of state 0's start-up (R4 = 16, R12 = 0); 060A621E the running step's first
// call (R3 = GAME.BIN's approach step).
SH2_INNER(st112_character_control, st112::F_060A6174, 0x060A6178u, 0x060A61B4u, 0x060A61C0u, 0x060A61E0u,
          0x060A621Eu)
void st112_character_control(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x060A6178u: goto body;
    case 0x060A61B4u: goto last_pad;
    case 0x060A61C0u: goto dispatch_set;
    case 0x060A61E0u: goto stand;
    case 0x060A621Eu: goto approach;
    default: break;
    }
    push_saves(c, st112::SAVES_060A6174_FIRST);
    c->r[14] = c->r[4];
body:
    push_saves(c, st112::SAVES_060A6174, 1);
    c->r[4] = 48;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + tsk::STATE) >= 2 || rds16(c->r[13] + tsk::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        goto dispatch;
    }
    if (rd8(k0::STORY_EVENT) != 0) return leave(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    c->r[0] = act::CHANGED;
last_pad:
    wr16(c->r[13] + c->r[0], c->r[12]);
dispatch:
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    if (c->r[0] == 0) {
        if (rds16(c->r[13] + tsk::STATE) == 0) return leave(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A61DAu, c->r[13]);
        c->r[4] = 16;
    stand:
        wr8(c->r[13] + act::ACTION, c->r[4]);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        return leave(c);
    }
    c->t = c->r[0] == 16;
dispatch_set:
    if (!c->t) {
        if (c->r[0] == 48) {
            wr16(c->r[14] + ctl::STATE, 49);
        } else if (c->r[0] != 49) {
            return leave(c);
        }
        c->r[4] = c->r[14];
        pop_saves(c, st112::SAVES_060A6174);
        GJUMP(c, k0::F_060093FA);
    }
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x060A6200u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x060A6208u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) == 0) goto nearest;
    c->r[3] = game::F_0606C70E;
approach:
    GCALL_ARGS(c, c->r[3], 0x060A6222u, c->r[14]);
nearest:
    GCALL_ARGS(c, game::F_0606EA28, 0x060A622Au, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GCALL_ARGS(c, st112::F_060A6288, 0x060A6238u, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, st112::SAVES_060A6174);
    GJUMP(c, game::F_0606CBF8);
}
