// Routines of ST051.BIN's kind A that ST05VS.BIN holds with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 0609DB6C: the movement check of kind A's actor R4 (check bit 0): from the held word, the action, the
// facing and the stance at most one of GAME.BIN's movement actions, entered by a tail jump to its setter
// (which returns to the caller): the depth-plane change, the jump, the turn, the crouched turn, crouching,
// rising, walking from standing (action 16 or 1) and standing from walking. R14 is pushed and holds the
// held word; facing and stance values other than 0 and 1 neither turn nor walk.
void st051_0609DB6C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    push_saves(c, stg::SAVES_0609DB6C);
    c->r[14] = rd16(a + act::HELD);
    const uint32_t held = c->r[14];
    const uint32_t action = rd8(a + act::ACTION);
    const uint32_t facing = rd8(a + act::FACING);
    const uint32_t crouch = rd8(a + act::CROUCH);
    // Toward smaller X while facing 0, or toward larger X while facing 1: the new facing, else 0xFF.
    const uint32_t turn_to = facing == 0 && (held & 0x40u) ? 1u : facing == 1 && (held & 0x80u) ? 0u : 0xFFu;
    uint32_t to = 0;
    if ((held & 0xA800u) != 0) {
        to = stg::F_0606C25C;
        goto leave;
    }
    if (action != 25 && (held & 0x10u) != 0) {
        to = stg::F_0606AB4E;
        goto leave;
    }
    if (action != 17 && crouch == 0 && turn_to != 0xFFu) {
        wr8(a + act::FACING, turn_to);
        to = stg::F_0606AAAC;
        goto leave;
    }
    if (action != 19) {
        if (crouch == 1 && turn_to != 0xFFu) {
            wr8(a + act::FACING, turn_to);
            to = stg::F_0606AAF4;
            goto leave;
        }
        if (action == 20) goto rise;
    }
    if (crouch == 0 && (held & 0x20u) != 0) {
        to = stg::F_0606AA5C;
        goto leave;
    }
    if (action == 21) goto stop;
rise:
    if (crouch == 1 && (held & 0x20u) == 0) {
        to = stg::F_0606AA84;
        goto leave;
    }
    if ((action == 16 || action == 1) && crouch == 0 &&
        ((facing == 0 && (held & 0xF0u) == 0x80u) || (facing == 1 && (held & 0xF0u) == 0x40u))) {
        to = stg::F_0606AB1C;
        goto leave;
    }
stop:
    if (action == 22 && (held & 0xF0u) == 0) to = stg::F_0606AA00;
leave:
    pop_saves(c, stg::SAVES_0609DB6C);
    if (to != 0) {
        GJUMP(c, to);
        return;
    }
    RTS(c);
}
