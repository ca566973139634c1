// The fighter kind's action setters: GAME.BIN's reset of the action fields and of the speeds (the
// carried X speed kept first for the two rises), then the action, the motion mode, the stance flag and
// the move's starting speeds; the flip kick turns by the held direction, the circling move takes its
// centre beside the actor. Frame: R14, then PR; R14 = the actor.
#include "guest/common/records.h"
#include "guest/common/stage_fighter_setter.h"
#include "guest/game/game.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_unit.h"

namespace {

using fset::CARRY;
using fset::NONE;
using fset::PLAIN;

constexpr fset::setter CHARGE{0x0609A0C2, PLAIN, 0,    64,   26,   0,    0,     NONE,
                              NONE,       NONE,  NONE, NONE, NONE, true, false, false};
constexpr fset::setter DASH_ON{0x0609A0EE, PLAIN, 0,    23,   19,   0,    0,     NONE,
                               0x00060000, NONE,  NONE, NONE, NONE, true, false, false};
constexpr fset::setter RUSH{0x0609A120, PLAIN, 0,    52,   27,   0,    0,     NONE,
                            0x00060000, NONE,  NONE, NONE, NONE, true, false, false};
constexpr fset::setter DASH_BACK{0x0609A152, PLAIN, 0,    24,   19,   0,    0,     NONE,
                                 0xFFFA0000, NONE,  NONE, NONE, NONE, true, false, false};
constexpr fset::setter FLOORED{0x0609A184, PLAIN, 0,    184,  2,    0,    1,     NONE,
                               NONE,       NONE,  NONE, NONE, NONE, true, false, false};
constexpr fset::setter FLIP_KICK{0x0609A1B8, PLAIN, 0,    161,  28,   0,    0,     NONE,
                                 NONE,       NONE,  NONE, NONE, NONE, true, false, true};
constexpr fset::setter RISE_LOW{0x0609A210, CARRY, 0,          216,    29,  0,     0,     0,
                                NONE,       NONE,  0xFFFA0000, 0x4000, 384, false, false, false};
constexpr fset::setter RISE_HIGH{0x0609A254, CARRY, 0,          217,    29,  0,     0,     0,
                                 NONE,       NONE,  0xFFF60000, 0x3800, 512, false, false, false};
constexpr fset::setter SLIDE_SHORT{0x0609A298, PLAIN, 0,    218,  30, 0,    0,     NONE,
                                   0x00080000, NONE,  NONE, NONE, 9,  true, false, false};
constexpr fset::setter SLIDE_LONG{0x0609A2D0, PLAIN, 0,    219,  30, 0,    0,     NONE,
                                  0x00080000, NONE,  NONE, NONE, 17, true, false, false};
constexpr fset::setter DRIFT{0x0609A3AE, PLAIN, 0,    221,  32,   0,    0,     NONE,
                             0x00010000, NONE,  NONE, NONE, NONE, true, false, false};
constexpr fset::setter LEAP{0x0609A3E0, PLAIN, 0,          224,    33,   0,    0,     NONE,
                            0,          NONE,  0xFFF80000, 0x3000, NONE, true, false, false};
constexpr fset::setter DIVE{0x0609A41C, PLAIN, 0,          225,  34,   0,    0,     NONE,
                            0x00040000, NONE,  0x00080000, NONE, NONE, true, false, false};

constexpr uint32_t CIRCLE = 0x0609A308u;
constexpr int32_t CIRCLE_RADIUS = 0x00500000;  // 80.0 beside the actor

}  // namespace

SH2_ENTRY void st291_0609A0C2(sh2_ctx *c) {
    fset::set(c, CHARGE);
}
SH2_ENTRY void st291_0609A0EE(sh2_ctx *c) {
    fset::set(c, DASH_ON);
}
SH2_ENTRY void st291_0609A120(sh2_ctx *c) {
    fset::set(c, RUSH);
}
SH2_ENTRY void st291_0609A152(sh2_ctx *c) {
    fset::set(c, DASH_BACK);
}
SH2_ENTRY void st291_0609A184(sh2_ctx *c) {
    fset::set(c, FLOORED);
}
SH2_ENTRY void st291_0609A1B8(sh2_ctx *c) {
    fset::set(c, FLIP_KICK);
}
SH2_ENTRY void st291_0609A210(sh2_ctx *c) {
    fset::set(c, RISE_LOW);
}
SH2_ENTRY void st291_0609A254(sh2_ctx *c) {
    fset::set(c, RISE_HIGH);
}
SH2_ENTRY void st291_0609A298(sh2_ctx *c) {
    fset::set(c, SLIDE_SHORT);
}
SH2_ENTRY void st291_0609A2D0(sh2_ctx *c) {
    fset::set(c, SLIDE_LONG);
}

// 0609A308: the circling move, action 220 in motion mode 31: the depth kept as the centre's and as the
// one to restore, then the centre 80.0 ahead of the actor's facing, the start angle and its step.
SH2_ENTRY void st291_0609A308(sh2_ctx *c) {
    push_saves(c, fset::SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, CIRCLE + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, CIRCLE + 0x10u, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 220);
    wr8(a + act::MOTION, 31);
    wr32(a + act::VDEPTH, rd32(a + act::DEPTH));
    wr32(a + act::MOTION_WORD, rd32(a + act::DEPTH));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    const int32_t x = (int32_t)rd32(a + act::X);
    if (rds8(a + act::FACING) != 0) {
        wr32(a + act::VX, (uint32_t)(x - CIRCLE_RADIUS));
        wr16(a + act::MODE_TIMER, 0x0100);
        wr32(a + act::AHEIGHT, (uint32_t)-16);
    } else {
        wr32(a + act::VX, (uint32_t)(x + CIRCLE_RADIUS));
        wr16(a + act::MODE_TIMER, 0xFF00);
        wr32(a + act::AHEIGHT, 16);
    }
    fset::tail(c);
}

SH2_ENTRY void st291_0609A3AE(sh2_ctx *c) {
    fset::set(c, DRIFT);
}
SH2_ENTRY void st291_0609A3E0(sh2_ctx *c) {
    fset::set(c, LEAP);
}
SH2_ENTRY void st291_0609A41C(sh2_ctx *c) {
    fset::set(c, DIVE);
}
