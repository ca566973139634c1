// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the registers its cases call through and the entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st261/st261.h"
#include "st261_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// The cases call this address directly. It gets no stub below, so a test that reaches it with no
// other provision has to allow the miss.
constexpr uint32_t EMPTY = st261::EMPTY;
// A case's value in a kind table is its offset from the table's base. Case 928 starts at
// 0x06099190, so S is 0x06098DF0. Each case's first call returns at the case plus 6 and its second
// at the case plus 12: per-frame case 188 gives P + 194 and P + 200.
constexpr uint32_t P = st261::PRE_BASE, S = st261::STEP_BASE;  // the kind tables' case bases

// The ret_ values are return addresses inside the routine. A recorded call is identified by its
// target and its PR together, so two calls of one routine from different places stay distinct. For
// example, 0x06098DC0 in ret_checks is where the call of 0606CF74 returns in the entry tests
// below. The initialisers have to keep the order of the struct's declaration.
const stage_actor ST261 = {
    .m = &st261_module,
    .runtime = st261_runtime,
    .entry = st261::F_060981B4,
    .empty = EMPTY,
    .setup_cases = st261::SETUP_CASES,
    .pre_cases = st261::PRE_CASES,
    .step_cases = st261::STEP_CASES,
    .setup_base = st261::SETUP_BASE,
    .pre_base = P,
    .step_base = S,
    .scale_case = 276,
    .scale_routine = st261::F_0609CCC0,
    .ret_object = 0x06098216,
    .ret_release_draw = 0x06099470,
    .ret_mod16 = 0x0609868C,
    .ret_mod24 = 0x060986F8,
    .ret_sound = 0x06098702,
    .ret_spawn = 0x060987AE,
    .ret_pad = 0x06098836,
    .ret_divide_x = 0x06098650,
    .ret_divide_y = 0x06098668,
    .ret_timers = 0x06098DBA,
    .ret_checks = 0x06098DC0,
    .ret_load = 0x06099326,
    .ret_boxes = 0x060993B0,
    .ret_place = 0x060993DC,
};

// The phase is the actor's state: 0 is the set-up, 1 the running frame and 3 the removal. The
// defaults, kind 84 in state 1, give a running frame that takes no per-frame case and ends in the
// common motion, so a test of an inner entry needs no table rows.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST261, kind, phase) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St261Actor, ST261)

TEST(St261Actor, SetUpByKindAndSlot) {
    // One of these two closes every set-up, chosen by the slot byte. The rows hold both sides of
    // the boundary: 0x00 and 0x7F go to F0E8 and return at 0x0609863A, while 0x80 and 0xFF go to
    // F474 and return at 0x06098630.
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8;
    // Each row holds a kind, its case, the routine called with its return address, the slot byte,
    // then the closing routine with its return address. The first return address is 0x060982AA
    // plus the case: 186 gives 0x06098364 and 872 gives 0x06098612. A routine of 0 means that only
    // the closing routine runs. Kind 85 carries the valid case 186 and still calls nothing, which
    // shows that the kind is tested before its case is used.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, 0x06098364, 0x80, F474, 0x06098630},
        {"the block of 0609354C", 4, 196, st261::F_06099578, 0x0609836E, 0x00, F0E8, 0x0609863A},
        {"the block of 060939CC", 5, 396, st261::F_0609B354, 0x06098436, 0x7F, F0E8, 0x0609863A},
        {"the block of 06093C4C", 6, 578, st261::F_06099E14, 0x060984EC, 0xFF, F474, 0x06098630},
        {"the case that is also the entry 06098524", 7, 638, EMPTY, 0x06098528, 0xFF, F474, 0x06098630},
        {"the case that runs into the end", 8, 872, EMPTY, 0x06098612, 0x80, F474, 0x06098630},
        {"878: the end alone", 9, 878, 0, 0, 0x80, F474, 0x06098630},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, 0x06098364, 0x80, F474, 0x06098630},
        {"kind 85 and above: only the end", 85, 186, 0, 0, 0x7F, F0E8, 0x0609863A},
    };
    cases::set_up_by_kind_and_slot(ST261, rows);
}

// A row gives the kind, its per-frame case, its sub-step case and the calls expected in order,
// per-frame ones first. Kind 84 has zeros for both cases because it reaches the common motion
// without them. The rows with a single call in a half cover cases that run on into the code behind
// them or that call just once.
TEST(St261Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame case, the common motion", 84, 0, 0, {{game::F_0606943C, 0x0609931A}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"family 1", 3, 188, 200, {{st261::F_060999EA, P + 194}, {st261::F_0609961E, P + 200},
                                   {st261::F_060995BA, S + 206}, {st261::F_060995FC, S + 212}}},
        {"family 4", 4, 304, 328, {{st261::F_0609DB78, P + 310}, {st261::F_0609D510, P + 316},
                                   {st261::F_0609DA44, S + 334}, {st261::F_0609DAA8, S + 340}}},
        {"family 3", 5, 610, 640, {{st261::F_0609C5A2, P + 616}, {st261::F_0609BFF8, P + 622},
                                   {st261::F_0609C4B4, S + 646}, {st261::F_0609C51A, S + 652}}},
        {"family 2", 6, 754, 784, {{st261::F_0609AAEA, P + 760}, {st261::F_0609A3FE, P + 766},
                                   {st261::F_0609A9F2, S + 790}, {st261::F_0609AA58, S + 796}}},
        {"a GAME kind, its second call to R3", 8, 400, 544, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                                             {game::F_0608A0FE, S + 550}, {game::F_0608A170, 0x0609901C}}},
        {"the last named cases", 9, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                               {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"per-frame 1026 runs none, 1316 the common motion", 10, 1026, 1316, {{game::F_0606943C, 0x0609931A}}},
        {"interpreted twice and twice", 11, 204, 216, {{EMPTY, P + 210}, {EMPTY, P + 216}, {EMPTY, S + 222}, {EMPTY, S + 228}}},
        {"1020 runs into the loop, 1050 once", 12, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once, 268 and 1040", 13, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
        {"GAME kinds of the other half", 14, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                                        {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
    };
    // clang-format on
    cases::kind_tables(ST261, rows);
}

// Each case loads its routines into R3 or R2 as the layout of its code has it: the register at each call
// holds the routine called.
TEST(St261Actor, CasesCallThroughTheirRegisters) {
    // The two case values are signed here and are cast to 16 bits when they are stored in the
    // tables. The calls sit in a vector of pairs, so they are stubbed and checked in the order
    // written.
    struct row {
        const char *name;
        uint8_t kind;
        int16_t pre, step;
        std::vector<std::pair<uint32_t, unsigned>> regs;  // {routine, the register holding it}
    };
    // clang-format off
    const row rows[] = {
        {"172 and 184: R3, then R2", 2, 172, 184, {{game::F_06080808, 3}, {game::F_060801E8, 2},
                                                   {game::F_06080720, 3}, {game::F_0608077A, 2}}},
        {"188 and 200: R2, then R3", 3, 188, 200, {{st261::F_060999EA, 2}, {st261::F_0609961E, 3},
                                                   {st261::F_060995BA, 2}, {st261::F_060995FC, 3}}},
        {"610 R3 first, 640 R2 first", 5, 610, 640, {{st261::F_0609C5A2, 3}, {st261::F_0609BFF8, 2},
                                                     {st261::F_0609C4B4, 2}, {st261::F_0609C51A, 3}}},
        {"754 R2 first, 784 R3 first", 6, 754, 784, {{st261::F_0609AAEA, 2}, {st261::F_0609A3FE, 3},
                                                     {st261::F_0609A9F2, 3}, {st261::F_0609AA58, 2}}},
        {"898 R3 first, 928 R2 first", 9, 898, 928, {{game::F_0608562A, 3}, {game::F_06084D88, 2},
                                                     {game::F_0608552C, 2}, {game::F_06085592, 3}}},
        {"the common motion through R3", 84, 0, 0, {{game::F_0606943C, 3}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(w.kind);
        // The tables hold one halfword per kind, so kind 9 puts 898 at PRE_CASES + 18. Kind 84 is
        // skipped because its row expects the common motion alone, which needs no case.
        if (w.kind < 84) {
            r.f.put16(st261::PRE_CASES + 2 * w.kind, (uint16_t)w.pre);
            r.f.put16(st261::STEP_CASES + 2 * w.kind, (uint16_t)w.step);
        }
        // Each stub wipes R2 and R3 on its way out, so the second call of a case passes only if
        // the code loads its register again after the first. The common motion is left as the rig
        // has it.
        for (const auto &[a, reg] : w.regs)
            if (a != game::F_0606943C) r.f.stub(a, [](sh2_ctx &c) { c.r[2] = c.r[3] = 0; });
        r.run();
        // The registers compared are those recorded as the call was made, before the stub wiped
        // them. The size is asserted first because the next line reads element 0; a failure there
        // ends the whole test, later rows included.
        for (const auto &[a, reg] : w.regs) {
            const auto seen = stage_actor_cases::calls_of(r.f, a);
            ASSERT_EQ(seen.size(), 1u) << gt_hex(a);
            EXPECT_EQ(gt_hex(seen[0].r[reg]), gt_hex(a)) << "R" << reg;
        }
    }
}

// While the world is frozen the set-up leaves for the exit with R1 = its address, and state 0 stays,
// frame after frame.
TEST(St261Actor, FrozenSetUpWaitsThroughTheExit) {
    // Phase 0 puts the actor at its set-up, which would otherwise call a routine of its kind and a
    // closing routine and move the state on to 1.
    actor_rig r(3, 0);
    r.f.put8(k0::STORY_PAUSE, 1);
    // The second pass shows that the first left nothing behind that would let the set-up go ahead
    // while the pause is still on.
    for (int n = 0; n < 2; ++n) {
        r.run();
        EXPECT_EQ(r.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(gt_hex(r.f.c.r[1]), "06099486");
        EXPECT_TRUE(r.f.calls.empty());
    }
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the rest of the frame, and returns through the frame.
TEST(St261Actor, EntriesInsideTheRoutine) {
    // r3 matters only to an entry that lies behind the load of R3 and goes straight to the call.
    // The last row enters one halfword before case 236, at P + 234, and so falls into that case;
    // its two calls return at P + 242 and P + 248. It alone has runs_step false.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r3;
        calls routines;  // besides the sub-step loop's own
        bool runs_step;  // the sub-step's end clears the check flags
    };
    // Case 544's own second routine is 0608A170. Passing a different one in R3 and expecting it at
    // the same return address, 0x0609901C, proves that the call goes through the register and not
    // to a fixed target.
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"past case 280's calls", 0x06098F14, 0, {}, true},
        {"case 360's second call", 0x06098F5E, 0, {{EMPTY, 0x06098F64}}, true},
        {"case 544's second call, to R3", 0x06099018, R, {{R, 0x0609901C}}, true},
        {"family 3's motion only", 0x06099074, 0, {{st261::F_0609C51A, 0x0609907C}}, true},
        {"case 688's second call skipped", 0x060990AA, 0, {}, true},
        {"past case 752's calls", 0x060990EC, 0, {}, true},
        {"case 816's second call", 0x06099126, 0, {{EMPTY, 0x0609912C}}, true},
        {"case 928 whole", 0x06099190, 0, {{game::F_0608552C, 0x06099196}, {game::F_06085592, 0x0609919C}}, true},
        {"case 928's first call skipped", 0x06099194, 0, {{game::F_06085592, 0x0609919C}}, true},
        {"case 976's second call skipped", 0x060991CA, 0, {}, true},
        {"past case 1024's calls", 0x060991FC, 0, {}, true},
        {"past the frame timer: the decay, then the common motion", 0x06098DB8, 0, {{game::F_0606CF74, 0x06098DC0}, {game::F_0606943C, 0x0609931A}}, true},
        {"per-frame 220's last halfword: case 236, then a loop with no sub-step", 0x0609895A, 0, {{EMPTY, 0x06098962}, {EMPTY, 0x06098968}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        // The stubs leave 0xDEAD in R4, so code that relied on R4 surviving a call would work on a
        // wrong address. EMPTY is not stubbed, since its miss is allowed above.
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        // A nonzero start value tells the two outcomes apart: 0 if the sub-step reached its end,
        // 0x33 if no sub-step ran.
        r.f.put8(A + act::CHECKS, 0x33);
        // A sub-step counter this high ends the loop after the piece that was entered. With a low
        // one, further sub-steps would add their own calls and spoil the counts below.
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        // The pairs hold both target and return address, so this checks the order of the calls and
        // the place each was made from.
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.runs_step ? 0u : 0x33u);
        EXPECT_EQ(r.count(game::F_0606D66E), 0u) << "no further sub-step";
        EXPECT_EQ(r.count(game::F_0606D6DE), w.runs_step ? 1u : 0u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// 06099336 (R0 = 84) tests only the frame timer and the hold countdown for the mark; 06099380 (R0 = 97)
// adds only the height displacement; both close the sub-step and run on to the loop's exit.
TEST(St261Actor, MarkAndHeightEntries) {
    // timer and hold are inputs; contact, x and height are the values expected afterwards. The
    // mark is 0xFFFFFFFF in the contact field, and 0 means that it was not set.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t timer, hold;
        uint32_t contact, x, height;
    };
    // clang-format off
    const row rows[] = {
        {"the mark, then the displacement", 0x06099336, 0, 0, 0xFFFFFFFF, 0x00020000, 0x00010000},
        {"no mark nor displacement past the frame's first tick", 0x06099336, 2, 0, 0, 0, 0},
        {"none while held", 0x06099336, 0, 3, 0, 0, 0},
        {"the height alone", 0x06099380, 0, 0, 0, 0, 0x00010000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::PAUSE, w.hold);
        // Displacements are whole units added to 16.16 positions: 2 becomes 0x00020000 in X and 1
        // becomes 0x00010000 in the height. Both are set in every row, so a zero result means that
        // the code skipped the addition.
        r.f.put8(A + act::FRAME_DX, 2);
        r.f.put8(A + act::FRAME_DY, 1);
        // The reaction and the tick counter show that the sub-step was closed whichever way the
        // row went: 9 has to become 0, and 1023 counts on to 1024, which wraps to 0.
        r.f.put8(A + act::REACTION, 9);
        r.f.put16(A + act::TICKS, 1023);
        r.f.put16(A + act::SUBSTEP, 100);
        // The code ahead of each entry would have loaded R0, so the test has to supply the value
        // that belongs to the entry.
        r.f.c.r[0] = w.entry == 0x06099336 ? 84 : 97;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), gt_hex(w.contact));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "the counter wraps";
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
    }
}

// The set-up's inner entries: by kind from the directory (R0 = 76, R4 = the directory), a case's call of
// R3, the set-up's end; and the display and the removal entered with the routine's frame.
TEST(St261Actor, SetUpDisplayAndRemovalEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        calls routines;
    };
    // An address that belongs to no kind's set-up, so a call to it can only have come from the R3
    // given below.
    const uint32_t R = 0x06071230;
    const row rows[] = {
        {"by kind from the directory, kind 85", 0x06098276, {{game::F_0606F474, 0x06098630}}},
        {"a case's call of R3", 0x06098524, {{R, 0x06098528}, {game::F_0606F474, 0x06098630}}},
        {"the set-up's end", 0x06098582, {{game::F_0606F474, 0x06098630}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Kind 85 lies past the end of the set-up table, so the first row goes from the directory
        // straight to the closing routine with no case between.
        actor_rig r(85, 0);
        r.f.stub(R, [](sh2_ctx &c) { c.r[4] = 0; });
        // A directory entry is 16 bytes and its third word is the one the set-up stores as the
        // actor's boxes. Only the entry at 0x06098276 lies ahead of that step, so the other two
        // rows leave the field unchecked.
        r.f.put32(game::RES_DIR + 16 * 85 + 8, 0x00230000);
        r.f.c.r[0] = act::ANIM;
        r.f.c.r[4] = game::RES_DIR;
        r.f.c.r[3] = R;
        r.enter(w.entry);
        r.expect_returned();
        // Here the full call log is compared, not a selection of routines, so any extra call fails
        // the row.
        calls got;
        for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, w.routines);
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        if (w.entry == 0x06098276) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "00230000");
        }
    }
    {
        SCOPED_TRACE("the display by R3's facing");
        actor_rig r;
        r.f.put8(A + act::FRAME_FLIP, 1);
        // R3 is filled to all 32 bits to exercise the mask: 1 ^ 0xFFFFFFFF shifted left by 4 ends
        // in 0xFFE0, and only the mask 0xFF0 brings it down to 0x0FE0.
        r.f.c.r[3] = 0xFFFFFFFFu, r.f.c.r[5] = r.f.c.r[6] = A;
        r.enter(0x060993B8);
        r.expect_returned();
        EXPECT_EQ(gt_hex(r.f.get16(A + act::FLIP)), "00000FE0") << "(1 ^ 0xFF) << 4, within 0xFF0";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
    }
    {
        SCOPED_TRACE("the removal");
        actor_rig r(84, 3);
        // The slot's pointer has to be nonzero beforehand, or finding 0 there after the removal
        // would prove nothing. No return through the frame is checked for this entry.
        r.f.put32(k0::STORY_ACTORS + 4 * stage_actor_cases::SLOT, A);
        r.enter(0x0609944C);
        EXPECT_EQ(r.f.get32(k0::STORY_ACTORS + 4 * stage_actor_cases::SLOT), 0u);
        EXPECT_EQ(r.count(k0::F_060093FA), 1u);
    }
}

}  // namespace
