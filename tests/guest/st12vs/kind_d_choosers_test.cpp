// Fighter kind D's choosers: the basic moves, the ground attacks, the velocity-keeping attacks and the
// special move.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Runs four chooser routines of kind D, plus one tail entered directly, against a zeroed actor
// record at A whose fields each table row fills in. The routines a chooser may hand over to are
// replaced by stubs, so a row checks which addresses were called and in what order, what R0
// returned and which actor bytes changed. A new rig is built for each row, so no call or byte
// carries over from the one before. Address 0 in a setter column means that no call is expected.
constexpr uint32_t A = 0x060C1000u;

struct chooser_rig {
    guest_fixture f{&st12vs_module};
    explicit chooser_rig(std::vector<uint32_t> stubs) {
        // The stub spoils R0 and R4 on purpose. A chooser that returns 1 must load it itself after
        // the call, since 0x55 would fail the check, and one that needs the actor again cannot
        // rely on R4.
        for (uint32_t a : stubs) f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x55, c.r[4] = 0xDEAD; });
        f.fill(A, A + 440, 0);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

TEST(St12vsKindDChoosers, BasicMoves) {
    // The facing values pair with the direction bits: 0 goes with 0x0080 and 1 with 0x0040.
    // Holding 0x0040 at facing 0 therefore turns and leaves 1, while holding it at facing 1 walks.
    // A facing of 2 matches neither, so even 0x00C0 calls nothing and the byte stays 2.
    struct row {
        const char *name;
        uint8_t action, crouched, facing;
        uint16_t pad;
        uint32_t setter;
        uint8_t facing_after;
    };
    const uint32_t PLANE = game::F_0606C25C, G42 = game::F_0606AE20, JUMP = game::F_0606AB4E,
                   TURN = game::F_0606AAAC, CTURN = game::F_0606AAF4, CROUCH = game::F_0606AA5C,
                   RISE = game::F_0606AA84, WALK = game::F_0606AB1C, STAND = game::F_0606AA00;
    // clang-format off
    const row rows[] = {
        {"0x0012: 42", 16, 0, 0, 0x0012, G42, 0},
        {"the depth plane", 25, 0, 0, 0x0800, PLANE, 0},
        {"jumping: no jump", 25, 0, 1, 0x0010, 0, 1},
        {"jump", 16, 0, 1, 0x0010, JUMP, 1},
        {"turning: the low turn still", 17, 1, 1, 0x0080, CTURN, 0},
        {"walking, 0x0040 facing 0: the turn", 22, 0, 0, 0x0040, TURN, 1},
        {"both bits facing 1: the turn", 16, 0, 1, 0x00C0, TURN, 0},
        {"low, released: rise", 20, 1, 0, 0, RISE, 0},
        {"rising, 0x0020 again: low", 21, 0, 0, 0x0020, CROUCH, 0},
        {"rising: nothing", 21, 0, 0, 0x0040, TURN, 1},
        {"walk", 16, 0, 1, 0x0040, WALK, 1},
        {"walk facing 0", 16, 0, 0, 0x0080, WALK, 0},
        {"stop", 22, 0, 0, 0, STAND, 0},
        {"a facing of 2", 16, 0, 2, 0x00C0, 0, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        chooser_rig r({PLANE, G42, JUMP, TURN, CTURN, CROUCH, RISE, WALK, STAND});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::CROUCH, w.crouched);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::HELD, w.pad);
        r.run(st12vs::F_0609A3F0);
        // Comparing the whole list also catches a second setter called after the right one.
        EXPECT_EQ(r.called(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

// The chooser's turn tail, reached by a branch with the chooser's R14 on the stack: the low byte of R3
// as the facing, R14 popped, then the turn by a jump with R4 the actor.
TEST(St12vsKindDChoosers, TurnTail) {
    chooser_rig r({game::F_0606AAAC});
    r.f.put8(A + act::FACING, 0);
    r.f.push_arg(0x060CAA00u);
    // Taken after the push, so popping the one saved register must leave R15 four bytes higher.
    const uint32_t sp = r.f.c.r[15];
    // The upper byte 0x03 is there to be dropped: storing the low byte of 0x0301 gives facing 1.
    r.f.c.r[4] = A, r.f.c.r[3] = 0x0301;
    r.f.run_raw(0x0609A488);
    EXPECT_EQ(r.f.get8(A + act::FACING), 1u);
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "060CAA00");
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 4));
    ASSERT_EQ(r.called(), std::vector<uint32_t>{game::F_0606AAAC});
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    // A jump leaves PR as the caller set it, while a call would have replaced it with an address
    // inside the chooser.
    EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
}

TEST(St12vsKindDChoosers, GroundAttacks) {
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
    };
    const uint32_t ON = st12vs::F_0609A046, HOP = st12vs::F_0609A07C;
    // clang-format off
    const row rows[] = {
        {"slots 2 and 3: slot 2", 16, 1, 1, 0, 0, 0, {ON}},
        {"dashing: slot 4", 23, 1, 1, 1, 0, 0, {HOP}},
        {"hopping: slot 4 ignored", 24, 0, 0, 1, 0, 0, {}},
        {"both buttons, no direction: 162", 16, 0, 0, 0, 0, 5, {game::F_0606AF70}},
        {"0x0040, button 4: 161 and its box", 16, 0, 0, 0, 0x0040, 4, {game::F_0606AF3E, game::F_0606E0E0}},
        {"0x0020, button 4: 168", 16, 0, 0, 0, 0x0020, 4, {st12vs::F_0609A1A0}},
        {"0x0060, button 4: the low test, 169", 16, 0, 0, 0, 0x0060, 4, {st12vs::F_0609A210}},
        {"0x0060 without a button", 16, 0, 0, 0, 0x0060, 0, {}},
        {"0x0010 never", 16, 0, 0, 0, 0x0010, 5, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        chooser_rig r({ON, HOP, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E,
                       game::F_0606B058, st12vs::F_0609A1A0, st12vs::F_0609A1D8, st12vs::F_0609A210,
                       game::F_0606E0E0});
        r.f.put8(A + act::ACTION, w.action);
        // The byte of command slot n lies at 290 + 4n: slot 2 at 298, slot 3 at 302 and slot 4 at
        // 306. The special move's slots 8 and 9 follow the same rule at 322 and 326.
        r.f.put8(A + 298, w.s2);
        r.f.put8(A + 302, w.s3);
        r.f.put8(A + 306, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st12vs::F_0609A57C);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.c.r[0], w.calls.empty() ? 0u : 1u);
        // This selects the first row, where two slots are set at once. Serving slot 2 clears that
        // slot alone, and slot 3 must survive with its 1.
        if (w.s2 && w.s3 && w.action != 23) {
            EXPECT_EQ(r.f.get8(A + 298), 0u);
            EXPECT_EQ(r.f.get8(A + 302), 1u) << "slot 3 kept";
        }
        if (w.calls.size() == 2) {
            // 0xFFE2 is -30 as a signed 16-bit word.
            EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 8), 0xFFE2u);
            EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 12), 32u);
        }
    }
}

TEST(St12vsKindDChoosers, VelocityKeepingAndSpecial) {
    // Pressed 5 holds both 0x0001 and 0x0004, and 0x0001 wins: with 0x0020 held, 5 gives 0606B122
    // but 4 gives 0606B0DE. Without a press the held direction starts nothing and R0 is 0.
    struct row {
        uint16_t held, pressed;
        uint32_t setter;
    };
    const row rows[] = {{0x0020, 5, game::F_0606B122},
                        {0x0020, 4, game::F_0606B0DE},
                        {0x0080, 5, game::F_0606B100},
                        {0, 4, game::F_0606B0BC},
                        {0x0020, 0, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << w.held << " " << w.pressed);
        chooser_rig r({game::F_0606B122, game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC});
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st12vs::F_0609A708);
        EXPECT_EQ(r.called(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], w.setter ? 1u : 0u);
    }
    // The tuple is slot 8, slot 9 and the facing expected afterwards. With both set, slot 8 is
    // served: facing 0, its byte cleared, slot 9 still 1. Slot 9 alone gives facing 1 and is
    // cleared.
    for (const auto &[s8, s9, facing] : {std::tuple{1, 1, 0}, std::tuple{0, 1, 1}, std::tuple{0, 0, 5}}) {
        SCOPED_TRACE(s8 * 10 + s9);
        chooser_rig r({st12vs::F_0609A24E});
        r.f.put8(A + 322, (uint8_t)s8);
        r.f.put8(A + 326, (uint8_t)s9);
        // Neither slot writes 5, so finding it afterwards shows that the facing was left alone.
        r.f.put8(A + act::FACING, 5);
        r.run(st12vs::F_0609A77A);
        EXPECT_EQ(r.f.c.r[0], s8 || s9 ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::FACING), (uint32_t)facing);
        EXPECT_EQ(r.f.get8(A + 322), 0u);
        EXPECT_EQ(r.f.get8(A + 326), s8 ? 1u : 0u) << "slot 9 kept when slot 8 served";
    }
}

}  // namespace
