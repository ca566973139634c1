// The fighting kind's dash, jumping-attack and air-attack input: the action each completed sequence,
// held word and new button starts, R0, the flags used, and the attack box of action 161.
#include <gtest/gtest.h>

#include <vector>

#include "st282_rig.h"

namespace {

// Drives two input routines over one guest actor record, the ground one at F_0609B1C2 and the air
// one at F_0609B338, and checks which routines they call. The rig zeroes the record at A and stubs
// the routines that may be called, so only the choice is tested and not what an action then does.
// Each table row builds a new rig, writes the action, flags, held word and presses into the
// record, runs the entry once, and then reads back the call list, R0 and the record.
constexpr uint32_t A = 0x060C1000;

struct attack_rig {
    guest_fixture f{&st282_module};
    attack_rig() {
        f.fill(A, A + 440, 0);
        for (uint32_t s :
             {st282::F_0609A44E, st282::F_0609A480, st282::F_0609A4BA, game::F_0606AF0C, game::F_0606AF70,
              game::F_0606AFA2, game::F_0606AFD4, game::F_0606B058, game::F_0606AED8, game::F_0606B0BC,
              game::F_0606B0DE, game::F_0606B100, game::F_0606E0E0})
            f.stub(s);
    }
    std::vector<uint32_t> run(uint32_t entry) {
        f.c.r[4] = A;
        // R11 to R14 get distinct marks, 0x0600E00B to 0x0600E00E, so a register left unsaved, or
        // two restored in the wrong order, shows up after the run. R15 must also end where it
        // began, or pushes and pops do not balance.
        for (int r = 11; r <= 14; ++r) f.c.r[r] = 0x0600E000u + r;
        const uint32_t sp = f.c.r[15];
        f.run(entry);
        for (int r = 11; r <= 14; ++r) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(0x0600E000u + r));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) {
            // The actor has to be in R4 for the later calls too, not just the first. The addresses
            // keep their call order, since the tables compare the list as a whole.
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            v.push_back(c.addr);
        }
        return v;
    }
};

TEST(St282FighterAttacks, DashesBackHopAndJumpingAttacks) {
    struct row {
        const char *name;
        uint8_t action, done2, done3, done4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        int8_t facing;  // after (starts at 5)
        // Only the slot acted on is cleared: with slots 2 and 3 both at 1, slot 2 drops to 0 and
        // slot 3 keeps its 1.
        uint8_t done2_after, done3_after, done4_after;
    };
    const uint32_t DASH = st282::F_0609A44E, HOP = st282::F_0609A480, J161 = st282::F_0609A4BA;
    // clang-format off
    const row rows[] = {
        {"slot 2 wins over slot 3", 16, 1, 1, 0, 0, 0, {DASH}, 1, 0, 0, 1, 0},
        {"slot 3: the dash facing 1", 16, 0, 1, 0, 0, 0, {DASH}, 1, 1, 0, 0, 0},
        {"a flag of 2 is no completion", 16, 2, 0, 0, 0, 0, {}, 0, 5, 2, 0, 0},
        {"slot 4: the back hop", 16, 0, 0, 1, 0, 0, {HOP}, 1, 5, 0, 0, 0},
        {"dashing: the back hop only", 23, 1, 1, 1, 0, 0, {HOP}, 1, 5, 1, 1, 0},
        {"back hopping: no sequence", 24, 1, 1, 1, 0, 0x01, {game::F_0606AF70}, 1, 5, 1, 1, 1},
        {"no direction, button 1", 16, 0, 0, 0, 0, 0x01, {game::F_0606AF70}, 1, 5, 0, 0, 0},
        {"no direction, button 4", 16, 0, 0, 0, 0, 0x04, {game::F_0606AF0C}, 1, 5, 0, 0, 0},
        {"no direction, no button", 16, 0, 0, 0, 0, 0x02, {}, 0, 5, 0, 0, 0},
        {"one direction, both buttons: 163", 16, 0, 0, 0, 0x80, 0x05, {game::F_0606AFA2}, 1, 5, 0, 0, 0},
        {"one direction, button 4: 161 and its box", 16, 0, 0, 0, 0x40, 0x04, {J161, game::F_0606E0E0}, 1, 5, 0, 0, 0},
        {"both directions: nothing", 16, 0, 0, 0, 0xC0, 0x04, {}, 0, 5, 0, 0, 0},
        {"crouching with a direction, button 4: 168", 16, 0, 0, 0, 0x30, 0x04, {game::F_0606AFD4}, 1, 5, 0, 0, 0},
        {"crouching, button 1: 170", 16, 0, 0, 0, 0xA0, 0x01, {game::F_0606B058}, 1, 5, 0, 0, 0},
        {"up alone, button 1: nothing", 16, 0, 0, 0, 0x10, 0x01, {}, 0, 5, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + 298, w.done2);
        r.f.put8(A + 302, w.done3);
        r.f.put8(A + 306, w.done4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        // 5 is neither of the facings the dashes write (0 from slot 2, 1 from slot 3), so a row
        // that still reads 5 proves the facing was left alone.
        r.f.put8(A + act::FACING, 5);
        EXPECT_EQ(r.run(st282::F_0609B1C2), w.calls);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ((int8_t)r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + 298), w.done2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.done3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.done4_after);
    }
    // The box of action 161, handed over after the setter.
    attack_rig r;
    r.f.put16(A + act::HELD, 0x80);
    r.f.put16(A + act::PRESSED, 0x04);
    // Three of the nine halfwords checked below must be zero, so the request starts as 0xEE to
    // tell a written zero from an untouched byte.
    r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    r.run(st282::F_0609B1C2);
    const auto box = calls_to(r.f, game::F_0606E0E0);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(gt_hex(box[0].r[5]), gt_hex(game::BOX_REQUEST));
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 0), 0xEEu) << "its first word not written";
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 26u);
    // These sit from offset 6 to offset 22, right after the two bytes at 4 and 5. 0xFFD0 is -48 as
    // a signed halfword.
    const uint16_t words[] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
    for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
}

TEST(St282FighterAttacks, AirAttacks) {
    // The rows fix a priority: the guard bit 0x0002 in the held word beats a press, and presses of
    // 0x0005, both buttons at once, take button 1's setter. The crouch bit 0x0020 changes which
    // setter button 4 gets.
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t setter;  // 0: none
    } rows[] = {{"the guard bit wins", 0x0002, 0x0001, game::F_0606AED8},
                {"button 1", 0x0000, 0x0005, game::F_0606B100},
                {"button 4", 0x0000, 0x0004, game::F_0606B0BC},
                {"button 4 crouching", 0x0020, 0x0004, game::F_0606B0DE},
                {"nothing", 0x00F0, 0x0002, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        const auto got = r.run(st282::F_0609B338);
        // A setter of 0 stands for an empty call list, not for a call to address 0.
        EXPECT_EQ(got, w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], w.setter ? 1u : 0u);
    }
}

}  // namespace
