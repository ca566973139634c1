// The second stage kind's input selection (the random idle, then the checks its action allows), its
// ground attacks with the run and back-hop commands, its air attacks and its charge command.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace {

// Puts one actor record in guest memory, enters a guest routine by its address and compares the
// calls it made with a table of expected ones. Selection covers which checks run and in what
// order; the two later tests enter three of those checks themselves and look at the routine each
// one starts, the result in R0 and the bytes changed in the record. The callees are stubs, so a
// row sees the choice and not the attack behind it. Each row builds a fresh fixture and zeroes 440
// bytes from this address, so no row depends on an earlier one.
constexpr uint32_t A = 0x060C1000u;

// Drops the kernel calls at two addresses and keeps the rest in order, so the expected lists name
// stage routines alone. F_0601B86C is the unsigned remainder that Selection answers itself.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls)
        if (k.addr != k0::F_06012336 && k.addr != k0::F_0601B86C) v.push_back(k.addr);
    return v;
}

TEST(St111KindBInput, Selection) {
    // The rows tie bits of the checks byte to these routines: 0x01 gives MOVE, 0x08 gives AIR,
    // 0x06 gives CHARGE and then GROUND, and the fifth bit of 0x1F adds no call.
    constexpr uint32_t MOVE = st111::F_0609C664, CHARGE = st111::F_0609C9EE, GROUND = st111::F_0609C7F0,
                       AIR = st111::F_0609C97C, IDLE32 = st111::F_0609C32A, IDLE11 = st111::F_0609C35C,
                       IDLE64 = st111::F_0609C388;
    struct row {
        const char *name;
        uint8_t reaction, action, event, checks;
        // In these rows the first number decides whether an idle starts (0x201 does not, 0x400 and
        // 0 do) and the second which one: 3, 4 and 5 give idle 32, 11 and 64. An idle ends the
        // selection, since its rows allow checks 0x0F and expect none.
        std::initializer_list<uint32_t> draws;
        // What the CHARGE, GROUND and AIR stubs return. A 1 stops the later checks; 0x100 does
        // not, because its low byte is zero.
        uint32_t result;
        std::vector<uint32_t> calls;
        bool tail;  // the last call is a tail call
    };
    // clang-format off
    const std::vector<row> rows = {
        {"a reaction blocks even the idle", 1, 22, 0, 0x0F, {}, 0, {}, false},
        {"walking: a draw, no idle", 0, 22, 0, 0x01, {0x201}, 0, {MOVE}, false},
        {"running: idle 32", 0, 23, 0, 0x0F, {0x400, 3}, 0, {IDLE32}, false},
        {"idle 11", 0, 22, 0, 0x0F, {0, 4}, 0, {IDLE11}, false},
        {"idle 64 by a tail call", 0, 22, 0, 0x0F, {0, 5}, 0, {IDLE64}, true},
        {"no draw in a scene", 0, 22, 1, 0x08, {}, 0, {AIR}, false},
        {"all checks, none starts", 0, 16, 0, 0x1F, {}, 0, {MOVE, CHARGE, GROUND, AIR}, false},
        {"the charge ends it", 0, 16, 0, 0x0F, {}, 1, {MOVE, CHARGE}, false},
        {"only the low byte counts", 0, 16, 0, 0x06, {}, 0x100, {CHARGE, GROUND}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        f.fill(A, A + 440, 0);
        f.put8(A + 275, w.reaction);
        f.put8(A + 86, w.action);
        f.put8(A + 273, w.checks);
        f.put8(k0::STORY_EVENT, w.event);
        f.random_script(w.draws);
        f.stub(k0::F_0601B86C, [](sh2_ctx &k) { k.r[0] = k.r[1] % k.r[0]; });
        for (uint32_t a : {MOVE, IDLE32, IDLE11, IDLE64}) f.stub(a);
        for (uint32_t a : {CHARGE, GROUND, AIR}) f.stub_ret(a, w.result);
        f.c.r[4] = A;
        f.run(0x0609CA54);
        EXPECT_EQ(called(f), w.calls);
        // Rows with an empty script show that a reaction, a scene or action 16 keeps the routine
        // from drawing at all.
        EXPECT_EQ(f.draws(), (int)w.draws.size());
        if (!f.calls.empty()) {
            // A tail call is a jump that leaves PR alone, so the callee sees the return address
            // the test gave the whole routine. An ordinary call would have put an address inside
            // the routine there.
            EXPECT_EQ(f.calls.back().pr == SH2_SENTINEL_PR, w.tail);
        }
    }
}

TEST(St111KindBInput, GroundAttacks) {
    constexpr uint32_t RUN = st111::F_0609C2BA, HOP = st111::F_0609C2F0;
    struct row {
        const char *name;
        // Command slot n lies at 290 + 4n in the record, so slots 2, 3 and 4 are the bytes at 298,
        // 302 and 306.
        uint8_t action, d2, d3, d4;
        // Directions come from the held word: 0x80 is toward +X, 0x40 toward -X, 0x20 crouch and
        // 0x10 jump. Buttons come from the pressed word, and with 5 pressed toward +X button 1 is
        // the one taken.
        uint16_t held, pressed;
        uint32_t call;
        uint8_t facing;
        bool box;
    };
    // clang-format off
    const row rows[] = {
        {"slots 2 and 3: 2 wins", 0, 1, 1, 0, 0, 1, RUN, 0, false},
        {"slot 3", 0, 0, 1, 0, 0, 0, RUN, 1, false},
        {"in action 23: slot 4 still", 23, 1, 1, 1, 0, 0, HOP, 7, false},
        {"in action 24: slot 2", 24, 1, 0, 1, 0, 0, RUN, 0, false},
        {"in action 24 only slot 4: buttons", 24, 0, 0, 1, 0, 4, game::F_0606AF0C, 7, false},
        {"no direction, both buttons: 162", 0, 0, 0, 0, 0, 5, game::F_0606AF70, 7, false},
        {"toward +X, button 1: 163", 0, 0, 0, 0, 0x80, 5, game::F_0606AFA2, 7, false},
        {"toward -X, button 4: 161 and its box", 0, 0, 0, 0, 0x40, 4, game::F_0606AF3E, 7, true},
        {"crouch, button 1: 170", 0, 0, 0, 0, 0x20, 1, game::F_0606B058, 7, false},
        {"crouch, button 4: 168", 0, 0, 0, 0, 0x20, 4, st111::F_0609C414, 7, false},
        {"crouch toward +X, button 1: 171", 0, 0, 0, 0, 0xA0, 1, st111::F_0609C44C, 7, false},
        {"crouch and jump, button 4: 169", 0, 0, 0, 0, 0x30, 4, st111::F_0609C484, 7, false},
        {"both sides: nothing", 0, 0, 0, 0, 0xC0, 5, 0, 7, false},
        {"no button", 0, 0, 0, 0, 0x80, 2, 0, 7, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        f.fill(A, A + 440, 0);
        // The pattern shows which bytes of the request get written: the first four must still hold
        // 0x55 afterwards.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x55);
        // Slots go before buttons: the first row has button 1 pressed and still expects RUN.
        // Action 23 passes over slots 2 and 3 and takes slot 4, while action 24 ignores slot 4, so
        // there a lone slot 4 falls through to button 4.
        f.put8(A + 86, w.action);
        // The commands write 0 or 1 here, so a 7 left at the end means the facing was not touched.
        f.put8(A + 187, 7);
        f.put8(A + 298, w.d2), f.put8(A + 302, w.d3), f.put8(A + 306, w.d4);
        f.put16(A + 418, w.held);
        f.put16(A + 420, w.pressed);
        for (uint32_t a :
             {RUN, HOP, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E,
              game::F_0606B058, st111::F_0609C414, st111::F_0609C44C, st111::F_0609C484, game::F_0606E0E0})
            f.stub(a);
        f.c.r[4] = A;
        f.run(0x0609C7F0);
        EXPECT_EQ(f.c.r[0], w.call != 0 ? 1u : 0u);
        ASSERT_EQ(f.calls.size(), w.call == 0 ? 0u : w.box ? 2u : 1u);
        if (w.call == 0) continue;
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.call));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + 187), w.facing);
        // RUN can come from slot 2 or slot 3, and the facing tells which: 0 goes with 298 and 1
        // with 302. A 0 here means no slot was used up.
        const uint32_t cleared = w.call == RUN ? (w.facing == 0 ? 298u : 302u) : w.call == HOP ? 306u : 0u;
        if (cleared != 0) {
            EXPECT_EQ(f.get8(A + cleared), 0u);
        }
        if (w.call == RUN && w.facing == 0) {
            EXPECT_EQ(f.get8(A + 302), w.d3) << "slot 3 stays";
        }
        if (w.box) {
            EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(game::F_0606E0E0));
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            // The guest is big-endian, so FF E2 read as a 16-bit word is -30.
            EXPECT_EQ(f.get_bytes(game::BOX_REQUEST, 24),
                      (std::vector<uint8_t>{0x55, 0x55, 0x55, 0x55, 184, 26, 0, 8, 0xFF, 0xE2, 0, 0,
                                            0,    32,   0,    4,    0,   8,  0, 0, 0,    0,    0, 0}));
        }
    }
}

TEST(St111KindBInput, AirAttacksAndCharge) {
    struct row {
        const char *name;
        uint32_t entry;
        // In the air held bit 0x20 alone picks the low pair: 0x00F0 contains it and is low, 0x00D0
        // lacks it and is not.
        uint16_t held, pressed;
        // Slots 8 and 9 follow the same 290 + 4n rule, at 322 and 326. With both set, slot 8 wins.
        uint8_t d8, d9;
        uint32_t call;
        uint8_t facing;
    };
    // clang-format off
    const row rows[] = {
        {"air, low, button 1: 179", 0x0609C97C, 0x0020, 5, 0, 0, game::F_0606B122, 7},
        {"air, low, button 4: 177", 0x0609C97C, 0x00F0, 4, 0, 0, game::F_0606B0DE, 7},
        {"air, button 1: 178", 0x0609C97C, 0x00D0, 1, 0, 0, game::F_0606B100, 7},
        {"air, button 4: 176", 0x0609C97C, 0x0000, 4, 0, 0, game::F_0606B0BC, 7},
        {"air, no button", 0x0609C97C, 0x0020, 2, 0, 0, 0, 7},
        {"charge by slot 8", 0x0609C9EE, 0x0040, 0, 1, 1, st111::F_0609C4C2, 0},
        {"charge by slot 9", 0x0609C9EE, 0x0080, 0, 0, 1, st111::F_0609C4C2, 1},
        {"no charge", 0x0609C9EE, 0, 0, 2, 0, 0, 7},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        f.fill(A, A + 440, 0);
        f.put8(A + 187, 7);
        f.put16(A + 418, w.held);
        f.put16(A + 420, w.pressed);
        f.put8(A + 322, w.d8), f.put8(A + 326, w.d9);
        for (uint32_t a :
             {game::F_0606B122, game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC, st111::F_0609C4C2})
            f.stub(a);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(f.c.r[0], w.call != 0 ? 1u : 0u);
        ASSERT_EQ(f.calls.size(), w.call != 0 ? 1u : 0u);
        if (w.call != 0) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.call));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get8(A + 187), w.facing);
        if (w.call == st111::F_0609C4C2) {
            EXPECT_EQ(f.get8(A + (w.facing == 0 ? 322 : 326)), 0u);
        }
        // Slot 9 was set in this row too and keeps its 1, as only the slot taken is cleared.
        if (w.call == st111::F_0609C4C2 && w.facing == 0) {
            EXPECT_EQ(f.get8(A + 326), 1u);
        }
    }
    // Slot 8's branch from inside: R14 = the actor, the frame pushed.
    guest_fixture f{&st111_module};
    f.fill(A, A + 440, 0);
    f.put8(A + 322, 1);
    f.stub(st111::F_0609C4C2);
    // The entry lies past the routine's own pushes, so the test makes them. PR goes last, on top,
    // because the return pops in the opposite order.
    f.push_arg(0xA5A5000Eu), f.push_arg(0xA5A5000Du), f.push_arg(SH2_SENTINEL_PR);
    f.c.r[14] = A;
    f.run_raw(0x0609C9FE);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get8(A + 322), 0u);
    EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
    // The three words pushed, 12 bytes, must all be popped again.
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
}

}  // namespace
