// Kind B's input checks: the movement check (the common basic moves: other stages' code, its second half
// a row of its own), the ground attack check (the dash and back-hop commands, then the attacks by the
// held direction and the newly pressed button, action 161 with its box), the air attack check, the
// special-move check (slots 1, 8, 14 and 15 by the changed buttons) and the air special check (the two
// dives of slot 8). The attack and special checks answer R0 = 1 when they started or consumed something.
// The return points of the calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A5AAA, st021_0609D522)  // the movement check (guest/common/stage_st021_checks.cpp)

namespace {

constexpr uint32_t SLOT_1 = act::COMMANDS + 6, SLOT_2 = act::COMMANDS + 10, SLOT_3 = act::COMMANDS + 14,
                   SLOT_4 = act::COMMANDS + 18, SLOT_8 = act::COMMANDS + 34, SLOT_14 = act::COMMANDS + 58,
                   SLOT_15 = act::COMMANDS + 62;

void leave_ground(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st112::SAVES_060A5C62);
    RTS(c);
}
void leave_special(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 12;
    pop_saves(c, st112::SAVES_060A5E7A);
    RTS(c);
}

}  // namespace

// 060A5BE2: the movement check's second half (R0 = R14 = the action, R5 = the held word, R6 = the facing,
// R7 = the held 0x0020, R4 = the actor, R14 pushed): crouch, stand up, walk, stop, by a tail call.
SH2_ENTRY void st112_060A5BE2(sh2_ctx *c) {
    const uint32_t a = c->r[4], action = c->r[14], held = c->r[5], dirs = held & 0x00F0u;
    const int32_t facing = (int32_t)c->r[6], stance = rds8(a + act::CROUCH);
    uint32_t to = 0;
    if (action != 20 && stance == 0 && c->r[7] != 0) {
        to = game::F_0606AA5C;
    } else if (action != 21 && stance == 1 && c->r[7] == 0) {
        to = game::F_0606AA84;
    } else if ((action == 16 || action == 1) && stance == 0 &&
               ((facing == 0 && dirs == 0x0080u) || (facing == 1 && dirs == 0x0040u))) {
        to = game::F_0606AB1C;
    } else if (action == 22 && dirs == 0) {
        to = game::F_0606AA00;
    }
    pop_saves(c, st112::SAVES_060A5AAA);
    if (to) GJUMP(c, to);
    RTS(c);
}

// 060A5C62: the ground attack check of actor R4 (the held directions in the local word); it leaves through
// the shared epilogue's pops with R0.
SH2_ENTRY void st112_060A5C62(sh2_ctx *c) {
    push_saves(c, st112::SAVES_060A5C62);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ACTION) != 23) {
        for (uint32_t k = 0; k < 2; ++k) {
            const uint32_t slot = k ? SLOT_3 : SLOT_2;
            if (rds8(a + slot) != 1) continue;
            wr8(a + act::FACING, k);
            GCALL_ARGS(c, st112::F_060A5282, k ? 0x060A5CA0u : 0x060A5C86u, c->r[14]);
            wr8(c->r[14] + slot, 0);
            return leave_ground(c, 1);
        }
    }
    if (rd8(a + act::ACTION) != 24 && rds8(a + SLOT_4) == 1) {
        GCALL_ARGS(c, st112::F_060A52B4, 0x060A5CBAu, c->r[14]);
        wr8(c->r[14] + SLOT_4, 0);
        return leave_ground(c, 1);
    }
    wr32(c->r[15], rd16(a + act::HELD) & 0x00F0u);
    const uint32_t d = rd32(c->r[15]), n = rd16(a + act::PRESSED);
    uint32_t to = 0, ret = 0;
    if (d == 0) {
        if (n & 1u)
            to = game::F_0606AF70, ret = 0x060A5CDEu;
        else if (n & 4u)
            to = game::F_0606AF0C, ret = 0x060A5CEAu;
    } else if (d == 0x0080u || d == 0x0040u) {
        if (n & 1u) {
            to = st112::F_060A5354, ret = 0x060A5D06u;
        } else if (n & 4u) {
            GCALL_ARGS(c, st112::F_060A5322, 0x060A5D12u, c->r[14]);
            const uint32_t b = game::BOX_REQUEST;
            wr8(b + 4, 184);
            wr8(b + 5, 28);
            wr16(b + 6, 8);
            wr16(b + 8, 0xFFF0u);
            wr16(b + 10, 0);
            wr16(b + 12, 32);
            wr16(b + 14, 16);
            wr16(b + 16, 8);
            wr16(b + 18, 0);
            wr16(b + 20, 0xFFE0u);
            wr16(b + 22, 0);
            GCALL_ARGS(c, game::F_0606E0E0, 0x060A5D4Au, c->r[14], b);
            return leave_ground(c, 1);
        }
    } else if (d == 0x0020u) {
        if (n & 1u)
            to = game::F_0606B058, ret = 0x060A5D66u;
        else if (n & 4u)
            to = game::F_0606AFD4, ret = 0x060A5D72u;
    }
    if (to == 0 && (rd16(c->r[14] + act::HELD) & 0x0020u)) {
        if (n & 1u)
            to = game::F_0606B058, ret = 0x060A5D8Eu;
        else if (n & 4u)
            to = game::F_0606AFD4, ret = 0x060A5D9Au;
    }
    if (to == 0) return leave_ground(c, 0);
    GCALL_ARGS(c, to, ret, c->r[14]);
    leave_ground(c, 1);
}

// 060A5DF4: the air attack check of actor R4 (PR, then the held word in a local).
SH2_ENTRY void st112_060A5DF4(sh2_ctx *c) {
    stage_leaper_guard_check(c, st112::SAVES_060A5DF4, 0x060A5E3Au);
}

// 060A5E7A: the special-move check of actor R4 (R14 = the actor, R13 = 0, R12 = 1, 12 bytes of locals).
// 060A5ED8 enters at the tests of buttons 0x0001 and 0x1000 (R3 = the actor + 288, R5 = the changed word,
// R6 = slot 14's flag), 060A5F3A at those of 0x0004 (R4, R6, R7 = the flags of slots 15, 14, 8),
// 060A5F6C at slot 8's answer to 0x0004, 060A5F08 at R0 = 1 and the exit, 060A5FBA at the exit.
SH2_INNER(st112_kind_b_specials, st112::F_060A5E7A, 0x060A5ED8u, 0x060A5F08u, 0x060A5F3Au, 0x060A5F6Cu,
          0x060A5FBAu)
void st112_kind_b_specials(sh2_ctx *c, uint32_t entry) {
    uint32_t changed = 0, s8 = 0, s14 = 0, s15 = 0, slot = 0, to = 0, ret = 0;
    switch (entry) {
    case 0x060A5ED8u:
        changed = c->r[5], s14 = c->r[6];
        s15 = rd8(c->r[14] + SLOT_15), s8 = rd8(c->r[14] + SLOT_8);
        goto buttons;
    case 0x060A5F3Au: s15 = c->r[4], s14 = c->r[6], s8 = c->r[7]; goto button_4;
    case 0x060A5F6Cu: goto slot_8_with_4;
    case 0x060A5F08u: return leave_special(c, 1);
    case 0x060A5FBAu: return leave_special(c, c->r[0]);
    default: break;
    }
    push_saves(c, st112::SAVES_060A5E7A);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rds8(c->r[14] + SLOT_1) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x060A5E96u, c->r[14]);
        wr8(c->r[14] + SLOT_1, c->r[13]);
        return leave_special(c, c->r[12]);
    }
    changed = rd16(c->r[14] + act::CHANGED);
    s14 = rd8(c->r[14] + SLOT_14), s15 = rd8(c->r[14] + SLOT_15), s8 = rd8(c->r[14] + SLOT_8);
buttons:
    if (changed & 0x0001u) {
        if ((int8_t)s14 == 1)
            slot = SLOT_14, to = st112::F_060A5422, ret = 0x060A5EF2u;
        else if ((int8_t)s15 == 1)
            slot = SLOT_15, to = st112::F_060A5422, ret = 0x060A5F22u;
        else if ((int8_t)s8 == 1)
            slot = SLOT_8, to = st112::F_060A538C, ret = 0x060A5F32u;
        if (to) goto act;
    }
    if (changed & 0x0004u) goto button_4;
    if (changed & 0x1000u) {
        if ((int8_t)s14 == 1)
            slot = SLOT_14, to = st112::F_060A54FA, ret = 0x060A5F9Au;
        else if ((int8_t)s15 == 1)
            slot = SLOT_15, to = st112::F_060A54FA, ret = 0x060A5FB2u;
        if (to) goto act;
    }
    return leave_special(c, c->r[13]);
button_4:
    if ((int8_t)s14 == 1)
        slot = SLOT_14, to = st112::F_060A544E, ret = 0x060A5F4Eu;
    else if ((int8_t)s15 == 1)
        slot = SLOT_15, to = st112::F_060A544E, ret = 0x060A5F62u;
    else if ((int8_t)s8 == 1)
        goto slot_8_with_4;
    if (to) goto act;
    return leave_special(c, c->r[13]);
slot_8_with_4:
    slot = SLOT_8, to = st112::F_060A53F4, ret = 0x060A5F70u;
act:
    if (slot == SLOT_14) wr8(c->r[14] + act::FACING, 0);
    if (slot == SLOT_15) wr8(c->r[14] + act::FACING, 1);
    GCALL_ARGS(c, to, ret, c->r[14]);
    wr8(c->r[14] + slot, c->r[13]);
    leave_special(c, c->r[12]);
}

// 060A5FC6: the air special check of actor R4 (R14 = the actor, R5 = the changed word); 060A5FD2 enters
// at its tests (R3 = 1, R5 = the changed word).
SH2_INNER(st112_kind_b_air_special, st112::F_060A5FC6, 0x060A5FD2u)
void st112_kind_b_air_special(sh2_ctx *c, uint32_t entry) {
    if (entry != 0x060A5FD2u) {
        push_saves(c, st112::SAVES_060A6020);
        c->r[14] = c->r[4];
        c->r[5] = (uint32_t)rds16(c->r[14] + act::CHANGED);
    }
    uint32_t to = 0, ret = 0;
    if (rds8(c->r[14] + SLOT_8) == 1) {
        if (c->r[5] & 0x0001u)
            to = st112::F_060A548C, ret = 0x060A5FE6u;
        else if (c->r[5] & 0x0004u)
            to = st112::F_060A54C2, ret = 0x060A5FFAu;
    }
    if (to) {
        GCALL_ARGS(c, to, ret, c->r[14]);
        wr8(c->r[14] + SLOT_8, 0);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st112::SAVES_060A6020);
    RTS(c);
}
