// The special kind's rise, its single child and its rising ring.
#include <gtest/gtest.h>

#include "smodes_rig.h"

namespace {

// Runs three guest routines of the special kind for one tick per case and checks what they leave
// behind. Each test builds a fresh fixture, lets sm_rig lay out the actor, the filler and the
// stubs, overrides some actor fields, runs one entry and compares the recorded calls, in order,
// with an expected list. Memory is then read back from the spawn request, the child or the actor.
// The overrides have to follow sm_rig, because it clears the whole actor. The motion word serves
// as a signed tick counter that paces the puffs, while the frame and its timer pace the children.
constexpr uint32_t RISE = 0x060A0988, SINGLE = 0x060A0A38, RING = 0x060A0B32;
constexpr uint32_t SPAWN = game::F_06077FFC, SOUND = k0::F_060082B4, STAND = game::F_0606AA00;

// Works on the 0x5A filler that sm_rig puts into the request: a field that must be written has to
// differ from it, and a field that must be left alone has to still show it. The expected height is
// taken from the actor after the run, so the helper only suits ticks on which the actor does not
// move after the puff.
void expect_puff(const guest_fixture &f, uint16_t size, uint16_t colour, uint8_t facing) {
    EXPECT_EQ(gt_hex(f.get32(SR + 4)), gt_hex(SM_X));
    EXPECT_EQ(gt_hex(f.get32(SR + 8)), gt_hex(f.get32(SM_A + act::HEIGHT)));
    EXPECT_EQ(gt_hex(f.get32(SR + 12)), gt_hex(SM_D));
    for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(SR + off), 0u) << off;
    EXPECT_EQ(gt_hex(f.get16(SR + 42)), gt_hex(size));
    EXPECT_EQ(f.get8(SR + 52), 65u);
    EXPECT_EQ(f.get8(SR + 54), 0u);
    EXPECT_EQ(gt_hex(f.get16(SR + 50)), gt_hex(colour));
    EXPECT_EQ(f.get8(SR + 55), facing);
    EXPECT_EQ(f.get16(SR + 46), 40u);
    EXPECT_EQ(f.get32(SR + 0), 0x5A5A5A5Au);
    for (uint32_t off : {40u, 44u, 48u}) EXPECT_EQ(f.get16(SR + off), 0x5A5Au) << off;
}

// Up to frame 15 the counter goes up by one per tick, and the puff depends on its value before the
// step: 0, 20, 40 and -20 puff, 7 and -7 do not. Frame 16 leaves the counter alone and takes
// 0x80000 (8.0) off the height, which is upwards. The end of the animation does not cancel the
// tick's work; its call comes after the puff or the climb.
TEST(St082SpecialRise, PuffsClimbAndEnd) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int32_t counter;
        bool puff;
        int32_t counter2;
        uint32_t height2;
    };
    const row rows[] = {
        {"frame 0, counter 0: a puff", 0, 0, 0, true, 1, SM_H},
        {"frame 5, counter 40: a puff", 5, 0, 40, true, 41, SM_H},
        {"frame 15, counter 7", 15, 0, 7, false, 8, SM_H},
        {"frame 3 with the end: puff and end", 3, 1, 20, true, 21, SM_H},
        {"counter -20: a puff", 1, 0, -20, true, -19, SM_H},
        {"counter -7", 1, 0, -7, false, -6, SM_H},
        {"frame 16: the climb, not counted", 16, 0, 0, false, 0, SM_H - 0x80000u},
        {"frame 16 with the end: climbs and ends", 16, 1, 0, false, 0, SM_H - 0x80000u},
        {"frame 17: nothing", 17, 0, 0, false, 0, SM_H},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sm_rig(f, 1, w.frame, 3);
        f.put8(SM_A + act::ANIM_END, w.end);
        f.put32(SM_A + act::MOTION_WORD, (uint32_t)w.counter);
        f.run(RISE);
        std::vector<uint32_t> want;
        if (w.puff) want.push_back(SPAWN);
        if (w.end) want.push_back(st082::F_0609EFD8);
        // The names are joined in call order, so a swapped puff and end call fails just as a
        // missing one does.
        EXPECT_EQ(sm_names(sm_services(f)), sm_names(want));
        for (const call_rec &r : sm_services(f)) {
            // The stubs overwrite R4 on return, so in the row with both calls the routine must
            // load the actor again after the spawn, or the second call would carry 0xDEADBEEF.
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(r.addr == SPAWN ? SR : SM_A));
        }
        EXPECT_EQ((int32_t)f.get32(SM_A + act::MOTION_WORD), w.counter2);
        EXPECT_EQ(gt_hex(f.get32(SM_A + act::HEIGHT)), gt_hex(w.height2));
        if (w.puff) {
            expect_puff(f, 0x180, 0x1850, 1);
        } else {
            EXPECT_EQ(f.get32(SR + 4), 0x5A5A5A5Au);
        }
    }
}

// The size is one and a half times the scale as a signed 16-bit number, with the half cut toward
// zero. Scale 3 gives 4.5, stored as 4; 0xFFFD is -3 and gives -4.5, stored as -4 (0xFFFC), where
// an arithmetic shift would give -5. 0x00C1 is 193 and gives 289, or 0x0121.
TEST(St082SpecialRise, PuffSizeHalvesTowardZero) {
    for (const auto &[scale, size] : {std::pair<uint16_t, uint16_t>{0x0100, 0x0180},
                                      {0x0003, 0x0004},
                                      {0xFFFD, 0xFFFC},
                                      {0x00C1, 0x0121}}) {
        SCOPED_TRACE(gt_hex(scale));
        guest_fixture f(&st082_module);
        sm_rig(f, 0, 0, 0);
        f.put16(SM_A + act::SCALE, scale);
        f.run(RISE);
        EXPECT_EQ(gt_hex(f.get16(SR + 42)), gt_hex(size));
    }
}

// The child is made on one tick only, frame 2 with timer 0, and an ended animation takes
// precedence even then: the actor is put to standing and no allocation is tried.
TEST(St082SpecialRise, SingleChild) {
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        bool room;
    };
    for (const row &w : {row{"frame 2 first tick", 0, 2, 0, true}, row{"no room", 0, 2, 0, false},
                         row{"end on the spawn tick: standing only", 1, 2, 0, true},
                         row{"frame 2 timer 1", 0, 2, 1, true}, row{"frame 1 timer 0", 0, 1, 0, true}}) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sm_rig(f, 1, w.frame, w.timer, w.room ? std::vector<uint32_t>{SM_C1} : std::vector<uint32_t>{});
        f.put8(SM_A + act::ANIM_END, w.end);
        f.put16(SM_A + act::SCALE_Y, 0x0080);
        f.put16(SM_A + act::SCALE, 0x0140);
        f.run(SINGLE);
        const bool tick = !w.end && w.frame == 2 && w.timer == 0;
        std::vector<uint32_t> want;
        if (w.end) want = {STAND};
        // Without room the count and the allocation are still called, but none of the block
        // services may follow, since there is no child to work on.
        if (tick) want = w.room ? sm_child_calls() : std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478};
        // Compares the unfiltered call list, so a division or trigonometry call in this routine
        // would fail the test too.
        EXPECT_EQ(sm_names(f.calls), sm_names(want));
        if (!tick || !w.room) {
            EXPECT_EQ(f.get32(SM_C1 + obj::X), 0x5A5A5A5Au);
            continue;
        }
        sm_expect_child(f, SM_C1, game::F_0607C074);
        const uint32_t c = SM_C1;
        EXPECT_EQ(f.get16(c + obj::LIFE), 0x20u);
        EXPECT_EQ(f.get8(c + obj::KIND), 0u);
        EXPECT_EQ(f.get8(c + obj::STEP), 28u);
        EXPECT_EQ(f.get8(c + obj::BOX_PATTERN), 3u);
        EXPECT_EQ(f.get16(c + obj::COLOUR), 0x1850u);
        EXPECT_EQ(gt_hex(f.get32(c + obj::X)), gt_hex(SM_X));
        EXPECT_EQ(gt_hex(f.get32(c + obj::HEIGHT)), gt_hex(SM_H - 0x200000u));  // 64.0 x 0.5 up
        EXPECT_EQ(gt_hex(f.get32(c + obj::DEPTH)), gt_hex(SM_D));
        // The child starts as 0x5A filler, so these zeros must be written by the routine; a
        // skipped field would show up here.
        for (uint32_t off : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(f.get32(c + off), 0u) << off;
        EXPECT_EQ(f.get32(c + obj::ADEPTH), 0x20u);
        EXPECT_EQ(f.get8(c + obj::FACING), 1u);
        EXPECT_EQ(f.get16(c + obj::SCALE), 0x0140u);
        EXPECT_EQ(f.get32(c + obj::PARENT), 0x5A5A5A5Au);  // no owner, no stats
        EXPECT_EQ(f.get8(c + obj::BIT), 0x5Au);
    }
}

// The puff grows with the stat byte: one and a half times 20 * stat + 256. Stat 0 gives 256 and a
// size of 384 (0x0180); stat 255 gives 5356 and a size of 8034. Frames 0 to 2 advance the counter,
// frame 3 does not.
TEST(St082SpecialRise, RingPuffs) {
    struct row {
        const char *name;
        uint8_t frame, stat;
        int32_t counter;
        bool puff;
        uint16_t size;
    };
    const row rows[] = {
        {"stat 0, frame 0", 0, 0, 0, true, 0x0180},  {"stat 255, frame 1", 1, 255, 20, true, 8034},
        {"stat 1, counter 3", 1, 1, 3, false, 0},    {"frame 2 counts as well", 2, 0, -40, true, 0x0180},
        {"frame 3: not counted", 3, 0, 0, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sm_rig(f, 0, w.frame, 1);  // timer 1: no shot
        f.put8(SM_A + act::STATS + 2, w.stat);
        f.put32(SM_A + act::MOTION_WORD, (uint32_t)w.counter);
        f.run(RING);
        EXPECT_EQ(sm_names(sm_services(f)), w.puff ? sm_names(std::vector<uint32_t>{SPAWN}) : "");
        EXPECT_EQ((int32_t)f.get32(SM_A + act::MOTION_WORD), w.frame < 3 ? w.counter + 1 : w.counter);
        if (w.puff) {
            EXPECT_EQ(gt_hex(calls_to(f, SPAWN)[0].r[4]), gt_hex(SR));
            expect_puff(f, w.size, 0x1880, 0);
        }
    }
}

// On frame 2 an even timer asks for a shot, and the sound is heard at timers 0 and 64 but not at 6
// or -2. The sound comes before the allocation, which is why it is still played when no child is
// free.
TEST(St082SpecialRise, RingShots) {
    struct row {
        const char *name;
        int16_t timer;
        uint8_t stat, bit;
        bool room, sound, shot;
    };
    const row rows[] = {
        {"timer 0: sound, then the shot at angle 0", 0, 0, 0x21, true, true, true},
        {"timer 1: nothing", 1, 0, 0x21, true, false, false},
        {"timer -1 after a reset: nothing", -1, 0, 0x21, true, false, false},
        {"timer 6: a shot at angle 192", 6, 255, 0x02, true, false, true},
        {"timer 64: the sound again", 64, 3, 0x21, true, true, true},
        {"timer -2: a shot at angle 0x3C0", -2, 0, 0x21, true, false, true},
        {"no room: the sound stays", 0, 0, 0x21, false, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sm_rig(f, 1, 2, (uint16_t)w.timer, w.room ? std::vector<uint32_t>{SM_C1} : std::vector<uint32_t>{});
        f.put32(SM_A + act::MOTION_WORD, 1);  // no puff
        f.put8(SM_A + act::STATS + 2, w.stat);
        f.put8(SM_A + act::BIT, w.bit);
        f.put16(SM_A + act::SCALE_X, 0x0200);
        f.put16(SM_A + act::SCALE_Y, 0x0080);
        f.run(RING);
        // The remainder of a negative odd timer is -1 in C++, so comparing with 0 sorts -1 and -2
        // correctly.
        const bool even = w.timer % 2 == 0;
        std::vector<uint32_t> want;
        if (w.sound) want.push_back(SOUND);
        if (even) want = want + std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478};
        if (w.shot)
            want = want + std::vector<uint32_t>{game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                                game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434};
        EXPECT_EQ(sm_names(sm_services(f)), sm_names(want));
        if (w.sound) {
            EXPECT_EQ(calls_to(f, SOUND)[0].r[4], 34u);
        }
        if (!w.shot) continue;
        sm_expect_child(f, SM_C1, game::F_0607B5EA);
        sm_expect_stats(f, SM_C1);
        // A step of 32 per timer unit, wrapped to 1024 units per turn: timer 6 gives 192, timer 64
        // gives 2048 and wraps to 0, timer -2 gives -64 and wraps to 0x3C0.
        const uint32_t angle = ((uint32_t)w.timer * 32) & 0x3FF;
        EXPECT_EQ(gt_hex(calls_to(f, k0::F_06009764)[0].r[4]), gt_hex(angle));
        EXPECT_EQ(gt_hex(calls_to(f, k0::F_06009772)[0].r[4]), gt_hex(angle));
        // The quotient is cut before it is multiplied by 4, so stat 3 gives power 316, 316 / 32 =
        // 9 and a radius factor of 36, not 39.
        const int32_t power = 20 * w.stat + 256, k = 4 * (power / 32);
        // X and depth use different scales, here 2.0 and 0.5, so swapped scales would be noticed.
        // At angle 192 the sine is -756 and dx is -1512; the cosine is 424 and dz is 212.
        const int32_t dx = (0x200 * sm_sine(angle)) / 256, dz = (sm_cosine(angle) * 0x80) / 256;
        const uint32_t c = SM_C1;
        EXPECT_EQ(f.get8(c + obj::KIND), 1u);
        EXPECT_EQ(f.get8(c + obj::ANIMATION), 10u);
        EXPECT_EQ(f.get8(c + obj::STEP), 35u);
        EXPECT_EQ(f.get16(c + obj::COLOUR), 0x1880u);
        EXPECT_EQ(gt_hex(f.get32(c + obj::X)),
                  gt_hex(SM_X + (uint32_t)(k * dx)));  // not turned by the facing
        EXPECT_EQ(gt_hex(f.get32(c + obj::HEIGHT)), gt_hex(SM_H));
        EXPECT_EQ(gt_hex(f.get32(c + obj::DEPTH)), gt_hex(SM_D - (uint32_t)(k * dz)));
        EXPECT_EQ(f.get32(c + obj::VX), 0u);
        // Power 256 gives 0x40000, a speed of 4.0, negated because a smaller height is further up.
        EXPECT_EQ(gt_hex(f.get32(c + obj::VHEIGHT)), gt_hex(0u - ((uint32_t)power << 10)));
        for (uint32_t off : {144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(c + off), 0u) << off;
        EXPECT_EQ(f.get8(c + obj::FACING), 1u);
        EXPECT_EQ(f.get16(c + obj::HEADING), 0u);
        EXPECT_EQ(f.get16(c + obj::DEPTH_BIAS), 40u);
        EXPECT_EQ(f.get16(c + obj::SCALE), (uint16_t)power);
        EXPECT_EQ(f.get16(c + obj::LIFE), 0x20u);
        // The subtraction wraps in a byte: 0x21 becomes 0x1D, but 0x02 becomes 0xFE.
        EXPECT_EQ(f.get8(c + obj::BIT), (uint8_t)(w.bit - 4));
        EXPECT_EQ(f.get8(c + obj::SAVED_SIDE), 0x43u);
        EXPECT_EQ(f.get32(c + obj::PARENT), 0x5A5A5A5Au);  // no owner
        // The radius comes from the run-time division of the power by 32.
        const auto div = calls_to(f, k0::F_0601B6A0);
        ASSERT_EQ(div.size(), 3u);
        EXPECT_EQ(div[0].r[1], (uint32_t)power);
        EXPECT_EQ(div[0].r[0], 32u);
    }
}

// Frame 2 in the ring: the puff of the tick comes before its sound and shot.
TEST(St082SpecialRise, RingPuffBeforeTheShot) {
    guest_fixture f(&st082_module);
    // The motion word is zero after sm_rig, so a puff is due on the same tick as the sound and
    // shot of timer 0.
    sm_rig(f, 0, 2, 0);
    f.run(RING);
    EXPECT_EQ(sm_names(sm_services(f)), sm_names(std::vector<uint32_t>{SPAWN, SOUND} + sm_child_calls() +
                                                 std::vector<uint32_t>{game::F_0606F434}));
}

TEST(St082SpecialRise, RingEndsStanding) {
    guest_fixture f(&st082_module);
    sm_rig(f, 0, 2, 0);
    // This tick would otherwise puff, sound and shoot. Unlike in the rise, the end flag suppresses
    // all of it, and the empty list below means that not even the counter may move.
    f.put8(SM_A + act::ANIM_END, 1);
    f.run(RING);
    EXPECT_EQ(sm_names(f.calls), sm_names(std::vector<uint32_t>{STAND}));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(SM_A));
    f.expect_ram_only({});
}

}  // namespace
