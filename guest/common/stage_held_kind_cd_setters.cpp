// ST021.BIN's kind C's and fighter kind B's action setters, written once against ST021.BIN's addresses for
// the stage that holds them at a shift (ST081.BIN's kinds C and D, 0x1020 lower): each saves R14 and PR,
// keeps the carried speed first where the row asks, resets the action fields and the speeds, stores the
// row's action, motion mode, stance and speeds, and returns or turns the actor to its held direction by a
// tail jump. Some end in stores from registers that other pieces share.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = STAGE_SETTER_SAVES;

// The rows in the shared form (their entries filled in per module); kind C's action 23 is in mode 19,
// fighter kind B's in mode 20.
const stage_setter SET_23{0, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | S_VH | S_CARRY, false};
const stage_setter SET_23_20{0, false, false, 23, 20, 0, 0x00040000u, 0, 0, 0, S_VX | S_VH | S_CARRY, false};
const stage_setter SET_184{0, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
const stage_setter SET_24{
    0, false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u, S_VX | S_VH | S_AH, false};
const stage_setter SET_32{0, false, false, 32, 26, 0, 0x00028000u, 0, 0, 0, S_VX | S_CARRY, false};
const stage_setter SET_11{0, false, false, 11, 2, 0, 0, 0, 0, 0, S_CARRY, false};
const stage_setter SET_168{0, true, false, 168, 27, 1, 0x00038000u, 0, 0, 0, S_VX, true};
const stage_setter SET_171{0, true, false, 171, 27, 1, 0x00030000u, 0, 0, 0, S_VX, true};
const stage_setter SET_169{0, true, false, 169, 28, 0, 0x00040000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, true};

// The row k as the setter at `at` (the module's address); `inner`: past the speed clear's call,
// `pushed`: past the push of R14 and PR.
void set(sh2_ctx *c, const stage_setter &k, uint32_t at, bool inner = false, bool pushed = false) {
    stage_setter s = k;
    s.entry = at;
    stage_set(c, s, inner, pushed);
}

// 0609EFBA: the byte at the actor R14 + R0 from R2, stance 0, no carried speed; R14 and PR popped.
void mode_end(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}
// 0609EFB6: motion mode 2 (R2 = 2, R0 = its offset), then 0609EFBA.
void mode_2_end(sh2_ctx *c) {
    c->r[2] = 2;
    c->r[0] = act::MOTION;
    mode_end(c);
}
// 0609EFA0: action 64, then its end in motion mode 2.
void setter_64(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609EFAAu));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609EFB2u));
    wr8(c->r[14] + act::ACTION, 64);
    mode_2_end(c);
}

// 0609EFF6: R4 stored as the long at the actor R14 + R0 - 60; R14 and PR popped.
void long_end(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0] - 60, c->r[4]);
    pop_saves(c, S);
    RTS(c);
}
// 0609EFCC: action 184 standing on the floor level, then its end with R4 = 0 and R0 = 272 (+212 = 0).
void setter_184(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609EFD6u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609EFDEu));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 2);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    c->r[4] = 0;
    c->r[0] = act::CROUCH;
    long_end(c);
}

// 0609F108: R2 stored as the long at the actor R14 + R0 (the end of the action 216 setter,
// stage_set_216); R14 and PR popped.
void common_end(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    pop_saves(c, S);
    RTS(c);
}
// 060A0244: the X speed from R3, the X acceleration -0.25, then the facing from the held word (R14 and
// PR popped).
void slide_tail(sh2_ctx *c) {
    wr32(c->r[14] + act::VX, c->r[3]);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

// 060A0218: action 169 in motion mode 28 (the speed carried first), then its tail with R3 = 4.0.
void slide_setter(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, img(m, 0x060A0222u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x060A022Au));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x060A0232u));
    wr8(c->r[14] + act::ACTION, 169);
    wr8(c->r[14] + act::MOTION, 28);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[3] = 0x00040000u;
    slide_tail(c);
}

}  // namespace

// 0609EED2 (canonical) .. 0609F0DA: the setters, R4 = the actor. 0609EF50 is the action 32 setter's
// stores past its speed clear's call (the frame pushed, R14 = the actor); 0609EFB6, 0609EFBA, 0609EFF6 and
// 0609F108 are the ends above (the frame pushed, R14 = the actor, the values in R0, R2 and R4); 0609F0A0
// is the action 169 setter past its push (R14 and PR pushed, R4 = the actor; it sets R14 itself).
SH2_BODY(stg_0609EED2, st021::F_0609EED2, st021::F_0609EF08, st021::F_0609EF42, st021::F_0609EF50,
         st021::F_0609EF74, st021::F_0609EFA0, st021::F_0609EFB6, st021::F_0609EFBA, st021::F_0609EFCC,
         st021::F_0609EFF6, st021::F_0609F02C, st021::F_0609F064, st021::F_0609F09C, st021::F_0609F0A0,
         st021::F_0609F0DA, st021::F_0609F108)
void stg_0609EED2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st021::F_0609EF08) return set(c, SET_24, img(m, st021::F_0609EF08));
    if (entry == st021::F_0609EF42) return set(c, SET_32, img(m, st021::F_0609EF42));
    if (entry == st021::F_0609EF50) return set(c, SET_32, img(m, st021::F_0609EF42), true);
    if (entry == st021::F_0609EF74) return set(c, SET_11, img(m, st021::F_0609EF74));
    if (entry == st021::F_0609EFA0) return setter_64(c, m);
    if (entry == st021::F_0609EFB6) return mode_2_end(c);
    if (entry == st021::F_0609EFBA) return mode_end(c);
    if (entry == st021::F_0609EFCC) return setter_184(c, m);
    if (entry == st021::F_0609EFF6) return long_end(c);
    if (entry == st021::F_0609F02C) return set(c, SET_168, img(m, st021::F_0609F02C));
    if (entry == st021::F_0609F064) return set(c, SET_171, img(m, st021::F_0609F064));
    if (entry == st021::F_0609F09C) return set(c, SET_169, img(m, st021::F_0609F09C));
    if (entry == st021::F_0609F0A0) return set(c, SET_169, img(m, st021::F_0609F09C), false, true);
    if (entry == st021::F_0609F0DA) return stage_set_216(c, img(m, st021::F_0609F0DA));
    if (entry == st021::F_0609F108) return common_end(c);
    set(c, SET_23, img(m, st021::F_0609EED2));
}

// 060A009A (canonical) .. 060A0256: the setters, R4 = the actor. 060A0104 is 060A00D0's end (R14 and PR
// popped) and 060A0244 060A0218's tail (the frame pushed, R14 = the actor, R3 = the X speed); 060A0256's
// common end lies at 060A0284.
SH2_BODY(stg_060A009A, st021::F_060A009A, st021::F_060A00D0, st021::F_060A0104, st021::F_060A010A,
         st021::F_060A013C, st021::F_060A0170, st021::F_060A01E0, st021::F_060A0218, st021::F_060A0244,
         st021::F_060A0256)
void stg_060A009A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st021::F_060A00D0) return set(c, SET_24, img(m, st021::F_060A00D0));
    if (entry == st021::F_060A0104) {
        pop_saves(c, S);
        RTS(c);
    }
    if (entry == st021::F_060A010A) return set(c, SET_32, img(m, st021::F_060A010A));
    if (entry == st021::F_060A013C) return set(c, SET_184, img(m, st021::F_060A013C));
    if (entry == st021::F_060A0170) return set(c, SET_168, img(m, st021::F_060A0170));
    if (entry == st021::F_060A01E0) return set(c, SET_171, img(m, st021::F_060A01E0));
    if (entry == st021::F_060A0218) return slide_setter(c, m);
    if (entry == st021::F_060A0244) return slide_tail(c);
    if (entry == st021::F_060A0256) return stage_set_216(c, img(m, st021::F_060A0256));
    set(c, SET_23_20, img(m, st021::F_060A009A));
}
