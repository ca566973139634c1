// Shared set-up of the first character kind's tests: an actor record over a non-zero background, the
// module's fixture, and the list of the callees reached.
#pragma once
#include <gtest/gtest.h>

#include <stdint.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/module.h"
#include "harness/guest_fixture.h"

namespace st013_char {

constexpr uint32_t A = 0x060C1000u;  // the actor
constexpr uint32_t O = 0x060C2000u;  // an opponent, or a thrown object

struct rig {
    guest_fixture f{&st013_module};
    rig() {
        f.fill(A, A + 440, 0xEE);
        f.put8(k0::STORY_EVENT, 0);
    }
    void stub_all(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
    void run(uint32_t entry, uint32_t r4 = A) {
        f.c.r[4] = r4;
        f.run(entry);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// The kernel's division and absolute value as the kernel computes them.
inline void runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

}  // namespace st013_char
