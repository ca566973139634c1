// Fighter kind B's check routines: the movement check (from its head and its two inner entries), the
// ground and air button checks and the command check, each over a table of the cases that decide.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/module.h"
#include "guest/st252/st252.h"
#include "harness/guest_fixture.h"

namespace {

// The 440 bytes from here start as 0xEE, so a field that still reads 0xEE after a run was not
// written. The expected facing values in the ground and command tables rely on this.
constexpr uint32_t A = 0x060C1004u;  // the actor, over a background of 0xEE

// Each table row builds its own rig, so no actor bytes, stubs or recorded calls carry over from
// one row to the next. The routines named in the constructor are stubbed: the tests look at which
// one was chosen and with what registers, not at what it would do.
struct rig {
    guest_fixture f{&st252_module};
    explicit rig(std::initializer_list<uint32_t> stubs) {
        f.fill(A, A + 440, 0xEE);
        for (uint32_t s : stubs) f.stub(s);
    }
    // The addresses keep the order of the calls, so comparing the whole vector also catches an
    // extra, missing or swapped call.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    // An inner entry: the frame (`saves` words, the callers' registers, then `locals` bytes) pushed.
    void push_frame(std::initializer_list<int> regs, bool pr, int locals) {
        // The registers are pushed with the values they hold now, so a test must call this before
        // it loads the registers for the inner entry. The order given must mirror the routine's
        // own pushes, or its exit pops the wrong words into the wrong registers.
        for (int n : regs) f.push_arg(f.c.r[n]);
        if (pr) f.push_arg(f.c.pr);
        // The size is in bytes but the pushes are words: 4 gives one zero word, 0 gives none.
        for (int k = 0; k < locals; k += 4) f.push_arg(0);
    }
};

TEST(St252KindB, MovementCheck) {
    // The setters the rows expect, stubbed for every row, so a wrong choice is recorded as a call
    // to the wrong address.
    const std::initializer_list<uint32_t> SETTERS = {game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20,
                                                     game::F_0606AE7C, game::F_0606AB4E, game::F_0606AAAC,
                                                     game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84,
                                                     game::F_0606AB1C, game::F_0606AA00};
    // The rows set several conditions at once to fix their priority. With facing 0, held 0x80
    // walks, but 0xC0 turns and leaves facing 1, so the turn is tested before the walk. With
    // 0x8002 the depth change wins over button 0x02.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t action, posture;
        int8_t facing;
        uint16_t held;
        uint32_t setter;  // 0: none
        // The setters are stubbed, so a change between `facing` and this value is written by the
        // check itself.
        int8_t facing_after;
    } rows[] = {
        {"depth change before button 0x02", 0x0609D138, 16, 0, 0, 0x8002, game::F_0606C25C, 0},
        {"0x02 with 0x10 and 0x20: action 42", 0x0609D138, 16, 0, 0, 0x0032, game::F_0606AE20, 0},
        {"0x02 with 0x20: action 44", 0x0609D138, 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"0x02 alone: action 40", 0x0609D138, 16, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"no second jump", 0x0609D138, 25, 0, 0, 0x0010, 0, 0},
        {"walking: the jump", 0x0609D138, 22, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"walking, nothing held: stop", 0x0609D138, 22, 0, 0, 0, game::F_0606AA00, 0},
        {"walking, no direction: stop", 0x0609D138, 22, 0, 0, 0x0100, game::F_0606AA00, 0},
        {"turning: no second turn", 0x0609D138, 17, 0, 1, 0x0080, 0, 1},
        {"standing: the turn to facing 0", 0x0609D138, 16, 0, 1, 0x0080, game::F_0606AAAC, 0},
        {"action 19, posture 1: no turn, out of posture 1", 0x0609D138, 19, 1, 0, 0x0040, game::F_0606AA84,
         0},
        {"action 20, 0x20 held: nothing", 0x0609D138, 20, 1, 0, 0x0020, 0, 0},
        {"action 21: nothing", 0x0609D138, 21, 0, 0, 0, 0, 0},
        {"facing 0 with 0x80: the walk", 0x0609D138, 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"facing 0 with 0xC0: the turn", 0x0609D138, 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"facing 1 with 0x40: the walk", 0x0609D138, 1, 0, 1, 0x0040, game::F_0606AB1C, 1},
        {"posture 1 turn", 0x0609D138, 16, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"into posture 1", 0x0609D138, 1, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"facing 2: no turn, no walk", 0x0609D138, 16, 0, 2, 0x0080, 0, 2},
        {"from the posture-1 turn", 0x0609D1E8, 16, 1, 0, 0x0060, game::F_0606AAF4, 1},
        {"from the posture-1 turn, action 20", 0x0609D1E8, 20, 1, 0, 0x0000, game::F_0606AA84, 0},
        {"from the posture-1 out test", 0x0609D24C, 16, 1, 0, 0x0000, game::F_0606AA84, 0},
        {"from the posture-1 out test: the walk", 0x0609D24C, 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(SETTERS);
        k.f.put8(A + act::ACTION, r.action);
        k.f.put8(A + act::CROUCH, r.posture);
        k.f.put8(A + act::FACING, (uint8_t)r.facing);
        k.f.put16(A + act::HELD, r.held);
        // Taken before the frame is pushed and R14 is overwritten, because this is the value the
        // exit must bring back.
        const uint32_t r14 = k.f.c.r[14];
        // The two inner entries skip the head of the routine, so the test supplies what the head
        // would have left: the saved R14 on the stack and the working values in registers.
        if (r.entry != 0x0609D138) {
            k.push_frame({14}, false, 0);
            // R6 is the facing sign-extended to 32 bits, and R7 is the 0x20 bit alone: held 0x0060
            // gives R7 = 0x20, held 0x0080 gives 0.
            k.f.c.r[5] = r.held, k.f.c.r[6] = (uint32_t)(int32_t)r.facing, k.f.c.r[7] = r.held & 0x20u;
            k.f.c.r[14] = r.action, k.f.c.r[0] = act::CROUCH;
            // Bits 14 and 15 stand for R14 and R15. The run begins with R14 = the action and one
            // word pushed, and ends with both restored, so they rightly differ from their values
            // at the start. The explicit comparisons below check them instead.
            k.f.may_change = 3u << 14;
        }
        k.f.c.r[4] = A;
        k.f.run(r.entry);
        EXPECT_EQ(gt_hex(k.f.c.r[14]), gt_hex(r14));
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(k.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        if (r.setter) {
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k.f.calls[0].pr), gt_hex(k.f.entry.pr)) << "a tail jump";
            EXPECT_EQ(gt_hex(k.f.calls[0].r[14]), gt_hex(r14)) << "R14 restored first";
        }
        // With action 21 the check leaves without a setter and R0 still holds the action number.
        if (r.action == 21 && !r.setter) {
            EXPECT_EQ(k.f.c.r[0], 21u);
        }
        EXPECT_EQ((int8_t)k.f.get8(A + act::FACING), r.facing_after);
        // The one-byte range is the facing; any other change in RAM fails the row, even when the
        // right setter was reached.
        k.f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}});
    }
}

// The ground button check: the dash slots (2 and 3 outside action 23, 4 outside action 24), then the
// buttons by the held direction, button 1 before button 4.
TEST(St252KindB, GroundButtonCheck) {
    // A command slot takes 4 bytes and its flag is byte 2 of it, so slots 2, 3 and 4 have their
    // flags at offsets 10, 14 and 18 from COMMANDS.
    constexpr uint32_t S2 = act::COMMANDS + 4 * 2 + 2, S3 = S2 + 4, S4 = S3 + 4;
    struct {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        // A facing of 0xEE means the check left it alone; slot 2 writes 0 and slot 3 writes 1. The
        // slot values show that only the slot acted on is cleared: with slots 2 and 3 both set,
        // slot 2 goes to 0 and slot 3 stays 1.
        uint8_t facing, s2_after, s3_after, s4_after;
    } rows[] = {
        {"action 23, slots 2 and 4: slot 4", 23, 1, 0, 1, 0, 0, {st252::F_0609BE54}, 0xEE, 1, 0, 0},
        {"action 24, slot 4 ignored", 24, 0, 0, 1, 0, 0, {}, 0xEE, 0, 0, 1},
        {"action 24, slot 3: facing 1, action 23", 24, 0, 1, 1, 0, 0, {st252::F_0609BE22}, 1, 0, 0, 1},
        {"slots 2 and 3: slot 2", 16, 1, 1, 0, 0, 0, {st252::F_0609BE22}, 0, 0, 1, 0},
        {"no direction, button 1", 16, 0, 0, 0, 0x0100, 0x05, {game::F_0606AF70}, 0xEE, 0, 0, 0},
        {"no direction, button 4", 16, 0, 0, 0, 0, 0x04, {game::F_0606AF0C}, 0xEE, 0, 0, 0},
        {"toward, button 1", 16, 0, 0, 0, 0x80, 0x01, {st252::F_0609BEFC}, 0xEE, 0, 0, 0},
        {"toward, button 4: the lunge and its box",
         16,
         0,
         0,
         0,
         0x40,
         0x04,
         {st252::F_0609BF68, game::F_0606E0E0},
         0xEE,
         0,
         0,
         0},
        {"down, button 1", 16, 0, 0, 0, 0x20, 0x01, {game::F_0606B058}, 0xEE, 0, 0, 0},
        {"down and toward, button 4", 16, 0, 0, 0, 0xA0, 0x04, {game::F_0606AFD4}, 0xEE, 0, 0, 0},
        {"both horizontal, button 1: nothing", 16, 0, 0, 0, 0xC0, 0x01, {}, 0xEE, 0, 0, 0},
        {"up, button 1: nothing", 16, 0, 0, 0, 0x10, 0x01, {}, 0xEE, 0, 0, 0},
        {"nothing pressed", 16, 0, 0, 0, 0x20, 0, {}, 0xEE, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k({st252::F_0609BE22, st252::F_0609BE54, st252::F_0609BEFC, st252::F_0609BF68, game::F_0606AF70,
               game::F_0606AF0C, game::F_0606B058, game::F_0606AFD4, game::F_0606E0E0});
        // The 24 bytes end exactly after the last halfword checked below, at offset 22, so the
        // fields written and those left alone can be told apart.
        k.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        k.f.put8(A + act::ACTION, r.action);
        k.f.put8(A + S2, r.s2);
        k.f.put8(A + S3, r.s3);
        k.f.put8(A + S4, r.s4);
        k.f.put16(A + act::HELD, r.held);
        k.f.put16(A + act::PRESSED, r.pressed);
        k.f.c.r[4] = A;
        k.f.run(0x0609D2AE);
        EXPECT_EQ(k.called(), r.calls);
        // The result is 1 whenever an action was started, also for the lunge with its two calls,
        // and 0 when nothing was.
        EXPECT_EQ(k.f.c.r[0], r.calls.empty() ? 0u : 1u);
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(k.f.get8(A + act::FACING), r.facing);
        EXPECT_EQ(k.f.get8(A + S2), r.s2_after);
        EXPECT_EQ(k.f.get8(A + S3), r.s3_after);
        EXPECT_EQ(k.f.get8(A + S4), r.s4_after);
        const uint32_t Q = game::BOX_REQUEST;
        // Only the lunge row expects two calls; the second is the box request, with the actor in
        // R4 and the request block in R5.
        if (r.calls.size() == 2) {
            EXPECT_EQ(gt_hex(k.f.calls[1].r[5]), gt_hex(Q));
            EXPECT_EQ(k.f.get8(Q + 4), 184u);
            EXPECT_EQ(k.f.get8(Q + 5), 26u);
            // Nine halfwords from offset 6 to 22. The second, at offset 8, is 0xFFD0, which is -48
            // as a signed 16-bit value.
            const uint16_t want[] = {0, 0xFFD0, 0, 32, 16, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(k.f.get16(Q + 6 + 2 * i), want[i]) << 6 + 2 * i;
            // The first word of the request is not filled in by this check, so it keeps the
            // background.
            EXPECT_EQ(k.f.get32(Q), 0xEEEEEEEEu);
        } else {
            // Offset 8 would hold 0xFFD0 after a lunge, so the background there shows that no
            // other row built a request.
            EXPECT_EQ(k.f.get16(Q + 8), 0xEEEEu);
        }
    }
}

// The air button check: held 0x02 first, then the buttons with or without 0x20 held; and its inner
// entry at the button-4 test (T = button 4 not pressed).
TEST(St252KindB, AirButtonCheck) {
    // The first row holds 0x22 with both buttons pressed, so 0x02 must win over 0x20 and over the
    // buttons. Pressed 0x05 in the second row puts button 1 before button 4.
    struct {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
        bool t;
        uint32_t setter;
    } rows[] = {
        {"0x02 held: action 60", 0x0609D45C, 0x22, 0x05, false, game::F_0606AED8},
        {"button 1", 0x0609D45C, 0x80, 0x05, false, game::F_0606B100},
        {"button 4", 0x0609D45C, 0x80, 0x04, false, game::F_0606B0BC},
        {"nothing pressed", 0x0609D45C, 0, 0, false, 0},
        {"0x20, button 1: the rise", 0x0609D45C, 0x20, 0x01, false, st252::F_0609BEBA},
        {"0x20, button 4", 0x0609D45C, 0x20, 0x04, false, game::F_0606B0DE},
        {"0x20, nothing pressed", 0x0609D45C, 0x20, 0, false, 0},
        {"the button-4 test, pressed", 0x0609D4C8, 0, 0, false, game::F_0606B0BC},
        {"the button-4 test, not pressed", 0x0609D4C8, 0, 0x04, true, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k({game::F_0606AED8, game::F_0606B100, game::F_0606B0BC, st252::F_0609BEBA, game::F_0606B0DE});
        k.f.put16(A + act::HELD, r.held);
        k.f.put16(A + act::PRESSED, r.pressed);
        // This entry comes after the button has been tested, so T alone decides. The two rows set
        // the pressed halfword to the opposite of T: 0 where the setter must run, 0x04 where it
        // must not.
        if (r.entry == 0x0609D4C8) {
            // The frame here is PR and one local word, with no saved registers, so only R15 may
            // differ at the end.
            k.push_frame({}, true, 4);
            k.f.c.t = r.t;
            k.f.may_change = 1u << 15;
        }
        k.f.c.r[4] = A;
        k.f.run(r.entry);
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(k.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.setter ? 1u : 0u);
        if (r.setter) {
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
            // The setter returns into the check itself.
            EXPECT_GT(k.f.calls[0].pr, 0x0609D45Cu);
            // The upper bound is the entry of the command check, tested next. A return address
            // between the two shows a real call, unlike the movement check's tail jumps; the check
            // needs control back to set its result.
            EXPECT_LT(k.f.calls[0].pr, 0x0609D4E2u);
        }
        // The empty list allows no change at all: the air check writes neither the facing nor a
        // slot.
        k.f.expect_ram_only({});
    }
}

// The command check: slots 1 and 11 alone, slot 10 by the changed bits 0x04, 0x01, 0x02, then 0x01 and
// 0x04 with slots 8, 9, 14, 15, then 0x1000 with slots 16 and 17. The used slot's byte is cleared.
TEST(St252KindB, CommandCheck) {
    struct {
        const char *name;
        std::vector<uint32_t> slots;
        uint16_t changed;
        // `used` is the slot whose flag must be cleared. Slot numbers start at 1, so 0 matches
        // none and every slot set must then stay set.
        uint32_t setter, used;
        // The facing follows the slot: 8, 14 and 16 write 0, while 9, 15 and 17 write 1. Slots 1,
        // 10 and 11 leave it alone.
        int facing;  // -1: not written
    } rows[] = {
        {"slots 1 and 10: action 46", {1, 10}, 0x04, game::F_0606C55E, 1, -1},
        {"slot 11", {11, 8}, 0x01, st252::F_0609C110, 11, -1},
        {"slot 10 with 0x05: left of the camera", {10}, 0x05, st252::F_0609C13E, 10, -1},
        {"slot 10 with 0x01: at the camera", {10}, 0x01, st252::F_0609C186, 10, -1},
        {"slot 10 with 0x02: right of the camera", {10}, 0x02, st252::F_0609C1CA, 10, -1},
        {"slots 10 and 8, nothing changed", {10, 8}, 0, 0, 0, -1},
        {"0x05, slot 8: the leap, facing 0", {8}, 0x05, st252::F_0609BFAC, 8, 0},
        {"0x01, slots 8 and 15: slot 8", {8, 15}, 0x01, st252::F_0609BFAC, 8, 0},
        {"0x01, slot 9: facing 1", {9}, 0x01, st252::F_0609BFAC, 9, 1},
        {"0x01, slot 14", {14}, 0x01, st252::F_0609C038, 14, 0},
        {"0x01, slot 15", {15}, 0x01, st252::F_0609C038, 15, 1},
        {"0x04, slot 9: the long leap", {9}, 0x04, st252::F_0609BFF2, 9, 1},
        {"0x04, slot 15: the near dive", {15}, 0x04, st252::F_0609C0C8, 15, 1},
        {"0x01, slot 16 alone: nothing", {16}, 0x01, 0, 0, -1},
        {"0x1004, slots 8 and 16: slot 8", {8, 16}, 0x1004, st252::F_0609BFF2, 8, 0},
        {"0x1000, slot 16: the beam, facing 0", {16}, 0x1000, st252::F_0609C248, 16, 0},
        {"0x1000, slot 17: facing 1", {17}, 0x1000, st252::F_0609C248, 17, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k({game::F_0606C55E, st252::F_0609C110, st252::F_0609C13E, st252::F_0609C186, st252::F_0609C1CA,
               st252::F_0609BFAC, st252::F_0609BFF2, st252::F_0609C038, st252::F_0609C0C8,
               st252::F_0609C248});
        // The background would leave 0xEE in all the slot flags, so they are zeroed before the row
        // sets its own.
        for (uint32_t n = 1; n <= 17; ++n) k.f.put8(A + act::COMMANDS + 4 * n + 2, 0);
        for (uint32_t n : r.slots) k.f.put8(A + act::COMMANDS + 4 * n + 2, 1);
        // This check goes by the changed bits, where the ground and air checks are given pressed
        // ones. The held and pressed halfwords keep the 0xEE background here.
        k.f.put16(A + act::CHANGED, r.changed);
        k.f.c.r[4] = A;
        k.f.run(0x0609D4E2);
        EXPECT_EQ(k.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.setter ? 1u : 0u);
        if (r.setter) {
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(k.f.get8(A + act::FACING), r.facing < 0 ? 0xEEu : (uint32_t)r.facing);
        // Slots that lost to a higher priority keep their flag: with 8 and 15 set and 0x01
        // changed, 8 is cleared and 15 stays 1.
        for (uint32_t n : r.slots)
            EXPECT_EQ(k.f.get8(A + act::COMMANDS + 4 * n + 2), n == r.used ? 0u : 1u) << "slot " << n;
    }
}

// The command check from its continuation (the frame with the slot addresses and the registers the
// start leaves) and from slot 16's end.
TEST(St252KindB, CommandCheckInner) {
    // Both entries get the same frame, registers and slots, with 15 and 16 set; only the entry
    // point decides which of the two is used up.
    for (uint32_t entry : {0x0609D5C0u, 0x0609D6D2u}) {
        SCOPED_TRACE(gt_hex(entry));
        rig k({st252::F_0609BFAC, st252::F_0609C038});
        for (uint32_t n = 1; n <= 17; ++n) k.f.put8(A + act::COMMANDS + 4 * n + 2, 0);
        k.f.put8(A + act::COMMANDS + 4 * 15 + 2, 1);
        k.f.put8(A + act::COMMANDS + 4 * 16 + 2, 1);
        // Copied before anything is pushed or loaded, to compare the saved registers after the
        // exit.
        const sh2_ctx before = k.f.c;
        k.push_frame({14, 13, 12, 11, 9}, true, 0);
        // The four slot addresses lie below the saved registers and PR. Slot 9's address is pushed
        // last and so is on top of the stack, followed by those of slots 14, 15 and 8.
        for (uint32_t n : {8u, 15u, 14u, 9u}) k.f.push_arg(A + act::COMMANDS + 4 * n + 2);
        k.f.c.r[14] = A, k.f.c.r[13] = 0, k.f.c.r[12] = 1;
        // The 0x01 button comes in through the registers. CHANGED in memory is still 0xEEEE, whose
        // bit 0 is clear, so reading it again would not lead to the setter expected for slot 15.
        k.f.c.r[4] = 0x0001, k.f.c.r[6] = 0, k.f.c.r[7] = 1, k.f.c.t = false;
        k.f.c.r[2] = 0, k.f.c.r[9] = 0, k.f.c.r[5] = 0;
        // Bits 9 to 15 cover R9 to R15. The five registers in the frame and the stack pointer are
        // then compared one by one below.
        k.f.may_change = 0x7Fu << 9;
        k.f.run(entry);
        for (int n : {9, 11, 12, 13, 14}) EXPECT_EQ(gt_hex(k.f.c.r[n]), gt_hex(before.r[n])) << n;
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(k.f.c.r[0], 1u);
        if (entry == 0x0609D5C0u) {
            EXPECT_EQ(k.called(), std::vector<uint32_t>{st252::F_0609C038});
            EXPECT_EQ(k.f.get8(A + act::FACING), 1u);
            EXPECT_EQ(k.f.get8(A + act::COMMANDS + 4 * 15 + 2), 0u);
        } else {
            // This entry lies past the choice of a setter: it makes no call, clears slot 16's flag
            // and ends with 1. R4 went in as 1 and must come out as the actor.
            EXPECT_TRUE(k.f.calls.empty());
            EXPECT_EQ(k.f.get8(A + act::COMMANDS + 4 * 16 + 2), 0u);
            EXPECT_EQ(gt_hex(k.f.c.r[4]), gt_hex(A));
        }
    }
}

}  // namespace
