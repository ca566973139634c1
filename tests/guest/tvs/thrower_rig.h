// The rig of the thrower kind's tests at TVS.BIN's addresses: the object in the scratch record, the
// kernel's sine (a synthetic table of distinct entries), division, remainders and absolute value as the
// run-time gives them, the child allocator (one child record, or none), the named services recording
// stubs.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;              // the object
constexpr uint32_t CHILD = GT_SCRATCH + 0x800;  // the child the allocator hands out
constexpr uint32_t DONE_2 = act::COMMANDS + 10, DONE_3 = act::COMMANDS + 14, DONE_8 = act::COMMANDS + 34,
                   DONE_10 = act::COMMANDS + 42, DONE_11 = act::COMMANDS + 46;

// TVS.BIN's services the kind reaches.
constexpr uint32_t T_STAND = 0x0606BED0, T_TURN = 0x0606BF7C, T_WALK = 0x0606BFEC, T_JUMP = 0x0606C01E,
                   T_NORMAL = 0x0606C440, T_DEPTH = 0x0606D72C, T_RESET = 0x0606DAC0, T_CLEAR = 0x0606DAE2,
                   T_KEEP = 0x0606DAFE, T_FACE = 0x0606DB3E, T_PULSE = 0x060704AA, T_COPY = 0x06070904,
                   T_EFFECT = 0x060794CC, T_SHARED_STEP = 0x0606A90C;

// 0x4000 * sin, rounded, as a signed 16-bit entry.
inline int32_t thrower_sine(uint32_t p) {
    return (int32_t)std::lround(16384.0 * std::sin((double)(p & 1023u) * 6.283185307179586 / 1024.0));
}

inline std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

struct thrower_rig {
    guest_fixture f{&tvs_module};
    bool room = true;  // the allocator finds a run
    explicit thrower_rig(std::initializer_list<uint32_t> services = {}) {
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)thrower_sine(c.r[4]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = ((c.r[4] & 0xFFFFu) + 127u) / 128u; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = room ? CHILD : 0; });
        for (uint32_t s : services) f.stub(s);
        f.c.r[4] = A;
    }
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &c : f.calls)
            if (c.addr == a) v.push_back(c);
        return v;
    }
    // The calls, less the arithmetic and the sine.
    std::vector<uint32_t> services() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06009764 && c.addr != k0::F_0601B6A0 && c.addr != k0::F_0601B7A4 &&
                c.addr != k0::F_0601B86C && c.addr != k0::F_0601BBBC && c.addr != k0::F_06012336)
                v.push_back(c.addr);
        return v;
    }
};

}  // namespace
