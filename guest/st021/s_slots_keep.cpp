// The keep-away sub-task of an actor: while no scripted event runs it walks the actor on in its
// direction, turns it away from the nearest watched actor (slots 0, 1, 2 and 7) within 80.0 on its
// depth, and stops it with action 66 once it is 256.0 or more from its home X. It ends with its actor.
//
// Registers: R9 = the sub-task record, R14 = the actor, R12 = the absolute value routine, R13 = the
// best distance, R10 = the watched actor's number k; frame +0 = slot 7's table entry's address, +4 =
// the number of the nearest watched actor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t K_STATE = tsk::STATE;  // u16 0 waiting, 1 walking, 2 stopped, 3 idle, 4+ ends
constexpr uint32_t K_ACTOR = 8;           // u32 the driven actor
constexpr uint32_t K_HOME = 28;           // s32 home X
constexpr uint32_t K_DIR = 32;            // u32 the held pad word of the walk: 0x40 or 0x80
constexpr uint32_t A_WALKING = 285;       // u8 set when the walk starts
constexpr uint32_t FAR = 0x01000000u, NEAR = 0x00500000u;
constexpr uint32_t L_SLOT7 = 0, L_NEAREST = 4;

// The watched actor k (0 to 3: slots 0, 1, 2 and 7).
uint32_t watched(const sh2_ctx *c, uint32_t k) {
    return rd32(k == 3 ? rd32(c->r[15] + L_SLOT7) : k0::STORY_ACTORS + 4 * k);
}

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st021::SAVES_0609C686);
    RTS(c);
}

// The return points of the two distance calls of watched actor k.
constexpr uint32_t DIST_RET[4][2] = {{0x0609C7A0u, 0x0609C7AEu},
                                     {0x0609C7DEu, 0x0609C7ECu},
                                     {0x0609C82Eu, 0x0609C83Cu},
                                     {0x0609C86Cu, 0x0609C87Au}};

void walking(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (rd8(a + act::ACTION) == 66) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C744u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 16);
    }
    if (rd8(c->r[14] + act::ACTION) == 22) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C75Au, c->r[14]);
        wr8(c->r[14] + act::CROUCH, 0);
        wr8(c->r[14] + act::ACTION, 65);
    }
    c->r[13] = 0x10000000u;
    wr32(c->r[15] + L_NEAREST, 0);
    for (c->r[10] = 0; c->r[10] < 4; ++c->r[10]) {
        const uint32_t w = watched(c, c->r[10]);
        if (w == 0 || rd32(w + act::DEPTH) != rd32(c->r[14] + act::DEPTH)) continue;
        GCALL_ARGS(c, c->r[12], DIST_RET[c->r[10]][0], rd32(w + act::X) - rd32(c->r[14] + act::X));
        if ((int32_t)c->r[0] >= (int32_t)c->r[13]) continue;
        GCALL_ARGS(c, c->r[12], DIST_RET[c->r[10]][1],
                   rd32(watched(c, c->r[10]) + act::X) - rd32(c->r[14] + act::X));
        c->r[13] = c->r[0];
        wr32(c->r[15] + L_NEAREST, c->r[10]);
    }
    if ((int32_t)c->r[13] < (int32_t)NEAR) {
        const uint32_t w = watched(c, rd32(c->r[15] + L_NEAREST));
        wr32(c->r[9] + K_DIR, (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(w + act::X) ? 0x40u : 0x80u);
    }
    wr16(c->r[14] + act::HELD, rd32(c->r[9] + K_DIR));
    GCALL_ARGS(c, c->r[12], 0x0609C8C4u, rd32(c->r[14] + act::X) - rd32(c->r[9] + K_HOME));
    if ((int32_t)c->r[0] < (int32_t)FAR || rd8(c->r[14] + act::ACTION) != 65) return leave(c);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C8DAu, c->r[14]);
    GCALL_ARGS(c, game::F_060627F0, 0x0609C8E0u, c->r[14]);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::ACTION, 66);
    wr8(c->r[14] + act::CROUCH, 0);
    wr16(c->r[14] + act::HELD, 0);
    wr16(c->r[9] + K_STATE, 2);
    leave(c);
}

}  // namespace

// 0609C686: the keep-away sub-task's per-frame handler, R4 = its record.
SH2_ENTRY void st021_0609C686(sh2_ctx *c) {
    push_saves(c, st021::SAVES_0609C686);
    c->r[15] -= 8;
    wr32(c->r[15] + L_SLOT7, k0::STORY_ACTORS + 28);
    c->r[9] = c->r[4];
    c->r[14] = rd32(c->r[9] + K_ACTOR);
    c->r[12] = k0::F_0601BBBC;
    if (rd16(c->r[14] + act::RUN) == 0 || rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[9] + K_STATE) >= 4) {
        c->r[15] += 8;
        c->r[4] = c->r[9];
        pop_saves(c, st021::SAVES_0609C686);
        GJUMP(c, k0::F_060093FA);
    }
    if (rd8(k0::STORY_EVENT) != 0) return leave(c);
    wr16(c->r[14] + act::CHANGED, 0);
    wr16(c->r[14] + act::PRESSED, 0);
    wr16(c->r[14] + act::HELD, 0);
    switch (rd16(c->r[9] + K_STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) return leave(c);
        wr8(c->r[14] + A_WALKING, 1);
        wr32(c->r[9] + K_DIR, 0x40);
        wr16(c->r[9] + K_STATE, 1);
        return walking(c);
    case 1: return walking(c);
    case 2:
        wr16(c->r[9] + K_STATE, 1);
        GCALL_ARGS(c, c->r[12], 0x0609C922u, rd32(c->r[14] + act::X) - rd32(c->r[9] + K_HOME));
        if ((int32_t)c->r[0] >= (int32_t)FAR && rd8(c->r[14] + act::ACTION) == 66) wr16(c->r[9] + K_STATE, 2);
        return leave(c);
    default: return leave(c);
    }
}
