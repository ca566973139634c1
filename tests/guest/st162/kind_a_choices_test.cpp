// Kind A's decisions (movement, ground and air attacks, special moves) and its action setters.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "guest/st162/st162.h"
#include "harness/guest_fixture.h"
#include "stage/kind_a_attack_cases.h"

namespace {

// The actor record that choice_rig clears and passes in R4. The decision tests set its fields, run
// one entry and look at which routine was reached; the setter tests let those routines run and
// read the fields they write.
constexpr uint32_t A = 0x060C1000u;

// Command slots are four bytes apart and the byte wanted is the third, so slot 8's lies at
// COMMANDS + 34.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// With the setters stubbed, a decision ends at the recorder of the routine it picked, so its
// choice is seen without that routine's effects. Passing false lets the setters themselves run,
// while the GAME.BIN routines stay recorders in both cases.
struct choice_rig {
    guest_fixture f{&st162_module};
    explicit choice_rig(bool setters_stubbed = true) {
        f.fill(A, A + 440, 0);
        // Standing, the starting point for most cases; a test that needs another action overwrites
        // it before run().
        f.put8(A + act::ACTION, 16);
        if (setters_stubbed)
            for (uint32_t s : {st162::F_06099BDE, st162::F_06099C10, st162::F_06099C4A, st162::F_06099CC6,
                               st162::F_06099D58, st162::F_06099DA2, st162::F_06099DD6, st162::F_06099E0A,
                               st162::F_06099E38, st162::F_06099E9C})
                f.stub(s);
        for (uint32_t g :
             {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4, game::F_0606AB4E,
              game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
              game::F_0606AA00, game::F_0606AFA2, game::F_0606B058, game::F_0606AFD4, game::F_0606AF70,
              game::F_0606AF0C, game::F_0606E0E0, game::F_0606AED8, game::F_0606B100, game::F_0606B0DE,
              game::F_0606B0BC, game::F_0606C55E, game::F_0606C62E, game::F_0606C5F0, game::F_0606C612,
              game::F_0606C66E})
            f.stub(g);
    }
    // Returns the addresses in call order. The registers of each call remain in f.calls, which is
    // not cleared, so a rig is good for one run.
    std::vector<uint32_t> run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St162KindAChoices, Movement) {
    struct row {
        const char *name;
        uint8_t action, stance, facing;
        uint16_t held;
        uint32_t to;
        uint8_t facing_after;
    };
    // Several rows hold more than one input to fix the priority: 0x0012 guards where 0x0010 alone
    // jumps. The same bit 0x0080 walks from facing 0 but turns from facing 1. A target of 0 means
    // that no routine may be reached.
    const row rows[] = {
        {"0x8802: the depth change before the guard", 16, 0, 0, 0x8802, game::F_0606C25C, 0},
        {"the guard with jump", 16, 0, 0, 0x0012, game::F_0606AE20, 0},
        {"the jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no jump during the jump", 25, 0, 0, 0x0010, 0, 0},
        {"the turn from facing 0", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"the turn from facing 1", 16, 0, 1, 0x0080, game::F_0606AAAC, 0},
        {"during the turn, the lowered turn still", 17, 1, 0, 0x0060, game::F_0606AAF4, 1},
        {"the walk", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"walking on: nothing", 22, 0, 0, 0x0080, 0, 0},
        {"walking, released: standing", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"facing 2 turns neither way", 16, 0, 2, 0x0040, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::CROUCH, w.stance);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::HELD, w.held);
        const auto calls = r.run(st162::F_0609A7A2);
        ASSERT_EQ(calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(calls[0], w.to);
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            // PR still holds the address that the test entered with. A call would have replaced
            // it, so this shows that the routine was entered by a jump and returns straight to the
            // test.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

TEST(St162KindAChoices, GroundAttacks) {
    // The cases are shared between stages and take the module and the held offset. The cast turns
    // -0xB68 into 0xFFFFF498, so adding it to a 32-bit address subtracts 0xB68.
    stage_kind_a_attack_cases::selection(stage_held_at{&st162_module, (uint32_t)-0xB68});
}

TEST(St162KindAChoices, AirAttacks) {
    stage_kind_a_attack_cases::air(stage_held_at{&st162_module, (uint32_t)-0xB68});
}

TEST(St162KindAChoices, SpecialMoves) {
    struct row {
        const char *name;
        uint8_t s1, s8, s10, s14, s15;
        uint16_t changed;
        uint32_t to;
        int cleared;  // the slot consumed, -1 none
        uint8_t facing;
    };
    // The order of the tests shows in rows with several inputs: slot 1 wins even with a button
    // pressed, and 0x1001 gives the button 1 shot, not the lightning. With slots 14 and 15 both
    // done, 14 is taken and 15 stays. Slot 8 done without a button consumes nothing.
    const row rows[] = {
        {"slot 1 first", 1, 1, 0, 0, 0, 1, game::F_0606C55E, 1, 9},
        {"slot 8, button 1", 0, 1, 1, 0, 0, 1, st162::F_06099CC6, 8, 9},
        {"slot 8, button 4", 0, 1, 0, 0, 0, 4, st162::F_06099D58, 8, 9},
        {"slot 8 without a button, slot 10 neither", 0, 1, 1, 0, 0, 0, 0, -1, 9},
        {"slot 10, button 4", 0, 0, 1, 0, 0, 4, st162::F_06099DD6, 10, 9},
        {"slot 14, button 1", 0, 0, 0, 1, 1, 1, st162::F_06099E0A, 14, 0},
        {"slot 15, button 4", 0, 0, 0, 0, 1, 4, st162::F_06099E38, 15, 1},
        {"0x1001 with slot 14: the slow shot", 0, 0, 0, 1, 0, 0x1001, st162::F_06099E0A, 14, 0},
        {"0x1000 with slot 14: the lightning", 0, 0, 0, 1, 1, 0x1000, st162::F_06099E9C, 14, 0},
        {"0x1000 with slot 15", 0, 0, 0, 0, 1, 0x1000, st162::F_06099E9C, 15, 1},
        {"0x1000 alone", 0, 0, 0, 0, 0, 0x1000, 0, -1, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r;
        // A value that no move writes, so 9 afterwards means that the facing was left alone. Slot
        // 14 must make it 0 and slot 15 must make it 1.
        r.f.put8(A + act::FACING, 9);
        const uint8_t slots[] = {1, 8, 10, 14, 15};
        const uint8_t vals[] = {w.s1, w.s8, w.s10, w.s14, w.s15};
        for (int i = 0; i < 5; ++i) r.f.put8(A + done_of(slots[i]), vals[i]);
        r.f.put16(A + act::CHANGED, w.changed);
        const auto calls = r.run(st162::F_0609AB72);
        EXPECT_EQ(calls, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        // Just the slot that led to the move is cleared; the others must keep their bytes for a
        // later frame.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(r.f.get8(A + done_of(slots[i])), slots[i] == w.cleared ? 0u : vals[i]) << (int)slots[i];
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
    }
}

TEST(St162KindAChoices, Setters) {
    struct row {
        uint32_t entry;
        uint8_t action, mode;
        uint32_t vx, vh, ax, ah;
        bool carry, faces;
    };
    // Upward speeds are negative and the height acceleration has the opposite sign: for action 24,
    // 0xFFFB8000 is -0x48000, which twelve additions of 0x6000 bring to 0. The last two setters
    // share action 222 and mode 28 and differ in speed alone.
    const row rows[] = {
        {st162::F_06099BDE, 23, 19, 0x00060000, 0, 0, 0, false, false},
        {st162::F_06099C10, 24, 21, 0xFFFA0000, 0xFFFB8000, 0, 0x6000, false, false},
        {st162::F_06099C4A, 161, 21, 0x00030000, 0xFFFE0000, 0, 0x1400, true, true},
        {st162::F_06099CC6, 216, 26, 0x00040000, 0xFFFB0000, 0xFFFFC000, 0x4000, true, true},
        {st162::F_06099D58, 217, 26, 0x00080000, 0xFFF80000, 0xFFFFC000, 0x3800, true, true},
        {st162::F_06099DA2, 218, 27, 0x000C0000, 0, 0xFFFFC000, 0, false, false},
        {st162::F_06099DD6, 219, 27, 0x000C0000, 0, 0xFFFFC000, 0, false, false},
        {st162::F_06099E0A, 222, 28, 0x00030000, 0, 0, 0, false, false},
        {st162::F_06099E38, 222, 28, 0x00060000, 0, 0, 0, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        choice_rig r(false);
        // Set beforehand so that the setter's clearing of it can be seen.
        r.f.put8(A + act::CROUCH, 1);
        const auto calls = r.run(w.entry);
        // The order is part of the check: the carry routine, if used, comes before the two common
        // calls, and the facing routine comes after them.
        std::vector<uint32_t> want;
        if (w.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (w.faces) want.push_back(game::F_0606C66E);
        EXPECT_EQ(calls, want);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
    }
    // Reaction 184: on the floor.
    choice_rig f(false);
    // The height starts 0x00100000 away from the floor and the carry is not zero, so both the snap
    // to the floor and the clearing are visible.
    f.f.put32(A + act::FLOOR, 0x00800000);
    f.f.put32(A + act::HEIGHT, 0x00700000);
    f.f.put32(A + act::CARRY, 5);
    f.run(st162::F_06099C92);
    EXPECT_EQ(f.f.get8(A + act::ACTION), 184u);
    EXPECT_EQ(f.f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(gt_hex(f.f.get32(A + act::HEIGHT)), "00800000");
    EXPECT_EQ(f.f.get32(A + act::CARRY), 0u);
    // The lightning: refused without the points, started with them (0x100 counts as spent).
    for (uint32_t spent : {1u, 0u, 0x100u}) {
        SCOPED_TRACE(spent);
        choice_rig l(false);
        l.f.stub_ret(game::F_0606D428, spent);
        l.f.put8(A + act::CROUCH, 1);
        l.run(st162::F_06099E9C);
        // Only the low byte of the result decides, so 0x100 starts the move just as 0 does.
        const bool ok = (spent & 0xFF) == 0;
        EXPECT_EQ(l.f.calls[0].r[5], 64u);
        // A refusal must leave the actor as it was: action 16 from the rig, mode 0 and the crouch
        // still set.
        EXPECT_EQ(l.f.get8(A + act::ACTION), ok ? 221u : 16u);
        EXPECT_EQ(l.f.get8(A + act::MOTION), ok ? 29u : 0u);
        EXPECT_EQ(l.f.get32(A + act::MOTION_WORD), ok ? 64u : 0u);
        EXPECT_EQ(l.f.get8(A + act::CROUCH), ok ? 0u : 1u);
    }
}

}  // namespace
