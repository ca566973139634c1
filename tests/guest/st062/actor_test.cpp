// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine and the rules it states its own way.
#include <gtest/gtest.h>

#include "guest/st062/st062.h"
#include "st062_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Enters the stage's actor routine at its start and at addresses in its middle, and checks the
// calls made, the fields written and the return through the frame. ST062 carries this module's
// addresses into the shared cases, which also run the two row tables for set-up and kinds. The
// other tests build a rig, plant registers and actor fields, enter at one address and read memory
// and the call log back. An entry in the middle skips the code before it, so whatever that code
// would have loaded must be planted first.
constexpr uint32_t EMPTY = st062::EMPTY_STEP;
constexpr uint32_t P = st062::PRE_BASE, S = st062::STEP_BASE;  // the kind tables' case bases

// The ret_ members are the addresses that calls leave in PR. JSR has one delay slot, so PR is the
// address of the JSR plus 4, and it tells which call site a logged call came from. The draw test
// below finds ret_boxes, 06099388, that way.
const stage_actor ST062 = {
    .m = &st062_module,
    .runtime = st062_runtime,
    .entry = st062::F_0609818C,
    .empty = EMPTY,
    .setup_cases = st062::SETUP_CASES,
    .pre_cases = st062::PRE_CASES,
    .step_cases = st062::STEP_CASES,
    .setup_base = st062::SETUP_BASE,
    .pre_base = P,
    .step_base = S,
    .scale_case = 226,
    .scale_routine = st062::F_0609B22C,
    .ret_object = 0x060981F8,
    .ret_release_draw = 0x06099446,
    .ret_mod16 = 0x06098664,
    .ret_mod24 = 0x060986D0,
    .ret_sound = 0x060986DA,
    .ret_spawn = 0x06098786,
    .ret_pad = 0x0609880E,
    .ret_divide_x = 0x06098628,
    .ret_divide_y = 0x06098640,
    .ret_timers = 0x06098D92,
    .ret_checks = 0x06098D98,
    .ret_load = 0x060992FE,
    .ret_boxes = 0x06099388,
    .ret_place = 0x060993BC,
};

// The shared tests join the suite St062Actor, so a test added below needs a name they do not
// already use.
STAGE_ACTOR_SHARED_TESTS(St062Actor, ST062)

namespace cases = stage_actor_cases;

TEST(St062Actor, SetUpByKindAndSlot) {
    const uint32_t PA = game::F_0606F474, PL = game::F_0606F0E8;  // the attributes, the player's status
    // The slot's player byte picks the last call: 0x80 and 0xFF, negative as signed bytes, lead to
    // PA, while 0x00, 0x03 and 0x7F lead to PL. A case's call returns 6 bytes past the case's
    // start, so case 186 returning to 0609833C puts the base at 0609827C. Case 872 then returns to
    // 060985EA, which is also where case 878 starts, the one without a set-up. The kind 85 row
    // names case 186 but expects no set-up call, because 84 is the last kind looked up.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, 0x0609833C, 0x80, PA, 0x06098608},
        {"a kind of the stage", 4, 226, st062::F_0609B22C, 0x06098364, 0x03, PL, 0x06098612},
        {"the other kind of the stage", 5, 628, st062::F_0609A3B8, 0x060984F6, 0x00, PL, 0x06098612},
        {"the case whose call goes through R3", 6, 678, EMPTY, 0x06098528, 0xFF, PA, 0x06098608},
        {"an interpreted case", 7, 196, EMPTY, 0x06098346, 0x80, PA, 0x06098608},
        {"the case that runs into the join", 8, 872, EMPTY, 0x060985EA, 0x80, PA, 0x06098608},
        {"no set-up", 9, 878, 0, 0, 0x80, PA, 0x06098608},
        {"kind 84 is the table's last", 84, 668, game::F_0608403C, 0x0609851E, 0x80, PA, 0x06098608},
        {"kind 85: never the table", 85, 186, 0, 0, 0x7F, PL, 0x06098612},
    };
    cases::set_up_by_kind_and_slot(ST062, rows);
}

TEST(St062Actor, KindTables) {
    // A row gives the kind, its control case, its motion case and the calls with their return
    // addresses. A first call returns 6 past the start of its case and a second one 12 past it, as
    // with case 172 and P + 178, P + 184. Case 960 makes its second call from shared code, yet
    // 06099194 is still S + 972, which is 960 + 12.
    const uint32_t R3 = st062::F_06099194;  // the return of the call that 06099190 makes
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no control step, the common motion", 84, 0, 0, {{game::F_0606943C, 0x060992F2}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the stage's second kind", 3, 236, 248, {{st062::F_0609BAFE, P + 242}, {st062::F_0609B5C2, P + 248},
                                                  {st062::F_0609B9D4, S + 254}, {st062::F_0609BAA0, S + 260}}},
        {"the stage's first kind", 4, 834, 864, {{st062::F_0609ACBC, P + 840}, {st062::F_0609A920, P + 846},
                                                 {st062::F_0609AC18, S + 870}, {st062::F_0609AC76, S + 876}}},
        {"control 1026 runs none", 5, 1026, 1316, {{game::F_0606943C, 0x060992F2}}},
        {"interpreted twice and twice, R2 first", 6, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200},
                                                                {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once and once", 7, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once 268 and once 1040", 8, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
        {"the second motion call through 06099190", 9, 898, 960, {{game::F_0608562A, P + 904},
                                                                  {game::F_06084D88, P + 910},
                                                                  {EMPTY, S + 966}, {EMPTY, R3}}},
        {"case 800", 10, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                    {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"case 1024 through R2", 11, 584, 1024, {{EMPTY, P + 590}, {EMPTY, S + 1030}, {EMPTY, S + 1036}}},
    };
    // clang-format on
    cases::kind_tables(ST062, rows);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the rest of the frame, and returns through the frame.
TEST(St062Actor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        // Where the load of a call's target lies before the entry, the row supplies the target in
        // R2 or R3. A 0 means that the rest of the piece does not depend on the register.
        uint32_t r2, r3;
        calls routines;  // besides the sub-step loop's own
        bool merged;     // the frame's check flags were merged before the first routine
    };
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"per-frame 172's second call, to R2", 0x060988FC, R, 0, {{R, 0x06098900}, {game::F_0606943C, 0x060992F2}}, true},
        {"per-frame 268 past its call", 0x0609895A, 0, 0, {{game::F_0606943C, 0x060992F2}}, true},
        {"kinds 84 and up", 0x06098DB8, 0, 0, {{game::F_0606943C, 0x060992F2}}, false},
        {"case 200 through R2", 0x06098E92, R, 0, {{R, 0x06098E96}, {EMPTY, 0x06098E9C}}, false},
        {"case 328 from the delay slot", 0x06098F14, 0, 0, {{EMPTY, 0x06098F1C}}, false},
        {"into case 408", 0x06098F5E, 0, 0, {{game::F_0608911C, 0x06098F66}, {game::F_06089186, 0x06098F6C}}, false},
        {"case 592", 0x06099018, 0, 0, {{EMPTY, 0x0609901E}, {EMPTY, 0x06099024}}, false},
        {"a branch to the join", 0x06099074, 0, 0, {}, false},
        {"case 736 through R2", 0x060990AA, R, 0, {{R, 0x060990AE}, {EMPTY, 0x060990B4}}, false},
        {"case 800 from the delay slot", 0x060990EC, 0, 0, {{game::F_0608CF8C, 0x060990F4}}, false},
        {"into case 864", 0x06099126, 0, 0, {{st062::F_0609AC18, 0x0609912E}, {st062::F_0609AC76, 0x06099134}}, false},
        {"06099190: the routine in R3", 0x06099190, 0, R, {{R, 0x06099194}}, false},
        {"the join after it", 0x06099194, 0, 0, {}, false},
        {"case 1024 through R2", 0x060991CA, R, 0, {{R, 0x060991CE}, {EMPTY, 0x060991D4}}, false},
        {"case 1316", 0x060992EC, 0, 0, {{game::F_0606943C, 0x060992F2}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST062, 84);
        // Calls to EMPTY are let through as misses and still land in the call log, where the rows
        // look for them.
        r.f.allow_miss(EMPTY);
        // Each of these stubs ruins R4, so finding the actor in R4 at the next call shows that the
        // routine loads it again and does not rely on the callee to keep it.
        for (uint32_t a :
             {R, game::F_0608911C, game::F_06089186, game::F_0608CF8C, st062::F_0609AC18, st062::F_0609AC76})
            r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // The two flag bytes share no bits, so the motion routine can tell whether the merge has
        // happened: 0x30 | 0x03 is 0x33 after it, and 0x03 alone means the entry lay past it.
        r.f.put8(A + act::FRAME_CHECK, 0x30);
        r.f.put16(A + act::SUBSTEP, w.merged ? 0 : 40);  // one pass: the loop's or the entry's own
        r.f.put8(A + act::CHECKS, 0x03);
        // 0xFF stands for a motion routine that was not called. The flags cannot produce it, as
        // 0x33 is the most they merge to.
        uint8_t seen = 0xFF;
        r.f.stub(game::F_0606943C, [&](sh2_ctx &) { seen = r.f.get8(A + act::CHECKS); });
        r.f.c.r[2] = w.r2;
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        // The log also holds the sub-step loop's own calls. Only routines that a row may name are
        // kept, so the comparison stays exact in order and return address.
        std::vector<uint32_t> of = {EMPTY,
                                    R,
                                    game::F_0606943C,
                                    game::F_0608911C,
                                    game::F_06089186,
                                    game::F_0608CF8C,
                                    st062::F_0609AC18,
                                    st062::F_0609AC76};
        calls got;
        for (const call_rec &c : r.f.calls)
            for (uint32_t a : of)
                if (c.addr == a) {
                    got.push_back({c.addr, c.pr});
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
                    break;
                }
        EXPECT_EQ(got, w.routines);
        if (seen != 0xFF) {
            EXPECT_EQ(seen, w.merged ? 0x33 : 0x03);
        }
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "cleared at the join";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame step follows";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
    }
}

// The frame step's mirrored store entered on its own: R3 into R14 + R0, then the displacement.
TEST(St062Actor, MirroredStoreThenTheDisplacement) {
    cases::rig r(ST062, 84);
    r.f.put32(A + act::X, 0x00100000);
    r.f.put8(A + act::FRAME_DY, 0xFE);
    r.f.put16(A + act::SUBSTEP, 40);  // the loop's exit after this pass
    r.f.c.r[0] = act::FRAME_DX;
    r.f.c.r[3] = 7;
    r.enter(0x06099336);
    r.expect_returned();
    EXPECT_EQ(r.f.get8(A + act::FRAME_DX), 7u);
    // The displacements are signed bytes counted in whole units of 16.16. The 7 moves X from 16 to
    // 23, and 0xFE is -2, which takes the height from 0 to -2.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "00170000");
    EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "FFFE0000");
    EXPECT_EQ(r.f.get16(A + act::TICKS), 2u) << "the pass counted";
}

// The contact mark needs no sub-step count here: a frozen pass does not set it, a first tick does.
TEST(St062Actor, ContactMarkOnTheFrameFirstTick) {
    struct row {
        const char *name;
        uint8_t hit;
        uint16_t tick, pause;
        bool marked;
    };
    // The mark needs a non-zero flag byte, tick 0 and no pause, and each unmarked row breaks one
    // of these. The 0x80 row would fail if the byte were tested as signed and greater than zero.
    const row rows[] = {
        {"first tick of a marked frame", 0x10, 0, 0, true},
        {"a negative flag byte marks too", 0x80, 0, 0, true},
        {"a later tick", 0x10, 1, 0, false},
        {"no flag", 0, 0, 0, false},
        {"frozen", 0x10, 0, 3, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST062, 84);
        r.f.c.r[0] = act::FRAME_DX;
        r.f.c.r[3] = 0;
        r.f.put16(A + act::PAUSE, w.pause);
        // The flag and the tick are planted from inside the frame step, because the mark is
        // decided after that call, from the frame it has just left in the actor.
        r.f.stub(game::F_0606D6DE, [&](sh2_ctx &) {
            r.f.put8(A + act::FRAME_HIT, w.hit);
            r.f.put16(A + act::FRAME_TIMER, w.tick);
        });
        r.f.put16(A + act::SUBSTEP, 200);  // the loop's exit after this pass
        r.enter(0x06099074);
        r.expect_returned();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), w.marked ? "FFFFFFFF" : "00000000");
    }
}

// The draw step's two entries and the state advance, entered with the frame.
TEST(St062Actor, DrawStepEntries) {
    {
        SCOPED_TRACE("06099380: the boxes through R3, the draw record, the placement, the drawing");
        cases::rig r(ST062, 84);
        r.f.put8(A + act::FACING, 0xFF);
        r.f.put8(A + act::FRAME_FLIP, 0x01);
        r.f.put8(A + act::BOX_PAT, 0x9A);
        r.f.put16(A + act::COLOUR, 0x8123);
        // The entry lies past the loads for the boxes' call, so its target in R3 and its arguments
        // in R6 and R7 are supplied here.
        r.f.c.r[3] = game::F_0606D782;
        r.f.c.r[6] = A + act::ANIM;
        r.f.c.r[7] = A + act::BOXES;
        r.enter(0x06099380);
        // 0xFF ^ 0x01 is 0xFE, and 0xFE shifted left by 4 is 0x0FE0. Carrying the sign of the
        // bytes along would give 0xFFE0.
        EXPECT_EQ(r.f.get16(A + act::FLIP), 0x0FE0u) << "only the low byte of the XOR shifted";
        // The pattern byte has its top bit set, so 0x009A rather than 0xFF9A shows that it is
        // widened without its sign.
        EXPECT_EQ(r.f.get16(A + act::PATTERN), 0x9Au);
        EXPECT_EQ(r.f.get16(A + act::DRAW_WORD), 0x8123u);
        const auto boxes = cases::calls_of(r.f, game::F_0606D782);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(gt_hex(boxes[0].r[5]), gt_hex(A + 120));
        EXPECT_EQ(gt_hex(boxes[0].pr), "06099388");
        const auto draws = cases::calls_of(r.f, k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(draws[0].pr), "A5A50001") << "the drawer returns through the frame's PR";
        // R14 already holds the caller's value when the drawer starts: the frame is taken down
        // first and the drawer is reached by a jump, so nothing of the routine runs after it.
        EXPECT_EQ(gt_hex(draws[0].r[14]), "A5A50008");
    }
    {
        SCOPED_TRACE("060993B8 off screen: placed, not drawn");
        cases::rig r(ST062, 84);
        // The placement's result is faked: 384 in the halfword at +12 of the record in R4 counts
        // as off screen, so the drawer must not be reached.
        r.f.stub(game::F_0606D2BC, [&](sh2_ctx &c) { r.f.put16(c.r[4] + 12, 384); });
        r.f.c.r[3] = game::F_0606D2BC;
        r.f.c.r[4] = A;
        r.f.c.r[5] = A + act::POS;
        r.f.c.r[6] = A + act::ANIM;
        r.enter(0x060993B8);
        r.expect_returned();
        EXPECT_EQ(r.count(game::F_0606D2BC), 1u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 0u);
        EXPECT_EQ(r.count(game::F_0606D782), 0u);
    }
    {
        SCOPED_TRACE("060993F4: the state advanced as a halfword");
        // The state starts at 0xFFFF, so adding one wraps to 0 in the halfword; there is no clamp.
        cases::rig r(ST062, 84, 0xFFFF);
        r.enter(0x060993F4);
        r.expect_returned();
        EXPECT_EQ(r.f.get16(A + act::STATE), 0u);
        EXPECT_TRUE(r.f.calls.empty());
    }
}

// The set-up proper entered at 0609820C: R3 is the slot copy, +172 is 0x100 whatever R11 holds.
TEST(St062Actor, SetUpFromItsEntry) {
    cases::rig r(ST062, 90, 0);
    // The directory holds 16 bytes for each kind. The three pointers differ, so the check on BOXES
    // shows that it takes the one at +8.
    r.f.put32(game::RES_DIR + 16 * 90 + 0, 0x06071000);
    r.f.put32(game::RES_DIR + 16 * 90 + 4, 0x06071004);
    r.f.put32(game::RES_DIR + 16 * 90 + 8, 0x06071008);
    // Guest memory is big-endian and only the low half of this long may reach RESPONSE. The 0xAAAA
    // would show up if the wrong half were read.
    r.f.put32(cases::PARAMS + 60, 0xAAAA5678);
    // This entry expects the routine's frame to be on the stack already, so nine marked values are
    // pushed from 8 down to 0, leaving A5A50000 at the lowest address. The draw test sees such
    // marks come back, A5A50001 in PR and A5A50008 in R14.
    for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
    r.sp = r.f.c.r[15];
    r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 0x80;
    r.f.c.r[0] = act::BIT;
    r.f.c.r[3] = 0x0B;
    r.f.c.r[4] = game::RES_DIR;
    r.f.run_raw(0x0609820C);
    r.expect_returned();
    EXPECT_EQ(r.f.get8(A + act::BIT), 0x0Bu);
    // R11 is planted as 0x80 to bring the two stretches apart: X is stored from R11, while Y gets
    // 0x100 without it.
    EXPECT_EQ(r.f.get16(A + act::STRETCH_X), 0x80u);
    EXPECT_EQ(r.f.get16(A + act::STRETCH_Y), 0x100u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "06071008");
    EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5678u);
    EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
}

}  // namespace
