// Fighter B's jump arc (its motion routine 060A27E4, the directional jumps 27 to 29): a pair of GAME.BIN
// objects with sound 54 on every fourth tick of animation frame 0 in the jump's pattern, then the end
// that the airborne motions share (the move along the facing and by the height speed, the air jump, the
// landing). The airborne attack (060A34C8), which ends alike, is VS.BIN's types 55/57 mode, held
// (bodies.inc).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st271::SAVES_060A27E4;

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

// One pair's stores before its first object: the position (`k` the height offset per unit of +168) and
// the speeds; R13 the record, R14 the fighter, R9 = 2.0, R12 = 0.
void pair_start(sh2_ctx *c, uint32_t x, uint32_t k, uint32_t vx) {
    const uint32_t f = c->r[14];
    c->macl = (uint32_t)((int32_t)rds16(f + act::SCALE_Y) * (int32_t)k);
    wr32(SPAWN + 4, x);
    wr32(SPAWN + 8, rd32(f + act::HEIGHT) - c->macl);
    wr32(SPAWN + 12, rd32(f + act::DEPTH));
    wr32(SPAWN + 16, vx);
    wr32(SPAWN + 20, c->r[9]);
    wr32(SPAWN + 24, c->r[12]);
}

// s * w: the facing's sign (2 * facing - 1) times the spread +166, both signed.
uint32_t side(sh2_ctx *c) {
    c->r[2] = (uint32_t)(int32_t)rds8(c->r[14] + act::FACING);
    c->r[3] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_X);
    c->macl = (2 * c->r[2] - 1) * c->r[3];
    return c->macl;
}

// The landing by the action (R0's low byte; R14 the fighter, on its floor, the frame `S` pushed): standing
// with the checks 0x07 re-run from actions 60 and 117, GAME.BIN's landing by a tail jump from any other.
void landing_choice(sh2_ctx *c, const sh2_saves &S, uint32_t ret_stand) {
    const uint32_t action = c->r[0] & 0xFFu;
    if (action == 60 || action == 117) {
        GCALL_ARGS(c, game::F_0606AA00, ret_stand, c->r[14]);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606ACC0);
}

// The landing test (T = 1 at or past the floor, R4 = the floor): the height set to it, then the landing.
void landing_test(sh2_ctx *c, const sh2_saves &S, uint32_t ret_stand) {
    if (!c->t) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    wr32(c->r[14] + act::HEIGHT, c->r[4]);
    c->r[0] = rd8(c->r[14] + act::ACTION);
    c->r[4] = (uint32_t)(int32_t)rds8(c->r[14] + act::ACTION);
    landing_choice(c, S, ret_stand);
}

// The airborne motions' end (R14 the fighter, the frame `S` pushed): the move along the facing and by
// the height speed (the fall's acceleration forced to 0.25 once that speed is positive), the air jump
// on a new 0x10 while jumps are left, and at or past the floor the landing: standing with the checks
// 0x07 re-run from actions 60 and 117, GAME.BIN's landing by a tail jump from any other.
void fall_and_land(sh2_ctx *c, const sh2_saves &S, uint32_t ret_jump, uint32_t ret_stand) {
    {
        const uint32_t f = c->r[14];
        const uint32_t vx = rd32(f + act::VX);
        wr32(f + act::X, rds8(f + act::FACING) == 0 ? rd32(f + act::X) + vx : rd32(f + act::X) - vx);
        wr32(f + act::VHEIGHT, rd32(f + act::VHEIGHT) + rd32(f + act::AHEIGHT));
        wr32(f + act::HEIGHT, rd32(f + act::HEIGHT) + rd32(f + act::VHEIGHT));
        if ((int32_t)rd32(f + act::VHEIGHT) > 0) wr32(f + act::AHEIGHT, 0x4000);
    }
    if ((rd16(c->r[14] + act::PRESSED) & 0x0010u) && rd8(c->r[14] + act::AIR_JUMPS) != 0)
        GCALL_ARGS(c, game::F_0606ABD6, ret_jump, c->r[14]);
    c->r[4] = rd32(c->r[14] + act::FLOOR);
    c->t = (int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)c->r[4];
    landing_test(c, S, ret_stand);
}

}  // namespace

// 060A27E4: the arc of actor R4 (from fighter B's motion table). 060A28DE: the action-28 pair from its
// sound on (R13 the record, R14 the fighter, R2 the facing, R3 = +166, R9 = 2.0, R10 the sound request,
// R11 the spawner, R12 = 0), then the action-29 test and the move. 060A298E: the action-29 pair from its
// first record store on, past its sound (those registers, MACL = s * w), then the move.
SH2_INNER(st271_fighter_b_arc, st271::F_060A27E4, 0x060A28DEu, 0x060A298Eu)
void st271_fighter_b_arc(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A28DEu) goto pair_28;
    if (entry == 0x060A298Eu) goto pair_29;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = SPAWN;
    c->r[12] = 0;
    c->r[11] = game::F_06077FFC;
    c->r[10] = k0::F_060082B4;
    c->r[9] = 0x00020000;
    if (rd8(c->r[14] + act::FRAME) != 0) goto move;
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER), 4, 0x060A2800u);
    if (c->r[0] != 0) goto move;
    {
        const uint32_t f = c->r[14];
        wr32(SPAWN + 36, c->r[12]);
        wr32(SPAWN + 32, c->r[12]);
        wr32(SPAWN + 28, c->r[12]);
        wr16(SPAWN + 42, rd16(f + act::SCALE));
        wr8(SPAWN + 52, 66);
        wr8(SPAWN + 54, 1);
        wr16(SPAWN + 50, 0x1840);
        wr8(SPAWN + 55, rd8(f + act::FACING));
        wr16(SPAWN + 46, rd16(f + act::DEPTH_BIAS) - 1);
    }
    if (rd8(c->r[14] + act::ACTION) == 27) {
        GCALL_ARGS(c, c->r[10], 0x060A2852u, 0x36);
        pair_start(c, rd32(c->r[14] + act::X) + side(c) * 2048, 0x4000, 0xFFFF0000u);
        GCALL_ARGS(c, c->r[11], 0x060A2894u, c->r[13]);
        wr32(SPAWN + 4, rd32(c->r[14] + act::X) - side(c) * 2048);
        wr32(SPAWN + 16, 0x00010000);
        GCALL_ARGS(c, c->r[11], 0x060A28B6u, c->r[13]);
    }
    if (rd8(c->r[14] + act::ACTION) == 28) {
    pair_28:
        GCALL_ARGS(c, c->r[10], 0x060A28E2u, 0x36);
        pair_start(c, rd32(c->r[14] + act::X) + side(c) * 2048, 0x4400, 0xFFFE0000u);
        GCALL_ARGS(c, c->r[11], 0x060A2924u, c->r[13]);
        wr32(SPAWN + 4, rd32(c->r[14] + act::X) - side(c) * 2048);
        wr32(SPAWN + 16, 0xFFFF0000u);
        GCALL_ARGS(c, c->r[11], 0x060A2946u, c->r[13]);
    }
    if (rd8(c->r[14] + act::ACTION) == 29) {
        GCALL_ARGS(c, c->r[10], 0x060A2972u, 0x36);
        side(c);
    pair_29:
        pair_start(c, rd32(c->r[14] + act::X) + c->macl * 4096, 0x4400, 0);
        GCALL_ARGS(c, c->r[11], 0x060A29B6u, c->r[13]);
        wr32(SPAWN + 4, rd32(c->r[14] + act::X));
        wr32(SPAWN + 16, 0x00008000);
        GCALL_ARGS(c, c->r[11], 0x060A29D2u, c->r[13]);
    }
move:
    fall_and_land(c, S, 0x060A2A30u, 0x060A2A5Au);
}

// 060A2A36: the arc's landing test (T = 1 at or past the floor, R4 = the floor, R14 the fighter).
SH2_ENTRY void st271_060A2A36(sh2_ctx *c) {
    landing_test(c, S, 0x060A2A5Au);
}
