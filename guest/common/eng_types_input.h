// The move-input check shape of the fighter types of VS.BIN (two families, one shape).
#pragma once
#include <stdint.h>

#include "guest/common/eng.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The move-input check of the fighter types of VS.BIN 060AB856..060C3E48 (each type has its own copy,
// eng_kinds_ab856_frame.cpp and eng_kinds_b7b58_frame.cpp): the five shared sequences (0606DF66), then the
// type's own slots through the matcher (R4 = the actor, R5 = the step table, R6 = the slot) in rising slot
// order. With `tail` the matcher is loaded into R3 for each call and the last call is a jump with the frame
// popped (R14, PR); otherwise R13 holds it (R14, R13, PR). Internal to each unit that includes it.
struct slot_seq {
    uint32_t slot, table;
};
struct input_type {
    uint32_t entry;  // canonical entry: the base of the return points
    const slot_seq *slots;
    uint32_t n;
    bool tail;
    uint32_t first = 0x0E, slot0 = 0x16, step = 8;  // return points from the entry
};

void input(sh2_ctx *c, const sh2_reloc *m, const input_type &t) {
    if (t.tail) {
        push_saves(c, vs::SAVES_06085142);
        c->r[3] = img(m, vs::F_0606DF66);
        c->r[14] = c->r[4];
        GCALL(c, c->r[3], img(m, t.entry + t.first));
        for (uint32_t i = 0; i < t.n; ++i) {
            c->r[3] = img(m, vs::F_06069058);
            c->r[5] = img(m, t.slots[i].table);
            c->r[6] = t.slots[i].slot;
            c->r[4] = c->r[14];
            if (i + 1 == t.n) {
                pop_saves(c, vs::SAVES_06085142);
                GJUMP(c, c->r[3]);
                return;
            }
            GCALL(c, c->r[3], img(m, t.entry + t.slot0 + t.step * i));
        }
        pop_saves(c, vs::SAVES_06085142);
        RTS(c);
        return;
    }
    push_saves(c, vs::SAVES_060A4C6E);
    c->r[3] = img(m, vs::F_0606DF66);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, t.entry + t.first));
    c->r[13] = img(m, vs::F_06069058);
    for (uint32_t i = 0; i < t.n; ++i) {
        c->r[5] = img(m, t.slots[i].table);
        c->r[6] = t.slots[i].slot;
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], img(m, t.entry + t.slot0 + t.step * i));
    }
    pop_saves(c, vs::SAVES_060A4C6E);
    RTS(c);
}

}  // namespace
