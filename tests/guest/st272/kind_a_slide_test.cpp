// The first own kind's slide: the trailing copy every third frame of steps 0 to 2 (its request), the
// counter, the move and the fall, the speed's stop test, the end by the animation, and the entries inside
// the routine with the registers they find.
#include <gtest/gtest.h>

#include <functional>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

struct rig {
    guest_fixture f{&st272_module};
    int copies = 0;
    rig(uint8_t step, int16_t counter, uint32_t vx, uint32_t ax) {
        f.fill(A, A + 440, 0);
        f.fill(REQ, REQ + 56, 0xEE);
        f.put8(A + act::ACTION, 77);
        f.put8(A + act::FRAME, step);
        f.put16(A + act::MODE_TIMER, (uint16_t)counter);
        f.put8(A + act::FACING, 1);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::VHEIGHT, 0x00010000);
        f.put32(A + act::VX, vx);
        f.put32(A + act::AX, ax);
        f.put16(A + act::COLOUR, 0x0042);
        f.put16(A + act::DEPTH_BIAS, 9);
        st272_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_060782CC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            EXPECT_EQ(gt_hex(c.pr), "0609B77C");
            ++copies;
        });
        f.stub(game::F_0606AA00);
    }
};

TEST(St272KindASlide, CopiesMoveAndStop) {
    struct row {
        const char *name;
        uint8_t step, ended;
        int16_t counter;
        uint32_t vx, ax;
        bool copy;
        int16_t counter_after;
        uint32_t vx_after, ax_after;
    };
    const row rows[] = {
        {"step 0, counter 0: a copy", 0, 0, 0, 0x00040000, 0xFFFF0000, true, 1, 0x00030000, 0xFFFF0000},
        {"step 2, counter 6", 2, 0, 6, 0x00040000, 0xFFFF0000, true, 7, 0x00030000, 0xFFFF0000},
        {"counter 4: none", 1, 0, 4, 0x00040000, 0xFFFF0000, false, 5, 0x00030000, 0xFFFF0000},
        {"step 3: none, the counter counts", 3, 0, 0, 0x00040000, 0xFFFF0000, false, 1, 0x00030000,
         0xFFFF0000},
        {"a negative multiple of 3", 0, 0, -32766, 0x00040000, 0xFFFF0000, true, -32765, 0x00030000,
         0xFFFF0000},
        {"32767 wraps", 0, 0, 32767, 0x00040000, 0xFFFF0000, false, -32768, 0x00030000, 0xFFFF0000},
        {"the speed below 1.0: stopped", 3, 0, 1, 0x00018000, 0xFFFF0000, false, 2, 0, 0},
        {"a negative speed is not stopped", 3, 0, 1, 0x00008000, 0xFFFF0000, false, 2, 0xFFFF8000,
         0xFFFF0000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(w.step, w.counter, w.vx, w.ax);
        r.f.c.r[4] = A;
        r.f.run(0x0609B6C4);
        EXPECT_EQ(r.copies, w.copy ? 1 : 0);
        EXPECT_EQ((int16_t)r.f.get16(A + act::MODE_TIMER), w.counter_after);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x01000000 - w.vx)) << "moved by the old speed";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00810000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax_after));
        if (w.copy) {
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), "01000000") << "the place before the move";
            EXPECT_EQ(r.f.get8(REQ + 52), 77u);
            EXPECT_EQ(r.f.get8(REQ + 53), w.step);
            EXPECT_EQ(r.f.get8(REQ + 54), 59u);
            EXPECT_EQ(r.f.get16(REQ + 48), 8u);
            EXPECT_EQ(r.f.get16(REQ + 50), 0x1842u);
            EXPECT_EQ(r.f.get16(REQ + 46), 8u);
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 0)), gt_hex(A));
            EXPECT_EQ(r.f.get16(REQ + 44), 0xEEEEu) << "+44 is not written";
        }
    }
    rig e(0, 0, 0x00040000, 0);
    e.f.put8(A + act::ANIM_END, 1);
    e.f.c.r[4] = A;
    e.f.run(0x0609B6C4);
    EXPECT_EQ(calls_to(e.f, game::F_0606AA00).size(), 1u);
    EXPECT_EQ(e.copies, 0);
    EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), "01000000") << "no move on the last frame";
}

TEST(St272KindASlide, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(sh2_ctx &)> regs;
        int copies;
        int16_t counter;  // after
        uint32_t vx;      // after
    };
    // clang-format off
    const row rows[] = {
        {"0609B704 in step 5: the copy test all the same", 0x0609B704, [](sh2_ctx &) {}, 1, 1, 0x00030000},
        {"0609B744: the action from R0", 0x0609B744, [](sh2_ctx &c) { c.r[4] = REQ, c.r[0] = act::FACING; }, 1, 1, 0x00030000},
        {"0609B782: the counter R3 at R0", 0x0609B782, [](sh2_ctx &c) { c.r[0] = act::MODE_TIMER, c.r[3] = 40; }, 0, 40, 0x00030000},
        {"0609B7B2: the speed changed by R3", 0x0609B7B2, [](sh2_ctx &c) { c.r[0] = act::AX, c.r[3] = 0x00020000; }, 0, 0, 0x00060000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(5, 0, 0x00040000, 0xFFFF0000);
        constexpr sh2_saves S{14, 13, SH2_PR};
        for (int k = 0; k < S.n; ++k) r.f.push_arg(0xA5A50000u + k);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[14] = A, r.f.c.r[13] = 0;
        w.regs(r.f.c);
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 12));
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50002");
        EXPECT_EQ(r.copies, w.copies);
        EXPECT_EQ((int16_t)r.f.get16(A + act::MODE_TIMER), w.counter);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        if (w.entry == 0x0609B744) {
            EXPECT_EQ(r.f.get8(REQ + 52), 1u) << "the byte at R0 (the facing)";
        }
    }
}

}  // namespace
