// The fighter's small motion modes: 27 the flight a press breaks off, 30 the pad-steered movement, 31 the
// circle, 33 the free flight and its hand-over to the dive, 34 the dive and its landing effect; and their
// entries inside.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"
#include "stage/shapeshifter_modes_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
// 1.0 in 16.16 fixed point, the format of positions and speeds; the 0x8000 used below is therefore
// 0.5.
constexpr int32_t M = 0x10000;

// Puts an actor at X 100, height 50, over a floor at 80. Heights grow downwards: the actor is
// above the floor while its height is the smaller number, and a positive vertical speed takes it
// towards the floor. The routines a mode can hand over to are stubbed, so a test sees which one
// was chosen and not what it does.
struct mode_rig {
    guest_fixture f{&st242_module};
    mode_rig() {
        for (uint32_t s :
             {game::F_0606AD8C, game::F_0606ACC0, game::F_0606AA00, game::F_0607862C, st242::F_060A15B0})
            f.stub(s);
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0 ? 0u : 0xFFFFFF00u; });  // -256 at 64
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0 ? 1000u : 10u; });
        // Clears the actor before the fields are set; a field that a test does not set is
        // therefore 0, the facing and the acceleration among them.
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, 100 * M);
        f.put32(A + act::HEIGHT, 50 * M);
        f.put32(A + act::FLOOR, 80 * M);
        f.put32(A + act::VX, 2 * M);
        f.put32(A + act::VHEIGHT, 3 * M);
    }
    // Leaves out the two angle look-ups, so the list holds just the hand-overs and the effect
    // call, in order.
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06009764 && c.addr != k0::F_06009772) v.push_back(c.addr);
        return v;
    }
};

// Position is checked the same way in every row, since the move comes whether or not the flight
// ends in that frame. Only a fresh press together with action 23 breaks it off; the end of the
// animation does so without looking at either.
TEST(St242FighterAirModes, Flight) {
    struct row {
        const char *name;
        uint8_t end, action, facing;
        uint16_t held, pressed;
        bool falls;
    };
    const row rows[] = {
        {"flying on", 0, 23, 0, 0, 0, false},
        {"the end: the fall, the pad not looked at", 1, 23, 1, 0, 0x0002, true},
        {"action 23 and a press of 0x0002: broken off", 0, 23, 0, 0, 0x0002, true},
        {"0x0002 held only: flying on", 0, 23, 0, 0x0002, 0, false},
        {"another action with the press: flying on", 0, 24, 0, 0, 0x0002, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig h;
        h.f.put8(A + act::ANIM_END, w.end);
        h.f.put8(A + act::ACTION, w.action);
        h.f.put8(A + act::FACING, w.facing);
        h.f.put16(A + act::HELD, w.held);
        h.f.put16(A + act::PRESSED, w.pressed);
        h.f.c.r[4] = A;
        h.f.run(st242::F_060A190E);
        // Facing 1 turns the forward speed round: 100 - 2 = 98 instead of 100 + 2 = 102.
        EXPECT_EQ(h.f.get32(A + act::X), (uint32_t)((w.facing ? 98 : 102) * M));
        EXPECT_EQ(h.f.get32(A + act::HEIGHT), (uint32_t)(53 * M)) << "no acceleration";
        EXPECT_EQ(h.calls(), w.falls ? std::vector<uint32_t>{game::F_0606AD8C} : std::vector<uint32_t>{});
        // The fall also asks for a rerun and sets 0x10 in the check flags; a flight that goes on
        // leaves both at 0.
        EXPECT_EQ(h.f.get8(A + act::RERUN), w.falls ? 1u : 0u);
        EXPECT_EQ(h.f.get8(A + act::CHECKS), w.falls ? 0x10u : 0u);
    }
}

TEST(St242FighterAirModes, Steered) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint32_t last, held;
        int32_t height, vh;
        int32_t vh_after, height_after;
        uint32_t to;
    };
    const row rows[] = {
        {"frame 0: no steering, above the floor", 0, 0, 5, 0x0010, 50 * M, 3 * M, 3 * M, 50 * M, 0},
        {"frame 0 below the floor: clamped", 0, 0, 5, 0x0010, 90 * M, 3 * M, 3 * M, 80 * M, 0},
        {"up held: 0.5 less, then the move", 3, 0, 5, 0x0010, 50 * M, 3 * M, 0x28000, 50 * M + 0x28000, 0},
        {"at the last steering frame too", 5, 0, 5, 0x0020, 50 * M, 3 * M, 0x38000, 50 * M + 0x38000, 0},
        {"past it: no move", 6, 0, 5, 0x0020, 50 * M, 3 * M, 3 * M, 50 * M, 0},
        {"at -4.0, up held: kept", 3, 0, 5, 0x0010, 50 * M, -4 * M, -4 * M, 46 * M, 0},
        {"just above -4.0: one step past", 3, 0, 5, 0x0010, 50 * M, -0x3FFFF, -0x47FFF, 50 * M - 0x47FFF, 0},
        {"the end above the floor: falling", 3, 1, 5, 0, 50 * M, 3 * M, 3 * M, 53 * M, game::F_0606AD8C},
        {"the end reaching the floor: landing", 3, 1, 5, 0, 78 * M, 3 * M, 3 * M, 80 * M, game::F_0606ACC0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig h;
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put8(A + act::ANIM_END, w.end);
        // The last frame that can be steered, here used as a plain number.
        h.f.put32(A + act::MOTION_WORD, w.last);
        h.f.put16(A + act::HELD, (uint16_t)w.held);
        h.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        h.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        h.f.c.r[4] = A;
        h.f.run(st242::F_060A1F7C);
        EXPECT_EQ(gt_hex(h.f.get32(A + act::VHEIGHT)), gt_hex((uint32_t)w.vh_after));
        EXPECT_EQ(gt_hex(h.f.get32(A + act::HEIGHT)), gt_hex((uint32_t)w.height_after));
        EXPECT_EQ(h.calls(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
    }
}

// VX and VDEPTH hold the centre of the circle in this mode, not speeds. X is the centre plus 320
// times the first look-up, the depth the centre plus 320 times the second; at angle 64 that is
// -81920 and +3200. The position uses the angle before it is advanced, since angle 0 gives an
// offset of 0 and 320000 while 16 is stored. When the animation has ended, neither position nor
// angle changes, and a height equal to the floor counts as landed.
TEST(St242FighterAirModes, Circle) {
    struct row {
        const char *name;
        uint8_t frame, end, facing;
        uint16_t timer, angle;
        int32_t height;
        uint8_t facing_after;
        uint32_t x, depth;
        uint16_t angle_after;
        uint32_t to;
    };
    const row rows[] = {
        {"frame 1, angle 0: the centre plus 320 x (0, 1000)", 1, 0, 0, 0, 0, 50 * M, 0, 0x00500000,
         0x00700000 + 320000, 16, 0},
        {"frame 2's first tick: the facing turns", 2, 0, 0, 0, 64, 50 * M, 1, 0x00500000u - 320 * 256,
         0x00700000 + 3200, 80, 0},
        {"frame 2, a later tick: no turn", 2, 0, 1, 1, 64, 50 * M, 1, 0x00500000u - 320 * 256,
         0x00700000 + 3200, 80, 0},
        {"frame 4: the depth +156", 4, 0, 0, 0, 0, 50 * M, 0, 100 * M, 0x00123456, 0, 0},
        {"frame 5: nothing", 5, 0, 0, 0, 0, 50 * M, 0, 100 * M, 0, 0, 0},
        {"the end above the floor: falling", 1, 1, 0, 0, 0, 50 * M, 0, 100 * M, 0, 0, game::F_0606AD8C},
        {"the end on the floor: landing", 1, 1, 0, 0, 0, 80 * M, 0, 100 * M, 0, 0, game::F_0606ACC0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig h;
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put8(A + act::ANIM_END, w.end);
        h.f.put8(A + act::FACING, w.facing);
        // The facing turns only while this is 0 on frame 2, so that it turns once and does not
        // flip back on every tick of the frame.
        h.f.put16(A + act::FRAME_TIMER, w.timer);
        h.f.put16(A + 180, w.angle);
        // The step added to the angle at +180 on each circling tick: 0 becomes 16 and 64 becomes
        // 80.
        h.f.put16(A + 154, 16);
        h.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        h.f.put32(A + act::VX, 0x00500000);
        h.f.put32(A + act::VDEPTH, 0x00700000);
        // On frame 4 the depth moves by this word; the 0 it starts from makes the sum equal to the
        // word itself.
        h.f.put32(A + act::MOTION_WORD, 0x00123456);
        h.f.c.r[4] = A;
        h.f.run(st242::F_060A202E);
        EXPECT_EQ(h.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(gt_hex(h.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(h.f.get32(A + act::DEPTH)), gt_hex(w.depth));
        EXPECT_EQ(h.f.get16(A + 180), w.angle_after);
        EXPECT_EQ(h.calls(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
    }
}

// A press of 0x0001 or 0x0004 starts the dive at a vertical speed of -6.0 but not at -7.0. Without
// the dive, 0x0040 and 0x0080 change VX by 0.5 before the move, so 2.0 gives 2.5 and X 102.5. The
// facing plays no part in the direction, unlike in Flight, and a speed already at 4.0 is not
// raised.
TEST(St242FighterAirModes, FreeFlight) {
    struct row {
        const char *name;
        uint16_t pressed, held;
        int32_t vx, vh, height;
        uint8_t facing;
        int32_t vx_after, x_after;
        uint32_t to;
    };
    const row rows[] = {
        {"button 0x0001 while not falling fast: the dive", 0x0001, 0, 2 * M, 3 * M, 50 * M, 0, 2 * M, 100 * M,
         st242::F_060A15B0},
        {"button 0x0004 too", 0x0004, 0, 2 * M, -6 * M, 50 * M, 0, 2 * M, 100 * M, st242::F_060A15B0},
        {"at -7.0: no dive, the flight", 0x0001, 0, 2 * M, -7 * M, 50 * M, 0, 2 * M, 102 * M, 0},
        {"toward -X held: 0.5 slower", 0, 0x0040, 2 * M, 0, 50 * M, 0, 0x18000, 100 * M + 0x18000, 0},
        {"toward +X held, facing 1: raw X", 0, 0x0080, 2 * M, 0, 50 * M, 1, 0x28000, 100 * M + 0x28000, 0},
        {"at 4.0: no faster", 0, 0x0080, 4 * M, 0, 50 * M, 0, 4 * M, 104 * M, 0},
        {"reaching the floor: landing", 0, 0, 2 * M, 3 * M, 78 * M, 0, 2 * M, 102 * M, game::F_0606ACC0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig h;
        h.f.put16(A + act::PRESSED, w.pressed);
        h.f.put16(A + act::HELD, w.held);
        h.f.put32(A + act::VX, (uint32_t)w.vx);
        h.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        h.f.put32(A + act::AHEIGHT, 0x8000);
        h.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        h.f.put8(A + act::FACING, w.facing);
        h.f.put8(A + act::ANIM_END, 1);  // no end test in this mode
        h.f.c.r[4] = A;
        h.f.run(st242::F_060A2178);
        EXPECT_EQ(gt_hex(h.f.get32(A + act::VX)), gt_hex((uint32_t)w.vx_after));
        EXPECT_EQ(gt_hex(h.f.get32(A + act::X)), gt_hex((uint32_t)w.x_after));
        EXPECT_EQ(h.calls(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        // The dive takes over the whole frame: speed, height and X stay as they were, so the
        // checks on the flight below do not apply.
        if (w.to == st242::F_060A15B0) {
            EXPECT_EQ(h.f.get32(A + act::HEIGHT), (uint32_t)w.height) << "nothing else this frame";
            continue;
        }
        EXPECT_EQ(gt_hex(h.f.get32(A + act::VHEIGHT)), gt_hex((uint32_t)(w.vh + 0x8000)));
        // The acceleration goes into the speed before the speed goes into the height: 78 + 3.5 =
        // 81.5, which the floor cuts to 80.
        const int32_t h_after = w.height + w.vh + 0x8000;
        EXPECT_EQ(gt_hex(h.f.get32(A + act::HEIGHT)),
                  gt_hex((uint32_t)(h_after >= 80 * M ? 80 * M : h_after)));
    }
}

// Only frame 2 moves the actor. Touching the floor advances it to frame 3, and that is what keeps
// the effect from being spawned again on later ticks. The end test comes after the move, so a
// touchdown on the last tick makes the effect call first and the stand call second.
TEST(St242FighterAirModes, Dive) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int32_t height;
        uint8_t frame_after;
        bool effect;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"frame 2 in the air: the move", 2, 0, 50 * M, 2, false, {}},
        {"frame 2 reaching the floor: the next frame and the effect",
         2,
         0,
         78 * M,
         3,
         true,
         {game::F_0607862C}},
        {"frame 3: no move, no second effect", 3, 0, 78 * M, 3, false, {}},
        {"the end: standing", 3, 1, 50 * M, 3, false, {game::F_0606AA00}},
        {"touching down at the end: the effect, then standing",
         2,
         1,
         78 * M,
         3,
         true,
         {game::F_0607862C, game::F_0606AA00}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig h;
        const uint32_t q = game::SPAWN_REQUEST;
        // A mark in a field of the shared spawn request that the dive has no business writing.
        h.f.put32(q + 16, 0x12345678);
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put8(A + act::ANIM_END, w.end);
        h.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        // Set to 7 so that the 0 after a touchdown shows the timer of the new frame being
        // restarted.
        h.f.put16(A + act::FRAME_TIMER, 7);
        h.f.put16(A + act::SCALE, 0x0120);
        h.f.put16(A + act::DEPTH_BIAS, 5);
        h.f.put32(A + act::DEPTH, 0x00090000);
        h.f.c.r[4] = A;
        h.f.run(st242::F_060A220C);
        EXPECT_EQ(h.calls(), w.calls);
        EXPECT_EQ(h.f.get8(A + act::FRAME), w.frame_after);
        const bool moved = w.frame == 2;
        EXPECT_EQ(h.f.get32(A + act::X), (uint32_t)((moved ? 102 : 100) * M));
        if (w.effect) {
            EXPECT_EQ(h.f.get32(A + act::HEIGHT), (uint32_t)(80 * M));
            EXPECT_EQ(h.f.get16(A + act::FRAME_TIMER), 0u);
            // The request carries the position after the move and the clamp, X 102 and height 80,
            // not the 100 and 78 the tick began with.
            EXPECT_EQ(h.f.get32(q + 4), (uint32_t)(102 * M));
            EXPECT_EQ(h.f.get32(q + 8), (uint32_t)(80 * M));
            EXPECT_EQ(h.f.get32(q + 12), 0x00090000u);
            EXPECT_EQ(h.f.get16(q + 42), 0x0120u);
            EXPECT_EQ(h.f.get8(q + 55), 0u);
            EXPECT_EQ(h.f.get16(q + 46), 5u);
            EXPECT_EQ(h.f.get32(q + 16), 0x12345678u) << "the other fields kept";
            EXPECT_EQ(h.f.calls[0].r[4], q);
        }
    }
}

// The entries inside, with their registers and frames.
TEST(St242FighterAirModes, EntriesInside) {
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;  // words of the frame already pushed (R14, PR)
        uint32_t r0, r3, r4, r5;
        std::vector<uint32_t> calls;
        uint32_t x, height;
    };
    const row rows[] = {
        {"060A193E, the end flag in R0: falling",
         0x060A193E,
         2,
         1,
         0,
         0,
         0,
         {game::F_0606AD8C},
         100 * M,
         50 * M},
        {"060A193E, not ended: the break-off test, the press",
         0x060A193E,
         2,
         0,
         0,
         0,
         0,
         {game::F_0606AD8C},
         100 * M,
         50 * M},
        {"060A1948, another action in R0: flying on", 0x060A1948, 2, 24, 0, 0, 0, {}, 100 * M, 50 * M},
        {"060A1948, action 23 in R0 and the press",
         0x060A1948,
         2,
         23,
         0,
         0,
         0,
         {game::F_0606AD8C},
         100 * M,
         50 * M},
        {"060A1F88, frame 3 in R5: steered", 0x060A1F88, 0, 0, 0, A, 3, {}, 102 * M, 53 * M},
        {"060A217C, 0x0004 in R0: the dive", 0x060A217C, 0, 4, 0, A, 0, {st242::F_060A15B0}, 100 * M, 50 * M},
        {"060A21DE, the acceleration in R3", 0x060A21DE, 0, act::VHEIGHT, M, A, 0, {}, 100 * M, 54 * M},
        {"060A2252, the new X in R4", 0x060A2252, 2, act::X, 0, 0x00400000, 0, {}, 0x00400000, 53 * M},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig h;
        // Memory holds action 23 and the press for every row. The row with 24 in R0 flies on all
        // the same, so the entry 060A1948 tests the register.
        h.f.put16(A + act::PRESSED, 0x0002);
        h.f.put8(A + act::ACTION, 23);
        h.f.put8(A + act::FRAME, 3);
        h.f.put32(A + act::MOTION_WORD, 5);
        // Entries behind the routine's own pushes find its frame on the stack: R14 first, then PR
        // on top, popped in the opposite order.
        if (w.pushed) {
            h.f.push_arg(0x0A000000u);
            h.f.push_arg(0x06001230u);
        }
        h.f.c.r[14] = A, h.f.c.r[0] = w.r0, h.f.c.r[3] = w.r3, h.f.c.r[4] = w.r4, h.f.c.r[5] = w.r5;
        // With a frame pushed, the return address is the PR word in it, so run_raw is used; the
        // old R14 and an empty stack afterwards show that both words were popped. The other
        // entries have no frame and run like ordinary calls.
        if (w.pushed) {
            h.f.run_raw(w.entry);
            EXPECT_EQ(gt_hex(h.f.c.r[14]), "0A000000");
            EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
        } else {
            h.f.run(w.entry);
        }
        EXPECT_EQ(h.calls(), w.calls);
        EXPECT_EQ(gt_hex(h.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(h.f.get32(A + act::HEIGHT)), gt_hex(w.height));
    }
}

}  // namespace

// Modes 26, 27, 28, 31, 33 and 34 are ST281.BIN's shapeshifter's, held 0x764C higher: the shared cases, with
// the entries inside that ST242.BIN names (those of modes 26 and 28 in their own files).
namespace {
// The constant is the distance from an address in ST281.BIN to the same code here: F_060A190E,
// mode 27, is 0609A2C2 there.
const stage_held_at ST242_FIGHTER{&st242_module, 0x764C};
// Mode 30 is not one of the shared modes, so Steered above has to cover it in full.
STAGE_SHAPESHIFTER_MODES_TESTS(St242FighterHeldModes, ST242_FIGHTER, shapeshifter_modes::END27,
                               shapeshifter_modes::BREAK27, shapeshifter_modes::DIVE33,
                               shapeshifter_modes::VERT33, shapeshifter_modes::STORE34)
STAGE_SHAPESHIFTER_TRANSFORMATION_TESTS(St242FighterHeldModes, ST242_FIGHTER, false)
STAGE_SHAPESHIFTER_TWIN_STRIKE_TESTS(St242FighterHeldModes, ST242_FIGHTER, false)
}  // namespace
