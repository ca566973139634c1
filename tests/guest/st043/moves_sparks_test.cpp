// The characters' spark moves: the spark run and the charged leap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

constexpr uint32_t A = 0x060C6000u;  // the character
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00800000u, D0 = 0x00100000u, FL = 0x01000000u;

struct sparks_run {
    guest_fixture f{&st043_module};
    explicit sparks_run(uint8_t facing = 0) {
        f.fill(A, A + 440, 0);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xCC);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        f.put32(A + act::FLOOR, FL);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x80);
        f.put16(A + act::DEPTH_BIAS, 5);
        st043_runtime(f);
        for (uint32_t fn :
             {k0::F_060082B4, game::F_060787A4, game::F_06077FFC, game::F_0606AD8C, game::F_0606ACC0})
            f.stub(fn);
    }
    void tick(uint32_t addr, uint8_t frame, int16_t timer = 0) {
        f.calls.clear();
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.c.r[4] = A;
        f.run(addr);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St043SparkRun, SparkInFrontEveryTick) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        sparks_run r(facing);
        r.f.put32(A + act::VX, 0x20000);
        r.f.put32(A + act::AX, 0xFFFF8000u);
        r.tick(0x0609B4F2, 3, 5);
        EXPECT_EQ(r.called(), (std::vector<uint32_t>{k0::F_060082B4, game::F_060787A4}));
        EXPECT_EQ(r.f.calls[0].r[4], 54u);
        EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(game::SPAWN_REQUEST));
        const uint32_t s = game::SPAWN_REQUEST, dir = 2u * facing - 1u;
        EXPECT_EQ(gt_hex(r.f.get32(s + 4)), gt_hex(X0 - dir * 0x80000));
        EXPECT_EQ(gt_hex(r.f.get32(s + 8)), gt_hex(H0 - 0x1A0000));
        EXPECT_EQ(r.f.get32(s + 12), D0);
        for (uint32_t off : {16u, 20u, 24u}) EXPECT_EQ(r.f.get32(s + off), 0x10000u);
        EXPECT_EQ(r.f.get16(s + 42), 0x100);
        EXPECT_EQ(r.f.get8(s + 52), 66);
        EXPECT_EQ(r.f.get8(s + 54), 0);
        EXPECT_EQ(r.f.get16(s + 50), 0x1840);
        EXPECT_EQ(r.f.get8(s + 55), facing);
        EXPECT_EQ(r.f.get16(s + 46), 4);
        EXPECT_EQ(r.f.get32(s + 28), 0xCCCCCCCCu);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(facing ? X0 - 0x20000 : X0 + 0x20000));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(0x18000));
    }
    sparks_run r;
    r.f.put8(A + act::ANIM_END, 1);
    r.f.put32(A + act::VX, 0x20000);
    r.tick(0x0609B4F2, 3);
    EXPECT_EQ(r.called(), std::vector<uint32_t>{game::F_0606AD8C}) << "no sound, no spark";
    EXPECT_EQ(r.f.get32(A + act::X), X0) << "no movement";
}

// The spark run's inner entries under its frame (R14, PR, MACL pushed), the actor in R14: from the
// spark's height on the spark and the move; from the acceleration on the speed only.
TEST(St043SparkRun, InnerEntries) {
    struct row {
        uint32_t entry;
        bool spark;
        uint32_t x;
    };
    const row rows[] = {
        {0x0609B552, true, X0 + 0x20000},
        {0x0609B5C0, false, X0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        sparks_run r;
        r.f.put32(A + act::VX, 0x20000);
        r.f.put32(A + act::AX, 0xFFFF8000u);
        const uint32_t sp = r.f.c.r[15];
        for (uint32_t v : {0x14u, 0x0609D300u, 0x77u}) r.f.push_arg(v);
        r.f.c.r[14] = A;
        r.f.c.r[4] = 0;
        r.f.calls.clear();
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(0x0609D300u));
        EXPECT_EQ(r.f.c.r[15], sp);
        EXPECT_EQ(r.f.c.r[14], 0x14u);
        EXPECT_EQ(calls_to(r.f, game::F_060787A4).size(), w.spark ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 8)), gt_hex(w.spark ? H0 - 0x1A0000 : 0xCCCCCCCCu));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(0x18000));
    }
}

TEST(St043ChargedLeap, SparksInFrameZero) {
    struct row {
        const char *name;
        int16_t timer;
        std::vector<uint32_t> script;
        bool spark;
        uint32_t s16, s20;
    };
    const row rows[] = {
        {"timer 0, extremes", 0, {0xFFFFFFFFu, 0}, true, 0u - 0x100u * 1023, 0u - 0x80u * 1024},
        {"timer 4, other extremes", 4, {0x400, 0x7FF}, true, 0, 0x80u * 1023},
        {"timer -1: remainder -1", -1, {}, false, 0, 0},
        {"timer 3", 3, {}, false, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        sparks_run r(1);
        r.f.random_script({});
        if (!w.script.empty()) r.f.random_script({w.script[0], w.script[1]});
        r.f.put32(A + act::VX, 0x20000);
        r.f.put32(A + act::VHEIGHT, 0x20000);
        r.tick(0x0609C2B8, 0, w.timer);
        EXPECT_EQ(r.f.get32(A + act::X), X0) << "no movement in frame 0";
        EXPECT_EQ(r.f.get32(A + act::HEIGHT), H0);
        if (!w.spark) {
            EXPECT_TRUE(calls_to(r.f, game::F_06077FFC).empty());
            EXPECT_TRUE(calls_to(r.f, k0::F_060082B4).empty());
            continue;
        }
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 54u);
        ASSERT_EQ(calls_to(r.f, game::F_06077FFC).size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(game::F_06077FFC));
        const uint32_t s = game::SPAWN_REQUEST;
        EXPECT_EQ(r.f.get32(s + 4), X0);
        EXPECT_EQ(gt_hex(r.f.get32(s + 8)), gt_hex(H0 - 0x180000));
        EXPECT_EQ(r.f.get32(s + 12), D0);
        EXPECT_EQ(gt_hex(r.f.get32(s + 16)), gt_hex(w.s16));
        EXPECT_EQ(gt_hex(r.f.get32(s + 20)), gt_hex(w.s20));
        for (uint32_t off : {24u, 28u, 32u, 36u}) EXPECT_EQ(r.f.get32(s + off), 0u);
        EXPECT_EQ(r.f.get16(s + 42), 0x200);
        EXPECT_EQ(r.f.get8(s + 52), 66);
        EXPECT_EQ(r.f.get8(s + 54), 1);
        EXPECT_EQ(r.f.get16(s + 50), 0x1840);
        EXPECT_EQ(r.f.get8(s + 55), 1);
        EXPECT_EQ(r.f.get16(s + 46), 4);
    }
}

TEST(St043ChargedLeap, FlightAndLanding) {
    struct row {
        const char *name;
        uint32_t height;
        bool lands;
    };
    for (const row &w : {row{"flying", 0x00800000u, false}, row{"starts at the floor", FL - 0x21000, true},
                         row{"below the floor", FL + 0x10000, true}}) {
        SCOPED_TRACE(w.name);
        sparks_run r;
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::VX, 0x8000);
        r.f.put32(A + act::VHEIGHT, 0x20000);
        r.f.put32(A + act::AHEIGHT, 0x1000);
        r.f.put8(A + act::ANIM_END, 1);  // not consulted
        r.tick(0x0609C2B8, 1);
        EXPECT_EQ(r.f.get32(A + act::X), X0 + 0x8000);
        EXPECT_EQ(r.f.get32(A + act::VHEIGHT), 0x21000u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.lands ? FL : w.height + 0x21000));
        EXPECT_EQ(r.called(), w.lands ? std::vector<uint32_t>{game::F_0606ACC0} : std::vector<uint32_t>{});
    }
}

}  // namespace
