// The caster fighter's close-range decisions: the pad words, completed flags and turn each block and
// ladder gives for the distances, floors, facing, points and random draws.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = 0x060C3000u, A = 0x060C1000u, O = 0x060C2000u;
// Both actors share one floor, so a row's heights compare directly with each other and with it.
constexpr uint32_t FLOOR = 0x1000000u;
// Outside the range of a 16-bit pad word, so it cannot be confused with an expected 0, which the
// dash rows use for the changed word.
constexpr int KEEP = -1;

TEST(St193CasterCloseRange, Decisions) {
    struct row {
        const char *name;
        bool success;
        // Height falls as an actor rises: F - 0x500000 is in the air and F is on the floor. ox is
        // an absolute position, while dz is added to A's depth.
        uint32_t ox, ah, oh, dz;  // A at X 0x2000000; heights against the common floor
        uint8_t facing;
        // Neighbouring rows fix the limits from both sides: far away, 65 points request slot 16
        // and 64 do nothing. With depth between the actors, 129 points allow a roll and 128 do
        // not.
        uint16_t points;
        // Values are handed out in the order in which the code draws. In the rows named odd and
        // even, the parity of a draw chooses the ladder and later draws decide its rolls: {0, 1}
        // takes the even ladder and then misses.
        std::vector<uint32_t> random;
        int held, pressed, changed;
        std::vector<uint32_t> slots;
        bool turn;
        bool g1 = false;  // G1's roll drawn (its value through the absolute value)
    };
    const uint32_t F = FLOOR, X = 0x2000000u;
    // clang-format off
    const row rows[] = {
        {"a failed success roll: nothing", false, X + 0x100000, F, F, 0, 0, 200, {}, KEEP, KEEP, KEEP, {}, false},
        {"depth apart: the burst request", true, X + 0x800000, F, F, 0x100001, 0, 129, {0x10}, KEEP, KEEP, 0x1000, {8}, false},
        {"depth apart, 128 points: no roll", true, X + 0x800000, F, F, 0x200000, 0, 128, {}, KEEP, KEEP, KEEP, {}, false},
        {"G1: the run-in input toward growing X", true, X + 0x900000, F, F, 0, 0, 10, {0x20}, 0x90, KEEP, KEEP, {}, false, true},
        {"odd, close: forward and 4", true, X + 0x300000, F, F, 0, 0, 10, {1}, 0x80, 4, KEEP, {}, true},
        {"odd, 0x700000: the roll missed, forward and 4", true, X - 0x700000, F, F, 0, 0, 10, {1, 5}, 0x40, 4, KEEP, {}, true},
        {"odd, 0x900000: G1 missed, the second roll hits", true, X + 0x900000, F, F, 0, 1, 10, {3, 1, 1, 0}, KEEP, KEEP, 4, {15}, false, true},
        {"odd, far with 65 points: slot 16", true, X + 0x1800000, F, F, 0, 0, 65, {1, 0}, KEEP, KEEP, 0x1000, {16}, false},
        {"odd, far with 64 points: block H, nothing", true, X + 0x1800000, F, F, 0, 0, 64, {1}, KEEP, KEEP, KEEP, {}, false},
        {"even, 0x380000, the roll missed: down and 4", true, X + 0x380000, F, F, 0, 0, 10, {0, 1}, 0x20, 4, KEEP, {}, true},
        {"even, close, the roll missed: down and 1", true, X + 0x200000, F, F, 0, 0, 10, {0, 1}, 0x20, 1, KEEP, {}, true},
        {"even, close, the roll hits: the rush", true, X + 0x100000, F, F, 0, 1, 10, {0, 8}, KEEP, KEEP, 4, {21}, false},
        {"even, 0x600000: the dash toward O", true, X + 0x600000, F, F, 0, 0, 10, {2, 0}, KEEP, KEEP, 0, {10}, false},
        {"even, 0x600000 behind: the other dash", true, X - 0x600000, F, F, 0, 0, 10, {2, 0}, KEEP, KEEP, 0, {11}, false},
        {"even, 0x1000000 with points: the burst, a turn", true, X + 0x1000000, F, F, 0, 0, 65, {2, 0x10}, KEEP, KEEP, 0x1000, {8}, true},
        {"H: O in the air close by", true, X + 0x300000, F, F - 0x500000, 0, 0, 10, {}, KEEP, KEEP, 1, {8}, true},
        {"H with points: the roll hits", true, X + 0x100000, F, F - 0x500000, 0, 0, 65, {0}, KEEP, KEEP, 0x1000, {9}, true},
        {"H: O in the air further off", true, X + 0x600000, F, F - 0x700000, 0, 0, 10, {}, KEEP, KEEP, 4, {8}, true},
        {"A on its floor, O high and far: no roll", true, X + 0x900000, F, F - 0xA00000, 0, 0, 10, {}, KEEP, KEEP, KEEP, {}, false},
        {"F: A above O", true, X + 0x200000, F - 0x400000, F, 0, 0, 10, {}, 0x20, 1, KEEP, {}, true},
        {"L: O above A, both in the air, far", true, X + 0x900000, F - 0x100000, F - 0xA00000, 0, 0, 10, {0}, KEEP, KEEP, 4, {14}, false},
        {"L: O above A, the last roll missed", true, X + 0x900000, F - 0x100000, F - 0xA00000, 0, 0, 10, {1}, KEEP, KEEP, KEEP, {}, false},
        {"A above, nothing fits, O on its floor", true, X + 0x700000, F - 0x900000, F, 0, 0, 10, {}, KEEP, KEEP, KEEP, {}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new fixture for each row keeps pad words, command flags and recorded calls from
        // leaking into the next one.
        guest_fixture f(&st193_module);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.fill(REC, REC + 36, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, O);
        f.put32(A + act::X, X);
        f.put32(O + act::X, w.ox);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(O + act::FLOOR, FLOOR);
        f.put32(A + act::HEIGHT, w.ah);
        f.put32(O + act::HEIGHT, w.oh);
        f.put32(A + act::DEPTH, 0x300000);
        f.put32(O + act::DEPTH, 0x300000 + w.dz);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::GAUGE, w.points);
        // A filler that no row expects, so a word that was left alone differs from one that was
        // written as 0.
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + off, 0xEEEE);
        // Bit 8 is set in both results and only the low byte tells success from failure, so code
        // that tested the whole register would take the failed roll for a success.
        f.stub_ret(game::F_0606EF58, w.success ? 0x101u : 0x100u);
        // Negating by unsigned subtraction avoids signed overflow. With O at X - 0x700000 the
        // distance comes out as 0x700000 on either side.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        size_t drawn = 0;
        // A draw past the end of the list returns 0 and leaves the count as it is.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = drawn < w.random.size() ? w.random[drawn++] : 0; });
        f.stub(game::F_0606EEFE);
        f.c.r[4] = REC;
        f.run(0x0609E1FCu);
        // A decision that stops early leaves listed values unused and fails here, even when its
        // pad words happen to match.
        EXPECT_EQ(drawn, w.random.size());
        size_t abs_calls = 0;
        for (auto &k : f.calls) abs_calls += k.addr == k0::F_0601BBBC;
        // A failed success roll returns before any distance is measured, so no absolute value is
        // taken. Otherwise there are three, plus a fourth in the rows that draw G1's roll.
        EXPECT_EQ(abs_calls, w.success ? 3u + (w.g1 ? 1u : 0u) : 0u) << "dx, dy, dz and G1's roll";
        EXPECT_EQ(f.get16(A + act::HELD), w.held == KEEP ? 0xEEEEu : (uint32_t)w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed == KEEP ? 0xEEEEu : (uint32_t)w.pressed);
        EXPECT_EQ(f.get16(A + act::CHANGED), w.changed == KEEP ? 0xEEEEu : (uint32_t)w.changed);
        // Commands are four bytes apart with the completed flag in the third byte, so slot 8 is
        // read at COMMANDS + 34. Checking all 32 slots also catches a flag set in a slot that the
        // row does not list.
        for (uint32_t s = 0; s < 32; s++) {
            bool set = false;
            for (uint32_t x : w.slots) set |= x == s;
            EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * s + 2), set ? 1u : 0u) << s;
        }
        // Collecting the R4 values checks the count and the actor together: a turning row must
        // make exactly one call, with A in R4 and O in R5, and other rows must make none.
        std::vector<uint32_t> turns;
        for (auto &k : f.calls)
            if (k.addr == game::F_0606EEFE) {
                turns.push_back(k.r[4]);
                EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
            }
        EXPECT_EQ(turns, w.turn ? std::vector<uint32_t>{A} : std::vector<uint32_t>{});
    }
}

}  // namespace
