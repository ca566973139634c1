// Fighter kind D's computer pad input: the rows by the distances, the draws and the difficulty, and the
// inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Feeds the pad routine chosen distances, heights and random draws, then checks the held and
// pressed words it writes for the fighter at A. The task record at T supplies both the fighter and
// the opponent O. A first roll decides whether anything is done; after it the depth distance, the
// heights, the X distance, the draws and the difficulty select a row. The second test enters the
// routine at inner addresses, with the registers and stack frame laid out by hand.
constexpr uint32_t T = 0x060C4000u, A = 0x060C1000u, O = 0x060C2000u;

struct pad_rig {
    guest_fixture f{&st12vs_module};
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    uint32_t roll = 1;
    pad_rig() {
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        // The draws are served in order, and at() throws if the routine asks for more than the row
        // lists. The count compared after the run catches the opposite case, a draw left unused.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = draws.at(drawn++); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        f.fill(T, T + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(T + ctl::ACTOR, A);
        f.put32(T + ctl::OPPONENT, O);
        for (uint32_t a : {A, O}) f.put32(a + act::FLOOR, 0x00800000);
        // 0x77 marks both words as unwritten, so a row expecting 0x77 says that the routine must
        // leave that word alone.
        f.put16(A + act::HELD, 0x77);
        f.put16(A + act::PRESSED, 0x77);
    }
};

TEST(St12vsKindDPad, Rows) {
    // A smaller height is higher up, and G equals the floor. The opponent is at the larger X, so
    // toward is 0x80, toward-low 0xA0 and the jump 0x90. Limits are tested at their exact value: a
    // depth distance of 16.0 passes and one unit more is rejected, while an X distance of 32.0
    // already falls in the next band.
    struct row {
        const char *name;
        uint32_t ah, oh, dx, dz;
        uint8_t difficulty;
        std::vector<uint32_t> draws;
        uint16_t held, pressed;
        bool face;
    };
    const uint32_t G = 0x00800000, UP = 0x00400000, UP2 = 0x00200000;
    // clang-format off
    const row rows[] = {
        {"too deep", G, G, 0x100000, 0x100001, 0, {}, 0x77, 0x77, false},
        {"odd, close: 0 / 1", G, G, 0x100000, 0x100000, 0, {1}, 0, 1, true},
        {"odd at 32.0: 0 / 4", G, G, 0x200000, 0, 0, {1}, 0, 4, true},
        {"odd below 64.0: toward / 1", G, G, 0x300000, 0, 0, {1}, 0x80, 1, true},
        {"odd below 80.0: toward / 4", G, G, 0x4F0000, 0, 0, {1}, 0x80, 4, true},
        {"the jump toward, no turn", G, G, 0x900000, 0, 0, {0x10}, 0x90, 0x77, false},
        {"at 128.0 no jump roll: odd, far: nothing", G, G, 0x800000, 0, 0, {1}, 0x77, 0x77, false},
        {"even, close: 0x20 / 1", G, G, 0x100000, 0, 0, {2}, 0x20, 1, true},
        {"even at 40.0, difficulty 2: toward-low / 1", G, G, 0x280000, 0, 2, {2}, 0xA0, 1, true},
        {"even at 40.0, difficulty 0: nothing", G, G, 0x280000, 0, 0, {2}, 0x77, 0x77, false},
        {"even at 40.0, difficulty 1: three draws", G, G, 0x280000, 0, 1, {2, 1, 1, 0x10}, 0xA0, 4, true},
        {"the opponent in the air", G, UP, 0x100000, 0, 0, {}, 0xA0, 1, true},
        {"higher than the opponent", UP2, UP, 0x100000, 0, 0, {}, 0x20, 1, true},
        {"both in the air, lower", UP, UP2, 0x500000, 0, 0, {}, 0, 4, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        pad_rig r;
        r.draws = w.draws;
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        r.f.put32(A + act::HEIGHT, w.ah);
        r.f.put32(O + act::HEIGHT, w.oh);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(O + act::X, 0x01000000 + w.dx);
        r.f.put32(O + act::DEPTH, w.dz);
        r.f.c.r[4] = T;
        r.f.run(0x0609AEC8u);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(st12vs_calls_to(r.f, game::F_0606EEFE).size(), w.face ? 1u : 0u);
        EXPECT_EQ(r.drawn, w.draws.size());
    }
    pad_rig z;
    // 0x100 is not zero, but its low byte is, and that must count as a failed roll. The roll
    // itself is then the single call made.
    z.roll = 0x100;
    z.f.c.r[4] = T;
    z.f.run(0x0609AEC8u);
    EXPECT_EQ(z.f.calls.size(), 1u) << "a failed roll";
    EXPECT_EQ(z.f.get16(A + act::HELD), 0x77u);
}

TEST(St12vsKindDPad, InnerEntries) {
    struct row {
        uint32_t entry;
        bool t;
        uint32_t r0, r3;
        uint16_t held, pressed;
    };
    const row rows[] = {
        {0x0609AFD8, false, 0, 0, 0, 4},
        {0x0609AFD8, true, 0, 0, 0x80, 1},
        {0x0609B0E4, false, 120, 0x00900000, 0, 4},
        {0x0609B138, false, 420, 0, 0x77, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        pad_rig r;
        // Builds the frame that the routine's exit pops: R14 down to R8, then the return address
        // ending in 0x10. Each value carries its register number, so a wrong pop order shows in
        // the checks on next and R14.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x10u}) r.f.push_arg(0xA5A50000u + v);
        r.f.push_arg(0x80);  // the toward word
        r.f.push_arg(0xA0);  // the toward-low word
        // An inner entry skips the code that loads these, so the pointers, distances, button words
        // and the facing routine must already be in place. T and R0 differ by row; at 0609AFD8, T
        // alone decides between 0 / 4 and 0x80 / 1.
        r.f.c.r[14] = A, r.f.c.r[13] = O, r.f.c.r[12] = 0x00300000, r.f.c.r[10] = 0x00100000;
        r.f.c.r[8] = 1, r.f.c.r[9] = 4, r.f.c.r[11] = game::F_0606EEFE, r.f.c.r[4] = 0x00600000;
        r.f.c.t = w.t, r.f.c.r[0] = w.r0, r.f.c.r[3] = w.r3;
        r.f.put32(A + act::HEIGHT, 0x00800000);
        r.f.put32(O + act::HEIGHT, 0x00800000);
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(st12vs_calls_to(r.f, game::F_0606EEFE).size(), 1u);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50010");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
    }
}

}  // namespace
