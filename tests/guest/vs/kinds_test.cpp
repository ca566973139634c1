// VS.BIN's fighter kinds 83A0, 83E0, 8820, 8B20 and 8BA0: the control tasks' front routine (one routine,
// a row per kind), the routines whose copy here differs from GAME.BIN's (the follow-on case of kind
// 83A0's bit-2 check, kind 83E0's take-off, kind 8B20's box), and kind 8BA0's starters, command
// recogniser and basic-movement check.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// The three blocks lie 0x400 bytes apart, so the fighter's fields used here, up to +314, cannot
// run into the control record. OPP is only handed back as an address by the search stub; no test
// writes to it.
constexpr uint32_t A = GT_SCRATCH, REC = GT_SCRATCH + 0x400, OPP = GT_SCRATCH + 0x800;

// Reduces the call log to its addresses in call order. Comparing the whole list with an expected
// one therefore checks the order, the number of calls and that nothing else was logged.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}
// Asks only whether an address was called at all, for cases where the position among the other
// calls does not matter.
bool calls(const guest_fixture &f, uint32_t a) {
    for (const call_rec &r : f.calls)
        if (r.addr == a) return true;
    return false;
}

// The front routine of kinds 83A0, 8820 and 8B20 on one control record.
struct front_case {
    // The inputs are the record's state, the fighter's own STATE and RUN, the hold byte, the
    // retarget timer and the opponent that the search stub returns. The fields from state_after on
    // are what must be found after one run. The timers are signed here and stored as 16-bit words.
    const char *name;
    uint16_t state, own_state, own_run;
    uint8_t hold;
    int16_t timer;
    uint32_t opponent;
    uint16_t state_after;
    bool pads_cleared, freed, decides;
    int16_t timer_after;
};

// Runs every row against each of the three fronts, 24 runs in all, so a rule that differs in one
// kind shows up under that kind's entry address in the trace.
TEST(VsKinds, ControlFrontAcrossKinds) {
    // Each pair is the front's entry and the decision routine that this kind calls. The second is
    // stubbed, so a row sees whether a decision was asked for without playing it out.
    const uint32_t fronts[][2] = {
        {0x0608A41Au, vs::F_0608A52C}, {0x0608E21Au, vs::F_0608E32C}, {0x06091AB6u, vs::F_06091BC8}};
    // The rows fix the order of the tests. A fighter with STATE 2 or RUN 0 is given up even while
    // held. The hold then returns before the pads are cleared and before state 48 can free the
    // record. Only after that does the state matter. In the timer-0 row the draw 0xFFFFFC34 AND
    // 0x4FF gives 0x434.
    const front_case rows[] = {
        {"gone: 48, then 49 and freed, pads kept", 16, 2, 3, 0, 5, 0, 49, false, true, false, 5},
        {"freed run: the same, even while held", 16, 1, 0, 1, 5, 0, 49, false, true, false, 5},
        {"held: returns, pads kept", 16, 1, 3, 1, 5, OPP, 16, false, false, false, 5},
        {"held in state 48: not freed", 48, 1, 3, 1, 5, 0, 48, false, false, false, 5},
        {"waiting: stands the fighter", 0, 1, 3, 0, 5, 0, 16, true, false, false, 0},
        {"waiting for its fighter", 0, 0, 3, 0, 5, 0, 0, true, false, false, 5},
        {"timer 0: new target and timer AND 0x4FF", 16, 1, 3, 0, 0, OPP, 16, true, false, true, 0x0434},
        {"timer counts down; no opponent, no decision", 16, 1, 3, 0, 5, 0, 16, true, false, false, 4},
    };
    for (const auto &kind : fronts) {
        for (const front_case &r : rows) {
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(kind[0]);
            // A new fixture for each row starts with its own memory and call log, so nothing from
            // the row before can satisfy a check.
            guest_fixture f(&vs_module);
            for (uint32_t a : {vs::F_0606D6E8, vs::F_0606D806, vs::F_0606DCF0, k0::F_060093FA, kind[1]})
                f.stub(a);
            f.stub_ret(vs::F_0606FDEA, 0);
            f.stub_ret(vs::F_0606FB20, r.opponent);
            // The draw has its high bits set, so the expected timer 0x434 comes out only if the
            // mask is applied before the word is stored.
            f.stub_ret(k0::F_06012336, 0xFFFFFC34u);
            f.put16(REC + ctl::STATE, r.state);
            f.put32(REC + ctl::ACTOR, A);
            f.put16(REC + ctl::RETARGET, (uint16_t)r.timer);
            f.put16(A + act::RUN, r.own_run);
            f.put16(A + act::STATE, r.own_state);
            f.put8(k0::STORY_EVENT, r.hold);
            // Non-zero pad words make "cleared" and "kept" different results: the waiting and
            // running rows must end with 0, the freed and held rows with these values.
            f.put16(A + act::HELD, 0x1234);
            f.put16(A + act::PRESSED, 0x0004);
            f.put16(A + act::CHANGED, 0x1000);
            f.c.r[4] = REC;
            f.run(kind[0]);
            EXPECT_EQ(f.get16(REC + ctl::STATE), r.state_after);
            EXPECT_EQ(f.get16(A + act::HELD), r.pads_cleared ? 0 : 0x1234);
            EXPECT_EQ(f.get16(A + act::CHANGED), r.pads_cleared ? 0 : 0x1000);
            EXPECT_EQ(calls(f, k0::F_060093FA), r.freed);
            EXPECT_EQ(calls(f, kind[1]), r.decides);
            // F_0606DCF0 goes with the decision: it must run in exactly the rows where the kind's
            // decision routine runs.
            EXPECT_EQ(calls(f, vs::F_0606DCF0), r.decides);
            EXPECT_EQ((int16_t)f.get16(REC + ctl::RETARGET), r.timer_after);
            // Only the step from waiting to running puts the fighter into action 16 with motion
            // mode 2. The row that still waits for its fighter stays in state 0 and skips this
            // check.
            if (r.state == 0 && r.state_after == 16) {
                EXPECT_EQ(f.get8(A + act::ACTION), 16);
                EXPECT_EQ(f.get8(A + act::MOTION), 2);
            }
        }
    }
}

// Kind 83A0's bit-2 check: action 164 after a landed 162 with slot 20 done returns 1 here (GAME.BIN's
// copy returns the slot's offset).
TEST(VsKinds, FollowOnReturnsOne) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_060870EA);
    // The follow-on needs all three together: action 162 running, its contact bit 0x02 set and the
    // slot's done flag at +314 raised.
    f.put8(A + act::ACTION, 162);
    f.put8(A + act::CONTACTS, 0x02);
    f.put8(A + 314, 1);
    f.c.r[4] = A;
    f.run(0x06089E5E);
    EXPECT_EQ(called(f), std::vector<uint32_t>{vs::F_060870EA});
    // The check spends the done flag, so the same finished command cannot start the follow-on a
    // second time.
    EXPECT_EQ(f.get8(A + 314), 0);
    EXPECT_EQ(f.c.r[0], 1u);
}

// Kind 8B20's bit-1 check: the forward press of 0x04 adds the box with +16 = 8 and +22 = 0.
TEST(VsKinds, SpellBoxRequest) {
    // Both directions must give the same request and the same result, so the check may not depend
    // on which of the two is held.
    for (uint16_t d : {0x80, 0x40}) {
        SCOPED_TRACE(d);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0608EA28);
        f.stub(vs::F_0606F1D8);
        f.put16(A + act::HELD, d);
        f.put16(A + act::PRESSED, 0x04);
        f.c.r[4] = A;
        f.run(0x06091270);
        EXPECT_EQ(called(f), (std::vector<uint32_t>{vs::F_0608EA28, vs::F_0606F1D8}));
        // The request is a fixed block in module memory. The starter has to run first and
        // F_0606F1D8 after the fields are filled, as the call order above shows.
        const uint32_t B = vs::BOX_REQUEST;
        EXPECT_EQ(f.get8(B + 4), 184);
        EXPECT_EQ(f.get8(B + 5), 26);
        // Nine words from +6 to +22. Index 1 is +8 and holds 0xFFC8, which is -56 as a signed
        // word; index 5 is +16 and holds the 8, and index 8 is +22 and holds the 0.
        const uint16_t want[] = {8, 0xFFC8, 0, 32, 8, 8, 32, 0, 0};
        for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(B + 6 + 2 * i), want[i]) << "+" << 6 + 2 * i;
        EXPECT_EQ(f.c.r[0], 1u);
    }
}

// Kind 83E0's hover: an effect on a multiple of 20, the countdown; below 0 the take-off written out.
TEST(VsKinds, HoverAndTakeOff) {
    {
        guest_fixture f(&vs_module);
        // The stub answers 0, so the counter 60 is taken as a multiple of 20 and the effect is
        // requested. The counter then drops by one to 59.
        f.stub_ret(k0::F_0601B7A4, 0);
        f.stub(vs::F_060790F4);
        f.put32(A + 156, 60);
        f.c.r[4] = A;
        f.run(0x0608AAD6);
        EXPECT_EQ(f.get32(A + 156), 59u);
        EXPECT_TRUE(calls(f, vs::F_060790F4));
    }
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606D6E8);
    f.stub(vs::F_0606D70A);
    f.stub(k0::F_060082B4);
    // The counter is -1 as a signed word, which selects the take-off instead of the countdown.
    f.put32(A + 156, 0xFFFFFFFFu);
    f.put32(A + act::HEIGHT, 0x00400000);
    f.c.r[4] = A;
    f.run(0x0608AAD6);
    EXPECT_EQ(called(f), (std::vector<uint32_t>{vs::F_0606D6E8, vs::F_0606D70A, k0::F_060082B4}));
    EXPECT_EQ(f.calls.back().r[4], 119u);
    // Heights are 16.16 fixed point and shrink upwards: 64.0 becomes 48.0, so the fighter is
    // lifted 16.0 at once. The speed at +140 is then -6.0, also upwards.
    EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00300000u);
    EXPECT_EQ(f.get8(A + act::ACTION), 217);
    EXPECT_EQ(f.get8(A + act::MOTION), 27);
    EXPECT_EQ(f.get16(A + 182), 64);
    EXPECT_EQ(f.get32(A + 140), 0xFFFA0000u);
    // The word at +156 was the hover counter until now. The take-off reuses it and must overwrite
    // the -1 with 0x8000, the same 0.5 that goes into +148 and +152.
    for (uint32_t o : {148u, 152u, 156u}) EXPECT_EQ(f.get32(A + o), 0x8000u) << o;
}

// Kind 8BA0's starters: action, mode, flag and the fields of each.
TEST(VsKinds, StartersOf8BA0) {
    // A width of 2 is read as a 16-bit word and anything else as 32 bits, so the tables below use
    // only 2 and 4.
    struct field {
        uint16_t off;
        uint8_t width;
        uint32_t value;
    };
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
        std::vector<field> w;
        // Set for the starters that call F_0606D726 before anything else and keep what it leaves
        // at +212; the others must leave 0 there.
        bool carries;
        uint8_t facing = 0;
    };
    // X is 32.0 and the depth 48.0. They differ so that a starter that mixes up the two is caught.
    const uint32_t X = 0x00200000, Z = 0x00300000;
    // Starter 220 puts a centre 80.0 ahead of the fighter. Facing 0 gives 32.0 + 80.0 = 112.0,
    // with 0xFF00 at +180 and 0x10 at +152. A non-zero facing mirrors all three: 32.0 - 80.0 =
    // -48.0, which wraps as an unsigned word, then 0x0100 and -0x10. Starter 184 copies the floor
    // value into +128, which puts the fighter on the ground.
    const row rows[] = {
        {"64/26", 0x0609285A, 64, 26, {{212, 4, 0}}, false},
        {"23/19", 0x06092886, 23, 19, {{136, 4, 0x60000}, {212, 4, 0}}, false},
        {"52/27", 0x060928B8, 52, 27, {{136, 4, 0x60000}, {212, 4, 0}}, false},
        {"24/19", 0x060928EA, 24, 19, {{136, 4, 0xFFFA0000u}, {212, 4, 0}}, false},
        {"184/2 on the ground", 0x0609291C, 184, 2, {{128, 4, 0x00700000}, {212, 4, 0}}, false},
        {"216/29 keeps the carried speed",
         0x060929A8,
         216,
         29,
         {{180, 2, 0}, {140, 4, 0xFFFA0000u}, {152, 4, 0x4000}, {156, 4, 0x180}, {212, 4, 0x11111111}},
         true},
        {"217/29",
         0x060929EC,
         217,
         29,
         {{180, 2, 0}, {140, 4, 0xFFF60000u}, {152, 4, 0x3800}, {156, 4, 0x200}, {212, 4, 0x11111111}},
         true},
        {"218/30", 0x06092A30, 218, 30, {{136, 4, 0x80000}, {156, 4, 9}, {212, 4, 0}}, false},
        {"219/30", 0x06092A68, 219, 30, {{136, 4, 0x80000}, {156, 4, 17}, {212, 4, 0}}, false},
        {"220/31 facing 0",
         0x06092AA0,
         220,
         31,
         {{144, 4, Z}, {156, 4, Z}, {212, 4, 0}, {136, 4, X + 0x500000}, {180, 2, 0xFF00}, {152, 4, 0x10}},
         false,
         0},
        {"220/31 facing 2 counts as 1",
         0x06092AA0,
         220,
         31,
         {{144, 4, Z},
          {156, 4, Z},
          {212, 4, 0},
          {136, 4, X - 0x500000},
          {180, 2, 0x0100},
          {152, 4, 0xFFFFFFF0u}},
         false,
         2},
        {"221/32", 0x06092B46, 221, 32, {{136, 4, 0x10000}, {212, 4, 0}}, false},
        {"224/33",
         0x06092B78,
         224,
         33,
         {{136, 4, 0}, {140, 4, 0xFFF80000u}, {152, 4, 0x3000}, {212, 4, 0}},
         false},
        {"225/34", 0x06092BB4, 225, 34, {{136, 4, 0x40000}, {140, 4, 0x80000}, {212, 4, 0}}, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606D6E8);
        // This stub clears the speeds and accelerations from +136 to +156. A starter therefore has
        // to write its own values after this call, or they would read back as 0.
        f.stub(vs::F_0606D70A, [&f](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        // Leaves a marker at +212 in place of a carried speed. It differs from the 0x77777777 set
        // below, so a kept carry, a cleared word and an untouched word can be told apart.
        f.stub(vs::F_0606D726, [&f](sh2_ctx &c) { f.put32(c.r[4] + 212, 0x11111111); });
        // Fills the fields with a pattern that no row expects, so a value that was never written
        // cannot pass as a correct one.
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(A + o, 0x55555555);
        f.put32(A + 212, 0x77777777);
        f.put16(A + 180, 0x5555);
        // Every starter in the table must bring this byte back to 0, whatever the fighter was
        // doing before.
        f.put8(A + act::CROUCH, 9);
        f.put8(A + act::FACING, r.facing);
        f.put32(A + act::X, X);
        f.put32(A + act::DEPTH, Z);
        f.put32(A + act::FLOOR, 0x00700000);
        f.c.r[4] = A;
        f.run(r.entry);
        // The carry has to be taken first, because the reset that follows wipes the speeds. It is
        // therefore inserted at the front of the expected list.
        std::vector<uint32_t> want{vs::F_0606D6E8, vs::F_0606D70A};
        if (r.carries) want.insert(want.begin(), vs::F_0606D726);
        EXPECT_EQ(called(f), want);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0);
        for (const field &w : r.w)
            EXPECT_EQ(w.width == 2 ? f.get16(A + w.off) : f.get32(A + w.off), w.value) << "+" << w.off;
    }
    // 161/28 ends in the facing from the pad.
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606D6E8);
    f.stub(vs::F_0606D70A);
    f.stub(vs::F_0606D766);
    f.c.r[4] = A;
    f.run(0x06092950);
    EXPECT_EQ(called(f), (std::vector<uint32_t>{vs::F_0606D6E8, vs::F_0606D70A, vs::F_0606D766}));
    EXPECT_EQ(f.calls.back().r[4], A);
    EXPECT_EQ(f.get8(A + act::ACTION), 161);
    EXPECT_EQ(f.get8(A + act::MOTION), 28);
    EXPECT_EQ(f.get32(A + 212), 0u);
}

// Kind 8BA0's command recogniser: the common sequences, then its six slots in order.
TEST(VsKinds, Recogniser8BA0) {
    guest_fixture f(&vs_module);
    // With both routines stubbed, the test sees only which calls are made and with what arguments;
    // no command has to be played in.
    f.stub(vs::F_0606DF66);
    f.stub(vs::F_06069058);
    f.c.r[4] = A;
    f.run(0x060938CE);
    // One call for the common sequences and six for the kind's own slots.
    ASSERT_EQ(f.calls.size(), 7u);
    EXPECT_EQ(f.calls[0].addr, vs::F_0606DF66);
    // Each pair is a command table in R5 and a slot number in R6. Slots 9 and 13 are not among
    // them. The numbers belong to the kind: slot 14 reads 0x060D7A2A here, while the kind-8820
    // test fills slot 14 from 0x060D776C.
    const uint32_t tables[][2] = {{0x060D77E4, 8},  {0x060D7880, 10}, {0x060D7892, 11},
                                  {0x060D792E, 12}, {0x060D7A2A, 14}, {0x060D7A42, 15}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const call_rec &r = f.calls[1 + i];
        EXPECT_EQ(r.addr, vs::F_06069058);
        EXPECT_EQ(r.r[4], A);
        EXPECT_EQ(r.r[5], tables[i][0]);
        EXPECT_EQ(r.r[6], tables[i][1]);
        // The return address also pins the place of each call. The six calls sit 8 bytes apart, so
        // the first returns to 0x060938E4 and the last to 0x0609390C.
        EXPECT_EQ(r.pr, 0x060938E4u + 8u * i);
    }
}

// Kind 8BA0's basic-movement check: the first rule that applies, and the facing written before a turn.
TEST(VsKinds, BasicMovement8BA0) {
    // The flag is stored in the CROUCH byte. A starter of 0 means that the check must return
    // without calling any of the stubbed starters.
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, flag;
        uint32_t starter;  // 0: none
        uint8_t facing_after;
    };
    // Several rows hold more than one bit to fix which rule wins: 0x0812 goes to the 0x0800 rule,
    // 0x0032 to 42 rather than 44, and 0x00A0 to the low stance rather than the walk. The same
    // direction bit turns or walks by facing: 0x40 turns a fighter with facing 0 and walks one
    // with facing 1, and 0x80 does the reverse.
    const row rows[] = {
        {"0x0800 whatever else", 0x0812, 25, 0, 0, vs::F_0606D354, 0},
        {"0x2000", 0x2000, 16, 0, 0, vs::F_0606D354, 0},
        {"0x02 with 0x10 and 0x20: 42", 0x0032, 16, 0, 0, vs::F_0606BF18, 0},
        {"0x02 with 0x20: 44", 0x0022, 16, 0, 0, vs::F_0606BF74, 0},
        {"0x02 alone: 40", 0x0002, 16, 0, 0, vs::F_0606BEBC, 0},
        {"jump", 0x0010, 16, 0, 0, vs::F_0606BC46, 0},
        {"no second jump in 25; nothing else applies", 0x0010, 25, 0, 0, 0, 0},
        {"turn to facing 1", 0x0040, 16, 0, 0, vs::F_0606BBA4, 1},
        {"turn to facing 0", 0x0080, 16, 1, 0, vs::F_0606BBA4, 0},
        {"no turn in a turn (17)", 0x0080, 17, 1, 0, 0, 1},
        {"facing 2 never turns", 0x0040, 16, 2, 0, 0, 2},
        {"flag 1 turn: 19", 0x0040, 22, 0, 1, vs::F_0606BBEC, 1},
        {"no flag-1 turn in 19, then 0x20 released: 21", 0x0040, 19, 0, 1, vs::F_0606BB7C, 0},
        {"low stance: 20", 0x0020, 16, 0, 0, vs::F_0606BB54, 0},
        {"0x80 with 0x20: low stance before the walk", 0x00A0, 16, 0, 0, vs::F_0606BB54, 0},
        {"end of the low stance: 21", 0x0000, 20, 0, 1, vs::F_0606BB7C, 0},
        {"action 20 skips the low stance", 0x0020, 20, 0, 0, 0, 0},
        {"action 21, flag 0: returns before the walk", 0x0000, 21, 0, 0, 0, 0},
        {"walk, facing 0", 0x0080, 16, 0, 0, vs::F_0606BC14, 0},
        {"walk, facing 1 from action 1", 0x0040, 1, 1, 0, vs::F_0606BC14, 1},
        {"no walk with flag 2", 0x0080, 16, 0, 2, 0, 0},
        {"walking stops", 0x0000, 22, 0, 0, vs::F_0606BAF8, 0},
        {"walking goes on", 0x0080, 22, 0, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a :
             {vs::F_0606D354, vs::F_0606BF18, vs::F_0606BF74, vs::F_0606BEBC, vs::F_0606BC46, vs::F_0606BBA4,
              vs::F_0606BBEC, vs::F_0606BB54, vs::F_0606BB7C, vs::F_0606BC14, vs::F_0606BAF8})
            f.stub(a);
        f.put16(A + act::HELD, r.held);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::FACING, r.facing);
        f.put8(A + act::CROUCH, r.flag);
        f.c.r[4] = A;
        f.run(0x06093914);
        // The exact list is compared, so a second starter after the first rule that applies would
        // fail the row.
        EXPECT_EQ(called(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        // The turn starters are stubbed and write nothing, so a changed facing can only come from
        // the check itself.
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
    }
}

}  // namespace

namespace {

// Entered inside kind 83A0's dispatchers: the frame (R14, PR) pushed by the routine's head, R14 = the
// fighter.
void inside(guest_fixture &f) {
    // The order matters: the routine's tail pops PR first and R14 last, so R14 has to be pushed
    // first.
    f.push_arg(f.c.r[14]);
    f.push_arg(f.c.pr);
    f.c.r[14] = A;
    // R4 is cleared so that the code must take the fighter from R14. The test later finds the
    // fighter in R4 of the first call.
    f.c.r[4] = 0;
    // Allows R14 and R15 to differ from their values at entry, since the run pops a frame that was
    // pushed before it started.
    f.may_change = (1u << 14) | (1u << 15);
}
// The frame popped: the caller's R14 and stack back.
void popped(const guest_fixture &f) {
    // R14 must hold the caller's value again, and the stack must be back at its top, which means
    // that both pushed words were taken off.
    EXPECT_EQ(f.c.r[14], GT_CANARY + 14);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
}

TEST(VsKinds, DispatcherInnerEntries) {
    // Each pair is an address inside the dispatcher and the routine called from there.
    const uint32_t stubs[][2] = {{0x0608A2D4, 0x06087562},
                                 {0x0608A2DE, 0x0608764E},
                                 {0x0608A2E8, 0x0608773E},
                                 {0x0608A2F2, 0x060877D2},
                                 {0x0608A324, 0x06087C7E}};
    for (const auto &s : stubs) {
        SCOPED_TRACE(s[0]);
        guest_fixture f(&vs_module);
        f.stub(s[1]);
        f.stub(vs::F_0608A214);
        // The flag starts at 1 and must end at 0, with F_0608A214 called once after the mode's
        // routine.
        f.put8(A + act::RERUN, 1);
        inside(f);
        f.run(s[0]);
        popped(f);
        EXPECT_EQ(called(f), (std::vector<uint32_t>{s[1], vs::F_0608A214}));
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.get8(A + act::RERUN), 0);
    }
    // After bit 4's check: a non-zero low byte ends the run; 0x100 goes on to bits 1 and 3.
    for (uint32_t r0 : {0x01u, 0x100u}) {
        SCOPED_TRACE(r0);
        guest_fixture f(&vs_module);
        f.stub_ret(0x06089B52, 0);
        f.stub_ret(0x06089DAE, 0);
        // All five low bits are set, so the two checks called in the 0x100 case are picked by
        // their place after the entry point, not by a lack of other bits.
        f.put8(A + act::CHECKS, 0x1F);
        inside(f);
        // Stands for the result of bit 4's check. Only its low byte counts: 0x01 ends the run at
        // once, while 0x100 has a low byte of 0 and goes on.
        f.c.r[0] = r0;
        f.run(vs::F_0608A24C);
        popped(f);
        const std::vector<uint32_t> want =
            r0 == 1 ? std::vector<uint32_t>{} : std::vector<uint32_t>{0x06089B52, 0x06089DAE};
        EXPECT_EQ(called(f), want);
    }
}

}  // namespace

namespace {

// Kind 8BA0's mode 27: the move by the speeds (facing non-zero backwards), no ground test, and the fall.
TEST(VsKinds, StraightMove8BA0) {
    struct row {
        const char *name;
        // Signed, so that -1 can be tried: any non-zero facing must reverse the move, not just 1.
        int8_t facing;
        uint8_t action, end;
        uint16_t pressed;
        uint32_t x_after;
        bool falls;
    };
    // X starts at 16.0 with a speed of 6.0, so it ends at 22.0 or, reversed, at 10.0. The first
    // row also presses 0x02, which must not end action 52; that press cuts short only action 23.
    const row rows[] = {
        {"facing 0 forward", 0, 52, 0, 0x02, 0x00160000, false},
        {"facing 2 backwards", 2, 52, 0, 0, 0x000A0000, false},
        {"facing -1 backwards", -1, 52, 0, 0, 0x000A0000, false},
        {"the animation's end", 0, 52, 1, 0, 0x00160000, true},
        {"action 23 on a press of 0x02", 1, 23, 0, 0x02, 0x000A0000, true},
        {"action 23 without it", 1, 23, 0, 0x01, 0x000A0000, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BE84);
        f.put32(A + act::X, 0x00100000);
        f.put32(A + act::VX, 0x00060000);
        f.put32(A + act::HEIGHT, 0x00100000);
        f.put32(A + act::VHEIGHT, 0xFFFF0000u);
        f.put32(A + act::FLOOR, 0x00080000);  // above the ground and rising: no landing
        f.put8(A + act::FACING, (uint8_t)r.facing);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::ANIM_END, r.end);
        f.put16(A + act::PRESSED, r.pressed);
        f.c.r[4] = A;
        f.run(0x06092F12);
        EXPECT_EQ(f.get32(A + act::X), r.x_after);
        // 16.0 plus a speed of -1.0 gives 15.0. The result is not set to the floor value of 8.0,
        // as this mode compares no height with the floor.
        EXPECT_EQ(f.get32(A + act::HEIGHT), 0x000F0000u);
        EXPECT_EQ(calls(f, vs::F_0606BE84), r.falls);
        // Going into the fall also raises the rerun flag and sets CHECKS to 16; a tick that just
        // moves leaves both at 0.
        EXPECT_EQ(f.get8(A + act::RERUN), r.falls ? 1 : 0);
        EXPECT_EQ(f.get8(A + act::CHECKS), r.falls ? 16 : 0);
    }
}

// Kind 8BA0's mode 28: the first tick's effects, frame 3's ray objects (a refused one left out) and the
// end.
TEST(VsKinds, EffectsOnTheSpot8BA0) {
    const uint32_t R = vs::SPAWN_REQUEST;
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t scale;
        uint32_t x4, scale42;
    };
    // The offset follows the fighter's scale: 26.0 x 1.5 = 39.0, so X 100.0 becomes 61.0. The word
    // at +42 is one and a half times the scale: 0x100 gives 0x180 and 0x180 gives 0x240.
    const row rows[] = {
        {"facing 0: 26.0 to the left", 0, 0x100, 0x00640000 - 0x001A0000, 0x180},
        {"facing 1: 26.0 to the right", 1, 0x100, 0x00640000 + 0x001A0000, 0x180},
        {"scale 1.5", 0, 0x180, 0x00640000 - 0x00270000, 0x240},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_060790F4);
        f.stub(vs::F_060791C2);
        f.stub(k0::F_060082B4);
        f.put32(A + act::X, 0x00640000);
        f.put32(A + act::HEIGHT, 0x00C00000);
        f.put8(A + act::FACING, r.facing);
        f.put16(A + act::SCALE, r.scale);
        // A marker value that must turn up again at +46 of the request.
        f.put16(A + 174, 10);
        f.c.r[4] = A;
        f.run(0x06092F72);
        EXPECT_EQ(called(f), (std::vector<uint32_t>{vs::F_060790F4, vs::F_060791C2, k0::F_060082B4}));
        EXPECT_EQ(f.calls[2].r[4], 38u);
        EXPECT_EQ(f.get32(R + 4), r.x4);
        // The point lies 88.0 above the fighter at scale 1.0 (0x100 x 0x5800 = 0x580000), so 192.0
        // becomes 104.0. At scale 1.5 it is 132.0 above, at 60.0.
        EXPECT_EQ(f.get32(R + 8), 0x00C00000u - r.scale * 0x5800u);
        EXPECT_EQ(f.get16(R + 42), r.scale42);
        EXPECT_EQ(f.get8(R + 52), 5);
        EXPECT_EQ(f.get16(R + 46), 10);
        EXPECT_EQ(f.get16(R + 50), 0x1850);
    }
    // The end flag wins over the first tick.
    {
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BAF8);
        f.put8(A + act::ANIM_END, 1);
        f.c.r[4] = A;
        f.run(0x06092F72);
        // Neither effect nor sound is requested: F_0606BAF8 is the only call.
        EXPECT_EQ(called(f), std::vector<uint32_t>{vs::F_0606BAF8});
    }
    // Frame 3: the first run refused, the second placed 32.0 ahead and 60.0 above (facing 1: to the left).
    guest_fixture f(&vs_module);
    constexpr uint32_t O = GT_SCRATCH + 0x1000;
    int n = 0;
    f.stub_ret(k0::F_060094F4, 3);
    // The first request gets 0, meaning none free, and the second gets O. The loop must skip the
    // refused object and still ask again.
    f.stub(k0::F_06009478, [&n](sh2_ctx &c) { c.r[0] = n++ == 0 ? 0 : O; });
    for (uint32_t a :
         {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C})
        f.stub(a);
    f.put8(A + act::FRAME, 3);
    f.put32(A + act::X, 0x00640000);
    f.put32(A + act::HEIGHT, 0x00C00000);
    f.put8(A + act::FACING, 1);
    // The two scales differ, 1.0 across and 2.0 up, so each offset shows which scale it was
    // multiplied by.
    f.put16(A + 166, 0x100);
    f.put16(A + 168, 0x200);
    f.c.r[4] = A;
    f.run(0x06092F72);
    EXPECT_EQ(n, 2);
    // Facing 1 puts ahead at a smaller X: 100.0 - 32.0 = 68.0. The height uses the doubled scale:
    // 192.0 - 2 x 60.0 = 72.0.
    EXPECT_EQ(f.get32(O + obj::X), 0x00640000u - 0x00200000u);
    EXPECT_EQ(f.get32(O + obj::HEIGHT), 0x00C00000u - 2 * 0x003C0000u);
    // The new object keeps the fighter's address at +8, so it can find its owner.
    EXPECT_EQ(f.get32(O + 8), A);
    EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1850);
    EXPECT_EQ(f.calls.back().addr, vs::F_0607052C);
    EXPECT_EQ(f.calls.back().r[5], O);
    EXPECT_EQ(f.calls[1].r[7], vs::F_0607E3FE);
}

}  // namespace

namespace {

// Kind 8BA0's mode 33: the dive test (strict), the steering inside +-4.0 on the speed as it was, the
// landing.
TEST(VsKinds, SteeredHighJump8BA0) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t vx, vheight, height;
        uint32_t vx_after;
        uint32_t jump;  // 0: returns
    };
    // Each direction adds 0.5 only while the speed is short of its own limit, and both limits are
    // tested on the speed as it was. At 4.0 with both held, 0x80 is refused and 0x40 still takes
    // 0.5 off, giving 3.5; testing after each step would give 4.0 again. The dive needs a speed
    // greater than -7.0: 0xFFF90000 is exactly -7.0 and does not count, 0xFFF90001 does.
    const row rows[] = {
        {"both held inside the limits", 0xC0, 0, 0x10000, 0xFFFA0000u, 0, 0x10000, 0},
        {"both held at -4.0: only rises", 0xC0, 0, 0xFFFC0000u, 0xFFFA0000u, 0, 0xFFFC8000u, 0},
        {"both held at 4.0: only falls", 0xC0, 0, 0x40000, 0xFFFA0000u, 0, 0x38000, 0},
        {"left", 0x40, 0, 0, 0xFFFA0000u, 0, 0xFFFF8000u, 0},
        {"right", 0x80, 0, 0, 0xFFFA0000u, 0, 0x8000, 0},
        {"a press at -7.0 does not dive", 0, 0x01, 0, 0xFFF90000u, 0, 0, 0},
        {"a press past -7.0 dives", 0, 0x04, 0, 0xFFF90001u, 0, 0, vs::F_06092BB4},
        {"the ground reached: landing", 0, 0, 0, 0x00010000, 0x00FF8000, 0, vs::F_0606BDB8},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_06092BB4);
        f.stub(vs::F_0606BDB8);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.put32(A + act::VX, r.vx);
        f.put32(A + act::VHEIGHT, r.vheight);
        f.put32(A + act::AHEIGHT, 0x3000);
        f.put32(A + act::HEIGHT, r.height);
        f.put32(A + act::FLOOR, 0x01000000);
        f.c.r[4] = A;
        f.run(0x0609377C);
        EXPECT_EQ(called(f), r.jump ? std::vector<uint32_t>{r.jump} : std::vector<uint32_t>{});
        // The dive hands over to the starter of 225, which writes its own speeds, so X speed is
        // not compared in that row.
        if (r.jump != vs::F_06092BB4) {
            EXPECT_EQ(f.get32(A + act::VX), r.vx_after);
        }
        // 255.5 plus a fall of at least 1.0 passes the floor at 256.0. The height must be set to
        // the floor value and not left beyond it.
        if (r.jump == vs::F_0606BDB8) {
            EXPECT_EQ(f.get32(A + act::HEIGHT), 0x01000000u);
        }
    }
}

// Kind 8BA0's modes 32 and 34: the glide's end (landing or fall) and the dive's landing with its impact.
TEST(VsKinds, GlideAndDive8BA0) {
    // Both heights end the glide. At the floor it becomes a landing, and 16.0 above it, at 240.0,
    // a fall.
    for (uint32_t height : {0x01000000u, 0x00F00000u}) {
        SCOPED_TRACE(height);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BDB8);
        f.stub(vs::F_0606BE84);
        f.put8(A + act::ANIM_END, 1);
        f.put32(A + act::HEIGHT, height);
        f.put32(A + act::FLOOR, 0x01000000);
        f.c.r[4] = A;
        f.run(0x06093716);
        EXPECT_EQ(called(f), std::vector<uint32_t>{height == 0x01000000u ? vs::F_0606BDB8 : vs::F_0606BE84});
    }
    struct row {
        const char *name;
        uint8_t frame, end;
        uint32_t height;
        std::vector<uint32_t> calls;
        uint8_t frame_after;
    };
    // The dive moves 8.0 down a tick in frame 2. From 64.0 it stays in the air; from 252.0 it
    // would reach 260.0, past the floor at 256.0, and lands. Frame 1 starts at the same 252.0 but
    // does not move, so no landing follows.
    const std::vector<row> rows = {
        {"frame 2 in the air", 2, 0, 0x00400000, {}, 2},
        {"frame 2 lands, the end on the same tick", 2, 1, 0x00FC0000, {vs::F_06079724, vs::F_0606BAF8}, 3},
        {"frame 1 hangs", 1, 0, 0x00FC0000, {}, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_06079724);
        f.stub(vs::F_0606BAF8);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::ANIM_END, r.end);
        f.put8(A + act::FACING, 1);
        f.put16(A + act::FRAME_TIMER, 3);
        f.put32(A + act::X, 0x00800000);
        f.put32(A + act::VX, 0x40000);
        f.put32(A + act::HEIGHT, r.height);
        f.put32(A + act::VHEIGHT, 0x80000);
        f.put32(A + act::FLOOR, 0x01000000);
        f.put16(A + 174, 7);
        f.c.r[4] = A;
        f.run(0x06093810);
        // In the landing row the impact is requested before the end of the animation is handled,
        // though both fall on one tick.
        EXPECT_EQ(called(f), r.calls);
        EXPECT_EQ(f.get8(A + act::FRAME), r.frame_after);
        if (r.frame_after == 3) {
            // The impact is placed after the move, at 128.0 - 4.0 = 124.0 with facing 1, and at
            // the floor height rather than the 260.0 the dive would have reached.
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 4), 0x007C0000u);
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 8), 0x01000000u);
            EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 46), 7);
            // The jump to frame 3 must restart the frame timer, which held 3.
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0);
        }
    }
}

}  // namespace

namespace {

// Kind 8BA0's mode 30: steered from frame 1 to the last steered frame, the ground clamp, the end.
TEST(VsKinds, SteeredFlight8BA0) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t held;
        uint32_t vheight, height;
        uint32_t x_after, vheight_after, height_after;
        uint32_t jump;
    };
    const uint32_t X = 0x00400000, F = 0x01000000;
    // A held direction changes the speed by 0.5 before the speed is added to the height, so "up"
    // from rest at 128.0 ends at 127.5. At a limit of 4.0 either way the speed stays but the move
    // goes on. In frames 0 and 10 the held bits and the X speed do nothing, while the clamp to the
    // floor already works in frame 0.
    const row rows[] = {
        {"frame 0: only the clamp", 0, 0, 0x10, 0, 0x01100000, X, 0, F, 0},
        {"up", 1, 0, 0x10, 0, 0x00800000, X + 0x80000, 0xFFFF8000u, 0x007F8000, 0},
        {"up stops at -4.0", 9, 0, 0x10, 0xFFFC0000u, 0x00800000, X + 0x80000, 0xFFFC0000u, 0x007C0000, 0},
        {"both held cancel", 5, 0, 0x30, 0x10000, 0x00800000, X + 0x80000, 0x10000, 0x00810000, 0},
        {"down stops at 4.0", 5, 0, 0x20, 0x40000, 0x00800000, X + 0x80000, 0x40000, 0x00840000, 0},
        {"past the last frame: held in the air, then the fall", 10, 1, 0x20, 0, 0x00800000, X, 0, 0x00800000,
         vs::F_0606BE84},
        {"on the ground at the end: landing", 10, 1, 0, 0, F, X, 0, F, vs::F_0606BDB8},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BE84);
        f.stub(vs::F_0606BDB8);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::ANIM_END, r.end);
        f.put16(A + act::HELD, r.held);
        f.put32(A + act::X, X);
        f.put32(A + act::VX, 0x80000);
        f.put32(A + act::VHEIGHT, r.vheight);
        f.put32(A + act::HEIGHT, r.height);
        f.put32(A + act::FLOOR, F);
        // The last steered frame. Frame 9 in the table still steers and frame 10 does not. Starter
        // 218 stores the same value at +156.
        f.put32(A + act::MOTION_WORD, 9);
        f.c.r[4] = A;
        f.run(0x06093580);
        EXPECT_EQ(f.get32(A + act::X), r.x_after);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), r.vheight_after);
        EXPECT_EQ(f.get32(A + act::HEIGHT), r.height_after);
        EXPECT_EQ(called(f), r.jump ? std::vector<uint32_t>{r.jump} : std::vector<uint32_t>{});
    }
}

// Kind 8BA0's mode 31: the circle step (radius 80.0), the facing reversed on frame 2's first tick, the
// depth line back on frame 4, and the end.
TEST(VsKinds, HalfCircle8BA0) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        uint32_t x_after, depth_after;
        uint8_t facing_after;
        uint32_t jump;
    };
    // The centre is at X 160.0 and depth 48.0, and the depth line to return to is 37.0. In this
    // mode the X speed field holds the centre's X, not a speed.
    const uint32_t CX = 0x00A00000, CZ = 0x00300000, Z0 = 0x00250000;
    // The factor 320 is the radius 80 times 4, which turns a 2.14 table value into 16.16. So
    // 0x2000, or 0.5, adds 40.0 to X, and 0xC000, or -1.0, takes 80.0 from the depth. The turn is
    // tied to the first tick of frame 2, because reversing on every tick would undo it.
    const row rows[] = {
        {"frame 0: on the circle", 0, 0, 3, CX + 320 * 0x2000u, CZ + 320 * 0xFFFFC000u, 0, 0},
        {"frame 2, first tick: turned", 2, 0, 0, CX + 320 * 0x2000u, CZ + 320 * 0xFFFFC000u, 1, 0},
        {"frame 2, later tick", 2, 0, 1, CX + 320 * 0x2000u, CZ + 320 * 0xFFFFC000u, 0, 0},
        {"frame 4: the depth line", 4, 0, 1, 0x00100000, Z0, 0, 0},
        {"frame 5 holds", 5, 0, 1, 0x00100000, 0x00123456, 0, 0},
        {"the end in the air: the fall", 1, 1, 0, 0x00100000, 0x00123456, 0, vs::F_0606BE84},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // Both stubs answer only for 0xFFFFFF00, the angle 0xFF00 with its sign extended. Any
        // other angle, or one passed without its sign, gives 0 and puts the fighter at the centre.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0xFFFFFF00u ? 0x2000 : 0; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0xFFFFFF00u ? 0xC000 : 0; });
        f.stub(vs::F_0606BE84);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::ANIM_END, r.end);
        f.put16(A + act::FRAME_TIMER, r.timer);
        f.put32(A + act::X, 0x00100000);
        // Matches neither the centre nor the saved depth line, so the rows that hold the position
        // can show that the depth was not written.
        f.put32(A + act::DEPTH, 0x00123456);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::FLOOR, 0x01000000);
        f.put32(A + act::VX, CX);
        f.put32(A + 144, CZ);
        f.put32(A + act::MOTION_WORD, Z0);
        f.put16(A + 180, 0xFF00);
        f.put32(A + 152, 0x10);
        f.c.r[4] = A;
        f.run(0x06093632);
        EXPECT_EQ(f.get32(A + act::X), r.x_after);
        EXPECT_EQ(f.get32(A + act::DEPTH), r.depth_after);
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
        // The angle advances by 0x10 only on ticks that follow the circle, those before frame 4
        // without the end flag. The position above was worked out from the angle before this step.
        EXPECT_EQ(f.get16(A + 180), r.frame < 4 && !r.end ? 0xFF10 : 0xFF00);
        EXPECT_EQ(calls(f, vs::F_0606BE84), r.jump != 0);
    }
}

}  // namespace
