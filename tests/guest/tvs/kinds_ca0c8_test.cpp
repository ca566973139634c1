// Fighter kinds 060CA0C8 and 060CB4F0 at TVS.BIN's addresses, every case run for both kinds (the second
// block 0x1428 higher, its calls into its own block moved with it): the set-ups, the move starters, the
// command routine, the check routines of bits 1, 3 and 2, the check runner, the action runner and the
// frame routine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;

// The engine's routines the kinds call, at TVS.BIN's addresses.
constexpr uint32_t KEEP = 0x0606DAFE, RESET = 0x0606DAC0, CLEAR = 0x0606DAE2, FACE = 0x0606DB3E,
                   SPEND = 0x0606E8F8, BOX = 0x0606F5B0, SHAKE = 0x0607053C, COMMON_SEQ = 0x0606E33E,
                   MATCH = 0x06069430, SHARED_MODES = 0x0606A90C, DISPATCH = 0x0606AA10;
constexpr uint32_t A160 = 0x0606C3DC, A161 = 0x0606C40E, A162 = 0x0606C440, A163 = 0x0606C472,
                   A170 = 0x0606C528, A176 = 0x0606C58C, A178 = 0x0606C5D0, A179 = 0x0606C5F2,
                   A192 = 0x0606C614;
constexpr uint32_t BOX_REQUEST = 0x060E2390, SHAKE_RECORD = 0x060E2304;

// Kind 060CA0C8's entries; kind 060CB4F0's lie `d` higher.
constexpr uint32_t S23 = 0x060C8CAE, S24 = 0x060C8CE0, S184 = 0x060C8D0E, S168 = 0x060C8D42,
                   S217 = 0x060C8D7A, S216 = 0x060C8DAC, S219 = 0x060C8E0C, S218 = 0x060C8E44,
                   S221 = 0x060C8E7C, S220 = 0x060C8EB4, S222 = 0x060C8EEC;
constexpr uint32_t MODES[5] = {0x060C8F26, 0x060C9008, 0x060C9124, 0x060C9256, 0x060C936C};
constexpr uint32_t COMMAND = 0x060C94F0, BIT0 = 0x060C9536, BIT1 = 0x060C96E4, BIT3 = 0x060C9856,
                   BIT2 = 0x060C98EC, CHECKS = 0x060C9A24, ACTIONS = 0x060C9A88, FRAME = 0x060C9B58;

struct kind {
    const char *name;
    uint32_t d, setup, params;
    uint16_t scale;
};
constexpr kind KINDS[] = {{"kind 060CA0C8", 0, 0x060CA0C8, 0x060D87F8, 0x0180},
                          {"kind 060CB4F0", 0x1428, 0x060CB4F0, 0x060D8578, 0x0200}};

std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}
const call_rec *call_of(const guest_fixture &f, uint32_t a) {
    for (const call_rec &c : f.calls)
        if (c.addr == a) return &c;
    return nullptr;
}

// An address of kind 060CA0C8's block moved to the kind's; the engine's stay.
uint32_t at(const kind &k, uint32_t a) {
    return a >= 0x060C8CAEu && a < 0x060CA0D6u ? a + k.d : a;
}

// The set-ups: the kind's parameter block and scale, R0 = 164, nothing called.
TEST(TvsKindsCa0c8, SetUp) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        f.c.r[4] = F;
        f.run(k.setup);
        EXPECT_EQ(f.get32(F + 208), k.params);
        EXPECT_EQ(f.get16(F + 164), k.scale);
        EXPECT_EQ(f.c.r[0], 164u);
        EXPECT_TRUE(f.calls.empty());
    }
}

// The starters: the momentum first where the move keeps it, the reset and the speed clear (their return
// points in the kind's own block), the action, mode and posture 0, the move's fields, and the end (a
// return with R0, or the facing from the pad).
TEST(TvsKindsCa0c8, Starters) {
    constexpr uint32_t NONE = 0xA5A5A5A5u;
    struct {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
        uint32_t vx;
        bool keep, carry_cleared, facing;
        uint32_t r0;
    } rows[] = {
        {"23, dash 4.0", S23, 23, 19, 0x40000, false, true, false, 212},
        {"24, back step -2.0", S24, 24, 19, 0xFFFE0000u, false, false, false, 136},
        {"184 onto the ground", S184, 184, 2, NONE, false, true, false, 212},
        {"168 at 4.0", S168, 168, 26, 0x40000, true, false, true, 0},
        {"217", S217, 217, 27, NONE, true, false, true, 0},
        {"216", S216, 216, 28, NONE, true, false, true, 0},
        {"219 at 8.0", S219, 219, 29, 0x80000, true, false, true, 0},
        {"218 at 8.0", S218, 218, 29, 0x80000, true, false, true, 0},
        {"221 at 8.0", S221, 221, 29, 0x80000, true, false, true, 0},
        {"220 at 8.0", S220, 220, 29, 0x80000, true, false, true, 0},
    };
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&tvs_module);
            for (uint32_t a : {KEEP, RESET, CLEAR, FACE}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
            f.put32(F + 136, 0x5555);
            f.put32(F + 212, 0x1234);
            f.put32(F + 120, 0x00700000);
            f.put32(F + 128, 0x00200000);
            f.put8(F + 272, 9);
            f.c.r[4] = F;
            f.run(r.entry + k.d);
            std::vector<uint32_t> want;
            if (r.keep) want.push_back(KEEP);
            want.push_back(RESET);
            want.push_back(CLEAR);
            if (r.facing) want.push_back(FACE);
            EXPECT_EQ(called(f, {KEEP, RESET, CLEAR, FACE}), want);
            const uint32_t first = r.entry + k.d + 0x0A;
            if (r.keep) {
                EXPECT_EQ(call_of(f, KEEP)->pr, first);
            }
            EXPECT_EQ(call_of(f, RESET)->pr, first + (r.keep ? 8 : 0));
            EXPECT_EQ(call_of(f, CLEAR)->pr, first + (r.keep ? 16 : 8));
            EXPECT_EQ(f.get8(F + 86), r.action);
            EXPECT_EQ(f.get8(F + 263), r.mode);
            EXPECT_EQ(f.get8(F + 272), 0u);
            EXPECT_EQ(f.get32(F + 136), r.vx == NONE ? 0x5555u : r.vx);
            EXPECT_EQ(f.get32(F + 212), r.carry_cleared ? 0u : 0x1234u);
            EXPECT_EQ(f.get32(F + 128), r.action == 184 ? 0x00700000u : 0x00200000u);
            if (!r.facing) {
                EXPECT_EQ(f.c.r[0], r.r0);
            }
        }
}

// The action-222 starter spends 64 gauge points first: a refusal (low byte of the spend's R0 not 0)
// returns that byte with the fighter untouched; 0x100 is a spend that went through.
TEST(TvsKindsCa0c8, GaugeStarter) {
    struct {
        const char *name;
        uint32_t spend_r0;
        bool starts;
        uint32_t r0;
    } rows[] = {
        {"refused", 0x101, false, 1}, {"refused, 0xFF", 0xFF, false, 0xFF}, {"spent", 0x100, true, 212}};
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&tvs_module);
            f.stub(SPEND, [&r](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                EXPECT_EQ(c.r[5], 64u);
                c.r[0] = r.spend_r0;
            });
            f.stub(RESET);
            f.stub(CLEAR);
            f.put8(F + 86, 16);
            f.put8(F + 263, 1);
            f.put32(F + 212, 0x1234);
            f.c.r[4] = F;
            f.run(S222 + k.d);
            EXPECT_EQ(call_of(f, SPEND)->pr, S222 + k.d + 0x0C);
            EXPECT_EQ(f.get8(F + 86), r.starts ? 222u : 16u);
            EXPECT_EQ(f.get8(F + 263), r.starts ? 30u : 1u);
            EXPECT_EQ(f.get32(F + 212), r.starts ? 0u : 0x1234u);
            EXPECT_EQ(called(f, {RESET, CLEAR}).size(), r.starts ? 2u : 0u);
            EXPECT_EQ(f.c.r[0], r.r0);
        }
}

// The command routine: R14, R13 and PR saved, R13 = the matcher; the common sequences, then the six
// slots with the kinds' step tables in order.
TEST(TvsKindsCa0c8, CommandRoutine) {
    const uint32_t tables[6] = {0x060D7C58, 0x060D7C6A, 0x060D7E02, 0x060D7E1A, 0x060D7E56, 0x060D7E6E};
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        f.stub(COMMON_SEQ, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.stub(MATCH, [](sh2_ctx &c) { c.r[0] = c.r[6] * 3; });
        f.c.r[4] = F;
        const uint32_t sp = f.c.r[15];
        f.run(COMMAND + k.d);
        ASSERT_EQ(called(f, {COMMON_SEQ, MATCH}).size(), 7u);
        EXPECT_EQ(f.calls[0].addr, COMMON_SEQ);
        EXPECT_EQ(f.calls[0].pr, COMMAND + k.d + 0x0C);
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(c.r[13], MATCH);    // the matcher's address kept in R13
            EXPECT_EQ(c.r[15], sp - 12);  // R14, R13 and PR saved
        }
        EXPECT_EQ(f.get32(sp - 4), GT_CANARY + 14);
        EXPECT_EQ(f.get32(sp - 8), GT_CANARY + 13);
        for (uint32_t i = 0; i < 6; ++i) {
            const call_rec &c = f.calls[1 + i];
            EXPECT_EQ(c.r[4], F);
            EXPECT_EQ(c.r[5], tables[i]);
            EXPECT_EQ(c.r[6], 8 + i);
            EXPECT_EQ(c.pr, COMMAND + k.d + 0x14 + 8 * i);
        }
        EXPECT_EQ(f.c.r[0], 39u);
    }
}

// The check routine of bit 1: the dash flags of slots 2 to 4 (by the action), then the pressed buttons by
// the held direction; the box of action 161. R0 = 1 after a call, else 0; R13 = 0 and R11 = 1 while it
// calls.
TEST(TvsKindsCa0c8, CheckBit1) {
    struct {
        const char *name;
        uint8_t action, d2, d3, d4;
        uint16_t held, pressed;
        uint32_t to;  // 0: nothing called
        uint8_t facing, d2_after, d3_after, d4_after;
        uint16_t ret;  // the starter call's return point from the entry
    } rows[] = {
        {"slot 2 wins with facing 0", 16, 1, 1, 0, 0, 0, S23, 0, 0, 1, 0, 0x3E},
        {"slot 3 with facing 1", 16, 0, 1, 1, 0, 0, S23, 1, 0, 0, 1, 0x54},
        {"action 23: slots 2, 3 stay, slot 4 starts 24", 23, 1, 1, 1, 0, 0, S24, 7, 1, 1, 0, 0x6E},
        {"action 24: slot 2 still dashes", 24, 1, 0, 1, 0, 0, S23, 0, 0, 0, 1, 0x3E},
        {"action 24: slot 4 left, buttons", 24, 0, 0, 1, 0, 1, A162, 7, 0, 0, 1, 0x94},
        {"slot 4", 16, 0, 0, 1, 0, 0, S24, 7, 0, 0, 0, 0x6E},
        {"flag 2 is not 1", 16, 2, 0, 0, 0, 0, 0, 7, 2, 0, 0, 0},
        {"no direction, 0x0001", 16, 0, 0, 0, 0x0F00, 0x0001, A162, 7, 0, 0, 0, 0x94},
        {"no direction, 0x0004", 16, 0, 0, 0, 0, 0x0004, A160, 7, 0, 0, 0, 0xA2},
        {"no direction, both", 16, 0, 0, 0, 0, 0x0005, A162, 7, 0, 0, 0, 0x94},
        {"0x0040 with both: 163, no box", 16, 0, 0, 0, 0x0040, 0x0005, A163, 7, 0, 0, 0, 0xBE},
        {"0x0080 with 0x0004: 161 and the box", 16, 0, 0, 0, 0x0080, 0x0004, A161, 7, 0, 0, 0, 0xCC},
        {"0x0020 with 0x0001", 16, 0, 0, 0, 0x0020, 0x0001, A170, 7, 0, 0, 0, 0x11A},
        {"0x0020 with 0x0004", 16, 0, 0, 0, 0x0020, 0x0004, S168, 7, 0, 0, 0, 0x128},
        {"0x00A0 with 0x0004 by the held 0x0020", 16, 0, 0, 0, 0x00A0, 0x0004, S168, 7, 0, 0, 0, 0x152},
        {"0x0060 with 0x0001 by the held 0x0020", 16, 0, 0, 0, 0x0060, 0x0001, A170, 7, 0, 0, 0, 0x144},
        {"0x0090 starts nothing", 16, 0, 0, 0, 0x0090, 0x0005, 0, 7, 0, 0, 0, 0},
        {"0x0050 starts nothing", 16, 0, 0, 0, 0x0050, 0x0004, 0, 7, 0, 0, 0, 0},
        {"0x0080 without a button", 16, 0, 0, 0, 0x0080, 0x0002, 0, 7, 0, 0, 0, 0},
        {"nothing pressed", 16, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0},
    };
    const std::vector<uint32_t> shared{A160, A161, A162, A163, A170, BOX};
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&tvs_module);
            std::vector<uint32_t> all = shared;
            for (uint32_t a : {S23, S24, S168}) all.push_back(a + k.d);
            for (uint32_t a : all)
                f.stub(a, [](sh2_ctx &c) {
                    EXPECT_EQ(c.r[4], F);
                    EXPECT_EQ(c.r[13], 0u);
                    EXPECT_EQ(c.r[11], 1u);
                    c.r[0] = 0;
                });
            for (uint32_t i = 0; i < 24; ++i) f.put8(BOX_REQUEST + i, 0xEE);
            f.put8(F + 86, r.action);
            f.put8(F + 298, r.d2);
            f.put8(F + 302, r.d3);
            f.put8(F + 306, r.d4);
            f.put8(F + 187, 7);
            f.put16(F + 418, r.held);
            f.put16(F + 420, r.pressed);
            f.c.r[4] = F;
            f.run(BIT1 + k.d);
            std::vector<uint32_t> want;
            if (r.to) want.push_back(at(k, r.to));
            if (r.to == A161) want.push_back(BOX);
            EXPECT_EQ(called(f, all), want);
            if (r.to) {
                EXPECT_EQ(call_of(f, at(k, r.to))->pr, BIT1 + k.d + r.ret);
            }
            EXPECT_EQ(f.c.r[0], r.to ? 1u : 0u);
            EXPECT_EQ(f.get8(F + 187), r.facing);
            EXPECT_EQ(f.get8(F + 298), r.d2_after);
            EXPECT_EQ(f.get8(F + 302), r.d3_after);
            EXPECT_EQ(f.get8(F + 306), r.d4_after);
            if (r.to == A161) {
                const call_rec *b = call_of(f, BOX);
                EXPECT_EQ(b->r[4], F);
                EXPECT_EQ(b->r[5], BOX_REQUEST);
                EXPECT_EQ(b->pr, BIT1 + k.d + 0x108);
                const uint16_t words[9] = {16, 0xFFE8, 0, 16, 24, 8, 48, 0xFFF0, 0};
                EXPECT_EQ(f.get8(BOX_REQUEST + 4), 184u);
                EXPECT_EQ(f.get8(BOX_REQUEST + 5), 28u);
                for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(f.get16(BOX_REQUEST + 6 + 2 * i), words[i]) << i;
                EXPECT_EQ(f.get32(BOX_REQUEST), 0xEEEEEEEEu);
            } else {
                EXPECT_EQ(f.get8(BOX_REQUEST + 4), 0xEEu);
            }
        }
}

// The check routine of bit 3: the pressed 0x0001 gives 179 with the held 0x0020, else 178; 0x0004 gives
// 176 either way.
TEST(TvsKindsCa0c8, CheckBit3) {
    struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t to;
    } rows[] = {
        {"0x0001 with 0x0020", 0x0020, 0x0001, A179}, {"0x0001 without", 0x00DF, 0x0001, A178},
        {"0x0004 with 0x0020", 0x0020, 0x0004, A176}, {"0x0004 without", 0, 0x0004, A176},
        {"both: 0x0001 first", 0, 0x0005, A178},      {"neither", 0x0020, 0xFFFA, 0},
    };
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&tvs_module);
            for (uint32_t a : {A176, A178, A179})
                f.stub(a, [](sh2_ctx &c) {
                    EXPECT_EQ(c.r[4], F);
                    c.r[0] = 0x55;
                });
            f.put16(F + 418, r.held);
            f.put16(F + 420, r.pressed);
            f.c.r[4] = F;
            f.run(BIT3 + k.d);
            EXPECT_EQ(called(f, {A176, A178, A179}),
                      r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
            EXPECT_EQ(f.c.r[0], r.to ? 1u : 0u);
        }
}

// The check routine of bit 2: the first done slot of 8 to 13 with its button in +422 (0x0001 before
// 0x0004; slot 9 without one) sets the facing where the slot says so, starts its move and clears its flag.
TEST(TvsKindsCa0c8, CheckBit2) {
    struct {
        const char *name;
        uint8_t flags;  // bit n: slot 8 + n done
        uint16_t changed;
        uint32_t to;
        uint8_t facing, flags_after;
    } rows[] = {
        {"slot 8, 0x0001: 216", 0x01, 0x0001, S216, 7, 0x00},
        {"slot 8, 0x0004: 217", 0x01, 0x0004, S217, 7, 0x00},
        {"slot 8, both: 216", 0x01, 0x0005, S216, 7, 0x00},
        {"slot 8 without a button, slot 9: 222", 0x03, 0, S222, 7, 0x01},
        {"slot 10: facing 0, 218", 0x04, 0x0001, S218, 0, 0x00},
        {"slot 11: facing 1, 219", 0x08, 0x0004, S219, 1, 0x00},
        {"slot 12: facing 0, 220", 0x10, 0x0001, S220, 0, 0x00},
        {"slot 13: facing 1, 221", 0x20, 0x0004, S221, 1, 0x00},
        {"slot 10 without a button passes to 13", 0x24, 0xFFF2, 0, 7, 0x24},
        {"slot 10 before slot 12", 0x14, 0x0004, S219, 0, 0x10},
        {"nothing done", 0x00, 0x0005, 0, 7, 0x00},
    };
    const uint32_t starters[] = {S216, S217, S218, S219, S220, S221, S222};
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&tvs_module);
            std::vector<uint32_t> all;
            for (uint32_t a : starters) {
                all.push_back(a + k.d);
                f.stub(a + k.d, [](sh2_ctx &c) {
                    EXPECT_EQ(c.r[4], F);
                    c.r[0] = 0;
                });
            }
            for (uint32_t s = 0; s < 6; ++s) f.put8(F + 322 + 4 * s, (r.flags >> s) & 1);
            f.put16(F + 422, r.changed);
            f.put8(F + 187, 7);
            f.c.r[4] = F;
            f.run(BIT2 + k.d);
            EXPECT_EQ(called(f, all), r.to ? std::vector<uint32_t>{r.to + k.d} : std::vector<uint32_t>{});
            EXPECT_EQ(f.c.r[0], r.to ? 1u : 0u);
            EXPECT_EQ(f.get8(F + 187), r.facing);
            for (uint32_t s = 0; s < 6; ++s)
                EXPECT_EQ(f.get8(F + 322 + 4 * s), (r.flags_after >> s) & 1u) << s;
        }
}

// The check runner: nothing while a reaction is pending (R0 = the code sign-extended); bits 0, 2, 1, 3 of
// +273 read afresh before each test; the low byte of bit 2's or bit 1's result stops it; bit 4 only loads
// R4 = the fighter; R0 is the last routine's low byte or the last +273 read, sign-extended.
TEST(TvsKindsCa0c8, CheckRunner) {
    struct {
        const char *name;
        uint8_t reaction, checks;
        uint32_t r2, r1, r3;
        uint8_t bit0_sets;
        std::vector<uint32_t> calls;  // of kind 060CA0C8
        uint32_t r0;
    } rows[] = {
        {"reaction 184", 184, 0x0F, 0, 0, 0, 0, {}, 0xFFFFFFB8},
        {"reaction 1", 1, 0x0F, 0, 0, 0, 0, {}, 1},
        {"bit 0 only: its result not looked at", 0, 0x01, 0, 0, 0, 0, {BIT0}, 1},
        {"bit 2 result 0x100 goes on", 0, 0x05, 0x100, 0, 0, 0, {BIT0, BIT2}, 5},
        {"bit 2 result 1 stops", 0, 0x0F, 1, 0, 0, 0, {BIT0, BIT2}, 1},
        {"bit 1 result 0xFF stops", 0, 0x0E, 0, 0xFF, 0, 0, {BIT2, BIT1}, 0xFFFFFFFF},
        {"bit 1 result 0x200 goes on to bit 3", 0, 0x0A, 0, 0x200, 0x1C3, 0, {BIT1, BIT3}, 0xFFFFFFC3},
        {"bit 4 calls nothing", 0, 0x10, 0, 0, 0, 0, {}, 0x10},
        {"bit 4 after bit 2 loads R4 again", 0, 0x14, 0x100, 0, 0, 0, {BIT2}, 0x14},
        {"+273 read sign-extended", 0, 0x81, 0, 0, 0, 0, {BIT0}, 0xFFFFFF81},
        {"bit 0's routine turns on bit 3", 0, 0x01, 0, 0, 7, 0x08, {BIT0, BIT3}, 7},
    };
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&tvs_module);
            f.stub(BIT0 + k.d, [&f, &r](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                if (r.bit0_sets) f.put8(F + 273, r.bit0_sets);
                c.r[0] = 0x77;
                c.r[4] = 0;
            });
            for (const auto &[a, r0] : {std::pair{BIT2, r.r2}, std::pair{BIT1, r.r1}, std::pair{BIT3, r.r3}})
                f.stub(a + k.d, [r0 = r0](sh2_ctx &c) {
                    EXPECT_EQ(c.r[4], F);
                    c.r[0] = r0;
                    c.r[4] = 0;
                });
            f.put8(F + 275, r.reaction);
            f.put8(F + 273, r.checks);
            f.c.r[4] = F;
            f.run(CHECKS + k.d);
            std::vector<uint32_t> want;
            for (uint32_t a : r.calls) want.push_back(a + k.d);
            EXPECT_EQ(called(f, {BIT0 + k.d, BIT2 + k.d, BIT1 + k.d, BIT3 + k.d}), want);
            EXPECT_EQ(f.c.r[0], r.r0);
            if (r.checks == 0x14) {
                EXPECT_EQ(f.c.r[4], F);
            }
        }
}

// The action runner: the shake of actions 161 (frame 4, timer 3) and 168 (frame 3, timer 7); modes 26 to
// 30 to the kind's own motion routines, any other to the shared step; the check runner again when +274
// is 1, then +274 = 0.
TEST(TvsKindsCa0c8, ActionRunner) {
    struct {
        const char *name;
        uint8_t action, frame;
        uint16_t timer;
        uint8_t mode, rerun;
        bool shakes;
        int routine;  // 26..30: the kind's; 0: the shared step
        bool rechecks;
        uint8_t rerun_after;
    } rows[] = {
        {"161 frame 4 timer 3 shakes", 161, 4, 3, 0, 0, true, 0, false, 0},
        {"161 timer 2", 161, 4, 2, 0, 0, false, 0, false, 0},
        {"161 frame 3", 161, 3, 3, 0, 0, false, 0, false, 0},
        {"168 frame 3 timer 7 shakes, mode 26", 168, 3, 7, 26, 0, true, 26, false, 0},
        {"168 timer 3", 168, 3, 3, 26, 0, false, 26, false, 0},
        {"168 frame 4 timer 7", 168, 4, 7, 0, 0, false, 0, false, 0},
        {"mode 27", 16, 0, 0, 27, 0, false, 27, false, 0},
        {"mode 28", 16, 0, 0, 28, 0, false, 28, false, 0},
        {"mode 29", 16, 0, 0, 29, 0, false, 29, false, 0},
        {"mode 30 with the re-run", 16, 0, 0, 30, 1, false, 30, true, 0},
        {"mode 25", 16, 0, 0, 25, 0, false, 0, false, 0},
        {"mode 31", 16, 0, 0, 31, 1, false, 0, true, 0},
        {"re-run flag 2 stays", 16, 0, 0, 1, 2, false, 0, false, 2},
    };
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&tvs_module);
            std::vector<uint32_t> all{SHAKE, SHARED_MODES, CHECKS + k.d};
            for (uint32_t a : MODES) all.push_back(a + k.d);
            for (uint32_t a : all) f.stub(a);
            f.put8(F + 86, r.action);
            f.put8(F + 87, r.frame);
            f.put16(F + 84, r.timer);
            f.put8(F + 263, r.mode);
            f.put8(F + 274, r.rerun);
            f.c.r[4] = F;
            f.run(ACTIONS + k.d);
            std::vector<uint32_t> want;
            if (r.shakes) want.push_back(SHAKE);
            want.push_back(r.routine ? MODES[r.routine - 26] + k.d : SHARED_MODES);
            if (r.rechecks) want.push_back(CHECKS + k.d);
            EXPECT_EQ(called(f, all), want);
            EXPECT_EQ(f.get8(F + 274), r.rerun_after);
            if (r.shakes) {
                const call_rec *s = call_of(f, SHAKE);
                EXPECT_EQ(s->r[4], SHAKE_RECORD);
                EXPECT_EQ(s->r[5], 8u);
                EXPECT_EQ(s->r[6], 16u);
                EXPECT_EQ(s->pr, ACTIONS + k.d + (r.action == 161 ? 0x2A : 0x50));
            }
            for (const call_rec &c : f.calls)
                if (c.addr != SHAKE) {
                    EXPECT_EQ(c.r[4], F);
                }
        }
}

// The frame routine: action 192 first in actions 96 to 98 with a negative x acceleration and the pressed
// 0x0004; then reaction 184 to the kind's own starter, any other code to the shared dispatch.
TEST(TvsKindsCa0c8, FrameRoutine) {
    struct {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        bool a192, own;
    } rows[] = {
        {"code 184", 16, 184, 0, 0, false, true},
        {"code 185", 16, 185, 0, 0, false, false},
        {"code 0", 16, 0, 0, 0, false, false},
        {"action 96 with -1 and 0x0004", 96, 0, -1, 4, true, false},
        {"action 98 with code 184", 98, 184, -0x10000, 0xFFFF, true, true},
        {"action 95", 95, 0, -1, 4, false, false},
        {"action 99", 99, 0, -1, 4, false, false},
        {"acceleration 0", 97, 0, 0, 4, false, false},
        {"no 0x0004", 97, 0, -1, 0xFFFB, false, false},
    };
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&tvs_module);
            const std::vector<uint32_t> all{A192, S184 + k.d, DISPATCH};
            for (uint32_t a : all)
                f.stub(a, [](sh2_ctx &c) {
                    EXPECT_EQ(c.r[4], F);
                    c.r[4] = 0;  // the jump loads the fighter again
                });
            f.put8(F + 86, r.action);
            f.put8(F + 275, r.reaction);
            f.put32(F + 148, (uint32_t)r.ax);
            f.put16(F + 420, r.pressed);
            f.c.r[4] = F;
            f.run(FRAME + k.d);
            std::vector<uint32_t> want;
            if (r.a192) want.push_back(A192);
            want.push_back(r.own ? S184 + k.d : DISPATCH);
            EXPECT_EQ(called(f, all), want);
        }
}

}  // namespace
