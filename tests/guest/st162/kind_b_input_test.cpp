// Kind B's input step: the checks by the flag byte, the movements with the lane change, the ground
// specials, the second specials and the command specials.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "guest/st162/st162.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the routines that turn held buttons, fresh presses and finished command slots into an
// action, and checks which action setter each one picks. The setters are stubs, so a row compares
// the addresses called and, for the specials, R0: 1 when one started, 0 when none did. The first
// test stubs the four checks too and looks at their order and at what stops them; the other tests
// enter those checks directly. Each row builds its own rig, so nothing carries over between rows.
constexpr uint32_t A = 0x060C1000u;

// A slot takes 4 bytes and its done mark is the byte at +2, so slot 3's mark is at COMMANDS + 14.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// The actor starts as 440 zero bytes with action 16, so a row writes only the fields that differ
// from that.
struct input_rig {
    guest_fixture f{&st162_module};
    explicit input_rig(bool checks_stubbed = false) {
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 16);
        // Only the dispatch test asks for these stubs. The other tests enter the same four
        // routines and need their real bodies.
        if (checks_stubbed)
            for (uint32_t a : {st162::F_0609EB68, st162::F_0609EF56, st162::F_0609ED16, st162::F_0609EEE4})
                f.stub(a);
        // Stubbed setters leave the actor alone, so a change to a slot or to the facing seen after
        // a run comes from the check itself.
        for (uint32_t a :
             {st162::F_0609B2DE, st162::F_0609B310, st162::F_0609B3A2, st162::F_0609B41C, st162::F_0609B4C2,
              st162::F_0609B4F2, st162::F_0609B548, st162::F_0609B578, st162::F_0609B5A8, st162::F_0609B5D8,
              st162::F_0609B698, st162::F_0609B6DC, st162::F_0609B74C, st162::F_0609B774, st162::F_0609B7B4,
              st162::F_0609B7EA, st162::F_0609B820, game::F_0606C55E,  game::F_0606E0E0,  game::F_0606AE20,
              game::F_0606AB4E,  game::F_0606AAAC,  game::F_0606AB1C,  game::F_0606AA00})
            f.stub(a);
    }
    // The result lists the callees in call order. R0 stays in f.c.r[0] for the test to read
    // afterwards.
    std::vector<uint32_t> run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// A pending reaction ends the step before any check and its byte comes back in R0. Otherwise the
// checks run in the order MV, CM, GR, SC, and a special that reports a start keeps the later ones
// from running.
TEST(St162KindBInput, ChecksByTheFlags) {
    const uint32_t MV = st162::F_0609EB68, CM = st162::F_0609EF56, GR = st162::F_0609ED16,
                   SC = st162::F_0609EEE4;
    struct row {
        const char *name;
        uint8_t checks, reaction;
        // What the stubbed CM and GR return in R0. Only the low byte counts: 0x100 has a zero low
        // byte, so the step goes on to the next check.
        uint32_t command, ground;
        std::vector<uint32_t> calls;
    };
    // The value 0x1F lets all four checks run. With 0x0A neither MV nor CM is called, and GR
    // returning 1 ends the step before SC.
    const row rows[] = {
        {"a reaction pending", 0x1F, 3, 0, 0, {}},
        {"all in order", 0x1F, 0, 0, 0, {MV, CM, GR, SC}},
        {"a command special stops", 0x1F, 0, 1, 0, {MV, CM}},
        {"0x100 is nothing started", 0x1F, 0, 0x100, 0x100, {MV, CM, GR, SC}},
        {"a ground special stops", 0x0A, 0, 0, 1, {GR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_rig r(true);
        r.f.stub_ret(CM, w.command);
        r.f.stub_ret(GR, w.ground);
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(A + act::REACTION, w.reaction);
        EXPECT_EQ(r.run(st162::F_0609F094), w.calls);
        if (w.reaction) {
            EXPECT_EQ(r.f.c.r[0], w.reaction);
        }
    }
}

// Each row expects one setter at most. The combined values fix the priority: 0x0802 holds the lane
// change bit 0x0800 and the guard bit 0x0002, and the lane change wins, while 0x0012 is guard plus
// jump and has a setter of its own.
TEST(St162KindBInput, Movements) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing;
        uint32_t to;
    };
    const row rows[] = {
        {"0x0802: the lane change, not the guard", 0x0802, 16, 0, st162::F_0609B41C},
        {"the guard with jump", 0x0012, 16, 0, game::F_0606AE20},
        {"the jump", 0x0010, 16, 0, game::F_0606AB4E},
        {"the turn", 0x0040, 16, 0, game::F_0606AAAC},
        {"the walk", 0x0080, 16, 0, game::F_0606AB1C},
        {"walking, released", 0, 22, 0, game::F_0606AA00},
        {"nothing", 0, 16, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        const auto calls = r.run(st162::F_0609EB68);
        EXPECT_EQ(calls, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        if (w.to) {
            // PR still holds the caller's return address when the setter is entered, so the setter
            // returns straight to the caller. A subroutine call would have put an address inside
            // the check into PR.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
        }
    }
}

// Finished slots choose the dashes; otherwise the held directions and the pressed buttons choose
// the special. Button 1 goes before button 4, so pressed = 5 gives button 1's setter, and 0xC0,
// two directions at once, gives none.
TEST(St162KindBInput, GroundSpecials) {
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        // Signed on purpose: -5 is stored as 0xFFFB and must count as below 20. Read as unsigned
        // it would be 65531, which is over the maximum, and the charge would not start.
        int16_t gauge, gauge_max;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"slots 2 and 3: the dash with facing 0", 16, 1, 1, 0, 0, 0, 0, 0, {st162::F_0609B2DE}},
        {"during the dash: slots kept", 23, 1, 0, 0, 0, 0, 0, 0, {}},
        {"slot 4: the back dash", 16, 0, 0, 1, 0, 0, 0, 0, {st162::F_0609B310}},
        {"during the back dash: kept", 24, 0, 0, 1, 0, 0, 0, 0, {}},
        {"no direction, button 1", 16, 0, 0, 0, 0, 1, 0, 0, {st162::F_0609B548}},
        {"no direction, button 4", 16, 0, 0, 0, 0, 4, 0, 0, {st162::F_0609B4C2}},
        {"a direction, both buttons: button 1", 16, 0, 0, 0, 0x40, 5, 0, 0, {st162::F_0609B578}},
        {"a direction, button 4: the box", 16, 0, 0, 0, 0x80, 4, 0, 0, {st162::F_0609B4F2, game::F_0606E0E0}},
        {"down, button 4", 16, 0, 0, 0, 0x20, 4, 0, 0, {st162::F_0609B5A8}},
        {"down and a direction, button 4: the stance's", 16, 0, 0, 0, 0xA0, 4, 0, 0, {st162::F_0609B5D8}},
        {"two directions: nothing", 16, 0, 0, 0, 0xC0, 1, 0, 0, {}},
        {"the points charge", 16, 0, 0, 0, 0x04, 0, 10, 20, {st162::F_0609B3A2}},
        {"the points full: no charge", 16, 0, 0, 0, 0x04, 0, 20, 20, {}},
        {"negative points charge", 16, 0, 0, 0, 0x04, 0, -5, 20, {st162::F_0609B3A2}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + done_of(2), w.s2);
        r.f.put8(A + done_of(3), w.s3);
        r.f.put8(A + done_of(4), w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put16(A + act::GAUGE_MAX, (uint16_t)w.gauge_max);
        EXPECT_EQ(r.run(st162::F_0609ED16), w.calls);
        EXPECT_EQ(r.f.c.r[0], w.calls.empty() ? 0u : 1u);
        // Starting the dash uses up slot 2. When action 23 is already running no dash starts and
        // the mark stays at 1.
        if (w.s2) {
            EXPECT_EQ(r.f.get8(A + done_of(2)), w.action == 23 ? 1u : 0u);
        }
        // Slot 3 was set together with slot 2 but did not start the dash, so its mark must
        // survive.
        if (w.s3) {
            EXPECT_EQ(r.f.get8(A + done_of(3)), 1u) << "slot 3 kept";
        }
        // The same rule holds for slot 4 and the back dash, with action 24 as the one that keeps
        // the mark.
        if (w.s4) {
            EXPECT_EQ(r.f.get8(A + done_of(4)), w.action == 24 ? 1u : 0u);
        }
        // Only this row makes a second call. The box request must be filled in by then: 0xFFC4 at
        // +8 is -60 as a signed halfword, and R5 points to the request.
        if (w.held == 0x80 && w.pressed == 4) {
            EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 8), 0xFFC4u);
            EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 14), 4u);
            EXPECT_EQ(r.f.calls[1].r[5], game::BOX_REQUEST);
        }
    }
}

// Two checks in turn. The second specials look only at the pressed buttons, and 5 again goes to
// button 1; the command specials look at the done marks and use up the one they act on.
TEST(St162KindBInput, SecondAndCommandSpecials) {
    for (uint16_t pressed : {0, 1, 4, 5}) {
        SCOPED_TRACE(pressed);
        input_rig r;
        r.f.put16(A + act::PRESSED, pressed);
        const auto calls = r.run(st162::F_0609EEE4);
        const uint32_t want = (pressed & 1) ? st162::F_0609B6DC : (pressed & 4) ? st162::F_0609B698 : 0;
        EXPECT_EQ(calls, want ? std::vector<uint32_t>{want} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], want ? 1u : 0u);
    }
    struct row {
        const char *name;
        std::vector<uint32_t> done;
        uint16_t changed;
        uint32_t to;
        // The slot whose mark is cleared, or -1 when none may be. The facing after it is 9 where
        // the routine must not write it.
        int cleared;
        int facing;
    };
    // Rows set several marks at once to fix the order: 12 goes before 13 and 10, 13 before 10, 10
    // before 11 and 14, and 11 before 14. Slots 12 and 10 set facing 0, slots 13 and 11 set facing
    // 1, and each pair shares a setter.
    const row rows[] = {
        {"slot 1", {1, 9}, 0, game::F_0606C55E, 1, 9},
        {"slot 8 with 0x0004", {8, 9}, 4, st162::F_0609B74C, 8, 9},
        {"slot 8 without it: slot 9", {8, 9}, 0, st162::F_0609B774, 9, 9},
        {"without 0x1000: nothing", {12}, 0, 0, -1, 9},
        {"slot 12", {12, 13, 10}, 0x1000, st162::F_0609B820, 12, 0},
        {"slot 13", {13, 10}, 0x1000, st162::F_0609B820, 13, 1},
        {"slot 10", {10, 11, 14}, 0x1000, st162::F_0609B7EA, 10, 0},
        {"slot 11", {11, 14}, 0x1000, st162::F_0609B7EA, 11, 1},
        {"slot 14 last", {14}, 0x1000, st162::F_0609B7B4, 14, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_rig r;
        // 9 is neither of the two facings the routine writes, so a write always shows.
        r.f.put8(A + act::FACING, 9);
        for (uint32_t s : w.done) r.f.put8(A + done_of(s), 1);
        r.f.put16(A + act::CHANGED, w.changed);
        const auto calls = r.run(st162::F_0609EF56);
        EXPECT_EQ(calls, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        // Slots that lost keep their mark. With 8 and 9 done and 0x0004 absent, slot 9 is cleared
        // and slot 8 stays at 1.
        for (uint32_t s : w.done) EXPECT_EQ(r.f.get8(A + done_of(s)), (int)s == w.cleared ? 0u : 1u) << s;
        EXPECT_EQ(r.f.get8(A + act::FACING), (uint32_t)w.facing);
    }
}

}  // namespace
