// The set-up of the cases of ST03VS.BIN's fighter kinds and their controls, in any module that holds
// them: an actor record and its opponent, the GAME.BIN routines they call answered by recorders, and the
// calls made.
#pragma once
#include <stdint.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"

namespace stage_type_354c_cases {

constexpr uint32_t A = 0x060C1000u;    // the actor
constexpr uint32_t B = 0x060C1400u;    // its opponent
constexpr uint32_t REC = 0x060C1800u;  // a control record

// The completed byte of command slot n.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

struct rig {
    guest_fixture f;
    explicit rig(const sh2_module *m, std::vector<uint32_t> extra = {}) : f(m) {
        for (uint32_t a :
             {game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20, game::F_0606AE7C, game::F_0606AB4E,
              game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
              game::F_0606AA00, game::F_0606AF70, game::F_0606AF0C, game::F_0606B058, game::F_0606AFD4,
              game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC, game::F_0606C55E, game::F_06081174,
              game::F_0606E0E0, game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E,
              game::F_0606B144, game::F_06069540, game::F_0606943C, game::F_0606CE6E, game::F_0606925C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        for (uint32_t a : extra) f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.fill(A, A + 440, 0);
        f.fill(B, B + 440, 0);
    }
    // Runs `entry` with R4 = `r4` (the actor unless given).
    void run(uint32_t entry, uint32_t r4 = A) {
        f.c.r[4] = r4;
        f.run(entry);
    }
    // The callees in call order.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    // The calls as {callee, return point}.
    std::vector<std::pair<uint32_t, uint32_t>> calls_pr() const {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
        return v;
    }
};

}  // namespace stage_type_354c_cases
