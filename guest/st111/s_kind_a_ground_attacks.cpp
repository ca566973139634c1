// The first stage kind's ground attacks, run by its input selection: the commands of sequence slots 2 to
// 4, then the button rules by the held direction. R14 = the actor, R13 = 0; R14 to R11 and PR pushed.
// Each action starts with R4 = the actor; R0 = 1 when one started, else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t HELD = 418, PRESSED = 420;                 // the actor's pad words
constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306;  // completed flags of sequence slots 2 to 4
constexpr uint32_t DIRS = 0x00F0, TOWARD_PLUS = 0x0080, TOWARD_MINUS = 0x0040, CROUCH = 0x0020;
// The box of action 161: bytes +4, +5 and the words +6 to +22.
constexpr uint16_t BOX_WORDS[] = {8, 0xFFC8, 0, 36, 8, 8, 48, 0, 0};

enum entry_point : uint32_t {
    E_ATTACKS = 0x0609B58Cu,
    E_SLOT_2 = 0x0609B5C0u,
    E_BUTTONS = 0x0609B604u,
    E_TOWARD_MINUS = 0x0609B63Au,
    E_CROUCH = 0x0609B6A8u,
};

}  // namespace

// 0609B58C: the ground attacks, R4 = the actor.
// 0609B5C0: slot 2's command with the facing set: R14 = the actor, R13 = 0, the frame pushed.
// 0609B604: the button rules: R12 = the held word & 0xF0, R6 = the held word, R4 = 4, R11 = 1.
// 0609B63A: as 0609B604 with R5 = the pressed word & 1, R4 = the pressed word & 4, T = (R12 == 0x40).
// 0609B6A8: as 0609B63A with R0 = R12.
SH2_INNER(st111_ground_attacks, 0x0609B58Cu, 0x0609B5C0u, 0x0609B604u, 0x0609B63Au, 0x0609B6A8u)
void st111_ground_attacks(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_ATTACKS: break;
    case E_SLOT_2: goto slot_2;
    case E_BUTTONS: goto buttons;
    case E_TOWARD_MINUS: goto toward_minus;
    case E_CROUCH: goto crouch;
    }
    push_saves(c, st111::SAVES_0609B58C);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (rd8(c->r[14] + DONE_2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            goto slot_2;
        }
        if (rd8(c->r[14] + DONE_3) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, st111::F_0609A65A, 0x0609B5D8u);
            wr8(c->r[14] + DONE_3, c->r[13]);
            goto started;
        }
    }
    if (rd8(c->r[14] + act::ACTION) != 24 && rd8(c->r[14] + DONE_4) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st111::F_0609A68C, 0x0609B5F0u);
        wr8(c->r[14] + DONE_4, c->r[13]);
        goto started;
    }
    c->r[6] = rd16(c->r[14] + HELD);
    c->r[12] = c->r[6] & DIRS;
    c->r[4] = 4;
    c->r[11] = 1;
buttons:
    c->r[7] = rd16(c->r[14] + PRESSED);
    c->r[5] = c->r[7] & c->r[11];
    c->r[4] = c->r[7] & c->r[4];
    if (c->r[12] == 0) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF70, 0x0609B622u);
            goto started;
        }
        if (c->r[4] == 0) goto none;
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AF0C, 0x0609B62Cu);
        goto started;
    }
    c->t = c->r[12] == TOWARD_MINUS;
    if (c->r[12] == TOWARD_PLUS) c->t = 1;
toward_minus:
    if (c->t) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AFA2, 0x0609B646u);
            goto started;
        }
        if (c->r[4] == 0) goto none;
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AF3E, 0x0609B650u);
        wr8(game::BOX_REQUEST + 4, 184);
        wr8(game::BOX_REQUEST + 5, 26);
        for (unsigned k = 0; k < 9; ++k) wr16(game::BOX_REQUEST + 6 + 2 * k, BOX_WORDS[k]);
        c->r[4] = c->r[14];
        c->r[5] = game::BOX_REQUEST;
        GCALL(c, game::F_0606E0E0, 0x0609B69Cu);
        goto started;
    }
    c->r[0] = c->r[12];
crouch:
    if ((c->r[0] & CROUCH) == 0) goto none;
    if (c->r[5] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B058, 0x0609B6B6u);
        goto started;
    }
    if (c->r[4] == 0) goto none;
    if (c->r[0] == CROUCH) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AFD4, 0x0609B6C8u);
        goto started;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606B006, 0x0609B6D4u);
    goto started;

slot_2:
    c->r[4] = c->r[14];
    GCALL(c, st111::F_0609A65A, 0x0609B5C6u);
    wr8(c->r[14] + DONE_2, c->r[13]);
started:
    c->r[0] = 1;
    pop_saves(c, st111::SAVES_0609B58C);
    RTS(c);
none:
    c->r[0] = 0;
    pop_saves(c, st111::SAVES_0609B58C);
    RTS(c);
}
