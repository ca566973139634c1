// The rider kind: set-up, action starters, check routine and motion routine; the pad-steered flight;
// the target search, the homing with its capture, and the ride with its release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "act_rig.h"
#include "guest/game/game.h"
#include "guest/st091/st091.h"

namespace {

// The three records lie 0x200 bytes apart and 440 (0x1B8) bytes of each are cleared, so they do
// not overlap.
constexpr uint32_t R = 0x060C4000u;  // the rider
constexpr uint32_t T = 0x060C4200u;  // a target / host
constexpr uint32_t P = 0x060C4400u;  // the host's part
// Parameter blocks cut down to their first word, which holds the block's kind. An actor gets its
// kind by pointing PARAMS at one of them.
constexpr uint32_t BLOCK17 = 0x060C4600u, BLOCK36 = 0x060C4610u, BLOCK9 = 0x060C4620u;
// Offsets into the rider's record: a 32-bit pointer to the host, and a byte that the capture sets
// to 0 and the release sets to 1.
constexpr uint32_t HOST = 12, RIDING = 286;
constexpr uint32_t BACK_TO_FLIGHT = 0x0609D262u;  // reached only through stage data
constexpr uint32_t F0 = 0x00010000u;              // 1.0

struct rider_rig {
    guest_fixture f{&st091_module};
    rider_rig() {
        f.fill(R, R + 440, 0);
        f.fill(T, T + 440, 0);
        f.fill(P, P + 440, 0);
        // Both tables have 32 four-byte entries. A zero entry is an empty slot, so the search can
        // find only the actors that a test puts in.
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 4 * 32, 0);
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 4 * 32, 0);
        f.put32(BLOCK17, 17);
        f.put32(BLOCK36, 36);
        f.put32(BLOCK9, 9);
        // SAVED_SIDE is the side that the rider gets back when a ride ends, and SIDE is the one
        // that a capture replaces with the host's. Both start at 1, unlike the side 2 of a
        // candidate.
        f.put8(R + act::SAVED_SIDE, 1);
        f.put8(R + act::SIDE, 1);
        // The reset leaves R4 at something else, as a callee may.
        f.stub(game::F_0606C5F0, [](sh2_ctx &c) { c.r[4] = 0x060C5000u; });
        // Clears the words from VX to MOTION_WORD inclusive in the record given by R4. As the
        // reset stub above has changed R4, a starter that does not load it again would clear the
        // wrong memory and fail its checks.
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(c.r[4] + o, 0);
        });
        // Absolute value in R0. The negation is done unsigned, so 0x80000000 yields itself without
        // a signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    }
    // Passes the record in R4, where the routines under test expect it; the rider is the default.
    uint32_t run(uint32_t addr, uint32_t a4 = R) {
        f.c.r[4] = a4;
        return f.run(addr);
    }
    // A capturable actor in table slot `i`: action 114, another side, block of kind 17.
    void candidate(uint32_t rec, int i, int32_t x, int32_t y, int32_t z) {
        // The whole record is cleared first, so further fields of a candidate must be set after
        // this call. KIND stays 0, which the search accepts because it goes by the parameter
        // block.
        f.fill(rec, rec + 440, 0);
        f.put32(k0::STORY_ACTORS + 4 * i, rec);
        f.put8(rec + act::ACTION, 114);
        f.put8(rec + act::SAVED_SIDE, 2);
        f.put32(rec + act::PARAMS, BLOCK17);
        f.put32(rec + act::X, (uint32_t)x);
        f.put32(rec + act::HEIGHT, (uint32_t)y);
        f.put32(rec + act::DEPTH, (uint32_t)z);
    }
};

// The two colour words gain 0x1800 and keep their other bits: 0x0203 becomes 0x1A03 and 0x8000
// becomes 0x9800.
TEST(St091Rider, SetUp) {
    rider_rig g;
    g.f.put16(R + act::COLOUR, 0x0203);
    g.f.put16(R + act::BASE_COLOUR, 0x8000);
    g.run(st091::F_0609CB78);
    EXPECT_EQ(g.f.get32(R + act::PARAMS), game::RIDER_PARAMS);
    EXPECT_EQ(g.f.get16(R + act::SCALE), 0x0100u);
    EXPECT_EQ(g.f.get16(R + act::COLOUR), 0x1A03u);
    EXPECT_EQ(g.f.get16(R + act::BASE_COLOUR), 0x9800u);
    EXPECT_TRUE(g.f.calls.empty());
}

// Each starter: its action, mode and first speeds; flight keeps the depth speed and two accelerations.
TEST(St091Rider, Starters) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
        // Whether the starter calls the routine that clears the speeds and accelerations. Flight
        // does not, which is why some of its old values survive.
        bool clears;
        uint32_t vdepth, ax, ah, aw;  // +144, +148, +152, +156 afterwards
    };
    const std::vector<row> rows = {
        {"flight", st091::F_0609CB98, 16, 26, false, 0x00020000, 0x11, 0, 0x33},
        {"homing", st091::F_0609CBC8, 160, 27, true, 0, 0x8000, 0x8000, 0x8000},
        {"riding", st091::F_0609CBFE, 0, 28, true, 0, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rider_rig g;
        // Every field starts non-zero, and the accelerations differ from one another, so a cleared
        // field, a kept one and a mixed-up one can be told apart. Homing must store its 0x8000
        // steps after the clearing call, which covers those same words.
        g.f.put8(R + act::CROUCH, 1);
        g.f.put32(R + act::VX, 0x00030000);
        g.f.put32(R + act::VHEIGHT, 0x00010000);
        g.f.put32(R + act::VDEPTH, 0x00020000);
        g.f.put32(R + act::AX, 0x11);
        g.f.put32(R + act::AHEIGHT, 0x22);
        g.f.put32(R + act::MOTION_WORD, 0x33);
        g.run(r.entry);
        EXPECT_EQ(g.f.get8(R + act::ACTION), r.action);
        EXPECT_EQ(g.f.get8(R + act::MOTION), r.mode);
        EXPECT_EQ(g.f.get8(R + act::CROUCH), 0u);
        EXPECT_EQ(g.f.get32(R + act::VX), 0u);
        EXPECT_EQ(g.f.get32(R + act::VHEIGHT), 0u);
        EXPECT_EQ(g.f.get32(R + act::VDEPTH), r.vdepth);
        EXPECT_EQ(g.f.get32(R + act::AX), r.ax);
        EXPECT_EQ(g.f.get32(R + act::AHEIGHT), r.ah);
        EXPECT_EQ(g.f.get32(R + act::MOTION_WORD), r.aw);
        // One reset call with the rider in R4. The later field checks also show that the starter
        // goes on with the rider after the reset has changed R4.
        ASSERT_EQ(calls_to(g.f, game::F_0606C5F0).size(), 1u);
        EXPECT_EQ(calls_to(g.f, game::F_0606C5F0)[0].r[4], R);
        EXPECT_EQ(calls_to(g.f, game::F_0606C612).size(), r.clears ? 1u : 0u);
        if (r.clears) {
            EXPECT_EQ(calls_to(g.f, game::F_0606C612)[0].r[4], R);
        }
    }
}

// The return to flight, the homing button test, the check routine and the motion routine's re-run.
TEST(St091Rider, ChecksAndDispatch) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t reaction, checks, mode, rerun;
        uint16_t pressed;
        std::vector<uint32_t> calls;  // the stubbed callees, in order
        uint32_t r0;                  // for the button test
        uint8_t rerun_after;
    };
    // Short names for the flight and homing starters and the check routine, then for the motion
    // routines of modes 26, 27 and 28, and last for the general one that other modes fall back to.
    const uint32_t FL = st091::F_0609CB98, HO = st091::F_0609CBC8, CK = st091::F_0609D29E;
    const uint32_t M26 = st091::F_0609CC40, M27 = st091::F_0609CF64, M28 = st091::F_0609D1D0;
    const uint32_t GM = game::F_0606943C;
    // The check routine does nothing while a reaction is pending. Otherwise bit 1 of the checks
    // runs the return to flight and then bit 2 runs the button test, so with both set and the
    // button pressed both starters are called, flight first. The return skips its starter when
    // mode 26 is already on. The button test reads the pressed word: 0x00FB has the low bits set
    // except 4, and starts nothing.
    const std::vector<row> rows = {
        {"return: homing flies again", BACK_TO_FLIGHT, 0, 0, 27, 0, 0, {FL}, 0, 0},
        {"return: already flying", BACK_TO_FLIGHT, 0, 0, 26, 0, 0, {}, 0, 0},
        {"button pressed, riding: homing anyway", st091::F_0609D274, 0, 0, 28, 0, 0x0004, {HO}, 1, 0},
        {"button held only", st091::F_0609D274, 0, 0, 26, 0, 0x00FB, {}, 0, 0},
        {"check: reaction pending blocks all", CK, 1, 3, 27, 0, 0x0004, {}, 0, 0},
        {"check: bit 1, mode 27", CK, 0, 1, 27, 0, 0x0004, {FL}, 0, 0},
        {"check: bit 1, already flying", CK, 0, 1, 26, 0, 0x0004, {}, 0, 0},
        {"check: bits 1 and 2", CK, 0, 3, 28, 0, 0x0004, {FL, HO}, 0, 0},
        {"check: bit 2 without button", CK, 0, 2, 26, 0, 0, {}, 0, 0},
        {"check: other bits", CK, 0, 0x1C, 27, 0, 0x0004, {}, 0, 0},
        {"motion 26", st091::F_0609D310, 0, 0, 26, 0, 0, {M26}, 0, 0},
        {"motion 27", st091::F_0609D310, 0, 0, 27, 0, 0, {M27}, 0, 0},
        {"motion 28, re-run", st091::F_0609D310, 0, 0, 28, 1, 0, {M28, CK}, 0, 0},
        {"motion 25, re-run flag 2 kept", st091::F_0609D310, 0, 0, 25, 2, 0, {GM}, 0, 2},
        {"motion 29", st091::F_0609D310, 0, 0, 29, 0, 0, {GM}, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rider_rig g;
        for (uint32_t a : {FL, HO, M26, M27, M28, GM}) g.f.stub(a);
        // The check routine runs for real only when it is the entry. In the motion rows it is a
        // stub, so a re-run shows up as one more recorded call.
        if (r.entry != CK) g.f.stub(CK);
        g.f.put8(R + act::REACTION, r.reaction);
        g.f.put8(R + act::CHECKS, r.checks);
        g.f.put8(R + act::MOTION, r.mode);
        g.f.put8(R + act::RERUN, r.rerun);
        g.f.put16(R + act::PRESSED, r.pressed);
        // A value that is neither 0 nor 1, so the button test must write its own result.
        g.f.c.r[0] = 0x55;
        g.run(r.entry);
        std::vector<uint32_t> got;
        for (const call_rec &c : g.f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(c.r[4], R);
        }
        EXPECT_EQ(got, r.calls);
        // Only the button test has a result to compare; what the other entries leave in R0 is not
        // checked.
        if (r.entry == st091::F_0609D274) {
            EXPECT_EQ(g.f.c.r[0], r.r0);
        }
        // A re-run flag of 1 is used up by the motion routine, which then calls the checks. A flag
        // of 2 stays as it is and causes no call.
        EXPECT_EQ(g.f.get8(R + act::RERUN), r.rerun_after);
    }
}

// One frame of the flight from the given speeds and held word.
struct flight_row {
    const char *name;
    uint16_t held;
    // Signed 16.16 fixed point for X, height and depth; 0x10000 is 1.0. Negative height is up.
    int32_t vx, vh, vd;  // before
    int32_t ex, eh, ed;  // after
};

TEST(St091Rider, FlightSpeeds) {
    // The steering step is 0.25 and the limit is 4.0.
    const int32_t Q = 0x4000, L = 0x40000;
    // An axis with a direction held is steered and not damped. The limit is tested before the
    // step, so a speed just below 4.0 still gains 0.25 and ends just below 4.25. Without a
    // direction, a speed above 0 loses 0.25 and any other gains 0.25; a result from 0 up to but
    // not including 1.0 then becomes 0. So 1.25 gives 1.0 and is kept, 1.0 gives 0.75 and becomes
    // 0, and -1.0 gives -0.75, which is not snapped.
    const std::vector<flight_row> rows = {
        {"left and right together: net 0, not damped", 0x00C0, 0x8000, 0, 0, 0x8000, 0, 0},
        {"right at 4.0 stays", 0x0080, L, 0, 0, L, 0, 0},
        {"left at -4.0 stays", 0x0040, -L, 0, 0, -L, 0, 0},
        {"right above 4.0 is not reduced", 0x0080, L + 0x20000, 0, 0, L + 0x20000, 0, 0},
        {"right just below 4.0", 0x0080, L - 1, 0, 0, L - 1 + Q, 0, 0},
        {"up just above -4.0", 0x0010, 0, -L + 1, 0, 0, -L + 1 - Q, 0},
        {"down at 4.0 stays", 0x0020, 0, L, 0, 0, L, 0},
        {"down", 0x0020, 0, 0, 0, 0, Q, 0},
        {"near depth", 0x0002, 0, 0, 0, 0, 0, -Q},
        {"far depth", 0x2000, 0, 0, L - Q, 0, 0, L},
        {"far depth at 4.0 stays", 0x2000, 0, 0, L, 0, 0, L},
        {"damp just below 1.25 snaps to 0", 0, 0x13FFF, 0x13FFF, 0x13FFF, 0, 0, 0},
        {"damp 1.25 to 1.0, not snapped", 0, 0x14000, 0x14000, 0x14000, 0x10000, 0x10000, 0x10000},
        {"damp 2.0 to 1.75", 0, 0x20000, 0x20000, 0x20000, 0x1C000, 0x1C000, 0x1C000},
        {"damp 1.0 to 0", 0, 0x10000, 0, 0, 0, 0, 0},
        {"damp -1.0 rises without a snap", 0, -0x10000, -0x10000, -0x10000, -0xC000, -0xC000, -0xC000},
        {"damp 0.1 goes below 0", 0, 0x199A, 0, 0, 0x199A - Q, 0, 0},
        {"damp 0 rises to 0.25, then snaps", 0, 0, 0, 0, 0, 0, 0},
        {"X held keeps the others damped", 0x0080, 0, 0x20000, -0x8000, Q, 0x1C000, -0x4000},
        {"depth bit 0x8000 does not steer", 0x8800, 0, 0, 0x20000, 0, 0, 0x1C000},
    };
    for (const flight_row &r : rows) {
        SCOPED_TRACE(r.name);
        rider_rig g;
        // Puts the floor at 256.0, far below the rider. In the cleared record it would be 0, right
        // at the starting height.
        g.f.put32(R + act::FLOOR, 0x01000000);
        g.f.put16(R + act::HELD, r.held);
        g.f.put32(R + act::VX, (uint32_t)r.vx);
        g.f.put32(R + act::VHEIGHT, (uint32_t)r.vh);
        g.f.put32(R + act::VDEPTH, (uint32_t)r.vd);
        g.run(st091::F_0609CC40);
        EXPECT_EQ((int32_t)g.f.get32(R + act::VX), r.ex);
        EXPECT_EQ((int32_t)g.f.get32(R + act::VHEIGHT), r.eh);
        EXPECT_EQ((int32_t)g.f.get32(R + act::VDEPTH), r.ed);
        // The position started at 0, so it equals the new speed: flight changes the speed first
        // and moves by the result. Homing does it the other way round.
        EXPECT_EQ((int32_t)g.f.get32(R + act::X), r.ex);
        EXPECT_EQ((int32_t)g.f.get32(R + act::DEPTH), r.ed);
    }
}

// Damping over several frames on one rig. From 2.0 the speed goes 1.75, 1.5, 1.25, 1.0 and then
// straight to 0. From 0.1 it first drops to about -0.15; adding 0.25 brings it back to 0.1, which
// is below 1.0 and becomes 0, so the speed does not swing around zero.
TEST(St091Rider, FlightDampingRuns) {
    struct row {
        const char *name;
        int32_t v;
        std::vector<int32_t> seq;
    };
    const std::vector<row> rows = {
        {"2.0", 0x20000, {0x1C000, 0x18000, 0x14000, 0x10000, 0}},
        {"-1.0", -0x10000, {-0xC000, -0x8000, -0x4000, 0}},
        {"0.1", 0x199A, {0x199A - 0x4000, 0}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rider_rig g;
        g.f.put32(R + act::FLOOR, 0x01000000);
        g.f.put32(R + act::VX, (uint32_t)r.v);
        // The rig is kept between runs because each step starts from the speed that the one before
        // it stored. The held word stays 0, so nothing steers.
        for (int32_t want : r.seq) {
            g.run(st091::F_0609CC40);
            EXPECT_EQ((int32_t)g.f.get32(R + act::VX), want);
        }
    }
}

// The action by |X speed|, the facing by its sign, the box after the move.
TEST(St091Rider, FlightActionFacingAndBox) {
    struct row {
        const char *name;
        // The speed given for X is the one wanted after steering in the rows that hold a
        // direction, and the one before damping in the rows with action 16.
        int32_t vx, vh, h, d, floor;
        uint8_t action, facing;
        int32_t eh, ed;
    };
    // The box: the ceiling at -384.0, the near depth limit at -256.0 and the far one at 1024.0.
    const int32_t TOP = (int32_t)0xFE800000u, NEAR = (int32_t)0xFF000000u, FAR = 0x04000000;
    // The action follows the size of the new X speed: 16 up to 1.0, 22 at 1.5 and still at exactly
    // 3.0, 23 at 3.5. Speed 0 faces right. In the row with the floor above the ceiling, the rider
    // starts 16.0 above the ceiling and ends at the floor, 32.0 above it; this needs the floor
    // limit applied after the ceiling limit.
    const std::vector<row> rows = {
        {"still: hover, faces right", 0, 0, 0, 0, 0x100000, 16, 0, 0, 0},
        {"1.0 after damping is not moving", 0x14000, 0, 0, 0, 0x100000, 16, 0, 0, 0},
        {"held to 1.5: moving", 0x18000, 0, 0, 0, 0x100000, 22, 0, 0, 0},
        {"left fast", -0x38000, 0, 0, 0, 0x100000, 23, 1, 0, 0},
        {"left at exactly 3.0: moving, not fast", -0x30000, 0, 0, 0, 0x100000, 22, 1, 0, 0},
        {"ceiling", 0, -0x40000, TOP + 0x20000, 0, 0x100000, 16, 0, TOP, 0},
        {"near depth", 0, 0, 0, NEAR - 5, 0x100000, 16, 0, 0, NEAR},
        {"far depth", 0, 0, 0, FAR + 5, 0x100000, 16, 0, 0, FAR},
        {"floor above the ceiling wins", 0, 0, TOP - 0x100000, 0, TOP - 0x200000, 16, 0, TOP - 0x200000, 0},
        {"on the floor going down", 0, 0x40000, 0x100000, 0, 0x100000, 16, 0, 0x100000, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rider_rig g;
        // X rows that must stay moving hold the direction.
        const bool hold = r.action != 16;
        // Rows that expect a moving action hold left or right by the sign of the speed. The others
        // hold only down, and only when the height speed is positive, so that it is not damped.
        g.f.put16(R + act::HELD, hold ? (r.vx < 0 ? 0x0040 : 0x0080) : (r.vh > 0 ? 0x0020 : 0));
        g.f.put32(R + act::FLOOR, (uint32_t)r.floor);
        // Starts one 0.25 step short, so that steering lands exactly on the row's speed: for -3.0
        // the rider starts at -2.75 and holding left makes it -3.0.
        g.f.put32(R + act::VX, (uint32_t)(hold ? r.vx - (r.vx < 0 ? -0x4000 : 0x4000) : r.vx));
        g.f.put32(R + act::VHEIGHT, (uint32_t)r.vh);
        g.f.put32(R + act::HEIGHT, (uint32_t)r.h);
        g.f.put32(R + act::DEPTH, (uint32_t)r.d);
        // Starts with the opposite facing, so the routine has to write it in every row.
        g.f.put8(R + act::FACING, 1 - r.facing);
        g.run(st091::F_0609CC40);
        EXPECT_EQ(g.f.get8(R + act::ACTION), r.action);
        EXPECT_EQ(g.f.get8(R + act::FACING), r.facing);
        EXPECT_EQ((int32_t)g.f.get32(R + act::HEIGHT), r.eh);
        EXPECT_EQ((int32_t)g.f.get32(R + act::DEPTH), r.ed);
        // On the floor only the height is held back. The downward speed stays at 4.0, the steering
        // limit, and is not reset by the contact.
        if (r.vh > 0 && r.h == r.floor) {
            EXPECT_EQ((int32_t)g.f.get32(R + act::VHEIGHT), r.vh);
        }
    }
}

// The search: the nearest capturable actor by the summed distances, the lower index on a tie.
TEST(St091Rider, TargetSearch) {
    constexpr uint32_t A1 = 0x060C4800u, A2 = 0x060C4A00u;
    struct row {
        const char *name;
        int32_t x1, x2;              // X of the two candidates (the rider at 0), slots 3 and 5
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing; the addresses they use are compile-time constants.
        void (*tweak)(rider_rig &);  // changes to the first candidate
        uint32_t want;
    };
    auto none = [](rider_rig &) {};
    // The results fit a best distance that starts at 1920.0 and is replaced only by a smaller sum.
    // This strict comparison rejects a sum of exactly 1920.0 and also leaves the lower slot in
    // place on a tie. Two candidates with equal distances on opposite sides show that the sign
    // does not matter.
    const std::vector<row> rows = {
        {"nearer wins", 0x200000, 0x100000, none, A2},
        {"tie: lower index", 0x100000, -0x100000, none, A1},
        {"sum 1920.0 is never chosen", 0x07800000, 0x07800000, none, 0},
        {"sum just below 1920.0", 0x077FFFFF, 0x07800000, none, A1},
        {"same side skipped", 0x100000, 0x200000, [](rider_rig &g) { g.f.put8(A1 + act::SAVED_SIDE, 1); },
         A2},
        {"side 255 skipped", 0x100000, 0x200000, [](rider_rig &g) { g.f.put8(A1 + act::SAVED_SIDE, 255); },
         A2},
        {"not action 114 skipped", 0x100000, 0x200000, [](rider_rig &g) { g.f.put8(A1 + act::ACTION, 113); },
         A2},
        {"block of kind 9 skipped", 0x100000, 0x200000,
         [](rider_rig &g) { g.f.put32(A1 + act::PARAMS, BLOCK9); }, A2},
        {"block of kind 36 qualifies whatever the type", 0x100000, 0x200000,
         [](rider_rig &g) {
             g.f.put32(A1 + act::PARAMS, BLOCK36);
             g.f.put8(A1 + act::KIND, 99);
         },
         A1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rider_rig g;
        // Slots 3 and 5 leave empty entries before and between the candidates, which the search
        // has to pass over.
        g.candidate(A1, 3, r.x1, 0, 0);
        g.candidate(A2, 5, r.x2, 0, 0);
        // Must come after the candidates are set up, since that clears their records and would
        // undo the change.
        r.tweak(g);
        // A leftover value that is neither 0 nor an actor, so a search that finds nothing must
        // return its 0 explicitly.
        g.f.c.r[0] = 0x77;
        g.run(st091::F_0609CE6A);
        EXPECT_EQ(g.f.c.r[0], r.want);
    }
    // The three axes add up: 700 + 700 + 700 is beyond reach, 600 + 600 + 600 is not.
    for (int32_t d : {0x02BC0000, 0x02580000}) {
        SCOPED_TRACE(d);
        rider_rig g;
        // The height is negated so that signed differences would show: 700 - 700 + 700 would be
        // within reach, while the distances add up to 2100 and are not. With 600 the sum is 1800,
        // below 1920.
        g.candidate(A1, 0, d, -d, d);
        g.run(st091::F_0609CE6A);
        EXPECT_EQ(g.f.c.r[0], d == 0x02580000 ? A1 : 0u);
    }
}

// Homing without a target: flight again through the flight starter.
TEST(St091Rider, HomingWithoutTarget) {
    rider_rig g;
    g.f.stub(st091::F_0609CB98);
    // The search reports no target and leaves R4 pointing elsewhere, so the homing routine must
    // load the rider again before it calls the flight starter.
    g.f.stub(st091::F_0609CE6A, [](sh2_ctx &c) {
        c.r[0] = 0;
        c.r[4] = 0x060C5000u;
    });
    g.f.put8(R + act::MOTION, 27);
    g.run(st091::F_0609CF64);
    ASSERT_EQ(g.f.calls.size(), 2u);
    EXPECT_EQ(g.f.calls[0].r[4], R);
    EXPECT_EQ(g.f.calls[1].addr, st091::F_0609CB98);
    EXPECT_EQ(g.f.calls[1].r[4], R);
}

// Steering toward the target: speeds by the steps up to 6.0, the move before the steps, facing and
// action by the X speed; 16.0 on one axis is not yet reached.
TEST(St091Rider, HomingSteers) {
    struct row {
        const char *name;
        int32_t tx, th, td;  // target position (the rider at 0, 0, 0)
        int32_t vx, vh, vd;  // speeds before
        int32_t ex, eh, ed;  // speeds after
        uint8_t facing, action;
    };
    // The step is 0.5 and the limit is 6.0; the last value is the capture distance of 16.0.
    const int32_t S = 0x8000, L = 0x60000, R16 = 0x100000;
    // A target coordinate greater than the rider's adds the step; an equal or smaller one
    // subtracts it. As in flight the limit is tested before the step, so just below 6.0 can become
    // just below 6.5. The third row from the end of that range shows action 162 at 6.0, while 2.5
    // gives 161 and 1.0 gives 160. Unlike in flight, an X speed of 0 faces left.
    const std::vector<row> rows = {
        {"toward greater on all axes", 0x400000, 0x400000, 0x400000, 0, 0, 0, S, S, S, 0, 160},
        {"toward smaller: speed 0 faces left", -0x400000, -0x400000, -0x400000, S, 0, 0, 0, -S, -S, 1, 160},
        {"bounds: 6.0 not exceeded", 0x400000, -0x400000, 0x400000, L, -L, L - 1, L, -L, L - 1 + S, 0, 162},
        {"16.0 on X only: no capture", R16, 0, 0, 0x20000, 0, 0, 0x28000, -S, -S, 0, 161},
        {"equal X steers down", 0, 0x400000, 0x400000, 0x18000, 0, 0, 0x10000, S, S, 0, 160},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rider_rig g;
        g.f.stub(game::F_0606C078);
        g.candidate(T, 7, r.tx, r.th, r.td);
        g.f.put8(R + act::MOTION, 27);
        g.f.put32(R + act::VX, (uint32_t)r.vx);
        g.f.put32(R + act::VHEIGHT, (uint32_t)r.vh);
        g.f.put32(R + act::VDEPTH, (uint32_t)r.vd);
        // The three steps are read from the rider's own acceleration words. The homing starter
        // normally stores them, but it does not run here.
        for (uint32_t o : {act::AX, act::AHEIGHT, act::MOTION_WORD}) g.f.put32(R + o, (uint32_t)S);
        g.run(st091::F_0609CF64);
        EXPECT_EQ((int32_t)g.f.get32(R + act::VX), r.ex);
        EXPECT_EQ((int32_t)g.f.get32(R + act::VHEIGHT), r.eh);
        EXPECT_EQ((int32_t)g.f.get32(R + act::VDEPTH), r.ed);
        // the position moved by the speeds before the steps
        EXPECT_EQ((int32_t)g.f.get32(R + act::X), r.vx);
        EXPECT_EQ((int32_t)g.f.get32(R + act::HEIGHT), r.vh);
        EXPECT_EQ((int32_t)g.f.get32(R + act::DEPTH), r.vd);
        EXPECT_EQ(g.f.get8(R + act::FACING), r.facing);
        EXPECT_EQ(g.f.get8(R + act::ACTION), r.action);
        // This is the first call that a capture makes, so its absence shows that the rider is
        // still homing.
        EXPECT_TRUE(calls_to(g.f, game::F_0606C078).empty());
    }
}

// Capture within 16.0 on every axis: the rider takes the host and its side, the host and its part
// become types 36 and 37 set up anew, the host's sub-task is replaced when it has one.
TEST(St091Rider, Capture) {
    constexpr uint32_t TASK = 0x060C4C00u;
    struct row {
        const char *name;
        uint32_t task;
        // The host's points become a quarter of its maximum with the fraction cut off: 103 gives
        // 25, and -7 gives -1, where an arithmetic shift right by two would give -2.
        int16_t max, points;
    };
    const std::vector<row> rows = {
        {"with a sub-task", TASK, 103, 25},
        {"without a sub-task", 0, 100, 25},
        {"negative maximum truncates toward zero", TASK, -7, -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rider_rig g;
        g.f.stub(game::F_0606C078);
        g.f.stub(k0::F_060093FA);
        g.f.stub(game::F_06061C5E);
        g.f.stub(k0::F_06005D28);
        g.f.stub(st091::F_0609CBFE);
        // Just under 16.0 on each axis, with the height on the negative side. Setting up the
        // candidate clears the host's record, so its other fields follow below.
        g.candidate(T, 9, 0xFFFFF, -0xFFFFF, 0xFFFFF);
        g.f.put8(T + act::SIDE, 6);
        g.f.put8(T + act::SLOT, 9);
        g.f.put8(T + act::KIND, 17);
        // Non-zero before the capture, so the 0 expected afterwards proves that the state was
        // reset; the part's state is prepared in the same way.
        g.f.put16(T + act::STATE, 1);
        g.f.put16(T + act::BASE_COLOUR, 0x0321);
        g.f.put16(T + act::POINTS_MAX, (uint16_t)r.max);
        g.f.put32(T + act::PART2, P);
        g.f.put16(P + act::STATE, 1);
        // The sub-task table is indexed by the host's SLOT, here 9, with four bytes per entry.
        g.f.put32(k0::STORY_SUBTASKS + 4 * 9, r.task);
        g.f.put8(R + RIDING, 1);
        g.f.put8(R + act::MOTION, 27);
        g.run(st091::F_0609CF64);
        EXPECT_EQ(g.f.get8(R + RIDING), 0u);
        EXPECT_EQ(g.f.get32(R + HOST), T);
        EXPECT_EQ(g.f.get8(R + act::SIDE), 6u);
        // The rider takes over the host's side in SIDE alone. SAVED_SIDE must keep the old value,
        // because the release has nothing else to restore it from.
        EXPECT_EQ(g.f.get8(R + act::SAVED_SIDE), 1u);
        EXPECT_EQ(g.f.get16(T + act::COLOUR), 0x0321u);
        EXPECT_EQ(g.f.get8(T + act::KIND), 36u);
        EXPECT_EQ(g.f.get16(T + act::STATE), 0u);
        EXPECT_EQ((int16_t)g.f.get16(T + act::POINTS), r.points);
        EXPECT_EQ(g.f.get8(P + act::KIND), 37u);
        EXPECT_EQ(g.f.get16(P + act::STATE), 0u);
        // The order matters here. The old sub-task is handled before its replacement is started,
        // both only when the table entry is non-zero. Then come the host's and the part's drawing
        // data, and the riding starter is last.
        std::vector<uint32_t> want = {game::F_0606C078};
        if (r.task) want.insert(want.end(), {k0::F_060093FA, game::F_06061C5E});
        want.insert(want.end(), {k0::F_06005D28, k0::F_06005D28, st091::F_0609CBFE});
        std::vector<uint32_t> got;
        for (const call_rec &c : g.f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, want);
        EXPECT_EQ(calls_to(g.f, game::F_0606C078)[0].r[4], T);
        if (r.task) {
            EXPECT_EQ(calls_to(g.f, k0::F_060093FA)[0].r[4], r.task);
            EXPECT_EQ(calls_to(g.f, game::F_06061C5E)[0].r[4], T);
            // The second argument is 19 for the sub-task started by a capture; the release passes
            // 8 instead.
            EXPECT_EQ(calls_to(g.f, game::F_06061C5E)[0].r[5], 19u);
        }
        // The argument is the address of the DRAW field inside the record, not the record itself.
        // The host comes before its part.
        EXPECT_EQ(calls_to(g.f, k0::F_06005D28)[0].r[4], T + act::DRAW);
        EXPECT_EQ(calls_to(g.f, k0::F_06005D28)[1].r[4], P + act::DRAW);
        EXPECT_EQ(calls_to(g.f, st091::F_0609CBFE)[0].r[4], R);
    }
}

// Riding: the rider sits on the host; at points below 0 the ride ends from the host's last position.
TEST(St091Rider, RidingAndRelease) {
    constexpr uint32_t TASK = 0x060C4C00u;
    struct row {
        const char *name;
        // The ride ends only below 0; a host with exactly 0 points still carries the rider.
        int16_t points;
        uint32_t task;
        bool released;
    };
    const std::vector<row> rows = {
        {"points 0: still riding", 0, TASK, false},
        {"points 1000", 1000, TASK, false},
        {"points -1: released with a new sub-task", -1, TASK, true},
        {"points -1 without a sub-task", -1, 0, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rider_rig g;
        g.f.stub(k0::F_060093FA);
        g.f.stub(game::F_06061C5E);
        g.f.stub(k0::F_06005D28);
        g.f.stub(st091::F_0609CB98);
        // Sets up a ride by hand, as a capture would leave it: the host pointer, mode 28, the
        // host's side on the rider, and types 36 and 37 on the host and its part.
        g.f.put32(R + HOST, T);
        g.f.put8(R + act::MOTION, 28);
        g.f.put8(R + act::SIDE, 6);
        g.f.put32(T + act::X, 0x123456);
        g.f.put32(T + act::HEIGHT, 0xFFF00000u);
        g.f.put32(T + act::DEPTH, 0x00200000);
        g.f.put16(T + act::POINTS, (uint16_t)r.points);
        g.f.put8(T + act::SLOT, 4);
        g.f.put8(T + act::KIND, 36);
        g.f.put16(T + act::STATE, 1);
        g.f.put16(T + act::BASE_COLOUR, 0x0444);
        g.f.put32(T + act::PART2, P);
        g.f.put8(P + act::KIND, 37);
        g.f.put16(P + act::STATE, 1);
        g.f.put32(k0::STORY_SUBTASKS + 4 * 4, r.task);
        g.run(st091::F_0609D1D0);
        // The position is copied from the host in every row, so a released rider starts its flight
        // from where the host is in that frame.
        EXPECT_EQ(g.f.get32(R + act::X), 0x123456u);
        EXPECT_EQ(g.f.get32(R + act::HEIGHT), 0xFFF00000u);
        EXPECT_EQ(g.f.get32(R + act::DEPTH), 0x00200000u);
        // While the ride goes on, the routine only follows the host: no calls, and the side and
        // the host's type stay as they were.
        if (!r.released) {
            EXPECT_TRUE(g.f.calls.empty());
            EXPECT_EQ(g.f.get8(R + act::SIDE), 6u);
            EXPECT_EQ(g.f.get8(T + act::KIND), 36u);
            continue;
        }
        EXPECT_EQ(g.f.get8(R + RIDING), 1u);
        // Comes back from SAVED_SIDE, which the rig set to 1, while SIDE held the host's 6.
        EXPECT_EQ(g.f.get8(R + act::SIDE), 1u);
        EXPECT_EQ(g.f.get16(T + act::COLOUR), 0x0444u);
        // The release undoes the capture's type change: the host goes from 36 back to 17 and its
        // part from 37 to 18, both with state 0 so that they are set up again.
        EXPECT_EQ(g.f.get8(T + act::KIND), 17u);
        EXPECT_EQ(g.f.get16(T + act::STATE), 0u);
        EXPECT_EQ(g.f.get8(P + act::KIND), 18u);
        EXPECT_EQ(g.f.get16(P + act::STATE), 0u);
        std::vector<uint32_t> want;
        // The same order as in the capture, but without its leading call and with the flight
        // starter at the end.
        if (r.task) want = {k0::F_060093FA, game::F_06061C5E};
        want.insert(want.end(), {k0::F_06005D28, k0::F_06005D28, st091::F_0609CB98});
        std::vector<uint32_t> got;
        for (const call_rec &c : g.f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, want);
        if (r.task) {
            EXPECT_EQ(calls_to(g.f, k0::F_060093FA)[0].r[4], r.task);
            EXPECT_EQ(calls_to(g.f, game::F_06061C5E)[0].r[4], T);
            EXPECT_EQ(calls_to(g.f, game::F_06061C5E)[0].r[5], 8u);
        }
        EXPECT_EQ(calls_to(g.f, k0::F_06005D28)[0].r[4], T + act::DRAW);
        EXPECT_EQ(calls_to(g.f, k0::F_06005D28)[1].r[4], P + act::DRAW);
        EXPECT_EQ(calls_to(g.f, st091::F_0609CB98)[0].r[4], R);
    }
}

// A host without a linked part (+432 = 0): the capture and the release free only the host's pattern
// slots, nothing through the zero link, and go on as with a part.
TEST(St091Rider, CaptureAndReleaseWithoutAPart) {
    for (const bool capture : {true, false}) {
        SCOPED_TRACE(capture ? "capture" : "release");
        rider_rig g;
        for (uint32_t a : {game::F_0606C078, k0::F_060093FA, game::F_06061C5E, k0::F_06005D28,
                           st091::F_0609CBFE, st091::F_0609CB98})
            g.f.stub(a);
        // Slot 9 has no sub-task, so the expected lists below leave out the two sub-task calls.
        g.f.put32(k0::STORY_SUBTASKS + 4 * 9, 0);
        if (capture) {
            g.candidate(T, 9, 0xFFFFF, -0xFFFFF, 0xFFFFF);
            g.f.put8(T + act::SLOT, 9);
            g.f.put16(T + act::POINTS_MAX, 100);
            g.f.put8(R + act::MOTION, 27);
        } else {
            g.f.put32(R + HOST, T);
            g.f.put8(R + act::MOTION, 28);
            g.f.put8(T + act::SLOT, 9);
            // Read as a signed halfword this is -1, which ends the ride.
            g.f.put16(T + act::POINTS, 0xFFFF);
        }
        // Set after the branches because building the candidate clears the record; an earlier
        // value would be lost on the capture path.
        g.f.put8(T + act::KIND, capture ? 17 : 36);
        g.f.put32(T + act::PART2, 0);
        g.run(capture ? st091::F_0609CF64 : st091::F_0609D1D0);
        std::vector<uint32_t> want =
            capture ? std::vector<uint32_t>{game::F_0606C078} : std::vector<uint32_t>{};
        // Only one drawing call is expected, the host's. With a part there would be a second one
        // before the starter.
        want.insert(want.end(), {k0::F_06005D28, capture ? st091::F_0609CBFE : st091::F_0609CB98});
        std::vector<uint32_t> got;
        for (const call_rec &c : g.f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, want);
        EXPECT_EQ(calls_to(g.f, k0::F_06005D28)[0].r[4], T + act::DRAW);
        EXPECT_EQ(g.f.get8(T + act::KIND), capture ? 36u : 17u);
    }
}

// The homing button with nothing in reach: the same frame's motion routine flies again from rest.
TEST(St091Rider, HomingButtonWithoutTargetStopsTheRider) {
    // Apart from the rig's helpers nothing is stubbed, so the real check, homing, search and
    // flight routines work together here. The actor table is empty and the search cannot succeed.
    rider_rig g;
    g.f.put32(R + act::FLOOR, 0x01000000);
    g.f.put8(R + act::MOTION, 26);
    // Enables only the button test, and the pressed word below carries its bit.
    g.f.put8(R + act::CHECKS, 0x02);
    g.f.put16(R + act::PRESSED, 0x0004);
    g.f.put32(R + act::VX, 0x30000);
    g.f.put32(R + act::VDEPTH, 0x20000);
    // The checks run before the motion routine. They start homing at once, without looking for a
    // target, and the homing starter clears the speeds of 3.0 and 2.0.
    g.run(st091::F_0609D29E);
    EXPECT_EQ(g.f.get8(R + act::MOTION), 27u);
    // Mode 27 now leads to the search, which finds nothing, and so to the flight starter, all in
    // one call.
    g.run(st091::F_0609D310);
    EXPECT_EQ(g.f.get8(R + act::MOTION), 26u);
    EXPECT_EQ(g.f.get8(R + act::ACTION), 16u);
    EXPECT_EQ(g.f.get32(R + act::VX), 0u);
    // The flight starter keeps the depth speed, so this 0 comes from the homing starter before it.
    // Pressing the button with nothing in reach therefore costs the rider its speed.
    EXPECT_EQ(g.f.get32(R + act::VDEPTH), 0u);
}

}  // namespace
