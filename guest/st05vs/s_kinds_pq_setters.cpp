// The action setters of fighter kinds P and Q: each resets the fighter's action fields and (unless it
// keeps them) its speeds, then writes the action, the motion mode, the crouch byte and its speeds. The
// three that carry the X speed into +212 first end by taking the facing from the held pad (GAME.BIN's
// facing routine returns to the setter's caller); action 216 clears +212 before the reset. The two
// kinds' copies are the same code but for action 23's motion mode (20 for kind P, 19 for kind Q).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st05vs::SAVES_0609A042;

struct field {
    uint32_t offset, value;
};

// Frame R14, PR; R14 = the actor. The calls return to entry + 0x0A and + 0x10 (the carrying setters:
// + 0x0A, + 0x10 and + 0x16; action 216: + 0x0E and + 0x14).
struct setter {
    uint32_t entry = 0;
    bool carry = false;        // game_0606C62E before the reset, the facing from the pad at the end
    bool carry_clear = false;  // +212 = 0 before the reset
    uint8_t action = 0, motion = 0, crouch = 0;
    bool floor = false;  // +128 = +120, written after the motion mode
    field fields[3]{};   // stored in order; an offset of 0 ends the list
};

// Where a setter is entered: at its start, past its saves (R4 = the actor), or (kind Q's action 169)
// at its last store (R14 = the actor).
enum class at { start, saved, last };

void set(sh2_ctx *c, const setter &s, at from = at::start) {
    uint32_t ret = s.entry + (s.carry_clear ? 0x0Eu : 0x0Au);
    if (from == at::last) goto last;
    if (from == at::start) push_saves(c, S);
    c->r[14] = c->r[4];
    if (s.carry_clear) wr32(c->r[14] + act::CARRY, 0);
    if (s.carry) {
        GCALL(c, game::F_0606C62E, ret);
        ret += 6;
        c->r[4] = c->r[14];
    }
    GCALL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret + 6);
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, s.action);
        wr8(a + act::MOTION, s.motion);
        if (s.floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::CROUCH, s.crouch);
        for (const field &f : s.fields)
            if (f.offset != 0) wr32(a + f.offset, f.value);
    }
last:
    if (s.action == 169) wr32(c->r[14] + act::AX, 0xFFFFC000u);  // slowing by 0.25
    c->r[4] = c->r[14];
    pop_saves(c, S);
    if (s.carry) {
        GJUMP(c, game::F_0606C66E);
        return;
    }
    RTS(c);
}

setter run(uint32_t entry, uint8_t motion) {
    return {.entry = entry,
            .action = 23,
            .motion = motion,
            .fields = {{act::VX, 0x00040000u}, {act::VHEIGHT, 0}, {act::CARRY, 0}}};
}
setter back_jump(uint32_t entry) {
    return {.entry = entry,
            .action = 24,
            .motion = 21,
            .fields = {{act::VX, 0xFFFC0000u}, {act::VHEIGHT, 0xFFFD0000u}, {act::AHEIGHT, 0x00004000u}}};
}
setter idle(uint32_t entry) {
    return {.entry = entry, .action = 32, .motion = 26, .fields = {{act::VX, 0x00028000u}, {act::CARRY, 0}}};
}
setter low(uint32_t entry) {
    return {.entry = entry,
            .carry = true,
            .action = 168,
            .motion = 27,
            .crouch = 1,
            .fields = {{act::VX, 0x00038000u}}};
}
setter low_diagonal(uint32_t entry) {
    return {.entry = entry,
            .carry = true,
            .action = 171,
            .motion = 27,
            .crouch = 1,
            .fields = {{act::VX, 0x00030000u}}};
}
// The 169 slide: 4.0, the deceleration stored last.
setter slide(uint32_t entry) {
    return {.entry = entry, .carry = true, .action = 169, .motion = 28, .fields = {{act::VX, 0x00040000u}}};
}
setter dash(uint32_t entry) {
    return {
        .entry = entry, .carry_clear = true, .action = 216, .motion = 29, .fields = {{act::VX, 0x00080000u}}};
}

}  // namespace

// 0609A042: kind P's action 23, the run: GAME.BIN's mode 20 at 4.0, no height speed, +212 cleared.
// Nothing in the module calls it.
SH2_ENTRY void st05vs_0609A042(sh2_ctx *c) {
    set(c, run(0x0609A042u, 20));
}
// 0609A078: kind P's action 24, the back jump: GAME.BIN's mode 21, 4.0 back and 3.0 up, falling back at
// 0.25; +212 as it was.
SH2_ENTRY void st05vs_0609A078(sh2_ctx *c) {
    set(c, back_jump(0x0609A078u));
}
// 0609A0B2: kind P's action 32, the idle move: the kind's mode 26 at 2.5, +212 cleared.
SH2_ENTRY void st05vs_0609A0B2(sh2_ctx *c) {
    set(c, idle(0x0609A0B2u));
}
// 0609A0E4: kind P's action 168: the kind's mode 27 at 3.5, crouched; the facing from the pad.
SH2_ENTRY void st05vs_0609A0E4(sh2_ctx *c) {
    set(c, low(0x0609A0E4u));
}
// 0609A11C: kind P's action 171: the kind's mode 27 at 3.0, crouched; the facing from the pad.
SH2_ENTRY void st05vs_0609A11C(sh2_ctx *c) {
    set(c, low_diagonal(0x0609A11Cu));
}
// 0609A190: kind P's action 169: the kind's mode 28 at 4.0 slowing by 0.25; the facing from the pad.
SH2_ENTRY void st05vs_0609A190(sh2_ctx *c) {
    set(c, slide(0x0609A190u));
}
// 0609A1CE: kind P's action 216, the long dash: +212 cleared first, then the kind's mode 29 at 8.0.
SH2_ENTRY void st05vs_0609A1CE(sh2_ctx *c) {
    set(c, dash(0x0609A1CEu));
}

// 0609C282: kind Q's action 23, the run: GAME.BIN's mode 19 at 4.0, no height speed, +212 cleared.
SH2_ENTRY void st05vs_0609C282(sh2_ctx *c) {
    set(c, run(0x0609C282u, 19));
}
// 0609C2B8: kind Q's action 24, the back jump (as kind P's).
SH2_ENTRY void st05vs_0609C2B8(sh2_ctx *c) {
    set(c, back_jump(0x0609C2B8u));
}
// 0609C2F2: kind Q's action 32, the idle move (as kind P's).
SH2_ENTRY void st05vs_0609C2F2(sh2_ctx *c) {
    set(c, idle(0x0609C2F2u));
}
// 0609C324: kind Q's action 184 in GAME.BIN's mode 2, the fighter put on its floor, +212 cleared.
SH2_ENTRY void st05vs_0609C324(sh2_ctx *c) {
    set(c, {.entry = 0x0609C324u, .action = 184, .motion = 2, .floor = true, .fields = {{act::CARRY, 0}}});
}
// 0609C358: kind Q's action 168 (as kind P's).
SH2_ENTRY void st05vs_0609C358(sh2_ctx *c) {
    set(c, low(0x0609C358u));
}
// 0609C3C8: kind Q's action 171 (as kind P's); 0609C3CC goes on past the saves of R14 and PR.
SH2_ENTRY void st05vs_0609C3C8(sh2_ctx *c) {
    set(c, low_diagonal(0x0609C3C8u));
}
SH2_ENTRY void st05vs_0609C3CC(sh2_ctx *c) {
    set(c, low_diagonal(0x0609C3C8u), at::saved);
}
// 0609C400: kind Q's action 169 (as kind P's); 0609C430 is its last store, the deceleration of the
// fighter R14, then the facing from the pad.
SH2_ENTRY void st05vs_0609C400(sh2_ctx *c) {
    set(c, slide(0x0609C400u));
}
SH2_ENTRY void st05vs_0609C430(sh2_ctx *c) {
    set(c, slide(0x0609C400u), at::last);
}
// 0609C43E: kind Q's action 216 (as kind P's).
SH2_ENTRY void st05vs_0609C43E(sh2_ctx *c) {
    set(c, dash(0x0609C43Eu));
}
