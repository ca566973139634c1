// Kind A's motion modes 26 and 27, ST251.BIN's bodies that ST211.BIN holds 0x788 higher: mode 26's
// objects by animation frame (with the registers it keeps for its inner entries), mode 27's move, object
// and landing, and the entries inside. Each holder's test names its module, its shift and the module's
// address of the effect object's spawner (which its map places apart from the modes); the addresses below
// are the model's.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace kind_a_swing_cases {

// REQ is one fixed request record that the mode refills for each object, so its contents must be
// read while the spawner is being called.
constexpr uint32_t A = 0x060C1000u, REQ = game::SPAWN_REQUEST;
constexpr uint32_t SWING = 0x0609C530u, AIR = 0x0609CABEu;
// 1.0 in the 16.16 fixed point of positions and speeds.
constexpr int32_t M = 0x10000;

// Runs a mode with the spawner replaced by a recorder. Entry n of each list belongs to the nth
// object, so the lists always have equal length. The recorder captures this, so a rig must stay
// where it was built and not be copied or moved.
struct spawn_rig {
    guest_fixture f;
    std::vector<uint32_t> xs, hs, v44, r11s, r12s;
    spawn_rig(const stage_held_at &k, uint32_t spawner) : f(k.m) {
        for (uint32_t s : {game::F_0606AA00, game::F_0606ACC0}) f.stub(s);
        f.stub(spawner, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REQ));
            // Copied at call time, because the next object overwrites the same request and only
            // the last one could be read after the run.
            xs.push_back(f.get32(c.r[4] + 4));
            hs.push_back(f.get32(c.r[4] + 8));
            v44.push_back(f.get16(c.r[4] + 44));
            // R11 and R12 are kept to show what the mode holds in them between spawns;
            // entries_inside has to supply the same values by hand.
            r11s.push_back(c.r[11]);
            r12s.push_back(c.r[12]);
            c.r[0] = 0;
        });
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, 100 * M);
        f.put32(A + act::HEIGHT, 200 * M);
        // Heights grow downward: the floor at 300.0 lies 100.0 below the actor at 200.0, so the
        // landing needs a row that starts lower.
        f.put32(A + act::FLOOR, 300 * M);
        f.put32(A + act::DEPTH, 16 * M);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        // The two colours differ so that the look written to the request tells which one was used:
        // 0x1821 from this one, 0x1842 from the other.
        f.put16(A + act::BASE_COLOUR, 0x21);
        f.put16(A + act::COLOUR, 0x42);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.c.r[4] = A;
    }
};

// Offsets k / 256 units in front (facing 0: +X) and up.
inline uint32_t ahead(uint32_t k) {
    // k is multiplied by the rig's scale of 0x100, so ahead(0x2800) is 100.0 + 40.0 = 140.0. It
    // holds only for facing 0 and the rig's starting X.
    return (uint32_t)(100 * M) + 0x100u * k;
}
// Up is subtracted, as heights grow downward: up(0x1400) is 200.0 - 20.0 = 180.0.
inline uint32_t up(uint32_t k) {
    return (uint32_t)(200 * M) - 0x100u * k;
}

inline void patterns(const stage_held_at &k, uint32_t spawner) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        std::vector<uint32_t> xs, hs, v44;
        uint32_t r11, r12;  // at each spawn
    };
    const uint32_t Y = 200 * M;
    // In frames 1 to 4 the first pair is raised and carries R11's value at offset 44, while the
    // second pair sits at the actor's own height with 0 there. Frames 6 and 7 make one pair only,
    // and R12 holds the second object's X offset, 0x3C00 or 60.0 ahead.
    const row rows[] = {
        {"frame 1",
         1,
         0,
         {ahead(0), ahead(0x2800), ahead(0x1400), ahead(0x4000)},
         {up(0x1400), up(0x1400), Y, Y},
         {0x180, 0x180, 0, 0},
         0x180,
         0},
        {"frame 2",
         2,
         0,
         {ahead(0), ahead(0x2800), ahead(0x2000), ahead(0x5000)},
         {up(0x1400), up(0x1400), Y, Y},
         {0x180, 0x180, 0, 0},
         0x180,
         0},
        {"frame 3",
         3,
         0,
         {ahead(0x1000), ahead(0x3800), ahead(0x4800), ahead(0x7000)},
         {up(0x1800), up(0x1800), Y, Y},
         {0x140, 0x140, 0, 0},
         0x140,
         0},
        {"frame 4",
         4,
         0,
         {ahead(0x1000), ahead(0x3800), ahead(0x6000), ahead(0x9000)},
         {up(0x1800), up(0x1800), Y, Y},
         {0x140, 0x140, 0, 0},
         0x140,
         0},
        {"frame 6",
         6,
         0,
         {ahead(0x1400), ahead(0x3C00)},
         {up(0x2C00), up(0x2C00)},
         {0x100, 0x100},
         0x140,
         0x3C00},
        {"frame 7: the second by the tail jump",
         7,
         0,
         {ahead(0x1400), ahead(0x3C00)},
         {up(0x3C00), up(0x3C00)},
         {0xC0, 0xC0},
         0x140,
         0x3C00},

        {"frame 2, a later tick: none", 2, 1, {}, {}, {}, 0, 0},
        {"frame 0: none", 0, 0, {}, {}, {}, 0, 0},
        {"frame 9: none", 9, 0, {}, {}, {}, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spawn_rig h(k, spawner);
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put16(A + act::FRAME_TIMER, w.timer);
        h.f.run(k.at(SWING));
        EXPECT_EQ(h.xs, w.xs);
        EXPECT_EQ(h.hs, w.hs);
        EXPECT_EQ(h.v44, w.v44);
        // The registers the inner entries take, at every spawn but the tail jump's (the frame popped).
        for (size_t n = 0; n + (w.frame == 7 ? 1 : 0) < h.xs.size(); ++n) {
            // The tail jump's allowance is added to n instead of being taken from size(), which is
            // unsigned and would wrap round on an empty list.
            EXPECT_EQ(gt_hex(h.r11s[n]), gt_hex(w.r11)) << n;
            EXPECT_EQ(gt_hex(h.r12s[n]), gt_hex(w.r12)) << n;
        }
        // Checked on the rows without objects too, so the mode must fill the request's common
        // fields before it looks at the frame and timer.
        EXPECT_EQ(h.f.get16(REQ + 50), 0x1821u) << "the base look";
        EXPECT_EQ(h.f.get8(REQ + 52), 0xFFu);
        EXPECT_EQ(h.f.get32(REQ + 12), (uint32_t)(16 * M));
        if (w.frame == 7) {
            // The second object by the tail jump.
            EXPECT_EQ(h.f.get32(REQ + 4), ahead(0x3C00));
            // The spawner is the last call and sees the PR the mode was entered with, so it
            // returns straight to the mode's caller.
            EXPECT_EQ(h.f.calls.back().pr, h.f.entry.pr);
        }
    }
    spawn_rig h(k, spawner);
    h.f.put8(A + act::ANIM_END, 1);
    // Frame 1 at timer 0 would make four objects, so the single call below shows that the
    // animation's end is tested first and skips them.
    h.f.put8(A + act::FRAME, 1);
    h.f.run(k.at(SWING));
    ASSERT_EQ(h.f.calls.size(), 1u);
    EXPECT_EQ(h.f.calls[0].addr, game::F_0606AA00);
}

// Checks one tick in order: speed, position, object, landing. The object is placed from the moved
// position, and the landing comes last.
inline void air_attack(const stage_held_at &k, uint32_t spawner) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        int32_t height;
        bool spawns, lands;
    };
    // Frame 0x81 would pass an unsigned test for not being 0, and is rejected as negative. The
    // last row starts at 297.0 and falls 3.0 to exactly 300.0, so reaching the floor already
    // counts as landing.
    const row rows[] = {
        {"frame 1: an object after the move", 1, 0, 200 * M, true, false},
        {"frame 4, facing 1", 4, 1, 200 * M, true, false},
        {"frame 5: none", 5, 0, 200 * M, false, false},
        {"frame 0x81 (negative): none", 0x81, 0, 200 * M, false, false},
        {"landing on a spawn tick: the object first", 2, 0, 300 * M - 3 * M, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spawn_rig h(k, spawner);
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put8(A + act::FACING, w.facing);
        h.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        h.f.put32(A + act::VX, 2 * M);
        h.f.put32(A + act::VHEIGHT, 2 * M);
        h.f.put32(A + act::AHEIGHT, M);
        h.f.run(k.at(AIR));
        // VX is 2.0 in both cases; facing 1 subtracts it, so X goes from 100.0 to 98.0 instead of
        // 102.0.
        const int32_t x = w.facing ? 98 * M : 102 * M;
        EXPECT_EQ(h.f.get32(A + act::X), (uint32_t)x);
        // Acceleration is added before the move: the speed goes from 2.0 to 3.0 and the height
        // then changes by 3.0, not 2.0.
        EXPECT_EQ(h.f.get32(A + act::VHEIGHT), (uint32_t)(3 * M));
        EXPECT_EQ(h.f.get32(A + act::HEIGHT), (uint32_t)(w.height + 3 * M));
        ASSERT_EQ(h.xs.size(), w.spawns ? 1u : 0u);
        if (w.spawns) {
            // d is -1 for facing 0 and 1 for facing 1, and the object stands 0x100 * 0x2000 = 32.0
            // in front: 102.0 + 32.0 = 134.0, or 98.0 - 32.0 = 66.0. Its height is 203.0 - 32.0 =
            // 171.0 for an actor that started at 200.0.
            const int32_t d = 2 * w.facing - 1;
            EXPECT_EQ(h.xs[0], (uint32_t)(x - d * 0x100 * 0x2000));
            EXPECT_EQ(h.hs[0], (uint32_t)(w.height + 3 * M - 0x100 * 0x2000));
            EXPECT_EQ(h.v44[0], 0x140u);
            EXPECT_EQ(h.f.get16(REQ + 50), 0x1842u) << "the current look";
        }
        // Looks at the last call only, which also proves the order on the row that both spawns and
        // lands.
        const bool landed = !h.f.calls.empty() && h.f.calls.back().addr == game::F_0606ACC0;
        EXPECT_EQ(landed, w.lands);
        if (landed) {
            // R4 pointed at the request for the spawner, so it must be loaded with the actor again
            // before the landing routine.
            EXPECT_EQ(gt_hex(h.f.calls.back().r[4]), gt_hex(A)) << "the actor lands, not the request";
        }
    }
}

// The entries inside both modes (the model's addresses), each with the registers and frame the code has
// there; a holder runs those it has.
inline void entries_inside(const stage_held_at &k, uint32_t spawner,
                           std::initializer_list<uint32_t> entries) {
    // The machine state at one inner entry and the objects still to come from there; the registers
    // not listed are the same for every row and set below.
    struct row {
        uint32_t entry;
        uint8_t frame;
        size_t pushed;  // the frame words already pushed
        uint32_t r0, r1, r2, r4, r11, r12;
        std::vector<uint32_t> xs, hs, v44;  // the objects from the entry on (0 in hs: not checked)
    };
    constexpr uint32_t H0 = 0x00123456u;  // a height the entry finds in its register
    // Where an entry lies past the store of X, the first object keeps the 0xAAAAAAAA planted in
    // the request; where it lies past the height's calculation, H0 comes through from R1 or R2.
    // Entry 0x0609C9FE has two rows because it still tests the frame in R4: 8 makes a pair, 6
    // makes nothing. The last row starts after the move, so its height is 168.0 and not 171.0.
    const row rows[] = {
        {0x0609C624u, 1, 6, act::FACING, 0, 0, REQ, 0x180, 0, {ahead(0x1400), ahead(0x4000)}, {}, {0, 0}},
        {0x0609C64Eu, 1, 6, 0, 0, 0, REQ, 0x180, 0, {ahead(0x4000)}, {}, {0}},
        {0x0609C6ECu,
         2,
         6,
         44,
         H0,
         0,
         REQ,
         0x180,
         0,
         {0xAAAAAAAAu, ahead(0x2000), ahead(0x5000)},
         {H0, 200 * M, 200 * M},
         {0x180, 0, 0}},
        {0x0609C900u,
         4,
         6,
         act::FACING,
         0,
         0,
         REQ,
         0x140,
         0,
         {ahead(0x6000), ahead(0x9000)},
         {200 * M, 200 * M},
         {0, 0}},
        {0x0609C9FEu,
         8,
         6,
         0,
         0,
         0,
         8,
         0x140,
         0x3C00,
         {ahead(0x1400), ahead(0x3C00)},
         {up(0x3C00), up(0x3C00)},
         {0xC0, 0xC0}},
        {0x0609C9FEu, 6, 6, 0, 0, 0, 6, 0x140, 0x3C00, {}, {}, {}},
        {0x0609CA60u,
         7,
         6,
         44,
         0,
         H0,
         REQ,
         0x140,
         0x3C00,
         {0xAAAAAAAAu, ahead(0x3C00)},
         {H0, up(0x3C00)},
         {0xC0, 0xC0}},
        {0x0609CAC4u,
         1,
         1,
         act::X,
         0,
         0,
         A,
         0,
         0,
         {ahead(0x2000) + 0x20000u},
         {up(0x2000) + 0x30000u},
         {0x140}},
        {0x0609CB72u, 2, 3, act::SCALE_Y, 0, 0, REQ, 0, 0, {0xAAAAAAAAu}, {up(0x2000)}, {0x140}},
    };
    // Every row of an entry is run, and the entry is given as the model's address; only run_raw
    // below gets the shifted one.
    for (uint32_t entry : entries) {
        bool found = false;
        for (const row &w : rows) {
            if (w.entry != entry) continue;
            found = true;
            SCOPED_TRACE(testing::Message() << gt_hex(entry) << " frame " << int(w.frame));
            spawn_rig h(k, spawner);
            h.f.put8(A + act::FRAME, w.frame);
            h.f.put32(A + act::VX, 2 * M);
            h.f.put32(A + act::VHEIGHT, 2 * M);
            h.f.put32(A + act::AHEIGHT, M);
            h.f.put32(REQ + 4, 0xAAAAAAAAu);  // an X written before the entry
            // The frame as the mode's head pushed it: R14 first, then the rest (PR in its place).
            const size_t n = w.pushed;
            // With 6 words, word 0 is R14 and word 4 is PR, with one more below it. With 1 word, n
            // - 2 wraps to a huge value and no PR is pushed, which suits an entry where PR is
            // still in its register. A count of 2 would lose PR, as word 0 is taken for R14.
            for (size_t i = 0; i < n; ++i) h.f.push_arg(i == 0 ? 0x0A000000u : i == n - 2 ? 0x06001230u : 0u);
            if (n == 1) h.f.c.pr = 0x06001230u;
            h.f.c.r[0] = w.r0, h.f.c.r[1] = w.r1, h.f.c.r[2] = w.r2, h.f.c.r[4] = w.r4;
            h.f.c.r[11] = w.r11, h.f.c.r[12] = w.r12, h.f.c.r[13] = REQ, h.f.c.r[14] = A;
            // run_raw gives back the address where the run ended, so this shows that PR was taken
            // from the right word.
            EXPECT_EQ(gt_hex(h.f.run_raw(k.at(entry))), "06001230");
            EXPECT_EQ(gt_hex(h.f.c.r[14]), "0A000000");
            // All the pushed words must be gone again, whichever entry was used.
            EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
            EXPECT_EQ(h.xs, w.xs);
            // An empty list leaves the heights unchecked; for the row without objects the X list
            // already proves there were none.
            if (!w.hs.empty()) {
                EXPECT_EQ(h.hs, w.hs);
            }
            EXPECT_EQ(h.v44, w.v44);
        }
        // Without this, a mistyped or unlisted address would match no row and pass without running
        // anything.
        EXPECT_TRUE(found) << gt_hex(entry) << " has no row";
    }
}

}  // namespace kind_a_swing_cases

// Expands to two whole TESTs, so it belongs at namespace scope. The inner entries are not covered:
// a holder calls entries_inside itself with the addresses it has.
#define KIND_A_SWING_TESTS(SUITE, HOLDER, SPAWNER)                                                           \
    TEST(SUITE, Patterns) {                                                                                  \
        kind_a_swing_cases::patterns(HOLDER, SPAWNER);                                                       \
    }                                                                                                        \
    TEST(SUITE, AirAttack) {                                                                                 \
        kind_a_swing_cases::air_attack(HOLDER, SPAWNER);                                                     \
    }
