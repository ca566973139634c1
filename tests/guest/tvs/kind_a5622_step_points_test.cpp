// Fighter kind 060A5622 entered at the points its listing names inside steps of the held routines (VS.BIN's
// code 0x3D8 lower): the starters' pushes, calls and stores, the gauge refill, and motion modes 28, 44 and
// 45. Each runs its step again from the start, as that start's own entry does from the same state.
#include <gtest/gtest.h>

#include <initializer_list>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"
#include "step_restarts.h"

namespace {

constexpr uint32_t ME = GT_SCRATCH, CHILD = GT_SCRATCH + 0x800;
constexpr uint32_t PAY = 0x0606E8F8, RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, STAND = 0x0606BED0;
constexpr uint32_t EFFECT = 0x060794CC, DISPLAY = 0x060A61C0, COPY = 0x06070904;
constexpr uint32_t SETUPS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

// The saves in push order (R14 first) as canaries, the way the routine's head would have pushed them
// from the fixture's registers, then `locals` zero longs.
void frame(guest_fixture &f, std::initializer_list<int> regs, int locals = 0) {
    for (int r : regs) f.push_arg(r == SH2_PR ? f.c.pr : r == 16 ? f.c.macl : f.c.r[r]);
    for (int i = 0; i < locals; ++i) f.push_arg(0);
}
constexpr int MACL = 16;

void world(guest_fixture &f) {
    tvs_stub_arith(f);
    f.stub_ret(PAY, 0);
    for (uint32_t a : {RESTART, CLEAR, STAND, EFFECT, DISPLAY, COPY, k0::F_060082B4}) f.stub(a);
    for (uint32_t a : SETUPS) f.stub(a);
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] * 3u; });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 1000u - c.r[4]; });
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, CHILD);
    f.fill(ME, ME + 0x200, 0x11);
    f.fill(CHILD, CHILD + 0x200, 0x22);
    f.fill(0x060E2324, 0x060E2324 + 60, 0x33);
    f.put8(ME + act::ANIM_END, 0);
    f.put8(ME + act::FACING, 1);
    f.put16(ME + act::SCALE, 0x100);
    f.put16(ME + act::SCALE_X, 0x100);
    f.put16(ME + act::SCALE_Y, 0x100);
    f.put8(ME + act::STATS + 2, 0);
    f.put16(ME + act::GAUGE, 10);
    f.put16(ME + act::GAUGE_MAX, 0x1000);
    f.put32(ME + 156, 0);
}

}  // namespace

// The starters: points in the stores run them again from the action's (after the calls, which the
// start's run makes first), points with the pushes done take R14 = R4 and go on, a point at the reset's
// call makes it again from its address's load.
TEST(TvsKindA5622StepPoints, Starters) {
    const struct {
        const char *name;
        uint32_t entry, head;
        size_t skip;
        int pushed;
    } rows[] = {
        {"52/30 in its stores", 0x060A18F0, 0x060A18CE, 2, 2},
        {"64/29 at the reset's call", 0x060A1900, 0x060A18FA, 0, 2},
        {"161/32 with both pushed", 0x060A1A22, 0x060A1A1E, 0, 2},
        {"224/39 at its stores' end", 0x060A1B68, 0x060A1B34, 3, 2},
        {"221/46 with R14 pushed", 0x060A1D4E, 0x060A1D4C, 0, 1},
        {"221/46 in its stores", 0x060A1D74, 0x060A1D4C, 3, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        expect_same_as_start(&tvs_module, r.entry, r.head, r.skip, [&r](guest_fixture &f, bool at_start) {
            world(f);
            f.c.r[4] = ME;
            if (!at_start) {
                if (r.pushed == 1)
                    frame(f, {14});
                else
                    frame(f, {14, SH2_PR});
                if (r.skip) f.c.r[14] = ME;
            }
        });
    }
}

// The gauge refill past its two pushes runs from R14 = R4; mode 28's points run its frame and tick tests
// again, its first allocation's arguments from the record count's return (R0 the count), the second
// child's fields from their start.
TEST(TvsKindA5622StepPoints, RefillAndPair) {
    for (uint8_t end : {0, 1}) {
        SCOPED_TRACE(int(end));
        expect_same_as_start(&tvs_module, 0x060A2182, 0x060A217C, 0, [end](guest_fixture &f, bool at_start) {
            world(f);
            f.put8(ME + act::ANIM_END, end);
            f.put8(ME + act::FRAME, 0);
            f.put16(ME + act::FRAME_TIMER, 0);
            f.c.r[4] = ME;
            if (!at_start) frame(f, {14, SH2_PR});
        });
    }
    const auto pair = [](guest_fixture &f, bool at_start, uint8_t frame_no) {
        world(f);
        f.put8(ME + act::FRAME, frame_no);
        f.put16(ME + act::FRAME_TIMER, 0);
        f.put32(ME + act::X, 0x1000000);
        f.c.r[4] = ME;
        if (!at_start) {
            frame(f, {14, 13, 12, 11, SH2_PR, MACL});
            f.c.r[13] = ME;
        }
    };
    for (uint8_t frame_no : {2, 1})
        expect_same_as_start(&tvs_module, 0x060A1FAA, 0x060A1F70, 0,
                             [&](guest_fixture &f, bool at_start) { pair(f, at_start, frame_no); });
    for (uint32_t entry : {0x060A1FBCu, 0x060A1FC0u})
        expect_same_as_start(&tvs_module, entry, 0x060A1F70, 1, [&](guest_fixture &f, bool at_start) {
            pair(f, at_start, 2);
            if (!at_start) f.c.r[0] = 3;
        });
    for (uint32_t entry : {0x060A2160u, 0x060A2168u, 0x060A216Au})
        expect_same_as_start(&tvs_module, entry, 0x060A20A8, 2, [&](guest_fixture &f, bool) {
            pair(f, false, 2);
            f.c.r[14] = CHILD;
            f.c.r[11] = 32;
            f.c.r[12] = 0;
        });
}

// Modes 44 and 45: points in mode 44's effect request fill it again from its start (the start's run
// makes the counter's remainder first) and a point in its child's fields writes them from their start;
// mode 45's points make the carrier's fifth set-up again from its argument and write its fields from their
// start.
TEST(TvsKindA5622StepPoints, GaugeSpecials) {
    const auto mode44 = [](guest_fixture &f, bool at_start, uint8_t frame_no) {
        world(f);
        f.put8(ME + act::FRAME, frame_no);
        f.put16(ME + act::FRAME_TIMER, 0);
        f.c.r[4] = ME;
        if (!at_start) {
            frame(f, {14, 13, 12, 11, 10, 9, SH2_PR, MACL}, 2);
            f.c.r[13] = ME;
            f.c.r[10] = 256;
            f.c.r[11] = 256;
            f.c.r[9] = 256;
            f.c.r[12] = 0;
        }
    };
    for (uint32_t entry : {0x060A3850u, 0x060A385Eu, 0x060A386Cu})
        expect_same_as_start(&tvs_module, entry, 0x060A37A6, 1,
                             [&](guest_fixture &f, bool at_start) { mode44(f, at_start, 1); });
    expect_same_as_start(&tvs_module, 0x060A3954, 0x060A3930, 0, [&](guest_fixture &f, bool at_start) {
        mode44(f, false, 2);
        f.put32(f.c.r[15], 0x00400000u);  // the sine and cosine words
        f.put32(f.c.r[15] + 4, 0x01000050u);
        f.c.r[14] = CHILD;
        f.c.r[4] = at_start ? 196u : CHILD + 196u;
    });
    for (uint32_t entry : {0x060A3BB8u, 0x060A3BC0u})
        expect_same_as_start(&tvs_module, entry, 0x060A3B9E, entry == 0x060A3BB8 ? 2 : 3,
                             [](guest_fixture &f, bool) {
                                 world(f);
                                 f.put8(ME + act::FRAME, 2);
                                 f.put16(ME + act::FRAME_TIMER, 4);
                                 frame(f, {14, 13, 12, 11, SH2_PR, MACL}, 2);
                                 f.put32(f.c.r[15], 0x00400000u);
                                 f.put32(f.c.r[15] + 4, 0x01000050u);
                                 f.c.r[13] = ME;
                                 f.c.r[14] = CHILD;
                                 f.c.r[11] = 176;
                                 f.c.r[12] = 176;
                             });
}
