// ST071.BIN's kind C fighter's motion modes 28 and 29, the moves paid with gauge points, written once
// against ST071.BIN's addresses for the stages that hold the kind at a shift (ST152.BIN's character B,
// 0x2694 lower). Both are scaled by the fighter's power P = 256 + 16 x its stat +268 (kept on the stack):
// the power object under an effect high above the fighter at animation step 2, and the stream of small
// objects every second sub-step. Both end in the exhausted action when the gauge has gone negative, else
// standing.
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

enum power_from : int { PW_TOP, PW_PUSHED, PW_REQUEST, PW_HEIGHT, PW_ALLOCATE, PW_WORD };

// Mode 28. R13 = the fighter, R12 = 0, R14 = the power object; P at the stack top. PW_REQUEST enters at
// the effect request with R1 = the fighter's X and R3 = s x its scale; PW_WORD at the power word with
// R3 = P.
void power(sh2_ctx *c, const sh2_reloc *m, power_from e) {
    if (e == PW_REQUEST) goto request;
    if (e == PW_HEIGHT) goto height;
    if (e == PW_ALLOCATE) goto allocate;
    if (e == PW_WORD) goto word;
    push_saves(c, st071::SAVES_0609D1E4, e == PW_PUSHED ? 2 : 0);
    c->r[13] = c->r[4];
    push(c, 256u + 16u * rd8(c->r[13] + POWER_STAT));
    if (rds8(c->r[13] + act::ANIM_END) == 1) return end_move(c, st071::SAVES_0609D1E4);
    if (rd16(c->r[13] + act::FRAME_TIMER) != 0 || rd8(c->r[13] + act::FRAME) != 2)
        return leave(c, st071::SAVES_0609D1E4);
    c->r[12] = 0;
    c->r[4] = game::SPAWN_REQUEST;
    c->r[1] = rd32(c->r[13] + act::X);
    c->macl = side(c->r[13]) * (uint32_t)rds16(c->r[13] + act::SCALE);
    c->r[2] = c->r[3] = c->macl;
request:
    c->macl = c->r[3] * 0x600u;
    wr32(game::SPAWN_REQUEST + 4, c->r[1] + c->macl);
    c->macl = (uint32_t)rds16(c->r[13] + act::SCALE) * 0x7800u;
    c->r[1] = rd32(c->r[13] + act::HEIGHT) - c->macl;
    c->r[0] = act::HEIGHT;
    c->r[4] = game::SPAWN_REQUEST;
height : {
    // R1 = the request's height, R4 = the request, R0 = 128, R12 = 0.
    const uint32_t q = c->r[4], f = c->r[13];
    const uint32_t scale = (uint32_t)rds16(f + act::SCALE);
    wr32(q + 8, c->r[1]);
    wr32(q + 12, rd32(f + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(q + off, c->r[12]);
    wr16(q + 42, scale);
    wr8(q + 52, 17);
    wr8(q + 54, c->r[12]);
    wr16(q + 50, 0x18A0);
    wr8(q + 55, rd8(f + act::FACING));
    wr16(q + 46, rd16(f + act::DEPTH_BIAS) - 1u);
}
    GCALL_ARGS(c, game::F_06077FFC, img(m, 0x0609D2EEu), game::SPAWN_REQUEST);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609D2FAu));
allocate:
    GCALL_ARGS(c, k0::F_06009478, img(m, 0x0609D308u), 0xB0u, 0x210u, c->r[0], game::F_0607C074);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return leave(c, st071::SAVES_0609D1E4);
    KIND_C_CLEAR_BLOCKS(c, img(m, 0x0609D314u));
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
    }
    c->r[3] = rd32(c->r[15]);
word : {
    const uint32_t o = c->r[14], f = c->r[13];
    wr32(o + 156, (uint32_t)((int32_t)c->r[3] / 32));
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

enum stream_from : int { ST_TOP, ST_END, ST_BODY, ST_SET_UP, ST_FACING, ST_OWNER };

// Mode 29. R13 = the fighter, R14 = the counter, then the new object; P at the stack top.
void stream(sh2_ctx *c, const sh2_reloc *m, stream_from e) {
    if (e == ST_END) goto end_jump;
    if (e == ST_SET_UP) goto set_up;
    if (e == ST_FACING) goto facing;
    if (e == ST_OWNER) goto owner;
    if (e == ST_BODY) goto body;
    push_saves(c, st071::SAVES_0609D432);
    c->r[13] = c->r[4];
    c->r[0] = act::MODE_TIMER;
    c->r[2] = 256;
    c->r[3] = rd8(c->r[13] + POWER_STAT);
body:
    // R0 = 180, R2 = 256, R3 = the power stat: P pushed, then the counter.
    push(c, c->r[2] + (c->r[3] << 4));
    c->r[14] = rds16(c->r[13] + c->r[0]);
    if ((int32_t)c->r[14] > 128) {
        // The end: the setter by the gauge in R1, then P dropped, the frame popped and the jump to R1.
        c->r[4] = c->r[13];
        c->r[1] = (int32_t)rds16(c->r[13] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        goto end_jump;
    }
    GREMAINDER(c, c->r[14], 2u, img(m, 0x0609D458u));
    if (c->r[0] != 0 || (int32_t)c->r[14] < 8 || c->r[14] >= 112) goto count;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609D4B0u));
    GCALL_ARGS(c, k0::F_06009478, img(m, 0x0609D4C0u), 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
    c->r[14] = c->r[0];
    c->t = c->r[14] == 0;
set_up:
    if (c->t) goto count;
    KIND_C_CLEAR_BLOCKS(c, img(m, 0x0609D4D0u));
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
        c->r[3] = rd8(f + act::FACING);
    }
facing : {
    const uint32_t o = c->r[14], f = c->r[13];
    wr8(o + obj::FACING, c->r[3]);
    wr16(o + obj::DEPTH_BIAS, rd16(f + act::DEPTH_BIAS) - 1u);
    c->macl = (uint32_t)rds16(f + act::SCALE) * rd32(c->r[15]);
    wr16(o + obj::SCALE, (uint32_t)((int32_t)(c->macl * 2u) / 256));
    wr8(o + act::BIT, rd8(f + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(f + act::SAVED_SIDE));
}
owner:
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609D57Cu), c->r[13], c->r[14]);
count:
    wr16(c->r[13] + act::MODE_TIMER, rd16(c->r[13] + act::MODE_TIMER) + 1u);
    leave(c, st071::SAVES_0609D432);
    return;
end_jump:
    c->r[15] += 4;
    pop_saves(c, st071::SAVES_0609D432);
    GJUMP(c, c->r[1]);
}

#undef KIND_C_CLEAR_BLOCKS

}  // namespace

// 0609D1E4 (canonical): motion mode 28, R4 = the fighter. 0609D1E8: past its first two pushes (R14 and
// R13). 0609D294: at the effect request (R13 = the fighter, R12 = 0, R1 = its X, R3 = s x its scale, the
// frame and P pushed). 0609D2FA: at the power object's allocation (R0 = its record count). 0609D3A0: at
// the power word (R14 = the object, R13 = the fighter, R3 = P).
SH2_BODY(stg_0609D1E4, st071::F_0609D1E4, st071::F_0609D1E8, st071::F_0609D294, st071::F_0609D2FA,
         st071::F_0609D3A0)
void stg_0609D1E4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    power(c, m,
          entry == st071::F_0609D1E8   ? PW_PUSHED
          : entry == st071::F_0609D294 ? PW_REQUEST
          : entry == st071::F_0609D2FA ? PW_ALLOCATE
          : entry == st071::F_0609D3A0 ? PW_WORD
                                       : PW_TOP);
}

// 0609D2B0 (canonical): mode 28 at its request's height store (R1 = the height, R4 = the request, R0 =
// 128, R12 = 0, R13 = the fighter, the frame and P pushed), then the upper object and the power object.
SH2_BODY(stg_0609D2B0, st071::F_0609D2B0)
void stg_0609D2B0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    power(c, m, PW_HEIGHT);
}
// 0609D448 (canonical): mode 29's body past its pushes (R0 = 180, R2 = 256, R3 = the power stat, R13 =
// the fighter): P pushed, then as from the head.
SH2_BODY(stg_0609D448, st071::F_0609D448)
void stg_0609D448(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    stream(c, m, ST_BODY);
}

// 0609D432 (canonical): motion mode 29, R4 = the fighter. 0609D468: the end, P dropped, the frame popped
// and the jump to the setter in R1 (R4 = the fighter as the body holds it there); 0609D4C8: past the
// allocation (T = it failed, R14 = the object, R13 = the fighter, the frame and P pushed); 0609D536 at the
// object's facing (R3 = the fighter's facing), 0609D576 at its owner link, both with R14, R13, the frame
// and P as there.
SH2_BODY(stg_0609D432, st071::F_0609D432, st071::F_0609D468, st071::F_0609D4C8, st071::F_0609D536,
         st071::F_0609D576)
void stg_0609D432(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    stream(c, m,
           entry == st071::F_0609D468   ? ST_END
           : entry == st071::F_0609D4C8 ? ST_SET_UP
           : entry == st071::F_0609D536 ? ST_FACING
           : entry == st071::F_0609D576 ? ST_OWNER
                                        : ST_TOP);
}
