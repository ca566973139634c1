// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows (the stage's own kinds among them), then the entries inside the routine.
#include <gtest/gtest.h>

#include <tuple>

#include "guest/st131/st131.h"
#include "runtime_stubs.h"
#include "stage/actor_cases.h"
#include "stage/st131_actor_cases.h"

namespace {

using stage_actor_cases::A;
constexpr uint32_t EMPTY = st131::EMPTY_STEP;
// A table entry d selects the case at base + d, and the calls a case makes return at base + d + 6
// and, when there is a second, base + d + 12. Set-up 186 thus returns at U + 192, and per-frame
// case 172 at P + 178 and P + 184.
constexpr uint32_t U = st131::SETUP_BASE, P = st131::PRE_BASE, S = st131::STEP_BASE;

// The scale_case and scale_routine fields are a pair and must change together: set-up displacement
// 296 is the one that calls F_0609A064, as the "case 296" row below also expects.
const stage_actor ST131 = {
    .m = &st131_module,
    .runtime = st131_runtime,
    .entry = st131::F_06098198,
    .empty = EMPTY,
    .setup_cases = st131::SETUP_CASES,
    .pre_cases = st131::PRE_CASES,
    .step_cases = st131::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 296,
    .scale_routine = st131::F_0609A064,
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

// Kind 84 is the last kind the tables serve, and its row in KindTables expects just the common
// motion, so a default rig calls no kind routine. Phase 1 runs the frame cases; a test of the
// set-up passes phase 0.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST131, kind, phase) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St131Actor, ST131)

TEST(St131Actor, SetUpByKindAndSlot) {
    // The byte column picks between these two by its top bit: 0x80 and 0xFF expect F474, 0x00 and
    // 0x7F expect F0E8. Each goes with its own return address, so a call made from the wrong
    // branch fails too.
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8, R474 = 0x0609860E, R0E8 = 0x06098618;
    // clang-format off
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"case 296", 4, 296, st131::F_0609A064, U + 302, 0x00, F0E8, R0E8},
        {"case 568", 5, 568, st131::F_0609CDA8, U + 574, 0x7F, F0E8, R0E8},
        {"case 648", 6, 648, st131::F_0609B764, U + 654, 0x80, F474, R474},
        {"the last GAME kind, case 668", 9, 668, game::F_0608403C, U + 674, 0x80, F474, R474},
        {"an interpreted set-up", 10, 226, EMPTY, U + 232, 0x80, F474, R474},
        {"the last interpreted set-up", 13, 872, EMPTY, U + 878, 0xFF, F474, R474},
        {"878 is the common tail", 14, 878, 0, 0, 0x80, F474, R474},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"kind 85: only the graphics and the attributes", 85, 186, 0, 0, 0x7F, F0E8, R0E8},
        {"kind 255 too", 255, 186, 0, 0, 0x80, F474, R474},
    };
    // clang-format on
    cases::set_up_by_kind_and_slot(ST131, rows);
}

// The stage's own set-ups run natively: each its parameter block and scale.
TEST(St131Actor, OwnSetUpsGiveTheirBlocksAndScales) {
    const std::tuple<int16_t, uint32_t> rows[] = {{296, 0x0609370C}, {568, 0x06093C0C}, {648, 0x06093F4C}};
    for (const auto &[d, params] : rows) {
        SCOPED_TRACE(d);
        actor_rig r(7, 0);
        // Table entries are 16 bits wide, hence the doubled kind. Rewriting kind 7's entry lets
        // one kind reach each displacement in turn.
        r.f.put16(st131::SETUP_CASES + 2 * 7, (uint16_t)d);
        // A start value other than 0x100 proves that the set-up itself wrote the scale.
        r.f.put16(A + act::SCALE, 0x55);
        // The long's low half, 0xBEEF, is what should land in RESPONSE. It sits only in the new
        // block, so the check fails if the tail reads the block before the set-up has stored its
        // address.
        r.f.put32(params + 60, 0x0000BEEF);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), gt_hex(params));
        EXPECT_EQ(r.f.get16(A + act::SCALE), 0x100u);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0xBEEFu) << "the tail reads the new block";
        EXPECT_TRUE(r.f.misses.empty());
    }
}

// Each row gives a kind, its per-frame and sub-step displacements, then the expected calls with
// their return addresses. Interpreted routines all appear as EMPTY, so only the return address
// tells them apart: 252 and 1008 give P + 258, P + 264, S + 1014 and S + 1020.
TEST(St131Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame case, the common motion", 84, 0, 0, {{game::F_0606943C, 0x060992FE}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"kind A", 3, 336, 360, {{st131::F_0609B22C, P + 342}, {st131::F_0609ABE8, P + 348},
                                 {st131::F_0609B168, S + 366}, {st131::F_0609B1C2, S + 372}}},
        {"the third kind", 4, 738, 768, {{st131::F_0609E89A, P + 744}, {st131::F_0609E50C, P + 750},
                                         {st131::F_0609E79C, S + 774}, {st131::F_0609E810, S + 780}}},
        {"kind B", 5, 866, 896, {{st131::F_0609C60C, P + 872}, {st131::F_0609BF64, P + 878},
                                 {st131::F_0609C540, S + 902}, {st131::F_0609C5AE, S + 908}}},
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
    cases::kind_tables(ST131, rows);
}

// The registers each sub-step case calls through: its first call through R3 for 184 + 32n and 560 + 32n,
// else through R2, the second through the other.
TEST(St131Actor, SubStepCasesCallThroughTheirRegisters) {
    // Displacement, then the registers of the first and second call; 0 in the last place marks a
    // case with a single call.
    const std::tuple<int16_t, int, int> rows[] = {
        {184, 3, 2}, {200, 2, 3}, {360, 2, 3}, {408, 3, 2},  {544, 2, 3},  {560, 3, 2},
        {768, 2, 3}, {896, 2, 3}, {912, 3, 2}, {1024, 2, 3}, {1040, 3, 0}, {1050, 3, 0},
    };
    for (const auto &[d, first, second] : rows) {
        SCOPED_TRACE(d);
        actor_rig r(20);
        r.f.allow_miss(EMPTY);
        // Per-frame displacement 1026 calls nothing, which leaves the sub-step case as the kind's
        // only source of calls.
        r.f.put16(st131::PRE_CASES + 2 * 20, 1026);
        r.f.put16(st131::STEP_CASES + 2 * 20, (uint16_t)d);
        std::vector<call_rec> got;
        // R4 is not preserved across a call, so the stubs spoil it: a case that failed to reload
        // it would hand 0xDEAD to its second routine.
        for (uint32_t a :
             {st131::F_0609B168, st131::F_0609B1C2, st131::F_0609E79C, st131::F_0609E810, st131::F_0609C540,
              st131::F_0609C5AE, game::F_06080720, game::F_0608077A, game::F_0608911C, game::F_06089186,
              game::F_0608A0FE, game::F_0608A170, game::F_0609075A, game::F_06090812})
            r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.run();
        // Selecting by return address drops the calls the rest of the routine makes. For 184 it
        // keeps those returning at S + 190 and S + 196, in the order they were made.
        for (const call_rec &c : r.f.calls)
            if (c.pr == S + (uint32_t)d + 6 || c.pr == S + (uint32_t)d + 12) got.push_back(c);
        // This has to be an ASSERT, since the lines below index got and would read past its end if
        // a call were absent.
        ASSERT_EQ(got.size(), second ? 2u : 1u);
        // A call through a register leaves the target's address in that register on entry, so the
        // register equal to the callee's address is the one used.
        EXPECT_EQ(gt_hex(got[0].r[first]), gt_hex(got[0].addr));
        if (second) {
            EXPECT_EQ(gt_hex(got[1].r[second]), gt_hex(got[1].addr));
        }
    }
}

// The entries inside the routine, the same for every holder.
ST131_ACTOR_ENTRY_TESTS(St131Actor, ST131)

}  // namespace
