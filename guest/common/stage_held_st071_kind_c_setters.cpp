// ST071.BIN's kind C fighter's action setters, written once against ST071.BIN's addresses for the stages
// that hold the kind at a shift (ST152.BIN's character B, 0x2694 lower): the run, the back hop, the low
// shot, the two slides and the two moves paid with gauge points (nothing changes when the points are
// short). Each saves R14 and PR, resets the action fields and the speeds, and stores the action, the
// motion mode, the stance and the move's speeds; the back hop and the first slide end in the register
// stores other routines share (guest/common/leaf.cpp).
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

void vs_0606C4EC(sh2_ctx *c);  // long R14 + R0 = R3, long R14 + R0 + 12 = R2; PR and R14 popped
void vs_0606BCC8(sh2_ctx *c);  // PR and R14 popped, return

namespace {

const sh2_saves &S = st071::SAVES_0609CD76;

// {entry, carry first, carry cleared first, action, mode, stance, vx, vh, ax, ah, stores, faces}; the
// entries are filled in per module.
const stage_setter RUN{0, false, false, 23, 19, 0, 0x50000u, 0, 0, 0, S_VX | S_CARRY, false};
const stage_setter LOW_SHOT{0, true, false, 168, 26, 1, 0, 0, 0, 0, 0, true};
const stage_setter SLIDE_217{0, false, false, 217, 27, 0, 0x80000u, 0, 0, 0, S_VX | S_CARRY, false};

void set(sh2_ctx *c, const stage_setter &k, uint32_t at) {
    stage_setter s = k;
    s.entry = at;
    stage_set(c, s, false);
}

// 0609CDA8: action 24, the back hop (mode 21): X speed -4.0, then the shared stores of the height speed
// -3.0 and the gravity 0.25. 0609CDB0 is the slot of the first call (R14 = R4, the frame pushed): it
// goes on past that call.
void back_hop(sh2_ctx *c, const sh2_reloc *m, bool from_slot) {
    if (from_slot) {
        c->r[14] = c->r[4];
    } else {
        push_saves(c, S);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606C5F0, img(m, 0x0609CDB2u));
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609CDBAu));
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 24);
        wr8(a + act::MOTION, 21);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0xFFFC0000u);
    }
    c->r[0] = act::VHEIGHT;
    c->r[3] = 0xFFFD0000u;
    c->r[2] = 0x00004000u;
    vs_0606C4EC(c);
}

// 0609CE48: action 216, the slide at 8.0 (mode 27), the carried speed cleared; the shared return.
void slide_216(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609CE52u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609CE5Au));
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 216);
        wr8(a + act::MOTION, 27);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0x80000u);
        wr32(a + act::CARRY, 0);
    }
    vs_0606BCC8(c);
}

// A paid setter from the charge: R5 = the cost, R14 = the actor, the frame pushed; `ret` the charge's
// return point. Short points pop the frame and change nothing.
void paid_from_charge(sh2_ctx *c, uint32_t ret, uint8_t action, uint8_t mode, bool clears_timer) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D428, ret);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret + 0x0Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret + 0x12u);
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, action);
        wr8(a + act::MOTION, mode);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::CARRY, 0);
        if (clears_timer) wr16(a + act::MODE_TIMER, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609CEF4: action 220 past the load of its cost (R5 = the full points, 15 added when negative): the
// sixteenth (an arithmetic shift by 4), then the charge.
void paid_220_from_cost(sh2_ctx *c, const sh2_reloc *m) {
    c->r[5] = (uint32_t)((int32_t)c->r[5] >> 4);
    paid_from_charge(c, img(m, 0x0609CF02u), 220, 28, false);
}

// 0609CEE4: action 220, the power move (mode 28), for a sixteenth of the full points (rounded toward 0).
void paid_220(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = (uint32_t)rds16(c->r[14] + act::POINTS_MAX);
    if ((int32_t)c->r[5] < 0) c->r[5] += 15;
    paid_220_from_cost(c, m);
}

// 0609CF30: action 219, the stream (mode 29), for 64 points; the mode's counter starts at 0.
void paid_219(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    paid_from_charge(c, img(m, 0x0609CF3Eu), 219, 29, true);
}

}  // namespace

// 0609CD76 (canonical) .. 0609CF30: the setters, R4 = the actor. 0609CEF4 is the power move past the
// load of its cost (the frame pushed, R14 = the actor, R5 = the full points, 15 added when negative).
SH2_BODY(stg_0609CD76, st071::F_0609CD76, st071::F_0609CDA8, st071::F_0609CDB0, st071::F_0609CDE2,
         st071::F_0609CE48, st071::F_0609CE7A, st071::F_0609CEE4, st071::F_0609CEF4, st071::F_0609CF30)
void stg_0609CD76(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_0609CDA8) return back_hop(c, m, false);  // the selector is compared unmapped
    if (entry == st071::F_0609CDB0) return back_hop(c, m, true);
    if (entry == st071::F_0609CDE2) return set(c, LOW_SHOT, img(m, st071::F_0609CDE2));
    if (entry == st071::F_0609CE48) return slide_216(c, m);
    if (entry == st071::F_0609CE7A) return set(c, SLIDE_217, img(m, st071::F_0609CE7A));
    if (entry == st071::F_0609CEE4) return paid_220(c, m);
    if (entry == st071::F_0609CEF4) return paid_220_from_cost(c, m);
    if (entry == st071::F_0609CF30) return paid_219(c, m);
    set(c, RUN, img(m, st071::F_0609CD76));
}
