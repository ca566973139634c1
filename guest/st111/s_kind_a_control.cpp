// The first stage kind's computer-control tasks (R4 = the control record, its actor at +8): each frame
// the actor's pad words cleared, a random target now and then, GAME.BIN's steering toward it, the
// nearest opponent and the kind's attack choice, then GAME.BIN's guard reaction. The first form also
// keeps the actor above an eighth of its maximum points and then moves it on by its action; the second
// has only a start, the pursuit and an end. Each frees itself once its actor is freed or leaving.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609BBBA: PR, R12, R13 and R14 popped, return.
SH2_SAME(0x0609BBBA, stage_060A0008)
// 0609BC2C: R13 and R14 popped, then the routine at R2 (R4 = the control record).
SH2_SAME(0x0609BC2C, vs_0609C27E)

namespace {

const sh2_saves &S = st111::SAVES_0609A4B8;
constexpr uint32_t RETARGET_MASK = 0x4FF;

void free_task(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
}
void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}
void clear_pads(uint32_t a, uint32_t zero) {
    wr16(a + act::CHANGED, zero);
    wr16(a + act::PRESSED, zero);
    wr16(a + act::HELD, zero);
}

enum entry_point : uint32_t {
    E_PURSUIT = 0x0609BB64u,
    E_END_TEST = 0x0609BB8Au,
    E_STATE_THEN_PURSUE = 0x0609BBE6u,
};

}  // namespace

// 0609A4B8: the first form. States: 0 waiting for the actor, 1 in control, 2 at the points floor,
// 3 finished (only the removal test).
SH2_ENTRY void st111_0609A4B8(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (rd16(c->r[13] + act::RUN) == 0 || rd16(c->r[13] + act::STATE) >= 2) return free_task(c);
    if (rd8(k0::STORY_PAUSE) != 0) return leave(c);
    c->r[12] = 0;
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return leave(c);
        wr16(c->r[14] + ctl::STATE, 1);
        break;
    case 1: break;
    case 2: goto beaten;
    default: return leave(c);
    }
    if (rd8(k0::STORY_EVENT) != 0) return leave(c);
    clear_pads(c->r[13], c->r[12]);
    if (rds16(c->r[14] + ctl::RETARGET) >= 1) {
        wr16(c->r[14] + ctl::RETARGET, rds16(c->r[14] + ctl::RETARGET) - 1);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609A50Eu, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609A518u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & RETARGET_MASK);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609A52Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609A536u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) {
        GCALL_ARGS(c, st111::F_0609BC78, 0x0609A544u, c->r[14]);
        GCALL_ARGS(c, game::F_0606CBF8, 0x0609A54Au, c->r[14]);
    }
    {
        const int32_t floor = (int32_t)rds16(c->r[13] + act::POINTS_MAX) / 8;
        if ((int32_t)rds16(c->r[13] + act::POINTS) <= floor) {
            wr16(c->r[13] + act::POINTS, (uint32_t)floor);
            wr8(c->r[13] + act::PANEL, 0);
            clear_pads(c->r[13], 0);
            wr16(c->r[14] + ctl::STATE, 2);
        }
    }
    return leave(c);

beaten:
    if (rd8(c->r[13] + act::ACTION) == 16) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A5A2u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 9);
    }
    if (rd8(c->r[13] + act::ACTION) != 114) return leave(c);
    wr16(c->r[13] + act::POINTS, 0);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A5BEu, c->r[13]);
    wr8(c->r[13] + act::ACTION, 101);
    wr8(c->r[13] + act::MOTION, 1);
    wr8(c->r[13] + act::BOX_MASK, 0);
    {
        const uint32_t hitter = rd32(c->r[13] + act::HITTER);
        if (hitter != 0) wr16(hitter + act::SCORE, rds16(hitter + act::SCORE) - 20);
    }
    wr16(c->r[14] + ctl::STATE, 3);
    leave(c);
}

// 0609BB64: the second form. States: 0 waiting for the actor, 16 pursuing, 48 and 49 ending.
// 0609BB8A: the actor's end test by T (its run length 0): R14 = the control record, R13 = the actor,
// R12 = 0, R4 = 48; then the pad words and the state switch.
// 0609BBE6: R0 stored as the state, then the pursuit.
SH2_INNER(st111_pursuit_control, 0x0609BB64u, 0x0609BB8Au, 0x0609BBE6u)
void st111_pursuit_control(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_PURSUIT: break;
    case E_END_TEST: goto end_test;
    case E_STATE_THEN_PURSUE: wr16(c->r[14] + ctl::STATE, c->r[0]); goto pursue;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[4] = 48;
    if (rd16(c->r[14] + ctl::STATE) < c->r[4]) {
        if (rd16(c->r[13] + act::STATE) >= 2) {
            wr16(c->r[14] + ctl::STATE, c->r[4]);
            goto state;
        }
        c->t = rd16(c->r[13] + act::RUN) == 0;
    end_test:
        if (c->t) {
            wr16(c->r[14] + ctl::STATE, c->r[4]);
            goto state;
        }
    }
    if (rd8(k0::STORY_EVENT) != 0) return stage_060A0008(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
state:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return stage_060A0008(c);
        wr16(c->r[14] + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BBD0u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, 0);
        wr32(c->r[13] + act::VHEIGHT, 0);
        wr16(c->r[14] + ctl::STATE, 16);
        return stage_060A0008(c);
    case 16: break;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return stage_060A0008(c);
    }
pursue:
    if (rds16(c->r[14] + ctl::RETARGET) <= 0) {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609BBF4u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609BBFEu);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & RETARGET_MASK);
    } else {
        wr16(c->r[14] + ctl::RETARGET, rds16(c->r[14] + ctl::RETARGET) - 1);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609BC10u, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609BC1Au, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return stage_060A0008(c);
    GCALL_ARGS(c, st111::F_0609BC78, 0x0609BC26u, c->r[14]);
    c->r[2] = game::F_0606CBF8;
    c->r[4] = c->r[14];
    c->pr = pop(c);
    c->r[12] = pop(c);
    vs_0609C27E(c);
}
