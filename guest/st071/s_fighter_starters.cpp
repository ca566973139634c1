// The fighter's action starters: action 184 back on its floor, the volley 161 (facing from the held
// directions), the air attack 176 (the jump's speeds kept) and the charged beam 216, paid with 64
// gauge points (nothing changes when they are short).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

// 0609DFD6: action 184 in the common mode 2, standing on the floor, no stance, no carried speed.
SH2_ENTRY void st071_0609DFD6(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609DFD6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609DFE2u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609DFEAu);
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 184);
        wr8(a + act::MOTION, 2);
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::CROUCH, 0);
        wr32(a + act::CARRY, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609E00A: action 161 in mode 26, the X speed carried first; ends in the facing from the held word.
SH2_ENTRY void st071_0609E00A(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609DFD6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x0609E016u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609E01Cu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609E022u);
    wr8(c->r[14] + act::ACTION, 161);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

// 0609E03C: action 176 in mode 27; only the animation is reset, the jump goes on.
SH2_ENTRY void st071_0609E03C(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609DFD6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609E048u);
    wr8(c->r[14] + act::ACTION, 176);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, S);
    RTS(c);
}

// 0609E05E: action 216 in mode 28 for 64 gauge points: the charge starts at 128.0, the stance byte 1.
SH2_ENTRY void st071_0609E05E(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609DFD6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x0609E06Cu);
    if ((c->r[0] & 0xFFu) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609E076u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609E07Cu);
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 216);
        wr8(a + act::MOTION, 28);
        wr32(a + act::MOTION_WORD, 0x00800000u);
        wr8(a + act::CROUCH, 1);
        wr32(a + act::CARRY, 0);
    }
    pop_saves(c, S);
    RTS(c);
}
