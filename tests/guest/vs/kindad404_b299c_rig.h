// The common rig of the tests of fighter types AD404 and B299C: the fighter's scratch record, the call
// log's addresses, callees that spend the scratch registers, and the kernel's arithmetic, sine and
// cosine, and task allocation stood in for.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace p22c {

constexpr uint32_t A = GT_SCRATCH;            // the fighter
constexpr uint32_t OBJ = GT_SCRATCH + 0x800;  // the first object the allocator hands out (0x400 apart)
constexpr uint32_t REQ = vs::SPAWN_REQUEST, LINE = vs::LINE_REQUEST, BOX = vs::BOX_REQUEST;
const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, KEEP = vs::F_0606D726, FACE = vs::F_0606D766,
               STAND = vs::F_0606BAF8, SOUND = k0::F_060082B4, SPEND = vs::F_0606E520;

inline std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &c : f.calls)
        if (c.addr == addr) v.push_back(c);
    return v;
}
// A callee that spends R0 to R7 (so each call's own arguments are checked).
inline void spend(sh2_ctx &c) {
    for (int r = 0; r <= 7; ++r) c.r[r] = 0x0600DE00u + (uint32_t)r;
}

// The kernel's arithmetic; sine(a) = 1000 + a and cosine(a) = -(2000 + a) (a & 1023), distinct per
// angle; R4 spent by the sine.
inline void kernel_math(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_06009764, [](sh2_ctx &c) {
        c.r[0] = 1000 + (c.r[4] & 1023);
        c.r[4] = 0x0600DEADu;
    });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t) - (int32_t)(2000 + (c.r[4] & 1023)); });
}
inline int32_t sine(uint32_t a) {
    return 1000 + (int32_t)(a & 1023);
}
inline int32_t cosine(uint32_t a) {
    return -(2000 + (int32_t)(a & 1023));
}

// The allocator: 3 records per request; the runs handed out in turn from `objs` (0 = none free), the
// set-up services stubbed.
inline void allocator(guest_fixture &f, std::vector<uint32_t> objs) {
    f.stub_ret(k0::F_060094F4, 3);
    auto next = std::make_shared<size_t>(0);
    f.stub(k0::F_06009478, [objs, next](sh2_ctx &c) { c.r[0] = *next < objs.size() ? objs[(*next)++] : 0; });
    for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
        f.stub(a);
}

// The request record's bytes as a callee saw them.
struct snap {
    std::vector<uint8_t> b;
    uint32_t l(uint32_t o) const {
        return (uint32_t)b[o] << 24 | (uint32_t)b[o + 1] << 16 | (uint32_t)b[o + 2] << 8 | b[o + 3];
    }
    uint32_t w(uint32_t o) const { return (uint32_t)b[o] << 8 | b[o + 1]; }
};

}  // namespace p22c
