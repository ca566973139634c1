// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st252/module.h"
#include "guest/st252/st252.h"
#include "st252_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Runs the stage's actor routine through the shared cases and then from addresses inside it. ST252
// gives the shared code this module's tables and expected return addresses, and actor_rig builds
// the actor for a run. Calls are compared as pairs of callee and return address, which fixes both
// the routine called and the place it was called from. Tests that enter part-way set the registers
// that the skipped code would have loaded, then check that the routine still leaves through its
// frame.
constexpr uint32_t EMPTY = st252::EMPTY;
// A return address written from one of these bases is the base plus the case value plus 6 for each
// call so far: set-up case 186 returns at B + 192, and per-frame case 172 at P + 178 and P + 184.
// The 6 bytes are a load, the JSR and its delay slot.
constexpr uint32_t B = st252::SETUP_BASE, P = st252::PRE_BASE, S = st252::STEP_BASE;

// The ret_ fields are the addresses at which calls come back, so they tie a check to one call site
// and not only to the callee. Designated initialisers must keep the order of stage_actor's own
// declaration.
const stage_actor ST252 = {
    .m = &st252_module,
    .runtime = st252_runtime,
    .entry = st252::F_06098170,
    .empty = EMPTY,
    .setup_cases = st252::SETUP_CASES,
    .pre_cases = st252::PRE_CASES,
    .step_cases = st252::STEP_CASES,
    .setup_base = B,
    .pre_base = P,
    .step_base = S,
    .scale_case = 638,
    .scale_routine = st252::F_0609BE14,
    .ret_object = 0x060981DC,
    .ret_release_draw = 0x0609942A,
    .ret_mod16 = 0x06098648,
    .ret_mod24 = 0x060986B4,
    .ret_sound = 0x060986BE,
    .ret_spawn = 0x0609876A,
    .ret_pad = 0x060987F2,
    .ret_divide_x = 0x0609860C,
    .ret_divide_y = 0x06098624,
    .ret_timers = 0x06098D76,
    .ret_checks = 0x06098D7C,
    .ret_load = 0x060992E2,
    .ret_boxes = 0x0609936C,
    .ret_place = 0x060993A0,
};

// State 1 is what the set-up leaves behind, so the defaults give an actor already set up, of a
// kind with no per-frame case. Tests of the set-up itself pass state 0.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t state = 1) : rig(ST252, kind, state) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St252Actor, ST252)

TEST(St252Actor, SetUpByKindAndSlot) {
    // The sign of the slot byte picks the stats routine: 0x80 and 0xFF go to F474, while 0x00,
    // 0x03 and 0x7F go to F0E8. Kind 200 expects no set-up routine although its row supplies case
    // 186.
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8;
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, B + 192, 0x80, F474, 0x060985EC},
        {"a set-up of the stage's own", 4, 296, st252::F_0609A714, B + 302, 0x03, F0E8, 0x060985F6},
        {"another own set-up", 5, 628, st252::F_0609DEAC, B + 634, 0x7F, F0E8, 0x060985F6},
        {"the case that is also the entry 06098524", 6, 708, EMPTY, 0x0609852A, 0x00, F0E8, 0x060985F6},
        {"the case that runs into the tail", 7, 872, EMPTY, 0x060985CE, 0x80, F474, 0x060985EC},
        {"878: the tail alone", 8, 878, 0, 0, 0xFF, F474, 0x060985EC},
        {"an interpreted case", 9, 196, EMPTY, B + 202, 0x80, F474, 0x060985EC},
        {"kind 84 is still in the table", 84, 668, game::F_0608403C, B + 674, 0x80, F474, 0x060985EC},
        {"kind 85 and above: only the tail", 200, 186, 0, 0, 0x00, F0E8, 0x060985F6},
    };
    cases::set_up_by_kind_and_slot(ST252, rows);
}

TEST(St252Actor, KindTables) {
    const uint32_t COMMON = 0x060992D6;  // the common motion step's case runs into the join
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame case, the common motion", 84, 0, 0, {{game::F_0606943C, COMMON}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the first own kind", 3, 336, 360, {{st252::F_0609B8DC, P + 342}, {st252::F_0609B298, P + 348},
                                             {st252::F_0609B818, S + 366}, {st252::F_0609B872, S + 372}}},
        {"the second own kind", 4, 850, 880, {{st252::F_0609D8EC, P + 856}, {st252::F_0609D0A4, P + 862},
                                              {st252::F_0609D72C, S + 886}, {st252::F_0609D78E, S + 892}}},
        {"the third own kind", 5, 834, 864, {{st252::F_0609E7B0, P + 840}, {st252::F_0609E414, P + 846},
                                             {st252::F_0609E70C, S + 870}, {st252::F_0609E76A, S + 876}}},
        {"1020 runs into the loop, 1050 once", 6, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"1026 runs none, 1316 the common motion", 7, 1026, 1316, {{game::F_0606943C, COMMON}}},
        {"interpreted twice and twice", 8, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once, 1040 once", 9, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
        {"GAME's last kinds", 10, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                            {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
    };
    // clang-format on
    cases::kind_tables(ST252, rows);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its case,
// then the rest of the frame, and returns through the frame.
TEST(St252Actor, EntriesInsideTheRoutine) {
    // The distance from entry to return address shows where in a case a row starts. A whole case
    // gives +6 and +12. Starting in the first call's delay slot leaves 2 + 6 = 8, so 060988FC
    // comes back at 06098904. Starting on the JSR through R3 gives +4. One halfword ahead of a
    // case gives +8 and +14.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r3;
        calls routines;  // besides the sub-step loop's own
    };
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"per-frame 204 from its first call's slot: the second call only", 0x060988FC, 0, {{EMPTY, 0x06098904}}},
        {"per-frame 288's last halfword: the case of 304", 0x0609895A, 0, {{EMPTY, 0x06098962}, {EMPTY, 0x06098968}}},
        {"motion 216's last halfword: the case of 232", 0x06098E92, 0, {{game::F_06083760, 0x06098E9A}, {game::F_060837CA, 0x06098EA0}}},
        {"motion 360: the first own kind", 0x06098F14, 0, {{st252::F_0609B818, 0x06098F1A}, {st252::F_0609B872, 0x06098F20}}},
        {"motion 560 from its first call's slot", 0x06098FE0, 0, {{EMPTY, 0x06098FE8}}},
        {"motion 608 past its calls", 0x06099018, 0, {}},
        {"motion 704's second call, through R3", 0x06099074, R, {{R, 0x06099078}}},
        {"motion 752's last halfword: the case of 768", 0x060990AA, 0, {{EMPTY, 0x060990B2}, {EMPTY, 0x060990B8}}},
        {"motion 832", 0x060990EC, 0, {{EMPTY, 0x060990F2}, {EMPTY, 0x060990F8}}},
        {"motion 880's second call's slot", 0x06099126, 0, {}},
        {"motion 1050's call's slot, the same code", 0x060991CA, 0, {}},
        {"motion 992 from its first call's slot", 0x06099190, 0, {{EMPTY, 0x06099198}}},
        {"motion 992's second call, through R3", 0x06099194, R, {{R, 0x06099198}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        // Calls to EMPTY get no stub below, so they have to be permitted here; they are still
        // recorded and compared with the row.
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // Each stub spoils R4, so code that counted on R4 surviving a call would go on with a
            // wrong actor.
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        r.f.put8(A + act::CHECKS, 0x33);
        // Per-frame cases come before the sub-step loop, so the counter starts at 0 and the loop
        // still makes its pass. Motion cases are already inside a pass, and 100 keeps the loop
        // from making another; both expect exactly one reload.
        const bool per_frame = w.entry < 0x06098C2E;
        r.f.put16(A + act::SUBSTEP, per_frame ? 0 : 100);
        // Rows that start on the JSR itself skip the load of its target, so they call whatever
        // this holds.
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the sub-step's rest clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame reloaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The frame step's entries: the mark from R2 (the frame's flag), the position step from R0, R2 and R3;
// the set-up tail's stats choice by T; the last screen test from R0.
TEST(St252Actor, FrameStepTailAndScreenEntries) {
    // With timer 0 the step adds FRAME_DX 2 and FRAME_DY 1 as whole units, 0x00020000 and
    // 0x00010000. The fourth row stores 0x00050000 + 0x00100000 = 0x00150000 at offset 124, which
    // is read back as X. With timer 3 neither the mark nor the step happens.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r2, r3;
        bool t;
        uint16_t timer;
        uint32_t contact, x;
        uint32_t drawn;
    };
    // clang-format off
    const row rows[] = {
        {"the mark with the flag in R2", 0x060992EC, 0, 1, 0, false, 0, 0xFFFFFFFF, 0x00020000, 1},
        {"no mark without it", 0x060992EC, 0, 0, 0, false, 0, 0, 0x00020000, 1},
        {"no mark nor step past the frame's first tick", 0x060992EC, 0, 1, 0, false, 3, 0, 0, 1},
        {"the position step stores R2 + R3 at R0", 0x06099336, 124, 0x00050000, 0x00100000, false, 0, 0, 0x00150000, 1},
        {"the last screen test: Y 479 drawn", 0x060993B8, 479, 0, 0, false, 0, 0, 0, 1},
        {"Y 480 not drawn", 0x060993B8, 480, 0, 0, false, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put8(A + act::FRAME_DX, 2);
        r.f.put8(A + act::FRAME_DY, 1);
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.t = w.t;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.count(k0::F_0600F0A8), w.drawn);
        // The screen test entries lie after the position step, so only the drawing count shows
        // their result: Y 479 is the last one drawn.
        if (w.entry == 0x060993B8) continue;
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), gt_hex(w.contact));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.timer ? "00000000" : "00010000");
        EXPECT_EQ(r.f.get16(A + act::TICKS), 2u) << "the counter still counts";
    }
    // 060985E4: T picks the stats routine, then state 1.
    for (const bool t : {true, false}) {
        SCOPED_TRACE(t);
        actor_rig r(84, 0);
        r.f.c.t = t;
        r.enter(0x060985E4);
        r.expect_returned();
        const auto want = t ? calls{{game::F_0606F0E8, 0x060985F6}} : calls{{game::F_0606F474, 0x060985EC}};
        EXPECT_EQ(r.order({game::F_0606F0E8, game::F_0606F474}), want);
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
}

// The start-up leaves R0 = 87 for the set-up, which adds 99 to reach the kind byte; entered at the set-up
// with the directory in R4 the routine runs the kind's set-up and the tail.
TEST(St252Actor, SetUpEnteredWithTheDirectory) {
    actor_rig r(3, 0);
    // The case table holds halfwords, so kind 3 is at 2 x 3 = 6. This 186 is a case value; the 87
    // + 99 = 186 that leads to the kind byte is an offset, and the two are equal only by chance.
    r.f.put16(st252::SETUP_CASES + 6, 186);
    r.f.stub(game::F_0607EEA4);
    r.f.put32(game::RES_DIR + 48, 0x06011111);
    r.f.put32(game::RES_DIR + 52, 0x06022222);
    r.f.put32(game::RES_DIR + 56, 0x06033333);
    r.f.put32(stage_actor_cases::PARAMS + 60, 0xABCD1234);
    r.f.c.r[0] = 87;
    r.f.c.r[4] = game::RES_DIR;
    r.enter(0x0609820C);
    r.expect_returned();
    EXPECT_EQ(gt_hex(r.f.get32(A + act::PATTERN_TABLE)), "06011111");
    EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "06022222");
    EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "06033333");
    EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x1234u) << "only the low half of the block's +60";
    EXPECT_EQ(r.order({game::F_0607EEA4}), (calls{{game::F_0607EEA4, B + 192}}));
    EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
}

}  // namespace
