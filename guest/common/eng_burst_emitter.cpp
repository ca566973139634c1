// The burst emitter: an invisible task that stands for 65 frames and throws large objects out of its
// point in random directions around the vertical axis while its frame count is below 32 (every +92
// frames), with an upward speed that grows and a scale that shrinks every 8 frames; it leaves two
// effect objects at its place (frames 0 and 20). The thrown objects run the step the creator chose.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 4;  // the cosine of the throw's angle

void leave(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, vs::SAVES_0607D61C);
    RTS(c);
}

// One frame from the chain's saves on (`from`: the saves its callers already pushed). R14 = the
// emitter, R13 = the thrown object, R12 = the request, R11 = the sine of the throw's angle.
void burst_emitter(sh2_ctx *c, const sh2_reloc *m, int from) {
    push_saves(c, vs::SAVES_0607D61C, from);
    if (from == 0) c->r[14] = c->r[4];
    c->r[15] -= LOCALS;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) return leave(c);
        wr32(c->r[14] + obj::FLOOR, 0);
        wr8(c->r[14] + obj::SIDE, rd8(c->r[14] + obj::SAVED_SIDE));
        wr16(c->r[14] + obj::BASE_COLOUR, rd16(c->r[14] + obj::COLOUR));
        wr8(c->r[14] + obj::CONTACTS, 0);
        wr16(c->r[14] + obj::FRAME_TIMER, 0);
        wr32(c->r[14] + obj::VHEIGHT, 0xFFF00000u);
        wr16(c->r[14] + obj::STATE, 1);
        break;
    case 1: break;
    case 2: wr16(c->r[14] + obj::STATE, 3); return leave(c);
    case 3:
        c->r[4] = c->r[14];
        c->r[15] += LOCALS;
        pop_saves(c, vs::SAVES_0607D61C);
        GJUMP(c, k0::F_060093FA);
    default: return leave(c);
    }
    if (rd8(k0::STORY_PAUSE) != 0) return leave(c);
    if ((int16_t)rd16(c->r[14] + obj::FRAME_TIMER) > 64) {
        wr16(c->r[14] + obj::STATE, 2);
        return leave(c);
    }
    c->r[12] = bss(m, vs::SPAWN_REQUEST);
    c->r[1] = rds16(c->r[14] + obj::FRAME_TIMER);
    c->r[0] = 20;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0607D6ACu));
    if (c->r[0] == 0 && (int16_t)rd16(c->r[14] + obj::FRAME_TIMER) < 32) {
        const uint32_t a = c->r[14], q = c->r[12];
        const int32_t s = rds16(a + obj::SCALE);
        wr32(q + 4, rd32(a + obj::X));
        wr32(q + 8, rd32(a + obj::HEIGHT));
        wr32(q + 12, rd32(a + obj::DEPTH));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(q + off, 0);
        wr16(q + 42, (uint32_t)(s + s / 2));
        wr8(q + 52, 65);
        wr8(q + 54, 0);
        wr16(q + 50, rd16(a + obj::COLOUR) | 0x1800u);
        wr8(q + 55, rd8(a + obj::FACING));
        wr16(q + 46, rd16(a + obj::DEPTH_BIAS));
        c->r[4] = q;
        GCALL(c, img(m, vs::F_060790F4), img(m, 0x0607D716u));
    }
    c->r[1] = rds16(c->r[14] + obj::FRAME_TIMER);
    c->r[0] = 8;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0607D720u));
    if (c->r[0] == 7) {
        const int32_t w = rds16(c->r[14] + obj::SCALE);
        wr32(c->r[14] + obj::VHEIGHT, rd32(c->r[14] + obj::VHEIGHT) + 0xFFE80000u);
        wr16(c->r[14] + obj::SCALE, (uint32_t)(w - w / 8));
    }
    c->r[1] = rds16(c->r[14] + obj::FRAME_TIMER);
    c->r[0] = rd8(c->r[14] + obj::FRAME_LEN);
    GCALL(c, k0::F_0601B7A4, img(m, 0x0607D758u));
    if (c->r[0] != 0 || (int16_t)rd16(c->r[14] + obj::FRAME_TIMER) >= 32) goto count;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0607D772u));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x0607D77Eu));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto count;
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0607D78Eu));
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0607D796u));
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0607D79Eu));
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0607D7A6u));
    c->r[4] = c->r[13] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0607D7AEu));
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr8(o + obj::KIND, rd8(a + obj::KIND));
        wr8(o + obj::ANIMATION, rd8(a + obj::ANIMATION));
        wr8(o + obj::STEP, rd8(a + obj::STEP));
        wr16(o + obj::COLOUR, rd16(a + obj::COLOUR));
        wr32(o + obj::X, rd32(a + obj::X));
        wr32(o + obj::HEIGHT, rd32(a + obj::HEIGHT));
        wr32(o + obj::DEPTH, rd32(a + obj::DEPTH));
    }
    GCALL(c, k0::F_06012336, img(m, 0x0607D7DCu));
    c->r[4] = c->r[0] & 0x3FFu;
    GCALL(c, k0::F_0601BBBC, img(m, 0x0607D7E4u));
    c->r[4] = c->r[0];
    GCALL(c, k0::F_06009764, img(m, 0x0607D83Eu));
    c->r[11] = (uint32_t)(int32_t)(int16_t)c->r[0];
    GCALL(c, k0::F_06009772, img(m, 0x0607D846u));
    wr16(c->r[15], c->r[0]);
    c->r[1] = c->r[11];
    c->r[0] = 682;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607D852u));
    c->macl = (uint32_t)rds16(c->r[14] + obj::SCALE) * c->r[0];
    wr32(c->r[13] + 136, c->macl << 8);
    wr32(c->r[13] + 140,
         (uint32_t)((int32_t)rd32(c->r[14] + obj::VHEIGHT) / 256) * rds16(c->r[14] + obj::SCALE));
    c->r[1] = rds16(c->r[15]);
    c->r[0] = 682;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607D894u));
    c->macl = (uint32_t)rds16(c->r[14] + obj::SCALE) * c->r[0];
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + obj::VDEPTH, c->macl << 8);
        wr32(o + obj::ADEPTH, 0);
        wr32(o + obj::AHEIGHT, 0);
        wr32(o + obj::AX, 0);
        wr8(o + obj::FACING, rd8(a + obj::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + obj::DEPTH_BIAS));
    }
    GCALL(c, k0::F_06012336, img(m, 0x0607D8C2u));
    c->r[4] = c->r[0] & (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) / 2);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0607D8D8u));
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr16(o + obj::SCALE, rd16(a + obj::SCALE) + c->r[0]);
        wr8(o + obj::BIT, rd8(a + obj::BIT));
        wr8(o + obj::SAVED_SIDE, rd8(a + obj::SAVED_SIDE));
        wr32(o + obj::PARENT, a);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x0607D8FCu));
count:
    wr16(c->r[14] + obj::FRAME_TIMER, rd16(c->r[14] + obj::FRAME_TIMER) + 1);
    leave(c);
}

}  // namespace

// 0607D61C (canonical): one frame of burst emitter R4; the chain entries 0607D620 to 0607D626 each
// push one save more (0607D626 the last two), entered with R14 = the emitter.
SH2_BODY(eng_0607D61C, vs::F_0607D61C, vs::F_0607D620, vs::F_0607D622, vs::F_0607D624, vs::F_0607D626)
void eng_0607D61C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int from = 0;
    if (entry == vs::F_0607D620)
        from = 1;
    else if (entry == vs::F_0607D622)
        from = 2;
    else if (entry == vs::F_0607D624)
        from = 3;
    else if (entry == vs::F_0607D626)
        from = 4;
    burst_emitter(c, m, from);
}
