// The glider's special (motion mode 29): on the first tick of frame 2 two attack objects (the first with
// the sound 32, the second kept at the glider's +196), on the first tick of frame 5 a third ahead; at the
// animation's end the exhausted action when the points have gone below zero, else standing. Frame: R14
// to R8, PR and MACL pushed, a word below them holding L = 8 x the stat byte +268 as a halfword; R14 =
// the glider, R13 = the new object.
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

constexpr uint32_t KEPT = 196;  // u32 the second object

void close_frame(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st121::SAVES_0609CCE4);
}

// The first (raised 0x6A00, at the glider's X) or third object (ahead 0x2400, raised 0x4000) in R13.
void place(const sh2_ctx *c, bool third) {
    const uint32_t o = c->r[13], a = c->r[14];
    const uint32_t sy = (uint32_t)rds16(a + act::SCALE_Y);
    wr32(o + 8, a);
    wr32(o + act::X,
         third ? rd32(a + act::X) - stage_ke_facing_sign(a) * (uint32_t)rds16(a + act::SCALE_X) * 0x2400u
               : rd32(a + act::X));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (third ? sy << 14 : sy * 0x6A00u));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr16(o + act::COLOUR, 0x1850);
    wr16(o + act::SCALE, (uint32_t)rds16(a + act::SCALE) + (uint32_t)rds16(c->r[15]));
    wr16(o + act::DEPTH_BIAS, (uint32_t)rds16(a + act::DEPTH_BIAS) + 1);
    wr16(o + 176, third ? 256 : 0);
    wr16(o + act::MODE_TIMER, 16);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr8(o + 259, rd8(a + 259));
    wr8(o + 261, rd8(a + 261));
}

}  // namespace

// 0609CCE4: motion mode 29 of glider R4, the special (R8 = the record count service, R9 = 0xB0, R10 =
// the allocator, R11 = 320, R12 = 0x210: the objects' allocation).
// 0609CDD6: the first object's fields (R13 = it, R0 = 168, R3 = 0x6A00, R4 = 0), its stats and the sound.
// 0609CE74: the second object's fields (R5 = R13 = it, R0 = 261), its address at +196, its stats.
// Each writes all of its object's fields: the ones the guest has written before it get the same values.
SH2_INNER(st121_glider_mode29, st121::F_0609CCE4, 0x0609CDD6u, 0x0609CE74u)
void st121_glider_mode29(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609CDD6u) goto first_fields;
    if (e == 0x0609CE74u) goto second_fields;
    push_saves(c, st121::SAVES_0609CCE4);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], 8u * rd8(c->r[14] + 268));
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        const uint32_t to = (int32_t)rds16(c->r[14] + act::GAUGE) >= 0 ? game::F_0606AA00 : game::F_0606C4EC;
        c->r[4] = c->r[14];
        close_frame(c);
        GJUMP(c, to);
    }
    c->r[8] = k0::F_060094F4, c->r[9] = 0xB0, c->r[10] = k0::F_06009478, c->r[11] = 320, c->r[12] = 0x210;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 2) {
        GNEW_TASK_VIA(c, c->r[8], c->r[10], c->r[11], c->r[9], c->r[12], game::F_0607D306, 0x0609CD10u,
                      0x0609CD1Eu);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609CD28u);
        first_fields:
            place(c, false);
            GCALL_ARGS(c, game::F_0606F434, 0x0609CE0Au, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609CE14u, 32u);
        }
        GNEW_TASK_VIA(c, c->r[8], c->r[10], c->r[11], c->r[9], c->r[12], game::F_0607CBDA, 0x0609CE24u,
                      0x0609CE32u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609CE3Cu);
        second_fields:
            const uint32_t o = c->r[13], a = c->r[14];
            wr32(o + 8, a);
            wr16(o + act::FRAME_TIMER, 56);
            wr16(o + act::SCALE, rd16(a + act::SCALE));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr8(o + 259, rd8(a + 259));
            wr8(o + 261, rd8(a + 261));
            wr32(a + KEPT, o);
            GCALL_ARGS(c, game::F_0606F434, 0x0609CE80u, c->r[14], c->r[13]);
        }
    } else if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 5) {
        GNEW_TASK_VIA(c, c->r[8], c->r[10], c->r[11], c->r[9], c->r[12], game::F_0607D306, 0x0609CE98u,
                      0x0609CEA6u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609CEB0u);
            place(c, true);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            close_frame(c);
            GJUMP(c, game::F_0606F434);
        }
    }
    close_frame(c);
    RTS(c);
}
