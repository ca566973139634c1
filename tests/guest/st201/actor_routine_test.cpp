// The actor routine from its head: the shared cases (stage/actor_cases.h) with this module's addresses,
// set-up and kind table rows, then the entries inside the running frame and the cases.
#include <gtest/gtest.h>

#include "guest/st201/module.h"
#include "guest/st201/st201.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Cases that call this address have no stub behind the call, so it counts as a miss; it is still
// recorded, which lets the rows check its place and return address.
constexpr uint32_t EMPTY = st201::EMPTY_STEP;
// Case numbers are byte offsets from these bases, and an expected return address adds the bytes
// run since the case began. Set-up case 186 with a call returning 6 bytes on gives U + 192;
// per-frame case 172 with two calls gives P + 178 and P + 184.
constexpr uint32_t U = st201::SETUP_BASE, P = st201::PRE_BASE, S = st201::STEP_BASE;

// The kernel's run-time division and remainder.
void st201_runtime(guest_fixture &f) {
    // Signed R1 / R0, quotient in R0. A zero divisor answers 0, since the same division on the
    // host would be undefined.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    // The remainder keeps the dividend's sign, as C++ defines it: -7 by 4 leaves -3, not 1.
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// The ret_ fields are PR values, fixed by where this module's calls sit, so they change if its
// code moves. One of them, ret_sound, is the PR that RegisterEntries expects of the exhaustion
// effect's sound call.
const stage_actor ST201 = {
    .m = &st201_module,
    .runtime = st201_runtime,
    .entry = st201::F_06098104,
    .empty = EMPTY,
    .setup_cases = st201::SETUP_CASES,
    .pre_cases = st201::PRE_CASES,
    .step_cases = st201::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 296,
    .scale_routine = st201::F_06099ED8,
    .ret_object = 0x06098170,
    .ret_release_draw = 0x060993BE,
    .ret_mod16 = 0x060985DC,
    .ret_mod24 = 0x06098648,
    .ret_sound = 0x06098652,
    .ret_spawn = 0x060986FE,
    .ret_pad = 0x06098786,
    .ret_divide_x = 0x060985A0,
    .ret_divide_y = 0x060985B8,
    .ret_timers = 0x06098D0A,
    .ret_checks = 0x06098D10,
    .ret_load = 0x06099276,
    .ret_boxes = 0x06099300,
    .ret_place = 0x06099334,
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St201ActorRoutine, ST201)

TEST(St201ActorRoutine, SetUpByKindAndSlot) {
    // The sixth column decides which attribute routine a row expects: 0x80 and 0xFF go with F474,
    // 0x00 and 0x7F with F0E8, so both sides of bit 7 are covered. Kinds 84 and 85 do the same for
    // the end of the table: 85 has the same case number as 84 but expects no setter at all.
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8, R474 = 0x06098580, R0E8 = 0x0609858A;
    // clang-format off
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"the stage's own setter", 4, 296, st201::F_06099ED8, U + 302, 0x00, F0E8, R0E8},
        {"the last GAME setter", 5, 668, game::F_0608403C, U + 674, 0x7F, F0E8, R0E8},
        {"an interpreted set-up", 10, 196, EMPTY, U + 202, 0x80, F474, R474},
        {"case 872: interpreted, then on into the tail", 13, 872, EMPTY, U + 878, 0xFF, F474, R474},
        {"878 is the common tail", 14, 878, 0, 0, 0x80, F474, R474},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"kind 85: only the defaults and the attributes", 85, 186, 0, 0, 0x7F, F0E8, R0E8},
        {"kind 255 too", 255, 186, 0, 0, 0x80, F474, R474},
    };
    // clang-format on
    cases::set_up_by_kind_and_slot(ST201, rows);
}

TEST(St201ActorRoutine, KindTables) {
    // Sub-step case 1316 makes one call, which returns 6 bytes past the start of the case. Kinds
    // without a motion of their own land there, so their rows expect this single call and nothing
    // from the per-frame table.
    const uint32_t CM = S + 1316 + 6;  // the common step's return: the loop head
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame case, the common motion", 84, 0, 0, {{game::F_0606943C, CM}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the stage's own kind", 3, 336, 360, {{st201::F_0609B0A0, P + 342}, {st201::F_0609AA5C, P + 348},
                                               {st201::F_0609AFDC, S + 366}, {st201::F_0609B036, S + 372}}},
        {"the last GAME cases", 9, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"per-frame 1026 runs none; sub-step 1316 the common", 10, 1026, 1316, {{game::F_0606943C, CM}}},
        {"interpreted twice and twice", 11, 252, 1008, {{EMPTY, P + 258}, {EMPTY, P + 264},
                                                       {EMPTY, S + 1014}, {EMPTY, S + 1020}}},
        {"interpreted once and once", 13, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
    };
    // clang-format on
    cases::kind_tables(ST201, rows);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its case (a
// per-frame entry then the whole sub-step loop), clears the check flags, then the sub-step's end and the
// frame's end, and returns through the frame. Where a case's call goes through R2 or R3 the test puts a
// distinct routine there.
TEST(St201ActorRoutine, CaseEntriesInsideTheRoutine) {
    // A routine is listed with its return address, so a row fails if the right callee is reached
    // from the wrong call site.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;
        bool loop;  // a per-frame entry: the sub-step loop from its start, one sub-step at rate 0
    };
    // R stands for whatever a register held on entry. Case 608, entered at its second call, must
    // call R because R3 is already loaded by then; case 672, entered at its start, must call EMPTY
    // twice, which shows that it loads R2 and R3 itself.
    const uint32_t R = 0x06071230;
    // clang-format off
    const row rows[] = {
        {"per-frame case 304's end: the loop's start", 0x060988FC, R, R, {{game::F_0606943C, S + 1322}}, true},
        {"per-frame case 400's delay slot: the loop's start", 0x0609895A, R, R, {{game::F_0606943C, S + 1322}}, true},
        {"case 216 past its calls", 0x06098E24, R, R, {}, false},
        {"case 280 past its first call: the second, through R2", 0x06098E5E, R, R, {{EMPTY, S + 292}}, false},
        {"case 328's delay slot: no call", 0x06098E92, R, R, {}, false},
        {"case 608's second call, through R3", 0x06098FA8, 0, R, {{R, S + 620}}, false},
        {"case 672 whole, R2 then R3", 0x06098FE0, R, R, {{EMPTY, S + 678}, {EMPTY, S + 684}}, false},
        {"case 720's second call, through R2", 0x06099018, R, 0, {{R, S + 732}}, false},
        {"case 816's delay slot: its second call", 0x06099074, R, R, {{EMPTY, S + 828}}, false},
        {"case 864's delay slot: no call", 0x060990AA, R, R, {}, false},
        {"case 928 past its calls", 0x060990EC, R, R, {}, false},
        {"case 992 past its first call: the second, through R3", 0x06099126, R, R, {{EMPTY, S + 1004}}, false},
        {"the loop head", 0x0609926A, R, R, {}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Kind 84 has no per-frame case and uses the common motion, so a loop row adds exactly one
        // F_0606943C call.
        cases::rig r(ST201, 84);
        r.f.allow_miss(EMPTY);
        // Spoiling R4 catches a case that relies on the actor's address surviving a call.
        r.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.put8(A + act::CHECKS, 0x33);
        // The two starts lead to different ends: 0 finishes at 2 after the whole loop, while an
        // entry inside a sub-step takes 100 down to 70.
        r.f.put16(A + act::SUBSTEP, w.loop ? 0 : 100);
        // One below the wrap at 1024, so a single tick must bring the counter to 0.
        r.f.put16(A + act::TICKS, 1023);
        r.f.c.r[2] = w.r2;
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order({EMPTY, R, game::F_0606943C}), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
        // This call belongs to the loop's start, ahead of the sub-step cases, so entries inside a
        // case are already past it.
        EXPECT_EQ(r.count(game::F_0606D66E), w.loop ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "the tick counter wraps";
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), w.loop ? 2u : 70u) << "the loop's exit";
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The entries that take registers of their own: the refill and the exhaustion effect (R3 = the sound
// routine), the accumulator's store (R3 at R14 + R0), the edge test by R0.
TEST(St201ActorRoutine, RegisterEntries) {
    {
        cases::rig r(ST201, 84);
        r.f.put16(A + act::STUN_MAX, 9999);
        // 9900 is within 157 of the maximum, so the refill overshoots to 10057 and must be cut
        // back to 9999.
        r.f.put16(A + act::STUN, 9900);
        r.f.put16(A + act::SUBSTEP, 100);
        r.enter(0x060985E4);
        r.expect_returned();
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u) << "9900 + 157, capped";
        EXPECT_EQ(r.count(game::F_0606D044), 1u) << "then the bounds";
    }
    {
        cases::rig r(ST201, 84);
        const uint32_t SOUND = 0x06071240;
        r.f.stub(SOUND);
        r.f.put16(A + act::STUN, 0xFFF0);  // -16
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.r[3] = SOUND;
        // The entry is the call instruction itself, so R3 has to be set beforehand. SH-2 leaves PR
        // 4 bytes past a call, which gives 0x0609864E + 4 = 0x06098652.
        r.enter(0x0609864E);
        r.expect_returned();
        const auto snd = cases::calls_of(r.f, SOUND);
        ASSERT_EQ(snd.size(), 1u) << "the sound through R3";
        EXPECT_EQ(snd[0].r[4], 41u);
        EXPECT_EQ(gt_hex(snd[0].pr), "06098652");
        EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 52), 76u);
        EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 50), 0x1880u);
        EXPECT_EQ(r.count(game::F_06077FFC), 1u);
    }
    {
        cases::rig r(ST201, 84);
        // R0 is the field's offset within the record and R3 the word to store. Entering at the
        // store skips the sub-step, so the value must still be there at the end.
        r.f.c.r[0] = act::SUBSTEP, r.f.c.r[3] = 0x1234;
        r.enter(0x060992EC);
        r.expect_returned();
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 0x1234u);
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 0u) << "no sub-step";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
    }
    // The two values straddle the left edge: -63 is still drawn and -64 is not.
    for (int32_t x : {-63, -64}) {
        SCOPED_TRACE(x);
        cases::rig r(ST201, 84);
        r.f.put16(A + act::SCREEN_Y, 100);
        r.f.c.r[0] = (uint32_t)x;
        // The entry lies 2 bytes past ret_place, so the placing call has already been passed and
        // R0 stands in for its result.
        r.enter(0x06099336);
        r.expect_returned();
        EXPECT_EQ(r.count(game::F_0606D2BC), 0u) << "the edge test only";
        EXPECT_EQ(r.count(k0::F_0600F0A8), x == -63 ? 1u : 0u) << "by R0, not the record's X";
    }
}

}  // namespace
