// Kinds 060CC7E4 and 060CD080: what their tests share.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "harness/guest_fixture.h"

namespace q6 {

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

// The absolute value as the kernel computes it.
inline void abs_value(sh2_ctx &c) {
    c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4];
}

}  // namespace q6
