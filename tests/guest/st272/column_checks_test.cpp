// The column fighter's check sequencer (which checks run, in which order, what ends the run, its result)
// and its pad-movement check (the basic action the held word chooses, the facing written first).
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// Checks four routines of the column fighter: the check sequencer, the pad-movement check, the
// command recognisers and the reaction step. Each is run on a fixture whose stubs stand for the
// routines it calls, and the recorded calls are compared with the expected order. Several stubs
// also change registers or fields, which shows what a routine reloads or reads again after a call.
// The pad-movement check appears twice, as a stub under the sequencer and then as the entry of its
// own test.
constexpr uint32_t A = 0x060C1000u;

TEST(St272ColumnChecks, SequencerRunsTheFlaggedChecksInOrder) {
    // The order of the run is not the order of the bits: CMD2 belongs to bit 4 and BTN2 to bit 3,
    // yet CMD2 runs before BTN. PAD belongs to bit 0.
    constexpr uint32_t PAD = st272::F_0609C23E, CMD = st272::F_0609C656, CMD2 = st272::F_0609C8F0,
                       BTN = st272::F_0609C3F0, BTN2 = st272::F_0609C576;
    struct row {
        const char *name;
        uint8_t reaction, checks;
        // PAD's result is ignored, so its 5 does not end the run. For the command and first button
        // checks the low byte decides: 0x100 goes on, 0x201 stops.
        std::map<uint32_t, uint32_t> result;  // R0 of each check (0 when not listed)
        std::vector<uint32_t> calls;
        // The result is the low byte of the last value looked at, sign-extended. A reaction of
        // 0x80 gives 0xFFFFFF80, BTN2's 0x1FF gives 0xFFFFFFFF, and with bit 3 clear the flags
        // themselves come back, 0x81 as 0xFFFFFF81.
        uint32_t r0;
        uint8_t pad_clears = 0;  // flags the pad-movement check clears
    } rows[] = {
        {"a pending reaction", 0x80, 0x1F, {}, {}, 0xFFFFFF80u},
        {"no flags", 0, 0, {}, {}, 0},
        {"every flag, none starts", 0, 0x1F, {{BTN2, 0x1FF}}, {PAD, CMD, CMD2, BTN, BTN2}, 0xFFFFFFFFu},
        {"the command check starts", 0, 0x1F, {{PAD, 5}, {CMD, 0x201}}, {PAD, CMD}, 1},
        {"a result 0x100 goes on",
         0,
         0x16,
         {{CMD, 0x100}, {CMD2, 0x100}, {BTN, 0x80}},
         {CMD, CMD2, BTN},
         0xFFFFFF80u},
        {"bit 3 clear: the flags", 0, 0x81, {{PAD, 7}}, {PAD}, 0xFFFFFF81u},
        {"the flags read afresh", 0, 0x1F, {}, {PAD, CMD2, BTN2}, 0, 0x06},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::CHECKS, w.checks);
        // fn is captured by value because it changes with each pass of the loop; f and w outlive
        // the run and can be held by reference.
        for (uint32_t fn : {PAD, CMD, CMD2, BTN, BTN2})
            f.stub(fn, [&f, &w, fn](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                auto it = w.result.find(fn);
                c.r[0] = it == w.result.end() ? 0 : it->second;
                // The clearing happens in the middle of the run: 0x1F without 0x06 leaves 0x19, so
                // CMD and BTN must drop out while CMD2 and BTN2 still run.
                if (fn == PAD) f.put8(A + act::CHECKS, f.get8(A + act::CHECKS) & ~w.pad_clears);
            });
        f.c.r[4] = A;
        f.run(st272::F_0609C9A8);
        std::vector<uint32_t> called;
        for (const call_rec &c : f.calls) called.push_back(c.addr);
        EXPECT_EQ(called, w.calls);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(w.r0));
    }
}

TEST(St272ColumnChecks, PadMovementChoosesTheBasicAction) {
    struct row {
        uint16_t held;
        // Held 0x0040 asks for facing 1 and 0x0080 for facing 0, with 0x0040 winning when both are
        // held. From action 16, a change of facing leads to a different setter than keeping it. A
        // facing of 2 matches neither, so nothing is called and it stays 2.
        uint8_t action, facing, low;
        uint32_t setter;  // 0: none
        uint8_t facing_after;
    } rows[] = {
        {0x0802, 16, 0, 0, game::F_0606C25C, 0},
        {0x8000, 25, 1, 1, game::F_0606C25C, 1},
        {0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {0x0010, 25, 0, 0, 0, 0},
        {0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {0x0040, 17, 0, 0, 0, 0},
        {0x0020, 17, 0, 0, game::F_0606AA5C, 0},
        {0x0060, 21, 0, 1, game::F_0606AAF4, 1},
        {0x0080, 21, 1, 1, game::F_0606AAF4, 0},
        {0x0000, 16, 0, 1, game::F_0606AA84, 0},
        {0x0000, 21, 0, 1, 0, 0},
        {0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {0x0080, 22, 0, 0, 0, 0},
        {0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {0x0040, 16, 2, 0, 0, 2},
        {0x0080, 16, 2, 0, 0, 2},
    };
    const uint32_t setters[] = {game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20, game::F_0606AE7C,
                                game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                                game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00};
    for (const row &w : rows) {
        // The hex setting also applies to the action, so action 25 is shown as 19.
        SCOPED_TRACE(testing::Message() << std::hex << "held " << w.held << " action " << (int)w.action);
        guest_fixture f(&st272_module);
        for (uint32_t s : setters)
            f.stub(s, [&f](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                // The setter must find the caller's R14 and the stack pointer of the entry, so the
                // check has to release its whole frame before it passes control on.
                EXPECT_EQ(c.r[14], 0xC0DE0014u) << "R14 popped before the setter";
                EXPECT_EQ(c.r[15], 0x060FFF00u);
                (void)f;
            });
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.low);
        f.c.r[4] = A;
        f.c.r[14] = 0xC0DE0014u;
        f.c.r[15] = 0x060FFF00u;
        f.run(st272::F_0609C23E);
        std::vector<uint32_t> called;
        for (const call_rec &c : f.calls) called.push_back(c.addr);
        EXPECT_EQ(called, w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        if (!w.setter) {
            // With no setter chosen, R0 still holds the action the check read.
            EXPECT_EQ(f.c.r[0], w.action);
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

}  // namespace

namespace {

// The recognisers: the common slots first, then slots 8 to 14 on their sequence tables.
TEST(St272ColumnChecks, RecognisersCommonThenOwnSlots) {
    guest_fixture f(&st272_module);
    f.stub(game::F_0606CE6E);
    // Overwriting the three argument registers forces the routine to load them again for each
    // slot; the log keeps the values from before the stub ran.
    f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
    f.c.r[4] = A;
    f.run(st272::F_0609C1F0);
    // One common call and seven slots. The test stops here on a different count, since the loop
    // below indexes all eight.
    ASSERT_EQ(f.calls.size(), 8u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E);
    EXPECT_EQ(f.calls[0].r[4], A);
    // Listed by slot, not by address: the last table, for slot 14, lies below the four before it.
    const uint32_t tables[7] = {0x06092CBC, 0x06092CD4, 0x06092EC6, 0x06092ED8,
                                0x06092F1A, 0x06092F32, 0x06092CEC};
    for (uint32_t i = 0; i < 7; ++i) {
        const call_rec &c = f.calls[1 + i];
        EXPECT_EQ(c.addr, game::F_0606925C);
        EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(tables[i]));
        EXPECT_EQ(c.r[6], 8 + i);
    }
}

}  // namespace

namespace {

// The reaction step: the point values back at 9999, action 192 from the knock-back, then the reaction.
TEST(St272ColumnChecks, ReactionStep) {
    // The switch needs an action from 96 to 98, a nonzero ax and bit 0x0004 among the pressed
    // buttons, so 0x0006 passes and 0x0003 does not. Reaction 184 alone goes to the fighter's own
    // routine; 0 and 7 take the common one.
    struct row {
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        bool switch_192;
        uint32_t to;
    } rows[] = {
        {96, 0xFFFFFFFFu, 0x0004, 0, true, game::F_06069540},
        {98, 0x80000000u, 0x0006, 184, true, st272::F_0609A152},
        {99, 0xFFFFFFFFu, 0x0004, 0, false, game::F_06069540},
        {95, 0xFFFFFFFFu, 0x0004, 184, false, st272::F_0609A152},
        {96, 0, 0x0004, 7, false, game::F_06069540},
        {97, 0xFFFFFFFFu, 0x0003, 0, false, game::F_06069540},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << "action " << (int)w.action << " reaction " << (int)w.reaction);
        guest_fixture f(&st272_module);
        for (uint32_t s : {game::F_0606B144, game::F_06069540, st272::F_0609A152})
            f.stub(s, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                c.r[0] = 0xDEAD;
            });
        f.fill(A, A + 440, 0);
        // Two different starting values, neither of them 9999, show that both fields are written,
        // also in the rows without the switch.
        f.put16(A + act::STUN, 12);
        f.put16(A + act::STUN_MAX, 13);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::REACTION, w.reaction);
        f.c.r[4] = A;
        f.run(st272::F_0609D35C);
        std::vector<uint32_t> called;
        for (const call_rec &c : f.calls) called.push_back(c.addr);
        std::vector<uint32_t> want;
        // The switch to action 192 comes before the reaction and does not replace it.
        if (w.switch_192) want.push_back(game::F_0606B144);
        want.push_back(w.to);
        EXPECT_EQ(called, want);
        EXPECT_EQ(f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(f.get16(A + act::STUN_MAX), 9999u);
    }
}

}  // namespace
