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
#include "runtime/sh2_unit.h"

void st231_0609B92A(sh2_ctx *c);

// 0609BCF2: the angled child's end: the facing R1 at R4 + R0, the depth bias, the frame popped, the
// effect object by a jump.
SH2_SAME(0x0609BCF2, st231_0609B92A)

namespace {

constexpr sh2_saves ANGLED{14, 13, 12, SH2_PR, SH2_MACL};  // then 8 bytes: the cosine, the sine
constexpr sh2_saves SWEEP{14, 13, SH2_PR, SH2_MACL};       // then 8 bytes (mode 30), none (mode 31)

// A run of three records in the object slots for GAME.BIN's object handler, into R14; when there is one,
// its blocks cleared (`sound` first, when not 0). The calls return `ret` + 0, 8, ... Only in an entry's
// last statement.
#define C_SPAWN(c, ret, sound)                                                                               \
    do {                                                                                                     \
        GNEW_TASK((c), 0x140u, 0xB0u, 0x210u, game::F_0607B5EA, (ret), (ret) + 8u);                          \
        (c)->r[14] = (c)->r[0];                                                                              \
        if ((c)->r[14] != 0) {                                                                               \
            if (sound) GCALL_ARGS((c), k0::F_060082B4, (ret) + 16u, (uint32_t)(sound));                      \
            GCALL_ARGS((c), game::F_0606CCFC, (ret) + 24u, (c)->r[14]);                                      \
            GCALL_ARGS((c), game::F_0606CD04, (ret) + 32u, (c)->r[14] + 76u);                                \
            GCALL_ARGS((c), game::F_0606CD3A, (ret) + 40u, (c)->r[14] + 100u);                               \
            GCALL_ARGS((c), game::F_0606CD5C, (ret) + 48u, (c)->r[14] + 120u);                               \
            GCALL_ARGS((c), game::F_0606CDB8, (ret) + 56u, (c)->r[14] + 196u);                               \
        }                                                                                                    \
    } while (0)

// The child o's fields common to the three (P = a): type 1, its action and mode, +160, the depth, the
// speeds past the first two cleared, the facing, the bytes +259 and +261; `x_off` and `h_off` are taken
// from X and the height (MACL = the last product).
void child_head(sh2_ctx *c, uint32_t a, uint32_t o, uint8_t action, uint8_t mode, uint16_t look,
                uint32_t x_off, uint32_t h_off) {
    wr8(o + 186, 1);
    wr8(o + act::ACTION, action);
    wr8(o + act::MOTION, mode);
    wr16(o + 160, look);
    const uint32_t sign = 2u * rd8(a + act::FACING) - 1u;
    c->macl = sign * x_off;
    wr32(o + act::X, rd32(a + act::X) - c->macl);
    c->macl = h_off;
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t f = 144; f <= 156; f += 4) wr32(o + f, 0);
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

// Mode 30 from 0609BD24: R14 pushed, R0 = 87 (the frame number's offset), R4 = the actor.
void sweep(sh2_ctx *c) {
    push_saves(c, SWEEP, 1);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + c->r[0]) == 6) {
        GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 4u, 0x0609BD44u);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_06009764, 0x0609BD54u, rd16(c->r[13] + 180) & 0x3FFu);
            uint32_t angle = 384u + (uint32_t)((int32_t)(int16_t)c->r[0] / 128);
            if (rd8(c->r[13] + act::FACING) != 0) angle = 1024u - angle;
            wr32(c->r[15] + 4, angle);
            GCALL_ARGS(c, k0::F_06009764, 0x0609BD8Au, rd32(c->r[15] + 4));
            wr32(c->r[15] + 4, c->r[0]);
            GCALL_ARGS(c, k0::F_06009772, 0x0609BD94u, angle);
            wr32(c->r[15], c->r[0]);
            C_SPAWN(c, 0x0609BD9Cu, 54);
            if (c->r[14] != 0) {
                const uint32_t a = c->r[13], o = c->r[14];
                child_head(c, a, o, 1, 10, 0x1860, (uint32_t)rds16(a + act::SCALE_X) * 5120u,
                           (uint32_t)rds16(a + act::SCALE_Y) * 0x3800u);
                const uint32_t s = (uint32_t)(int32_t)(int16_t)rd32(c->r[15] + 4);
                c->macl = s * 5120u;
                GDIVIDE(c, rd8(a + act::FACING) != 0 ? 0u - c->macl : c->macl, 256u, 0x0609BE2Au);
                wr32(c->r[14] + act::VX, c->r[0]);
                c->macl = (uint32_t)(int32_t)(int16_t)rd32(c->r[15]) * 5120u;
                GDIVIDE(c, 0u - c->macl, 256u, 0x0609BE3Cu);
                wr32(c->r[14] + act::VHEIGHT, c->r[0]);
                c->macl = (uint32_t)rds16(c->r[13] + act::SCALE) * 320u;
                GDIVIDE(c, c->macl, 256u, 0x0609BE4Eu);
                const uint32_t a2 = c->r[13], o2 = c->r[14];
                wr16(o2 + act::SCALE, c->r[0]);
                wr16(o2 + act::DEPTH_BIAS, rd16(a2 + act::DEPTH_BIAS));
                wr16(o2 + 176, 0);
                wr16(o2 + 182, 0);
                wr32(o2 + 8, 0);
                GCALL_ARGS(c, game::F_0606F434, 0x0609BE7Au, c->r[13], c->r[14]);
            }
            wr16(c->r[13] + 180, rd16(c->r[13] + 180) + 32u);
        }
    }
    if (rds8(c->r[13] + act::ANIM_END) == 1) return leave_to(c, SWEEP, 8, c->r[13], st241::F_0609B864);
    leave(c, SWEEP, 8);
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
// the effect object at its place.
SH2_ENTRY void st241_0609BAFE(sh2_ctx *c) {
    push_saves(c, ANGLED);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) return leave_to(c, ANGLED, 8, c->r[13], st241::F_0609B864);
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return leave(c, ANGLED, 8);
    GRANDOM(c, 0x0609BB3Cu);
    c->r[12] = (c->r[0] & 0x3Fu) | 0x140u;
    GCALL_ARGS(c, k0::F_06009764, 0x0609BB5Au, c->r[12]);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609BB64u, c->r[12]);
    wr32(c->r[15], c->r[0]);
    C_SPAWN(c, 0x0609BB6Cu, 0);
    if (c->r[14] == 0) return leave(c, ANGLED, 8);
    {
        const uint32_t a = c->r[13], o = c->r[14];
        child_head(c, a, o, 7, 4, 96, (uint32_t)rds16(a + act::SCALE_X) * 5120u,
                   (uint32_t)rds16(a + act::SCALE_Y) * 0x3800u);
        wr32(o + act::VX, (uint32_t)(int32_t)(int16_t)rd32(c->r[15] + 4) * 32u);
        wr32(o + act::VHEIGHT, 0u - (uint32_t)(int32_t)(int16_t)rd32(c->r[15]) * 32u);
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
SH2_ENTRY void st241_0609BD20(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[0] = act::FRAME;
    sweep(c);
}
// 0609BD24: R14 pushed, R0 = the offset of the byte tested for step 6. On every fourth tick of step 6
// the child at 384 plus the sine of the phase / 128 (mirrored with facing 1), speed 20 times the sine and
// the cosine and scale 1.25, after sound 54; the phase moves on by 32 with a child or without; the hover
// at the animation's end.
SH2_ENTRY void st241_0609BD24(sh2_ctx *c) {
    sweep(c);
}

// 0609BF3C: mode 31 of actor R4: standing at the animation's end; on the first tick of step 3 the level
// child at the actor's X speed with scale 1.5, then sound 34 as the tail call.
SH2_ENTRY void st241_0609BF3C(sh2_ctx *c) {
    push_saves(c, SWEEP);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) return leave_to(c, SWEEP, 0, c->r[13], game::F_0606AA00);
    if (rd8(c->r[13] + act::FRAME) != 3 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return leave(c, SWEEP, 0);
    C_SPAWN(c, 0x0609BF7Cu, 0);
    if (c->r[14] == 0) return leave(c, SWEEP, 0);
    {
        const uint32_t a = c->r[13], o = c->r[14];
        const uint32_t scale = (uint32_t)rds16(a + act::SCALE);
        child_head(c, a, o, 10, 35, 0x1880, scale * 10240u, scale * 0x4400u);
        wr32(o + act::VX, rd32(a + act::VX));
        wr32(o + act::VHEIGHT, 0);
        wr16(o + act::SCALE, scale + (uint32_t)((int32_t)scale / 2));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr16(o + 176, 960);
        wr16(o + 182, 64);
        wr32(o + 8, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609C08Au, c->r[13], c->r[14]);
    leave_to(c, SWEEP, 0, 34, k0::F_060082B4);
}
