// VS.BIN's motion modes 26 to 31 of types 8460 and 8CE0, every case run at type 8460's entries and at type
// 8CE0's (modes 26, 27, 29, 30 the same code; modes 28 and 31 its copies with the return points 0x2454
// higher): the frame windows of the steps, the hop's and the jump's air phase, the landing on a held frame,
// the follow-up of mode 28 and the end of mode 31.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
// These are 16.16 fixed-point values: X0 is 100.0, Y0 is 80.0 and FLOOR is 96.0. Height grows
// downward, so an actor at Y0 is 16.0 above the floor, a negative vertical speed rises, and
// landing means reaching a value at or above FLOOR.
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00500000, FLOOR = 0x00600000;
constexpr uint32_t SHIFT = 0x2454;  // type 8CE0's copies lie this far above type 8460's
constexpr uint32_t STAND = vs::F_0606BAF8, LAND = vs::F_06079724, RESTART = vs::F_0606D6E8;

// Holds the two entry addresses of one mode, so that a single table row can be run against both
// types.
struct types {
    uint32_t m8460, m8ce0;
};
const types M26{vs::F_060BEAC8, 0x060C0F1C}, M27{vs::F_060BEB34, 0x060C0F88}, M28{vs::F_060BEC44, 0x060C1098},
    M29{vs::F_060BEDDA, 0x060C122E}, M30{vs::F_060BEE12, 0x060C1266}, M31{vs::F_060BEE64, 0x060C12B8};

// The input state of the record, with defaults for a standing action at 2.0 per step to the right
// and no acceleration. A test case changes only the fields it is about. run() writes landings to
// act::PHASE and follow to act::MODE_TIMER.
struct actor {
    uint8_t action = 16, frame = 0, facing = 0, end = 0, len = 4, landings = 0;
    uint16_t timer = 1, pressed = 0, follow = 0;
    uint32_t y = Y0, vx = 0x20000, vy = 0, ax = 0, ay = 0;
};

// The record as the step left it, with the calls it made. calls holds every logged call, while prs
// holds only those that come back into the mode, so the two lists can differ in length.
struct result {
    uint32_t x, y, vx, vy, ax, ay;
    uint8_t frame, landings, action;
    uint16_t timer, follow;
    std::vector<uint32_t> calls;
    std::vector<uint32_t> prs;  // the return points of the calls that return
};

// Builds a fresh fixture, writes the actor into the record, runs one step of the mode at entry and
// reads the record back. The shift is subtracted from the logged return points, so both types are
// compared with the same list. Checks that hold for every landing, and for mode 31, are made here
// rather than in the rows.
result run(uint32_t entry, const actor &k, uint32_t shift) {
    guest_fixture f(&vs_module);
    f.stub(STAND);
    f.stub(LAND);
    f.stub(RESTART);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.fill(A, A + 440, 0);
    f.put8(A + act::ACTION, k.action);
    f.put8(A + act::FRAME, k.frame);
    f.put8(A + act::FACING, k.facing);
    f.put8(A + act::ANIM_END, k.end);
    f.put8(A + act::FRAME_LEN, k.len);
    f.put8(A + act::PHASE, k.landings);
    f.put16(A + act::FRAME_TIMER, k.timer);
    f.put16(A + act::PRESSED, k.pressed);
    f.put16(A + act::MODE_TIMER, k.follow);
    f.put32(A + act::FLOOR, FLOOR);
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, k.y);
    f.put32(A + act::VX, k.vx);
    f.put32(A + act::VHEIGHT, k.vy);
    f.put32(A + act::AX, k.ax);
    f.put32(A + act::AHEIGHT, k.ay);
    // The scale, depth bias and depth get distinct nonzero values, so that the checks on the
    // landing effect below can tell a copied field from one left at zero.
    f.put16(A + act::SCALE, 0x120);
    f.put16(A + act::DEPTH_BIAS, 9);
    // The landing rows all face 0, so without this nonzero byte the facing check would pass even
    // if the mode never wrote it.
    f.put8(vs::SPAWN_REQUEST + 55, 0x77);  // left by an earlier user
    f.put32(A + act::DEPTH, 0x123456);
    f.c.r[4] = A;
    f.run(entry);
    result r{f.get32(A + act::X),
             f.get32(A + act::HEIGHT),
             f.get32(A + act::VX),
             f.get32(A + act::VHEIGHT),
             f.get32(A + act::AX),
             f.get32(A + act::AHEIGHT),
             (uint8_t)f.get8(A + act::FRAME),
             (uint8_t)f.get8(A + act::PHASE),
             (uint8_t)f.get8(A + act::ACTION),
             (uint16_t)f.get16(A + act::FRAME_TIMER),
             (uint16_t)f.get16(A + act::MODE_TIMER),
             {},
             {}};
    for (const call_rec &c : f.calls) {
        r.calls.push_back(c.addr);
        // A call that still carries the sentinel return point was reached by a tail jump and
        // returns straight to the harness, so it has no return point inside the mode to compare.
        if (c.pr != SH2_SENTINEL_PR) r.prs.push_back(c.pr - shift);
        if (c.addr == LAND) {
            EXPECT_EQ(c.r[4], vs::SPAWN_REQUEST);
            // The request is read after the whole step, so its x must equal the actor's final x,
            // that is, the position after this step's move. Its height must be the floor, not the
            // height reached before the landing.
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 4), f.get32(A + act::X));
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 8), FLOOR);
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 12), 0x123456u);
            EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 42), 0x120u);
            EXPECT_EQ(f.get8(vs::SPAWN_REQUEST + 55), k.facing);
            EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 46), 9u);
        }
    }
    // Mode 31 asks for the move selection to be run again when it stands the actor: the re-run
    // flag becomes 1 and the check bits 7. In its other cases both must remain at the zero that
    // the fill left.
    if (entry == M31.m8460 || entry == M31.m8ce0) {
        const bool stood = !r.calls.empty() && r.calls.back() == STAND;
        EXPECT_EQ(f.get8(A + act::RERUN), stood ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::CHECKS), stood ? 7u : 0u);
    }
    return r;
}

// One table row: the state going in and what must be true at both entries afterwards. Anything
// that depends on more than x and the calls goes into the callback given to check().
struct mode_case {
    const char *name;
    types entry;
    actor in;
    uint32_t x;                   // afterwards
    std::vector<uint32_t> calls;  // in order
    std::vector<uint32_t> prs;    // the return points (type 8460's) of the calls that return
};

// Runs the row once per type with the same expectations. The optional callback sees the result of
// each run, so its checks apply to both entries as well.
void check(const mode_case &k, const std::function<void(const result &)> &more = nullptr) {
    for (int t = 0; t < 2; ++t) {
        const uint32_t entry = t ? k.entry.m8ce0 : k.entry.m8460;
        // Only the copies (modes 28 and 31) move their return points.
        const uint32_t shift = t && entry - k.entry.m8460 == SHIFT ? SHIFT : 0;
        SCOPED_TRACE(testing::Message() << k.name << " at " << gt_hex(entry));
        const result r = run(entry, k.in, shift);
        EXPECT_EQ(gt_hex(r.x), gt_hex(k.x));
        EXPECT_EQ(r.calls, k.calls);
        EXPECT_EQ(r.prs, k.prs);
        if (more) more(r);
    }
}

TEST(VsKind8460Modes, StepsByFrame) {
    // Equals the default x speed of actor, so a moving frame must shift x by exactly one speed.
    // Facing 0 adds it and facing 1 subtracts it for a forward step.
    const uint32_t V = 0x20000;
    actor a;
    auto at = [&](uint8_t frame, uint8_t facing, uint8_t end) {
        actor b = a;
        b.frame = frame;
        b.facing = facing;
        b.end = end;
        return b;
    };
    // The rows sit on the edges of each mode's frame windows, such as frames 2 and 3 of mode 29,
    // where the movement stops. The first end row uses frame 0, which would otherwise move, to
    // show that the end replaces the step.
    const mode_case rows[] = {
        {"26 frame 0 forward", M26, at(0, 0, 0), X0 + V, {}, {}},
        {"26 frame 1 forward, facing 1", M26, at(1, 1, 0), X0 - V, {}, {}},
        {"26 frame 2 still", M26, at(2, 0, 0), X0, {}, {}},
        {"26 frame 3 back", M26, at(3, 0, 0), X0 - V, {}, {}},
        {"26 frame 4 still", M26, at(4, 1, 0), X0, {}, {}},
        {"26 end: standing only", M26, at(0, 0, 1), X0, {STAND}, {}},
        {"29 frame 2 forward", M29, at(2, 0, 0), X0 + V, {}, {}},
        {"29 frame 3 still", M29, at(3, 0, 0), X0, {}, {}},
        {"29 end", M29, at(1, 0, 1), X0, {STAND}, {}},
        {"30 frame 0 still", M30, at(0, 0, 0), X0, {}, {}},
        {"30 frame 1 forward", M30, at(1, 1, 0), X0 - V, {}, {}},
        {"30 frame 4 forward", M30, at(4, 0, 0), X0 + V, {}, {}},
        {"30 frame 5 still", M30, at(5, 0, 0), X0, {}, {}},
        {"30 end", M30, at(5, 0, 1), X0, {STAND}, {}},
    };
    for (const mode_case &k : rows) check(k);
}

TEST(VsKind8460Modes, Hop) {
    // Rises at -2.0 with a downward acceleration of 0.5 and an x brake of -0x1000. The brake is
    // applied before the move: 0x20000 - 0x1000 gives the 0x1F000 expected in the first row.
    actor rising;
    rising.frame = 3;
    rising.vy = 0xFFFE0000u;
    rising.ay = 0x8000;
    rising.ax = 0xFFFFF000u;
    actor top = rising;
    top.vy = 0;
    actor slow = rising;
    slow.vx = 0;
    actor back = rising;
    back.vx = 0xFFFF0000u;
    actor falling = rising;
    falling.vy = 0x30000;
    // Only 1.0 above the floor while falling at 3.0, so one step crosses it: the speed becomes
    // 0x30000 + 0x5000 = 0x35000 and the height 0x5F0000 + 0x35000 = 0x625000, past 0x600000.
    falling.y = FLOOR - 0x10000;
    falling.len = 255;
    actor no_hold = falling;
    no_hold.len = 254;
    actor early = rising;
    early.frame = 2;
    early.end = 1;
    actor landed = falling;
    landed.landings = 1;
    landed.end = 1;
    actor land_end = falling;
    land_end.end = 1;
    const mode_case rows[] = {
        {"rising: braked forward", M27, rising, X0 + 0x1F000, {}, {}},
        {"rising with x speed 0: 0, no move", M27, slow, X0, {}, {}},
        {"rising backward: 0, no move", M27, back, X0, {}, {}},
        {"y speed 0: the lighter fall, x alone", M27, top, X0, {}, {}},
        {"landing on a held frame, no end test", M27, land_end, X0, {LAND}, {}},
        {"below the floor on a frame of 254: falling on", M27, no_hold, X0, {}, {}},
        {"frame 2: only the end test", M27, early, X0, {STAND}, {}},
        {"landed: the end", M27, landed, X0, {STAND}, {}},
    };
    for (const mode_case &k : rows)
        check(k, [&](const result &r) {
            // Up to frame 2 and after a landing there is no air phase, so the height must be
            // untouched and the checks below do not apply.
            if (k.in.frame <= 2 || k.in.landings) {
                EXPECT_EQ(r.y, k.in.y);
                return;
            }
            // From the top of the hop on, a speed of exactly 0 included, the acceleration is
            // replaced by 0x5000 and the x speed is left as it was. While rising, the x speed is
            // braked if positive and otherwise set to 0.
            if ((int32_t)k.in.vy >= 0) {
                EXPECT_EQ(r.ay, 0x5000u);
                EXPECT_EQ(r.vx, k.in.vx);
            } else {
                EXPECT_EQ(r.vx, (int32_t)k.in.vx > 0 ? k.in.vx + k.in.ax : 0u);
            }
            // The acceleration is added to the speed first and the new speed then moves the
            // height, so the expected values must be built in that order.
            const uint32_t vy = k.in.vy + r.ay, y = k.in.y + vy;
            EXPECT_EQ(r.vy, vy);
            // A landing needs both the floor and a frame length of 255, the held frame. It then
            // sets the height to the floor, counts the landing, advances the frame and clears the
            // timer; with a length of 254 the actor keeps falling through.
            const bool lands = (int32_t)y >= (int32_t)FLOOR && k.in.len == 255;
            EXPECT_EQ(gt_hex(r.y), gt_hex(lands ? FLOOR : y));
            EXPECT_EQ(r.landings, lands ? 1u : 0u);
            EXPECT_EQ(r.frame, lands ? k.in.frame + 1u : k.in.frame);
            EXPECT_EQ(r.timer, lands ? 0u : k.in.timer);
        });
}

TEST(VsKind8460Modes, JumpWithFollowUp) {
    actor base;
    base.action = 218;
    base.vx = 0x30000;
    base.ax = 0xFFFF8000u;
    base.vy = 0xFFFF0000u;
    base.ay = 0x4000;
    auto make = [&](uint8_t frame, uint16_t timer, uint16_t pressed, uint16_t follow) {
        actor b = base;
        b.frame = frame;
        b.timer = timer;
        b.pressed = pressed;
        b.follow = follow;
        return b;
    };
    actor slow = make(1, 3, 0, 0);
    // The value is -0xF000, whose magnitude is below 0x10000. The actor still moves by it in this
    // step, but with the acceleration cleared the speed stays at -0xF000.
    slow.vx = 0xFFFF1000u;  // |x speed| just below 1.0
    // Action 219 enters the air phase already on frame 0, where 218 does nothing but look for the
    // follow-up request.
    actor at219 = make(0, 0xFFFF, 0, 0);
    at219.action = 219;
    actor land = make(3, 5, 0, 0);
    land.vy = 0x10000;
    land.y = FLOOR;
    land.len = 255;
    land.end = 1;
    actor landed = make(3, 5, 0, 0);
    landed.landings = 1;
    landed.end = 1;
    const uint32_t ABS = k0::F_0601BBBC;
    // Adds to the common row the action, the stored follow-up request and the x acceleration
    // expected after the step.
    struct row {
        mode_case k;
        uint8_t action;
        uint16_t follow;
        uint32_t ax;
    };
    // On frame 0 a press counts only with a positive timer, hence the rows for 0 and -1; on frame
    // 1 a timer of 0 is enough. The restart comes at tick 4 of frame 2, and the air phase still
    // runs in that same step.
    const row rows[] = {
        {{"frame 0, timer 0: the request ignored, no air phase", M28, make(0, 0, 4, 0), X0, {}, {}},
         218,
         0,
         base.ax},
        {{"frame 0, timer -1: ignored", M28, make(0, 0xFFFF, 4, 0), X0, {}, {}}, 218, 0, base.ax},
        {{"frame 0, timer 1: taken", M28, make(0, 1, 4, 0), X0, {}, {}}, 218, 1, base.ax},
        {{"frame 1: taken, the air phase", M28, make(1, 0, 4, 0), X0 + 0x30000, {ABS}, {0x060BECECu}},
         218,
         1,
         base.ax},
        {{"frame 2 tick 4 with the request: restart as 219",
          M28,
          make(2, 4, 0, 1),
          X0 + 0x30000,
          {RESTART, ABS},
          {0x060BECA2u, 0x060BECECu}},
         219,
         1,
         base.ax},
        {{"frame 2 tick 4, the bit that tick",
          M28,
          make(2, 4, 4, 0),
          X0 + 0x30000,
          {RESTART, ABS},
          {0x060BECA2u, 0x060BECECu}},
         219,
         1,
         base.ax},
        {{"frame 2 tick 3: no restart yet", M28, make(2, 3, 0, 1), X0 + 0x30000, {ABS}, {0x060BECECu}},
         218,
         1,
         base.ax},
        {{"action 219 from its frame 0", M28, at219, X0 + 0x30000, {ABS}, {0x060BECECu}}, 219, 0, base.ax},
        {{"below 1.0: the x acceleration cleared first", M28, slow, X0 + 0xFFFF1000u, {ABS}, {0x060BECECu}},
         218,
         0,
         0},
        {{"landing: the effect, no end test", M28, land, X0 + 0x30000, {ABS, LAND}, {0x060BECECu}},
         218,
         0,
         base.ax},
        {{"landed: the end", M28, landed, X0, {STAND}, {}}, 218, 0, base.ax},
    };
    for (const row &r : rows)
        check(r.k, [&](const result &got) {
            EXPECT_EQ(got.action, r.action);
            EXPECT_EQ(got.follow, r.follow);
            EXPECT_EQ(gt_hex(got.ax), gt_hex(r.ax));
            if (!got.calls.empty() && got.calls[0] != STAND && r.k.in.landings == 0 &&
                (r.k.in.frame != 0 || r.k.in.action == 219 || r.action == 219)) {
                // forward, braked by the acceleration, the vertical step
                EXPECT_EQ(gt_hex(got.vx), gt_hex(r.k.in.vx + r.ax));
                EXPECT_EQ(got.ay, (int32_t)r.k.in.vy > 0 ? 0x2000u : r.k.in.ay);
                EXPECT_EQ(got.vy, r.k.in.vy + got.ay);
                // On a held frame the height may be set to the floor instead, so the plain sum is
                // expected only for other frame lengths.
                if (r.k.in.len != 255) {
                    EXPECT_EQ(got.y, r.k.in.y + got.vy);
                }
            }
        });
}

TEST(VsKind8460Modes, JumpThatStaysInTheMove) {
    actor air;
    air.frame = 1;
    air.vy = 0x8000;
    air.ay = 0x1000;
    // Both accelerations are there to show what this mode does with them: the fall keeps 0x1000
    // instead of switching to a lighter value, and the x acceleration has no effect.
    air.ax = 0x7000;
    actor frame0 = air;
    frame0.frame = 0;
    frame0.end = 1;
    actor land = air;
    land.y = FLOOR;
    land.len = 255;
    // With the end flag already set, this landing brings its count from 0 to 1 and then stands the
    // actor in the same step, where modes 27 and 28 skip the end test.
    land.end = 1;
    actor landed_end = air;
    landed_end.landings = 1;
    landed_end.end = 1;
    actor landed_on = landed_end;
    landed_on.end = 0;
    actor twice = landed_end;
    // The end is honoured at a landing count of exactly 1, so a count of 2 leaves the actor in the
    // move even with the end flag set.
    twice.landings = 2;
    const mode_case rows[] = {
        {"frame 0: nothing, not even the end", M31, frame0, X0, {}, {}},
        {"in the air: forward, unbraked", M31, air, X0 + 0x20000, {}, {}},
        {"landing at the end: the effect, standing and the checks",
         M31,
         land,
         X0 + 0x20000,
         {LAND, STAND},
         {0x060BEF12u, 0x060BEF2Au}},
        {"landed, at the end", M31, landed_end, X0, {STAND}, {0x060BEF2Au}},
        {"landed, playing on", M31, landed_on, X0, {}, {}},
        {"two landings: no end", M31, twice, X0, {}, {}},
    };
    for (const mode_case &k : rows)
        check(k, [&](const result &r) {
            EXPECT_EQ(r.vx, k.in.vx);
            // The landing row is covered too: its vertical speed is still 0x8000 + 0x1000 = 0x9000
            // after touching the floor.
            if (k.in.frame != 0 && k.in.landings == 0) {
                EXPECT_EQ(r.vy, k.in.vy + k.in.ay);
            }
        });
}

}  // namespace
