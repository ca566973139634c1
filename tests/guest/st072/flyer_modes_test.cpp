// The flyer kind's motion modes 28 (the paired children), 34 (the flash), 35 (the twin burst) and 40
// (the charged blast).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "flyer_rig.h"
#include "harness/camera_full.h"

namespace {

using flyer::A;
using flyer::C1;
using flyer::C2;
using flyer::rig;

// All 16.16: X 128.0, depth 32.0, and a height of -64.0, which is 64.0 above the floor at 0
// because heights grow downward.
constexpr uint32_t X0 = 0x00800000u, H0 = 0xFFC00000u, D0 = 0x00200000u, FLOOR = 0;
// The five clears that follow each successful block request. A request that fails leaves them out,
// so their presence in names() shows whether a child was made.
constexpr std::string_view CLEARS = "06CCFC 06CD04 06CD3A 06CD5C 06CDB8";

// A string_view cannot be joined to a literal with +, so the rows turn CLEARS into a string first.
std::string s(std::string_view v) {
    return std::string(v);
}

struct mode_rig : rig {
    // Starts in the air, so a test of the floor case has to lower the actor itself. DEPTH_BIAS,
    // BIT and SAVED_SIDE are nonzero so that copies of them into a child can be told from cleared
    // fields.
    mode_rig() : rig({st072::F_0609F412}) {
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        f.put32(A + act::FLOOR, FLOOR);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 1);
    }
};

// ---- Mode 28

TEST(St072FlyerPair, EndStandsAndTheReleaseNeedsFrameOneTimerZero) {
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        std::string calls;
    };
    // The first row meets the release condition as well and still makes no child, so the end is
    // tested first. The release makes both children in one run, and unlike the other modes here it
    // makes no 06F434 copy for either.
    const row rows[] = {
        {"end wins", 1, 1, 0, "06AA00"},
        {"timer 1", 0, 1, 1, ""},
        {"frame 0", 0, 0, 0, ""},
        {"release", 0, 1, 0, "009478 " + s(CLEARS) + " 009478 " + s(CLEARS)},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.blocks = {C1, C2};
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.run(st072::F_0609F96C);
        EXPECT_EQ(r.names(), w.calls);
        if (w.end) {
            EXPECT_EQ(r.made()[0].pr, SH2_SENTINEL_PR);
        }
    }
}

// Checks where the two children start for each facing and scale, and that the second does not
// depend on the first.
TEST(St072FlyerPair, ChildrenToEitherSide) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t sx, sy;
        std::vector<uint32_t> blocks;
        uint32_t x1, x2, h;  // 0: that child not made
    };
    // At scale 0x100 the children start 48.0 to either side and 64.0 up. Facing 1 swaps the sides,
    // and a scale of -0x100 mirrors both axes, which puts the children below the actor. Scale 0
    // puts both on the actor itself. In the last row the first request fails and the second child
    // is still made in its usual place.
    const row rows[] = {
        {"facing 0", 0, 0x100, 0x100, {C1, C2}, X0 + 0x300000, X0 - 0x300000, H0 - 0x400000},
        {"facing 1", 1, 0x100, 0x100, {C1, C2}, X0 - 0x300000, X0 + 0x300000, H0 - 0x400000},
        {"negative scale mirrors", 0, 0xFF00, 0xFF00, {C1, C2}, X0 - 0x300000, X0 + 0x300000, H0 + 0x400000},
        {"scale 0", 0, 0, 0, {C1, C2}, X0, X0, H0},
        {"first fails", 0, 0x100, 0x100, {0, C2}, 0, X0 - 0x300000, H0 - 0x400000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.blocks.assign(w.blocks.begin(), w.blocks.end());
        r.f.put8(A + act::FRAME, 1);
        r.f.put16(A + act::FRAME_TIMER, 0);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::SCALE_X, w.sx);
        r.f.put16(A + act::SCALE_Y, w.sy);
        r.f.put16(A + act::SCALE, 0x0123);
        // With the clears stubbed, a zero found in these fields afterwards must have been written
        // by the mode itself. The filler covers VX through ADEPTH and, separately, KIND.
        for (uint32_t k : {C1, C2}) {  // what a last user left (the clears are stubs here)
            r.f.fill(k + obj::VX, k + obj::ADEPTH + 4, 0xA5);
            r.f.put8(k + obj::KIND, 0xA5);
        }
        r.run(st072::F_0609F96C);
        // The speeds belong to the order of creation and not to the side: the first child gets
        // +4.0 and the second -4.0 under either facing, and both copy the actor's facing.
        const uint32_t kids[] = {C1, C2}, xs[] = {w.x1, w.x2}, vx[] = {0x00040000u, 0xFFFC0000u};
        for (int i = 0; i < 2; ++i) {
            const uint32_t k = kids[i];
            // An expected X of 0 marks a child that was not made; its block must be untouched, for
            // which the colour stands as the sign.
            if (xs[i] == 0) {
                EXPECT_EQ(r.f.get16(k + obj::COLOUR), 0u);
                continue;
            }
            EXPECT_EQ(r.f.get16(k + obj::LIFE), 32u);
            EXPECT_EQ(r.f.get8(k + obj::KIND), 0u);
            EXPECT_EQ(r.f.get8(k + obj::STEP), 28u);
            EXPECT_EQ(r.f.get8(k + obj::BOX_PATTERN), 4u);
            EXPECT_EQ(r.f.get16(k + obj::COLOUR), 0x1850u);
            EXPECT_EQ(gt_hex(r.f.get32(k + obj::X)), gt_hex(xs[i]));
            EXPECT_EQ(gt_hex(r.f.get32(k + obj::HEIGHT)), gt_hex(w.h));
            EXPECT_EQ(gt_hex(r.f.get32(k + obj::DEPTH)), gt_hex(D0));
            EXPECT_EQ(gt_hex(r.f.get32(k + obj::VX)), gt_hex(vx[i]));
            for (uint32_t o : {obj::VHEIGHT, obj::VDEPTH, obj::AX, obj::AHEIGHT})
                EXPECT_EQ(r.f.get32(k + o), 0u);
            EXPECT_EQ(r.f.get32(k + obj::ADEPTH), 32u);
            EXPECT_EQ(r.f.get8(k + obj::FACING), w.facing);
            EXPECT_EQ(r.f.get16(k + obj::SCALE), 0x0123u);
        }
        for (const call_rec &c : calls_to(r.f, k0::F_06009478)) EXPECT_EQ(c.r[7], game::F_0607C074);
    }
}

// The second child's inner entries take the child, the actor and R0, R3 as found.
TEST(St072FlyerPair, SecondChildFromItsInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r0, r3;
        bool head;
    };
    const row rows[] = {{"up to its X", 0x0609FAB8, 182, 28, true},
                        {"from its height", 0x0609FAF8, 128, 0x200, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        // Entering in the middle skips the pushes at the routine's start, so the test builds that
        // stack frame by hand: R14 down to R11, PR, then one local word on top. Without it the
        // exit would pop wrong registers and return to a wrong address.
        const uint32_t saved[] = {0x14, 0x13, 0x12, 0x11, SH2_SENTINEL_PR, 0};
        for (uint32_t v : saved) {
            r.f.c.r[15] -= 4;
            r.f.put32(r.f.c.r[15], v);
        }
        // The registers the skipped part would have set: the actor in R13, the child in R14, and
        // the constants 32 and 0 in R11 and R12.
        r.f.c.r[13] = A, r.f.c.r[14] = C2, r.f.c.r[11] = 32, r.f.c.r[12] = 0;
        r.f.c.r[0] = w.r0, r.f.c.r[3] = w.r3;
        // Reaching the sentinel, with R14 and R11 back at 0x14 and 0x11, shows that the exit
        // popped the hand-made frame in the right order.
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.c.r[14], 0x14u);
        EXPECT_EQ(r.f.c.r[11], 0x11u);
        // The later entry starts past the writes of LIFE and X, so both keep their 0; from the
        // height on, both entries fill in the same fields.
        EXPECT_EQ(r.f.get16(C2 + obj::LIFE), w.head ? 32u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(C2 + obj::X)), w.head ? gt_hex(X0 - 0x300000) : "00000000");
        // From the height on the actor's +168 comes from R3 when entered there (0x200: 128.0 above).
        EXPECT_EQ(gt_hex(r.f.get32(C2 + obj::HEIGHT)), gt_hex(w.head ? H0 - 0x400000 : H0 - 0x800000));
        EXPECT_EQ(gt_hex(r.f.get32(C2 + obj::VX)), "FFFC0000");
        EXPECT_EQ(r.f.get32(C2 + obj::ADEPTH), 32u);
    }
}

// ---- Mode 34

TEST(St072FlyerFlash, CreatedAtTimerZeroHeldAtTheMuzzleUntilItEnds) {
    // The word at A + 12 holds the flash child between frames. The rows give that word and the
    // child's state before the run, and what must be left of the word after it.
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer, state;
        uint32_t held;  // +12 before
        std::vector<uint32_t> blocks;
        std::string calls;
        uint32_t held_after;
        bool placed;
    };
    // At timer 0 the result of the request replaces the held word even when it fails, so an old C2
    // becomes 0. On later timers of frame 1 the child is moved to the muzzle on each run. When its
    // state is 2 it is moved one last time and then dropped from A + 12, so the actor stops
    // writing to a block that is going away. In frames 0 and 2 the child is neither moved nor
    // dropped. The end in the air goes to 06AA00 here, not to the flight.
    const row rows[] = {
        {"end in the air", 1, 1, 0, 0, 0, {C1}, "06AA00", 0, false},
        {"timer 0", 0, 1, 0, 0, 0, {C1}, "009478 " + s(CLEARS) + " 06F434", C1, true},
        {"creation fails", 0, 1, 0, 0, C2, {0}, "009478", 0, false},
        {"held", 0, 1, 3, 1, C1, {}, "", C1, true},
        {"ending: placed once more", 0, 1, 3, 2, C1, {}, "", 0, true},
        {"frame 0", 0, 0, 3, 1, C1, {}, "", C1, false},
        {"frame 2", 0, 2, 3, 1, C1, {}, "", C1, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.blocks.assign(w.blocks.begin(), w.blocks.end());
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put8(A + act::FACING, 1);
        // -10 / 4 is -2.5, which must round toward 0 to -2 (0xFFFE); an arithmetic shift would
        // give -3.
        r.f.put16(A + act::SCALE, 0xFFF6);  // -10
        r.f.put32(A + 12, w.held);
        r.f.put16(C1 + obj::STATE, w.state);
        r.run(st072::F_060A012E);
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(w.held_after));
        // C1 starts with X 0, so a nonzero X is enough to show that the child was placed.
        EXPECT_EQ(r.f.get32(C1 + obj::X) != 0, w.placed);
        if (w.placed) {
            // Facing 1 turns the 28.0 muzzle offset to the left: 128.0 - 28.0 = 100.0. The height
            // is 98.0 above the actor's.
            EXPECT_EQ(gt_hex(r.f.get32(C1 + obj::X)), gt_hex(X0 - 0x1C0000));
            EXPECT_EQ(gt_hex(r.f.get32(C1 + obj::HEIGHT)), gt_hex(H0 - 0x620000));
            EXPECT_EQ(gt_hex(r.f.get32(C1 + obj::DEPTH)), gt_hex(D0));
        }
        // Only the row that creates the child can check the fields set at creation. The depth bias
        // is the actor's 10 plus 4.
        if (w.timer == 0 && w.end == 0 && w.held_after == C1) {
            EXPECT_EQ(r.f.get16(C1 + obj::COLOUR), 0x1870u);
            EXPECT_EQ(r.f.get8(C1 + obj::FACING), 1u);
            EXPECT_EQ(r.f.get16(C1 + obj::DEPTH_BIAS), 14u);
            EXPECT_EQ(r.f.get16(C1 + obj::SCALE), 0xFFFEu);  // -10 / 4
            EXPECT_EQ(r.f.get16(C1 + obj::COUNTER), 16u);
            EXPECT_EQ(r.f.get16(C1 + obj::HEADING), 0x1A0u);
            EXPECT_EQ(r.f.get8(C1 + obj::BIT), 3u);
            EXPECT_EQ(r.f.get8(C1 + obj::SAVED_SIDE), 1u);
            EXPECT_EQ(gt_hex(r.f.get32(C1 + obj::PARENT)), gt_hex(A));
            EXPECT_EQ(calls_to(r.f, k0::F_06009478)[0].r[7], game::F_0607E040);
        }
    }
}

// ---- Mode 35

TEST(St072FlyerBurst, SparksInFrameTwoBurstsInFrameThree) {
    struct row {
        const char *name;
        uint8_t end, frame, facing;
        uint16_t timer;
        std::vector<uint32_t> blocks;
        std::string calls;
    };
    // Frame 2 loads colours at each timer tried but sends its sparks at timer 0 alone. Frame 3
    // makes its two children at timer 0, and a failed first request skips that child's clears and
    // copy without stopping the second. The end goes to the flight even with the actor on the
    // floor.
    const row rows[] = {
        {"end on the floor: flight", 1, 2, 0, 0, {}, "09F412"},
        {"frame 2, timer 0", 0, 2, 0, 0, {}, "063B00 0780CA 0780CA"},
        {"frame 2, timer 1", 0, 2, 0, 1, {}, "063B00"},
        {"frame 2, timer -1", 0, 2, 0, 0xFFFF, {}, "063B00"},
        {"frame 3, timer 0",
         0,
         3,
         0,
         0,
         {C1, C2},
         "0082B4 009478 " + s(CLEARS) + " 06F434 009478 " + s(CLEARS) + " 06F434"},
        {"frame 3, first fails", 0, 3, 0, 0, {0, C2}, "0082B4 009478 009478 " + s(CLEARS) + " 06F434"},
        {"frame 3, timer 1", 0, 3, 0, 1, {C1, C2}, ""},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.blocks.assign(w.blocks.begin(), w.blocks.end());
        std::vector<uint32_t> spark_x;
        // Both sparks go through the same request record, so the X has to be read at each call;
        // afterwards only the second would remain. R4 is spoiled because a callee may change it,
        // which makes the mode load it again before the next spark.
        r.f.stub(game::F_060780CA, [&](sh2_ctx &c) {
            spark_x.push_back(r.f.get32(game::SPAWN_REQUEST + 4));
            c.r[4] = 0;
        });
        // Leftovers in the shared record: the byte at +54 must be reset to 0 by the mode, while
        // the words at +0 and +16 must come through unchanged.
        r.f.put32(game::SPAWN_REQUEST, 0x0BADF00Du);
        r.f.put32(game::SPAWN_REQUEST + 16, 0x12345678u);
        r.f.put8(game::SPAWN_REQUEST + 54, 0x77);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put32(A + act::HEIGHT, w.end ? FLOOR : H0);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.run(st072::F_060A029C);
        EXPECT_EQ(r.names(), w.calls);
        if (w.end) {
            EXPECT_EQ(r.made()[0].pr, SH2_SENTINEL_PR);
        }
        if (!spark_x.empty()) {
            // The sparks appear 88.0 behind and 64.0 ahead of the actor and 128.0 above it, so
            // with X 128.0 they are at 40.0 and 192.0.
            const uint32_t q = game::SPAWN_REQUEST;
            EXPECT_EQ(gt_hex(spark_x[0]), gt_hex(X0 - 0x580000));  // rear first
            EXPECT_EQ(gt_hex(spark_x[1]), gt_hex(X0 + 0x400000));
            EXPECT_EQ(gt_hex(r.f.get32(q + 8)), gt_hex(H0 - 0x800000));
            EXPECT_EQ(gt_hex(r.f.get32(q + 12)), gt_hex(D0));
            EXPECT_EQ(r.f.get16(q + 42), 0x100u);
            EXPECT_EQ(r.f.get8(q + 52), 11u);
            EXPECT_EQ(r.f.get8(q + 54), 0u);
            EXPECT_EQ(r.f.get8(q + 55), 0u);
            EXPECT_EQ(r.f.get16(q + 50), 0x1850u);
            EXPECT_EQ(r.f.get16(q + 46), 11u);
            EXPECT_EQ(gt_hex(r.f.get32(q)), "0BADF00D");  // the owner and speeds stay the last user's
            EXPECT_EQ(gt_hex(r.f.get32(q + 16)), "12345678");
        }
        if (w.frame == 3 && w.timer == 0) {
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 0x20u);
            // The children use the same two X positions as the sparks but are made in the opposite
            // order.
            const uint32_t kids[] = {C1, C2}, xs[] = {X0 + 0x400000, X0 - 0x580000};  // front, then rear
            for (int i = 0; i < 2; ++i) {
                if (w.blocks[i] == 0) continue;
                const uint32_t k = kids[i];
                EXPECT_EQ(gt_hex(r.f.get32(k + obj::X)), gt_hex(xs[i]));
                EXPECT_EQ(r.f.get32(k + obj::HEIGHT), 0u);
                EXPECT_EQ(gt_hex(r.f.get32(k + obj::DEPTH)), gt_hex(D0));
                EXPECT_EQ(r.f.get16(k + obj::COLOUR), 0x1850u);
                EXPECT_EQ(r.f.get16(k + obj::DEPTH_BIAS), 11u);
                EXPECT_EQ(r.f.get16(k + obj::COUNTER), 32u);
                EXPECT_EQ(r.f.get8(k + obj::BIT), 3u);
                EXPECT_EQ(gt_hex(r.f.get32(k + obj::PARENT)), gt_hex(A));
            }
            const call_rec last = r.made().back();
            EXPECT_EQ(last.pr, SH2_SENTINEL_PR);  // the second's stats copy is the tail call
            EXPECT_EQ(gt_hex(last.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(last.r[5]), gt_hex(C2));
        }
    }
}

// ---- Mode 40

struct blast_rig : mode_rig {
    // Sets up a charge of 0x00800000 in MOTION_WORD, a positive gauge that does not force the
    // release, and a screen from 0 to 320.0 with an empty camera point list.
    blast_rig() {
        f.put8(A + act::ACTION, 217);
        f.put32(A + act::MOTION_WORD, 0x00800000u);
        f.put16(A + act::GAUGE, 100);
        f.put32(game::CAMERA + cam::EDGE_L, 0);
        f.put32(game::CAMERA + cam::EDGE_R, 0x01400000u);
        f.put8(game::CAMERA + cam::COUNT, 0);
        // This stub changes R4 as a real callee may, so the mode cannot count on the actor's
        // address still being there after the call.
        f.stub(game::F_0606D428, flyer::spoil_r4);
    }
};

// The end of the animation: the flight, also on the floor, after the charge step's division.
TEST(St072FlyerBlast, EndFlies) {
    blast_rig r;
    r.f.put8(A + act::ANIM_END, 1);
    r.f.put8(A + act::FRAME, 2);
    r.f.put32(A + act::HEIGHT, FLOOR);
    r.run(st072::F_060A059C);
    EXPECT_EQ(r.names(), "09F412");
    EXPECT_EQ(r.made()[0].pr, SH2_SENTINEL_PR);
    EXPECT_EQ(gt_hex(r.made()[0].r[4]), gt_hex(A));
    // names() leaves the division routine out, so it is looked up by address. It ran even though
    // the animation had ended, and yet the charge kept its value.
    EXPECT_EQ(calls_to(r.f, k0::F_0601B6A0).size(), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), "00800000");
}

TEST(St072FlyerBlast, ChargingGrowsByTheStatAndReleases) {
    struct row {
        const char *name;
        uint8_t stat;
        uint16_t timer, pressed;
        int16_t gauge;
        std::string calls;
        uint32_t charge;
        uint8_t frame;
        uint16_t timer_after;
    };
    const std::string lines = "0780CA 06F9C2 06F9C2 06F9C2";
    // Each run adds (stat + 1) x 0x10000 / 3 to the charge: 0x5555 for stat 0 and 0x555555 for
    // stat 255. The buttons 0x0001 and 0x1000 release at timer 2 but not at 0 or 1, while a
    // negative gauge releases even at timer 0. A release moves to frame 3 with timer -1, one short
    // of the 0 at which the blast starts, and skips the spark and the lines for that run.
    const row rows[] = {
        {"timer 0", 0, 0, 0x0001, 5, "063B00 0082B4 06D428 " + lines, 0x00805555u, 2, 0},
        {"stat 255, timer 1, no release yet", 255, 1, 0x0001, 5, "063B00 06D428 " + lines, 0x00D55555u, 2, 1},
        {"timer 2, 0x0001 releases", 0, 2, 0x0001, 5, "063B00 06D428", 0x00805555u, 3, 0xFFFF},
        {"timer 2, 0x1000 releases", 0, 2, 0x1000, 5, "063B00 06D428", 0x00805555u, 3, 0xFFFF},
        {"timer 2, 0x0002 does not", 0, 2, 0x0002, 5, "063B00 06D428 " + lines, 0x00805555u, 2, 2},
        {"negative gauge at timer 0", 0, 0, 0, -1, "063B00 0082B4 06D428", 0x00805555u, 3, 0xFFFF},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        blast_rig r;
        r.f.put8(A + act::STATS + 2, w.stat);
        r.f.put8(A + act::FRAME, 2);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.run(st072::F_060A059C);
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(w.charge));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), w.timer_after);
        // One call with R5 = 1 per charging run, also in the run that releases.
        const auto g = calls_to(r.f, game::F_0606D428);
        ASSERT_EQ(g.size(), 1u);
        EXPECT_EQ(g[0].r[5], 1u);
    }
}

TEST(St072FlyerBlast, SparkAndLinesInFramesTwoAndThree) {
    blast_rig r;
    r.f.put8(A + act::FRAME, 2);
    r.f.put16(A + act::FRAME_TIMER, 1);
    r.f.put8(A + act::FACING, 1);
    r.f.put16(A + act::SCALE, 0x200);
    std::vector<uint16_t> colours;
    // The three lines share one effect record and differ in the colour at +24, so it is read at
    // each call.
    r.f.stub(game::F_0606F9C2, [&](sh2_ctx &c) { colours.push_back(r.f.get16(c.r[4] + 24)); });
    r.run(st072::F_060A059C);
    const uint32_t q = game::SPAWN_REQUEST, e = game::EFFECT_REQUEST;
    const uint32_t h = H0 - 0x800000;
    // The spark sits 8.0 behind the actor. SCALE 0x200 does not stretch this offset; it only
    // divides the charge for the spark's size, which would be 0x80 at scale 0x100.
    EXPECT_EQ(gt_hex(r.f.get32(q + 4)), gt_hex(X0 + 0x80000));  // behind facing 1
    EXPECT_EQ(gt_hex(r.f.get32(q + 8)), gt_hex(h));
    EXPECT_EQ(gt_hex(r.f.get32(q + 12)), gt_hex(D0));
    EXPECT_EQ(r.f.get16(q + 42), 0x40u);  // (0x00805555 / 0x200) / 256
    EXPECT_EQ(r.f.get16(q + 50), 0x1840u);
    EXPECT_EQ(r.f.get16(q + 46), 9u);
    EXPECT_EQ(r.f.get8(q + 55), 1u);
    // The line runs from 88.0 behind the actor to 64.0 ahead, which for facing 1 means from the
    // higher X to the lower.
    EXPECT_EQ(gt_hex(r.f.get32(e + 0)), gt_hex(X0 + 0x580000));
    EXPECT_EQ(gt_hex(r.f.get32(e + 4)), gt_hex(h));
    EXPECT_EQ(gt_hex(r.f.get32(e + 8)), gt_hex(D0));
    EXPECT_EQ(gt_hex(r.f.get32(e + 20)), gt_hex(D0));
    EXPECT_EQ(gt_hex(r.f.get32(e + 12)), gt_hex(X0 - 0x400000));
    EXPECT_EQ(gt_hex(r.f.get32(e + 16)), gt_hex(h));
    EXPECT_EQ(r.f.get16(e + 26), 6u);
    EXPECT_EQ(colours, (std::vector<uint16_t>{0x1842, 0x1844, 0x1846}));
    // Frames other than 2 and 3: nothing but the charge step.
    blast_rig r4;
    r4.f.put8(A + act::FRAME, 4);
    // Frame 4 still runs the division, which names() does not list, so the empty string and the
    // count of one go together.
    r4.run(st072::F_060A059C);
    EXPECT_EQ(r4.names(), "");
    EXPECT_EQ(calls_to(r4.f, k0::F_0601B6A0).size(), 1u);
}

TEST(St072FlyerBlast, BlastTimeDrainAndChild) {
    struct row {
        const char *name;
        uint16_t timer, time;
        uint32_t charge, held;
        uint16_t state;
        uint16_t time_after;
        uint32_t charge_after, held_after;
        uint8_t frame_after;
        uint16_t child_life, child_heading;
    };
    // The start sets the time to charge / 0x40000, at most 254, and the same run already takes one
    // off: 0x00800000 gives 32, then 31. A time of 8 cuts the child's life to 8. From 7 down to 0
    // each run drains an eighth of the starting charge, eight runs in all, so the charge is used
    // up as the time ends. Time 0 also moves on to frame 4. The heading turns by -2 at timer 9 but
    // not at 7. Time and drain go on without a child.
    const row rows[] = {
        {"start at 0x00800000", 0, 0, 0x00800000u, 0, 0, 31, 0x00800000u, C1, 3, 0x100, 0x180},
        {"start at 0x03F80000", 0, 0, 0x03F80000u, 0, 0, 253, 0x03F80000u, C1, 3, 0x100, 0x180},
        {"start at 0x7F000000", 0, 0, 0x7F000000u, 0, 0, 253, 0x7F000000u, C1, 3, 0x100, 0x180},
        {"time 8 cuts the life", 9, 8, 0x00800000u, C1, 1, 7, 0x00800000u, C1, 3, 8, 0x17E},
        {"time 7 drains", 9, 7, 0x00800000u, C1, 1, 6, 0x00700000u, C1, 3, 0x50, 0x17E},
        {"timer 7 does not turn", 7, 20, 0x00800000u, C1, 1, 19, 0x00800000u, C1, 3, 0x50, 0x180},
        {"time 0 ends the frame", 9, 0, 0x00800000u, C1, 1, 0xFFFF, 0x00700000u, C1, 4, 0x50, 0x17E},
        {"the child ending is let go", 9, 20, 0x00800000u, C1, 2, 19, 0x00800000u, 0, 3, 0x50, 0x17E},
        {"no child: the time still runs", 9, 5, 0x00800000u, 0, 0, 4, 0x00700000u, 0, 3, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        blast_rig r;
        r.blocks = {C1};
        r.f.put8(A + act::FRAME, 3);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::MODE_TIMER, w.time);
        r.f.put32(A + act::MOTION_WORD, w.charge);
        r.f.put32(A + act::AHEIGHT, 0x00100000u);  // the drain step, unless the start sets it
        r.f.put32(A + 12, w.held);
        // A held child gets values that differ from what the mode would write: a life of 0x50,
        // against 0x100 at creation and 8 at the cut.
        if (w.held) {
            r.f.put16(C1 + obj::STATE, w.state);
            r.f.put16(C1 + obj::COUNTER, 0x50);
            r.f.put16(C1 + obj::HEADING, 0x180);
        }
        r.run(st072::F_060A059C);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.time_after);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(w.charge_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(w.held_after));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        if (w.frame_after == 4) {
            EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        }
        EXPECT_EQ(r.f.get16(C1 + obj::COUNTER), w.child_life);
        EXPECT_EQ(r.f.get16(C1 + obj::HEADING), w.child_heading);
        // AX is the reach and grows by 16.0 in a run that has a child, including the run that lets
        // it go. Without one it stays 0.
        const bool child = w.held != 0 || w.timer == 0;
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), child ? "00100000" : "00000000");
        if (child) {
            EXPECT_EQ(gt_hex(r.f.get32(C1 + obj::X)), gt_hex(X0 - 0x80000));
            EXPECT_EQ(gt_hex(r.f.get32(C1 + obj::HEIGHT)), gt_hex(H0 - 0x800000));
            EXPECT_EQ(gt_hex(r.f.get32(C1 + obj::DEPTH)), gt_hex(D0));
        }
        if (w.timer == 0) {
            // The drain step is fixed once at the start and kept in AHEIGHT: 0x00800000 / 8 =
            // 0x00100000, the value seeded above for the later rows.
            EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.charge / 8));
            // The child's scale is the charge divided by the actor's scale 0x100 and then by 256,
            // so 0x00800000 gives 0x80.
            EXPECT_EQ(r.f.get16(C1 + obj::SCALE), (w.charge / 0x100 / 256) & 0xFFFF);
            EXPECT_EQ(r.f.get16(C1 + obj::COLOUR), 0x1840u);
            EXPECT_EQ(r.f.get16(C1 + obj::DEPTH_BIAS), 14u);
            EXPECT_EQ(gt_hex(r.f.get32(C1 + obj::PARENT)), gt_hex(A));
            EXPECT_EQ(r.f.get8(C1 + obj::BIT), 3u);
            EXPECT_EQ(calls_to(r.f, k0::F_06009478)[0].r[7], game::F_0607E040);
        }
    }
}

TEST(St072FlyerBlast, CameraPointAheadInsideTheEdges) {
    struct row {
        const char *name;
        uint8_t facing, event;
        uint32_t x, left, right, reach;
        uint32_t point;  // 0: none
    };
    // The point is the actor's X plus or minus the reach, kept 16.0 inside the screen edges:
    // 0x01400000 - 0x00100000 = 0x01300000 on the right. On a screen 16.0 wide the two limits
    // cross, and the left one is applied last, giving 0x00780000 + 0x00100000 = 0x00880000. An
    // actor exactly on either edge adds no point, nor does one in an event.
    const row rows[] = {
        {"ahead, facing 0", 0, 0, 0x00800000u, 0, 0x01400000u, 0x00100000u, 0x00900000u},
        {"ahead, facing 1", 1, 0, 0x00800000u, 0, 0x01400000u, 0x00100000u, 0x00700000u},
        {"right clamp", 0, 0, 0x00800000u, 0, 0x01400000u, 0x02000000u, 0x01300000u},
        {"left clamp", 1, 0, 0x00800000u, 0, 0x01400000u, 0x02000000u, 0x00100000u},
        {"narrow screen: the left wins", 0, 0, 0x00800000u, 0x00780000u, 0x00880000u, 0x02000000u,
         0x00880000u},
        {"on the left edge", 0, 0, 0x00800000u, 0x00800000u, 0x01400000u, 0, 0},
        {"on the right edge", 0, 0, 0x00800000u, 0, 0x00800000u, 0, 0},
        {"scripted event", 0, 1, 0x00800000u, 0, 0x01400000u, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        blast_rig r;
        r.f.put8(A + act::FRAME, 3);
        r.f.put16(A + act::FRAME_TIMER, 3);
        r.f.put16(A + act::MODE_TIMER, 20);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put32(A + act::X, w.x);
        // The run adds 16.0 to the reach before using it, so that much is taken off here and the
        // rows can state the reach actually used.
        r.f.put32(A + act::AX, w.reach - 0x00100000u);
        // The reach grows only with a child held, so one is needed for the rows' numbers to come
        // out.
        r.f.put32(A + 12, C1);
        r.f.put32(game::CAMERA + cam::EDGE_L, w.left);
        r.f.put32(game::CAMERA + cam::EDGE_R, w.right);
        // Two points are already in the list, so the new one must go to index 2, 8 bytes into each
        // of the coordinate arrays, and raise the count to 3.
        r.f.put8(game::CAMERA + cam::COUNT, 2);
        r.run(st072::F_060A059C);
        if (w.point == 0) {
            EXPECT_EQ(r.f.get8(game::CAMERA + cam::COUNT), 2u);
            continue;
        }
        EXPECT_EQ(r.f.get8(game::CAMERA + cam::COUNT), 3u);
        EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::POINT_X + 8)), gt_hex(w.point));
        EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::POINT_H + 8)), gt_hex(H0));
        EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::POINT_Z + 8)), gt_hex(D0));
    }
}

// A full point list takes no more: nothing of the camera record is written, the count stays 32.
TEST(St072FlyerBlast, CameraPointNotAppendedToAFullList) {
    // The same situation as the facing 0 row above, where a point is added, so the full list is
    // what stops it here.
    blast_rig r;
    r.f.put8(A + act::FRAME, 3);
    r.f.put16(A + act::FRAME_TIMER, 3);
    r.f.put16(A + act::MODE_TIMER, 20);
    r.f.put32(A + act::X, 0x00800000u);
    r.f.put32(A + 12, C1);
    r.f.put32(game::CAMERA + cam::EDGE_L, 0);
    r.f.put32(game::CAMERA + cam::EDGE_R, 0x01400000u);
    camera_full_fill(r.f, game::CAMERA);
    r.run(st072::F_060A059C);
    camera_full_expect_kept(r.f, game::CAMERA);
}

}  // namespace
