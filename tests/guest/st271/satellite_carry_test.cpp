// The satellite's motion mode 2: the hover (moves in every phase), the 64.0 approach, the attack by its
// count (trails, the object at 32 kept at +12, the carry until the object ends, the owner's gauge, the
// end), no opponent, and the entries inside the routine.
#include <gtest/gtest.h>

#include <functional>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// The tests run one routine on a satellite at S, with its owner, its opponent, the object it may
// hold and the spawn request at fixed addresses, and judge it by memory and recorded calls.
// carry_rig gives them a common scene and stubs, which a row alters before the run. The routine
// finds the opponent, works out a goal, moves by the old speeds, steers toward the goal and then
// acts by its phase. Two tests enter at the top through the rig's run; the last one builds the
// frame by hand and enters between those steps, with registers standing in for the work skipped.
constexpr uint32_t S = 0x060C3000u, OWNER = 0x060C1000u, OPP = 0x060C4000u, OPP_PARAMS = 0x060C2000u;
constexpr uint32_t N = 0x060C5000u, OLD = 0x060C6000u, Q = game::SPAWN_REQUEST;

// A fixture with one satellite in a default scene. The allocation stub keeps a pointer to the rig,
// so a rig has to stay where it was built and must not be copied.
struct carry_rig {
    guest_fixture f{&st271_module};
    // Read by the allocation stub at the time of the call, so a row may change it after
    // construction. The opponent argument is copied into its stub and is fixed from then on.
    bool room = true;
    explicit carry_rig(bool opponent = true) {
        st271_runtime(f);
        // The negation is done in unsigned arithmetic, so 0x80000000 comes back unchanged instead
        // of overflowing a signed integer.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });  // lengths add here
        f.stub(game::F_0606EA28, [opponent](sh2_ctx &c) { c.r[0] = opponent ? OPP : 0; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = room ? N : 0; });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_060780CA, game::F_0606F434, st271::F_060A5B9E})
            f.stub(a);
        f.fill(S, S + 320, 0);
        f.fill(OWNER, OWNER + 448, 0);
        f.fill(OPP, OPP + 448, 0);
        f.fill(N, N + 320, 0);
        f.fill(OLD, OLD + 320, 0);
        f.put32(S + 8, OWNER);
        f.put8(S + act::FACING, 1);
        f.put16(S + act::SCALE, 0xFF);
        f.put16(S + act::DEPTH_BIAS, 9);
        // These are the steps by which the speeds change in one frame. In 16.16 fixed point 0x2000
        // is 0.125, so an axis at rest ends a frame at 0x00002000 or 0xFFFFE000.
        for (uint32_t o : {148u, 152u, 156u}) f.put32(S + o, 0x2000);
        f.put32(S + act::X, 0x01000000);  // far from the opponent unless a row moves it
        f.put32(S + act::VX, 0x1000);
        f.put32(S + act::HEIGHT, 0x00560000);
        f.put32(S + act::DEPTH, 0x00340000);
        f.put32(OPP + act::PARAMS, OPP_PARAMS);
        f.put32(OPP_PARAMS + 28, 0x00200000);
        f.put32(OPP + act::HEIGHT, 0x01000000);
        f.put16(OWNER + act::GAUGE, 5);
        f.put8(S + act::SAVED_SIDE, 2);
        f.put8(S + 259, 7);
        // Filled with a nonzero byte so that the 0 expected after a trail can only come from a
        // store.
        f.put8(Q + 54, 0xFF);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // A failed ASSERT leaves only this helper, not the calling test, so its callers use it as
    // their last check.
    void expect_end(bool yes) {
        const auto v = calls_to(f, st271::F_060A5B9E);
        ASSERT_EQ(v.size(), yes ? 1u : 0u);
        if (yes) {
            EXPECT_EQ(v[0].r[4], S);
            EXPECT_EQ(gt_hex(v[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
    }
    // Enters at the top with the satellite in R4, then checks that the routine came back to the
    // sentinel address with the stack pointer and R14, R12 and R10 as they were. Changes to the
    // scene have to be made before this call.
    void run() {
        f.c.r[4] = S;
        f.run_raw(st271::F_060A640E);
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(f.c.r[14], f.entry.r[14]);
        EXPECT_EQ(f.c.r[12], f.entry.r[12]);
        EXPECT_EQ(f.c.r[10], f.entry.r[10]);
        EXPECT_EQ(f.c.r[15], f.entry.r[15]);
    }
};

TEST(St271SatelliteCarry, ApproachAndAttack) {
    struct row {
        const char *name;
        bool opponent, room;
        uint8_t phase;
        // The count kept in MODE_TIMER, which the attack raises by one each frame until it ends.
        int16_t t;
        uint32_t x, d, object;  // X and depth before the move; +12
        uint16_t object_state;
        uint8_t phase_after;
        int16_t t_after, gauge_after;
        size_t trails;
        // made means that a new object was set up at N, carried that the held object took the
        // satellite's position, kept that +12 still names an object afterwards, and ends that the
        // routine left through F_060A5B9E.
        bool made, carried, kept, ends;
    } rows[] = {
        {"no opponent", false, true, 1, 5, 0, 0, 0, 0, 1, 5, 5, 0, false, false, false, true},
        {"approaching far", true, true, 0, 5, 0x01000000, 0, 0, 0, 0, 5, 5, 0, false, false, false, false},
        {"within 64.0: the attack", true, true, 0, 5, 0x003FE000, 0xFFC00001, 0, 0, 1, 0, 5, 0, false, false,
         false, false},
        {"64.0 away in depth", true, true, 0, 5, 0x003FE000, 0x00400000, 0, 0, 0, 5, 5, 0, false, false,
         false, false},
        {"phase 2: moves only", true, true, 2, 5, 0x01000000, 0, 0, 0, 2, 5, 5, 0, false, false, false,
         false},
        {"count 0", true, true, 1, 0, 0x01000000, 0, 0, 0, 1, 1, 4, 1, false, false, false, false},
        {"count 1", true, true, 1, 1, 0x01000000, 0, 0, 0, 1, 2, 4, 0, false, false, false, false},
        {"count 31 keeps an old object uncarried", true, true, 1, 31, 0x01000000, 0, OLD, 0, 1, 32, 4, 0,
         false, false, true, false},
        {"count 32: made and carried", true, true, 1, 32, 0x01000000, 0, OLD, 0, 1, 33, 4, 1, true, true,
         true, false},
        {"count 32 without room", true, false, 1, 32, 0x01000000, 0, OLD, 0, 1, 33, 4, 1, false, false, false,
         false},
        {"count 41 carries a live object", true, true, 1, 41, 0x01000000, 0, OLD, 1, 1, 42, 4, 0, false, true,
         true, false},
        {"count 41: an ending object, carried once more", true, true, 1, 41, 0x01000000, 0, OLD, 2, 1, 42, 4,
         0, false, true, false, false},
        {"count 96 goes on", true, true, 1, 96, 0x01000000, 0, 0, 0, 1, 97, 4, 1, false, false, false, false},
        {"count 97 ends", true, true, 1, 97, 0x01000000, 0, 0, 0, 1, 97, 4, 0, false, false, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        carry_rig r(w.opponent);
        r.room = w.room;
        r.f.put8(S + act::PHASE, w.phase);
        r.f.put16(S + act::MODE_TIMER, (uint16_t)w.t);
        r.f.put32(S + act::X, w.x);
        r.f.put32(S + act::DEPTH, w.d);
        r.f.put32(S + 12, w.object);
        // At count 41 the object's state decides whether it stays held: with state 1 it is carried
        // and kept, with state 2 it gets the position one last time and then +12 is cleared. At
        // count 31 it is not carried yet.
        r.f.put16(OLD + act::STATE, w.object_state);
        r.run();
        // The rig starts with facing 1. It is cleared even on the row without an opponent, which
        // neither moves nor counts.
        EXPECT_EQ(r.f.get8(S + act::FACING), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(S + act::X)), gt_hex(w.x + (w.opponent ? 0x1000u : 0u)));
        // The approach turns into the attack only when both axes are under 0x00400000. In the near
        // row X moves from 0x003FE000 to 0x003FF000 and the depth 0xFFC00001 is 0x003FFFFF away,
        // so both pass; a depth of exactly 0x00400000 does not.
        EXPECT_EQ(r.f.get8(S + act::PHASE), w.phase_after);
        EXPECT_EQ((int16_t)r.f.get16(S + act::MODE_TIMER), w.t_after);
        // The gauge starts at 5 and loses 1 on an attack frame, the ending one at count 97
        // included. The frame that switches to the attack still leaves it at 5, since the attack's
        // work begins on the next frame.
        EXPECT_EQ((int16_t)r.f.get16(OWNER + act::GAUGE), w.gauge_after);
        const auto trails = calls_to(r.f, game::F_060780CA);
        ASSERT_EQ(trails.size(), w.trails);
        if (w.trails) {
            EXPECT_EQ(trails[0].r[4], Q);
            // The request takes the position after the move, so it is compared with the
            // satellite's present X and not with the row's starting one.
            EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), gt_hex(r.f.get32(S + act::X)));
            EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), "00560000");
            EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), gt_hex(r.f.get32(S + act::DEPTH)));
            // The scale 0xFF arrives as 0x7F, half of it rounded down, and the depth bias 9
            // arrives as 10.
            EXPECT_EQ(r.f.get16(Q + 42), 0x7Fu);
            EXPECT_EQ(r.f.get16(Q + 46), 10u);
            EXPECT_EQ(r.f.get16(Q + 50), 0x1850u);
            EXPECT_EQ(r.f.get8(Q + 52), 11u);
            EXPECT_EQ(r.f.get8(Q + 55), 0u);
            EXPECT_EQ(r.f.get8(Q + 54), 0u);
        }
        // The allocation is tried once at count 32 of the attack whether or not there is room, so
        // a failure is seen here only by the missing set-up calls.
        EXPECT_EQ(r.count(k0::F_06009478), w.t == 32 && w.phase == 1 ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606CDB8), w.made ? 1u : 0u);
        if (w.made) {
            EXPECT_EQ(calls_to(r.f, k0::F_06009478)[0].r[7], game::F_0607E040);
            EXPECT_EQ(r.f.get16(N + act::COLOUR), 0x1850u);
            EXPECT_EQ(r.f.get16(N + act::DEPTH_BIAS), 5u);
            EXPECT_EQ(r.f.get16(N + act::MODE_TIMER), 64u);
            EXPECT_EQ(r.f.get16(N + 176), 512u);
            EXPECT_EQ(r.f.get8(N + act::FACING), 0u);
            // The new object points back to the satellite at +8, just as the satellite points to
            // its owner there.
            EXPECT_EQ(gt_hex(r.f.get32(N + 8)), gt_hex(S));
            EXPECT_EQ(r.f.get8(N + act::SAVED_SIDE), 2u);
            EXPECT_EQ(r.f.get8(N + 259), 7u);
            const auto stats = calls_to(r.f, game::F_0606F434);
            ASSERT_EQ(stats.size(), 1u);
            EXPECT_EQ(stats[0].r[4], S);
            EXPECT_EQ(stats[0].r[5], N);
        }
        // A new object replaces OLD in +12 without OLD being consulted. When there is no room the
        // field becomes 0, so the old object is let go in that case too.
        const uint32_t held = w.made ? N : w.kept ? OLD : 0u;
        EXPECT_EQ(gt_hex(r.f.get32(S + 12)), gt_hex(held));
        const uint32_t carried = w.carried ? (w.made ? N : OLD) : 0u;
        // Both objects are looked at on every row: the one not carried must keep the zeros of the
        // rig, which catches a position written to the replaced object.
        for (uint32_t o : {N, OLD}) {
            EXPECT_EQ(gt_hex(r.f.get32(o + act::X)),
                      o == carried ? gt_hex(r.f.get32(S + act::X)) : "00000000");
            EXPECT_EQ(gt_hex(r.f.get32(o + act::HEIGHT)), o == carried ? "00560000" : "00000000");
            EXPECT_EQ(gt_hex(r.f.get32(o + act::DEPTH)),
                      o == carried ? gt_hex(r.f.get32(S + act::DEPTH)) : "00000000");
        }
        r.expect_end(w.ends);
    }
}

// The opponent at X 0, height 1.0 (0x01000000), depth 0, half its height 0x100000: the goal height is
// 0x00900000 less an eighth of the distance (the lengths add here: |dx| + |dh| + |dd|).
TEST(St271SatelliteCarry, GoalAndSteering) {
    struct row {
        const char *name;
        // Starting X and X speed, then height, depth and depth speed. The height speed always
        // starts at 0.
        uint32_t x, vx, h, d, vd;
        uint32_t vx_after, vh_after, vd_after;
    } rows[] = {
        {"just below the goal", 0, 0, 0x007FFFF8, 0, 0, 0xFFFFE000, 0x00002000, 0xFFFFE000},
        {"the depth's distance counts", 0, 0, 0x007FFFF8, 0x800, 0, 0xFFFFE000, 0xFFFFE000, 0xFFFFE000},
        {"at the goal", 0, 0, 0x00800000, 0, 0, 0xFFFFE000, 0xFFFFE000, 0xFFFFE000},
        {"2.0 toward the goal stays", 0xFF000000, 0x00020000, 0x00800000, 0, 0, 0x00020000, 0xFFFFE000,
         0xFFFFE000},
        {"-2.0 away stays", 0x01000000, 0xFFFE0000, 0x00800000, 0, 0, 0xFFFE0000, 0xFFFFE000, 0xFFFFE000},
        {"depth below its goal", 0, 0, 0x00800000, 0xFFF00000, 0, 0xFFFFE000, 0xFFFFE000, 0x00002000},
        {"depth 2.0 toward its goal stays", 0, 0, 0x00800000, 0xFF000000, 0x00020000, 0xFFFFE000, 0xFFFFE000,
         0x00020000},
        {"depth just under 2.0 passes it", 0, 0, 0x00800000, 0xFF000000, 0x0001F000, 0xFFFFE000, 0xFFFFE000,
         0x00021000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        carry_rig r;
        // Phase 2 moves and steers without the approach test or the attack, so the speeds and the
        // number of absolute-value calls come from the steering alone.
        r.f.put8(S + act::PHASE, 2);
        r.f.put32(S + act::X, w.x);
        r.f.put32(S + act::VX, w.vx);
        r.f.put32(S + act::HEIGHT, w.h);
        r.f.put32(S + act::DEPTH, w.d);
        r.f.put32(S + act::VDEPTH, w.vd);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(S + act::DEPTH)), gt_hex(w.d + w.vd)) << "moved by the old speed";
        EXPECT_EQ(r.count(k0::F_0601BBBC), 5u) << "three differences and two lengths";
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VX)), gt_hex(w.vx_after));
        // For height 0x007FFFF8 the distance is 0x00800008, an eighth of it 0x00100001 and the
        // goal 0x007FFFFF, so the satellite climbs. A depth of 0x800 lowers the goal to 0x007FFEFF
        // and it sinks. Exactly at the goal counts as not below it, so the speed falls there as
        // well.
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VHEIGHT)), gt_hex(w.vh_after));
        // The limit of 2.0 is tested before the step is added: 0x00020000 stays as it is, while
        // 0x0001F000 still gets its 0x2000 and ends above the limit at 0x00021000.
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VDEPTH)), gt_hex(w.vd_after));
    }
}

// The entries inside the routine: 060A6414 with R14 and R13 pushed; the others inside the whole frame
// (R14 to R10, PR, three words) with the registers they name, in the attack (count 5) unless said.
TEST(St271SatelliteCarry, InnerEntries) {
    // set runs after the frame and the default registers are in place, so it may override R13 or
    // write the locals through R15. check runs once the routine has returned.
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(carry_rig &)> set, check;
    };
    const row rows[] = {
        {"after the first pushes", 0x060A6414u, [](carry_rig &) {},
         [](carry_rig &r) {
             EXPECT_EQ(r.f.get8(S + act::FACING), 0u);
             EXPECT_EQ(r.f.get16(S + act::MODE_TIMER), 6u);
         }},
        {"back from the height's absolute value", 0x060A6478u,
         [](carry_rig &r) {
             r.f.c.r[0] = 0x00300000;  // |dheight|, kept in the second local
             // The routine makes its next absolute-value call through R12, so an entry past the
             // point where it is loaded has to supply the address.
             r.f.c.r[12] = k0::F_0601BBBC;
             r.f.put32(S + act::DEPTH, 0x00200000);
             r.f.put32(OPP + act::DEPTH, 0x00100000);
         },
         [](carry_rig &r) {
             // The lengths add in the stub: the distance is dx + 0x300000 + ddepth; a 0x300000 taken from
             // R0 rather than the heights (0x00AA0000 apart) keeps the goal 0x30000 higher per 8.
             const auto lengths = calls_to(r.f, k0::F_060115A6);
             ASSERT_EQ(lengths.size(), 2u);
             EXPECT_EQ(gt_hex(lengths[0].r[5]), "00300000") << "the height from R0";
             EXPECT_EQ(gt_hex(lengths[1].r[5]), "00100000") << "then the depth's";
             EXPECT_EQ(calls_to(r.f, game::F_0606EA28).size(), 0u) << "the opponent kept in R13";
         }},
        {"back from the depth's absolute value, near", 0x060A65B8u,
         [](carry_rig &r) {
             r.f.put8(S + act::PHASE, 0);
             // One below 0x00400000 is near and 0x00400000 itself, in the next row, is far, so the
             // pair pins the comparison as strictly less.
             r.f.c.r[0] = 0x003FFFFF;
             r.f.c.r[11] = 0;
         },
         [](carry_rig &r) {
             EXPECT_EQ(r.f.get8(S + act::PHASE), 1u);
             EXPECT_EQ(r.f.get16(S + act::MODE_TIMER), 0u);
             EXPECT_EQ(r.count(game::F_060780CA), 0u);
         }},
        {"back from the depth's absolute value, far", 0x060A65B8u,
         [](carry_rig &r) {
             r.f.put8(S + act::PHASE, 0);
             r.f.c.r[0] = 0x00400000;
         },
         [](carry_rig &r) {
             EXPECT_EQ(r.f.get8(S + act::PHASE), 0u);
             EXPECT_EQ(r.f.get16(S + act::MODE_TIMER), 5u);
         }},
        {"the goal from R2 and R4", 0x060A64AAu,
         [](carry_rig &r) {
             r.f.c.r[2] = 0x02000000;  // the goal X beyond the satellite
             r.f.c.r[4] = 0x00800000;  // the distance: the goal height 0x00800000
             r.f.put32(S + act::X, 0);
             r.f.put32(S + act::HEIGHT, 0x007FFFF0);
         },
         [](carry_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(S + act::VX)), "00003000");
             EXPECT_EQ(gt_hex(r.f.get32(S + act::VHEIGHT)), "00002000");
         }},
        {"the move with the goals in the locals and R7", 0x060A64DCu,
         [](carry_rig &r) {
             r.f.put32(S + act::X, 0);
             r.f.put32(S + act::VX, 0x1000);
             r.f.put32(S + act::HEIGHT, 0x00800000);
             r.f.put32(S + act::DEPTH, 0x00100000);
             // The goals are fixed before the move but compared with the position after it: X goes
             // from 0 to 0x1000, which is past 0x800, so the speed drops by 0x2000 from 0x1000 to
             // 0xFFFFF000.
             r.f.put32(r.f.c.r[15], 0x00000800);      // the goal X, passed by the move
             r.f.put32(r.f.c.r[15] + 4, 0x00900000);  // the goal height, below
             r.f.c.r[7] = 0x00000000;                 // the goal depth from R7, not the opponent's
             r.f.put32(OPP + act::DEPTH, 0x00400000);
         },
         [](carry_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(S + act::X)), "00001000") << "moved first";
             EXPECT_EQ(gt_hex(r.f.get32(S + act::VX)), "FFFFF000") << "then steered back";
             EXPECT_EQ(gt_hex(r.f.get32(S + act::VHEIGHT)), "00002000");
             EXPECT_EQ(gt_hex(r.f.get32(S + act::VDEPTH)), "FFFFE000") << "past R7's goal";
         }},
        {"X's steering from R1, R3, R4 and R10", 0x060A650Eu,
         [](carry_rig &r) {
             r.f.c.r[1] = 0x00100000;
             r.f.c.r[3] = 0x00200000;  // the goal X beyond R1, not the satellite's X
             r.f.c.r[4] = 0x00010000;
             r.f.c.r[10] = 0x3000;
             r.f.c.r[7] = 0x00500000;
             // A decoy: the speed to be steered is already in R4, so the result has to be
             // 0x00010000 + 0x3000 and this value must be overwritten unread.
             r.f.put32(S + act::VX, 0x7777);
             r.f.put32(S + act::X, 0x00300000);
             r.f.put32(S + act::HEIGHT, 0x00800000);
             r.f.put32(r.f.c.r[15] + 4, 0x00700000);
             r.f.put32(S + act::DEPTH, 0x00100000);
         },
         [](carry_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(S + act::VX)), "00013000") << "R4 plus R10, no move";
             EXPECT_EQ(gt_hex(r.f.get32(S + act::X)), "00300000");
             EXPECT_EQ(gt_hex(r.f.get32(S + act::VHEIGHT)), "FFFFE000");
             EXPECT_EQ(gt_hex(r.f.get32(S + act::VDEPTH)), "00002000") << "short of R7's goal";
         }},
        {"X's steering at the limit", 0x060A650Eu,
         [](carry_rig &r) {
             r.f.c.r[1] = 0;
             r.f.c.r[3] = 0x00200000;
             r.f.c.r[4] = 0x00020000;
             r.f.c.r[10] = 0x3000;
         },
         [](carry_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(S + act::VX)), "00020000") << "kept at 2.0"; }},
        {"the depth past its goal", 0x060A658Cu,
         [](carry_rig &r) {
             r.f.c.r[4] = 0x00010000;
             r.f.c.r[10] = 0x3000;
             // R6 carries the lower limit, -2.0. The speed 0x00010000 is above it, so R10 is taken
             // off and leaves 0xD000.
             r.f.c.r[6] = 0xFFFE0000u;
         },
         [](carry_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(S + act::VDEPTH)), "0000D000"); }},
        {"the trail into R4's request", 0x060A65F6u, [](carry_rig &r) { r.f.c.r[4] = Q; },
         [](carry_rig &r) {
             EXPECT_EQ(r.count(game::F_060780CA), 1u);
             EXPECT_EQ(r.f.get16(Q + 50), 0x1850u);
             // This entry lies past the clearing of the facing, so the rig's 1 goes into the
             // request, where a run from the top gives 0.
             EXPECT_EQ(r.f.get8(Q + 55), 1u) << "the facing as it stands";
         }},
        {"after the allocation, no room", 0x060A6662u,
         [](carry_rig &r) {
             r.f.put32(S + 12, OLD);
             r.f.put16(S + act::MODE_TIMER, 32);
             // R0 stands for the allocation's result. It is stored in +12 even when it is 0, which
             // is why OLD is put there first.
             r.f.c.r[0] = 0;
         },
         [](carry_rig &r) {
             EXPECT_EQ(r.f.get32(S + 12), 0u);
             EXPECT_EQ(r.count(game::F_0606CCFC), 0u);
         }},
        {"after the allocation, an object", 0x060A6662u,
         [](carry_rig &r) {
             r.f.put16(S + act::MODE_TIMER, 32);
             r.f.c.r[0] = N;
         },
         [](carry_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(S + 12)), gt_hex(N));
             EXPECT_EQ(r.count(game::F_0606CCFC), 1u);
             EXPECT_EQ(gt_hex(r.f.get32(N + act::X)), "01000000") << "carried";
         }},
        {"the object's side", 0x060A66C0u,
         [](carry_rig &r) {
             r.f.c.r[0] = act::SAVED_SIDE;
             r.f.c.r[3] = 6;
             // In this stretch R13 names the new object rather than the opponent, so the default
             // set by the loop has to be replaced.
             r.f.c.r[13] = N;
         },
         [](carry_rig &r) {
             EXPECT_EQ(r.f.get8(N + act::SAVED_SIDE), 6u);
             EXPECT_EQ(gt_hex(r.f.get32(N + 8)), gt_hex(S));
             EXPECT_EQ(calls_to(r.f, game::F_0606F434)[0].r[5], N);
         }},
        {"the stats' delay slot, then the carry", 0x060A66C8u,
         [](carry_rig &r) {
             r.f.put32(S + 12, OLD);
             r.f.put16(S + act::MODE_TIMER, 40);
         },
         [](carry_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(OLD + act::X)), "01000000");
             EXPECT_EQ(r.f.get16(S + act::MODE_TIMER), 41u);
         }},
        {"the carried object's depth", 0x060A66F8u,
         [](carry_rig &r) {
             r.f.c.r[0] = act::DEPTH;
             // Differs from the satellite's own depth 0x00340000, so the value found in the object
             // must have come from the register.
             r.f.c.r[3] = 0x00770000;
             r.f.c.r[4] = OLD;
         },
         [](carry_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(OLD + act::DEPTH)), "00770000");
             EXPECT_EQ(r.f.get16(OWNER + act::GAUGE), 4u);
         }},
        {"the count's test, ending", 0x060A675Cu,
         [](carry_rig &r) {
             r.f.put16(S + act::MODE_TIMER, 97);
             r.f.c.r[0] = act::MODE_TIMER;
             // The bound compared with the count: 97 is above 96 and ends the attack, in line with
             // the run from the top where 96 goes on.
             r.f.c.r[2] = 96;
         },
         [](carry_rig &r) { r.expect_end(true); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        carry_rig r;
        sh2_ctx &c = r.f.c;
        r.f.put8(S + act::PHASE, 1);
        r.f.put16(S + act::MODE_TIMER, 5);
        const sh2_saves &sv = st271::SAVES_060A640E;
        // The first entry comes after two pushes only; the others have the routine's complete save
        // list on the stack.
        const int pushed = w.entry == 0x060A6414u ? 2 : sv.n;
        // The saved registers get the marks 0xE0, 0xE1 and so on in push order, while the PR slot
        // gets the sentinel, so that the routine's return ends the run.
        for (int k = 0; k < pushed; ++k) r.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
        // Room for the three local words below the saves. It has to be taken before set runs,
        // because some rows store goals through R15.
        if (pushed == sv.n) c.r[15] -= 12;
        const uint32_t sp = c.r[15] + 4 * pushed + (pushed == sv.n ? 12 : 0);
        // With the full frame the live PR is junk, so a return that failed to reload it from the
        // stack would miss the sentinel. After two pushes PR is not saved yet and has to be right
        // in the register.
        c.pr = pushed == sv.n ? 0x0BAD0000u : SH2_SENTINEL_PR;
        c.r[14] = S;
        c.r[13] = OPP;
        w.set(r);
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(sp));
        // The marks come back in R14 and R13 only if the pops mirror the pushes; an exit that took
        // the wrong number of words would also leave R15 off.
        EXPECT_EQ(c.r[14], 0xE0u);
        EXPECT_EQ(c.r[13], 0xE1u);
        w.check(r);
    }
}

}  // namespace
