// The inner entries of ST131.BIN's actor routine (guest/common/stage_st131_actor.cpp), which other stages
// hold at the same addresses with their own kind tables: each entered with the routine's frame and
// registers. Each holder's test gives its `stage_actor` record and runs these cases.
#pragma once
#include <gtest/gtest.h>

#include "stage/actor_cases.h"

namespace st131_actor_cases {

using namespace stage_actor_cases;

// Entries inside the sub-step cases, entered with the routine's frame and registers: each runs the rest
// of its case, clears the check flags, then the sub-step's end and the frame's end, and returns through
// the frame.
inline void sub_step_entries_inside_the_routine(const stage_actor &K) {
    // R2 and R3 carry what an earlier instruction of the case would have loaded, because an entry
    // past that load finds the routine's address already in the register. Each pair in routines is
    // the called address and its return point, which on the SH-2 lies four bytes past the call
    // instruction, after the delay slot.
    struct row {
        const char *name;
        // The addresses follow from the case offsets. Case 672 starts at 0x06099074, so case 576
        // starts 96 bytes earlier, at 0x06099014. Entering at 0x06099018 lands in the delay slot
        // of its first call, so that call is skipped and the second returns at 0x06099020.
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;
    };
    // Rows that pass this address without listing a call to it show that the code reloads the
    // register first: case 720's second call reaches the empty routine although R2 and R3 both
    // hold this one.
    const uint32_t R = 0x06071230;
    // clang-format off
    const row rows[] = {
        {"the dispatch on the kind byte", 0x06098DB8, 0, 0, {{K.empty, K.step_base + 1014}, {K.empty, K.step_base + 1020}}},
        {"case 184's second call", 0x06098E92, 0, 0, {{game::F_0608077A, 0x06098E98}}},
        {"case 312's second call, through R2", 0x06098F14, R, 0, {{R, 0x06098F18}}},
        {"case 392 from its first call, through R2", 0x06098F5E, R, 0, {{R, 0x06098F62}, {K.empty, 0x06098F68}}},
        {"case 576's delay slot: its second call", 0x06099018, R, R, {{K.empty, 0x06099020}}},
        {"case 672 whole", 0x06099074, 0, 0, {{K.empty, 0x0609907A}, {K.empty, 0x06099080}}},
        {"case 720's second call", 0x060990AA, R, R, {{K.empty, 0x060990B0}}},
        {"case 784's second call, through R2", 0x060990EC, R, 0, {{R, 0x060990F0}}},
        {"case 848 from its first call, through R3", 0x06099126, 0, R, {{R, 0x0609912A}, {K.empty, 0x06099130}}},
        {"past case 944's calls", 0x06099190, R, R, {}},
        {"case 960 whole", 0x06099194, 0, 0, {{K.empty, 0x0609919A}, {K.empty, 0x060991A0}}},
        {"case 1008's second call", 0x060991CA, R, R, {{K.empty, 0x060991D0}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K, 83);
        // The empty routine is interpreted instead of stubbed, so a call to it must be allowed
        // explicitly.
        r.f.allow_miss(K.empty);
        // R4 belongs to the callee under the SH calling convention. Spoiling it makes the test
        // fail if the rest of the step still addresses the actor through R4.
        r.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.stub(game::F_0608077A, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // The case table holds halfwords, so the offset for 83 is at byte 166. Setting it to 1008
        // gives the dispatch row a case with two calls, which return 6 and 12 bytes into the case,
        // at 1014 and 1020. The other rows enter past the dispatch.
        r.f.put16(K.step_cases + 2 * 83, 1008);
        r.f.put8(A + act::CHECKS, 0x33);
        // A count this high lets the loop end after the current sub-step; it leaves the loop as
        // 70, 30 less.
        r.f.put16(A + act::SUBSTEP, 100);
        // The highest value before the wrap: one more sub-step makes 1024, which must be stored as
        // 0.
        r.f.put16(A + act::TICKS, 1023);
        r.f.c.r[2] = w.r2;
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        // Compares the order of the calls as well as their return points. Calls to other routines
        // are left out here and counted separately below.
        EXPECT_EQ(r.order({K.empty, R, game::F_0608077A}), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
        EXPECT_EQ(r.count(game::F_0606D66E), 0u) << "no further sub-step";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "the step counter wraps";
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 70u) << "the loop's exit";
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The mirror entry negates the halfword at R14 + R0 and the X displacement; the frame end's entry stores
// R3 at R14 + R0 and goes on from the boxes.
inline void mirror_and_frame_end_entries(const stage_actor &K) {
    // The entry takes the field to negate from R0, an offset from the actor in R14. FRAME_X goes
    // from 5 to -5, stored as 0xFFFB. The X step of 2 becomes -2.0 in 16.16, 0xFFFE0000, while the
    // height step 0xFF is read as signed -1 and gives 0xFFFF0000.
    rig m(K);
    m.f.put16(A + act::FRAME_X, 5);
    m.f.put8(A + act::FRAME_DX, 2);
    m.f.put8(A + act::FRAME_DY, 0xFF);
    m.f.put16(A + act::SUBSTEP, 100);
    m.f.c.r[0] = act::FRAME_X;
    m.enter(0x06099336);
    m.expect_returned();
    EXPECT_EQ(m.f.get16(A + act::FRAME_X), 0xFFFBu);
    EXPECT_EQ(gt_hex(m.f.get32(A + act::X)), "FFFE0000") << "the negated displacement";
    EXPECT_EQ(gt_hex(m.f.get32(A + act::HEIGHT)), "FFFF0000") << "the height's is not negated";
    EXPECT_EQ(m.f.get16(A + act::TICKS), 2u);
    EXPECT_EQ(m.count(game::F_0606D6DE), 0u) << "the frame was loaded before the entry";

    // This entry lies past the sub-step loop, so no timer call may follow. It goes on to the
    // boxes, the flip, the pattern and the drawing word.
    rig e(K);
    e.f.put8(A + act::FACING, 0x81);
    e.f.put8(A + act::FRAME_FLIP, 3);
    e.f.put8(A + act::BOX_PAT, 0x42);
    e.f.put16(A + act::COLOUR, 0x1234);
    // The store is a halfword, so the upper half of R3 must be dropped: 0x70019 leaves 0x19 in
    // SUBSTEP.
    e.f.c.r[0] = act::SUBSTEP, e.f.c.r[3] = 0x70019;
    e.enter(0x06099380);
    e.expect_returned();
    EXPECT_EQ(e.f.get16(A + act::SUBSTEP), 0x19u);
    // The facing and the frame's flip are combined by exclusive or and moved up four bits: 0x81 ^
    // 3 is 0x82, which gives 0x820.
    EXPECT_EQ(e.f.get16(A + act::FLIP), 0x820u);
    EXPECT_EQ(e.f.get16(A + act::PATTERN), 0x42u);
    EXPECT_EQ(e.f.get16(A + act::DRAW_WORD), 0x1234u);
    const auto boxes = calls_of(e.f, game::F_0606D782);
    ASSERT_EQ(boxes.size(), 1u);
    // The actor offsets handed over for the boxes are fixed: 120 in R5, 76 in R6 and 100 in R7.
    EXPECT_EQ(gt_hex(boxes[0].r[5]), gt_hex(A + 120));
    EXPECT_EQ(gt_hex(boxes[0].r[6]), gt_hex(A + 76));
    EXPECT_EQ(gt_hex(boxes[0].r[7]), gt_hex(A + 100));
    EXPECT_EQ(e.count(game::F_0606D66E), 0u);
}

// The per-frame case 252's delay slot from 0609895A: its second call skipped, then the sub-step loop.
inline void per_frame_case_from_its_second_calls_slot(const stage_actor &K) {
    rig r(K);
    r.f.allow_miss(K.empty);
    // Starting in the delay slot runs the slot's instruction without the call before it, so the
    // empty routine must not be seen although a call to it is allowed.
    r.enter(0x0609895A);
    r.expect_returned();
    EXPECT_EQ(r.count(K.empty), 0u);
    EXPECT_EQ(r.count(game::F_0606D66E), 1u) << "one sub-step at speed 0";
    const auto timers = calls_of(r.f, game::F_0606D66E);
    // R10 is the sub-step count and already reads 1 during the first sub-step's timer call; R9
    // holds 32 at that point.
    EXPECT_EQ(timers[0].r[10], 1u);
    EXPECT_EQ(timers[0].r[9], 32u);
    EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
}

// The set-up's inner entries: the defaults from R2 and R0, the dispatch by T, case 668, case 758's slot,
// and the running frame from the Y scale's store.
inline void set_up_entries_inside_the_routine(const stage_actor &K) {
    rig d(K, 84, 0);
    d.f.put8(A + act::SLOT, 9);
    // The table at 0x060C3000 has 16 bytes for each index, so entry 84 starts at byte 1344. Its
    // first three longwords must end up as the actor's pattern table, animation and boxes.
    d.f.put32(0x060C3000 + 16 * 84, 0x00210000);
    d.f.put32(0x060C3000 + 16 * 84 + 4, 0x00220000);
    d.f.put32(0x060C3000 + 16 * 84 + 8, 0x00230000);
    d.f.put16(K.setup_cases + 2 * 84, 878);
    // A nonzero start value, so that the zero expected later proves a store.
    d.f.put16(A + act::SUBSTEP, 7);
    // The entry finds the destination offset in R0, the value in R2 and the table's base in R4. It
    // first stores 3 in BIT; the later copy of the slot number then replaces it with 9.
    d.f.c.r[0] = act::BIT, d.f.c.r[2] = 3, d.f.c.r[4] = 0x060C3000;
    d.enter(0x0609820C);
    d.expect_returned();
    EXPECT_EQ(d.f.get8(A + act::BIT), 9u) << "stored from R2, then again from the slot";
    EXPECT_EQ(d.f.get16(A + act::STRETCH_X), 1u) << "R11 as the entry finds it";
    EXPECT_EQ(d.f.get16(A + act::SUBSTEP), 0u);
    EXPECT_EQ(d.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(d.f.get8(A + act::FRAME_LEN), 8u);
    EXPECT_EQ(gt_hex(d.f.get32(A + act::PATTERN_TABLE)), "00210000");
    EXPECT_EQ(gt_hex(d.f.get32(A + act::ANIM)), "00220000");
    EXPECT_EQ(gt_hex(d.f.get32(A + act::BOXES)), "00230000");
    EXPECT_EQ(d.f.get16(A + act::STATE), 1u);

    // T is the SH-2 condition bit that the dispatch branches on; the entries past the dispatch
    // leave it clear. All four rows end in the same last call, which returns at 0x0609860E.
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        calls routines;
    };
    const row rows[] = {
        {"the dispatch, T set: no case", 0x06098276, true, {{game::F_0606F474, 0x0609860E}}},
        {"the dispatch, T clear: case 186",
         0x06098276,
         false,
         {{game::F_0607EEA4, K.setup_base + 192}, {game::F_0606F474, 0x0609860E}}},
        {"case 668",
         0x06098524,
         false,
         {{game::F_0608403C, K.setup_base + 674}, {game::F_0606F474, 0x0609860E}}},
        {"case 758's slot: the call skipped", 0x06098582, false, {{game::F_0606F474, 0x0609860E}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K, 7, 0);
        r.f.stub(game::F_0607EEA4, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.stub(game::F_0608403C, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // Entry 7 of the halfword table, at byte 14, selects case 186. Its call returns 6 bytes
        // into the case, at 192. With T set the table is not followed and this call must be
        // absent.
        r.f.put16(K.setup_cases + 2 * 7, 186);
        // Only the low half of this longword may reach RESPONSE, hence 0x5678.
        r.f.put32(PARAMS + 60, 0x12345678);
        r.f.c.r[0] = 7;
        r.f.c.t = w.t;
        r.enter(w.entry);
        r.expect_returned();
        calls got;
        for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, w.routines);
        // The first stub leaves 0xDEAD in R4, so the last call sees the actor only if the routine
        // loads R4 again.
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5678u);
    }

    // 0609864E: R0 stored at R14 + R1; a held frame (R4 the hold byte) only flips, places and draws.
    rig h(K);
    // The story pause and the actor's own pause of 3 are both set. The count must still be 3
    // afterwards, so a held frame does not use it up.
    h.f.put8(k0::STORY_PAUSE, 1);
    h.f.put8(A + act::FACING, 0x81);
    h.f.put8(A + act::FRAME_FLIP, 2);
    h.f.put16(A + act::PAUSE, 3);
    h.f.c.r[0] = 0x0123, h.f.c.r[1] = act::SCALE_Y, h.f.c.r[4] = k0::STORY_PAUSE;
    h.enter(0x0609864E);
    h.expect_returned();
    EXPECT_EQ(h.f.get16(A + act::SCALE_Y), 0x0123u);
    EXPECT_EQ(h.f.get16(A + act::FLIP), 0x830u) << "(0x81 ^ 2) x 16 within 0x0FF0";
    EXPECT_EQ(h.f.get16(A + act::PAUSE), 3u);
    EXPECT_EQ(h.count(game::F_0606D044), 0u);
    EXPECT_EQ(h.count(game::F_0606D2BC), 1u);
    EXPECT_EQ(h.count(k0::F_0600F0A8), 1u);
}

// The last pieces entered on their own: the placement, the next state and the release's two halves.
inline void last_pieces_entered_on_their_own(const stage_actor &K) {
    // The placement is entered with its inputs in registers: the pattern in R0, the actor in R4
    // and the two box addresses in R5 and R6.
    rig g(K);
    g.f.put16(A + act::COLOUR, 0x0777);
    g.f.c.r[0] = 0x42, g.f.c.r[4] = A, g.f.c.r[5] = A + 120, g.f.c.r[6] = A + 76;
    g.enter(0x060993B8);
    g.expect_returned();
    EXPECT_EQ(g.f.get16(A + act::PATTERN), 0x42u);
    EXPECT_EQ(g.f.get16(A + act::DRAW_WORD), 0x777u);
    const auto draws = calls_of(g.f, k0::F_0600F0A8);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + 16));
    // The drawing is reached by a jump after the frame is restored. R14 and PR therefore hold the
    // caller's marker values, and the drawing returns straight to that caller.
    EXPECT_EQ(gt_hex(draws[0].r[14]), "A5A50008") << "the frame popped before the drawing";
    EXPECT_EQ(gt_hex(draws[0].pr), "A5A50001");

    // This entry just advances the state, from 2 to 3, with no call made.
    rig p(K, 84, 2);
    p.enter(0x06099400);
    p.expect_returned();
    EXPECT_EQ(p.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(p.f.calls.empty());

    // 06099430: the whole release; 0609944C: from the displayed frame R0 and the drawer R3 on.
    const uint32_t R = 0x06071230;
    // The first entry also clears the actor's place in the three story tables, zeroes the pattern
    // and picks the drawing routine itself. The second starts after that work, so the tables keep
    // their fill and R0 and R3 supply the pattern and the routine.
    for (uint32_t entry : {0x06099430u, 0x0609944Cu}) {
        SCOPED_TRACE(gt_hex(entry));
        rig q(K, 84, 3);
        q.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        q.f.put8(A + act::SLOT, 2);
        q.f.put16(A + act::PATTERN, 0x55);
        // Slot 2 of a longword table is at byte 8. The 0xEE fill shows that this entry alone is
        // cleared, with the neighbour at byte 4 unchanged.
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
            q.f.fill(t, t + 16, 0xEE);
        q.f.c.r[0] = 0x66, q.f.c.r[3] = R, q.f.c.r[4] = A;
        q.enter(entry);
        const bool whole = entry == 0x06099430u;
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
            EXPECT_EQ(gt_hex(q.f.get32(t + 8)), whole ? "00000000" : "EEEEEEEE");
            EXPECT_EQ(gt_hex(q.f.get32(t + 4)), "EEEEEEEE");
        }
        EXPECT_EQ(q.f.get16(A + act::PATTERN), whole ? 0u : 0x66u);
        ASSERT_EQ(q.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(q.f.calls[0].addr), gt_hex(whole ? k0::F_0600F0A8 : R));
        EXPECT_EQ(gt_hex(q.f.calls[0].r[4]), gt_hex(A + 16));
        // Both entries share one drawing call, so the return point is the same for either.
        EXPECT_EQ(gt_hex(q.f.calls[0].pr), "06099456");
        EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
        // The saved frame is nine longwords, 36 bytes, and must be gone from the stack before the
        // free is entered. R4 must again be the actor, even after a drawing routine that spoiled
        // it.
        EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
        EXPECT_EQ(gt_hex(q.f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(q.f.calls[1].r[14]), "A5A50008");
        EXPECT_EQ(gt_hex(q.f.c.macl), "A5A50000");
    }
}

}  // namespace st131_actor_cases

// Each TEST defines a class named after the suite and the case, so two holders need different
// suite names. HOLDER is expanded into every test and must be an expression that gives a
// stage_actor there.
#define ST131_ACTOR_ENTRY_TESTS(SUITE, HOLDER)                                                               \
    TEST(SUITE, SubStepEntriesInsideTheRoutine) {                                                            \
        st131_actor_cases::sub_step_entries_inside_the_routine(HOLDER);                                      \
    }                                                                                                        \
    TEST(SUITE, MirrorAndFrameEndEntries) {                                                                  \
        st131_actor_cases::mirror_and_frame_end_entries(HOLDER);                                             \
    }                                                                                                        \
    TEST(SUITE, PerFrameCaseFromItsSecondCallsSlot) {                                                        \
        st131_actor_cases::per_frame_case_from_its_second_calls_slot(HOLDER);                                \
    }                                                                                                        \
    TEST(SUITE, SetUpEntriesInsideTheRoutine) {                                                              \
        st131_actor_cases::set_up_entries_inside_the_routine(HOLDER);                                        \
    }                                                                                                        \
    TEST(SUITE, LastPiecesEnteredOnTheirOwn) {                                                               \
        st131_actor_cases::last_pieces_entered_on_their_own(HOLDER);                                         \
    }
