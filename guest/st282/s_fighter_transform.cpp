// The transformation in place (action 68, motion mode 26): its setter, the motion step that runs the
// mode, and the mode itself. While the animation plays: two 1-in-16 sparkle draws a frame before frame
// 4, and on frame 4's first tick the sound, the flash and a 212-byte object at the feet. At the end: the
// colour back, a new control sub-task in place of the listed one, the actor kind 70 and its part kind
// 71 with their colours from GAME.BIN's data, both set up anew (+2 = 0), the actor in action 1.
//
// Registers of the mode: R14 = the actor, R12 = 0, R13 the effect request (the object at frame 4).
// Frame: R14 pushed at 0609BB88, then R13, R12, R11, R10, R9 and PR.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st282/st282.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CLEARED_212 = 212;  // s32 cleared by the setter
constexpr uint32_t SPARKLE_HEIGHT = act::SCALE_Y;
constexpr uint32_t OBJECT_HANDLER = game::F_06077D06;

constexpr sh2_saves SAVES_R14{14};

enum setter_entry : uint32_t {
    E_SLOT = 0x0609BB5Au,
    E_SETTER = 0x0609BB5Cu,
};

enum mode_entry : uint32_t {
    E_HEAD = 0x0609BB88u,
    E_MAIN = 0x0609BB8Au,
    E_FADE = 0x0609BBBAu,
    E_KINDS = 0x0609BBE6u,
    E_STAND = 0x0609BC2Cu,
    E_FRAMES = 0x0609BC8Eu,
    E_FILL_1 = 0x0609BCC0u,
    E_DRAW_1 = 0x0609BCF2u,
    E_FILL_2 = 0x0609BD24u,
    E_FLASH = 0x0609BD7Cu,
    E_OBJECT = 0x0609BDB4u,
};

// The return addresses of one sparkle draw's calls.
struct roll_calls {
    uint32_t random, abs, kind_random, remainder, kind_abs, emit1, emit2;
};
constexpr roll_calls ROLLS[2] = {
    {0x0609BC9Cu, 0x0609BCA6u, 0x0609BCEEu, 0x0609BCF6u, 0x0609BCFEu, 0x0609BD0Au, 0x0609BD12u},
    {0x0609BD1Au, 0x0609BD22u, 0x0609BD52u, 0x0609BD5Au, 0x0609BD62u, 0x0609BD6Eu, 0x0609BD76u},
};

}  // namespace

// 0609BB5C: R4 = the actor: action 68 in mode 26 with its fields reset. 0609BB5A: the store of the
// routine before it (the halfword R2 at R4 + R0), then the setter.
SH2_INNER(st282_fighter_transform_setter, 0x0609BB5Au, 0x0609BB5Cu)
void st282_fighter_transform_setter(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_SLOT: wr16(c->r[4] + c->r[0], c->r[2]); break;
    case E_SETTER: break;
    }
    push_saves(c, st282::SAVES_0609BB5C);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BB66u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609BB6Cu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 68);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + CLEARED_212, 0);
    pop_saves(c, st282::SAVES_0609BB5C);
    RTS(c);
}

// 0609BE78: R4 = the actor: mode 26 runs the transformation, any other mode GAME.BIN's motion step.
SH2_ENTRY void st282_0609BE78(sh2_ctx *c) {
    if (rd8(c->r[4] + act::MOTION) == 26) {
        GJUMP(c, st282::F_0609BB88);
        return;
    }
    GJUMP(c, game::F_0606943C);
}

// 0609BB88: R4 = the actor. 0609BB8A: R14 pushed already. 0609BBBA: the ramp back (R3 = its routine,
// R5 = 120, R6, R7 = the current and target channels). 0609BBE6: the kind change (R3 = GAME.BIN's
// colour halfword). 0609BC2C: the reset into action 1 (R3 = the reset routine). 0609BC8E: the frame
// read (R0 = 87). 0609BCC0, 0609BD24: a sparkle's request (R3 = +168, R2 = 4 x +168, R13 = the
// request). 0609BCF2: the sparkle's kind (R1 = the draw, R3 = the remainder routine). 0609BD7C: frame 4
// (T = the first tick). 0609BDB4: the allocation's slot (R0 = the object, into R6), its set-up.
SH2_INNER(st282_fighter_transform, 0x0609BB88u, 0x0609BB8Au, 0x0609BBBAu, 0x0609BBE6u, 0x0609BC2Cu,
          0x0609BC8Eu, 0x0609BCC0u, 0x0609BCF2u, 0x0609BD24u, 0x0609BD7Cu, 0x0609BDB4u)
void st282_fighter_transform(sh2_ctx *c, uint32_t e) {
    uint32_t a = c->r[14], roll = 0, p = 0, h = 0;
    switch (e) {
    case E_HEAD: break;
    case E_MAIN: goto main_part;
    case E_FADE: goto fade;
    case E_KINDS: goto kinds;
    case E_STAND: goto stand;
    case E_FRAMES: goto frames;
    case E_FILL_1: roll = 0; goto fill;
    case E_DRAW_1: roll = 0; goto draw;
    case E_FILL_2: roll = 1; goto fill;
    case E_FLASH: goto flash;
    case E_OBJECT: c->r[6] = c->r[0]; goto object;
    }
    push_saves(c, SAVES_R14);
main_part:
    push_saves(c, st282::SAVES_0609BB8A);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    a = c->r[14];
    if (rd8(a + act::ANIM_END) != 1) {
        c->r[0] = act::FRAME;
        goto frames;
    }
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    c->r[4] = c->r[5] = c->r[6] = c->r[12];
    GCALL(c, game::F_06063760, 0x0609BBAAu);
    c->r[3] = game::F_06063796;
    c->r[5] = 120;
    c->r[6] = k0::COLOUR_OFFSET_A;
    c->r[7] = k0::COLOUR_OFFSET_TARGET;
fade:
    c->r[4] = c->r[12];
    GCALL(c, c->r[3], 0x0609BBBEu);
    c->r[4] = rd32(k0::STORY_SUBTASKS + 4u * rd8(a + act::SLOT));
    if (c->r[4] != 0) {
        GCALL(c, k0::F_060093FA, 0x0609BBD0u);
        GCALL_ARGS(c, game::F_06061C5E, 0x0609BBDAu, a, 43u);
    }
    GCALL_ARGS(c, k0::F_06005D28, 0x0609BBE2u, a + act::DRAW);
    c->r[3] = game::TYPE70_CHARS;
kinds:
    wr8(a + act::KIND, 70);
    h = rd16(c->r[3]);
    wr16(a + act::COLOUR, h);
    wr16(a + act::BASE_COLOUR, h);
    wr16(a + act::GAUGE_MAX, 0xFFFF);
    wr16(a + act::POINTS_MAX, 0xFFFF);
    wr16(a + act::STATE, 0);
    // The part is taken without a test in the guest; a missing one (0) is skipped here.
    p = rd32(a + act::PART2);
    if (p != 0) {
        GCALL_ARGS(c, k0::F_06005D28, 0x0609BC0Cu, p + act::DRAW);
        wr8(p + act::KIND, 71);
        h = rd16(game::TYPE71_CHARS);
        wr16(p + act::COLOUR, h);
        wr16(p + act::BASE_COLOUR, h);
        wr16(p + act::STATE, 0);
    }
    c->r[3] = game::F_0606C5F0;
stand:
    GCALL_ARGS(c, c->r[3], 0x0609BC30u, a);
    GCALL_ARGS(c, game::F_0606C612, 0x0609BC38u, a);
    wr8(a + act::ACTION, 1);
    wr8(a + act::MOTION, 1);
    wr8(a + act::CROUCH, (uint8_t)c->r[12]);
    goto out;

frames:
    if (rd8(a + c->r[0]) == 4) {
        c->t = rd16(a + act::FRAME_TIMER) == 0;
        goto flash;
    }
    if (rd8(a + c->r[0]) > 3) goto out;
    for (roll = 0; roll < 2; ++roll) {
        GRANDOM(c, ROLLS[roll].random);
        GABS(c, c->r[0] & 0xFu, ROLLS[roll].abs);
        if (c->r[0] != 0) continue;
        c->r[0] = SPARKLE_HEIGHT;
        c->r[3] = rds16(a + SPARKLE_HEIGHT);
        c->r[2] = c->r[3] << 2;
        c->r[13] = game::EFFECT_REQUEST;
        if (false) {
        fill:;
        }
        wr32(c->r[13] + 0, rd32(a + act::X));
        wr32(c->r[13] + 4, rd32(a + act::HEIGHT) - ((c->r[2] + c->r[3]) << 12));
        wr32(c->r[13] + 8, rd32(a + act::DEPTH));
        wr32(c->r[13] + 12, rd32(a + act::X));
        wr32(c->r[13] + 16, rd32(a + act::HEIGHT));
        wr32(c->r[13] + 20, rd32(a + act::DEPTH));
        wr16(c->r[13] + 26, 4);
        GRANDOM(c, ROLLS[roll].kind_random);
        c->r[1] = c->r[0];
        c->r[3] = k0::F_0601B86C;
        if (false) {
        draw:;
        }
        c->r[0] = 6;
        GCALL(c, c->r[3], ROLLS[roll].remainder);
        GABS(c, c->r[0], ROLLS[roll].kind_abs);
        wr16(c->r[13] + 24, c->r[0] + 81u);
        GCALL_ARGS(c, game::F_0606F9C2, ROLLS[roll].emit1, c->r[13]);
        GCALL_ARGS(c, game::F_0606F9C2, ROLLS[roll].emit2, c->r[13]);
    }
    goto out;

flash:
    if (!c->t) goto out;
    GCALL_ARGS(c, k0::F_060082B4, 0x0609BD84u, 38u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    c->r[4] = c->r[5] = c->r[6] = 255;
    GCALL(c, game::F_06063760, 0x0609BD92u);
    GCALL_ARGS(c, game::F_06063796, 0x0609BDA0u, c->r[12], 120u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    GNEW_TASK(c, 212u, 176u, 528u, OBJECT_HANDLER, 0x0609BDAAu, 0x0609BDB6u);
object:
    // No free run of records: nothing to set up.
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto out;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609BDC2u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609BDCAu, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609BDD2u, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609BDDAu, c->r[13] + act::POS);
    wr32(c->r[13] + act::X, rd32(a + act::X));
    wr32(c->r[13] + act::HEIGHT, rd32(a + act::FLOOR));
    wr32(c->r[13] + act::DEPTH, rd32(a + act::DEPTH));
    wr16(c->r[13] + act::COLOUR, 0x1850);
    wr16(c->r[13] + act::SCALE, rd16(a + act::SCALE) << 2);
    wr8(c->r[13] + act::FACING, c->r[12]);
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
    wr16(c->r[13] + act::MODE_TIMER, 0x100);
out:
    pop_saves(c, st282::SAVES_0609BB8A);
    pop_saves(c, SAVES_R14);
    RTS(c);
}
