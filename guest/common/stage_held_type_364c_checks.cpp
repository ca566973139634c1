// The button checks of the fighter of parameter block 0x0609364C that several stages hold at a shift
// (ST03VS.BIN's own addresses, ST161.BIN's 0xDAC lower): the dashes of the standard recognisers and the
// ground attacks by held direction and pressed button, the air attacks, and the special sequences of its
// slots 8 to 13 with a button of the changed pad word.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

namespace stg364c {
constexpr uint32_t F_0609DE34 = 0x0609DE34u;  // the ground check's action-161 box, R4 = R5 = the request
}  // namespace stg364c

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

constexpr uint32_t DIR_0 = 0x80u, DIR_1 = 0x40u, DIRS = 0xF0u, DOWN = 0x20u;

// The box of action 161: halfwords +6 to +22 of the request.
constexpr uint16_t BOX_161[9] = {16, 0xFFE8u, 0, 16, 24, 8, 48, 0xFFF0u, 0};

// The ground check's end: R0 = the result, the local dropped, the frame popped.
void ground_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st03vs::SAVES_0609DD28);
    RTS(c);
}

// A dash: the facing (when `facing` >= 0), the starter, the slot's completed byte cleared.
void dash(sh2_ctx *c, const sh2_reloc *m, int facing, uint32_t starter, uint32_t slot, uint32_t ret) {
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, img(m, ret));
    wr8(c->r[14] + done_of(slot), c->r[13]);
    ground_end(c, c->r[11]);
}

// An attack starter of the ground check (R4 = the actor), R0 = 1.
void attack(sh2_ctx *c, const sh2_reloc *m, uint32_t starter, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, starter, img(m, ret));
    ground_end(c, c->r[11]);
}

// Action 161 and its attack box. `box_only`: entered at 0609DE34 inside the box's fill (R0 = 8, the
// value of +16; R3 = 0606E0E0, R4 = R5 = the request; the frame and the local as the check has them):
// the fill runs again from its first store, which writes the same values, then the box call. The two
// calls' return points are chosen around that entry.
void attack_161(sh2_ctx *c, const sh2_reloc *m, bool box_only = false) {
    if (!box_only) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AF3E, img(m, 0x0609DE22u));
    }
    wr8(game::BOX_REQUEST + 4, 184);
    wr8(game::BOX_REQUEST + 5, 28);
    for (uint32_t i = 0; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, BOX_161[i]);
    GCALL_ARGS(c, game::F_0606E0E0, img(m, 0x0609DE46u), c->r[14], game::BOX_REQUEST);
    ground_end(c, c->r[11]);
}

}  // namespace

// 0609DD28 (canonical): dashes and ground attacks of actor R4: the standard recognisers' dashes (slots 2
// and 3 outside action 23, slot 4 outside action 24), then the attacks by held direction and pressed
// button. R0 = 1 when an action started, else 0. 0609DD3C: past the prologue (the frame pushed, R14 = the
// actor, R13 = 0, R11 = 1, R3 = the direction bits' mask, R0 = the held word's offset). 0609DE34: the
// end of the action-161 path, inside the attack box's fill (see attack_161).
SH2_BODY(stg_0609DD28, st03vs::F_0609DD28, st03vs::F_0609DD3C, stg364c::F_0609DE34)
void stg_0609DD28(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg364c::F_0609DE34) return attack_161(c, m, true);
    if (entry != st03vs::F_0609DD3C) {
        push_saves(c, st03vs::SAVES_0609DD28);
        c->r[14] = c->r[4];
        c->r[13] = 0;
        c->r[11] = 1;
        c->r[3] = DIRS;
        c->r[0] = act::HELD;
    }
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[14] + c->r[0]) & c->r[3]);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1) return dash(c, m, 0, img(m, st03vs::F_0609D2F2), 2, 0x0609DD5Au);
        if (rd8(c->r[14] + done_of(3)) == 1) return dash(c, m, 1, img(m, st03vs::F_0609D2F2), 3, 0x0609DD74u);
        if (action == 24) goto attacks;
    }
    if (rd8(c->r[14] + done_of(4)) == 1) return dash(c, m, -1, img(m, st03vs::F_0609D324), 4, 0x0609DD8Eu);
attacks : {
    c->r[12] = rd16(c->r[15]);
    const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
    if (c->r[12] == 0) {
        if (pressed & 0x01u) return attack(c, m, game::F_0606AF70, 0x0609DDB6u);
        if (pressed & 0x04u) return attack(c, m, game::F_0606AF0C, 0x0609DDB6u);
    } else if (c->r[12] == DIR_0 || c->r[12] == DIR_1) {
        if (pressed & 0x01u) return attack(c, m, game::F_0606AFA2, 0x0609DDE6u);
        if (pressed & 0x04u) return attack_161(c, m);
    } else if (c->r[12] & DOWN) {
        if (pressed & 0x01u) return attack(c, m, game::F_0606B058, 0x0609DE18u);
        if (pressed & 0x04u) return attack(c, m, img(m, st03vs::F_0609D386), 0x0609DE18u);
    }
}
    ground_end(c, c->r[13]);
}

namespace {

// The air check with its local built (R4 = the actor, R6 = 4, R7 = 1, the held word at the top of
// the stack, PR below it).
void air(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t held = rd16(c->r[15]);
    const uint32_t pressed = rd16(c->r[4] + act::PRESSED);
    uint32_t starter = 0;
    if (pressed & c->r[7])
        starter = (held & DOWN) ? game::F_0606B122 : game::F_0606B100;
    else if (pressed & c->r[6])
        starter = game::F_0606B0BC;
    if (starter) {
        GCALL(c, starter, img(m, 0x0609DEE6u));
        c->r[15] += 4;
        pop_saves(c, st03vs::SAVES_0609DE9A);
        c->r[0] = 1;
        RTS(c);
    }
    c->r[15] += 4;
    pop_saves(c, st03vs::SAVES_0609DE9A);
    c->r[0] = 0;
    RTS(c);
}

}  // namespace

// 0609DE9A (canonical): the air attacks of actor R4: with 0x20 held, 0x01 gives action 179, else 178;
// 0x04 gives 176 either way. R0 = 1 when an action started. 0609DEA8: the frame and local built.
SH2_BODY(stg_0609DE9A, st03vs::F_0609DE9A, st03vs::F_0609DEA8)
void stg_0609DE9A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != st03vs::F_0609DEA8) {
        c->r[7] = 1;
        c->r[6] = 4;
        push_saves(c, st03vs::SAVES_0609DE9A);
        c->r[15] -= 4;
        wr16(c->r[15], rd16(c->r[4] + act::HELD));
    }
    air(c, m);
}

namespace {

// The end of a special sequence: the slot's completed byte cleared (R13 = 0), R0 = 1, frame popped.
void special_taken(sh2_ctx *c, uint32_t slot) {
    wr8(c->r[14] + done_of(slot), c->r[13]);
    c->r[0] = c->r[12];
    pop_saves(c, st03vs::SAVES_0609DF30);
    RTS(c);
}

// The starter with R4 = the actor, after the facing when `facing` >= 0; then the sequence ends.
void special(sh2_ctx *c, const sh2_reloc *m, uint32_t slot, int facing, uint32_t starter, uint32_t ret) {
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, img(m, ret));
    special_taken(c, slot);
}

enum special_from : int { SP_TOP, SP_ROW4_4, SP_ROWS_5 };

// The rows from slot 8 on (R14 = the actor, R13 = 0, R12 = 1, R5 = changed & 0x01, R4 = changed &
// 0x04); SP_ROW4_4 joins at row 4's test of 0x04 (T set when it is clear), SP_ROWS_5 at row 5.
void specials(sh2_ctx *c, const sh2_reloc *m, int from) {
    if (from == SP_ROW4_4) goto row4_4;
    if (from == SP_ROWS_5) goto rows_5;
    if (rd8(c->r[14] + done_of(8)) == 1) {
        if (c->r[5]) return special(c, m, 8, -1, img(m, st03vs::F_0609D3F0), 0x0609DF5Au);
        if (c->r[4]) return special(c, m, 8, -1, img(m, st03vs::F_0609D3BE), 0x0609DF6Au);
    }
    if (rd8(c->r[14] + done_of(9)) == 1) return special(c, m, 9, -1, img(m, st03vs::F_0609D530), 0x0609DF7Eu);
    if (rd8(c->r[14] + done_of(10)) == 1) {
        if (c->r[5]) return special(c, m, 10, 0, img(m, st03vs::F_0609D488), 0x0609DFA0u);
        if (c->r[4]) return special(c, m, 10, 0, img(m, st03vs::F_0609D450), 0x0609DFB8u);
    }
    if (rd8(c->r[14] + done_of(11)) == 1) {
        if (c->r[5]) return special(c, m, 11, 1, img(m, st03vs::F_0609D488), 0x0609DFCEu);
        c->t = c->r[4] == 0;
    row4_4:
        if (!c->t) return special(c, m, 11, 1, img(m, st03vs::F_0609D450), 0x0609DFE0u);
    }
rows_5:
    if (rd8(c->r[14] + done_of(12)) == 1) {
        if (c->r[5]) return special(c, m, 12, 0, img(m, st03vs::F_0609D4F8), 0x0609DFFEu);
        if (c->r[4]) return special(c, m, 12, 0, img(m, st03vs::F_0609D4C0), 0x0609E012u);
    }
    if (rd8(c->r[14] + done_of(13)) == 1) {
        if (c->r[5]) return special(c, m, 13, 1, img(m, st03vs::F_0609D4F8), 0x0609E030u);
        if (c->r[4]) return special(c, m, 13, 1, img(m, st03vs::F_0609D4C0), 0x0609E044u);
    }
    c->r[0] = c->r[13];
    pop_saves(c, st03vs::SAVES_0609DF30);
    RTS(c);
}

}  // namespace

// 0609DF30 (canonical): the special sequences of actor R4: the first completed slot of 8 to 13 whose
// button is in the changed word starts the slot's move and is cleared (slot 9 needs no button); R0 = 1
// then, else 0. 0609DF94: slot 10 with button 0x01 from its facing write (facing 0, action 218);
// 0609DF96: the same with R0 = 187 loaded; 0609DFD6: slot 11's test of button 0x04 (T set when it is
// clear), then the rows after it; 0609DFF8: the rows of slots 12 and 13. Each is entered with R14 = the
// actor, R13 = 0, R12 = 1, R5 = changed & 0x01, R4 = changed & 0x04 and the frame pushed.
SH2_BODY(stg_0609DF30, st03vs::F_0609DF30, st03vs::F_0609DF94, st03vs::F_0609DF96, st03vs::F_0609DFD6,
         st03vs::F_0609DFF8)
void stg_0609DF30(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609DF94) {
        c->r[0] = act::FACING;
        goto row3_1;
    }
    if (entry == st03vs::F_0609DF96) goto row3_1;
    if (entry == st03vs::F_0609DFD6) return specials(c, m, SP_ROW4_4);
    if (entry == st03vs::F_0609DFF8) return specials(c, m, SP_ROWS_5);
    push_saves(c, st03vs::SAVES_0609DF30);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    {
        const uint32_t changed = rd16(c->r[14] + act::CHANGED);
        c->r[5] = changed & 0x01u;
        c->r[4] = changed & 0x04u;
    }
    return specials(c, m, SP_TOP);
row3_1:
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, st03vs::F_0609D488), img(m, 0x0609DFA0u));
    special_taken(c, 10);
}
