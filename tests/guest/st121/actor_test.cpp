// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows (the stage's own kinds among them), then the entries inside the routine.
#include <gtest/gtest.h>

#include <tuple>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// The tests put an actor record and registers in place, enter the routine at its start or at an
// inner address, and check the calls made, the fields stored and the way out. Through the routine,
// state 0 runs the set-up, state 1 the per-frame case, the sub-step loop and the drawing, and
// state 3 the removal. Which case runs comes from tables of 16-bit offsets indexed by the kind
// byte. Calls are compared together with their return address, which shows which call site made
// them. An inner entry needs the registers that the skipped code would have loaded.
constexpr uint32_t EMPTY = st121::EMPTY_STEP;
// Return addresses in the rows are written as one of these bases plus an offset. A case's first
// call returns at its own offset plus 6 and a second one at plus 12: sub-step case 184 gives S +
// 190 and S + 196.
constexpr uint32_t U = st121::SETUP_BASE, P = st121::PRE_BASE, S = st121::STEP_BASE;
// These are the return addresses of the two attribute calls, 0606F474 and 0606F0E8. A set-up makes
// one of them, chosen by bit 7 of the party byte.
constexpr uint32_t R474 = 0x06098656, R0E8 = 0x06098662;

// The shared cases hold no addresses of their own for this stage and take them from here. The ret
// fields are addresses just after a call, so they must match the module exactly, or a correct call
// counts as coming from the wrong place.
const stage_actor ST121 = {
    .m = &st121_module,
    .runtime = st121_runtime,
    .entry = st121::F_060981E0,
    .empty = EMPTY,
    .setup_cases = st121::SETUP_CASES,
    .pre_cases = st121::PRE_CASES,
    .step_cases = st121::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 558,
    .scale_routine = st121::F_06099900,
    .ret_object = 0x0609825C,
    .ret_release_draw = 0x06099492,
    .ret_mod16 = 0x060986EC,
    .ret_mod24 = 0x06098728,
    .ret_sound = 0x06098734,
    .ret_spawn = 0x060987D8,
    .ret_pad = 0x06098848,
    .ret_divide_x = 0x060986A8,
    .ret_divide_y = 0x060986C4,
    .ret_timers = 0x06098DE4,
    .ret_checks = 0x06098DEC,
    .ret_load = 0x06099350,
    .ret_boxes = 0x06098DC6,
    .ret_place = 0x06099404,
};

// The phase goes into the actor's STATE. The defaults give a running actor of kind 84, the last
// kind in the tables, whose offsets are 0 and which therefore falls through to the common motion.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST121, kind, phase) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St121Actor, ST121)

TEST(St121Actor, SetUpByKindAndSlot) {
    // The party byte's bit 7 selects the attribute routine: 0x80 and 0xFF give 0606F474, while
    // 0x00, 0x01 and 0x7F give 0606F0E8. Kinds from 85 up lie past the table, so their rows expect
    // no set-up routine, even though an offset of 186 is given.
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8;
    // clang-format off
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"case 226", 4, 226, st121::F_0609B60C, U + 232, 0x00, F0E8, R0E8},
        {"case 316", 5, 316, st121::F_0609DE18, U + 322, 0x7F, F0E8, R0E8},
        {"case 558, the fighter kind", 6, 558, st121::F_06099900, U + 564, 0x80, F474, R474},
        {"case 648", 8, 648, st121::F_0609C7D4, U + 654, 0x01, F0E8, R0E8},
        {"the last GAME kind", 9, 668, game::F_0608403C, U + 674, 0xFF, F474, R474},
        {"an interpreted set-up", 10, 618, EMPTY, U + 624, 0x80, F474, R474},
        {"case 688 calls through R3", 12, 688, EMPTY, U + 694, 0x80, F474, R474},
        {"the last interpreted set-up", 13, 872, EMPTY, U + 878, 0x80, F474, R474},
        {"878 is the common tail", 14, 878, 0, 0, 0x80, F474, R474},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"kind 85: only the graphics and the attributes", 85, 186, 0, 0, 0x7F, F0E8, R0E8},
        {"kind 255 too", 255, 186, 0, 0, 0x80, F474, R474},
    };
    // clang-format on
    cases::set_up_by_kind_and_slot(ST121, rows);
}

// The two numbers after the kind are its per-frame and sub-step offsets. An offset need not be the
// start of a case: 396 lands inside case 392 after its first call, so just the call returning at S
// + 404 is left, and 654 runs on into case 656.
TEST(St121Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame case, the common motion", 84, 0, 0, {{game::F_0606943C, 0x06099346}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the second kind", 3, 236, 248, {{st121::F_0609BEDE, P + 242}, {st121::F_0609B9A2, P + 248},
                                          {st121::F_0609BDB4, S + 254}, {st121::F_0609BE80, S + 260}}},
        {"the fourth kind", 4, 368, 392, {{st121::F_0609F97E, P + 374}, {st121::F_0609F4C0, P + 380},
                                          {st121::F_0609F86C, S + 398}, {st121::F_0609F8C4, S + 404}}},
        {"the fighter kind", 5, 722, 752, {{st121::F_0609AE4A, P + 728}, {st121::F_0609A990, P + 734},
                                           {st121::F_0609AD70, S + 758}, {st121::F_0609ADE8, S + 764}}},
        {"the third kind", 6, 866, 896, {{st121::F_0609D67C, P + 872}, {st121::F_0609CFD4, P + 878},
                                         {st121::F_0609D5B0, S + 902}, {st121::F_0609D61E, S + 908}}},
        {"the last GAME cases", 9, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"per-frame 1026 runs none; sub-step 1316 the common", 10, 1026, 1316,
         {{game::F_0606943C, 0x06099346}}},
        {"interpreted twice and twice", 11, 204, 1008, {{EMPTY, P + 210}, {EMPTY, P + 216},
                                                        {EMPTY, S + 1014}, {EMPTY, S + 1020}}},
        {"interpreted once and once", 12, 584, 1050, {{EMPTY, P + 590}, {EMPTY, S + 1056}}},
        {"sub-step offset 322 calls nothing", 14, 268, 322, {{EMPTY, P + 274}}},
        {"sub-step offset 396: the fourth kind's motion alone", 15, 278, 396,
         {{EMPTY, P + 284}, {st121::F_0609F8C4, S + 404}}},
        {"offset 654 runs case 656", 16, 1020, 654, {{EMPTY, P + 1026}, {EMPTY, S + 662}, {EMPTY, S + 668}}},
    };
    // clang-format on
    cases::kind_tables(ST121, rows);
}

// Entries inside the sub-step cases, entered with the routine's frame and registers: each runs the rest
// of its case, clears the check flags, then the frame load, the sub-step's end and the frame's end, and
// returns through the frame.
TEST(St121Actor, SubStepEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        // The value for R2 matters in the rows that enter at a call made through that register,
        // since the load before the call has been skipped; the others pass 0.
        uint32_t r2;
        calls routines;
    };
    const uint32_t R = 0x06071230;
    // clang-format off
    const row rows[] = {
        {"the kind step of the kind byte", 0x06098DF2, 0, {{EMPTY, S + 1014}, {EMPTY, S + 1020}}},
        {"case 248 from its start", 0x06098F14, 0, {{st121::F_0609BDB4, S + 254}, {st121::F_0609BE80, S + 260}}},
        {"case 312's last delay slot", 0x06098F5E, 0, {}},
        {"case 392's first delay slot", 0x06098FA8, 0, {{st121::F_0609F8C4, S + 404}}},
        {"case 592's second call, to R2", 0x06099074, R, {{R, S + 604}}},
        {"into case 656", 0x060990AA, 0, {{EMPTY, S + 662}, {EMPTY, S + 668}}},
        {"case 720", 0x060990EC, 0, {{EMPTY, S + 726}, {EMPTY, S + 732}}},
        {"case 768's last delay slot", 0x06099126, 0, {}},
        {"case 880's first delay slot", 0x06099190, 0, {{EMPTY, S + 892}}},
        {"case 880's second call, to R2", 0x06099194, R, {{R, S + 892}}},
        {"into case 944", 0x060991CA, 0, {{EMPTY, S + 950}, {EMPTY, S + 956}}},
        {"case 992", 0x060991FC, 0, {{EMPTY, S + 998}, {EMPTY, S + 1004}}},
        {"case 1050, one call", 0x06099236, 0, {{EMPTY, S + 1056}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(83);
        // EMPTY gets no stub and is let through as a miss, which still leaves a record that the
        // order check can compare.
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // The stub spoils R4 on purpose: the routine must not count on the register surviving
            // a call into a kind's code.
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        // The first row dispatches by the kind byte, so kind 83's table entry is set to 1008,
        // which gives S + 1014 and S + 1020. The rows that start inside a case are already past
        // this lookup.
        r.f.put16(st121::STEP_CASES + 2 * 83, 1008);
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put8(A + act::FRAME_CHECK, 0x40);
        r.f.put16(A + act::SUBSTEP, 100);
        // 1023 is the last count before the wrap, so one more step must give 0 and not 1024.
        r.f.put16(A + act::TICKS, 1023);
        r.f.c.r[2] = w.r2;
        r.f.c.r[3] = 0;
        r.f.c.t = 1;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "cleared after the case";
        EXPECT_EQ(r.count(game::F_0606D66E), 0u) << "no further sub-step";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "the step counter wraps";
        // With 100 in SUBSTEP the loop ends without another pass, and the exit takes 30 off: 100 -
        // 30 = 70.
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 70u) << "the loop's exit";
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The kind step's entry merges the frame's checks only with T set: the kind's check routine sees them.
TEST(St121Actor, KindStepMergesTheFrameChecksByT) {
    for (const uint32_t t : {1u, 0u}) {
        SCOPED_TRACE(t);
        // Kind 83 is pointed at sub-step case 752, whose first routine is the check routine
        // stubbed here and whose second is the motion.
        actor_rig r(83);
        uint32_t seen = 0;
        // The flags have to be read during the call, because the routine clears CHECKS after the
        // case and nothing would be left to see on return.
        r.f.stub(st121::F_0609AD70, [&](sh2_ctx &c) { seen = r.f.get8(c.r[14] + act::CHECKS); });
        r.f.stub(st121::F_0609ADE8, [](sh2_ctx &) {});
        r.f.put16(st121::STEP_CASES + 2 * 83, 752);
        r.f.put8(A + act::CHECKS, 0x03);
        r.f.put8(A + act::FRAME_CHECK, 0x40);
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.t = t;
        r.enter(0x06098DF2);
        r.expect_returned();
        // With T set the frame's 0x40 is merged into the 0x03 already there, giving 0x43; with T
        // clear the check routine sees 0x03 alone.
        EXPECT_EQ(seen, t ? 0x43u : 0x03u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
    }
}

// The loop head (R0 = 184, R2 = R4 = the step), the mirror step (R0 = 80, R2 = the X offset) and the
// sub-step's end, each entered on its own; then per-frame case 188's calls from 0609895A.
TEST(St121Actor, LoopEntriesOnTheirOwn) {
    actor_rig h;
    // The loop head finds its field offset in R0 and the step in R2 and R4, so all three must be
    // set when the code that loads them is skipped.
    h.f.c.r[0] = 184, h.f.c.r[2] = 30, h.f.c.r[4] = 30;
    h.enter(0x06098DB8);
    h.expect_returned();
    EXPECT_EQ(h.count(game::F_0606D66E), 1u) << "one sub-step";
    EXPECT_EQ(h.f.get16(A + act::SUBSTEP), 2u) << "32 taken, 30 given back at the exit";
    EXPECT_EQ(h.count(game::F_0606943C), 1u);
    // A PAUSE of 2 holds the actor still but stops nothing else: the offsets are still mirrored,
    // REACTION cleared and TICKS advanced from 5 to 6.
    for (const auto &[hold, moved] : {std::tuple{0, true}, std::tuple{2, false}}) {
        SCOPED_TRACE(hold);
        actor_rig e;
        e.f.put8(A + act::FRAME_DX, 2);
        e.f.put8(A + act::FRAME_DY, 3);
        e.f.put16(A + act::PAUSE, (uint16_t)hold);
        e.f.put16(A + act::SUBSTEP, 100);
        e.f.put8(A + act::REACTION, 7);
        e.f.put16(A + act::TICKS, 5);
        e.f.c.r[0] = act::FRAME_X, e.f.c.r[2] = 5;
        e.enter(0x06099380);
        e.expect_returned();
        EXPECT_EQ(e.f.get16(A + act::FRAME_X), 0xFFFBu) << "R2 negated";
        EXPECT_EQ(e.f.get8(A + act::FRAME_DX), 0xFEu);
        // FRAME_DX 2 is negated to 0xFE, and the signed byte moves X by -2 in the upper half,
        // giving FFFE0000. FRAME_DY is not mirrored, so HEIGHT rises by 00030000.
        EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), moved ? "FFFE0000" : "00000000") << "mirrored";
        EXPECT_EQ(gt_hex(e.f.get32(A + act::HEIGHT)), moved ? "00030000" : "00000000");
        EXPECT_EQ(e.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(e.f.get16(A + act::TICKS), 6u);
        EXPECT_EQ(e.count(game::F_0606D6DE), 0u) << "the frame was loaded before the entry";
    }
    actor_rig s;
    s.f.put8(A + act::REACTION, 7);
    s.f.put16(A + act::SUBSTEP, 40);
    // A displacement is set so that the check on X means something: this entry lies past the
    // movement, and X must stay 0 although FRAME_DX is 2.
    s.f.put8(A + act::FRAME_DX, 2);
    s.enter(0x060993B8);
    s.expect_returned();
    EXPECT_EQ(s.f.get8(A + act::REACTION), 0u);
    EXPECT_EQ(s.f.get16(A + act::TICKS), 2u);
    EXPECT_EQ(s.f.get16(A + act::SUBSTEP), 10u) << "the step recomputed, then the exit";
    EXPECT_EQ(gt_hex(s.f.get32(A + act::X)), "00000000") << "no displacement at the end";
    const uint32_t R = 0x06071230;
    actor_rig p;
    p.f.allow_miss(EMPTY);
    p.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0; });
    // The entry is at the first call of case 188, past the load of R2, so the target is given
    // here. The second call, returning at P + 200, loads its own target.
    p.f.c.r[2] = R;
    p.enter(0x0609895A);
    p.expect_returned();
    EXPECT_EQ(p.order({R, EMPTY}), (calls{{R, P + 194}, {EMPTY, P + 200}}));
    EXPECT_EQ(p.count(game::F_0606D66E), 1u) << "one sub-step at speed 0";
}

// The set-up's inner entries: from the frame length's store, case 598 after case 588's end, the call
// through R3 and the attributes by the party byte R0 + R3.
TEST(St121Actor, SetUpEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t party;
        calls routines;
    };
    const uint32_t R = 0x06071230;
    const row rows[] = {
        {"from the frame length, kind 85", 0x06098276, 0x80, {{game::F_0606F474, R474}}},
        {"case 598", 0x06098524, 0x80, {{EMPTY, U + 604}, {game::F_0606F474, R474}}},
        {"the call through R3", 0x06098582, 0x00, {{R, U + 694}, {game::F_0606F0E8, R0E8}}},
        {"the attributes, bit 7", 0x0609864E, 0x80, {{game::F_0606F474, R474}}},
        {"the attributes, bit 7 clear", 0x0609864E, 0x7F, {{game::F_0606F0E8, R0E8}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Kind 85 in state 0 has no set-up routine of its own, so a call to one in the results
        // comes from the entry address and not from the kind.
        actor_rig r(85, 0);
        r.f.allow_miss(EMPTY);
        // R4 is spoiled here as well, and the later check that R4 is A at each call shows that the
        // routine reloads it before the attributes.
        r.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.put8(k0::STORY_PARTY + stage_actor_cases::SLOT, w.party);
        r.f.put32(stage_actor_cases::PARAMS + 60, 0x12345678);
        // The directory has 16 bytes for each kind, so kind 85's entry starts at 060C3000 + 0x550.
        // Its first three longwords become the pattern table, the animation and the boxes.
        r.f.put32(0x060C3000 + 16 * 85 + 0, 0x00210000);
        r.f.put32(0x060C3000 + 16 * 85 + 4, 0x00220000);
        r.f.put32(0x060C3000 + 16 * 85 + 8, 0x00230000);
        r.f.put8(A + act::FRAME, 9);
        if (w.entry == 0x0609864E) {
            // At this entry the party byte is read from R0 + R3, so the registers hold the table
            // and the slot and no longer a field offset and a value.
            r.f.c.r[0] = k0::STORY_PARTY, r.f.c.r[3] = stage_actor_cases::SLOT;
        } else {
            r.f.c.r[0] = act::FRAME_LEN, r.f.c.r[3] = R, r.f.c.r[4] = 0x060C3000;
            if (w.entry == 0x06098276) r.f.c.r[3] = 8;
        }
        r.enter(w.entry);
        r.expect_returned();
        calls got;
        for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
        // The whole call list is compared, not a selection, so an extra call made by an inner
        // entry also fails the test.
        EXPECT_EQ(got, w.routines);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u) << "state 1 from the next frame";
        // RESPONSE takes the low half of the longword at PARAMS + 60, 0x5678 out of 0x12345678.
        // The entry at the attributes lies past that store and leaves it 0.
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), w.entry == 0x0609864E ? 0u : 0x5678u);
        if (w.entry == 0x06098276) {
            EXPECT_EQ(r.f.get8(A + act::FRAME_LEN), 8u) << "R3 into R14 + R0";
            EXPECT_EQ(r.f.get8(A + act::FRAME), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(A + act::PATTERN_TABLE)), "00210000") << "R4's directory";
            EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "00220000");
            EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "00230000");
        }
    }
}

// The exits entered on their own: the draw exit with the flip bits in R4, the state's advance and its
// store, the other states' dispatch and the removal from its start and from its table stores.
TEST(St121Actor, ExitsEnteredOnTheirOwn) {
    actor_rig g;
    g.f.put16(A + 160, 0x0777);
    g.f.put8(A + obj::BOX_PATTERN, 0x42);
    // R4 holds the flip bits, while R5 and R6 must reach the placing call unchanged, as the checks
    // on A + 120 and A + 76 show.
    g.f.c.r[4] = 3, g.f.c.r[5] = A + 120, g.f.c.r[6] = A + 76;
    g.enter(0x060993F0);
    g.expect_returned();
    // The flip bits are stored four places up: 3 becomes 0x30.
    EXPECT_EQ(g.f.get16(A + act::FLIP), 0x30u);
    EXPECT_EQ(g.f.get16(A + act::PATTERN), 0x42u);
    EXPECT_EQ(g.f.get16(A + act::DRAW_WORD), 0x777u);
    const auto placed = st121_calls_to(g.f, game::F_0606D2BC);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(gt_hex(placed[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(placed[0].r[5]), gt_hex(A + 120));
    EXPECT_EQ(gt_hex(placed[0].r[6]), gt_hex(A + 76));
    const auto draws = st121_calls_to(g.f, k0::F_0600F0A8);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(draws[0].pr), "A5A50001") << "the frame popped before the drawing";
    struct state_row {
        uint32_t entry, r0;
        uint16_t state, after;
    };
    // The first entry advances the state by one and the second stores R0 as it is. The dispatch at
    // 0609820C advances when R0 is 2 and leaves state 5 alone, with no calls in either case.
    const state_row states[] = {
        {0x06099448, 0, 2, 3},
        {0x0609944C, 7, 2, 7},
        {0x0609820C, 2, 2, 3},
        {0x0609820C, 5, 5, 5},
    };
    for (const state_row &w : states) {
        SCOPED_TRACE(gt_hex(w.entry) + " R0 " + std::to_string(w.r0));
        actor_rig p(84, w.state);
        p.f.c.r[0] = w.r0;
        p.enter(w.entry);
        p.expect_returned();
        EXPECT_EQ(p.f.get16(A + act::STATE), w.after);
        EXPECT_TRUE(p.f.calls.empty());
    }
    for (uint32_t entry : {0x06099478u, 0x06099482u}) {
        SCOPED_TRACE(gt_hex(entry));
        actor_rig q(84, 3);
        q.f.put8(A + act::SLOT, 2);
        q.f.put16(A + act::PATTERN, 0x55);
        // Each table is filled so that the neighbours of the cleared entry show up. Entries are 4
        // bytes, so slot 2 is at offset 8, and the one at offset 4 must keep its EE bytes.
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
            q.f.fill(t, t + 16, 0xEE);
        // The later entry starts at the table stores and needs the slot in R4 and two of the
        // tables in R3 and R0, which the code before it would have loaded.
        q.f.c.r[4] = 2, q.f.c.r[3] = k0::STORY_ACTORS, q.f.c.r[0] = k0::STORY_PANEL_TABLE;
        q.enter(entry);
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
            EXPECT_EQ(gt_hex(q.f.get32(t + 8)), "00000000");
            EXPECT_EQ(gt_hex(q.f.get32(t + 4)), "EEEEEEEE");
        }
        // PATTERN goes to 0 for the last drawing, and that call must come before the free, since
        // it is handed A + 16, inside the record being released.
        EXPECT_EQ(q.f.get16(A + act::PATTERN), 0u);
        ASSERT_EQ(q.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(q.f.calls[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(q.f.calls[0].pr), "06099492");
        EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
        // The 36-byte frame has been popped before the free is entered, so the free runs on the
        // caller's stack and does not return into the actor's routine.
        EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
        EXPECT_EQ(gt_hex(q.f.calls[1].r[4]), gt_hex(A));
    }
    {
        SCOPED_TRACE("0609948E: the last drawing and the free, the tables left as they are");
        actor_rig q(84, 3);
        q.f.put8(A + act::SLOT, 2);
        q.f.put16(A + act::PATTERN, 0x55);
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
            q.f.fill(t, t + 16, 0xEE);
        // R4 is given a value that is neither a slot nor an address; the drawing must still
        // receive A + 16, so this entry sets up the argument itself.
        q.f.c.r[4] = 0x1234u;
        q.enter(0x0609948E);
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
            EXPECT_EQ(gt_hex(q.f.get32(t + 8)), "EEEEEEEE");
        EXPECT_EQ(q.f.get16(A + act::PATTERN), 0u);
        ASSERT_EQ(q.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(q.f.calls[0].addr), gt_hex(k0::F_0600F0A8));
        EXPECT_EQ(gt_hex(q.f.calls[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
        EXPECT_EQ(gt_hex(q.f.calls[1].r[4]), gt_hex(A));
    }
}

}  // namespace
