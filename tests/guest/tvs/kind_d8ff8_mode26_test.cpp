// Fighter kind D8FF8's motion mode 26 at TVS.BIN's addresses (0609956C): the rise in frame 1, the
// streak pairs at random in frames 0 to 2, the burst on the first step of frame 3 (sound, ramp, ground
// effect) and the transformation at the animation's end; and the listed inner entries, which resume the
// routine at the start of the step that holds them.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, PART = GT_SCRATCH + 0x400, O = GT_SCRATCH + 0x1000;
constexpr uint32_t M26 = 0x0609956C, S = SH2_SENTINEL_PR;
constexpr uint32_t LINES = 0x06070E92, LINE_REQ = 0x060E235C, SOUND = 0x060082B4;
constexpr uint32_t TARGETS = 0x0606445C, RAMP = 0x06064492, FREE = 0x060093FA, CHILD = 0x060614D2;
constexpr uint32_t RELEASE = 0x06005D28, RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2;
constexpr uint32_t COUNT = 0x060094F4, ALLOC = 0x06009478, HANDLER = 0x060791D6;
constexpr uint32_t INIT[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C};
constexpr uint32_t ZFX2 = 0x06028918, SLOTS = 0x0601DEC8, WORD72 = 0x060DC66A, WORD73 = 0x060DC66E;
constexpr uint32_t CUR = 0x0601DE34, TGT = 0x0601DE3A;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}
int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}
const call_rec *first(const guest_fixture &f, uint32_t a) {
    for (const call_rec &r : f.calls)
        if (r.addr == a) return &r;
    return nullptr;
}

// Every callee outside the routine, recorded; the allocator finds the run `run`; the kernel's
// absolute value and unsigned remainder as it computes them.
void stubs(guest_fixture &f, uint32_t run = 0) {
    for (uint32_t a : {LINES, SOUND, TARGETS, RAMP, FREE, CHILD, RELEASE, RESTART, CLEAR}) f.stub(a);
    for (uint32_t a : INIT) f.stub(a);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub_ret(COUNT, 2);
    f.stub_ret(ALLOC, run);
}

void fighter(guest_fixture &f) {
    f.put32(F + 120, 0x00C00000);
    f.put32(F + 124, 0x00500000);
    f.put32(F + 128, 0x00A00000);
    f.put32(F + 132, 0x00300000);
    f.put16(F + 164, 0x100);
    f.put16(F + 168, 0x100);
    f.put16(F + 174, 20);
    f.put8(F + 258, 1);
    f.put32(F + 432, PART);
    f.put16(WORD72, 0x7272);
    f.put16(WORD73, 0x7373);
}

// Per frame: the rise on every step of frame 1, two streak chances below frame 3, the burst only on
// the first step of frame 3, the transformation on the end flag before anything else.
TEST(TvsKindD8ff8Mode26, WhatEachFrameDoes) {
    struct {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t end;
        uint32_t y;
        int draws;
        bool burst, change;
    } rows[] = {
        {"frame 0: the two chances only", 0, 0, 0, 0x00A00000, 2, false, false},
        {"frame 1: the rise on a later step too", 1, 7, 0, 0x009FC000, 2, false, false},
        {"frame 2: no rise", 2, 0, 0, 0x00A00000, 2, false, false},
        {"frame 3, first step: the burst", 3, 0, 0, 0x00A00000, 0, true, false},
        {"frame 3, a later step: nothing", 3, 1, 0, 0x00A00000, 0, false, false},
        {"frame 4: nothing", 4, 0, 0, 0x00A00000, 0, false, false},
        {"end flag on frame 3's first step: no burst", 3, 0, 1, 0x00C00000, 0, false, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stubs(f, O);
        fighter(f);
        f.random_script({1, 1});
        f.put8(F + 87, r.frame);
        f.put16(F + 84, (uint16_t)r.timer);
        f.put8(F + 88, r.end);
        f.c.r[4] = F;
        f.run(M26);
        EXPECT_EQ(f.get32(F + 128), r.y);
        EXPECT_EQ(f.draws(), r.draws);
        EXPECT_EQ(count(f, LINES), 0);
        EXPECT_EQ(count(f, SOUND), r.burst ? 1 : 0);
        EXPECT_EQ(count(f, ALLOC), r.burst ? 1 : 0);
        EXPECT_EQ(f.get8(F + 186), r.change ? 72u : 0u);
        EXPECT_EQ(f.get16(ZFX2), r.burst || r.change ? 0x63u : 0u);
    }
}

// A chance of |random & 15| = 0 fills the line request at TVS.BIN's record and draws two streaks in one
// colour, 81 + (random % 6); both chances can draw in one step, each pair with its own colour; a
// vertical size of 0 puts both points on the fighter.
TEST(TvsKindD8ff8Mode26, StreakPairs) {
    struct {
        const char *name;
        std::vector<uint32_t> script;
        std::vector<uint16_t> colours;
        int16_t size;
    } rows[] = {
        {"first chance only", {0x20, 11, 0x13}, {86, 86}, 0x100},
        {"second chance only", {1, 0x30, 6}, {81, 81}, 0x100},
        {"both: four streaks, two colours", {0x10, 0xFFFFFFFFu, 0x70, 2}, {84, 84, 83, 83}, 0x100},
        {"size 0: both points on the fighter", {0x10, 1, 5}, {82, 82}, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stubs(f);
        fighter(f);
        f.put16(F + 168, (uint16_t)r.size);
        f.put8(F + 87, 1);
        std::vector<uint16_t> seen;
        f.stub(LINES, [&](sh2_ctx &c) {
            seen.push_back((uint16_t)f.get16(c.r[4] + 24));
            EXPECT_EQ(c.r[4], LINE_REQ);
            EXPECT_EQ(f.get32(c.r[4] + 0), 0x00500000u);
            EXPECT_EQ(f.get32(c.r[4] + 4), 0x009FC000u - (uint32_t)r.size * 0x6000u);
            EXPECT_EQ(f.get32(c.r[4] + 8), 0x00300000u);
            EXPECT_EQ(f.get32(c.r[4] + 12), 0x00500000u);
            EXPECT_EQ(f.get32(c.r[4] + 16), 0x009FC000u);
            EXPECT_EQ(f.get32(c.r[4] + 20), 0x00300000u);
            EXPECT_EQ(f.get16(c.r[4] + 26), 4u);
            c.r[4] = 0;  // the drawer leaves R4 changed
        });
        if (r.script.size() == 3)
            f.random_script({r.script[0], r.script[1], r.script[2]});
        else
            f.random_script({r.script[0], r.script[1], r.script[2], r.script[3]});
        f.c.r[4] = F;
        f.run(M26);
        EXPECT_EQ(seen, r.colours);
    }
}

// The burst: sound 38, the ramp up by 255 over 120 frames, the ground effect of two records on TVS.BIN's
// handler, set up and filled from the fighter; without a free run only the ramp and the sound.
TEST(TvsKindD8ff8Mode26, BurstRampAndGroundEffect) {
    for (uint32_t run : {O, 0u}) {
        SCOPED_TRACE(run ? "a free run" : "no free run");
        guest_fixture f(&tvs_module);
        stubs(f, run);
        fighter(f);
        f.put16(F + 164, 0x2AAB);  // 6 x scale kept to 16 bits
        f.put8(F + 187, 1);
        f.put8(F + 87, 3);
        f.fill(O, O + 212, 0xEE);
        f.c.r[4] = F;
        f.run(M26);
        EXPECT_EQ(first(f, SOUND)->r[4], 38u);
        const call_rec *t = first(f, TARGETS), *ramp = first(f, RAMP), *alloc = first(f, ALLOC);
        ASSERT_TRUE(t && ramp && alloc);
        EXPECT_EQ(t->r[4], 255u);
        EXPECT_EQ(t->r[5], 255u);
        EXPECT_EQ(t->r[6], 255u);
        EXPECT_EQ(t->pr, 0x0609978Eu);
        EXPECT_EQ(ramp->r[4], 0u);
        EXPECT_EQ(ramp->r[5], 120u);
        EXPECT_EQ(ramp->r[6], CUR);
        EXPECT_EQ(ramp->r[7], TGT);
        EXPECT_EQ(first(f, COUNT)->r[4], 212u);
        EXPECT_EQ(alloc->r[4], 176u);
        EXPECT_EQ(alloc->r[5], 528u);
        EXPECT_EQ(alloc->r[6], 2u);
        EXPECT_EQ(alloc->r[7], HANDLER);
        std::vector<uint32_t> setups, want;
        for (const call_rec &c : f.calls)
            for (uint32_t a : INIT)
                if (c.addr == a) setups.push_back(c.r[4]);
        if (run) want = {O, O + 76, O + 100, O + 120};
        EXPECT_EQ(setups, want);
        if (!run) continue;
        EXPECT_EQ(f.get32(O + 124), 0x00500000u);
        EXPECT_EQ(f.get32(O + 128), 0x00C00000u);
        EXPECT_EQ(f.get32(O + 132), 0x00300000u);
        EXPECT_EQ(f.get16(O + 160), 0x1850u);
        EXPECT_EQ(f.get16(O + 164), 0x0002u);
        EXPECT_EQ(f.get8(O + 187), 0u);
        EXPECT_EQ(f.get16(O + 174), 19u);
        EXPECT_EQ(f.get16(O + 180), 272u);
        EXPECT_EQ(f.get8(O + 186), 0xEEu);
    }
}

// The transformation: the ramp back, the child task of the fighter's slot freed and renewed as type
// 44 (neither when the slot is empty), the fighter type 72 and its partner type 73 with TVS.BIN's
// words, then action 1, mode 1 on the ground; each call returns to TVS.BIN's own return point.
TEST(TvsKindD8ff8Mode26, Transformation) {
    for (uint32_t child : {0x06031000u, 0u}) {
        SCOPED_TRACE(child ? "a child task listed" : "an empty slot");
        guest_fixture f(&tvs_module);
        stubs(f);
        fighter(f);
        f.put32(SLOTS + 4, child);
        f.put8(F + 88, 1);
        f.put8(F + 87, 2);
        f.put8(F + 86, 64);
        f.put8(F + 263, 26);
        f.put8(F + 272, 1);
        f.put16(F + 2, 5);
        f.put16(PART + 2, 5);
        f.c.r[4] = F;
        f.run(M26);
        std::vector<uint32_t> want = {TARGETS, RAMP, FREE, CHILD, RELEASE, RELEASE, RESTART, CLEAR};
        std::vector<uint32_t> rets = {0x0609958C, 0x0609959C, 0x060995B2, 0x060995BC,
                                      0x060995C6, 0x060995EE, 0x0609960A, 0x06099612};
        if (!child) {
            want.erase(want.begin() + 2, want.begin() + 4);
            rets.erase(rets.begin() + 2, rets.begin() + 4);
        }
        EXPECT_EQ(addrs(f), want);
        for (size_t i = 0; i < f.calls.size() && i < rets.size(); ++i) EXPECT_EQ(f.calls[i].pr, rets[i]);
        const call_rec *t = first(f, TARGETS), *ramp = first(f, RAMP);
        EXPECT_EQ(t->r[4] | t->r[5] | t->r[6], 0u);
        EXPECT_EQ(ramp->r[5], 120u);
        EXPECT_EQ(ramp->r[6], CUR);
        EXPECT_EQ(ramp->r[7], TGT);
        if (child) {
            EXPECT_EQ(first(f, FREE)->r[4], child);
            EXPECT_EQ(first(f, CHILD)->r[4], F);
            EXPECT_EQ(first(f, CHILD)->r[5], 44u);
        }
        EXPECT_EQ(f.calls[child ? 4 : 2].r[4], F + 16);
        EXPECT_EQ(f.calls[child ? 5 : 3].r[4], PART + 16);
        EXPECT_EQ(f.get16(ZFX2), 0x63u);
        EXPECT_EQ(f.get8(F + 186), 72u);
        EXPECT_EQ(f.get16(F + 160), 0x7272u);
        EXPECT_EQ(f.get16(F + 162), 0x7272u);
        EXPECT_EQ(f.get16(F + 244), 0xFFFFu);
        EXPECT_EQ(f.get16(F + 248), 0xFFFFu);
        EXPECT_EQ(f.get16(F + 2), 0u);
        EXPECT_EQ(f.get8(PART + 186), 73u);
        EXPECT_EQ(f.get16(PART + 160), 0x7373u);
        EXPECT_EQ(f.get16(PART + 162), 0x7373u);
        EXPECT_EQ(f.get16(PART + 2), 0u);
        EXPECT_EQ(f.get8(F + 86), 1u);
        EXPECT_EQ(f.get8(F + 263), 1u);
        EXPECT_EQ(f.get8(F + 272), 0u);
        EXPECT_EQ(f.get32(F + 128), 0x00C00000u);
    }
}

// Listed entries between the body's points resume the routine at the start of their step: the push
// sequence with some words pushed, a change-over step, a chance's test and the burst from its sound.
// Each runs to the routine's end and pops the whole frame.
TEST(TvsKindD8ff8Mode26, ResumedEntries) {
    struct {
        const char *name;
        uint32_t entry;
        int pushed;  // frame words already on the stack (7 = all)
        uint8_t end, frame;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"push sequence, three pushed",
         0x06099572,
         3,
         1,
         0,
         {TARGETS, RAMP, RELEASE, RELEASE, RESTART, CLEAR}},
        {"push sequence, six pushed", 0x06099578, 6, 0, 4, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stubs(f);
        fighter(f);
        f.random_script({0, 1, 0, 1});
        f.put8(F + 88, r.end);
        f.put8(F + 87, r.frame);
        const uint32_t sp = f.c.r[15];
        uint32_t keep[7];
        const int regs[] = {14, 13, 12, 11, 10, 9};
        for (int i = 0; i < 6; ++i) keep[i] = f.c.r[regs[i]];
        keep[6] = f.c.pr;
        for (int i = 0; i < r.pushed; ++i) push(&f.c, i < 6 ? keep[i] : keep[6]);
        if (r.pushed == 7) f.c.pr = 0x0BADBAD0;
        f.c.r[4] = F;
        if (r.pushed == 7) {  // the registers the routine holds inside its frame
            f.c.r[14] = F;
            f.c.r[12] = 0;
            f.c.r[13] = r.entry == 0x060995FC ? PART : LINE_REQ;
            f.c.r[9] = LINES;
            f.c.r[10] = k0::F_06012336;
            f.c.r[11] = k0::F_0601BBBC;
        }
        f.c.r[0] = 0;
        f.c.r[3] = SOUND;
        EXPECT_EQ(f.run_raw(r.entry), S);
        EXPECT_EQ(f.c.r[15], sp);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(f.c.r[regs[i]], keep[i]);
        std::vector<uint32_t> seen;
        for (uint32_t a : addrs(f))
            if (a != k0::F_0601BBBC && a != k0::F_0601B86C && a != k0::F_06012336) seen.push_back(a);
        EXPECT_EQ(seen, r.calls);
    }
}

// The listed entries between the routines' points have no row: they run interpreted.
TEST(TvsKindD8ff8Mode26, InterpretedBetweenPoints) {
    expect_interpreted({0x060995AA, 0x060995C0, 0x060995FC, 0x06099688, 0x0609977C});
}

}  // namespace
