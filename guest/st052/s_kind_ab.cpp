// The action entries' body, the recogniser updates, the motion step and the computer-control task of the
// stage's actor kinds A and B. The task ends itself once its actor has gone, pauses on the kernel's hold
// byte, clears the actor's pad words every frame and, running, re-picks a random target now and then, steers
// toward it through GAME.BIN's common step and lets the kind's decision write the pad words against the
// nearest opponent, before GAME.BIN's guard reaction.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/s_kind_ab.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

void kind_ab_set(sh2_ctx *c, const stage_leaper_setter &k, uint32_t ret) {
    push_saves(c, st052::SAVES_0609C816);
    c->r[14] = c->r[4];
    if (k.carry) {
        GCALL(c, game::F_0606C62E, ret);
        ret += 8;
        c->r[4] = c->r[14];
    }
    GCALL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret + 8);
    const uint32_t a = c->r[14];
    stage_setter_fields(a, k, k.action, k.vx);
    pop_saves(c, st052::SAVES_0609C816);
    if (k.faces) {
        c->r[4] = a;
        GJUMP(c, game::F_0606C66E);
    }
    RTS(c);
}

void kind_ab_slots(sh2_ctx *c, const kind_ab_slot *slots, size_t n) {
    for (size_t i = 0; i < n; ++i)
        GCALL_ARGS(c, c->r[13], slots[i].ret, c->r[14], slots[i].table, slots[i].slot);
    pop_saves(c, st052::SAVES_0609CD70);
    RTS(c);
}

void kind_ab_recognisers(sh2_ctx *c, uint32_t ret, const kind_ab_slot *slots, size_t n) {
    push_saves(c, st052::SAVES_0609CD70);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, ret);
    c->r[13] = game::F_0606925C;
    kind_ab_slots(c, slots, n);
}

void kind_ab_motion(sh2_ctx *c, const kind_ab_motion_step &m) {
    push_saves(c, st052::SAVES_0609C816);
    c->r[14] = c->r[4];
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    uint32_t routine = game::F_0606943C, ret = m.common_ret;
    for (size_t i = 0; i < m.n; ++i)
        if (m.modes[i].mode == mode) routine = m.modes[i].routine, ret = m.modes[i].ret;
    GCALL(c, routine, ret);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, m.checks, m.checks_ret, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st052::SAVES_0609C816);
    RTS(c);
}

namespace {

void leave(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_0609D12C);
    RTS(c);
}

// The decision against the nearest opponent, then the guard reaction by a tail call.
void decide(sh2_ctx *c, const kind_ab_task &t) {
    GCALL_ARGS(c, t.decide, t.decided, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, st052::SAVES_0609D12C);
    GJUMP(c, game::F_0606CBF8);
}

}  // namespace

void kind_ab_control(sh2_ctx *c, const kind_ab_task &t, bool at_decision) {
    if (at_decision) return decide(c, t);
    push_saves(c, st052::SAVES_0609D12C);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    const uint32_t a = c->r[13];
    if (rd16(c->r[14] + ctl::STATE) < 48 && (rd16(a + act::STATE) >= 2 || rd16(a + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave(c);
        wr16(a + act::HELD, 0);
        wr16(a + act::PRESSED, 0);
        wr16(a + act::CHANGED, 0);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return leave(c);
        wr16(c->r[14] + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, t.reset, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, 0);
        wr32(c->r[13] + act::VHEIGHT, 0);
        wr16(c->r[14] + ctl::STATE, 16);
        return leave(c);
    case 16: break;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, st052::SAVES_0609D12C);
        GJUMP(c, k0::F_060093FA);
    default: return leave(c);
    }
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, t.target, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, t.draw);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, t.steer, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, t.nearest, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    decide(c, t);
}

namespace {

constexpr kind_ab_task TASK_A{0x0609D17Au, 0x0609D1A6u,       0x0609D1B0u, 0x0609D1C4u,
                              0x0609D1D2u, st052::F_0609D240, 0x0609D1EEu};
constexpr kind_ab_task TASK_B{0x0609E5C4u, 0x0609E5F0u,       0x0609E5FAu, 0x0609E60Eu,
                              0x0609E61Cu, st052::F_0609E6A0, 0x0609E638u};

}  // namespace

// 0609D12C and 0609E576: one frame of the control task of a kind A or kind B actor (R4 = the record).
SH2_ENTRY void st052_0609D12C(sh2_ctx *c) {
    kind_ab_control(c, TASK_A, false);
}
// 0609D1E8: kind A's task past its nearest-opponent search (R14 = the record, R13 = the actor).
SH2_ENTRY void st052_0609D1E8(sh2_ctx *c) {
    kind_ab_control(c, TASK_A, true);
}
SH2_ENTRY void st052_0609E576(sh2_ctx *c) {
    kind_ab_control(c, TASK_B, false);
}
