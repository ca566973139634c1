// Kind C's motion mode 26 at TVS.BIN's address: the jagged lines of frames 0 to 2, the lift of frame 1,
// the flash of frame 3 and the change into kinds 60 and 61 at the animation's end. The kernel's
// arithmetic runs as stubs with its own semantics; the ramp, the line, the set-up sequence, the child
// spawner and the release of the display slots are recorders.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, PART = GT_SCRATCH + 0x400, E = GT_SCRATCH + 0x800, CHILD = 0x06041234;
constexpr uint32_t CHANGE = 0x06092FF0;
constexpr uint32_t LINE = 0x06070E92, LINE_REQ = 0x060E235C, PUBLISH = 0x0606445C, RAMP = 0x06064492,
                   SPAWN_CHILD = 0x060614D2, RESTART = 0x0606DAC0, STOP = 0x0606DAE2, H_FLASH = 0x060791D6,
                   WORD60 = 0x060DC616, WORD61 = 0x060DC61A;
const uint32_t SETUP[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C};

struct fixture {
    guest_fixture f{&tvs_module};
    explicit fixture(uint32_t run = E, uint32_t part = PART) {
        tvs_stub_arith(f);
        for (uint32_t a : {LINE, PUBLISH, RAMP, SPAWN_CHILD, RESTART, STOP, k0::F_060082B4, k0::F_060093FA,
                           k0::F_06005D28})
            f.stub(a);
        for (uint32_t a : SETUP) f.stub(a);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, run);
        f.fill(A, A + 440, 0);
        f.fill(PART, PART + 200, 0);
        f.fill(E, E + 200, 0xEE);
        f.put32(A + 120, 0x00C00000);
        f.put32(A + 124, 0x00500000);
        f.put32(A + 128, 0x00A00000);
        f.put32(A + 132, 0x00300000);
        f.put16(A + 164, 0x0100);
        f.put16(A + 168, 0x0100);
        f.put16(A + 174, 20);
        f.put8(A + 258, 5);
        f.put32(A + 432, part);
        f.put16(WORD60, 0x1234);
        f.put16(WORD61, 0x5678);
        f.put32(0x0601DEC8 + 4 * 5, CHILD);
        f.c.r[4] = A;
    }
    int count(uint32_t a) const {
        int n = 0;
        for (auto &k : f.calls) n += k.addr == a;
        return n;
    }
    const call_rec *first(uint32_t a) const {
        for (auto &k : f.calls)
            if (k.addr == a) return &k;
        return nullptr;
    }
};

// What each frame does: the lift on every tick of frame 1, lines (both rolls hit) on frames 0 to 2,
// the flash on the first tick of frame 3 only, and the change alone when the end flag is set.
TEST(TvsKindCChange, WhatEachFrameDoes) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t end;
        uint32_t y;
        int lines;
        bool flash, change;
    };
    const row rows[] = {
        {"frame 0: lines only", 0, 0, 0, 0x00A00000u, 4, false, false},
        {"frame 1, a later tick: lifted a quarter", 1, 7, 0, 0x00A00000u - 0x4000u, 4, false, false},
        {"frame 2: lines, no lift", 2, 0, 0, 0x00A00000u, 4, false, false},
        {"frame 3, first tick: the flash", 3, 0, 0, 0x00A00000u, 0, true, false},
        {"frame 3, a later tick: nothing", 3, 1, 0, 0x00A00000u, 0, false, false},
        {"frame 0x80 is above 2", 0x80, 0, 0, 0x00A00000u, 0, false, false},
        {"end flag with frame 3: the change alone", 3, 0, 1, 0x00C00000u, 0, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.f.random_script({0x10, 0, 0x20, 5});
        x.f.put8(A + 87, r.frame);
        x.f.put16(A + 84, (uint16_t)r.timer);
        x.f.put8(A + 88, r.end);
        x.f.run(CHANGE);
        EXPECT_EQ(x.f.get32(A + 128), r.y);
        EXPECT_EQ(x.count(LINE), r.lines);
        EXPECT_EQ(x.count(k0::F_060082B4), r.flash ? 1 : 0);
        EXPECT_EQ(x.count(k0::F_06009478), r.flash ? 1 : 0);
        EXPECT_EQ(x.f.get8(A + 186), r.change ? 60u : 0u);
        EXPECT_EQ(x.f.get16(k0::ZFX2_OFFSET_ENABLE), r.flash || r.change ? 0x63u : 0u);
    }
}

// Each roll draws two lines of one colour (81 + random mod 6) from 96.0 above the fighter (vertical
// scale 0x100) to its own point, when the random AND 15 is 0.
TEST(TvsKindCChange, LinesFromTheRolls) {
    struct row {
        const char *name;
        std::vector<uint32_t> script;
        std::vector<uint16_t> colours;
    };
    const row rows[] = {
        {"first roll only", {0x20, 11, 0x13}, {86, 86}},
        {"second roll only", {1, 0x30, 6}, {81, 81}},
        {"both, the colour of -1 taken unsigned", {0x10, 0xFFFFFFFFu, 0x70, 2}, {84, 84, 83, 83}},
        {"neither", {3, 0x1F}, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.f.put16(A + 168, 0x0200);
        x.f.put8(A + 87, 2);
        std::vector<uint16_t> seen;
        x.f.stub(LINE, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], LINE_REQ);
            seen.push_back((uint16_t)x.f.get16(LINE_REQ + 24));
            EXPECT_EQ(x.f.get32(LINE_REQ + 0), 0x00500000u);
            EXPECT_EQ(x.f.get32(LINE_REQ + 4), 0x00A00000u - 0x00C00000u);
            EXPECT_EQ(x.f.get32(LINE_REQ + 8), 0x00300000u);
            EXPECT_EQ(x.f.get32(LINE_REQ + 12), 0x00500000u);
            EXPECT_EQ(x.f.get32(LINE_REQ + 16), 0x00A00000u);
            EXPECT_EQ(x.f.get32(LINE_REQ + 20), 0x00300000u);
            EXPECT_EQ(x.f.get16(LINE_REQ + 26), 4u);
        });
        size_t next = 0;
        x.f.stub(k0::F_06012336,
                 [&](sh2_ctx &c) { c.r[0] = next < r.script.size() ? r.script[next++] : 1u; });
        x.f.run(CHANGE);
        EXPECT_EQ(seen, r.colours);
        EXPECT_EQ(x.count(k0::F_06012336), (int)r.script.size());
    }
}

// The flash: sound 38, the ramp towards base + 255 over 120 frames, and the effect object at the
// fighter's feet with six times its scale (16-bit) when a run is free; none when the table is full.
TEST(TvsKindCChange, Flash) {
    struct row {
        const char *name;
        uint32_t run;
        uint16_t scale, effect_scale;
    };
    const row rows[] = {
        {"scale 0x100", E, 0x0100, 0x0600},
        {"a large scale wraps", E, 0x3000, 0x2000},
        {"no free run: sound and ramp only", 0, 0x0100, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(r.run);
        x.f.put8(A + 87, 3);
        x.f.put16(A + 164, r.scale);
        x.f.run(CHANGE);
        EXPECT_EQ(x.first(k0::F_060082B4)->r[4], 0x26u);
        const call_rec *p = x.first(PUBLISH), *q = x.first(RAMP);
        ASSERT_TRUE(p && q);
        EXPECT_EQ(p->r[4], 255u);
        EXPECT_EQ(p->r[5], 255u);
        EXPECT_EQ(p->r[6], 255u);
        EXPECT_EQ(q->r[4], 0u);
        EXPECT_EQ(q->r[5], 120u);
        EXPECT_EQ(q->r[6], 0x0601DE34u);
        EXPECT_EQ(q->r[7], 0x0601DE3Au);
        const call_rec *alloc = x.first(k0::F_06009478);
        EXPECT_EQ(x.first(k0::F_060094F4)->r[4], 212u);
        EXPECT_EQ(alloc->r[4], 176u);
        EXPECT_EQ(alloc->r[5], 528u);
        EXPECT_EQ(alloc->r[7], H_FLASH);
        EXPECT_EQ(x.count(SETUP[0]), r.run ? 1 : 0);
        if (!r.run) continue;
        EXPECT_EQ(x.first(SETUP[1])->r[4], E + 76);
        EXPECT_EQ(x.first(SETUP[2])->r[4], E + 100);
        EXPECT_EQ(x.first(SETUP[3])->r[4], E + 120);
        EXPECT_EQ(x.f.get32(E + 124), 0x00500000u);
        EXPECT_EQ(x.f.get32(E + 128), 0x00C00000u) << "on the ground line";
        EXPECT_EQ(x.f.get32(E + 132), 0x00300000u);
        EXPECT_EQ(x.f.get16(E + 160), 0x1850u);
        EXPECT_EQ(x.f.get16(E + 164), r.effect_scale);
        EXPECT_EQ(x.f.get8(E + 187), 0u);
        EXPECT_EQ(x.f.get16(E + 174), 19u);
        EXPECT_EQ(x.f.get16(E + 180), 0x0110u);
    }
}

// The change at the end: the ramp back to the base values, the child replaced (only when there is one),
// the display slots released, kinds 60 and 61 with their code words and state 0, standing on the ground.
// A fighter without a linked object changes alone.
TEST(TvsKindCChange, ChangeOfKind) {
    struct row {
        const char *name;
        uint32_t child, part;
    };
    const row rows[] = {
        {"child and part", CHILD, PART},
        {"no child: none freed, none spawned", 0, PART},
        {"no linked object: its steps left out", CHILD, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(E, r.part);
        x.f.put32(0x0601DEC8 + 4 * 5, r.child);
        x.f.put8(A + 88, 1);
        x.f.put8(A + 86, 64);
        x.f.put8(A + 263, 26);
        x.f.put8(A + 272, 3);
        x.f.put16(A + 2, 7);
        x.f.put16(PART + 2, 7);
        x.f.expect_ram_only(
            {{A, A + 440}, {PART, PART + 200}, {k0::ZFX2_OFFSET_ENABLE, k0::ZFX2_OFFSET_ENABLE + 2}});
        x.f.run(CHANGE);
        const call_rec *p = x.first(PUBLISH), *q = x.first(RAMP);
        ASSERT_TRUE(p && q);
        EXPECT_EQ(p->r[4] | p->r[5] | p->r[6], 0u);
        EXPECT_EQ(q->r[5], 120u);
        EXPECT_EQ(q->r[6], 0x0601DE34u);
        EXPECT_EQ(q->r[7], 0x0601DE3Au);
        EXPECT_EQ(x.count(k0::F_060093FA), r.child ? 1 : 0);
        EXPECT_EQ(x.count(SPAWN_CHILD), r.child ? 1 : 0);
        if (r.child) {
            EXPECT_EQ(x.first(k0::F_060093FA)->r[4], CHILD);
            EXPECT_EQ(x.first(SPAWN_CHILD)->r[4], A);
            EXPECT_EQ(x.first(SPAWN_CHILD)->r[5], 36u);
        }
        std::vector<uint32_t> released;
        for (auto &k : x.f.calls)
            if (k.addr == k0::F_06005D28) released.push_back(k.r[4]);
        std::vector<uint32_t> want{A + 16};
        if (r.part) want.push_back(PART + 16);
        EXPECT_EQ(released, want);
        EXPECT_EQ(x.f.get8(A + 186), 60u);
        EXPECT_EQ(x.f.get16(A + 160), 0x1234u);
        EXPECT_EQ(x.f.get16(A + 162), 0x1234u);
        EXPECT_EQ(x.f.get16(A + 244), 0xFFFFu);
        EXPECT_EQ(x.f.get16(A + 248), 0xFFFFu);
        EXPECT_EQ(x.f.get16(A + 2), 0u);
        EXPECT_EQ(x.f.get8(PART + 186), r.part ? 61u : 0u);
        EXPECT_EQ(x.f.get16(PART + 160), r.part ? 0x5678u : 0u);
        EXPECT_EQ(x.f.get16(PART + 162), r.part ? 0x5678u : 0u);
        EXPECT_EQ(x.f.get16(PART + 2), r.part ? 0u : 7u);
        EXPECT_EQ(x.first(RESTART)->r[4], A);
        EXPECT_EQ(x.first(STOP)->r[4], A);
        EXPECT_EQ(x.f.get8(A + 86), 1u);
        EXPECT_EQ(x.f.get8(A + 263), 1u);
        EXPECT_EQ(x.f.get8(A + 272), 0u);
        EXPECT_EQ(x.f.get32(A + 128), 0x00C00000u);
        EXPECT_EQ(x.count(LINE), 0);
        EXPECT_EQ(x.count(k0::F_060082B4), 0);
    }
}

}  // namespace
