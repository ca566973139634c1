// The third character kind's motion: the step's modes and re-run, the rise and the swoop, and the hover's
// steering, drag, bounds, landing, action by the speeds, swoop commands and button attacks (action 216 on
// the hover's own R14 word).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"

namespace {

// Runs each motion routine once per row and compares its calls and the resulting position, and for
// the hover the speeds too. Values are 16.16 fixed point and height grows downward, so a negative
// VHEIGHT rises and the floor is the larger number. motion_run clears the actor, places the floor
// and stubs the callees; the step is then judged by which mode routine it picks, and the rise,
// swoop and hover by their own arithmetic and the setter they end in.
constexpr uint32_t A = 0x060C1000u, FLOOR = 0x00C00000u;

struct motion_run {
    guest_fixture f{&st241_module};
    std::vector<uint32_t> called;
    explicit motion_run(uint32_t under_test) {
        for (uint32_t a :
             {st241::F_0609BAB4, st241::F_0609BADC, st241::F_0609C148, st241::F_0609BAFE, st241::F_0609BD20,
              st241::F_0609BF3C, st241::F_0609C09C, st241::F_0609C920, st241::F_0609B864, st241::F_0609B958,
              st241::F_0609B9F4, st241::F_0609BA3C, game::F_0606943C, game::F_0606ACC0}) {
            // The rise, the swoop and the hover are stubs while the step is tested but routines
            // under test in other rows, so the one being run keeps its real code.
            if (a == under_test) continue;
            f.stub(a, [this, a](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                called.push_back(a);
            });
        }
        // Action 216's setter pops the R14 word the hover leaves for it.
        f.stub(st241::F_0609B92A, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.r[14], f.get32(c.r[15])) << "R14 loaded from the word it leaves";
            called.push_back(st241::F_0609B92A);
            // Without this pop the hover would return with the stack 4 bytes low and its caller's
            // R14 not restored.
            c.r[14] = f.get32(c.r[15]);
            c.r[15] += 4;
        });
        // Gives the absolute value: 0xFFFC0000 becomes 0x40000. The negation is unsigned, so
        // 0x80000000 is well defined and stays itself.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(A, A + 440, 0);
        // Has to follow the fill. With a floor of 0, a height of 0x00400000 would already lie past
        // it and the swoop rows would land.
        f.put32(A + act::FLOOR, FLOOR);
        f.c.r[4] = A;
    }
};

// The step rows only check the choice by mode: 26, 28 and 31 go to this kind's own routines, 33 to
// GAME.BIN's step. The rise moves from step 2 on, and with the end flag set it enters the hover
// without moving.
TEST(St241CharCMotion, StepRiseAndSwoop) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t mode, rerun, frame, end, facing;
        // The swoop adds acceleration to speed before speed to position. X speed 0x20000 + 0x2000
        // = 0x22000, which facing 1 subtracts; height speed 0x60000 - 0x4000 = 0x5C000.
        uint32_t height, vh, vx, ax, ah;
        std::vector<uint32_t> calls;
        // The move is stored before the end is tested, so the landing row finishes at FLOOR +
        // 0x10000. The rising limit is strict: -0x3C000 - 0x4000 = -0x40000 goes on, -0x44000
        // enters the hover.
        uint32_t x_after, height_after;
    };
    const uint32_t STEP = st241::F_0609C986, RISE = st241::F_0609BAB4, SWOOP = st241::F_0609C09C;
    const uint32_t H = 0x00400000u;
    // clang-format off
    const row rows[] = {
        {"mode 26", STEP, 26, 0, 0, 0, 0, H, 0, 0, 0, 0, {RISE}, 0, H},
        {"mode 28", STEP, 28, 0, 0, 0, 0, H, 0, 0, 0, 0, {st241::F_0609C148}, 0, H},
        {"mode 31", STEP, 31, 0, 0, 0, 0, H, 0, 0, 0, 0, {st241::F_0609BF3C}, 0, H},
        {"mode 33: GAME.BIN's step, then the checks again", STEP, 33, 1, 0, 0, 0, H, 0, 0, 0, 0, {game::F_0606943C, st241::F_0609C920}, 0, H},
        {"the rise waits in step 1", RISE, 26, 0, 1, 0, 0, H, 0xFFF80000, 0, 0, 0, {}, 0, H},
        {"the rise from step 2", RISE, 26, 0, 2, 0, 0, H, 0xFFF80000, 0, 0, 0, {}, 0, H - 0x80000},
        {"the rise's end: the hover", RISE, 26, 0, 0, 1, 0, H, 0xFFF80000, 0, 0, 0, {st241::F_0609B864}, 0, H},
        {"the swoop facing 1: toward smaller X", SWOOP, 32, 0, 0, 0, 1, H, 0x60000, 0x20000, 0x2000, 0xFFFFC000, {}, 0u - 0x22000, H + 0x5C000},
        {"the swoop onto the floor: landing", SWOOP, 32, 0, 0, 0, 0, FLOOR - 0x10000, 0x20000, 0, 0, 0, {game::F_0606ACC0}, 0, FLOOR + 0x10000},
        {"rising past 4.0: the hover", SWOOP, 32, 0, 0, 0, 0, H, 0xFFFC0000, 0, 0, 0xFFFFC000, {st241::F_0609B864}, 0, H - 0x44000},
        {"rising at 4.0: the swoop goes on", SWOOP, 32, 0, 0, 0, 0, H, 0xFFFC4000, 0, 0, 0xFFFFC000, {}, 0, H - 0x40000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_run t{w.entry};
        t.f.put8(A + act::MOTION, w.mode);
        t.f.put8(A + act::RERUN, w.rerun);
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::ANIM_END, w.end);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put32(A + act::HEIGHT, w.height);
        t.f.put32(A + act::VHEIGHT, w.vh);
        t.f.put32(A + act::VX, w.vx);
        t.f.put32(A + act::AX, w.ax);
        t.f.put32(A + act::AHEIGHT, w.ah);
        t.f.run(w.entry);
        EXPECT_EQ(t.called, w.calls);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        // Only the mode 33 row sets this byte, and no stub clears it, so the step must do so
        // itself when it runs the checks again.
        EXPECT_EQ(t.f.get8(A + act::RERUN), 0u);
    }
}

// One pass of the hover per row. Reaching the floor ends the pass early: that row's action is
// still the 0 of the cleared actor, while the others end with 52 to 55. Rows that call a setter
// show 52 because the setter is a stub.
TEST(St241CharCMotion, Hover) {
    struct row {
        const char *name;
        // While a scene plays, the held word is ignored and down is used: 0x0080 gives no push in
        // X, and the height speed goes from 0 to 0x4000.
        uint8_t scene, facing;
        // The finished slot gives the facing (slot 2 gives 0, slot 3 gives 1) and `sel` gives the
        // swoop (1 high, 4 low). In `press`, 5 has both 0x0001 and 0x0004, and 0x0001 wins.
        uint16_t held, press, sel;
        // A held direction adds 0x4000 a pass up to 4.0, so -0x40000 with 0x0040 held stays as it
        // is. With nothing held, X speed 0x8000 drops to 0 while height speed -0x8000 only reaches
        // -0x4000.
        uint32_t vx, vh, vz, height, depth;
        std::vector<uint32_t> done;
        std::vector<uint32_t> calls;
        // Bounds limit the position and leave the speed: depth 0x03FF0000 + 0x40000 would be
        // 0x04030000 and is stored as 0x04000000, with VDEPTH still 0x40000. The floor is not such
        // a bound here: the height stays at FLOOR + 0x14000 when landing is called.
        uint32_t vx_after, vh_after, vz_after, height_after, depth_after, x_after;
        uint8_t facing_after, action_after;
        std::vector<uint32_t> stays;
    };
    const uint32_t H = 0x00400000u;
    // clang-format off
    const row rows[] = {
        {"a scene plays: down only", 1, 0, 0x0080, 0, 0, 0x8000, 0, 0, H, 0, {}, {}, 0, 0x4000, 0, H + 0x4000, 0, 0, 0, 52, {}},
        {"left and right together: X kept, facing 0", 0, 1, 0x00C0, 0, 0, 0x10000, 0, 0, H, 0, {}, {}, 0x10000, 0, 0, H, 0, 0x10000, 0, 52, {}},
        {"at -4.0 still left: kept, the facing not stored", 0, 0, 0x0040, 0, 0, 0xFFFC0000, 0, 0, H, 0, {}, {}, 0xFFFC0000, 0, 0, H, 0, 0xFFFC0000, 0, 53, {}},
        {"drag: 0x8000 to 0 at once, -0x8000 a step", 0, 0, 0, 0, 0, 0x8000, 0xFFFF8000, 0, H, 0, {}, {}, 0, 0xFFFFC000, 0, H - 0x4000, 0, 0, 0, 52, {}},
        {"pinned at -384.0 while rising", 0, 0, 0x0010, 0, 0, 0, 0xFFFC0000, 0, 0xFE800000, 0, {}, {}, 0, 0xFFFC0000, 0, 0xFE800000, 0, 0, 0, 52, {}},
        {"depth held in its bounds: 54", 0, 0, 0x0800, 0, 0, 0, 0, 0x3C000, H, 0x03FF0000, {}, {}, 0, 0, 0x40000, H, 0x04000000, 0, 0, 54, {}},
        {"depth toward the back: 55", 0, 0, 0x8000, 0, 0, 0, 0, 0xFFFD0000, H, 0xFF020000, {}, {}, 0, 0, 0xFFFCC000, H, 0xFF000000, 0, 0, 55, {}},
        {"the floor reached: landing", 0, 0, 0x0020, 0, 0, 0, 0x20000, 0, FLOOR - 0x10000, 0, {}, {game::F_0606ACC0}, 0, 0x24000, 0, FLOOR + 0x14000, 0, 0, 0, 0, {}},
        {"slots 2 and 3, sel 1: the high swoop facing 0", 0, 1, 0, 0, 1, 0, 0, 0, H, 0, {298, 302}, {st241::F_0609B9F4}, 0, 0, 0, H, 0, 0, 0, 52, {302}},
        {"slot 3, sel 4: the low swoop facing 1", 0, 0, 0, 0, 4, 0, 0, 0, H, 0, {302}, {st241::F_0609BA3C}, 0, 0, 0, H, 0, 0, 1, 52, {}},
        {"slot 2 without a selector: the buttons", 0, 0, 0, 4, 2, 0, 0, 0, H, 0, {298}, {st241::F_0609B958}, 0, 0, 0, H, 0, 0, 0, 52, {298}},
        {"button 0x0001: 216 on the hover's R14 word", 0, 0, 0, 5, 0, 0, 0, 0, H, 0, {}, {st241::F_0609B92A}, 0, 0, 0, H, 0, 0, 0, 52, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_run t{st241::F_0609C148};
        t.f.put8(k0::STORY_EVENT, w.scene);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put16(A + act::HELD, w.held);
        t.f.put16(A + act::PRESSED, w.press);
        t.f.put16(A + act::CHANGED, w.sel);
        t.f.put32(A + act::VX, w.vx);
        t.f.put32(A + act::VHEIGHT, w.vh);
        t.f.put32(A + act::VDEPTH, w.vz);
        t.f.put32(A + act::HEIGHT, w.height);
        t.f.put32(A + act::DEPTH, w.depth);
        for (uint32_t d : w.done) t.f.put8(A + d, 1);
        t.f.run(st241::F_0609C148);
        EXPECT_EQ(t.called, w.calls);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VDEPTH)), gt_hex(w.vz_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::DEPTH)), gt_hex(w.depth_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(t.f.get8(A + act::ACTION), w.action_after);
        for (uint32_t d : {298u, 302u}) {
            bool stays = false, was = false;
            for (uint32_t s : w.stays) stays |= s == d;
            for (uint32_t s : w.done) was |= s == d;
            // Only the slot that was used is cleared: {298, 302} with sel 1 keeps 302. With sel 2
            // no swoop starts, so 298 stays set and the buttons are read instead.
            EXPECT_EQ(t.f.get8(A + d), was && stays ? 1u : 0u) << d;
        }
        // Puts the scene byte back, so a row that set it to 1 leaves nothing behind for later
        // code.
        t.f.put8(k0::STORY_EVENT, 0);
    }
}

}  // namespace
