// The first stage character's action setters, R4 = the actor: the carried speed taken where the setter
// keeps it, the action fields reset and the motion cleared, then the action, the motion mode, the
// cleared byte +272 and the setter's speed; six end in the facing from the held direction. R14 and PR
// pushed; R14 = the actor. The return points of the calls are chosen inside each setter.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_unit.h"

namespace {

// One setter: its address, whether it carries the speed first and ends in the facing, the action and
// mode, the X speed (0: left cleared), and whether it clears the carried speed or sets the floor height.
struct setter {
    uint32_t at;
    bool carry, facing;
    uint8_t action, mode;
    uint32_t vx;
    bool clear_carry, floor;
};

constexpr setter SETTERS[] = {
    {0x0609AC0Eu, false, false, 23, 19, 0x00040000u, true, false},
    {0x0609AC6Eu, false, false, 184, 2, 0, true, true},
    {0x0609ACA2u, true, true, 168, 26, 0x00040000u, false, false},
    {0x0609ACDAu, true, true, 217, 27, 0, false, false},
    {0x0609AD0Cu, true, true, 216, 28, 0, false, false},
    {0x0609AD6Cu, true, true, 219, 29, 0x00080000u, false, false},
    {0x0609ADA4u, true, true, 218, 29, 0x00080000u, false, false},
    {0x0609ADDCu, true, true, 221, 29, 0x00080000u, false, false},
    {0x0609AE14u, true, true, 220, 29, 0x00080000u, false, false},
    {0x0609AE4Cu, false, false, 222, 30, 0, true, false},
};

// The resets and the action: R14 and PR pushed, R14 = the actor.
#define SETTER_RESETS(c, s)                                                                                  \
    do {                                                                                                     \
        if ((s).carry) GCALL_ARGS((c), game::F_0606C62E, (s).at + 0x0Au, (c)->r[14]);                        \
        GCALL_ARGS((c), game::F_0606C5F0, (s).at + 0x10u, (c)->r[14]);                                       \
        GCALL_ARGS((c), game::F_0606C612, (s).at + 0x16u, (c)->r[14]);                                       \
        wr8((c)->r[14] + act::ACTION, (s).action);                                                           \
        wr8((c)->r[14] + act::MOTION, (s).mode);                                                             \
        wr8((c)->r[14] + 272, 0);                                                                            \
    } while (0)

void set_action(sh2_ctx *c, const setter &s) {
    SETTER_RESETS(c, s);
    if (s.vx != 0) wr32(c->r[14] + act::VX, s.vx);
    if (s.floor) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    if (s.clear_carry) wr32(c->r[14] + act::CARRY, 0);
    if (s.facing) {
        c->r[4] = c->r[14];
        pop_saves(c, st211::SAVES_0609AC0E);
        GJUMP(c, game::F_0606C66E);
    }
    pop_saves(c, st211::SAVES_0609AC0E);
    RTS(c);
}

void setter_at(sh2_ctx *c, unsigned n) {
    push_saves(c, st211::SAVES_0609AC0E);
    c->r[14] = c->r[4];
    set_action(c, SETTERS[n]);
}

// 0609AC66: the longword R2 at R14 + R0, then PR and R14 popped.
void store_and_return(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    pop_saves(c, st211::SAVES_0609AC0E);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st211_0609AC0E(sh2_ctx *c) {
    setter_at(c, 0);
}

// 0609AC40: the backward hop: action 24, mode 19, X speed -2.0 through the shared store.
SH2_ENTRY void st211_0609AC40(sh2_ctx *c) {
    constexpr setter s = {0x0609AC40u, false, false, 24, 19, 0, false, false};
    push_saves(c, st211::SAVES_0609AC0E);
    c->r[14] = c->r[4];
    SETTER_RESETS(c, s);
    c->r[0] = act::VX;
    c->r[2] = 0xFFFE0000u;
    store_and_return(c);
}

SH2_ENTRY void st211_0609AC66(sh2_ctx *c) {
    store_and_return(c);
}
SH2_ENTRY void st211_0609AC6E(sh2_ctx *c) {
    setter_at(c, 1);
}
SH2_ENTRY void st211_0609ACA2(sh2_ctx *c) {
    setter_at(c, 2);
}
SH2_ENTRY void st211_0609ACDA(sh2_ctx *c) {
    setter_at(c, 3);
}
SH2_ENTRY void st211_0609AD0C(sh2_ctx *c) {
    setter_at(c, 4);
}
SH2_ENTRY void st211_0609AD6C(sh2_ctx *c) {
    setter_at(c, 5);
}
SH2_ENTRY void st211_0609ADA4(sh2_ctx *c) {
    setter_at(c, 6);
}
SH2_ENTRY void st211_0609ADDC(sh2_ctx *c) {
    setter_at(c, 7);
}
SH2_ENTRY void st211_0609AE14(sh2_ctx *c) {
    setter_at(c, 8);
}

// 0609AE4C: the charge: only once 64 points are spent.
SH2_ENTRY void st211_0609AE4C(sh2_ctx *c) {
    push_saves(c, st211::SAVES_0609AC0E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609AE56u, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, st211::SAVES_0609AC0E);
        RTS(c);
        return;
    }
    set_action(c, SETTERS[9]);
}
