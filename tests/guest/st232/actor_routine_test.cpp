// The actor routine from its head: the shared cases (stage/actor_cases.h) with this module's addresses,
// set-up and kind table rows, then the entries inside the running frame and the cases.
#include <gtest/gtest.h>

#include "guest/st232/module.h"
#include "guest/st232/st232.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
constexpr uint32_t EMPTY = st232::EMPTY_STEP;
constexpr uint32_t U = st232::SETUP_BASE, P = st232::PRE_BASE, S = st232::STEP_BASE;

// The kernel's run-time division and remainder.
void st232_runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

const stage_actor ST232 = {
    .m = &st232_module,
    .runtime = st232_runtime,
    .entry = st232::F_06098108,
    .empty = EMPTY,
    .setup_cases = st232::SETUP_CASES,
    .pre_cases = st232::PRE_CASES,
    .step_cases = st232::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 698,
    .scale_routine = st232::F_06099A90,
    .ret_object = 0x06098174,
    .ret_release_draw = 0x060993C2,
    .ret_mod16 = 0x060985DC,
    .ret_mod24 = 0x0609864C,
    .ret_sound = 0x06098656,
    .ret_spawn = 0x06098702,
    .ret_pad = 0x06098788,
    .ret_divide_x = 0x060985A0,
    .ret_divide_y = 0x060985B8,
    .ret_timers = 0x06098D0E,
    .ret_checks = 0x06098D14,
    .ret_load = 0x0609927A,
    .ret_boxes = 0x06099304,
    .ret_place = 0x06099338,
    .y_not_widened = false,
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St232ActorRoutine, ST232)

TEST(St232ActorRoutine, SetUpByKindAndSlot) {
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8, R474 = 0x06098584, R0E8 = 0x0609858C;
    // clang-format off
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"the stage's own character", 4, 698, st232::F_06099A90, U + 704, 0x00, F0E8, R0E8},
        {"the last GAME setter", 5, 668, game::F_0608403C, U + 674, 0x7F, F0E8, R0E8},
        {"an interpreted set-up", 10, 296, EMPTY, U + 302, 0x80, F474, R474},
        {"case 872: interpreted, then on into the tail", 13, 872, EMPTY, U + 878, 0xFF, F474, R474},
        {"878 is the common tail", 14, 878, 0, 0, 0x80, F474, R474},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"kind 85: only the defaults and the attributes", 85, 186, 0, 0, 0x7F, F0E8, R0E8},
    };
    // clang-format on
    cases::set_up_by_kind_and_slot(ST232, rows);
}

TEST(St232ActorRoutine, KindTables) {
    const uint32_t CM = S + 1316 + 6;  // the common step's return: the tail
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame case, the common motion", 84, 0, 0, {{game::F_0606943C, CM}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the stage's own kind", 3, 946, 976, {{st232::F_0609B9E4, P + 952}, {st232::F_0609B160, P + 958},
                                               {st232::F_0609B8D8, S + 982}, {st232::F_0609B93E, S + 988}}},
        {"the last GAME cases", 9, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"per-frame 1026 runs none; sub-step 1316 the common", 10, 1026, 1316, {{game::F_0606943C, CM}}},
        {"interpreted twice and twice", 11, 336, 360, {{EMPTY, P + 342}, {EMPTY, P + 348},
                                                       {EMPTY, S + 366}, {EMPTY, S + 372}}},
        {"interpreted once and once", 13, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
    };
    // clang-format on
    cases::kind_tables(ST232, rows);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its case (a
// per-frame entry then the whole sub-step loop), clears the check flags, then the sub-step's end and the
// frame's end, and returns through the frame. Where a case's call goes through R2 or R3 the test puts a
// distinct routine there.
TEST(St232ActorRoutine, CaseEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;
        bool loop;  // a per-frame entry: the sub-step loop from its start, one sub-step at rate 0
    };
    const uint32_t R = 0x06071230, C = game::F_0606943C;
    // clang-format off
    const row rows[] = {
        {"per-frame case 304's second call, through R3", 0x060988FC, 0, R, {{R, P + 316}, {C, S + 1322}}, true},
        {"per-frame case 400's second call", 0x0609895A, R, R, {{game::F_06089D50, P + 412}, {C, S + 1322}}, true},
        {"case 216's second call, through R2", 0x06098E24, R, 0, {{R, S + 228}}, false},
        {"case 280's first call through R3, then its second", 0x06098E5E, 0, R, {{R, S + 286}, {EMPTY, S + 292}}, false},
        {"case 328's second call", 0x06098E92, R, R, {{EMPTY, S + 340}}, false},
        {"case 608's delay slot: its second call", 0x06098FA8, R, R, {{EMPTY, S + 620}}, false},
        {"case 656's branch to the tail", 0x06098FE0, R, R, {}, false},
        {"case 720's delay slot: its second call", 0x06099018, R, R, {{EMPTY, S + 732}}, false},
        {"case 816 whole", 0x06099074, R, R, {{EMPTY, S + 822}, {EMPTY, S + 828}}, false},
        {"case 864's second call", 0x060990AA, R, R, {{EMPTY, S + 876}}, false},
        {"case 928's second call, through R3", 0x060990EC, 0, R, {{R, S + 940}}, false},
        {"case 992's first call through R2, then its second", 0x06099126, R, 0, {{R, S + 998}, {EMPTY, S + 1004}}, false},
        {"the common case's call, through R3", 0x0609926A, 0, R, {{R, S + 1322}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST232, 84);
        r.f.allow_miss(EMPTY);
        r.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.stub(game::F_06089D50);
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, w.loop ? 0 : 100);
        r.f.put16(A + act::TICKS, 1023);
        r.f.c.r[2] = w.r2;
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order({EMPTY, R, game::F_0606943C, game::F_06089D50}), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
        EXPECT_EQ(r.count(game::F_0606D66E), w.loop ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "the tick counter wraps";
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), w.loop ? 2u : 70u) << "the loop's exit";
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The entries that take registers or flags of their own.
TEST(St232ActorRoutine, RegisterEntries) {
    // The gauge effect's test: T set fires the effect, T clear goes straight to the bounds.
    for (uint32_t t : {1u, 0u}) {
        SCOPED_TRACE(t);
        cases::rig r(ST232, 84);
        r.f.put16(A + act::STUN, 0xFFF0);  // -16
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.t = t;
        r.enter(0x0609864E);
        r.expect_returned();
        EXPECT_EQ(r.count(k0::F_060082B4), t);
        EXPECT_EQ(r.count(game::F_06077FFC), t);
        EXPECT_EQ(r.count(game::F_0606D044), 1u) << "then the bounds";
        if (t) {
            EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 52), 76u);
            EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 50), 0x1880u);
        }
    }
    {
        // The bounds without a refill.
        cases::rig r(ST232, 84);
        r.f.put16(A + act::STUN_MAX, 640);
        r.f.put16(A + act::STUN, 100);
        r.f.put16(A + act::SUBSTEP, 100);
        r.enter(0x060985E4);
        r.expect_returned();
        EXPECT_EQ(r.f.get16(A + act::STUN), 100u);
        EXPECT_EQ(r.count(game::F_0606D044), 1u);
    }
    {
        // The attributes' delay slot: no call, the state step.
        cases::rig r(ST232, 84, 0);
        r.enter(0x06098582);
        r.expect_returned();
        EXPECT_EQ(r.count(game::F_0606F474) + r.count(game::F_0606F0E8), 0u);
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
    {
        // The tick store (R3 AND R2 at R14 + R0), then the loop's next pass: the budget is spent.
        cases::rig r(ST232, 84);
        r.f.put16(A + act::SUBSTEP, 40);
        r.f.c.r[0] = act::TICKS, r.f.c.r[2] = 1023, r.f.c.r[3] = 1029;
        r.enter(0x060992EC);
        r.expect_returned();
        EXPECT_EQ(r.f.get16(A + act::TICKS), 5u);
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 10u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 0u) << "no further sub-step";
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
    }
    for (int32_t x : {-63, -64}) {
        // The placement's delay slot: the edge test on the placement already made.
        SCOPED_TRACE(x);
        cases::rig r(ST232, 84);
        r.f.put16(A + act::SCREEN_X, (uint16_t)x);
        r.f.put16(A + act::SCREEN_Y, 100);
        r.f.c.r[4] = A;
        r.enter(0x06099336);
        r.expect_returned();
        EXPECT_EQ(r.count(game::F_0606D2BC), 0u) << "the edge test only";
        const auto draws = cases::calls_of(r.f, k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), x == -63 ? 1u : 0u);
        if (!draws.empty()) {
            EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + 16));
        }
    }
    {
        // The last draw with the pattern in R0.
        cases::rig r(ST232, 84, 3);
        r.f.put16(A + act::PATTERN, 9);
        r.f.c.r[0] = 7;
        r.enter(0x060993B8);
        r.expect_returned();
        EXPECT_EQ(r.f.get16(A + act::PATTERN), 7u);
        const auto draws = cases::calls_of(r.f, k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(gt_hex(draws[0].pr), "060993C2");
        EXPECT_EQ(r.count(k0::F_060093FA), 1u);
    }
}

}  // namespace
