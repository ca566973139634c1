// The special kind's companion and radial shots, and its rotating shots.
#include <gtest/gtest.h>

#include "smodes_rig.h"

namespace {

// Checks two guest routines that send out shots from frame 2 of a motion, paced by the frame
// timer, and the register restore at the end of the first. The radial one makes a companion on
// timer 0, which it records in the actor, and a shot with its sound on every tested multiple of 4;
// the rotating one plays its sound first and shoots on even timers. Both turn the timer into an
// angle and the actor's stat into a power, and the velocity comes from the two together. The
// expected calls are built in order, so the place of the sound relative to the allocation is part
// of the test.
constexpr uint32_t RADIAL = 0x060A0DFA, ROTATING = 0x060A1068;
constexpr uint32_t SOUND = k0::F_060082B4, STAND = game::F_0606AA00, STATS = game::F_0606F434;

// The stat copy comes last, after the block services have run on the new child. The companion and
// both kinds of shot share this sequence.
std::vector<uint32_t> child_and_stats() {
    return sm_child_calls() + std::vector<uint32_t>{STATS};
}

// Every row uses timer 0, the tick on which both routines would act on frame 2. The end flag must
// therefore win over a due shot, and frames 1 and 3 must do nothing at all.
TEST(St082SpecialShots, EndAndFrame) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t end, frame;
    };
    for (const row &w :
         {row{"radial: end on timer 0", RADIAL, 1, 2}, row{"radial: frame 1", RADIAL, 0, 1},
          row{"radial: frame 3", RADIAL, 0, 3}, row{"rotating: end on timer 0", ROTATING, 1, 2},
          row{"rotating: frame 1", ROTATING, 0, 1}, row{"rotating: frame 3", ROTATING, 0, 3}}) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sm_rig(f, 0, w.frame, 0);
        f.put8(SM_A + act::ANIM_END, w.end);
        f.run(w.entry);
        EXPECT_EQ(sm_names(f.calls), w.end ? sm_names(std::vector<uint32_t>{STAND}) : "");
        if (w.end) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(SM_A));
        }
        f.expect_ram_only({});
    }
}

// On timer 0 two allocations follow each other and are independent: a list of 0 and then SM_C2
// denies the companion but still yields the shot. Rows without a companion hand out SM_C2 first,
// so the shot is found in the same place in every case.
TEST(St082SpecialShots, CompanionAndRadialShot) {
    struct row {
        const char *name;
        int16_t timer;
        uint8_t stat, facing;
        std::vector<uint32_t> children;
        bool companion, shot;
    };
    const row rows[] = {
        {"timer 0: companion, then a shot at angle 0", 0, 0, 0, {SM_C1, SM_C2}, true, true},
        {"timer 2: nothing", 2, 0, 0, {SM_C1, SM_C2}, false, false},
        {"timer -1: nothing", -1, 0, 0, {SM_C1, SM_C2}, false, false},
        {"timer 4, stat 255, facing 1: a shot at angle 128", 4, 255, 1, {SM_C2}, false, true},
        {"timer 12: a shot at angle 384", 12, 7, 0, {SM_C2}, false, true},
        {"timer 0 without room for the companion", 0, 0, 0, {0, SM_C2}, false, true},
        {"timer 4 without room: no sound", 4, 0, 0, {}, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        std::vector<uint32_t> list = w.children;
        sm_rig(f, w.facing, 2, (uint16_t)w.timer, list);
        f.put8(SM_A + act::STATS + 2, w.stat);
        // A marker value, so the test can tell that the link to the companion is replaced when one
        // is made and kept when the allocation fails.
        f.put32(SM_A + act::STATUS_OBJ, 0x06055550u);
        f.put16(SM_A + act::SCALE_X, 0x0080);
        // A height of -16.0 instead of the rig's value, so a shot that copied the actor's height
        // could not pass the check for 0.
        f.put32(SM_A + act::HEIGHT, 0xFFF00000u);
        f.run(RADIAL);
        std::vector<uint32_t> want;
        if (w.timer == 0)
            want = w.companion ? child_and_stats() : std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478};
        // Here the sound follows the finished child, so a failed allocation also drops the sound.
        if (w.timer % 4 == 0)
            want = want + (w.shot ? child_and_stats() + std::vector<uint32_t>{SOUND}
                                  : std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478});
        EXPECT_EQ(sm_names(sm_services(f)), sm_names(want));
        for (const call_rec &r : calls_to(f, k0::F_06009478)) {
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(0xB0));
        }
        EXPECT_EQ(gt_hex(f.get32(SM_A + act::STATUS_OBJ)), gt_hex(w.companion ? SM_C1 : 0x06055550u));
        if (w.companion) {
            EXPECT_EQ(gt_hex(calls_to(f, k0::F_06009478)[0].r[7]), gt_hex(game::F_0607CBDA));
            EXPECT_EQ(gt_hex(f.get32(SM_C1 + obj::PARENT)), gt_hex(SM_A));
            EXPECT_EQ(f.get16(SM_C1 + obj::FRAME_TIMER), 64u);
            EXPECT_EQ(f.get8(SM_C1 + obj::BIT), 0x21u);
            EXPECT_EQ(f.get8(SM_C1 + obj::SAVED_SIDE), 0x43u);
            EXPECT_EQ(f.get16(SM_C1 + obj::SCALE), 0x0100u);
            EXPECT_EQ(f.get8(SM_C1 + obj::FACING), w.facing);
            EXPECT_EQ(f.get16(SM_C1 + obj::DEPTH_BIAS), 40u);
            EXPECT_EQ(gt_hex(calls_to(f, STATS)[0].r[5]), gt_hex(SM_C1));
        }
        if (!w.shot) continue;
        const uint32_t s = SM_C2;
        const auto alloc = calls_to(f, k0::F_06009478);
        // The last allocation is the shot's; on timer 0 the companion's comes before it. The same
        // holds for the last stat copy.
        EXPECT_EQ(gt_hex(alloc.back().r[7]), gt_hex(game::F_0607DBEE));
        EXPECT_EQ(calls_to(f, SOUND)[0].r[4], 32u);
        EXPECT_EQ(gt_hex(calls_to(f, STATS).back().r[5]), gt_hex(s));
        const uint32_t angle = ((uint32_t)w.timer * 32) & 0x3FF;
        // Stat 0 gives 176, stat 7 gives 232 and stat 255 gives 2216.
        const int32_t power = 8 * w.stat + 176;
        EXPECT_EQ(gt_hex(calls_to(f, k0::F_06009764)[0].r[4]), gt_hex(angle));
        EXPECT_EQ(f.get16(s + obj::COLOUR), 0x1850u);
        // 36.0 x the X scale (0.5) in front.
        EXPECT_EQ(gt_hex(f.get32(s + obj::X)), gt_hex(w.facing ? SM_X - 0x120000u : SM_X + 0x120000u));
        EXPECT_EQ(f.get32(s + obj::HEIGHT), 0u);  // whatever the actor's height
        EXPECT_EQ(gt_hex(f.get32(s + obj::DEPTH)), gt_hex(SM_D));
        // The sine is scaled and cut toward zero before the power multiplies it. Timer 4 gives
        // angle 128 and sine -1204; -1204 * 32 / 256 is -150.5, cut to -150, and times 2216 that
        // is -332400. The facing moves the starting point but does not mirror this velocity.
        EXPECT_EQ(gt_hex(f.get32(s + obj::VX)), gt_hex((uint32_t)(power * ((sm_sine(angle) * 32) / 256))));
        EXPECT_EQ(f.get32(s + obj::VHEIGHT), 0u);
        EXPECT_EQ(gt_hex(f.get32(s + obj::VDEPTH)),
                  gt_hex((uint32_t)(power * ((sm_cosine(angle) * 32) / 256))));
        for (uint32_t off : {148u, 152u, 156u}) EXPECT_EQ(f.get32(s + off), 0u) << off;
        EXPECT_EQ(f.get8(s + obj::FACING), w.facing);
        // One more than the actor's own bias of 40, whereas the companion takes the 40 unchanged.
        EXPECT_EQ(f.get16(s + obj::DEPTH_BIAS), 41u);
        EXPECT_EQ(f.get16(s + obj::SCALE), (uint16_t)power);
        EXPECT_EQ(f.get16(s + obj::COUNTER), 16u);
        EXPECT_EQ(f.get16(s + obj::HEADING), 0u);
        EXPECT_EQ(f.get8(s + obj::BIT), 0x21u);
        EXPECT_EQ(f.get8(s + obj::SAVED_SIDE), 0x43u);
        EXPECT_EQ(gt_hex(f.get32(s + obj::PARENT)), gt_hex(SM_A));
    }
}

// Timers 0, 64 and 128 play the sound, 66 and -2 shoot without it. As the sound precedes the
// allocation, it remains when there is no room.
TEST(St082SpecialShots, RotatingShot) {
    struct row {
        const char *name;
        int16_t timer;
        uint8_t stat, facing, bit;
        bool room, sound, shot;
    };
    const row rows[] = {
        {"timer 0: sound 35, then a shot at angle 0", 0, 0, 0, 0x21, true, true, true},
        {"timer 1: nothing", 1, 0, 0, 0x21, true, false, false},
        {"timer -2: a shot at 0x3C0 without sound", -2, 0, 1, 0x21, true, false, true},
        {"timer 66, stat 255: angle 64", 66, 255, 0, 0x02, true, false, true},
        {"timer 128: the sound", 128, 1, 1, 0x21, true, true, true},
        {"no room: the sound stays", 64, 0, 0, 0x21, false, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sm_rig(f, w.facing, 2, (uint16_t)w.timer,
               w.room ? std::vector<uint32_t>{SM_C1} : std::vector<uint32_t>{});
        f.put8(SM_A + act::STATS + 2, w.stat);
        f.put8(SM_A + act::BIT, w.bit);
        f.put16(SM_A + act::SCALE_X, 0x0040);
        f.put16(SM_A + act::SCALE_Y, 0x0200);
        f.run(ROTATING);
        std::vector<uint32_t> want;
        if (w.sound) want.push_back(SOUND);
        if (w.timer % 2 == 0)
            want =
                want + (w.shot ? child_and_stats() : std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478});
        EXPECT_EQ(sm_names(sm_services(f)), sm_names(want));
        if (w.sound) {
            EXPECT_EQ(calls_to(f, SOUND)[0].r[4], 35u);
        }
        if (!w.shot) continue;
        sm_expect_child(f, SM_C1, game::F_0607B5EA);
        sm_expect_stats(f, SM_C1);
        // Timer 66 gives 2112, which wraps past two full turns of 1024 to 64; timer -2 gives -64,
        // which wraps to 0x3C0.
        const uint32_t angle = ((uint32_t)w.timer * 32) & 0x3FF;
        EXPECT_EQ(gt_hex(calls_to(f, k0::F_06009764)[0].r[4]), gt_hex(angle));
        EXPECT_EQ(gt_hex(calls_to(f, k0::F_06009772)[0].r[4]), gt_hex(angle));
        // Stat 1 gives 272 and stat 255 gives 4336; the same number is also stored as the shot's
        // scale.
        const int32_t power = 16 * w.stat + 256;
        const uint32_t c = SM_C1;
        EXPECT_EQ(f.get8(c + obj::KIND), 1u);
        EXPECT_EQ(f.get8(c + obj::ANIMATION), 17u);
        EXPECT_EQ(f.get8(c + obj::STEP), 22u);
        EXPECT_EQ(f.get16(c + obj::COLOUR), 0x1850u);
        // 8.0 x the X scale (0.25) in front, 144.0 x the height scale (2.0) up.
        EXPECT_EQ(gt_hex(f.get32(c + obj::X)), gt_hex(w.facing ? SM_X - 0x20000u : SM_X + 0x20000u));
        EXPECT_EQ(gt_hex(f.get32(c + obj::HEIGHT)), gt_hex(SM_H - 0x1200000u));
        EXPECT_EQ(gt_hex(f.get32(c + obj::DEPTH)), gt_hex(SM_D));
        // At angle 64 the sine is -1652, and -1652 * 8 / 256 is cut from -51.6 to -51. With power
        // 4336 the speed is -221136, so multiplying before dividing would give a different result.
        EXPECT_EQ(gt_hex(f.get32(c + obj::VX)), gt_hex((uint32_t)(power * ((sm_sine(angle) * 8) / 256))));
        EXPECT_EQ(gt_hex(f.get32(c + obj::VHEIGHT)), gt_hex(0x80000));
        EXPECT_EQ(gt_hex(f.get32(c + obj::VDEPTH)),
                  gt_hex((uint32_t)(power * ((sm_cosine(angle) * 8) / 256))));
        EXPECT_EQ(f.get32(c + obj::AX), 0u);
        // This is -0.25 against a starting speed of 8.0, so 32 steps of it cancel the speed, half
        // of the life of 64.
        EXPECT_EQ(gt_hex(f.get32(c + obj::AHEIGHT)), gt_hex(0xFFFFC000u));
        EXPECT_EQ(f.get32(c + obj::ADEPTH), 0u);
        EXPECT_EQ(f.get8(c + obj::FACING), w.facing);
        EXPECT_EQ(f.get16(c + obj::HEADING), 0u);
        EXPECT_EQ(f.get16(c + obj::DEPTH_BIAS), 40u);
        EXPECT_EQ(f.get16(c + obj::SCALE), (uint16_t)power);
        EXPECT_EQ(f.get16(c + obj::LIFE), 64u);
        // A byte subtraction that wraps: 0x02 turns into 0xFE. The radial shot keeps the actor's
        // value instead.
        EXPECT_EQ(f.get8(c + obj::BIT), (uint8_t)(w.bit - 4));
        EXPECT_EQ(f.get8(c + obj::SAVED_SIDE), 0x43u);
        EXPECT_EQ(f.get32(c + obj::PARENT), 0x5A5A5A5Au);  // no owner
    }
}

// The exit that nothing reaches: R14 from the word at R15, that word and the locals dropped, the frame
// popped.
TEST(St082SpecialShots, RadialExitSequence) {
    guest_fixture f(&st082_module);
    const uint32_t sp = f.c.r[15];
    // Nine different words, so a pop that is off by one slot lands a wrong value in some register.
    // The first three are discarded, then come MACL, the return address and R11 to R14.
    const uint32_t frame[9] = {0x0A0A0A0Au, 0x0B0B0B0Bu, 0x0C0C0C0Cu, 0x11111111u, 0x06001234u,
                               0x0D0D0D0Du, 0x0E0E0E0Eu, 0x0F0F0F0Fu, 0x10101010u};
    f.c.r[15] -= 36;
    for (int i = 0; i < 9; ++i) f.put32(f.c.r[15] + 4u * i, frame[i]);
    // Starts in the middle of the routine, at its exit, and yields the address it returns to,
    // which must be the fifth word of the frame.
    const uint32_t next = f.run_raw(0x060A1056);
    EXPECT_EQ(gt_hex(next), gt_hex(0x06001234u));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.c.macl), gt_hex(0x11111111u));
    EXPECT_EQ(gt_hex(f.c.r[11]), gt_hex(0x0D0D0D0Du));
    EXPECT_EQ(gt_hex(f.c.r[12]), gt_hex(0x0E0E0E0Eu));
    EXPECT_EQ(gt_hex(f.c.r[13]), gt_hex(0x0F0F0F0Fu));
    // R14 is first loaded from the word at R15, so this value shows that the final pop replaces
    // it.
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x10101010u));
}

}  // namespace
