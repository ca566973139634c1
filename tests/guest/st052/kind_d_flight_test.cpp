// Kind D's motion modes 37 (flight) and 32 (the floor beam).
#include <gtest/gtest.h>

#include "kind_d_rig.h"

namespace {

constexpr uint32_t A = KD_A, OBJ1 = KD_OBJ1, OBJ2 = KD_OBJ2;

// A flying actor: 64.0 up, its floor at 0x00100000.
struct flight_rig : kind_d_rig {
    // Heights are 16.16 fixed point and grow downwards, so 0xFFC00000 is -64.0 and the floor at
    // 0x00100000 is 16.0. The 80.0 between them lets a single step move the actor without landing
    // it, and -64.0 is also well short of the top limit of -384.0.
    flight_rig() {
        f.put32(A + act::HEIGHT, 0xFFC00000u);
        f.put32(A + act::FLOOR, 0x00100000u);
    }
};

// One call updates the three speeds from HELD and then moves the position by the new speeds. Bits
// 0x40 and 0x80 push X down and up, 0x10 and 0x20 do the same to height, and 0x8000 and 0x0800 to
// depth. An axis with no bit held slows towards 0 instead.
TEST(St052KindDFlight, SpeedsFromTheHeldWord) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t hold;
        int32_t vx, vh, vd;  // before
        int32_t ax, ah, ad;  // after
        // A 7 here means facing was left alone. A horizontal bit writes facing only while it can
        // still change the speed: one step above -4.0 it does, at -4.0 it does not.
        uint8_t facing_after;
    };
    // One step is 0.125. Slowing moves a speed by this much and may then stop it: 0xE000 becomes
    // 0xC000 and is stored as 0, -0x1000 crosses to 0x1000 and is stored as 0, yet -0x4000 becomes
    // -0x2000 and is kept, so the two signs do not mirror each other. With 0x40 and 0x80 both
    // held, 0x100 loses 0x2000 and regains it, ending at 0x100 with the facing that 0x80 gives.
    const int32_t S = 0x2000;
    // clang-format off
    const row rows[] = {
        {"at rest with nothing held", 0, 0, 0, 0, 0, 0, 0, 0, 7},
        {"0xE000 slows to 0xC000, then stops", 0, 0, 0xE000, 0xE000, 0xE000, 0, 0, 0, 7},
        {"-0x1000 goes to 0x1000 and stops", 0, 0, -0x1000, -0x1000, -0x1000, 0, 0, 0, 7},
        {"-0x4000 goes to -0x2000 and stays", 0, 0, -0x4000, -0x4000, -0x4000, -0x2000, -0x2000, -0x2000, 7},
        {"0x40 at -4.0: no change, no facing", 0x0040, 0, -0x40000, 0, 0, -0x40000, 0, 0, 7},
        {"0x40 one step above -4.0", 0x0040, 0, -0x40000 + S, 0, 0, -0x40000, 0, 0, 1},
        {"0x80 at the limit", 0x0080, 0, 0x40000, 0, 0, 0x40000, 0, 0, 7},
        {"0x40 and 0x80 together: facing 0", 0x00C0, 0, 0x100, 0, 0, 0x100, 0, 0, 0},
        {"up and the near depth", 0x8010, 0, 0, 0, 0, 0, -S, -S, 7},
        {"down and the far depth", 0x0820, 0, 0, 0, 0, 0, S, S, 7},
        {"the far depth at its limit", 0x0800, 0, 0, 0, 0x40000, 0, 0, 0x40000, 7},
        {"held: down whatever is held", 0x8050, 1, 0, 0, 0, 0, S, 0, 7},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig r;
        // Facing takes 0 or 1 here, so 7 tells "not written" apart from either result.
        r.f.put8(A + act::FACING, 7);
        // A nonzero event byte makes the step ignore the player's bits and sink the actor.
        r.f.put8(k0::STORY_EVENT, w.hold);
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + act::VX, (uint32_t)w.vx);
        r.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        r.f.put32(A + act::VDEPTH, (uint32_t)w.vd);
        r.run(st052::F_060A068C);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), gt_hex(w.ad));
        // The position must already include the new speed, not the one the step started with: from
        // rest with 0x0820 held, height moves by 0x2000 in this very call.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x00500000 + w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(0xFFC00000 + w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex(0x00C00000 + w.ad));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        // The replacement goes into HELD itself, before the speeds are worked out. That is why
        // 0x8050 gives no movement in X or depth, only 0x2000 downwards.
        if (w.hold) {
            EXPECT_EQ(r.f.get16(A + act::HELD), 0x0020u);
        }
        // A speed change alone hands over to no other routine; the actor stays in flight.
        EXPECT_TRUE(r.f.calls.empty());
    }
}

// Order matters in this step: the limits and the floor come first, then the completed slots, then
// the buttons. Landing ends the step, so in the row that sits exactly on the floor the set slot 8
// and the pressed button start nothing, and the slot stays set.
TEST(St052KindDFlight, ClampsLandingAndAirAttacks) {
    struct row {
        const char *name;
        int32_t height, depth;
        // A completed slot is used only when CHANGED has 0x1000; without it the slot keeps its 1
        // and the buttons are looked at.
        uint16_t held, pressed, changed;
        // With both slots complete, slot 8 wins and slot 9 keeps its 1 for later. Only the slot
        // that was used is cleared.
        uint8_t hold, slot8, slot9;
        uint32_t to;  // 0: none
        int32_t height_after, depth_after;
        uint8_t facing_after, slot8_after, slot9_after;
    };
    // Landing is "height at or past the floor", and the height is then set to the floor:
    // 0x00110000 comes back as 0x00100000. The other limits are -384.0 for height (0xFE700000, or
    // -400.0, is pulled back to 0xFE800000) and -256.0 to 1024.0 for depth.
    const int32_t FLOOR = 0x00100000;
    // clang-format off
    const row rows[] = {
        {"above the top: pulled back", (int32_t)0xFE700000, 0, 0, 0, 0, 0, 0, 0, 0, (int32_t)0xFE800000, 0, 7, 0, 0},
        {"the near depth limit", 0, (int32_t)0xF0000000, 0, 0, 0, 0, 0, 0, 0, 0, (int32_t)0xFF000000, 7, 0, 0},
        {"the far depth limit", 0, 0x04010000, 0, 0, 0, 0, 0, 0, 0, 0, 0x04000000, 7, 0, 0},
        {"exactly the floor lands", FLOOR, 0, 0, 1, 0x1000, 0, 1, 0, game::F_0606AA00, FLOOR, 0, 7, 1, 0},
        {"below the floor lands on it", FLOOR + 0x10000, 0, 0, 0, 0, 0, 0, 0, game::F_0606AA00, FLOOR, 0, 7, 0, 0},
        {"slot 8: action 217 facing 0", 0, 0, 0, 1, 0x1000, 0, 1, 1, st052::F_060A0140, 0, 0, 0, 0, 1},
        {"slot 9: facing 1", 0, 0, 0, 1, 0x1000, 0, 0, 1, st052::F_060A0140, 0, 0, 1, 0, 0},
        {"0x1000 with neither slot: the aim by the held bits", 0, 0, 0x0080, 1, 0x1000, 0, 0, 0, st052::F_060A0094, 0, 0, 0, 0, 0},
        {"a completed slot without 0x1000 waits", 0, 0, 0, 1, 0, 0, 1, 0, st052::F_060A0044, 0, 0, 7, 1, 0},
        {"one direction bit with 0x10: the 160.0 aim", 0, 0, 0x0090, 1, 0, 0, 0, 0, st052::F_060A0044, -0x2000, 0, 0, 0, 0},
        {"0x0005: the bit-0 attack", 0, 0, 0x0040, 5, 0, 0, 0, 0, st052::F_060A0094, 0, 0, 1, 0, 0},
        {"button 4: action 176", 0, 0, 0, 4, 0, 0, 0, 0, st052::F_060A00E4, 0, 0, 7, 0, 0},
        {"held: the direction bits read before the write", 0, 0, 0x0080, 1, 0, 1, 0, 0, st052::F_060A0094, 0x2000, 0, 7, 0, 0},
        {"nothing pressed", 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig r;
        r.f.put8(A + act::FACING, 7);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        r.f.put32(A + act::DEPTH, (uint32_t)w.depth);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::CHANGED, w.changed);
        // With the hold on, HELD is rewritten to 0x0020, but the attack is still chosen by the
        // bits read earlier: 0x0080 with button 1 goes to the same routine as without the hold,
        // while the height already sinks by 0x2000.
        r.f.put8(k0::STORY_EVENT, w.hold);
        // A slot's completed byte is at 290 + 4 * slot, so slot 8 is at 322 and slot 9 at 326.
        r.f.put8(A + 322, w.slot8);
        r.f.put8(A + 326, w.slot9);
        r.run(st052::F_060A068C);
        // This must stop the row on a mismatch, because calls[0] is read next.
        ASSERT_EQ(r.f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            // The slot attack is a real call that returns into the step, so PR differs from the
            // sentinel. The landing and the button attacks are jumps that leave the caller's PR in
            // place.
            const bool tail = w.to != st052::F_060A0140;
            EXPECT_EQ(gt_hex(r.f.calls[0].pr) == gt_hex(SH2_SENTINEL_PR), tail);
        }
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex(w.depth_after));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(r.f.get8(A + 322), w.slot8_after);
        EXPECT_EQ(r.f.get8(A + 326), w.slot9_after);
    }
}

// The end of the animation is tested before the beam: the single call expected here leaves no room
// for drawing. At the floor or below it the actor goes to the standing entry; a height of
// 0x000FFFFF, 1/65536 above the floor, is enough to send it back to flight.
TEST(St052KindDBeam, EndsFlyingOrStanding) {
    for (const auto &[height, to] :
         {std::pair{0x00100000u, game::F_0606AA00}, std::pair{0x00100001u, game::F_0606AA00},
          std::pair{0x000FFFFFu, st052::F_0609FF26}}) {
        SCOPED_TRACE(gt_hex(height));
        kind_d_rig r(1);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put32(A + act::FLOOR, 0x00100000u);
        r.f.put32(A + act::HEIGHT, height);
        r.run(st052::F_060A0930);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(to));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
}

// Frame 0 loads a colour row chosen by the timer modulo 15, so 31 gives row 1. The timer is signed
// and the remainder keeps its sign: -1 gives row -1, which is read 32 bytes before the table.
TEST(St052KindDBeam, ColourRowsOfFrameZero) {
    for (const auto &[timer, row] :
         {std::pair{0, 0}, std::pair{14, 14}, std::pair{15, 0}, std::pair{31, 1}, std::pair{-1, -1}}) {
        SCOPED_TRACE(timer);
        kind_d_rig r(0, (uint16_t)timer);
        // The row address starts from this pointer, read out of memory. With timer 31 the source
        // is 0x00280000 + 32, or 0x00280020.
        r.f.put32(game::COLOUR_DATA + 12, 0x00280000);
        r.f.put16(A + act::COLOUR, 0x1C05);
        r.run(st052::F_060A0930);
        const auto load = calls_to(r.f, game::F_06063B00);
        ASSERT_EQ(load.size(), 1u);
        EXPECT_EQ(gt_hex(load[0].r[4]), gt_hex(0x00280000u + 32u * (uint32_t)row));
        // The upper bits 0x1C00 of COLOUR are dropped before the offset is added: 5 + 1040 = 1045.
        EXPECT_EQ(load[0].r[5], 0x005u + 1040u);
        EXPECT_EQ(load[0].r[6], 15u);
        EXPECT_TRUE(calls_to(r.f, game::F_0606FDA0).empty());
    }
}

// The beam request is sent in every row, while the extras depend on the timer: the sound at 0 and
// 6, the flash at 0, the blast at 0, 2 and 6 but not at 3. The step sends the request from the
// actor to the aim point, places the blast there, and moves the aim nearer for the next step.
TEST(St052KindDBeam, FrameOneDrawsTheBeamAndSweepsTheAim) {
    struct row {
        const char *name;
        uint16_t timer;
        uint8_t facing;
        // The records handed out, in order. An empty list makes both requests fail: each sequence
        // then ends at 009478 and its record is not filled in, but the beam is still sent.
        std::vector<uint32_t> allocs;
        const char *order;  // the calls past the run-time arithmetic
        bool flash, blast;
        const char *start_x;
    };
    // clang-format off
    const row rows[] = {
        {"timer 0: sound, flash, beam, blast", 0, 1, {OBJ1, OBJ2}, "0082B4 0094F4 009478 06CCFC 06CD04 06CD3A 06CD5C 06CDB8 06FDA0 0094F4 009478 06CCFC 06CD04 06CD3A 06CD5C 06CDB8 06F434", true, true, "00340000"},
        {"timer 3: the beam only", 3, 0, {OBJ1, OBJ2}, "06FDA0", false, false, "006C0000"},
        {"timer 2: the blast", 2, 1, {OBJ2}, "06FDA0 0094F4 009478 06CCFC 06CD04 06CD3A 06CD5C 06CDB8 06F434", false, true, "00340000"},
        {"timer 6: sound and blast", 6, 1, {OBJ2}, "0082B4 06FDA0 0094F4 009478 06CCFC 06CD04 06CD3A 06CD5C 06CDB8 06F434", false, true, "00340000"},
        {"timer 0 with no records: the beam still drawn", 0, 1, {}, "0082B4 0094F4 009478 06FDA0 0094F4 009478", false, false, "00340000"},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_d_rig r(1, w.timer);
        r.allocs = w.allocs;
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::DEPTH_BIAS, 5);
        // Mode 32 keeps the aim point in the fields that flight uses as speeds, so these are
        // positions: 16.0, 48.0 and 384.0. They must not be added to the actor's own position
        // here.
        r.f.put32(A + act::VX, 0x00100000);  // the aim point
        r.f.put32(A + act::VHEIGHT, 0x00300000);
        r.f.put32(A + act::VDEPTH, 0x01800000);
        r.run(st052::F_060A0930);
        EXPECT_EQ(r.names(), w.order);
        if (w.timer % 6 == 0) {
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 33u);
        }
        const uint32_t q = game::EFFECT_REQUEST;
        // The actor's X is 80.0. Facing 1 looks towards smaller X, so the start is 80.0 - 28.0 =
        // 52.0; facing 0 gives 108.0.
        EXPECT_EQ(gt_hex(r.f.get32(q + 0)), w.start_x) << "28.0 ahead";
        EXPECT_EQ(gt_hex(r.f.get32(q + 4)), "FFBE0000") << "98.0 above";
        // This is 188.0, which is 4.0 nearer than the actor's depth of 192.0.
        EXPECT_EQ(gt_hex(r.f.get32(q + 8)), "00BC0000");
        EXPECT_EQ(gt_hex(r.f.get32(q + 12)), "00100000");
        EXPECT_EQ(gt_hex(r.f.get32(q + 16)), "00300000");
        EXPECT_EQ(gt_hex(r.f.get32(q + 20)), "01800000") << "the aim before this step's sweep";
        EXPECT_EQ(r.f.get16(q + 24), 0x1858u);
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606FDA0).at(0).r[4]), gt_hex(q));
        // The sweep must follow the request: the request keeps 384.0 while the field already holds
        // 360.0.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), "01680000") << "24.0 nearer each step";
        // The flash starts at the same point as the beam, not at the aim.
        if (w.flash) {
            EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478).at(0).r[7]), gt_hex(game::F_0607C074));
            EXPECT_EQ(r.f.get16(OBJ1 + 182), 16u);
            EXPECT_EQ(r.f.get8(OBJ1 + act::KIND), 0u);
            EXPECT_EQ(r.f.get8(OBJ1 + act::MOTION), 28u);
            EXPECT_EQ(r.f.get8(OBJ1 + act::BOX_PAT), 4u);
            EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::X)), w.start_x);
            EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::DEPTH)), "00BC0000");
            EXPECT_EQ(r.f.get32(OBJ1 + act::MOTION_WORD), 16u);
            EXPECT_EQ(r.f.get16(OBJ1 + act::SCALE), 0x20u);
            EXPECT_EQ(r.f.get32(OBJ1 + 8), 0xEEEEEEEEu) << "no owner";
        }
        // The blast sits at the aim point as it was before the sweep, and its depth bias of 5 is
        // taken from the actor.
        if (w.blast) {
            EXPECT_EQ(r.f.get8(OBJ2 + act::KIND), 0u);
            EXPECT_EQ(r.f.get8(OBJ2 + act::ACTION), 71u);
            EXPECT_EQ(r.f.get8(OBJ2 + act::MOTION), 6u);
            EXPECT_EQ(r.f.get16(OBJ2 + act::MODE_TIMER), 32u);
            EXPECT_EQ(r.f.get16(OBJ2 + act::COLOUR), 0x1840u);
            EXPECT_EQ(gt_hex(r.f.get32(OBJ2 + act::X)), "00100000");
            EXPECT_EQ(gt_hex(r.f.get32(OBJ2 + act::DEPTH)), "01800000");
            EXPECT_EQ(r.f.get32(OBJ2 + act::AHEIGHT), 23u) << "written last";
            EXPECT_EQ(r.f.get32(OBJ2 + act::MOTION_WORD), 0u);
            EXPECT_EQ(r.f.get16(OBJ2 + act::SCALE), 0xC0u);
            EXPECT_EQ(r.f.get16(OBJ2 + act::DEPTH_BIAS), 5u);
            EXPECT_EQ(r.f.get8(OBJ2 + act::BIT), 3u);
            EXPECT_EQ(r.f.get8(OBJ2 + act::SAVED_SIDE), 1u);
            EXPECT_EQ(r.f.get32(OBJ2 + 8), 0xEEEEEEEEu) << "no owner";
        }
    }
    // Eight frame-1 steps bring an aim depth of 192.0 to 0.
    kind_d_rig s(1, 3);
    // The depth is 192.0, and 8 * 24.0 = 192.0, so the last step must land on exactly 0.
    s.f.put32(A + act::VDEPTH, 0x00C00000);
    for (int i = 0; i < 8; ++i) s.run(st052::F_060A0930);
    EXPECT_EQ(s.f.get32(A + act::VDEPTH), 0u);
}

}  // namespace
