// ST013.BIN's second stage kind's action setters, written once against ST013.BIN's addresses for the
// stages that hold the kind at a shift (ST272.BIN's beam-charging fighter, 0x4AD4 higher): each resets
// the action fields through GAME.BIN, writes its action and motion mode and the few fields the action
// starts from, with R14 = the actor and R14 and PR pushed while it runs.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

// 0609C15A: action 184 in motion mode 2, standing on the floor with no carried speed.
SH2_BODY(stg_0609C15A, st013::F_0609C15A)
void stg_0609C15A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st013::SAVES_0609C15A);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609C166u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609C16Eu));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 2);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, st013::SAVES_0609C15A);
    RTS(c);
}

// 0609C18E: action 161 in motion mode 26; the speed is carried over first, the facing follows the held
// direction last (a tail call). 0609C1AA: the mode, the stance and the tail (R14 = the actor, the frame
// pushed).
SH2_BODY(stg_0609C18E, st013::F_0609C18E, st013::F_0609C1AA)
void stg_0609C18E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != st013::F_0609C1AA) {
        push_saves(c, st013::SAVES_0609C15A);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606C62E, img(m, 0x0609C19Au));
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, img(m, 0x0609C1A2u));
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, img(m, 0x0609C1AAu));
        wr8(c->r[14] + act::ACTION, 161);
    }
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[4] = c->r[14];
    pop_saves(c, st013::SAVES_0609C15A);
    GJUMP(c, game::F_0606C66E);
}

// 0609C1C0: action 176 in motion mode 27, the speeds kept.
SH2_BODY(stg_0609C1C0, st013::F_0609C1C0)
void stg_0609C1C0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st013::SAVES_0609C15A);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609C1CCu));
    wr8(c->r[14] + act::ACTION, 176);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, st013::SAVES_0609C15A);
    RTS(c);
}

// 0609C1E2: action 216 in motion mode 28 when 64 gauge points could be spent (R0's low byte 0); else
// nothing changes. 0609C21A: its last store, the carried speed from R3 = 0 (R0 = 272 from the stance
// byte's store, R14 = the actor, the frame pushed).
SH2_BODY(stg_0609C1E2, st013::F_0609C1E2, st013::F_0609C21A)
void stg_0609C1E2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st013::F_0609C21A) goto carry;
    push_saves(c, st013::SAVES_0609C15A);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, img(m, 0x0609C1EEu));
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, st013::SAVES_0609C15A);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609C1FAu));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609C202u));
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 28);
    wr32(c->r[14] + act::MOTION_WORD, 0x00800000u);
    c->r[0] = act::CROUCH;
    c->r[3] = 0;
    wr8(c->r[14] + c->r[0], 1);
carry:
    wr32(c->r[14] + act::CARRY, c->r[3]);
    pop_saves(c, st013::SAVES_0609C15A);
    RTS(c);
}
