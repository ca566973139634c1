// Fighter B's code held from VS.BIN's types 55/57 under the module's map: the air, command and limited
// command checks (which starter each case reaches, the facing it sets first, the completed flags it uses
// up, its answer), the glide, the level dash, the dash and the effect pair on frame 1 (also entered past its
// pushes).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/st271/st271.h"
#include "guest/vs/vs.h"
#include "runtime.h"

namespace {

constexpr uint32_t B = 0x060C3000u;
// The three checks are entered by address and share one table of rows, since each takes the
// fighter in R4 and answers in R0.
constexpr uint32_t AIR = 0x060A44E6u, COMMAND = 0x060A45C6u, LIMITED = 0x060A4860u;

// A completed flag's offset by recogniser slot.
constexpr uint32_t done(uint32_t slot) {
    // A slot takes 4 bytes and its completed flag is the third of them, so slot 3 has its flag at
    // COMMANDS + 14.
    return act::COMMANDS + 4 * slot + 2;
}

TEST(St271FighterBChecks, StartersByPadAndCommands) {
    struct row {
        const char *name;
        uint32_t entry, action, held, pressed, changed;
        std::vector<std::pair<uint32_t, uint32_t>> flags;  // slot, completed flag
        uint32_t call;                                     // 0: none
        int facing;                                        // -1: not written
        std::vector<uint32_t> used;                        // slots whose flag ends 0
        uint32_t r0;
    };
    // Rows with two completed slots pin the priority: with 1 and 14 both set, the starter of slot
    // 1 is reached and slot 14 keeps its flag for later. The last row completes slots that only
    // the full command check answers, so the limited one returns 0 and uses up nothing.
    const row rows[] = {
        {"air: held 0x02 in action 23", AIR, 23, 0x02, 0, 0, {{2, 1}}, game::F_0606AED8, -1, {}, 1},
        {"air: slot 3 dashes facing 1", AIR, 16, 0, 0, 0, {{3, 1}}, 0x060A205E, 1, {3}, 1},
        {"air: 0x04 with 0x20 held", AIR, 16, 0x20, 0x04, 0, {}, game::F_0606B0DE, -1, {}, 1},
        {"command: slot 1 first", COMMAND, 16, 0, 0, 0x05, {{1, 1}, {14, 1}}, game::F_0606C55E, -1, {1}, 1},
        {"command: slot 14 with 0x05 is variant 2",
         COMMAND,
         16,
         0,
         0,
         0x05,
         {{14, 1}},
         0x060A2476,
         -1,
         {14},
         1},
        {"command: slot 14 with 0x1001 is variant 1",
         COMMAND,
         16,
         0,
         0,
         0x1001,
         {{14, 1}},
         0x060A2444,
         -1,
         {14},
         1},
        {"command: slot 8 before slot 12", COMMAND, 16, 0, 0, 0x01, {{8, 1}, {12, 1}}, 0x060A2304, 0, {8}, 1},
        {"command: 0x04 with slot 11", COMMAND, 16, 0, 0, 0x04, {{11, 1}}, 0x060A22D8, 1, {11}, 1},
        {"command: nothing completed", COMMAND, 16, 0, 0, 0x1005, {}, 0, -1, {}, 0},
        {"limited: slot 13 with 0x01", LIMITED, 16, 0, 0, 0x01, {{13, 1}}, 0x060A237C, 1, {13}, 1},
        {"limited: slot 12 with 0x04", LIMITED, 16, 0, 0, 0x04, {{12, 1}}, 0x060A23AE, 0, {12}, 1},
        {"limited: slots 8 to 11 are not its own", LIMITED, 16, 0, 0, 0x05, {{8, 1}, {11, 1}}, 0, -1, {}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        // All these starters are stubbed, so a wrong choice is recorded as a different address and
        // does not run on into the starter's own code.
        for (uint32_t a :
             {0x060A202Cu,      0x060A205Eu,      0x060A2090u,      0x060A20F6u,      0x060A2160u,
              0x060A2192u,      0x060A21C4u,      0x060A21F6u,      0x060A2228u,      0x060A225Au,
              0x060A229Cu,      0x060A22D8u,      0x060A2304u,      0x060A2342u,      0x060A237Cu,
              0x060A23AEu,      0x060A2414u,      0x060A2444u,      0x060A2476u,      0x060A24A8u,
              game::F_0606AFA2, game::F_0606AED8, game::F_0606B0DE, game::F_0606B0BC, game::F_0606C55E,
              game::F_0606E0E0})
            f.stub(a);
        f.fill(B, B + 448, 0);
        // 7 is neither of the two facings, so a check that leaves the facing alone can be told
        // from one that writes 0 or 1.
        f.put8(B + act::FACING, 7);
        f.put8(B + act::ACTION, w.action);
        f.put16(B + act::HELD, w.held);
        f.put16(B + act::PRESSED, w.pressed);
        f.put16(B + act::CHANGED, w.changed);
        for (const auto &k : w.flags) f.put8(B + done(k.first), k.second);
        f.c.r[4] = B;
        f.run(w.entry);
        std::vector<uint32_t> got;
        // F_0606E0E0 is not counted as a starter, but the loop below still requires it to be given
        // the fighter.
        for (const call_rec &r : f.calls)
            if (r.addr != game::F_0606E0E0) got.push_back(r.addr);
        // Comparing the whole list also fails when a second starter is called after the right one.
        EXPECT_EQ(got, w.call ? std::vector<uint32_t>{w.call} : std::vector<uint32_t>{});
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(B));
        // Only the low byte of R0 is the answer, so the upper bits are masked off.
        EXPECT_EQ(f.c.r[0] & 0xFFu, w.r0);
        EXPECT_EQ(f.get8(B + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        for (const auto &k : w.flags) {
            bool used = false;
            for (uint32_t u : w.used) used = used || u == k.first;
            // A completed flag that was not used must keep its value, since clearing it would lose
            // a command the player has finished.
            EXPECT_EQ(f.get8(B + done(k.first)), used ? 0u : k.second) << "slot " << k.first;
        }
    }
}

}  // namespace

namespace {

// The glide held from VS.BIN's types 55/57: a pair of drifting objects 20.0 on either side on every fourth
// tick, the move along the facing and the speed's change, the standing action at the end with the checks
// asked for again.
TEST(St271FighterBGlide, PairsMoveAndEnd) {
    struct row {
        const char *name;
        uint16_t ticks;
        uint8_t facing, anim_end;
        int pairs;
        uint32_t x_after;
    };
    // Ticks 0 and 4 give a pair and tick 5 does not. The last row still moves by 0x00030000, so
    // the end of the animation does not skip the move.
    const row rows[] = {
        {"tick 4, facing 0", 4, 0, 0, 1, 0x01030000},
        {"tick 5: no pair", 5, 0, 0, 0, 0x01030000},
        {"facing 1 moves back", 0, 1, 0, 1, 0x00FD0000},
        {"the animation's end", 1, 0, 1, 0, 0x01030000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        st271_runtime(f);
        f.stub(game::F_060783EC);
        f.stub(game::F_0606AA00);
        f.fill(B, B + 448, 0);
        f.put16(B + act::FRAME_TIMER, w.ticks);
        f.put8(B + act::FACING, w.facing);
        f.put8(B + act::ANIM_END, w.anim_end);
        f.put16(B + act::SCALE, 0x100);
        f.put32(B + act::X, 0x01000000);
        f.put32(B + act::VX, 0x00030000);
        f.c.r[4] = B;
        f.run(0x060A2AACu);
        const auto spawns = calls_to(f, game::F_060783EC);
        // Each pair is two calls to the spawner, both given the same request block.
        ASSERT_EQ(spawns.size(), 2u * (size_t)w.pairs);
        for (const call_rec &r : spawns) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(game::SPAWN_REQUEST));
        if (w.pairs) {
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 50), 0x1840u);
            // Because the block is shared, only the second request can still be read after the
            // run. It lies 20.0 ahead, at 0x01140000 for facing 0 and 0x00EC0000 for facing 1; the
            // first one's position is not checked.
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 4)),
                      gt_hex(w.facing ? 0x01000000u - 0x00140000u : 0x01000000u + 0x00140000u))
                << "the second object, on the other side";
        }
        EXPECT_EQ(gt_hex(f.get32(B + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(calls_to(f, game::F_0606AA00).size(), w.anim_end ? 1u : 0u);
        // Besides standing, the end sets RERUN and writes 7 to CHECKS; on other ticks both must
        // stay 0.
        EXPECT_EQ(f.get8(B + act::RERUN), w.anim_end ? 1u : 0u);
        EXPECT_EQ(f.get8(B + act::CHECKS), w.anim_end ? 7u : 0u);
    }
}

}  // namespace

namespace {

// The particle burst held from VS.BIN's types 55/57: on frame 0 every second tick a sound and a particle
// (two draws) by a tail jump; on later frames the flight along the facing, landing on the floor.
TEST(St271FighterBBurst, ParticlesAndLanding) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t ticks;
        uint32_t height;
        bool particle, lands;
    };
    // The last row reaches the floor exactly: 0x007F0000 + 0x00010000 = 0x00800000. Meeting the
    // floor is therefore enough to land, without passing it.
    const row rows[] = {
        {"frame 0, tick 2: a particle", 0, 2, 0x00400000, true, false},
        {"frame 0, tick 3: nothing", 0, 3, 0x00400000, false, false},
        {"frame 1 in the air", 1, 0, 0x00400000, false, false},
        {"frame 1 reaching the floor", 1, 0, 0x007F0000, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        st271_runtime(f);
        // Both scripted draws carry bits above the part that is used: 0x1401 counts as 0x001 and
        // 0x0C00 as 0x400 in the results checked below.
        f.random_script({0x1401, 0x0C00});
        for (uint32_t a : {k0::F_060082B4, game::F_06077FFC, game::F_0606ACC0}) f.stub(a);
        f.fill(B, B + 448, 0);
        f.put8(B + act::FRAME, w.frame);
        f.put16(B + act::FRAME_TIMER, w.ticks);
        f.put32(B + act::FLOOR, 0x00800000);
        f.put32(B + act::HEIGHT, w.height);
        f.put32(B + act::VHEIGHT, 0x00010000);
        f.put32(B + act::X, 0x01000000);
        f.put32(B + act::VX, 0x00020000);
        f.put16(B + act::SCALE, 0x100);
        f.put16(B + act::SCALE_X, 0x100);
        f.put16(B + act::SCALE_Y, 0x100);
        f.put16(B + act::DEPTH_BIAS, 0x20);
        f.c.r[4] = B;
        f.run(0x060A3954u);
        const auto fx = calls_to(f, game::F_06077FFC);
        ASSERT_EQ(fx.size(), w.particle ? 1u : 0u);
        // The number of draws matters as well as their values, since an extra one would shift the
        // random sequence for everything after it.
        EXPECT_EQ(f.draws(), w.particle ? 2 : 0);
        if (w.particle) {
            const uint32_t q = game::SPAWN_REQUEST;
            EXPECT_EQ(calls_to(f, k0::F_060082B4).at(0).r[4], 54u);
            EXPECT_EQ(gt_hex(fx[0].r[4]), gt_hex(q));
            EXPECT_EQ(gt_hex(fx[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            // 0x100 * 0x3000 is 48.0, so the particle lies at 0x00100000, above the fighter's
            // 0x00400000.
            EXPECT_EQ(gt_hex(f.get32(q + 8)), gt_hex(0x00400000u - 0x100u * 0x3000u));
            EXPECT_EQ(gt_hex(f.get32(q + 16)), gt_hex(0u - 0x100u * 0x001u));
            // The second draw is centred by taking off 0x400, so a draw of 0x400 gives no speed in
            // this direction.
            EXPECT_EQ(gt_hex(f.get32(q + 20)), gt_hex((0x400u - 0x400u) * 0x100u));
            EXPECT_EQ(f.get16(q + 42), 0x200u);
            EXPECT_EQ(f.get8(q + 52), 66u);
            EXPECT_EQ(f.get8(q + 54), 1u);
            EXPECT_EQ(f.get16(q + 50), 0x1840u);
            // One less than the fighter's 0x20, as for the particle of the steerable flight.
            EXPECT_EQ(f.get16(q + 46), 0x1Fu);
        }
        const auto land = calls_to(f, game::F_0606ACC0);
        ASSERT_EQ(land.size(), w.lands ? 1u : 0u);
        // Frame 0 is left out because its rows are about the particle; the later frames move by
        // the speed and, on landing, sit exactly at FLOOR.
        if (w.frame != 0) {
            EXPECT_EQ(gt_hex(f.get32(B + act::X)), "01020000");
            EXPECT_EQ(gt_hex(f.get32(B + act::HEIGHT)),
                      gt_hex(w.lands ? 0x00800000u : w.height + 0x00010000u));
        }
    }
}

}  // namespace

namespace {

// The dash held from VS.BIN's types 55/57: the speed by animation frame, the cut to frame 10 on contact
// in frame 9, the braking and its stop below 1.0, the standing action after the last move.
TEST(St271FighterBDash, SpeedByFrameCutAndStop) {
    struct row {
        const char *name;
        uint8_t frame, contacts, facing, anim_end;
        uint16_t ticks;
        uint32_t vx, ax;  // before
        uint32_t x_after, vx_after, ax_after;
        uint8_t frame_after;
        uint16_t ticks_after;
    };
    constexpr uint32_t X = 0x01000000u;
    // A contact with bit 0x08 in frame 9 moves on to frame 10 and runs that frame's first tick in
    // the same call, so both rows end alike: a move of 8.0, then 0x80000 - 0x4000 = 0x7C000. While
    // braking, 0x14000 falls to 0x10000 and is kept, but 0x10000 falls to 0xC000, below 1.0, and
    // both speed and acceleration become 0.
    const row rows[] = {
        {"frame 3: 4.0 whatever the speed", 3, 0, 0, 0, 2, 0x123456, 0x777, X + 0x40000, 0x40000, 0, 3, 2},
        {"frame 8 ignores the contact", 8, 0x08, 0, 0, 1, 0, 0, X + 0x40000, 0x40000, 0, 8, 1},
        {"frame 9: 16.0 facing 1", 9, 0x07, 1, 0, 3, 0, 0, X - 0x100000, 0x100000, 0, 9, 3},
        {"frame 9 cut by contact", 9, 0x08, 0, 0, 3, 0, 0, X + 0x80000, 0x7C000, 0xFFFFC000u, 10, 0},
        {"frame 10, first tick", 10, 0, 0, 0, 0, 0, 0, X + 0x80000, 0x7C000, 0xFFFFC000u, 10, 0},
        {"braking keeps 1.0", 12, 0, 0, 0, 4, 0x14000, 0xFFFFC000u, X + 0x14000, 0x10000, 0xFFFFC000u, 12, 4},
        {"braking stops below 1.0", 12, 0, 0, 0, 4, 0x10000, 0xFFFFC000u, X + 0x10000, 0, 0, 12, 4},
        {"a negative speed never stops", 12, 0, 0, 0, 4, 0xFFFFC000u, 0, X - 0x4000, 0xFFFFC000u, 0, 12, 4},
        {"the last call moves, then stands", 12, 0, 0, 1, 4, 0x20000, 0, X + 0x20000, 0x20000, 0, 12, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        st271_runtime(f);
        f.stub(game::F_0606AA00);
        // The absolute value is taken as unsigned, as in the fan's rig, so that the lowest
        // negative number is defined too.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(B, B + 448, 0);
        f.put8(B + act::FRAME, w.frame);
        f.put16(B + act::FRAME_TIMER, w.ticks);
        f.put8(B + act::CONTACTS, w.contacts);
        f.put8(B + act::FACING, w.facing);
        f.put8(B + act::ANIM_END, w.anim_end);
        f.put32(B + act::X, X);
        f.put32(B + act::HEIGHT, 0x00500000);
        // A rise of 1.0 is given in every row, and the height checked below is the same in all of
        // them: the vertical move does not depend on the frame or on the contact.
        f.put32(B + act::VHEIGHT, 0xFFFF0000u);
        f.put32(B + act::VX, w.vx);
        f.put32(B + act::AX, w.ax);
        f.c.r[4] = B;
        f.run(st271::F_060A3768);
        // The move uses the speed from before the braking, which is why 0x14000 is still covered
        // in the tick that lowers it to 0x10000.
        EXPECT_EQ(gt_hex(f.get32(B + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(f.get32(B + act::HEIGHT)), gt_hex(0x004F0000u));
        EXPECT_EQ(gt_hex(f.get32(B + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(f.get32(B + act::AX)), gt_hex(w.ax_after));
        EXPECT_EQ(f.get8(B + act::FRAME), w.frame_after);
        // The tick changes only in the row that is cut, from 3 to 0. Stepping it otherwise is not
        // the dash's task.
        EXPECT_EQ(f.get16(B + act::FRAME_TIMER), w.ticks_after);
        const auto stands = calls_to(f, game::F_0606AA00);
        ASSERT_EQ(stands.size(), w.anim_end ? 1u : 0u);
        if (w.anim_end) {
            EXPECT_EQ(gt_hex(stands[0].r[4]), gt_hex(B));
        }
    }
}

}  // namespace

namespace {

// The level dash held from VS.BIN's types 55/57: sound 54 and a drifting object 8.0 ahead and 52.0 up on
// every tick, the move with the old speed, and at the animation's end the fall alone.
TEST(St271FighterBLevelDash, ObjectMoveAndFall) {
    struct row {
        const char *name;
        uint8_t facing, anim_end;
        uint32_t obj_x, x_after;
    };
    constexpr uint32_t X = 0x01000000u;
    // In the end row X stays where it was and no object is expected, so the end is tested before
    // the sound, the object and the move.
    const row rows[] = {
        {"facing 0: ahead is +X", 0, 0, X + 0x80000, X + 0x30000},
        {"facing 1: ahead is -X", 1, 0, X - 0x80000, X - 0x30000},
        {"the animation's end: the fall alone", 0, 1, 0, X},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        st271_runtime(f);
        for (uint32_t a : {k0::F_060082B4, game::F_060787A4, game::F_0606AD8C}) f.stub(a);
        f.fill(B, B + 448, 0);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0);
        f.put8(B + act::FACING, w.facing);
        f.put8(B + act::ANIM_END, w.anim_end);
        f.put16(B + act::SCALE, 0x100);
        f.put16(B + act::SCALE_X, 0x100);
        f.put16(B + act::SCALE_Y, 0x100);
        f.put16(B + act::DEPTH_BIAS, 5);
        f.put32(B + act::X, X);
        f.put32(B + act::HEIGHT, 0x00800000);
        f.put32(B + act::VX, 0x30000);
        // With an acceleration of 0x8000 the order can be seen: X moves by the old 0x30000, and
        // the speed is 0x38000 only afterwards.
        f.put32(B + act::AX, 0x8000);
        f.c.r[4] = B;
        f.run(0x060A2B8Eu);
        const auto falls = calls_to(f, game::F_0606AD8C);
        ASSERT_EQ(falls.size(), w.anim_end ? 1u : 0u);
        EXPECT_EQ(calls_to(f, k0::F_060082B4).size(), w.anim_end ? 0u : 1u);
        const auto spawns = calls_to(f, game::F_060787A4);
        ASSERT_EQ(spawns.size(), w.anim_end ? 0u : 1u);
        EXPECT_EQ(gt_hex(f.get32(B + act::X)), gt_hex(w.x_after));
        if (w.anim_end) {
            EXPECT_EQ(gt_hex(falls[0].r[4]), gt_hex(B));
            // On the last call the acceleration is not applied either.
            EXPECT_EQ(gt_hex(f.get32(B + act::VX)), gt_hex(0x30000u));
            continue;
        }
        EXPECT_EQ(gt_hex(spawns[0].r[4]), gt_hex(game::SPAWN_REQUEST));
        // The object is placed from X as it was before the move, 8.0 ahead of it.
        EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 4)), gt_hex(w.obj_x));
        // 52.0 above the fighter is 0x00800000 - 0x00340000 = 0x004C0000.
        EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 8)), gt_hex(0x00800000u - 0x340000u));
        EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 46), 4u);
        EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 50), 0x1840u);
        EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 52), 66u);
        EXPECT_EQ(gt_hex(f.get32(B + act::VX)), gt_hex(0x38000u));
    }
}

// The effect pair: on frame 1's first tick two requests at one point 72.0 along the facing and 48.0 up
// at scale 1.0, action 17 with +174 - 1 through the plain spawner, then action 5 with +174 through the
// second by a jump; at the animation's end action 18 by a jump; otherwise nothing.
TEST(St271FighterBPair, TwoEffectsOnFrame1) {
    constexpr uint32_t REQ = game::SPAWN_REQUEST, X = 0x01000000u, H = 0x00800000u;
    const struct {
        const char *name;
        uint8_t facing, frame, end;
        uint16_t tick;
        uint32_t x;  // 0: no pair
    } rows[] = {
        {"facing 0", 0, 1, 0, 0, X + 0x480000},
        {"facing 1", 1, 1, 0, 0, X - 0x480000},
        {"tick 1", 0, 1, 0, 1, 0},
        {"frame 2", 0, 2, 0, 0, 0},
        {"the end wins", 0, 1, 1, 0, 0},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        for (uint32_t a : {game::F_06077FFC, game::F_060780CA, game::F_0606AA36}) f.stub(a);
        f.fill(B, B + 448, 0);
        // 0xEE marks the fields of the request that the pair leaves alone.
        f.fill(REQ, REQ + 56, 0xEE);
        f.put32(B + act::X, X);
        f.put32(B + act::HEIGHT, H);
        f.put32(B + act::DEPTH, 0x00200000);
        f.put16(B + act::SCALE, 0x100);
        f.put16(B + act::DEPTH_BIAS, 10);
        f.put8(B + act::FACING, w.facing);
        f.put8(B + act::FRAME, w.frame);
        f.put16(B + act::FRAME_TIMER, w.tick);
        f.put8(B + act::ANIM_END, w.end);
        std::vector<std::pair<uint8_t, uint16_t>> seen;  // the action and +46 at each spawner
        // Both requests go through one block, so the fields that differ between them have to be
        // read while each spawner is being called.
        auto look = [&f, &seen](sh2_ctx &) {
            seen.push_back({(uint8_t)f.get8(REQ + 52), (uint16_t)f.get16(REQ + 46)});
        };
        // These stubs take the place of the plain ones set above for the same two spawners.
        f.stub(game::F_06077FFC, look);
        f.stub(game::F_060780CA, look);
        f.c.r[4] = B;
        f.run(0x060A33C6u);
        EXPECT_EQ(calls_to(f, game::F_0606AA36).size(), w.end ? 1u : 0u);
        if (w.x == 0) {
            EXPECT_TRUE(seen.empty());
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), "EEEEEEEE");
            continue;
        }
        // The first request gets 10 - 1 = 9 at +46 and the second the fighter's own 10; the order
        // of the entries is the order of the calls.
        EXPECT_EQ(seen, (std::vector<std::pair<uint8_t, uint16_t>>{{17, 9}, {5, 10}}));
        EXPECT_EQ(gt_hex(calls_to(f, game::F_060780CA).at(0).pr), gt_hex(SH2_SENTINEL_PR))
            << "the second by a jump";
        // The remaining fields are read after the run and so show what the second spawner was
        // given. X lies 72.0 along the facing, 0x01480000 for facing 0.
        EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(REQ + 8)), gt_hex(H - 0x300000));
        EXPECT_EQ(gt_hex(f.get32(REQ + 12)), "00200000");
        EXPECT_EQ(gt_hex(f.get32(REQ + 16)), "00000000");
        EXPECT_EQ(gt_hex(f.get32(REQ + 36)), "00000000");
        // The long word at 0 and the words at 40 and 48 must not be written. The effect spawner
        // copies the first of these as the owner but not the other two.
        EXPECT_EQ(gt_hex(f.get32(REQ + 0)), "EEEEEEEE");
        EXPECT_EQ(f.get16(REQ + 40), 0xEEEEu);
        EXPECT_EQ(f.get16(REQ + 48), 0xEEEEu);
        EXPECT_EQ(f.get16(REQ + 42), 0x100u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1850u);
        EXPECT_EQ(f.get8(REQ + 54), 0u);
        EXPECT_EQ(f.get8(REQ + 55), w.facing);
    }
}

// 060A33CE: past the pushes, with the fighter still in R4 and R0 = 88 (the end flag's offset, used as it
// stands): the pair on frame 1's first tick, the end by a jump, and the frame popped either way.
TEST(St271FighterBPair, EntryPastThePushes) {
    constexpr uint32_t REQ = game::SPAWN_REQUEST;
    // r0 is the offset whose byte the code takes for the end flag. The last row points it at the
    // frame byte, which is 1, so the end is taken although ANIM_END is 0.
    const struct {
        const char *name;
        uint8_t end;
        uint32_t r0;
        size_t spawns, ends;
    } rows[] = {
        {"R0 = 88, frame 1: the pair", 0, act::ANIM_END, 2, 0},
        {"R0 = 88, the end flag set: action 18", 1, act::ANIM_END, 0, 1},
        {"R0 at the frame byte (1): the end as R0 reads it", 0, act::FRAME, 0, 1},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        for (uint32_t a : {game::F_06077FFC, game::F_060780CA, game::F_0606AA36}) f.stub(a);
        f.fill(B, B + 448, 0);
        f.fill(REQ, REQ + 56, 0xEE);
        f.put16(B + act::SCALE, 0x100);
        f.put8(B + act::FRAME, 1);
        f.put8(B + act::ANIM_END, w.end);
        // The save list comes from the vs module, because this routine uses the same set of pushes
        // as the one listed there.
        const sh2_saves &sv = vs::SAVES_0606E520;
        for (int k = 0; k < sv.n; ++k) f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
        const uint32_t sp = f.c.r[15] + 4 * sv.n;
        // R13 holds junk, so the code after this entry has to take the fighter from R4 and not
        // from a register set up earlier.
        f.c.r[4] = B, f.c.r[13] = 0x0BAD0000u, f.c.r[0] = w.r0;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A33CEu)), gt_hex(SH2_SENTINEL_PR));
        // The frame must be popped on both ways out, the jump to the second spawner and the jump
        // to the end.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        // 0xE1 is the value pushed second, which shows that R13 came back from its own slot.
        EXPECT_EQ(f.c.r[13], 0xE1u) << "R13 restored";
        // The calls of the two spawners are added up: 2 when the pair is made, 0 when the end is
        // taken.
        EXPECT_EQ(calls_to(f, game::F_06077FFC).size() + calls_to(f, game::F_060780CA).size(), w.spawns);
        const auto ends = calls_to(f, game::F_0606AA36);
        ASSERT_EQ(ends.size(), w.ends);
        if (w.ends) {
            EXPECT_EQ(gt_hex(ends[0].r[4]), gt_hex(B)) << "the fighter from R4";
        }
    }
}

}  // namespace
