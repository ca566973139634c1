// The row-37 kind's movement, attack and velocity-keeping attack checks.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st041/st041.h"

namespace {

// Runs the row-37 kind's three check routines on one zeroed actor record and looks at which
// starter each one picks. Every row sets the pad words, action, facing or slot flags, calls one
// entry and compares the list of called addresses, so a wrong choice, a second starter or a
// missing one all fail. The starters are stubs, so any field that changes in the record was
// written by the check itself. The second test also covers the box that one attack fills in.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t BOX = 0x0609793Cu;

struct rig {
    guest_fixture f{&st041_module};
    explicit rig(const std::vector<uint32_t> &stubs) {
        // R0 is wrecked along with the arguments, so a result of 1 after a starter has to be set
        // by the check and cannot be the starter's own.
        for (uint32_t s : stubs) f.stub(s, [](sh2_ctx &c) { c.r[0] = c.r[4] = c.r[5] = 0xDEAD; });
        f.fill(A, A + 440, 0);
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// The rows fix the order of the tests. Held 0x2012 has the depth, jump and attack bits, and the
// depth starter wins; 0x12 and 0x22 pick attacks 42 and 44 before the jump or low posture is
// looked at. Of the directions, 0x80 wants facing 0 and 0x40 facing 1; a mismatch turns the actor
// before it can walk.
TEST(St041Kind37Checks, Movement) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, posture;
        uint32_t starter;
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"a depth bit first", 0x2012, 16, 0, 0, game::F_0606C25C, 0},
        {"attack with jump: 42", 0x12, 16, 0, 0, game::F_0606AE20, 0},
        {"attack low: 44", 0x22, 16, 0, 0, game::F_0606AE7C, 0},
        {"attack: 40", 0x02, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x10, 16, 0, 0, game::F_0606AB4E, 0},
        {"no second jump in 25: the turn", 0x50, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn from facing 1", 0x80, 16, 1, 0, game::F_0606AAAC, 0},
        {"walk from 16", 0x80, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk from action 1", 0x40, 1, 1, 0, game::F_0606AB1C, 1},
        {"walking, the other direction: the turn first", 0x40, 22, 0, 0, game::F_0606AAAC, 1},
        {"walking, nothing held: stands", 0x00, 22, 0, 0, game::F_0606AA00, 0},
        {"low turn", 0x40, 18, 0, 1, game::F_0606AAF4, 1},
        {"into low posture", 0x20, 16, 0, 0, game::F_0606AA5C, 0},
        {"out of low posture", 0x00, 18, 0, 1, game::F_0606AA84, 0},
        {"action 19 goes to the posture tests", 0x20, 19, 0, 0, game::F_0606AA5C, 0},
        {"action 21 held low: nothing", 0x20, 21, 0, 1, 0, 0},
        {"both directions: no walk", 0xC0, 16, 2, 0, 0, 2},
    };
    // clang-format on
    const std::vector<uint32_t> all = {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                                       game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                                       game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(all);
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.posture);
        r.run(st041::F_0609B05E);
        // Exactly one starter or none is expected, as the whole call list is compared.
        EXPECT_EQ(r.called(), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        if (w.starter) {
            // The starter sees the test's own return address in PR, which holds only if the check
            // jumps to it instead of calling it.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
        // The new facing is stored before the jump to the stubbed turn starter: held 0x40 with
        // facing 0 leaves 1. The row with both directions starts from facing 2, so a write of
        // either 0 or 1 would show.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

TEST(St041Kind37Checks, AttacksAndTheAreaOf161) {
    struct row {
        const char *name;
        uint8_t action, slot2, slot3, slot4;
        uint16_t held, pressed;
        uint32_t starter;
        uint8_t facing, slot2_after, slot3_after, slot4_after;
    };
    // These two are the stage's own starters; the others in the table are GAME.BIN's.
    const uint32_t DASH = st041::F_0609A81E, BACK = st041::F_0609A850;
    // clang-format off
    const row rows[] = {
        {"slots 2 and 3: slot 2, facing 0", 16, 1, 1, 0, 0, 0, DASH, 0, 0, 1, 0},
        {"slot 3: facing 1", 16, 0, 1, 0, 0, 0, DASH, 1, 0, 0, 0},
        {"dashing: slots 2, 3 stay, slot 4 acts", 23, 1, 1, 1, 0, 0, BACK, 9, 1, 1, 0},
        {"back-stepping: slot 4 ignored", 24, 0, 0, 1, 0, 0x01, game::F_0606AF70, 9, 0, 0, 1},
        {"D 0x20, b4: 168 from GAME.BIN", 16, 0, 0, 0, 0x20, 0x04, game::F_0606AFD4, 9, 0, 0, 0},
        {"D 0xA0, b1: 170", 16, 0, 0, 0, 0xA0, 0x01, game::F_0606B058, 9, 0, 0, 0},
        {"D 0xC0, b1: nothing", 16, 0, 0, 0, 0xC0, 0x01, 0, 9, 0, 0, 0},
        {"D 0x80, b1: 163", 16, 0, 0, 0, 0x80, 0x05, game::F_0606AFA2, 9, 0, 0, 0},
    };
    // clang-format on
    const std::vector<uint32_t> all = {DASH,
                                       BACK,
                                       game::F_0606AF70,
                                       game::F_0606AF0C,
                                       game::F_0606AFA2,
                                       game::F_0606AF3E,
                                       game::F_0606B058,
                                       game::F_0606AFD4,
                                       game::F_0606E0E0};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(all);
        r.f.put8(A + act::ACTION, w.action);
        // Facing 9 is a value the check does not write, so a row that ends with 9 shows the facing
        // was left alone.
        r.f.put8(A + act::FACING, 9);
        // Bytes 298, 302 and 306 are the completion flags of slots 2, 3 and 4, at 288 + 4 * slot +
        // 2.
        r.f.put8(A + 298, w.slot2);
        r.f.put8(A + 302, w.slot3);
        r.f.put8(A + 306, w.slot4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(st041::F_0609B21E), w.starter ? 1u : 0u);
        EXPECT_EQ(r.called(), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        // Only the flag that was acted on is cleared: with slots 2 and 3 both set, slot 2 goes to
        // 0 and slot 3 stays 1 for a later frame.
        EXPECT_EQ(r.f.get8(A + 298), w.slot2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.slot3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.slot4_after);
    }
    // This attack is kept out of the table because it makes two calls where a row allows one: the
    // starter, then the routine that takes the box.
    rig r(all);
    // The 0xEE fill tells written zeros from bytes left alone: bytes 0 to 3 must keep it, bytes 4
    // to 23 must all be replaced. Read as a big-endian 16-bit value, the pair 0xFF, 0xF8 is -8.
    r.f.fill(BOX, BOX + 24, 0xEE);
    r.f.put16(A + act::HELD, 0x80);
    r.f.put16(A + act::PRESSED, 0x04);
    EXPECT_EQ(r.run(st041::F_0609B21E), 1u);
    ASSERT_EQ(r.called(), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
    const uint8_t want[24] = {0xEE, 0xEE, 0xEE, 0xEE, 184, 26, 0, 8,  0xFF, 0xF8, 0, 0,
                              0,    24,   0,    8,    0,   8,  0, 32, 0,    0,    0, 0};
    for (uint32_t i = 0; i < 24; ++i) EXPECT_EQ(r.f.get8(BOX + i), want[i]) << "byte " << i;
}

// The rows give the order: held 0x02 wins over both buttons, then pressed 0x01 wins over 0x04
// whether or not 0x20 is held. Only 0x04 alone looks at 0x20, choosing 177 with it and 176
// without.
TEST(St041Kind37Checks, VelocityKeepingAttacks) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t starter;
    };
    const row rows[] = {
        {"held 0x02: 60", 0x22, 0x05, game::F_0606AED8},
        {"b1: 178", 0x20, 0x05, game::F_0606B100},
        {"b4 low: 177", 0x20, 0x04, game::F_0606B0DE},
        {"b4: 176", 0x00, 0x04, game::F_0606B0BC},
        {"nothing", 0x20, 0x00, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r({game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC});
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(st041::F_0609B3B6), w.starter ? 1u : 0u);
        EXPECT_EQ(r.called(), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
    }
}

}  // namespace
