// The stage's actor routine: the shared cases (stage/actor_cases.h, stage/st103_actor_cases.h) with this
// module's addresses, set-up and kind table rows, then the entries inside its sub-step loop and the types'
// set-ups.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "stage/actor_cases.h"
#include "stage/st103_actor_cases.h"

namespace {

using stage_actor_cases::A;
namespace cases = stage_actor_cases;
// Rows for interpreted cases expect this address as the callee, and the shared cases get it as
// .empty. Where a row lists it twice, the two calls are told apart by their return points alone.
constexpr uint32_t EMPTY = st222::EMPTY_CASE;
// A table's case number is added to one of these bases. A case opens with a two-byte load, then a
// JSR and its delay slot, so its first call returns at base + case + 6: case 186 gives U + 192. A
// second call in the same case returns at + 12, as case 188 does with P + 194 and then P + 200.
constexpr uint32_t U = 0x060982E8, P = 0x060988B4, S = st222::TYPE_BASE;  // the case bases
// The step case 1316 returns here too. Case 576 starts at 0x06099074, which puts S at 0x06098E34,
// and S + 1322 is then 0x0609935E, so that row's S + 1322 and JOIN are one address.
constexpr uint32_t JOIN = 0x0609935E;  // the sub-step's join, the common motion's return point

// Stands in for the signed division and remainder routines, which take the dividend in R1 and the
// divisor in R0 and answer in R0. The C++ operators truncate toward zero: -7 by 2 gives -3 and the
// remainder -1. A zero divisor yields 0 here, because dividing by it on the host would be
// undefined.
void st222_runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// Everything the shared cases need to know about this module: the tables and bases the jumps go
// through, then the return points by which a call is recognised. C++ wants designated initializers
// in the struct's declaration order, so a new field goes in its declared place. The scale case's
// routine is the one that writes 0x180 in the set-up test at the end, where the other routines
// that write a scale write 0x100.
const stage_actor ST222 = {
    .m = &st222_module,
    .runtime = st222_runtime,
    .entry = st222::F_060981F8,
    .empty = EMPTY,
    .setup_cases = 0x060982F8,
    .pre_cases = 0x060988B8,
    .step_cases = st222::TYPE_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 558,
    .scale_routine = st222::F_0609C0FC,
    .ret_object = 0x06098264,
    .ret_release_draw = 0x060994B2,
    .ret_mod16 = 0x060986D0,
    .ret_mod24 = 0x0609873C,
    .ret_sound = 0x06098746,
    .ret_spawn = 0x060987F2,
    .ret_pad = 0x0609887A,
    .ret_divide_x = 0x06098694,
    .ret_divide_y = 0x060986AC,
    .ret_timers = 0x06098DFE,
    .ret_checks = 0x06098E04,
    .ret_load = 0x0609936A,
    .ret_boxes = 0x060993F4,
    .ret_place = 0x06099428,
};

STAGE_ACTOR_SHARED_TESTS(St222Actor, ST222)

TEST(St222Actor, SetUpByType) {
    // The row's sixth value chooses between these two by its top bit: 0x7F still expects PL and
    // 0x80 already PA. Each has its own call site, so PA goes with RA and PL with RL.
    const uint32_t PA = game::F_0606F474, PL = game::F_0606F0E8;  // the attributes, the player's status
    const uint32_t RA = 0x06098674, RL = 0x0609867E;
    // The type's limits are the point of the last three rows. 84 still goes through the table and
    // 85 does not, and 0x80 has to be compared as 128: a sign-extended byte would be -128, pass a
    // signed upper limit and index in front of the table.
    const std::vector<setup_row> rows = {
        {"a GAME type", 3, 186, game::F_0607EEA4, U + 192, 0x80, PA, RA},
        {"the stage's set-up of 296", 4, 296, st222::F_0609A9FC, U + 302, 0x03, PL, RL},
        {"598, the set-up of types 55 and 57", 5, 598, st222::F_0609DE08, U + 604, 0x7F, PL, RL},
        {"698", 6, 698, st222::F_060A329C, U + 704, 0x80, PA, RA},
        {"738 and 748", 7, 748, st222::F_060A5972, U + 754, 0x80, PA, RA},
        {"758 returns to the tail's start", 8, 758, st222::F_060A5F6E, 0x060985E4, 0x00, PL, RL},
        {"872, the case before the join", 9, 872, st222::F_060A5CB8, U + 878, 0xFF, PA, RA},
        {"an interpreted case", 10, 728, EMPTY, U + 734, 0x80, PA, RA},
        {"878: no set-up", 11, 878, 0, 0, 0x7F, PL, RL},
        {"type 84 is the table's last", 84, 668, game::F_0608403C, U + 674, 0x80, PA, RA},
        {"type 85: never the table", 85, 186, 0, 0, 0x81, PA, RA},
        {"type 0x80 reads as 128, not negative", 0x80, 186, 0, 0, 0x80, PA, RA},
    };
    // A zero routine with a zero return point stands for no set-up call, while the row's last two
    // values are still expected.
    cases::set_up_by_kind_and_slot(ST222, rows);
}

// Each row gives the type, its per-frame case, its step case and the calls in order, the P returns
// before the S ones. Type 84 has a set-up case but no type routines, so it goes straight to the
// common motion. Per-frame case 1020 returns at 0x06098CB6, which is P + 1026, the case that runs
// nothing.
TEST(St222Actor, TypeTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"type 84: no type routines, the common motion", 84, 0, 0, {{game::F_0606943C, JOIN}}},
        {"GAME types", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"kind A", 3, 336, 360, {{st222::F_0609BBC4, P + 342}, {st222::F_0609B580, P + 348},
                                 {st222::F_0609BB00, S + 366}, {st222::F_0609BB5A, S + 372}}},
        {"kind B", 4, 722, 752, {{st222::F_0609D646, P + 728}, {st222::F_0609D18C, P + 734},
                                 {st222::F_0609D56C, S + 758}, {st222::F_0609D5E4, S + 764}}},
        {"the aura fighter", 5, 786, 816, {{st222::F_060A10D8, P + 792}, {st222::F_0609FF6C, P + 798},
                                           {st222::F_060A0724, S + 822}, {st222::F_060A078E, S + 828}}},
        {"the command fighter", 6, 946, 976, {{st222::F_060A51F0, P + 952}, {st222::F_060A496C, P + 958},
                                              {st222::F_060A50E4, S + 982}, {st222::F_060A514A, S + 988}}},
        {"single routines", 7, 1010, 1040, {{st222::F_060A5CB4, P + 1016}, {st222::F_060A5C9C, S + 1046}}},
        {"a per-frame routine returning to the loop", 8, 1020, 1050,
         {{st222::F_060A61C8, 0x06098CB6}, {st222::F_060A5FA4, S + 1056}}},
        {"per-frame 1026 runs none, step 1316 the common motion", 9, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"interpreted twice and twice", 10, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200},
                                                       {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once", 11, 584, 576, {{EMPTY, P + 590}, {EMPTY, S + 582}, {EMPTY, S + 588}}},
        {"GAME group of 898", 12, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                             {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
    };
    // clang-format on
    cases::kind_tables(ST222, rows);
}

// The entries inside the sub-step (stage/st103_actor_cases.h), through a register as entered where the
// case loaded it.
TEST(St222Actor, EntriesInsideTheSubStep) {
    using st103_actor_cases::RR;
    // The third value is the number of the register that carries the routine, 0 for none, and RR
    // stands for that routine in the calls. An entry through a register is the JSR itself, so the
    // return is 4 past it: 216's second call sits at S + 224 = 0x06098F14 and returns at
    // 0x06098F18. A closing branch sits 12 past its case's start, after both calls.
    const std::vector<st103_actor_cases::entry_row> rows = {
        {"held: the frame reload only", 0x06098DF2, 0, {}, false},
        {"types 84 and up", 0x06098E24, 0, {{game::F_0606943C, JOIN}}, true},
        {"216's second call through R2", 0x06098F14, 2, {{RR, 0x06098F18}}, true},
        {"296's first call through R2, its second the empty routine",
         0x06098F5E,
         2,
         {{RR, 0x06098F62}, {EMPTY, 0x06098F68}},
         true},
        {"360's closing branch", 0x06098FA8, 0, {}, true},
        {"576 from its start", 0x06099074, 0, {{EMPTY, 0x0609907A}, {EMPTY, 0x06099080}}, true},
        {"624's second call", 0x060990AA, 0, {{EMPTY, 0x060990B0}}, true},
        {"688's second call through R2", 0x060990EC, 2, {{RR, 0x060990F0}}, true},
        {"752's first call through R3, then kind B's motion step",
         0x06099126,
         3,
         {{RR, 0x0609912A}, {st222::F_0609D5E4, 0x06099130}},
         true},
        {"848's closing branch", 0x06099190, 0, {}, true},
        {"864 from its start", 0x06099194, 0, {{EMPTY, 0x0609919A}, {EMPTY, 0x060991A0}}, true},
        {"912's second call", 0x060991CA, 0, {{game::F_06090812, 0x060991D0}}, true},
        {"960's second call through R3", 0x060991FC, 3, {{RR, 0x06099200}}, true},
        {"1024's first call through R2", 0x06099236, 2, {{RR, 0x0609923A}, {EMPTY, 0x06099240}}, true},
    };
    // The two routines named here are the callees of the 752 and 912 rows.
    st103_actor_cases::entries_inside_the_step(ST222, rows, {st222::F_0609D5E4, game::F_06090812});
}

TEST(St222Actor, SubStepCountStartsAtZero) {
    st103_actor_cases::sub_step_count_starts_at_zero(ST222);
}

TEST(St222Actor, NewFrameMarkAndOffsets) {
    st103_actor_cases::new_frame_mark_and_offsets(ST222);
}

// The set-ups of the types that the set-up table calls: a parameter block and a scale, the one of 598
// only for types 55 and 57, the one of 758 also keeping the start position.
TEST(St222TypeSetUps, ParameterBlockScaleAndStartPosition) {
    struct row {
        uint32_t entry;
        uint8_t type;
        uint32_t params;  // 0x5A5A5A5A: kept
        uint16_t scale;
        bool keeps_position;
    } rows[] = {
        {0x0609A9FC, 3, 0x0609370C, 0x100, false},   {0x0609C0FC, 3, 0x06093BCC, 0x180, false},
        {0x0609DE08, 55, 0x06093CCC, 0x100, false},  {0x0609DE08, 57, 0x06093D0C, 0x100, false},
        {0x0609DE08, 56, 0x5A5A5A5A, 0x5A5A, false}, {0x060A329C, 3, 0x0609408C, 0x100, false},
        {0x060A5964, 3, 0x0609420C, 0x100, false},   {0x060A5972, 3, 0x060941CC, 0x100, false},
        {0x060A5CB8, 3, 0x0609418C, 0x100, false},   {0x060A5F6E, 3, 0x0609424C, 0x100, true},
    };
    // Each row gets a new fixture, so a block or scale written by one set-up cannot pass for the
    // result of the next.
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f{&st222_module};
        // The fill is what makes "kept" visible: a field the routine leaves alone reads back as 5A
        // bytes, as type 56 expects for both the block and the scale.
        f.fill(A, A + 440, 0x5A);
        f.put8(A + act::KIND, w.type);
        // X and the height differ so that a swapped copy would fail: 216 has to receive X and 224
        // the height.
        f.put32(A + act::X, 0x01230000);
        f.put32(A + act::HEIGHT, 0x04560000);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(w.params));
        EXPECT_EQ(f.get16(A + act::SCALE), w.scale);
        EXPECT_EQ(gt_hex(f.get32(A + 216)), w.keeps_position ? "01230000" : "5A5A5A5A");
        EXPECT_EQ(gt_hex(f.get32(A + 224)), w.keeps_position ? "04560000" : "5A5A5A5A");
    }
}

}  // namespace
