// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st231/st231.h"
#include "st231_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Expected wherever a kind's routine is interpreted rather than native. It gets no stub; the tests
// let the call miss and still find it in the call list.
constexpr uint32_t EMPTY = st231::EMPTY_STEP;
// A case value is a byte offset from its base. A case's first call returns 6 bytes in and its
// second 12 bytes in, so reaction case 172 returns to P + 178 and P + 184.
constexpr uint32_t P = st231::PRE_BASE, S = st231::STEP_BASE;  // the kind tables' case bases

// The ret_ values are addresses inside the routine. Compared with a call's PR they tell which call
// site made it, which the callee's address alone does not. The scale routine is character D's
// set-up, the one of the four below that writes 0x180.
const stage_actor ST231 = {
    .m = &st231_module,
    .runtime = st231_runtime,
    .entry = st231::F_060981B4,
    .empty = EMPTY,
    .setup_cases = st231::SETUP_CASES,
    .pre_cases = st231::PRE_CASES,
    .step_cases = st231::STEP_CASES,
    .setup_base = st231::SETUP_BASE,
    .pre_base = P,
    .step_base = S,
    .scale_case = 276,
    .scale_routine = st231::F_0609CD64,
    .ret_object = 0x06098216,
    .ret_release_draw = 0x06099470,
    .ret_mod16 = 0x06098750,
    .ret_mod24 = 0x06098688,
    .ret_sound = 0x06098692,
    .ret_spawn = 0x0609873E,
    .ret_pad = 0x06098826,
    .ret_divide_x = 0x06098650,
    .ret_divide_y = 0x06098664,
    .ret_timers = 0x06098DBA,
    .ret_checks = 0x06098DC0,
    .ret_load = 0x06099322,
    .ret_boxes = 0x060993AE,
    .ret_place = 0x060993DC,
};

// Kind 84 is the default because it has no reaction case and takes the common motion, so a test of
// an inner entry sees the entered piece without a kind's own routines around it. Phase 0 starts in
// the set-up, phase 1 in the running state.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST231, kind, phase) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St231Actor, ST231)

TEST(St231Actor, SetUpByKindAndSlot) {
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, 0x06098364, 0x80, game::F_0606F474, 0x06098630},
        {"character A", 4, 196, st231::F_0609961C, 0x0609836E, 0x00, game::F_0606F0E8, 0x0609863A},
        {"character C", 5, 396, st231::F_0609B3F8, 0x06098436, 0x7F, game::F_0606F0E8, 0x0609863A},
        {"character B", 6, 578, st231::F_06099EB8, 0x060984EC, 0xFF, game::F_0606F474, 0x06098630},
        {"a body of the interpreted routine", 7, 638, EMPTY, 0x06098528, 0xFF, game::F_0606F474, 0x06098630},
        {"the last body", 8, 872, EMPTY, 0x06098612, 0x80, game::F_0606F474, 0x06098630},
        {"878 is the common tail", 9, 878, 0, 0, 0x80, game::F_0606F474, 0x06098630},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, 0x06098364, 0x80, game::F_0606F474,
         0x06098630},
        {"kind 85: only the tail", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, 0x0609863A},
    };
    cases::set_up_by_kind_and_slot(ST231, rows);
}

// The set-ups of the stage's characters: each its parameter block and scale (A, B, C at 1.0, D at 1.5).
TEST(St231Actor, CharacterSetUpsChooseBlockAndScale) {
    const struct {
        uint32_t entry, params;
        // The scale counts in 256ths: 0x100 is 1.0 and 0x180 is 384 / 256 = 1.5.
        uint16_t scale;
    } rows[] = {
        {st231::F_0609961C, 0x0609354C, 0x100},
        {st231::F_06099EB8, 0x06093C4C, 0x100},
        {st231::F_0609B3F8, 0x060939CC, 0x100},
        {st231::F_0609CD64, 0x0609364C, 0x180},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        // A new fixture for each routine, so a block or scale left by the one before cannot
        // satisfy the checks.
        guest_fixture f{&st231_module};
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(w.params));
        EXPECT_EQ(f.get16(A + act::SCALE), w.scale);
    }
}

// The two numbers after the kind are its reaction case and its step case, and the list holds the
// calls expected with their return addresses. Most kinds make two calls in each case; 1020, 1050,
// 268 and 1040 make one. Kind 84 and the pair 1026 and 1316 fall through to the common motion,
// whose call returns to 0x0609931A.
TEST(St231Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no reaction case, the common motion", 84, 0, 0, {{game::F_0606943C, 0x0609931A}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"character A", 3, 188, 200, {{st231::F_06099A8E, P + 194}, {st231::F_060996C2, P + 200},
                                      {st231::F_0609965E, S + 206}, {st231::F_060996A0, S + 212}}},
        {"character D", 4, 304, 328, {{st231::F_0609DC1C, P + 310}, {st231::F_0609D5B4, P + 316},
                                      {st231::F_0609DAE8, S + 334}, {st231::F_0609DB4C, S + 340}}},
        {"character C", 5, 610, 640, {{st231::F_0609C646, P + 616}, {st231::F_0609C09C, P + 622},
                                      {st231::F_0609C558, S + 646}, {st231::F_0609C5BE, S + 652}}},
        {"character B", 6, 754, 784, {{st231::F_0609AB8E, P + 760}, {st231::F_0609A4A2, P + 766},
                                      {st231::F_0609AA96, S + 790}, {st231::F_0609AAFC, S + 796}}},
        {"a GAME kind, its second call to R3", 8, 400, 544, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                                             {game::F_0608A0FE, S + 550}, {game::F_0608A170, 0x0609901C}}},
        {"the last named cases", 9, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                               {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"reaction 1026 runs none", 10, 1026, 1316, {{game::F_0606943C, 0x0609931A}}},
        {"the kinds other stages own here are interpreted", 11, 204, 216, {{EMPTY, P + 210}, {EMPTY, P + 216}, {EMPTY, S + 222}, {EMPTY, S + 228}}},
        {"interpreted once and once", 12, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once, 268 and 1040", 13, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
    };
    // clang-format on
    cases::kind_tables(ST231, rows);
}

// While the pause byte is set the set-up leaves for the common exit with R1 = its address, and state 0
// stays, frame after frame.
TEST(St231Actor, PausedSetUpWaitsThroughTheCommonExit) {
    actor_rig r(3, 0);
    r.f.put8(k0::STORY_PAUSE, 1);
    // The second pass shows that the first changed nothing that would let the set-up go on while
    // the byte is still set.
    for (int n = 0; n < 2; ++n) {
        r.run();
        EXPECT_EQ(r.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(gt_hex(r.f.c.r[1]), "06099486");
        EXPECT_TRUE(r.f.calls.empty());
    }
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the rest of the frame, and returns through the frame.
TEST(St231Actor, EntriesInsideTheRoutine) {
    // The entries follow the layout of the step cases, whose base works out as 0x06098DF0 from
    // case 928 at 0x06099190. At +4 or +10 the entry lies just past a call instruction, so that
    // call is skipped; +6 reaches the second call and +12 the end of the case. Case 360 starts at
    // 0x06098F58, so 0x06098F5E is its second call.
    struct row {
        const char *name;
        uint32_t entry;
        // Used by the entry that lies past the load of R3 but before the call through it; the
        // other rows leave it 0.
        uint32_t r3;
        calls routines;  // besides the sub-step loop's own
        bool runs_step;  // the sub-step end clears the check flags
    };
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"past case 280's calls", 0x06098F14, 0, {}, true},
        {"case 360's second call", 0x06098F5E, 0, {{EMPTY, 0x06098F64}}, true},
        {"case 544's second call, to R3", 0x06099018, R, {{R, 0x0609901C}}, true},
        {"character C's motion only", 0x06099074, 0, {{st231::F_0609C5BE, 0x0609907C}}, true},
        {"case 688's second call skipped", 0x060990AA, 0, {}, true},
        {"past case 752's calls", 0x060990EC, 0, {}, true},
        {"case 816's second call", 0x06099126, 0, {{EMPTY, 0x0609912C}}, true},
        {"case 928 whole", 0x06099190, 0, {{game::F_0608552C, 0x06099196}, {game::F_06085592, 0x0609919C}}, true},
        {"case 928's first call skipped", 0x06099194, 0, {{game::F_06085592, 0x0609919C}}, true},
        {"case 976's second call skipped", 0x060991CA, 0, {}, true},
        {"past case 1024's calls", 0x060991FC, 0, {}, true},
        {"past the frame timer: the decay, then the common motion", 0x06098DB8, 0, {{game::F_0606CF74, 0x06098DC0}, {game::F_0606943C, 0x0609931A}}, true},
        {"into the reaction case of 236, then a loop with no sub-step", 0x0609895A, 0, {{EMPTY, 0x06098962}, {EMPTY, 0x06098968}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // The stubs spoil R4, as a real callee may. The code after a call has to load the
            // actor's address again before the next one.
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        // A value other than 0, so the clearing at the end of the sub-step is visible, and so is
        // its absence in the row that ends without a sub-step.
        r.f.put8(A + act::CHECKS, 0x33);
        // Set high enough that the loop finds no further sub-step due, which leaves the entered
        // piece as the one that runs.
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        // The order is filtered to the row's own routines, so the loop's and the drawing's calls
        // do not have to be listed; those are counted below.
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.runs_step ? 0u : 0x33u);
        EXPECT_EQ(r.count(game::F_0606D66E), 0u) << "no further sub-step";
        EXPECT_EQ(r.count(game::F_0606D6DE), w.runs_step ? 1u : 0u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The set-up's inner entries: from the frame box store, a body's call of R3, the common tail.
TEST(St231Actor, SetUpEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        calls routines;
    };
    // The address a body would have loaded into R3. The second row enters at the call itself, so
    // the test supplies the register.
    const uint32_t R = 0x06071230;
    const row rows[] = {
        {"from the frame box store, kind 85", 0x06098276, {{game::F_0606F474, 0x06098630}}},
        {"a body's call of R3", 0x06098524, {{R, 0x06098528}, {game::F_0606F474, 0x06098630}}},
        {"the common tail", 0x06098582, {{game::F_0606F474, 0x06098630}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Kind 85 lies past the set-up table, so going on from the frame box store reaches the
        // tail without a kind's routine in between.
        actor_rig r(85, 0);
        r.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0; });
        // Stands for the frame's record: the box pointer is read from offset 8 of the block in R4.
        // The two later entries lie past the store.
        r.f.put32(0x060C3000 + 8, 0x00230000);
        r.f.c.r[4] = 0x060C3000;
        r.f.c.r[3] = R;
        r.enter(w.entry);
        r.expect_returned();
        // Taken unfiltered, so an extra call anywhere in the rest of the set-up fails the row.
        calls got;
        for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, w.routines);
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        // The other two entries skip the store, so the field says nothing about them.
        if (w.entry == 0x06098276) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "00230000");
        }
    }
}

}  // namespace
