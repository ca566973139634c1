// Kinds 060CA0C8 and 060CB4F0 of TVS.BIN: one code placed twice, the second 0x1428 higher, and the two
// kinds' scales (0x0180 and 0x0200). Every case runs for both kinds: the entries and the return points
// inside the kind's code move by its shift, every callee and variable outside it stays.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace ca0c8_rig {

struct kind {
    const char *name;
    uint32_t shift;  // the copy's distance from kind 060CA0C8's code
    uint16_t scale;  // the scale word +164 its set-up gives
};
inline const kind KINDS[] = {
    {"kind 060CA0C8", 0, 0x0180},
    {"kind 060CB4F0", 0x1428, 0x0200},
};

// The kind's code: kind 060CA0C8's routines from its first starter up to its set-up.
constexpr uint32_t CODE_LO = 0x060C8CA0u, CODE_HI = 0x060CA0C8u;

// An address of kind 060CA0C8's code as it stands in the kind's copy.
inline uint32_t in(const kind &k, uint32_t a) {
    return a >= CODE_LO && a < CODE_HI ? a + k.shift : a;
}

constexpr uint32_t A = GT_SCRATCH;  // the fighter

// Kernel services.
constexpr uint32_t RANDOM = 0x06012336u, ABS = 0x0601BBBCu, QUOTIENT = 0x0601B6A0u, REMAINDER = 0x0601B7A4u,
                   RECORDS = 0x060094F4u, ALLOCATE = 0x06009478u, FREE = 0x060093FAu;

// A callee that spends the scratch registers, so each call's own arguments are checked.
inline void spend(sh2_ctx &c) {
    for (int r = 0; r <= 7; ++r) c.r[r] = 0x0600DE00u + (uint32_t)r;
}

inline std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t a) {
    std::vector<call_rec> v;
    for (const call_rec &c : f.calls)
        if (c.addr == a) v.push_back(c);
    return v;
}

// Every call that returns into the routine came from inside it, in the kind's own copy.
inline void expect_returns_within(const guest_fixture &f, uint32_t lo, uint32_t hi) {
    for (const call_rec &c : f.calls) {
        if (c.pr == SH2_SENTINEL_PR) continue;  // a tail call
        EXPECT_GE(c.pr, lo) << gt_hex(c.addr);
        EXPECT_LT(c.pr, hi) << gt_hex(c.addr);
    }
}

}  // namespace ca0c8_rig
