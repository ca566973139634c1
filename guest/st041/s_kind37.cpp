// The row-37 fighter kind: its hooks (the reaction step, the command recognisers, the flag checks, the
// motion dispatcher) and its action starters. Its jump-and-landing mode is shared with another stage
// (guest/common/stage_st012.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_unit.h"

void st012_0609A206(sh2_ctx *c);
SH2_SAME(0x0609AA46, st012_0609A206)

namespace {

constexpr uint32_t CHECKS_AGAIN = 274;

// The kind's command recognisers past the standard ones: the command tables (GAME.BIN data) by slot.
struct table_slot {
    uint32_t table, slot;
};
constexpr table_slot RECOGNISERS[] = {{0x06092CBCu, 8},  {0x06092CD4u, 9},  {0x06092CECu, 10},
                                      {0x06092E96u, 12}, {0x06092EAEu, 13}, {0x06092D3Au, 14},
                                      {0x06092D2Eu, 15}};
constexpr uint32_t AFTER_SLOT12 = 4;  // the index of slot 13, where 0609B03E goes on

// The starters: the carried speed first for the jumps, the action fields reset and the speeds cleared,
// then the action, the motion mode, (for 184 the height on the floor,) the posture 0, the speeds given
// and the carried speed where it is cleared.
struct setter {
    uint32_t entry;
    uint8_t action, motion;
    bool carry, on_floor, clears_carry;
    uint32_t vx, vh, ax, ah;  // 0: left as the clear made it
};
const setter SET_23{0x0609A81Eu, 23, 19, false, false, true, 0x00040000u, 0, 0, 0};
const setter SET_24{0x0609A850u, 24, 19, false, false, true, 0xFFFE0000u, 0, 0, 0};
const setter SET_184{0x0609A882u, 184, 2, false, true, true, 0, 0, 0, 0};
const setter SET_216{0x0609A8B6u, 216,         26,          true,        false,
                     false,       0x00050000u, 0xFFFB0000u, 0xFFFFC000u, 0x00004000u};
const setter SET_217{0x0609A8FCu, 217,         26,          true,        false,
                     false,       0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x00003800u};
const setter SET_218{0x0609A980u, 218, 27, false, false, true, 0x00040000u, 0, 0, 0};
const setter SET_219{0x0609A9B2u, 219, 28, false, false, true, 0x00040000u, 0, 0, 0};
const setter SET_220{0x0609A9E4u, 220, 2, false, false, true, 0, 0, 0, 0};

void set_action(sh2_ctx *c, const setter &k, bool past_resets) {
    const sh2_saves &S = st041::SAVES_06099656;
    if (past_resets) goto stores;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (k.carry) {
        GCALL(c, game::F_0606C62E, k.entry + 0x08u);
        c->r[4] = c->r[14];
    }
    GCALL(c, game::F_0606C5F0, k.entry + 0x0Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, k.entry + 0x12u);
stores : {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, 0);
    if (k.on_floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (k.vx) wr32(a + act::VX, k.vx);
    if (k.vh) wr32(a + act::VHEIGHT, k.vh);
    if (k.ax) wr32(a + act::AX, k.ax);
    if (k.ah) wr32(a + act::AHEIGHT, k.ah);
    if (k.clears_carry) wr32(a + act::CARRY, 0);
}
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st041_0609A81E(sh2_ctx *c) {
    set_action(c, SET_23, false);
}
SH2_ENTRY void st041_0609A850(sh2_ctx *c) {
    set_action(c, SET_24, false);
}
// 0609A860: the back-step past its resets (R14 = the actor, R14 and PR pushed).
SH2_ENTRY void st041_0609A860(sh2_ctx *c) {
    set_action(c, SET_24, true);
}
SH2_ENTRY void st041_0609A882(sh2_ctx *c) {
    set_action(c, SET_184, false);
}
SH2_ENTRY void st041_0609A8B6(sh2_ctx *c) {
    set_action(c, SET_216, false);
}
SH2_ENTRY void st041_0609A8FC(sh2_ctx *c) {
    set_action(c, SET_217, false);
}
SH2_ENTRY void st041_0609A980(sh2_ctx *c) {
    set_action(c, SET_218, false);
}
SH2_ENTRY void st041_0609A9B2(sh2_ctx *c) {
    set_action(c, SET_219, false);
}
SH2_ENTRY void st041_0609A9E4(sh2_ctx *c) {
    set_action(c, SET_220, false);
}

// 0609AA10: action 221, when its 64 points can be spent (mode 29); else nothing.
SH2_ENTRY void st041_0609AA10(sh2_ctx *c) {
    const sh2_saves &S = st041::SAVES_06099656;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x0609AA1Cu);
    if ((c->r[0] & 0xFFu) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609AA28u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609AA30u);
        wr8(c->r[14] + act::ACTION, 221);
        wr8(c->r[14] + act::MOTION, 29);
        wr8(c->r[14] + act::CROUCH, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609B6B8: the reaction step: action 192 out of the actions 96-98 on a pressed bit 0x0004 while the X
// acceleration is negative, then the pending reaction: 184 is the kind's own starter, the rest GAME.BIN's
// reactions. 0609B704: the tail, R14 popped, then GAME.BIN's reactions.
SH2_ENTRY void st041_0609B6B8(sh2_ctx *c) {
    const sh2_saves &S = st041::SAVES_06099656;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609B6E6u);
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, rd8(c->r[4] + act::REACTION) == 184 ? st041::F_0609A882 : game::F_06069540);
}
SH2_SAME(0x0609B704, st041_0609B704)  // the code other stages hold

namespace {
// The command recognisers from recogniser `from` on (R14 = the actor, R13 = the recogniser step).
void recognisers(sh2_ctx *c, uint32_t from) {
    const sh2_saves &S = st041::SAVES_0609B010;
    if (from == 0) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        c->r[13] = game::F_0606925C;
        GCALL(c, game::F_0606CE6E, 0x0609B01Cu);
    }
    for (uint32_t i = from; i < 7; ++i) {
        const table_slot &t = RECOGNISERS[i];
        GCALL_ARGS(c, c->r[13], 0x0609B026u + 6u * i + (i >= AFTER_SLOT12 ? 0x06u : 0u), c->r[14], t.table,
                   t.slot);
    }
    pop_saves(c, S);
    RTS(c);
}
}  // namespace
SH2_ENTRY void st041_0609B010(sh2_ctx *c) {
    recognisers(c, 0);
}
// 0609B03E: past slot 12's call, R13 = the recogniser step: slots 13 to 15.
SH2_ENTRY void st041_0609B03E(sh2_ctx *c) {
    recognisers(c, AFTER_SLOT12);
}

namespace {
enum checks_entry { C_START, C_AFTER_BIT0, C_BIT3 };
// The flag checks: nothing while a reaction is pending, else the checks of bits 0x01, 0x04, 0x02, 0x08
// in that order, the second and third ending the run when they start an action.
void flag_checks(sh2_ctx *c, checks_entry e) {
    const sh2_saves &S = st041::SAVES_06099656;
    switch (e) {
    case C_START: break;
    case C_AFTER_BIT0: goto bit2;
    case C_BIT3: goto bit3;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st041::F_0609B05E, 0x0609B602u);
    }
bit2:
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st041::F_0609B43C, 0x0609B612u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st041::F_0609B21E, 0x0609B626u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    c->t = (rd8(c->r[14] + act::CHECKS) & 0x08u) == 0;
bit3:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, st041::F_0609B3B6, 0x0609B642u);
    }
done:
    pop_saves(c, S);
    RTS(c);
}
}  // namespace
SH2_ENTRY void st041_0609B5EC(sh2_ctx *c) {
    flag_checks(c, C_START);
}
SH2_ENTRY void st041_0609B604(sh2_ctx *c) {
    flag_checks(c, C_AFTER_BIT0);
}
SH2_ENTRY void st041_0609B63A(sh2_ctx *c) {
    flag_checks(c, C_BIT3);
}

namespace {
// The motion dispatcher: the kind's modes 26 to 29, GAME.BIN's motion step for the others; then the
// checks once more when the re-check flag is exactly 1.
void motion(sh2_ctx *c, bool at_recheck) {
    const sh2_saves &S = st041::SAVES_06099656;
    if (at_recheck) goto recheck;
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st041::F_0609AA46, 0x0609B67Au); break;
    case 27: GCALL(c, st041::F_0609AB54, 0x0609B682u); break;
    case 28: GCALL(c, st041::F_0609AC38, 0x0609B68Au); break;
    case 29: GCALL(c, st041::F_0609AD20, 0x0609B692u); break;
    default: GCALL(c, game::F_0606943C, 0x0609B69Au); break;
    }
recheck:
    if (rd8(c->r[14] + CHECKS_AGAIN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st041::F_0609B5EC, 0x0609B6AEu);
        wr8(c->r[14] + CHECKS_AGAIN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}
}  // namespace
SH2_ENTRY void st041_0609B65A(sh2_ctx *c) {
    motion(c, false);
}
SH2_ENTRY void st041_0609B6A8(sh2_ctx *c) {
    motion(c, true);
}
