// The scripted actor commands: the empty slot, bytes outside the table, and the steps of the twelve
// commands by slot and party member.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "guest/st062/st062.h"
#include "st062_rig.h"

namespace {

// Runs the actor command routine F_06099C3C for one slot, one frame at a time, and checks the
// command byte and parameter it leaves in the event record, the actor's fields and the calls it
// made. The rig lays out the record and one actor, stubs the game's routines and models the
// message queue. A step that has to wait leaves its own number as the command, and a finished one
// leaves the number to run next. For a filled slot the result in R0 is that same command, widened
// with its sign.
constexpr uint32_t R = 0x060C3000u;  // the event record
constexpr uint32_t ANCHOR = 0x05000000u;
constexpr uint32_t GLOW = 0x060C6000u;  // the glow object's record
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;

// The records lie 512 bytes apart and 440 bytes of each are cleared, so neighbouring slots do not
// overlap.
uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

struct cmd_rig {
    guest_fixture f{&st062_module};
    uint32_t slot;
    // What the stubbed walk answers. A 0 means the actor has arrived, and the tests use 1 to 3 for
    // a walk still under way.
    uint32_t walk_result = 0;
    std::vector<uint16_t> queue;  // the message queue as its readers see it
    cmd_rig(uint32_t s, int8_t command, uint32_t p = 0) : slot(s) {
        st062_code_tables(f);
        st062_runtime(f);
        f.fill(R, R + 240, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(R + 56, ANCHOR);
        // The record keeps one command byte per slot from +12 and one parameter long per slot from
        // +80. For slot 9 these are +21 and +116.
        f.put8(R + 12 + s, (uint8_t)command);
        f.put32(R + 80 + 4 * s, p);
        // The camera's edges in 16.16: 32 on the left and 352 on the right.
        f.put32(EDGE_L, 0x00200000);
        f.put32(EDGE_R, 0x01600000);
        actor(s, 0x01000000);
        // This stub and the three queue stubs below capture the rig's address, so a rig must stay
        // where it was built. They read its members when called, which lets a test set walk_result
        // or queue after construction.
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk_result; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue.empty() ? 0 : queue[0]; });
        f.stub(game::F_06064B84, [this](sh2_ctx &c) { queue.push_back((uint16_t)c.r[4]); });
        f.stub(game::F_06064BAA, [this](sh2_ctx &c) { queue.assign(1, (uint16_t)c.r[4]); });
        f.stub_ret(game::F_06062876, 0x33);
        for (uint32_t a : {game::F_06062810, game::F_0606C5F0, game::F_060627F0, game::F_0606285C,
                           game::F_06062AE8, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606C612, game::F_0606F434})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, GLOW);
    }
    // Clears the actor and enters its address in the slot table. A zero in that table is what
    // makes a slot empty, as the first test arranges.
    uint32_t actor(uint32_t s, uint32_t x) {
        const uint32_t a = actor_at(s);
        f.fill(a, a + 440, 0);
        f.put32(k0::STORY_ACTORS + 4 * s, a);
        f.put32(a + act::X, x);
        return a;
    }
    uint32_t a() const { return actor_at(slot); }
    // The call log is emptied first, so after a series of runs it holds the last frame's calls
    // only. The default member 0xFF is one for which the dialogue rules add no line of its own.
    uint32_t run(uint32_t member = 0xFF) {
        f.calls.clear();
        f.c.r[4] = slot;
        f.c.r[5] = R;
        f.c.r[6] = member;
        f.run(st062::F_06099C3C);
        return f.c.r[0];
    }
    uint32_t cmd() const { return f.get8(R + 12 + slot); }
    uint32_t par() const { return f.get32(R + 80 + 4 * slot); }
};

TEST(St062Command, EmptySlotAndBytesOutsideTheTable) {
    {
        cmd_rig r(9, 5);
        r.f.put32(k0::STORY_ACTORS + 4 * 9, 0);
        // An empty slot answers -1 and its command stays pending, so it is not used up while no
        // actor is there.
        EXPECT_EQ(gt_hex(r.run()), "FFFFFFFF");
        EXPECT_EQ(r.cmd(), 5u);
        EXPECT_TRUE(r.f.calls.empty());
    }
    for (int8_t c : {0, 1, 14, -1}) {
        SCOPED_TRACE(c);
        cmd_rig r(9, c);
        // The command byte is read with its sign: 0xFF comes back as FFFFFFFF, the same answer an
        // empty slot gives, though the byte in the record stays 0xFF.
        EXPECT_EQ(r.run(), (uint32_t)(int32_t)c);
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.cmd(), (uint32_t)(uint8_t)c);
    }
    // A code the routine does not know enters the image at the table's base plus the code.
    cmd_rig u(9, 3);
    // The table starts at command 2, so command 3 reads its second halfword. The 96 put there is
    // an offset at which the routine has no step.
    u.f.put16(st062::COMMANDS + 2, 96);
    u.f.allow_miss(st062::COMMAND_BASE + 96);
    u.f.c.r[4] = 9, u.f.c.r[5] = R, u.f.c.r[6] = 0xFF;
    u.f.run_raw(st062::F_06099C3C);
    ASSERT_EQ(u.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(st062::COMMAND_BASE + 96));
}

// Commands 2 (turn), 3 (a button command), 9 (action 66) and 13 (the countdown).
TEST(St062Command, TurnPressActionAndCountdown) {
    // after_cmd is checked against both the result and the stored byte. A countdown of 2 becomes 1
    // and stays command 13; a countdown of 1 becomes 0, moves on to 14 and sets the actor's state
    // to 2 in the same run.
    struct row {
        const char *name;
        int8_t command;
        uint32_t param;
        uint8_t action;
        uint32_t after_cmd, after_param;
        std::vector<uint32_t> called;
        uint16_t state = 0;
    };
    // clang-format off
    const row rows[] = {
        {"turn: standing, toward X", 2, 0x00800000, 16, 1, 0x00800000, {game::F_06062810}},
        {"turn: X 0 finishes without turning", 2, 0, 16, 1, 0, {}},
        {"turn: not standing waits", 2, 0x00800000, 22, 2, 0x00800000, {}},
        {"a button command finished", 3, 0, 5, 1, 0, {game::F_0606285C}},
        {"action 66", 9, 0, 5, 1, 0, {game::F_0606C5F0}},
        {"countdown 2", 13, 2, 5, 13, 1, {}},
        {"countdown 1: the actor ends", 13, 1, 5, 14, 0, {}, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(4, w.command, w.param);
        r.f.put8(r.a() + act::ACTION, w.action);
        EXPECT_EQ(r.run(), w.after_cmd);
        EXPECT_EQ(r.cmd(), w.after_cmd);
        EXPECT_EQ(gt_hex(r.par()), gt_hex(w.after_param));
        EXPECT_EQ(r.f.get16(r.a() + act::STATE), w.state);
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.called);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(r.a()));
        // The turn rows that finish at once or wait make no call, and indexing their empty list
        // would be undefined.
        if (w.command == 2 && !w.called.empty()) {
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062810)[0].r[5]), "00800000");
        }
        if (w.command == 3) {
            EXPECT_EQ(calls_to(r.f, game::F_0606285C)[0].r[5], 4u);
        }
        if (w.command == 9) {
            EXPECT_EQ(r.f.get8(r.a() + act::ACTION), 66u);
            EXPECT_EQ(r.f.get8(r.a() + act::MOTION), 2u);
        }
    }
}

// Commands 4 (the jump in from X 256) and 7 (the jump out past the right edge).
TEST(St062Command, JumpsIntoPlaceAndOut) {
    struct row {
        const char *name;
        uint32_t slot;
        int8_t command;
        bool jumps;
        uint32_t x, z, param;
    };
    // In whole units the anchor is 1280, so slot 0 jumps to 1216 and slots 1 and 2 to 1184, at
    // different depths. The jump out aims 256 past the right edge: 352 + 256 = 608.
    const row rows[] = {
        {"slot 0", 0, 4, true, ANCHOR - 0x00400000, 0x00600000, 0x01600000},
        {"slot 1", 1, 4, true, ANCHOR - 0x00600000, 0, 0x01600000},
        {"slot 2", 2, 4, true, ANCHOR - 0x00600000, 0x00C00000, 0x01600000},
        {"slot 5: placed, no jump", 5, 4, false, 0, 0, 0x01600000},
        {"out to the right", 8, 7, true, 0x02600000, 0x00600000, 0x00200000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(w.slot, w.command);
        // X starts at 48, away from the 256 where command 4 places the actor, so the last check
        // can tell placing from leaving alone.
        r.f.put32(r.a() + act::X, 0x00300000);
        // Both jumps hand on command 2, which takes its parameter as the X to turn toward. The
        // edge stored with it therefore decides which way the actor faces after landing.
        EXPECT_EQ(r.run(), 2u);
        const auto jumps = calls_to(r.f, game::F_06062876);
        ASSERT_EQ(jumps.size(), w.jumps ? 1u : 0u);
        if (w.jumps) {
            EXPECT_EQ(gt_hex(jumps[0].r[4]), gt_hex(r.a()));
            EXPECT_EQ(gt_hex(jumps[0].r[5]), gt_hex(w.x));
            EXPECT_EQ(gt_hex(jumps[0].r[6]), gt_hex(w.z));
            EXPECT_EQ(jumps[0].r[7], 0u) << "frames from the distance";
        }
        EXPECT_EQ(gt_hex(r.par()), gt_hex(w.param)) << "the edge for the next command";
        EXPECT_EQ(gt_hex(r.f.get32(r.a() + act::X)), w.command == 4 ? "01000000" : "00300000");
    }
}

// Commands 5 and 6: walking with a held direction; slot 7 draws the centre along.
TEST(St062Command, WalksWithAHeldDirection) {
    for (uint32_t s : {7u, 8u}) {
        SCOPED_TRACE(s);
        cmd_rig r(s, 5);
        r.f.put32(r.a() + act::X, 0x03000000);
        EXPECT_EQ(r.run(), 5u);
        EXPECT_EQ(r.f.get16(r.a() + act::HELD), 0x40u);
        EXPECT_EQ(r.f.get8(r.a() + act::ACTION), 22u);
        // The walking speed is 1.5 units a frame in 16.16.
        EXPECT_EQ(gt_hex(r.f.get32(r.a() + act::VX)), "00018000");
        EXPECT_EQ(r.f.get8(r.a() + act::FACING), 1u);
        EXPECT_EQ(r.f.calls.size(), 2u);
        // Slot 7 keeps the centre at +56 of the record 64 units to its left: 768 - 64 = 704. Slot
        // 8 walks the same way but leaves it at 1280.
        EXPECT_EQ(gt_hex(r.f.get32(R + 56)), s == 7 ? "02C00000" : "05000000");
        // Already walking: no new start, the centre still follows.
        r.f.put32(r.a() + act::X, 0x02000000);
        r.run();
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(gt_hex(r.f.get32(R + 56)), s == 7 ? "01C00000" : "05000000");
    }
    struct row {
        const char *name;
        uint32_t x;
        uint32_t after;
    };
    // The mark lies 192 before the anchor, at 1280 - 192 = 1088. At 1087 the walk goes on, and
    // 1088 itself already counts as reached.
    const row rows[] = {{"short of the mark", ANCHOR - 0x00C10000, 6},
                        {"at the mark", ANCHOR - 0x00C00000, 1},
                        {"past it", ANCHOR, 1}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(11, 6);
        r.f.put32(r.a() + act::X, w.x);
        EXPECT_EQ(r.run(), w.after);
        // The direction is held in the arriving frame too, and unlike the first frame of command 5
        // this walk makes no calls.
        EXPECT_EQ(r.f.get16(r.a() + act::HELD), 0x80u);
        EXPECT_TRUE(r.f.calls.empty());
    }
}

// Command 8: a walk to the slot's place, at most 640 away a frame; arrival hands on command 2.
TEST(St062Command, WalkToThePlace) {
    struct row {
        const char *name;
        uint32_t slot, x;
        uint32_t tx, tz;
        uint32_t result;
    };
    // With 700 to go, the walk is given a point 640 along, which leaves 60 (0x3C) to the place, on
    // either side. At exactly 640 the place itself is passed. Slot 5's row starts 256 short of its
    // target, so the limit plays no part in it.
    const row rows[] = {
        {"slot 0", 0, ANCHOR, ANCHOR - 0x00A00000, 0, 1},
        {"slot 1", 1, ANCHOR, ANCHOR - 0x00600000, 0, 1},
        {"slot 2", 2, ANCHOR, ANCHOR - 0x00600000, 0x00600000, 2},
        {"slot 3", 3, ANCHOR, ANCHOR + 0x00700000, 0, 3},
        {"slot 7 arrives", 7, ANCHOR, ANCHOR + 0x00100000, 0, 0},
        {"700 to the right: 640 this frame", 0, ANCHOR - 0x00A00000 - 0x02BC0000,
         ANCHOR - 0x00A00000 - 0x003C0000, 0, 1},
        {"700 to the left", 3, ANCHOR + 0x00700000 + 0x02BC0000, ANCHOR + 0x00700000 + 0x003C0000, 0, 1},
        {"exactly 640 away", 1, ANCHOR - 0x00600000 - 0x02800000, ANCHOR - 0x00600000, 0, 1},
        {"slot 5: the registers the frame left", 5, 0x06064B84 - 0x01000000, game::F_06064B84, 1, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(w.slot, 8, 0x1234);
        r.walk_result = w.result;
        r.f.put32(r.a() + act::X, w.x);
        // Only a 0 from the walk ends the command. It then hands on the turn with the anchor as
        // parameter, so the actor faces the centre; any other answer leaves command 8 and its
        // parameter as they were.
        EXPECT_EQ(r.run(), w.result ? 8u : 2u);
        const auto walks = calls_to(r.f, game::F_06062970);
        ASSERT_EQ(walks.size(), 1u);
        EXPECT_EQ(gt_hex(walks[0].r[4]), gt_hex(r.a()));
        EXPECT_EQ(gt_hex(walks[0].r[5]), gt_hex(w.tx));
        EXPECT_EQ(gt_hex(walks[0].r[6]), gt_hex(w.tz));
        EXPECT_EQ(gt_hex(r.par()), w.result ? "00001234" : gt_hex(ANCHOR));
    }
}

// Commands 10 and 11: the dialogue rules by party member.
TEST(St062Command, DialogueRules) {
    struct row {
        const char *name;
        int8_t command;
        uint32_t slot, member;
        uint8_t status, other;                // the slot's player byte, player 2's byte
        std::vector<uint16_t> queued, queue;  // already queued; the queue afterwards
    };
    // clang-format off
    const row rows[] = {
        {"first rule, member 3", 10, 3, 3, 0, 0x80, {}, {5, 7, 10}},
        {"first rule, member 5", 10, 3, 5, 0, 0x80, {}, {5, 9, 10}},
        {"first rule, member 1 of slot 1 with player 2: line 0 alone", 10, 1, 1, 0, 0, {}, {0}},
        {"first rule, member 1 of slot 1, no player 2", 10, 1, 1, 0, 0x80, {}, {5, 10}},
        {"first rule, member 1 of slot 2", 10, 2, 1, 0, 0, {}, {5, 10}},
        {"first rule, another member", 10, 3, 0xFF, 0, 0, {}, {5, 10}},
        {"first rule, the queue busy", 10, 3, 3, 0, 0, {4}, {4}},
        {"first rule, no player in the slot", 10, 3, 3, 0x80, 0, {}, {}},
        {"second rule, member 2", 11, 3, 2, 0, 0, {}, {11, 15, 16}},
        {"second rule, member 5", 11, 3, 5, 0, 0, {}, {14, 15, 19}},
        {"second rule, member 1 of slot 1 with player 2", 11, 1, 1, 0, 0, {}, {0}},
        {"second rule, member 0", 11, 0, 0, 0, 0, {}, {}},
        {"second rule, the queue busy", 11, 3, 2, 0, 0, {4}, {4}},
        {"second rule, no player in the slot", 11, 3, 2, 0xFF, 0, {}, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(w.slot, w.command);
        r.queue = w.queued;
        r.f.put8(k0::STORY_PARTY + w.slot, w.status);
        // For slot 2 the slot's own byte and player 2's byte are the same one, so writing the
        // second would overwrite the status just set.
        if (w.slot != 2) r.f.put8(k0::STORY_PARTY + 2, w.other);
        // The command finishes whether or not anything was queued: lines held back by a busy queue
        // or a missing player are dropped, not tried again.
        EXPECT_EQ(r.run(w.member), 1u);
        EXPECT_EQ(r.queue, w.queue);
    }
}

// Command 12: the glow from its first frame to the actor's end, and the glow object of each frame.
TEST(St062Command, GlowToTheEnd) {
    cmd_rig r(7, 12);
    const uint32_t a = r.a();
    r.f.put8(a + act::ACTION, 5);
    r.f.put32(a + act::HEIGHT, 0x00100000);
    r.f.put32(a + act::DEPTH, 0x00600000);
    r.f.put8(a + act::FACING, 1);
    r.f.put8(a + act::BIT, 7);
    r.f.put8(a + act::SAVED_SIDE, 3);
    r.f.put16(a + act::DEPTH_BIAS, 10);
    std::vector<uint32_t> last;
    int frames = 0;
    // The limit of 300 ends the loop should the command never finish; a normal run stays well
    // under it.
    while (r.cmd() == 12 && frames < 300) {
        const uint32_t before = r.par();
        r.f.put32(k0::STORY_FRAMES, (uint32_t)frames);
        // The record is refilled before each frame, so a value left over from the previous frame
        // cannot pass for one written in this frame.
        r.f.fill(GLOW, GLOW + 320, 0xEE);
        r.run();
        ++frames;
        const uint32_t w = r.par();
        last.push_back(w);
        const auto burst = calls_to(r.f, game::F_06062AE8);
        ASSERT_EQ(burst.size(), 1u);
        EXPECT_EQ(burst[0].r[5], 32u);
        // The burst's third argument comes from the parameter before this frame's step. It rises
        // by one every 32 up to 3, so 40 gives 1 and 100 gives 3, and it falls back to 0 from 384
        // on.
        const uint32_t k = (int32_t)before >= 384 ? 0 : std::min<uint32_t>(before / 32, 3);
        EXPECT_EQ(burst[0].r[6], k) << before;
        // frames has been raised since the counter was stored, so an odd value here means an even
        // counter. The actor's bias of 10 then gives 12 and 8 in turn, which puts the glow on
        // either side of it.
        EXPECT_EQ((int16_t)r.f.get16(GLOW + act::DEPTH_BIAS), frames & 1 ? 12 : 8) << "by the frame counter";
        const int32_t sw = (int32_t)w;
        // The stretch follows three ranges that meet without a jump. Both sides equal the
        // parameter up to 128, then Y stays at 128 while X grows to 384. After that X shrinks as
        // 768 - w and Y grows as 2w - 640, which at 384 still gives 384 and 128.
        const int16_t sx = sw <= 128 ? sw : sw <= 384 ? sw : 768 - sw;
        const int16_t sy = sw <= 128 ? sw : sw <= 384 ? 128 : 2 * sw - 640;
        EXPECT_EQ((int16_t)r.f.get16(GLOW + act::STRETCH_X), sx) << w;
        EXPECT_EQ((int16_t)r.f.get16(GLOW + act::STRETCH_Y), sy) << w;
        if (frames == 1) {
            EXPECT_EQ(w, 4u);
            EXPECT_EQ(r.f.get8(a + act::ACTION), 70u);
            EXPECT_EQ(calls_to(r.f, game::F_060627F0).size(), 1u);
        }
    }
    EXPECT_EQ(frames, 194) << "the actor is ended in the 194th frame";
    EXPECT_EQ(r.cmd(), 14u);
    EXPECT_EQ(r.f.get16(a + act::STATE), 2u);
    ASSERT_GE(last.size(), 5u);
    // The steps widen towards the end: 57, 64, 72, 81. The frame that leaves 1022 goes on and the
    // one that leaves 1103 finishes. There X is 768 - 1103 = -335, past zero and so negative, and
    // Y is 2206 - 640 = 1566.
    EXPECT_EQ(std::vector<uint32_t>(last.end() - 5, last.end()),
              (std::vector<uint32_t>{829, 886, 950, 1022, 1103}));
    EXPECT_EQ((int16_t)r.f.get16(GLOW + act::STRETCH_X), -335);
    EXPECT_EQ(r.f.get16(GLOW + act::STRETCH_Y), 1566u);
    EXPECT_EQ(r.f.get8(a + act::ACTION), 0u) << "reset once past 768";
    // The object of the last frame, as its fields come from the actor.
    EXPECT_EQ(r.f.get8(GLOW + act::KIND), 1u);
    EXPECT_EQ(r.f.get8(GLOW + act::ACTION), 20u);
    EXPECT_EQ(r.f.get8(GLOW + act::MOTION), 0u);
    EXPECT_EQ(r.f.get16(GLOW + act::COLOUR), 0x1470u);
    EXPECT_EQ(r.f.get16(GLOW + act::SCALE), 0x0180u);
    EXPECT_EQ(gt_hex(r.f.get32(GLOW + act::X)), "01000000");
    EXPECT_EQ(gt_hex(r.f.get32(GLOW + act::HEIGHT)), "00100000");
    EXPECT_EQ(gt_hex(r.f.get32(GLOW + act::DEPTH)), "00600000");
    EXPECT_EQ(r.f.get8(GLOW + act::FACING), 1u);
    EXPECT_EQ(r.f.get8(GLOW + act::BIT), 7u);
    EXPECT_EQ(r.f.get8(GLOW + act::SAVED_SIDE), 3u);
    EXPECT_EQ(gt_hex(r.f.get32(GLOW + 8)), gt_hex(a));
    // Only the last frame is in the log, so these checks also show that the frame which ends the
    // actor still makes its glow object.
    const auto alloc = calls_to(r.f, k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    EXPECT_EQ(alloc[0].r[4], 176u);
    EXPECT_EQ(alloc[0].r[5], 528u);
    // This matches the 3 that F_060094F4 is stubbed to answer when it is asked about 320.
    EXPECT_EQ(alloc[0].r[6], 3u);
    EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607B5EA));
    EXPECT_EQ(calls_to(r.f, k0::F_060094F4).at(0).r[4], 320u);
    const auto stats = calls_to(r.f, game::F_0606F434);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(gt_hex(stats[0].r[4]), gt_hex(a));
    EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(GLOW));
    // The routines fill separate parts of the object, so each one's R4 is checked against its own
    // offset. at(0) throws if a call was not made, which fails the test instead of reading past an
    // empty list.
    for (const auto &[fn, r4] : std::vector<std::pair<uint32_t, uint32_t>>{{game::F_0606CCFC, GLOW},
                                                                           {game::F_0606CD04, GLOW + 76},
                                                                           {game::F_0606CD3A, GLOW + 100},
                                                                           {game::F_0606CD5C, GLOW + 120},
                                                                           {game::F_0606CDB8, GLOW + 196},
                                                                           {game::F_0606C612, GLOW}})
        EXPECT_EQ(gt_hex(calls_to(r.f, fn).at(0).r[4]), gt_hex(r4)) << gt_hex(fn);
    // No free records: the burst, no object.
    cmd_rig n(7, 12, 100);
    n.f.stub_ret(k0::F_06009478, 0);
    n.f.fill(GLOW, GLOW + 320, 0xEE);
    EXPECT_EQ(n.run(), 12u);
    // The parameter still grows, 100 + 4 = 104 or 0x68, so the glow runs on to its end even while
    // no record can be had for the object.
    EXPECT_EQ(gt_hex(n.par()), "00000068");
    EXPECT_EQ(n.f.get8(GLOW + act::KIND), 0xEEu);
    EXPECT_EQ(calls_to(n.f, game::F_06062AE8).size(), 1u);
}

}  // namespace
