// VS.BIN's fighter kind 9B480: the motion routine that places one growing object in front of the
// fighter on the first tick of frame 4 and starts a screen shake, and hands over to the low stance at
// the animation's end.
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

constexpr uint32_t PLACE = 0x0609D1E8;

// The routine's callees, recorded; the allocator finds the run `run` (0 = none).
void stubs(guest_fixture &f, uint32_t run) {
    stub_allocation(f, run, {vs::F_0606BB2E, vs::F_06070164});
}

void fighter(guest_fixture &f, uint8_t frame, int16_t timer, uint8_t end, uint8_t facing = 0) {
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put8(A + act::ANIM_END, end);
    f.put8(A + act::FACING, facing);
    f.put32(A + act::X, 0x00640000);  // 100.0
    f.put32(A + act::HEIGHT, 0x00A00000);
    f.put32(A + act::DEPTH, 0x00300000);
    f.put16(A + act::SCALE, 0x00C0);
    f.put16(A + act::SCALE_X, 0x0100);
}

// The step's outcome by frame, tick and end flag: the stance on the end flag 1 alone (whatever the
// frame), the object and the shake only on frame 4's tick 0.
TEST(VsKind9B480Place, WhatEachStepDoes) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t end;
        bool stance, place;
    };
    const row rows[] = {
        {"frame 4, tick 0: object and shake", 4, 0, 0, false, true},
        {"end flag on frame 4, tick 0: the stance alone", 4, 0, 1, true, false},
        {"end flag on another frame: the stance", 2, 5, 1, true, false},
        {"end flag 2 is not the end", 4, 0, 2, false, true},
        {"frame 4, tick 1: nothing", 4, 1, 0, false, false},
        {"frame 4, tick -1: nothing", 4, -1, 0, false, false},
        {"frame 3, tick 0: nothing", 3, 0, 0, false, false},
        {"frame 0x84, tick 0: nothing", 0x84, 0, 0, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, r.frame, r.timer, r.end);
        f.fill(A, A + 0x200, 0xEE);
        fighter(f, r.frame, r.timer, r.end);
        f.c.r[4] = A;
        f.run(PLACE);
        EXPECT_EQ(count(f, vs::F_0606BB2E), r.stance ? 1 : 0);
        EXPECT_EQ(count(f, k0::F_06009478), r.place ? 1 : 0);
        EXPECT_EQ(count(f, vs::F_06070164), r.place ? 1 : 0);
        if (r.stance) {
            EXPECT_EQ(first(f, vs::F_0606BB2E)->r[4], A);
        }
        if (r.stance || r.place) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
        if (r.place)
            f.expect_ram_only({{O, O + 320}});
        else
            f.expect_ram_only({});
    }
}

// The object: the allocation's arguments, its set-up in the creators' order, then its fields; its x
// lies 64.0 per 1.0 of x scale in front of the fighter; the shake follows with strength 16 over 64.
TEST(VsKind9B480Place, PlacesTheObjectInFront) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t scale_x;
        uint32_t want_x;
    };
    const row rows[] = {
        {"facing 0: 164.0", 0, 0x0100, 0x00A40000},
        {"facing 1: 36.0", 1, 0x0100, 0x00240000},
        {"facing 0xFF read as -1: 292.0", 0xFF, 0x0100, 0x01240000},
        {"half scale: 132.0", 0, 0x0080, 0x00840000},
        {"negative scale on facing 0: 36.0", 0, 0xFF00, 0x00240000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stubs(f, O);
        f.fill(O, O + 320, 0xAB);
        fighter(f, 4, 0, 0, r.facing);
        f.put16(A + act::SCALE_X, r.scale_x);
        f.c.r[4] = A;
        f.run(PLACE);
        const call_rec *n = first(f, k0::F_060094F4), *a = first(f, k0::F_06009478);
        ASSERT_TRUE(n && a);
        EXPECT_EQ(n->r[4] & 0xFFFF, 320u);
        EXPECT_EQ(a->r[4], 176u);
        EXPECT_EQ(a->r[5], 528u);
        EXPECT_EQ(a->r[6], 3u);
        EXPECT_EQ(a->r[7], vs::F_0607D16C);
        std::vector<uint32_t> setups;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_060094F4 && c.addr != k0::F_06009478 && c.addr != vs::F_06070164)
                setups.push_back(c.r[4]);
        EXPECT_EQ(setups, (std::vector<uint32_t>{O, O + 76, O + 100, O + 120, O + 196}));
        EXPECT_EQ(f.get16(O + obj::LIFE), 32u);
        EXPECT_EQ(f.get8(O + act::KIND), 0u);
        EXPECT_EQ(f.get8(O + act::MOTION), 27u);
        EXPECT_EQ(f.get8(O + obj::BOX_PATTERN), 1u);
        EXPECT_EQ(f.get16(O + act::COLOUR), 0x1870u);
        EXPECT_EQ(f.get32(O + act::X), r.want_x);
        EXPECT_EQ(f.get32(O + act::HEIGHT), 0x00A00000u);
        EXPECT_EQ(f.get32(O + act::DEPTH), 0x00300000u);
        for (uint32_t off = act::VX; off <= act::AHEIGHT; off += 4) EXPECT_EQ(f.get32(O + off), 0u) << off;
        EXPECT_EQ(f.get32(O + act::MOTION_WORD), 64u);
        EXPECT_EQ(f.get8(O + act::FACING), r.facing);
        EXPECT_EQ(f.get16(O + act::SCALE), 0x00C0u);
        // No owner, no action: the set-up's leftovers stay.
        EXPECT_EQ(f.get32(O + 8), 0xABABABABu);
        EXPECT_EQ(f.get8(O + act::ACTION), 0xABu);
        const call_rec *s = first(f, vs::F_06070164);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->r[4], vs::SHAKE);
        EXPECT_EQ(s->r[5], 16u);
        EXPECT_EQ(s->r[6], 64u);
        EXPECT_EQ(f.calls.back().addr, vs::F_06070164);
    }
}

// No free run: no set-up and no fields, but the shake still starts.
TEST(VsKind9B480Place, NoRunStillShakes) {
    guest_fixture f(&vs_module);
    stubs(f, 0);
    fighter(f, 4, 0, 0);
    f.c.r[4] = A;
    f.run(PLACE);
    EXPECT_EQ(count(f, vs::F_0606DDF4), 0);
    ASSERT_EQ(count(f, vs::F_06070164), 1);
    EXPECT_EQ(f.calls.back().r[5], 16u);
    f.expect_ram_only({});
}

// The inner entries with the whole frame pushed (R14, R13, PR, MACL) and R13 the fighter.
void frame_of(guest_fixture &f, uint32_t object) {
    f.push_arg(0x1414);  // R14
    f.push_arg(0x1313);  // R13
    f.push_arg(0x0600A000);
    f.push_arg(0x4D4D);  // MACL
    f.c.r[13] = A;
    f.c.r[14] = object;
}

TEST(VsKind9B480Place, InnerEntries) {
    // The set-up calls' delay slots: the argument set, the call skipped, the rest of the set-up.
    struct slot {
        const char *name;
        uint32_t entry, r4;
        std::vector<uint32_t> want;
    };
    const slot slots[] = {
        {"first slot: R4 = the object, from the animation block on",
         vs::F_0609D24C,
         0,
         {O + 76, O + 100, O + 120, O + 196}},
        {"second slot: R4 + 76, from the box block on", vs::F_0609D254, O + 24, {O + 100, O + 120, O + 196}},
    };
    for (const slot &s : slots) {
        SCOPED_TRACE(s.name);
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 4, 0, 0);
        frame_of(f, O);
        f.c.r[4] = s.r4;
        f.run_raw(s.entry);
        std::vector<uint32_t> setups;
        for (const call_rec &c : f.calls)
            if (c.addr != vs::F_06070164) setups.push_back(c.r[4]);
        EXPECT_EQ(setups, s.want);
        EXPECT_EQ(f.get32(O + act::X), 0x00A40000u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x1414u);
        EXPECT_EQ(f.c.pr, 0x0600A000u);
    }
    // 0609D244: the run in R0; none goes straight to the shake.
    {
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 4, 0, 0);
        frame_of(f, 0);
        f.c.r[0] = 0;
        f.run_raw(vs::F_0609D244);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, vs::F_06070164);
        EXPECT_EQ(f.c.macl, 0x4D4Du);
    }
    // 0609D27C: the lifetime from R2; 0609D2A4: the x from the factor R3 (3 x 64.0 behind facing 0).
    {
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 4, 0, 0);
        frame_of(f, O);
        f.c.r[2] = 5;
        f.run_raw(vs::F_0609D27C);
        EXPECT_EQ(f.get16(O + obj::LIFE), 5u);
        EXPECT_EQ(f.get8(O + act::MOTION), 27u);
    }
    {
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 4, 0, 0);
        frame_of(f, O);
        f.c.r[3] = 3;
        f.run_raw(vs::F_0609D2A4);
        EXPECT_EQ(f.get32(O + act::X), 0x00640000u - 3u * 0x00400000u);
        EXPECT_EQ(f.get8(O + act::MOTION), 0u);
        EXPECT_EQ(f.get32(O + act::MOTION_WORD), 64u);
    }
    // The epilogue's words: MACL popped or not, the shake with R4 to R6 as found.
    struct tail {
        const char *name;
        uint32_t entry;
        int words;
    };
    const tail tails[] = {{"0609D2E4 pops MACL", vs::F_0609D2E4, 4},
                          {"0609D2E6 pops the rest", vs::F_0609D2E6, 3}};
    for (const tail &t : tails) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&vs_module);
        stubs(f, O);
        f.push_arg(0x1414);
        f.push_arg(0x1313);
        f.push_arg(0x0600A000);
        if (t.words == 4) f.push_arg(0x4D4D);
        f.c.macl = 0x99;
        f.c.r[4] = 1;
        f.c.r[5] = 2;
        f.c.r[6] = 3;
        f.run_raw(t.entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, vs::F_06070164);
        EXPECT_EQ(f.calls[0].r[4], 1u);
        EXPECT_EQ(f.calls[0].r[6], 3u);
        EXPECT_EQ(f.c.macl, t.words == 4 ? 0x4D4Du : 0x99u);
        EXPECT_EQ(f.c.r[13], 0x1313u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
}

}  // namespace
