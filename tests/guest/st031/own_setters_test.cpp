// The action setters of the stage's first two own kinds and the second kind's leap, motion mode 26.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "own_rig.h"

namespace {

// Each setter runs on an actor record filled with 0xEE, so a field that still reads 0xEE was left
// alone. One table puts eight entries through the same checks on calls, registers and fields. The
// leap is checked apart from its setters: the speeds that 161 and 163 write are put in by hand,
// and mode 26 runs frame by frame over a zeroed record.
constexpr uint32_t A = OWN_ACTOR;
// The 0xEE background read as a long; in a row it says that the field must come out unwritten.
constexpr uint32_t KEEP = 0xEEEEEEEEu;

TEST(St031OwnSetters, FieldsCallsAndEnds) {
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;  // the last a tail jump when `faces`
        bool faces;
        uint8_t action, mode, low;
        uint32_t vx, vh, ah, carry;  // KEEP: not written
        int gauge_cost;              // -1: the gauge and +278 not written
    } rows[] = {
        {"first kind 23", 0x0609BE88, {game::F_0606C5F0}, false, 23, 20, 0, 0x00040000, 0, KEEP, 0, -1},
        {"first kind 24", 0x0609BEEC, {game::F_0606C5F0}, false, 24, 19, 1, 0xFFFD0000, 0, KEEP, KEEP, -1},
        {"second kind 23", 0x0609C550, {game::F_0606C5F0}, false, 23, 19, 0, 0x00040000, 0, KEEP, 0, -1},
        {"second kind 24",
         0x0609C580,
         {game::F_0606C5F0},
         false,
         24,
         21,
         0,
         0xFFFC8000,
         0xFFFC0000,
         0x4000,
         KEEP,
         -1},
        {"163",
         0x0609C5B4,
         {game::F_0606C62E, game::F_0606C5F0, game::F_0606C66E},
         true,
         163,
         26,
         0,
         0x00030000,
         0xFFFD0000,
         0x4000,
         KEEP,
         -1},
        {"161",
         0x0609C5F2,
         {game::F_0606C62E, game::F_0606C5F0, game::F_0606C66E},
         true,
         161,
         26,
         0,
         0x00040000,
         0xFFFC0000,
         0x4000,
         KEEP,
         -1},
        {"217", 0x0609C630, {game::F_0606C5F0}, false, 217, 5, 0, KEEP, KEEP, KEEP, KEEP, 20},
        {"216", 0x0609C65E, {game::F_0606C5F0}, false, 216, 5, 0, KEEP, KEEP, KEEP, KEEP, 16},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        own_rig g;
        g.f.put16(A + 246, 10);
        // Each stubbed call destroys R4, so a setter with several calls passes expect_r4 only if
        // it restores the actor's address before the next one.
        for (uint32_t s : r.calls) g.f.stub(s, [](sh2_ctx &c) { c.r[4] = 0; });
        g.run(r.entry);
        EXPECT_EQ(g.called(), r.calls);
        g.expect_r4();
        if (r.faces) {
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));
        }
        EXPECT_EQ(g.f.get8(A + 86), r.action);
        EXPECT_EQ(g.f.get8(A + 263), r.mode);
        EXPECT_EQ(g.f.get8(A + 272), r.low);
        EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(g.f.get32(A + 140)), gt_hex(r.vh));
        EXPECT_EQ(gt_hex(g.f.get32(A + 152)), gt_hex(r.ah));
        EXPECT_EQ(gt_hex(g.f.get32(A + 212)), gt_hex(r.carry));
        EXPECT_EQ(gt_hex(g.f.get32(A + 144)), gt_hex(KEEP));  // no setter clears the motion longs
        EXPECT_EQ(gt_hex(g.f.get32(A + 148)), gt_hex(KEEP));
        EXPECT_EQ(gt_hex(g.f.get32(A + 156)), gt_hex(KEEP));
        if (r.gauge_cost >= 0) {
            // 10 - 20 gives 0xFFF6 and 10 - 16 gives 0xFFFA: the cost is taken even when the gauge
            // can't cover it.
            EXPECT_EQ(g.f.get16(A + 246), (uint32_t)(10 - r.gauge_cost) & 0xFFFFu);  // no lower bound
            EXPECT_EQ(g.f.get8(A + 278), 0u);
        } else {
            EXPECT_EQ(g.f.get8(A + 278), 0xEEu);
        }
    }
}

// The leap from the floor, one frame of mode 26 after another (the landing stubbed: it puts the actor
// on its floor): the frames rising, the frame of the same height, the frame back on the floor, and the
// landing frame.
TEST(St031OwnSetters, LeapTrajectoriesLandAfterTheStrictTest) {
    // Speeds are 16.16 and a smaller height is higher up. The 0.25 of gravity is added before the
    // move, so 161 starts at -3.75, has speed 0 on frame 16 and is level with the floor on frame
    // 31. From -3.0, 163 gets there on frames 12 and 23.
    struct {
        const char *name;
        uint32_t vx, vh;
        int rising, back, lands;
    } rows[] = {
        {"161", 0x00040000, 0xFFFC0000, 15, 31, 32},
        {"163", 0x00030000, 0xFFFD0000, 11, 23, 24},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        own_rig g(0);
        constexpr uint32_t FLOOR = 0x00800000;
        g.f.put32(A + 120, FLOOR);
        g.f.put32(A + 128, FLOOR);
        g.f.put32(A + 124, 0x01000000);
        g.f.put32(A + 136, r.vx);
        g.f.put32(A + 140, r.vh);
        g.f.put32(A + 152, 0x4000);
        int landed = 0;
        g.f.stub(game::F_0606ACC0, [&g, &landed](sh2_ctx &) { landed++; });
        int32_t last = (int32_t)FLOOR;
        for (int frame = 1; frame <= r.lands; ++frame) {
            SCOPED_TRACE(frame);
            g.run(0x0609C68C);
            const int32_t h = (int32_t)g.f.get32(A + 128);
            if (frame <= r.rising) {
                EXPECT_LT(h, last);
            }
            if (frame == r.rising + 1) {
                EXPECT_EQ(h, last);
            }
            if (frame == r.back) {
                EXPECT_EQ(h, (int32_t)FLOOR);
            }
            // Being level with the floor is not enough: only the frame after it, which goes below
            // the floor, calls the landing.
            EXPECT_EQ(landed, frame == r.lands ? 1 : 0);
            last = h;
        }
        // The landing frame moves sideways too: 161 travels 32 * 4.0 = 128.0 and 163 travels 24 *
        // 3.0 = 72.0.
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(0x01000000 + r.lands * r.vx));
    }
}

TEST(St031OwnSetters, LeapMovesAgainstAnyNonZeroFacing) {
    for (uint8_t facing : {0, 1, 2, 0x80}) {
        SCOPED_TRACE(facing);
        own_rig g(0);
        g.f.put32(A + 120, 0x00800000);
        // Above the floor with no vertical speed or gravity, so the landing, which has no stub
        // here, is not reached.
        g.f.put32(A + 128, 0x00100000);
        g.f.put32(A + 124, 0x01000000);
        g.f.put32(A + 132, 0x00300000);
        g.f.put32(A + 136, 0x00020000);
        g.f.put8(A + 187, facing);
        g.run(0x0609C68C);
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(facing ? 0x00FE0000 : 0x01020000));
        EXPECT_EQ(gt_hex(g.f.get32(A + 132)), gt_hex(0x00300000));
        // The stored speed keeps its sign; facing only decides whether 2.0 is added to or taken
        // from the position.
        EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(0x00020000));
    }
}

}  // namespace
