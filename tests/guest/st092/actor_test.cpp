// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Address used for the steps that have no compiled routine; calls to it are recorded as permitted
// misses, so they appear in the expected lists without a stub.
constexpr uint32_t EMPTY = st092::EMPTY_STEP;
// Bases of the three switches. A case number from a kind table is a code offset from its base, and
// a case's first call returns at base + case + 6, its second at base + case + 12.
constexpr uint32_t SB = st092::SETUP_BASE, P = st092::PRE_BASE, S = st092::STEP_BASE;

// Describes this module to the shared cases: the entry, the three kind tables with their bases,
// and guest addresses inside the routine. The ret_ values are return addresses; a routine called
// from several places can be told apart only by them, so they have to match the module's code
// exactly.
const stage_actor ST092 = {
    .m = &st092_module,
    .runtime = st092_runtime,
    .entry = st092::F_060981BC,
    .empty = EMPTY,
    .setup_cases = st092::SETUP_CASES,
    .pre_cases = st092::PRE_CASES,
    .step_cases = st092::STEP_CASES,
    .setup_base = SB,
    .pre_base = P,
    .step_base = S,
    .scale_case = 296,
    .scale_routine = st092::F_0609A738,
    .ret_object = 0x06098234,
    .ret_release_draw = 0x06099476,
    .ret_mod16 = 0x060986B0,
    .ret_mod24 = 0x060986EC,
    .ret_sound = 0x060986F8,
    .ret_spawn = 0x0609879C,
    .ret_pad = 0x06098808,
    .ret_divide_x = 0x0609866C,
    .ret_divide_y = 0x06098688,
    .ret_timers = 0x06098DC2,
    .ret_checks = 0x06098DC8,
    .ret_load = 0x0609932E,
    .ret_boxes = 0x060993B8,
    .ret_place = 0x060993EC,
};

// The default kind 84 has no per-frame pair and runs only the common motion, so tests of the frame
// itself see no kind-specific calls. State 1 is the running state that the set-up ends in.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t state = 1) : rig(ST092, kind, state) {}
};

namespace cases = stage_actor_cases;

// Instantiates the shared cases under the suite name that the tests below also use, so a new test
// here needs a name of its own.
STAGE_ACTOR_SHARED_TESTS(St092Actor, ST092)

TEST(St092Actor, SetUpByKindAndSlot) {
    // Return addresses of the two calls that close the set-up. The party byte's top bit chooses
    // between them: 0x80 and 0xFF take the computer's call, 0x00, 0x01 and 0x7F the player's.
    const uint32_t COMPUTER = 0x0609864A, PLAYER = 0x06098640;
    // Each row gives the kind, the case put in its table entry, the routine and return address
    // expected, the party byte, and the closing call. Case 296 returns at SB + 302. Case 878 is
    // where 872's call returns, so it goes straight to the join, and from kind 85 up the table is
    // not used, whatever case is stored.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, SB + 192, 0x80, game::F_0606F474, COMPUTER},
        {"case 296, the stage's own set-up", 4, 296, st092::F_0609A738, SB + 302, 0x00, game::F_0606F0E8,
         PLAYER},
        {"case 346", 5, 346, st092::F_0609BE38, SB + 352, 0xFF, game::F_0606F474, COMPUTER},
        {"case 688", 6, 688, st092::F_060A05F4, SB + 694, 0x7F, game::F_0606F0E8, PLAYER},
        {"case 728", 7, 728, st092::F_0609E28C, SB + 734, 0x01, game::F_0606F0E8, PLAYER},
        {"GAME's 668", 10, 668, game::F_0608403C, SB + 674, 0x80, game::F_0606F474, COMPUTER},
        {"an interpreted case", 11, 598, EMPTY, SB + 604, 0x7F, game::F_0606F0E8, PLAYER},
        {"the interpreted case 872, then the join", 12, 872, EMPTY, SB + 878, 0x80, game::F_0606F474,
         COMPUTER},
        {"case 878: nothing called", 13, 878, 0, 0, 0x80, game::F_0606F474, COMPUTER},
        {"kind 84 is still in the table", 84, 588, game::F_0608A8E4, SB + 594, 0x80, game::F_0606F474,
         COMPUTER},
        {"kind 85: no case", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, PLAYER},
        {"kind 255: no case", 255, 186, 0, 0, 0x80, game::F_0606F474, COMPUTER},
    };
    cases::set_up_by_kind_and_slot(ST092, rows);
}

TEST(St092Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame pair, the common motion", 84, 0, 0, {{game::F_0606943C, 0x06099322}}},
        {"kind 200 likewise", 200, 0, 0, {{game::F_0606943C, 0x06099322}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"ST092 kind A", 3, 336, 360, {{st092::F_0609B900, P + 342}, {st092::F_0609B2BC, P + 348},
                                       {st092::F_0609B83C, S + 366}, {st092::F_0609B896, S + 372}}},
        {"the kind of cases 536 and 560", 4, 536, 560, {{st092::F_0609DC28, P + 542}, {st092::F_0609D38E, P + 548},
                                                        {st092::F_0609DAF8, S + 566}, {st092::F_0609DB68, S + 572}}},
        {"the kind of cases 930 and 960", 5, 930, 960, {{st092::F_060A148A, P + 936}, {st092::F_060A0DFC, P + 942},
                                                        {st092::F_060A13A0, S + 966}, {st092::F_060A1414, S + 972}}},
        {"the kind of cases 994 and 1024", 6, 994, 1024, {{st092::F_0609FFC0, P + 1000}, {st092::F_0609F7E2, P + 1006},
                                                          {st092::F_0609FE84, S + 1030}, {st092::F_0609FF00, S + 1036}}},
        {"per-frame 1026 runs none, motion 1316 only the common step", 9, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"interpreted twice and twice", 10, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once and once (584, 1040)", 11, 584, 1040, {{EMPTY, P + 590}, {EMPTY, S + 1046}}},
        {"interpreted once (1020, falling into the join) and once (1050)", 12, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"GAME's 898 and 928", 13, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"GAME's 770 and 800", 14, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                              {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"GAME's 882 and 912", 15, 882, 912, {{game::F_0609095C, P + 888}, {game::F_0608FF78, P + 894},
                                              {game::F_0609075A, S + 918}, {game::F_06090812, S + 924}}},
        {"GAME's 220 and 232", 16, 220, 232, {{game::F_06083898, P + 226}, {game::F_06082E24, P + 232},
                                              {game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"GAME's 384 and 408", 17, 384, 408, {{game::F_060892C0, P + 390}, {game::F_0608883C, P + 396},
                                              {game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}},
        {"GAME's 400 and 544", 18, 400, 544, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                              {game::F_0608A0FE, S + 550}, {game::F_0608A170, S + 556}}},
        {"interpreted twice (978, 1008)", 19, 978, 1008, {{EMPTY, P + 984}, {EMPTY, P + 990}, {EMPTY, S + 1014}, {EMPTY, S + 1020}}},
    };
    // clang-format on
    cases::kind_tables(ST092, rows);
}

// Entries inside the motion cases, entered with the routine's frame and registers: each runs the rest of
// its case, the loop top and the rest of the frame, and returns through the frame.
TEST(St092Actor, MotionEntriesInsideTheRoutine) {
    // An entry address with the registers it relies on, and the kind calls still to come from
    // there. Entering at a case's second call must not repeat the first.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;  // besides the sub-step loop's own
    };
    // A routine address to pass in R2 or R3, for entries that lie past the load of the call's
    // target and jump through the register.
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"case 280's second call", 0x06098F14, 0, 0, {{EMPTY, 0x06098F1C}}},
        {"case 360 whole, after 344's idle slot", 0x06098F5E, 0, 0, {{st092::F_0609B83C, 0x06098F66}, {st092::F_0609B896, 0x06098F6C}}},
        {"case 544 whole", 0x06099018, 0, 0, {{game::F_0608A0FE, 0x0609901E}, {game::F_0608A170, 0x06099024}}},
        {"case 624's end", 0x06099074, 0, 0, {}},
        {"case 688 from its first call, to R3", 0x060990AA, 0, R, {{R, 0x060990AE}, {EMPTY, 0x060990B4}}},
        {"case 752's second call", 0x060990EC, 0, 0, {{EMPTY, 0x060990F4}}},
        {"case 816 whole, after 800's idle slot", 0x06099126, 0, 0, {{EMPTY, 0x0609912E}, {EMPTY, 0x06099134}}},
        {"case 912's second call, to R2", 0x06099190, R, 0, {{R, 0x06099194}}},
        {"case 912's end", 0x06099194, 0, 0, {}},
        {"case 976 from its first call, to R3", 0x060991CA, 0, R, {{R, 0x060991CE}, {EMPTY, 0x060991D4}}},
        {"case 1024's second call", 0x060991FC, 0, 0, {{st092::F_0609FF00, 0x06099204}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // The stub spoils R4, so a second call that relied on the actor address still being
            // there would get a wrong one.
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        // Nonzero at the start, so the check for 0 after the run shows that the loop top was
        // reached.
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, 100);  // no further sub-step in this frame
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        // Only the listed routines are compared, each with its return address, which also proves
        // from which place in the case it was called.
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.count(game::F_0606CF74), 0u) << "the entry is past the decay";
        EXPECT_EQ(r.count(game::F_0606943C), 0u) << "no other case runs";
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the loop top clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 2u) << "the turn counted once (from 1)";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the budget's end";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The step part and the switch: 06098DB8 runs the sub-step's timers, merge and case; 06098DF2 takes the
// table at R0 and the index R1.
TEST(St092Actor, StepAndSwitchEntries) {
    struct row {
        const char *name;
        uint32_t entry, r0, r1;
        uint16_t delay;
        uint8_t seen;  // the flags the case's first routine sees
        size_t timers;
    };
    // With no input delay the frame's 0x40 joins the 0x02 already set and the routine sees 0x42.
    // With a delay of 5 it sees 0x02 alone. The switch entry lies past both the timers and the
    // merge, so it too sees 0x02 and counts no timer call.
    const row rows[] = {
        {"the step part merges the frame's bits", 0x06098DB8, 0, 0, 0, 0x42, 1},
        {"the step part with the input delay: no merge", 0x06098DB8, 0, 0, 5, 0x02, 1},
        {"the switch at another table and index", 0x06098DF2, 0x060C3000, 10, 0, 0x02, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(3);
        // Entry 3 of the module's table, two bytes per kind, for the rows that enter at the step
        // part. The next line puts the same case into a second table at byte offset 10, which only
        // the row with its own R0 and R1 reads.
        r.f.put16(st092::STEP_CASES + 6, 184);
        r.f.put16(0x060C3000 + 10, 184);
        r.f.put8(A + act::CHECKS, 0x02);
        r.f.put8(A + act::FRAME_CHECK, 0x40);
        r.f.put16(A + act::INPUT_DELAY, w.delay);
        r.f.put16(A + act::SUBSTEP, 100);
        uint8_t seen = 0;
        // The flags are sampled inside the first routine because the loop top clears them again
        // before the run ends.
        r.f.stub(game::F_06080720, [&](sh2_ctx &) { seen = r.f.get8(A + act::CHECKS); });
        r.f.stub(game::F_0608077A);
        r.f.c.r[0] = w.r0, r.f.c.r[1] = w.r1;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(seen, w.seen);
        EXPECT_EQ(r.count(game::F_0606D66E), w.timers);
        EXPECT_EQ(r.count(game::F_0608077A), 1u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
    }
}

// The loop's entries: 0609895A runs case 220's second call and starts the loop afresh (R10 = 0, R9 = 32);
// 06099336 tests the byte at R0; 06099380 adds R2 at R0, then the height's step.
TEST(St092Actor, LoopEntries) {
    actor_rig a;
    a.f.stub(game::F_06082E24);
    // The speed that gives five sub-steps in a normal frame, as the register test at the end also
    // shows. Getting five here with R10 entered as 9 means the entry reset the counter.
    a.f.put8(A + act::SPEED, 255);
    a.f.c.r[10] = 9;
    a.enter(0x0609895A);
    a.expect_returned();
    ASSERT_EQ(calls_to(a.f, game::F_06082E24).size(), 1u);
    EXPECT_EQ(gt_hex(calls_to(a.f, game::F_06082E24)[0].pr), "06098960");
    EXPECT_EQ(a.count(game::F_0606D66E), 5u) << "the loop from its start: five sub-steps";
    EXPECT_EQ(a.f.get16(A + act::SUBSTEP), 3u);

    struct row {
        const char *name;
        uint32_t r0;
        uint8_t byte;
        uint16_t timer, pause;
        bool marked;
    };
    // The contact is marked with -1 only when the byte at A + R0 is set, the frame timer is 0 and
    // there is no pause; each of the last three rows breaks one of these conditions.
    const row rows[] = {
        {"the byte at R0 set", act::FRAME_HIT, 1, 0, 0, true},
        {"another offset in R0", 0x1F0, 1, 0, 0, true},
        {"the byte clear", act::FRAME_HIT, 0, 0, 0, false},
        {"mid frame", act::FRAME_HIT, 1, 2, 0, false},
        {"frozen", act::FRAME_HIT, 1, 0, 3, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put8(A + w.r0, w.byte);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::PAUSE, w.pause);
        r.f.put16(A + act::SUBSTEP, 100);
        // A value that is neither 0 nor -1, so an unmarked contact is shown to be untouched rather
        // than cleared.
        r.f.put32(A + act::CONTACT, 7);
        r.f.c.r[0] = w.r0;
        r.enter(0x06099336);
        r.expect_returned();
        EXPECT_EQ(r.f.get32(A + act::CONTACT), w.marked ? 0xFFFFFFFFu : 7u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 0u) << "past the frame load";
    }

    actor_rig e;
    // The frame's own X step is 9, but the entry is past its load and must use R2 instead: 80.0 +
    // -2.0 = 78.0, or 0x004E0000. The height step is still read from the frame, and its byte 0xFF
    // is signed, so 5.0 becomes 4.0.
    e.f.put8(A + act::FRAME_DX, 9);
    e.f.put8(A + act::FRAME_DY, 0xFF);
    e.f.put32(A + act::X, 0x00500000);
    e.f.put32(A + act::HEIGHT, 0x00050000);
    e.f.put16(A + act::SUBSTEP, 100);
    e.f.put16(A + act::TICKS, 1023);
    e.f.put8(A + act::REACTION, 7);
    e.f.c.r[0] = act::X, e.f.c.r[2] = 0xFFFE0000u;
    e.enter(0x06099380);
    e.expect_returned();
    EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), "004E0000") << "R2 added, not the frame's step";
    EXPECT_EQ(gt_hex(e.f.get32(A + act::HEIGHT)), "00040000");
    EXPECT_EQ(e.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
    EXPECT_EQ(e.f.get8(A + act::REACTION), 0u);
    // One sub-step's end takes the budget from 100 to 70, still enough that no further sub-step
    // runs in this frame.
    EXPECT_EQ(e.f.get16(A + act::SUBSTEP), 70u);
}

// The set-up's entries: the kind's directory fields and case (R3 = 16 x the type, R4 = the directory),
// case 628's delay slot (the join), case 718's idle slot (case 728); each ends in state 1.
TEST(St092Actor, SetUpEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t party;
        calls routines;
    };
    const row rows[] = {
        {"the kind's fields and case, a player",
         0x06098276,
         0x00,
         {{st092::F_0609A738, SB + 302}, {game::F_0606F0E8, 0x06098640}}},
        {"case 628's delay slot, a computer", 0x06098524, 0x80, {{game::F_0606F474, 0x0609864A}}},
        {"case 628's delay slot, a player", 0x06098524, 0x02, {{game::F_0606F0E8, 0x06098640}}},
        {"case 718's idle slot: case 728",
         0x06098582,
         0x80,
         {{st092::F_0609E28C, SB + 734}, {game::F_0606F474, 0x0609864A}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // State 0 is the set-up state; kind 4 makes the table offset 8 and the directory offset
        // 64.
        actor_rig r(4, 0);
        r.f.put16(st092::SETUP_CASES + 8, 296);
        // The directory has 16 bytes per kind: offset 4 supplies the animation pointer and offset
        // 8 the boxes. Only the first row enters early enough to copy them.
        r.f.put32(game::RES_DIR + 16 * 4 + 4, 0x00220000);
        r.f.put32(game::RES_DIR + 16 * 4 + 8, 0x00230000);
        r.f.put32(stage_actor_cases::PARAMS + 60, 0x0000BEEF);
        r.f.put8(k0::STORY_PARTY + stage_actor_cases::SLOT, w.party);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // The two closing routines are left out here; stubs are added just for the kind's own
            // set-up.
            if (a != game::F_0606F0E8 && a != game::F_0606F474) r.f.stub(a);
        }
        r.f.c.r[3] = 16 * 4;
        r.f.c.r[4] = game::RES_DIR;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        // The later entries lie past the directory copy, so both pointers must remain 0 there,
        // while the response value from the parameter block and state 1 are set on every path.
        const bool fields = w.entry == 0x06098276;
        EXPECT_EQ(r.f.get32(A + act::ANIM), fields ? 0x00220000u : 0u) << "the kind's directory entry";
        EXPECT_EQ(r.f.get32(A + act::BOXES), fields ? 0x00230000u : 0u);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0xBEEFu);
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
}

// The display's on-screen test entered with its own X (R0) and lower bound (R3); the state advance;
// the removal from its head and its last pops (06099482: R10 to R14, then a jump to R2).
TEST(St092Actor, DisplayStateAndRemovalEntries) {
    struct row {
        const char *name;
        int32_t x, bound;
        int16_t y;
        bool drawn;
    };
    // Drawn when bound < X < 384 and bound < Y < 480, with the bounds themselves excluded. The one
    // value in R3 serves both axes: lowering it to -100 admits X = -64 as well as Y = -99, but not
    // Y = -100.
    const row rows[] = {
        {"inside", 100, -64, 100, true},
        {"R0 on the bound", -64, -64, 100, false},
        {"R0 just inside a lowered bound", -64, -100, 100, true},
        {"Y on a lowered bound", 100, -100, -100, false},
        {"Y just inside a lowered bound", 100, -100, -99, true},
        {"X at the right edge", 384, -64, 100, false},
        {"Y at the bottom", 100, -64, 480, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        // The stored X is 0, which would be on screen, so the rows that are not drawn because of X
        // prove that R0 is used and the field is not read again.
        r.f.put16(A + act::SCREEN_X, 0);
        r.f.put16(A + act::SCREEN_Y, (uint16_t)w.y);
        r.f.c.r[0] = (uint32_t)w.x, r.f.c.r[3] = (uint32_t)w.bound;
        r.enter(0x060993F0);
        r.expect_returned();
        EXPECT_EQ(r.count(k0::F_0600F0A8), w.drawn ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606D2BC), 0u) << "past the placement";
    }
    // State 2 only advances to 3 and calls nothing; the removal itself belongs to the next step.
    actor_rig n(84, 2);
    n.enter(0x06099424);
    n.expect_returned();
    EXPECT_EQ(n.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(n.f.calls.empty());

    // The second call is a jump, not a call: the frame is popped first, so the callee sees the
    // caller's return address and R15 is already 36 bytes (nine longs) up. Nothing of the routine
    // runs after it.
    actor_rig d(84, 3);
    d.enter(0x06099454);
    ASSERT_EQ(d.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(d.f.calls[1].addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(d.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
    EXPECT_EQ(gt_hex(d.f.calls[1].r[2]), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(d.f.c.r[15]), gt_hex(d.sp + 36));

    guest_fixture t{&st092_module};
    t.stub(0x06071234);
    // Pushed from 4 down to 0, so 0xB0B00000 lies on top and is popped into R10, and 0xB0B00004
    // goes to R14. Five longs make the 20 bytes checked at the end.
    for (int k = 4; k >= 0; --k) t.push_arg(0xB0B00000u + k);
    const uint32_t sp = t.c.r[15];
    t.c.r[2] = 0x06071234;
    // R4 must pass through the pops unchanged, because it is the argument of the routine jumped
    // to.
    t.c.r[4] = A;
    t.run_raw(0x06099482);
    ASSERT_EQ(t.calls.size(), 1u);
    EXPECT_EQ(gt_hex(t.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(t.calls[0].r[10]), "B0B00000");
    EXPECT_EQ(gt_hex(t.calls[0].r[14]), "B0B00004");
    EXPECT_EQ(gt_hex(t.c.r[15]), gt_hex(sp + 20));
}

// The loop's registers as the kind's routines see them: R10 counts the frame's sub-steps from 1, R9 = 32,
// R8 = the event byte's address, R11 = the facing mask 1, R12 = -1, R13 = 0.
TEST(St092Actor, KindRoutinesSeeTheLoopsRegisters) {
    actor_rig r;
    // Speed 255 gives several sub-steps in one frame, so the counter in R10 can be seen rising
    // from 1 to 5 while the other registers stay fixed.
    r.f.put8(A + act::SPEED, 255);
    r.run();
    const auto steps = calls_to(r.f, game::F_0606943C);
    ASSERT_EQ(steps.size(), 5u);
    for (size_t n = 0; n < steps.size(); ++n) {
        EXPECT_EQ(steps[n].r[10], n + 1);
        EXPECT_EQ(steps[n].r[9], 32u);
        EXPECT_EQ(gt_hex(steps[n].r[8]), gt_hex(k0::STORY_EVENT));
        EXPECT_EQ(steps[n].r[11], 1u);
        EXPECT_EQ(steps[n].r[12], 0xFFFFFFFFu);
        EXPECT_EQ(steps[n].r[13], 0u);
        EXPECT_EQ(gt_hex(steps[n].r[14]), gt_hex(A));
    }
}

}  // namespace

namespace {

// The kinds' set-ups the table reaches: each its parameter block and a scale of 1.0.
TEST(St092Actor, KindSetUps) {
    // Pairs a set-up routine with the address of the parameter block it must install; these are
    // the routines reached by cases 296, 346, 728 and 688 in the set-up table's test.
    struct row {
        uint32_t entry, params;
    };
    for (const row &w : {row{0x0609A738, 0x0609370C}, row{0x0609BE38, 0x060938CC},
                         row{0x0609E28C, 0x0609414C}, row{0x060A05F4, 0x0609404C}}) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st092_module);
        // Cleared first, so the parameter pointer and the scale found afterwards must both have
        // been written by the set-up itself.
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(w.params));
        // The scale has 8 fraction bits, so 0x100 is 1.0.
        EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
    }
}

}  // namespace
