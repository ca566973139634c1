// The actor routine from its head: the shared cases (stage/actor_cases.h) with this module's addresses,
// set-up and kind table rows (the stage's two kinds among them), then the entries of the set-up, the
// running frame and the sub-step cases.
#include <gtest/gtest.h>

#include <tuple>

#include "guest/st162/module.h"
#include "guest/st162/st162.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
constexpr uint32_t EMPTY = st162::EMPTY_STEP;
constexpr uint32_t U = st162::SETUP_BASE, P = st162::PRE_BASE, S = st162::STEP_BASE;

// The kernel's run-time division and remainder.
[[maybe_unused]] void st162_runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

const stage_actor ST162 = {
    .m = &st162_module,
    .runtime = st162_runtime,
    .entry = st162::F_06098138,
    .empty = EMPTY,
    .setup_cases = st162::SETUP_CASES,
    .pre_cases = st162::PRE_CASES,
    .step_cases = st162::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 296,
    .scale_routine = st162::F_06099BD0,
    .ret_object = 0x06098164,
    .ret_release_draw = 0x060993F2,
    .ret_mod16 = 0x06098604,
    .ret_mod24 = 0x0609862C,
    .ret_sound = 0x06098636,
    .ret_spawn = 0x060986E0,
    .ret_pad = 0x06098742,
    .ret_divide_x = 0x060985CE,
    .ret_divide_y = 0x060985EA,
    .ret_timers = 0x06098D3A,
    .ret_checks = 0x06098D40,
    .ret_load = 0x060992B4,
    .ret_boxes = 0x06099334,
    .ret_place = 0x06099368,
};

struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST162, kind, phase) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St162ActorRoutine, ST162)

TEST(St162ActorRoutine, SetUpByKindAndSlot) {
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8, R474 = 0x060985B2, R0E8 = 0x060985A8;
    // clang-format off
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"kind A", 4, 296, st162::F_06099BD0, U + 302, 0x00, F0E8, R0E8},
        {"kind B", 5, 406, st162::F_0609B2D0, U + 412, 0x7F, F0E8, R0E8},
        {"the last GAME kind, case 668", 9, 668, game::F_0608403C, U + 674, 0x80, F474, R474},
        {"an interpreted set-up", 10, 196, EMPTY, U + 202, 0x80, F474, R474},
        {"the last interpreted set-up", 13, 872, EMPTY, U + 878, 0xFF, F474, R474},
        {"878 is the common tail", 14, 878, 0, 0, 0x80, F474, R474},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"kind 85: only the graphics and the attributes", 85, 186, 0, 0, 0x7F, F0E8, R0E8},
        {"kind 255 too", 255, 186, 0, 0, 0x80, F474, R474},
    };
    // clang-format on
    cases::set_up_by_kind_and_slot(ST162, rows);
}

TEST(St162ActorRoutine, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame case, the common motion", 84, 0, 0, {{game::F_0606943C, 0x0609929E}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"kind A", 3, 336, 360, {{st162::F_0609AD98, P + 342}, {st162::F_0609A754, P + 348},
                                 {st162::F_0609ACD4, S + 366}, {st162::F_0609AD2E, S + 372}}},
        {"kind B", 4, 626, 656, {{st162::F_0609F29A, P + 632}, {st162::F_0609EB1A, P + 638},
                                 {st162::F_0609F094, S + 662}, {st162::F_0609F0F6, S + 668}}},
        {"GAME's 400 and 408", 8, 400, 408, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                             {game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}},
        {"the last GAME cases", 9, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"per-frame 1026 runs none; sub-step 1316 the common", 10, 1026, 1316,
         {{game::F_0606943C, 0x0609929E}}},
        {"interpreted twice and twice", 11, 252, 1008, {{EMPTY, P + 258}, {EMPTY, P + 264},
                                                       {EMPTY, S + 1014}, {EMPTY, S + 1020}}},
        {"interpreted once, sub-step 1040 once", 13, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
    };
    // clang-format on
    cases::kind_tables(ST162, rows);
}

// The registers the cases call through: a per-frame case's first call through R3 and its second through
// R2; a sub-step case's first through R3 for 184 + 32n and 560 + 32n, else through R2, the second
// through the other.
TEST(St162ActorRoutine, CasesCallThroughTheirRegisters) {
    const std::tuple<int16_t, int16_t, int, int> rows[] = {
        {1026, 184, 3, 2}, {1026, 232, 2, 3}, {1026, 360, 2, 3}, {1026, 408, 3, 2},  {1026, 544, 2, 3},
        {1026, 656, 3, 2}, {1026, 768, 2, 3}, {1026, 912, 3, 2}, {1026, 1040, 3, 0}, {172, 1316, 3, 0},
    };
    for (const auto &[pre, d, first, second] : rows) {
        SCOPED_TRACE(d);
        actor_rig r(20);
        r.f.allow_miss(EMPTY);
        r.f.put16(st162::PRE_CASES + 2 * 20, (uint16_t)pre);
        r.f.put16(st162::STEP_CASES + 2 * 20, (uint16_t)d);
        for (uint32_t a : {st162::F_0609ACD4, st162::F_0609AD2E, st162::F_0609F094, st162::F_0609F0F6,
                           game::F_06080720, game::F_0608077A, game::F_06083760, game::F_060837CA,
                           game::F_0608911C, game::F_06089186, game::F_0608A0FE, game::F_0608A170,
                           game::F_0609075A, game::F_06090812, game::F_06080808, game::F_060801E8})
            r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.run();
        std::vector<call_rec> got;
        for (const call_rec &c : r.f.calls)
            if (c.pr == S + (uint32_t)d + 6 || c.pr == S + (uint32_t)d + 12) got.push_back(c);
        ASSERT_EQ(got.size(), second ? 2u : 1u);
        EXPECT_EQ(gt_hex(got[0].r[first]), gt_hex(got[0].addr));
        if (second) {
            EXPECT_EQ(gt_hex(got[1].r[second]), gt_hex(got[1].addr));
        }
        for (const call_rec &c : r.f.calls)
            if (c.pr == P + (uint32_t)pre + 6) {
                EXPECT_EQ(gt_hex(c.r[3]), gt_hex(c.addr));
            } else if (c.pr == P + (uint32_t)pre + 12) {
                EXPECT_EQ(gt_hex(c.r[2]), gt_hex(c.addr));
            }
    }
}

// Entries inside the per-frame and sub-step cases, entered with the routine's frame and registers: each
// runs the rest of its case (a per-frame entry then the whole sub-step loop), clears the check flags,
// then the sub-step's end and the frame's end, and returns through the frame.
TEST(St162ActorRoutine, CaseEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;
        bool loop;  // a per-frame entry: the sub-step loop from its start, one sub-step at speed 0
    };
    const uint32_t R = 0x06071230;
    // clang-format off
    const row rows[] = {
        {"per-frame case 252 past its calls", 0x060988FC, R, R, {{game::F_0606943C, 0x0609929E}}, true},
        {"per-frame case 352's second call", 0x0609895A, R, R,
         {{EMPTY, 0x06098960}, {game::F_0606943C, 0x0609929E}}, true},
        {"case 232's first call, through R2", 0x06098E5E, R, 0, {{R, 0x06098E62}, {game::F_060837CA, 0x06098E68}}, false},
        {"case 280's second call", 0x06098E92, R, R, {{EMPTY, 0x06098E98}}, false},
        {"case 408's second call, through R2", 0x06098F14, R, 0, {{R, 0x06098F18}}, false},
        {"case 560's delay slot: its second call", 0x06098FA8, R, R, {{EMPTY, 0x06098FB0}}, false},
        {"past case 608's calls", 0x06098FE0, R, R, {}, false},
        {"case 672's delay slot: its second call", 0x06099018, R, R, {{EMPTY, 0x06099020}}, false},
        {"case 768 whole", 0x06099074, 0, 0, {{EMPTY, 0x0609907A}, {EMPTY, 0x06099080}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(84);
        r.f.allow_miss(EMPTY);
        r.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.stub(game::F_060837CA, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, w.loop ? 0 : 100);
        r.f.put16(A + act::TICKS, 1023);
        r.f.c.r[2] = w.r2;
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order({EMPTY, R, game::F_060837CA, game::F_0606943C}), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
        EXPECT_EQ(r.count(game::F_0606D66E), w.loop ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "the step counter wraps";
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), w.loop ? 2u : 70u) << "the loop's exit";
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The set-up's inner entries: the dispatch from R0 = 100, the return of case 758's call, and the running
// frame from the second scale's division.
TEST(St162ActorRoutine, SetUpAndRunningEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        calls routines;
    };
    const row rows[] = {
        {"the dispatch: case 186", 0x0609820C, {{game::F_0607EEA4, U + 192}, {game::F_0606F474, 0x060985B2}}},
        {"case 758's return: the tail", 0x06098524, {{game::F_0606F474, 0x060985B2}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(7, 0);
        r.f.stub(game::F_0607EEA4, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.put16(st162::SETUP_CASES + 2 * 7, 186);
        r.f.put8(k0::STORY_PARTY + stage_actor_cases::SLOT, 0x80);
        r.f.put32(stage_actor_cases::PARAMS + 60, 0x12345678);
        r.f.c.r[0] = 100;
        r.enter(w.entry);
        r.expect_returned();
        calls got;
        for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, w.routines);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5678u);
    }

    // 060985E4: MACL divided by R11 into the second scale; a held frame then only flips, places and draws.
    actor_rig h;
    h.f.put8(k0::STORY_PAUSE, 1);
    h.f.put8(A + act::FACING, 0x81);
    h.f.put8(A + act::FRAME_FLIP, 2);
    h.f.put16(A + act::PAUSE, 3);
    h.f.c.macl = 0x180;  // divided by R11, 1 as the rig enters
    h.enter(0x060985E4);
    h.expect_returned();
    EXPECT_EQ(h.f.get16(A + act::SCALE_Y), 0x180u);
    EXPECT_EQ(h.f.get16(A + act::FLIP), 0x830u);
    EXPECT_EQ(h.f.get16(A + act::PAUSE), 3u) << "the hold waits";
    EXPECT_EQ(h.count(game::F_0606D044), 0u);
    EXPECT_EQ(h.count(game::F_0606D2BC), 1u);
}

}  // namespace
