// ST021.BIN's kind C's and fighter kind B's command recognisers, air attack and special checks, written
// once against ST021.BIN's addresses for the stage that holds them at a shift (ST081.BIN's kinds C and D,
// 0x1020 lower). The two kinds run the same code at their own places, so each routine is one body per
// kind over one helper.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

// The recognisers at `at` (the module's address), R4 = the actor: GAME.BIN's standard ones, then the
// kind's slots 8 and 9, the last by a tail jump (R14 and PR popped first).
void recognisers(sh2_ctx *c, uint32_t at) {
    const sh2_saves &S = st021::SAVES_0609F25A;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, at + 0x0Au);
    GCALL_ARGS(c, game::F_0606925C, at + 0x14u, c->r[14], game::ST061_B_SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, S);
    GJUMP(c, game::F_0606925C);
}

// The air check's end: R0 = `r0`, the word dropped, PR popped.
void air_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st021::SAVES_0609F594);
    RTS(c);
}

// The air attack check, R4 = the actor, `ret` the setter call's return point: the held word kept in a
// stack word; with down held a newly pressed 0x0001 is action 179 and 0x0004 action 177, else 178 and
// 176. R0 = 1 when one was started, else 0.
void air_check(sh2_ctx *c, uint32_t ret) {
    push_saves(c, st021::SAVES_0609F594);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const bool down = (rd16(c->r[15]) & 0x0020u) != 0;
    const uint32_t pressed = rd16(c->r[4] + act::PRESSED);
    uint32_t setter = 0;
    if (pressed & 0x0001u)
        setter = down ? game::F_0606B122 : game::F_0606B100;
    else if (pressed & 0x0004u)
        setter = down ? game::F_0606B0DE : game::F_0606B0BC;
    if (setter == 0) return air_leave(c, 0);
    GCALL(c, setter, ret);
    air_leave(c, 1);
}

// The special commands (the frame `S` pushed, R14 = the actor): a completed slot 8 starts `setter` facing
// 0, else a completed slot 9 starts it facing 1; the slot's done byte cleared from R13 = 0. R0 = 1 when
// one was taken. `ret` is the setter call's return point for slot 8 (slot 9's lies 0x1E later).
void specials(sh2_ctx *c, const sh2_saves &S, uint32_t setter, uint32_t ret) {
    c->r[13] = 0;
    for (uint32_t slot : {8u, 9u}) {
        const uint32_t done = c->r[14] + act::COMMANDS + 4 * slot + 2;
        if (rd8(done) != 1) continue;
        wr8(c->r[14] + act::FACING, slot == 8 ? 0 : 1);
        c->r[4] = c->r[14];
        GCALL(c, setter, slot == 8 ? ret : ret + 0x1Eu);
        wr8(done, c->r[13]);
        c->r[0] = 1;
        pop_saves(c, S);
        RTS(c);
    }
    c->r[0] = 0;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609F25A (canonical): kind C's command recognisers.
SH2_BODY(stg_0609F25A, st021::F_0609F25A)
void stg_0609F25A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    recognisers(c, img(m, st021::F_0609F25A));
}

// 0609F594 (canonical): kind C's air attack check; 0609F5FC its exit without an attack (the frame and
// the word pushed).
SH2_BODY(stg_0609F594, st021::F_0609F594, st021::F_0609F5FC)
void stg_0609F594(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st021::F_0609F5FC) return air_leave(c, 0);
    air_check(c, img(m, 0x0609F5EEu));
}

// 060A03D4 (canonical): fighter kind B's command recognisers.
SH2_BODY(stg_060A03D4, st021::F_060A03D4)
void stg_060A03D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    recognisers(c, img(m, st021::F_060A03D4));
}

// 060A06E2 (canonical): fighter kind B's air attack check.
SH2_BODY(stg_060A06E2, st021::F_060A06E2)
void stg_060A06E2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    air_check(c, img(m, 0x060A0740u));
}

// 0609F606 (canonical): kind C's special commands, action 216.
SH2_BODY(stg_0609F606, st021::F_0609F606)
void stg_0609F606(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st021::SAVES_0609F606);
    c->r[14] = c->r[4];
    specials(c, st021::SAVES_0609F606, img(m, st021::F_0609F0DA), img(m, 0x0609F61Cu));
}

// 060A0754 (canonical): fighter kind B's special commands, action 216: R14 and R13 pushed, R14 = the
// actor and R0 = 322 (slot 8's done byte), then PR pushed at 060A075C.
SH2_BODY(stg_060A0754, st021::F_060A0754, st021::F_060A075C)
void stg_060A0754(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != st021::F_060A075C) {
        push_saves(c, st021::SAVES_060A0754);
        c->r[14] = c->r[4];
        c->r[0] = act::COMMANDS + 4 * 8 + 2;
    }
    push_saves(c, st021::SAVES_0609F606, 2);
    specials(c, st021::SAVES_0609F606, img(m, st021::F_060A0256), img(m, 0x060A076Eu));
}
