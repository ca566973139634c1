// The conjurer's ground wave (motion mode 31) and conjured object (33): each makes one attack object on
// the first tick of frame 2, placed in front by the facing; at the animation's end the crouch or
// standing. Frame: R14, R13 and PR pushed; R13 = the actor, R14 = the new object.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t VARIANT = 148;

void leave_to(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[13];
    pop_saves(c, st121::SAVES_0609EF58);
    GJUMP(c, to);
}
void leave(sh2_ctx *c) {
    pop_saves(c, st121::SAVES_0609EF58);
    RTS(c);
}
bool first_tick_of_frame_2(const sh2_ctx *c) {
    return rd8(c->r[13] + act::FRAME) == 2 && rd16(c->r[13] + act::FRAME_TIMER) == 0;
}

// The fields both objects take from the actor A (R13) once placed: facing, +174, +259 and +261, the
// speeds +140..+156 cleared.
void common_fields(const sh2_ctx *c) {
    const uint32_t o = c->r[14], a = c->r[13];
    for (uint32_t off : {156u, 152u, 148u, 144u, 140u}) wr32(o + off, 0);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr8(o + 259, rd8(a + 259));
    wr8(o + 261, rd8(a + 261));
}

}  // namespace

// 0609EF58: motion mode 31, the ground wave: 32.0 in front at the conjurer's height, fast and short-lived
// for a non-zero variant +148, slow otherwise; three quarters of the conjurer's scale. 0609EFBA: its frame
// test past the end test (the frame pushed, R13 the actor, R0 the animation frame).
SH2_INNER(st121_ground_wave, st121::F_0609EF58, 0x0609EFBAu)
void st121_ground_wave(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609EFBAu) {
        if (c->r[0] != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return leave(c);
    } else {
        push_saves(c, st121::SAVES_0609EF58);
        c->r[13] = c->r[4];
        if (rds8(c->r[13] + act::ANIM_END) == 1) return leave_to(c, game::F_0606AA36);
        if (!first_tick_of_frame_2(c)) return leave(c);
    }
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607BA42, 0x0609EFD4u, 0x0609EFE2u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return leave(c);
    GOBJECT_CLEAR(c, (c)->r[14], 8u, 0x0609EFECu);
    const uint32_t o = c->r[14], a = c->r[13];
    const int32_t s = rds16(a + act::SCALE);
    wr8(o + 186, 0);
    wr8(o + act::ACTION, 66);
    wr8(o + act::MOTION, 6);
    wr16(o + act::COLOUR, 0x1840);
    wr32(o + act::X, rd32(a + act::X) - (stage_ke_facing_sign(a) * (uint32_t)s << 13));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    const bool fast = rd32(a + VARIANT) != 0;
    wr32(o + act::VX, fast ? 0x00060000u : 0x00020000u);
    wr8(o + 92, fast ? 3 : 6);
    wr16(o + 182, fast ? 8 : 32);
    wr16(o + act::SCALE, (uint32_t)(3 * (s / 4)));
    common_fields(c);
    leave(c);
}

namespace {
void conjured_fields(sh2_ctx *c);
}  // namespace

// 0609F328: motion mode 33, the conjured object: 64.0, 160.0 or 320.0 in front by the variant +148 (any
// other variant leaves the X as prepared), then the sound 31.
SH2_ENTRY void st121_0609F328(sh2_ctx *c) {
    push_saves(c, st121::SAVES_0609EF58);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) return leave_to(c, game::F_0606AA00);
    if (!first_tick_of_frame_2(c)) return leave(c);
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607C524, 0x0609F344u, 0x0609F352u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return leave(c);
    GOBJECT_CLEAR(c, (c)->r[14], 8u, 0x0609F35Cu);
    conjured_fields(c);
}
// 0609F392: inside the conjured object's fields (R14 = the object, R13 = the actor): before it in the
// fields lie only stores of constants and of the actor's fields (the X by the variant), and no call (the
// sound 31 is the tail), so the row stores the fields again from the first.
SH2_ENTRY void st121_0609F392(sh2_ctx *c) {
    conjured_fields(c);
}

namespace {

// The conjured object's fields (R14 = it, R13 = the actor), then the sound 31 by a jump.
void conjured_fields(sh2_ctx *c) {
    {
        const uint32_t o = c->r[14], a = c->r[13];
        const uint32_t f = (uint32_t)rds8(a + act::FACING);
        wr8(o + 186, 0);
        wr8(o + act::ACTION, 70);
        wr8(o + act::MOTION, 20);
        wr16(o + act::COLOUR, 0x50);
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr8(o + 92, 2);
        if (rd32(a + VARIANT) == 0)
            wr32(o + act::X, rd32(a + act::X) - (f * 0x00800000u - 0x00400000u));
        else if (rd32(a + VARIANT) == 1)
            wr32(o + act::X, rd32(a + act::X) - (f * 0x01400000u - 0x00A00000u));
        else if (rd32(a + VARIANT) == 2)
            wr32(o + act::X, rd32(a + act::X) - (f * 0x02800000u - 0x01400000u));
        wr32(o + act::VX, 0);
        common_fields(c);
        wr16(o + act::SCALE, rd16(a + act::SCALE));
    }
    c->r[4] = 31;
    pop_saves(c, st121::SAVES_0609EF58);
    GJUMP(c, k0::F_060082B4);
}

}  // namespace
