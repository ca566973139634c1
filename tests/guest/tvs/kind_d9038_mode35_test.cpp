// Fighter kind D9038's motion mode 35 (the charged shot) at TVS.BIN's addresses, on VS.BIN's charged
// throw routine under the map: the charge and its release, the charge ball, the shot on frame 3's first
// tick, the end into the flight. Line drawing, gauge, spawners, set-ups and kernel stubbed.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, S = GT_SCRATCH + 0x800, Q = 0x060E2324;
constexpr uint32_t MODE35 = 0x0609DAF0;
constexpr uint32_t LINE = 0x06070E92, SPEND = 0x0606E8F8, BALL = 0x0607959A, COPY = 0x06070904;
constexpr uint32_t FLIGHT = 0x0609BBBA, SHOT_ROUTINE = 0x0607CABA;
constexpr uint32_t SETUPS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

struct rig {
    guest_fixture f{&tvs_module};
    explicit rig(uint32_t run = S) {
        for (uint32_t a : SETUPS) f.stub(a);
        for (uint32_t a : {LINE, SPEND, BALL, COPY, FLIGHT, k0::F_060082B4}) f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, run);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put32(A + act::MOTION_WORD, 0x00800000);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put16(A + act::GAUGE, 50);
        f.c.r[4] = A;
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (const auto &k : f.calls) n += k.addr == addr;
        return n;
    }
};

// Frame 0: a press releases from tick 2 on, a negative gauge at once; the charge grows by 2.0 first;
// the ball shows only on a tick that does not release; sound 46 on tick 0.
TEST(TvsD9038Mode35, ChargeAndRelease) {
    struct row {
        const char *name;
        int16_t timer;
        uint16_t pressed;
        int16_t gauge;
        bool released;
    };
    const row rows[] = {
        {"tick 0, press: held", 0, 0x0001, 50, false},
        {"tick 1, press: held", 1, 0x1000, 50, false},
        {"tick 2, press: released", 2, 0x0004, 50, true},
        {"tick 2, other button: held", 2, 0x0002, 50, false},
        {"tick 0, gauge below 0", 0, 0, -1, true},
        {"tick 5, gauge 0: held", 5, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        g.f.run(MODE35);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::MOTION_WORD)), gt_hex(0x00820000u));
        EXPECT_EQ(g.count(LINE), 2);
        EXPECT_EQ(g.count(SPEND), 1);
        EXPECT_EQ(g.count(k0::F_060082B4), r.timer == 0 ? 1 : 0);
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.released ? 1u : 0u);
        EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), r.released ? 0xFFFFu : (uint16_t)r.timer);
        EXPECT_EQ(g.count(BALL), r.released ? 0 : 1);
        if (!r.released) {
            // The ball 4.0 in front and 48.0 above, sized 130 * 1.5.
            EXPECT_EQ(gt_hex(g.f.get32(Q + 4)), gt_hex(0x01040000u));
            EXPECT_EQ(gt_hex(g.f.get32(Q + 8)), gt_hex(0x00500000u));
            EXPECT_EQ(g.f.get16(Q + 42), 195u);
            EXPECT_EQ(g.f.get16(Q + 50), 0x1840u);
        }
    }
}

// Frame 3's first tick makes the shot sized by the charge (rounded toward zero), then sound 29 in the
// routine's place; no room gives neither; later ticks and the animation's end.
TEST(TvsD9038Mode35, ShotAndEnd) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
        uint32_t charge, run;
        uint16_t size;
        bool shot, flight;
    };
    const row rows[] = {
        {"frame 3, tick 0", 3, 0, 0, 0x00900000, S, 216, true, false},
        {"negative charge rounds toward zero", 3, 0, 0, 0xFFFF0000, S, 0xFFFF, true, false},
        {"frame 3, tick 1: nothing", 3, 0, 1, 0x00900000, S, 0, false, false},
        {"no room: no sound", 3, 0, 0, 0x00900000, 0, 0, false, false},
        {"the end: the flight, nothing else", 3, 1, 0, 0x00900000, S, 0, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.run);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        g.f.put32(A + act::MOTION_WORD, r.charge);
        g.f.run(MODE35);
        EXPECT_EQ(g.count(k0::F_060082B4), r.shot ? 1 : 0);
        EXPECT_EQ(g.count(FLIGHT), r.flight ? 1 : 0);
        if (r.flight || r.shot) {
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(g.f.calls.back().addr), gt_hex(r.flight ? FLIGHT : k0::F_060082B4));
        }
        if (r.flight) {
            EXPECT_EQ(g.count(LINE) + g.count(BALL) + g.count(k0::F_06009478), 0);
        }
        if (!r.shot) continue;
        EXPECT_EQ(g.f.calls.back().r[4], 29u);
        for (const auto &k : g.f.calls)
            if (k.addr == k0::F_06009478) {
                EXPECT_EQ(gt_hex(k.r[7]), gt_hex(SHOT_ROUTINE));
            }
        EXPECT_EQ(g.f.get8(S + obj::ANIMATION), 11u);
        EXPECT_EQ(g.f.get8(S + obj::STEP), 8u);
        EXPECT_EQ(gt_hex(g.f.get32(S + obj::X)), gt_hex(0x01100000u));
        EXPECT_EQ(gt_hex(g.f.get32(S + obj::VX)), gt_hex(0x0001C000u));
        EXPECT_EQ(gt_hex(g.f.get32(S + obj::VHEIGHT)), gt_hex(0x00080000u));
        EXPECT_EQ(g.f.get16(S + obj::SCALE), r.size);
        EXPECT_EQ(g.f.get16(S + obj::DEPTH_BIAS), 11u);
        EXPECT_EQ(gt_hex(g.f.get32(S + obj::PARENT)), gt_hex(A));
    }
}

// Entries inside the routine, each VS.BIN's entry 0x3D8 higher: the shot's allocation with the record
// count from R0 (its count call skipped), and the epilogue into sound 29 from each of its three points.
TEST(TvsD9038Mode35, InnerEntries) {
    const uint32_t words[6] = {0x1414, 0x1313, 0x1212, 0x0600A000, 0x4D4D, 0x00020000};
    {
        SCOPED_TRACE("0609DD38: the count from R0");
        rig g;
        g.f.put8(A + act::FRAME, 3);
        for (uint32_t w : words) g.f.push_arg(w);
        g.f.c.r[14] = A;
        g.f.c.r[12] = 0;
        g.f.c.r[0] = 2;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x0609DD38)), gt_hex(0x0600A000u));
        EXPECT_EQ(g.count(k0::F_060094F4), 0);
        ASSERT_EQ(g.count(k0::F_06009478), 1);
        for (const auto &k : g.f.calls)
            if (k.addr == k0::F_06009478) {
                EXPECT_EQ(k.r[6], 2u);
                EXPECT_EQ(gt_hex(k.r[7]), gt_hex(SHOT_ROUTINE));
            }
        EXPECT_EQ(g.f.get8(S + obj::STEP), 8u);
        EXPECT_EQ(gt_hex(g.f.get32(S + obj::PARENT)), gt_hex(A));
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.c.r[14], 0x1414u);
        EXPECT_EQ(g.f.c.macl, 0x4D4Du);
    }
    struct tail {
        const char *name;
        uint32_t entry;
        int words;
        uint32_t r4;
    };
    const tail tails[] = {{"0609DE7E: slot and MACL", 0x0609DE7E, 6, 29},
                          {"0609DE80: PR, R12, R13, R14", 0x0609DE80, 4, 29}};
    for (const tail &t : tails) {
        SCOPED_TRACE(t.name);
        rig g;
        for (int i = 0; i < t.words; ++i) g.f.push_arg(words[i]);
        g.f.c.r[4] = 77;
        g.f.c.macl = 0x99;
        g.f.run_raw(t.entry);
        ASSERT_EQ(g.f.calls.size(), 1u);
        EXPECT_EQ(g.f.calls[0].addr, k0::F_060082B4);
        EXPECT_EQ(g.f.calls[0].r[4], t.r4);
        EXPECT_EQ(g.f.c.r[14], 0x1414u);
        EXPECT_EQ(g.f.c.r[12], 0x1212u);
        EXPECT_EQ(g.f.c.macl, t.words == 6 ? 0x4D4Du : 0x99u);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
}

}  // namespace
