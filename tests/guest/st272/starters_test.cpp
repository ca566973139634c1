// The action starters: the restart (the carrying ones first keep the X speed), the cleared speeds but for
// the one that keeps them, the action, mode and flag bytes, the row's fields, the facing from the pad for
// the carrying ones, and the 64-point starter that changes nothing when the points do not suffice.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
// Seeds the speed and acceleration words, so one that still reads 5A5A5A5A was not written; the
// kept row expects just that.
constexpr uint32_t JUNK = 0x5A5A5A5Au;

// Bits of row::how, joined with |. CARRY, FACE and POINTS each add a call to the expected list and
// KEEP takes one away; COUNT, FLOOR and CLEAR212 add no call and change only the memory expected
// afterwards.
enum : uint8_t { CARRY = 1, FACE = 2, KEEP = 4, COUNT = 8, POINTS = 16, FLOOR = 32, CLEAR212 = 64 };

TEST(St272Starters, EachRowRestartsAndWritesItsFields) {
    struct row {
        uint32_t entry;
        uint8_t action, mode, flag;
        uint32_t vx, vh, ax, ah;  // after the row (speeds not named are 0, but for the kept row)
        uint8_t how;
    };
    // clang-format off
    const row rows[] = {
        {0x0609A0BC, 23, 26, 0, 0, 0, 0x00006000, 0, CLEAR212},
        {0x0609A0EE, 220, 27, 0, 0x00080000, 0, 0, 0, CLEAR212},
        {0x0609A120, 24, 26, 0, 0, 0, 0xFFFFA000, 0, CLEAR212},
        {0x0609A152, 184, 2, 0, 0, 0, 0, 0, CLEAR212 | FLOOR},
        {0x0609A186, 160, 28, 0, 0, 0, 0, 0, CARRY | FACE | COUNT},
        {0x0609A1F0, 161, 29, 0, 0, 0, 0, 0, CARRY | FACE},
        {0x0609A222, 162, 30, 0, 0, 0, 0, 0, CARRY | FACE},
        {0x0609A254, 168, 31, 1, 0, 0, 0, 0, CARRY | FACE},
        {0x0609A286, 169, 32, 1, 0, 0, 0, 0, CARRY | FACE},
        {0x0609A2B8, 170, 33, 1, 0, 0, 0, 0, CARRY | FACE},
        {0x0609A2EA, 178, 34, 0, JUNK, JUNK, JUNK, JUNK, KEEP},
        {0x0609A32C, 216, 35, 0, 0x00080000, 0, 0xFFFFC000, 0, COUNT | CLEAR212},
        {0x0609A368, 217, 36, 0, 0, 0, 0, 0, CLEAR212},
        {0x0609A394, 218, 37, 0, 0x00020000, 0xFFF80000, 0, 0x00004000, COUNT},
        {0x0609A3D2, 219, 38, 0, 0x000C0000, 0xFFFD0000, 0, 0x00003000, 0},
        {0x0609A40C, 221, 39, 0, 0x00060000, 0, 0, 0, CLEAR212},
        {0x0609A43E, 221, 39, 0, 0x000C0000, 0, 0, 0, CLEAR212},
        {0x0609A4A4, 222, 40, 0, 0, 0, 0, 0, CLEAR212},
        {0x0609A4D4, 222, 40, 0, 0, 0, 1, 0, CLEAR212},
        {0x0609A506, 222, 40, 0, 0, 0, 2, 0, CLEAR212},
        {0x0609A538, 223, 41, 0, 0, 0, 0, 0, CLEAR212 | POINTS},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st272_module);
        f.fill(A, A + 440, 0);
        for (uint32_t o = act::VX; o <= act::AHEIGHT + 4; o += 4) f.put32(A + o, JUNK);
        f.put32(A + act::VX, JUNK);
        // The three possible ends of this word differ: 11111111 if nothing touches it, 33333333 if
        // the stub of 0606C62E writes it last, 0 if the starter clears it itself.
        f.put32(A + act::CARRY, 0x11111111);
        f.put16(A + act::MODE_TIMER, 0x2222);
        // Floor and height start apart, so the copy made by 0609A152 shows: the height goes from
        // 00100000 to 00500000.
        f.put32(A + act::FLOOR, 0x00500000);
        f.put32(A + act::HEIGHT, 0x00100000);
        f.put8(A + act::CROUCH, 0x77);
        f.stub(game::F_0606C62E, [&](sh2_ctx &c) { f.put32(c.r[4] + act::CARRY, 0x33333333); });
        f.stub(game::F_0606C5F0, [&](sh2_ctx &c) { f.put8(c.r[4] + act::FRAME, 0); });
        // Clears six words from VX on, which makes the order matter: a starter that wrote its
        // speeds before this call would lose them, and 0609A0EE would end with VX 0 and not
        // 00080000.
        f.stub(game::F_0606C612, [&](sh2_ctx &c) {
            for (uint32_t o = act::VX; o < act::VX + 24; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.stub(game::F_0606C66E, [&](sh2_ctx &c) { f.put8(c.r[4] + act::FACING, 1); });
        f.stub(game::F_0606D428, [](sh2_ctx &c) { c.r[0] = 0x100; });  // spent (low byte 0)
        f.c.r[4] = A;
        f.run(w.entry);
        // Built in the order the calls must come. For 0609A186, with CARRY, FACE and COUNT, the
        // list is 0606C62E, 0606C5F0, 0606C612, 0606C66E.
        std::vector<uint32_t> want;
        if (w.how & POINTS) want.push_back(game::F_0606D428);
        if (w.how & CARRY) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        if (!(w.how & KEEP)) want.push_back(game::F_0606C612);
        if (w.how & FACE) want.push_back(game::F_0606C66E);
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) {
            got.push_back(r.addr);
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        }
        EXPECT_EQ(got, want);
        if (w.how & FACE) {
            // The facing call comes last with the starter's own return address in PR, so it
            // returns straight to the starter's caller.
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.flag);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), (w.how & COUNT) ? 0u : 0x2222u);
        // CLEAR212 outranks CARRY. With neither bit, as in 0609A2EA, the seed stays; 0609A186
        // keeps what the stub wrote.
        const uint32_t carry = (w.how & CLEAR212) ? 0 : (w.how & CARRY) ? 0x33333333u : 0x11111111u;
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), (w.how & FLOOR) ? "00500000" : "00100000");
    }
}

// The 64-point starter when the points do not suffice: nothing of the actor changes.
TEST(St272Starters, PointStarterRefusedChangesNothing) {
    // A low byte other than 0 means refusal. 0x0101 is refused where the 0x100 of the test above
    // is accepted, so the upper bits do not count.
    for (uint32_t r0 : {1u, 0xFFu, 0x0101u}) {
        SCOPED_TRACE(r0);
        guest_fixture f(&st272_module);
        f.fill(A, A + 440, 0x5A);
        f.stub(game::F_0606D428, [r0](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], 64u);
            c.r[0] = r0;
        });
        f.c.r[4] = A;
        f.run(0x0609A538);
        ASSERT_EQ(f.calls.size(), 1u);
        // The return address is 12 bytes past the entry, inside the starter: it has to come back
        // to look at the answer, so this is a true call and no tail jump.
        EXPECT_EQ(gt_hex(f.calls[0].pr), "0609A544");
        f.expect_ram_only({});
    }
}

}  // namespace
