// The satellite's motion mode 1: the chase, the 128.0 approach on all three axes, the attack by its
// count (trails, shots from 36 every fourth frame with their angle, speeds and scale, the owner's gauge,
// the end), no opponent, and the entries inside the routine.
#include <gtest/gtest.h>

#include <functional>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// Runs the chase routine at F_060A5FE6 on hand-built guest memory and checks the fields it writes
// and the calls it makes. The rig stubs the outside routines and lays out the satellite, its
// owner, the opponent and a free slot; a test then overwrites the inputs a row cares about and
// runs. Two tests enter at the top, one for the phases and one for the steering. The third jumps
// to addresses inside the routine, so it must build the stack frame and registers itself. A fresh
// rig per row keeps memory and recorded calls from leaking into the next.
constexpr uint32_t S = 0x060C3000u, OWNER = 0x060C1000u, OPP = 0x060C4000u, OPP_PARAMS = 0x060C2000u;
constexpr uint32_t N = 0x060C5000u, Q = game::SPAWN_REQUEST;

// One of the stubs holds a pointer to the rig, so the rig has to stay where it was constructed.
struct chase_rig {
    guest_fixture f{&st271_module};
    // Read by the slot stub at call time, so a test can change it after construction; false makes
    // F_06009478 return 0, the answer for no free slot.
    bool room = true;
    // The opponent flag is copied into its stub, unlike room, so that choice has to be made here.
    explicit chase_rig(bool opponent = true) {
        st271_runtime(f);
        // An absolute value in unsigned arithmetic: 0x80000000 comes back as itself instead of
        // overflowing a signed negation.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });  // lengths add here
        // Fixed results whatever the angle. Their different sizes and signs show which of the two
        // reached which speed; the angle is checked from the recorded R4.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x0080; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0xFFFFFF00u; });
        f.stub(game::F_0606EA28, [opponent](sh2_ctx &c) { c.r[0] = opponent ? OPP : 0; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = room ? N : 0; });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_060780CA, game::F_0606F434, st271::F_060A5B9E, k0::F_060082B4})
            f.stub(a);
        f.fill(S, S + 320, 0);
        f.fill(OWNER, OWNER + 448, 0);
        f.fill(OPP, OPP + 448, 0);
        // The non-zero fill makes clears visible: a zero found in the new object was really
        // stored, and 0x11111111 marks a field the code did not write.
        f.fill(N, N + 320, 0x11);
        f.put32(S + 8, OWNER);
        // Starts at 1 so that the 0 expected after a run from the top proves a store.
        f.put8(S + act::FACING, 1);
        f.put16(S + act::SCALE, 0xFF);
        f.put16(S + act::DEPTH_BIAS, 9);
        f.put8(S + act::SAVED_SIDE, 2);
        f.put8(S + 259, 7);
        // The steps by which one call changes the X, height and depth speeds.
        for (uint32_t o : {148u, 152u, 156u}) f.put32(S + o, 0x2000);
        f.put32(S + act::X, 0x01000000);
        f.put32(S + act::VX, 0x1000);
        f.put32(S + act::HEIGHT, 0x00560000);
        f.put32(S + act::DEPTH, 0x00340000);
        f.put32(OPP + act::PARAMS, OPP_PARAMS);
        f.put32(OPP_PARAMS + 28, 0x00200000);
        f.put32(OPP + act::HEIGHT, 0x01000000);
        f.put16(OWNER + act::GAUGE, 5);
        // Not 0, so that the 0 expected here once a trail is requested proves a store.
        f.put8(Q + 54, 0xFF);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // A failed ASSERT leaves this helper, not the calling test. PR still holding the outer return
    // address means the frame was already popped and the end routine returns straight to the
    // caller.
    void expect_end(bool yes) {
        const auto v = calls_to(f, st271::F_060A5B9E);
        ASSERT_EQ(v.size(), yes ? 1u : 0u);
        if (yes) {
            EXPECT_EQ(v[0].r[4], S);
            EXPECT_EQ(gt_hex(v[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
    }
    // The shot's fields with the sine 0x80 and cosine -0x100 of the stubs, facing 0.
    void expect_shot() {
        EXPECT_EQ(f.get8(N + act::KIND), 1u);
        EXPECT_EQ(f.get8(N + act::ACTION), 1u);
        EXPECT_EQ(f.get8(N + act::MOTION), 10u);
        EXPECT_EQ(f.get16(N + act::COLOUR), 0x1840u);
        // Compared with the satellite's X as it stands after the run, because the move comes
        // before the shot and the shot starts at the moved position.
        EXPECT_EQ(gt_hex(f.get32(N + act::X)), gt_hex(f.get32(S + act::X)));
        EXPECT_EQ(gt_hex(f.get32(N + act::HEIGHT)), "00560000");
        // The sign depends on the facing: with facing 1 the same sine gives 0xFFFFF400, so an
        // entry that skips the clearing of the facing must set it to 0 before using this helper.
        EXPECT_EQ(gt_hex(f.get32(N + act::VX)), "00000C00") << "0x80 x 6144 / 256";
        EXPECT_EQ(gt_hex(f.get32(N + act::VHEIGHT)), "00001800") << "-(-0x100 x 6144) / 256";
        for (uint32_t o : {144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(N + o), 0u) << o;
        EXPECT_EQ(f.get16(N + act::DEPTH_BIAS), 9u);
        // 255 * 384 = 97920, and a 256th of that is 382.5, cut to 382.
        EXPECT_EQ(f.get16(N + act::SCALE), 382u) << "0xFF x 384 / 256";
        EXPECT_EQ(f.get8(N + 259), 7u);
        EXPECT_EQ(f.get8(N + act::SAVED_SIDE), 2u);
        const auto stats = calls_to(f, game::F_0606F434);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(stats[0].r[4], S);
        EXPECT_EQ(stats[0].r[5], N);
    }
};

// The opponent stands at X 0, height 0x01000000, depth 0. The limit is exclusive: height
// 0x00800001 is 0x007FFFFF away and counts as near, 0x00800000 is exactly 128.0 away and does not.
// X 0x007FE000 moves to 0x007FF000 and is near either way.
TEST(St271SatelliteChase, ApproachAndAttack) {
    // The gauge starts at 5 and an attack call costs 1, count 289 included. The call that finds
    // the opponent near sets phase 1 and count 0 but costs nothing and leaves no trail, so the
    // attack proper begins one call later.
    struct row {
        const char *name;
        bool opponent, room;
        uint8_t phase;
        int16_t t;
        uint32_t x, h, d;  // before the move (X speed 0x1000)
        uint8_t phase_after;
        int16_t t_after, gauge_after;
        size_t trails, shots;
        bool ends;
    } rows[] = {
        {"no opponent", false, true, 1, 5, 0, 0, 0, 1, 5, 5, 0, 0, true},
        {"far", true, true, 0, 5, 0x01000000, 0x00560000, 0, 0, 5, 5, 0, 0, false},
        {"within 128.0 on all axes", true, true, 0, 5, 0x007FE000, 0x00800001, 0x007FFFFF, 1, 0, 5, 0, 0,
         false},
        {"128.0 away in height", true, true, 0, 5, 0x007FE000, 0x00800000, 0, 0, 5, 5, 0, 0, false},
        {"128.0 away in depth", true, true, 0, 5, 0x007FE000, 0x00800001, 0x00800000, 0, 5, 5, 0, 0, false},
        {"count 0", true, true, 1, 0, 0x01000000, 0x00560000, 0, 1, 1, 4, 1, 0, false},
        {"count 32: no shot yet", true, true, 1, 32, 0x01000000, 0x00560000, 0, 1, 33, 4, 1, 0, false},
        {"count 36: the first shot", true, true, 1, 36, 0x01000000, 0x00560000, 0, 1, 37, 4, 1, 1, false},
        {"count 36 without room", true, false, 1, 36, 0x01000000, 0x00560000, 0, 1, 37, 4, 1, 0, false},
        {"count 37", true, true, 1, 37, 0x01000000, 0x00560000, 0, 1, 38, 4, 0, 0, false},
        {"count 288 shoots, goes on", true, true, 1, 288, 0x01000000, 0x00560000, 0, 1, 289, 4, 1, 1, false},
        {"count 289 ends", true, true, 1, 289, 0x01000000, 0x00560000, 0, 1, 289, 4, 0, 0, true},
    };
    // A failed ASSERT directly in this loop ends the whole test, so the rows after it are not run.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        chase_rig r(w.opponent);
        r.room = w.room;
        r.f.put8(S + act::PHASE, w.phase);
        r.f.put16(S + act::MODE_TIMER, (uint16_t)w.t);
        r.f.put32(S + act::X, w.x);
        r.f.put32(S + act::HEIGHT, w.h);
        r.f.put32(S + act::DEPTH, w.d);
        r.f.c.r[4] = S;
        r.f.run_raw(st271::F_060A5FE6);
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
        // Registers the routine borrows must come back unchanged, and an equal R15 shows that
        // pushes and pops balance on the row's path, the tail jump to the end included.
        EXPECT_EQ(r.f.c.r[14], r.f.entry.r[14]);
        EXPECT_EQ(r.f.c.r[12], r.f.entry.r[12]);
        EXPECT_EQ(r.f.c.r[10], r.f.entry.r[10]);
        EXPECT_EQ(r.f.c.r[15], r.f.entry.r[15]);
        // Holds for the row without an opponent too, so the clear does not depend on finding one.
        EXPECT_EQ(r.f.get8(S + act::FACING), 0u);
        // Without an opponent the mode ends with the satellite unmoved.
        EXPECT_EQ(gt_hex(r.f.get32(S + act::X)), gt_hex(w.x + (w.opponent ? 0x1000u : 0u)));
        EXPECT_EQ(r.f.get8(S + act::PHASE), w.phase_after);
        EXPECT_EQ((int16_t)r.f.get16(S + act::MODE_TIMER), w.t_after);
        EXPECT_EQ((int16_t)r.f.get16(OWNER + act::GAUGE), w.gauge_after);
        const auto trails = calls_to(r.f, game::F_060780CA);
        // Counts 0, 32, 36 and 288 are multiples of 4 and leave a trail; 37 and 289 are not.
        ASSERT_EQ(trails.size(), w.trails);
        if (w.trails) {
            EXPECT_EQ(trails[0].r[4], Q);
            // The request must carry the position after this call's move, so it is compared with
            // memory as it is now and not with the row's starting X.
            EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), gt_hex(r.f.get32(S + act::X)));
            EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), gt_hex(r.f.get32(S + act::HEIGHT)));
            EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), gt_hex(r.f.get32(S + act::DEPTH)));
            EXPECT_EQ(r.f.get16(Q + 42), 0x7Fu);
            EXPECT_EQ(r.f.get16(Q + 46), 10u);
            EXPECT_EQ(r.f.get16(Q + 50), 0x1840u);
            EXPECT_EQ(r.f.get8(Q + 52), 11u);
            EXPECT_EQ(r.f.get8(Q + 54), 0u);
            EXPECT_EQ(r.f.get8(Q + 55), 0u);
        }
        // Counts above 32 shoot, which makes 36 the first multiple of 4 to do so. Room is left out
        // of the condition on purpose: sine and cosine are fetched before a slot is requested, so
        // a shot lost for want of a slot still makes both calls.
        const bool fires = w.phase == 1 && w.t % 4 == 0 && w.t > 32 && w.opponent;
        ASSERT_EQ(r.count(k0::F_06009764), fires ? 1u : 0u);
        if (fires) {
            // 36 << 4 is 576. For 288 the product is 4608, and the mask takes off four turns of
            // 1024 to leave 512. Successive shots, four counts apart, are 64 apart in angle.
            EXPECT_EQ(calls_to(r.f, k0::F_06009764)[0].r[4], (uint32_t)(w.t << 4) & 1023u);
            EXPECT_EQ(calls_to(r.f, k0::F_06009772)[0].r[4], (uint32_t)(w.t << 4) & 1023u);
        }
        // In the row without room this is 0 although the angle was worked out, so both calls
        // belong to a shot that got its slot.
        EXPECT_EQ(r.count(k0::F_060082B4), w.shots);
        EXPECT_EQ(r.count(game::F_0606CDB8), w.shots);
        if (w.shots) {
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 54u);
            EXPECT_EQ(calls_to(r.f, k0::F_06009478)[0].r[7], game::F_0607B5EA);
            r.expect_shot();
        }
        r.expect_end(w.ends);
    }
}

// The opponent at X 0, height 1.0 (0x01000000), depth 0, half its height 0x100000: the goal height is
// 0x00F00000 less an eighth of the distance (the lengths add here: |dx| + |dh| + |dd|).
TEST(St271SatelliteChase, GoalAndSteering) {
    // First row traced: the height differs by 0x01000000 - 0x00DFFFFF = 0x00200001, the depth by
    // 0x005FFFFF, together 0x00800000. An eighth is 0x00100000, the goal 0x00E00000, and a height
    // one unit under it gains 0x2000. The X distance is taken before the move: with the 0x1000 of
    // this call added, the goal would be 0x00DFFE00 and the height speed would change sign.
    struct row {
        const char *name;
        uint32_t x, h, d, vd;  // before the move (X speed 0x1000, height speed 0)
        uint32_t vx_after, vh_after, vd_after;
    } rows[] = {
        {"distance 128.0: just below the goal", 0, 0x00DFFFFF, 0x005FFFFF, 0, 0xFFFFF000, 0x00002000,
         0xFFFFE000},
        {"distance 128.0: at the goal", 0, 0x00E00000, 0x00600000, 0, 0xFFFFF000, 0xFFFFE000, 0xFFFFE000},
        {"the X distance counts", 0x01000000, 0x00DFFFFF, 0x005FFFFF, 0, 0xFFFFF000, 0xFFFFE000, 0xFFFFE000},
        {"the depth's distance counts", 0, 0x00DFFFFF, 0x00600008, 0, 0xFFFFF000, 0xFFFFE000, 0xFFFFE000},
        {"depth 2.0 toward its goal stays", 0, 0x00E00000, 0xFF000000, 0x00020000, 0xFFFFF000, 0xFFFFE000,
         0x00020000},
        {"depth just under 2.0 passes it", 0, 0x00E00000, 0xFF000000, 0x0001F000, 0xFFFFF000, 0xFFFFE000,
         0x00021000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        chase_rig r;
        // Phase 2 is neither the approach's 0 nor the attack's 1, which leaves the steering as the
        // part under test.
        r.f.put8(S + act::PHASE, 2);
        r.f.put32(S + act::X, w.x);
        r.f.put32(S + act::HEIGHT, w.h);
        r.f.put32(S + act::DEPTH, w.d);
        r.f.put32(S + act::VDEPTH, w.vd);
        r.f.c.r[4] = S;
        r.f.run(st271::F_060A5FE6);
        EXPECT_EQ(gt_hex(r.f.get32(S + act::DEPTH)), gt_hex(w.d + w.vd)) << "moved by the old speed";
        EXPECT_EQ(r.count(k0::F_0601BBBC), 5u) << "three differences and two lengths";
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VHEIGHT)), gt_hex(w.vh_after));
        // The 2.0 limit is tested before the step is added, not applied to the sum: 0x00020000
        // stays, while 0x0001F000 + 0x2000 = 0x00021000 ends beyond it. Clamping the sum would
        // fail the last row.
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VDEPTH)), gt_hex(w.vd_after));
    }
}

// The entries inside the routine, inside the whole frame (R14 to R10, PR, three words) with the
// registers they name, in the attack (count 5) unless said.
TEST(St271SatelliteChase, InnerEntries) {
    // The set function runs once the shared frame and registers are in place and may override
    // them; check runs after the return.
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(chase_rig &)> set, check;
    };
    const row rows[] = {
        {"the first length call's delay slot: R0 taken as that length", 0x060A606Eu,
         [](chase_rig &r) {
             // Negative, so that 0x00100000 in the next call's R4 proves the absolute value was
             // taken.
             r.f.c.r[0] = 0xFFF00000u;                // its absolute value 16.0
             r.f.put32(r.f.c.r[15] + 8, 0x00080000);  // the depth difference
         },
         [](chase_rig &r) {
             const auto lengths = calls_to(r.f, k0::F_060115A6);
             ASSERT_EQ(lengths.size(), 1u) << "the first length is not computed";
             EXPECT_EQ(gt_hex(lengths[0].r[4]), "00100000");
             EXPECT_EQ(gt_hex(lengths[0].r[5]), "00080000");
             // Two of the five absolute values of a full run remain, those of the lengths; the
             // three differences were taken before this entry.
             EXPECT_EQ(r.count(k0::F_0601BBBC), 2u);
         }},
        {"the goal height from R1 and R4", 0x060A60A0u,
         [](chase_rig &r) {
             r.f.c.r[1] = 0x00900000;
             // R1 less an eighth of R4: 0x00900000 - 0x00100000 = 0x00800000, which puts the
             // height below 16 units under the goal.
             r.f.c.r[4] = 0x00800000;  // the goal height 0x00800000
             r.f.put32(S + act::HEIGHT, 0x007FFFF0);
             // Beyond the satellite's X of 0x01000000, so the X speed grows from 0x1000 by 0x2000.
             r.f.put32(r.f.c.r[15], 0x02000000);  // the goal X
         },
         [](chase_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(S + act::VX)), "00003000");
             EXPECT_EQ(gt_hex(r.f.get32(S + act::VHEIGHT)), "00002000");
         }},
        {"the depth's move by R0", 0x060A60D2u,
         [](chase_rig &r) {
             // R0 carries the offset of the speed to add: 0x00340000 + 0x00010000 = 0x00350000.
             r.f.c.r[0] = act::VDEPTH;
             r.f.c.r[4] = 0xFFFE0000u;
             r.f.c.r[5] = 0x00020000;
             r.f.c.r[7] = 0;
             r.f.put32(S + act::VDEPTH, 0x00010000);
         },
         [](chase_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(S + act::DEPTH)), "00350000"); }},
        {"the depth's steering from its registers", 0x060A6136u,
         [](chase_rig &r) {
             // R4 and R5 are the limits -2.0 and 2.0, R6 the speed, R7 the goal depth and R10 the
             // step. Depth 0x00340000 is under the goal, so the speed becomes 0x00010000 + 0x3000;
             // the step of 0x2000 in memory would have given 0x00012000.
             r.f.c.r[0] = act::DEPTH;
             r.f.c.r[4] = 0xFFFE0000u;
             r.f.c.r[5] = 0x00020000;
             r.f.c.r[6] = 0x00010000;
             r.f.c.r[7] = 0x00400000;
             r.f.c.r[10] = 0x3000;
         },
         [](chase_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(S + act::VDEPTH)), "00013000"); }},
        {"the approach test", 0x060A6178u,
         [](chase_rig &r) {
             // Replaces the phase 1 stored by the loop. The position below equals the opponent's,
             // so all three distances are 0.
             r.f.put8(S + act::PHASE, 0);
             r.f.put32(S + act::X, 0);
             r.f.put32(S + act::HEIGHT, 0x01000000);
             r.f.put32(S + act::DEPTH, 0);
             r.f.c.r[0] = act::X;
         },
         [](chase_rig &r) {
             EXPECT_EQ(r.f.get8(S + act::PHASE), 1u);
             EXPECT_EQ(r.f.get16(S + act::MODE_TIMER), 0u);
         }},
        {"the phase test, 0", 0x060A61C0u, [](chase_rig &r) { r.f.c.r[0] = 0; },
         [](chase_rig &r) { EXPECT_EQ(r.f.get16(S + act::MODE_TIMER), 5u); }},
        {"the phase test, 1", 0x060A61C0u, [](chase_rig &r) { r.f.c.r[0] = 1; },
         [](chase_rig &r) { EXPECT_EQ(r.f.get16(S + act::MODE_TIMER), 6u); }},
        {"the trail from R0, R3 and R4", 0x060A61E0u,
         [](chase_rig &r) {
             // Count 5 leaves no trail in a run from the top; this entry lies past that test, so
             // the request is made anyway.
             r.f.c.r[0] = act::SCALE;
             r.f.c.r[3] = 0x00990000;
             r.f.c.r[4] = Q;
         },
         [](chase_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), "00990000");
             // The clear at the top of the routine is skipped here, hence 1 where the full run
             // stores 0.
             EXPECT_EQ(r.f.get8(Q + 55), 1u) << "the facing as it stands";
             EXPECT_EQ(r.count(game::F_060780CA), 1u);
         }},
        {"the trail's height and spawn", 0x060A621Eu, [](chase_rig &r) { r.f.c.r[3] = 0x00440000; },
         [](chase_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), "00440000");
             EXPECT_EQ(calls_to(r.f, game::F_060780CA)[0].r[4], Q);
         }},
        {"after the sine", 0x060A6258u,
         [](chase_rig &r) {
             r.f.c.r[0] = 0x0080;
             // R13 holds the angle here, 36 << 4 = 576, and has to survive the sine call for the
             // cosine to use it. In the later entries the same register holds the new object.
             r.f.c.r[13] = 576;
         },
         [](chase_rig &r) {
             EXPECT_EQ(calls_to(r.f, k0::F_06009772)[0].r[4], 576u);
             EXPECT_EQ(r.f.get8(N + act::MOTION), 10u);
             EXPECT_EQ(gt_hex(r.f.get32(N + act::VX)), "FFFFF400") << "mirrored: the facing is 1 here";
         }},
        {"the first clear's delay slot: the other clears, then the shot", 0x060A628Au,
         [](chase_rig &r) {
             r.f.put8(S + act::FACING, 0);
             // The first frame word, the goal X during the steering, now holds the 16-bit sine.
             // The cosine lies 4 bytes further, 0xFF00 being -0x100 once sign-extended.
             r.f.put16(r.f.c.r[15], 0x0080);
             r.f.put16(r.f.c.r[15] + 4, 0xFF00);
             r.f.c.r[13] = N;
         },
         [](chase_rig &r) {
             // Entering at the delay slot lands behind the call itself, so the first clear is
             // missing and the next one is the first recorded.
             EXPECT_EQ(r.count(game::F_0606CCFC), 0u);
             const auto d04 = calls_to(r.f, game::F_0606CD04);
             ASSERT_EQ(d04.size(), 1u);
             EXPECT_EQ(gt_hex(d04[0].r[4]), gt_hex(N + 76));
             EXPECT_EQ(r.count(game::F_0606CDB8), 1u);
             r.expect_shot();
         }},
        {"the shot's kind", 0x060A62B0u,
         [](chase_rig &r) {
             r.f.put8(S + act::FACING, 0);
             r.f.put16(r.f.c.r[15], 0x0080);
             r.f.put16(r.f.c.r[15] + 4, 0xFF00);
             r.f.c.r[0] = act::KIND;
             // The value that expect_shot looks for in the shot's motion.
             r.f.c.r[3] = 10;
             r.f.c.r[13] = N;
         },
         [](chase_rig &r) { r.expect_shot(); }},
        {"the X speed from R0's half dividend, facing 0", 0x060A62E0u,
         [](chase_rig &r) {
             r.f.put8(S + act::FACING, 0);
             r.f.put16(r.f.c.r[15], 0x0080);  // the stored sine, not R0's
             r.f.c.r[0] = 0x00000C00;         // a sine of 1 * 3072
             // 3072 doubled is 6144, and a 256th of it is 24, or 0x18. R4 comes in as 1, so the
             // divisor 256 is still to be made from it. The stored sine of 0x80 would have given
             // 0xC00.
             r.f.c.r[4] = 1;
             r.f.c.r[13] = N;
         },
         [](chase_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(N + act::VX)), "00000018");
             EXPECT_EQ(gt_hex(r.f.get32(N + act::X)), "11111111") << "the position left as it was";
         }},
        {"the X speed from R0's half dividend, mirrored", 0x060A62E0u,
         [](chase_rig &r) {
             // Doubled this is -6144; facing 1 negates it, and 6144 / 256 gives 0x18 again.
             r.f.c.r[0] = 0xFFFFF400u;  // a sine of -1 * 3072
             r.f.c.r[4] = 1;
             r.f.c.r[13] = N;
         },
         [](chase_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(N + act::VX)), "00000018"); }},
        {"the mirrored X speed from R1 and R4", 0x060A62F0u,
         [](chase_rig &r) {
             // The negation lies before this entry: -4096 / 256 = -16, or 0xFFFFFFF0, without
             // another change of sign.
             r.f.c.r[1] = 0xFFFFF000u;
             r.f.c.r[4] = 256;
             r.f.c.r[13] = N;
         },
         [](chase_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(N + act::VX)), "FFFFFFF0"); }},
        {"the X speed from R5 and R4", 0x060A6352u,
         [](chase_rig &r) {
             // 4096 / 256 = 16. The rig's facing of 1 has no effect, as the choice of sign is
             // already made.
             r.f.c.r[5] = 0x00001000;
             r.f.c.r[4] = 256;
             r.f.c.r[13] = N;
         },
         [](chase_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(N + act::VX)), "00000010"); }},
        {"the height speed's store", 0x060A6376u,
         [](chase_rig &r) {
             // R0 is the finished speed and R1 the offset to store it at, so no division follows.
             r.f.c.r[0] = 0x1234;
             r.f.c.r[1] = act::VHEIGHT;
             r.f.c.r[13] = N;
         },
         [](chase_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(N + act::VHEIGHT)), "00001234");
             EXPECT_EQ(r.f.get16(N + act::SCALE), 382u);
         }},
        {"the rates", 0x060A6384u,
         [](chase_rig &r) {
             r.f.c.r[0] = act::AHEIGHT;
             r.f.c.r[13] = N;
         },
         [](chase_rig &r) {
             EXPECT_EQ(r.f.get32(N + act::AHEIGHT), 0u);
             EXPECT_EQ(r.f.get8(N + act::FACING), 1u);
         }},
        {"the scale from R1 and R4", 0x060A63AAu,
         [](chase_rig &r) {
             // 0x3000 / 256 = 0x30, where the product from the rig's own scale would have given
             // 382.
             r.f.c.r[1] = 0x3000;
             r.f.c.r[4] = 256;
             r.f.c.r[13] = N;
         },
         [](chase_rig &r) { EXPECT_EQ(r.f.get16(N + act::SCALE), 0x30u); }},
        {"the side bytes and the copy through R3", 0x060A63BEu,
         [](chase_rig &r) {
             r.f.c.r[0] = 259;
             // The call's target travels in R3, so an entry this late has to supply the address as
             // well as the arguments.
             r.f.c.r[3] = game::F_0606F434;
             r.f.c.r[5] = N;
         },
         [](chase_rig &r) {
             EXPECT_EQ(r.f.get8(N + 259), 7u);
             EXPECT_EQ(r.f.get8(N + act::SAVED_SIDE), 2u);
             EXPECT_EQ(calls_to(r.f, game::F_0606F434)[0].r[5], N);
             // The gauge is charged behind the shot's code, so even this last entry pays its 1.
             EXPECT_EQ(r.f.get16(OWNER + act::GAUGE), 4u);
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        chase_rig r;
        sh2_ctx &c = r.f.c;
        // Phase 1 with count 5 runs the attack, but 5 is not a multiple of 4, so a trail or shot
        // seen in a row comes from the address it entered at.
        r.f.put8(S + act::PHASE, 1);
        r.f.put16(S + act::MODE_TIMER, 5);
        const sh2_saves &sv = st271::SAVES_060A5FE6;
        // Pushes follow the routine's own save table. Each register gets a different marker, so a
        // pop into the wrong one shows, and PR's place gets the real return address.
        for (int k = 0; k < sv.n; ++k) r.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
        c.r[15] -= 12;
        for (uint32_t k = 0; k < 12; k += 4) r.f.put32(c.r[15] + k, 0);
        // The stack pointer from before the pushes: 4 bytes for each saved register and 12 for the
        // frame's three words.
        const uint32_t sp = c.r[15] + 4 * sv.n + 12;
        // A bogus address: a return that used this register instead of the stacked PR would fail
        // the check of c.next.
        c.pr = 0x0BAD0000u;
        c.r[14] = S;
        c.r[13] = OPP;
        c.r[11] = 0;
        // Has to come last, because rows address the frame through the final R15 and replace
        // registers set just above.
        w.set(r);
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(sp));
        EXPECT_EQ(c.r[14], 0xE0u);
        EXPECT_EQ(c.r[13], 0xE1u);
        w.check(r);
    }
}

}  // namespace
