// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows (the stage's own kinds among them), then the entries inside the routine.
#include <gtest/gtest.h>

#include <tuple>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Checks the stage's actor routine against the addresses and tables of its module. The set-up and
// kind tests hand the shared cases the ST12VS record and rows that pair a kind and its case
// offsets with the calls expected, each with the return address it must leave in PR. The later
// tests enter the routine at inner addresses through the rig's frame and supply by hand the
// registers that the skipped code would have loaded. Where such a test can reach EMPTY, it has to
// allow that address as a miss first.
constexpr uint32_t EMPTY = st12vs::EMPTY_STEP;
constexpr uint32_t U = st12vs::SETUP_BASE, P = st12vs::PRE_BASE, S = st12vs::STEP_BASE;

// A case lies at its base plus the 16-bit offset in the matching table. The ret_ values are what
// PR holds at particular calls; a JSR leaves its own address plus 4 there, so each value names one
// call site. Two of them appear again as literals in the last test: 060993C8 for the boxes and
// 06099486 for the release's drawing.
const stage_actor ST12VS = {
    .m = &st12vs_module,
    .runtime = st12vs_runtime,
    .entry = st12vs::F_060981CC,
    .empty = EMPTY,
    .setup_cases = st12vs::SETUP_CASES,
    .pre_cases = st12vs::PRE_CASES,
    .step_cases = st12vs::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 558,
    .scale_routine = st12vs::F_0609FA24,
    .ret_object = 0x06098222,
    .ret_release_draw = 0x06099486,
    .ret_mod16 = 0x0609869C,
    .ret_mod24 = 0x060986CC,
    .ret_sound = 0x060986D6,
    .ret_spawn = 0x06098772,
    .ret_pad = 0x0609882C,
    .ret_divide_x = 0x06098666,
    .ret_divide_y = 0x06098678,
    .ret_timers = 0x06098DC6,
    .ret_checks = 0x06098DCE,
    .ret_load = 0x0609933E,
    .ret_boxes = 0x060993C8,
    .ret_place = 0x060993FC,
    .keeps_panel_entry = true,
};

// The phase is the state the actor starts in: 0 for the set-up, 1 for a running frame, 2 and 3 for
// the states tested in the last pieces. Kind 84, the default, has offsets 0 and 0 in KindTables
// and so runs just the common motion.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST12VS, kind, phase) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St12vsActor, ST12VS)

TEST(St12vsActor, SetUpByKindAndSlot) {
    // The byte before the status routine in each row picks it by its top bit: 0x80 and 0xFF expect
    // F474, while 0x00, 0x01 and 0x7F expect F0E8. Kinds 85 and 255 lie past the table and get no
    // set-up call, which also shows that 255 is not taken as -1.
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8, R474 = 0x06098646, R0E8 = 0x06098652;
    // clang-format off
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"case 226", 4, 226, st12vs::F_0609A038, U + 232, 0x00, F0E8, R0E8},
        {"case 316", 5, 316, st12vs::F_0609C844, U + 322, 0x7F, F0E8, R0E8},
        {"case 558, the scale 1.5", 6, 558, st12vs::F_0609FA24, U + 564, 0x80, F474, R474},
        {"case 608", 7, 608, st12vs::F_0609E7C4, U + 614, 0xFF, F474, R474},
        {"case 648", 8, 648, st12vs::F_0609B200, U + 654, 0x01, F0E8, R0E8},
        {"the last GAME kind", 9, 668, game::F_0608403C, U + 674, 0x80, F474, R474},
        {"an interpreted set-up", 10, 618, EMPTY, U + 624, 0x80, F474, R474},
        {"offset 616 reaches the same call", 11, 616, EMPTY, U + 624, 0x00, F0E8, R0E8},
        {"case 708 calls through R3", 12, 708, EMPTY, U + 714, 0x80, F474, R474},
        {"the last interpreted set-up", 13, 872, EMPTY, U + 878, 0x80, F474, R474},
        {"878 is the common tail", 14, 878, 0, 0, 0x80, F474, R474},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"kind 85: only the graphics and the status", 85, 186, 0, 0, 0x7F, F0E8, R0E8},
        {"kind 255 too", 255, 186, 0, 0, 0x80, F474, R474},
    };
    // clang-format on
    cases::set_up_by_kind_and_slot(ST12VS, rows);
}

// The stage's own set-ups run natively: each its parameter block and scale.
TEST(St12vsActor, OwnSetUpsGiveTheirBlocksAndScales) {
    // Case offset, parameter block and scale, where 0x100 is 1.0 and 0x180 is 1.5.
    const std::tuple<int16_t, uint32_t, uint16_t> rows[] = {
        {226, 0x0609358C, 0x100}, {316, 0x060937CC, 0x100}, {558, 0x06093BCC, 0x180},
        {608, 0x06093E4C, 0x100}, {648, 0x06093F4C, 0x100},
    };
    for (const auto &[d, params, scale] : rows) {
        SCOPED_TRACE(d);
        actor_rig r(7, 0);
        // Kind 7 is borrowed for each row: with two bytes per kind its table entry is at
        // SETUP_CASES + 14, and it is overwritten with the offset under test.
        r.f.put16(st12vs::SETUP_CASES + 2 * 7, (uint16_t)d);
        // None of the rows expects 0x55, so a set-up that leaves the scale alone fails.
        r.f.put16(A + act::SCALE, 0x55);
        // RESPONSE takes the low 16 bits of the long at offset 60. It can show 0xBEEF only if the
        // tail reads PARAMS after the set-up has stored the new block.
        r.f.put32(params + 60, 0x0000BEEF);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), gt_hex(params));
        EXPECT_EQ(r.f.get16(A + act::SCALE), scale);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0xBEEFu) << "the tail reads the new block";
        EXPECT_TRUE(r.f.misses.empty());
    }
}

// The two numbers after the kind are its per-frame and sub-step offsets. A call takes 6 bytes, a
// load, a JSR and its delay slot, so offset 172 returns at P + 178 and P + 184. An offset inside a
// case runs what is left of it: 210 is 204 + 6, so it makes just the second call, which returns at
// P + 216.
TEST(St12vsActor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame case, the common motion", 84, 0, 0, {{game::F_0606943C, 0x06099332}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"kind D", 3, 236, 248, {{st12vs::F_0609A90A, P + 242}, {st12vs::F_0609A3CE, P + 248},
                                 {st12vs::F_0609A7E0, S + 254}, {st12vs::F_0609A8AC, S + 260}}},
        {"kind A", 4, 368, 392, {{st12vs::F_0609E3AA, P + 374}, {st12vs::F_0609DEEC, P + 380},
                                 {st12vs::F_0609E298, S + 398}, {st12vs::F_0609E2F0, S + 404}}},
        {"kind E", 5, 722, 752, {{st12vs::F_060A0F6E, P + 728}, {st12vs::F_060A0AB4, P + 734},
                                 {st12vs::F_060A0E94, S + 758}, {st12vs::F_060A0F0C, S + 764}}},
        {"kind B", 6, 802, 832, {{st12vs::F_0609F560, P + 808}, {st12vs::F_0609EFEE, P + 814},
                                 {st12vs::F_0609F496, S + 838}, {st12vs::F_0609F502, S + 844}}},
        {"kind C, its motion step through R3", 7, 866, 896,
         {{st12vs::F_0609C0A8, P + 872}, {st12vs::F_0609BA00, P + 878},
          {st12vs::F_0609BFDC, S + 902}, {st12vs::F_0609C04A, 0x06099194}}},
        {"GAME's 408, its motion step through R2", 8, 400, 408,
         {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
          {game::F_0608911C, S + 414}, {game::F_06089186, 0x06098FAC}}},
        {"the last GAME cases", 9, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"per-frame 1026 runs none; sub-step 1316 the common", 10, 1026, 1316,
         {{game::F_0606943C, 0x06099332}}},
        {"interpreted twice and twice (case 204)", 11, 204, 1008, {{EMPTY, P + 210}, {EMPTY, P + 216},
                                                                  {EMPTY, S + 1014}, {EMPTY, S + 1020}}},
        {"interpreted once and once", 12, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"offset 210 is the second call of case 204; 672 its pair", 13, 210, 672,
         {{EMPTY, P + 216}, {EMPTY, S + 678}, {EMPTY, S + 684}}},
        {"sub-step offset 620 calls nothing", 14, 268, 620, {{EMPTY, P + 274}}},
        {"offset 342 runs case 344", 15, 278, 342, {{EMPTY, P + 284}, {EMPTY, S + 350}, {EMPTY, S + 356}}},
        {"offset 798 runs case 800", 16, 584, 798, {{EMPTY, P + 590},
                                                   {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
    };
    // clang-format on
    cases::kind_tables(ST12VS, rows);
}

// Entries inside the sub-step cases, entered with the routine's frame and registers: each runs the rest
// of its case, clears the check flags, then the sub-step's end and the frame's end, and returns through
// the frame.
TEST(St12vsActor, SubStepEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;
    };
    // Case 1008's second call returns at S + 1020 in one row and at 06099204 in another, so S is
    // 06098E08. That makes 06098F14 offset 268, four bytes into case 264: the delay slot of its
    // first JSR, from which only the second call is left, returning at 06098F1C.
    const uint32_t R = 0x06071230;
    // clang-format off
    const row rows[] = {
        {"the sub-step case of the kind byte", 0x06098DF2, 0, 0, {{EMPTY, S + 1014}, {EMPTY, S + 1020}}},
        {"case 264's delay slot: its second call", 0x06098F14, 0, 0, {{EMPTY, 0x06098F1C}}},
        {"into case 344", 0x06098F5E, 0, 0, {{EMPTY, 0x06098F66}, {EMPTY, 0x06098F6C}}},
        {"case 408's second call, to R2", 0x06098FA8, R, 0, {{R, 0x06098FAC}}},
        {"past the calls", 0x06099074, 0, 0, {}},
        {"case 672 from R2", 0x060990AA, R, 0, {{R, 0x060990AE}, {EMPTY, 0x060990B4}}},
        {"case 736's delay slot", 0x060990EC, 0, 0, {{EMPTY, 0x060990F4}}},
        {"into case 800", 0x06099126, 0, 0, {{game::F_0608CF10, 0x0609912E}, {game::F_0608CF8C, 0x06099134}}},
        {"case 896's second call, to R3", 0x06099190, 0, R, {{R, 0x06099194}}},
        {"past the calls, its copy", 0x06099194, 0, 0, {}},
        {"case 960 from R2", 0x060991CA, R, 0, {{R, 0x060991CE}, {EMPTY, 0x060991D4}}},
        {"case 1008's delay slot", 0x060991FC, 0, 0, {{EMPTY, 0x06099204}}},
        {"the sub-step's end", 0x06099336, 0, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(83);
        r.f.allow_miss(EMPTY);
        // The stubs leave rubbish in R4, as a callee may, so the code after a call has to load it
        // again. EMPTY gets no stub and passes through allow_miss.
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        // The first row's entry looks up the case of the kind byte, and 1008 is what it must find
        // for kind 83. The other entries lie past that lookup.
        r.f.put16(st12vs::STEP_CASES + 2 * 83, 1008);
        // The flags are cleared between a case's calls and the sub-step's end, so the entry at
        // 06099336 is the one that keeps 0x33.
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.put16(A + act::TICKS, 1023);
        // The entries that sit on a JSR through R2 or R3 come after the load of that register, so
        // the row has to supply the target.
        r.f.c.r[2] = w.r2;
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.entry == 0x06099336 ? 0x33u : 0u);
        // F_0606D66E is called when a sub-step begins from its head, so a count of 0 means that
        // the loop did not start another. The step in progress still costs 30, which takes SUBSTEP
        // from 100 to 70.
        EXPECT_EQ(r.count(game::F_0606D66E), 0u) << "no further sub-step";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "the step counter wraps";
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 70u) << "the loop's exit";
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// A sub-step from its head (R5 = the accumulator + 32), and the sub-step's end past the frame timer's
// test: the displacement only while the hold timer is 0.
TEST(St12vsActor, SubStepHeadAndDisplacementEntries) {
    actor_rig h;
    // The 32 is already added at this point, so 40 stands for an accumulator of 8. The head stores
    // it in SUBSTEP itself.
    h.f.c.r[5] = 40;
    h.enter(0x06098DB8);
    h.expect_returned();
    EXPECT_EQ(h.count(game::F_0606D66E), 1u);
    EXPECT_EQ(h.f.get16(A + act::SUBSTEP), 10u) << "40 stored, one step of 30 taken off";
    EXPECT_EQ(h.count(game::F_0606943C), 1u);
    for (const auto &[hold, moved] : {std::tuple{0, true}, std::tuple{2, false}}) {
        SCOPED_TRACE(hold);
        actor_rig e;
        // The frame's displacement bytes are signed whole units: 0xFE is -2 and moves X to
        // FFFE0000, and 3 moves the height to 00030000.
        e.f.put8(A + act::FRAME_DX, 0xFE);
        e.f.put8(A + act::FRAME_DY, 3);
        e.f.put16(A + act::FRAME_TIMER, 5);  // the entry lies past the timer's test
        // A hold of 2 stops just the displacement. The reaction is still cleared, and the step
        // counter and accumulator end as they do with a hold of 0.
        e.f.put16(A + act::PAUSE, (uint16_t)hold);
        e.f.put16(A + act::SUBSTEP, 100);
        e.f.put8(A + act::REACTION, 7);
        e.enter(0x06099380);
        e.expect_returned();
        EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), moved ? "FFFE0000" : "00000000");
        EXPECT_EQ(gt_hex(e.f.get32(A + act::HEIGHT)), moved ? "00030000" : "00000000");
        EXPECT_EQ(e.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(e.f.get16(A + act::TICKS), 2u);
        EXPECT_EQ(e.f.get16(A + act::SUBSTEP), 70u);
        EXPECT_EQ(e.count(game::F_0606D6DE), 0u) << "the frame was loaded before the entry";
    }
}

// The per-frame case 204's second call from 0609895A, then the sub-step decision.
TEST(St12vsActor, PerFrameCaseFromItsSecondCall) {
    actor_rig r;
    r.f.allow_miss(EMPTY);
    // The entry is P + 210, the start of the second call's load, JSR and delay slot, so PR is 6
    // bytes on at 06098960. It lies past the table lookup, so it does not matter that the rig's
    // kind 84 has no per-frame case.
    r.enter(0x0609895A);
    r.expect_returned();
    EXPECT_EQ(r.order({EMPTY}), (calls{{EMPTY, 0x06098960}}));
    EXPECT_EQ(r.count(game::F_0606D66E), 1u) << "one sub-step at speed 0";
    EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
    // From the routine's start, the sub-step loop's registers as its callees see them: R10 the
    // sub-steps begun, R9 = 32.
    actor_rig s;
    s.run();
    const auto timers = st12vs_calls_to(s.f, game::F_0606D66E);
    // An ASSERT, because with an empty list the indexing below would read past the end.
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].r[10], 1u);
    EXPECT_EQ(timers[0].r[9], 32u);
}

// The set-up's inner entries: from the directory (R4, R2), offset 616, the call through R3 and the
// character's status through R2.
TEST(St12vsActor, SetUpEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        calls routines;
    };
    // The call through R3 at 06098582 returns 4 bytes on, at U + 714, so U is 060982BC. The entry
    // 06098524 is then U + 616, just ahead of case 618, whose call returns at U + 624.
    const uint32_t R = 0x06071230;
    const row rows[] = {
        {"from the directory, kind 85", 0x06098276, {{game::F_0606F474, 0x06098646}}},
        {"offset 616", 0x06098524, {{EMPTY, U + 624}, {game::F_0606F474, 0x06098646}}},
        {"the call through R3", 0x06098582, {{R, U + 714}, {game::F_0606F474, 0x06098646}}},
        {"the status through R2", 0x0609864E, {{R, 0x06098652}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Kind 85 has no set-up case, so the entry at the directory goes on to the status call
        // alone. The other entries lie past that decision.
        actor_rig r(85, 0);
        r.f.allow_miss(EMPTY);
        // The stub spoils R4, so the status call after it sees the actor there only if the routine
        // loads R4 again.
        r.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.put32(stage_actor_cases::PARAMS + 60, 0x12345678);
        // A directory entry is 16 bytes, so kind 85 starts 0x550 in: the animation is read from
        // 060C3554 and the boxes from 060C3558. The pattern table's address is in R2 by the time
        // of this entry, so it is passed in the register.
        r.f.put32(0x060C3000 + 16 * 85 + 4, 0x00220000);
        r.f.put32(0x060C3000 + 16 * 85 + 8, 0x00230000);
        r.f.c.r[4] = 0x060C3000;
        r.f.c.r[2] = w.entry == 0x06098276 ? 0x00210000 : R;
        r.f.c.r[3] = R;
        r.enter(w.entry);
        r.expect_returned();
        // The whole log is compared here, not a selection by address, so an extra call fails the
        // row too.
        calls got;
        for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, w.routines);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u) << "state 1 from the next frame";
        // The entry at 0609864E lies past the copy of the response word, which therefore stays 0.
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), w.entry == 0x0609864E ? 0u : 0x5678u);
        if (w.entry == 0x06098276) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::PATTERN_TABLE)), "00210000") << "R2";
            EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "00220000") << "R4's directory";
            EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "00230000");
        }
    }
}

// The last pieces entered on their own: the boxes and the drawing, the placement, the next state, the
// idle states' exit and the release's two halves.
TEST(St12vsActor, LastPiecesEnteredOnTheirOwn) {
    // 060993B8: the boxes from R7, the flip bits over all eight bits, the pattern, then the drawing.
    actor_rig d;
    // The flip word is the exclusive or of facing and frame flip, shifted left by 4: 0x81 and 3
    // give 0x82, then 0x820. A facing cut to its lowest bit would lose the 0x800.
    d.f.put8(A + act::FACING, 0x81);
    d.f.put8(A + act::FRAME_FLIP, 3);
    d.f.put8(A + act::BOX_PAT, 0x42);
    d.f.put16(A + act::COLOUR, 0x1234);
    // The piece adds 100 to R7 to reach the boxes, so R7 must hold the actor itself on entry.
    d.f.c.r[7] = A;
    d.enter(0x060993B8);
    d.expect_returned();
    EXPECT_EQ(d.f.get16(A + act::FLIP), 0x820u);
    EXPECT_EQ(d.f.get16(A + act::PATTERN), 0x42u);
    EXPECT_EQ(d.f.get16(A + act::DRAW_WORD), 0x1234u);
    const auto boxes = st12vs_calls_to(d.f, game::F_0606D782);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(gt_hex(boxes[0].r[7]), gt_hex(A + 100));
    EXPECT_EQ(gt_hex(boxes[0].pr), "060993C8");
    EXPECT_EQ(d.count(k0::F_0600F0A8), 1u);
    // 060993F0: the draw word from R14 + R0, the placement with the blocks the entry holds.
    actor_rig g;
    g.f.put16(A + 160, 0x0777);
    // R0 is the offset of the word to copy, here the mark at 160. R5 and R6 must reach the
    // placement unchanged, while R4 arrives there 16 bytes further on.
    g.f.c.r[0] = 160, g.f.c.r[4] = A, g.f.c.r[5] = A + 120, g.f.c.r[6] = A + 76;
    g.enter(0x060993F0);
    g.expect_returned();
    EXPECT_EQ(g.f.get16(A + act::DRAW_WORD), 0x777u);
    const auto placed = st12vs_calls_to(g.f, game::F_0606D2BC);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(gt_hex(placed[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(placed[0].r[5]), gt_hex(A + 120));
    EXPECT_EQ(gt_hex(placed[0].r[6]), gt_hex(A + 76));
    const auto draws = st12vs_calls_to(g.f, k0::F_0600F0A8);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(gt_hex(draws[0].r[14]), "A5A50008") << "the frame popped before the drawing";
    // PR is the frame's own word, so the drawing is jumped to and returns straight to the
    // routine's caller.
    EXPECT_EQ(gt_hex(draws[0].pr), "A5A50001");
    // 06099434: the next state; 0609820C: the exit alone.
    for (const auto &[entry, after] : {std::tuple{0x06099434u, 3u}, std::tuple{0x0609820Cu, 2u}}) {
        SCOPED_TRACE(gt_hex(entry));
        // Both entries start from state 2: the first moves it on to 3, the second leaves it, and
        // neither makes a call.
        actor_rig p(84, 2);
        p.enter(entry);
        p.expect_returned();
        EXPECT_EQ(p.f.get16(A + act::STATE), after);
        EXPECT_TRUE(p.f.calls.empty());
    }
    // 06099464: the whole release; 06099482: from the blank sprite's drawing on.
    for (uint32_t entry : {0x06099464u, 0x06099482u}) {
        SCOPED_TRACE(gt_hex(entry));
        actor_rig q(84, 3);
        // The tables hold four bytes per slot, so slot 2 is at +8. Slot 1 at +4 must keep its 0xEE
        // bytes, which catches a clear of the wrong entry.
        q.f.put8(A + act::SLOT, 2);
        q.f.put16(A + act::PATTERN, 0x55);
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
            q.f.fill(t, t + 16, 0xEE);
        q.enter(entry);
        // The second entry lies past the clearing of the two tables and of the pattern, so just
        // the drawing and the free are left to it.
        const bool whole = entry == 0x06099464u;
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS}) {
            EXPECT_EQ(gt_hex(q.f.get32(t + 8)), whole ? "00000000" : "EEEEEEEE");
            EXPECT_EQ(gt_hex(q.f.get32(t + 4)), "EEEEEEEE");
        }
        EXPECT_EQ(gt_hex(q.f.get32(k0::STORY_PANEL_TABLE + 8)), "EEEEEEEE") << "the panel entry stays";
        EXPECT_EQ(q.f.get16(A + act::PATTERN), whole ? 0u : 0x55u);
        ASSERT_EQ(q.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(q.f.calls[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(q.f.calls[0].pr), "06099486");
        EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
        // The frame is nine words, R8 to R14, PR and MACL, and 9 * 4 is 36. Its marks count up
        // from A5A50000 for MACL and A5A50001 for PR, which puts A5A50008 in R14.
        EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
        EXPECT_EQ(gt_hex(q.f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(q.f.calls[1].r[14]), "A5A50008");
        EXPECT_EQ(gt_hex(q.f.c.macl), "A5A50000");
    }
    // 0609948E: R8 to R14 popped (R8 on top), then on to R2 with R4 as it is.
    actor_rig x;
    for (int k = 6; k >= 0; --k) x.f.push_arg(0x11110000u + k);
    // No actor is loaded in this piece, so an address other than A shows that R4 reaches the free
    // as it came in. PR and MACL are not popped here, hence seven words and not nine.
    x.f.c.r[4] = 0x060C5000;
    x.f.c.r[2] = k0::F_060093FA;
    x.f.run_raw(0x0609948E);
    const auto freed = st12vs_calls_to(x.f, k0::F_060093FA);
    ASSERT_EQ(freed.size(), 1u);
    EXPECT_EQ(gt_hex(freed[0].r[4]), "060C5000");
    EXPECT_EQ(gt_hex(freed[0].r[8]), "11110000");
    EXPECT_EQ(gt_hex(freed[0].r[14]), "11110006");
}

}  // namespace
