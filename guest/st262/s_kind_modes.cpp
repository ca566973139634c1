// The stage kind's motion modes that make objects: mode 26, the change of kind (the rise, the lightning,
// the object on the floor, then kinds 72 and 73 set up afresh); mode 27, the leap and its landing
// objects; mode 30, the move that leaves afterimages; mode 32, the objects released on frames 1 and 4.
// The listing gives no return points of the calls: the ones below are chosen inside each routine, one
// per call site in order.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st262/st262.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REG_110 = 0x06028918u;  // zfx2 register 0x110's work-RAM copy
constexpr uint32_t RAMP_NOW = 0x0601DE34u, RAMP_TO = 0x0601DE3Au;
constexpr uint32_t LINE = 0x06097908u;       // GAME.BIN's line request record
constexpr uint32_t NEW_LOOK = 0x06094616u;   // GAME.BIN data: kind 72's drawing attributes
constexpr uint32_t PART_LOOK = 0x0609461Au;  // GAME.BIN data: kind 73's
constexpr uint32_t LINK = 432;               // u32 the linked part
constexpr uint32_t LANDINGS = 282;           // s8 mode 27's landings so far
constexpr uint32_t STATS_268 = 268;          // u8 the stat byte that enlarges mode 32's objects
constexpr uint32_t LO = 176, HI = 528;       // the object records

// The block set-up of the new object in R13: its first words and the animation, box and position
// blocks, and for a 320-byte object its state block; the return points follow `ret` 8 apart.
#define BLOCK_SETUP(c, full, ret)                                                                            \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), (c)->r[13]);                                                \
        GCALL_ARGS((c), game::F_0606CD04, (ret) + 8u, (c)->r[13] + obj::ANIM);                               \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 16u, (c)->r[13] + obj::BOXES);                             \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 24u, (c)->r[13] + obj::POS);                               \
        if (full) GCALL_ARGS((c), game::F_0606CDB8, (ret) + 32u, (c)->r[13] + obj::STATE_BLOCK);             \
    } while (0)

// X moved by the horizontal speed along the facing (facing 1 toward smaller X).
void move_x(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    wr32(a + act::X, rds8(a + act::FACING) != 0 ? rd32(a + act::X) - v : rd32(a + act::X) + v);
}

// --- Mode 26 ----------------------------------------------------------------------------------------

constexpr const sh2_saves &SAVES_26 = st262::SAVES_0609A160;

// --- Mode 27 ----------------------------------------------------------------------------------------

}  // namespace

// 0609A45A: motion mode 27, the leap, for actor R4 (no frame). 0609A488: from the rising speed's store
// (R6 the speed at R4 + R0, R5 = 0).
SH2_INNER(st262_mode27, 0x0609A45Au, 0x0609A488u)
void st262_mode27(sh2_ctx *c, uint32_t entry) {
    const bool at_store = entry == 0x0609A488u;
    if (at_store) goto store;
    if (rds8(c->r[4] + LANDINGS) == 0 && rd8(c->r[4] + act::FRAME) > 4) {
        c->r[5] = 0;
        if ((int32_t)rd32(c->r[4] + act::VHEIGHT) >= 0) {
            wr32(c->r[4] + act::AHEIGHT, 0x3000);
        } else {
            c->r[6] = rd32(c->r[4] + act::VX);
            if ((int32_t)c->r[6] > 0) {
                c->r[6] += rd32(c->r[4] + act::AX);
                c->r[0] = act::VX;
            store:
                wr32(c->r[4] + c->r[0], c->r[6]);
            } else {
                wr32(c->r[4] + act::VX, c->r[5]);
            }
            move_x(c->r[4]);
        }
        wr32(c->r[4] + act::VHEIGHT, rd32(c->r[4] + act::VHEIGHT) + rd32(c->r[4] + act::AHEIGHT));
        wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + act::HEIGHT) + rd32(c->r[4] + act::VHEIGHT));
        if ((int32_t)rd32(c->r[4] + act::HEIGHT) >= (int32_t)rd32(c->r[4] + act::FLOOR) &&
            rd8(c->r[4] + act::FRAME_LEN) == 255) {
            // The landing: on the floor, the next frame, two landing objects.
            const uint32_t a = c->r[4];
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
            wr16(a + act::FRAME_TIMER, c->r[5]);
            wr8(a + LANDINGS, rd8(a + LANDINGS) + 1);
            c->r[4] = game::SPAWN_REQUEST;
            wr32(c->r[4] + 4, rd32(a + act::X));
            wr32(c->r[4] + 8, rd32(a + act::HEIGHT));
            wr32(c->r[4] + 12, rd32(a + act::DEPTH));
            wr16(c->r[4] + 42, rd16(a + act::SCALE));
            wr8(c->r[4] + 55, rd8(a + act::FACING));
            wr16(c->r[4] + 46, rd16(a + act::DEPTH_BIAS));
            GJUMP(c, game::F_0607862C);
        }
    }
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

namespace {

// --- Mode 30 ----------------------------------------------------------------------------------------

constexpr const sh2_saves &SAVES_30 = st262::SAVES_0609BBCC;  // R14 and PR

// --- Mode 32 ----------------------------------------------------------------------------------------

constexpr const sh2_saves &SAVES_32 = st262::SAVES_0609A7BE;

// The released object R13's common fields: its look, its place (X offset dx, height offset dy), the
// actor's facing, scale plus the local, timers, identity bytes and owner.
void released(sh2_ctx *c, uint32_t dx, uint32_t dy, uint32_t timer, uint32_t t176) {
    const uint32_t a = c->r[14], o = c->r[13];
    wr16(o + obj::COLOUR, 0x1850);
    wr32(o + obj::X, rd32(a + act::X) + dx);
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - dy);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(o + obj::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
    wr16(o + act::MODE_TIMER, timer);
    wr16(o + 176, t176);
    wr8(o + 259, rd8(a + 259));
    wr8(o + 261, rd8(a + 261));
    wr32(o + 8, a);
}

// s x h166 (s = -1 for facing 0, +1 for facing 1), shifted.
uint32_t side_offset(sh2_ctx *c, int shift) {
    c->macl =
        (uint32_t)((int32_t)(2 * rds8(c->r[14] + act::FACING) - 1) * (int32_t)rds16(c->r[14] + act::SCALE_X));
    return c->macl << shift;
}
uint32_t height_offset(sh2_ctx *c, int32_t k) {
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * k);
    return c->macl;
}

}  // namespace

// 0609A7BE: motion mode 32, the released objects, for actor R4. 0609A860: frame 1's release (the frame
// built, R8 to R12 the allocation's arguments).
SH2_INNER(st262_mode32, 0x0609A7BEu, 0x0609A860u)
void st262_mode32(sh2_ctx *c, uint32_t entry) {
    const bool at_release = entry == 0x0609A860u;
    if (at_release) goto release;
    push_saves(c, SAVES_32);
    c->r[14] = c->r[4];
    c->r[15] -= 4;
    wr16(c->r[15], rd8(c->r[14] + STATS_268) << 4);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, SAVES_32);
        if ((int32_t)rds16(c->r[4] + act::GAUGE) < 0) GJUMP(c, game::F_0606C4EC);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[8] = LO;
    c->r[9] = k0::F_060094F4;
    c->r[10] = 320;
    c->r[11] = k0::F_06009478;
    c->r[12] = HI;
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 1) goto frame4;

    // Frame 1's first tick: the first object with the stats and sound 32, then the second, kept in +196.
release:
    GNEW_TASK_VIA(c, c->r[9], c->r[11], c->r[10], c->r[8], c->r[12], 0x0607D306u, 0x0609A868u, 0x0609A876u);
    c->r[13] = c->r[0];
    if (c->r[13] != 0) {
        BLOCK_SETUP(c, true, 0x0609A882u);
        released(c, side_offset(c, 11), height_offset(c, 0x6A00), 16, 0);
        GCALL_ARGS(c, game::F_0606F434, 0x0609A91Eu, c->r[14], c->r[13]);
        GCALL_ARGS(c, k0::F_060082B4, 0x0609A926u, 0x20u);
    }
    GNEW_TASK_VIA(c, c->r[9], c->r[11], c->r[10], c->r[8], c->r[12], 0x0607CBDAu, 0x0609A932u, 0x0609A940u);
    c->r[13] = c->r[0];
    if (c->r[13] != 0) {
        BLOCK_SETUP(c, true, 0x0609A94Cu);
        wr32(c->r[13] + 8, c->r[14]);
        wr16(c->r[13] + obj::FRAME_TIMER, 54);
        wr8(c->r[13] + 259, rd8(c->r[14] + 259));
        wr8(c->r[13] + 261, rd8(c->r[14] + 261));
        wr16(c->r[13] + obj::SCALE, rd16(c->r[14] + act::SCALE));
        wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
        wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
        GCALL_ARGS(c, game::F_0606F434, 0x0609A9AEu, c->r[14], c->r[13]);
    }

    // Frame 4's first tick: the third object, then the stats by a tail call.
frame4:
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 4) {
        GNEW_TASK_VIA(c, c->r[9], c->r[11], c->r[10], c->r[8], c->r[12], 0x0607D306u, 0x0609A9C8u,
                      0x0609A9D6u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            BLOCK_SETUP(c, true, 0x0609A9E2u);
            released(c, 0u - side_offset(c, 13), height_offset(c, 0x4C00), 32, 256);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            c->r[15] += 4;
            pop_saves(c, SAVES_32);
            GJUMP(c, game::F_0606F434);
        }
    }
    c->r[15] += 4;
    pop_saves(c, SAVES_32);
    RTS(c);
}

// 0609A160: motion mode 26, the change of kind, for actor R4.
SH2_ENTRY void st262_0609A160(sh2_ctx *c) {
    push_saves(c, SAVES_26);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        // The end: the display effect back, a new sub-task, kinds 72 and 73 set up again.
        wr16(REG_110, 0x6300);
        GCALL_ARGS(c, game::F_06063760, 0x0609A17Eu, 0u, 0u, 0u);
        GCALL_ARGS(c, game::F_06063796, 0x0609A18Cu, 0u, 120u, RAMP_NOW, RAMP_TO);
        c->r[13] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
        if (c->r[13] != 0) {
            GCALL_ARGS(c, k0::F_060093FA, 0x0609A1A0u, c->r[13]);
            GCALL_ARGS(c, game::F_06061C5E, 0x0609A1AAu, c->r[14], 0x2Cu);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x0609A1B4u, c->r[14] + act::DRAW);
        wr8(c->r[14] + act::KIND, 72);
        wr16(c->r[14] + act::COLOUR, rd16(NEW_LOOK));
        wr16(c->r[14] + act::BASE_COLOUR, rd16(NEW_LOOK));
        wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
        wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
        wr16(c->r[14] + act::STATE, c->r[12]);
        // The linked part: a zero link releases no pattern slots (the stores through it stay).
        c->r[13] = rd32(c->r[14] + LINK);
        if (c->r[13] != 0) GCALL_ARGS(c, k0::F_06005D28, 0x0609A1DAu, c->r[13] + act::DRAW);
        wr8(c->r[13] + act::KIND, 73);
        wr16(c->r[13] + act::COLOUR, rd16(PART_LOOK));
        wr16(c->r[13] + act::BASE_COLOUR, rd16(PART_LOOK));
        wr16(c->r[13] + act::STATE, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A1FAu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609A202u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 1);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        goto leave;
    }
    if (rd8(c->r[14] + act::FRAME) == 1)
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + 0xFFFFC000u);
    if (rd8(c->r[14] + act::FRAME) <= 2) {
        // Two draws, each a 1-in-16 stroke of two jagged lines of one colour onto the actor.
        for (c->r[11] = 0; c->r[11] < 2; c->r[11] += 1) {
            const uint32_t k = c->r[11];
            GRANDOM_MASK_ABS(c, 15, k ? 0x0609A2A2u : 0x0609A23Cu, k ? 0x0609A2AAu : 0x0609A244u);
            if (c->r[0] != 0) continue;
            wr32(LINE + 0, rd32(c->r[14] + act::X));
            wr32(LINE + 4,
                 rd32(c->r[14] + act::HEIGHT) - (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6000));
            wr32(LINE + 8, rd32(c->r[14] + act::DEPTH));
            wr32(LINE + 12, rd32(c->r[14] + act::X));
            wr32(LINE + 16, rd32(c->r[14] + act::HEIGHT));
            wr32(LINE + 20, rd32(c->r[14] + act::DEPTH));
            wr16(LINE + 26, 4);
            GRANDOM_MOD_ABS(c, 6u, k ? 0x0609A2D8u : 0x0609A272u, k ? 0x0609A2E0u : 0x0609A27Au,
                            k ? 0x0609A2E8u : 0x0609A282u);
            wr16(LINE + 24, 81 + c->r[0]);
            GCALL_ARGS(c, game::F_0606F9C2, k ? 0x0609A2F2u : 0x0609A28Cu, LINE);
            GCALL_ARGS(c, game::F_0606F9C2, k ? 0x0609A2FAu : 0x0609A294u, LINE);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 3 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        // Frame 3's first tick: the sound, the display effect up, the object on the floor.
        GCALL_ARGS(c, k0::F_060082B4, 0x0609A318u, 38u);
        wr16(REG_110, 0x6300);
        GCALL_ARGS(c, game::F_06063760, 0x0609A32Cu, 255u, 255u, 255u);
        GCALL_ARGS(c, game::F_06063796, 0x0609A33Au, 0u, 120u, RAMP_NOW, RAMP_TO);
        GNEW_TASK(c, 212u, LO, HI, 0x06077D06u, 0x0609A346u, 0x0609A354u);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) goto leave;
        BLOCK_SETUP(c, false, 0x0609A360u);
        wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X));
        wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::FLOOR));
        wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[13] + obj::COLOUR, 0x1850);
        wr16(c->r[13] + obj::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * 6));
        wr8(c->r[13] + obj::FACING, 0);
        wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
        wr16(c->r[13] + act::MODE_TIMER, 272);
    }
leave:
    pop_saves(c, SAVES_26);
    RTS(c);
}
// 0609A63C: motion mode 30, the move with afterimages, for actor R4.
SH2_ENTRY void st262_0609A63C(sh2_ctx *c) {
    push_saves(c, SAVES_30);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, SAVES_30);
        if ((int32_t)rd32(c->r[4] + act::HEIGHT) < (int32_t)rd32(c->r[4] + act::FLOOR))
            GJUMP(c, game::F_0606AD8C);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[1] = rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 3;
    GCALL(c, k0::F_0601B7A4, 0x0609A65Eu);
    if (c->r[0] == 0) {
        // An afterimage: the actor's action and frame at its position, still.
        const uint32_t a = c->r[14], q = game::SPAWN_REQUEST;
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        for (uint32_t o : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(q + o, 0);
        wr16(q + 42, rd16(a + act::SCALE));
        wr16(q + 48, 8);
        wr8(q + 52, rd8(a + act::ACTION));
        wr8(q + 53, rd8(a + act::FRAME));
        wr8(q + 54, 59);
        wr16(q + 50, rd16(a + act::COLOUR) | 0x1800u);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1);
        wr32(q + 0, a);
        GCALL_ARGS(c, game::F_060782CC, 0x0609A6E6u, q);
    }
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1);
    move_x(c->r[14]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    pop_saves(c, SAVES_30);
    RTS(c);
}

#undef BLOCK_SETUP
