// The third character kind's attacks that release a child object (run by GAME.BIN's object handler):
// mode 29 (action 216) drops one child at a random angle from the hover with an effect object at its
// place, mode 30 (action 217) sprays a stream whose angle sweeps by the sine of the phase +180, and mode 31
// (actions 222 and 223) throws one level child at the actor's X speed. The routines save R14, R13 (R12
// in mode 29), PR and MACL; the return points are chosen inside them.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609BCF2: the angled child's end: the facing R1 at R4 + R0, the depth bias, the frame popped, the
// effect object by a jump.
SH2_SAME(0x0609BCF2, st231_0609B92A)

namespace {

constexpr sh2_saves ANGLED{14, 13, 12, SH2_PR, SH2_MACL};  // then 8 bytes: the cosine, the sine (s16)
constexpr sh2_saves SWEEP{14, 13, SH2_PR, SH2_MACL};       // then 8 bytes (mode 30), none (mode 31)

// A run of three records in the object slots for GAME.BIN's object handler, into R14; when there is one,
// its blocks cleared. The calls return `ret` + 0, 8, ... Only in an entry's last statement.
#define C_SPAWN(c, ret)                                                                                      \
    do {                                                                                                     \
        GNEW_TASK((c), 0x140u, 0xB0u, 0x210u, game::F_0607B5EA, (ret), (ret) + 8u);                          \
        (c)->r[14] = (c)->r[0];                                                                              \
        if ((c)->r[14] != 0) {                                                                               \
            GCALL_ARGS((c), game::F_0606CCFC, (ret) + 24u, (c)->r[14]);                                      \
            GCALL_ARGS((c), game::F_0606CD04, (ret) + 32u, (c)->r[14] + 76u);                                \
            GCALL_ARGS((c), game::F_0606CD3A, (ret) + 40u, (c)->r[14] + 100u);                               \
            GCALL_ARGS((c), game::F_0606CD5C, (ret) + 48u, (c)->r[14] + 120u);                               \
            GCALL_ARGS((c), game::F_0606CDB8, (ret) + 56u, (c)->r[14] + 196u);                               \
        }                                                                                                    \
    } while (0)
// The last four clears of the child R14 (the first, of +8 and +12, made), returning `ret` + 0, 8, ...
#define C_CLEARS_REST(c, ret)                                                                                \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CD04, (ret), (c)->r[14] + 76u);                                          \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 8u, (c)->r[14] + 100u);                                    \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 16u, (c)->r[14] + 120u);                                   \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 24u, (c)->r[14] + 196u);                                   \
    } while (0)

// The facing's sign: -1 for facing 0, +1 for facing 1.
uint32_t sign_of(uint32_t a) {
    return 2u * rd8(a + act::FACING) - 1u;
}
// The child o's X: the parent's less the sign times `off` (MACL = the product).
void child_x(sh2_ctx *c, uint32_t a, uint32_t o, uint32_t off) {
    c->macl = sign_of(a) * off;
    wr32(o + act::X, rd32(a + act::X) - c->macl);
}
// The child o's height (the parent's less `off`, MACL = it) and depth.
void child_height(sh2_ctx *c, uint32_t a, uint32_t o, uint32_t off) {
    c->macl = off;
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
}
// The speeds past the first two, cleared.
void child_zero_speeds(uint32_t o) {
    for (uint32_t f = 144; f <= 156; f += 4) wr32(o + f, 0);
}
// The bytes the child copies from the parent a: the facing, +259 and +261.
void child_bytes(uint32_t a, uint32_t o) {
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr8(o + 259, rd8(a + 259));
    wr8(o + 261, rd8(a + 261));
}

// The saves popped and the tail call of `to` with R4 = `r4`.
void leave_to(sh2_ctx *c, const sh2_saves &s, uint32_t locals, uint32_t r4, uint32_t to) {
    c->r[4] = r4;
    c->r[15] += locals;
    pop_saves(c, s);
    GJUMP(c, to);
}
void leave(sh2_ctx *c, const sh2_saves &s, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

// 0609BB1C: mode 29's end past the release of its locals, MACL and PR: R12, R13 and R14 popped, then the
// hover's setter by a jump (R4 as it is).
SH2_ENTRY void st241_0609BB1C(sh2_ctx *c) {
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, st241::F_0609B864);
}

// 0609BAFE: mode 29 of actor R4: the hover at the animation's end; on the first tick of step 2 the
// angled child (angle 0x140 to 0x17F at random, speed 32 times the sine and the cosine), sound 29 and
// the effect object at its place. R13 = the actor, R12 = the angle, R14 = the child.
// The inner entries, with the frame built and these registers as the routine holds them (the registers
// there are not named otherwise but R2 at 0609BB8A; no other path reaches them):
// 0609BB5A: the sine's return, R0 = the sine: its local on.
// 0609BB8A: the first clear's return: the clear of +76 through R2 = 0606CD04, the other clears, the
// child's type and action.
// 0609BBBA: from the motion mode's store: +160 and the X.
// 0609BBE6: from the height: the depth and the speeds.
// 0609BC2C: from the copies from the parent: the stat bytes and sound 29, then the effect's description.
SH2_INNER(st241_angled, st241::F_0609BAFE, 0x0609BB5Au, 0x0609BB8Au, 0x0609BBBAu, 0x0609BBE6u, 0x0609BC2Cu)
void st241_angled(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609BB5Au: goto sine_back;
    case 0x0609BB8Au: goto first_cleared;
    case 0x0609BBBAu: goto mode_store;
    case 0x0609BBE6u: goto height;
    case 0x0609BC2Cu: goto copies;
    default: break;
    }
    push_saves(c, ANGLED);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) return leave_to(c, ANGLED, 8, c->r[13], st241::F_0609B864);
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return leave(c, ANGLED, 8);
    GRANDOM(c, 0x0609BB3Cu);
    c->r[12] = (c->r[0] & 0x3Fu) | 0x140u;
    GCALL_ARGS(c, k0::F_06009764, 0x0609BB5Au, c->r[12]);
sine_back:
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609BB64u, c->r[12]);
    wr16(c->r[15], c->r[0]);
    GNEW_TASK(c, 0x140u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609BB6Cu, 0x0609BB74u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return leave(c, ANGLED, 8);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609BB8Au, c->r[14]);
first_cleared:
    c->r[2] = game::F_0606CD04;
    GCALL_ARGS(c, c->r[2], 0x0609BB92u, c->r[14] + 76u);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609BB9Au, c->r[14] + 100u);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609BBA2u, c->r[14] + 120u);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609BBAAu, c->r[14] + 196u);
    wr8(c->r[14] + 186, 1);
    wr8(c->r[14] + act::ACTION, 7);
mode_store:
    wr8(c->r[14] + act::MOTION, 4);
    wr16(c->r[14] + 160, 96);
    child_x(c, c->r[13], c->r[14], (uint32_t)rds16(c->r[13] + act::SCALE_X) * 5120u);
height : {
    const uint32_t a = c->r[13], o = c->r[14];
    child_height(c, a, o, (uint32_t)rds16(a + act::SCALE_Y) * 0x3800u);
    wr32(o + act::VX, (uint32_t)rds16(c->r[15] + 4) * 32u);
    wr32(o + act::VHEIGHT, 0u - (uint32_t)rds16(c->r[15]) * 32u);
    child_zero_speeds(o);
}
copies : {
    const uint32_t a = c->r[13], o = c->r[14];
    child_bytes(a, o);
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + 176, 0);
    wr16(o + 182, 64);
    wr32(o + 8, a);
}
    GCALL_ARGS(c, game::F_0606F434, 0x0609BC44u, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609BC5Eu, 29u);
    {
        const uint32_t o = c->r[14], q = game::SPAWN_REQUEST;
        wr32(q + 4, rd32(o + act::X));
        wr32(q + 8, rd32(o + act::HEIGHT));
        wr32(q + 12, rd32(o + act::DEPTH));
        for (uint32_t f = 16; f <= 36; f += 4) wr32(q + f, 0);
        wr16(q + 42, rd16(o + act::SCALE));
        wr16(q + 50, rd16(o + 160) | 0x1800u);
        wr8(q + 52, 16);
        wr8(q + 54, 0);
    }
    c->r[4] = game::SPAWN_REQUEST;
    c->r[1] = rd8(c->r[14] + act::FACING);
    c->r[0] = 55;
    st231_0609B92A(c);
}

// 0609BD20: mode 30 of actor R4: R14 pushed and R0 = 87, then 0609BD24.
// 0609BD24: R14 pushed, R0 = the offset of the byte tested for step 6. On every fourth tick of step 6
// the child at 384 plus the sine of the phase / 128 (mirrored with facing 1), speed 20 times the sine and
// the cosine and scale 1.25, after sound 54; the phase moves on by 32 with a child or without; the hover
// at the animation's end. R13 = the actor, R14 = the angle, then the child.
// The inner entries, with the frame built and these registers as the routine holds them (they are not
// named otherwise; no other path reaches them):
// 0609BD7C: the mirror of the angle R14 (1024 - R14), then the sine, the cosine and the allocation.
// 0609BDB4: the sound's return, R14 = the child: its clears and fields, the phase, the end test.
SH2_INNER(st241_sweep, st241::F_0609BD20, 0x0609BD24u, 0x0609BD7Cu, 0x0609BDB4u)
void st241_sweep(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609BD24u: goto pushed;
    case 0x0609BD7Cu: goto mirror;
    case 0x0609BDB4u: goto spawned;
    default: break;
    }
    push(c, c->r[14]);
    c->r[0] = act::FRAME;
pushed:
    push_saves(c, SWEEP, 1);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + c->r[0]) == 6) {
        GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 4u, 0x0609BD44u);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_06009764, 0x0609BD54u, rd16(c->r[13] + 180) & 0x3FFu);
            c->r[14] = 384u + (uint32_t)((int32_t)(int16_t)c->r[0] / 128);
            if (rd8(c->r[13] + act::FACING) != 0) {
            mirror:
                c->r[14] = 1024u - c->r[14];
            }
            GCALL_ARGS(c, k0::F_06009764, 0x0609BD8Au, c->r[14]);
            wr16(c->r[15] + 4, c->r[0]);
            GCALL_ARGS(c, k0::F_06009772, 0x0609BD94u, c->r[14]);
            wr16(c->r[15], c->r[0]);
            GNEW_TASK(c, 0x140u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609BD9Cu, 0x0609BDA4u);
            c->r[14] = c->r[0];
            if (c->r[14] != 0) {
                GCALL_ARGS(c, k0::F_060082B4, 0x0609BDB4u, 54u);
            spawned:
                GCALL_ARGS(c, game::F_0606CCFC, 0x0609BDBCu, c->r[14]);
                C_CLEARS_REST(c, 0x0609BDC4u);
                {
                    const uint32_t a = c->r[13], o = c->r[14];
                    wr8(o + 186, 1);
                    wr8(o + act::ACTION, 1);
                    wr8(o + act::MOTION, 10);
                    wr16(o + 160, 0x1860);
                    child_x(c, a, o, (uint32_t)rds16(a + act::SCALE_X) * 5120u);
                    child_height(c, a, o, (uint32_t)rds16(a + act::SCALE_Y) * 0x3800u);
                    child_zero_speeds(o);
                    child_bytes(a, o);
                    c->macl = (uint32_t)rds16(c->r[15] + 4) * 5120u;
                    GDIVIDE(c, rd8(a + act::FACING) != 0 ? 0u - c->macl : c->macl, 256u, 0x0609BE2Au);
                }
                wr32(c->r[14] + act::VX, c->r[0]);
                c->macl = (uint32_t)rds16(c->r[15]) * 5120u;
                GDIVIDE(c, 0u - c->macl, 256u, 0x0609BE3Cu);
                wr32(c->r[14] + act::VHEIGHT, c->r[0]);
                c->macl = (uint32_t)rds16(c->r[13] + act::SCALE) * 320u;
                GDIVIDE(c, c->macl, 256u, 0x0609BE4Eu);
                {
                    const uint32_t a = c->r[13], o = c->r[14];
                    wr16(o + act::SCALE, c->r[0]);
                    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
                    wr16(o + 176, 0);
                    wr16(o + 182, 0);
                    wr32(o + 8, 0);
                }
                GCALL_ARGS(c, game::F_0606F434, 0x0609BE7Au, c->r[13], c->r[14]);
            }
            wr16(c->r[13] + 180, rd16(c->r[13] + 180) + 32u);
        }
    }
    if (rds8(c->r[13] + act::ANIM_END) == 1) return leave_to(c, SWEEP, 8, c->r[13], st241::F_0609B864);
    leave(c, SWEEP, 8);
}

// 0609BF3C: mode 31 of actor R4: standing at the animation's end; on the first tick of step 3 the level
// child at the actor's X speed with scale 1.5, then sound 34 as the tail call. R13 = the actor, R14 = the
// child. 0609BFF4: from the child's X on (its type, action, mode and +160 stored), with the frame and
// these registers as the routine holds them (they are not named otherwise; no other path reaches it).
SH2_INNER(st241_level, st241::F_0609BF3C, 0x0609BFF4u)
void st241_level(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609BFF4u) goto position;
    push_saves(c, SWEEP);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) return leave_to(c, SWEEP, 0, c->r[13], game::F_0606AA00);
    if (rd8(c->r[13] + act::FRAME) != 3 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return leave(c, SWEEP, 0);
    C_SPAWN(c, 0x0609BF7Cu);
    if (c->r[14] == 0) return leave(c, SWEEP, 0);
    wr8(c->r[14] + 186, 1);
    wr8(c->r[14] + act::ACTION, 10);
    wr8(c->r[14] + act::MOTION, 35);
    wr16(c->r[14] + 160, 0x1880);
position : {
    const uint32_t a = c->r[13], o = c->r[14];
    const uint32_t scale = (uint32_t)rds16(a + act::SCALE);
    child_x(c, a, o, scale * 10240u);
    child_height(c, a, o, scale * 0x4400u);
    wr32(o + act::VX, rd32(a + act::VX));
    wr32(o + act::VHEIGHT, 0);
    child_zero_speeds(o);
    child_bytes(a, o);
    wr16(o + act::SCALE, scale + (uint32_t)((int32_t)scale / 2));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr16(o + 176, 960);
    wr16(o + 182, 64);
    wr32(o + 8, a);
}
    GCALL_ARGS(c, game::F_0606F434, 0x0609C08Au, c->r[13], c->r[14]);
    leave_to(c, SWEEP, 0, 34, k0::F_060082B4);
}

#undef C_SPAWN
#undef C_CLEARS_REST
