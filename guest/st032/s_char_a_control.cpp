// Character A's computer control: the per-frame sub-task handler on its control record (waiting,
// fighting, ending) and its close-range chooser, which from the distances to the nearest opponent and
// random draws presses buttons or raises the completed flag of one of the character's command
// recognisers, for the command step to start the special action.
//
// Handler registers: R14 = the record, R13 = the actor, R12 = 0. Chooser registers: R14 = the actor,
// R13 = the opponent, R12 = dX, R8 = dH, R9 = 4, R10 = the turn routine, R11 = 1, [R15] the direction
// toward the opponent.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FLAG_8 = 322, FLAG_10 = 330, FLAG_14 = 346, FLAG_15 = 350;

enum handler_point : uint32_t {
    // 0609D22C: character A's computer-control handler, R4 = the control record.
    H_START = 0x0609D22Cu,
    // 0609D24C: the handler at its actor-gone test: T = actor state >= 2, R4 = 48.
    H_GONE_TEST = 0x0609D24Cu,
    // 0609D2FA: the handler's nearest-opponent part of the fighting state.
    H_NEAREST = 0x0609D2FAu,
};

}  // namespace

SH2_INNER(st032_handler, 0x0609D22Cu, 0x0609D24Cu, 0x0609D2FAu)
void st032_handler(sh2_ctx *c, uint32_t e) {
    if (e == H_GONE_TEST) goto gone_test;
    if (e == H_NEAREST) goto nearest;
    push_saves(c, st032::SAVES_0609D22C);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + 8);
    c->r[12] = 0;
    c->r[4] = 48;
    if (rd16(c->r[14] + 2) < c->r[4]) {
        c->r[0] = rd16(c->r[13] + act::STATE);
        c->r[3] = 2;
        c->t = c->r[0] >= c->r[3];
    gone_test:
        if (c->t || rds16(c->r[13] + 0) == 0) {
            wr16(c->r[14] + 2, c->r[4]);
            goto by_state;
        }
    }
    if (rds8(k0::STORY_EVENT) != 0) goto leave;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
by_state:
    switch (rd16(c->r[14] + 2)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + 24, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609D28Au, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + 2, 16);
        goto leave;
    case 16: break;
    case 48: wr16(c->r[14] + 2, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, st032::SAVES_0609D22C);
        GJUMP(c, k0::F_060093FA);
    default: goto leave;
    }
    if ((int32_t)rds16(c->r[14] + 24) > 0) {
        wr16(c->r[14] + 24, rds16(c->r[14] + 24) - 1);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609D2D4u, c->r[13]);
        wr32(c->r[14] + 12, c->r[0]);
        GCALL(c, k0::F_06012336, 0x0609D2DCu);
        wr16(c->r[14] + 24, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + 12) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609D2FAu, c->r[14]);
nearest:
    GCALL_ARGS(c, game::F_0606EA28, 0x0609D302u, c->r[13]);
    wr32(c->r[14] + 16, c->r[0]);
    if (c->r[0] == 0) goto leave;
    GCALL_ARGS(c, st032::F_0609D338, 0x0609D310u, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_0609D22C);
    GJUMP(c, game::F_0606CBF8);
leave:
    pop_saves(c, st032::SAVES_0609D22C);
    RTS(c);
}

namespace {

enum chooser_point : uint32_t {
    // 0609D338: the close-range chooser, R4 = the control record.
    C_START = 0x0609D338u,
    // 0609D4C8: the chooser's press tail: the halfword R1 at the actor + R0, pressed R9, the turn.
    C_PRESS_TAIL = 0x0609D4C8u,
    // 0609D5C0: the chooser at table E's far bands, then the air rules.
    C_FAR_BANDS = 0x0609D5C0u,
};

}  // namespace

// The outcomes: Press sets the held and pressed words and turns the actor toward the opponent; Flag
// raises a recogniser's completed flag with the changed word.
SH2_INNER(st032_chooser, 0x0609D338u, 0x0609D4C8u, 0x0609D5C0u)
void st032_chooser(sh2_ctx *c, uint32_t e) {
    uint32_t draw = 0;
    bool ground = false;
    switch (e) {
    case C_START: break;
    case C_PRESS_TAIL: goto press_tail;
    case C_FAR_BANDS: goto e_far;
    }
    push_saves(c, st032::SAVES_0609D338);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + 8);
    c->r[13] = rd32(c->r[4] + 16);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609D35Au, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609D36Au, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609D378u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[8] = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609D386u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    if ((int32_t)c->r[0] > 0x00100000) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    ground = rd32(c->r[14] + act::HEIGHT) == rd32(c->r[14] + act::FLOOR) &&
             rd32(c->r[13] + act::HEIGHT) == rd32(c->r[13] + act::FLOOR);
    if (!ground) goto air;
    if ((int32_t)c->r[12] > 0x00800000 && (int32_t)c->r[12] < 0x00A00000) {
        GCALL(c, k0::F_06012336, 0x0609D3C6u);
        if ((c->r[0] & 0xFu) == 0)
            wr16(c->r[14] + act::HELD,
                 (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x90u : 0x50u);
        goto leave;
    }
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if ((int32_t)c->r[12] < 0x00800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        goto leave;
    }
    GCALL(c, k0::F_06012336, 0x0609D40Eu);
    if ((c->r[0] & 0x3Fu) == 0) {
        wr8(c->r[14] + (rds8(c->r[14] + act::FACING) == 0 ? FLAG_14 : FLAG_15), c->r[11]);
        wr16(c->r[14] + act::CHANGED, 0x1000);
        goto leave;
    }
    GCALL(c, k0::F_06012336, 0x0609D432u);
    if ((c->r[0] & 1u) == 0) {
        // Table E.
        if ((int32_t)c->r[12] < 0x00300000) {
            c->r[1] = 0x20, c->r[2] = 1;
            goto press;
        }
        if ((int32_t)c->r[12] < 0x00500000) {
            c->r[1] = 0x20, c->r[2] = c->r[9];
            goto press;
        }
        if ((int32_t)c->r[12] < 0x00800000) {
            c->r[1] = FLAG_10, c->r[2] = 1;
            goto flag;
        }
    e_far:
        if ((int32_t)c->r[12] >= 0x01000000) goto air;
        GCALL(c, k0::F_06012336, 0x0609D5CAu);
        if ((c->r[0] & 0xFu) != 0) goto air;
        c->r[1] = FLAG_10, c->r[2] = c->r[9];
        goto flag;
    }
    // Table O.
    {
        const uint32_t f = rds8(c->r[14] + act::FACING) == 0 ? FLAG_14 : FLAG_15;
        const int32_t dx = (int32_t)c->r[12];
        if (dx < 0x00300000) {
            c->r[1] = rd32(c->r[15]), c->r[2] = c->r[9];
        } else if (dx < 0x00400000) {
            c->r[1] = 0, c->r[2] = 1;
        } else if (dx < 0x00500000) {
            c->r[1] = 0, c->r[2] = c->r[9];
        } else if (dx < 0x00600000) {
            c->r[1] = rd32(c->r[15]), c->r[2] = 1;
        } else if (dx < 0x00800000) {
            c->r[1] = rd32(c->r[15]), c->r[2] = c->r[9];
        } else if (dx < 0x02000000) {
            c->r[1] = f;
            goto o_far;
        } else {
            goto air;
        }
        goto press;
    }
o_far:
    GCALL(c, k0::F_06012336, 0x0609D52Eu);
    draw = c->r[0];
    if ((int32_t)c->r[12] < 0x01000000) {
        if ((draw & 0xFu) == 0) {
            c->r[1] = rds8(c->r[14] + act::FACING) == 0 ? FLAG_14 : FLAG_15, c->r[2] = 1;
            goto flag;
        }
        GCALL(c, k0::F_06012336, 0x0609D54Eu);
        draw = c->r[0];
    }
    if ((draw & 0xFu) != 0) goto air;
    c->r[1] = rds8(c->r[14] + act::FACING) == 0 ? FLAG_14 : FLAG_15, c->r[2] = c->r[9];
    goto flag;

air : {
    const int32_t ah = (int32_t)rd32(c->r[14] + act::HEIGHT), af = (int32_t)rd32(c->r[14] + act::FLOOR);
    const int32_t oh = (int32_t)rd32(c->r[13] + act::HEIGHT), of = (int32_t)rd32(c->r[13] + act::FLOOR);
    const int32_t dx = (int32_t)c->r[12], dh = (int32_t)c->r[8];
    if (ah == af && oh < of) {
        if (dx < 0x00600000 && dh < 0x00600000) {
            c->r[1] = FLAG_8, c->r[2] = 1;
            goto flag;
        }
        if (dx < 0x00800000 && dh < 0x00800000) {
            c->r[1] = FLAG_8, c->r[2] = c->r[9];
            goto flag;
        }
    }
    if (ah < oh) {
        if (dx < 0x00400000 && dh < 0x00500000) {
            c->r[1] = 0x20, c->r[2] = 1;
            goto press;
        }
        if (dx < 0x00800000 && dh < 0x00600000) {
            c->r[1] = 0x20, c->r[2] = c->r[9];
            goto press;
        }
    }
    if (ah < af && oh < of && ah > oh) {
        if (dx < 0x00400000 && dh < 0x00500000) {
            c->r[1] = 0, c->r[2] = 1;
            goto press;
        }
        if (dx < 0x00600000 && dh < 0x00600000) {
            c->r[0] = act::HELD, c->r[1] = 0;
            goto press_tail;
        }
    }
}
    goto leave;

press:  // held R1, pressed R2, then the turn
    wr16(c->r[14] + act::HELD, c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[2]);
    goto turn;
press_tail:  // held R1 at the actor + R0, pressed R9, then the turn
    wr16(c->r[14] + c->r[0], c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[9]);
turn:
    GCALL_ARGS(c, c->r[10], 0x0609D4D6u, c->r[14], c->r[13]);
    goto leave;
flag:  // the completed flag at the actor + R1, changed word R2
    wr8(c->r[14] + c->r[1], c->r[11]);
    wr16(c->r[14] + act::CHANGED, c->r[2]);
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_0609D338);
    RTS(c);
}
