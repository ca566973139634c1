// Fighter B's attack check: the runs of slots 2 and 3, the back run of slot 4, the attacks by the held
// direction bits and the new presses, action 161's box request, and the down bit's second chance.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// Checks how F_060A4360 picks at most one starter from the command flags, the held direction and
// the new presses. Each case zeroes the actor, sets those inputs, stubs the starters and runs the
// routine, then compares the calls and R0. The table test also checks the facing and flags left
// behind, while the second test follows action 161 on to the box request built after its starter.
constexpr uint32_t A = 0x060C2000u;
// A command slot takes four bytes and its flag is the byte at +2, so slot 2's flag is at COMMANDS
// + 10.
constexpr uint32_t S2 = act::COMMANDS + 4 * 2 + 2, S3 = act::COMMANDS + 4 * 3 + 2,
                   S4 = act::COMMANDS + 4 * 4 + 2;

TEST(St271FighterBAttack, CommandsDirectionsAndButtons) {
    struct row {
        const char *name;
        uint32_t action, s2, s3, s4, held, pressed;
        uint32_t to;  // the starter called, 0: none
        uint32_t facing_after, s2_after, s3_after, s4_after;
    };
    const uint32_t RUN = st271::F_060A202C, BACK = st271::F_060A2090, A160 = st271::F_060A20F6,
                   A161 = st271::F_060A2160, A162 = st271::F_060A2192, A163 = game::F_0606AFA2,
                   A168 = st271::F_060A21C4, A169 = st271::F_060A21F6, A170 = st271::F_060A2228;
    // The rows that take a slot also carry press 0x01, which alone would start action 162, so a
    // command flag wins over the buttons. The taken flag is cleared and the other slots stay as
    // they were. With 0x40 held, pressing both buttons gives 163, so 0x01 wins over 0x04. Held
    // 0xA0 is no single direction, yet its 0x20 bit still leads to action 170.
    const row rows[] = {
        {"slot 2: the run facing 0", 16, 1, 1, 1, 0, 1, RUN, 0, 0, 1, 1},
        {"slot 3: the run facing 1", 16, 0, 1, 1, 0, 1, RUN, 1, 0, 0, 1},
        {"a flag of 2 is not set", 16, 2, 0, 0, 0, 0, 0, 5, 2, 0, 0},
        {"action 23: slots 2 and 3 kept, slot 4 taken", 23, 1, 1, 1, 0, 1, BACK, 5, 1, 1, 0},
        {"action 24: slot 4 not looked at", 24, 0, 0, 1, 0, 0, 0, 5, 0, 0, 1},
        {"0x80, 0x01: action 163", 16, 0, 0, 0, 0x80, 0x01, A163, 5, 0, 0, 0},
        {"0x40, both: action 163", 16, 0, 0, 0, 0x40, 0x05, A163, 5, 0, 0, 0},
        {"0x20, 0x01: action 170", 16, 0, 0, 0, 0x20, 0x01, A170, 5, 0, 0, 0},
        {"0x20, 0x04: action 168", 16, 0, 0, 0, 0x20, 0x04, A168, 5, 0, 0, 0},
        {"no direction, 0x01: action 162", 16, 0, 0, 0, 0x00, 0x01, A162, 5, 0, 0, 0},
        {"no direction, 0x04: action 160", 16, 0, 0, 0, 0x00, 0x04, A160, 5, 0, 0, 0},
        {"0xC0: nothing", 16, 0, 0, 0, 0xC0, 0x05, 0, 5, 0, 0, 0},
        {"0xA0, 0x01: down's action 170", 16, 0, 0, 0, 0xA0, 0x01, A170, 5, 0, 0, 0},
        {"0x30, 0x04: down's action 169", 16, 0, 0, 0, 0x30, 0x04, A169, 5, 0, 0, 0},
        {"0x20 without a press: nothing", 16, 0, 0, 0, 0x20, 0x02, 0, 5, 0, 0, 0},
        {"0x10 and a press: nothing", 16, 0, 0, 0, 0x10, 0x01, 0, 5, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        f.fill(A, A + 448, 0);
        for (uint32_t a : {RUN, BACK, A160, A161, A162, A163, A168, A169, A170}) f.stub(a);
        f.put8(A + act::ACTION, w.action);
        // Neither 0 nor 1, so a row that expects 5 afterwards shows that the facing was not
        // written.
        f.put8(A + act::FACING, 5);
        f.put8(A + S2, w.s2);
        f.put8(A + S3, w.s3);
        f.put8(A + S4, w.s4);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(st271::F_060A4360);
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) got.push_back(r.addr);
        ASSERT_EQ(got, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        if (w.to) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        // R0 tells the caller whether a run or an attack was started.
        EXPECT_EQ(f.c.r[0], w.to ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(f.get8(A + S2), w.s2_after);
        EXPECT_EQ(f.get8(A + S3), w.s3_after);
        EXPECT_EQ(f.get8(A + S4), w.s4_after);
    }
}

TEST(St271FighterBAttack, ActionOneSixtyOneAsksForItsBox) {
    // Either direction with press 0x04 leads to action 161, where press 0x01 gives 163.
    for (uint32_t held : {0x80u, 0x40u}) {
        SCOPED_TRACE(gt_hex(held));
        guest_fixture f(&st271_module);
        f.fill(A, A + 448, 0);
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 32, 0x5A);
        f.stub(st271::F_060A2160);
        f.stub(game::F_0606E0E0);
        f.put16(A + act::HELD, held);
        f.put16(A + act::PRESSED, 0x04);
        f.c.r[4] = A;
        f.run(st271::F_060A4360);
        // The starter comes first and the box request second; stopping here on a wrong count
        // protects the indexing below.
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[0].addr, st271::F_060A2160);
        EXPECT_EQ(f.calls[1].addr, game::F_0606E0E0);
        EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 0xB8u);
        EXPECT_EQ(f.get8(game::BOX_REQUEST + 5), 28u);
        // Nine halfwords from +6 to +22; 0xFFC0 is -64 as a signed halfword.
        const uint32_t box[] = {16, 0xFFC0, 0, 48, 32, 48, 16, 0xFFC0, 0};
        for (uint32_t k = 0; k < 9; ++k)
            EXPECT_EQ(f.get16(game::BOX_REQUEST + 6 + 2 * k), box[k]) << "+" << 6 + 2 * k;
        EXPECT_EQ(f.get16(game::BOX_REQUEST + 24), 0x5A5Au) << "the request ends at +22";
        EXPECT_EQ(f.get32(game::BOX_REQUEST + 0), 0x5A5A5A5Au);
    }
}

}  // namespace
