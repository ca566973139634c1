// The one-shot animation object (held from VS.BIN's kind 060C64A0 under the module's map): the spawner
// copies the spawn description into a new two-record object under the handler; the handler's states
// 2 and 3 end and free the object, and states of 4 or more leave it alone.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t D = 0x060C5000u, O = 0x060C6000u;
constexpr uint32_t HANDLER = 0x060A1D0Cu, SPAWNER = 0x060A1F0Cu;

TEST(St271OneShot, SpawnerCopiesTheDescription) {
    for (bool room : {true, false}) {
        SCOPED_TRACE(room ? "room" : "no room");
        guest_fixture f(&st271_module);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, room ? O : 0);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}) f.stub(a);
        f.fill(O, O + 256, 0);
        for (uint32_t i = 0; i < 56; ++i) f.put8(D + i, 0x10 + i);
        f.c.r[4] = D;
        f.run(SPAWNER);
        const auto alloc = calls_to(f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(HANDLER));
        EXPECT_EQ(calls_to(f, k0::F_060094F4).at(0).r[4], 212u);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(room ? O : 0));
        if (!room) {
            EXPECT_TRUE(calls_to(f, game::F_0606CCFC).empty());
            continue;
        }
        EXPECT_EQ(gt_hex(calls_to(f, game::F_0606CD5C).at(0).r[4]), gt_hex(O + 120));
        const struct {
            uint32_t obj, desc, width;
        } copies[] = {{160, 50, 2}, {124, 4, 4},  {132, 12, 4}, {164, 42, 2}, {136, 16, 4}, {156, 36, 4},
                      {86, 52, 1},  {196, 54, 1}, {187, 55, 1}, {176, 44, 2}, {174, 46, 2}, {8, 0, 4}};
        for (const auto &x : copies) {
            SCOPED_TRACE(x.obj);
            for (uint32_t i = 0; i < x.width; ++i) EXPECT_EQ(f.get8(O + x.obj + i), 0x10 + x.desc + i);
        }
    }
}

TEST(St271OneShot, HandlerEndStates) {
    const struct {
        const char *name;
        uint16_t state, after;
        bool freed;
    } rows[] = {
        {"state 2 becomes 3", 2, 3, false},
        {"state 3: pattern 0 drawn, the run freed", 3, 3, true},
        {"state 4: untouched", 4, 4, false},
        {"state 0x8000: untouched", 0x8000, 0x8000, false},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        for (uint32_t a : {k0::F_0600F0A8, k0::F_060093FA}) f.stub(a);
        f.fill(O, O + 256, 0x5A);
        f.put16(O + 2, w.state);
        f.c.r[4] = O;
        f.run(HANDLER);
        EXPECT_EQ(f.get16(O + 2), w.after);
        const auto freed = calls_to(f, k0::F_060093FA);
        ASSERT_EQ(freed.size(), w.freed ? 1u : 0u);
        EXPECT_EQ(calls_to(f, k0::F_0600F0A8).size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(O));
            EXPECT_EQ(gt_hex(freed[0].pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
            EXPECT_EQ(f.get16(O + 24), 0u);
            EXPECT_EQ(gt_hex(calls_to(f, k0::F_0600F0A8)[0].r[4]), gt_hex(O + 16));
        } else {
            EXPECT_EQ(f.get16(O + 24), 0x5A5Au);
        }
    }
}

}  // namespace
