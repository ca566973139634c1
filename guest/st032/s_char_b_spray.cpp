// Character B's two-shot launch (a missile on animation frame 3 with a companion that follows the
// actor, a second missile further ahead on frame 5) and its rotating spray (a projectile on every even
// tick of frame 3, its direction turning with the tick).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The spray's exit tail is a TVS.BIN routine, held in guest/common.
SH2_SAME(0x0609F392, tvs_06064BAA)

namespace {

constexpr uint32_t COMPANION = 196;  // u32 the actor's companion object

// The five block clears of a new object at R13, then the fields the launch gives a missile.
enum launch_point : uint32_t {
    // 0609F058: the two-shot launch, R4 = the actor.
    L_START = 0x0609F058u,
    // 0609F224: its frame-5 test, R0 = the frame, R14 = the actor, R8 to R12 the allocation registers.
    L_FRAME5 = 0x0609F224u,
    // 0609F282: after the second missile's allocation, R13 = the missile or 0.
    L_SECOND = 0x0609F282u,
    // 0609F328: the exit, R4 = the actor, R5 = the second missile: the stats copy as the tail call.
    L_EXIT = 0x0609F328u,
};

void missile_fields(sh2_ctx *c, uint32_t ahead, uint32_t up, uint16_t h180, uint16_t h176) {
    const uint32_t p = c->r[13], a = c->r[14];
    const uint32_t dir = 2 * rds8(a + act::FACING) - 1;
    wr16(p + act::COLOUR, 0x1850);
    c->macl = rds16(a + act::SCALE_X) * dir;
    wr32(p + act::X, rd32(a + act::X) - c->macl * ahead);
    c->macl = rds16(a + act::SCALE_Y) * up;
    wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(p + act::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
    wr16(p + act::MODE_TIMER, h180);
    wr16(p + 176, h176);
    wr8(p + act::BIT, rd8(a + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(p + 8, a);
}

// A run of three records from R8 to R12 with the handler: the count through R9, the run through R11.
#define ALLOCATE_SPRAY(c, handler, ret0)                                                                     \
    do {                                                                                                     \
        GCALL_ARGS((c), (c)->r[9], (ret0), (c)->r[10]);                                                      \
        GCALL_ARGS((c), (c)->r[11], (ret0) + 14, (c)->r[8], (c)->r[12], (c)->r[0], (handler));               \
        (c)->r[13] = (c)->r[0];                                                                              \
    } while (0)

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_0609F058);
    RTS(c);
}

}  // namespace

SH2_INNER(st032_launch, 0x0609F058u, 0x0609F224u, 0x0609F282u, 0x0609F328u)
void st032_launch(sh2_ctx *c, uint32_t p) {
    switch (p) {
    case L_FRAME5: goto frame5;
    case L_SECOND: goto second;
    case L_EXIT: goto exit;
    case L_START: break;
    }
    push_saves(c, st032::SAVES_0609F058);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd8(c->r[14] + act::STATS + 2) * 16u);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        const bool spent = (int32_t)rds16(c->r[14] + act::GAUGE) < 0;
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, st032::SAVES_0609F058);
        GJUMP(c, spent ? game::F_0606C4EC : game::F_0606AA00);
    }
    c->r[8] = 0xB0, c->r[9] = k0::F_060094F4, c->r[10] = 0x140, c->r[11] = k0::F_06009478, c->r[12] = 0x210;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 3) {
        ALLOCATE_SPRAY(c, game::F_0607D306, 0x0609F08Au);
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609F0A8u);
            missile_fields(c, 0x800, 0x7000, 16, 0);
            GCALL_ARGS(c, game::F_0606F434, 0x0609F13Cu, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609F144u, 32u);
        }
        ALLOCATE_SPRAY(c, game::F_0607CBDA, 0x0609F150u);
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609F16Eu);
            {
                const uint32_t o = c->r[13], a = c->r[14];
                wr32(o + 8, a);
                wr16(o + act::FRAME_TIMER, 56);
                wr8(o + act::BIT, rd8(a + act::BIT));
                wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
                wr16(o + act::SCALE, rd16(a + act::SCALE));
                wr8(o + act::FACING, rd8(a + act::FACING));
                wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
                wr32(a + COMPANION, o);
            }
            GCALL_ARGS(c, game::F_0606F434, 0x0609F20Eu, c->r[14], c->r[13]);
        }
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        leave(c);
        return;
    }
    c->r[0] = rd8(c->r[14] + act::FRAME);
frame5:
    if (c->r[0] != 5) {
        leave(c);
        return;
    }
    ALLOCATE_SPRAY(c, game::F_0607D306, 0x0609F232u);
    c->t = c->r[13] == 0;
second:
    if (c->r[13] == 0) {
        leave(c);
        return;
    }
    GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609F28Eu);
    missile_fields(c, 0x2800, 0x4400, 32, 0x100);
    c->r[4] = c->r[14], c->r[5] = c->r[13];
exit:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_0609F058);
    GJUMP(c, game::F_0606F434);
}

// 0609F356: the rotating spray, R4 = the actor.
// The spray: one projectile on every even tick of frame 3, at angle tick x 32.
SH2_ENTRY void st032_0609F356(sh2_ctx *c) {
    push_saves(c, st032::SAVES_0609F356);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    c->r[11] = 256;
    c->r[12] = rd8(c->r[13] + act::STATS + 2) * 16u + 256u;
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        if ((int32_t)rds16(c->r[13] + act::GAUGE) < 0) {
            // The shared tail pops R12 to R14 and jumps to R2; PR and MACL come off first.
            c->r[2] = game::F_0606C4EC;
            c->r[15] += 8;
            c->macl = rd32(c->r[15]);
            c->pr = rd32(c->r[15] + 4);
            c->r[11] = rd32(c->r[15] + 8);
            c->r[15] += 12;
            GJUMP(c, st032::F_0609F392);
        }
        c->r[15] += 8;
        pop_saves(c, st032::SAVES_0609F356);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 3) goto leave;
    GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 64u, 0x0609F3B8u);
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609F3C2u, 35u);
    GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 2u, 0x0609F3CEu);
    if (c->r[0] != 0) goto leave;
    GCALL_ARGS(c, k0::F_06009764, 0x0609F3DCu, (rds16(c->r[13] + act::FRAME_TIMER) * 32u) & 0x3FFu);
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609F3E8u, (rds16(c->r[13] + act::FRAME_TIMER) * 32u) & 0x3FFu);
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609F3F2u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609F400u, 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto leave;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609F40Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609F412u, c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609F41Au, c->r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609F422u, c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609F42Au, c->r[14] + 196);
    {
        const uint32_t p = c->r[14], a = c->r[13];
        const uint32_t dir = 2 * rds8(a + act::FACING) - 1;
        wr8(p + act::KIND, 1);
        wr8(p + act::ACTION, 17);
        wr8(p + act::MOTION, 22);
        wr16(p + act::COLOUR, 0x1850);
        c->macl = rds16(a + act::SCALE_X) * dir;
        wr32(p + act::X, rd32(a + act::X) - c->macl * 0x800u);
        c->macl = rds16(a + act::SCALE_Y) * 0x9000u;
        wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
        wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    }
    GDIVIDE(c, rds16(c->r[15] + 4) * 8u, c->r[11], 0x0609F47Au);
    wr32(c->r[14] + act::VX, (uint32_t)((int16_t)c->r[12] * (int16_t)c->r[0]));
    wr32(c->r[14] + act::VHEIGHT, 0x80000);
    GDIVIDE(c, rds16(c->r[15]) * 8u, c->r[11], 0x0609F48Eu);
    {
        const uint32_t p = c->r[14], a = c->r[13];
        wr32(p + act::VDEPTH, (uint32_t)((int16_t)c->r[12] * (int16_t)c->r[0]));
        wr32(p + act::AX, 0);
        wr32(p + act::AHEIGHT, 0xFFFFC000u);
        wr32(p + act::MOTION_WORD, 0);
        wr8(p + act::FACING, rd8(a + act::FACING));
        wr16(p + 176, 0);
        wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr16(p + act::SCALE, c->r[12]);
        wr16(p + 182, 64);
        wr8(p + act::BIT, rd8(a + act::BIT) - 4);
        wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    }
    c->r[4] = c->r[13], c->r[5] = c->r[14];
    c->r[15] += 8;
    pop_saves(c, st032::SAVES_0609F356);
    GJUMP(c, game::F_0606F434);
leave:
    c->r[15] += 8;
    pop_saves(c, st032::SAVES_0609F356);
    RTS(c);
}

#undef ALLOCATE_SPRAY
