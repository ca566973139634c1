// Kind B's flag checks (the input checks the check-flag byte selects). Its motion step is a held body
// (guest/common/stage_held_st05vs_kind_b_motion.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st05vs::SAVES_0609F590;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609F590: the flag checks of fighter R4. A pending reaction is returned in R0 with no check run; else
// the flag byte, read afresh before each test, selects: bit 0 the move-input check (its result not
// looked at), bit 2 the command-move check, bit 4 the slot-8 move check, bit 1 the ground-attack check
// (a non-zero R0 of these three ends the step), bit 3 the air-attack check. R0: the result of the check
// that ended the step, else the flag byte last read, or the air check's result.
SH2_ENTRY void st05vs_0609F590(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return leave(c);
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609F01A, 0x0609F5A8u);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609F3EA, 0x0609F5BAu);
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x10u) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609F536, 0x0609F5CEu);
        if (c->r[0] != 0) return leave(c);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609F1D2, 0x0609F5E2u);
        if (c->r[0] != 0) return leave(c);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609F364, 0x0609F5F6u);
    }
    leave(c);
}
