// The area's fighter kind: its reaction step and its action setters. The set-up hook, the basic movement
// check and the leap are shared with other stages (guest/common/stage_st012.cpp); its recogniser update,
// check and motion dispatchers, dash, attack and special command checks and its rush and missile motions
// are bodies other stages hold at a shift (guest/common/stage_held_st012_fighter.cpp, bodies.inc).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st012/st012.h"
#include "runtime/sh2_unit.h"

void st012_06099FD0(sh2_ctx *c);
void st012_0609A81E(sh2_ctx *c);
void st012_0609A206(sh2_ctx *c);
void st012_0609AD60(sh2_ctx *c);
void m_0krnl_06016810(sh2_ctx *c);

SH2_SAME(0x06099FD0, st012_06099FD0)
SH2_SAME(0x0609A81E, st012_0609A81E)
SH2_SAME(0x0609A206, st012_0609A206)
SH2_SAME(0x0609AD60, st012_0609AD60)
// 0609ADA8: R0 = 0 (no routine of the kind reaches it).
SH2_SAME(0x0609ADA8, m_0krnl_06016810)

// 0609AE78: the reaction step: action 192 out of the actions 96-98 on a pressed bit 0x0004 while backing
// off, then the pending reaction: 184 is the kind's own setter, the rest GAME.BIN's dispatcher.
SH2_ENTRY void st012_0609AE78(sh2_ctx *c) {
    const sh2_saves &S = st012::SAVES_0609AE78;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609AEA6u);
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, rd8(c->r[4] + act::REACTION) == 0xB8 ? st012::F_0609A042 : game::F_06069540);
}

namespace {

// The action setters: the carried speed first for the leaps, the action fields reset and the motion
// longs cleared, then the action, the motion mode, (for 184 the height on the floor,) the stance flag 0,
// the speeds given and the carried speed where it is cleared.
struct setter {
    uint32_t entry;
    uint8_t action, motion;
    bool carry, on_floor, clears_carry;
    uint32_t vx, vh, ax, ah;  // 0: left as the clear made it
};
const setter SET_06099FDE{0x06099FDEu, 23, 19, false, false, true, 0x00040000u, 0, 0, 0};
const setter SET_0609A010{0x0609A010u, 24, 19, false, false, true, 0xFFFE0000u, 0, 0, 0};
const setter SET_0609A042{0x0609A042u, 184, 2, false, true, true, 0, 0, 0, 0};
const setter SET_0609A076{0x0609A076u, 216,         26,          true,        false,
                          false,       0x00050000u, 0xFFFB0000u, 0xFFFFC000u, 0x00004000u};
const setter SET_0609A0BC{0x0609A0BCu, 217,         26,          true,        false,
                          false,       0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x00003800u};
const setter SET_0609A140{0x0609A140u, 218, 27, false, false, true, 0x00040000u, 0, 0, 0};
const setter SET_0609A172{0x0609A172u, 219, 28, false, false, true, 0x00040000u, 0, 0, 0};
const setter SET_0609A1A4{0x0609A1A4u, 220, 2, false, false, true, 0, 0, 0, 0};

void set_action(sh2_ctx *c, const setter &k) {
    const sh2_saves &S = st012::SAVES_06099FDE;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (k.carry) {
        GCALL(c, game::F_0606C62E, k.entry + 0x08u);
        c->r[4] = c->r[14];
    }
    GCALL(c, game::F_0606C5F0, k.entry + 0x10u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, k.entry + 0x18u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    if (k.on_floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    if (k.vx) wr32(a + act::VX, k.vx);
    if (k.vh) wr32(a + act::VHEIGHT, k.vh);
    if (k.ax) wr32(a + act::AX, k.ax);
    if (k.ah) wr32(a + act::AHEIGHT, k.ah);
    if (k.clears_carry) wr32(a + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st012_06099FDE(sh2_ctx *c) {
    set_action(c, SET_06099FDE);
}
SH2_ENTRY void st012_0609A010(sh2_ctx *c) {
    set_action(c, SET_0609A010);
}
SH2_ENTRY void st012_0609A042(sh2_ctx *c) {
    set_action(c, SET_0609A042);
}
SH2_ENTRY void st012_0609A076(sh2_ctx *c) {
    set_action(c, SET_0609A076);
}
SH2_ENTRY void st012_0609A0BC(sh2_ctx *c) {
    set_action(c, SET_0609A0BC);
}
SH2_ENTRY void st012_0609A140(sh2_ctx *c) {
    set_action(c, SET_0609A140);
}
SH2_ENTRY void st012_0609A172(sh2_ctx *c) {
    set_action(c, SET_0609A172);
}
SH2_ENTRY void st012_0609A1A4(sh2_ctx *c) {
    set_action(c, SET_0609A1A4);
}

// 0609A1D0: the missile action, when its 64 points can be spent (action 221, mode 29); else nothing.
SH2_ENTRY void st012_0609A1D0(sh2_ctx *c) {
    const sh2_saves &S = st012::SAVES_06099FDE;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x0609A1DCu);
    if ((c->r[0] & 0xFFu) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609A1E8u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609A1F0u);
        wr8(c->r[14] + act::ACTION, 221);
        wr8(c->r[14] + act::MOTION, 29);
        wr8(c->r[14] + act::CROUCH, 0);
    }
    pop_saves(c, S);
    RTS(c);
}
