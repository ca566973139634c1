// ST031.BIN's kind E's motion modes 28 (two spinning objects launched to either side) and 34 (a child
// object held ahead of it through animation step 1), written once against ST031.BIN's addresses for the
// stages that hold the kind at a shift (ST281.BIN's flyer, 0x4E64 higher).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

void st122_0609FE90(sh2_ctx *c);  // R0 = 187: the object R14's scale from actor R13, the frame popped

namespace {

constexpr uint32_t OBJECT_SIZE = 0x140, FIRST = 176, END = 0x210;

void launch_return(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_06099B94);
    RTS(c);
}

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

// 06099B94 (canonical): mode 28, R4 = the actor: standing once the animation has ended; on step 1's
// first frame two spinning objects, ahead at +4.0 and behind at -4.0, each when records are free; the
// one behind ends in the shared scale store. 06099BCA: the return (the frame pushed).
SH2_BODY(stg_06099B94, st031::F_06099B94, st031::F_06099BCA)
void stg_06099B94(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st031::F_06099BCA) return launch_return(c);  // the selector is compared unmapped
    push_saves(c, st031::SAVES_06099B94);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st031::SAVES_06099B94);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 1 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return launch_return(c);
    c->r[11] = 32;
    c->r[12] = 0;
    GNEW_TASK(c, OBJECT_SIZE, FIRST, END, game::F_0607C074, img(m, 0x06099BDEu), img(m, 0x06099BEAu));
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        GOBJECT_CLEAR(c, (c)->r[14], 8u, img(m, 0x06099BF4u));
        stage_ke_side_object(c, 0u - 1u, 0x00040000u);
    }
    GNEW_TASK(c, OBJECT_SIZE, FIRST, END, game::F_0607C074, img(m, 0x06099CA4u), img(m, 0x06099CB0u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return launch_return(c);
    GOBJECT_CLEAR(c, (c)->r[14], 8u, img(m, 0x06099CBAu));
    stage_ke_side_object(c, 1u, 0xFFFC0000u);
    c->r[0] = act::FACING;
    st122_0609FE90(c);
}

// 0609A356 (canonical): mode 34, R4 = the actor: standing once the animation has ended; on step 1's
// first frame the child object kept in +12; through step 1 the child held ahead, dropped once it
// leaves. 0609A41E: the child's fields past its clears (R13 = the child, R2 = its colour 0x1870).
// 0609A488: the hold (R4 = the child, R3 = the facing byte). R14 = the actor, the frame pushed at both.
SH2_BODY(stg_0609A356, st031::F_0609A356, st031::F_0609A41E, st031::F_0609A488)
void stg_0609A356(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st031::F_0609A488) return hold_child(c);  // the selector is compared unmapped
    if (entry == st031::F_0609A41E) goto fields;
    push_saves(c, st031::SAVES_0609A356);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st031::SAVES_0609A356);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, OBJECT_SIZE, FIRST, END, game::F_0607E040, img(m, 0x0609A37Cu), img(m, 0x0609A388u));
        c->r[13] = c->r[0];
        wr32(c->r[14] + 12, c->r[13]);
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, img(m, 0x0609A392u));
            c->r[2] = 0x1870;
        fields:
            wr16(c->r[13] + act::COLOUR, c->r[2]);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + act::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) + 4);
            wr16(c->r[13] + act::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 4));
            wr16(c->r[13] + act::MODE_TIMER, 16);
            wr16(c->r[13] + 176, 0x01A0);
            wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + 8, c->r[14]);
            // The copy's return point lies past the fields, which begin at 0609A41E.
            GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609A45Au), c->r[14], c->r[13]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd32(c->r[14] + 12) == 0) return hold_return(c);
    c->r[4] = rd32(c->r[14] + 12);
    if (rd16(c->r[4] + act::STATE) >= 2) wr32(c->r[14] + 12, 0);
    c->r[0] = act::FACING;
    c->r[3] = rds8(c->r[14] + c->r[0]);
    hold_child(c);
}
