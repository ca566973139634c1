// The success roll of computer-controlled actors, the squash-and-stretch pulse and the start of a
// screen shake.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The remainder's base of the difficulty (1024, 512, 256); R2 = the difficulty byte.
uint32_t difficulty_base(sh2_ctx *c) {
    c->r[2] = rd8(k0::DIFFICULTY);
    return c->r[2] == 0 ? 1024u : c->r[2] == 1 ? 512u : 256u;
}

}  // namespace

// 06070050 (canonical): R0 = 1 when a random number modulo the difficulty's base (1024, 512, 256) is at
// most 4 x the third stat +268 plus the level +265 of actor R4, else 0. One draw per call.
SH2_BODY(eng_06070050, vs::F_06070050)
void eng_06070050(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06070050);
    c->r[14] = c->r[4];
    GRANDOM_MOD(c, difficulty_base(c), img(m, 0x0607005Au), img(m, 0x06070080u));
    c->r[3] = 4 * rd8(c->r[14] + 268) + rd8(c->r[14] + act::LEVEL);
    c->r[0] = c->r[0] <= c->r[3] ? 1u : 0u;
    pop_saves(c, vs::SAVES_06070050);
    RTS(c);
}

// 060700D2 (canonical): squash and stretch of block R4 with amplitude R5 and angle step R6: q = 0x4000 /
// amplitude; width +50 = 0x100 + sine(+58) / q, height +52 = 0x100 + sine(+58 + 0x200) / q (16-bit
// divisions), then the angle +58 moves on by the step.
SH2_BODY(eng_060700D2, vs::F_060700D2)
void eng_060700D2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060700D2);
    c->r[14] = c->r[4];
    c->r[13] = c->r[6];
    c->r[1] = 0x4000;
    c->r[0] = (uint32_t)(int32_t)(int16_t)(uint16_t)c->r[5];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060700E4u));
    c->r[12] = c->r[0];
    c->r[4] = rd16(c->r[14] + 58) & 0x3FFu;
    GCALL(c, k0::F_06009764, img(m, 0x060700F2u));
    c->r[1] = c->r[0];
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B754, img(m, 0x060700FAu));
    wr16(c->r[14] + 50, c->r[0] + 0x100);
    c->r[4] = (rd16(c->r[14] + 58) + 0x200) & 0x3FFu;
    GCALL(c, k0::F_06009764, img(m, 0x0607010Cu));
    c->r[1] = c->r[0];
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B754, img(m, 0x06070114u));
    wr16(c->r[14] + 52, c->r[0] + 0x100);
    wr16(c->r[14] + 58, rd16(c->r[14] + 58) + c->r[13]);
    pop_saves(c, vs::SAVES_060700D2);
    RTS(c);
}

// 06070164 (canonical): a shake in record R4 of strength R5 (half pixels) for R6 frames: nothing for
// 0 frames; else the sound by strength (25 below 5, 26 to 15, 27 from 16), amplitude +4 = strength <<
// 15, its step +8 = amplitude / frames (0 unless the frames are positive), frames +12.
SH2_BODY(eng_06070164, vs::F_06070164)
void eng_06070164(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    if ((c->r[6] & 0xFFFFu) == 0) RTS(c);
    push_saves(c, vs::SAVES_060700D2);
    c->r[14] = c->r[4];
    c->r[13] = (uint32_t)(int32_t)(int16_t)(uint16_t)c->r[5];
    c->r[12] = (uint32_t)(int32_t)(int16_t)(uint16_t)c->r[6];
    c->r[4] = (int32_t)c->r[13] < 5 ? 25u : (int32_t)c->r[13] < 16 ? 26u : 27u;
    GCALL(c, k0::F_060082B4, img(m, 0x06070190u));
    wr32(c->r[14] + 4, c->r[13] << 15);
    if ((int32_t)c->r[12] > 0) {
        c->r[1] = rd32(c->r[14] + 4);
        c->r[0] = c->r[12];
        GCALL(c, k0::F_0601B6A0, img(m, 0x060701A2u));
        wr32(c->r[14] + 8, c->r[0]);
    } else {
        wr32(c->r[14] + 8, 0);
    }
    wr16(c->r[14] + 12, c->r[12]);
    pop_saves(c, vs::SAVES_060700D2);
    RTS(c);
}
