// ST071.BIN's kind C fighter's motion modes 26 and 27, written once against ST071.BIN's addresses for the
// stages that hold the kind at a shift (ST152.BIN's character B, 0x2694 lower): the low shot (a shot
// object ahead of the fighter, four aimed effects and a sound at the first sub-step of animation step 2)
// and the slide (the speed down by a third at each new step, dust every fourth sub-step while faster than
// 2.0).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

// s = 2 x facing - 1 of actor a (the facing a signed byte): -1 for facing 0.
uint32_t side(uint32_t a) {
    return 2u * rds8(a + act::FACING) - 1u;
}

// Mode 26 from its effect part: R4 = the spawn request, R2 = the fighter's X, R3 = s x its scale,
// R13 = the fighter.
void shot_effects(sh2_ctx *c, const sh2_reloc *m, bool shifted = false) {
    {
        const uint32_t q = c->r[4], f = c->r[13];
        wr32(q + 4, c->r[2] - (shifted ? c->r[3] : c->r[3] << 14));
        wr32(q + 8, rd32(f + act::HEIGHT));
        wr32(q + 12, rd32(f + act::DEPTH));
        wr16(q + 50, 0x1840);
        wr16(q + 42, rd16(f + act::SCALE));
        wr8(q + 55, rd8(f + act::FACING));
        wr16(q + 46, rd16(f + act::DEPTH_BIAS));
    }
    c->r[14] = game::F_060783EC;
    GCALL_ARGS(c, c->r[14], img(m, 0x0609D0C6u), game::SPAWN_REQUEST);
    GCALL_ARGS(c, c->r[14], img(m, 0x0609D0CCu), game::SPAWN_REQUEST);
    GCALL_ARGS(c, c->r[14], img(m, 0x0609D0D2u), game::SPAWN_REQUEST);
    GCALL_ARGS(c, c->r[14], img(m, 0x0609D0D8u), game::SPAWN_REQUEST);
    c->r[4] = 21;
    pop_saves(c, st071::SAVES_0609CF6E);
    GJUMP(c, k0::F_060082B4);
}

// 0609CF6E: motion mode 26, the low shot.
void low_shot(sh2_ctx *c, const sh2_reloc *m, bool at_scale = false) {
    if (at_scale) goto scale;
    push_saves(c, st071::SAVES_0609CF6E);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        pop_saves(c, st071::SAVES_0609CF6E);
        GJUMP(c, game::F_0606AA36);
    }
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, st071::SAVES_0609CF6E);
        RTS(c);
        return;
    }
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609CF9Au));
    GCALL_ARGS(c, k0::F_06009478, img(m, 0x0609CFA8u), 0xB0u, 0x210u, c->r[0], game::F_0607C074);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto request;
    {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CCFC, img(m, 0x0609CFB4u));
        c->r[4] = c->r[14] + 76;
        GCALL(c, game::F_0606CD04, img(m, 0x0609CFBCu));
        c->r[4] = c->r[14] + 100;
        GCALL(c, game::F_0606CD3A, img(m, 0x0609CFC4u));
        c->r[4] = c->r[14] + 120;
        GCALL(c, game::F_0606CD5C, img(m, 0x0609CFCCu));
        c->r[4] = c->r[14] + 196;
        GCALL(c, game::F_0606CDB8, img(m, 0x0609CFD4u));
        const uint32_t o = c->r[14], f = c->r[13];
        wr16(o + 182, 16);
        wr8(o + obj::KIND, 0);
        wr8(o + act::MOTION, 27);
        wr8(o + 108, 1);
        wr16(o + obj::COLOUR, 0x1870);
        c->macl = side(f) * (uint32_t)rds16(f + act::SCALE_X);
        wr32(o + obj::X, rd32(f + act::X) - (c->macl << 14));
        wr32(o + obj::HEIGHT, rd32(f + act::HEIGHT));
        wr32(o + obj::DEPTH, rd32(f + act::DEPTH));
        for (uint32_t off = 152; off >= 136; off -= 4) wr32(o + off, 0);
        wr32(o + 156, 32);
        wr8(o + obj::FACING, rd8(f + act::FACING));
        c->r[0] = obj::SCALE;
        c->r[3] = rd16(f + act::SCALE);
    }
scale:
    wr16(c->r[14] + c->r[0], c->r[3]);
request:
    c->r[4] = game::SPAWN_REQUEST;
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[13] + act::X);
    c->macl = side(c->r[13]) * (uint32_t)rds16(c->r[13] + act::SCALE);
    c->r[3] = c->macl;
    shot_effects(c, m);
}

}  // namespace

// 0609CF6E (canonical): motion mode 26, R4 = the fighter. 0609D088: its effect part (R4 = the spawn
// request, R2 = the fighter's X, R3 = s x its scale, R13 = the fighter, the frame pushed).
SH2_BODY(stg_0609CF6E, st071::F_0609CF6E, st071::F_0609D088)
void stg_0609CF6E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_0609D088) return shot_effects(c, m);  // the selector is compared unmapped
    low_shot(c, m);
}

// 0609D070 (canonical): mode 26 at its thrown object's scale store (R0 = 164, R3 = the fighter's scale,
// R13 = the fighter, R14 = the object, the frame pushed), then the effects.
SH2_BODY(stg_0609D070, st071::F_0609D070)
void stg_0609D070(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    low_shot(c, m, true);
}
// 0609D090 (canonical): mode 26's effects from the request's X (R0 = 124, R2 = the fighter's X, R3 = the
// forward offset in 16.16, R4 = the spawn request, R13 = the fighter, the frame pushed).
SH2_BODY(stg_0609D090, st071::F_0609D090)
void stg_0609D090(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    shot_effects(c, m, true);
}

// 0609D0EC (canonical): motion mode 27, the slide, R4 = the fighter.
SH2_BODY(stg_0609D0EC, st071::F_0609D0EC)
void stg_0609D0EC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st071::SAVES_0609CD76);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st071::SAVES_0609CD76);
        GJUMP(c, game::F_0606AA00);
    }
    GREMAINDER(c, rd32(c->r[14] + act::AX), 4u, img(m, 0x0609D10Au));
    if (c->r[0] == 0 && (int32_t)rd32(c->r[14] + act::VX) > 0x20000) {
        const uint32_t q = game::SPAWN_REQUEST, f = c->r[14];
        wr32(q + 4, rd32(f + act::X));
        wr32(q + 8, rd32(f + act::HEIGHT));
        wr32(q + 12, rd32(f + act::DEPTH));
        wr16(q + 42, rd16(f + act::SCALE));
        wr8(q + 55, rd8(f + act::FACING));
        wr16(q + 46, rd16(f + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_06078568, img(m, 0x0609D152u), q);
    }
    wr32(c->r[14] + act::AX, rd32(c->r[14] + act::AX) + 1u);
    if (rd8(c->r[14] + act::FRAME) != 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GDIVIDE(c, rd32(c->r[14] + act::VX), 3u, img(m, 0x0609D172u));
        wr32(c->r[14] + act::VX, c->r[0] * 2u);
    }
    {
        const uint32_t a = c->r[14], x = rd32(a + act::X), v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) != 0 ? x - v : x + v);
    }
    pop_saves(c, st071::SAVES_0609CD76);
    RTS(c);
}
