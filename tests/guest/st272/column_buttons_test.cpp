// The column fighter's button checks: the sequence moves of slots 2, 3 and 4 by the action, the attacks
// by the held directions and the newly pressed buttons, the forward attack's box, the second check's
// motion-keeping attacks.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// Runs the two button checks over one table of situations, with every setter they may choose
// replaced by a stub. A row gives the action, the sequence flags, the held and newly pressed
// words, then the one setter expected, or none. After the run the test compares the calls, R0, the
// facing and the flags, and for one attack also the box request built in guest memory.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t B1 = st272::F_0609C3F0, B2 = st272::F_0609C576;

TEST(St272ColumnButtons, SequencesThenButtons) {
    struct row {
        const char *name;
        uint32_t check;
        uint8_t action;
        // The flags lie four bytes apart, slot n at 290 + 4n, so slot 2 is 298 and slot 4 is 306.
        // Only the value 1 counts as completed; 2 and -1 are ignored and stay as they are.
        std::map<uint32_t, int8_t> done;  // flag offset -> value
        uint16_t held, pressed;
        uint32_t setter;  // 0: none, R0 = 0
        int facing;       // -1: unchanged (7)
        // Only the flag of the slot that was used is cleared. With 298 and 302 both set, slot 2
        // wins and 302 keeps its 1 for a later check.
        uint32_t cleared;
        bool box = false;
    } rows[] = {
        {"slot 2", B1, 16, {{298, 1}, {302, 1}}, 0, 0, st272::F_0609A0BC, 0, 298},
        {"slot 3", B1, 16, {{302, 1}, {306, 1}}, 0, 0, st272::F_0609A0BC, 1, 302},
        {"action 23: slot 4 first", B1, 23, {{298, 1}, {306, 1}}, 0, 0, st272::F_0609A120, -1, 306},
        {"action 24: slot 2 still", B1, 24, {{298, 1}, {306, 1}}, 0, 0, st272::F_0609A0BC, 0, 298},
        {"action 24: no slot 4", B1, 24, {{306, 1}}, 0, 0, 0, -1, 0},
        {"flag 2 is not completed", B1, 16, {{298, 2}, {306, -1}}, 0, 0, 0, -1, 0},
        {"no direction, 0x0001", B1, 16, {}, 0x0002, 0x0005, st272::F_0609A222, -1, 0},
        {"no direction, 0x0004", B1, 16, {}, 0, 0x0004, st272::F_0609A186, -1, 0},
        {"two directions", B1, 16, {}, 0x00C0, 0x0001, 0, -1, 0},
        {"forward, 0x0005", B1, 16, {}, 0x0080, 0x0005, game::F_0606AFA2, -1, 0},
        {"back, 0x0004: the box", B1, 16, {}, 0x0040, 0x0004, st272::F_0609A1F0, -1, 0, true},
        {"down, 0x0004", B1, 16, {}, 0x0020, 0x0004, st272::F_0609A254, -1, 0},
        {"down, 0x0001", B1, 16, {}, 0x0020, 0x0001, st272::F_0609A2B8, -1, 0},
        {"down-back, 0x0004", B1, 16, {}, 0x0060, 0x0004, st272::F_0609A286, -1, 0},
        {"down-forward, 0x0001", B1, 16, {}, 0x00A0, 0x0001, st272::F_0609A2B8, -1, 0},
        {"up, 0x0001", B1, 16, {}, 0x0010, 0x0001, 0, -1, 0},
        {"nothing", B1, 16, {}, 0, 0, 0, -1, 0},
        {"second: slot 2", B2, 16, {{298, 1}, {302, 1}}, 0, 0, st272::F_0609A0EE, 0, 298},
        {"second: slot 3", B2, 16, {{302, 1}}, 0x0002, 0, st272::F_0609A0EE, 1, 302},
        {"second: action 23 skips the slots", B2, 23, {{298, 1}}, 0, 0, 0, -1, 0},
        {"second: the guard first", B2, 16, {}, 0x0002, 0x0001, game::F_0606AED8, -1, 0},
        {"second: 0x0001", B2, 16, {}, 0, 0x0005, st272::F_0609A2EA, -1, 0},
        {"second: 0x0004 down", B2, 16, {}, 0x0020, 0x0004, game::F_0606B0DE, -1, 0},
        {"second: 0x0004", B2, 16, {}, 0, 0x0004, game::F_0606B0BC, -1, 0},
        {"second: nothing", B2, 16, {}, 0x0020, 0x0002, 0, -1, 0},
    };
    // Holds each setter named in the rows and the box routine, which runs after its setter rather
    // than in place of one.
    const uint32_t setters[] = {st272::F_0609A0BC, st272::F_0609A0EE, st272::F_0609A120, st272::F_0609A186,
                                st272::F_0609A1F0, st272::F_0609A222, st272::F_0609A254, st272::F_0609A286,
                                st272::F_0609A2B8, st272::F_0609A2EA, game::F_0606AFA2,  game::F_0606AED8,
                                game::F_0606B0BC,  game::F_0606B0DE,  game::F_0606E0E0};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        for (uint32_t s : setters)
            f.stub(s, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                // The junk result shows that the check sets R0 to 1 itself after the call and does
                // not pass on what the setter returned.
                c.r[0] = 0xDEAD;
            });
        f.fill(A, A + 440, 0);
        // The 0x55 pattern makes unwritten bytes visible: byte 3 must still hold it after the box
        // is built.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x55);
        f.put8(A + act::ACTION, w.action);
        // 7 is neither of the facings that slots 2 and 3 write, 0 and 1, so a stray write cannot
        // go unnoticed.
        f.put8(A + act::FACING, 7);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        for (auto [at, v] : w.done) f.put8(A + at, (uint8_t)v);
        f.c.r[4] = A;
        f.run(w.check);
        std::vector<uint32_t> called;
        for (const call_rec &c : f.calls) called.push_back(c.addr);
        std::vector<uint32_t> want;
        if (w.setter) want.push_back(w.setter);
        if (w.box) want.push_back(game::F_0606E0E0);
        EXPECT_EQ(called, want);
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        // When no flag is to be cleared the row holds 0, which matches no offset, so each flag is
        // then expected unchanged.
        for (auto [at, v] : w.done) EXPECT_EQ((int8_t)f.get8(A + at), at == w.cleared ? 0 : v) << at;
        if (w.box) {
            EXPECT_EQ(calls_to(f, game::F_0606E0E0)[0].r[5], game::BOX_REQUEST);
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 3), 0x55u) << "the first bytes not written";
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 184u);
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 5), 28u);
            // Nine signed halfwords from +6 to +23, which end exactly where the filled 24 bytes
            // do. The last three repeat the first three.
            const int16_t box[9] = {16, -64, 0, 48, 32, 32, 16, -64, 0};
            for (int i = 0; i < 9; ++i)
                EXPECT_EQ((int16_t)f.get16(game::BOX_REQUEST + 6 + 2 * i), box[i]) << i;
        }
    }
}

}  // namespace
