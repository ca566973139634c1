// Fighter kind D's motion mode 17 at TVS.BIN's address: the end tick, the rise of frame 1 and the
// camera point offered strictly between the view's edges.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, CAMERA = 0x060E2150, MODE17 = 0x06095142;
constexpr uint32_t RESTART = 0x0606DAC0, STOP = 0x0606DAE2;

void fighter(guest_fixture &f, uint8_t frame, uint8_t end) {
    tvs_stub_arith(f);
    for (uint32_t a : {RESTART, STOP}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
    f.put8(F + 87, frame);
    f.put8(F + 88, end);
    f.put16(F + 84, 5);
    f.put8(F + 86, 114);
    f.put8(F + 263, 17);
    f.put8(F + 116, 9);
    f.put32(F + 124, 0x00100000);
    f.put32(F + 128, 0x00400000);
    f.put32(F + 132, 0x00700000);
    f.put16(F + 164, 0x0100);
    f.put32(F + 156, 7);
    f.put32(CAMERA + 408, 0xFFF00000);
    f.put32(CAMERA + 412, 0x00200000);
    f.put8(CAMERA + 0, 2);
    f.c.r[4] = F;
}

// The end tick does only the end work: no rise, no camera point, no count.
TEST(TvsKindDMode17, EndTick) {
    guest_fixture f(&tvs_module);
    fighter(f, 1, 1);
    f.run(MODE17);
    EXPECT_EQ(f.get16(F + 2), 2u);
    EXPECT_EQ(f.get8(F + 86), 0u);
    EXPECT_EQ(f.get8(F + 263), 1u);
    EXPECT_EQ(f.get32(F + 128), 0x00400000u);
    EXPECT_EQ(f.get32(F + 156), 7u);
    EXPECT_EQ(f.get8(CAMERA + 0), 2u);
    std::vector<uint32_t> calls;
    for (const call_rec &c : f.calls)
        if (c.addr == RESTART || c.addr == STOP) calls.push_back(c.addr);
    EXPECT_EQ(calls, (std::vector<uint32_t>{RESTART, STOP}));
}

// Frame 1 lifts the fighter by 1.0 and clears +116 on every tick (the sparks' two draws missing).
TEST(TvsKindDMode17, FrameOneRises) {
    guest_fixture f(&tvs_module);
    fighter(f, 1, 0);
    f.random_script({1, 2});
    f.run(MODE17);
    EXPECT_EQ(f.get32(F + 128), 0x003F0000u);
    EXPECT_EQ(f.get8(F + 116), 0u);
    EXPECT_EQ(f.get32(F + 156), 8u);
}

// The camera point on a quiet tick (frame 26, timer 5): only strictly inside the edges.
TEST(TvsKindDMode17, CameraPoint) {
    struct {
        const char *name;
        uint32_t x;
        bool offered;
    } rows[] = {
        {"inside, negative x", 0xFFF80000, true},
        {"on the left edge", 0xFFF00000, false},
        {"on the right edge", 0x00200000, false},
        {"inside", 0x001F0000, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        fighter(f, 26, 0);
        f.put32(F + 124, r.x);
        f.run(MODE17);
        EXPECT_EQ(f.get8(CAMERA + 0), r.offered ? 3u : 2u);
        if (r.offered) {
            EXPECT_EQ(f.get32(CAMERA + 4 + 8), r.x);
            EXPECT_EQ(f.get32(CAMERA + 132 + 8), 0x00400000u - 0x01000000u);
            EXPECT_EQ(f.get32(CAMERA + 260 + 8), 0x00700000u);
        }
        EXPECT_EQ(f.get32(F + 156), 8u);
    }
}

}  // namespace
