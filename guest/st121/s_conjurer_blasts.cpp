// The conjurer's standing blast (motion mode 29) and travelling blast (30): on frame 1's first tick a
// flash with six sparks at the hand and the sound 40, on its tick 16 the blast object at the blast
// distance +148 in front with the sound 32; standing once the animation ends. Frame: R14, R13, R12 and
// PR pushed; R14 = the actor, R13 = the spawn request and R12 = the sparks left, then R13 = the blast
// object.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST, DISTANCE = 148;

struct blast {
    uint32_t at;  // the routine's address (the flash's return points follow it)
    uint16_t look;
    uint32_t handler;
    bool travels;
    uint16_t life;
    uint32_t object_at, stats_ret;  // the blast object's record count's return point; its stat copy's
};
// The standing blast's object: its fields run up to its entry 0609EBF0 (the +180 store), so its calls lie
// around it.
constexpr blast STANDING{0x0609E962u, 0x1850, game::F_0607D306, false, 64, 0x0609EB82u, 0x0609EC10u};
constexpr blast TRAVELLING{0x0609EC38u, 0x1840, game::F_0607DBEE, true, 32, 0x0609ECD8u, 0x0609ED58u};

void leave(sh2_ctx *c) {
    pop_saves(c, st121::SAVES_0609E962);
    RTS(c);
}

void blast_fields(sh2_ctx *c, const blast &b);

void run_blast(sh2_ctx *c, const blast &b) {
    push_saves(c, st121::SAVES_0609E962);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st121::SAVES_0609E962);
        GJUMP(c, game::F_0606AA00);
    }
    const int32_t f = rds8(c->r[14] + act::FACING);
    if (rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        const uint32_t a = c->r[14], s = (uint32_t)rds16(a + act::SCALE);
        c->r[13] = DESC;
        wr32(DESC + 4, rd32(a + act::X) - (uint32_t)(2 * f - 1) * s * 0x3E00u);
        wr32(DESC + 8, rd32(a + act::HEIGHT) - s * 0x4600u);
        wr32(DESC + 12, rd32(a + act::DEPTH));
        for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(DESC + off, 0);
        wr16(DESC + 42, s);
        wr8(DESC + 52, 17);
        wr8(DESC + 54, 0);
        wr16(DESC + 50, b.look);
        wr8(DESC + 55, (uint32_t)f);
        wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) - 1);
        GCALL_ARGS(c, game::F_06077FFC, b.at + 0x40, c->r[13]);
        wr8(c->r[13] + 52, 22);
        wr8(c->r[13] + 54, 1);
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
        for (c->r[12] = 6; c->r[12] != 0; c->r[12] -= 1) {
            GCALL(c, k0::F_06012336, b.at + 0x50);
            GBINARY(c, k0::F_0601B86C, c->r[0], 384u, b.at + 0x58);
            wr32(c->r[13] + 16, (c->r[0] - 192) * (uint32_t)rds16(c->r[14] + act::SCALE));
            GCALL(c, k0::F_06012336, b.at + 0x66);
            wr32(c->r[13] + 20, 0u - (c->r[0] & 0xFF) * (uint32_t)rds16(c->r[14] + act::SCALE));
            wr32(c->r[13] + 32, (uint32_t)rds16(c->r[14] + act::SCALE) * 16);
            GCALL_ARGS(c, game::F_06077FFC, b.at + 0x7A, c->r[13]);
        }
        GCALL_ARGS(c, k0::F_060082B4, b.at + 0x86, 40u);
        return leave(c);
    }
    if (rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 16) {
        GNEW_TASK(c, 320u, 0xB0u, 0x210u, b.handler, b.object_at, b.object_at + 0x0E);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) return leave(c);
        GOBJECT_CLEAR(c, (c)->r[13], 8u, b.object_at + 0x18);
        return blast_fields(c, b);
    }
    leave(c);
}

// The blast object's fields (R13 = it, R14 = the actor), its stat bytes, then the sound 32 by a jump.
void blast_fields(sh2_ctx *c, const blast &b) {
    {
        const uint32_t o = c->r[13], a = c->r[14];
        wr16(o + act::COLOUR, b.look);
        wr32(o + act::X, rd32(a + act::X) - (((uint32_t)(2 * rds8(a + act::FACING) - 1) * rd32(a + DISTANCE) *
                                              (uint32_t)rds16(a + act::SCALE_X))
                                             << 8));
        wr32(o + act::HEIGHT, 0);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        if (b.travels) {
            wr32(o + act::VX, 0x00040000u);
            for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) wr32(o + off, 0);
        }
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
        wr16(o + act::SCALE, rd16(a + act::SCALE));
        wr16(o + act::MODE_TIMER, b.life);
        wr16(o + 176, 0);
        wr8(o + 259, rd8(a + 259));
        wr8(o + 261, rd8(a + 261));
        wr32(o + 8, a);
    }
    GCALL_ARGS(c, game::F_0606F434, b.stats_ret, c->r[14], c->r[13]);
    c->r[4] = 32;
    pop_saves(c, st121::SAVES_0609E962);
    GJUMP(c, k0::F_060082B4);
}

}  // namespace

// 0609E962: motion mode 29, the standing blast.
SH2_ENTRY void st121_0609E962(sh2_ctx *c) {
    run_blast(c, STANDING);
}

// 0609EBF0: the standing blast's object inside its fields (R13 = the object, R14 = the actor, R0 = 180,
// R3 = 0): before it in the fields lie only stores of constants and of the actor's place, facing, depth
// bias and scale, and no call (its stat copy comes after), so the row stores the fields again from the
// first.
SH2_ENTRY void st121_0609EBF0(sh2_ctx *c) {
    blast_fields(c, STANDING);
}

// 0609EC38: motion mode 30, the travelling blast (4.0 per frame).
SH2_ENTRY void st121_0609EC38(sh2_ctx *c) {
    run_blast(c, TRAVELLING);
}
