// The strike fighter's leap (mode 26): the arc, the landing and its effect, the end test; its advancing
// strikes (modes 27 and 28): the advance by frame, one hit effect on the
// first tick of each listed frame, and the played-out strike's ending.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st141/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the motion routines at their addresses on a fresh fixture for each case, then compares the
// calls made and the fields left behind with expected values. The actor record sits at A and the
// effect request at D. `actor` lays out both and stubs the callees, so whatever changes was
// written by the routine under test. A test that needs other values must store them after `actor`,
// which clears the whole record first, and before the run.
constexpr uint32_t A = 0x060C5400u, D = game::SPAWN_REQUEST;
// Positions and speeds are 16.16 fixed point: X starts at 16.0 and the speed is 3.0 a frame, so
// one advance gives 0x00130000 facing forward and 0x000D0000 facing back.
constexpr uint32_t X0 = 0x00100000u, VX = 0x00030000u;

void actor(guest_fixture &f, uint8_t frame, uint16_t timer, uint8_t facing, uint8_t end) {
    f.fill(A, A + 440, 0);
    // 0xEE is a value none of the checked request fields is expected to receive, so a byte still
    // reading 0xEE after the run was not written. This is how the tests tell a kept field from one
    // stored as 0.
    f.fill(D, D + 56, 0xEE);
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, 0x00200000u);
    f.put32(A + act::DEPTH, 0x00300000u);
    f.put32(A + act::VX, VX);
    f.put16(A + act::SCALE, 0x0120u);
    f.put16(A + act::DEPTH_BIAS, 0xFFF0u);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, timer);
    f.put8(A + act::FACING, facing);
    f.put8(A + act::ANIM_END, end);
    f.c.r[4] = A;
    f.stub(game::F_0606AA00);
    f.stub(game::F_06077FFC);
}

// A hit effect needs both a listed frame and a frame timer of 0; the same frame with timer 2 still
// advances X but spawns nothing. The animation's end takes precedence over both: mode 28 at frame
// 9 normally moves and spawns, yet with the end flag set X stays at X0 and the sole call is the
// ending's.
TEST(St141StrikeFighterStrikes, AdvanceEffectsAndEnding) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        uint16_t timer;
        uint8_t facing, end;
        uint32_t x;
        std::vector<uint32_t> calls;
    };
    const uint32_t E = game::F_06077FFC, S = game::F_0606AA00, F = X0 + VX, B = X0 - VX;
    // clang-format off
    const row rows[] = {
        {"27 frame 0 waits", 0x0609C4C8, 0, 0, 0, 0, X0, {}},
        {"27 frame 1 first tick: effect", 0x0609C4C8, 1, 0, 0, 0, F, {E}},
        {"27 frame 1 later tick", 0x0609C4C8, 1, 2, 0, 0, F, {}},
        {"27 frame 5 facing back", 0x0609C4C8, 5, 0, 1, 0, B, {E}},
        {"27 frame 7 moves, no effect", 0x0609C4C8, 7, 0, 0, 0, F, {}},
        {"27 frame 8 stops", 0x0609C4C8, 8, 0, 0, 0, X0, {}},
        {"27 played out", 0x0609C4C8, 3, 0, 0, 1, X0, {S}},
        {"28 frame 1", 0x0609C5AC, 1, 0, 0, 0, F, {E}},
        {"28 frame 5 later tick", 0x0609C5AC, 5, 1, 0, 0, F, {}},
        {"28 frame 9", 0x0609C5AC, 9, 0, 1, 0, B, {E}},
        {"28 frame 13", 0x0609C5AC, 13, 0, 0, 0, F, {E}},
        {"28 frame 13 later tick", 0x0609C5AC, 13, 4, 0, 0, F, {}},
        {"28 frame 12", 0x0609C5AC, 12, 0, 0, 0, F, {}},
        {"28 frame 15 moves", 0x0609C5AC, 15, 0, 0, 0, F, {}},
        {"28 frame 16 stops", 0x0609C5AC, 16, 0, 0, 0, X0, {}},
        {"28 frame 0 waits", 0x0609C5AC, 0, 0, 0, 0, X0, {}},
        {"28 played out", 0x0609C5AC, 9, 0, 0, 1, X0, {S}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st141_module);
        actor(f, w.frame, w.timer, w.facing, w.end);
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x));
        // Three rows reach this check: frames 12 and 15, and frame 13 on a later tick. Rows with a
        // call are left out because R4 then holds that call's argument instead of the frame.
        if (w.entry == 0x0609C5AC && w.calls.empty() && w.frame >= 2 && w.frame <= 15 && w.frame != 5) {
            EXPECT_EQ(f.c.r[4], w.frame) << "the late frames' test takes the frame in R0 and R4";
        }
        // The stub for S writes nothing, so RERUN = 1 and CHECKS = 7 must be stored by the motion
        // routine itself. In the other rows both keep the 0 from the set-up.
        const bool ended = !w.calls.empty() && w.calls[0] == S;
        EXPECT_EQ(f.get8(A + act::RERUN), ended ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::CHECKS), ended ? 7u : 0u);
        if (ended) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        if (w.calls.empty() || w.calls[0] != E) {
            EXPECT_EQ(f.get8(D + 52), 0xEEu) << "no effect described";
            continue;
        }
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(D));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "the spawn as a tail call";
        // The request carries X after the advance, so the move has to come before the effect is
        // described: facing forward it reads 0x00130000, not X0.
        EXPECT_EQ(gt_hex(f.get32(D + 4)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(D + 8)), "00200000");
        EXPECT_EQ(gt_hex(f.get32(D + 12)), "00300000");
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(f.get32(D + o), 0u) << o;
        // The strike's effect is drawn at twice the actor's scale, 0x0120 * 2 = 0x0240, whereas
        // the landing effect in the leap test takes the scale unchanged. Byte 55 is the facing
        // inverted, so facing 0 gives 1.
        EXPECT_EQ(f.get16(D + 42), 0x0240u);
        EXPECT_EQ(f.get16(D + 46), 0xFFF0u);
        EXPECT_EQ(f.get16(D + 50), 128u);
        EXPECT_EQ(f.get8(D + 52), 65u);
        EXPECT_EQ(f.get8(D + 54), 0u);
        EXPECT_EQ(f.get8(D + 55), w.facing ? 0u : 1u);
        EXPECT_EQ(f.get8(D + 40), 0xEEu) << "the fields not listed kept";
    }
}

// The rows use two entries. 0x0609C3BA tests the frame itself, while 0x0609C3CC starts after that
// test and trusts the T flag: with T set even frame 0 moves, and with T clear nothing does.
TEST(St141StrikeFighterStrikes, LeapArcAndLanding) {
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        uint8_t frame, phase, frame_len, end;
        uint32_t vx, vh, height;
        uint32_t want_x, want_vx, want_vh, want_ah, want_height;
        uint8_t want_frame, want_phase;
        std::vector<uint32_t> calls;
    };
    // Height grows downward, so the floor is the larger number and a negative height speed rises.
    // Each speed takes its acceleration before it is added: rising, 3.0 - 0.25 = 2.75 puts X at
    // 0x0012C000, and -5.0 + 0.25 = -4.75 puts the height at 0x001B4000. Falling replaces the
    // height acceleration with 0x3000 and leaves X alone.
    constexpr uint32_t FL = 0x00500000u, AX = 0xFFFFC000u, AH = 0x00004000u;
    // Landing needs a frame length of 255 as well as reaching the floor. From FL - 0x8000 the fall
    // of 0x13000 would end 0xB000 below it, so the height is set to FL. With length 6 the actor
    // sinks past the floor. The landing tick also skips the end test, although the end flag is
    // set.
    const uint32_t L = game::F_0607862C, S = game::F_0606AA00;
    // clang-format off
    const row rows[] = {
        {"frame 2 hangs", 0x0609C3BA, false, 2, 0, 0, 0, VX, 0xFFFB0000u, 0x00200000u,
         X0, VX, 0xFFFB0000u, AH, 0x00200000u, 2, 0, {}},
        {"frame 2 played out", 0x0609C3BA, false, 2, 0, 0, 1, VX, 0xFFFB0000u, 0x00200000u,
         X0, VX, 0xFFFB0000u, AH, 0x00200000u, 2, 0, {S}},
        {"rising forward", 0x0609C3BA, false, 3, 0, 0, 0, VX, 0xFFFB0000u, 0x00200000u,
         X0 + VX + AX, VX + AX, 0xFFFB4000u, AH, 0x001B4000u, 3, 0, {}},
        {"rising with no X speed: kept at 0", 0x0609C3BA, false, 4, 0, 0, 0, 0, 0xFFFB0000u, 0x00200000u,
         X0, 0, 0xFFFB4000u, AH, 0x001B4000u, 4, 0, {}},
        {"falling straight down", 0x0609C3BA, false, 4, 0, 0, 0, VX, 0x00010000u, 0x00200000u,
         X0, VX, 0x00013000u, 0x3000u, 0x00213000u, 4, 0, {}},
        {"below the floor on a timed frame: no landing", 0x0609C3BA, false, 4, 0, 6, 0, VX, 0x00010000u, FL,
         X0, VX, 0x00013000u, 0x3000u, FL + 0x13000u, 4, 0, {}},
        {"landing on a waiting frame", 0x0609C3BA, false, 4, 0, 255, 1, VX, 0x00010000u, FL - 0x8000u,
         X0, VX, 0x00013000u, 0x3000u, FL, 5, 1, {L}},
        {"after the landing only the end test", 0x0609C3BA, false, 6, 1, 255, 1, VX, 0x00010000u, FL,
         X0, VX, 0x00010000u, AH, FL, 6, 1, {S}},
        {"from the test, T clear", 0x0609C3CC, false, 6, 0, 255, 0, VX, 0x00010000u, FL,
         X0, VX, 0x00010000u, AH, FL, 6, 0, {}},
        {"from the test, T set at frame 0", 0x0609C3CC, true, 0, 0, 0, 0, VX, 0x00010000u, 0x00200000u,
         X0, VX, 0x00013000u, 0x3000u, 0x00213000u, 0, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st141_module);
        // The timer starts at 7 so that the landing's reset to 0 shows; every other row must leave
        // it at 7.
        actor(f, w.frame, 7, 0, w.end);
        f.put8(A + act::PHASE, w.phase);
        f.put8(A + act::FRAME_LEN, w.frame_len);
        f.put32(A + act::FLOOR, FL);
        f.put32(A + act::HEIGHT, w.height);
        f.put32(A + act::VX, w.vx);
        f.put32(A + act::VHEIGHT, w.vh);
        f.put32(A + act::AX, AX);
        f.put32(A + act::AHEIGHT, AH);
        f.stub(game::F_0607862C);
        // T is set last, just before the run, so no set-up step can disturb it. Rows from the
        // first entry pass false and some still move, which shows that entry works out T for
        // itself.
        f.c.t = w.t;
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "tail calls";
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(c.addr == L ? D : A));
        }
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.want_x));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.want_vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.want_vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.want_ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.want_height));
        EXPECT_EQ(f.get8(A + act::FRAME), w.want_frame);
        EXPECT_EQ(f.get8(A + act::PHASE), w.want_phase);
        EXPECT_EQ(f.get16(A + act::FRAME_TIMER), w.calls == std::vector<uint32_t>{L} ? 0u : 7u);
        if (w.calls == std::vector<uint32_t>{L}) {
            EXPECT_EQ(gt_hex(f.get32(D + 4)), gt_hex(X0));
            // The effect is placed on the floor itself, so the height must be clamped before it is
            // copied into the request.
            EXPECT_EQ(gt_hex(f.get32(D + 8)), gt_hex(FL));
            EXPECT_EQ(gt_hex(f.get32(D + 12)), "00300000");
            EXPECT_EQ(f.get16(D + 42), 0x0120u);
            EXPECT_EQ(f.get16(D + 46), 0xFFF0u);
            EXPECT_EQ(f.get8(D + 55), 0u);
            EXPECT_EQ(f.get8(D + 52), 0xEEu) << "the fields not listed kept";
        } else {
            EXPECT_EQ(f.get8(D + 55), 0xEEu);
        }
    }
}

TEST(St141StrikeFighterStrikes, LeapMovesBackWhenFacingBack) {
    guest_fixture f(&st141_module);
    actor(f, 3, 0, 1, 0);
    // A negative height speed selects the rising branch, the one that moves X. The X acceleration
    // is left at 0, so the step back is exactly VX.
    f.put32(A + act::VHEIGHT, 0xFFFF0000u);
    f.run(0x0609C3BA);
    EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(X0 - VX));
}

// Mode 28's frames 9 and 13 from their own address: the frame in R0, R14 = the actor, the frame pushed.
TEST(St141StrikeFighterStrikes, LateFramesFromTheirEntry) {
    for (uint32_t frame : {9u, 13u, 12u}) {
        SCOPED_TRACE(frame);
        guest_fixture f(&st141_module);
        // The record says frame 1 while the registers say 9, 13 or 12, so the expected results
        // hold only if this entry decides by the register.
        actor(f, 1, 0, 0, 0);
        f.push_arg(0x0600E000u);
        f.push_arg(0x06004440u);
        f.c.r[14] = A;
        f.c.r[0] = frame;
        f.c.r[4] = frame;
        f.run_raw(0x0609C624);
        EXPECT_EQ(f.calls.size(), frame == 12 ? 0u : 1u);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(X0)) << "no advance past the entry";
        // Both the spawning path and the plain return must pop the two pushed words, otherwise the
        // caller gets back a wrong R14 or stack pointer.
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
