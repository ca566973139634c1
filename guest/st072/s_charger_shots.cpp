// The charger kind's projectile modes: mode 31 (one shot in frame 2, fast or slow by the variant, then
// action 18), mode 32 (up to eight small shots at random heights through frame 4, each with a flash and
// sound effect 29, then standing) and mode 33 (one shot in frame 2 at one of three distances, sound
// effect 31, then standing).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;  // the flash's spawn request
constexpr uint32_t VARIANT = act::AX;          // s32 the variant the setters chose
constexpr uint32_t SHOT_SIZE = 320;
constexpr uint32_t SHOT_LEN = 92;     // u8 the shot's byte +92
constexpr uint32_t SHOT_RANGE = 182;  // s16 the shot's halfword +182

int32_t facing_sign(uint32_t a) {
    return 2 * rds8(a + act::FACING) - 1;
}

// The shot's run of records (R13 = the actor): its record count, then the run with `handler`; R14 = the
// run (0 when the table is full). The return points: the count, the run, then the five block clears.
struct shot_rets {
    uint32_t count, run, clear[5];
};

// The block clears of the new shot R14.
#define CLEAR_SHOT(c, rt)                                                                                    \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (rt).clear[0], (c)->r[14]);                                        \
        GCALL_ARGS((c), game::F_0606CD04, (rt).clear[1], (c)->r[14] + 76);                                   \
        GCALL_ARGS((c), game::F_0606CD3A, (rt).clear[2], (c)->r[14] + 100);                                  \
        GCALL_ARGS((c), game::F_0606CD5C, (rt).clear[3], (c)->r[14] + 120);                                  \
        GCALL_ARGS((c), game::F_0606CDB8, (rt).clear[4], (c)->r[14] + 196);                                  \
    } while (0)

#define NEW_SHOT(c, rt, handler)                                                                             \
    do {                                                                                                     \
        GCALL_ARGS((c), k0::F_060094F4, (rt).count, SHOT_SIZE);                                              \
        (c)->r[6] = (c)->r[0];                                                                               \
        GCALL_ARGS((c), k0::F_06009478, (rt).run, 0xB0u, 0x210u, (c)->r[6], (handler));                      \
        (c)->r[14] = (c)->r[0];                                                                              \
    } while (0)

constexpr shot_rets SHOT31{
    0x0609E562u, 0x0609E572u, {0x0609E57Eu, 0x0609E586u, 0x0609E58Eu, 0x0609E596u, 0x0609E59Eu}};
constexpr shot_rets SHOT32{
    0x0609E70Au, 0x0609E71Au, {0x0609E726u, 0x0609E72Eu, 0x0609E736u, 0x0609E73Eu, 0x0609E746u}};
constexpr shot_rets SHOT33{
    0x0609E92Cu, 0x0609E93Cu, {0x0609E948u, 0x0609E950u, 0x0609E958u, 0x0609E960u, 0x0609E968u}};

// The motion longwords of shot R14 cleared in the order +156, +152, +148, +144, +140.
void clear_motion(uint32_t o) {
    wr32(o + act::MOTION_WORD, 0);
    wr32(o + act::AHEIGHT, 0);
    wr32(o + act::AX, 0);
    wr32(o + act::VDEPTH, 0);
    wr32(o + act::VHEIGHT, 0);
}

// ---- Mode 31. Frame R14, R13, PR, MACL; R13 = the actor, R14 = the shot.

void mode_31_done(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609E534);
    RTS(c);
}

// ---- Mode 32. Frame R14, R13, R12, PR, MACL; R13 = the actor, R14 = the shot, R12 = 0.

void mode_32_done(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609E6BA);
    RTS(c);
}

// The launch from the shot's +174 on (R0 = 187): the rest of its fields, the owner and the stats, sound
// effect 29, then the flash at the shot's start point (the spawn as a tail call).
void mode_32_tail(sh2_ctx *c) {
    {
        const uint32_t a = c->r[13], o = c->r[14];
        wr16(o + act::DEPTH_BIAS, rds16(a + act::DEPTH_BIAS) + 1);
        wr16(o + act::SCALE, rd16(a + act::SCALE));
        wr16(o + SHOT_RANGE, 48);
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + 261, rd8(a + 261));
        wr32(o + 8, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609E83Cu, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609E844u, 29);
    const uint32_t o = c->r[14];
    wr32(REQ + 4, rd32(o + act::X));
    wr32(REQ + 8, rd32(o + act::HEIGHT));
    wr32(REQ + 12, rd32(o + act::DEPTH));
    for (uint32_t off = 16; off <= 36; off += 4) wr32(REQ + off, c->r[12]);
    wr16(REQ + 42, rd16(o + act::SCALE));
    wr8(REQ + 52, 16);
    wr8(REQ + 54, c->r[12]);
    wr16(REQ + 50, rd16(o + act::COLOUR) | 0x1800u);
    wr8(REQ + 55, rd8(o + act::FACING));
    wr16(REQ + 46, rd16(o + act::DEPTH_BIAS));
    c->r[4] = REQ;
    pop_saves(c, st072::SAVES_0609E6BA);
    GJUMP(c, game::F_06077FFC);
}

// ---- Mode 33. Frame R14, R13, PR; R13 = the actor, R14 = the shot.

void mode_33_done(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609E904);
    RTS(c);
}

}  // namespace

// 0609E534: motion mode 31 of actor R4.
SH2_ENTRY void st072_0609E534(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609E534);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {  // R4 is still the actor
        pop_saves(c, st072::SAVES_0609E534);
        GJUMP(c, game::F_0606AA36);
        return;
    }
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return mode_31_done(c);
    NEW_SHOT(c, SHOT31, game::F_0607BA42);
    if (c->r[14] == 0) return mode_31_done(c);
    CLEAR_SHOT(c, SHOT31);
    {
        const uint32_t a = c->r[13], o = c->r[14];
        wr8(o + act::KIND, 0);
        wr8(o + act::ACTION, 66);
        wr8(o + act::MOTION, 6);
        wr16(o + act::COLOUR, 0x1840);
        c->macl = (uint32_t)facing_sign(a) * (uint32_t)(int32_t)rds16(a + act::SCALE);
        wr32(o + act::X, rd32(a + act::X) - c->macl * 0x2000u);
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        const bool fast = rd32(a + VARIANT) != 0;
        wr32(o + act::VX, fast ? 0x00060000u : 0x00020000u);
        wr8(o + SHOT_LEN, fast ? 3 : 6);
        wr16(o + SHOT_RANGE, fast ? 8 : 32);
        c->r[1] = (uint32_t)(int32_t)rds16(a + act::SCALE);
        c->r[0] = 4;
    }
    GCALL(c, k0::F_0601B6A0, 0x0609E604u);
    {
        const uint32_t a = c->r[13], o = c->r[14];
        wr16(o + act::SCALE, 3 * c->r[0]);
        clear_motion(o);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + 261, rd8(a + 261));
    }
    mode_31_done(c);
}
// 0609E6BA: motion mode 32 of actor R4.
SH2_ENTRY void st072_0609E6BA(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609E6BA);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {  // R4 is still the actor
        pop_saves(c, st072::SAVES_0609E6BA);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    c->r[12] = 0;
    if (rd8(c->r[13] + act::FRAME) != 4) return mode_32_done(c);
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[13] + act::FRAME_TIMER);
    if ((int32_t)c->r[1] >= 32) return mode_32_done(c);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, 0x0609E6F2u);
    if (c->r[0] != 0) return mode_32_done(c);
    NEW_SHOT(c, SHOT32, game::F_0607B5EA);
    if (c->r[14] == 0) return mode_32_done(c);
    CLEAR_SHOT(c, SHOT32);
    {
        const uint32_t a = c->r[13], o = c->r[14];
        wr8(o + act::KIND, 1);
        wr8(o + act::ACTION, 7);
        wr8(o + act::MOTION, 4);
        wr16(o + act::COLOUR, 0x40);
        c->macl = (uint32_t)facing_sign(a) * (uint32_t)(int32_t)rds16(a + act::SCALE_X);
        wr32(o + act::X, rd32(a + act::X) - c->macl * 0x2000u);
    }
    GCALL(c, k0::F_06012336, 0x0609E786u);
    c->r[1] = c->r[0];
    c->r[0] = 48;
    GCALL(c, k0::F_0601B86C, 0x0609E790u);
    {
        const uint32_t a = c->r[13], o = c->r[14];
        c->macl = (c->r[0] + 8) * (uint32_t)(int32_t)rds16(a + act::SCALE_Y);
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (c->macl << 8));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::VX, 0x00040000u);
        clear_motion(o);
        c->r[0] = act::FACING;
        wr8(o + c->r[0], rd8(a + c->r[0]));
    }
    mode_32_tail(c);
}
// 0609E818: mode 32's launch from the shot's +174 on: R0 = 187, R12 = 0, R13 = the actor, R14 = the
// shot, the frame in place.
SH2_ENTRY void st072_0609E818(sh2_ctx *c) {
    mode_32_tail(c);
}
// 0609E904: motion mode 33 of actor R4.
SH2_ENTRY void st072_0609E904(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609E904);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {  // R4 is still the actor
        pop_saves(c, st072::SAVES_0609E904);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return mode_33_done(c);
    NEW_SHOT(c, SHOT33, game::F_0607C524);
    if (c->r[14] == 0) return mode_33_done(c);
    CLEAR_SHOT(c, SHOT33);
    const uint32_t a = c->r[13], o = c->r[14];
    wr8(o + act::KIND, 0);
    wr8(o + act::ACTION, 70);
    wr8(o + act::MOTION, 20);
    wr16(o + act::COLOUR, 0x50);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr8(o + SHOT_LEN, 2);
    const uint32_t d = (uint32_t)facing_sign(a);
    if (rd32(a + VARIANT) == 0) wr32(o + act::X, rd32(a + act::X) - d * 0x00400000u);
    if (rd32(a + VARIANT) == 1) wr32(o + act::X, rd32(a + act::X) - d * 0x00A00000u);
    if (rd32(a + VARIANT) == 2) wr32(o + act::X, rd32(a + act::X) - d * 0x01400000u);
    clear_motion(o);
    wr32(o + act::VX, 0);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + 261, rd8(a + 261));
    c->r[4] = 31;
    pop_saves(c, st072::SAVES_0609E904);
    GJUMP(c, k0::F_060082B4);
}

#undef CLEAR_SHOT
#undef NEW_SHOT
