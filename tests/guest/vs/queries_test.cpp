// VS.BIN's match status queries: the scan for the first fixed actor still busy (from its head and from
// a later check) and the update-suppression test.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Placed clear of the actor records, which for slots 0 to 6 start between GT_SCRATCH + 0x80 and +
// 0x380.
constexpr uint32_t CHILD = GT_SCRATCH + 0x1000, OWNER = GT_SCRATCH + 0x1100;

// Each slot's record starts 0x80 after the previous one, beginning one step into the scratch area:
// slot 2 is at GT_SCRATCH + 0x180.
uint32_t actor(uint32_t slot) {
    return GT_SCRATCH + 0x80 * (slot + 1);
}

// Action 16 counts as standing, while 17 and 0 count as busy. Slot 3 is found before slot 1, and a
// busy slot 0 reports 6. If nothing is found, the result is 0 with a player in and -1 with none.
TEST(VsStatusScan, FirstBusyFixedActor) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<std::pair<uint32_t, uint32_t>> actors;  // slot, action
        int8_t player1, player2;
        // Slot 6 is judged by its owner, not by its action: state 2 or a run word of 0 reports 6
        // even at action 16, while state 1 with run 4 lets the scan go on even at action 17.
        uint16_t owner_state, owner_run;
        // R4 is checked as a leftover of the scan: the actor table for most hits, the actor itself
        // for slot 2, and the party bytes once the scan has run to its end.
        uint32_t r0, r4;
    };
    const uint32_t ACTORS = k0::STORY_ACTORS, PARTY = k0::STORY_PARTY;
    const row rows[] = {
        {"only slot 0 busy: 6", vs::F_06061D24, {{0, 17}}, 0, -1, 1, 4, 6, ACTORS},
        {"slots 3 and 1 busy: 3 first", vs::F_06061D24, {{1, 17}, {3, 17}}, 0, 0, 1, 4, 3, ACTORS},
        {"standing actors do not count",
         vs::F_06061D24,
         {{3, 16}, {4, 16}, {5, 16}, {0, 16}},
         0,
         0,
         1,
         4,
         0,
         PARTY},
        {"slot 2 busy: R4 its actor", vs::F_06061D24, {{2, 0}}, 0, 0, 1, 4, 2, actor(2)},
        {"an empty table, player 1 in: 0", vs::F_06061D24, {}, 0, -1, 1, 4, 0, PARTY},
        {"no player: -1", vs::F_06061D24, {{2, 16}}, -1, -1, 1, 4, 0xFFFFFFFFu, PARTY},
        {"slot 6 standing, its owner ending: 6", vs::F_06061D24, {{6, 16}}, 0, 0, 2, 4, 6, ACTORS},
        {"slot 6, its owner freed: 6", vs::F_06061D24, {{6, 16}}, 0, 0, 1, 0, 6, ACTORS},
        {"slot 6, its owner live: on", vs::F_06061D24, {{6, 17}}, 0, 0, 1, 4, 0, PARTY},
        {"from check 5: slot 3 not seen", vs::F_06061D86, {{3, 17}, {1, 17}}, 0, 0, 1, 4, 1, ACTORS},
        {"from check 8: slot 2 not seen", vs::F_06061DC4, {{2, 17}}, -1, -1, 1, 4, 0xFFFFFFFFu, PARTY},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (auto [slot, action] : r.actors) {
            f.put32(k0::STORY_ACTORS + 4 * slot, actor(slot));
            f.put8(actor(slot) + act::ACTION, action);
        }
        // Offset 24 is the seventh longword, matching slot 6. The owner is reached through this
        // child's longword at 20, so both links must be set.
        f.put32(k0::STORY_SUBTASKS + 24, CHILD);
        f.put32(CHILD + 20, OWNER);
        // The run word comes first in the record and the state second, the reverse of their order
        // in the row.
        f.put16(OWNER, r.owner_run);
        f.put16(OWNER + 2, r.owner_state);
        f.put8(k0::STORY_PARTY + 1, (uint8_t)r.player1);
        f.put8(k0::STORY_PARTY + 2, (uint8_t)r.player2);
        f.run(r.entry);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(r.r4));
        f.expect_ram_only({});
    }
}

// With both player bytes negative the result is -3, whatever the phase and pause. Otherwise the
// two are combined, sign-extended: 2 and 4 give 6, and a pause of -128 gives 0xFFFFFF80. These
// rows fit an addition and a bitwise OR alike.
TEST(VsStatusScan, SuppressionTest) {
    struct row {
        const char *name;
        int8_t player1, player2, phase, pause;
        uint32_t r0;
    };
    const row rows[] = {
        {"player 1 out, player 2 in, fight, no pause", -1, 0, 0, 0, 0},
        {"no player", -1, -1, 0, 0, 0xFFFFFFFDu},
        {"no player beats the phase", -1, -1, 2, 1, 0xFFFFFFFDu},
        {"the opening", 0, -1, 1, 0, 1},
        {"phase 2, paused 4", 3, 3, 2, 4, 6},
        {"a negative pause byte", 0, 0, 0, -128, 0xFFFFFF80u},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.put8(k0::STORY_PARTY + 1, (uint8_t)r.player1);
        f.put8(k0::STORY_PARTY + 2, (uint8_t)r.player2);
        f.put8(k0::STORY_EVENT, (uint8_t)r.phase);
        f.put8(k0::STORY_PAUSE, (uint8_t)r.pause);
        f.run(vs::F_06061DDC);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
        // R4 is expected to hold the party address on every path, including the one with no
        // player.
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(k0::STORY_PARTY));
    }
}

}  // namespace
