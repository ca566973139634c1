// The ground-and-air control task: plays its actor through the pad words. Its set-up states wait for
// the actor and start it standing (state 0), flying in from above (state 1) or walking off in action
// 101 (state 2); then the actor fights on the floor (state 16: a random target, the ground attack
// input and GAME.BIN's guard against the nearest opponent) and in the air (state 17: the air steering),
// switching with its height, or walks off through the left screen edge (state 18). The task frees
// itself once its actor is gone.
//
// Frame: R14 to R8, PR; R13 = the control record, R14 = the actor; from the state dispatch on R8 = 16,
// R9 = 1, R10 = the motion clear, R11 = the action reset, R12 = 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

// 060A0FF0: the delay slot of state 2's second call (R4 = R14), then action 101, motion mode R9,
// state 18 and the return; the same code as ST052.BIN's control task holds.
SH2_SAME(0x060A0FF0, st052_060A1B04)
// 060A10DE: R14 popped, then the routine in R3 (the task's free).
SH2_SAME(0x060A10DE, vs_0609A572)

namespace {

constexpr uint32_t END = 48, FREE = 49;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;  // 06097894: the left screen edge
constexpr uint32_t OFF_LEFT = 0xFF800000u;               // -128.0: walked off past the left edge
constexpr uint32_t HIGH = 0xFF800000u;                   // state 1 starts the actor at this height
constexpr uint32_t FLY = 52, FLY_MODE = 37;              // the flyer's free flight
constexpr uint32_t WALK_OFF = 101;

void done(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_060A0EDA);
    RTS(c);
}

#define CLEAR_MOTION(c, ret) GCALL_ARGS((c), (c)->r[10], (ret), (c)->r[14])

bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// State 17: the air steering against the nearest opponent; on or below the floor again: state 16.
void air(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_0606EA28, 0x060A105Cu, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, st072::F_060A1296, 0x060A1068u, c->r[13]);
    if (!in_air(c->r[14])) wr16(c->r[13] + ctl::STATE, c->r[8]);
    done(c);
}

// State 16: a new random target when the countdown has run out (the next in 0-255 or 1024-1279
// frames), the approach toward it, the ground attack input and the guard against the nearest opponent;
// off the floor: state 17.
void ground(sh2_ctx *c) {
    const int32_t timer = rds16(c->r[13] + ctl::RETARGET);
    if (timer <= 0) {
        GCALL_ARGS(c, game::F_0606ECF2, 0x060A1008u, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x060A1012u);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, (uint32_t)(timer - 1));
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x060A102Cu, c->r[13]);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A1034u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) {
        GCALL_ARGS(c, st072::F_060A111A, 0x060A1040u, c->r[13]);
        GCALL_ARGS(c, game::F_0606CBF8, 0x060A1048u, c->r[13]);
    }
    if (in_air(c->r[14])) wr16(c->r[13] + ctl::STATE, 17);
    done(c);
}

// State 18: action 101 walks on in motion mode 1; an actor put back into action 16 or 107 restarts
// it; more than 128.0 past the left screen edge ends the task and the actor.
void walk_off(sh2_ctx *c) {
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action == WALK_OFF) wr8(c->r[14] + act::MOTION, c->r[9]);
    if (action == 16 || action == 107) {
        GACTOR_RESET_VIA(c, (c)->r[11], 0x060A10A0u);
        CLEAR_MOTION(c, 0x060A10A8u);
        wr8(c->r[14] + act::ACTION, WALK_OFF);
        wr8(c->r[14] + act::MOTION, c->r[9]);
    }
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) + OFF_LEFT)) {
        wr16(c->r[13] + ctl::STATE, END);
        wr16(c->r[14] + act::STATE, 2);
    }
    done(c);
}

// The push ladder from save k on (R3 = the end state, R4 = the record; R13 = R4 from the rung of R12
// on), then the presence test, the gate and the state dispatch.
void task(sh2_ctx *c, int k) {
    push_saves(c, st072::SAVES_060A0EDA, k);
    if (k <= 2) c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    if (rd16(c->r[13] + ctl::STATE) < c->r[3] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0))
        wr16(c->r[13] + ctl::STATE, c->r[3]);
    if (rd8(k0::STORY_EVENT) != 0) return done(c);
    c->r[8] = 16;
    c->r[9] = 1;
    c->r[10] = game::F_0606C612;
    c->r[11] = game::F_0606C5F0;
    c->r[12] = 0;
    const uint32_t state = rd16(c->r[13] + ctl::STATE);
    if (state < END) {  // an ending task no longer writes the actor's record
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    switch (state) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GACTOR_RESET_VIA(c, (c)->r[11], 0x060A0F82u);
        wr8(c->r[14] + act::ACTION, c->r[8]);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(c->r[14] + act::VX, c->r[12]);
        wr32(c->r[14] + act::VHEIGHT, c->r[12]);
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        break;
    case 1:
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GACTOR_RESET_VIA(c, (c)->r[11], 0x060A0FA2u);
        CLEAR_MOTION(c, 0x060A0FA8u);
        wr8(c->r[14] + act::ACTION, FLY);
        wr8(c->r[14] + act::MOTION, FLY_MODE);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        wr32(c->r[14] + act::CARRY, c->r[12]);
        wr32(c->r[14] + act::HEIGHT, HIGH);
        wr16(c->r[13] + ctl::STATE, 17);
        break;
    case 2:
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GACTOR_RESET_VIA(c, (c)->r[11], 0x060A0FE8u);
        CLEAR_MOTION(c, 0x060A0FF2u);
        wr8(c->r[14] + act::ACTION, WALK_OFF);
        wr8(c->r[14] + act::MOTION, c->r[9]);
        wr16(c->r[13] + ctl::STATE, 18);
        break;
    case 16: return ground(c);
    case 17: return air(c);
    case 18: return walk_off(c);
    case END: wr16(c->r[13] + ctl::STATE, FREE); [[fallthrough]];
    case FREE:
        c->r[4] = c->r[13];
        c->r[3] = k0::F_060093FA;
        pop_saves(c, st072::SAVES_060A0EDA);
        GJUMP(c, c->r[3]);
        return;
    default: break;
    }
    done(c);
}

}  // namespace

// 060A0EDA: the task, R4 = its record: R3 = 48 (the end state), then the ladder.
SH2_ENTRY void st072_060A0EDA(sh2_ctx *c) {
    c->r[3] = END;
    task(c, 0);
}
// 060A0EDC to 060A0EEC: the ladder's rungs, each with the rungs before it done (R3 = 48, the saves
// before it pushed, from 060A0EE4 on R13 = the record): R14, R13, R12 with R13 = R4, R11, R10, R9, R8,
// and PR with the body.
SH2_ENTRY void st072_060A0EDC(sh2_ctx *c) {
    task(c, 0);
}
SH2_ENTRY void st072_060A0EDE(sh2_ctx *c) {
    task(c, 1);
}
SH2_ENTRY void st072_060A0EE0(sh2_ctx *c) {
    task(c, 2);
}
SH2_ENTRY void st072_060A0EE4(sh2_ctx *c) {
    task(c, 3);
}
SH2_ENTRY void st072_060A0EE6(sh2_ctx *c) {
    task(c, 4);
}
SH2_ENTRY void st072_060A0EE8(sh2_ctx *c) {
    task(c, 5);
}
SH2_ENTRY void st072_060A0EEA(sh2_ctx *c) {
    task(c, 6);
}
SH2_ENTRY void st072_060A0EEC(sh2_ctx *c) {
    task(c, 7);
}
// 060A1056: state 17 (R8 to R14 as the dispatch set them, the frame pushed).
SH2_ENTRY void st072_060A1056(sh2_ctx *c) {
    air(c);
}

#undef CLEAR_MOTION
