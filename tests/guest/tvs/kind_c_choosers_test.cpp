// Fighter kind C's move choosers at TVS.BIN's addresses: the movement chooser's decision list, the
// ground and air attacks by the sequence slots, the direction and the buttons, and the two command-move
// choosers' slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Base address of the fighter record in scratch memory. The tests reach its fields by byte offset:
// 86 action, 187 facing, 272 posture, 418 held word, 420 pressed word, 422 changed word, and the
// sequence slots' done bytes at 290 + 4 * slot, so slot 2 is 298 and slot 15 is 350.
constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t MOVEMENT = 0x06093CEC, GROUND = 0x06093E9A, AIR = 0x0609403C, COMMAND = 0x060940F6,
                   COMMAND2 = 0x06094292;

// The starters a chooser may reach, all stubbed.
const std::vector<uint32_t> STARTERS = {
    0x0606D72C, 0x0606C294, 0x0606C2F0, 0x0606C34C, 0x0606C01E, 0x0606BF7C, 0x0606BFC4,
    0x0606BF2C, 0x0606BF54, 0x0606BFEC, 0x0606BED0, 0x06092C5E, 0x06092CC2, 0x0606C440,
    0x0606C3DC, 0x0606C472, 0x06092D28, 0x0606C528, 0x0606C4A4, 0x06092C90, 0x0606C3A8,
    0x0606C5D0, 0x0606C5AE, 0x0606C58C, 0x0606DA2E, 0x06092E78, 0x06092F1E, 0x06092E08,
    0x06092D80, 0x06092F50, 0x06092E40, 0x06092DC4, 0x0606F5B0};

// Filters the fixture's call log down to the listed starters, keeping call order and repeats. A
// call to an address outside STARTERS is dropped silently, so a newly reachable starter has to be
// added there before a row can see it; an address listed twice would be reported twice per call.
std::vector<uint32_t> started(const guest_fixture &f) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : STARTERS)
            if (c.addr == a) out.push_back(a);
    return out;
}

// Each stub only checks that R4 still carries the fighter. No starter body runs, so a facing byte
// or done byte that changes during a run was not changed by a starter.
void stub_starters(guest_fixture &f) {
    for (uint32_t a : STARTERS) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
}

// The movement chooser's decision list.
TEST(TvsKindCChoosers, Movement) {
    // In these rows facing 0 is right and 1 is left, and held bits 0x80, 0x40, 0x20 and 0x10 are
    // right, left, down and up. Forward therefore depends on the facing: 0x40 walks at facing 1
    // but turns at facing 0. Held 0x00C0 at facing 1 contains the backward bit 0x80, so the turn
    // is expected, not the walk, and the facing ends at 0.
    struct {
        const char *name;
        uint8_t action, facing, posture;
        uint16_t held;
        std::vector<uint32_t> starts;
        uint8_t facing_after;
    } rows[] = {
        {"walk forward, facing right", 16, 0, 0, 0x0080, {0x0606BFEC}, 0},
        {"walk forward, facing left", 16, 1, 0, 0x0040, {0x0606BFEC}, 1},
        {"up wins over walking", 16, 0, 0, 0x0090, {0x0606C01E}, 0},
        {"backward turns", 16, 0, 0, 0x0040, {0x0606BF7C}, 1},
        {"backward turns, facing left", 16, 1, 0, 0x0080, {0x0606BF7C}, 0},
        {"no second turn in action 17", 17, 0, 0, 0x0040, {}, 0},
        {"walking with nothing held stands", 22, 0, 0, 0x0000, {0x0606BED0}, 0},
        {"walking forward goes on", 22, 0, 0, 0x0080, {}, 0},
        {"crouching turn", 20, 0, 1, 0x0060, {0x0606BFC4}, 1},
        {"crouching, down released, stands up", 20, 0, 1, 0x0000, {0x0606BF54}, 0},
        {"action 21, down released: nothing", 21, 0, 1, 0x0000, {}, 0},
        {"down crouches", 16, 0, 0, 0x0020, {0x0606BF2C}, 0},
        {"down with forward crouches first", 16, 0, 0, 0x00A0, {0x0606BF2C}, 0},
        {"both directions: no walk", 16, 1, 0, 0x00C0, {0x0606BF7C}, 0},
        {"0x02 with up", 16, 0, 0, 0x0012, {0x0606C2F0}, 0},
        {"0x02 with down", 16, 0, 0, 0x0022, {0x0606C34C}, 0},
        {"0x02 alone", 16, 0, 0, 0x0002, {0x0606C294}, 0},
        {"depth line wins", 16, 0, 0, 0x0812, {0x0606D72C}, 0},
        {"depth line 0x8000", 22, 0, 0, 0x8000, {0x0606D72C}, 0},
        {"up in the jump: nothing", 25, 0, 0, 0x0010, {}, 0},
        {"facing byte 2 never turns", 16, 2, 0, 0x0040, {}, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // A new fixture for each row keeps the call log and the fighter's bytes of one row out of
        // the next.
        guest_fixture f(&tvs_module);
        stub_starters(f);
        f.put8(F + 86, r.action);
        f.put8(F + 187, r.facing);
        f.put8(F + 272, r.posture);
        f.put16(F + 418, r.held);
        f.c.r[4] = F;
        f.run(MOVEMENT);
        // Comparing the whole list also proves that no second starter ran, which is what the rows
        // about priority rely on.
        EXPECT_EQ(started(f), r.starts);
        EXPECT_EQ(f.get8(F + 187), r.facing_after);
    }
}

// The ground attacks: slots 2 to 4 first (2 before 3, none of them in their blocking action), then the
// buttons by the direction held; button 0x0001 before 0x0004; the lunge registers its attack box.
TEST(TvsKindCChoosers, GroundAttacks) {
    // The done column lists the offsets of the done bytes set before the run. Those the chooser
    // must leave set are repeated in still_done, which defaults to empty, so a row that omits it
    // expects every listed slot to be used up.
    struct {
        const char *name;
        uint8_t action, facing;
        std::vector<uint32_t> done;
        uint16_t held, pressed;
        std::vector<uint32_t> starts;
        uint32_t result;
        uint8_t facing_after;
        std::vector<uint32_t> still_done = {};
    } rows[] = {
        {"slot 2 faces right", 16, 1, {298}, 0, 0, {0x06092C5E}, 1, 0},
        {"slot 3 faces left", 16, 0, {302}, 0, 0, {0x06092C5E}, 1, 1},
        {"slots 2 and 3: 2 wins", 16, 1, {298, 302}, 0, 0, {0x06092C5E}, 1, 0, {302}},
        {"action 23 ignores slot 2, takes slot 4", 23, 1, {298, 306}, 0, 0, {0x06092CC2}, 1, 1, {298}},
        {"action 24 ignores slot 4", 24, 0, {306}, 0, 0, {}, 0, 0, {306}},
        {"no direction, 0x0001", 16, 0, {}, 0, 1, {0x0606C440}, 1, 0},
        {"no direction, 0x0004", 16, 0, {}, 0, 4, {0x0606C3DC}, 1, 0},
        {"no direction, no button", 16, 0, {}, 0, 0, {}, 0, 0},
        {"forward, 0x0001", 16, 0, {}, 0x80, 1, {0x0606C472}, 1, 0},
        {"forward, 0x0005", 16, 0, {}, 0x40, 5, {0x0606C472}, 1, 0},
        {"forward, 0x0004: the lunge", 16, 0, {}, 0x80, 4, {0x06092D28, 0x0606F5B0}, 1, 0},
        {"down, 0x0001", 16, 0, {}, 0x20, 1, {0x0606C528}, 1, 0},
        {"down, 0x0004", 16, 0, {}, 0x20, 4, {0x0606C4A4}, 1, 0},
        {"down and left, 0x0004", 16, 0, {}, 0x60, 4, {0x0606C4A4}, 1, 0},
        {"down and left, 0x0001", 16, 0, {}, 0x60, 1, {0x0606C528}, 1, 0},
        {"up, 0x0001", 16, 0, {}, 0x10, 1, {}, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_starters(f);
        // Set after stub_starters, which stubs this address too, because here R5 must also be
        // checked: it has to point at the attack box. In the lunge row this call must come after
        // the lunge starter, as the order of the expected list shows.
        f.stub(0x0606F5B0, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            EXPECT_EQ(c.r[5], 0x060E2390u);
        });
        f.put8(F + 86, r.action);
        f.put8(F + 187, r.facing);
        for (uint32_t d : r.done) f.put8(F + d, 1);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(GROUND);
        EXPECT_EQ(started(f), r.starts);
        // Only the low byte of R0 is compared; the rows say nothing about the upper bits.
        EXPECT_EQ(f.c.r[0] & 0xFF, r.result);
        EXPECT_EQ(f.get8(F + 187), r.facing_after);
        // A slot that starts a move is cleared, and one that was passed over stays pending. With
        // 298 and 306 set in action 23, slot 4 starts the move, so 306 must read 0 while 298 still
        // reads 1.
        for (uint32_t d : r.done) {
            bool kept = false;
            for (uint32_t k : r.still_done) kept |= k == d;
            EXPECT_EQ(f.get8(F + d), kept ? 1u : 0u) << "+" << d;
        }
    }
    // The lunge's attack box.
    guest_fixture f(&tvs_module);
    // The generic stubs are enough here. They write nothing, so the box contents checked below
    // cannot come from the lunge starter or from the registering call.
    stub_starters(f);
    f.put16(F + 418, 0x80);
    f.put16(F + 420, 4);
    f.c.r[4] = F;
    f.run(GROUND);
    constexpr uint32_t BOX = 0x060E2390;
    EXPECT_EQ(f.get8(BOX + 4), 184u);
    EXPECT_EQ(f.get8(BOX + 5), 26u);
    // Nine 16-bit words follow the two bytes, from +6 to +22. The second, 0xFFE0, is -32 when read
    // as signed.
    const uint16_t words[] = {8, 0xFFE0, 0, 32, 8, 8, 48, 0, 48};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(BOX + 6 + 2 * i), words[i]) << "+" << 6 + 2 * i;
}

// The air attacks: slots 2 and 3 outside action 23, then held 0x02, then the buttons by down held.
TEST(TvsKindCChoosers, AirAttacks) {
    // Here done is a single offset, and 0 means that no slot is set. Button 0x0001 starts the same
    // move with or without down, while 0x0004 has a separate one for each.
    struct {
        const char *name;
        uint8_t action, facing;
        uint32_t done;
        uint16_t held, pressed;
        std::vector<uint32_t> starts;
        uint32_t result;
        uint8_t facing_after;
    } rows[] = {
        {"slot 2", 16, 1, 298, 0, 0, {0x06092C90}, 1, 0},
        {"slot 3", 16, 0, 302, 0, 0, {0x06092C90}, 1, 1},
        {"slot 2 in action 23", 23, 1, 298, 0, 0, {}, 0, 1},
        {"held 0x02", 16, 0, 0, 0x02, 1, {0x0606C3A8}, 1, 0},
        {"down, 0x0001", 16, 0, 0, 0x20, 1, {0x0606C5D0}, 1, 0},
        {"down, 0x0004", 16, 0, 0, 0x20, 4, {0x0606C5AE}, 1, 0},
        {"0x0005", 16, 0, 0, 0x00, 5, {0x0606C5D0}, 1, 0},
        {"0x0004", 16, 0, 0, 0x80, 4, {0x0606C58C}, 1, 0},
        {"no button", 16, 0, 0, 0x20, 0, {}, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_starters(f);
        f.put8(F + 86, r.action);
        f.put8(F + 187, r.facing);
        if (r.done) f.put8(F + r.done, 1);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(AIR);
        EXPECT_EQ(started(f), r.starts);
        EXPECT_EQ(f.c.r[0] & 0xFF, r.result);
        EXPECT_EQ(f.get8(F + 187), r.facing_after);
        if (r.done) {
            // This holds because in every row that sets a slot, a start can only come from that
            // slot. A row pairing an ignored slot with a button would start a move and still keep
            // its byte at 1, so it would need an expectation of its own.
            EXPECT_EQ(f.get8(F + r.done), r.starts.empty() ? 1u : 0u);
        }
    }
}

// The command-move choosers: the slots in their order, the changed word's buttons, the facing written;
// the reduced chooser has no slot 1 and no slot 8.
TEST(TvsKindCChoosers, CommandMoves) {
    // Both choosers share this table, with entry selecting the one to run. Slots 14 and 15 also
    // set the facing, to 0 and 1, and 14 wins when both are done.
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> done;
        uint16_t held, changed;
        uint32_t starter;  // 0: none
        uint32_t cleared;  // the done byte cleared
        int facing_after;  // -1: unchanged
    } rows[] = {
        {"slot 1", COMMAND, {294, 334}, 0, 0, 0x0606DA2E, 294, -1},
        {"slot 1: none in the reduced", COMMAND2, {294}, 0, 0, 0, 0, -1},
        {"slot 11", COMMAND, {334, 338}, 0, 0, 0x06092E78, 334, -1},
        {"slot 11, reduced", COMMAND2, {334}, 0, 0, 0x06092E78, 334, -1},
        {"slot 12", COMMAND, {338}, 0, 0, 0x06092F1E, 338, -1},
        {"slot 12 with a direction held", COMMAND, {338}, 0x80, 0, 0, 0, -1},
        {"slot 12, reduced", COMMAND2, {338}, 0, 0, 0x06092F1E, 338, -1},
        {"slot 14, 0x0001", COMMAND, {346, 350}, 0, 1, 0x06092E08, 346, 0},
        {"slot 15, 0x0001", COMMAND, {350}, 0, 1, 0x06092E08, 350, 1},
        {"slot 15, 0x0001, reduced", COMMAND2, {350}, 0, 1, 0x06092E08, 350, 1},
        {"slot 8, 0x0001", COMMAND, {322}, 0, 1, 0x06092D80, 322, -1},
        {"slot 8, 0x0001: none in the reduced", COMMAND2, {322}, 0, 1, 0, 0, -1},
        {"slot 10, 0x0005", COMMAND, {330}, 0, 5, 0x06092F50, 330, -1},
        {"slot 10, 0x0001 alone", COMMAND, {330}, 0, 1, 0, 0, -1},
        {"slot 10, 0x0004, reduced", COMMAND2, {330}, 0, 4, 0x06092F50, 330, -1},
        {"slot 14, 0x0004", COMMAND, {346}, 0, 4, 0x06092E40, 346, 0},
        {"slot 15, 0x0004, reduced", COMMAND2, {350}, 0, 4, 0x06092E40, 350, 1},
        {"slot 8, 0x0004", COMMAND, {322}, 0, 4, 0x06092DC4, 322, -1},
        {"0x1000 starts nothing", COMMAND, {346, 350}, 0, 0x1000, 0, 0, -1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_starters(f);
        // 7 is neither facing the choosers write, so an untouched byte can be told apart from a
        // written 0 or 1.
        f.put8(F + 187, 7);
        for (uint32_t d : r.done) f.put8(F + d, 1);
        f.put16(F + 418, r.held);
        // The buttons go into the changed word at +422, not the pressed word at +420 that the
        // ground and air tests fill.
        f.put16(F + 422, r.changed);
        f.c.r[4] = F;
        f.run(r.entry);
        EXPECT_EQ(started(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0] & 0xFF, r.starter ? 1u : 0u);
        // When nothing starts, cleared is 0, which matches no listed offset, so every done byte
        // must still be 1. With 346 and 350 set and button 0x0001, only 346 drops to 0.
        for (uint32_t d : r.done) EXPECT_EQ(f.get8(F + d), d == r.cleared ? 0u : 1u) << "+" << d;
        EXPECT_EQ(f.get8(F + 187), r.facing_after < 0 ? 7u : (uint32_t)r.facing_after);
    }
}

}  // namespace
