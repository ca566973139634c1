// Kind E's motion modes 17 (the effect bursts and debris of the end of its life, the large object it
// leaves, its removal), 28 (two spinning objects launched to either side) and 34 (a child object held
// ahead of it through animation step 1).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OBJECT_SIZE = 0x140, FIRST = 176, END = 0x210;

// ---- Mode 28

void launch_return(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_06099B94);
    RTS(c);
}

// ---- Mode 34

void hold_return(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_0609A356);
    RTS(c);
}

// The child R4 placed ahead of the actor (R3 = its facing byte).
void hold_child(sh2_ctx *c) {
    stage_ke_hold_ahead(c->r[4], c->r[14], 2u * c->r[3] - 1u);
    hold_return(c);
}

}  // namespace

// 06099890, mode 17, is written once in guest/common/stage_held_kind_e_mode17.cpp.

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
        STAGE_KE_CLEAR_BLOCKS(c, 14, 0x06099BF4u);
        stage_ke_side_object(c, 0u - 1u, 0x00040000u);
    }
    GNEW_TASK(c, OBJECT_SIZE, FIRST, END, game::F_0607C074, 0x06099CA4u, 0x06099CB0u);
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        STAGE_KE_CLEAR_BLOCKS(c, 14, 0x06099CBAu);
        stage_ke_side_object(c, 1u, 0xFFFC0000u);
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
            STAGE_KE_CLEAR_BLOCKS(c, 13, 0x0609A392u);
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
