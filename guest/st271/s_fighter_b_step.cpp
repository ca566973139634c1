// Fighter B's per-frame step: the throw on the first tick of frame 3 of action 3 (an object through the
// stage's spawner and, for the actor type 57, the four satellites flying out on the diagonals), the
// small rising effect on every fourth tick while the fighter is high above its floor, the motion
// routine chosen through the overlay's motion table, and the checks once more on the re-run request.
// The frame: R14 to R8 pushed, then PR and MACL, and 8 bytes of locals; R8 and R9 hold the kernel's sine
// and cosine, R10 = 256, R12 = 0, R13 the spawn description record, R14 the actor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st271::SAVES_060A4982;

// The motion table: signed halfwords by motion mode - 5, offsets from MOTION_BASE.
constexpr uint32_t MOTION_TABLE = 0x060A5154u;
constexpr uint32_t MOTION_BASE = 0x060A5122u;
constexpr uint32_t MOTION_MODES = 37;

// The satellites: 320 bytes each under the satellites' handler, one parameter block each.
constexpr uint32_t SATELLITE_HANDLER = 0x060A6EBCu;
constexpr uint32_t SATELLITE_PARAMS = 0x06093D4Cu;  // four blocks of 0x40 bytes

// Each table value's call: a load, the call at +2 with R4 set in its delay slot, the return at +6.
uint32_t motion_return(uint32_t value) {
    return MOTION_BASE + value + 6;
}

// The motion routine of a table value the code knows, else 0.
uint32_t motion_routine(uint32_t value) {
    switch (value) {
    case 124: return st271::F_060A27E4;
    case 134: return st271::F_060A24E2;
    case 144: return st271::F_060A2AAC;
    case 154: return st271::F_060A2B8E;
    case 164: return st271::F_060A2C84;
    case 174: return st271::F_060A2F16;
    case 184: return st271::F_060A3056;
    case 194: return st271::F_060A3158;
    case 204: return st271::F_060A3262;
    case 214: return st271::F_060A33C6;
    case 224: return st271::F_060A34C8;
    case 234: return st271::F_060A3634;
    case 244: return st271::F_060A3768;
    case 254: return st271::F_060A3850;
    case 264: return st271::F_060A3954;
    case 274: return st271::F_060A3AA4;
    case 284: return st271::F_060A3C32;
    case 304: return game::F_0606943C;
    default: return 0;
    }
}

// The spawn description record's throw: the actor's position, -2.0 and -1.0 of speed, its scale,
// depth bias and colour, action 255, its facing.
void throw_request(sh2_ctx *c) {
    const uint32_t a = c->r[14], q = c->r[13];
    wr32(q + 0, a);
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    wr32(q + 16, 0xFFFE0000u);
    wr32(q + 20, 0xFFFF0000u);
    wr32(q + 24, c->r[12]);
    wr32(q + 28, c->r[12]);
    wr32(q + 32, c->r[12]);
    wr32(q + 36, c->r[12]);
    wr16(q + 42, rd16(a + act::SCALE));
    wr16(q + 44, c->r[12]);
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    wr16(q + 50, rd16(a + act::COLOUR));
    wr8(q + 52, 255);
    wr8(q + 55, rd8(a + act::FACING));
}

// The satellite R11's fields before its angle: its block, its number, mode 0, the colour above the
// owner's.
void satellite_head(sh2_ctx *c, uint32_t k) {
    const uint32_t s = c->r[11], a = c->r[14];
    wr32(s + act::PARAMS, SATELLITE_PARAMS + 0x40u * k);
    wr8(s + act::ACTION, 252 + k);
    wr8(s + act::MOTION, c->r[12]);
    wr16(s + act::COLOUR, rd16(a + act::COLOUR) + 16);
}

// The satellite R11's speeds and copied fields (s and c its sine and cosine), the owner last.
void satellite_tail(sh2_ctx *c, uint32_t sn, uint32_t cs) {
    const uint32_t s = c->r[11], a = c->r[14];
    wr32(s + act::DEPTH, rd32(a + act::DEPTH));
    wr32(s + act::VX, sn << 3);
    wr32(s + act::VHEIGHT, 0u - (cs << 3));
    wr32(s + act::VDEPTH, c->r[12]);
    wr32(s + act::AX, 0x00002000u);
    wr32(s + act::AHEIGHT, 0x00002000u);
    wr32(s + act::MOTION_WORD, 0x00002000u);
    wr8(s + act::FACING, c->r[12]);
    wr16(s + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr16(s + act::SCALE, rd16(a + act::SCALE));
    wr8(s + act::BIT, rd8(a + act::BIT));
    wr8(s + act::SLOT, rd8(a + act::SLOT));
    wr8(s + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr8(s + act::LEVEL, (rd8(a + act::LEVEL) >> 2) + 1);
    wr32(s + 8, a);
}

// The locals: the angle's sine at +0, its cosine at +4.
uint32_t local(sh2_ctx *c, uint32_t at) {
    return rd32(c->r[15] + at);
}

}  // namespace

// 060A4982: the per-frame step of fighter B R4. 060A5046: at the effect's remainder test (T = 1: a
// multiple of 4). 060A51E8: the delay slot of table value 194's call (R4 = the actor), on to the re-run
// test without a motion call. 060A524A: table value 294's call through R3 (R4 = the actor in its delay
// slot). The entry while the second satellite's height is being summed is not one of them: the
// registers it finds there are the routine's intermediate values.
SH2_INNER(st271_fighter_b_step, st271::F_060A4982, 0x060A5046u, 0x060A51E8u, 0x060A524Au)
void st271_fighter_b_step(sh2_ctx *c, uint32_t entry) {
    uint32_t value;
    switch (entry) {
    case 0x060A5046u: goto tested;
    case 0x060A51E8u: goto slot194;
    case 0x060A524Au: goto call294;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[8] = k0::F_06009764;
    c->r[9] = k0::F_06009772;
    c->r[10] = 256;
    c->r[12] = 0;
    c->r[13] = game::SPAWN_REQUEST;

    // The throw.
    if (rd8(c->r[14] + act::ACTION) != 3 || rd8(c->r[14] + act::FRAME) != 3 ||
        rd16(c->r[14] + act::FRAME_TIMER) != 0)
        goto effect;
    throw_request(c);
    GCALL_ARGS(c, st271::F_060A5AB2, 0x060A4A2Cu, c->r[13]);
    if (rd8(c->r[14] + act::KIND) != 57) goto effect;
    for (uint32_t k = 0; k < 4; ++k) {
        static constexpr uint32_t BACK[4][11] = {
            {0x060A4A3Au, 0x060A4A4Eu, 0x060A4A58u, 0x060A4A62u, 0x060A4A6Cu, 0x060A4A76u, 0x060A4A80u,
             0x060A4A9Eu, 0x060A4AA8u, 0x060A4AC6u, 0x060A4AF0u},
            {0x060A4B5Au, 0x060A4B6Eu, 0x060A4B78u, 0x060A4B82u, 0x060A4B8Cu, 0x060A4B96u, 0x060A4BA0u,
             0x060A4BBEu, 0x060A4BC8u, 0x060A4BE6u, 0x060A4C10u},
            {0x060A4CCAu, 0x060A4CDEu, 0x060A4CE8u, 0x060A4CF2u, 0x060A4CFCu, 0x060A4D06u, 0x060A4D10u,
             0x060A4D2Eu, 0x060A4D38u, 0x060A4D56u, 0x060A4D80u},
            {0x060A4DEAu, 0x060A4DFEu, 0x060A4E08u, 0x060A4E12u, 0x060A4E1Cu, 0x060A4E26u, 0x060A4E30u,
             0x060A4E4Eu, 0x060A4E58u, 0x060A4E76u, 0x060A4EA0u},
        };
        const uint32_t *back = BACK[k];
        GCALL_ARGS(c, k0::F_060094F4, back[0], 320);
        GCALL_ARGS(c, k0::F_06009478, back[1], 176, 528, c->r[0], SATELLITE_HANDLER);
        if (c->r[0] == 0) continue;
        c->r[11] = c->r[0];
        GCALL_ARGS(c, game::F_0606CCFC, back[2], c->r[11]);
        GCALL_ARGS(c, game::F_0606CD04, back[3], c->r[11] + 76);
        GCALL_ARGS(c, game::F_0606CD3A, back[4], c->r[11] + 100);
        GCALL_ARGS(c, game::F_0606CD5C, back[5], c->r[11] + 120);
        GCALL_ARGS(c, game::F_0606CDB8, back[6], c->r[11] + 196);
        satellite_head(c, k);
        GCALL_ARGS(c, c->r[8], back[7], 128 + 256 * k);
        wr32(c->r[15], c->r[0]);
        GCALL_ARGS(c, c->r[9], back[8], 128 + 256 * k);
        wr32(c->r[15] + 4, c->r[0]);
        // X: the owner's plus (s x its X scale / 256) x 64.
        c->r[1] = local(c, 0) * (uint32_t)rds16(c->r[14] + act::SCALE_X);
        c->r[0] = c->r[10];
        GCALL(c, k0::F_0601B6A0, back[9]);
        wr32(c->r[11] + act::X, rd32(c->r[14] + act::X) + (c->r[0] << 6));
        // Height: the owner's less its height scale x 0x4000 and (c x that scale / 256) x 64.
        c->r[1] = local(c, 4) * (uint32_t)rds16(c->r[14] + act::SCALE_Y);
        c->r[0] = c->r[10];
        GCALL(c, k0::F_0601B6A0, back[10]);
        wr32(c->r[11] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) -
                                         (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x4000u - (c->r[0] << 6));
        satellite_tail(c, local(c, 0), local(c, 4));
    }

effect:
    // The rising effect: high above the floor, in action 16 or later, while +242 is not negative.
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) <= (int32_t)(rd32(c->r[14] + act::FLOOR) + 0xFFC00000u) ||
        rd8(c->r[14] + act::ACTION) < 16 || (int32_t)rds16(c->r[14] + act::POINTS) < 0)
        goto motion;
    c->r[1] = (uint32_t)rds16(c->r[14] + act::TICKS);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, 0x060A5042u);
    c->t = c->r[0] == 0;
tested:
    if (!c->t) goto motion;
    GCALL(c, k0::F_06012336, 0x060A504Eu);
    c->r[4] = c->r[0] & 0x3FFu;
    wr32(c->r[15] + 4, c->r[4]);
    GCALL(c, c->r[8], 0x060A5058u);
    wr32(c->r[15], c->r[0]);
    c->r[4] = local(c, 4);
    GCALL(c, c->r[9], 0x060A5062u);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL(c, k0::F_06012336, 0x060A506Au);
    c->r[1] = c->r[0];
    c->r[0] = 80;
    GCALL(c, k0::F_0601B86C, 0x060A5072u);
    c->r[1] = 0x4000;
    GCALL(c, k0::F_0601B6A0, 0x060A507Au);
    c->r[11] = c->r[0];
    wr16(c->r[13] + 42, c->r[10]);
    c->r[1] = local(c, 0);
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060A508Au);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + (((uint32_t)rds16(c->r[14] + act::SCALE) * c->r[0]) << 8));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT));
    c->r[1] = local(c, 4);
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060A50A6u);
    wr32(c->r[13] + 12,
         rd32(c->r[14] + act::DEPTH) - (((uint32_t)rds16(c->r[14] + act::SCALE) * c->r[0]) << 8));
    wr32(c->r[13] + 16, c->r[12]);
    wr32(c->r[13] + 20, c->r[12]);
    wr32(c->r[13] + 24, c->r[12]);
    wr32(c->r[13] + 28, c->r[12]);
    wr32(c->r[13] + 32, 0xFFFFF000u);
    wr32(c->r[13] + 36, c->r[12]);
    wr16(c->r[13] + 40, 64);
    wr8(c->r[13] + 52, 75);
    wr8(c->r[13] + 54, 2);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, c->r[12]);
    GCALL_ARGS(c, game::F_06077FFC, 0x060A50FAu, c->r[13]);

motion:
    c->r[0] = rd8(c->r[14] + act::MOTION);
    if (c->r[0] - 5 >= MOTION_MODES) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606943C, motion_return(304));
        goto rerun;
    }
    value = (uint32_t)rds16(MOTION_TABLE + 2 * (c->r[0] - 5));
    c->r[0] = value;
    if (value == 294) {
        c->r[3] = st271::F_060A3DD8;
        goto call294;
    }
    {
        const uint32_t routine = motion_routine(value);
        if (routine == 0) GJUMP(c, MOTION_BASE + value);  // the code there ends the routine
        c->r[3] = routine;
        c->r[4] = c->r[14];
        GCALL(c, routine, motion_return(value));
        goto rerun;
    }
slot194:
    c->r[4] = c->r[14];
    goto rerun;
call294:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], motion_return(294));
rerun:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st271::F_060A4918, 0x060A5268u);
        wr8(c->r[14] + act::RERUN, c->r[12]);
    }
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}
