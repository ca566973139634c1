// Fighter B's strike object (three distances by the selector, the end first) and rising column (the 16
// segments and their half-height by the tick, the falling object of tick 16, the two ends by the gauge);
// the strike's entry at the object's placing and the column's past its first segment.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// Runs two SH-2 routines of the ST271 module on emulated registers and memory, then checks the
// calls they made and the records they left. Each table row builds a fresh summons_rig, pokes the
// fighter's record at A, runs the code with its callees stubbed, and compares the call log first,
// since later checks index into it. Two tests enter a routine at its head; the other two enter in
// the middle, so they must first build the stack frame and registers that the skipped part would
// have left.
constexpr uint32_t A = 0x060C2000u, P = 0x060C3000u;
constexpr uint32_t EFFECT = game::EFFECT_REQUEST;

// Holds a prepared fighter at A and a would-be new object at P. The object and the effect request
// start filled with 0x5A, so a field that still reads 0x5A was not written, and one that reads 0
// was really cleared.
struct summons_rig {
    guest_fixture f{&st271_module};
    std::vector<uint32_t> tops, bottoms;  // the segments' two heights at each beam call
    // The room argument is what the stubbed F_06009478 returns: the address of the new record, or
    // 0 when there is none to give.
    explicit summons_rig(uint32_t room = P) {
        f.fill(A, A + 448, 0);
        f.fill(P, P + 384, 0x5A);
        f.fill(EFFECT, EFFECT + 28, 0x5A);
        // Positions are 16.16 fixed point: 0x00400000 is 64.0, the height 128.0 and the depth
        // 16.0. The tables' expected values are worked out from these.
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put16(A + act::BASE_COLOUR, 0x0123);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 9);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, room);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_0606AA00, game::F_0606C4EC})
            f.stub(a);
        // The heights must be captured during the call, because the segments share one request at
        // EFFECT and the next segment overwrites them. After the run only the last pair would be
        // left.
        f.stub(game::F_0606FDA0, [this](sh2_ctx &) {
            tops.push_back(f.get32(EFFECT + 4));
            bottoms.push_back(f.get32(EFFECT + 16));
        });
        f.c.r[4] = A;
    }
    // With beams false the beam calls are dropped, so that the order of the object's creation can
    // be compared without the 16 segments in front of it.
    std::vector<uint32_t> addrs(bool beams = true) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (beams || r.addr != game::F_0606FDA0) v.push_back(r.addr);
        return v;
    }
};

// The order in which both routines create an object: the two kernel calls that obtain the record,
// then five calls that a failed allocation must not reach. The closing F_0606F434 is appended by
// the tests.
const std::vector<uint32_t> CREATE = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC, game::F_0606CD04,
                                      game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8};

TEST(St271FighterBSummons, StrikeObjectAtThreeDistances) {
    struct row {
        const char *name;
        uint32_t frame, tick, facing, selector, anim_end, room;
        // A value of 0 means that no object is expected at all, which works because no row that
        // creates one ends at X = 0.
        uint32_t x;  // 0x5A5A5A5A: not written
    };
    // X is the fighter's 64.0 plus or minus the distance. Selector 1 gives 0x00400000 + 0x00C00000
    // = 0x01000000; selector 2 with facing 1 gives 0x00400000 - 0x01400000, which wraps to
    // 0xFF000000.
    const row rows[] = {
        {"selector 0, facing 0: 64.0 toward +X", 4, 0, 0, 0, 0, P, 0x00800000},
        {"selector 1: 192.0", 4, 0, 0, 1, 0, P, 0x01000000},
        {"selector 2, facing 1: 320.0 toward -X", 4, 0, 1, 2, 0, P, 0xFF000000},
        {"selector 3 leaves X", 4, 0, 0, 3, 0, P, 0x5A5A5A5A},
        {"tick 1: nothing", 4, 1, 0, 0, 0, P, 0},
        {"no room: nothing", 4, 0, 0, 0, 0, 0, 0},
        {"the end first: standing", 4, 0, 0, 0, 1, P, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        summons_rig g(w.room);
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put16(A + act::FRAME_TIMER, w.tick);
        g.f.put8(A + act::FACING, w.facing);
        g.f.put32(A + act::AX, w.selector);
        g.f.put8(A + act::ANIM_END, w.anim_end);
        g.f.run(st271::F_060A3C32);
        std::vector<uint32_t> want;
        // This row also meets the conditions for creation (frame 4, tick 0, a record available),
        // so the single expected call proves that the end is tested before the object is made.
        if (w.anim_end) {
            want = {game::F_0606AA00};
        } else if (w.tick == 0 && !w.room) {
            // The allocation is tried and returns 0; the routine must stop there, before anything
            // writes through the null record.
            want = {k0::F_060094F4, k0::F_06009478};
        } else if (w.x) {
            want = CREATE;
            want.push_back(game::F_0606F434);
        }
        // An assertion rather than an expectation, because the lines below index calls[1] and
        // calls.back().
        ASSERT_EQ(g.addrs(), want);
        if (!w.x) {
            EXPECT_EQ(g.f.get8(P + act::KIND), 0x5Au);
            continue;
        }
        // Call 1 is the allocation, F_06009478. Its R7 differs between the two summons: F_0607B5EA
        // here, F_0607BEC6 for the column's object.
        EXPECT_EQ(g.f.calls[1].r[7], game::F_0607B5EA);
        const call_rec &copy = g.f.calls.back();
        EXPECT_EQ(gt_hex(copy.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(copy.r[5]), gt_hex(P));
        // PR still holds the outer caller's return address at this call, so the routine has
        // already restored it and the callee returns straight to that caller. An ordinary call
        // would show an address inside the routine.
        EXPECT_EQ(gt_hex(copy.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        EXPECT_EQ(gt_hex(g.f.get32(P + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(g.f.get32(P + act::HEIGHT)), "00800000");
        EXPECT_EQ(g.f.get8(P + act::KIND), 3u);
        EXPECT_EQ(g.f.get8(P + act::ACTION), 0xFDu);
        EXPECT_EQ(g.f.get8(P + act::MOTION), 0u);
        EXPECT_EQ(g.f.get16(P + act::COLOUR), 0x0123u);
        for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(g.f.get32(P + off), 0u);
        EXPECT_EQ(g.f.get16(P + act::SCALE), 0x100u);
        // One more than the fighter's 7.
        EXPECT_EQ(g.f.get16(P + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(g.f.get8(P + act::FACING), w.facing);
        EXPECT_EQ(g.f.get8(P + act::BIT), 3u);
        EXPECT_EQ(g.f.get8(P + act::SAVED_SIDE), 9u);
        EXPECT_EQ(gt_hex(g.f.get32(P + obj::PARENT)), gt_hex(A));
    }
}

// 060A3CDC: the strike object's placing from R1 (the selector, not +148) inside the frame (R13 the
// fighter, R14 the object): the distance by R1, the fields, then the stats by a tail jump.
TEST(St271FighterBSummons, StrikePlacingEntry) {
    struct row {
        const char *name;
        uint32_t r1;
        uint8_t facing;
        uint32_t x;
    };
    const row rows[] = {
        {"R1 = 1, facing 0: 192.0 toward +X", 1, 0, 0x01000000},
        {"R1 = 2, facing 1: 320.0 toward -X", 2, 1, 0xFF000000},
        {"R1 = 3: X left as it was", 3, 0, 0x5A5A5A5A},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        summons_rig g;
        g.f.put8(A + act::FACING, w.facing);
        // If the code read the record again, the R1 = 1 row would get selector 0's distance and
        // end at 0x00800000 instead of 0x01000000.
        g.f.put32(A + act::AX, 0);  // the selector in the record differs from R1
        const sh2_saves &sv = st271::SAVES_060A3C32;
        // Builds the frame that the routine's exit will pop, in the order of its own save table.
        // The PR slot gets the sentinel so that the return can be recognised; the other slots get
        // distinct filler values.
        for (int k = 0; k < sv.n; ++k) g.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
        // The stack pointer as it was before the frame was pushed. The exit must come back to
        // exactly this value.
        const uint32_t sp = g.f.c.r[15] + 4 * sv.n;
        // R4 starts at 0, so the A found in the call's R4 must have been put there by the code
        // after the entry, from R13.
        g.f.c.r[13] = A, g.f.c.r[14] = P, g.f.c.r[4] = 0, g.f.c.r[1] = w.r1;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x060A3CDCu)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        // Only the stat copy may be logged: the allocation and the resets lie before this entry
        // and must not run again.
        ASSERT_EQ(g.f.calls.size(), 1u);
        EXPECT_EQ(g.f.calls[0].addr, game::F_0606F434);
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls[0].r[5]), gt_hex(P));
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        EXPECT_EQ(gt_hex(g.f.get32(P + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(g.f.get32(P + act::HEIGHT)), "00800000");
        EXPECT_EQ(g.f.get16(P + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(gt_hex(g.f.get32(P + obj::PARENT)), gt_hex(A));
        EXPECT_EQ(g.f.get8(P + act::ACTION), 0x5Au) << "set before the entry";
    }
}

TEST(St271FighterBSummons, RisingColumn) {
    struct row {
        const char *name;
        uint32_t frame, tick, w, gauge, anim_end;
        // The half-height kept in AHEIGHT once the tick has run. The segments are drawn with w,
        // the value before it.
        uint32_t w_after;
        bool object;
        uint32_t end;  // the tail jump at the end, 0: none
    };
    // The tick chooses the change: 0x20000 is added at tick 0, nothing at 8 and 16, and 0x10000 is
    // taken off at 17, where 0 becomes 0xFFFF0000. Both end rows use frame 1 and tick 16, so they
    // also show that the end suppresses the column and the object.
    const row rows[] = {
        {"tick 0: grows by 2.0", 1, 0, 0, 0, 0, 0x20000, false, 0},
        {"tick 8: steady", 1, 8, 0x100000, 0, 0, 0x100000, false, 0},
        {"tick 16: the column, then the object", 1, 16, 0x100000, 0, 0, 0x100000, true, 0},
        {"tick 17: shrinks by 1.0, unclamped", 1, 17, 0, 0, 0, 0xFFFF0000, false, 0},
        {"frame 2: nothing", 2, 0, 0, 0, 0, 0, false, 0},
        {"the end with gauge -1: exhausted", 1, 16, 0, 0xFFFF, 1, 0, false, game::F_0606C4EC},
        {"the end with gauge 0: standing", 1, 16, 0, 0, 1, 0, false, game::F_0606AA00},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        summons_rig g;
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put16(A + act::FRAME_TIMER, w.tick);
        g.f.put32(A + act::AHEIGHT, w.w);
        // The gauge is a halfword, so 0xFFFF is -1.
        g.f.put16(A + act::GAUGE, w.gauge);
        g.f.put8(A + act::ANIM_END, w.anim_end);
        g.f.run(st271::F_060A3DD8);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::AHEIGHT)), gt_hex(w.w_after));
        if (w.end) {
            ASSERT_EQ(g.addrs(), std::vector<uint32_t>{w.end});
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            continue;
        }
        if (w.frame != 1) {
            EXPECT_TRUE(g.addrs().empty());
            continue;
        }
        // 16 segments 32.0 apart over a base 86.0 above the fighter, the half-height read before the update.
        ASSERT_EQ(g.tops.size(), 16u);
        for (uint32_t k = 0; k < 16; ++k) {
            // Smaller heights are higher up. The first middle is 128.0 - 86.0 = 42.0 (0x002A0000),
            // the second 10.0, and the third wraps below zero to 0xFFEA0000, which unsigned
            // arithmetic handles as the guest does.
            const uint32_t mid = 0x00800000u - 0x00560000u - k * 0x00200000u;
            // With a half-height of 16.0 neighbours just touch: segment 0 spans 0x003A0000 to
            // 0x001A0000, and segment 1 starts at 0x001A0000.
            EXPECT_EQ(gt_hex(g.tops[k]), gt_hex(mid + w.w)) << "segment " << k;
            EXPECT_EQ(gt_hex(g.bottoms[k]), gt_hex(mid - w.w)) << "segment " << k;
        }
        for (const call_rec &r : g.f.calls) {
            if (r.addr == game::F_0606FDA0) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(EFFECT));
            }
        }
        // 0x00400000 - 0x00060000. Both ends share this X, so the beam is vertical.
        EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 0)), "003A0000") << "6.0 toward -X for facing 0";
        EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 12)), "003A0000");
        EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 8)), "00100000");
        EXPECT_EQ(g.f.get16(EFFECT + 24), 0x1854u);
        std::vector<uint32_t> want;
        if (w.object) {
            want = CREATE;
            want.push_back(game::F_0606F434);
        }
        ASSERT_EQ(g.addrs(false), want);
        if (!w.object) continue;
        // Calls 0 to 15 are the beams and 16 is F_060094F4, so 17 is the allocation. The index
        // holds only if the whole column is drawn before the object is created.
        EXPECT_EQ(g.f.calls[17].r[7], game::F_0607BEC6);
        EXPECT_EQ(gt_hex(g.f.calls.back().r[5]), gt_hex(P));
        EXPECT_EQ(g.f.get16(P + act::COLOUR), 0x1870u);
        EXPECT_EQ(gt_hex(g.f.get32(P + act::X)), "00800000");
        // 512.0 above the fighter: 0x00800000 - 0x02000000 wraps to 0xFE800000. X is 64.0 ahead,
        // as for the strike's selector 0.
        EXPECT_EQ(gt_hex(g.f.get32(P + act::HEIGHT)), "FE800000");
        EXPECT_EQ(gt_hex(g.f.get32(P + act::DEPTH)), "00100000");
        EXPECT_EQ(g.f.get16(P + act::SCALE), 0x200u);
        EXPECT_EQ(g.f.get16(P + act::MODE_TIMER), 192u);
        EXPECT_EQ(g.f.get16(P + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(g.f.get8(P + act::ACTION), 0x5Au) << "not written";
        for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(g.f.get32(P + off), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(P + obj::PARENT)), gt_hex(A));
    }
}

// 060A3F08: the column past its first segment, inside its frame (the count in the local's halfword,
// R12 the step offset, R8 to R11 the beam routine, pattern, base offset and step): the segments from
// R12 on until the count reaches 16, then the half-height and, on tick 16, the object.
TEST(St271FighterBSummons, ColumnPastItsFirstSegment) {
    struct row {
        const char *name;
        uint32_t count, r12, tick;
        size_t beams;
        bool object;
    };
    // The segment is drawn before the count is raised and tested, so even a count of 16 draws one.
    // It then stands at 17 and the loop still ends, so the test is for 16 or more, not for
    // equality.
    const row rows[] = {
        {"count 1 from one step: the other 15", 1, 0x00200000, 16, 15, true},
        {"count 15 from R12 = 0: one more", 15, 0, 3, 1, false},
        {"count 16: one segment, the test after it", 16, 0x00400000, 3, 1, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        summons_rig g;
        g.f.put8(A + act::FRAME, 1);
        g.f.put16(A + act::FRAME_TIMER, w.tick);
        g.f.put32(A + act::AHEIGHT, 0x00100000);
        const sh2_saves &sv = st271::SAVES_060A3DD8;
        for (int k = 0; k < sv.n; ++k) g.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
        const uint32_t sp = g.f.c.r[15] + 4 * sv.n;
        // The routine's local word lies below the saved registers, with the count in the halfword
        // at its lowest address. As sp was taken before this, the exit must release the local as
        // well as the frame.
        g.f.c.r[15] -= 4;
        g.f.put16(g.f.c.r[15], w.count);
        g.f.c.r[14] = A, g.f.c.r[13] = EFFECT, g.f.c.r[8] = game::F_0606FDA0;
        // These are values the skipped head would have set up. R10's 0x5600 times 0x100 is the
        // 0x00560000 base used in the expected heights, and R11 is the 32.0 step.
        g.f.c.r[9] = 0x1854, g.f.c.r[10] = 0x5600, g.f.c.r[11] = 0x00200000, g.f.c.r[12] = w.r12;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x060A3F08u)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        ASSERT_EQ(g.tops.size(), w.beams);
        // The place follows R12 and not the count: count 15 with R12 = 0 draws at the first
        // segment's place, with its top at 0x003A0000.
        for (size_t k = 0; k < w.beams; ++k)
            EXPECT_EQ(gt_hex(g.tops[k]),
                      gt_hex(0x00800000u - 0x00560000u - w.r12 - (uint32_t)k * 0x00200000u + 0x00100000u))
                << "segment " << k;
        // Tick 3 still grows by 2.0, from 0x00100000 to 0x00120000, while tick 16 holds steady.
        // This shows that the update after the loop runs from this entry too.
        EXPECT_EQ(gt_hex(g.f.get32(A + act::AHEIGHT)), gt_hex(w.tick < 8 ? 0x00120000u : 0x00100000u));
        EXPECT_EQ(calls_to(g.f, game::F_0606F434).size(), w.object ? 1u : 0u);
    }
}

}  // namespace
