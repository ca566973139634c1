// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside its step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "stage/actor_cases.h"
#include "stage/st103_actor_cases.h"

namespace {

using stage_actor_cases::A;
namespace cases = stage_actor_cases;
// The interpreted cases use this one callee, so in the tables below such a case is told apart by
// its return address alone.
constexpr uint32_t EMPTY = st103::EMPTY_STEP;
// As a rule a case that opens with a call returns to its base plus the case offset plus 6: the
// load of the routine's address, the JSR and its delay slot take two bytes each. Set-up case 296
// therefore returns to U + 302, and a second call in the same case returns 6 further on.
constexpr uint32_t U = st103::SETUP_BASE, P = st103::FRAME_BASE, S = st103::STEP_BASE;  // the case bases
constexpr uint32_t JOIN = 0x0609935E;  // the step's join, the common motion's return point

// Both helpers take the divisor in R0 and the dividend in R1 and work on signed values. A zero
// divisor gives 0, since the host division would otherwise be undefined.
void st103_runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// The shared cases read the stage through this descriptor alone. The scale case and its routine
// are the same pair as the row of 296 in the set-up test, so the two must be changed together.
const stage_actor ST103 = {
    .m = &st103_module,
    .runtime = st103_runtime,
    .entry = st103::F_060981F8,
    .empty = EMPTY,
    .setup_cases = st103::SETUP_CASES,
    .pre_cases = st103::FRAME_CASES,
    .step_cases = st103::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 296,
    .scale_routine = st103::F_0609EB20,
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

STAGE_ACTOR_SHARED_TESTS(St103Actor, ST103)

TEST(St103Actor, SetUpByKindAndSlot) {
    // PA goes with return point RA and PL with RL. In the rows the byte before them decides: 0x80,
    // 0x81 and 0xFF, with bit 7 set, go with PA, while 0x00, 0x03 and 0x7F go with PL.
    const uint32_t PA = game::F_0606F474, PL = game::F_0606F0E8;  // the attributes, the player's status
    const uint32_t RA = 0x06098674, RL = 0x0609867E;
    // A zero callee and return mean that no set-up routine is called. Kind 85 carries 186, the
    // same case as the first row, and still expects no call, which shows that the bound on the
    // kind is tested before the table is used; kind 84 is the last one let through.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, PA, RA},
        {"the stage's kind of 296", 4, 296, st103::F_0609EB20, U + 302, 0x03, PL, RL},
        {"the kind of 758, its closing branch an entry", 5, 758, st103::F_060A9102, U + 764, 0x00, PL, RL},
        {"the case before the join", 6, 872, st103::F_060A8E4C, U + 878, 0xFF, PA, RA},
        {"an interpreted case", 9, 196, EMPTY, U + 202, 0x80, PA, RA},
        {"the join itself", 11, 878, 0, 0, 0x7F, PL, RL},
        {"kind 84 is the table's last", 84, 668, game::F_0608403C, U + 674, 0x80, PA, RA},
        {"kind 85: never the table", 85, 186, 0, 0, 0x81, PA, RA},
    };
    cases::set_up_by_kind_and_slot(ST103, rows);
}

// Each row gives the kind, its per-frame case, its step case and the calls expected in order. Kind
// 2 has 172 and 184: two calls return to P + 178 and P + 184, then two to S + 190 and S + 196.
// Kind 10 is the exception, as its per-frame routine returns into the loop and not to P + 1026.
TEST(St103Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no kind step, the common motion", 84, 0, 0, {{game::F_0606943C, JOIN}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the kind of 336", 3, 336, 360, {{st103::F_0609FCE8, P + 342}, {st103::F_0609F6A4, P + 348},
                                          {st103::F_0609FC24, S + 366}, {st103::F_0609FC7E, S + 372}}},
        {"the kind of 368", 4, 368, 392, {{st103::F_060A76AE, P + 374}, {st103::F_060A71F0, P + 380},
                                          {st103::F_060A759C, S + 398}, {st103::F_060A75F4, S + 404}}},
        {"the kind of 568", 5, 568, 592, {{st103::F_060A8320, P + 574}, {st103::F_060A7E10, P + 580},
                                          {st103::F_060A8208, S + 598}, {st103::F_060A82B8, S + 604}}},
        {"the kind of 626", 6, 626, 656, {{st103::F_060A41EA, P + 632}, {st103::F_060A3A6A, P + 638},
                                          {st103::F_060A3FE4, S + 662}, {st103::F_060A4046, S + 668}}},
        {"the kind of 834", 7, 834, 864, {{st103::F_060A55D8, P + 840}, {st103::F_060A523C, P + 846},
                                          {st103::F_060A5534, S + 870}, {st103::F_060A5592, S + 876}}},
        {"single routines", 8, 1010, 1040, {{st103::F_060A8E48, P + 1016}, {st103::F_060A8E30, S + 1046}}},
        {"a per-frame routine returning to the loop", 10, 1020, 1050,
         {{st103::F_060A935C, 0x06098CB6}, {st103::F_060A9138, S + 1056}}},
        {"kind step 1026 runs none", 12, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"interpreted twice and twice", 9, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200},
                                                      {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once", 11, 584, 576, {{EMPTY, P + 590}, {EMPTY, S + 582}, {EMPTY, S + 588}}},
        {"group 39", 13, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                    {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
    };
    // clang-format on
    cases::kind_tables(ST103, rows);
}

// The entries inside the step (stage/st103_actor_cases.h).
TEST(St103Actor, EntriesInsideTheStep) {
    using st103_actor_cases::RR;
    // The number after the entry is the register that already holds the routine's address, or 0.
    // Such an entry skips the two-byte load, so its first call returns 4 bytes on instead of 6:
    // 06098F5E gives 06098F62, whereas 06099074 gives 0609907A.
    const std::vector<st103_actor_cases::entry_row> rows = {
        {"shaken: the frame reload only", 0x06098DF2, 0, {}, false},
        {"kinds 84 and up", 0x06098E24, 0, {{game::F_0606943C, JOIN}}, true},
        {"216's second call through R2", 0x06098F14, 2, {{RR, 0x06098F18}}, true},
        {"296's first call through R2", 0x06098F5E, 2, {{RR, 0x06098F62}, {EMPTY, 0x06098F68}}, true},
        {"360's closing branch", 0x06098FA8, 0, {}, true},
        {"576 from its start", 0x06099074, 0, {{EMPTY, 0x0609907A}, {EMPTY, 0x06099080}}, true},
        {"624's second call", 0x060990AA, 0, {{EMPTY, 0x060990B0}}, true},
        {"688's second call through R2", 0x060990EC, 2, {{RR, 0x060990F0}}, true},
        {"752's first call through R3", 0x06099126, 3, {{RR, 0x0609912A}, {EMPTY, 0x06099130}}, true},
        {"848's closing branch", 0x06099190, 0, {}, true},
        {"864 from its start",
         0x06099194,
         0,
         {{st103::F_060A5534, 0x0609919A}, {st103::F_060A5592, 0x060991A0}},
         true},
        {"912's second call", 0x060991CA, 0, {{game::F_06090812, 0x060991D0}}, true},
        {"960's second call through R3", 0x060991FC, 3, {{RR, 0x06099200}}, true},
        {"1024's first call through R2", 0x06099236, 2, {{RR, 0x0609923A}, {EMPTY, 0x06099240}}, true},
    };
    // The list names the direct callees the rows use besides EMPTY, RR and the common motion.
    st103_actor_cases::entries_inside_the_step(ST103, rows,
                                               {st103::F_060A5534, st103::F_060A5592, game::F_06090812});
}

// 06099380 and 060993B8: the contact mark and a new frame's displacement.
TEST(St103Actor, SubStepCountStartsAtZero) {
    st103_actor_cases::sub_step_count_starts_at_zero(ST103);
}

TEST(St103Actor, NewFrameMarkAndDisplacement) {
    st103_actor_cases::new_frame_mark_and_offsets(ST103);
}

}  // namespace

namespace {

// The stage kinds' set-ups: the parameter block, a scale of 1.0, and for one the spawn position kept.
TEST(St103KindSetUps, ParameterBlockScaleAndSpawnPosition) {
    // The expected parameter block is a guest address, one for each set-up routine.
    struct row {
        uint32_t entry, params;
        bool keeps_position;
    } rows[] = {
        {0x0609EB20, 0x0609370C, false}, {0x060A0220, 0x06093A4C, false}, {0x060A5B48, 0x060937CC, false},
        {0x060A7AC8, 0x0609394C, false}, {0x060A8AF8, 0x0609420C, false}, {0x060A8B06, 0x060941CC, false},
        {0x060A8E4C, 0x0609418C, false}, {0x060A9102, 0x0609424C, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f{&st103_module};
        // The fill makes an untouched word read 5A5A5A5A, which is how the rows that keep no
        // position prove that 216 and 224 were left alone.
        f.fill(A, A + 440, 0x5A);
        // X and the height get different values so that a swap of the two saved words would show.
        f.put32(A + act::X, 0x01230000);
        f.put32(A + act::HEIGHT, 0x04560000);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(w.params));
        // The scale is in 8.8 fixed point, so 0x100 is 1.0.
        EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
        // Offset 216 takes the actor's X and offset 224 its height, and only for the routine at
        // 060A9102.
        EXPECT_EQ(gt_hex(f.get32(A + 216)), w.keeps_position ? "01230000" : "5A5A5A5A");
        EXPECT_EQ(gt_hex(f.get32(A + 224)), w.keeps_position ? "04560000" : "5A5A5A5A");
    }
}

}  // namespace
