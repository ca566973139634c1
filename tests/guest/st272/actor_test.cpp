// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st272/st272.h"
#include "runtime.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Interpreted cases call this address. The tests here never stub it: allow_miss lets the call go
// unanswered while it is still recorded, so it can stand in the expected lists with its return
// point.
constexpr uint32_t EMPTY = st272::EMPTY_STEP;
// Case values are byte offsets from these bases. A case's first call returns 6 bytes past the
// start of the case and its second 12 past, so set-up case 186 gives SB + 192 and step case 184
// gives S + 190 and S + 196.
constexpr uint32_t SB = st272::SETUP_BASE, P = st272::PRE_BASE, S = st272::STEP_BASE;
// Bit 7 of the slot's party byte decides between the two: 0x80 and 0xFF go with COMPUTER and
// F_0606F474, while 0x00, 0x01, 0x02 and 0x7F go with PLAYER and F_0606F0E8.
constexpr uint32_t COMPUTER = 0x060985F2, PLAYER = 0x060985FA;  // the attributes' return points

// The ret_ members say where a call comes back to inside the routine, not which routine is called.
// They are tied to this module's code layout, as are the return points in the rows below.
// Designated initialisers must keep the order in which the members are declared.
const stage_actor ST272 = {
    .m = &st272_module,
    .runtime = st272_runtime,
    .entry = st272::F_0609817C,
    .empty = EMPTY,
    .setup_cases = st272::SETUP_CASES,
    .pre_cases = st272::PRE_CASES,
    .step_cases = st272::STEP_CASES,
    .setup_base = SB,
    .pre_base = P,
    .step_base = S,
    .scale_case = 558,
    .scale_routine = st272::F_060A0C20,
    .ret_object = 0x060981F8,
    .ret_release_draw = 0x06099440,
    .ret_mod16 = 0x06098654,
    .ret_mod24 = 0x060986C0,
    .ret_sound = 0x060986CA,
    .ret_spawn = 0x06098770,
    .ret_pad = 0x06098814,
    .ret_divide_x = 0x0609861A,
    .ret_divide_y = 0x0609862E,
    .ret_timers = 0x06098D8E,
    .ret_checks = 0x06098D94,
    .ret_load = 0x060992EE,
    .ret_boxes = 0x06098C6E,
    .ret_place = 0x060993A4,
};

// State 1 is where the set-up ends, so a default rig starts with an actor already set up. Kind 84
// has no per-frame pair and only the common motion step, which keeps other calls out of the
// record. Pass state 0 to test the set-up, 2 or 3 for the way to removal.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t state = 1) : rig(ST272, kind, state) {}
};

namespace cases = stage_actor_cases;

// The tests below carry the same suite name, so none of them may reuse the name of a test this
// macro defines.
STAGE_ACTOR_SHARED_TESTS(St272Actor, ST272)

TEST(St272Actor, SetUpByKindAndSlot) {
    // Kinds 84 and 85 bracket the end of the case table. Kind 84 still reaches its case, while 85
    // and 255 expect no case call although their rows name case 186, which kind 3 does run. The
    // attributes are expected in every row, even where no case routine is called.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, SB + 192, 0x80, game::F_0606F474, COMPUTER},
        {"case 296, a shared set-up", 4, 296, st272::F_0609F520, SB + 302, 0x00, game::F_0606F0E8, PLAYER},
        {"case 598, the kinds 55 and 57", 5, 598, st272::F_0609A08C, SB + 604, 0xFF, game::F_0606F474,
         COMPUTER},
        {"case 758, the stationary kind", 6, 758, st272::F_060A2F36, SB + 764, 0x7F, game::F_0606F0E8,
         PLAYER},
        {"case 872, then the join", 7, 872, st272::F_060A2C80, SB + 878, 0x01, game::F_0606F0E8, PLAYER},
        {"GAME's 668", 10, 668, game::F_0608403C, SB + 674, 0x80, game::F_0606F474, COMPUTER},
        {"an interpreted case", 11, 698, EMPTY, SB + 704, 0x7F, game::F_0606F0E8, PLAYER},
        {"the last interpreted case", 12, 728, EMPTY, SB + 734, 0x80, game::F_0606F474, COMPUTER},
        {"case 878: nothing called", 13, 878, 0, 0, 0x80, game::F_0606F474, COMPUTER},
        {"kind 84 is still in the table", 84, 588, game::F_0608A8E4, SB + 594, 0x80, game::F_0606F474,
         COMPUTER},
        {"kind 85: no case", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, PLAYER},
        {"kind 255: no case", 255, 186, 0, 0, 0x80, game::F_0606F474, COMPUTER},
    };
    cases::set_up_by_kind_and_slot(ST272, rows);
}

// Each row gives a kind, its per-frame case, its motion case and the calls expected from both, in
// order, per-frame calls first. Case 1020 makes one call, which returns at P + 1026; that is also
// where case 1026 starts, so that case runs nothing.
TEST(St272Actor, KindTables) {
    const uint32_t COMMON = S + 1322;  // the common motion step's return point (case 1316)
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame pair, the common motion", 84, 0, 0, {{game::F_0606943C, COMMON}}},
        {"kind 200 likewise", 200, 0, 0, {{game::F_0606943C, COMMON}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the second own kind", 3, 336, 360, {{st272::F_060A06E8, P + 342}, {st272::F_060A00A4, P + 348},
                                              {st272::F_060A0624, S + 366}, {st272::F_060A067E, S + 372}}},
        {"the third own kind", 4, 722, 752, {{st272::F_060A216A, P + 728}, {st272::F_060A1CB0, P + 734},
                                             {st272::F_060A2090, S + 758}, {st272::F_060A2108, S + 764}}},
        {"the first own kind", 5, 786, 816, {{st272::F_0609D35C, P + 792}, {st272::F_0609C1F0, P + 798},
                                             {st272::F_0609C9A8, S + 822}, {st272::F_0609CA12, S + 828}}},
        {"the empty routine and a stage kind's motion", 6, 1010, 1040, {{st272::F_060A2C7C, P + 1016},
                                                                        {st272::F_060A2C64, S + 1046}}},
        {"the stationary kind", 7, 1020, 1050, {{st272::F_060A3190, P + 1026}, {st272::F_060A2F6C, S + 1056}}},
        {"per-frame 1026 runs none, motion 1316 only the common step", 9, 1026, 1316, {{game::F_0606943C, COMMON}}},
        {"interpreted twice and twice", 10, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once and twice (584, 1024)", 11, 584, 1024, {{EMPTY, P + 590}, {EMPTY, S + 1030}, {EMPTY, S + 1036}}},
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
        {"interpreted twice (994, 1008)", 19, 994, 1008, {{EMPTY, P + 1000}, {EMPTY, P + 1006}, {EMPTY, S + 1014}, {EMPTY, S + 1020}}},
    };
    // clang-format on
    cases::kind_tables(ST272, rows);
}

// Entries inside the kind cases, entered with the routine's frame and registers: each runs the rest of
// its case, the sub-step's end and the rest of the frame, and returns through the frame.
TEST(St272Actor, CaseEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        // The offset into a case tells which registers matter. At + 2 and + 8 stand the two calls,
        // which need their target in R2 or R3; + 4 is the first call's delay slot, so only the
        // second call follows; + 12 is the end. Case 608 starts at 0x06099018, so S is 0x06098DB8,
        // and 0x06098E92 is S + 218: case 216 at its first call.
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;  // besides the sub-step loop's own
        bool per_frame;  // a per-frame case: the whole sub-step loop follows
    };
    // A target that these cases would not load themselves, so seeing it called proves the register
    // was used. Case 752, for example, loads F_060A2090 for its first call when it is run from the
    // start.
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"per-frame case 188's second call, to R3", 0x060988FC, 0, R, {{R, P + 200}}, true},
        {"per-frame case 288 from its first call, to R3", 0x0609895A, 0, R, {{R, P + 294}, {EMPTY, P + 300}}, true},
        {"case 216 from its first call, to R3", 0x06098E92, 0, R, {{R, S + 222}, {EMPTY, S + 228}}, false},
        {"case 344's second call", 0x06098F14, 0, 0, {{EMPTY, S + 356}}, false},
        {"case 544's second call, to R3", 0x06098FE0, 0, R, {{R, S + 556}}, false},
        {"case 608 whole", 0x06099018, 0, 0, {{EMPTY, S + 614}, {EMPTY, S + 620}}, false},
        {"case 688's end", 0x06099074, 0, 0, {}, false},
        {"case 752 from its first call, to R3", 0x060990AA, 0, R, {{R, S + 758}, {st272::F_060A2108, S + 764}}, false},
        {"case 816's second call", 0x060990EC, 0, 0, {{st272::F_0609CA12, S + 828}}, false},
        {"case 880 whole, after 864's idle slot", 0x06099126, 0, 0, {{EMPTY, S + 886}, {EMPTY, S + 892}}, false},
        {"case 976's second call, to R2", 0x06099190, R, 0, {{R, S + 988}}, false},
        {"case 976's end", 0x06099194, 0, 0, {}, false},
        {"case 1040's call, to R3", 0x060991CA, 0, R, {{R, S + 1046}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // Overwriting R4 makes the stub behave like a routine that keeps no argument register.
            // The code after the call has to load the actor's address again, or the stores checked
            // below would miss the record.
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        // A non-zero mark, so that a cleared byte can be told from one left alone.
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, 100);  // no further sub-step in this frame
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.count(game::F_0606CF74), 0u) << "the entry is past the decay";
        EXPECT_EQ(r.count(game::F_0606943C), 0u) << "no other case runs";
        // A per-frame entry comes before the loop, and with SUBSTEP at 100 the loop has no
        // sub-step to run: nothing is loaded, CHECKS keeps 0x33 and TICKS stays 1. A step case is
        // already inside a sub-step, so that one is finished and TICKS goes from 1 to 2.
        EXPECT_EQ(r.count(game::F_0606D6DE), w.per_frame ? 0u : 1u) << "the frame loaded once after a case";
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.per_frame ? 0x33u : 0u) << "a sub-step case's end clears them";
        EXPECT_EQ(r.f.get16(A + act::TICKS), w.per_frame ? 1u : 2u) << "the sub-step counted (from 1)";
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 70u) << "then the budget's end";
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The sub-step's entries past the frame load: 060992EC is the load's delay slot (R4 raised to the
// animation block, no load made); 06099336 applies the frame's displacement when T is set.
TEST(St272Actor, SubStepEntriesPastTheLoad) {
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        uint16_t timer, pause;
        uint8_t hit, facing;
        bool marked;
        // X has its whole part in the upper 16 bits, so a displacement of 4 adds 0x00040000:
        // 0x0050 becomes 0x0054, or 0x004C when facing left. The move does not depend on the hit
        // byte, as the second row shows; only the contact mark does.
        uint32_t x;  // X after the displacement of 4 (mirrored by the facing)
    };
    const row rows[] = {
        {"060992EC on a frame's first tick", 0x060992EC, false, 0, 0, 1, 0, true, 0x00540000},
        {"060992EC facing left: mirrored, moved left", 0x060992EC, false, 0, 0, 0, 1, false, 0x004C0000},
        {"060992EC mid frame: no mark, no move", 0x060992EC, false, 3, 0, 1, 0, false, 0x00500000},
        {"060992EC shaking: no mark, no move", 0x060992EC, false, 0, 2, 1, 0, false, 0x00500000},
        {"06099336 with T set: moved", 0x06099336, true, 0, 0, 1, 0, false, 0x00540000},
        {"06099336 with T clear: not moved", 0x06099336, false, 0, 0, 1, 0, false, 0x00500000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put8(A + act::FRAME_DX, 4);
        r.f.put8(A + act::FRAME_HIT, w.hit);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::PAUSE, w.pause);
        r.f.put32(A + act::X, 0x00500000);
        // Any value but -1 serves here, since the mark stores 0xFFFFFFFF. The rows entered at
        // 06099336 keep the 7 even with the hit byte set, because the marking lies before that
        // entry.
        r.f.put32(A + act::CONTACT, 7);
        r.f.put16(A + act::SUBSTEP, 100);
        // The highest count before the wrap: the sub-step's end adds one and keeps ten bits, so
        // 1024 becomes 0.
        r.f.put16(A + act::TICKS, 1023);
        r.f.put8(A + act::REACTION, 7);
        // The routine's frame and registers, one sub-step begun (R10 = 1), T as the row gives it.
        for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        // Taken after the nine pushes, because expect_returned measures the unwinding from the top
        // of the frame. The last word pushed, 0xA5A50000, is on top, and the PR to return to is
        // the one after it, 0xA5A50001.
        r.sp = r.f.c.r[15];
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 1;
        r.f.c.r[10] = 1, r.f.c.r[9] = 32, r.f.c.r[8] = k0::STORY_EVENT;
        r.f.c.r[4] = A;
        // T is an input of the entry at 06099336, which comes after the test that would have set
        // it, so it is given here just before the run.
        r.f.c.t = w.t;
        r.f.run_raw(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.f.get32(A + act::CONTACT), w.marked ? 0xFFFFFFFFu : 7u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 0u) << "past the frame load";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 70u);
    }
}

// The set-up's entries: 0609820C the frame fields and the kind's directory entry and case; 06098524 the
// idle slot before case 698 (that case whole); 060985E4 the attributes only. Each ends in state 1.
TEST(St272Actor, SetUpEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t party;
        calls routines;
    };
    const row rows[] = {
        {"the frame fields and the kind's case, a player",
         0x0609820C,
         0x00,
         {{st272::F_0609F520, SB + 302}, {game::F_0606F0E8, PLAYER}}},
        {"case 698 whole, a computer", 0x06098524, 0x80, {{EMPTY, SB + 704}, {game::F_0606F474, COMPUTER}}},
        {"the attributes of a computer", 0x060985E4, 0x80, {{game::F_0606F474, COMPUTER}}},
        {"the attributes of a player", 0x060985E4, 0x02, {{game::F_0606F0E8, PLAYER}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(4, 0);
        r.f.allow_miss(EMPTY);
        // The case table holds one 16-bit word a kind, so kind 4 is at + 8.
        r.f.put16(st272::SETUP_CASES + 8, 296);
        // Directory entries are 16 bytes a kind, which puts kind 4 at + 64. The longword at + 4 of
        // the entry is the one expected in ANIM.
        r.f.put32(game::RES_DIR + 16 * 4 + 4, 0x00220000);
        r.f.put32(game::RES_DIR + 16 * 4 + 8, 0x00230000);
        r.f.put32(stage_actor_cases::PARAMS + 60, 0x0000BEEF);
        r.f.put8(k0::STORY_PARTY + stage_actor_cases::SLOT, w.party);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // The attribute routines are left as the rig has them and EMPTY is allowed to miss, so
            // just the kind's own routine needs a stub.
            if (a != game::F_0606F0E8 && a != game::F_0606F474 && a != EMPTY) r.f.stub(a);
        }
        r.f.c.r[11] = 0x100;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        const bool fields = w.entry == 0x0609820C;
        EXPECT_EQ(r.f.get32(A + act::ANIM), fields ? 0x00220000u : 0u) << "the kind's directory entry";
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), fields ? 0xFFFFu : 0u);
        EXPECT_EQ(r.f.get8(A + act::FRAME_LEN), fields ? 8u : 0u);
        // The low half of the longword at PARAMS + 60. Its store lies between case 698 and the
        // attributes, so the entry at 060985E4 is the only one that skips it.
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), w.entry == 0x060985E4 ? 0u : 0xBEEFu);
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        EXPECT_EQ(r.count(k0::F_06005C04), 0u) << "past the display record's defaults";
    }
}

// The points' recovery entered at 0609864E with its own tick count (R4) and remainder routine (R2).
TEST(St272Actor, RecoveryEntryTakesItsRegisters) {
    struct row {
        const char *name;
        uint32_t r4;
        // The gain is max / 64, rounded down, plus 1. A maximum of 100 gives 2, so 10 becomes 12
        // and 99 stops at 100 instead of reaching 101; a maximum of 63 gives 0 + 1, so 5 becomes
        // 6.
        int16_t stun, max;
        int16_t after;
    };
    const row rows[] = {
        {"R4 a multiple of 16: a 64th of 100 plus one", 32, 10, 100, 12},
        {"R4 off the step", 33, 10, 100, 10},
        {"capped at the maximum", 16, 99, 100, 100},
        {"a maximum of 63 gives 1", 48, 5, 63, 6},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        // One is not a multiple of 16, so the rows that recover would fail if the count came from
        // the record.
        r.f.put16(A + act::TICKS, 1);  // the entry counts R4, not the record
        r.f.put16(A + act::STUN, (uint16_t)w.stun);
        r.f.put16(A + act::STUN_MAX, (uint16_t)w.max);
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.r[2] = k0::F_0601B7A4;
        r.f.c.r[4] = w.r4;
        r.enter(0x0609864E);
        r.expect_returned();
        EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), w.after);
        EXPECT_EQ(r.count(game::F_0606D044), 1u) << "then the bounds and the rest of the frame";
    }
}

// The display's entries: 06099380 with its own facing (R3) and blocks (R5, R6); 060993B8 the bounds past
// the left one; then the state advance, the removal and the extra pop before the common return.
TEST(St272Actor, DisplayStateAndRemovalEntries) {
    actor_rig a;
    a.f.put8(A + act::FACING, 0);
    a.f.put8(A + act::FRAME_FLIP, 0x03);
    a.f.put8(A + act::BOX_PAT, 0x2A);
    a.f.put16(A + act::COLOUR, 0x1850);
    // R3 disagrees with the facing byte of 0 on purpose. R5 and R6 both come in as the bare record
    // address, and the placement call must see them as A + POS and A + ANIM.
    a.f.c.r[3] = 0xFFFFFFFFu, a.f.c.r[5] = A, a.f.c.r[6] = A;
    a.enter(0x06099380);
    EXPECT_EQ(gt_hex(a.f.get16(A + act::FLIP)), "00000FC0") << "the flip from R3, not the facing byte";
    EXPECT_EQ(a.f.get16(A + act::PATTERN), 0x2Au);
    EXPECT_EQ(a.f.get16(A + act::DRAW_WORD), 0x1850u);
    const auto place = calls_to(a.f, game::F_0606D2BC);
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(gt_hex(place[0].r[4]), gt_hex(A + act::DRAW));
    EXPECT_EQ(gt_hex(place[0].r[5]), gt_hex(A + act::POS));
    EXPECT_EQ(gt_hex(place[0].r[6]), gt_hex(A + act::ANIM));
    EXPECT_EQ(a.count(k0::F_0600F0A8), 1u);

    struct row {
        const char *name;
        int16_t x, y;
        // The extra width moves the right edge from 384 to 384 + 53 = 437, which is itself
        // outside, so 436 is the last X drawn. It also moves the top bound from -64 to -117, which
        // lets Y = -100 through; the bottom stays at 480.
        int wide;
        bool drawn;
    };
    const row rows[] = {
        {"inside", 100, 100, 0, true},
        {"X at the right edge", 384, 100, 0, false},
        {"X at the widened right edge", 437, 100, 53, false},
        {"X just inside it", 436, 100, 53, true},
        {"the left bound is not tested again", -500, 100, 0, true},
        {"Y on the top bound", 100, -64, 0, false},
        {"Y inside the widened top bound", 100, -100, 53, true},
        {"Y at the bottom, never widened", 100, 480, 53, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        const int saved = sh2_wide_x;
        // This is a global shared with the other tests, so it is put back right after the run,
        // before anything is checked.
        sh2_wide_x = w.wide;
        r.f.put16(A + act::SCREEN_X, (uint16_t)w.x);
        r.f.put16(A + act::SCREEN_Y, (uint16_t)w.y);
        r.enter(0x060993B8);
        sh2_wide_x = saved;
        if (!w.drawn) r.expect_returned();
        EXPECT_EQ(r.count(k0::F_0600F0A8), w.drawn ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606D2BC), 0u) << "past the placement";
    }
    actor_rig n(84, 2);
    n.enter(0x060993E4);
    n.expect_returned();
    EXPECT_EQ(n.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(n.f.calls.empty());

    actor_rig d(84, 3);
    d.enter(0x06099414);
    // The count is asserted because calls[1] is read next. That second call is a jump made after
    // all nine words are popped, hence the stack at sp + 36 and a PR taken from the frame.
    ASSERT_EQ(d.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(d.f.calls[1].addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(d.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
    EXPECT_EQ(gt_hex(d.f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(d.f.c.r[15]), gt_hex(d.sp + 36));

    actor_rig p;
    for (int k = 8; k >= 0; --k) p.f.push_arg(0xA5A50000u + k);
    // One word more than the frame, on top of it. The entry has to drop it first, so sp is set 4
    // past it, at the frame proper; if it stayed, every register would be popped one word off.
    p.f.push_arg(0x0BADF00Du);
    p.sp = p.f.c.r[15] + 4;
    p.f.run_raw(0x0609944C);
    p.expect_returned();
    EXPECT_TRUE(p.f.calls.empty());
}

// The loop's registers as the kind's routines see them: R10 counts the frame's sub-steps from 1, R9 = 32,
// R8 = the event byte's address, R11 = the facing mask 1, R12 = -1, R13 = 0.
TEST(St272Actor, KindRoutinesSeeTheLoopsRegisters) {
    // Kind 84 calls the common motion step once a sub-step, so the registers recorded at those
    // calls sample each pass of the loop.
    actor_rig r;
    r.f.put8(A + act::SPEED, 255);
    r.run();
    const auto steps = calls_to(r.f, game::F_0606943C);
    ASSERT_EQ(steps.size(), 5u);
    for (size_t n = 0; n < steps.size(); ++n) {
        EXPECT_EQ(steps[n].r[10], n + 1);
        EXPECT_EQ(steps[n].r[9], 32u);
        EXPECT_EQ(gt_hex(steps[n].r[8]), gt_hex(k0::STORY_EVENT));
        EXPECT_EQ(steps[n].r[11], 1u);
        EXPECT_EQ(steps[n].r[12], 0xFFFFFFFFu);
        EXPECT_EQ(steps[n].r[13], 0u);
        EXPECT_EQ(gt_hex(steps[n].r[14]), gt_hex(A));
    }
    // Five sub-steps at R9's 32 make 160, which is 3 more than the frame's 157; four would make
    // only 128.
    EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 3u) << "157 a frame: five sub-steps, 3 carried";
}

}  // namespace
