// Kind C's motion modes 28 and 29, the moves paid with gauge points, both scaled by the fighter's power
// P = 256 + 16 x its stat +268 (kept on the stack): the power object under an effect high above the
// fighter at animation step 2, and the stream of small objects every second sub-step. Both end in the
// exhausted action when the gauge has gone negative, else standing.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t POWER_STAT = 268;  // u8 of the fighter: its power stat

uint32_t side(uint32_t a) {
    return 2u * rds8(a + act::FACING) - 1u;
}

// Drops P, pops the frame `saves` and ends the move: exhausted with a negative gauge, else standing.
void end_move(sh2_ctx *c, const sh2_saves &saves) {
    c->r[15] += 4;
    c->r[4] = c->r[13];
    const bool spent = (int32_t)rds16(c->r[13] + act::GAUGE) < 0;
    pop_saves(c, saves);
    GJUMP(c, spent ? game::F_0606C4EC : game::F_0606AA00);
}
void leave(sh2_ctx *c, const sh2_saves &saves) {
    c->r[15] += 4;
    pop_saves(c, saves);
    RTS(c);
}

// The five block clears of a new 320-byte object in R14.
#define KIND_C_CLEAR_BLOCKS(c, ret)                                                                          \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), game::F_0606CCFC, (ret));                                                                 \
        (c)->r[4] = (c)->r[14] + 76;                                                                         \
        GCALL((c), game::F_0606CD04, (ret) + 8u);                                                            \
        (c)->r[4] = (c)->r[14] + 100;                                                                        \
        GCALL((c), game::F_0606CD3A, (ret) + 16u);                                                           \
        (c)->r[4] = (c)->r[14] + 120;                                                                        \
        GCALL((c), game::F_0606CD5C, (ret) + 24u);                                                           \
        (c)->r[4] = (c)->r[14] + 196;                                                                        \
        GCALL((c), game::F_0606CDB8, (ret) + 32u);                                                           \
    } while (0)

enum power_from : int { PW_TOP, PW_PUSHED, PW_ALLOCATE };

// Mode 28. R13 = the fighter, R12 = 0, R14 = the power object; P at the stack top.
void power(sh2_ctx *c, power_from e) {
    if (e == PW_ALLOCATE) goto allocate;
    push_saves(c, st071::SAVES_0609D1E4, e == PW_PUSHED ? 2 : 0);
    c->r[13] = c->r[4];
    push(c, 256u + 16u * rd8(c->r[13] + POWER_STAT));
    if (rds8(c->r[13] + act::ANIM_END) == 1) return end_move(c, st071::SAVES_0609D1E4);
    if (rd16(c->r[13] + act::FRAME_TIMER) != 0 || rd8(c->r[13] + act::FRAME) != 2)
        return leave(c, st071::SAVES_0609D1E4);
    c->r[12] = 0;
    {
        const uint32_t q = game::SPAWN_REQUEST, f = c->r[13];
        const uint32_t scale = (uint32_t)rds16(f + act::SCALE);
        c->macl = side(f) * scale;
        wr32(q + 4, rd32(f + act::X) + c->macl * 0x600u);
        c->macl = scale * 0x7800u;
        wr32(q + 8, rd32(f + act::HEIGHT) - c->macl);
        wr32(q + 12, rd32(f + act::DEPTH));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(q + off, c->r[12]);
        wr16(q + 42, scale);
        wr8(q + 52, 17);
        wr8(q + 54, c->r[12]);
        wr16(q + 50, 0x18A0);
        wr8(q + 55, rd8(f + act::FACING));
        wr16(q + 46, rd16(f + act::DEPTH_BIAS) - 1u);
    }
    GCALL_ARGS(c, game::F_06077FFC, 0x0609D2EEu, game::SPAWN_REQUEST);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0609D2FAu);
allocate:
    GCALL_ARGS(c, k0::F_06009478, 0x0609D308u, 0xB0u, 0x210u, c->r[0], game::F_0607C074);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return leave(c, st071::SAVES_0609D1E4);
    KIND_C_CLEAR_BLOCKS(c, 0x0609D314u);
    {
        const uint32_t o = c->r[14], f = c->r[13];
        wr16(o + 182, 321);
        wr16(o + 180, 64);
        wr8(o + obj::KIND, c->r[12]);
        wr8(o + act::MOTION, 53);
        wr8(o + 108, 2);
        wr16(o + obj::COLOUR, 0x18A0);
        wr32(o + obj::X, rd32(f + act::X));
        wr32(o + obj::HEIGHT, rd32(f + act::HEIGHT));
        wr32(o + obj::DEPTH, rd32(f + act::DEPTH));
        for (uint32_t off = 152; off >= 136; off -= 4) wr32(o + off, c->r[12]);
        wr32(o + 156, (uint32_t)((int32_t)rd32(c->r[15]) / 32));
        wr8(o + obj::FACING, rd8(f + act::FACING));
        wr16(o + obj::SCALE, rd16(f + act::SCALE));
        wr8(o + act::BIT, rd8(f + act::BIT));
        wr8(o + act::SAVED_SIDE, 251);
    }
    c->r[5] = c->r[14];
    c->r[4] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, st071::SAVES_0609D1E4);
    GJUMP(c, game::F_0606F434);
}

}  // namespace

// 0609D1E4: motion mode 28, the power object.
SH2_ENTRY void st071_0609D1E4(sh2_ctx *c) {
    power(c, PW_TOP);
}
// 0609D1E8: mode 28 past its first two pushes (R14 and R13).
SH2_ENTRY void st071_0609D1E8(sh2_ctx *c) {
    power(c, PW_PUSHED);
}
// 0609D2FA: mode 28 at the power object's allocation (R0 = its record count).
SH2_ENTRY void st071_0609D2FA(sh2_ctx *c) {
    power(c, PW_ALLOCATE);
}

namespace {

enum stream_from : int { ST_TOP, ST_SET_UP };

// Mode 29. R13 = the fighter, R14 = the counter, then the new object; P at the stack top.
void stream(sh2_ctx *c, stream_from e) {
    if (e == ST_SET_UP) goto set_up;
    push_saves(c, st071::SAVES_0609D432);
    c->r[13] = c->r[4];
    push(c, 256u + 16u * rd8(c->r[13] + POWER_STAT));
    c->r[14] = rds16(c->r[13] + act::MODE_TIMER);
    if ((int32_t)c->r[14] > 128) return end_move(c, st071::SAVES_0609D432);
    GREMAINDER(c, c->r[14], 2u, 0x0609D458u);
    if (c->r[0] != 0 || (int32_t)c->r[14] < 8 || c->r[14] >= 112) goto count;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0609D4B0u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609D4C0u, 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
    c->r[14] = c->r[0];
    c->t = c->r[14] == 0;
set_up:
    if (c->t) goto count;
    KIND_C_CLEAR_BLOCKS(c, 0x0609D4D0u);
    {
        const uint32_t o = c->r[14], f = c->r[13];
        wr8(o + obj::KIND, 1);
        wr8(o + act::ACTION, 20);
        wr8(o + act::MOTION, 0);
        wr16(o + obj::COLOUR, 0x1870);
        wr32(o + obj::X, rd32(f + act::X));
        wr32(o + obj::HEIGHT, rd32(f + act::HEIGHT));
        wr32(o + obj::DEPTH, rd32(f + act::DEPTH));
        wr32(o + act::VDEPTH, 0);
        wr32(o + act::VHEIGHT, 0);
        wr32(o + act::VX, 0);
        wr32(o + act::MOTION_WORD, 0);
        wr32(o + act::AHEIGHT, 0);
        wr32(o + act::AX, 0);
        wr8(o + obj::FACING, rd8(f + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(f + act::DEPTH_BIAS) - 1u);
        c->macl = (uint32_t)rds16(f + act::SCALE) * rd32(c->r[15]);
        wr16(o + obj::SCALE, (uint32_t)((int32_t)(c->macl * 2u) / 256));
        wr8(o + act::BIT, rd8(f + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(f + act::SAVED_SIDE));
        wr32(o + obj::PARENT, f);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609D57Cu, c->r[13], c->r[14]);
count:
    wr16(c->r[13] + act::MODE_TIMER, rd16(c->r[13] + act::MODE_TIMER) + 1u);
    leave(c, st071::SAVES_0609D432);
}

#undef KIND_C_CLEAR_BLOCKS

}  // namespace

// 0609D432: motion mode 29, the stream.
SH2_ENTRY void st071_0609D432(sh2_ctx *c) {
    stream(c, ST_TOP);
}
// 0609D4C8: mode 29 past the allocation (T = it failed, R14 = the object).
SH2_ENTRY void st071_0609D4C8(sh2_ctx *c) {
    stream(c, ST_SET_UP);
}
