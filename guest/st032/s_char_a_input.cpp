// Character A's basic input step (the moves by the held pad word). Its recogniser update, command step,
// attack and speed-keeping steps are held in guest/common.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The command step (held in guest/common) leaves through VS.BIN's shared epilogue on one path.
SH2_SAME(0x0609D088, vs_0609EAF2)

// The basic step: R14 holds the action; every start is a tail call with R4 = the actor.
// 0609CBE2: the basic input step, R4 = the actor.
// 0609CCB0: the byte R2 at R4 + R0, then the turn.
SH2_INNER(st032_basic_step, 0x0609CBE2u, 0x0609CCB0u)
void st032_basic_step(sh2_ctx *c, uint32_t entry) {
    const bool face_right_tail = entry == 0x0609CCB0u;
    uint32_t target = 0;
    if (face_right_tail) goto face_right;
    push_saves(c, st032::SAVES_0609CBE2);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    {
        const uint32_t h = rd16(c->r[4] + act::HELD), action = c->r[14];
        const int32_t f = (int32_t)rds8(c->r[4] + act::FACING), k = (int32_t)rds8(c->r[4] + act::CROUCH);
        const uint32_t dir = h & 0x00F0u;
        if (h & 0xA800u) {
            target = game::F_0606C25C;
        } else if ((h & 0x0002u) && (h & 0x0010u)) {
            target = game::F_0606AE20;
        } else if ((h & 0x0002u) && (h & 0x0020u)) {
            target = game::F_0606AE7C;
        } else if (h & 0x0002u) {
            target = game::F_0606ADC4;
        } else if (action != 25 && (h & 0x0010u)) {
            target = game::F_0606AB4E;
        } else if (action != 17 && k == 0 && f == 0 && (h & 0x0040u)) {
            wr8(c->r[4] + act::FACING, 1);
            target = game::F_0606AAAC;
        } else if (action != 17 && k == 0 && f == 1 && (h & 0x0080u)) {
            c->r[0] = act::FACING;
            c->r[2] = 0;
            goto face_right;
        } else if (action != 19 && k == 1 && f == 0 && (h & 0x0040u)) {
            wr8(c->r[4] + act::FACING, 1);
            target = game::F_0606AAF4;
        } else if (action != 19 && k == 1 && f == 1 && (h & 0x0080u)) {
            wr8(c->r[4] + act::FACING, 0);
            target = game::F_0606AAF4;
        } else if (action != 20 && k == 0 && (h & 0x0020u)) {
            target = game::F_0606AA5C;
        } else if (action != 21 && k == 1 && !(h & 0x0020u)) {
            target = game::F_0606AA84;
        } else if ((action == 16 || action == 1) && k == 0 && f == 0 && dir == 0x0080u) {
            target = game::F_0606AB1C;
        } else if ((action == 16 || action == 1) && k == 0 && f == 1 && dir == 0x0040u) {
            target = game::F_0606AB1C;
        } else if (action == 22 && dir == 0) {
            target = game::F_0606AA00;
        }
    }
    pop_saves(c, st032::SAVES_0609CBE2);
    if (target == 0) RTS(c);
    GJUMP(c, target);
face_right:
    wr8(c->r[4] + c->r[0], c->r[2]);
    pop_saves(c, st032::SAVES_0609CBE2);
    GJUMP(c, game::F_0606AAAC);
}
