// ST031.BIN's kind E's motion mode 32, the beam, written once against ST031.BIN's addresses for the
// stages that hold the kind at a shift (ST281.BIN's flyer, 0x4E64 higher): the colour cycle of step 0,
// then the beam from the emitter point beside the fighter to a target point that sweeps across the
// depth, with its objects; standing or flight once the animation has ended.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

void beam_return(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_0609A044);
    RTS(c);
}

// The emitter point beside the fighter in R14 into the three longwords at p; f = its facing sign.
void emitter_point(sh2_ctx *c, uint32_t p, uint32_t f) {
    wr32(p + 0, rd32(c->r[14] + act::X) - f * (uint32_t)rds16(c->r[14] + act::SCALE_X) * 0x1C00u);
    wr32(p + 4, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6200u);
    wr32(p + 8, rd32(c->r[14] + act::DEPTH) - 0x00040000u);
}

}  // namespace

// 0609A044 (canonical): mode 32, R4 = the actor. 0609A0EC: at the source object's test (T = the timer
// is 0; the frame pushed, R14 = the actor, R12 = 0). 0609A156: at the source object's place, past its
// first fields (R13 = the object, R0 = 166, R2 = the facing sign).
SH2_BODY(stg_0609A044, st031::F_0609A044, st031::F_0609A0EC, st031::F_0609A156)
void stg_0609A044(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st031::F_0609A0EC) goto source_test;  // the selector is compared unmapped
    if (entry == st031::F_0609A156) goto source_place;
    push_saves(c, st031::SAVES_0609A044);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        const bool landed = (int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR);
        c->r[4] = c->r[14];
        pop_saves(c, st031::SAVES_0609A044);
        GJUMP(c, landed ? game::F_0606AA00 : img(m, st031::F_0609963A));
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 15u, img(m, 0x0609A06Cu));
        c->r[4] = rd32(game::COLOUR_DATA + 12) + (c->r[0] << 5);
        c->r[5] = (rds16(c->r[14] + act::COLOUR) & 0x3FFu) + 0x410u;
        c->r[6] = 15;
        GCALL(c, game::F_06063B00, img(m, 0x0609A082u));
    }
    if (rd8(c->r[14] + act::FRAME) != 1) {
        beam_return(c);
        return;
    }
    c->r[12] = 0;
    GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 6u, img(m, 0x0609A096u));
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609A0A0u), 33u);
    c->t = rd16(c->r[14] + act::FRAME_TIMER) == 0;
source_test:
    if (c->t) {
        GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607C074, img(m, 0x0609A0F8u), img(m, 0x0609A104u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, img(m, 0x0609A10Eu));
            wr16(c->r[13] + 182, 16);
            wr8(c->r[13] + act::KIND, c->r[12]);
            wr8(c->r[13] + act::MOTION, 28);
            wr8(c->r[13] + act::BOX_PAT, 4);
            wr16(c->r[13] + act::COLOUR, 0x1850);
            c->r[0] = 166;
            c->r[2] = stage_ke_facing_sign(c->r[14]);
        source_place:
            emitter_point(c, c->r[13] + act::X, c->r[2]);
            for (uint32_t o : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX})
                wr32(c->r[13] + o, c->r[12]);
            wr32(c->r[13] + act::MOTION_WORD, 16);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + act::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 8));
        }
    }
    emitter_point(c, game::EFFECT_REQUEST, stage_ke_facing_sign(c->r[14]));
    wr32(game::EFFECT_REQUEST + 12, rd32(c->r[14] + act::VX));
    wr32(game::EFFECT_REQUEST + 16, rd32(c->r[14] + act::VHEIGHT));
    wr32(game::EFFECT_REQUEST + 20, rd32(c->r[14] + act::VDEPTH));
    wr16(game::EFFECT_REQUEST + 24, 0x1858);
    GCALL_ARGS(c, game::F_0606FDA0, img(m, 0x0609A1B0u), game::EFFECT_REQUEST);
    GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 2u, img(m, 0x0609A1BAu));
    if (c->r[0] == 0) {
        GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607B5EA, img(m, 0x0609A1C6u), img(m, 0x0609A1D2u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, img(m, 0x0609A1DCu));
            wr8(c->r[13] + act::KIND, c->r[12]);
            wr8(c->r[13] + act::ACTION, 71);
            wr8(c->r[13] + act::MOTION, 6);
            wr16(c->r[13] + act::MODE_TIMER, 32);
            wr16(c->r[13] + act::COLOUR, 0x1840);
            wr32(c->r[13] + act::X, rd32(c->r[14] + act::VX));
            wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::VHEIGHT));
            wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::VDEPTH));
            for (uint32_t o : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX})
                wr32(c->r[13] + o, c->r[12]);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
            wr16(c->r[13] + act::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 4) * 3);
            wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609A28Cu), c->r[14], c->r[13]);
            wr32(c->r[13] + act::AHEIGHT, 23);
        }
    }
    wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) - 0x00180000u);
    beam_return(c);
}
