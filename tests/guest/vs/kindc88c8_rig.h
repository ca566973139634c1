// Kinds 060C88C8 and 060C9CF0: one code placed twice, the second 0x1428 higher. Every case runs under
// both copies: entries and the return points inside the copy move by the kind's shift, everything
// outside the copy stays.
#pragma once
#include <stdint.h>

#include <functional>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "harness/guest_fixture.h"

namespace q4 {

struct kind {
    const char *name;
    uint32_t shift;   // the copy's distance from kind 060C88C8's code
    uint32_t setup;   // the set-up entry
    uint32_t params;  // its actor_params block
};
inline const kind KINDS[] = {
    {"kind 060C88C8", 0, 0x060C88C8u, 0x060D81E0u},
    {"kind 060C9CF0", 0x1428, 0x060C9CF0u, 0x060D8420u},
};

// An address of kind 060C88C8's code as it stands in the kind's copy.
inline uint32_t in(const kind &k, uint32_t a) {
    return a >= 0x060C88C8u && a < 0x060C9CF0u ? a + k.shift : a;
}

constexpr uint32_t A = GT_SCRATCH;  // the object
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// A callee that spends the scratch registers, so each call's own arguments are checked.
inline void spend(sh2_ctx &c) {
    for (int r = 0; r <= 7; ++r) c.r[r] = 0x0600DE00u + (uint32_t)r;
}

inline std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The calls to one address, in order.
inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t a) {
    std::vector<call_rec> v;
    for (const call_rec &c : f.calls)
        if (c.addr == a) v.push_back(c);
    return v;
}

// The absolute value as the kernel computes it.
inline void abs_value(sh2_ctx &c) {
    c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4];
}

}  // namespace q4
