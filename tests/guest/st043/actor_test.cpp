// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine and the rules it states its own way.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Checks the stage's actor routine by the routines it calls, each identified by target and return
// address together, and by the actor fields left behind. The ST043 descriptor feeds this module's
// addresses to the shared cases, and the row tables add the choices made per kind. The later tests
// start in the middle of the routine, so they must first supply the registers and the saved frame
// that normal flow would have left. A frame of recognisable A5A5 values then shows whether the
// routine unwound it correctly.
constexpr uint32_t EMPTY = st043::EMPTY_STEP;
// A case starts at its base plus the offset stored in the case table. Its first call returns 6
// bytes in and a second one 12 bytes in: set-up case 186 returns to U + 192, and step case 184 to
// S + 190 and S + 196.
constexpr uint32_t U = st043::SETUP_BASE, P = st043::PRE_BASE, S = st043::STEP_BASE;  // the case bases
constexpr uint32_t COMMON_RET = S + 1316 + 6;  // the common motion step's return point

// Designated initialisers must keep the order in which stage_actor declares its fields. An address
// here that does not match the module makes the shared cases look for a call at the wrong return
// point.
const stage_actor ST043 = {
    .m = &st043_module,
    .runtime = st043_runtime,
    .entry = st043::F_060981F4,
    .empty = EMPTY,
    .setup_cases = st043::SETUP_CASES,
    .pre_cases = st043::PRE_CASES,
    .step_cases = st043::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 558,
    .scale_routine = st043::F_060A48A8,
    .ret_object = 0x06098264,
    .ret_release_draw = 0x060994AE,
    .ret_mod16 = 0x060986CC,
    .ret_mod24 = 0x06098738,
    .ret_sound = 0x06098742,
    .ret_spawn = 0x060987EE,
    .ret_pad = 0x06098876,
    .ret_divide_x = 0x06098690,
    .ret_divide_y = 0x060986A8,
    .ret_timers = 0x06098DFA,
    .ret_checks = 0x06098E00,
    .ret_load = 0x06099366,
    .ret_boxes = 0x060993F0,
    .ret_place = 0x06099424,
};

// The shared tests join the same suite as the tests below, so a new test here must not take a name
// the macro already uses.
STAGE_ACTOR_SHARED_TESTS(St043Actor, ST043)

namespace cases = stage_actor_cases;

TEST(St043Actor, SetUpByKindAndSlot) {
    // Which of the two is expected follows the top bit of the byte in each row's sixth column:
    // 0x80, 0x81 and 0xFF give PA, while 0x00, 0x03 and 0x7F give PL.
    const uint32_t PA = game::F_0606F474, PL = game::F_0606F0E8;  // the attributes, the player's status
    // Each choice has its own call site, so the return address confirms the branch as well as the
    // target.
    const uint32_t RA = 0x06098670, RL = 0x0609867A;
    // The third column is the case offset put in the table for the kind. Kinds 84 and 85 mark the
    // table's bound: 85 is given the valid offset 186 and still expects no routine, which shows
    // that the entry is not read. Case 878 is a real entry whose case calls nothing.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, PA, RA},
        {"the stage's characters", 4, 598, st043::F_0609A960, U + 604, 0x03, PL, RL},
        {"a stage kind", 5, 226, st043::F_060A65B4, U + 232, 0x00, PL, RL},
        {"another stage kind", 6, 406, st043::F_0609FDF4, U + 412, 0xFF, PA, RA},
        {"scale 1.5", 8, 558, st043::F_060A48A8, U + 564, 0x80, PA, RA},
        {"an interpreted case", 9, 196, EMPTY, U + 202, 0x80, PA, RA},
        {"the call of R3 with the empty routine", 10, 872, EMPTY, U + 878, 0x80, PA, RA},
        {"no set-up", 11, 878, 0, 0, 0x7F, PL, RL},
        {"the call of R3", 12, 668, game::F_0608403C, U + 674, 0x80, PA, RA},
        {"kind 84 is the table's last", 84, 658, game::F_0608D824, U + 664, 0x80, PA, RA},
        {"kind 85: never the table", 85, 186, 0, 0, 0x81, PA, RA},
    };
    cases::set_up_by_kind_and_slot(ST043, rows);
}

TEST(St043Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no kind step, the common motion", 84, 0, 0, {{game::F_0606943C, COMMON_RET}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"stage kind 236/248", 3, 236, 248, {{st043::F_060A6E86, P + 242}, {st043::F_060A694A, P + 248},
                                             {st043::F_060A6D5C, S + 254}, {st043::F_060A6E28, S + 260}}},
        {"stage kind 626/656", 4, 626, 656, {{st043::F_060A3DBE, P + 632}, {st043::F_060A363E, P + 638},
                                             {st043::F_060A3BB8, S + 662}, {st043::F_060A3C1A, S + 668}}},
        {"stage kind 722/752", 5, 722, 752, {{st043::F_060A5DF2, P + 728}, {st043::F_060A5938, P + 734},
                                             {st043::F_060A5D18, S + 758}, {st043::F_060A5D90, S + 764}}},
        {"the stage's characters", 6, 786, 816, {{st043::F_0609DC30, P + 792}, {st043::F_0609CAC4, P + 798},
                                                 {st043::F_0609D27C, S + 822}, {st043::F_0609D2E6, S + 828}}},
        {"GAME kind 384/408", 7, 384, 408, {{game::F_060892C0, P + 390}, {game::F_0608883C, P + 396},
                                            {game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}},
        {"kind step 1026 runs none", 8, 1026, 1316, {{game::F_0606943C, COMMON_RET}}},
        {"interpreted twice and twice", 9, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200},
                                                      {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"reaction only, checks only", 10, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"group 31", 11, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                    {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"group 39", 12, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                    {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"GAME kinds 400/544 and 882/912", 13, 400, 544, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                                          {game::F_0608A0FE, S + 550}, {game::F_0608A170, S + 556}}},
        {"GAME kind 882/912", 14, 882, 912, {{game::F_0609095C, P + 888}, {game::F_0608FF78, P + 894},
                                             {game::F_0609075A, S + 918}, {game::F_06090812, S + 924}}},
        {"GAME kind 220/232", 15, 220, 232, {{game::F_06083898, P + 226}, {game::F_06082E24, P + 232},
                                             {game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
    };
    // clang-format on
    cases::kind_tables(ST043, rows);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its motion
// case (only the calls its code makes from there), then the frame step and the loop's exit, and returns
// through the frame.
TEST(St043Actor, EntriesInsideTheMotionCases) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0;
        calls routines;
    };
    // The second routine of step case 752, which is reached both through the kind table and by
    // direct entry below.
    const uint32_t D = st043::F_060A5D90;
    // clang-format off
    const row rows[] = {
        {"the motion table's read for kind 3", 0x06098E24, 3, {{game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"the end of case 216", 0x06098F14, 0, {}},
        {"the end of case 688", 0x060990EC, 0, {}},
        {"the end of case 960", 0x060991FC, 0, {}},
        {"case 296's second call", 0x06098F5E, 0, {{EMPTY, 0x06098F64}}},
        {"case 376", 0x06098FA8, 0, {{EMPTY, 0x06098FAE}, {EMPTY, 0x06098FB4}}},
        {"case 576 from its first delay slot", 0x06099074, 0, {{EMPTY, 0x0609907C}}},
        {"case 624's last delay slot", 0x060990AA, 0, {}},
        {"case 912's last delay slot", 0x060991CA, 0, {}},
        {"case 752's second call", 0x06099126, 0, {{D, 0x0609912C}}},
        {"case 864", 0x06099190, 0, {{EMPTY, 0x06099196}, {EMPTY, 0x0609919C}}},
        {"case 864 from its first delay slot", 0x06099194, 0, {{EMPTY, 0x0609919C}}},
        {"case 1024's second call", 0x06099236, 0, {{EMPTY, 0x0609923C}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Kind 84 has no kind step of its own, so a kind routine that shows up can only come from
        // the entry point or from the R0 given to the table read.
        cases::rig r(ST043, 84);
        // EMPTY gets no stub and is interpreted, so the rig has to be told that running without a
        // native routine is expected there.
        r.f.allow_miss(EMPTY);
        // The common step's routine is on the list although no row expects it, so an entry that
        // strayed into the common motion would fail the comparison.
        const std::vector<uint32_t> of = {EMPTY, D, game::F_0606943C, game::F_06083760, game::F_060837CA};
        // Each stub spoils R4, so the later check that R4 holds the actor shows that the case
        // loads it again before every call.
        for (uint32_t a : of)
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // Only the first row reads this entry: R0 = 3 selects it, and offset 232 leads to the
        // return points S + 238 and S + 244.
        r.f.put16(st043::STEP_CASES + 2 * 3, 232);
        r.f.put16(A + act::SUBSTEP, 40);  // the sub-step under way ends the frame
        r.f.put8(A + act::CHECKS, 0x03);
        r.f.c.r[0] = w.r0;
        // The actor is left out of R4 on purpose; the case has to take it from its own saved copy.
        r.f.c.r[4] = 0;
        r.enter(w.entry);
        r.expect_returned();
        calls got;
        for (const call_rec &c : r.f.calls)
            for (uint32_t a : of)
                if (c.addr == a) {
                    got.push_back({c.addr, c.pr});
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
                    break;
                }
        EXPECT_EQ(got, w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "cleared at the case's end";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame step follows";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
    }
}

// The loop's top with the speed threshold; and the sub-step it begins with the
// hold timer running skips the action step but still steps the counters.
TEST(St043Actor, LoopTopAndTheHold) {
    struct row {
        const char *name;
        uint8_t speed;
        int16_t substep, hold;
        int16_t substep_after;
        size_t actions, loads;
    };
    // The actions column counts calls of the common motion step and the loads column counts frame
    // steps. They agree in each row but the held one, where the action is skipped and the frame
    // step still runs.
    const row rows[] = {
        {"speed 255: five sub-steps from 0", 255, 0, 0, 3, 5, 5},
        {"speed 0 from 30: none", 0, 30, 0, 0, 0, 0},
        {"speed 4 from 0: one", 4, 0, 0, 0, 1, 1},
        {"held: the frame step only", 4, 0, 3, 0, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST043, 84);
        r.f.put8(A + act::SPEED, w.speed);
        r.f.put16(A + act::SUBSTEP, (uint16_t)w.substep);
        r.f.put16(A + act::PAUSE, (uint16_t)w.hold);
        r.f.put8(A + act::CHECKS, 0x05);
        r.f.put8(A + act::REACTION, 9);
        // The counter wraps at 1024, so 1023 becomes 0 after a single step.
        r.f.put16(A + act::TICKS, 1023);
        r.enter(0x06098DB8);
        // This is the second long of the saved frame, which the epilogue takes as the return
        // address.
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        EXPECT_EQ((int16_t)r.f.get16(A + act::SUBSTEP), w.substep_after);
        EXPECT_EQ(r.count(game::F_0606943C), w.actions);
        EXPECT_EQ(r.count(game::F_0606D6DE), w.loads);
        // CHECKS is cleared at the end of a motion case. The hold skips the case, so 0x05
        // survives, while the reaction is cleared and the counter stepped by the part that still
        // runs.
        if (w.hold) {
            EXPECT_EQ(r.f.get8(A + act::CHECKS), 0x05u) << "no case end passed";
            EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
            EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "the step counter wraps";
        }
    }
}

// The frame step's two inner entries: the contact mark by the hold timer in R2, and the movement of the
// long at R14 + R0 by R2 with the height by the frame's own step.
TEST(St043Actor, FrameStepEntries) {
    // A hold timer of 0 marks the contact long with all ones, and a running one, such as 5, leaves
    // it 0.
    for (uint32_t r2 : {0u, 5u}) {
        SCOPED_TRACE(r2);
        cases::rig m(ST043, 84);
        m.f.put16(A + act::SUBSTEP, 40);
        // Facing 1 negates the frame's x, which shows that the code after the mark still runs.
        m.f.put8(A + act::FACING, 1);
        m.f.put16(A + act::FRAME_X, 5);
        m.f.c.r[2] = r2;
        m.enter(0x06099380);
        m.expect_returned();
        EXPECT_EQ(gt_hex(m.f.get32(A + act::CONTACT)), r2 ? "00000000" : "FFFFFFFF");
        EXPECT_EQ((int16_t)m.f.get16(A + act::FRAME_X), -5) << "then the mirror";
        EXPECT_EQ(m.count(game::F_0606D6DE), 0u) << "no frame load before the mark";
    }
    // This entry lies past the choice of axis and past the reading of FRAME_DX, so R0 and R2
    // replace both. R2 = 0xFFFE0000 is -2.0, taking the depth from 0x30 to 0x2E. The height still
    // uses the frame's signed byte: 0xFD is -3, so 0x10 becomes 0x0D.
    cases::rig d(ST043, 84);
    d.f.put16(A + act::SUBSTEP, 40);
    d.f.put32(A + act::X, 0x00500000);
    d.f.put32(A + act::DEPTH, 0x00300000);
    d.f.put32(A + act::HEIGHT, 0x00100000);
    d.f.put8(A + act::FRAME_DX, 9);  // not read: R2 holds the step
    d.f.put8(A + act::FRAME_DY, 0xFD);
    d.f.put8(A + act::REACTION, 4);
    d.f.put16(A + act::TICKS, 1023);
    d.f.c.r[0] = act::DEPTH;
    d.f.c.r[2] = 0xFFFE0000u;
    d.enter(0x060993B8);
    d.expect_returned();
    EXPECT_EQ(gt_hex(d.f.get32(A + act::X)), "00500000");
    EXPECT_EQ(gt_hex(d.f.get32(A + act::DEPTH)), "002E0000") << "the long at R14 + R0";
    EXPECT_EQ(gt_hex(d.f.get32(A + act::HEIGHT)), "000D0000");
    EXPECT_EQ(d.f.get8(A + act::REACTION), 0u);
    EXPECT_EQ(d.f.get16(A + act::TICKS), 0u) << "the step counter wraps";
}

// The set-up entries: case 578 from the delay slot before it, the two calls of R3, and the set-up
// itself with the directory in R4; each ends with the common tail and the next state. Entered as the
// state dispatch leaves them (R11 = 0x100).
TEST(St043Actor, SetUpEntries) {
    struct row {
        const char *name;
        uint32_t entry, r3, r4;
        uint32_t routine, ret;
    };
    const uint32_t DIR = 0x060C3000;
    // The entries at a call of R3 lie 4 bytes before their return points, the call and its delay
    // slot. Case 872 gets a different routine here than in the set-up table above, so the target
    // has to come from R3 itself.
    const row rows[] = {
        {"into case 578", 0x06098524, 0, 0, EMPTY, U + 584},
        {"case 668's call of R3", 0x06098582, game::F_0608403C, 0, game::F_0608403C, U + 674},
        {"case 872's call of R3", 0x0609864E, st043::F_0609FDF4, 0, st043::F_0609FDF4, U + 878},
        {"the set-up with its directory", 0x06098276, 0, DIR, game::F_0607EEA4, U + 192},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST043, 9, 0);
        r.f.allow_miss(EMPTY);
        if (w.routine != EMPTY) r.f.stub(w.routine);
        // Kind 9's own case is replaced by 186, but only the last row starts early enough to read
        // it; the others begin beyond the table.
        r.f.put16(st043::SETUP_CASES + 2 * 9, 186);
        // The directory has 16 bytes per kind with the animation address at +4, so kind 9 is read
        // from DIR + 148.
        r.f.put32(DIR + 16 * 9 + 4, 0x00440000);
        // RESPONSE is a 16-bit field and receives the low half of this long.
        r.f.put32(cases::PARAMS + 60, 0x00005A5A);
        r.f.put16(A + act::FRAME_TIMER, 3);
        r.f.put8(A + act::BIT, 0x77);
        // The frame is pushed from the highest value down, leaving 0xA5A50000 on top, then the
        // return address, then R8 up to R14.
        for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        // Recorded after the pushes, because this test bypasses enter() and expect_returned()
        // needs the stack level at entry.
        r.sp = r.f.c.r[15];
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 0x100;
        r.f.c.r[3] = w.r3, r.f.c.r[4] = w.r4;
        r.f.run_raw(w.entry);
        r.expect_returned();
        const calls want = {{w.routine, w.ret}, {game::F_0606F474, 0x06098670}};
        EXPECT_EQ(r.order({w.routine, game::F_0606F474}), want);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5A5Au);
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        // Only the row that starts at the set-up itself passes the code that loads the animation
        // and resets the timer and stretch.
        if (w.r4) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "00440000") << "the directory from R4";
            EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
            EXPECT_EQ(r.f.get16(A + act::STRETCH_X), 0x100u);
            EXPECT_EQ(r.f.get8(A + act::BIT), 0x77u) << "the slot bit belongs to state 0";
        }
    }
}

// The drawing exits: R8 to R14 popped and the jump to R3; the epilogue after one extra pop; the
// release with the slot byte at R14 + R0.
TEST(St043Actor, ExitEntries) {
    cases::rig j(ST043, 84);
    // Pushed in reverse, so that R8 is popped first and gets 0xB0B00008, and R14 is popped last
    // and gets 0xB0B0000E. The seven longs are the 28 bytes checked below.
    for (int k = 6; k >= 0; --k) j.f.push_arg(0xB0B00008u + k);
    const uint32_t sp = j.f.c.r[15];
    j.f.c.r[3] = k0::F_0600F0A8;
    j.f.c.r[4] = A + act::DRAW;
    j.f.run_raw(0x0609944C);
    const auto draws = calls_to(j.f, k0::F_0600F0A8);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(gt_hex(draws[0].r[8]), "B0B00008");
    EXPECT_EQ(gt_hex(draws[0].r[14]), "B0B0000E");
    EXPECT_EQ(gt_hex(draws[0].r[15]), gt_hex(sp + 28));
    EXPECT_EQ(gt_hex(draws[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";

    cases::rig p(ST043, 84);
    // A marker below the frame: popping one long too many would pick it up.
    p.f.push_arg(0xC0C0C0C0u);
    for (int k = 8; k >= 0; --k) p.f.push_arg(0xA5A50000u + k);
    // The extra long goes to R14 first and is then replaced by the frame's own R14. The stack
    // level is therefore taken 4 bytes above it, and the nine frame longs make up the remaining
    // 36.
    p.f.push_arg(0x1234u);
    p.sp = p.f.c.r[15] + 4;
    p.f.run_raw(0x060994C4);
    EXPECT_EQ(gt_hex(p.f.c.next), "A5A50001");
    EXPECT_EQ(gt_hex(p.f.c.r[14]), "A5A50008") << "the frame's R14 wins";
    EXPECT_EQ(gt_hex(p.f.c.r[15]), gt_hex(p.sp + 36));

    cases::rig q(ST043, 84, 1);
    // Slot 7 selects the long at 4 * 7 = 28 in each of the three tables, while the entry at 20
    // belongs to slot 5 and has to survive.
    q.f.put8(A + 300, 7);
    q.f.put32(k0::STORY_ACTORS + 28, 0x060C9000);  // another record: cleared all the same
    q.f.put32(k0::STORY_SUBTASKS + 28, 1);
    q.f.put32(k0::STORY_PANEL_TABLE + 28, 2);
    q.f.put32(k0::STORY_ACTORS + 20, 5);
    q.f.c.r[0] = 300;
    q.enter(0x0609948E);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
        EXPECT_EQ(q.f.get32(t + 28), 0u) << gt_hex(t);
    EXPECT_EQ(q.f.get32(k0::STORY_ACTORS + 20), 5u) << "not the slot of byte +258";
    EXPECT_EQ(q.count(k0::F_060093FA), 1u);
}

}  // namespace
