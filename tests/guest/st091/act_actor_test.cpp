// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include "act_rig.h"
#include "guest/st091/st091.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Checks the stage's actor routine in two ways: it gives the shared cases this module's addresses
// and kind tables, and it enters the routine at addresses in its middle with registers set by
// hand. A rig holds the actor, the stubs and the recorded calls; run() goes in at the head, while
// enter() starts at an inner address and expect_returned() checks the way out. Called routines are
// identified together with their return address, which tells which of several call sites was used.
// Much of the rest follows the sub-step loop: its accumulator, its clock and the registers it
// keeps for the kind's routines.
constexpr uint32_t EMPTY = st091::EMPTY_STEP;
// A case number is a byte offset from its base. The first call of a case returns to base + case +
// 6 and a second one to base + case + 12, so case 186 of the set-up is expected to return to SB +
// 192.
constexpr uint32_t SB = st091::SETUP_BASE, P = st091::PRE_BASE, S = st091::STEP_BASE;

// The ret_ values are return addresses inside this module's routine. They belong to this copy of
// the code and must be changed along with it; ret_release_draw, for instance, is the same 06099492
// that the removal test below expects in PR.
const stage_actor ST091 = {
    .m = &st091_module,
    .runtime = st091_runtime,
    .entry = st091::F_060981D8,
    .empty = EMPTY,
    .setup_cases = st091::SETUP_CASES,
    .pre_cases = st091::PRE_CASES,
    .step_cases = st091::STEP_CASES,
    .setup_base = SB,
    .pre_base = P,
    .step_base = S,
    .scale_case = 376,
    .scale_routine = st091::F_0609CB78,
    .ret_object = 0x0609825C,
    .ret_release_draw = 0x06099492,
    .ret_mod16 = 0x060986E4,
    .ret_mod24 = 0x06098720,
    .ret_sound = 0x0609872C,
    .ret_spawn = 0x060987D0,
    .ret_pad = 0x06098840,
    .ret_divide_x = 0x060986A0,
    .ret_divide_y = 0x060986BC,
    .ret_timers = 0x06098DE4,
    .ret_checks = 0x06098DEC,
    .ret_load = 0x06099346,
    .ret_boxes = 0x06098DC6,
    .ret_place = 0x06099404,
};

// Kind 84 in state 1 is the plain default: it has no per-frame routines and runs the common motion
// step alone, which makes that step easy to count.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t state = 1) : rig(ST091, kind, state) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St091Actor, ST091)

TEST(St091Actor, SetUpByKindAndSlot) {
    // The return addresses of the two calls that load the attributes. They differ, so a row proves
    // the branch taken as well as the routine called.
    const uint32_t COMPUTER = 0x06098656, PLAYER = 0x06098662;
    // Bit 7 of the slot's byte picks the branch: 0x80 and 0xFF go to the computer's attributes,
    // 0x00, 0x01 and 0x7F to the player's. Kind 84 is the last with a case here; for 85 and 255
    // the set-up routine is skipped, but the attributes are still loaded.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, SB + 192, 0x80, game::F_0606F474, COMPUTER},
        {"case 226, another stage's set-up", 4, 226, st091::F_0609B9B0, SB + 232, 0x00, game::F_0606F0E8,
         PLAYER},
        {"case 296", 5, 296, st091::F_0609A2B0, SB + 302, 0xFF, game::F_0606F474, COMPUTER},
        {"case 356", 6, 356, st091::F_0609D658, SB + 362, 0x7F, game::F_0606F0E8, PLAYER},
        {"case 376, the rider kind", 7, 376, st091::F_0609CB78, SB + 382, 0x80, game::F_0606F474, COMPUTER},
        {"case 688", 8, 688, st091::F_060A05BC, SB + 694, 0x80, game::F_0606F474, COMPUTER},
        {"case 728", 9, 728, st091::F_0609E254, SB + 734, 0x01, game::F_0606F0E8, PLAYER},
        {"GAME's 668", 10, 668, game::F_0608403C, SB + 674, 0x80, game::F_0606F474, COMPUTER},
        {"an interpreted case", 11, 598, EMPTY, SB + 604, 0x7F, game::F_0606F0E8, PLAYER},
        {"the interpreted case 872", 12, 872, EMPTY, SB + 878, 0x80, game::F_0606F474, COMPUTER},
        {"case 878: nothing called", 13, 878, 0, 0, 0x80, game::F_0606F474, COMPUTER},
        {"kind 84 is still in the table", 84, 588, game::F_0608A8E4, SB + 594, 0x80, game::F_0606F474,
         COMPUTER},
        {"kind 85: no case", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, PLAYER},
        {"kind 255: no case", 255, 186, 0, 0, 0x80, game::F_0606F474, COMPUTER},
    };
    cases::set_up_by_kind_and_slot(ST091, rows);
}

// Each row gives a kind, its per-frame case and its motion case, then the expected calls with
// their return addresses. For kind 2 the motion case 184 calls two routines, returning to S + 190
// and S + 196. Cases with one call return to + 6 alone, as 584 does at P + 590. Kind 84, which
// still has a set-up case, gets no more than the common motion step here.
TEST(St091Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame pair, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"kind 200 likewise", 200, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the second fighter kind", 3, 236, 248, {{st091::F_0609C282, P + 242}, {st091::F_0609BD46, P + 248},
                                                  {st091::F_0609C158, S + 254}, {st091::F_0609C224, S + 260}}},
        {"the first fighter kind", 4, 336, 360, {{st091::F_0609B478, P + 342}, {st091::F_0609AE34, P + 348},
                                                 {st091::F_0609B3B4, S + 366}, {st091::F_0609B40E, S + 372}}},
        {"the kind of cases 552 and 576", 5, 552, 576, {{st091::F_0609DDCE, P + 558}, {st091::F_0609D96E, P + 564},
                                                        {st091::F_0609DCD8, S + 582}, {st091::F_0609DD60, S + 588}}},
        {"the rider kind: one per-frame routine", 6, 584, 608, {{st091::F_0609D36C, P + 590},
                                                                {st091::F_0609D29E, S + 614}, {st091::F_0609D310, S + 620}}},
        {"the kind of cases 930 and 960", 7, 930, 960, {{st091::F_060A1452, P + 936}, {st091::F_060A0DC4, P + 942},
                                                        {st091::F_060A1368, S + 966}, {st091::F_060A13DC, S + 972}}},
        {"the kind of cases 994 and 1024", 8, 994, 1024, {{st091::F_0609FF88, P + 1000}, {st091::F_0609F7AA, P + 1006},
                                                          {st091::F_0609FE4C, S + 1030}, {st091::F_0609FEC8, S + 1036}}},
        {"per-frame 1026 runs none, motion 1316 only the common step", 9, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"interpreted twice and twice", 10, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once and once (1010, 1040)", 11, 1010, 1040, {{EMPTY, P + 1016}, {EMPTY, S + 1046}}},
        {"interpreted once and once (268, 1050)", 12, 268, 1050, {{EMPTY, P + 274}, {EMPTY, S + 1056}}},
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
    cases::kind_tables(ST091, rows);
}

// A GAME kind's sub-step: its check routine before its motion routine in the same sub-step, the flags
// cleared after both (the check routine sees the frame's bits merged).
TEST(St091Actor, SubStepCaseSeesTheMergedFlagsAndTheTailClearsThem) {
    actor_rig r(2);
    // The tables hold one halfword per kind, so kind 2 is at + 4. Per-frame case 1026 calls
    // nothing, which leaves the two motion routines as the only kind routines in the frame.
    r.f.put16(st091::PRE_CASES + 4, 1026);
    r.f.put16(st091::STEP_CASES + 4, 184);
    r.f.put8(A + act::CHECKS, 0x02);
    r.f.put8(A + act::FRAME_CHECK, 0x40);
    std::vector<uint8_t> seen;
    for (uint32_t a : {game::F_06080720, game::F_0608077A})
        r.f.stub(a, [&](sh2_ctx &) { seen.push_back(r.f.get8(A + act::CHECKS)); });
    r.run();
    // 0x02 | 0x40 = 0x42 in both calls: the first routine's return must not clear the flags, or
    // the second would miss them.
    EXPECT_EQ(seen, (std::vector<uint8_t>{0x42, 0x42}));
    EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
}

// Entries inside the motion cases, entered with the routine's frame and registers: each runs the rest of
// its case, the common tail and the rest of the frame, and returns through the frame.
TEST(St091Actor, MotionEntriesInsideTheRoutine) {
    // r2 and r3 stand in for a routine's address that the skipped instructions would have loaded,
    // for entries that lie between the load and the call.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;  // besides the sub-step loop's own
    };
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"case 248's second call, to R2", 0x06098F14, R, 0, {{R, S + 248 + 12}}},
        {"case 328 from its first call, to R2", 0x06098F5E, R, 0, {{R, S + 328 + 6}, {EMPTY, S + 328 + 12}}},
        {"case 392's end", 0x06098FA8, 0, 0, {}},
        {"case 608, whole", 0x06099074, 0, 0, {{st091::F_0609D29E, 0x0609907A}, {st091::F_0609D310, 0x06099080}}},
        {"case 656's second call", 0x060990AA, 0, 0, {{EMPTY, 0x060990B0}}},
        {"case 720's second call, to R2", 0x060990EC, R, 0, {{R, S + 720 + 12}}},
        {"case 784 from its first call, to R3", 0x06099126, 0, R, {{R, S + 784 + 6}, {EMPTY, S + 784 + 12}}},
        {"case 880's end, the same as 392's", 0x06099190, 0, 0, {}},
        {"case 896, whole", 0x06099194, 0, 0, {{EMPTY, 0x0609919A}, {EMPTY, 0x060991A0}}},
        {"case 944's second call", 0x060991CA, 0, 0, {{EMPTY, 0x060991D0}}},
        {"case 992's second call, to R3", 0x060991FC, 0, R, {{R, S + 992 + 12}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        // EMPTY is deliberately not stubbed, so a call to it has to be permitted as a miss.
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // The stub spoils R4, so the code after the call cannot get by on an argument left
            // over from before it.
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        r.f.put8(A + act::CHECKS, 0x33);
        // 100 is above the loop's limit of 30, so the loop head leaves after the sub-step entered
        // here and the counts below describe one pass.
        r.f.put16(A + act::SUBSTEP, 100);  // no further sub-step in this frame
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.count(game::F_0606CF74), 0u) << "the entry is past the decay";
        // The rig's kind is 84, whose motion is this routine. A call to it would mean that the
        // entry fell back into the dispatch.
        EXPECT_EQ(r.count(game::F_0606943C), 0u) << "no other case runs";
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the common tail clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 2u) << "the sub-step ends at the loop head";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// 06098DF2 merges R3 (not the frame's byte) into the flags at R0, then runs the kind's case.
TEST(St091Actor, MergeEntryTakesItsRegisters) {
    actor_rig r(3);
    // Kind 3 is at + 6 in the halfword table; it gets case 184, whose first routine records the
    // flags it sees.
    r.f.put16(st091::STEP_CASES + 6, 184);
    r.f.put8(A + act::CHECKS, 0x02);
    r.f.put8(A + act::FRAME_CHECK, 0x40);
    r.f.put16(A + act::SUBSTEP, 100);
    uint8_t seen = 0;
    r.f.stub(game::F_06080720, [&](sh2_ctx &) { seen = r.f.get8(A + act::CHECKS); });
    r.f.stub(game::F_0608077A);
    // R0 is the offset of the flags in the actor and R3 the bits to merge: 0x02 | 0x81 = 0x83. Had
    // the frame's byte 0x40 been used, the result would be 0x42.
    r.f.c.r[0] = act::CHECKS, r.f.c.r[3] = 0x81;
    r.enter(0x06098DF2);
    r.expect_returned();
    EXPECT_EQ(seen, 0x83u);
    EXPECT_EQ(r.count(game::F_0608077A), 1u);
    EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
}

// The loop's entries: 0609895A starts the loop afresh (R10 = 0, R9 = 32) from the first sub-step; the
// head counts the clock at R0 under the mask R2 first; the exit stores R5 as the remainder.
TEST(St091Actor, LoopEntries) {
    // steps counts the sub-steps run; after and ticks_after are the accumulator and the clock once
    // the frame is over.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r2, r5;
        uint8_t speed;
        int16_t acc;
        uint16_t ticks;
        size_t steps;
        int16_t after;
        uint16_t ticks_after;
    };
    // The loop runs while the accumulator is below 30, and the exit takes 30 off. At speed 0 one
    // sub-step brings 0 to 32 and leaves 2; a start at 100 runs none and leaves 70. The head adds
    // 1 to the clock and masks it: (1023 + 1) & 1023 = 0 and (6 + 1) & 3 = 3. Entering at the head
    // counts once before the first sub-step, hence 7 and not 6. The exit entry replaces the 100 by
    // R5 and leaves the clock alone.
    const row rows[] = {
        {"0609895A: one sub-step, no count before it", 0x0609895A, 0, 0, 0, 0, 0, 5, 1, 2, 6},
        {"0609895A with the accumulator at the limit: none", 0x0609895A, 0, 0, 0, 0, 30, 5, 0, 0, 5},
        {"0609895A at speed 255: five", 0x0609895A, 0, 0, 0, 255, 0, 5, 5, 3, 10},
        {"the head counts first", 0x060993B8, act::TICKS, 1023, 0, 0, 0, 5, 1, 2, 7},
        {"the head's mask wraps the clock", 0x060993B8, act::TICKS, 1023, 0, 0, 100, 1023, 0, 70, 0},
        {"the head with mask 3", 0x060993B8, act::TICKS, 3, 0, 0, 100, 6, 0, 70, 3},
        {"the exit stores R5", 0x06098DB8, 0, 0, 0x1234, 0, 100, 5, 0, 0x1234, 5},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put8(A + act::SPEED, w.speed);
        r.f.put16(A + act::SUBSTEP, (uint16_t)w.acc);
        r.f.put16(A + act::TICKS, w.ticks);
        r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2, r.f.c.r[5] = w.r5;
        // Nine marked words stand for the registers saved by the routine's head. The stack pointer
        // is noted after them, as the reference for the check of the return.
        for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        r.sp = r.f.c.r[15];
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 1;
        // R10 = 7 and R9 = 0 are wrong on purpose: the entry at 0609895A has to set both itself.
        r.f.c.r[10] = 7, r.f.c.r[9] = 0, r.f.c.r[8] = k0::STORY_EVENT;
        r.f.run_raw(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.count(game::F_0606D66E), w.steps);
        EXPECT_EQ((int16_t)r.f.get16(A + act::SUBSTEP), w.after);
        EXPECT_EQ(r.f.get16(A + act::TICKS), w.ticks_after);
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "the boxes";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "the frame end";
    }
}

// 06099380 stores -R3 at R0 (the frame's X step) and goes on with the displacement; the clock still
// counts at the head.
TEST(St091Actor, MirroredStepEntry) {
    // The frame's own step of 9 must be lost: the entry overwrites it with -2, the negative of R3,
    // before the displacement is read.
    actor_rig e;
    e.f.put8(A + act::FRAME_DX, 9);
    e.f.put8(A + act::FRAME_DY, 0xFF);
    e.f.put32(A + act::X, 0x00500000);
    e.f.put32(A + act::HEIGHT, 0x00050000);
    e.f.put16(A + act::SUBSTEP, 100);
    e.f.put16(A + act::TICKS, 1023);
    e.f.put8(A + act::REACTION, 7);
    e.f.c.r[0] = act::FRAME_DX, e.f.c.r[3] = 2;
    e.enter(0x06099380);
    e.expect_returned();
    EXPECT_EQ((int8_t)e.f.get8(A + act::FRAME_DX), -2);
    // The steps are whole units, in the upper halfword of the position: 0x50 - 2 = 0x4E for X and
    // 5 - 1 = 4 for the height, whose step byte 0xFF is -1.
    EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), "004E0000");
    EXPECT_EQ(gt_hex(e.f.get32(A + act::HEIGHT)), "00040000");
    EXPECT_EQ(e.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
    EXPECT_EQ(e.f.get8(A + act::REACTION), 0u);
    // 100 less the 30 taken off at the loop's exit; no further sub-step ran.
    EXPECT_EQ(e.f.get16(A + act::SUBSTEP), 70u);
}

// The set-up's entries: the kind's directory entry and case (R0 = 186, R4 = the directory), the end of
// the set-up, case 698 and the computer's attributes; each ends in state 1.
TEST(St091Actor, SetUpEntries) {
    // party is the slot's byte that chooses between the computer's and the player's attributes;
    // routines lists the expected calls in order with their return addresses.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t party;
        calls routines;
    };
    const row rows[] = {
        {"the kind's case, a player",
         0x06098276,
         0x00,
         {{st091::F_0609CB78, SB + 382}, {game::F_0606F0E8, 0x06098662}}},
        {"the end of the set-up, a computer", 0x06098524, 0x80, {{game::F_0606F474, 0x06098656}}},
        {"the end of the set-up, a player", 0x06098524, 0x02, {{game::F_0606F0E8, 0x06098662}}},
        {"case 698", 0x06098582, 0x80, {{EMPTY, 0x06098588}, {game::F_0606F474, 0x06098656}}},
        {"the computer's attributes whatever the slot", 0x0609864E, 0x00, {{game::F_0606F474, 0x06098656}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(4, 0);
        r.f.allow_miss(EMPTY);
        // Kind 4 is at + 8 in the halfword table and gets case 376, the one the first row expects.
        r.f.put16(st091::SETUP_CASES + 8, 376);
        // Directory entries are 16 bytes long, so kind 4 starts at + 64; the longword at + 4 in
        // its entry is what ends up in the actor's animation field.
        r.f.put32(game::RES_DIR + 16 * 4 + 4, 0x00220000);
        r.f.put32(stage_actor_cases::PARAMS + 60, 0x0000BEEF);
        r.f.put8(k0::STORY_PARTY + stage_actor_cases::SLOT, w.party);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // The two attribute routines keep what the rig has set for them, and EMPTY stays a
            // permitted miss; the kind's own set-up routine is stubbed.
            if (a != EMPTY && a != game::F_0606F0E8 && a != game::F_0606F474) r.f.stub(a);
        }
        // R0 is the offset of the kind byte in the actor and R4 the directory's address, as the
        // first row's entry expects them. The later entries are past that lookup.
        r.f.c.r[0] = act::KIND;
        r.f.c.r[4] = game::RES_DIR;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        if (w.entry == 0x06098276) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "00220000") << "the kind's directory entry";
        }
        // The low halfword of the parameter longword becomes the response. The entry at 0609864E
        // lies after that copy, so the field stays 0 there.
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), w.entry == 0x0609864E ? 0u : 0xBEEFu);
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
}

// The dispatch's last test and the removal's inner entries.
TEST(St091Actor, DispatchAndRemovalEntries) {
    // The whole register is compared: 0x10003 has 3 in its low halfword and still does not remove
    // the actor. The state field is 3 in each pass, so the outcome rests on R0 alone.
    for (uint32_t r0 : {3u, 2u, 0x10003u}) {
        SCOPED_TRACE(r0);
        actor_rig r(84, 3);
        r.f.c.r[0] = r0;
        r.enter(0x0609820C);
        r.expect_returned();
        EXPECT_EQ(r.count(k0::F_060093FA), r0 == 3 ? 1u : 0u) << "only 3 removes";
    }
    // 06099482 clears at R3 and R0 + R4; 0609948E draws R4 + 16 through R3.
    actor_rig t(84, 3);
    // With both tables full of 0xEE, the two cleared longwords stand out, and the untouched
    // neighbour at + 12 shows that the clearing stops after one entry.
    t.f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0xEE);
    t.f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0xEE);
    t.f.c.r[3] = k0::STORY_ACTORS + 8, t.f.c.r[0] = k0::STORY_SUBTASKS, t.f.c.r[4] = 12;
    t.enter(0x06099482);
    t.expect_returned();
    EXPECT_EQ(t.f.get32(k0::STORY_ACTORS + 8), 0u);
    EXPECT_EQ(t.f.get32(k0::STORY_SUBTASKS + 12), 0u);
    EXPECT_EQ(t.f.get32(k0::STORY_ACTORS + 12), 0xEEEEEEEEu);
    ASSERT_EQ(t.count(k0::F_0600F0A8), 1u);
    actor_rig d(84, 3);
    // R3 holds the address of the routine to call, which the skipped code would have loaded. The
    // 16 is added to R4 on the way in, so A itself is passed here.
    d.f.c.r[3] = k0::F_0600F0A8, d.f.c.r[4] = A;
    d.enter(0x0609948E);
    d.expect_returned();
    const auto draw = calls_to(d.f, k0::F_0600F0A8);
    ASSERT_EQ(draw.size(), 1u);
    EXPECT_EQ(gt_hex(draw[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(draw[0].pr), "06099492");
    // The release goes on after the last drawing: the removal call must still follow once.
    EXPECT_EQ(calls_to(d.f, k0::F_060093FA).size(), 1u);
}

// The boxes' routine may change R5 and R6: the loop's exit hands the frame end the blocks afresh.
TEST(St091Actor, LoopExitHandsTheBlocksToTheFrameEnd) {
    actor_rig r;
    // All four argument registers are spoiled by the stub, so the frame end gets correct addresses
    // just when the exit works them out again from the actor.
    r.f.stub(game::F_0606D782, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
    r.run();
    const auto place = calls_to(r.f, game::F_0606D2BC);
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(gt_hex(place[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(place[0].r[5]), gt_hex(A + 120));
    EXPECT_EQ(gt_hex(place[0].r[6]), gt_hex(A + 76));
}

// The loop's registers as the kind's routines see them: R10 counts the frame's sub-steps from 1, R9 = 32,
// R8 = the event byte's address, R11 = the facing mask 1, R12 = -1, R13 = 0; from the head and from
// 0609895A alike.
TEST(St091Actor, KindRoutinesSeeTheLoopsRegisters) {
    for (const bool inner : {false, true}) {
        SCOPED_TRACE(inner ? "0609895A" : "the routine's head");
        actor_rig r;
        // Speed 255 gives five sub-steps in one frame, enough to see R10 count and the other
        // registers hold their values.
        r.f.put8(A + act::SPEED, 255);
        if (inner) {
            // A stale count: if the entry did not reset R10, the first sub-step would not see 1.
            r.f.c.r[10] = 9;
            r.enter(0x0609895A);
            r.expect_returned();
        } else {
            r.run();
        }
        // For kind 84 the common motion step is called once in each sub-step, so its recorded
        // calls give the registers at five successive points of the loop.
        const auto steps = calls_to(r.f, game::F_0606943C);
        ASSERT_EQ(steps.size(), 5u);
        for (size_t n = 0; n < steps.size(); ++n) {
            // The counter is raised before the kind's routine is called, so the first one already
            // sees 1 and not 0.
            EXPECT_EQ(steps[n].r[10], n + 1);
            EXPECT_EQ(steps[n].r[9], 32u);
            EXPECT_EQ(gt_hex(steps[n].r[8]), gt_hex(k0::STORY_EVENT));
            EXPECT_EQ(steps[n].r[11], 1u);
            EXPECT_EQ(steps[n].r[12], 0xFFFFFFFFu);
            EXPECT_EQ(steps[n].r[13], 0u);
            EXPECT_EQ(gt_hex(steps[n].r[14]), gt_hex(A));
        }
    }
}

}  // namespace
