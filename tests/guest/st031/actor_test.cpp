// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st031/st031.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Checks the stage's actor routine at 0x060981A8 from two sides. The shared cases take ST031, the
// record of this module's addresses, and this document's rows say which routine each kind must
// call and the address that call returns to, so a right call from the wrong place still fails. The
// last two tests then enter the routine part way through, with registers and actor fields set by
// hand, and let it run on to its end. What they compare is the actor's memory at A, the recorded
// calls and the frame's return address.
constexpr uint32_t EMPTY = st031::EMPTY_STEP;

// The three bases are the addresses to which the kind tables' 16-bit offsets are added, one table
// each for set-up, pre-step and sub-step. Kind 3's set-up offset 186 on 0x06098298 gives the case
// at 0x06098352, and its call returns six bytes further on, at 0x06098358. If a base is changed,
// the return addresses in the rows below have to move with it.
const stage_actor ST031 = {
    .m = &st031_module,
    .runtime = st031_runtime,
    .entry = st031::F_060981A8,
    .empty = EMPTY,
    .setup_cases = st031::SETUP_CASES,
    .pre_cases = st031::PRE_CASES,
    .step_cases = st031::STEP_CASES,
    .setup_base = 0x06098298,
    .pre_base = 0x06098864,
    .step_base = 0x06098DE4,
    .scale_case = 256,
    .scale_routine = st031::F_0609D080,
    .ret_object = 0x06098214,
    .ret_release_draw = 0x06099462,
    .ret_mod16 = 0x06098680,
    .ret_mod24 = 0x060986EC,
    .ret_sound = 0x060986F6,
    .ret_spawn = 0x060987A2,
    .ret_pad = 0x0609882A,
    .ret_divide_x = 0x06098644,
    .ret_divide_y = 0x0609865C,
    .ret_timers = 0x06098DAE,
    .ret_checks = 0x06098DB4,
    .ret_load = 0x0609931A,
    .ret_boxes = 0x060993A4,
    .ret_place = 0x060993D8,
};

// Kind 84 is the default because its rows below show no pre-step call and the common motion, so
// F_0606943C is the one kind call to expect in a sub-step.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST031, kind, phase) {}
};

namespace cases = stage_actor_cases;

TEST(St031Actor, PhasesStepReleaseAndReturn) {
    cases::phases_step_release_and_return(ST031);
}
TEST(St031Actor, SetUpByKindAndSlot) {
    // After the name come the kind, its table offset, the set-up routine and its return address,
    // or zeros when none is called. The byte that follows picks the closing call by its top bit:
    // 0x00 to 0x7F give F_0606F0E8, returning to 0x0609862E, and 0x80 to 0xFF give F_0606F474,
    // returning to 0x06098624. The last two rows share offset 186 and differ in the kind: 84 still
    // reads the table, 85 skips the set-up.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, 0x06098358, 0x80, game::F_0606F474, 0x06098624},
        {"kind E of the stage", 4, 568, st031::F_0609959C, 0x060984D6, 0x03, game::F_0606F0E8, 0x0609862E},
        {"the case without a call", 5, 652, 0, 0, 0xFF, game::F_0606F474, 0x06098624},
        {"the case that runs into 06098584's call", 6, 746, EMPTY, 0x0609858A, 0x00, game::F_0606F0E8,
         0x0609862E},
        {"the case that runs into the end", 7, 872, EMPTY, 0x06098606, 0x80, game::F_0606F474, 0x06098624},
        {"no set-up", 8, 878, 0, 0, 0x80, game::F_0606F474, 0x06098624},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, 0x06098358, 0x80, game::F_0606F474,
         0x06098624},
        {"kind 85: only the end", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, 0x0609862E},
    };
    cases::set_up_by_kind_and_slot(ST031, rows);
}
TEST(St031Actor, ThirdPointPairRecoversOrFiresItsEffect) {
    cases::third_point_pair_recovers_or_fires_its_effect(ST031);
}
TEST(St031Actor, FreezeCountdownShakesThenClearsTheAmplitude) {
    cases::freeze_countdown_shakes_then_clears_the_amplitude(ST031);
}
TEST(St031Actor, PadReadOnlyOutsideEventsWithAPad) {
    cases::pad_read_only_outside_events_with_a_pad(ST031);
}
TEST(St031Actor, FrozenFrameOnlyScalesAndDisplays) {
    cases::frozen_frame_only_scales_and_displays(ST031);
}
TEST(St031Actor, CallsTakeTheActorOrItsBlocks) {
    cases::calls_take_the_actor_or_its_blocks(ST031);
}
TEST(St031Actor, KindTables) {
    // A case's first call returns to base + offset + 6 and its second to base + offset + 12.
    // Pre-step offset 172 therefore expects P + 178 and P + 184. The few literal addresses follow
    // the same rule: 0x06098F18 is S + 296 + 12, and the common motion's 0x0609930E is S + 1316 +
    // 6.
    constexpr uint32_t P = 0x06098864, S = 0x06098DE4;  // the tables' case bases
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no pre-step, the common motion", 84, 0, 0, {{game::F_0606943C, 0x0609930E}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"kind E", 3, 738, 768, {{st031::F_0609B08E, P + 744}, {st031::F_0609AD00, P + 750},
                                 {st031::F_0609AF90, S + 774}, {st031::F_0609B004, S + 780}}},
        {"the stage's kind of cases 188 and 200", 4, 188, 200, {{st031::F_0609BE36, P + 194}, {st031::F_0609BA6A, P + 200},
                                                              {st031::F_0609BA06, S + 206}, {st031::F_0609BA48, S + 212}}},
        {"one pre-step call, case 296", 5, 278, 296, {{st031::F_0609D1B8, P + 284},
                                                      {st031::F_0609D09E, S + 302}, {st031::F_0609D0E2, 0x06098F18}}},
        {"the last named cases", 6, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                               {game::F_0608552C, S + 934}, {game::F_06085592, 0x06099190}}},
        {"pre-step 1026 runs none", 7, 1026, 1316, {{game::F_0606943C, 0x0609930E}}},
        {"pre-step 246 runs none", 12, 246, 1316, {{game::F_0606943C, 0x0609930E}}},
        {"interpreted twice and twice", 8, 236, 248, {{EMPTY, P + 242}, {EMPTY, P + 248}, {EMPTY, S + 254}, {EMPTY, S + 260}}},
        {"interpreted once and once", 9, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once, 1040", 10, 584, 1040, {{EMPTY, P + 590}, {EMPTY, S + 1046}}},
        {"the kinds of 204 and 216", 11, 204, 216, {{st031::F_0609C52A, P + 210}, {st031::F_0609C2F6, P + 216},
                                                    {st031::F_0609C26E, S + 222}, {st031::F_0609C2BC, S + 228}}},
    };
    // clang-format on
    cases::kind_tables(ST031, rows);
}
TEST(St031Actor, SubStepsPerFrameByTheAccumulator) {
    cases::sub_steps_per_frame_by_the_accumulator(ST031);
}
TEST(St031Actor, ASubStepAnimatesMovesAndMarks) {
    cases::a_sub_step_animates_moves_and_marks(ST031);
}
TEST(St031Actor, DisplayedOnlyInsideTheBounds) {
    cases::displayed_only_inside_the_bounds(ST031);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the rest of the frame, and returns through the frame.
TEST(St031Actor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;  // besides the sub-step loop's own
        uint8_t checks;  // +273 seen by the first routine (0xFF: none runs)
    };
    // R is the call target for rows entered at the call instruction itself, after the point where
    // the register is loaded. Such a call returns four bytes past the entry, over the call and its
    // delay slot: 0x06098F14 gives 0x06098F18.
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"case 296's second call, to R3", 0x06098F14, 0, R, {{R, 0x06098F18}}, 0x33},
        {"case 376 from its first call, to R3", 0x06098F5E, 0, R, {{R, 0x06098F62}, {EMPTY, 0x06098F68}}, 0x33},
        {"case 560's second call", 0x06099018, 0, 0, {{EMPTY, 0x06099020}}, 0xFF},
        {"case 656, whole", 0x06099074, 0, 0, {{EMPTY, 0x0609907A}, {EMPTY, 0x06099080}}, 0xFF},
        {"case 704's second call", 0x060990AA, 0, 0, {{EMPTY, 0x060990B0}}, 0xFF},
        {"case 768's second call, to R3", 0x060990EC, 0, R, {{R, 0x060990F0}}, 0x33},
        {"case 832 from its first call, to R2", 0x06099126, R, 0, {{R, 0x0609912A}, {EMPTY, 0x06099130}}, 0x33},
        {"past case 928's calls", 0x06099190, 0, 0, {}, 0xFF},
        {"case 944, whole", 0x06099194, 0, 0, {{EMPTY, 0x0609919A}, {EMPTY, 0x060991A0}}, 0xFF},
        {"case 992's second call", 0x060991CA, 0, 0, {{EMPTY, 0x060991D0}}, 0xFF},
        {"before case 1050", 0x060991FC, 0, 0, {{EMPTY, 0x0609920A}}, 0xFF},
        {"the merge with no input delay, then the sub-step case", 0x06098DB8, 0, 0, {{game::F_0606943C, 0x0609930E}}, 0x73},
        {"input delay 5: no merge", 0x06098DB8, 0, 5, {{game::F_0606943C, 0x0609930E}}, 0x33},
        {"pre-step case 246: the sub-step loop", 0x0609895A, 0, 0, {{game::F_0606943C, 0x0609930E}}, 0x73},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        // EMPTY gets no stub, so its calls must be allowed to miss; they still count in the order
        // compared below.
        r.f.allow_miss(EMPTY);
        uint8_t seen = 0xFF;
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY)
                r.f.stub(a, [&](sh2_ctx &c) {
                    // Later calls must not overwrite what the first one saw. R4 comes back ruined,
                    // so code after the call cannot lean on the old argument.
                    if (seen == 0xFF) seen = r.f.get8(A + act::CHECKS);
                    c.r[4] = 0xDEAD;
                });
        }
        // The two values share no bits, which makes the merge visible: 0x33 with 0x40 merged in
        // reads 0x73, and without the merge it stays 0x33. The merge entry takes the input delay
        // in R3, so 0 merges and 5 does not.
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put8(A + act::FRAME_CHECK, 0x40);
        // The entry at 0x0609895A lies before the sub-step loop and starts with an accumulator of
        // 0. The others begin inside a sub-step and get 100, which leaves too little for another
        // one, so each row still sees a single frame load.
        r.f.put16(A + act::SUBSTEP, w.entry == 0x0609895A ? 0 : 100);
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        // A row that starts with EMPTY has no stub to record the flags, so its 0xFF is not
        // compared. A row without routines is compared, and there 0xFF proves that no stub ran.
        if (w.routines.empty() || w.routines[0].first != EMPTY) {
            EXPECT_EQ(seen, w.checks);
        }
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the sub-step end clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The last pieces entered on their own: the end of a sub-step, the loop head, the placement, the last
// screen test, the state advance, the removal and the plain exit.
TEST(St031Actor, LastPiecesEnteredOnTheirOwn) {
    // 06099336 on a mirrored actor, with and without T; the loop head after it.
    for (uint32_t t : {1u, 0u}) {
        SCOPED_TRACE(t);
        actor_rig e;
        // Facing 1 mirrors the frame: its X of 10 becomes -10, and its step of 2 pixels is
        // subtracted. X is 16.16 fixed point, so -2 reads FFFE0000. The accumulator drops from 100
        // to 70, and the routine leaves the loop after this one sub-step.
        e.f.put8(A + act::FACING, 1);
        e.f.put16(A + act::FRAME_X, 10);
        e.f.put8(A + act::FRAME_DX, 2);
        e.f.put16(A + act::SUBSTEP, 100);
        e.f.put16(A + act::TICKS, 1023);
        e.f.put8(A + act::REACTION, 7);
        // This entry starts just after a test and takes its outcome in T, which ends up in the
        // contact field as all ones or zero.
        e.f.c.t = t;
        e.enter(0x06099336);
        e.expect_returned();
        EXPECT_EQ(gt_hex(e.f.get32(A + act::CONTACT)), t ? "FFFFFFFF" : "00000000");
        EXPECT_EQ((int16_t)e.f.get16(A + act::FRAME_X), -10);
        EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), "FFFE0000");
        EXPECT_EQ(e.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
        EXPECT_EQ(e.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(e.f.get16(A + act::SUBSTEP), 70u);
    }
    actor_rig n;
    // This entry is further on, at the tick count: 5 becomes 6 without wrapping, and the reaction
    // is cleared as before.
    n.f.put16(A + act::SUBSTEP, 100);
    n.f.put16(A + act::TICKS, 5);
    n.f.put8(A + act::REACTION, 7);
    n.enter(0x06099380);
    n.expect_returned();
    EXPECT_EQ(n.f.get16(A + act::TICKS), 6u);
    EXPECT_EQ(n.f.get8(A + act::REACTION), 0u);
    EXPECT_EQ(n.count(game::F_0606D782), 1u);
    // The placement on its own: R4 the flip bits, R5 and R6 handed on as received.
    actor_rig d;
    // The flip bits are stored four places up, so 3 becomes 0x30. The odd values in R5 and R6 show
    // that they reach the placement call unchanged. The loop's exit lies before this entry, hence
    // its count of 0 below.
    d.f.c.r[4] = 3, d.f.c.r[5] = 0x12345678, d.f.c.r[6] = 0x9ABCDEF0;
    d.enter(0x060993B8);
    d.expect_returned();
    const auto place = calls_to(d.f, game::F_0606D2BC);
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(gt_hex(place[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(place[0].r[5]), "12345678");
    EXPECT_EQ(gt_hex(place[0].r[6]), "9ABCDEF0");
    EXPECT_EQ(d.f.get16(A + act::FLIP), 0x30u);
    EXPECT_EQ(d.count(game::F_0606D782), 0u);
    EXPECT_EQ(d.count(k0::F_0600F0A8), 1u);
    // The last screen test on R0: 479 is drawn, 480 and above are not.
    for (const auto &[y, drawn] :
         {std::pair{479u, true}, std::pair{480u, false}, std::pair{0x7FFFu, false}}) {
        SCOPED_TRACE(y);
        actor_rig b;
        b.f.c.r[0] = y;
        b.enter(0x060993F0);
        EXPECT_EQ(gt_hex(b.f.c.next), "A5A50001");
        const auto draws = calls_to(b.f, k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), drawn ? 1u : 0u);
        if (drawn) {
            EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + 16));
            EXPECT_EQ(gt_hex(draws[0].r[14]), "A5A50008") << "the frame popped before the drawing";
        }
    }
    // The state advance, the removal from 0609944C with other tables in R0 and R3, and the plain exit.
    actor_rig p(84, 2);
    // An actor in phase 2 is only moved on to state 3 in this frame; the removal is a separate
    // piece.
    p.enter(0x06099410);
    p.expect_returned();
    EXPECT_EQ(p.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(p.f.calls.empty());
    actor_rig q;
    // R4 is a byte offset into tables of longs, so 8 means the third entry. The entry must clear
    // that long in the tables given by R0 and R3 and in STORY_SUBTASKS. The 0xEE fill exposes a
    // write that lands on the neighbour at offset 4.
    q.f.fill(0x060C3000, 0x060C3020, 0xEE);
    q.f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 16, 0xEE);
    q.f.c.r[0] = 0x060C3000, q.f.c.r[3] = 0x060C3010, q.f.c.r[4] = 8;
    q.enter(0x0609944C);
    EXPECT_EQ(gt_hex(q.f.get32(0x060C3008)), "00000000");
    EXPECT_EQ(gt_hex(q.f.get32(0x060C3018)), "00000000");
    EXPECT_EQ(gt_hex(q.f.get32(k0::STORY_SUBTASKS + 8)), "00000000");
    EXPECT_EQ(gt_hex(q.f.get32(0x060C3004)), "EEEEEEEE");
    EXPECT_EQ(gt_hex(q.f.get32(k0::STORY_SUBTASKS + 4)), "EEEEEEEE");
    ASSERT_EQ(q.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
    // 36 bytes are nine longs: the frame is gone from the stack before the free is entered.
    EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
    actor_rig x;
    x.enter(0x0609947A);
    x.expect_returned();
    EXPECT_TRUE(x.f.calls.empty());
    // The entry at 0x06099482 pops just R10 to R14, so PR has to be set by hand. Pushing from 4
    // down to 0 leaves 0x11110000 on top, which R10 takes first, and R14 takes 0x11110004 last.
    for (int k = 4; k >= 0; --k) x.f.push_arg(0x11110000u + k);
    x.f.c.pr = 0x06012340;
    x.f.run_raw(0x06099482);
    EXPECT_EQ(gt_hex(x.f.c.r[10]), "11110000");
    EXPECT_EQ(gt_hex(x.f.c.r[14]), "11110004");
    EXPECT_EQ(gt_hex(x.f.c.next), "06012340");
}

}  // namespace
