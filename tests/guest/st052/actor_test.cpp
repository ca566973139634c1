// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st052/st052.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
constexpr uint32_t EMPTY = st052::EMPTY_STEP;
constexpr uint32_t S_BASE = st052::STEP_BASE;
using stage_actor_cases::SLOT;

const stage_actor ST052 = {
    .m = &st052_module,
    .runtime = st052_runtime,
    .entry = st052::F_06098228,
    .empty = EMPTY,
    .setup_cases = st052::SETUP_CASES,
    .pre_cases = st052::PRE_CASES,
    .step_cases = st052::STEP_CASES,
    .setup_base = 0x06098318,
    .pre_base = 0x060988E4,
    .step_base = 0x06098E64,
    .scale_case = 366,
    .scale_routine = st052::F_0609B7D8,
    .ret_object = 0x06098294,
    .ret_release_draw = 0x060994E2,
    .ret_mod16 = 0x06098700,
    .ret_mod24 = 0x0609876C,
    .ret_sound = 0x06098776,
    .ret_spawn = 0x06098822,
    .ret_pad = 0x060988AA,
    .ret_divide_x = 0x060986C4,
    .ret_divide_y = 0x060986DC,
    .ret_timers = 0x06098E2E,
    .ret_checks = 0x06098E34,
    .ret_load = 0x0609939A,
    .ret_boxes = 0x06099424,
    .ret_place = 0x06099458,
};

struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST052, kind, phase) {}
};

namespace cases = stage_actor_cases;

TEST(St052Actor, PhasesStepReleaseAndReturn) {
    cases::phases_step_release_and_return(ST052);
}
TEST(St052Actor, SetUpByKindAndSlot) {
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, 0x060983D8, 0x80, game::F_0606F474, 0x060986A4},
        {"a kind of the stage", 4, 366, st052::F_0609B7D8, 0x0609848C, 0x03, game::F_0606F0E8, 0x060986AE},
        {"a kind of the second half", 5, 648, st052::F_0609D67C, 0x060985A6, 0xFF, game::F_0606F474,
         0x060986A4},
        {"the case whose call returns to 06098524", 6, 518, EMPTY, 0x06098524, 0x00, game::F_0606F0E8,
         0x060986AE},
        {"the case that runs into the join", 7, 872, EMPTY, 0x06098686, 0x80, game::F_0606F474, 0x060986A4},
        {"displacement 716 enters 060985E4", 9, 716, EMPTY, 0x060985EC, 0x00, game::F_0606F0E8, 0x060986AE},
        {"no set-up", 8, 878, 0, 0, 0x80, game::F_0606F474, 0x060986A4},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, 0x060983D8, 0x80, game::F_0606F474,
         0x060986A4},
        {"kind 200: only the end", 200, 186, 0, 0, 0x7F, game::F_0606F0E8, 0x060986AE},
    };
    cases::set_up_by_kind_and_slot(ST052, rows);
}
TEST(St052Actor, ThirdPointPairRecoversOrFiresItsEffect) {
    cases::third_point_pair_recovers_or_fires_its_effect(ST052);
}
TEST(St052Actor, FreezeCountdownShakesThenClearsTheAmplitude) {
    cases::freeze_countdown_shakes_then_clears_the_amplitude(ST052);
}
TEST(St052Actor, PadReadOnlyOutsideEventsWithAPad) {
    cases::pad_read_only_outside_events_with_a_pad(ST052);
}
TEST(St052Actor, FrozenFrameOnlyScalesAndDisplays) {
    cases::frozen_frame_only_scales_and_displays(ST052);
}
TEST(St052Actor, CallsTakeTheActorOrItsBlocks) {
    cases::calls_take_the_actor_or_its_blocks(ST052);
}
TEST(St052Actor, KindTables) {
    constexpr uint32_t P = 0x060988E4, S = 0x06098E64;  // the tables' case bases
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no reaction, the common motion", 84, 0, 0, {{game::F_0606943C, 0x0609938E}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"a second-half kind: 236 and 248", 3, 236, 248, {{st052::F_0609F592, P + 242}, {st052::F_0609F056, P + 248},
                                                          {st052::F_0609F468, S + 254}, {st052::F_0609F534, S + 260}}},
        {"the stage's own kind", 4, 568, 592, {{st052::F_0609C030, P + 574}, {st052::F_0609BB20, P + 580},
                                               {st052::F_0609BF18, S + 598}, {st052::F_0609BFC8, S + 604}}},
        {"cases of the loop's range", 5, 834, 864, {{st052::F_0609D10C, P + 840}, {st052::F_0609CD70, P + 846},
                                                    {st052::F_0609D068, S + 870}, {st052::F_0609D0C6, S + 876}}},
        {"the last named cases", 6, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                               {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"command step 1026 runs none", 7, 1026, 1316, {{game::F_0606943C, 0x0609938E}}},
        {"interpreted twice and twice", 8, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once and once", 9, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once, 1040", 10, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
        {"the points kind", 11, 738, 768, {{st052::F_060A197A, P + 744}, {st052::F_060A15EC, P + 750},
                                           {st052::F_060A187C, S + 774}, {st052::F_060A18F0, S + 780}}},
        {"the reaction dispatch kind", 12, 368, 392, {{st052::F_060A3E16, P + 374}, {st052::F_060A3958, P + 380},
                                                      {st052::F_060A3D04, S + 398}, {st052::F_060A3D5C, S + 404}}},
        {"kind 83, the table's last", 83, 866, 896, {{st052::F_0609E524, P + 872}, {st052::F_0609DE7C, P + 878},
                                                     {st052::F_0609E458, S + 902}, {st052::F_0609E4C6, S + 908}}},
    };
    // clang-format on
    cases::kind_tables(ST052, rows);
}
// The register a motion case's call goes through: the first by bit 4 of the displacement (R3 when set,
// else R2), the second through the other; the common case through R3.
TEST(St052Actor, MotionCaseCallsGoThroughTheirRegisters) {
    struct row {
        const char *name;
        int16_t step;
        uint32_t routine;
        unsigned reg;
    };
    const row rows[] = {
        {"248: R3 first", 248, st052::F_0609F468, 3},  {"248: R2 second", 248, st052::F_0609F534, 2},
        {"184: R3 first", 184, game::F_06080720, 3},   {"544: R2 first", 544, game::F_0608A0FE, 2},
        {"544: R3 second", 544, game::F_0608A170, 3},  {"864: R2 first", 864, st052::F_0609D068, 2},
        {"864: R3 second", 864, st052::F_0609D0C6, 3}, {"896: R2 first", 896, st052::F_0609E458, 2},
        {"912: R3 first", 912, game::F_0609075A, 3},   {"1316: R3", 1316, game::F_0606943C, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(6);
        r.f.put16(st052::PRE_CASES + 12, 1026);
        r.f.put16(st052::STEP_CASES + 12, (uint16_t)w.step);
        for (uint32_t a : {st052::F_0609F468, st052::F_0609F534, game::F_06080720, game::F_0608077A,
                           game::F_0608A0FE, game::F_0608A170, st052::F_0609D068, st052::F_0609D0C6,
                           st052::F_0609E458, st052::F_0609E4C6, game::F_0609075A, game::F_06090812})
            r.f.stub(a);
        r.run();
        const auto got = calls_to(r.f, w.routine);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(gt_hex(got[0].r[w.reg]), gt_hex(w.routine));
    }
}
TEST(St052Actor, SubStepsPerFrameByTheAccumulator) {
    cases::sub_steps_per_frame_by_the_accumulator(ST052);
}
TEST(St052Actor, ASubStepAnimatesMovesAndMarks) {
    cases::a_sub_step_animates_moves_and_marks(ST052);
}
TEST(St052Actor, DisplayedOnlyInsideTheBounds) {
    cases::displayed_only_inside_the_bounds(ST052);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the rest of the frame, and returns through the frame.
TEST(St052Actor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;  // the case's calls made from the entry on
    };
    const uint32_t R = game::F_06085592, Q = game::F_0608552C;
    constexpr uint32_t S = 0x06098E64;
    // clang-format off
    const row rows[] = {
        {"case 248's first call through R3", 0x06098F5E, 0, Q, {{Q, 0x06098F62}, {st052::F_0609F534, 0x06098F68}}},
        {"past a case's calls", 0x06098FA8, 0, 0, {}},
        {"its copy", 0x06099190, 0, 0, {}},
        {"case 376 from its first call's delay slot: the second call only", 0x06098FE0, 0, 0, {{EMPTY, S + 388}}},
        {"case 576 past its first call", 0x060990AA, 0, 0, {{EMPTY, S + 588}}},
        {"case 640's second call through R3", 0x060990EC, Q, R, {{R, 0x060990F0}}},
        {"case 704's first call through R2", 0x06099126, R, 0, {{R, 0x0609912A}, {EMPTY, 0x06099130}}},
        {"case 816 from its start", 0x06099194, 0, 0, {{EMPTY, S + 822}, {EMPTY, S + 828}}},
        {"case 864 past its first call", 0x060991CA, 0, 0, {{st052::F_0609D0C6, 0x060991D0}}},
        {"case 912's second call through R2", 0x060991FC, R, Q, {{R, 0x06099200}}},
        {"case 976's first call through R3", 0x06099236, 0, Q, {{Q, 0x0609923A}, {EMPTY, 0x06099240}}},
        {"case 1024 past its first call", 0x0609926A, 0, 0, {{EMPTY, S + 1036}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.r[4] = 0x0BAD0004;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the join clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The loop's own entries: the threshold from a loaded speed byte, a full sub-step, the dispatch.
TEST(St052Actor, LoopEntries) {
    // 06098DF2 with R4 = speed 68 as loaded (sign-extended 0x44) and R3 = 0: threshold 64, two sub-steps.
    actor_rig t;
    t.f.c.r[3] = 0, t.f.c.r[4] = 68;
    t.f.put8(A + act::SPEED, 68);
    t.enter(0x06098DF2);
    t.expect_returned();
    EXPECT_EQ(t.count(game::F_0606D6DE), 2u);
    // A speed byte of 0xFE loaded sign-extended still gives 157: five sub-steps from 0.
    actor_rig n;
    n.f.c.r[3] = 0, n.f.c.r[4] = 0xFFFFFFFEu;
    n.f.put8(A + act::SPEED, 0xFE);
    n.enter(0x06098DF2);
    n.expect_returned();
    EXPECT_EQ(n.count(game::F_0606D6DE), 5u);
    EXPECT_EQ(n.f.get16(A + act::SUBSTEP), 3u);
    // 06098E24: the timer and the decay first, then the rest of a sub-step and the loop.
    actor_rig s;
    s.f.put16(A + act::SUBSTEP, 100);
    s.enter(0x06098E24);
    s.expect_returned();
    calls got;
    for (const call_rec &c : s.f.calls) got.push_back({c.addr, c.pr});
    EXPECT_EQ(got, (calls{{game::F_0606D66E, 0x06098E2E},
                          {game::F_0606CF74, 0x06098E34},
                          {game::F_0606943C, 0x0609938E},
                          {game::F_0606D6DE, 0x0609939A},
                          {game::F_0606D782, 0x06099424},
                          {game::F_0606D2BC, 0x06099458},
                          {k0::F_0600F0A8, 0xA5A50001}}));
    // 06098E5E: the displacement at R0 + R1, here another table's word.
    actor_rig d;
    d.f.put16(0x060C3006, 184);
    d.f.put16(A + act::SUBSTEP, 100);
    d.f.c.r[0] = 0x060C3000, d.f.c.r[1] = 6;
    for (uint32_t a : {game::F_06080720, game::F_0608077A}) d.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0; });
    d.enter(0x06098E5E);
    d.expect_returned();
    EXPECT_EQ(d.order({game::F_06080720, game::F_0608077A}),
              (calls{{game::F_06080720, S_BASE + 190}, {game::F_0608077A, S_BASE + 196}}));
}

// The last pieces entered on their own: the contact store, the frame step's store, the draw word, the
// drawing exit, the state advance, the removal and the plain return.
TEST(St052Actor, LastPiecesEnteredOnTheirOwn) {
    // 060993B8 on a mirrored actor: the contact word, the mirror, then the step on the first tick.
    actor_rig e;
    e.f.put8(A + act::FACING, 1);
    e.f.put16(A + act::FRAME_X, 10);
    e.f.put8(A + act::FRAME_DX, 2);
    e.f.put16(A + act::SUBSTEP, 100);
    e.f.put16(A + act::TICKS, 1023);
    e.enter(0x060993B8);
    e.expect_returned();
    EXPECT_EQ(gt_hex(e.f.get32(A + act::CONTACT)), "FFFFFFFF");
    EXPECT_EQ((int16_t)e.f.get16(A + act::FRAME_X), -10);
    EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), "FFFE0000");
    EXPECT_EQ(e.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
    EXPECT_EQ(e.f.get16(A + act::SUBSTEP), 70u);
    // 060993F0: R2 stored at R14 + R0, then the height by the frame's step.
    actor_rig x;
    x.f.put8(A + act::FRAME_DY, 0xFF);
    x.f.put32(A + act::HEIGHT, 0x00050000);
    x.f.put16(A + act::SUBSTEP, 100);
    x.f.c.r[0] = act::STATUS_OBJ, x.f.c.r[2] = 0x12345678;
    x.enter(0x060993F0);
    x.expect_returned();
    EXPECT_EQ(gt_hex(x.f.get32(A + act::STATUS_OBJ)), "12345678");
    EXPECT_EQ(gt_hex(x.f.get32(A + act::HEIGHT)), "00040000");
    // 0609944C: the draw word from R4 + R0, R5 and R6 handed on as received.
    actor_rig d;
    d.f.put16(A + act::SPEED, 0x4321);
    d.f.c.r[0] = act::SPEED, d.f.c.r[4] = A;
    d.f.c.r[5] = 0x12345678, d.f.c.r[6] = 0x9ABCDEF0;
    d.enter(0x0609944C);
    d.expect_returned();
    EXPECT_EQ(d.f.get16(A + act::DRAW_WORD), 0x4321u);
    const auto place = calls_to(d.f, game::F_0606D2BC);
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(gt_hex(place[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(place[0].r[5]), "12345678");
    EXPECT_EQ(gt_hex(place[0].r[6]), "9ABCDEF0");
    EXPECT_EQ(d.count(game::F_0606D782), 0u);
    // The state advance, and 0609948E advancing the record it pops first.
    actor_rig p(84, 2);
    p.enter(0x06099490);
    p.expect_returned();
    EXPECT_EQ(p.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(p.f.calls.empty());
    actor_rig b(84, 0);
    for (int k = 8; k >= 0; --k) b.f.push_arg(0xA5A50000u + k);
    b.sp = b.f.c.r[15];
    b.f.push_arg(A);
    b.f.c.r[14] = 0;
    b.f.run_raw(0x0609948E);
    b.expect_returned();
    EXPECT_EQ(b.f.get16(A + act::STATE), 1u);
    // The removal from 060994C4 with R4 = a slot byte whose high bits are dropped.
    actor_rig q(84, 3);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
        q.f.fill(t, t + 128, 0xEE);
    q.f.c.r[4] = 0xFFFFFF02u;
    q.enter(0x060994C4);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
        EXPECT_EQ(gt_hex(q.f.get32(t + 8)), "00000000") << gt_hex(t);
        EXPECT_EQ(gt_hex(q.f.get32(t + 4 * SLOT)), "EEEEEEEE") << "the slot comes from R4";
    }
    ASSERT_EQ(q.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
    EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
    // The plain return, and its last part on its own.
    actor_rig y;
    y.enter(0x060994FA);
    y.expect_returned();
    EXPECT_TRUE(y.f.calls.empty());
    y.f.c.r[15] -= 28;
    y.f.c.pr = 0x06012340;
    y.f.run_raw(0x060994FE);
    EXPECT_EQ(gt_hex(y.f.c.r[14]), "A5A50008");
    EXPECT_EQ(gt_hex(y.f.c.r[8]), "A5A50002");
    EXPECT_EQ(gt_hex(y.f.c.next), "06012340");
    // The drawing exit's last part: R9 to R14 popped, then the jump to R3.
    actor_rig j;
    for (int k = 5; k >= 0; --k) j.f.push_arg(0xB0B00009u + k);
    j.f.c.r[3] = k0::F_0600F0A8;
    j.f.run_raw(0x06099482);
    const auto draws = calls_to(j.f, k0::F_0600F0A8);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(gt_hex(draws[0].r[9]), "B0B00009");
    EXPECT_EQ(gt_hex(draws[0].r[14]), "B0B0000E");
}

}  // namespace
