// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine and the rules it states its own way.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st281/st281.h"
#include "st281_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
constexpr uint32_t EMPTY = st281::EMPTY;
// A case's address is its base plus the number in the table. A case with two calls spends 6 bytes
// on each, for the load, the jump and the delay slot, so they return at case + 6 and case + 12;
// set-up case 186 returns at U + 192.
constexpr uint32_t U = st281::SETUP_BASE, P = st281::PRE_BASE, S = st281::STEP_BASE;  // the case bases
constexpr uint32_t COMMON_RET = 0x06098E30;  // the common motion step's return point for kinds 84 and up

// What the shared cases need to know of this module: its tables, their bases and, under ret_, the
// return addresses expected in PR, so a call made from the wrong place fails even if the routine
// is right. Designated initialisers must keep the order in which stage_actor declares its members.
const stage_actor ST281 = {
    .m = &st281_module,
    .runtime = st281_runtime,
    .entry = st281::F_060981FC,
    .empty = EMPTY,
    .setup_cases = st281::SETUP_CASES,
    .pre_cases = st281::PRE_CASES,
    .step_cases = st281::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 286,
    .scale_routine = st281::F_060A0828,
    .ret_object = 0x06098260,
    .ret_release_draw = 0x060994B6,
    .ret_mod16 = 0x06098716,
    .ret_mod24 = 0x06098746,
    .ret_sound = 0x06098750,
    .ret_spawn = 0x060987B4,
    .ret_pad = 0x0609881C,
    .ret_divide_x = 0x060986A0,
    .ret_divide_y = 0x060986B4,
    .ret_timers = 0x06098E02,
    .ret_checks = 0x06098E0A,
    .ret_load = 0x06099376,
    .ret_boxes = 0x060993F8,
    .ret_place = 0x06099422,
};

// These land in the same suite, so a test name below must not repeat one of theirs.
STAGE_ACTOR_SHARED_TESTS(St281Actor, ST281)

namespace cases = stage_actor_cases;

TEST(St281Actor, SetUpByKindAndSlot) {
    const uint32_t PA = game::F_0606F474, PL = game::F_0606F0E8;  // the attributes, the player's status
    const uint32_t RA = 0x06098680, RL = 0x06098676;
    // The sixth column is the byte whose top bit chooses the last two: 0x80, 0x81 and 0xFF go to
    // the attributes and return at RA; 0x00, 0x03 and 0x7F go to the player's status and return at
    // RL. Kind 84 still gets its set-up from the table, while kind 85 gets none although its row
    // names case 186.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, PA, RA},
        {"the shapeshifter", 4, 678, st281::F_06099BFC, U + 684, 0x03, PL, RL},
        {"the summoner", 5, 648, st281::F_0609BB5C, U + 654, 0x00, PL, RL},
        {"the shooter", 6, 608, st281::F_0609D1A0, U + 614, 0xFF, PA, RA},
        {"the flyer, from 06098524", 7, 568, st281::F_0609E400, 0x0609852A, 0x80, PA, RA},
        {"scale 1.5", 8, 286, st281::F_060A0828, U + 292, 0x80, PA, RA},
        {"an interpreted case", 9, 196, EMPTY, U + 202, 0x80, PA, RA},
        {"the call of R3 with the interpreted routine", 10, 758, EMPTY, 0x060985E8, 0x80, PA, RA},
        {"no set-up", 11, 878, 0, 0, 0x7F, PL, RL},
        {"kind 84 is the table's last", 84, 658, game::F_0608D824, U + 664, 0x80, PA, RA},
        {"kind 85: never the table", 85, 186, 0, 0, 0x81, PA, RA},
    };
    cases::set_up_by_kind_and_slot(ST281, rows);
}

// The fifth kind's set-up, the same code as ST151.BIN's character 3's: its parameter block and 1.5.
TEST(St281Actor, FifthKindSetUp) {
    guest_fixture f{&st281_module};
    // Hides the shared A: the routine runs alone here, on an actor of its own and without the rig.
    constexpr uint32_t A = 0x060C2000u;
    f.fill(A, A + 448, 0x11);
    f.c.r[4] = A;
    f.run(st281::F_060A0828);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "0609388C");
    EXPECT_EQ(f.get16(A + act::SCALE), 0x0180u);
    // The byte after the scale keeps its fill, so the scale is stored as a halfword, in which
    // 0x0100 is 1.0.
    EXPECT_EQ(f.get8(A + act::SCALE + 2), 0x11u);
}

// A row gives the kind, its case in each of the two tables, and the calls in order with their
// return addresses. For kind 2, case 172 returns at P + 178 and P + 184, then case 184 at S + 190
// and S + 196. Kind 84 and kind 8 both end in 0606943C, and only the return address tells them
// apart: COMMON_RET for the first, S + 1322 through case 1316 for the second.
TEST(St281Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no kind step, the common motion", 84, 0, 0, {{game::F_0606943C, COMMON_RET}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the shapeshifter", 3, 914, 944, {{st281::F_0609B4B8, P + 920}, {st281::F_0609AC7E, P + 926},
                                           {st281::F_0609B38E, S + 950}, {st281::F_0609B404, S + 956}}},
        {"the summoner", 4, 866, 896, {{st281::F_0609CA04, P + 872}, {st281::F_0609C35C, P + 878},
                                       {st281::F_0609C938, S + 902}, {st281::F_0609C9A6, S + 908}}},
        {"the shooter", 5, 802, 832, {{st281::F_0609DF3C, P + 808}, {st281::F_0609D9CA, P + 814},
                                      {st281::F_0609DE72, S + 838}, {st281::F_0609DEDE, S + 844}}},
        {"the flyer", 6, 738, 768, {{st281::F_0609FEF2, P + 744}, {st281::F_0609FB64, P + 750},
                                    {st281::F_0609FDF4, S + 774}, {st281::F_0609FE68, S + 780}}},
        {"the fifth kind", 7, 320, 344, {{st281::F_060A16E0, P + 326}, {st281::F_060A1078, P + 332},
                                         {st281::F_060A15AC, S + 350}, {st281::F_060A1610, S + 356}}},
        {"control case 1026 runs none", 8, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"interpreted twice and twice", 9, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200},
                                                      {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"one call each", 10, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"GAME kind 770/800", 11, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                             {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"GAME kind 898/928", 12, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                             {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"GAME kind 400/544", 13, 400, 544, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                             {game::F_0608A0FE, S + 550}, {game::F_0608A170, S + 556}}},
        {"GAME kind 882/912", 14, 882, 912, {{game::F_0609095C, P + 888}, {game::F_0608FF78, P + 894},
                                             {game::F_0609075A, S + 918}, {game::F_06090812, S + 924}}},
        {"GAME kind 220/232", 15, 220, 232, {{game::F_06083898, P + 226}, {game::F_06082E24, P + 232},
                                             {game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"GAME kind 384/408", 16, 384, 408, {{game::F_060892C0, P + 390}, {game::F_0608883C, P + 396},
                                             {game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}},
    };
    // clang-format on
    cases::kind_tables(ST281, rows);
}

// Entries inside the step cases, entered with the routine's frame and registers (R2 = R3 = the
// interpreted routine): each runs the rest of its case (only the calls its code makes from there), then
// the end-of-step tail and the frame's end, and returns through the frame.
TEST(St281Actor, EntriesInsideTheStepCases) {
    // The entry decides how much of a case is left. Case 296's first call returns at 06098F66, so
    // the case starts at 06098F60 and 06098F5E is the slot before it: both calls run. 06098F14 is
    // the delay slot of case 216's first jump, so that call is passed over and only the second,
    // returning at 06098F1C, remains.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0;
        calls routines;
    };
    // clang-format off
    const row rows[] = {
        {"the step table's read for kind 3", 0x06098E24, 3, {{game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"kind 84 at the step table's read", 0x06098E24, 84, {{game::F_0606943C, COMMON_RET}}},
        {"case 216's first delay slot", 0x06098F14, 0, {{EMPTY, 0x06098F1C}}},
        {"the slot before case 296", 0x06098F5E, 0, {{EMPTY, 0x06098F66}, {EMPTY, 0x06098F6C}}},
        {"case 360's second call", 0x06098FA8, 0, {{EMPTY, 0x06098FAC}}},
        {"past case 560's calls", 0x06099074, 0, {}},
        {"case 624's first call", 0x060990AA, 0, {{EMPTY, 0x060990AE}, {EMPTY, 0x060990B4}}},
        {"case 688's first delay slot", 0x060990EC, 0, {{EMPTY, 0x060990F4}}},
        {"the slot before case 752", 0x06099126, 0, {{EMPTY, 0x0609912E}, {EMPTY, 0x06099134}}},
        {"case 848's second call, to R2", 0x06099190, 0, {{EMPTY, 0x06099194}}},
        {"past case 848's calls", 0x06099194, 0, {}},
        {"case 912's first call, to R3", 0x060991CA, 0, {{EMPTY, 0x060991CE}, {game::F_06090812, 0x060991D4}}},
        {"case 960's first delay slot", 0x060991FC, 0, {{EMPTY, 0x06099204}}},
        {"the slot before case 1024", 0x06099236, 0, {{EMPTY, 0x0609923E}, {EMPTY, 0x06099244}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST281, 84);
        // The interpreted routine gets no stub here, yet its calls are still recorded and compared
        // below.
        r.f.allow_miss(EMPTY);
        const std::vector<uint32_t> of = {EMPTY, game::F_0606943C, game::F_06083760, game::F_060837CA,
                                          game::F_06090812};
        // Spoils R4, so each later call has to load the actor again for the check of R4 below to
        // hold.
        for (uint32_t a : of)
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // The table holds halfwords indexed by kind: kind 3 gets case 232, whose calls return at S
        // + 238 and S + 244.
        r.f.put16(st281::STEP_CASES + 2 * 3, 232);
        r.f.put16(A + act::SUBSTEP, 40);  // the step under way ends the frame
        r.f.put8(A + act::CHECKS, 0x03);
        r.f.c.r[0] = w.r0;
        r.f.c.r[1] = 84;
        // An entry past a case's load jumps through whatever R2 or R3 holds. At 060991CA the load
        // of 0609075A is already behind, so EMPTY is called in its place, while the second call
        // loads its own 06090812.
        r.f.c.r[2] = EMPTY;
        r.f.c.r[3] = EMPTY;
        // R4 does not hold the actor at the start either, so the first call must set it as well.
        r.f.c.r[4] = 0;
        r.enter(w.entry);
        r.expect_returned();
        calls got;
        // Keeps the step routines in call order with their return addresses; the tail's own calls
        // are left out here and counted below.
        for (const call_rec &c : r.f.calls)
            for (uint32_t a : of)
                if (c.addr == a) {
                    got.push_back({c.addr, c.pr});
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
                    break;
                }
        EXPECT_EQ(got, w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "cleared by the tail";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the tail follows";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the frame's end";
    }
}

// The step head at its own entry: T set runs the timers, the check bits and the kind's steps; T clear
// (hit-stop) goes straight to the tail's frame load, leaving the check flags, yet counts the step.
TEST(St281Actor, StepHeadByT) {
    struct row {
        const char *name;
        uint32_t t;
        uint16_t delay;
        uint8_t checks_seen;  // the check flags the motion step finds
        size_t timers;
    };
    const row rows[] = {
        {"no hit-stop, no input delay: the frame's bits merged", 1, 0, 0x31, 1},
        {"no hit-stop, input delay: not merged", 1, 2, 0x01, 1},
        {"hit-stop: the tail only", 0, 0, 0xFF, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Kind 84 has no steps of its own, so the common motion 0606943C is the one place to look
        // at the flags from.
        cases::rig r(ST281, 84);
        // Still FF at the end means the motion step did not run, which is what the hit-stop row
        // expects.
        uint8_t seen = 0xFF;
        // Looks while the step runs, since by the time the routine returns the tail has cleared
        // the flags.
        r.f.stub(game::F_0606943C, [&](sh2_ctx &) { seen = r.f.get8(A + act::CHECKS); });
        r.f.put16(A + act::SUBSTEP, 40);
        r.f.put16(A + act::INPUT_DELAY, w.delay);
        r.f.put8(A + act::CHECKS, 0x01);
        // Merged with the 01 above, 30 gives 31; with an input delay of 2 it stays out and the
        // motion step finds 01.
        r.f.put8(A + act::FRAME_CHECK, 0x30);
        r.f.c.t = w.t;
        r.enter(0x06098DF2);
        r.expect_returned();
        EXPECT_EQ(seen, w.checks_seen);
        // Both calls are expected in the input-delay row too: the delay holds back the merge, not
        // the timers or the checks.
        EXPECT_EQ(r.count(game::F_0606D66E), w.timers);
        EXPECT_EQ(r.count(game::F_0606CF74), w.timers);
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.t ? 0u : 0x01u) << "cleared only past the kind's steps";
    }
}

// The animation-event mark at its entry: R3 = the frame counter; the mark only when it and the
// hit-stop timer are 0. The displacement entry moves by the frame's offsets as they stand.
TEST(St281Actor, MarkAndDisplacementEntries) {
    struct row {
        const char *name;
        uint32_t entry, r3;
        uint16_t pause;
        uint32_t contact;
        int32_t dx;  // whole pixels X moved
    };
    const row rows[] = {
        {"mark: counter 0, no hit-stop", 0x06099380, 0, 0, 0xFFFFFFFFu, 0},
        {"mark: counter 1", 0x06099380, 1, 0, 0x11u, 0},
        {"mark: hit-stop", 0x06099380, 0, 2, 0x11u, 0},
        {"displacement", 0x060993B8, 0, 0, 0x11u, 5},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST281, 84);
        r.f.put16(A + act::SUBSTEP, 40);
        r.f.put16(A + act::FRAME_TIMER, 1);  // no displacement from the test after the mark
        r.f.put16(A + act::PAUSE, w.pause);
        // A mark turns this into FFFFFFFF; 11 left in place means that none was made.
        r.f.put32(A + act::CONTACT, 0x11);
        r.f.put8(A + act::FRAME_DX, 5);
        // The offsets are signed whole pixels: FE is -2 and takes the height from 00200000 to
        // 001E0000, as 5 takes X from 00100000 to 00150000.
        r.f.put8(A + act::FRAME_DY, 0xFE);
        r.f.put32(A + act::X, 0x00100000);
        r.f.put32(A + act::HEIGHT, 0x00200000);
        // One below the wrap, so a single step shows it; the step is counted in the hit-stop row
        // as well.
        r.f.put16(A + act::TICKS, 1023);
        // The mark entry goes by R3 and not by the timer in the actor: the first row marks
        // although FRAME_TIMER is 1.
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), gt_hex(w.contact));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x00100000u + ((uint32_t)w.dx << 16)));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.dx ? 0x001E0000u : 0x00200000u));
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "the step counter wraps at 1024";
    }
}

}  // namespace
