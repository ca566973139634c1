// The type-57 companion's test rig: the companion in the scratch record, its owner and the nearest
// opponent beside it, each with a parameter record, and the kernel's arithmetic as small recorders.
#pragma once
#include <cstdlib>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace p21h {

constexpr uint32_t A = GT_SCRATCH;       // the companion
constexpr uint32_t OWNER = 0x060C1000u;  // the fighter that made it
constexpr uint32_t FOE = 0x060C1400u;    // the nearest opponent
constexpr uint32_t PARAMS = 0x060C1800u;
constexpr uint32_t FOE_PARAMS = 0x060C1880u;
constexpr uint32_t NEW = 0x060C2000u;  // the shot or strike object the allocation hands out
constexpr uint32_t REQ = vs::SPAWN_REQUEST;
constexpr uint32_t LEN = 0x00100000u;  // every vector length the kernel gives: 16.0

inline std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
inline size_t count(const guest_fixture &f, uint32_t addr) {
    size_t n = 0;
    for (const call_rec &c : f.calls) n += c.addr == addr;
    return n;
}
inline const call_rec *first(const guest_fixture &f, uint32_t addr) {
    for (const call_rec &c : f.calls)
        if (c.addr == addr) return &c;
    return nullptr;
}

// The kernel's arithmetic: |R4|, the lengths (LEN), the remainders and the division; the task calls
// (3 records, the run at NEW or 0), sine and cosine (given values), the sound. The speed clear of the
// engine as a recorder that clears the six longs as the real one does.
inline void stub_kernel(guest_fixture &f, uint32_t run = NEW, uint32_t sine = 0x40, uint32_t cosine = 0x20) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &x) { x.r[0] = (int32_t)x.r[4] < 0 ? 0u - x.r[4] : x.r[4]; });
    f.stub_ret(k0::F_060115A6, LEN);
    f.stub(k0::F_0601B7A4, [](sh2_ctx &x) { x.r[0] = (uint32_t)((int32_t)x.r[1] % (int32_t)x.r[0]); });
    f.stub(k0::F_0601B86C, [](sh2_ctx &x) { x.r[0] = x.r[1] % x.r[0]; });
    f.stub(k0::F_0601B6A0, [](sh2_ctx &x) { x.r[0] = (uint32_t)((int32_t)x.r[1] / (int32_t)x.r[0]); });
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, run);
    f.stub_ret(k0::F_06009764, sine);
    f.stub_ret(k0::F_06009772, cosine);
    f.stub(k0::F_060082B4);
    f.stub(vs::F_0606D70A, [](sh2_ctx &x) {
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) wr32(x.r[4] + o, 0);
        x.r[4] = 0x0600DEADu;  // spent, so each later call's own R4 is checked
    });
}

// A companion of slot `slot` at the owner's place, the owner and the opponent 300.0 apart in x, both
// with height longs of 32.0 in their parameters.
inline void put_world(guest_fixture &f, uint8_t slot) {
    f.put32(A + obj::PARENT, OWNER);
    f.put8(A + act::ACTION, slot);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::DEPTH_BIAS, 40);
    f.put8(A + act::BIT, 6);
    f.put8(A + act::SAVED_SIDE, 2);
    for (uint32_t o = act::AX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, 0x2000);
    f.put32(OWNER + act::X, 0x00640000);
    f.put32(OWNER + act::HEIGHT, 0x00C80000);
    f.put32(OWNER + act::DEPTH, 0x00320000);
    f.put32(OWNER + act::PARAMS, PARAMS);
    f.put16(OWNER + act::GAUGE, 100);
    f.put32(PARAMS + 28, 0x00200000);
    f.put32(FOE + act::X, 0x01900000);
    f.put32(FOE + act::HEIGHT, 0x00C80000);
    f.put32(FOE + act::DEPTH, 0x00320000);
    f.put32(FOE + act::PARAMS, FOE_PARAMS);
    f.put32(FOE_PARAMS + 28, 0x00200000);
    for (uint32_t o = act::X; o <= act::DEPTH; o += 4) f.put32(A + o, f.get32(OWNER + o));
}

}  // namespace p21h
