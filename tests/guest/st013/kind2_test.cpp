// The second stage kind: action setters, command recognisers, move-input check and input handlers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st013/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs single entries of the guest module on a made-up actor record at A and checks what each one
// calls and writes. The record starts as 0xEE bytes, so a field that still reads 0xEE was left
// alone. Called routines are stubbed before the run; the fixture logs their address and registers,
// and the log is compared in order. The tests build on one another: setters checked on their own
// in the first test become stubs for the input handlers, and the handlers become stubs for the
// check that chooses among them.
constexpr uint32_t A = 0x060C1000u;
// The 24-byte block that one ground attack fills in and then passes in R5 to F_0606E0E0.
constexpr uint32_t BOX = 0x0609793Cu;

// Holds one fixture for one run. Table tests build a new one per row, so neither the filler nor
// the call log carries over from an earlier row.
struct kind2 {
    guest_fixture f{&st013_module};
    kind2() { f.fill(A, A + 440, 0xEE); }
    // The entries take the actor's address in R4. Fields and stubs have to be in place before this
    // call, since the guest code runs to its end inside it.
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    void stubs(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
    // Keeps the addresses in call order, so comparing the result with a list checks both which
    // routines ran and their sequence.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// A row gives the entry, the calls it makes and the fields it leaves behind. An expected
// 0xEEEEEEEE means that the word must not be written.
TEST(St013Kind2, ActionSetters) {
    struct {
        const char *name;
        uint32_t entry;
        uint32_t gauge_r0;  // the result of the gauge spend (0609C1E2 only)
        std::vector<uint32_t> calls;
        int action, mode, crouch;  // -1: unchanged
        uint32_t motion_word, carry, height;
    } rows[] = {
        {"reaction 184 on the floor",
         0x0609C15A,
         0,
         {game::F_0606C5F0, game::F_0606C612},
         184,
         2,
         0,
         0xEEEEEEEE,
         0,
         0x00123456},
        {"action 161 keeps the carried speed, faces by the pad",
         0x0609C18E,
         0,
         {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E},
         161,
         26,
         0,
         0xEEEEEEEE,
         0xEEEEEEEE,
         0xEEEEEEEE},
        {"action 176 keeps the speeds",
         0x0609C1C0,
         0,
         {game::F_0606C5F0},
         176,
         27,
         0,
         0xEEEEEEEE,
         0xEEEEEEEE,
         0xEEEEEEEE},
        {"action 216 with the gauge spent",
         0x0609C1E2,
         0,
         {game::F_0606D428, game::F_0606C5F0, game::F_0606C612},
         216,
         28,
         1,
         0x00800000,
         0,
         0xEEEEEEEE},
        {"gauge too low: nothing",
         0x0609C1E2,
         1,
         {game::F_0606D428},
         -1,
         -1,
         -1,
         0xEEEEEEEE,
         0xEEEEEEEE,
         0xEEEEEEEE},
        {"only the result's low byte counts",
         0x0609C1E2,
         0x100,
         {game::F_0606D428, game::F_0606C5F0, game::F_0606C612},
         216,
         28,
         1,
         0x00800000,
         0,
         0xEEEEEEEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind2 k;
        k.stubs({game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E});
        // The spend's result decides whether the action starts: 0 lets it go on and 1 stops it.
        // 0x100 also lets it go on, because its low byte is 0.
        k.f.stub_ret(game::F_0606D428, r.gauge_r0);
        // A source value that differs from the filler. The reaction row expects this same number
        // at A + 128, which shows a copy from A + 120; the other rows expect A + 128 untouched.
        k.f.put32(A + 120, 0x00123456);
        k.run(r.entry);
        EXPECT_EQ(k.called(), r.calls);
        for (auto &call : k.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        // The first call asks for 64 in R5. This holds for the refused row too, since the spend is
        // called before anything else is decided.
        if (r.entry == 0x0609C1E2) {
            EXPECT_EQ(k.f.calls[0].r[5], 64u);
        }
        // PR at the last call equals PR at entry, so the routine jumped there and the callee
        // returns straight to the caller.
        if (r.entry == 0x0609C18E) {  // a tail call
            EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr));
        }
        // The -1 of a row turns into the filler byte here, so an unchanged field is checked as
        // strictly as a written one.
        EXPECT_EQ(k.f.get8(A + 86), r.action < 0 ? 0xEEu : (uint32_t)r.action);
        EXPECT_EQ(k.f.get8(A + 263), r.mode < 0 ? 0xEEu : (uint32_t)r.mode);
        EXPECT_EQ(k.f.get8(A + 272), r.crouch < 0 ? 0xEEu : (uint32_t)r.crouch);
        EXPECT_EQ(gt_hex(k.f.get32(A + 156)), gt_hex(r.motion_word));
        EXPECT_EQ(gt_hex(k.f.get32(A + 212)), gt_hex(r.carry));
        EXPECT_EQ(gt_hex(k.f.get32(A + 128)), gt_hex(r.height));
        // A refused action must leave the whole of RAM as it was, not just the six fields compared
        // above.
        if (r.action < 0) k.f.expect_ram_only({});
    }
    // The kind's set-up hook writes its parameter block and scale 1.5 and nothing else.
    kind2 k;
    k.run(0x0609C14C);
    EXPECT_EQ(gt_hex(k.f.get32(A + 208)), "06093BCC");
    // With 0x100 as 1.0, 0x0180 is 1.5.
    EXPECT_EQ(k.f.get16(A + 164), 0x0180u);
    // The ranges exclude their end: two bytes for the scale and four for the block's address.
    k.f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

TEST(St013Kind2, RecognisersStandardFirstThenSlots16And17) {
    kind2 k;
    k.stubs({game::F_0606CE6E, game::F_0606925C});
    k.run(0x0609D1DC);
    ASSERT_EQ(k.called(), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    // Pairs of table address and slot number, in the order in which the calls must come.
    const uint32_t tables[2][2] = {{0x06092F4A, 16}, {0x06092F68, 17}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Skips call 0, the standard recognisers, which take no table here.
        auto &call = k.f.calls[i + 1];
        EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(call.r[5]), gt_hex(tables[i][0]));
        EXPECT_EQ(call.r[6], tables[i][1]);
    }
    EXPECT_EQ(gt_hex(k.f.calls[2].pr), gt_hex(k.f.entry.pr));  // the last step returns to the caller
}

// The rows also fix the bit of two handlers. 0x0C reaches SPECIAL and SECOND, and 0x0E adds
// GROUND, so GROUND is 0x02, which leaves 0x01 for CHOICE.
TEST(St013Kind2, MoveInputCheck) {
    constexpr uint32_t CHOICE = 0x0609D1FE, SPECIAL = 0x0609D562, GROUND = 0x0609D39A, SECOND = 0x0609D4B6;
    struct {
        const char *name;
        uint8_t reaction, bits;
        uint32_t special_r0, ground_r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"pending reaction blocks everything", 1, 0x0F, 0, 0, {}},
        {"all four when none starts", 0, 0x0F, 0, 0, {CHOICE, SPECIAL, GROUND, SECOND}},
        {"special move stops the rest", 0, 0x0F, 1, 0, {CHOICE, SPECIAL}},
        {"a ground attack stops the second set", 0, 0x0E, 0, 1, {SPECIAL, GROUND}},
        {"only R0's low byte stops", 0, 0x0C, 0x100, 0, {SPECIAL, SECOND}},
        {"other bits select nothing", 0, 0xF0, 0, 0, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind2 k;
        // These two get no chosen result; the rows vary R0 only for SPECIAL and GROUND, whose
        // results stop the handlers after them.
        k.stubs({CHOICE, SECOND});
        k.f.stub_ret(SPECIAL, r.special_r0);
        k.f.stub_ret(GROUND, r.ground_r0);
        // Both bytes have to be set, because the filler is neither a clear reaction nor a wanted
        // set of bits.
        k.f.put8(A + 275, r.reaction);
        k.f.put8(A + 273, r.bits);
        k.run(0x0609D5BC);
        EXPECT_EQ(k.called(), r.calls);
        for (auto &call : k.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
    }
    // The check bits are read afresh before each test: a handler that clears them stops the rest.
    kind2 k;
    k.f.stub(CHOICE, [](sh2_ctx &) {});
    // Clears the bits but returns 0, so the result cannot be what stops GROUND and SECOND. Only a
    // fresh read of A + 273 explains their absence.
    k.f.stub(SPECIAL, [&k](sh2_ctx &x) {
        k.f.put8(A + 273, 0);
        x.r[0] = 0;
    });
    k.stubs({GROUND, SECOND});
    k.f.put8(A + 275, 0);
    k.f.put8(A + 273, 0x0F);
    k.run(0x0609D5BC);
    EXPECT_EQ(k.called(), (std::vector<uint32_t>{CHOICE, SPECIAL}));
}

// Directions come from bits 0x00F0 of the held word and buttons from the pressed word. Button 1 is
// tested before 4: 0x0005 with 0x0080 held starts F_0606AF70 alone. A + 187 keeps its filler
// throughout, and 0x0040 and 0x0080 lead to the same stage move.
TEST(St013Kind2, GroundAttacks) {
    // The setter of action 161, run for real in the first test and stubbed here.
    constexpr uint32_t A161 = 0x0609C18E;
    struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t routine;  // 0 = none
        bool box;
    } rows[] = {
        {"no direction, 1", 0x0000, 0x0001, game::F_0606AF70, false},
        {"no direction, 4", 0x0000, 0x0004, game::F_0606AF0C, false},
        {"toward facing 0 with 1 and 4: 162 only", 0x0080, 0x0005, game::F_0606AF70, false},
        {"toward facing 1, 4: the stage move with the box", 0x0040, 0x0004, A161, true},
        {"toward facing 0, 4: the box too", 0x0080, 0x0004, A161, true},
        {"0x20 alone, 1", 0x0020, 0x0001, game::F_0606B058, false},
        {"0x20 alone, 4", 0x0020, 0x0004, game::F_0606AF0C, false},
        {"0xA0, 1", 0x00A0, 0x0001, game::F_0606B058, false},
        {"0xA0, 4: the stage move without a box", 0x00A0, 0x0004, A161, false},
        {"0x10 alone starts nothing", 0x0010, 0x0005, 0, false},
        {"0xC0 starts nothing", 0x00C0, 0x0005, 0, false},
        {"no button", 0x0080, 0x0002, 0, false},
        {"only the direction group of the held word", 0x0F00, 0x0001, game::F_0606AF70, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind2 k;
        k.stubs({game::F_0606AF70, game::F_0606AF0C, game::F_0606B058, A161, game::F_0606E0E0});
        // The block needs its own filler, as it lies outside the actor record.
        k.f.fill(BOX, BOX + 24, 0xEE);
        k.f.put16(A + 418, r.held);
        k.f.put16(A + 420, r.pressed);
        k.run(0x0609D39A);
        std::vector<uint32_t> want;
        if (r.routine) want.push_back(r.routine);
        if (r.box) want.push_back(game::F_0606E0E0);
        EXPECT_EQ(k.called(), want);
        // R0 reports whether an attack started, which is what the move-input check uses to skip
        // the second button set.
        EXPECT_EQ(k.f.c.r[0], r.routine ? 1u : 0u);
        for (auto &call : k.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        if (r.box) {
            EXPECT_EQ(gt_hex(k.f.calls[1].r[5]), gt_hex(BOX));
            // The first four bytes keep the filler, so the code writes from offset 4 on. Halfwords
            // are big-endian: 0xFF, 0xE0 at offset 8 is -32 when read as signed, against 32 at
            // offset 12.
            EXPECT_EQ(k.f.get_bytes(BOX, 24),
                      (std::vector<uint8_t>{0xEE, 0xEE, 0xEE, 0xEE, 0xB8, 0x1A, 0, 8,  0xFF, 0xE0, 0, 0,
                                            0,    32,   0,    8,    0,    8,    0, 32, 0,    0,    0, 0}));
        } else {
            k.f.expect_ram_only({});
        }
    }
}

// The order is held 0x0002, then pressed 1, then pressed 4. The last row holds the other low bits
// and presses 0x0002, which shows that this bit counts only in the held word.
TEST(St013Kind2, SecondButtonSet) {
    struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t routine;
    } rows[] = {
        {"held 0x0002 wins", 0x0002, 0x0005, game::F_0606AED8},
        {"pressed 1", 0x0000, 0x0005, game::F_0606B100},
        {"pressed 4", 0x0000, 0x0004, 0x0609C1C0},
        {"nothing", 0x00FD, 0x0002, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind2 k;
        k.stubs({game::F_0606AED8, game::F_0606B100, 0x0609C1C0});
        k.f.put16(A + 418, r.held);
        k.f.put16(A + 420, r.pressed);
        k.run(0x0609D4B6);
        EXPECT_EQ(k.called(), r.routine ? std::vector<uint32_t>{r.routine} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.routine ? 1u : 0u);
        if (r.routine) {
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
        }
    }
}

// A slot counts as completed only at exactly 1; the value 2 neither fires nor gets cleared. Slot
// 16 is looked at first, and only the slot that fired is reset, so a completed slot 17 survives
// it.
TEST(St013Kind2, SpecialMove) {
    struct {
        const char *name;
        uint16_t changed;
        uint8_t slot16, slot17;
        bool fires;
        uint8_t facing, slot16_after, slot17_after;
    } rows[] = {
        {"no changed 0x1000", 0x0FFF, 1, 1, false, 0xEE, 1, 1},
        {"slot 16 faces 0", 0x1000, 1, 0, true, 0, 0, 0},
        {"both: slot 16 only, slot 17 kept", 0x1000, 1, 1, true, 0, 0, 1},
        {"slot 17 faces 1", 0x1000, 0, 1, true, 1, 0, 0},
        {"neither completed", 0x1000, 2, 0, false, 0xEE, 2, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind2 k;
        // 0xFF is neither a facing nor the filler, so it stays apart from anything the stub can
        // read.
        uint32_t facing_at_call = 0xFF;
        // Reads the facing during the call, which proves that it is stored before the setter runs
        // and not merely by the end.
        k.f.stub(0x0609C1E2, [&](sh2_ctx &) { facing_at_call = k.f.get8(A + 187); });
        k.f.put16(A + 422, r.changed);
        k.f.put8(A + 354, r.slot16);
        k.f.put8(A + 358, r.slot17);
        k.run(0x0609D562);
        EXPECT_EQ(k.f.c.r[0], r.fires ? 1u : 0u);
        EXPECT_EQ(k.f.calls.size(), r.fires ? 1u : 0u);
        if (r.fires) {
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(facing_at_call, r.facing);
        }
        EXPECT_EQ(k.f.get8(A + 187), r.facing);
        EXPECT_EQ(k.f.get8(A + 354), r.slot16_after);
        EXPECT_EQ(k.f.get8(A + 358), r.slot17_after);
    }
}

}  // namespace
