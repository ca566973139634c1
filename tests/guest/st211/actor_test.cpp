// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries of its own tables inside the routine.
#include <gtest/gtest.h>

#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
using stage_actor_cases::calls_of;
constexpr uint32_t EMPTY = st211::EMPTY_STEP;
constexpr uint32_t SB = st211::SETUP_BASE, P = st211::PRE_BASE, S = st211::STEP_BASE;

// The run-time division and remainder of the kernel.
void st211_runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

const stage_actor ST211 = {
    .m = &st211_module,
    .runtime = st211_runtime,
    .entry = st211::F_060981B8,
    .empty = EMPTY,
    .setup_cases = st211::SETUP_CASES,
    .pre_cases = st211::PRE_CASES,
    .step_cases = st211::STEP_CASES,
    .setup_base = SB,
    .pre_base = P,
    .step_base = S,
    .scale_case = 196,
    .scale_routine = st211::F_0609C028,
    .ret_object = 0x06098224,
    .ret_release_draw = 0x0609946C,
    .ret_mod16 = 0x06098690,
    .ret_mod24 = 0x060986FC,
    .ret_sound = 0x06098706,
    .ret_spawn = 0x060987B2,
    .ret_pad = 0x0609883A,
    .ret_divide_x = 0x06098654,
    .ret_divide_y = 0x0609866C,
    .ret_timers = 0x06098DBE,
    .ret_checks = 0x06098DC4,
    .ret_load = 0x0609932A,
    .ret_boxes = 0x060993B4,
    .ret_place = 0x060993DC,
    .keeps_panel_entry = true,
};

struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t state = 1) : rig(ST211, kind, state) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St211Actor, ST211)

TEST(St211Actor, SetUpByKindAndSlot) {
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, SB + 192, 0x80, game::F_0606F474, 0x06098634},
        {"the first stage character", 4, 276, st211::F_0609AC00, SB + 282, 0x03, game::F_0606F0E8,
         0x0609863E},
        {"the second stage character", 5, 578, st211::F_060996C0, SB + 584, 0x00, game::F_0606F0E8,
         0x0609863E},
        {"case 558", 6, 558, st211::F_0609C8C4, SB + 564, 0x80, game::F_0606F474, 0x06098634},
        {"case 226 is interpreted here", 7, 226, EMPTY, SB + 232, 0xFF, game::F_0606F474, 0x06098634},
        {"case 872 runs into the join", 8, 872, EMPTY, 0x06098616, 0x80, game::F_0606F474, 0x06098634},
        {"no set-up", 9, 878, 0, 0, 0x80, game::F_0606F474, 0x06098634},
        {"kind 84 is still in the table", 84, 236, st211::F_0609E5D0, SB + 242, 0x80, game::F_0606F474,
         0x06098634},
        {"kind 85: only the join", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, 0x0609863E},
    };
    cases::set_up_by_kind_and_slot(ST211, rows);
}

TEST(St211Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame pair, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the first stage character", 3, 304, 328, {{st211::F_0609BAB8, P + 310}, {st211::F_0609B450, P + 316},
                                                    {st211::F_0609B984, S + 334}, {st211::F_0609B9E8, S + 340}}},
        {"the second stage character", 4, 754, 784, {{st211::F_0609A396, P + 760}, {st211::F_06099CAA, P + 766},
                                                     {st211::F_0609A29E, S + 790}, {st211::F_0609A304, S + 796}}},
        {"the kind of cases 188 and 200", 5, 188, 200, {{st211::F_0609C49A, P + 194}, {st211::F_0609C0CE, P + 200},
                                                        {st211::F_0609C06A, S + 206}, {st211::F_0609C0AC, S + 212}}},
        {"the kind of cases 252 and 264", 6, 252, 264, {{st211::F_0609EEA0, P + 258}, {st211::F_0609E918, P + 264},
                                                        {st211::F_0609ECE2, S + 270}, {st211::F_0609ED90, S + 276}}},
        {"the kind of cases 722 and 752", 7, 722, 752, {{st211::F_0609DE0E, P + 728}, {st211::F_0609D954, P + 734},
                                                        {st211::F_0609DD34, S + 758}, {st211::F_0609DDAC, S + 764}}},
        {"per-frame 1026 runs none", 8, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"ST081's own kinds are interpreted here", 9, 236, 248, {{EMPTY, P + 242}, {EMPTY, P + 248},
                                                                 {EMPTY, S + 254}, {EMPTY, S + 260}}},
        {"interpreted once and once", 10, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once, 1040", 11, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
    };
    // clang-format on
    cases::kind_tables(ST211, rows);
}

// The running frame's calls that lie a few bytes from the model's: the bounds after the gauge, and the
// attributes' two calls at the end of the set-up (above).
TEST(St211Actor, BoundsReturnPoint) {
    actor_rig r;
    r.run();
    const auto b = calls_of(r.f, game::F_0606D044);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(gt_hex(b[0].pr), "060987B8");
    EXPECT_EQ(gt_hex(b[0].r[4]), gt_hex(A));
}

// Starting from a freeze count of 5 and a shake amplitude of 5, five frames nudge the sprite by -2, 3,
// -2, 3, -2 as the count runs down to 0; the sixth clears the amplitude and leaves the nudge.
TEST(St211Actor, ShakeRunsDownThenClears) {
    actor_rig r;
    r.f.put16(A + act::PAUSE, 5);
    r.f.put8(A + act::KNOCK_TIME, 5);
    const int8_t nudges[] = {-2, 3, -2, 3, -2, -2};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        r.run();
        EXPECT_EQ((int8_t)r.f.get8(A + act::NUDGE_X), nudges[k]);
        EXPECT_EQ(r.f.get16(A + act::PAUSE), (uint16_t)(k < 5 ? 4 - k : 0));
        EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), k < 5 ? 5u : 0u);
    }
}

// A frozen running actor goes straight from its scales to the placement with R0 = the facing's offset:
// no gauge remainder, no boxes, its flip bits from the facing.
TEST(St211Actor, FrozenFrameSkipsToThePlacement) {
    actor_rig r;
    r.f.put8(k0::STORY_PAUSE, 0x40);
    r.f.put8(A + act::FACING, 1);
    r.run();
    EXPECT_EQ(r.count(k0::F_0601B7A4), 0u);
    EXPECT_EQ(r.count(game::F_0606D782), 0u) << "no boxes";
    EXPECT_EQ(r.f.get16(A + act::FLIP), 0x10u);
    EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
}

// The registers the reaction cases call through: the first routine in R2 or R3 by the case, the second
// through the other one.
TEST(St211Actor, ReactionCasesCallThroughTheirRegisters) {
    struct row {
        const char *name;
        int16_t pre;
        uint32_t routine;  // stubbed
        unsigned reg;      // the register that holds it at its call
    };
    const row rows[] = {
        {"case 304, first", 304, st211::F_0609BAB8, 2}, {"case 304, second", 304, st211::F_0609B450, 3},
        {"case 754, first", 754, st211::F_0609A396, 2}, {"case 754, second", 754, st211::F_06099CAA, 3},
        {"case 172, first", 172, game::F_06080808, 3},  {"case 172, second", 172, game::F_060801E8, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(12);
        r.f.put16(st211::PRE_CASES + 24, (uint16_t)w.pre);
        r.f.put16(st211::STEP_CASES + 24, 1316);
        for (const row &o : rows) r.f.stub(o.routine);
        r.run();
        const auto at = calls_of(r.f, w.routine);
        ASSERT_EQ(at.size(), 1u);
        EXPECT_EQ(gt_hex(at[0].r[w.reg]), gt_hex(w.routine));
    }
}

// The motion step's entries of this stage's table, entered with the routine's frame and registers: each
// runs the rest of its case, then the motion join and the rest of the frame.
TEST(St211Actor, MotionEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;
    };
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"case 360 from its first call, to R2", 0x06098F5E, R, 0, {{R, 0x06098F62}, {EMPTY, 0x06098F68}}},
        {"case 640, whole", 0x06099074, 0, 0, {{EMPTY, 0x0609907A}, {EMPTY, 0x06099080}}},
        {"case 688's second call", 0x060990AA, 0, 0, {{EMPTY, 0x060990B0}}},
        {"case 816 from its first call, to R3", 0x06099126, 0, R, {{R, 0x0609912A}, {EMPTY, 0x06099130}}},
        {"case 976's second call", 0x060991CA, 0, 0, {{EMPTY, 0x060991D0}}},
        {"the motion step of kind 84", 0x06098DB8, 0, 0, {{game::F_0606943C, S + 1322}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY) r.f.stub(a);
        }
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the motion join clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The set-up's entries: the type switch from the directory (R2, R4), the interpreted case 638 from the
// instruction before it, case 728's call of R3; each ends in the join and state 1.
TEST(St211Actor, SetUpEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r3;
        calls routines;
    };
    const uint32_t R = st211::F_0609AC00;
    const row rows[] = {
        {"the type switch, kind 4's case 276", 0x06098276, 0, {{st211::F_0609AC00, SB + 282}}},
        {"case 638 from 06098524", 0x06098524, 0, {{EMPTY, SB + 644}}},
        {"case 728's call of R3", 0x06098582, R, {{R, SB + 734}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(4, 0);
        r.f.allow_miss(EMPTY);
        r.f.put16(st211::SETUP_CASES + 8, 276);
        r.f.put32(game::RES_DIR + 16 * 4 + 8, 0x00230000);
        r.f.put32(stage_actor_cases::PARAMS + 60, 0x0000BEEF);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY) r.f.stub(a);
        }
        r.f.c.r[2] = 0x00220000;
        r.f.c.r[3] = w.r3;
        r.f.c.r[4] = game::RES_DIR;
        r.enter(w.entry);
        r.f.c.r[11] = 0x100;
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        if (w.entry == 0x06098276) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "00220000") << "R2";
            EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "00230000") << "the kind's directory entry";
        }
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0xBEEFu);
        const auto st = calls_of(r.f, game::F_0606F474);
        ASSERT_EQ(st.size(), 1u) << "the slot's computer bit";
        EXPECT_EQ(gt_hex(st[0].pr), "06098634");
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
}

}  // namespace
