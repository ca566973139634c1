// The shapeshifter's simple motion modes 27 and 30 to 34: the moves, the steering, the ends.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"
#include "st281_rig.h"
#include "stage/shapeshifter_modes_cases.h"

namespace {

// Runs the motion routines for one tick at a time on an actor that starts in the air, and checks
// its position, speeds and frame fields and the routines it calls. The rig fills the actor and
// stubs the callees; a test then sets the fields it needs, and run returns the addresses called,
// in order. Heights count downward, so a rise makes the number smaller and the floor is the
// largest valid height. The end of the file applies shared lists of cases to the same module.
constexpr uint32_t A = 0x060C1000;

struct mode_rig {
    guest_fixture f{&st281_module};
    mode_rig() {
        // These stubs spoil R4 on return, so a routine that goes on using R4 as the actor after
        // the call fails here.
        for (uint32_t a :
             {game::F_0606AD8C, game::F_0606ACC0, game::F_0606AA00, game::F_0607862C, st281::F_06099F64})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // The kernel's sine and cosine as 0x4000 x sin, cos of angle / 1024 turns, at the four points.
        f.stub(k0::F_06009764, [](sh2_ctx &c) {
            // The mask also folds negative angles into one turn: -256 & 1023 = 768, the
            // three-quarter point, where the sine is -0x4000.
            const int32_t a = (int32_t)(c.r[4] & 1023);
            c.r[0] = a == 256 ? 0x4000 : a == 768 ? (uint32_t)-0x4000 : 0;
        });
        f.stub(k0::F_06009772, [](sh2_ctx &c) {
            const int32_t a = (int32_t)(c.r[4] & 1023);
            // Angles other than 0 and 512 give 0x100 and not 0, so that a cosine's share of the
            // result can be seen at 768 too.
            c.r[0] = a == 0 ? 0x4000 : a == 512 ? (uint32_t)-0x4000 : 0x100;
        });
        f.fill(A, A + 440, 0);
        f.put32(A + act::FLOOR, 0x00800000);
        // 0x00400000 above the floor, so a landing has to be set up by the test.
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put32(A + act::X, 0x01000000);
    }
    std::vector<uint32_t> run(uint32_t entry) {
        // Without this a second run on the same rig would return the first run's calls as well.
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// The move is applied on the falling ticks as well as the others, so the position checks are the
// same for the four rows. Button 0x0002 ends the run-up under action 23, but not under action 52.
TEST(St281ShapeshifterModes, RunUpEndsInTheFallAndTheRerun) {
    struct row {
        const char *name;
        uint8_t end, action;
        uint16_t pressed;
        bool falls;
    } rows[] = {
        {"running on", 0, 52, 0x0002, false},
        {"the animation ended", 1, 52, 0, true},
        {"action 23, a new 0x0002", 0, 23, 0x0002, true},
        {"action 23, another button", 0, 23, 0x0004, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::FACING, 1);
        // Facing 1 mirrors the speed: 0x01000000 - 0x00060000 = 0x00FA0000.
        r.f.put32(A + act::VX, 0x00060000);
        r.f.put32(A + act::VHEIGHT, 0x00010000);
        // A start value that tells the outcomes apart: 16 afterwards means the field was
        // overwritten, as setting a bit in it would give 19.
        r.f.put8(A + act::CHECKS, 3);
        EXPECT_EQ(r.run(0x0609A2C2),
                  w.falls ? std::vector<uint32_t>{game::F_0606AD8C} : std::vector<uint32_t>{});
        if (w.falls) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A)) << "the fall of the actor";
        }
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "00FA0000") << "6.0 toward smaller X";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00410000");
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.falls ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.falls ? 16u : 3u);
    }
}

TEST(St281ShapeshifterModes, SteerableFlight) {
    struct row {
        const char *name;
        uint8_t frame;
        // The last frame that still moves, inclusive: with 9 here, frame 9 moves and frame 10 does
        // not. Frame 0 is still as well.
        uint32_t last;
        uint16_t held;
        // A held direction changes the speed by 0x8000 until it reaches 0x40000 either way:
        // 0x38000 becomes 0x40000 and then stays. With both directions held, the two steps cancel
        // out.
        int32_t vh, vh_after;
        bool moves;
    } rows[] = {
        {"frame 0: still", 0, 9, 0x0010, 0, 0, false},
        {"frame 1 up", 1, 9, 0x0010, 0, -0x8000, true},
        {"at -4.0: no more up", 5, 9, 0x0010, -0x40000, -0x40000, true},
        {"down", 5, 9, 0x0020, 0x38000, 0x40000, true},
        {"at 4.0: no more down", 5, 9, 0x0020, 0x40000, 0x40000, true},
        {"both: down then up", 5, 9, 0x0030, 0x10000, 0x10000, true},
        {"frame 9 of 9 moves", 9, 9, 0, 0x10000, 0x10000, true},
        {"frame 10 of 9: still", 10, 9, 0x0010, 0x10000, 0x10000, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put32(A + act::MOTION_WORD, w.last);
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        r.f.put32(A + act::VX, 0x00080000);
        EXPECT_TRUE(r.run(0x0609A930).empty());
        EXPECT_EQ((int32_t)r.f.get32(A + act::VHEIGHT), w.vh_after);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.moves ? "01080000" : "01000000");
        // The steering comes before the move, so the height already includes the new speed:
        // 0x00400000 - 0x8000 = 0x003F8000 on frame 1.
        EXPECT_EQ(r.f.get32(A + act::HEIGHT), w.moves ? 0x00400000u + (uint32_t)w.vh_after : 0x00400000u);
    }
    // Below the floor it is put back on it; once the animation ends: the fall above the floor, else the
    // landing.
    mode_rig r;
    // Below the floor at 0x00800000. The frame is still 0, so nothing moves and just the
    // correction to the floor shows.
    r.f.put32(A + act::HEIGHT, 0x00900000);
    EXPECT_TRUE(r.run(0x0609A930).empty());
    EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00800000");
    r.f.put8(A + act::ANIM_END, 1);
    EXPECT_EQ(r.run(0x0609A930), (std::vector<uint32_t>{game::F_0606ACC0}));
    // The end flag is still set from the step before, so the height alone decides between landing
    // and falling.
    r.f.put32(A + act::HEIGHT, 0x00100000);
    EXPECT_EQ(r.run(0x0609A930), (std::vector<uint32_t>{game::F_0606AD8C}));
}

TEST(St281ShapeshifterModes, HalfCircle) {
    mode_rig r;
    // VX is not a speed in this mode but the X around which the circle is drawn; the actor's own X
    // is computed anew from it.
    r.f.put32(A + act::VX, 0x00B00000);
    r.f.put32(A + act::VDEPTH, 0x00300000);
    r.f.put32(A + act::MOTION_WORD, 0x00300000);
    r.f.put16(A + act::MODE_TIMER, 0xFF00);  // -256
    // Used as the angle's step per tick: 0xFF00 + 16 = 0xFF10.
    r.f.put32(A + act::AHEIGHT, 16);
    r.f.put8(A + act::FRAME, 2);
    r.f.put16(A + act::FRAME_TIMER, 0);
    EXPECT_EQ(r.run(0x0609A9E2), (std::vector<uint32_t>{k0::F_06009764, k0::F_06009772}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), "FFFFFF00") << "the angle sign-extended";
    // The sine at -256 is -0x4000, so X becomes 0x00B00000 - 0x00500000 = 0x00600000.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x00B00000u - 320u * 0x4000u));
    EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex(0x00300000u + 320u * 0x100u));
    EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 0xFF10u);
    EXPECT_EQ(r.f.get8(A + act::FACING), 1u) << "turned on frame 2's first tick";
    // On a later tick of the same frame a second toggle would bring the facing back to 0.
    r.f.put16(A + act::FRAME_TIMER, 1);
    r.run(0x0609A9E2);
    EXPECT_EQ(r.f.get8(A + act::FACING), 1u) << "once";
    // Frame 4: the depth back to the start, no sine.
    r.f.put8(A + act::FRAME, 4);
    // A depth away from the start, so that the reset on frame 4 is visible.
    r.f.put32(A + act::DEPTH, 0x00770000);
    EXPECT_TRUE(r.run(0x0609A9E2).empty());
    EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), "00300000");
    r.f.put8(A + act::ANIM_END, 1);
    EXPECT_EQ(r.run(0x0609A9E2), (std::vector<uint32_t>{game::F_0606AD8C}));
}

TEST(St281ShapeshifterModes, SteerableJumpAndDive) {
    struct row {
        const char *name;
        uint16_t pressed, held;
        // Gravity of 0x3000 is far too small to bring -0x80000 past -0x70000 in one tick, so that
        // press does nothing; -0x68000 is already past it.
        int32_t vx, vh;
        uint32_t height;
        std::vector<uint32_t> calls;
        int32_t vx_after;
    } rows[] = {
        {"a press at -8.0: nothing", 0x0001, 0, 0, -0x80000, 0x00400000, {}, 0},
        {"a press past -7.0: the dive", 0x0004, 0, 0, -0x68000, 0x00400000, {st281::F_06099F64}, 0},
        {"steer to smaller X", 0, 0x0040, 0, -0x80000, 0x00400000, {}, -0x8000},
        {"at -4.0 no more", 0, 0x0040, -0x40000, -0x80000, 0x00400000, {}, -0x40000},
        {"steer to larger X", 0, 0x0080, 0x38000, -0x80000, 0x00400000, {}, 0x40000},
        {"landing", 0, 0, 0, 0x10000, 0x007F8000, {game::F_0606ACC0}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + act::VX, (uint32_t)w.vx);
        r.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        r.f.put32(A + act::AHEIGHT, 0x3000);
        r.f.put32(A + act::HEIGHT, w.height);
        // Facing 1 would turn the sign if this mode mirrored its speed as the run-up does. Here VX
        // is added as it stands: -0x8000 gives X 0x00FF8000.
        r.f.put8(A + act::FACING, 1);
        EXPECT_EQ(r.run(0x0609AB2C), w.calls);
        // Once the dive has been started, the steering results are not compared.
        if (w.calls.empty() || w.calls[0] != st281::F_06099F64) {
            EXPECT_EQ((int32_t)r.f.get32(A + act::VX), w.vx_after);
            EXPECT_EQ(r.f.get32(A + act::X), 0x01000000u + (uint32_t)w.vx_after) << "not mirrored";
        }
        if (!w.calls.empty() && w.calls[0] == game::F_0606ACC0) {
            EXPECT_EQ(r.f.get32(A + act::HEIGHT), 0x00800000u);
        }
    }
    // The dive: only on frame 2, no gravity; the floor reached: the next frame, the landing effect.
    mode_rig r;
    r.f.put32(A + act::VX, 0x00040000);
    r.f.put32(A + act::VHEIGHT, 0x00080000);
    // A gravity that the dive must ignore: the height moves by exactly 0x80000, to 0x00480000.
    r.f.put32(A + act::AHEIGHT, 0x3000);
    r.f.put8(A + act::FRAME, 1);
    EXPECT_TRUE(r.run(0x0609ABC0).empty());
    EXPECT_EQ(r.f.get32(A + act::HEIGHT), 0x00400000u) << "frame 1: still";
    r.f.put8(A + act::FRAME, 2);
    // Not 0, so that the reset on reaching the floor can be seen.
    r.f.put16(A + act::FRAME_TIMER, 3);
    EXPECT_TRUE(r.run(0x0609ABC0).empty());
    EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00480000");
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01040000");
    // One step of 0x80000 leads to 0x00840000, past the floor, so the height is set to 0x00800000.
    // The spawn request gets that corrected height.
    r.f.put32(A + act::HEIGHT, 0x007C0000);
    r.f.put16(A + act::SCALE, 0x0120);
    r.f.put16(A + act::DEPTH_BIAS, 7);
    EXPECT_EQ(r.run(0x0609ABC0), (std::vector<uint32_t>{game::F_0607862C}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(game::SPAWN_REQUEST));
    EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00800000");
    EXPECT_EQ(r.f.get8(A + act::FRAME), 3u);
    EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 8)), "00800000");
    EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 42), 0x0120u);
    EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 46), 7u);
    r.f.put8(A + act::ANIM_END, 1);
    EXPECT_EQ(r.run(0x0609ABC0), (std::vector<uint32_t>{game::F_0606AA00}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A)) << "the actor stands";
    // The drift (ST242.BIN's code): along the facing; the fall once the animation ends above the floor.
    mode_rig d;
    d.f.put32(A + act::VX, 0x00010000);
    d.f.put32(A + act::VHEIGHT, 0x00020000);
    EXPECT_TRUE(d.run(0x0609AAC6).empty());
    EXPECT_EQ(gt_hex(d.f.get32(A + act::X)), "01010000");
    EXPECT_EQ(gt_hex(d.f.get32(A + act::HEIGHT)), "00420000");
    d.f.put8(A + act::ANIM_END, 1);
    EXPECT_EQ(d.run(0x0609AAC6), (std::vector<uint32_t>{game::F_0606AD8C}));
}

}  // namespace

// Modes 26 to 29, 31, 33 and 34 are the model of the held bodies: the shared cases at delta 0, with mode 34's
// end test.
namespace {
const stage_held_at ST281_SHAPESHIFTER{&st281_module, 0};
// The four lists use one suite name, and GoogleTest needs test names to be unique within a suite,
// so a case added to one list must not take a name from another.
STAGE_SHAPESHIFTER_MODES_TESTS(St281ShapeshifterHeldModes, ST281_SHAPESHIFTER, shapeshifter_modes::END34)
STAGE_SHAPESHIFTER_TRANSFORMATION_TESTS(St281ShapeshifterHeldModes, ST281_SHAPESHIFTER, false)
STAGE_SHAPESHIFTER_TWIN_STRIKE_TESTS(St281ShapeshifterHeldModes, ST281_SHAPESHIFTER, false)
STAGE_SHAPESHIFTER_RING_LEAP_TESTS(St281ShapeshifterHeldModes, ST281_SHAPESHIFTER, false)
}  // namespace
