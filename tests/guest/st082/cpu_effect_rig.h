// Shared rig of the tests of the fighter's computer control, its charge effect and the stage's action
// setters: the records, the callees stubbed, and the calls made without the run-time services.
#pragma once
#include <stdint.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "guest/st082/st082.h"
#include "st082_rig.h"

namespace cpufx {

constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, REC = 0x060C1800u, OBJ = 0x060C2000u, REQ = 0x060C2200u;

using calls = std::vector<std::pair<uint32_t, uint32_t>>;

constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// The callees stubbed leave R4 and the scratch registers changed, as real ones may.
inline void clobber(sh2_ctx &c) {
    c.r[4] = c.r[5] = c.r[6] = c.r[2] = c.r[3] = 0xDEADBEEFu;
}

inline const uint32_t STUBBED[] = {
    st082::F_060A2D46, st082::F_060A316C, game::F_0606C5F0, game::F_0606C612, game::F_0606C62E,
    game::F_0606C66E,  game::F_0606ECF2,  game::F_0606EA28, game::F_0606C70E, game::F_0606CBF8,
    game::F_0606EEFE,  game::F_0606CCFC,  game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
    game::F_0606D66E,  game::F_0606D6DE,  game::F_0606D2BC, k0::F_060093FA,   k0::F_0600F0A8,
    k0::F_06005C04,
};

struct rig {
    guest_fixture f{&st082_module};
    explicit rig(std::initializer_list<uint32_t> live = {}) {
        st082_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) {
            c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4];
            c.r[6] = 0xDEADBEEFu;
        });
        for (uint32_t a : {A, O, REC, OBJ, REQ}) f.fill(a, a + 440, 0);
        for (uint32_t a : STUBBED) {
            bool keep = false;
            for (uint32_t l : live) keep |= l == a;
            if (!keep) f.stub(a, clobber);
        }
        f.stub_ret(game::F_0606EF58, 1);
    }
    uint32_t run(uint32_t entry, uint32_t r4) {
        f.calls.clear();
        f.c.r[4] = r4;
        f.run(entry);
        return f.c.r[0];
    }
    // The calls made (callee, return point), the run-time services and the roll left out.
    calls called() const {
        calls v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336 && c.addr != k0::F_0601B6A0 && c.addr != k0::F_0601B7A4 &&
                c.addr != k0::F_0601BBBC && c.addr != game::F_0606EF58)
                v.push_back({c.addr, c.pr});
        return v;
    }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const auto &[a, pr] : called()) v.push_back(a);
        return v;
    }
};

}  // namespace cpufx
