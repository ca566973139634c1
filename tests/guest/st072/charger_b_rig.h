// Shared rig of the charger kind's tests: its records, and its callees stubbed.
#pragma once
#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace charger {

constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, REC = 0x060C1800u, SHOT = 0x060C2000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

using calls = std::vector<std::pair<uint32_t, uint32_t>>;

constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// The callees stubbed leave R4 changed, as real ones may: every call must set its own.
inline void clobber_r4(sh2_ctx &c) {
    c.r[4] = 0xDEADBEEFu;
}

// The setters, modes and services the charger's routines call, all stubbed.
inline const uint32_t STUBBED[] = {
    st072::F_0609D402, st072::F_0609D430, st072::F_0609D45E, st072::F_0609D530, st072::F_0609D59C,
    st072::F_0609D5C4, st072::F_0609D5FA, st072::F_0609D634, st072::F_0609D688, st072::F_0609D6C4,
    st072::F_0609D85A, st072::F_0609DA1C, st072::F_0609DCAA, st072::F_0609DF3E, game::F_0606943C,
    game::F_0606CE6E,  game::F_0606925C,  game::F_0606AB4E,  game::F_0606AAAC,  game::F_0606AAF4,
    game::F_0606AA5C,  game::F_0606AA84,  game::F_0606AB1C,  game::F_0606AA00,  game::F_0606AA36,
    game::F_0606AF70,  game::F_0606B058,  game::F_0606C5F0,  game::F_0606ECF2,  game::F_0606C8B4,
    game::F_0606EEFE,  game::F_06077FFC,  game::F_0606CCFC,  game::F_0606CD04,  game::F_0606CD3A,
    game::F_0606CD5C,  game::F_0606CDB8,  game::F_0606F434,  k0::F_060082B4,    k0::F_060093FA,
    k0::F_060094F4,
};

struct charger_rig {
    guest_fixture f{&st072_module};
    explicit charger_rig(std::initializer_list<uint32_t> own_stubs = {}) {
        st072_runtime(f);
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) {
            c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0;
            c.r[2] = c.r[3] = 0xDEADBEEFu;  // scratch registers a callee may change
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a : {A, O, REC, SHOT}) f.fill(a, a + 440, 0);
        for (uint32_t a : STUBBED) f.stub(a, clobber_r4);
        for (uint32_t a : own_stubs) f.stub(a, clobber_r4);
    }
    uint32_t run(uint32_t entry, uint32_t r4 = A) {
        f.calls.clear();
        f.c.r[4] = r4;
        f.run(entry);
        return f.c.r[0];
    }
    // The calls made (callee, return point), the run-time services left out.
    calls called() const {
        calls v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601B86C && c.addr != k0::F_06012336 && c.addr != k0::F_0601B6A0 &&
                c.addr != k0::F_0601B7A4 && c.addr != k0::F_0601BBBC)
                v.push_back({c.addr, c.pr});
        return v;
    }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const auto &[a, pr] : called()) v.push_back(a);
        return v;
    }
};

}  // namespace charger
