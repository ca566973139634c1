// ST041.BIN's row-37 fighter kind, which ST041.BIN holds at the model's addresses and ST281.BIN 0x134C
// higher as its summoner (one body for both): the starters (the points-paid one included), the command
// recognisers' tables, the order of the reaction checks, the motion step with its re-run, the movement,
// ground-attack, air-attack and special-move checks, the volleys (modes 27 and 28) and the summoning
// (mode 29). Each module's test names its module and shift; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st041/st041.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind37_cases {

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> k37_calls_to(const guest_fixture &f, uint32_t addr) {
    // An address that was not called gives an empty list, so callers check the size first or read
    // through at(), which throws instead of reading past the end.
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The actor record that nearly all cases share: 440 bytes, zeroed by each rig, so a case sets only
// the fields that matter to it.
constexpr uint32_t A = 0x060C1000u;

struct kind37_rig {
    guest_fixture f;
    // Each stub spoils R4 to R6, as a real callee is free to do. A routine that counted on its
    // argument registers surviving a call would pass 0xDEAD to the next one, and the checks on R4
    // would show it.
    kind37_rig(const stage_held_at &K, const std::vector<uint32_t> &stubs) : f(K.m) {
        for (uint32_t s : stubs) f.stub(s, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
        f.fill(A, A + 440, 0);
    }
    void run(uint32_t entry) {
        // Drops the calls of an earlier run, so the lists and counts describe this run alone.
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// Runs each starter on an actor full of marker values and checks what it writes and what it
// leaves. Speeds are 16.16 with up negative: 0xFFFE0000 is 2 units backwards, and action 216 rises
// at 5 units (0xFFFB0000) while 0x4000, a quarter unit, pulls it down each frame.
inline void starters(const stage_held_at &K) {
    struct row {
        const char *name;
        uint32_t entry;
        bool carry;
        uint8_t action, motion;
        uint32_t vx, vh, ax, ah, carry_after;
        bool on_floor;
    };
    const uint32_t KEPT = 0xEEEEEEEEu;  // kept (the clear is stubbed)
    // clang-format off
    const row rows[] = {
        {"23 forwards", K.at(0x0609A81E), false, 23, 19, 0x40000, KEPT, KEPT, KEPT, 0, false},
        {"24 backwards", K.at(0x0609A850), false, 24, 19, 0xFFFE0000, KEPT, KEPT, KEPT, 0, false},
        {"184 onto the floor", K.at(0x0609A882), false, 184, 2, KEPT, KEPT, KEPT, KEPT, 0, true},
        {"216, a jump keeping the carry", K.at(0x0609A8B6), true, 216, 26, 0x50000, 0xFFFB0000, 0xFFFFC000, 0x4000, KEPT, false},
        {"217", K.at(0x0609A8FC), true, 217, 26, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, KEPT, false},
        {"218", K.at(0x0609A980), false, 218, 27, 0x40000, KEPT, KEPT, KEPT, 0, false},
        {"219", K.at(0x0609A9B2), false, 219, 28, 0x40000, KEPT, KEPT, KEPT, 0, false},
        {"220", K.at(0x0609A9E4), false, 220, 2, KEPT, KEPT, KEPT, KEPT, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind37_rig r(K, {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612});
        // The reset services are stubbed, so a field that still holds the marker was not written
        // by the starter itself. The carry is the field that tells the two groups apart: 0 after
        // most starters, kept by 216 and 217.
        for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY}) r.f.put32(A + o, KEPT);
        r.f.put32(A + act::FLOOR, 0x00A00000);
        r.f.put32(A + act::HEIGHT, 0x00400000);
        r.f.put8(A + act::CROUCH, 1);
        r.run(w.entry);
        // The order counts: the two jumps call F_0606C62E before the common pair of resets, and
        // the other starters call the pair alone.
        std::vector<uint32_t> want;
        if (w.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        EXPECT_EQ(r.called(), want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carry_after));
        // Action 184 alone takes its height from the floor field; the rest stay at 0x00400000.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.on_floor ? "00A00000" : "00400000");
    }
    // 221 only when the points can be paid: the payment service answers 0 for success.
    for (const auto &[answer, starts] :
         {std::pair{0u, true}, std::pair{1u, false}, std::pair{0x100u, true}}) {
        // The answer 0x100 counts as paid, because only its low byte is tested and that is 0.
        SCOPED_TRACE(answer);
        kind37_rig r(K, {game::F_0606C5F0, game::F_0606C612});
        r.f.stub_ret(game::F_0606D428, answer);
        r.f.put8(A + act::ACTION, 16);
        r.run(K.at(0x0609AA10));
        const auto pay = k37_calls_to(r.f, game::F_0606D428);
        ASSERT_EQ(pay.size(), 1u);
        EXPECT_EQ(gt_hex(pay[0].r[4]), gt_hex(A));
        EXPECT_EQ(pay[0].r[5], 64u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), starts ? 221u : 16u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), starts ? 29u : 0u);
        // A paid start makes three calls, the payment and the two resets. A refused one stops
        // after the payment, with action and motion as they were.
        EXPECT_EQ(r.f.calls.size(), starts ? 3u : 1u);
    }
}

inline void recognisers(const stage_held_at &K) {
    // The stubs spoil R4 to R6, so the routine has to load the actor, the table and the slot
    // afresh for each of the seven steps.
    kind37_rig n(K, {game::F_0606CE6E, game::F_0606925C});
    n.run(K.at(st041::F_0609B010));
    const auto steps = k37_calls_to(n.f, game::F_0606925C);
    const uint32_t tables[][2] = {{0x06092CBC, 8},  {0x06092CD4, 9},  {0x06092CEC, 10}, {0x06092E96, 12},
                                  {0x06092EAE, 13}, {0x06092D3A, 14}, {0x06092D2E, 15}};
    // Stops here on a wrong count, since the loop below indexes all seven entries. The tables are
    // compared without K.at(), so both modules must pass the same addresses.
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(gt_hex(n.f.calls[0].addr), gt_hex(game::F_0606CE6E)) << "the standard slots first";
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(gt_hex(steps[i].r[4]), gt_hex(A)) << i;
        EXPECT_EQ(gt_hex(steps[i].r[5]), gt_hex(tables[i][0])) << i;
        // The slot number in R6 is the one special_moves uses to find the completed flag: slot 8
        // is flagged at 288 + 4 x 8 + 2, that is 322. Slot 11 has no table here.
        EXPECT_EQ(steps[i].r[6], tables[i][1]) << i;
    }
}

// The bits of the checks byte run in the order 0, 2, 1, 3: movement, special move, attack, then
// the check at F_0609B3B6, which air_attacks covers. A special move or an attack that answers
// non-zero in its low byte ends the sequence, and a pending reaction prevents it.
inline void reaction_checks(const stage_held_at &K) {
    const uint32_t MOVE = K.at(st041::F_0609B05E), SPECIAL = K.at(st041::F_0609B43C),
                   ATTACK = K.at(st041::F_0609B21E), KEEP = K.at(st041::F_0609B3B6);
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t special_r0, attack_r0;
        uint8_t set_by_move;  // +273 after the movement check (0: left)
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"a reaction pending: nothing", 1, 0x0F, 0, 0, 0, {}},
        {"all four", 0, 0x0F, 0, 0, 0, {MOVE, SPECIAL, ATTACK, KEEP}},
        {"bits 0 and 1: both", 0, 0x03, 0, 0, 0, {MOVE, ATTACK}},
        {"a special move stops them", 0, 0x0F, 1, 0, 0, {MOVE, SPECIAL}},
        {"only the low byte counts", 0, 0x0F, 0x100, 0, 0, {MOVE, SPECIAL, ATTACK, KEEP}},
        {"an attack stops bit 3", 0, 0x0B, 0, 1, 0, {MOVE, ATTACK}},
        {"bit 4 selects nothing", 0, 0x10, 0, 0, 0, {}},
        {"the byte read afresh: the movement check clears it", 0, 0x0F, 0, 0, 0x01, {MOVE}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind37_rig r(K, {KEEP});
        // Changes the checks byte in the middle of the sequence. Going from 0x0F to 0x01 must stop
        // the later checks, which fails if the routine keeps the byte in a register from the
        // start.
        r.f.stub(MOVE, [&](sh2_ctx &) {
            if (w.set_by_move) r.f.put8(A + act::CHECKS, w.set_by_move);
        });
        r.f.stub(SPECIAL, [&](sh2_ctx &c) { c.r[0] = w.special_r0; });
        r.f.stub(ATTACK, [&](sh2_ctx &c) { c.r[0] = w.attack_r0; });
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.checks);
        r.run(K.at(st041::F_0609B5EC));
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

// Modes 26 to 29 have routines in the module; the other modes tried go to F_0606943C. The flag at
// +274 is then tested for exactly 1: it is cleared and the reaction checks run. The volley
// routines set it at their animation's end, so a finished move can lead to a new one in the same
// step.
inline void motion_step(const stage_held_at &K) {
    struct row {
        const char *name;
        uint8_t mode, again;
        uint32_t routine;
        bool checks;
        uint8_t again_after;
    };
    const row rows[] = {
        {"26", 26, 1, K.at(st041::F_0609AA46), true, 0},
        {"27", 27, 0, K.at(st041::F_0609AB54), false, 0},
        {"28", 28, 1, K.at(st041::F_0609AC38), true, 0},
        {"29", 29, 0, K.at(st041::F_0609AD20), false, 0},
        {"other modes", 2, 1, game::F_0606943C, true, 0},
        {"a re-check flag of 2 stays", 30, 2, game::F_0606943C, false, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind37_rig r(K, {w.routine, K.at(st041::F_0609B5EC)});
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + 274, w.again);
        r.run(K.at(st041::F_0609B65A));
        // The routine comes first, because it may be the one that asks for the checks.
        std::vector<uint32_t> want = {w.routine};
        if (w.checks) want.push_back(K.at(st041::F_0609B5EC));
        EXPECT_EQ(r.called(), want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + 274), w.again_after);
    }
}

constexpr uint32_t BOX = game::BOX_REQUEST;

// Like kind37_rig, but for checks that answer in R0. The stubs spoil R0 too, so a check that
// reports 1 must set it after its starter returns and cannot pass on the starter's own value.
struct check_rig {
    guest_fixture f;
    check_rig(const stage_held_at &K, const std::vector<uint32_t> &stubs) : f(K.m) {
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

// The rows fix the priority: depth bits win over attacks, attacks over the jump, the jump over
// turning and walking, and the posture tests come last. For instance 0x2012 holds a depth bit,
// jump and attack together, and only the depth starter runs.
inline void movement(const stage_held_at &K) {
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
    // All the starters are stubbed for each row, so a second one started by mistake would show up
    // in the call list.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig r(K, all);
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.posture);
        r.run(K.at(st041::F_0609B05E));
        EXPECT_EQ(r.called(), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        // The starter sees the return address the run was entered with, so it returns straight to
        // the check's caller.
        if (w.starter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
        // Held 0x40 goes with facing 1 and 0x80 with facing 0. A direction that does not match
        // changes the facing and starts a turn; a matching one walks and leaves it.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

// Completed dash commands are tried before the buttons. Slot 2 dashes with facing 0 and slot 3
// with facing 1, and the flag that is used is cleared while the others wait. During action 23 only
// slot 4 counts, and during 24 not even that. Of the buttons, pressed 0x01 wins over 0x04.
inline void ground_attacks(const stage_held_at &K) {
    struct row {
        const char *name;
        uint8_t action, slot2, slot3, slot4;
        uint16_t held, pressed;
        uint32_t starter;
        uint8_t facing, slot2_after, slot3_after, slot4_after;
    };
    const uint32_t DASH = K.at(st041::F_0609A81E), BACK = K.at(st041::F_0609A850);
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
        check_rig r(K, all);
        r.f.put8(A + act::ACTION, w.action);
        // Facing 9 is a marker, neither 0 nor 1, so rows that expect 9 prove that the check did
        // not write it.
        r.f.put8(A + act::FACING, 9);
        // The completed flags of slots 2, 3 and 4, at the offsets done_of gives: 288 + 4 x 2 + 2
        // is 298, then 302 and 306.
        r.f.put8(A + 298, w.slot2);
        r.f.put8(A + 302, w.slot3);
        r.f.put8(A + 306, w.slot4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(K.at(st041::F_0609B21E)), w.starter ? 1u : 0u);
        EXPECT_EQ(r.called(), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + 298), w.slot2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.slot3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.slot4_after);
    }
    check_rig r(K, all);
    // Fills the request so that bytes the check leaves alone can be told from bytes it sets to
    // zero.
    r.f.fill(BOX, BOX + 24, 0xEE);
    r.f.put16(A + act::HELD, 0x80);
    r.f.put16(A + act::PRESSED, 0x04);
    EXPECT_EQ(r.run(K.at(st041::F_0609B21E)), 1u);
    ASSERT_EQ(r.called(), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
    // The first four bytes stay unwritten. From byte 6 on the values read as big-endian halfwords:
    // 8, then 0xFFF8 for -8, then 0, 24, 8, 8, 32 and two zeros.
    const uint8_t want[24] = {0xEE, 0xEE, 0xEE, 0xEE, 184, 26, 0, 8,  0xFF, 0xF8, 0, 0,
                              0,    24,   0,    8,    0,   8,  0, 32, 0,    0,    0, 0};
    for (uint32_t i = 0; i < 24; ++i) EXPECT_EQ(r.f.get8(BOX + i), want[i]) << "byte " << i;
}

// Held 0x02 is tested before the pressed buttons, then 0x01 before 0x04. Held 0x20 matters only to
// 0x04, where it picks 177 in place of 176.
inline void air_attacks(const stage_held_at &K) {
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
        check_rig r(K, {game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC});
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        // The stubs leave 0xDEAD in R0, so the 1 is the check's own answer, and the 0 of the last
        // row says that nothing started.
        EXPECT_EQ(r.run(K.at(st041::F_0609B3B6)), w.starter ? 1u : 0u);
        EXPECT_EQ(r.called(), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
    }
}

// Offset of a command slot's completed flag: the slots are four bytes apart from +288 and the flag
// is the third byte. Slot 10 gives 288 + 40 + 2, which is 330.
inline uint32_t done_of(uint32_t slot) {
    return 288 + 4 * slot + 2;
}

// Slot 1 needs no button and goes first. Then 0x0001 is tried with slots 8, 9, 12 and 13, and
// 0x0004 with 14 and 15 before the others; if 0x0001 finds nothing, 0x0004 still gets its turn.
// Slot 10 needs 0x1000. Of each pair, the even slot sets facing 0 and the odd one facing 1.
inline void special_moves(const stage_held_at &K) {
    struct row {
        const char *name;
        uint16_t changed;
        std::vector<uint32_t> slots;  // completed before
        uint32_t starter;             // 0: none
        int facing;                   // -1: kept
        uint32_t cleared;             // the slot whose flag is cleared
    };
    // clang-format off
    const row rows[] = {
        {"slot 1 without a button: 46", 0, {1, 8}, game::F_0606C55E, -1, 1},
        {"slot 8 with 0x0001 and 0x0004: 216", 0x0005, {8}, K.at(st041::F_0609A8B6), 0, 8},
        {"slots 8 and 9: slot 8, facing 0", 0x0001, {8, 9}, K.at(st041::F_0609A8B6), 0, 8},
        {"slot 9: facing 1", 0x0001, {9}, K.at(st041::F_0609A8B6), 1, 9},
        {"slot 12: 218", 0x0001, {12}, K.at(st041::F_0609A980), 0, 12},
        {"slot 13: 218 facing 1", 0x0001, {13}, K.at(st041::F_0609A980), 1, 13},
        {"slot 14 needs 0x0004", 0x0001, {14}, 0, -1, 0},
        {"slot 14 with 0x0004: 220", 0x0004, {14, 8}, K.at(st041::F_0609A9E4), 0, 14},
        {"slot 15: 220 facing 1", 0x0004, {15}, K.at(st041::F_0609A9E4), 1, 15},
        {"slot 8 with 0x0004: 217", 0x0004, {8}, K.at(st041::F_0609A8FC), 0, 8},
        {"slot 13 with 0x0004: 219", 0x0004, {13}, K.at(st041::F_0609A9B2), 1, 13},
        {"0x0001 finds nothing, 0x0004 goes on", 0x0005, {15}, K.at(st041::F_0609A9E4), 1, 15},
        {"slot 10 with 0x1000: 221", 0x1000, {10}, K.at(st041::F_0609AA10), -1, 10},
        {"slot 10 without the bit", 0x0001, {10}, 0, -1, 0},
        {"nothing completed", 0x1005, {}, 0, -1, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{K.m};
        for (uint32_t s :
             {game::F_0606C55E, K.at(st041::F_0609A8B6), K.at(st041::F_0609A8FC), K.at(st041::F_0609A980),
              K.at(st041::F_0609A9B2), K.at(st041::F_0609A9E4), K.at(st041::F_0609AA10)})
            f.stub(s, [](sh2_ctx &c) { c.r[0] = c.r[4] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        // Facing 7 is a marker: slots 1 and 10 and the rows without a start must leave it.
        f.put8(A + act::FACING, 7);
        f.put16(A + act::CHANGED, w.changed);
        for (uint32_t s : w.slots) f.put8(A + done_of(s), 1);
        f.c.r[4] = A;
        f.run(K.at(st041::F_0609B43C));
        EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
        ASSERT_EQ(f.calls.size(), w.starter ? 1u : 0u);
        if (w.starter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.starter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        // One flag at most is used up. A second completed slot keeps its flag, so in the row with
        // slots 8 and 9, slot 9 is still set afterwards.
        for (uint32_t s : w.slots)
            EXPECT_EQ(f.get8(A + done_of(s)), s == w.cleared ? 0u : 1u) << "slot " << s;
    }
    // Slot 10 with too few points: nothing starts, the flag is cleared and the result is still 1.
    guest_fixture f{K.m};
    // The starter of 221 is not stubbed here, so it runs and asks for the payment itself. The
    // answer 1 refuses it, which is why the action stays 16 although the check reports 1.
    f.stub_ret(game::F_0606D428, 1);
    f.fill(A, A + 440, 0);
    f.put16(A + act::CHANGED, 0x1000);
    f.put8(A + done_of(10), 1);
    f.put8(A + act::ACTION, 16);
    f.c.r[4] = A;
    f.run(K.at(st041::F_0609B43C));
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get8(A + done_of(10)), 0u);
    EXPECT_EQ(f.get8(A + act::ACTION), 16u);
}

constexpr uint32_t Q = game::SPAWN_REQUEST;

// Mode 27 moves the actor on frames 1 to 7; mode 28 still moves on 15 and stops at 16. Dust comes
// on certain of these frames, and only while the frame timer is 0, so a frame that lasts several
// ticks makes it once.
inline void volleys(const stage_held_at &K) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing;
        uint16_t tick;
        bool moves, dust;
    };
    const uint32_t M27 = K.at(st041::F_0609AB54), M28 = K.at(st041::F_0609AC38);
    const row rows[] = {
        {"27, frame 0: nothing", M27, 0, 0, 0, false, false},
        {"27, frame 1, first tick: dust", M27, 1, 0, 0, true, true},
        {"27, frame 1, second tick: no dust", M27, 1, 0, 1, true, false},
        {"27, frame 3: moves only", M27, 3, 1, 0, true, false},
        {"27, frame 5 mirrored: dust", M27, 5, 1, 0, true, true},
        {"27, frame 7: the last to move", M27, 7, 0, 0, true, false},
        {"27, frame 8: nothing", M27, 8, 0, 0, false, false},
        {"28, frame 9: dust", M28, 9, 0, 0, true, true},
        {"28, frame 13: dust", M28, 13, 1, 0, true, true},
        {"28, frame 15: moves", M28, 15, 0, 0, true, false},
        {"28, frame 16: nothing", M28, 16, 0, 0, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{K.m};
        f.stub(game::F_06077FFC);
        f.fill(A, A + 440, 0);
        // Marks the whole request, so the fields the routine does not set (+0, +40 and +48) can be
        // recognised afterwards.
        f.fill(Q, Q + 56, 0xEE);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::FRAME_TIMER, w.tick);
        f.put32(A + act::VX, 0x30000);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00C00000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put16(A + act::SCALE, 0x90);
        f.put16(A + act::DEPTH_BIAS, 0x0123);
        f.c.r[4] = A;
        f.run(w.entry);
        // The speed 0x30000 is added for facing 0 and subtracted for facing 1: 0x01000000 becomes
        // 0x01030000 or 0x00FD0000.
        const uint32_t x = w.moves ? (w.facing ? 0x00FD0000u : 0x01030000u) : 0x01000000u;
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(x));
        ASSERT_EQ(f.calls.size(), w.dust ? 1u : 0u);
        if (!w.dust) continue;
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(Q));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        // The dust stands at the X after this tick's move, so the move has to come before the
        // request is filled in.
        EXPECT_EQ(f.get32(Q + 4), x);
        EXPECT_EQ(gt_hex(f.get32(Q + 8)), "00C00000");
        EXPECT_EQ(gt_hex(f.get32(Q + 12)), "00600000");
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(Q + off), 0u) << off;
        // Twice the actor's scale: 0x90 gives 0x120.
        EXPECT_EQ(f.get16(Q + 42), 0x120u);
        EXPECT_EQ(f.get16(Q + 46), 0x0123u);
        EXPECT_EQ(f.get16(Q + 50), 128u);
        EXPECT_EQ(f.get8(Q + 52), 65u);
        EXPECT_EQ(f.get8(Q + 54), 0u);
        // The dust's facing byte is the opposite of the actor's, 1 for facing 0 and 0 for facing
        // 1.
        EXPECT_EQ(f.get8(Q + 55), 1u - w.facing);
        EXPECT_EQ(f.get32(Q + 0), 0xEEEEEEEEu) << "the owner left as it was";
        EXPECT_EQ(f.get16(Q + 40), 0xEEEEu);
        EXPECT_EQ(f.get16(Q + 48), 0xEEEEu);
    }
    // The animation's end wins: standing, the checks asked again, no dust.
    for (uint32_t entry : {M27, M28}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f{K.m};
        // Spoils R4, so the routine cannot reach the actor through that register once this call
        // has returned.
        f.stub(game::F_0606AA00, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.stub(game::F_06077FFC);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ANIM_END, 1);
        f.put8(A + act::FRAME, 1);
        f.c.r[4] = A;
        f.run(entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606AA00));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        // These two work together: 1 at +274 makes the motion step run the reaction checks at
        // once, and 7 allows movement, attack and special move but not bit 3.
        EXPECT_EQ(f.get8(A + 274), 1u);
        EXPECT_EQ(f.get8(A + act::CHECKS), 7u);
        EXPECT_EQ(f.get32(A + act::X), 0u);
    }
}

// Two blocks for the allocator stub to hand out, 0x200 apart, so the 320 bytes cleared in each do
// not overlap.
constexpr uint32_t B1 = 0x060C4000u, B2 = 0x060C4200u;

struct summon_rig {
    guest_fixture f;
    uint32_t head;
    std::vector<uint32_t> blocks;  // what the allocations answer, in order
    size_t next = 0;
    explicit summon_rig(const stage_held_at &K) : f(K.m), head(K.at(st041::F_0609AD20)) {
        f.stub_ret(k0::F_060094F4, 3);
        // Hands out the blocks in order and then answers 0, which is how a full table looks to the
        // routine. A case that sets no blocks tests exactly that.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = next < blocks.size() ? blocks[next++] : 0; });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_0606C4EC})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        for (uint32_t b : {B1, B2}) f.fill(b, b + 320, 0);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00C00000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x80);
        f.put16(A + act::DEPTH_BIAS, 7);
        // Two bytes the thrown object must copy unchanged, and at +268 the stat that makes it
        // larger. Its highest value, 255, is the default.
        f.put8(A + 259, 0x11);
        f.put8(A + 261, 0x22);
        f.put8(A + 268, 255);
    }
    void run() {
        f.c.r[4] = A;
        f.run(head);
    }
    size_t count(uint32_t a) const { return k37_calls_to(f, a).size(); }
};

// At the animation's end the sign of the halfword at +246 decides: -1 goes to F_0606C4EC, while 0
// is still enough to stand. Frame 2 on its first tick would otherwise make objects, so the single
// call also shows that the end is tested first.
inline void summoning_end(const stage_held_at &K) {
    struct row {
        const char *name;
        int16_t points;
        uint32_t setter;
    };
    const row rows[] = {{"points -1: action 9", -1, game::F_0606C4EC},
                        {"points 0: standing", 0, game::F_0606AA00}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        summon_rig r(K);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put8(A + act::FRAME, 2);
        r.f.put16(A + 246, (uint16_t)w.points);
        r.run();
        ASSERT_EQ(r.f.calls.size(), 1u) << "no object at the end";
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.setter));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        // A jump out of the routine must first put back the registers it saved and the stack
        // pointer R15, or the setter would return to the caller with them changed.
        for (int n = 8; n <= 15; ++n)
            EXPECT_EQ(gt_hex(r.f.calls[0].r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
    }
}

inline void summoning_children(const stage_held_at &K) {
    // Frame 2: the thrown object (sound 32) and the companion.
    summon_rig r(K);
    // The thrown object is allocated first and gets B1; the companion gets B2.
    r.blocks = {B1, B2};
    r.f.put8(A + act::FRAME, 2);
    r.run();
    const auto alloc = k37_calls_to(r.f, k0::F_06009478);
    ASSERT_EQ(alloc.size(), 2u);
    EXPECT_EQ(gt_hex(alloc[0].r[7]), "0607D306");
    EXPECT_EQ(gt_hex(alloc[1].r[7]), "0607CBDA");
    for (const call_rec &a : alloc) {
        EXPECT_EQ(a.r[4], 0xB0u);
        EXPECT_EQ(a.r[5], 0x210u);
        // The 3 is the answer of the size service, which was asked about 320 bytes, passed on to
        // both allocations.
        EXPECT_EQ(a.r[6], 3u);
    }
    EXPECT_EQ(k37_calls_to(r.f, k0::F_060094F4).at(0).r[4], 320u);
    EXPECT_EQ(k37_calls_to(r.f, k0::F_060082B4).at(0).r[4], 32u);
    EXPECT_EQ(gt_hex(k37_calls_to(r.f, game::F_0606CDB8).at(0).r[4]), gt_hex(B1 + 196));
    EXPECT_EQ(gt_hex(r.f.get32(B1 + 8)), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.get32(B1 + 124)), "01000000");
    // The offset grows with the actor's vertical scale: 0x80 x 0x6A00 is 0x00350000, which puts
    // the object at height 0x008B0000, above the actor.
    EXPECT_EQ(gt_hex(r.f.get32(B1 + 128)), gt_hex(0x00C00000u - 0x80u * 0x6A00u));
    EXPECT_EQ(gt_hex(r.f.get32(B1 + 132)), "00300000");
    EXPECT_EQ(r.f.get16(B1 + 160), 0x1850u);
    // The growth is eight times the stat and is added to the actor's scale: 0x100 + 8 x 255 is
    // 2296. The companion below keeps the plain 0x100.
    EXPECT_EQ(r.f.get16(B1 + 164), 0x100u + 2040u) << "stat 255 adds 2040";
    // One more than the actor's depth bias of 7, while the companion takes the 7 as it is.
    EXPECT_EQ(r.f.get16(B1 + 174), 8u);
    EXPECT_EQ(r.f.get16(B1 + 176), 0u);
    EXPECT_EQ(r.f.get16(B1 + 180), 16u);
    EXPECT_EQ(r.f.get8(B1 + 259), 0x11u);
    EXPECT_EQ(r.f.get8(B1 + 261), 0x22u);
    // The actor keeps the address of the companion, not that of the thrown object.
    EXPECT_EQ(gt_hex(r.f.get32(A + 196)), gt_hex(B2));
    EXPECT_EQ(r.f.get16(B2 + 84), 56u);
    EXPECT_EQ(r.f.get16(B2 + 164), 0x100u);
    EXPECT_EQ(r.f.get16(B2 + 174), 7u);
    const auto stats = k37_calls_to(r.f, game::F_0606F434);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(B1));
    EXPECT_EQ(gt_hex(stats[1].r[5]), gt_hex(B2));
    EXPECT_EQ(r.f.get32(A + act::X), 0x01000000u) << "the actor does not move";

    // Frame 5 mirrored: ahead of the actor toward -X, its stat copy as the tail call.
    summon_rig s(K);
    s.blocks = {B1};
    s.f.put8(A + act::FRAME, 5);
    s.f.put8(A + act::FACING, 1);
    s.run();
    // For facing 1 the offset is subtracted: 0x100 x 0x2400 is 0x00240000, so X becomes
    // 0x00DC0000. The height drops by 0x80 x 0x4000 to 0x00A00000.
    EXPECT_EQ(gt_hex(s.f.get32(B1 + 124)), gt_hex(0x01000000u - 0x100u * 0x2400u));
    EXPECT_EQ(gt_hex(s.f.get32(B1 + 128)), gt_hex(0x00C00000u - 0x80u * 0x4000u));
    // This halfword tells the two throws apart: 256 on frame 5, 0 on frame 2.
    EXPECT_EQ(s.f.get16(B1 + 176), 256u);
    EXPECT_EQ(s.f.get8(B1 + 187), 1u);
    EXPECT_EQ(s.count(k0::F_060082B4), 0u) << "no sound";
    ASSERT_EQ(gt_hex(s.f.calls.back().addr), gt_hex(game::F_0606F434));
    EXPECT_EQ(gt_hex(s.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";

    // A full table at frame 2: no objects, no sound, +196 unchanged; a second tick: nothing at all.
    summon_rig n(K);
    n.f.put8(A + act::FRAME, 2);
    n.f.put32(A + 196, 0x12345678);
    n.run();
    // The second allocation is still tried after the first has failed, so a missing thrown object
    // does not stop the companion from being asked for.
    EXPECT_EQ(n.count(k0::F_06009478), 2u);
    EXPECT_EQ(n.count(k0::F_060082B4), 0u);
    EXPECT_EQ(n.count(game::F_0606CCFC), 0u);
    EXPECT_EQ(gt_hex(n.f.get32(A + 196)), "12345678");
    summon_rig t(K);
    t.blocks = {B1, B2};
    t.f.put8(A + act::FRAME, 2);
    // Blocks are on offer and the frame is right, but the timer is past 0, so not even the size
    // service is asked.
    t.f.put16(A + act::FRAME_TIMER, 1);
    t.run();
    EXPECT_TRUE(t.f.calls.empty());
}

// The summoning's registers while it runs: R8 the size service, R9 and R12 the records searched, R10 the
// allocator, R11 the run's bytes, R13 each new run; the growth G as the halfword of its local word.
inline void summoning_registers(const stage_held_at &K) {
    summon_rig r(K);
    r.blocks = {B1, B2};
    // A small stat whose growth is easy to spot on the stack: 8 x 10 is 80.
    r.f.put8(A + 268, 10);
    r.f.put8(A + act::FRAME, 2);
    r.run();
    for (const call_rec &a : k37_calls_to(r.f, k0::F_06009478)) {
        EXPECT_EQ(gt_hex(a.r[8]), gt_hex(k0::F_060094F4));
        EXPECT_EQ(a.r[9], 0xB0u);
        EXPECT_EQ(gt_hex(a.r[10]), gt_hex(k0::F_06009478));
        EXPECT_EQ(a.r[11], 320u);
        EXPECT_EQ(a.r[12], 0x210u);
        // Reads guest memory after the run has ended, at the stack pointer recorded with the call.
        // It relies on nothing having written over that word in the meantime.
        EXPECT_EQ(r.f.get16(a.r[15]), 80u) << "G = 8 x 10 in the local word";
    }
    const auto stats = k37_calls_to(r.f, game::F_0606F434);
    ASSERT_EQ(stats.size(), 2u);
    // When its stats are copied, each new object's own block must be in R13, so the register has
    // moved on from B1 to B2 between the two calls.
    EXPECT_EQ(gt_hex(stats[0].r[13]), gt_hex(B1));
    EXPECT_EQ(gt_hex(stats[1].r[13]), gt_hex(B2));
    EXPECT_EQ(r.f.get16(B1 + 164), 0x100u + 80u);
}

}  // namespace stage_kind37_cases
