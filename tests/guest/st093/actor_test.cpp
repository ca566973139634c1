// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
namespace cases = stage_actor_cases;
// The stage's actor routine is checked here for set-up by kind and for the reaction and motion
// steps run for each kind. Most of the work is in the shared cases: this code hands them a
// description of the module and rows of expected calls. A row names a kind, its case offsets in
// the jump tables, the routine to be called and the address that belongs to that call. Rows marked
// as interpreted expect EMPTY as the routine.
constexpr uint32_t EMPTY = st093::EMPTY_STEP;
// A case number is an offset from one of these bases. A case's first call is expected with the
// address base + case + 6 and a second with base + case + 12; case 296 of the set-up thus gives SB
// + 302.
constexpr uint32_t SB = st093::SETUP_BASE, P = st093::PRE_BASE, S = st093::STEP_BASE;

// The kernel's run-time division and remainder.
void st093_runtime(guest_fixture &f) {
    // The dividend comes in R1 and the divisor in R0, which also takes the result. The division is
    // signed and truncates, so -7 / 2 gives -3. A zero divisor answers 0 instead of trapping on
    // the host.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    // The remainder keeps the dividend's sign: -7 % 2 gives -1.
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// The addresses describe this module's image and must change with it. The scale case, 296, and its
// routine appear again in the set-up rows below, so the two places must agree. The initialisers
// have to keep the order of the fields in stage_actor, and a field not named here silently takes
// its default.
const stage_actor ST093 = {
    .m = &st093_module,
    .runtime = st093_runtime,
    .entry = st093::F_060981E8,
    .empty = EMPTY,
    .setup_cases = st093::SETUP_CASES,
    .pre_cases = st093::PRE_CASES,
    .step_cases = st093::STEP_CASES,
    .setup_base = SB,
    .pre_base = P,
    .step_base = S,
    .scale_case = 296,
    .scale_routine = st093::F_0609D0A0,
    .ret_object = 0x0609825C,
    .ret_release_draw = 0x060994A8,
    .ret_mod16 = 0x060986F4,
    .ret_mod24 = 0x06098730,
    .ret_sound = 0x0609873C,
    .ret_spawn = 0x060987E0,
    .ret_pad = 0x06098850,
    .ret_divide_x = 0x060986B0,
    .ret_divide_y = 0x060986CC,
    .ret_timers = 0x06098DEC,
    .ret_checks = 0x06098DF4,
    .ret_load = 0x0609935E,
    .ret_boxes = 0x060993EA,
    .ret_place = 0x06099420,
    .gauge_sum_32 = true,
    .y_not_widened = true,
};

// The shared tests are instantiated under the suite name St093Actor. The tests below use the same
// suite, so their names must differ from the shared ones.
STAGE_ACTOR_SHARED_TESTS(St093Actor, ST093)

TEST(St093Actor, SetUpByKindAndSlot) {
    // The last column of the rows pairs these with a routine: COMPUTER goes with F_0606F474 and
    // PLAYER with F_0606F0E8.
    const uint32_t COMPUTER = 0x06098670, PLAYER = 0x0609867C;
    // Columns are name, slot-independent kind data and expectations: kind, case, routine, its call
    // address, a control byte, then the routine and address that the byte selects. Bit 7 of the
    // byte decides: 0x80 and 0xFF give COMPUTER, while 0x00, 0x01 and 0x7F give PLAYER. A zero
    // routine means no set-up call. Kind 84 is the last with a case, so 85 and 255 call nothing
    // although their rows carry 186.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, SB + 192, 0x80, game::F_0606F474, COMPUTER},
        {"case 296, the blaster's set-up", 4, 296, st093::F_0609D0A0, SB + 302, 0x00, game::F_0606F0E8,
         PLAYER},
        {"case 366, the dasher's", 5, 366, st093::F_060A3B18, SB + 372, 0xFF, game::F_0606F474, COMPUTER},
        {"case 406, the gauge fighter's", 6, 406, st093::F_0609E7A0, SB + 412, 0x7F, game::F_0606F0E8,
         PLAYER},
        {"case 738", 7, 738, st093::F_060A3254, SB + 744, 0x01, game::F_0606F0E8, PLAYER},
        {"case 748", 8, 748, st093::F_060A3262, SB + 754, 0x80, game::F_0606F474, COMPUTER},
        {"case 758, the kind that keeps its start", 9, 758, st093::F_060A385E, SB + 764, 0x80,
         game::F_0606F474, COMPUTER},
        {"case 872, a set-up here (interpreted in the model)", 10, 872, st093::F_060A35A8, SB + 878, 0x7F,
         game::F_0606F0E8, PLAYER},
        {"an interpreted case", 11, 598, EMPTY, SB + 604, 0x7F, game::F_0606F0E8, PLAYER},
        {"case 878: nothing called", 13, 878, 0, 0, 0x80, game::F_0606F474, COMPUTER},
        {"kind 84 is still in the table", 84, 588, game::F_0608A8E4, SB + 594, 0x80, game::F_0606F474,
         COMPUTER},
        {"kind 85: no case", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, PLAYER},
        {"kind 255: no case", 255, 186, 0, 0, 0x80, game::F_0606F474, COMPUTER},
    };
    cases::set_up_by_kind_and_slot(ST093, rows);
}

// After the kind come its reaction case and its motion case, then the calls in order, with
// reaction calls (P) ahead of motion calls (S). Two-call cases use +6 and +12: reaction 172 gives
// P + 178 and P + 184, and motion 184 gives S + 190 and S + 196. Motion 1316 gives the common step
// at S + 1322, the same single call that kind 84 expects with both cases 0.
TEST(St093Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no reaction pair, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the blaster", 3, 336, 360, {{st093::F_0609E268, P + 342}, {st093::F_0609DC24, P + 348},
                                      {st093::F_0609E1A4, S + 366}, {st093::F_0609E1FE, S + 372}}},
        {"the dasher", 4, 568, 592, {{st093::F_060A4370, P + 574}, {st093::F_060A3E60, P + 580},
                                     {st093::F_060A4258, S + 598}, {st093::F_060A4308, S + 604}}},
        {"the gauge fighter", 5, 626, 656, {{st093::F_060A276A, P + 632}, {st093::F_060A1FEA, P + 638},
                                            {st093::F_060A2564, S + 662}, {st093::F_060A25C6, S + 668}}},
        {"one-call kinds (1010, 1040)", 6, 1010, 1040, {{st093::F_060A35A4, P + 1016}, {st093::F_060A358C, S + 1046}}},
        {"one-call kinds (1020, 1050)", 7, 1020, 1050, {{st093::F_060A3AB8, P + 1026}, {st093::F_060A3894, S + 1056}}},
        {"reaction 1026 runs none, motion 1316 only the common step", 9, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"interpreted twice and twice", 10, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once and twice (584, 1024)", 11, 584, 1024, {{EMPTY, P + 590}, {EMPTY, S + 1030}, {EMPTY, S + 1036}}},
        {"the model's own kind's offsets are interpreted here (722, 752)", 12, 722, 752,
         {{EMPTY, P + 728}, {EMPTY, P + 734}, {EMPTY, S + 758}, {EMPTY, S + 764}}},
        {"GAME's 898 and 928", 13, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"GAME's 770 and 800", 14, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                              {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"GAME's 882 and 912", 15, 882, 912, {{game::F_0609095C, P + 888}, {game::F_0608FF78, P + 894},
                                              {game::F_0609075A, S + 918}, {game::F_06090812, S + 924}}},
        {"GAME's 220 and 232", 16, 220, 232, {{game::F_06083898, P + 226}, {game::F_06082E24, P + 232},
                                              {game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"GAME's 384 and 408", 17, 384, 408, {{game::F_060892C0, P + 390}, {game::F_0608883C, P + 396},
                                              {game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}},
        {"GAME's 400 and 544", 18, 400, 544, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                              {game::F_0608A0FE, S + 550}, {game::F_0608A170, S + 556}}},
    };
    // clang-format on
    cases::kind_tables(ST093, rows);
}

}  // namespace
