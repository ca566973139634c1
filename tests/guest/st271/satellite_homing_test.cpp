// The satellite's homing attack: the charge and the flight by their counters (trails, hit renewals,
// boxes, the owner's gauge, the ends), no opponent, other phase values, the aim and the bounded
// steering, and the shared exit.
#include <gtest/gtest.h>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// Checks the homing attack F_060A6AE0 one frame at a time. The rig builds a satellite, owner and
// opponent in simulated memory, a test sets the phase, count and position, and run makes one call
// whose writes and outside calls are then compared. Phase 0 charges in place; phase 1 moves by the
// old speeds, steers, renews hits and sets the attack box. Both phases share the count, which is
// cleared when the first gives way to the second. The last test enters the common exit alone, with
// its part of the frame already on the stack.
constexpr uint32_t S = 0x060C3000u, OWNER = 0x060C1000u, OPP = 0x060C4000u, OPP_PARAMS = 0x060C2000u;
constexpr uint32_t Q = game::SPAWN_REQUEST, BOX = game::SINGLE_BOX;

// The opponent is chosen at construction because its stub keeps the flag by value; with none, the
// lookup answers 0 and the routine is expected to go to its ending.
struct homing_rig {
    guest_fixture f{&st271_module};
    explicit homing_rig(bool opponent = true) {
        st271_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });  // lengths add here
        f.stub(game::F_0606EA28, [opponent](sh2_ctx &c) { c.r[0] = opponent ? OPP : 0; });
        for (uint32_t a : {game::F_060780CA, game::F_0606E4F8, game::F_0606E338, st271::F_060A5B9E})
            f.stub(a);
        f.fill(S, S + 320, 0);
        f.fill(OWNER, OWNER + 448, 0);
        f.fill(OPP, OPP + 448, 0);
        f.put32(S + 8, OWNER);
        f.put8(S + act::FACING, 1);
        f.put16(S + act::SCALE, 0xFF);
        f.put16(S + act::DEPTH_BIAS, 4);
        // The steering steps for the three axes, 0.5 each, so one frame from rest gives 0x00008000
        // or 0xFFFF8000.
        for (uint32_t o : {148u, 152u, 156u}) f.put32(S + o, 0x8000);
        f.put32(OPP + act::PARAMS, OPP_PARAMS);
        f.put32(OPP_PARAMS + 28, 0x00200000);
        f.put32(OPP + act::HEIGHT, 0x01000000);
        f.put16(OWNER + act::GAUGE, 5);
        // Filled with ones so that the zeros expected in the box can only come from the routine's
        // writes.
        f.fill(BOX, BOX + 18, 0xFF);
    }
    // Makes one call with the satellite in R4 and checks that the saved registers and the stack
    // pointer come back on whichever path the row takes, including the jump to the ending.
    void run() {
        f.c.r[4] = S;
        f.run_raw(st271::F_060A6AE0);
        EXPECT_EQ(f.c.r[14], f.entry.r[14]);
        EXPECT_EQ(f.c.r[10], f.entry.r[10]);
        EXPECT_EQ(f.c.r[15], f.entry.r[15]);
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St271SatelliteHoming, PhasesByCounter) {
    // One frame in either phase. Charging lasts through count 64, and at 65 the phase becomes 1
    // with the count at 0. Homing goes on through 256, and at 257 it does its full work once more
    // and then ends with the count unchanged.
    struct row {
        const char *name;
        bool opponent;
        uint8_t phase;
        int16_t t, gauge;
        uint8_t phase_after;
        int16_t t_after, gauge_after;
        size_t trails;
        bool renewed, boxes, ends;
    } rows[] = {
        {"no opponent", false, 0, 0, 5, 0, 0, 5, 0, false, false, true},
        {"no opponent while homing", false, 1, 3, 5, 1, 3, 5, 0, false, false, true},
        {"phase 2: nothing", true, 2, 0, 5, 2, 0, 5, 0, false, false, false},
        {"charging, count 0", true, 0, 0, 5, 0, 1, 5, 1, false, false, false},
        {"charging, count 1", true, 0, 1, 5, 0, 2, 5, 0, false, false, false},
        {"charging, count 64", true, 0, 64, 5, 0, 65, 5, 1, false, false, false},
        {"charging, count 65: homing next", true, 0, 65, 5, 1, 0, 5, 0, false, false, false},
        {"homing, count 0", true, 1, 0, 5, 1, 1, 4, 1, true, true, false},
        {"homing, count 2", true, 1, 2, 5, 1, 3, 4, 1, false, true, false},
        {"homing, count 3", true, 1, 3, 5, 1, 4, 4, 0, false, true, false},
        {"homing, gauge 0 kept", true, 1, 4, 0, 1, 5, 0, 1, true, true, false},
        {"homing, gauge -1 kept", true, 1, 5, -1, 1, 6, -1, 0, false, true, false},
        {"homing, count 256 goes on", true, 1, 256, 5, 1, 257, 4, 1, true, true, false},
        {"homing, count 257 still moves, then ends", true, 1, 257, 5, 1, 257, 4, 0, false, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        homing_rig r(w.opponent);
        r.f.put8(S + act::PHASE, w.phase);
        r.f.put16(S + act::MODE_TIMER, (uint16_t)w.t);
        r.f.put16(OWNER + act::GAUGE, (uint16_t)w.gauge);
        r.f.put32(S + act::X, 0x00100000);
        r.f.put32(S + act::VX, 0x00010000);
        r.f.put32(S + act::DEPTH, 0x00300000);
        r.f.put32(S + act::VHEIGHT, 0x00020000);
        r.f.put32(S + act::VDEPTH, 0x00030000);
        r.run();
        EXPECT_EQ(r.f.get8(S + act::FACING), 0u);
        // The opponent is looked up once in each of these frames, even in phase 2, where nothing
        // else follows.
        EXPECT_EQ(r.count(game::F_0606EA28), 1u);
        EXPECT_EQ(r.f.get8(S + act::PHASE), w.phase_after);
        EXPECT_EQ((int16_t)r.f.get16(S + act::MODE_TIMER), w.t_after);
        // Charging is free and homing costs 1 a frame. The test for something left is signed: 0
        // and -1 are both kept, where an unsigned one would turn -1 into -2.
        EXPECT_EQ((int16_t)r.f.get16(OWNER + act::GAUGE), w.gauge_after);
        // Movement needs both an opponent and phase 1. Each position gains its own speed: X
        // 0x00100000 + 0x00010000, height 0 + 0x00020000, depth 0x00300000 + 0x00030000.
        const bool moved = w.opponent && w.phase == 1;
        EXPECT_EQ(gt_hex(r.f.get32(S + act::X)), moved ? "00110000" : "00100000");
        EXPECT_EQ(gt_hex(r.f.get32(S + act::HEIGHT)), moved ? "00020000" : "00000000");
        EXPECT_EQ(gt_hex(r.f.get32(S + act::DEPTH)), moved ? "00330000" : "00300000");
        EXPECT_EQ(r.count(k0::F_0601BBBC), moved ? 5u : 0u) << "three differences and two lengths";
        const auto trails = calls_to(r.f, game::F_060780CA);
        ASSERT_EQ(trails.size(), w.trails);
        if (w.trails) {
            EXPECT_EQ(trails[0].r[4], Q);
            // Compared with the satellite after the run, so while homing the trail has to start
            // from the position already moved, not from the one set above.
            EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), gt_hex(r.f.get32(S + act::X)));
            EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), gt_hex(r.f.get32(S + act::DEPTH)));
            // The scale 0xFF halved with the remainder dropped; the 5 below is the depth bias 4
            // plus 1.
            EXPECT_EQ(r.f.get16(Q + 42), 0x7Fu);
            EXPECT_EQ(r.f.get16(Q + 46), 5u);
            EXPECT_EQ(r.f.get16(Q + 50), 0x1890u);
            EXPECT_EQ(r.f.get8(Q + 52), 11u);
            EXPECT_EQ(r.f.get8(Q + 55), 0u);
        }
        // All ones appear at counts 0, 4 and 256 but not at 2, so the renewal comes on multiples
        // of four, half as often as the trails on even counts.
        EXPECT_EQ(gt_hex(r.f.get32(S + act::CONTACT)), w.renewed ? "FFFFFFFF" : "00000000");
        ASSERT_EQ(r.count(game::F_0606E4F8), w.boxes ? 1u : 0u);
        ASSERT_EQ(r.count(game::F_0606E338), w.boxes ? 1u : 0u);
        // The attack values and the box are set in every homing frame with an opponent, whether or
        // not the hit was renewed, and also in the frame that ends.
        if (w.boxes) {
            EXPECT_EQ(calls_to(r.f, game::F_0606E338)[0].r[5], BOX);
            EXPECT_EQ(calls_to(r.f, game::F_0606E4F8)[0].r[4], S);
            EXPECT_EQ(r.f.get8(S + act::ATK_REACT), 12u);
            EXPECT_EQ(r.f.get16(S + act::ATK_POWER), 8u);
            EXPECT_EQ(r.f.get16(S + act::ATK_STUN), 4u);
            EXPECT_EQ(r.f.get8(S + act::ATK_KNOCK), 16u);
            EXPECT_EQ(r.f.get8(S + act::ATK_PAUSE), 8u);
            EXPECT_EQ(r.f.get8(S + act::ATK_CLASS), 1u);
            EXPECT_EQ(r.f.get8(BOX + 4), 0u);
            for (uint32_t o : {6u, 8u, 10u}) EXPECT_EQ(r.f.get16(BOX + o), 0u) << o;
            EXPECT_EQ(r.f.get16(BOX + 12), 8u);
            EXPECT_EQ(r.f.get16(BOX + 16), 8u);
        }
        const auto ends = calls_to(r.f, st271::F_060A5B9E);
        ASSERT_EQ(ends.size(), w.ends ? 1u : 0u);
        if (w.ends) {
            EXPECT_EQ(ends[0].r[4], S);
            EXPECT_EQ(gt_hex(ends[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
    }
}

// The opponent at X 0, height 1.0 (0x01000000), depth 0 with half its height 0x100000; the lengths add
// here, so the distance is |dx| + |dh| + |dd| and the aim height 0x00F00000 less an eighth of it
// (0x00E80000 at 64.0).
TEST(St271SatelliteHoming, AimAndSteering) {
    // Cases for the aim height and the speed limit. Height and depth speeds start at 0, so those
    // two axes show only the direction chosen, while X also shows where the steering stops.
    struct row {
        const char *name;
        uint32_t x, vx, h, d;  // before the move (height and depth speeds 0)
        uint32_t vx_after, vh_after, vd_after;
    } rows[] = {
        {"distance 64.0: the aim 8.0 higher; just below it", 0, 0, 0x00E7FFFF, 0x0027FFFF, 0xFFFF8000,
         0x00008000, 0xFFFF8000},
        {"distance 64.0: at the aim", 0, 0, 0x00E80000, 0x00280000, 0xFFFF8000, 0xFFFF8000, 0xFFFF8000},
        {"far in X: the aim higher", 0x01000000, 0, 0x00D00000, 0, 0xFFFF8000, 0xFFFF8000, 0xFFFF8000},
        {"8.0 toward the aim stays", 0xFF000000, 0x00080000, 0x00E80000, 0x00280000, 0x00080000, 0xFFFF8000,
         0xFFFF8000},
        {"just under 8.0 passes it", 0xFF000000, 0x0007F000, 0x00E80000, 0x00280000, 0x00087000, 0xFFFF8000,
         0xFFFF8000},
        {"-8.0 away stays", 0x01000000, 0xFFF80000, 0x00E80000, 0x00280000, 0xFFF80000, 0xFFFF8000,
         0xFFFF8000},
        {"just above -8.0 passes it", 0x01000000, 0xFFF81000, 0x00E80000, 0x00280000, 0xFFF79000, 0xFFFF8000,
         0xFFFF8000},
    };
    // In the first row the gaps are 0x00180001 in height and 0x0027FFFF in depth, together
    // 0x00400000. An eighth is 0x00080000, so the aim is 0x00E80000 and the satellite, one unit
    // below that value, gets a positive step. With X far away the sum is 0x01300000 and the aim
    // 0x00CA0000, so 0x00D00000 gets a negative one.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        homing_rig r;
        r.f.put8(S + act::PHASE, 1);
        r.f.put16(S + act::MODE_TIMER, 1);
        r.f.put32(S + act::X, w.x);
        r.f.put32(S + act::VX, w.vx);
        r.f.put32(S + act::HEIGHT, w.h);
        r.f.put32(S + act::DEPTH, w.d);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(S + act::X)), gt_hex(w.x + w.vx)) << "moved by the old speed";
        // The limit looks at the speed before the step. Exactly 8.0 is left alone, but 0x0007F000
        // still gains 0x8000 and ends at 0x00087000, so a speed may pass 8.0 by less than one
        // step.
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VHEIGHT)), gt_hex(w.vh_after));
        // At depth 0 the difference is 0 and the step is still negative; the steering has no
        // resting case.
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VDEPTH)), gt_hex(w.vd_after));
    }
}

// The shared exit: the frame down to R11 on the stack, R1 the target.
TEST(St271SatelliteHoming, SharedExit) {
    homing_rig r;
    // Pushed from R14 down to R11, the order in which the exit pops them back. The target sees the
    // markers, which proves that the frame was gone before the jump.
    for (uint32_t v : {0xE14u, 0xE13u, 0xE12u, 0xE11u}) r.f.push_arg(v);
    r.f.c.r[1] = st271::F_060A5B9E;
    r.f.c.r[4] = S;
    r.f.run_raw(0x060A6DF2);
    const auto ends = calls_to(r.f, st271::F_060A5B9E);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].r[11], 0xE11u);
    EXPECT_EQ(ends[0].r[14], 0xE14u);
    // R4 passes through the exit untouched and serves as the target's argument.
    EXPECT_EQ(ends[0].r[4], S);
}

}  // namespace
