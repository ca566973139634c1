// The fourth kind's steered slide (motion mode 28): the phases and their breathing, the counter's
// length, the steering limits, the stop's braking and the return to standing.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "kind_d_kernel.h"
#include "runtime/sh2_mem.h"

namespace {

// Runs the routine at MODE28 on an actor record at A, frame by frame, and compares the record and
// the logged calls with expected values. prepare builds the record and stubs the called routines,
// and count reads the fixture's log of those calls. The action byte picks the phase: 216 winds up,
// 217 slides while MODE_TIMER runs, 218 brakes and then stands. Tests that run several frames
// clear the log and load R4 again before each run, so the last checks see one frame only.
constexpr uint32_t A = 0x060C5000u, MODE28 = 0x060A3930u;
const uint32_t BREATHE = game::F_0606EFDA, RESET = game::F_0606C5F0, STAND = game::F_0606AA00;

// The record is zeroed first, so fields a test does not set, MODE_TIMER among them, start at 0; a
// test that needs the slide to go on must set the counter after this call.
void prepare(guest_fixture &f, uint32_t action, uint32_t vx, uint32_t held, uint32_t end) {
    f.fill(A, A + 440, 0);
    f.put8(A + act::ACTION, action);
    f.put32(A + act::VX, vx);
    f.put16(A + act::HELD, held);
    f.put8(A + act::ANIM_END, end);
    f.put32(A + act::X, 0x1000000);
    kind_d_kernel(f);
    f.stub(BREATHE), f.stub(STAND);
    // The stub clears the end mark of the record in R4, so a phase that was just reset no longer
    // looks finished.
    f.stub(RESET, [](sh2_ctx &c) { sh2_bus_wr8(c.r[4] + act::ANIM_END, 0); });
    f.c.r[4] = A;
}

int count(const guest_fixture &f, uint32_t addr) {
    int n = 0;
    for (const call_rec &k : f.calls) n += k.addr == addr;
    return n;
}

// The breathing of each phase and what ends it.
TEST(St032KindDSlide, Phases) {
    struct row {
        const char *name;
        uint32_t action, end;
        uint32_t amplitude;
        uint32_t action_after;
        bool reset, stands;
    };
    const row rows[] = {
        {"wind-up", 216, 0, 16, 216, false, false},
        {"wind-up ends", 216, 1, 16, 217, true, false},
        {"slide", 217, 1, 0x20, 217, false, false},
        {"stop", 218, 0, 16, 218, false, false},
        {"stop ends: standing", 218, 1, 16, 218, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f, w.action, 0, 0, w.end);
        // A counter of 5 cannot run out in one frame, so the slide row, whose end mark is set,
        // shows that the mark alone does not end action 217.
        f.put16(A + act::MODE_TIMER, 5);
        f.run(MODE28);
        // A fatal check, because the lines below index the first call.
        ASSERT_GE(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, BREATHE);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A + 120));
        EXPECT_EQ(f.calls[0].r[5], w.amplitude);
        EXPECT_EQ(f.calls[0].r[6], 0x40u);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(count(f, RESET), w.reset ? 1 : 0);
        EXPECT_EQ(count(f, STAND), w.stands ? 1 : 0);
        for (const call_rec &k : f.calls)
            if (k.addr == STAND) {
                // The sentinel in PR means standing is reached by a jump as the last act, so it
                // returns straight to the routine's caller.
                EXPECT_EQ(gt_hex(k.pr), gt_hex(SH2_SENTINEL_PR));
            }
    }
    // Action 219 lies past the three phases: even with both steering bits and the end mark set,
    // nothing is called and no RAM changes.
    guest_fixture f(&st032_module);
    prepare(f, 219, 0, 0xC0, 1);
    f.run(MODE28);
    EXPECT_TRUE(f.calls.empty());
    f.expect_ram_only({});
}

// Counter 64: 65 frames count it down to -1, the 66th switches to the stop; 192: the 194th.
TEST(St032KindDSlide, SlideLength) {
    for (uint32_t start : {64u, 192u}) {
        SCOPED_TRACE(start);
        guest_fixture f(&st032_module);
        prepare(f, 217, 0, 0, 0);
        f.put16(A + act::MODE_TIMER, start);
        int frames = 0;
        // The bound of 400 lies above the longest expected run, 194 frames, and stops the loop if
        // the action never changes.
        while (f.get8(A + act::ACTION) == 217 && frames < 400) {
            // Without this the count of RESET after the loop would cover all the frames instead of
            // just the one that switches.
            f.calls.clear();
            f.c.r[4] = A;
            f.run(MODE28);
            ++frames;
        }
        EXPECT_EQ(frames, (int)start + 2);
        // The switching frame does not count down again: the word stays at -1, which reads as
        // 0xFFFF.
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0xFFFFu);
        EXPECT_EQ(count(f, RESET), 1);
    }
}

TEST(St032KindDSlide, Steering) {
    struct row {
        const char *name;
        uint32_t vx, held, vx_after;
    };
    // The limit is tested before the step of 0x4000, so 0x5E000 is still below 0x60000 and goes on
    // to 0x62000. With both bits held, 0x40 acts first: at 6.0 it lowers to 0x5C000 and 0x80
    // raises back to 0x60000, while at -6.0 only the raise applies.
    const row rows[] = {
        {"0x40 lowers", 0, 0x40, 0xFFFFC000u},
        {"0x80 raises", 0, 0x80, 0x4000},
        {"none", 0x8000, 0x10, 0x8000},
        {"at -6.0 0x40 does nothing", 0xFFFA0000u, 0x40, 0xFFFA0000u},
        {"at 6.0 0x80 does nothing", 0x60000, 0x80, 0x60000},
        {"both at -6.0: raised", 0xFFFA0000u, 0xC0, 0xFFFA4000u},
        {"both at 6.0: back to 6.0", 0x60000, 0xC0, 0x60000},
        {"both elsewhere: kept", 0x10000, 0xC0, 0x10000},
        {"passes the limit by less than a step", 0x5E000, 0x80, 0x62000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f, 217, w.vx, w.held, 0);
        f.put16(A + act::MODE_TIMER, 10);
        f.run(MODE28);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx_after));
        // X moves by the speed already steered in this frame, unlike in the stop phase, which uses
        // the old one.
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(0x1000000u + w.vx_after));
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 9u);
    }
}

// The stop: X moved by the old speed, then the speed braked.
TEST(St032KindDSlide, Stop) {
    struct row {
        const char *name;
        uint32_t vx;
        std::vector<uint32_t> after;  // the speed after successive frames
    };
    // A speed of 0xC000 loses 0x4000 per frame, while 0x2000, less than one step, is left as it is
    // and the actor keeps moving.
    const row rows[] = {
        {"3.0 stops at once", 0x30000, {0}},
        {"negative stops at once", 0xFFFF8000u, {0}},
        {"0xC000 brakes in three", 0xC000, {0x8000, 0x4000, 0}},
        {"below a step drifts", 0x2000, {0x2000, 0x2000}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f, 218, w.vx, 0, 0);
        // x and v are the test's own model: x takes the speed from before the frame, and v takes
        // the expected new speed at the end of each pass.
        uint32_t x = 0x1000000, v = w.vx;
        for (uint32_t want : w.after) {
            f.calls.clear();
            f.c.r[4] = A;
            f.run(MODE28);
            x += v;
            EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(x));
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(want));
            ASSERT_EQ(count(f, k0::F_0601BBBC), 1);
            // Call 0 is the breathing. This call receives the old speed with its low 16 bits
            // cleared: 0xC000 gives 0 and 0xFFFF8000 gives 0xFFFF0000.
            EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(v & 0xFFFF0000u));
            v = want;
        }
    }
}

// The stop's end entered on its own: T chooses standing or the return.
TEST(St032KindDSlide, StopEnd) {
    for (bool t : {false, true}) {
        SCOPED_TRACE(t);
        guest_fixture f(&st032_module);
        prepare(f, 218, 0, 0, 0);
        // The entry lies past the routine's head, so its frame is built by hand: the last value
        // pushed comes back as the return address and the first one ends up in R14.
        f.push_arg(0x0600E000u), f.push_arg(0x0600D000u), f.push_arg(0x06004440u);
        f.c.r[14] = A, f.c.t = t;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A3A6E)), "06004440");
        EXPECT_EQ(count(f, STAND), t ? 1 : 0);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    }
}

}  // namespace
