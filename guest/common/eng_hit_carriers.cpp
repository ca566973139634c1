// Two invisible tasks on the large object's record: the travelling hit box (a fixed box into both
// box lists every frame while it flies with a lifetime, its hits re-armed every second frame, a
// trail of debris sparks with sound 23) and the delayed beam spawner (waits its count, creates one
// beam straight down and ends once the beam ends).
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0607CD30 (canonical): one frame of travelling hit box R4. R14 = the box, R13 = 0, R12 = 0xFFFFFFFF.
SH2_BODY(eng_0607CD30, eng::F_0607CD30)
void eng_0607CD30(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, eng::SAVES_0607CD30);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 0xFFFFFFFFu;
    switch (rd16(c->r[14] + 2)) {
    case 0: {
        if (rd8(eng::PAUSE) != 0) goto out;
        const uint32_t a = c->r[14];
        wr32(a + 120, c->r[13]);
        wr8(a + 262, rd8(a + 261));
        wr16(a + 162, rd16(a + 160));
        wr8(a + 284, 0);
        wr8(a + 116, 0xFF);
        wr16(a + 84, 0);
        wr32(a + 228, c->r[12]);
        wr32(a + 208, img(m, eng::OBJECT_PARAMS));
        wr8(a + 188, 0);
        wr8(a + 189, 0);
        wr16(a + 2, 1);
        break;
    }
    case 1: break;
    case 2: wr16(c->r[14] + 2, 3); goto out;
    case 3:
        c->r[4] = c->r[14];
        pop_saves(c, eng::SAVES_0607CD30);
        GJUMP(c, k0::F_060093FA);
    default: goto out;
    }
    c->macl = (uint32_t)(rds16(c->r[14] + 170) * rds16(c->r[14] + 164));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607CDFCu));
    wr16(c->r[14] + 166, c->r[0]);
    c->macl = (uint32_t)(rds16(c->r[14] + 172) * rds16(c->r[14] + 164));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607CE14u));
    wr16(c->r[14] + 168, c->r[0]);
    if (rd8(eng::PAUSE) != 0) goto out;
    wr16(c->r[14] + 182, rd16(c->r[14] + 182) - 1);
    if ((int16_t)rd16(c->r[14] + 182) < 0) {
        wr16(c->r[14] + 2, 2);
        goto out;
    }
    if ((int16_t)rd16(c->r[14] + 182) < 16) {
        c->r[1] = rds16(c->r[14] + 164);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0607CE4Eu));
        wr16(c->r[14] + 164, rd16(c->r[14] + 164) - c->r[0]);
    }
    {
        const uint32_t a = c->r[14];
        for (uint32_t o = 136; o <= 144; o += 4) wr32(a + o, rd32(a + o) + rd32(a + o + 12));
        if (rd8(a + 187) != 0)
            wr32(a + 124, rd32(a + 124) - rd32(a + 136));
        else
            wr32(a + 124, rd32(a + 124) + rd32(a + 136));
        wr32(a + 128, rd32(a + 128) + rd32(a + 140));
        wr32(a + 132, rd32(a + 132) + rd32(a + 144));
        wr8(a + 109, 20);
        wr8(a + 114, 8);
        wr8(a + 110, 0);
        wr8(a + 111, 0);
        wr8(a + 113, 16);
        wr8(a + 112, 1);
        wr8(a + 115, 0);
        wr16(a + 104, 4);
        wr16(a + 106, 2);
        const uint32_t b = bss(m, eng::BOX_DESCRIPTION);
        wr8(b + 4, 0);
        wr16(b + 6, 0xFFF0);
        wr16(b + 8, 0xFFF0);
        wr16(b + 10, 0);
        wr16(b + 12, 16);
        wr16(b + 14, 16);
        wr16(b + 16, 16);
        c->r[4] = a;
        c->r[5] = b;
    }
    GCALL(c, img(m, eng::F_0606F5F0), img(m, 0x0607CF1Au));
    c->r[4] = c->r[14];
    c->r[5] = bss(m, eng::BOX_DESCRIPTION);
    GCALL(c, img(m, eng::F_0606F430), img(m, 0x0607CF22u));
    c->r[1] = rds16(c->r[14] + 84);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0607CF2Cu));
    if (c->r[0] == 0) wr32(c->r[14] + 228, c->r[12]);
    {
        const uint32_t a = c->r[14], q = bss(m, eng::SPAWN_REQUEST);
        wr32(q + 4, rd32(a + 124));
        wr32(q + 8, rd32(a + 128));
        wr32(q + 12, rd32(a + 132));
        wr32(q + 24, 0x20000);
        wr32(q + 20, 0x20000);
        wr32(q + 16, 0x20000);
        wr16(q + 42, rd16(a + 164));
        wr8(q + 52, 66);
        wr8(q + 54, 0);
        wr16(q + 50, (rd16(a + 160) & 0x3FFu) | 0x1800u);
        wr8(q + 55, rd8(a + 187));
        wr16(q + 46, rd16(a + 174));
        c->r[4] = q;
    }
    GCALL(c, img(m, eng::F_0607989C), img(m, 0x0607CF8Au));
    c->r[4] = 23;
    GCALL(c, k0::F_060082B4, img(m, 0x0607CF90u));
    wr16(c->r[14] + 84, rd16(c->r[14] + 84) + 1);
out:
    pop_saves(c, eng::SAVES_0607CD30);
    RTS(c);
}

// 0607CFBE (canonical): one frame of delayed beam spawner R4: on the frame its count +180 is 1 it
// creates the beam (lifetime 64, angle 512, its looks, side and stats), then ends once the beam's
// state reaches 2. R14 = the spawner, R13 = the beam.
SH2_BODY(eng_0607CFBE, eng::F_0607CFBE)
void eng_0607CFBE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, eng::SAVES_0607CFBE);
    c->r[14] = c->r[4];
    switch (rd16(c->r[14] + 2)) {
    case 0: {
        if (rd8(eng::PAUSE) != 0) goto out;
        const uint32_t a = c->r[14];
        wr32(a + 120, 0);
        wr8(a + 262, rd8(a + 261));
        wr16(a + 162, rd16(a + 160));
        wr8(a + 284, 0);
        wr16(a + 84, 0);
        wr32(a + 12, 0);
        wr16(a + 2, 1);
        break;
    }
    case 1: break;
    case 2: wr16(c->r[14] + 2, 3); goto out;
    case 3:
        c->r[4] = c->r[14];
        pop_saves(c, eng::SAVES_0607CFBE);
        GJUMP(c, k0::F_060093FA);
    default: goto out;
    }
    if (rd8(eng::PAUSE) != 0) goto out;
    if (rd16(c->r[14] + 180) == 1) {
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, img(m, 0x0607D062u));
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = img(m, eng::F_0607F138);
        GCALL(c, k0::F_06009478, img(m, 0x0607D06Eu));
        c->r[13] = c->r[0];
        wr32(c->r[14] + 12, c->r[13]);
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, img(m, eng::F_0606DDF4), img(m, 0x0607D07Cu));
            c->r[4] = c->r[13] + 76;
            GCALL(c, img(m, eng::F_0606DDFC), img(m, 0x0607D084u));
            c->r[4] = c->r[13] + 100;
            GCALL(c, img(m, eng::F_0606DE32), img(m, 0x0607D08Cu));
            c->r[4] = c->r[13] + 120;
            GCALL(c, img(m, eng::F_0606DE54), img(m, 0x0607D094u));
            c->r[4] = c->r[13] + 196;
            GCALL(c, img(m, eng::F_0606DEB0), img(m, 0x0607D09Cu));
            const uint32_t a = c->r[14], o = c->r[13];
            wr32(o + 124, rd32(a + 124));
            wr32(o + 128, rd32(a + 128));
            wr32(o + 132, rd32(a + 132));
            wr16(o + 160, rd16(a + 160));
            wr8(o + 187, rd8(a + 187));
            wr16(o + 174, rd16(a + 174));
            wr16(o + 164, rd16(a + 164));
            wr16(o + 180, 64);
            wr16(o + 176, 512);
            wr8(o + 259, rd8(a + 259));
            wr8(o + 261, rd8(a + 261));
            wr32(o + 8, a);
            c->r[4] = a;
            c->r[5] = o;
            GCALL(c, img(m, eng::F_0607052C), img(m, 0x0607D0E8u));
        }
    }
    if ((int16_t)rd16(c->r[14] + 180) <= 1 && rd32(c->r[14] + 12) != 0 &&
        rd16(rd32(c->r[14] + 12) + 2) >= 2) {
        wr16(c->r[14] + 2, 2);
        goto out;
    }
    if ((int16_t)rd16(c->r[14] + 180) > 0) wr16(c->r[14] + 180, rd16(c->r[14] + 180) - 1);
out:
    pop_saves(c, eng::SAVES_0607CFBE);
    RTS(c);
}
