// The computer control of the stage's two retreating fighters (controllers A and B, the same state
// machine): each frame the actor's pad words cleared, then by the control's state: waiting for the
// actor's set-up, fighting (a random target the input steers toward, the nearest opponent for the
// stage's decision routine and the guard), and once the points are down to an eighth the retreat: the
// actor leaves its side, jumps away into depth, rests, and stands up when a scene begins. The two differ
// in the decision routine they call and the rest action.
//
// Frame: R14, R13, R12 and PR pushed. R13 = the control record, R14 = its actor, R12 = 0 from the pad
// words on.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DEPTH_AWAY = 0x01200000u;  // the depth the retreat jumps to

// One controller: its decision routine, the return points of its calls, and whether it rests in a
// random pose (B) or in action 9 (A).
struct controller {
    uint32_t decide;
    uint32_t r_random_target, r_draw, r_steer, r_nearest, r_decide, r_guard, r_jump, r_reset3, r_stop, r_pose,
        r_abs, r_reset4;
    bool random_rest;
};
constexpr controller A = {st092::F_060A0138, 0x0609A46Eu, 0x0609A474u, 0x0609A486u, 0x0609A48Cu, 0x0609A49Au,
                          0x0609A4A0u,       0x0609A4FCu, 0x0609A510u, 0x0609A516u, 0,           0,
                          0x0609A52Eu,       false};
constexpr controller B = {st092::F_060A1608, 0x0609A610u, 0x0609A616u, 0x0609A628u, 0x0609A62Eu,
                          0x0609A63Cu,       0x0609A642u, 0x0609A6C8u, 0x0609A6DCu, 0x0609A6E2u,
                          0x0609A6E8u,       0x0609A6EEu, 0x0609A708u, true};

// An eighth of the maximum points, toward zero.
uint32_t eighth(uint32_t a) {
    uint32_t m = rds16(a + act::POINTS_MAX);
    if ((int32_t)m < 0) m += 7;
    return shar(m, 3);
}

void set_state(sh2_ctx *c, uint32_t s) {
    wr16(c->r[13] + ctl::STATE, s);
}

void run(sh2_ctx *c, const controller &k, bool at_nearest) {
    if (at_nearest) goto nearest;
    push_saves(c, st092::SAVES_0609A3CC);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    if (rd16(c->r[14] + tsk::RUN) == 0 || rd16(c->r[14] + act::STATE) >= 2) {
        c->r[4] = c->r[13];
        pop_saves(c, st092::SAVES_0609A3CC);
        GJUMP(c, k0::F_060093FA);
    }
    if (rd8(k0::STORY_PAUSE) != 0) goto exit;
    c->r[4] = k0::STORY_EVENT;
    if (rd8(c->r[4]) != 0 && rd16(c->r[13] + ctl::STATE) < 3) goto exit;
    c->r[12] = 0;
    wr16(c->r[14] + act::CHANGED, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::HELD, c->r[12]);
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0: goto waiting;
    case 1: goto fighting;
    case 2: goto retreating;
    case 3: goto resting;
    case 4: goto rested;
    default: goto exit;
    }

waiting:
    if (rd16(c->r[14] + act::STATE) == 0) goto exit;
    set_state(c, 1);

    // Fighting: a new random target when the timer runs out, the input toward it, the nearest opponent
    // for the decision and the guard.
fighting:
    if ((int32_t)rds16(c->r[13] + ctl::RETARGET) > 0) {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, k.r_random_target, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, k.r_draw);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, k.r_steer, c->r[13]);
    c->r[2] = game::F_0606EA28;
    c->r[4] = c->r[14];
nearest:
    GCALL(c, c->r[2], k.r_nearest);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) {
        GCALL_ARGS(c, k.decide, k.r_decide, c->r[13]);
        GCALL_ARGS(c, game::F_0606CBF8, k.r_guard, c->r[13]);
    }
    // Down to an eighth of the maximum: out of the fight.
    if ((int32_t)rds16(c->r[14] + act::POINTS) > (int32_t)eighth(c->r[14])) goto exit;
    wr8(c->r[14] + act::BOX_MASK, 0);
    wr8(c->r[14] + act::SIDE, 0xFF);
    wr8(c->r[14] + act::SAVED_SIDE, 0xFF);
    wr8(c->r[14] + act::PANEL, 0);
    set_state(c, 2);
    goto exit;

    // The points held at an eighth; standing, the jump away into depth.
retreating:
    wr16(c->r[14] + act::POINTS, eighth(c->r[14]));
    if (rd8(c->r[14] + act::ACTION) != 16) goto exit;
    GCALL_ARGS(c, game::F_06062876, k.r_jump, c->r[14], rd32(c->r[14] + act::X), DEPTH_AWAY, 64u);
    set_state(c, 3);
    goto exit;

    // Landed and standing: the rest.
resting:
    if (rd8(c->r[14] + act::ACTION) != 16) goto exit;
    GCALL_ARGS(c, game::F_0606C5F0, k.r_reset3, c->r[14]);
    GCALL_ARGS(c, game::F_060627F0, k.r_stop, c->r[14]);
    if (k.random_rest) {
        GCALL_ARGS(c, game::F_06063504, k.r_pose, 3u);
        GCALL_ARGS(c, k0::F_0601BBBC, k.r_abs, c->r[0]);
        wr8(c->r[14] + act::ACTION, c->r[0] + 64);
    } else {
        wr8(c->r[14] + act::ACTION, 9);
    }
    set_state(c, 4);
    goto exit;

    // A scene begins: standing again, back to waiting.
rested:
    if (rd8(c->r[4]) == 0) goto exit;
    GCALL_ARGS(c, game::F_0606C5F0, k.r_reset4, c->r[14]);
    wr8(c->r[14] + act::ACTION, 16);
    set_state(c, c->r[12]);

exit:
    pop_saves(c, st092::SAVES_0609A3CC);
    RTS(c);
}

}  // namespace

// 0609A3CC: controller A, R4 = its control record.
SH2_ENTRY void st092_0609A3CC(sh2_ctx *c) {
    run(c, A, false);
}
// 0609A488: controller A's call of the nearest-opponent search through R2 (R4 = the actor), then the
// rest of the fighting state.
SH2_ENTRY void st092_0609A488(sh2_ctx *c) {
    run(c, A, true);
}
// 0609A542: controller B, R4 = its control record.
SH2_ENTRY void st092_0609A542(sh2_ctx *c) {
    run(c, B, false);
}
