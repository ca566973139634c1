// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, its own pause rule, then the entries inside the routine.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st03vs/st03vs.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
constexpr uint32_t EMPTY = st03vs::EMPTY_STEP;
// SH-2 instructions are two bytes long and a call stores its own address plus 4 as the return
// address, so a case's first call comes back at case + 6 and its second at case + 12. Input case
// 172 and step case 184 thus give P + 178, P + 184, S + 190 and S + 196 in KindTables.
constexpr uint32_t P = st03vs::PRE_BASE, S = st03vs::STEP_BASE;  // the kind tables' case bases

// Each shared case is handed this table. The ret_ values are return addresses inside the routine,
// the PR a callee sees, not the callees themselves: ret_checks, 0x06098DC0, is also the PR that
// EntriesInsideTheRoutine expects for F_0606CF74. They tell apart two calls that go to the same
// routine.
const stage_actor ST03VS = {
    .m = &st03vs_module,
    .runtime = st03vs_runtime,
    .entry = st03vs::F_060981B4,
    .empty = EMPTY,
    .setup_cases = st03vs::SETUP_CASES,
    .pre_cases = st03vs::PRE_CASES,
    .step_cases = st03vs::STEP_CASES,
    .setup_base = st03vs::SETUP_BASE,
    .pre_base = P,
    .step_base = S,
    .scale_case = 276,
    .scale_routine = st03vs::F_0609D2E4,
    .ret_object = 0x06098216,
    .ret_release_draw = 0x06099470,
    .ret_mod16 = 0x06098750,
    .ret_mod24 = 0x06098688,
    .ret_sound = 0x06098692,
    .ret_spawn = 0x0609873E,
    .ret_pad = 0x06098826,
    .ret_divide_x = 0x06098650,
    .ret_divide_y = 0x06098664,
    .ret_timers = 0x06098DBA,
    .ret_checks = 0x06098DC0,
    .ret_load = 0x06099322,
    .ret_boxes = 0x060993AE,
    .ret_place = 0x060993DC,
};

// The phase selects the part of the routine that runs: 0 the set-up, 1 the running frame, 2 the
// advance to 3 and 3 the removal. Kind 84 has no input case in KindTables, so the default frame
// adds little to the call log.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST03VS, kind, phase) {}
};

namespace cases = stage_actor_cases;

TEST(St03vsActor, PhasesStepReleaseAndReturn) {
    cases::phases_step_release_and_return(ST03VS);
}
TEST(St03vsActor, SetUpByKindAndSlot) {
    // Each row gives the kind, its case offset, the body's callee and return address, the slot
    // byte, then the last routine and its return address. A callee of 0 means no body call. Bit 7
    // of the slot byte picks the last routine: 0x80 and 0xFF go to F_0606F474, 0x00 and 0x7F to
    // F_0606F0E8. Case 872's call returns six bytes on, at 878, the common tail. Kind 85 is past
    // the table, so its offset 186 must be ignored.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, 0x06098364, 0x80, game::F_0606F474, 0x06098630},
        {"the slot-6 kind", 4, 236, st03vs::F_0609A01C, 0x06098396, 0x00, game::F_0606F0E8, 0x0609863A},
        {"the slot-31 kind", 5, 578, st03vs::F_0609BDA4, 0x060984EC, 0x7F, game::F_0606F0E8, 0x0609863A},
        {"a body of the interpreted routine", 6, 638, EMPTY, 0x06098528, 0xFF, game::F_0606F474, 0x06098630},
        {"the last body", 7, 872, EMPTY, 0x06098612, 0x80, game::F_0606F474, 0x06098630},
        {"878 is the common tail", 8, 878, 0, 0, 0x80, game::F_0606F474, 0x06098630},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, 0x06098364, 0x80, game::F_0606F474,
         0x06098630},
        {"kind 85: only the tail", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, 0x0609863A},
    };
    cases::set_up_by_kind_and_slot(ST03VS, rows);
}
TEST(St03vsActor, ThirdPointPairRecoversOrFiresItsEffect) {
    cases::third_point_pair_recovers_or_fires_its_effect(ST03VS);
}
TEST(St03vsActor, FreezeCountdownShakesThenClearsTheAmplitude) {
    cases::freeze_countdown_shakes_then_clears_the_amplitude(ST03VS);
}
TEST(St03vsActor, PadReadOnlyOutsideEventsWithAPad) {
    cases::pad_read_only_outside_events_with_a_pad(ST03VS);
}
TEST(St03vsActor, CallsTakeTheActorOrItsBlocks) {
    cases::calls_take_the_actor_or_its_blocks(ST03VS);
}
// A row holds the kind, its input case and step case, then the expected calls with their return
// addresses, input calls first. Addresses alone would not do: for cases 236 and 248 all four calls
// go to EMPTY, and only the return addresses tell them apart. Cases 1026 and 1316 lead to no call
// of the kind's own, which leaves the common motion, F_0606943C, as for kind 84.
TEST(St03vsActor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no input case, the common motion", 84, 0, 0, {{game::F_0606943C, 0x0609931A}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the slot-6 kind", 3, 252, 264, {{st03vs::F_0609A8EC, P + 258}, {st03vs::F_0609A364, P + 264},
                                          {st03vs::F_0609A72E, S + 270}, {st03vs::F_0609A7DC, S + 276}}},
        {"the slot-2 kind", 4, 188, 200, {{st03vs::F_0609B97A, P + 194}, {st03vs::F_0609B5AE, P + 200},
                                          {st03vs::F_0609B54A, S + 206}, {st03vs::F_0609B58C, S + 212}}},
        {"the slot-3 kind", 5, 204, 216, {{st03vs::F_0609B03E, P + 210}, {st03vs::F_0609AE0A, P + 216},
                                          {st03vs::F_0609AD82, S + 222}, {st03vs::F_0609ADD0, S + 228}}},
        {"the slot-10 kind", 6, 304, 328, {{st03vs::F_0609E19C, P + 310}, {st03vs::F_0609DB34, P + 316},
                                           {st03vs::F_0609E068, S + 334}, {st03vs::F_0609E0CC, S + 340}}},
        {"the slot-31 kind", 7, 754, 784, {{st03vs::F_0609CA7A, P + 760}, {st03vs::F_0609C38E, P + 766},
                                           {st03vs::F_0609C982, S + 790}, {st03vs::F_0609C9E8, S + 796}}},
        {"slot 16, its second call to R3", 8, 400, 544, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                                         {game::F_0608A0FE, S + 550}, {game::F_0608A170, 0x0609901C}}},
        {"the last named cases", 9, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                               {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"input 1026 runs none", 10, 1026, 1316, {{game::F_0606943C, 0x0609931A}}},
        {"interpreted twice and twice", 11, 236, 248, {{EMPTY, P + 242}, {EMPTY, P + 248}, {EMPTY, S + 254}, {EMPTY, S + 260}}},
        {"interpreted once and once", 12, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once, 268 and 1040", 13, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
    };
    // clang-format on
    cases::kind_tables(ST03VS, rows);
}
TEST(St03vsActor, SubStepsPerFrameByTheAccumulator) {
    cases::sub_steps_per_frame_by_the_accumulator(ST03VS);
}
TEST(St03vsActor, ASubStepAnimatesMovesAndMarks) {
    cases::a_sub_step_animates_moves_and_marks(ST03VS);
}
TEST(St03vsActor, DisplayedOnlyInsideTheBounds) {
    cases::displayed_only_inside_the_bounds(ST03VS);
}

// The pause byte only rests the third point pair: the bounds, the shake, the pad, the kind's cases, the
// sub-steps, the boxes and the drawing all run.
TEST(St03vsActor, PauseByteOnlyRestsThePointPair) {
    // Zero and a negative value must both come out as they went in, although STUN_MAX leaves room
    // up to 100, so neither the recovery nor the effect has run.
    for (int16_t stun : {0, -1}) {
        SCOPED_TRACE(stun);
        actor_rig r;
        r.f.put8(k0::STORY_PAUSE, 1);
        r.f.put16(A + act::STUN, (uint16_t)stun);
        r.f.put16(A + act::STUN_MAX, 100);
        r.f.put16(A + act::TICKS, 0);
        r.f.put16(A + act::PAUSE, 3);
        r.f.put8(A + act::KNOCK_TIME, 6);
        r.f.put8(A + act::PAD, 0);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), stun);
        for (uint32_t a : {k0::F_0601B7A4, k0::F_060082B4, game::F_06077FFC})
            EXPECT_EQ(r.count(a), 0u) << gt_hex(a);
        EXPECT_EQ(r.f.get16(A + act::PAUSE), 2u) << "the hold timer still counts";
        EXPECT_EQ((int8_t)r.f.get8(A + act::NUDGE_X), -3);
        for (uint32_t a : {game::F_0606D044, game::F_0606CEA6, game::F_0606D6DE, game::F_0606D782,
                           game::F_0606D2BC, k0::F_0600F0A8})
            EXPECT_EQ(r.count(a), 1u) << gt_hex(a);
    }
}

// The scale words: each a signed product divided by 256 toward zero.
TEST(St03vsActor, ScaleWordsFromTheStretches) {
    actor_rig r;
    // The words are fixed point with 256 as 1.0. For X, -128 * 257 = -32896, which is -128.5 after
    // the division and must give -128; an arithmetic shift right by 8 would give -129. For Y, -128
    // * 768 / 256 is exactly -384, so only X tells the two roundings apart.
    r.f.put16(A + act::SCALE, 0xFF80);  // -0.5
    r.f.put16(A + act::STRETCH_X, 0x0101);
    r.f.put16(A + act::STRETCH_Y, 0x0300);
    r.run();
    EXPECT_EQ((int16_t)r.f.get16(A + act::SCALE_X), -128) << "-128.5 toward zero";
    EXPECT_EQ((int16_t)r.f.get16(A + act::SCALE_Y), -384);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the rest of the frame, and returns through the frame.
TEST(St03vsActor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r3;
        calls routines;  // besides the sub-step loop's own
        bool runs_step;  // the sub-step end clears the check flags
    };
    // Slot 16 normally calls F_0608A170 second, as KindTables shows. A different routine in R3
    // makes the row pass only if the call follows the register.
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"past slot 7's calls", 0x06098F14, 0, {}, true},
        {"slot 12's second call", 0x06098F5E, 0, {{EMPTY, 0x06098F64}}, true},
        {"slot 16's second call, to R3", 0x06099018, R, {{R, 0x0609901C}}, true},
        {"slot 22's first call skipped", 0x06099074, 0, {{EMPTY, 0x0609907C}}, true},
        {"slot 25's second call skipped", 0x060990AA, 0, {}, true},
        {"past slot 29's calls", 0x060990EC, 0, {}, true},
        {"slot 33's second call", 0x06099126, 0, {{EMPTY, 0x0609912C}}, true},
        {"slot 40 whole", 0x06099190, 0, {{game::F_0608552C, 0x06099196}, {game::F_06085592, 0x0609919C}}, true},
        {"slot 40's first call skipped", 0x06099194, 0, {{game::F_06085592, 0x0609919C}}, true},
        {"slot 43's second call skipped", 0x060991CA, 0, {}, true},
        {"past slot 46's calls", 0x060991FC, 0, {}, true},
        {"past the frame timer: the decay, then the common motion", 0x06098DB8, 0, {{game::F_0606CF74, 0x06098DC0}, {game::F_0606943C, 0x0609931A}}, true},
        {"into the input case of 236, then a loop with no sub-step", 0x0609895A, 0, {{EMPTY, 0x06098962}, {EMPTY, 0x06098968}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            // The expected callees are also the filter for the log: the loop's own calls drop out,
            // and what is left must match in order, address and return address.
            of.push_back(a);
            // R4 is the first argument register and a callee may destroy it, so the stub does. The
            // routine has to load R4 again before its next call. EMPTY gets no stub; its call is
            // allowed to miss but is still recorded.
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        r.f.put8(A + act::CHECKS, 0x33);
        // 100 is too little for the loop to start a sub-step of its own. A row that enters inside
        // a sub-step finishes that one and leaves; the last row enters before the loop, so no
        // sub-step runs and the 0x33 in CHECKS survives.
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.runs_step ? 0u : 0x33u);
        EXPECT_EQ(r.count(game::F_0606D66E), 0u) << "no further sub-step";
        EXPECT_EQ(r.count(game::F_0606D6DE), w.runs_step ? 1u : 0u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The set-up's inner entries: from the frame box store, a body's call of R3, the common tail.
TEST(St03vsActor, SetUpEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        calls routines;
    };
    const uint32_t R = 0x06071230;
    const row rows[] = {
        {"from the frame box store, kind 85", 0x06098276, {{game::F_0606F474, 0x06098630}}},
        {"a body's call of R3", 0x06098524, {{R, 0x06098528}, {game::F_0606F474, 0x06098630}}},
        {"the common tail", 0x06098582, {{game::F_0606F474, 0x06098630}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Kind 85 lies past the kind table, so from the frame box store the set-up reaches the
        // tail without a body call, and the first row expects the tail's call alone.
        actor_rig r(85, 0);
        // The body's callee leaves 0 in R4, so the common tail must load its own argument
        // afterwards.
        r.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0; });
        // The box store reads the longword at R4 + 8 and puts it in BOXES. The other two entries
        // join after the store, so only the first one is checked for it.
        r.f.put32(0x060C3000 + 8, 0x00230000);
        r.f.c.r[4] = 0x060C3000;
        r.f.c.r[3] = R;
        r.enter(w.entry);
        r.expect_returned();
        calls got;
        for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, w.routines);
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        if (w.entry == 0x06098276) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "00230000");
        }
    }
}

// The last pieces entered on their own: the contact mark's test, the height drift, the placement, the
// screen tests past the left edge, the state advance, the removal and the common exit.
TEST(St03vsActor, LastPiecesEnteredOnTheirOwn) {
    // 06099336 on a mirrored actor: the mark only with both timers at 0.
    for (const auto &[timer, hold, marked] :
         {std::tuple{0, 0, true}, std::tuple{1, 0, false}, std::tuple{0, 2, false}}) {
        SCOPED_TRACE(timer * 10 + hold);
        actor_rig e;
        // Mirroring negates both X values. The frame's 10 becomes -10 in each row, whatever the
        // timers, while the step of 2 reaches X as -2, FFFE0000 with 16 fraction bits, only when
        // both timers are 0.
        e.f.put8(A + act::FACING, 1);
        e.f.put16(A + act::FRAME_X, 10);
        e.f.put8(A + act::FRAME_DX, 2);
        e.f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        e.f.put16(A + act::PAUSE, (uint16_t)hold);
        // The step's end takes 30 from this, 100 to 70, and the loop then stops, so no second
        // sub-step disturbs the values checked below.
        e.f.put16(A + act::SUBSTEP, 100);
        e.f.put16(A + act::TICKS, 1023);
        e.f.put8(A + act::REACTION, 7);
        e.f.c.r[0] = 84;
        e.enter(0x06099336);
        e.expect_returned();
        EXPECT_EQ(gt_hex(e.f.get32(A + act::CONTACT)), marked ? "FFFFFFFF" : "00000000");
        EXPECT_EQ((int16_t)e.f.get16(A + act::FRAME_X), -10);
        EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), marked ? "FFFE0000" : "00000000");
        EXPECT_EQ(e.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
        EXPECT_EQ(e.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(e.f.get16(A + act::SUBSTEP), 70u);
    }
    // 06099380: the height drift whatever the timers, then the step's end.
    actor_rig n;
    n.f.put16(A + act::SUBSTEP, 100);
    n.f.put16(A + act::TICKS, 5);
    // A running timer blocks the contact mark above, but this entry lies past that test, so the
    // height still drifts: 0xFD is -3 as a signed byte and gives FFFD0000.
    n.f.put16(A + act::FRAME_TIMER, 3);
    n.f.put8(A + act::FRAME_DY, 0xFD);
    n.f.put8(A + act::REACTION, 7);
    n.f.c.r[0] = 97;
    n.enter(0x06099380);
    n.expect_returned();
    EXPECT_EQ(gt_hex(n.f.get32(A + act::HEIGHT)), "FFFD0000");
    EXPECT_EQ(n.f.get16(A + act::TICKS), 6u);
    EXPECT_EQ(n.f.get8(A + act::REACTION), 0u);
    EXPECT_EQ(n.count(game::F_0606D782), 1u);
    // The placement on its own: the flip bits from R3, masked to 0x0FF0.
    for (const auto &[flip, r3, want] :
         {std::tuple{1u, 0u, 0x10u}, std::tuple{1u, 1u, 0u}, std::tuple{0u, 0xFFFFFFFFu, 0xFF0u}}) {
        SCOPED_TRACE(r3);
        actor_rig d;
        // The rows fit flip XOR R3, shifted left by 4 and masked: 1 with 0 gives 0x10, 1 with 1
        // gives 0, and 0 with all bits set gives 0xFF0 once the mask has cut off the high bits.
        d.f.put8(A + act::FRAME_FLIP, (uint8_t)flip);
        d.f.c.r[3] = r3, d.f.c.r[5] = A, d.f.c.r[6] = A;
        d.enter(0x060993B8);
        d.expect_returned();
        const auto place = calls_to(d.f, game::F_0606D2BC);
        ASSERT_EQ(place.size(), 1u);
        EXPECT_EQ(gt_hex(place[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(place[0].r[5]), gt_hex(A + 120));
        EXPECT_EQ(gt_hex(place[0].r[6]), gt_hex(A + 76));
        EXPECT_EQ(d.f.get16(A + act::FLIP), want);
        EXPECT_EQ(d.count(game::F_0606D782), 0u);
        EXPECT_EQ(d.count(k0::F_0600F0A8), 1u);
    }
    // 060993F0: the right edge on R4 against R1, then Y against R3 and 480.
    struct edge {
        // Held unsigned but compared as signed: 0xFFFFFF00 is -256 and is drawn, where an unsigned
        // test would put it past 384. The left edge is tested before this entry, so a negative X
        // gets through here.
        uint32_t x;
        int16_t y;
        bool drawn;
    };
    for (const edge &g : {edge{383, 100, true}, edge{384, 100, false}, edge{100, -64, false},
                          edge{100, -63, true}, edge{100, 480, false}, edge{0xFFFFFF00u, 100, true}}) {
        SCOPED_TRACE(g.x * 1000 + g.y);
        actor_rig b;
        b.f.put16(A + act::SCREEN_Y, (uint16_t)g.y);
        b.f.c.r[1] = 384, b.f.c.r[3] = (uint32_t)-64, b.f.c.r[4] = g.x;
        b.enter(0x060993F0);
        b.expect_returned();
        const auto draws = calls_to(b.f, k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), g.drawn ? 1u : 0u);
        if (g.drawn) {
            EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + 16));
            EXPECT_EQ(gt_hex(draws[0].r[14]), "A5A50008") << "the frame popped before the drawing";
        }
    }
    // The state advance, the removal and the common exit.
    actor_rig p(84, 2);
    p.enter(0x0609941C);
    p.expect_returned();
    EXPECT_EQ(p.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(p.f.calls.empty());
    actor_rig q(84, 3);
    // Slot 2 picks the longword at 2 * 4 = 8 in each of the three tables. The 0xEE fill shows that
    // the neighbour at offset 4, slot 1, keeps its bytes.
    q.f.put8(A + act::SLOT, 2);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
        q.f.fill(t, t + 16, 0xEE);
    q.enter(0x0609944C);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
        EXPECT_EQ(gt_hex(q.f.get32(t + 8)), "00000000");
        EXPECT_EQ(gt_hex(q.f.get32(t + 4)), "EEEEEEEE");
    }
    ASSERT_EQ(q.f.calls.size(), 2u);
    // The free is a jump made after the frame is popped, so it sees the caller's PR and a stack
    // pointer 36 bytes, nine longwords, higher.
    EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
    EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
    EXPECT_EQ(gt_hex(q.f.calls[1].r[4]), gt_hex(A));
    actor_rig x;
    x.enter(0x06099486);
    x.expect_returned();
    EXPECT_TRUE(x.f.calls.empty());
    // 0609948E pops R10 to R14 and returns; 06099482 pops R14 and jumps to R2.
    for (int k = 4; k >= 0; --k) x.f.push_arg(0x11110000u + k);
    // The values were pushed from 4 down to 0, so 0 lies on top and goes to R10, the first
    // register popped. This piece does not pop PR: it must return to the address set here.
    x.f.c.pr = 0x06012340;
    x.f.run_raw(0x0609948E);
    EXPECT_EQ(gt_hex(x.f.c.r[10]), "11110000");
    EXPECT_EQ(gt_hex(x.f.c.r[14]), "11110004");
    EXPECT_EQ(gt_hex(x.f.c.next), "06012340");
    x.f.push_arg(0x22220000u);
    x.f.stub(0x06012350, [](sh2_ctx &) {});
    x.f.c.r[2] = 0x06012350;
    x.f.run_raw(0x06099482);
    const auto jumped = calls_to(x.f, 0x06012350);
    ASSERT_EQ(jumped.size(), 1u);
    EXPECT_EQ(gt_hex(jumped[0].r[14]), "22220000");
    EXPECT_EQ(gt_hex(jumped[0].pr), "06012340") << "a jump: the caller's PR";
}

}  // namespace
