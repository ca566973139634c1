// The stage's own action setters: each resets the action fields (most clear the speeds too, three carry
// the X speed first, four spend points first and do nothing without them), then writes the action, the
// motion mode, the posture flag and the mode's starting speeds. The return points of the calls are
// chosen inside each setter.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

// 0609A488: R14 popped and the return (PR already popped).
SH2_SAME(0x0609A488, vs_06092A9C)

namespace {

enum setter_exit { RETURN, FACING, POP_R14 };

struct long_write {
    uint32_t off, value;
};

// A setter: its address, the carry, the speed clear and the point cost (0: none) before it, the three
// bytes, up to three longwords after them, and how it leaves.
struct setter {
    uint32_t at;
    bool carry, clear;
    uint32_t cost;
    uint8_t action, mode, posture;
    long_write writes[3];
    int n;
    setter_exit exit;
};

void leave(sh2_ctx *c, setter_exit e) {
    if (e == POP_R14) {
        c->pr = pop(c);
        vs_06092A9C(c);
        return;
    }
    if (e == FACING) {
        c->r[4] = c->r[14];
        pop_saves(c, st251::SAVES_060995CE);
        GJUMP(c, game::F_0606C66E);
    }
    pop_saves(c, st251::SAVES_060995CE);
    RTS(c);
}

// The bytes and longwords of setter s (R14 = the actor).
void fields(sh2_ctx *c, const setter &s) {
    wr8(c->r[14] + act::ACTION, s.action);
    wr8(c->r[14] + act::MOTION, s.mode);
    wr8(c->r[14] + act::CROUCH, s.posture);
    for (int i = 0; i < s.n; ++i) wr32(c->r[14] + s.writes[i].off, s.writes[i].value);
}

void run(sh2_ctx *c, const setter &s) {
    push_saves(c, st251::SAVES_060995CE);
    c->r[14] = c->r[4];
    if (s.cost != 0) {
        c->r[5] = s.cost;
        GCALL(c, game::F_0606D428, s.at + 0x0Au);
        c->r[0] &= 0xFFu;
        if (c->r[0] != 0) {
            leave(c, s.exit);
            return;
        }
    }
    if (s.carry) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C62E, s.at + 0x10u);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, s.at + 0x16u);
    if (s.clear) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, s.at + 0x1Cu);
    }
    fields(c, s);
    leave(c, s.exit);
}

constexpr uint32_t V = act::VX, VY = act::VHEIGHT, AX = act::AX, AY = act::AHEIGHT, CARRY = act::CARRY;

// clang-format off
constexpr setter S_23{0x060995CE, false, true, 0, 23, 20, 0, {{V, 0x40000}, {VY, 0}, {CARRY, 0}}, 3, RETURN};
constexpr setter S_24{0x06099604, false, true, 0, 24, 21, 0, {{V, 0xFFFC0000}, {VY, 0xFFFD0000}, {AY, 0x4000}}, 3, RETURN};
constexpr setter S_32{0x0609963E, false, true, 0, 32, 26, 0, {{V, 0x28000}, {CARRY, 0}}, 2, RETURN};
constexpr setter S_168{0x06099670, true, true, 0, 168, 27, 1, {{V, 0x38000}}, 1, FACING};
constexpr setter S_171{0x060996A8, true, true, 0, 171, 27, 1, {{V, 0x30000}}, 1, FACING};
constexpr setter S_169{0x0609971C, true, true, 0, 169, 28, 0, {{V, 0x40000}, {AX, 0xFFFFC000}}, 2, FACING};
constexpr setter S_216{0x0609975A, false, true, 0, 216, 29, 0, {{V, 0x80000}}, 1, RETURN};
constexpr setter S_23_FAR{0x0609A1CA, false, true, 0, 23, 26, 0, {{V, 0x600000}}, 1, RETURN};
constexpr setter S_24_FAR{0x0609A1F8, false, true, 0, 24, 26, 0, {{V, 0xFFA00000}}, 1, RETURN};
constexpr setter S_216_B{0x0609A2F8, false, true, 0, 216, 28, 0, {}, 0, RETURN};
constexpr setter S_160_29{0x0609A320, false, false, 0, 160, 29, 0, {}, 0, RETURN};
constexpr setter S_160_30{0x0609A342, false, false, 0, 160, 30, 0, {}, 0, RETURN};
constexpr setter S_168_B{0x0609A364, false, true, 0, 168, 31, 0, {}, 0, RETURN};
constexpr setter S_218{0x0609A38C, false, true, 16, 218, 32, 0, {}, 0, RETURN};
constexpr setter S_217_0{0x0609A3C2, false, true, 32, 217, 33, 0, {{AX, 0}}, 1, RETURN};
constexpr setter S_217_1{0x0609A3FC, false, true, 32, 217, 33, 0, {{AX, 1}}, 1, RETURN};
constexpr setter S_217_2{0x0609A450, false, true, 32, 217, 33, 0, {{AX, 2}}, 1, POP_R14};
// clang-format on

// The depth plane after the current one: toward the front with B (0xC00000, 0x600000, 0, 0xC00000),
// else toward the back (0, 0x600000, 0xC00000, 0); between planes none.
void depth_target(sh2_ctx *c) {
    const uint32_t z = rd32(c->r[14] + act::DEPTH);
    const bool b = (rd16(c->r[14] + act::HELD) & 0x8020u) != 0;
    if (z == 0x00C00000u && b)
        wr32(c->r[14] + act::MOTION_WORD, 0x00600000u);
    else if (z == 0x00600000u && b)
        wr32(c->r[14] + act::MOTION_WORD, 0);
    else if (z == 0x00600000u)
        wr32(c->r[14] + act::MOTION_WORD, 0x00C00000u);
    else if (z == 0x00C00000u)
        wr32(c->r[14] + act::MOTION_WORD, 0);
    else if (z == 0)
        wr32(c->r[14] + act::MOTION_WORD, b ? 0x00C00000u : 0x00600000u);
}

}  // namespace

// 060995CE: action 23, mode 20, 4.0; 06099604: action 24, mode 21, the hop back; 0609963E: action 32,
// mode 26, 2.5.
SH2_ENTRY void st251_060995CE(sh2_ctx *c) {
    run(c, S_23);
}
SH2_ENTRY void st251_06099604(sh2_ctx *c) {
    run(c, S_24);
}
SH2_ENTRY void st251_0609963E(sh2_ctx *c) {
    run(c, S_32);
}
// 06099670, 060996A8, 0609971C: actions 168, 171 and 169, the X speed carried; the facing from the held
// bits by a tail jump.
SH2_ENTRY void st251_06099670(sh2_ctx *c) {
    run(c, S_168);
}
SH2_ENTRY void st251_060996A8(sh2_ctx *c) {
    run(c, S_171);
}
SH2_ENTRY void st251_0609971C(sh2_ctx *c) {
    run(c, S_169);
}
// 0609975A: action 216, mode 29, 8.0, the carried speed cleared first.
SH2_ENTRY void st251_0609975A(sh2_ctx *c) {
    push_saves(c, st251::SAVES_060995CE);
    c->r[14] = c->r[4];
    wr32(c->r[14] + act::CARRY, 0);
    GCALL(c, game::F_0606C5F0, 0x06099768u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x06099770u);
    c->r[4] = c->r[14];
    fields(c, S_216);
    leave(c, RETURN);
}
// 06099770: 0609975A past its resets (R14 = the actor, its frame pushed).
SH2_ENTRY void st251_06099770(sh2_ctx *c) {
    c->r[4] = c->r[14];
    fields(c, S_216);
    leave(c, RETURN);
}
// 0609A1CA, 0609A1F8: actions 23 and 24 in mode 26 at 96.0.
SH2_ENTRY void st251_0609A1CA(sh2_ctx *c) {
    run(c, S_23_FAR);
}
SH2_ENTRY void st251_0609A1F8(sh2_ctx *c) {
    run(c, S_24_FAR);
}
// 0609A226: action 50, mode 27: the depth plane to move to.
SH2_ENTRY void st251_0609A226(sh2_ctx *c) {
    push_saves(c, st251::SAVES_060995CE);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609A230u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609A236u);
    wr8(c->r[14] + act::ACTION, 50);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    depth_target(c);
    leave(c, RETURN);
}
// 0609A2F8: action 216, mode 28; 0609A320, 0609A342: action 160 in modes 29 and 30, the speeds kept;
// 0609A364: action 168, mode 31.
SH2_ENTRY void st251_0609A2F8(sh2_ctx *c) {
    run(c, S_216_B);
}
SH2_ENTRY void st251_0609A320(sh2_ctx *c) {
    run(c, S_160_29);
}
SH2_ENTRY void st251_0609A342(sh2_ctx *c) {
    run(c, S_160_30);
}
SH2_ENTRY void st251_0609A364(sh2_ctx *c) {
    run(c, S_168_B);
}
// 0609A38C: action 218, mode 32 for 16 points; 0609A3C2, 0609A3FC, 0609A450: action 217, mode 33 for 32
// points, its variant 0, 1 or 2 in +148 (the last leaves through 0609A488).
SH2_ENTRY void st251_0609A38C(sh2_ctx *c) {
    run(c, S_218);
}
SH2_ENTRY void st251_0609A3C2(sh2_ctx *c) {
    run(c, S_217_0);
}
SH2_ENTRY void st251_0609A3FC(sh2_ctx *c) {
    run(c, S_217_1);
}
SH2_ENTRY void st251_0609A450(sh2_ctx *c) {
    run(c, S_217_2);
}
