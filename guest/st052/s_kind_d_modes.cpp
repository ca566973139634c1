// Kind D's motion modes 17 (the defeat: jagged strikes and debris, then a launched object and the
// removal), 28 (two objects launched to either side) and 34 (an object held ahead of the actor through
// animation frame 1).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OBJECT_SIZE = 320, FIRST = 176, END = 528;

// ---- Mode 28

void launch_return(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_060A0480);
    RTS(c);
}

// ---- Mode 34

void hold_return(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_060A0C42);
    RTS(c);
}

// Placement: through frame 1 the object of +12 ahead of and above the actor; given up once ending.
void hold_place(sh2_ctx *c) {
    if (rd8(c->r[14] + act::FRAME) != 1 || rd32(c->r[14] + 12) == 0) {
        hold_return(c);
        return;
    }
    const uint32_t p = rd32(c->r[14] + 12);
    if (rd16(p + act::STATE) >= 2) wr32(c->r[14] + 12, 0);
    stage_ke_hold_ahead(p, c->r[14], stage_ke_facing_sign(c->r[14]));
    hold_return(c);
}

// The object's set-up from its drawing order on (R0 = 174, R13 = the object).
void hold_setup(sh2_ctx *c) {
    wr16(c->r[13] + c->r[0], rds16(c->r[14] + c->r[0]) + 4);
    c->r[5] = c->r[13];
    wr16(c->r[5] + act::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 4));
    wr16(c->r[5] + act::MODE_TIMER, 16);
    wr16(c->r[5] + 176, 416);
    wr8(c->r[5] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[5] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[5] + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x060A0D3Eu, c->r[14], c->r[5]);
    hold_place(c);
}

// Past the last block clearer: the colour word and the facing, then the rest of the set-up.
void hold_look(sh2_ctx *c) {
    wr16(c->r[13] + act::COLOUR, 0x1870);
    wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
    c->r[0] = act::DEPTH_BIAS;
    hold_setup(c);
}

}  // namespace

// 060A017C, mode 17, is ST031.BIN's kind E mode 17, written once in
// guest/common/stage_held_kind_e_mode17.cpp.

// 060A0480: mode 28, R4 = the actor: standing once the animation has ended; on frame 1's first step two
// objects, at +4.0 and -4.0, each when records are free.
SH2_ENTRY void st052_060A0480(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A0480);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st052::SAVES_060A0480);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 1 || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        launch_return(c);
        return;
    }
    GNEW_TASK(c, OBJECT_SIZE, FIRST, END, game::F_0607C074, 0x060A04B6u, 0x060A04C2u);
    c->r[14] = c->r[0];
    c->r[11] = 32;
    c->r[12] = 0;
    if (c->r[14] != 0) {
        GOBJECT_CLEAR(c, (c)->r[14], 8u, 0x060A04CCu);
        stage_ke_side_object(c, 0u - 1u, 0x00040000u);
    }
    GNEW_TASK(c, OBJECT_SIZE, FIRST, END, game::F_0607C074, 0x060A0590u, 0x060A059Cu);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        launch_return(c);
        return;
    }
    GOBJECT_CLEAR(c, (c)->r[14], 8u, 0x060A05A6u);
    stage_ke_side_object(c, 1u, 0xFFFC0000u);
    launch_return(c);
}

// 060A0C42: mode 34, R4 = the actor: standing once the animation has ended; on frame 1's first step the
// object kept in +12; through frame 1 the object held ahead, given up once it ends.
SH2_ENTRY void st052_060A0C42(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A0C42);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st052::SAVES_060A0C42);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        hold_place(c);
        return;
    }
    GNEW_TASK(c, OBJECT_SIZE, FIRST, END, game::F_0607E040, 0x060A0C68u, 0x060A0C74u);
    wr32(c->r[14] + 12, c->r[0]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        hold_place(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A0CE6u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A0CEEu, c->r[13] + 76u);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A0CF6u, c->r[13] + 100u);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A0CFEu, c->r[13] + 120u);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A0D08u, c->r[13] + 196u);
    hold_look(c);
}
// 060A0D06: the delay slot of the last block clearer's call: R4 = R4 + R13, then the colour word on.
SH2_ENTRY void st052_060A0D06(sh2_ctx *c) {
    c->r[4] += c->r[13];
    hold_look(c);
}
SH2_ENTRY void st052_060A0D16(sh2_ctx *c) {
    hold_setup(c);
}
