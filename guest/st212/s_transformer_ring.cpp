// The transforming kind's motion mode 33: the charge, the ball and the ring of sixteen. Animation frame
// 2 charges (sound 46 on its first tick, a spark drawn toward the charge point every second tick, a
// gauge point spent and the charge grown every tick, the frame left early by a button from its third
// tick on or by a gauge below zero); frames 2 and 3 show the ball sized by the charge; the first tick of
// frame 4 sets sixteen children on a ring in front of the actor (sound 24), its radius twice the charge;
// at the animation's end the actor stands, or with its gauge below zero takes GAME.BIN's exhausted action.
//
// Frame: R14 to R8, PR, MACL, then 16 bytes of locals: the ring's angle (halfword +0), the charge step
// (+4; in the ring the child counter, its first halfword), the sine and the cosine (+8, +12; the second
// child of each group of four swaps them). Registers: R14 = the actor, R12 = 0, R10 = 0x1840 (the draw
// word), R11 = the description record (in the ring the child), R13 = the random routine during the
// spark and 256 from the ball on; R8 and R9 the spark's spread (0x00C00000, -6.0), in the ring the
// children's action 72 and the record limit 528.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/st212.h"
#include "runtime/sh2_unit.h"

void tvs_0609C618(sh2_ctx *c);

// 0609B5C0: the routine's last pops, R10 to R14, and the return.
SH2_SAME(0x0609B5C0, tvs_0609C618)

namespace {

constexpr uint32_t LOCALS = 16, CHILD_SIZE = 320, FIRST = 176, END = 528, CHILDREN = 16;
constexpr uint32_t L_ANGLE = 0, L_STEP = 4, L_COUNT = 4, L_SINE = 8, L_COSINE = 12;
constexpr uint32_t STAT_CHARGE = act::STATS + 2;  // u8: the charge's rate
constexpr uint32_t DRAW = 0x1840;
constexpr uint32_t Q = game::SPAWN_REQUEST;
// A child's speeds and accelerations, cleared in this order.
constexpr uint32_t SPEEDS[] = {obj::VDEPTH, obj::VHEIGHT, obj::VX, obj::ADEPTH, obj::AHEIGHT, obj::AX};

enum entry : uint32_t {
    E_START = 0x0609AC34u,
    E_STEP = 0x0609AC66u,           // R3 = (stat + 1) x 0x8000: the charge step's store
    E_NO_SPARK = 0x0609AD0Cu,       // the spark test's remainder call's delay slot (R0 = 2)
    E_SPREAD_2 = 0x0609AD60u,       // the spark's second random call's delay slot (R0 = the draw, R1 = base)
    E_PLACE = 0x0609B03Eu,          // a group's first child from its place (R3 = 0x1C00, R4 = q)
    E_LAST_SIDE = 0x0609B0E4u,      // a group's first child past its +259 (R0 = 259, R5 = the child)
    E_SECOND_BLOCKS = 0x0609B138u,  // a group's second child past its first block set-up (R4 = the child)
};

// The frame popped (the locals dropped).
void unwind(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, st212::SAVES_0609AC34);
}
int32_t facing_sign(const sh2_ctx *c) {
    return 2 * rds8(c->r[14] + act::FACING) - 1;
}
// The charge point: the actor's X 1/8 of its X scale forward, its height scaled by 0x5800 up.
uint32_t charge_x(const sh2_ctx *c, uint32_t reach) {
    return rd32(c->r[14] + act::X) - (uint32_t)(facing_sign(c) * rds16(c->r[14] + act::SCALE_X)) * reach;
}

void ring(sh2_ctx *c, uint32_t at) {
    uint32_t copy = 0, off = 0, f = 0, qv = 0;
    switch (at) {
    case E_STEP: goto step_store;
    case E_NO_SPARK: c->r[0] = 2; goto spark_test;
    case E_SPREAD_2: push(c, c->r[1]); goto spread_2;
    case E_PLACE: copy = 0; goto place;
    case E_LAST_SIDE: copy = 0; goto last_side;
    case E_SECOND_BLOCKS: copy = 1; goto second_blocks;
    default: break;
    }
    push_saves(c, st212::SAVES_0609AC34);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[15] -= LOCALS;
    wr16(c->r[15] + L_ANGLE, c->r[12]);
    c->r[3] = (rd8(c->r[14] + STAT_CHARGE) + 1) << 15;
step_store:
    wr32(c->r[15] + L_STEP, (uint32_t)((int32_t)c->r[3] >> 2));
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        const uint32_t to = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[4] = c->r[14];
        unwind(c);
        GJUMP(c, to);
    }
    c->r[10] = DRAW, c->r[11] = Q;
    if (rd8(c->r[14] + act::FRAME) != 2) goto ball;

    // Frame 2: the sound on its first tick; on even ticks the spark.
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609ACFAu, 46u);
    c->r[1] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x0609AD0Eu);
spark_test:
    if (c->r[0] != 0) goto charge;
    // Each axis: the base plus |random % 12.0| - 6.0 (the base held on the stack over the draw).
    c->r[8] = 0x00C00000u, c->r[9] = 0xFFA00000u, c->r[13] = k0::F_06012336;
    c->r[1] = charge_x(c, 2048);
    push(c, c->r[1]);
    GCALL(c, c->r[13], 0x0609AD2Au);
    c->r[1] = c->r[0], c->r[0] = c->r[8];
    GCALL(c, k0::F_0601B86C, 0x0609AD32u);
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, 0x0609AD3Au);
    wr32(c->r[11] + 4, pop(c) + c->r[0] + c->r[9]);
    c->r[1] = rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE) * 0x5800u;
    push(c, c->r[1]);
    GCALL(c, c->r[13], 0x0609AD62u);
spread_2:
    c->r[1] = c->r[0], c->r[0] = c->r[8];
    GCALL(c, k0::F_0601B86C, 0x0609AD6Au);
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, 0x0609AD72u);
    wr32(c->r[11] + 8, pop(c) + c->r[0] + c->r[9]);
    GCALL(c, c->r[13], 0x0609AD80u);
    c->r[1] = c->r[0], c->r[0] = c->r[8];
    GCALL(c, k0::F_0601B86C, 0x0609AD88u);
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, 0x0609AD90u);
    {
        const uint32_t a = c->r[14], r = c->r[11];
        wr32(r + 12, rd32(a + act::DEPTH) + c->r[0] + c->r[9]);
        wr32(r + 24, c->r[12]), wr32(r + 20, c->r[12]), wr32(r + 16, c->r[12]);
        wr32(r + 28, charge_x(c, 2048));
        wr32(r + 32, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x5800u);
        wr32(r + 36, rd32(a + act::DEPTH));
        wr16(r + 42, 64);
        wr8(r + 52, 17);
        wr8(r + 54, 19);
        wr16(r + 50, c->r[10]);
        wr8(r + 55, rd8(a + act::FACING));
        wr16(r + 46, rd16(a + act::DEPTH_BIAS));
        wr32(r + 0, a);
    }
    GCALL_ARGS(c, game::F_06077FFC, 0x0609AE0Au, c->r[11]);

charge:
    // A point spent, the charge grown; a button from the third tick on, or a gauge below zero, moves on.
    GCALL_ARGS(c, game::F_0606D428, 0x0609AE16u, c->r[14], 1u);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15] + L_STEP));
    if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 && (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
        (rd16(c->r[14] + act::GAUGE) & 0x8000u) != 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
    }

ball:
    // Frames 2 and 3: the ball at the charge point, in frame 3 lower and four times as far forward.
    c->r[13] = 256;
    f = rd8(c->r[14] + act::FRAME);
    if (f == 2 || f == 3) {
        const uint32_t a = c->r[14], r = c->r[11];
        if (f == 2) {
            wr32(r + 4, charge_x(c, 2048));
            wr32(r + 8, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x5800u);
        } else {
            wr32(r + 4, charge_x(c, 8192));
            wr32(r + 8, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x2400u);
        }
        wr32(r + 12, rd32(a + act::DEPTH));
        c->r[1] = rd32(a + act::MOTION_WORD), c->r[0] = (uint32_t)rds16(a + act::SCALE);
        GCALL(c, k0::F_0601B6A0, 0x0609AEA6u);
        c->r[1] = c->r[0], c->r[0] = c->r[13];
        GCALL(c, k0::F_0601B6A0, 0x0609AEAEu);
        const uint32_t r2 = c->r[11], a2 = c->r[14];
        wr16(r2 + 42, c->r[0]);
        wr8(r2 + 52, 11);
        wr8(r2 + 54, 0);
        wr16(r2 + 50, c->r[10]);
        wr8(r2 + 55, rd8(a2 + act::FACING));
        wr16(r2 + 46, rd16(a2 + act::DEPTH_BIAS) - 1u);
        GCALL_ARGS(c, game::F_060780CA, 0x0609AED6u, c->r[11]);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 4) goto done;

    // The release: sixteen children, 1/16 of a turn apart (the guest code holds four copies of a
    // child's set-up; the return points below are each copy's own).
    GCALL_ARGS(c, k0::F_060082B4, 0x0609AEEEu, 24u);
    c->r[9] = END;
    wr16(c->r[15] + L_COUNT, c->r[12]);
    c->r[8] = 72;
ring_head:
    copy = 0;
child:
    off = 0x0609AF90u + 0x18Cu * copy;
    c->r[4] = (uint32_t)rds16(c->r[15] + L_ANGLE);
    GCALL(c, k0::F_06009764, off + 0x04);
    wr16(c->r[15] + (copy == 1 ? L_COSINE : L_SINE), c->r[0]);
    c->r[4] = (uint32_t)rds16(c->r[15] + L_ANGLE);
    GCALL(c, k0::F_06009772, off + 0x0C);
    wr16(c->r[15] + (copy == 1 ? L_SINE : L_COSINE), c->r[0]);
    GCALL_ARGS(c, k0::F_060094F4, off + 0x14, CHILD_SIZE);
    GCALL_ARGS(c, k0::F_06009478, off + 0x22, FIRST, c->r[9], c->r[0], game::F_0607B5EA);
    c->r[11] = c->r[0];
    if (c->r[11] == 0) goto next_child;
    GCALL_ARGS(c, game::F_0606CCFC, off + 0x2E, c->r[11]);
second_blocks:
    off = 0x0609AF90u + 0x18Cu * copy;
    GCALL_ARGS(c, game::F_0606CD04, off + 0x36, c->r[11] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, off + 0x3E, c->r[11] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, off + 0x46, c->r[11] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, off + 0x4E, c->r[11] + obj::STATE_BLOCK);
    wr8(c->r[11] + obj::KIND, c->r[12]);
    wr8(c->r[11] + obj::ANIMATION, c->r[8]);
    wr8(c->r[11] + obj::STEP, 6);
    wr16(c->r[11] + obj::COLOUR, c->r[10]);
    // The radius: twice the charge's whole part.
    c->r[1] = (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) >> 16) * 512u, c->r[0] = c->r[13];
    GCALL(c, k0::F_0601B6A0, off + 0x62);
    c->r[4] = c->r[0], c->r[3] = 0x1C00;
place:
    // The child's place: the ring's centre 0x1C00 X scales forward, the radius q (a signed halfword)
    // times the scaled sine along X and the scaled cosine along the depth.
    off = 0x0609AF90u + 0x18Cu * copy;
    qv = (uint32_t)(int32_t)(int16_t)c->r[4];
    c->r[1] = (uint32_t)(rds16(c->r[15] + (copy == 1 ? L_COSINE : L_SINE)) * rds16(c->r[14] + act::SCALE_X));
    c->r[0] = c->r[13];
    GCALL(c, k0::F_0601B6A0, off + 0x80);
    {
        const uint32_t a = c->r[14], ch = c->r[11];
        const uint32_t cx = rd32(a + act::X) - 0x1C00u * (uint32_t)(facing_sign(c) * rds16(a + act::SCALE_X));
        wr32(ch + obj::X, cx + qv * c->r[0]);
        wr32(ch + obj::HEIGHT, rd32(a + act::HEIGHT));
    }
    c->r[1] = (uint32_t)(rds16(c->r[15] + (copy == 1 ? L_SINE : L_COSINE)) * rds16(c->r[14] + act::SCALE_Y));
    c->r[0] = c->r[13];
    GCALL(c, k0::F_0601B6A0, off + 0xA0);
    {
        const uint32_t a = c->r[14], ch = c->r[11];
        wr32(ch + obj::DEPTH, rd32(a + act::DEPTH) - qv * c->r[0]);
        for (uint32_t o : SPEEDS) wr32(ch + o, c->r[12]);
        wr8(ch + obj::FACING, rd8(a + act::FACING));
        wr16(ch + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    }
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD), c->r[0] = (uint32_t)rds16(c->r[14] + act::SCALE);
    GCALL(c, k0::F_0601B6A0, off + 0xC0);
    c->r[1] = c->r[0], c->r[0] = c->r[13];
    GCALL(c, k0::F_0601B6A0, off + 0xC8);
    wr16(c->r[11] + obj::SCALE, c->r[0]);
    c->r[0] = act::BIT;
    wr8(c->r[11] + c->r[0], rd8(c->r[14] + c->r[0]));
    c->r[5] = c->r[11];
last_side:
    off = 0x0609AF90u + 0x18Cu * copy;
    wr8(c->r[11] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    GCALL_ARGS(c, game::F_0606F434, off + 0xEC, c->r[14], c->r[11]);
next_child:
    wr16(c->r[15] + L_ANGLE, (rd16(c->r[15] + L_ANGLE) + 64) & 1023u);
    wr16(c->r[15] + L_COUNT, rd16(c->r[15] + L_COUNT) + 1);
    if (++copy < 4) goto child;
    if ((int32_t)rds16(c->r[15] + L_COUNT) < (int32_t)CHILDREN) goto ring_head;

done:
    unwind(c);
    RTS(c);
}

}  // namespace

// 0609AC34: motion mode 33, R4 = the actor.
SH2_ENTRY void st212_0609AC34(sh2_ctx *c) {
    ring(c, E_START);
}
// 0609AC66: the charge step's store (R3 = (stat + 1) x 0x8000), then the rest.
SH2_ENTRY void st212_0609AC66(sh2_ctx *c) {
    ring(c, E_STEP);
}
// 0609AD0C: the delay slot of the spark test's remainder: R0 = 2 is taken as the remainder (no spark).
SH2_ENTRY void st212_0609AD0C(sh2_ctx *c) {
    ring(c, E_NO_SPARK);
}
// 0609AD60: the delay slot of the spark's second draw: R1 (the height base) pushed, then R0 is taken as
// the draw.
SH2_ENTRY void st212_0609AD60(sh2_ctx *c) {
    ring(c, E_SPREAD_2);
}
// 0609B03E: a group's first child from its place (R3 = 0x1C00, R4 = the radius, R11 = the child).
SH2_ENTRY void st212_0609B03E(sh2_ctx *c) {
    ring(c, E_PLACE);
}
// 0609B0E4: a group's first child past its +259 (R0 = 259, R5 = R11 = the child).
SH2_ENTRY void st212_0609B0E4(sh2_ctx *c) {
    ring(c, E_LAST_SIDE);
}
// 0609B138: a group's second child past its first block set-up (R4 = R11 = the child).
SH2_ENTRY void st212_0609B138(sh2_ctx *c) {
    ring(c, E_SECOND_BLOCKS);
}
