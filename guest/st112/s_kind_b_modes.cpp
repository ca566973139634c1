// Kind B's own motion modes: 27 (the short advance of action 161, its speed by the animation frame), 28
// (the shake of action 218 on frame 2's first tick), 29 (the debris thrown on every second tick of action
// 219's first sixteen frames), 30 (the dive of action 220: forward and down until the floor, or the
// bounce back when a hit bit of +284 is set) and 34 (the two objects of action 222 on frames 3 and 5).
// Modes 29 and 34 end in action 9 when the points have gone negative, else standing. The return points of
// the calls are chosen inside each routine.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;

void move_x(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    wr32(a + act::X, rd32(a + act::X) + (rd8(a + act::FACING) == 0 ? v : 0u - v));
}
uint32_t facing_sign(uint32_t a) {
    return 2u * (uint32_t)rds8(a + act::FACING) - 1u;
}
// The blocks of a new object T cleared (the actor kept in R13), the calls returning to ret + 8k.
struct block_clear {
    uint32_t fn, off;
};
constexpr block_clear CLEARS[] = {{game::F_0606CCFC, 0},
                                  {game::F_0606CD04, 76},
                                  {game::F_0606CD3A, 100},
                                  {game::F_0606CD5C, 120},
                                  {game::F_0606CDB8, 196}};
bool clear_blocks(sh2_ctx *c, uint32_t t, uint32_t ret) {
    uint32_t k = 0;
    for (const block_clear &b : CLEARS) {
        c->r[4] = t + b.off;
        GCALL_BOOL(c, b.fn, ret + 8 * k++);
    }
    return true;
}
// The end of modes 29 and 34 (the frame popped by `pop`): action 9 with negative points, else standing.
void end_action(sh2_ctx *c, uint32_t a, const sh2_saves &saves, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, saves);
    c->r[4] = a;
    GJUMP(c, (int32_t)rds16(a + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00);
}

}  // namespace

// 060A5596: mode 27, R4 = the actor; 060A55C0 enters at the frame-2 and frame-3 speeds (R5 = 4.0).
SH2_INNER(st112_kind_b_advance, st112::F_060A5596, 0x060A55C0u)
void st112_kind_b_advance(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry != 0x060A55C0u) {
        if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
        c->r[5] = 0x40000;
        if (rd8(a + act::FRAME) == 0) wr32(a + act::VX, c->r[5]);
        if (rd8(a + act::FRAME) == 1) wr32(a + act::VX, c->r[5]);
    }
    if (rd8(a + act::FRAME) == 2) wr32(a + act::VX, 0x20000);
    if (rd8(a + act::FRAME) == 3) wr32(a + act::VX, 0);
    move_x(a);
    RTS(c);
}

// 060A55FC: mode 28, R4 = the actor; 060A5622 enters at the shake's tail call (R3 = the shake routine,
// R4 = its record, R6 = 64 frames; R5 = strength 8 set there).
SH2_INNER(st112_kind_b_shake, st112::F_060A55FC, 0x060A5622u)
void st112_kind_b_shake(sh2_ctx *c, uint32_t entry) {
    if (entry != 0x060A5622u) {
        const uint32_t a = c->r[4];
        if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
        if (rd8(a + act::FRAME) != 2 || rd16(a + act::FRAME_TIMER) != 0) RTS(c);
        c->r[3] = game::F_0606F06C, c->r[4] = game::SHAKE, c->r[6] = 64;
    }
    c->r[5] = 8;
    GJUMP(c, c->r[3]);
}

// 060A562A: mode 29, R4 = the actor (R13; the offset dx in the local word); 060A57C6 enters at the new
// object's stat copy (R13 = the actor, R5 = the object, R3 = the copy routine).
SH2_INNER(st112_kind_b_debris, st112::F_060A562A, 0x060A57C6u)
void st112_kind_b_debris(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A57C6u) goto copy;
    push_saves(c, st112::SAVES_060A562A);
    c->r[15] -= 4;
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) return end_action(c, c->r[13], st112::SAVES_060A562A, 4);
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::MODE_TIMER), 2u, 0x060A5654u);
    if (c->r[0] != 0 || rd8(c->r[13] + act::FRAME) >= 16) goto count;
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607B5EA, 0x060A5666u, 0x060A5674u);
    if (c->r[0] == 0) goto count;
    c->r[12] = c->r[0];
    if (!clear_blocks(c, c->r[12], 0x060A5684u)) return;
    {
        const uint32_t t = c->r[12];
        wr8(t + act::KIND, 0);
        wr8(t + act::ACTION, 75);
        wr8(t + act::MOTION, 51);
        wr16(t + act::COLOUR, 0x1850);
    }
    GRANDOM_MASK_ABS(c, 31u, 0x060A56B4u, 0x060A56BCu);
    wr32(c->r[15], c->r[0] - 16u);
    GRANDOM_MASK_ABS(c, 63u, 0x060A56C4u, 0x060A56CCu);
    {
        const uint32_t a = c->r[13], t = c->r[12], dy = c->r[0] + 16u;
        c->macl = facing_sign(a) * rd32(c->r[15]) * (uint32_t)rds16(a + act::SCALE_X);
        wr32(t + act::X, rd32(a + act::X) - (c->macl << 8));
        c->macl = dy * (uint32_t)rds16(a + act::SCALE_Y);
        wr32(t + act::HEIGHT, rd32(a + act::HEIGHT) - (c->macl << 8));
        wr32(t + act::DEPTH, rd32(a + act::DEPTH));
    }
    GRANDOM_MASK_ABS(c, 0x7FFFFu, 0x060A5712u, 0x060A571Au);
    wr32(c->r[12] + act::VX, c->r[0] - 0x40000u);
    GRANDOM_MASK_ABS(c, 0x3FFFFu, 0x060A5722u, 0x060A572Au);
    {
        const uint32_t a = c->r[13], t = c->r[12];
        wr32(t + act::VHEIGHT, 0u - c->r[0]);
        wr32(t + act::VDEPTH, 0);
        wr32(t + act::AX, 0);
        wr32(t + act::AHEIGHT, 0x4000);
        wr32(t + act::MOTION_WORD, 0);
        wr8(t + act::FACING, rd8(a + act::FACING));
        wr16(t + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(t + act::SCALE, rd16(a + act::SCALE) * 2u);
        wr16(t + 182, 64);
        wr8(t + act::BIT, rd8(a + act::BIT));
        wr8(t + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(t + 8, a);
    }
    c->r[5] = c->r[12];
    c->r[3] = game::F_0606F434;
copy:
    GCALL_ARGS(c, c->r[3], 0x060A57CAu, c->r[13], c->r[5]);
count:
    wr16(c->r[13] + act::MODE_TIMER, rd16(c->r[13] + act::MODE_TIMER) + 1u);
    c->r[15] += 4;
    pop_saves(c, st112::SAVES_060A562A);
    RTS(c);
}

// 060A583C: mode 30, R4 = the actor: R14 pushed, then on at 060A583E (R13 and PR pushed, R14 = the actor,
// R13 = 0).
SH2_INNER(st112_kind_b_dive, st112::F_060A583C, 0x060A583Eu)
void st112_kind_b_dive(sh2_ctx *c, uint32_t entry) {
    push_saves(c, st112::SAVES_060A583C, entry == 0x060A583Eu ? 1 : 0);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const uint32_t a = c->r[14];
    if (rd8(a + act::FRAME) == 1 || rd8(a + act::FRAME_LEN) == 255) {
        if (rds8(a + act::CONTACTS) & 7) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x060A5856u, c->r[14]);
            wr8(a + act::ACTION, 221);
            wr8(a + act::MOTION, 5);
            wr8(a + act::CROUCH, c->r[13]);
            wr8(a + act::AIR_JUMPS, c->r[13]);
            wr32(a + act::VX, 0xFFFE0000u);
            wr32(a + act::VHEIGHT, 0xFFFC0000u);
            wr32(a + act::AHEIGHT, 0x4000);
            pop_saves(c, st112::SAVES_060A583C);
            RTS(c);
        }
        move_x(a);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0);
            wr32(DESC + 4, rd32(a + act::X));
            wr32(DESC + 8, rd32(a + act::HEIGHT));
            wr32(DESC + 12, rd32(a + act::DEPTH));
            wr16(DESC + 42, rd16(a + act::SCALE));
            wr8(DESC + 55, rd8(a + act::FACING));
            wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
            GCALL_ARGS(c, game::F_0607862C, 0x060A58FEu, DESC);
        }
    }
    const bool ended = rds8(c->r[14] + act::ANIM_END) == 1;
    c->r[4] = c->r[14];
    pop_saves(c, st112::SAVES_060A583C);
    if (ended) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// 060A5924: mode 34, R4 = the actor (R13): an object 36 units ahead and above on the first tick of frames
// 3 and 5.
SH2_ENTRY void st112_060A5924(sh2_ctx *c) {
    push_saves(c, st112::SAVES_060A5924);
    c->r[13] = c->r[4];
    const uint32_t a = c->r[13];
    if (rds8(a + act::ANIM_END) == 1) return end_action(c, a, st112::SAVES_060A5924, 0);
    const uint32_t frame = rd8(a + act::FRAME);
    if ((frame == 3 || frame == 5) && rd16(a + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607C074, 0x060A5962u, 0x060A5970u);
        if (c->r[0] != 0) {
            c->r[14] = c->r[0];
            if (!clear_blocks(c, c->r[14], 0x060A5980u)) return;
            const uint32_t t = c->r[14];
            wr16(t + 182, 16);
            wr8(t + act::KIND, 0);
            wr8(t + act::MOTION, 28);
            wr8(t + act::BOX_PAT, 4);
            wr16(t + act::COLOUR, 0x1870);
            c->macl = facing_sign(a) * (uint32_t)rds16(a + act::SCALE_X) * 0x2400u;
            wr32(t + act::X, rd32(a + act::X) - c->macl);
            c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x2400u;
            wr32(t + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
            wr32(t + act::DEPTH, rd32(a + act::DEPTH));
            wr32(t + act::VX, 0x100000);
            for (uint32_t o : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT}) wr32(t + o, 0);
            wr32(t + act::MOTION_WORD, 0x20);
            wr8(t + act::FACING, rd8(a + act::FACING));
            wr16(t + act::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 2));
        }
    }
    pop_saves(c, st112::SAVES_060A5924);
    RTS(c);
}
