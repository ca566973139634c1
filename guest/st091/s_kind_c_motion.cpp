// Kind C's own motion modes: 29, the spark burst (a spark every second call below frame 16); 30, the
// dive with its rebound on contact and its landing dust; 34, the double throw on the first ticks of
// frames 3 and 5. The sparks and the thrown objects are 320-byte objects of GAME.BIN's handlers.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t COUNTER = 180;  // u16 the spark burst's calls
constexpr uint32_t DUST = game::SPAWN_REQUEST;

// The facing sign 2 x facing - 1.
uint32_t sign(uint32_t a) {
    return 2u * rds8(a + act::FACING) - 1u;
}

}  // namespace

// 060A0972: motion mode 29, the spark burst, R4 = the actor (R13 from here on). Standing at the end (the
// exhausted action with the gauge below 0); else on every even call below frame 16 a spark at a random
// point in front, with a random speed; the calls counted.
SH2_ENTRY void st091_060A0972(sh2_ctx *c) {
    push_saves(c, st091::SAVES_060A0972);
    c->r[15] -= 4;
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        c->r[2] = (int32_t)rds16(c->r[13] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        pop_saves(c, st091::SAVES_060A0972);
        GJUMP(c, c->r[2]);
    }
    c->r[1] = rds16(c->r[13] + COUNTER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x060A0996u);
    if (c->r[0] != 0 || rd8(c->r[13] + act::FRAME) >= 16) goto count;
    GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x060A09AAu, 0x060A09BAu);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto count;
    GOBJECT_CLEAR(c, c->r[14], 8u, 0x060A09C4u);
    wr8(c->r[14] + act::KIND, 0);
    wr8(c->r[14] + act::ACTION, 75);
    wr8(c->r[14] + act::MOTION, 51);
    wr16(c->r[14] + act::COLOUR, 0x1850);
    GRANDOM(c, 0x060A0A02u);
    GABS(c, c->r[0] & 0x1Fu, 0x060A0A0Au);
    wr16(c->r[15], c->r[0] - 16);
    GRANDOM(c, 0x060A0A14u);
    GABS(c, c->r[0] & 0x3Fu, 0x060A0A1Cu);
    c->r[12] = c->r[0] + 16;
    GRANDOM(c, 0x060A0A24u);
    GABS(c, c->r[0] & 0x7FFFFu, 0x060A0A2Eu);
    c->r[11] = c->r[0] - 0x40000u;
    GRANDOM(c, 0x060A0A36u);
    GABS(c, c->r[0] & 0x3FFFFu, 0x060A0A40u);
    c->r[10] = 0u - c->r[0];
    {
        const uint32_t a = c->r[13], o = c->r[14];
        const uint32_t dx = sign(a) * (uint32_t)rds16(c->r[15]) * rds16(a + act::SCALE_X);
        wr32(o + act::X, rd32(a + act::X) - (dx << 8));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - ((c->r[12] * rds16(a + act::SCALE_Y)) << 8));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::VX, c->r[11]);
        wr32(o + act::VHEIGHT, c->r[10]);
        wr32(o + act::VDEPTH, 0);
        wr32(o + act::AX, 0);
        wr32(o + act::AHEIGHT, 0x00004000u);
        wr32(o + act::MOTION_WORD, 0);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
        wr16(o + act::SCALE, rd16(a + act::SCALE) * 2);
        wr16(o + obj::LIFE, 64);
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + obj::PARENT, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x060A0B6Au, c->r[13], c->r[14]);
count:
    wr16(c->r[13] + COUNTER, rd16(c->r[13] + COUNTER) + 1);
    c->r[15] += 4;
    pop_saves(c, st091::SAVES_060A0972);
    RTS(c);
}

// 060A0B84: motion mode 30, the dive, R4 = the actor (R14; R13 = 0). 060A0C18: the landing (R0 = the
// frame's offset, R4 = the dust's description record).
SH2_INNER(st091_kind_c_dive, 0x060A0B84u, 0x060A0C18u)
void st091_kind_c_dive(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A0C18u) goto landing;
    push_saves(c, st091::SAVES_060A0B84);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + act::FRAME) != 1 && rd8(c->r[14] + act::FRAME_LEN) != 255) goto end;
    if (rd8(c->r[14] + act::CONTACTS) & 0x07u) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A0BB4u, c->r[14]);
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 221);
        wr8(a + act::MOTION, 5);
        wr8(a + act::CROUCH, 0);
        wr8(a + act::AIR_JUMPS, 0);
        wr32(a + act::VX, 0xFFFE0000u);
        wr32(a + act::VHEIGHT, 0xFFFC0000u);
        wr32(a + act::AHEIGHT, 0x00004000u);
        pop_saves(c, st091::SAVES_060A0B84);
        RTS(c);
        return;
    }
    {
        const uint32_t a = c->r[14];
        const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
        wr32(a + act::X, rds8(a + act::FACING) == 0 ? x + v : x - v);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) goto end;
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    }
    c->r[0] = act::FRAME;
    c->r[4] = DUST;
landing:
    wr8(c->r[14] + c->r[0], rd8(c->r[14] + c->r[0]) + 1);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[13]);
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL(c, game::F_0607862C, 0x060A0C50u);
end:
    c->r[4] = c->r[14];
    c->r[0] = rds8(c->r[14] + act::ANIM_END);
    pop_saves(c, st091::SAVES_060A0B84);
    if (c->r[0] == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// 060A0C6C: motion mode 34, the double throw, R4 = the actor (R13). 060A0C7E: the end (standing, or the
// exhausted action with the gauge below 0). 060A0D06: a thrown object's blocks (R14 = it, R3 = the
// first clearing routine). 060A0D16: from its third block (R4 = the object, R3 = that block's routine).
SH2_INNER(st091_kind_c_throw, 0x060A0C6Cu, 0x060A0C7Eu, 0x060A0D06u, 0x060A0D16u)
void st091_kind_c_throw(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x060A0C6Cu: break;
    case 0x060A0C7Eu: goto end;
    case 0x060A0D06u: goto blocks;
    case 0x060A0D16u: goto blocks_rest;
    }
    push_saves(c, st091::SAVES_060A0C6C);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) goto end;
    if ((rd8(c->r[13] + act::FRAME) != 3 && rd8(c->r[13] + act::FRAME) != 5) ||
        rd16(c->r[13] + act::FRAME_TIMER) != 0)
        goto exit;
    GNEW_TASK(c, 320, 176, 528, game::F_0607C074, 0x060A0CE8u, 0x060A0CF8u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto exit;
    c->r[3] = game::F_0606CCFC;
blocks:
    GCALL_ARGS(c, c->r[3], 0x060A0D0Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A0D14u, c->r[14] + act::ANIM);
    c->r[4] = c->r[14];
    c->r[3] = game::F_0606CD3A;
blocks_rest:
    c->r[4] += act::BOXES;
    GCALL(c, c->r[3], 0x060A0D1Cu);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A0D24u, c->r[14] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A0D2Cu, c->r[14] + act::STATUS_OBJ);
    {
        const uint32_t a = c->r[13], o = c->r[14];
        wr16(o + obj::LIFE, 16);
        wr8(o + act::KIND, 0);
        wr8(o + act::MOTION, 28);
        wr8(o + obj::BOX_PATTERN, 4);
        wr16(o + act::COLOUR, 0x1870);
        c->macl = sign(a) * (uint32_t)rds16(a + act::SCALE_X);
        wr32(o + act::X, rd32(a + act::X) - c->macl * 0x2400u);
        c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x2400u;
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::VX, 0x00100000u);
        wr32(o + act::AHEIGHT, 0);
        wr32(o + act::AX, 0);
        wr32(o + act::VDEPTH, 0);
        wr32(o + act::VHEIGHT, 0);
        wr32(o + act::MOTION_WORD, 32);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 2));
    }
exit:
    pop_saves(c, st091::SAVES_060A0C6C);
    RTS(c);
    return;
end:
    c->r[4] = c->r[13];
    c->r[2] = (int32_t)rds16(c->r[13] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
    pop_saves(c, st091::SAVES_060A0C6C);
    GJUMP(c, c->r[2]);
}
