// Fighter kind 060B2D74's motion modes at TVS.BIN's addresses: 39 (the countdown), 40 (the counter), 27
// (the dashes) and 29 (the dive with its rebound and landing).
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs four motion modes of fighter kind 060B2D74, one step at a time, on a fighter record at F.
// Each table row seeds the frame, timers, flags or position, runs the mode's entry once, and
// checks which helpers were reached and what changed in the record. Effects go out through shared
// memory: the mode fills the record at REQ or the box record and passes its address in R4 or R5,
// so those records are read back after the run. The helpers are stubs, so standing up or a reset
// shows as a call and not as a new pose.
constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t STAND = 0x0606BED0, GAUGE_MOVE = 0x060B309C, A185 = 0x060B2E22, BOX = 0x0606F5B0,
                   AFTER = 0x0607979C, RESET = 0x0606DAC0, LANDING = 0x06079AFC, REQ = 0x060E2324;

// Targets alone, in call order; the tests check return points separately through f.calls.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls) out.push_back(c.addr);
    return out;
}
void stub_all(guest_fixture &f) {
    for (uint32_t a : {GAUGE_MOVE, A185, BOX, AFTER, RESET, LANDING}) f.stub(a);
    // Leaving 0 in R4 makes a caller that goes on to another routine load the fighter again, as
    // the countdown does before the gauge move.
    f.stub(STAND, [](sh2_ctx &c) { c.r[4] = 0; });  // R4 is scratch to its caller
}

// Mode 39: the countdown ends on the step that brings +156 to 0 or below; then standing, and the gauge
// move only with +180 = 0 (a tail jump).
TEST(TvsKindB2d74Modes, Countdown) {
    struct {
        const char *name;
        uint32_t count;
        uint16_t param;
        std::vector<uint32_t> calls;
        // The count is stored even on the last step, and below 0 it is kept as it is: starting
        // from 0 leaves 0xFFFFFFFF, which is -1. A signed test against 0 therefore ends the mode
        // there too.
        uint32_t left;
    } rows[] = {
        {"5: counting", 5, 0, {}, 4},
        {"1: stands, then the gauge move", 1, 0, {STAND, GAUGE_MOVE}, 0},
        {"0 ends at once", 0, 0, {STAND, GAUGE_MOVE}, 0xFFFFFFFF},
        {"+180 = 3: only stands", 1, 3, {STAND}, 0},
        {"+180 = -1: only stands", 1, 0xFFFF, {STAND}, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        f.put32(F + 156, r.count);
        // The word at +180 is compared with 0 as a whole, so 3 and -1 both suppress the gauge
        // move.
        f.put16(F + 180, r.param);
        f.c.r[4] = F;
        f.run(0x060B30D2);
        EXPECT_EQ(called(f), r.calls);
        EXPECT_EQ(f.get32(F + 156), r.left);
        if (!r.calls.empty()) {
            // Standing is an ordinary call with a return point inside the mode, because +180 still
            // has to be tested after it.
            EXPECT_EQ(f.calls[0].pr, 0x060B30ECu);
            EXPECT_EQ(f.calls[0].r[2], STAND);
            EXPECT_EQ(f.calls[0].r[4], F);
        }
        if (r.calls.size() == 2) {
            EXPECT_EQ(f.calls[1].pr, SH2_SENTINEL_PR);
            // R4 is F again although the STAND stub left 0 in it.
            EXPECT_EQ(f.calls[1].r[4], F);
        }
    }
}

// Mode 40: the animation's end before the button; the button on frame 0 only.
TEST(TvsKindB2d74Modes, Counter) {
    struct {
        const char *name;
        uint8_t frame, end;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"frame 0, 0x0004: action 185", 0, 0, 0x0004, {A185}},
        {"frame 1 ignores the button", 1, 0, 0x0004, {}},
        {"frame 0, 0x0001: nothing", 0, 0, 0x0001, {}},
        {"frame 0 with the end: stands", 0, 1, 0x0004, {STAND}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        f.put8(F + 87, r.frame);
        f.put8(F + 88, r.end);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(0x060B311C);
        EXPECT_EQ(called(f), r.calls);
        for (const call_rec &c : f.calls) {
            // Both exits are tail jumps: the helper gets the PR the mode was entered with and
            // returns to the mode's caller.
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
            EXPECT_EQ(c.r[4], F);
        }
        if (r.end) {
            EXPECT_EQ(f.calls[0].r[3], STAND);
        }
        // The list is empty because this mode just chooses where to jump and changes no field
        // itself.
        f.expect_ram_only({});
    }
}

// Mode 27: the window of frames by the action, one box per step, the after-image on a frame's first step.
TEST(TvsKindB2d74Modes, Dash) {
    struct {
        const char *name;
        uint8_t action, frame, facing, end;
        // The word at +84. 0 marks the first step of a frame, and the after-image depends on it:
        // frame 8 with 2 gives the box alone.
        uint16_t timer;
        std::vector<uint32_t> calls;
        uint32_t x;
    } rows[] = {
        {"218 frame 3, first step", 218, 3, 0, 0, 0, {BOX, AFTER}, 0x00150000},
        {"218 frame 8, facing 1", 218, 8, 1, 0, 2, {BOX}, 0x000B0000},
        {"218 frame 9: still", 218, 9, 0, 0, 0, {}, 0x00100000},
        {"219 frame 9 dashes", 219, 9, 0, 0, 1, {BOX}, 0x00150000},
        {"219 frame 20", 219, 20, 0, 0, 0, {BOX, AFTER}, 0x00150000},
        {"219 frame 21: still", 219, 21, 0, 0, 0, {}, 0x00100000},
        {"219 frame 2: still", 219, 2, 0, 0, 0, {}, 0x00100000},
        {"the end: stands", 218, 4, 0, 1, 0, {STAND}, 0x00100000},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        f.put8(F + 86, r.action);
        f.put8(F + 87, r.frame);
        f.put8(F + 187, r.facing);
        f.put8(F + 88, r.end);
        f.put16(F + 84, r.timer);
        f.put32(F + 124, 0x00100000);
        f.put32(F + 128, 0x00200000);
        f.put32(F + 132, 0x00300000);
        // A speed of 5.0 from x 16.0. Facing 0 adds it and gives 21.0 (0x150000); facing 1
        // subtracts it and gives 11.0 (0xB0000).
        f.put32(F + 136, 0x00050000);
        f.put16(F + 160, 0x0042);
        f.put16(F + 164, 0x0120);
        f.put16(F + 174, 0x0010);
        // Old contents in the request, so that the 0 expected at +16 proves the mode clears it.
        f.put32(REQ + 16, 0x5555);
        f.c.r[4] = F;
        f.run(0x060B3252);
        EXPECT_EQ(called(f), r.calls);
        EXPECT_EQ(f.get32(F + 124), r.x);
        for (const call_rec &c : f.calls) {
            if (c.addr == BOX) {
                // The box is an ordinary call, since the after-image may still follow it. The
                // after-image is a tail jump.
                EXPECT_EQ(c.pr, 0x060B330Cu);
                EXPECT_EQ(c.r[4], F);
                EXPECT_EQ(c.r[5], 0x060E2390u);
                EXPECT_EQ(f.get8(0x060E2394), 220u);
                EXPECT_EQ(f.get8(0x060E2395), 26u);
                // Nine 16-bit words starting at +6 of the box record; 0xFFF0 is -16.
                const uint16_t words[] = {16, 0xFFF0, 0, 16, 16, 8, 32, 0, 0};
                for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(0x060E2396 + 2 * i), words[i]) << i;
            } else if (c.addr == AFTER) {
                EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
                EXPECT_EQ(c.r[4], REQ);
                EXPECT_EQ(f.get32(REQ + 0), F);
                // The request carries the x after the step's move, so the after-image is asked for
                // at the new position.
                EXPECT_EQ(f.get32(REQ + 4), r.x);
                EXPECT_EQ(f.get32(REQ + 8), 0x00200000u);
                EXPECT_EQ(f.get32(REQ + 12), 0x00300000u);
                EXPECT_EQ(f.get32(REQ + 16), 0u);
                EXPECT_EQ(f.get16(REQ + 42), 0x0120u);
                // One less than the fighter's +174, which was seeded with 0x10.
                EXPECT_EQ(f.get16(REQ + 46), 0x000Fu);
                EXPECT_EQ(f.get16(REQ + 48), 8u);
                // The fighter's +160 word, 0x0042, with 0x1800 added to it.
                EXPECT_EQ(f.get16(REQ + 50), 0x1842u);
                EXPECT_EQ(f.get8(REQ + 52), r.action);
                EXPECT_EQ(f.get8(REQ + 53), r.frame);
                EXPECT_EQ(f.get8(REQ + 54), 59u);
                EXPECT_EQ(f.get8(REQ + 55), r.facing);
            } else {
                EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
                EXPECT_EQ(c.r[2], STAND);
            }
        }
    }
}

// Mode 29: frame 1 moves in a straight line, lands on the ground with the next frame and the landing
// effect, or rebounds on a contact; other frames only test the end.
TEST(TvsKindB2d74Modes, Dive) {
    struct {
        const char *name;
        uint8_t frame, contact, end;
        uint32_t height;
        std::vector<uint32_t> calls;
        uint32_t x, h;
        uint8_t frame_after, action;
    } rows[] = {
        {"in the air", 1, 0, 0, 0x00100000, {}, 0x00130000, 0x00160000, 1, 222},
        {"past the ground: put on it", 1, 0, 0, 0x004E0000, {LANDING}, 0x00130000, 0x00500000, 2, 222},
        {"exactly on it", 1, 0, 0, 0x004A0000, {LANDING}, 0x00130000, 0x00500000, 2, 222},
        {"contact on the landing step: rebound",
         1,
         2,
         0,
         0x004E0000,
         {RESET},
         0x00100000,
         0x004E0000,
         1,
         224},
        {"moves first, then stands", 1, 0, 1, 0x00100000, {STAND}, 0x00130000, 0x00160000, 1, 222},
        {"frame 0: still", 0, 0, 0, 0x00100000, {}, 0x00100000, 0x00100000, 0, 222},
        {"frame 2 with the end", 2, 1, 1, 0x00100000, {STAND}, 0x00100000, 0x00100000, 2, 222},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        f.put8(F + 86, 222);
        f.put8(F + 87, r.frame);
        f.put8(F + 88, r.end);
        // A contact counts on frame 1 alone: the row for frame 2 also has it set, and the fighter
        // simply stands.
        f.put8(F + 284, r.contact);
        f.put8(F + 272, 4);
        f.put8(F + 278, 4);
        // A value other than 0, so that the landing check can see the frame timer restart.
        f.put16(F + 84, 7);
        f.put32(F + 120, 0x00500000);
        f.put32(F + 124, 0x00100000);
        f.put32(F + 128, r.height);
        f.put32(F + 132, 0x00300000);
        f.put32(F + 136, 0x00030000);
        f.put32(F + 140, 0x00060000);
        f.put16(F + 164, 0x0100);
        f.put16(F + 174, 0x0010);
        f.c.r[4] = F;
        f.run(0x060B33A4);
        EXPECT_EQ(called(f), r.calls);
        EXPECT_EQ(f.get32(F + 124), r.x);
        EXPECT_EQ(f.get32(F + 128), r.h);
        EXPECT_EQ(f.get8(F + 87), r.frame_after);
        EXPECT_EQ(f.get8(F + 86), r.action);
        // The rebound replaces the move, so x and height keep their seeded values. It sets mode 5,
        // clears +272 and +278, and gives an x speed of 2.5 and a y speed of -4.0, which is
        // upward.
        if (r.action == 224) {
            EXPECT_EQ(f.calls[0].pr, 0x060B33C6u);
            EXPECT_EQ(f.get8(F + 263), 5u);
            EXPECT_EQ(f.get8(F + 272), 0u);
            EXPECT_EQ(f.get8(F + 278), 0u);
            EXPECT_EQ(f.get32(F + 136), 0x00028000u);
            EXPECT_EQ(f.get32(F + 140), 0xFFFC0000u);
            EXPECT_EQ(f.get32(F + 152), 0x00004000u);
        }
        if (!r.calls.empty() && r.calls[0] == LANDING) {
            // The landing effect is an ordinary call, made after the frame has gone to 2 and the
            // height has been corrected; the request therefore holds 0x00500000 and not the
            // overshoot.
            EXPECT_EQ(f.calls[0].pr, 0x060B3464u);
            EXPECT_EQ(f.calls[0].r[4], REQ);
            EXPECT_EQ(f.get16(F + 84), 0u);
            EXPECT_EQ(f.get32(REQ + 4), r.x);
            EXPECT_EQ(f.get32(REQ + 8), 0x00500000u);
            // Here +174 is passed on as it is, 0x10, while the dash's after-image gets one less.
            EXPECT_EQ(f.get16(REQ + 46), 0x0010u);
        }
        if (!r.calls.empty() && r.calls[0] == STAND) {
            // Standing is the last act of the step, reached by a tail jump, and on frame 1 it
            // follows the move.
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        }
    }
}

}  // namespace
