// The beam-charging fighter's button, command and airborne checks: which action each starts from the pad
// words and the completed flags, R0, the attack box, the flag consumed and the facing set.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// A is the base of the 440-byte record that each test zeroes and passes in R4. The other three are
// module routines that the tests stub, so only the choice of routine is under test and not what it
// does.
constexpr uint32_t A = 0x060C1000u, BEAM = 0x060A0CB6u, SHOT = 0x060A0C94u, GROUND = 0x060A0C62u;

// Keeps the recorded calls in order, so comparing the result with a row checks the targets, their
// order and their number at once. An empty vector means that no stub was reached.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The held direction (held & 0x00F0) and the newly pressed 0x0001, else 0x0004, pick the attack; only
// the own attack with a horizontal direction held appends the box (actor, request) after it.
TEST(St272BeamChecks, ButtonCheck) {
    constexpr uint32_t BOX = game::F_0606E0E0;
    struct row {
        const char *name;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"nothing held, 0x0005: action 162", 0x0000, 0x0005, {game::F_0606AF70}},
        {"nothing held, 0x0004: action 160", 0x0000, 0x0004, {game::F_0606AF0C}},
        {"nothing held, nothing pressed", 0x0000, 0x0000, {}},
        {"toward 0x0080, 0x0004: the own attack and its box", 0x0080, 0x0004, {GROUND, BOX}},
        {"away 0x0040, 0x0004, low bits held too: the own attack and its box", 0x004F, 0x0004, {GROUND, BOX}},
        {"0x0040, 0x0001: action 162", 0x0040, 0x0001, {game::F_0606AF70}},
        {"0x0020, 0x0004: action 160, not the own attack", 0x0020, 0x0004, {game::F_0606AF0C}},
        {"0x0020, 0x0001: action 170", 0x0020, 0x0001, {game::F_0606B058}},
        {"0x00A0, 0x0004: the own attack without a box", 0x00A0, 0x0004, {GROUND}},
        {"0x0060, 0x0001: action 170", 0x0060, 0x0001, {game::F_0606B058}},
        {"0x00C0, 0x0004: nothing", 0x00C0, 0x0004, {}},
        {"0x0010, 0x0001: nothing", 0x0010, 0x0001, {}},
        {"0x0080, 0x0002: nothing", 0x0080, 0x0002, {}},
    };
    // The direction is matched as a whole masked value, not bit by bit. 0x004F & 0x00F0 gives
    // 0x0040, so the low bits change nothing and the box follows; 0x00A0 contains 0x0080 but is a
    // different value, so the own attack starts without a box.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        // Every row stubs all five targets, so a wrong choice shows up as a wrong address in the
        // call list.
        for (uint32_t s : {game::F_0606AF70, game::F_0606AF0C, game::F_0606B058, GROUND, BOX}) f.stub(s);
        f.fill(A, A + 440, 0);
        // The pattern makes untouched bytes distinguishable from written ones. Zero would not do,
        // because some of the expected box words are themselves 0.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x5A);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(0x060A1E6Eu);
        EXPECT_EQ(called(f), w.calls);
        // R0 tells whether an action started, not how many calls were made: the rows with two
        // calls also expect 1.
        EXPECT_EQ(f.c.r[0], w.calls.empty() ? 0u : 1u);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        // The only rows with two calls are those where the box follows the own attack, so the size
        // identifies them and index 1 is the box call.
        const bool box = w.calls.size() == 2;
        if (box) {
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
        }
        // The words are signed, but get16 is compared as unsigned, hence the cast below: -32 must
        // read back as 0xFFE0.
        const int16_t words[9] = {8, -32, 0, 32, 8, 8, 32, 0, 0};
        EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), box ? 184u : 0x5Au);
        EXPECT_EQ(f.get8(game::BOX_REQUEST + 5), box ? 26u : 0x5Au);
        // The nine words lie at +6 to +22. With the two bytes at +4 and +5 and the untouched +0 to
        // +3, they account for all 24 bytes filled above.
        for (uint32_t i = 0; i < 9; ++i)
            EXPECT_EQ(f.get16(game::BOX_REQUEST + 6 + 2 * i), box ? (uint16_t)words[i] : 0x5A5Au) << i;
        EXPECT_EQ(f.get32(game::BOX_REQUEST), 0x5A5A5A5Au) << "bytes +0..+3 not written";
    }
}

// The rows fix the order of the tests: held 0x0002, then pressed 0x0001, then pressed 0x0004. The
// last two rows put a valid bit in the wrong word, which must start nothing.
TEST(St272BeamChecks, AirborneCheck) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t setter;
    } rows[] = {
        {"held 0x0002 wins over a pressed 0x0001", 0x0002, 0x0001, game::F_0606AED8},
        {"pressed 0x0001 wins over 0x0004", 0x0000, 0x0005, game::F_0606B100},
        {"pressed 0x0004: the airborne shot", 0x0020, 0x0004, SHOT},
        {"held 0x0001 is not pressed", 0x0001, 0x0000, 0},
        {"pressed 0x0002 is not held", 0x0000, 0x0002, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        // Starts at 0, which differs from A, so the later comparison fails if no setter ran or if
        // one ran with another R4.
        uint32_t setter_r4 = 0;
        for (uint32_t s : {game::F_0606AED8, game::F_0606B100, SHOT})
            f.stub(s, [&setter_r4](sh2_ctx &c) { setter_r4 = c.r[4]; });
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(0x060A1F8Au);
        EXPECT_EQ(called(f), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
        if (w.setter) {
            EXPECT_EQ(setter_r4, A);
        }
    }
}

// Slot 16 wins (facing 0) and only its flag is consumed; R0 = 1 also when the beam could not be paid.
// 060A1F88: the word below R15 popped into R14, then the airborne check, which pushes PR where it was:
// the action started, R0 = 1, R15 back above the popped word.
TEST(St272BeamChecks, AirborneCheckPastThePop) {
    guest_fixture f(&st272_module);
    f.stub(game::F_0606B100);
    f.fill(A, A + 440, 0);
    f.put16(A + act::PRESSED, 0x0001);
    f.push_arg(0x0600E000u);
    // After the push R15 points at the pushed word, so 4 above it is where R15 must end once that
    // word has been popped and PR has been pushed and restored.
    const uint32_t sp = f.c.r[15] + 4;
    f.c.r[4] = A;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A1F88u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(called(f), std::vector<uint32_t>{game::F_0606B100});
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.get32(sp - 4)), gt_hex(SH2_SENTINEL_PR)) << "PR pushed over the popped word";
}

// Firing needs the 0x1000 change bit and a flag of exactly 1, at +354 for slot 16 or +358 for slot
// 17. With both flags at 1, slot 16 is taken and slot 17 stays at 1 afterwards.
TEST(St272BeamChecks, CommandCheck) {
    struct row {
        const char *name;
        uint16_t changed;
        uint8_t done16, done17;
        bool fires;
        uint8_t facing, done16_after, done17_after;
    } rows[] = {
        {"both completed: slot 16, facing 0", 0x1000, 1, 1, true, 0, 0, 1},
        {"slot 17 alone: facing 1", 0x1000, 0, 1, true, 1, 0, 0},
        {"no 0x1000 changed: nothing, the flag kept", 0x0800, 1, 0, false, 0x55, 1, 0},
        {"a flag of 2 is not completed", 0x1000, 2, 0, false, 0x55, 2, 0},
        {"nothing completed", 0x1000, 0, 0, false, 0x55, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        // 0xFF matches no expected facing, so a value that was never captured cannot pass.
        uint8_t facing_at_beam = 0xFF;
        f.stub(BEAM, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            // Reading the facing inside the stub proves that it is stored before the beam routine
            // is entered; a check after the run could not show that order.
            facing_at_beam = (uint8_t)f.get8(A + act::FACING);
            // The stub returns 0, yet the firing rows expect R0 = 1, so the check must set its own
            // result instead of passing this one on.
            c.r[0] = 0;
        });
        f.fill(A, A + 440, 0);
        // 0x55 is neither facing 0 nor 1, so the rows that do not fire can show that the byte was
        // left alone.
        f.put8(A + act::FACING, 0x55);
        f.put16(A + act::CHANGED, w.changed);
        f.put8(A + 354, w.done16);
        f.put8(A + 358, w.done17);
        f.c.r[4] = A;
        f.run(0x060A2036u);
        EXPECT_EQ(called(f), w.fires ? std::vector<uint32_t>{BEAM} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], w.fires ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        if (w.fires) {
            EXPECT_EQ(facing_at_beam, w.facing);
        }
        EXPECT_EQ(f.get8(A + 354), w.done16_after);
        EXPECT_EQ(f.get8(A + 358), w.done17_after);
    }
}

}  // namespace
