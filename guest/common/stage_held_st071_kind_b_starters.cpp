// ST071.BIN's kind B's action starters, written once against ST071.BIN's addresses for the stages that
// hold the kind at a shift (ST111.BIN's second kind, 0x70C higher): each resets the action fields and
// clears the speeds through GAME.BIN, then writes the action, the motion mode, the stance and the
// starting speeds; the low attacks first carry their X speed and end in the facing from the held
// directions. Each saves R14 and PR.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st071::SAVES_0609BBAE;

// {entry, carry first, carry cleared first, action, mode, stance, vx, vh, ax, ah, stores, faces}; the
// entries are filled in per module.
const stage_setter RUN{0, false, false, 23, 19, 0, 0x40000u, 0, 0, 0, S_VX | S_VH | S_CARRY, false};
const stage_setter IDLE32{0, false, false, 32, 26, 0, 0x28000u, 0, 0, 0, S_VX | S_CARRY, false};
const stage_setter IDLE11{0, false, false, 11, 2, 0, 0, 0, 0, 0, S_CARRY, false};
const stage_setter LOW171{0, true, false, 171, 27, 1, 0x30000u, 0, 0, 0, S_VX, true};
const stage_setter SLIDE{0, true, false, 169, 28, 0, 0x40000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, true};
const stage_setter SPECIAL{0, false, true, 216, 29, 0, 0x80000u, 0, 0, 0, S_VX, false};

stage_setter at(const stage_setter &k, uint32_t entry) {
    stage_setter s = k;
    s.entry = entry;
    return s;
}
void set(sh2_ctx *c, const stage_setter &k, uint32_t entry, bool inner) {
    stage_set(c, at(k, entry), inner);
}
// A setter past its reset: the clear through the routine in R2 on R14, then the stores.
void clear_then_store(sh2_ctx *c, const stage_setter &k, uint32_t entry) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], entry + 0x12u);
    set(c, k, entry, true);
}

// 0609BBE4: action 24, the back hop (mode 21): X speed -4.0, height speed -3.0, gravity 0.25; the
// carried speed kept. `pushed` saves already on the stack.
void back_hop(sh2_ctx *c, const sh2_reloc *m, int pushed) {
    push_saves(c, S, pushed);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609BBEEu));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609BBF6u));
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 24);
        wr8(a + act::MOTION, 21);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0xFFFC0000u);
        wr32(a + act::VHEIGHT, 0xFFFD0000u);
        wr32(a + act::AHEIGHT, 0x00004000u);
    }
    pop_saves(c, S);
    RTS(c);
}

// The starters' common tail (R14 = the actor, R3 = the action): mode 2, stance 0, the carried speed 0.
void common_tail(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, c->r[3]);
    wr8(a + act::MOTION, 2);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}
// 0609BC7C: action 64, the walk-in (mode 2), through the common tail with R3 = the action.
void walk_in(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609BC86u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609BC8Eu));
    c->r[3] = 64;
    common_tail(c);
}

// Action 184's stores past the action byte (R14 = the actor, R2 = the motion mode): back on the floor,
// stance 0, the carried speed 0.
void floor_stores(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::MOTION, c->r[2]);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}
// 0609BCA8: action 184, back on the floor (mode 2).
void onto_floor(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609BCB2u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609BCBAu));
    wr8(c->r[14] + act::ACTION, 184);
    c->r[2] = 2;
    floor_stores(c);
}

// Action 168's stores (R14 = the actor, R0 = the action's offset, R2 = the action, R3 = the mode): the
// low stance, X speed 3.5, then the facing from the held directions.
void low168_stores(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + c->r[0], c->r[2]);
    wr8(a + act::MOTION, c->r[3]);
    wr8(a + act::CROUCH, 1);
    wr32(a + act::VX, 0x38000u);
    c->r[4] = a;
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}
// 0609BD08: action 168, the low attack at 3.5 (mode 27), its X speed carried first.
void low168(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, img(m, 0x0609BD12u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609BD1Au));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609BD22u));
    c->r[0] = act::ACTION;
    c->r[2] = 168;
    c->r[3] = 27;
    low168_stores(c);
}

// 0609BD7C: the slide past its pushes (R4 = the actor).
void slide_pushed(sh2_ctx *c, const sh2_reloc *m) {
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C62E, img(m, 0x0609BD82u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609BD8Au));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609BD92u));
    set(c, SLIDE, img(m, st071::F_0609BD78), true);
}

}  // namespace

// 0609BBAE (canonical) .. 0609BDEA: the starters, R4 = the actor, and their pieces: 0609BBBA and
// 0609BC5C past the reset (R2 = the speeds' clear, R14 = the actor, the frame pushed); 0609BBE6 the back
// hop with R14 pushed; 0609BC8E the common tail (R3 = the action); 0609BCC0 action 184's stores (R2 = the
// mode); 0609BD24 action 168's stores (R0 = 86, R2 = the action, R3 = the mode); 0609BD7C the slide
// past its pushes; 0609BDB4 and 0609BDEA a last pop (R14) and on into the next routine.
SH2_BODY(stg_0609BBAE, st071::F_0609BBAE, st071::F_0609BBBA, st071::F_0609BBE4, st071::F_0609BBE6,
         st071::F_0609BC1E, st071::F_0609BC50, st071::F_0609BC5C, st071::F_0609BC7C, st071::F_0609BC8E,
         st071::F_0609BCA8, st071::F_0609BCC0, st071::F_0609BD08, st071::F_0609BD24, st071::F_0609BD40,
         st071::F_0609BD78, st071::F_0609BD7C, st071::F_0609BDB4, st071::F_0609BDB6, st071::F_0609BDEA)
void stg_0609BBAE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == st071::F_0609BBBA) return clear_then_store(c, RUN, img(m, st071::F_0609BBAE));
    if (entry == st071::F_0609BBE4) return back_hop(c, m, 0);
    if (entry == st071::F_0609BBE6) return back_hop(c, m, 1);
    if (entry == st071::F_0609BC1E) return set(c, IDLE32, img(m, st071::F_0609BC1E), false);
    if (entry == st071::F_0609BC50) return set(c, IDLE11, img(m, st071::F_0609BC50), false);
    if (entry == st071::F_0609BC5C) return clear_then_store(c, IDLE11, img(m, st071::F_0609BC50));
    if (entry == st071::F_0609BC7C) return walk_in(c, m);
    if (entry == st071::F_0609BC8E) return common_tail(c);
    if (entry == st071::F_0609BCA8) return onto_floor(c, m);
    if (entry == st071::F_0609BCC0) return floor_stores(c);
    if (entry == st071::F_0609BD08) return low168(c, m);
    if (entry == st071::F_0609BD24) return low168_stores(c);
    if (entry == st071::F_0609BD40) return set(c, LOW171, img(m, st071::F_0609BD40), false);
    if (entry == st071::F_0609BD78) return set(c, SLIDE, img(m, st071::F_0609BD78), false);
    if (entry == st071::F_0609BD7C) return slide_pushed(c, m);
    if (entry == st071::F_0609BDB4) {
        pop_saves(c, st071::SAVES_0609BDB4);
        return set(c, SPECIAL, img(m, st071::F_0609BDB6), false);
    }
    if (entry == st071::F_0609BDB6) return set(c, SPECIAL, img(m, st071::F_0609BDB6), false);
    if (entry == st071::F_0609BDEA) {
        pop_saves(c, st071::SAVES_0609BDB4);
        GJUMP(c, img(m, st071::F_0609BDEC));
        return;
    }
    set(c, RUN, img(m, st071::F_0609BBAE), false);
}
