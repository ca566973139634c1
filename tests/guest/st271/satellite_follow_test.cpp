// The satellite's motion mode 0: the goal above the owner, the bounded steering, the attack roll by
// kind, gauge and event byte, the mode 4 set, and the entries inside the routine.
#include <gtest/gtest.h>

#include <functional>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// Runs the follow routine at F_060A5E18 on hand-built guest memory: one test for the random choice
// of an attack, one for the steering towards a point above the owner, one for entries inside the
// routine. The rig blocks the attack roll through the event byte, so the steering test is
// undisturbed and the roll test must open it. Attack modes 1 to 3 are seen as calls to stubbed
// routines, while mode 4 is set within the routine and checked by its stores.
constexpr uint32_t S = 0x060C3000u, OWNER = 0x060C1000u, PARAMS = 0x060C2000u;
// In order of kind: index 0 answers to kind 252, 1 to 253 and 2 to 254.
const uint32_t SETS[3] = {st271::F_060A5BCE, st271::F_060A5C04, st271::F_060A5C3A};

struct follow_rig {
    guest_fixture f{&st271_module};
    follow_rig() {
        st271_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });  // lengths add here
        // The remainder of R1 by R0; R0 must not be 0 here, as the host would divide by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        for (uint32_t a : SETS) f.stub(a);
        f.stub(game::F_0606C612);
        f.fill(S, S + 320, 0);
        f.fill(OWNER, OWNER + 448, 0);
        f.put32(S + 8, OWNER);
        f.put8(S + act::FACING, 1);
        f.put8(S + act::ACTION, 252);
        // The steps added to or taken from the X, height and depth speeds. Mode 4 replaces them
        // with 0x8000, so the two cases cannot be confused.
        for (uint32_t o : {148u, 152u, 156u}) f.put32(S + o, 0x2000);
        f.put32(OWNER + act::PARAMS, PARAMS);
        f.put32(PARAMS + 28, 0x00200000);
        f.put32(OWNER + act::HEIGHT, 0x01000000);
        f.put16(OWNER + act::GAUGE, 5);
        f.put8(k0::STORY_EVENT, 1);  // no roll unless a row wants one
        // Set so that mode 4's clear is visible as a store.
        f.put8(S + act::CROUCH, 1);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // The mode 4 set's stores.
    void expect_mode_4() {
        EXPECT_EQ(count(game::F_0606C612), 1u);
        EXPECT_EQ(f.get8(S + act::MOTION), 4u);
        for (uint32_t o : {148u, 152u, 156u}) EXPECT_EQ(gt_hex(f.get32(S + o)), "00008000");
        EXPECT_EQ(f.get8(S + act::PHASE), 0u);
        EXPECT_EQ(f.get16(S + act::MODE_TIMER), 0u);
        EXPECT_EQ(f.get32(S + act::CARRY), 0u);
        EXPECT_EQ(f.get8(S + act::CROUCH), 0u);
    }
};

TEST(St271SatelliteFollow, AttackRoll) {
    // Draws that are multiples of 768 must count like 0, hence 768 * 5 = 3840 in the second row; a
    // draw of 1 leaves a remainder. The gauge is signed and has to be above 0, so -1 stops the
    // attack just as 0 does.
    struct row {
        const char *name;
        uint8_t event, kind;
        uint32_t draw;
        int16_t gauge;
        int set;  // index into SETS, 3 = the mode 4 set, -1 none
    } rows[] = {
        {"kind 252: mode 1", 0, 252, 0, 5, 0},         {"kind 253: mode 2", 0, 253, 768 * 5, 5, 1},
        {"kind 254: mode 3", 0, 254, 0, 1, 2},         {"kind 255: mode 4", 0, 255, 0, 5, 3},
        {"a draw of 1: none", 0, 252, 1, 5, -1},       {"gauge 0: none", 0, 252, 0, 0, -1},
        {"gauge -1: none", 0, 255, 0, -1, -1},         {"kind 100: none", 0, 100, 0, 5, -1},
        {"the event byte: no draw", 1, 252, 0, 5, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        follow_rig r;
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(S + act::ACTION, w.kind);
        r.f.put16(OWNER + act::GAUGE, (uint16_t)w.gauge);
        // The negative gauge is stored as its 16-bit pattern, -1 as 0xFFFF.
        r.f.put8(S + act::PHASE, 1);
        r.f.random_script({w.draw});
        r.f.c.r[4] = S;
        r.f.run(st271::F_060A5E18);
        EXPECT_EQ(r.f.get8(S + act::FACING), 0u);
        // One draw is used even when the gauge or the kind then rules the attack out, so the draw
        // comes before those tests. Moving it behind them would shift the random sequence for
        // later callers.
        EXPECT_EQ(r.f.draws(), w.event ? 0 : 1);
        for (int k = 0; k < 3; ++k) {
            const auto v = calls_to(r.f, SETS[k]);
            ASSERT_EQ(v.size(), k == w.set ? 1u : 0u) << k;
            if (k == w.set) {
                EXPECT_EQ(v[0].r[4], S);
            }
        }
        if (w.set == 3) {
            r.expect_mode_4();
        } else {
            EXPECT_EQ(r.count(game::F_0606C612), 0u);
            // The stubbed sets store nothing, so a phase still at 1 shows that the routine itself
            // did not run the mode 4 stores.
            EXPECT_EQ(r.f.get8(S + act::PHASE), 1u);
        }
    }
}

// The owner at X 0, height 1.0 (0x01000000), depth 0, half its height 0x100000: the goal height is
// 0x00B00000 less an eighth of the distance (the lengths add here: |dx| + |dh| + |dd|).
TEST(St271SatelliteFollow, GoalAndSteering) {
    // First row traced: the height differs by 0x00600001 and the depth by 0x001FFFFF, together
    // 0x00800000. An eighth is 0x00100000, the goal 0x00A00000, and a height one unit under it
    // gains 0x2000. A height equal to the goal counts as not below it and loses 0x2000.
    struct row {
        const char *name;
        uint32_t x, vx, h, d;  // before the move (height and depth speeds 0)
        uint32_t vx_after, vh_after, vd_after;
    } rows[] = {
        {"distance 8.0 (0x800000): just below the goal", 0, 0, 0x009FFFFF, 0x001FFFFF, 0xFFFFE000, 0x00002000,
         0xFFFFE000},
        {"distance 8.0: at the goal", 0, 0, 0x00A00000, 0x00200000, 0xFFFFE000, 0xFFFFE000, 0xFFFFE000},
        {"far in X: the goal higher", 0x01000000, 0, 0x00800000, 0, 0xFFFFE000, 0xFFFFE000, 0xFFFFE000},
        {"2.0 toward the goal stays", 0xFF000000, 0x00020000, 0x00A00000, 0x00200000, 0x00020000, 0xFFFFE000,
         0xFFFFE000},
        {"just under 2.0 passes it", 0xFF000000, 0x0001F000, 0x00A00000, 0x00200000, 0x00021000, 0xFFFFE000,
         0xFFFFE000},
        {"-2.0 away stays", 0x01000000, 0xFFFE0000, 0x00A00000, 0x00200000, 0xFFFE0000, 0xFFFFE000,
         0xFFFFE000},
        {"depth below its goal", 0, 0, 0x00A00000, 0xFFE00000, 0xFFFFE000, 0xFFFFE000, 0x00002000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        follow_rig r;
        r.f.put32(S + act::X, w.x);
        r.f.put32(S + act::VX, w.vx);
        r.f.put32(S + act::HEIGHT, w.h);
        r.f.put32(S + act::DEPTH, w.d);
        r.f.c.r[4] = S;
        r.f.run(st271::F_060A5E18);
        EXPECT_EQ(gt_hex(r.f.get32(S + act::X)), gt_hex(w.x + w.vx)) << "moved by the old speed";
        // The limit of 2.0 is compared with the old speed: 0x0001F000 is still under it and takes
        // a full step to 0x00021000.
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VDEPTH)), gt_hex(w.vd_after));
        EXPECT_EQ(r.count(k0::F_0601BBBC), 5u) << "three differences and two lengths";
    }
    // The height and depth move by their speeds too.
    follow_rig r;
    // The rows above start with these two speeds at 0, so the moves in height and depth need a run
    // of their own.
    r.f.put32(S + act::VHEIGHT, 0x00020000);
    r.f.put32(S + act::VDEPTH, 0x00030000);
    r.f.c.r[4] = S;
    r.f.run(st271::F_060A5E18);
    EXPECT_EQ(gt_hex(r.f.get32(S + act::HEIGHT)), "00020000");
    EXPECT_EQ(gt_hex(r.f.get32(S + act::DEPTH)), "00030000");
}

// The entries inside the routine, each with the frame (R14, R13, R12, PR, three words) on the stack
// unless said otherwise and the registers it names.
TEST(St271SatelliteFollow, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        bool frame;  // false: only R14, R13, R12 pushed, PR the caller's
        std::function<void(follow_rig &)> set, check;
    };
    const row rows[] = {
        {"the X axis from its registers", 0x060A5ED8u, true,
         [](follow_rig &r) {
             sh2_ctx &c = r.f.c;
             r.f.put32(S + act::X, 0x00100000);
             // A decoy: if the speed were read again from memory, the result would be 0xA777
             // instead of 0x00013000.
             r.f.put32(S + act::VX, 0x7777);  // R4 holds the speed
             r.f.put32(S + act::HEIGHT, 0x00500000);
             r.f.put32(c.r[15] + 4, 0x00400000);  // the goal height
             r.f.put32(S + act::DEPTH, 0x00100000);
             c.r[0] = act::X;
             // R3 is the goal X and R7 the goal depth, while the goal height comes from the frame.
             // R12 is the step for X alone; the other two axes take their 0x2000 from memory.
             c.r[3] = 0x00200000;
             c.r[4] = 0x00010000;
             c.r[5] = 0x00020000;
             c.r[6] = 0xFFFE0000u;
             c.r[7] = 0x00300000;
             c.r[12] = 0x3000;
         },
         [](follow_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(S + act::VX)), "00013000");
             EXPECT_EQ(gt_hex(r.f.get32(S + act::VHEIGHT)), "FFFFE000") << "above its goal";
             EXPECT_EQ(gt_hex(r.f.get32(S + act::VDEPTH)), "00002000") << "below R7";
         }},
        {"the height axis below its goal, T clear", 0x060A5F08u, true,
         [](follow_rig &r) {
             // T carries the outcome of the limit test made before this entry. Clear lets the step
             // through: 0x00010000 + 0x3000 = 0x00013000.
             r.f.c.t = 0;
             r.f.c.r[4] = 0x00010000;
             r.f.c.r[12] = 0x3000;
             r.f.c.r[5] = 0x00020000;
             r.f.c.r[6] = 0xFFFE0000u;
             r.f.c.r[7] = 0;
         },
         [](follow_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(S + act::VHEIGHT)), "00013000"); }},
        {"the height axis below its goal, T set", 0x060A5F08u, true,
         [](follow_rig &r) {
             // Set means the limit is reached, so the speed in R4 is kept as it is.
             r.f.c.t = 1;
             r.f.c.r[4] = 0x00020000;
             r.f.c.r[12] = 0x3000;
             r.f.c.r[5] = 0x00020000;
             r.f.c.r[6] = 0xFFFE0000u;
             r.f.c.r[7] = 0;
         },
         [](follow_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(S + act::VHEIGHT)), "00020000"); }},
        {"the roll, T clear", 0x060A5F6Cu, true, [](follow_rig &r) { r.f.c.t = 0; },
         [](follow_rig &r) { EXPECT_EQ(r.f.draws(), 0); }},
        {"the roll, T set", 0x060A5F6Cu, true,
         [](follow_rig &r) {
             // The event byte is still 1 in memory, so the roll goes ahead on T alone.
             r.f.c.t = 1;
             r.f.random_script({768});
         },
         [](follow_rig &r) {
             EXPECT_EQ(r.f.draws(), 1);
             EXPECT_EQ(r.count(st271::F_060A5BCE), 1u);
         }},
        {"mode 1's delay slot: the tests from kind 253 on", 0x060A5F9Eu, true,
         [](follow_rig &r) {
             r.f.put8(S + act::ACTION, 253);
             // Mode 2 must still receive the satellite, so R4 has to be loaded again after this
             // entry.
             r.f.c.r[4] = 0;
         },
         [](follow_rig &r) {
             EXPECT_EQ(r.count(st271::F_060A5BCE), 0u);
             const auto v = calls_to(r.f, st271::F_060A5C04);
             ASSERT_EQ(v.size(), 1u);
             EXPECT_EQ(v[0].r[4], S);
         }},
        {"the kind 254 test, T set", 0x060A5FBAu, true, [](follow_rig &r) { r.f.c.t = 1; },
         [](follow_rig &r) { EXPECT_EQ(r.count(st271::F_060A5C3A), 1u); }},
        {"the kind 254 test, T clear", 0x060A5FBAu, true,
         [](follow_rig &r) {
             // The kind in memory would choose mode 3, but the comparison lies behind this entry
             // and the clear T decides.
             r.f.c.t = 0;
             r.f.put8(S + act::ACTION, 254);
         },
         [](follow_rig &r) { EXPECT_EQ(r.count(st271::F_060A5C3A), 0u); }},
        {"attack mode 4 with the frame popped to R12", 0x060A5FD2u, false,
         [](follow_rig &r) { r.f.c.r[4] = S; }, [](follow_rig &r) { r.expect_mode_4(); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        follow_rig r;
        sh2_ctx &c = r.f.c;
        // Pushed in the order R14, R13, R12, so R12 lies nearest the top and is popped first.
        for (uint32_t v : {0xE14u, 0xE13u, 0xE12u}) r.f.push_arg(v);
        if (w.frame) {
            r.f.push_arg(SH2_SENTINEL_PR);
            // The three frame words keep whatever the stack held; a row that reads one has to
            // write it first.
            c.r[15] -= 12;
            // A bogus return address: the routine has to take the stacked one, or the check of
            // c.next fails.
            c.pr = 0x0BAD0000u;
        } else {
            c.pr = SH2_SENTINEL_PR;
        }
        // 28 bytes are the three registers, PR and three words; 12 are the three registers alone.
        const uint32_t sp = c.r[15] + (w.frame ? 28 : 12);
        c.r[14] = S;
        c.r[13] = OWNER;
        // The step as loaded from memory, which the rows that test the register replace with
        // 0x3000.
        c.r[12] = 0x2000;
        w.set(r);
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(sp));
        EXPECT_EQ(c.r[14], 0xE14u);
        EXPECT_EQ(c.r[12], 0xE12u);
        w.check(r);
    }
}

}  // namespace
