// The shapeshifter's control task: the control-task state machine (wait for the set-up, the random
// target, the common computer input, the nearest opponent, the kind's decision, the guard reaction, the
// free once the shapeshifter is gone), at this kind's own addresses. R14 = the block, R13 = the
// shapeshifter, R12 = 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {
enum task_entry : uint32_t {
    T_HEAD = 0x0609B50Cu,
    T_GONE = 0x0609B526u,
    T_STATE = 0x0609B552u,
    T_TARGET = 0x0609B5C0u
};
constexpr sh2_saves PR_ONLY{SH2_PR};  // what is popped before the free tail
}  // namespace

// 0609B50C: R4 = the block: states 48 and up go straight to the event test; 0609B526: the test for a
// removed or freed shapeshifter (R0 = its task state, R4 = 48); 0609B552: the dispatch by the state R0;
// 0609B5C0: state 16 with the new target in R0.
SH2_INNER(st281_shapeshifter_task, 0x0609B50Cu, 0x0609B526u, 0x0609B552u, 0x0609B5C0u)
void st281_shapeshifter_task(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case T_HEAD: break;
    case T_GONE: goto gone;
    case T_STATE: goto state;
    case T_TARGET: goto target;
    }
    push_saves(c, st281::SAVES_0609B50C);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) >= 48) goto event_test;
    c->r[0] = rds16(c->r[13] + act::STATE);
    c->r[4] = 48;
gone:
    if ((int32_t)c->r[0] >= 2 || rd16(c->r[13] + tsk::RUN) == 0) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        c->r[0] = c->r[4];
        goto state;
    }
event_test:
    if (rds8(k0::STORY_EVENT) != 0) goto leave;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
    c->r[0] = rd16(c->r[14] + ctl::STATE);
state:
    switch (c->r[0] & 0xFFFFu) {
    case 0:
        // Waiting: once the shapeshifter is set up, it stands in action 16 and the task runs.
        if (rds16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, 0x0609B57Au);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        goto leave;
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
            goto steer;
        }
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606ECF2, 0x0609B5C0u);
    target:
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609B5CAu);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    steer:
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C70E, 0x0609B5DAu);
        }
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606EA28, 0x0609B5E2u);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto leave;
        c->r[4] = c->r[14];
        GCALL(c, st281::F_0609B618, 0x0609B5EEu);
        c->r[4] = c->r[14];
        pop_saves(c, st281::SAVES_0609B50C);
        GJUMP(c, game::F_0606CBF8);
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        // The free: the block in R4, PR popped, the tail pops R12 to R14 and frees it.
        c->r[4] = c->r[14];
        pop_saves(c, PR_ONLY);
        GJUMP(c, st281::F_0609B604);
    default: break;
    }
leave:
    pop_saves(c, st281::SAVES_0609B50C);
    RTS(c);
}
