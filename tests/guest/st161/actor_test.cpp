// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows (the stage's own kinds among them), then the entries inside the routine.
#include <gtest/gtest.h>

#include <tuple>

#include "guest/st161/st161.h"
#include "runtime_stubs.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
constexpr uint32_t EMPTY = st161::EMPTY_STEP;
constexpr uint32_t U = st161::SETUP_BASE, P = st161::PRE_BASE, S = st161::STEP_BASE;

const stage_actor ST161 = {
    .m = &st161_module,
    .runtime = st161_runtime,
    .entry = st161::F_06098198,
    .empty = EMPTY,
    .setup_cases = st161::SETUP_CASES,
    .pre_cases = st161::PRE_CASES,
    .step_cases = st161::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 276,
    .scale_routine = st161::F_0609C538,
    .ret_object = 0x060981F8,
    .ret_release_draw = 0x06099456,
    .ret_mod16 = 0x06098668,
    .ret_mod24 = 0x06098690,
    .ret_sound = 0x0609869A,
    .ret_spawn = 0x06098744,
    .ret_pad = 0x060987A6,
    .ret_divide_x = 0x0609862E,
    .ret_divide_y = 0x06098646,
    .ret_timers = 0x06098D9E,
    .ret_checks = 0x06098DA4,
    .ret_load = 0x0609930A,
    .ret_boxes = 0x06099394,
    .ret_place = 0x060993C4,
};

struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST161, kind, phase) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St161Actor, ST161)

TEST(St161Actor, SetUpByKindAndSlot) {
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8, R474 = 0x0609860E, R0E8 = 0x06098618;
    // clang-format off
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"the thrust fighter", 4, 196, st161::F_0609A75C, U + 202, 0x00, F0E8, R0E8},
        {"the dash fighter", 5, 226, st161::F_06099594, U + 232, 0x7F, F0E8, R0E8},
        {"the shockwave fighter", 6, 276, st161::F_0609C538, U + 282, 0x80, F474, R474},
        {"the warping fighter", 7, 578, st161::F_0609AFF8, U + 584, 0x80, F474, R474},
        {"the last GAME kind, case 668", 9, 668, game::F_0608403C, U + 674, 0x80, F474, R474},
        {"an interpreted set-up", 10, 206, EMPTY, U + 212, 0x80, F474, R474},
        {"the last interpreted set-up", 13, 872, EMPTY, U + 878, 0xFF, F474, R474},
        {"878 is the common tail", 14, 878, 0, 0, 0x80, F474, R474},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"kind 85: only the graphics and the attributes", 85, 186, 0, 0, 0x7F, F0E8, R0E8},
        {"kind 255 too", 255, 186, 0, 0, 0x80, F474, R474},
    };
    // clang-format on
    cases::set_up_by_kind_and_slot(ST161, rows);
}

// The four fighters' set-ups run natively: each its parameter block and scale.
TEST(St161Actor, OwnSetUpsGiveTheirBlocksAndScales) {
    const std::tuple<int16_t, uint32_t, uint16_t> rows[] = {{196, 0x0609354C, 0x100},
                                                            {226, 0x0609358C, 0x100},
                                                            {276, 0x0609364C, 0x180},
                                                            {578, 0x06093C4C, 0x100}};
    for (const auto &[d, params, scale] : rows) {
        SCOPED_TRACE(d);
        actor_rig r(7, 0);
        r.f.put16(st161::SETUP_CASES + 2 * 7, (uint16_t)d);
        r.f.put16(A + act::SCALE, 0x55);
        r.f.put32(params + 60, 0x0000BEEF);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), gt_hex(params));
        EXPECT_EQ(r.f.get16(A + act::SCALE), scale);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0xBEEFu) << "the tail reads the new block";
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        EXPECT_TRUE(r.f.misses.empty());
    }
}

TEST(St161Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame case, the common motion", 84, 0, 0, {{game::F_0606943C, 0x060992FE}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the thrust fighter", 3, 188, 200, {{st161::F_0609ABCE, P + 194}, {st161::F_0609A802, P + 200},
                                             {st161::F_0609A79E, S + 206}, {st161::F_0609A7E0, S + 212}}},
        {"the dash fighter", 4, 236, 248, {{st161::F_06099E66, P + 242}, {st161::F_0609992A, P + 248},
                                           {st161::F_06099D3C, S + 254}, {st161::F_06099E08, S + 260}}},
        {"the shockwave fighter", 5, 304, 328, {{st161::F_0609D3F0, P + 310}, {st161::F_0609CD88, P + 316},
                                                {st161::F_0609D2BC, S + 334}, {st161::F_0609D320, S + 340}}},
        {"the warping fighter", 6, 754, 784, {{st161::F_0609BCCE, P + 760}, {st161::F_0609B5E2, P + 766},
                                              {st161::F_0609BBD6, S + 790}, {st161::F_0609BC3C, S + 796}}},
        {"GAME's 400 and 408", 8, 400, 408, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                             {game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}},
        {"the last GAME cases", 9, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"per-frame 1026 runs none; sub-step 1316 the common", 10, 1026, 1316,
         {{game::F_0606943C, 0x060992FE}}},
        {"interpreted twice and twice", 11, 252, 1008, {{EMPTY, P + 258}, {EMPTY, P + 264},
                                                       {EMPTY, S + 1014}, {EMPTY, S + 1020}}},
        {"interpreted once and once", 12, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"interpreted once, sub-step 1040 once", 13, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
    };
    // clang-format on
    cases::kind_tables(ST161, rows);
}

// The registers each sub-step case calls through: its first call through R3 for 184 + 32n and 560 + 32n,
// else through R2, the second through the other (the shockwave fighter's 328 and the warping fighter's
// 784 among them).
TEST(St161Actor, SubStepCasesCallThroughTheirRegisters) {
    const std::tuple<int16_t, int, int> rows[] = {
        {184, 3, 2}, {200, 2, 3}, {248, 3, 2}, {328, 2, 3},  {408, 3, 2},  {544, 2, 3},
        {784, 3, 2}, {800, 2, 3}, {912, 3, 2}, {1024, 2, 3}, {1040, 3, 0}, {1050, 3, 0},
    };
    for (const auto &[d, first, second] : rows) {
        SCOPED_TRACE(d);
        actor_rig r(20);
        r.f.allow_miss(EMPTY);
        r.f.put16(st161::PRE_CASES + 2 * 20, 1026);
        r.f.put16(st161::STEP_CASES + 2 * 20, (uint16_t)d);
        std::vector<call_rec> got;
        for (uint32_t a :
             {st161::F_0609A79E, st161::F_0609A7E0, st161::F_06099D3C, st161::F_06099E08, st161::F_0609D2BC,
              st161::F_0609D320, st161::F_0609BBD6, st161::F_0609BC3C, game::F_06080720, game::F_0608077A,
              game::F_0608911C, game::F_06089186, game::F_0608A0FE, game::F_0608A170, game::F_0609075A,
              game::F_06090812, game::F_0608CF10, game::F_0608CF8C})
            r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.run();
        for (const call_rec &c : r.f.calls)
            if (c.pr == S + (uint32_t)d + 6 || c.pr == S + (uint32_t)d + 12) got.push_back(c);
        ASSERT_EQ(got.size(), second ? 2u : 1u);
        EXPECT_EQ(gt_hex(got[0].r[first]), gt_hex(got[0].addr));
        if (second) {
            EXPECT_EQ(gt_hex(got[1].r[second]), gt_hex(got[1].addr));
        }
    }
}

// Entries inside the sub-step cases, entered with the routine's frame and registers: each runs the rest
// of its case, clears the check flags, then the sub-step's end and the frame's end, and returns through
// the frame.
TEST(St161Actor, SubStepEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;
    };
    const uint32_t R = 0x06071230;
    // clang-format off
    const row rows[] = {
        {"the dispatch on the kind byte", 0x06098DB8, 0, 0, {{EMPTY, S + 1014}, {EMPTY, S + 1020}}},
        {"case 184's second call", 0x06098E92, 0, 0, {{game::F_0608077A, 0x06098E98}}},
        {"case 312's second call, through R2", 0x06098F14, R, 0, {{R, 0x06098F18}}},
        {"case 392 from its first call, through R2", 0x06098F5E, R, 0, {{R, 0x06098F62}, {EMPTY, 0x06098F68}}},
        {"case 576's delay slot: its second call", 0x06099018, R, R, {{EMPTY, 0x06099020}}},
        {"case 672 whole", 0x06099074, 0, 0, {{EMPTY, 0x0609907A}, {EMPTY, 0x06099080}}},
        {"case 720's second call", 0x060990AA, R, R, {{EMPTY, 0x060990B0}}},
        {"case 784's second call, through R2", 0x060990EC, R, 0, {{R, 0x060990F0}}},
        {"case 848 from its first call, through R3", 0x06099126, 0, R, {{R, 0x0609912A}, {EMPTY, 0x06099130}}},
        {"past case 944's calls", 0x06099190, R, R, {}},
        {"case 960 whole", 0x06099194, 0, 0, {{EMPTY, 0x0609919A}, {EMPTY, 0x060991A0}}},
        {"case 1008's second call", 0x060991CA, R, R, {{EMPTY, 0x060991D0}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(83);
        r.f.allow_miss(EMPTY);
        r.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.stub(game::F_0608077A, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.put16(st161::STEP_CASES + 2 * 83, 1008);
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.put16(A + act::TICKS, 1023);
        r.f.c.r[2] = w.r2;
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order({EMPTY, R, game::F_0608077A}), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
        EXPECT_EQ(r.count(game::F_0606D66E), 0u) << "no further sub-step";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "the step counter wraps";
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 70u) << "the loop's exit";
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The mirror entry negates the halfword at R14 + R0 and the X displacement; the frame end's entry stores
// R3 at R14 + R0 and goes on from the boxes.
TEST(St161Actor, MirrorAndFrameEndEntries) {
    actor_rig m;
    m.f.put16(A + act::FRAME_X, 5);
    m.f.put8(A + act::FRAME_DX, 2);
    m.f.put8(A + act::FRAME_DY, 0xFF);
    m.f.put16(A + act::SUBSTEP, 100);
    m.f.c.r[0] = act::FRAME_X;
    m.enter(0x06099336);
    m.expect_returned();
    EXPECT_EQ(m.f.get16(A + act::FRAME_X), 0xFFFBu);
    EXPECT_EQ(gt_hex(m.f.get32(A + act::X)), "FFFE0000") << "the negated displacement";
    EXPECT_EQ(gt_hex(m.f.get32(A + act::HEIGHT)), "FFFF0000") << "the height's is not negated";
    EXPECT_EQ(m.f.get16(A + act::TICKS), 2u);
    EXPECT_EQ(m.count(game::F_0606D6DE), 0u) << "the frame was loaded before the entry";

    actor_rig e;
    e.f.put8(A + act::FACING, 0x81);
    e.f.put8(A + act::FRAME_FLIP, 3);
    e.f.put8(A + act::BOX_PAT, 0x42);
    e.f.put16(A + act::COLOUR, 0x1234);
    e.f.c.r[0] = act::SUBSTEP, e.f.c.r[3] = 0x70019;
    e.enter(0x06099380);
    e.expect_returned();
    EXPECT_EQ(e.f.get16(A + act::SUBSTEP), 0x19u);
    EXPECT_EQ(e.f.get16(A + act::FLIP), 0x820u);
    EXPECT_EQ(e.f.get16(A + act::PATTERN), 0x42u);
    EXPECT_EQ(e.f.get16(A + act::DRAW_WORD), 0x1234u);
    const auto boxes = st161_calls_to(e.f, game::F_0606D782);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(gt_hex(boxes[0].r[5]), gt_hex(A + 120));
    EXPECT_EQ(gt_hex(boxes[0].r[6]), gt_hex(A + 76));
    EXPECT_EQ(gt_hex(boxes[0].r[7]), gt_hex(A + 100));
    EXPECT_EQ(e.count(game::F_0606D66E), 0u);
}

// The per-frame case 252's delay slot from 0609895A: its second call skipped, then the sub-step loop.
TEST(St161Actor, PerFrameCaseFromItsSecondCallsSlot) {
    actor_rig r;
    r.f.allow_miss(EMPTY);
    r.enter(0x0609895A);
    r.expect_returned();
    EXPECT_EQ(r.count(EMPTY), 0u);
    EXPECT_EQ(r.count(game::F_0606D66E), 1u) << "one sub-step at speed 0";
    const auto timers = st161_calls_to(r.f, game::F_0606D66E);
    EXPECT_EQ(timers[0].r[10], 1u);
    EXPECT_EQ(timers[0].r[9], 32u);
    EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
}

// The set-up's inner entries: the defaults from R2 and R0, the dispatch by T, case 668, case 758's slot,
// and the running frame from the Y scale's store.
TEST(St161Actor, SetUpEntriesInsideTheRoutine) {
    actor_rig d(84, 0);
    d.f.put8(A + act::SLOT, 9);
    d.f.put32(0x060C3000 + 16 * 84, 0x00210000);
    d.f.put32(0x060C3000 + 16 * 84 + 4, 0x00220000);
    d.f.put32(0x060C3000 + 16 * 84 + 8, 0x00230000);
    d.f.put16(st161::SETUP_CASES + 2 * 84, 878);
    d.f.put16(A + act::SUBSTEP, 7);
    d.f.c.r[0] = act::BIT, d.f.c.r[2] = 3, d.f.c.r[4] = 0x060C3000;
    d.enter(0x0609820C);
    d.expect_returned();
    EXPECT_EQ(d.f.get8(A + act::BIT), 9u) << "stored from R2, then again from the slot";
    EXPECT_EQ(d.f.get16(A + act::STRETCH_X), 1u) << "R11 as the entry finds it";
    EXPECT_EQ(d.f.get16(A + act::SUBSTEP), 0u);
    EXPECT_EQ(d.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(d.f.get8(A + act::FRAME_LEN), 8u);
    EXPECT_EQ(gt_hex(d.f.get32(A + act::PATTERN_TABLE)), "00210000");
    EXPECT_EQ(gt_hex(d.f.get32(A + act::ANIM)), "00220000");
    EXPECT_EQ(gt_hex(d.f.get32(A + act::BOXES)), "00230000");
    EXPECT_EQ(d.f.get16(A + act::STATE), 1u);

    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        calls routines;
    };
    const row rows[] = {
        {"the dispatch, T set: no case", 0x06098276, true, {{game::F_0606F474, 0x0609860E}}},
        {"the dispatch, T clear: case 186",
         0x06098276,
         false,
         {{game::F_0607EEA4, U + 192}, {game::F_0606F474, 0x0609860E}}},
        {"case 668", 0x06098524, false, {{game::F_0608403C, U + 674}, {game::F_0606F474, 0x0609860E}}},
        {"case 758's slot: the call skipped", 0x06098582, false, {{game::F_0606F474, 0x0609860E}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(7, 0);
        r.f.stub(game::F_0607EEA4, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.stub(game::F_0608403C, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.put16(st161::SETUP_CASES + 2 * 7, 186);
        r.f.put32(stage_actor_cases::PARAMS + 60, 0x12345678);
        r.f.c.r[0] = 7;
        r.f.c.t = w.t;
        r.enter(w.entry);
        r.expect_returned();
        calls got;
        for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, w.routines);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5678u);
    }

    // 0609864E: R0 stored at R14 + R1; a held frame (R4 the hold byte) only flips, places and draws.
    actor_rig h;
    h.f.put8(k0::STORY_PAUSE, 1);
    h.f.put8(A + act::FACING, 0x81);
    h.f.put8(A + act::FRAME_FLIP, 2);
    h.f.put16(A + act::PAUSE, 3);
    h.f.c.r[0] = 0x0123, h.f.c.r[1] = act::SCALE_Y, h.f.c.r[4] = k0::STORY_PAUSE;
    h.enter(0x0609864E);
    h.expect_returned();
    EXPECT_EQ(h.f.get16(A + act::SCALE_Y), 0x0123u);
    EXPECT_EQ(h.f.get16(A + act::FLIP), 0x830u) << "(0x81 ^ 2) x 16 within 0x0FF0";
    EXPECT_EQ(h.f.get16(A + act::PAUSE), 3u);
    EXPECT_EQ(h.count(game::F_0606D044), 0u);
    EXPECT_EQ(h.count(game::F_0606D2BC), 1u);
    EXPECT_EQ(h.count(k0::F_0600F0A8), 1u);
}

// The last pieces entered on their own: the placement, the next state and the release's two halves.
TEST(St161Actor, LastPiecesEnteredOnTheirOwn) {
    actor_rig g;
    g.f.put16(A + act::COLOUR, 0x0777);
    g.f.c.r[0] = 0x42, g.f.c.r[4] = A, g.f.c.r[5] = A + 120, g.f.c.r[6] = A + 76;
    g.enter(0x060993B8);
    g.expect_returned();
    EXPECT_EQ(g.f.get16(A + act::PATTERN), 0x42u);
    EXPECT_EQ(g.f.get16(A + act::DRAW_WORD), 0x777u);
    const auto draws = st161_calls_to(g.f, k0::F_0600F0A8);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(draws[0].r[14]), "A5A50008") << "the frame popped before the drawing";
    EXPECT_EQ(gt_hex(draws[0].pr), "A5A50001");

    actor_rig p(84, 2);
    p.enter(0x06099400);
    p.expect_returned();
    EXPECT_EQ(p.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(p.f.calls.empty());

    // 06099430: the whole release; 0609944C: from the displayed frame R0 and the drawer R3 on.
    const uint32_t R = 0x06071230;
    for (uint32_t entry : {0x06099430u, 0x0609944Cu}) {
        SCOPED_TRACE(gt_hex(entry));
        actor_rig q(84, 3);
        q.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        q.f.put8(A + act::SLOT, 2);
        q.f.put16(A + act::PATTERN, 0x55);
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
            q.f.fill(t, t + 16, 0xEE);
        q.f.c.r[0] = 0x66, q.f.c.r[3] = R, q.f.c.r[4] = A;
        q.enter(entry);
        const bool whole = entry == 0x06099430u;
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
            EXPECT_EQ(gt_hex(q.f.get32(t + 8)), whole ? "00000000" : "EEEEEEEE");
            EXPECT_EQ(gt_hex(q.f.get32(t + 4)), "EEEEEEEE");
        }
        EXPECT_EQ(q.f.get16(A + act::PATTERN), whole ? 0u : 0x66u);
        ASSERT_EQ(q.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(q.f.calls[0].addr), gt_hex(whole ? k0::F_0600F0A8 : R));
        EXPECT_EQ(gt_hex(q.f.calls[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(q.f.calls[0].pr), "06099456");
        EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
        EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
        EXPECT_EQ(gt_hex(q.f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(q.f.calls[1].r[14]), "A5A50008");
        EXPECT_EQ(gt_hex(q.f.c.macl), "A5A50000");
    }
}

}  // namespace
