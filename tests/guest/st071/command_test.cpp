// The scene command of one actor: the dispatch by the module's command table, each command's frame and
// what it leaves, the result.
#include <gtest/gtest.h>

#include <vector>

#include "flow_rig.h"

namespace {

using namespace st071_flow_test;

// Runs the guest routine at F_06099F62 for one actor at a time and checks what a single call
// leaves behind. Each test builds a cmd_rig with one actor, one command byte and one parameter
// word P in REC, calls run, then reads the result, P, the actor's fields and the calls that
// reached the stubs. The result is the command that follows, so the tests also show how commands
// chain: 4, 8 and 9 end in 2, which ends in 1, while 10 passes to 11 and 11 to 12. Command 5 holds
// itself.
constexpr uint32_t ACTOR = 0x060C6000u, SLOT6 = 0x060C6400u;
// Entry i belongs to command i + 2, so 28 is command 2's displacement and 1002 is command 11's. A
// displacement counts from st071::COMMAND_BASE.
const int16_t DISP[] = {28, 54, 164, 284, 338, 458, 532, 736, 892, 1002};  // commands 2..11

// Sets up the actor under test in the given slot and a second actor in slot 6, both cleared, so a
// nonzero field after a run was written by the test or by the run. The slot 6 pointer is stored
// last and would replace ACTOR if the rig were built for slot 6.
struct cmd_rig : flow_rig {
    // Read by the stub at call time through the captured this, so a test may set it after
    // construction but must not copy the rig and expect the copy's value to be used.
    int32_t walked = 0;  // the walk's answer: 0 = arrived
    explicit cmd_rig(uint32_t slot, int8_t command, uint32_t p = 0) : flow_rig(4, 0, 0, false), slot(slot) {
        for (uint32_t i = 0; i < 10; ++i) f.put16(st071::COMMANDS + 2 * i, (uint16_t)DISP[i]);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.fill(SLOT6, SLOT6 + 440, 0);
        f.put32(k0::STORY_ACTORS + 4 * slot, ACTOR);
        f.put32(k0::STORY_ACTORS + 4 * 6, SLOT6);
        f.put32(LEADER + act::X, 0x01000000);
        f.put32(LEADER + act::DEPTH, 0x00600000);
        f.put32(REC + TARGET, 0x03000000);
        f.put8(REC + CMD + slot, (uint8_t)command);
        f.put32(REC + PARAM + 4 * slot, p);
        for (uint32_t a : {game::F_06062810, game::F_06062AE8, game::F_0606C5F0, game::F_060627F0}) f.stub(a);
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = (uint32_t)walked; });
        // The jump's answer of 20 is what RunOffThenLeave derives its count from: 20 - 8 = 12.
        f.stub_ret(game::F_06062876, 20);
    }
    // The call list is cleared first, so counts cover only this call, while REC and the actor
    // carry over and a second run continues the same command. The default index 255 is neither 3,
    // which also places slot 6, nor one of 1 to 5, which add a message.
    int32_t run(uint32_t index = 255) {
        f.calls.clear();
        f.c.r[4] = slot;
        f.c.r[5] = REC;
        f.c.r[6] = index;
        f.run(st071::F_06099F62);
        return (int32_t)f.c.r[0];
    }
    // Read back from REC, not from the constructor's argument, since the commands count it down or
    // replace it.
    uint32_t param() const { return f.get32(REC + PARAM + 4 * slot); }
    uint32_t slot;
};

TEST(St071Command, ResultAndDispatch) {
    // An empty slot: -1 and nothing touched.
    flow_rig e(4, 0, 0, false);
    // Slot 20 gets a real command but no actor, so the -1 comes from the missing actor and not
    // from an idle command byte.
    e.f.c.r[4] = 20, e.f.c.r[5] = REC, e.f.c.r[6] = 255;
    e.f.put8(REC + CMD + 20, 5);
    e.f.run(st071::F_06099F62);
    EXPECT_EQ((int32_t)e.f.c.r[0], -1);
    EXPECT_TRUE(e.f.calls.empty());
    // Idle commands only report; a negative byte is sign-extended; 12 and up run nothing.
    for (int8_t v : {0, 1, 12, 13, -1, -128}) {
        SCOPED_TRACE((int)v);
        cmd_rig r(9, v);
        EXPECT_EQ(r.run(), (int32_t)v);
        EXPECT_TRUE(r.f.calls.empty());
    }
    // The command table decides the code: command 2 given the leave's displacement leaves.
    cmd_rig t(9, 2, 1);
    // The first table entry is command 2's. With 1002 in it, P = 1 runs out in this one call,
    // giving 12 and task state 2, where the usual command 2 would have tried to face P.
    t.f.put16(st071::COMMANDS, 1002);
    EXPECT_EQ(t.run(), 12);
    EXPECT_EQ(t.f.get16(ACTOR + act::STATE), 2u);
    // A displacement the routine does not know enters the image there.
    cmd_rig u(9, 4);
    // Command 4's entry is the third halfword, 2 * (4 - 2) = 4 bytes in. The registers are loaded
    // by hand because this case goes through run_raw, not through cmd_rig::run, and the miss must
    // be allowed beforehand.
    u.f.put16(st071::COMMANDS + 4, 100);
    u.f.allow_miss(st071::COMMAND_BASE + 100);
    u.f.c.r[4] = 9, u.f.c.r[5] = REC, u.f.c.r[6] = 255;
    u.f.run_raw(st071::F_06099F62);
    ASSERT_EQ(u.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(st071::COMMAND_BASE + 100));
}

TEST(St071Command, FaceOnceOnTheFloor) {
    // One unit below, equal to and above the floor value: equality already counts as standing on
    // it. Until then the command stays 2 and no turn is made, which lets a jump hand over to
    // command 2 while still in the air.
    for (int32_t height : {0x00100000 - 1, 0x00100000, 0x00200000}) {
        SCOPED_TRACE(height);
        cmd_rig r(1, 2, 0x02345678);
        r.f.put32(ACTOR + act::FLOOR, 0x00100000);
        r.f.put32(ACTOR + act::HEIGHT, (uint32_t)height);
        const bool on = height >= 0x00100000;
        EXPECT_EQ(r.run(), on ? 1 : 2);
        const auto turns = calls_to(r.f, game::F_06062810);
        ASSERT_EQ(turns.size(), on ? 1u : 0u);
        if (on) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(ACTOR));
            // P reaches the turn routine unchanged in R5, so whichever command leads to 2 must
            // leave the X to face in P.
            EXPECT_EQ(gt_hex(turns[0].r[5]), "02345678");
        }
    }
}

TEST(St071Command, PlaceBySlot) {
    struct row {
        uint32_t slot, x, z;
        bool panel;
    };
    // With the rig's W of 0x03000000, slots 0 to 2 stand 0x400000 before it and slots 9 to 11
    // stand 0x1000000 before it. Depth is not simply slot order: slot 1 shares depth 0 with slot
    // 0.
    const row rows[] = {{0, 0x02C00000, 0, false},        {1, 0x02C00000, 0, false},
                        {2, 0x02C00000, 0x600000, false}, {9, 0x02000000, 0, true},
                        {10, 0x02000000, 0x600000, true}, {11, 0x02000000, 0xC00000, true}};
    for (const row &w : rows) {
        for (uint32_t index : {3u, 2u}) {
            SCOPED_TRACE(testing::Message() << "slot " << w.slot << " index " << index);
            cmd_rig r(w.slot, 3);
            // Seeded with a nonzero value so that the zero expected below proves the command
            // cleared it.
            r.f.put8(ACTOR + 279, 9);
            EXPECT_EQ(r.run(index), 1);
            EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(w.x));
            EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), gt_hex(w.z));
            EXPECT_EQ(r.f.get8(ACTOR + 279), 0u);
            EXPECT_EQ(r.count(game::F_06061B94), w.panel ? 1u : 0u);
            // Index 3 puts slot 6's actor on the same spot as the commanded one; with index 2 it
            // keeps the zeros from the rig.
            EXPECT_EQ(gt_hex(r.f.get32(SLOT6 + act::X)), gt_hex(index == 3 ? w.x : 0))
                << "slot 6 with index 3";
            EXPECT_EQ(gt_hex(r.f.get32(SLOT6 + act::DEPTH)), gt_hex(index == 3 ? w.z : 0));
        }
    }
}

TEST(St071Command, FollowTheLeader) {
    struct row {
        uint32_t slot, x;
        int32_t walked;
        int8_t after;
    };
    // The leader stands at X 0x01000000, so slot 1 aims 0x700000 below it, at 0x00900000, and slot
    // 2 the same distance above, at 0x01700000. A nonzero walk answer keeps command 4 and P; zero
    // passes to command 2.
    const row rows[] = {
        {1, 0x00900000, 3, 4}, {2, 0x01700000, 3, 4}, {1, 0x00900000, 0, 2}, {2, 0x01700000, 0, 2}};
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << "slot " << w.slot << " walked " << w.walked);
        cmd_rig r(w.slot, 4, 7);
        r.walked = w.walked;
        EXPECT_EQ(r.run(), w.after);
        const auto walks = calls_to(r.f, game::F_06062970);
        ASSERT_EQ(walks.size(), 1u);
        EXPECT_EQ(gt_hex(walks[0].r[4]), gt_hex(ACTOR));
        EXPECT_EQ(gt_hex(walks[0].r[5]), gt_hex(w.x));
        EXPECT_EQ(gt_hex(walks[0].r[6]), "00600000");
        // On arrival P is overwritten with the leader's X because command 2 takes P as the point
        // to face. While walking, the 7 given at the start must survive.
        EXPECT_EQ(gt_hex(r.param()), w.walked ? "00000007" : "01000000") << "arrived: P = the leader's X";
    }
}

TEST(St071Command, PowerPoseHoldsItsThirdFrame) {
    struct row {
        uint8_t action, frame;
        uint16_t timer;
        bool reset;
        uint8_t frame_after;
        uint16_t timer_after;
    };
    // Any action but 97 is replaced and reset; the stubbed reset changes no fields, so frame 0 and
    // timer 5 stay. Frame 1 plays on untouched. Frame 2 gets its timer zeroed, and frame 4 is
    // pulled back to 2, so the pose cannot run past its third frame.
    const row rows[] = {
        {16, 0, 5, true, 0, 5}, {97, 1, 5, false, 1, 5}, {97, 2, 5, false, 2, 0}, {97, 4, 5, false, 2, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << (int)w.action << " frame " << (int)w.frame);
        cmd_rig r(0, 5);
        r.f.put8(ACTOR + act::ACTION, w.action);
        r.f.put8(ACTOR + act::FRAME, w.frame);
        r.f.put16(ACTOR + act::FRAME_TIMER, w.timer);
        EXPECT_EQ(r.run(0), 5) << "held until a script changes it";
        EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 97u);
        EXPECT_EQ(r.count(game::F_0606C5F0), w.reset ? 1u : 0u);
        EXPECT_EQ(r.f.get8(ACTOR + act::FRAME), w.frame_after);
        EXPECT_EQ(r.f.get16(ACTOR + act::FRAME_TIMER), w.timer_after);
        const auto fx = calls_to(r.f, game::F_06062AE8);
        ASSERT_EQ(fx.size(), 1u);
        EXPECT_EQ(fx[0].r[5], 16u);
        EXPECT_EQ(fx[0].r[6], 3u);
    }
}

TEST(St071Command, PowerBurstRunsDown) {
    struct row {
        uint8_t action;
        uint32_t p;
        uint32_t k;  // the effects' count - 1
        uint32_t p_after;
        int8_t after;
    };
    // A first call with another action ignores the incoming P and starts at 128, so P 5 becomes
    // 127. From then on the effect argument is P / 32 taken before the decrement and capped at 3:
    // 96 gives 3, 95 gives 2, 31 gives 0. P 1 drops to 0 and ends the command.
    const row rows[] = {{16, 5, 3, 127, 6}, {88, 128, 3, 127, 6}, {88, 127, 3, 126, 6}, {88, 96, 3, 95, 6},
                        {88, 95, 2, 94, 6}, {88, 64, 2, 63, 6},   {88, 63, 1, 62, 6},   {88, 32, 1, 31, 6},
                        {88, 31, 0, 30, 6}, {88, 1, 0, 0, 1}};
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << (int)w.action << " P " << w.p);
        cmd_rig r(0, 6, w.p);
        r.f.put8(ACTOR + act::ACTION, w.action);
        EXPECT_EQ(r.run(0), w.after);
        const auto fx = calls_to(r.f, game::F_06062AE8);
        ASSERT_EQ(fx.size(), 1u);
        EXPECT_EQ(fx[0].r[6], w.k);
        EXPECT_EQ(r.param(), w.p_after);
        EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), w.after == 1 ? 16u : 88u);
        // One reset on entering action 88 and another on returning to 16, so a frame in the middle
        // of the burst has none.
        EXPECT_EQ(r.count(game::F_0606C5F0), (w.action != 88) + (w.after == 1 ? 1u : 0u));
    }
}

TEST(St071Command, SpeakWhenTheQueueIsEmpty) {
    struct row {
        uint32_t queued, index;
        std::vector<uint32_t> messages;
    };
    // Message 6 comes first, followed by the index itself only when it is 1 to 5. A queue value of
    // 0x10000 counts as empty because its low half is zero. With 3 queued nothing is said, yet the
    // command still finishes with 1.
    const row rows[] = {{0, 1, {6, 1}}, {0, 5, {6, 5}},       {0, 0, {6}}, {0, 6, {6}},
                        {0, 255, {6}},  {0x10000, 2, {6, 2}}, {3, 2, {}}};
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << "queued " << w.queued << " index " << w.index);
        cmd_rig r(2, 7);
        r.queued = w.queued;
        EXPECT_EQ(r.run(w.index), 1);
        std::vector<uint32_t> got;
        for (const call_rec &c : calls_to(r.f, game::F_06064B84)) got.push_back(c.r[4]);
        EXPECT_EQ(got, w.messages);
    }
}

TEST(St071Command, WalkIntoLine) {
    struct row {
        const char *name;
        uint32_t slot;
        uint32_t leader_z;
        uint32_t x, z;
        bool marked;  // byte +280
    };
    // The X targets are offsets from W, 0x03000000: slot 0 is 0xA00000 before it, slots 1 and 2
    // are 0x600000 before it, and slots 9 to 12 are their own number times 0x100000 past it. Slot
    // 2 takes depth 0 when the leader is at 0x600000 and 0x600000 otherwise, which keeps the two
    // apart.
    const row rows[] = {
        {"slot 0 keeps its depth", 0, 0x600000, 0x02600000, 0x123456, false},
        {"slot 1 at the leader's depth", 1, 0x600000, 0x02A00000, 0x600000, false},
        {"slot 2 off the leader's line", 2, 0x600000, 0x02A00000, 0, false},
        {"slot 2 with the leader elsewhere", 2, 0xC00000, 0x02A00000, 0x600000, false},
        {"slot 7 ahead", 7, 0, 0x03600000, 0, true},
        {"slot 9", 9, 0, 0x03900000, 0, true},
        {"slot 10", 10, 0, 0x03A00000, 0x600000, true},
        {"slot 11", 11, 0, 0x03B00000, 0xC00000, true},
        {"slot 12", 12, 0, 0x03C00000, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(w.slot, 8);
        r.f.put32(LEADER + act::DEPTH, w.leader_z);
        r.f.put32(ACTOR + act::DEPTH, 0x123456);
        if (w.slot == 0) r.f.put32(k0::STORY_ACTORS, ACTOR);
        EXPECT_EQ(r.run(), 2);
        const auto walks = calls_to(r.f, game::F_06062970);
        ASSERT_EQ(walks.size(), 1u);
        EXPECT_EQ(gt_hex(walks[0].r[5]), gt_hex(w.x));
        EXPECT_EQ(gt_hex(walks[0].r[6]), gt_hex(w.z));
        EXPECT_EQ(r.f.get8(ACTOR + 280), w.marked ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.param()), "03000000") << "arrived: P = W";
    }
    // The delay counts only standing frames; walking starts on the frame after it ran out.
    struct delay {
        uint8_t action;
        uint32_t p, p_after;
        bool walks;
    };
    // Action 16 is the standing one: P 2 becomes 1 and P 1 becomes 0, neither with a walk call.
    // Action 25 leaves P 2 alone and still waits; with P 0 it walks.
    const delay delays[] = {{16, 2, 1, false}, {16, 1, 0, false}, {25, 2, 2, false}, {25, 0, 0, true}};
    for (const delay &w : delays) {
        SCOPED_TRACE(testing::Message() << (int)w.action << " P " << w.p);
        cmd_rig r(9, 8, w.p);
        // A walk that has not arrived keeps command 8 and leaves P alone; an arrival would
        // overwrite P with W and hide the count.
        r.walked = 1;
        r.f.put8(ACTOR + act::ACTION, w.action);
        EXPECT_EQ(r.run(), 8);
        EXPECT_EQ(r.param(), w.p_after);
        EXPECT_EQ(r.count(game::F_06062970), w.walks ? 1u : 0u);
    }
}

TEST(St071Command, JumpIntoLine) {
    struct row {
        uint32_t slot, x, z;
    };
    // Measured from W, slot 0 lands 0x800000 before it and slots 1 and 2 land 0x200000 before it;
    // slots 9 and 11 land 0x500000 past it, and slot 10 0x800000 past it.
    const row rows[] = {{0, 0x02800000, 0}, {1, 0x02E00000, 0},         {2, 0x02E00000, 0x600000},
                        {9, 0x03500000, 0}, {10, 0x03800000, 0x600000}, {11, 0x03500000, 0xC00000}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.slot);
        cmd_rig r(w.slot, 9);
        // The result is 2 in the very call that starts the jump. Command 2 then waits for the
        // floor, so the turn towards W in P happens after landing.
        EXPECT_EQ(r.run(), 2);
        const auto jumps = calls_to(r.f, game::F_06062876);
        ASSERT_EQ(jumps.size(), 1u);
        EXPECT_EQ(gt_hex(jumps[0].r[4]), gt_hex(ACTOR));
        EXPECT_EQ(gt_hex(jumps[0].r[5]), gt_hex(w.x));
        EXPECT_EQ(gt_hex(jumps[0].r[6]), gt_hex(w.z));
        EXPECT_EQ(jumps[0].r[7], 0u);
        EXPECT_EQ(gt_hex(r.param()), "03000000");
    }
}

TEST(St071Command, RunOffThenLeave) {
    const uint32_t edge = 0x00800000;
    struct row {
        const char *name;
        uint8_t action;
        int32_t x;
        bool jumps;
    };
    // The limit is 0x00800000 + 0x400000 = 0x00C00000 and is inclusive: one unit more still runs.
    // The last row starts the run and jumps in the same call, so both sets of checks apply to it.
    const row rows[] = {
        {"starts running", 16, 0x02000000, false},
        {"runs on", 23, 0x00C00001, false},
        {"at the edge + 0x400000: jumps out", 23, 0x00C00000, true},
        {"past it", 16, 0x00100000, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(12, 10);
        r.f.put32(game::CAMERA + cam::EDGE_L, edge);
        r.f.put8(ACTOR + act::ACTION, w.action);
        r.f.put32(ACTOR + act::X, (uint32_t)w.x);
        r.f.put32(ACTOR + 156, 0x00330000);
        EXPECT_EQ(r.run(), w.jumps ? 11 : 10);
        const bool start = w.action != 23;
        EXPECT_EQ(r.order({game::F_0606C5F0, game::F_060627F0}),
                  start ? (std::vector<uint32_t>{game::F_0606C5F0, game::F_060627F0})
                        : std::vector<uint32_t>{});
        if (start) {
            EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 23u);
            EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "00040000");
            EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 1u);
        }
        const auto jumps = calls_to(r.f, game::F_06062876);
        ASSERT_EQ(jumps.size(), w.jumps ? 1u : 0u);
        if (w.jumps) {
            // The subtraction wraps to 0xFF800000, a negative X of -0x800000, well outside the
            // left edge.
            EXPECT_EQ(gt_hex(jumps[0].r[5]), gt_hex(edge - 0x1000000));
            EXPECT_EQ(gt_hex(jumps[0].r[6]), "00330000");
            EXPECT_EQ(r.param(), 12u) << "the jump's frames - 1 (20) - 8";
            EXPECT_EQ(r.f.get8(ACTOR + 280), 1u);
        }
    }
    // Leave: the count runs out, the task state becomes 2.
    cmd_rig l(12, 11, 2);
    EXPECT_EQ(l.run(), 11);
    EXPECT_EQ(l.f.get16(ACTOR + act::STATE), 0u);
    EXPECT_EQ(l.run(), 12);
    EXPECT_EQ(l.f.get16(ACTOR + act::STATE), 2u);
}

}  // namespace
