// The character's command recognisers and ground controls: the order of the rules, the facing written
// before a turn, and the entries inside the rules with the registers their code finds.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the ground controls and the command recognisers over a zeroed record at this address and
// checks which setter they reach. The rules form a chain in which the first match ends the step by
// a tail jump, so several rows hold bits for two rules and name the one that must win. A second
// table enters the chain part-way with registers and stack laid out by hand, since those entries
// find there what the head reads from the record.
constexpr uint32_t A = 0x060C1000u;

TEST(St251CharGround, Rules) {
    // With facing 0, held bit 0x40 turns and 0x80 walks; with facing 1 the two bits change places.
    // So 0x00C0 at facing 0 fits both rules and the turn wins, and 0x0090 jumps because the jump
    // is tested before the walk. A setter of 0 means that no rule may fire.
    struct row {
        const char *name;
        uint32_t entry;  // 0609B886, or an entry inside with the registers below
        uint8_t action, facing, sub;
        uint16_t held;
        uint32_t setter;
        uint8_t facing_after;
    };
    const uint32_t G = 0x0609B886;
    // clang-format off
    const row rows[] = {
        {"the depth move first", G, 25, 0, 0, 0x2010, st251::F_0609A226, 0},
        {"the jump", G, 16, 0, 0, 0x0090, game::F_0606AB4E, 0},
        {"no jump in 25: the turn", G, 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"both directions turn facing 0", G, 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"facing 1 turns", G, 22, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"no turn in 17; lowering", G, 17, 0, 0, 0x0060, game::F_0606AA5C, 0},
        {"the low turn", G, 20, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"no low turn in 19; nothing with 0x20", G, 19, 0, 1, 0x0060, 0, 0},
        {"21 with 0x20: action 20", G, 21, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"21 otherwise nothing", G, 21, 0, 1, 0x0000, 0, 0},
        {"20 with 0x20: nothing", G, 20, 0, 0, 0x0020, 0, 0},
        {"leaving sub-state 1", G, 18, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"the walk", G, 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"the walk from 1, facing 1", G, 1, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"walking on", G, 22, 0, 0, 0x0080, 0, 0},
        {"the stop", G, 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"facing 2: the stop only", G, 22, 2, 0, 0x0000, game::F_0606AA00, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        // These stubs have no body, so a facing that differs after the run was written by the rule
        // itself before it jumped.
        for (uint32_t a : {st251::F_0609A226, game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4,
                           game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.sub);
        f.put16(A + act::HELD, w.held);
        f.c.r[4] = A;
        f.run(w.entry);
        // At most one rule may fire in a run. The assertion stops the test here, before calls[0]
        // is read from an empty list.
        ASSERT_EQ(f.calls.size(), w.setter ? 1u : 0u);
        if (w.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.c.pr)) << "a tail jump";
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

// Entries inside the rules: the caller's R14 on the stack, the registers the code has there.
TEST(St251CharGround, InnerEntries) {
    // R5 stands for the held bits, R6 for the facing and R14 for the action. Two rows with equal
    // registers show where the record still counts: at 0609B8B6 the stored facing, 5, fits neither
    // side and nothing happens, while at 0609B8CA that test is already past and the turn is made.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r1, r2, r3, r5, r6, r14;
        uint32_t setter;
        uint8_t facing_after;
        uint32_t words;  // saved words on the stack at entry
    };
    // clang-format off
    const row rows[] = {
        {"the jump test after the pop", 0x0609B898, 0, 0, 0, 0, 0x0010, 0, 0, game::F_0606AB4E, 5, 2},
        {"the turn tests read the facing", 0x0609B8B6, 0, 0, 0, 0, 0x0040, 0, 16, 0, 5, 1},
        {"facing 0's turn", 0x0609B8CA, 0, 0, 0, 0, 0x0040, 0, 16, game::F_0606AAAC, 1, 1},
        {"facing 1's turn by R0", 0x0609B8E8, act::FACING, 0, 0, 0, 0, 1, 16, game::F_0606AAAC, 0, 1},
        {"facing 1's low turn by R3", 0x0609B91A, 0, 0, 0, 0x80, 0x0080, 1, 18, game::F_0606AAF4, 0, 1},
        {"the walk test by R2", 0x0609B998, 0, 0, 0, 0, 0x0080, 0, 16, game::F_0606AB1C, 5, 1},
        {"facing 0's walk by R1", 0x0609B9A4, 0, 0x80, 0, 0, 0x0000, 0, 16, game::F_0606AB1C, 5, 1},
        {"the head after a pop", 0x0609B884, 0, 0, 0, 0, 0, 0, 0, game::F_0606AA00, 5, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        for (uint32_t a :
             {game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AB1C, game::F_0606AA00})
            f.stub(a);
        f.fill(A, A + 440, 0);
        // 5 is neither 0 nor 1, so finding it again afterwards shows that no facing was written.
        // The stored action, 22, likewise differs from the 16 and 18 given in R14.
        f.put8(A + act::FACING, 5);
        f.put8(A + act::ACTION, 22);
        // The low turn belongs to sub-state 1, which this entry does not receive in a register, so
        // the record has to supply it.
        if (w.entry == 0x0609B91A) f.put8(A + act::CROUCH, 1);
        const uint32_t sp = f.c.r[15];
        // 0x1400 is pushed first and lies deepest as the caller's R14. With two words, 0x1401 is
        // on top and popped first, so ending with 0x1400 in R14 shows that both were taken in
        // order.
        for (uint32_t i = 0; i < w.words; ++i) f.push_arg(0x1400 + i);
        f.c.r[4] = A, f.c.r[0] = w.r0, f.c.r[1] = w.r1, f.c.r[2] = w.r2, f.c.r[3] = w.r3, f.c.r[5] = w.r5;
        f.c.r[6] = w.r6, f.c.r[7] = 0, f.c.r[14] = w.r14;
        f.run_raw(w.entry);
        ASSERT_EQ(f.calls.size(), w.setter ? 1u : 0u);
        if (w.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp)) << "every word popped";
        EXPECT_EQ(f.c.r[14], 0x1400u) << "the caller's R14";
    }
}

TEST(St251CharGround, Recognisers) {
    guest_fixture f{&st251_module};
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(st251::F_0609B864);
    // One call to 0606CE6E comes first, then slot 8 and slot 9, with R6 as the slot number and R5
    // as the address that goes with it. Group B of the special-move triggers reads these same two
    // slots.
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E));
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), "06092D9A");
    EXPECT_EQ(f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(f.calls[2].r[5]), "06092CEC");
    EXPECT_EQ(f.calls[2].r[6], 9u);
    EXPECT_EQ(gt_hex(f.calls[2].pr), gt_hex(f.c.pr)) << "slot 9 by a tail jump";
}

}  // namespace
