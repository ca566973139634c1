// The stage character's command moves, attack inputs and its own action starters.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st011/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
// Guest memory that the routine for action 161 fills and then passes on in R5. Its address is
// fixed, so it is not part of the actor.
constexpr uint32_t BOX = 0x0609793Cu;
// The numbers in A168 to A216 are the action values these starters store at A + 86, as
// ActionStarters checks; DASH stores 23 and LEAP 24. The other tests stub them and look only at
// which one was chosen.
constexpr uint32_t DASH = 0x0609AD02, LEAP = 0x0609AD38, A168 = 0x0609AE5C, A171 = 0x0609AE94,
                   A169 = 0x0609AECC, A216 = 0x0609AF0A;

// Holds the guest machine for one table row. The constructor fills the record first, so input
// fields must be put after it and before run, or the fill would overwrite them.
struct actor {
    guest_fixture f{&st011_module};
    actor() { f.fill(A, A + 440, 0xEE); }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

TEST(St011Moves, CommandMovesAndAttacks) {
    struct {
        const char *name;
        // Slot n has its byte at A + 290 + 4n, so slots 2, 3 and 4 are at 298, 302 and 306. They
        // are tried in that order before the attacks, and a move that starts clears its own slot
        // only: in the first row slot 2 goes to 0 while 3 and 4 stay 1.
        uint8_t action, slot2, slot3, slot4;
        // In the held word 0x20 is the stance and 0x40 and 0x80 are the directions. In the pressed
        // word bit 1 is tested before bit 4, so 5 gives attack 162, as 1 would. Holding both
        // directions yields an attack only together with the stance bit.
        uint16_t held, pressed;
        uint32_t starter;  // 0: none, R0 = 0
        // A dash sets the facing, 0 from slot 2 and 1 from slot 3. With -1 the byte must still
        // hold its 0xEE fill.
        int facing;        // -1: unchanged
        uint8_t slot2_after, slot3_after, slot4_after;
    } rows[] = {
        {"slot 2: dash facing 0", 16, 1, 1, 1, 0, 1, DASH, 0, 0, 1, 1},
        {"slot 3: dash facing 1", 16, 0, 1, 1, 0, 1, DASH, 1, 0, 0, 1},
        {"slot 2 during the dash stays set; slot 4 leaps", 23, 1, 0, 1, 0, 0, LEAP, -1, 1, 0, 0},
        {"leaping: slot 4 cannot restart, attacks", 24, 0, 0, 1, 0, 1, game::F_0606AF70, -1, 0, 0, 1},
        {"slot 4", 16, 0, 0, 1, 0, 0, LEAP, -1, 0, 0, 0},
        {"standing attack 162", 16, 0, 0, 0, 0, 5, game::F_0606AF70, -1, 0, 0, 0},
        {"standing attack 160", 16, 0, 0, 0, 0x0100, 4, game::F_0606AF0C, -1, 0, 0, 0},
        {"forward attack 163", 16, 0, 0, 0, 0x80, 1, game::F_0606AFA2, -1, 0, 0, 0},
        {"stance attack 170", 16, 0, 0, 0, 0x20, 1, game::F_0606B058, -1, 0, 0, 0},
        {"stance attack 168", 16, 0, 0, 0, 0x20, 4, A168, -1, 0, 0, 0},
        {"both directions with stance: 171", 16, 0, 0, 0, 0xE0, 1, A171, -1, 0, 0, 0},
        {"0x90 with stance bit elsewhere: 169", 16, 0, 0, 0, 0x0B0, 4, A169, -1, 0, 0, 0},
        {"both directions without stance: none", 16, 0, 0, 0, 0xC0, 1, 0, -1, 0, 0, 0},
        {"nothing pressed: none", 16, 0, 0, 0, 0x20, 2, 0, -1, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        actor k;
        for (uint32_t a : {DASH, LEAP, A168, A171, A169, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2,
                           game::F_0606B058, game::F_0606AF3E, game::F_0606E0E0})
            k.f.stub(a);
        k.f.put8(A + 86, r.action);
        k.f.put8(A + 298, r.slot2);
        k.f.put8(A + 302, r.slot3);
        k.f.put8(A + 306, r.slot4);
        k.f.put16(A + 418, r.held);
        k.f.put16(A + 420, r.pressed);
        k.run(0x0609B238);
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        // R0 is the answer to the caller: 1 when something started, 0 otherwise. The input checks
        // stop on it, so a wrong value would let a second action start in the same step.
        EXPECT_EQ(k.f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(k.f.get8(A + 187), r.facing < 0 ? 0xEEu : (uint32_t)r.facing);
        EXPECT_EQ(k.f.get8(A + 298), r.slot2_after);
        EXPECT_EQ(k.f.get8(A + 302), r.slot3_after);
        EXPECT_EQ(k.f.get8(A + 306), r.slot4_after);
    }
}

TEST(St011Moves, Action161MakesItsBox) {
    // Either direction held with bit 4 pressed leads to the same action and the same box contents.
    for (uint16_t held : {0x40, 0x80}) {
        SCOPED_TRACE(held);
        actor k;
        k.f.stub(game::F_0606AF3E);
        k.f.stub(game::F_0606E0E0);
        // A different fill from the actor's, used as a guard. The routine writes the 20 bytes from
        // BOX + 4 to BOX + 23, and the expected bytes keep four 0x77 at each end to catch a write
        // outside that span.
        k.f.fill(BOX, BOX + 28, 0x77);
        k.f.put8(A + 86, 16);
        // The slots must be 0 here, or a command move could be taken before the attack is looked
        // at.
        k.f.put8(A + 298, 0);
        k.f.put8(A + 302, 0);
        k.f.put8(A + 306, 0);
        k.f.put16(A + 418, held);
        k.f.put16(A + 420, 4);
        k.run(0x0609B238);
        ASSERT_EQ(k.called(), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
        EXPECT_EQ(gt_hex(k.f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.calls[1].r[5]), gt_hex(BOX));
        EXPECT_EQ(
            k.f.get_bytes(BOX, 28),
            (std::vector<uint8_t>{0x77, 0x77, 0x77, 0x77, 0xB8, 26, 0, 8, 0xFF, 0xE2, 0,    0,    0,   32, 0,
                                  4,    0,    8,    0,    0,    0,  0, 0, 0,    0x77, 0x77, 0x77, 0x77}));
        EXPECT_EQ(k.f.c.r[0], 1u);
    }
}

TEST(St011Moves, Slot8And9AndVelocityKeepingAttacks) {
    struct {
        uint8_t slot8, slot9;
        uint32_t r0;
        // Slot 8 is tried first and faces 0; slot 9 faces 1. With both at 1, slot 8 wins and slot
        // 9 stays set for later. The value 2 does not count as completed, so the last row starts
        // nothing.
        int facing;
    } slots[] = {{1, 1, 1, 0}, {0, 1, 1, 1}, {2, 0, 0, -1}};
    for (auto &r : slots) {
        SCOPED_TRACE(testing::Message() << "slots " << (int)r.slot8 << " " << (int)r.slot9);
        actor k;
        k.f.stub(A216);
        k.f.put8(A + 322, r.slot8);
        k.f.put8(A + 326, r.slot9);
        k.run(0x0609B436);
        EXPECT_EQ(k.f.c.r[0], r.r0);
        EXPECT_EQ(k.called(), r.r0 ? std::vector<uint32_t>{A216} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.get8(A + 187), r.facing < 0 ? 0xEEu : (uint32_t)r.facing);
        // The starting slot is cleared and the other one keeps its value; facing 0 stands for slot
        // 8 and facing 1 for slot 9.
        EXPECT_EQ(k.f.get8(A + 322), r.facing == 0 ? 0u : r.slot8);
        EXPECT_EQ(k.f.get8(A + 326), r.facing == 1 ? 0u : r.slot9);
    }
    struct {
        // The stance bit 0x20 picks one pair of starters and its absence the other; within a pair,
        // pressed bit 1 comes before bit 4. The last row holds everything except 0x20 with nothing
        // pressed, so held bits alone start nothing.
        uint16_t held, pressed;
        uint32_t starter;
    } keep[] = {{0x20, 5, game::F_0606B122},
                {0x20, 4, game::F_0606B0DE},
                {0x00, 1, game::F_0606B100},
                {0x80, 4, game::F_0606B0BC},
                {0x20, 2, 0},
                {0xFFDF, 0, 0}};
    for (auto &r : keep) {
        SCOPED_TRACE(testing::Message() << "held " << r.held << " pressed " << r.pressed);
        actor k;
        for (uint32_t a : {game::F_0606B122, game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC})
            k.f.stub(a);
        k.f.put16(A + 418, r.held);
        k.f.put16(A + 420, r.pressed);
        k.run(0x0609B3C4);
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.starter ? 1u : 0u);
        // The choice itself writes no guest memory: changes to the actor are left to the starter,
        // which is only a stub here.
        k.f.expect_ram_only({});
    }
}

TEST(St011Moves, ActionStarters) {
    struct {
        uint32_t entry;
        // These flags say which calls surround the common pair: carry adds F_0606C62E before the
        // reset, faces adds F_0606C66E after it as a tail jump.
        bool carry, faces;
        uint8_t action, mode, stance;
        // Speeds and accelerations in 16.16 fixed point. A169 starts at 4.0 with 0xFFFFC000, which
        // is -0.25, so sixteen accelerated steps bring it to 0. LEAP starts at -4.0 and -3.0 with
        // 0.25 on the second axis.
        uint32_t vx, vh, ax, ah, carried;  // 0xEEEEEEEE: unchanged (the clear is stubbed)
    } rows[] = {
        {DASH, false, false, 23, 19, 0, 0x40000, 0, 0xEEEEEEEE, 0xEEEEEEEE, 0},
        {LEAP, false, false, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, 0xEEEEEEEE, 0x4000, 0xEEEEEEEE},
        {A168, true, true, 168, 27, 1, 0x38000, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE},
        {A171, true, true, 171, 27, 1, 0x30000, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE},
        {A169, true, true, 169, 28, 0, 0x40000, 0xEEEEEEEE, 0xFFFFC000, 0xEEEEEEEE, 0xEEEEEEEE},
        {A216, false, false, 216, 29, 0, 0x80000, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        actor k;
        uint32_t carried_at_reset = 0;
        // The value has to be read while the reset is being called. Afterwards the field would
        // hold 0 whether it was cleared before or after, so only this captured value can prove the
        // order for A216.
        k.f.stub(game::F_0606C5F0, [&](sh2_ctx &) { carried_at_reset = k.f.get32(A + 212); });
        for (uint32_t a : {game::F_0606C612, game::F_0606C62E, game::F_0606C66E}) k.f.stub(a);
        k.run(r.entry);
        std::vector<uint32_t> want;
        if (r.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (r.faces) want.push_back(game::F_0606C66E);
        EXPECT_EQ(k.called(), want);
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (r.faces) {
            EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr));
        }
        EXPECT_EQ(k.f.get8(A + 86), r.action);
        EXPECT_EQ(k.f.get8(A + 263), r.mode);
        EXPECT_EQ(k.f.get8(A + 272), r.stance);
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(k.f.get32(A + 140)), gt_hex(r.vh));
        EXPECT_EQ(gt_hex(k.f.get32(A + 148)), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(k.f.get32(A + 152)), gt_hex(r.ah));
        EXPECT_EQ(gt_hex(k.f.get32(A + 212)), gt_hex(r.carried));
        if (r.entry == A216) {
            EXPECT_EQ(carried_at_reset, 0u) << "cleared before the reset";
        }
    }
}

}  // namespace
