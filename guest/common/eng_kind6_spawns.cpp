// Motion routines of the sixth character kind that summon: mode 35 (flash pairs in steps 0 and 10, the
// linked companion in step 1, the drop of step 7 and the landing object of step 8) and mode 36 (the
// flight that leaves an after-image every second frame and lands straight into action 227).
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

const uint32_t SUMMON_CHAIN[9] = {eng::F_0608C62A, eng::F_0608C62C, eng::F_0608C630,
                                  eng::F_0608C632, eng::F_0608C634, eng::F_0608C636,
                                  eng::F_0608C638, eng::F_0608C63A, eng::F_0608C63C};

// The zero speeds of a spawn request, from the last longword down.
void clear_speeds(uint32_t R) {
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(R + off, 0);
}

// A flash of action R10 (17) at x, h with the actor's facing and its order - 1; R13 = the request.
void flash_request(sh2_ctx *c, uint32_t x, uint32_t h, uint32_t scale) {
    const uint32_t a = c->r[14], R = c->r[13];
    wr32(R + 4, x);
    wr32(R + 8, h);
    wr32(R + 12, rd32(a + 132));
    clear_speeds(R);
    wr16(R + 42, scale);
    wr8(R + 52, c->r[10]);
    wr8(R + 54, c->r[11]);
    wr16(R + 50, 0x1850);
    wr8(R + 55, rd8(a + 187));
    wr16(R + 46, rd16(a + 174) - 1u);
    c->r[4] = R;
}

// The second flash of a pair: action 5 at the actor's order.
void second_flash(sh2_ctx *c) {
    wr8(c->r[13] + 52, 5);
    wr16(c->r[13] + 46, rd16(c->r[14] + 174));
    c->r[4] = c->r[13];
}

bool first_frame(uint32_t a, uint8_t step) { return rd8(a + 87) == step && rd16(a + 84) == 0; }

}  // namespace

// 0608C62A (R0 = 88 set, then a push chain to the body 0608C63C): mode 35. R8 = the second spawner,
// R9 = the first, R10 = 17, R11 = 0, R12 = the newest task, R13 = the spawn request, R14 = the actor.
void eng_0608C62A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = eng::SAVES_0608C62A;
    int at = 0;
    while (SUMMON_CHAIN[at] != entry) ++at;
    if (at == 0) c->r[0] = 88;
    push_saves(c, S, at <= 1 ? 0 : at - 1);
    if (at <= 1) c->r[14] = c->r[4];
    c->r[13] = bss(m, eng::SPAWN_REQUEST);
    c->r[11] = 0;
    c->r[10] = 17;
    c->r[9] = img(m, eng::F_060790F4);
    c->r[8] = img(m, eng::F_060791C2);
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, eng::F_0606BAF8));
    }
    if (first_frame(c->r[14], 0)) {
        c->r[1] = rds16(c->r[14] + 164);
        c->macl = c->r[1] * 0x3400u;
        flash_request(c, rd32(c->r[14] + 124), rd32(c->r[14] + 128) - c->macl, c->r[1] * 3u);
        GCALL(c, c->r[9], img(m, 0x0608C6E4u));
        second_flash(c);
        GCALL(c, c->r[8], img(m, 0x0608C6F6u));
    }
    if (first_frame(c->r[14], 1)) {
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, img(m, 0x0608C710u));
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = img(m, eng::F_0607DCD2);
        GCALL(c, k0::F_06009478, img(m, 0x0608C71Cu));
        c->r[12] = c->r[0];
        if (c->r[12] != 0) {
            c->r[4] = c->r[12];
            GCALL(c, img(m, eng::F_0606DDF4), img(m, 0x0608C728u));
            c->r[4] = c->r[12] + 76;
            GCALL(c, img(m, eng::F_0606DDFC), img(m, 0x0608C730u));
            c->r[4] = c->r[12] + 100;
            GCALL(c, img(m, eng::F_0606DE32), img(m, 0x0608C738u));
            c->r[4] = c->r[12] + 120;
            GCALL(c, img(m, eng::F_0606DE54), img(m, 0x0608C740u));
            c->r[4] = c->r[12] + 196;
            GCALL(c, img(m, eng::F_0606DEB0), img(m, 0x0608C748u));
            const uint32_t a = c->r[14], T = c->r[12];
            wr32(T + 8, a);
            wr16(T + 84, 76);
            wr8(T + 259, rd8(a + 259));
            wr8(T + 261, rd8(a + 261));
            wr16(T + 164, rd16(a + 164));
            wr8(T + 187, rd8(a + 187));
            wr16(T + 174, rd16(a + 174));
            wr32(a + 196, T);
            c->r[4] = c->r[14];
            c->r[5] = c->r[12];
            GCALL(c, img(m, eng::F_0607052C), img(m, 0x0608C77Au));
        }
    }
    if (rd8(c->r[14] + 87) == 7) {
        const uint32_t a = c->r[14];
        c->r[2] = rd32(a + 136);
        c->r[3] = rd32(a + 124);
        wr32(a + 124, rd8(a + 187) == 0 ? c->r[3] + c->r[2] : c->r[3] - c->r[2]);
        wr32(a + 128, rd32(a + 128) + rd32(a + 140));
        if ((int32_t)rd32(a + 128) >= (int32_t)rd32(a + 120)) {
            wr32(a + 128, rd32(a + 120));
            wr8(a + 87, rd8(a + 87) + 1u);
            wr16(a + 84, 0);
        }
    }
    if (first_frame(c->r[14], 8)) {
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, img(m, 0x0608C82Au));
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = img(m, eng::F_0607E3FE);
        GCALL(c, k0::F_06009478, img(m, 0x0608C836u));
        c->r[12] = c->r[0];
        if (c->r[12] != 0) {
            c->r[4] = c->r[12];
            GCALL(c, img(m, eng::F_0606DDF4), img(m, 0x0608C842u));
            c->r[4] = c->r[12] + 76;
            GCALL(c, img(m, eng::F_0606DDFC), img(m, 0x0608C84Au));
            c->r[4] = c->r[12] + 100;
            GCALL(c, img(m, eng::F_0606DE32), img(m, 0x0608C852u));
            c->r[4] = c->r[12] + 120;
            GCALL(c, img(m, eng::F_0606DE54), img(m, 0x0608C85Au));
            c->r[4] = c->r[12] + 196;
            GCALL(c, img(m, eng::F_0606DEB0), img(m, 0x0608C862u));
            const uint32_t a = c->r[14], T = c->r[12];
            wr16(T + 160, 0x1850);
            wr32(T + 124, rd32(a + 124));
            wr32(T + 128, rd32(a + 128));
            wr32(T + 132, rd32(a + 132));
            wr8(T + 187, rd8(a + 187));
            wr16(T + 174, rd16(a + 174) + 1u);
            wr16(T + 164, 2u * rds16(a + 164));
            wr16(T + 180, 8);
            wr16(T + 176, 0);
            wr8(T + 259, rd8(a + 259));
            wr8(T + 261, rd8(a + 261));
            wr32(T + 8, a);
            c->r[4] = c->r[14];
            c->r[5] = c->r[12];
            GCALL(c, img(m, eng::F_0607052C), img(m, 0x0608C8B2u));
            c->r[4] = 32;
            GCALL(c, k0::F_060082B4, img(m, 0x0608C8B8u));
        }
    }
    if (first_frame(c->r[14], 10)) {
        const uint32_t a = c->r[14];
        const uint32_t d = 2u * (uint32_t)(int32_t)(int8_t)rd8(a + 187) - 1u;
        c->r[1] = rds16(a + 164);
        c->macl = d * c->r[1] * 0x1800u;
        c->r[2] = rd32(a + 124) + c->macl;
        c->macl = c->r[1] * 0x4400u;
        flash_request(c, c->r[2], rd32(a + 128) - c->macl, c->r[1]);
        GCALL(c, c->r[9], img(m, 0x0608C98Au));
        second_flash(c);
        GCALL(c, c->r[8], img(m, 0x0608C99Cu));
        {
            const uint32_t b = c->r[14];
            const uint32_t e = 2u * (uint32_t)(int32_t)(int8_t)rd8(b + 187) - 1u;
            c->r[1] = rds16(b + 164);
            c->macl = e * c->r[1] * 0x1C00u;
            wr32(c->r[13] + 4, rd32(b + 124) - c->macl);
            c->macl = c->r[1] * 0x1C00u;
            wr32(c->r[13] + 8, rd32(b + 128) - c->macl);
            wr8(c->r[13] + 52, c->r[10]);
            wr16(c->r[13] + 46, rd16(b + 174) - 1u);
            c->r[4] = c->r[13];
        }
        GCALL(c, c->r[9], img(m, 0x0608C9DCu));
        second_flash(c);
        GCALL(c, c->r[8], img(m, 0x0608C9EEu));
    }
    pop_saves(c, S);
    RTS(c);
}

// 0608CA02: mode 36: an after-image of the actor's action and step on every frame whose counter +180
// is even (the signed remainder), then the counter counts on and the actor flies at constant speed;
// reaching the floor it stands on it in action 227 (mode 2) without an action setter.
void eng_0608CA02(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = eng::SAVES_06085492;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[1] = rds16(c->r[14] + 180);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0608CA12u));
    if (c->r[0] == 0) {
        const uint32_t a = c->r[14], R = bss(m, eng::SPAWN_REQUEST);
        wr32(R + 4, rd32(a + 124));
        wr32(R + 8, rd32(a + 128));
        wr32(R + 12, rd32(a + 132));
        clear_speeds(R);
        wr16(R + 42, rd16(a + 164));
        wr16(R + 48, 8);
        wr8(R + 52, rd8(a + 86));
        wr8(R + 53, rd8(a + 87));
        wr8(R + 54, 59);
        wr16(R + 50, rd16(a + 160) | 0x1800u);
        wr8(R + 55, rd8(a + 187));
        wr16(R + 46, rd16(a + 174) - 1u);
        wr32(R + 0, a);
        c->r[4] = R;
        GCALL(c, img(m, eng::F_060793C4), img(m, 0x0608CA80u));
    }
    {
        const uint32_t a = c->r[14];
        wr16(a + 180, rd16(a + 180) + 1u);
        c->r[2] = rd32(a + 136);
        c->r[3] = rd32(a + 124);
        wr32(a + 124, rd8(a + 187) == 0 ? c->r[3] + c->r[2] : c->r[3] - c->r[2]);
        wr32(a + 128, rd32(a + 128) + rd32(a + 140));
        if ((int32_t)rd32(a + 128) < (int32_t)rd32(a + 120)) {
            pop_saves(c, S);
            RTS(c);
        }
        wr32(a + 128, rd32(a + 120));
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, eng::F_0606D6E8), img(m, 0x0608CACCu));
    c->r[4] = c->r[14];
    GCALL(c, img(m, eng::F_0606D70A), img(m, 0x0608CAD2u));
    wr8(c->r[14] + 86, 227);
    wr8(c->r[14] + 263, 2);
    wr8(c->r[14] + 272, 0);
    pop_saves(c, S);
    RTS(c);
}
