// Fighter A's motion modes held from VS.BIN's kind under the module's map: the two drifting objects of
// mode 28, the beam of mode 32, the orb of mode 34, the strikes of mode 35 and the pad-steered flight of mode
// 37, each reaching GAME.BIN's services and the fighter's own starters at this module's addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// Drives the per-tick routines of several motion modes and checks the objects, records and jumps
// that one tick produces. A rig prepares the fighter and two object buffers, scripts the answers
// of the stubbed allocator and logs the stubbed calls; a test writes one row's fields, runs one
// tick and compares memory and log. The tests of inner entries use run_raw on a frame pushed by
// hand. Positions are 16.16 fixed point and height grows downward, so 0x00400000 is 64.0 and a
// point above the fighter has a smaller height.
constexpr uint32_t A = 0x060C2000u;
// Two object buffers 0x200 bytes apart. The rig fills 320 bytes of each, so they do not overlap,
// and an address less than 320 past O1 belongs to O1.
constexpr uint32_t O1 = 0x060D0000u, O2 = 0x060D0200u;
// The fighter starts at X 256.0, height 96.0 and depth 48.0. The floor at 128.0 is below him, so a
// test that needs him standing on it writes FLOOR0 to the height.
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00600000u, Z0 = 0x00300000u, FLOOR0 = 0x00800000u;

// A guest with a scripted allocator and a fighter ready in R4. The allocator's stub holds a
// pointer to this object, so a rig has to stay where it was built and must not be copied.
struct mode_rig {
    guest_fixture f{&st271_module};
    std::vector<uint32_t> runs;  // the allocations' answers
    size_t next = 0;
    mode_rig() {
        f.stub_ret(k0::F_060094F4, 3);
        // Hands out runs in order, then 0 once they are used up, which is how an allocation is
        // refused. Tests fill runs after construction; {0, O2} refuses the first request and
        // grants the second.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = next < runs.size() ? runs[next++] : 0; });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_0606AA00, 0x0609FE8Cu, 0x0609FDE0u, 0x0609FD90u, 0x0609FE30u})
            f.stub(a);
        f.fill(A, A + 448, 0);
        // 0x5A marks bytes that nothing has written: a longword still reading 0x5A5A5A5A was left
        // alone, and one that reads 0 was really stored.
        f.fill(O1, O1 + 320, 0x5A);
        f.fill(O2, O2 + 320, 0x5A);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, Z0);
        f.put32(A + act::FLOOR, FLOOR0);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::FRAME_TIMER, 0);
        f.put8(A + act::FRAME, 1);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
    // The standing action reached by a tail jump with R4 = the fighter.
    void expect_standing() const {
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        const auto s = calls_to(f, game::F_0606AA00);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(gt_hex(s[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(s[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
};

TEST(St271FighterAModes, TwoDriftingObjects) {
    // made counts the objects that get written, not the requests: the row with a refused first run
    // still asks twice but has made = 1.
    struct row {
        const char *name;
        uint8_t anim_end, frame, facing;
        uint16_t timer;
        std::vector<uint32_t> runs;
        int made;  // objects written
    };
    const row rows[] = {
        {"the animation's end: standing", 1, 1, 0, 0, {O1, O2}, 0},
        {"frame 1, second tick: nothing", 0, 1, 0, 1, {O1, O2}, 0},
        {"frame 2: nothing", 0, 2, 0, 0, {O1, O2}, 0},
        {"facing 0: both", 0, 1, 0, 0, {O1, O2}, 2},
        {"facing 1 mirrors", 0, 1, 1, 0, {O1, O2}, 2},
        {"the first run refused: the second still made", 0, 1, 0, 0, {0, O2}, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig g;
        g.runs = w.runs;
        g.f.put8(A + act::ANIM_END, w.anim_end);
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put8(A + act::FACING, w.facing);
        g.f.put16(A + act::FRAME_TIMER, w.timer);
        g.f.run(0x060A01CC);
        // This row also has frame 1 and timer 0, which would otherwise make the pair, so it shows
        // that the animation's end is tested first.
        if (w.anim_end) {
            g.expect_standing();
            EXPECT_TRUE(calls_to(g.f, k0::F_06009478).empty());
            continue;
        }
        const auto allocs = calls_to(g.f, k0::F_06009478);
        // A refused first request neither stops the second nor is tried again, so the count is 2
        // for one object as well as for two.
        EXPECT_EQ(allocs.size(), w.made ? 2u : 0u);
        for (const call_rec &r : allocs) EXPECT_EQ(gt_hex(r.r[7]), gt_hex(game::F_0607C074));
        // Each object starts 48.0 from the fighter, and the facing swaps the sides. The speeds are
        // not swapped: VX is 4.0 for the first object and -4.0 for the second in both facings.
        const uint32_t ahead = w.facing ? X0 - 0x00300000u : X0 + 0x00300000u;
        const uint32_t behind = w.facing ? X0 + 0x00300000u : X0 - 0x00300000u;
        if (w.made == 2) {
            EXPECT_EQ(gt_hex(g.f.get32(O1 + act::X)), gt_hex(ahead));
            EXPECT_EQ(gt_hex(g.f.get32(O1 + act::VX)), "00040000");
        }
        // The second object is O2 in the refused row too, because the 0 used up the first answer,
        // so these checks cover every row that makes something.
        if (w.made >= 1) {
            EXPECT_EQ(gt_hex(g.f.get32(O2 + act::X)), gt_hex(behind));
            EXPECT_EQ(gt_hex(g.f.get32(O2 + act::VX)), "FFFC0000");
            EXPECT_EQ(gt_hex(g.f.get32(O2 + act::HEIGHT)), gt_hex(H0 - 0x00400000u));
            EXPECT_EQ(g.f.get16(O2 + 182), 32u);
            EXPECT_EQ(g.f.get8(O2 + act::MOTION), 28u);
            EXPECT_EQ(g.f.get16(O2 + act::COLOUR), 0x1850u);
            EXPECT_EQ(g.f.get32(O2 + act::MOTION_WORD), 32u);
            EXPECT_EQ(g.f.get8(O2 + act::FACING), w.facing);
        }
        if (w.made == 1) {
            EXPECT_EQ(g.f.get32(O1 + act::X), 0x5A5A5A5Au);
        }
    }
}

TEST(St271FighterAModes, OrbAtTheHand) {
    // The link is the longword at A + 12, the fighter's pointer to his orb, and orb_state is
    // written into O1 before the run. State 2 clears the link, yet the orb is still placed on that
    // tick.
    struct row {
        const char *name;
        uint8_t anim_end, facing;
        uint16_t timer, orb_state;
        uint32_t link_before, run;
        uint32_t link_after;
        bool placed;
    };
    // The rows that must not allocate offer O2, so a wrong allocation would show up in the link.
    // The row without records starts from a false link, which the refused answer 0 must overwrite.
    const row rows[] = {
        {"created and placed on its tick", 0, 0, 0, 1, 0, O1, O1, true},
        {"facing 1: the hand mirrored", 0, 1, 0, 1, 0, O1, O1, true},
        {"no records: the link 0", 0, 0, 0, 1, 0x12345678, 0, 0, false},
        {"a later tick follows the fighter", 0, 0, 5, 1, O1, O2, O1, true},
        {"an ending orb let go, placed once more", 0, 0, 5, 2, O1, O2, 0, true},
        {"the animation's end: standing", 1, 0, 0, 1, O1, O2, O1, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig g;
        g.runs = {w.run};
        g.f.put8(A + act::ANIM_END, w.anim_end);
        g.f.put8(A + act::FACING, w.facing);
        g.f.put16(A + act::FRAME_TIMER, w.timer);
        g.f.put32(A + 12, w.link_before);
        g.f.put16(A + act::SCALE, 0xFEFF);  // -0x101: a quarter is -0x40
        g.f.put16(A + act::DEPTH_BIAS, 0x0010);
        g.f.put16(O1 + tsk::STATE, w.orb_state);
        g.f.run(0x060A098E);
        if (w.anim_end) g.expect_standing();
        EXPECT_EQ(gt_hex(g.f.get32(A + 12)), gt_hex(w.link_after));
        // The orb is set up only on tick 0, only while the animation runs and only if a record was
        // granted. Later ticks just place it, so they skip these checks.
        const bool created = w.timer == 0 && !w.anim_end && w.run;
        if (created) {
            EXPECT_EQ(g.f.get16(O1 + act::COLOUR), 0x1870u);
            // The fighter's bias 0x10 plus 4.
            EXPECT_EQ(g.f.get16(O1 + act::DEPTH_BIAS), 0x0014u);
            // -0x101 / 4 is -64.25 and is cut towards zero to -0x40, stored as 0xFFC0. An
            // arithmetic shift right by 2 would round down to -0x41 and give 0xFFBF.
            EXPECT_EQ(g.f.get16(O1 + act::SCALE), 0xFFC0u);
            EXPECT_EQ(g.f.get16(O1 + act::MODE_TIMER), 16u);
            EXPECT_EQ(g.f.get16(O1 + 176), 416u);
            EXPECT_EQ(gt_hex(g.f.get32(O1 + 8)), gt_hex(A));
            const auto stats = calls_to(g.f, game::F_0606F434);
            ASSERT_EQ(stats.size(), 1u);
            EXPECT_EQ(gt_hex(stats[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(O1));
        }
        if (w.placed) {
            // The hand is 28.0 ahead of the fighter and 98.0 above him, and only the X offset is
            // mirrored: from 256.0 it lies at 284.0 for facing 0 and at 228.0 for facing 1.
            EXPECT_EQ(gt_hex(g.f.get32(O1 + act::X)), gt_hex(w.facing ? X0 - 0x001C0000u : X0 + 0x001C0000u));
            EXPECT_EQ(gt_hex(g.f.get32(O1 + act::HEIGHT)), gt_hex(H0 - 0x00620000u));
            EXPECT_EQ(gt_hex(g.f.get32(O1 + act::DEPTH)), gt_hex(Z0));
        } else {
            EXPECT_EQ(g.f.get32(O1 + act::X), 0x5A5A5A5Au);
        }
    }
}

TEST(St271FighterAModes, SteeredFlight) {
    // done8 and done9 are the completed bytes of command slots 8 and 9, and event is the byte at
    // 0x0601DD73. tail marks the starters reached by a jump; for the two command rows PR is not
    // checked.
    struct row {
        const char *name;
        uint16_t held, pressed, changed;
        uint8_t done8, done9, event;
        uint32_t height, vx;
        uint32_t vx_after;
        uint8_t facing_after;
        uint32_t ended_in;  // a starter or the standing action, 0 = none
        bool tail;
    };
    // One tick changes the speed by 0x2000, which is 0.125. In the release row 0x10000 - 0x2000 =
    // 0xE000 falls below 1.0, so the speed becomes 0. The floor row and the command 8 row press
    // 0x01 as well, yet the floor and the command win over the button.
    const row rows[] = {
        {"0x80 from rest", 0x0080, 0, 0, 0, 0, 0, H0, 0, 0x2000, 0, 0, false},
        {"0x40 turns it", 0x0040, 0, 0, 0, 0, 0, H0, 0, 0xFFFFE000, 1, 0, false},
        {"released at 1.0 less a step: snapped to 0", 0, 0, 0, 0, 0, 0, H0, 0x00010000, 0, 0, 0, false},
        {"reaching the floor: standing", 0, 0x0001, 0, 0, 0, 0, FLOOR0, 0, 0, 0, game::F_0606AA00, true},
        {"command 8 with 0x1000: the gauge move", 0, 0x0001, 0x1000, 1, 0, 0, H0, 0, 0, 0, 0x0609FE8C, false},
        {"command 9 with 0x1000 faces 1", 0, 0, 0x1000, 0, 1, 0, H0, 0, 0, 1, 0x0609FE8C, false},
        {"0x01 with exactly 0x80: 384.0", 0x0080, 0x0001, 0, 0, 0, 0, H0, 0, 0x2000, 0, 0x0609FDE0, true},
        {"0x01 diagonal: 160.0", 0x00A0, 0x0001, 0, 0, 0, 0, H0, 0, 0x2000, 0, 0x0609FD90, true},
        {"0x04: the strikes", 0, 0x0004, 0, 0, 0, 0, H0, 0, 0, 0, 0x0609FE30, true},
        {"the event byte steers down only", 0x0080, 0x0001, 0, 0, 0, 1, H0, 0, 0, 0, 0x0609FDE0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig g;
        g.f.put16(A + act::HELD, w.held);
        g.f.put16(A + act::PRESSED, w.pressed);
        g.f.put16(A + act::CHANGED, w.changed);
        g.f.put8(A + act::COMMANDS + 4 * 8 + 2, w.done8);
        g.f.put8(A + act::COMMANDS + 4 * 9 + 2, w.done9);
        g.f.put8(0x0601DD73u, w.event);
        g.f.put32(A + act::HEIGHT, w.height);
        g.f.put32(A + act::VX, w.vx);
        g.f.put8(A + act::FACING, 0);
        g.f.run(0x060A03D8);
        EXPECT_EQ(g.addrs(), w.ended_in ? std::vector<uint32_t>{w.ended_in} : std::vector<uint32_t>{});
        if (w.ended_in) {
            const call_rec &r = g.f.calls[0];
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
            if (w.tail) {
                EXPECT_EQ(gt_hex(r.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            }
        }
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(g.f.get8(A + act::FACING), w.facing_after);
        // Both flags read 0 after each row, including those that began with 1, so a used command
        // is not left over for the next tick.
        EXPECT_EQ(g.f.get8(A + act::COMMANDS + 4 * 8 + 2), 0u);
        EXPECT_EQ(g.f.get8(A + act::COMMANDS + 4 * 9 + 2), 0u);
        // The event byte replaces the held word with 0x20: the row's 0x80 adds nothing to VX,
        // while VHEIGHT gains 0x2000, which is downward. The press of 0x01 is still answered.
        if (w.event) {
            EXPECT_EQ(g.f.get16(A + act::HELD), 0x0020u);
            EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), "00002000");
        }
        if (w.ended_in == game::F_0606AA00) {
            EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(FLOOR0));
        }
    }
}

// Mode 32 on frame 1: sound 33 every sixth tick, the flash at the hand on the first tick, the beam from
// the hand to the target every tick, an impact at the target every second tick, the target 24.0 nearer
// in depth; frame 0 cycles the colours; the end stands on the floor or flies on above it.
TEST(St271FighterAModes, BeamToTheTarget) {
    // In this mode the fighter's three velocity fields hold the target's position, so the test
    // stores TX, TH and TZ there. LINE is the record that receives the beam's two end points, the
    // hand at +0 and the target at +12.
    constexpr uint32_t TX = 0x01800000u, TH = 0x00800000u, TZ = 0x00F00000u, LINE = 0x06097908u;
    const struct {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        uint32_t height;
        bool sound, flash, impact;
        uint32_t tail;  // 0: returns
    } rows[] = {
        {"tick 0: all", 0, 1, 0, H0, true, true, true, 0},
        {"tick 1: the beam only", 0, 1, 1, H0, false, false, false, 0},
        {"tick 2: an impact", 0, 1, 2, H0, false, false, true, 0},
        {"tick 6: sound and impact", 0, 1, 6, H0, true, false, true, 0},
        {"frame 0: the colours", 0, 0, 4, H0, false, false, false, 0},
        {"the end on the floor", 1, 1, 0, FLOOR0, false, false, false, game::F_0606AA00},
        {"the end above it", 1, 1, 0, H0, false, false, false, 0x0609FC72u},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        st271_runtime(r.f);
        r.runs = {O1, O2};
        for (uint32_t a : {k0::F_060082B4, game::F_0606FDA0, game::F_06063B00, 0x0609FC72u}) r.f.stub(a);
        r.f.put32(0x060956B4u + 12, 0x06050000u);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put16(A + act::COLOUR, 0x0123);
        r.f.put32(A + act::VX, TX);
        r.f.put32(A + act::VHEIGHT, TH);
        r.f.put32(A + act::VDEPTH, TZ);
        r.f.run(0x060A067Cu);
        // At the end the height chooses the jump: equal to the floor gives the standing action,
        // above it the flight's entry. Both rows have frame 1 and timer 0, so the end has to be
        // tested before the beam's work.
        if (w.tail) {
            const auto t = calls_to(r.f, w.tail);
            ASSERT_EQ(t.size(), 1u);
            EXPECT_EQ(gt_hex(t[0].pr), gt_hex(SH2_SENTINEL_PR));
            continue;
        }
        const auto colours = calls_to(r.f, game::F_06063B00);
        ASSERT_EQ(colours.size(), w.frame == 0 ? 1u : 0u);
        if (w.frame == 0) {
            // The row's tick is 4 and the address lies 32 * 4 = 128 bytes past the pointer planted
            // above. R5 is the fighter's colour word plus 0x410: 0x123 + 0x410 = 0x533.
            EXPECT_EQ(gt_hex(colours[0].r[4]), gt_hex(0x06050000u + 32 * 4));
            EXPECT_EQ(colours[0].r[5], 0x123u + 0x410u);
            EXPECT_EQ(colours[0].r[6], 15u);
            continue;
        }
        const auto sounds = calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sounds.size(), w.sound ? 1u : 0u);
        if (w.sound) {
            EXPECT_EQ(sounds[0].r[4], 33u);
        }
        // R7 of an allocation is the new object's handler, so this list shows which objects were
        // asked for and that the flash comes before the impact.
        std::vector<uint32_t> handlers;
        for (const call_rec &c : calls_to(r.f, k0::F_06009478)) handlers.push_back(c.r[7]);
        std::vector<uint32_t> want;
        if (w.flash) want.push_back(game::F_0607C074);
        if (w.impact) want.push_back(game::F_0607B5EA);
        EXPECT_EQ(handlers, want);
        ASSERT_EQ(calls_to(r.f, game::F_0606FDA0).size(), 1u);
        // The beam leaves from the hand 28.0 ahead and 98.0 up, with a depth 4.0 less than the
        // fighter's.
        const uint32_t hx = X0 + 0x1C0000, hh = H0 - 0x620000, hz = Z0 - 0x40000;
        EXPECT_EQ(gt_hex(r.f.get32(LINE + 0)), gt_hex(hx));
        EXPECT_EQ(gt_hex(r.f.get32(LINE + 4)), gt_hex(hh));
        EXPECT_EQ(gt_hex(r.f.get32(LINE + 8)), gt_hex(hz));
        EXPECT_EQ(gt_hex(r.f.get32(LINE + 12)), gt_hex(TX));
        EXPECT_EQ(gt_hex(r.f.get32(LINE + 20)), gt_hex(TZ));
        EXPECT_EQ(r.f.get16(LINE + 24), 0x1858u);
        // The target moves only after the line is written: the record still holds depth 240.0,
        // while the fighter's field is already down to 216.0 for the next tick.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), gt_hex(TZ - 0x180000));
        if (w.flash) {
            EXPECT_EQ(gt_hex(r.f.get32(O1 + act::X)), gt_hex(hx));
            EXPECT_EQ(r.f.get16(O1 + act::SCALE), 0x20u);
            EXPECT_EQ(r.f.get32(O1 + act::MOTION_WORD), 16u);
        }
        if (w.impact) {
            // Answers go out in the order of the requests. On tick 0 the flash takes O1 and leaves
            // O2 to the impact; on ticks 2 and 6 the impact asks alone and gets O1.
            const uint32_t o = w.flash ? O2 : O1;
            EXPECT_EQ(gt_hex(r.f.get32(o + act::X)), gt_hex(TX));
            EXPECT_EQ(r.f.get8(o + act::ACTION), 71u);
            EXPECT_EQ(r.f.get16(o + act::SCALE), 0xC0u);
            EXPECT_EQ(r.f.get32(o + act::AHEIGHT), 23u);
        }
    }
}

// The beam entered past the flash's first three blocks, inside the frame: the position and state blocks
// of the flash R13 (R4 = the flash, R2 the setter), the flash's fields, the beam and the impact, the
// target step, the frame popped; the flash is neither allocated nor cleared again.
TEST(St271FighterAModes, BeamFlashSetUpEntry) {
    constexpr uint32_t TX = 0x01800000u, TZ = 0x00F00000u, LINE = 0x06097908u;
    const struct {
        const char *name;
        uint16_t timer;
        uint8_t facing;
        bool impact;
        uint32_t hx;
    } rows[] = {
        {"tick 0: an impact too", 0, 0, true, X0 + 0x1C0000},
        {"tick 1: the flash and the beam", 1, 0, false, X0 + 0x1C0000},
        {"facing 1: the hand mirrored", 1, 1, false, X0 - 0x1C0000},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        st271_runtime(r.f);
        // The flash is already in O1 and asks for nothing, so the impact's request is the first
        // one and this single answer is its object.
        r.runs = {O2};
        for (uint32_t a : {k0::F_060082B4, game::F_0606FDA0}) r.f.stub(a);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::VX, TX);
        r.f.put32(A + act::VDEPTH, TZ);
        const uint32_t sp = r.f.c.r[15];
        // Push order is R14, R13, R12, PR and MACL. The exit pops MACL as well, so its value is
        // read back below along with the registers.
        for (uint32_t v : {0x1111EEEEu, 0x2222DDDDu, 0x3333CCCCu, SH2_SENTINEL_PR, 0x12345678u})
            r.f.push_arg(v);
        r.f.c.pr = 0x0F0F0F0Fu;
        r.f.c.r[14] = A;
        r.f.c.r[13] = r.f.c.r[4] = O1;
        r.f.c.r[12] = 0;
        // The entry starts with a call through R2, so the setter that the skipped code would have
        // loaded has to be put there by hand.
        r.f.c.r[2] = game::F_0606CD5C;
        EXPECT_EQ(gt_hex(r.f.run_raw(st271::F_060A075C)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "1111EEEE");
        EXPECT_EQ(gt_hex(r.f.c.r[13]), "2222DDDD");
        EXPECT_EQ(gt_hex(r.f.c.r[12]), "3333CCCC");
        EXPECT_EQ(gt_hex(r.f.c.macl), "12345678");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        ASSERT_GE(r.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606CD5C));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(O1 + 120));
        // A JSR on the SH-2 saves its own address + 4, past the delay slot, so this PR shows that
        // the call is the first instruction at the entry.
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(st271::F_060A075C + 4));
        EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(game::F_0606CDB8));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(O1 + 196));
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A})
            for (const call_rec &c : calls_to(r.f, a))
                EXPECT_GE(c.r[4] - O1, 320u) << "the flash's first blocks not set up again";
        std::vector<uint32_t> handlers;
        for (const call_rec &c : calls_to(r.f, k0::F_06009478)) handlers.push_back(c.r[7]);
        EXPECT_EQ(handlers, w.impact ? std::vector<uint32_t>{game::F_0607B5EA} : std::vector<uint32_t>{});
        EXPECT_EQ(gt_hex(r.f.get32(O1 + act::X)), gt_hex(w.hx));
        // The flash began as 0x5A bytes, so this 0 is a value stored after the entry.
        EXPECT_EQ(r.f.get8(O1 + act::KIND), 0u);
        EXPECT_EQ(r.f.get8(O1 + act::MOTION), 28u);
        EXPECT_EQ(r.f.get16(O1 + act::COLOUR), 0x1850u);
        EXPECT_EQ(r.f.get16(O1 + act::SCALE), 0x20u);
        EXPECT_EQ(r.f.get8(O1 + act::FACING), w.facing);
        ASSERT_EQ(calls_to(r.f, game::F_0606FDA0).size(), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(LINE + 0)), gt_hex(w.hx));
        EXPECT_EQ(gt_hex(r.f.get32(LINE + 12)), gt_hex(TX));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), gt_hex(TZ - 0x180000));
        if (w.impact) {
            EXPECT_EQ(gt_hex(r.f.get32(O2 + act::X)), gt_hex(TX));
        }
    }
}

// Mode 35: on frame 2's even ticks two effects 128.0 up, behind (88.0) first and then ahead (64.0), the
// record changed only at +4 between them; on frame 3's first tick sound 32 and two strike objects on
// the ground, ahead first; at the end the flight's action entry.
TEST(St271FighterAModes, PairedStrikes) {
    constexpr uint32_t REQ = game::SPAWN_REQUEST;
    const struct {
        const char *name;
        uint8_t end, frame, facing;
        uint16_t timer;
        int effects, objects;
    } rows[] = {
        {"frame 2, tick 4", 0, 2, 0, 4, 2, 0},   {"frame 2, tick 3", 0, 2, 0, 3, 0, 0},
        {"frame 2, facing 1", 0, 2, 1, 0, 2, 0}, {"frame 3, tick 0", 0, 3, 0, 0, 0, 2},
        {"frame 3, tick 1", 0, 3, 0, 1, 0, 0},   {"the end", 1, 3, 0, 0, 0, 0},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        st271_runtime(r.f);
        r.runs = {O1, O2};
        std::vector<uint32_t> xs;
        // Both effects are requested through the same record, so X has to be read at the moment of
        // each call; after the run only the second effect's X is left.
        r.f.stub(game::F_060780CA, [&r, &xs](sh2_ctx &) { xs.push_back(r.f.get32(REQ + 4)); });
        for (uint32_t a : {k0::F_060082B4, game::F_06063B00, 0x0609FC72u}) r.f.stub(a);
        r.f.put32(0x060956B4u + 12, 0x06050000u);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::DEPTH_BIAS, 7);
        r.f.run(0x060A0AFCu);
        // The end row also has frame 3 and timer 0 but makes no strikes, so the end is tested
        // before the frame.
        EXPECT_EQ(calls_to(r.f, 0x0609FC72u).size(), w.end ? 1u : 0u);
        // From X = 256.0 facing 0 puts the pair at 168.0 behind and 320.0 ahead; facing 1 mirrors
        // them to 344.0 and 192.0.
        const uint32_t behind = w.facing ? X0 + 0x580000 : X0 - 0x580000;
        const uint32_t ahead = w.facing ? X0 - 0x400000 : X0 + 0x400000;
        if (w.effects) {
            EXPECT_EQ(xs, (std::vector<uint32_t>{behind, ahead}));
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 8)), gt_hex(H0 - 0x800000));
            EXPECT_EQ(r.f.get8(REQ + 52), 11u);
            EXPECT_EQ(r.f.get16(REQ + 50), 0x1850u);
            // The fighter's depth bias 7 plus 1.
            EXPECT_EQ(r.f.get16(REQ + 46), 8u);
        } else {
            EXPECT_TRUE(xs.empty());
        }
        std::vector<uint32_t> handlers;
        for (const call_rec &c : calls_to(r.f, k0::F_06009478)) handlers.push_back(c.r[7]);
        EXPECT_EQ(handlers.size(), (size_t)w.objects);
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4).size(), w.objects ? 1u : 0u);
        if (w.objects) {
            EXPECT_EQ(gt_hex(handlers[0]), gt_hex(game::F_0607D306));
            // The strikes are made in the opposite order to the effects, so the first answer O1 is
            // the one ahead and O2 the one behind.
            EXPECT_EQ(gt_hex(r.f.get32(O1 + act::X)), gt_hex(ahead));
            EXPECT_EQ(gt_hex(r.f.get32(O2 + act::X)), gt_hex(behind));
            EXPECT_EQ(r.f.get16(O1 + act::COLOUR), 0x1850u);
        }
    }
}

// Pushes the frame R14 .. R11, PR, MACL (and, for mode 40, its word) as the routines leave it.
void push_frame(guest_fixture &f, bool word) {
    // The first value pushed is popped last, so a routine that pops one longword too many or too
    // few puts wrong values in the registers and in R15.
    for (uint32_t v : {0x1111EEEEu, 0x2222DDDDu, 0x3333CCCCu, 0x4444BBBBu, SH2_SENTINEL_PR, 0x12345678u})
        f.push_arg(v);
    // The extra word lies below MACL, so it has to be pushed last and must be off the stack before
    // MACL is popped.
    if (word) f.push_arg(0x00005555u);
    // A false live PR: only a return address taken from the frame leads back to the sentinel.
    f.c.pr = 0x0F0F0F0Fu;
    f.c.r[14] = A;
}
// sp must be read before push_frame, because the exit removes everything that was pushed there.
// MACL is compared too, since the routines save and restore it like a register.
void expect_frame_popped(guest_fixture &f, uint32_t sp) {
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.c.r[14]), "1111EEEE");
    EXPECT_EQ(gt_hex(f.c.r[11]), "4444BBBB");
    EXPECT_EQ(gt_hex(f.c.macl), "12345678");
}

// Mode 35 entered inside its frame: the second effect takes its side from R2 x R3 and X at R14 + R0; the
// near strike joins at its position block, its height (R0 = 128) or its word +174 (R0 = 187, the facing
// stored), then the far strike follows as usual.
TEST(St271FighterAModes, PairedStrikesEntries) {
    constexpr uint32_t REQ = game::SPAWN_REQUEST, BYTE5A = 0x5A, WORD5A = 0x5A5A, LONG5A = 0x5A5A5A5A;
    {
        SCOPED_TRACE("the second effect: s = -1 from R2, though the fighter faces -X");
        mode_rig r;
        r.f.put8(A + act::FACING, 1);
        r.f.put8(A + act::FRAME, 2);
        std::vector<uint32_t> xs;
        r.f.stub(game::F_060780CA, [&r, &xs](sh2_ctx &) { xs.push_back(r.f.get32(REQ + 4)); });
        const uint32_t sp = r.f.c.r[15];
        push_frame(r.f, false);
        r.f.c.r[13] = REQ;
        // R2 = -1 with R3 = 0x80 places the effect 32.0 towards +X, while the full run puts the
        // ahead effect of a fighter facing 1 towards -X. The side therefore has to come from the
        // registers and not from the facing in memory.
        r.f.c.r[2] = 0xFFFFFFFFu;
        r.f.c.r[3] = 0x80;
        r.f.c.r[0] = act::X;
        r.f.c.r[11] = 0x1850;
        r.f.c.r[12] = 0;
        EXPECT_EQ(gt_hex(r.f.run_raw(st271::F_060A0C18)), gt_hex(SH2_SENTINEL_PR));
        expect_frame_popped(r.f, sp);
        // One element only: the first effect's request lies before the entry.
        EXPECT_EQ(xs, (std::vector<uint32_t>{X0 + 0x200000}));
        EXPECT_TRUE(calls_to(r.f, k0::F_06009478).empty()) << "frame 2 returns after its pair";
    }
    const uint32_t ahead = X0 + 0x400000, behind = X0 - 0x580000;
    // A false flag means that the entry lies past those stores, so the fields must still hold the
    // 0x5A fill. The later the entry, the fewer fields of the near strike are set.
    const struct {
        const char *name;
        uint32_t entry, r0;
        bool blocks, head, height;  // position blocks, drawing word and x, height to facing
    } rows[] = {
        {"from the position block", st271::F_060A0C7E, 0, true, true, true},
        {"from the height (R0 = 128)", st271::F_060A0D06, act::HEIGHT, false, false, true},
        {"from the word +174 (R0 = 187)", st271::F_060A0D16, act::FACING, false, false, false},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        // The near strike is already O1 in R13, so the single answer goes to the far strike.
        r.runs = {O2};
        r.f.put8(A + act::FRAME, 3);
        r.f.put16(A + act::DEPTH_BIAS, 7);
        r.f.stub(k0::F_060082B4);
        const uint32_t sp = r.f.c.r[15];
        push_frame(r.f, false);
        r.f.c.r[13] = O1;
        r.f.c.r[0] = w.r0;
        r.f.c.r[11] = 0x1850;
        r.f.c.r[12] = 0;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        expect_frame_popped(r.f, sp);
        EXPECT_TRUE(calls_to(r.f, k0::F_060082B4).empty()) << "the sound lies before";
        EXPECT_EQ(calls_to(r.f, k0::F_06009478).size(), 1u) << "the far strike's allocation only";
        std::vector<uint32_t> blocks;
        // The list is grouped by setter address and not by time of call. It shows which blocks of
        // O1 were set up, and the distance test drops the far strike's calls at O2.
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            for (const call_rec &c : calls_to(r.f, a))
                if (c.r[4] - O1 < 320) blocks.push_back(a);
        const std::vector<uint32_t> want_blocks =
            w.blocks ? std::vector<uint32_t>{game::F_0606CD5C, game::F_0606CDB8} : std::vector<uint32_t>{};
        EXPECT_EQ(blocks, want_blocks);
        EXPECT_EQ(r.f.get16(O1 + act::COLOUR), w.head ? 0x1850u : WORD5A);
        EXPECT_EQ(gt_hex(r.f.get32(O1 + act::X)), gt_hex(w.head ? ahead : LONG5A));
        EXPECT_EQ(gt_hex(r.f.get32(O1 + act::HEIGHT)), gt_hex(w.height ? 0u : LONG5A));
        EXPECT_EQ(r.f.get8(O1 + act::FACING), w.height ? 0u : BYTE5A);
        // All three entries lie before these last stores, so they are expected in every row; the
        // bias is the fighter's 7 plus 1.
        EXPECT_EQ(r.f.get16(O1 + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(r.f.get16(O1 + act::MODE_TIMER), 32u);
        EXPECT_EQ(gt_hex(r.f.get32(O1 + 8)), gt_hex(A));
        const auto stats = calls_to(r.f, game::F_0606F434);
        ASSERT_EQ(stats.size(), 2u);
        EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(O1));
        EXPECT_EQ(gt_hex(stats[1].r[5]), gt_hex(O2));
        // The near strike's stats are an ordinary call, since the far strike is still to be made.
        // The far one's come last, after the frame is popped, so PR already holds the caller's
        // address.
        EXPECT_EQ(gt_hex(stats[1].pr), gt_hex(SH2_SENTINEL_PR)) << "the far strike's stats by a jump";
        EXPECT_EQ(gt_hex(r.f.get32(O2 + act::X)), gt_hex(behind));
        EXPECT_EQ(gt_hex(r.f.get32(O2 + act::HEIGHT)), "00000000");
    }
}

// Mode 40 entered inside its frame and word: the lines from the far point (R1 the depth, R13 the
// request), the exit, past the child's allocation (R0 the child; its link not stored again), and the
// child's set-up from its animation block (R2 its setter, R4 = R13 the child).
TEST(St271FighterAModes, ChargeEntries) {
    // DEPTH_R1 differs from the depth the rig gives the fighter, so finding it at LINE + 20 proves
    // that the value was taken from R1 and not worked out again.
    constexpr uint32_t LINE = 0x06097908u, DEPTH_R1 = 0x00ABCDEFu, LONG5A = 0x5A5A5A5Au;
    const struct {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        bool lines, child;
        std::vector<uint32_t> blocks;
    } rows[] = {
        {"the lines' far point", st271::F_060A0FF0, 2, true, false, {}},
        {"the exit", st271::F_060A1056, 3, false, false, {}},
        {"past the allocation with a child",
         st271::F_060A10DE,
         3,
         false,
         true,
         {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8}},
        {"the child from its animation block",
         st271::F_060A10EE,
         3,
         false,
         true,
         {game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8}},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        st271_runtime(r.f);
        r.f.fill(LINE, LINE + 28, 0x5A);
        std::vector<uint32_t> patterns;
        // The same record serves all three lines, so its word at +24 is sampled at each call; it
        // rises by 2 from 0x1842 to 0x1846.
        r.f.stub(game::F_0606F9C2, [&r, &patterns](sh2_ctx &) { patterns.push_back(r.f.get16(LINE + 24)); });
        r.f.stub(game::F_060780CA);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put32(A + act::MOTION_WORD, 0x800000);
        r.f.put16(A + act::MODE_TIMER, 20);
        const uint32_t sp = r.f.c.r[15];
        push_frame(r.f, true);
        // R13 means different things at the different entries: the line record for the lines and
        // the exit, the child object for the two set-up rows, which replace it below.
        r.f.c.r[13] = LINE;
        r.f.c.r[1] = DEPTH_R1;
        if (w.child) {
            r.f.c.r[0] = r.f.c.r[4] = r.f.c.r[13] = O1;
            r.f.c.r[2] = game::F_0606CD04;
        }
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        expect_frame_popped(r.f, sp);
        EXPECT_TRUE(calls_to(r.f, game::F_060780CA).empty()) << "the glow lies before";
        EXPECT_TRUE(calls_to(r.f, k0::F_06009478).empty());
        if (w.lines) {
            EXPECT_EQ(patterns, (std::vector<uint32_t>{0x1842, 0x1844, 0x1846}));
            EXPECT_EQ(gt_hex(r.f.get32(LINE + 0)), gt_hex(LONG5A)) << "the near point lies before";
            EXPECT_EQ(gt_hex(r.f.get32(LINE + 12)), gt_hex(X0 + 0x400000));
            EXPECT_EQ(gt_hex(r.f.get32(LINE + 16)), gt_hex(H0 - 0x800000));
            EXPECT_EQ(gt_hex(r.f.get32(LINE + 20)), gt_hex(DEPTH_R1));
            EXPECT_EQ(r.f.get16(LINE + 26), 6u);
        } else {
            EXPECT_TRUE(patterns.empty());
        }
        std::vector<uint32_t> blocks;
        // Adds one copy of a setter's address for each call it got, again grouped by address. The
        // rows' block lists must keep the order of this loop.
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            blocks.insert(blocks.end(), calls_to(r.f, a).size(), a);
        EXPECT_EQ(blocks, w.blocks);
        if (w.child) {
            // The second row for the child enters just at this call, with R2 as the setter, so
            // both child rows must set up the block at +76.
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CD04).at(0).r[4]), gt_hex(O1 + 76));
            EXPECT_EQ(r.f.get16(O1 + act::COLOUR), 0x1840u);
            EXPECT_EQ(r.f.get16(O1 + act::SCALE), 0x80u);
            EXPECT_EQ(r.f.get16(O1 + act::MODE_TIMER), 256u);
            EXPECT_EQ(gt_hex(r.f.get32(O1 + 8)), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.get32(A + obj::LINK)), "00000000") << "the link stored before the entry";
            EXPECT_EQ(calls_to(r.f, game::F_0606F434).size(), 1u);
        }
        // Frame 3 runs its countdown once in every row that reaches it.
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.frame == 3 && w.entry != st271::F_060A1056 ? 19u : 20u);
    }
}

}  // namespace
