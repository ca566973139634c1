// Fighter kind C's hooks and setters: set-up, setters, recognisers, check step, motion step with its two
// quakes, reaction step, special-command and air-attack checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guest/game/game.h"
#include "kind_c_rig.h"

namespace {

// Runs fighter kind C's hooks and action setters one at a time on a made-up actor record and
// compares the calls made, the registers passed and the bytes written. The motion step runs the
// actor's mode and, if the byte at +274 is then 1, the dispatcher, which goes through the four
// checks. The checks read pad words and command flags and start actions through the setters, which
// write the action at +86 and the mode at +263. Many stubs overwrite R4 on purpose, so a routine
// that does not reload the actor between calls fails.
constexpr uint32_t A = KIND_ACTOR;
constexpr uint32_t DISPATCH = 0x0609CBDC, MOTION = 0x0609CC40, REACTION = 0x0609CD10;
constexpr uint32_t CHECKS[4] = {0x0609C6EE, 0x0609CAA4, 0x0609C89C, 0x0609CA0E};  // bits 0, 2, 1, 3
constexpr uint32_t SHAKE = 0x060978B0;

// Only these two fields may change; the rest of the record must keep its background, so set-up
// cannot quietly reset other state.
TEST(St101KindC, SetUpGivesTheParameterBlockAndScale) {
    kind_rig g;
    g.run(0x0609BE58);
    EXPECT_EQ(gt_hex(g.f.get32(A + 208)), gt_hex(0x0609364Cu));
    EXPECT_EQ(g.f.get16(A + 164), 0x0180u);
    g.f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

// Each setter calls the reset routines in a fixed order and then writes the fields. Modes 26 to 29
// are entered with one more call in front and one at the end, the latter as a tail call; the two
// setters of mode 19 have neither.
TEST(St101KindC, SettersWriteTheirActionAndMode) {
    struct {
        uint32_t entry;
        uint8_t action, motion;
        bool carry, facing;
        // The type is wider than the field so that -1 can mean untouched while 0xFFFE0000, which
        // is -2.0 in 16.16, stays a positive number here and is compared as a real speed.
        int64_t vx;   // -1: untouched
        bool clears;  // +212 cleared after the resets
    } rows[] = {
        {0x0609BE66, 23, 19, false, false, 0x00040000, true},
        {0x0609BE98, 24, 19, false, false, 0xFFFE0000, false},
        {0x0609BEFA, 168, 26, true, true, 0x00040000, false},
        {0x0609BF32, 217, 27, true, true, -1, false},
        {0x0609BF64, 216, 28, true, true, -1, false},
        {0x0609BFC4, 219, 29, true, true, 0x00080000, false},
        {0x0609BFFC, 218, 29, true, true, 0x00080000, false},
        {0x0609C034, 221, 29, true, true, 0x00080000, false},
        {0x0609C06C, 220, 29, true, true, 0x00080000, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        kind_rig g;
        g.stubs({game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E});
        g.run(r.entry);
        std::vector<uint32_t> want;
        if (r.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (r.facing) want.push_back(game::F_0606C66E);
        EXPECT_EQ(g.called(), want);
        for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        if (r.facing) {
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));  // a tail call
        }
        EXPECT_EQ(g.f.get8(A + 86), r.action);
        EXPECT_EQ(g.f.get8(A + 263), r.motion);
        EXPECT_EQ(g.f.get8(A + 272), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(r.vx < 0 ? 0xEEEEEEEEu : (uint32_t)r.vx));
        // Just the first row clears +212. The resets are stubs that write nothing, so the zero
        // there comes from the setter itself.
        EXPECT_EQ(gt_hex(g.f.get32(A + 212)), gt_hex(r.clears ? 0u : 0xEEEEEEEEu));
    }
}

// The height at +128 takes the value of +120, the floor, so the actor is on the ground as soon as
// action 184 starts.
TEST(St101KindC, OwnReactionDropsToTheFloor) {
    kind_rig g;
    g.f.put32(A + 120, 0x00500000);
    g.stubs({game::F_0606C5F0, game::F_0606C612});
    g.run(0x0609BEC6);
    EXPECT_EQ(g.f.get8(A + 86), 184u);
    EXPECT_EQ(g.f.get8(A + 263), 2u);
    EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(0x00500000u));
    EXPECT_EQ(g.f.get8(A + 272), 0u);
    EXPECT_EQ(g.f.get32(A + 212), 0u);
}

// The routine at F_0606D428 is asked for 64 and answers in R0, where 0 means granted. When it
// refuses, the setter stops before the resets and leaves the record as it was.
TEST(St101KindC, Action222OnlyWhenThePointsAreSpent) {
    // 0x100 counts as granted, since only the low byte of the answer is tested: 0x100 & 0xFF is 0.
    for (uint32_t refused : {0u, 1u, 0x100u}) {
        SCOPED_TRACE(refused);
        kind_rig g;
        g.f.stub(game::F_0606D428, [refused](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], 64u);
            c.r[0] = refused;
        });
        g.stubs({game::F_0606C5F0, game::F_0606C612});
        g.run(0x0609C0A4);
        const bool set = (refused & 0xFF) == 0;
        std::vector<uint32_t> want{game::F_0606D428};
        if (set) want.insert(want.end(), {game::F_0606C5F0, game::F_0606C612});
        EXPECT_EQ(g.called(), want);
        if (set) {
            EXPECT_EQ(g.f.get8(A + 86), 222u);
            EXPECT_EQ(g.f.get8(A + 263), 30u);
            EXPECT_EQ(g.f.get8(A + 272), 0u);
            EXPECT_EQ(g.f.get32(A + 212), 0u);
        } else {
            g.f.expect_ram_only({});
        }
    }
}

TEST(St101KindC, RecognisersOfSlots8To13) {
    // The last recogniser is a tail call.
    check_recognisers(0x0609C6A8,
                      {{0x06092CEC, 8},
                       {0x06092CFE, 9},
                       {0x06092E96, 10},
                       {0x06092EAE, 11},
                       {0x06092EEA, 12},
                       {0x06092F02, 13}},
                      true);
}

// A non-zero byte at +275 stops everything. Otherwise the flags at +273 are taken in the order bit
// 0, 2, 1, 3, so flags 0x0A run the entries 2 and 3 of CHECKS. The answer of the first check is
// ignored, while a non-zero low byte from the second or third ends the run.
TEST(St101KindC, DispatcherRunsTheFlaggedChecksInOrder) {
    struct {
        const char *name;
        uint8_t reaction, checks;
        uint32_t results[4];  // R0 of each check, in running order
        std::vector<int> ran;
    } rows[] = {
        {"a pending reaction runs nothing", 0x40, 0x0F, {0, 0, 0, 0}, {}},
        {"reaction 184 pending", 184, 0x0F, {0, 0, 0, 0}, {}},
        {"all four, none starts", 0, 0x0F, {0, 0, 0, 0}, {0, 1, 2, 3}},
        {"ground control never stops the run", 0, 0x0F, {1, 0, 0, 0}, {0, 1, 2, 3}},
        {"a special command stops the run", 0, 0x0F, {0, 1, 0, 0}, {0, 1}},
        {"a dash or button action stops the run", 0, 0x0F, {0, 0, 1, 0}, {0, 1, 2}},
        {"only the low byte counts", 0, 0x0F, {0, 0x100, 0x200, 0}, {0, 1, 2, 3}},
        {"bit 4 selects nothing", 0, 0x10, {0, 0, 0, 0}, {}},
        {"bits 1 and 3 only", 0, 0x0A, {0, 0, 0, 0}, {2, 3}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.put8(A + 275, r.reaction);
        g.f.put8(A + 273, r.checks);
        for (int i = 0; i < 4; ++i) {
            const uint32_t res = r.results[i];
            // Clearing R4 makes the dispatcher load the actor again for the next check; the loop
            // over the calls below would otherwise find 0.
            g.f.stub(CHECKS[i], [res](sh2_ctx &c) {
                c.r[0] = res;
                c.r[4] = 0;
            });
        }
        g.run(DISPATCH);
        std::vector<uint32_t> want;
        for (int i : r.ran) want.push_back(CHECKS[i]);
        EXPECT_EQ(g.called(), want);
        for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        g.f.expect_ram_only({});
    }
}

TEST(St101KindC, DispatcherReadsTheFlagsBeforeEachTest) {
    // Ground control clearing bit 2 and bit 1 leaves only bit 3's check.
    kind_rig g;
    g.f.put8(A + 275, 0);
    g.f.put8(A + 273, 0x0F);
    g.f.stub(CHECKS[0], [&g](sh2_ctx &c) {
        // 0x09 keeps bits 0 and 3. The dispatcher has to read +273 again before each test, because
        // a copy taken at the start would still run the two checks in between.
        g.f.put8(A + 273, 0x09);
        c.r[4] = 0;
    });
    g.stubs({CHECKS[1], CHECKS[2], CHECKS[3]});
    g.run(DISPATCH);
    EXPECT_EQ(g.called(), (std::vector<uint32_t>{CHECKS[0], CHECKS[3]}));
}

// Action 161 shakes at step 4 with timer 3, action 168 at step 3 with timer 7. The rows swap these
// pairs between the actions to show that action, step and timer must all match. The mode runs
// afterwards with or without a shake.
TEST(St101KindC, MotionStepShakesAndRunsTheMode) {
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
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 87, r.step);
        g.f.put16(A + 84, r.timer);
        g.f.put8(A + 263, 5);
        g.f.put8(A + 274, 0);
        // The shake stub wipes R4 to R6, so the motion step has to put the actor back in R4 before
        // it runs the mode.
        g.f.stub(game::F_0606F06C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0; });
        g.stubs({game::F_0606943C});
        g.run(MOTION);
        std::vector<uint32_t> want;
        if (r.shake) want.push_back(game::F_0606F06C);
        want.push_back(game::F_0606943C);
        EXPECT_EQ(g.called(), want);
        if (r.shake) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(SHAKE));
            EXPECT_EQ(g.f.calls[0].r[5], 8u);
            EXPECT_EQ(g.f.calls[0].r[6], 16u);
        }
        EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(A));
    }
}

TEST(St101KindC, MotionStepByModeThenTheAskedForRerun) {
    // Modes 25 and 31 lie just outside the kind's own range of 26 to 30 and must fall through to
    // the common routine, as mode 0 does.
    const std::vector<std::pair<int, uint32_t>> modes = {
        {26, 0x0609C0DE}, {27, 0x0609C1C0},       {28, 0x0609C2DC},       {29, 0x0609C40E},
        {30, 0x0609C524}, {25, game::F_0606943C}, {31, game::F_0606943C}, {0, game::F_0606943C}};
    for (auto [mode, routine] : modes) {
        // Only the exact value 1 asks for the dispatcher, and it is set back to 0. A 2 starts
        // nothing and stays in place.
        for (int rerun : {0, 1, 2}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " re-run " + std::to_string(rerun));
            kind_rig g;
            g.f.put8(A + 263, mode);
            g.f.put8(A + 274, 0);
            // The request is written from inside the mode's routine, so the motion step has to
            // read +274 after that call. The action byte still holds the background 0xEE, neither
            // 161 nor 168, so no shake mixes into the list.
            g.f.stub(routine, [&g, rerun](sh2_ctx &c) {
                g.f.put8(A + 274, rerun);
                c.r[4] = 0;
            });
            g.f.stub(DISPATCH, [](sh2_ctx &c) { c.r[4] = 0; });
            g.run(MOTION);
            std::vector<uint32_t> want{routine};
            if (rerun == 1) want.push_back(DISPATCH);
            EXPECT_EQ(g.called(), want);
            for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
            EXPECT_EQ(g.f.get8(A + 274), rerun == 1 ? 0u : (uint32_t)rerun);
        }
    }
}

TEST(St101KindC, SecondRunHonoursAPendingReaction) {
    // The re-run reaches the real dispatcher: nothing while a reaction is pending; the motion routine
    // and the shakes run all the same.
    for (uint8_t reaction : {0, 0x21}) {
        SCOPED_TRACE(reaction);
        kind_rig g;
        g.f.put8(A + 86, 168);
        g.f.put8(A + 87, 3);
        g.f.put16(A + 84, 7);
        g.f.put8(A + 263, 3);
        g.f.put8(A + 274, 1);
        g.f.put8(A + 275, reaction);
        g.f.put8(A + 273, 0x01);
        // The dispatcher itself is not stubbed. Its first check is, and since +273 holds only bit
        // 0, a call to that stub is the sign that the dispatcher got past the test of +275.
        g.stubs({game::F_0606F06C, game::F_0606943C, CHECKS[0]});
        g.run(MOTION);
        std::vector<uint32_t> want{game::F_0606F06C, game::F_0606943C};
        if (!reaction) want.push_back(CHECKS[0]);
        EXPECT_EQ(g.called(), want);
        EXPECT_EQ(g.f.get8(A + 274), 0u);
    }
}

// Actions 96 to 98 go to F_0606B144 when the long at +148 is negative and bit 0x0004 is newly
// pressed. This does not replace the second half: the reaction is handled afterwards in every
// case, by the kind's own setter for 184 and by the common routine for the rest.
TEST(St101KindC, ReactionStep) {
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t held, pressed;
        bool to_192;
    } rows[] = {
        {"action 96, falling, pressed", 96, 0, 0xFFFF0000, 0, 0x0004, true},
        {"action 98 with other buttons", 98, 0x20, 0x80000000, 0, 0xFFFF, true},
        {"action 95", 95, 0, 0xFFFF0000, 0, 0x0004, false},
        {"action 99", 99, 0, 0xFFFF0000, 0, 0x0004, false},
        {"acceleration 0", 97, 0, 0, 0, 0x0004, false},
        {"held, not newly pressed", 96, 0, 0xFFFF0000, 0x0004, 0x0001, false},
        {"reaction 184 to the kind's setter", 16, 184, 0, 0, 0, false},
        {"reaction 184 after action 192", 97, 184, 0xFFFF0000, 0, 0x0004, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 275, r.reaction);
        g.f.put32(A + 148, r.ax);
        g.f.put16(A + 418, r.held);
        g.f.put16(A + 420, r.pressed);
        g.f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0; });
        g.stubs({game::F_06069540, 0x0609BEC6});
        g.run(REACTION);
        std::vector<uint32_t> want;
        if (r.to_192) want.push_back(game::F_0606B144);
        want.push_back(r.reaction == 184 ? 0x0609BEC6 : game::F_06069540);
        EXPECT_EQ(g.called(), want);
        for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));  // a tail call
        // The byte is left set, so clearing it is not the job of this step.
        EXPECT_EQ(g.f.get8(A + 275), r.reaction);                      // not cleared
    }
}

// Slots are tried from 8 upward. A completed slot that needs a button is passed over without one,
// which lets slot 9 win in the fourth row. Slots 10 and 11 share their setters, and so do 12 and
// 13; the even slot sets facing 0 and the odd one facing 1.
TEST(St101KindC, SpecialCommandsBySlotAndButton) {
    constexpr uint32_t S216 = 0x0609BF64, S217 = 0x0609BF32, S222 = 0x0609C0A4, S218 = 0x0609BFFC,
                       S219 = 0x0609BFC4, S220 = 0x0609C06C, S221 = 0x0609C034;
    struct {
        const char *name;
        std::vector<int> slots;  // completed slots
        uint16_t changed;
        uint32_t setter;  // 0: none
        int cleared;      // slot cleared, -1: none
        int facing;       // facing left, -1: untouched
    } rows[] = {
        {"slot 8 with 0x01", {8}, 0x01, S216, 8, -1},
        {"slot 8 with both buttons: 0x01 wins", {8}, 0x05, S216, 8, -1},
        {"slot 8 with 0x04", {8}, 0x04, S217, 8, -1},
        {"slot 8 without a button goes on to slot 9", {8, 9}, 0x00, S222, 9, -1},
        {"slot 9 needs no button", {9}, 0x00, S222, 9, -1},
        {"slot 10 with 0x01 faces 0", {10}, 0x01, S218, 10, 0},
        {"slot 10 with 0x04", {10}, 0x04, S219, 10, 0},
        {"slot 11 faces 1", {11}, 0x04, S219, 11, 1},
        {"slot 12 with 0x01", {12}, 0x01, S220, 12, 0},
        {"slot 12 with 0x04", {12}, 0x04, S221, 12, 0},
        {"slot 13 with 0x01 faces 1", {13}, 0x01, S220, 13, 1},
        {"slot 13 with 0x04", {13}, 0x04, S221, 13, 1},
        {"slot 10 is tested before slot 13", {10, 13}, 0x04, S219, 10, 0},
        {"a button without a command", {}, 0x05, 0, -1, -1},
        {"only the completed value 1 counts", {}, 0x05, 0, -1, -1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        // The last row is recognised by its name and gets 2 in all six flags. Renaming that row
        // alone would turn it into a plain case with no completed command, and the value 2 would
        // no longer be tested.
        const uint32_t other = std::string(r.name) == "only the completed value 1 counts" ? 2 : 0;
        // The flag is the third byte of a four-byte slot entry: slot 8 is at +322, since 288 + 32
        // + 2 is 322, and slot 13 at +342.
        for (int s = 8; s <= 13; ++s) g.f.put8(A + 288 + 4 * s + 2, other);
        for (int s : r.slots) g.f.put8(A + 288 + 4 * s + 2, 1);
        g.f.put16(A + 422, r.changed);
        g.f.put8(A + 187, 0x55);
        for (uint32_t s : {S216, S217, S222, S218, S219, S220, S221})
            g.f.stub(s, [](sh2_ctx &c) {
                c.r[0] = 7;  // the setter's own R0 does not reach the result
                c.r[4] = 0;
            });
        g.run(0x0609CAA4);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        if (r.setter) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        }
        // The answer is exactly 1 when a setter ran, not the 7 left by the stub. The dispatcher
        // tests this value to decide whether to stop.
        EXPECT_EQ(g.f.c.r[0], r.setter ? 1u : 0u);
        for (int s = 8; s <= 13; ++s) {
            const bool was = std::find(r.slots.begin(), r.slots.end(), s) != r.slots.end();
            // Only the slot that was used is cleared. In the row with slots 10 and 13 the flag of
            // 13 has to stay at 1.
            const uint32_t want = s == r.cleared ? 0u : was ? 1u : other;
            EXPECT_EQ(g.f.get8(A + 288 + 4 * s + 2), want) << "slot " << s;
        }
        EXPECT_EQ(g.f.get8(A + 187), r.facing < 0 ? 0x55u : (uint32_t)r.facing);
    }
}

// Button 0x0001 is tested before 0x0004, so 0x0005 acts like 0x0001. The held bit 0x0020 changes
// only the action for 0x0001; button 0x0004 gives F_0606B0BC whether that bit is held or not.
// Button 0x0002 alone starts nothing and answers 0.
TEST(St101KindC, AirButtons) {
    struct {
        uint16_t held, pressed;
        uint32_t setter;
    } rows[] = {
        {0x0020, 0x0001, game::F_0606B122},
        {0x0020, 0x0005, game::F_0606B122},
        {0x00A0, 0x0004, game::F_0606B0BC},
        {0x0000, 0x0001, game::F_0606B100},
        {0x0080, 0x0005, game::F_0606B100},
        {0x0010, 0x0004, game::F_0606B0BC},
        {0x0020, 0x0002, 0},
        {0x0000, 0x0000, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.held) + " " + gt_hex(r.pressed));
        kind_rig g;
        g.f.put16(A + 418, r.held);
        g.f.put16(A + 420, r.pressed);
        g.stubs({game::F_0606B122, game::F_0606B0BC, game::F_0606B100});
        g.run(0x0609CA0E);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.c.r[0], r.setter ? 1u : 0u);
        // The check writes nothing to the actor itself; all changes are left to the setter, which
        // is a stub here.
        g.f.expect_ram_only({});
    }
}

}  // namespace
