// The stage's scripted event: the hook's event states (start, refill, revive, the boss threshold), the
// mid-fight steps, the opening steps and the event command step.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "guest/st013/st013.h"
#include "st013_rig.h"

namespace {

// Offsets used by the tests: +10 the event state, +11 the step, +12 one signed command byte per
// slot, +52 a countdown, +56 the target X, +80 one 32-bit counter per slot, +116 the companion's
// block.
constexpr uint32_t EV = 0x060C4000u;                       // the event record
// The 24 actors fill 0x060C6000 up to 0x060C9000, so test blocks placed from 0x060C9000 on do not
// overlap them.
constexpr uint32_t ACT0 = 0x060C6000u, ACT_SIZE = 0x200u;  // actor s at ACT0 + s * ACT_SIZE
constexpr uint32_t BOSS = ACT0 + 7 * ACT_SIZE;

uint32_t actor(uint32_t s) {
    return ACT0 + s * ACT_SIZE;
}

// Common ground for the event tests: the event record, the actors and the slot tables are zeroed
// and the game's routines stubbed, so the first hook call finds event state 0. A test then places
// the actors it needs and calls either hook() for a whole frame or step() for one slot's command.
struct event_rig {
    guest_fixture f{&st013_module};
    event_rig() {
        st013_runtime(f);
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_0606C5F0,
                           game::F_06061C5E, game::F_06064B84, game::F_060620F6, game::F_06061CC6,
                           game::F_060625CC, game::F_06062810, game::F_0606285C, game::F_06062876,
                           game::F_060627F0, game::F_060624B0, game::F_06062588, game::F_06064C34})
            f.stub(a);
        // Zero is the answer for free play with a player, so by default the hook does its
        // free-play checks. Tests that need the other case replace the stub.
        f.stub(game::F_06062568, [](sh2_ctx &c) { c.r[0] = 0; });
        f.stub(game::F_06061B94, [](sh2_ctx &c) { c.r[0] = 0x060C9000u; });
        f.fill(EV, EV + 240, 0);
        f.fill(ACT0, ACT0 + 24 * ACT_SIZE, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
        // Entry k holds the slot of cast member k + 1. Here slot and member number are equal,
        // which would hide a mix-up of the two; cast_rig below moves the members to slots 11 to
        // 15.
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, k + 1);
        f.put8(k0::STORY_EVENT, 0);
        // 0x80 is negative as a signed byte, so no slot counts as a player until a test writes
        // another value.
        for (uint32_t s = 0; s < 24; ++s) f.put8(k0::STORY_PARTY + s, 0x80);
    }
    // Only stores the pointer. The actor's memory was zeroed by the constructor, so fields may be
    // set before or after placing it.
    void place(uint32_t s) { f.put32(k0::STORY_ACTORS + 4 * s, actor(s)); }
    void hook() {
        f.c.r[4] = EV;
        f.run(st013::F_060994E4);
    }
    // Runs the command step alone, with slot, event record and cast index in R4 to R6. The result
    // is the raw R0, so a negative command comes back as 0xFFFFFFxx and callers cast it when they
    // compare signed.
    uint32_t step(uint32_t slot, uint32_t cast) {
        f.c.r[4] = slot;
        f.c.r[5] = EV;
        f.c.r[6] = cast;
        f.run(st013::F_0609A060);
        return f.c.r[0];
    }
    // Read as signed because commands can be negative.
    int8_t cmd(uint32_t s) const { return (int8_t)f.get8(EV + 12 + s); }
    void set_cmd(uint32_t s, uint8_t v) { f.put8(EV + 12 + s, v); }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
};

TEST(St013Event, FirstCallStartsTheOpening) {
    event_rig r;
    // Nonzero on purpose, as is +76 below: the zeros expected later then prove that the hook wrote
    // them.
    r.f.put16(0x0609789E, 0x1234);
    r.f.put32(EV + 76, 9);
    r.place(1);  // cast member 1 present: no respawn
    r.hook();
    EXPECT_EQ(r.f.get8(EV + 10), 1u);
    EXPECT_EQ(r.f.get16(0x0609789E), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(EV + 56)), "02000000");
    EXPECT_EQ(r.f.get32(EV + 76), 0u);
    EXPECT_EQ(r.count(game::F_060621BC), 1u);
    EXPECT_EQ(r.count(game::F_060626F0), 1u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    // The opening's step 0 ran in the same frame.
    EXPECT_EQ(r.f.get8(EV + 11), 1u);
    // The depth for cast member 1. Step 0 works on the placed actor at once, without waiting for
    // the next frame.
    EXPECT_EQ(gt_hex(r.f.get32(actor(1) + act::DEPTH)), "00600000");
    auto spawns = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(spawns.size(), 1u) << "only the slot-8 actor";
    EXPECT_EQ(spawns[0].r[4], 10u);
    EXPECT_EQ(spawns[0].r[5], 8u);
    for (uint32_t s = 2; s <= 5; ++s) EXPECT_EQ(r.cmd(s), 3) << s;
    // Slot 1 differs from slots 2 to 5 because its actor is placed and its party byte is the rig's
    // 0x80.
    EXPECT_EQ(r.cmd(1), 4) << "a negative status byte: wait for the camera";
    EXPECT_EQ(gt_hex(r.f.get32(actor(1) + act::X)), "02A00000");
}

// The rows fit a threshold of (maximum / 20) * 19 in whole numbers, reached at or below it. 10000
// gives 500 * 19 = 9500. 19 gives 0 * 19 = 0, so 1 point stays in free play and only 0 starts the
// event. Taking maximum - maximum / 20 instead would give 19 and start it too early.
TEST(St013Event, BossThresholdStartsTheMidFightEvent) {
    struct row {
        const char *name;
        int16_t points, max;
        bool starts;
    };
    const row rows[] = {
        {"9501 of 10000 keeps free play", 9501, 10000, false},
        {"9500 of 10000 starts", 9500, 10000, true},
        {"a maximum below 20: 1 point keeps", 1, 19, false},
        {"a maximum below 20: 0 points starts", 0, 19, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r;
        r.f.put8(EV + 10, 1);
        r.f.put8(EV + 11, 5);
        r.place(1);
        r.place(7);
        // Makes cast member 1 a player. With the rig's 0x80 and no sub-task the hook would revive
        // it, which is the subject of the next test.
        r.f.put8(k0::STORY_PARTY + 1, 0);
        r.f.put16(BOSS + act::POINTS, (uint16_t)w.points);
        r.f.put16(BOSS + act::POINTS_MAX, (uint16_t)w.max);
        // The step table has 18 entries, 0 to 17, so 18 selects no handler and the new event
        // leaves no further trace in the same frame.
        r.f.put8(EV + 11, 18);  // mid-fight past its last step
        r.hook();
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.starts ? 2u : 0u);
        EXPECT_EQ(r.f.get8(EV + 10), w.starts ? 2u : 1u);
        EXPECT_EQ(r.count(game::F_060621BC), w.starts ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606261A), w.starts ? 1u : 0u);
    }
}

// While the hook watches free play, a running sub-task means a refill of the points. Without one,
// a negative status byte means a full revive, and any other status leaves the member alone.
TEST(St013Event, CastMemberOneRefillOrRevive) {
    struct row {
        const char *name;
        uint32_t subtask;
        uint8_t status;
        bool watching;  // game_06062568 reports free play with a player
        bool refill, revive;
    };
    const row rows[] = {
        {"a running sub-task refills", 0x060CA000, 0x80, true, true, false},
        {"no sub-task, negative status revives", 0, 0x80, true, false, true},
        {"no sub-task, a player", 0, 0x00, true, false, false},
        {"not watching", 0x060CA000, 0x80, false, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r;
        // Replaces the rig's stub, which would report free play in every row.
        r.f.stub(game::F_06062568, [&](sh2_ctx &c) { c.r[0] = w.watching ? 0 : 1; });
        r.f.put8(EV + 10, 1);
        r.place(1);
        r.place(7);
        // Full points keep the boss clear of the threshold, here 100 / 20 * 19 = 95, so the hook
        // stays in free play.
        r.f.put16(BOSS + act::POINTS, 100);
        r.f.put16(BOSS + act::POINTS_MAX, 100);
        const uint32_t a = actor(1), panel = 0x060CB000;
        r.f.put32(k0::STORY_SUBTASKS + 4, w.subtask);
        r.f.put32(k0::STORY_PANEL_TABLE + 4, panel);
        r.f.put16(panel + 2, 1);
        r.f.put8(k0::STORY_PARTY + 1, w.status);
        // The current points and the maxima of points, gauge and stun all differ, so each restored
        // field shows which maximum it was copied from.
        r.f.put16(a + act::POINTS, 5);
        r.f.put16(a + act::POINTS_MAX, 50);
        r.f.put16(a + act::GAUGE_MAX, 60);
        r.f.put16(a + act::STUN_MAX, 70);
        r.f.put16(a + act::BASE_COLOUR, 0x0123);
        r.f.put8(a + act::CAMERA_MARK, 1);
        r.hook();
        EXPECT_EQ(r.f.get16(a + act::POINTS), (w.refill || w.revive) ? 50u : 5u);
        EXPECT_EQ(r.count(game::F_06061C5E), w.revive ? 1u : 0u);
        // Only the revive restores gauge, stun and colour and ends the display task. The refill
        // must leave the panel as it was, which the else branch checks.
        if (w.revive) {
            EXPECT_EQ(r.f.get16(a + act::COLOUR), 0x0123u);
            EXPECT_EQ(r.f.get16(a + act::GAUGE), 60u);
            EXPECT_EQ(r.f.get16(a + act::STUN), 70u);
            EXPECT_EQ(r.f.get8(a + act::CAMERA_MARK), 0u);
            EXPECT_EQ(r.f.get8(a + act::BOX_MASK), 0xFFu);
            EXPECT_EQ(r.f.get8(a + act::PAD), 0xFFu);
            EXPECT_EQ(r.f.get8(a + act::ACTION), 105u);
            EXPECT_EQ(r.f.get8(a + act::MOTION), 9u);
            const call_rec sub = calls_to(r.f, game::F_06061C5E).at(0);
            EXPECT_EQ(gt_hex(sub.r[4]), gt_hex(a));
            EXPECT_EQ(sub.r[5], 2u);
            // The halfword at +2 was seeded with 1. The revive sets it to 2 and also drops the
            // panel's pointer from the table, so both places have to change together.
            EXPECT_EQ(r.f.get16(panel + 2), 2u) << "the display task ends";
            EXPECT_EQ(r.f.get32(k0::STORY_PANEL_TABLE + 4), 0u);
        } else {
            EXPECT_EQ(r.f.get16(panel + 2), 1u);
        }
    }
}

// The command handlers' offsets in the image's table, as the stage's file holds them.
constexpr int16_t CMD_OFFSETS[31] = {64,   84,   142,  164,  190,  278,  360,  420,  484,  586,  634,
                                     648,  772,  804,  846,  902,  1114, 1282, 1324, 1370, 1402, 1504,
                                     1570, 1708, 1798, 1984, 2126, 2216, 2270, 2294, 2316};

// Runs single commands for slot 3. The boss is placed as well because several commands read its
// position or depth.
struct command_rig : event_rig {
    // Slot 3 is neither slot 0 nor one of the slots 1 and 2 that have their own rules, so a write
    // to the wrong slot shows.
    static constexpr uint32_t SLOT = 3;
    uint32_t a = actor(SLOT);
    command_rig() {
        // The step picks its handler through this table. Its 31 entries fit commands 2 to 32, as 1
        // and 33 have no handler.
        for (int k = 0; k < 31; ++k) f.put16(st013::COMMANDS + 2 * k, (uint16_t)CMD_OFFSETS[k]);
        place(SLOT);
        place(7);
        // Action 16 is the standing one that many commands wait for. Tests of the waiting case
        // write another action, mostly 9.
        f.put8(a + act::ACTION, 16);
    }
    // One 32-bit counter per slot: slot 3's is at EV + 92. Some commands count it down, while 2,
    // 22 and 24 keep an X in it.
    uint32_t counter() const { return f.get32(EV + 80 + 4 * SLOT); }
    void set_counter(uint32_t v) { f.put32(EV + 80 + 4 * SLOT, v); }
    // Sets the command anew before each step, so consecutive runs do not depend on what the last
    // one returned. The default cast index 255 stands for an actor outside the cast and brings no
    // message or depth rule.
    uint32_t run(uint8_t command, uint32_t cast = 255) {
        set_cmd(SLOT, command);
        return step(SLOT, cast);
    }
};

TEST(St013Command, EmptySlotAndCommandsWithoutHandler) {
    command_rig r;
    r.f.put32(k0::STORY_ACTORS + 4 * 3, 0);
    r.set_cmd(3, 5);
    EXPECT_EQ(gt_hex(r.step(3, 1)), "FFFFFFFF");
    EXPECT_EQ(r.f.get16(r.a + act::HELD), 0u) << "no writes for an empty slot";
    r.place(3);
    // Values around both ends of the table, and two negative ones. They come back unchanged with
    // no call and no countdown: 0x80 returns as 0xFFFFFF80.
    for (uint8_t v : {0, 1, 33, 0x80, 0xFF}) {
        SCOPED_TRACE(v);
        r.set_counter(7);
        EXPECT_EQ(r.run(v), (uint32_t)(int32_t)(int8_t)v) << "the command comes back sign-extended";
        EXPECT_EQ(r.counter(), 7u);
        EXPECT_TRUE(r.f.calls.empty());
    }
}

// The counter is decremented first and then tested for zero. 1 becomes 0 and fires, while 0
// becomes 0xFFFFFFFF and would need a full wrap, so a command that should act on its next step
// needs a counter of 1.
TEST(St013Command, CountersFireAtOne) {
    struct row {
        const char *name;
        uint32_t counter;
        int8_t cmd_after;
        uint32_t counter_after;
        size_t jumps;
    };
    const row rows[] = {
        {"1 fires", 1, 32, 56, 1},
        {"2 counts down", 2, 8, 1, 0},
        {"0 wraps and does not fire", 0, 8, 0xFFFFFFFFu, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        command_rig r;
        r.f.put32(game::CAMERA + cam::EDGE_R, 0x03000000);
        // Any nonzero motion would do: the 0 expected after the jump then has to come from the
        // command.
        r.f.put8(r.a + act::MOTION, 5);
        r.set_counter(w.counter);
        EXPECT_EQ((int32_t)r.run(8), w.cmd_after);
        EXPECT_EQ(gt_hex(r.counter()), gt_hex(w.counter_after));
        auto jumps = calls_to(r.f, game::F_06062876);
        ASSERT_EQ(jumps.size(), w.jumps);
        if (w.jumps) {
            EXPECT_EQ(gt_hex(jumps[0].r[5]), "04800000");
            EXPECT_EQ(gt_hex(jumps[0].r[6]), "00600000");
            EXPECT_EQ(jumps[0].r[7], 64u);
            EXPECT_EQ(r.f.get8(r.a + act::MOTION), 0u);
        }
    }
}

// Command 3 applies two depth rules in turn, first by slot and then by cast index. For slot 2 with
// cast member 1 the slot rule gives 0x00C00000 and the cast rule then replaces it with 0x00600000.
TEST(St013Command, EntryDepthsAndMessagesByCastIndex) {
    struct row {
        const char *name;
        uint32_t slot, cast;
        uint32_t depth;
    };
    const row rows[] = {
        {"slot 1", 1, 3, 0},
        {"slot 2", 2, 3, 0x00C00000},
        {"another slot keeps its depth", 4, 3, 0x00123456},
        {"cast member 1 after the slot rule", 2, 1, 0x00600000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        command_rig r;
        r.place(w.slot);
        // A depth that neither rule writes, so a slot without a rule can be seen to keep its own.
        r.f.put32(actor(w.slot) + act::DEPTH, 0x00123456);
        r.set_cmd(w.slot, 3);
        EXPECT_EQ(r.step(w.slot, w.cast), 5u);
        EXPECT_EQ(gt_hex(r.f.get32(actor(w.slot) + act::X)), "01400000");
        EXPECT_EQ(gt_hex(r.f.get32(actor(w.slot) + act::DEPTH)), gt_hex(w.depth));
    }
    struct msg_row {
        uint32_t cast, message;  // 0: none
    };
    // Command 7 speaks the member's number plus 4: member 3 gives message 7. Member 2 and actors
    // outside the cast say nothing, yet they still turn to the boss and press the move.
    for (const msg_row &m :
         {msg_row{1, 5}, msg_row{2, 0}, msg_row{3, 7}, msg_row{4, 8}, msg_row{5, 9}, msg_row{255, 0}}) {
        SCOPED_TRACE(m.cast);
        command_rig r;
        r.f.put32(BOSS + act::X, 0x04400000);
        EXPECT_EQ(r.run(7, m.cast), 1u);
        auto msgs = calls_to(r.f, game::F_06064B84);
        ASSERT_EQ(msgs.size(), m.message ? 1u : 0u);
        if (m.message) {
            EXPECT_EQ(msgs[0].r[4], m.message);
        }
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062810).at(0).r[5]), "04400000") << "faces the boss";
        EXPECT_EQ(calls_to(r.f, game::F_0606285C).at(0).r[5], 4u);
    }
}

// The area's centre is 0x04600000. Command 22 accepts an X up to and including 0x04C00000, which
// is 0x00600000 to the right, and keeps the centre in the counter. Command 24 goes by which side
// the actor is on, and exactly on the centre counts as right.
TEST(St013Command, RangeCommandsAroundTheFightingArea) {
    struct row {
        const char *name;
        uint8_t command;
        uint32_t cast;
        uint32_t x;
        int8_t after;
        uint32_t counter;  // after the step
        uint8_t facing;
    };
    const row rows[] = {
        {"22 out of range", 22, 1, 0x04C00004, 2, 0x04600000, 0},
        {"22 at the range", 22, 1, 0x04C00000, 1, 0x04600000, 0},
        {"22 for cast member 2", 22, 2, 0x04000000, 23, 0x04600000, 0},
        {"24 out of range", 24, 1, 0x03DFFFFF, 2, 0x03DFFFFF, 0},
        {"24 right of the centre", 24, 1, 0x04600000, 1, 0x04E00000, 1},
        {"24 left of it", 24, 1, 0x04000000, 1, 0x03800000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        command_rig r;
        r.f.put32(r.a + act::X, w.x);
        r.f.put32(r.a + act::VX, 0x00010000);
        EXPECT_EQ((int32_t)r.run(w.command, w.cast), w.after);
        EXPECT_EQ(gt_hex(r.counter()), gt_hex(w.counter));
        // The actor jumps away from the centre while facing it, so on the right it faces left (1)
        // and on the left it faces right (0).
        if (w.command == 24 && w.after == 1) {
            EXPECT_EQ(r.f.get8(r.a + act::FACING), w.facing);
            EXPECT_EQ(gt_hex(r.f.get32(r.a + act::VX)), "FFFF0000");
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062876).at(0).r[5]), gt_hex(w.counter));
        }
    }
    // A 2 left behind turns the actor toward the held X once it stands.
    command_rig t;
    // An out-of-range 22 or 24 returns command 2 and leaves an X in the counter. Command 2 waits
    // until the action is 16, then turns the actor to that X and ends with 1.
    t.set_counter(0x04600000);
    t.f.put8(t.a + act::ACTION, 9);
    EXPECT_EQ(t.run(2), 2u);
    t.f.put8(t.a + act::ACTION, 16);
    EXPECT_EQ(t.run(2), 1u);
    EXPECT_EQ(gt_hex(calls_to(t.f, game::F_06062810).at(0).r[5]), "04600000");
}

// One frame of the commands that test the action, the counter or the depth and end in another
// command: the calls they make (in order, with the input slot or message in R5 or R4) and the fields
// they write.
TEST(St013Command, OneFrameOfTheActionCommands) {
    // Marks an argument as unchecked, so a row cannot demand the value 0xFFFFFFFF itself.
    constexpr uint32_t ANY = 0xFFFFFFFFu;
    struct call {
        uint32_t addr, r4, r5;  // ANY: not checked
    };
    // A field of the actor: its offset, its width in bytes (1, 2 or 4) and the value expected
    // after the step.
    struct field {
        uint32_t off, width, value;
    };
    struct row {
        const char *name;
        uint8_t command, action, facing;
        uint32_t counter;
        // Decides between command 13's two endings: at the boss's depth the actor stands and
        // presses a move, at another depth it jumps back.
        bool boss_depth;    // the actor's depth is the boss's
        // In the rows for command 27, 0x100 keeps the animation going and 1 ends it.
        uint32_t anim_end;  // R0 of game_0606EFB8
        int8_t after;
        std::vector<call> calls;
        std::vector<field> fields;
    };
    const uint32_t A = actor(command_rig::SLOT);
    // Most commands appear once waiting and once acting, since a wait must return the same command
    // and leave the actor alone. The commands test different things: 11, 12, 23 and 29 the
    // standing action, 13 the counter, and 27 the counter first, then its own action 12, then the
    // animation's end.
    const row rows[] = {
        {"11 waits for standing", 11, 9, 0, 5, false, 0, 11, {}, {{act::CHANGED, 2, 0}}},
        {"11 presses move 17",
         11,
         16,
         0,
         5,
         false,
         0,
         12,
         {{game::F_0606285C, A, 17}},
         {{act::CHANGED, 2, 0x1000}}},
        {"12 waits for standing", 12, 9, 0, 5, false, 0, 12, {}, {}},
        {"12 ends when standing", 12, 16, 0, 5, false, 0, 1, {}, {}},
        {"13 counts down", 13, 16, 0, 2, false, 0, 13, {}, {{act::ACTION, 1, 16}}},
        {"13 off the boss's depth jumps back and turns",
         13,
         16,
         1,
         1,
         false,
         0,
         1,
         {{game::F_06062876, A, 0x02800000}},
         {{act::ACTION, 1, 29}, {act::FACING, 1, 0}, {act::VX, 4, 0xFFFF0000u}}},
        {"13 at the boss's depth stands and presses move 4",
         13,
         9,
         1,
         1,
         true,
         0,
         14,
         {{game::F_0606C5F0, A, ANY}, {game::F_060627F0, A, ANY}, {game::F_0606285C, A, 4}},
         {{act::ACTION, 1, 16}, {act::MOTION, 1, 1}, {act::BOX_MASK, 1, 0xFF}, {act::VX, 4, 0x00010000}}},
        {"16 resets to action 65",
         16,
         9,
         0,
         5,
         false,
         0,
         1,
         {{game::F_0606C5F0, A, ANY}},
         {{act::ACTION, 1, 65}, {act::MOTION, 1, 1}}},
        {"23 waits for standing", 23, 9, 0, 5, false, 0, 23, {}, {{act::ACTION, 1, 9}}},
        {"23 resets to action 9",
         23,
         16,
         0,
         5,
         false,
         0,
         1,
         {{game::F_0606C5F0, A, ANY}},
         {{act::ACTION, 1, 9}, {act::MOTION, 1, 1}}},
        {"27 counts its wait", 27, 9, 0, 3, false, 0, 27, {}, {{act::ACTION, 1, 9}}},
        {"27 starts action 12",
         27,
         9,
         0,
         0,
         false,
         0,
         27,
         {{game::F_0606C5F0, A, ANY}},
         {{act::ACTION, 1, 12}}},
        {"27 waits for the animation",
         27,
         12,
         0,
         0,
         false,
         0x100,
         27,
         {{game::F_0606EFB8, A, ANY}},
         {{act::ACTION, 1, 12}}},
        {"27 ends with the animation",
         27,
         12,
         0,
         0,
         false,
         1,
         1,
         {{game::F_0606EFB8, A, ANY}, {game::F_0606C5F0, A, ANY}},
         {{act::ACTION, 1, 16}}},
        {"29 facing right presses move 12",
         29,
         16,
         0,
         1,
         false,
         0,
         1,
         {{game::F_0606285C, A, 12}},
         {{act::CHANGED, 2, 4}}},
        {"29 facing left presses move 13", 29, 16, 1, 1, false, 0, 1, {{game::F_0606285C, A, 13}}, {}},
        {"29 waits for standing", 29, 9, 0, 1, false, 0, 29, {}, {{act::CHANGED, 2, 0}}},
        {"30 leaves the scene",
         30,
         16,
         0,
         5,
         false,
         0,
         33,
         {},
         {{act::BOX_MASK, 1, 0xFF}, {act::POINTS, 2, 0}}},
        {"31 resets to action 88",
         31,
         16,
         0,
         5,
         false,
         0,
         1,
         {{game::F_0606C5F0, A, ANY}},
         {{act::ACTION, 1, 88}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        command_rig r;
        r.f.stub(game::F_0606EFB8, [&](sh2_ctx &c) { c.r[0] = w.anim_end; });
        r.f.put8(r.a + act::ACTION, w.action);
        r.f.put8(r.a + act::FACING, w.facing);
        // Motion 5, points 40 and a positive speed are starting values that the acting rows
        // change, so a write that is left out fails the field check.
        r.f.put8(r.a + act::MOTION, 5);
        r.f.put32(r.a + act::VX, 0x00010000);
        r.f.put16(r.a + act::POINTS, 40);
        r.f.put32(r.a + act::DEPTH, 0x00400000);
        // The actor's depth is 0x00400000 in every row, so only the boss's depth is varied to make
        // the two equal or different.
        r.f.put32(BOSS + act::DEPTH, w.boss_depth ? 0x00400000 : 0x00200000);
        // The jump back of command 13 is expected at 0x02800000, which is 0x00800000 left of this
        // target.
        r.f.put32(EV + 56, 0x03000000);
        r.set_counter(w.counter);
        EXPECT_EQ((int32_t)r.run(w.command), w.after);
        // The exact number matters twice: it rejects calls the row does not list, and it keeps the
        // index in the loop below inside the recorded calls.
        ASSERT_EQ(r.f.calls.size(), w.calls.size());
        for (size_t k = 0; k < w.calls.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(gt_hex(r.f.calls[k].addr), gt_hex(w.calls[k].addr));
            if (w.calls[k].r4 != ANY) {
                EXPECT_EQ(gt_hex(r.f.calls[k].r[4]), gt_hex(w.calls[k].r4));
            }
            if (w.calls[k].r5 != ANY) {
                EXPECT_EQ(gt_hex(r.f.calls[k].r[5]), gt_hex(w.calls[k].r5));
            }
        }
        for (const field &x : w.fields) {
            SCOPED_TRACE(x.off);
            // Reads just the field's own width, so neighbouring bytes cannot affect the
            // comparison.
            const uint32_t v = x.width == 1   ? r.f.get8(r.a + x.off)
                               : x.width == 2 ? r.f.get16(r.a + x.off)
                                              : r.f.get32(r.a + x.off);
            EXPECT_EQ(gt_hex(v), gt_hex(x.value));
        }
    }
}

// Command 18 does two things. It first restores: 40 points rise to 45, half of the maximum 90, and
// the stun goes to its maximum, while an actor at 90 points keeps both values. Then, only if the
// actor stands, a zero counter ends the command with a message and a nonzero one presses move 4.
TEST(St013Command, EighteenRestoresThePointsAndSpeaks) {
    struct row {
        const char *name;
        int16_t points;
        uint8_t action;
        // A running counter is cleared at once, not counted down: 3 becomes 0 in a single frame,
        // so the next standing frame can speak.
        uint32_t counter;
        int8_t after;
        uint32_t points_after, stun_after, counter_after, message;  // message 0: none
        bool press;
    };
    const row rows[] = {
        {"standing, counter 0: half the points, message 11", 40, 16, 0, 1, 45, 70, 0, 11, false},
        {"standing, counter running: move 4", 40, 16, 3, 18, 45, 70, 0, 0, true},
        {"not standing: the points only", 40, 9, 0, 18, 45, 70, 0, 0, false},
        {"points at the maximum: the stun stays", 90, 9, 0, 18, 90, 5, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        command_rig r;
        r.f.put16(r.a + act::POINTS, (uint16_t)w.points);
        r.f.put16(r.a + act::POINTS_MAX, 90);
        r.f.put16(r.a + act::STUN, 5);
        r.f.put16(r.a + act::STUN_MAX, 70);
        r.f.put8(r.a + act::ACTION, w.action);
        r.set_counter(w.counter);
        EXPECT_EQ((int32_t)r.run(18), w.after);
        EXPECT_EQ(r.f.get16(r.a + act::POINTS), w.points_after);
        EXPECT_EQ(r.f.get16(r.a + act::STUN), w.stun_after);
        EXPECT_EQ(r.counter(), w.counter_after);
        auto msgs = calls_to(r.f, game::F_06064B84);
        ASSERT_EQ(msgs.size(), w.message ? 1u : 0u);
        if (w.message) {
            EXPECT_EQ(msgs[0].r[4], w.message);
            // The message comes together with a reset of the actor to action 9, motion 1. The
            // other rows must not have this, as they queue no message.
            EXPECT_EQ(calls_to(r.f, game::F_0606C5F0).size(), 1u);
            EXPECT_EQ(r.f.get8(r.a + act::ACTION), 9u);
            EXPECT_EQ(r.f.get8(r.a + act::MOTION), 1u);
        }
        auto presses = calls_to(r.f, game::F_0606285C);
        ASSERT_EQ(presses.size(), w.press ? 1u : 0u);
        if (w.press) {
            EXPECT_EQ(presses[0].r[5], 4u);
        }
    }
}

// The command is set once and then only stepped, so the whole sequence has to carry itself on from
// what each frame leaves behind.
TEST(St013Command, ShrinkAndVanish) {
    command_rig r;
    r.f.put16(r.a + act::STRETCH_X, 0x100);
    r.f.put16(r.a + act::STRETCH_Y, 0x100);
    int frames = 0;
    int8_t c = 19;
    r.set_cmd(3, 19);
    // The limit of 100 frames, more than twice the expected 44, turns a sequence that never ends
    // into a failed check instead of a hang.
    while (c != 1 && frames < 100) {
        c = (int8_t)r.step(3, 255);
        ++frames;
    }
    EXPECT_EQ(c, 1);
    // Both sizes stop at 1, not 0: the last subtraction, 576 - 32 * 18, gives 0 and is held at 1.
    EXPECT_EQ(r.f.get16(r.a + act::STRETCH_X), 1u);
    EXPECT_EQ(r.f.get16(r.a + act::STRETCH_Y), 1u);
    EXPECT_EQ(r.f.get8(r.a + 285), 1u) << "hidden";
    // 256 - 20k <= 64 after 10 frames; X 256 - 16k <= 1 after 16 more (Y 64 + 32 x 16 = 576); then
    // Y 576 - 32k <= 1 after 18 more.
    EXPECT_EQ(frames, 10 + 16 + 18);
}

TEST(St013Command, CommandTwentyEightWritesSlotZerosCounter) {
    command_rig r;
    r.f.stub(game::F_06061B2C);
    r.f.stub(game::F_06061B58);
    // The companion's block, as stored by the step that spawns slot 0. The command hands this
    // pointer to the stub checked below.
    r.f.put32(EV + 116, 0x060CC000);
    r.f.put32(r.a + act::X, 0x04000000);
    r.f.put32(BOSS + act::X, 0x03000000);
    r.f.put32(BOSS + act::DEPTH, 0x00400000);
    // Must still be 5 afterwards, since the command sets only slot 0's counter.
    r.set_counter(5);
    EXPECT_EQ(r.run(28), 29u);
    EXPECT_EQ(r.f.get32(EV + 80), 31u) << "slot 0's counter, whatever the slot";
    EXPECT_EQ(r.counter(), 5u);
    // The actor stands to the right of the boss, 0x04000000 against 0x03000000, so facing it means
    // left (1).
    EXPECT_EQ(r.f.get8(r.a + act::FACING), 1u);
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06061B58).at(0).r[4]), "060CC000");
    const call_rec j = calls_to(r.f, game::F_06062876).at(0);
    // The jump keeps the actor's own X and takes only the depth from the boss.
    EXPECT_EQ(gt_hex(j.r[5]), "04000000");
    EXPECT_EQ(gt_hex(j.r[6]), "00400000");
    EXPECT_EQ(j.r[7], 64u);
}

TEST(St013Command, DescendAndDropTheObject) {
    command_rig r;
    // Captured by reference below, so the test can let the allocation fail first and succeed later
    // without a new stub.
    uint32_t object = 0;
    r.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 6; });
    r.f.stub(k0::F_06009478, [&](sh2_ctx &c) { c.r[0] = object; });
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}) r.f.stub(a);
    // Bit 0x100 is clear here and has to be set when the descent starts, giving 0x0123, with the
    // other bits kept.
    r.f.put16(k0::ZFX2_SHADOW + 0xEC, 0x0023);
    r.f.put16(r.a + act::BASE_COLOUR, 0x0456);
    // Heights are negative above the ground and rise toward 0 on the way down. 0xFF000000 is still
    // above the level 0xFFB00000, so the first frame only starts the movement.
    r.f.put32(r.a + act::HEIGHT, 0xFF000000u);
    // The start depends on the counter reaching 0, so 1 triggers it in the first frame.
    r.set_counter(1);
    // The first frame starts the descent; above the level nothing more.
    EXPECT_EQ(r.run(26), 26u);
    EXPECT_EQ(r.f.get16(k0::ZFX2_SHADOW + 0xEC), 0x0123u);
    EXPECT_EQ(r.f.get16(r.a + act::COLOUR), 0x0456u);
    EXPECT_EQ(gt_hex(r.f.get32(r.a + act::VHEIGHT)), "00008000");
    EXPECT_EQ(r.counter(), 0u);
    EXPECT_TRUE(r.f.calls.empty());
    // At the level without an object: held there, retried.
    r.f.put32(r.a + act::HEIGHT, 0xFFC00000u);
    EXPECT_EQ(r.run(26), 26u);
    EXPECT_EQ(gt_hex(r.f.get32(r.a + act::HEIGHT)), "FFB00000");
    EXPECT_EQ(calls_to(r.f, k0::F_060094F4).at(0).r[4], 212u);
    EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478).at(0).r[7]), gt_hex(game::F_0607794C));
    // A failed allocation must not reach the set-up of the parts, which would write through a null
    // pointer. The command stays at 26, so the next frame tries again.
    EXPECT_TRUE(calls_to(r.f, game::F_0606CCFC).empty());
    // With the object: its four parts, its place and look, the link.
    object = 0x060CD000;
    // The 0xEE pattern makes every expected field a proven write, also the facing, whose expected
    // value is 0.
    r.f.fill(object, object + 440, 0xEE);
    r.f.put32(r.a + act::X, 0x03000000);
    r.f.put32(r.a + act::DEPTH, 0x00400000);
    EXPECT_EQ(r.run(26), 27u);
    std::vector<uint32_t> order, args;
    // Addresses and first arguments are kept in parallel lists, so args[3] belongs to the fourth
    // call, the first of the object's four parts.
    for (const call_rec &k : r.f.calls) order.push_back(k.addr), args.push_back(k.r[4]);
    EXPECT_EQ(order,
              (std::vector<uint32_t>{game::F_060627F0, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC,
                                     game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}));
    EXPECT_EQ(gt_hex(args[3]), gt_hex(object));
    EXPECT_EQ(gt_hex(args[4]), gt_hex(object + 76));
    EXPECT_EQ(gt_hex(args[5]), gt_hex(object + 100));
    EXPECT_EQ(gt_hex(args[6]), gt_hex(object + 120));
    EXPECT_EQ(gt_hex(r.f.get32(object + act::X)), "03000000");
    EXPECT_EQ(gt_hex(r.f.get32(object + act::HEIGHT)), "FFB00000");
    EXPECT_EQ(gt_hex(r.f.get32(object + act::DEPTH)), "00400000");
    EXPECT_EQ(r.f.get16(object + act::COLOUR), 0x1450u);
    EXPECT_EQ(r.f.get16(object + act::SCALE), 0x0200u);
    EXPECT_EQ(r.f.get8(object + act::FACING), 0u);
    // 0xFFFC is -4 as a signed halfword.
    EXPECT_EQ(r.f.get16(object + 174), 0xFFFCu);
    // The actor keeps the object's address at +12, which ties the two together for later steps.
    EXPECT_EQ(gt_hex(r.f.get32(r.a + 12)), gt_hex(object));
    EXPECT_EQ(r.counter(), 160u);
}

TEST(St013Command, DoubleSpawnRetriedUntilTheBlockExists) {
    command_rig r;
    // As with the object above, zero makes the allocation fail until the test sets an address.
    uint32_t block = 0;
    r.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
    r.f.stub(k0::F_06009478, [&](sh2_ctx &c) { c.r[0] = block; });
    r.f.stub(game::F_060627D0);
    EXPECT_EQ(r.run(17), 17u) << "no block: the command stays";
    block = 0x060CD000;
    // The block must be filled before the second run, because the handler writes its fields during
    // that run.
    r.f.fill(block, block + 440, 0);
    // Slot 0's actor is needed because the command also moves it to the double's place.
    r.place(0);
    r.f.put32(r.a + act::X, 0x03000000);
    r.f.put32(r.a + act::DEPTH, 0x00400000);
    r.f.put8(r.a + act::FACING, 1);
    r.f.put32(r.a + act::PARAMS, 0x060CE000);
    // An odd height on purpose. Halving first gives 0x00280000, negated 0xFFD80000, while negating
    // first and then shifting right would round down to 0xFFD7FFFF.
    r.f.put32(0x060CE000 + 28, 0x00500001);
    r.f.put16(r.a + act::POINTS_MAX, 300);
    r.f.put8(r.a + act::SIDE, 4);
    EXPECT_EQ(r.run(17), 18u);
    auto alloc = calls_to(r.f, k0::F_06009478).at(0);
    EXPECT_EQ(alloc.r[4], 0xB0u);
    EXPECT_EQ(alloc.r[5], 0x210u);
    EXPECT_EQ(alloc.r[6], 3u);
    EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607D306));
    EXPECT_EQ(calls_to(r.f, k0::F_060094F4).at(0).r[4], 320u);
    // X is 0x03000000 - 0x00200000 for an actor facing left (1). Slot 0's actor gets the same X
    // and depth further down.
    EXPECT_EQ(gt_hex(r.f.get32(block + act::X)), "02E00000");
    EXPECT_EQ(gt_hex(r.f.get32(block + act::HEIGHT)), "FFD80000") << "-(0x00500001 / 2)";
    EXPECT_EQ(r.f.get16(block + act::COLOUR), 0x1460u);
    EXPECT_EQ(r.f.get8(block + act::SAVED_SIDE), 5u);
    // The double points back to its actor at +8, as slot 0's companion does in a later test.
    EXPECT_EQ(gt_hex(r.f.get32(block + 8)), gt_hex(r.a));
    EXPECT_EQ(r.f.get16(r.a + act::POINTS), 300u);
    EXPECT_EQ(gt_hex(r.f.get32(actor(0) + act::X)), "02E00000");
    EXPECT_EQ(gt_hex(r.f.get32(actor(0) + act::DEPTH)), "00400000");
    // The actor is hidden by the byte at +285, the one that also ends the shrinking in command 19.
    EXPECT_EQ(r.f.get8(r.a + 285), 1u);
    EXPECT_EQ(r.f.get8(r.a + act::BOX_MASK), 0xFFu);
    EXPECT_EQ(r.f.get8(block + act::BOX_MASK), 0xFFu);
    EXPECT_EQ(r.counter(), 1u);
    auto init = calls_to(r.f, game::F_060627D0).at(0);
    EXPECT_EQ(gt_hex(init.r[4]), gt_hex(block + 196));
    EXPECT_EQ(init.r[5], 1u);
}

// The mid-fight block: one step handler per frame by the event step byte, through the image's table.
constexpr int16_t STEP_OFFSETS[18] = {0x068, 0x094, 0x0A8, 0x0F6, 0x21E, 0x2AC, 0x354, 0x3A8, 0x414,
                                      0x468, 0x4CA, 0x502, 0x574, 0x5A8, 0x5E6, 0x5F8, 0x620, 0x66C};

// Sets up the running mid-fight event: state 2 in the record together with story event 2. The
// opening uses the same state with story event 1, so both bytes are needed to reach these steps.
struct mid_rig : event_rig {
    mid_rig() {
        for (int k = 0; k < 18; ++k) f.put16(st013::EVENT_STEPS + 2 * k, (uint16_t)STEP_OFFSETS[k]);
        f.put8(EV + 10, 2);
        f.put8(k0::STORY_EVENT, 2);
        for (uint32_t a : {game::F_06063760, game::F_06063796, game::F_06062480, k0::F_0600D692,
                           k0::F_060086D4, k0::F_060089BA, k0::F_06008714})
            f.stub(a);
    }
    // Writes the step before each frame, so a test can enter at any step without playing the
    // earlier ones. The hook then also runs the command steps of the cast.
    void run_step(int8_t s) {
        f.put8(EV + 11, (uint8_t)s);
        hook();
    }
    int8_t ev_step() const { return (int8_t)f.get8(EV + 11); }
};

// Each frame lowers the value by 1 and passes a third of it, rounded toward zero, for all three
// parts. From -190 it becomes -191 and gives -63; from -191 it becomes -192, gives -64 and ends
// the step.
TEST(St013MidFight, DarkeningShiftByThirds) {
    struct row {
        int16_t before;
        int16_t delta;
        int8_t step;
    };
    const row rows[] = {{0, 0, 9}, {-1, 0, 9}, {-2, -1, 9}, {-190, -63, 9}, {-191, -64, 11}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.before);
        mid_rig r;
        r.f.put16(0x0609789C, (uint16_t)w.before);
        r.f.put16(k0::ZFX2_SHADOW + 0xEC, 0x0123);
        // Only the low byte is to change, so the 0xAB above it must survive, here and in the next
        // test.
        r.f.put16(k0::ZFX2_SHADOW + 0x100, 0xAB77);
        // The address is taken from the call's R4, because the parameter block's place is up to
        // the step. The zero start lets the check below notice a call that never came.
        uint32_t block = 0;
        r.f.stub(k0::F_0600D692, [&](sh2_ctx &c) { block = c.r[4]; });
        r.run_step(9);
        EXPECT_EQ((int16_t)r.f.get16(0x0609789C), w.before - 1);
        ASSERT_NE(block, 0u);
        for (int k = 0; k < 3; ++k) EXPECT_EQ((int16_t)r.f.get16(block + 2 * k), w.delta) << k;
        EXPECT_EQ(r.f.get16(block + 6), 672u);
        EXPECT_EQ(gt_hex(r.f.get32(block + 8)), "0602A6FC");
        EXPECT_EQ(gt_hex(r.f.get32(block + 12)), "060296FC");
        EXPECT_EQ(r.ev_step(), w.step);
        if (w.step == 11) {
            EXPECT_EQ(r.cmd(0), 25);
            // Clears the bit 0x100 that command 26 sets again when the descent starts.
            EXPECT_EQ(r.f.get16(k0::ZFX2_SHADOW + 0xEC), 0x0023u);
            EXPECT_EQ(r.f.get16(k0::ZFX2_SHADOW + 0x100), 0xAB1Fu);
            // 192 is the start of the countdown that step 10 divides by 6 in the next test.
            EXPECT_EQ(r.f.get32(EV + 52), 192u);
        }
    }
}

// The low byte is the countdown before this frame's decrement, divided by 6: 192 / 6 = 32, which
// is 0x20. Using 191 would give 31 and leave the seeded 0x1F as it is. At 1 the result is 0 and
// the step ends.
TEST(St013MidFight, RatioRunsDownBySixths) {
    mid_rig r;
    r.f.put32(EV + 52, 192);
    r.f.put16(k0::ZFX2_SHADOW + 0x100, 0xAB1F);
    r.run_step(10);
    EXPECT_EQ(r.f.get16(k0::ZFX2_SHADOW + 0x100), 0xAB20u);
    EXPECT_EQ(r.ev_step(), 10);
    r.f.put32(EV + 52, 1);
    r.run_step(10);
    EXPECT_EQ(r.f.get16(k0::ZFX2_SHADOW + 0x100), 0xAB00u);
    EXPECT_EQ(r.ev_step(), 12);
    EXPECT_EQ(r.cmd(0), 26);
    // Slot 0's command 26 starts its descent when its counter reaches 0, so a 1 here lets it start
    // on its next step.
    EXPECT_EQ(r.f.get32(EV + 80), 1u);
}

TEST(St013MidFight, SpeakerAndBossTargets) {
    // Messages 6 and 10 at the head: nothing.
    for (uint32_t m : {6u, 10u}) {
        mid_rig r;
        // The message is in the low halfword. The filled upper half checks that it is left out of
        // the comparison.
        r.f.stub(game::F_06064C34, [m](sh2_ctx &c) { c.r[0] = 0xABCD0000u | m; });
        r.f.put32(EV + 56, 0x01000000);
        r.run_step(2);
        EXPECT_EQ(r.ev_step(), 2);
        EXPECT_EQ(gt_hex(r.f.get32(EV + 56)), "01000000");
    }
    // Message 8 follows cast member 4.
    mid_rig s;
    // Message 8 is the one cast member 4 speaks with command 7, so the target follows that
    // member's X.
    s.f.stub(game::F_06064C34, [](sh2_ctx &c) { c.r[0] = 8; });
    s.place(4);
    s.f.put32(actor(4) + act::X, 0x03330000);
    s.run_step(2);
    EXPECT_EQ(gt_hex(s.f.get32(EV + 56)), "03330000");
    // The boss at exactly the fighting area's centre: the target goes left.
    mid_rig b;
    b.place(0);
    b.set_cmd(0, 1);  // slot 0's step result is 1
    b.place(7);
    b.place(2);
    // Exactly on the centre the comparison must fall to the left side: the target is 0x04600000 -
    // 0x00300000 = 0x04300000.
    b.f.put32(BOSS + act::X, 0x04600000);
    // Set to 0xFF so that the 0 expected after the step shows the mask being cleared.
    b.f.put8(actor(2) + act::BOX_MASK, 0xFF);
    b.run_step(13);
    EXPECT_EQ(gt_hex(b.f.get32(EV + 56)), "04300000");
    EXPECT_EQ(b.cmd(7), 30);
    EXPECT_EQ(b.f.get8(actor(2) + act::BOX_MASK), 0u);
    EXPECT_EQ(b.ev_step(), 15);
}

// The spawn lies 0x01800000 left of the camera's left edge, further by d, the distance an actor is
// behind the target. For slot 1, d = 0x03000000 - 0x02C00000 = 0x00400000, so the spawn X is
// 0x00800000 - 0x00400000. The new target is the spawn X plus 0x00F00000 in both rows.
TEST(St013MidFight, MemberTwoSpawnedBeyondTheLeftEdge) {
    struct row {
        const char *name;
        uint32_t x1, x2;  // X of the actors in slots 1 and 2 (0: empty)
        uint32_t spawn_x, target;
    };
    const row rows[] = {
        // +56 = 0x03000000, left edge 0x02000000.
        {"everyone at or beyond the target: d = 0", 0x03000000, 0, 0x00800000, 0x01700000},
        {"slot 1 behind by 0x00400000", 0x02C00000, 0x03100000, 0x00400000, 0x01300000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mid_rig r;
        // Zero means that cast member 2 is not played, which is what makes step 3 spawn it.
        r.f.stub(game::F_06062588, [](sh2_ctx &c) { c.r[0] = 0; });
        uint32_t spawned = 0x060CF000;
        r.f.fill(spawned, spawned + 440, 0);
        // Equal to the boss's depth, set below, to force the case where the new actor is moved to
        // depth 0.
        r.f.put32(spawned + act::DEPTH, 0x00600000);
        r.f.stub(game::F_060620F6, [&](sh2_ctx &c) { c.r[0] = spawned; });
        r.f.put32(EV + 56, 0x03000000);
        r.f.put32(game::CAMERA + cam::EDGE_L, 0x02000000);
        if (w.x1) r.place(1), r.f.put32(actor(1) + act::X, w.x1);
        if (w.x2) r.place(2), r.f.put32(actor(2) + act::X, w.x2);
        r.place(7);
        r.f.put32(BOSS + act::X, 0x05000000);
        r.f.put32(BOSS + act::DEPTH, 0x00600000);
        // Filled with 0xEE so that the zeros expected in the spawn record have to be written by
        // the step.
        r.f.fill(game::SPAWN, game::SPAWN + 24, 0xEE);
        r.run_step(3);
        const call_rec s = calls_to(r.f, game::F_060620F6).at(0);
        EXPECT_EQ(s.r[4], 7u);
        EXPECT_EQ(s.r[5], 2u) << "cast member 2's slot";
        EXPECT_EQ(gt_hex(s.r[6]), gt_hex(w.spawn_x));
        EXPECT_EQ(gt_hex(s.r[7]), "00600000");
        EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
        EXPECT_EQ(r.f.get8(game::SPAWN + 6), 1u);
        EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
        EXPECT_EQ(r.f.get32(spawned + act::DEPTH), 0u) << "moved off the boss's depth";
        EXPECT_EQ(r.cmd(2), 15);
        EXPECT_EQ(gt_hex(r.f.get32(EV + 56)), gt_hex(w.target));
        EXPECT_EQ(r.ev_step(), 5);
    }
}

// Cast member 1 in slot 11 and cast member 2 in slot 12, so that the slots the steps name by number
// (1 and 2) differ from the cast's.
struct cast_rig : mid_rig {
    std::vector<std::pair<uint32_t, uint32_t>> stepped;  // (slot, cast index) of the command steps
    std::map<uint32_t, uint32_t> result;                 // a command step's result by slot (default 1)
    cast_rig() {
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 11 + k);
        f.stub(game::F_06064C34, [](sh2_ctx &c) { c.r[0] = 0; });  // the message queue empty
        f.stub(st013::F_0609A060, [this](sh2_ctx &c) {
            stepped.push_back({c.r[4], c.r[6]});
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(EV));
            // Slots without an entry return 1, the value a finished command gives, so by default
            // the whole cast is done.
            c.r[0] = result.count(c.r[4]) ? result[c.r[4]] : 1;
        });
    }
};

TEST(St013MidFight, CastStepsThenTheStep) {
    cast_rig r;
    // Step 18 has no handler, so the frame consists of the command steps only. The order is slot
    // 0, the five cast members by their table slots, then the boss in slot 7 with cast index 255.
    r.run_step(18);
    EXPECT_EQ(r.stepped, (std::vector<std::pair<uint32_t, uint32_t>>{
                             {0, 0}, {11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {7, 255}}));
    EXPECT_EQ(r.ev_step(), 18);
    // All stand: the cast's first line-up.
    cast_rig a;
    // Zero lets step 0 go on; the rig's plain stub sets no result.
    a.f.stub(game::F_060624B0, [](sh2_ctx &c) { c.r[0] = 0; });
    a.f.put32(game::CAMERA + cam::LIMIT_L, 0x01000000);
    a.run_step(0);
    // The camera's limits are opened wide, from 0 to 0x7FFF0000, so they do not hold the camera
    // during the event.
    EXPECT_EQ(a.f.get32(game::CAMERA + cam::LIMIT_L), 0u);
    EXPECT_EQ(gt_hex(a.f.get32(game::CAMERA + cam::LIMIT_R)), "7FFF0000");
    // Slot 11 comes from the cast table, while 2 and 1 are used as plain slot numbers. Cast member
    // 2, in slot 12, must get no command.
    for (uint32_t s : {11u, 2u, 1u}) EXPECT_EQ(a.cmd(s), 6) << s;
    EXPECT_EQ(a.cmd(12), 0);
    EXPECT_EQ(a.ev_step(), 2);
}

// There are two ways in: step 3 when a player already has cast member 2, and step 4 when it was
// spawned. Both wait for it to stand, and step 4 also for its command to finish. The message
// differs, 6 for a played and 10 for a spawned member.
TEST(St013MidFight, CastMemberTwoArrives) {
    struct row {
        const char *name;
        int8_t step;
        uint32_t played;          // game_06062588(2)
        uint8_t action;           // cast member 2's action
        uint32_t member2_result;  // its command step's result
        uint32_t message;         // queued, 0 = none
        int8_t step_after;
    };
    const row rows[] = {
        {"played and standing: message 6", 3, 1, 16, 1, 6, 6},
        {"played, not standing", 3, 1, 9, 1, 0, 3},
        {"spawned, standing, its command done: message 10", 4, 0, 16, 1, 10, 6},
        {"spawned, its command running", 4, 0, 16, 15, 0, 4},
        {"spawned, not standing", 4, 0, 9, 1, 0, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cast_rig r;
        r.f.stub(game::F_06062588, [&](sh2_ctx &c) { c.r[0] = w.played; });
        r.result[12] = w.member2_result;
        r.place(12);
        r.f.put8(actor(12) + act::ACTION, w.action);
        r.f.put32(actor(12) + act::X, 0x03400000);
        r.f.put32(EV + 56, 0x02000000);
        r.f.put32(EV + 68, 0x02000000);
        r.f.put32(EV + 76, 5);
        r.run_step(w.step);
        auto msgs = calls_to(r.f, game::F_06064B84);
        ASSERT_EQ(msgs.size(), w.message ? 1u : 0u);
        EXPECT_EQ(r.ev_step(), w.step_after);
        // The rows that still wait have no message, and what follows applies only to an arrival.
        if (!w.message) continue;
        EXPECT_EQ(msgs[0].r[4], w.message);
        EXPECT_EQ(r.cmd(12), 16);
        EXPECT_EQ(gt_hex(r.f.get32(EV + 56)), "03400000");
        EXPECT_EQ(r.f.get32(EV + 76), 0u);
        EXPECT_EQ(r.f.get32(EV + 52), 64u);
        // After message 10 the others get command 2 with the member's X in their counters, so they
        // turn toward it. After message 6 they are left as they were.
        for (uint32_t s : {11u, 2u, 1u}) {
            EXPECT_EQ(r.cmd(s), w.message == 10 ? 2 : 0) << s;
            EXPECT_EQ(gt_hex(r.f.get32(EV + 80 + 4 * s)), w.message == 10 ? "03400000" : "00000000") << s;
        }
    }
}

// The first frame takes the countdown from 2 to 1 and must change nothing else. The second reaches
// 0 and ends the story part, so the action happens exactly once, on zero.
TEST(St013MidFight, TheEndCountdown) {
    for (uint32_t played : {0u, 1u}) {
        SCOPED_TRACE(played);
        cast_rig r;
        r.f.stub(game::F_06062588, [&](sh2_ctx &c) { c.r[0] = played; });
        // Overrides the rig's slot 12, and the character record is looked up by this slot: 36
        // bytes each, so slot 2's record starts at +72.
        r.f.put32(game::FIXED_SLOTS + 4, 2);      // cast member 2 in slot 2
        const uint32_t rec = k0::CHARS + 36 * 2;  // its character record
        // The pattern shows exactly which bytes are cleared: 27 to 32, and only when the member is
        // played.
        r.f.fill(rec, rec + 36, 0x5A);
        r.f.put8(k0::STORY_END, 0);
        r.f.put32(EV + 52, 2);
        r.run_step(16);
        EXPECT_EQ(r.f.get32(EV + 52), 1u);
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0u);
        EXPECT_TRUE(calls_to(r.f, game::F_06062480).empty());
        EXPECT_EQ(r.ev_step(), 16);
        r.run_step(16);
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
        const auto cleared = calls_to(r.f, game::F_06062480);
        ASSERT_EQ(cleared.size(), 1u);
        EXPECT_EQ(gt_hex(cleared[0].r[4]), "00030001");
        EXPECT_EQ(calls_to(r.f, game::F_06062588).at(0).r[4], 2u);
        for (uint32_t k = 0; k < 36; ++k)
            EXPECT_EQ(r.f.get8(rec + k), played && k >= 27 && k <= 32 ? 0u : 0x5Au) << k;
        // Step 18 has no handler, so the countdown cannot run a second time.
        EXPECT_EQ(r.ev_step(), 18);
    }
}

TEST(St013MidFight, SlotZeroSpawnedWithItsCompanion) {
    cast_rig r;
    const uint32_t a0 = 0x060CF000, k = 0x060CF400;
    r.f.fill(a0, a0 + 0x200, 0);
    r.f.fill(k, k + 0x200, 0);
    r.f.fill(game::SPAWN, game::SPAWN + 24, 0xEE);
    // Four different halfwords show which one goes where and how wide: 0x34 and 0xBC are low bytes
    // used as kinds, 0x5678 and 0xDEF0 are whole colours.
    r.f.put16(game::KINDS + 2, 0x1234);
    r.f.put16(game::KINDS + 4, 0x5678);
    r.f.put16(game::KINDS + 6, 0x9ABC);
    r.f.put16(game::KINDS + 8, 0xDEF0);
    r.f.stub(game::F_06061EA6, [&](sh2_ctx &c) { c.r[0] = a0; });
    r.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 9; });
    r.f.stub(k0::F_06009478, [&](sh2_ctx &c) { c.r[0] = k; });
    r.f.put32(EV + 56, 0x02000000);
    r.f.put32(EV + 68, 0x02000000);
    // The step acts when the countdown runs out, so 1 makes it act in this frame.
    r.f.put32(EV + 52, 1);
    r.run_step(5);
    const uint8_t want[6] = {0, 0x80, 0x34, 0, 0, 0};
    for (uint32_t b = 0; b < 6; ++b) EXPECT_EQ(r.f.get8(game::SPAWN + b), want[b]) << b;
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 30u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 10), 0x5678u);
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06061EA6).at(0).r[4]), gt_hex(game::SPAWN));
    EXPECT_EQ(r.f.get8(a0 + act::ACTION), 40u);
    const call_rec alloc = calls_to(r.f, k0::F_06009478).at(0);
    EXPECT_EQ(alloc.r[4], 0x20u);
    EXPECT_EQ(alloc.r[5], 0xB0u);
    EXPECT_EQ(alloc.r[6], 9u);
    EXPECT_EQ(calls_to(r.f, k0::F_060094F4).at(0).r[4], 200u);
    // The companion points to slot 0's actor at +8, and the event record keeps the companion at
    // +116, from where command 28 reads it.
    EXPECT_EQ(gt_hex(r.f.get32(k + 8)), gt_hex(a0));
    EXPECT_EQ(r.f.get8(k + act::KIND), 0xBCu);
    EXPECT_EQ(r.f.get16(k + act::COLOUR), 0xDEF0u);
    EXPECT_EQ(gt_hex(r.f.get32(EV + 116)), gt_hex(k));
    EXPECT_EQ(r.cmd(12), 17) << "cast member 2's slot";
    EXPECT_EQ(r.f.get32(EV + 52), 112u);
    EXPECT_EQ(r.ev_step(), 7);
}

// The opening block: the camera moves forward only, the last step waits for both extras.
TEST(St013Opening, CameraForwardOnlyAndTheReturnToFreePlay) {
    event_rig r;
    r.f.put8(EV + 10, 2);
    // Story event 1 with state 2 selects the opening block, as 2 selects the mid-fight one.
    r.f.put8(k0::STORY_EVENT, 1);
    r.f.put8(EV + 11, 1);
    r.place(1);
    r.f.put8(k0::STORY_PARTY + 1, 0);
    r.f.put32(actor(1) + act::X, 0x01000000);
    r.f.put32(EV + 56, 0x02000000);
    r.hook();
    // The candidate is the actor's X plus 0x00300000. 0x01000000 gives 0x01300000, less than the
    // present 0x02000000, so it is ignored; 0x01E00000 gives 0x02100000 and is taken.
    EXPECT_EQ(gt_hex(r.f.get32(EV + 56)), "02000000") << "never lowered";
    r.f.put32(actor(1) + act::X, 0x01E00000);
    r.hook();
    EXPECT_EQ(gt_hex(r.f.get32(EV + 56)), "02100000");
    // Step 4: slot 8 gone (33) and slot 7's command 1.
    r.f.put8(EV + 11, 4);
    r.place(7);
    // 33 is what command 30 returns when an actor has left the scene. It has no handler, so the
    // step leaves it standing there.
    r.set_cmd(8, 33);
    r.set_cmd(7, 0);  // still busy
    r.hook();
    EXPECT_EQ(r.f.get8(EV + 11), 4u);
    r.set_cmd(7, 1);
    r.hook();
    EXPECT_EQ(r.f.get8(EV + 11), 5u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
    // The limits lie 0x01800000 on either side of the fighting area's centre 0x04600000.
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_L)), "02E00000");
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), "05E00000");
    EXPECT_EQ(r.f.get16(game::CAMERA + 418), 300u);
    EXPECT_EQ(r.f.get8(BOSS + act::CAMERA_MARK), 1u);
    EXPECT_EQ(r.count(game::F_060625CC), 1u);
    // In mode 2 the block does nothing at all.
    event_rig m;
    m.f.put8(EV + 10, 2);
    m.f.put8(k0::STORY_EVENT, 2);
    // Step 18 keeps the mid-fight handlers out as well, so a change to slot 8 could only come from
    // the opening's cast steps.
    m.f.put8(EV + 11, 18);
    for (int k = 0; k < 31; ++k) m.f.put16(st013::COMMANDS + 2 * k, (uint16_t)CMD_OFFSETS[k]);
    // Command 3 would set X to 0x01400000 and return 5, so an unchanged command and X show that
    // slot 8 was not stepped.
    m.place(8);
    m.set_cmd(8, 3);
    m.hook();
    EXPECT_EQ(m.cmd(8), 3) << "no opening cast steps in mode 2";
    EXPECT_EQ(m.f.get32(actor(8) + act::X), 0u);
}

TEST(St013Opening, StepThreeSendsTheCastToTheFight) {
    // Just below, at and above the centre: the step waits for the target to reach 0x04600000, and
    // the third value shows that an overshoot is set back to it.
    for (uint32_t target : {0x045FFFFFu, 0x04600000u, 0x04800000u}) {
        SCOPED_TRACE(target);
        event_rig r;
        for (uint32_t k = 0; k < 5; ++k) r.f.put32(game::FIXED_SLOTS + 4 * k, 11 + k);
        r.f.put8(EV + 10, 2);
        r.f.put8(k0::STORY_EVENT, 1);
        r.f.put8(EV + 11, 3);
        r.f.put32(EV + 56, target);
        // The slots are cast member 1's by the table and then 2 and 1 by number. The counters
        // start at 7 so that the 1 can be told apart; with 1, command 13 acts on its next step.
        for (uint32_t s : {11u, 2u, 1u}) r.f.put32(EV + 80 + 4 * s, 7);
        r.hook();
        const bool goes = target >= 0x04600000u;
        for (uint32_t s : {11u, 2u, 1u}) {
            EXPECT_EQ(r.f.get32(EV + 80 + 4 * s), goes ? 1u : 7u) << s;
            EXPECT_EQ(r.cmd(s), goes ? 13 : 0) << s;
        }
        EXPECT_EQ(gt_hex(r.f.get32(EV + 56)), gt_hex(goes ? 0x04600000u : target));
        EXPECT_EQ(r.f.get8(EV + 11), goes ? 4u : 3u);
    }
}

TEST(St013Opening, FourthMessageEntrySetsStepTwo) {
    event_rig r;
    // Entering in the middle of the routine skips its prologue, so the test builds the frame
    // itself: nine saved words, 28 bytes of locals and the event record in R14. If the routine's
    // frame changes, these numbers must change with it.
    for (int k = 0; k < 9; ++k) r.f.push_arg(0xA5A50000u + k);
    r.f.c.r[15] -= 28;
    r.f.c.r[14] = EV;
    r.f.run_raw(0x06099EC8);
    EXPECT_EQ(r.f.get8(EV + 11), 2u);
    EXPECT_EQ(r.count(game::F_06064B84), 0u);
    // Every pushed word is different, so the return address tells how the frame was undone: the
    // exit drops the 28 bytes and one word, then returns through the eighth word pushed.
    EXPECT_EQ(gt_hex(r.f.c.next), "A5A50007");
}

}  // namespace
