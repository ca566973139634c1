// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
using stage_actor_cases::calls_of;
// The stage's actor routine is run whole through the shared cases, then entered at addresses
// inside it. A descriptor gives the shared cases this module's tables, routines and return
// addresses. For the inner entries, enter() builds the stack frame and registers the routine works
// with, so that its exit has something to pop. The checks rest mainly on the call log: which
// routine was called, in what order, with which PR and, for a closing jump, with which stack
// pointer.
constexpr uint32_t EMPTY = st032::F_060A6690;
// Case offsets count from these bases: P + 178 is a return address inside the case at offset 172.
constexpr uint32_t P = st032::PRE_BASE, S = st032::STEP_BASE;

// The run-time division and remainder of the kernel.
void st032_runtime(guest_fixture &f) {
    // Divisor in R0, dividend in R1, signed quotient back in R0. A divisor of 0 gives 0 here,
    // because the host's own division would be undefined.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    // Same registers; the remainder takes the dividend's sign, so -5 by 3 gives -2.
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// The ret_ values are the PR that a call carries, the address just after its delay slot, and have
// to match the module's code exactly. For example, ret_load, 0x060993CA, is the PR logged for the
// frame load F_0606D6DE.
const stage_actor ST032 = {
    .m = &st032_module,
    .runtime = st032_runtime,
    .entry = st032::F_06098258,
    .empty = EMPTY,
    .setup_cases = st032::SETUP_CASES,
    .pre_cases = st032::PRE_CASES,
    .step_cases = st032::STEP_CASES,
    .setup_base = st032::SETUP_BASE,
    .pre_base = P,
    .step_base = S,
    .scale_case = 296,
    .scale_routine = st032::F_0609C010,
    .ret_object = 0x060982C4,
    .ret_release_draw = 0x06099512,
    .ret_mod16 = 0x06098730,
    .ret_mod24 = 0x0609879C,
    .ret_sound = 0x060987A6,
    .ret_spawn = 0x06098852,
    .ret_pad = 0x060988DA,
    .ret_divide_x = 0x060986F4,
    .ret_divide_y = 0x0609870C,
    .ret_timers = 0x06098E5E,
    .ret_checks = 0x06098E64,
    .ret_load = 0x060993CA,
    .ret_boxes = 0x06099454,
    .ret_place = 0x06099488,
    .look2_word = 0x0188,
    .mirror_bits = 0x80,
};

STAGE_ACTOR_SHARED_TESTS(St032Actor, ST032)

TEST(St032Actor, SetUpByKindAndSlot) {
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8;
    const uint32_t J474 = 0x060986D4, J0E8 = 0x060986DE;
    const uint32_t B = st032::SETUP_BASE;
    // After the name come the kind, the offset of its set-up case, the routine and its return
    // address, then a byte whose top bit picks the closing call, and that call with its return
    // address. 0x80 and 0xFF lead to F474; 0x00, 0x03 and 0x7F lead to F0E8. A case at offset 186
    // returns at 186 + 6, hence B + 192. Kind 200 runs no set-up, whatever offset its row gives.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, B + 192, 0x80, F474, J474},
        {"a kind of the stage", 4, 296, st032::F_0609C010, B + 302, 0x03, F0E8, J0E8},
        {"a kind of the second half", 5, 758, st032::F_060A4C16, B + 764, 0xFF, F474, J474},
        {"an interpreted kind", 6, 196, EMPTY, B + 202, 0x00, F0E8, J0E8},
        {"case 568: the call of the entry 06098582", 7, 568, EMPTY, 0x06098586, 0x80, F474, J474},
        {"case 668: the entry 060985E4", 9, 668, game::F_0608403C, 0x060985EA, 0x00, F0E8, J0E8},
        {"the last case returns onto the continuation", 10, 872, st032::F_060A4960, 0x060986B6, 0x80, F474,
         J474},
        {"no set-up", 8, 878, 0, 0, 0x80, F474, J474},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, B + 192, 0x80, F474, J474},
        {"kind 200: only the end", 200, 186, 0, 0, 0x7F, F0E8, J0E8},
    };
    stage_actor_cases::set_up_by_kind_and_slot(ST032, rows);
}

TEST(St032Actor, KindTables) {
    // C is the common motion, reached by kinds outside the tables and by step offset 1316. A row
    // holds the kind, its pre offset, its step offset and the calls in order. A case's first call
    // returns at offset + 6 and its second at offset + 12, so 172 gives P + 178 and P + 184.
    const uint32_t C = game::F_0606943C, C_RET = 0x060993BE;
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no action step, the common motion", 84, 0, 0, {{C, C_RET}}},
        {"kind 255 (R0 = -1): the same", 255, 0, 0, {{C, C_RET}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"character A", 3, 336, 360, {{st032::F_0609D1D8, P + 342}, {st032::F_0609CB94, P + 348},
                                      {st032::F_0609D114, S + 366}, {st032::F_0609D16E, S + 372}}},
        {"a kind reacting commonly", 4, 204, 216, {{st032::F_060A519A, P + 210}, {st032::F_060A4F66, P + 216},
                                                   {st032::F_060A4EDE, S + 222}, {st032::F_060A4F2C, S + 228}}},
        {"the second half's cases", 5, 866, 896, {{st032::F_060A15DC, P + 872}, {st032::F_060A0F34, P + 878},
                                                  {st032::F_060A1510, S + 902}, {st032::F_060A157E, S + 908}}},
        {"one call each, 1010 and 1040", 6, 1010, 1040, {{st032::F_060A495C, P + 1016}, {st032::F_060A4944, S + 1046}}},
        {"one call each, 1020 and 1050", 7, 1020, 1050, {{st032::F_060A4E70, P + 1026}, {st032::F_060A4C4C, S + 1056}}},
        {"interpreted twice and twice", 8, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once, then the common motion", 9, 584, 1316, {{EMPTY, P + 590}, {C, C_RET}}},
        {"action step 1026 runs none", 10, 1026, 928, {{game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"kind 83, the table's last", 83, 898, 912, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                                     {game::F_0609075A, S + 918}, {game::F_06090812, S + 924}}},
    };
    // clang-format on
    stage_actor_cases::kind_tables(ST032, rows);
}

// Enters `entry` with the routine's frame pushed (its PR word 0xA5A50001) and its registers: R11 stays
// 0x100 in this routine.
void enter(stage_actor_cases::rig &r, uint32_t entry) {
    // Nine longs make a frame of 36 bytes, so a balanced exit leaves R15 at sp + 36. The PR word
    // is the last but one pushed and lies at sp + 4.
    for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
    r.sp = r.f.c.r[15];
    // R8 to R14 are overwritten here, so a caller can pass values of its own only in R0 to R7.
    r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 0x100;
    r.f.c.r[10] = 0, r.f.c.r[9] = 32, r.f.c.r[8] = k0::STORY_EVENT;
    r.f.run_raw(entry);
}

// The motion cases' inner entries: each runs the rest of its case, then the tail, the loop's exit and
// the drawing, and returns through the frame.
TEST(St032Actor, MotionCaseEntries) {
    // An entry that starts on the call itself needs its routine already in R2 or R3, and the call
    // returns at entry + 4: 0x06098F5E gives 0x06098F62. An entry that still has to load the
    // routine, such as 0x060991CA, returns at entry + 6.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;  // the case's calls made from the entry on
    };
    const uint32_t Q = game::F_0608552C, R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"case 200's first call through R2", 0x06098F5E, Q, 0, {{Q, 0x06098F62}, {EMPTY, 0x06098F68}}},
        {"the common tail", 0x06098FA8, 0, 0, {}},
        {"its copy at the end of case 376", 0x06099018, 0, 0, {}},
        {"its copy at the end of case 752", 0x06099190, 0, 0, {}},
        {"case 328 from its first call's delay slot", 0x06098FE0, 0, 0, {{EMPTY, S + 340}}},
        {"case 592's second call through R2", 0x060990EC, R, Q, {{R, 0x060990F0}}},
        {"case 656's first call through R3", 0x06099126, R, Q, {{Q, 0x0609912A}, {EMPTY, 0x06099130}}},
        {"case 768 from its start", 0x06099194, 0, 0, {{EMPTY, 0x0609919A}, {EMPTY, 0x060991A0}}},
        {"case 816 past its first call", 0x060991CA, 0, 0, {{EMPTY, 0x060991D0}}},
        {"case 864's second call through R3", 0x060991FC, Q, R, {{R, 0x06099200}}},
        {"case 928's first call through R2", 0x06099236, Q, 0, {{Q, 0x0609923A}, {R, 0x06099240}}},
        {"case 976 past its first call", 0x0609926A, 0, 0, {{EMPTY, 0x06099270}}},
        {"the common motion case", 0x060993B8, 0, 0, {{game::F_0606943C, 0x060993BE}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        stage_actor_cases::rig r(ST032);
        // EMPTY gets no stub below, yet calls to it have to show in the log, so a jump there is
        // allowed.
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // With R4 spoiled, the code after the call has to find the actor through a register
            // that survives, such as R14.
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        r.f.put8(A + act::CHECKS, 0x33);
        // 100 is past the loop's limit, so the loop ends after this pass and the frame is loaded
        // once.
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.r[4] = 0x0BAD0004;
        enter(r, w.entry);
        r.expect_returned();
        // Only the routines in `of` are compared, in order and with their return addresses; the
        // calls of the tail are counted below.
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the tail clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The routine's other inner entries, each with the registers it is entered with.
TEST(St032Actor, DispatchAndLoopEntries) {
    // 06098276 dispatches on R0, not on the state word it then advances.
    stage_actor_cases::rig s(ST032, 84, 5);
    s.f.c.r[0] = 2, s.f.c.r[4] = k0::STORY_PAUSE, s.f.c.r[13] = 0x77;
    enter(s, 0x06098276);
    s.expect_returned();
    // 5 + 1, from the record's own word; advancing R0 instead would give 3.
    EXPECT_EQ(s.f.get16(A + act::STATE), 6u);
    EXPECT_TRUE(s.f.calls.empty());
    // 060988FC takes the kind from R0's low byte.
    for (const auto &[r0, n] : {std::pair{0xFFFFFF02u, 1u}, std::pair{0xFFFFFFFFu, 0u}}) {
        SCOPED_TRACE(gt_hex(r0));
        stage_actor_cases::rig k(ST032, 7);
        // The table holds halfwords, so kind 2 sits at byte 4. The rig's own kind is 7, so a kind
        // read from the record would not look here.
        k.f.put16(st032::PRE_CASES + 4, 172);
        for (uint32_t a : {game::F_06080808, game::F_060801E8}) k.f.stub(a);
        k.f.put16(A + act::SUBSTEP, 100);
        k.f.c.r[0] = r0;
        enter(k, 0x060988FC);
        k.expect_returned();
        EXPECT_EQ(k.count(game::F_06080808), n);
        EXPECT_EQ(k.count(game::F_060801E8), n);
    }
    // 06098E24 tests once with the speed's threshold, whatever the scene byte; the loop's next test
    // takes the scene's 32.
    stage_actor_cases::rig t(ST032);
    t.f.put8(k0::STORY_EVENT, 1);
    t.f.put8(A + act::SPEED, 255);
    // 40 is under the threshold that speed 255 gives but over 32, so one sub-step runs and the
    // second test ends the loop.
    t.f.put16(A + act::SUBSTEP, 40);
    enter(t, 0x06098E24);
    t.expect_returned();
    EXPECT_EQ(t.count(game::F_0606D66E), 1u);
    EXPECT_EQ(t.f.get16(A + act::SUBSTEP), 40u);
    // 06098E5E: past the animation timer, the carried speeds, the check flags and the motion case.
    stage_actor_cases::rig m(ST032);
    m.f.put16(A + act::SUBSTEP, 100);
    m.f.put8(A + act::FRAME_CHECK, 0x40);
    uint8_t seen = 0;
    // The flags are read during the motion call because the tail clears them afterwards; 0x40
    // shows that they were taken from FRAME_CHECK before it.
    m.f.stub(game::F_0606943C, [&](sh2_ctx &) { seen = m.f.get8(A + act::CHECKS); });
    enter(m, 0x06098E5E);
    m.expect_returned();
    calls got;
    for (const call_rec &c : m.f.calls) got.push_back({c.addr, c.pr});
    // This is the whole log, so no other call may come between. The last entry carries the frame's
    // PR: the drawing is jumped to after the frame is popped and returns straight to the routine's
    // caller.
    EXPECT_EQ(got, (calls{{game::F_0606CF74, 0x06098E64},
                          {game::F_0606943C, 0x060993BE},
                          {game::F_0606D6DE, 0x060993CA},
                          {game::F_0606D782, 0x06099454},
                          {game::F_0606D2BC, 0x06099488},
                          {k0::F_0600F0A8, 0xA5A50001}}));
    EXPECT_EQ(seen, 0x40u);
}

// 060993F0 mirrors by R3 & 0x100: the sign-extended facing of a mirrored actor, not facing 1.
TEST(St032Actor, SubStepEndMirrorsBySignExtendedFacing) {
    struct row {
        const char *name;
        uint32_t r3;
        bool mirrored;
    };
    // Sign extension turns 0x80 into 0xFFFFFF80, which has bit 0x100 set, while 1 and 0xFF lack
    // it.
    const row rows[] = {{"facing 0x80 sign-extended", 0xFFFFFF80u, true},
                        {"facing 1", 1, false},
                        {"a bare 0x100", 0x100, true},
                        {"0xFF, not sign-extended", 0xFF, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        stage_actor_cases::rig r(ST032);
        r.f.put16(A + act::FRAME_X, 10);
        // The frame's offsets are whole units added to 16.16 positions: 2 moves X by 0x00020000,
        // or by 0xFFFE0000 when mirrored. The height offset ignores mirroring.
        r.f.put8(A + act::FRAME_DX, 2);
        r.f.put8(A + act::FRAME_DY, 1);
        r.f.put8(A + act::REACTION, 4);
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.put16(A + act::TICKS, 1023);
        r.f.c.r[3] = w.r3;
        enter(r, 0x060993F0);
        r.expect_returned();
        EXPECT_EQ((int16_t)r.f.get16(A + act::FRAME_X), w.mirrored ? -10 : 10);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.mirrored ? "FFFE0000" : "00020000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00010000");
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
        EXPECT_EQ(r.count(game::F_0606D66E), 0u) << "the loop's exit next";
    }
}

// The drawing tail, the placement and the screen test entered on their own; the state entries; the
// removal.
TEST(St032Actor, DrawStateAndRemovalEntries) {
    // 0609944C: the routine in R3 first, with the actor, its position block, R6 and R7.
    stage_actor_cases::rig d(ST032);
    d.f.stub(0x06071230);
    d.f.put8(A + act::BOX_PAT, 7);
    d.f.put16(A + act::COLOUR, 0x0456);
    d.f.c.r[3] = 0x06071230, d.f.c.r[6] = 0x11110006, d.f.c.r[7] = 0x11110007;
    enter(d, 0x0609944C);
    d.expect_returned();
    const auto first = calls_of(d.f, 0x06071230);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(gt_hex(first[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(first[0].r[5]), gt_hex(A + 120));
    EXPECT_EQ(gt_hex(first[0].r[6]), "11110006");
    EXPECT_EQ(gt_hex(first[0].r[7]), "11110007");
    EXPECT_EQ(gt_hex(first[0].pr), "06099454");
    EXPECT_EQ(d.f.get16(A + act::PATTERN), 7u);
    EXPECT_EQ(d.f.get16(A + act::DRAW_WORD), 0x456u);
    EXPECT_EQ(d.count(k0::F_0600F0A8), 1u);
    // 06099482: the placement of the record R4 with R5 and R6 as received.
    stage_actor_cases::rig p(ST032);
    // R4 comes in as the record and goes out as record + 16, while the patterns in R5 and R6 must
    // pass through unchanged.
    p.f.c.r[4] = A, p.f.c.r[5] = 0x12345678, p.f.c.r[6] = 0x9ABCDEF0;
    enter(p, 0x06099482);
    p.expect_returned();
    const auto place = calls_of(p.f, game::F_0606D2BC);
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(gt_hex(place[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(place[0].r[5]), "12345678");
    EXPECT_EQ(gt_hex(place[0].r[6]), "9ABCDEF0");
    // 0609948E: the screen test of the placed position, drawn through the popped frame or not.
    for (const auto &[y, drawn] : {std::pair{479, true}, std::pair{480, false}}) {
        SCOPED_TRACE(y);
        stage_actor_cases::rig q(ST032);
        q.f.put16(A + act::SCREEN_X, 10);
        // 479 is the last vertical position that is drawn and 480 the first that is not.
        q.f.put16(A + act::SCREEN_Y, (uint16_t)y);
        enter(q, 0x0609948E);
        const auto draws = calls_of(q.f, k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), drawn ? 1u : 0u);
        if (drawn) {
            EXPECT_EQ(gt_hex(draws[0].pr), "A5A50001");
            EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + 16));
            // All nine longs are popped before the jump, so the drawing runs on the caller's
            // stack.
            EXPECT_EQ(gt_hex(draws[0].r[15]), gt_hex(q.sp + 36));
        } else {
            q.expect_returned();
        }
    }
    // 060994C0 advances the state word, 060994C4 stores R0 into it.
    stage_actor_cases::rig a(ST032, 84, 2);
    enter(a, 0x060994C0);
    a.expect_returned();
    EXPECT_EQ(a.f.get16(A + act::STATE), 3u);
    stage_actor_cases::rig b(ST032, 84, 2);
    // Only the low halfword is stored, so 0x12340009 leaves state 9.
    b.f.c.r[0] = 0x12340009;
    enter(b, 0x060994C4);
    b.expect_returned();
    EXPECT_EQ(b.f.get16(A + act::STATE), 9u);
    EXPECT_TRUE(b.f.calls.empty());
    // The removal from 060994F0, then from 060994FE with R0 = 4 x slot 2 (the third table kept).
    for (const auto &[entry, at, third] :
         {std::tuple{0x060994F0u, 4 * stage_actor_cases::SLOT, true}, std::tuple{0x060994FEu, 8u, false}}) {
        SCOPED_TRACE(gt_hex(entry));
        stage_actor_cases::rig q(ST032, 84, 3);
        // The 0xEE fill makes a cleared long stand out. It also shows that an entry at 060994FE
        // comes too late for the clearing of the panel table.
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
            q.f.fill(t, t + 128, 0xEE);
        q.f.put16(A + act::PATTERN, 3);
        q.f.c.r[0] = 8;
        enter(q, entry);
        EXPECT_EQ(q.f.get32(k0::STORY_ACTORS + at), 0u);
        EXPECT_EQ(q.f.get32(k0::STORY_SUBTASKS + at), 0u);
        EXPECT_EQ(q.f.get32(k0::STORY_PANEL_TABLE + at), third ? 0u : 0xEEEEEEEEu);
        EXPECT_EQ(q.f.get16(A + act::PATTERN), 0u);
        // The release of the drawing comes first and the free last, as nothing may use the record
        // once it is freed.
        ASSERT_EQ(q.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(q.f.calls[0].pr), "06099512");
        EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(gt_hex(q.f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
        EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
    }
}

}  // namespace
