// The action setters that charge no points: their calls with the return points, the action, motion
// mode, stance and the fields of each row, the speeds cleared; the depth-plane step's next plane.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st171/st171.h"
#include "st171_rig.h"

namespace {

// The guest address of the one actor each row builds afresh; the cases fill 440 bytes from here,
// and the setters take it in R4.
constexpr uint32_t A = 0x060C1000u;

TEST(St171Setters, ActionModeAndFields) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
        uint32_t vx;
        bool floor, carry_cleared;
    };
    const row rows[] = {
        {"the forward dash", 0x0609A0A6, 23, 19, 0x00060000, false, true},
        {"the back dash", 0x0609A0D8, 24, 19, 0xFFFA0000, false, true},
        {"184: onto the floor", 0x0609A10A, 184, 27, 0, true, true},
        {"192", 0x0609A13E, 192, 28, 0, false, true},
        {"52", 0x0609A16A, 52, 30, 0, false, true},
        {"the flight", 0x0609A4E8, 53, 41, 0, false, true},
        {"216 keeps the carried speed", 0x0609A514, 216, 42, 0, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st171_module);
        f.stub(game::F_0606C5F0);
        f.stub(game::F_0606C612, [&](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        // The fill is non-zero so that a field left alone differs from a cleared one: CARRY still
        // reads EEEEEEEE in the 216 row.
        f.fill(A, A + 440, 0xEE);
        f.put32(A + act::FLOOR, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00100000);
        f.c.r[4] = A;
        f.run(w.entry);
        const auto reset = calls_to(f, game::F_0606C5F0);
        const auto clear = calls_to(f, game::F_0606C612);
        ASSERT_EQ(reset.size(), 1u);
        ASSERT_EQ(clear.size(), 1u);
        // On the SH-2 a call leaves PR four bytes past the call instruction, over its delay slot.
        // For entry 0609A0A6 the first return point is 0609A0B0, so that call sits at 0609A0AC.
        EXPECT_EQ(gt_hex(reset[0].pr), gt_hex(w.entry + 0x0A));
        EXPECT_EQ(gt_hex(clear[0].pr), gt_hex(w.entry + 0x10));
        EXPECT_EQ(reset[0].r[4], A);
        EXPECT_EQ(clear[0].r[4], A);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        // Just one row moves the actor: 184 copies FLOOR, 00400000, over the height of 00100000.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), w.floor ? "00400000" : "00100000");
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), w.carry_cleared ? "00000000" : "EEEEEEEE");
        EXPECT_EQ(f.get32(A + 156), 0u);
    }
}

// The next depth plane by the present one and the held bits 0x8020.
TEST(St171Setters, DepthPlaneStep) {
    struct row {
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    };
    // 0x7FDF is every held bit except 0x8020, so it must act like no button: from depth 0 it gives
    // 00600000, while 0x8020 gives 00C00000. A depth between the planes, 00300000, goes to 0
    // either way.
    const row rows[] = {
        {0x00C00000, 0x8000, 0x00600000}, {0x00C00000, 0x0001, 0}, {0x00600000, 0x0020, 0},
        {0x00600000, 0x0000, 0x00C00000}, {0, 0x8020, 0x00C00000}, {0, 0x7FDF, 0x00600000},
        {0x00300000, 0x8000, 0},          {0x00300000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.depth) + " held " + gt_hex(w.held));
        guest_fixture f(&st171_module);
        f.stub(game::F_0606C5F0);
        // The target is kept at +156, which this call clears, so the step has to store it after
        // the call returns.
        f.stub(game::F_0606C612, [&](sh2_ctx &c) { f.put32(c.r[4] + 156, 0); });
        f.fill(A, A + 440, 0);
        f.put32(A + act::DEPTH, w.depth);
        f.put16(A + act::HELD, w.held);
        f.c.r[4] = A;
        f.run(0x0609A1E4);
        EXPECT_EQ(gt_hex(f.get32(A + 156)), gt_hex(w.target));
        EXPECT_EQ(f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(f.get8(A + act::MOTION), 26u);
        EXPECT_EQ(gt_hex(calls_to(f, game::F_0606C612).at(0).pr), "0609A1F4");
    }
}

}  // namespace
