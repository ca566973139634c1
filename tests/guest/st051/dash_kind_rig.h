// Shared set-up of the dash-charge kind's tests: an actor and an opponent in guest memory, the calls
// logged by address, scripted random values and the kernel's absolute value and remainder.
#pragma once
#include <stdint.h>

#include <initializer_list>
#include <vector>

#include "st051_rig.h"

struct dashk_rig {
    static constexpr uint32_t A = 0x060C6000u;  // the actor
    static constexpr uint32_t B = 0x060C6400u;  // the opponent
    static constexpr uint32_t R = 0x060C6800u;  // the control record
    static constexpr uint32_t M = 0x060C6C00u;  // a marker block

    guest_fixture f{&st051_module};
    std::vector<uint32_t> randoms;
    size_t drawn = 0;

    dashk_rig() {
        f.fill(A, A + 440, 0);
        f.fill(B, B + 440, 0);
        f.fill(R, R + 36, 0);
        f.fill(M, M + 212, 0);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            ADD_FAILURE_IF_BEYOND();
            c.r[0] = drawn < randoms.size() ? randoms[drawn] : 0;
            ++drawn;
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    }
    void ADD_FAILURE_IF_BEYOND() const {
        if (drawn >= randoms.size()) ADD_FAILURE() << "random draw " << drawn + 1 << " beyond the script";
    }
    void stubs(std::initializer_list<uint32_t> fns) {
        for (uint32_t fn : fns) f.stub(fn);
    }
    // The addresses called, in order (the stubs' own, so table stubs are named).
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_06012336 && r.addr != k0::F_0601BBBC && r.addr != k0::F_0601B86C)
                v.push_back(r.addr);
        return v;
    }
    const call_rec *last_call(uint32_t addr) const {
        const call_rec *p = nullptr;
        for (const call_rec &r : f.calls)
            if (r.addr == addr) p = &r;
        return p;
    }
};
