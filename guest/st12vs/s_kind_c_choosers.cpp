// Fighter kind C's velocity-keeping attack chooser (the guard and the attacks that keep the actor's
// speeds) and its special-move chooser (the command moves of slot 1 and of the kind's slots 8 to 15 with
// a changed button). Each returns R0 = 1 when it started (or, for the gauge special, tried) an action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The velocity-keeping chooser's end: R0, the local word and PR popped.
void keep_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_0609BDA6);
    RTS(c);
}

// Its low variant's test (R4 the actor, the held word in the local word): action 177 with 0x0020 held,
// else 176.
void keep_low(sh2_ctx *c) {
    if (rd16(c->r[15]) & 0x0020u) {
        GCALL(c, game::F_0606B0DE, 0x0609BDF6u);
    } else {
        GCALL(c, game::F_0606B0BC, 0x0609BE02u);
    }
    keep_leave(c, 1);
}

// Its choice from the guard test on.
void keep_choice(sh2_ctx *c) {
    if (rd16(c->r[15]) & 0x0002u) {
        GCALL(c, game::F_0606AED8, 0x0609BDC0u);
        return keep_leave(c, 1);
    }
    if (rd16(c->r[4] + act::PRESSED) & 0x0001u) {
        GCALL(c, game::F_0606B100, 0x0609BDD2u);
        return keep_leave(c, 1);
    }
    if (!(rd16(c->r[4] + act::PRESSED) & 0x0004u)) return keep_leave(c, 0);
    keep_low(c);
}

// Completed bytes of the slots the special-move chooser serves.
constexpr uint32_t SLOT1 = 294, SLOT8 = 322, SLOT9 = 326, SLOT10 = 330, SLOT12 = 338, SLOT13 = 342,
                   SLOT14 = 346, SLOT15 = 350;
constexpr uint32_t CHANGED = 422;

struct special {
    uint32_t slot;
    int facing;  // -1: unchanged
    uint32_t starter;
};

void special_leave(sh2_ctx *c) {
    c->r[15] += 16;
    pop_saves(c, st12vs::SAVES_0609BE2C);
    RTS(c);
}

}  // namespace

// 0609BDA6: the velocity-keeping attack chooser of fighter R4: the guard on 0x0002 held, action 178 on
// 0x0001 pressed, 177 or 176 on 0x0004 pressed by the held 0x0020.
SH2_ENTRY void st12vs_0609BDA6(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609BDA6);
    c->r[15] -= 4;
    wr32(c->r[15], 0);
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    keep_choice(c);
}
// 0609BDB4: the choice (the held word in the local word).
SH2_ENTRY void st12vs_0609BDB4(sh2_ctx *c) {
    keep_choice(c);
}
// 0609BDEA: the low variant's test of the 0x0004 attack.
SH2_ENTRY void st12vs_0609BDEA(sh2_ctx *c) {
    keep_low(c);
}

// 0609BE2C: the special-move chooser of fighter R4: slot 1 alone; slots 8, 9, 12 and 13 with 0x0001
// changed; slots 14, 15, 8, 9, 12 and 13 with 0x0004; slot 10 with 0x1000 the gauge special. The first
// that matches: the facing of its slot, its starter, its completed byte cleared, R0 = 1.
SH2_ENTRY void st12vs_0609BE2C(sh2_ctx *c) {
    // clang-format off
    static const special WITH_1[] = {
        {SLOT8, 0, st12vs::F_0609B2A6}, {SLOT9, 1, st12vs::F_0609B2A6},
        {SLOT12, 0, st12vs::F_0609B370}, {SLOT13, 1, st12vs::F_0609B370},
    };
    static const special WITH_4[] = {
        {SLOT14, 0, st12vs::F_0609B3D4}, {SLOT15, 1, st12vs::F_0609B3D4},
        {SLOT8, 0, st12vs::F_0609B2EC}, {SLOT9, 1, st12vs::F_0609B2EC},
        {SLOT12, 0, st12vs::F_0609B3A2}, {SLOT13, 1, st12vs::F_0609B3A2},
    };
    // clang-format on
    push_saves(c, st12vs::SAVES_0609BE2C);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    wr32(c->r[15] + 0, c->r[14] + SLOT8);
    wr32(c->r[15] + 4, c->r[14] + SLOT9);
    wr32(c->r[15] + 8, c->r[14] + SLOT12);
    wr32(c->r[15] + 12, c->r[14] + SLOT13);
    const special *hit = nullptr;
    static const special SLOT_1{SLOT1, -1, game::F_0606C55E}, SLOT_10{SLOT10, -1, st12vs::F_0609B400};
    const uint32_t changed = rd16(c->r[14] + CHANGED);
    if (rds8(c->r[14] + SLOT1) == 1) hit = &SLOT_1;
    if (!hit && (changed & 0x0001u))
        for (const special &s : WITH_1)
            if (rds8(c->r[14] + s.slot) == 1) {
                hit = &s;
                break;
            }
    if (!hit && (changed & 0x0004u))
        for (const special &s : WITH_4)
            if (rds8(c->r[14] + s.slot) == 1) {
                hit = &s;
                break;
            }
    if (!hit && (changed & 0x1000u) && rds8(c->r[14] + SLOT10) == 1) hit = &SLOT_10;
    if (!hit) {
        c->r[0] = 0;
        return special_leave(c);
    }
    if (hit->facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)hit->facing);
    c->r[12] = c->r[14] + hit->slot;  // the byte to clear, kept over the call
    c->r[4] = c->r[14];
    GCALL(c, hit->starter, 0x0609BF40u);
    wr8(c->r[12], c->r[13]);
    c->r[0] = 1;
    special_leave(c);
}
