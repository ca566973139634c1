// VS.BIN's fighter kind 9B480: the held charge. On frames 3 and 4 a spark at the hand point sized by
// the charge and three jagged lines through it; the charge grows on frame 3's first 16 ticks; frame 4's
// first tick makes a held object, which frame 4 keeps at the hand point until its state word reaches 2.
#include <gtest/gtest.h>

#include <array>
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

constexpr uint32_t CHARGE = 0x0609C9FE;
constexpr uint32_t Q = vs::SPAWN_REQUEST, L = vs::LINE_REQUEST;
constexpr uint32_t HAND_X0 = 0x00700000, HAND_X1 = 0x00580000, HAND_Y = 0x005C0000;

struct rig {
    guest_fixture f{&vs_module};
    std::vector<std::array<uint32_t, 4>> sparks;  // x, y, z and the size word at each spark
    std::vector<std::array<uint32_t, 8>> lines;   // start, end, colour and range at each line
    uint32_t run_at = O;

    rig() {
        stub_allocation(f, 0, {k0::F_060082B4, vs::F_0607052C, vs::F_0606BAF8});
        f.stub(k0::F_06009478, [this](sh2_ctx &x) { x.r[0] = run_at; });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &x) { x.r[0] = (uint32_t)((int32_t)x.r[1] / (int32_t)x.r[0]); });
        f.stub(vs::F_060791C2, [this](sh2_ctx &) {
            sparks.push_back({f.get32(Q + 4), f.get32(Q + 8), f.get32(Q + 12), f.get16(Q + 42)});
        });
        f.stub(vs::F_06070ABA, [this](sh2_ctx &) {
            lines.push_back({f.get32(L + 0), f.get32(L + 4), f.get32(L + 8), f.get32(L + 12), f.get32(L + 16),
                             f.get32(L + 20), f.get16(L + 24), f.get16(L + 26)});
        });
    }
    // At x 100.0, y 200.0, depth 48.0; x scale 1.0, y scale 1.5, scale 0.75; the charge `k`.
    void fighter(uint8_t frame, int16_t tick, uint32_t k = 80, uint8_t facing = 0) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)tick);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, 0x00640000);
        f.put32(A + act::HEIGHT, 0x00C80000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put32(A + act::MOTION_WORD, k);
        f.put16(A + act::SCALE, 0x00C0);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0180);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put8(A + act::BIT, 5);
        f.put8(A + act::SAVED_SIDE, 7);
        f.c.r[4] = A;
    }
};

// The end flag wins: standing in the same call, nothing requested or drawn. Frames other than 3 and 4
// do nothing at all.
TEST(VsKind9B480HeldCharge, EndFlagAndOtherFrames) {
    struct row {
        const char *name;
        uint8_t frame, end;
        bool stands;
    };
    const row rows[] = {
        {"frame 3, end flag", 3, 1, true},
        {"frame 4, end flag", 4, 1, true},
        {"frame 2", 2, 0, false},
        {"frame 5", 5, 0, false},
        {"end flag 2 is not the end", 5, 2, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.fighter(w.frame, 0);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put32(A + 12, 0x0BADF00D);
        r.f.run(CHARGE);
        ASSERT_EQ(r.f.calls.size(), w.stands ? 1u : 0u);
        if (w.stands) {
            EXPECT_EQ(r.f.calls[0].addr, vs::F_0606BAF8);
            EXPECT_EQ(r.f.calls[0].r[4], A);
        }
        r.f.expect_ram_only({});
    }
}

// Frame 3: the sound on tick 0 only; a spark and three lines every tick, sized by the charge before the
// tick's growth; the charge grows by 8 on ticks below 16 (signed).
TEST(VsKind9B480HeldCharge, FrameThree) {
    struct row {
        const char *name;
        int16_t tick;
        int sounds;
        uint32_t k_after;
    };
    const row rows[] = {
        {"tick 0", 0, 1, 88},   {"tick 15", 15, 0, 88},   {"tick 16", 16, 0, 80},
        {"tick -1", -1, 0, 88}, {"tick 200", 200, 0, 80},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.fighter(3, w.tick);
        r.f.run(CHARGE);
        EXPECT_EQ(count(r.f, k0::F_060082B4), w.sounds);
        if (w.sounds) {
            EXPECT_EQ(r.f.calls[0].addr, k0::F_060082B4);
            EXPECT_EQ(r.f.calls[0].r[4], 46u);
        }
        ASSERT_EQ(r.sparks.size(), 1u);
        EXPECT_EQ(r.sparks[0][3], 60u);  // 0.75 x 80 / 256
        EXPECT_EQ(r.lines.size(), 3u);
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), w.k_after);
        EXPECT_EQ(count(r.f, k0::F_06009478), 0);
    }
}

// The spark's request and the three lines through the hand point; the size divides toward zero; a
// charge of 0 gives size 0 and lines of no length.
TEST(VsKind9B480HeldCharge, SparkAndLines) {
    struct row {
        const char *name;
        uint8_t facing;
        int16_t scale;
        uint32_t k;
        uint32_t size, half;
    };
    const row rows[] = {
        {"facing 0", 0, 0x00C0, 80, 60, 0x000F0000},
        {"facing 1", 1, 0x00C0, 80, 60, 0x000F0000},
        {"scale -3: -300 / 256 toward zero", 0, -3, 100, 0xFFFF, 0x0012C000},
        {"charge 0", 0, 0x00C0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.fill(Q, Q + 56, 0xEE);
        r.fighter(4, 1, w.k, w.facing);
        r.f.put16(A + act::SCALE, (uint16_t)w.scale);
        r.f.run(CHARGE);
        const uint32_t x = w.facing ? HAND_X1 : HAND_X0;
        ASSERT_EQ(r.sparks.size(), 1u);
        EXPECT_EQ(r.sparks[0], (std::array<uint32_t, 4>{x, HAND_Y, 0x00300000, w.size}));
        EXPECT_EQ(r.f.get16(Q + 50), 0x1880u);
        EXPECT_EQ(r.f.get8(Q + 52), 11u);
        EXPECT_EQ(r.f.get8(Q + 54), 0u);
        EXPECT_EQ(r.f.get8(Q + 55), w.facing);
        EXPECT_EQ(r.f.get16(Q + 46), 11u);
        EXPECT_EQ(r.f.get32(Q + 0), 0xEEEEEEEEu);
        for (uint32_t at = 16; at < 40; at += 4) EXPECT_EQ(r.f.get32(Q + at), 0xEEEEEEEEu) << at;
        EXPECT_EQ(r.f.get16(Q + 40), 0xEEEEu);
        EXPECT_EQ(r.f.get16(Q + 48), 0xEEEEu);
        ASSERT_EQ(r.lines.size(), 3u);
        const uint32_t colour[3] = {0x1882, 0x1884, 0x1886};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(r.lines[k], (std::array<uint32_t, 8>{x, HAND_Y - w.half, 0x00300000, x, HAND_Y + w.half,
                                                           0x00300000, colour[k], 6}));
        }
        for (const call_rec &c : r.f.calls) {
            if (c.addr == vs::F_06070ABA) {
                EXPECT_EQ(c.r[4], L);
            }
        }
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), w.k);  // no growth on frame 4
    }
}

// Frame 4's first tick: the held object made, kept in long +12, its fields, and placed at the hand
// point in the same call; no room leaves long +12 at 0 and only the spark and the lines.
TEST(VsKind9B480HeldCharge, MakesTheHeldObject) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        rig r;
        r.f.fill(O, O + 320, 0xAB);
        r.f.put16(O + 2, 0);
        r.fighter(4, 0, 80, facing);
        r.f.run(CHARGE);
        const call_rec *a = first(r.f, k0::F_06009478);
        ASSERT_TRUE(a);
        EXPECT_EQ(first(r.f, k0::F_060094F4)->r[4], 320u);
        EXPECT_EQ(a->r[4], 176u);
        EXPECT_EQ(a->r[5], 528u);
        EXPECT_EQ(a->r[6], 3u);
        EXPECT_EQ(a->r[7], vs::F_0607F138);
        std::vector<uint32_t> setups;
        for (uint32_t s : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
            setups.push_back(first(r.f, s) ? first(r.f, s)->r[4] : 0);
        EXPECT_EQ(setups, (std::vector<uint32_t>{O, O + 76, O + 100, O + 120, O + 196}));
        EXPECT_EQ(r.f.get32(A + 12), O);
        EXPECT_EQ(r.f.get16(O + obj::COLOUR), 0x1880u);
        EXPECT_EQ(r.f.get8(O + act::FACING), facing);
        EXPECT_EQ(r.f.get16(O + act::DEPTH_BIAS), 14u);
        EXPECT_EQ(r.f.get16(O + act::SCALE), 0x0180u);
        EXPECT_EQ(r.f.get16(O + act::MODE_TIMER), 64u);
        EXPECT_EQ(r.f.get16(O + obj::HEADING), 256u);
        EXPECT_EQ(r.f.get8(O + act::BIT), 5u);
        EXPECT_EQ(r.f.get8(O + act::SAVED_SIDE), 7u);
        EXPECT_EQ(r.f.get32(O + obj::PARENT), A);
        EXPECT_EQ(r.f.get8(O + act::ACTION), 0xABu);  // not written
        const call_rec *copy = first(r.f, vs::F_0607052C);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->r[4], A);
        EXPECT_EQ(copy->r[5], O);
        EXPECT_EQ(r.f.get32(O + act::X), facing ? HAND_X1 : HAND_X0);
        EXPECT_EQ(r.f.get32(O + act::HEIGHT), HAND_Y);
        EXPECT_EQ(r.f.get32(O + act::DEPTH), 0x00300000u);
        EXPECT_EQ(r.sparks.size(), 1u);
        EXPECT_EQ(r.lines.size(), 3u);
    }
    {
        SCOPED_TRACE("no room");
        rig r;
        r.run_at = 0;
        r.fighter(4, 0);
        r.f.put32(A + 12, 0x0BADF00D);
        r.f.run(CHARGE);
        EXPECT_EQ(r.f.get32(A + 12), 0u);
        EXPECT_EQ(count(r.f, vs::F_0606DDF4), 0);
        EXPECT_EQ(count(r.f, vs::F_0607052C), 0);
        EXPECT_EQ(r.sparks.size(), 1u);
        EXPECT_EQ(r.lines.size(), 3u);
    }
}

// The hold on later ticks of frame 4: moved to the hand point while remembered; let go (after this
// call's move) once the state word reads 2 or more, unsigned; frame 3 does not hold.
TEST(VsKind9B480HeldCharge, HoldsAndLetsGo) {
    struct row {
        const char *name;
        uint8_t frame;
        uint32_t link;
        uint16_t state;
        uint32_t want_link;
        bool moved;
    };
    const row rows[] = {
        {"state 1: held", 4, O, 1, O, true},
        {"state 2: let go, still moved", 4, O, 2, 0, true},
        {"state 0x8000: let go", 4, O, 0x8000, 0, true},
        {"nothing remembered", 4, 0, 1, 0, false},
        {"frame 3: no hold", 3, O, 1, O, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.fighter(w.frame, 3);
        r.f.put32(A + 12, w.link);
        r.f.put16(O + 2, w.state);
        r.f.put32(O + act::X, 0x11111111);
        r.f.run(CHARGE);
        EXPECT_EQ(count(r.f, k0::F_06009478), 0);
        EXPECT_EQ(r.f.get32(A + 12), w.want_link);
        EXPECT_EQ(r.f.get16(O + 2), w.state);
        EXPECT_EQ(r.f.get32(O + act::X), w.moved ? HAND_X0 : 0x11111111u);
        if (w.moved) {
            EXPECT_EQ(r.f.get32(O + act::HEIGHT), HAND_Y);
            EXPECT_EQ(r.f.get32(O + act::DEPTH), 0x00300000u);
        }
    }
}

// Inner entries: the size division's delay slot (R1 the product, no call), the first line's delay slot,
// the end path's two steps and the epilogue's last pops.
TEST(VsKind9B480HeldCharge, InnerEntries) {
    const uint32_t saved[6] = {0x1414, 0x1313, 0x1212, 0x1111, 0x0600A000, 0x4D4D};
    auto frame = [&](rig &r, int words) {
        for (int i = 0; i < words; ++i) r.f.push_arg(saved[i]);
        r.f.c.r[14] = A;
        r.f.c.r[11] = 256;
        r.f.c.r[13] = Q;
        r.f.c.r[12] = L;
    };
    {
        SCOPED_TRACE("0609CAC4: the division's delay slot");
        rig r;
        r.fighter(4, 1);
        frame(r, 6);
        r.f.c.r[1] = 0x12345;
        r.f.run_raw(vs::F_0609CAC4);
        EXPECT_EQ(count(r.f, k0::F_0601B6A0), 2);  // the lines' two only
        ASSERT_EQ(r.sparks.size(), 1u);
        EXPECT_EQ(r.sparks[0][3], 256u);
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(r.f.c.r[14], 0x1414u);
        EXPECT_EQ(r.f.c.macl, 0x4D4Du);
    }
    {
        SCOPED_TRACE("0609CB54: the first line's delay slot");
        rig r;
        r.fighter(4, 1);
        frame(r, 6);
        r.f.c.r[13] = vs::F_06070ABA;
        r.f.put16(L + 24, 0);
        r.f.run_raw(vs::F_0609CB54);
        ASSERT_EQ(r.lines.size(), 2u);
        EXPECT_EQ(r.lines[0][6], 0x1884u);
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
    }
    struct tail {
        const char *name;
        uint32_t entry;
        int words;
        bool stands;
        uint32_t r4;
    };
    const tail tails[] = {
        {"0609CA14: R4 = the fighter, the standing setter", vs::F_0609CA14, 6, true, A},
        {"0609CA1E: the last pops, R4 and R2 as found", vs::F_0609CA1E, 3, true, 0x44},
        {"0609CCA6: R11 on", vs::F_0609CCA6, 4, false, 0x44},
        {"0609CCAA: R13 and R14", vs::F_0609CCAA, 2, false, 0x44},
    };
    for (const tail &t : tails) {
        SCOPED_TRACE(t.name);
        rig r;
        frame(r, t.words);
        r.f.c.r[2] = vs::F_0606BAF8;
        r.f.c.r[4] = 0x44;
        r.f.run_raw(t.entry);
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(r.f.c.r[14], 0x1414u);
        ASSERT_EQ(count(r.f, vs::F_0606BAF8), t.stands ? 1 : 0);
        if (t.stands) {
            EXPECT_EQ(r.f.calls[0].r[4], t.r4);
            EXPECT_EQ(r.f.calls[0].r[15], GT_STACK_TOP);
        }
    }
}

}  // namespace
