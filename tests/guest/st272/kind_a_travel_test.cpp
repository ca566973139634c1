// The first own kind's travel motions: the spark pairs every fourth tick, the debris and its sound every
// frame, the move along the facing with the speed's change, and the two endings (standing with the
// checks run again, falling without a move).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

void actor(guest_fixture &f, uint8_t facing, uint16_t timer, uint8_t ended) {
    f.fill(A, A + 440, 0);
    f.put8(A + act::FACING, facing);
    f.put16(A + act::FRAME_TIMER, timer);
    f.put8(A + act::ANIM_END, ended);
    f.put32(A + act::X, 0x01000000);
    f.put32(A + act::HEIGHT, 0x00200000);
    f.put32(A + act::DEPTH, 0x00300000);
    f.put32(A + act::VX, 0x00030000);
    f.put32(A + act::AX, 0xFFFF8000u);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::SCALE_X, 0x80);
    f.put16(A + act::SCALE_Y, 0x200);
    f.put16(A + act::DEPTH_BIAS, 7);
    st272_runtime(f);
}

TEST(St272KindATravel, SparkPairsMoveAndStand) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t timer;
        uint8_t ended;
        std::vector<uint32_t> spark_x;  // the two requests' X
        uint32_t x;                     // X after the move
        bool stands;
    };
    const row rows[] = {
        {"tick 0, facing 0: the first spark to smaller X",
         0,
         0,
         0,
         {0x00EC0000, 0x01140000},
         0x01030000,
         false},
        {"tick 8, facing 1: the first to larger X", 1, 8, 0, {0x01140000, 0x00EC0000}, 0x00FD0000, false},
        {"tick 3: no sparks", 0, 3, 0, {}, 0x01030000, false},
        {"tick -1 after a reset: no sparks", 0, 0xFFFF, 0, {}, 0x01030000, false},
        {"ended on tick 4: sparks and move first, then standing",
         0,
         4,
         1,
         {0x00EC0000, 0x01140000},
         0x01030000,
         true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        actor(f, w.facing, w.timer, w.ended);
        std::vector<uint32_t> xs;
        f.stub(game::F_060783EC, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            xs.push_back(f.get32(REQ + 4));
            EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
            EXPECT_EQ(f.get8(REQ + 55), w.facing);
            EXPECT_EQ(f.get16(REQ + 46), 7u);
            EXPECT_EQ(gt_hex(f.get32(REQ + 12)), "00300000");
        });
        uint32_t x_at_stand = 0;
        f.stub(game::F_0606AA00, [&](sh2_ctx &) { x_at_stand = f.get32(A + act::X); });
        f.c.r[4] = A;
        f.run(0x0609AB3C);
        EXPECT_EQ(xs, w.spark_x);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00028000") << "the speed changed by the acceleration";
        EXPECT_EQ(calls_to(f, game::F_0606AA00).size(), w.stands ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::RERUN), w.stands ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::CHECKS), w.stands ? 7u : 0u);
        if (w.stands) {
            EXPECT_EQ(gt_hex(x_at_stand), gt_hex(w.x)) << "moved before the standing action";
        }
    }
    // 0609AC00: the end test alone, by T.
    for (bool t : {false, true}) {
        guest_fixture f(&st272_module);
        actor(f, 0, 0, 0);
        f.stub(game::F_0606AA00);
        constexpr sh2_saves S{14, 13, SH2_PR, SH2_MACL};
        for (int k = 0; k < S.n; ++k) f.push_arg(0xA5A50000u + k);
        f.c.r[14] = A;
        f.c.t = t;
        f.run_raw(0x0609AC00);
        EXPECT_EQ(calls_to(f, game::F_0606AA00).size(), t ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::CHECKS), t ? 7u : 0u);
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000");
        EXPECT_EQ(gt_hex(f.c.next), "A5A50002") << "returns through the frame's PR";
    }
}

TEST(St272KindATravel, DebrisEveryFrameThenFalling) {
    struct row {
        const char *name;
        uint8_t facing, ended;
        uint32_t debris_x, x;
    };
    const row rows[] = {
        {"facing 0: ahead at larger X", 0, 0, 0x01040000, 0x01030000},
        {"facing 1: ahead at smaller X", 1, 0, 0x00FC0000, 0x00FD0000},
        {"ended: falling, no sound, no move", 0, 1, 0, 0x01000000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        actor(f, w.facing, 5, w.ended);
        f.fill(REQ, REQ + 56, 0xEE);
        f.stub(game::F_0606AD8C);
        f.stub(k0::F_060082B4);
        f.stub(game::F_060787A4, [&](sh2_ctx &c) { EXPECT_EQ(c.r[4], REQ); });
        f.c.r[4] = A;
        f.run(0x0609AC1E);
        EXPECT_EQ(calls_to(f, game::F_0606AD8C).size(), w.ended ? 1u : 0u);
        EXPECT_EQ(calls_to(f, k0::F_060082B4).size(), w.ended ? 0u : 1u);
        if (!w.ended) {
            EXPECT_EQ(calls_to(f, k0::F_060082B4)[0].r[4], 54u);
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(w.debris_x));
            EXPECT_EQ(gt_hex(f.get32(REQ + 8)), "FFB80000") << "height less 2.0 x 0x3400";
            for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(gt_hex(f.get32(REQ + o)), "00010000");
            EXPECT_EQ(f.get8(REQ + 52), 66u);
            EXPECT_EQ(f.get8(REQ + 54), 0u);
            EXPECT_EQ(f.get16(REQ + 46), 6u);
            EXPECT_EQ(gt_hex(f.get32(REQ + 0)), "EEEEEEEE") << "the owner is not written";
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x));
    }
}

}  // namespace
