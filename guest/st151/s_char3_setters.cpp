// Character 3's set-up (its parameter block and size) and its action setters: the dash, the back-step,
// its own reaction, the attacks of its own motion modes 26 to 29, which end with the facing from the
// held direction, and the point-charged move of mode 30. Each setter resets the action fields and the
// speeds through GAME.BIN (the attacks carry the speed first), then writes its action, its motion mode,
// the stance byte 0 and at most a speed or the height.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st151::SAVES_0609BCEA;

// clang-format off
constexpr stage_setter C23{0x0609BCEAu, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter C24{0x0609BD1Cu, false, false, 24, 19, 0, 0xFFFE0000u, 0, 0, 0, S_VX, false};
constexpr stage_setter C184{0x0609BD4Au, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter C168{0x0609BD7Eu, true, false, 168, 26, 0, 0x00040000u, 0, 0, 0, S_VX, true};
constexpr stage_setter C217{0x0609BDB6u, true, false, 217, 27, 0, 0, 0, 0, 0, 0, true};
constexpr stage_setter C216{0x0609BDE8u, true, false, 216, 28, 0, 0, 0, 0, 0, 0, true};
constexpr stage_setter C219{0x0609BE48u, true, false, 219, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};
constexpr stage_setter C218{0x0609BE80u, true, false, 218, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};
constexpr stage_setter C221{0x0609BEB8u, true, false, 221, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};
constexpr stage_setter C220{0x0609BEF0u, true, false, 220, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};
constexpr stage_setter C222{0x0609BF28u, false, false, 222, 30, 0, 0, 0, 0, 0, S_CARRY, false};
// clang-format on

// Where a setter is entered: at its head (`pushed` saves already on the stack), or past its first
// reset (the frame built, R4 = the actor).
enum from { HEAD, AFTER_RESET };

// The stores of setter k, then the return or the facing routine as a tail call.
void stores(sh2_ctx *c, const stage_setter &k) {
    const uint32_t a = c->r[14];
    c->r[4] = a;
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    if (k.stores & S_FLOOR) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, k.stance);
    if (k.stores & S_VX) wr32(a + act::VX, k.vx);
    if (k.stores & S_CARRY) wr32(a + act::CARRY, 0);
    pop_saves(c, S);
    if (k.face) GJUMP(c, game::F_0606C66E);
    RTS(c);
}

// Setter k from `at`; its calls return 8 bytes apart from its start + 8.
void setter(sh2_ctx *c, const stage_setter &k, from at, int pushed = 0) {
    uint32_t ret = k.entry + 8;
    if (at == AFTER_RESET) {
        c->r[14] = c->r[4];
        GCALL_ARGS(c, game::F_0606C612, ret + 8, c->r[14]);
        return stores(c, k);
    }
    push_saves(c, S, pushed);
    c->r[14] = c->r[4];
    if (k.carry_first) {
        GCALL_ARGS(c, game::F_0606C62E, ret, c->r[14]);
        ret += 8;
    }
    GCALL_ARGS(c, game::F_0606C5F0, ret, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, ret + 8, c->r[14]);
    stores(c, k);
}

}  // namespace

// 0609BCDC: character 3's set-up, R4 = the actor: its parameter block and a size of 1.5.
SH2_ENTRY void st151_0609BCDC(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, st151::PARAMS_0609388C);
    wr16(c->r[4] + act::SCALE, st151::CHAR3_SCALE);
    RTS(c);
}
// 0609BCEA: action 23, R4 = the actor: the dash, mode 19 at 4.0, no carried speed.
SH2_ENTRY void st151_0609BCEA(sh2_ctx *c) {
    setter(c, C23, HEAD);
}
// 0609BCF2: the dash past its first reset (R4 = the actor, the frame pushed).
SH2_ENTRY void st151_0609BCF2(sh2_ctx *c) {
    setter(c, C23, AFTER_RESET);
}
// 0609BD1C: action 24, R4 = the actor: the back-step, mode 19 at -2.0.
SH2_ENTRY void st151_0609BD1C(sh2_ctx *c) {
    setter(c, C24, HEAD);
}
// 0609BD24: the back-step past its first reset (R4 = the actor, the frame pushed).
SH2_ENTRY void st151_0609BD24(sh2_ctx *c) {
    setter(c, C24, AFTER_RESET);
}
// 0609BD4A: the character's own reaction 184, R4 = the actor: mode 2 on its floor, no carried speed.
SH2_ENTRY void st151_0609BD4A(sh2_ctx *c) {
    setter(c, C184, HEAD);
}
// 0609BD7C: the reaction setter's last step, R14 popped, then the setter that follows it (action 168).
SH2_ENTRY void st151_0609BD7C(sh2_ctx *c) {
    c->r[14] = pop(c);
    setter(c, C168, HEAD);
}
// 0609BD7E: action 168, R4 = the actor: mode 26 at 4.0, the facing from the pad.
SH2_ENTRY void st151_0609BD7E(sh2_ctx *c) {
    setter(c, C168, HEAD);
}
// 0609BDB6: action 217, R4 = the actor: mode 27, the facing from the pad.
SH2_ENTRY void st151_0609BDB6(sh2_ctx *c) {
    setter(c, C217, HEAD);
}
// 0609BDE8: action 216, R4 = the actor: mode 28, the facing from the pad.
SH2_ENTRY void st151_0609BDE8(sh2_ctx *c) {
    setter(c, C216, HEAD);
}
// 0609BDEA: action 216 with R14 pushed already.
SH2_ENTRY void st151_0609BDEA(sh2_ctx *c) {
    setter(c, C216, HEAD, 1);
}
// 0609BE48: action 219, R4 = the actor: mode 29 at 8.0, the facing from the pad.
SH2_ENTRY void st151_0609BE48(sh2_ctx *c) {
    setter(c, C219, HEAD);
}
// 0609BE80: action 218, R4 = the actor: mode 29 at 8.0, the facing from the pad.
SH2_ENTRY void st151_0609BE80(sh2_ctx *c) {
    setter(c, C218, HEAD);
}
// 0609BEB8: action 221, R4 = the actor: mode 29 at 8.0, the facing from the pad.
SH2_ENTRY void st151_0609BEB8(sh2_ctx *c) {
    setter(c, C221, HEAD);
}
// 0609BEF0: action 220, R4 = the actor: mode 29 at 8.0, the facing from the pad.
SH2_ENTRY void st151_0609BEF0(sh2_ctx *c) {
    setter(c, C220, HEAD);
}
// 0609BF28: action 222, R4 = the actor: 64 points spent first (none short of them: R0 as the charge
// left it, nothing changed), then mode 30 and no carried speed.
SH2_ENTRY void st151_0609BF28(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609BF34u, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BF40u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609BF48u, c->r[14]);
    stores(c, C222);
}
