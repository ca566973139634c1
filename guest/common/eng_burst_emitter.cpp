// The burst emitter: an invisible task that stands for 65 frames and throws large objects out of its
// point in random directions around the vertical axis while its frame count is below 32 (every +92
// frames), with an upward speed that grows and a scale that shrinks every 8 frames; it leaves two
// effect objects at its place (frames 0 and 20). The thrown objects run the step the creator chose.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 4;  // the cosine of the throw's angle

void leave(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, eng::SAVES_0607D61C);
    RTS(c);
}

// One frame from the chain's saves on (`from`: the saves its callers already pushed). R14 = the
// emitter, R13 = the thrown object, R12 = the request, R11 = the sine of the throw's angle.
void burst_emitter(sh2_ctx *c, const sh2_reloc *m, int from) {
    push_saves(c, eng::SAVES_0607D61C, from);
    if (from == 0) c->r[14] = c->r[4];
    c->r[15] -= LOCALS;
    switch (rd16(c->r[14] + 2)) {
    case 0:
        if (rd8(eng::PAUSE) != 0) return leave(c);
        wr32(c->r[14] + 120, 0);
        wr8(c->r[14] + 262, rd8(c->r[14] + 261));
        wr16(c->r[14] + 162, rd16(c->r[14] + 160));
        wr8(c->r[14] + 284, 0);
        wr16(c->r[14] + 84, 0);
        wr32(c->r[14] + 140, 0xFFF00000u);
        wr16(c->r[14] + 2, 1);
        break;
    case 1: break;
    case 2: wr16(c->r[14] + 2, 3); return leave(c);
    case 3:
        c->r[4] = c->r[14];
        c->r[15] += LOCALS;
        pop_saves(c, eng::SAVES_0607D61C);
        GJUMP(c, k0::F_060093FA);
    default: return leave(c);
    }
    if (rd8(eng::PAUSE) != 0) return leave(c);
    if ((int16_t)rd16(c->r[14] + 84) > 64) {
        wr16(c->r[14] + 2, 2);
        return leave(c);
    }
    c->r[12] = bss(m, eng::SPAWN_REQUEST);
    c->r[1] = rds16(c->r[14] + 84);
    c->r[0] = 20;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0607D6ACu));
    if (c->r[0] == 0 && (int16_t)rd16(c->r[14] + 84) < 32) {
        const uint32_t a = c->r[14], q = c->r[12];
        const int32_t s = rds16(a + 164);
        wr32(q + 4, rd32(a + 124));
        wr32(q + 8, rd32(a + 128));
        wr32(q + 12, rd32(a + 132));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(q + off, 0);
        wr16(q + 42, (uint32_t)(s + s / 2));
        wr8(q + 52, 65);
        wr8(q + 54, 0);
        wr16(q + 50, rd16(a + 160) | 0x1800u);
        wr8(q + 55, rd8(a + 187));
        wr16(q + 46, rd16(a + 174));
        c->r[4] = q;
        GCALL(c, img(m, eng::F_060790F4), img(m, 0x0607D716u));
    }
    c->r[1] = rds16(c->r[14] + 84);
    c->r[0] = 8;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0607D720u));
    if (c->r[0] == 7) {
        const int32_t w = rds16(c->r[14] + 164);
        wr32(c->r[14] + 140, rd32(c->r[14] + 140) + 0xFFE80000u);
        wr16(c->r[14] + 164, (uint32_t)(w - w / 8));
    }
    c->r[1] = rds16(c->r[14] + 84);
    c->r[0] = rd8(c->r[14] + 92);
    GCALL(c, k0::F_0601B7A4, img(m, 0x0607D758u));
    if (c->r[0] != 0 || (int16_t)rd16(c->r[14] + 84) >= 32) goto count;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0607D772u));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, eng::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x0607D77Eu));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto count;
    c->r[4] = c->r[13];
    GCALL(c, img(m, eng::F_0606DDF4), img(m, 0x0607D78Eu));
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, eng::F_0606DDFC), img(m, 0x0607D796u));
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, eng::F_0606DE32), img(m, 0x0607D79Eu));
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(m, eng::F_0606DE54), img(m, 0x0607D7A6u));
    c->r[4] = c->r[13] + 196;
    GCALL(c, img(m, eng::F_0606DEB0), img(m, 0x0607D7AEu));
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr8(o + 186, rd8(a + 186));
        wr8(o + 86, rd8(a + 86));
        wr8(o + 263, rd8(a + 263));
        wr16(o + 160, rd16(a + 160));
        wr32(o + 124, rd32(a + 124));
        wr32(o + 128, rd32(a + 128));
        wr32(o + 132, rd32(a + 132));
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
    c->macl = (uint32_t)rds16(c->r[14] + 164) * c->r[0];
    wr32(c->r[13] + 136, c->macl << 8);
    wr32(c->r[13] + 140, (uint32_t)((int32_t)rd32(c->r[14] + 140) / 256) * rds16(c->r[14] + 164));
    c->r[1] = rds16(c->r[15]);
    c->r[0] = 682;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607D894u));
    c->macl = (uint32_t)rds16(c->r[14] + 164) * c->r[0];
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + 144, c->macl << 8);
        wr32(o + 156, 0);
        wr32(o + 152, 0);
        wr32(o + 148, 0);
        wr8(o + 187, rd8(a + 187));
        wr16(o + 174, rd16(a + 174));
    }
    GCALL(c, k0::F_06012336, img(m, 0x0607D8C2u));
    c->r[4] = c->r[0] & (uint32_t)((int32_t)rds16(c->r[14] + 164) / 2);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0607D8D8u));
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr16(o + 164, rd16(a + 164) + c->r[0]);
        wr8(o + 259, rd8(a + 259));
        wr8(o + 261, rd8(a + 261));
        wr32(o + 8, a);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, eng::F_0607052C), img(m, 0x0607D8FCu));
count:
    wr16(c->r[14] + 84, rd16(c->r[14] + 84) + 1);
    leave(c);
}

}  // namespace

// 0607D61C (canonical): one frame of burst emitter R4; the chain entries 0607D620 to 0607D626 each
// push one save more (0607D626 the last two), entered with R14 = the emitter.
SH2_BODY(eng_0607D61C, eng::F_0607D61C, eng::F_0607D620, eng::F_0607D622, eng::F_0607D624, eng::F_0607D626)
void eng_0607D61C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int from = 0;
    if (entry == eng::F_0607D620)
        from = 1;
    else if (entry == eng::F_0607D622)
        from = 2;
    else if (entry == eng::F_0607D624)
        from = 3;
    else if (entry == eng::F_0607D626)
        from = 4;
    burst_emitter(c, m, from);
}
