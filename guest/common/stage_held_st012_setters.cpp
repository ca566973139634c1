// The action setters of ST012.BIN's fighter kind, written once against ST012.BIN's addresses for the
// stages that hold the kind at a shift: the carried speed first for the leaps, the action fields reset and
// the motion longs cleared, then the action, the motion mode, (for 184 the height on the floor,) the
// stance flag 0, the speeds given and the carried speed where it is cleared. The missile action's setter
// first pays its 64 points and does nothing when they cannot be paid.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st012/st012.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st012::SAVES_06099FDE;

struct setter {
    uint32_t entry;
    uint8_t action, motion;
    bool carry, on_floor, clears_carry;
    uint32_t vx, vh, ax, ah;  // 0: left as the clear made it
};
constexpr setter SET_06099FDE{st012::F_06099FDE, 23, 19, false, false, true, 0x00040000u, 0, 0, 0};
constexpr setter SET_0609A010{st012::F_0609A010, 24, 19, false, false, true, 0xFFFE0000u, 0, 0, 0};
constexpr setter SET_0609A042{st012::F_0609A042, 184, 2, false, true, true, 0, 0, 0, 0};
constexpr setter SET_0609A076{st012::F_0609A076, 216,         26,          true,       false, false,
                              0x00050000u,       0xFFFB0000u, 0xFFFFC000u, 0x00004000u};
constexpr setter SET_0609A0BC{st012::F_0609A0BC, 217,         26,          true,       false, false,
                              0x00080000u,       0xFFF80000u, 0xFFFFC000u, 0x00003800u};
constexpr setter SET_0609A140{st012::F_0609A140, 218, 27, false, false, true, 0x00040000u, 0, 0, 0};
constexpr setter SET_0609A172{st012::F_0609A172, 219, 28, false, false, true, 0x00040000u, 0, 0, 0};
constexpr setter SET_0609A1A4{st012::F_0609A1A4, 220, 2, false, false, true, 0, 0, 0, 0};

void set_action(sh2_ctx *c, const sh2_reloc *m, const setter &k) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (k.carry) {
        GCALL(c, game::F_0606C62E, img(m, k.entry + 0x08u));
        c->r[4] = c->r[14];
    }
    GCALL(c, game::F_0606C5F0, img(m, k.entry + 0x10u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, k.entry + 0x18u));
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

SH2_BODY(stg_06099FDE, st012::F_06099FDE)
void stg_06099FDE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_action(c, m, SET_06099FDE);
}
SH2_BODY(stg_0609A010, st012::F_0609A010)
void stg_0609A010(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_action(c, m, SET_0609A010);
}
SH2_BODY(stg_0609A042, st012::F_0609A042)
void stg_0609A042(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_action(c, m, SET_0609A042);
}
SH2_BODY(stg_0609A076, st012::F_0609A076)
void stg_0609A076(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_action(c, m, SET_0609A076);
}
SH2_BODY(stg_0609A0BC, st012::F_0609A0BC)
void stg_0609A0BC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_action(c, m, SET_0609A0BC);
}
SH2_BODY(stg_0609A140, st012::F_0609A140)
void stg_0609A140(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_action(c, m, SET_0609A140);
}
SH2_BODY(stg_0609A172, st012::F_0609A172)
void stg_0609A172(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_action(c, m, SET_0609A172);
}
SH2_BODY(stg_0609A1A4, st012::F_0609A1A4)
void stg_0609A1A4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_action(c, m, SET_0609A1A4);
}

// 0609A1D0: the missile action, when its 64 points can be spent (action 221, mode 29); else nothing.
SH2_BODY(stg_0609A1D0, st012::F_0609A1D0)
void stg_0609A1D0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, img(m, 0x0609A1DCu));
    if ((c->r[0] & 0xFFu) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, img(m, 0x0609A1E8u));
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, img(m, 0x0609A1F0u));
        wr8(c->r[14] + act::ACTION, 221);
        wr8(c->r[14] + act::MOTION, 29);
        wr8(c->r[14] + act::CROUCH, 0);
    }
    pop_saves(c, S);
    RTS(c);
}
