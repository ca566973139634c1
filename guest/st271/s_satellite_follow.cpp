// The satellite's motion mode 0: it floats after its owner toward a point above the owner's middle that
// rises with the distance (steered per axis within -2.0..2.0), and, while the kernel's event byte is 0
// and the owner has gauge left, one frame in 768 it breaks away into the attack mode of its kind (252 to
// 255: modes 1 to 4). One guest routine: one body, entered at a label.
//
// R14 = the satellite, R13 = the owner; R14, R13, R12 and PR pushed, then three words: the first and
// third the absolute differences, the second the goal height.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 12;
constexpr uint32_t LIMIT = 0x00020000u;  // 2.0
constexpr uint32_t RATE_DEPTH = 156;     // s32 the depth's steering rate

enum entry_point : uint32_t {
    E_HEAD = 0x060A5E18u,
    E_STEER_X = 0x060A5ED8u,
    E_HEIGHT_BELOW = 0x060A5F08u,
    E_ROLL = 0x060A5F6Cu,
    E_AFTER_252 = 0x060A5F9Eu,
    E_KIND_254 = 0x060A5FBAu,
    E_ATTACK_4 = 0x060A5FD2u,
};

}  // namespace

// 060A5E18: R4 = the satellite. 060A5ED8: the X axis's steering (R0 = 124, R3 = the goal X, R4 = the X
// speed, R5 = 2.0, R6 = -2.0, R7 = the goal depth, R12 = the X rate, the goal height in the second
// word). 060A5F08: the height axis below its goal (T = the height speed R4 at least 2.0, R12 = the height
// rate). 060A5F6C: the attack roll (T = the event byte is 0). 060A5F9E: the delay slot of mode 1's set
// (R4 = R14), then the kind tests from 253 on. 060A5FBA: the kind 254 test (T = the kind is 254).
// 060A5FD2: the frame popped down to R12 (R4 = the satellite, PR the caller's): pops R12 to R14 and runs
// the mode 4 set (its own frame, R14 and PR) to its return.
SH2_INNER(st271_satellite_follow, 0x060A5E18u, 0x060A5ED8u, 0x060A5F08u, 0x060A5F6Cu, 0x060A5F9Eu,
          0x060A5FBAu, 0x060A5FD2u)
void st271_satellite_follow(sh2_ctx *c, uint32_t e) {
    uint32_t s = 0, o = 0;
    switch ((entry_point)e) {
    case E_HEAD: break;
    case E_STEER_X: goto steer_x;
    case E_HEIGHT_BELOW: goto height_below;
    case E_ROLL: goto roll;
    case E_AFTER_252: c->r[4] = c->r[14]; goto kind_253;
    case E_KIND_254: goto kind_254;
    case E_ATTACK_4: goto attack_4;
    }
    push_saves(c, st271::SAVES_060A5E18);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    wr8(c->r[14] + act::FACING, 0);
    c->r[13] = rd32(c->r[14] + 8);

    // The distance to the owner, from the positions before the move.
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A5E32u);
    wr32(c->r[15], c->r[0]);
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A5E40u);
    wr32(c->r[15] + 4, c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A5E4Eu);
    wr32(c->r[15] + 8, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A5E58u, rd32(c->r[15]), rd32(c->r[15] + 4));
    GABS(c, c->r[0], 0x060A5E60u);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A5E6Au, c->r[0], rd32(c->r[15] + 8));
    GABS(c, c->r[0], 0x060A5E72u);

    // The goal above the owner's middle, 0x400000 higher and an eighth of the distance more; the move.
    o = c->r[13];
    s = c->r[14];
    wr32(c->r[15] + 4, rd32(o + act::HEIGHT) - (uint32_t)((int32_t)c->r[0] / 8) -
                           (uint32_t)((int32_t)rd32(rd32(o + act::PARAMS) + 28) / 2) - 0x00400000u);
    wr32(s + act::X, rd32(s + act::X) + rd32(s + act::VX));
    wr32(s + act::HEIGHT, rd32(s + act::HEIGHT) + rd32(s + act::VHEIGHT));
    wr32(s + act::DEPTH, rd32(s + act::DEPTH) + rd32(s + act::VDEPTH));
    c->r[0] = act::X;
    c->r[3] = rd32(o + act::X);
    c->r[4] = rd32(s + act::VX);
    c->r[5] = LIMIT;
    c->r[6] = 0u - LIMIT;
    c->r[7] = rd32(o + act::DEPTH);
    c->r[12] = rd32(s + act::AX);

    // The steering: each axis's speed toward its goal by its rate while inside the limits.
steer_x:
    s = c->r[14];
    if ((int32_t)rd32(s + c->r[0]) < (int32_t)c->r[3]) {
        if ((int32_t)c->r[4] < (int32_t)c->r[5]) c->r[4] += c->r[12];
    } else if ((int32_t)c->r[4] > (int32_t)c->r[6]) {
        c->r[4] -= c->r[12];
    }
    wr32(s + act::VX, c->r[4]);
    c->r[4] = rd32(s + act::VHEIGHT);
    c->r[12] = rd32(s + act::AHEIGHT);
    if ((int32_t)rd32(s + act::HEIGHT) < (int32_t)rd32(c->r[15] + 4)) {
        c->t = (int32_t)c->r[4] >= (int32_t)c->r[5];
    height_below:
        if (!c->t) c->r[4] += c->r[12];
    } else if ((int32_t)c->r[4] > (int32_t)c->r[6]) {
        c->r[4] -= c->r[12];
    }
    s = c->r[14];
    wr32(s + act::VHEIGHT, c->r[4]);
    c->r[4] = rd32(s + act::VDEPTH);
    c->r[12] = rd32(s + RATE_DEPTH);
    if ((int32_t)rd32(s + act::DEPTH) < (int32_t)c->r[7]) {
        if ((int32_t)c->r[4] < (int32_t)c->r[5]) c->r[4] += c->r[12];
    } else if ((int32_t)c->r[4] > (int32_t)c->r[6]) {
        c->r[4] -= c->r[12];
    }
    wr32(s + act::VDEPTH, c->r[4]);
    c->t = rd8(k0::STORY_EVENT) == 0;

    // The attack roll: one in 768 while the event byte is 0 and the owner has gauge left.
roll:
    if (!c->t) goto leave;
    GRANDOM_MOD_ABS(c, 768u, 0x060A5F76u, 0x060A5F80u, 0x060A5F88u);
    if (c->r[0] != 0 || (int32_t)rds16(c->r[13] + act::GAUGE) <= 0) goto leave;
    if (rd8(c->r[14] + act::ACTION) == 252) GCALL_ARGS(c, st271::F_060A5BCE, 0x060A5FA0u, c->r[14]);
kind_253:
    if (rd8(c->r[14] + act::ACTION) == 253) GCALL_ARGS(c, st271::F_060A5C04, 0x060A5FB4u, c->r[14]);
    c->t = rd8(c->r[14] + act::ACTION) == 254;
kind_254:
    if (c->t) GCALL_ARGS(c, st271::F_060A5C3A, 0x060A5FC6u, c->r[14]);
    if (rd8(c->r[14] + act::ACTION) == 255) {
        c->r[4] = c->r[14];
        c->r[15] += LOCALS;
        c->pr = pop(c);
        goto attack_4;
    }
leave:
    c->r[15] += LOCALS;
    pop_saves(c, st271::SAVES_060A5E18);
    RTS(c);

    // Attack mode 4: the frame's R12 to R14 popped, then the mode's set with the caller's return.
attack_4:
    pop_saves(c, st271::SAVES_060A5FD2);
    push_saves(c, st271::SAVES_060A5C90);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C612, 0x060A5C9Cu, c->r[14]);
    s = c->r[14];
    wr16(s + act::MODE_TIMER, 0);
    wr32(s + act::CARRY, 0);
    wr8(s + act::MOTION, 4);
    for (uint32_t f : {RATE_DEPTH, act::AHEIGHT, act::AX}) wr32(s + f, 0x00008000u);
    wr8(s + act::CROUCH, 0);
    wr8(s + act::PHASE, 0);
    pop_saves(c, st271::SAVES_060A5C90);
    RTS(c);
}
