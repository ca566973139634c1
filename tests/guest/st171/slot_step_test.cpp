// The scene's slot step: the empty slot, the idle step bytes, and each step's writes, calls and next
// step; the dissolve's counter, bursts and afterimages.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "guest/st171/st171.h"
#include "st171_rig.h"

namespace {

// The fields the rig uses in this record: a step byte per slot from +12, the base position at +56,
// and a parameter long per slot from +80.
constexpr uint32_t REC = 0x060C3000u;    // the system task's record
constexpr uint32_t A = 0x060C1000u;      // the slot's actor
constexpr uint32_t MATE = 0x060C1400u;   // the companion in slot 6
constexpr uint32_t EXTRA = 0x060C1800u;  // character 5's extra record
constexpr uint32_t OBJ = 0x060C4000u;    // the object the allocator hands out
// Stored at REC + 56. Placement offsets are taken from it, so slot 0 lands at 03000000 - 00900000
// = 02700000.
constexpr uint32_t BASE = 0x03000000u;

// Builds one slot ready to step: every callee stubbed, the actor entered in the story table, and
// the step byte and parameter set in the record. The stubs capture this, so a case may change head
// or object after construction and the next run sees it, but a rig must not be copied or moved.
struct slot_rig {
    guest_fixture f{&st171_module};
    uint32_t head = 0, object = OBJ;
    explicit slot_rig(uint32_t slot, int8_t step, uint32_t param = 0) : slot(slot) {
        for (uint32_t a :
             {game::F_06062810, game::F_0606C5F0, game::F_060627F0, game::F_06062AE8, game::F_060627D0,
              game::F_06064B84, st171::F_0609EB68, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
              game::F_0606CD5C, game::F_0606CDB8, game::F_0606C612, game::F_0606F434})
            f.stub(a);
        // The fixed count of 3 comes back as R6 of the allocation call, which shows that the step
        // hands the count on.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = head; });
        f.fill(REC, REC + 240, 0);
        f.fill(A, A + 440, 0);
        // The object starts as 0xEE, not zero, so a field expected to be 0 must really be written
        // by the step, and a byte still 0xEE was left alone.
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(k0::STORY_ACTORS + 4 * slot, A);
        f.put32(REC + 56, BASE);
        f.put8(REC + 12 + slot, (uint8_t)step);
        f.put32(REC + 80 + 4 * slot, param);
        // The present and the normal colour differ on purpose: 0x1220 shows the placing bit 0x1000
        // set on the present colour, and 0x0330 shows the normal look put back.
        f.put16(A + act::COLOUR, 0x0220);
        f.put16(A + act::BASE_COLOUR, 0x0330);
        // The step table as the file holds it: the steps' code in step order past the table.
        for (uint32_t t = 2; t <= 13; ++t)
            f.put16(st171::SLOT_STEP_CASES + 2 * (t - 2), 0x1A + 0x40 * (t - 2));
    }
    // Runs the step once and returns R0, the slot's next step. The call list is emptied first, so
    // counts cover this run alone, while guest memory carries over. The default character, 255,
    // gets none of the extras that the cases expect for characters 1, 3 and 5.
    uint32_t run(uint32_t character = 255) {
        f.calls.clear();
        f.c.r[4] = slot;
        f.c.r[5] = REC;
        f.c.r[6] = character;
        f.run(st171::F_06099AE4);
        return f.c.r[0];
    }
    uint8_t step() const { return f.get8(REC + 12 + slot); }
    uint32_t param() const { return f.get32(REC + 80 + 4 * slot); }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    uint32_t slot;
};

TEST(St171SlotStep, EmptySlotIdleBytesAndTheResult) {
    slot_rig e(4, 3);
    // The table holds one long per slot, so +16 is slot 4. Clearing it after the rig is built
    // overrides the actor the rig entered there, and the step must then return -1 before making
    // any call.
    e.f.put32(k0::STORY_ACTORS + 16, 0);
    EXPECT_EQ(e.run(), 0xFFFFFFFFu) << "an empty slot";
    EXPECT_TRUE(e.f.calls.empty());
    // These bytes lie outside the table's steps 2 to 13 on both sides. The negative one checks the
    // sign extension: -3 is stored as 0xFD and must return as 0xFFFFFFFD.
    for (int8_t t : {0, 1, 14, 20, -3}) {
        SCOPED_TRACE(t);
        slot_rig r(4, t, 77);
        EXPECT_EQ(r.run(), (uint32_t)(int32_t)t) << "returned sign-extended";
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.param(), 77u);
    }
}

// The placement by slot: X and depth from the base, the action, the placing bit, the next step.
TEST(St171SlotStep, Placement) {
    struct row {
        const char *name;
        uint32_t slot;
        uint32_t x, depth;
        uint8_t action, next, facing;
        uint16_t colour;
    };
    const row rows[] = {
        {"slot 0", 0, BASE - 0x00900000, 0, 16, 5, 0, 0x1220},
        {"slot 1", 1, BASE - 0x00500000, 0, 1, 5, 0, 0x1220},
        {"slot 2", 2, BASE - 0x00500000, 0x00600000, 1, 5, 0, 0x1220},
        {"slot 7 faces -X, done at once", 7, BASE + 0x00800000, 0, 1, 1, 1, 0x1220},
        {"slot 8 walks in: its normal look, stopped, speed 1.0", 8, BASE - 0x00400000, 0, 2, 4, 0, 0x0330},
        {"slot 5 is not moved", 5, 0x01234567, 0x00ABCDEF, 1, 5, 0, 0x1220},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        slot_rig r(w.slot, 3);
        // X and depth start at values no placement produces, so the slot 5 row can show that
        // neither is written.
        r.f.put32(A + act::X, 0x01234567);
        r.f.put32(A + act::DEPTH, 0x00ABCDEF);
        // A non-zero motion mode lets the slot 8 row show that it is set to 0.
        r.f.put8(A + act::MOTION, 9);
        EXPECT_EQ(r.run(), w.next);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex(w.depth));
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(gt_hex(r.f.get16(A + act::COLOUR)), gt_hex(w.colour));
        EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
        EXPECT_EQ(r.count(game::F_060627F0), w.slot == 8 ? 1u : 0u);
        if (w.slot == 8) {
            EXPECT_EQ(r.f.get8(A + act::MOTION), 0u);
            // 00010000 is 1.0 in 16.16 fixed point.
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00010000");
        }
    }
    // Character 3's companion goes along; without one nothing more happens.
    slot_rig m(1, 3);
    m.f.fill(MATE, MATE + 440, 0);
    // Offset 24 is slot 6. For character 3 the companion gets the same X as slot 1 and the same
    // placing bit: 0x0004 becomes 0x1004.
    m.f.put32(k0::STORY_ACTORS + 24, MATE);
    m.f.put16(MATE + act::COLOUR, 0x0004);
    m.run(3);
    EXPECT_EQ(gt_hex(m.f.get32(MATE + act::X)), gt_hex(BASE - 0x00500000));
    EXPECT_EQ(m.f.get16(MATE + act::COLOUR), 0x1004u);
    slot_rig n(1, 3);
    n.f.put32(k0::STORY_ACTORS + 24, MATE);
    n.f.fill(MATE, MATE + 440, 0);
    n.run(2);
    EXPECT_EQ(n.f.get32(MATE + act::X), 0u) << "another character's slot 6 stays";
}

TEST(St171SlotStep, StepsByTheTable) {
    // Each row is one run from a given step, with the step and parameter it must leave. The
    // parameter changes meaning between steps: step 4 reads 00300000 as a distance from the base,
    // stops once X reaches 03300000, and stores the base itself as the parameter for step 2, which
    // turns the actor toward it.
    struct row {
        const char *name;
        uint32_t slot;
        int8_t step;
        uint32_t param, character;
        uint8_t action, frame, motion;
        int32_t x;
        uint8_t next;
        uint32_t param_after;
        std::vector<uint32_t> called;
    };
    // clang-format off
    const row rows[] = {
        {"2 waits while not standing", 8, 2, BASE, 255, 17, 0, 0, 0, 2, BASE, {}},
        {"2 turns toward the parameter", 8, 2, BASE, 255, 16, 0, 0, 0, 1, BASE, {game::F_06062810}},
        {"4 walks on below base + p", 8, 4, 0x00300000, 255, 2, 0, 0, (int32_t)BASE + 0x002F0000, 4, 0x00300000, {}},
        {"4 stops at base + p", 8, 4, 0x00300000, 255, 2, 0, 0, (int32_t)BASE + 0x00300000, 2, BASE, {game::F_0606C5F0}},
        {"5 at 200", 1, 5, 200, 1, 0, 0, 0, 0, 5, 199, {game::F_06062AE8}},
        {"5 at 1: the last burst", 1, 5, 1, 1, 0, 0, 0, 0, 1, 0, {game::F_06062AE8}},
        {"8 starts action 66", 7, 8, 0, 255, 1, 0, 0, 0, 8, 0, {game::F_0606C5F0}},
        {"8 in action 66 at frame 5", 7, 8, 0, 255, 66, 5, 2, 0, 1, 0, {}},
        {"9 waits for the parameter", 8, 9, 0, 255, 0, 0, 0, 0, 9, 0, {}},
        {"9: the capture object", 8, 9, 1, 255, 0, 0, 0, 0, 14, 1, {k0::F_060094F4, k0::F_06009478, game::F_060627D0}},
        {"10 starts action 68", 7, 10, 0, 255, 0, 0, 26, 0, 10, 1, {st171::F_0609EB68}},
        {"10 back in motion mode 1", 7, 10, 1, 255, 0, 0, 1, 0, 1, 1, {}},
        {"13 counts down", 7, 13, 5, 255, 0, 0, 0, 0, 13, 4, {}},
        {"13 at 1: removed", 7, 13, 1, 255, 0, 0, 0, 0, 14, 0, {}},
    };
    // clang-format on
    const std::vector<uint32_t> watched = {game::F_06062810, game::F_0606C5F0, game::F_06062AE8,
                                           k0::F_060094F4,   k0::F_06009478,   game::F_060627D0,
                                           st171::F_0609EB68};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        slot_rig r(w.slot, w.step, w.param);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::MOTION, w.motion);
        r.f.put32(A + act::X, (uint32_t)w.x);
        EXPECT_EQ(r.run(w.character), w.next);
        EXPECT_EQ(gt_hex(r.param()), gt_hex(w.param_after));
        std::vector<uint32_t> called;
        // Keeps the watched calls in the order they were made, so a row checks sequence as well as
        // presence. Calls to other stubs are passed over and do not fail the row.
        for (const call_rec &c : r.f.calls)
            for (uint32_t a : watched)
                if (c.addr == a) called.push_back(a);
        EXPECT_EQ(called, w.called);
        // REC + 112 is 80 + 4 * 8, the parameter of slot 8. Step 9 waits in that slot until its
        // parameter is non-zero, so the end of step 8 in slot 7 is what releases it.
        if (w.step == 8 && w.next == 1) {
            EXPECT_EQ(r.f.get32(REC + 112), 1u) << "slot 8's parameter";
        }
        // At the end of the count the actor's STATE becomes 2 and the step byte 14, one of the
        // idle bytes, so later runs leave the slot alone.
        if (w.step == 13 && w.next == 14) {
            EXPECT_EQ(r.f.get16(A + act::STATE), 2u);
        }
    }
}

// Step 5's burst size: 3 above 127, else p / 32.
TEST(St171SlotStep, BurstSizes) {
    // The pairs straddle each change of size: 95 / 32 is 2 and 96 / 32 is 3. From 128 on the
    // division would give 4 or more, and the size stays at 3.
    for (const auto &[p, n] : std::vector<std::pair<uint32_t, uint32_t>>{
             {256, 3}, {128, 3}, {127, 3}, {96, 3}, {95, 2}, {64, 2}, {63, 1}, {31, 0}}) {
        slot_rig r(0, 5, p);
        r.run(0);
        const auto b = calls_to(r.f, game::F_06062AE8);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0].r[6], n) << p;
        EXPECT_EQ(b[0].r[5], 0u);
        EXPECT_EQ(gt_hex(b[0].r[4]), gt_hex(A));
    }
}

TEST(St171SlotStep, LooksAndMessages) {
    // 6: the normal look, the companion's for character 3.
    slot_rig s6(1, 6);
    s6.f.fill(MATE, MATE + 440, 0);
    s6.f.put32(k0::STORY_ACTORS + 24, MATE);
    s6.f.put16(MATE + act::BASE_COLOUR, 0x0044);
    EXPECT_EQ(s6.run(3), 1u);
    EXPECT_EQ(s6.f.get16(A + act::COLOUR), 0x0330u);
    EXPECT_EQ(s6.f.get16(MATE + act::COLOUR), 0x0044u);
    // 7: character 5's extra record loses bits 10..12.
    slot_rig s7(2, 7);
    s7.f.put32(A + act::PART2, EXTRA);
    s7.f.put16(EXTRA + act::COLOUR, 0xFFFF);
    EXPECT_EQ(s7.run(5), 1u);
    // Bits 10 to 12 are 0x1C00, and 0xFFFF without them is 0xE3FF.
    EXPECT_EQ(gt_hex(s7.f.get16(EXTRA + act::COLOUR)), "0000E3FF");
    slot_rig z(2, 7);
    EXPECT_EQ(z.run(5), 1u) << "no extra record: nothing more";
    // 11: message 6 and the character's own, none while messages are queued.
    for (const auto &[character, head, want] :
         std::vector<std::tuple<uint32_t, uint32_t, std::vector<uint32_t>>>{
             {1, 0, {6, 10}}, {5, 0, {6, 14}}, {0, 0, {6}}, {255, 0, {6}}, {2, 3, {}}}) {
        // A non-zero head means that messages are still queued. The step then queues nothing, yet
        // it moves on to 1 all the same, so the messages are dropped and not put off.
        slot_rig r(1, 11);
        r.head = head;
        EXPECT_EQ(r.run(character), 1u);
        std::vector<uint32_t> queued;
        for (const call_rec &c : calls_to(r.f, game::F_06064B84)) queued.push_back(c.r[4]);
        EXPECT_EQ(queued, want) << character;
    }
}

// Step 9's capture object: its fields, or, with no free records, the step tried again.
TEST(St171SlotStep, CaptureObject) {
    // The parameter of 1 lets step 9 go ahead. The actor's fields get distinct values so that each
    // copy in the object can be told apart.
    slot_rig r(8, 9, 1);
    r.f.put32(A + act::X, 0x03100000);
    r.f.put32(A + act::DEPTH, 0x00200000);
    r.f.put8(A + act::FACING, 1);
    r.f.put16(A + act::DEPTH_BIAS, 0x0123);
    r.f.put16(A + act::SCALE, 0x00C0);
    r.f.put8(A + act::BIT, 8);
    r.f.put16(A + act::POINTS, 50);
    r.run();
    const auto alloc = calls_to(r.f, k0::F_06009478).at(0);
    EXPECT_EQ(alloc.r[4], 0xB0u);
    EXPECT_EQ(alloc.r[5], 0x210u);
    // This is the count returned by the stub, which was itself asked about 320 bytes, the size of
    // the object.
    EXPECT_EQ(alloc.r[6], 3u);
    EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607D306));
    EXPECT_EQ(calls_to(r.f, k0::F_060094F4).at(0).r[4], 320u);
    EXPECT_EQ(r.f.get8(A + act::BOX_MASK), 0xFFu);
    EXPECT_EQ(r.f.get16(A + act::POINTS), 0u);
    EXPECT_EQ(r.f.get16(OBJ + 160), 0x1460u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 124)), "03100000");
    EXPECT_EQ(r.f.get32(OBJ + 128), 0u);
    // One less than the actor's depth of 00200000, so the object's depth is not a plain copy.
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 132)), "001FFFFF");
    EXPECT_EQ(r.f.get8(OBJ + 187), 1u);
    EXPECT_EQ(r.f.get16(OBJ + 174), 0x0123u);
    EXPECT_EQ(r.f.get16(OBJ + 164), 0x00C0u);
    EXPECT_EQ(r.f.get16(OBJ + 176), 0u);
    EXPECT_EQ(r.f.get8(OBJ + 259), 8u);
    EXPECT_EQ(r.f.get8(OBJ + 261), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(A));
    EXPECT_EQ(r.f.get16(OBJ + 180), 64u);
    EXPECT_EQ(r.f.get8(OBJ + 116), 0xFFu);
    EXPECT_EQ(r.f.get8(OBJ + 200), 0xEEu) << "the object's blocks are not cleared";
    const auto stats = calls_to(r.f, game::F_060627D0).at(0);
    EXPECT_EQ(gt_hex(stats.r[4]), gt_hex(OBJ + 196));
    EXPECT_EQ(stats.r[5], 5u);
    slot_rig full(8, 9, 1);
    // With no object the step stays at 9 and the box mask stays 0. The actor must therefore not be
    // changed until the allocation has succeeded, or a retry would start from a half-captured
    // actor.
    full.object = 0;
    EXPECT_EQ(full.run(), 9u);
    EXPECT_EQ(full.f.get8(A + act::BOX_MASK), 0u);
}

// The dissolve: the counter, the burst size, the forced action, the removal, the afterimage's fields.
TEST(St171SlotStep, Dissolve) {
    // p is the counter before the run, after the counter it leaves, and k the burst size passed in
    // R6, one less than the pieces named. In the first three rows k is p / 8: 23 gives 2 and 24
    // gives 3. All the after values fit p + 1, plus an eighth of what p + 1 has above 224, rounded
    // down: 397 gives 398 + 174 / 8 = 398 + 21 = 419.
    struct row {
        const char *name;
        uint32_t p;
        uint8_t action;
        uint32_t after, k;
        bool reset, removed;
    };
    const row rows[] = {
        {"0", 0, 5, 1, 0, false, false},
        {"23: three pieces", 23, 5, 24, 2, false, false},
        {"24: four pieces", 24, 5, 25, 3, false, false},
        {"224: past the bend, one piece", 224, 5, 225, 0, false, false},
        {"231", 231, 5, 233, 0, false, false},
        {"383: not yet reset", 383, 5, 384 + 20, 0, false, false},
        {"397: the action reset", 397, 5, 398 + 21, 0, true, false},
        {"397 with action 0: not again", 397, 0, 398 + 21, 0, false, false},
        {"507: the end", 507, 5, 508 + 35, 0, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        slot_rig r(7, 12, w.p);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::X, 0x03400000);
        r.f.put32(A + act::HEIGHT, 0x00100000);
        r.f.put32(A + act::DEPTH, 0x00050000);
        r.f.put16(A + act::DEPTH_BIAS, 0x0100);
        r.f.put8(A + act::FACING, 1);
        r.f.put8(A + act::SAVED_SIDE, 3);
        // The frame count's parity picks the side of the depth bias: from 0x0100 an odd frame
        // gives 0x0102 and an even one 0x00FE.
        r.f.put32(k0::STORY_FRAMES, w.p);  // odd or even with the counter
        const uint32_t step = r.run();
        EXPECT_EQ(r.param(), w.after);
        EXPECT_EQ(step, w.removed ? 14u : 12u);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.removed ? 2u : 0u);
        EXPECT_EQ(r.count(game::F_0606C5F0), w.reset ? 1u : 0u);
        const auto burst = calls_to(r.f, game::F_06062AE8);
        ASSERT_EQ(burst.size(), 1u);
        EXPECT_EQ(burst[0].r[5], 32u);
        EXPECT_EQ(burst[0].r[6], w.k);
        EXPECT_EQ(calls_to(r.f, k0::F_06009478).at(0).r[7], game::F_0607B5EA);
        EXPECT_EQ(r.f.get8(OBJ + 186), 1u);
        EXPECT_EQ(r.f.get8(OBJ + 86), 20u);
        EXPECT_EQ(r.f.get8(OBJ + 263), 0u);
        EXPECT_EQ(r.f.get16(OBJ + 160), 0x14A0u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + 124)), "03400000");
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + 128)), "00100000");
        EXPECT_EQ(r.f.get8(OBJ + 187), 1u);
        EXPECT_EQ(r.f.get8(OBJ + 261), 3u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(A));
        EXPECT_EQ(r.f.get16(OBJ + 174), (w.p & 1) ? 0x0102u : 0x00FEu);
        EXPECT_EQ(r.f.get16(OBJ + 164), 0x200u);
        // The fields follow the counter after its advance, not before. In the last row it is 543,
        // so 512 - 543 = -31 wraps to 0xFFE1 in 16 bits, and the cast makes the expected value
        // wrap alike.
        EXPECT_EQ(r.f.get16(OBJ + 170), (uint16_t)(512 - w.after));
        EXPECT_EQ(r.f.get16(OBJ + 172), (uint16_t)(2 * w.after));
        const auto stats = calls_to(r.f, game::F_0606F434).at(0);
        EXPECT_EQ(stats.r[4], A);
        EXPECT_EQ(stats.r[5], OBJ);
    }
    // No free records: the counter and the burst go on, no afterimage.
    slot_rig full(7, 12, 10);
    full.object = 0;
    EXPECT_EQ(full.run(), 12u);
    EXPECT_EQ(full.param(), 11u);
    EXPECT_EQ(full.count(game::F_06062AE8), 1u);
    // F_0606CCFC stands for the work on a new object: with none allocated it must not be reached,
    // or it would act on address 0.
    EXPECT_EQ(full.count(game::F_0606CCFC), 0u);
}

// A step offset outside the routine's code goes on at the computed address.
TEST(St171SlotStep, UnknownStepOffsetLeavesTheCode) {
    slot_rig r(4, 6);
    // Offset 8 is the entry of step 6, 2 * (6 - 2). Entries are offsets from SLOT_STEP_BASE, so
    // the value 2 sends the jump to SLOT_STEP_BASE + 2, where none of the steps starts.
    r.f.put16(st171::SLOT_STEP_CASES + 8, 0x0002);
    r.f.allow_miss(st171::SLOT_STEP_BASE + 2);
    r.f.c.r[4] = 4;
    r.f.c.r[5] = REC;
    // The registers are set by hand because the rig's own run goes through the fixture's normal
    // run, while this jump leaves the routine. The address allowed above must then be recorded as
    // the single miss.
    r.f.run_raw(st171::F_06099AE4);
    ASSERT_EQ(r.f.misses.size(), 1u);
}

}  // namespace
