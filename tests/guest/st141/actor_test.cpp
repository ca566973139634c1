// The stage's actor routine, held from the shared body with this stage's kind tables: the shared cases
// (stage/actor_cases.h) with this module's addresses, the set-up and kind table rows of this stage, and
// the entries inside the routine that pick a case of this stage's tables.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st101/st101.h"
#include "guest/st141/st141.h"
#include "st141_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
namespace cases = stage_actor_cases;
constexpr uint32_t EMPTY = st141::EMPTY_STEP;
// The three bases are where the case blocks start, and the tables hold offsets from them. A case's
// first call sits two bytes in, and SH-2 sets PR four bytes past a call, so the expected return
// point is base + case + 6, with a second call's at + 12. Step case 184 thus gives S + 190 and S +
// 196.
constexpr uint32_t U = st101::SETUP_BASE, P = st101::PRE_BASE, S = st101::STEP_BASE;  // the case bases
// Step case 1316 is the common motion's, so its call returns to S + 1322 by the same rule.
constexpr uint32_t COMMON_RET = S + 1316 + 6;  // the common motion step's return point

// The case tables and bases come from ST101's constants, while the entry, the set-up routine and
// the return points are this stage's own addresses. The scale case has to agree with the set-up
// table below: 528 is the case that calls F_0609F970. Designated initialisers must stay in the
// order the struct declares its fields.
const stage_actor ST141 = {
    .m = &st141_module,
    .runtime = st141_runtime,
    .entry = st141::F_06098238,
    .empty = EMPTY,
    .setup_cases = st101::SETUP_CASES,
    .pre_cases = st101::PRE_CASES,
    .step_cases = st101::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 528,
    .scale_routine = st141::F_0609F970,
    .ret_object = 0x06098294,
    .ret_release_draw = 0x060994EA,
    .ret_mod16 = 0x06098710,
    .ret_mod24 = 0x0609877C,
    .ret_sound = 0x06098786,
    .ret_spawn = 0x06098832,
    .ret_pad = 0x060988BA,
    .ret_divide_x = 0x060986D4,
    .ret_divide_y = 0x060986EC,
    .ret_timers = 0x06098E3E,
    .ret_checks = 0x06098E46,
    .ret_load = 0x060993AA,
    .ret_boxes = 0x06099440,
    .ret_place = 0x06099462,
};

// The shared cases, all but the held frame's (this routine skips only the third point pair).
TEST(St141Actor, SharedPhasesStepReleaseAndReturn) {
    // The assertions are in the shared header, so a change there alters what this stage checks
    // too. What differs by stage goes in the descriptor above or in the row tables below.
    cases::phases_step_release_and_return(ST141);
}
TEST(St141Actor, SharedThirdPointPairRecoversOrFiresItsEffect) {
    cases::third_point_pair_recovers_or_fires_its_effect(ST141);
}
TEST(St141Actor, SharedFreezeCountdownShakesThenClearsTheAmplitude) {
    cases::freeze_countdown_shakes_then_clears_the_amplitude(ST141);
}
TEST(St141Actor, SharedPadReadOnlyOutsideEventsWithAPad) {
    cases::pad_read_only_outside_events_with_a_pad(ST141);
}
TEST(St141Actor, SharedCallsTakeTheActorOrItsBlocks) {
    cases::calls_take_the_actor_or_its_blocks(ST141);
}
TEST(St141Actor, SharedSubStepsPerFrameByTheAccumulator) {
    cases::sub_steps_per_frame_by_the_accumulator(ST141);
}
TEST(St141Actor, SharedASubStepAnimatesMovesAndMarks) {
    cases::a_sub_step_animates_moves_and_marks(ST141);
}
TEST(St141Actor, SharedDisplayedOnlyInsideTheBounds) {
    cases::displayed_only_inside_the_bounds(ST141);
}

TEST(St141Actor, SetUpByKindAndSlot) {
    // The slot byte picks the call that follows the set-up. The rows with bit 7 set (0x80, 0x81)
    // expect the attributes, the others (0x00, 0x03, 0x7F) the player's status. RA and RL are the
    // matching return points, which show that the right branch made the call.
    const uint32_t PA = game::F_0606F474, PL = game::F_0606F0E8;  // the attributes, the player's status
    const uint32_t RA = 0x060986B4, RL = 0x060986BE;
    // A row gives the kind, its set-up case, the routine expected with its return point, the slot
    // byte, and the closing call with its return point. Zero for the routine means that none may
    // run. Case 878 lies just past the call of case 872, so it runs nothing. Kind 85 is given case
    // 186, which does call a routine for kind 3, so its zero shows that the table is not read
    // beyond kind 84.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, PA, RA},
        {"case 226", 4, 226, st141::F_06099F8C, U + 232, 0x03, PL, RL},
        {"case 366", 5, 366, st141::F_0609B154, U + 372, 0x00, PL, RL},
        {"case 508, an entry of its own", 6, 508, st141::F_0609EA28, U + 514, 0x80, PA, RA},
        {"case 528", 7, 528, st141::F_0609F970, U + 534, 0x80, PA, RA},
        {"case 608", 8, 608, st141::F_0609D7C8, U + 614, 0x80, PA, RA},
        {"case 648", 12, 648, st141::F_0609C184, U + 654, 0x80, PA, RA},
        {"an interpreted case", 9, 196, EMPTY, U + 202, 0x80, PA, RA},
        {"case 698, the call through R3", 13, 698, EMPTY, U + 704, 0x80, PA, RA},
        {"the last interpreted case", 10, 872, EMPTY, U + 878, 0x80, PA, RA},
        {"no set-up", 11, 878, 0, 0, 0x7F, PL, RL},
        {"kind 84 is the table's last", 84, 668, game::F_0608403C, U + 674, 0x80, PA, RA},
        {"kind 85: never the table", 85, 186, 0, 0, 0x81, PA, RA},
    };
    cases::set_up_by_kind_and_slot(ST141, rows);
}

// A row gives the kind, its pre-step case, its step case and the calls expected in order, pre-step
// first. The return point tells apart calls to one address: the row for cases 188 and 200 expects
// EMPTY four times, at P + 194, P + 200, S + 206 and S + 212. A pre-step case of 1026 is just past
// the one call of case 1020, so no kind routine runs before the common motion.
TEST(St141Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no kind step, the common motion", 84, 0, 0, {{game::F_0606943C, COMMON_RET}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"twin fighter A", 3, 236, 248, {{st141::F_0609A85E, P + 242}, {st141::F_0609A322, P + 248},
                                         {st141::F_0609A734, S + 254}, {st141::F_0609A800, S + 260}}},
        {"twin fighter B", 4, 568, 592, {{st141::F_0609B9AC, P + 574}, {st141::F_0609B49C, P + 580},
                                         {st141::F_0609B894, S + 598}, {st141::F_0609B944, S + 604}}},
        {"the dash fighter", 5, 802, 832, {{st141::F_0609E564, P + 808}, {st141::F_0609DFF2, P + 814},
                                           {st141::F_0609E49A, S + 838}, {st141::F_0609E506, S + 844}}},
        {"the strike fighter", 6, 866, 896, {{st141::F_0609D02C, P + 872}, {st141::F_0609C984, P + 878},
                                             {st141::F_0609CF60, S + 902}, {st141::F_0609CFCE, S + 908}}},
        {"case pair 642/672", 7, 642, 672, {{st141::F_0609ECAC, P + 648}, {st141::F_0609EA68, P + 654},
                                            {st141::F_0609EC30, S + 678}, {st141::F_0609EC66, S + 684}}},
        {"case pair 706/736", 13, 706, 736, {{st141::F_060A0AE8, P + 712}, {st141::F_060A08A4, P + 718},
                                             {st141::F_060A0A6C, S + 742}, {st141::F_060A0AA2, S + 748}}},
        {"kind step 1026 runs none", 8, 1026, 1316, {{game::F_0606943C, COMMON_RET}}},
        {"interpreted twice and twice", 9, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200},
                                                      {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"the other fighters' cases of the model stage", 14, 304, 328, {{EMPTY, P + 310}, {EMPTY, P + 316},
                                                                       {EMPTY, S + 334}, {EMPTY, S + 340}}},
        {"reaction only, checks only", 10, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"group 31", 11, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                    {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"group 39", 12, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                    {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
    };
    // clang-format on
    cases::kind_tables(ST141, rows);
}

// A held frame (the pause byte set): the third point pair is left alone, the rest of the frame runs.
TEST(St141Actor, HeldFrameSkipsOnlyTheThirdPointPair) {
    cases::rig r(ST141);
    r.f.put8(k0::STORY_PAUSE, 1);
    // A negative stun count gives the third point pair something to work on, so finding -5
    // untouched afterwards means the step was skipped, not that it had nothing to do.
    r.f.put16(A + act::STUN, (uint16_t)-5);
    r.f.put16(A + act::TICKS, 0);
    r.run();
    EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), -5);
    EXPECT_EQ(r.count(k0::F_0601B7A4), 0u);
    EXPECT_EQ(r.count(game::F_06077FFC), 0u);
    // These counts keep the test honest: a routine that returned at once when held would also pass
    // the zero counts above. One call to each shows that the frame went on.
    for (uint32_t a : {game::F_0606D044, game::F_0606D782, k0::F_0600F0A8})
        EXPECT_EQ(r.count(a), 1u) << gt_hex(a);
}

// Entries inside the routine that pick their case's routines from this stage's tables: each runs the
// rest of its case, then the tail, and returns through the frame.
TEST(St141Actor, EntriesInsideTheRoutine) {
    // The entry lies partway through the routine, so r0, r2 and r3 supply what the skipped
    // instructions would have loaded. They stay 0 where the entry doesn't need them.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r2, r3;
        calls routines;  // besides the sub-step loop's own
    };
    // Case 800 starts at 0x06099194, so the entry 0x06099126, 110 bytes lower, is offset 690, the
    // call inside case 688. R3 must already hold CHK there, and the call returns to S + 694. The
    // entry for B is offset 904, the second call of case 896, so only the return to S + 908 is
    // expected.
    const uint32_t CHK = st141::F_0609F450, MOT = st141::F_0609F486, B = st141::F_0609CFCE;
    // clang-format off
    const row rows[] = {
        {"the motion table's read for kind 3", 0x06098E5E, 3, 0, 0, {{game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"case 232's call of R2", 0x06098F5E, 0, game::F_06083760, 0, {{game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"the close of a case", 0x06098FA8, 0, 0, 0, {}},
        {"case 408's close", 0x06099018, 0, 0, 0, {}},
        {"case 360 from its delay slot", 0x06098FE0, 0, 0, 0, {{EMPTY, S + 372}}},
        {"case 560's second call", 0x060990AA, 0, 0, 0, {{EMPTY, S + 572}}},
        {"case 688's call of R3", 0x06099126, 0, 0, CHK, {{CHK, S + 694}, {MOT, S + 700}}},
        {"case 800 from its start", 0x06099194, 0, 0, 0, {{game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"case 896's call of R3", 0x060991FC, 0, 0, B, {{B, S + 908}}},
        {"case 960's call of R2", 0x06099236, 0, EMPTY, 0, {{EMPTY, S + 966}, {EMPTY, S + 972}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The actor's own kind is 84, which has no kind step, so the kind routines recorded come
        // from the entry and its registers.
        cases::rig r(ST141, 84);
        r.f.allow_miss(EMPTY);
        const std::vector<uint32_t> of = {EMPTY,
                                          CHK,
                                          MOT,
                                          B,
                                          game::F_0606943C,
                                          game::F_06083760,
                                          game::F_060837CA,
                                          game::F_0608CF10,
                                          game::F_0608CF8C};
        // The stubs spoil R4, which a callee may change, so a case that makes a second call must
        // load the actor again first.
        for (uint32_t a : of)
            if (a != EMPTY && a != game::F_0606943C) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // The table holds 16-bit offsets, so kind 3's is at byte 6. The first row enters at the
        // table read with R0 = 3 and must get 232 from here, which leads to S + 238 and S + 244.
        r.f.put16(st101::STEP_CASES + 2 * 3, 232);
        r.f.put16(A + act::SUBSTEP, 40);  // the sub-step under way ends the frame
        // Starts non-zero so that the zero checked at the end can only come from the tail's
        // clearing.
        r.f.put8(A + act::CHECKS, 0x03);
        r.f.c.r[0] = w.r0;
        r.f.c.r[2] = w.r2;
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        // Compares addresses and return points in order, so a case that runs on into its neighbour
        // or repeats a call fails here.
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "cleared by the tail";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the frame's end";
    }
}

}  // namespace
