// Kind 3F4C: ST012.BIN's fighter kind 0x934 higher, the shared cases of its set-up, dispatchers, reaction
// step, recognisers, action setters, held ground and air decisions, the leap, the rushes and the missile
// action (stage/fighter_kind_cases.h); then the entries this stage names inside the held decisions and
// steps, each run with its routine's frame pushed.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/st271/module.h"
#include "stage/fighter_kind_cases.h"

namespace {

namespace cases = stage_fighter_kind_cases;
const stage_fighter_kind K{&st271_module, 0x934};

TEST(St271Kind3f4c, SetUpHookAndDispatchers) {
    cases::SetUpHookAndDispatchers(K);
}
TEST(St271Kind3f4c, ReactionStepAndRecognisers) {
    cases::ReactionStepAndRecognisers(K);
}
TEST(St271Kind3f4c, DashAttackAndAirChecks) {
    cases::DashAttackAndAirChecks(K);
}
TEST(St271Kind3f4c, ActionSetters) {
    cases::ActionSetters(K);
}
TEST(St271Kind3f4c, LeapMotion) {
    cases::LeapMotion(K);
}
TEST(St271Kind3f4c, RushMotion) {
    cases::RushMotion(K);
}
TEST(St271Kind3f4c, MissileMotion) {
    cases::MissileMotion(K);
}

using stage_fighter_kind_cases::A;

// The entries inside the ground and air decisions and the input and motion steps: the frame the routine
// built (its saves, then PR, then its locals) and the registers the guest has there; the call made (0:
// none) and R0 after.
TEST(St271Kind3f4c, InnerEntriesOfTheDecisionsAndSteps) {
    constexpr uint32_t OWN_PR = 0xA5A50001u;
    struct {
        const char *name;
        uint32_t entry;
        uint32_t pushed, locals;  // saves before PR (R14 first), longwords below them
        bool t;
        uint32_t r0, r4, local;
        uint8_t checks, again;  // +273, +274
        uint32_t call, r0_after;
    } rows[] = {
        {"crouch pair, 0x0001 pressed: action 170", 0x0609B480u, 4, 1, false, 0, 4, 0, 0, 0, game::F_0606B058,
         1},
        {"crouch pair, 0x0004 only: action 168", 0x0609B480u, 4, 1, true, 0, 4, 0, 0, 0, game::F_0606AFD4, 1},
        {"crouch pair, nothing: R0 = 0", 0x0609B480u, 4, 1, true, 0, 0, 0, 0, 0, 0, 0},
        {"crouch 0x0004 test: action 168", 0x0609B48Eu, 4, 1, false, 0, 4, 0, 0, 0, game::F_0606AFD4, 1},
        {"air 0x0004, held crouch: action 177", 0x0609B4F2u, 0, 1, false, 0, A, 0x20, 0, 0, game::F_0606B0DE,
         1},
        {"air 0x0004: action 176", 0x0609B4F2u, 0, 1, false, 0, A, 0x40, 0, 0, game::F_0606B0BC, 1},
        {"air, 0x0004 clear: R0 = 0", 0x0609B4F2u, 0, 1, true, 0x55, A, 0x20, 0, 0, 0, 0},
        {"input step, special started: done", 0x0609B704u, 1, 0, false, 1, 0, 0, 0x0A, 0, 0, 1},
        {"input step, nothing special: ground then air", 0x0609B704u, 1, 0, false, 0x100, 0, 0, 0x0A, 0,
         0x0609B312u, 0},
        {"motion tail, again: the input step", 0x0609B782u, 1, 0, false, 0, 0, 0, 0, 1, 0x0609B6E0u, 0},
        {"motion tail, not again", 0x0609B782u, 1, 0, false, 0, 0, 0, 0, 2, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st271_module);
        f.fill(A, A + 440, 0xEE);
        f.put8(A + 273, r.checks);
        f.put8(A + 274, r.again);
        f.put8(A + 275, 0);
        for (uint32_t a : {game::F_0606B058, game::F_0606AFD4, game::F_0606B0DE, game::F_0606B0BC,
                           0x0609B312u, 0x0609B4AAu, 0x0609B6E0u})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0; });
        const uint32_t sp = f.c.r[15];
        for (uint32_t k = 0; k < r.pushed; ++k) f.push_arg(k == 0 ? 0x0600E000u : 0x0600E100u + k);
        f.push_arg(OWN_PR);
        for (uint32_t k = 0; k < r.locals; ++k) f.push_arg(r.local);
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[11] = 1;
        f.c.r[0] = r.r0, f.c.r[4] = r.r4, f.c.t = r.t;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp)) << "the frame popped";
        EXPECT_EQ(gt_hex(f.c.r[14]), r.pushed ? "0600E000" : gt_hex(A));
        std::vector<uint32_t> calls;
        for (auto &k : f.calls) calls.push_back(k.addr);
        if (r.call == 0) {
            EXPECT_TRUE(calls.empty());
        } else {
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(gt_hex(calls[0]), gt_hex(r.call));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A)) << "the actor";
        }
        if (r.entry != 0x0609B704u && r.entry != 0x0609B782u) {
            EXPECT_EQ(f.c.r[0], r.r0_after);
        }
        if (r.entry == 0x0609B782u) {
            EXPECT_EQ(f.get8(A + 274), r.again == 1 ? 0u : r.again);
        }
        if (r.entry == 0x0609B704u && r.r0 == 0x100) {
            EXPECT_EQ(calls, (std::vector<uint32_t>{0x0609B312u, 0x0609B4AAu})) << "0x02, then 0x08";
        }
    }
}

// 0609B7B2 (past the pushes, R0 = 86) and 0609B7E2 (R0 = the pending reaction, R1 = 184) inside the
// reaction step's frame (R14, PR): the knock-back's action 192, then the kind's action 184 or GAME.BIN's
// reactions by a tail jump.
TEST(St271Kind3f4c, ReactionStepEntries) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t action, reaction;
        uint32_t r0, r1;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"past the pushes: knock-back 97, then 184",
         0x0609B7B2u,
         97,
         184,
         86,
         0,
         {game::F_0606B144, 0x0609A976u}},
        {"past the pushes: action 99, reaction 0", 0x0609B7B2u, 99, 0, 86, 0, {game::F_06069540}},
        {"dispatch: R0 = 184 whatever +275", 0x0609B7E2u, 97, 0, 184, 184, {0x0609A976u}},
        {"dispatch: R0's low byte 0xB8", 0x0609B7E2u, 97, 0, 0xFFFFFFB8u, 184, {0x0609A976u}},
        {"dispatch: R0 = 3", 0x0609B7E2u, 97, 184, 3, 184, {game::F_06069540}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st271_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::REACTION, r.reaction);
        f.put32(A + act::AX, 0xFFFF0000u);
        f.put16(A + act::PRESSED, 0x04);
        for (uint32_t a : {game::F_0606B144, game::F_06069540, 0x0609A976u}) f.stub(a);
        f.push_arg(0x0600E000u);
        f.push_arg(SH2_SENTINEL_PR);
        const uint32_t sp = f.c.r[15] + 8;
        f.c.r[14] = A, f.c.r[0] = r.r0, f.c.r[1] = r.r1;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        std::vector<uint32_t> calls;
        for (auto &k : f.calls) calls.push_back(k.addr);
        EXPECT_EQ(calls, r.calls);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
    }
}

// 0609B138: the recognisers' last two slots through the routine in R13, inside the frame (R14, R13, PR).
TEST(St271Kind3f4c, RecognisersLastSlotsEntry) {
    guest_fixture f(&st271_module);
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606925C);
    for (uint32_t w : {0x0600E000u, 0x0600E004u, SH2_SENTINEL_PR}) f.push_arg(w);
    const uint32_t sp = f.c.r[15] + 12;
    f.c.r[14] = A, f.c.r[13] = game::F_0606925C;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609B138u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    EXPECT_EQ(gt_hex(f.c.r[13]), "0600E004");
    ASSERT_EQ(f.calls.size(), 2u);
    const uint32_t tables[] = {0x06092D3Au, 0x06092D2Eu};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(f.calls[k].addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(f.calls[k].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[k].r[5]), gt_hex(tables[k]));
        EXPECT_EQ(f.calls[k].r[6], 14u + k);
    }
}

}  // namespace
