// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, the
// set-up and kind table rows of this stage's kinds, then the entries inside the cases and the frame step.
#include <gtest/gtest.h>

#include "guest/st151/st151.h"
#include "st151_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Checks one stage's actor routine from set-up through the frame loop to drawing and release. A
// descriptor gives the shared cases this module's addresses; tables of kinds then name the
// routines expected to be called and the return address each one sees. Later tests enter in the
// middle of the routine, so they load the registers the skipped code would have left and let the
// rig supply the frame. EMPTY stands as the called address for cases that are interpreted here.
constexpr uint32_t EMPTY = st151::EMPTY_STEP;
// A case word is an offset from one of these bases. A case's first call normally returns to base +
// case + 6 and its second to base + case + 12: set-up case 186 gives SB + 192, and per-frame case
// 172 gives P + 178 and P + 184.
constexpr uint32_t SB = st151::SETUP_BASE, P = st151::PRE_BASE, S = st151::STEP_BASE;

// The ret_ members are the return addresses the callees must see, which identify the call site as
// well as the routine called. The initialisers must keep the order of the struct's declaration,
// and a member left out would become zero without an error. scale_case 286 and its routine must
// agree with the 286 row of the set-up table below.
const stage_actor ST151 = {
    .m = &st151_module,
    .runtime = st151_runtime,
    .entry = st151::F_06098174,
    .empty = EMPTY,
    .setup_cases = st151::SETUP_CASES,
    .pre_cases = st151::PRE_CASES,
    .step_cases = st151::STEP_CASES,
    .setup_base = SB,
    .pre_base = P,
    .step_base = S,
    .scale_case = 286,
    .scale_routine = st151::F_0609BCDC,
    .ret_object = 0x060981E0,
    .ret_release_draw = 0x0609942E,
    .ret_mod16 = 0x0609864C,
    .ret_mod24 = 0x060986B8,
    .ret_sound = 0x060986C2,
    .ret_spawn = 0x0609876E,
    .ret_pad = 0x060987F6,
    .ret_divide_x = 0x06098610,
    .ret_divide_y = 0x06098628,
    .ret_timers = 0x06098D7A,
    .ret_checks = 0x06098D80,
    .ret_load = 0x060992E6,
    .ret_boxes = 0x06099370,
    .ret_place = 0x060993A4,
};

// Kind 84 is the quiet default: it has no per-frame pair and calls just the common motion, so a
// test of something else sees few extra calls. State 1 is the state that the set-up leaves behind.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t state = 1) : rig(ST151, kind, state) {}
};

namespace cases = stage_actor_cases;

// The shared tests join the same suite as the tests below, so a new test here must not reuse one
// of their names.
STAGE_ACTOR_SHARED_TESTS(St151Actor, ST151)

TEST(St151Actor, SetUpByKindAndSlot) {
    // The two statistics calls have their own return addresses, so a row can tell which branch was
    // taken. The status byte chooses by its top bit: 0x80 and 0xFF take the computer's branch,
    // 0x00, 0x01 and 0x7F the player's.
    const uint32_t COMPUTER = 0x060985F0, PLAYER = 0x060985FA;
    const uint32_t PA = game::F_0606F474, PL = game::F_0606F0E8;
    // A row gives the kind, its case word, the routine called with its return address, the status
    // byte, and the statistics routine with its return address. Cases 698 and 872 break the + 6
    // rule and carry literal return addresses. Kind 200 would be -56 as a signed byte, so its row
    // fails if the directory index is sign-extended. A called address of 0 means no call.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, SB + 192, 0x80, PA, COMPUTER},
        {"the stage's 226", 4, 226, st151::F_0609AB14, SB + 232, 0x00, PL, PLAYER},
        {"character 3's 286", 5, 286, st151::F_0609BCDC, SB + 292, 0x7F, PL, PLAYER},
        {"the stage's 648", 6, 648, st151::F_060994D0, SB + 654, 0x80, PA, COMPUTER},
        {"698 returns to its branch", 7, 698, EMPTY, 0x06098524, 0xFF, PA, COMPUTER},
        {"872 runs on into the finish", 9, 872, EMPTY, 0x060985D2, 0x80, PA, COMPUTER},
        {"an interpreted case", 10, 196, EMPTY, SB + 202, 0x01, PL, PLAYER},
        {"406 is interpreted here", 11, 406, EMPTY, SB + 412, 0x80, PA, COMPUTER},
        {"the last interpreted case", 12, 758, EMPTY, SB + 764, 0x80, PA, COMPUTER},
        {"878: nothing called", 13, 878, 0, 0, 0x80, PA, COMPUTER},
        {"kind 84 is still in the table", 84, 668, game::F_0608403C, SB + 674, 0x80, PA, COMPUTER},
        {"kind 85: no case", 85, 186, 0, 0, 0x7F, PL, PLAYER},
        {"kind 200: the directory by the unsigned kind", 200, 186, 0, 0, 0x80, PA, COMPUTER},
    };
    cases::set_up_by_kind_and_slot(ST151, rows);
}

// A row gives the kind, its per-frame and step case words, and the calls in order with their
// return addresses. Kinds 83 and 84 mark the end of the tables: 83 still runs its own four
// routines, while 84 falls to the common motion and needs no case words. Some cases call once, so
// 1020 and 1050 list one return address each, at + 6.
TEST(St151Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame pair, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"kind 83 is the tables' last", 83, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                                      {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"character 1", 4, 866, 896, {{st151::F_0609A378, P + 872}, {st151::F_06099CD0, P + 878},
                                      {st151::F_0609A2AC, S + 902}, {st151::F_0609A31A, S + 908}}},
        {"character 2", 5, 236, 248, {{st151::F_0609B3E6, P + 242}, {st151::F_0609AEAA, P + 248},
                                      {st151::F_0609B2BC, S + 254}, {st151::F_0609B388, S + 260}}},
        {"character 3", 17, 320, 344, {{st151::F_0609CB94, P + 326}, {st151::F_0609C52C, P + 332},
                                       {st151::F_0609CA60, S + 350}, {st151::F_0609CAC4, S + 356}}},
        {"once each: 1020 returns into the loop, 1050", 6, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once each: 1010, 1040", 7, 1010, 1040, {{EMPTY, P + 1016}, {EMPTY, S + 1046}}},
        {"the kinds' blocks of other stages are interpreted here", 18, 626, 656,
         {{EMPTY, P + 632}, {EMPTY, P + 638}, {EMPTY, S + 662}, {EMPTY, S + 668}}},
        {"1026 runs none, 1316 only the common step", 8, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"interpreted once", 9, 268, 200, {{EMPTY, P + 274}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted twice", 10, 994, 1024, {{EMPTY, P + 1000}, {EMPTY, P + 1006}, {EMPTY, S + 1030}, {EMPTY, S + 1036}}},
        {"GAME's 220 and 232", 11, 220, 232, {{game::F_06083898, P + 226}, {game::F_06082E24, P + 232},
                                              {game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"GAME's 384 and 408", 12, 384, 408, {{game::F_060892C0, P + 390}, {game::F_0608883C, P + 396},
                                              {game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}},
        {"GAME's 400 and 544", 13, 400, 544, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                              {game::F_0608A0FE, S + 550}, {game::F_0608A170, S + 556}}},
        {"GAME's 770 and 800", 14, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                              {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"GAME's 882 and 912", 15, 882, 912, {{game::F_0609095C, P + 888}, {game::F_0608FF78, P + 894},
                                              {game::F_0609075A, S + 918}, {game::F_06090812, S + 924}}},
        {"GAME's 898 and 928", 16, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
    };
    // clang-format on
    cases::kind_tables(ST151, rows);
}

// The cases load the routine they call into R3 or R2 as the stage's code does: the first call of case
// 866 through R3, of case 896 through R2, the other register for the second call.
TEST(St151Actor, CaseCallsTakeTheirRegister) {
    // The case tables hold one 16-bit word per kind, so kind 4 has its word at offset 8.
    actor_rig r(4);
    r.f.put16(st151::PRE_CASES + 8, 866);
    r.f.put16(st151::STEP_CASES + 8, 896);
    // The register order flips between the two cases: 866 uses R3 then R2, and 896 uses R2 then
    // R3. A callee could read either register, so the address must be in the right one.
    const std::pair<uint32_t, int> want[] = {
        {st151::F_0609A378, 3}, {st151::F_06099CD0, 2}, {st151::F_0609A2AC, 2}, {st151::F_0609A31A, 3}};
    for (const auto &[a, reg] : want) r.f.stub(a);
    r.run();
    for (const auto &[a, reg] : want) {
        const auto seen = calls_to(r.f, a);
        // The count must stop the test when it is wrong, since the next line reads the first
        // entry.
        ASSERT_EQ(seen.size(), 1u) << gt_hex(a);
        EXPECT_EQ(gt_hex(seen[0].r[reg]), gt_hex(a)) << "R" << reg;
    }
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its case, the
// join and the rest of the frame, and returns through the frame.
TEST(St151Actor, EntriesInsideTheCases) {
    // r3 is needed by the row that enters at the call itself, after the instruction that would
    // have loaded the register; the others leave it 0.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r3;
        calls routines;  // the cases' routines, in order
    };
    // An SH-2 call returns four bytes on, past its delay slot, so the call at 0x06099018 must show
    // 0x0609901C. Rows that enter a whole case start at base + case: from case 560 to case 992 is
    // 432 = 0x1B0, as from 0x06098FE0 to 0x06099190.
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"per-frame case 204, whole, then the loop", 0x060988FC, 0,
         {{EMPTY, P + 204 + 6}, {EMPTY, P + 204 + 12}, {game::F_0606943C, S + 1322}}},
        {"per-frame case 288 past its calls, then the loop", 0x0609895A, 0, {{game::F_0606943C, S + 1322}}},
        {"case 216 past its calls", 0x06098E92, 0, {}},
        {"case 344's branch to the join", 0x06098F14, 0, {}},
        {"case 560, whole", 0x06098FE0, 0, {{EMPTY, S + 560 + 6}, {EMPTY, S + 560 + 12}}},
        {"case 608's call of R3", 0x06099018, R, {{R, 0x0609901C}}},
        {"case 704's second call", 0x06099074, 0, {{EMPTY, S + 704 + 12}}},
        {"case 752 past its calls (case 216's code)", 0x060990AA, 0, {}},
        {"case 816's branch (case 344's code)", 0x060990EC, 0, {}},
        {"case 880's second call", 0x06099126, 0, {{EMPTY, S + 880 + 12}}},
        {"case 992, whole", 0x06099190, 0, {{EMPTY, S + 992 + 6}, {EMPTY, S + 992 + 12}}},
        {"case 992's second call", 0x06099194, 0, {{EMPTY, S + 992 + 12}}},
        {"case 1050's call", 0x060991CA, 0, {{EMPTY, S + 1050 + 6}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(84);
        // EMPTY gets no stub in this test, so the fixture has to be told that a call to it is
        // expected.
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // The stub spoils R4, so the code after the call must reload the actor's address and
            // cannot rely on the callee to keep it.
            if (a != EMPTY && a != game::F_0606943C) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        // A non-zero value is needed here, or the check that the join clears the flags would pass
        // without the join running.
        r.f.put8(A + act::CHECKS, 0x33);
        // The per-frame entries begin the loop afresh (one sub-step); the others are inside a sub-step
        // that ends the frame.
        const bool pre = w.entry == 0x060988FC || w.entry == 0x0609895A;
        r.f.put16(A + act::SUBSTEP, pre ? 0 : 100);
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the join clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The frame step's two entries: the contact mark by the loaded frame, and the displacement by R2 with
// the height by the frame's own step.
TEST(St151Actor, FrameStepEntries) {
    // The mark needs three things together: the 0x10 flag, a frame timer of 0 and no pause. Each
    // unmarked row breaks exactly one of them.
    struct row {
        const char *name;
        uint8_t hit;
        uint16_t timer, pause;
        bool marked;
    };
    const row rows[] = {
        {"a flagged frame's first tick", 0x10, 0, 0, true},
        {"not flagged", 0, 0, 0, false},
        {"inside the frame", 0x10, 3, 0, false},
        {"held", 0x10, 0, 2, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig m(84);
        m.f.put16(A + act::SUBSTEP, 100);
        m.f.put8(A + act::FRAME_HIT, w.hit);
        m.f.put16(A + act::FRAME_TIMER, w.timer);
        m.f.put16(A + act::PAUSE, w.pause);
        // Facing 1 makes the mirror visible: a frame X of 5 must become -5. It is checked in the
        // unmarked rows too, so skipping the mark must not skip the mirror.
        m.f.put8(A + act::FACING, 1);
        m.f.put16(A + act::FRAME_X, 5);
        // This address lies 6 bytes past the return from the frame load, so the values above stand
        // in for a loaded frame and the load must not run again.
        m.enter(0x060992EC);
        m.expect_returned();
        EXPECT_EQ(gt_hex(m.f.get32(A + act::CONTACT)), w.marked ? "FFFFFFFF" : "00000000");
        EXPECT_EQ((int16_t)m.f.get16(A + act::FRAME_X), -5) << "then the mirror";
        EXPECT_EQ(m.count(game::F_0606D6DE), 0u) << "no frame load before the mark";
    }
    actor_rig d(84);
    d.f.put16(A + act::SUBSTEP, 100);
    d.f.put32(A + act::X, 0x00500000);
    d.f.put32(A + act::HEIGHT, 0x00100000);
    d.f.put8(A + act::FRAME_DX, 9);  // not read: R2 holds the step
    // The step is a signed byte in whole units, added to the upper half of a 16.16 height: 0xFD is
    // -3, so 0x00100000 becomes 0x000D0000.
    d.f.put8(A + act::FRAME_DY, 0xFD);
    d.f.put8(A + act::REACTION, 4);
    // The counter runs from 0 to 1023, so the next step must give 0 and not 1024.
    d.f.put16(A + act::TICKS, 1023);
    // This is -2 in 16.16, so X goes from 0x00500000 to 0x004E0000; using the 9 in the frame's own
    // byte would move it elsewhere.
    d.f.c.r[2] = 0xFFFE0000u;
    d.enter(0x06099336);
    d.expect_returned();
    EXPECT_EQ(gt_hex(d.f.get32(A + act::X)), "004E0000");
    EXPECT_EQ(gt_hex(d.f.get32(A + act::HEIGHT)), "000D0000");
    EXPECT_EQ(d.f.get8(A + act::REACTION), 0u);
    EXPECT_EQ(d.f.get16(A + act::TICKS), 0u) << "the step counter wraps";
}

// The set-up's entries: the set-up by kind from the directory in R4, the finish from 698's branch, the
// attributes by the status byte at R0 + R3.
TEST(St151Actor, SetUpEntries) {
    // r0 and r3 matter to the last entry, which reads the status byte at their sum: the party
    // table's address plus 7.
    struct row {
        const char *name;
        uint32_t entry, r0, r3;
        uint8_t status;
        uint32_t stats, ret;
    };
    const row rows[] = {
        {"the set-up by kind", 0x0609820C, 0, 0, 0x80, game::F_0606F474, 0x060985F0},
        {"698's branch to the finish", 0x06098524, 0, 0, 0x00, game::F_0606F0E8, 0x060985FA},
        {"the status byte at R0 + R3", 0x060985E4, k0::STORY_PARTY, 7, 0x80, game::F_0606F474, 0x060985F0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The actor starts in state 0, and all three entries must bring it to state 1.
        actor_rig r(9, 0);
        // Offset 18 is kind 9's word, two bytes per kind, and case 186 leads to the routine
        // stubbed on the next line.
        r.f.put16(st151::SETUP_CASES + 18, 186);
        r.f.stub(game::F_0607EEA4);
        r.f.put32(cases::PARAMS + 60, 0x00005A5A);
        // Directory records are 16 bytes, so kind 9's begins at 144 and this word lies 8 bytes
        // into it.
        r.f.put32(game::RES_DIR + 16 * 9 + 8, 0x00230000);
        // The status is stored twice because the entries find it differently: the first two by the
        // actor's slot, the last by R0 + R3, which is index 7.
        r.f.put8(k0::STORY_PARTY + cases::SLOT, w.status);
        r.f.put8(k0::STORY_PARTY + 7, w.status);
        r.f.c.r[0] = w.r0;
        r.f.c.r[3] = w.r3;
        r.f.c.r[4] = game::RES_DIR;
        r.enter(w.entry);
        r.expect_returned();
        const bool by_kind = w.entry == 0x0609820C;
        EXPECT_EQ(r.count(game::F_0607EEA4), by_kind ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), by_kind ? "00230000" : "00000000");
        // The last entry lies behind the copy of this parameter, so the field keeps its 0; the
        // earlier two still pass through it.
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), w.entry == 0x060985E4 ? 0u : 0x5A5Au);
        const auto stats = calls_to(r.f, w.stats);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(gt_hex(stats[0].pr), gt_hex(w.ret));
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
}

// The tails: the drawing from R3 and R4 with the placement of R5 and R6, the visibility's second half by
// T, the state step, the release from its own address, the epilogue.
TEST(St151Actor, Tails) {
    actor_rig d(84);
    // The top bit is set on purpose: 0x85 must reach the pattern word as 0x0085, where sign
    // extension would give 0xFF85.
    d.f.put8(A + act::BOX_PAT, 0x85);
    d.f.put16(A + act::COLOUR, 0x0456);
    d.f.c.r[3] = 1;
    d.f.c.r[4] = 3;
    d.f.c.r[5] = A + act::POS;
    d.f.c.r[6] = A + act::ANIM;
    d.enter(0x06099380);
    EXPECT_EQ(d.f.get16(A + act::FLIP), 0x20u);
    EXPECT_EQ(d.f.get16(A + act::PATTERN), 0x85u) << "zero-extended";
    EXPECT_EQ(d.f.get16(A + act::DRAW_WORD), 0x456u);
    const auto place = calls_to(d.f, game::F_0606D2BC);
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(gt_hex(place[0].pr), "060993A4");
    EXPECT_EQ(gt_hex(place[0].r[5]), gt_hex(A + act::POS));
    const auto draws = calls_to(d.f, k0::F_0600F0A8);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + act::DRAW));
    EXPECT_EQ(gt_hex(draws[0].pr), "A5A50001") << "the drawer returns to the caller";
    // The drawer is reached by a tail call, so the frame must be gone first: 36 bytes, or nine
    // 32-bit words, are popped by then.
    EXPECT_EQ(gt_hex(draws[0].r[15]), gt_hex(d.sp + 36));

    for (bool t : {false, true}) {
        SCOPED_TRACE(t);
        actor_rig v(84);
        v.f.put16(A + act::SCREEN_Y, 100);
        // T carries the result of the skipped comparison: set leads to the drawing, clear returns
        // without it.
        v.f.c.t = t;
        v.enter(0x060993B8);
        v.expect_returned();
        EXPECT_EQ(v.count(k0::F_0600F0A8), t ? 1u : 0u);
    }

    // The state step adds one to the state, 2 to 3, and leaves the new value in R0 without calling
    // anything.
    actor_rig s(84, 2);
    s.enter(0x060993DC);
    s.expect_returned();
    EXPECT_EQ(s.f.get16(A + act::STATE), 3u);
    EXPECT_EQ(s.f.c.r[0], 3u) << "R0 = the new state";
    EXPECT_TRUE(s.f.calls.empty());

    actor_rig x(84, 7);
    x.enter(0x06099446);
    x.expect_returned();
    EXPECT_TRUE(x.f.calls.empty());

    // The tables hold 32-bit entries, so slot 5 is at offset 20. The 0xEE written there beforehand
    // makes the clearing visible in all three.
    actor_rig g(84, 3);
    g.f.put8(A + act::SLOT, 5);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) g.f.put32(t + 20, 0xEE);
    g.enter(0x0609940C);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
        EXPECT_EQ(g.f.get32(t + 20), 0u) << gt_hex(t);
    const auto freed = calls_to(g.f, k0::F_060093FA);
    ASSERT_EQ(freed.size(), 1u);
    EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(A));
    // The freeing routine gets the caller's own return address, so the release ends in a tail call
    // and nothing in the actor's code runs after the actor is freed.
    EXPECT_EQ(gt_hex(freed[0].pr), "A5A50001");
}

}  // namespace
