// Kinds 060C88C8 and 060C9CF0 (under both copies): the move check (the dash and back step of slots 2 to
// 4, the attack buttons by the held directions, the box of the forward low attack), the air-button
// check and the special-move check of slots 8 to 13.
#include <gtest/gtest.h>

#include <vector>

#include "guest/vs/vs.h"
#include "kindc88c8_rig.h"

namespace {

using namespace q4;

// ---- The move check

struct move_case {
    // Labels the row in the failure trace; the routine under test sees nothing of it.
    const char *name;
    uint8_t action;
    // Raw bytes for the done flags of slots 2, 3 and 4. They are not booleans, because a flag
    // counts only when it is exactly 1, and one row stores 2 to show that.
    uint8_t done2, done3, done4;
    uint16_t held, pressed;
    // Given as kind 060C88C8's address and put through in() for the kind being run. The expected
    // R0 follows from it as well: 1 when a starter is named, 0 when none is.
    uint32_t starter;  // 0: none, R0 = 0
    int facing;        // the facing written (-1: left alone)
    uint32_t cleared;  // the done flag cleared, 0 none
    // True when a second call, to F_0606F1D8, must follow the starter with the box request filled
    // in.
    bool box;
};

// Each row runs on a fresh object. The list of permitted writes starts empty and grows only by
// what the row names, so a flag cleared or a facing turned in the wrong row fails the final memory
// check.
TEST(VsKindC88C8Checks, MoveCheck) {
    const uint32_t DASH = vs::F_060C88D6, BACK = vs::F_060C8908, RUSH = vs::F_060C896A;
    // The rows follow the order of the decisions. Slots come before buttons, and the lowest done
    // slot wins: the first row has all three flags at 1, yet only slot 2's is cleared. Among the
    // directions 0x20 wins over 0x40 and 0x80, so 0xA0 and 0x60 behave as 0x20, while 0xC0 starts
    // nothing even with both buttons.
    const move_case rows[] = {
        {"slot 2: dash facing 0", 16, 1, 1, 1, 0, 0, DASH, 0, done_of(2), false},
        {"slot 3: dash facing 1", 16, 0, 1, 1, 0, 0, DASH, 1, done_of(3), false},
        {"slot 4: back step", 16, 0, 0, 1, 0, 0x0001, BACK, -1, done_of(4), false},
        {"done flag 2 is not 1", 16, 2, 0, 0, 0, 0, 0, -1, 0, false},
        {"action 23: slots 2 and 3 kept, slot 4 taken", 23, 1, 1, 1, 0, 0, BACK, -1, done_of(4), false},
        {"action 24: slot 4 kept, the buttons follow", 24, 0, 0, 1, 0, 0x0001, vs::F_0606C068, -1, 0, false},
        {"no direction, 0x0001: 162", 16, 0, 0, 0, 0, 0x0001, vs::F_0606C068, -1, 0, false},
        {"no direction, 0x0004: 160", 16, 0, 0, 0, 0x0100, 0x0004, vs::F_0606C004, -1, 0, false},
        {"both buttons: 0x0001 wins", 16, 0, 0, 0, 0, 0x0005, vs::F_0606C068, -1, 0, false},
        {"0x80, 0x0001: 163", 16, 0, 0, 0, 0x0080, 0x0001, vs::F_0606C09A, -1, 0, false},
        {"0x40, 0x0004: 161 and its box", 16, 0, 0, 0, 0x0040, 0x0004, vs::F_0606C036, -1, 0, true},
        {"0x20, 0x0001: 170", 16, 0, 0, 0, 0x0020, 0x0001, vs::F_0606C150, -1, 0, false},
        {"0x20, 0x0004: 168", 16, 0, 0, 0, 0x0020, 0x0004, RUSH, -1, 0, false},
        {"0xA0 is the 0x20 case, 0x0004", 16, 0, 0, 0, 0x00A0, 0x0004, RUSH, -1, 0, false},
        {"0x60 is the 0x20 case, 0x0001", 16, 0, 0, 0, 0x0060, 0x0001, vs::F_0606C150, -1, 0, false},
        {"0xC0 without 0x20: nothing", 16, 0, 0, 0, 0x00C0, 0x0005, 0, -1, 0, false},
        {"0x10 (up) without 0x20: nothing", 16, 0, 0, 0, 0x0010, 0x0001, 0, -1, 0, false},
        {"0x80 without a button: nothing", 16, 0, 0, 0, 0x0080, 0x0002, 0, -1, 0, false},
        {"no button: nothing", 16, 0, 0, 0, 0, 0x0002, 0, -1, 0, false},
    };
    for (const kind &k : KINDS)
        for (const move_case &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&vs_module);
            // Eight starters and the box routine are stubbed, so only the choice is tested. The
            // first three belong to the kind and need in(); the others are shared and are stubbed
            // at their plain addresses.
            for (uint32_t a :
                 {in(k, vs::F_060C88D6), in(k, vs::F_060C8908), in(k, vs::F_060C896A), vs::F_0606C068,
                  vs::F_0606C004, vs::F_0606C09A, vs::F_0606C036, vs::F_0606C150, vs::F_0606F1D8})
                f.stub(a, spend);
            // Filled before the row's fields go in, or it would wipe them. Against 0x5A a stray
            // clear to 0 shows, which it would not in zeroed memory.
            f.fill(A, A + 0x200, 0x5A);
            f.fill(vs::BOX_REQUEST, vs::BOX_REQUEST + 24, 0x5A);
            f.put8(A + act::ACTION, r.action);
            f.put8(A + done_of(2), r.done2);
            f.put8(A + done_of(3), r.done3);
            f.put8(A + done_of(4), r.done4);
            f.put16(A + act::HELD, r.held);
            f.put16(A + act::PRESSED, r.pressed);
            f.c.r[4] = A;
            f.run(in(k, vs::F_060C930C));
            EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
            std::vector<uint32_t> want;
            // Shared starters pass through in() here too, though they were stubbed at their plain
            // addresses, so in() has to leave such addresses unchanged.
            if (r.starter) want.push_back(in(k, r.starter));
            if (r.box) want.push_back(vs::F_0606F1D8);
            EXPECT_EQ(addrs(f), want);
            // A return address strictly between this routine's entry and the next routine's shows
            // a real call from the right copy, not a jump and not the other kind's code.
            for (const call_rec &c : f.calls) {
                EXPECT_EQ(c.r[4], A);
                EXPECT_GT(c.pr, in(k, vs::F_060C930C));
                EXPECT_LT(c.pr, in(k, vs::F_060C947E));
            }
            std::vector<ram_range> ok;
            if (r.facing >= 0) {
                EXPECT_EQ(f.get8(A + act::FACING), (uint32_t)r.facing);
                ok.push_back({A + act::FACING, A + act::FACING + 1});
            }
            if (r.cleared) {
                EXPECT_EQ(f.get8(A + r.cleared), 0u);
                ok.push_back({A + r.cleared, A + r.cleared + 1});
            }
            // The starter is call 0, so the box routine is call 1. Bytes 4 and 5 are followed by
            // nine words at +6 to +22, which end exactly at +24. The first four bytes are not in
            // the permitted range and must keep their fill.
            if (r.box) {
                EXPECT_EQ(f.calls[1].r[5], vs::BOX_REQUEST);
                const uint16_t words[] = {16, 0xFFE8, 0, 16, 24, 8, 48, 0xFFF0, 0};
                EXPECT_EQ(f.get8(vs::BOX_REQUEST + 4), 184u);
                EXPECT_EQ(f.get8(vs::BOX_REQUEST + 5), 28u);
                for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(vs::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
                ok.push_back({vs::BOX_REQUEST + 4, vs::BOX_REQUEST + 24});
            }
            f.expect_ram_only(ok);
        }
}

// The box is filed after the starter: a starter that leaves the request dirty is overwritten.
TEST(VsKindC88C8Checks, BoxFiledAfterTheStarter) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606C036, [&f](sh2_ctx &) { f.put8(vs::BOX_REQUEST + 4, 7); });
        // The byte is read inside the stub, at the moment of the call: 184 must already have
        // replaced the 7 left by the starter.
        f.stub(vs::F_0606F1D8, [&f](sh2_ctx &) { EXPECT_EQ(f.get8(vs::BOX_REQUEST + 4), 184u); });
        // Held 0x0080 with 0x0004 reaches the same starter and box as the 0x0040 row of the table
        // above.
        f.put16(A + act::HELD, 0x0080);
        f.put16(A + act::PRESSED, 0x0004);
        f.c.r[4] = A;
        f.run(in(k, vs::F_060C930C));
        // Needed besides the check in the stub, which would never run if the box routine were not
        // called.
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{vs::F_0606C036, vs::F_0606F1D8}));
    }
}

// ---- The air buttons

struct air_case {
    const char *name;
    uint16_t held, pressed;
    uint32_t starter;
};

TEST(VsKindC88C8Checks, AirButtons) {
    // Only bit 0x20 of the held word matters, so 0x00C0 counts as not held. It changes the result
    // for button 0x0001 alone (179 or 178); 0x0004 gives 176 either way, and 0x0001 wins when both
    // are pressed.
    const air_case rows[] = {
        {"0x20 held, 0x0001: 179", 0x0020, 0x0001, vs::F_0606C21A},
        {"0x20 held, 0x0004: 176", 0x0020, 0x0004, vs::F_0606C1B4},
        {"0x20 held, both: 179", 0x0020, 0x0005, vs::F_0606C21A},
        {"not held, 0x0001: 178", 0x00C0, 0x0001, vs::F_0606C1F8},
        {"not held, 0x0004: 176", 0, 0x0004, vs::F_0606C1B4},
        {"no button", 0x0020, 0x0002, 0},
    };
    for (const kind &k : KINDS)
        for (const air_case &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&vs_module);
            for (uint32_t a : {vs::F_0606C21A, vs::F_0606C1B4, vs::F_0606C1F8}) f.stub(a);
            f.put16(A + act::HELD, r.held);
            f.put16(A + act::PRESSED, r.pressed);
            f.c.r[4] = A;
            f.run(in(k, vs::F_060C947E));
            EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
            EXPECT_EQ(addrs(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
            for (const call_rec &c : f.calls) {
                EXPECT_EQ(c.r[4], A);
                EXPECT_GT(c.pr, in(k, vs::F_060C947E));
                EXPECT_LT(c.pr, in(k, vs::F_060C9514));
            }
            // The air check only chooses: even when a starter is called, it may change no memory
            // itself.
            f.expect_ram_only({});
        }
}

// ---- The special moves

struct special_case {
    const char *name;
    std::vector<uint32_t> done;  // slots whose done flag is 1
    // Goes to act::CHANGED; this check takes its buttons from there and not from act::PRESSED as
    // the two checks above do.
    uint16_t changed;
    uint32_t starter;  // 0: none
    // Stays 0 when no starter is expected. No row lists slot 0 as done, so the loop over the done
    // slots then requires all of them to be kept.
    uint32_t slot;     // the slot taken
    int facing;
};

TEST(VsKindC88C8Checks, SpecialMoves) {
    // Slots are tried from 8 up to 13. All but slot 9 need button 0x0001 or 0x0004; a done slot
    // without one is passed over with its flag still set, as when 8 and 9 are done with no button
    // and 9 is taken.
    const special_case rows[] = {
        {"8 with 0x0001: 216", {8}, 0x0001, vs::F_060C89D4, 8, -1},
        {"8 with 0x0004: 217", {8}, 0x0004, vs::F_060C89A2, 8, -1},
        {"8 with both: 0x0001 wins", {8}, 0x0005, vs::F_060C89D4, 8, -1},
        {"8 without a button, 9 done: 222", {8, 9}, 0, vs::F_060C8B14, 9, -1},
        {"9 needs no button", {9}, 0x0002, vs::F_060C8B14, 9, -1},
        {"10 with 0x0001: 218 facing 0", {10}, 0x0001, vs::F_060C8A6C, 10, 0},
        {"10 with 0x0004: 219 facing 0", {10}, 0x0004, vs::F_060C8A34, 10, 0},
        {"11 with 0x0001: 218 facing 1", {11}, 0x0001, vs::F_060C8A6C, 11, 1},
        {"11 with 0x0004: 219 facing 1", {11}, 0x0004, vs::F_060C8A34, 11, 1},
        {"12 with 0x0001: 220 facing 0", {12}, 0x0001, vs::F_060C8ADC, 12, 0},
        {"12 with 0x0004: 221 facing 0", {12}, 0x0004, vs::F_060C8AA4, 12, 0},
        {"13 with 0x0001: 220 facing 1", {13}, 0x0001, vs::F_060C8ADC, 13, 1},
        {"13 with 0x0004: 221 facing 1", {13}, 0x0004, vs::F_060C8AA4, 13, 1},
        {"12 and 13 done, 0x0004: 12 first", {12, 13}, 0x0004, vs::F_060C8AA4, 12, 0},
        {"all done, 0x0004: slot 8 first", {8, 9, 10, 11, 12, 13}, 0x0004, vs::F_060C89A2, 8, -1},
        {"13 without a button: none", {13}, 0x0002, 0, 0, -1},
        {"nothing done", {}, 0x0005, 0, 0, -1},
    };
    for (const kind &k : KINDS)
        for (const special_case &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&vs_module);
            for (uint32_t a : {vs::F_060C89D4, vs::F_060C89A2, vs::F_060C8B14, vs::F_060C8A6C, vs::F_060C8A34,
                               vs::F_060C8ADC, vs::F_060C8AA4})
                f.stub(in(k, a), [&f](sh2_ctx &c) {
                    spend(c);
                    c.r[0] = 1;  // a refused gauge starter still takes its slot
                });
            f.fill(A, A + 0x200, 0x5A);
            // Replaces the 0x5A fill in the six flags, so that just the slots listed by the row
            // are done.
            for (uint32_t s = 8; s <= 13; ++s) f.put8(A + done_of(s), 0);
            for (uint32_t s : r.done) f.put8(A + done_of(s), 1);
            f.put16(A + act::CHANGED, r.changed);
            f.c.r[4] = A;
            f.run(in(k, vs::F_060C9514));
            EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
            EXPECT_EQ(addrs(f),
                      r.starter ? std::vector<uint32_t>{in(k, r.starter)} : std::vector<uint32_t>{});
            std::vector<ram_range> ok;
            if (r.starter) {
                const call_rec &c = f.calls[0];
                EXPECT_EQ(c.r[4], A);
                EXPECT_GT(c.pr, in(k, vs::F_060C9514));
                EXPECT_LT(c.pr, in(k, 0x060C9648u));
                EXPECT_EQ(f.get8(A + done_of(r.slot)), 0u);
                ok.push_back({A + done_of(r.slot), A + done_of(r.slot) + 1});
            }
            if (r.facing >= 0) {
                EXPECT_EQ(f.get8(A + act::FACING), (uint32_t)r.facing);
                ok.push_back({A + act::FACING, A + act::FACING + 1});
            }
            // Taking one slot must not use up the others: with all six done, slot 8 is cleared and
            // 9 to 13 stay 1.
            for (uint32_t s : r.done) {
                if (s != r.slot) {
                    EXPECT_EQ(f.get8(A + done_of(s)), 1u) << "slot " << s;
                }
            }
            f.expect_ram_only(ok);
        }
}

// The facing is written before the starter runs (the starter's own facing from the pad may change it).
TEST(VsKindC88C8Checks, SpecialFacingBeforeTheStarter) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(in(k, vs::F_060C8A34), [&f](sh2_ctx &) {
            EXPECT_EQ(f.get8(A + act::FACING), 1u);
            EXPECT_EQ(f.get8(A + done_of(11)), 1u);  // cleared after the starter
        });
        f.put8(A + done_of(11), 1);
        f.put16(A + act::CHANGED, 0x0004);
        f.c.r[4] = A;
        f.run(in(k, vs::F_060C9514));
        // Proves that the stub ran, and with it the two checks on the order of the writes.
        EXPECT_EQ(f.calls.size(), 1u);
    }
}

}  // namespace
