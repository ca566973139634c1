// The fourth kind's button sequences and motion step: its own recogniser slots; the draw scales'
// breathing and wobbles by action, the motion by mode, then the re-run when it is asked for.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

void sequences(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A3DAA);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x060A3DB8u, c->r[14]);
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], 0x060A3DC2u, c->r[14], 0x06092CECu, 8);
    GCALL_ARGS(c, c->r[13], 0x060A3DCAu, c->r[14], 0x06092E96u, 10);
    GCALL_ARGS(c, c->r[13], 0x060A3DD2u, c->r[14], 0x06092EAEu, 11);
    pop_saves(c, st032::SAVES_060A3DAA);
    RTS(c);
}

uint32_t action(sh2_ctx *c) {
    return rd8(c->r[14] + act::ACTION);
}

bool deep_breath(uint32_t a) {
    return a == 23 || a == 27 || a == 28 || a == 29 || a == 50 || a == 51;
}
bool wide_breath(uint32_t a) {
    return (a >= 96 && a <= 100) || (a >= 102 && a <= 105) || a == 111 || a == 113 || a == 162;
}

// The kind's own motion modes 26 to 29.
constexpr uint32_t MODES[4] = {st032::F_060A33B4, st032::F_060A36C8, st032::F_060A3930, st032::F_060A3AAC};

// R14 = the actor, R13 = the breathing routine.
void motion_step(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A413A);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606EFDA;
    if (action(c) >= 16 && action(c) <= 22)
        GCALL_ARGS(c, c->r[13], 0x060A4160u, c->r[14] + act::POS, 8, 0x20);
    else if (deep_breath(action(c)))
        GCALL_ARGS(c, c->r[13], 0x060A4190u, c->r[14] + act::POS, 0x10, 0x40);
    else if (wide_breath(action(c)))
        GCALL_ARGS(c, c->r[13], 0x060A41E4u, c->r[14] + act::POS, 0x20, 0x40);
    if (action(c) == 25) GCALL_ARGS(c, st032::F_060A309C, 0x060A41F4u, c->r[14]);
    if (action(c) == 26) GCALL_ARGS(c, st032::F_060A310C, 0x060A4202u, c->r[14]);
    if (action(c) == 101) GCALL_ARGS(c, st032::F_060A328C, 0x060A4210u, c->r[14]);
    if (action(c) == 107) GCALL_ARGS(c, st032::F_060A3310, 0x060A421Eu, c->r[14]);
    if (action(c) == 112) GCALL_ARGS(c, st032::F_060A3190, 0x060A422Cu, c->r[14]);
    if (action(c) == 114 && (int32_t)rds16(c->r[14] + act::STRETCH_Y) > 0)
        wr16(c->r[14] + act::STRETCH_Y, rds16(c->r[14] + act::STRETCH_Y) - 1);
    c->r[0] = rd8(c->r[14] + act::MOTION) - 26u;
    if (c->r[0] < 4)
        GCALL_ARGS(c, MODES[c->r[0]], 0x060A4264u, c->r[14]);
    else
        GCALL_ARGS(c, game::F_0606943C, 0x060A426Cu, c->r[14]);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st032::F_060A40F0, 0x060A427Au, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st032::SAVES_060A413A);
    RTS(c);
}

}  // namespace

// 060A3DAA: the button sequences of actor R4.
SH2_ENTRY void st032_060A3DAA(sh2_ctx *c) {
    sequences(c);
}
// 060A413A: the motion step of actor R4.
SH2_ENTRY void st032_060A413A(sh2_ctx *c) {
    motion_step(c);
}
