// The rig of type AF978's motion-mode tests: the fighter at GT_SCRATCH, the kernel's allocator handing
// out objects from a list (0 once the list is used up), the record resets, the spawners, the sound, the
// sine and cosine (a recognisable value of the angle) and the signed division stubbed.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t OBJ0 = 0x060C1000u, OBJ_STEP = 0x200u;  // the objects the allocator hands out
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000, FLOOR0 = 0x00B00000;

inline std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
inline int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &c : f.calls) n += c.addr == a;
    return n;
}
inline std::vector<uint32_t> r4_of(const guest_fixture &f, uint32_t a) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr == a) v.push_back(c.r[4]);
    return v;
}
// The sine and cosine of the stubs: distinct values of the angle, signed.
inline int32_t rig_sin(uint32_t a) {
    return (int32_t)(a & 1023) * 3 - 1000;
}
inline int32_t rig_cos(uint32_t a) {
    return 700 - (int32_t)(a & 1023) * 2;
}

struct af_rig {
    guest_fixture f{&vs_module};
    int free_objects;
    int handed = 0;
    explicit af_rig(int objects = 8) : free_objects(objects) {
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = handed < free_objects ? OBJ0 + OBJ_STEP * (uint32_t)handed : 0;
            if (handed < free_objects) ++handed;
        });
        for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0,
                           vs::F_0607052C, vs::F_060790F4, vs::F_0607989C, vs::F_06079724, k0::F_060082B4,
                           vs::F_0606BAF8, vs::F_0606D5E4, vs::F_0606D6E8})
            f.stub(a);
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)rig_sin(c.r[4]); });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)rig_cos(c.r[4]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::DEPTH, Z0);
        f.put32(A + act::FLOOR, FLOOR0);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 40);
        f.c.r[4] = A;
    }
    // The frame and its timer.
    void at(uint8_t frame, int16_t timer) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    }
    uint32_t obj(int k) const { return OBJ0 + OBJ_STEP * (uint32_t)k; }
};

}  // namespace
