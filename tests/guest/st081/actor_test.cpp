// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st081/st081.h"
#include "st081_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
constexpr uint32_t EMPTY = st081::EMPTY_STEP;
constexpr uint32_t SB = st081::SETUP_BASE, P = st081::PRE_BASE, S = st081::STEP_BASE;

const stage_actor ST081 = {
    .m = &st081_module,
    .runtime = st081_runtime,
    .entry = st081::F_060981B8,
    .empty = EMPTY,
    .setup_cases = st081::SETUP_CASES,
    .pre_cases = st081::PRE_CASES,
    .step_cases = st081::STEP_CASES,
    .setup_base = SB,
    .pre_base = P,
    .step_base = S,
    .scale_case = 226,
    .scale_routine = st081::F_0609DEA4,
    .ret_object = 0x06098224,
    .ret_release_draw = 0x0609946C,
    .ret_mod16 = 0x0609868A,
    .ret_mod24 = 0x060986F6,
    .ret_sound = 0x06098700,
    .ret_spawn = 0x060987AC,
    .ret_pad = 0x06098836,
    .ret_divide_x = 0x06098654,
    .ret_divide_y = 0x0609866A,
    .ret_timers = 0x06098DBE,
    .ret_checks = 0x06098DC4,
    .ret_load = 0x0609932A,
    .ret_boxes = 0x060993B4,
    .ret_place = 0x060993DC,
    .keeps_panel_entry = true,
};

struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t state = 1) : rig(ST081, kind, state) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St081Actor, ST081)

TEST(St081Actor, SetUpByKindAndSlot) {
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, SB + 192, 0x80, game::F_0606F474, 0x0609862E},
        {"the kind of case 226", 4, 226, st081::F_0609DEA4, SB + 232, 0x03, game::F_0606F0E8, 0x06098638},
        {"case 296's shared set-up", 5, 296, st081::F_0609C7A4, SB + 302, 0x00, game::F_0606F0E8, 0x06098638},
        {"case 386", 6, 386, st081::F_0609A748, SB + 392, 0x80, game::F_0606F474, 0x0609862E},
        {"an interpreted case", 7, 728, EMPTY, SB + 734, 0xFF, game::F_0606F474, 0x0609862E},
        {"case 872 runs into the join", 8, 872, EMPTY, 0x06098616, 0x80, game::F_0606F474, 0x0609862E},
        {"no set-up", 9, 878, 0, 0, 0x80, game::F_0606F474, 0x0609862E},
        {"kind 84 is still in the table", 84, 236, st081::F_0609F06C, SB + 242, 0x80, game::F_0606F474,
         0x0609862E},
        {"kind 85: only the join", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, 0x06098638},
    };
    cases::set_up_by_kind_and_slot(ST081, rows);
}

TEST(St081Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame pair, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the kind of cases 236 and 248", 3, 236, 248, {{st081::F_0609E776, P + 242}, {st081::F_0609E23A, P + 248},
                                                        {st081::F_0609E64C, S + 254}, {st081::F_0609E718, S + 260}}},
        {"the kind of cases 252 and 264", 4, 252, 264, {{st081::F_0609F93C, P + 258}, {st081::F_0609F3B4, P + 264},
                                                        {st081::F_0609F77E, S + 270}, {st081::F_0609F82C, S + 276}}},
        {"the kind of cases 336 and 360", 5, 336, 360, {{st081::F_0609D96C, P + 342}, {st081::F_0609D328, P + 348},
                                                        {st081::F_0609D8A8, S + 366}, {st081::F_0609D902, S + 372}}},
        {"the kind of cases 594 and 624", 6, 594, 624, {{st081::F_0609C052, P + 600}, {st081::F_0609BA9C, P + 606},
                                                        {st081::F_0609BF74, S + 630}, {st081::F_0609BFE0, S + 636}}},
        {"the last named cases", 7, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                               {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"per-frame 1026 runs none", 8, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"interpreted twice and twice", 9, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once and once", 10, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once, 1040", 11, 584, 1040, {{EMPTY, P + 590}, {EMPTY, S + 1046}}},
    };
    // clang-format on
    cases::kind_tables(ST081, rows);
}

// The routine registers of the kind cases: the per-frame case 220 loads its first routine into R2, case
// 236 into R3; a motion case with bit 4 of its offset set loads its first into R3, else into R2.
TEST(St081Actor, KindCasesCallThroughTheirRegisters) {
    struct row {
        const char *name;
        int16_t pre, step;
        uint32_t routine;  // stubbed
        unsigned reg;      // the register that holds it at its call
    };
    const row rows[] = {
        {"per-frame 220, first", 220, 1316, game::F_06083898, 2},
        {"per-frame 220, second", 220, 1316, game::F_06082E24, 3},
        {"per-frame 236, first", 236, 1316, st081::F_0609E776, 3},
        {"per-frame 236, second", 236, 1316, st081::F_0609E23A, 2},
        {"motion 248, first", 1026, 248, st081::F_0609E64C, 3},
        {"motion 248, second", 1026, 248, st081::F_0609E718, 2},
        {"motion 544, first", 1026, 544, game::F_0608A0FE, 2},
        {"motion 544, second", 1026, 544, game::F_0608A170, 3},
        {"the common motion", 1026, 1316, game::F_0606943C, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(12);
        r.f.allow_miss(EMPTY);
        r.f.put16(st081::PRE_CASES + 24, (uint16_t)w.pre);
        r.f.put16(st081::STEP_CASES + 24, (uint16_t)w.step);
        for (const row &o : rows) r.f.stub(o.routine);
        r.run();
        const auto at = calls_to(r.f, w.routine);
        ASSERT_EQ(at.size(), 1u);
        EXPECT_EQ(gt_hex(at[0].r[w.reg]), gt_hex(w.routine));
    }
}

// A frozen running actor goes straight from its scales to the placement: no gauge remainder, no bounds,
// its flip bits still set; while the event-mode byte is set it keeps the fixed budget.
TEST(St081Actor, FrozenFrameSkipsToThePlacement) {
    actor_rig r;
    r.f.put8(k0::STORY_PAUSE, 0x40);
    r.f.put8(A + act::FACING, 1);
    r.f.put8(A + act::BOX_PAT, 9);
    r.run();
    EXPECT_EQ(r.count(k0::F_0601B7A4), 0u);
    EXPECT_EQ(r.count(game::F_0606D782), 0u) << "no boxes";
    EXPECT_EQ(r.f.get16(A + act::FLIP), 0x10u);
    EXPECT_EQ(r.f.get16(A + act::PATTERN), 9u);
    EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its code,
// then the rest of the frame, and returns through the frame.
TEST(St081Actor, MotionEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;  // besides the sub-step loop's own
        uint8_t checks;  // +273 seen by the first stubbed routine (0xFF: none runs)
        uint16_t delay = 0;
    };
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"case 280's second call, to R2", 0x06098F14, R, 0, {{R, 0x06098F18}}, 0x33},
        {"case 360 from its first call, to R2", 0x06098F5E, R, 0, {{R, 0x06098F62}, {st081::F_0609D902, 0x06098F68}}, 0x33},
        {"case 544's second call", 0x06099018, 0, 0, {{game::F_0608A170, 0x06099020}}, 0x33},
        {"case 640, whole", 0x06099074, 0, 0, {{EMPTY, 0x0609907A}, {EMPTY, 0x06099080}}, 0xFF},
        {"case 688's second call", 0x060990AA, 0, 0, {{EMPTY, 0x060990B0}}, 0xFF},
        {"case 752's second call, to R2", 0x060990EC, R, 0, {{R, 0x060990F0}}, 0x33},
        {"case 816 from its first call, to R3", 0x06099126, 0, R, {{R, 0x0609912A}, {EMPTY, 0x06099130}}, 0x33},
        {"past case 912's calls", 0x06099190, 0, 0, {}, 0xFF},
        {"case 928, whole", 0x06099194, 0, 0, {{game::F_0608552C, 0x0609919A}, {R, 0x060991A0}}, 0x33},
        {"case 976's second call", 0x060991CA, 0, 0, {{EMPTY, 0x060991D0}}, 0xFF},
        {"case 1024's second call, to R3", 0x060991FC, 0, R, {{R, 0x06099200}}, 0x33},
        {"the motion step, no input delay: the frame's flags merged", 0x06098DB8, 0, 0, {{game::F_0606943C, S + 1322}}, 0x73},
        {"the motion step, input delay 5: no merge", 0x06098DB8, 0, 0, {{game::F_0606943C, S + 1322}}, 0x33, 5},
        {"per-frame case 220's delay slot: the sub-step loop", 0x0609895A, 0, 0, {{game::F_0606943C, S + 1322}}, 0x73},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        uint8_t seen = 0xFF;
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY)
                r.f.stub(a, [&](sh2_ctx &c) {
                    if (seen == 0xFF) seen = r.f.get8(A + act::CHECKS);
                    c.r[4] = 0xDEAD;
                });
        }
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put8(A + act::FRAME_CHECK, 0x40);
        r.f.put16(A + act::INPUT_DELAY, w.delay);
        r.f.put16(A + act::SUBSTEP, w.entry == 0x0609895A ? 0 : 100);
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(seen, w.checks);
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the motion join clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The set-up's entries: the type switch from the directory (R2, R4), the interpreted case 638 from the
// instruction before it, case 728's call of R3; each ends in the join and state 1.
TEST(St081Actor, SetUpEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r3;
        calls routines;
    };
    const uint32_t R = st081::F_0609A748;
    const row rows[] = {
        {"the type switch, kind 4's case 226", 0x06098276, 0, {{st081::F_0609DEA4, SB + 232}}},
        {"case 638 from 06098524", 0x06098524, 0, {{EMPTY, SB + 644}}},
        {"case 728's call of R3", 0x06098582, R, {{R, SB + 734}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(4, 0);
        r.f.allow_miss(EMPTY);
        r.f.put16(st081::SETUP_CASES + 8, 226);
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
        EXPECT_EQ(r.count(game::F_0606F474), 1u) << "the slot's computer bit";
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
}

// The state-1 entry at its first division: R1 = MACL, R0 = R11, through R3; then the second scale.
TEST(St081Actor, StateOneFromItsFirstDivision) {
    actor_rig r;
    r.f.put16(A + act::STRETCH_Y, 0x200);
    for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
    r.sp = r.f.c.r[15];
    r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 0x100;
    r.f.c.macl = 0x18000;
    r.f.c.r[3] = k0::F_0601B6A0;
    r.f.c.r[4] = k0::STORY_PAUSE;
    r.f.run_raw(0x0609864E);
    r.expect_returned();
    EXPECT_EQ(r.f.get16(A + act::SCALE_X), 0x180u);
    EXPECT_EQ(r.f.get16(A + act::SCALE_Y), 0x200u);
    const auto d = calls_to(r.f, k0::F_0601B6A0);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].r[1], 0x18000u);
    EXPECT_EQ(d[0].r[0], 0x100u) << "R0 = R11";
    EXPECT_EQ(gt_hex(d[0].pr), "06098654");
    EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
}

// The last stretches entered on their own: the flagged-frame test, the X store, the placement, the window
// test, the state advance, the removal and the common exit.
TEST(St081Actor, LastStretchesEnteredOnTheirOwn) {
    // 06099336 on a mirrored actor at a frame start, with and without T.
    for (bool t : {true, false}) {
        SCOPED_TRACE(t);
        actor_rig e;
        e.f.put8(A + act::FACING, 1);
        e.f.put16(A + act::FRAME_X, 10);
        e.f.put8(A + act::FRAME_DX, 2);
        e.f.put16(A + act::SUBSTEP, 100);
        e.f.put16(A + act::TICKS, 1023);
        e.f.put8(A + act::REACTION, 7);
        e.f.c.t = t;
        e.enter(0x06099336);
        e.expect_returned();
        EXPECT_EQ(gt_hex(e.f.get32(A + act::CONTACT)), t ? "00000000" : "FFFFFFFF") << "T = the flag is 0";
        EXPECT_EQ((int16_t)e.f.get16(A + act::FRAME_X), -10);
        EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), "FFFE0000");
        EXPECT_EQ(e.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
        EXPECT_EQ(e.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(e.f.get16(A + act::SUBSTEP), 70u);
    }
    // 06099380: R2 stored at R14 + R0, the height step, the sub-step's end.
    actor_rig x;
    x.f.put16(A + act::SUBSTEP, 100);
    x.f.put8(A + act::FRAME_DY, 0xFF);
    x.f.put32(A + act::HEIGHT, 0x00050000);
    x.f.c.r[0] = act::X, x.f.c.r[2] = 0x12345678;
    x.enter(0x06099380);
    x.expect_returned();
    EXPECT_EQ(gt_hex(x.f.get32(A + act::X)), "12345678");
    EXPECT_EQ(gt_hex(x.f.get32(A + act::HEIGHT)), "00040000");
    EXPECT_EQ(x.f.get16(A + act::TICKS), 2u);
    // 060993B8: R0 the facing's offset, R6 the record the flip bits are read from and written to.
    actor_rig d;
    d.f.put8(A + act::FACING, 1);
    d.f.put8(A + act::FRAME_FLIP, 2);
    d.f.c.r[0] = act::FACING, d.f.c.r[6] = A;
    d.enter(0x060993B8);
    d.expect_returned();
    EXPECT_EQ(d.f.get16(A + act::FLIP), 0x30u);
    EXPECT_EQ(d.count(game::F_0606D782), 0u);
    EXPECT_EQ(d.count(k0::F_0600F0A8), 1u);
    // 060993F0: the window test from T and R3, X in R4.
    struct win {
        const char *name;
        bool t;
        uint32_t x;
        int16_t y;
        int32_t wide;
        bool drawn;
    };
    const win wins[] = {
        {"T clear: not drawn", false, 100, 100, 0, false}, {"X 383", true, 383, 100, 0, true},
        {"X 384 is out", true, 384, 100, 0, false},        {"wide: X 436", true, 436, 100, 53, true},
        {"Y at R3 is out", true, 100, -64, 0, false},      {"Y 480 is out", true, 100, 480, 0, false},
    };
    for (const win &w : wins) {
        SCOPED_TRACE(w.name);
        actor_rig b;
        sh2_wide_x = w.wide;
        b.f.put16(A + act::SCREEN_Y, (uint16_t)w.y);
        b.f.c.t = w.t, b.f.c.r[4] = w.x, b.f.c.r[3] = (uint32_t)-64;
        b.enter(0x060993F0);
        sh2_wide_x = 0;
        const auto draws = calls_to(b.f, k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), w.drawn ? 1u : 0u);
        if (w.drawn) {
            EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + 16));
            EXPECT_EQ(gt_hex(draws[0].pr), "A5A50001") << "the frame popped before the jump";
        } else {
            b.expect_returned();
        }
    }
    // 06099420: the next state; 0609948A: only the return.
    actor_rig s(84, 6);
    s.enter(0x06099420);
    s.expect_returned();
    EXPECT_EQ(s.f.get16(A + act::STATE), 7u);
    actor_rig q(84, 6);
    q.enter(0x0609948A);
    q.expect_returned();
    EXPECT_TRUE(q.f.calls.empty());
    EXPECT_EQ(q.f.get16(A + act::STATE), 6u);
    // 06099450: the removal of the actor in slot 5: two tables cleared, drawn with pattern 0, freed with
    // the frame popped.
    actor_rig m(84, 3);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
        m.f.fill(t, t + 128, 0xEE);
    m.f.put16(A + act::PATTERN, 0x77);
    m.enter(0x06099450);
    EXPECT_EQ(m.f.get32(k0::STORY_ACTORS + 20), 0u);
    EXPECT_EQ(m.f.get32(k0::STORY_SUBTASKS + 20), 0u);
    EXPECT_EQ(m.f.get32(k0::STORY_PANEL_TABLE + 20), 0xEEEEEEEEu) << "no panel entry";
    EXPECT_EQ(m.f.get16(A + act::PATTERN), 0u);
    const auto freed = calls_to(m.f, k0::F_060093FA);
    ASSERT_EQ(freed.size(), 1u);
    EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(freed[0].r[2]), gt_hex(k0::F_060093FA)) << "reached through R2";
    EXPECT_EQ(gt_hex(freed[0].pr), "A5A50001");
    EXPECT_EQ(gt_hex(freed[0].r[14]), "A5A50008");
    EXPECT_EQ(gt_hex(freed[0].r[15]), gt_hex(m.sp + 36));
}

}  // namespace
