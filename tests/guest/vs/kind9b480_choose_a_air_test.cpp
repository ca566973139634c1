// VS.BIN's fighter kind 9B480: the air-attack chooser, which held and newly pressed bits start which
// move, and the result 1 whatever the starter did (a starter refused for its gauge still counts).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, AIR = 0x0609EBC8;

TEST(VsKind9B480ChooseA, AirAttack) {
    const struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t starter;  // 0: none, result 0
    } rows[] = {
        {"guard held: air guard", 0x0002, 0x0000, eng::F_0606BFD0},
        {"guard held, 0x0001 pressed: air guard", 0x0002, 0x0001, eng::F_0606BFD0},
        {"guard and down held, 0x0004 pressed: air guard", 0x0022, 0x0004, eng::F_0606BFD0},
        {"down, 0x0001: 179", 0x0020, 0x0001, eng::F_0606C21A},
        {"down, both buttons: 0x0001 wins", 0x0020, 0x0005, eng::F_0606C21A},
        {"down, 0x0004: the gauge attack", 0x0020, 0x0004, eng::F_0609B782},
        {"down, nothing pressed", 0x0020, 0x0000, 0},
        {"down, 0x0002 pressed only", 0x0020, 0x0002, 0},
        {"0x0001: the gauge attack", 0x0000, 0x0001, eng::F_0609B7B2},
        {"both buttons: 0x0001 wins", 0x0000, 0x0005, eng::F_0609B7B2},
        {"up held, 0x0004: 176", 0x0010, 0x0004, eng::F_0606C1B4},
        {"0x0004: 176", 0x0000, 0x0004, eng::F_0606C1B4},
        {"buttons held, not pressed", 0x0005, 0x0000, 0},
        {"down and buttons held, not pressed", 0x0025, 0x0000, 0},
        {"guard pressed, not held", 0x0000, 0x0002, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a :
             {eng::F_0606BFD0, eng::F_0606C21A, eng::F_0609B782, eng::F_0609B7B2, eng::F_0606C1B4})
            f.stub_ret(a, 0);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.c.r[4] = A;
        f.run(AIR);
        ASSERT_EQ(f.calls.size(), r.starter ? 1u : 0u);
        if (r.starter) {
            EXPECT_EQ(f.calls[0].addr, r.starter);
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_NE(f.calls[0].pr, SH2_SENTINEL_PR);  // called, not jumped to
        }
        EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(f.get16(A + act::HELD), r.held);
    }
}

}  // namespace
