// ST032.BIN's first character's recogniser update, attack step, speed-keeping step, check and motion steps,
// written once against its addresses for the stages that hold them (ST153.BIN 0x1974 lower): GAME.BIN's
// standard recognisers and the character's seven slots; the input checks the check byte selects, in the order
// 0x01, 0x04, 0x02, 0x08 (a check that started an action stops the ones after it); and the motion by the
// character's own modes 26 to 29 or the common step, with the checks run again when asked.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

// The command step leaves through VS.BIN's shared epilogue (a plain body) on one of its paths.
void vs_0609EAF2(sh2_ctx *c);

namespace {

// The character's own recogniser slots and their command tables (GAME.BIN data), in update order, with
// the return points of their calls.
struct slot_table {
    uint32_t slot, table, ret;
};
constexpr slot_table OWN_SLOTS[] = {{8, 0x06092C50u, 0x0609CBAEu},  {10, 0x06092CECu, 0x0609CBB8u},
                                    {11, 0x06092CFEu, 0x0609CBC2u}, {12, 0x06092D52u, 0x0609CBCCu},
                                    {13, 0x06092D82u, 0x0609CBD6u}, {14, 0x06092E96u, 0x0609CBE0u},
                                    {15, 0x06092EAEu, 0x0609CBE6u}};

// The completed flags of the recogniser slots.
constexpr uint32_t FLAG_1 = 294, FLAG_2 = 298, FLAG_3 = 302, FLAG_4 = 306, FLAG_8 = 322, FLAG_10 = 330,
                   FLAG_14 = 346, FLAG_15 = 350;

}  // namespace

// 0609CB94: the recogniser update, R4 = the actor.
SH2_BODY(stg_0609CB94, st032::F_0609CB94)
void stg_0609CB94(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st032::SAVES_0609CB94);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, img(m, 0x0609CB9Eu), c->r[14]);
    for (const slot_table &t : OWN_SLOTS)
        GCALL_ARGS(c, game::F_0606925C, img(m, t.ret), c->r[14], t.table, t.slot);
    pop_saves(c, st032::SAVES_0609CB94);
    RTS(c);
}

// 0609CD92: the attack step, R4 = the actor; R0 = 1 when it started an action. R14 = the actor, R13 = 0,
// R11 = 1, R12 = the held direction bits (also a halfword at [R15]). The dash commands of slots 2 and 3
// wait while action 23 runs, slot 4's back hop while action 24 runs; then the attack by the held
// direction, button A before B. 0609CDD6: at the slot-3 flag in R0. 0609CDF4: at the slot-4 flag in R0
// (R14, R11 = 1, R13 = 0, the direction at [R15]). 0609CE74: a lone horizontal direction without A, R4 =
// the pressed word's B bit. 0609CEC6: the low direction's B test, where the A test runs on into it when
// A is not pressed (the pressed word read again; R14, R11 = 1, R13 = 0, the direction at [R15]): the hop
// attack's box call returns ahead of that A test, the low direction's B starter at 0609CED0 and its A
// starter, past it, at 0609CEDA.
// 0609CE02: the attack by the held direction from its start, where the back-hop test runs on into it
// when the flag is not 1 (the back hop's call lies past the attack's code). 0609CE34: the attack with a
// direction held, where the test of no direction runs on into it (the no-direction row's calls lie past
// it). 0609CE9A: the hop attack's box from inside its fill, reached from the hop's paths: the fill is
// eleven stores of constants, so the row stores all of them from the first, then the box call and R0 = 1.
// Each takes the pressed word and the direction again from the actor and the local.
SH2_BODY(stg_0609CD92, st032::F_0609CD92, st032::F_0609CDD6, st032::F_0609CDF4, st032::F_0609CE74,
         st032::F_0609CEC6, st032::F_0609CE02, st032::F_0609CE34, st032::F_0609CE9A)
void stg_0609CD92(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st032::F_0609CDD6) goto slot3;
    if (entry == st032::F_0609CDF4) goto slot4;
    if (entry == st032::F_0609CE74) goto lone_direction;
    if (entry == st032::F_0609CEC6) goto low_b;
    if (entry == st032::F_0609CE02) goto by_direction;
    if (entry == st032::F_0609CE34) goto direction_held;
    if (entry == st032::F_0609CE9A) goto hop_box;
    push_saves(c, st032::SAVES_0609CD92);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = rd16(c->r[14] + act::HELD);
    c->r[12] = c->r[6] & 0x00F0u;
    wr16(c->r[15], c->r[12]);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] != 23) {
        if (rds8(c->r[14] + FLAG_2) == c->r[11]) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, img(m, st032::F_0609C01E), img(m, 0x0609CDC8u), c->r[14]);
            wr8(c->r[14] + FLAG_2, 0);
            goto started;
        }
        c->r[0] = rds8(c->r[14] + FLAG_3);
    slot3:
        if (c->r[0] == c->r[11]) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, img(m, st032::F_0609C01E), img(m, 0x0609CDE6u), c->r[14]);
            wr8(c->r[14] + FLAG_3, 0);
            goto started;
        }
        if (c->r[4] == 24) goto by_direction;
    }
    c->r[0] = rds8(c->r[14] + FLAG_4);
slot4:
    if (c->r[0] == c->r[11]) {
        GCALL_ARGS(c, img(m, st032::F_0609C050), img(m, 0x0609CF00u), c->r[14]);
        wr8(c->r[14] + FLAG_4, 0);
        goto started;
    }
by_direction:
    c->r[5] = rd16(c->r[14] + act::PRESSED) & 0x0001u;
    c->r[4] = rd16(c->r[14] + act::PRESSED) & 0x0004u;
    if (rd16(c->r[15]) == 0) {
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606AF70, img(m, 0x0609CEE2u), c->r[14]);
            goto started;
        }
        if (c->r[4]) {
            GCALL_ARGS(c, game::F_0606AF0C, img(m, 0x0609CEEAu), c->r[14]);
            goto started;
        }
        goto held_down;
    }
    goto by_the_direction;
direction_held:
    c->r[5] = rd16(c->r[14] + act::PRESSED) & 0x0001u;
    c->r[4] = rd16(c->r[14] + act::PRESSED) & 0x0004u;
by_the_direction:
    switch (rd16(c->r[15])) {
    case 0x0080:
    case 0x0040:
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606AFA2, img(m, 0x0609CE6Cu), c->r[14]);
            goto started;
        }
        c->r[11] = 32;
    lone_direction:
        if (c->r[4] == 0) {
            c->r[0] = 0;
            goto leave;
        }
        GCALL_ARGS(c, img(m, st032::F_0609C08A), img(m, 0x0609CE7Cu), c->r[14]);
    hop_box:
        wr8(game::BOX_REQUEST + 4, 184);
        wr8(game::BOX_REQUEST + 5, 26);
        wr16(game::BOX_REQUEST + 6, 8);
        wr16(game::BOX_REQUEST + 8, (uint32_t)-48);
        wr16(game::BOX_REQUEST + 10, 0);
        wr16(game::BOX_REQUEST + 12, 32);
        wr16(game::BOX_REQUEST + 14, 8);
        wr16(game::BOX_REQUEST + 16, 8);
        wr16(game::BOX_REQUEST + 18, 32);
        wr16(game::BOX_REQUEST + 20, 0);
        wr16(game::BOX_REQUEST + 22, 0);
        GCALL_ARGS(c, game::F_0606E0E0, img(m, 0x0609CEBAu), c->r[14], game::BOX_REQUEST);
        goto started;
    case 0x0020:
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606B058, img(m, 0x0609CEDAu), c->r[14]);
            goto started;
        }
    low_b:
        if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
            GCALL_ARGS(c, game::F_0606AFD4, img(m, 0x0609CED0u), c->r[14]);
            goto started;
        }
        c->r[0] = 0;
        goto leave;
    default: goto held_down;
    }
held_down:
    if (rd16(c->r[14] + act::HELD) & 0x0020u) {
        if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
            GCALL_ARGS(c, game::F_0606B058, img(m, 0x0609CEF2u), c->r[14]);
            goto started;
        }
        if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
            GCALL_ARGS(c, game::F_0606AFD4, img(m, 0x0609CEF8u), c->r[14]);
            goto started;
        }
    }
    c->r[0] = 0;
    goto leave;
started:
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_0609CD92);
    RTS(c);
}

// 0609CFB2: the command step, R4 = the actor; R0 = 1 when it consumed a command: slot 1 alone, slots 8
// and 10 by button A or B, slots 14 and 15 (facing right and left) by A or B, then by the beam button.
// R14 = the actor, R13 = the buttons changed this frame, R12 and R11 the flags of
// slots 14 and 15 once read; [R15] the address of the flag under test. 0609D0F6: the exit with R0 = 0 (the
// local and the frame popped).
// 0609D01C: slot 10 with A, its starter and the flag's clear. 0609D078: slot 14 without A, its B test,
// then slot 15 and the beam. 0609D0B8: slot 15 with B after the facing was set to 1, its starter, the
// flag's clear and R0 = 1. Each is a branch target of the tests before it; the changed word and the flags
// are read again from the actor, and each starter returns past its entry.
SH2_BODY(stg_0609CFB2, st032::F_0609CFB2, st032::F_0609D0F6, st032::F_0609D01C, st032::F_0609D078,
         st032::F_0609D0B8)
void stg_0609CFB2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st032::F_0609D0F6) goto none;
    if (entry == st032::F_0609D01C) {
        wr32(c->r[15], c->r[14] + FLAG_10);
        goto slot10_a;
    }
    if (entry == st032::F_0609D078) {
        c->r[13] = rd16(c->r[14] + act::CHANGED);
        wr32(c->r[15], c->r[14] + FLAG_14);
        c->r[12] = rds8(c->r[14] + FLAG_14);
        goto slot14_b;
    }
    if (entry == st032::F_0609D0B8) {
        wr32(c->r[15], c->r[14] + FLAG_15);
        goto slot15_b;
    }
    push_saves(c, st032::SAVES_0609CFB2);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::CHANGED);
    wr32(c->r[15], c->r[14] + FLAG_1);
    if (rds8(rd32(c->r[15])) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, img(m, 0x0609CFD2u), c->r[14]);
        goto consumed;
    }
    wr32(c->r[15], c->r[14] + FLAG_8);
    if (rds8(rd32(c->r[15])) == 1) {
        if (c->r[13] & 0x0001u) {
            GCALL_ARGS(c, img(m, st032::F_0609C106), img(m, 0x0609CFECu), c->r[14]);
            goto consumed;
        }
        if (c->r[13] & 0x0004u) {
            GCALL_ARGS(c, img(m, st032::F_0609C198), img(m, 0x0609CFFAu), c->r[14]);
            goto consumed;
        }
    }
    wr32(c->r[15], c->r[14] + FLAG_10);
    if (rds8(rd32(c->r[15])) == 1) {
        if (c->r[13] & 0x0001u) {
        slot10_a:
            GCALL_ARGS(c, img(m, st032::F_0609C1E2), img(m, 0x0609D022u), c->r[14]);
            goto consumed;
        }
        if (c->r[13] & 0x0004u) {
            GCALL_ARGS(c, img(m, st032::F_0609C216), img(m, 0x0609D02Eu), c->r[14]);
            goto consumed;
        }
    }
    wr32(c->r[15], c->r[14] + FLAG_14);
    c->r[12] = rds8(c->r[14] + FLAG_14);
    if (c->r[12] == 1) {
        if (c->r[13] & 0x0001u) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, img(m, st032::F_0609C24A), img(m, 0x0609D03Eu), c->r[14]);
            goto consumed;
        }
    slot14_b:
        if (c->r[13] & 0x0004u) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, img(m, st032::F_0609C278), img(m, 0x0609D080u), c->r[14]);
            wr8(c->r[14] + FLAG_14, 0);
            vs_0609EAF2(c);  // the shared epilogue: R0 = 1, the local and the frame popped
            return;
        }
    }
    wr32(c->r[15], c->r[14] + FLAG_15);
    c->r[11] = rds8(c->r[14] + FLAG_15);
    if (c->r[11] == 1) {
        if (c->r[13] & 0x0001u) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, img(m, st032::F_0609C24A), img(m, 0x0609D06Cu), c->r[14]);
            goto consumed;
        }
        if (c->r[13] & 0x0004u) {
            wr8(c->r[14] + act::FACING, 1);
        slot15_b:
            GCALL_ARGS(c, img(m, st032::F_0609C278), img(m, 0x0609D0C0u), c->r[14]);
            goto consumed;
        }
    }
    if (c->r[13] & 0x1000u) {
        if (c->r[12] == 1) {
            wr32(c->r[15], c->r[14] + FLAG_14);
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, img(m, st032::F_0609C2DC), img(m, 0x0609D0A4u), c->r[14]);
            goto consumed;
        }
        if (c->r[11] == 1) {
            wr32(c->r[15], c->r[14] + FLAG_15);
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, img(m, st032::F_0609C2DC), img(m, 0x0609D0D0u), c->r[14]);
            goto consumed;
        }
    }
none:
    c->r[0] = 0;
    goto leave;
consumed:
    wr8(rd32(c->r[15]), 0);
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_0609CFB2);
    RTS(c);
}

// 0609CF08: the speed-keeping step (the ground attacks and the guard), R4 = the actor, the held word
// kept in a local: the guard while 0x0002 is held, else button A's attack, else button B's by 0x0020
// held; R0 = 1 when one started. 0609CF34: the button tests past the guard's (R0 = the held word, R5 =
// the pressed word, R6 = 4, R7 = the pressed word's A bit).
SH2_BODY(stg_0609CF08, st032::F_0609CF08, st032::F_0609CF34)
void stg_0609CF08(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st032::F_0609CF34) goto buttons;
    push_saves(c, st032::SAVES_0609CF08);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    if (rd32(c->r[15]) & 0x0002u) {
        GCALL(c, game::F_0606AED8, img(m, 0x0609CF1Au));
        goto started;
    }
    c->r[0] = rd32(c->r[15]);
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[6] = 4;
    c->r[7] = c->r[5] & 0x0001u;
buttons:
    if (c->r[7] != 0) {
        GCALL(c, game::F_0606B100, img(m, 0x0609CF2Au));
    } else if (c->r[5] & c->r[6]) {
        if (c->r[0] & 0x0020u)
            GCALL(c, game::F_0606B0DE, img(m, 0x0609CF40u));
        else
            GCALL(c, game::F_0606B0BC, img(m, 0x0609CF4Au));
    } else {
        c->r[0] = 0;
        goto leave;
    }
started:
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_0609CF08);
    RTS(c);
}

// 0609D114: the check step, R4 = the actor. 0609D126: past its reaction test (R14 = the actor, R0 = the
// check byte). 0609D156: past the attack step's call (T = it started nothing).
SH2_BODY(stg_0609D114, st032::F_0609D114, st032::F_0609D126, st032::F_0609D156)
void stg_0609D114(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st032::F_0609D126) goto checks;
    if (entry == st032::F_0609D156) goto after_attack;
    push_saves(c, st032::SAVES_0609D114);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::REACTION) != 0) goto leave;
    c->r[0] = rd8(c->r[14] + act::CHECKS);
checks:
    if (c->r[0] & 0x01u) GCALL_ARGS(c, img(m, st032::F_0609CBE2), img(m, 0x0609D12Cu), c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, img(m, st032::F_0609CFB2), img(m, 0x0609D13Au), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, img(m, st032::F_0609CD92), img(m, 0x0609D14Cu), c->r[14]);
        c->t = (c->r[0] & 0xFFu) == 0;
    after_attack:
        if (!c->t) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u)
        GCALL_ARGS(c, img(m, st032::F_0609CF08), img(m, 0x0609D160u), c->r[14]);
leave:
    pop_saves(c, st032::SAVES_0609D114);
    RTS(c);
}

// 0609D16E: the motion step, R4 = the actor. 0609D182: past the tests of modes 26 and 27 (R14 = the
// actor, R0 = the mode).
SH2_BODY(stg_0609D16E, st032::F_0609D16E, st032::F_0609D182)
void stg_0609D16E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st032::F_0609D182) goto other_modes;
    push_saves(c, st032::SAVES_0609D114);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    if (c->r[0] == 26) {
        GCALL_ARGS(c, img(m, st032::F_0609C318), img(m, 0x0609D19Au), c->r[14]);
        goto rerun;
    }
    if (c->r[0] == 27) {
        GCALL_ARGS(c, img(m, st032::F_0609C430), img(m, 0x0609D1A2u), c->r[14]);
        goto rerun;
    }
other_modes:
    if (c->r[0] == 28)
        GCALL_ARGS(c, img(m, st032::F_0609C494), img(m, 0x0609D1AAu), c->r[14]);
    else if (c->r[0] == 29)
        GCALL_ARGS(c, img(m, st032::F_0609C71C), img(m, 0x0609D1B2u), c->r[14]);
    else
        GCALL_ARGS(c, game::F_0606943C, img(m, 0x0609D1BAu), c->r[14]);
rerun:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, img(m, st032::F_0609D114), img(m, 0x0609D1C8u), c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st032::SAVES_0609D114);
    RTS(c);
}
