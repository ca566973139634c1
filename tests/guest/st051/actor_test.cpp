// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows (the stage's own kinds among them), then the entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st051/st051.h"
#include "st051_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Unlike the other routines in the tables, this address gets no stub in the entry tests: the
// fixture is told to allow the miss, and the call is still recorded with its return address.
constexpr uint32_t EMPTY = st051::EMPTY_STEP;

// The ret fields are return addresses, which let a shared case tell one call site from another
// even when the same routine is called from several places. The three base fields are the points
// that case offsets count from: set-up case 226 lies at 06098290 + 226 and its call returns 6
// bytes further on. A wrong base or return address therefore fails the order checks although the
// routine called is right.
const stage_actor ST051 = {
    .m = &st051_module,
    .runtime = st051_runtime,
    .entry = st051::F_060981A0,
    .empty = EMPTY,
    .setup_cases = st051::SETUP_CASES,
    .pre_cases = st051::PRE_CASES,
    .step_cases = st051::STEP_CASES,
    .setup_base = 0x06098290,
    .pre_base = 0x0609885C,
    .step_base = 0x06098DDC,
    .scale_case = 226,
    .scale_routine = st051::F_0609ACFC,
    .ret_object = 0x0609820C,
    .ret_release_draw = 0x0609945A,
    .ret_mod16 = 0x06098678,
    .ret_mod24 = 0x060986E4,
    .ret_sound = 0x060986EE,
    .ret_spawn = 0x0609879A,
    .ret_pad = 0x06098822,
    .ret_divide_x = 0x0609863C,
    .ret_divide_y = 0x06098654,
    .ret_timers = 0x06098DA6,
    .ret_checks = 0x06098DAC,
    .ret_load = 0x06099312,
    .ret_boxes = 0x0609939C,
    .ret_place = 0x060993D0,
};

// Kind 84 is the default because it has no reaction and uses the common motion, so a plain frame
// calls 0606943C once for each sub-step. Phase 1 is the running phase; the phase step and other
// phases are asked for explicitly.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST051, kind, phase) {}
};

namespace cases = stage_actor_cases;

TEST(St051Actor, PhasesStepReleaseAndReturn) {
    cases::phases_step_release_and_return(ST051);
}
TEST(St051Actor, SetUpByKindAndSlot) {
    constexpr uint32_t U = st051::SETUP_BASE;  // a case's call returns to U + its offset + 6
    // The sixth value of a row picks the closing routine by its top bit: 0x80 and 0xFF lead to
    // F474, while 0x00, 0x01 and 0x7F lead to F0E8. Each routine has its own return address, so
    // the pairs F474 with R474 and F0E8 with R0E8 must stay together. Kinds 85 and 255 carry
    // offset 186, yet they expect the closing call alone, since they lie past the last kind of the
    // table.
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8, R474 = 0x0609861C, R0E8 = 0x06098626;
    // clang-format off
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"the dash-charge kind", 4, 226, st051::F_0609ACFC, U + 232, 0x00, F0E8, R0E8},
        {"the kind of block 0609394C", 9, 366, st051::F_06099CCC, U + 372, 0x7F, F0E8, R0E8},
        {"a kind of the rest of the module", 10, 578, st051::F_0609D508, U + 584, 0x80, F474, R474},
        {"another of them", 11, 648, st051::F_0609BEC4, U + 654, 0xFF, F474, R474},
        {"a GAME kind of the table's end", 12, 668, game::F_0608403C, U + 674, 0x01, F0E8, R0E8},
        {"the case that runs into 06098524", 5, 658, game::F_0608D824, 0x06098528, 0xFF, F474, R474},
        {"the case whose call returns to 06098582", 6, 748, EMPTY, 0x06098582, 0x00, F0E8, R0E8},
        {"the case that runs into the end", 7, 872, EMPTY, 0x060985FE, 0x80, F474, R474},
        {"an empty case of the first range", 13, 236, EMPTY, U + 242, 0x80, F474, R474},
        {"no set-up", 8, 878, 0, 0, 0x80, F474, R474},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"kind 85: only the end", 85, 186, 0, 0, 0x7F, F0E8, R0E8},
        {"kind 255: only the end", 255, 186, 0, 0, 0x80, F474, R474},
    };
    // clang-format on
    cases::set_up_by_kind_and_slot(ST051, rows);
}
// Two kinds' set-ups that are other stages' code: their parameter blocks and the scale 1.0.
TEST(St051Actor, SharedKindSetUps) {
    const struct {
        uint32_t entry, params;
    } rows[] = {{st051::F_0609BEC4, 0x06093F4Cu}, {st051::F_0609D508, 0x06093C4Cu}};
    for (const auto &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f{&st051_module};
        // Hides the shared A inside the loop; this actor is a bare filled block without the rig's
        // set-up.
        constexpr uint32_t A = 0x060C2000u;
        f.fill(A, A + 448, 0x11);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(w.params));
        EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
        // The byte behind the scale keeps its fill, which shows that the scale is stored as 16
        // bits and not as a longer value.
        EXPECT_EQ(f.get8(A + act::SCALE + 2), 0x11u);
    }
}

TEST(St051Actor, ThirdPointPairRecoversOrFiresItsEffect) {
    cases::third_point_pair_recovers_or_fires_its_effect(ST051);
}
TEST(St051Actor, FreezeCountdownShakesThenClearsTheAmplitude) {
    cases::freeze_countdown_shakes_then_clears_the_amplitude(ST051);
}
TEST(St051Actor, PadReadOnlyOutsideEventsWithAPad) {
    cases::pad_read_only_outside_events_with_a_pad(ST051);
}
TEST(St051Actor, FrozenFrameOnlyScalesAndDisplays) {
    cases::frozen_frame_only_scales_and_displays(ST051);
}
TEST(St051Actor, CallsTakeTheActorOrItsBlocks) {
    cases::calls_take_the_actor_or_its_blocks(ST051);
}
TEST(St051Actor, KindTables) {
    // A case usually makes two calls, which return 6 and 12 bytes after its start. Reaction 172
    // gives P + 178 and P + 184, and motion 184 gives S + 190 and S + 196. Absolute addresses in
    // the rows follow the same sum: S + 1040 is 060991EC, so its single call returns to 060991F2.
    // Kinds without a motion routine of their own show the common call that returns to 06099306.
    constexpr uint32_t P = 0x0609885C, S = 0x06098DDC;  // the tables' case bases
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no reaction, the common motion", 84, 0, 0, {{game::F_0606943C, 0x06099306}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the dash-charge kind", 3, 236, 248, {{st051::F_0609B5CE, P + 242}, {st051::F_0609B092, P + 248},
                                               {st051::F_0609B4A4, S + 254}, {st051::F_0609B570, S + 260}}},
        {"the kind of block 0609394C", 4, 568, 592, {{st051::F_0609A524, P + 574}, {st051::F_0609A014, P + 580},
                                                     {st051::F_0609A40C, S + 598}, {st051::F_0609A4BC, S + 604}}},
        {"the kind of block 06093C4C", 5, 754, 784, {{st051::F_0609E1DE, P + 760}, {st051::F_0609DAF2, P + 766},
                                                     {st051::F_0609E0E6, S + 790}, {st051::F_0609E14C, S + 796}}},
        {"the kind of block 06093F4C", 6, 866, 896, {{st051::F_0609CD6C, P + 872}, {st051::F_0609C6C4, P + 878},
                                                     {st051::F_0609CCA0, S + 902}, {st051::F_0609CD0E, S + 908}}},
        {"GAME kinds of the table's end", 7, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                                        {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"reaction 252 through R2, interpreted twice", 8, 252, 264, {{EMPTY, 0x0609895E}, {EMPTY, 0x06098964},
                                                                     {EMPTY, S + 270}, {EMPTY, S + 276}}},
        {"reaction 1026 runs none", 9, 1026, 1316, {{game::F_0606943C, 0x06099306}}},
        {"interpreted twice and twice", 10, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once and once", 11, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, 0x060991FC}}},
        {"once, 1040", 12, 268, 1040, {{EMPTY, P + 274}, {EMPTY, 0x060991F2}}},
        {"GAME kinds 770 and 800", 13, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                                  {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
    };
    // clang-format on
    cases::kind_tables(ST051, rows);
}
TEST(St051Actor, SubStepsPerFrameByTheAccumulator) {
    cases::sub_steps_per_frame_by_the_accumulator(ST051);
}
TEST(St051Actor, ASubStepAnimatesMovesAndMarks) {
    cases::a_sub_step_animates_moves_and_marks(ST051);
}
TEST(St051Actor, DisplayedOnlyInsideTheBounds) {
    cases::displayed_only_inside_the_bounds(ST051);
}

// The running frame's own rules at their edges: the third point pair's recovery and its cap (also for
// a negative maximum), the shake's last frame and the one after it, the pace of a fast actor, and the
// step count's wrap.
TEST(St051Actor, RunningFrameAtItsEdges) {
    struct gauge_row {
        const char *name;
        int16_t value, max, after;
    };
    // Two amounts are added, a fixed 1 and a share that takes the sign of the maximum, and the cap
    // comes after both. With 100 the share is 1, so 98 ends exactly at 100 and 99 reaches 101
    // before it is cut back. With -100 the share is -1, the sum stays 0, and 0 is above -100, so
    // the signed comparison pulls the value down to the maximum.
    const gauge_row gauges[] = {
        {"98 of 100: 98 + 1 + 1, not capped", 98, 100, 100},
        {"99 of 100: 101, capped", 99, 100, 100},
        {"0 of -100: -1 + 1 added, then capped to -100", 0, -100, -100},
    };
    for (const gauge_row &w : gauges) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put16(A + act::TICKS, 32);
        r.f.put16(A + act::STUN, (uint16_t)w.value);
        r.f.put16(A + act::STUN_MAX, (uint16_t)w.max);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), w.after);
    }

    // The shake: +238 = 1 with amplitude 7 ends at 0 with the offset -3; the next frame clears the
    // amplitude and leaves the offset.
    actor_rig k;
    // The offset -3 agrees with half of 7 cut toward zero and negated; rounding -3.5 down would
    // give -4 instead. The amplitude must survive this frame, because it is cleared only by the
    // next one.
    k.f.put16(A + act::PAUSE, 1);
    k.f.put8(A + act::KNOCK_TIME, 7);
    k.run();
    EXPECT_EQ(k.f.get16(A + act::PAUSE), 0u);
    EXPECT_EQ((int8_t)k.f.get8(A + act::NUDGE_X), -3);
    EXPECT_EQ(k.f.get8(A + act::KNOCK_TIME), 7u);
    // The same rig runs on, so this frame starts with the pause already at 0 and the amplitude
    // still at 7.
    k.run();
    EXPECT_EQ(k.f.get8(A + act::KNOCK_TIME), 0u);
    EXPECT_EQ((int8_t)k.f.get8(A + act::NUDGE_X), -3);

    // Speed 255: limit 157; from 0 five sub-steps leave 3, from 29 four leave 0 (29 + 128 = 157).
    struct pace_row {
        const char *name;
        uint16_t carried;
        size_t sub_steps;
        uint16_t left;
    };
    // The values fit a loop that adds 32 for each sub-step while the count is below 157 and takes
    // 157 off at the end. From 0 the fifth sub-step reaches 160 and leaves 3. From 28 four reach
    // only 156, so a fifth runs and 188 leaves 31. From 29 four reach 157 exactly, which already
    // ends the loop. Starting at 157 runs none and leaves 0.
    const pace_row paces[] = {
        {"from 0", 0, 5, 3}, {"from 28", 28, 5, 31}, {"from 29", 29, 4, 0}, {"at the limit", 157, 0, 0}};
    for (const pace_row &w : paces) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put8(A + act::SPEED, 255);
        r.f.put16(A + act::SUBSTEP, w.carried);
        // The step count starts at its highest value, so the first sub-step wraps it to 0 and five
        // sub-steps leave 4.
        r.f.put16(A + act::TICKS, 0x3FF);
        r.run();
        // For kind 84 the common motion routine is called once per sub-step, so its call count is
        // the number of sub-steps.
        EXPECT_EQ(r.count(game::F_0606943C), w.sub_steps);
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), w.left);
        // The row without sub-steps needs its own value: nothing is counted, so 0x3FF stays, and 0
        // - 1 in an unsigned type would wrap.
        EXPECT_EQ(r.f.get16(A + act::TICKS), w.sub_steps == 0 ? 0x3FFu : w.sub_steps - 1)
            << "0x3FF wraps to 0";
    }
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the rest of the frame, and returns through the frame.
TEST(St051Actor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;  // besides the sub-step loop's own
        uint8_t checks;  // +273 seen by the first routine (0xFF: none runs)
    };
    // Any stubbed routine serves as the R2 target. Rows that load R into R2 show that the entry
    // calls through the register and does not load the address again.
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"a motion case from its start", 0x06098F14, 0, 0, {{EMPTY, 0x06098F1A}, {EMPTY, 0x06098F20}}, 0x33},
        {"past a case's calls", 0x06098F5E, 0, 0, {}, 0xFF},
        {"its copy", 0x06099126, 0, 0, {}, 0xFF},
        {"a case's branch to the join", 0x06099018, 0, 0, {}, 0xFF},
        {"its copy", 0x060991FC, 0, 0, {}, 0xFF},
        {"a second call through R2", 0x06099074, R, 0, {{R, 0x06099078}}, 0x33},
        {"into the case of 720", 0x060990AA, 0, 0, {{EMPTY, 0x060990B2}, {EMPTY, 0x060990B8}}, 0x33},
        {"the case of 784", 0x060990EC, 0, 0, {{st051::F_0609E0E6, 0x060990F2}, {st051::F_0609E14C, 0x060990F8}}, 0x33},
        {"past a first call: the interpreted routine", 0x06099190, R, 0, {{EMPTY, 0x06099198}}, 0x33},
        {"a second call through R2, again", 0x06099194, R, 0, {{R, 0x06099198}}, 0x33},
        {"into the case of 1008", 0x060991CA, 0, 0, {{EMPTY, 0x060991D2}, {EMPTY, 0x060991D8}}, 0x33},
        {"the merge of R3, then the motion case", 0x06098DB8, 0, 0x40, {{game::F_0606943C, 0x06099306}}, 0x73},
        {"reaction case 252 through R2", 0x0609895A, R, 0, {{R, 0x0609895E}, {EMPTY, 0x06098964}}, 0x33},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        // EMPTY has no stub, so without this permission the call to it would count as a miss.
        r.f.allow_miss(EMPTY);
        uint8_t seen = 0xFF;
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY)
                r.f.stub(a, [&](sh2_ctx &c) {
                    if (seen == 0xFF) seen = r.f.get8(A + act::CHECKS);
                    c.r[4] = 0xDEAD;
                });
        }
        // The starting flags are visible in the rows: an entry that merges nothing shows 0x33 to
        // its first routine, and the one that merges R3 = 0x40 shows 0x73.
        r.f.put8(A + act::CHECKS, 0x33);
        // Inside the loop 100 is already past the limit, so the loop ends behind the piece
        // entered. The reaction entry lies ahead of the loop, where 100 would let no sub-step run;
        // starting from 0 gives the single one that the checks below count.
        r.f.put16(A + act::SUBSTEP, w.entry == 0x0609895A ? 0 : 100);
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        // When the first routine is EMPTY nothing has recorded the flags, so there is nothing to
        // compare. With no routines at all, seen must still be 0xFF.
        if (w.routines.empty() || w.routines[0].first != EMPTY) {
            EXPECT_EQ(seen, w.checks);
        }
        // Both sides hold pairs of routine and return address, so a call made from the wrong copy
        // of a case fails even if the order is right.
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the join clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The last pieces entered on their own: the end of a sub-step, the counter, the display step, the phase
// step, the release and the plain exit.
TEST(St051Actor, LastPiecesEnteredOnTheirOwn) {
    // 06099336 with R0 = 187 on a mirrored actor, 06099380 with R0 = 236, R2 = 1023.
    actor_rig e;
    e.f.put8(A + act::FACING, 1);
    e.f.put16(A + act::FRAME_X, 10);
    e.f.put8(A + act::FRAME_DX, 2);
    e.f.put16(A + act::SUBSTEP, 100);
    e.f.put16(A + act::TICKS, 1023);
    // R0 holds the field's offset at this entry, so the mirror flag is read at actor + R0.
    // Mirroring negates the frame's X, 10 to -10, and its step of 2, which moves X from 0 to -2.0,
    // that is FFFE0000.
    e.f.c.r[0] = act::FACING;
    e.enter(0x06099336);
    e.expect_returned();
    EXPECT_EQ((int16_t)e.f.get16(A + act::FRAME_X), -10);
    EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), "FFFE0000");
    EXPECT_EQ(e.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
    // The carried count 100 already meets the limit, so no further sub-step runs and the limit of
    // 30 is taken off.
    EXPECT_EQ(e.f.get16(A + act::SUBSTEP), 70u);
    actor_rig n;
    n.f.put16(A + act::SUBSTEP, 100);
    n.f.put16(A + act::TICKS, 5);
    // The counter's offset and its mask both come in registers here. A mask of 3 instead of 1023
    // proves that R2 is really used: 6 & 3 is 2.
    n.f.c.r[0] = act::TICKS, n.f.c.r[2] = 3;
    n.enter(0x06099380);
    n.expect_returned();
    EXPECT_EQ(n.f.get16(A + act::TICKS), 2u) << "(5 + 1) & R2";
    // The display step on its own: R5 and R6 handed on as received.
    actor_rig d;
    // Two marked values that must reach the placing routine unchanged, since this step sets
    // neither register.
    d.f.c.r[5] = 0x12345678, d.f.c.r[6] = 0x9ABCDEF0;
    d.enter(0x060993B8);
    d.expect_returned();
    const auto place = calls_to(d.f, game::F_0606D2BC);
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(gt_hex(place[0].r[5]), "12345678");
    EXPECT_EQ(gt_hex(place[0].r[6]), "9ABCDEF0");
    EXPECT_EQ(d.count(game::F_0606D782), 0u);
    // The phase step, the release from 0609944C with another table in R0, and the plain exit.
    actor_rig p(84, 2);
    // The rig starts in phase 2; the step only raises the phase by one and makes no call.
    p.enter(0x06099408);
    p.expect_returned();
    EXPECT_EQ(p.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(p.f.calls.empty());
    actor_rig q;
    q.f.fill(0x060C3000, 0x060C3010, 0xEE);
    // The release clears the word at R0 + R4, here 060C3008. The word below it keeps its fill, so
    // the clearing is limited to the one slot.
    q.f.c.r[0] = 0x060C3000, q.f.c.r[4] = 8;
    q.enter(0x0609944C);
    EXPECT_EQ(gt_hex(q.f.get32(0x060C3008)), "00000000");
    EXPECT_EQ(gt_hex(q.f.get32(0x060C3004)), "EEEEEEEE");
    ASSERT_EQ(q.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
    // The frame is 36 bytes, nine words, and is popped before the free is reached, so the free
    // sees the caller's stack.
    EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
    actor_rig x;
    x.enter(0x06099472);
    x.expect_returned();
    EXPECT_TRUE(x.f.calls.empty());
    // The second part enters at the last pop, where a single word, the saved R14, is left on the
    // stack. PR is set by hand because its own pop is already past, and next shows that the
    // routine leaves through it.
    x.f.put32(x.f.c.r[15] - 4, 0x11112222);
    x.f.c.r[15] -= 4;
    x.f.c.pr = 0x06012340;
    x.f.run_raw(0x06099482);
    EXPECT_EQ(gt_hex(x.f.c.r[14]), "11112222");
    EXPECT_EQ(gt_hex(x.f.c.next), "06012340");
}

}  // namespace
