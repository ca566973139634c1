// The computer control of the second character and of the kind at 060A0742, the handler of its
// control record: the pads cleared each frame, the walk toward a random opponent, the decision routine
// against the nearest one, then GAME.BIN's guard reaction.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

// The leaf the kind at 060A0742 leaves through: R13 and R14 popped, the return.
SH2_SAME(0x060A172C, vs_0609A4E8)

namespace {

// The handler of both kinds (the same code with other callees and return points). R14 = the control
// record, R13 = the actor, R12 = 0. The inner entries of the kind at 060A0742: the actor check of a
// state below 48, the exit, the running state (R0 = the retarget timer) and the store of the nearest
// opponent (R0 = it), each with the frame in place.
struct control_set {
    const sh2_saves &saves;
    uint32_t decide;
    uint32_t ret_reset, ret_target, ret_random, ret_walk, ret_near, ret_decide;
};
const control_set CONTROL_A{st032::SAVES_060A0008, st032::F_060A0124, 0x060A0052u, 0x060A008Cu,
                            0x060A0094u,           0x060A00A6u,       0x060A00AEu, 0x060A00BAu};
const control_set CONTROL_B{st032::SAVES_060A162E, st032::F_060A1758, 0x060A168Au, 0x060A16DAu,
                            0x060A16E2u,           0x060A16F4u,       0x060A16FCu, 0x060A170Au};

enum control_entry { C_START, C_ACTOR_CHECK, C_EXIT, C_RUNNING, C_AFTER_NEAR };

void control(sh2_ctx *c, const control_set &k, control_entry e) {
    switch (e) {
    case C_ACTOR_CHECK: goto actor_check;
    case C_EXIT: goto leave;
    case C_RUNNING: goto running;
    case C_AFTER_NEAR: goto after_near;
    case C_START: break;
    }
    push_saves(c, k.saves);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[4] = 48;
    if (rd16(c->r[14] + ctl::STATE) < 48) {
    actor_check:
        if (rd16(c->r[13] + act::STATE) >= 2 || rds16(c->r[13] + act::RUN) == 0) {
            wr16(c->r[14] + ctl::STATE, 48);
            goto dispatch;
        }
    }
    if (rd8(k0::STORY_EVENT) != 0) goto leave;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rds16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, k.ret_reset, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        goto leave;
    case 16: c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + ctl::RETARGET); break;
    case 48: wr16(c->r[14] + ctl::STATE, 49); goto free_record;
    case 49: goto free_record;
    default: goto leave;
    }
running:
    if ((int32_t)c->r[0] > 0) {
        wr16(c->r[14] + ctl::RETARGET, rds16(c->r[14] + ctl::RETARGET) - 1);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, k.ret_target, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, k.ret_random);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, k.ret_walk, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, k.ret_near, c->r[13]);
after_near:
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto leave;
    GCALL_ARGS(c, k.decide, k.ret_decide, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, k.saves);
    GJUMP(c, game::F_0606CBF8);
free_record:
    c->r[4] = c->r[14];
    pop_saves(c, k.saves);
    GJUMP(c, k0::F_060093FA);
leave:
    pop_saves(c, k.saves);
    RTS(c);
}

}  // namespace

// 060A0008: the second character's control record handler, R4 = the record.
SH2_ENTRY void st032_060A0008(sh2_ctx *c) {
    control(c, CONTROL_A, C_START);
}
// 060A162E: the control record handler of the kind at 060A0742, R4 = the record.
SH2_ENTRY void st032_060A162E(sh2_ctx *c) {
    control(c, CONTROL_B, C_START);
}
// Its inner entries (R14 = the record, R13 = the actor, R12 = 0, the four saves pushed).
SH2_ENTRY void st032_060A1646(sh2_ctx *c) {  // a state below 48: the actor check
    control(c, CONTROL_B, C_ACTOR_CHECK);
}
SH2_ENTRY void st032_060A169C(sh2_ctx *c) {  // the exit of the states without work
    control(c, CONTROL_B, C_EXIT);
}
SH2_ENTRY void st032_060A16CC(sh2_ctx *c) {  // the running state, R0 = the retarget timer
    control(c, CONTROL_B, C_RUNNING);
}
SH2_ENTRY void st032_060A16FC(sh2_ctx *c) {  // the nearest opponent in R0 stored, then the decision
    control(c, CONTROL_B, C_AFTER_NEAR);
}
