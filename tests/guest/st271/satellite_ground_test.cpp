// The satellite's motion mode 3: the approach (goal, steering, the 16.0 test), the attack by its count
// (trails, the object on the floor at 32, the owner's gauge, the end), no opponent, and the entries
// inside the routine.
#include <gtest/gtest.h>

#include <functional>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// Runs the guest routine F_060A678C over simulated memory and checks what it leaves behind. The
// rig lays out a satellite S, its owner, an opponent and a spare object N, and replaces the
// outside calls with stubs, so a test sees the routine's own writes and the calls it made. Phase 0
// moves and steers until the satellite is near enough, then clears the count and goes to phase 1,
// where the count drives the attack. The last test jumps into the middle of the routine, so it
// must build by hand the stack frame and registers that the skipped code would have left.
constexpr uint32_t S = 0x060C3000u, OWNER = 0x060C1000u, OPP = 0x060C4000u, OPP_PARAMS = 0x060C2000u;
constexpr uint32_t N = 0x060C5000u, Q = game::SPAWN_REQUEST;
const uint32_t CLEARS[5] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                            game::F_0606CDB8};

// Two stubs capture this, so a rig must stay where it was built; a copy would still answer from
// the first one's room. The opponent flag is captured by value and must be given to the
// constructor, while room may change up to the run because its stub reads it at call time.
struct ground_rig {
    guest_fixture f{&st271_module};
    bool room = true;
    explicit ground_rig(bool opponent = true) {
        st271_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Adding in place of a true length keeps the expected distances exact: sides of 3 and 4
        // give 7 here, not 5, and the rows are worked out on that basis.
        f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });  // lengths add here
        f.stub(game::F_0606EA28, [opponent](sh2_ctx &c) { c.r[0] = opponent ? OPP : 0; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // Returns N or null, which is how a row chooses between an object obtained and no room for
        // one.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = room ? N : 0; });
        for (uint32_t a : CLEARS) f.stub(a);
        for (uint32_t a : {game::F_060780CA, game::F_0606F434, st271::F_060A5B9E}) f.stub(a);
        f.fill(S, S + 320, 0);
        f.fill(OWNER, OWNER + 448, 0);
        f.fill(OPP, OPP + 448, 0);
        f.fill(N, N + 320, 0);
        f.put32(S + 8, OWNER);
        // Starts at 1 so that the routine's clearing of the facing shows; a satellite left at 0
        // would pass without any write.
        f.put8(S + act::FACING, 1);
        f.put16(S + act::SCALE, 0xFF);
        f.put16(S + act::DEPTH_BIAS, 4);
        f.put32(S + act::FLOOR, 0x00E00000);
        // The steering steps for X, height and depth. They are equal here, so a speed starting
        // from 0 must end at 0x00002000 or 0xFFFFE000.
        for (uint32_t o : {148u, 152u, 156u}) f.put32(S + o, 0x2000);
        f.put32(OPP + act::PARAMS, OPP_PARAMS);
        // Half of this is the 0x00100000 in the goal: 0x01000000 - 0x00100000 - 0x00600000 =
        // 0x00900000, before the eighth of the distance comes off.
        f.put32(OPP_PARAMS + 28, 0x00200000);
        f.put32(OPP + act::HEIGHT, 0x01000000);
        f.put16(OWNER + act::GAUGE, 5);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // The ASSERT leaves only this helper, so the calling test goes on after a failure here. The PR
    // check shows that the routine had restored its return address before jumping to the ending,
    // which therefore returns straight to the routine's caller.
    void expect_end(bool yes) {
        const auto v = calls_to(f, st271::F_060A5B9E);
        ASSERT_EQ(v.size(), yes ? 1u : 0u);
        if (yes) {
            EXPECT_EQ(v[0].r[4], S);
            EXPECT_EQ(gt_hex(v[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
    }
};

// The opponent at X 0, height 1.0 (0x01000000), depth 0, half its height 0x100000: the goal height is
// 0x00900000 less an eighth of the distance (the lengths add here: |dx| + |dh| + |dd|).
TEST(St271SatelliteGround, Approach) {
    // One approach case: the state before the run, the speeds and phase expected after it, and
    // whether the ending is called. X starts with a speed of 0x1000, so a step away from it gives
    // 0x1000 - 0x2000 = 0xFFFFF000.
    struct row {
        const char *name;
        bool opponent;
        uint8_t phase;
        uint32_t x, h, d;  // before the move (speeds 0 but X's)
        uint32_t vx_after, vh_after, vd_after;
        uint8_t phase_after;
        bool ends;
    } rows[] = {
        {"no opponent", false, 0, 0x00400000, 0x00800000, 0, 0x00001000, 0, 0, 0, true},
        {"phase 2: nothing", true, 2, 0x00400000, 0x00800000, 0, 0x00001000, 0, 0, 2, false},
        {"just below the goal, over the opponent", true, 0, 0, 0x007FFFF8, 0, 0xFFFFF000, 0x00002000,
         0xFFFFE000, 1, false},
        {"at the goal, over the opponent", true, 0, 0, 0x00800000, 0, 0xFFFFF000, 0xFFFFE000, 0xFFFFE000, 1,
         false},
        {"within 16.0 in X and depth: the attack", true, 0, 0x000EF000, 0x00800000, 0xFFF10001, 0xFFFFF000,
         0xFFFFE000, 0x00002000, 1, false},
        {"16.0 away in depth: still approaching", true, 0, 0x000EF000, 0x00800000, 0x00100000, 0xFFFFF000,
         0xFFFFE000, 0xFFFFE000, 0, false},
        {"16.0 away in X: still approaching", true, 0, 0x000FF000, 0x00800000, 0, 0xFFFFF000, 0xFFFFE000,
         0xFFFFE000, 0, false},
    };
    // For the row at the goal, the height gap of 0x00800000 has an eighth of 0x00100000, which
    // gives a goal of 0x00800000. A height equal to the goal counts as not below it, so the height
    // speed becomes 0xFFFFE000; eight units less and it becomes 0x00002000.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ground_rig r(w.opponent);
        r.f.put8(S + act::PHASE, w.phase);
        // A value other than 0 lets the row tell a cleared count from an untouched one.
        r.f.put16(S + act::MODE_TIMER, 7);
        r.f.put32(S + act::X, w.x);
        r.f.put32(S + act::VX, 0x1000);
        r.f.put32(S + act::HEIGHT, w.h);
        r.f.put32(S + act::DEPTH, w.d);
        r.f.c.r[4] = S;
        r.f.run_raw(st271::F_060A678C);
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.c.r[14], r.f.entry.r[14]);
        EXPECT_EQ(r.f.c.r[10], r.f.entry.r[10]);
        EXPECT_EQ(r.f.c.r[15], r.f.entry.r[15]);
        EXPECT_EQ(r.f.get8(S + act::FACING), 0u);
        // Only phase 0 with an opponent moves the satellite. In the last row X goes from
        // 0x000FF000 to 0x00100000, exactly 16.0, and the phase stays 0, so the limit itself is
        // outside; the attack row lands on 0x000F0000, which is 15.0.
        const bool moved = w.opponent && w.phase == 0;
        EXPECT_EQ(gt_hex(r.f.get32(S + act::X)), gt_hex(w.x + (moved ? 0x1000u : 0u)));
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VHEIGHT)), gt_hex(w.vh_after));
        // A depth difference of 0 steers to the negative side, as the rows at depth 0 show; only
        // the row with a negative depth gets 0x00002000.
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VDEPTH)), gt_hex(w.vd_after));
        EXPECT_EQ(r.f.get8(S + act::PHASE), w.phase_after);
        // The count restarts only on the change to the attack. Without this reset the attack would
        // begin at 7 and miss its first steps.
        EXPECT_EQ(r.f.get16(S + act::MODE_TIMER), w.phase_after == 1 ? 0u : 7u);
        EXPECT_EQ(r.count(game::F_060780CA), 0u);
        EXPECT_EQ(r.f.get16(OWNER + act::GAUGE), 5u);
        r.expect_end(w.ends);
    }
}

TEST(St271SatelliteGround, AttackByCount) {
    // One attack frame. Even counts leave a trail and odd ones do not; 32 also asks for the
    // object. Count 65 is past the last step, so it is kept rather than raised, yet the gauge
    // still loses 1 in that frame.
    struct row {
        const char *name;
        int16_t t, gauge;
        bool room;
        size_t trails;
        bool object, ends;
        int16_t t_after, gauge_after;
    } rows[] = {
        {"count 0", 0, 5, true, 1, false, false, 1, 4},
        {"count 1", 1, 5, true, 0, false, false, 2, 4},
        {"count 32: the object", 32, 5, true, 1, true, false, 33, 4},
        {"count 32 without room", 32, 5, false, 1, false, false, 33, 4},
        {"count 64 goes on", 64, 5, true, 1, false, false, 65, 4},
        {"count 65 ends", 65, 5, true, 0, false, true, 65, 4},
        {"gauge 0 kept", 2, 0, true, 1, false, false, 3, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ground_rig r;
        r.room = w.room;
        r.f.put8(S + act::PHASE, 1);
        r.f.put16(S + act::MODE_TIMER, (uint16_t)w.t);
        r.f.put16(OWNER + act::GAUGE, (uint16_t)w.gauge);
        r.f.put32(S + act::X, 0x00120000);
        r.f.put32(S + act::VX, 0x1000);
        r.f.put32(S + act::DEPTH, 0x00340000);
        r.f.put32(S + act::HEIGHT, 0x00560000);
        // Filled beforehand so that the 0 expected later must have been written by the routine.
        r.f.put8(Q + 54, 0xFF);
        r.f.put16(S + act::COLOUR, 0x1234);
        r.f.put8(S + 259, 7);
        r.f.put8(S + act::SAVED_SIDE, 2);
        r.f.c.r[4] = S;
        r.f.run_raw(st271::F_060A678C);
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.c.r[15], r.f.entry.r[15]);
        EXPECT_EQ(gt_hex(r.f.get32(S + act::X)), "00120000") << "no move while attacking";
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VX)), "00001000");
        EXPECT_EQ((int16_t)r.f.get16(S + act::MODE_TIMER), w.t_after);
        // The gauge loses 1 in each attack frame but stops at 0: 5 becomes 4, and 0 stays 0
        // instead of wrapping to -1.
        EXPECT_EQ((int16_t)r.f.get16(OWNER + act::GAUGE), w.gauge_after);
        const auto trails = calls_to(r.f, game::F_060780CA);
        ASSERT_EQ(trails.size(), w.trails);
        if (w.trails) {
            EXPECT_EQ(trails[0].r[4], Q);
            EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "00120000");
            EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), "00560000");
            EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), "00340000");
            // Half the satellite's scale with the remainder dropped: 0xFF / 2 = 0x7F. The next
            // field is its depth bias plus one, 4 + 1 = 5.
            EXPECT_EQ(r.f.get16(Q + 42), 0x7Fu);
            EXPECT_EQ(r.f.get16(Q + 46), 5u);
            EXPECT_EQ(r.f.get16(Q + 50), 0x1870u);
            EXPECT_EQ(r.f.get8(Q + 54), 0u);
            EXPECT_EQ(r.f.get8(Q + 52), 11u);
            EXPECT_EQ(r.f.get8(Q + 55), 0u);
        }
        // The object is asked for once at count 32 even when there is no room. A null answer must
        // then skip the clears and the set-up, while the trail, the count and the gauge go on as
        // usual.
        EXPECT_EQ(r.count(k0::F_06009478), w.t == 32 ? 1u : 0u);
        for (uint32_t a : CLEARS) EXPECT_EQ(r.count(a), w.object ? 1u : 0u) << gt_hex(a);
        if (w.object) {
            EXPECT_EQ(calls_to(r.f, k0::F_06009478)[0].r[7], game::F_0607D306);
            EXPECT_EQ(calls_to(r.f, game::F_0606CDB8)[0].r[4], N + 196);
            // A fixed value, not a copy: the satellite's own colour was set to 0x1234 above.
            EXPECT_EQ(r.f.get16(N + act::COLOUR), 0x1850u);
            EXPECT_EQ(gt_hex(r.f.get32(N + act::X)), "00120000");
            // X and depth are the satellite's, but the height is its floor value and not its own
            // height of 0x00560000.
            EXPECT_EQ(gt_hex(r.f.get32(N + act::HEIGHT)), "00E00000") << "on the satellite's floor";
            EXPECT_EQ(gt_hex(r.f.get32(N + act::DEPTH)), "00340000");
            EXPECT_EQ(r.f.get16(N + act::MODE_TIMER), 32u);
            EXPECT_EQ(r.f.get16(N + act::DEPTH_BIAS), 5u);
            EXPECT_EQ(r.f.get16(N + act::SCALE), 0xFFu);
            EXPECT_EQ(r.f.get8(N + 259), 7u);
            EXPECT_EQ(r.f.get8(N + act::SAVED_SIDE), 2u);
            // The new object points back at the satellite through its word at +8, the same offset
            // at which the satellite holds its owner.
            EXPECT_EQ(gt_hex(r.f.get32(N + 8)), gt_hex(S));
            const auto stats = calls_to(r.f, game::F_0606F434);
            ASSERT_EQ(stats.size(), 1u);
            EXPECT_EQ(stats[0].r[4], S);
            EXPECT_EQ(stats[0].r[5], N);
        } else {
            EXPECT_EQ(r.count(game::F_0606F434), 0u);
        }
        r.expect_end(w.ends);
    }
}

// The entries inside the routine: 060A6796 with R14, R13 and R12 pushed; the others inside the whole
// frame (R14 to R10, PR, three words) with the registers they name.
TEST(St271SatelliteGround, InnerEntries) {
    // Each entry has a set step for the registers that the skipped code would have loaded and a
    // check step for the results.
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(ground_rig &)> set, check;
    };
    const row rows[] = {
        {"after the first pushes", 0x060A6796u,
         [](ground_rig &r) {
             r.f.put8(S + act::PHASE, 1);
             r.f.put16(S + act::MODE_TIMER, 1);
             r.f.c.r[0] = act::FACING;
         },
         [](ground_rig &r) {
             EXPECT_EQ(r.f.get8(S + act::FACING), 0u);
             EXPECT_EQ(r.f.get16(S + act::MODE_TIMER), 2u);
         }},
        {"the trail's last fields", 0x060A6988u,
         [](ground_rig &r) {
             r.f.put16(S + act::MODE_TIMER, 5);
             r.f.c.r[0] = 52;
             r.f.c.r[3] = 11;
             r.f.c.r[4] = Q;
         },
         [](ground_rig &r) {
             EXPECT_EQ(r.f.get8(Q + 52), 11u);
             EXPECT_EQ(r.f.get16(Q + 50), 0x1870u);
             EXPECT_EQ(r.f.get8(Q + 55), 1u) << "the facing as it stands";
             ASSERT_EQ(r.count(game::F_060780CA), 1u);
             EXPECT_EQ(calls_to(r.f, game::F_060780CA)[0].r[4], Q);
             EXPECT_EQ(r.f.get16(OWNER + act::GAUGE), 4u);
             EXPECT_EQ(r.f.get16(S + act::MODE_TIMER), 6u);
         }},
        {"the count's test, going on", 0x060A6A6Au,
         [](ground_rig &r) {
             r.f.c.r[2] = 64;
             r.f.c.r[3] = 10;
         },
         [](ground_rig &r) {
             EXPECT_EQ(r.f.get16(S + act::MODE_TIMER), 11u);
             r.expect_end(false);
         }},
        {"the count's test, ending", 0x060A6A6Au,
         [](ground_rig &r) {
             r.f.c.r[2] = 64;
             r.f.c.r[3] = 65;
         },
         [](ground_rig &r) { r.expect_end(true); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ground_rig r;
        sh2_ctx &c = r.f.c;
        const sh2_saves &sv = st271::SAVES_060A678C;
        const int pushed = w.entry == 0x060A6796u ? 3 : sv.n;
        // Marker values stand for the saved registers, counted from 0xE0 in push order, so the
        // exit must bring back 0xE0 in R14 and 0xE2 in R12. The PR slot gets the sentinel instead,
        // or the run would not end where expected.
        for (int k = 0; k < pushed; ++k) r.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
        if (pushed == sv.n) c.r[15] -= 12;
        // The stack pointer as it was before the pushes; the routine has to release both the saves
        // and the three words to get back to it.
        const uint32_t sp = c.r[15] + 4 * pushed + (pushed == sv.n ? 12 : 0);
        // With the whole frame built, PR must come from the stack, so the live register holds a
        // bad value. At the early entry PR has not been pushed yet, and the register itself must
        // hold the sentinel.
        c.pr = pushed == sv.n ? 0x0BAD0000u : SH2_SENTINEL_PR;
        c.r[14] = S;
        c.r[13] = OPP;
        // Runs last so that a row's registers are not overwritten by the common ones.
        w.set(r);
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(sp));
        EXPECT_EQ(c.r[14], 0xE0u);
        EXPECT_EQ(c.r[12], 0xE2u);
        w.check(r);
    }
}

}  // namespace
