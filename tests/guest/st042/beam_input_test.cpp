// The beam kind's input checks: movement input, attack inputs and the special command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_rig.h"
#include "guest/st042/st042.h"

namespace {

// Runs the beam fighter's input routines one at a time, each on a cleared record with R4 pointing
// at it. A test writes the pad words and the current action, stubs the routine that should be
// started, and checks which one was called and what changed in the record. The attack and special
// checks also answer in R0, 1 when they took the input and 0 when they did not. Many rows hold
// several bits at once, because the order in which bits are tested decides the result.
constexpr uint32_t B = 0x060C6000u;  // the beam fighter

// A cleared record means facing 0, not crouching and action 0, so a row sets just the fields it
// depends on.
struct input_run {
    guest_fixture f{&st042_module};
    input_run() { f.fill(B, B + 440, 0); }
    void run(uint32_t addr) {
        f.c.r[4] = B;
        f.run(addr);
    }
    std::string called() const {
        std::string s;
        for (const call_rec &r : f.calls) s += gt_hex(r.addr) + " ";
        return s;
    }
};

// Gives the text called() yields for a single call, or "" for 0, so rows that expect no call go
// through the same comparison.
std::string name_of(uint32_t a) {
    return a ? gt_hex(a) + " " : "";
}

TEST(St042BeamInput, Movement) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t setter;  // 0 = none
        uint8_t facing_after;
    };
    // The rows fix the priority: depth change, then guard, jump, turn, and only then going low,
    // getting up and walking. 0x0802 also holds the guard bit 0x0002, yet the depth change wins.
    // An action under way blocks its own restart: 0x0050 in action 25 cannot jump again, so its
    // 0x0040 bit turns the fighter. Bit 0x0040 belongs to facing 1 and 0x0080 to facing 0; the
    // opposite one turns, the matching one walks.
    const row rows[] = {
        {"depth change before the guards", 0x0802, 16, 0, 0, game::F_0606C25C, 0},
        {"depth change 0x8000", 0x8000, 25, 1, 1, game::F_0606C25C, 1},
        {"depth change 0x2000", 0x2000, 22, 0, 0, game::F_0606C25C, 0},
        {"guard 42 (jump bit first)", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"guard 44", 0x0022, 25, 0, 0, game::F_0606AE7C, 0},
        {"guard 40", 0x0002, 42, 0, 1, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"already jumping: turn instead", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"already jumping: nothing", 0x0010, 25, 0, 0, 0, 0},
        {"no turn while turning", 0x0040, 17, 0, 0, 0, 0},
        {"turn", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"turn back", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"low turn, posture bit not looked at", 0x00A0, 18, 1, 1, game::F_0606AAF4, 0},
        {"low turn", 0x0040, 18, 0, 1, game::F_0606AAF4, 1},
        {"no low turn while low-turning", 0x0060, 19, 0, 1, 0, 0},
        {"going low under way", 0x0020, 20, 0, 0, 0, 0},
        {"go low", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"getting up under way", 0x0000, 21, 0, 1, 0, 0},
        {"get up", 0x0000, 18, 0, 1, game::F_0606AA84, 0},
        {"walk from standing", 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
        {"walk from action 1", 0x0080, 1, 0, 0, game::F_0606AB1C, 0},
        {"walk needs the direction alone", 0x0140, 16, 1, 0, game::F_0606AB1C, 1},
        {"no walk from action 2", 0x0040, 2, 1, 0, 0, 1},
        {"stop walking", 0x0100, 22, 0, 0, game::F_0606AA00, 0},
        {"keep walking", 0x0040, 22, 1, 0, 0, 1},
        {"facing 2: no turn, no walk", 0x00C0, 16, 2, 0, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_run r;
        // 0xEE is no facing used in the rows, so a setter that never ran cannot pass the check
        // below.
        uint8_t facing_at_setter = 0xEE;
        // Samples the facing during the call, since reading it afterwards could not show which
        // came first, the write or the setter.
        if (w.setter) r.f.stub(w.setter, [&](sh2_ctx &) { facing_at_setter = r.f.get8(B + act::FACING); });
        r.f.put16(B + act::HELD, w.held);
        r.f.put8(B + act::ACTION, w.action);
        r.f.put8(B + act::FACING, w.facing);
        r.f.put8(B + act::CROUCH, w.crouch);
        r.run(0x0609D70E);
        EXPECT_EQ(r.called(), name_of(w.setter));
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
        EXPECT_EQ(r.f.get8(B + act::FACING), w.facing_after);
        if (w.setter) {
            EXPECT_EQ(facing_at_setter, w.facing_after) << "the facing is written before the setter";
        }
    }
    // The decoding entry takes the held word from R5, not from the record.
    input_run r;
    // HELD stays 0 in the record while R5 carries the jump bit, so a jump proves which of the two
    // was used.
    r.f.stub(game::F_0606AB4E);
    r.f.put16(B + act::HELD, 0);
    r.f.put8(B + act::ACTION, 16);
    // Taken before the push: the routine must pop the pushed word into R14 and leave the stack
    // pointer where it was here.
    const uint32_t sp = r.f.c.r[15];
    r.f.push_arg(0x14141414u);
    r.f.c.r[4] = B;
    r.f.c.r[5] = 0x0010;
    r.f.c.pr = SH2_SENTINEL_PR;
    // This entry lies past the point where R14 is saved, so the test supplies the saved value and
    // the return address itself. Ending at the sentinel shows that it returned normally.
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609D718)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(r.called(), name_of(game::F_0606AB4E));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "14141414");
}

TEST(St042BeamInput, Attacks) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t move;  // 0 = none
        bool box;
    };
    const uint32_t W = st042::F_0609C69E;
    // Bit 0x0001 is tested before 0x0004, so pressing 0x0005 gives 162. The wave gets its box with
    // 0x0040 or 0x0080 held alone; with 0x00A0 the same wave starts without one.
    const row rows[] = {
        {"none: 162", 0x0000, 0x0001, game::F_0606AF70, false},
        {"none: 160", 0x0000, 0x0004, game::F_0606AF0C, false},
        {"none, no button", 0x0000, 0x0002, 0, false},
        {"forward: 162 wins over 0x0004", 0x0040, 0x0005, game::F_0606AF70, false},
        {"forward: the wave with its box", 0x0080, 0x0004, W, true},
        {"back: the wave with its box", 0x0040, 0x0004, W, true},
        {"low: 170", 0x0020, 0x0001, game::F_0606B058, false},
        {"low: 160", 0x0020, 0x0004, game::F_0606AF0C, false},
        {"two directions, low: the wave without its box", 0x00A0, 0x0004, W, false},
        {"two directions, low: 170", 0x0060, 0x0001, game::F_0606B058, false},
        {"jump bit: nothing", 0x0010, 0x0001, 0, false},
        {"low, no button", 0x0020, 0x0000, 0, false},
        {"two directions, not low", 0x00C0, 0x0005, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_run r;
        if (w.move) r.f.stub(w.move);
        r.f.stub(game::F_0606E0E0);
        // Filled with 0x55 so that bytes the routine does not write can be recognised.
        r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x55);
        r.f.put16(B + act::HELD, w.held);
        r.f.put16(B + act::PRESSED, w.pressed);
        r.run(0x0609D8AA);
        EXPECT_EQ(r.f.c.r[0], w.move ? 1u : 0u);
        EXPECT_EQ(r.called(), name_of(w.move) + (w.box ? name_of(game::F_0606E0E0) : ""));
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
        if (w.box) {
            // The box is requested second, after the move has been started, and R5 points at the
            // request.
            EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            // The first four bytes stay 0x55: the routine fills the request from offset 4 on.
            const std::vector<uint8_t> want = {0x55, 0x55, 0x55, 0x55, 184,  26,   0x00, 0x08,
                                               0xFF, 0xE0, 0x00, 0x00, 0x00, 0x20, 0x00, 0x08,
                                               0xFF, 0xE0, 0x00, 0x20, 0x00, 0x00, 0xFF, 0xE0};
            EXPECT_EQ(r.f.get_bytes(game::BOX_REQUEST, 24), want);
        } else {
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 0x55u);
        }
    }
}

TEST(St042BeamInput, SecondAttack) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t move;
    };
    // Held 0x0002 comes before both buttons, and 0x0001 before 0x0004. The leap needs 0x0020 held
    // together with 0x0004.
    const row rows[] = {
        {"held 0x0002 wins", 0x0002, 0x0001, game::F_0606AED8},
        {"178", 0x0000, 0x0005, game::F_0606B100},
        {"178, low held", 0x0020, 0x0001, game::F_0606B100},
        {"the leap", 0x0020, 0x0004, st042::F_0609C6D0},
        {"nothing", 0x00F1, 0x0002, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_run r;
        if (w.move) r.f.stub(w.move);
        r.f.put16(B + act::HELD, w.held);
        r.f.put16(B + act::PRESSED, w.pressed);
        r.run(0x0609D9C6);
        EXPECT_EQ(r.f.c.r[0], w.move ? 1u : 0u);
        EXPECT_EQ(r.called(), name_of(w.move));
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
    }
}

TEST(St042BeamInput, SpecialCommand) {
    struct row {
        const char *name;
        uint16_t third;
        uint8_t done16, done17, facing;
        bool starts;
        uint32_t r0;
        uint8_t done16_after, done17_after, facing_after, facing_at_start;
    };
    // Bit 0x1000 of CHANGED is the trigger; 0x0FFF lacks it, so finished commands stay stored. A
    // slot counts as complete only at exactly 1. When both are complete, the one at 354 is used
    // and cleared and the one at 358 keeps its 1.
    const row rows[] = {
        {"slot 16 wins", 0x1000, 1, 1, 1, true, 1, 0, 1, 0, 0},
        {"slot 17", 0x9000, 0, 1, 0, true, 1, 0, 0, 1, 1},
        {"neither", 0x1000, 0, 0, 1, false, 0, 0, 0, 1, 0},
        {"flag 2 is not complete", 0x1000, 2, 0, 1, false, 0, 2, 0, 1, 0},
        {"no trigger bit", 0x0FFF, 1, 1, 1, false, 0, 1, 1, 1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_run r;
        uint8_t facing_at_start = 0;
        // The starter must already see the new facing, 0 for the slot at 354 and 1 for the slot at
        // 358.
        r.f.stub(st042::F_0609C6F2, [&](sh2_ctx &) { facing_at_start = r.f.get8(B + act::FACING); });
        r.f.put16(B + act::CHANGED, w.third);
        r.f.put8(B + 354, w.done16);
        r.f.put8(B + 358, w.done17);
        r.f.put8(B + act::FACING, w.facing);
        r.run(0x0609DA72);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.called(), w.starts ? name_of(st042::F_0609C6F2) : "");
        EXPECT_EQ(r.f.get8(B + 354), w.done16_after);
        EXPECT_EQ(r.f.get8(B + 358), w.done17_after);
        EXPECT_EQ(r.f.get8(B + act::FACING), w.facing_after);
        if (w.starts) {
            EXPECT_EQ(facing_at_start, w.facing_at_start);
        }
    }
}

// Too few points: the starter changes nothing, yet the command is consumed and the facing set.
TEST(St042BeamInput, SpecialCommandWithTooFewPoints) {
    input_run r;
    // The starter itself is not stubbed here and really runs; the points check answers 1, meaning
    // too few.
    r.f.stub_ret(game::F_0606D428, 1);
    r.f.put16(B + act::CHANGED, 0x1000);
    r.f.put8(B + 354, 1);
    r.f.put8(B + act::FACING, 1);
    r.f.put8(B + act::ACTION, 16);
    r.run(0x0609DA72);
    // Still 1, so the caller treats the input as used although the action stays 16.
    EXPECT_EQ(r.f.c.r[0], 1u);
    EXPECT_EQ(r.f.get8(B + 354), 0u);
    EXPECT_EQ(r.f.get8(B + act::FACING), 0u);
    EXPECT_EQ(r.f.get8(B + act::ACTION), 16u);
    EXPECT_EQ(r.called(), name_of(game::F_0606D428));
}

}  // namespace
