// The stage's actor routine: the states, the set-up by kind, the running frame's upkeep (the gauge and
// its effect, the shake, the pad, the frozen frame), the kind tables, the step loop, the display bounds,
// the removal and the entries inside the routine.
#include <gtest/gtest.h>

#include <iterator>

#include "actor_rig.h"
#include "guest/st262/st262.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
using stage_actor_cases::rig;
using stage_actor_cases::SLOT;
constexpr uint32_t EMPTY = st262::EMPTY_STEP;
constexpr uint32_t B = st262::SETUP_BASE, P = st262::PRE_BASE, S = st262::STEP_BASE;

// Enters `entry` as rig::enter does, with R10 and R11 given.
void enter_at(rig &r, uint32_t entry, uint32_t r10, uint32_t r11) {
    for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
    r.sp = r.f.c.r[15];
    r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = r11;
    r.f.c.r[10] = r10, r.f.c.r[9] = 32, r.f.c.r[8] = k0::STORY_EVENT;
    r.f.run_raw(entry);
}

// The cases the stage actor routines share (stage/actor_cases.h), with this module's addresses.
const stage_actor ST262 = {
    .m = &st262_module,
    .runtime = st262_runtime,
    .entry = st262::F_06098144,
    .empty = EMPTY,
    .setup_cases = st262::SETUP_CASES,
    .pre_cases = st262::PRE_CASES,
    .step_cases = st262::STEP_CASES,
    .setup_base = B,
    .pre_base = P,
    .step_base = S,
    .scale_case = 698,
    .scale_routine = st262::F_06099D84,
    .ret_object = 0x060981E4,
    .ret_release_draw = 0x060993FC,
    .ret_mod16 = 0x06098612,
    .ret_mod24 = 0x06098664,
    .ret_sound = 0x0609866E,
    .ret_spawn = 0x0609871A,
    .ret_pad = 0x060987A2,
    .ret_divide_x = 0x060981BE,
    .ret_divide_y = 0x060985F2,
    .ret_timers = 0x06098C3E,
    .ret_checks = 0x06098C44,
    .ret_load = 0x060992B4,
    .ret_boxes = 0x06099340,
    .ret_place = 0x06099366,
};

STAGE_ACTOR_SHARED_TESTS(St262Actor, ST262)

TEST(St262Actor, SetUpByKindAndSlot) {
    const std::vector<setup_row> rows = {
        {"a GAME kind, a non-player", 3, 186, game::F_0607EEA4, B + 192, 0x80, game::F_0606F474, 0x060985AC},
        {"another, a player", 4, 668, game::F_0608403C, B + 674, 0x00, game::F_0606F0E8, 0x060985B6},
        {"the stage's own set-up", 7, 698, st262::F_06099D84, B + 704, 0x80, game::F_0606F474, 0x060985AC},
        {"an interpreted case", 5, 316, EMPTY, B + 322, 0xFF, game::F_0606F474, 0x060985AC},
        {"the last interpreted case", 6, 872, EMPTY, B + 878, 0x7F, game::F_0606F0E8, 0x060985B6},
        {"752: a delay slot, no call", 10, 752, 0, 0, 0x80, game::F_0606F474, 0x060985AC},
        {"no set-up", 8, 878, 0, 0, 0x80, game::F_0606F474, 0x060985AC},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, B + 192, 0x80, game::F_0606F474,
         0x060985AC},
        {"kind 85: only the tail", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, 0x060985B6},
    };
    stage_actor_cases::set_up_by_kind_and_slot(ST262, rows);
    // The stage's own set-up, run natively: its parameter block and a scale of 1.0, read back by the tail.
    rig r(ST262, 9, 0);
    r.f.put16(st262::SETUP_CASES + 18, 698);
    r.f.put16(A + act::SCALE, 0x180);
    r.f.put32(0x0609408C + 60, 0x00005555);
    r.run();
    EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), "0609408C");
    EXPECT_EQ(r.f.get16(A + act::SCALE), 0x100u);
    EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5555u);
}

TEST(St262Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no pre-step, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"kind 255 as well", 255, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"a table entry of 1316", 2, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"GAME's first kind", 3, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                            {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the stage's kind", 4, 946, 976, {{st262::F_0609BCD8, P + 952}, {st262::F_0609B454, P + 958},
                                           {st262::F_0609BBCC, S + 982}, {st262::F_0609BC32, S + 988}}},
        {"544: the second call through R3", 5, 400, 544, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                                          {game::F_0608A0FE, S + 550}, {game::F_0608A170, S + 556}}},
        {"the last GAME kinds", 6, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"interpreted twice and twice", 8, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"656: the second call through R2", 9, 994, 656, {{EMPTY, P + 1000}, {EMPTY, P + 1006}, {EMPTY, S + 662}, {EMPTY, S + 668}}},
        {"interpreted once and once", 10, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once, 268 and 1040", 11, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
    };
    // clang-format on
    stage_actor_cases::kind_tables(ST262, rows);
    // The cases through a register leave the routine's address there, as the guest's calls do.
    for (const auto &[d, reg, routine] : {std::tuple{544, 3, game::F_0608A170}, std::tuple{656, 2, EMPTY}}) {
        SCOPED_TRACE(d);
        rig r(ST262, 12);
        r.f.allow_miss(EMPTY);
        for (uint32_t a : {game::F_0608A0FE, game::F_0608A170}) r.f.stub(a);
        r.f.put16(st262::PRE_CASES + 24, 1026);
        r.f.put16(st262::STEP_CASES + 24, (uint16_t)d);
        r.f.put16(A + act::SUBSTEP, 0);
        r.run();
        const auto second = calls_to(r.f, routine);
        ASSERT_FALSE(second.empty());
        EXPECT_EQ(gt_hex(second.back().r[reg]), gt_hex(routine));
    }
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the rest of the step and the loop, and returns through the frame.
TEST(St262Actor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;  // besides the step loop's own
        bool pre;        // a pre-step case: the loop set-up runs after it
    };
    const uint32_t R = game::F_0608A170;
    // clang-format off
    const row rows[] = {
        {"pre-step case 252", 0x060988FC, 0, 0, {{EMPTY, P + 258}, {EMPTY, P + 264}}, true},
        {"pre-step case 336's delay slot", 0x0609895A, 0, 0, {}, true},
        {"step case 216's second call", 0x06098E5E, 0, 0, {{EMPTY, S + 228}}, false},
        {"step case 264's delay slot", 0x06098E92, 0, 0, {}, false},
        {"step case 800's delay slot, the same code", 0x060990AA, 0, 0, {}, false},
        {"step case 392's branch", 0x06098F14, 0, 0, {}, false},
        {"step case 864's branch", 0x060990EC, 0, 0, {}, false},
        {"step case 544's call through R3", 0x06098FA8, 0, R, {{R, S + 556}}, false},
        {"step case 608", 0x06098FE0, 0, 0, {{EMPTY, S + 614}, {EMPTY, S + 620}}, false},
        {"step case 656's call through R2", 0x06099018, R, 0, {{R, S + 668}}, false},
        {"step case 752's first delay slot", 0x06099074, 0, 0, {{EMPTY, S + 764}}, false},
        {"step case 928's second call", 0x06099126, 0, 0, {{game::F_06085592, S + 940}}, false},
        {"step case 1040", 0x06099190, 0, 0, {{EMPTY, S + 1046}}, false},
        {"step case 1040's delay slot", 0x06099194, 0, 0, {}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(ST262);
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of = {EMPTY};
        for (const auto &[a, ret] : w.routines) {
            if (a != EMPTY) of.push_back(a);
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, w.pre ? 0 : 100);
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.r[4] = 0x1111;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        if (w.pre) {
            EXPECT_EQ(r.count(game::F_0606D66E), 1u) << "the loop set-up, then one step";
            EXPECT_EQ(r.count(game::F_0606943C), 1u);
        } else {
            EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the join clears the flags";
            EXPECT_EQ(r.count(game::F_0606D66E), 0u) << "the step's first half is not run again";
        }
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The frame's contact mark needs a step of this frame: entered at the join with no step counted, the
// frame leaves the contact word alone.
TEST(St262Actor, ContactMarkOnlyAfterAStepOfTheFrame) {
    for (const auto &[steps, marked] :
         {std::pair{0u, false}, std::pair{1u, true}, std::pair{0x10000u, false}}) {
        SCOPED_TRACE(steps);
        rig r(ST262);
        r.f.stub(game::F_0606D6DE, [&](sh2_ctx &) {
            r.f.put8(A + act::FRAME_HIT, 0x10);
            r.f.put16(A + act::FRAME_TIMER, 0);
        });
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.put32(A + act::CONTACT, 0x12);
        enter_at(r, 0x06098F14, steps, 1);
        r.expect_returned();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), marked ? "FFFFFFFF" : "00000012");
    }
}

// The other pieces entered on their own.
TEST(St262Actor, PiecesEnteredOnTheirOwn) {
    // 0609820C: the directory entry of the kind in R3 (its byte, sign-extended), the box data at R0.
    rig g(ST262, 0x87, 0);
    g.f.put32(game::RES_DIR + 16 * 0x87 + 8, 0x33);
    g.f.c.r[4] = game::RES_DIR, g.f.c.r[3] = 0xFFFFFF87u, g.f.c.r[0] = act::BOXES;
    g.enter(0x0609820C);
    g.expect_returned();
    EXPECT_EQ(g.f.get32(A + act::BOXES), 0x33u);
    EXPECT_EQ(g.f.get16(A + act::STATE), 1u) << "kind 135: no case, the tail, state 1";
    EXPECT_EQ(g.count(game::F_0606F474), 1u);
    // 06098524: R4 = the actor, then the tail.
    rig t(ST262, 84, 0);
    t.enter(0x06098524);
    t.expect_returned();
    ASSERT_EQ(t.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(game::F_0606F474));
    EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(t.f.get16(A + act::STATE), 1u);
    // 060985E4: R0 stored at R1, then the vertical scale, frozen: straight to the placement.
    rig y(ST262);
    y.f.put16(A + act::SCALE, 0x200);
    y.f.put16(A + act::STRETCH_Y, 0x40);
    y.f.put8(k0::STORY_PAUSE, 1);
    y.f.c.r[0] = 0x4321, y.f.c.r[1] = A + act::SCALE_X, y.f.c.r[4] = k0::STORY_PAUSE;
    enter_at(y, 0x060985E4, 0, 256);
    y.expect_returned();
    EXPECT_EQ(y.f.get16(A + act::SCALE_X), 0x4321u);
    EXPECT_EQ(y.f.get16(A + act::SCALE_Y), 0x80u);
    EXPECT_EQ(y.count(game::F_0606D782), 0u) << "frozen: no boxes";
    EXPECT_EQ(y.count(game::F_0606D2BC), 1u);
    // 0609864E: the gauge capped at its maximum, then the rest of the frame.
    rig s(ST262);
    s.f.put16(A + act::STUN, 500);
    s.f.put16(A + act::STUN_MAX, 0x1234);
    s.enter(0x0609864E);
    s.expect_returned();
    EXPECT_EQ(s.f.get16(A + act::STUN), 0x1234u);
    EXPECT_EQ(s.count(game::F_0606D044), 1u);
    // 060992EC: R3 negated into R14 + R0, the displacement on the first tick, the reaction, the counter.
    rig d(ST262);
    d.f.put8(A + act::FRAME_DX, 2);
    d.f.put8(A + act::FRAME_DY, 1);
    d.f.put8(A + act::REACTION, 5);
    d.f.put16(A + act::TICKS, 1023);
    d.f.put16(A + act::SUBSTEP, 100);
    d.f.c.r[0] = act::FRAME_DX, d.f.c.r[3] = 3;
    d.enter(0x060992EC);
    d.expect_returned();
    EXPECT_EQ(gt_hex(d.f.get32(A + act::X)), "FFFD0000") << "-3 pixels";
    EXPECT_EQ(gt_hex(d.f.get32(A + act::HEIGHT)), "00010000");
    EXPECT_EQ(d.f.get8(A + act::REACTION), 0u);
    EXPECT_EQ(d.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
    EXPECT_EQ(d.f.get16(A + act::SUBSTEP), 70u);
    // 06099336: the boxes through R3, R6 + 76 and R7 as given.
    rig b(ST262);
    b.f.c.r[3] = game::F_0606D782, b.f.c.r[6] = A, b.f.c.r[7] = 0x222;
    b.enter(0x06099336);
    b.expect_returned();
    const call_rec boxes = calls_to(b.f, game::F_0606D782).at(0);
    EXPECT_EQ(gt_hex(boxes.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(boxes.r[5]), gt_hex(A + 120));
    EXPECT_EQ(gt_hex(boxes.r[6]), gt_hex(A + 76));
    EXPECT_EQ(boxes.r[7], 0x222u);
    EXPECT_EQ(b.count(k0::F_0600F0A8), 1u);
    // 06099380: screen X in R4 against R1, then Y against R3 and 480.
    struct screen {
        const char *name;
        int32_t x, right, low;
        int16_t y;
        bool drawn;
    };
    const screen rows[] = {
        {"inside", 10, 384, -64, 10, true},
        {"X at the right bound", 384, 384, -64, 10, false},
        {"Y at the low bound", 10, 384, 10, 10, false},
        {"Y just inside the low bound", 10, 384, 9, 10, true},
        {"Y at 480", 10, 384, -64, 480, false},
    };
    for (const screen &w : rows) {
        SCOPED_TRACE(w.name);
        rig v(ST262);
        v.f.put16(A + act::SCREEN_Y, (uint16_t)w.y);
        v.f.c.r[4] = (uint32_t)w.x, v.f.c.r[1] = (uint32_t)w.right, v.f.c.r[3] = (uint32_t)w.low;
        v.enter(0x06099380);
        EXPECT_EQ(v.count(k0::F_0600F0A8), w.drawn ? 1u : 0u);
        if (!w.drawn) v.expect_returned();
    }
    // The state step, the removal's last table entry, and the plain exit.
    rig p(ST262, 84, 2);
    p.enter(0x060993AC);
    p.expect_returned();
    EXPECT_EQ(p.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(p.f.calls.empty());
    rig q(ST262);
    q.f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0xEE);
    q.f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0xEE);
    q.f.put16(A + act::PATTERN, 9);
    q.f.c.r[0] = k0::STORY_SUBTASKS, q.f.c.r[4] = 4 * SLOT;
    q.enter(0x060993F0);
    EXPECT_EQ(q.f.get16(A + act::PATTERN), 0u);
    EXPECT_EQ(q.f.get32(k0::STORY_SUBTASKS + 4 * SLOT), 0u);
    EXPECT_EQ(gt_hex(q.f.get32(k0::STORY_ACTORS + 4 * SLOT)), "EEEEEEEE") << "past the first two entries";
    ASSERT_EQ(q.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
    EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
    rig x(ST262);
    x.enter(0x06099416);
    x.expect_returned();
    EXPECT_TRUE(x.f.calls.empty());
}

}  // namespace
