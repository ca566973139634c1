// VS.BIN's fighter kind 8C20: motion modes 32 to 40 (the burst with its shake, the airborne moves with
// their held and thrown objects, the charged shot, the sweeping shots, the free movement and the lift,
// the strike in a depth lane, the dash with afterimages).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// The fighter record and the two object records sit in scratch memory. O1 and O2 are 0x200 bytes
// apart, so the 320 bytes filled from each by kernel cannot run into the other.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t O1 = GT_SCRATCH + 0x1000, O2 = GT_SCRATCH + 0x1200;
constexpr uint32_t REQ = vs::SPAWN_REQUEST, LINE = vs::LINE_REQUEST;
// 1.0 in 16.16 fixed point. It is unsigned, so negative positions and speeds are written with
// (int32_t)L and cast back when stored.
constexpr uint32_t L = 0x10000;

// Keeps call order and repeats, so a test can compare the whole list and thereby also prove that
// nothing else was called.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}
int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}
// Returns the earliest record, or null when the address was never called. The pointer goes into
// f.calls, so read it before running the guest again.
const call_rec *first(const guest_fixture &f, uint32_t a) {
    for (const call_rec &r : f.calls)
        if (r.addr == a) return &r;
    return nullptr;
}

// A sine whose values fill only the low half of R0 (the routines take them as signed 16-bit).
int16_t fake_sin(uint32_t a) {
    // The angle wraps at 1024 units and the result runs from -20000 to 20920, which fits 16 bits.
    // Angle 325 gives 325 * 40 - 20000 = -7000. The line is neither odd nor symmetric, so a wrong
    // angle or a swapped sine and cosine changes the expected speeds.
    return (int16_t)((a & 1023u) * 40 - 20000);
}

// The kernel's arithmetic, sine and cosine, and the allocator giving the runs in order (0 once they are
// used up); the objects' records are filled so that the set-up's clears and unwritten fields show.
void kernel(guest_fixture &f, std::vector<uint32_t> runs = {}) {
    // Signed division of r1 by r0, truncated toward zero, with the quotient left in both
    // registers. A zero divisor gives 0 instead of stopping the host.
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
        c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
        c.r[1] = c.r[0];
    });
    // Signed remainder with the same operands as the division. C++ gives it the sign of the
    // dividend, and r1 is left as it was.
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    // The absolute value is taken by unsigned negation, which stays defined for 0x80000000 where
    // negating a signed value would overflow.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // The high half of r0 is junk, so a routine that forgets to sign-extend the low 16 bits
    // computes a wrong speed. r4 is overwritten too, so code that expects its angle to survive the
    // call fails.
    f.stub(k0::F_06009764, [](sh2_ctx &c) {
        c.r[0] = 0xABCD0000u | (uint16_t)fake_sin(c.r[4]);
        c.r[4] = 0xDEAD;
    });
    // The cosine is the same line a quarter turn on, 256 of 1024 units. Its junk high half differs
    // from the sine's, so the two results cannot be mistaken for each other.
    f.stub(k0::F_06009772, [](sh2_ctx &c) {
        c.r[0] = 0x12340000u | (uint16_t)fake_sin(c.r[4] + 256);
        c.r[4] = 0xDEAD;
    });
    f.stub_ret(k0::F_060094F4, 3);
    // The list is shared with the stub below because the stub runs after this function has
    // returned, when the parameter no longer exists.
    auto left = std::make_shared<std::vector<uint32_t>>(runs);
    // Each call uses up one entry. An entry of 0 is a refusal in the middle of the list, which
    // lets a test refuse the first allocation and grant the second.
    f.stub(k0::F_06009478, [left, &f](sh2_ctx &c) {
        c.r[0] = left->empty() ? 0 : left->front();
        if (!left->empty()) left->erase(left->begin());
        if (c.r[0] != 0) {
            // Only a granted run gets its header: the word from r6, a cleared word, and the long
            // from r7, which the tests compare with the address of a VS routine.
            f.put16(c.r[0], c.r[6]);
            f.put16(c.r[0] + 2, 0);
            f.put32(c.r[0] + 4, c.r[7]);
        }
    });
    f.stub(k0::F_060082B4);
    // These are recorded but do nothing, so the tests see that a routine was entered and with
    // which registers, without its effects. The object set-up F_0606DDF4 is not in the list; one
    // test of mode 36 stubs it on its own.
    for (uint32_t a :
         {vs::F_0607052C, vs::F_060790F4, vs::F_060791C2, vs::F_060793C4, vs::F_06070ABA, vs::F_0606E520,
          vs::F_06070164, vs::F_0606BB2E, vs::F_0606BDB8, vs::F_0606BE84, vs::F_0606BAF8, vs::F_0606BCCE,
          vs::F_06094B36, vs::F_06094A58, vs::F_06094A98, vs::F_0606D6E8})
        f.stub(a);
    // After the fill an unwritten long reads 0xEEEEEEEE, a word 0xEEEE and a byte 0xEE, while a
    // field cleared by the set-up reads 0. Expectations of either value below depend on this.
    f.fill(O1, O1 + 320, 0xEE);
    f.fill(O2, O2 + 320, 0xEE);
    f.fill(REQ, REQ + 56, 0xEE);
    f.fill(LINE, LINE + 28, 0xEE);
}

// A fighter at (100.0, 200.0, 50.0), floor 300.0, size words 0x100 / 0x200, scale 0x100, depth bias 10.
void fighter(guest_fixture &f, uint8_t facing, uint8_t frame, int16_t timer) {
    // Heights grow downward: the fighter at 200.0 is 100.0 above the floor at 300.0, and a
    // positive height speed falls.
    f.put32(A + act::X, 100 * L);
    f.put32(A + act::HEIGHT, 200 * L);
    f.put32(A + act::DEPTH, 50 * L);
    f.put32(A + act::FLOOR, 300 * L);
    f.put8(A + act::FACING, facing);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x200);
    f.put16(A + act::SCALE, 0x100);
    // Created objects and requests are expected at 6, 9, 10 or 11, so the value 10 here is the
    // base for those checks and changing it breaks them.
    f.put16(A + act::DEPTH_BIAS, 10);
    f.put8(A + act::BIT, 3);
    f.put8(A + act::SAVED_SIDE, 1);
    f.put16(A + act::COLOUR, 0x0123);
    // The routines under test take the fighter's address in r4, so this helper has to run before
    // f.run. Fields written afterwards by a test override the defaults above.
    f.c.r[4] = A;
}

// Facing sign s = 2 x facing - 1 times k size units of 0x100.
uint32_t ahead(uint8_t facing, uint32_t k) {
    // The result is meant to be subtracted from x, and relies on unsigned wrap for facing 0. With
    // k = 0x4000 the distance is 0x400000, or 64.0: from x 100.0, facing 0 gives 164.0 and facing
    // 1 gives 36.0.
    return (2u * facing - 1u) * 0x100u * k;
}

// The owner's fields a created object takes.
void expect_owned(const guest_fixture &f, uint32_t o, uint8_t facing, uint16_t bias, bool link) {
    // Facing, bit and saved side must equal what fighter stored. The bias is passed in because it
    // differs from mode to mode.
    EXPECT_EQ(f.get8(o + obj::FACING), facing);
    EXPECT_EQ(f.get16(o + obj::DEPTH_BIAS), bias);
    EXPECT_EQ(f.get8(o + obj::BIT), 3u);
    EXPECT_EQ(f.get8(o + obj::SAVED_SIDE), 1u);
    // Without a link the field must be 0 and not the 0xEE filler, so the set-up has to have
    // cleared it.
    EXPECT_EQ(f.get32(o + obj::PARENT), link ? A : 0u);
    const call_rec *copy = first(f, vs::F_0607052C);
    // A failed ASSERT leaves only this helper, not the calling test. It is here to keep the next
    // line from reading through a null pointer.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->r[4], A);
}

}  // namespace

// Mode 32: the burst object and the shake on frame 4's first tick only (the shake also without a run);
// the low stance at the animation's end.
TEST(VsKind8C20ModesB, BurstAndShake) {
    // The columns run and shakes are separate because the shake does not depend on the allocation:
    // with no run there is still one allocation attempt and one shake.
    struct row {
        const char *name;
        uint8_t facing, frame, end;
        int16_t timer;
        bool run, shakes;
    };
    const row rows[] = {
        {"frame 4 tick 0, facing 0", 0, 4, 0, 0, true, true},
        {"frame 4 tick 0, facing 1", 1, 4, 0, 0, true, true},
        {"no free run: the shake still", 0, 4, 0, 0, false, true},
        {"frame 4 tick 1: nothing", 0, 4, 0, 1, true, false},
        {"frame 3: nothing", 0, 3, 0, 0, true, false},
        {"the end wins over frame 4", 0, 4, 1, 0, true, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh fixture for each row keeps memory, stubs and recorded calls from leaking into
        // the next one.
        guest_fixture f(&vs_module);
        kernel(f, r.run ? std::vector<uint32_t>{O1} : std::vector<uint32_t>{});
        fighter(f, r.facing, r.frame, r.timer);
        f.put8(A + act::ANIM_END, r.end);
        f.run(vs::F_060961F4);
        // The end flag doubles as the expected count: 1 means exactly one call to the low stance,
        // 0 means none.
        EXPECT_EQ(count(f, vs::F_0606BB2E), r.end);
        EXPECT_EQ(count(f, k0::F_06009478), r.shakes ? 1 : 0);
        // This has to be an ASSERT, since the lines after the continue read the registers of the
        // recorded call.
        ASSERT_EQ(count(f, vs::F_06070164), r.shakes ? 1 : 0);
        if (!r.shakes) continue;
        const call_rec *s = first(f, vs::F_06070164);
        EXPECT_EQ(s->r[4], vs::SHAKE);
        EXPECT_EQ(s->r[5], 16u);
        EXPECT_EQ(s->r[6], 64u);
        EXPECT_EQ(first(f, k0::F_06009478)->r[7], vs::F_0607D16C);
        EXPECT_EQ(first(f, k0::F_06009478)->r[4], 176u);
        EXPECT_EQ(first(f, k0::F_06009478)->r[5], 528u);
        if (!r.run) continue;
        // The object is 0x4000 size units ahead of the fighter, which is 64.0 at size 0x100: x is
        // 164.0 for facing 0 and 36.0 for facing 1.
        EXPECT_EQ(f.get32(O1 + obj::X), 100 * L - ahead(r.facing, 0x4000));
        EXPECT_EQ(f.get32(O1 + obj::HEIGHT), 200 * L);
        EXPECT_EQ(f.get32(O1 + obj::DEPTH), 50 * L);
        EXPECT_EQ(f.get16(O1 + obj::LIFE), 32u);
        EXPECT_EQ(f.get8(O1 + obj::STEP), 27u);
        EXPECT_EQ(f.get8(O1 + obj::BOX_PATTERN), 1u);
        EXPECT_EQ(f.get16(O1 + obj::COLOUR), 0x1870u);
        // A raw 64, not 64.0 in 16.16. The height acceleration beside it must have been cleared.
        EXPECT_EQ(f.get32(O1 + obj::ADEPTH), 64u);
        EXPECT_EQ(f.get32(O1 + obj::AHEIGHT), 0u);
        EXPECT_EQ(f.get8(O1 + obj::FACING), r.facing);
        EXPECT_EQ(f.get32(O1 + obj::PARENT), 0u);  // no owner link
    }
}

// Mode 33: the held object made on frame 3's first tick, kept at the emission point, dropped once it ends
// by itself, ended by the landing; without a run nothing is held.
TEST(VsKind8C20ModesB, HeldObjectInTheAir) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint32_t held;        // +12 before the call (O1 or 0)
        uint16_t held_state;  // its state word
        bool run;             // a run for the creation
        int32_t vheight;      // 100.0 lands from 200.0 with floor 300.0 (after gravity 1.0)
        uint32_t link_after;
        uint16_t state_after;
        bool lands, placed;
    };
    // These are the speeds after gravity. From height 200.0, FALL ends at 210.0 and LAND at
    // exactly 300.0, the floor, which already counts as landing.
    const int32_t FALL = 10 * L, LAND = 100 * L;
    const row rows[] = {
        {"created and placed", 3, 0, 0, 0, true, FALL, O1, 0, false, true},
        {"created on the landing call: state 2 at once", 3, 0, 0, 0, true, LAND, O1, 2, true, true},
        {"no free run: nothing held", 3, 0, 0, 0, false, FALL, 0, 0xEEEE, false, false},
        {"held: placed on later ticks", 3, 5, O1, 1, false, FALL, O1, 1, false, true},
        {"ended by itself: dropped, still placed", 3, 5, O1, 2, false, FALL, 0, 2, false, true},
        {"landing while holding", 3, 5, O1, 1, false, LAND, O1, 2, true, true},
        {"frame 4: the object left alone", 4, 0, O1, 1, false, FALL, O1, 1, false, false},
        {"landing in another frame", 1, 0, 0, 0, false, LAND, 0, 0xEEEE, true, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        kernel(f, r.run ? std::vector<uint32_t>{O1} : std::vector<uint32_t>{});
        fighter(f, 1, r.frame, r.timer);
        f.put32(A + 12, r.held);
        // The state word is only set when an object is held. In the other rows it keeps the
        // filler, so an expected 0xEEEE proves that the mode did not touch O1.
        if (r.held) f.put16(O1 + obj::STATE, r.held_state);
        f.put32(A + act::VX, 2 * L);
        // The stored speed is 1.0 short of the row's value because gravity is added before the
        // move: for LAND 99.0 becomes 100.0 and the fighter reaches the floor on this same call.
        f.put32(A + act::VHEIGHT, (uint32_t)r.vheight - L);
        f.put32(A + act::AHEIGHT, L);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.run(vs::F_06096306);
        const uint32_t y = 200 * L + (uint32_t)r.vheight;
        EXPECT_EQ(f.get32(A + act::X), 98 * L);  // facing 1: backwards
        EXPECT_EQ(f.get32(A + act::HEIGHT), y);
        // The landing must also be the last call. Anything done for the held object, such as
        // setting its state to 2, therefore makes no call after it.
        ASSERT_EQ(count(f, vs::F_0606BDB8), r.lands ? 1 : 0);
        if (r.lands) {
            EXPECT_EQ(f.calls.back().r[4], A);
        }
        EXPECT_EQ(f.get32(A + 12), r.link_after);
        EXPECT_EQ(f.get16(O1 + obj::STATE), r.state_after);
        // The object is placed from the fighter's position after the move. With FALL, x is 98.0 -
        // 16.0 = 82.0 and the height is 210.0 - 8.0 = 202.0.
        if (r.placed) {
            EXPECT_EQ(f.get32(O1 + obj::X), 98 * L - ahead(1, 0x1000));
            EXPECT_EQ(f.get32(O1 + obj::HEIGHT), y - 0x200u * 0x400u);
            EXPECT_EQ(f.get32(O1 + obj::DEPTH), 50 * L);
        } else {
            // The filler is still there: with no run, or in a frame other than 3, the emission
            // point must not be written to O1.
            EXPECT_EQ(f.get32(O1 + obj::X), 0xEEEEEEEEu);
        }
        // Only the two rows that create an object supply a run, so this flag also selects the rows
        // where the allocation call exists.
        if (r.run) {
            EXPECT_EQ(first(f, k0::F_06009478)->r[7], vs::F_0607F138);
            EXPECT_EQ(f.get16(O1 + obj::COLOUR), 0x1850u);
            EXPECT_EQ(f.get16(O1 + obj::COUNTER), 64u);
            EXPECT_EQ(f.get16(O1 + obj::HEADING), 480u);
            EXPECT_EQ(f.get16(O1 + obj::SCALE), 0x100u);
            // The bias is 6 against the fighter's 10, and the parent link leads back to the
            // fighter.
            expect_owned(f, O1, 1, 6, true);
        }
    }
}

// Mode 34: the re-jump needs the new 0x10 and jumps left; frame 1's first tick throws an object at the
// random angle with its effect (the request's owner left as it was); no run, no sound and no effect.
TEST(VsKind8C20ModesB, ThrownObjectInTheAir) {
    // The columns rejump and thrown are independent: a re-jump on frame 1's first tick does not
    // stop the throw of that call.
    struct row {
        const char *name;
        uint16_t pressed;
        uint8_t jumps, frame;
        bool run;
        bool rejump, thrown;
    };
    const row rows[] = {
        {"throw", 0, 0, 1, true, false, true},
        {"new 0x10 and a jump left: re-jump", 0x10, 1, 1, true, true, true},
        {"new 0x10, no jump left", 0x10, 0, 1, true, false, true},
        {"jump left, 0x10 not new", 0x20, 2, 1, true, false, true},
        {"no free run", 0, 0, 1, false, false, false},
        {"frame 2: nothing", 0, 0, 2, true, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        kernel(f, r.run ? std::vector<uint32_t>{O1} : std::vector<uint32_t>{});
        // The bits above the low six are set so that a missing mask would give a different angle.
        f.random_script({0xFFFFFF85u});  // & 0x3F = 5: angle 325
        fighter(f, 0, r.frame, 0);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + act::AIR_JUMPS, r.jumps);
        // Recognisable values go into the two fields that this effect request must leave alone;
        // both are read back below.
        f.put32(REQ + 0, 0x0600BEEF);
        f.put16(REQ + 40, 0x4444);
        f.run(vs::F_060964D4);
        EXPECT_EQ(count(f, vs::F_0606BCCE), r.rejump ? 1 : 0);
        // The random number is drawn even when the allocation is refused, so a shortage of runs
        // does not shift the random sequence for later draws.
        EXPECT_EQ(f.draws(), r.frame == 1 ? 1 : 0);
        EXPECT_EQ(count(f, k0::F_060082B4), r.thrown ? 1 : 0);
        EXPECT_EQ(count(f, vs::F_060790F4), r.thrown ? 1 : 0);
        EXPECT_EQ(count(f, vs::F_0606BDB8), 0);
        if (!r.thrown) continue;
        // The angle 325 gives S = -7000, and 325 + 256 = 581 gives C = 3240.
        const int32_t S = fake_sin(325), C = fake_sin(325 + 256);
        EXPECT_EQ(first(f, k0::F_06009478)->r[7], vs::F_0607C6E2);
        EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 29u);
        // 0x2000 size units are 32.0 across and 64.0 up, because the height size is 0x200. The
        // object starts at x 132.0 and height 136.0.
        EXPECT_EQ(f.get32(O1 + obj::X), 100 * L - ahead(0, 0x2000));
        EXPECT_EQ(f.get32(O1 + obj::HEIGHT), 200 * L - 0x200u * 0x2000u);
        EXPECT_EQ(f.get32(O1 + obj::VX), (uint32_t)(S * 32));
        // The cosine is negated because up is negative: -3240 * 32 = -103680. The x speed is -7000
        // * 32 = -224000.
        EXPECT_EQ(f.get32(O1 + obj::VHEIGHT), (uint32_t)(-C * 32));
        EXPECT_EQ(f.get32(O1 + obj::ADEPTH), 0u);
        EXPECT_EQ(f.get8(O1 + obj::KIND), 1u);
        EXPECT_EQ(f.get8(O1 + obj::ANIMATION), 7u);
        EXPECT_EQ(f.get8(O1 + obj::STEP), 4u);
        EXPECT_EQ(f.get16(O1 + obj::LIFE), 64u);
        expect_owned(f, O1, 0, 11, true);
        EXPECT_EQ(f.get32(REQ + 0), 0x0600BEEFu);
        EXPECT_EQ(f.get16(REQ + 40), 0x4444u);
        // The effect starts at the thrown object's position, not at the fighter's.
        EXPECT_EQ(f.get32(REQ + 4), f.get32(O1 + obj::X));
        EXPECT_EQ(f.get32(REQ + 8), f.get32(O1 + obj::HEIGHT));
        EXPECT_EQ(f.get32(REQ + 12), 50 * L);
        // The six longs from +16 to +36 must be cleared explicitly, since the request starts as
        // filler and an earlier effect's values would otherwise stay in it.
        for (uint32_t k = 16; k <= 36; k += 4) EXPECT_EQ(f.get32(REQ + k), 0u) << k;
        EXPECT_EQ(f.get16(REQ + 42), 0x100u);
        // The word at +48 is not written for this effect and keeps the filler.
        EXPECT_EQ(f.get16(REQ + 48), 0xEEEEu);
        EXPECT_EQ(f.get8(REQ + 52), 16u);
        EXPECT_EQ(f.get8(REQ + 54), 0u);
        EXPECT_EQ(f.get8(REQ + 55), 0u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(f.get16(REQ + 46), 11u);
        EXPECT_EQ(first(f, vs::F_060790F4)->r[4], REQ);
    }
    // A throw on the landing call: the landing still takes the fighter.
    guest_fixture f(&vs_module);
    // The speed of 100.0 takes the fighter from 200.0 to the floor on the very call that throws.
    kernel(f, {O1});
    f.random_script({0});
    fighter(f, 0, 1, 0);
    f.put32(A + act::VHEIGHT, 100 * L);
    f.run(vs::F_060964D4);
    // The landing being the last call shows the order: the throw and its effect come first, and
    // the landing is not skipped because of them.
    EXPECT_EQ(f.calls.back().addr, vs::F_0606BDB8);
    EXPECT_EQ(f.calls.back().r[4], A);
    EXPECT_EQ(count(f, vs::F_060790F4), 1);
}

// Both airborne modes move by their speeds under gravity every call and end only on the floor, whatever
// the frame and the animation's end.
TEST(VsKind8C20ModesB, AirborneLanding) {
    for (uint32_t mode : {vs::F_06096306, vs::F_060964D4}) {
        // The speeds straddle the floor: -5.0 rises to 195.0, 99.0 stops at 299.0 and only 100.0
        // reaches 300.0.
        for (int32_t vy : {-5 * (int32_t)L, 99 * (int32_t)L, 100 * (int32_t)L}) {
            SCOPED_TRACE(mode);
            SCOPED_TRACE(vy);
            guest_fixture f(&vs_module);
            kernel(f);
            // Frame 7 is one in which neither mode creates anything, so only the movement is under
            // test.
            fighter(f, 0, 7, 3);
            f.put8(A + act::ANIM_END, 1);
            f.put32(A + act::VX, 3 * L);
            f.put32(A + act::VHEIGHT, (uint32_t)vy);
            // With no gravity the speed of the row is the distance moved, which keeps the 99.0 and
            // 100.0 cases exact.
            f.put32(A + act::AHEIGHT, 0);
            f.run(mode);
            EXPECT_EQ(f.get32(A + act::X), 103 * L);
            EXPECT_EQ(count(f, vs::F_0606BDB8), vy >= 100 * (int32_t)L ? 1 : 0);
        }
    }
}

// Mode 35's charge on frame 0: sound 46 on the first tick, two lines into the emission point, one gauge
// point, +2.0; the pad ends it from the third tick on, a negative gauge at once (then no effect).
TEST(VsKind8C20ModesB, ChargeOfTheShot) {
    // The column ends tells whether the charge is left on this call. The gauge is signed: 0 still
    // goes on and only a negative value ends it.
    struct row {
        const char *name;
        int16_t timer, gauge;
        uint16_t pressed;
        bool ends;
    };
    const row rows[] = {
        {"tick 0: sound, goes on", 0, 10, 0x0001, false},
        {"tick 1: a press is ignored", 1, 10, 0x0004, false},
        {"tick 2: a press of 0x1000 ends it", 2, 10, 0x1000, true},
        {"tick 2: other buttons do not", 2, 10, 0x0010, false},
        {"negative gauge ends it at tick 0", 0, -1, 0, true},
        {"gauge 0 goes on", 5, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        kernel(f);
        fighter(f, 0, 0, r.timer);
        // The charge is kept in the motion word as 16.16, and every call adds 2.0 to it, including
        // the one that ends the charge.
        f.put32(A + act::MOTION_WORD, 128 * L);
        f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        f.put16(A + act::PRESSED, r.pressed);
        f.put16(LINE + 26, 99);
        f.run(vs::F_06096724);
        // The sound depends on the tick alone, so the row that ends at once for a negative gauge
        // still plays it.
        EXPECT_EQ(count(f, k0::F_060082B4), r.timer == 0 ? 1 : 0);
        if (r.timer == 0) {
            EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 46u);
        }
        // Both lines are drawn and the gauge point is spent even on the ending call; only the
        // effect is left out then.
        EXPECT_EQ(count(f, vs::F_06070ABA), 2);
        const call_rec *spend = first(f, vs::F_0606E520);
        ASSERT_NE(spend, nullptr);
        EXPECT_EQ(spend->r[4], A);
        // The spending routine is stubbed, so the gauge in memory stays at the row's value and
        // that value decides the end.
        EXPECT_EQ(spend->r[5], 1u);
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), 130 * L);
        // Ending moves on to frame 1 with the timer at -1. When the charge goes on, both stay as
        // they were.
        EXPECT_EQ(f.get8(A + act::FRAME), r.ends ? 1u : 0u);
        EXPECT_EQ(f.get16(A + act::FRAME_TIMER), r.ends ? 0xFFFFu : (uint16_t)r.timer);
        EXPECT_EQ(count(f, vs::F_060791C2), r.ends ? 0 : 1);
        // The second line from B into E; the first's start (A) is overwritten but its depth kept.
        EXPECT_EQ(f.get32(LINE + 0), 100 * L - ahead(0, 0x3000));
        // The line starts at B, 48.0 ahead and 128.0 up, which is (148.0, 72.0). It ends at the
        // emission point E, 4.0 ahead and 96.0 up, which is (104.0, 104.0).
        EXPECT_EQ(f.get32(LINE + 4), 200 * L - 0x200u * 0x4000u);
        EXPECT_EQ(f.get32(LINE + 8), 50 * L);
        EXPECT_EQ(f.get32(LINE + 12), 100 * L - ahead(0, 0x400));
        EXPECT_EQ(f.get32(LINE + 16), 200 * L - 0x200u * 0x3000u);
        EXPECT_EQ(f.get16(LINE + 24), 0x1844u);
        EXPECT_EQ(f.get16(LINE + 26), 6u);
    }
    // The first line's start A.
    guest_fixture f(&vs_module);
    // Both lines use the same request record, so after the run only the second can be read. This
    // part looks at the record at the moment of each call.
    kernel(f);
    fighter(f, 1, 0, 3);
    std::vector<uint32_t> starts, colours;
    // This replaces the do-nothing stub from kernel and so must come after that call.
    f.stub(vs::F_06070ABA, [&](sh2_ctx &c) {
        starts.push_back(f.get32(c.r[4]));
        colours.push_back(f.get16(c.r[4] + 24));
        f.put16(c.r[4] + 24, 0x7777);  // the colour word is written again for the second line
    });
    f.run(vs::F_06096724);
    // A lies behind the fighter and B ahead. For facing 1, A is 100.0 + 60.0 = 160.0 and B is
    // 100.0 - 48.0 = 52.0.
    EXPECT_EQ(starts, (std::vector<uint32_t>{100 * L + ahead(1, 0x3C00), 100 * L - ahead(1, 0x3000)}));
    EXPECT_EQ(colours, (std::vector<uint32_t>{0x1844, 0x1844}));
}

// Mode 35's effect on frames 0-2 sized by the charge and the scale, and the shot on frame 3's first tick
// (no shot and no sound 29 without a run); free movement at the animation's end.
TEST(VsKind8C20ModesB, ChargedShot) {
    // The column k is the expected size, the charge times the scale. A 0 marks the rows where
    // neither an effect nor a shot reads it.
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer, scale;
        uint32_t charge;
        bool run;
        int effects;
        bool shot;
        uint16_t k;
    };
    // The whole part of charge times scale is kept: 130.5 * 1.5 = 195.75 gives 195. For the
    // negative scale, 129 * -257 / 256 = -129.5 gives -129, where an arithmetic shift would give
    // -130.
    const row rows[] = {
        {"frame 1: effect 128", 1, 0, 4, 0x100, 128 * L, true, 1, false, 128},
        {"frame 2: scale 1.5", 2, 0, 4, 0x180, 130 * L + 0x8000, true, 1, false, 195},
        {"negative scale truncates toward zero", 1, 0, 4, -0x101, 129 * L, true, 1, false, (uint16_t)-129},
        {"frame 3 tick 0: the shot", 3, 0, 0, 0x100, 140 * L, true, 0, true, 140},
        {"frame 3 tick 0, no run: no shot", 3, 0, 0, 0x100, 140 * L, false, 0, false, 0},
        {"frame 3 tick 1: nothing", 3, 0, 1, 0x100, 140 * L, true, 0, false, 0},
        {"the end first", 1, 1, 4, 0x100, 128 * L, true, 0, false, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        kernel(f, r.run ? std::vector<uint32_t>{O1} : std::vector<uint32_t>{});
        fighter(f, 1, r.frame, r.timer);
        f.put8(A + act::ANIM_END, r.end);
        f.put16(A + act::SCALE, (uint16_t)r.scale);
        f.put32(A + act::MOTION_WORD, r.charge);
        f.put32(REQ + 0, 0x0600BEEF);
        f.run(vs::F_06096724);
        // The animation's end is tested before anything else, so in that row neither the effect
        // nor the shot appears.
        EXPECT_EQ(count(f, vs::F_06094B36), r.end);
        // The two lines belong to the charge on frame 0 and must not be drawn in these later
        // frames.
        EXPECT_EQ(count(f, vs::F_06070ABA), 0);
        ASSERT_EQ(count(f, vs::F_060791C2), r.effects);
        if (r.effects) {
            EXPECT_EQ(f.get16(REQ + 42), r.k);
            // The effect sits at the emission point where the charge lines end. For facing 1 that
            // is x 96.0 and height 104.0.
            EXPECT_EQ(f.get32(REQ + 4), 100 * L - ahead(1, 0x400));
            EXPECT_EQ(f.get32(REQ + 8), 200 * L - 0x200u * 0x3000u);
            EXPECT_EQ(f.get32(REQ + 12), 50 * L);
            EXPECT_EQ(f.get8(REQ + 52), 11u);
            EXPECT_EQ(f.get8(REQ + 54), 0u);
            // Unlike the thrown object's effect, this request leaves the long at +16 unwritten.
            EXPECT_EQ(f.get32(REQ + 16), 0xEEEEEEEEu);
            EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
            EXPECT_EQ(f.get8(REQ + 55), 1u);
            EXPECT_EQ(f.get16(REQ + 46), 10u);
            EXPECT_EQ(f.get32(REQ + 0), 0x0600BEEFu);
        }
        // The sound goes with the shot: a refused allocation gives neither, although frame and
        // tick are right.
        EXPECT_EQ(count(f, k0::F_060082B4), r.shot ? 1 : 0);
        if (!r.shot) continue;
        // The sound is the last call, after the object has been set up. In mode 36 it comes before
        // the set-up.
        EXPECT_EQ(f.calls.back().addr, k0::F_060082B4);
        EXPECT_EQ(f.calls.back().r[4], 29u);
        // The shot's size is the charge of 140.0 at scale 1.0. It leaves from 16.0 ahead, at the
        // fighter's own height and not at the emission point.
        EXPECT_EQ(f.get16(O1 + obj::SCALE), r.k);
        EXPECT_EQ(f.get32(O1 + obj::X), 100 * L - ahead(1, 0x1000));
        EXPECT_EQ(f.get32(O1 + obj::HEIGHT), 200 * L);
        EXPECT_EQ(f.get32(O1 + obj::DEPTH), 50 * L);
        // The speeds are 1.75 across and 8.0 downward in 16.16.
        EXPECT_EQ(f.get32(O1 + obj::VX), 0x1C000u);
        EXPECT_EQ(f.get32(O1 + obj::VHEIGHT), 0x80000u);
        EXPECT_EQ(f.get32(O1 + obj::ADEPTH), 0u);
        EXPECT_EQ(f.get8(O1 + obj::ANIMATION), 11u);
        EXPECT_EQ(f.get8(O1 + obj::STEP), 8u);
        EXPECT_EQ(f.get16(O1 + obj::COLOUR), 0x1840u);
        EXPECT_EQ(f.get16(O1 + obj::LIFE), 0x3FFFu);
        expect_owned(f, O1, 1, 11, true);
    }
}

// Mode 36: a shot on ticks 0, 4, 8 of frame 4 at 384 + sine(phase) / 128 (mirrored for facing 1), the
// phase +32 per attempt also without a run; the end test after the shot.
TEST(VsKind8C20ModesB, SweepingShots) {
    // The column attempt covers the right frame and tick; run tells whether an object can be made.
    // The angle and the phase follow attempt, the sound and the object need both.
    struct row {
        const char *name;
        uint8_t facing, frame, end;
        int16_t timer;
        uint16_t phase;
        bool run, attempt;
    };
    const row rows[] = {
        {"phase 0, facing 0", 0, 4, 0, 0, 0, true, true},
        {"phase 0x420 (low bits 0x20), facing 1", 1, 4, 0, 8, 0x420, true, true},
        {"no run: no sound, the phase still moves", 0, 4, 0, 4, 64, false, true},
        {"tick 2: nothing", 0, 4, 0, 2, 0, true, false},
        {"frame 3: nothing", 0, 3, 0, 0, 0, true, false},
        {"a shot and the end on one call", 0, 4, 1, 0, 0, true, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        kernel(f, r.run ? std::vector<uint32_t>{O1} : std::vector<uint32_t>{});
        std::vector<uint32_t> angles;
        // The replacement notes every sine angle. The cosine is a different routine and keeps the
        // stub from kernel, so its angle does not appear in the list.
        f.stub(k0::F_06009764, [&](sh2_ctx &c) {
            angles.push_back(c.r[4]);
            c.r[0] = 0xABCD0000u | (uint16_t)fake_sin(c.r[4]);
        });
        fighter(f, r.facing, r.frame, r.timer);
        f.put8(A + act::ANIM_END, r.end);
        f.put16(A + act::MODE_TIMER, r.phase);
        f.put16(A + act::SCALE, 0x0155);
        f.run(vs::F_06096AD8);
        EXPECT_EQ(count(f, vs::F_06094B36), r.end);
        // The phase is stored without being wrapped: 0x420 becomes 0x440. The wrap to 1024 units
        // happens only when it is used as an angle.
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), r.attempt ? r.phase + 32u : r.phase);
        EXPECT_EQ(count(f, k0::F_060082B4), r.attempt && r.run ? 1 : 0);
        if (!r.attempt) {
            EXPECT_TRUE(angles.empty());
            continue;
        }
        // The division truncates toward zero. Phase 0 gives -20000 / 128 = -156 and angle 228; a
        // shift would give -157. Phase 0x420 counts as 32 and gives -18720 / 128 = -146, angle
        // 238, mirrored to 786 for facing 1.
        int32_t a = 384 + fake_sin(r.phase & 0x3FF) / 128;
        if (r.facing) a = 1024 - a;
        // There are exactly two sine calls, first for the phase and then for the shot's angle.
        // Both are made even when the allocation fails.
        EXPECT_EQ(angles, (std::vector<uint32_t>{r.phase & 0x3FFu, (uint32_t)a}));
        if (!r.run) continue;
        EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 54u);
        const int32_t S = fake_sin(a), C = fake_sin(a + 256);
        // Facing 1 mirrors the angle and negates the x speed as well. The fake sine is not odd, so
        // losing either step shows. At angle 228, S = -10880 and the speed is -261120; at 786, S =
        // 11440 and it is -274560.
        EXPECT_EQ(f.get32(O1 + obj::VX), (uint32_t)(r.facing ? -24 * S : 24 * S));
        EXPECT_EQ(f.get32(O1 + obj::VHEIGHT), (uint32_t)(-24 * C));
        EXPECT_EQ(f.get16(O1 + obj::SCALE), 0x1FFu);  // 0x155 x 1.5, truncated
        // The start is 36.0 ahead and 64.0 up: x is 136.0 for facing 0 and 64.0 for facing 1, at
        // height 136.0.
        EXPECT_EQ(f.get32(O1 + obj::X), 100 * L - ahead(r.facing, 0x2400));
        EXPECT_EQ(f.get32(O1 + obj::HEIGHT), 200 * L - 0x200u * 0x2000u);
        EXPECT_EQ(f.get32(O1 + obj::DEPTH), 50 * L);
        EXPECT_EQ(f.get8(O1 + obj::KIND), 1u);
        EXPECT_EQ(f.get8(O1 + obj::ANIMATION), 1u);
        EXPECT_EQ(f.get8(O1 + obj::STEP), 10u);
        EXPECT_EQ(f.get16(O1 + obj::COLOUR), 0x1840u);
        EXPECT_EQ(f.get32(O1 + obj::AHEIGHT), 0u);
        // This shot keeps the fighter's bias of 10 unchanged and has no link to its owner.
        expect_owned(f, O1, r.facing, 10, false);
    }
    // Sound 54 comes between the allocation and the new object's set-up.
    guest_fixture f(&vs_module);
    kernel(f, {O1});
    // Stubbing the set-up makes its entry appear in the call list as one step.
    f.stub(vs::F_0606DDF4);
    fighter(f, 0, 4, 0);
    f.run(vs::F_06096AD8);
    const std::vector<uint32_t> c = called(f);
    const std::vector<uint32_t> want = {k0::F_06009478, k0::F_060082B4, vs::F_0606DDF4};
    // std::search finds only an unbroken run of calls, so nothing may come between the allocation,
    // the sound and the set-up.
    EXPECT_NE(std::search(c.begin(), c.end(), want.begin(), want.end()), c.end());
}

// Mode 37's speeds: the rows in order with their limits tested before the step, the asymmetric decay, and
// the facing from the x rows.
TEST(VsKind8C20ModesB, FreeMovementSpeeds) {
    // The speeds before and after the call are held for all three axes, so a row also shows that a
    // button leaves the other axes alone.
    struct row {
        const char *name;
        uint16_t held;
        int32_t vx, vy, vz;
        int32_t vx_after, vy_after, vz_after;
        uint8_t facing_after;  // 9: unchanged
    };
    // 0.375 in 16.16. The same amount serves as the step of a held button and as the decay without
    // one.
    const int32_t K = 0x6000;
    // The decay moves each speed toward zero and then clears small positive results only: 1.2
    // becomes 0.825 and is cleared, while -1.2 becomes -0.825 and is kept. With both x buttons
    // held the steps cancel, no decay follows, and the later 0x80 row sets the facing.
    const row rows[] = {
        {"0x40 inside: -0.375, facing 1", 0x40, 0, 0, 0, -K, 0, 0, 1},
        {"0x40 at -8.0: no step, facing kept", 0x40, -8 * (int32_t)L, 0, 0, -8 * (int32_t)L, 0, 0, 9},
        {"0x40 at -7.75: beyond the limit", 0x40, -0x7C000, 0, 0, -0x7C000 - K, 0, 0, 1},
        {"0x80 inside: +0.375, facing 0", 0x80, 0, 0, 0, K, 0, 0, 0},
        {"both: unchanged, facing 0", 0xC0, 0x20000, 0, 0, 0x20000, 0, 0, 0},
        {"0x10 and 0x20 limits 6.0", 0x10, 0, -6 * (int32_t)L, 6 * (int32_t)L, 0, -6 * (int32_t)L,
         0x60000 - K, 9},
        {"0x20 up", 0x20, 0, 0x50000, 0, 0, 0x50000 + K, 0, 9},
        {"0x8000 and 0x0800 on the depth", 0x8000, 0, 0, 0, 0, 0, -K, 9},
        {"0x0800 at 6.0: no step", 0x0800, 0, 0, 6 * (int32_t)L, 0, 0, 6 * (int32_t)L, 9},
        {"decay 1.2 -> 0.825, cleared", 0, 0x13333, 0, 0, 0, 0, 0, 9},
        {"decay 0.2 -> -0.175, kept", 0, 0x3333, 0, 0, 0x3333 - K, 0, 0, 9},
        {"decay -1.2 -> -0.825", 0, 0, -0x13333, 0, 0, -0x13333 + K, 0, 9},
        {"decay -0.075 -> 0.3, cleared", 0, 0, 0, -0x1333, 0, 0, 0, 9},
        {"decay 2.0 -> 1.625", 0, 0, 0, 0x20000, 0, 0, 0x20000 - K, 9},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        kernel(f);
        // Facing 9 is no real value. It serves as a marker, so a row expecting 9 proves that the
        // facing was not written at all.
        fighter(f, 9, 0, 0);
        // Height 0 is far from both the ceiling and the floor, so no bound or landing interferes
        // with the speeds.
        f.put32(A + act::HEIGHT, 0);
        f.put32(A + act::FLOOR, 300 * L);
        f.put8(A + act::ACTION, 52);
        f.put16(A + act::HELD, r.held);
        f.put32(A + act::VX, (uint32_t)r.vx);
        f.put32(A + act::VHEIGHT, (uint32_t)r.vy);
        f.put32(A + act::VDEPTH, (uint32_t)r.vz);
        f.run(vs::F_06096D18);
        EXPECT_EQ((int32_t)f.get32(A + act::VX), r.vx_after);
        EXPECT_EQ((int32_t)f.get32(A + act::VHEIGHT), r.vy_after);
        EXPECT_EQ((int32_t)f.get32(A + act::VDEPTH), r.vz_after);
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
        // The position moves by the speed after the step or the decay, not by the one stored
        // before the call.
        EXPECT_EQ(f.get32(A + act::X), 100 * L + (uint32_t)r.vx_after);  // x not mirrored
        EXPECT_EQ(f.get32(A + act::DEPTH), 50 * L + (uint32_t)r.vz_after);
    }
}

// Mode 37's bounds, landing, action switch at 4.0, pad starts and the event byte.
TEST(VsKind8C20ModesB, FreeMovementEnds) {
    // The column tail is the routine the mode ends in, and resets counts the calls of F_0606D6E8,
    // made when the action changes.
    struct row {
        const char *name;
        uint8_t event, action;
        uint16_t held, pressed;
        int32_t y, z, vx;
        int32_t y_after, z_after;
        uint8_t action_after;
        uint32_t tail;  // 0: returns
        int resets;
    };
    const int32_t F = 300 * (int32_t)L;
    // The action is chosen from the decayed speed: 0x46000 is 4.375, which decays to exactly 4.0
    // and counts as fast. A change between 52 and 54 brings one reset, and a fast fighter already
    // in 54 gets none. When 0x01 and 0x04 are pressed together, 0x01 wins.
    const row rows[] = {
        {"ceiling -384.0", 0, 52, 0, 0, -400 * (int32_t)L, 0, 0, -384 * (int32_t)L, 0, 52, 0, 0},
        {"depth below -256.0", 0, 52, 0, 0, 0, -300 * (int32_t)L, 0, 0, -256 * (int32_t)L, 52, 0, 0},
        {"depth above 1024.0", 0, 52, 0, 0, 0, 1100 * (int32_t)L, 0, 0, 1024 * (int32_t)L, 52, 0, 0},
        {"on the floor: lands before the rest", 0, 52, 0, 0x01, F, 0, 5 * (int32_t)L, F, 0, 52,
         vs::F_0606BDB8, 0},
        {"fast: 52 -> 54", 0, 52, 0, 0, 0, 0, -5 * (int32_t)L, 0, 0, 54, 0, 1},
        {"exactly 4.0 after the decay", 0, 52, 0, 0, 0, 0, 0x46000, 0, 0, 54, 0, 1},
        {"slow: 54 -> 52", 0, 54, 0, 0, 0, 0, 2 * (int32_t)L, 0, 0, 52, 0, 1},
        {"fast in 54 stays", 0, 54, 0, 0, 0, 0, 6 * (int32_t)L, 0, 0, 54, 0, 0},
        {"new 0x01: the sweep", 0, 52, 0, 0x05, 0, 0, 0, 0, 0, 52, vs::F_06094A98, 0},
        {"new 0x04: the charge", 0, 52, 0, 0x04, 0, 0, 0, 0, 0, 52, vs::F_06094A58, 0},
        {"event byte: only 0x20 held, starts still read", 1, 52, 0x10, 0x04, 0, 0, 0, 0x6000, 0, 52,
         vs::F_06094A58, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        kernel(f);
        fighter(f, 0, 0, 0);
        // With the event byte set the held buttons are replaced by 0x20. The row holds 0x10, yet
        // the height moves by +0.375 and not by -0.375.
        f.put8(k0::STORY_EVENT, r.event);
        f.put8(A + act::ACTION, r.action);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.put32(A + act::HEIGHT, (uint32_t)r.y);
        f.put32(A + act::DEPTH, (uint32_t)r.z);
        f.put32(A + act::VX, (uint32_t)r.vx);
        f.run(vs::F_06096D18);
        EXPECT_EQ((int32_t)f.get32(A + act::HEIGHT), r.y_after);
        EXPECT_EQ((int32_t)f.get32(A + act::DEPTH), r.z_after);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action_after);
        EXPECT_EQ(count(f, vs::F_0606D6E8), r.resets);
        // Each of the three possible endings is checked, so a tail of 0 means none was entered and
        // a wrong one is also caught.
        for (uint32_t t : {vs::F_0606BDB8, vs::F_06094A98, vs::F_06094A58})
            EXPECT_EQ(count(f, t), t == r.tail ? 1 : 0) << t;
        if (r.event) {
            EXPECT_EQ(f.get16(A + act::HELD), 0x20u);
        }
        // Landing leaves before the absolute value of the speed is taken. That is why the row with
        // speed 5.0 keeps action 52 and its new 0x01 is ignored.
        if (r.tail == vs::F_0606BDB8) {
            EXPECT_EQ(count(f, k0::F_0601BBBC), 0);
        }
    }
}

// Mode 38: back 4.0 and up 6.0 on frame 2 only; free movement at the end of any frame.
TEST(VsKind8C20ModesB, Lift) {
    // The position columns are absolute; the animation's end does not cancel the move of frame 2.
    struct row {
        const char *name;
        uint8_t facing, frame, end;
        uint32_t x_after, y_after;
    };
    const row rows[] = {
        {"frame 2, facing 0", 0, 2, 0, 96 * L, 194 * L},   {"frame 2, facing 1", 1, 2, 0, 104 * L, 194 * L},
        {"frame 1: still", 0, 1, 0, 100 * L, 200 * L},     {"frame 2 and the end", 0, 2, 1, 96 * L, 194 * L},
        {"the end on frame 0", 0, 0, 1, 100 * L, 200 * L},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        kernel(f);
        fighter(f, r.facing, r.frame, 0);
        f.put8(A + act::ANIM_END, r.end);
        f.run(vs::F_06096F9E);
        // Backwards is against the facing: facing 0 goes from 100.0 to 96.0 and facing 1 to 104.0.
        // The rise of 6.0 lowers the height value to 194.0.
        EXPECT_EQ(f.get32(A + act::X), r.x_after);
        EXPECT_EQ(f.get32(A + act::HEIGHT), r.y_after);
        // The whole call list is compared, so apart from the change to free movement the mode may
        // call nothing.
        EXPECT_EQ(called(f), r.end ? std::vector<uint32_t>{vs::F_06094B36} : std::vector<uint32_t>{});
    }
}

// Mode 39: both objects 192.0 ahead in the lane's depth (any other lane leaves the depth as the set-up
// left it); each allocation on its own, sound 31 only with the second.
TEST(VsKind8C20ModesB, DepthLaneStrike) {
    // The column z is the expected depth of both objects; the filler value marks the lane for
    // which no depth is written.
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t lane;
        std::vector<uint32_t> runs;  // O1 / O2 or 0 for a refused allocation
        uint32_t z;
    };
    const row rows[] = {
        {"lane 0 from depth 300.0", 0, 0, {O1, O2}, 0},
        {"lane 1, facing 1", 1, 1, {O1, O2}, 96 * L},
        {"lane 2", 0, 2, {O1, O2}, 192 * L},
        {"lane 3: depth unwritten", 0, 3, {O1, O2}, 0xEEEEEEEEu},
        {"second refused: no sound", 0, 0, {O1, 0}, 0},
        {"first refused: the second and the sound", 0, 1, {0, O2}, 96 * L},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        kernel(f, r.runs);
        fighter(f, r.facing, 21, 0);
        // Depth 300.0 matches none of the lanes, so an object that copied the fighter's depth
        // would be noticed.
        f.put32(A + act::DEPTH, 300 * L);
        // In this mode the lane number is read from the AX field, as a plain integer.
        f.put32(A + act::AX, r.lane);
        f.run(vs::F_06096FDE);
        // Two allocations are tried in every row: a refused first one must not stop the second.
        ASSERT_EQ(count(f, k0::F_06009478), 2);
        // The entry is picked by its position in the call list, so an additional call before it
        // would break this check.
        EXPECT_EQ(f.calls[1].r[7], vs::F_0607C6E2);
        const bool one = r.runs[0] != 0, two = r.runs[1] != 0;
        EXPECT_EQ(count(f, k0::F_060082B4), two ? 1 : 0);
        if (two) {
            EXPECT_EQ(f.calls.back().addr, k0::F_060082B4);
            EXPECT_EQ(f.calls.back().r[4], 31u);
        }
        EXPECT_EQ(count(f, vs::F_0607052C), (one ? 1 : 0) + (two ? 1 : 0));
        // From x 100.0 the objects go to 292.0 for facing 0 and to -92.0 for facing 1, the latter
        // as a wrapped unsigned value.
        const uint32_t x = r.facing ? 100 * L - 0xC00000u : 100 * L + 0xC00000u;  // 192.0 ahead
        if (one) {
            EXPECT_EQ(f.get32(O1 + obj::X), x);
            EXPECT_EQ(f.get32(O1 + obj::HEIGHT), 200 * L);
            EXPECT_EQ(f.get32(O1 + obj::DEPTH), r.z);
            EXPECT_EQ(f.get8(O1 + obj::KIND), 3u);
            EXPECT_EQ(f.get8(O1 + obj::ANIMATION), 217u);
            EXPECT_EQ(f.get8(O1 + obj::STEP), 0u);
            // The first object takes the fighter's own colour word, while the second gets a fixed
            // one.
            EXPECT_EQ(f.get16(O1 + obj::COLOUR), 0x0123u);
            EXPECT_EQ(f.get32(O1 + obj::ADEPTH), 0u);
            expect_owned(f, O1, r.facing, 11, true);
        }
        if (two) {
            EXPECT_EQ(f.get32(O2 + obj::X), x);
            EXPECT_EQ(f.get32(O2 + obj::DEPTH), r.z);
            EXPECT_EQ(f.get16(O2 + obj::LIFE), 192u);
            EXPECT_EQ(f.get16(O2 + obj::COUNTER), 60u);
            EXPECT_EQ(f.get8(O2 + obj::STEP), 21u);
            EXPECT_EQ(f.get8(O2 + obj::BOX_PATTERN), 2u);
            EXPECT_EQ(f.get16(O2 + obj::COLOUR), 0x1850u);
            EXPECT_EQ(f.get32(O2 + obj::ADEPTH), 8u);
            // The second object has no parent link, although it still takes the fighter's bit.
            EXPECT_EQ(f.get32(O2 + obj::PARENT), 0u);
            EXPECT_EQ(f.get8(O2 + obj::BIT), 3u);
            EXPECT_EQ(f.get16(O2 + obj::DEPTH_BIAS), 0u);  // cleared by the set-up, not written
        }
    }
    // The end on frame 21 stands the fighter and makes nothing; other frames and ticks do nothing.
    for (int c = 0; c < 3; ++c) {
        // Case 0 has the end flag on frame 21's first tick, case 1 is one tick late and case 2 one
        // frame early. Runs are available in all three, so an object that is wrongly made would
        // show in the call list.
        SCOPED_TRACE(c);
        guest_fixture f(&vs_module);
        kernel(f, {O1, O2});
        fighter(f, 0, c == 2 ? 20 : 21, c == 1 ? 1 : 0);
        f.put8(A + act::ANIM_END, c == 0);
        f.run(vs::F_06096FDE);
        EXPECT_EQ(called(f), c == 0 ? std::vector<uint32_t>{vs::F_0606BAF8} : std::vector<uint32_t>{});
    }
}

// Mode 40: afterimages on ticks 0, 3, 6 of frame 2, the height speed bent inside +-4.0 (tested before the
// step), the contact cut, the floor clamp on every frame, the fall or the landing at the end.
TEST(VsKind8C20ModesB, DashWithAfterimages) {
    // The frame and timer columns after the call show the contact cut; tail is the ending routine,
    // or 0 when the mode returns.
    struct row {
        const char *name;
        uint8_t frame, contacts, end;
        int16_t timer;
        uint16_t held;
        int32_t vy, y;
        bool image;
        int32_t vy_after, y_after;
        uint8_t frame_after;
        int16_t timer_after;
        uint32_t tail;
    };
    const int32_t F = 300 * (int32_t)L, H = 200 * (int32_t)L;
    // The limit is tested on the old speed, so -3.75 still gets its 0.5 and ends at -4.25, while
    // -4.0 stays. With both buttons the steps cancel. In the clamp row 296.0 + 8.0 = 304.0 is put
    // back to 300.0, and F + 1 is the smallest step below the floor.
    const row rows[] = {
        {"tick 0: an image, moves", 2, 0, 0, 0, 0, 0, H, true, 0, H, 2, 0, 0},
        {"tick 4: none", 2, 0, 0, 4, 0, 0, H, false, 0, H, 2, 4, 0},
        {"tick 6: an image", 2, 0, 0, 6, 0, 0, H, true, 0, H, 2, 6, 0},
        {"0x10 at -3.75: to -4.25", 2, 0, 0, 1, 0x10, -0x3C000, H, false, -0x44000, H - 0x44000, 2, 1, 0},
        {"0x10 at -4.0: no bend", 2, 0, 0, 1, 0x10, -0x40000, H, false, -0x40000, H - 0x40000, 2, 1, 0},
        {"0x20 at 3.75: to 4.25", 2, 0, 0, 1, 0x20, 0x3C000, H, false, 0x44000, H + 0x44000, 2, 1, 0},
        {"both: back where it was", 2, 0, 0, 1, 0x30, 0x10000, H, false, 0x10000, H + 0x10000, 2, 1, 0},
        {"a contact on tick 3: the next frame", 2, 0x04, 0, 3, 0, 0, H, true, 0, H, 3, 0, 0},
        {"contact bit 3 only: ignored", 2, 0x08, 0, 3, 0, 0, H, true, 0, H, 2, 3, 0},
        {"below the floor in the dash: clamped", 2, 0, 0, 1, 0, 8 * (int32_t)L, F - 4 * (int32_t)L, false,
         8 * (int32_t)L, F, 2, 1, 0},
        {"frame 1: no move, clamped", 1, 0x07, 0, 0, 0x10, 5 * (int32_t)L, F + 1, false, 5 * (int32_t)L, F, 1,
         0, 0},
        {"end above the floor: fall", 1, 0, 1, 0, 0, 0, H, false, 0, H, 1, 0, vs::F_0606BE84},
        {"end on the floor: landing", 1, 0, 1, 0, 0, 0, F, false, 0, F, 1, 0, vs::F_0606BDB8},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        kernel(f);
        fighter(f, 1, r.frame, r.timer);
        f.put8(A + act::ACTION, 218);
        // Only the low three contact bits cut the dash, and only on frame 2: bit 3 alone is
        // ignored, and 0x07 on frame 1 changes nothing.
        f.put8(A + act::CONTACTS, r.contacts);
        f.put8(A + act::ANIM_END, r.end);
        f.put16(A + act::HELD, r.held);
        f.put32(A + act::VX, 8 * L);
        f.put32(A + act::VHEIGHT, (uint32_t)r.vy);
        f.put32(A + act::HEIGHT, (uint32_t)r.y);
        f.put16(REQ + 40, 0x4444);
        f.run(vs::F_06097290);
        EXPECT_EQ(count(f, vs::F_060793C4), r.image ? 1 : 0);
        EXPECT_EQ((int32_t)f.get32(A + act::VHEIGHT), r.vy_after);
        EXPECT_EQ((int32_t)f.get32(A + act::HEIGHT), r.y_after);
        // The test uses the frame before the call. In the row where a contact moves on to frame 3,
        // the dash step of 8.0 is still made.
        EXPECT_EQ(f.get32(A + act::X), r.frame == 2 ? 92 * L : 100 * L);  // facing 1: backwards
        EXPECT_EQ(f.get8(A + act::FRAME), r.frame_after);
        EXPECT_EQ((int16_t)f.get16(A + act::FRAME_TIMER), r.timer_after);
        for (uint32_t t : {vs::F_0606BE84, vs::F_0606BDB8}) EXPECT_EQ(count(f, t), t == r.tail ? 1 : 0) << t;
        if (!r.image) continue;
        EXPECT_EQ(first(f, vs::F_060793C4)->r[4], REQ);
        // The request names the fighter as its owner, a field that the effects of modes 34 and 35
        // leave as it was.
        EXPECT_EQ(f.get32(REQ + 0), A);
        EXPECT_EQ(f.get32(REQ + 4), 100 * L);  // before the move
        // The image stays at the height from before the move, like its x.
        EXPECT_EQ(f.get32(REQ + 8), (uint32_t)r.y);
        EXPECT_EQ(f.get32(REQ + 12), 50 * L);
        EXPECT_EQ(f.get32(REQ + 36), 0u);
        EXPECT_EQ(f.get16(REQ + 42), 0x100u);
        EXPECT_EQ(f.get16(REQ + 48), 8u);
        EXPECT_EQ(f.get8(REQ + 52), 218u);
        // The request is filled before the contact cut: in the row that ends on frame 3 this byte
        // is still 2.
        EXPECT_EQ(f.get8(REQ + 53), 2u);
        EXPECT_EQ(f.get8(REQ + 54), 59u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1923u);
        EXPECT_EQ(f.get8(REQ + 55), 1u);
        EXPECT_EQ(f.get16(REQ + 46), 9u);
        EXPECT_EQ(f.get16(REQ + 40), 0x4444u);
    }
}
