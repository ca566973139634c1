// The third kind's gauge specials in this stage's own frames: motion mode 44 (the spiral volley) and
// motion mode 45 (the companion and the summoned shots). Both end in the standing setter at the
// animation's end and work only in animation frame 2 (mode 44 also releases effects in frames 0 and 1).
// The angle of a tick is (timer * 32) & 1023; its sine and cosine lie in the two words of locals under
// the saves (the sine at R15, the cosine at R15 + 4, each a sign-extended longword). Every object is a
// 320-byte run of records 0xB0 to 0x20F whose five blocks GAME.BIN clears before its fields are
// written. R13 holds the fighter, R14 the object. The return points of the calls are chosen inside
// the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;

int32_t s32v(uint32_t v) {
    return (int32_t)v;
}
uint32_t exts16(uint32_t v) {
    return (uint32_t)(int32_t)(int16_t)v;
}
uint32_t muls16(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
    return c->macl;
}
// The angle of the frame timer, 1024 to a turn.
uint32_t tick_angle(sh2_ctx *c) {
    return (rds16(c->r[13] + act::FRAME_TIMER) << 5) & 0x3FFu;
}
// The volley's strength: 256 + 20 * the stat byte +268, read unsigned.
uint32_t volley_strength(sh2_ctx *c) {
    return 256u + 20u * rd8(c->r[13] + act::STATS + 2);
}
// The shots' strength: 176 + 8 * the stat byte +268, read signed.
uint32_t shot_strength(sh2_ctx *c) {
    return 176u + 8u * rds8(c->r[13] + act::STATS + 2);
}

void volley_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st112::SAVES_060A276A);
    RTS(c);
}
void shots_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st112::SAVES_060A2A32);
    RTS(c);
}

}  // namespace

// The blocks of the new object R14 cleared from the second on (the animation, box, motion and state
// blocks), the return points 8 apart from `ret`.
#define CLEAR_LATER_BLOCKS(ret)                                                                              \
    do {                                                                                                     \
        GCALL_ARGS(c, game::F_0606CD04, (ret), c->r[14] + obj::ANIM);                                        \
        GCALL_ARGS(c, game::F_0606CD3A, (ret) + 8u, c->r[14] + obj::BOXES);                                  \
        GCALL_ARGS(c, game::F_0606CD5C, (ret) + 16u, c->r[14] + obj::POS);                                   \
        GCALL_ARGS(c, game::F_0606CDB8, (ret) + 24u, c->r[14] + obj::STATE_BLOCK);                           \
    } while (0)

// 060A276A: mode 44, R4 = the fighter. 060A2798 the return to standing (the frame and locals pushed,
// R13 the fighter); 060A28DE the new projectile from its second clearing call on (the frame and locals
// pushed, the sine and cosine in them, R13 the fighter, R14 the projectile).
SH2_INNER(st112_volley, st112::F_060A276A, 0x060A2798u, 0x060A28DEu)
void st112_volley(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x060A2798u: goto stand;
    case 0x060A28DEu: goto blocks;
    case 0x060A298Eu: goto fields;  // the fields from their start (the entry below)
    default: break;
    }
    push_saves(c, st112::SAVES_060A276A);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
    stand:
        c->r[4] = c->r[13];
        c->r[15] += 8;
        pop_saves(c, st112::SAVES_060A276A);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    c->r[11] = volley_strength(c);
    if (rd8(c->r[13] + act::FRAME) < 3) {
        GREMAINDER(c, rd32(c->r[13] + act::MOTION_WORD), 20u, 0x060A27B6u);
        if (c->r[0] == 0) {
            // the effect sprite at the fighter, scaled by one and a half strengths
            c->r[12] = 0;
            c->r[4] = REQ;
            wr32(c->r[4] + 4, rd32(c->r[13] + act::X));
            wr32(c->r[4] + 8, rd32(c->r[13] + act::HEIGHT));
            wr32(c->r[4] + 12, rd32(c->r[13] + act::DEPTH));
            for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[4] + off, c->r[12]);
            c->r[3] = (uint32_t)(s32v(c->r[11]) / 2) + c->r[11];
            wr16(c->r[4] + 42, c->r[3]);
            wr16(c->r[4] + 46, rd16(c->r[13] + act::DEPTH_BIAS));
            wr16(c->r[4] + 50, 0x1880u);
            wr8(c->r[4] + 52, 65);
            wr8(c->r[4] + 54, c->r[12]);
            wr8(c->r[4] + 55, rd8(c->r[13] + act::FACING));
            GCALL(c, game::F_06077FFC, 0x060A2838u);
        }
        wr32(c->r[13] + act::MOTION_WORD, rd32(c->r[13] + act::MOTION_WORD) + 1);
    }
    if (rd8(c->r[13] + act::FRAME) != 2) return volley_leave(c);
    GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 64u, 0x060A2852u);
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x060A285Cu, 0x22u);
    GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 2u, 0x060A286Au);
    if (c->r[0] != 0) return volley_leave(c);
    c->r[14] = tick_angle(c);
    GCALL_ARGS(c, k0::F_06009764, 0x060A287Cu, c->r[14]);
    wr32(c->r[15], exts16(c->r[0]));
    GCALL_ARGS(c, k0::F_06009772, 0x060A2886u, c->r[14]);
    wr32(c->r[15] + 4, exts16(c->r[0]));
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607B5EA, 0x060A2892u, 0x060A28A2u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return volley_leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A28DEu, c->r[14]);
blocks:
    CLEAR_LATER_BLOCKS(0x060A28E6u);
fields:
    // the projectile: on a circle of radius 4q (q = strength / 32) around the fighter, rising
    c->r[11] = volley_strength(c);
    c->r[12] = 0;
    GDIVIDE(c, c->r[11], 32u, 0x060A2912u);
    c->r[10] = c->r[0] << 2;
    c->r[1] = muls16(c, rd32(c->r[15]), rd16(c->r[13] + act::SCALE_X));
    GDIVIDE(c, c->r[1], 256u, 0x060A2922u);
    wr32(c->r[14] + obj::X, rd32(c->r[13] + act::X) + c->r[10] * c->r[0]);
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + act::HEIGHT));
    c->r[1] = muls16(c, rd32(c->r[15] + 4), rd16(c->r[13] + act::SCALE_Y));
    GDIVIDE(c, c->r[1], 256u, 0x060A293Au);
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH) - c->r[10] * c->r[0]);
    wr8(c->r[14] + obj::ANIMATION, 10);
    wr32(c->r[14] + obj::VX, c->r[12]);
    wr32(c->r[14] + obj::VHEIGHT, 0u - (c->r[11] << 10));
    wr32(c->r[14] + obj::VDEPTH, c->r[12]);
    wr32(c->r[14] + obj::AX, c->r[12]);
    wr32(c->r[14] + obj::AHEIGHT, c->r[12]);
    wr32(c->r[14] + obj::ADEPTH, c->r[12]);
    wr16(c->r[14] + obj::COLOUR, 0x1880u);
    wr16(c->r[14] + obj::SCALE, c->r[11]);
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS));
    wr16(c->r[14] + obj::HEADING, c->r[12]);
    wr16(c->r[14] + obj::LIFE, 32);
    wr8(c->r[14] + obj::KIND, 1);
    wr8(c->r[14] + obj::FACING, rd8(c->r[13] + act::FACING));
    wr8(c->r[14] + act::BIT, rd8(c->r[13] + act::BIT) - 4u);
    wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    wr8(c->r[14] + obj::STEP, 35);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    c->r[15] += 8;
    pop_saves(c, st112::SAVES_060A276A);
    GJUMP(c, game::F_0606F434);
}

// 060A298E: the rest of the projectile's set-up, among its field stores past the three divisions, the
// registers there not known. The fields before the point, from the last clearing call's return on, only
// load, divide by the kernel's divide (whose only effect is on registers) and store values the run
// stores again unchanged: the row runs the fields from their start, with the frame's locals (the sine
// and the cosine), R13 the fighter and R14 the projectile, and ends in the stats copy's tail call.
SH2_ENTRY void st112_060A298E(sh2_ctx *c) {
    st112_volley(c, 0x060A298Eu);
}

// 060A2A32: mode 45, R4 = the fighter: it pushes R14 and R13 and goes on at 060A2A36, the body, which
// pushes the rest of the frame (entered there with R14 and R13 pushed).
SH2_INNER(st112_shots, st112::F_060A2A32, 0x060A2A36u)
void st112_shots(sh2_ctx *c, uint32_t entry) {
    int pushed = 0;
    if (entry == 0x060A2A36u) {
        pushed = 2;
    }
    push_saves(c, st112::SAVES_060A2A32, pushed);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[15] += 8;
        pop_saves(c, st112::SAVES_060A2A32);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    if (rd8(c->r[13] + act::FRAME) != 2) return shots_leave(c);
    if (rds16(c->r[13] + act::FRAME_TIMER) == 0) {
        // the companion, linked both ways
        GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607CBDA, 0x060A2A6Au, 0x060A2A7Au);
        c->r[14] = c->r[0];
        if (c->r[14] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x060A2A86u, c->r[14]);
            CLEAR_LATER_BLOCKS(0x060A2A8Eu);
            wr32(c->r[14] + obj::PARENT, c->r[13]);
            wr16(c->r[14] + obj::FRAME_TIMER, 64);
            wr16(c->r[14] + obj::SCALE, rd16(c->r[13] + act::SCALE));
            wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS));
            wr8(c->r[14] + obj::FACING, rd8(c->r[13] + act::FACING));
            wr8(c->r[14] + act::BIT, rd8(c->r[13] + act::BIT));
            wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
            wr32(c->r[13] + act::STATUS_OBJ, c->r[14]);
            GCALL_ARGS(c, game::F_0606F434, 0x060A2AF2u, c->r[13], c->r[14]);
        }
    }
    GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 4u, 0x060A2B00u);
    if (c->r[0] != 0) return shots_leave(c);
    c->r[14] = tick_angle(c);
    GCALL_ARGS(c, k0::F_06009764, 0x060A2B12u, c->r[14]);
    wr32(c->r[15], exts16(c->r[0]));
    GCALL_ARGS(c, k0::F_06009772, 0x060A2B1Cu, c->r[14]);
    wr32(c->r[15] + 4, exts16(c->r[0]));
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607DBEE, 0x060A2B28u, 0x060A2B38u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return shots_leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A2B44u, c->r[14]);
    CLEAR_LATER_BLOCKS(0x060A2B4Cu);
    // the shot: from height 0 in front of the fighter, flying along the tick's angle
    c->r[11] = shot_strength(c);
    c->r[12] = 0;
    c->r[3] = rd8(c->r[13] + act::FACING) * 2u - 1u;
    c->r[2] = muls16(c, rd16(c->r[13] + act::SCALE_X), c->r[3]);
    wr32(c->r[14] + obj::X, rd32(c->r[13] + act::X) - c->r[2] * 9216u);
    wr32(c->r[14] + obj::HEIGHT, c->r[12]);
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
    GDIVIDE(c, rd32(c->r[15]) << 5, 256u, 0x060A2B8Cu);
    wr32(c->r[14] + obj::VX, c->r[11] * c->r[0]);
    wr32(c->r[14] + obj::VHEIGHT, c->r[12]);
    GDIVIDE(c, rd32(c->r[15] + 4) << 5, 256u, 0x060A2BA4u);
    wr32(c->r[14] + obj::VDEPTH, c->r[11] * c->r[0]);
    wr32(c->r[14] + obj::AX, c->r[12]);
    wr32(c->r[14] + obj::AHEIGHT, c->r[12]);
    wr32(c->r[14] + obj::ADEPTH, c->r[12]);
    wr16(c->r[14] + obj::COLOUR, 0x1850u);
    wr16(c->r[14] + obj::SCALE, c->r[11]);
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1u);
    wr16(c->r[14] + obj::HEADING, c->r[12]);
    wr16(c->r[14] + obj::COUNTER, 16);
    wr8(c->r[14] + obj::FACING, rd8(c->r[13] + act::FACING));
    wr8(c->r[14] + act::BIT, rd8(c->r[13] + act::BIT));
    wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    GCALL_ARGS(c, game::F_0606F434, 0x060A2BE2u, c->r[13], c->r[14]);
    c->r[4] = 0x20;
    c->r[15] += 8;
    pop_saves(c, st112::SAVES_060A2A32);
    GJUMP(c, k0::F_060082B4);
}

#undef CLEAR_LATER_BLOCKS
