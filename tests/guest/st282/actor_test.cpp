// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include <vector>

#include "st282_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
constexpr uint32_t EMPTY = st282::EMPTY;
// Expected return addresses are written as a base plus an offset. A case's first call returns at
// the case number + 6 and a second at + 12: case 172 gives P + 178 and P + 184.
constexpr uint32_t U = st282::SETUP_BASE, P = st282::PRE_BASE, S = st282::STEP_BASE;  // the case bases

// What the shared cases need to know about this module. The ret_ members are the return addresses
// that tell the call sites apart. Designated initialisers must stay in the order in which
// stage_actor declares its members.
const stage_actor ST282 = {
    .m = &st282_module,
    .runtime = st282_runtime,
    .entry = st282::F_06098194,
    .empty = EMPTY,
    .setup_cases = st282::SETUP_CASES,
    .pre_cases = st282::PRE_CASES,
    .step_cases = st282::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 758,
    .scale_routine = st282::F_0609C14A,
    .ret_object = 0x060981F0,
    .ret_release_draw = 0x0609944C,
    .ret_mod16 = 0x0609866C,
    .ret_mod24 = 0x060986D8,
    .ret_sound = 0x060986E2,
    .ret_spawn = 0x0609878E,
    .ret_pad = 0x06098816,
    .ret_divide_x = 0x06098630,
    .ret_divide_y = 0x06098648,
    .ret_timers = 0x06098D9A,
    .ret_checks = 0x06098DA0,
    .ret_load = 0x06099304,
    .ret_boxes = 0x0609938C,
    .ret_place = 0x060993C4,
};

STAGE_ACTOR_SHARED_TESTS(St282Actor, ST282)

namespace cases = stage_actor_cases;

// Each row names a kind, its case number in the set-up table, the routine expected with its return
// address, the slot byte, and the callee that goes with that byte. A routine of 0 means the case
// calls none.
TEST(St282Actor, SetUpByKindAndSlot) {
    // The slot byte's top bit picks between the two: 0x80, 0x81 and 0xFF go to PA at RA, while
    // 0x00, 0x02 and 0x7F go to PL at RL.
    const uint32_t PA = game::F_0606F474, PL = game::F_0606F0E8;  // the attributes, the player's status
    const uint32_t RA = 0x06098610, RL = 0x0609861A;
    // The last two rows hold the table's edge. Kind 84 still has its case run, while kind 85 has a
    // valid case number in its row and must call no routine, so the range check has to come before
    // the table is used.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, PA, RA},
        {"a kind of the stage", 4, 296, st282::F_0609A440, U + 302, 0x02, PL, RL},
        {"the anchored kind", 5, 758, st282::F_0609C14A, U + 764, 0x00, PL, RL},
        {"the case that runs into the tail", 6, 872, st282::F_0609BE94, U + 878, 0xFF, PA, RA},
        {"the case that only joins the tail", 7, 672, 0, 0, 0x80, PA, RA},
        {"an interpreted case", 8, 196, EMPTY, U + 202, 0x80, PA, RA},
        {"the tail itself", 9, 878, 0, 0, 0x7F, PL, RL},
        {"kind 84 is the table's last", 84, 668, game::F_0608403C, U + 674, 0x80, PA, RA},
        {"kind 85: never the table", 85, 186, 0, 0, 0x81, PA, RA},
    };
    cases::set_up_by_kind_and_slot(ST282, rows);
}

// Two tables are read by kind, one for the per-frame step and one for the sub-step. Each row gives
// both case numbers and then the calls in order, with the P addresses before the S ones.
TEST(St282Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no kind step, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the fighting kind", 3, 336, 360, {{st282::F_0609B608, P + 342}, {st282::F_0609AFC4, P + 348},
                                            {st282::F_0609B544, S + 366}, {st282::F_0609B59E, S + 372}}},
        {"the transforming kind", 4, 1010, 1040, {{st282::F_0609BE90, P + 1016}, {st282::F_0609BE78, S + 1046}}},
        {"the anchored kind", 5, 1020, 1050, {{st282::F_0609C3A4, P + 1026}, {st282::F_0609C180, S + 1056}}},
        {"per-frame 1026 runs none", 6, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"interpreted twice and twice", 7, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200},
                                                      {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once, then twice", 8, 584, 1024, {{EMPTY, P + 590}, {EMPTY, S + 1030}, {EMPTY, S + 1036}}},
        {"GAME kind 770/800", 9, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                            {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"GAME kind 898/928", 10, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                             {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"GAME kind 400/544", 11, 400, 544, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                             {game::F_0608A0FE, S + 550}, {game::F_0608A170, S + 556}}},
        {"GAME kind 882/912", 12, 882, 912, {{game::F_0609095C, P + 888}, {game::F_0608FF78, P + 894},
                                             {game::F_0609075A, S + 918}, {game::F_06090812, S + 924}}},
        {"GAME kind 220/232", 13, 220, 232, {{game::F_06083898, P + 226}, {game::F_06082E24, P + 232},
                                             {game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"GAME kind 384/408", 14, 384, 408, {{game::F_060892C0, P + 390}, {game::F_0608883C, P + 396},
                                             {game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}},
    };
    // clang-format on
    cases::kind_tables(ST282, rows);
}

// Entries inside the per-frame and sub-step cases, entered with the routine's frame and registers: each
// runs the rest of its case (only the calls its code makes from there), then the rest of the sub-step
// and the frame's end, and returns through the frame.
TEST(St282Actor, EntriesInsideTheCases) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r3;
        uint16_t substep;  // 40 ends the frame at once; 0 runs one sub-step of kind 84 first
        calls routines;
    };
    // Rows that run a whole sub-step (substep 0) end with this call, since the rig's own kind is
    // 84, whose sub-step case is the common motion.
    const uint32_t C = game::F_0606943C, CR = S + 1322;
    // clang-format off
    const row rows[] = {
        {"per-frame case 172, both calls", 0x060988FC, 0, 0, 0, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184}, {C, CR}}},
        {"the no-operation before per-frame case 268", 0x0609895A, 0, 0, 0, {{EMPTY, P + 274}, {C, CR}}},
        {"the sub-step case of kind 3 in R0", 0x06098DB8, 0x1203, 0, 40, {{game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"the sub-step case of kind 84 in R0", 0x06098DB8, 84, 0, 40, {{C, CR}}},
        {"a second call's delay slot", 0x06098E92, 0, 0, 40, {}},
        {"past a second call", 0x06098F14, 0, 0, 40, {}},
        {"case 392 past its first call", 0x06098F5E, 0, 0, 40, {{EMPTY, 0x06098F64}}},
        {"case 576's second call, to R3", 0x06099018, 0, game::F_0608CF8C, 40, {{game::F_0608CF8C, 0x0609901C}}},
        {"case 672's first delay slot", 0x06099074, 0, 0, 40, {{EMPTY, 0x0609907C}}},
        {"case 848 past its first call", 0x06099126, 0, 0, 40, {{EMPTY, 0x0609912C}}},
        {"case 960, both calls", 0x06099190, 0, 0, 40, {{EMPTY, 0x06099196}, {EMPTY, 0x0609919C}}},
        {"case 960's first delay slot", 0x06099194, 0, 0, 40, {{EMPTY, 0x0609919C}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST282, 84);
        // EMPTY is not stubbed: calls to it are let through as misses and still recorded, and so
        // it is left out of the stubbing loop below.
        r.f.allow_miss(EMPTY);
        const std::vector<uint32_t> of = {EMPTY,
                                          game::F_0606943C,
                                          game::F_06083760,
                                          game::F_060837CA,
                                          game::F_0608CF8C,
                                          game::F_06080808,
                                          game::F_060801E8};
        // R4 is spoiled by each stubbed call, so a second call can only see the actor if the case
        // loads R4 again.
        for (uint32_t a : of)
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // The table holds one halfword per kind, so kind 3's case becomes 232. R0 = 0x1203 must
        // reach it through the low byte alone, and the calls then return at S + 238 and S + 244.
        r.f.put16(st282::STEP_CASES + 2 * 3, 232);
        r.f.put16(A + act::SUBSTEP, w.substep);
        r.f.put8(A + act::CHECKS, 0x03);
        r.f.c.r[0] = w.r0;
        r.f.c.r[3] = w.r3;
        r.f.c.r[4] = 0;
        r.enter(w.entry);
        r.expect_returned();
        calls got;
        // The frame makes other calls too, so only the watched routines are kept, in the order of
        // their calls and with the return address that shows which site made them.
        for (const call_rec &c : r.f.calls)
            for (uint32_t a : of)
                if (c.addr == a) {
                    got.push_back({c.addr, c.pr});
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
                    break;
                }
        EXPECT_EQ(got, w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "cleared by the rest of the sub-step";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the frame's end";
    }
}

// The mirrored store's entry (R0 = the frame's X offset, R2 its negation) and the boxes' entry (R7 = the
// actor): each runs the rest of its piece and the frame's end.
TEST(St282Actor, MirrorAndBoxesEntries) {
    {
        cases::rig r(ST282, 84);
        r.f.put16(A + act::SUBSTEP, 40);
        // The nudge of 5 is negated to 0xFB, or -5, and then added to the integer part of X: -5 in
        // 16.16 is 0xFFFB0000.
        r.f.put8(A + act::FRAME_DX, 5);
        r.f.put16(A + act::TICKS, 1023);
        r.f.c.r[0] = act::FRAME_X;
        // This is -10 in 16 bits. The entry stores R2 at the actor's offset in R0, so only the
        // rest of the mirroring is left to run.
        r.f.c.r[2] = 0xFFF6;
        r.enter(0x06099336);
        r.expect_returned();
        EXPECT_EQ(gt_hex(r.f.get16(A + act::FRAME_X)), "0000FFF6");
        EXPECT_EQ(r.f.get8(A + act::FRAME_DX), 0xFBu) << "the X nudge negated after the store";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "FFFB0000") << "the nudge applied on the frame's first tick";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "the sub-step counter wraps at 1024";
    }
    {
        cases::rig r(ST282, 84);
        // Facing and the frame's own flip are both set so that the draw flags must combine them
        // into 0x30.
        r.f.put8(A + act::FACING, 1);
        r.f.put8(A + act::FRAME_FLIP, 2);
        // Distinct values for the pattern and the colour show which source field each draw field
        // is copied from.
        r.f.put8(A + act::BOX_PAT, 7);
        r.f.put16(A + act::COLOUR, 0x1234);
        r.f.c.r[7] = A;
        r.enter(0x06099380);
        r.expect_returned();
        const auto b = cases::calls_of(r.f, game::F_0606D782);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(gt_hex(b[0].r[5]), gt_hex(A + act::POS));
        EXPECT_EQ(gt_hex(b[0].r[6]), gt_hex(A + act::ANIM));
        EXPECT_EQ(gt_hex(b[0].r[7]), gt_hex(A + act::BOXES));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::FLIP)), "00000030");
        EXPECT_EQ(r.f.get16(A + act::PATTERN), 7u);
        EXPECT_EQ(gt_hex(r.f.get16(A + act::DRAW_WORD)), "00001234");
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "drawn on screen";
    }
}

}  // namespace
