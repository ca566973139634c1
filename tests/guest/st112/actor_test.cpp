// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Checks that the stage's actor routine calls the right routines from the right places. The record
// ST112 hands this module's addresses to the shared cases, and the rows pair case numbers with the
// calls expected from them, each with its return point. The later tests enter the routine at
// addresses inside it, with the frame and registers the skipped code would have left, and follow
// it to its return. The actor's state orders the work: 0 sets up and leaves 1, 1 runs frames, 2
// steps on to 3, and then the actor is removed.
constexpr uint32_t EMPTY = st112::EMPTY_STEP;
// Case numbers are byte distances from these bases, so case 280 of the motion switch starts at
// STEP_BASE + 280, which is 06098F14. A case's first JSR sits at + 2 with its delay slot at + 4,
// so the call returns to + 6; a second call returns to + 12. That is why the rows pair case 186
// with SB + 192.
constexpr uint32_t SB = st112::SETUP_BASE, P = st112::PRE_BASE, S = st112::STEP_BASE;
constexpr uint32_t COMPUTER = 0x06098640, PLAYER = 0x0609864A;  // the attributes' return points

// The kernel's run-time division and remainder.
void st112_runtime(guest_fixture &f) {
    // The dividend is in R1 and the divisor in R0, both signed, and the quotient goes back in R0.
    // A zero divisor answers 0, since dividing by it in C++ would be undefined.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    // The remainder takes the sign of the dividend, as C++ defines it: -7 by 16 leaves -7, not 9.
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// Each ret_ address is the PR its callee is entered with, which is the address of the JSR + 4: the
// box call at 060993B8 gives 060993BC. They are fixed positions in this module's code and hold for
// no other layout. The designated initialisers must stay in the order in which stage_actor
// declares its fields.
const stage_actor ST112 = {
    .m = &st112_module,
    .runtime = st112_runtime,
    .entry = st112::F_060981C0,
    .empty = EMPTY,
    .setup_cases = st112::SETUP_CASES,
    .pre_cases = st112::PRE_CASES,
    .step_cases = st112::STEP_CASES,
    .setup_base = SB,
    .pre_base = P,
    .step_base = S,
    .scale_case = 738,
    .scale_routine = st112::F_0609FEFC,
    .ret_object = 0x06098250,
    .ret_release_draw = 0x06099478,
    .ret_mod16 = 0x060986B6,
    .ret_mod24 = 0x060986F0,
    .ret_sound = 0x060986FC,
    .ret_spawn = 0x060987A0,
    .ret_pad = 0x06098810,
    .ret_divide_x = 0x06098660,
    .ret_divide_y = 0x06098674,
    .ret_timers = 0x06098DD6,
    .ret_checks = 0x06098DDE,
    .ret_load = 0x06099334,
    .ret_boxes = 0x060993BC,
    .ret_place = 0x060993F0,
};

namespace cases = stage_actor_cases;

// Binds the shared rig to this module. The defaults give an actor of kind 84, which has no
// per-frame pair and only the common motion, in state 1, the running state.
struct actor_rig : cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t state = 1) : rig(ST112, kind, state) {}
};

STAGE_ACTOR_SHARED_TESTS(St112Actor, ST112)

TEST(St112Actor, SetUpByKindAndSlot) {
    // After the case come its routine and return point, the party byte, and the attributes routine
    // with its return point. Bit 7 of the party byte picks the last pair: 0x80 and 0xFF take the
    // computer's, 0x00 and 0x7F the player's. Kind 84 is the last one with a case: 85 and 255 are
    // given case 186, which calls a routine for kind 3, and expect none, yet their attributes are
    // still set.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, SB + 192, 0x80, game::F_0606F474, COMPUTER},
        {"the stage's own set-up, a player", 4, 738, st112::F_0609FEFC, SB + 744, 0x00, game::F_0606F0E8,
         PLAYER},
        {"another stage's code at case 296", 5, 296, st112::F_0609E7FC, SB + 302, 0xFF, game::F_0606F474,
         COMPUTER},
        {"case 366", 6, 366, st112::F_060A6884, SB + 372, 0x7F, game::F_0606F0E8, PLAYER},
        {"case 406", 7, 406, st112::F_060A07C0, SB + 412, 0x80, game::F_0606F474, COMPUTER},
        {"case 688", 8, 688, st112::F_060A5274, SB + 694, 0x01, game::F_0606F0E8, PLAYER},
        {"case 748", 9, 748, st112::F_0609FF0A, SB + 754, 0x80, game::F_0606F474, COMPUTER},
        {"case 758", 10, 758, st112::F_060A0506, SB + 764, 0x80, game::F_0606F474, COMPUTER},
        {"case 872", 11, 872, st112::F_060A0250, SB + 878, 0x80, game::F_0606F474, COMPUTER},
        {"an interpreted case", 12, 598, EMPTY, SB + 604, 0x7F, game::F_0606F0E8, PLAYER},
        {"the interpreted case 628", 13, 628, EMPTY, SB + 634, 0x80, game::F_0606F474, COMPUTER},
        {"case 878: nothing called", 14, 878, 0, 0, 0x80, game::F_0606F474, COMPUTER},
        {"kind 84 is still in the table", 84, 588, game::F_0608A8E4, SB + 594, 0x80, game::F_0606F474,
         COMPUTER},
        {"kind 85: no case", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, PLAYER},
        {"kind 255: no case", 255, 186, 0, 0, 0x80, game::F_0606F474, COMPUTER},
    };
    cases::set_up_by_kind_and_slot(ST112, rows);
}

// Each row gives one kind a per-frame case and a motion case, then lists the calls in order, the P
// ones before the S ones. Return points follow from the case numbers: 336 gives P + 342 and P +
// 348, and 360 gives S + 366 and S + 372. Cases with a single call, such as 1010, have only the +
// 6 point.
TEST(St112Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame pair, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the charge fighter", 3, 336, 360, {{st112::F_0609F9C4, P + 342}, {st112::F_0609F380, P + 348},
                                             {st112::F_0609F900, S + 366}, {st112::F_0609F95A, S + 372}}},
        {"the kind of cases 568 and 592", 4, 568, 592, {{st112::F_060A70DC, P + 574}, {st112::F_060A6BCC, P + 580},
                                                        {st112::F_060A6FC4, S + 598}, {st112::F_060A7074, S + 604}}},
        {"the kind of cases 626 and 656", 5, 626, 656, {{st112::F_060A478A, P + 632}, {st112::F_060A400A, P + 638},
                                                        {st112::F_060A4584, S + 662}, {st112::F_060A45E6, S + 668}}},
        {"the kind of cases 930 and 960", 6, 930, 960, {{st112::F_060A610A, P + 936}, {st112::F_060A5A7C, P + 942},
                                                        {st112::F_060A6020, S + 966}, {st112::F_060A6094, S + 972}}},
        {"one call each (1010, 1040)", 7, 1010, 1040, {{st112::F_060A024C, P + 1016}, {st112::F_060A0234, S + 1046}}},
        {"one call each (1020, 1050)", 8, 1020, 1050, {{st112::F_060A0760, P + 1026}, {st112::F_060A053C, S + 1056}}},
        {"per-frame 1026 runs none, motion 1316 only the common step", 9, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"interpreted twice and twice", 10, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once (584) and twice (1024)", 11, 584, 1024, {{EMPTY, P + 590}, {EMPTY, S + 1030}, {EMPTY, S + 1036}}},
        {"interpreted twice (994, 280)", 12, 994, 280, {{EMPTY, P + 1000}, {EMPTY, P + 1006}, {EMPTY, S + 286}, {EMPTY, S + 292}}},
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
        {"interpreted once (268, 278)", 19, 268, 752, {{EMPTY, P + 274}, {EMPTY, S + 758}, {EMPTY, S + 764}}},
    };
    // clang-format on
    cases::kind_tables(ST112, rows);
}

// Entries inside the motion cases, entered with the routine's frame and registers (R4 not the actor):
// each runs the rest of its case, the case tail and the rest of the frame, and returns through the frame.
TEST(St112Actor, MotionEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        // The distance from STEP_BASE explains what is left to run. 06099074 is 632, the second
        // JSR of case 624. 06099190 is 916, the delay slot of case 912's first call, so only the
        // second routine follows. 06098F5E is 354, the delay slot of a second call, so no routine
        // is left.
        uint32_t entry;
        uint32_t r0, r2;
        calls routines;  // besides the sub-step loop's own
    };
    // Case 912's own second routine is F_06090812. Expecting this other one shows that the entry
    // at the JSR calls whatever R2 holds and does not load the address again.
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"case 280 from its start", 0x06098F14, 0, 0, {{EMPTY, S + 286}, {EMPTY, S + 292}}},
        {"a second call's delay slot: the tail", 0x06098F5E, 0, 0, {}},
        {"case 624's second call, to R2", 0x06099074, 0, R, {{R, S + 636}}},
        {"before case 688: the case", 0x060990AA, 0, 0, {{EMPTY, S + 694}, {EMPTY, S + 700}}},
        {"case 752 from its start", 0x060990EC, 0, 0, {{EMPTY, S + 758}, {EMPTY, S + 764}}},
        {"the other second call's delay slot", 0x06099126, 0, 0, {}},
        {"case 912's first delay slot: its second routine", 0x06099190, 0, 0, {{game::F_06090812, S + 924}}},
        {"case 912's second call, to R2", 0x06099194, 0, R, {{R, S + 924}}},
        {"before case 976: the case", 0x060991CA, 0, 0, {{EMPTY, S + 982}, {EMPTY, S + 988}}},
        {"case 1024 from its start", 0x060991FC, 0, 0, {{EMPTY, S + 1030}, {EMPTY, S + 1036}}},
        {"the motion switch by R0 (kind 5's case 184)", 0x06098DF2, 10, 0, {{game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        // The table has two bytes a kind, so offset 10 belongs to kind 5. The last row reaches it
        // through R0 = 10; the other rows enter past the switch.
        r.f.put16(st112::STEP_CASES + 10, 184);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // R4 is a scratch register in the SH-2 calling convention, so a routine may spoil it.
            // Code after the call that still took the actor from R4 would work on DEAD, so it has
            // to go back to R14.
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        // Nonzero, so that the clearing in the case tail can be seen.
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, 100);  // no further sub-step in this frame
        r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2, r.f.c.r[4] = 0xBAD0;
        r.enter(w.entry);
        r.expect_returned();
        // Each pair holds a routine and its return point, so a right routine called from the wrong
        // place fails as well.
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.count(game::F_0606CF74), 0u) << "the entry is past the decay";
        EXPECT_EQ(r.count(game::F_0606943C), 0u) << "no other case runs";
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the case tail clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 2u) << "the sub-step's clock";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The loop's entries: 0609895A runs case 220 from its call to R3 and starts the loop afresh (R10 = 0);
// 06098DB8 counts a shaken sub-step and loads the frame; 06099336 takes the hit frame's rule from T;
// 06099380 adds R2 (not the frame's byte) as the X displacement.
TEST(St112Actor, LoopEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        uint32_t r2, r3;
        uint32_t r10_seen;   // R10 at the frame load
        uint32_t load_ret;   // the frame load's return point (0: not loaded)
        uint32_t contact;    // +228 after
        uint32_t x, height;  // X and height after
        uint16_t ticks;      // the clock after
    };
    // Positions are 16.16 fixed point and the frame's bytes are signed whole units: a dx of 9 adds
    // 0x90000 to X, and a dy of 0xFF, which is -1, takes 0x10000 from the height. R2 = FFFFFFFE is
    // -2 in the same units, hence X0 - 0x20000.
    const uint32_t X0 = 0x00500000, H0 = 0x00050000;
    // R10 counts sub-steps. 0609895A starts it at 0, so the frame load sees 1; 06098DB8 is entered
    // with 7 and the load sees 8. The other three entries lie past the load, so their R10 is not
    // compared.
    const row rows[] = {
        {"0609895A: case 220 from R3, one sub-step", 0x0609895A, false, 0, game::F_06085592, 1, 0x06099334,
         0xFFFFFFFF, X0 + 0x90000, H0 - 0x10000, 6},
        {"06098DB8: counted, loaded, no move", 0x06098DB8, false, 0, 0, 8, 0x06098DC0, 0xFFFFFFFF,
         X0 + 0x90000, H0 - 0x10000, 6},
        {"06099336 with T: the contact word", 0x06099336, true, 0, 0, 0, 0, 0xFFFFFFFF, X0 + 0x90000,
         H0 - 0x10000, 6},
        {"06099336 without T: none", 0x06099336, false, 0, 0, 0, 0, 0x11, X0 + 0x90000, H0 - 0x10000, 6},
        {"06099380: R2 as the X step", 0x06099380, false, 0xFFFFFFFE, 0, 0, 0, 0x11, X0 - 0x20000,
         H0 - 0x10000, 6},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        // This entry is the JSR of case 220's first call, so R3 stays as the test sets it. The
        // case's own second routine, F_06082E24, still follows and needs a stub too.
        const bool pre = w.entry == 0x0609895A;
        uint32_t r10 = 0;
        // R10 has to be caught during the call, because the routine's return restores the caller's
        // value over it.
        r.f.stub(game::F_0606D6DE, [&](sh2_ctx &c) { r10 = c.r[10]; });
        if (pre) {
            r.f.stub(w.r3);
            r.f.stub(game::F_06082E24);
        }
        // From 0 the loop gets through one whole sub-step. The other entries are already inside
        // one, and 100 ends the loop behind them, so the frame's move is added once.
        r.f.put16(A + act::SUBSTEP, pre ? 0 : 100);
        r.f.put16(A + act::TICKS, 5);
        r.f.put8(A + act::FRAME_HIT, 1);
        // An old value that shows whether the hit rule ran: with T set the word becomes FFFFFFFF,
        // with T clear it keeps 0x11.
        r.f.put32(A + act::CONTACT, 0x11);
        r.f.put8(A + act::FRAME_DX, 9);
        r.f.put8(A + act::FRAME_DY, 0xFF);
        r.f.put32(A + act::X, X0);
        r.f.put32(A + act::HEIGHT, H0);
        // All five rows expect 0 at the end, so the clearing lies in the part of the frame that
        // every entry here still reaches.
        r.f.put8(A + act::REACTION, 7);
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.t = w.t;
        r.f.c.r[4] = 0xBAD0;
        if (!pre) {
            // The routine's frame is nine words, and the last one pushed is on top. From the top
            // they are one word, then PR, then the saved registers up to R14, so the final digit
            // tells which one came back: A5A50001 belongs in PR and A5A50008 in R14.
            for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
            r.sp = r.f.c.r[15];
            // The skipped code would have set these. R8 to R14 survive calls in the SH-2
            // convention, so the loop can keep its long-lived values in them: the actor in R14 and
            // the sub-step count in R10.
            r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 1;
            r.f.c.r[10] = 7, r.f.c.r[9] = 32, r.f.c.r[8] = k0::STORY_EVENT;
            r.f.run_raw(w.entry);
        } else {
            r.enter(w.entry);
        }
        r.expect_returned();
        if (pre) {
            const calls want = {{w.r3, P + 226}, {game::F_06082E24, P + 232}};
            EXPECT_EQ(r.order({w.r3, game::F_06082E24}), want);
        }
        const auto loads = cases::calls_of(r.f, game::F_0606D6DE);
        ASSERT_EQ(loads.size(), w.load_ret ? 1u : 0u);
        if (w.load_ret) {
            EXPECT_EQ(gt_hex(loads[0].pr), gt_hex(w.load_ret));
            EXPECT_EQ(r10, w.r10_seen);
        }
        EXPECT_EQ(r.count(game::F_0606D66E), pre ? 1u : 0u) << "timers only in a whole sub-step";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), gt_hex(w.contact));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(r.f.get16(A + act::TICKS), w.ticks);
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "the boxes";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "the drawing";
    }
}

// The drawing's entries: 060993B8 calls R3 with R4 = the actor and R5 to R7 as given, then places and
// tests the screen; 060993F0 only tests the screen (drawn, or the plain return).
TEST(St112Actor, DrawingEntries) {
    actor_rig b;
    b.f.stub(game::F_06085592);
    // Three different values, 0x123 in sum, that must reach the callee as they are, while the bad
    // R4 below must be replaced by the actor.
    b.f.c.r[3] = game::F_06085592, b.f.c.r[5] = 0x51, b.f.c.r[6] = 0x61, b.f.c.r[7] = 0x71;
    b.f.c.r[4] = 0xBAD0;
    b.enter(0x060993B8);
    b.expect_returned();
    const auto boxes = cases::calls_of(b.f, game::F_06085592);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(gt_hex(boxes[0].r[4]), gt_hex(A));
    EXPECT_EQ(boxes[0].r[5] + boxes[0].r[6] + boxes[0].r[7], 0x51u + 0x61u + 0x71u);
    EXPECT_EQ(gt_hex(boxes[0].pr), "060993BC");
    EXPECT_EQ(b.count(game::F_0606D2BC), 1u);
    EXPECT_EQ(b.count(k0::F_0600F0A8), 1u);
    // At 100, 100 the actor is drawn; X = 500 is off the screen, so the routine returns without
    // drawing. The entry is the return point of the placement call, so the position written here
    // is tested as it stands.
    for (const int16_t x : {100, 500}) {
        SCOPED_TRACE(x);
        actor_rig v;
        v.f.put16(A + act::SCREEN_X, (uint16_t)x);
        v.f.put16(A + act::SCREEN_Y, 100);
        v.enter(0x060993F0);
        v.expect_returned();
        EXPECT_EQ(v.count(game::F_0606D2BC), 0u) << "no placement";
        EXPECT_EQ(v.count(k0::F_0600F0A8), x == 100 ? 1u : 0u);
    }
}

// The set-up's entries: the kind's directory entry and case (R3 = the type, R4 = the directory), case 628,
// the delay slot before the end of the set-up, and the running frame's R3 as the horizontal stretch.
TEST(St112Actor, SetUpAndRunningEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r3;
        // The sign bit alone decides: 0x80 is a computer, while 0x02 is as much a player as 0x00.
        uint8_t party;
        calls routines;
    };
    const row rows[] = {
        {"the kind's case, a player",
         0x06098276,
         4,
         0x00,
         {{st112::F_0609FEFC, SB + 744}, {game::F_0606F0E8, PLAYER}}},
        {"case 628, a computer", 0x06098524, 0, 0x80, {{EMPTY, SB + 634}, {game::F_0606F474, COMPUTER}}},
        {"the delay slot, a player", 0x06098582, 0, 0x02, {{game::F_0606F0E8, PLAYER}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(4, 0);
        r.f.allow_miss(EMPTY);
        // Two bytes a kind put kind 4 at offset 8, and case 738 leads to F_0609FEFC.
        r.f.put16(st112::SETUP_CASES + 8, 738);
        // Directory entries are 16 bytes, so type 4's starts at 64, and its second long word ends
        // up in ANIM. Only the first row reads it; the other two enter later and leave ANIM at 0.
        r.f.put32(game::RES_DIR + 16 * 4 + 4, 0x00220000);
        // The end of the set-up, which all three rows pass through, keeps the low 16 bits of this
        // long word as the response.
        r.f.put32(stage_actor_cases::PARAMS + 60, 0x0000BEEF);
        r.f.put8(k0::STORY_PARTY + stage_actor_cases::SLOT, w.party);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a == st112::F_0609FEFC) r.f.stub(a);
        }
        r.f.c.r[3] = w.r3;
        r.f.c.r[4] = w.entry == 0x06098276 ? game::RES_DIR : 0xBAD0;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), w.entry == 0x06098276 ? "00220000" : "00000000");
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0xBEEFu);
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
    actor_rig s;
    // In these scales 0x100 stands for one. R3 = 0x200 with a scale of 0x100 gives 0x200, where
    // the record's stretch would give 0x100, so the result tells which of the two was used.
    s.f.put16(A + act::STRETCH_X, 0x100);
    s.f.put16(A + act::SCALE, 0x100);
    for (int k = 8; k >= 0; --k) s.f.push_arg(0xA5A50000u + k);
    s.sp = s.f.c.r[15];
    s.f.c.r[14] = A, s.f.c.r[13] = 0, s.f.c.r[12] = 0xFFFFFFFFu, s.f.c.r[11] = 0x100;
    s.f.c.r[3] = 0x200, s.f.c.r[4] = k0::STORY_PAUSE;
    s.f.run_raw(0x0609864E);
    s.expect_returned();
    EXPECT_EQ(s.f.get16(A + act::SCALE_X), 0x200u) << "R3, not the record's stretch";
    EXPECT_EQ(s.f.get16(A + act::SCALE_Y), 0x100u);
}

// The state step and the removal entered on their own.
TEST(St112Actor, StateStepAndRemovalEntries) {
    // State 2 is a quiet frame: the step adds one to the state and calls nothing, which leaves the
    // removal to a later frame.
    actor_rig n(84, 2);
    n.enter(0x06099428);
    n.expect_returned();
    EXPECT_EQ(n.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(n.f.calls.empty());
    actor_rig d(84, 3);
    // The three tables hold one long word a slot. The pattern makes the actor's cleared slot
    // visible and also shows whether slot 0 was left alone.
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
        d.f.fill(t, t + 128, 0xEE);
    for (int k = 8; k >= 0; --k) d.f.push_arg(0xA5A50000u + k);
    d.f.c.r[14] = A, d.f.c.r[13] = 0;
    d.f.run_raw(0x06099458);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
        EXPECT_EQ(d.f.get32(t + 4 * stage_actor_cases::SLOT), 0u) << gt_hex(t);
        EXPECT_EQ(d.f.get32(t), 0xEEEEEEEEu) << "only the actor's slot";
    }
    // The free is reached by a tail call: the frame is popped first, so PR is already the word of
    // the routine's own caller and the free returns straight there. The pop also brings back the
    // caller's R14, so the actor must have been copied to R4 before it.
    const auto frees = cases::calls_of(d.f, k0::F_060093FA);
    ASSERT_EQ(frees.size(), 1u);
    EXPECT_EQ(gt_hex(frees[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(frees[0].r[14]), "A5A50008") << "the frame popped before the free";
    EXPECT_EQ(gt_hex(frees[0].pr), "A5A50001");
}

}  // namespace
