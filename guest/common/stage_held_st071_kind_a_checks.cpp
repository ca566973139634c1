// The command step, the special-move check and the dash-and-attack check of ST071.BIN's kind A, written
// once against ST071.BIN's addresses for the stages that hold the kind at a shift (ST082.BIN's fighter
// kind, 0x2FE8 higher). The command step runs GAME.BIN's standard recognisers, then seven of the kind's
// own; in the special-move check a completed command slot and a changed attack button start the slot's
// move through the kind's starters, the slot is cleared and R0 = 1. In the dash-and-attack check, outside
// action 23 a
// completed slot 2 or 3 starts the dash (facing 0 or 1); outside action 24 a completed slot 4 starts
// the back hop; the slot's flag is consumed. Then the newly pressed 0x0001 (before 0x0004) by the
// directions held: none, exactly one side (action 161 with its hit box), or any group that holds down.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
// The box of action 161: offset (8, -48, 0), sizes (32, 8, 8) and (32, 0, 0).
constexpr uint16_t BOX_161[9] = {8, 0xFFD0u, 0, 32, 8, 8, 32, 0, 0};

// Held pad bits.
constexpr uint32_t DOWN = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIRS = 0x00F0u;

}  // namespace

// 0609B222 (canonical): the dash-and-attack check of actor R4 (R14 = the actor, R13 = 0, R11 = 1, the
// held directions in the frame's halfword); R0 = 1 when it started an action. 0609B386 is its exit
// with R0 = 0 (the local dropped, R11 to R14 and PR popped).
SH2_BODY(stg_0609B222, st071::F_0609B222, st071::F_0609B386)
void stg_0609B222(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t setter = 0;
    if (entry == st071::F_0609B386) {
        c->r[0] = 0;
        goto leave;
    }
    push_saves(c, st071::SAVES_0609B222);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[6] & DIRS);
    c->r[12] = rd8(c->r[14] + act::ACTION);
    if (c->r[12] != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st071::F_0609A4AE), img(m, 0x0609B25Eu));
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto yes;
        }
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st071::F_0609A4AE), img(m, 0x0609B276u));
            wr8(c->r[14] + done_of(3), c->r[13]);
            goto yes;
        }
        if (c->r[12] == 24) goto buttons;
    }
    if (rds8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609A4E0), img(m, 0x0609B292u));
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto yes;
    }
buttons : {
    const uint32_t p = rd16(c->r[14] + act::PRESSED), d = rd16(c->r[15]);
    const bool b1 = (p & 0x0001u) != 0, b4 = (p & 0x0004u) != 0;
    if (d == 0 && (b1 || b4)) {
        setter = b1 ? game::F_0606AF70 : game::F_0606AF0C;
    } else if ((d == DIR_0 || d == DIR_1) && (b1 || b4)) {
        setter = b1 ? game::F_0606AFA2 : img(m, st071::F_0609A51A);
    } else if ((c->r[6] & DOWN) && (b1 || b4)) {
        setter = b1 ? game::F_0606B058 : game::F_0606AFD4;
    } else {
        c->r[0] = c->r[13];
        goto leave;
    }
}
    c->r[4] = c->r[14];
    if (setter != img(m, st071::F_0609A51A)) {
        GCALL(c, setter, img(m, 0x0609B326u));
        goto yes;
    }
    GCALL(c, setter, img(m, 0x0609B334u));
    stage_box_template(game::BOX_REQUEST, BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, img(m, 0x0609B37Cu));
yes:
    c->r[0] = c->r[11];
leave:
    c->r[15] += 4;
    pop_saves(c, st071::SAVES_0609B222);
    RTS(c);
}

namespace {

// The kind's own recogniser slots in step order, with the return points of their calls (past the
// command step's start).
struct own_slot {
    uint32_t table, slot, ret;
};
constexpr own_slot OWN[] = {{game::CMD_A_SLOT8, 8, 0x14},   {game::KIND_A_SLOT8, 10, 0x20},
                            {game::CMD_A_SLOT11, 11, 0x28}, {game::CMD_A_SLOT12, 12, 0x30},
                            {game::CMD_A_SLOT13, 13, 0x38}, {game::KIND_A_SLOT12, 14, 0x40},
                            {game::KIND_A_SLOT13, 15, 0x46}};

// From the start, or from the slot-10 call (R5, R6 set, R13 = the stepper, R14 = the actor).
void command_step(sh2_ctx *c, const sh2_reloc *m, bool from_slot10) {
    size_t first = 0;
    if (from_slot10) {
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], img(m, st071::F_0609B024) + OWN[1].ret);
        first = 2;
    } else {
        push_saves(c, st071::SAVES_0609B024);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606CE6E, img(m, 0x0609B02Eu));
        c->r[13] = game::F_0606925C;
    }
    for (size_t i = first; i < sizeof OWN / sizeof OWN[0]; ++i)
        GCALL_ARGS(c, c->r[13], img(m, st071::F_0609B024) + OWN[i].ret, c->r[14], OWN[i].table, OWN[i].slot);
    pop_saves(c, st071::SAVES_0609B024);
    RTS(c);
}

enum special_entry {
    S_START,
    S_SLOT8_TEST,
    S_SLOT8,
    S_SLOT8_B4,
    S_SLOT10_T,
    S_AFTER_219,
    S_SLOT15,
    S_BUTTON_1000
};

// R14 = the actor, R13 = 0, R12 = 1, R4 = changed & 0x0001, R5 = changed & 0x0004, R6 = the changed
// word, R7 and R11 the completed bytes of slots 14 and 15; a longword local.
void special(sh2_ctx *c, const sh2_reloc *m, special_entry e) {
    const sh2_saves &S = st071::SAVES_0609B442;
    uint32_t starter = 0, slot = 0, ret = 0;
    int facing = -1;
    switch (e) {
    case S_START: break;
    case S_SLOT8_TEST: goto slot8_test;
    case S_SLOT8: goto slot8;
    case S_SLOT8_B4: goto slot8_b4;
    case S_SLOT10_T: goto slot10_t;
    case S_AFTER_219: goto after_219;
    case S_SLOT15: goto slot15;
    case S_BUTTON_1000: goto button_1000;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rds8(c->r[14] + done_of(1)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, img(m, 0x0609B45Au));
        wr8(c->r[14] + done_of(1), c->r[13]);
        goto yes;
    }
    c->r[12] = 1;
    c->r[6] = rd16(c->r[14] + act::CHANGED);
    c->r[4] = c->r[6] & 0x0001u;
    c->r[5] = 0x0004u;
    c->r[0] = done_of(8);
slot8_test:
    // R0 = 322, R5 = 4 (0609B478): the mask of the changed word, then slot 8's test.
    c->r[5] &= c->r[6];
    if (rds8(c->r[14] + c->r[0]) != 1) goto slot10;
slot8:
    if (c->r[4] != 0) {
        starter = img(m, st071::F_0609A596), slot = 8, ret = img(m, 0x0609B488u);
        goto start;
    }
slot8_b4:
    if (c->r[5] != 0) {
        starter = img(m, st071::F_0609A628), slot = 8, ret = img(m, 0x0609B496u);
        goto start;
    }
slot10:
    if (rds8(c->r[14] + done_of(10)) == 1) {
        c->t = c->r[4] == 0;
    slot10_t:
        // T = button 0x0001 clear (0609B4AA): action 218 returns past that point (a choice: ST103.BIN
        // enters there), action 219 on button 0x0004.
        if (!c->t) {
            starter = img(m, st071::F_0609A672), slot = 10, ret = img(m, 0x0609B4B2u);
            goto start;
        }
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, st071::F_0609A6A6), img(m, 0x0609B4BCu));
        after_219:
            wr8(c->r[14] + done_of(10), c->r[13]);
            goto yes;
        }
    }
    c->r[7] = (uint32_t)(int32_t)rds8(c->r[14] + done_of(14));
    if (c->r[7] == 1) {
        if (c->r[4] != 0) {
            starter = img(m, st071::F_0609A6DA), slot = 14, facing = 0, ret = img(m, 0x0609B4E6u);
            goto start;
        }
        if (c->r[5] != 0) {
            starter = img(m, st071::F_0609A708), slot = 14, facing = 0, ret = img(m, 0x0609B4FEu);
            goto start;
        }
    }
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + done_of(15));
slot15:
    c->r[11] = c->r[0];
    if (c->r[11] == 1) {
        if (c->r[4] != 0) {
            starter = img(m, st071::F_0609A6DA), slot = 15, facing = 1, ret = img(m, 0x0609B534u);
            goto start;
        }
        if (c->r[5] != 0) {
            starter = img(m, st071::F_0609A708), slot = 15, facing = 1, ret = img(m, 0x0609B544u);
            goto start;
        }
    }
button_1000:
    if ((c->r[6] & 0x1000u) == 0) goto no;
    if (c->r[7] == 1) {
        starter = img(m, st071::F_0609A76C), slot = 14, facing = 0, ret = img(m, 0x0609B566u);
        goto start;
    }
    if (c->r[11] == 1) {
        starter = img(m, st071::F_0609A76C), slot = 15, facing = 1, ret = img(m, 0x0609B57Au);
        goto start;
    }
no:
    c->r[0] = c->r[13];
    goto leave;
start:
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
yes:
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609B024 (canonical): the command step of actor R4: GAME.BIN's standard recognisers, then the kind's
// slots 8 and 10 to 15; 0609B03E continues from the slot-10 recogniser call (R5, R6 set, R13 = the
// recogniser, R14 = the actor, the frame pushed).
SH2_BODY(stg_0609B024, st071::F_0609B024, st071::F_0609B03E)
void stg_0609B024(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    command_step(c, m, entry == st071::F_0609B03E);
}

// 0609B442 (canonical): the special-move check of actor R4: slot 1, then slots 8, 10, 14 and 15 on a
// changed attack button, then slots 14 and 15 on a changed 0x1000; R0 = 1 when a command was consumed.
// The inner entries continue with the check's registers and frame: 0609B480 at slot 8's buttons,
// 0609B48E at its button-0x0004 test, 0609B4C0 after action 219 (slot 10 cleared, R0 = 1), 0609B526 at
// slot 15 (R0 = its completed byte), 0609B552 at button 0x1000; 0609B478 at slot 8's test (R0 = 322, R5 =
// 4 before its mask), 0609B4AA at slot 10's moves (T = button 0x0001 clear).
SH2_BODY(stg_0609B442, st071::F_0609B442, st071::F_0609B478, st071::F_0609B480, st071::F_0609B48E,
         st071::F_0609B4AA, st071::F_0609B4C0, st071::F_0609B526, st071::F_0609B552)
void stg_0609B442(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    special_entry e = S_START;
    if (entry == st071::F_0609B478) e = S_SLOT8_TEST;
    if (entry == st071::F_0609B480) e = S_SLOT8;
    if (entry == st071::F_0609B48E) e = S_SLOT8_B4;
    if (entry == st071::F_0609B4AA) e = S_SLOT10_T;
    if (entry == st071::F_0609B4C0) e = S_AFTER_219;
    if (entry == st071::F_0609B526) e = S_SLOT15;
    if (entry == st071::F_0609B552) e = S_BUTTON_1000;
    special(c, m, e);
}
