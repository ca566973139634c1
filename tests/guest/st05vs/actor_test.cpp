// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows (the stage's own kinds among them), then the entries inside the routine.
#include <gtest/gtest.h>

#include <tuple>

#include "guest/st05vs/st05vs.h"
#include "stage_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Interpreted case routines are entered at this address. A test that may reach it first calls
// allow_miss(EMPTY), so that the miss is accepted.
constexpr uint32_t EMPTY = st05vs::EMPTY_STEP;
// The three tables hold case values, and a case starts at its base plus that value. The first call
// of a case returns 6 bytes further on and a second call 12: motion case 184 gives S + 190 and S +
// 196. Entry 06098F14 for case 264 and 060991FC for case 1008 both put S at 06098E0C.
constexpr uint32_t U = st05vs::SETUP_BASE, P = st05vs::PRE_BASE, S = st05vs::STEP_BASE;

// The ret_ values are the return addresses expected in PR at each call, so they pin the call site
// as well as the routine called. scale_case and scale_routine repeat the special fighter's row in
// SetUpByKindAndSlot (648, F_0609AC30) and have to change together with it.
const stage_actor ST05VS = {
    .m = &st05vs_module,
    .runtime = overlay_runtime,
    .entry = st05vs::F_060981D0,
    .empty = EMPTY,
    .setup_cases = st05vs::SETUP_CASES,
    .pre_cases = st05vs::PRE_CASES,
    .step_cases = st05vs::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 648,
    .scale_routine = st05vs::F_0609AC30,
    .ret_object = 0x0609821E,
    .ret_release_draw = 0x0609948A,
    .ret_mod16 = 0x060986A0,
    .ret_mod24 = 0x060986D0,
    .ret_sound = 0x060986DA,
    .ret_spawn = 0x06098776,
    .ret_pad = 0x06098830,
    .ret_divide_x = 0x0609866A,
    .ret_divide_y = 0x0609867C,
    .ret_timers = 0x06098CCA,
    .ret_checks = 0x06098CD2,
    .ret_load = 0x06099342,
    .ret_boxes = 0x060993CC,
    .ret_place = 0x06099406,
    .gauge_sum_32 = true,
};

// The defaults give a running actor whose only kind routine is the common motion, as kind 84's row
// in KindTables shows. The tests below pass phase 0 for the set-up, which leaves state 1; phase 2
// for the advance to state 3; and phase 3 for the removal.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST05VS, kind, phase) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St05vsActor, ST05VS)

TEST(St05vsActor, SetUpByKindAndSlot) {
    // The byte before these two columns picks the last call of the set-up by its top bit: 0x80 and
    // 0xFF lead to F474, while 0x00, 0x01 and 0x7F lead to F0E8. 0x7F and 0x80 are the two sides
    // of the boundary. Each routine has a call site of its own, hence the two return addresses.
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8, R474 = 0x06098648, R0E8 = 0x06098654;
    // clang-format off
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"kind P", 4, 356, st05vs::F_0609A034, U + 362, 0x00, F0E8, R0E8},
        {"kind Q", 9, 366, st05vs::F_0609C274, U + 372, 0x7F, F0E8, R0E8},
        {"kind A", 10, 578, st05vs::F_0609D2A4, U + 584, 0x80, F474, R474},
        {"the special fighter", 11, 648, st05vs::F_0609AC30, U + 654, 0xFF, F474, R474},
        {"kind B", 12, 688, st05vs::F_0609E7E4, U + 694, 0x01, F0E8, R0E8},
        {"the last GAME kind", 13, 668, game::F_0608403C, U + 674, 0x80, F474, R474},
        {"an interpreted set-up", 6, 708, EMPTY, U + 714, 0x80, F474, R474},
        {"the last interpreted set-up", 7, 872, EMPTY, U + 878, 0x80, F474, R474},
        {"878 is the common end", 8, 878, 0, 0, 0x80, F474, R474},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"kind 85: only the graphics and the status", 85, 186, 0, 0, 0x7F, F0E8, R0E8},
        {"kind 255 too", 255, 186, 0, 0, 0x80, F474, R474},
    };
    // clang-format on
    cases::set_up_by_kind_and_slot(ST05VS, rows);
}

// A row holds the kind, its reaction case, its motion case and the calls in the order they are
// made; returns written from P belong to the reaction case and those from S to the motion case.
// The common motion fits the same rule: case 1316 starts at 06099330, so its call returns at
// 06099336.
TEST(St05vsActor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no reaction case, the common motion", 84, 0, 0, {{game::F_0606943C, 0x06099336}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"kind P", 3, 552, 576, {{st05vs::F_0609A7AA, P + 558}, {st05vs::F_0609A34A, P + 564},
                                 {st05vs::F_0609A6B4, S + 582}, {st05vs::F_0609A73C, S + 588}}},
        {"kind Q", 4, 568, 592, {{st05vs::F_0609CACC, P + 574}, {st05vs::F_0609C5BC, P + 580},
                                 {st05vs::F_0609C9B4, S + 598}, {st05vs::F_0609CA64, S + 604}}},
        {"kind A", 5, 754, 784, {{st05vs::F_0609DF7A, P + 760}, {st05vs::F_0609D88E, P + 766},
                                 {st05vs::F_0609DE82, S + 790}, {st05vs::F_0609DEE8, S + 796}}},
        {"the special fighter", 6, 866, 896, {{st05vs::F_0609BAD8, P + 872}, {st05vs::F_0609B430, P + 878},
                                              {st05vs::F_0609BA0C, S + 902}, {st05vs::F_0609BA7A, S + 908}}},
        {"kind B", 7, 930, 960, {{st05vs::F_0609F67A, P + 936}, {st05vs::F_0609EFEC, P + 942},
                                 {st05vs::F_0609F590, S + 966}, {st05vs::F_0609F604, S + 972}}},
        {"the last GAME cases", 9, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"reaction 1026 runs none; motion 1316 the common", 10, 1026, 1316, {{game::F_0606943C, 0x06099336}}},
        {"interpreted twice and twice (case 204)", 11, 204, 1008, {{EMPTY, P + 210}, {EMPTY, P + 216},
                                                                  {EMPTY, S + 1014}, {EMPTY, S + 1020}}},
        {"interpreted once and once", 12, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once, 268 and 1040", 13, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
    };
    // clang-format on
    cases::kind_tables(ST05VS, rows);
}

// The recovery's sum is capped in 32 bits: a gauge at the top of the 16-bit range stays at its maximum
// instead of wrapping below zero (which would fire the effect).
TEST(St05vsActor, RecoveryNearTheTopStaysAtTheMaximum) {
    // Each row is the gauge, its maximum and the gauge after one frame. The first shows a plain
    // gain of 157 for a maximum of 9999. From 32767 even a gain of 1 would read as -32768 in 16
    // bits, pass as below the maximum and be stored, so the sum has to be compared at full width.
    // The last row starts at 99, one short of its maximum of 100.
    const std::tuple<int16_t, int16_t, int16_t> rows[] = {
        {0, 9999, 157}, {32767, 32767, 32767}, {32700, 32767, 32767}, {-1 + 100, 100, 100}};
    for (const auto &[value, max, after] : rows) {
        SCOPED_TRACE(value);
        actor_rig r;
        r.f.put16(A + act::STUN, (uint16_t)value);
        r.f.put16(A + act::STUN_MAX, (uint16_t)max);
        r.f.put16(A + act::TICKS, 32);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), after);
        // A second sign of a wrapped sum: this is the effect that a gauge below zero would start.
        EXPECT_EQ(r.count(game::F_06077FFC), 0u);
    }
}

// A frame that starts at its limit makes no sub-step: the accumulator drops by the limit and the boxes
// are registered from the loop's first test, with the actor's blocks.
TEST(St05vsActor, AFrameWithoutSubStepStillRegistersTheBoxes) {
    // Each row is the story event byte, the accumulator before and the accumulator after. With
    // event 1 the limit is 32 (40 leaves 8), with event 0 it is 31 (33 leaves 2). The row that
    // starts at exactly 32 shows that reaching the limit is enough to stop the loop.
    for (const auto &[event, acc, after] :
         {std::tuple{1, 32, 0}, std::tuple{1, 40, 8}, std::tuple{0, 33, 2}}) {
        SCOPED_TRACE(acc);
        actor_rig r;
        r.f.put8(k0::STORY_EVENT, (uint8_t)event);
        r.f.put8(A + act::SPEED, 2);
        r.f.put16(A + act::SUBSTEP, (uint16_t)acc);
        r.run();
        // This routine is called once for a sub-step, so its count stands for the number of
        // sub-steps begun.
        EXPECT_EQ(r.count(game::F_0606D66E), 0u);
        EXPECT_EQ((int16_t)r.f.get16(A + act::SUBSTEP), after);
        const auto boxes = overlay_calls_to(r.f, game::F_0606D782);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(gt_hex(boxes[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(boxes[0].r[5]), gt_hex(A + 120));
        EXPECT_EQ(gt_hex(boxes[0].r[6]), gt_hex(A + 76));
        EXPECT_EQ(gt_hex(boxes[0].r[7]), gt_hex(A + 100));
        // The boxes have two call sites. This one follows the loop's first test; after a finished
        // sub-step the call returns at 060993CC instead, as ret_boxes has it.
        EXPECT_EQ(gt_hex(boxes[0].pr), "06098CB2");
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
    }
}

// Entries inside the motion case, entered with the routine's frame and registers: each runs the rest of
// its case, then the frame's end, and returns through the frame.
TEST(St05vsActor, MotionEntriesInsideTheRoutine) {
    // r0 and r3 are the registers that an entry may take over from the code before it. At 06098DF2
    // R0 is the displacement of the kind byte; at 06099074 and 06099194 R3 is the routine to call.
    // 06099190 lies just before the latter and loads its own routine, so the R3 given there has no
    // effect.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r3;
        calls routines;
        bool clears;  // past the motion step: the check flags cleared
    };
    // An address that no case uses, so a call to it can only have come through R3.
    const uint32_t R = 0x06071230;
    // clang-format off
    const row rows[] = {
        {"the motion step, kind byte at R14 + R0", 0x06098DF2, 186, 0, {{game::F_0606943C, 0x06099336}}, true},
        {"the motion step from another byte", 0x06098DF2, 200, 0, {{EMPTY, S + 1014}, {EMPTY, S + 1020}}, true},
        {"case 264", 0x06098F14, 0, 0, {{EMPTY, S + 270}, {EMPTY, S + 276}}, true},
        {"a second call's argument only", 0x06098F5E, 0, 0, {}, true},
        {"its copy", 0x06099126, 0, 0, {}, true},
        {"case 408's second call", 0x06098FA8, 0, 0, {{game::F_06089186, S + 420}}, true},
        {"case 608's second call, to R3", 0x06099074, 0, R, {{R, S + 620}}, true},
        {"into case 672", 0x060990AA, 0, 0, {{EMPTY, S + 678}, {EMPTY, S + 684}}, true},
        {"case 736", 0x060990EC, 0, 0, {{EMPTY, S + 742}, {EMPTY, S + 748}}, true},
        {"case 896's second half", 0x06099190, 0, R, {{st05vs::F_0609BA7A, S + 908}}, true},
        {"a second call to R3", 0x06099194, 0, R, {{R, S + 908}}, true},
        {"into case 960", 0x060991CA, 0, 0, {{st05vs::F_0609F590, S + 966}, {st05vs::F_0609F604, S + 972}}, true},
        {"case 1008", 0x060991FC, 0, 0, {{EMPTY, S + 1014}, {EMPTY, S + 1020}}, true},
        {"past the motion step", 0x06099336, 0, 0, {}, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // The stub spoils R4, as a called routine may, so the code after it has to load its
            // argument again. EMPTY is covered by allow_miss instead, and the common motion stays
            // as the rig has it.
            if (a != EMPTY && a != game::F_0606943C) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        // Only the row with R0 = 200 reads this byte. Kind 83 selects the halfword at twice 83 in
        // the table, and the 1008 put there leads to the returns S + 1014 and S + 1020. With R0 =
        // 186 the step reads the actor's own kind, 84, and takes the common motion.
        r.f.put8(A + 200, 83);
        r.f.put16(st05vs::STEP_CASES + 2 * 83, 1008);
        r.f.put8(A + act::CHECKS, 0x33);
        // Far past the limit of 31 or 32, so the loop ends after the sub-step under way and the
        // counts below can be exact.
        r.f.put16(A + act::SUBSTEP, 100);
        // The last value of a ten-bit counter: the next step brings it to 0, not 1024.
        r.f.put16(A + act::TICKS, 1023);
        r.f.c.r[0] = w.r0;
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        // Compares routine and return address together, so a call made from the wrong copy of a
        // case fails too.
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.clears ? 0u : 0x33u);
        EXPECT_EQ(r.count(game::F_0606D66E), 0u) << "no further sub-step";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "the step counter wraps";
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 70u) << "the loop's exit";
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The reaction case 204 from 0609895A: the routine in R3, then the interpreted one; then the loop.
TEST(St05vsActor, ReactionCaseFromItsSecondInstruction) {
    const uint32_t R = 0x06071230;
    actor_rig r;
    r.f.allow_miss(EMPTY);
    // R4 is spoiled here as well, so the second call cannot rely on what the first left in it.
    r.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
    r.f.c.r[3] = R;
    r.enter(0x0609895A);
    r.expect_returned();
    // The entry is the jump itself: with its delay slot it takes four bytes, so the return is
    // 0609895E. The pair matches P + 210 and P + 216 in the case 204 row of KindTables.
    EXPECT_EQ(r.order({R, EMPTY}), (calls{{R, 0x0609895E}, {EMPTY, 0x06098964}}));
    EXPECT_EQ(r.count(game::F_0606D66E), 1u) << "one sub-step at speed 0";
    EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
}

// The set-up's inner entries: from the directory entry R4 + R3, a case's argument, case 708, and the
// character's status.
TEST(St05vsActor, SetUpEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        calls routines;
    };
    const row rows[] = {
        {"from the directory entry, kind 85", 0x06098276, {{game::F_0606F474, 0x06098648}}},
        {"a case's argument, then the end", 0x06098524, {{game::F_0606F474, 0x06098648}}},
        {"case 708", 0x06098582, {{EMPTY, U + 714}, {game::F_0606F474, 0x06098648}}},
        {"the character's status", 0x0609864E, {{game::F_0606F0E8, 0x06098654}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Kind 85 has no set-up routine of its own, so the calls recorded are those of the entry
        // under test and of the common end.
        actor_rig r(85, 0);
        r.f.allow_miss(EMPTY);
        // The response is the low halfword of this longword, 0x5678.
        r.f.put32(stage_actor_cases::PARAMS + 60, 0x12345678);
        r.f.put32(0x060C3010 + 0, 0x00210000);
        r.f.put32(0x060C3010 + 4, 0x00220000);
        r.f.put32(0x060C3010 + 8, 0x00230000);
        // R4 + R3 is 060C3010, where the three longwords above stand: the pattern table, the
        // animation and the boxes, in that order.
        r.f.c.r[4] = 0x060C3000;
        r.f.c.r[3] = 0x10;
        r.enter(w.entry);
        r.expect_returned();
        calls got;
        // The whole call list is compared, not a chosen few, so an extra call fails the row. The
        // last entry lies past the choice by slot and therefore calls F_0606F0E8, although the
        // same actor gets F_0606F474 from the others.
        for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, w.routines);
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u) << "state 1 from the next frame";
        // The response is stored before 0609864E, so entering there leaves it at 0.
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), w.entry == 0x0609864E ? 0u : 0x5678u);
        if (w.entry == 0x06098276) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::PATTERN_TABLE)), "00210000");
            EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "00220000");
            EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "00230000");
        }
    }
}

// The last pieces entered on their own: the continuation, the store and frame end, the drawing, the
// state advance, the jump to R0, the removal's pieces.
TEST(St05vsActor, LastPiecesEnteredOnTheirOwn) {
    // 06099380: the displacement only with R2 = 0 and no hold timer.
    for (const auto &[r2, hold, moved] :
         {std::tuple{0u, 0, true}, std::tuple{1u, 0, false}, std::tuple{0u, 2, false}}) {
        // Gives each row a label of its own: 0, 10 and 2.
        SCOPED_TRACE(r2 * 10 + hold);
        actor_rig e;
        // The frame's displacements are signed bytes in whole pixels, added to 16.16 positions:
        // 0xFE is -2 and gives FFFE0000, 3 gives 00030000.
        e.f.put8(A + act::FRAME_DX, 0xFE);
        e.f.put8(A + act::FRAME_DY, 3);
        e.f.put16(A + act::PAUSE, (uint16_t)hold);
        e.f.put16(A + act::SUBSTEP, 100);
        e.f.put16(A + act::TICKS, 1023);
        e.f.put8(A + act::REACTION, 7);
        e.f.c.r[2] = r2;
        e.enter(0x06099380);
        e.expect_returned();
        EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), moved ? "FFFE0000" : "00000000");
        EXPECT_EQ(gt_hex(e.f.get32(A + act::HEIGHT)), moved ? "00030000" : "00000000");
        EXPECT_EQ(e.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
        EXPECT_EQ(e.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(e.f.get16(A + act::SUBSTEP), 70u);
        const auto boxes = overlay_calls_to(e.f, game::F_0606D782);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(gt_hex(boxes[0].pr), "060993CC");
    }
    // 060993B8: the halfword R3 at R14 + R0, then the boxes, the flip bits and the drawing.
    actor_rig d;
    d.f.put8(A + act::FACING, 1);
    d.f.put8(A + act::FRAME_FLIP, 3);
    d.f.put8(A + act::BOX_PAT, 0x42);
    d.f.put16(A + act::COLOUR, 0x1234);
    // 184 is the displacement of SUBSTEP from the actor in R14, so the store lands there. The
    // value comes back unchanged, which shows that the limit is taken off before this entry.
    d.f.c.r[0] = 184, d.f.c.r[3] = 0xABCD;
    d.enter(0x060993B8);
    d.expect_returned();
    EXPECT_EQ(d.f.get16(A + act::SUBSTEP), 0xABCDu);
    // Facing 1 cancels one of the frame's two flip bits: 3 xor 1 is 2, which stands four bits up
    // as 0x20.
    EXPECT_EQ(d.f.get16(A + act::FLIP), 0x20u);
    EXPECT_EQ(d.f.get16(A + act::PATTERN), 0x42u);
    EXPECT_EQ(d.f.get16(A + act::DRAW_WORD), 0x1234u);
    EXPECT_EQ(d.count(game::F_0606D782), 1u);
    EXPECT_EQ(d.count(k0::F_0600F0A8), 1u);
    // 060993F0: the pattern from R0.
    actor_rig g;
    g.f.c.r[0] = 0x77;
    // Spoiled on purpose: an entry that trusted the caller's R5 and R6 would hand these on to the
    // placement.
    g.f.c.r[5] = g.f.c.r[6] = 0xDEAD;
    g.enter(0x060993F0);
    g.expect_returned();
    EXPECT_EQ(g.f.get16(A + act::PATTERN), 0x77u);
    const auto placed = overlay_calls_to(g.f, game::F_0606D2BC);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(gt_hex(placed[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(placed[0].r[5]), gt_hex(A + 120)) << "the blocks set afresh at the entry";
    EXPECT_EQ(gt_hex(placed[0].r[6]), gt_hex(A + 76));
    const auto draws = overlay_calls_to(g.f, k0::F_0600F0A8);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + 16));
    // The frame is nine words from the stack pointer up: MACL, PR, then R8 to R14, filled with
    // A5A50000 to A5A50008. Seeing word 8 in R14 and word 1 in PR at the call means that the
    // drawing is jumped to after the pop and returns straight to the routine's caller.
    EXPECT_EQ(gt_hex(draws[0].r[14]), "A5A50008") << "the frame popped before the drawing";
    EXPECT_EQ(gt_hex(draws[0].pr), "A5A50001");
    // 06099438: the next state; R0 = its value.
    actor_rig p(84, 2);
    p.enter(0x06099438);
    p.expect_returned();
    EXPECT_EQ(p.f.get16(A + act::STATE), 3u);
    EXPECT_EQ(p.f.c.r[0], 3u);
    EXPECT_TRUE(p.f.calls.empty());
    // 0609820C: a jump to R0, here the removal; 06099468 the removal itself.
    for (uint32_t entry : {0x0609820Cu, 0x06099468u}) {
        SCOPED_TRACE(gt_hex(entry));
        actor_rig q(84, 3);
        q.f.put8(A + act::SLOT, 2);
        // Each table has a longword per slot, so slot 2 is at offset 8. The 0xEE filling shows
        // that only this one is cleared and that slot 1, at offset 4, keeps its value.
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
            q.f.fill(t, t + 16, 0xEE);
        q.f.c.r[0] = 0x06099468;
        q.enter(entry);
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
            EXPECT_EQ(gt_hex(q.f.get32(t + 8)), "00000000");
            EXPECT_EQ(gt_hex(q.f.get32(t + 4)), "EEEEEEEE");
        }
        ASSERT_EQ(q.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(q.f.calls[0].pr), "0609948A");
        EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
        // All nine words of the frame, 36 bytes, are gone before the object is freed; R4 must
        // still hold the actor, since R14 is already the caller's.
        EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
        EXPECT_EQ(gt_hex(q.f.calls[1].r[4]), gt_hex(A));
    }
    // 06099482: the pattern R0 and the drawing through R3; 0609948E frees R4 after popping the frame
    // that is left once MACL is gone.
    actor_rig b;
    b.f.stub(0x06012350, [](sh2_ctx &) {});
    b.f.put16(A + act::PATTERN, 0x55);
    // R0 is stored as the pattern in place of 0x55, and R3 is the drawer, here a stub at an
    // address of the test's choosing.
    b.f.c.r[0] = 9, b.f.c.r[3] = 0x06012350;
    b.enter(0x06099482);
    EXPECT_EQ(b.f.get16(A + act::PATTERN), 9u);
    ASSERT_EQ(b.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(b.f.calls[0].addr), "06012350");
    EXPECT_EQ(gt_hex(b.f.calls[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(b.f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(b.f.calls[1].r[14]), "A5A50008");
    // MACL is the first word popped, which is why an entry at 0609948E, past that pop, finds only
    // eight words.
    EXPECT_EQ(gt_hex(b.f.c.macl), "A5A50000");
    actor_rig x;
    // Pushed from 7 down to 0, so word 0 ends on top and is popped first: PR gets 0, R8 gets 1 and
    // R14 gets 7. A frame with MACL still on it would shift them all by one.
    for (int k = 7; k >= 0; --k) x.f.push_arg(0x11110000u + k);
    x.f.c.r[4] = 0x060C5000;
    // Run without the actor rig, because this piece takes all it needs from the stack and from R4.
    x.f.run_raw(0x0609948E);
    const auto freed = overlay_calls_to(x.f, k0::F_060093FA);
    ASSERT_EQ(freed.size(), 1u);
    EXPECT_EQ(gt_hex(freed[0].r[4]), "060C5000");
    EXPECT_EQ(gt_hex(freed[0].pr), "11110000");
    EXPECT_EQ(gt_hex(freed[0].r[8]), "11110001");
    EXPECT_EQ(gt_hex(freed[0].r[14]), "11110007");
}

}  // namespace
