// The action starts of the eight character types of 060B7B58..060C3E48 share one shape: R14 and PR
// saved, R14 = the actor; the optional gauge payment (0606E520 with the cost in R5; a refusal returns at
// once with R0 = its low byte), the optional capture of the momentum (0606D726), the animation restart
// and the optional speed clear, each called through R3; then the action byte, the motion mode and byte
// +272, and the start's own stores in their order, each through R0 = the field's offset. A start ends by
// returning, or with its frame popped by the jump to the facing from the held pad (0606D766, R4 = the
// actor), which returns to the start's caller.
//
// Return points count from the entry: the first call returns at entry + 0x0A (+0x0C after the gauge
// call's cost load, 4 bytes later when +212 is cleared before any call), the restart 0x0C after the
// gauge call's and 6 after the momentum's, the speed clear 6 after the restart.
// Internal to each unit that includes it.
#pragma once
#include <stdint.h>

#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The gauge step: none, a fixed cost, or a sixteenth of word +244 (signed, toward zero).
enum b7b58_gauge : uint8_t { ST23_NO_GAUGE, ST23_COST, ST23_COST_244 };
// Where a store's value comes from: the row's literal, or the floor level long +120 at that point.
enum b7b58_src : uint8_t { ST23_LIT, ST23_FLOOR };

struct b7b58_store {
    uint16_t off = 0;  // 0 ends the list
    uint8_t width = 4;
    b7b58_src src = ST23_LIT;
    uint32_t value = 0;
};

struct b7b58_row {
    b7b58_gauge gauge = ST23_NO_GAUGE;
    uint16_t cost = 0;
    bool carry_first = false;  // +212 = 0 before any call
    bool momentum = false;     // 0606D726 before the restart
    bool clear = true;         // 0606D70A after the restart
    uint8_t action = 0, mode = 0, b272 = 0;
    b7b58_store s[6] = {};
    bool face = false;       // ends at 0606D766
    bool b272_last = false;  // +272 stored after the row's own stores (R0 = 272 on return)
};

constexpr b7b58_store ST23_CARRY0{act::CARRY, 4, ST23_LIT, 0};
constexpr b7b58_store ST23_ON_FLOOR{act::HEIGHT, 4, ST23_FLOOR, 0};
constexpr b7b58_store b7b58_l(uint16_t off, uint32_t v) {
    return {off, 4, ST23_LIT, v};
}
constexpr b7b58_store b7b58_w(uint16_t off, uint32_t v) {
    return {off, 2, ST23_LIT, v};
}
constexpr b7b58_store b7b58_b(uint16_t off, uint32_t v) {
    return {off, 1, ST23_LIT, v};
}

// The stores after the calls: action, motion mode, +272, the row's own (R14 = the actor); with
// `b272_last` +272 comes after the row's own.
inline void b7b58_stores(sh2_ctx *c, const b7b58_row &k) {
    c->r[3] = k.action;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = k.mode;
    b8(c, act::MOTION, c->r[2]);
    if (!k.b272_last) {
        c->r[2] = k.b272;
        b8(c, act::CROUCH, c->r[2]);
    }
    for (const b7b58_store &w : k.s) {
        if (w.off == 0) break;
        c->r[0] = act::FLOOR;
        c->r[3] = w.src == ST23_FLOOR ? rd32(c->r[14] + c->r[0]) : w.value;
        if (w.width == 4) {
            l32(c, w.off, c->r[3]);
            continue;
        }
        c->r[0] = w.off;
        if (w.width == 1)
            wr8(c->r[14] + c->r[0], c->r[3]);
        else
            wr16(c->r[14] + c->r[0], c->r[3]);
    }
    if (k.b272_last) {
        c->r[2] = k.b272;
        b8(c, act::CROUCH, c->r[2]);
    }
}

// The start entered at `entry` (canonical) with R4 = the actor, up to its stores; `tail` (may be null)
// runs after the stores, before the end, with R14 = the actor. Its calls are made here: the entry's body
// tail-calls it.
inline void b7b58_start(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const b7b58_row &k,
                        void (*tail)(sh2_ctx *) = nullptr) {
    push_saves(c, vs::SAVES_06085142);
    uint32_t ret = entry + 0x0Au;
    if (k.carry_first) {
        c->r[3] = 0;
        c->r[0] = act::CARRY;
        wr32(c->r[4] + c->r[0], c->r[3]);
        ret += 4;
    }
    if (k.gauge != ST23_NO_GAUGE) {
        if (k.gauge == ST23_COST_244) {
            // The cost: word +244 / 16, a negative word rounded toward zero.
            c->r[0] = act::POINTS_MAX;
            c->r[5] = (uint32_t)rds16(c->r[4] + c->r[0]);
            if ((int32_t)c->r[5] < 0) c->r[5] += 15;
            c->r[5] = shar(c->r[5], 4);
            ret += 0x0Eu;
        } else {
            c->r[5] = k.cost;
            ret += 2;
        }
        c->r[3] = img(m, vs::F_0606E520);
        c->r[14] = c->r[4];
        GCALL(c, c->r[3], img(m, ret));
        c->r[0] &= 0xFFu;
        if (c->r[0] != 0) return leave(c);  // refused: R0 = its result
        ret += 0x0Cu;
        c->r[4] = c->r[14];
    }
    if (k.momentum) {
        c->r[3] = img(m, vs::F_0606D726);
        c->r[14] = c->r[4];
        GCALL(c, c->r[3], img(m, ret));
        ret += 6;
        c->r[4] = c->r[14];
    }
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, ret));
    if (k.clear) ENG_STARTER_SPEEDS(c, m, img(m, ret + 6));
    b7b58_stores(c, k);
    if (tail) tail(c);
    if (!k.face) return leave(c);
    c->r[3] = img(m, vs::F_0606D766);
    c->pr = pop(c);
    c->r[4] = c->r[14];
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

}  // namespace
