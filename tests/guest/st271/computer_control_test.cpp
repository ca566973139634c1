// The fighters' control tasks held from VS.BIN's kinds under the module's map, entered inside their
// frames: fighter A's at its fighter test (R0 the task state, R2 the bound) and at the switch on the state
// in R0; fighter B's at the new countdown's store (R0 the random number, R2 the mask).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t C = 0x060C6800u, F = 0x060C2000u, SAVED_PR = 0x0606F000u;

TEST(St271FighterAControl, EntriesInsideTheFrame) {
    const struct {
        const char *name;
        uint32_t entry, r0;
        uint16_t state, fighter_state;
        uint16_t state_after, held_after;
        bool freed;
    } rows[] = {
        {"the test, R0 = 2: the task ends and frees itself", st271::F_060A175C, 2, 16, 1, 49, 0, true},
        {"the test, R0 = 1: the ground state runs", st271::F_060A175C, 1, 16, 1, 16, 0, false},
        {"the test reads R0, not the fighter's word", st271::F_060A175C, 1, 16, 2, 16, 0, false},
        {"the switch on R0 = 49 frees whatever the word says", st271::F_060A1796, 49, 16, 1, 16, 0x1234,
         true},
        {"the switch on R0 = 0 starts the fighter standing", st271::F_060A1796, 0, 17, 1, 16, 0x1234, false},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        st271_runtime(f);
        f.fill(C, C + 64, 0);
        f.fill(F, F + 448, 0);
        f.put16(C + ctl::STATE, w.state);
        f.put32(C + ctl::ACTOR, F);
        f.put16(F + act::RUN, 4);
        f.put16(F + act::STATE, w.fighter_state);
        f.put16(F + act::HELD, 0x1234);
        f.put32(F + act::HEIGHT, 0x00800000u);
        f.put32(F + act::FLOOR, 0x00800000u);
        for (uint32_t a : {k0::F_06012336, k0::F_060093FA, game::F_0606C5F0, game::F_0606C612})
            f.stub_ret(a, 0);
        for (uint32_t a : {0x0606C70Eu, 0x0606CBF8u, 0x0606EA28u, 0x0606ECF2u}) f.stub_ret(a, 0);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0xEEEE0014u, 0xDDDD0013u, 0xCCCC0012u, 0xBBBB0011u, 0xAAAA0010u, 0x99990009u,
                           0x88880008u, SAVED_PR})
            f.push_arg(v);
        f.c.pr = 0x0F0F0F0Fu;
        f.c.r[3] = 48;
        f.c.r[13] = C;
        f.c.r[14] = F;
        f.c.r[0] = w.r0;
        f.c.r[2] = 2;
        f.c.r[8] = 16;
        f.c.r[9] = 1;
        f.c.r[10] = game::F_0606C612;
        f.c.r[11] = game::F_0606C5F0;
        f.c.r[12] = 0;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "EEEE0014");
        EXPECT_EQ(gt_hex(f.c.r[8]), "88880008");
        EXPECT_EQ(f.get16(C + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get16(F + act::HELD), w.held_after);
        const auto frees = calls_to(f, k0::F_060093FA);
        ASSERT_EQ(frees.size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(gt_hex(frees[0].r[4]), gt_hex(C));
            EXPECT_EQ(gt_hex(frees[0].pr), gt_hex(SAVED_PR)) << "a jump with the frame popped";
        }
        if (w.entry == st271::F_060A1796 && w.r0 == 0) {
            const auto resets = calls_to(f, game::F_0606C5F0);
            ASSERT_EQ(resets.size(), 1u);
            EXPECT_EQ(gt_hex(resets[0].r[4]), gt_hex(F));
            EXPECT_EQ(f.get8(F + act::ACTION), 16u);
        }
    }
}

TEST(St271FighterBControl, CountdownStoreEntry) {
    constexpr uint32_t OPP = 0x060C2400u;
    const struct {
        const char *name;
        uint32_t r2, target, opponent;
        uint16_t countdown;
    } rows[] = {
        {"no target, no opponent: the countdown only", 0x4FF, 0, 0, 0x0434},
        {"R2 is the mask", 0x0FF, 0, 0, 0x0034},
        {"a target and an opponent: its input, the decision, the guard", 0x4FF, OPP, OPP, 0x0434},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        st271_runtime(f);
        f.fill(C, C + 64, 0);
        f.fill(F, F + 448, 0);
        f.put16(C + ctl::STATE, 16);
        f.put32(C + ctl::ACTOR, F);
        f.put32(C + ctl::TARGET, w.target);
        f.put16(F + act::HELD, 0x1234);
        for (uint32_t a : {k0::F_06012336, 0x0606ECF2u, 0x0606C70Eu, 0x0606CBF8u, 0x060A543Cu})
            f.stub_ret(a, 0);
        f.stub_ret(0x0606EA28u, w.opponent);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0xEEEE0014u, 0xDDDD0013u, 0xCCCC0012u, SAVED_PR}) f.push_arg(v);
        f.c.pr = 0x0F0F0F0Fu;
        f.c.r[14] = C;
        f.c.r[13] = F;
        f.c.r[12] = 0;
        f.c.r[0] = 0x1634;
        f.c.r[2] = w.r2;
        f.run_raw(st271::F_060A53EE);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "EEEE0014");
        EXPECT_EQ(gt_hex(f.c.r[12]), "CCCC0012");
        EXPECT_EQ(f.get16(C + ctl::RETARGET), w.countdown);
        EXPECT_EQ(f.get16(F + act::HELD), 0x1234u) << "the pad words not cleared again";
        EXPECT_TRUE(calls_to(f, 0x0606ECF2u).empty()) << "no new target drawn";
        EXPECT_TRUE(calls_to(f, k0::F_06012336).empty());
        std::vector<uint32_t> want{0x0606EA28u};
        if (w.target) want.insert(want.begin(), 0x0606C70Eu);
        if (w.opponent) want.insert(want.end(), {0x060A543Cu, 0x0606CBF8u});
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) got.push_back(r.addr);
        EXPECT_EQ(got, want);
        for (const call_rec &r : f.calls) {
            if (r.addr != 0x0606EA28u) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(C));
            }
            if (r.addr == 0x0606CBF8u) {
                EXPECT_EQ(gt_hex(r.pr), gt_hex(SAVED_PR)) << "a jump with the frame popped";
            }
        }
        EXPECT_EQ(gt_hex(f.get32(C + ctl::OPPONENT)), gt_hex(w.opponent));
    }
}

}  // namespace
