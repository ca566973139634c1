// Kind C's set-up and its run and back-hop starters.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "kinds_bc_rig.h"

namespace {

constexpr uint32_t A = BC_ACTOR;

TEST(St071KindC, SetUp) {
    bc_rig g;
    g.run(0x0609CD68);
    EXPECT_EQ(gt_hex(g.f.get32(A + act::PARAMS)), gt_hex(0x06093E4C));
    EXPECT_EQ(g.f.get16(A + act::SCALE), 0x0100u);
    EXPECT_TRUE(g.f.calls.empty());
    g.f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});
}

// The run at 5.0 clears the carried speed; the hop's tail stores its height speed and gravity and
// leaves the carried speed.
TEST(St071KindC, RunAndHop) {
    constexpr uint32_t KEEP = 0xEEEEEEEE;
    struct {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
        std::map<uint32_t, uint32_t> longs;
    } rows[] = {
        {"run", 0x0609CD76, 23, 19, {{136, 0x50000}, {140, KEEP}, {152, KEEP}, {212, 0}}},
        {"hop", 0x0609CDA8, 24, 21, {{136, 0xFFFC0000}, {140, 0xFFFD0000}, {152, 0x4000}, {212, KEEP}}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        bc_rig g;
        g.stubs({game::F_0606C5F0, game::F_0606C612});
        // The shared tail as the guest has it: R3 at R14 + R0, R2 at R14 + R0 + 12, PR and R14 popped.
        g.f.stub(st071::F_0609CDD6, [&g](sh2_ctx &c) {
            g.f.put32(c.r[14] + c.r[0], c.r[3]);
            g.f.put32(c.r[14] + c.r[0] + 12, c.r[2]);
            c.pr = g.f.get32(c.r[15]);
            c.r[14] = g.f.get32(c.r[15] + 4);
            c.r[15] += 8;
            c.next = c.pr;
        });
        g.f.put8(A + act::CROUCH, 7);
        g.run(r.entry);
        std::vector<uint32_t> calls = {game::F_0606C5F0, game::F_0606C612};
        if (r.action == 24) calls.push_back(st071::F_0609CDD6);
        EXPECT_EQ(bc_names(g.called()), bc_names(calls));
        for (auto &k : g.logged()) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
        for (auto &[off, v] : r.longs) EXPECT_EQ(gt_hex(g.f.get32(A + off)), gt_hex(v)) << "+" << off;
    }
}

}  // namespace
