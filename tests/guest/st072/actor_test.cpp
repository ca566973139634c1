// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine and the rules it states its own way (the
// registers of the case blocks' calls, the contact mark counted from the frame's sub-steps).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st072/st072.h"
#include "st072_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
using stage_actor_cases::SLOT;
constexpr uint32_t EMPTY = st072::EMPTY_STEP;
constexpr uint32_t U = st072::SETUP_BASE, P = st072::PRE_BASE, S = st072::STEP_BASE;  // the case bases
constexpr uint32_t TAIL = 0x0609938E;  // the common block's return point, the sub-step tail

const stage_actor ST072 = {
    .m = &st072_module,
    .runtime = st072_runtime,
    .entry = st072::F_06098228,
    .empty = EMPTY,
    .setup_cases = st072::SETUP_CASES,
    .pre_cases = st072::PRE_CASES,
    .step_cases = st072::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 628,
    .scale_routine = st072::F_0609A388,
    .ret_object = 0x06098294,
    .ret_release_draw = 0x060994E2,
    .ret_mod16 = 0x06098700,
    .ret_mod24 = 0x0609876C,
    .ret_sound = 0x06098776,
    .ret_spawn = 0x06098822,
    .ret_pad = 0x060988AA,
    .ret_divide_x = 0x060986C4,
    .ret_divide_y = 0x060986DC,
    .ret_timers = 0x06098E2E,
    .ret_checks = 0x06098E34,
    .ret_load = 0x0609939A,
    .ret_boxes = 0x06099424,
    .ret_place = 0x06099458,
};

STAGE_ACTOR_SHARED_TESTS(St072Actor, ST072)

struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST072, kind, phase) {}
};

namespace cases = stage_actor_cases;

TEST(St072Actor, SetUpByKindAndSlot) {
    const uint32_t PA = game::F_0606F474, PL = game::F_0606F0E8;  // the attributes, the player's status
    const uint32_t RA = 0x060986A4, RL = 0x060986AE;
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, PA, RA},
        {"the shooter kind", 4, 628, st072::F_0609A388, U + 634, 0x03, PL, RL},
        {"kind B20A", 5, 226, st072::F_0609B1FC, U + 232, 0x00, PL, RL},
        {"a second-half kind", 6, 366, st072::F_0609C3C4, U + 372, 0xFF, PA, RA},
        {"another", 7, 568, st072::F_0609F374, U + 574, 0x80, PA, RA},
        {"case 618 has an entry", 8, 618, EMPTY, 0x06098588, 0x80, PA, RA},
        {"case 718's return", 9, 718, EMPTY, 0x060985EC, 0x7F, PL, RL},
        {"the last interpreted case", 10, 872, EMPTY, U + 878, 0x80, PA, RA},
        {"no set-up", 11, 878, 0, 0, 0x7F, PL, RL},
        {"kind 84 is the table's last", 84, 668, game::F_0608403C, U + 674, 0x80, PA, RA},
        {"kind 85: never the table", 85, 186, 0, 0, 0x81, PA, RA},
    };
    cases::set_up_by_kind_and_slot(ST072, rows);
}

TEST(St072Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no kind step, the common motion", 84, 0, 0, {{game::F_0606943C, TAIL}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"kind B20A", 3, 236, 248, {{st072::F_0609BACE, P + 242}, {st072::F_0609B592, P + 248},
                                    {st072::F_0609B9A4, S + 254}, {st072::F_0609BA70, S + 260}}},
        {"the shooter kind", 4, 834, 864, {{st072::F_0609AC8C, P + 840}, {st072::F_0609A8F0, P + 846},
                                           {st072::F_0609ABE8, S + 870}, {st072::F_0609AC46, S + 876}}},
        {"a second-half kind", 5, 368, 392, {{st072::F_0609EF5A, P + 374}, {st072::F_0609EA9C, P + 380},
                                             {st072::F_0609EE48, S + 398}, {st072::F_0609EEA0, S + 404}}},
        {"another", 6, 568, 592, {{st072::F_0609CC1C, P + 574}, {st072::F_0609C70C, P + 580},
                                  {st072::F_0609CB04, S + 598}, {st072::F_0609CBB4, S + 604}}},
        {"a third", 7, 738, 768, {{st072::F_060A0E66, P + 744}, {st072::F_060A0AD8, P + 750},
                                  {st072::F_060A0D68, S + 774}, {st072::F_060A0DDC, S + 780}}},
        {"kind step 1026 runs none", 8, 1026, 1316, {{game::F_0606943C, TAIL}}},
        {"interpreted twice and twice", 9, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200},
                                                      {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"reaction only, checks only", 10, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"GAME group 31", 11, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                         {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"kind 83, the tables' last", 83, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                                     {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
    };
    // clang-format on
    cases::kind_tables(ST072, rows);
}

// The register each case's call goes through: the per-frame cases by their own code, the sub-step
// blocks by bit 4 of the displacement (R3 when set), the other register for the second call.
TEST(St072Actor, CaseCallsGoThroughTheirRegisters) {
    struct row {
        const char *name;
        int16_t pre, step;
        uint32_t routine;
        unsigned reg;
    };
    const row rows[] = {
        {"per-frame 172: R3 first", 172, 1316, game::F_06080808, 3},
        {"per-frame 172: R2 second", 172, 1316, game::F_060801E8, 2},
        {"per-frame 220: R2 first", 220, 1316, game::F_06083898, 2},
        {"per-frame 220: R3 second", 220, 1316, game::F_06082E24, 3},
        {"per-frame 368: R2 first", 368, 1316, st072::F_0609EF5A, 2},
        {"per-frame 882: R2 first", 882, 1316, game::F_0609095C, 2},
        {"per-frame 834: R3 first", 834, 1316, st072::F_0609AC8C, 3},
        {"block 248: R3 first", 1026, 248, st072::F_0609B9A4, 3},
        {"block 248: R2 second", 1026, 248, st072::F_0609BA70, 2},
        {"block 864: R2 first", 1026, 864, st072::F_0609ABE8, 2},
        {"block 864: R3 second", 1026, 864, st072::F_0609AC46, 3},
        {"block 184: R3 first", 1026, 184, game::F_06080720, 3},
        {"block 544: R2 first", 1026, 544, game::F_0608A0FE, 2},
        {"block 1316: R3", 1026, 1316, game::F_0606943C, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(6);
        r.f.put16(st072::PRE_CASES + 12, (uint16_t)w.pre);
        r.f.put16(st072::STEP_CASES + 12, (uint16_t)w.step);
        for (uint32_t a :
             {game::F_06080808, game::F_060801E8, game::F_06083898, game::F_06082E24, st072::F_0609EF5A,
              st072::F_0609EA9C, game::F_0609095C, game::F_0608FF78, st072::F_0609AC8C, st072::F_0609A8F0,
              st072::F_0609B9A4, st072::F_0609BA70, st072::F_0609ABE8, st072::F_0609AC46, game::F_06080720,
              game::F_0608077A, game::F_0608A0FE, game::F_0608A170})
            r.f.stub(a);
        r.run();
        const auto got = calls_to(r.f, w.routine);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(gt_hex(got[0].r[w.reg]), gt_hex(w.routine));
    }
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the rest of the frame, and returns through the frame.
TEST(St072Actor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;  // the block's calls made from the entry on
    };
    const uint32_t R = game::F_06085592, Q = game::F_0608552C;
    // clang-format off
    const row rows[] = {
        {"block 248's first call through R3", 0x06098F5E, 0, Q, {{Q, 0x06098F62}, {st072::F_0609BA70, 0x06098F68}}},
        {"past a block's calls", 0x06098FA8, 0, 0, {}},
        {"its copy", 0x06099190, 0, 0, {}},
        {"block 376 from its first call's delay slot: the second call only", 0x06098FE0, 0, 0, {{EMPTY, S + 388}}},
        {"block 576 past its first call", 0x060990AA, 0, 0, {{EMPTY, S + 588}}},
        {"block 640's second call through R3", 0x060990EC, Q, R, {{R, 0x060990F0}}},
        {"block 704's first call through R2", 0x06099126, R, 0, {{R, 0x0609912A}, {EMPTY, 0x06099130}}},
        {"block 816 from its start", 0x06099194, 0, 0, {{EMPTY, S + 822}, {EMPTY, S + 828}}},
        {"block 864 past its first call", 0x060991CA, 0, 0, {{st072::F_0609AC46, 0x060991D0}}},
        {"block 912's second call through R2", 0x060991FC, R, Q, {{R, 0x06099200}}},
        {"block 976's first call through R3", 0x06099236, 0, Q, {{Q, 0x0609923A}, {EMPTY, 0x06099240}}},
        {"block 1024 past its first call", 0x0609926A, 0, 0, {{EMPTY, S + 1036}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.r[4] = 0x0BAD0004;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the tail clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The contact mark needs a sub-step begun in this frame (R10 > 0 as a signed halfword).
TEST(St072Actor, ContactMarkCountsTheFramesSubSteps) {
    struct row {
        const char *name;
        uint32_t r10;
        bool marked;
    };
    const row rows[] = {{"none begun", 0, false},
                        {"one begun", 1, true},
                        {"0x10000: the low half is 0", 0x10000, false},
                        {"0x8000 is negative", 0x8000, false},
                        {"0x7FFF", 0x7FFF, true}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.stub(game::F_0606D6DE, [&](sh2_ctx &) { r.f.put8(A + act::FRAME_HIT, 1); });
        r.f.put16(A + act::SUBSTEP, 100);
        for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        r.sp = r.f.c.r[15];
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 1;
        r.f.c.r[10] = w.r10, r.f.c.r[9] = 32, r.f.c.r[8] = k0::STORY_EVENT;
        r.f.run_raw(0x06098FA8);
        r.expect_returned();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), w.marked ? "FFFFFFFF" : "00000000");
    }
    // A whole frame: the sub-step it begins counts, so a flagged first tick marks.
    actor_rig f;
    f.f.stub(game::F_0606D6DE, [&](sh2_ctx &) { f.f.put8(A + act::FRAME_HIT, 1); });
    f.run();
    EXPECT_EQ(gt_hex(f.f.get32(A + act::CONTACT)), "FFFFFFFF");
}

// The loop's own entries: the threshold from a loaded speed byte, a full sub-step, the dispatch.
TEST(St072Actor, LoopEntries) {
    // 06098DF2 with R4 = speed 68 and R3 = 0: threshold 64, two sub-steps.
    actor_rig t;
    t.f.c.r[3] = 0, t.f.c.r[4] = 68;
    t.f.put8(A + act::SPEED, 68);
    t.enter(0x06098DF2);
    t.expect_returned();
    EXPECT_EQ(t.count(game::F_0606D6DE), 2u);
    // A speed byte of 0xFE loaded sign-extended still gives 157: five sub-steps from 0.
    actor_rig n;
    n.f.c.r[3] = 0, n.f.c.r[4] = 0xFFFFFFFEu;
    n.f.put8(A + act::SPEED, 0xFE);
    n.enter(0x06098DF2);
    n.expect_returned();
    EXPECT_EQ(n.count(game::F_0606D6DE), 5u);
    EXPECT_EQ(n.f.get16(A + act::SUBSTEP), 3u);
    // 06098E24: the timer and the decay first, then the rest of a sub-step and the loop.
    actor_rig s;
    s.f.put16(A + act::SUBSTEP, 100);
    s.enter(0x06098E24);
    s.expect_returned();
    calls got;
    for (const call_rec &c : s.f.calls) got.push_back({c.addr, c.pr});
    EXPECT_EQ(got, (calls{{game::F_0606D66E, 0x06098E2E},
                          {game::F_0606CF74, 0x06098E34},
                          {game::F_0606943C, TAIL},
                          {game::F_0606D6DE, 0x0609939A},
                          {game::F_0606D782, 0x06099424},
                          {game::F_0606D2BC, 0x06099458},
                          {k0::F_0600F0A8, 0xA5A50001}}));
    // 06098E5E: the displacement at R0 + R1, here another table's word.
    actor_rig d;
    d.f.put16(0x060C3006, 184);
    d.f.put16(A + act::SUBSTEP, 100);
    d.f.c.r[0] = 0x060C3000, d.f.c.r[1] = 6;
    for (uint32_t a : {game::F_06080720, game::F_0608077A}) d.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0; });
    d.enter(0x06098E5E);
    d.expect_returned();
    EXPECT_EQ(d.order({game::F_06080720, game::F_0608077A}),
              (calls{{game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}));
}

// The set-up's own entries: case 618 and the instruction before case 718 call the interpreted routine,
// then the common end; 06098524 is the common end alone.
TEST(St072Actor, SetUpEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        size_t empties;
        uint32_t ret;
    };
    const row rows[] = {{"case 618", 0x06098582, 1, 0x06098588},
                        {"before case 718", 0x060985E4, 1, 0x060985EC},
                        {"the common end", 0x06098524, 0, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(84, 0);
        r.f.allow_miss(EMPTY);
        r.f.put32(stage_actor_cases::PARAMS + 60, 0x1234ABCD);
        r.f.put8(k0::STORY_PARTY + SLOT, 0x01);
        r.f.c.r[11] = 0x100;
        r.enter(w.entry);
        r.expect_returned();
        const auto e = calls_to(r.f, EMPTY);
        ASSERT_EQ(e.size(), w.empties);
        if (w.empties) {
            EXPECT_EQ(gt_hex(e[0].pr), gt_hex(w.ret));
            EXPECT_EQ(gt_hex(e[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0xABCDu);
        EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "a player's slot";
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
}

// The last pieces entered on their own: the contact store, the frame step's store, the draw word, the
// drawing exit, the state advance, the removal and the plain return.
TEST(St072Actor, LastPiecesEnteredOnTheirOwn) {
    // 060993B8 on a mirrored actor: the contact word, the mirror, then the step on the first tick.
    actor_rig e;
    e.f.put8(A + act::FACING, 1);
    e.f.put16(A + act::FRAME_X, 10);
    e.f.put8(A + act::FRAME_DX, 2);
    e.f.put16(A + act::SUBSTEP, 100);
    e.f.put16(A + act::TICKS, 1023);
    e.enter(0x060993B8);
    e.expect_returned();
    EXPECT_EQ(gt_hex(e.f.get32(A + act::CONTACT)), "FFFFFFFF");
    EXPECT_EQ((int16_t)e.f.get16(A + act::FRAME_X), -10);
    EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), "FFFE0000");
    EXPECT_EQ(e.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
    EXPECT_EQ(e.f.get16(A + act::SUBSTEP), 70u);
    // 060993F0: R2 stored at R14 + R0, then the height by the frame's step.
    actor_rig x;
    x.f.put8(A + act::FRAME_DY, 0xFF);
    x.f.put32(A + act::HEIGHT, 0x00050000);
    x.f.put16(A + act::SUBSTEP, 100);
    x.f.c.r[0] = act::STATUS_OBJ, x.f.c.r[2] = 0x12345678;
    x.enter(0x060993F0);
    x.expect_returned();
    EXPECT_EQ(gt_hex(x.f.get32(A + act::STATUS_OBJ)), "12345678");
    EXPECT_EQ(gt_hex(x.f.get32(A + act::HEIGHT)), "00040000");
    // 0609944C: the draw word from R4 + R0, R5 and R6 handed on as received.
    actor_rig d;
    d.f.put16(A + act::SPEED, 0x4321);
    d.f.c.r[0] = act::SPEED, d.f.c.r[4] = A;
    d.f.c.r[5] = 0x12345678, d.f.c.r[6] = 0x9ABCDEF0;
    d.enter(0x0609944C);
    EXPECT_EQ(d.f.get16(A + act::DRAW_WORD), 0x4321u);
    const auto place = calls_to(d.f, game::F_0606D2BC);
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(gt_hex(place[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(place[0].r[5]), "12345678");
    EXPECT_EQ(gt_hex(place[0].r[6]), "9ABCDEF0");
    EXPECT_EQ(d.count(game::F_0606D782), 0u);
    // The state advance, and 0609948E advancing the record it pops first.
    actor_rig p(84, 2);
    p.enter(0x06099490);
    p.expect_returned();
    EXPECT_EQ(p.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(p.f.calls.empty());
    actor_rig b(84, 0);
    for (int k = 8; k >= 0; --k) b.f.push_arg(0xA5A50000u + k);
    b.sp = b.f.c.r[15];
    b.f.push_arg(A);
    b.f.c.r[14] = 0;
    b.f.run_raw(0x0609948E);
    b.expect_returned();
    EXPECT_EQ(b.f.get16(A + act::STATE), 1u);
    // The removal from 060994C4 with R4 = a slot byte whose high bits are dropped.
    actor_rig q(84, 3);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
        q.f.fill(t, t + 128, 0xEE);
    q.f.c.r[4] = 0xFFFFFF02u;
    q.enter(0x060994C4);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
        EXPECT_EQ(gt_hex(q.f.get32(t + 8)), "00000000") << gt_hex(t);
        EXPECT_EQ(gt_hex(q.f.get32(t + 4 * SLOT)), "EEEEEEEE") << "the slot comes from R4";
    }
    ASSERT_EQ(q.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
    EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
    // The plain return, and its last part on its own.
    actor_rig y;
    y.enter(0x060994FA);
    y.expect_returned();
    EXPECT_TRUE(y.f.calls.empty());
    y.f.c.r[15] -= 28;
    y.f.c.pr = 0x06012340;
    y.f.run_raw(0x060994FE);
    EXPECT_EQ(gt_hex(y.f.c.r[14]), "A5A50008");
    EXPECT_EQ(gt_hex(y.f.c.r[8]), "A5A50002");
    EXPECT_EQ(gt_hex(y.f.c.next), "06012340");
    // The drawing exit's last part: R9 to R14 popped, then the jump to R3.
    actor_rig j;
    for (int k = 5; k >= 0; --k) j.f.push_arg(0xB0B00009u + k);
    j.f.c.r[3] = k0::F_0600F0A8;
    j.f.run_raw(0x06099482);
    const auto draws = calls_to(j.f, k0::F_0600F0A8);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(gt_hex(draws[0].r[9]), "B0B00009");
    EXPECT_EQ(gt_hex(draws[0].r[14]), "B0B0000E");
}

}  // namespace
