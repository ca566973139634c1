// The shared routines TVS.BIN runs at its own addresses, seen through its variables: the camera
// framing on TVS.BIN's camera record, the fight reset and its command-slot clear, the flag words, the
// random bound, the pad reset, the second display ramp through TVS.BIN's display-effect pointer and the
// steering's depth-line jump with its frame counts.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = GT_SCRATCH;
constexpr uint32_t CAMERA = 0x060E2150;  // TVS.BIN's camera record
// OBJ lies 0x400 bytes above REC, so tests that use both give the record 0x400 bytes before its
// offsets would run into the object's fields.
constexpr uint32_t OBJ = GT_SCRATCH + 0x400;

// Replaces the guest's call at F_0601BBBC with an absolute value of r4, returned in r0. The
// negation is done unsigned, so 0x80000000 maps to itself instead of overflowing a signed integer.
// A stub belongs to one fixture, so install it on each fixture before the run that needs it.
void stub_abs(guest_fixture &f) {
    f.stub(k0::F_0601BBBC,
           [](sh2_ctx &c) { c.r[0] = static_cast<int32_t>(c.r[4]) < 0 ? 0u - c.r[4] : c.r[4]; });
}

TEST(TvsServices, FramingOnTheCameraRecord) {
    guest_fixture f(&tvs_module);
    // The distance under test is 0x01400000 - 0x01000000 = 0x400000, whose half, 0x200000, is
    // expected at REC + 72. The object sits in slot 1 of the actor table but is listed as 2, one
    // above its slot index.
    f.put32(CAMERA + 388, 0x01000000);
    f.put32(k0::STORY_ACTORS + 4, OBJ);
    f.put8(OBJ + act::CAMERA_MARK, 1);
    f.put32(OBJ + act::X, 0x01400000);
    f.c.r[4] = REC;
    f.run(tvs::F_06061E8E);
    EXPECT_EQ(f.get8(REC + 36), 2u) << "object number 2 listed";
    EXPECT_EQ(f.get32(REC + 72), 0x200000u) << "half the distance";
    EXPECT_EQ(f.get8(CAMERA), 2u);
    // These two words equal 0x01000000 minus and plus the half distance 0x200000.
    EXPECT_EQ(f.get32(CAMERA + 4), 0x00E00000u);
    EXPECT_EQ(f.get32(CAMERA + 8), 0x01200000u);
    // One step toward a target 8.0 away moves by the step exactly.
    stub_abs(f);
    // The second run goes on from the state the first one left: the word at CAMERA + 388 was
    // seeded with 0x01000000, so this target is 0x80000 away, which is 8.0 in 16.16 fixed point.
    f.put32(REC + 56, 0x01080000);
    f.c.r[4] = REC;
    f.run(0x06061F9E);
    EXPECT_EQ(f.get32(REC + 68), 0x01080000u);
    EXPECT_EQ(f.get32(REC + 60), 0x80000u);
}

TEST(TvsServices, FightResetClearsTheCommandSlots) {
    guest_fixture f(&tvs_module);
    f.stub(tvs::F_0606426E);
    // Slots 0 and 2 are filled with a gap between them, so the walk has to skip an empty slot and
    // carry on, not stop at it.
    f.put32(k0::STORY_ACTORS + 0, OBJ);
    f.put32(k0::STORY_ACTORS + 8, OBJ + 0x200);
    f.put32(k0::STORY_ACTORS + 4 * 24, OBJ + 0x400);  // slot 24 is not a fight slot
    f.put8(OBJ + 116, 5);
    f.put16(OBJ + 426, 7);
    // Seeding with a nonzero pattern makes the later zero checks meaningful: a zero at REC + 21 or
    // REC + 80 can then only come from the routine.
    for (uint32_t o = 8; o < 120; ++o) f.put8(REC + o, 0x33);
    f.c.r[4] = REC;
    f.run(tvs::F_06061A30);
    size_t clears = 0;
    // The list of recorded calls is filtered by address, so the count does not depend on other
    // stubbed calls. A third clear would mean that slot 24 had been visited.
    for (const call_rec &r : f.calls)
        if (r.addr == tvs::F_0606426E) {
            ++clears;
            EXPECT_EQ(r.r[4], 0u);
        }
    EXPECT_EQ(clears, 2u) << "once per present object among slots 0..23";
    EXPECT_EQ(f.get8(OBJ + 116), 0u);
    EXPECT_EQ(f.get16(OBJ + 426), 0u);
    EXPECT_EQ(f.get8(REC + 21), 0u) << "the banner state";
    EXPECT_EQ(f.get32(REC + 80), 0u);
}

TEST(TvsServices, FlagBits) {
    struct row {
        const char *name;
        uint32_t entry, key, before, after;
    };
    // The upper half of a key picks the 32-bit word and the lower half the bit, taken modulo 32:
    // 0x00030021 is word 3, bit 33, which wraps to bit 1, mask 2. Word 3 lies at STORY_FLAGS + 12.
    // Setting a bit that is already set must leave 2, which tells a set from a toggle.
    const row rows[] = {
        {"set bit 1 of word 3", 0x06061CC6, 0x00030001, 0, 2}, {"set it again", 0x06061CC6, 0x00030001, 2, 2},
        {"bit 33 is bit 1", 0x06061CC6, 0x00030021, 0, 2},     {"clear", 0x06061CF4, 0x00030001, 3, 1},
        {"clear a clear bit", 0x06061CF4, 0x00030004, 3, 3},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.put32(k0::STORY_FLAGS + 12, r.before);
        f.c.r[4] = r.key;
        f.run(r.entry);
        EXPECT_EQ(f.get32(k0::STORY_FLAGS + 12), r.after);
    }
    guest_fixture f(&tvs_module);
    f.put32(k0::STORY_FLAGS, 0x80000000u);
    // Key 31 means word 0, bit 31. The test routine returns the masked word itself, not 0 or 1, so
    // callers may only compare the result with zero.
    f.c.r[4] = 31;
    f.run(0x06061C9C);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0x80000000u)) << "index 0 is the first word";
}

TEST(TvsServices, RandomBoundAndPadReset) {
    struct row {
        uint32_t random, bound, result;
    };
    // The remainder is signed and keeps the sign of the random value: 0x80000007 is -2147483641,
    // and modulo 3 that gives -1, or 0xFFFFFFFF. A bound of 0 must hand the random value back
    // untouched.
    const row rows[] = {{7, 3, 1}, {0x80000007u, 3, 0xFFFFFFFFu}, {0x12345678, 0, 0x12345678}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.random);
        guest_fixture f(&tvs_module);
        f.stub_ret(k0::F_06012336, r.random);
        // This helper takes the dividend in r1 and the divisor in r0, unlike the routines that
        // take arguments from r4 up. A zero divisor would be undefined here, so the bound 0 row
        // also relies on the routine not reaching this call.
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = static_cast<int32_t>(c.r[1]) % static_cast<int32_t>(c.r[0]); });
        f.c.r[4] = r.bound;
        f.run(0x06064200);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.result));
    }
    guest_fixture f(&tvs_module);
    // No register argument is set, so the routine has to find the object through the actor table,
    // and the walk must reach slot 31.
    f.put32(k0::STORY_ACTORS + 4 * 31, OBJ);
    // Halfwords 416 and 424 are guards on either side of the three that are cleared; they must
    // keep 0xFFFF.
    for (uint32_t o : {416u, 418u, 420u, 422u, 424u}) f.put16(OBJ + o, 0xFFFF);
    f.run(0x06064246);
    EXPECT_EQ(f.get16(OBJ + 416), 0xFFFFu);
    for (uint32_t o : {418u, 420u, 422u}) EXPECT_EQ(f.get16(OBJ + o), 0u);
    EXPECT_EQ(f.get16(OBJ + 424), 0xFFFFu);
}

TEST(TvsServices, SecondRampThroughTheDisplayEffectPointer) {
    guest_fixture f(&tvs_module);
    // Stands in for a 16.16 fixed-point division of r4 by r5. The product is widened to 64 bits
    // because multiplying by 65536 would overflow 32 bits for operands of 0x8000 and up.
    f.stub(0x060D2514, [](sh2_ctx &c) {
        c.r[0] = static_cast<uint32_t>((static_cast<int64_t>(static_cast<int32_t>(c.r[4])) * 65536) /
                                       static_cast<int32_t>(c.r[5]));
    });
    const uint32_t e = GT_SCRATCH + 0x800, s = GT_SCRATCH + 0x100, t = GT_SCRATCH + 0x110;
    f.put32(tvs::DISPLAY_EFFECT, e);
    // With start values of zero and 16 frames, the targets 16, -16 and 0 give steps of 16 * 65536
    // / 16 = 0x10000, then 0xFFFF0000, then 0 per frame.
    f.put16(t + 0, 16);
    f.put16(t + 2, 0xFFF0);
    f.put16(t + 4, 0);
    f.c.r[4] = 16;
    f.c.r[5] = s;
    f.c.r[6] = t;
    f.run(0x060642DC);
    EXPECT_EQ(f.get16(e + 52), 16u);
    EXPECT_EQ(f.get32(e + 84), 0x10000u);
    EXPECT_EQ(f.get32(e + 88), 0xFFFF0000u);
    EXPECT_EQ(f.get32(e + 92), 0u);
    EXPECT_EQ(f.get16(e + 62), 16u);
    guest_fixture g(&tvs_module);
    g.put32(tvs::DISPLAY_EFFECT, e);
    g.put16(s + 0, 5);
    // A length of 0 is stored as 1 frame, and halfword 62 takes the 5 from the start table at s
    // instead of a value from t.
    g.c.r[4] = 0;
    g.c.r[5] = s;
    g.c.r[6] = t;
    g.run(0x060642DC);
    EXPECT_EQ(g.get16(e + 52), 1u);
    EXPECT_EQ(g.get16(e + 62), 5u) << "at once: the start values are the targets";
}

TEST(TvsServices, DepthLineJumpFrames) {
    struct row {
        const char *name;
        uint32_t dx, dz, frames;
    };
    // The expected counts follow from dx divided by 8.0. A quotient below 32 gets 32 added when
    // the depth line changes and 16 when it does not: 248.0 gives 31, hence 63 or 47. From 32 on
    // the quotient stands alone, so 256.0 gives 32, fewer frames than 248.0. 1032.0 would give 129
    // and is held at 128.
    const row rows[] = {
        {"short, another line", 0x70000, 0x600000, 32},
        {"short, the same line", 0x70000, 0, 16},
        {"248.0, another line", 0xF80000, 0x600000, 63},
        {"248.0, the same line", 0xF80000, 0, 47},
        {"256.0", 0x1000000, 0x600000, 32},
        {"1032.0 is capped", 0x4080000, 0, 128},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(tvs::F_0606DAC0);
        f.stub(0x060D24FE,
               [](sh2_ctx &c) { c.r[0] = static_cast<int32_t>(c.r[4]) / static_cast<int32_t>(c.r[5]); });
        f.put32(OBJ + act::FLOOR, 0);
        f.put32(OBJ + act::HEIGHT, 0x10000);  // below the ground: starts from it
        f.c.r[4] = OBJ;
        f.c.r[5] = r.dx;
        f.c.r[6] = r.dz;
        f.c.r[7] = 0;
        f.run(0x060620EA);
        // The routine returns one less than the frame count, while the launch speed below uses the
        // full count: 63 frames give -(63 << 12) = 0xFFFC1000. Negative is upward, since a
        // positive height here lies below the floor.
        EXPECT_EQ(f.c.r[0], r.frames - 1);
        EXPECT_EQ(f.get32(OBJ + act::HEIGHT), 0u);
        EXPECT_EQ(f.get8(OBJ + act::MOTION), 18u);
        EXPECT_EQ(f.get8(OBJ + act::ACTION), r.dz ? 50u : 28u);
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::VHEIGHT)), gt_hex(0u - (r.frames << 12)));
    }
}

TEST(TvsServices, MissingCastAndTheFixedObject) {
    struct row {
        const char *name;
        std::vector<int> missing;  // characters whose slot is empty
        uint32_t flags;
        std::vector<uint32_t> kinds;  // spawned, in order
    };
    // Character 3 is handled after 1, 2, 4 and 5, and kind 6 follows it because it has to be
    // linked to it. Flag 0x30001 is bit 1 of word 3, so the value 2 in that word turns a missing
    // character 2 into kind 7.
    const row rows[] = {
        {"all present", {}, 0, {}},
        {"character 2 with the flag clear", {2}, 0, {2}},
        {"character 2 with flag 0x30001 set", {2}, 2, {7}},
        {"character 3 brings the fixed object", {3}, 0, {3, 6}},
        {"all missing", {1, 2, 3, 4, 5}, 0, {1, 2, 4, 5, 3, 6}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> kinds, slots;
        uint32_t made = GT_SCRATCH + 0x1000;
        f.stub(vs::F_0606196A, [&](sh2_ctx &c) {
            kinds.push_back(c.r[4]);
            slots.push_back(c.r[5]);
            // Each spawn returns a new address 0x200 above the last, so the objects can be told
            // apart and their order worked out from the address.
            c.r[0] = made += 0x200;
        });
        const uint32_t child = GT_SCRATCH + 0x800;
        f.stub_ret(vs::F_060614D2, child);
        f.put32(k0::STORY_FLAGS + 12, r.flags);
        for (uint32_t k = 1; k <= 5; ++k) {
            f.put32(0x060E05BC + 4 * (k - 1), k);
            // All five slots may share one object, as the test only distinguishes an occupied slot
            // from a zero one.
            f.put32(k0::STORY_ACTORS + 4 * k, OBJ);
        }
        for (int k : r.missing) f.put32(k0::STORY_ACTORS + 4 * k, 0);
        f.put8(0x060E05A1, 0x77);
        f.c.r[4] = 0x00500000;
        f.c.r[5] = 0x00300000;
        f.run(0x06062438);
        EXPECT_EQ(kinds, r.kinds);
        EXPECT_EQ(f.get8(0x060E05A1), 0u) << "the request's flags cleared";
        if (r.kinds.size() >= 2 && r.kinds.back() == 6) {
            EXPECT_EQ(slots.back(), 6u);
            // Kind 6 was the last spawn and received the address now in made, so the one before
            // it, character 3, is 0x200 lower.
            EXPECT_EQ(f.get32(child + 20), made - 0x200) << "linked to the new character 3";
            EXPECT_EQ(f.get16(child + 2), 17u);
        }
    }
}

TEST(TvsServices, MoveTowardAPoint) {
    struct row {
        const char *name;
        uint32_t x, z;  // the fighter's; the target is x 0x01000000, depth 0
        uint8_t mode, action;
        uint32_t level, x_after;
        bool stand, jump;
    };
    const uint32_t T = 0x01000000;
    const row rows[] = {
        {"0x3FFFF away stands", T - 0x3FFFF, 0, 0, 16, 0, T - 0x3FFFF, true, false},
        {"0x40000 away walks", T - 0x40000, 0, 0, 16, 1, T - 0x40000, false, false},
        {"far on the same line: brought to 0x3000000 and runs", T - 0x3800000, 0, 0, 16, 3, T - 0x3000000,
         false, false},
        {"another line 0x6FFFFF away: a jump", T - 0x6FFFFF, 0x600000, 0, 16, 0, T - 0x6FFFFF, false, true},
        {"another line 0x700000 away: runs along its own", T - 0x700000, 0x600000, 0, 16, 3, T - 0x700000,
         false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_abs(f);
        f.stub(tvs::F_0606DAC0);
        f.stub(0x0606BED0);
        f.stub(0x060D24FE,
               [](sh2_ctx &c) { c.r[0] = static_cast<int32_t>(c.r[4]) / static_cast<int32_t>(c.r[5]); });
        f.put32(OBJ + act::X, r.x);
        f.put32(OBJ + act::DEPTH, r.z);
        f.put8(OBJ + act::MOTION, r.mode);
        f.put8(OBJ + act::ACTION, r.action);
        f.c.r[4] = OBJ;
        f.c.r[5] = T;
        f.c.r[6] = 0;
        f.run(0x060621E4);
        // The returned level is 1 for a walk and 3 for a run. Standing and jumping both return 0,
        // so the stand call and the motion byte are needed to tell those two apart.
        EXPECT_EQ(f.c.r[0], r.level);
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::X)), gt_hex(r.x_after));
        size_t stands = 0;
        for (const call_rec &c : f.calls) stands += c.addr == 0x0606BED0;
        EXPECT_EQ(stands, r.stand ? 1u : 0u);
        EXPECT_EQ(f.get8(OBJ + act::MOTION), r.jump ? 18u : r.stand ? r.mode : 0u);
        if (r.level == 1) {
            EXPECT_EQ(f.get8(OBJ + act::ACTION), 22u);
            EXPECT_EQ(f.get16(OBJ + 418), 128u) << "facing larger x";
            EXPECT_EQ(f.get32(OBJ + act::VX), 0x18000u);
        }
        if (r.level == 3) {
            EXPECT_EQ(f.get8(OBJ + act::ACTION), 23u);
        }
    }
}

// The message block at TVS.BIN's addresses (0x3D8 above VS.BIN's code, its variables 0x3F8 above):
// the window set-up takes the glyph, choice and caption tables from the message file's header and
// empties the queue; the queue's replacement leaves one new message; the head reads it back.
TEST(TvsServices, MessageWindowSetUpAndQueue) {
    // The queue is five halfwords, 10 bytes from 0x060E0632, and ends exactly where the caption
    // pointer begins at 0x060E063C. Clearing one entry too many would damage that pointer.
    constexpr uint32_t QUEUE = 0x060E0632u, GLYPHS = 0x060E0648u, CHOICES = 0x060E0640u,
                       CAPTIONS = 0x060E063Cu, FILE = 0x060F8000u;
    guest_fixture f(&tvs_module);
    f.stub(k0::F_06005C04);
    f.stub(k0::F_06005CB2);
    f.put32(FILE + 0x04, 0x060F9000u);
    f.put32(FILE + 0x0C, 0x060FA000u);
    f.put32(FILE + 0x10, 0x060FB000u);
    for (uint32_t i = 0; i < 5; ++i) f.put16(QUEUE + 2 * i, 0x8001u + i);
    f.c.r[4] = REC;
    f.run(0x060657E0);
    EXPECT_EQ(f.c.r[0], REC);
    EXPECT_EQ(f.get32(GLYPHS), 0x060F9000u);
    EXPECT_EQ(f.get32(CHOICES), 0x060FA000u);
    EXPECT_EQ(f.get32(CAPTIONS), 0x060FB000u);
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(f.get16(QUEUE + 2 * i), 0u) << i;
    ASSERT_EQ(f.calls.size(), 2u);
    // The recorded pr is the return address, so these checks pin which call sites ran and in what
    // order.
    EXPECT_EQ(f.calls[0].pr, 0x06065818u);
    EXPECT_EQ(f.calls[1].pr, 0x06065832u);

    // The refill makes stale entries visible. Message 7 is queued as 0x8007, its number with the
    // top bit set, and the other four entries must drop to zero. The head routine then reads this
    // same queue and returns 7 without the top bit, so the order of the two runs matters.
    for (uint32_t i = 0; i < 5; ++i) f.put16(QUEUE + 2 * i, 0x1234u);
    f.c.r[4] = 7;
    f.run(0x060658A6);
    EXPECT_EQ(f.get16(QUEUE), 0x8007u);
    for (uint32_t i = 1; i < 5; ++i) EXPECT_EQ(f.get16(QUEUE + 2 * i), 0u) << i;
    f.run(0x06065930);
    EXPECT_EQ(f.c.r[0], 7u);
}

// The status object of element 8 (the kind-8 task at TVS.BIN's 0607DD0A) tied to the target a
// contact of that element met; an attacker of another element attaches nothing.
TEST(TvsServices, StatusObjectOfTheAttackElement) {
    constexpr uint32_t ATTACKER = REC, TARGET = OBJ, TASK = k0::TASKS + 200 * k0::TASK_SIZE;
    for (uint32_t element : {8u, 7u}) {
        SCOPED_TRACE(element);
        guest_fixture f(&tvs_module);
        f.stub(k0::F_060094F4);
        f.stub_ret(k0::F_06009478, TASK);
        f.put8(ATTACKER + act::ATK_CLASS, element);
        f.put16(ATTACKER + act::ATK_POWER, 10);
        f.put16(TARGET + 164, 0x100);
        f.c.r[4] = ATTACKER;
        f.c.r[5] = TARGET;
        f.run(0x060681FC);
        if (element != 8) {
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        // An assertion that stops the test is needed here, because calls[1] is read next and would
        // be out of range if the routine had made fewer calls.
        ASSERT_GE(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[1].addr, k0::F_06009478);
        EXPECT_EQ(f.calls[1].r[7], 0x0607DD0Au);
        // The link runs both ways: the task holds its target at offset 8, and the target holds the
        // task in its status field.
        EXPECT_EQ(f.get32(TASK + 8), TARGET);
        EXPECT_EQ(f.get16(TASK + 84), 42u);
        EXPECT_EQ(f.get8(TASK + act::SAVED_SIDE), 0xFCu);
        EXPECT_EQ(f.get32(TARGET + act::STATUS_OBJ), TASK);
    }
}

// The large objects' step 3 rides on its owner at its offsets, takes the owner's side byte and ends
// with its animation.
TEST(TvsServices, RiderStep) {
    {
        guest_fixture f(&tvs_module);
        // The owner is reached through the pointer at offset 8. The rider's position is the
        // owner's word 124 plus its own offset in word 136: 0x00100000 + 0x00020000 = 0x00120000.
        f.put32(OBJ + 8, REC);
        f.put8(REC + act::SAVED_SIDE, 3);
        f.put32(REC + 124, 0x00100000u);
        f.put32(OBJ + 136, 0x00020000u);
        f.put8(OBJ + 88, 1);
        f.c.r[4] = OBJ;
        f.run(0x0607A086);
        EXPECT_EQ(f.get8(OBJ + act::SAVED_SIDE), 3u);
        EXPECT_EQ(f.get32(OBJ + 124), 0x00120000u);
        EXPECT_EQ(f.get16(OBJ + 2), 2u);
    }
}

}  // namespace
