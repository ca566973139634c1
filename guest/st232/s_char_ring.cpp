// Motion mode 33 of the stage's character, the charge of action 223: on frame 2 a point a sub-step is
// spent and the charge grows by the power stat, a spark every other tick near a point ahead and a glow
// sized by the charge every sub-step; a pressed button (or points below zero) moves on to frame 3, which
// keeps the glow; on frame 4's first tick sixteen 320-byte objects on a ring ahead of the actor, the
// ring's radius and the objects' size by the charge. The animation's end stands the actor (action 9 with
// points below zero).
//
// Frame: R14 to R8, PR and MACL, then 16 bytes: u16 +0 the ring's angle, u32 +4 the charge step (the
// ring's u16 counter in the ring), s16 +8 and +12 the angle's sine and cosine. R14 = the actor, R13 =
// 256, R12 = 0, R11 = the spawn request (in the ring the new object), R10 = the objects' sprite base; in
// the ring R9 = the end of the record range, R8 = the objects' action. The return points of the calls are
// chosen inside the routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/st232.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves SAVES{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t SPRITE = 0x1840;
constexpr uint32_t L_ANGLE = 0, L_STEP = 4, L_COUNT = 4, L_SIN = 8, L_COS = 12;

enum entry_point : uint32_t {
    E_START = 0x0609A7C8u,
    E_ALLOCATED = 0x0609AFD8u,
    E_SPEEDS = 0x0609B0E4u,
    E_LOOP_STEP = 0x0609B138u,
    E_SIZE = 0x0609AC66u,  // inside the size's divisions: the size from its start
};

int32_t facing_sign(uint32_t a) {
    return 2 * (int32_t)rd8(a + act::FACING) - 1;
}

// X - d * s16(+166) * k: a point ahead of actor a.
uint32_t ahead(uint32_t a, int32_t k) {
    return rd32(a + act::X) - (uint32_t)(facing_sign(a) * (int32_t)rds16(a + act::SCALE_X) * k);
}

// +128 - s16(field) * k: a point above actor a.
uint32_t above(uint32_t a, uint32_t field, int32_t k) {
    return rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + field) * k);
}

// R0 = R1 / R0 through the kernel's signed division, returning at ret.
#define DIVIDE(c, dividend, divisor, ret)                                                                    \
    do {                                                                                                     \
        (c)->r[1] = (dividend);                                                                              \
        (c)->r[0] = (divisor);                                                                               \
        GCALL((c), k0::F_0601B6A0, (ret));                                                                   \
    } while (0)

// A random offset within 6.0: |random mod 12.0| - 6.0.
#define SPREAD(c, ret1, ret2, ret3)                                                                          \
    do {                                                                                                     \
        GCALL((c), k0::F_06012336, (ret1));                                                                  \
        (c)->r[1] = (c)->r[0];                                                                               \
        (c)->r[0] = 0x00C00000u;                                                                             \
        GCALL((c), k0::F_0601B86C, (ret2));                                                                  \
        (c)->r[4] = (c)->r[0];                                                                               \
        GCALL((c), k0::F_0601BBBC, (ret3));                                                                  \
    } while (0)

}  // namespace

// 0609A7C8: R4 = the actor. 0609AFD8: the ring's allocation test (R11 = the new object or 0).
// 0609B0E4: the ring object's speeds cleared, then the rest of its set-up. 0609B138: the ring's step (the
// counter and the angle locals), then the next object or the return.
SH2_INNER(st232_ring, 0x0609A7C8u, 0x0609AFD8u, 0x0609B0E4u, 0x0609B138u)
void st232_ring(sh2_ctx *c, uint32_t e) {
    uint32_t frame = 0;
    int32_t r = 0;
    switch (e) {
    case E_START: break;
    case E_ALLOCATED: goto allocated;
    case E_SPEEDS: goto speeds;
    case E_LOOP_STEP: goto loop_step;
    case E_SIZE: goto size;
    }
    push_saves(c, SAVES);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[10] = SPRITE;
    c->r[11] = REQ;
    c->r[12] = 0;
    c->r[13] = 256;
    wr16(c->r[15] + L_ANGLE, c->r[12]);
    wr32(c->r[15] + L_STEP, (rd8(c->r[14] + act::STATS + 2) + 1) * 0x2000u);

    // The animation's end: action 9 with points below zero, else standing.
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[2] = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 16;
        pop_saves(c, SAVES);
        GJUMP(c, c->r[2]);
    }

    // Frame 2: the charge.
    if (rd8(c->r[14] + act::FRAME) == 2) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609A820u, 0x2Eu);
        c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, 0x0609A834u);
        if (c->r[0] == 0) {
            // The spark near the point ahead, with the second point as its accelerations.
            SPREAD(c, 0x0609A840u, 0x0609A84Cu, 0x0609A854u);
            wr32(c->r[11] + 4, ahead(c->r[14], 0x800) + c->r[0] - 0x00600000u);
            SPREAD(c, 0x0609A870u, 0x0609A87Cu, 0x0609A884u);
            wr32(c->r[11] + 8, above(c->r[14], act::SCALE, 0x5800) + c->r[0] - 0x00600000u);
            SPREAD(c, 0x0609A89Cu, 0x0609A8A8u, 0x0609A8B0u);
            wr32(c->r[11] + 12, rd32(c->r[14] + act::DEPTH) + c->r[0] - 0x00600000u);
            wr32(c->r[11] + 24, c->r[12]);
            wr32(c->r[11] + 20, c->r[12]);
            wr32(c->r[11] + 16, c->r[12]);
            wr32(c->r[11] + 28, ahead(c->r[14], 0x800));
            wr32(c->r[11] + 32, above(c->r[14], act::SCALE_Y, 0x5800));
            wr32(c->r[11] + 36, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[11] + 42, 64);
            wr8(c->r[11] + 52, 17);
            wr8(c->r[11] + 54, 19);
            wr16(c->r[11] + 50, c->r[10]);
            wr8(c->r[11] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[11] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            wr32(c->r[11] + 0, c->r[14]);
            GCALL_ARGS(c, game::F_06077FFC, 0x0609A92Cu, c->r[11]);
        }
        GCALL_ARGS(c, game::F_0606D428, 0x0609A936u, c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15] + L_STEP));
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 &&
             (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
            (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        }
    }

    // Frames 2 and 3: the glow sized by the charge.
    frame = rd8(c->r[14] + act::FRAME);
    if (frame == 2 || frame == 3) {
        if (frame == 2) {
            wr32(c->r[11] + 4, ahead(c->r[14], 0x800));
            wr32(c->r[11] + 8, above(c->r[14], act::SCALE_Y, 0x5800));
        } else {
            wr32(c->r[11] + 4, ahead(c->r[14], 0x2000));
            wr32(c->r[11] + 8, above(c->r[14], act::SCALE_Y, 0x2400));
        }
        wr32(c->r[11] + 12, rd32(c->r[14] + act::DEPTH));
        DIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE),
               0x0609AA20u);
        DIVIDE(c, c->r[0], c->r[13], 0x0609AA28u);
        wr16(c->r[11] + 42, c->r[0]);
        wr8(c->r[11] + 52, 11);
        wr8(c->r[11] + 54, c->r[12]);
        wr16(c->r[11] + 50, c->r[10]);
        wr8(c->r[11] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[11] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
        GCALL_ARGS(c, game::F_060780CA, 0x0609AA50u, c->r[11]);
    }

    // Frame 4's first tick: the ring.
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 4) goto leave;
    GCALL_ARGS(c, k0::F_060082B4, 0x0609AA72u, 0x18u);
    c->r[8] = 72;
    c->r[9] = 528;
    wr16(c->r[15] + L_COUNT, c->r[12]);
ring:
    GCALL_ARGS(c, k0::F_06009764, 0x0609AA84u, (uint32_t)rd16(c->r[15] + L_ANGLE));
    wr16(c->r[15] + L_SIN, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609AA90u, (uint32_t)rd16(c->r[15] + L_ANGLE));
    wr16(c->r[15] + L_COS, c->r[0]);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609AA9Au, 320u);
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = c->r[9];
    c->r[7] = game::F_0607B5EA;
    GCALL(c, k0::F_06009478, 0x0609AAA8u);
    c->r[11] = c->r[0];
allocated:
    if (c->r[11] == 0) goto loop_step;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609AAB6u, c->r[11]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609AAC0u, c->r[11] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609AACAu, c->r[11] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609AAD4u, c->r[11] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609AADEu, c->r[11] + 196);
    wr8(c->r[11] + act::KIND, c->r[12]);
    wr8(c->r[11] + act::ACTION, c->r[8]);
    wr8(c->r[11] + act::MOTION, 6);
    wr16(c->r[11] + act::COLOUR, c->r[10]);
    // The radius: twice the charge's whole part.
    DIVIDE(c, ((uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) >> 8) * 2) & 0xFFFFFE00u, c->r[13],
           0x0609AB0Au);
    r = (int32_t)(int16_t)c->r[0];
    DIVIDE(c, (uint32_t)((int32_t)rds16(c->r[15] + L_SIN) * (int32_t)rds16(c->r[14] + act::SCALE_X)),
           c->r[13], 0x0609AB20u);
    wr32(c->r[11] + act::X, ahead(c->r[14], 0x1C00) + (uint32_t)(r * (int32_t)c->r[0]));
    wr32(c->r[11] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    DIVIDE(c, (uint32_t)((int32_t)rds16(c->r[15] + L_COS) * (int32_t)rds16(c->r[14] + act::SCALE_Y)),
           c->r[13], 0x0609AB40u);
    wr32(c->r[11] + act::DEPTH, rd32(c->r[14] + act::DEPTH) - (uint32_t)(r * (int32_t)c->r[0]));
speeds:
    wr32(c->r[11] + act::VDEPTH, c->r[12]);
    wr32(c->r[11] + act::VHEIGHT, c->r[12]);
    wr32(c->r[11] + act::VX, c->r[12]);
    wr32(c->r[11] + act::MOTION_WORD, c->r[12]);
    wr32(c->r[11] + act::AHEIGHT, c->r[12]);
    wr32(c->r[11] + act::AX, c->r[12]);
    wr8(c->r[11] + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[11] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
size:
    DIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE),
           0x0609B104u);
    DIVIDE(c, c->r[0], c->r[13], 0x0609B10Cu);
    wr16(c->r[11] + act::SCALE, c->r[0]);
    wr8(c->r[11] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[11] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    GCALL_ARGS(c, game::F_0606F434, 0x0609B136u, c->r[14], c->r[11]);

    // The next object: the counter and the angle a sixteenth of the turn on.
loop_step:
    wr16(c->r[15] + L_COUNT, rd16(c->r[15] + L_COUNT) + 1);
    wr16(c->r[15] + L_ANGLE, (rd16(c->r[15] + L_ANGLE) + 64) & 0x3FFu);
    if ((int32_t)rds16(c->r[15] + L_COUNT) < 16) goto ring;

leave:
    c->r[15] += 16;
    pop_saves(c, SAVES);
    RTS(c);
}

// 0609AC66: the ring object's second size division and the rest of its set-up, with the first quotient
// in no register known there (and the second division's call made there or returning there). The size
// step before the point only loads the charge and the scale word and calls the kernel's divide, whose
// only effect is on registers, and stores nothing: the row runs the size from its start, both divisions
// made again, with the loop's own registers (R11 the object, R13 = 256, R14 the actor).
SH2_ENTRY void st232_0609AC66(sh2_ctx *c) {
    st232_ring(c, E_SIZE);
}

#undef DIVIDE
#undef SPREAD
