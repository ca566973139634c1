// VS.BIN's fighter kind 9B480: the motion routine that draws a line from the hand to a steered target
// point on frame 2, places a growing object at the hand on tick 0 and a burst at the target on even
// ticks, moves the target and ends in standing or the kind's action 52 starter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kind9b480_cases.h"

namespace {

using namespace k9b480;

// LINE is the routine's own entry, and the inner entries further down are points inside its body.
// REQ is the block the line call receives in R4. As the checks below read it, three longs of start
// point come first, then three longs of end point, a halfword at 24 that the routine writes and a
// halfword at 26 that it leaves alone.
constexpr uint32_t LINE = 0x0609CE74;
constexpr uint32_t REQ = vs::LINE_REQUEST;

// The routine's callees, recorded; the remainder is the signed one; the allocator finds `run`.
void stubs(guest_fixture &f, uint32_t run) {
    // The last argument lists callees that only need to be recorded: the line call, the call that
    // follows a burst, the two end jumps and the sound. `run` is what the allocator hands back on
    // every call, so with a nonzero run the hand object and the burst of tick 0 land on the same
    // block. Tests that check both objects' fields have to replace the allocator stub.
    stub_allocation(f, run, {vs::F_06070E98, vs::F_0607052C, vs::F_0606BAF8, vs::F_0609B7E2, k0::F_060082B4});
    // The divisor comes in R0 and the dividend in R1, and the remainder goes back in R0. C++
    // division truncates toward zero, so -1 % 2 gives -1 and not 1, which a test against zero
    // still sees as "not a multiple". The zero divisor is caught first because the host's % is
    // undefined for it.
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// On frame 2 at x 100.0, height 50.0 on its floor, depth 48.0; the target at (200.0, 60.0, 300.0).
void fighter(guest_fixture &f, int16_t timer, uint8_t facing = 0) {
    // Frame 2 is the frame on which the routine does its work, so this is the base state that the
    // tests then bend. A test that needs another frame, end flag, height or scale must write it
    // after this call, or it is overwritten here.
    f.put8(A + act::FRAME, 2);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put8(A + act::FACING, facing);
    // Positions are 16.16 fixed point: 0x00320000 is 50.0 and 0x00640000 is 100.0. Height shrinks
    // going up, so the fighter is above the floor when its height is less than the floor value.
    // Here the two are equal, which puts it exactly on the floor.
    f.put32(A + act::FLOOR, 0x00320000);
    f.put32(A + act::X, 0x00640000);
    f.put32(A + act::HEIGHT, 0x00320000);
    f.put32(A + act::DEPTH, 0x00300000);
    // For this routine the three velocity fields hold the steered target as an absolute point, not
    // a speed. The tests read the target's movement from here, while the fighter's own X has to
    // stay as it was.
    f.put32(A + act::VX, 0x00C80000);
    f.put32(A + act::VHEIGHT, 0x003C0000);
    f.put32(A + act::VDEPTH, 0x012C0000);
    f.put16(A + act::SCALE, 0x00C0);
    // The two axis scales are 8.8 fixed point, 1.0 across and 0.5 up. They differ on purpose of
    // the hand-point check: using the wrong one would give 10.0 across or 124.0 up in place of
    // 20.0 and 62.0.
    f.put16(A + act::SCALE_X, 0x0100);
    f.put16(A + act::SCALE_Y, 0x0080);
    // These three are copied into the burst. Their values are all different, so a copy from the
    // wrong field shows up in the burst's checks.
    f.put16(A + act::DEPTH_BIAS, 10);
    f.put8(A + act::BIT, 5);
    f.put8(A + act::SAVED_SIDE, 7);
}

// Flattens the record to addresses in call order, so one comparison with a list checks which calls
// were made, how many and in what order.
std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> out;
    for (const call_rec &r : f.calls) out.push_back(r.addr);
    return out;
}

// The end: standing on or below the floor, the action 52 starter one unit above; the flag compared
// as a signed byte with 1 only. Off frame 2 nothing happens.
TEST(VsKind9B480Line, EndsAndOtherFrames) {
    // `above` counts raw 16.16 units, not whole pixels, so 1 is the smallest step off the floor:
    // the height becomes 0x0031FFFF. That puts the rows right at the boundary of the comparison,
    // where a test for "less or equal" in place of "less" would pick the other jump.
    struct row {
        const char *name;
        uint8_t end, frame;
        int32_t above;  // floor - height
        uint32_t jump;  // 0 = a plain return
    };
    // The three ending rows differ only in height, at 0, -1 and 1 unit, and so pin the choice
    // between the two jumps. The other rows keep off frame 2, so the frame's own calls cannot hide
    // a wrong reading of the end flag.
    const row rows[] = {
        {"ended on the floor: standing", 1, 2, 0, vs::F_0606BAF8},
        {"ended below the floor: standing", 1, 2, -1, vs::F_0606BAF8},
        {"ended one unit above: the starter", 1, 2, 1, vs::F_0609B7E2},
        {"end flag 2 on frame 3: nothing", 2, 3, 0, 0},
        {"end flag 0x81 on frame 0: nothing", 0x81, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 0);
        f.put8(A + act::ANIM_END, r.end);
        f.put8(A + act::FRAME, r.frame);
        f.put32(A + act::HEIGHT, (uint32_t)(0x00320000 - r.above));
        f.c.r[4] = A;
        f.run(LINE);
        // An ending must make exactly one call, with the fighter still in R4. The timer is 0 here,
        // a tick which would otherwise bring the sound, both objects and the line, so the size
        // check also proves that the end test comes before the frame's work.
        if (r.jump) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, r.jump);
            EXPECT_EQ(f.calls[0].r[4], A);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        f.expect_ram_only({});
    }
}

// The ticks of frame 2: sound 33 on multiples of 6, the hand object on 0, the burst on even ticks,
// the line on every one, all in that order; negative remainders keep their sign.
TEST(VsKind9B480Line, TicksOfFrameTwo) {
    // The last three are expected call counts for a single run at that timer value, each 0 or 1.
    struct row {
        int16_t timer;
        int sounds, hands, bursts;
    };
    // Timer 6 sounds and bursts but places no hand object, so the hand object depends on the timer
    // being 0 and not on a multiple of 6. Timer -2 leaves -2 from 6 and 0 from 2, hence a burst
    // without a sound. Timer -3 leaves -3 and -1, hence neither.
    const row rows[] = {{0, 1, 1, 1},  {1, 0, 0, 0},  {2, 0, 0, 1},  {3, 0, 0, 0}, {6, 1, 0, 1},
                        {-1, 0, 0, 0}, {-2, 0, 0, 1}, {-6, 1, 0, 1}, {-3, 0, 0, 0}};
    for (const row &r : rows) {
        SCOPED_TRACE("timer " + std::to_string(r.timer));
        // The fixture is new for each row because the calls pile up in its record, and counts from
        // an earlier timer would spoil the next.
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, r.timer);
        f.c.r[4] = A;
        f.run(LINE);
        EXPECT_EQ(count(f, k0::F_060082B4), r.sounds);
        if (r.sounds) {
            EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 33u);
        }
        // Both objects come from the same allocator with the same R4, R5 and R6. R7 is the one
        // argument that tells them apart, so the count goes by R7 and not by the call's address.
        int hands = 0, bursts = 0;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 3u);
                hands += c.r[7] == vs::F_0607D16C;
                bursts += c.r[7] == vs::F_0607C6E2;
            }
        EXPECT_EQ(hands, r.hands);
        EXPECT_EQ(bursts, r.bursts);
        EXPECT_EQ(count(f, vs::F_06070E98), 1);
        // This call belongs to the burst and must not be made for the hand object: on timer 1 it
        // is absent, on timer 2 it is made once.
        EXPECT_EQ(count(f, vs::F_0607052C), r.bursts);
    }
    {
        // On tick 0 every branch is taken, so this one run fixes the full order of 19 calls. The
        // positions used below follow from it: 0 and 10 are the remainders, 2 and 11 the size
        // calls, 3 and 12 the allocations, 4 to 8 and 13 to 17 the set-ups, 9 the line, 18 the
        // burst's last call.
        SCOPED_TRACE("tick 0: the order of the calls");
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 0);
        f.c.r[4] = A;
        f.run(LINE);
        const std::vector<uint32_t> setups = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                                              vs::F_0606DEB0};
        std::vector<uint32_t> want = {k0::F_0601B7A4, k0::F_060082B4, k0::F_060094F4, k0::F_06009478};
        want.insert(want.end(), setups.begin(), setups.end());
        want.insert(want.end(), {vs::F_06070E98, k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478});
        want.insert(want.end(), setups.begin(), setups.end());
        want.push_back(vs::F_0607052C);
        EXPECT_EQ(callees(f), want);
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_0601B7A4) {
                // The dividend is the frame timer, which is 0 in this run.
                EXPECT_EQ(c.r[1], 0u);
            }
        // The divisors show which remainder is which: 6 belongs to the sound test, 2 to the burst
        // test.
        EXPECT_EQ(f.calls[0].r[0], 6u);
        EXPECT_EQ(f.calls[10].r[0], 2u);
        EXPECT_EQ(f.calls[9].r[4], REQ);
        // Both objects ask for 320 bytes. The compare masks R4 to its low half, so the upper half
        // is left open and a difference there does not fail the test.
        for (size_t k : {2u, 11u}) EXPECT_EQ(f.calls[k].r[4] & 0xFFFF, 320u) << k;
        for (size_t k = 0; k < 5; ++k) {
            // Each set-up gets its own part of the object, at these byte offsets from the block's
            // start. The same offsets hold for both objects, and as the stub returns O twice, both
            // groups of five are compared with the same base.
            const uint32_t off[5] = {0, 76, 100, 120, 196};
            EXPECT_EQ(f.calls[4 + k].r[4], O + off[k]) << k;
            EXPECT_EQ(f.calls[13 + k].r[4], O + off[k]) << k;
        }
    }
}

// The line and the two objects: the hand point in front (by the facing) and above, the target as the
// line's end and the burst's place, the fields in full, the scales divided toward zero.
TEST(VsKind9B480Line, LineAndObjects) {
    // `scale` is signed because the rows test the rounding of negative values. The two results are
    // kept as the halfwords found in memory, so -1 appears as 0xFFFF.
    struct row {
        const char *name;
        uint8_t facing;
        int16_t scale;
        uint16_t hand_scale, burst_scale;
    };
    // The hand object gets scale / 8, the burst 3 x (scale / 4): 192 gives 24 and 144. With -9 the
    // quotients are -1 and -2, so the burst holds -6, or 0xFFFA. With -3 both are 0, which an
    // arithmetic shift would turn into -1. It also fixes the order of the steps, since multiplying
    // first would give -9 / 4 = -2.
    const row rows[] = {
        {"facing 0, scale 0xC0", 0, 0x00C0, 0x0018, 0x0090},
        {"facing 1, scale -9: -1 and 3 x -2", 1, -9, 0xFFFF, 0xFFFA},
        {"facing 1, scale -3: 0 and 0", 1, -3, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // The hand object is tried at two places while the burst stays at O + 0x400, so its fields
        // must follow the address the allocator returned. The blocks are at least 0x200 bytes
        // apart and an object takes 320 (0x140), so the burst cannot overwrite the hand object
        // before it is checked.
        for (uint32_t hand_run : {O, O + 0x200}) {
            guest_fixture f(&vs_module);
            stub_allocation(f, 0, {vs::F_06070E98, vs::F_0607052C, k0::F_060082B4});
            f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = 0; });
            int n = 0;
            // This replaces the allocator stub set just above. The first call gets the hand
            // object's block and a later one the burst's, which relies on the hand object being
            // allocated first. `n` is captured by reference and must outlive the run.
            f.stub(k0::F_06009478, [&n, hand_run](sh2_ctx &c) { c.r[0] = n++ == 0 ? hand_run : O + 0x400; });
            // The fill covers both blocks, so any field the routine leaves alone still reads 0xAB,
            // and a zero found later must have been written by the routine.
            f.fill(O, O + 0x600, 0xAB);
            // A marker in the halfword just past the last field the routine writes. It must
            // survive, which shows that the write at offset 24 is a halfword and not a long.
            f.put16(REQ + 26, 0x1234);
            fighter(f, 0, r.facing);
            f.put16(A + act::SCALE, (uint16_t)r.scale);
            f.c.r[4] = A;
            f.run(LINE);
            // The hand lies 20.0 in front, scaled by 1.0. Facing 0 looks toward larger x and gives
            // 120.0, facing 1 gives 80.0.
            const uint32_t hx = r.facing ? 0x00500000u : 0x00780000u;  // 100.0 -/+ 20.0
            // 50.0 - 62.0 is -12.0, so the unsigned subtraction wraps to 0xFFF40000. That is the
            // bit pattern the routine must store for a negative height.
            const uint32_t hy = 0x00320000u - 0x003E0000u;             // 124.0 x 0.5 above
            // 44.0, which is 4.0 less than the fighter's depth of 48.0. This offset does not
            // change with the facing or with the rows' scale.
            const uint32_t hz = 0x002C0000u;
            EXPECT_EQ(f.get32(REQ + 0), hx);
            EXPECT_EQ(f.get32(REQ + 4), hy);
            EXPECT_EQ(f.get32(REQ + 8), hz);
            // The end of the line is the target as it stood when the tick began. By the time of
            // this check the target itself has already moved on by 24.0.
            EXPECT_EQ(f.get32(REQ + 12), 0x00C80000u);
            EXPECT_EQ(f.get32(REQ + 16), 0x003C0000u);
            EXPECT_EQ(f.get32(REQ + 20), 0x012C0000u);
            EXPECT_EQ(f.get16(REQ + 24), 0x1858u);
            EXPECT_EQ(f.get16(REQ + 26), 0x1234u);
            // the hand object
            const uint32_t H = hand_run;
            EXPECT_EQ(f.get16(H + obj::LIFE), 16u);
            EXPECT_EQ(f.get8(H + obj::KIND), 0u);
            EXPECT_EQ(f.get8(H + obj::STEP), 28u);
            EXPECT_EQ(f.get8(H + obj::BOX_PATTERN), 4u);
            EXPECT_EQ(f.get16(H + obj::COLOUR), 0x1850u);
            EXPECT_EQ(f.get32(H + obj::X), hx);
            EXPECT_EQ(f.get32(H + obj::HEIGHT), hy);
            EXPECT_EQ(f.get32(H + obj::DEPTH), hz);
            // Five longs are cleared and the sixth, at 156, is set to 16. As the block was filled
            // beforehand, each zero here is a real write.
            for (uint32_t o : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(f.get32(H + o), 0u) << o;
            EXPECT_EQ(f.get32(H + 156), 16u);
            EXPECT_EQ(f.get8(H + obj::FACING), r.facing);
            EXPECT_EQ(f.get16(H + obj::SCALE), r.hand_scale);
            EXPECT_EQ(f.get8(H + obj::ANIMATION), 0xABu);  // left as the block held it
            EXPECT_EQ(f.get32(H + obj::PARENT), 0xABABABABu);
            // the burst at the target (before the target moves)
            const uint32_t B = O + 0x400;
            // The burst is built like the hand object but differs in its fields: it sets an
            // animation and a counter, and its nonzero long is the one at 152 and not the one at
            // 156.
            EXPECT_EQ(f.get8(B + obj::KIND), 0u);
            EXPECT_EQ(f.get8(B + obj::ANIMATION), 71u);
            EXPECT_EQ(f.get8(B + obj::STEP), 6u);
            EXPECT_EQ(f.get16(B + obj::COUNTER), 32u);
            EXPECT_EQ(f.get16(B + obj::COLOUR), 0x1840u);
            // Still 200.0, although the same run moves the target to 224.0 or 176.0. The burst
            // must therefore be placed before the target's step; the other way round it would
            // appear 24.0 away from the end of the line.
            EXPECT_EQ(f.get32(B + obj::X), 0x00C80000u);
            EXPECT_EQ(f.get32(B + obj::HEIGHT), 0x003C0000u);
            EXPECT_EQ(f.get32(B + obj::DEPTH), 0x012C0000u);
            for (uint32_t o : {136u, 140u, 144u, 148u, 156u}) EXPECT_EQ(f.get32(B + o), 0u) << o;
            EXPECT_EQ(f.get32(B + 152), 23u);
            EXPECT_EQ(f.get8(B + obj::FACING), r.facing);
            EXPECT_EQ(f.get16(B + obj::DEPTH_BIAS), 10u);
            EXPECT_EQ(f.get16(B + obj::SCALE), r.burst_scale);
            EXPECT_EQ(f.get8(B + obj::BIT), 5u);
            EXPECT_EQ(f.get8(B + obj::SAVED_SIDE), 7u);
            // The last call takes the fighter in R4 and the new burst in R5. The pointer is
            // asserted before use because `first` has nothing to return if the call was not made.
            const call_rec *copy = first(f, vs::F_0607052C);
            ASSERT_TRUE(copy);
            EXPECT_EQ(copy->r[4], A);
            EXPECT_EQ(copy->r[5], B);
        }
    }
}

// The target's step: 0x00180000 (24.0) forward by the facing, depth by 0x0010 / 0x0020 (both cancel),
// the limits -256.0 and 1024.0 on every step; the same with or without a free run.
TEST(VsKind9B480Line, TargetSteps) {
    // `z` is the target's depth before the tick; the last two are its x and depth afterwards. The
    // start x is the same 200.0 in every row, so want_x depends on the facing alone.
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t held;
        uint32_t z, want_x, want_z;
    };
    // The limits apply after the pad's step and are themselves allowed values. -232.0 - 24.0 lands
    // on -256.0 and stays, -231.0 - 24.0 gives -255.0 and is inside, 1001.0 + 24.0 gives 1025.0
    // and is cut to 1024.0. The rows without a pad bit show that a depth already outside is pulled
    // back too.
    const row rows[] = {
        {"facing 0, no pad", 0, 0, 0x012C0000, 0x00E00000, 0x012C0000},
        {"facing 1: toward smaller x", 1, 0, 0x012C0000, 0x00B00000, 0x012C0000},
        {"facing 0x80 counts as 1", 0x80, 0, 0x012C0000, 0x00B00000, 0x012C0000},
        {"0x0010: deeper", 0, 0x0010, 0x012C0000, 0x00E00000, 0x01440000},
        {"0x0020: nearer", 0, 0x0020, 0x012C0000, 0x00E00000, 0x01140000},
        {"both: unchanged", 0, 0x0030, 0x012C0000, 0x00E00000, 0x012C0000},
        {"below -256.0 raised, no pad", 0, 0, 0xFE000000, 0x00E00000, 0xFF000000},
        {"at -256.0, pushed nearer", 0, 0x0020, 0xFF000000, 0x00E00000, 0xFF000000},
        {"-232.0, pushed nearer: -256.0 kept", 0, 0x0020, 0xFF180000, 0x00E00000, 0xFF000000},
        {"-231.0, pushed nearer: inside", 0, 0x0020, 0xFF190000, 0x00E00000, 0xFF010000},
        {"above 1024.0 lowered", 0, 0, 0x05000000, 0x00E00000, 0x04000000},
        {"1000.0, pushed deeper: 1024.0 kept", 0, 0x0010, 0x03E80000, 0x00E00000, 0x04000000},
        {"1001.0, pushed deeper: lowered", 0, 0x0010, 0x03E90000, 0x00E00000, 0x04000000},
        {"999.0, pushed deeper: inside", 0, 0x0010, 0x03E70000, 0x00E00000, 0x03FF0000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // Timer 1 is odd and not 0, so neither object is due on this tick and the target's step is
        // seen by itself. The result must be the same whatever the allocator would return.
        for (uint32_t run : {O, 0u}) {
            guest_fixture f(&vs_module);
            stubs(f, run);
            fighter(f, 1, r.facing);
            f.put16(A + act::HELD, r.held);
            f.put32(A + act::VDEPTH, r.z);
            f.put32(A + act::VX, 0x00C80000);
            f.c.r[4] = A;
            f.run(LINE);
            EXPECT_EQ(f.get32(A + act::VX), r.want_x);
            EXPECT_EQ(f.get32(A + act::VHEIGHT), 0x003C0000u);
            EXPECT_EQ(f.get32(A + act::VDEPTH), r.want_z);
            // The fighter itself stays put; what moves is the target.
            EXPECT_EQ(f.get32(A + act::X), 0x00640000u);
        }
    }
    {
        // Both allocations are still tried when the first one fails. A zero result skips the
        // set-ups and the burst's last call, and nothing else: the line is drawn and the target
        // still goes from 200.0 to 224.0.
        SCOPED_TRACE("tick 0 with no run: no set-ups, the line and the step all the same");
        guest_fixture f(&vs_module);
        stubs(f, 0);
        fighter(f, 0);
        f.c.r[4] = A;
        f.run(LINE);
        EXPECT_EQ(count(f, k0::F_06009478), 2);
        EXPECT_EQ(count(f, vs::F_0606DDF4), 0);
        EXPECT_EQ(count(f, vs::F_0607052C), 0);
        EXPECT_EQ(count(f, vs::F_06070E98), 1);
        EXPECT_EQ(f.get32(A + act::VX), 0x00E00000u);
    }
}

// Inner entries with the whole frame pushed (R14, R13, R12, R11, PR, MACL) and R14 the fighter.
void frame_of(guest_fixture &f, int words) {
    // The words are in push order, so R14 lies deepest and MACL on top, and `words` says how many
    // pushes had been made at the entry being tested. The values all differ, so a pop into the
    // wrong register is caught when the registers are checked after the run.
    const uint32_t saved[6] = {0x1414, 0x1313, 0x1212, 0x1111, 0x0600A000, 0x4D4D};
    for (int i = 0; i < words; ++i) f.push_arg(saved[i]);
    // An inner entry starts past the code that would have set these registers, so the test has to
    // supply them. This must come after the pushes only in the sense of the frame: the stack holds
    // the caller's values, the registers the routine's own.
    f.c.r[14] = A;
    f.c.r[11] = 0;
    f.c.r[12] = 0x10;
}

// These entries are return points of calls inside the routine. Each row supplies in R0, R4 and R13
// what the code from there on takes over, and the expected list starts with the first call made
// after that point.
TEST(VsKind9B480Line, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        int16_t timer;
        uint32_t r0, r4, r13;
        std::vector<uint32_t> want;  // the calls made
        uint32_t setup_r4;           // R4 of the first set-up called (0 = none)
    };
    // The burst rows run with timer 1, a tick on which the whole routine would make no burst. They
    // still make one because they enter past the even test, and the list shortens by one set-up
    // for each one skipped.
    const row rows[] = {
        {"0609D014: the line's slot, no draw, the even test",
         vs::F_0609D014,
         1,
         0,
         0,
         0,
         {k0::F_0601B7A4},
         0},
        {"0609D076: the size call's slot, R0 the count",
         vs::F_0609D076,
         1,
         3,
         0,
         0,
         {k0::F_06009478, vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0,
          vs::F_0607052C},
         O},
        {"0609D09E: the first set-up's slot",
         vs::F_0609D09E,
         1,
         0,
         0,
         O,
         {vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C},
         O + 76},
        {"0609D0A6: the second set-up's slot",
         vs::F_0609D0A6,
         1,
         0,
         O,
         O,
         {vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C},
         O + 100},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stubs(f, O);
        // Replaces the signed remainder with a constant 1, so an entry that still meets a
        // remainder test finds "not a multiple". That is why the first row makes the one remainder
        // call and no burst.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = 1; });
        fighter(f, r.timer);
        frame_of(f, 6);
        f.c.r[0] = r.r0;
        f.c.r[4] = r.r4;
        f.c.r[13] = r.r13;
        f.run_raw(r.entry);
        EXPECT_EQ(callees(f), r.want);
        if (r.setup_r4) {
            // From the size call's return point the allocation comes first, so the first set-up is
            // call 1; in the two later rows it is call 0.
            EXPECT_EQ(f.calls[r.entry == vs::F_0609D076 ? 1 : 0].r[4], r.setup_r4);
            EXPECT_EQ(f.get8(O + obj::ANIMATION), 71u);
        }
        if (r.entry == vs::F_0609D076) {
            // The 3 given in R0 as the size call's result must reach the allocator as R6.
            EXPECT_EQ(f.calls[0].r[6], 3u);
        }
        // Every row runs on through the target's step and the exit, so the same end state holds
        // for all: x at 224.0, the stack back at its top and the saved registers restored from the
        // frame.
        EXPECT_EQ(f.get32(A + act::VX), 0x00E00000u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x1414u);
        EXPECT_EQ(f.c.r[11], 0x1111u);
        EXPECT_EQ(f.c.macl, 0x4D4Du);
    }
    // The common exit past the MACL pop: PR, R11, R12, then R13, R14.
    for (int words : {5, 2}) {
        SCOPED_TRACE(words == 5 ? "0609D1DC" : "0609D1E2");
        guest_fixture f(&vs_module);
        stubs(f, O);
        frame_of(f, words);
        f.c.macl = 0x99;
        // With five words the return address is popped from the frame, so it is the 0x0600A000
        // pushed there. With two, PR has already been popped and the live register is used, which
        // must be read before the run.
        const uint32_t pr = words == 5 ? 0x0600A000u : f.c.pr;
        EXPECT_EQ(gt_hex(f.run_raw(words == 5 ? vs::F_0609D1DC : vs::F_0609D1E2)), gt_hex(pr));
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x1414u);
        EXPECT_EQ(f.c.r[13], 0x1313u);
        // Both entries lie past the MACL pop, so the value set before the run must remain.
        EXPECT_EQ(f.c.macl, 0x99u);
        EXPECT_TRUE(f.calls.empty());
    }
}

// Every inner entry continues from its step: the calls it makes from there, one field its step writes
// and the field before it left as the fill. The remainders are all 1 (no sound, no burst) unless the
// entry is past the test; R13 is the object, the frame pushed as far as the entry lies.
TEST(VsKind9B480Line, InnerEntriesBySteps) {
    const std::vector<uint32_t> SET = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                                       vs::F_0606DEB0};
    // `a` is taken by value, so joining lists leaves the shared ones such as SET unchanged for the
    // next row.
    auto cat = [](std::vector<uint32_t> a, const std::vector<uint32_t> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // What is left of a tick once the hand object is done: the line, then the even test, which
    // answers 1 here and so ends the calls. WHOLE puts the sound test in front of it.
    const std::vector<uint32_t> LINE_ON = {vs::F_06070E98, k0::F_0601B7A4};
    const std::vector<uint32_t> WHOLE = cat({k0::F_0601B7A4}, LINE_ON);
    // `words` is 6 in the body, 2 where the routine still has pushes to make and 1 at the final
    // jumps, where R14 alone is left to pop. `r0` stands for the result of the call just skipped.
    // `timer` is 0 where the entry still has to pass the hand object's own test, which reads the
    // timer and not a remainder.
    struct row {
        const char *name;
        uint32_t entry;
        int words;
        uint8_t end;
        int32_t above;  // floor - height
        int16_t timer;
        uint32_t r0;
        std::vector<uint32_t> want;
        bool steps;       // the target x moved on by 24.0
        step_field set;   // written by the entry's step
        step_field kept;  // left as the fill (value ignored)
    };
    // Rows that enter past a test set its input the other way to prove it is not read again:
    // 0609CED4 has the end flag set and still runs the frame, 0609CE90 has it clear and still
    // jumps. Both pad bits are held, so the depth stays at 300.0, except from 0609D148, which is
    // past the first bit and sees only the second: 300.0 - 24.0 = 276.0.
    const row rows[] = {
        {"0609CE7C: the rest of the pushes", vs::F_0609CE7C, 2, 0, 0, 1, 0, WHOLE, true, {}, {}},
        {"0609CE86: the end test, ended", vs::F_0609CE86, 6, 1, 0, 1, 0, {vs::F_0606BAF8}, false, {}, {}},
        {"0609CE88: the end test, ended above",
         vs::F_0609CE88,
         6,
         1,
         1,
         1,
         0,
         {vs::F_0609B7E2},
         false,
         {},
         {}},
        {"0609CE90: the floor test, not ended",
         vs::F_0609CE90,
         6,
         0,
         1,
         1,
         0,
         {vs::F_0609B7E2},
         false,
         {},
         {}},
        {"0609CE94: the floor test, on the floor",
         vs::F_0609CE94,
         6,
         0,
         0,
         1,
         0,
         {vs::F_0606BAF8},
         false,
         {},
         {}},
        {"0609CE98: the standing tail", vs::F_0609CE98, 6, 0, 1, 1, 0, {vs::F_0606BAF8}, false, {}, {}},
        {"0609CE9A: the standing tail", vs::F_0609CE9A, 6, 0, 1, 1, 0, {vs::F_0606BAF8}, false, {}, {}},
        {"0609CEA4: the standing jump", vs::F_0609CEA4, 1, 0, 1, 1, 0, {vs::F_0606BAF8}, false, {}, {}},
        {"0609CEAE: the starter's jump", vs::F_0609CEAE, 1, 0, 0, 1, 0, {vs::F_0609B7E2}, false, {}, {}},
        {"0609CED4: the frame test past the end test", vs::F_0609CED4, 6, 1, 0, 1, 0, WHOLE, true, {}, {}},
        {"0609CF0A: R0 = 0 back, the sound",
         vs::F_0609CF0A,
         6,
         0,
         0,
         1,
         0,
         cat({k0::F_060082B4}, LINE_ON),
         true,
         {},
         {}},
        {"0609CF12: past the sound",
         vs::F_0609CF12,
         6,
         0,
         0,
         0,
         0,
         cat(cat({k0::F_060094F4, k0::F_06009478}, SET), LINE_ON),
         true,
         {O + obj::LIFE, 2, 0x10},
         {}},
        {"0609CF14: past the sound", vs::F_0609CF14, 6, 0, 0, 1, 0, LINE_ON, true, {}, {}},
        {"0609CF42: R0 the count",
         vs::F_0609CF42,
         6,
         0,
         0,
         0,
         3,
         cat(cat({k0::F_06009478}, SET), LINE_ON),
         true,
         {},
         {}},
        {"0609CF60: R0 the run", vs::F_0609CF60, 6, 0, 0, 0, O, cat(SET, LINE_ON), true, {}, {}},
        {"0609CF60: R0 = 0, no object", vs::F_0609CF60, 6, 0, 0, 0, 0, LINE_ON, true, {}, {O + obj::LIFE, 2}},
        {"0609CF72: the second set-up",
         vs::F_0609CF72,
         6,
         0,
         0,
         0,
         0,
         cat({vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0}, LINE_ON),
         true,
         {},
         {}},
        {"0609CF9C: the fields", vs::F_0609CF9C, 6, 0, 0, 0, 0, LINE_ON, true, {O + obj::STEP, 1, 28}, {}},
        {"0609CF9E: the fields", vs::F_0609CF9E, 6, 0, 0, 0, 0, LINE_ON, true, {O + obj::LIFE, 2, 0x10}, {}},
        {"0609CFC4: the hand point",
         vs::F_0609CFC4,
         6,
         0,
         0,
         0,
         0,
         LINE_ON,
         true,
         {O + obj::X, 4, 0x00780000},
         {O + obj::LIFE, 2}},
        {"0609CFCE: the zeros",
         vs::F_0609CFCE,
         6,
         0,
         0,
         0,
         0,
         LINE_ON,
         true,
         {O + obj::ADEPTH, 4, 0x10},
         {O + obj::X, 4}},
        {"0609CFD4: the facing",
         vs::F_0609CFD4,
         6,
         0,
         0,
         0,
         0,
         LINE_ON,
         true,
         {O + obj::FACING, 1, 0},
         {O + obj::ADEPTH, 4}},
        {"0609CFDC: the scale",
         vs::F_0609CFDC,
         6,
         0,
         0,
         0,
         0,
         LINE_ON,
         true,
         {O + obj::SCALE, 2, 24},
         {O + obj::FACING, 1}},
        {"0609CFE4: the line",
         vs::F_0609CFE4,
         6,
         0,
         0,
         0,
         0,
         LINE_ON,
         true,
         {REQ + 24, 2, 0x1858},
         {O + obj::SCALE, 2}},
        {"0609D068: the burst's size",
         vs::F_0609D068,
         6,
         0,
         0,
         1,
         0,
         cat(cat({k0::F_060094F4, k0::F_06009478}, SET), {vs::F_0607052C}),
         true,
         {O + obj::ANIMATION, 1, 71},
         {REQ + 24, 2}},
        {"0609D070: the burst's size",
         vs::F_0609D070,
         6,
         0,
         0,
         1,
         0,
         cat(cat({k0::F_060094F4, k0::F_06009478}, SET), {vs::F_0607052C}),
         true,
         {},
         {}},
        {"0609D078: R0 the count",
         vs::F_0609D078,
         6,
         0,
         0,
         1,
         3,
         cat(cat({k0::F_06009478}, SET), {vs::F_0607052C}),
         true,
         {},
         {}},
        {"0609D07E: R0 the count",
         vs::F_0609D07E,
         6,
         0,
         0,
         1,
         3,
         cat(cat({k0::F_06009478}, SET), {vs::F_0607052C}),
         true,
         {},
         {}},
        {"0609D080: R0 the count",
         vs::F_0609D080,
         6,
         0,
         0,
         1,
         3,
         cat(cat({k0::F_06009478}, SET), {vs::F_0607052C}),
         true,
         {},
         {}},
        {"0609D088: R0 the run", vs::F_0609D088, 6, 0, 0, 1, O, cat(SET, {vs::F_0607052C}), true, {}, {}},
        {"0609D088: R0 = 0, no burst", vs::F_0609D088, 6, 0, 0, 1, 0, {}, true, {}, {O + obj::ANIMATION, 1}},
        {"0609D098: the first set-up",
         vs::F_0609D098,
         6,
         0,
         0,
         1,
         0,
         cat(SET, {vs::F_0607052C}),
         true,
         {},
         {}},
        {"0609D09C: the first set-up",
         vs::F_0609D09C,
         6,
         0,
         0,
         1,
         0,
         cat(SET, {vs::F_0607052C}),
         true,
         {},
         {}},
        {"0609D0A0: the second set-up",
         vs::F_0609D0A0,
         6,
         0,
         0,
         1,
         0,
         {vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C},
         true,
         {},
         {}},
        {"0609D0A4: the second set-up",
         vs::F_0609D0A4,
         6,
         0,
         0,
         1,
         0,
         {vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C},
         true,
         {},
         {}},
        {"0609D0AA: the third set-up",
         vs::F_0609D0AA,
         6,
         0,
         0,
         1,
         0,
         {vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C},
         true,
         {},
         {}},
        {"0609D0B0: the fourth set-up",
         vs::F_0609D0B0,
         6,
         0,
         0,
         1,
         0,
         {vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C},
         true,
         {},
         {}},
        {"0609D0BA: the fifth set-up",
         vs::F_0609D0BA,
         6,
         0,
         0,
         1,
         0,
         {vs::F_0606DEB0, vs::F_0607052C},
         true,
         {},
         {}},
        {"0609D0C4: the burst's fields",
         vs::F_0609D0C4,
         6,
         0,
         0,
         1,
         0,
         {vs::F_0607052C},
         true,
         {O + obj::ANIMATION, 1, 71},
         {}},
        {"0609D0C6: the burst's fields",
         vs::F_0609D0C6,
         6,
         0,
         0,
         1,
         0,
         {vs::F_0607052C},
         true,
         {O + obj::STEP, 1, 6},
         {}},
        {"0609D0D0: the counter",
         vs::F_0609D0D0,
         6,
         0,
         0,
         1,
         0,
         {vs::F_0607052C},
         true,
         {O + obj::COUNTER, 2, 32},
         {O + obj::ANIMATION, 1}},
        {"0609D0DC: the target point",
         vs::F_0609D0DC,
         6,
         0,
         0,
         1,
         0,
         {vs::F_0607052C},
         true,
         {O + obj::X, 4, 0x00C80000},
         {O + obj::COUNTER, 2}},
        {"0609D0E2: the zeros",
         vs::F_0609D0E2,
         6,
         0,
         0,
         1,
         0,
         {vs::F_0607052C},
         true,
         {O + obj::ADEPTH, 4, 0},
         {O + obj::X, 4}},
        {"0609D0E6: the facing",
         vs::F_0609D0E6,
         6,
         0,
         0,
         1,
         0,
         {vs::F_0607052C},
         true,
         {O + obj::DEPTH_BIAS, 2, 10},
         {O + obj::ADEPTH, 4}},
        {"0609D0FA: the scale",
         vs::F_0609D0FA,
         6,
         0,
         0,
         1,
         0,
         {vs::F_0607052C},
         true,
         {O + obj::SCALE, 2, 144},
         {O + obj::DEPTH_BIAS, 2}},
        {"0609D104: the sound id",
         vs::F_0609D104,
         6,
         0,
         0,
         1,
         0,
         {},
         true,
         {O + obj::AHEIGHT, 4, 23},
         {O + obj::SCALE, 2}},
        {"0609D10C: the target step", vs::F_0609D10C, 6, 0, 0, 1, 0, {}, true, {}, {O + obj::AHEIGHT, 4}},
        {"0609D114: the target step", vs::F_0609D114, 6, 0, 0, 1, 0, {}, true, {}, {}},
        {"0609D12C: the target step", vs::F_0609D12C, 6, 0, 0, 1, 0, {}, true, {}, {}},
        {"0609D134: both pad bits",
         vs::F_0609D134,
         6,
         0,
         0,
         1,
         0,
         {},
         false,
         {A + act::VDEPTH, 4, 0x012C0000},
         {}},
        {"0609D148: the second pad bit only",
         vs::F_0609D148,
         6,
         0,
         0,
         1,
         0,
         {},
         false,
         {A + act::VDEPTH, 4, 0x01140000},
         {}},
        {"0609D198: the lower limit",
         vs::F_0609D198,
         6,
         0,
         0,
         1,
         0,
         {},
         false,
         {A + act::VDEPTH, 4, 0x012C0000},
         {}},
        {"0609D1A0: the lower limit", vs::F_0609D1A0, 6, 0, 0, 1, 0, {}, false, {}, {}},
        {"0609D1A2: the lower limit", vs::F_0609D1A2, 6, 0, 0, 1, 0, {}, false, {}, {}},
        {"0609D1B8: the upper limit", vs::F_0609D1B8, 6, 0, 0, 1, 0, {}, false, {}, {}},
        {"0609D1CC: the upper limit", vs::F_0609D1CC, 6, 0, 0, 1, 0, {}, false, {}, {}},
        {"0609D1D8: the exit",
         vs::F_0609D1D8,
         6,
         0,
         0,
         1,
         0,
         {},
         false,
         {A + act::VDEPTH, 4, 0x012C0000},
         {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stubs(f, O);
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = 1; });
        fighter(f, r.timer);
        f.put8(A + act::ANIM_END, r.end);
        f.put32(A + act::HEIGHT, (uint32_t)(0x00320000 - r.above));
        f.put16(A + act::HELD, 0x0030);
        // The object and the line's request are filled before the run, so a field whose write lies
        // before the entry keeps 0xEE. This is what lets `kept` prove that the run began at its
        // step and not earlier.
        f.fill(O, O + 320, 0xEE);
        f.fill(REQ, REQ + 28, 0xEE);
        frame_of(f, r.words);
        f.c.r[0] = r.r0;
        f.c.r[4] = A;
        // R13 is given the object for every row. Entries before an allocation load it again from
        // the result; entries after one depend on this value.
        f.c.r[13] = O;
        f.run_raw(r.entry);
        EXPECT_EQ(callees(f), r.want);
        // Entries past the x step, and those that end the motion, leave the target at 200.0.
        EXPECT_EQ(f.get32(A + act::VX), r.steps ? 0x00E00000u : 0x00C80000u);
        expect_step_fields(f, r.set, r.kept);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x1414u);
    }
    // The limits from their own tests: below -256.0 raised only from the lower one, above 1024.0
    // lowered from either.
    struct limit {
        uint32_t entry, depth, want;
    };
    // 0xFED40000 is -300.0 and 0x07D00000 is 2000.0. From 0609D198 the low value is raised to
    // -256.0, but from 0609D1B8 the lower test is already behind and it stays. The high value is
    // cut to 1024.0 from both entries, since the upper test comes after the lower one.
    for (const limit &l :
         {limit{vs::F_0609D198, 0xFED40000u, 0xFF000000u}, limit{vs::F_0609D1B8, 0xFED40000u, 0xFED40000u},
          limit{vs::F_0609D1A2, 0x07D00000u, 0x04000000u}, limit{vs::F_0609D1CC, 0x07D00000u, 0x04000000u}}) {
        SCOPED_TRACE(gt_hex(l.entry));
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 1);
        f.put16(A + act::HELD, 0x0030);
        f.put32(A + act::VDEPTH, l.depth);
        frame_of(f, 6);
        f.run_raw(l.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), gt_hex(l.want));
        EXPECT_TRUE(f.calls.empty());
    }
}

}  // namespace
