// The dasher's controls: the basic movement rules, the ground, air and special checks (their order, the
// slots they consume and the attack box of action 161), the check routine with its idle draw, the motion
// routine, the reaction step, the recogniser update and the inner entries of the movement check.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Two 440-byte records are placed 0x400 apart, so clearing or writing one cannot touch the other.
// A is the actor handed to the code under test in R4, and LINK is the second record that the
// reaction step reaches through the pointer at A + 204.
constexpr uint32_t A = 0x060C1000u, LINK = 0x060C1400u;
// The attack box request is a fixed block in memory, so a box is checked by reading this block
// after the run rather than by following an argument.
constexpr uint32_t REQ = game::BOX_REQUEST;

// Every row of every test builds a fresh rig, so no flag, facing or recorded call carries over.
// The stubs stand in for what the code under test calls. A stub leaves the actor unchanged, so any
// change seen in the actor after a run was made by the routine under test itself.
struct rig {
    guest_fixture f{&st121_module};
    // The default random of 1 keeps the idle draw from succeeding, since only a multiple of 512
    // passes it. Tests that want an idle action set random and mod themselves.
    uint32_t random = 1, mod = 0;
    std::vector<uint32_t> results;  // R0 of the dasher's own checks, in call order (then 0)
    size_t result_at = 0;
    // The dasher's movement, special, ground and air checks are missing from this stub list on
    // purpose: most tests run their real code, and only the check routine's test replaces them
    // through stub_checks.
    rig() {
        f.fill(A, A + 440, 0);
        f.fill(LINK, LINK + 440, 0);
        // The request is filled with 0x77 rather than 0, so a word the code sets to zero can be
        // told from one it never wrote.
        f.fill(REQ, REQ + 24, 0x77);
        // An event value of 0 lets the check routine make its idle draw; a row with the value 1
        // shows that the draw is then skipped.
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t a :
             {game::F_0606C25C,  game::F_0606AE20,  game::F_0606AE7C,  game::F_0606ADC4,  game::F_0606AB4E,
              game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA84,  game::F_0606AA5C,  game::F_0606AB1C,
              game::F_0606AA00,  game::F_0606AFA2,  game::F_0606AF3E,  game::F_0606E0E0,  game::F_0606B058,
              game::F_0606AF70,  game::F_0606AF0C,  game::F_0606B122,  game::F_0606B0DE,  game::F_0606B100,
              game::F_0606B0BC,  game::F_0606CE6E,  game::F_0606925C,  game::F_0606943C,  game::F_0606B144,
              game::F_06069540,  st121::F_0609B61A, st121::F_0609B650, st121::F_0609B774, st121::F_0609B7AC,
              st121::F_0609B7E4, st121::F_0609B822, st121::F_0609B858, st121::F_0609B8CC, st121::F_0609B902,
              st121::F_0609B964, st121::F_0609B68A, st121::F_0609B6BC, st121::F_0609B6E8, st121::F_0609B714})
            f.stub(a);
        // Both lambdas read the rig's fields when they are called, so a test may set random and
        // mod after construction. The same random is returned for the first and the second draw.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = random; });
        f.stub(k0::F_0601B86C, [this](sh2_ctx &c) { c.r[0] = mod; });
    }
    // The dasher's own checks answered in turn (for the check routine's tests).
    void stub_checks() {
        // The four checks share one queue of results. An entry belongs to whichever check is
        // called next, not to a given address, so a row's results must follow the order its flags
        // produce.
        for (uint32_t a : {st121::F_0609B9C4, st121::F_0609BD4E, st121::F_0609BB50, st121::F_0609BCDC})
            f.stub(a, [this](sh2_ctx &c) { c.r[0] = result_at < results.size() ? results[result_at++] : 0; });
    }
    // Only the addresses are kept, in call order, so comparing the whole vector also catches an
    // extra, missing or swapped call. Register values are read from f.calls directly.
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    // This is for entry at the start of a routine, where R4 is the only input. The tests that
    // enter halfway use run_raw instead, after pushing the saved registers that the code will pop.
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
};

// The rows follow the priority of the rules: depth plane, guard, jump, turns, crouch and then
// walk. In the held bits, 0x02 is guard, 0x10 jump and 0x20 crouch; 0x80 points toward facing 0
// and 0x40 toward facing 1. So 0x80 at facing 1 turns the actor to 0, while 0x80 at facing 0
// walks.
TEST(St121DasherChecks, BasicMovementRules) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, stance;
        uint32_t setter;  // 0: a return
        // The setters are stubs, so this value proves that the movement check writes the new
        // facing itself and does not leave it to the setter.
        uint8_t facing_after;
    } rows[] = {
        {"a depth-plane button wins", 0x2000 | 0x02 | 0x10, 16, 0, 0, game::F_0606C25C, 0},
        {"guard with jump and crouch: 42", 0x02 | 0x10 | 0x20, 16, 0, 0, game::F_0606AE20, 0},
        {"guard with crouch: 44", 0x02 | 0x20, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard alone: 40", 0x02, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x10, 16, 0, 0, game::F_0606AB4E, 0},
        {"jump held in the jump: the turn rules", 0x10 | 0x40, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn standing from facing 1", 0x80, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn in action 17", 0x80, 17, 1, 0, 0, 1},
        {"facing 2 never turns", 0x80, 16, 2, 0, 0, 2},
        {"turn crouching", 0x40, 18, 0, 1, game::F_0606AAF4, 1},
        {"no crouching turn in action 19", 0x40 | 0x20, 19, 0, 1, 0, 0},
        {"action 20 with the stance and no crouch: 21", 0, 20, 0, 1, game::F_0606AA84, 0},
        {"action 20 crouching: stays", 0x20, 20, 0, 1, 0, 0},
        {"crouch from the stance 0: 20", 0x20, 16, 0, 0, game::F_0606AA5C, 0},
        {"the stance 1 without crouch: 21", 0, 18, 0, 1, game::F_0606AA84, 0},
        {"walk facing 0", 0x80, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk facing 1", 0x40, 16, 1, 0, game::F_0606AB1C, 1},
        {"crouching wins over the walk", 0x80 | 0x20, 16, 0, 0, game::F_0606AA5C, 0},
        {"walking with its direction held keeps walking", 0x80, 22, 0, 0, 0, 0},
        {"no direction: stand", 0, 22, 0, 0, game::F_0606AA00, 0},
        {"nothing", 0, 16, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.stance);
        r.run(st121::F_0609B9C4);
        // One setter at most may run per call. For a row such as 0x80 with 0x20, this shows that
        // crouching was chosen and that the walk was not started as well.
        EXPECT_EQ(r.calls(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        if (w.setter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

// A command slot is tried before the buttons. Slot n has its flag at offset 290 + 4n, which gives
// 298, 302 and 306 for slots 2, 3 and 4. Only the slot that is used gets cleared: with all three
// set, the result is 0, 1, 1. Without a slot, the direction bits of the held word choose the group
// and the pressed button chooses the attack.
TEST(St121DasherChecks, GroundAttacks) {
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        // When both buttons are pressed (0x05), the forward row expects the 0x01 attack, so 0x01
        // is tested before 0x04 there.
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t result;
        uint8_t facing_after, s2_after, s3_after, s4_after;
    } rows[] = {
        {"slot 2: the run toward +X", 16, 1, 1, 1, 0, 0, {st121::F_0609B61A}, 1, 0, 0, 1, 1},
        {"slot 3: the run toward -X", 16, 0, 1, 1, 0, 0, {st121::F_0609B61A}, 1, 1, 0, 0, 1},
        {"action 23 skips slots 2 and 3, not 4", 23, 1, 1, 1, 0, 0, {st121::F_0609B650}, 1, 9, 1, 1, 0},
        {"action 24 skips slot 4", 24, 0, 0, 1, 0, 0x01, {game::F_0606AF70}, 1, 9, 0, 0, 1},
        {"forward with 0x01: 163", 16, 0, 0, 0, 0x80, 0x05, {game::F_0606AFA2}, 1, 9, 0, 0, 0},
        {"crouch with 0x04: 168", 16, 0, 0, 0, 0x20, 0x04, {st121::F_0609B774}, 1, 9, 0, 0, 0},
        {"crouch with 0x01: 170", 16, 0, 0, 0, 0x20, 0x01, {game::F_0606B058}, 1, 9, 0, 0, 0},
        {"no direction with 0x04: 160", 16, 0, 0, 0, 0, 0x04, {game::F_0606AF0C}, 1, 9, 0, 0, 0},
        {"a diagonal low with 0x01: 171", 16, 0, 0, 0, 0xA0, 0x01, {st121::F_0609B7AC}, 1, 9, 0, 0, 0},
        {"a diagonal low with 0x04: the slide", 16, 0, 0, 0, 0x60, 0x04, {st121::F_0609B7E4}, 1, 9, 0, 0, 0},
        {"a diagonal without crouch: none", 16, 0, 0, 0, 0x90, 0x05, {}, 0, 9, 0, 0, 0},
        {"a diagonal low without a button: none", 16, 0, 0, 0, 0xA0, 0, {}, 0, 9, 0, 0, 0},
        {"no button: none", 16, 0, 0, 0, 0x80, 0, {}, 0, 9, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::ACTION, w.action);
        // 9 is not a facing the code writes, so a 9 after the run means the facing was left alone,
        // while 0 or 1 means the run command set it.
        r.f.put8(A + act::FACING, 9);
        r.f.put8(A + 298, w.s2), r.f.put8(A + 302, w.s3), r.f.put8(A + 306, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(st121::F_0609BB50), w.result);
        EXPECT_EQ(r.calls(), w.calls);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(r.f.get8(A + 298), w.s2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.s3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.s4_after);
    }
    {
        SCOPED_TRACE("forward with 0x04: 161 and its attack box");
        rig r;
        // 0x40 is used here and 0x80 in the table's forward row for 163, so between them both
        // directions are shown to count as forward whatever the facing is.
        r.f.put16(A + act::HELD, 0x40);
        r.f.put16(A + act::PRESSED, 0x04);
        EXPECT_EQ(r.run(st121::F_0609BB50), 1u);
        // The action must be set before the box is requested, so the order of these two calls is
        // part of the check.
        EXPECT_EQ(r.calls(), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
        const call_rec &box = r.f.calls[1];
        EXPECT_EQ(box.r[4], A);
        EXPECT_EQ(box.r[5], REQ);
        EXPECT_EQ(r.f.get8(REQ + 4), 0xB8u);
        EXPECT_EQ(r.f.get8(REQ + 5), 26u);
        // These nine halfwords cover offsets 6 to 22 and reach the end of the 24-byte request.
        // 0xFFE2 is -30 as a signed halfword. The zeros are real stores, because an untouched word
        // would read 0x7777.
        const uint16_t want[] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
        for (int k = 0; k < 9; ++k) EXPECT_EQ(r.f.get16(REQ + 6 + 2 * k), want[k]) << "+" << 6 + 2 * k;
        // The first four bytes still hold the fill, which shows that the ground check does not
        // write them.
        EXPECT_EQ(gt_hex(r.f.get32(REQ)), "77777777");
    }
}

// The ground attack check entered inside, under its frame R14, R13, R12, R11, PR (its first three words
// pushed at 0609BB5A): each entry follows its registers where they differ from the actor's words, and
// its ends pop the frame.
TEST(St121DasherChecks, GroundCheckInside) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        // Registers that the earlier part of the routine would have loaded, such as the constants
        // 1 in R11 and 0 in R13. A null function means the entry needs nothing beyond R14.
        std::function<void(sh2_ctx &)> regs;
        std::vector<uint32_t> calls;
        uint32_t result;
    } rows[] = {
        {"0609BB5A: slot 2",
         0x0609BB5A,
         16,
         1,
         1,
         0,
         0,
         0,
         [](sh2_ctx &c) { c.r[0] = act::HELD; },
         {st121::F_0609B61A},
         1},
        {"0609BB8A: slot 2 is past, slot 3",
         0x0609BB8A,
         16,
         1,
         1,
         0,
         0,
         0,
         [](sh2_ctx &c) { c.r[11] = 1, c.r[13] = 0, c.r[4] = 16; },
         {st121::F_0609B61A},
         1},
        {"0609BB8A: R4 = 24 passes over slot 4",
         0x0609BB8A,
         16,
         0,
         0,
         1,
         0x80,
         0x01,
         [](sh2_ctx &c) { c.r[11] = 1, c.r[13] = 0, c.r[4] = 24; },
         {game::F_0606AFA2},
         1},
        {"0609BBE6: the nibble and buttons of the registers",
         0x0609BBE6,
         16,
         1,
         0,
         0,
         0,
         0,
         [](sh2_ctx &c) {
             // The actor's held and pressed words are 0 in this row, so crouch (0x20) with 0x04
             // can only come from the registers. Slot 2 is set as well and must be ignored,
             // because this entry lies past the slot tests.
             c.r[2] = 0x04, c.r[4] = 4, c.r[7] = 0x20, c.r[12] = 0x20, c.r[11] = 1, c.r[13] = 0;
         },
         {st121::F_0609B774},
         1},
        {"0609BBE6: nothing with no button",
         0x0609BBE6,
         16,
         0,
         0,
         0,
         0,
         0x05,
         [](sh2_ctx &c) { c.r[2] = 0, c.r[4] = 4, c.r[7] = 0, c.r[12] = 0, c.r[11] = 1, c.r[13] = 0; },
         {},
         0},
        {"0609BC2C: 161 and the box",
         0x0609BC2C,
         16,
         0,
         0,
         0,
         0,
         0,
         nullptr,
         {game::F_0606AF3E, game::F_0606E0E0},
         1},
        {"0609BC5C: the box from R3",
         0x0609BC5C,
         16,
         0,
         0,
         0,
         0,
         0,
         [](sh2_ctx &c) { c.r[0] = 0, c.r[3] = game::F_0606E0E0, c.r[4] = c.r[5] = REQ; },
         {game::F_0606E0E0},
         1},
        {"0609BCC0: R4 set: the slide",
         0x0609BCC0,
         16,
         0,
         0,
         0,
         0,
         0,
         [](sh2_ctx &c) { c.r[4] = 4; },
         {st121::F_0609B7E4},
         1},
        {"0609BCC0: R4 clear: nothing",
         0x0609BCC0,
         16,
         0,
         0,
         0,
         0x20,
         0x04,
         [](sh2_ctx &c) { c.r[4] = 0; },
         {},
         0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + 298, w.s2), r.f.put8(A + 302, w.s3), r.f.put8(A + 306, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        // The entry at 0609BB5A comes before R11 and PR are pushed, so the code saves those two
        // itself. Pushing them here as well would leave the stack two words off at the end.
        const bool chain = w.entry == 0x0609BB5A;
        // The marks go down with the register number: C0DE000E for R14, 000D for R13 and 000C for
        // R12. A pop into the wrong register therefore shows up as a wrong last digit.
        for (uint32_t i = 0; i < 3; ++i) r.f.push_arg(0xC0DE000Eu - i);
        if (!chain) {
            r.f.push_arg(0xC0DE000Bu);
            // PR is pushed last because it is popped first. Its mark is the address at which
            // run_raw must stop, and it is compared with the returned value below.
            r.f.push_arg(0x0C0FFEE0u);
        }
        sh2_ctx &c = r.f.c;
        c.r[14] = A;
        // This runs after R14 is set and just before entry, so a row can override any register
        // prepared above.
        if (w.regs) w.regs(c);
        const uint32_t next = r.f.run_raw(w.entry);
        EXPECT_EQ(c.r[0], w.result);
        EXPECT_EQ(r.calls(), w.calls);
        // The stack must be back at its top for both kinds of entry, so what was pushed here and
        // what the code pushed itself are all popped.
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(gt_hex(c.r[14 - i]), gt_hex(0xC0DE000Eu - i));
        if (!chain) {
            EXPECT_EQ(gt_hex(next), "0C0FFEE0");
            EXPECT_EQ(gt_hex(c.r[11]), "C0DE000B");
        }
    }
    {
        // From this entry only the words at +18, +20 and +22 are still to be stored, taken from R0
        // = 0. The word at +16 keeps its 0x7777 because its store lies before the entry.
        SCOPED_TRACE("0609BC5C: the request's last words");
        rig r;
        for (uint32_t i = 0; i < 5; ++i) r.f.push_arg(0xC0DE000Eu - i);
        r.f.c.r[14] = A, r.f.c.r[0] = 0, r.f.c.r[3] = game::F_0606E0E0, r.f.c.r[4] = r.f.c.r[5] = REQ;
        r.f.run_raw(0x0609BC5C);
        EXPECT_EQ(r.f.get16(REQ + 16), 0x7777u);
        for (uint32_t k : {18u, 20u, 22u}) EXPECT_EQ(r.f.get16(REQ + k), 0u) << "+" << k;
        // R4 enters holding the request's address, so finding the actor here proves that R4 is
        // reloaded from R14 before the call.
        EXPECT_EQ(r.f.calls[0].r[4], A);
    }
}

// The air check and the special check share one table, and each row sets only the inputs of its
// own routine. A slot flag counts only when it is exactly 1: the row with slot 8 at 2 expects no
// call and the 2 left in place.
TEST(St121DasherChecks, AirAndSpecial) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
        // The flags of slots 8 and 9, at offsets 322 and 326. Slot 8 is tried first, so with both
        // set it is cleared, the facing becomes 0 and slot 9 stays pending for a later call.
        uint8_t s8, s9;
        std::vector<uint32_t> calls;
        uint32_t result;
        uint8_t facing_after, s8_after, s9_after;
    } rows[] = {
        {"air low 0x01: 179", st121::F_0609BCDC, 0x20, 0x05, 0, 0, {game::F_0606B122}, 1, 9, 0, 0},
        {"air low 0x04: 177", st121::F_0609BCDC, 0x20, 0x04, 0, 0, {game::F_0606B0DE}, 1, 9, 0, 0},
        {"air 0x01: 178", st121::F_0609BCDC, 0x80, 0x01, 0, 0, {game::F_0606B100}, 1, 9, 0, 0},
        {"air 0x04: 176", st121::F_0609BCDC, 0, 0x04, 0, 0, {game::F_0606B0BC}, 1, 9, 0, 0},
        {"air nothing", st121::F_0609BCDC, 0x20, 0x02, 0, 0, {}, 0, 9, 0, 0},
        {"slot 8 first: the dash toward +X", st121::F_0609BD4E, 0, 0, 1, 1, {st121::F_0609B822}, 1, 0, 0, 1},
        {"slot 9: the dash toward -X", st121::F_0609BD4E, 0, 0, 0, 1, {st121::F_0609B822}, 1, 1, 0, 0},
        {"no command", st121::F_0609BD4E, 0, 0, 2, 0, {}, 0, 9, 2, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::FACING, 9);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + 322, w.s8), r.f.put8(A + 326, w.s9);
        EXPECT_EQ(r.run(w.entry), w.result);
        EXPECT_EQ(r.calls(), w.calls);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(r.f.get8(A + 322), w.s8_after);
        EXPECT_EQ(r.f.get8(A + 326), w.s9_after);
        // The button masks 4 and 1 are still in R6 and R7 when the setter is entered. They are
        // part of the register state handed on, so they are checked along with the call itself.
        if (w.entry == st121::F_0609BCDC && !r.f.calls.empty()) {
            EXPECT_EQ(r.f.calls[0].r[6], 4u) << "the air check's masks";
            EXPECT_EQ(r.f.calls[0].r[7], 1u);
        }
    }
}

// The air check past its frame (the held and pressed bits from R0 and R5, not from the actor), its
// plain 0x01 attack's call, slot 9's case with the facing from R0/R2, and the check routine's idle draw:
// each pops the frame (R14, PR) itself.
TEST(St121DasherChecks, AirSpecialAndIdleInside) {
    constexpr uint32_t RND = k0::F_06012336, MOD = k0::F_0601B86C;
    struct row {
        const char *name;
        uint32_t entry, r0, r2, r5, random;
        std::vector<uint32_t> calls;
        uint32_t result;
        // s9_after starts from 1 in every row and falls to 0 only at 0609BD7C, which shows that
        // the clearing of slot 9 lies at or after that entry.
        uint8_t facing_after, s9_after;
    } rows[] = {
        {"0609BCF2: low 0x01 from the registers", 0x0609BCF2, 0x20, 0, 0x01, 1, {game::F_0606B122}, 1, 9, 1},
        {"0609BCF2: 0x04 from the registers", 0x0609BCF2, 0x80, 0, 0x04, 1, {game::F_0606B0BC}, 1, 9, 1},
        {"0609BCF2: no button in R5", 0x0609BCF2, 0, 0, 0x02, 1, {}, 0, 9, 1},
        {"0609BD24: 178 whatever the bits", 0x0609BD24, 0x20, 0, 0, 1, {game::F_0606B100}, 1, 9, 1},
        {"0609BD7C: slot 9, facing from R2", 0x0609BD7C, act::FACING, 1, 0, 1, {st121::F_0609B822}, 1, 1, 0},
        {"0609BDEA: no idle action: the checks (none flagged)", 0x0609BDEA, 0, 0, 0, 1, {RND}, 1, 9, 1},
        {"0609BDEA: 1 in 512: idle 11",
         0x0609BDEA,
         0,
         0,
         0,
         0x400,
         {RND, RND, MOD, st121::F_0609B6BC},
         0,
         9,
         1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.mod = 1;
        r.random = w.random;
        r.f.put8(A + act::FACING, 9);
        // Read from memory, 0x20 with 0x05 would give the low 0x01 attack, 179. The row with R0 =
        // 0x80 and R5 = 0x04 expects 176 instead, so the registers decide.
        r.f.put16(A + act::HELD, 0x20);
        r.f.put16(A + act::PRESSED, 0x05);
        r.f.put8(A + 326, 1);
        // The stack pointer is taken before the two pushes, because popping R14 and PR must bring
        // it back to this value.
        const uint32_t sp = r.f.c.r[15];
        r.f.push_arg(0xC0DE000Eu);
        r.f.push_arg(0x0C0FFEE0u);
        sh2_ctx &c = r.f.c;
        c.r[14] = A, c.r[0] = w.r0, c.r[2] = w.r2, c.r[5] = w.r5;
        // With R4 = 0 for the idle draw, the actor can reach the idle action's setter only by way
        // of R14.
        c.r[4] = w.entry == 0x0609BDEA ? 0 : A;  // the idle draw hands on R14
        const uint32_t next = r.f.run_raw(w.entry);
        EXPECT_EQ(r.calls(), w.calls);
        // R0 is not compared when the idle setter was the last call, so the 0 in that row's result
        // column has no meaning.
        if (w.calls.empty() || w.calls.back() != st121::F_0609B6BC) {
            EXPECT_EQ(c.r[0], w.result);
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(r.f.get8(A + 326), w.s9_after);
        // The random routine is not given the actor, so R4 is compared only when the first call is
        // something else.
        if (!r.f.calls.empty() && r.f.calls[0].addr != RND) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        if (!r.f.calls.empty() && r.f.calls.back().addr == st121::F_0609B6BC) {
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A)) << "the idle action of the actor";
        }
        EXPECT_EQ(gt_hex(next), "0C0FFEE0");
        EXPECT_EQ(gt_hex(c.r[14]), "C0DE000E");
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(sp));
    }
}

// The rows fix both the flag bits and the order of the checks: 0x01 moves, 0x04 special, 0x02
// ground and 0x08 air. The order is not the numeric one, since the special check comes before the
// ground check. Flags 0x0E, for example, call special, then ground, then air unless one of them
// ends the sequence.
TEST(St121DasherChecks, CheckRoutine) {
    const uint32_t MOVES = st121::F_0609B9C4, SPECIAL = st121::F_0609BD4E, GROUND = st121::F_0609BB50,
                   AIR = st121::F_0609BCDC, RND = k0::F_06012336, MOD = k0::F_0601B86C;
    struct row {
        const char *name;
        uint8_t reaction, action, event, flags;
        // The first draw succeeds when its low nine bits are 0, as with 0 and 0x200. Rows at
        // action 16 also use 0, so a draw wrongly made there would show up as an extra call.
        uint32_t random, mod;
        // Only the low byte of a result is tested: 0x101 from the special check ends the sequence,
        // while 0x100 from the ground check lets the air check run. A result from the moves is
        // ignored.
        std::vector<uint32_t> results;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"a reaction pending: nothing", 5, 22, 0, 0x0F, 0, 0, {}, {}},
        {"walking, 1 in 512: a second draw picks idle 32",
         0,
         22,
         0,
         0x0F,
         0x200,
         0,
         {},
         {RND, RND, MOD, st121::F_0609B68A}},
        {"running, 1 in 512: idle 11", 0, 23, 0, 0x0F, 0, 1, {}, {RND, RND, MOD, st121::F_0609B6BC}},
        {"idle 64", 0, 22, 0, 0x0F, 0, 2, {}, {RND, RND, MOD, st121::F_0609B6E8}},
        {"the draw taken as a halfword", 0, 22, 0, 0x0F, 0, 0x10001, {}, {RND, RND, MOD, st121::F_0609B6BC}},
        {"walking, no draw: the checks", 0, 22, 0, 0x0F, 1, 0, {}, {RND, MOVES, SPECIAL, GROUND, AIR}},
        {"in an event no random", 0, 22, 1, 0x01, 0, 0, {}, {MOVES}},
        {"the special command ends the sequence", 0, 16, 0, 0x0F, 0, 0, {0, 0x101}, {MOVES, SPECIAL}},
        {"a ground attack ends it", 0, 16, 0, 0x0E, 0, 0, {0, 0x01}, {SPECIAL, GROUND}},
        {"a result above the low byte does not", 0, 16, 0, 0x0A, 0, 0, {0x100}, {GROUND, AIR}},
        {"the moves' result never stops", 0, 16, 0, 0x09, 0, 0, {1}, {MOVES, AIR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.stub_checks();
        r.results = w.results;
        r.random = w.random, r.mod = w.mod;
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::CHECKS, w.flags);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.run(st121::F_0609BDB4);
        EXPECT_EQ(r.calls(), w.calls);
        // The random and modulo routines do not take the actor, so for them the value is compared
        // with itself, which always passes. The dasher's own routines must receive A.
        for (auto &k : r.f.calls)
            EXPECT_EQ(gt_hex(k.r[4]), k.addr == RND || k.addr == MOD ? gt_hex(k.r[4]) : gt_hex(A));
        // Four calls starting with the random routine mark an idle row; a failed draw followed by
        // all four checks makes five. The recorded R0 is the value at entry, the divisor 3, not
        // the remainder that the stub returns.
        if (!w.calls.empty() && w.calls.size() == 4 && w.calls[0] == RND) {
            EXPECT_EQ(r.f.calls[2].r[0], 3u) << "the second draw is modulo 3";
        }
    }
}

// Modes 26 to 29 go to the dasher's own motions, and the rows for 2 and 30 show modes on either
// side going to the shared routine.
TEST(St121DasherChecks, MotionRoutineAndReactionStep) {
    struct mrow {
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    } mrows[] = {
        {26, 0, {st121::F_0609B858}}, {27, 0, {st121::F_0609B8CC}},
        {28, 0, {st121::F_0609B902}}, {29, 1, {st121::F_0609B964, st121::F_0609BDB4}},
        {30, 0, {game::F_0606943C}},  {2, 2, {game::F_0606943C}},
    };
    for (const mrow &w : mrows) {
        SCOPED_TRACE("motion mode " + std::to_string(w.mode));
        rig r;
        // The check routine is stubbed here, so the rerun shows up as a single call and not as the
        // checks it would make.
        r.f.stub(st121::F_0609BDB4);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.run(st121::F_0609BE80);
        EXPECT_EQ(r.calls(), w.calls);
        // Only a rerun value of exactly 1 is used up and runs the check routine after the motion.
        // The row with 2 keeps its value and makes no second call.
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }
    struct rrow {
        const char *name;
        uint8_t reaction, action;
        uint32_t link, ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
        // The linked record's gauge starts at 100 and loses 4 when a reaction is pending in action
        // 65. With a link of 0 it must stay at 100.
        uint16_t gauge_after;
    } rrows[] = {
        {"hit in action 65: the linked gauge lowered", 3, 65, LINK, 0, 0, {game::F_06069540}, 96},
        {"hit in action 65 without a link", 3, 65, 0, 0, 0, {game::F_06069540}, 100},
        {"no hit in action 64", 0, 64, LINK, 0, 0, {game::F_06069540}, 100},
        {"the escape from 97", 0, 97, 0, 0xFFFFFFFFu, 0x04, {game::F_0606B144, game::F_06069540}, 100},
        {"no escape without a backward push", 0, 97, 0, 0, 0x04, {game::F_06069540}, 100},
        {"reaction 184 is the dasher's own", 184, 16, 0, 0, 0, {st121::F_0609B714}, 100},
    };
    for (const rrow &w : rrows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + 204, w.link);
        // The escape row uses 0xFFFFFFFF, which is -1 as a signed word and points away from facing
        // 0. The same button with 0 here gives no escape.
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(LINK + 254, 100);
        r.run(st121::F_0609BEDE);
        // The escape is followed by the shared reaction step, but reaction 184 replaces that step,
        // so its setter is the only call.
        EXPECT_EQ(r.calls(), w.calls);
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        // PR still holds the outer caller's return address, so the last routine returns straight
        // to that caller. Anything placed after this jump would not run.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        EXPECT_EQ(r.f.get16(LINK + 254), w.gauge_after);
    }
}

// Each recogniser call gets its own address in R5 and its slot number in R6. The inner entries of
// the movement check then show which registers hold its working values: R5 the held bits, R6 the
// action and R7 the facing.
TEST(St121DasherChecks, RecognisersAndInnerEntries) {
    {
        SCOPED_TRACE("the recognisers: the standard slots, 8, then 9 as a tail call");
        rig r;
        r.run(st121::F_0609B9A2);
        EXPECT_EQ(r.calls(), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), "06092E1E");
        EXPECT_EQ(r.f.calls[1].r[6], 8u);
        EXPECT_EQ(gt_hex(r.f.calls[2].r[5]), "06092E42");
        EXPECT_EQ(r.f.calls[2].r[6], 9u);
        EXPECT_EQ(gt_hex(r.f.calls[2].pr), gt_hex(SH2_SENTINEL_PR));
        for (auto &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    }
    struct row {
        const char *name;
        uint32_t entry;
        // The rig is passed along with the registers because some entries still read the stance
        // byte from the actor's memory.
        std::function<void(rig &, sh2_ctx &)> given;
        uint32_t setter;
    } rows[] = {
        {"0609BA12: action 42", 0x0609BA12, nullptr, game::F_0606AE20},
        {"0609BA80 with T: no crouching turn; the stance 1 without crouch", 0x0609BA80,
         [](rig &r, sh2_ctx &c) {
             // T holds the outcome of a test made before this entry. When it is set the turn is
             // skipped although 0x40 is held at facing 0, and the stance of 1 with no crouch bit
             // in R14 leads to action 21.
             r.f.put8(A + act::CROUCH, 1);
             c.r[5] = 0x40, c.r[6] = 19, c.r[7] = 0, c.r[14] = 0, c.t = 1;
         },
         game::F_0606AA84},
        {"0609BA80 without T: the crouching turn", 0x0609BA80,
         [](rig &r, sh2_ctx &c) {
             // The same direction and stance with T clear give the crouching turn, so the turn is
             // decided before the rule for standing up.
             r.f.put8(A + act::CROUCH, 1);
             c.r[5] = 0x40, c.r[6] = 18, c.r[7] = 0, c.r[14] = 0, c.t = 0;
         },
         game::F_0606AAF4},
        {"0609BADC: the stance at R4 + R0, crouch from R14", 0x0609BADC,
         [](rig &r, sh2_ctx &c) {
             // R0 supplies the offset of the stance byte and R14 the crouch bit. A stance of 0
             // with 0x20 held starts the crouch, action 20.
             r.f.put8(A + act::CROUCH, 0);
             c.r[0] = act::CROUCH, c.r[5] = 0x20, c.r[6] = 16, c.r[7] = 0, c.r[14] = 0x20;
         },
         game::F_0606AA5C},
        {"0609BB1C: R1 = R3 walks", 0x0609BB1C,
         [](rig &, sh2_ctx &c) { c.r[1] = 0x80, c.r[3] = 0x80, c.r[5] = 0, c.r[6] = 16, c.r[7] = 0; },
         game::F_0606AB1C},
        {"0609BB1C: R1 other, action 22 without direction stands", 0x0609BB1C,
         [](rig &, sh2_ctx &c) { c.r[1] = 0x40, c.r[3] = 0x80, c.r[5] = 0, c.r[6] = 22, c.r[7] = 0; },
         game::F_0606AA00},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        const uint32_t sp = r.f.c.r[15];
        // This routine saves only R14, so one pushed word is the whole frame.
        r.f.push_arg(0xB0B0000Eu);
        r.f.c.r[4] = A;
        if (w.given) w.given(r, r.f.c);
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.calls(), std::vector<uint32_t>{w.setter});
        // R14 and the stack are already restored when the setter is entered, so the setter is
        // reached by a jump with the frame gone, not by a call from inside it.
        EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), "B0B0000E");
        EXPECT_EQ(gt_hex(r.f.calls[0].r[15]), gt_hex(sp));
    }
    {
        // Entering just after the push needs the word supplied by hand. The last of the three
        // calls must then see it popped, because slot 9's recogniser is reached by a jump.
        SCOPED_TRACE("0609B9A4: R14 already pushed");
        rig r;
        const uint32_t sp = r.f.c.r[15];
        r.f.push_arg(0xB0B0000Eu);
        r.f.c.r[4] = A;
        r.f.run_raw(0x0609B9A4u);
        EXPECT_EQ(r.calls().size(), 3u);
        EXPECT_EQ(gt_hex(r.f.calls.back().r[14]), "B0B0000E");
        EXPECT_EQ(gt_hex(r.f.calls.back().r[15]), gt_hex(sp));
    }
}

}  // namespace
