// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows (the stage's own kinds among them), then the case entries of the motion table.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st122/st122.h"
#include "st122_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Gives the shared actor cases this module's addresses through ST122, with rows that pair a kind
// and its table values with the calls expected from them. Two further tests enter the routine
// midway, with the registers and stack frame it has there, and check that just the remaining calls
// of that case are made before the routine finishes. Expected calls are pairs of routine and
// return address, so a right routine called from the wrong place fails as well.
constexpr uint32_t EMPTY = st122::EMPTY_STEP;
// A table value is a byte offset from its base. The first call of a case returns at base + value +
// 6 and a second one 6 further on: value 172 from P gives P + 178 and P + 184.
constexpr uint32_t U = st122::SETUP_BASE, P = st122::PRE_BASE, S = st122::STEP_BASE;  // the case bases
constexpr uint32_t COMMON_RET = S + 1316 + 6;  // the common motion step's return point

// The ret_ values are the return addresses of single calls within the routine. They let the shared
// cases tell one call site from another when the same routine is called from several.
const stage_actor ST122 = {
    .m = &st122_module,
    .runtime = st122_runtime,
    .entry = st122::F_060981F4,
    .empty = EMPTY,
    .setup_cases = st122::SETUP_CASES,
    .pre_cases = st122::PRE_CASES,
    .step_cases = st122::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 296,
    .scale_routine = st122::F_0609DE24,
    .ret_object = 0x06098264,
    .ret_release_draw = 0x060994AE,
    .ret_mod16 = 0x060986CC,
    .ret_mod24 = 0x06098738,
    .ret_sound = 0x06098742,
    .ret_spawn = 0x060987EE,
    .ret_pad = 0x06098876,
    .ret_divide_x = 0x06098690,
    .ret_divide_y = 0x060986A8,
    .ret_timers = 0x06098DFA,
    .ret_checks = 0x06098E00,
    .ret_load = 0x06099366,
    .ret_boxes = 0x060993F0,
    .ret_place = 0x06099424,
};

STAGE_ACTOR_SHARED_TESTS(St122Actor, ST122)

namespace cases = stage_actor_cases;

// The top bit of a row's slot byte picks the last call: 0x80, 0x81 and 0xFF go to PA, while 0x00,
// 0x01 and 0x7F go to PL. Kinds up to 84 take their case from the table. Kind 85 is given a valid
// value, 186, and must still run no set-up routine, which pins the range check.
TEST(St122Actor, SetUpByKindAndSlot) {
    const uint32_t PA = game::F_0606F474, PL = game::F_0606F0E8;  // the attributes, the player's status
    // Where those two calls return to. They are separate call sites, so the pair tells which
    // branch was taken.
    const uint32_t RA = 0x06098670, RL = 0x0609867A;
    // clang-format off
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, PA, RA},
        {"kind D's block", 4, 226, st122::F_060A489C, U + 232, 0x00, PL, RL},
        {"kind A's block", 5, 296, st122::F_0609DE24, U + 302, 0xFF, PA, RA},
        {"the stage fighter's block", 6, 366, st122::F_060A5A64, U + 372, 0x7F, PL, RL},
        {"kind B's block", 7, 406, st122::F_0609F524, U + 412, 0x80, PA, RA},
        {"the block 0609420C", 8, 738, st122::F_060A3FD8, U + 744, 0x80, PA, RA},
        {"the block 060941CC", 9, 748, st122::F_060A3FE6, U + 754, 0x01, PL, RL},
        {"the block 0609424C", 10, 758, st122::F_060A45E2, U + 764, 0x80, PA, RA},
        {"the call of R3 with the block 0609418C", 11, 872, st122::F_060A432C, U + 878, 0x80, PA, RA},
        {"the call of R3", 12, 668, game::F_0608403C, U + 674, 0x80, PA, RA},
        {"an interpreted case", 13, 558, EMPTY, U + 564, 0x80, PA, RA},
        {"no set-up", 14, 878, 0, 0, 0x7F, PL, RL},
        {"kind 84 is the table's last", 84, 658, game::F_0608D824, U + 664, 0x80, PA, RA},
        {"kind 85: never the table", 85, 186, 0, 0, 0x81, PA, RA},
    };
    // clang-format on
    cases::set_up_by_kind_and_slot(ST122, rows);
}

// Each row gives the kind, its value in the P table, its value in the S table and the calls that
// follow from them in order. Most cases make two calls, the kinds of rows 7 and 8 make one. Value
// 1026 lies just where case 1020's single call returns, so it runs no kind step, and the S value
// 1316 is the common motion.
TEST(St122Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no kind step, the common motion", 84, 0, 0, {{game::F_0606943C, COMMON_RET}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"kind D", 3, 236, 248, {{st122::F_060A516E, P + 242}, {st122::F_060A4C32, P + 248},
                                 {st122::F_060A5044, S + 254}, {st122::F_060A5110, S + 260}}},
        {"kind A", 4, 336, 360, {{st122::F_0609EFEC, P + 342}, {st122::F_0609E9A8, P + 348},
                                 {st122::F_0609EF28, S + 366}, {st122::F_0609EF82, S + 372}}},
        {"the stage fighter", 5, 568, 592, {{st122::F_060A62BC, P + 574}, {st122::F_060A5DAC, P + 580},
                                            {st122::F_060A61A4, S + 598}, {st122::F_060A6254, S + 604}}},
        {"kind B", 6, 626, 656, {{st122::F_060A34EE, P + 632}, {st122::F_060A2D6E, P + 638},
                                 {st122::F_060A32E8, S + 662}, {st122::F_060A334A, S + 668}}},
        {"the kinds of one call each", 7, 1010, 1040, {{st122::F_060A4328, P + 1016}, {st122::F_060A4310, S + 1046}}},
        {"and the other", 8, 1020, 1050, {{st122::F_060A483C, P + 1026}, {st122::F_060A4618, S + 1056}}},
        {"kind step 1026 runs none", 9, 1026, 1316, {{game::F_0606943C, COMMON_RET}}},
        {"interpreted once, then twice", 10, 584, 200, {{EMPTY, P + 590}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted twice and twice", 11, 722, 1008, {{EMPTY, P + 728}, {EMPTY, P + 734},
                                                        {EMPTY, S + 1014}, {EMPTY, S + 1020}}},
        {"GAME kinds 770/800", 12, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                              {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"GAME kinds 898/928", 13, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"GAME kinds 384/408", 14, 384, 408, {{game::F_060892C0, P + 390}, {game::F_0608883C, P + 396},
                                              {game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}},
        {"GAME kinds 400/544", 15, 400, 544, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                              {game::F_0608A0FE, S + 550}, {game::F_0608A170, S + 556}}},
        {"GAME kinds 882/912", 16, 882, 912, {{game::F_0609095C, P + 888}, {game::F_0608FF78, P + 894},
                                              {game::F_0609075A, S + 918}, {game::F_06090812, S + 924}}},
        {"GAME kinds 220/232", 17, 220, 232, {{game::F_06083898, P + 226}, {game::F_06082E24, P + 232},
                                              {game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
    };
    // clang-format on
    cases::kind_tables(ST122, rows);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its motion
// case (only the calls its code makes from there), then the frame step and the loop's exit, and returns
// through the frame.
TEST(St122Actor, EntriesInsideTheMotionCases) {
    // r0 matters to the first row, where it is the kind used to index the table; the others enter
    // past that read.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0;
        calls routines;
    };
    // clang-format off
    const row rows[] = {
        {"the motion table's read for kind 3", 0x06098E24, 3, {{st122::F_060A5044, S + 254}, {st122::F_060A5110, S + 260}}},
        {"the end of case 216", 0x06098F14, 0, {}},
        {"the end of case 688", 0x060990EC, 0, {}},
        {"the end of case 960", 0x060991FC, 0, {}},
        {"case 296's second call", 0x06098F5E, 0, {{EMPTY, 0x06098F64}}},
        {"case 376", 0x06098FA8, 0, {{EMPTY, 0x06098FAE}, {EMPTY, 0x06098FB4}}},
        {"case 576 from its first delay slot", 0x06099074, 0, {{EMPTY, 0x0609907C}}},
        {"a case's last delay slot", 0x060990AA, 0, {}},
        {"another case's last delay slot", 0x060991CA, 0, {}},
        {"case 752's second call", 0x06099126, 0, {{EMPTY, 0x0609912C}}},
        {"case 864", 0x06099190, 0, {{EMPTY, 0x06099196}, {EMPTY, 0x0609919C}}},
        {"case 864 from its first delay slot", 0x06099194, 0, {{EMPTY, 0x0609919C}}},
        {"case 1024's second call", 0x06099236, 0, {{EMPTY, 0x0609923C}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST122, 84);
        // EMPTY gets no stub, so the rig has to be told that a call to it is expected. Such calls
        // are still recorded and compared below.
        r.f.allow_miss(EMPTY);
        // No row expects the common motion routine, but it is listed so that a stray call to it
        // would show up and fail.
        const std::vector<uint32_t> of = {EMPTY, game::F_0606943C, st122::F_060A5044, st122::F_060A5110};
        // Spoiling R4 in the stubs makes the code load the object again for a case's second call,
        // which the check on R4 below confirms.
        for (uint32_t a : of)
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // Entries are two bytes wide, so kind 3 is at +6. The value 248 leads the first row to the
        // calls returning at S + 254 and S + 260.
        r.f.put16(st122::STEP_CASES + 2 * 3, 248);
        r.f.put16(A + act::SUBSTEP, 40);  // the sub-step under way ends the frame
        // Starts nonzero so that the clearing at the end of the case can be seen.
        r.f.put8(A + act::CHECKS, 0x03);
        r.f.c.r[0] = w.r0;
        // R4 starts at zero, so a routine can get the object in R4 only if the case loads it
        // before the call.
        r.f.c.r[4] = 0;
        r.enter(w.entry);
        r.expect_returned();
        calls got;
        for (const call_rec &c : r.f.calls)
            for (uint32_t a : of)
                if (c.addr == a) {
                    got.push_back({c.addr, c.pr});
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
                    break;
                }
        // Entering at a first call's delay slot means that the call itself is already behind. Case
        // 864 starts at 0x06099190, so entry at 0x06099194 leaves just the second call, which
        // returns to 0x0609919C.
        EXPECT_EQ(got, w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "cleared at the case's end";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame step follows";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
    }
}

// The set-up's entries: case 578 from the delay slot before it (the interpreted routine, whatever the
// kind's case), and the set-up itself with the directory in R4 (the kind's case 558); each ends with the
// common tail and the next state.
TEST(St122Actor, SetUpEntries) {
    const uint32_t DIR = 0x060C3000;
    // The first address goes straight to a fixed case and ignores the table; the second reads the
    // table and so follows the value written for kind 9.
    for (uint32_t entry : {0x06098524u, 0x06098276u}) {
        SCOPED_TRACE(gt_hex(entry));
        // Kind 9 in state 0, the state in which the set-up has yet to run.
        cases::rig r(ST122, 9, 0);
        r.f.allow_miss(EMPTY);
        r.f.put16(st122::SETUP_CASES + 2 * 9, 558);
        // Directory entries are 16 bytes, so kind 9's begins at +144, and the longword at +148 is
        // the one that becomes the animation.
        r.f.put32(DIR + 16 * 9 + 4, 0x00440000);
        // The value sits in the low half of the longword; that half is what must reach the
        // response field.
        r.f.put32(cases::PARAMS + 60, 0x00005A5A);
        // Nine words stand in for the routine's saved frame, pushed from 8 down to 0 so that the
        // numbers count up from the top of the stack. The rig's sp is taken after the pushes, for
        // the check on the return.
        for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        r.sp = r.f.c.r[15];
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 0x100;
        r.f.c.r[0] = 259, r.f.c.r[4] = DIR;
        r.f.run_raw(entry);
        r.expect_returned();
        const uint32_t ret = entry == 0x06098524 ? U + 584 : U + 564;  // case 578's return, or case 558's
        const calls want = {{EMPTY, ret}, {game::F_0606F474, 0x06098670}};
        // The kind's routine has to come first and the attributes after it, whichever entry was
        // used.
        EXPECT_EQ(r.order({EMPTY, game::F_0606F474}), want);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5A5Au);
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        // The other entry lies past the directory's read, so the animation is checked for this one
        // alone.
        if (entry == 0x06098276) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "00440000") << "the directory from R4";
        }
    }
}

}  // namespace
