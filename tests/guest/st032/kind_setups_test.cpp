// The second half's set-ups and the small routines of its dispatch tables.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t A = 0x060C2000u;

// The actor filled with 0x11 except its position.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0x11);
    f.put32(A + act::X, 0x00123456u);
    f.put32(A + act::HEIGHT, 0x00ABCDEFu);
    f.c.r[4] = A;
}

// Every set-up stores its block and its scale and nothing else; the fourth kind's scale is 2.0; the
// seventh kind also keeps its start position.
TEST(St032Setups, BlockAndScale) {
    struct row {
        const char *name;
        uint32_t entry, block, scale;
        bool start;
    };
    const row rows[] = {
        {"second kind", 0x060A0734, 0x06093F4C, 0x0100, false},
        {"third kind", 0x060A1D78, 0x0609358C, 0x0100, false},
        {"fourth kind", 0x060A2F40, 0x0609360C, 0x0200, false},
        {"sixth kind", 0x060A460C, 0x0609420C, 0x0100, false},
        {"further type", 0x060A461A, 0x060941CC, 0x0100, false},
        {"another further type", 0x060A4960, 0x0609418C, 0x0100, false},
        {"seventh kind", 0x060A4C16, 0x0609424C, 0x0100, true},
        {"last kind", 0x060A5664, 0x0609384C, 0x0100, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        f.run(w.entry);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(w.block));
        EXPECT_EQ(f.get16(A + act::SCALE), w.scale);
        std::vector<ram_range> touched{{A + act::PARAMS, A + act::PARAMS + 4},
                                       {A + act::SCALE, A + act::SCALE + 2}};
        if (w.start) {
            EXPECT_EQ(gt_hex(f.get32(A + 216)), "00123456");
            EXPECT_EQ(gt_hex(f.get32(A + 224)), "00ABCDEF");
            touched.push_back({A + 216, A + 220});
            touched.push_back({A + 224, A + 228});
        }
        f.expect_ram_only(touched);
    }
}

// The third kind's set-up leaves R0 = 164 and R2 = 0x100 for the halfword store it ends in.
TEST(St032Setups, ThirdKindScaleStore) {
    guest_fixture f(&st032_module);
    actor(f);
    f.run(0x060A1D78);
    EXPECT_EQ(f.c.r[0], act::SCALE);
    EXPECT_EQ(f.c.r[2], 0x100u);
}

// The empty routine touches nothing; the routines that return 0 set R0 only.
TEST(St032Setups, EmptyAndZeroRoutines) {
    {
        guest_fixture f(&st032_module);
        actor(f);
        const uint32_t r0 = f.c.r[0];
        f.run(0x060A495C);
        EXPECT_EQ(f.c.r[0], r0);
        f.expect_ram_only({});
    }
    for (uint32_t entry :
         {0x060A150Cu, 0x060A2500u, 0x060A3FEAu, 0x060A40C8u, 0x060A5192u, 0x060A5196u, 0x060A5EA6u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&st032_module);
        actor(f);
        f.run(entry);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_TRUE(f.calls.empty());
        f.expect_ram_only({});
    }
}

}  // namespace
