// The move choosers of the fighter kind set up at 060BEA50, run at TVS.BIN's addresses with every starter
// stubbed at its TVS.BIN address: the movement chooser's rules (guard stances, turns, walk, its R0), the
// sequence moves by slot and changed button, the dash and back hop with the ground attacks by direction,
// the airborne attacks; the facing written before the start, the slot cleared after it, the boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH + 0x1000;
constexpr uint32_t MOVEMENT = 0x060C0024, GROUND = 0x060C01EA, AIR = 0x060C0394, SEQUENCE = 0x060C041A;
constexpr uint32_t BOX_CALL = 0x0606F5B0, BOX_REQUEST = 0x060E2390;

// Every starter a chooser may reach, at TVS.BIN's addresses.
const std::vector<uint32_t> STARTERS = {
    0x0606D72C, 0x0606C2F0, 0x0606C34C, 0x0606C294, 0x0606C01E, 0x0606BF7C, 0x0606BFC4,
    0x0606BF2C, 0x0606BF54, 0x0606BFEC, 0x0606BED0, 0x0606DA2E, 0x060BED44, 0x060BEBFA,
    0x060BECCE, 0x060BED78, 0x060BEC40, 0x060BEC86, 0x060BEDB2, 0x060BEDEC, 0x060BEE28,
    0x060BEA5E, 0x060BEA90, 0x0606C440, 0x0606C3DC, 0x0606C472, 0x060BEACA, 0x0606C528,
    0x0606C4A4, 0x060BEB12, 0x0606C3A8, 0x0606C5D0, 0x0606C5AE, 0x0606C58C};

struct box_row {
    uint8_t b4, b5;
    int16_t w[9];
};
const box_row SEQ_BOX{186, 26, {24, -56, 0, 24, 8, 16, 32, 0, 0}};
const box_row LUNGE_BOX{184, 26, {8, -60, 0, 48, 4, 8, 32, 0, 0}};

constexpr int TAIL = -1;  // the chooser left by a tail call (no result of its own)

struct chooser_case {
    const char *name;
    uint32_t entry;
    uint8_t action, facing, posture;
    uint16_t held, pressed, changed;
    std::vector<int> done;  // slots whose done flag is set
    uint32_t to;            // the starter reached (0: none)
    int facing_after;       // -1: unchanged
    int cleared;            // the slot cleared (0: none)
    const box_row *box;     // the box registered (after the starter, if any)
    int r0;                 // low byte of R0 at return, or TAIL
    uint32_t pr = 0;        // the return point of the first call (0: not checked)
    uint32_t refused = 0;   // R0 of the starter (1: a gauge starter that refuses)
};

uint32_t done_of(int slot) {
    return A + 290u + 4u * (uint32_t)slot;
}

void run_case(const chooser_case &k) {
    SCOPED_TRACE(std::string(k.name) + " at " + gt_hex(k.entry));
    guest_fixture f(&tvs_module);
    for (uint32_t a : STARTERS) f.stub_ret(a, a == k.to ? k.refused : 0);
    std::vector<uint8_t> box_seen;
    int slot_at_box = -1;
    f.stub(BOX_CALL, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(BOX_REQUEST));
        box_seen = f.get_bytes(BOX_REQUEST + 4, 20);
        if (k.cleared) slot_at_box = (int)f.get8(done_of(k.cleared));
    });
    f.fill(BOX_REQUEST, BOX_REQUEST + 24, 0xEE);
    f.put8(A + 86, k.action);
    f.put8(A + 187, k.facing);
    f.put8(A + 272, k.posture);
    f.put16(A + 418, k.held);
    f.put16(A + 420, k.pressed);
    f.put16(A + 422, k.changed);
    for (int s : k.done) f.put8(done_of(s), 1);
    f.c.r[4] = A;
    f.run(k.entry);

    std::vector<uint32_t> want, got;
    if (k.to) want.push_back(k.to);
    if (k.box) want.push_back(BOX_CALL);
    for (const call_rec &c : f.calls) got.push_back(c.addr);
    EXPECT_EQ(got, want);
    for (const call_rec &c : f.calls) {
        EXPECT_EQ(c.r[4], A);
        if (k.r0 == TAIL) {
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
            EXPECT_EQ(c.r[15], GT_STACK_TOP);
        } else {
            EXPECT_NE(c.pr, SH2_SENTINEL_PR);
        }
    }
    if (k.pr && !f.calls.empty()) {
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(k.pr));
    }
    if (k.r0 != TAIL) {
        EXPECT_EQ(f.c.r[0] & 0xFFu, (uint32_t)k.r0);
    }
    EXPECT_EQ(f.get8(A + 187), k.facing_after < 0 ? k.facing : (uint32_t)k.facing_after);
    for (int s : k.done) EXPECT_EQ(f.get8(done_of(s)), s == k.cleared ? 0u : 1u) << "slot " << s;
    if (k.box) {
        std::vector<uint8_t> want_box{k.box->b4, k.box->b5};
        for (int16_t w : k.box->w) {
            want_box.push_back((uint8_t)((uint16_t)w >> 8));
            want_box.push_back((uint8_t)w);
        }
        EXPECT_EQ(box_seen, want_box);
        // The box-only slots are cleared before their box; a started move's slot after it.
        if (!k.to && k.cleared) {
            EXPECT_EQ(slot_at_box, 0);
        }
    }
    std::vector<ram_range> ok{{A + 187, A + 188}};
    if (k.cleared) ok.push_back({done_of(k.cleared), done_of(k.cleared) + 1});
    if (k.box) ok.push_back({BOX_REQUEST + 4, BOX_REQUEST + 24});
    f.expect_ram_only(ok);
}

// The movement chooser: depth line, then the guard stances (every time guard is held), jump, the turns
// standing and crouched, crouch, stand up, the walk from 16 or 1 with the facing's own direction alone,
// the stop; every start a tail jump; nothing started leaves R0 = the action byte.
TEST(TvsKindBea50Choosers, Movement) {
    const uint32_t e = MOVEMENT;
    const chooser_case rows[] = {
        {"depth line over the guard", e, 16, 0, 0, 0x0802, 0, 0, {}, 0x0606D72C, -1, 0, nullptr, TAIL},
        {"guard with up, not the jump", e, 16, 0, 0, 0x0012, 0, 0, {}, 0x0606C2F0, -1, 0, nullptr, TAIL},
        {"guard with down", e, 16, 0, 0, 0x0022, 0, 0, {}, 0x0606C34C, -1, 0, nullptr, TAIL},
        {"guard while walking back", e, 22, 0, 0, 0x0042, 0, 0, {}, 0x0606C294, -1, 0, nullptr, TAIL},
        {"guard held in the guard", e, 40, 0, 1, 0x0002, 0, 0, {}, 0x0606C294, -1, 0, nullptr, TAIL},
        {"up jumps", e, 16, 0, 0, 0x0090, 0, 0, {}, 0x0606C01E, -1, 0, nullptr, TAIL},
        {"up in the jump: nothing", e, 25, 0, 0, 0x0010, 0, 0, {}, 0, -1, 0, nullptr, 25},
        {"facing 0, back held: turns", e, 16, 0, 0, 0x0040, 0, 0, {}, 0x0606BF7C, 1, 0, nullptr, TAIL},
        {"facing 1, back held: turns", e, 22, 1, 0, 0x0080, 0, 0, {}, 0x0606BF7C, 0, 0, nullptr, TAIL},
        {"no second turn in action 17", e, 17, 0, 0, 0x0040, 0, 0, {}, 0, -1, 0, nullptr, 17},
        {"crouched turn", e, 20, 1, 1, 0x00A0, 0, 0, {}, 0x0606BFC4, 0, 0, nullptr, TAIL},
        {"down crouches", e, 16, 0, 0, 0x00A0, 0, 0, {}, 0x0606BF2C, -1, 0, nullptr, TAIL},
        {"down let go stands up", e, 20, 0, 1, 0x0000, 0, 0, {}, 0x0606BF54, -1, 0, nullptr, TAIL},
        {"action 21: no second stand-up", e, 21, 0, 1, 0x0000, 0, 0, {}, 0, -1, 0, nullptr, 21},
        {"forward walks", e, 16, 0, 0, 0x0080, 0, 0, {}, 0x0606BFEC, -1, 0, nullptr, TAIL},
        {"forward walks from action 1", e, 1, 1, 0, 0x0040, 0, 0, {}, 0x0606BFEC, -1, 0, nullptr, TAIL},
        {"no walk from another action", e, 160, 0, 0, 0x0080, 0, 0, {}, 0, -1, 0, nullptr, 160},
        {"walking, nothing held: stands", e, 22, 0, 0, 0x0000, 0, 0, {}, 0x0606BED0, -1, 0, nullptr, TAIL},
        {"walking on", e, 22, 0, 0, 0x0080, 0, 0, {}, 0, -1, 0, nullptr, 22},
    };
    for (const chooser_case &k : rows) run_case(k);
}

// The sequence moves: slot 1, the box-only slots 14 and 15, slots 12 and 13 before any pad test, then
// the groups of C 0x0001, 0x0004 and 0x1000 (a group with no done slot passes on); the facing of even and
// odd slots, slot 18's three moves; a refused gauge move still counts.
TEST(TvsKindBea50Choosers, SequenceMoves) {
    const uint32_t e = SEQUENCE;
    const chooser_case rows[] = {
        {"slot 1 first", e, 16, 1, 0, 0, 0, 1, {1, 14}, 0x0606DA2E, -1, 1, nullptr, 1, 0x060C0436},
        {"slot 14: facing 0 and a box", e, 16, 1, 0, 0, 0, 0, {14}, 0, 0, 14, &SEQ_BOX, 1, 0x060C0454},
        {"slot 15: facing 1 and a box", e, 16, 0, 0, 0, 0, 0, {15}, 0, 1, 15, &SEQ_BOX, 1, 0x060C0474},
        {"slot 12 before the pad", e, 16, 1, 0, 0, 0, 1, {12, 8}, 0x060BED44, 0, 12, nullptr, 1, 0x060C0490},
        {"slot 13: facing 1", e, 16, 0, 0, 0, 0, 0, {13}, 0x060BED44, 1, 13, nullptr, 1},
        {"C 0x0001, slot 9: facing 1", e, 16, 0, 0, 0, 0, 1, {9}, 0x060BEBFA, 1, 9, nullptr, 1, 0x060C04DE},
        {"C 0x0001, slot 10: facing 0", e, 16, 1, 0, 0, 0, 1, {10}, 0x060BECCE, 0, 10, nullptr, 1},
        {"C 0x0001, slot 11: facing 1", e, 16, 0, 0, 0, 0, 1, {11}, 0x060BECCE, 1, 11, nullptr, 1},
        {"C 0x1005, slot 18: 0x0001 wins", e, 16, 1, 0, 0, 0, 0x1005, {18}, 0x060BED78, -1, 18, nullptr, 1},
        {"C 0x1004, slot 18: 0x0004 next", e, 16, 1, 0, 0, 0, 0x1004, {18}, 0x060BEDB2, -1, 18, nullptr, 1},
        {"C 0x1000, slot 18", e, 16, 1, 0, 0, 0, 0x1000, {18}, 0x060BEE28, -1, 18, nullptr, 1, 0x060C05BA},
        {"C 0x0005, only slot 16: the 0x0004 group",
         e,
         16,
         1,
         0,
         0,
         0,
         5,
         {16},
         0x060BEC86,
         0,
         16,
         nullptr,
         1},
        {"C 0x0004, slot 17: facing 1", e, 16, 0, 0, 0, 0, 4, {17}, 0x060BEC86, 1, 17, nullptr, 1},
        {"C 0x0004, slot 8: facing 0", e, 16, 1, 0, 0, 0, 4, {8}, 0x060BEC40, 0, 8, nullptr, 1},
        {"C 0x1000, slot 20: facing 0", e, 16, 1, 0, 0, 0, 0x1000, {20}, 0x060BEDEC, 0, 20, nullptr, 1},
        {"C 0x1000, slot 21 refused: facing 1, cleared, R0 = 1",
         e,
         16,
         0,
         0,
         0,
         0,
         0x1000,
         {21},
         0x060BEDEC,
         1,
         21,
         nullptr,
         1,
         0,
         1},
        {"C 0x1000, only slot 16: nothing", e, 16, 0, 0, 0, 0, 0x1000, {16}, 0, -1, 0, nullptr, 0},
        {"slot 8 without a changed bit: nothing", e, 16, 0, 0, 0x0001, 0x0001, 0, {8}, 0, -1, 0, nullptr, 0},
    };
    for (const chooser_case &k : rows) run_case(k);
}

// The ground attacks: the dash (slots 2 and 3, not while dashing) and the back hop (slot 4, not while
// hopping), then the buttons by the direction held (0x0001 before 0x0004); the forward 0x0004 move
// registers its box; the jump direction starts nothing.
TEST(TvsKindBea50Choosers, GroundAttacks) {
    const uint32_t e = GROUND;
    const chooser_case rows[] = {
        {"slot 2: dash facing 0", e, 16, 1, 0, 0, 1, 0, {2, 3}, 0x060BEA5E, 0, 2, nullptr, 1, 0x060C0208},
        {"slot 3: dash facing 1", e, 16, 0, 0, 0, 0, 0, {3}, 0x060BEA5E, 1, 3, nullptr, 1},
        {"dashing: slot 2 kept, the back hop", e, 23, 1, 0, 0, 0, 0, {2, 4}, 0x060BEA90, -1, 4, nullptr, 1},
        {"hopping: the dash, slot 4 kept", e, 24, 0, 0, 0, 0, 0, {3, 4}, 0x060BEA5E, 1, 3, nullptr, 1},
        {"hopping, slot 4 only: the pad move", e, 24, 0, 0, 0, 1, 0, {4}, 0x0606C440, -1, 0, nullptr, 1},
        {"no direction, 0x0005", e, 16, 0, 0, 0x0000, 5, 0, {}, 0x0606C440, -1, 0, nullptr, 1},
        {"no direction, 0x0004", e, 16, 0, 0, 0x0000, 4, 0, {}, 0x0606C3DC, -1, 0, nullptr, 1},
        {"0x40, 0x0001", e, 16, 0, 0, 0x0040, 1, 0, {}, 0x0606C472, -1, 0, nullptr, 1},
        {"0x80, 0x0004: the move and its box",
         e,
         16,
         0,
         0,
         0x0080,
         4,
         0,
         {},
         0x060BEACA,
         -1,
         0,
         &LUNGE_BOX,
         1,
         0x060C0280},
        {"down, 0x0001", e, 16, 0, 0, 0x0020, 1, 0, {}, 0x0606C528, -1, 0, nullptr, 1},
        {"down, 0x0004", e, 16, 0, 0, 0x0020, 4, 0, {}, 0x0606C4A4, -1, 0, nullptr, 1},
        {"down and back, 0x0004", e, 16, 0, 0, 0x0060, 4, 0, {}, 0x060BEB12, -1, 0, nullptr, 1},
        {"down and forward, 0x0001", e, 16, 0, 0, 0x00A0, 1, 0, {}, 0x0606C528, -1, 0, nullptr, 1},
        {"up, 0x0005: nothing", e, 16, 0, 0, 0x0010, 5, 0, {}, 0, -1, 0, nullptr, 0},
        {"up and forward, 0x0005: nothing", e, 16, 0, 0, 0x0090, 5, 0, {}, 0, -1, 0, nullptr, 0},
        {"down, another button: nothing", e, 16, 0, 0, 0x0020, 2, 0, {}, 0, -1, 0, nullptr, 0},
    };
    for (const chooser_case &k : rows) run_case(k);
}

// The airborne attacks: guard held first, then 0x0001, then 0x0004 by down held.
TEST(TvsKindBea50Choosers, AirborneAttacks) {
    const uint32_t e = AIR;
    const chooser_case rows[] = {
        {"guard held over 0x0001", e, 25, 0, 0, 0x0022, 1, 0, {}, 0x0606C3A8, -1, 0, nullptr, 1, 0x060C03AC},
        {"down, 0x0005: 0x0001 first", e, 25, 0, 0, 0x0020, 5, 0, {}, 0x0606C5D0, -1, 0, nullptr, 1},
        {"0x0001 without down", e, 25, 0, 0, 0x0080, 1, 0, {}, 0x0606C5D0, -1, 0, nullptr, 1},
        {"down, 0x0004", e, 25, 0, 0, 0x0020, 4, 0, {}, 0x0606C5AE, -1, 0, nullptr, 1},
        {"0x0004", e, 25, 0, 0, 0x0080, 4, 0, {}, 0x0606C58C, -1, 0, nullptr, 1},
        {"no button", e, 25, 0, 0, 0x0020, 0, 0, {}, 0, -1, 0, nullptr, 0},
    };
    for (const chooser_case &k : rows) run_case(k);
}

}  // namespace
