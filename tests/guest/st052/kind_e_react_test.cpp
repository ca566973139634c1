// Kind E's reactions: the movement rules, the command moves and the gauge moves.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Feeds the three reaction routines an actor with a chosen action, posture, pad words and
// finished-command flags, and checks which entry they go to. The entries are stubs, so whatever
// changes in the actor was written by the reaction routine itself. Finished commands sit in one
// byte per slot, four bytes apart, at 290 plus four times the slot: 298 for slot 2 and 326 for
// slot 9. The command and gauge routines also report in r0 whether they started something, and the
// dispatcher uses the gauge result to skip the command moves.
constexpr uint32_t A = 0x060C1000u;
// Marks a row that must end without any call; such rows also install no stub.
constexpr uint32_t NONE = 0;

struct react_rig {
    guest_fixture f{&st052_module};
    react_rig() { f.fill(A, A + 440, 0); }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

TEST(St052KindEReact, MovementRules) {
    // In the held word 0x10 is up, 0x20 down, 0x40 and 0x80 the two sides, and 0x0800 asks for the
    // hop. Facing 0 walks with 0x80 and turns with 0x40, and facing 1 the other way round. With
    // both sides held (0xC0) the turn wins over the walk.
    struct row {
        const char *name;
        uint8_t action, posture, facing;
        uint16_t held;
        uint32_t to;
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"0x0800: the hop, even jumping", 25, 1, 0, 0x0810, st052::F_060A231A, 0},
        {"jumping, up: no jump, the turn", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"standing, facing 0, 0x40: the turn", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"standing, facing 1, 0x60: the crouch", 16, 0, 1, 0x0060, game::F_0606AA5C, 1},
        {"turning: no standing turn", 17, 0, 0, 0x0040, NONE, 0},
        {"low, facing 1, 0x80: the low turn", 16, 1, 1, 0x0080, game::F_0606AAF4, 0},
        {"action 19, low: no low turn, stands up", 19, 1, 1, 0x0080, game::F_0606AA84, 1},
        {"standing up, upright, down: the crouch", 21, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"standing up, low, nothing: ends at once", 21, 1, 0, 0x0000, NONE, 0},
        {"crouching, low, nothing: stand up", 20, 1, 0, 0x0000, game::F_0606AA84, 0},
        {"crouching, upright, down: no crouch again", 20, 0, 0, 0x0020, NONE, 0},
        {"walking, facing 0, 0x80: goes on", 22, 0, 0, 0x0080, NONE, 0},
        {"walking, nothing: stand", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"standing, facing 0, 0x80: walk", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"action 1, facing 1, 0x40: walk", 1, 0, 1, 0x0040, game::F_0606AB1C, 1},
        {"standing, facing 0, 0xC0: the turn", 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"facing 2: nothing", 16, 0, 2, 0x0080, NONE, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        react_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::CROUCH, w.posture);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::HELD, w.held);
        if (w.to != NONE) r.f.stub(w.to);
        r.run(st052::F_060A397A);
        ASSERT_EQ(r.f.calls.size(), w.to == NONE ? 0u : 1u);
        if (w.to != NONE) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
            // The rules end in a tail jump, so the chosen entry returns directly to whoever called
            // them.
            EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        // The stubs write nothing, so a changed facing comes from the rules, which flip it as part
        // of starting a turn. A facing of 2 matches neither side and stays.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

TEST(St052KindEReact, CommandMoves) {
    // Finished commands are tried before plain buttons, lowest slot first. A slot that does not
    // suit the current action is passed over and kept: in action 23 slot 2 stays set while slot 4
    // is taken, and in action 24 slot 4 stays set too.
    struct row {
        const char *name;
        uint8_t action, done2, done3, done4;
        uint16_t held, pressed;
        uint32_t to;
        uint32_t field, value;  // the longword written after the entry (0: none)
        uint8_t facing, done2_after, done3_after, done4_after;
    };
    const uint32_t D23 = st052::F_060A22BE, D24 = st052::F_060A22EC, CHARGE = st052::F_060A23EC,
                   THROW = st052::F_060A2458;
    // clang-format off
    const row rows[] = {
        {"slots 2 and 3: slot 2", 16, 1, 1, 0, 0, 0, D23, 0, 0, 0, 0, 1, 0},
        {"slot 3", 16, 0, 1, 0, 0, 0, D23, 0, 0, 1, 0, 0, 0},
        {"dashing: slot 2 kept, slot 4", 23, 1, 0, 1, 0, 0, D24, 0, 0, 9, 1, 0, 0},
        {"back-dashing: slot 4 kept", 24, 0, 0, 1, 0, 0, NONE, 0, 0, 9, 0, 0, 1},
        {"no direction, new 1: 162", 16, 0, 0, 0, 0x0004, 1, game::F_0606AF70, 0, 0, 9, 0, 0, 0},
        {"held 4, no direction: the charge, kind 0", 16, 0, 0, 0, 0x0004, 0, CHARGE, act::AHEIGHT, 0, 9, 0, 0, 0},
        {"held 4 and a side: the charge, kind 1", 16, 0, 0, 0, 0x0044, 0, CHARGE, act::AHEIGHT, 1, 9, 0, 0, 0},
        {"held 4 and down: nothing", 16, 0, 0, 0, 0x0024, 0, NONE, 0, 0, 9, 0, 0, 0},
        {"down, new 1: 170", 16, 0, 0, 0, 0x0020, 1, game::F_0606B058, 0, 0, 9, 0, 0, 0},
        {"down, new 4: the throw, 0", 16, 0, 0, 0, 0x0020, 4, THROW, act::AX, 0, 9, 0, 0, 0},
        {"down and a side, new 4: the throw, 1", 16, 0, 0, 0, 0x0060, 4, THROW, act::AX, 1, 9, 0, 0, 0},
        {"down and a side, new 1: 170", 16, 0, 0, 0, 0x0060, 1, game::F_0606B058, 0, 0, 9, 0, 0, 0},
        {"up, new 1: nothing", 16, 0, 0, 0, 0x0010, 1, NONE, 0, 0, 9, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        react_rig r;
        r.f.put8(A + act::ACTION, w.action);
        // 9 is no real facing, so a row that still shows it proves the facing was not written.
        // Slot 2 sets 0 and slot 3 sets 1 before the same dash entry.
        r.f.put8(A + act::FACING, 9);
        r.f.put8(A + 298, w.done2);
        r.f.put8(A + 302, w.done3);
        r.f.put8(A + 306, w.done4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        // Both longwords get a marker because a move writes at most one of them. The throw's
        // variant must be stored after its entry has run, since that entry clears AX.
        r.f.put32(A + act::AX, 0x5555);
        r.f.put32(A + act::AHEIGHT, 0x5555);
        if (w.to != NONE) r.f.stub(w.to);
        r.run(st052::F_060A3ACE);
        // The result is 1 exactly when a move was started.
        EXPECT_EQ(r.f.c.r[0], w.to == NONE ? 0u : 1u);
        ASSERT_EQ(r.f.calls.size(), w.to == NONE ? 0u : 1u);
        if (w.to != NONE) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        for (uint32_t o : {act::AX, act::AHEIGHT}) {
            // The written field must hold the variant, and the other one must still hold 0x5555.
            // In rows without a field both keep the marker.
            EXPECT_EQ(gt_hex(r.f.get32(A + o)), gt_hex(o == w.field ? w.value : 0x5555u)) << o;
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        // Only the slot that was taken is cleared. With slots 2 and 3 both set, slot 3 remains for
        // a later call.
        EXPECT_EQ(r.f.get8(A + 298), w.done2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.done3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.done4_after);
    }
}

TEST(St052KindEReact, GaugeMoves) {
    // Slot 8 comes first but needs an empty direction; with 0x40 held it is kept and slot 9 gets
    // its turn. Slot 9 then needs a changed button: 4 gives variant 2 and wins over 1, 1 gives
    // variant 1 and 2 gives variant 0. With none changed it keeps waiting.
    struct row {
        const char *name;
        uint8_t done8, done9;
        uint16_t held, changed;
        uint32_t to;
        uint8_t done8_after, done9_after;
    };
    // clang-format off
    const row rows[] = {
        {"slot 8, no direction: 218", 1, 1, 0, 4, st052::F_060A2480, 0, 1},
        {"slot 8 with a direction: slot 9 instead", 1, 1, 0x40, 4, st052::F_060A2544, 1, 0},
        {"slot 9, changed 5: variant 2", 0, 1, 0, 5, st052::F_060A2544, 0, 0},
        {"slot 9, changed 1: variant 1", 0, 1, 0, 1, st052::F_060A24F0, 0, 0},
        {"slot 9, changed 2: variant 0", 0, 1, 0, 2, st052::F_060A24B6, 0, 0},
        {"slot 9, nothing changed: kept", 0, 1, 0, 0, NONE, 0, 1},
        {"no slot", 0, 0, 0, 7, NONE, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        react_rig r;
        r.f.put8(A + 322, w.done8);
        r.f.put8(A + 326, w.done9);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::CHANGED, w.changed);
        // The entry refuses the payment: the command is used up all the same.
        if (w.to != NONE) r.f.stub_ret(w.to, 1);
        r.run(st052::F_060A3C5A);
        // The result is 1 even though the entry refused, so the dispatcher will not try a command
        // move after a gauge move that could not be paid for.
        EXPECT_EQ(r.f.c.r[0], w.to == NONE ? 0u : 1u);
        ASSERT_EQ(r.f.calls.size(), w.to == NONE ? 0u : 1u);
        if (w.to != NONE) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
        }
        // A flag is cleared as soon as its entry is chosen, whatever the entry returns, and the
        // slot that was not chosen keeps its flag.
        EXPECT_EQ(r.f.get8(A + 322), w.done8_after);
        EXPECT_EQ(r.f.get8(A + 326), w.done9_after);
    }
}

}  // namespace
