// Kind E's motion modes 17 (the effect bursts and debris of the end of its life, the large object it
// leaves, its removal), 28 (two spinning objects launched to either side) and 34 (a child object held
// ahead of it through animation step 1).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OBJECT_SIZE = 0x140, FIRST = 176, END = 0x210;

// The five block clearers of the new object in R`reg`, the return points 8 apart from ret.
#define CLEAR_BLOCKS(c, reg, ret)                                                                            \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), (c)->r[reg]);                                               \
        GCALL_ARGS((c), game::F_0606CD04, (ret) + 8u, (c)->r[reg] + 76u);                                    \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 16u, (c)->r[reg] + 100u);                                  \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 24u, (c)->r[reg] + 120u);                                  \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 32u, (c)->r[reg] + 196u);                                  \
    } while (0)

// The facing sign of actor a: -1 for facing 0, +1 for facing 1.
uint32_t facing_sign(uint32_t a) {
    return 2u * rds8(a + act::FACING) - 1u;
}

// ---- Mode 17

void end_return(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st031::SAVES_06099890);
    RTS(c);
}

// The large object of step 1 from the store of its +156 on (R13 = the object, R3 = the value, R2 = 64).
void large_tail(sh2_ctx *c) {
    wr32(c->r[13] + 156, c->r[3]);
    wr16(c->r[13] + 182, c->r[2]);
    wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + act::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
    wr16(c->r[13] + act::SCALE, rd16(c->r[14] + act::SCALE) * 2);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + act::SAVED_SIDE, 254);
    wr32(c->r[13] + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x06099B2Cu, c->r[14], c->r[13]);
    c->r[15] += 4;
    pop_saves(c, st031::SAVES_06099890);
    c->r[4] = 24;
    GJUMP(c, k0::F_060082B4);
}

// Step 1's part, R2 = the frame timer: the large object on the step's first frame.
void large(sh2_ctx *c) {
    if (c->r[2] != 0) {
        end_return(c);
        return;
    }
    GNEW_TASK(c, OBJECT_SIZE, FIRST, END, game::F_0607B5EA, 0x06099A52u, 0x06099A5Eu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        end_return(c);
        return;
    }
    CLEAR_BLOCKS(c, 13, 0x06099A68u);
    wr8(c->r[13] + act::KIND, 1);
    wr8(c->r[13] + act::ACTION, 12);
    wr8(c->r[13] + act::MOTION, 44);
    wr16(c->r[13] + act::COLOUR, 0x1840);
    wr32(c->r[13] + act::X, rd32(c->r[14] + act::X));
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    for (uint32_t o : {act::VDEPTH, act::VHEIGHT, act::VX, act::AHEIGHT, act::AX})
        wr32(c->r[13] + o, c->r[10]);
    c->r[0] = 156;
    c->r[3] = (uint32_t)(((int32_t)rds16(c->r[14] + act::SCALE) * 32) / 256);
    c->r[2] = 64;
    large_tail(c);
}

// Step 0 from the debris roll's test (T = the roll came up): the debris object, then the return.
void debris(sh2_ctx *c) {
    if (!c->t) {
        end_return(c);
        return;
    }
    c->r[13] = game::SPAWN_REQUEST;
    GCALL_ARGS(c, k0::F_060082B4, 0x06099976u, 30u);
    GRANDOM(c, 0x0609997Cu);
    GBINARY(c, k0::F_0601B86C, c->r[0], 96u, 0x06099984u);
    GABS(c, c->r[0], 0x0609998Au);
    wr16(c->r[15], c->r[0] - 48);
    GRANDOM(c, 0x06099990u);
    GBINARY(c, k0::F_0601B86C, c->r[0], 80u, 0x06099998u);
    GABS(c, c->r[0], 0x0609999Eu);
    const uint32_t xo = (uint32_t)rds16(c->r[15]), yo = c->r[0];
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) -
                           ((facing_sign(c->r[14]) * xo * (uint32_t)rds16(c->r[14] + act::SCALE_X)) << 8));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - ((yo * (uint32_t)rds16(c->r[14] + act::SCALE_Y)) << 8));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
    GRANDOM(c, 0x060999F4u);
    GABS(c, c->r[0] & 1u, 0x060999FCu);
    wr8(c->r[13] + 52, c->r[0] != 0 ? 9 : 4);
    wr8(c->r[13] + 54, c->r[10]);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
    GCALL_ARGS(c, game::F_060780CA, 0x06099A32u, c->r[13]);
    end_return(c);
}

// ---- Mode 28

void launch_return(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_06099B94);
    RTS(c);
}

// The spinning object in R14 (actor R13) at offset sign `side` (-1: behind the facing) with X speed vx.
void spinner(sh2_ctx *c, uint32_t side, uint32_t vx) {
    wr16(c->r[14] + 182, c->r[11]);
    wr8(c->r[14] + act::KIND, c->r[12]);
    wr8(c->r[14] + act::MOTION, 28);
    wr8(c->r[14] + act::BOX_PAT, 4);
    wr16(c->r[14] + act::COLOUR, 0x1850);
    const uint32_t d = (((uint32_t)rds16(c->r[13] + act::SCALE_X) * facing_sign(c->r[13])) * 3) << 12;
    wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) + side * d);
    wr32(c->r[14] + act::HEIGHT,
         rd32(c->r[13] + act::HEIGHT) - ((uint32_t)rds16(c->r[13] + act::SCALE_Y) << 14));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    wr32(c->r[14] + act::VX, vx);
    for (uint32_t o : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT}) wr32(c->r[14] + o, c->r[12]);
    wr32(c->r[14] + act::MOTION_WORD, c->r[11]);
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + act::SCALE, rd16(c->r[13] + act::SCALE));
}

// ---- Mode 34

void hold_return(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_0609A356);
    RTS(c);
}

// The child R4 placed ahead of the actor (R3 = its facing byte).
void hold_child(sh2_ctx *c) {
    const uint32_t s = 2u * c->r[3] - 1u;
    wr32(c->r[4] + act::X, rd32(c->r[14] + act::X) - s * (uint32_t)rds16(c->r[14] + act::SCALE_X) * 0x1C00u);
    wr32(c->r[4] + act::HEIGHT,
         rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6200u);
    wr32(c->r[4] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    hold_return(c);
}

}  // namespace

// 06099890: mode 17, R4 = the actor: the removal once the animation has ended; in step 0 the bursts
// and the debris; on step 1's first frame the large object and sound 24.
SH2_ENTRY void st031_06099890(sh2_ctx *c) {
    push_saves(c, st031::SAVES_06099890);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        end_return(c);
        return;
    }
    c->r[10] = 0;
    if (rd8(c->r[14] + act::FRAME) != 0) {
        if (rd8(c->r[14] + act::FRAME) != 1) {
            end_return(c);
            return;
        }
        c->r[2] = rds16(c->r[14] + act::FRAME_TIMER);
        large(c);
        return;
    }
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = k0::F_06012336;
    c->r[13] = game::EFFECT_REQUEST;
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 4, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x5000u);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 16, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 8);
    // Two rolls of 1 in 16 for a burst of kind 81 to 86.
    GCALL(c, c->r[12], 0x060998D6u);
    GCALL_ARGS(c, c->r[11], 0x060998DEu, c->r[0] & 0xFu);
    if (c->r[0] == 0) {
        GCALL(c, c->r[12], 0x060998E6u);
        GBINARY(c, k0::F_0601B86C, c->r[0], 6u, 0x060998EEu);
        GCALL_ARGS(c, c->r[11], 0x060998F4u, c->r[0]);
        wr16(c->r[13] + 24, c->r[0] + 81);
        GCALL_ARGS(c, game::F_0606F9C2, 0x060998FEu, c->r[13]);
    }
    GCALL(c, c->r[12], 0x06099906u);
    GCALL_ARGS(c, c->r[11], 0x0609990Eu, c->r[0] & 0xFu);
    if (c->r[0] == 0) {
        GCALL(c, c->r[12], 0x06099916u);
        GBINARY(c, k0::F_0601B86C, c->r[0], 6u, 0x0609991Eu);
        GCALL_ARGS(c, c->r[11], 0x06099924u, c->r[0]);
        wr16(c->r[13] + 24, c->r[0] + 81);
        GCALL_ARGS(c, game::F_0606F9C2, 0x0609992Eu, c->r[13]);
    }
    // The debris roll, 1 in 8.
    GCALL(c, c->r[12], 0x06099960u);
    GCALL_ARGS(c, c->r[11], 0x06099968u, c->r[0] & 7u);
    c->t = c->r[0] == 0;
    debris(c);
}
SH2_ENTRY void st031_0609996C(sh2_ctx *c) {
    debris(c);
}
SH2_ENTRY void st031_06099A48(sh2_ctx *c) {
    large(c);
}
SH2_ENTRY void st031_06099AF0(sh2_ctx *c) {
    large_tail(c);
}

// 06099B94: mode 28, R4 = the actor: standing once the animation has ended; on step 1's first frame
// two spinning objects, ahead at +4.0 and behind at -4.0, each when records are free.
SH2_ENTRY void st031_06099B94(sh2_ctx *c) {
    push_saves(c, st031::SAVES_06099B94);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st031::SAVES_06099B94);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 1 || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        launch_return(c);
        return;
    }
    c->r[11] = 32;
    c->r[12] = 0;
    GNEW_TASK(c, OBJECT_SIZE, FIRST, END, game::F_0607C074, 0x06099BDEu, 0x06099BEAu);
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        CLEAR_BLOCKS(c, 14, 0x06099BF4u);
        spinner(c, 0u - 1u, 0x00040000u);
    }
    GNEW_TASK(c, OBJECT_SIZE, FIRST, END, game::F_0607C074, 0x06099CA4u, 0x06099CB0u);
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        CLEAR_BLOCKS(c, 14, 0x06099CBAu);
        spinner(c, 1u, 0xFFFC0000u);
    }
    launch_return(c);
}
SH2_ENTRY void st031_06099BCA(sh2_ctx *c) {
    launch_return(c);
}

// 0609A356: mode 34, R4 = the actor: standing once the animation has ended; on step 1's first frame
// the child object kept in +12; through step 1 the child held ahead, dropped once it leaves.
SH2_ENTRY void st031_0609A356(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609A356);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st031::SAVES_0609A356);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, OBJECT_SIZE, FIRST, END, game::F_0607E040, 0x0609A37Cu, 0x0609A388u);
        c->r[13] = c->r[0];
        wr32(c->r[14] + 12, c->r[13]);
        if (c->r[13] != 0) {
            CLEAR_BLOCKS(c, 13, 0x0609A392u);
            wr16(c->r[13] + act::COLOUR, 0x1870);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + act::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) + 4);
            wr16(c->r[13] + act::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 4));
            wr16(c->r[13] + act::MODE_TIMER, 16);
            wr16(c->r[13] + 176, 0x01A0);
            wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + 8, c->r[14]);
            GCALL_ARGS(c, game::F_0606F434, 0x0609A41Eu, c->r[14], c->r[13]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd32(c->r[14] + 12) == 0) {
        hold_return(c);
        return;
    }
    c->r[4] = rd32(c->r[14] + 12);
    if (rd16(c->r[4] + act::STATE) >= 2) wr32(c->r[14] + 12, 0);
    c->r[0] = act::FACING;
    c->r[3] = rds8(c->r[14] + c->r[0]);
    hold_child(c);
}
SH2_ENTRY void st031_0609A488(sh2_ctx *c) {
    hold_child(c);
}
