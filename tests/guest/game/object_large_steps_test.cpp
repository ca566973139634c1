// Large-object steps 0, 1, 2 and 4: the area test, free motion, the lifetime and the shot's burst,
// contact test and trail sparks.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// These are guest addresses, not host pointers: a test reaches a field by adding its byte offset,
// so L + 124 is the X position of the object under test. Positions are 16.16 fixed point with Y
// growing downward, which makes 0x01800000 pixel 384 and 0xFD000000 a height of -768 pixels.
constexpr uint32_t L = 0x060C1000, REQ = 0x060978D0, LEFT = 0x06097894, RIGHT = 0x06097898;
constexpr uint32_t STAND = 0x06078A10, FLY = 0x06078A4E, TIMED = 0x06078AF2, SHOT = 0x06078BF2;
constexpr uint32_t DEBRIS = 0x060787A4, SPARK = 0x060780CA;

// Each row builds a fresh one, so nothing a step writes can reach the next row. The stubs capture
// this, so an instance has to stay where it was built; a copy would leave them recording into the
// old object.
struct large_step {
    guest_fixture f{&game_module};
    std::vector<std::vector<uint8_t>> requests;
    std::vector<uint32_t> spawned;
    large_step() {
        // Zeroing the record also puts the floor height at +120, the facing at +187 and the
        // velocities from +136 on at 0, so a row writes just the fields its case depends on.
        f.fill(L, L + 320, 0);
        // The filler makes a field that the step leaves unwritten recognisable in the captured
        // copy; ShotTrailSpark relies on it.
        f.fill(REQ, REQ + 56, 0xEE);
        // The bounds are pixels 256 and 512 with the object halfway between them, so the range
        // tests stay out of the way unless a row moves it.
        f.put32(LEFT, 0x01000000);
        f.put32(RIGHT, 0x02000000);
        f.put32(L + 124, 0x01800000);
        f.put16(L + 164, 0x100);
        // Forty frames is clear of the last 16, in which the timed steps shrink the scale, so a
        // test that sets no lifetime sees the scale unchanged.
        f.put16(L + 182, 40);
        // The divisor comes in R0 and the dividend in R1, with the quotient returned in R0. A zero
        // divisor answers 0 so that the host does not divide by zero.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060082B4);
        // The block at REQ is reused for each request, so its bytes are copied at the moment of
        // the call; after the run only the last request could be read. Both lists grow together
        // here, so index n in one belongs to index n in the other.
        for (uint32_t s : {DEBRIS, SPARK})
            f.stub(s, [this, s](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], REQ);
                spawned.push_back(s);
                requests.push_back(f.get_bytes(REQ, 56));
            });
    }
    void run(uint32_t entry) {
        f.c.r[4] = L;
        f.run(entry);
    }
    // Guest memory is big-endian, hence the high byte first. at() throws when fewer than n + 1
    // requests were captured, where plain indexing would read past the end.
    uint32_t r16(size_t n, uint32_t off) const {
        return (uint32_t)requests.at(n)[off] << 8 | requests.at(n)[off + 1];
    }
};

// State 2 at +2 means the object ends. The left limit lies 128 pixels outside LEFT: 0x01000000 -
// 0x00800000 = 0x00800000 is still inside and 0x007FFFFF is not. On the right the limit is
// 0x02000000 + 0x00800000 = 0x02800000, and the row sits one unit past it. The height limit of
// -768 pixels is itself still inside.
TEST(LargeObjectSteps, AreaTest) {
    struct row {
        const char *name;
        uint32_t entry, x, height;
        uint8_t ended_anim, facing;
        uint32_t vx;
        bool ends;
    } rows[] = {
        {"at the left bound", STAND, 0x00800000, 0, 0, 0, 0, false},
        {"one unit further left", STAND, 0x007FFFFF, 0, 0, 0, 0, true},
        {"one unit past the right bound", STAND, 0x02800001, 0, 0, 0, 0, true},
        {"768 pixels above the floor", STAND, 0x01800000, 0xFD000000, 0, 0, 0, false},
        {"higher still", STAND, 0x01800000, 0xFCFFFFFF, 0, 0, 0, true},
        {"animation over", STAND, 0x01800000, 0, 1, 0, 0, true},
        {"flight moves first, then tests", FLY, 0x00810000, 0, 0, 1, 0x10001, true},
        {"flight facing 1 moves left", FLY, 0x01800000, 0, 0, 1, 0x10000, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large_step s;
        s.f.put32(L + 124, r.x);
        s.f.put32(L + 128, r.height);
        s.f.put8(L + 88, r.ended_anim);
        s.f.put8(L + 187, r.facing);
        s.f.put32(L + 136, r.vx);
        s.run(r.entry);
        EXPECT_EQ(s.f.get16(L + 2), r.ends ? 2u : 0u);
        // Both flight rows have facing 1, so the velocity is subtracted. In the first, 0x00810000
        // - 0x00010001 = 0x007FFFFF: the start is inside the area and only the moved position is
        // outside, so testing before moving would let the object live.
        if (r.entry == FLY) {
            EXPECT_EQ(gt_hex(s.f.get32(L + 124)), gt_hex(r.x - r.vx));
        }
    }
}

// The count goes down before the scale is considered: 16 becomes 15 and the scale loses 0x10,
// while 17 becomes 16 and leaves it at 0x100. A lifetime already at 0 ends the object before it
// moves or shrinks, so X keeps its starting value.
TEST(LargeObjectSteps, Lifetime) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t life;
        bool ends;
        uint16_t scale;
    } rows[] = {
        {"step 2, lifetime 0", TIMED, 0, true, 0x100},
        {"step 2, lifetime 16", TIMED, 16, false, 0xF0},
        {"step 2, lifetime 17", TIMED, 17, false, 0x100},
        {"step 4, lifetime 0: silent", SHOT, 0, true, 0x100},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large_step s;
        s.f.put16(L + 182, r.life);
        s.f.put32(L + 128, 0x7FFFFFFF);  // below the floor: no burst when the lifetime ends
        s.f.put32(L + 136, 0x10000);
        s.run(r.entry);
        EXPECT_EQ(s.f.get16(L + 2), r.ends ? 2u : 0u);
        EXPECT_EQ(s.f.get16(L + 164), r.scale);
        EXPECT_EQ(gt_hex(s.f.get32(L + 124)), gt_hex(r.ends ? 0x01800000u : 0x01810000u));
        EXPECT_TRUE(s.requests.empty());
    }
}

// With contact flag 1, the byte at +113 is held against the one at +276 plus 3: 10 <= 10 bursts,
// 10 > 9 flies on. The row with 200 pins an unsigned read, since as a signed byte it would be -56
// and 0 <= -53 fails. Flag 4 bursts without that comparison, and at +275 the value 255 bursts
// where 254 does not.
TEST(LargeObjectSteps, ShotBurstAndContact) {
    struct row {
        const char *name;
        uint32_t height;
        uint8_t contact, box, side, reaction, type, animation;
        bool bursts;
        uint16_t scale_out;
    } rows[] = {
        {"below the floor", 1, 0, 0, 0, 0, 0, 3, true, 0x180},
        {"at the floor", 0, 0, 0, 0, 0, 0, 3, false, 0},
        {"contact bits 1 and 2", 0, 4, 0, 0, 0, 0, 3, true, 0x180},
        {"contact 10 <= 7 + 3", 0, 1, 10, 7, 0, 0, 3, true, 0x180},
        {"contact 10 > 6 + 3", 0, 1, 10, 6, 0, 0, 3, false, 0},
        {"contact 0 against 200", 0, 1, 0, 200, 0, 0, 3, true, 0x180},
        {"reaction 254", 0, 0, 0, 0, 254, 0, 3, false, 0},
        {"reaction 255", 0, 0, 0, 0, 255, 0, 3, true, 0x180},
        {"type 1, animation 11: six times", 1, 0, 0, 0, 0, 1, 11, true, 0x600},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large_step s;
        s.f.put32(L + 128, r.height);
        s.f.put8(L + 284, r.contact);
        s.f.put8(L + 113, r.box);
        s.f.put8(L + 276, r.side);
        s.f.put8(L + 275, r.reaction);
        s.f.put8(L + 186, r.type);
        s.f.put8(L + 86, r.animation);
        s.f.put16(L + 84, 1);
        // The high byte is chosen to show that the draw word is changed on its way into the
        // request: 0xFC05 arrives as 0x1805, with the low byte kept.
        s.f.put16(L + 160, 0xFC05);
        s.f.put16(L + 174, 5);
        s.f.put8(L + 187, 1);
        s.run(SHOT);
        EXPECT_EQ(s.f.get16(L + 2), r.bursts ? 2u : 0u);
        if (!r.bursts) {
            EXPECT_TRUE(s.requests.empty());
            continue;
        }
        // This check is fatal because the lines below index the first request and the first two
        // calls.
        ASSERT_EQ(s.spawned, (std::vector<uint32_t>{DEBRIS, DEBRIS, DEBRIS}));
        // The burst's sound number is 23. Its call may be the first or the second one recorded,
        // since another stubbed routine can run ahead of it.
        EXPECT_EQ(s.f.calls[0].addr == k0::F_060082B4 ? s.f.calls[0].r[4] : s.f.calls[1].r[4], 23u);
        // Offsets 16, 20 and 24 hold 32-bit velocities. Reading at o + 2 takes the low halves
        // only, so the whole pixels and the sign are left open here.
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(s.r16(0, o + 2), 0xC000u) << o;
        // The pieces are normally one and a half times the shot's scale, 0x100 * 3 / 2 = 0x180;
        // type 1 in animation 11 gives 0x100 * 6 = 0x600.
        EXPECT_EQ(s.r16(0, 42), r.scale_out);
        EXPECT_EQ(s.requests[0][52], 66);
        EXPECT_EQ(s.r16(0, 50), 0x1805u);
        EXPECT_EQ(s.requests[0][55], 1);
        EXPECT_EQ(s.r16(0, 46), 5u);
    }
}

// The spark needs type 1, animation 7 and tick 0 together; each of the other rows breaks exactly
// one of the three.
TEST(LargeObjectSteps, ShotTrailSpark) {
    struct row {
        const char *name;
        uint16_t tick;
        uint8_t type, animation;
        bool spark;
    } rows[] = {{"type 1, animation 7, first tick", 0, 1, 7, true},
                {"a later tick", 2, 1, 7, false},
                {"type 0", 0, 0, 7, false},
                {"animation 8", 0, 1, 8, false}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large_step s;
        s.f.put16(L + 84, r.tick);
        s.f.put8(L + 186, r.type);
        s.f.put8(L + 86, r.animation);
        s.f.put16(L + 174, 5);
        // An odd scale makes the rounding visible: one and a half times 0x101 is 385.5, and the
        // request must hold 385, which is 0x181.
        s.f.put16(L + 164, 0x101);
        s.run(SHOT);
        EXPECT_EQ(s.f.get16(L + 2), 0u);
        ASSERT_EQ(s.requests.size(), r.spark ? 1u : 0u);
        if (r.spark) {
            EXPECT_EQ(s.spawned[0], SPARK);
            // PR holds the return address. When it equals the one the step was entered with, the
            // spawn routine returns straight to the step's caller, so all of the step's own work
            // has to be finished before the jump.
            EXPECT_EQ(s.f.calls.back().pr, s.f.entry.pr) << "a tail call";
            EXPECT_EQ(s.r16(0, 46), 4u) << "one less than the shot's priority";
            EXPECT_EQ(s.r16(0, 42), 0x181u);
            EXPECT_EQ(s.requests[0][52], 8);
            EXPECT_EQ(s.r16(0, 16), 0xEEEEu) << "the velocities are not written";
        }
    }
}

}  // namespace

namespace {

constexpr uint32_t HOMING = 0x06078E44, NEAREST = 0x0606EA28;
constexpr uint32_t T = 0x060C2000, OWNER = 0x060C2400, PARAMS = 0x060C2800;

// The speed limit is tested before the acceleration is added: 0x5FFFF still gains 0x1000 and ends
// at 0x60FFF, while 0x60000 gains nothing. The facing follows the new horizontal velocity, and
// 0x1000 - 0x1000 = 0 already counts as left.
TEST(LargeObjectSteps, HomingShot) {
    struct row {
        const char *name;
        bool opponent, hold;
        uint32_t height, vx, vy;
        uint32_t want_vx, want_vy;
        uint8_t want_facing;
    } rows[] = {
        {"toward the opponent ahead", true, false, 0x100000, 0x5FFFF, 0, 0x5FFFF + 0x1000, 0xFFFFF000, 0},
        {"at the limit: unchanged", true, false, 0x100000, 0x60000, 0, 0x60000, 0xFFFFF000, 0},
        {"no opponent: back to the owner", false, false, 0x100000, 0x10000, 0, 0xF000, 0xFFFFF000, 0},
        {"stopping faces left", false, false, 0x100000, 0x1000, 0, 0, 0xFFFFF000, 1},
        {"above the aim it comes down", true, false, 0xFF000000, 0x10000, 0, 0x11000, 0x1000, 0},
        {"held: aims at height 0", true, true, 0xFFF00000, 0x10000, 0, 0x11000, 0x1000, 0},
        {"not held: the same height lies below the aim", true, false, 0xFFF00000, 0x10000, 0, 0x11000,
         0xFFFFF000, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large_step s;
        s.f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });
        // A result of 0 means no opponent was found. The step then steers toward the owner at +8,
        // so the owner needs a position and a parameter pointer at +208 just as the opponent does.
        s.f.stub_ret(NEAREST, r.opponent ? T : 0);
        s.f.put8(0x0601DD73, r.hold ? 1 : 0);
        // This starts as 0xFF so that the 0 written under the hold can be told from a field left
        // alone.
        s.f.put8(L + 116, 0xFF);
        s.f.put32(L + 8, OWNER);
        s.f.put32(L + 124, 0x01000000);
        s.f.put32(L + 128, r.height);
        s.f.put32(L + 136, r.vx);
        s.f.put32(L + 140, r.vy);
        for (uint32_t o : {148u, 152u, 156u}) s.f.put32(L + o, 0x1000);
        s.f.put32(L + 120, 0x7FFFFFFF);  // no floor in reach
        s.f.put32(T + 124, 0x02000000);  // ahead
        s.f.put32(T + 128, 0x00100000);
        s.f.put32(T + 208, PARAMS);
        s.f.put32(OWNER + 124, 0x00000000);  // behind
        s.f.put32(OWNER + 128, 0x00100000);
        s.f.put32(OWNER + 208, PARAMS);
        // The height h is 64 pixels and the horizontal distance about 256. Feet at 16, less 32 for
        // h / 2 and 32 for an eighth of that distance, put the aim at -48 or higher up. A shot at
        // -16 therefore climbs and one at -256 comes down; under the hold the aim is 0, so the
        // shot at -16 comes down as well.
        s.f.put32(PARAMS + 28, 0x00400000);
        s.run(HOMING);
        EXPECT_EQ(gt_hex(s.f.get32(L + 124)), gt_hex(0x01000000 + r.vx)) << "moved before the steering";
        EXPECT_EQ(gt_hex(s.f.get32(L + 136)), gt_hex(r.want_vx));
        // the aim lies h / 2 plus d / 8 above the target's feet: the shot climbs even when level
        EXPECT_EQ(gt_hex(s.f.get32(L + 140)), gt_hex(r.want_vy));
        EXPECT_EQ(s.f.get8(L + 187), r.want_facing);
        EXPECT_EQ(s.f.get8(L + 116), r.hold ? 0u : 0xFFu);
        EXPECT_EQ(s.f.calls[0].addr, NEAREST);
        EXPECT_EQ(s.f.calls[0].r[4], L);
    }
}

}  // namespace

namespace {

constexpr uint32_t FALLING = 0x06079A20, SHRINKING = 0x06079BC4, NO_FLOOR = 0x0607A0FA, TURNING = 0x0607A28C;
constexpr uint32_t PUFF = 0x06077FFC;

// The numbers in the row names are the selector values under which the handler runs these steps.
// All four share the burst of three pieces but differ in what sets it off: step 22 ignores the
// floor, and step 10 also ends without a burst when its animation is over. Of the four, only step
// 10 keeps the sixfold scale for type 1 in animation 11.
TEST(LargeObjectSteps, ShotVariants) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t height;         // the floor is 0
        uint8_t contact, ended;  // contact flags +284, animation-ended +88
        uint8_t type, animation;
        bool ends, bursts;
        uint16_t scale_out;
    } rows[] = {
        {"10: below the floor, type 1 in animation 11", FALLING, 1, 0, 0, 1, 11, true, true, 0x600},
        {"10: animation 12", FALLING, 1, 0, 0, 1, 12, true, true, 0x180},
        {"10: the animation ends silently", FALLING, 0, 0, 1, 0, 0, true, false, 0},
        {"10: flying on", FALLING, 0, 0, 0, 0, 0, false, false, 0},
        {"19: no six times", SHRINKING, 1, 0, 0, 1, 11, true, true, 0x180},
        {"22: below the floor is no burst", NO_FLOOR, 1, 0, 0, 0, 0, false, false, 0},
        {"22: contact", NO_FLOOR, 0, 2, 0, 1, 11, true, true, 0x180},
        {"35: below the floor", TURNING, 1, 0, 0, 1, 11, true, true, 0x180},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large_step s;
        s.f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = 3; });  // no puff
        s.f.put32(L + 128, r.height);
        s.f.put8(L + 284, r.contact);
        s.f.put8(L + 88, r.ended);
        s.f.put8(L + 186, r.type);
        s.f.put8(L + 86, r.animation);
        // Step 19 takes 2 off this width in each frame and ends silently once it is under 64, so a
        // zeroed width could end the shot before its burst is tested.
        s.f.put16(L + 170, 0x100);
        s.run(r.entry);
        EXPECT_EQ(s.f.get16(L + 2), r.ends ? 2u : 0u);
        ASSERT_EQ(s.spawned.size(), r.bursts ? 3u : 0u);
        if (r.bursts) {
            EXPECT_EQ(s.r16(0, 42), r.scale_out);
        }
    }
}

// The width is reduced first and then compared with 64, so 65 becomes 63 and ends while 66 becomes
// 64 and lives. The reach to the left is 256 pixels, twice that of the area test: X 0 is still
// inside, and 0xFFFFFFFF, read as -1, is not. Both ending rows have remainder 0, when a puff would
// be due, which shows that a shot that ends gives none.
TEST(LargeObjectSteps, ShrinkingShotRangeAndPuff) {
    struct row {
        const char *name;
        uint32_t x;
        uint16_t width;
        uint32_t remainder;
        bool ends, puff;
    } rows[] = {
        {"width 65 becomes 63: silent end", 0x01800000, 65, 0, true, false},
        {"width 66 becomes 64: lives", 0x01800000, 66, 3, false, false},
        {"256 pixels left of the edge: lives", 0x00000000, 0x100, 3, false, false},
        {"one unit further: silent end", 0xFFFFFFFF, 0x100, 0, true, false},
        {"tick a multiple of 8: a puff", 0x01800000, 0x100, 0, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large_step s;
        s.f.stub(PUFF, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            s.spawned.push_back(PUFF);
            s.requests.push_back(s.f.get_bytes(REQ, 56));
        });
        // The tick would normally decide the remainder. The stub checks that the divisor is 8 and
        // then returns the row's value, so the puff can be switched without running the tick
        // forward.
        s.f.stub(k0::F_0601B7A4, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[0], 8u);
            c.r[0] = r.remainder;
        });
        s.f.put32(L + 124, r.x);
        s.f.put16(L + 170, r.width);
        s.f.put16(L + 172, 0x100);
        s.f.put16(L + 160, 0xFC05);
        s.f.put16(L + 174, 5);
        s.run(SHRINKING);
        EXPECT_EQ(s.f.get16(L + 2), r.ends ? 2u : 0u);
        EXPECT_EQ(s.f.get16(L + 170), (uint16_t)(r.width - 2));
        EXPECT_EQ(s.f.get16(L + 172), 0xFEu);
        ASSERT_EQ(s.spawned.size(), r.puff ? 1u : 0u);
        if (r.puff) {
            EXPECT_EQ(s.spawned[0], PUFF);
            EXPECT_EQ(s.requests[0][52], 67);
            EXPECT_EQ(s.r16(0, 50), 0xFC05u) << "the draw word unmasked";
            EXPECT_EQ(s.r16(0, 46), 5u);
            EXPECT_EQ(s.f.calls.back().pr, s.f.entry.pr) << "a tail call";
        }
    }
}

// Under the hold the lifetime is first cut to 16 and then counted, so 100 becomes 15 and the
// shrink starts in that same frame. A lifetime of 10 is already below the cut and simply becomes
// 9.
TEST(LargeObjectSteps, NoFloorClampAndTurn) {
    struct row {
        const char *name;
        uint8_t hold;
        uint16_t life, want_life;
    } rows[] = {{"held: cut to 16, then counted", 1, 100, 15},
                {"held, already 10", 1, 10, 9},
                {"not held", 0, 100, 99}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large_step s;
        s.f.put8(0x0601DD73, r.hold);
        s.f.put16(L + 182, r.life);
        s.run(NO_FLOOR);
        EXPECT_EQ(s.f.get16(L + 182), r.want_life);
        EXPECT_EQ(s.f.get16(L + 164), r.want_life < 16 ? 0xF0u : 0x100u);
    }
    struct turn {
        const char *name;
        uint8_t facing;
        uint16_t angle, want;
    } turns[] = {{"facing 1", 1, 100, 924}, {"facing 0", 0, 100, 100}, {"facing 2, angle 0", 2, 0, 0x400}};
    // With a nonzero facing the angle is mirrored as 1024 - angle: 1024 - 100 = 924. Angle 0 gives
    // 0x400 and is not wrapped back to 0, and facing 2 is mirrored like facing 1.
    for (const turn &t : turns) {
        SCOPED_TRACE(t.name);
        large_step s;
        s.f.put8(L + 187, t.facing);
        s.f.put16(L + 176, t.angle);
        s.run(TURNING);
        EXPECT_EQ(s.f.get16(L + 38), t.want);
        EXPECT_EQ(s.f.get16(L + 18), 1u);
    }
}

}  // namespace

namespace {

constexpr uint32_t AIMED = 0x06079254, TARGET = 0x060C2000;

// Sine and cosine stand-ins with distinct values: sin(a) = a, cos(a) = -a - 1 (as s16).
void trig(large_step &s) {
    // The upper half is filled with junk, and the cosine below leaves its own at zero. Only the
    // low 16 bits count, as a signed value, so a step that used the whole register would get wrong
    // velocities.
    s.f.stub(0x06009764, [](sh2_ctx &c) { c.r[0] = 0xABCD0000u | (c.r[4] & 0xFFFF); });
    s.f.stub(0x06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)(-(int32_t)(c.r[4] & 0xFFFF) - 1) & 0xFFFF; });
    // The made-up angle packs the low byte of R4 with the low two bits of R5, so the expected
    // angle reveals which differences the step passed.
    s.f.stub(0x06009784, [](sh2_ctx &c) { c.r[0] = (c.r[4] & 0xFF) << 2 | (c.r[5] & 3); });
}

// The opponent is 0x12, 1 and 0x34 pixels away in X, Y and Z. The first angle comes from X and Y,
// (0x12 << 2) | 1 = 73, and the second from Z and Y, (0x34 << 2) | 1 = 209. Without an opponent
// both angles are 512.
TEST(LargeObjectSteps, AimedShotCharge) {
    struct row {
        const char *name;
        bool opponent;
        uint16_t a1, a2;
    } rows[] = {{"toward the opponent", true, (0x12 << 2) | 1, (0x34 << 2) | 1},
                {"no opponent: 512", false, 512, 512}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large_step s;
        trig(s);
        s.f.stub_ret(0x0606EA28, r.opponent ? TARGET : 0);
        // At 15 the step still charges: it aims, sets the velocities and counts up to 16. The
        // second block starts at 16 and finds the shot in flight.
        s.f.put16(L + 180, 15);
        s.f.put16(L + 164, 0x80);
        s.f.put16(L + 170, 0x100);
        s.f.put16(L + 172, 0x100);
        s.f.put32(TARGET + 124, 0x01800000 + 0x00120000);
        s.f.put32(TARGET + 128, 0x00010000);
        s.f.put32(TARGET + 132, 0x00340000);
        s.run(AIMED);
        EXPECT_EQ(s.f.get16(L + 18), 1u);
        EXPECT_EQ(s.f.get16(L + 38), r.a1);
        EXPECT_EQ(gt_hex(s.f.get32(L + 136)), gt_hex((uint32_t)(0x80 * (int32_t)r.a1)));
        // The vertical velocity is -0x80 times the cosine. As the stub's cos(a) is -a - 1, that
        // makes 0x80 * (a + 1), or 0x80 * 74 = 0x2500 for the first row.
        EXPECT_EQ(gt_hex(s.f.get32(L + 140)), gt_hex((uint32_t)(0x80 * ((int32_t)r.a1 + 1))));
        EXPECT_EQ(gt_hex(s.f.get32(L + 144)), gt_hex((uint32_t)(0x80 * (int32_t)r.a2)));
        // Each charging frame takes 12 off the width and adds 48 to the height, so the shot gets
        // thinner and taller.
        EXPECT_EQ(s.f.get16(L + 170), 0xF4u);
        EXPECT_EQ(s.f.get16(L + 172), 0x130u);
        EXPECT_EQ(s.f.get16(L + 180), 16u);
        EXPECT_EQ(s.f.get16(L + 182), 40u) << "the lifetime waits for the flight";
        EXPECT_EQ(s.f.get32(L + 124), 0x01800000u) << "no motion while charging";
    }
    {
        SCOPED_TRACE("in flight: burst at four times the scale");
        large_step s;
        s.f.put16(L + 180, 16);
        s.f.put16(L + 164, 0x90);
        s.f.put32(L + 128, 1);
        s.run(AIMED);
        EXPECT_EQ(s.f.get16(L + 2), 2u);
        ASSERT_EQ(s.spawned.size(), 3u);
        // The pieces here are four times the shot's scale, 0x90 * 4 = 0x240, and in flight the
        // lifetime does count, from 40 to 39.
        EXPECT_EQ(s.r16(0, 42), 0x240u);
        EXPECT_EQ(s.f.get16(L + 182), 39u);
    }
}

}  // namespace

namespace {

constexpr uint32_t DELAYED = 0x060791C2, RIDER = 0x06079E00, RIDDEN = 0x060C2000;

// While the wait at +180 is positive, a nonzero animation is parked at +156 and animation 0 shown.
// When the count reaches 0 the parked one returns with the sound, all in one call for wait 1. The
// wait is signed: -1 means no wait, so that row goes on to the end-of-animation test. After the
// wait, the object stretches by 0x80 in width and 8 in height until its animation is over.
TEST(LargeObjectSteps, DelayedAppearance) {
    struct row {
        const char *name;
        int16_t wait;
        uint8_t animation, ended;
        uint16_t want_wait;
        uint8_t want_animation;
        uint32_t want_parked;
        bool sound, ends, stretches;
    } rows[] = {
        {"wait 1, animation 5: back at once with the sound", 1, 5, 0, 0, 5, 5, true, false, false},
        {"wait 3: animation 0 shown", 3, 5, 0, 2, 0, 5, false, false, false},
        {"wait 2 with animation 0: the parked one stays", 2, 0, 0, 1, 0, 0x77, false, false, false},
        {"no wait: stretching", 0, 5, 0, 0, 5, 0x77, false, false, true},
        {"negative wait, animation over", -1, 5, 1, 0xFFFF, 5, 0x77, false, true, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large_step s;
        s.f.put16(L + 180, (uint16_t)r.wait);
        s.f.put8(L + 86, r.animation);
        s.f.put8(L + 88, r.ended);
        // 0x77 marks the parking place, so a step that parks animation 0 or parks without a wait
        // would overwrite it visibly.
        s.f.put32(L + 156, 0x77);
        s.f.put32(L + 152, 0x1234);  // sound 0x34
        s.f.put8(L + 87, 4);
        s.f.put16(L + 84, 6);
        s.f.put16(L + 170, 0x100);
        s.f.put16(L + 172, 0x100);
        s.run(DELAYED);
        EXPECT_EQ(s.f.get16(L + 180), r.want_wait);
        EXPECT_EQ(s.f.get8(L + 86), r.want_animation);
        EXPECT_EQ(s.f.get32(L + 156), r.want_parked);
        EXPECT_EQ(!s.f.calls.empty() && s.f.calls.back().addr == k0::F_060082B4, r.sound);
        if (r.sound) {
            EXPECT_EQ(s.f.calls.back().r[4], 0x34u);
        }
        // Waiting also holds the frame at +87 and the tick at +84 at 0, so the animation starts
        // from its beginning when it comes back.
        const bool waiting = r.wait > 0;
        EXPECT_EQ(s.f.get8(L + 87), waiting ? 0u : 4u);
        EXPECT_EQ(s.f.get16(L + 84), waiting ? 0u : 6u);
        EXPECT_EQ(s.f.get16(L + 2), r.ends ? 2u : 0u);
        EXPECT_EQ(s.f.get16(L + 170), r.stretches ? 0x180u : 0x100u);
        EXPECT_EQ(s.f.get16(L + 172), r.stretches ? 0x108u : 0x100u);
    }
}

// An owner in state 0 or 1 is followed; from 2 upward the rider ends and leaves one effect behind.
// The comparison is unsigned: read as signed, 0xFFFF would be -1 and the rider would go on
// following.
TEST(LargeObjectSteps, Rider) {
    struct row {
        const char *name;
        uint16_t owner_state;
        bool rides;
    } rows[] = {{"owner set up", 0, true},
                {"owner running", 1, true},
                {"owner ending", 2, false},
                {"owner state 0xFFFF", 0xFFFF, false}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large_step s;
        s.f.stub(0x06077FFC, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            s.requests.push_back(s.f.get_bytes(REQ, 56));
        });
        s.f.put32(L + 8, RIDDEN);
        s.f.put16(RIDDEN + 2, r.owner_state);
        s.f.put8(RIDDEN + 261, 3);
        s.f.put32(RIDDEN + 124, 0x100000);
        s.f.put32(L + 136, 0x80000);
        s.f.put8(L + 187, 1);
        // A riding object has this overwritten with the owner's X plus the offset at +136,
        // 0x100000 + 0x80000 = 0x180000. When the ride is over it is left alone and goes into the
        // request at offset 4.
        s.f.put32(L + 124, 0x00420000);
        s.f.put16(L + 164, 0x110);
        s.run(RIDER);
        if (r.rides) {
            EXPECT_EQ(gt_hex(s.f.get32(L + 124)), gt_hex(0x180000)) << "the offset is not mirrored";
            EXPECT_EQ(s.f.get8(L + 261), 3u);
            EXPECT_TRUE(s.requests.empty());
            EXPECT_EQ(s.f.get16(L + 2), 0u);
        } else {
            ASSERT_EQ(s.requests.size(), 1u);
            EXPECT_EQ(s.requests[0][52], 70);
            EXPECT_EQ(s.requests[0][54], 12);
            EXPECT_EQ(s.r16(0, 42), 0x110u);
            EXPECT_EQ(s.r16(0, 34), 0x3800u);
            EXPECT_EQ(s.r16(0, 6), 0x0000u);
            EXPECT_EQ(s.r16(0, 4), 0x0042u) << "at its last position";
            EXPECT_EQ(s.f.get16(L + 2), 2u);
        }
    }
}

}  // namespace

namespace {

// These steps end without pieces or sound. The contact rule is the one of the bursting shot: 14 >
// 10 + 3 lives, 13 <= 10 + 3 ends.
TEST(LargeObjectSteps, SilentShots) {
    struct row {
        const char *name;
        uint32_t entry, height;
        uint8_t contact, box, side;
        bool ends;
    } rows[] = {
        {"51: below the floor", 0x0607AFAC, 1, 0, 0, 0, true},
        {"51: contact 10 against 14 lives", 0x0607AFAC, 0, 1, 14, 10, false},
        {"51: contact 10 against 13 ends", 0x0607AFAC, 0, 1, 13, 10, true},
        {"52: below the floor", 0x0607B0A6, 1, 0, 0, 0, true},
        {"52: flying on", 0x0607B0A6, 0, 0, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large_step s;
        s.f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });
        s.f.stub_ret(0x0606EA28, 0);
        // With no opponent found the steering falls back on the owner, so the pointer at +8 and
        // the owner's parameter pointer at +208 have to lead somewhere.
        s.f.put32(L + 8, 0x060C2400);
        s.f.put32(0x060C2400 + 208, 0x060C2800);
        s.f.put32(L + 128, r.height);
        s.f.put8(L + 284, r.contact);
        s.f.put8(L + 113, r.box);
        s.f.put8(L + 276, r.side);
        s.f.put16(L + 182, 10);
        s.run(r.entry);
        EXPECT_EQ(s.f.get16(L + 2), r.ends ? 2u : 0u);
        EXPECT_TRUE(s.requests.empty()) << "no pieces";
        for (const call_rec &c : s.f.calls) EXPECT_NE(c.addr, k0::F_060082B4) << "no sound";
        // The lifetime goes from 10 to 9, so the scale loses 0x10, and it does so in the rows that
        // end as well.
        EXPECT_EQ(s.f.get16(L + 164), 0xF0u) << "the shrink of the last 16 frames";
    }
}

}  // namespace

namespace {

constexpr uint32_t RETURNING = 0x0607AB1A, HOLDER = 0x060C2400, HOLDER_PARAMS = 0x060C2800;

// The owner is checked before anything is taken from it: with its word at +0 zero or its state 2,
// its count at +180 stays at 5. A weapon that runs out or is caught takes one off that count, but
// only a catch throws sparks. The catch distance is under 32 pixels, so 0x1FFFFF is caught and
// 0x200000 is not.
TEST(LargeObjectSteps, ReturningWeapon) {
    struct row {
        const char *name;
        uint16_t owner_run, owner_state, life;
        uint32_t dx;  // the weapon's X after the move, from the owner's
        uint16_t tick;
        uint8_t frame;
        bool ends;
        int16_t count;  // the owner's +180 after the step (5 before)
        int sparks, draws;
        bool trail;
    } rows[] = {
        {"owner ending", 3, 2, 30, 0x1000000, 0, 0, true, 5, 0, 0, false},
        {"owner freed", 0, 1, 30, 0x1000000, 0, 0, true, 5, 0, 0, false},
        {"lifetime out", 3, 1, 0, 0x1000000, 0, 0, true, 4, 0, 0, false},
        {"caught at 0x1FFFFF", 3, 1, 30, 0x1FFFFF, 0, 0, true, 4, 3, 6, false},
        {"not caught at 0x200000, frame 0: trail", 3, 1, 30, 0x200000, 0, 0, false, 5, 0, 0, true},
        {"not caught, frame 1: no trail", 3, 1, 30, 0x200000, 0, 1, false, 5, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large_step s;
        std::vector<uint32_t> draws;
        uint32_t n = 0;
        // Each draw differs from the one before, which shows the order of use. From the fourth on
        // the values exceed 1023, so the mask matters: 0x433 & 1023 is 0x33.
        s.f.stub(k0::F_06012336, [&](sh2_ctx &c) { draws.push_back(c.r[0] = 0x100 + 0x111 * n++); });
        s.f.put32(L + 8, HOLDER);
        s.f.put16(HOLDER + 0, r.owner_run);
        s.f.put16(HOLDER + 2, r.owner_state);
        s.f.put16(HOLDER + 180, 5);
        s.f.put32(HOLDER + 124, 0x01000000);
        s.f.put32(HOLDER + 128, 0x00800000);
        s.f.put32(HOLDER + 208, HOLDER_PARAMS);
        s.f.put32(HOLDER_PARAMS + 28, 0x00600000);
        s.f.put16(L + 182, r.life);
        s.f.put32(L + 124, 0x01000000 + r.dx);
        s.f.put32(L + 128, 0x00400000);  // 64 pixels above the owner
        s.f.put16(L + 84, r.tick);
        s.f.put8(L + 87, r.frame);
        s.f.put16(L + 174, 7);
        s.f.put16(L + 160, 0xFC05);
        s.f.put32(L + 148, 0x1000);
        s.run(RETURNING);
        EXPECT_EQ(s.f.get16(L + 2), r.ends ? 2u : 0u);
        EXPECT_EQ((int16_t)s.f.get16(HOLDER + 180), r.count);
        EXPECT_EQ((int)draws.size(), r.draws);
        int sparks = 0;
        for (uint32_t a : s.spawned) sparks += a == SPARK;
        EXPECT_EQ(sparks, r.sparks + (r.trail ? 1 : 0));
        if (r.sparks) {
            // Each of the three sparks takes two draws, X first and then Y, mapped to 0x100 *
            // ((draw & 1023) - 512). The first draw, 0x100, gives 0x100 * (256 - 512) = -0x10000,
            // one pixel to the left.
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(i);
                const auto &q = s.requests[i];
                const int32_t vx = (int32_t)((uint32_t)q[16] << 24 | q[17] << 16 | q[18] << 8 | q[19]);
                const int32_t vy = (int32_t)((uint32_t)q[20] << 24 | q[21] << 16 | q[22] << 8 | q[23]);
                EXPECT_EQ(vx, 0x100 * ((int32_t)(draws[2 * i] & 1023) - 512));
                EXPECT_EQ(vy, 0x100 * ((int32_t)(draws[2 * i + 1] & 1023) - 512));
                EXPECT_EQ(q[54], 1);
                EXPECT_EQ(s.r16(i, 46), 6u);
            }
        }
        if (r.trail) {
            EXPECT_EQ(s.requests.back()[54], 0);
            EXPECT_EQ(s.requests.back()[52], 5);
            EXPECT_EQ(s.f.calls.back().pr, s.f.entry.pr) << "a tail call";
        }
        // The caught weapon is included because it is steered before the catch is tested. The
        // other ending rows are left out, as nothing is said about their velocity.
        if (!r.ends || r.sparks) {
            EXPECT_EQ(gt_hex(s.f.get32(L + 136)), gt_hex(0xFFFFF000u)) << "past the owner it turns back";
            EXPECT_EQ(s.f.get8(L + 187), 1u);
        }
    }
}

}  // namespace
