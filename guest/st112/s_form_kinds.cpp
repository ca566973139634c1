// The change-of-form actor and the destructible actor: another stage's kind with its two types, whose
// change (motion mode 26), motion steps and per-frame hold are held through the module's second map
// (guest/common/stage_held_transform.cpp, guest/common/stage_held_destructible.cpp). Here the set-up,
// the two action starters and the change's entry inside its second spark burst.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609FEFC, st032_060A460C)  // the set-up: parameter block 0609420C, scale 1.0

namespace {

// A starter at `entry` (R14 and PR saved): the restart and the clearing, the action and the motion mode,
// the stance and the carried speed 0. Only as the last statement of an entry.
void start(sh2_ctx *c, uint32_t entry, uint8_t action, uint8_t mode) {
    push_saves(c, st112::SAVES_0609FF18);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, entry + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, entry + 0x12u, c->r[14]);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, mode);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st112::SAVES_0609FF18);
    RTS(c);
}

}  // namespace

// 0609FF18: the change of form: action 68, motion mode 26.
SH2_ENTRY void st112_0609FF18(sh2_ctx *c) {
    start(c, 0x0609FF18u, 68, 26);
}

// 060A0104: the change's second spark burst past its store of the request's +16 (R14 = the actor, R13 =
// the effect request, R0 = the depth's offset, R9 = the effect routine, R10 = the random routine, R11 =
// the absolute value, the frame of the change pushed): the second point's depth, the line count, a kind
// of 81 to 86 drawn, the two effects; then the first tick of frame 4: sound 0x26, the ramp toward white
// and the glow object at the actor's feet.
SH2_ENTRY void st112_060A0104(sh2_ctx *c) {
    const sh2_saves &S = st112::SAVES_0609FF44;
    wr32(c->r[13] + 20, rd32(c->r[14] + c->r[0]));
    wr16(c->r[13] + 26, 4);
    GCALL(c, c->r[10], 0x060A010Au);
    GBINARY(c, k0::F_0601B86C, c->r[0], 6u, 0x060A0112u);
    GCALL_ARGS(c, c->r[11], 0x060A0118u, c->r[0]);
    wr16(c->r[13] + 24, c->r[0] + 81);
    GCALL_ARGS(c, c->r[9], 0x060A011Eu, c->r[13]);
    GCALL_ARGS(c, c->r[9], 0x060A0124u, c->r[13]);
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060082B4, 0x060A012Au, 0x26u);
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x060A013Cu, 255u, 255u, 255u);
        GCALL_ARGS(c, game::F_06063796, 0x060A0148u, c->r[12], 120u, k0::COLOUR_OFFSET_A,
                   k0::COLOUR_OFFSET_TARGET);
        GNEW_TASK(c, 212, 176, 528, game::F_06077D06, 0x060A0152u, 0x060A0160u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x060A016Cu, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x060A0174u, c->r[13] + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, 0x060A017Cu, c->r[13] + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, 0x060A0184u, c->r[13] + act::POS);
            const uint32_t a = c->r[14], o = c->r[13];
            wr32(o + obj::X, rd32(a + act::X));
            wr32(o + obj::HEIGHT, rd32(a + act::FLOOR));
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            wr16(o + obj::COLOUR, 0x1850);
            wr16(o + obj::SCALE, (uint32_t)rds16(a + act::SCALE) * 4u);
            wr8(o + obj::FACING, c->r[12]);
            wr16(o + obj::DEPTH_BIAS, rds16(a + act::DEPTH_BIAS) - 1);
            wr16(o + obj::COUNTER, 0x0100);
        }
    }
    pop_saves(c, S);
    RTS(c);
}

// 060A025E: the destruction: action 114, motion mode 17.
SH2_ENTRY void st112_060A025E(sh2_ctx *c) {
    start(c, 0x060A025Eu, 114, 17);
}
