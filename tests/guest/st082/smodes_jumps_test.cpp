// The special kind's jump that carries a child, its jump with the second jump and the scatter shot, and
// its two ground moves with a floor-level child or the scatter shot.
#include <gtest/gtest.h>

#include "smodes_rig.h"

namespace {

// Runs the four move routines at CARRY, DOUBLE, GROUND and SCATTER once per case on an actor from
// sm_rig, and checks the calls recorded, the actor and the child or effect record written. The two
// jumps move the actor first, do their frame 2 work and make the landing test last, so a landing
// call ends the list. The two ground moves test the end of the animation first and otherwise act
// only on frame 2 with timer 0. The list given to sm_rig decides whether a child can be made; an
// empty list is the no-room case.
constexpr uint32_t LAND = game::F_0606ACC0, STATS = game::F_0606F434, SOUND = k0::F_060082B4;
constexpr uint32_t SPAWN = game::F_06077FFC, HOVER = st082::F_0609EFD8;
constexpr uint32_t CARRY = 0x0609FF14, DOUBLE = 0x060A00F2, GROUND = 0x060A0346, SCATTER = 0x060A0454;

// The height speed takes its acceleration before the height moves: -4.0 + 0.5 = -3.5, and the
// height changes by -3.5 in the same tick. The sideways speed is stored relative to the facing, so
// 2.5 is added to X at facing 0 and subtracted at facing 1, unlike in flight.
TEST(St082SpecialJumps, PositionStepAlongTheFacing) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing;
    };
    for (const row &w : {row{"carry, facing 0", CARRY, 0}, row{"carry, facing 1", CARRY, 1},
                         row{"double, facing 0", DOUBLE, 0}, row{"double, facing 1", DOUBLE, 1}}) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sm_rig(f, w.facing, 0, 0);
        f.put32(SM_A + act::VX, 0x00028000u);
        f.put32(SM_A + act::VHEIGHT, 0xFFFC0000u);
        f.put32(SM_A + act::AHEIGHT, 0x00008000u);
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(SM_A + act::X)), gt_hex(w.facing ? SM_X - 0x28000u : SM_X + 0x28000u));
        EXPECT_EQ(gt_hex(f.get32(SM_A + act::VHEIGHT)), gt_hex(0xFFFC8000u));
        EXPECT_EQ(gt_hex(f.get32(SM_A + act::HEIGHT)), gt_hex(SM_H + 0xFFFC8000u));
        EXPECT_TRUE(f.calls.empty());
    }
}

// The landing test after the step: on the floor or below it the landing routine is the tail call.
TEST(St082SpecialJumps, LandsOnTheFloor) {
    struct row {
        const char *name;
        uint32_t entry;
        int32_t below;  // the height after the step minus the floor
    };
    for (const row &w : {row{"carry, at the floor", CARRY, 0}, row{"carry, below", CARRY, 0x10},
                         row{"carry, above", CARRY, -1}, row{"double, at the floor", DOUBLE, 0},
                         row{"double, above", DOUBLE, -1}}) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sm_rig(f, 0, 0, 0);
        f.put32(SM_A + act::VHEIGHT, 0x00010000u);
        // The step adds 1.0 to the height, so the floor is put at the height after the step minus
        // the wanted distance. With -1 the floor is a single 1/65536 further down, the closest
        // miss there is.
        f.put32(SM_A + act::FLOOR, SM_H + 0x00010000u - (uint32_t)w.below);
        f.run(w.entry);
        EXPECT_EQ(sm_names(f.calls), w.below >= 0 ? sm_names(std::vector<uint32_t>{LAND}) : "");
        if (w.below >= 0) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(SM_A));
        }
    }
}

// The actor's word at +12 holds the carried child. Frame 2 with timer 0 makes one and stores the
// result, even a 0 for no room; later ticks of frame 2 keep placing it in front of the actor. A
// child in state 2 or 3 is placed a last time and the word is cleared. A landing during frame 2
// sets the child's state to 2 but keeps the word, and outside frame 2 the child is not touched.
TEST(St082SpecialJumps, CarriedChild) {
    struct row {
        const char *name;
        uint8_t facing, frame;
        uint16_t timer;
        uint32_t held;   // +12 before the tick
        uint16_t state;  // the held child's task state
        bool land;       // the step brings the actor to its floor
        bool room;       // a child can be made
        uint32_t held_after;
        bool placed;  // SM_C1 placed in front
        uint16_t state_after;
        bool lands;
    };
    // In the no-room row +12 starts with SM_C2, so the 0 afterwards proves that the failed result
    // replaced an old child. A state of 0x5A5A afterwards is the fill value of a record that was
    // not written.
    const row rows[] = {
        {"frame 2 first tick: made and placed", 0, 2, 0, 0, 0, false, true, SM_C1, true, 0, false},
        {"made facing 1", 1, 2, 0, 0, 0, false, true, SM_C1, true, 0, false},
        {"no room: +12 = 0", 0, 2, 0, SM_C2, 0, false, false, 0, false, 0x5A5A, false},
        {"frame 2 timer 1 without a child", 0, 2, 1, 0, 0, false, true, 0, false, 0x5A5A, false},
        {"held while frame 2 lasts", 0, 2, 5, SM_C1, 1, false, true, SM_C1, true, 1, false},
        {"state 2: placed once more, dropped", 0, 2, 5, SM_C1, 2, false, true, 0, true, 2, false},
        {"state 3: dropped", 1, 2, 5, SM_C1, 3, false, true, 0, true, 3, false},
        {"landing in frame 2: told state 2", 0, 2, 5, SM_C1, 1, true, true, SM_C1, true, 2, true},
        {"landing in frame 3: left alone", 0, 3, 5, SM_C1, 1, true, true, SM_C1, false, 1, true},
        {"frame 3: not moved", 0, 3, 0, SM_C1, 1, false, true, SM_C1, false, 1, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sm_rig(f, w.facing, w.frame, w.timer,
               w.room ? std::vector<uint32_t>{SM_C1} : std::vector<uint32_t>{});
        f.put16(SM_A + act::SCALE_X, 0x0080);
        f.put16(SM_A + act::SCALE_Y, 0x0200);
        f.put32(SM_A + 12, w.held);
        if (w.held == SM_C1) f.put16(SM_C1 + tsk::STATE, w.state);
        // The rig's actor has no speed here, so its height stays SM_H, and being exactly at the
        // floor counts as landing.
        if (w.land) f.put32(SM_A + act::FLOOR, SM_H);
        f.run(CARRY);
        EXPECT_EQ(gt_hex(f.get32(SM_A + 12)), gt_hex(w.held_after));
        const bool made = w.frame == 2 && w.timer == 0 && w.room;
        std::vector<uint32_t> want =
            made ? sm_child_calls() + std::vector<uint32_t>{STATS} : std::vector<uint32_t>{};
        // Without room the two allocation calls are all that happens: no statistics call and no
        // field writes follow.
        if (w.frame == 2 && w.timer == 0 && !w.room) want = {k0::F_060094F4, k0::F_06009478};
        if (w.lands) want.push_back(LAND);
        EXPECT_EQ(sm_names(f.calls), sm_names(want));
        if (w.placed) {
            // 64.0 x the X scale (0.5) in front, 16.0 x the height scale (2.0) up.
            EXPECT_EQ(gt_hex(f.get32(SM_C1 + obj::X)),
                      gt_hex(w.facing ? SM_X - 0x200000u : SM_X + 0x200000u));
            EXPECT_EQ(gt_hex(f.get32(SM_C1 + obj::HEIGHT)),
                      gt_hex(f.get32(SM_A + act::HEIGHT) - 0x00200000u));
            EXPECT_EQ(gt_hex(f.get32(SM_C1 + obj::DEPTH)), gt_hex(SM_D));
        } else {
            EXPECT_EQ(gt_hex(f.get32(SM_C1 + obj::X)), gt_hex(0x5A5A5A5Au));
        }
        // Rows that neither hold nor make SM_C1 have no child whose state could be checked.
        if (w.held == SM_C1 || made) {
            EXPECT_EQ(f.get16(SM_C1 + tsk::STATE), w.state_after);
        }
        if (made) {
            sm_expect_child(f, SM_C1, game::F_0607E040);
            sm_expect_stats(f, SM_C1);
            EXPECT_EQ(f.get16(SM_C1 + obj::COLOUR), 0x1870u);
            EXPECT_EQ(f.get8(SM_C1 + obj::FACING), w.facing);
            EXPECT_EQ(f.get16(SM_C1 + obj::DEPTH_BIAS), 36u);
            EXPECT_EQ(f.get16(SM_C1 + obj::SCALE), 0x0080u);
            EXPECT_EQ(f.get16(SM_C1 + obj::COUNTER), 0x40u);
            EXPECT_EQ(f.get16(SM_C1 + obj::HEADING), 0x160u);
            EXPECT_EQ(f.get8(SM_C1 + obj::BIT), 0x21u);
            EXPECT_EQ(f.get8(SM_C1 + obj::SAVED_SIDE), 0x43u);
            // The child keeps a link to the actor that made it, while the actor's +12 links the
            // other way.
            EXPECT_EQ(gt_hex(f.get32(SM_C1 + obj::PARENT)), gt_hex(SM_A));
        }
    }
}

// The carried child's scale is the actor's halved toward 0.
TEST(St082SpecialJumps, CarriedChildScaleHalvesTowardZero) {
    struct row {
        uint16_t scale, half;
    };
    // The scale is signed, and an odd negative value tells division from a plain arithmetic shift:
    // 0xFFFF is -1 and gives 0, where a shift would give -1; 0xFFFD is -3 and gives -1, where a
    // shift would give -2.
    for (const row &w : {row{0x0101, 0x0080}, row{0xFFFF, 0}, row{0xFFFD, 0xFFFF}, row{0x0200, 0x0100}}) {
        SCOPED_TRACE(gt_hex(w.scale));
        guest_fixture f(&st082_module);
        sm_rig(f, 0, 2, 0);
        f.put16(SM_A + act::SCALE, w.scale);
        f.run(CARRY);
        EXPECT_EQ(gt_hex(f.get16(SM_C1 + obj::SCALE)), gt_hex(w.half));
    }
}

// The second jump needs a new press of 0x10 and a nonzero jump count. It is not tied to a frame,
// and other new buttons do not prevent it, as 0x0011 shows; 0x00EF has every low bit except 0x10
// and starts nothing.
TEST(St082SpecialJumps, SecondJump) {
    struct row {
        const char *name;
        uint16_t pressed;
        uint8_t jumps, frame;
        bool jump;
    };
    for (const row &w :
         {row{"new 0x10 with a jump left", 0x0010, 1, 0, true}, row{"in frame 3 as well", 0x0011, 2, 3, true},
          row{"no jump left", 0x0010, 0, 0, false}, row{"other buttons", 0x00EF, 1, 0, false}}) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        // Timer 4 keeps the scatter shot out, so the call list can hold only the second jump.
        sm_rig(f, 0, w.frame, 4);
        f.put16(SM_A + act::PRESSED, w.pressed);
        // The button is held in every row, so the row with other buttons also proves that holding
        // it is not enough.
        f.put16(SM_A + act::HELD, 0x0010);
        f.put8(SM_A + act::AIR_JUMPS, w.jumps);
        f.run(DOUBLE);
        EXPECT_EQ(sm_names(f.calls), w.jump ? sm_names(std::vector<uint32_t>{game::F_0606ABD6}) : "");
        if (w.jump) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(SM_A));
        }
    }
}

// The scatter shot: the angle from the random number, the shot, its sound and its effect object.
TEST(St082SpecialJumps, ScatterShot) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing;
        uint32_t random;
        bool room, land;
    };
    // Both the jump and the ground move fire the same shot, so the rows share one set of checks.
    // The landing rows show that the jump still tests the floor after the shot, whether or not
    // there was room for it.
    const row rows[] = {
        {"double jump, facing 0", DOUBLE, 0, 0x12345, true, false},
        {"double jump, facing 1, landing", DOUBLE, 1, 0xFFFFFFFF, true, true},
        {"double jump, no room", DOUBLE, 0, 0x40, false, false},
        {"double jump, no room, landing", DOUBLE, 0, 0x40, false, true},
        {"ground, facing 1", SCATTER, 1, 0x3F00, true, false},
        {"ground, no room", SCATTER, 0, 0x3F00, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sm_rig(f, w.facing, 2, 0, w.room ? std::vector<uint32_t>{SM_C1} : std::vector<uint32_t>{});
        f.random_script({w.random});
        f.put16(SM_A + act::SCALE_X, 0x0040);
        f.put16(SM_A + act::SCALE_Y, 0x0300);
        f.put16(SM_A + act::SCALE, 0x0123);
        if (w.land) f.put32(SM_A + act::FLOOR, SM_H);
        f.run(w.entry);
        // The low six bits of the random number are spread over 0x140 to 0x17F: 0x12345 gives 5
        // and so 0x145, 0xFFFFFFFF gives 0x17F, and both 0x40 and 0x3F00 give 0x140.
        const uint32_t angle = (w.random & 0x3F) | 0x140;
        const auto sines = calls_to(f, k0::F_06009764), cosines = calls_to(f, k0::F_06009772);
        // One sine and one cosine are expected even without room, so the angle is worked out
        // whether or not the shot can be made.
        ASSERT_EQ(sines.size(), 1u);
        ASSERT_EQ(cosines.size(), 1u);
        EXPECT_EQ(gt_hex(sines[0].r[4]), gt_hex(angle));
        EXPECT_EQ(gt_hex(cosines[0].r[4]), gt_hex(angle));
        std::vector<uint32_t> want = {k0::F_060094F4, k0::F_06009478};
        // The shot is complete before its sound, and the effect object is spawned last because it
        // takes its place from the shot.
        if (w.room) want = sm_child_calls() + std::vector<uint32_t>{STATS, SOUND, SPAWN};
        if (w.land) want.push_back(LAND);
        EXPECT_EQ(sm_names(sm_services(f)), sm_names(want));
        if (w.land) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(SM_A));  // after services that spend R4
        }
        if (!w.room) {
            // Without a shot the effect record keeps its fill; it is neither prepared nor spawned.
            EXPECT_EQ(gt_hex(f.get32(SR + 4)), gt_hex(0x5A5A5A5Au));
            continue;
        }
        sm_expect_child(f, SM_C1, game::F_0607B5EA);
        sm_expect_stats(f, SM_C1);
        EXPECT_EQ(calls_to(f, SOUND)[0].r[4], 29u);
        EXPECT_EQ(gt_hex(calls_to(f, SPAWN)[0].r[4]), gt_hex(SR));
        const uint32_t c = SM_C1;
        EXPECT_EQ(f.get8(c + obj::KIND), 1u);
        EXPECT_EQ(f.get8(c + obj::ANIMATION), 7u);
        EXPECT_EQ(f.get8(c + obj::STEP), 4u);
        EXPECT_EQ(f.get16(c + obj::COLOUR), 0x40u);
        // The start is 64.0 times the X scale in front and 16.0 times the height scale up. Here
        // 0x0040 is 0.25 and gives 16.0, and 0x0300 is 3.0 and gives 48.0.
        EXPECT_EQ(gt_hex(f.get32(c + obj::X)), gt_hex(w.facing ? SM_X - 0x100000u : SM_X + 0x100000u));
        EXPECT_EQ(gt_hex(f.get32(c + obj::HEIGHT)), gt_hex(SM_H - 0x300000u));
        EXPECT_EQ(gt_hex(f.get32(c + obj::DEPTH)), gt_hex(SM_D));
        EXPECT_EQ(gt_hex(f.get32(c + obj::VX)),
                  gt_hex((uint32_t)(sm_sine(angle) * 32)));  // whatever the facing
        // The cosine is negated because a negative height speed goes up. Both speeds are 32 times
        // the table value.
        EXPECT_EQ(gt_hex(f.get32(c + obj::VHEIGHT)), gt_hex((uint32_t)(-sm_cosine(angle) * 32)));
        for (uint32_t off : {144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(c + off), 0u) << off;
        EXPECT_EQ(f.get8(c + obj::FACING), w.facing);
        EXPECT_EQ(f.get16(c + obj::DEPTH_BIAS), 41u);
        EXPECT_EQ(f.get16(c + obj::SCALE), 0x0123u);
        EXPECT_EQ(f.get16(c + obj::LIFE), 0x40u);
        EXPECT_EQ(f.get8(c + obj::BIT), 0x21u);
        EXPECT_EQ(f.get8(c + obj::SAVED_SIDE), 0x43u);
        EXPECT_EQ(gt_hex(f.get32(c + obj::PARENT)), gt_hex(SM_A));
        // The effect object at the shot.
        EXPECT_EQ(gt_hex(f.get32(SR + 4)), gt_hex(f.get32(c + obj::X)));
        EXPECT_EQ(gt_hex(f.get32(SR + 8)), gt_hex(f.get32(c + obj::HEIGHT)));
        EXPECT_EQ(gt_hex(f.get32(SR + 12)), gt_hex(SM_D));
        // Six words from +16 to +36 are cleared, so nothing of an earlier use of the record
        // remains in them.
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(SR + off), 0u) << off;
        EXPECT_EQ(f.get16(SR + 42), 0x0123u);
        EXPECT_EQ(f.get16(SR + 46), 41u);
        EXPECT_EQ(f.get16(SR + 50), 0x1840u);
        EXPECT_EQ(f.get8(SR + 52), 16u);
        EXPECT_EQ(f.get8(SR + 54), 0u);
        EXPECT_EQ(f.get8(SR + 55), w.facing);
        // These fields still hold the rig's fill: the routine leaves the first word and the
        // halfwords at +40, +44 and +48 alone.
        EXPECT_EQ(f.get32(SR + 0), 0x5A5A5A5Au);
        for (uint32_t off : {40u, 44u, 48u}) EXPECT_EQ(f.get16(SR + off), 0x5A5Au) << off;
    }
}

// The ground moves: the end of the animation first, then frame 2's first tick only.
TEST(St082SpecialJumps, GroundMovesEndAndSpawnTick) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t end, frame;
        uint16_t timer;
        bool spawn;
    };
    // Each row misses the spawn by one condition: the animation has ended, the timer is past 0, or
    // the frame is not 2. In the first row and the fourth the frame and timer do fit, which proves
    // that the end is tested before the spawn.
    const row rows[] = {
        {"floor child: end on the spawn tick", GROUND, 1, 2, 0, false},
        {"floor child: frame 2 timer 1", GROUND, 0, 2, 1, false},
        {"floor child: frame 1 timer 0", GROUND, 0, 1, 0, false},
        {"scatter: end on the spawn tick", SCATTER, 1, 2, 0, false},
        {"scatter: frame 2 timer 2", SCATTER, 0, 2, 2, false},
        {"scatter: frame 3 timer 0", SCATTER, 0, 3, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sm_rig(f, 0, w.frame, w.timer);
        f.put8(SM_A + act::ANIM_END, w.end);
        f.run(w.entry);
        EXPECT_EQ(sm_names(f.calls), w.end ? sm_names(std::vector<uint32_t>{HOVER}) : "");
        if (w.end) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(SM_A));
        } else {
            // On a tick without an end or a spawn a ground move writes nothing at all, not even
            // the actor's position.
            f.expect_ram_only({});
        }
    }
}

TEST(St082SpecialJumps, FloorChild) {
    struct row {
        const char *name;
        uint8_t facing;
        int16_t offset;  // +166
        uint32_t x;
        bool room;
    };
    // The distance in front is 48.0 times the signed X scale: 16 is 1/16 and gives 3.0, or
    // 0x30000, and -256 is -1.0 and puts the child 48.0 behind the actor. Facing 1 turns the sign
    // round.
    for (const row &w :
         {row{"facing 1, offset 16", 1, 16, SM_X - 0x30000u, true},
          row{"facing 0, offset 16", 0, 16, SM_X + 0x30000u, true},
          row{"facing 0, offset -256", 0, -256, SM_X - 0x300000u, true}, row{"no room", 0, 16, 0, false}}) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sm_rig(f, w.facing, 2, 0, w.room ? std::vector<uint32_t>{SM_C1} : std::vector<uint32_t>{});
        f.put16(SM_A + act::SCALE_X, (uint16_t)w.offset);
        f.put16(SM_A + act::SCALE, 0x00C0);
        f.run(GROUND);
        if (!w.room) {
            // The sound belongs to the child, so a failed allocation leaves the move silent.
            EXPECT_EQ(sm_names(f.calls), sm_names(std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
            continue;
        }
        EXPECT_EQ(sm_names(f.calls), sm_names(sm_child_calls() + std::vector<uint32_t>{STATS, SOUND}));
        EXPECT_EQ(f.calls.back().r[4], 32u);
        sm_expect_child(f, SM_C1, game::F_0607D306);
        sm_expect_stats(f, SM_C1);
        const uint32_t c = SM_C1;
        EXPECT_EQ(f.get16(c + obj::COLOUR), 0x1860u);
        EXPECT_EQ(gt_hex(f.get32(c + obj::X)), gt_hex(w.x));
        EXPECT_EQ(f.get32(c + obj::HEIGHT), 0u);  // the floor level 0, not the actor's
        EXPECT_EQ(gt_hex(f.get32(c + obj::DEPTH)), gt_hex(SM_D));
        EXPECT_EQ(f.get8(c + obj::FACING), w.facing);
        EXPECT_EQ(f.get16(c + obj::DEPTH_BIAS), 41u);
        EXPECT_EQ(f.get16(c + obj::SCALE), 0x00C0u);
        EXPECT_EQ(f.get16(c + obj::COUNTER), 0x20u);
        EXPECT_EQ(f.get16(c + obj::HEADING), 0u);
        EXPECT_EQ(f.get8(c + obj::BIT), 0x21u);
        EXPECT_EQ(f.get8(c + obj::SAVED_SIDE), 0x43u);
        EXPECT_EQ(gt_hex(f.get32(c + obj::PARENT)), gt_hex(SM_A));
    }
}

// Case 13's body entered after its prologue: the X comes from R5.
TEST(St082SpecialJumps, DoubleJumpBodyTakesTheXFromR5) {
    // The jump body is entered past the code that saves the registers and loads X, so the test
    // builds the stack frame by hand and supplies what the body expects: the actor in R13 and its
    // X in R5.
    guest_fixture f(&st082_module);
    sm_rig(f, 0, 0, 0);
    f.put32(SM_A + act::VX, 0x00010000u);
    const uint32_t sp = f.c.r[15], pr = f.c.pr;
    f.c.r[15] -= 20;
    for (int i = 0; i < 5; ++i) f.put32(f.c.r[15] + 4u * i, 0x0E0E0E00u + i);
    f.put32(f.c.r[15] + 4, pr);  // PR's word of the frame R14, R13, R12, PR, MACL (MACL lowest)
    // Eight more bytes of local space lie below the five saved words. The body's exit gives back
    // all 28 bytes, which the check of R15 confirms.
    f.c.r[15] -= 8;
    f.c.r[13] = SM_A;
    f.c.r[5] = 0x00500000u;
    const uint32_t next = f.run_raw(0x060A0104);
    // The return goes to the PR word taken from the hand-made frame, so a wrong frame layout would
    // show here.
    EXPECT_EQ(gt_hex(next), gt_hex(pr));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    // 0x00500000 from R5 plus the speed of 1.0 is 0x00510000. The X stored in the actor is not
    // read again, only overwritten.
    EXPECT_EQ(gt_hex(f.get32(SM_A + act::X)), gt_hex(0x00510000u));
}

}  // namespace
