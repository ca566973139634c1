// Fighter C's control layer: ST091.BIN's kind B's, held 0x38 higher (the shared cases), and the entries
// this stage names inside its pad selection, move-input check and dispatch.
#include <gtest/gtest.h>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/kind_a_control_cases.h"
#include "stage/kind_b_control_cases.h"

namespace {

constexpr uint32_t SHIFT = 0x38u;
constexpr uint32_t A = 0x060C1000u;

TEST(St092FighterCControl, ReactionAndRecognisers) {
    kind_b_control_cases::reaction_and_recognisers(&st092_module, SHIFT);
}
TEST(St092FighterCControl, MoveInputCheckAndDispatch) {
    kind_b_control_cases::move_input_check_and_dispatch(&st092_module, SHIFT);
}
TEST(St092FighterCControl, Selections) {
    kind_b_control_cases::selections(&st092_module, SHIFT);
}

// Each entry inside a routine with that routine's frame (the saves, then any locals) and the registers
// it is entered with; the calls made and R0 at the routine's return (the check bits re-read after the
// pad selection, the mode's offset in the dispatch).
TEST(St092FighterCControl, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        sh2_saves saves;
        unsigned locals;  // longwords below the saves
        uint32_t held;    // the local held word (the pad selection's, a halfword at the local's start)
        uint32_t r0, r4, r5;
        bool t;
        uint8_t checks;
        std::vector<uint32_t> calls;
        uint32_t r0_after;
    };
    const sh2_saves PAD{14, 13, 12, 11, SH2_PR}, CHK{14, SH2_PR}, ONE{14};
    const uint32_t BOX = game::F_0606E0E0, S161 = 0x0609E306, AIR = 0x0609FB52, PADSEL = 0x0609F9CE;
    // clang-format off
    const row rows[] = {
        {"0609FAB8: 0x04 by a direction: action 161 and its box", 0x0609FAB8, PAD, 1, 0x80, 0, 4, 0, false, 0, {S161, BOX}, 1},
        {"0609FAB8: no 0x04, low held with 0x01: action 170", 0x0609FAB8, PAD, 1, 0xA0, 0, 0, 1, false, 0, {game::F_0606B058}, 1},
        {"0609FAB8: nothing", 0x0609FAB8, PAD, 1, 0x80, 0, 0, 0, false, 0, {}, 0},
        {"0609FB2A: action 170, then R0 = 1", 0x0609FB2A, PAD, 1, 0, 0, 0, 0, false, 0, {game::F_0606B058}, 1},
        {"0609FE90: a reaction pending (T clear)", 0x0609FE90, CHK, 0, 0, 5, 0, 0, false, 0x02, {}, 5},
        {"0609FE90: the group tests", 0x0609FE90, CHK, 0, 0, 0, 0, 0, true, 0x02, {PADSEL}, 2},
        {"0609FED0: bit 0x08 in R0", 0x0609FED0, CHK, 0, 0, 0x08, 0, 0, false, 0, {AIR}, 0},
        {"0609FED0: without it", 0x0609FED0, CHK, 0, 0, 0x02, 0, 0, false, 0, {}, 2},
        {"0609FF02: past the push of R14, mode 0", 0x0609FF02, ONE, 0, 0, 0, A, 0, false, 0, {game::F_0606943C}, act::MOTION},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.checks);
        f.stub(S161);
        f.stub(BOX);
        f.stub(game::F_0606B058);
        f.stub_ret(PADSEL, 0);
        f.stub_ret(AIR, 0);
        f.stub(game::F_0606943C);
        for (int k = 0; k < w.saves.n; ++k)
            f.push_arg(w.saves.code[k] == SH2_PR ? SH2_SENTINEL_PR : GT_CANARY + w.saves.code[k]);
        for (unsigned k = 0; k < w.locals; ++k) f.push_arg(w.held << 16);
        f.c.r[14] = A;
        f.c.r[0] = w.r0, f.c.r[4] = w.r4, f.c.r[5] = w.r5, f.c.t = w.t;
        f.c.pr = w.saves.n == 1 ? SH2_SENTINEL_PR : 0x06001230u;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(GT_CANARY + 14));
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.c.r[0], w.r0_after);
    }
}

// The control task is the control family's member with fighter C's chooser; past the nearest
// opponent's search (060A0104) it stores R0, and with an opponent runs the chooser and the guard.
TEST(St092FighterCControl, ControlTask) {
    stage_kind_a_control_cases::states(stage_held_at{&st092_module, 0}, st092::F_060A0024, st092::F_060A0138);
    constexpr uint32_t T = 0x060C3000u, F = 0x060C1600u, O = 0x060C1800u;
    for (uint32_t found : {0u, O}) {
        SCOPED_TRACE(gt_hex(found));
        guest_fixture f(&st092_module);
        f.fill(T, T + 36, 0);
        f.put32(T + ctl::ACTOR, F);
        f.stub(st092::F_060A0138);
        f.stub(game::F_0606CBF8);
        const sh2_saves S{14, 13, 12, SH2_PR};
        for (int k = 0; k < S.n; ++k)
            f.push_arg(S.code[k] == SH2_PR ? SH2_SENTINEL_PR : GT_CANARY + S.code[k]);
        f.c.r[14] = T, f.c.r[13] = F, f.c.r[12] = 0, f.c.r[0] = found;
        EXPECT_EQ(gt_hex(f.run_raw(st092::F_060A0104)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.get32(T + ctl::OPPONENT)), gt_hex(found));
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        const std::vector<uint32_t> want =
            found ? std::vector<uint32_t>{st092::F_060A0138, game::F_0606CBF8} : std::vector<uint32_t>{};
        EXPECT_EQ(got, want);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(T));
    }
}

}  // namespace
