// The four-mode kind's action setters: each pushes R14 and PR, resets the action fields and clears the
// motion longwords through GAME.BIN (three first carry the X speed over through game_0606C62E), writes
// the action, the motion mode, byte +272 and the starting speeds, and returns; those three end in
// GAME.BIN's facing from the held pad word instead.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st103::SAVES_060A7AD6;

void set(sh2_ctx *c, uint8_t action, uint8_t mode, uint8_t b272, uint32_t vx) {
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, mode);
    wr8(c->r[14] + act::CROUCH, b272);
    wr32(c->r[14] + act::VX, vx);
}
void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The reset through R3 and the clearing through R2, returning to entry + 10 and entry + 16.
#define RESET_CLEAR(c, entry)                                                                                \
    do {                                                                                                     \
        (c)->r[3] = game::F_0606C5F0;                                                                        \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (c)->r[3], (entry) + 0x0Au);                                                              \
        (c)->r[2] = game::F_0606C612;                                                                        \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (c)->r[2], (entry) + 0x10u);                                                              \
    } while (0)

// The three that carry the X speed over first: then the reset and the clearing, the action, and the
// facing from the held pad word by a tail jump.
void carried(sh2_ctx *c, uint32_t entry, uint8_t action, uint8_t mode, uint8_t b272, uint32_t vx,
             uint32_t ax) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[3] = game::F_0606C62E;
    GCALL(c, c->r[3], entry + 0x0Au);
    c->r[2] = game::F_0606C5F0;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], entry + 0x10u);
    c->r[3] = game::F_0606C612;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], entry + 0x16u);
    set(c, action, mode, b272, vx);
    if (ax) wr32(c->r[14] + act::AX, ax);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    c->r[3] = game::F_0606C66E;
    GJUMP(c, c->r[3]);
}

// 060A7B0C's work past its push of R14.
void back_hop(sh2_ctx *c, int pushed) {
    push_saves(c, S, pushed);
    c->r[14] = c->r[4];
    RESET_CLEAR(c, 0x060A7B0Cu);
    set(c, 24, 21, 24, 0xFFFC0000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFD0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x4000u);
    leave(c);
}

// 060A7C92's work past the resets: R2 = the motion mode, R3 = the +272 value.
void rush_tail(sh2_ctx *c) {
    wr8(c->r[14] + act::MOTION, c->r[2]);
    wr8(c->r[14] + act::CROUCH, c->r[3]);
    wr32(c->r[14] + act::VX, 0x80000u);
    leave(c);
}

}  // namespace

// 060A7AD6: action 23 in motion mode 19 at 4.0, no height speed, the carried speed cleared.
SH2_ENTRY void st103_060A7AD6(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    RESET_CLEAR(c, 0x060A7AD6u);
    set(c, 23, 19, 0, 0x40000u);
    wr32(c->r[14] + act::VHEIGHT, 0);
    c->r[0] = act::CARRY;
    c->r[4] = 0;
    wr32(c->r[14] + c->r[0], c->r[4]);
    leave(c);
}
// 060A7B04: R4 stored at the actor R14 + R0, then the pops and the return.
SH2_ENTRY void st103_060A7B04(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[4]);
    leave(c);
}
// 060A7B0C: action 24 in motion mode 21, the back hop: -4.0 along X, -3.0 up, 0.25 gravity, +272 = 24.
SH2_ENTRY void st103_060A7B0C(sh2_ctx *c) {
    back_hop(c, 0);
}
// 060A7B0E: the back hop past its push of R14.
SH2_ENTRY void st103_060A7B0E(sh2_ctx *c) {
    back_hop(c, 1);
}
// 060A7B46: action 32 in motion mode 26 at 2.5, the carried speed cleared.
SH2_ENTRY void st103_060A7B46(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    RESET_CLEAR(c, 0x060A7B46u);
    set(c, 32, 26, 0, 0x28000u);
    wr32(c->r[14] + act::CARRY, 0);
    leave(c);
}
// 060A7B78: reaction 184: action 184 in motion mode 2 on the floor, no speed, the carried speed cleared.
SH2_ENTRY void st103_060A7B78(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    RESET_CLEAR(c, 0x060A7B78u);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    leave(c);
}
// 060A7BAC, 060A7C1C: actions 168 and 171 in motion mode 27 at 3.5 and 3.0, +272 = 1.
SH2_ENTRY void st103_060A7BAC(sh2_ctx *c) {
    carried(c, 0x060A7BACu, 168, 27, 1, 0x38000u, 0);
}
SH2_ENTRY void st103_060A7C1C(sh2_ctx *c) {
    carried(c, 0x060A7C1Cu, 171, 27, 1, 0x30000u, 0);
}
// 060A7C54: action 169 in motion mode 28 at 4.0, slowing by 0.25.
SH2_ENTRY void st103_060A7C54(sh2_ctx *c) {
    carried(c, 0x060A7C54u, 169, 28, 0, 0x40000u, 0xFFFFC000u);
}
// 060A7C92: action 216 in motion mode 29 at 8.0, the carried speed cleared before the resets.
SH2_ENTRY void st103_060A7C92(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    wr32(c->r[14] + act::CARRY, 0);
    c->r[3] = game::F_0606C5F0;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060A7CA4u);
    c->r[2] = game::F_0606C612;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x060A7CAAu);
    wr8(c->r[14] + act::ACTION, 216);
    c->r[2] = 29;
    c->r[3] = 0;
    rush_tail(c);
}
// 060A7CB4: the motion mode from R2 and +272 from R3, 8.0 along X, then the pops and the return.
SH2_ENTRY void st103_060A7CB4(sh2_ctx *c) {
    rush_tail(c);
}

#undef RESET_CLEAR
