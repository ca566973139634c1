// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows (the stage's own kinds among them), then the entries inside the routine.
#include <gtest/gtest.h>

#include <tuple>

#include "guest/st161/st161.h"
#include "runtime_stubs.h"
#include "stage/actor_cases.h"
#include "stage/st131_actor_cases.h"

namespace {

using stage_actor_cases::A;
// The step address that the rows for interpreted cases expect to be called.
constexpr uint32_t EMPTY = st161::EMPTY_STEP;
// The bases of the three case switches. A table entry is an offset from its base, and each call in
// a case takes six bytes, so the first returns to base + case + 6 and the second to base + case +
// 12. Set-up case 186, for example, returns to U + 192.
constexpr uint32_t U = st161::SETUP_BASE, P = st161::PRE_BASE, S = st161::STEP_BASE;

// Designated initialisers have to keep the order in which the struct declares its members. The
// ret_ entries are addresses inside this module's routine and hold for this stage alone. Case 276
// serves as the scale case: of this stage's own four set-ups it is the one with a scale other than
// 0x100.
const stage_actor ST161 = {
    .m = &st161_module,
    .runtime = st161_runtime,
    .entry = st161::F_06098198,
    .empty = EMPTY,
    .setup_cases = st161::SETUP_CASES,
    .pre_cases = st161::PRE_CASES,
    .step_cases = st161::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 276,
    .scale_routine = st161::F_0609C538,
    .ret_object = 0x060981F8,
    .ret_release_draw = 0x06099456,
    .ret_mod16 = 0x06098668,
    .ret_mod24 = 0x06098690,
    .ret_sound = 0x0609869A,
    .ret_spawn = 0x06098744,
    .ret_pad = 0x060987A6,
    .ret_divide_x = 0x0609862E,
    .ret_divide_y = 0x06098646,
    .ret_timers = 0x06098D9E,
    .ret_checks = 0x06098DA4,
    .ret_load = 0x0609930A,
    .ret_boxes = 0x06099394,
    .ret_place = 0x060993C4,
};

// The shared rig bound to this stage. Phase 0 runs the set-up, which leaves the state at 1; the
// default phase of 1 starts with that already done and goes to the per-frame steps.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST161, kind, phase) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St161Actor, ST161)

TEST(St161Actor, SetUpByKindAndSlot) {
    // The two graphics routines and the address each returns to. The rows choose by bit 7 of the
    // sixth column: 0x80 and 0xFF expect F474, while 0x00 and 0x7F expect F0E8. Kind 84 is the
    // last to use the table, so from 85 on the case written there has no effect. Case 872's call
    // returns to U + 878, which is the common tail, so case 878 goes there without calling a
    // set-up.
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8, R474 = 0x0609860E, R0E8 = 0x06098618;
    // clang-format off
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"the thrust fighter", 4, 196, st161::F_0609A75C, U + 202, 0x00, F0E8, R0E8},
        {"the dash fighter", 5, 226, st161::F_06099594, U + 232, 0x7F, F0E8, R0E8},
        {"the shockwave fighter", 6, 276, st161::F_0609C538, U + 282, 0x80, F474, R474},
        {"the warping fighter", 7, 578, st161::F_0609AFF8, U + 584, 0x80, F474, R474},
        {"the last GAME kind, case 668", 9, 668, game::F_0608403C, U + 674, 0x80, F474, R474},
        {"an interpreted set-up", 10, 206, EMPTY, U + 212, 0x80, F474, R474},
        {"the last interpreted set-up", 13, 872, EMPTY, U + 878, 0xFF, F474, R474},
        {"878 is the common tail", 14, 878, 0, 0, 0x80, F474, R474},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"kind 85: only the graphics and the attributes", 85, 186, 0, 0, 0x7F, F0E8, R0E8},
        {"kind 255 too", 255, 186, 0, 0, 0x80, F474, R474},
    };
    // clang-format on
    cases::set_up_by_kind_and_slot(ST161, rows);
}

// The four fighters' set-ups run natively: each its parameter block and scale.
TEST(St161Actor, OwnSetUpsGiveTheirBlocksAndScales) {
    // The case offset, the parameter block it installs and the scale it sets.
    const std::tuple<int16_t, uint32_t, uint16_t> rows[] = {{196, 0x0609354C, 0x100},
                                                            {226, 0x0609358C, 0x100},
                                                            {276, 0x0609364C, 0x180},
                                                            {578, 0x06093C4C, 0x100}};
    for (const auto &[d, params, scale] : rows) {
        SCOPED_TRACE(d);
        actor_rig r(7, 0);
        // Kind 7's table entry is replaced by the row's case, so a single kind can run all four
        // set-ups.
        r.f.put16(st161::SETUP_CASES + 2 * 7, (uint16_t)d);
        // A scale that none of the set-ups gives, so one that failed to store its own would show.
        r.f.put16(A + act::SCALE, 0x55);
        // The tail copies the low half of the longword at offset 60 to RESPONSE. It can find
        // 0xBEEF only if it runs after the set-up has installed the new block.
        r.f.put32(params + 60, 0x0000BEEF);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), gt_hex(params));
        EXPECT_EQ(r.f.get16(A + act::SCALE), scale);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0xBEEFu) << "the tail reads the new block";
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        // No call may fall through to an address without native code; the interpreted rows
        // elsewhere do so through EMPTY.
        EXPECT_TRUE(r.f.misses.empty());
    }
}

// Each row gives the kind, its per-frame case, its sub-step case, and the calls expected with
// their return addresses, the per-frame ones first. Per-frame case 172 calls twice, returning to P
// + 178 and P + 184, and sub-step case 184 then returns to S + 190 and S + 196. Cases 1026 and
// 1316 lie past the last calls of their switches: the first runs nothing, the second goes on to
// the common motion.
TEST(St161Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame case, the common motion", 84, 0, 0, {{game::F_0606943C, 0x060992FE}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the thrust fighter", 3, 188, 200, {{st161::F_0609ABCE, P + 194}, {st161::F_0609A802, P + 200},
                                             {st161::F_0609A79E, S + 206}, {st161::F_0609A7E0, S + 212}}},
        {"the dash fighter", 4, 236, 248, {{st161::F_06099E66, P + 242}, {st161::F_0609992A, P + 248},
                                           {st161::F_06099D3C, S + 254}, {st161::F_06099E08, S + 260}}},
        {"the shockwave fighter", 5, 304, 328, {{st161::F_0609D3F0, P + 310}, {st161::F_0609CD88, P + 316},
                                                {st161::F_0609D2BC, S + 334}, {st161::F_0609D320, S + 340}}},
        {"the warping fighter", 6, 754, 784, {{st161::F_0609BCCE, P + 760}, {st161::F_0609B5E2, P + 766},
                                              {st161::F_0609BBD6, S + 790}, {st161::F_0609BC3C, S + 796}}},
        {"GAME's 400 and 408", 8, 400, 408, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                             {game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}},
        {"the last GAME cases", 9, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"per-frame 1026 runs none; sub-step 1316 the common", 10, 1026, 1316,
         {{game::F_0606943C, 0x060992FE}}},
        {"interpreted twice and twice", 11, 252, 1008, {{EMPTY, P + 258}, {EMPTY, P + 264},
                                                       {EMPTY, S + 1014}, {EMPTY, S + 1020}}},
        {"interpreted once and once", 12, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"interpreted once, sub-step 1040 once", 13, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
    };
    // clang-format on
    cases::kind_tables(ST161, rows);
}

// The registers each sub-step case calls through: its first call through R3 for 184 + 32n and 560 + 32n,
// else through R2, the second through the other (the shockwave fighter's 328 and the warping fighter's
// 784 among them).
TEST(St161Actor, SubStepCasesCallThroughTheirRegisters) {
    // The sub-step case, then the registers holding the targets of its first and second calls. A 0
    // means there is no second call, as in 1040 and 1050.
    const std::tuple<int16_t, int, int> rows[] = {
        {184, 3, 2}, {200, 2, 3}, {248, 3, 2}, {328, 2, 3},  {408, 3, 2},  {544, 2, 3},
        {784, 3, 2}, {800, 2, 3}, {912, 3, 2}, {1024, 2, 3}, {1040, 3, 0}, {1050, 3, 0},
    };
    for (const auto &[d, first, second] : rows) {
        SCOPED_TRACE(d);
        actor_rig r(20);
        // Cases 1040 and 1050 call the interpreted step, which has no native code here. The call
        // is still logged, so it can be checked like the others.
        r.f.allow_miss(EMPTY);
        // The per-frame case that runs nothing, so no per-frame routine is called ahead of the
        // sub-step.
        r.f.put16(st161::PRE_CASES + 2 * 20, 1026);
        r.f.put16(st161::STEP_CASES + 2 * 20, (uint16_t)d);
        std::vector<call_rec> got;
        // Every native target of these cases is stubbed, so only the routine's own calls are seen.
        // Spoiling R4 makes sure the routine doesn't count on a target preserving it.
        for (uint32_t a :
             {st161::F_0609A79E, st161::F_0609A7E0, st161::F_06099D3C, st161::F_06099E08, st161::F_0609D2BC,
              st161::F_0609D320, st161::F_0609BBD6, st161::F_0609BC3C, game::F_06080720, game::F_0608077A,
              game::F_0608911C, game::F_06089186, game::F_0608A0FE, game::F_0608A170, game::F_0609075A,
              game::F_06090812, game::F_0608CF10, game::F_0608CF8C})
            r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.run();
        // The routine makes other calls as well, so the case's own are picked out by return
        // address: for 184 these are S + 190 and S + 196.
        for (const call_rec &c : r.f.calls)
            if (c.pr == S + (uint32_t)d + 6 || c.pr == S + (uint32_t)d + 12) got.push_back(c);
        ASSERT_EQ(got.size(), second ? 2u : 1u);
        // At the moment of the call the register still holds the address jumped to, which shows
        // that the jump went through it.
        EXPECT_EQ(gt_hex(got[0].r[first]), gt_hex(got[0].addr));
        if (second) {
            EXPECT_EQ(gt_hex(got[1].r[second]), gt_hex(got[1].addr));
        }
    }
}

// The entries inside the routine, the same for every holder.
ST131_ACTOR_ENTRY_TESTS(St161Actor, ST161)

}  // namespace
