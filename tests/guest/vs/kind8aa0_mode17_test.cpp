// VS.BIN's fighter type 8AA0, motion mode 17 entered inside: the lightning from its start depth, and the
// 20-tick effect from its scale and from its facing, each going on with the rest of the routine.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;

// The routine's frame: R14 .. R9, PR, MACL, then the two stack longwords.
void frame(guest_fixture &f) {
    for (uint32_t v : {A, 0u, 0u, 0u, 0u, 0u}) f.push_arg(v);
    f.push_arg(SH2_SENTINEL_PR);
    f.push_arg(0);
    f.push_arg(0);
    f.push_arg(0);
    f.c.r[14] = A;
    f.c.r[12] = 0;
    f.c.r[10] = k0::F_0601BBBC;
    f.c.r[11] = k0::F_06012336;
}

void kernel_math(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
}

// 060AB856: the line's start depth from R3 (not the fighter's), two draws, then frame 5's stage when
// the frame is 5 (the pull of the scale words).
TEST(VsKind8AA0Mode17Inner, LightningEntry) {
    for (uint8_t fr : {4, 5}) {
        SCOPED_TRACE(fr);
        guest_fixture f(&vs_module);
        kernel_math(f);
        f.stub(vs::F_06070ABA);
        f.stub(vs::F_060790F4);
        f.random_script({1, 2, 3, 4});
        f.put32(A + act::X, 0x640000);
        f.put32(A + act::HEIGHT, 0xA00000);
        f.put32(A + act::DEPTH, 0x140000);
        f.put8(A + act::FRAME, fr);
        f.put16(A + act::FRAME_TIMER, 3);
        f.put16(A + act::STRETCH_X, 0x100);
        frame(f);
        f.c.r[13] = vs::LINE_REQUEST;
        f.c.r[3] = 0x600000;
        f.run_raw(vs::F_060AB856);
        int lines = 0;
        for (const call_rec &c : f.calls) lines += c.addr == vs::F_06070ABA;
        EXPECT_EQ(lines, 2);
        EXPECT_EQ(f.get32(vs::LINE_REQUEST + 8), 0x600000u);
        EXPECT_EQ(f.get32(vs::LINE_REQUEST + 20), 0x600000u);
        EXPECT_EQ(f.get32(vs::LINE_REQUEST + 12), 0x640000u);
        EXPECT_EQ(f.get16(vs::LINE_REQUEST + 26), 4u);
        EXPECT_EQ(f.get16(A + act::STRETCH_X), fr == 5 ? 0xFEu : 0x100u);
        EXPECT_EQ(f.c.pr, SH2_SENTINEL_PR);
    }
}

// 060AB972 writes the scale word from R3 and the rest; 060AB9D6 only the facing and depth bias, then the
// spawn of the record in R13.
TEST(VsKind8AA0Mode17Inner, EffectEntries) {
    for (uint32_t entry : {vs::F_060AB972, vs::F_060AB9D6}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&vs_module);
        kernel_math(f);
        f.stub(vs::F_060790F4);
        f.fill(vs::SPAWN_REQUEST, vs::SPAWN_REQUEST + 56, 0x5A);
        f.put8(A + act::FACING, 1);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put16(A + act::FRAME_TIMER, 1);  // no rising effect after it
        frame(f);
        f.c.r[13] = vs::SPAWN_REQUEST;
        f.c.r[4] = vs::SPAWN_REQUEST;
        f.c.r[3] = 0x1234;
        f.run_raw(entry);
        ASSERT_EQ(f.calls.size(), 2u);  // the spawn, then the 4-tick remainder
        EXPECT_EQ(f.calls[0].addr, vs::F_060790F4);
        EXPECT_EQ(f.calls[0].r[4], vs::SPAWN_REQUEST);
        EXPECT_EQ(f.get8(vs::SPAWN_REQUEST + 55), 1u);
        EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 46), 9u);
        const bool from_scale = entry == vs::F_060AB972;
        EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 42), from_scale ? 0x1234u : 0x5A5Au);
        EXPECT_EQ(f.get8(vs::SPAWN_REQUEST + 52), from_scale ? 65u : 0x5Au);
        EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 50), from_scale ? 0x1850u : 0x5A5Au);
        EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 4), 0x5A5A5A5Au);
    }
}

}  // namespace
