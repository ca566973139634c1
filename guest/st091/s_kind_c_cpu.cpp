// The computer-control tasks of kinds B and C (the same steps, each calling its kind's decisions): each
// frame the actor's pad words cleared, the set-up into standing
// once the actor is set up, then a random target the generic input steers toward, the nearest opponent
// for the kind's decision procedure and the guard reaction; the record freed once the actor is gone.
//
// Frame: R14, R13, R12 and PR pushed. R14 = the control record, R13 = its actor, R12 = 0, R4 = 48 (the
// ending state) until a call.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t RUNNING = 16, ENDING = 48, ENDED = 49;

// A kind's task: its decision procedure and the return points of its calls.
struct task_kind {
    uint32_t decide;
    uint32_t r_reset, r_random_target, r_draw, r_steer, r_nearest, r_decide;
};
constexpr task_kind KIND_C = {st091::F_060A15D0, 0x060A1528u, 0x060A1552u, 0x060A155Au,
                              0x060A1568u,       0x060A1570u, 0x060A1580u};
constexpr task_kind KIND_B = {st091::F_060A0100, 0x060A001Au, 0x060A0040u, 0x060A0048u,
                              0x060A0056u,       0x060A0060u, 0x060A006Eu};

enum entry_point : uint32_t {
    E_START = 0x060A14BCu,
    E_TESTS = 0x060A14CAu,
    E_PADS = 0x060A14F6u,
    E_START_UP = 0x060A1522u,
    E_NEAREST = 0x060A1570u,
};

}  // namespace

static void task(sh2_ctx *c, uint32_t e, const task_kind &k) {
    switch (e) {
    case E_START: break;
    case E_TESTS: goto tests;
    case E_PADS: goto pads;
    case E_START_UP: goto start_up;
    case E_NEAREST: goto nearest;
    }
    push_saves(c, st091::SAVES_060A14BC);
    c->r[14] = c->r[4];
    c->r[4] = ENDING;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
tests:
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < ENDING &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        goto by_state;
    }
    if (rd8(k0::STORY_EVENT) != 0) goto exit;
    c->r[0] = act::HELD;
    wr16(c->r[13] + c->r[0], c->r[12]);
pads:
    wr16(c->r[13] + c->r[0] + 2, c->r[12]);
    wr16(c->r[13] + c->r[0] + 4, c->r[12]);
by_state:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto exit;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[3] = game::F_0606C5F0;
    start_up:
        GCALL_ARGS(c, c->r[3], k.r_reset, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        goto exit;
    case RUNNING:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, k.r_random_target, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, k.r_draw);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, k.r_steer, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, k.r_nearest, c->r[13]);
    nearest:
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto exit;
        GCALL_ARGS(c, k.decide, k.r_decide, c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, st091::SAVES_060A14BC);
        GJUMP(c, game::F_0606CBF8);
    case ENDING: wr16(c->r[14] + ctl::STATE, ENDED); [[fallthrough]];
    case ENDED:
        c->r[4] = c->r[14];
        pop_saves(c, st091::SAVES_060A14BC);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
exit:
    pop_saves(c, st091::SAVES_060A14BC);
    RTS(c);
}

// 060A14BC: the task, R4 = the control record. 060A14CA: from the state and actor tests on. 060A14F6:
// the pressed and changed words cleared (R0 = the held word's offset), then the dispatch. 060A1522: the
// start-up's reset through R3. 060A1570: the nearest opponent in R0.
SH2_INNER(st091_kind_c_cpu, 0x060A14BCu, 0x060A14CAu, 0x060A14F6u, 0x060A1522u, 0x060A1570u)
void st091_kind_c_cpu(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START:
    case E_TESTS:
    case E_PADS:
    case E_START_UP:
    case E_NEAREST: task(c, e, KIND_C); return;
    }
}

// 0609FFEC: kind B's computer-control task, R4 = the control record: the same steps, its own decisions
// (060A0100).
SH2_ENTRY void st091_0609FFEC(sh2_ctx *c) {
    task(c, E_START, KIND_B);
}
