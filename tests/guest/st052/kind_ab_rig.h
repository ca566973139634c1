// Shared set-up of the tests of actor kinds A and B: an actor and an opponent on cleared records, a
// control record driving the actor, every callee outside the unit under test stubbed and logged.
#pragma once
#include <stdint.h>

#include <initializer_list>
#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

constexpr uint32_t AB_A = 0x060C1000u;    // the actor
constexpr uint32_t AB_O = 0x060C1400u;    // its opponent
constexpr uint32_t AB_C = 0x060C1800u;    // the control record
constexpr uint32_t AB_OBJ = 0x060C2000u;  // an object the allocation hands out

struct ab_rig {
    guest_fixture f{&st052_module};
    explicit ab_rig(std::initializer_list<uint32_t> stubs = {}) {
        f.fill(AB_A, AB_A + 440, 0);
        f.fill(AB_O, AB_O + 440, 0);
        f.fill(AB_C, AB_C + 36, 0);
        f.put8(AB_A + act::ACTION, 16);
        f.put16(AB_A + act::RUN, 1);
        f.put32(AB_C + ctl::ACTOR, AB_A);
        for (uint32_t a : stubs) f.stub(a, clobber);
    }
    // A callee's own use of the argument registers.
    static void clobber(sh2_ctx &c) {
        for (int r = 1; r <= 7; ++r) c.r[r] = 0xDEAD0000u + (uint32_t)r;
    }
    uint32_t run(uint32_t entry, uint32_t r4 = AB_A) {
        f.c.r[4] = r4;
        f.run(entry);
        return f.c.r[0];
    }
    // The addresses called, in order.
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};
