// ST05VS.BIN's kind B's ground-attack check, written once against ST05VS.BIN's addresses for the stages
// that hold it (ST05VS.BIN in place, ST092.BIN's fighter D 0x1E10 higher): the run and back-dash
// commands, then the pressed buttons by the held directions. R0 = 1 when it started an action, else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves SAVES_F1D2{14, 13, 12, 11, SH2_PR};  // then a word for the held bits

// The completed flag of command-recogniser slot `slot`.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The attack box of the sideways attack 161: the reaction code, the byte 28, then nine words.
constexpr uint16_t BOX_161[9] = {8, 0xFFF0u, 0, 32, 16, 8, 0, 0xFFE0u, 0};

// The ground-attack check's exit: R0 = r0, the local word dropped, the frame popped, return.
void ground_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, SAVES_F1D2);
    RTS(c);
}

// 0609F328's piece: action 168, then the exit with R0 = 1.
void ground_168(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AFD4, img(m, 0x0609F330u));
    ground_leave(c, 1);
}

// 0609F1D2: the ground-attack check of fighter R4 (R13 = 0, R11 = 1; the held direction bits H in the
// local word). Outside action 23 a completed slot 2 or 3 starts the run facing 0 or 1, and outside
// action 24 a completed slot 4 the back dash; the slot's flag is consumed. Then a newly pressed 0x01
// (before 0x04) by H: none 162 or 160, one side the kind's sideways attacks 163 or 161 (161 with its
// attack box), down 170 or 168; any other H that holds down 170 or 168.
// `from`: the points inside it (see the body below).
enum ground_from { G_HEAD, G_HELD_READ, G_ACTION_TESTS, G_BOX_161 };
void ground(sh2_ctx *c, const sh2_reloc *m, ground_from from = G_HEAD) {
    uint32_t h = 0, n = 0, held = 0;
    if (from == G_HELD_READ) {
        c->r[11] = 1;
        goto held_read;
    }
    if (from == G_ACTION_TESTS) {
        c->r[11] = 1;
        c->r[12] = c->r[4];
        goto action_tests;
    }
    if (from == G_BOX_161) goto box_161;
    push_saves(c, SAVES_F1D2);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
held_read:
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    c->r[12] = rd8(c->r[14] + act::ACTION);
action_tests:
    if (c->r[12] != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st05vs::F_0609E7F2), img(m, 0x0609F256u));
            wr8(c->r[14] + done_of(2), c->r[13]);
            return ground_leave(c, c->r[11]);
        }
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st05vs::F_0609E7F2), img(m, 0x0609F264u));
            wr8(c->r[14] + done_of(3), c->r[13]);
            return ground_leave(c, c->r[11]);
        }
        if (c->r[12] == 24) goto buttons;
    }
    if (rds8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st05vs::F_0609E824), img(m, 0x0609F272u));
        wr8(c->r[14] + done_of(4), c->r[13]);
        return ground_leave(c, c->r[11]);
    }
buttons : {
    h = rd16(c->r[15]);
    n = rd16(c->r[14] + act::PRESSED);
    held = rd16(c->r[14] + act::HELD);
    if (h == 0) {
        if (n & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF70, img(m, st05vs::F_0609F282));  // returns into the exit with R0 = 1
            return ground_leave(c, 1);
        }
        if (n & 0x04u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF0C, img(m, 0x0609F29Au));
            return ground_leave(c, 1);
        }
        return ground_leave(c, 0);
    }
    if (h == 0x80u || h == 0x40u) {
        if (n & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, st05vs::F_0609E8C4), img(m, 0x0609F2BAu));
            return ground_leave(c, 1);
        }
        if (n & 0x04u) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, st05vs::F_0609E892), img(m, 0x0609F2CAu));
        box_161:
            wr8(game::BOX_REQUEST + 4, 0xB8);
            wr8(game::BOX_REQUEST + 5, 28);
            for (uint32_t i = 0; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, BOX_161[i]);
            c->r[4] = c->r[14];
            c->r[5] = game::BOX_REQUEST;
            c->r[3] = game::F_0606E0E0;
            GCALL(c, game::F_0606E0E0, img(m, 0x0609F30Au));
            return ground_leave(c, 1);
        }
        return ground_leave(c, 0);
    }
    if (h == 0x20u) {
        if (n & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B058, img(m, 0x0609F31Eu));
            return ground_leave(c, 1);
        }
        if (n & 0x04u) return ground_168(c, m);
        return ground_leave(c, 0);
    }
    // Any other group of directions that holds down.
    if ((held & 0x20u) != 0) {
        if (n & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B058, img(m, 0x0609F34Cu));
            return ground_leave(c, 1);
        }
        if (n & 0x04u) return ground_168(c, m);
    }
}
    ground_leave(c, 0);
}

}  // namespace

// 0609F1D2 (canonical): the ground-attack check of fighter R4; 0609F328: action 168 for fighter R14
// (the check's frame and local in place), then R0 = 1 and the exit.
// 0609F1E0: from the held word's read (R0 = 418, R14 = the fighter, R13 = 0, the frame and local in
// place); R11 = 1, which the check may set before or after it, is set again. 0609F246: from the action's
// tests (R4 = the action, which the check keeps in R12; R11 = 1 set again too): the tests are pure and
// read the flags again, so the row runs them from the first (the run's and back dash's calls return past
// it). 0609F2CE and
// 0609F2DE: inside action 161's box request past its starter: the request is stores of constants, so the
// row fills it again from its first field, then the box call through R3, R0 = 1 and the exit.
SH2_BODY(stg_0609F1D2, st05vs::F_0609F1D2, st05vs::F_0609F328, st05vs::F_0609F1E0, st05vs::F_0609F246,
         st05vs::F_0609F2CE, st05vs::F_0609F2DE)
void stg_0609F1D2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st05vs::F_0609F328) return ground_168(c, m);
    if (entry == st05vs::F_0609F1E0) return ground(c, m, G_HELD_READ);
    if (entry == st05vs::F_0609F246) return ground(c, m, G_ACTION_TESTS);
    if (entry == st05vs::F_0609F2CE || entry == st05vs::F_0609F2DE) return ground(c, m, G_BOX_161);
    ground(c, m);
}
