// Fighter A's tests: an actor of the kind with GAME.BIN's starters and services stubbed (each leaves R4
// changed, as real ones may, so every call must set its own), and the calls made.
#pragma once
#include <stdint.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "guest/st081/st081.h"
#include "st081_rig.h"

// Puts a zeroed actor at FA, with a second zeroed 440-byte block at FA_OBJ, into a guest fixture
// and runs one entry on it at a time. The constructor stubs the callees first, run() then empties
// the call log, passes the actor in R4 and returns R0. called() and callees() filter that same
// log, so they describe the latest run only.
constexpr uint32_t FA = 0x060C1000u, FA_OBJ = 0x060C1400u;

using fa_calls = std::vector<std::pair<uint32_t, uint32_t>>;  // callee, return point

inline void fa_clobber_r4(sh2_ctx &c) {
    c.r[4] = 0xDEADBEEFu;
}

struct fa_rig {
    guest_fixture f{&st081_module};
    explicit fa_rig(std::initializer_list<uint32_t> own_stubs = {}) {
        st081_runtime(f);
        // An unsigned remainder with the divisor in R0 and the dividend in R1: 7 in R1 and 3 in R0
        // give 1. A zero divisor gives 0, since the host's own % would be undefined there.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(FA, FA + 440, 0);
        f.fill(FA_OBJ, FA_OBJ + 440, 0);
        f.put16(FA + act::SCALE, 0x100);
        f.put16(FA + act::SCALE_X, 0x100);
        f.put16(FA + act::SCALE_Y, 0x100);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606CE6E, game::F_0606925C,
              game::F_0606AF0C, game::F_0606AF3E, game::F_0606AFA2, game::F_0606AFD4, game::F_0606B006,
              game::F_0606B08A, game::F_0606B0BC, game::F_0606B0DE, game::F_0606B100, game::F_0606943C,
              game::F_0606C25C, game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
              game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00, game::F_0606B144, game::F_06069540,
              game::F_0606ACC0, game::F_060781D0, game::F_06077FFC, game::F_060787A4, game::F_060780CA,
              game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_06063760, game::F_06063796, k0::F_060082B4})
            f.stub(a, fa_clobber_r4);
        // A dispatch test names the module's own routines here, so that they are logged instead of
        // run.
        for (uint32_t a : own_stubs) f.stub(a, fa_clobber_r4);
    }
    uint32_t run(uint32_t entry) {
        f.calls.clear();
        f.c.r[4] = FA;
        f.run(entry);
        return f.c.r[0];
    }
    // The calls but the run-time and random routines.
    fa_calls called() const {
        // The filter keeps call order and duplicates, so a whole sequence can be compared with ==.
        fa_calls v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601B86C && c.addr != k0::F_06012336 && c.addr != k0::F_0601BBBC &&
                c.addr != k0::F_0601B6A0 && c.addr != k0::F_0601B7A4)
                v.push_back({c.addr, c.pr});
        return v;
    }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const auto &p : called()) v.push_back(p.first);
        return v;
    }
};
