// The actor routine from its head: the shared cases (stage/actor_cases.h) with this module's addresses,
// set-up and kind table rows, then the entries inside the set-up, the running frame and the cases.
#include <gtest/gtest.h>

#include "guest/st153/module.h"
#include "guest/st153/st153.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// The callee that the rows give for interpreted routines. Calls to it are recorded and compared
// like the others, and a test that enters such a case by hand allows the miss first.
constexpr uint32_t EMPTY = st153::EMPTY;
// A case number in the tables is a byte offset from one of these bases, and the expected return
// addresses are built the same way: set-up case 186 starts at U + 186 and its call returns at U +
// 192, and per-frame case 172 makes two calls, returning at P + 178 and P + 184.
constexpr uint32_t U = st153::SETUP_BASE, P = st153::PRE_BASE, S = st153::STEP_BASE;

// The kernel's run-time division and remainder.
void st153_runtime(guest_fixture &f) {
    // The dividend is in R1, the divisor and the result in R0. Division is signed and truncates
    // toward zero, so -7 by 2 gives -3; a zero divisor gives 0 here, as dividing by it would be
    // undefined on the host.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    // Same registers; the remainder takes the sign of the dividend, so -7 by 2 gives -1.
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// What the shared cases need to know about this module. The ret_ fields are return addresses
// inside the routine, compared with the PR that a stubbed callee sees, so they tie a call to its
// exact place: 0x06099456 is also the PR that the removal entry's first call must show below. The
// scale case and its routine are the rush fighter's set-up, case 366.
const stage_actor ST153 = {
    .m = &st153_module,
    .runtime = st153_runtime,
    .entry = st153::F_0609819C,
    .empty = EMPTY,
    .setup_cases = st153::SETUP_CASES,
    .pre_cases = st153::PRE_CASES,
    .step_cases = st153::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 366,
    .scale_routine = st153::F_0609DFCC,
    .ret_object = 0x060981F8,
    .ret_release_draw = 0x06099456,
    .ret_mod16 = 0x06098664,
    .ret_mod24 = 0x0609868C,
    .ret_sound = 0x06098696,
    .ret_spawn = 0x06098740,
    .ret_pad = 0x060987A2,
    .ret_divide_x = 0x06098636,
    .ret_divide_y = 0x06098650,
    .ret_timers = 0x06098DA2,
    .ret_checks = 0x06098DA8,
    .ret_load = 0x0609930E,
    .ret_boxes = 0x06099398,
    .ret_place = 0x060993CC,
};

namespace cases = stage_actor_cases;

// Expands to the shared cases as tests of this suite, run against the record above.
STAGE_ACTOR_SHARED_TESTS(St153ActorRoutine, ST153)

TEST(St153ActorRoutine, SetUpByKindAndSlot) {
    // The sign of the status byte picks the attribute call: 0x80 and 0xFF go to the first routine,
    // 0x00 and 0x7F to the second. Each has its own return address, so a row checks the place of
    // the call as well as its target.
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8, R474 = 0x06098618, R0E8 = 0x06098622;
    // clang-format off
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"the beam fighter", 4, 296, st153::F_0609A69C, U + 302, 0x00, F0E8, R0E8},
        {"the rush fighter", 4, 366, st153::F_0609DFCC, U + 372, 0x00, F0E8, R0E8},
        {"the flyer", 4, 396, st153::F_0609C660, U + 402, 0x7F, F0E8, R0E8},
        {"the destructible kind: its own entry", 5, 758, st153::F_0609C3A6, 0x06098588, 0x7F, F0E8, R0E8},
        {"case 658, whose return is the tail's entry", 6, 658, game::F_0608D824, 0x06098524, 0x80, F474, R474},
        {"the kind-change kind", 7, 748, st153::F_0609BDAA, U + 754, 0x80, F474, R474},
        {"case 872 returns into the tail", 9, 872, st153::F_0609C0F0, 0x060985FA, 0x80, F474, R474},
        {"an interpreted set-up", 10, 196, EMPTY, U + 202, 0x80, F474, R474},
        {"the last interpreted set-up", 13, 728, EMPTY, U + 734, 0xFF, F474, R474},
        {"878 is the common tail", 14, 878, 0, 0, 0x80, F474, R474},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, U + 192, 0x80, F474, R474},
        {"kind 85: only the defaults and the attributes", 85, 186, 0, 0, 0x7F, F0E8, R0E8},
        {"kind 255 too", 255, 186, 0, 0, 0x80, F474, R474},
    };
    // clang-format on
    cases::set_up_by_kind_and_slot(ST153, rows);
}

TEST(St153ActorRoutine, KindTables) {
    // A kind with no sub-step case of its own calls the common motion, which returns here. In the
    // rows, the two numbers after the kind are its per-frame and sub-step cases, and the list
    // holds the expected calls in order, each with its return address.
    const uint32_t CM = 0x06099302;  // the common step's return: the join
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame case, the common motion", 84, 0, 0, {{game::F_0606943C, CM}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the beam fighter", 3, 336, 360, {{st153::F_0609B864, P + 342}, {st153::F_0609B220, P + 348},
                                           {st153::F_0609B7A0, S + 366}, {st153::F_0609B7FA, S + 372}}},
        {"the rush fighter", 4, 568, 592, {{st153::F_0609E824, P + 574}, {st153::F_0609E314, P + 580},
                                           {st153::F_0609E70C, S + 598}, {st153::F_0609E7BC, S + 604}}},
        {"the flyer", 5, 610, 640, {{st153::F_0609D8AE, P + 616}, {st153::F_0609D304, P + 622},
                                    {st153::F_0609D7C0, S + 646}, {st153::F_0609D826, S + 652}}},
        {"the destructible kind", 6, 1020, 1050, {{st153::F_0609C600, P + 1026}, {st153::F_0609C3DC, S + 1056}}},
        {"the kind-change kind", 7, 1010, 1040, {{st153::F_0609C0EC, P + 1016}, {st153::F_0609C0D4, S + 1046}}},
        {"the last GAME cases", 9, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"per-frame 1026 runs none; sub-step 1316 the common", 10, 1026, 1316, {{game::F_0606943C, CM}}},
        {"interpreted twice and twice", 11, 252, 1008, {{EMPTY, P + 258}, {EMPTY, P + 264},
                                                       {EMPTY, S + 1014}, {EMPTY, S + 1020}}},
        {"interpreted once; case 944's second call handed on", 13, 268, 944,
         {{EMPTY, P + 274}, {EMPTY, S + 950}, {EMPTY, 0x06099194}}},
    };
    // clang-format on
    cases::kind_tables(ST153, rows);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its case (a
// per-frame entry then the whole sub-step loop), clears the check flags, then the sub-step's end and the
// frame's end, and returns through the frame.
TEST(St153ActorRoutine, CaseEntriesInsideTheRoutine) {
    // Where a row enters one instruction into a case, the register that the skipped instruction
    // would have loaded must be supplied. Case 184 starts at S + 184 = 0x06098E90, so the entry at
    // 0x06098E92 needs the routine's address in R3.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;
        bool loop;  // a per-frame entry: the sub-step loop from its start, one sub-step at rate 0
    };
    // A made-up routine address. The join rows hold it in both registers yet expect no call to it,
    // which shows that the join does not call through them.
    const uint32_t R = 0x06071230;
    // clang-format off
    const row rows[] = {
        {"per-frame case 252's second call", 0x0609895A, 0, 0,
         {{EMPTY, 0x06098960}, {game::F_0606943C, 0x06099302}}, true},
        {"case 184's first call, through R3", 0x06098E92, 0, R, {{R, 0x06098E96}, {game::F_0608077A, 0x06098E9C}}, false},
        {"case 312's delay slot: its second call", 0x06098F14, 0, 0, {{EMPTY, 0x06098F1C}}, false},
        {"case 376's last instruction: case 392 whole", 0x06098F5E, 0, 0, {{EMPTY, 0x06098F66}, {EMPTY, 0x06098F6C}}, false},
        {"case 576 whole", 0x06099018, 0, 0, {{EMPTY, 0x0609901E}, {EMPTY, 0x06099024}}, false},
        {"the join", 0x06099074, R, R, {}, false},
        {"case 720's first call, through R3", 0x060990AA, 0, R, {{R, 0x060990AE}, {EMPTY, 0x060990B4}}, false},
        {"case 784's delay slot: its second call", 0x060990EC, 0, 0, {{EMPTY, 0x060990F4}}, false},
        {"case 832's last instruction: case 848 whole", 0x06099126, 0, 0, {{EMPTY, 0x0609912E}, {EMPTY, 0x06099134}}, false},
        {"case 944's second call, through R2", 0x06099190, R, 0, {{R, 0x06099194}}, false},
        {"the join past case 944", 0x06099194, R, R, {}, false},
        {"case 1008's first call, through R3", 0x060991CA, 0, R, {{R, 0x060991CE}, {EMPTY, 0x060991D4}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Kind 84 has no per-frame or sub-step routine of its own, so a routine in the recorded
        // order comes from the entry under test or is the common motion.
        cases::rig r(ST153, 84);
        r.f.allow_miss(EMPTY);
        // The stubs spoil R4, as a callee may, so a case that went on using R4 as the actor after
        // a call would go wrong.
        r.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.stub(game::F_0608077A, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.put8(A + act::CHECKS, 0x33);
        // A per-frame entry starts from 0 and must run one sub-step before the loop ends, leaving
        // 2. The other entries are already inside a sub-step, and 100 lets the loop end at once,
        // leaving 70.
        r.f.put16(A + act::SUBSTEP, w.loop ? 0 : 100);
        // The last value before the wrap: one more tick makes 1024, which is stored as 0.
        r.f.put16(A + act::TICKS, 1023);
        r.f.c.r[2] = w.r2;
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        // Only calls to the listed addresses are compared, so upkeep and drawing calls do not
        // disturb the order.
        EXPECT_EQ(r.order({EMPTY, R, game::F_0608077A, game::F_0606943C}), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
        EXPECT_EQ(r.count(game::F_0606D66E), w.loop ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "the frame counter wraps";
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), w.loop ? 2u : 70u) << "the loop's exit";
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The entries that take registers of their own: the merge (R0 = 273, R2 | R3 stored), the frame counter
// (R3 & R2 stored at R0), the mirror by T, the second scale's store (+168 = R11), the defaults (R2 = the
// slot), the set-up dispatch by R0, the state advance's new state in R0 and the removal's second half
// (R0 stored as the sprite's frame).
TEST(St153ActorRoutine, RegisterEntries) {
    {
        cases::rig r(ST153, 84);
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.r[0] = act::CHECKS, r.f.c.r[2] = 0x21, r.f.c.r[3] = 0x04;
        uint32_t seen = 0;
        // The flags have to be read during the call, because they are 0 again by the time the
        // routine returns: 0x21 | 0x04 = 0x25 is visible only in between.
        r.f.stub(game::F_0606943C, [&](sh2_ctx &) { seen = r.f.get8(A + act::CHECKS); });
        r.enter(0x06098DB8);
        r.expect_returned();
        EXPECT_EQ(seen, 0x25u) << "the merged flags reach the kind's steps";
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
    }
    {
        cases::rig r(ST153, 84);
        r.f.put16(A + act::SUBSTEP, 100);
        // 1023 & 0x7FF is 1023, so the counter gets the masked value as it stands, with no further
        // tick added on this path.
        r.f.c.r[0] = act::TICKS, r.f.c.r[2] = 1023, r.f.c.r[3] = 0x7FF;
        r.enter(0x06099380);
        r.expect_returned();
        EXPECT_EQ(r.f.get16(A + act::TICKS), 1023u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 0u) << "straight to the loop head: the frame ends";
    }
    // With T set the frame offset of 5 is kept; with T clear it is negated to -5, 0xFFFB. The step
    // of 3 follows the same sign and moves X by 3.0 or -3.0 in 16.16 fixed point, which is
    // 0x00030000 or 0xFFFD0000.
    for (bool t : {false, true}) {
        SCOPED_TRACE(t);
        cases::rig r(ST153, 84);
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.put16(A + act::FRAME_X, 5);
        r.f.put8(A + act::FRAME_DX, 3);
        r.f.put8(A + act::REACTION, 9);
        // The tick runs on both sides of the mirror test, so 7 becomes 8 either way.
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
        cases::rig r(ST153, 84);
        r.f.put8(k0::STORY_PAUSE, 1);
        // A value other than the expected 1, so the store at the entry can be seen.
        r.f.put16(A + act::SCALE_Y, 0x77);
        // The code after this entry takes the pause byte's address from R4, so it must be in place
        // before entering.
        r.f.c.r[4] = k0::STORY_PAUSE;
        r.enter(0x0609864E);
        r.f.c.r[11] = 0x100;
        r.expect_returned();
        EXPECT_EQ(r.f.get16(A + act::SCALE_Y), 1u) << "R11 as the rig enters, no division";
        EXPECT_EQ(r.count(k0::F_0601B6A0), 0u);
        EXPECT_EQ(r.count(game::F_0606D044), 0u) << "frozen: no upkeep";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "but drawn";
    }
    {
        cases::rig r(ST153, 7, 0);
        r.f.stub(game::F_0607EEA4);
        // The table has 16-bit entries, so kind 7's is at +14. Putting 186 there sends the kind to
        // the stubbed set-up in place of its own case, 748.
        r.f.put16(st153::SETUP_CASES + 2 * 7, 186);
        // Directory entries are 16 bytes long, so kind 7's pointer is at 7 * 16 + 4 = 116; the
        // set-up copies it to the actor.
        r.f.put32(game::RES_DIR + 16 * 7 + 4, 0x06071000);
        // The response field is 16 bits wide and takes the low half of this long, 0x5678.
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
        EXPECT_EQ(r.f.c.r[0], 1u) << "R0 = the new state";
    }
    // The record's kind is 3 in both passes. R0 = 7 reaches the patched case, while 85 is one past
    // the last kind in the table, 84, and must call no set-up yet still end in state 1.
    for (uint32_t kind : {7u, 85u}) {
        SCOPED_TRACE(kind);
        cases::rig r(ST153, 3, 0);
        r.f.stub(game::F_0607EEA4);
        r.f.put16(st153::SETUP_CASES + 2 * 7, 186);
        r.f.c.r[0] = kind;
        r.enter(0x06098276);
        r.expect_returned();
        EXPECT_EQ(r.count(game::F_0607EEA4), kind == 7 ? 1u : 0u) << "the case by R0, not the kind byte";
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
    {
        cases::rig r(ST153, 84, 3);
        r.f.put8(A + act::SLOT, 2);
        // Slot 2's entry, 4 bytes per slot. The entry under test starts after the step that deals
        // with the slot, so this value must survive.
        r.f.put32(k0::STORY_ACTORS + 8, 0x11111111);
        r.f.put16(A + act::PATTERN, 0x1234);
        r.f.c.r[0] = 0x55;
        r.enter(0x0609944C);
        EXPECT_EQ(r.f.get16(A + act::PATTERN), 0x55u) << "the frame from R0";
        EXPECT_EQ(r.f.get32(k0::STORY_ACTORS + 8), 0x11111111u) << "the slot's entries are the first half's";
        // Guards the two indexed reads below and shows that the second half makes no further call.
        ASSERT_EQ(r.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), "06099456");
        EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(k0::F_060093FA));
    }
    {
        // A slot byte of 0x80 and up reads the status byte below the table: the slot byte is signed there.
        cases::rig r(ST153, 85, 0);
        // As a signed byte 0xFE is -2, so the status comes from two bytes below the table, where
        // 0x80 selects F_0606F474. Read as unsigned it would come from +0xFE, where 0x00 selects
        // F_0606F0E8, so the two counts below tell the readings apart.
        r.f.put8(A + act::SLOT, 0xFE);
        r.f.put8(k0::STORY_PARTY - 2, 0x80);
        r.f.put8(k0::STORY_PARTY + 0xFE, 0x00);
        r.run();
        EXPECT_EQ(r.count(game::F_0606F474), 1u);
        EXPECT_EQ(r.count(game::F_0606F0E8), 0u);
    }
}

}  // namespace
