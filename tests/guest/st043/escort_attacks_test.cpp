// The escort's attacks of kinds 253 to 255: the carried companion, the ground strike and the
// charge-and-dash with its fixed box.
#include <gtest/gtest.h>

#include "escort_rig.h"

namespace {

// Escort and opponent start on the same point, so the lock tests pass unless a test moves one of
// them. The floor is at 0x900000, below the escort, since heights grow downward. BIT 5 and
// SAVED_SIDE 2 are marks that the tests look for in a new companion. The hover entry is stubbed so
// that its call can be counted while the escort's fields keep the values the attack left.
struct attack_rig : escort_rig {
    explicit attack_rig(uint8_t kind) : escort_rig(kind) {
        f.stub(st043::F_0609E502);
        place(OPP, 0x1000000, 0x800000, 0x100000);
        place(E, 0x1000000, 0x800000, 0x100000);
        f.put32(E + act::FLOOR, 0x900000);
        f.put8(E + act::BIT, 5);
        f.put8(E + act::SAVED_SIDE, 2);
    }
};

// Losing the opponent returns every attack to the hover mode at once, in either phase.
TEST(St043EscortAttacks, NoOpponentHovers) {
    // The three addresses are the attacks of modes 2, 3 and 4. The rig's kind stays 253
    // throughout, because the entry address alone selects the attack.
    for (uint32_t entry : {0x0609ED72u, 0x0609F0F0u, 0x0609F444u})
        for (uint8_t phase : {0, 1}) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " phase " << (int)phase);
            attack_rig r(253);
            r.f.stub_ret(game::F_0606EA28, 0);
            r.f.put8(E + act::PHASE, phase);
            // In phase 1, timer 32 is the frame on which modes 2 and 3 would fire and make their
            // object. The empty spawn list and the absent allocation therefore show that the
            // search for the opponent comes before all of that.
            r.f.put16(E + act::MODE_TIMER, 32);
            r.f.put8(E + act::FACING, 1);
            r.f.run(entry);
            // The facing is cleared even on this early way out.
            EXPECT_EQ(r.f.get8(E + act::FACING), 0u);
            EXPECT_EQ(r.count(st043::F_0609E502), 1u);
            EXPECT_TRUE(r.spawns.empty());
            EXPECT_EQ(r.count(k0::F_06009478), 0u);
            EXPECT_EQ(r.f.get16(E + act::MODE_TIMER), 32u);
        }
}

// Distances are 16.16 fixed point, so 0x400000 is 64.0 and 0x100000 is 16.0. A lock needs the
// absolute distance strictly below the limit on X and on depth: 63.0 locks in mode 2 and 64.0 does
// not, 15.0 locks in mode 3 and 16.0 does not. Height is ignored, as the two locking rows stand
// 512.0 above and below the opponent.
TEST(St043EscortAttacks, LockTests) {
    struct row {
        const char *name;
        uint32_t entry;
        int32_t dx, dh, dd;
        bool locks;
    } rows[] = {
        {"mode 2 far above still locks", 0x0609ED72, 0x3F0000, -0x2000000, -0x3F0000, true},
        {"mode 2 X at 64.0", 0x0609ED72, 0x400000, 0, 0, false},
        {"mode 2 depth at 64.0", 0x0609ED72, 0, 0, 0x400000, false},
        {"mode 3 within 16.0", 0x0609F0F0, 0xF0000, 0x2000000, -0xF0000, true},
        {"mode 3 X at 16.0", 0x0609F0F0, -0x100000, 0, 0, false},
        {"mode 3 depth at 16.0", 0x0609F0F0, 0, 0, 0x100000, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig r(253);
        r.place(E, 0x1000000 + w.dx, 0x800000 + w.dh, 0x100000 + w.dd);
        // A timer of 40 separates the two outcomes: a lock restarts it at 0 for the firing phase,
        // while a failed test leaves it alone, so the approach does not count frames.
        r.f.put16(E + act::MODE_TIMER, 40);
        r.f.run(w.entry);
        EXPECT_EQ(r.f.get8(E + act::PHASE), w.locks ? 1u : 0u);
        EXPECT_EQ(r.f.get16(E + act::MODE_TIMER), w.locks ? 0u : 40u);
        // One homing step takes two length calls, first for X and height, then for that length and
        // the depth, so two calls mean exactly one step.
        EXPECT_EQ(r.count(k0::F_060115A6), 2u) << "the approach homes";
        EXPECT_TRUE(r.spawns.empty());
    }
}

TEST(St043EscortAttacks, CompanionIsMadeOnFrame32AndCarried) {
    attack_rig r(253);
    r.f.put8(E + act::PHASE, 1);
    r.f.put16(E + act::MODE_TIMER, 32);
    r.f.put16(E + obj::SCALE, 0x180);
    // The allocator hands back KID, whose state the test must supply. State 1 counts as running;
    // with 2 or 3 the link would be dropped again on this same frame, as the release test below
    // shows.
    r.f.put16(KID + obj::STATE, 1);
    r.f.run(0x0609ED72);
    EXPECT_EQ(r.count(k0::F_060115A6), 2u) << "the firing escort keeps homing";
    const auto shots = r.spawned(game::F_060780CA);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].colour, 0x1850u);
    const auto alloc = calls_to(r.f, k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    EXPECT_EQ(alloc[0].r[4], 0xB0u);
    EXPECT_EQ(alloc[0].r[5], 0x210u);
    EXPECT_EQ(alloc[0].r[6], 3u);
    // R7 is what distinguishes the object being made: F_0607E040 here, F_0607D306 for the ground
    // strike and F_0607B5EA for the children of the first attack.
    EXPECT_EQ(alloc[0].r[7], game::F_0607E040);
    EXPECT_EQ(r.f.get32(E + obj::LINK), KID);
    EXPECT_EQ(r.f.get16(KID + act::COLOUR), 0x1850u);
    EXPECT_EQ(r.f.get8(KID + act::FACING), 0u);
    EXPECT_EQ(r.f.get16(KID + act::DEPTH_BIAS), 3u);
    EXPECT_EQ(r.f.get16(KID + obj::SCALE), 0x180u);
    // Made on frame 32 with a timer of 64, the companion reaches 32 + 64 = 96, the last frame on
    // which mode 2 goes on. The ground strike has the same relation, 32 + 32 = 64, so a change to
    // one of these numbers concerns the other.
    EXPECT_EQ(r.f.get16(KID + act::MODE_TIMER), 64u);
    EXPECT_EQ(r.f.get16(KID + obj::HEADING), 0x200u);
    EXPECT_EQ(r.f.get8(KID + act::BIT), 5u);
    EXPECT_EQ(r.f.get8(KID + act::SAVED_SIDE), 2u);
    EXPECT_EQ(r.f.get32(KID + obj::PARENT), E);
    // The position is compared with the escort's after the run, so the companion has to end the
    // frame where the escort ends it.
    EXPECT_EQ(r.f.get32(KID + act::X), r.f.get32(E + act::X));
    EXPECT_EQ(r.f.get32(KID + act::HEIGHT), r.f.get32(E + act::HEIGHT));
    EXPECT_EQ(r.f.get32(KID + act::DEPTH), r.f.get32(E + act::DEPTH));
    EXPECT_EQ(r.count(game::F_0606F434), 1u);
    EXPECT_EQ(r.f.get16(E + act::MODE_TIMER), 33u);
}

// The link is what carries the companion from frame to frame. On each frame from 32 on the escort
// copies its position into the linked object, and it clears the link once that object's state is 2
// or 3. The copy still happens on the releasing frame.
TEST(St043EscortAttacks, CompanionCarryAndRelease) {
    struct row {
        const char *name;
        int16_t t;
        uint16_t state;
        uint32_t link_after;
        bool moved;
    } rows[] = {
        {"running companion follows", 50, 1, KID, true},
        {"ending companion is released, moved once more", 50, 2, 0, true},
        {"state 3 released too", 50, 3, 0, true},
        {"before frame 32 nothing is carried", 31, 1, KID, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig r(253);
        r.f.put8(E + act::PHASE, 1);
        r.f.put16(E + act::MODE_TIMER, (uint16_t)w.t);
        r.f.put32(E + obj::LINK, KID);
        r.f.put16(KID + obj::STATE, w.state);
        r.place(E, 0x1234000, 0x300000, 0x110000);
        r.f.run(0x0609ED72);
        // Timer 50 is past the one frame that allocates, so the existing companion is carried and
        // no second one is made.
        EXPECT_EQ(r.count(k0::F_06009478), 0u);
        EXPECT_EQ(r.f.get32(E + obj::LINK), w.link_after);
        if (w.moved) {
            EXPECT_EQ(r.f.get32(KID + act::X), r.f.get32(E + act::X));
            EXPECT_EQ(r.f.get32(KID + act::HEIGHT), r.f.get32(E + act::HEIGHT));
            EXPECT_EQ(r.f.get32(KID + act::DEPTH), r.f.get32(E + act::DEPTH));
        } else {
            // 0xEEEEEEEE is what an untouched KID holds, so this shows that the position was not
            // written.
            EXPECT_EQ(r.f.get32(KID + act::X), 0xEEEEEEEEu);
        }
    }
}

TEST(St043EscortAttacks, CompanionFullTableCarriesNothing) {
    attack_rig r(253);
    r.f.stub_ret(k0::F_06009478, 0);
    r.f.put8(E + act::PHASE, 1);
    r.f.put16(E + act::MODE_TIMER, 32);
    // The old link is set on purpose. The allocator's 0 must overwrite it, otherwise the escort
    // would go on carrying a companion left from an earlier attack.
    r.f.put32(E + obj::LINK, KID);
    r.f.run(0x0609ED72);
    EXPECT_EQ(r.f.get32(E + obj::LINK), 0u);
    // This is the first call of an object's set-up, so a count of 0 shows that the set-up is
    // skipped as a whole when the allocation fails. The attack itself goes on and the timer still
    // advances to 33.
    EXPECT_EQ(r.count(game::F_0606CCFC), 0u);
    EXPECT_EQ(r.f.get32(KID + act::X), 0xEEEEEEEEu);
    EXPECT_EQ(r.f.get16(E + act::MODE_TIMER), 33u);
}

TEST(St043EscortAttacks, GroundStrikeOnTheFloorAndNoHoming) {
    attack_rig r(254);
    r.f.put8(E + act::PHASE, 1);
    r.f.put16(E + act::MODE_TIMER, 32);
    // The speed is not zero, so an unchanged X proves that mode 3 skips the movement step while
    // firing, and not merely that there was nothing to add.
    r.f.put32(E + act::VX, 0x10000);
    r.f.run(0x0609F0F0);
    EXPECT_EQ(r.count(k0::F_060115A6), 0u);
    EXPECT_EQ(r.f.get32(E + act::X), 0x1000000u) << "the firing escort stays where it is";
    const auto shots = r.spawned(game::F_060780CA);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].colour, 0x1870u);
    ASSERT_EQ(r.count(k0::F_06009478), 1u);
    EXPECT_EQ(calls_to(r.f, k0::F_06009478)[0].r[7], game::F_0607D306);
    // The strike has the colour 0x1850 while the shot of the same frame has 0x1870, so the two
    // colours are set separately.
    EXPECT_EQ(r.f.get16(KID + act::COLOUR), 0x1850u);
    EXPECT_EQ(r.f.get8(KID + act::FACING), 0u);
    EXPECT_EQ(r.f.get32(KID + act::X), 0x1000000u);
    // The height comes from the escort's floor at 0x900000 and not from its own 0x800000; X and
    // depth are the escort's.
    EXPECT_EQ(r.f.get32(KID + act::HEIGHT), 0x900000u);
    EXPECT_EQ(r.f.get32(KID + act::DEPTH), 0x100000u);
    EXPECT_EQ(r.f.get16(KID + act::DEPTH_BIAS), 8u);
    EXPECT_EQ(r.f.get16(KID + obj::SCALE), 0x100u);
    EXPECT_EQ(r.f.get16(KID + act::MODE_TIMER), 32u);
    EXPECT_EQ(r.f.get16(KID + obj::HEADING), 0u);
    EXPECT_EQ(r.f.get32(KID + obj::PARENT), E);
    EXPECT_EQ(r.f.get8(KID + act::BIT), 5u);
    EXPECT_EQ(r.f.get8(KID + act::SAVED_SIDE), 2u);
    EXPECT_EQ(r.count(game::F_0606F434), 1u);
    EXPECT_EQ(r.f.get32(E + obj::LINK), 0u) << "the ground strike is not kept";
}

// The limit is a greater-than test on the timer before it is advanced. Mode 2 still runs on 96 and
// ends on 97, mode 3 ends on 65 and mode 4 on 257.
TEST(St043EscortAttacks, AttackTailLimits) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t kind;
        int16_t t;
        bool ends;
    } rows[] = {
        {"mode 2 frame 97 ends", 0x0609ED72, 253, 97, true},
        {"mode 2 frame 96 goes on", 0x0609ED72, 253, 96, false},
        {"mode 3 frame 65 ends", 0x0609F0F0, 254, 65, true},
        {"mode 3 frame 64 goes on", 0x0609F0F0, 254, 64, false},
        {"mode 4 frame 257 ends", 0x0609F444, 255, 257, true},
        {"mode 4 frame 256 goes on", 0x0609F444, 255, 256, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig r(w.kind);
        r.f.put8(E + act::PHASE, 1);
        r.f.put16(E + act::MODE_TIMER, (uint16_t)w.t);
        r.f.run(w.entry);
        const auto hover = calls_to(r.f, st043::F_0609E502);
        ASSERT_EQ(hover.size(), w.ends ? 1u : 0u);
        if (w.ends) {
            EXPECT_EQ(hover[0].r[4], E);
        }
        // On the ending frame the timer is not advanced. It still reads 97, 65 or 257 here because
        // the stubbed hover entry does not clear it.
        EXPECT_EQ(r.s16(E + act::MODE_TIMER), w.ends ? w.t : w.t + 1);
        // The parent pays one point out of 50 on the ending frame as well, so the charge comes
        // before the limit ends the attack.
        EXPECT_EQ(r.f.get16(UP + act::GAUGE), 49u);
        // Shots fall on even timers. The three ending frames are odd and therefore fire nothing.
        EXPECT_EQ(r.spawned(game::F_060780CA).size(), w.t % 2 == 0 ? 1u : 0u);
    }
}

// The charge covers timers 0 to 64, which is 65 frames. Timer 65 is spent on the switch alone: it
// sets phase 1 and timer 0 without firing or advancing, so the dash begins on the next frame with
// its own frame 0.
TEST(St043EscortAttacks, ChargeStaysAndSwitchesPastFrame64) {
    struct row {
        const char *name;
        int16_t t;
        bool shot;
        uint8_t phase;
        int16_t t_after;
    } rows[] = {
        {"frame 0 fires", 0, true, 0, 1},
        {"frame 63 holds fire", 63, false, 0, 64},
        {"frame 64 fires", 64, true, 0, 65},
        {"frame 65 switches to the dash", 65, false, 1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig r(255);
        r.f.put16(E + act::MODE_TIMER, (uint16_t)w.t);
        // As in the ground strike, a speed that must not be applied shows that the charging escort
        // is held in place.
        r.f.put32(E + act::VX, 0x10000);
        r.f.run(0x0609F444);
        EXPECT_EQ(r.count(k0::F_060115A6), 0u);
        EXPECT_EQ(r.f.get32(E + act::X), 0x1000000u);
        const auto shots = r.spawned(game::F_060780CA);
        ASSERT_EQ(shots.size(), w.shot ? 1u : 0u);
        if (w.shot) {
            EXPECT_EQ(shots[0].colour, 0x1890u);
        }
        EXPECT_EQ(r.f.get8(E + act::PHASE), w.phase);
        EXPECT_EQ(r.s16(E + act::MODE_TIMER), w.t_after);
        EXPECT_EQ(r.count(game::F_0606E4F8), 0u) << "no box while charging";
        EXPECT_EQ(r.f.get16(UP + act::GAUGE), 50u) << "the charge spends no points";
    }
}

// The position takes the speed from before the frame, then the speed changes by the acceleration
// 0x8000. Height goes from 0x800000 to 0x830000 and its speed from 0x30000 to 0x28000. X speed
// grows from 0x10000 to 0x18000 because the opponent is 128.0 further along X, but at 0x80000,
// which is 8.0, it stays as it is.
TEST(St043EscortAttacks, DashHomesFastWithItsBox) {
    struct row {
        const char *name;
        int16_t t;
        bool rearm;
        int32_t vx, want_vx;
    } rows[] = {
        {"frame 0 re-arms", 0, true, 0x10000, 0x18000},
        {"frame 2 keeps the mask", 2, false, 0x10000, 0x18000},
        {"frame 5 keeps the mask", 5, false, 0x10000, 0x18000},
        {"frame 8 re-arms; the cap 8.0 stops the gain", 8, true, 0x80000, 0x80000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig r(255);
        r.f.put8(E + act::PHASE, 1);
        r.f.put16(E + act::MODE_TIMER, (uint16_t)w.t);
        // The mask 5 lets the test tell a rewrite from no write. It becomes all ones on timers 0
        // and 8 and stays on 2 and 5, so it does not follow the shots, which come on every even
        // timer.
        r.f.put32(E + act::CONTACT, 0x5);
        r.place(E, 0x0800000, 0x800000, 0x100000);
        r.f.put32(E + act::VX, w.vx);
        r.f.put32(E + act::VHEIGHT, 0x30000);
        r.f.put32(E + act::VDEPTH, -0x10000);
        // The fill patterns here and in the box below differ from the expected values, so each
        // attack field and box word that is checked, the zeros included, must have been written by
        // the dash.
        r.f.fill(E + 104, E + 116, 0x77);
        for (uint32_t off : {act::AX, act::AHEIGHT, act::MOTION_WORD}) r.f.put32(E + off, 0x8000);
        r.f.fill(game::SINGLE_BOX, game::SINGLE_BOX + 20, 0x55);
        r.f.run(0x0609F444);
        EXPECT_EQ(r.s32(E + act::VX), w.want_vx);
        EXPECT_EQ(r.s32(E + act::HEIGHT), 0x830000);
        EXPECT_EQ(r.s32(E + act::VHEIGHT), 0x28000) << "the height target lies above the escort";
        EXPECT_EQ(r.s32(E + act::DEPTH), 0x0F0000);
        EXPECT_EQ(r.f.get32(E + act::CONTACT), w.rearm ? 0xFFFFFFFFu : 5u);
        const auto divides = calls_to(r.f, k0::F_0601B6A0);
        ASSERT_FALSE(divides.empty());
        // The kernel's division takes its divisor in R0.
        EXPECT_EQ(divides[0].r[0], 8u) << "dist / 8 through the kernel's division";
        EXPECT_EQ(r.f.get8(E + act::ATK_REACT), 12u);
        EXPECT_EQ(r.f.get8(E + act::ATK_CLASS), 1u);
        EXPECT_EQ(r.f.get8(E + act::ATK_KNOCK), 16u);
        EXPECT_EQ(r.f.get8(E + act::ATK_EFFECT), 1u);
        EXPECT_EQ(r.f.get16(E + act::ATK_POWER), 8u);
        EXPECT_EQ(r.f.get16(E + act::ATK_STUN), 4u);
        EXPECT_EQ(r.f.get8(E + act::ATK_PAUSE), 8u);
        EXPECT_EQ(r.f.get8(E + act::ATK_CHIP), 1u);
        EXPECT_EQ(r.f.get8(E + 115), 0u);
        EXPECT_EQ(r.f.get8(game::SINGLE_BOX + 4), 0u);
        for (uint32_t off : {6u, 8u, 10u}) EXPECT_EQ(r.f.get16(game::SINGLE_BOX + off), 0u);
        for (uint32_t off : {12u, 14u, 16u}) EXPECT_EQ(r.f.get16(game::SINGLE_BOX + off), 8u);
        // Both box routines receive the same shared box, so it has to be filled in before the
        // first of them is called.
        const auto l1 = calls_to(r.f, game::F_0606E4F8), l2 = calls_to(r.f, game::F_0606E338);
        ASSERT_EQ(l1.size(), 1u);
        ASSERT_EQ(l2.size(), 1u);
        EXPECT_EQ(l1[0].r[4], E);
        EXPECT_EQ(l1[0].r[5], game::SINGLE_BOX);
        EXPECT_EQ(l2[0].r[5], game::SINGLE_BOX);
        EXPECT_EQ(r.spawned(game::F_060780CA).size(), w.t % 2 == 0 ? 1u : 0u);
    }
}

// Inner entries: mode 3 after its X speed (target height in R11) and inside the lock test, mode 4's
// shot rest with the facing in R3.
TEST(St043EscortAttacks, InnerEntriesTakeTheirRegisters) {
    {
        SCOPED_TRACE("0609F282, T set: no lock");
        attack_rig r(254);
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, SH2_SENTINEL_PR}) r.f.push_arg(v);
        r.f.c.r[13] = OPP;
        r.f.c.r[14] = E;
        // T carries the result of the comparison made just before this address. When it is set the
        // attack gives up without looking at the depth, which is why no absolute value is asked
        // for.
        r.f.c.t = 1;
        EXPECT_EQ(r.f.run_raw(0x0609F282), SH2_SENTINEL_PR);
        EXPECT_EQ(r.f.get8(E + act::PHASE), 0u);
        EXPECT_EQ(r.count(k0::F_0601BBBC), 0u);
    }
    {
        SCOPED_TRACE("0609F282, T clear: the depth decides");
        attack_rig r(254);
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, SH2_SENTINEL_PR}) r.f.push_arg(v);
        r.f.c.r[13] = OPP;
        r.f.c.r[14] = E;
        // With T clear the depth is still to be tested. Both stand on the same depth, a distance
        // of 0 against the limit 16.0, so the lock follows.
        r.f.c.t = 0;
        EXPECT_EQ(r.f.run_raw(0x0609F282), SH2_SENTINEL_PR);
        EXPECT_EQ(r.f.get8(E + act::PHASE), 1u);
    }
    {
        SCOPED_TRACE("0609F224: the height target from R11");
        attack_rig r(254);
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, SH2_SENTINEL_PR}) r.f.push_arg(v);
        for (uint32_t off : {act::AX, act::AHEIGHT, act::MOTION_WORD}) r.f.put32(E + off, 0x2000);
        // The escort is at 0x800000 and starts with no height speed, so one step toward this
        // target gives exactly the acceleration, 0x2000.
        r.f.c.r[11] = 0x900000;  // below the escort: the height speed grows
        r.f.c.r[13] = OPP;
        r.f.c.r[14] = E;
        EXPECT_EQ(r.f.run_raw(0x0609F224), SH2_SENTINEL_PR);
        EXPECT_EQ(r.s32(E + act::VHEIGHT), 0x2000);
        EXPECT_EQ(r.s32(E + act::VX), 0) << "the X speed was done before";
    }
    {
        SCOPED_TRACE("0609F5FC: the facing from R3");
        attack_rig r(255);
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, SH2_SENTINEL_PR}) r.f.push_arg(v);
        // The code before this address would have loaded these registers, so an entry here must
        // supply them. The facing is 1, unlike the 0 the attacks set, which shows that the shot
        // takes it from R3.
        r.f.c.r[3] = 1;
        r.f.c.r[11] = 8;
        r.f.c.r[12] = game::SPAWN_REQUEST;
        r.f.c.r[13] = 0;
        r.f.c.r[14] = E;
        EXPECT_EQ(r.f.run_raw(0x0609F5FC), SH2_SENTINEL_PR);
        const auto shots = r.spawned(game::F_060780CA);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].facing, 1u);
        EXPECT_EQ(shots[0].colour, 0x1890u);
        EXPECT_EQ(r.f.get16(E + act::MODE_TIMER), 1u);
    }
}

}  // namespace
