// What the tests of the fighter kind share: a zeroed actor at a fixed address and the order of the logged
// calls.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st082/module.h"
#include "harness/guest_fixture.h"

constexpr uint32_t KA = 0x060C5000u;    // the actor
constexpr uint32_t KA_O = 0x060C5400u;  // a second actor (the opponent)

inline void ka_actor(guest_fixture &f, uint32_t a = KA) {
    f.fill(a, a + act::SIZE, 0);
    f.c.r[4] = a;
}

inline std::vector<uint32_t> ka_order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

inline constexpr uint32_t ka_done(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
