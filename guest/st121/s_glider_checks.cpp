// The glider's controls: the recogniser update, its ground, air and special checks (the basic movement
// check is the stage fighters' shared one), the check and motion routines and the reaction step. A
// check that starts an action, or uses a completed command, gives R0 = 1, else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st121/kind_motion.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st061_0609FE90(sh2_ctx *c);

namespace {

constexpr uint32_t DONE_1 = 294, DONE_2 = 298, DONE_3 = 302, DONE_4 = 306, DONE_8 = 322, DONE_9 = 326,
                   DONE_10 = 330, DONE_12 = 338, DONE_13 = 342, DONE_14 = 346, DONE_15 = 350;
constexpr uint32_t REQ = game::BOX_REQUEST;
constexpr uint32_t SPECIAL_LOCALS = 16;

// The recognisers' tables and slots after the standard ones.
struct recogniser {
    uint32_t table, slot;
};
constexpr recogniser RECOGNISERS[] = {{0x06092CBCu, 8},  {0x06092CD4u, 9},  {0x06092CECu, 10},
                                      {0x06092E96u, 12}, {0x06092EAEu, 13}, {0x06092D3Au, 14},
                                      {0x06092D2Eu, 15}};

// A command of the special check: the completed byte, the facing and the setter.
struct command {
    uint32_t done, facing, setter;
};
constexpr command BUTTON_01[] = {{DONE_8, 0, st121::F_0609C87A},
                                 {DONE_9, 1, st121::F_0609C87A},
                                 {DONE_12, 0, st121::F_0609C944},
                                 {DONE_13, 1, st121::F_0609C944}};
constexpr command BUTTON_04[] = {{DONE_14, 0, st121::F_0609C9A8}, {DONE_15, 1, st121::F_0609C9A8},
                                 {DONE_8, 0, st121::F_0609C8C0},  {DONE_9, 1, st121::F_0609C8C0},
                                 {DONE_12, 0, st121::F_0609C976}, {DONE_13, 1, st121::F_0609C976}};

// A return point of the k-th call after a routine's start.
constexpr uint32_t at(uint32_t from, uint32_t k) {
    return from + 8 + 6 * k;
}

void give(sh2_ctx *c, uint32_t v) {
    c->r[0] = v;
    pop_saves(c, st121::SAVES_0609B9A2);
    RTS(c);
}
void give_ground(sh2_ctx *c, uint32_t v) {
    c->r[0] = v;
    pop_saves(c, st121::SAVES_0609D1E2);
    RTS(c);
}

}  // namespace

// 0609CFD4: the recogniser update: the standard slots, then the glider's seven.
SH2_ENTRY void st121_0609CFD4(sh2_ctx *c) {
    const uint32_t s = 0x0609CFD4u;
    push_saves(c, st121::SAVES_0609B9A2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, at(s, 0));
    for (uint32_t k = 0; k < 7; ++k)
        GCALL_ARGS(c, game::F_0606925C, at(s, 1 + k), c->r[14], RECOGNISERS[k].table, RECOGNISERS[k].slot);
    pop_saves(c, st121::SAVES_0609B9A2);
    RTS(c);
}

// 0609D022: the stage fighters' basic movement check.
SH2_SAME(0x0609D022, st012_0609A81E)

// 0609D1E2: the ground attack check: the run commands of the slots 2 and 3 (not while running), the
// step back of slot 4 (not while stepping back), then the buttons by the direction nibble and the low
// attacks (R12 = the nibble, R6 = the held word, R5 = pressed & 0x01, R4 = pressed & 0x04).
// 0609D1E8: past the pushes of R14 and R13, R14 = the glider.
// 0609D2FA: from the test of the crouch nibble on, with the buttons' registers.
SH2_INNER(st121_glider_ground, st121::F_0609D1E2, 0x0609D1E8u, 0x0609D2FAu)
void st121_glider_ground(sh2_ctx *c, uint32_t e) {
    const uint32_t s = 0x0609D1E2u;
    if (e == 0x0609D2FAu) goto low;
    if (e == 0x0609D1E8u) goto pushed;
    push_saves(c, st121::SAVES_0609D1E2_FIRST);
    c->r[14] = c->r[4];
pushed:
    push_saves(c, st121::SAVES_0609D1E2, 2);
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (rd8(c->r[14] + DONE_2) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st121::F_0609C7E2, at(s, 0), c->r[14]);
            wr8(c->r[14] + DONE_2, 0);
            give_ground(c, 1);
            return;
        }
        if (rd8(c->r[14] + DONE_3) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st121::F_0609C7E2, at(s, 1), c->r[14]);
            wr8(c->r[14] + DONE_3, 0);
            give_ground(c, 1);
            return;
        }
        if (rd8(c->r[14] + act::ACTION) == 24) goto buttons;
    }
    if (rd8(c->r[14] + DONE_4) == 1) {
        GCALL_ARGS(c, st121::F_0609C814, at(s, 2), c->r[14]);
        wr8(c->r[14] + DONE_4, 0);
        give_ground(c, 1);
        return;
    }
buttons:
    c->r[6] = rd16(c->r[14] + act::HELD);
    c->r[12] = c->r[6] & 0xF0u;
    c->r[5] = rd16(c->r[14] + act::PRESSED) & 0x01u;
    c->r[4] = rd16(c->r[14] + act::PRESSED) & 0x04u;
    if (c->r[12] == 0) {
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606AF70, at(s, 3), c->r[14]);
            give_ground(c, 1);
            return;
        }
        if (c->r[4]) {
            GCALL_ARGS(c, game::F_0606AF0C, at(s, 4), c->r[14]);
            give_ground(c, 1);
            return;
        }
    } else if (c->r[12] == 0x80u || c->r[12] == 0x40u) {
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606AFA2, at(s, 5), c->r[14]);
            give_ground(c, 1);
            return;
        }
        if (c->r[4]) {
            GCALL_ARGS(c, game::F_0606AF3E, at(s, 6), c->r[14]);
            wr8(REQ + 4, 184);
            wr8(REQ + 5, 26);
            wr16(REQ + 6, 8);
            wr16(REQ + 8, 0xFFF8u);
            wr16(REQ + 10, 0);
            wr16(REQ + 12, 24);
            wr16(REQ + 14, 8);
            wr16(REQ + 16, 8);
            wr16(REQ + 18, 32);
            wr16(REQ + 20, 0);
            wr16(REQ + 22, 0);
            GCALL_ARGS(c, game::F_0606E0E0, at(s, 7), c->r[14], REQ);
            give_ground(c, 1);
            return;
        }
    }
low:
    if (c->r[12] == 0x20u || (c->r[6] & 0x20u)) {
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606B058, at(s, 8), c->r[14]);
            give_ground(c, 1);
            return;
        }
        if (c->r[4]) {
            GCALL_ARGS(c, game::F_0606AFD4, at(s, 9), c->r[14]);
            give_ground(c, 1);
            return;
        }
    }
    give_ground(c, 0);
}

// 0609D37A: the air attack check: the guard, then the two buttons (button 0x04 low while crouching).
SH2_ENTRY void st121_0609D37A(sh2_ctx *c) {
    const uint32_t s = 0x0609D37Au;
    push_saves(c, st121::SAVES_0609B9A2);
    c->r[14] = c->r[4];
    uint32_t setter = 0;
    if (rd16(c->r[14] + act::HELD) & 0x02u)
        setter = game::F_0606AED8;
    else if (rd16(c->r[14] + act::PRESSED) & 0x01u)
        setter = game::F_0606B100;
    else if (rd16(c->r[14] + act::PRESSED) & 0x04u)
        setter = (rd16(c->r[14] + act::HELD) & 0x20u) ? game::F_0606B0DE : game::F_0606B0BC;
    if (setter == 0) {
        give(c, 0);
        return;
    }
    GCALL_ARGS(c, setter, at(s, 0), c->r[14]);
    give(c, 1);
}

// 0609D400: the special command check (R14, R13, R12 and PR pushed, 16 bytes of locals; R13 = 0): slot
// 1's action 46, the leaps and glides by the changed button, the 64-point special; the used command's
// byte cleared through the common end 0609D4C8.
SH2_ENTRY void st121_0609D400(sh2_ctx *c) {
    const uint32_t s = 0x0609D400u;
    push_saves(c, st121::SAVES_0609D400);
    c->r[15] -= SPECIAL_LOCALS;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const command *use = nullptr;
    if (rd8(c->r[14] + DONE_1) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, at(s, 0), c->r[14]);
        c->r[0] = DONE_1;
        st061_0609FE90(c);
        return;
    }
    c->r[12] = rd16(c->r[14] + act::CHANGED);
    if (c->r[12] & 0x01u)
        for (const command &k : BUTTON_01)
            if (!use && rd8(c->r[14] + k.done) == 1) use = &k;
    if (!use && (c->r[12] & 0x04u))
        for (const command &k : BUTTON_04)
            if (!use && rd8(c->r[14] + k.done) == 1) use = &k;
    if (use) {
        wr8(c->r[14] + act::FACING, use->facing);
        c->r[12] = use->done;
        GCALL_ARGS(c, use->setter, at(s, 1), c->r[14]);
        c->r[0] = c->r[12];
        st061_0609FE90(c);
        return;
    }
    if ((c->r[12] & 0x1000u) && rd8(c->r[14] + DONE_10) == 1) {
        GCALL_ARGS(c, st121::F_0609C9D4, at(s, 2), c->r[14]);
        c->r[0] = DONE_10;
        st061_0609FE90(c);
        return;
    }
    c->r[0] = 0;
    c->r[15] += SPECIAL_LOCALS;
    pop_saves(c, st121::SAVES_0609D400);
    RTS(c);
}

// 0609D4C8: the special check's common end: the byte at R14 + R0 = R13, R0 = 1, its frame released.
SH2_SAME(0x0609D4C8, st061_0609FE90)
// 0609D5AC: R0 = 0, the return.
SH2_SAME(0x0609D5AC, m_0krnl_06016810)

// 0609D5B0: the check routine: nothing while a reaction is pending; else the checks the flag byte names
// (the special command's and the ground attacks' success ends the sequence).
// 0609D5C0: past the reaction test (R0 = 273, R14 = the actor, R14 and PR pushed).
SH2_INNER(st121_glider_checks, 0x0609D5B0u, 0x0609D5C0u)
void st121_glider_checks(sh2_ctx *c, uint32_t e) {
    const uint32_t s = 0x0609D5C0u;
    if (e == 0x0609D5C0u) goto flags;
    push_saves(c, st121::SAVES_0609B9A2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto out;
    c->r[0] = act::CHECKS;
flags:
    if (rd8(c->r[14] + c->r[0]) & 0x01u) GCALL_ARGS(c, st121::F_0609D022, at(s, 0), c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st121::F_0609D400, at(s, 1), c->r[14]);
        if (c->r[0] & 0xFFu) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x10u) c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st121::F_0609D1E2, at(s, 2), c->r[14]);
        if (c->r[0] & 0xFFu) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st121::F_0609D37A, at(s, 3), c->r[14]);
out:
    pop_saves(c, st121::SAVES_0609B9A2);
    RTS(c);
}

// 0609D61E: the motion routine: the glider's modes 26 to 29, GAME.BIN's motion step for the others; then
// the checks once more when +274 asks for them.
SH2_ENTRY void st121_0609D61E(sh2_ctx *c) {
    static constexpr st121_motion_case MODES[] = {
        {26, st121::F_0609CA0A}, {27, st121::F_0609CB18}, {28, st121::F_0609CBFC}, {29, st121::F_0609CCE4}};
    st121_kind_motion(c, 0x0609D61Eu, MODES, st121::F_0609D5B0);
}

// 0609D67C: the reaction step: the escape from the actions 96 to 98 with button 0x04; then reaction 184
// is the glider's own, any other GAME.BIN's.
SH2_ENTRY void st121_0609D67C(sh2_ctx *c) {
    const uint32_t s = 0x0609D67Cu;
    push_saves(c, st121::SAVES_0609B9A2);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u))
        GCALL_ARGS(c, game::F_0606B144, at(s, 0), c->r[14]);
    c->r[4] = c->r[14];
    const bool own = rd8(c->r[14] + act::REACTION) == 184;
    pop_saves(c, st121::SAVES_0609B9A2);
    GJUMP(c, own ? st121::F_0609C846 : game::F_06069540);
}
