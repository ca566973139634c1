// The stage kind's control: the command recognisers of its slots and the movement choice from the held
// pad word, and the entries inside them.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "actor_rig.h"
#include "guest/st262/st262.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
// The one routine behind all ten slots; R5 and R6 tell it which command and which slot.
constexpr uint32_t REC = game::F_0606925C;

// The whole routine makes one call to game::F_0606CE6E and then one recogniser call for each slot.
// The later entries join the same straight run of calls part way, so they must give the rest of
// the list in the same order.
TEST(St262KindControl, CommandRecognisersInOrder) {
    // Slot number and command address, in call order. The numbers jump from 15 to 20, and the
    // addresses do not rise with them, so neither can be computed from the other.
    const std::pair<uint32_t, uint32_t> slots[] = {
        {8, 0x06092C50},  {9, 0x06092CEC},  {10, 0x06092BD8}, {11, 0x06092C08}, {12, 0x06092D16},
        {13, 0x06092D22}, {14, 0x06092E96}, {15, 0x06092EAE}, {20, 0x06092D3A}, {21, 0x06092D2E}};
    struct row {
        uint32_t entry;
        // Index in slots of the first call expected from this entry: 4 is slot 12 and 5 is slot
        // 13.
        size_t from;
    };
    for (const row &w : {row{st262::F_0609B454, 0}, row{0x0609B480, 4}, row{0x0609B48E, 5}}) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st262_module);
        f.stub(game::F_0606CE6E);
        f.stub(REC);
        if (w.from == 0) {
            f.c.r[4] = A;
            f.run(w.entry);
            // The opening call plus the ten slots.
            ASSERT_EQ(f.calls.size(), 11u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        } else {
            // The saved R14, R13 and PR, with PR on top because it is popped first.
            for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A50001u}) f.push_arg(v);
            // R13 must hold the recogniser, as the calls go through it. R5 and R6 are slot 13's
            // arguments, which the entry at 0609B48E expects to find loaded; the entry at 0609B480
            // starts with slot 12 and replaces them.
            f.c.r[14] = A, f.c.r[13] = REC, f.c.r[5] = 0x06092D22, f.c.r[6] = 13;
            EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "A5A50001");
            EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
            EXPECT_EQ(gt_hex(f.c.r[13]), "A5A5000D");
            // Only slots are left from here, without the opening call: 10 - 4 = 6 calls, or 10 - 5
            // = 5.
            ASSERT_EQ(f.calls.size(), std::size(slots) - w.from);
        }
        const auto recs = calls_to(f, REC);
        for (size_t i = 0; i < recs.size(); ++i) {
            EXPECT_EQ(recs[i].r[6], slots[w.from + i].first);
            EXPECT_EQ(gt_hex(recs[i].r[5]), gt_hex(slots[w.from + i].second));
            EXPECT_EQ(gt_hex(recs[i].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(recs[i].r[13]), gt_hex(REC)) << "called through R13";
        }
    }
}

// The rules are tried in order and the first that fits jumps to its setter, so a run makes one
// call or none. Held combinations with bit 2 come first and work in any action, then the jump,
// then the rules by stance, action and facing. Facing 0 walks on 0x80 and turns on 0x40; facing 1
// is the mirror of that.
TEST(St262KindControl, MovementChoiceRules) {
    struct row {
        const char *name;
        uint8_t action;
        int8_t stance, facing;
        uint16_t held;
        uint32_t setter;  // 0: none
        // A turn flips this: facing 0 with 0x40 held becomes 1. A walk leaves it alone.
        int facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"0x8002: the depth-plane change", 16, 0, 0, 0x8002, game::F_0606C25C, 0},
        {"0x0012: action 42", 25, 0, 0, 0x0012, game::F_0606AE20, 0},
        {"0x0022: action 44", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"0x0002: action 40", 16, 1, 0, 0x0002, game::F_0606ADC4, 0},
        {"standing, 0x90: the jump", 16, 0, 0, 0x0090, game::F_0606AB4E, 0},
        {"in the jump, 0x90, facing 1: the turn", 25, 0, 1, 0x0090, game::F_0606AAAC, 0},
        {"standing, facing 0, 0x80: the walk", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"standing, facing 0, 0x40: the turn", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"standing, facing 0, 0xC0: the turn", 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"standing, facing 0, 0xA0: action 20", 16, 0, 0, 0x00A0, game::F_0606AA5C, 0},
        {"walking, facing 0, 0x80: nothing", 22, 0, 0, 0x0080, 0, 0},
        {"walking, nothing held: standing", 22, 0, 0, 0, game::F_0606AA00, 0},
        {"walking, facing 0, 0x40: the turn", 22, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"action 21, nothing held", 21, 1, 0, 0, 0, 0},
        {"action 21, stance 0, 0x20: action 20", 21, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"stance 1 in action 20, 0x20 held: nothing", 20, 1, 0, 0x0020, 0, 0},
        {"stance 1, released: action 21", 20, 1, 0, 0, game::F_0606AA84, 0},
        {"stance 1, facing 0, 0x40: action 19", 20, 1, 0, 0x0040, game::F_0606AAF4, 1},
        {"stance 1, facing 1, 0x80: action 19", 20, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"action 1 walks as 16", 1, 0, 1, 0x0040, game::F_0606AB1C, 1},
        {"action 40: only the first rules", 40, 0, 0, 0x0080, 0, 0},
        {"facing 2 never turns or walks", 16, 0, 2, 0x0080, 0, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st262_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CROUCH, (uint8_t)w.stance);
        f.put8(A + act::FACING, (uint8_t)w.facing);
        f.put16(A + act::HELD, w.held);
        // Neither facing value, so a setter that never ran cannot look like one that saw the right
        // byte.
        uint8_t facing_at_setter = 0xEE;
        for (uint32_t a : {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(a, [&](sh2_ctx &) { facing_at_setter = (uint8_t)f.get8(A + act::FACING); });
        f.c.r[4] = A;
        f.run(st262::F_0609B4BA);
        ASSERT_EQ(f.calls.size(), w.setter ? 1u : 0u);
        if (w.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(f.entry.r[14]));
            EXPECT_EQ(facing_at_setter, (uint8_t)w.facing_after) << "written before the setter";
        }
        // Checked without a setter too: a rule that starts nothing must not change the facing.
        EXPECT_EQ(f.get8(A + act::FACING), (uint8_t)w.facing_after);
    }
}

// Entries inside the movement choice, the caller's R14 pushed.
TEST(St262KindControl, MovementChoiceEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        // Loads the registers that the skipped code would have set. From the stance rules on, R14
        // holds the action and not the actor, which stays in R4.
        std::function<void(sh2_ctx &)> regs;
        uint8_t stance;
        int8_t facing;
        uint32_t setter;
    };
    // The first row gives R5 as 0xFFFF0012, the kind of value a sign-extending word load can
    // leave. It must act as 0x0012 and reach the action 42 setter, so the upper half has to be
    // dropped.
    const row rows[] = {
        {"B4C0: the held word in R5, zero-extended", 0x0609B4C0, [](sh2_ctx &c) { c.r[5] = 0xFFFF0012u; }, 0,
         0, game::F_0606AE20},
        {"B552: the jump test", 0x0609B552,
         [](sh2_ctx &c) { c.r[0] = 16, c.r[5] = 0x10, c.r[6] = 0x10, c.r[7] = 0; }, 0, 0, game::F_0606AB4E},
        {"B5C0: stance 1's turn the other way", 0x0609B5C0,
         [](sh2_ctx &c) { c.r[0] = c.r[6] = 1, c.r[5] = 0x80, c.r[7] = 0, c.r[14] = 20; }, 1, 1,
         game::F_0606AAF4},
        {"B63A: the walk by T", 0x0609B63A,
         [](sh2_ctx &c) { c.t = 1, c.r[6] = 0, c.r[5] = 0x80, c.r[14] = 16; }, 0, 0, game::F_0606AB1C},
        {"B63A: no walk", 0x0609B63A, [](sh2_ctx &c) { c.t = 0, c.r[6] = 1, c.r[5] = 0x80, c.r[14] = 16; }, 0,
         1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st262_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CROUCH, w.stance);
        f.put8(A + act::FACING, (uint8_t)w.facing);
        for (uint32_t a : {game::F_0606AE20, game::F_0606AB4E, game::F_0606AAF4, game::F_0606AB1C}) f.stub(a);
        // R14 is the only saved register. The choice makes no call that returns to it, so PR stays
        // in its register and is set directly below.
        f.push_arg(0xA5A5000Eu);
        f.c.r[4] = A;
        f.c.pr = 0xA5A50001u;
        w.regs(f.c);
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "A5A50001");
        // R14 must be restored on both ways out, with a setter and without.
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        ASSERT_EQ(f.calls.size(), w.setter ? 1u : 0u);
        if (w.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
        }
    }
}

}  // namespace
