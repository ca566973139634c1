// VS.BIN's fighter kind 9B480: the airborne motion routine that makes an object on the first tick of
// frame 3, holds it in front of and above the fighter while the frame stays 3, and lands on the floor
// (a held object's state word set to 2 first).
#include <gtest/gtest.h>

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

constexpr uint32_t HOLD = 0x0609D2FA;

// The routine's callees, recorded; the allocator finds the run `run` (0 = none).
void stubs(guest_fixture &f, uint32_t run) {
    stub_allocation(f, run, {vs::F_0607052C, vs::F_0606BDB8});
}

// In the air at x 100.0, height 50.0 (floor 200.0), speeds 2.0 across and 1.0 down, gravity 0.5.
void fighter(guest_fixture &f, uint8_t frame, int16_t timer, uint8_t facing = 0) {
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put8(A + act::FACING, facing);
    f.put32(A + act::FLOOR, 0x00C80000);
    f.put32(A + act::X, 0x00640000);
    f.put32(A + act::HEIGHT, 0x00320000);
    f.put32(A + act::DEPTH, 0x00300000);
    f.put32(A + act::VX, 0x00020000);
    f.put32(A + act::VHEIGHT, 0x00010000);
    f.put32(A + act::AHEIGHT, 0x00008000);
    f.put16(A + act::SCALE, 0x00C0);
    f.put16(A + act::SCALE_X, 0x0100);
    f.put16(A + act::SCALE_Y, 0x0100);
    f.put16(A + act::DEPTH_BIAS, 10);
    f.put8(A + act::BIT, 5);
    f.put8(A + act::SAVED_SIDE, 7);
}

// The move each step: x along the facing by the speed, the height speed first, then the height.
TEST(VsKind9B480Hold, MovesAndLands) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t height;
        uint32_t want_x, want_h;
        bool lands;
    };
    const row rows[] = {
        {"facing 0: x grows, in the air", 0, 0x00320000, 0x00660000, 0x00338000, false},
        {"facing 1: x shrinks", 1, 0x00320000, 0x00620000, 0x00338000, false},
        {"facing 0x80 counts as not 0", 0x80, 0x00320000, 0x00620000, 0x00338000, false},
        {"exactly on the floor after the move: lands", 0, 0x00C68000, 0x00660000, 0x00C80000, true},
        {"just above: still in the air", 0, 0x00C67FFF, 0x00660000, 0x00C7FFFF, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 1, 0, r.facing);
        f.put32(A + act::HEIGHT, r.height);
        f.put32(A + 12, 0x0BADF00D);
        f.c.r[4] = A;
        f.run(HOLD);
        EXPECT_EQ(f.get32(A + act::X), r.want_x);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), 0x00018000u);
        EXPECT_EQ(f.get32(A + act::HEIGHT), r.want_h);
        EXPECT_EQ(count(f, vs::F_0606BDB8), r.lands ? 1 : 0);
        if (r.lands) {
            EXPECT_EQ(first(f, vs::F_0606BDB8)->r[4], A);
        }
        EXPECT_EQ(f.get32(A + 12), 0x0BADF00Du);  // no hold off frame 3
        f.expect_ram_only({{A + act::X, A + act::X + 4},
                           {A + act::HEIGHT, A + act::HEIGHT + 4},
                           {A + act::VHEIGHT, A + act::VHEIGHT + 4}});
    }
}

// Frame 3's first tick: the object made, its fields, the attribute copy, and placed at the hold point
// on the same step; no run leaves the link 0 and the move plain.
TEST(VsKind9B480Hold, MakesAndPlacesTheObject) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing ? "facing 1" : "facing 0");
        guest_fixture f(&vs_module);
        stubs(f, O);
        f.fill(O, O + 320, 0xAB);
        f.put16(O + 2, 0);  // the allocator's header: state word 0
        fighter(f, 3, 0, facing);
        f.c.r[4] = A;
        f.run(HOLD);
        const call_rec *a = first(f, k0::F_06009478);
        ASSERT_TRUE(a);
        EXPECT_EQ(first(f, k0::F_060094F4)->r[4] & 0xFFFF, 320u);
        EXPECT_EQ(a->r[4], 176u);
        EXPECT_EQ(a->r[5], 528u);
        EXPECT_EQ(a->r[6], 3u);
        EXPECT_EQ(a->r[7], vs::F_0607F138);
        std::vector<uint32_t> setups;
        for (uint32_t s : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
            setups.push_back(first(f, s) ? first(f, s)->r[4] : 0);
        EXPECT_EQ(setups, (std::vector<uint32_t>{O, O + 76, O + 100, O + 120, O + 196}));
        EXPECT_EQ(f.get32(A + 12), O);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1850u);
        EXPECT_EQ(f.get8(O + obj::FACING), facing);
        EXPECT_EQ(f.get16(O + act::DEPTH_BIAS), 6u);
        EXPECT_EQ(f.get16(O + obj::SCALE), 0x00C0u);
        EXPECT_EQ(f.get16(O + act::MODE_TIMER), 64u);
        EXPECT_EQ(f.get16(O + obj::HEADING), 480u);
        EXPECT_EQ(f.get8(O + act::BIT), 5u);
        EXPECT_EQ(f.get8(O + act::SAVED_SIDE), 7u);
        EXPECT_EQ(f.get32(O + obj::PARENT), A);
        EXPECT_EQ(f.get8(O + act::ACTION), 0xABu);  // not set
        const call_rec *copy = first(f, vs::F_0607052C);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->r[4], A);
        EXPECT_EQ(copy->r[5], O);
        // The hold point from the moved fighter: 16.0 in front, 4.0 above, at its depth.
        const uint32_t x = facing ? 0x00620000u : 0x00660000u;
        EXPECT_EQ(f.get32(O + act::X), facing ? x - 0x00100000u : x + 0x00100000u);
        EXPECT_EQ(f.get32(O + act::HEIGHT), 0x00338000u - 0x00040000u);
        EXPECT_EQ(f.get32(O + act::DEPTH), 0x00300000u);
        EXPECT_EQ(count(f, vs::F_0606BDB8), 0);
    }
    {
        SCOPED_TRACE("no run");
        guest_fixture f(&vs_module);
        stubs(f, 0);
        fighter(f, 3, 0);
        f.put32(A + 12, 0x0BADF00D);
        f.c.r[4] = A;
        f.run(HOLD);
        EXPECT_EQ(f.get32(A + 12), 0u);
        EXPECT_EQ(count(f, vs::F_0606DDF4), 0);
        EXPECT_EQ(count(f, vs::F_0607052C), 0);
    }
}

// The hold step on a later tick of frame 3: the state word decides the release (unsigned, 2 or more),
// the object is placed once more either way; landing with the link sets its state word to 2.
TEST(VsKind9B480Hold, HoldsReleasesAndLands) {
    struct row {
        const char *name;
        uint16_t state;
        uint32_t height;
        uint32_t want_link;
        uint16_t want_state;
        bool lands;
    };
    const row rows[] = {
        {"state 1: still held", 1, 0x00320000, O, 1, false},
        {"state 2: released after the placing", 2, 0x00320000, 0, 2, false},
        {"state 65535: released", 0xFFFF, 0x00320000, 0, 0xFFFF, false},
        {"landing while held: state 2, then the landing", 1, 0x00C70000, O, 2, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 3, 1, 1);
        f.put32(A + act::HEIGHT, r.height);
        f.put32(A + 12, O);
        f.put16(O + 2, r.state);
        f.c.r[4] = A;
        f.run(HOLD);
        EXPECT_EQ(count(f, k0::F_06009478), 0);
        EXPECT_EQ(f.get32(A + 12), r.want_link);
        EXPECT_EQ(f.get16(O + 2), r.want_state);
        EXPECT_EQ(f.get32(O + act::X), 0x00620000u - 0x00100000u);
        EXPECT_EQ(f.get32(O + act::HEIGHT), r.height + 0x00018000u - 0x00040000u);
        EXPECT_EQ(count(f, vs::F_0606BDB8), r.lands ? 1 : 0);
    }
    {
        SCOPED_TRACE("landing on another frame: the link and the object left alone");
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 4, 0);
        f.put32(A + act::HEIGHT, 0x00C80000);
        f.put32(A + 12, O);
        f.put16(O + 2, 1);
        f.c.r[4] = A;
        f.run(HOLD);
        EXPECT_EQ(f.get16(O + 2), 1u);
        EXPECT_EQ(f.get32(A + 12), O);
        EXPECT_EQ(count(f, vs::F_0606BDB8), 1);
    }
}

// Inner entries with the whole frame pushed (R14, R13, PR, MACL) and R14 the fighter.
void frame_of(guest_fixture &f, int words) {
    const uint32_t saved[4] = {0x1414, 0x1313, 0x0600A000, 0x4D4D};
    for (int i = 0; i < words; ++i) f.push_arg(saved[i]);
    f.c.r[14] = A;
}

TEST(VsKind9B480Hold, InnerEntries) {
    // 0609D38E: the allocation's delay slot, the call skipped, R0 kept as the run.
    {
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 3, 0);
        frame_of(f, 4);
        f.c.r[0] = O;
        f.run_raw(vs::F_0609D38E);
        EXPECT_EQ(count(f, k0::F_06009478), 0);
        EXPECT_EQ(f.get32(A + 12), O);
        EXPECT_EQ(first(f, vs::F_0606DDF4)->r[4], O);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x1414u);
        EXPECT_EQ(f.c.macl, 0x4D4Du);
    }
    // 0609D354: the frame taken from R0, not from the record.
    {
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 1, 0);
        frame_of(f, 4);
        f.c.r[0] = 3;
        f.run_raw(vs::F_0609D354);
        EXPECT_EQ(count(f, k0::F_06009478), 1);
    }
    // 0609D402: the hold step of the object R4, whatever the link.
    {
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 1, 0);
        frame_of(f, 4);
        f.c.r[4] = O;
        f.run_raw(vs::F_0609D402);
        EXPECT_EQ(f.get32(O + act::X), 0x00740000u);
        EXPECT_EQ(f.get32(O + act::DEPTH), 0x00300000u);
    }
    // The exits: the pops each leaves, the tails into R3 with R4 as found, or the return. 0609D484 is the
    // tail jump's delay slot: it pops R14 once more before the return's epilogue.
    struct tail {
        const char *name;
        uint32_t entry;
        int words;
        bool slot;
        uint32_t r3;
        uint32_t lands_at;
        uint32_t r4;
    };
    const uint32_t ELSEWHERE = 0x06061000u;
    const tail tails[] = {
        {"0609D45E: R4 = the fighter, the landing", vs::F_0609D45E, 4, false, 0, vs::F_0606BDB8, A},
        {"0609D464: PR, R13, R14 popped, on through R3", vs::F_0609D464, 3, false, vs::F_0606BDB8,
         vs::F_0606BDB8, 0x44},
        {"0609D464: R3 names another routine", vs::F_0609D464, 3, false, ELSEWHERE, ELSEWHERE, 0x44},
        {"0609D480: R13, R14 popped, on through R3", vs::F_0609D480, 2, false, vs::F_0606BDB8, vs::F_0606BDB8,
         0x44},
        {"0609D480: R3 names another routine", vs::F_0609D480, 2, false, ELSEWHERE, ELSEWHERE, 0x44},
        {"0609D484: the slot's pop, then the return", vs::F_0609D484, 4, true, 0, 0, 0x44},
        {"0609D488: past MACL, the return", vs::F_0609D488, 3, false, 0, 0, 0x44},
    };
    for (const tail &t : tails) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&vs_module);
        stubs(f, O);
        f.stub(ELSEWHERE, [](sh2_ctx &) {});
        frame_of(f, t.words);
        if (t.slot) f.push_arg(0x7777);
        f.c.r[3] = t.r3;
        f.c.r[4] = 0x44;
        f.c.macl = 0x99;
        f.run_raw(t.entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x1414u);
        if (t.words >= 2) {
            EXPECT_EQ(f.c.r[13], 0x1313u);
        }
        EXPECT_EQ(f.c.macl, t.words == 4 ? 0x4D4Du : 0x99u);
        EXPECT_EQ(count(f, vs::F_0606BDB8), t.lands_at == vs::F_0606BDB8 ? 1 : 0);
        EXPECT_EQ(count(f, ELSEWHERE), t.lands_at == ELSEWHERE ? 1 : 0);
        if (t.lands_at != 0) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].r[4], t.r4);
        } else {
            EXPECT_EQ(f.c.r[4], t.r4);
        }
    }
}

}  // namespace
