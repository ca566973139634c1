// The control routine with a left bound and an escape run: every frame it clears the actor's pad words
// and, by its state, waits for the actor to run (0), lets it fight inside the stage with X held at
// 256.0 or more until its action becomes 114, when the actor is made neutral (1), or lets it fight on
// its way to the right until it is beaten (message 4 queued) or reaches X = 4608.0, when it ends (2).
// State 3 only keeps the pads clear. A freed or ending actor frees the control record.
//
// Registers: R14 = the control record, R13 = its actor, R12 = 0, R11 = 1 (from the state dispatch on),
// R10 = 3; the frame R14, R13, R12, R11, R10, PR.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st051::SAVES_06099A98;
constexpr uint32_t LEFT_BOUND = 0x01000000u;  // 256.0
constexpr uint32_t FAR_RIGHT = 0x12000000u;   // 4608.0: the escape's end
constexpr uint32_t NEUTRAL_ACTION = 114;      // the action that takes a fighter out of the fight

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The return points of one state's fighting steps.
struct fight_points {
    uint32_t random_foe, random, steer, nearest, decide, guard;
};
constexpr fight_points FIGHT1{0x06099B58u, 0x06099B62u, 0x06099B76u, 0x06099B80u, 0x06099B8Eu, 0x06099B96u};
constexpr fight_points FIGHT2{0x06099BE6u, 0x06099BF0u, 0x06099C04u, 0x06099C0Eu, 0x06099C1Cu, 0x06099C24u};

void after_fight(sh2_ctx *c, int state);

// The fighting steps with R0 = the retarget timer (sign-extended): the timer run down or a new random
// target and period, GAME.BIN's approach toward the target, the attack decision and the guard against
// the nearest opponent; then the state's own rules.
void fight(sh2_ctx *c, int state) {
    const fight_points &p = state == 1 ? FIGHT1 : FIGHT2;
    if ((int32_t)c->r[0] > 0) {
        wr16(c->r[14] + ctl::RETARGET, c->r[0] - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, p.random_foe, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, p.random);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, p.steer, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, p.nearest, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) {
        GCALL_ARGS(c, st051::F_0609AA1C, p.decide, c->r[14]);
        GCALL_ARGS(c, game::F_0606CBF8, p.guard, c->r[14]);
    }
    after_fight(c, state);
}

// The actor made neutral from its panel byte on (R0 = 286): state 3.
void neutral_end(sh2_ctx *c) {
    wr8(c->r[13] + c->r[0], c->r[12]);
    wr16(c->r[14] + ctl::STATE, c->r[10]);
    done(c);
}

void after_fight(sh2_ctx *c, int state) {
    const uint32_t a = c->r[13];
    if (state == 1) {
        if ((int32_t)rd32(a + act::X) < (int32_t)LEFT_BOUND) {
            wr32(a + act::X, LEFT_BOUND);
            wr16(a + act::HELD, 0x0080);
        }
        if (rd8(a + act::ACTION) != NEUTRAL_ACTION) return done(c);
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099BB2u, a);
        wr8(c->r[13] + act::ACTION, 101);
        wr8(c->r[13] + act::MOTION, c->r[11]);
        wr8(c->r[13] + act::BOX_MASK, c->r[12]);
        wr8(c->r[13] + act::SIDE, 255);
        wr8(c->r[13] + act::SAVED_SIDE, 255);
        c->r[0] = act::PANEL;
        return neutral_end(c);
    }
    uint32_t held = rd16(a + act::HELD) & 0xFFBFu;
    if (held == 0) held = 0x0080;
    wr16(a + act::HELD, held);
    if ((int32_t)rds16(a + act::POINTS) < 0) {
        if (rd8(k0::DIFFICULTY) != 0) wr8(k0::STORY_MARK_E5, c->r[11]);
        GCALL_ARGS(c, game::F_06064B84, 0x06099C62u, 4);
        wr16(c->r[14] + ctl::STATE, c->r[10]);
    }
    if ((int32_t)rd32(c->r[13] + act::X) >= (int32_t)FAR_RIGHT) {
        wr16(c->r[13] + act::STATE, 2);
        wr16(c->r[14] + ctl::STATE, c->r[10]);
    }
    done(c);
}

// From the state dispatch on (R0 = 418): the held word cleared and the state's work.
void dispatch(sh2_ctx *c) {
    wr16(c->r[13] + c->r[0], c->r[12]);
    c->r[11] = 1;
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return done(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        wr16(c->r[14] + ctl::STATE, c->r[11]);
        c->r[0] = c->r[12];
        return fight(c, 1);
    case 1: c->r[0] = rds16(c->r[14] + ctl::RETARGET); return fight(c, 1);
    case 2: c->r[0] = rds16(c->r[14] + ctl::RETARGET); return fight(c, 2);
    default: return done(c);
    }
}

void control(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (rd16(c->r[13] + act::RUN) == 0 || rd16(c->r[13] + act::STATE) >= 2) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    }
    if (rd8(k0::STORY_PAUSE) != 0 || rd8(k0::STORY_EVENT) != 0) return done(c);
    wr16(c->r[13] + act::CHANGED, 0);
    wr16(c->r[13] + act::PRESSED, 0);
    c->r[12] = 0;
    c->r[10] = 3;
    c->r[0] = act::HELD;
    dispatch(c);
}

}  // namespace

// 06099A98: the control routine of record R4.
SH2_ENTRY void st051_06099A98(sh2_ctx *c) {
    control(c);
}
// 06099AF0: its state dispatch (R0 = 418, the registers and the frame as above).
SH2_ENTRY void st051_06099AF0(sh2_ctx *c) {
    dispatch(c);
}
// 06099B48: state 1's fighting steps and left bound (R0 = the retarget timer, sign-extended).
SH2_ENTRY void st051_06099B48(sh2_ctx *c) {
    fight(c, 1);
}
// 06099BCA: the end of the neutral turn (R0 = 286): the panel byte cleared, state 3.
SH2_ENTRY void st051_06099BCA(sh2_ctx *c) {
    neutral_end(c);
}
