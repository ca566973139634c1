// The flyer kind's motion modes 37 (the flight) and 32 (the line attack).
#include <gtest/gtest.h>

#include <string>

#include "flyer_rig.h"

namespace {

using flyer::A;
using flyer::C1;
using flyer::C2;
using flyer::rig;

// Each command slot takes four bytes and the tested byte is the third of them: 4 x 8 + 2 = 34 for
// slot 8, 4 x 9 + 2 = 38 for slot 9.
constexpr uint32_t SLOT8 = act::COMMANDS + 34, SLOT9 = act::COMMANDS + 38;
// Heights are 16.16 and grow downward, so the smaller AIR (16.0) is 48.0 above FLOOR (64.0).
constexpr uint32_t FLOOR = 0x00400000u, AIR = 0x00100000u;

// ---- Mode 37

struct flight_rig : rig {
    // The routines given to the rig are the actions the flight can go to. They appear in names()
    // by the last six digits of their address, so 0x0609F530 reads "09F530".
    flight_rig() : rig({st072::F_0609F62C, st072::F_0609F580, st072::F_0609F530, st072::F_0609F5D0}) {
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(A + act::HEIGHT, AIR);
        f.put8(A + act::ACTION, 52);
    }
};

// Each row sets one speed and the held bits, runs the mode once, and checks the speed, the
// position it moves and the facing.
TEST(St072FlyerFlight, SteeringLimitsAndDecay) {
    struct row {
        const char *name;
        uint16_t held;
        uint32_t off, v, after;
        uint8_t facing_after;
    };
    // Steering adds or takes 0x2000. The limit is tested before the step, so 0xFFFC1000 still
    // passes -4.0 once, and at the limit neither speed nor facing changes. An axis without input
    // decays by 0x2000 toward 0 and rests when the result's upper half is 0. That makes decay
    // uneven: 0x8000 gives 0x6000 and rests at once, while 0x1000 gives -0x1000, whose upper half
    // is -1, and needs another frame. With both horizontal bits the steps cancel, and 0x80 has the
    // last word on the facing.
    const row rows[] = {
        {"at the limit -4.0", 0x0040, act::VX, 0xFFFC0000u, 0xFFFC0000u, 7},
        {"limit tested before the step", 0x0040, act::VX, 0xFFFC1000u, 0xFFFBF000u, 1},
        {"0x80 speeds up, facing 0", 0x0080, act::VX, 0, 0x2000, 0},
        {"both horizontal bits", 0x00C0, act::VX, 0x1000, 0x1000, 0},
        {"at the limit +4.0", 0x0080, act::VX, 0x00040000u, 0x00040000u, 7},
        {"up", 0x0010, act::VHEIGHT, 0, 0xFFFFE000u, 7},
        {"down", 0x0020, act::VHEIGHT, 0, 0x2000, 7},
        {"near", 0x8000, act::VDEPTH, 0, 0xFFFFE000u, 7},
        {"far", 0x0800, act::VDEPTH, 0, 0x2000, 7},
        {"0x1000 decays past 0", 0, act::VX, 0x1000, 0xFFFFF000u, 7},
        {"-0x1000 rests", 0, act::VX, 0xFFFFF000u, 0, 7},
        {"0x8000 rests: 0x6000 has no whole part", 0, act::VX, 0x8000, 0, 7},
        {"0x28000 decays a step", 0, act::VX, 0x28000, 0x26000, 7},
        {"0x2000 rests", 0, act::VX, 0x2000, 0, 7},
        {"height decays", 0, act::VHEIGHT, 0xFFFF0000u, 0xFFFF2000u, 7},
        {"depth decays", 0x0080, act::VDEPTH, 0x00012000u, 0x00010000u, 0},
        {"the plane bit 0x2000 does not steer", 0x2000, act::VDEPTH, 0x14000, 0x12000, 7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig r;
        // 7 is a facing that neither direction sets, so finding it afterwards shows that steering
        // left the facing alone.
        r.f.put8(A + act::FACING, 7);
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + w.off, w.v);
        // Picks the position that belongs to the speed under test, so one loop covers all three
        // axes.
        const uint32_t pos = w.off == act::VX ? act::X : w.off == act::VHEIGHT ? act::HEIGHT : act::DEPTH;
        const uint32_t p0 = r.f.get32(A + pos);
        r.run(st072::F_0609FB78);
        EXPECT_EQ(gt_hex(r.f.get32(A + w.off)), gt_hex(w.after));
        EXPECT_EQ(gt_hex(r.f.get32(A + pos)), gt_hex(p0 + w.after));  // moved by the new speed
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        // In the air with nothing pressed the flight goes on without handing over to another
        // routine.
        EXPECT_EQ(r.names(), "");
    }
}

TEST(St072FlyerFlight, BoundsAndLanding) {
    struct row {
        const char *name;
        uint32_t height, depth, vheight;
        uint32_t height_after, depth_after;
        std::string calls;
    };
    // The bounds are applied after the move. In the second row the speed 0x13000 first decays to
    // 0x11000, which carries the actor 0x10800 past the floor, and the height is set back to FLOOR
    // exactly. The top bound is -384.0 and depth is kept between -256.0 and 1024.0; one unit above
    // the floor is still flying.
    const row rows[] = {
        {"on the floor lands", FLOOR, 0, 0, FLOOR, 0, "06AA00"},
        {"moving onto it lands on it", FLOOR - 0x800, 0, 0x13000, FLOOR, 0, "06AA00"},
        {"one unit above", FLOOR - 1, 0, 0, FLOOR - 1, 0, ""},
        {"top bound", 0xFE7F0000u, 0, 0, 0xFE800000u, 0, ""},
        {"near bound", AIR, 0xFEFF0000u, 0, AIR, 0xFF000000u, ""},
        {"far bound", AIR, 0x04010000u, 0, AIR, 0x04000000u, ""},
        {"far edge kept", AIR, 0x04000000u, 0, AIR, 0x04000000u, ""},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig r;
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::DEPTH, w.depth);
        r.f.put32(A + act::VHEIGHT, w.vheight);
        r.f.put16(A + act::PRESSED, 0x0001);  // no air action once landed
        // Slot 8 is ready here, yet the airborne rows expect 09F530 and not the slot's 09F62C: a
        // ready slot is not enough without the changed bit, as the next test shows.
        r.f.put8(A + SLOT8, 1);
        r.run(st072::F_0609FB78);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex(w.depth_after));
        if (w.calls.empty())
            EXPECT_EQ(r.names(), "09F530");
        else
            EXPECT_EQ(r.names(), w.calls);
        // Landing and the air action are both jumps, so either returns straight to the mode's
        // caller.
        for (const call_rec &c : r.f.calls) EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
    }
}

// Checks which input wins when several are present, what each choice consumes, and whether the
// chosen routine is called or jumped to.
TEST(St072FlyerFlight, AirInputs) {
    struct row {
        const char *name;
        uint16_t held, pressed, changed;
        uint8_t s8, s9, event;
        std::string calls;
        bool tail;
        uint8_t s8_after, s9_after, facing_after;
    };
    // The slots come before the buttons: with CHANGED bit 0x1000 set, a slot byte of exactly 1 is
    // taken and cleared although 0x01 is pressed too. Slot 8 goes first, leaving slot 9 ready, and
    // they set facing 0 and 1. A byte of 2 is neither taken nor cleared. For 0x01 the held
    // directions must be exactly 0x80 or 0x40 to give 09F580; any other mix, such as 0x90, gives
    // 09F530.
    const row rows[] = {
        {"slot 8", 0, 1, 0x1000, 1, 1, 0, "09F62C", false, 0, 1, 0},
        {"slot 9", 0, 1, 0x1000, 0, 1, 0, "09F62C", false, 0, 0, 1},
        {"slots without the changed bit", 0, 0, 0x0800, 1, 1, 0, "", false, 1, 1, 7},
        {"slot 8 needs exactly 1", 0, 0, 0x1000, 2, 0, 0, "", false, 2, 0, 7},
        {"0x01, no direction", 0, 1, 0, 0, 0, 0, "09F530", true, 0, 0, 7},
        {"0x01, 0x80", 0x0080, 1, 0, 0, 0, 0, "09F580", true, 0, 0, 0},
        {"0x01, 0x40", 0x0040, 1, 0, 0, 0, 0, "09F580", true, 0, 0, 1},
        {"0x01, 0xC0", 0x00C0, 1, 0, 0, 0, 0, "09F530", true, 0, 0, 0},
        {"0x01, 0x90", 0x0090, 1, 0, 0, 0, 0, "09F530", true, 0, 0, 0},
        {"0x01 before 0x04", 0, 5, 0, 0, 0, 0, "09F530", true, 0, 0, 7},
        {"0x04", 0, 4, 0, 0, 0, 0, "09F5D0", true, 0, 0, 7},
        {"event: 0x80 held at the start", 0x0080, 1, 0, 0, 0, 1, "09F580", true, 0, 0, 7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig r;
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::FACING, 7);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::CHANGED, w.changed);
        r.f.put8(A + SLOT8, w.s8);
        r.f.put8(A + SLOT9, w.s9);
        r.run(st072::F_0609FB78);
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            // PR tells a jump from a call: the slot routine is called, while the button actions
            // replace the rest of the mode.
            EXPECT_EQ(c.pr == SH2_SENTINEL_PR, w.tail);
        }
        EXPECT_EQ(r.f.get8(A + SLOT8), w.s8_after);
        EXPECT_EQ(r.f.get8(A + SLOT9), w.s9_after);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        // During an event HELD is overwritten for steering, yet the action was still chosen by the
        // old value: 0x80 gave 09F580, while the facing stayed 7 because steering never saw that
        // bit.
        if (w.event) {
            EXPECT_EQ(r.f.get16(A + act::HELD), 0x0020u);                // steering saw only 0x20
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "00002000");  // sinking
            EXPECT_EQ(r.f.get32(A + act::VX), 0u);
        }
    }
}

// ---- Mode 32

struct line_rig : rig {
    // In this mode the three speed fields hold a position, not speeds. The actor stands on the
    // floor at X 128.0 and aims at X 256.0, depth 208.0, which the frame 1 code moves.
    line_rig() : rig({st072::F_0609F412}) {
        f.put8(A + act::ACTION, 162);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(A + act::HEIGHT, FLOOR);
        f.put32(A + act::X, 0x00800000u);
        f.put32(A + act::DEPTH, 0x00100000u);
        f.put32(A + act::VX, 0x01000000u);  // the aim point
        f.put32(A + act::VHEIGHT, FLOOR);
        f.put32(A + act::VDEPTH, 0x00D00000u);
        f.put8(A + act::FRAME, 1);
    }
};

// At the end of the animation the height alone decides what follows. FLOOR + 1 counts as standing,
// because heights grow downward.
TEST(St072FlyerLine, EndStandsOnTheFloorElseFlies) {
    struct row {
        const char *name;
        uint32_t height;
        std::string calls;
    };
    const row rows[] = {{"on the floor", FLOOR, "06AA00"},
                        {"below it", FLOOR + 1, "06AA00"},
                        {"one unit above", FLOOR - 1, "09F412"}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        line_rig r;
        r.f.put8(A + act::ANIM_END, 1);
        // Frame 1 with timer 0 is also the moment of the shot. A single recorded call shows that
        // the end is tested before it and skips it.
        r.f.put16(A + act::FRAME_TIMER, 0);
        r.f.put32(A + act::HEIGHT, w.height);
        r.run(st072::F_0609FE1C);
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(r.made()[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(gt_hex(r.made()[0].r[4]), gt_hex(A));
    }
}

TEST(St072FlyerLine, FrameOneSequenceByTheTimer) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        std::string calls;
        bool aimed;
    };
    // Frame 1 draws the line through 06FDA0 at each timer tried. The block request 009478 and its
    // five clears run twice at timer 0, for the flash and then the impact, but once at timer 6,
    // for the impact alone. Timer 0xFFFF counts as -1 and makes no child. Frame 0 does nothing but
    // load colours.
    const row rows[] = {
        {"timer 0", 1, 0,
         "0082B4 009478 06CCFC 06CD04 06CD3A 06CD5C 06CDB8 06FDA0 009478 06CCFC 06CD04 06CD3A 06CD5C 06CDB8 "
         "06F434",
         true},
        {"timer 3", 1, 3, "06FDA0", true},
        {"timer 6", 1, 6, "0082B4 06FDA0 009478 06CCFC 06CD04 06CD3A 06CD5C 06CDB8 06F434", true},
        {"timer -1", 1, 0xFFFF, "06FDA0", true},
        {"frame 0", 0, 4, "063B00", false},
        {"frame 2", 2, 0, "", false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        line_rig r;
        // The blocks that F_06009478 hands out, in order: the flash gets C1 and the impact C2.
        r.blocks = {C1, C2};
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.run(st072::F_0609FE1C);
        EXPECT_EQ(r.names(), w.calls);
        // The aim moves 24.0 nearer on each run in frame 1: 0x00D00000 - 0x00180000 = 0x00B80000.
        // Other frames leave it alone.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), w.aimed ? "00B80000" : "00D00000");
    }
}

// Fires once for each facing with distinctive values in the actor, then checks what each child
// copies, what it computes and what it leaves untouched.
TEST(St072FlyerLine, MuzzleFlashImpactChildAndLine) {
    for (const uint8_t facing : {0, 1}) {
        SCOPED_TRACE("facing " + std::to_string(facing));
        line_rig r;
        r.blocks = {C1, C2};
        r.f.put8(A + act::FACING, facing);
        r.f.put16(A + act::FRAME_TIMER, 0);
        // -12 tells division from shifting. -12 / 8 must give -1 (0xFFFF), where an arithmetic
        // shift would give -2.
        r.f.put16(A + act::SCALE, 0xFFF4);  // -12: the divisions round toward 0
        r.f.put16(A + act::DEPTH_BIAS, 9);
        // The impact child takes over BIT and SAVED_SIDE and the flash does not, so both are
        // nonzero here to make the difference visible.
        r.f.put8(A + act::BIT, 3);
        r.f.put8(A + act::SAVED_SIDE, 2);
        // Seeded with 0 so that the 0 expected at the end shows that no parent was stored in the
        // impact child.
        r.f.put32(C2 + obj::PARENT, 0);
        r.run(st072::F_0609FE1C);
        // The muzzle is 28.0 ahead of the actor, 98.0 up and 4.0 nearer. From X 128.0 that gives
        // 156.0 for facing 0 and 100.0 for facing 1; only the X offset follows the facing.
        const uint32_t mx = facing == 0 ? 0x00800000u + 0x100u * 0x1C00u : 0x00800000u - 0x100u * 0x1C00u;
        const uint32_t mh = FLOOR - 0x100u * 0x6200u, md = 0x00100000u - 0x40000u;
        // The muzzle flash.
        EXPECT_EQ(r.f.get16(C1 + obj::LIFE), 16u);
        EXPECT_EQ(r.f.get8(C1 + obj::STEP), 28u);
        EXPECT_EQ(r.f.get8(C1 + obj::BOX_PATTERN), 4u);
        EXPECT_EQ(r.f.get16(C1 + obj::COLOUR), 0x1850u);
        EXPECT_EQ(gt_hex(r.f.get32(C1 + obj::X)), gt_hex(mx));
        EXPECT_EQ(gt_hex(r.f.get32(C1 + obj::HEIGHT)), gt_hex(mh));
        EXPECT_EQ(gt_hex(r.f.get32(C1 + obj::DEPTH)), gt_hex(md));
        EXPECT_EQ(r.f.get32(C1 + obj::ADEPTH), 16u);
        EXPECT_EQ(r.f.get8(C1 + obj::FACING), facing);
        EXPECT_EQ(r.f.get16(C1 + obj::SCALE), 0xFFFFu);  // -12 / 8
        EXPECT_EQ(r.f.get8(C1 + obj::BIT), 0u);          // no kin copy
        EXPECT_EQ(r.f.get32(C1 + obj::PARENT), 0u);
        // The line, from the muzzle to the aim point before the step.
        EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 0)), gt_hex(mx));
        EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 4)), gt_hex(mh));
        EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 8)), gt_hex(md));
        EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 12)), "01000000");
        EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 16)), gt_hex(FLOOR));
        EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 20)), "00D00000");
        EXPECT_EQ(r.f.get16(game::EFFECT_REQUEST + 24), 0x1858u);
        // The impact child at the aim point.
        EXPECT_EQ(r.f.get8(C2 + obj::ANIMATION), 0x47u);
        EXPECT_EQ(r.f.get8(C2 + obj::STEP), 6u);
        EXPECT_EQ(r.f.get16(C2 + obj::COUNTER), 32u);
        EXPECT_EQ(r.f.get16(C2 + obj::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(r.f.get32(C2 + obj::X)), "01000000");
        EXPECT_EQ(gt_hex(r.f.get32(C2 + obj::HEIGHT)), gt_hex(FLOOR));
        EXPECT_EQ(gt_hex(r.f.get32(C2 + obj::DEPTH)), "00D00000");
        EXPECT_EQ(r.f.get32(C2 + obj::AHEIGHT), 23u);
        EXPECT_EQ(r.f.get16(C2 + obj::DEPTH_BIAS), 9u);
        EXPECT_EQ(r.f.get16(C2 + obj::SCALE), 0xFFF7u);  // (-12 / 4) x 3
        EXPECT_EQ(r.f.get8(C2 + obj::BIT), 3u);
        EXPECT_EQ(r.f.get8(C2 + obj::SAVED_SIDE), 2u);
        EXPECT_EQ(r.f.get8(C2 + obj::FACING), facing);
        EXPECT_EQ(r.f.get32(C2 + obj::PARENT), 0u);
        // The copy from the actor to the child comes last, once the child has been filled in, and
        // is made for the impact child only.
        const call_rec kin = r.made().back();
        EXPECT_EQ(kin.addr, game::F_0606F434);
        EXPECT_EQ(gt_hex(kin.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(kin.r[5]), gt_hex(C2));
        // The clears of each child on its own blocks.
        const auto cd = calls_to(r.f, game::F_0606CDB8);
        ASSERT_EQ(cd.size(), 2u);
        EXPECT_EQ(gt_hex(cd[0].r[4]), gt_hex(C1 + 196));
        EXPECT_EQ(gt_hex(cd[1].r[4]), gt_hex(C2 + 196));
        // R7 carries the child's own routine, which tells the two requests apart: first the flash,
        // then the impact.
        const auto al = calls_to(r.f, k0::F_06009478);
        ASSERT_EQ(al.size(), 2u);
        EXPECT_EQ(gt_hex(al[0].r[7]), gt_hex(game::F_0607C074));
        EXPECT_EQ(gt_hex(al[1].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(al[0].r[4], 0xB0u);
        EXPECT_EQ(al[0].r[5], 0x210u);
        EXPECT_EQ(al[0].r[6], 3u);
    }
}

TEST(St072FlyerLine, FrameZeroCyclesTheColours) {
    struct row {
        uint16_t timer, colour;
        int32_t block;
        uint32_t entry;
    };
    // The source moves by 32 bytes for each step of the timer's remainder by 15: timer 14 gives
    // 448, and 15 and 30 wrap to 0. The remainder keeps its sign, so 0xFFFF (-1) reads 32 bytes
    // before the base. The destination is the low bits of the colour plus 0x410: 0x40 gives 0x450
    // and 0x3FF gives 0x80F.
    const row rows[] = {{0, 0x1840, 0, 0x450},
                        {15, 0x1BFF, 0, 0x80F},
                        {14, 0x1840, 448, 0x450},
                        {0xFFFF, 0x1840, -32, 0x450},
                        {30, 0x1840, 0, 0x450}};
    for (const row &w : rows) {
        SCOPED_TRACE("timer " + std::to_string(w.timer));
        line_rig r;
        // The fourth word of COLOUR_DATA is the base address the offsets in the rows count from.
        r.f.put32(game::COLOUR_DATA + 12, 0x060D0000u);
        r.f.put8(A + act::FRAME, 0);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::COLOUR, w.colour);
        r.run(st072::F_0609FE1C);
        const auto c = calls_to(r.f, game::F_06063B00);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(gt_hex(c[0].r[4]), gt_hex(0x060D0000u + (uint32_t)w.block));
        EXPECT_EQ(gt_hex(c[0].r[5]), gt_hex(w.entry));
        EXPECT_EQ(c[0].r[6], 15u);
    }
}

}  // namespace
