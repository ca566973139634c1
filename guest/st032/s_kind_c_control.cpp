// The third kind's computer control: a state machine on the control record that prepares the actor
// (standing, or watching in action 64 until an opponent comes near), fights (a random target walked
// toward, the nearest opponent attacked and guarded against), flees once its vitality is below half,
// takes the actor off the stage past a screen edge and frees the task once the actor has gone.
//
// Registers: R8 = 48, R9 = GAME.BIN's nearest-opponent search, R10 = the actor table, R11 = 1, R12 = 0,
// R13 = the control record, R14 = the actor.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A2BE2, st032_060A2BE2)

namespace {

const sh2_saves &S = st032::SAVES_060A26EA;
constexpr uint32_t PAST = 0x00800000u;  // 128.0 beyond a screen edge: off the stage
constexpr uint32_t WATCHING = 285;      // u8 1 while the actor watches, 0 once it has noticed

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The actor off the stage: the task ends, the actor is removed, and the actors of table entries 1 and
// 2 gain 8 on their score.
void off_stage(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    for (uint32_t e = 1; e <= 2; e++) {
        const uint32_t other = rd32(c->r[10] + 4 * e);
        if (other != 0) wr16(other + act::SCORE, rd16(other + act::SCORE) + 8u);
    }
    leave(c);
}

// State 0 past the reset of the action fields: standing, then fighting.
void standing_rest(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_0606C612, 0x060A27A0u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 16);
    wr8(c->r[14] + act::MOTION, 1);
    wr16(c->r[13] + ctl::STATE, 16);
    leave(c);
}

// The notice's end, R0 = the nearest opponent: the new target for 256 frames and a mark above the
// actor for 16 frames (an effect object; none when no records are free). R9 keeps the object.
void notice_end(sh2_ctx *c) {
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + ctl::RETARGET, 256);
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, 0x060A299Cu);
    GCALL_ARGS(c, k0::F_06009478, 0x060A29AAu, 176u, 528u, c->r[0], game::F_060776F8);
    if (c->r[0] == 0) return leave(c);
    c->r[9] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A29B8u, c->r[9]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A29C2u, c->r[9] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A29CCu, c->r[9] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A29D6u, c->r[9] + 120);
    stage_notice_fields(c->r[9], c->r[14], 60);
    stage_notice_end(c->r[9]);
    leave(c);
}

// State 18 once the nearest opponent is in the record: notice it when near, or when the actor has
// left its watching action.
void watching(sh2_ctx *c) {
    const uint32_t o = rd32(c->r[13] + ctl::OPPONENT);
    GABS(c, rd32(c->r[14] + act::X) - rd32(o + act::X), 0x060A2926u);
    if ((int32_t)c->r[0] < 0x00A00000) {
        const uint32_t o2 = rd32(c->r[13] + ctl::OPPONENT);
        GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(o2 + act::DEPTH), 0x060A2938u);
        if ((int32_t)c->r[0] < 0x00300000) goto notice;
    }
    if (rd8(c->r[14] + act::ACTION) == 64) return leave(c);
notice : {
    const uint32_t o3 = rd32(c->r[13] + ctl::OPPONENT);
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(o3 + act::X) ? 1 : 0);
}
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A2962u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A296Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + WATCHING, 0);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + act::BOUNDS_OFF, 0);
    GCALL_ARGS(c, c->r[9], 0x060A298Eu, c->r[14]);
    notice_end(c);
}

// The end of state 32, R0 = the nearest opponent: in action 65 the actor turns away from it when it
// is near.
void fleeing_end(sh2_ctx *c) {
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    if (rd8(c->r[14] + act::ACTION) != 65) return leave(c);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH), 0x060A2BA4u);
    if ((int32_t)c->r[0] >= 0x00300000) return leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X), 0x060A2BB8u);
    if ((int32_t)c->r[0] < 0x00800000) {
        const uint32_t o = rd32(c->r[13] + ctl::OPPONENT);
        wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(o + act::X) ? 0 : 1);
    }
    leave(c);
}

// The fighting states past the vitality test: W = the retarget timer; the input step is `input`.
void fighting(sh2_ctx *c, int32_t w, uint32_t input) {
    if (w > 0) {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x060A2852u, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x060A285Au);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x04FFu);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, input, 0x060A2874u, c->r[13]);
    GCALL_ARGS(c, c->r[9], 0x060A287Cu, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GCALL_ARGS(c, st032::F_060A2C08, 0x060A288Au, c->r[13]);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}

void control(sh2_ctx *c) {
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[8] = 48;
    const uint32_t k = c->r[13], a = c->r[14];
    if (rd16(k + ctl::STATE) < c->r[8] && (rd16(a + act::STATE) >= 2 || rd16(a + act::RUN) == 0)) {
        wr16(k + ctl::STATE, c->r[8]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave(c);
        wr16(a + act::HELD, c->r[12]);
        wr16(a + act::PRESSED, c->r[12]);
        wr16(a + act::CHANGED, c->r[12]);
    }
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    const uint32_t t = rd16(a + act::STATE);
    const int32_t w = rds16(k + ctl::RETARGET);
    switch (rd16(k + ctl::STATE)) {
    case 0:
        if (t == 0) return leave(c);
        wr16(k + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A2798u, c->r[14]);
        return standing_rest(c);
    case 1:
        if (t == 0) return leave(c);
        wr16(k + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A27C2u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x060A27CAu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 64);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + WATCHING, 1);
        wr8(c->r[14] + act::BOUNDS_OFF, 1);
        wr16(c->r[13] + ctl::STATE, 18);
        return leave(c);
    case 19:
        if (t == 1 && rds16(a + act::POINTS) < rds16(a + act::POINTS_MAX) / 2) {
            wr16(k + ctl::STATE, 32);
            return leave(c);
        }
        return fighting(c, w, game::F_0606C70E);
    case 16: return fighting(c, w, game::F_0606C70E);
    case 17: return fighting(c, w, game::F_0606C8B4);
    case 18:
        if ((int32_t)rd32(a + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - PAST))
            return off_stage(c);
        GCALL_ARGS(c, c->r[9], 0x060A2906u, c->r[14]);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave(c);
        return watching(c);
    case 32: {
        if (rd8(a + act::ACTION) == 16) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x060A2B2Eu, c->r[14]);
            GCALL_ARGS(c, game::F_0606C612, 0x060A2B36u, c->r[14]);
            wr8(c->r[14] + act::ACTION, 65);
            wr8(c->r[14] + act::MOTION, 1);
            wr8(c->r[14] + act::BOUNDS_OFF, 1);
            wr32(c->r[14] + act::VX, 0x00030000u);
        }
        const int32_t x = (int32_t)rd32(c->r[14] + act::X);
        if (x > (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + PAST) ||
            x < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - PAST))
            return off_stage(c);
        GCALL_ARGS(c, c->r[9], 0x060A2B88u, c->r[14]);
        return fleeing_end(c);
    }
    case 48: wr16(k + ctl::STATE, 49); [[fallthrough]];
    case 49: c->pr = pop(c); return st032_060A2BE2(c);
    default: return leave(c);
    }
}

}  // namespace

// 060A26EA: the control task of record R4.
SH2_ENTRY void st032_060A26EA(sh2_ctx *c) {
    control(c);
}
// 060A2798: state 0 past the reset of the action fields (the frame pushed, R13 and R14 as above).
SH2_ENTRY void st032_060A2798(sh2_ctx *c) {
    standing_rest(c);
}
// 060A298E: the notice's end, R0 = the nearest opponent.
SH2_ENTRY void st032_060A298E(sh2_ctx *c) {
    notice_end(c);
}
// 060A2B88: the end of the flight's frame, R0 = the nearest opponent.
SH2_ENTRY void st032_060A2B88(sh2_ctx *c) {
    fleeing_end(c);
}
