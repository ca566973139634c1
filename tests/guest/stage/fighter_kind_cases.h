// The fighter kind that ST012.BIN has, ST101.BIN has 0x844 higher (its fighter kind B) and ST131.BIN
// 0x1794 higher (its kind B), the same code at a shift: hooks, action setters, checks and motion modes
// (ST012.BIN and ST131.BIN hold the checks and moves as one body, guest/common/stage_held_st012_fighter.cpp;
// ST101.BIN holds its attack and special command checks, the rest is its own).
// The addresses below are ST012.BIN's; each module's test names its module and shift.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

struct stage_fighter_kind {
    const sh2_module *m;
    uint32_t shift;       // the module's address of a model address a is a + shift
    bool r3_jump = true;  // the missile action's last jump goes through R3 (the held body's epilogue)
};

namespace stage_fighter_kind_cases {

constexpr uint32_t A = 0x060C1000u;
// Unlike A, which the test chooses, SPAWN and BOX are addresses the routines use on their own: the
// cases expect them in R4 and R5 without passing them in.
constexpr uint32_t SPAWN = 0x060978D0u;
constexpr uint32_t BOX = 0x0609793Cu;

// Holds one run. The cases make a new one for each row, so no stub, logged call or field carries
// over. The record starts as 0xEE bytes: an expected 0xEE below means the routine did not write
// the field, and a field the test does not set is non-zero.
struct fighter {
    guest_fixture f;
    explicit fighter(const stage_fighter_kind &k) : f(k.m) { f.fill(A, A + 440, 0xEE); }
    // Takes the address as it is in the module, so the caller adds the shift.
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    void stubs(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
    // Stubs that answer R0 = r0 and spoil R4, so that each call's R4 shows the routine set it.
    void spoiling(std::initializer_list<uint32_t> addrs, uint32_t r0 = 0) {
        for (uint32_t a : addrs) f.stub(a, [r0](sh2_ctx &c) { c.r[0] = r0, c.r[4] = 0xDEAD; });
    }
    // Fits only routines whose callees all take the actor in R4; an empty log passes.
    void expect_actor_in_r4() const {
        for (auto &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A)) << gt_hex(k.addr);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// Covers the set-up hook, the dispatcher of checks at 0x0609ADAC and the dispatcher of motions at
// 0x0609AE1A, which can run the first dispatcher after a motion. The checks and motions are
// stubbed here and have their own cases below.
inline void SetUpHookAndDispatchers(const stage_fighter_kind &K) {
    {
        fighter k(K);
        k.run((0x06099FD0u + K.shift));
        EXPECT_EQ(gt_hex(k.f.get32(A + 208)), "06093F4C");
        EXPECT_EQ(k.f.get16(A + 164), 0x0100u);
    }
    // A non-zero byte at +275 blocks everything. The flags at +273 choose the checks; without bit
    // 0x01 the movement check is skipped. A non-zero low byte in R0 ends the run: in the last row
    // the special check answers 0x100, whose low byte is 0, so the dash check still runs, and its
    // 1 keeps the air check from running.
    struct {
        const char *name;
        uint8_t reaction, flags;
        uint32_t special_r0, dash_r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"pending reaction: nothing", 1, 0x0F, 0, 0, {}},
        {"bit 0x10 only: nothing", 0, 0x10, 0, 0, {}},
        {"all, none starts",
         0,
         0x0F,
         0,
         0,
         {(0x0609A81Eu + K.shift), (0x0609ABFCu + K.shift), (0x0609A9DEu + K.shift),
          (0x0609AB76u + K.shift)}},
        {"special starts: stop", 0, 0x0F, 1, 0, {(0x0609A81Eu + K.shift), (0x0609ABFCu + K.shift)}},
        {"special's low byte 0 goes on",
         0,
         0x0E,
         0x100,
         1,
         {(0x0609ABFCu + K.shift), (0x0609A9DEu + K.shift)}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter k(K);
        k.spoiling({(0x0609A81Eu + K.shift), (0x0609AB76u + K.shift)});
        k.spoiling({(0x0609ABFCu + K.shift)}, r.special_r0);
        k.spoiling({(0x0609A9DEu + K.shift)}, r.dash_r0);
        k.f.put8(A + 275, r.reaction);
        k.f.put8(A + 273, r.flags);
        k.run((0x0609ADACu + K.shift));
        EXPECT_EQ(k.called(), r.calls);
        k.expect_actor_in_r4();
    }
    // Modes 26 to 29 have routines of their own, while 25 and 30, on either side of that range, go
    // to game::F_0606943C. An again of 1 runs the checks after the motion and is then cleared; 0
    // and 2 add no call and stay as they are.
    struct {
        uint8_t mode, again;
        std::vector<uint32_t> calls;
    } motions[] = {{26, 0, {(0x0609A206u + K.shift)}},
                   {27, 1, {(0x0609A314u + K.shift), (0x0609ADACu + K.shift)}},
                   {28, 2, {(0x0609A3F8u + K.shift)}},
                   {29, 0, {(0x0609A4E0u + K.shift)}},
                   {25, 1, {game::F_0606943C, (0x0609ADACu + K.shift)}},
                   {30, 0, {game::F_0606943C}}};
    for (auto &r : motions) {
        SCOPED_TRACE(testing::Message() << "mode " << (int)r.mode);
        fighter k(K);
        k.spoiling({(0x0609A206u + K.shift), (0x0609A314u + K.shift), (0x0609A3F8u + K.shift),
                    (0x0609A4E0u + K.shift), game::F_0606943C, (0x0609ADACu + K.shift)});
        k.f.put8(A + 263, r.mode);
        k.f.put8(A + 274, r.again);
        k.run((0x0609AE1Au + K.shift));
        EXPECT_EQ(k.called(), r.calls);
        k.expect_actor_in_r4();
        EXPECT_EQ(k.f.get8(A + 274), r.again == 1 ? 0u : r.again);
    }
}

inline void ReactionStepAndRecognisers(const stage_fighter_kind &K) {
    // In these rows F_0606B144 is called for action 97 or 98 with a non-zero value at +148 and the
    // pressed bit 0x0004. Action 99, a zero at +148 or a pressed word of 1 goes straight to
    // F_06069540. After F_0606B144, a reaction of 184 selects the setter of action 184 and 0 the
    // common step.
    struct {
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {{97, 184, 0xFFFF0000, 4, {game::F_0606B144, (0x0609A042u + K.shift)}},
                {98, 0, 0xFFFF0000, 4, {game::F_0606B144, game::F_06069540}},
                {99, 0, 0xFFFF0000, 4, {game::F_06069540}},
                {96, 0, 0, 4, {game::F_06069540}},
                {96, 3, 0xFFFF0000, 1, {game::F_06069540}}};
    for (auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "action " << (int)r.action << " reaction " << (int)r.reaction);
        fighter k(K);
        k.spoiling({game::F_0606B144});  // the reaction's R4 is the actor again after the call
        k.stubs({(0x0609A042u + K.shift), game::F_06069540});
        k.f.put8(A + 86, r.action);
        k.f.put8(A + 275, r.reaction);
        k.f.put32(A + 148, r.ax);
        k.f.put16(A + 420, r.pressed);
        k.run((0x0609AE78u + K.shift));
        EXPECT_EQ(k.called(), r.calls);
        // The last call is a jump: PR still holds the caller's return address.
        EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr));
        EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(A));
    }
    fighter k(K);
    k.stubs({game::F_0606CE6E, game::F_0606925C});
    k.run((0x0609A7D0u + K.shift));
    // Pairs of table address and slot number. SpecialCommandCheck tests these same slots; 11 is
    // left out. Each call is compared by position, so the order counts.
    const uint32_t tables[][2] = {{0x06092CBC, 8},  {0x06092CD4, 9},  {0x06092CEC, 10}, {0x06092E96, 12},
                                  {0x06092EAE, 13}, {0x06092D3A, 14}, {0x06092D2E, 15}};
    // An assertion, so that a log of another length ends the function before the loop indexes it.
    ASSERT_EQ(k.f.calls.size(), 8u);
    EXPECT_EQ(k.f.calls[0].addr, game::F_0606CE6E);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(k.f.calls[i + 1].addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(k.f.calls[i + 1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.calls[i + 1].r[5]), gt_hex(tables[i][0]));
        EXPECT_EQ(k.f.calls[i + 1].r[6], tables[i][1]);
    }
}

// Each setter in the table stores its action and mode, clears +272 and calls F_0606C5F0, then
// F_0606C612. The two leap setters call F_0606C62E first and leave +212 alone; the others store 0
// there. Speeds are signed: 0xFFFB0000 at +140 is -0x50000, which is upward, as LeapMotion adds it
// to a height that gets smaller on the way up.
inline void ActionSetters(const stage_fighter_kind &K) {
    struct {
        uint32_t entry;
        bool carry;
        uint8_t action, mode;
        uint32_t vx, vh, ax, ah, carried, height;
    } rows[] = {
        {(0x06099FDEu + K.shift), false, 23, 19, 0x40000, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0, 0xEEEEEEEE},
        {(0x0609A010u + K.shift), false, 24, 19, 0xFFFE0000, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0,
         0xEEEEEEEE},
        {(0x0609A042u + K.shift), false, 184, 2, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0,
         0x00500000},
        {(0x0609A076u + K.shift), true, 216, 26, 0x50000, 0xFFFB0000, 0xFFFFC000, 0x4000, 0xEEEEEEEE,
         0xEEEEEEEE},
        {(0x0609A0BCu + K.shift), true, 217, 26, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, 0xEEEEEEEE,
         0xEEEEEEEE},
        {(0x0609A140u + K.shift), false, 218, 27, 0x40000, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0, 0xEEEEEEEE},
        {(0x0609A172u + K.shift), false, 219, 28, 0x40000, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0, 0xEEEEEEEE},
        {(0x0609A1A4u + K.shift), false, 220, 2, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0,
         0xEEEEEEEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        fighter k(K);
        k.spoiling({game::F_0606C62E, game::F_0606C5F0, game::F_0606C612});
        // Of these rows, only the setter of action 184 copies this value to the height at +128.
        k.f.put32(A + 120, 0x00500000);
        k.run(r.entry);
        std::vector<uint32_t> want;
        if (r.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        EXPECT_EQ(k.called(), want);
        k.expect_actor_in_r4();
        EXPECT_EQ(k.f.get8(A + 86), r.action);
        EXPECT_EQ(k.f.get8(A + 263), r.mode);
        EXPECT_EQ(k.f.get8(A + 272), 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(k.f.get32(A + 140)), gt_hex(r.vh));
        EXPECT_EQ(gt_hex(k.f.get32(A + 148)), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(k.f.get32(A + 152)), gt_hex(r.ah));
        EXPECT_EQ(gt_hex(k.f.get32(A + 212)), gt_hex(r.carried));
        EXPECT_EQ(gt_hex(k.f.get32(A + 128)), gt_hex(r.height));
    }
    // The setter of action 221 first calls F_0606D428 with 64 in R5. An answer of 1 refuses: the
    // log ends there, and action and mode keep 0xEE. An answer of 0 goes on to action 221, mode 29
    // and the two usual calls, three in all.
    for (uint32_t refused : {0u, 1u}) {
        SCOPED_TRACE(refused ? "too few points" : "points spent");
        fighter k(K);
        k.stubs({game::F_0606C5F0, game::F_0606C612});
        k.f.stub_ret(game::F_0606D428, refused);
        k.run((0x0609A1D0u + K.shift));
        EXPECT_EQ(k.f.calls[0].r[5], 64u);
        EXPECT_EQ(k.f.get8(A + 86), refused ? 0xEEu : 221u);
        EXPECT_EQ(k.f.get8(A + 263), refused ? 0xEEu : 29u);
        EXPECT_EQ(k.f.calls.size(), refused ? 1u : 3u);
    }
}

// The rows fix the order of the tests. Held 0x0090 starts the jump rather than a walk, but in
// action 25 the jump bit is passed over. Direction 0x0040 belongs to facing 1 and 0x0080 to facing
// 0: the direction already faced walks, the other turns, and with both held (0x00C0) the turn
// wins. The check stores the new facing itself, since the starters are stubs.
inline void BasicMovementCheck(const stage_fighter_kind &K) {
    struct {
        const char *name;
        uint16_t held;
        uint8_t action, facing, stance;
        uint32_t starter;
        uint8_t facing_after;
    } rows[] = {
        {"0x2000 whatever the action", 0x2000, 24, 0, 1, game::F_0606C25C, 0},
        {"0x0012: 42", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"0x0032: 42", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"0x0022: 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"0x0002: 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump held in the jump: turn", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"0x00C0 standing: turn", 0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {"0x0090: jump first", 0x0090, 16, 0, 0, game::F_0606AB4E, 0},
        {"stance-1 turn", 0x0080, 16, 1, 1, game::F_0606AAF4, 0},
        {"walking, 0x0020: stance down", 0x0020, 22, 0, 0, game::F_0606AA5C, 0},
        {"stance up", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"action 21 in stance 1: no stance up", 0x0000, 21, 0, 1, 0, 0},
        {"walk from action 1", 0x0080, 1, 0, 0, game::F_0606AB1C, 0},
        {"walk facing 1", 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
        {"walking, nothing: stop", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking, 0x0040 facing 0: turn", 0x0040, 22, 0, 0, game::F_0606AAAC, 1},
        {"facing 2 never turns or walks", 0x00C0, 16, 2, 0, 0, 2},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter k(K);
        k.stubs({game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4, game::F_0606AB4E,
                 game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
                 game::F_0606AA00});
        k.f.put16(A + 418, r.held);
        k.f.put8(A + 86, r.action);
        k.f.put8(A + 187, r.facing);
        k.f.put8(A + 272, r.stance);
        k.run((0x0609A81Eu + K.shift));
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        if (r.starter) {
            EXPECT_EQ(gt_hex(k.f.calls[0].pr), gt_hex(k.f.entry.pr));
        }
        EXPECT_EQ(k.f.get8(A + 187), r.facing_after);
    }
}

inline void DashAttackAndAirChecks(const stage_fighter_kind &K) {
    // Slots 2 and 3 ask for a dash with facing 0 and 1, slot 4 for a step back. Action 23 passes
    // over slots 2 and 3; action 24 ignores slot 4 but accepts slot 2. Only the slot that is used
    // is cleared: with 2 and 3 both set, 3 stays 1. With no usable slot, the pressed and held
    // words pick the attack. A facing of -1 means the byte was not written.
    struct {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        uint32_t starter;
        int facing;
        uint8_t s2_after, s3_after, s4_after;
    } rows[] = {
        {"dashing: slots 2, 3 untouched, slot 4 backs off", 23, 1, 1, 1, 0, 0, (0x0609A010u + K.shift), -1, 1,
         1, 0},
        {"back-step: slot 2 dashes", 24, 1, 0, 1, 0, 0, (0x06099FDEu + K.shift), 0, 0, 0, 1},
        {"back-step: slot 4 ignored, attack", 24, 0, 0, 1, 0, 1, game::F_0606AF70, -1, 0, 0, 1},
        {"slots 2 and 3: slot 2 wins", 16, 1, 1, 0, 0, 0, (0x06099FDEu + K.shift), 0, 0, 1, 0},
        {"slot 3 faces 1", 16, 0, 1, 0, 0, 0, (0x06099FDEu + K.shift), 1, 0, 0, 0},
        {"both attack bits, no direction: 162", 16, 0, 0, 0, 0, 5, game::F_0606AF70, -1, 0, 0, 0},
        {"0x0004, no direction: 160", 16, 0, 0, 0, 0, 4, game::F_0606AF0C, -1, 0, 0, 0},
        {"forward 0x0001: 163", 16, 0, 0, 0, 0x40, 1, game::F_0606AFA2, -1, 0, 0, 0},
        {"0x00C0 with 0x0004: nothing", 16, 0, 0, 0, 0xC0, 4, 0, -1, 0, 0, 0},
        {"0x00A0 with 0x0001: 170", 16, 0, 0, 0, 0xA0, 1, game::F_0606B058, -1, 0, 0, 0},
        {"0x0020 with 0x0004: 168", 16, 0, 0, 0, 0x20, 4, game::F_0606AFD4, -1, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter k(K);
        k.stubs({(0x06099FDEu + K.shift), (0x0609A010u + K.shift), game::F_0606AF70, game::F_0606AF0C,
                 game::F_0606AFA2, game::F_0606AF3E, game::F_0606B058, game::F_0606AFD4, game::F_0606E0E0});
        k.f.put8(A + 86, r.action);
        k.f.put8(A + 298, r.s2);
        k.f.put8(A + 302, r.s3);
        k.f.put8(A + 306, r.s4);
        k.f.put16(A + 418, r.held);
        k.f.put16(A + 420, r.pressed);
        k.run((0x0609A9DEu + K.shift));
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        // A 1 tells the dispatcher at 0x0609ADAC to stop; 0 lets it try the next check.
        EXPECT_EQ(k.f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(k.f.get8(A + 187), r.facing < 0 ? 0xEEu : (uint32_t)r.facing);
        EXPECT_EQ(k.f.get8(A + 298), r.s2_after);
        EXPECT_EQ(k.f.get8(A + 302), r.s3_after);
        EXPECT_EQ(k.f.get8(A + 306), r.s4_after);
    }
    {
        SCOPED_TRACE("action 161 and its box");
        fighter k(K);
        k.stubs({game::F_0606AF3E, game::F_0606E0E0});
        // The fill shows the limits of the write: the first four and last four bytes keep 0x77,
        // and only the 20 bytes from BOX + 4 are set.
        k.f.fill(BOX, BOX + 28, 0x77);
        k.f.put8(A + 86, 16);
        k.f.put8(A + 298, 0);
        k.f.put8(A + 302, 0);
        k.f.put8(A + 306, 0);
        k.f.put16(A + 418, 0x80);
        k.f.put16(A + 420, 4);
        k.run((0x0609A9DEu + K.shift));
        ASSERT_EQ(k.called(), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
        EXPECT_EQ(gt_hex(k.f.calls[1].r[5]), gt_hex(BOX));
        EXPECT_EQ(
            k.f.get_bytes(BOX, 28),
            (std::vector<uint8_t>{0x77, 0x77, 0x77, 0x77, 0xB8, 26, 0, 8, 0xFF, 0xF8, 0,    0,    0,   24, 0,
                                  8,    0,    8,    0,    32,   0,  0, 0, 0,    0x77, 0x77, 0x77, 0x77}));
    }
    // Held 0x0002 decides first: it picks F_0606AED8 although both attack bits are pressed.
    // Otherwise 0x0001 wins over 0x0004, as 5 with 0x0080 gives F_0606B100, and 0x0004 alone
    // depends on 0x0020 being held. A pressed word of 2 starts nothing.
    struct {
        uint16_t held, pressed;
        uint32_t starter;
    } air[] = {{0x0002, 5, game::F_0606AED8}, {0x0020, 1, game::F_0606B100}, {0x0020, 4, game::F_0606B0DE},
               {0x0080, 5, game::F_0606B100}, {0x0000, 4, game::F_0606B0BC}, {0x0020, 2, 0}};
    for (auto &r : air) {
        SCOPED_TRACE(testing::Message() << "air, held " << r.held << " pressed " << r.pressed);
        fighter k(K);
        k.stubs({game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC});
        k.f.put16(A + 418, r.held);
        k.f.put16(A + 420, r.pressed);
        k.run((0x0609AB76u + K.shift));
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.starter ? 1u : 0u);
    }
}

inline void SpecialCommandCheck(const stage_fighter_kind &K) {
    // In the pairs 8 and 9, 12 and 13, 14 and 15, the even slot sets facing 0 and the odd one
    // facing 1; slots 1 and 10 leave it. Bit 0x0001 leaps for 8 or 9 and rushes for 12 or 13,
    // while 0x0004 picks the long forms for 9 and 12. When two slots qualify, 8 comes before 12
    // and 14. Slot 1 needs no bit at all.
    struct {
        const char *name;
        uint16_t changed;
        std::vector<int> slots;  // completed
        uint32_t setter;
        int facing;
        int cleared;  // the slot cleared, -1 none
    } rows[] = {
        {"slot 8 without a bit: nothing", 0, {8}, 0, -1, -1},
        {"slot 1 with nothing changed: 46", 0, {1, 8}, game::F_0606C55E, -1, 1},
        {"slots 8 and 12, bit 1: leap", 0x0001, {8, 12}, (0x0609A076u + K.shift), 0, 8},
        {"slot 9, bit 1", 0x0001, {9}, (0x0609A076u + K.shift), 1, 9},
        {"slot 13, bit 1: rush", 0x0001, {13}, (0x0609A140u + K.shift), 1, 13},
        {"slot 14 only, 0x0005: 220", 0x0005, {14}, (0x0609A1A4u + K.shift), 0, 14},
        {"slots 8 and 14, 0x0005: leap first", 0x0005, {8, 14}, (0x0609A076u + K.shift), 0, 8},
        {"slot 15, bit 4", 0x0004, {15}, (0x0609A1A4u + K.shift), 1, 15},
        {"slot 9, bit 4: long leap", 0x0004, {9}, (0x0609A0BCu + K.shift), 1, 9},
        {"slot 12, bit 4: long rush", 0x0004, {12}, (0x0609A172u + K.shift), 0, 12},
        {"slot 10, 0x1000: missile, facing kept", 0x1000, {10}, (0x0609A1D0u + K.shift), -1, 10},
        {"slot 10 without 0x1000", 0x0001, {10}, 0, -1, -1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter k(K);
        k.stubs({game::F_0606C55E, (0x0609A076u + K.shift), (0x0609A140u + K.shift), (0x0609A1A4u + K.shift),
                 (0x0609A0BCu + K.shift), (0x0609A172u + K.shift)});
        // The missile setter answers 0 here, yet the check must return 1, so its R0 can't simply
        // be the setter's answer.
        k.f.stub_ret((0x0609A1D0u + K.shift), 0);
        // Slot s has its flag at 290 + 4 * s, so slot 8 is at +322. The tested flags are cleared
        // first because the background is non-zero.
        for (int s : {1, 8, 9, 10, 12, 13, 14, 15}) k.f.put8(A + 290 + 4 * s, 0);
        for (int s : r.slots) k.f.put8(A + 290 + 4 * s, 1);
        k.f.put16(A + 422, r.changed);
        k.run((0x0609ABFCu + K.shift));
        EXPECT_EQ(k.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.setter ? 1u : 0u);
        EXPECT_EQ(k.f.get8(A + 187), r.facing < 0 ? 0xEEu : (uint32_t)r.facing);
        // The used slot goes to 0. The row's other slots stay at 1, so a command that lost, or
        // lacked its button, is still completed afterwards.
        for (int s : r.slots) EXPECT_EQ(k.f.get8(A + 290 + 4 * s), s == r.cleared ? 0u : 1u) << "slot " << s;
    }
}

inline void LeapMotion(const stage_fighter_kind &K) {
    // Each row is one tick. While rising, the X speed takes its acceleration first and then moves
    // the actor: 0x20000 - 0x8000 = 0x18000, so X ends at 0x01018000. A speed of 0 stays 0 even
    // with a positive acceleration, and a negative one becomes 0. On frame 5 the falling speed
    // grows by 0x3000 to 0x13000 and the height becomes 0x1FF000 + 0x13000 = 0x212000, past the
    // floor at 0x200000.
    struct {
        const char *name;
        uint8_t frame, landings, length;
        int8_t end;
        uint32_t vx, ax, vh, height, floor;
        uint32_t x_after, vx_after, vh_after, height_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"frame 2, ended: stands",
         2,
         0,
         0,
         1,
         0x10000,
         0,
         0,
         0x100000,
         0x200000,
         0x01000000,
         0x10000,
         0,
         0x100000,
         {game::F_0606AA00}},
        {"rising, slowing",
         3,
         0,
         0,
         0,
         0x20000,
         0xFFFF8000,
         0xFFFE0000,
         0x100000,
         0x200000,
         0x01018000,
         0x18000,
         0xFFFE0000,
         0xE0000,
         {}},
        {"rising with speed 0 stays",
         3,
         0,
         0,
         0,
         0,
         0x8000,
         0xFFFE0000,
         0x100000,
         0x200000,
         0x01000000,
         0,
         0xFFFE0000,
         0xE0000,
         {}},
        {"rising, negative speed to 0",
         4,
         0,
         0,
         0,
         0xFFFF0000,
         0,
         0xFFFE0000,
         0x100000,
         0x200000,
         0x01000000,
         0,
         0xFFFE0000,
         0xE0000,
         {}},
        {"falling past the floor, frame not held: no landing",
         5,
         0,
         4,
         0,
         0x10000,
         0,
         0x10000,
         0x1FF000,
         0x200000,
         0x01000000,
         0x10000,
         0x13000,
         0x212000,
         {}},
        {"landing on a held frame",
         5,
         0,
         255,
         0,
         0x10000,
         0,
         0x10000,
         0x1FF000,
         0x200000,
         0x01000000,
         0x10000,
         0x13000,
         0x200000,
         {game::F_0607862C}},
        {"landed once already",
         6,
         1,
         255,
         0,
         0x10000,
         0,
         0x10000,
         0x1FF000,
         0x200000,
         0x01000000,
         0x10000,
         0x10000,
         0x1FF000,
         {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter k(K);
        k.stubs({game::F_0606AA00, game::F_0607862C});
        k.f.fill(SPAWN, SPAWN + 64, 0x77);
        k.f.put8(A + 87, r.frame);
        k.f.put8(A + 282, r.landings);
        // A length of 255 is the held frame that lets the landing through; with 4 the actor falls
        // past the floor and no landing is called.
        k.f.put8(A + 92, r.length);
        k.f.put8(A + 88, (uint8_t)r.end);
        k.f.put8(A + 187, 0);
        k.f.put32(A + 124, 0x01000000);
        k.f.put32(A + 136, r.vx);
        k.f.put32(A + 148, r.ax);
        k.f.put32(A + 140, r.vh);
        // Zero here means that the 0x3000 gained in the falling rows does not come from this
        // field.
        k.f.put32(A + 152, 0);
        k.f.put32(A + 128, r.height);
        k.f.put32(A + 120, r.floor);
        k.run((0x0609A206u + K.shift));
        EXPECT_EQ(k.called(), r.calls);
        EXPECT_EQ(gt_hex(k.f.get32(A + 124)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + 140)), gt_hex(r.vh_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + 128)), gt_hex(r.height_after));
        // Landing puts the height back on the floor but keeps the falling speed of 0x13000. The
        // frame moves on, its timer restarts and the count at +282 becomes 1. The last row starts
        // with that count, and its speed and height stay as they were.
        if (!r.calls.empty() && r.calls[0] == game::F_0607862C) {
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(SPAWN));
            EXPECT_EQ(k.f.get8(A + 87), r.frame + 1u);
            EXPECT_EQ(k.f.get16(A + 84), 0u);
            EXPECT_EQ(k.f.get8(A + 282), 1u);
            EXPECT_EQ(gt_hex(k.f.get32(SPAWN + 8)), "00200000");
            EXPECT_EQ(k.f.get8(SPAWN + 55), 0u);
            EXPECT_EQ(k.f.get8(SPAWN + 16), 0x77u) << "the leap leaves the speeds of the record alone";
        }
    }
}

inline void RushMotion(const stage_fighter_kind &K) {
    // Moving adds or subtracts the speed at +136 by the facing: 0x01000000 becomes 0x01020000 or
    // 0x00FE0000. Mode 27 moves on frames 1 and 5 but not on 0 or 8, and with the timer at 2 it
    // moves without spawning. Mode 28 moves on 8 and 13 but not on 16, and spawns on 13 but not on
    // 8, though both rows have timer 0.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing;
        uint16_t timer;
        int8_t end;
        bool moves, spawns;
    } rows[] = {
        {"27, frame 1, first tick: moves and spawns", (0x0609A314u + K.shift), 1, 0, 0, 0, true, true},
        {"27, frame 5, later tick: moves only", (0x0609A314u + K.shift), 5, 0, 2, 0, true, false},
        {"27, frame 8: nothing", (0x0609A314u + K.shift), 8, 0, 0, 0, false, false},
        {"27, frame 0: nothing", (0x0609A314u + K.shift), 0, 0, 0, 0, false, false},
        {"28, frame 8: moves", (0x0609A3F8u + K.shift), 8, 1, 0, 0, true, false},
        {"28, frame 13: spawns (facing 1)", (0x0609A3F8u + K.shift), 13, 1, 0, 0, true, true},
        {"28, frame 16: nothing", (0x0609A3F8u + K.shift), 16, 0, 0, 0, false, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter k(K);
        k.stubs({game::F_0606AA00, game::F_06077FFC});
        k.f.fill(SPAWN, SPAWN + 64, 0x77);
        k.f.put8(A + 87, r.frame);
        k.f.put8(A + 187, r.facing);
        k.f.put16(A + 84, r.timer);
        k.f.put8(A + 88, (uint8_t)r.end);
        k.f.put32(A + 124, 0x01000000);
        k.f.put32(A + 136, 0x20000);
        k.f.put16(A + 164, 0x0100);
        k.run(r.entry);
        EXPECT_EQ(gt_hex(k.f.get32(A + 124)),
                  gt_hex(r.moves ? (r.facing ? 0x00FE0000u : 0x01020000u) : 0x01000000u));
        EXPECT_EQ(k.called(), r.spawns ? std::vector<uint32_t>{game::F_06077FFC} : std::vector<uint32_t>{});
        if (r.spawns) {
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(SPAWN));
            EXPECT_EQ(gt_hex(k.f.calls[0].pr), gt_hex(k.f.entry.pr));
            EXPECT_EQ(k.f.get32(SPAWN + 16), 0u);
            EXPECT_EQ(k.f.get32(SPAWN + 36), 0u);
            // The actor's 0x0100 at +164 comes out as 0x0200 here, and the facing at +55 is the
            // opposite of the actor's.
            EXPECT_EQ(k.f.get16(SPAWN + 42), 0x0200u);
            EXPECT_EQ(k.f.get16(SPAWN + 50), 128u);
            EXPECT_EQ(k.f.get8(SPAWN + 52), 65u);
            EXPECT_EQ(k.f.get8(SPAWN + 54), 0u);
            EXPECT_EQ(k.f.get8(SPAWN + 55), 1u - r.facing);
        }
    }
    // The end of mode 27 does more than stand. It stores 1 at +274, the value with which the
    // motion dispatcher also runs the checks, and 7 at +273, the flags that choose them. The frame
    // byte still holds 0xEE here, so the end does not depend on a valid frame.
    fighter k(K);
    k.stubs({game::F_0606AA00});
    k.f.put8(A + 88, 1);
    k.run((0x0609A314u + K.shift));
    EXPECT_EQ(k.called(), std::vector<uint32_t>{game::F_0606AA00});
    EXPECT_EQ(k.f.get8(A + 274), 1u);
    EXPECT_EQ(k.f.get8(A + 273), 7u);
}

inline void MissileMotion(const stage_fighter_kind &K) {
    constexpr uint32_t M1 = 0x060C4000u, COMP = 0x060C5000u, M2 = 0x060C6000u;
    // Mode 29 acts on frames 2 and 5 while the timer is 0. Frame 2 makes the missile and then a
    // companion, frame 5 the second missile alone. At the end the sign of the word at +246
    // decides: 0 stands, -24 goes to F_0606C4EC instead.
    struct {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        int8_t end;
        int16_t points;
        std::vector<uint32_t> objects;  // what the allocator gives, in order
        std::vector<uint32_t> tail;     // the last calls
    } rows[] = {
        {"ended: stands", 2, 0, 0, 1, 0, {}, {game::F_0606AA00}},
        {"ended in debt: action 9", 2, 0, 0, 1, -24, {}, {game::F_0606C4EC}},
        {"frame 2, later tick: nothing", 2, 0, 1, 0, 0, {}, {}},
        {"frame 2: missile, sound, companion",
         2,
         0,
         0,
         0,
         0,
         {M1, COMP},
         {game::F_0606CDB8, game::F_0606F434}},
        {"frame 2, no blocks: nothing written", 2, 0, 0, 0, 0, {0, 0}, {}},
        {"frame 5: the second missile", 5, 1, 0, 0, 0, {M2}, {game::F_0606F434}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter k(K);
        size_t next = 0;
        k.stubs({game::F_0606AA00, game::F_0606C4EC, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                 game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4});
        // Rounds a size in bytes up to blocks of 128: 320 gives 447 / 128 = 3, the count expected
        // in R6 of the allocation.
        k.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // Hands out the row's objects one by one, then 0. The captures are by reference so that
        // next advances from one allocation to the following one.
        k.f.stub(k0::F_06009478,
                 [&](sh2_ctx &c) { c.r[0] = next < r.objects.size() ? r.objects[next++] : 0; });
        for (uint32_t o : {M1, COMP, M2}) k.f.fill(o, o + 320, 0xEE);
        k.f.put8(A + 87, r.frame);
        k.f.put8(A + 187, r.facing);
        k.f.put16(A + 84, r.timer);
        k.f.put8(A + 88, (uint8_t)r.end);
        k.f.put16(A + 246, (uint16_t)r.points);
        k.f.put8(A + 268, 3);
        k.f.put16(A + 164, 0x0100);
        k.f.put16(A + 166, 32);
        k.f.put16(A + 168, 64);
        k.f.put32(A + 124, 0x01000000);
        k.f.put32(A + 128, 0x00800000);
        k.f.put16(A + 174, 7);
        k.run((0x0609A4E0u + K.shift));
        std::vector<uint32_t> calls = k.called();
        // Takes as many calls from the end as the row lists, or the whole log if that is shorter.
        // An empty tail asks nothing of the log; those rows rely on the checks below.
        std::vector<uint32_t> last(calls.end() - std::min(calls.size(), r.tail.size()), calls.end());
        EXPECT_EQ(last, r.tail);
        int sounds = 0;
        for (auto &c : k.f.calls) sounds += c.addr == k0::F_060082B4 && c.r[4] == 32;
        // The call with 32 goes with the first missile only; the second missile and a refused
        // block make none.
        EXPECT_EQ(sounds, r.frame == 2 && !r.objects.empty() && r.objects[0] != 0 ? 1 : 0);
        for (auto &c : k.f.calls)
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 3u);
            }
        if (K.r3_jump && r.frame == 5 && !r.objects.empty()) {
            EXPECT_EQ(gt_hex(k.f.calls.back().r[3]), gt_hex(game::F_0606F434))
                << "the epilogue jumps through R3";
        }
        // With no first object, the actor's +196, where frame 2 stores the companion, must keep
        // its background.
        if (r.objects.empty() || r.objects[0] == 0) {
            EXPECT_EQ(k.f.get32(A + 196), 0xEEEEEEEEu);
            continue;
        }
        const uint32_t m = r.objects[0];
        // Both missiles share these fields: +164 is the actor's 0x0100 plus 0x18, and +174 is its
        // 7 plus 1.
        EXPECT_EQ(k.f.get16(m + 160), 0x1850u);
        EXPECT_EQ(k.f.get16(m + 164), 0x0118u);
        EXPECT_EQ(k.f.get16(m + 174), 8u);
        EXPECT_EQ(gt_hex(k.f.get32(m + 8)), gt_hex(A));
        // The first missile starts at the actor's X and 0x1A8000 above it, at 0x00658000. The
        // actor keeps the companion, not the missile, at +196. The companion takes +164 and +174
        // unchanged, without the missile's additions.
        if (m == M1) {
            EXPECT_EQ(gt_hex(k.f.get32(m + 124)), "01000000");
            EXPECT_EQ(gt_hex(k.f.get32(m + 128)), gt_hex(0x00800000u - 0x1A8000u));
            EXPECT_EQ(k.f.get16(m + 176), 0u);
            EXPECT_EQ(gt_hex(k.f.get32(A + 196)), gt_hex(COMP));
            EXPECT_EQ(k.f.get16(COMP + 84), 56u);
            EXPECT_EQ(k.f.get16(COMP + 164), 0x0100u);
            EXPECT_EQ(k.f.get16(COMP + 174), 7u);
        } else {
            // With facing 1 the second missile starts at a smaller X, 0x01000000 - 0x48000 =
            // 0x00FB8000. It is also lower than the first: 0x100000 above the actor instead of
            // 0x1A8000.
            EXPECT_EQ(gt_hex(k.f.get32(m + 124)), gt_hex(0x01000000u - 0x48000u));
            EXPECT_EQ(gt_hex(k.f.get32(m + 128)), gt_hex(0x00800000u - 0x100000u));
            EXPECT_EQ(k.f.get16(m + 176), 256u);
        }
    }
}

}  // namespace stage_fighter_kind_cases
