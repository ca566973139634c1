// The first stage kind's checks in the air, run by its input selection: the attacks (PR pushed, R4 = the
// actor throughout) and the command moves (R14 = the actor; R14, R13 and PR pushed). Each starts at most
// one action, with R4 = the actor, and returns R0 = 1 when it started one, else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t HELD = 418, PRESSED = 420, CHANGED = 422;  // the actor's pad words
constexpr uint32_t DONE_8 = 322, DONE_12 = 338;               // completed flags of sequence slots 8, 12
constexpr uint32_t B1 = 0x0001, B2 = 0x0002, B4 = 0x0004, CROUCH = 0x0020, DIRS = 0x00F0;

enum entry_point : uint32_t {
    E_ATTACKS = 0x0609B6FEu,
    E_ATTACKS_HELD = 0x0609B704u,
    E_CROUCH_B4 = 0x0609B744u,
    E_STANDING = 0x0609B782u,
    E_COMMANDS = 0x0609B93Au,
    E_SLOT_8 = 0x0609B94Cu,
    E_SLOT_12 = 0x0609B9A4u,
};

}  // namespace

// 0609B6FE: the air attacks, R4 = the actor.
// 0609B704: past the push of PR, R0 = 418.
// 0609B744: crouching with button 1 not pressed, R6 = the pressed word & 4.
// 0609B782: not crouching, T = button 1 not pressed, R6 = the pressed word & 4.
SH2_INNER(st111_air_attacks, 0x0609B6FEu, 0x0609B704u, 0x0609B744u, 0x0609B782u)
void st111_air_attacks(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_ATTACKS: break;
    case E_ATTACKS_HELD: goto held;
    case E_CROUCH_B4: goto crouch_b4;
    case E_STANDING: goto standing;
    }
    push_saves(c, st111::SAVES_0609B6FE);
    c->r[0] = HELD;
held:
    c->r[5] = rd16(c->r[4] + c->r[0]);
    if (c->r[5] & B2) {
        GCALL(c, game::F_0606AED8, 0x0609B712u);
        goto started;
    }
    c->r[7] = rd16(c->r[4] + PRESSED);
    c->r[6] = c->r[7] & B4;
    if (c->r[5] & CROUCH) {
        if (c->r[7] & B1) {
            GCALL(c, game::F_0606B100, 0x0609B73Cu);
            goto started;
        }
    crouch_b4:
        if (c->r[6] == 0) goto none;
        GCALL(c, game::F_0606B0DE, 0x0609B74Cu);
        goto started;
    }
    c->t = (c->r[7] & B1) == 0;
standing:
    if (!c->t) {
        GCALL(c, game::F_0606B100, 0x0609B788u);
        goto started;
    }
    if (c->r[6] == 0) goto none;
    GCALL(c, game::F_0606B0BC, 0x0609B794u);
started:
    c->r[0] = 1;
    pop_saves(c, st111::SAVES_0609B6FE);
    RTS(c);
none:
    c->r[0] = 0;
    pop_saves(c, st111::SAVES_0609B6FE);
    RTS(c);
}

// 0609B93A: the air command moves, R4 = the actor.
// 0609B94C: slot 8, R14 = the actor, R0 = 322, R5 = the held word & 0xF0; the frame pushed.
// 0609B9A4: slot 12, R0 = its completed flag, R5 = the held word & 0xF0, R14 = the actor.
SH2_INNER(st111_air_commands, 0x0609B93Au, 0x0609B94Cu, 0x0609B9A4u)
void st111_air_commands(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_COMMANDS: break;
    case E_SLOT_8: goto slot_8;
    case E_SLOT_12: goto slot_12;
    }
    push_saves(c, st111::SAVES_0609B93A);
    c->r[14] = c->r[4];
    c->r[5] = rd16(c->r[14] + HELD) & DIRS;
    c->r[0] = DONE_8;
slot_8:
    if (rd8(c->r[14] + c->r[0]) == 1) {
        c->r[6] = rd16(c->r[14] + CHANGED);
        if (c->r[6] & B1) {
            c->r[4] = c->r[14];
            GCALL(c, st111::F_0609A8AE, 0x0609B964u);
            goto slot_8_done;
        }
        if (c->r[6] & B4) {
            c->r[4] = c->r[14];
            GCALL(c, st111::F_0609A91C, 0x0609B974u);
            goto slot_8_done;
        }
    }
    c->r[0] = rd8(c->r[14] + DONE_12);
slot_12:
    if (c->r[0] != 1 || c->r[5] != 0) {
        c->r[0] = 0;
        goto exit;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_06081302, 0x0609B9B2u);
    wr8(c->r[14] + DONE_12, 0);
    c->r[0] = 1;
    goto exit;
slot_8_done:
    wr8(c->r[14] + DONE_8, 0);
    c->r[0] = 1;
exit:
    pop_saves(c, st111::SAVES_0609B93A);
    RTS(c);
}
