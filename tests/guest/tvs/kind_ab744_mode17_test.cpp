// Fighter kind 060AB744's motion mode 17 at TVS.BIN's addresses: the end of the action, the two lines of
// frame 4, the size pull, sounds, child object, periodic effect and spark of frame 5 by the timer, with
// every call's return point, and the inner entries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, CHILD = GT_SCRATCH + 0x800;
constexpr uint32_t REQ = 0x060E2324, LINE_REC = 0x060E235C;
constexpr uint32_t RESET = 0x0606DAC0, SPEEDS = 0x0606DAE2, LINE = 0x06070E92, SPAWN = 0x060794CC,
                   HANDLER = 0x060791D6, SET0 = 0x0606E1CC, SET1 = 0x0606E1D4, SET2 = 0x0606E20A,
                   SET3 = 0x0606E22C;
const uint32_t RANDOM = k0::F_06012336, REM_U = k0::F_0601B86C, REM_S = k0::F_0601B7A4, ABS = k0::F_0601BBBC,
               DIV = k0::F_0601B6A0, SIN = k0::F_06009764, COS = k0::F_06009772, SOUND = k0::F_060082B4,
               COUNT = k0::F_060094F4, ALLOC = k0::F_06009478;
constexpr uint32_t S = SH2_SENTINEL_PR;
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000;

struct hit {
    uint32_t addr, pr;
    bool operator==(const hit &) const = default;
};

// The fighter at frame `frame`, timer `timer`; the kernel's arithmetic as it computes; sine 0x3000 and
// cosine -0x3000 for every angle; the child allocated at CHILD (or none).
struct mode17_fixture {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> colours;  // word +24 of the line record at each line
    mode17_fixture(uint32_t frame, uint32_t timer, uint32_t child = CHILD) {
        f.stub(RESET);
        f.stub(SPEEDS);
        f.stub(SOUND);
        f.stub(SPAWN);
        for (uint32_t a : {SET0, SET1, SET2, SET3}) f.stub(a);
        f.stub(LINE, [this](sh2_ctx &) { colours.push_back(f.get16(LINE_REC + 24)); });
        f.stub(REM_U, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(REM_S, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        f.stub(DIV, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub_ret(SIN, 0x3000);
        f.stub_ret(COS, 0xFFFFD000);
        f.stub_ret(COUNT, 2);
        f.stub_ret(ALLOC, child);
        f.fill(A, A + 0x200, 0);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::DEPTH, Z0);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0200);
        f.put16(A + act::STRETCH_X, 0x0100);
        f.put16(A + act::STRETCH_Y, 0x0100);
        f.put16(A + act::COLOUR, 0x0777);
        f.put16(A + act::DEPTH_BIAS, 0x0040);
        f.put8(A + act::FACING, 1);
        f.c.r[4] = A;
    }
    std::vector<hit> hits() const {
        std::vector<hit> v;
        for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
        return v;
    }
    const call_rec &call(uint32_t addr, int nth = 0) const {
        for (const call_rec &r : f.calls)
            if (r.addr == addr && nth-- == 0) return r;
        ADD_FAILURE() << "no call " << nth << " to " << gt_hex(addr);
        return f.calls.front();
    }
};

// The end flag at any frame ends the action before any line, pull or spawn.
TEST(TvsKindAb744Mode17, EndTakesTheFighterOutOfPlay) {
    for (uint32_t frame : {0u, 4u, 5u}) {
        SCOPED_TRACE(frame);
        mode17_fixture m(frame, 0);
        m.f.put8(A + act::ANIM_END, 1);
        m.f.put8(A + act::ACTION, 114);
        m.f.put8(A + act::MOTION, 17);
        m.f.run(0x060ABBAE);
        EXPECT_EQ(m.hits(), (std::vector<hit>{{RESET, 0x060ABBD6}, {SPEEDS, 0x060ABBDC}}));
        EXPECT_EQ(m.f.get16(A + act::STATE), 2u);
        EXPECT_EQ(m.f.get8(A + act::ACTION), 0u);
        EXPECT_EQ(m.f.get8(A + act::MOTION), 1u);
        m.f.expect_ram_only({{A + act::STATE, A + act::STATE + 2},
                             {A + act::ACTION, A + act::ACTION + 1},
                             {A + act::MOTION, A + act::MOTION + 1}});
    }
}

// Frame 4, on every tick: two lines between the same points, each with its own colour 81 + |r % 6|.
TEST(TvsKindAb744Mode17, FrameFourDrawsTwoLines) {
    mode17_fixture m(4, 7);
    m.f.random_script({9, 10});  // 3 and 4
    m.f.run(0x060ABBAE);
    EXPECT_EQ(m.hits(), (std::vector<hit>{{RANDOM, 0x060ABC48},
                                          {REM_U, 0x060ABC50},
                                          {ABS, 0x060ABC54},
                                          {LINE, 0x060ABC5E},
                                          {RANDOM, 0x060ABC62},
                                          {REM_U, 0x060ABC6A},
                                          {ABS, 0x060ABC6E},
                                          {LINE, 0x060ABC78}}));
    EXPECT_EQ(m.colours, (std::vector<uint32_t>{84, 85}));
    EXPECT_EQ(m.call(REM_U).r[0], 6u);
    EXPECT_EQ(m.call(REM_U).r[1], 9u);
    EXPECT_EQ(m.call(LINE).r[4], LINE_REC);
    EXPECT_EQ(m.f.get32(LINE_REC + 0), X0);
    EXPECT_EQ(m.f.get32(LINE_REC + 4), Y0 - 0x0200u * 0x5000u);
    EXPECT_EQ(m.f.get32(LINE_REC + 8), Z0);
    EXPECT_EQ(m.f.get32(LINE_REC + 12), X0);
    EXPECT_EQ(m.f.get32(LINE_REC + 16), Y0);
    EXPECT_EQ(m.f.get32(LINE_REC + 20), Z0);
    EXPECT_EQ(m.f.get16(LINE_REC + 26), 4u);
    m.f.expect_ram_only({{LINE_REC, LINE_REC + 28}});
}

// The first tick of frame 5: the pull, the sounds 38 and 197, the child, the periodic effect and the
// spark, in this order and from their return points; the spark leaves through the spawner.
TEST(TvsKindAb744Mode17, FrameFiveFirstTick) {
    mode17_fixture m(5, 0);
    m.f.fill(CHILD, CHILD + 0x100, 0x5A);
    m.f.fill(REQ, REQ + 56, 0x5A);
    m.f.random_script({0x1403, 0x50});  // angle 0x003, radius 0x10: q = 0x400
    m.f.run(0x060ABBAE);
    EXPECT_EQ(m.hits(), (std::vector<hit>{{SOUND, 0x060ABCA4},  {SOUND, 0x060ABCAC}, {COUNT, 0x060ABCB4},
                                          {ALLOC, 0x060ABCC0},  {SET0, 0x060ABCCC},  {SET1, 0x060ABCD4},
                                          {SET2, 0x060ABCDC},   {SET3, 0x060ABCE4},  {REM_S, 0x060ABD22},
                                          {SPAWN, 0x060ABDC4},  {REM_S, 0x060ABDCE}, {RANDOM, 0x060ABDD6},
                                          {ABS, 0x060ABDDC},    {SIN, 0x060ABDE4},   {COS, 0x060ABDEC},
                                          {RANDOM, 0x060ABDF2}, {ABS, 0x060ABDF8},   {DIV, 0x060ABE00},
                                          {DIV, 0x060ABE14},    {DIV, 0x060ABE38},   {SPAWN, S}}));
    EXPECT_EQ(m.call(SOUND, 0).r[4], 38u);
    EXPECT_EQ(m.call(SOUND, 1).r[4], 197u);
    EXPECT_EQ(m.call(COUNT).r[4], 212u);
    const call_rec &alloc = m.call(ALLOC);
    EXPECT_EQ(alloc.r[4], 176u);
    EXPECT_EQ(alloc.r[5], 528u);
    EXPECT_EQ(alloc.r[6], 2u);
    EXPECT_EQ(alloc.r[7], HANDLER);
    EXPECT_EQ(m.call(SET1).r[4], CHILD + 76);
    EXPECT_EQ(m.call(SET3).r[4], CHILD + 120);
    EXPECT_EQ(m.call(REM_S, 0).r[0], 20u);
    EXPECT_EQ(m.call(REM_S, 1).r[0], 4u);
    EXPECT_EQ(m.call(ABS, 0).r[4], 0x003u);
    EXPECT_EQ(m.call(SIN).r[4], 0x003u);
    EXPECT_EQ(m.call(ABS, 1).r[4], 0x10u);
    EXPECT_EQ(m.call(DIV, 0).r[1], 0x4000u);
    EXPECT_EQ(m.call(DIV, 0).r[0], 0x10u);
    EXPECT_EQ(m.call(DIV, 1).r[1], 0x3000u);
    EXPECT_EQ(m.call(DIV, 2).r[1], 0xFFFFD000u);
    EXPECT_EQ(m.call(DIV, 2).r[0], 0x400u);
    // The pull and the child.
    EXPECT_EQ(m.f.get16(A + act::STRETCH_X), 0x00FEu);
    EXPECT_EQ(m.f.get16(A + act::STRETCH_Y), 0x0102u);
    EXPECT_EQ(m.f.get32(CHILD + 124), X0);
    EXPECT_EQ(m.f.get32(CHILD + 128), Y0);
    EXPECT_EQ(m.f.get32(CHILD + 132), Z0);
    EXPECT_EQ(m.f.get16(CHILD + 160), 0x1850u);
    EXPECT_EQ(m.f.get16(CHILD + 164), 0x0400u);
    EXPECT_EQ(m.f.get8(CHILD + 187), 0u);
    EXPECT_EQ(m.f.get16(CHILD + 174), 0x003Fu);
    EXPECT_EQ(m.f.get16(CHILD + 180), 128u);
    // The spark's request, at (sine / q, -(cosine / q)) = (12, 12) units from the fighter.
    EXPECT_EQ(m.call(SPAWN, 1).r[4], REQ);
    EXPECT_EQ(m.f.get32(REQ + 4), X0 + 0x000C0000u);
    EXPECT_EQ(m.f.get32(REQ + 8), Y0);
    EXPECT_EQ(m.f.get32(REQ + 12), Z0 + 0x000C0000u);
    for (uint32_t o : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(m.f.get32(REQ + o), 0u) << o;
    EXPECT_EQ(m.f.get32(REQ + 32), 0xFFFFE000u);
    EXPECT_EQ(m.f.get16(REQ + 40), 64u);
    EXPECT_EQ(m.f.get16(REQ + 42), 0x0180u);
    EXPECT_EQ(m.f.get16(REQ + 46), 0u);
    EXPECT_EQ(m.f.get16(REQ + 50), 0x1890u);
    EXPECT_EQ(m.f.get8(REQ + 52), 69u);
    EXPECT_EQ(m.f.get8(REQ + 54), 2u);
    EXPECT_EQ(m.f.get8(REQ + 55), 1u);
}

// The later ticks of frame 5 by the timer: the periodic effect on multiples of 20 (with its request),
// the spark on multiples of 4, neither otherwise; no sound or child after the first tick.
TEST(TvsKindAb744Mode17, FrameFiveByTimer) {
    struct row {
        uint32_t timer;
        bool effect, spark;
    } rows[] = {{20, true, true}, {4, false, true}, {16, false, true}, {3, false, false}, {42, false, false}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.timer);
        mode17_fixture m(5, r.timer);
        m.f.fill(REQ, REQ + 56, 0x5A);
        m.f.random_script({0, 0});  // n = 0: every division gives 0, the spark on the fighter
        m.f.run(0x060ABBAE);
        int spawns = 0, sounds = 0;
        for (const call_rec &c : m.f.calls) {
            spawns += c.addr == SPAWN;
            sounds += c.addr == SOUND || c.addr == ALLOC;
        }
        EXPECT_EQ(sounds, 0);
        EXPECT_EQ(spawns, (int)r.effect + (int)r.spark);
        EXPECT_EQ(m.f.get16(A + act::STRETCH_X), 0x00FEu);
        if (r.effect) {
            EXPECT_EQ(m.call(SPAWN, 0).pr, 0x060ABDC4u);
            EXPECT_EQ(m.call(SPAWN, 0).r[4], REQ);
        }
        if (r.spark) {
            EXPECT_EQ(m.f.calls.back().addr, SPAWN);
            EXPECT_EQ(m.f.calls.back().pr, S);
            EXPECT_EQ(m.f.get32(REQ + 4), X0);
            EXPECT_EQ(m.f.get32(REQ + 12), Z0);
            EXPECT_EQ(m.f.get8(REQ + 52), 69u);
            EXPECT_EQ(m.f.get8(REQ + 55), 1u);
        } else {
            EXPECT_EQ(m.f.get32(REQ + 4), 0x5A5A5A5Au);
        }
    }
}

// The periodic effect's request as the first tick writes it (checked before the spark overwrites it).
TEST(TvsKindAb744Mode17, PeriodicEffectRequest) {
    mode17_fixture m(5, 40);
    m.f.fill(REQ, REQ + 56, 0x5A);
    m.f.random_script({0, 0});
    std::vector<uint8_t> at_effect;
    m.f.stub(SPAWN, [&](sh2_ctx &) {
        if (at_effect.empty()) at_effect = m.f.get_bytes(REQ, 56);
    });
    m.f.run(0x060ABBAE);
    ASSERT_EQ(at_effect.size(), 56u);
    auto l32 = [&](int o) {
        return (uint32_t)at_effect[o] << 24 | at_effect[o + 1] << 16 | at_effect[o + 2] << 8 |
               at_effect[o + 3];
    };
    auto w16 = [&](int o) { return (uint32_t)at_effect[o] << 8 | at_effect[o + 1]; };
    EXPECT_EQ(l32(0), 0x5A5A5A5Au);  // the owner is not written
    EXPECT_EQ(l32(4), X0);
    EXPECT_EQ(l32(8), Y0);
    EXPECT_EQ(l32(12), Z0);
    for (int o = 16; o <= 36; o += 4) EXPECT_EQ(l32(o), 0u) << o;
    EXPECT_EQ(w16(40), 0x5A5Au);
    EXPECT_EQ(w16(42), 0x0200u);
    EXPECT_EQ(w16(46), 0x0040u);
    EXPECT_EQ(w16(48), 0x5A5Au);
    EXPECT_EQ(w16(50), 0x1850u);
    EXPECT_EQ(at_effect[52], 65u);
    EXPECT_EQ(at_effect[54], 0u);
    EXPECT_EQ(at_effect[55], 1u);
}

// No free run for the child: nothing is set up; the effect and the spark of the tick still come.
TEST(TvsKindAb744Mode17, NoChildWhenNoRecordsAreFree) {
    mode17_fixture m(5, 0, 0);
    m.f.random_script({0, 0});
    m.f.run(0x060ABBAE);
    for (const call_rec &c : m.f.calls) EXPECT_NE(c.addr, SET0);
    EXPECT_EQ(m.call(REM_S).pr, 0x060ABD22u);
    EXPECT_EQ(m.f.calls.back().addr, SPAWN);
}

// The inner entries: the end (R12 set there), the first line's colour from R0 without the absolute-value
// call, and the spark's depth from q in R4 through the division in R3.
TEST(TvsKindAb744Mode17, InnerEntries) {
    auto frame = [](mode17_fixture &m) {
        for (int k = 0; k < 8; ++k) m.f.push_arg(k == 6 ? S : 0x0600A000u + k);  // the saves, PR 7th
        m.f.push_arg(0);                                                         // the sine
        m.f.push_arg(0xD0000000u);                                               // the cosine (upper word)
        m.f.c.r[14] = A;
    };
    {
        SCOPED_TRACE("060ABBCA");
        mode17_fixture m(4, 0);
        frame(m);
        m.f.c.r[12] = 0x5A5A;
        m.f.run_raw(0x060ABBCA);
        EXPECT_EQ(m.f.calls.size(), 2u);
        EXPECT_EQ(m.f.get16(A + act::STATE), 2u);
        EXPECT_EQ(m.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(m.f.c.r[15], GT_STACK_TOP);
    }
    {
        SCOPED_TRACE("060ABC52");
        mode17_fixture m(4, 0);
        frame(m);
        m.f.c.r[10] = ABS;
        m.f.c.r[11] = RANDOM;
        m.f.c.r[13] = LINE_REC;
        m.f.c.r[0] = 2;
        m.f.random_script({1});
        m.f.run_raw(0x060ABC52);
        EXPECT_EQ(m.colours, (std::vector<uint32_t>{83, 82}));
        EXPECT_EQ(m.call(LINE, 0).pr, 0x060ABC5Eu);
        EXPECT_EQ(m.call(LINE, 0).r[4], LINE_REC);
        EXPECT_EQ(m.f.calls.front().addr, LINE);
        EXPECT_EQ(m.f.c.r[15], GT_STACK_TOP);
    }
    {
        SCOPED_TRACE("060ABE32");
        mode17_fixture m(5, 0);
        frame(m);
        m.f.c.r[3] = DIV;
        m.f.c.r[4] = 0x100;
        m.f.c.r[12] = 0;
        m.f.c.r[13] = REQ;
        m.f.run_raw(0x060ABE32);
        EXPECT_EQ(m.hits(), (std::vector<hit>{{DIV, 0x060ABE38}, {SPAWN, S}}));
        EXPECT_EQ(m.call(DIV).r[1], 0xFFFFD000u);
        EXPECT_EQ(m.call(DIV).r[0], 0x100u);
        EXPECT_EQ(m.f.get32(REQ + 12), Z0 + 0x00300000u);  // -0x3000 / 0x100 = -48 units
        EXPECT_EQ(m.f.calls.back().r[15], GT_STACK_TOP);
    }
}

}  // namespace
