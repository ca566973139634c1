// Kind E's charge, motion mode 28 (action 216): while the button 0x0004 stays held, every call on
// animation frame 0 spawns a core and a satellite in front of and above the actor, the satellite at a
// random angle on a circle that grows with the charge +156, and two pairs of effects through the core;
// the first call without the button (or at the animation's end) stores the power and starts the
// release chosen by +152.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st052::SAVES_060A2B66;
constexpr uint32_t Q = game::SPAWN_REQUEST, E = game::EFFECT_REQUEST;
constexpr uint32_t POWER = act::AX, CHOICE = act::AHEIGHT, CHARGE = act::MOTION_WORD;

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// The satellites' radius: R0 = charge * scale / 256, stored as the description's scale.
#define CHARGE_RADIUS_E(c, ret)                                                                              \
    do {                                                                                                     \
        c->macl = (uint32_t)((int32_t)rd32(c->r[14] + CHARGE) * (int32_t)rds16(c->r[14] + act::SCALE));      \
        GDIVIDE(c, c->macl, c->r[12], ret);                                                                  \
        wr16(Q + 42, c->r[0]);                                                                               \
    } while (0)

// One pair of effects from (BX + dx, BY - dy) to (BX - dx, BY + dy): kinds 0x18A2, then 0x18A4.
void effect_pair(uint32_t bx, uint32_t by, uint32_t dx, uint32_t dy, uint32_t depth) {
    wr32(E + 0, bx + dx);
    wr32(E + 4, by - dy);
    wr32(E + 8, depth);
    wr32(E + 12, bx - dx);
    wr32(E + 16, by + dy);
    wr32(E + 20, depth);
    wr16(E + 26, 4);
    wr16(E + 24, 0x18A2);
}

// The second effect pair, the charge's growth: R0 = 42, R3 = r, R9 = the effect service, R10 = BY,
// R11 = BX, R12 = the effect request.
void second_pair(sh2_ctx *c) {
    effect_pair(c->r[11], c->r[10], 0, (uint32_t)(int32_t)(int16_t)c->r[3] << 12,
                rd32(c->r[14] + act::DEPTH));
    GCALL_ARGS(c, c->r[9], 0x060A2D9Au, c->r[12]);
    wr16(E + 24, 0x18A4);
    GCALL_ARGS(c, c->r[9], 0x060A2DA4u, c->r[12]);
    wr32(c->r[14] + CHARGE, rd32(c->r[14] + CHARGE) + 2u);
    leave(c);
}

// The satellite past its position: R2 = the depth, R3 = its action, R10 = BY, R11 = BX, R13 = the
// description; then the first effect pair.
void satellite(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr32(Q + 12, c->r[2]);
    wr8(Q + 52, (uint8_t)c->r[3]);
    wr8(Q + 54, 0);
    wr16(Q + 50, 0x18A0);
    wr8(Q + 55, rd8(a + act::FACING));
    wr16(Q + 46, rd16(a + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060780CA, 0x060A2D12u, c->r[13]);
    const uint32_t r = (uint32_t)(int32_t)rds16(Q + 42) << 12;
    effect_pair(c->r[11], c->r[10], r, 0, rd32(c->r[14] + act::DEPTH));
    GCALL_ARGS(c, game::F_0606F9C2, 0x060A2D4Cu, E);
    wr16(E + 24, 0x18A4);
    GCALL_ARGS(c, game::F_0606F9C2, 0x060A2D56u, E);
    c->r[0] = 42;
    c->r[2] = c->r[10];
    c->r[3] = (uint32_t)(int32_t)rds16(Q + 42);
    c->r[9] = game::F_0606F9C2;
    c->r[12] = E;
    second_pair(c);
}

// From the pad test on: R0 = the held word.
void pad_test(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if ((c->r[0] & 4u) == 0) {
        wr32(a + POWER, rd32(a + CHARGE) + 64u);
        const uint32_t v = rd32(a + CHOICE);
        if (v == 0 || v == 1) {
            c->r[4] = a;
            c->r[15] += 4;
            pop_saves(c, S);
            GJUMP(c, v == 0 ? st052::F_060A2414 : st052::F_060A2436);
        }
    }
    if (rd8(a + act::FRAME) != 0) return leave(c);
    c->r[13] = Q;
    const int32_t s = rds16(a + act::SCALE), d = 2 * (int32_t)rds8(a + act::FACING) - 1;
    c->r[11] = rd32(a + act::X) - (uint32_t)(d * s) * 0x2600u;
    c->r[10] = rd32(a + act::HEIGHT) - (uint32_t)s * 0x2800u;
    wr32(Q + 4, c->r[11]);
    wr32(Q + 8, c->r[10]);
    wr32(Q + 12, rd32(a + act::DEPTH));
    c->r[12] = 0x100;
    CHARGE_RADIUS_E(c, 0x060A2BC4u);
    wr8(Q + 52, 11);
    wr8(Q + 54, 0);
    wr16(Q + 50, 0x18A0);
    wr8(Q + 55, rd8(c->r[14] + act::FACING));
    wr16(Q + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
    GCALL_ARGS(c, game::F_060780CA, 0x060A2BF4u, Q);
    GRANDOM(c, 0x060A2BFCu);
    GABS(c, c->r[0] & 0x3FFu, 0x060A2C06u);
    c->r[9] = c->r[0];
    GCALL_ARGS(c, k0::F_06009764, 0x060A2C0Eu, c->r[9]);
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x060A2C16u, c->r[9]);
    const uint32_t cosine = (uint32_t)(int32_t)(int16_t)c->r[0];
    CHARGE_RADIUS_E(c, 0x060A2C22u);
    GDIVIDE(c, (uint32_t)(int32_t)rds16(c->r[15]), 512, 0x060A2C2Eu);
    wr32(Q + 4, (uint32_t)(int32_t)rds16(Q + 42) * c->r[0] * 256u + c->r[11]);
    GDIVIDE(c, cosine, 512, 0x060A2C40u);
    wr32(Q + 8, c->r[10] - (uint32_t)(int32_t)rds16(Q + 42) * c->r[0] * 256u);
    c->r[2] = rd32(c->r[14] + act::DEPTH);
    c->r[3] = 9;
    satellite(c);
}

}  // namespace

// 060A2B66: motion mode 28 (action 216), R4 = the actor.
SH2_ENTRY void st052_060A2B66(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[15] -= 4;
    c->r[0] = rd8(c->r[14] + act::ANIM_END) == 1 ? 0 : rd16(c->r[14] + act::HELD);
    pad_test(c);
}
// 060A2B88: the pad test, R0 = the held word.
SH2_ENTRY void st052_060A2B88(sh2_ctx *c) {
    pad_test(c);
}
// 060A2CF0: the satellite from its depth on.
SH2_ENTRY void st052_060A2CF0(sh2_ctx *c) {
    satellite(c);
}
// 060A2D66: the second effect pair and the charge's growth.
SH2_ENTRY void st052_060A2D66(sh2_ctx *c) {
    second_pair(c);
}

#undef CHARGE_RADIUS_E
