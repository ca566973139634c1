// The scripted actor commands: the empty slot, commands outside the table, and the steps of the
// commands by slot and party index.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st061/st061.h"
#include "st061_rig.h"

namespace {

// Steps the scripted commands of one actor slot through F_06099D82 and follows the command byte
// and parameter in the event record. cmd_rig builds the record at R, the table of actor pointers
// and stubs for the walk, jump and message services; run passes slot, record and party index in R4
// to R6 and returns R0. Commands change into one another by rewriting their own byte, so a test
// often runs the same rig twice. The stubs' answers can be altered between two runs.
constexpr uint32_t R = 0x060C3000u;  // the event record
constexpr uint32_t ANCHOR = 0x05000000u;

// Actors lie 0x200 bytes apart, which leaves room for the 440 bytes cleared per actor.
uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// For a slot s, the record holds the command as a signed byte at R + 12 + s and its parameter as a
// long at R + 80 + 4 * s.
struct cmd_rig {
    guest_fixture f{&st061_module};
    uint32_t slot;
    uint32_t walk_result = 0, queue = 0;
    cmd_rig(uint32_t s, int8_t command, uint32_t p = 0) : slot(s) {
        st061_code_tables(f);
        st061_runtime(f);
        f.fill(R, R + 240, 0);
        // Clears the whole pointer table, so slots without a call to actor() are empty ones.
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(R + 56, ANCHOR);
        f.put8(R + 12 + s, (uint8_t)command);
        f.put32(R + 80 + 4 * s, p);
        actor(s, 0);
        // The lambdas hold this, which lets a test change walk_result or queue between runs but
        // means the rig must not be copied or moved.
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk_result; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub_ret(game::F_06062876, 0x33);
        for (uint32_t a :
             {game::F_06062810, game::F_0606C5F0, game::F_060627F0, game::F_0606285C, game::F_06064B84})
            f.stub(a);
    }
    uint32_t actor(uint32_t s, uint32_t x) {
        const uint32_t a = actor_at(s);
        f.fill(a, a + 440, 0);
        f.put32(k0::STORY_ACTORS + 4 * s, a);
        f.put32(a + act::X, x);
        return a;
    }
    uint32_t a() const { return actor_at(slot); }
    // The index defaults to 0xFF for slots outside the party; party members pass 0, 1 or 2.
    uint32_t run(uint32_t index = 0xFF) {
        // Calls are forgotten before each run, so the checks count those of the last run alone.
        f.calls.clear();
        f.c.r[4] = slot;
        f.c.r[5] = R;
        f.c.r[6] = index;
        f.run(st061::F_06099D82);
        return f.c.r[0];
    }
    uint32_t cmd() const { return f.get8(R + 12 + slot); }
    uint32_t par() const { return f.get32(R + 80 + 4 * slot); }
};

TEST(St061Command, EmptySlotAndCommandsOutsideTheTable) {
    {
        cmd_rig r(9, 5);
        // The constructor has already placed an actor in the slot, so its pointer is taken out
        // again. The command byte must survive.
        r.f.put32(k0::STORY_ACTORS + 4 * 9, 0);
        EXPECT_EQ(gt_hex(r.run()), "FFFFFFFF");
        EXPECT_EQ(r.cmd(), 5u);
        EXPECT_TRUE(r.f.calls.empty());
    }
    for (int8_t c : {0, 1, 19, -1}) {
        SCOPED_TRACE(c);
        cmd_rig r(9, c);
        // The byte comes back sign-extended, so command -1 returns 0xFFFFFFFF, the same value as
        // an empty slot; the byte and the call list are checked too.
        EXPECT_EQ(r.run(), (uint32_t)(int32_t)c);
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.cmd(), (uint32_t)(uint8_t)c);
    }
}

TEST(St061Command, FormationWalk) {
    struct row {
        const char *name;
        uint32_t slot, index, x, param;
        uint8_t action;
        bool walks;
        uint32_t to_x, to_z;
    };
    // A walk covers at most 0x280 units: from X 0 it is cut to 0x02800000, and from 0x08000000 to
    // 0x08000000 - 0x02800000 = 0x05800000. The near target is 0x90 units away and stays whole.
    // The party member is sent 0x460 units in one go.
    const row rows[] = {
        {"not standing: waits", 9, 0xFF, 0, 0, 3, false, 0, 0},
        {"far: clamped to 0x280 units", 9, 0xFF, 0, 0, 16, true, 0x02800000, 0x00C00000},
        {"far the other way", 9, 0xFF, 0x08000000, 0, 16, true, 0x05800000, 0x00C00000},
        {"near", 12, 0xFF, 0x05000000, 1, 0, true, 0x05900000, 0x00600000},
        {"party members are not clamped", 0, 0, 0, 1, 0, true, 0x04600000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(w.slot, 5, w.param);
        r.f.put32(r.a() + act::X, w.x);
        r.f.put8(r.a() + act::ACTION, w.action);
        r.run(w.index);
        const auto walk = calls_to(r.f, game::F_06062970);
        ASSERT_EQ(walk.size(), w.walks ? 1u : 0u);
        if (!w.walks) {
            EXPECT_EQ(r.par(), 0u);
            continue;
        }
        EXPECT_EQ(gt_hex(walk[0].r[5]), gt_hex(w.to_x));
        EXPECT_EQ(gt_hex(walk[0].r[6]), gt_hex(w.to_z));
        // The walk stub returns 0 here, which stands for arrival, so the command moves on within
        // the same run.
        EXPECT_EQ(r.cmd(), 2u) << "arrived: face the anchor";
        EXPECT_EQ(gt_hex(r.par()), gt_hex(ANCHOR));
    }
}

TEST(St061Command, WalkIntoPlaceThenFaceTheEdge) {
    struct row {
        uint32_t slot, to_x, to_z;
    };
    const row rows[] = {
        {0, ANCHOR, 0}, {1, ANCHOR + 0x00300000, 0x00600000}, {2, ANCHOR - 0x00300000, 0x00600000}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.slot);
        cmd_rig r(w.slot, 4);
        r.f.put32(game::CAMERA + cam::EDGE_R, 0x0ABC0000);
        // A walk result of 1 means still on the way: the command stays 4 until the stub answers 0.
        r.walk_result = 1;
        EXPECT_EQ(r.run(w.slot), 4u);
        r.walk_result = 0;
        EXPECT_EQ(r.run(w.slot), 2u);
        const auto walk = calls_to(r.f, game::F_06062970);
        ASSERT_EQ(walk.size(), 1u);
        EXPECT_EQ(gt_hex(walk[0].r[5]), gt_hex(w.to_x));
        EXPECT_EQ(walk[0].r[6], w.to_z);
        // This parameter comes from the camera's right edge, unlike the formation walk, which
        // leaves the anchor.
        EXPECT_EQ(gt_hex(r.par()), "0ABC0000");
    }
}

TEST(St061Command, DelaysJumpsAndHops) {
    {
        SCOPED_TRACE("8: the delayed jump by slot");
        // The first four slots have places of their own. Slot 9 stands for the rest and goes on to
        // command 9 instead of 2.
        const uint32_t slots[] = {7, 8, 11, 12, 9};
        const uint32_t xs[] = {ANCHOR + 0x00D00000, ANCHOR + 0x00A00000, ANCHOR - 0x00C00000,
                               ANCHOR + 0x00A00000, ANCHOR + 0x00A00000};
        const uint32_t zs[] = {0x00600000, 0, 0x00600000, 0x00C00000, 0x00600000};
        for (int i = 0; i < 5; ++i) {
            // The delay of 2 drops to 1 on the first run without a jump; the second run brings it
            // to 0 and jumps.
            cmd_rig r(slots[i], 8, 2);
            EXPECT_EQ(r.run(), 8u);
            EXPECT_EQ(r.par(), 1u);
            EXPECT_EQ(r.run(), i == 4 ? 9u : 2u) << slots[i];
            const auto j = calls_to(r.f, game::F_06062876);
            ASSERT_EQ(j.size(), 1u);
            EXPECT_EQ(gt_hex(j[0].r[5]), gt_hex(xs[i]));
            EXPECT_EQ(j[0].r[6], zs[i]);
            EXPECT_EQ(j[0].r[7], 0u);
            EXPECT_EQ(gt_hex(r.par()), gt_hex(ANCHOR));
        }
    }
    {
        SCOPED_TRACE("8 from 0 runs on from -1");
        // The count is lowered before it is compared with zero, so a start at 0 gives -1 and the
        // jump does not come on this run.
        cmd_rig r(7, 8, 0);
        EXPECT_EQ(r.run(), 8u);
        EXPECT_EQ(gt_hex(r.par()), "FFFFFFFF");
    }
    {
        SCOPED_TRACE("12: the party's sum picks 1 or 13");
        for (int16_t score : {0, -1}) {
            cmd_rig r(14, 12, 1);
            // Slots 0 and 2 have no actor here, so the sum has to cope with empty party slots. A
            // sum of 0 counts as not negative and gives 1.
            const uint32_t p1 = r.actor(1, 0);
            r.f.put16(p1 + act::SCORE, (uint16_t)score);
            EXPECT_EQ(r.run(), score < 0 ? 13u : 1u);
        }
    }
    {
        SCOPED_TRACE("18: the last hop at camera X less 0x180 units");
        // 0x06000000 - 0x01800000 = 0x04800000: exactly there the hops end with command 1, and one
        // step beyond asks for another with 17.
        for (uint32_t x : {0x04800000u, 0x04800001u}) {
            cmd_rig r(9, 18);
            r.f.put32(game::CAMERA + cam::X, 0x06000000);
            r.f.put32(r.a() + act::X, x);
            r.f.put8(r.a() + act::MOTION, 1);
            EXPECT_EQ(r.run(), x == 0x04800000u ? 1u : 17u);
        }
        cmd_rig r(9, 18);
        EXPECT_EQ(r.run(), 18u) << "in the air: waits";
    }
    {
        SCOPED_TRACE("17: the hop to the left");
        cmd_rig r(9, 17, 0);
        // The hop goes 0x100 units left, 0x03000000 to 0x02000000, and keeps the depth. It turns
        // 17 into 18, which turns back into 17 until the limit above is reached.
        r.f.put32(r.a() + act::X, 0x03000000);
        r.f.put32(r.a() + act::DEPTH, 0x00600000);
        EXPECT_EQ(r.run(), 18u);
        const auto j = calls_to(r.f, game::F_06062876);
        ASSERT_EQ(j.size(), 1u);
        EXPECT_EQ(gt_hex(j[0].r[5]), "02000000");
        EXPECT_EQ(gt_hex(j[0].r[6]), "00600000");
        EXPECT_EQ(r.f.get8(r.a() + act::BOUNDS_OFF), 1u);
    }
}

TEST(St061Command, LinesPadsAndRandomPresses) {
    {
        SCOPED_TRACE("16: two party slots in one frame");
        cmd_rig r(1, 16);
        r.actor(2, 0);
        r.f.put8(R + 12 + 2, 16);
        // One run for slot 1 sends the lines of both slots, 3 and 5, since both hold command 16.
        r.run(1);
        std::vector<uint32_t> msgs;
        for (const call_rec &c : calls_to(r.f, game::F_06064B84)) msgs.push_back(c.r[4]);
        EXPECT_EQ(msgs, (std::vector<uint32_t>{3, 5}));
        EXPECT_EQ(r.cmd(), 1u);
        r.queue = 3;
        // Changing slot redirects run, cmd and par to the second actor without rebuilding the rig.
        // With the queue at 3 this run sends no further line.
        r.slot = 2;
        EXPECT_EQ(r.run(2), 1u);
        EXPECT_TRUE(calls_to(r.f, game::F_06064B84).empty());
    }
    {
        SCOPED_TRACE("13: a press one draw in 64");
        // The low six bits decide: 0x40 & 0x3F is 0 and presses, 0x41 leaves 1 and does not. The
        // value at +418 is 0x40 either way.
        for (uint32_t draw : {0x40u, 0x41u}) {
            cmd_rig r(9, 13);
            r.f.stub_ret(game::F_06063504, draw);
            EXPECT_EQ(r.run(), 13u);
            EXPECT_EQ(r.f.get16(r.a() + 418), 0x40u);
            EXPECT_EQ(r.f.get16(r.a() + 420), draw == 0x40 ? 4u : 0u);
            EXPECT_EQ(calls_to(r.f, game::F_06063504).at(0).r[4], 0u);
        }
    }
    {
        SCOPED_TRACE("10: walk up to slot 0, who attacks when close");
        cmd_rig r(8, 10);
        const uint32_t a0 = r.actor(0, 0x01000000);
        // The distance is 0x38 units, so the command keeps running and the pad values go to slot
        // 0's actor, not to slot 8's. At 0x30 units below, the command ends with 1 and calls
        // F_0606285C.
        r.f.put32(r.a() + act::X, 0x01380000);
        EXPECT_EQ(r.run(), 10u);
        EXPECT_EQ(r.f.get16(a0 + 418), 0x20u);
        EXPECT_EQ(r.f.get16(a0 + 420), 4u);
        r.f.put32(r.a() + act::X, 0x01300000);
        EXPECT_EQ(r.run(), 1u);
        EXPECT_EQ(calls_to(r.f, game::F_0606285C).at(0).r[5], 4u);
    }
}

}  // namespace
