// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine and the rules it states its own way (a held
// frame skips only the third point pair; a frame whose budget is spent ends from the per-frame step).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st101/st101.h"
#include "st101_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
namespace cases = stage_actor_cases;
constexpr uint32_t EMPTY = st101::EMPTY_STEP;
constexpr uint32_t U = st101::SETUP_BASE, P = st101::PRE_BASE, S = st101::STEP_BASE;  // the case bases
constexpr uint32_t COMMON_RET = S + 1316 + 6;     // the common motion step's return point
constexpr uint32_t RET_EARLY_BOXES = 0x06098D1E;  // the boxes of a frame without a sub-step

const stage_actor ST101 = {
    .m = &st101_module,
    .runtime = st101_runtime,
    .entry = st101::F_06098238,
    .empty = EMPTY,
    .setup_cases = st101::SETUP_CASES,
    .pre_cases = st101::PRE_CASES,
    .step_cases = st101::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 276,
    .scale_routine = st101::F_0609BE58,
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

// The shared cases, all but the held frame's (this routine's rule is its own, below).
TEST(St101Actor, SharedPhasesStepReleaseAndReturn) {
    cases::phases_step_release_and_return(ST101);
}
TEST(St101Actor, SharedThirdPointPairRecoversOrFiresItsEffect) {
    cases::third_point_pair_recovers_or_fires_its_effect(ST101);
}
TEST(St101Actor, SharedFreezeCountdownShakesThenClearsTheAmplitude) {
    cases::freeze_countdown_shakes_then_clears_the_amplitude(ST101);
}
TEST(St101Actor, SharedPadReadOnlyOutsideEventsWithAPad) {
    cases::pad_read_only_outside_events_with_a_pad(ST101);
}
TEST(St101Actor, SharedCallsTakeTheActorOrItsBlocks) {
    cases::calls_take_the_actor_or_its_blocks(ST101);
}
TEST(St101Actor, SharedSubStepsPerFrameByTheAccumulator) {
    cases::sub_steps_per_frame_by_the_accumulator(ST101);
}
TEST(St101Actor, SharedASubStepAnimatesMovesAndMarks) {
    cases::a_sub_step_animates_moves_and_marks(ST101);
}
TEST(St101Actor, SharedDisplayedOnlyInsideTheBounds) {
    cases::displayed_only_inside_the_bounds(ST101);
}

TEST(St101Actor, SetUpByKindAndSlot) {
    const uint32_t PA = game::F_0606F474, PL = game::F_0606F0E8;  // the attributes, the player's status
    const uint32_t RA = 0x060986B4, RL = 0x060986BE;
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, PA, RA},
        {"fighter kind A", 4, 226, st101::F_0609964C, U + 232, 0x03, PL, RL},
        {"fighter kind B", 5, 648, st101::F_0609A814, U + 654, 0x00, PL, RL},
        {"fighter kind C", 6, 276, st101::F_0609BE58, U + 282, 0xFF, PA, RA},
        {"the flying kind", 7, 578, st101::F_0609D280, U + 584, 0x80, PA, RA},
        {"case 508, an entry of its own", 8, 508, st101::F_0609E7C0, U + 514, 0x80, PA, RA},
        {"case 548", 12, 548, st101::F_060A05FC, U + 554, 0x80, PA, RA},
        {"an interpreted case", 9, 196, EMPTY, U + 202, 0x80, PA, RA},
        {"case 698, the call through R3", 13, 698, EMPTY, U + 704, 0x80, PA, RA},
        {"the last interpreted case", 10, 872, EMPTY, U + 878, 0x80, PA, RA},
        {"no set-up", 11, 878, 0, 0, 0x7F, PL, RL},
        {"kind 84 is the table's last", 84, 668, game::F_0608403C, U + 674, 0x80, PA, RA},
        {"kind 85: never the table", 85, 186, 0, 0, 0x81, PA, RA},
    };
    cases::set_up_by_kind_and_slot(ST101, rows);
}

TEST(St101Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no kind step, the common motion", 84, 0, 0, {{game::F_0606943C, COMMON_RET}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"fighter kind A", 3, 236, 248, {{st101::F_06099F1E, P + 242}, {st101::F_060999E2, P + 248},
                                         {st101::F_06099DF4, S + 254}, {st101::F_06099EC0, S + 260}}},
        {"fighter kind B", 4, 866, 896, {{st101::F_0609B6BC, P + 872}, {st101::F_0609B014, P + 878},
                                         {st101::F_0609B5F0, S + 902}, {st101::F_0609B65E, S + 908}}},
        {"fighter kind C", 5, 304, 328, {{st101::F_0609CD10, P + 310}, {st101::F_0609C6A8, P + 316},
                                         {st101::F_0609CBDC, S + 334}, {st101::F_0609CC40, S + 340}}},
        {"the flying kind", 6, 754, 784, {{st101::F_0609DF56, P + 760}, {st101::F_0609D86A, P + 766},
                                          {st101::F_0609DE5E, S + 790}, {st101::F_0609DEC4, S + 796}}},
        {"case pair 642/672", 7, 642, 672, {{st101::F_0609EA44, P + 648}, {st101::F_0609E800, P + 654},
                                            {st101::F_0609E9C8, S + 678}, {st101::F_0609E9FE, S + 684}}},
        {"case pair 706/736", 13, 706, 736, {{st101::F_060A0880, P + 712}, {st101::F_060A063C, P + 718},
                                             {st101::F_060A0804, S + 742}, {st101::F_060A083A, S + 748}}},
        {"kind step 1026 runs none", 8, 1026, 1316, {{game::F_0606943C, COMMON_RET}}},
        {"interpreted twice and twice", 9, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200},
                                                      {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"reaction only, checks only", 10, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"group 31", 11, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                    {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"group 39", 12, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                    {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
    };
    // clang-format on
    cases::kind_tables(ST101, rows);
}

// A held frame (the pause byte set): the third point pair is left alone, everything else of the frame
// runs: the bounds, the shake, the pad, the kind's steps, the sub-steps and the drawing.
TEST(St101Actor, HeldFrameSkipsOnlyTheThirdPointPair) {
    cases::rig r(ST101);
    r.f.put8(k0::STORY_PAUSE, 1);
    r.f.put16(A + act::STUN, (uint16_t)-5);
    r.f.put16(A + act::TICKS, 0);
    r.f.put16(A + act::PAUSE, 2);
    r.f.put8(A + act::KNOCK_TIME, 4);
    r.f.put8(A + act::PAD, 0);
    r.run();
    EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), -5);
    EXPECT_EQ(r.count(k0::F_0601B7A4), 0u);
    EXPECT_EQ(r.count(game::F_06077FFC), 0u);
    EXPECT_EQ(r.f.get16(A + act::PAUSE), 1u);
    EXPECT_EQ(r.f.get8(A + act::NUDGE_X), 2u) << "an odd count: the larger half";
    for (uint32_t a : {game::F_0606D044, game::F_0606CEA6, game::F_0606D782, k0::F_0600F0A8})
        EXPECT_EQ(r.count(a), 1u) << gt_hex(a);
    EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the sub-step still runs, frozen by the hold";
    EXPECT_EQ(r.count(game::F_0606D66E), 0u);
}

// A frame whose accumulator is at the threshold ends from the per-frame step: its boxes at that step's
// own return point, the placement with the flip bits.
TEST(St101Actor, SpentBudgetEndsTheFrameBeforeTheLoop) {
    cases::rig r(ST101);
    r.f.put8(A + act::SPEED, 4);  // threshold 32
    r.f.put16(A + act::SUBSTEP, 40);
    r.f.put8(A + act::FACING, 1);
    r.f.put8(A + act::FRAME_FLIP, 3);
    r.run();
    EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 8u);
    EXPECT_EQ(r.count(game::F_0606D6DE), 0u);
    const auto boxes = calls_to(r.f, game::F_0606D782);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(gt_hex(boxes[0].pr), gt_hex(RET_EARLY_BOXES));
    EXPECT_EQ(gt_hex(boxes[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(boxes[0].r[7]), gt_hex(A + 100));
    EXPECT_EQ(r.f.get16(A + act::FLIP), 0x20u);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the tail, and returns through the frame.
TEST(St101Actor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r2, r3;
        calls routines;  // besides the sub-step loop's own
    };
    const uint32_t CHK = st101::F_0609F1E8, MOT = st101::F_0609F21E, B = st101::F_0609B65E;
    // clang-format off
    const row rows[] = {
        {"the motion table's read for kind 3", 0x06098E5E, 3, 0, 0, {{game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"the dispatch past the table's kinds", 0x06098E5E, 84, 0, 0, {{game::F_0606943C, COMMON_RET}}},
        {"case 232's call of R2", 0x06098F5E, 0, game::F_06083760, 0, {{game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"the close of a case", 0x06098FA8, 0, 0, 0, {}},
        {"case 408's close", 0x06099018, 0, 0, 0, {}},
        {"case 784's close", 0x06099190, 0, 0, 0, {}},
        {"case 360 from its delay slot", 0x06098FE0, 0, 0, 0, {{EMPTY, S + 372}}},
        {"case 560's second call", 0x060990AA, 0, 0, 0, {{EMPTY, S + 572}}},
        {"case 624's call of R2", 0x060990EC, 0, EMPTY, 0, {{EMPTY, S + 636}}},
        {"case 688's call of R3", 0x06099126, 0, 0, CHK, {{CHK, S + 694}, {MOT, S + 700}}},
        {"case 800 from its start", 0x06099194, 0, 0, 0, {{game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"case 848's second call", 0x060991CA, 0, 0, 0, {{EMPTY, S + 860}}},
        {"case 896's call of R3", 0x060991FC, 0, 0, B, {{B, S + 908}}},
        {"case 960's call of R2", 0x06099236, 0, EMPTY, 0, {{EMPTY, S + 966}, {EMPTY, S + 972}}},
        {"case 1008's second call", 0x0609926A, 0, 0, 0, {{EMPTY, S + 1020}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST101, 84);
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
        for (uint32_t a : of)
            if (a != EMPTY && a != game::F_0606943C) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.put16(st101::STEP_CASES + 2 * 3, 232);
        r.f.put16(A + act::SUBSTEP, 40);  // the sub-step under way ends the frame
        r.f.put8(A + act::CHECKS, 0x03);
        r.f.c.r[0] = w.r0;
        r.f.c.r[2] = w.r2;
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "cleared by the tail";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame reload follows";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the frame's end";
    }
}

// The loop head takes the new accumulator in R5; a hold skips the timers and the motion and keeps the
// check flags.
TEST(St101Actor, LoopHeadStoresR5AndHonoursTheHold) {
    for (uint16_t hold : {0, 2}) {
        SCOPED_TRACE(hold);
        cases::rig r(ST101, 84);
        r.f.put16(A + act::PAUSE, hold);
        r.f.put8(A + act::CHECKS, 0x03);
        r.f.put8(A + act::FRAME_CHECK, 0x04);
        r.f.c.r[5] = 64;  // past the threshold of speed 0: this sub-step ends the frame
        r.enter(0x06098E24);
        r.expect_returned();
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 34u) << "64 stored, then 30 taken off";
        EXPECT_EQ(r.count(game::F_0606D66E), hold ? 0u : 1u);
        EXPECT_EQ(r.count(game::F_0606943C), hold ? 0u : 1u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), hold ? 0x03u : 0u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u);
    }
}

// The tail's two inner entries: the contact mark (only on a frame's first tick without a hold), and the
// displacement by the hold countdown in R3.
TEST(St101Actor, TailEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t timer, hold;
        uint32_t r3;
        uint32_t contact;
        int32_t dx;  // whole pixels added to X
    };
    const row rows[] = {
        {"the mark on a first tick", 0x060993B8, 0, 0, 0, 0xFFFFFFFF, 3},
        {"no mark past the first tick", 0x060993B8, 2, 0, 0, 0, 0},
        {"no mark under a hold", 0x060993B8, 0, 1, 0, 0, 0},
        {"the displacement with R3 = 0", 0x060993F0, 5, 0, 0, 0, 3},
        {"none with R3 set", 0x060993F0, 0, 0, 1, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST101, 84);
        r.f.put16(A + act::SUBSTEP, 40);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::PAUSE, w.hold);
        r.f.put32(A + act::X, 0x00500000);
        r.f.put8(A + act::FRAME_DX, 3);
        r.f.put8(A + act::REACTION, 4);
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), gt_hex(w.contact));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x00500000 + (w.dx << 16)));
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 0u) << "entered past the frame load";
    }
}

// The exits entered on their own: the placement with its attribute word, its last bound, the drawing
// exit, the state advance, the removal's last pops and the plain return.
TEST(St101Actor, Exits) {
    cases::rig p(ST101, 84);
    p.f.put8(A + act::BOX_PAT, 7);
    p.f.put16(A + act::COLOUR, 0x55);
    p.f.c.r[4] = 0x30;
    p.enter(0x0609944C);
    EXPECT_EQ(p.f.get16(A + act::FLIP), 0x30u);
    EXPECT_EQ(p.f.get16(A + act::PATTERN), 7u);
    EXPECT_EQ(p.f.get16(A + act::DRAW_WORD), 0x55u);
    EXPECT_EQ(p.count(k0::F_0600F0A8), 1u);
    EXPECT_EQ(gt_hex(calls_to(p.f, game::F_0606D2BC).at(0).pr), "06099462");

    for (uint32_t y : {479u, 480u}) {
        SCOPED_TRACE(y);
        cases::rig r(ST101, 84);
        r.f.c.r[0] = y;
        r.f.c.r[2] = 480;
        r.enter(0x06099482);
        r.expect_returned();
        EXPECT_EQ(r.count(k0::F_0600F0A8), y < 480 ? 1u : 0u);
    }
    cases::rig a(ST101, 84, 6);
    a.enter(0x060994A0);
    a.expect_returned();
    EXPECT_EQ(a.f.get16(A + act::STATE), 7u);
    EXPECT_EQ(a.f.c.r[0], 7u);

    cases::rig q(ST101, 84);
    q.enter(0x06098276);
    q.expect_returned();
    EXPECT_TRUE(q.f.calls.empty());
}

}  // namespace
