// The command step of one slot: the empty slot, the bytes outside 2..11, each body the command table
// selects, and the burst loop's entry.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace {

// The blocks lie 0x1000 bytes apart, well over the 440 bytes filled for an actor or a record, so
// clearing one cannot spill into the next.
constexpr uint32_t TASK = 0x060C3000u, A = 0x060C1000u, PARAMS = 0x060C2000u, OTHER = 0x060C4000u;
constexpr uint32_t BLOCK = 0x060C5000u;  // the afterimage object's records
constexpr uint32_t TABLE = 0x06099D5Cu;
// Offsets inside the task: the command is one byte per slot, the value one 32-bit word per slot.
// For slot 8 that gives byte 20 and the word at 112. The target is a single word shared by the
// slots.
constexpr uint32_t CMD = 12, TARGET = 56, VALUE = 80;
constexpr uint32_t EDGE_R = game::CAMERA + 412;
// The table as the tests lay it out: commands 2..11 select the bodies in address order.
constexpr int16_t BODIES[] = {24, 50, 78, 186, 316, 566, 656, 780, 936, 1516};
// The order must match the offsets above, as command c takes entry c - 2. BURST is 6 and so takes
// entry 4, offset 316. REMOVAL is 11, the last entry, and the 12 that some bodies leave behind
// lies past the table.
enum : uint8_t { FACE = 2, PLACE, WALK, RUN_OFF, BURST, TIMED, TALK, TALK2, VANISH, REMOVAL };

// Sets up one slot with an actor, a command and a value, and replaces the routines the step calls.
// The stubs capture this rig by pointer, so it must not be copied or moved after construction. In
// return a test can change queued or arrived between two runs and the next call sees the new
// answer. An arrived of 1 means still walking, and 0 means there.
struct cmd_rig {
    guest_fixture f{&st072_module};
    uint32_t slot;
    uint32_t queued = 0, arrived = 1;
    cmd_rig(uint32_t s, uint8_t command, uint32_t value = 0) : slot(s) {
        st072_runtime(f);
        f.fill(TASK, TASK + 240, 0);
        f.fill(A, A + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(k0::STORY_ACTORS + 4 * s, A);
        f.put32(A + act::PARAMS, PARAMS);
        for (size_t i = 0; i < 10; ++i) f.put16(TABLE + 2 * i, (uint16_t)BODIES[i]);
        f.put8(TASK + CMD + s, command);
        f.put32(TASK + VALUE + 4 * s, value);
        for (uint32_t p = 0; p < 3; ++p) f.put8(k0::STORY_PARTY + p, 0);
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queued; });
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = arrived; });
        f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = BLOCK; });
        // Stands in for an absolute value on a 32-bit register: 0xFFFF0000 gives 0x00010000.
        // Negating as unsigned keeps 0x80000000 free of signed overflow, and it maps to itself.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a : {game::F_06062810, game::F_0606C5F0, game::F_060627F0, game::F_06064B84,
                           game::F_06064BAA, game::F_06062AE8, k0::F_060094F4, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                           game::F_0606C612, game::F_0606F434, game::F_06077FFC, k0::F_060082B4})
            f.stub(a);
    }
    // Makes one pass of the step with the slot in R4, the task in R5 and the argument in R6, and
    // returns R0. The call list is emptied first, so later checks count the calls of the latest
    // pass only. The default 0xFF is an argument for which the talks have no extra message.
    uint32_t run(uint32_t arg = 0xFF) {
        f.calls.clear();
        f.c.r[4] = slot;
        f.c.r[5] = TASK;
        f.c.r[6] = arg;
        f.run(st072::F_06099CC4);
        return f.c.r[0];
    }
    uint8_t cmd() const { return f.get8(TASK + CMD + slot); }
    uint32_t value() const { return f.get32(TASK + VALUE + 4 * slot); }
    // Collects the R4 of each F_06064B84 call in call order, so comparing the result checks the
    // sequence as well as the set of messages.
    std::vector<uint32_t> messages() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, game::F_06064B84)) v.push_back(c.r[4]);
        return v;
    }
};

TEST(St072Command, EmptySlotAndBytesOutsideTheTable) {
    cmd_rig e(4, FACE);
    // Offset 16 is slot 4's pointer, at four bytes a slot. A null pointer must be noticed before
    // the command is looked at: the answer is -1 and the command byte stays for later.
    e.f.put32(k0::STORY_ACTORS + 16, 0);
    EXPECT_EQ(gt_hex(e.run()), "FFFFFFFF");
    EXPECT_EQ(e.cmd(), FACE) << "untouched";
    // Such a byte comes back sign-extended with no call and no memory change. 0x80 returns as
    // FFFFFF80, and 1, the value of a finished command, simply stays 1.
    for (uint8_t b : {0, 1, 12, 0x80}) {
        SCOPED_TRACE(b);
        cmd_rig r(5, b);
        EXPECT_EQ(gt_hex(r.run()), gt_hex((uint32_t)(int32_t)(int8_t)b));
        EXPECT_TRUE(r.f.calls.empty());
        r.f.expect_ram_only({});
    }
}

TEST(St072Command, FacePlaceTimedAndRemoval) {
    // Face: only on the floor.
    cmd_rig f(3, FACE, 0x01230000);
    f.f.put32(A + act::FLOOR, 0x100000);
    // Below the floor value the command must wait, so the pass returns FACE again. Once the height
    // equals the floor, the slot's value goes to the turn routine in R5 and the command becomes 1.
    f.f.put32(A + act::HEIGHT, 0x0F0000);
    EXPECT_EQ(f.run(), (uint32_t)FACE);
    f.f.put32(A + act::HEIGHT, 0x100000);
    EXPECT_EQ(f.run(), 1u);
    const auto turn = calls_to(f.f, game::F_06062810);
    ASSERT_EQ(turn.size(), 1u);
    EXPECT_EQ(gt_hex(turn[0].r[5]), "01230000");
    EXPECT_EQ(gt_hex(turn[0].pr), "06099D86");
    // Place: X 704; character 3 takes slot 6's actor along.
    cmd_rig p(3, PLACE);
    p.f.fill(OTHER, OTHER + 440, 0);
    p.f.put32(k0::STORY_ACTORS + 24, OTHER);
    EXPECT_EQ(p.run(2), 1u);
    // Positions are 16.16 fixed point: 704 is 0x2C0, giving 0x02C00000. With argument 2 the actor
    // of slot 6 must not move.
    EXPECT_EQ(gt_hex(p.f.get32(A + act::X)), "02C00000");
    EXPECT_EQ(p.f.get32(OTHER + act::X), 0u);
    // The first pass finished the command, so it has to be set again before the step will place
    // anything a second time.
    p.f.put8(TASK + CMD + 3, PLACE);
    p.run(3);
    EXPECT_EQ(gt_hex(p.f.get32(OTHER + act::X)), "02C00000");
    // Timed: kneels when the count runs out.
    cmd_rig t(9, TIMED, 2);
    // The count drops before it is tested: 2 becomes 1 and the command stays, then 1 becomes 0 and
    // it finishes on that same pass.
    EXPECT_EQ(t.run(), (uint32_t)TIMED);
    EXPECT_EQ(t.run(), 1u);
    EXPECT_EQ(calls_to(t.f, game::F_0606C5F0).size(), 1u) << "the action fields reset first";
    EXPECT_EQ(t.f.get8(A + act::ACTION), 3u);
    EXPECT_EQ(t.f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(t.value(), 0u);
    // Removal: life state 2, command 12.
    cmd_rig q(9, REMOVAL, 2);
    // The same count of 2 takes two passes. The command then becomes 12, outside the table, so
    // further passes do nothing for this slot.
    EXPECT_EQ(q.run(), (uint32_t)REMOVAL);
    EXPECT_EQ(q.run(), 12u);
    EXPECT_EQ(q.f.get16(A + act::STATE), 2u);
}

TEST(St072Command, WalkBesideTheTarget) {
    struct row {
        uint32_t slot, x, z;
    };
    // The target is 0x0500, or 1280, and the slots stop at different offsets from it: slot 0 at
    // -160, slots 1, 2 and 12 at -96, slot 3 at +112, slot 9 at -112 and slot 10 at -32. Slot 12
    // sets no third coordinate of its own, so R6 still holds the action byte, 22.
    const row rows[] = {{0, 0x04600000, 0},  {1, 0x04A00000, 0},          {2, 0x04A00000, 0x00600000},
                        {3, 0x05700000, 0},  {9, 0x04900000, 0x00C00000}, {10, 0x04E00000, 0x00C00000},
                        {12, 0x04A00000, 22}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.slot);
        cmd_rig r(w.slot, WALK);
        r.f.put32(TASK + TARGET, 0x05000000);
        r.f.put8(A + act::ACTION, 22);
        EXPECT_EQ(r.run(), (uint32_t)WALK) << "on its way";
        const auto walk = calls_to(r.f, game::F_06062970);
        ASSERT_EQ(walk.size(), 1u);
        EXPECT_EQ(gt_hex(walk[0].r[5]), gt_hex(w.x));
        EXPECT_EQ(gt_hex(walk[0].r[6]), gt_hex(w.z)) << "others pass the action byte";
        EXPECT_EQ(gt_hex(walk[0].r[7]), "00C00000");
        // On arrival the command turns into 2, which is FACE, and the target is copied into the
        // slot's value. The next pass can then hand it to the turn routine.
        r.arrived = 0;
        EXPECT_EQ(r.run(), 2u);
        EXPECT_EQ(gt_hex(r.value()), "05000000");
    }
}

// The run ends 128 units beyond the right edge: 0x01000000 plus 0x00800000 is 0x01800000. The
// first pass is one fraction short of that at 0x017FFFFF, so it starts the run but must not finish
// it.
TEST(St072Command, RunOffToTheRight) {
    cmd_rig r(12, RUN_OFF);
    r.f.put32(EDGE_R, 0x01000000);
    r.f.put8(A + act::FACING, 1);
    r.f.put32(A + act::X, 0x017FFFFF);
    EXPECT_EQ(r.run(), (uint32_t)RUN_OFF);
    EXPECT_EQ(r.f.get8(A + act::ACTION), 23u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00020000");
    EXPECT_EQ(r.f.get8(A + act::FACING), 0u);
    EXPECT_EQ(r.f.get16(A + act::STATE), 0u);
    r.f.put32(A + act::VX, 5);
    r.f.put32(A + act::X, 0x01800000);
    EXPECT_EQ(r.run(), 1u);
    EXPECT_EQ(r.f.get32(A + act::VX), 5u) << "in action 23 the start is not repeated";
    EXPECT_TRUE(r.f.calls.empty());
    EXPECT_EQ(r.f.get16(A + act::STATE), 2u);
}

// The burst: the button pressed while standing, 64 standing frames, six effects around the actor.
TEST(St072Command, PressThenBurst) {
    cmd_rig r(8, BURST);
    r.f.put8(A + act::ACTION, 17);
    EXPECT_EQ(r.run(), (uint32_t)BURST);
    EXPECT_EQ(r.value(), 0u) << "not standing: nothing";
    r.f.put8(A + act::ACTION, 16);
    r.run();
    EXPECT_EQ(r.f.get16(A + act::HELD), 4u);
    EXPECT_EQ(r.f.get16(A + act::PRESSED), 4u);
    EXPECT_EQ(r.value(), 64u);
    r.f.put8(A + act::ACTION, 30);
    r.run();
    EXPECT_EQ(r.value(), 64u) << "counts standing frames only";
    r.f.put8(A + act::ACTION, 16);
    // Offset 32 is slot 8's value. Cutting the count from 64 to 1 makes the next standing pass the
    // one that bursts.
    r.f.put32(r.value() ? TASK + VALUE + 32 : 0, 1);
    // Dirties a byte of the request that must be sent as 0, so a leftover from an earlier request
    // would show.
    r.f.put8(game::SPAWN_REQUEST + 54, 0xEE);
    r.f.put32(PARAMS + 24, 0x00200000);
    // A quarter of -0xFFFFF rounded toward zero is -0x3FFFF, FFFC0001. A plain arithmetic shift
    // would round down and give FFFC0000, so the negative value checks the rounding.
    r.f.put32(PARAMS + 28, 0xFFF00001);  // -0xFFFFF: a quarter toward zero
    r.f.put32(A + act::X, 0x01000000);
    r.f.put32(A + act::HEIGHT, 0x00400000);
    r.f.put32(A + act::DEPTH, 0x00300000);
    r.f.put16(A + act::SCALE, 0xFF01);  // -255: half toward zero is -127
    r.f.put16(A + act::DEPTH_BIAS, 0x1234);
    r.f.put8(A + act::FACING, 1);
    std::vector<uint32_t> args;
    // The nth draw returns -n in 16.16, so a result can be traced to its draw and the absolute
    // value is exercised. Effect one uses draws 1 and 2: X is 0x01000000 - 0x00200000 + 0x00010000
    // = 0x00E10000, and height is 0x00400000 - 0x00020000 = 0x003E0000.
    r.f.stub(game::F_06063504, [&](sh2_ctx &c) {
        args.push_back(c.r[4]);
        c.r[0] = 0u - 0x10000u * (uint32_t)args.size();
    });
    std::vector<uint32_t> xs, ys;
    // The request is read during the call, because its fields are filled again for the next
    // effect. The scale sent is the actor's plus half of it: -255 - 127 is -382, which is FE82.
    r.f.stub(game::F_06077FFC, [&](sh2_ctx &c) {
        xs.push_back(r.f.get32(c.r[4] + 4));
        ys.push_back(r.f.get32(c.r[4] + 8));
        EXPECT_EQ(gt_hex(r.f.get32(c.r[4] + 12)), "00300000");
        EXPECT_EQ(gt_hex(r.f.get32(c.r[4] + 20)), "FFFF0000");
        EXPECT_EQ(gt_hex(r.f.get16(c.r[4] + 42)), "0000FE82");
        EXPECT_EQ(r.f.get8(c.r[4] + 52), 0x43u);
        EXPECT_EQ(r.f.get8(c.r[4] + 54), 0u);
        EXPECT_EQ(r.f.get16(c.r[4] + 50), 0x1880u);
        EXPECT_EQ(r.f.get8(c.r[4] + 55), 1u);
        EXPECT_EQ(r.f.get16(c.r[4] + 46), 0x1234u);
    });
    EXPECT_EQ(r.run(), 12u);
    ASSERT_EQ(xs.size(), 6u);
    // Two draws for each of the six effects, one for X and one for the height.
    ASSERT_EQ(args.size(), 12u);
    EXPECT_EQ(gt_hex(args[0]), "00400000") << "twice the width";
    EXPECT_EQ(gt_hex(args[1]), "FFFC0001") << "a quarter of the height";
    EXPECT_EQ(gt_hex(xs[0]), "00E10000") << "X - width + |r1|";
    EXPECT_EQ(gt_hex(ys[0]), "003E0000") << "height - |r2|";
    const auto sound = calls_to(r.f, k0::F_060082B4);
    ASSERT_EQ(sound.size(), 1u);
    EXPECT_EQ(sound[0].r[4], 22u);
    EXPECT_EQ(r.f.get16(A + act::STATE), 2u);
    // 06099EC8: the pass from the first call's delay slot: R4 shifted, R0 taken as that call's result.
    cmd_rig e(8, BURST);
    e.f.put32(PARAMS + 24, 0x00200000);
    e.f.stub(game::F_06063504, [](sh2_ctx &c) { c.r[0] = 0x30000; });
    // Stands in for the eight words the routine saved on entry. The last one pushed, A5A50000, is
    // popped as the return address, which the check on the next address confirms.
    for (int k = 7; k >= 0; --k) e.f.push_arg(0xA5A50000u + k);
    // Two words of locals lie below the saved registers. The lower one is the number of effects
    // left, and 1 makes this the last pass of the loop.
    e.f.c.r[15] -= 8;
    e.f.put32(e.f.c.r[15], 1);
    e.f.c.r[14] = A, e.f.c.r[12] = TASK, e.f.c.r[9] = 8, e.f.c.r[10] = k0::F_0601BBBC;
    e.f.c.r[8] = game::F_06063504, e.f.c.r[13] = game::SPAWN_REQUEST;
    // R0 plays the first draw, -5 in 16.16, so X becomes 0 - 0x00200000 + 0x00050000 = 0xFFE50000.
    e.f.c.r[0] = 0xFFFB0000u, e.f.c.r[4] = 0x80000001u;
    e.f.run_raw(0x06099EC8);
    EXPECT_EQ(gt_hex(e.f.c.next), "A5A50000");
    EXPECT_EQ(calls_to(e.f, game::F_06063504).size(), 1u) << "only the height's draw";
    EXPECT_EQ(gt_hex(e.f.get32(game::SPAWN_REQUEST + 4)), "FFE50000") << "0 - width + |R0|";
    EXPECT_EQ(e.f.get16(A + act::STATE), 2u);
}

// The two talks: their tests, their messages by the argument.
TEST(St072Command, TalkMessagesByArgument) {
    struct row {
        const char *name;
        uint8_t body;
        uint32_t slot, arg;
        uint32_t queued;  // the queue's answer
        int8_t party;     // the slot's player byte
        int8_t second;    // player 2's byte
        std::vector<uint32_t> msgs;
        bool replaced;  // the queue replaced by message 0
    };
    // In the first form message 3 is followed by the argument plus 2, so 5 gives 7, for arguments
    // 2 to 5. In the second form the messages are the argument plus 7, then 13, then the argument
    // plus 12. Only the low half of the queue's answer counts: 0x10005 is busy, 0x10000 is empty.
    // In slot 1 the first form replaces the queue only when player 2's byte is not negative.
    const row rows[] = {
        {"first form, character 2", TALK, 4, 2, 0, 0, 0, {3, 4}, false},
        {"first form, character 5", TALK, 7, 5, 0, 0, 0, {3, 7}, false},
        {"first form, slot 1 with player 2", TALK, 1, 1, 0, 0, 2, {3}, true},
        {"first form, slot 1 without player 2", TALK, 1, 1, 0, 0, -128, {3}, false},
        {"first form, slot 2 as character 1", TALK, 2, 1, 0, 0, 2, {3}, false},
        {"first form, another argument", TALK, 4, 0xFF, 0, 0, 0, {3}, false},
        {"first form, the queue busy", TALK, 4, 2, 0x10005, 0, 0, {}, false},
        {"first form, the high half ignored", TALK, 4, 2, 0x10000, 0, 0, {3, 4}, false},
        {"first form, not a player's slot", TALK, 4, 2, 0, -1, 0, {}, false},
        {"second form, character 2", TALK2, 4, 2, 0, 0, 0, {9, 13, 14}, false},
        {"second form, character 3", TALK2, 4, 3, 0, 0, 0, {10, 13, 15}, false},
        {"second form, character 4", TALK2, 4, 4, 0, 0, 0, {11, 13, 16}, false},
        {"second form, character 5", TALK2, 4, 5, 0, 0, 0, {12, 13, 17}, false},
        {"second form, slot 1", TALK2, 1, 1, 0, 0, 0, {}, true},
        {"second form, another argument", TALK2, 4, 0, 0, 0, 0, {}, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(w.slot, w.body);
        r.queued = w.queued;
        r.f.put8(k0::STORY_PARTY + w.slot, (uint8_t)w.party);
        // For slot 2 both writes hit the same byte, so the slot's own value is written again
        // instead of the second player's.
        r.f.put8(k0::STORY_PARTY + 2, (uint8_t)(w.slot == 2 ? w.party : w.second));
        EXPECT_EQ(r.run(w.arg), 1u) << "done at once";
        EXPECT_EQ(r.messages(), w.msgs);
        EXPECT_EQ(calls_to(r.f, game::F_06064BAA).size(), w.replaced ? 1u : 0u);
    }
    // The first form adds message 8 when the queue is not empty afterwards.
    cmd_rig q(4, TALK);
    int n = 0;
    // The first question finds the queue empty, which lets the talk start, and later ones answer
    // 3, which brings message 8 after the others.
    q.f.stub(game::F_06064C34, [&](sh2_ctx &c) { c.r[0] = n++ ? 3u : 0u; });
    q.run(3);
    EXPECT_EQ(q.messages(), (std::vector<uint32_t>{3, 5, 8}));
}

// The vanish: the growth of the value, the actor's actions, the afterimage's set-up.
TEST(St072Command, VanishWithAfterimages) {
    struct row {
        const char *name;
        uint32_t v0, v1;  // before and after
        uint32_t r6;      // the burst's strength
        uint16_t sx, sy;  // the afterimage's stretches
        bool removed;
    };
    // The value grows by 4 below 128, by 2 up to 383, then by an eighth of what exceeds 368: 1000
    // adds 632 / 8 = 79. The stretches follow the new value v. X is v, then 768 - v past 384, and
    // Y is v held at 128, then 2v - 640. Both pairs of formulas meet at 384, giving 384 and 128.
    // For 1079 X is -311, kept as an unsigned 16-bit value.
    const row rows[] = {
        {"from 0", 0, 4, 0, 4, 4, false},
        {"127", 127, 131, 3, 131, 128, false},
        {"128: the strength capped at 3", 128, 130, 3, 130, 128, false},
        {"383", 383, 385, 3, 383, 130, false},
        {"384: the growth by an eighth past 368, strength 0", 384, 386, 0, 382, 132, false},
        {"1000: standing again, removed", 1000, 1079, 0, (uint16_t)(768 - 1079), (uint16_t)(2 * 1079 - 640),
         true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(9, VANISH, w.v0);
        // The record starts full of 0xEE, so each field checked below must really be written by
        // the set-up.
        r.f.fill(BLOCK, BLOCK + 440, 0xEE);
        r.f.put8(A + act::ACTION, 5);
        r.f.put32(A + act::X, 0x111);
        r.f.put8(A + act::FACING, 1);
        r.f.put8(A + act::BIT, 7);
        r.f.put16(A + act::DEPTH_BIAS, 100);
        // The frame counter's lowest bit moves the afterimage to one side or the other of the
        // actor's depth bias of 100: odd frames give 98, even ones 102.
        r.f.put32(k0::STORY_FRAMES, w.v0 & 1);
        r.run();
        EXPECT_EQ(r.value(), w.v1);
        const auto burst = calls_to(r.f, game::F_06062AE8);
        ASSERT_EQ(burst.size(), 1u);
        EXPECT_EQ(burst[0].r[5], 32u);
        EXPECT_EQ(burst[0].r[6], w.r6);
        // The action is written only at the two ends: 70 on the pass that starts from 0, and 0
        // once the value is large. In between the actor's 5 must survive.
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.v0 == 0 ? 70u : w.v0 >= 768 ? 0u : 5u);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.removed ? 2u : 0u);
        EXPECT_EQ(r.cmd(), w.removed ? 12u : (uint32_t)VANISH);
        EXPECT_EQ(r.f.get8(BLOCK + act::KIND), 1u);
        EXPECT_EQ(r.f.get8(BLOCK + act::ACTION), 20u);
        EXPECT_EQ(r.f.get16(BLOCK + act::COLOUR), 0x1470u);
        EXPECT_EQ(r.f.get32(BLOCK + act::X), 0x111u);
        EXPECT_EQ(r.f.get8(BLOCK + act::FACING), 1u);
        EXPECT_EQ(r.f.get8(BLOCK + act::BIT), 7u);
        const auto stop = calls_to(r.f, game::F_0606C612);
        ASSERT_EQ(stop.size(), 1u);
        EXPECT_EQ(gt_hex(stop[0].r[4]), gt_hex(BLOCK));
        EXPECT_EQ(gt_hex(r.f.get32(BLOCK + 8)), gt_hex(A));
        EXPECT_EQ(r.f.get16(BLOCK + act::SCALE), 0x180u);
        EXPECT_EQ(r.f.get16(BLOCK + act::DEPTH_BIAS), (w.v0 & 1) ? 98u : 102u);
        EXPECT_EQ(r.f.get16(BLOCK + act::STRETCH_X), w.sx);
        EXPECT_EQ(r.f.get16(BLOCK + act::STRETCH_Y), w.sy);
        const auto alloc = calls_to(r.f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607B5EA));
    }
    // No record for the afterimage: nothing past the burst.
    cmd_rig n(9, VANISH, 10);
    // The allocation answers 0, so the set-up has to be skipped: with no record, its writes would
    // go to addresses near zero.
    n.f.stub_ret(k0::F_06009478, 0);
    n.run();
    EXPECT_EQ(calls_to(n.f, game::F_0606CCFC).size(), 0u);
}

}  // namespace
