// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st183/module.h"
#include "guest/st183/st183.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
namespace cases = stage_actor_cases;
// The callee expected in rows whose names say a case is interpreted here. Several calls of one
// kind can share this address (cases 188 and 200 expect it four times), so the return address
// beside it is what tells those calls apart.
constexpr uint32_t EMPTY = st183::EMPTY_STEP;
// A case number is an offset from one of these bases, and the case's call returns 6 bytes further
// on: set-up case 296 is expected back at SB + 302. Where a reaction or motion case makes two
// calls, the second returns at 12, so reaction case 236 gives P + 242 and P + 248.
constexpr uint32_t SB = st183::SETUP_BASE, P = st183::PRE_BASE, S = st183::STEP_BASE;

// The kernel's run-time division and remainder.
void st183_runtime(guest_fixture &f) {
    // R1 is the dividend and R0 the divisor, and the quotient comes back in R0. Both are taken as
    // signed, so -7 by 2 gives -3. A zero divisor gives 0, because dividing by zero on the host is
    // undefined and could end the whole test program.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    // Same registers as the division. The remainder takes the dividend's sign, so -7 by 2 leaves
    // -1, not 1.
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// Designated initialisers must follow the member order of stage_actor, and a member left out takes
// its default. The scale pair repeats the "case 296, kind B's" row of the set-up test below, so
// the two change together.
const stage_actor ST183 = {
    .m = &st183_module,
    .runtime = st183_runtime,
    .entry = st183::F_060981E8,
    .empty = EMPTY,
    .setup_cases = st183::SETUP_CASES,
    .pre_cases = st183::PRE_CASES,
    .step_cases = st183::STEP_CASES,
    .setup_base = SB,
    .pre_base = P,
    .step_base = S,
    .scale_case = 296,
    .scale_routine = st183::F_0609A0F0,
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

STAGE_ACTOR_SHARED_TESTS(St183Actor, ST183)

TEST(St183Actor, SetUpByKindAndSlot) {
    // Return addresses of the two control calls. The byte before them in a row selects one by its
    // top bit: 0x80 and 0xFF expect F_0606F474 back at COMPUTER, while 0x00, 0x01 and 0x7F expect
    // F_0606F0E8 back at PLAYER.
    const uint32_t COMPUTER = 0x06098670, PLAYER = 0x0609867C;
    // Each row gives the kind, its case, the set-up routine with its return address, the slot
    // byte, and the control routine with its return address. A routine of 0 means that no set-up
    // call is expected. Kinds 85 and 255 carry case 186 just as the first row does, yet expect no
    // call, which pins kind 84 as the last one looked up; the control call still follows.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, SB + 192, 0x80, game::F_0606F474, COMPUTER},
        {"case 226, kind C's set-up", 4, 226, st183::F_0609F5F0, SB + 232, 0x00, game::F_0606F0E8, PLAYER},
        {"case 296, kind B's", 5, 296, st183::F_0609A0F0, SB + 302, 0xFF, game::F_0606F474, COMPUTER},
        {"case 628, kind D's", 6, 628, st183::F_0609E77C, SB + 634, 0x7F, game::F_0606F0E8, PLAYER},
        {"case 698, kind A's", 7, 698, st183::F_0609C0B4, SB + 704, 0x01, game::F_0606F0E8, PLAYER},
        {"case 738", 8, 738, st183::F_0609B7F0, SB + 744, 0x80, game::F_0606F474, COMPUTER},
        {"case 748", 9, 748, st183::F_0609B7FE, SB + 754, 0x80, game::F_0606F474, COMPUTER},
        {"case 758, the kind that keeps its start", 10, 758, st183::F_0609BDFA, SB + 764, 0x80,
         game::F_0606F474, COMPUTER},
        {"case 872", 11, 872, st183::F_0609BB44, SB + 878, 0x7F, game::F_0606F0E8, PLAYER},
        {"case 406 is interpreted here", 12, 406, EMPTY, SB + 412, 0x7F, game::F_0606F0E8, PLAYER},
        {"case 878: nothing called", 13, 878, 0, 0, 0x80, game::F_0606F474, COMPUTER},
        {"kind 84 is still in the table", 84, 588, game::F_0608A8E4, SB + 594, 0x80, game::F_0606F474,
         COMPUTER},
        {"kind 85: no case", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, PLAYER},
        {"kind 255: no case", 255, 186, 0, 0, 0x80, game::F_0606F474, COMPUTER},
    };
    cases::set_up_by_kind_and_slot(ST183, rows);
}

// The two numbers after the kind are its reaction case, counted from P, and its motion case,
// counted from S; the list holds the calls they lead to. Kind 84 has a set-up case above but no
// pair here, and gets just the common call at S + 1322, the same one that motion case 1316 makes
// (1316 + 6). Reaction case 1026 calls nothing: it is the point to which case 1020's single call
// returns.
TEST(St183Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no reaction pair, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"kind C", 3, 236, 248, {{st183::F_0609FEC2, P + 242}, {st183::F_0609F986, P + 248},
                                 {st183::F_0609FD98, S + 254}, {st183::F_0609FE64, S + 260}}},
        {"kind B", 4, 336, 360, {{st183::F_0609B2B8, P + 342}, {st183::F_0609AC74, P + 348},
                                 {st183::F_0609B1F4, S + 366}, {st183::F_0609B24E, S + 372}}},
        {"kind D", 5, 834, 864, {{st183::F_0609F080, P + 840}, {st183::F_0609ECE4, P + 846},
                                 {st183::F_0609EFDC, S + 870}, {st183::F_0609F03A, S + 876}}},
        {"kind A", 6, 946, 976, {{st183::F_0609E008, P + 952}, {st183::F_0609D784, P + 958},
                                 {st183::F_0609DEFC, S + 982}, {st183::F_0609DF62, S + 988}}},
        {"one-call kinds (1010, 1040)", 7, 1010, 1040, {{st183::F_0609BB40, P + 1016}, {st183::F_0609BB28, S + 1046}}},
        {"one-call kinds (1020, 1050)", 8, 1020, 1050, {{st183::F_0609C054, P + 1026}, {st183::F_0609BE30, S + 1056}}},
        {"reaction 1026 runs none, motion 1316 only the common step", 9, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"interpreted twice and twice", 10, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once and twice (584, 1024)", 11, 584, 1024, {{EMPTY, P + 590}, {EMPTY, S + 1030}, {EMPTY, S + 1036}}},
        {"another stage's kinds are interpreted here (626, 656)", 12, 626, 656,
         {{EMPTY, P + 632}, {EMPTY, P + 638}, {EMPTY, S + 662}, {EMPTY, S + 668}}},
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
    cases::kind_tables(ST183, rows);
}

}  // namespace
