// The first own kind's leap: the trailing copy every third frame of steps 0 to 2 (its request), the
// counter, the move, the vertical speed added before the height moves, the landing at the floor, and the
// entries inside the routine with the registers they find.
#include <gtest/gtest.h>

#include <functional>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// Runs single frames of the leap on an actor prepared by the rig. The first test enters at the
// top, 0609B8E0, and checks what one frame does to the counter, the place and the speed, and
// whether it makes a copy or lands. The second enters at points further inside, with a stack frame
// built by hand and the registers each point relies on, and checks that the rest still runs to the
// normal exit.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

// The copy stub captures this, so a rig must stay at the address where it was built and must not
// be copied or moved.
struct rig {
    guest_fixture f{&st272_module};
    int copies = 0;
    // The counter is signed and goes into guest memory as its 16-bit pattern. The floor decides
    // whether the height after one frame, 0x00810000, counts as landed.
    rig(uint8_t step, int16_t counter, uint32_t floor) {
        f.fill(A, A + 440, 0);
        f.fill(REQ, REQ + 56, 0xEE);
        f.put8(A + act::ACTION, 28);
        f.put8(A + act::FRAME, step);
        f.put16(A + act::MODE_TIMER, (uint16_t)counter);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::FLOOR, floor);
        f.put32(A + act::VX, 0x00030000);
        f.put32(A + act::VHEIGHT, 0);
        // From zero speed, one frame gives a speed of 0x00010000 and the same gain in height.
        // Moving the height before the speed would leave it at 0x00800000.
        f.put32(A + act::AHEIGHT, 0x00010000);
        f.put16(A + act::COLOUR, 0x0042);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::DEPTH_BIAS, 9);
        st272_runtime(f);
        f.stub(game::F_060782CC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            EXPECT_EQ(gt_hex(c.pr), "0609B96A");
            ++copies;
        });
        f.stub(game::F_0606ACC0);
    }
};

TEST(St272KindALeap, CopiesMoveAndLanding) {
    struct row {
        const char *name;
        uint8_t step;
        int16_t counter;
        uint32_t floor;
        // A copy needs a step of 0 to 2 and a counter that 3 divides, read before it goes up: -3
        // qualifies, -1 does not. Reaching the floor exactly is already a landing.
        bool copy, lands;
    };
    const row rows[] = {
        {"step 0, counter 0: a copy", 0, 0, 0x01000000, true, false},
        {"step 2, counter -3: a copy", 2, -3, 0x01000000, true, false},
        {"counter -1: none", 1, -1, 0x01000000, false, false},
        {"step 3: none", 3, 0, 0x01000000, false, false},
        {"the height reaches the floor exactly: landed", 3, 1, 0x00810000, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(w.step, w.counter, w.floor);
        r.f.c.r[4] = A;
        r.f.run(0x0609B8E0);
        EXPECT_EQ(r.copies, w.copy ? 1 : 0);
        // The counter goes up with or without a copy; -3 becomes -2.
        EXPECT_EQ((int16_t)r.f.get16(A + act::MODE_TIMER), (int16_t)(w.counter + 1));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01030000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "00010000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00810000") << "the new vertical speed moves it";
        // The floor is compared with the new height: in the landing row the old 0x00800000 would
        // still fall short of 0x00810000.
        EXPECT_EQ(calls_to(r.f, game::F_0606ACC0).size(), w.lands ? 1u : 0u);
        if (w.copy) {
            // The copy holds X from before the move, while the actor has already gone on to
            // 0x01030000.
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), "01000000");
            for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(r.f.get32(REQ + o), 0u) << o;
            EXPECT_EQ(r.f.get16(REQ + 42), 0x180u);
            EXPECT_EQ(r.f.get16(REQ + 48), 8u);
            EXPECT_EQ(r.f.get8(REQ + 52), 28u);
            EXPECT_EQ(r.f.get8(REQ + 53), w.step);
            EXPECT_EQ(r.f.get8(REQ + 54), 59u);
            // The actor's 0x0042 with 0x1800 added.
            EXPECT_EQ(r.f.get16(REQ + 50), 0x1842u);
            // One less than the actor's depth bias of 9.
            EXPECT_EQ(r.f.get16(REQ + 46), 8u);
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 0)), gt_hex(A));
            EXPECT_EQ(r.f.get16(REQ + 44), 0xEEEEu);
        }
    }
}

TEST(St272KindALeap, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        // Loads what the skipped instructions would have left in the registers.
        std::function<void(sh2_ctx &)> regs;
        int copies;
        // 0x00810000 is the ordinary frame. Entry 0609B998 adds R1 + R3 = 0x00030000 to reach
        // 0x00830000, and entry 0609B9A4 stores R2 as it is.
        uint32_t height;  // after
    };
    // clang-format off
    const row rows[] = {
        {"0609B8E8: the step byte at R0", 0x0609B8E8, [](sh2_ctx &c) { c.r[0] = act::FACING; }, 1, 0x00810000},
        {"0609B8FE: T clear, no copy", 0x0609B8FE, [](sh2_ctx &c) { c.t = 0; }, 0, 0x00810000},
        {"0609B8FE: T set, a copy", 0x0609B8FE, [](sh2_ctx &c) { c.t = 1; }, 1, 0x00810000},
        {"0609B91A: from the speeds", 0x0609B91A, [](sh2_ctx &c) { c.r[4] = REQ, c.r[2] = 0, c.r[0] = act::SCALE; }, 1, 0x00810000},
        {"0609B92A: from the scale", 0x0609B92A, [](sh2_ctx &c) { c.r[4] = REQ, c.r[0] = 42, c.r[3] = 0x77, c.r[2] = 8; }, 1, 0x00810000},
        {"0609B94C: from the colour word", 0x0609B94C, [](sh2_ctx &c) { c.r[4] = REQ, c.r[2] = 0x42, c.r[3] = 0x1800; }, 1, 0x00810000},
        {"0609B998: the vertical speed R1 + R3 at R0", 0x0609B998,
         [](sh2_ctx &c) { c.r[0] = act::VHEIGHT, c.r[1] = 0x00020000, c.r[3] = 0x00010000; }, 0, 0x00830000},
        {"0609B9A4: the height R2 at R0", 0x0609B9A4, [](sh2_ctx &c) { c.r[0] = act::HEIGHT, c.r[2] = 0x00700000; }, 0, 0x00700000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(0, 0, 0x01000000);
        // The exit pops PR and then R14, so an entry behind the saves needs both words on the
        // stack.
        constexpr sh2_saves S{14, SH2_PR};
        for (int k = 0; k < S.n; ++k) r.f.push_arg(0xA5A50000u + k);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[14] = A;
        w.regs(r.f.c);
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 8));
        // The word pushed second sits in the PR slot, so the return must go there.
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        EXPECT_EQ(r.copies, w.copies);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        // The actor's own scale is 0x0180, so 0x77 can only have come from the register.
        if (w.entry == 0x0609B92A) {
            EXPECT_EQ(r.f.get16(REQ + 42), 0x77u) << "the scale from R3";
        }
    }
}

}  // namespace
