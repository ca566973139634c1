// The second stage kind's action setters: each resets the action fields through GAME.BIN, writes its
// action and motion mode and the few fields the action starts from. The set-up hook of the kind is
// shared with other stages (guest/common/stage_st013_kind2.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

void st013_0609C14C(sh2_ctx *c);

SH2_SAME(0x0609C14C, st013_0609C14C)

// 0609C15A: action 184 in motion mode 2, standing on the floor with no carried speed (the code other
// stages hold).
SH2_SAME(0x0609C15A, st013_0609C15A)

// 0609C18E: action 161 in motion mode 26; the speed is carried over first, the facing follows the held
// direction last (a tail call).
SH2_ENTRY void st013_0609C18E(sh2_ctx *c) {
    push_saves(c, st013::SAVES_0609C15A);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x0609C19Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609C1A2u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609C1AAu);
    wr8(c->r[14] + act::ACTION, 161);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[4] = c->r[14];
    pop_saves(c, st013::SAVES_0609C15A);
    GJUMP(c, game::F_0606C66E);
}

// 0609C1C0: action 176 in motion mode 27, the speeds kept.
SH2_ENTRY void st013_0609C1C0(sh2_ctx *c) {
    push_saves(c, st013::SAVES_0609C15A);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609C1CCu);
    wr8(c->r[14] + act::ACTION, 176);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, st013::SAVES_0609C15A);
    RTS(c);
}

// 0609C1E2: action 216 in motion mode 28 when 64 gauge points could be spent; else nothing changes.
SH2_ENTRY void st013_0609C1E2(sh2_ctx *c) {
    push_saves(c, st013::SAVES_0609C15A);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x0609C1EEu);
    if ((c->r[0] & 0xFFu) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609C1FAu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609C202u);
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 216);
        wr8(a + act::MOTION, 28);
        wr32(a + act::MOTION_WORD, 0x00800000u);
        wr8(a + act::CROUCH, 1);
        wr32(a + act::CARRY, 0);
    }
    pop_saves(c, st013::SAVES_0609C15A);
    RTS(c);
}
