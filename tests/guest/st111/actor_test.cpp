// The stage's actor routine up to its draw tail: the states, the set-up by kind, the running frame's
// upkeep (the gauge and its effect, the hold countdown's shake, the pad, the held-back frame), the two
// per-frame kind tables, the sub-step loop, the hand-over to the draw tail and the entries inside the
// routine.
#include <gtest/gtest.h>

#include <iterator>

#include "st111_rig.h"
#include "stage/actor_cases.h"

namespace {

constexpr uint32_t A = stage_actor_cases::A;  // the actor record
constexpr uint32_t EMPTY = st111::F_0609D474;
constexpr uint32_t B = st111::SETUP_BASE, P = st111::PRE_BASE, S = st111::STEP_BASE;

// The cases the stage actor routines share (stage/actor_cases.h), with this module's addresses.
const stage_actor ST111 = {
    .m = &st111_module,
    .runtime = st111_runtime,
    .entry = st111::F_06098134,
    .empty = EMPTY,
    .setup_cases = st111::SETUP_CASES,
    .pre_cases = st111::PRE_CASES,
    .step_cases = st111::STEP_CASES,
    .setup_base = B,
    .pre_base = P,
    .step_base = S,
    .scale_case = 226,
    .scale_routine = st111::F_0609C2AC,
    .ret_object = 0x060981A0,
    .ret_release_draw = 0,  // the removal is a further piece of the routine
    .ret_mod16 = 0x0609860C,
    .ret_mod24 = 0x06098678,
    .ret_sound = 0x06098682,
    .ret_spawn = 0x0609872E,
    .ret_pad = 0x060987B6,
    .ret_divide_x = 0x060985D0,
    .ret_divide_y = 0x060985E8,
    .ret_timers = 0x06098D3A,
    .ret_checks = 0x06098D40,
    .ret_load = 0x060992A6,
    .ret_boxes = 0x06099330,
    .ret_place = 0,  // the placement is the draw tail's
};

using stage_actor_cases::rig;

// Enters `entry` as rig::enter does, with R10 and R11 as given.
void enter_with(rig &r, uint32_t entry, uint32_t r10, uint32_t r11) {
    for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
    r.sp = r.f.c.r[15];
    r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = r11;
    r.f.c.r[10] = r10, r.f.c.r[9] = 32, r.f.c.r[8] = k0::STORY_EVENT;
    r.f.run_raw(entry);
}

TEST(St111Actor, SetUpByKindAndSlot) {
    const std::vector<setup_row> rows = {
        {"a GAME kind, a non-player", 3, 186, game::F_0607EEA4, B + 192, 0x80, game::F_0606F474, 0x060985B0},
        {"another, a player", 4, 668, game::F_0608403C, B + 674, 0x00, game::F_0606F0E8, 0x060985BA},
        {"the stage's own", 6, 718, st111::F_0609A64C, B + 724, 0x7F, game::F_0606F0E8, 0x060985BA},
        {"an interpreted case", 5, 316, EMPTY, B + 322, 0xFF, game::F_0606F474, 0x060985B0},
        {"the last interpreted case", 7, 758, EMPTY, B + 764, 0x7F, game::F_0606F0E8, 0x060985BA},
        {"872: its call returns into the common end", 8, 872, EMPTY, 0x06098592, 0x80, game::F_0606F474,
         0x060985B0},
        {"no set-up", 9, 878, 0, 0, 0x80, game::F_0606F474, 0x060985B0},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, B + 192, 0x80, game::F_0606F474,
         0x060985B0},
        {"kind 85: only the end", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, 0x060985BA},
        {"kind 255: only the end", 255, 186, 0, 0, 0x80, game::F_0606F474, 0x060985B0},
    };
    stage_actor_cases::set_up_by_kind_and_slot(ST111, rows);
    // The set-up ends in the state step with the frame pushed; the stage's own set-ups set their
    // parameter block and a scale of 1.0 before the common end reads it.
    for (const auto &[d, block] : {std::pair{226, 0x0609358Cu}, std::pair{718, 0x0609410Cu}}) {
        SCOPED_TRACE(d);
        rig r(ST111, 9, 0);
        r.f.put16(st111::SETUP_CASES + 18, (uint16_t)d);
        if (d == 718) {
            r.f.stub(st111::F_0609A64C, [&](sh2_ctx &c) {
                r.f.put32(c.r[4] + act::PARAMS, 0x0609410C);
                r.f.put16(c.r[4] + act::SCALE, 0x100);
            });
        }
        r.f.put16(A + act::SCALE, 0x180);
        r.f.put32(block + 60, 0x00005555);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), gt_hex(block));
        EXPECT_EQ(r.f.get16(A + act::SCALE), 0x100u);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5555u);
        EXPECT_EQ(gt_hex(st111_last.at), gt_hex(st111::F_0609939C)) << "the state step";
    }
}

// The states: 0 held back does nothing, 2 and 3 and the others go on to the routine's further pieces
// with the frame pushed and nothing written.
TEST(St111Actor, StatesHandOverWithTheFramePushed) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t hold;
        uint32_t piece;
    };
    const row rows[] = {
        {"state 0 held back: not even the display record", 0, 1, st111::F_06099406},
        {"state 0 held back by a negative byte", 0, 0x80, st111::F_06099406},
        {"state 2: the state step", 2, 0, st111::F_0609939C},
        {"state 3: the removal", 3, 0, st111::F_060993CC},
        {"state 4: the return", 4, 0, st111::F_06099406},
        {"state 0xFFFF: the return", 0xFFFF, 0, st111::F_06099406},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(ST111, 84, w.state);
        r.f.put8(k0::STORY_PAUSE, w.hold);
        r.run();
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(gt_hex(st111_last.at), gt_hex(w.piece));
        EXPECT_EQ(st111_last.count, 1);
        EXPECT_EQ(gt_hex(st111_last.r14), gt_hex(A));
        const uint16_t after = w.piece == st111::F_0609939C ? w.state + 1 : w.state;
        EXPECT_EQ(r.f.get16(A + act::STATE), after);
        r.f.expect_ram_only({{A + act::STATE, A + act::STATE + 2}});
    }
}

// Every running frame ends in the draw tail with R0 = 187, R3 = the sign-extended facing, R6 = the
// actor; a held-back frame goes there straight from the height scale.
TEST(St111Actor, RunningFrameEndsInTheDrawTail) {
    struct row {
        const char *name;
        uint8_t hold, facing;
        size_t boxes;
    };
    const row rows[] = {
        {"a frame", 0, 1, 1},
        {"facing 0x80 sign-extended", 0, 0x80, 1},
        {"held back: only the scales", 1, 0xFF, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(ST111);
        r.f.put8(k0::STORY_PAUSE, w.hold);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::SCALE, 0x80);
        r.f.put16(A + act::STRETCH_X, 0x300);
        r.f.put16(A + act::STRETCH_Y, (uint16_t)-0x101);
        r.run();
        EXPECT_EQ(gt_hex(st111_last.at), gt_hex(st111::F_06099336));
        EXPECT_EQ(st111_last.r0, 187u);
        EXPECT_EQ(gt_hex(st111_last.r3), gt_hex((uint32_t)(int32_t)(int8_t)w.facing));
        EXPECT_EQ(gt_hex(st111_last.r6), gt_hex(A));
        EXPECT_EQ(r.f.get16(A + act::SCALE_X), 0x180u);
        EXPECT_EQ((int16_t)r.f.get16(A + act::SCALE_Y), -0x80) << "toward zero: -257 x 128 / 256";
        const auto div = calls_to(r.f, k0::F_0601B6A0);
        ASSERT_EQ(div.size(), 2u);
        EXPECT_EQ(gt_hex(div[0].pr), "060985D0");
        EXPECT_EQ(gt_hex(div[1].pr), "060985E8");
        EXPECT_EQ(gt_hex(div[1].r[1]), gt_hex((uint32_t)(-0x101 * 0x80))) << "R1 = the product";
        EXPECT_EQ(r.count(game::F_0606D782), w.boxes);
        EXPECT_EQ(r.count(game::F_0606D044), w.boxes) << "the bounds only when not held back";
    }
}

TEST(St111Actor, GaugeRecoversOrFiresItsEffect) {
    stage_actor_cases::third_point_pair_recovers_or_fires_its_effect(ST111);
}
TEST(St111Actor, HoldCountdownShakesThenClearsTheAmplitude) {
    stage_actor_cases::freeze_countdown_shakes_then_clears_the_amplitude(ST111);
    // The amplitude is taken unsigned: 0x81 gives 0x41 on an odd count, -0x40 on an even one.
    for (const auto &[count, shake] : {std::pair{2, 0x41u}, std::pair{1, 0xC0u}}) {
        SCOPED_TRACE(count);
        rig r(ST111);
        r.f.put16(A + act::PAUSE, (uint16_t)count);
        r.f.put8(A + act::KNOCK_TIME, 0x81);
        r.run();
        EXPECT_EQ(r.f.get8(A + act::NUDGE_X), shake);
    }
}
TEST(St111Actor, PadReadOnlyOutsideEventsWithAPad) {
    stage_actor_cases::pad_read_only_outside_events_with_a_pad(ST111);
}
TEST(St111Actor, SubStepsPerFrameByTheAccumulator) {
    stage_actor_cases::sub_steps_per_frame_by_the_accumulator(ST111);
}
TEST(St111Actor, ASubStepAnimatesMovesAndMarks) {
    stage_actor_cases::a_sub_step_animates_moves_and_marks(ST111);
}

TEST(St111Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame case, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"kind 200 as well", 200, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"a GAME kind", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                      {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the second own kind", 3, 236, 248, {{st111::F_0609CB7E, P + 242}, {st111::F_0609C642, P + 248},
                                              {st111::F_0609CA54, S + 254}, {st111::F_0609CB20, S + 260}}},
        {"the first own kind", 5, 978, 1008, {{st111::F_0609BAC6, P + 984}, {st111::F_0609B398, P + 990},
                                              {st111::F_0609B9C6, S + 1014}, {st111::F_0609BA2C, S + 1020}}},
        {"the last GAME kind", 6, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                             {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"kind 83, the last entry", 83, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                                   {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"per-frame 1026 runs none, its sub-step still", 7, 1026, 184, {{game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"sub-step 1316: the common motion alone", 8, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"interpreted twice and twice", 9, 866, 896, {{EMPTY, P + 872}, {EMPTY, P + 878}, {EMPTY, S + 902}, {EMPTY, S + 908}}},
        {"interpreted once and once", 10, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once, 268 and 1040", 11, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
    };
    // clang-format on
    stage_actor_cases::kind_tables(ST111, rows);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the rest of the frame, and hands over to the draw tail.
TEST(St111Actor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;  // besides the sub-step loop's own
        bool per_frame;  // a per-frame case: the sub-step loop runs after it
    };
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"per-frame case 268", 0x060988FC, 0, 0, {{EMPTY, P + 274}}, true},
        {"per-frame case 352's delay slot: no call", 0x0609895A, 0, 0, {}, true},
        {"sub-step case 232's second call", 0x06098E5E, 0, 0, {{game::F_060837CA, S + 244}}, false},
        {"a delay slot before the end", 0x06098E92, 0, 0, {}, false},
        {"its copy", 0x060990AA, 0, 0, {}, false},
        {"a branch to the end", 0x06098F14, 0, 0, {}, false},
        {"its copy", 0x060990EC, 0, 0, {}, false},
        {"the end itself", 0x06099190, 0, 0, {}, false},
        {"case 560's second call through R2", 0x06098FA8, R, 0, {{R, 0x06098FAC}}, false},
        {"case 624 from its start", 0x06098FE0, 0, 0, {{EMPTY, S + 630}, {EMPTY, S + 636}}, false},
        {"case 672's second call through R3", 0x06099018, 0, R, {{R, 0x0609901C}}, false},
        {"case 768's first delay slot, then its second call", 0x06099074, 0, 0, {{EMPTY, S + 780}}, false},
        {"case 944's second call", 0x06099126, 0, 0, {{EMPTY, S + 956}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(ST111);
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, w.per_frame ? 0 : 100);
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the end clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(gt_hex(st111_last.at), gt_hex(st111::F_06099336)) << "and the draw tail";
        EXPECT_EQ(r.count(game::F_0606D66E), w.per_frame ? 1u : 0u) << "the loop's own sub-step";
    }
}

// The other pieces entered on their own.
TEST(St111Actor, PiecesEnteredOnTheirOwn) {
    // 0609820C: the kind's low byte in R0, the set-up case, the common end, the state step.
    rig g(ST111, 84, 0);
    g.f.put16(st111::SETUP_CASES + 2 * 7, 216);
    g.f.stub(game::F_06080FA0);
    g.f.c.r[0] = 0xFFFFFF07u;
    g.enter(0x0609820C);
    g.expect_returned();
    ASSERT_EQ(calls_to(g.f, game::F_06080FA0).size(), 1u);
    EXPECT_EQ(gt_hex(calls_to(g.f, game::F_06080FA0)[0].pr), gt_hex(B + 222));
    EXPECT_EQ(g.f.get16(A + act::STATE), 1u);
    // 060985E4: the call of R3 with R1 / 256 for the height scale, the hold byte at R4.
    rig y(ST111);
    y.f.put8(k0::STORY_PAUSE, 1);
    y.f.c.r[1] = (uint32_t)-0x1FF, y.f.c.r[3] = k0::F_0601B6A0, y.f.c.r[4] = k0::STORY_PAUSE;
    enter_with(y, 0x060985E4, 0, 256);
    y.expect_returned();
    EXPECT_EQ((int16_t)y.f.get16(A + act::SCALE_Y), -1);
    EXPECT_EQ(y.count(game::F_0606D044), 0u) << "held back: straight to the draw tail";
    EXPECT_EQ(gt_hex(st111_last.at), gt_hex(st111::F_06099336));
    // 060992EC: the displacement only when R3 (the hold count) is 0; the reaction cleared, the counter.
    for (const auto &[r3, moved] : {std::pair{0u, true}, std::pair{5u, false}}) {
        SCOPED_TRACE(r3);
        rig d(ST111);
        d.f.put8(A + act::FRAME_DX, 0xFD);
        d.f.put8(A + act::FRAME_DY, 2);
        d.f.put8(A + act::REACTION, 5);
        d.f.put16(A + act::TICKS, 1023);
        d.f.put16(A + act::SUBSTEP, 100);
        d.f.put16(A + act::FRAME_TIMER, 3);  // the entry does not look at the frame timer
        d.f.c.r[3] = r3;
        d.enter(0x060992EC);
        d.expect_returned();
        EXPECT_EQ(gt_hex(d.f.get32(A + act::X)), moved ? "FFFD0000" : "00000000");
        EXPECT_EQ(gt_hex(d.f.get32(A + act::HEIGHT)), moved ? "00020000" : "00000000");
        EXPECT_EQ(d.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(d.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
        EXPECT_EQ(d.f.get16(A + act::SUBSTEP), 70u);
    }
    // 06099190 with no sub-step begun (R10 = 0): a flagged beginning frame sets no contact mark; with
    // one begun it does.
    for (const uint32_t r10 : {0u, 1u}) {
        SCOPED_TRACE(r10);
        rig m(ST111);
        m.f.put16(A + act::SUBSTEP, 100);
        m.f.stub(game::F_0606D6DE, [&](sh2_ctx &) {
            m.f.put8(A + act::FRAME_HIT, 0x10);
            m.f.put16(A + act::FRAME_TIMER, 0);
        });
        m.f.put32(A + act::CONTACT, 0);
        enter_with(m, 0x06099190, r10, 1);
        m.expect_returned();
        EXPECT_EQ(gt_hex(m.f.get32(A + act::CONTACT)), r10 ? "FFFFFFFF" : "00000000");
    }
}

}  // namespace
