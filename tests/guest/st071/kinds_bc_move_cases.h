// The movement chooser's cases, the same rules for kinds B and C (kind C also walks from action 1).
#pragma once
#include <vector>

#include "kinds_bc_rig.h"
#include "stage/bc_move_cases.h"

// Runs the cases over one kind's chooser.
inline void bc_move_run(uint32_t entry, bool kind_c) {
    for (const bc_move_case &r : bc_move_cases()) {
        SCOPED_TRACE(r.name);
        bc_rig g;
        g.stubs({game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20, game::F_0606AE7C, game::F_0606AB4E,
                 game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
                 game::F_0606AA00});
        g.f.put16(BC_ACTOR + act::HELD, r.held);
        g.f.put8(BC_ACTOR + act::ACTION, r.action);
        g.f.put8(BC_ACTOR + act::FACING, r.facing);
        g.f.put8(BC_ACTOR + act::CROUCH, r.crouch);
        g.run(entry);
        const uint32_t want = kind_c ? r.kind_c : r.kind_b;
        EXPECT_EQ(bc_names(g.called()),
                  bc_names(want ? std::vector<uint32_t>{want} : std::vector<uint32_t>{}));
        for (auto &k : g.logged()) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(BC_ACTOR));
        EXPECT_EQ(g.f.get8(BC_ACTOR + act::FACING), r.facing_after);
    }
}
