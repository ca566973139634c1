// The input side of the stage's own kind: the recogniser update and the three checks that turn
// completed commands and newly pressed buttons into actions.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Runs the input routines on an actor with chosen command slots and pad words and checks which
// action setter is reached, from which call site and with what result. The recogniser update works
// on slots 8 and 9, and the checks read slot bytes, act on a completed one, clear it and return 1.
// Commands are tested before buttons, and a check that finds nothing returns 0. The setters are
// stubs, so facing, slot and request changes seen here come from the checks themselves.
constexpr uint32_t A = 0x060C1000u;
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

struct input_rig {
    guest_fixture f{&st052_module};
    input_rig() {
        f.fill(A, A + 440, 0);
        // Action 16 is the starting action; the rows of the button check overwrite it where
        // another action changes the outcome.
        f.put8(A + act::ACTION, 16);
        for (uint32_t a :
             {st052::F_0609B7E6, st052::F_0609B81C, st052::F_0609B8BC, st052::F_0609B92C, st052::F_0609B964,
              st052::F_0609B9A2, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E,
              game::F_0606B058, game::F_0606E0E0, game::F_0606B122, game::F_0606B0DE, game::F_0606B100,
              game::F_0606B0BC, game::F_0606CE6E, game::F_0606925C})
            f.stub(a);
    }
    // Returns R0, where the checks leave 1 if they started an action and 0 if not.
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
    // Pairs each called address with its return address, so two calls to the same setter from
    // different branches can be told apart.
    calls order() const {
        calls v;
        for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
        return v;
    }
};

TEST(St052KindInput, ButtonCheck) {
    struct row {
        const char *name;
        uint8_t action;
        uint8_t done2, done3, done4;
        uint16_t held, pressed;
        uint32_t result;
        calls want;
        uint8_t facing;
    };
    // clang-format off
    const row rows[] = {
        {"slots 2 and 3: slot 2 wins", 16, 1, 1, 0, 0, 0, 1, {{st052::F_0609B7E6, 0x0609BD0C}}, 0},
        {"slot 3", 16, 0, 1, 0, 0, 0, 1, {{st052::F_0609B7E6, 0x0609BD24}}, 1},
        {"in action 23 slot 4 still acts", 23, 1, 1, 1, 0, 0, 1, {{st052::F_0609B81C, 0x0609BD3E}}, 5},
        {"in action 24 slot 4 waits, buttons read", 24, 0, 0, 1, 0, 1, 1, {{game::F_0606AF70, 0x0609BD64}}, 5},
        {"a command wins over a button", 16, 0, 0, 1, 0, 1, 1, {{st052::F_0609B81C, 0x0609BD3E}}, 5},
        {"no direction, button 1", 16, 0, 0, 0, 0, 5, 1, {{game::F_0606AF70, 0x0609BD64}}, 5},
        {"no direction, button 4", 16, 0, 0, 0, 0, 4, 1, {{game::F_0606AF0C, 0x0609BD92}}, 5},
        {"one direction, button 1", 16, 0, 0, 0, 0x80, 1, 1, {{game::F_0606AFA2, 0x0609BDAC}}, 5},
        {"one direction, button 4: the box", 16, 0, 0, 0, 0x40, 4, 1, {{game::F_0606AF3E, 0x0609BDBA}, {game::F_0606E0E0, 0x0609BDEE}}, 5},
        {"low, button 1", 16, 0, 0, 0, 0x20, 1, 1, {{game::F_0606B058, 0x0609BE02}}, 5},
        {"low, button 4", 16, 0, 0, 0, 0x20, 4, 1, {{st052::F_0609B8BC, 0x0609BE0E}}, 5},
        {"low and a direction, button 1", 16, 0, 0, 0, 0xA0, 1, 1, {{st052::F_0609B92C, 0x0609BE20}}, 5},
        {"low and a direction, button 4", 16, 0, 0, 0, 0x60, 4, 1, {{st052::F_0609B964, 0x0609BE2C}}, 5},
        {"both directions: nothing", 16, 0, 0, 0, 0xC0, 5, 0, {}, 5},
        {"the jump bit: nothing", 16, 0, 0, 0, 0x10, 1, 0, {}, 5},
        {"no button", 16, 0, 0, 0, 0x80, 0, 0, {}, 5},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_rig r;
        r.f.put8(A + act::ACTION, w.action);
        // Facing 5 is neither of the two values the check stores, so a 5 left at the end proves
        // that the facing was not written.
        r.f.put8(A + act::FACING, 5);
        // The slot bytes lie four apart: 290 + 4 * 2 = 298 for slot 2, then 302 and 306 for slots
        // 3 and 4.
        r.f.put8(A + 298, w.done2);
        r.f.put8(A + 302, w.done3);
        r.f.put8(A + 306, w.done4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(st052::F_0609BCD8), w.result);
        EXPECT_EQ(r.order(), w.want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        const uint32_t first = w.want.empty() ? 0 : w.want[0].first;
        // A slot is cleared only when it is the one acted on. In the action 23 row slot 2 is
        // complete but ignored, so its byte must still be 1 afterwards.
        EXPECT_EQ(r.f.get8(A + 298), first == st052::F_0609B7E6 && w.done2 ? 0u : w.done2);
        EXPECT_EQ(r.f.get8(A + 306), first == st052::F_0609B81C ? 0u : w.done4);
        if (first == game::F_0606AF3E) {
            const uint32_t d = game::BOX_REQUEST;
            EXPECT_EQ(r.f.get8(d + 4), 184u);
            EXPECT_EQ(r.f.get8(d + 5), 26u);
            // 0xFFE2 is -30 when read as a signed 16-bit value.
            EXPECT_EQ(r.f.get16(d + 8), 0xFFE2u);
            EXPECT_EQ(r.f.get16(d + 12), 32u);
            EXPECT_EQ(r.f.get16(d + 14), 4u);
            EXPECT_EQ(r.f.get16(d + 16), 8u);
            // The box request goes out in the second call, after the setter, with the block's
            // address in R5.
            EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(d));
        }
    }
}

TEST(St052KindInput, CommandMoveAirborneAndTheRecognisers) {
    struct row {
        const char *name;
        uint8_t done8, done9;
        uint32_t result, ret;
        uint8_t facing, left8, left9;
    };
    // Slot 8 stores facing 0 and slot 9 facing 1 before the same setter. With both complete, slot
    // 9 stays at 1 because the check stops at the first. A slot byte of 2 does not count as
    // complete and is left as it is.
    const row rows[] = {{"both: slot 8 wins", 1, 1, 1, 0x0609BEE8, 0, 0, 1},
                        {"slot 9", 0, 1, 1, 0x0609BF02, 1, 0, 0},
                        {"none", 0, 2, 0, 0, 5, 0, 2}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_rig r;
        r.f.put8(A + act::FACING, 5);
        // The same spacing as above: 290 + 4 * 8 = 322 and 290 + 4 * 9 = 326.
        r.f.put8(A + 322, w.done8);
        r.f.put8(A + 326, w.done9);
        EXPECT_EQ(r.run(st052::F_0609BECE), w.result);
        EXPECT_EQ(r.order(), w.ret ? (calls{{st052::F_0609B9A2, w.ret}}) : calls());
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + 322), w.left8);
        EXPECT_EQ(r.f.get8(A + 326), w.left9);
    }
    struct air {
        uint16_t held, pressed;
        uint32_t setter, ret;
    };
    // The low bit 0x20 selects one pair of setters and its absence the other, with a held
    // direction making no difference to the second pair's use. Button 1 wins over button 4 when
    // both are pressed, and pressed value 2 matches neither.
    const air airs[] = {{0x20, 5, game::F_0606B122, 0x0609BE86},
                        {0x20, 4, game::F_0606B0DE, 0x0609BE98},
                        {0x80, 1, game::F_0606B100, 0x0609BEAA},
                        {0, 4, game::F_0606B0BC, 0x0609BEBC},
                        {0x20, 2, 0, 0}};
    for (const air &w : airs) {
        SCOPED_TRACE(gt_hex(w.setter));
        input_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(st052::F_0609BE5C), w.setter ? 1u : 0u);
        EXPECT_EQ(r.order(), w.setter ? (calls{{w.setter, w.ret}}) : calls());
        if (w.setter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
    }
    // The recogniser update: the standard ones, slot 8, then slot 9 by a jump.
    input_rig u;
    u.run(st052::F_0609BB20);
    EXPECT_EQ(u.order(), (calls{{game::F_0606CE6E, 0x0609BB2A},
                                {game::F_0606925C, 0x0609BB34},
                                {game::F_0606925C, SH2_SENTINEL_PR}}));
    EXPECT_EQ(gt_hex(u.f.calls[1].r[5]), "06092E1E");
    // R6 carries the slot number and R5 a different address for each slot; both have to be loaded
    // again for the second call.
    EXPECT_EQ(u.f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(u.f.calls[2].r[5]), "06092E42");
    EXPECT_EQ(u.f.calls[2].r[6], 9u);
    for (const call_rec &c : u.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
}

}  // namespace
