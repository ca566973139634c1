// The character type of parameter block 0x0609364C: its action starters and its four roots (reaction
// step, recognisers, check sequence, motion step with the screen shakes and the re-run).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/game.h"
#include "type_364c_rig.h"

namespace {

// Each test starts one guest routine at its address on an actor record filled with 0xEE, with the
// routines it calls replaced by stubs. It then compares the calls made, in order, and the RAM left
// behind with a table row or fixed values. Most stubs spoil R4, so a later call that still gets
// the actor shows that the routine reloads it from a saved copy. Tests that enter a routine part
// way must first push the two stack words its ending will pop. The expected calls are built by the
// same conditions the routine should follow, so a changed rule needs changes to both rows and
// conditions.
constexpr uint32_t A = TC_A;
constexpr uint32_t CHECKS = 0x0609E068, MOTION = 0x0609E0CC, REACTION = 0x0609E19C;
// The checks the sequence runs, in its order of bits 0, 2, 1, 3.
constexpr uint32_t CHECK_FNS[4] = {0x0609DB7A, 0x0609DF30, 0x0609DD28, 0x0609DE9A};
constexpr uint32_t C62E = game::F_0606C62E, C5F0 = game::F_0606C5F0, C612 = game::F_0606C612,
                   C66E = game::F_0606C66E;

// One expected result of an action starter. The action goes to +86 and the motion mode to +263,
// while carry says that C62E is called before the common pair C5F0, C612 and C66E after it.
struct starter_row {
    uint32_t entry;
    uint8_t action, motion;
    bool carry;
    // Held in 64 bits so that -1 can mean "not written" beside full 32-bit values: 0xFFFE0000
    // stays positive here, while a 32-bit signed field would make it negative and hide the write.
    int64_t vx;    // -1: not written
    bool carry_0;  // +212 := 0
};

const starter_row STARTERS[] = {
    {0x0609D2F2, 23, 19, false, 0x00040000, true},  {0x0609D324, 24, 19, false, 0xFFFE0000, false},
    {0x0609D386, 168, 26, true, 0x00040000, false}, {0x0609D3BE, 217, 27, true, -1, false},
    {0x0609D3F0, 216, 28, true, -1, false},         {0x0609D450, 219, 29, true, 0x00080000, false},
    {0x0609D488, 218, 29, true, 0x00080000, false}, {0x0609D4C0, 221, 29, true, 0x00080000, false},
    {0x0609D4F8, 220, 29, true, 0x00080000, false},
};

// Checks values and footprint together. A field the row leaves out must still hold the background
// 0xEEEEEEEE, and the list of permitted ranges grows only with the fields the row does write, so a
// stray store fails even where no value is compared.
void expect_row(tc_rig &g, const starter_row &r) {
    EXPECT_EQ(g.f.get8(A + 86), r.action);
    EXPECT_EQ(g.f.get8(A + 263), r.motion);
    EXPECT_EQ(g.f.get8(A + 272), 0u);
    // For the row of action 24 this expects 0xFFFE0000 at +136; for action 217, whose vx is -1, it
    // expects the untouched 0xEEEEEEEE.
    EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(r.vx < 0 ? TC_BG : (uint32_t)r.vx));
    EXPECT_EQ(gt_hex(g.f.get32(A + 212)), gt_hex(r.carry_0 ? 0u : TC_BG));
    std::vector<ram_range> w{{A + 86, A + 87}, {A + 263, A + 264}, {A + 272, A + 273}};
    if (r.vx >= 0) w.push_back({A + 136, A + 140});
    if (r.carry_0) w.push_back({A + 212, A + 216});
    g.f.expect_ram_only(w);
}

TEST(St03vsType364c, StartersWriteTheirRow) {
    for (auto &r : STARTERS) {
        SCOPED_TRACE(gt_hex(r.entry));
        tc_rig g;
        // All four helpers are stubbed for each row, so a helper called by mistake shows up in the
        // comparison of calls.
        g.stubs({C62E, C5F0, C612, C66E});
        g.run(r.entry);
        std::vector<uint32_t> want;
        if (r.carry) want.push_back(C62E);
        want.insert(want.end(), {C5F0, C612});
        if (r.carry) want.push_back(C66E);
        EXPECT_EQ(g.called(), want);
        // The stubs leave 0x0BADBAD0 in R4, so from the second call on this holds only if the
        // starter loads the actor again before the call.
        for (auto &k : g.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        // The facing update runs after the frame is popped: it returns to the starter's caller.
        if (r.carry) {
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));
        }
        expect_row(g, r);
    }
}

// Both entries lie 8 bytes into their starter. Action 23 therefore loses C5F0 and keeps C612, and
// action 221 loses C62E but still makes its other three calls; the fields written are the same as
// from the normal entry.
TEST(St03vsType364c, StartersFromTheDelaySlotOfTheirFirstCall) {
    // Entered with the starter's two words already on the stack: the call before the slot is skipped.
    struct {
        uint32_t entry;
        const starter_row &row;
        std::vector<uint32_t> calls;
    } rows[] = {
        {0x0609D2FA, STARTERS[0], {C612}},
        {0x0609D4C8, STARTERS[7], {C5F0, C612, C66E}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        tc_rig g;
        g.stubs({C62E, C5F0, C612, C66E});
        const sh2_ctx caller = g.f.c;
        // R14 goes first and PR second, so that PR is on top when the routine pops its frame. In
        // the other order the two registers would come back swapped.
        g.f.push_arg(caller.r[14]);
        g.f.push_arg(caller.pr);
        g.f.c.r[4] = A;
        // With a junk value in R14 and the actor only in R4, the expected fields can be written
        // only if the code from this entry on still takes the actor from R4.
        g.f.c.r[14] = 0x12345678;
        EXPECT_EQ(gt_hex(g.f.run_raw(r.entry)), gt_hex(caller.pr));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(caller.r[14]));
        // The stack pointer is back at its value from before the two pushes, so both words were
        // popped.
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(caller.r[15]));
        EXPECT_EQ(g.called(), r.calls);
        for (auto &k : g.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        expect_row(g, r.row);
    }
}

TEST(St03vsType364c, OwnReaction184DropsToTheFloor) {
    tc_rig g;
    // A value unlike the background makes the copy visible: 0x00500000 at +120 must appear at
    // +128, while +120 itself is outside the ranges that may change.
    g.f.put32(A + 120, 0x00500000);
    g.stubs({C5F0, C612});
    g.run(0x0609D352);
    EXPECT_EQ(g.called(), (std::vector<uint32_t>{C5F0, C612}));
    EXPECT_EQ(g.f.get8(A + 86), 184u);
    EXPECT_EQ(g.f.get8(A + 263), 2u);
    EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(0x00500000u));
    EXPECT_EQ(g.f.get8(A + 272), 0u);
    EXPECT_EQ(g.f.get32(A + 212), 0u);
    g.f.expect_ram_only(
        {{A + 86, A + 87}, {A + 128, A + 132}, {A + 212, A + 216}, {A + 263, A + 264}, {A + 272, A + 273}});
}

// The starter first calls F_0606D428 with 64 in R5 and goes on only when the low byte of the
// result is 0. So 0 and 0x100 both start action 222, and 1 refuses it.
TEST(St03vsType364c, Action222OnlyWhenTheGaugePaysForIt) {
    for (uint32_t refused : {0u, 1u, 0x100u}) {
        SCOPED_TRACE(refused);
        tc_rig g;
        g.f.stub(game::F_0606D428, [refused](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], 64u);
            c.r[0] = refused;
            c.r[4] = 0;
        });
        g.stubs({C5F0, C612});
        g.run(0x0609D530);
        const bool set = (refused & 0xFF) == 0;
        std::vector<uint32_t> want{game::F_0606D428};
        if (set) want.insert(want.end(), {C5F0, C612});
        EXPECT_EQ(g.called(), want);
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        for (size_t i = 1; i < g.f.calls.size(); ++i) EXPECT_EQ(gt_hex(g.f.calls[i].r[4]), gt_hex(A));
        if (set) {
            EXPECT_EQ(g.f.get8(A + 86), 222u);
            EXPECT_EQ(g.f.get8(A + 263), 30u);
            EXPECT_EQ(g.f.get8(A + 272), 0u);
            EXPECT_EQ(g.f.get32(A + 212), 0u);
            // This starter leaves +136 alone.
            EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(TC_BG));
        } else {
            // A refusal has to come before the first store, since no byte of RAM may change.
            g.f.expect_ram_only({});
        }
    }
}

TEST(St03vsType364c, RecognisersOfSlots8To13) {
    tc_rig g;
    g.f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = 0; });
    // Clearing all three argument registers forces the routine to set up the actor, the table and
    // the slot afresh for each of the six calls.
    g.f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0; });
    g.run(0x0609DB34);
    const uint32_t tables[6] = {0x06092CEC, 0x06092CFE, 0x06092E96, 0x06092EAE, 0x06092EEA, 0x06092F02};
    ASSERT_EQ(g.f.calls.size(), 7u);
    EXPECT_EQ(g.f.calls[0].addr, game::F_0606CE6E);
    EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const call_rec &k = g.f.calls[1 + i];
        EXPECT_EQ(k.addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(tables[i]));
        // Call 0 is F_0606CE6E, so call 1 + i belongs to slot 8 + i: the first table, 0x06092CEC,
        // goes with slot 8 and the last, 0x06092F02, with slot 13.
        EXPECT_EQ(k.r[6], 8u + i);
    }
    g.f.expect_ram_only({});
}

TEST(St03vsType364c, CheckSequenceRunsTheFlaggedChecksInOrder) {
    struct {
        const char *name;
        uint8_t reaction, checks;
        uint32_t results[4];  // R0 of each check, in running order
        // Indices into CHECK_FNS, not bit numbers. Flags 0x0A have bits 1 and 3 set, which are
        // entries 2 and 3 of the running order.
        std::vector<int> ran;
    } rows[] = {
        {"a pending reaction runs nothing", 0x40, 0x0F, {0, 0, 0, 0}, {}},
        {"reaction 184 pending", 184, 0x0F, {0, 0, 0, 0}, {}},
        {"all four, none starts", 0, 0x0F, {0, 0, 0, 0}, {0, 1, 2, 3}},
        {"the movement check never stops it", 0, 0x0F, {1, 0, 0, 0}, {0, 1, 2, 3}},
        {"a special sequence stops it", 0, 0x0F, {0, 1, 0, 0}, {0, 1}},
        {"a ground attack stops it", 0, 0x0F, {0, 0, 1, 0}, {0, 1, 2}},
        {"only the low byte counts", 0, 0x0F, {0, 0x100, 0x200, 0}, {0, 1, 2, 3}},
        {"bit 4 alone selects nothing", 0, 0x10, {0, 0, 0, 0}, {}},
        {"bit 4 with the others", 0, 0x1F, {0, 0, 0, 0}, {0, 1, 2, 3}},
        {"bits 1 and 3", 0, 0x0A, {0, 0, 0, 0}, {2, 3}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        tc_rig g;
        // The reaction byte must be set even for rows without one, because the 0xEE background
        // would leave it nonzero.
        g.f.put8(A + 275, r.reaction);
        g.f.put8(A + 273, r.checks);
        for (int i = 0; i < 4; ++i) {
            const uint32_t res = r.results[i];
            g.f.stub(CHECK_FNS[i], [res](sh2_ctx &c) {
                // 0x100 and 0x200 have a low byte of 0, so the sequence continues after them,
                // while 1 from the second or third check ends it.
                c.r[0] = res;
                c.r[4] = 0;
            });
        }
        g.run(CHECKS);
        std::vector<uint32_t> want;
        for (int i : r.ran) want.push_back(CHECK_FNS[i]);
        EXPECT_EQ(g.called(), want);
        for (auto &k : g.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        g.f.expect_ram_only({});
    }
}

TEST(St03vsType364c, CheckSequenceReadsTheFlagsBeforeEachTest) {
    // The movement check clearing bits 2 and 1 leaves only the air check.
    tc_rig g;
    g.f.put8(A + 275, 0);
    g.f.put8(A + 273, 0x0F);
    g.f.stub(CHECK_FNS[0], [&g](sh2_ctx &c) {
        // 0x09 keeps bits 0 and 3. A sequence that had loaded 0x0F once at its start would go on
        // to run all four checks.
        g.f.put8(A + 273, 0x09);
        c.r[4] = 0;
    });
    g.stubs({CHECK_FNS[1], CHECK_FNS[2], CHECK_FNS[3]});
    g.run(CHECKS);
    EXPECT_EQ(g.called(), (std::vector<uint32_t>{CHECK_FNS[0], CHECK_FNS[3]}));
}

// Action, step and timer must all match: 161 with step 4 and timer 3, or 168 with step 3 and timer
// 7. The other rows miss by one value or swap the pairs, such as 168 with 161's step and timer.
TEST(St03vsType364c, MotionStepShakesAtTwoAttackFrames) {
    struct {
        const char *name;
        uint8_t action, step;
        uint16_t timer;
        bool shake;
    } rows[] = {
        {"161 at step 4, timer 3", 161, 4, 3, true}, {"161 at timer 4", 161, 4, 4, false},
        {"161 at step 3", 161, 3, 3, false},         {"161 at step 3, timer 7", 161, 3, 7, false},
        {"168 at step 3, timer 7", 168, 3, 7, true}, {"168 at step 4, timer 3", 168, 4, 3, false},
        {"168 at timer 6", 168, 3, 6, false},        {"another action", 160, 4, 3, false},
        {"a negative timer", 161, 4, 0xFFFF, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        tc_rig g;
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 87, r.step);
        g.f.put16(A + 84, r.timer);
        // Mode 5 is outside 26 to 30, so the common step F_0606943C runs, and the 0 at +274 keeps
        // the check sequence from following it.
        g.f.put8(A + 263, 5);
        g.f.put8(A + 274, 0);
        g.f.stub(game::F_0606F06C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0; });
        g.stubs({game::F_0606943C});
        g.run(MOTION);
        std::vector<uint32_t> want;
        if (r.shake) want.push_back(game::F_0606F06C);
        want.push_back(game::F_0606943C);
        EXPECT_EQ(g.called(), want);
        if (r.shake) {
            const call_rec &k = g.f.calls[0];
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(0x060978B0u));
            EXPECT_EQ(k.r[5], 8u);
            EXPECT_EQ(k.r[6], 16u);
        }
        // The shake's stub cleared R4, so the actor has to be loaded again before the motion
        // routine.
        EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(A));
        g.f.expect_ram_only({});
    }
}

// Modes 26 to 30 have routines of their own, and 25 and 31 test both edges of that range. Only the
// value 1 at +274 asks for the checks again: mode 27 with 1 calls 0x0609D64C, then CHECKS, and
// leaves 0, while a 2 stays 2 and adds no call.
TEST(St03vsType364c, MotionStepByModeAndTheRerun) {
    struct {
        uint8_t mode;
        uint32_t routine;
    } modes[] = {{26, 0x0609D56A},       {27, 0x0609D64C},       {28, 0x0609D768},
                 {29, 0x0609D89A},       {30, 0x0609D9B0},       {0, game::F_0606943C},
                 {25, game::F_0606943C}, {31, game::F_0606943C}, {255, game::F_0606943C}};
    for (auto &m : modes) {
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(m.mode) + " rerun " + std::to_string(rerun));
            tc_rig g;
            // Action 16 has no shake, so the motion routine is the first call.
            g.f.put8(A + 86, 16);
            g.f.put8(A + 263, m.mode);
            g.f.put8(A + 274, rerun);
            g.f.stub(m.routine, [](sh2_ctx &c) { c.r[4] = 0; });
            g.f.stub(CHECKS, [](sh2_ctx &c) { c.r[4] = 0; });
            g.run(MOTION);
            std::vector<uint32_t> want{m.routine};
            if (rerun == 1) want.push_back(CHECKS);
            EXPECT_EQ(g.called(), want);
            for (auto &k : g.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            EXPECT_EQ(g.f.get8(A + 274), rerun == 1 ? 0u : rerun);
            if (rerun == 1)
                g.f.expect_ram_only({{A + 274, A + 275}});
            else
                g.f.expect_ram_only({});
        }
    }
}

TEST(St03vsType364c, MotionStepFromItsSecondEntry) {
    // Joined at the test of the timer of action 161's step 4 with the frame built.
    for (uint16_t timer : {3, 4}) {
        SCOPED_TRACE(timer);
        tc_rig g;
        g.f.put8(A + 86, 161), g.f.put8(A + 87, 4), g.f.put16(A + 84, timer);
        g.f.put8(A + 263, 26), g.f.put8(A + 274, 0);
        g.stubs({game::F_0606F06C, 0x0609D56A});
        const sh2_ctx caller = g.f.c;
        g.f.push_arg(caller.r[14]);
        g.f.push_arg(caller.pr);
        // This entry is past the code that saves R14 and loads the actor into it, so the test does
        // both; R4 is not set up at all.
        g.f.c.r[14] = A;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x0609E0E8)), gt_hex(caller.pr));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(caller.r[14]));
        std::vector<uint32_t> want;
        if (timer == 3) want.push_back(game::F_0606F06C);
        want.push_back(0x0609D56A);
        EXPECT_EQ(g.called(), want);
    }
}

// Two independent decisions. F_0606B144 is called for actions 96 to 98 when the word at +148 is
// negative and bit 0x04 is set at +420; then reaction 184 selects 0x0609D352 and other values
// F_06069540. Action 98 with reaction 184 meets both, so it makes both calls.
TEST(St03vsType364c, ReactionStep) {
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        bool action_192;
        uint32_t tail;
    } rows[] = {
        {"a falling hit with 0x04", 97, 0, 0xFFFF0000, 0x04, true, game::F_06069540},
        {"action 96", 96, 0, 0x80000000, 0x05, true, game::F_06069540},
        {"action 98, then reaction 184", 98, 184, 0xFFFFFFFF, 0x04, true, 0x0609D352},
        {"action 99", 99, 0, 0xFFFF0000, 0x04, false, game::F_06069540},
        {"action 95", 95, 0, 0xFFFF0000, 0x04, false, game::F_06069540},
        {"acceleration 0", 97, 0, 0, 0x04, false, game::F_06069540},
        {"no 0x04", 97, 0, 0xFFFF0000, 0x01, false, game::F_06069540},
        {"reaction 184", 16, 184, 0, 0, false, 0x0609D352},
        {"another reaction", 16, 183, 0, 0, false, game::F_06069540},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        tc_rig g;
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 275, r.reaction);
        g.f.put32(A + 148, r.ax);
        // Pressed 0x05 in the action 96 row passes too, so the bit is tested rather than the whole
        // value compared.
        g.f.put16(A + 420, r.pressed);
        g.f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0; });
        g.stubs({game::F_06069540, 0x0609D352});
        g.run(REACTION);
        std::vector<uint32_t> want;
        if (r.action_192) want.push_back(game::F_0606B144);
        want.push_back(r.tail);
        EXPECT_EQ(g.called(), want);
        for (auto &k : g.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));  // a tail call
        // R14 must already be restored when the tail is entered, because the tail returns straight
        // to the caller and nothing here runs after it.
        EXPECT_EQ(gt_hex(g.f.calls.back().r[14]), gt_hex(g.f.entry.r[14]));
        g.f.expect_ram_only({});
    }
}

}  // namespace
