// Shared set-up of the special fighter's tests: a fighter, an opponent and a control task in guest
// memory, the calls logged by address, scripted random numbers and the kernel's absolute value.
#pragma once
#include <gtest/gtest.h>
#include <stdint.h>

#include <initializer_list>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st05vs/module.h"
#include "guest/st05vs/st05vs.h"
#include "harness/guest_fixture.h"

struct spec_rig {
    static constexpr uint32_t A = 0x060C6000u;  // the fighter
    static constexpr uint32_t B = 0x060C6400u;  // its opponent
    static constexpr uint32_t T = 0x060C6800u;  // the control task

    guest_fixture f{&st05vs_module};
    std::vector<uint32_t> randoms;
    size_t drawn = 0;

    spec_rig() {
        f.fill(A, A + 440, 0);
        f.fill(B, B + 440, 0);
        f.fill(T, T + 36, 0);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            if (drawn >= randoms.size()) ADD_FAILURE() << "random draw " << drawn + 1 << " beyond the script";
            c.r[0] = drawn < randoms.size() ? randoms[drawn] : 0;
            ++drawn;
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    }
    // Stubs that leave R0 = 0 and the argument registers changed, as a guest routine may.
    void stubs(std::initializer_list<uint32_t> fns) {
        for (uint32_t fn : fns)
            f.stub(fn, [](sh2_ctx &c) {
                c.r[0] = 0;
                for (int n = 4; n <= 7; ++n) c.r[n] = 0x0BAD0000u + n;
            });
    }
    // The addresses called, in order, without the random numbers and absolute values.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_06012336 && r.addr != k0::F_0601BBBC) v.push_back(r.addr);
        return v;
    }
};

constexpr uint32_t spec_done(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
