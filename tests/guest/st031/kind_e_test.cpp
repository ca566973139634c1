// Kind E's framework: the setters, the ground-control and command checks, the dispatcher over the
// check-flag bits, the motion step over the kind's modes and the reaction step.
#include <gtest/gtest.h>

#include <string>

#include "actor_rig.h"
#include "stage/kind_e_checks_cases.h"
#include "guest/st031/st031.h"

namespace {

// Checks how kind E's framework routines choose their callees. The callees are replaced by stubs
// that log the call and spoil R4, so the tests cover the selection, the order and the reloading of
// the actor pointer, not the callees' own work. The dispatcher picks checks from the CHECKS bits;
// the motion step runs one mode routine and then, when RERUN is 1, enters that same dispatcher.
// Ground control, commands and the reaction step are driven by the shared cases.
constexpr uint32_t A = 0x060C1000u;
const stage_held_at ST031_KIND_E{&st031_module, 0};

// The callees of the framework, stubbed; each logs its call (R4 must be the actor).
struct kind_rig {
    guest_fixture f{&st031_module};
    explicit kind_rig(uint8_t action = 16) {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606CE6E, game::F_0606925C,
                           game::F_0606C25C, game::F_0606AAAC, game::F_0606AB1C, game::F_0606AA00,
                           game::F_0606AF0C, game::F_0606AF3E, game::F_06069540, game::F_0606943C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, action);
    }
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr), 2, 6);
        }
        return s;
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        return f.run(entry);
    }
};

TEST(St031KindE, GroundControl) {
    stage_kind_e_checks_cases::ground_control(ST031_KIND_E);
}

TEST(St031KindE, CommandsAndButtons) {
    stage_kind_e_checks_cases::commands_and_buttons(ST031_KIND_E);
}

TEST(St031KindE, DispatcherRunsTheChecksTheFlagsAsk) {
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t bit1_r0;
        std::vector<uint32_t> checks;
    };
    // The number in a name is the flag bit that asks for the check. The order of running differs
    // from the bit order: 0, 2, 4, 1, 3.
    const uint32_t B0 = st031::F_0609AD22, B1 = st031::F_0609AE30, B2 = st031::F_0609AF7E,
                   B3 = st031::F_0609AF7A, B4 = st031::F_0609AF8C;
    // Bit 3's check comes last and is skipped once bit 1's check reports a started action. Only
    // the low byte of that report counts: 0x100 has a low byte of 0, so with flags 0x0A both B1
    // and B3 run.
    const row rows[] = {
        {"a pending reaction: none", 3, 0x1F, 0, {}},
        {"no flags: none", 0, 0, 0, {}},
        {"all, bit 1 starting nothing", 0, 0x1F, 0, {B0, B2, B4, B1, B3}},
        {"all, bit 1 starting an action", 0, 0x1F, 1, {B0, B2, B4, B1}},
        {"bit 1's result by its low byte", 0, 0x0A, 0x100, {B1, B3}},
        {"bit 3 alone", 0, 0x08, 0, {B3}},
        {"bits 0 and 1", 0, 0x03, 0, {B0, B1}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        // Filled by the stubs in call order. They hold it by reference but copy the address and
        // the result, because the loop variable is gone by the time the dispatcher runs.
        std::vector<uint32_t> seen;
        for (uint32_t a : {B0, B1, B2, B3, B4})
            r.f.stub(a, [&, a, r0 = w.bit1_r0](sh2_ctx &c) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                seen.push_back(a);
                c.r[0] = a == B1 ? r0 : 0;
                c.r[4] = 0xDEAD;
            });
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.flags);
        r.run(st031::F_0609AF90);
        EXPECT_EQ(seen, w.checks);
    }
}

TEST(St031KindE, MotionStepByModeThenTheRerun) {
    struct row {
        uint8_t mode;
        uint32_t routine;
    };
    // Seven modes have a routine of their own; 1, 19, 33 and 255 stand for the rest, which go to
    // the common F_0606943C.
    const row rows[] = {
        {17, st031::F_06099890}, {28, st031::F_06099B94}, {32, st031::F_0609A044}, {34, st031::F_0609A356},
        {35, st031::F_0609A4C4}, {37, st031::F_06099DA0}, {40, st031::F_0609A7C4}, {1, game::F_0606943C},
        {19, game::F_0606943C},  {33, game::F_0606943C},  {255, game::F_0606943C},
    };
    for (const row &w : rows) {
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(w.mode) + " rerun " + std::to_string(rerun));
            kind_rig r;
            r.f.stub(w.routine, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
            // With the dispatcher stubbed as well, a rerun shows as one logged call and none of
            // the checks run.
            r.f.stub(st031::F_0609AF90, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
            r.f.put8(A + act::MOTION, w.mode);
            r.f.put8(A + act::RERUN, rerun);
            r.run(st031::F_0609B004);
            ASSERT_EQ(r.f.calls.size(), rerun == 1 ? 2u : 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.routine));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            // The same return address for the different modes means that one call site serves
            // them, with control coming back to the motion step for the rerun test.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), "0609B03E");
            if (rerun == 1) {
                EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(st031::F_0609AF90));
                EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
            }
            // Only the value 1 is consumed; 0 and 2 cause no rerun and are left as they were.
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
}

TEST(St031KindE, ReactionStepHoldsThePointsAndMayStartAction192) {
    stage_kind_e_checks_cases::reaction_step(ST031_KIND_E);
}

}  // namespace
