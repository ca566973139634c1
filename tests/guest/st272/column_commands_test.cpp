// The column fighter's command checks: which completed sequence and button start which move, the facing
// written, the flag cleared, the result.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// The actor block. The 440 bytes cleared from here take in the signed completed flags from 290 on
// and the pad word at 422.
constexpr uint32_t A = 0x060C1000u;

TEST(St272ColumnCommands, SequenceAndButtonStartTheMove) {
    constexpr uint32_t C1 = st272::F_0609C656, C2 = st272::F_0609C8F0;
    struct row {
        const char *name;
        uint32_t check;
        std::map<uint32_t, int8_t> done;  // slot -> completed flag
        uint16_t pad;
        uint32_t setter;  // 0: none, R0 = 0
        int facing;       // -1: unchanged (7)
        uint32_t cleared;
    } rows[] = {
        {"slot 1 whatever the pad", C1, {{1, 1}, {14, 1}, {8, 1}}, 0x0000, game::F_0606C55E, -1, 1},
        {"slot 14, 0x0005", C1, {{14, 1}}, 0x0005, st272::F_0609A506, -1, 14},
        {"slot 14, 0x0003", C1, {{14, 1}}, 0x0003, st272::F_0609A4D4, -1, 14},
        {"slot 14, 0x0002", C1, {{14, 1}}, 0x0002, st272::F_0609A4A4, -1, 14},
        {"slot 14, 0x1000 over slot 8", C1, {{14, 1}, {8, 1}}, 0x1000, st272::F_0609A538, -1, 14},
        {"slot 14 before the pairs", C1, {{14, 1}, {8, 1}}, 0x0001, st272::F_0609A4D4, -1, 14},
        {"slots 9 and 12: slot 9", C1, {{9, 1}, {12, 1}}, 0x0001, st272::F_0609A394, 1, 9},
        {"slot 12 before slot 10", C1, {{12, 1}, {10, 1}}, 0x0001, st272::F_0609A40C, 0, 12},
        {"slot 13 by 0x0004", C1, {{13, 1}}, 0x0004, st272::F_0609A43E, 1, 13},
        {"slot 10 by 0x0004", C1, {{10, 1}}, 0x0004, st272::F_0609A368, 0, 10},
        {"slot 11 by 0x0001", C1, {{11, 1}}, 0x0001, st272::F_0609A32C, 1, 11},
        {"slot 8 by 0x0004", C1, {{8, 1}}, 0x0004, st272::F_0609A3D2, 0, 8},
        {"flags 2 and -1 are not completed", C1, {{8, 2}, {9, -1}, {1, 2}}, 0x0005, 0, -1, 0},
        {"no button", C1, {{8, 1}}, 0x0000, 0, -1, 0},
        {"0x1000 without slot 14", C1, {{8, 1}}, 0x1000, 0, -1, 0},
        {"second: slot 13 by 0x0005", C2, {{13, 1}}, 0x0005, st272::F_0609A40C, 1, 13},
        {"second: slot 12 by 0x0004", C2, {{12, 1}, {13, 1}}, 0x0004, st272::F_0609A43E, 0, 12},
        {"second: slot 8 is not its own", C2, {{8, 1}, {14, 1}, {1, 1}}, 0x0005, 0, -1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        // All eleven setters are stubbed for each row, so a wrong choice lands in the call list
        // and fails the comparison with the one expected address.
        const uint32_t setters[] = {game::F_0606C55E,  st272::F_0609A32C, st272::F_0609A368,
                                    st272::F_0609A394, st272::F_0609A3D2, st272::F_0609A40C,
                                    st272::F_0609A43E, st272::F_0609A4A4, st272::F_0609A4D4,
                                    st272::F_0609A506, st272::F_0609A538};
        for (uint32_t s : setters)
            f.stub(s, [&f](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                // R0 comes back as junk, so the result 1 expected below has to be written by the
                // check after the setter returns.
                c.r[0] = 0xDEAD;
                (void)f;
            });
        f.fill(A, A + 440, 0);
        // 7 is neither of the facings 0 and 1 that the rows expect, so a facing left alone can be
        // told from one written.
        f.put8(A + act::FACING, 7);
        f.put16(A + 422, w.pad);
        // Flags lie four bytes apart: slot 14 is the byte at A + 346. A flag of -1 is stored as
        // 0xFF and read back through int8_t.
        for (auto [slot, v] : w.done) f.put8(A + 290 + 4 * slot, (uint8_t)v);
        f.c.r[4] = A;
        f.run(w.check);
        std::vector<uint32_t> called;
        for (const call_rec &c : f.calls) called.push_back(c.addr);
        // The whole list is compared, so a second setter call fails as surely as a missing one.
        EXPECT_EQ(called, w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        // The flag that started the move goes to 0 and the others keep their value: with slots 9
        // and 12 complete and pad 0x0001, 9 is cleared and 12 stays 1. Rows without a setter keep
        // all their flags.
        for (auto [slot, v] : w.done)
            EXPECT_EQ((int8_t)f.get8(A + 290 + 4 * slot), slot == w.cleared && w.setter ? 0 : v)
                << "slot " << slot;
    }
}

}  // namespace
