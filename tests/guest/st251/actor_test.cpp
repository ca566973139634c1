// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the set-up by kind's own directory work and the entries inside the motion
// cases.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// EntriesInsideTheMotionCases gives this address leave to miss instead of a stub, and still
// expects the calls to it in the record, where their return points tell them apart.
constexpr uint32_t EMPTY = st251::EMPTY;
// A case number is a byte offset from its base. A case's first call returns 6 bytes in and its
// second 12, so pre case 172 expects P + 178 and P + 184.
constexpr uint32_t U = st251::SETUP_BASE, P = st251::PRE_BASE, S = st251::STEP_BASE;  // the case bases
// Offset 1316 is the step case in kind 8's row of KindTables, and the 6 is the usual distance from
// a case's start to its first return point.
constexpr uint32_t COMMON_RET = S + 1316 + 6;  // the common motion step's return point

// Stands in for two runtime routines that take the divisor in R0 and the dividend in R1 and answer
// in R0. Both work on signed values and round towards zero, so -7 by 2 gives -3 with remainder -1.
// A zero divisor answers 0, which keeps the host from dividing by zero.
void st251_runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// The case bases must be the same U, P and S that the rows below add to. The scale case and
// routine repeat the "scale 1.5" row of SetUpByKindAndSlot (558, F_0609C13C), so a change to one
// needs the other. Designated initialisers have to stay in the order in which the struct declares
// its members.
const stage_actor ST251 = {
    .m = &st251_module,
    .runtime = st251_runtime,
    .entry = st251::F_060981B0,
    .empty = EMPTY,
    .setup_cases = st251::SETUP_CASES,
    .pre_cases = st251::PRE_CASES,
    .step_cases = st251::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 558,
    .scale_routine = st251::F_0609C13C,
    .ret_object = 0x06098216,
    .ret_release_draw = 0x06099474,
    .ret_mod16 = 0x06098686,
    .ret_mod24 = 0x060986F2,
    .ret_sound = 0x060986FC,
    .ret_spawn = 0x060987A8,
    .ret_pad = 0x06098830,
    .ret_divide_x = 0x0609864A,
    .ret_divide_y = 0x06098660,
    .ret_timers = 0x06098DB8,
    .ret_checks = 0x06098DBC,
    .ret_load = 0x06099322,
    .ret_boxes = 0x060993AC,
    .ret_place = 0x060993DA,
};

// The macro is given the same suite name as the tests below, so a test added here needs a name
// that the macro does not already define.
STAGE_ACTOR_SHARED_TESTS(St251Actor, ST251)

namespace cases = stage_actor_cases;

// A row gives the kind, its case, the set-up routine with its return point, the slot byte, and the
// routine picked by that byte with its return point. Bit 7 of the slot byte makes the choice:
// 0x80, 0x81 and 0xFF expect PA, while 0x00, 0x03 and 0x7F expect PL.
TEST(St251Actor, SetUpByKindAndSlot) {
    const uint32_t PA = game::F_0606F474, PL = game::F_0606F0E8;  // the attributes, the player's status
    // The two calls stand at different places, so the return point confirms which branch was
    // taken.
    const uint32_t RA = 0x0609862C, RL = 0x06098636;
    // The set-up's return point is the case plus 6, so 186 gives U + 192. A zero routine means
    // that no set-up call is expected: kind 85 is written with case 186, yet it lies past 84, the
    // last kind looked up, and so must call nothing.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, PA, RA},
        {"an own kind", 4, 316, st251::F_0609A1BC, U + 322, 0x03, PL, RL},
        {"another own kind", 5, 356, st251::F_060995C0, U + 362, 0x00, PL, RL},
        {"scale 1.5", 8, 558, st251::F_0609C13C, U + 564, 0x80, PA, RA},
        {"the last own kind", 6, 568, st251::F_0609DE48, U + 574, 0xFF, PA, RA},
        {"an interpreted case", 9, 226, EMPTY, U + 232, 0x80, PA, RA},
        {"the case before the common end", 10, 872, EMPTY, U + 878, 0x80, PA, RA},
        {"no set-up", 11, 878, 0, 0, 0x7F, PL, RL},
        {"kind 84 is the table's last", 84, 668, game::F_0608403C, U + 674, 0x80, PA, RA},
        {"kind 85: never the table", 85, 186, 0, 0, 0x81, PA, RA},
    };
    cases::set_up_by_kind_and_slot(ST251, rows);
}

// A row names a kind, its pre case and step case, and the calls expected in order, pre calls
// before step calls. Case 1020 makes a single call, which returns at P + 1026, the very offset
// that kind 8 uses as its empty pre case. Kinds 8 and 84 run the common motion alone.
TEST(St251Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no kind step, the common motion", 84, 0, 0, {{game::F_0606943C, COMMON_RET}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the stage kind", 3, 552, 576, {{st251::F_06099D36, P + 558}, {st251::F_060998D6, P + 564},
                                         {st251::F_06099C40, S + 582}, {st251::F_06099CC8, S + 588}}},
        {"the character", 4, 368, 392, {{st251::F_0609BD22, P + 374}, {st251::F_0609B864, P + 380},
                                        {st251::F_0609BC10, S + 398}, {st251::F_0609BC68, S + 404}}},
        {"kind A", 5, 722, 752, {{st251::F_0609D686, P + 728}, {st251::F_0609D1CC, P + 734},
                                 {st251::F_0609D5AC, S + 758}, {st251::F_0609D624, S + 764}}},
        {"kind B", 6, 738, 768, {{st251::F_0609F93A, P + 744}, {st251::F_0609F5AC, P + 750},
                                 {st251::F_0609F83C, S + 774}, {st251::F_0609F8B0, S + 780}}},
        {"kind step 1026 runs none", 8, 1026, 1316, {{game::F_0606943C, COMMON_RET}}},
        {"interpreted twice and twice", 9, 236, 248, {{EMPTY, P + 242}, {EMPTY, P + 248},
                                                      {EMPTY, S + 254}, {EMPTY, S + 260}}},
        {"reaction only, checks only", 10, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"GAME kind 770/800", 11, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                             {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"GAME kind 898/928", 12, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                             {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"GAME kind 400/544", 13, 400, 544, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                             {game::F_0608A0FE, S + 550}, {game::F_0608A170, S + 556}}},
        {"GAME kind 882/912", 14, 882, 912, {{game::F_0609095C, P + 888}, {game::F_0608FF78, P + 894},
                                             {game::F_0609075A, S + 918}, {game::F_06090812, S + 924}}},
        {"GAME kind 220/232", 15, 220, 232, {{game::F_06083898, P + 226}, {game::F_06082E24, P + 232},
                                             {game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"GAME kind 384/408", 16, 384, 408, {{game::F_060892C0, P + 390}, {game::F_0608883C, P + 396},
                                             {game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}},
    };
    // clang-format on
    cases::kind_tables(ST251, rows);
}

// The set-up by kind entered at its own address stores only the kind's box data from its directory
// entry (the kind byte taken unsigned); the pattern and animation tables were stored before it.
TEST(St251Actor, SetUpByKindStoresOnlyTheBoxData) {
    // Kind 0xC3 lies past 84, so no kind set-up gets in the way, and it has bit 7 set, so signed
    // and unsigned readings of the byte lead to different directory entries.
    cases::rig r(ST251, 0xC3);
    // Both slot routines are stubbed, so the test does not depend on which one the slot byte
    // selects.
    r.f.stub(game::F_0606F474);
    r.f.stub(game::F_0606F0E8);
    // Entries are 16 bytes long: 195 * 16 puts this one 0xC30 bytes past the start. Read as
    // signed, the byte would be -61 and point 0x3D0 bytes before the directory.
    const uint32_t dir = game::RES_DIR + 16 * 0xC3;
    // Three different pointers, so that a store taken from the wrong word of the entry shows; the
    // box data is the word at +8.
    r.f.put32(dir + 0, 0x06100000u);
    r.f.put32(dir + 4, 0x06100100u);
    r.f.put32(dir + 8, 0x06100200u);
    r.f.put32(A + act::PARAMS, stage_actor_cases::PARAMS);
    // These two marks must outlive the run, which proves that the entry leaves both tables alone.
    r.f.put32(A + act::PATTERN_TABLE, 0x11111111u);
    r.f.put32(A + act::ANIM, 0x22222222u);
    r.f.put16(A + act::STATE, 0);
    // The entry skips the code that loads these registers, so the test has to supply them.
    r.f.c.r[4] = game::RES_DIR;
    r.f.c.r[3] = 0xFFFFFFC3u;  // the kind byte sign-extended
    r.enter(0x06098276);
    r.expect_returned();
    EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "06100200");
    EXPECT_EQ(gt_hex(r.f.get32(A + act::PATTERN_TABLE)), "11111111");
    EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "22222222");
    EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its motion
// case (only the calls its code makes from there), then the frame step and the loop's exit.
TEST(St251Actor, EntriesInsideTheMotionCases) {
    // r3 matters to the two second-call rows, which enter at a call whose target is already
    // loaded; the others pass 0. routines lists the expected calls, in order, with their return
    // points.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r3;
        calls routines;
    };
    const uint32_t D = st251::F_0609F8B0;
    // clang-format off
    const row rows[] = {
        {"case 296", 0x06098F14, 0, {{EMPTY, S + 302}, {EMPTY, S + 308}}},
        {"case 704 from the instruction before it", 0x060990AA, 0, {{EMPTY, 0x060990B2}, {EMPTY, 0x060990B8}}},
        {"kind B's case", 0x060990EC, 0, {{st251::F_0609F83C, S + 774}, {D, S + 780}}},
        {"case 992 from the instruction before it", 0x060991CA, 0, {{EMPTY, 0x060991D2}, {EMPTY, 0x060991D8}}},
        {"case 1040", 0x060991FC, 0, {{EMPTY, 0x06099202}}},
        {"case 640's second call", 0x06099074, EMPTY, {{EMPTY, S + 652}}},
        {"case 928's second call", 0x06099194, game::F_06085592, {{game::F_06085592, S + 940}}},
        {"the end of a case", 0x06099018, 0, {}},
        {"a second call's delay slot", 0x06099126, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST251, 84);
        r.f.allow_miss(EMPTY);
        const std::vector<uint32_t> of = {EMPTY, D, st251::F_0609F83C, game::F_06085592};
        // The stubs spoil R4, so a second call passes the check below only if the routine loads
        // the actor into R4 again. Kind B's row shows it: F_0609F83C is stubbed and D follows it.
        for (uint32_t a : of)
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.put16(A + act::SUBSTEP, 40);  // the sub-step under way ends the frame
        // Nonzero beforehand, so finding zero at the end proves a store.
        r.f.put8(A + act::CHECKS, 0x03);
        r.f.c.r[3] = w.r3;
        // R4 starts out wrong as well, so even the first call must get its argument from the code
        // after the entry.
        r.f.c.r[4] = 0;
        r.enter(w.entry);
        r.expect_returned();
        calls got;
        // Keeps the order of the calls but drops those to routines outside the list, such as the
        // frame load, which is counted separately below.
        for (const call_rec &c : r.f.calls)
            for (uint32_t a : of)
                if (c.addr == a) {
                    got.push_back({c.addr, c.pr});
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
                    break;
                }
        EXPECT_EQ(got, w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "cleared at the case's end";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame load follows";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
    }
}

}  // namespace
