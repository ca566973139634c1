// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine and the rules it states its own way.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st071/st071.h"
#include "st071_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Checks the stage's actor routine, both through its normal entry and from addresses inside it.
// ST071 describes the module to the shared cases, which supply the general tests and the two
// table-driven ones. The remaining tests build a rig, preset the registers an inner address
// expects, enter there, and compare the calls with their return addresses. Those return addresses
// tell apart two cases that call the same routine. The rig's frame matters throughout, because an
// inner entry still has to unwind it to return.
constexpr uint32_t EMPTY = st071::EMPTY_STEP;
// Case numbers are offsets from these bases. In the tables below a case's first call returns 6
// bytes past its start and a second one 12: pre case 172 gives P + 178 and P + 184.
constexpr uint32_t U = st071::SETUP_BASE, P = st071::PRE_BASE, S = st071::STEP_BASE;  // the case bases
constexpr uint32_t COMMON_RET = S + 1316 + 6;  // the common motion step's return point

const stage_actor ST071 = {
    .m = &st071_module,
    .runtime = st071_runtime,
    .entry = st071::F_06098230,
    .empty = EMPTY,
    .setup_cases = st071::SETUP_CASES,
    .pre_cases = st071::PRE_CASES,
    .step_cases = st071::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 558,
    .scale_routine = st071::F_0609DFC8,
    .ret_object = 0x0609829C,
    .ret_release_draw = 0x060994EA,
    .ret_mod16 = 0x06098708,
    .ret_mod24 = 0x06098774,
    .ret_sound = 0x0609877E,
    .ret_spawn = 0x0609882A,
    .ret_pad = 0x060988B2,
    .ret_divide_x = 0x060986CC,
    .ret_divide_y = 0x060986E4,
    .ret_timers = 0x06098E36,
    .ret_checks = 0x06098E3C,
    .ret_load = 0x060993A2,
    .ret_boxes = 0x0609942C,
    .ret_place = 0x06099460,
};

STAGE_ACTOR_SHARED_TESTS(St071Actor, ST071)

namespace cases = stage_actor_cases;

TEST(St071Actor, SetUpByKindAndSlot) {
    // The sixth column of the rows decides between these two: 0x00, 0x03 and 0x7F lead to PL,
    // while 0x80, 0x81 and 0xFF lead to PA, so the top bit of the byte makes the choice.
    const uint32_t PA = game::F_0606F474, PL = game::F_0606F0E8;  // the attributes, the player's status
    const uint32_t RA = 0x060986AC, RL = 0x060986B6;
    // Each set-up case returns at its number plus 6, as 186 does at U + 192. Kind 85 is given the
    // valid case 186 but must call nothing, which shows that the kind is bounded before the table
    // is used; kind 84 still goes through it.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, PA, RA},
        {"kind A", 4, 296, st071::F_0609A4A0, U + 302, 0x03, PL, RL},
        {"kind B", 5, 226, st071::F_0609BBA0, U + 232, 0x00, PL, RL},
        {"kind C", 6, 608, st071::F_0609CD68, U + 614, 0xFF, PA, RA},
        {"group 24", 7, 518, st071::F_060A03F4, U + 524, 0x80, PA, RA},
        {"group 28", 8, 558, st071::F_0609DFC8, U + 564, 0x80, PA, RA},
        {"an interpreted case", 9, 196, EMPTY, U + 202, 0x80, PA, RA},
        {"the last interpreted case", 10, 872, EMPTY, U + 878, 0x80, PA, RA},
        {"no set-up", 11, 878, 0, 0, 0x7F, PL, RL},
        {"kind 84 is the table's last", 84, 668, game::F_0608403C, U + 674, 0x80, PA, RA},
        {"kind 85: never the table", 85, 186, 0, 0, 0x81, PA, RA},
    };
    cases::set_up_by_kind_and_slot(ST071, rows);
}

TEST(St071Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no kind step, the common motion", 84, 0, 0, {{game::F_0606943C, COMMON_RET}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"kind A", 3, 336, 360, {{st071::F_0609B668, P + 342}, {st071::F_0609B024, P + 348},
                                 {st071::F_0609B5A4, S + 366}, {st071::F_0609B5FE, S + 372}}},
        {"kind B", 4, 236, 248, {{st071::F_0609C472, P + 242}, {st071::F_0609BF36, P + 248},
                                 {st071::F_0609C348, S + 254}, {st071::F_0609C414, S + 260}}},
        {"kind C", 5, 802, 832, {{st071::F_0609DB04, P + 808}, {st071::F_0609D592, P + 814},
                                 {st071::F_0609DA3A, S + 838}, {st071::F_0609DAA6, S + 844}}},
        {"group 23", 6, 642, 672, {{st071::F_0609FF58, P + 648}, {st071::F_0609FD14, P + 654},
                                   {st071::F_0609FEDC, S + 678}, {st071::F_0609FF12, S + 684}}},
        {"group 28", 7, 722, 752, {{st071::F_0609F512, P + 728}, {st071::F_0609F058, P + 734},
                                   {st071::F_0609F438, S + 758}, {st071::F_0609F4B0, S + 764}}},
        {"kind step 1026 runs none", 8, 1026, 1316, {{game::F_0606943C, COMMON_RET}}},
        {"interpreted twice and twice", 9, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200},
                                                      {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"reaction only, checks only", 10, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"group 31", 11, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                    {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"group 39", 12, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                    {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
    };
    // clang-format on
    cases::kind_tables(ST071, rows);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the rest of the frame, and returns through the frame.
TEST(St071Actor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        // Registers as the skipped code would have left them. Entering case 800 at its delay slot
        // with R in R3 must still call F_0608CF8C, so R3 is loaded again there; entering four
        // bytes later calls whatever R3 holds. Both return to 0x06099198.
        uint32_t r0, r3;
        calls routines;  // besides the sub-step loop's own
    };
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"the motion table's read for kind 3", 0x06098E5E, 3, 0, {{game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"the end of case 232", 0x06098F5E, 0, 0, {}},
        {"the end of case 688", 0x06099126, 0, 0, {}},
        {"the end of case 960", 0x06099236, 0, 0, {}},
        {"case 312's second call", 0x06098FA8, 0, 0, {{EMPTY, 0x06098FB0}}},
        {"the end of case 360", 0x06098FE0, 0, 0, {}},
        {"into case 576", 0x060990AA, 0, 0, {{EMPTY, 0x060990B2}, {EMPTY, 0x060990B8}}},
        {"case 640", 0x060990EC, 0, 0, {{EMPTY, 0x060990F2}, {EMPTY, 0x060990F8}}},
        {"case 800 from its delay slot", 0x06099190, 0, R, {{game::F_0608CF8C, 0x06099198}}},
        {"the call of R3", 0x06099194, 0, R, {{R, 0x06099198}}},
        {"into case 864", 0x060991CA, 0, 0, {{EMPTY, 0x060991D2}, {EMPTY, 0x060991D8}}},
        {"case 912", 0x060991FC, 0, 0, {{game::F_0609075A, 0x06099202}, {game::F_06090812, 0x06099208}}},
        {"into case 1024", 0x0609926A, 0, 0, {{EMPTY, 0x06099272}, {EMPTY, 0x06099278}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST071, 84);
        // EMPTY is left without a stub below, so the fixture has to be told to accept calls to it.
        r.f.allow_miss(EMPTY);
        const std::vector<uint32_t> of = {EMPTY,
                                          R,
                                          game::F_0606943C,
                                          game::F_06083760,
                                          game::F_060837CA,
                                          game::F_0608CF8C,
                                          game::F_0609075A,
                                          game::F_06090812};
        for (uint32_t a : of)
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // The table holds 16-bit case numbers, so kind 3 is at byte offset 6. With R0 = 3 the
        // first row reads 232 from it, which leads to the calls returning at S + 238 and S + 244.
        r.f.put16(st071::STEP_CASES + 2 * 3, 232);
        r.f.put16(A + act::SUBSTEP, 40);  // the sub-step under way ends the frame
        // Non-zero beforehand, so that the clear at the join can be seen.
        r.f.put8(A + act::CHECKS, 0x03);
        r.f.c.r[0] = w.r0;
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        calls got;
        // Keeps only the calls to the listed routines, in the order made; the frame's other calls
        // are counted separately below.
        for (const call_rec &c : r.f.calls)
            for (uint32_t a : of)
                if (c.addr == a) {
                    got.push_back({c.addr, c.pr});
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
                    break;
                }
        EXPECT_EQ(got, w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "cleared at the join";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame step follows";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
    }
}

// The loop's top entered on its own: R3 is the hit-stop countdown as read before the sub-step.
TEST(St071Actor, SubStepTopTakesTheCountdownFromR3) {
    // At 0 the sub-step runs: both routines are called and the checks byte is cleared. At 2 it is
    // skipped and the byte keeps 0x03. The frame step runs either way.
    for (uint32_t r3 : {0u, 2u}) {
        SCOPED_TRACE(r3);
        cases::rig r(ST071, 84);
        r.f.put16(A + act::SUBSTEP, 40);
        r.f.put8(A + act::CHECKS, 0x03);
        r.f.c.r[3] = r3;
        r.enter(0x06098E24);
        r.expect_returned();
        EXPECT_EQ(r.count(game::F_0606D66E), r3 ? 0u : 1u);
        EXPECT_EQ(r.count(game::F_0606943C), r3 ? 0u : 1u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), r3 ? 0x03u : 0u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u);
    }
}

// The frame step's two inner entries: the contact mark whatever the frame says, and the displacement by
// R2 with the height by the frame's own step.
TEST(St071Actor, FrameStepEntries) {
    // Entered past the frame load, so the frame fields are the ones written here. Facing 1 mirrors
    // FRAME_X, turning 5 into -5.
    cases::rig m(ST071, 84);
    m.f.put16(A + act::SUBSTEP, 40);
    m.f.put16(A + act::PAUSE, 0);
    m.f.put8(A + act::FACING, 1);
    m.f.put16(A + act::FRAME_X, 5);
    m.enter(0x060993B8);
    m.expect_returned();
    EXPECT_EQ(gt_hex(m.f.get32(A + act::CONTACT)), "FFFFFFFF");
    EXPECT_EQ((int16_t)m.f.get16(A + act::FRAME_X), -5) << "then the mirror";
    EXPECT_EQ(m.count(game::F_0606D6DE), 0u) << "no frame load before the mark";

    // A second rig, so that neither the first run's memory nor its recorded calls reach this one.
    cases::rig d(ST071, 84);
    d.f.put16(A + act::SUBSTEP, 40);
    d.f.put32(A + act::X, 0x00500000);
    d.f.put32(A + act::HEIGHT, 0x00100000);
    d.f.put8(A + act::FRAME_DX, 9);  // not read: R2 holds the step
    // The height step is a signed byte: 0xFD is -3, which takes 0x00100000 to 0x000D0000.
    d.f.put8(A + act::FRAME_DY, 0xFD);
    d.f.put8(A + act::REACTION, 4);
    // One below the wrap: 1023 + 1 comes out as 0, not 1024.
    d.f.put16(A + act::TICKS, 1023);
    // -2 in whole units: X goes from 0x00500000 to 0x004E0000. Had the 9 in FRAME_DX been used, X
    // would have grown instead.
    d.f.c.r[2] = 0xFFFFFFFEu;
    d.enter(0x060993F0);
    d.expect_returned();
    EXPECT_EQ(gt_hex(d.f.get32(A + act::X)), "004E0000");
    EXPECT_EQ(gt_hex(d.f.get32(A + act::HEIGHT)), "000D0000");
    EXPECT_EQ(d.f.get8(A + act::REACTION), 0u);
    EXPECT_EQ(d.f.get16(A + act::TICKS), 0u) << "the step counter wraps";
}

// The set-up entries: case 518 from the delay slot before it, the call of R3, case 708.
TEST(St071Actor, SetUpEntries) {
    struct row {
        const char *name;
        // Only the second row needs R3, because it enters at the call itself. The other two enter
        // early enough for the code to load the routine's address.
        uint32_t entry, r3;
        uint32_t routine, ret;
    };
    const row rows[] = {
        {"into case 518", 0x06098524, 0, st071::F_060A03F4, U + 524},
        {"the call of R3", 0x06098582, st071::F_0609CD68, st071::F_0609CD68, U + 614},
        {"case 708", 0x060985E4, 0, EMPTY, U + 714},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST071, 9, 0);
        r.f.allow_miss(EMPTY);
        if (w.routine != EMPTY) r.f.stub(w.routine);
        // The low half of this longword must turn up in the actor's RESPONSE word.
        r.f.put32(cases::PARAMS + 60, 0x00005A5A);
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        // Whichever entry is used, the case's routine comes first and the attributes follow from
        // the same return point, so the inner entries rejoin the common path.
        const calls want = {{w.routine, w.ret}, {game::F_0606F474, 0x060986AC}};
        EXPECT_EQ(r.order({w.routine, game::F_0606F474}), want);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5A5Au);
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
}

// The drawing tail: the frame number from the byte at R14 + R0, and its exit through the drawer.
TEST(St071Actor, DrawingTailAndExit) {
    cases::rig r(ST071, 84);
    r.f.put8(A + 110, 0x37);
    r.f.put16(A + act::COLOUR, 0x0456);
    // The index for the byte at R14 + R0; with the actor in R14 it selects A + 110, where 0x37 was
    // placed.
    r.f.c.r[0] = 110;
    r.enter(0x0609944C);
    EXPECT_EQ(r.f.get16(A + act::PATTERN), 0x37u);
    EXPECT_EQ(r.f.get16(A + act::DRAW_WORD), 0x456u);
    const auto draws = calls_to(r.f, k0::F_0600F0A8);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + act::DRAW));
    EXPECT_EQ(gt_hex(draws[0].pr), "A5A50001") << "the frame's PR: the drawer returns to the caller";
    // R14 already holds the caller's value again when the drawer is reached, so the saved
    // registers are restored before the jump.
    EXPECT_EQ(gt_hex(draws[0].r[14]), "A5A50008");
    // The stack pointer is 36 bytes, or nine longwords, above the rig's: the whole frame is gone
    // before the drawer starts, which it must be for the drawer to return directly to the caller.
    EXPECT_EQ(gt_hex(draws[0].r[15]), gt_hex(r.sp + 36));
    EXPECT_EQ(r.count(game::F_0606D782), 0u) << "no boxes from the tail";
}

}  // namespace
