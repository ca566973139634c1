// Fighter kind A's command input: the recognisers it steps every frame, and the two handlers that turn
// completed commands and buttons into its dashes, attacks and special moves.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

// Completed bytes of the command slots the handlers serve (the recogniser slot s at +288 + 4 s).
constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306, SLOT8 = 322, SLOT9 = 326;
constexpr uint32_t CHANGED = 422;  // u16 pad buttons changed this frame

void leave_buttons(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st12vs::SAVES_0609E062);
    RTS(c);
}

// The button table (R14 the actor, R13 = 0, R12 = 1, the held word at local +4 and its direction group
// D at local +0): rows tried in order, a row whose buttons are not there falling through.
void buttons(sh2_ctx *c) {
    const uint32_t d = rd16(c->r[15] + 0), held = rd16(c->r[15] + 4);
    c->r[4] = c->r[14];
    if (d == 0) {
        if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
            GCALL(c, game::F_0606AF70, 0x0609E11Au);
            goto started;
        }
        if (held & 0x0004u) {
            GCALL(c, st12vs::F_0609C980, 0x0609E12Eu);
            wr32(c->r[14] + 152, c->r[13]);
            goto started;
        }
    }
    if (d == 0x0080u || d == 0x0040u) {
        if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
            GCALL(c, game::F_0606AF70, 0x0609E14Eu);
            goto started;
        }
        if (held & 0x0004u) {
            GCALL(c, st12vs::F_0609C980, 0x0609E162u);
            wr32(c->r[14] + 152, c->r[12]);
            goto started;
        }
    }
    if (d == 0x0020u) {
        if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
            GCALL(c, game::F_0606B058, 0x0609E182u);
            goto started;
        }
        if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
            GCALL(c, st12vs::F_0609C9EC, 0x0609E196u);
            wr32(c->r[14] + 148, c->r[13]);
            goto started;
        }
    }
    if (held & 0x0020u) {
        if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
            GCALL(c, game::F_0606B058, 0x0609E1B2u);
            goto started;
        }
        if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
            GCALL(c, st12vs::F_0609C9EC, 0x0609E1C6u);
            wr32(c->r[14] + 148, c->r[12]);
            goto started;
        }
    }
    c->r[0] = 0;
    return leave_buttons(c);
started:
    c->r[0] = 1;
    leave_buttons(c);
}

// The request and button handler from the slot-4 test on (R0 = the slot-4 byte, sign-extended).
void slot4_then_buttons(sh2_ctx *c) {
    if (c->r[0] == c->r[12]) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609C880, 0x0609E0F2u);
        wr8(c->r[14] + SLOT4, c->r[13]);
        c->r[0] = 1;
        return leave_buttons(c);
    }
    buttons(c);
}

}  // namespace

// 0609DEEC: kind A's command recognisers: GAME.BIN's standard slots, then slot 8 and, as the tail call,
// slot 9 with the kind's command tables.
SH2_ENTRY void st12vs_0609DEEC(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609DEEC);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609DEF6u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609DF02u, c->r[14], game::SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::KIND_A_SLOT8;
    c->r[6] = 9;
    pop_saves(c, st12vs::SAVES_0609DEEC);
    GJUMP(c, game::F_0606925C);
}

// 0609E062: the request and button handler of fighter R4: the dash requests of slots 2 and 3 (out of
// action 23), of slot 4 (out of action 24), then the button table by the held direction. R0 = 1 when an
// action was started, else 0.
SH2_ENTRY void st12vs_0609E062(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609E062);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    wr16(c->r[15] + 4, rd16(c->r[14] + act::HELD));
    wr16(c->r[15] + 0, rd16(c->r[14] + act::HELD) & 0x00F0u);
    c->r[11] = rd8(c->r[14] + act::ACTION);
    if (c->r[11] != 23) {
        if (rds8(c->r[14] + SLOT2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st12vs::F_0609C852, 0x0609E0A2u);
            wr8(c->r[14] + SLOT2, c->r[13]);
            c->r[0] = 1;
            return leave_buttons(c);
        }
        if (rds8(c->r[14] + SLOT3) == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, st12vs::F_0609C852, 0x0609E0C2u);
            wr8(c->r[14] + SLOT3, c->r[13]);
            c->r[0] = 1;
            return leave_buttons(c);
        }
        if (c->r[11] == 24) return buttons(c);
    }
    c->r[0] = rds8(c->r[14] + SLOT4);
    slot4_then_buttons(c);
}

// 0609E0E8: the request and button handler from the slot-4 test (R0 = the slot-4 byte).
SH2_ENTRY void st12vs_0609E0E8(sh2_ctx *c) {
    slot4_then_buttons(c);
}

// 0609E1EE: the special-move handler of fighter R4: slot 8 with no direction held the rapid shots, else
// slot 9 with a changed button the placed object of its range. The byte acted on is cleared and R0 = 1,
// whether or not the starter could pay; else R0 = 0.
SH2_ENTRY void st12vs_0609E1EE(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609E1EE);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rds8(c->r[14] + SLOT8) == 1 && (rd16(c->r[14] + act::HELD) & 0x00F0u) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609CA14, 0x0609E20Cu);
        wr8(c->r[14] + SLOT8, c->r[13]);
        c->r[0] = 1;
        goto leave;
    }
    c->r[0] = 0;
    if (rds8(c->r[14] + SLOT9) != 1) goto leave;
    c->r[2] = rd16(c->r[14] + CHANGED);
    c->r[4] = c->r[14];
    if (c->r[2] & 0x0004u) {
        GCALL(c, st12vs::F_0609CAD8, 0x0609E23Au);
    } else if (c->r[2] & 0x0001u) {
        GCALL(c, st12vs::F_0609CA84, 0x0609E24Au);
    } else if (c->r[2] & 0x0002u) {
        GCALL(c, st12vs::F_0609CA4A, 0x0609E25Au);
    } else {
        goto leave;
    }
    wr8(c->r[14] + SLOT9, c->r[13]);
    c->r[0] = 1;
leave:
    pop_saves(c, st12vs::SAVES_0609E1EE);
    RTS(c);
}
