// A computer-control task of the stage (a control record, R4 = it) and its attack decision: each frame the
// actor's pad words are cleared (not while a scripted scene holds the updates); from state 0 the actor is
// started standing, then every frame a random target for GAME.BIN's movement input now and then, the
// nearest opponent, the decision against it and GAME.BIN's guard reaction; the task frees itself once its
// actor is gone, also while the updates are held. The decision writes one move's pad words by the
// distances, the floors and random draws. Task frame R14, R13, R12, PR: R14 = the record, R13 = the actor,
// R12 = 0. The return points of the calls are chosen inside each routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves S = st211::SAVES_0609BB0A;
constexpr uint32_t RUNNING = 16, ENDING = 48, FREEING = 49;

void task_done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The running frame past the retarget (T = the target is 0).
void running(sh2_ctx *c) {
    if (!c->t) GCALL_ARGS(c, game::F_0606C70E, 0x0609C62Eu, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609C636u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return task_done(c);
    GCALL_ARGS(c, st211::F_0609C692, 0x0609C644u, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}

// ---- The decision: R14 = S, R13 = O, R12 = dx, R10 = dy.

constexpr sh2_saves DS = st211::SAVES_0609A5C6;

void decide_done(sh2_ctx *c) {
    pop_saves(c, DS);
    RTS(c);
}
bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
void face(sh2_ctx *c, uint32_t held, uint32_t pressed, uint32_t ret) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, game::F_0606EEFE, ret, c->r[14], c->r[13]);
    decide_done(c);
}

// Steps 4 to 6.
void other_rules(sh2_ctx *c) {
    const uint32_t s = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    const int32_t sh = (int32_t)rd32(s + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (grounded(s) && airborne(o)) {
        if (dx < 0x300000 && dy < 0x600000) return face(c, 0, 4, 0x0609C7A6u);
        if (dx < 0x600000 && dy < 0x600000) return face(c, 0, 1, 0x0609C7C2u);
    }
    if (sh < oh) {
        if (dx < 0x300000 && dy < 0x500000) return face(c, 0, 1, 0x0609C7EAu);
        if (dx >= 0x300000 && dx < 0x400000 && dy < 0x500000) return face(c, 0, 4, 0x0609C808u);
        if (dx < 0x600000 && dy < 0x600000) return face(c, 0x20, 4, 0x0609C824u);
    }
    if (airborne(s) && airborne(o) && sh > oh && dx < 0x600000 && dy < 0x600000)
        return face(c, 0x20, 4, 0x0609C856u);
    decide_done(c);
}

void ground_coin(sh2_ctx *c) {
    GRANDOM(c, 0x0609C74Eu);
    const int32_t dx = (int32_t)c->r[12];
    const uint32_t held = (c->r[0] & 1) ? 0 : 0x20;
    if (dx < 0x300000) return face(c, held, 1, 0x0609C766u);
    if (dx < 0x600000) return face(c, held, 4, 0x0609C776u);
    other_rules(c);
}

}  // namespace

// 0609C57E: the task. 0609C624: the running frame past the retarget (T = the target is 0, R13 = the actor,
// R14 = the record, the frame pushed).
SH2_INNER(st211_control_task_b, 0x0609C57Eu, 0x0609C624u)
void st211_control_task_b(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609C624u) return running(c);
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < ENDING &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, ENDING);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return task_done(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return task_done(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C5DAu, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        return task_done(c);
    case RUNNING:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609C60Cu, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609C614u);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        }
        c->t = rd32(c->r[14] + ctl::TARGET) == 0;
        return running(c);
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: return task_done(c);
    }
}

// 0609C692: the attack decision, R4 = the control record.
SH2_ENTRY void st211_0609C692(sh2_ctx *c) {
    push_saves(c, DS);
    const uint32_t rec = c->r[4];
    c->r[14] = rd32(rec + ctl::ACTOR);
    c->r[13] = rd32(rec + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609C6A4u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decide_done(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609C6B4u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609C6C2u);
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609C6D0u);
    if ((int32_t)c->r[0] > 0x100000) return decide_done(c);
    if (!(grounded(c->r[14]) && grounded(c->r[13]))) return other_rules(c);
    const int32_t dx = (int32_t)c->r[12];
    if (dx > 0x800000 && dx < 0xA00000) {
        GRANDOM(c, 0x0609C71Au);
        if ((c->r[0] & 0xFu) == 0) {
            const bool right = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X);
            wr16(c->r[14] + act::HELD, right ? 0x0090u : 0x0050u);
            return decide_done(c);
        }
    }
    ground_coin(c);
}
