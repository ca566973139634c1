// The actor routine from its head: the shared cases (stage/actor_cases.h) with this module's addresses,
// set-up and kind table rows, then the entries inside the set-up, the running frame and the cases.
#include <gtest/gtest.h>

#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
constexpr uint32_t EMPTY = st193::EMPTY;
// The tables hold offsets from these bases, so a case at offset n starts at its base plus n. A
// case opens with a two-byte load, a two-byte call and its delay slot, which puts the first return
// address at n + 6 and a second one at n + 12. Case 172 of the per-frame table therefore returns
// to P + 178 and then P + 184.
constexpr uint32_t U = st193::SETUP_BASE, P = st193::PRE_BASE, S = st193::STEP_BASE;

// The kernel's run-time division and remainder.
void st193_runtime(guest_fixture &f) {
    // The divisor comes in R0 and the dividend in R1, and the quotient replaces R0. Both are taken
    // as signed, and a zero divisor gives 0 here because the host's own division by zero would be
    // undefined.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    // Same registers as the quotient above. C++ division truncates toward zero, so the remainder
    // takes the sign of the dividend: -7 by 3 leaves -1.
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// Designated initialisers have to follow the order in which stage_actor declares its fields. The
// ret_ values are return addresses inside the routine, so they identify one call site and not just
// the routine called. scale_case and scale_routine must agree with the row for case 396 in the
// set-up table below.
const stage_actor ST193 = {
    .m = &st193_module,
    .runtime = st193_runtime,
    .entry = st193::F_0609819C,
    .empty = EMPTY,
    .setup_cases = st193::SETUP_CASES,
    .pre_cases = st193::PRE_CASES,
    .step_cases = st193::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 396,
    .scale_routine = st193::F_0609E7E4,
    .ret_object = 0x060981F8,
    .ret_release_draw = 0x06099456,
    .ret_mod16 = 0x06098664,
    .ret_mod24 = 0x0609868C,
    .ret_sound = 0x06098696,
    .ret_spawn = 0x06098740,
    .ret_pad = 0x060987A2,
    .ret_divide_x = 0x06098636,
    .ret_divide_y = 0x06098650,
    .ret_timers = 0x06098DA0,
    .ret_checks = 0x06098DA6,
    .ret_load = 0x06099318,
    .ret_boxes = 0x06098CEC,
    .ret_place = 0x060993D0,
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St193ActorRoutine, ST193)

TEST(St193ActorRoutine, SetUpByKindAndSlot) {
    // Two routines can follow the setter, each with its own return address. The rows pair them by
    // bit 7 of the attribute byte: 0x80 and 0xFF expect F474, while 0x00 and 0x7F expect F0E8. A
    // new row must keep the routine and its R value matched.
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8, R474 = 0x0609860A, R0E8 = 0x06098614;
    // clang-format off
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"the stage's own setter", 4, 396, st193::F_0609E7E4, U + 402, 0x00, F0E8, R0E8},
        {"the stationary kind", 5, 758, st193::F_0609BE62, U + 764, 0x7F, F0E8, R0E8},
        {"case 658, whose return is the tail's entry", 6, 658, game::F_0608D824, 0x06098524, 0x80, F474, R474},
        {"the last setter, case 872", 9, 872, st193::F_0609BBAC, U + 878, 0x80, F474, R474},
        {"an interpreted set-up", 10, 196, EMPTY, U + 202, 0x80, F474, R474},
        {"the last interpreted set-up", 13, 728, EMPTY, U + 734, 0xFF, F474, R474},
        {"878 is the common tail", 14, 878, 0, 0, 0x80, F474, R474},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"kind 85: only the defaults and the attributes", 85, 186, 0, 0, 0x7F, F0E8, R0E8},
        {"kind 255 too", 255, 186, 0, 0, 0x80, F474, R474},
    };
    // clang-format on
    cases::set_up_by_kind_and_slot(ST193, rows);
}

// A row gives the kind, its per-frame offset, its sub-step offset, and then the expected calls in
// order, each with its return address. Per-frame calls come first and return relative to P,
// sub-step calls follow and return relative to S. Kind 2 with 172 and 184 thus expects P + 178, P
// + 184, S + 190 and S + 196.
TEST(St193ActorRoutine, KindTables) {
    // The common step starts at 0x060992FC, which is sub-step offset 1316, so its call returns six
    // bytes later at 0x06099302. That literal appears again in the first row of the next test.
    const uint32_t CM = 0x060992FC + 6;  // the common step's return
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame case, the common motion", 84, 0, 0, {{game::F_0606943C, CM}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the leaping fighter", 3, 336, 360, {{st193::F_0609B320, P + 342}, {st193::F_0609ACDC, P + 348},
                                              {st193::F_0609B25C, S + 366}, {st193::F_0609B2B6, S + 372}}},
        {"the flying fighter", 4, 610, 640, {{st193::F_0609FA32, P + 616}, {st193::F_0609F488, P + 622},
                                             {st193::F_0609F944, S + 646}, {st193::F_0609F9AA, S + 652}}},
        {"the caster fighter", 5, 946, 976, {{st193::F_0609E070, P + 952}, {st193::F_0609D7EC, P + 958},
                                             {st193::F_0609DF64, S + 982}, {st193::F_0609DFCA, S + 988}}},
        {"the stationary kind", 6, 1020, 1050, {{st193::F_0609C0BC, P + 1026}, {st193::F_0609BE98, S + 1056}}},
        {"the transform action", 7, 1010, 1040, {{st193::F_0609BBA8, P + 1016}, {st193::F_0609BB90, S + 1046}}},
        {"the last GAME cases", 9, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"per-frame 1026 runs none; sub-step 1316 the common", 10, 1026, 1316, {{game::F_0606943C, CM}}},
        {"interpreted twice and twice", 11, 252, 1008, {{EMPTY, P + 258}, {EMPTY, P + 264},
                                                       {EMPTY, S + 1014}, {EMPTY, S + 1020}}},
        {"interpreted once; case 944's second call handed on", 13, 268, 944,
         {{EMPTY, P + 274}, {EMPTY, S + 950}, {EMPTY, 0x06099194}}},
    };
    // clang-format on
    cases::kind_tables(ST193, rows);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its case (a
// per-frame entry then the whole sub-step loop), clears the check flags, then the sub-step's end and the
// frame's end, and returns through the frame.
TEST(St193ActorRoutine, CaseEntriesInsideTheRoutine) {
    // Entries are absolute addresses in the middle of a case. Offset 1316 at 0x060992FC puts S at
    // 0x06098DD8, so case 184 begins at 0x06098E90 and the entry 0x06098E92 is its call, past the
    // load of R2. The call then goes wherever R2 points on entry, and returns to S + 190.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        // Only the routines named in the order() call below are listed here, so other calls made
        // on the way do not appear in a row.
        calls routines;
        bool loop;  // a per-frame entry: the sub-step loop from its start, one sub-step at rate 0
    };
    // This address is placed in R2 or R3 on entry. A recorded call to it proves that the entry
    // calls through the register it was given, and a row that passes it but expects EMPTY shows
    // the register being loaded again first.
    const uint32_t R = 0x06071230;
    // clang-format off
    const row rows[] = {
        {"per-frame case 252's second call, through R3", 0x0609895A, 0, R,
         {{EMPTY, 0x06098960}, {game::F_0606943C, 0x06099302}}, true},
        {"case 184's first call, through R2", 0x06098E92, R, 0, {{R, S + 190}, {game::F_0608077A, S + 196}}, false},
        {"case 312's delay slot: its second call", 0x06098F14, 0, 0, {{EMPTY, S + 324}}, false},
        {"case 376's last instruction: case 392 whole", 0x06098F5E, 0, 0, {{EMPTY, S + 398}, {EMPTY, S + 404}}, false},
        {"case 576 whole", 0x06099018, 0, 0, {{EMPTY, S + 582}, {EMPTY, S + 588}}, false},
        {"the join", 0x06099074, R, R, {}, false},
        {"case 720's first call, through R3", 0x060990AA, 0, R, {{R, S + 726}, {EMPTY, S + 732}}, false},
        {"case 784's delay slot: its second call", 0x060990EC, 0, 0, {{EMPTY, S + 796}}, false},
        {"case 832's last instruction: case 848 whole", 0x06099126, 0, 0, {{EMPTY, S + 854}, {EMPTY, S + 860}}, false},
        {"case 944's second call, through R2", 0x06099190, R, 0, {{R, 0x06099194}}, false},
        {"the join past case 944", 0x06099194, R, R, {}, false},
        {"case 1008's first call, through R3", 0x060991CA, 0, R, {{R, S + 1014}, {EMPTY, S + 1020}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Kind 84 has offset 0 in both per-frame and sub-step tables, so the row that runs the
        // loop adds only the common motion, F_0606943C, to its own call.
        cases::rig r(ST193, 84);
        r.f.allow_miss(EMPTY);
        // Both stubs spoil R4, as a called routine is free to do. The code after the call must
        // load the actor's address again, or the writes checked below would miss the actor.
        r.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.stub(game::F_0608077A, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // A non-zero start value makes the zero expected after the run evidence that the flags
        // were cleared.
        r.f.put8(A + act::CHECKS, 0x33);
        // 100 is high enough for the loop head to end the frame without another sub-step, so an
        // entry inside a sub-step case runs the rest of that case only. It leaves as 70, 30 lower.
        // The looping row starts from 0 and has to pass through one sub-step first.
        r.f.put16(A + act::SUBSTEP, w.loop ? 0 : 100);
        // The counter keeps ten bits: 1023 + 1 is 1024, which is stored as 0.
        r.f.put16(A + act::TICKS, 1023);
        r.f.c.r[2] = w.r2;
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order({EMPTY, R, game::F_0608077A, game::F_0606943C}), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
        // This call belongs to the start of a sub-step, so rows that enter beyond that point
        // expect none.
        EXPECT_EQ(r.count(game::F_0606D66E), w.loop ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "the frame counter wraps";
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), w.loop ? 2u : 70u) << "the loop's exit";
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The entries that take registers of their own: the merge (R0 = 273, R2 | R3 stored), the frame counter
// (R3 & R2 stored at R0), the mirror by T, the second scale's delay slot (+168 = R11), the defaults
// (R2 = the slot) and the set-up dispatch by R0.
TEST(St193ActorRoutine, RegisterEntries) {
    {
        cases::rig r(ST193, 84);
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.r[0] = act::CHECKS, r.f.c.r[2] = 0x21, r.f.c.r[3] = 0x04;
        uint32_t seen = 0;
        // The flags are cleared again before the routine returns, so their merged value can be
        // read only while a step is running. 0x21 | 0x04 gives 0x25.
        r.f.stub(game::F_0606943C, [&](sh2_ctx &) { seen = r.f.get8(A + act::CHECKS); });
        r.enter(0x06098DB8);
        r.expect_returned();
        EXPECT_EQ(seen, 0x25u) << "the merged flags reach the kind's steps";
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
    }
    {
        cases::rig r(ST193, 84);
        r.f.put16(A + act::SUBSTEP, 100);
        // The entry lies after the increment and before the store, so the masked value is written
        // as it is: 0x7FF & 1023 is 1023, with no wrap to 0.
        r.f.c.r[0] = act::TICKS, r.f.c.r[2] = 1023, r.f.c.r[3] = 0x7FF;
        r.enter(0x06099380);
        r.expect_returned();
        EXPECT_EQ(r.f.get16(A + act::TICKS), 1023u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 0u) << "straight to the loop head: the frame ends";
    }
    // With T clear both frame offsets are negated: 5 becomes 0xFFFB in 16 bits, and the step of 3
    // moves X by -3 in its upper half, giving 0xFFFD0000. With T set they keep their sign.
    for (bool t : {false, true}) {
        SCOPED_TRACE(t);
        cases::rig r(ST193, 84);
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.put16(A + act::FRAME_X, 5);
        r.f.put8(A + act::FRAME_DX, 3);
        r.f.put8(A + act::REACTION, 9);
        r.f.put16(A + act::TICKS, 7);
        r.f.c.t = t;
        r.enter(0x06099336);
        r.expect_returned();
        EXPECT_EQ(r.f.get16(A + act::FRAME_X), t ? 5u : 0xFFFBu);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), t ? "00030000" : "FFFD0000");
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.f.get16(A + act::TICKS), 8u);
    }
    {
        cases::rig r(ST193, 84);
        r.f.put8(k0::STORY_PAUSE, 1);
        r.f.put16(A + act::SCALE_Y, 0x77);
        r.f.c.r[4] = k0::STORY_PAUSE;
        // This is two bytes before ret_divide_y, the delay slot of the division call. Entering
        // here performs the store to SCALE_Y but not the call itself, hence the zero division
        // count below. The earlier 0x77 shows that the store took place.
        r.enter(0x0609864E);
        r.f.c.r[11] = 0x100;
        r.expect_returned();
        EXPECT_EQ(r.f.get16(A + act::SCALE_Y), 1u) << "R11 as the rig enters, no division";
        EXPECT_EQ(r.count(k0::F_0601B6A0), 0u);
        EXPECT_EQ(r.count(game::F_0606D044), 0u) << "suspended: no upkeep";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "but drawn";
    }
    {
        cases::rig r(ST193, 7, 0);
        r.f.stub(game::F_0607EEA4);
        // The table holds one 16-bit offset per kind, so kind 7 is at byte 14. Case 186 is the one
        // that calls F_0607EEA4.
        r.f.put16(st193::SETUP_CASES + 2 * 7, 186);
        // Directory entries are 16 bytes long and the word at +4 becomes the actor's ANIM. For
        // kind 7 that word is at byte 116.
        r.f.put32(game::RES_DIR + 16 * 7 + 4, 0x06071000);
        // RESPONSE is 16 bits wide and receives the low half of this word, 0x5678.
        r.f.put32(stage_actor_cases::PARAMS + 60, 0x12345678);
        r.f.c.r[0] = act::SLOT, r.f.c.r[2] = 0x42;
        r.f.c.r[11] = 0x100;
        r.enter(0x0609820C);
        r.expect_returned();
        EXPECT_EQ(r.f.get8(A + act::BIT), 0x42u) << "the slot from R2";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "06071000");
        EXPECT_EQ(r.count(game::F_0607EEA4), 1u);
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5678u);
    }
    for (uint32_t kind : {7u, 85u}) {
        SCOPED_TRACE(kind);
        // The actor is of kind 3 while R0 carries 7 or 85, so the two sources can be told apart.
        // Only entry 7 is filled in here, and 85 is past the last kind in the table, so no setter
        // runs for it, yet the set-up still finishes with STATE 1.
        cases::rig r(ST193, 3, 0);
        r.f.stub(game::F_0607EEA4);
        r.f.put16(st193::SETUP_CASES + 2 * 7, 186);
        r.f.c.r[0] = kind;
        r.enter(0x06098276);
        r.expect_returned();
        EXPECT_EQ(r.count(game::F_0607EEA4), kind == 7 ? 1u : 0u) << "the case by R0, not the kind byte";
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
}

// The stage's own parameter-block setter.
TEST(St193ActorRoutine, OwnSetter) {
    guest_fixture f(&st193_module);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(st193::F_0609E7E4);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "060939CC");
    EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
    // Besides the two values, the test pins the extent of the writes: four bytes at PARAMS and two
    // at SCALE. A setter that touches another field has to extend this list.
    f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});
}

}  // namespace
