// ST091.BIN's kind B's control layer, written once against ST091.BIN's addresses for the stages that
// hold it (ST091.BIN in place, ST092.BIN's fighter C 0x38 higher): the reaction step, the command
// recognisers, the move-input check with its selections (ground movement, the pad's attacks, the air
// attacks, the command moves) and the per-frame dispatch over the kind's motion modes 26 to 33.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves SAVES_DCD8{14, SH2_PR};              // the reaction step, the checks, the dispatch
constexpr sh2_saves SAVES_DB08{14, 13, SH2_PR};          // the recognisers
constexpr sh2_saves SAVES_FAF8{14, 13, 12, 11, SH2_PR};  // the pad selection, a word below
constexpr sh2_saves SAVES_DC00{SH2_PR};                  // the air selection, a word below
constexpr sh2_saves SAVES_FBCA{14, 13, 12, SH2_PR};      // the command moves, 16 bytes below

constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}
constexpr uint32_t BOX = game::BOX_REQUEST;

// The kind's recogniser slots after GAME.BIN's standard ones: command table, slot.
struct slot {
    uint32_t table, n;
};
constexpr slot SLOTS[] = {
    {0x06092C50u, 8}, {0x06092CECu, 9}, {0x06092CFEu, 10}, {0x06092E96u, 12}, {0x06092EAEu, 13}};

// The attack box's fields from +4 to +18 (the last two, +20 and +22, written 0 by the caller).
struct box {
    uint8_t b4, b5;
    int16_t h6, h8, h10, h12, h14, h16, h18;
};
constexpr box PAD_BOX = {184, 26, 8, -60, 0, 48, 4, 8, 32};
constexpr box SLOT10_BOX = {186, 26, 24, -56, 0, 24, 8, 16, 32};
void box_head(const box &b) {
    wr8(BOX + 4, b.b4);
    wr8(BOX + 5, b.b5);
    const int16_t h[] = {b.h6, b.h8, b.h10, b.h12, b.h14, b.h16, b.h18};
    for (unsigned k = 0; k < 7; ++k) wr16(BOX + 6 + 2 * k, (uint16_t)h[k]);
}

// A command move of the changed word's bit: slot, the facing written first (-1: none), the setter.
struct command {
    uint32_t bit, n;
    int facing;
    uint32_t setter, ret;
};
constexpr command COMMANDS[] = {
    {0x0001, 8, -1, st091::F_0609E3FE, 0x0609FC7Au}, {0x0001, 12, 0, st091::F_0609E4D2, 0x0609FC8Eu},
    {0x0001, 13, 1, st091::F_0609E4D2, 0x0609FCA2u}, {0x0001, 9, -1, st091::F_0609E57C, 0x0609FCB2u},
    {0x0004, 8, -1, st091::F_0609E444, 0x0609FCCAu}, {0x0004, 12, 0, st091::F_0609E48A, 0x0609FCDEu},
    {0x0004, 13, 1, st091::F_0609E48A, 0x0609FCF2u}, {0x0004, 9, -1, st091::F_0609E5B6, 0x0609FD02u},
    {0x1000, 8, -1, st091::F_0609E5F0, 0x0609FD1Au}, {0x1000, 12, 0, st091::F_0609E62C, 0x0609FD2Eu},
    {0x1000, 13, 1, st091::F_0609E62C, 0x0609FD42u},
};

// 0609FF88: the reaction step, R4 = the actor: action 192 from a hit's rise on the second button, then
// the pending reaction: 184 and 186 to the kind's setters, any other to GAME.BIN's handler.
void reaction(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SAVES_DCD8);
    c->r[14] = c->r[4];
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + act::PRESSED) & 4u))
        GCALL_ARGS(c, game::F_0606B144, img(m, 0x0609FFAAu), c->r[14]);
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, SAVES_DCD8);
    GJUMP(c, c->r[0] == 184   ? img(m, st091::F_0609E34E)
             : c->r[0] == 186 ? img(m, st091::F_0609E3C4)
                              : game::F_06069540);
}

// 0609F7AA: GAME.BIN's standard recognisers, then the kind's slots 8, 9, 10, 12 and 13.
void recognisers(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SAVES_DB08);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x0609F7B4u));
    for (unsigned k = 0; k < 5; ++k)
        GCALL_ARGS(c, game::F_0606925C, img(m, 0x0609F7BEu) + 8 * k, c->r[14], SLOTS[k].table, SLOTS[k].n);
    pop_saves(c, SAVES_DB08);
    RTS(c);
}

// 0609F996: the pad selection, R4 = the actor: the dashes of slots 2 to 4, the buttons by the held
// direction (action 161 with its attack box), the stance's buttons; R0 = 1 when a move started.
// 0609FAB8: the box's last words (R0), then the box registered (R3 = the routine, R4 = R5 = the box).
void pad(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t to = 0, ret = 0, d = 0, n = 0;
    if (entry == st091::F_0609FAB8) goto box_tail;
    if (entry == st091::F_0609FA80) {
        n = (c->r[4] & 4u) | (c->r[5] & 1u);
        if (c->r[4] != 0) goto second_box;
        goto step6;
    }
    if (entry == st091::F_0609FAF2) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B058, img(m, st091::F_0609FAF8));
        goto one;
    }
    push_saves(c, SAVES_FAF8);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr16(c->r[15], rd16(c->r[14] + act::HELD));
    d = rd16(c->r[15]) & 0xF0u;
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1 || rds8(c->r[14] + done_of(3)) == 1) {
            const uint32_t s = rds8(c->r[14] + done_of(2)) == 1 ? 2 : 3;
            wr8(c->r[14] + act::FACING, s == 2 ? c->r[13] : c->r[11]);
            GCALL_ARGS(c, img(m, st091::F_0609E262), s == 2 ? img(m, 0x0609F9C2u) : img(m, 0x0609F9DEu),
                       c->r[14]);
            wr8(c->r[14] + done_of(s), c->r[13]);
            goto one;
        }
        if (rd8(c->r[14] + act::ACTION) == 24) goto buttons;
    }
    if (rds8(c->r[14] + done_of(4)) == 1) {
        GCALL_ARGS(c, img(m, st091::F_0609E294), img(m, 0x0609F9F8u), c->r[14]);
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto one;
    }
buttons:
    n = rd16(c->r[14] + act::PRESSED);
    if (d == 0) {
        if (n & 1u)
            to = game::F_0606AF70, ret = img(m, 0x0609FA1Au);
        else if (n & 4u)
            to = game::F_0606AF0C, ret = img(m, 0x0609FA2Au);
    } else if (d == 0x80u || d == 0x40u) {
        if (n & 1u) {
            to = game::F_0606AFA2, ret = img(m, 0x0609FA46u);
        } else if (n & 4u) {
        second_box:
            GCALL_ARGS(c, img(m, st091::F_0609E2CE), img(m, 0x0609FA56u), c->r[14]);
            box_head(PAD_BOX);
            c->r[4] = c->r[5] = BOX;
            c->r[3] = game::F_0606E0E0;
            c->r[0] = 0;
        box_tail:
            wr16(c->r[4] + 20, c->r[0]);
            wr16(c->r[4] + 22, c->r[0]);
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], img(m, 0x0609FAC0u));  // into the return-1 exit there
            goto one;
        }
    } else if (d == 0x20u) {
        if (n & 1u)
            to = game::F_0606B058, ret = img(m, 0x0609FA8Au);
        else if (n & 4u)
            to = game::F_0606AFD4, ret = img(m, 0x0609FA96u);
    }
    if (to == 0) {
    step6:
        if (!(rd16(c->r[15]) & 0x20u)) goto none;
        if (n & 1u)
            to = game::F_0606B058, ret = img(m, st091::F_0609FAF8);  // returns into the return-1 exit
        else if (n & 4u)
            to = img(m, st091::F_0609E316), ret = img(m, 0x0609FAE8u);
    }
    if (to == 0) {
    none:
        c->r[0] = 0;
        goto exit;
    }
    GCALL_ARGS(c, to, ret, c->r[14]);
one:
    c->r[0] = 1;
exit:
    c->r[15] += 4;
    pop_saves(c, SAVES_FAF8);
    RTS(c);
}

// 0609FB1A: the air selection, R4 = the actor (PR pushed, the held word in a longword below); 0609FB2A:
// the guard group's action 60. R0 = 1 when a move started.
void air(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t to = 0;
    if (entry == st091::F_0609FB2A) {
        to = game::F_0606AED8;
        goto call;
    }
    push_saves(c, SAVES_DC00);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    to = stage_leaper_guard_attack(rd32(c->r[15]), rd16(c->r[4] + act::PRESSED));
    if (to == 0) {
        c->r[0] = 0;
        goto exit;
    }
call:
    GCALL(c, to, img(m, 0x0609FB30u));
    c->r[0] = 1;
exit:
    c->r[15] += 4;
    pop_saves(c, SAVES_DC00);
    RTS(c);
}

// 0609FBCA: the command moves, R4 = the actor: slot 1's action 46; slot 10's turn with its attack box (or
// action 227 without a direction); then by the changed word's bits the first completed slot of 8, 12, 13
// and 9. R0 = 1 when a command was used.
void commands(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SAVES_FBCA);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t d = rd8(c->r[14] + act::HELD + 1) & 0xF0u;
    if (rds8(c->r[14] + done_of(1)) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, img(m, 0x0609FBE8u), c->r[14]);
        wr8(c->r[14] + done_of(1), c->r[13]);
        goto one;
    }
    if (rds8(c->r[14] + done_of(10)) == 1) {
        if (d == 0x80u || d == 0x40u) {
            wr8(c->r[14] + done_of(10), c->r[13]);
            wr8(c->r[14] + act::FACING, d == 0x80u ? c->r[13] : c->r[12]);
            box_head(SLOT10_BOX);
            wr16(BOX + 20, 0);
            wr16(BOX + 22, 0);
            GCALL_ARGS(c, game::F_0606E0E0, img(m, 0x0609FC46u), c->r[14], BOX);
            goto one;
        }
        GCALL_ARGS(c, img(m, st091::F_0609E548), img(m, 0x0609FC56u), c->r[14]);
        wr8(c->r[14] + done_of(10), c->r[13]);
        goto one;
    }
    {
        const uint32_t changed = rd16(c->r[14] + act::CHANGED);
        for (const command &k : COMMANDS) {
            if (!(changed & k.bit) || rds8(c->r[14] + done_of(k.n)) != 1) continue;
            if (k.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)k.facing);
            GCALL_ARGS(c, img(m, k.setter), img(m, k.ret), c->r[14]);
            wr8(c->r[14] + done_of(k.n), c->r[13]);
            goto one;
        }
    }
    c->r[0] = 0;
    goto exit;
one:
    c->r[0] = 1;
exit:
    c->r[15] += 16;
    pop_saves(c, SAVES_FBCA);
    RTS(c);
}

// 0609FE4C: the move-input check, R4 = the actor: nothing with a pending reaction (R0 = it); then the
// selections the check bits enable, stopping at the first that started something. 0609FE90: the pad
// selection's result in R0.
void checks(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st091::F_0609FE90) goto pad_result;
    if (entry == st091::F_0609FE58) {
        if (!c->t) goto exit;
        goto tests;
    }
    if (entry == st091::F_0609FE98) goto air_test;
    push_saves(c, SAVES_DCD8);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto exit;
tests:
    if (rd8(c->r[14] + act::CHECKS) & 0x01u)
        GCALL_ARGS(c, img(m, st091::F_0609F7E8), img(m, 0x0609FE6Au), c->r[14]);
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        GCALL_ARGS(c, img(m, st091::F_0609FBCA), img(m, 0x0609FE7Au), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto exit;
        c->r[0] = rds8(c->r[14] + act::CHECKS);
    }
    if (c->r[0] & 0x02u) {
        GCALL_ARGS(c, img(m, st091::F_0609F996), img(m, 0x0609FE8Eu), c->r[14]);
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    pad_result:
        if (c->r[0] != 0) goto exit;
        c->r[0] = rds8(c->r[14] + act::CHECKS);
    }
air_test:
    if (c->r[0] & 0x08u) GCALL_ARGS(c, img(m, st091::F_0609FB1A), img(m, 0x0609FEA6u), c->r[14]);
exit:
    pop_saves(c, SAVES_DCD8);
    RTS(c);
}

// 0609FEC8: the per-frame dispatch, R4 = the actor: the kind's modes 26 to 33, GAME.BIN's step for the
// others; the move-input check again when the re-run flag asks. 0609FED0: from the mode's read (R0 = its
// offset). 0609FF02: mode 27's call.
void dispatch(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st091::F_0609FED0) goto mode;
    if (entry == st091::F_0609FF02) goto mode27;
    if (entry == st091::F_0609FECA) {
        const sh2_saves pr{SH2_PR};
        push_saves(c, pr);
    } else {
        push_saves(c, SAVES_DCD8);
    }
    c->r[14] = c->r[4];
    c->r[0] = act::MOTION;
mode:
    switch (rd8(c->r[14] + c->r[0])) {
    case 26: GCALL_ARGS(c, img(m, st091::F_0609E6A4), img(m, 0x0609FEE2u), c->r[14]); break;
    case 27: goto mode27;
    case 28: GCALL_ARGS(c, img(m, st091::F_0609E820), img(m, 0x0609FF12u), c->r[14]); break;
    case 29: GCALL_ARGS(c, img(m, st091::F_0609E9B6), img(m, 0x0609FF1Au), c->r[14]); break;
    case 30: GCALL_ARGS(c, img(m, st091::F_0609E9EE), img(m, 0x0609FF22u), c->r[14]); break;
    case 31: GCALL_ARGS(c, img(m, st091::F_0609EA40), img(m, 0x0609FF2Au), c->r[14]); break;
    case 32: GCALL_ARGS(c, img(m, st091::F_0609EB18), img(m, 0x0609FF32u), c->r[14]); break;
    case 33: GCALL_ARGS(c, img(m, st091::F_0609F1D6), img(m, 0x0609FF3Au), c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, img(m, 0x0609FF42u), c->r[14]); break;
    }
    goto rerun;
mode27:
    GCALL_ARGS(c, img(m, st091::F_0609E710), img(m, 0x0609FF0Au), c->r[14]);
rerun:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, img(m, st091::F_0609FE4C), img(m, 0x0609FF6Au), c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, SAVES_DCD8);
    RTS(c);
}

}  // namespace

// 0609F7AA (canonical) .. 0609FF88: the control layer's routines, R4 = the actor; the others enter them
// inside with the registers and frame named by their constants.
SH2_BODY(stg_0609F7AA, st091::F_0609F7AA, st091::F_0609F996, st091::F_0609FA80, st091::F_0609FAB8,
         st091::F_0609FAF2, st091::F_0609FB1A, st091::F_0609FB2A, st091::F_0609FBCA, st091::F_0609FE4C,
         st091::F_0609FE58, st091::F_0609FE90, st091::F_0609FE98, st091::F_0609FEC8, st091::F_0609FECA,
         st091::F_0609FED0, st091::F_0609FF02, st091::F_0609FF88)
void stg_0609F7AA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st091::F_0609F996 || entry == st091::F_0609FA80 || entry == st091::F_0609FAB8 ||
        entry == st091::F_0609FAF2)
        return pad(c, m, entry);
    if (entry == st091::F_0609FB1A || entry == st091::F_0609FB2A) return air(c, m, entry);
    if (entry == st091::F_0609FBCA) return commands(c, m);
    if (entry == st091::F_0609FE4C || entry == st091::F_0609FE58 || entry == st091::F_0609FE90 ||
        entry == st091::F_0609FE98)
        return checks(c, m, entry);
    if (entry == st091::F_0609FEC8 || entry == st091::F_0609FECA || entry == st091::F_0609FED0 ||
        entry == st091::F_0609FF02)
        return dispatch(c, m, entry);
    if (entry == st091::F_0609FF88) return reaction(c, m);
    recognisers(c, m);
}
