// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st082/st082.h"
#include "st082_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Feeds this stage's addresses and case tables to the shared actor-routine tests, then enters the
// routine at inner points. The shared tests take everything from one descriptor, ST082. The table
// tests give a kind its case numbers and expect particular routines to be called from particular
// return addresses. The inner-entry tests set up registers and actor fields, run to the routine's
// end and check that the rest of the frame still took place, which depends on the frame and
// registers matching what the code expects at that point.
constexpr uint32_t EMPTY = st082::EMPTY_STEP;
// Case numbers are byte distances from these bases, and a call sequence takes 6 bytes. The first
// call of a case therefore returns to base + case + 6 and the second to base + case + 12: step
// case 592 gives S + 598 and S + 604.
constexpr uint32_t SB = st082::SETUP_BASE, P = st082::PRE_BASE, S = st082::STEP_BASE;

// The ret_ members are return addresses inside this module, by which the shared cases tell apart
// calls to the same engine function. They must be changed together with the entry if the module's
// addresses change. Case 366 is named with its routine, F_060A3F00, because it is the one that
// sets the scale.
const stage_actor ST082 = {
    .m = &st082_module,
    .runtime = st082_runtime,
    .entry = st082::F_060981E8,
    .empty = EMPTY,
    .setup_cases = st082::SETUP_CASES,
    .pre_cases = st082::PRE_CASES,
    .step_cases = st082::STEP_CASES,
    .setup_base = SB,
    .pre_base = P,
    .step_base = S,
    .scale_case = 366,
    .scale_routine = st082::F_060A3F00,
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

// The default kind, 84, is the last one in the tables and runs only the common motion; state 1
// means the set-up is already done, so a test goes straight to the frame. Set-up tests pass state
// 0.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t state = 1) : rig(ST082, kind, state) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St082Actor, ST082)

TEST(St082Actor, SetUpByKindAndSlot) {
    // The set-up ends in one of two calls, chosen by bit 7 of the slot's byte: 0x80 and 0xFF give
    // F_0606F474 returning to COMPUTER, while 0x00, 0x03 and 0x7F give F_0606F0E8 returning to
    // PLAYER.
    const uint32_t COMPUTER = 0x06098670, PLAYER = 0x0609867C;
    // A row holds the kind, its set-up case, the routine and return address, the slot's byte, and
    // the closing call. Zero for the routine means that none runs. Kind 85 is given case 186,
    // which works for kind 3, yet nothing is called: the kind is checked against the table's end
    // before its entry is used.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, SB + 192, 0x80, game::F_0606F474, COMPUTER},
        {"case 296's shared set-up", 4, 296, st082::F_0609D488, SB + 302, 0x03, game::F_0606F0E8, PLAYER},
        {"case 366, the stage's own", 5, 366, st082::F_060A3F00, SB + 372, 0xFF, game::F_0606F474, COMPUTER},
        {"case 406", 6, 406, st082::F_0609EB88, SB + 412, 0x00, game::F_0606F0E8, PLAYER},
        {"case 588", 7, 588, game::F_0608A8E4, SB + 594, 0x80, game::F_0606F474, COMPUTER},
        {"case 758 (the start position's set-up)", 8, 758, st082::F_060A3C46, SB + 764, 0x80,
         game::F_0606F474, COMPUTER},
        {"case 872", 9, 872, st082::F_060A3990, SB + 878, 0x80, game::F_0606F474, COMPUTER},
        {"an interpreted case", 10, 728, EMPTY, SB + 734, 0x7F, game::F_0606F0E8, PLAYER},
        {"case 878: nothing stored", 11, 878, 0, 0, 0x80, game::F_0606F474, COMPUTER},
        {"kind 84 is still in the table", 84, 738, st082::F_060A363C, SB + 744, 0x80, game::F_0606F474,
         COMPUTER},
        {"kind 85: only the end", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, PLAYER},
    };
    cases::set_up_by_kind_and_slot(ST082, rows);
}

// A row gives the kind, its per-frame case, its motion case and the calls in order. The P
// addresses come from the per-frame switch and the S addresses from the sub-step loop, so the
// order also shows that per-frame work comes first. Case 1026 calls nothing and 1316 is the common
// step at S + 1322, which kind 84 reaches as well.
TEST(St082Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame pair, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the kind of cases 336 and 360", 3, 336, 360, {{st082::F_0609E650, P + 342}, {st082::F_0609E00C, P + 348},
                                                        {st082::F_0609E58C, S + 366}, {st082::F_0609E5E6, S + 372}}},
        {"the kind of cases 568 and 592", 4, 568, 592, {{st082::F_060A4758, P + 574}, {st082::F_060A4248, P + 580},
                                                        {st082::F_060A4640, S + 598}, {st082::F_060A46F0, S + 604}}},
        {"the kind of cases 626 and 656", 5, 626, 656, {{st082::F_060A2B52, P + 632}, {st082::F_060A23D2, P + 638},
                                                        {st082::F_060A294C, S + 662}, {st082::F_060A29AE, S + 668}}},
        {"the per-frame step 1020, motion 1040", 6, 1020, 1040, {{st082::F_060A3EA0, P + 1026}, {st082::F_060A3974, S + 1046}}},
        {"the empty per-frame 1010, the only sub-step routine 1050", 7, 1010, 1050,
         {{st082::F_060A398C, P + 1016}, {st082::F_060A3C7C, S + 1056}}},
        {"the last named cases", 8, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                               {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"per-frame 1026 runs none, motion 1316 only the common step", 9, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"interpreted twice and twice", 10, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once, then twice", 11, 584, 1024, {{EMPTY, P + 590}, {EMPTY, S + 1030}, {EMPTY, S + 1036}}},
        {"GAME's 770 and 800", 12, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                              {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
    };
    // clang-format on
    cases::kind_tables(ST082, rows);
}

// Entries inside the motion cases and the loop, entered with the routine's frame and registers: each
// runs the rest of its case, then the rest of the frame, and returns through the frame.
TEST(St082Actor, MotionEntriesInsideTheRoutine) {
    // One entry address with the registers it needs there. An entry that begins after the load of
    // a call's target takes the target from R2 or R3; an entry at the start of a call sequence
    // leaves both at 0.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;  // besides the sub-step loop's own
        uint8_t checks;  // +273 seen by the first stubbed routine (0xFF: none runs)
        uint16_t delay = 0;
    };
    // Serves as the target passed in R2 or R3, and is also the real second routine of case 928, so
    // one stubbed address covers both kinds of row.
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"case 232's second call, to R3", 0x06098F14, 0, R, {{R, S + 232 + 12}}, 0x33},
        {"case 312 from its first call, to R3", 0x06098F5E, 0, R, {{R, S + 312 + 6}, {EMPTY, S + 312 + 12}}, 0x33},
        {"case 376's end", 0x06098FA8, 0, 0, {}, 0xFF},
        {"case 592, whole", 0x06099074, 0, 0, {{st082::F_060A4640, 0x0609907A}, {st082::F_060A46F0, 0x06099080}}, 0x33},
        {"case 640's second call", 0x060990AA, 0, 0, {{EMPTY, 0x060990B0}}, 0xFF},
        {"case 704's second call, to R3", 0x060990EC, 0, R, {{R, S + 704 + 12}}, 0x33},
        {"case 768 from its first call, to R2", 0x06099126, R, 0, {{R, S + 768 + 6}, {EMPTY, S + 768 + 12}}, 0x33},
        {"case 864's end", 0x06099190, 0, 0, {}, 0xFF},
        {"case 880, whole", 0x06099194, 0, 0, {{EMPTY, 0x0609919A}, {EMPTY, 0x060991A0}}, 0xFF},
        {"case 928's second call", 0x060991CA, 0, 0, {{R, S + 928 + 12}}, 0x33},
        {"case 976's second call, to R2", 0x060991FC, R, 0, {{R, S + 976 + 12}}, 0x33},
        {"case 1040's call, to R3", 0x06099236, 0, R, {{R, S + 1040 + 6}}, 0x33},
        {"past the speed decay, no input delay: the frame's flags merged", 0x06098DF2, 0, 0, {{game::F_0606943C, S + 1322}}, 0x73},
        {"past the speed decay, input delay 5: no merge", 0x06098DF2, 0, 0, {{game::F_0606943C, S + 1322}}, 0x33, 5},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        // Stays 0xFF when no stubbed routine runs. EMPTY gets no stub, so rows that call only
        // EMPTY expect 0xFF as well.
        uint8_t seen = 0xFF;
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY)
                r.f.stub(a, [&](sh2_ctx &c) {
                    // Recorded on the first routine only and during the call, because the flags
                    // are back at 0 by the end of the frame.
                    if (seen == 0xFF) seen = r.f.get8(A + act::CHECKS);
                    // Spoils R4 as a real callee may, so the next call of the case has to load the
                    // actor again.
                    c.r[4] = 0xDEAD;
                });
        }
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put8(A + act::FRAME_CHECK, 0x40);
        r.f.put16(A + act::INPUT_DELAY, w.delay);
        // 100 is above the loop's threshold, so the loop ends after the entered case and the calls
        // counted below belong to a single pass.
        r.f.put16(A + act::SUBSTEP, 100);  // no further sub-step in this frame
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(seen, w.checks);
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.count(game::F_0606CF74), 0u) << "the entry is past the decay";
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the motion join clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// Past a per-frame case the sub-step loop starts afresh: R9 = 32, R10 = 0, then full sub-steps; the
// threshold entry takes the speed byte from R4.
TEST(St082Actor, LoopEntries) {
    actor_rig r;
    r.f.put8(A + act::FRAME_HIT, 1);
    r.f.c.r[10] = 7, r.f.c.r[9] = 0;
    // The frame is built by hand here so that R10 = 7 and R9 = 0 are in place at the entry. Both
    // are wrong for the loop; the counter and contact checks below hold only if the entry sets
    // them afresh.
    for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
    r.sp = r.f.c.r[15];
    r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 1;
    r.f.c.r[10] = 7, r.f.c.r[9] = 0, r.f.c.r[8] = k0::STORY_EVENT;
    r.f.run_raw(0x0609895A);
    r.expect_returned();
    EXPECT_EQ(r.count(game::F_0606CF74), 1u);
    EXPECT_EQ(r.count(game::F_0606943C), 1u);
    // The counter starts at 0, below 30, so a sub-step runs and adds 32; 32 is past the threshold,
    // and the exit subtracts 30, leaving 2.
    EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 2u) << "one sub-step of 32 against the threshold 30";
    EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), "FFFFFFFF") << "R10 counted the sub-step";
    // 06098DB8 with R4 = 68 as the speed: the first threshold 64 lets a counter of 40 run a sub-step
    // (the byte +270, 0, would give 30 and none); the next test reads the byte: 72 - 30.
    actor_rig t;
    // 40 lies between the two thresholds, 30 for speed 0 and 64 for speed 68, so whether a
    // sub-step runs shows which speed the first test used.
    t.f.put16(A + act::SUBSTEP, 40);
    t.f.c.r[4] = 68;
    t.enter(0x06098DB8);
    t.expect_returned();
    EXPECT_EQ(t.count(game::F_0606D66E), 1u);
    // 40 + 32 = 72 after the sub-step, then 72 - 30 = 42.
    EXPECT_EQ(t.f.get16(A + act::SUBSTEP), 42u);
}

// The set-up's entries: the type switch (R0 = 184, R3 = 8, R4 = the directory), case 588, the end of
// the set-up and its store at R0; each ends in state 1.
TEST(St082Actor, SetUpEntries) {
    // An entry into the set-up and the set-up routine expected from there on; an empty list means
    // that the entry is already past the type switch.
    struct row {
        const char *name;
        uint32_t entry;
        calls routines;
    };
    const row rows[] = {
        {"the type switch, kind 4's case 366", 0x06098276, {{st082::F_060A3F00, SB + 372}}},
        {"case 588", 0x06098524, {{game::F_0608A8E4, SB + 594}}},
        {"the end of the set-up", 0x06098582, {}},
        {"the store of R2 at R0", 0x0609864E, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(4, 0);
        // The case table has 16-bit entries, so kind 4 is at +8. The resource directory has 16
        // bytes per kind, and its second word is the animation address.
        r.f.put16(st082::SETUP_CASES + 8, 366);
        r.f.put32(game::RES_DIR + 16 * 4 + 4, 0x00220000);
        r.f.put32(stage_actor_cases::PARAMS + 60, 0x0000BEEF);
        r.f.put8(k0::STORY_PARTY + stage_actor_cases::SLOT, 0x80);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            r.f.stub(a);
        }
        // The entry at the store needs the field's offset in R0 and the value in R2. The other
        // entries get 184, the counter's offset, which only the type switch uses.
        const bool tail = w.entry == 0x0609864E;
        r.f.c.r[0] = tail ? act::RESPONSE : act::SUBSTEP;
        r.f.c.r[2] = 0x1234;
        r.f.c.r[3] = 8;
        r.f.c.r[4] = game::RES_DIR;
        // Not 0, so that the clearing by the type switch can be seen.
        r.f.put16(A + act::SUBSTEP, 9);
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        if (w.entry == 0x06098276) {
            EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 0u) << "R0 = 184";
            EXPECT_EQ(r.f.get8(A + act::FRAME_LEN), 8u) << "R3";
            EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "00220000") << "the kind's directory entry";
        }
        // Entered at the store, the field takes R2's 0x1234. From the earlier entries the value is
        // loaded from the parameters at +60 first, and its low half, 0xBEEF, is stored.
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), tail ? 0x1234u : 0xBEEFu);
        EXPECT_EQ(r.count(game::F_0606F474), 1u) << "the slot's computer bit";
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
}

// The sub-step tail's entries: the mirror from R3 (only bit 0 of the facing), the displacement at R0.
TEST(St082Actor, TailEntries) {
    // R3 holds the facing. The frame's X offset starts as 10 in both rows, and its sign afterwards
    // tells whether it was mirrored.
    struct row {
        const char *name;
        uint32_t r3;
        int16_t x_offset;
        uint32_t x;
    };
    // -1 has bit 0 set, so 10 becomes -10 and the step of 2 is taken to the left: 80.0 - 2.0 =
    // 78.0. For 2 the bit is clear, although the value is not zero, and X becomes 82.0.
    const row rows[] = {
        {"facing -1 mirrors", 0xFFFFFFFFu, -10, 0x004E0000},
        {"facing 2 does not", 2, 10, 0x00520000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig e;
        e.f.put16(A + act::FRAME_X, 10);
        e.f.put8(A + act::FRAME_DX, 2);
        // 0xFF is -1 as a signed byte, so the height goes from 5.0 to 4.0. The facing does not
        // affect this direction.
        e.f.put8(A + act::FRAME_DY, 0xFF);
        e.f.put32(A + act::X, 0x00500000);
        e.f.put32(A + act::HEIGHT, 0x00050000);
        e.f.put16(A + act::SUBSTEP, 100);
        e.f.put16(A + act::TICKS, 1023);
        e.f.put8(A + act::REACTION, 7);
        e.f.c.r[3] = w.r3;
        e.enter(0x06099380);
        e.expect_returned();
        EXPECT_EQ((int16_t)e.f.get16(A + act::FRAME_X), w.x_offset);
        EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(e.f.get32(A + act::HEIGHT)), "00040000");
        EXPECT_EQ(e.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
        EXPECT_EQ(e.f.get8(A + act::REACTION), 0u);
        // The entry is past the loop's addition, so only the exit's 30 is taken off: 100 - 30 =
        // 70.
        EXPECT_EQ(e.f.get16(A + act::SUBSTEP), 70u);
    }
    // 060993B8: R3 << 16 added at R0.
    actor_rig h;
    h.f.put16(A + act::SUBSTEP, 100);
    h.f.put32(A + act::HEIGHT, 0x00050000);
    // R3 is a whole number of units, -3, shifted into 16.16 before the addition: 5.0 - 3.0 = 2.0.
    // R0 chooses the field, here the height.
    h.f.c.r[0] = act::HEIGHT, h.f.c.r[3] = 0xFFFFFFFDu;
    h.enter(0x060993B8);
    h.expect_returned();
    EXPECT_EQ(gt_hex(h.f.get32(A + act::HEIGHT)), "00020000");
    EXPECT_EQ(h.count(game::F_0606D782), 1u);
}

}  // namespace
