// Kind E's motion mode 33 (action 217, the 32-point gauge move): on the first tick of animation frame 2
// one 320-byte object at the actor's height, 64, 160 or 320 units in front by the distance variant the
// starter left at +148, and sound 31; standing at the animation's end.
//
// Registers: R13 = the actor, R14 = the object.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st052::SAVES_060A37C0;
constexpr uint32_t VARIANT = act::AX;  // s32 the distance variant, 0 to 2

}  // namespace

// 060A37C0: motion mode 33, R4 = the actor.
SH2_ENTRY void st052_060A37C0(sh2_ctx *c) {
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    GNEW_TASK(c, 320, 176, 528, game::F_0607C524, 0x060A37E4u, 0x060A37F0u);
    if (c->r[0] == 0) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A37FCu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A3804u, c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A380Cu, c->r[14] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A3814u, c->r[14] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A381Cu, c->r[14] + act::STATUS_OBJ);
    const uint32_t a = c->r[13], o = c->r[14];
    wr8(o + act::KIND, 0);
    wr8(o + act::ACTION, 70);
    wr8(o + act::MOTION, 20);
    wr16(o + act::COLOUR, 80);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr8(o + act::FRAME_LEN, 2);
    const uint32_t sign = 2 * rds8(a + act::FACING) - 1;
    if (rd32(a + VARIANT) == 0) wr32(o + act::X, rd32(a + act::X) - sign * 0x00400000u);
    if (rd32(a + VARIANT) == 1) wr32(o + act::X, rd32(a + act::X) - sign * 0x00A00000u);
    if (rd32(a + VARIANT) == 2) wr32(o + act::X, rd32(a + act::X) - sign * 0x01400000u);
    for (uint32_t f : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX})
        wr32(o + f, 0);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    c->r[0] = act::DEPTH_BIAS;
    wr16(o + c->r[0], rd16(a + c->r[0]));
    c->r[4] = 31;
    GJUMP(c, st052::F_060A3904);
}

// 060A3904: R0 = 174, R4 = 31, R13 = the actor, R14 = the object: +259 and +261 copied, the registers
// restored, sound R4 as a tail call.
SH2_ENTRY void st052_060A3904(sh2_ctx *c) {
    wr8(c->r[14] + 259, rd8(c->r[13] + 259));
    wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    pop_saves(c, S);
    GJUMP(c, k0::F_060082B4);
}
