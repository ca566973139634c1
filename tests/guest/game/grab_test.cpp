// The grab pass.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Puts one grab box owned by A against hurt boxes owned by B or C and runs the grab pass. The
// constructor prepares a grab that succeeds, hurt() lists the possible victims, and a case spoils
// one condition before run(). A success writes a code to both actors at +275, moves and turns the
// victim, and clears the victim's bit in the grabber's mask at +228.
constexpr uint32_t A = 0x060C1000, B = 0x060C2000, C = 0x060C3000, PB = 0x060C4100;

// code_a is meant for the grabber and code_b for the victim. A keeps side 0 at +261 while B and C
// get side 1, because actors of one side do not grab each other.
struct grab {
    guest_fixture f{&game_module};
    grab(uint8_t code_a, uint8_t code_b) {
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B944, [](sh2_ctx &c) { c.r[0] = c.r[0] << (c.r[1] & 31); });
        for (uint32_t v : {B, C}) {
            f.put8(v + 261, 1);
            f.put32(v + 208, PB);
        }
        // The byte at +259 is the victim's bit number in A's mask, so grabbing B clears bit 4.
        f.put8(B + 259, 4);
        f.put8(C + 259, 5);
        // Positions are 16.16 fixed point: A stands at x = 100.0 and y = 32.0.
        f.put32(A + 124, 100 << 16);
        f.put32(A + 128, 0x00200000);
        f.put8(A + 187, 1);
        f.put32(A + 228, 0xFFFFFFFF);
        const uint32_t g = game::GRAB_BOXES;
        f.put32(g, A);
        f.put8(g + 4, code_a);
        f.put8(g + 5, code_b);
        // The three size words are 10 in grab and hurt boxes alike. Overlap is decided by the box
        // entries, so B can be hit although its own position is still 0.
        for (uint32_t k = 0; k < 3; ++k) f.put16(g + 12 + 2 * k, 10);
        // The hold point relative to the grabber: 24 pixels forward and -8 in height.
        f.put16(g + 18, 24);
        f.put16(g + 20, 0xFFF8);
        f.put8(game::GRAB_COUNT, 1);
    }
    // Writes 20-byte entries in the order given, which is also the order the pass tries them in.
    // An empty list just sets the count to 0.
    void hurt(std::initializer_list<uint32_t> owners) {
        uint32_t i = 0;
        for (uint32_t o : owners) {
            uint32_t e = game::HURT_BOXES + 20 * i++;
            f.put32(e, o);
            for (uint32_t k = 0; k < 3; ++k) f.put16(e + 12 + 2 * k, 10);
        }
        f.put8(game::HURT_COUNT, i);
    }
    void run() {
        f.c.r[4] = 0;
        f.run(0x06067A24);
    }
};

TEST(GrabPass, HoldPointAndCodes) {
    grab g(5, 6);
    g.hurt({B});
    g.run();
    EXPECT_EQ(g.f.get8(A + 275), 5u);
    EXPECT_EQ(g.f.get8(B + 275), 6u);
    EXPECT_EQ(g.f.get8(B + 187), 0u) << "faces the grabber";
    // Facing 1 is left, so the forward offset is subtracted: 100 - 24 = 76. The height offset is
    // added as it is: 32 - 8 = 24.
    EXPECT_EQ(gt_hex(g.f.get32(B + 124)), gt_hex(76u << 16)) << "24 pixels in front of a grabber facing left";
    EXPECT_EQ(gt_hex(g.f.get32(B + 128)), gt_hex(0x00180000));
    EXPECT_EQ(gt_hex(g.f.get32(A + 228)), gt_hex(0xFFFFFFEF));
    EXPECT_EQ(g.f.get16(game::CONTACT + 24), 24u);
}

TEST(GrabPass, OneGrabPerBoxUnlessTheCodeLetsTwo) {
    for (uint8_t code : {5, 0, 40}) {
        SCOPED_TRACE(code);
        grab g(code, 6);
        g.hurt({B, C});
        g.run();
        // A box stops at its first victim for code 5. Code 0 and codes from 32 up let it go on to
        // the next one.
        bool both = code == 0 || code >= 32;
        EXPECT_EQ(g.f.get8(B + 275), 6u);
        EXPECT_EQ(g.f.get8(C + 275), both ? 6u : 0u);
    }
}

TEST(GrabPass, NotGrabbed) {
    // Each row breaks one condition. Kind 88 is special: the grabber still receives its code, but
    // the victim gets none and stays where it is.
    struct {
        const char *name;
        uint32_t kind;
        uint8_t a_action, b_action, b_side;
        bool code_set;
    } rows[] = {{"kind 88: code and bit only", 88, 16, 16, 1, true},
                {"kind 85", 85, 16, 16, 1, false},
                {"victim reeling", 1, 16, 100, 1, false},
                {"grabber down", 1, 159, 16, 1, false},
                {"same side", 1, 16, 16, 0, false},
                {"side 255", 1, 16, 16, 255, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        grab g(5, 6);
        // The kind is the victim's, read through its +208 pointer.
        g.f.put32(PB, r.kind);
        g.f.put8(A + 86, r.a_action);
        g.f.put8(B + 86, r.b_action);
        g.f.put8(B + 261, r.b_side);
        g.hurt({B});
        g.run();
        EXPECT_EQ(g.f.get8(A + 275), r.code_set ? 5u : 0u);
        EXPECT_EQ(g.f.get8(B + 275), 0u);
        EXPECT_EQ(g.f.get32(B + 124), 0u) << "never moved";
    }
    // With no hurt boxes the pass still records the owner of the grab box as the first of the pair
    // and leaves the second at 0.
    grab empty(5, 6);
    empty.hurt({});
    empty.run();
    EXPECT_EQ(gt_hex(empty.f.get32(game::PAIR_FIRST)), gt_hex(A));
    EXPECT_EQ(empty.f.get32(game::PAIR_SECOND), 0u);
}

}  // namespace
