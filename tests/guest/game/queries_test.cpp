// Actor-table queries and the fixed actors.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Gives the slot's record address at a stride of 0x200, so slot 6 lies at 0x060C0C00. The highest
// field touched in these tests is +262, so neighbouring records do not overlap.
uint32_t actor(uint32_t slot) {
    return 0x060C0000 + 0x200 * slot;
}

TEST(BusyScan, FirstMatchWins) {
    // The rows fix the scan order as well as the answers: slot 0 is reported as 6, and slot 4 wins
    // over slot 1 when both are busy. Action 16 counts as standing, while 20 and 30 count as busy.
    struct {
        const char *name;
        std::vector<std::pair<uint32_t, uint8_t>> actors;  // slot, action
        uint8_t p1;
        uint32_t owner_state;
        uint32_t want;
    } rows[] = {{"all standing", {{1, 16}, {3, 16}}, 1, 0, 0},
                {"slot 0 busy: 6", {{0, 20}, {1, 16}, {3, 16}}, 1, 0, 6},
                {"slot 4 before slot 1", {{1, 20}, {4, 30}}, 1, 0, 4},
                {"slot 2", {{2, 20}}, 1, 0, 2},
                {"companion's owner ending: 6", {{6, 16}}, 1, 2, 6},
                {"companion's owner running", {{6, 20}}, 1, 1, 0},
                {"no player character", {{1, 16}}, 0xFF, 0, 0xFFFFFFFF}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        for (auto [slot, action] : r.actors) {
            f.put32(k0::STORY_ACTORS + 4 * slot, actor(slot));
            f.put8(actor(slot) + 86, action);
        }
        // Offset 24 is entry 6 of the pointer table, the companion's slot. Its busy test goes
        // through the sub-task's +20 to the owner and reads the halfword at +2: state 2 gives 6
        // even with action 16, while state 1 gives 0 even with action 20.
        const uint32_t sub = 0x060C8000, owner = 0x060C9000;
        f.put32(k0::STORY_SUBTASKS + 24, sub);
        f.put32(sub + 20, owner);
        f.put16(owner, 4);
        f.put16(owner + 2, r.owner_state);
        f.put8(k0::STORY_PARTY + 1, r.p1);
        f.put8(k0::STORY_PARTY + 2, 0xFF);
        f.run(0x060624B0);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.want));
    }
}

TEST(EventState, Test) {
    // With no player character the answer is -3, even though that row also holds event 2.
    // Otherwise a nonzero event or pause value is returned as it stands. No row sets both, so
    // their precedence is not pinned here.
    struct {
        uint8_t p1, event, pause;
        uint32_t want;
    } rows[] = {{0xFF, 2, 0, 0xFFFFFFFD}, {1, 2, 0, 2}, {1, 0, 0, 0}, {1, 0, 4, 4}};
    for (auto &r : rows) {
        guest_fixture f(&game_module);
        f.put8(k0::STORY_PARTY + 1, r.p1);
        f.put8(k0::STORY_PARTY + 2, 0xFF);
        f.put8(k0::STORY_EVENT, r.event);
        f.put8(k0::STORY_PAUSE, r.pause);
        f.run(0x06062568);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.want));
    }
}

TEST(Marking, AscendingListOnly) {
    // The list holds slot + 1 and ends with 0, so {2, 5} marks slots 1 and 4. {5, 2} loses slot 1
    // because the walk does not go back, and {3, 5} stops at slot 2, which has no actor.
    struct {
        const char *name;
        std::vector<uint8_t> list;
        bool slot1, slot4;
    } rows[] = {{"{2, 5}", {2, 5, 0}, true, true},
                {"{5, 2}: only slot 4", {5, 2, 0}, false, true},
                {"an empty slot stops the list", {3, 5, 0}, false, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        const uint32_t rec = 0x06033000;
        for (size_t i = 0; i < r.list.size(); ++i) f.put8(rec + 36 + (uint32_t)i, r.list[i]);
        for (uint32_t s : {1u, 4u}) {
            f.put32(k0::STORY_ACTORS + 4 * s, actor(s));
            f.put8(actor(s) + 262, 3);
        }
        f.c.r[4] = rec;
        f.run(0x060625CC);
        EXPECT_EQ(f.get8(actor(1) + 260), r.slot1 ? 1u : 0u);
        EXPECT_EQ(f.get8(actor(4) + 260), r.slot4 ? 1u : 0u);
        // Both actors are refreshed whether marked or not: +116 becomes 0xFF and +261 takes the 3
        // placed at +262 above.
        for (uint32_t s : {1u, 4u}) {
            EXPECT_EQ(f.get8(actor(s) + 116), 0xFFu);
            EXPECT_EQ(f.get8(actor(s) + 261), 3u);
        }
    }
}

TEST(FixedActors, SpawnsTheMissingOnes) {
    // Slot 3 is filled last, which is why all five missing gives 1, 2, 4, 5, 3. With the flag set,
    // slot 2 receives kind 7 instead of kind 2.
    struct {
        const char *name;
        std::vector<uint32_t> present;  // slots already taken (slot = code)
        bool flag;
        std::vector<uint32_t> kinds;
        bool companion;
    } rows[] = {{"all present", {1, 2, 3, 4, 5}, false, {}, false},
                {"2 and 3 missing, flag set", {1, 4, 5}, true, {7, 3}, true},
                {"all missing", {}, false, {1, 2, 4, 5, 3}, true}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        for (uint32_t i = 0; i < 5; ++i) f.put32(game::FIXED_SLOTS + 4 * i, i + 1);
        for (uint32_t s : r.present) f.put32(k0::STORY_ACTORS + 4 * s, actor(s));
        f.put8(game::SPAWN + 1, 0x82);
        std::vector<uint32_t> kinds;
        f.stub(game::F_060620F6, [&](sh2_ctx &c) {
            kinds.push_back(c.r[4]);
            EXPECT_EQ(c.r[5], c.r[4] == 7 ? 2u : c.r[4]);
            EXPECT_EQ(c.r[6], 0x00500000u);
            EXPECT_EQ(c.r[7], 0x00300000u);
            c.r[0] = actor(c.r[5]);
        });
        f.stub_ret(game::F_06062428, r.flag ? 2 : 0);
        f.stub_ret(game::F_06062162, 0x060CE000);
        f.c.r[4] = 0x00500000;
        f.c.r[5] = 0x00300000;
        f.run(0x06062BC4);
        EXPECT_EQ(kinds, r.kinds);
        EXPECT_EQ(f.get8(game::SPAWN + 1), 0u);
        // The companion call must come last, since it is handed the actor just made for slot 3 and
        // its return value becomes the routine's own.
        bool called = !f.calls.empty() && f.calls.back().addr == game::F_06062162;
        EXPECT_EQ(called, r.companion);
        if (r.companion) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(actor(3)));
            EXPECT_EQ(f.calls.back().r[7], 0u);
            EXPECT_EQ(f.c.r[0], 0x060CE000u) << "the companion is the result";
        }
    }
}

}  // namespace
