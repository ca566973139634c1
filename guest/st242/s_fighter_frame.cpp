// The fighter kind's frame routines: the command recognisers (GAME.BIN's standard ones, then six of the
// kind's own), the check sequence (movement, command A, command C, attack, command B, each by its bit
// of the check flags), the motion dispatcher over the kind's modes 26 to 34 and the reaction step. The
// return points of the calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

// 060A2A36: a check routine's common end (R0's low byte sign-extended, PR and R14 popped).
SH2_SAME(0x060A2A36, st212_0609D718)
// 060A2112: motion mode 32 (the code other stages hold too).
SH2_SAME(0x060A2112, st242_060A2112)

namespace {

void leave(sh2_ctx *c) {
    pop_saves(c, st242::SAVES_060A1256);
    RTS(c);
}

// A check that ended the sequence: R0's low byte sign-extended.
void stopped(sh2_ctx *c) {
    c->r[0] = sx8(c->r[0]);
    leave(c);
}

}  // namespace

// 060A22CA: the command recognisers of actor R4: the standard ones, then slots 8, 10, 11, 12, 14 and 15
// with the kind's tables (R13 = the recogniser).
SH2_ENTRY void st242_060A22CA(sh2_ctx *c) {
    push_saves(c, st242::SAVES_060A22CA);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A22D6u);
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], 0x060A22E0u, c->r[14], game::CMD_A_SLOT8, 8u);
    GCALL_ARGS(c, c->r[13], 0x060A22E8u, c->r[14], game::KIND_A_SLOT8, 10u);
    GCALL_ARGS(c, c->r[13], 0x060A22F0u, c->r[14], game::CMD_A_SLOT11, 11u);
    GCALL_ARGS(c, c->r[13], 0x060A22F8u, c->r[14], game::SLOT8, 12u);
    GCALL_ARGS(c, c->r[13], 0x060A2300u, c->r[14], game::KIND_A_SLOT12, 14u);
    GCALL_ARGS(c, c->r[13], 0x060A2308u, c->r[14], game::KIND_A_SLOT13, 15u);
    pop_saves(c, st242::SAVES_060A22CA);
    RTS(c);
}

// 060A29DA: the check sequence of actor R4: none while a reaction is pending; the flags re-read before
// each check; the movement check never ends it, the others do with a non-zero low byte of R0.
SH2_ENTRY void st242_060A29DA(sh2_ctx *c) {
    push_saves(c, st242::SAVES_060A1256);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) {
        leave(c);
        return;
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st242::F_060A2310, 0x060A29F2u);
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st242::F_060A271A, 0x060A2A00u);
        if ((c->r[0] & 0xFFu) != 0) {
            stopped(c);
            return;
        }
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x10u) {
        c->r[4] = c->r[14];
        GCALL(c, st242::F_060A28B6, 0x060A2A10u);
        if ((c->r[0] & 0xFFu) != 0) {
            stopped(c);
            return;
        }
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st242::F_060A24BE, 0x060A2A20u);
        if ((c->r[0] & 0xFFu) != 0) {
            stopped(c);
            return;
        }
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st242::F_060A2660, 0x060A2A36u);
        st212_0609D718(c);
        return;
    }
    leave(c);
}

// 060A2A50: the motion dispatcher of actor R4: the kind's modes 26 to 34, any other the common motion
// step; then the checks again when the re-check flag is 1 (and the flag cleared).
SH2_ENTRY void st242_060A2A50(sh2_ctx *c) {
    static const uint32_t MODES[] = {st242::F_060A1614, st242::F_060A190E, st242::F_060A196E,
                                     st242::F_060A1C74, st242::F_060A1F7C, st242::F_060A202E,
                                     st242::F_060A2112, st242::F_060A2178, st242::F_060A220C};
    push_saves(c, st242::SAVES_060A1256);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    c->r[3] = c->r[0] >= 26 && c->r[0] <= 34 ? MODES[c->r[0] - 26] : game::F_0606943C;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060A2AE6u);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st242::F_060A29DA, 0x060A2AF2u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}

// 060A2B04: the reaction step of actor R4: from actions 96 to 98, falling with button 0x04 newly
// pressed, action 192; then the kind's own reaction 184 or the common dispatch, by a tail jump.
SH2_ENTRY void st242_060A2B04(sh2_ctx *c) {
    push_saves(c, st242::SAVES_060A1256);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x060A2B30u);
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, st242::SAVES_060A1256);
    if (c->r[0] == 184) GJUMP(c, st242::F_060A1318);
    GJUMP(c, game::F_06069540);
}
