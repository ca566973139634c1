// The own kind's action setters, R4 = the actor: the action fields reset and the motion cleared (the
// carried speed taken first where the setter keeps it), then the action, the motion mode, the cleared
// byte +272 and the setter's speeds; three end in the facing from the held direction. R14 and PR
// pushed; R14 = the actor. The return points of the calls are chosen inside each setter.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st201/st201.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t NONE = 0xFFFFFFFFu;  // a field the setter does not write

// One setter: its address, whether it carries the speed first and ends in the facing, the action and
// mode, and its field values in the order written (NONE: not written).
struct setter {
    uint32_t at;
    bool carry, facing;
    uint8_t action, mode;
    uint32_t vx, vheight, ax, aheight, word, carried;
    bool floor, clear_278;
};

constexpr setter SETTERS[] = {
    {0x06099EE6u, false, false, 23, 19, 0x00060000u, NONE, NONE, NONE, NONE, 0, false, false},
    {0x06099F18u, false, false, 24, 21, 0xFFFA0000u, 0xFFFB8000u, NONE, 0x00006000u, NONE, NONE, false,
     false},
    {0x06099F52u, true, true, 161, 21, 0x00030000u, 0xFFFE0000u, NONE, 0x00001400u, NONE, NONE, false, true},
    {0x06099F9Au, false, false, 184, 2, NONE, NONE, NONE, NONE, NONE, 0, true, false},
    {0x06099FCEu, true, true, 216, 26, 0x00040000u, 0xFFFB0000u, 0xFFFFC000u, 0x00004000u, NONE, NONE, false,
     false},
    {0x0609A060u, true, true, 217, 26, 0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x00003800u, NONE, NONE, false,
     false},
    {0x0609A0AAu, false, false, 218, 27, 0x000C0000u, NONE, 0xFFFFC000u, NONE, NONE, NONE, false, false},
    {0x0609A0DEu, false, false, 219, 27, 0x000C0000u, NONE, 0xFFFFC000u, NONE, NONE, NONE, false, false},
    {0x0609A112u, false, false, 222, 28, 0x00030000u, NONE, NONE, NONE, NONE, NONE, false, false},
    {0x0609A140u, false, false, 222, 28, 0x00060000u, NONE, NONE, NONE, NONE, NONE, false, false},
    {0x0609A1A4u, false, false, 221, 29, NONE, NONE, NONE, NONE, 0x40u, NONE, false, false},
};

void put32_if(uint32_t a, uint32_t v) {
    if (v != NONE) wr32(a, v);
}

// The setter from its resets on: R14 and PR pushed, R14 = the actor.
void set_action(sh2_ctx *c, const setter &s) {
    if (s.carry) GCALL_ARGS(c, game::F_0606C62E, s.at + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, s.at + 0x10u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, s.at + 0x16u, c->r[14]);
    wr8(c->r[14] + act::ACTION, s.action);
    wr8(c->r[14] + act::MOTION, s.mode);
    wr8(c->r[14] + 272, 0);
    put32_if(c->r[14] + act::VX, s.vx);
    put32_if(c->r[14] + act::VHEIGHT, s.vheight);
    put32_if(c->r[14] + act::AX, s.ax);
    put32_if(c->r[14] + act::AHEIGHT, s.aheight);
    put32_if(c->r[14] + act::MOTION_WORD, s.word);
    if (s.floor) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    put32_if(c->r[14] + act::CARRY, s.carried);
    if (s.clear_278) wr8(c->r[14] + 278, 0);
    if (s.facing) {
        c->r[4] = c->r[14];
        pop_saves(c, st201::SAVES_06099EE6);
        GJUMP(c, game::F_0606C66E);
    }
    pop_saves(c, st201::SAVES_06099EE6);
    RTS(c);
}

void setter_at(sh2_ctx *c, unsigned n) {
    push_saves(c, st201::SAVES_06099EE6);
    c->r[14] = c->r[4];
    set_action(c, SETTERS[n]);
}

}  // namespace

SH2_ENTRY void st201_06099EE6(sh2_ctx *c) {
    setter_at(c, 0);
}
SH2_ENTRY void st201_06099F18(sh2_ctx *c) {
    setter_at(c, 1);
}
SH2_ENTRY void st201_06099F52(sh2_ctx *c) {
    setter_at(c, 2);
}
SH2_ENTRY void st201_06099F9A(sh2_ctx *c) {
    setter_at(c, 3);
}
SH2_ENTRY void st201_06099FCE(sh2_ctx *c) {
    setter_at(c, 4);
}
SH2_ENTRY void st201_0609A060(sh2_ctx *c) {
    setter_at(c, 5);
}
SH2_ENTRY void st201_0609A0AA(sh2_ctx *c) {
    setter_at(c, 6);
}
SH2_ENTRY void st201_0609A0DE(sh2_ctx *c) {
    setter_at(c, 7);
}
SH2_ENTRY void st201_0609A112(sh2_ctx *c) {
    setter_at(c, 8);
}
SH2_ENTRY void st201_0609A140(sh2_ctx *c) {
    setter_at(c, 9);
}

// 0609A1A4: the charge's start: only once 64 points are spent.
SH2_ENTRY void st201_0609A1A4(sh2_ctx *c) {
    push_saves(c, st201::SAVES_06099EE6);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609A1AEu, c->r[14], 0x40u);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, st201::SAVES_06099EE6);
        RTS(c);
        return;
    }
    set_action(c, SETTERS[10]);
}
