// The conjurer's volley (motion mode 32): on every fourth tick of frame 4 below 32 one projectile in
// front at a random height above the conjurer, the sound 29 and an effect at the conjurer; standing once
// the animation ends. Frame: R14, R13, R12 and PR pushed; R13 = the actor, R14 = the projectile, R12 = 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;

void leave(sh2_ctx *c) {
    pop_saves(c, st121::SAVES_0609E962);
    RTS(c);
}

}  // namespace

namespace {
void volley_effect(sh2_ctx *c);
}  // namespace

// 0609F0DE: motion mode 32, the volley. Its projectile's stat copy and the sound 29 return past the
// projectile's entry 0609F224.
SH2_ENTRY void st121_0609F0DE(sh2_ctx *c) {
    push_saves(c, st121::SAVES_0609E962);
    c->r[13] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st121::SAVES_0609E962);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 4 || (int32_t)rds16(c->r[13] + act::FRAME_TIMER) >= 32) return leave(c);
    GBINARY(c, k0::F_0601B7A4, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 4u, 0x0609F10Cu);
    if (c->r[0] != 0) return leave(c);
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609F11Cu, 0x0609F12Au);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return leave(c);
    GOBJECT_CLEAR(c, (c)->r[14], 8u, 0x0609F134u);
    wr8(c->r[14] + 186, 1);
    wr8(c->r[14] + act::ACTION, 7);
    wr8(c->r[14] + act::MOTION, 4);
    wr16(c->r[14] + act::COLOUR, 0x40);
    wr32(c->r[14] + act::X,
         rd32(c->r[13] + act::X) -
             (stage_ke_facing_sign(c->r[13]) * (uint32_t)rds16(c->r[13] + act::SCALE_X) << 13));
    GCALL(c, k0::F_06012336, 0x0609F17Cu);
    GBINARY(c, k0::F_0601B86C, c->r[0], 48u, 0x0609F184u);
    {
        const uint32_t o = c->r[14], a = c->r[13];
        wr32(o + act::HEIGHT,
             rd32(a + act::HEIGHT) - ((c->r[0] + 8) * (uint32_t)rds16(a + act::SCALE_Y) << 8));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::VX, 0x00040000u);
        for (uint32_t off : {156u, 152u, 148u, 144u, 140u}) wr32(o + off, c->r[12]);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
        wr16(o + act::SCALE, rd16(a + act::SCALE));
        wr16(o + 182, 48);
        wr8(o + 259, rd8(a + 259));
        wr8(o + 261, rd8(a + 261));
        wr32(o + 8, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609F23Cu, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609F246u, 29u);
    volley_effect(c);
}

// 0609F282: inside the volley effect's fill (R4 = the request, R2 = 16, R13 = the actor, R12 = 0), past
// the sound 29: before it in the fill lie only stores of the actor's place, scale, look, facing and depth
// bias, R12 = 0 and constants, and no call, so the row fills the request again from the first field,
// then spawns the effect by a jump.
SH2_ENTRY void st121_0609F282(sh2_ctx *c) {
    volley_effect(c);
}

namespace {

// The volley effect at the conjurer (R13 = it, R12 = 0): the request's fields, then its spawn by a jump.
void volley_effect(sh2_ctx *c) {
    {
        const uint32_t a = c->r[13];
        wr32(DESC + 4, rd32(a + act::X));
        wr32(DESC + 8, rd32(a + act::HEIGHT));
        wr32(DESC + 12, rd32(a + act::DEPTH));
        for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(DESC + off, c->r[12]);
        wr16(DESC + 42, rd16(a + act::SCALE));
        wr8(DESC + 52, 16);
        wr8(DESC + 54, c->r[12]);
        wr16(DESC + 50, rd16(a + act::COLOUR) | 0x1800u);
        wr8(DESC + 55, rd8(a + act::FACING));
        wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
    }
    c->r[4] = DESC;
    pop_saves(c, st121::SAVES_0609E962);
    GJUMP(c, game::F_06077FFC);
}

}  // namespace
