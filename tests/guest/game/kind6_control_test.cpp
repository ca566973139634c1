// The sixth character kind's command recognisers, checks, dispatchers and reaction step, run from
// GAME.BIN's table with the checks, setters, motion routines and the allocator stubbed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
// The checks are numbered by the bit of the flag byte at A + 273 that enables them. Neither the
// addresses nor the order in which CHECKS runs them follow the bit numbers.
constexpr uint32_t BIT0 = 0x0608C66E, BIT1 = 0x0608C824, BIT2 = 0x0608CB0E, BIT3 = 0x0608CA88,
                   BIT4 = 0x0608CDEC, CHECKS = 0x0608CF10, MOTION = 0x0608CF8C, TABLE = 0x0608CFB0,
                   SHARED = 0x0606943C, BOX = 0x0606E0E0, ACTION_52 = 0x0606C582, BOX_REQ = 0x0609793C;
// Indexed by mode minus 26, so entry 0 serves mode 26 and entry 14 serves mode 40. The order of
// the entries is part of what the dispatcher test compares.
const uint32_t ROUTINES[15] = {0x0608AF42, 0x0608AFC0, 0x0608B0A8, 0x0608B1A0, 0x0608B24C,
                               0x0608B2D0, 0x0608B33E, 0x0608B404, 0x0608B44C, 0x0608B532,
                               0x0608B90A, 0x0608BA14, 0x0608BD14, 0x0608BF3C, 0x0608C2EC};
// The setters the checks start.
constexpr uint32_t DASH = 0x0608A8F2, BACK = 0x0608A924, A160 = 0x0608A9BA, A161 = 0x0608AA30,
                   A171 = 0x0608AA72, A169 = 0x0608AAB6, A176 = 0x0608AAFA, A178 = 0x0608AB1C,
                   A216 = 0x0608AB3E, A217 = 0x0608ABB8, A218 = 0x0608ABF6, A219 = 0x0608AC22,
                   A220 = 0x0608AC54, A222 = 0x0608AC86, A223 = 0x0608ACCA, A224 = 0x0608AD44,
                   A225 = 0x0608AD7C, A226 = 0x0608ADB4, A226F = 0x0608ADF2, A228 = 0x0608AE32,
                   A229 = 0x0608AE94, A230 = 0x0608AECE, A231 = 0x0608AF08, C162 = 0x0606AF70,
                   C163 = 0x0606AFA2, C168 = 0x0606AFD4, C170 = 0x0606B058, C60 = 0x0606AED8,
                   C177 = 0x0606B0DE, C46 = 0x0606C55E;

// Keeps every recorded call, in order. Tests with helper stubs that they don't want to list use
// setters() instead.
std::vector<uint32_t> targets(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls) v.push_back(k.addr);
    return v;
}

// Clears the 440 bytes of the actor and passes it in R4. It must run before a test writes its own
// fields, and before each run on a new fixture.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// CHECKS runs the enabled checks in the order 0, 2, 4, 1, 3 and stops at the first of bits 2, 4 or
// 1 that reports a start. Bit 0 never stops it: its stub returns 1 in these rows and the run still
// goes on.
TEST(Kind6Control, CheckDispatcher) {
    struct {
        const char *name;
        uint8_t flags, reaction;
        // Only the low byte of a result counts. 0x101 from bit 4 stops the run and comes back as
        // 1, while 0x100 from bit 1 reads as 0 and bit 3 still runs.
        uint32_t bit2, bit4, bit1;  // their R0
        std::vector<uint32_t> want;
        // What R0 holds depends on the way out: the pending reaction, the result of the check that
        // stopped the run, or the flag byte. That byte is sign-extended, so 0xE0 comes back as
        // 0xFFFFFFE0.
        uint32_t r0;
    } rows[] = {
        {"a pending reaction runs nothing", 0x1F, 3, 0, 0, 0, {}, 3},
        {"all, none starts", 0x1F, 0, 0, 0, 0, {BIT0, BIT2, BIT4, BIT1, BIT3}, 0},
        {"bit 4 stops the run", 0x1F, 0, 0, 0x101, 0, {BIT0, BIT2, BIT4}, 1},
        {"bit 2 stops the run", 0x1F, 0, 1, 0, 0, {BIT0, BIT2}, 1},
        {"only the high bits of bit 1's R0: goes on", 0x0A, 0, 0, 0, 0x100, {BIT1, BIT3}, 0},
        {"no flags: R0 is the flag byte", 0x00, 0, 0, 0, 0, {}, 0},
        {"a flag byte of 0x80 and above", 0xE0, 0, 0, 0, 0, {}, 0xFFFFFFE0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.stub_ret(BIT0, 1);
        f.stub_ret(BIT2, r.bit2);
        f.stub_ret(BIT4, r.bit4);
        f.stub_ret(BIT1, r.bit1);
        f.stub_ret(BIT3, 0);
        f.put8(A + 273, r.flags);
        f.put8(A + 275, r.reaction);
        f.run(CHECKS);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
    }
    {
        SCOPED_TRACE("the flag byte is read again before each test");
        guest_fixture f(&game_module);
        actor(f);
        // The first check changes the flags from 0x05 to 0x02 while CHECKS is running. A routine
        // that kept the old byte would go on to bit 2; reading it again skips bit 2 and runs bit
        // 1.
        f.stub(BIT0, [&](sh2_ctx &c) {
            f.put8(A + 273, 0x02);
            c.r[0] = 0;
        });
        f.stub_ret(BIT1, 0);
        f.stub_ret(BIT2, 0);
        f.put8(A + 273, 0x05);
        f.run(CHECKS);
        EXPECT_EQ(targets(f), (std::vector<uint32_t>{BIT0, BIT1}));
    }
}

// Every mode from 26 to 40 must reach its own routine, and modes just outside fall back to the
// shared dispatcher. After the routine, a 1 at A + 274 makes CHECKS run once more in the same
// frame and is then cleared.
TEST(Kind6Control, MotionDispatcherTable) {
    for (int mode = 26; mode <= 40; ++mode) {
        SCOPED_TRACE(mode);
        guest_fixture f(&game_module);
        actor(f);
        for (uint32_t a : ROUTINES) f.stub(a);
        f.stub(CHECKS);
        // Fills the fifteen 16-bit entries of the dispatcher's table, from 34 for k = 0 to 174 for
        // k = 14, in steps of 10.
        for (int k = 0; k < 15; ++k) f.put16(TABLE + 2 * k, (uint16_t)(34 + 10 * k));
        f.put8(A + 263, mode);
        f.put8(A + 274, 1);
        f.run(MOTION);
        EXPECT_EQ(targets(f), (std::vector<uint32_t>{ROUTINES[mode - 26], CHECKS}));
        EXPECT_EQ(f.get8(A + 274), 0u);
    }
    // 25 and 41 are the nearest values on each side of the range, so an error of one in either
    // bound shows up here.
    for (int mode : {25, 41}) {
        SCOPED_TRACE(mode);
        guest_fixture f(&game_module);
        actor(f);
        f.stub(SHARED);
        f.put8(A + 263, mode);
        f.put8(A + 274, 2);
        f.run(MOTION);
        EXPECT_EQ(targets(f), std::vector<uint32_t>{SHARED});
        EXPECT_EQ(f.get8(A + 274), 2u) << "only 1 asks for the re-run";
    }
}

TEST(Kind6Control, Recognisers) {
    guest_fixture f(&game_module);
    actor(f);
    f.stub(0x0606CE6E);
    f.stub(0x0606925C);
    f.run(0x0608C618);
    // An assertion, not an expectation, because the loop below indexes the calls up to 8 and must
    // not run on a shorter list.
    ASSERT_EQ(f.calls.size(), 9u);
    EXPECT_EQ(f.calls[0].addr, 0x0606CE6Eu);
    const uint32_t slots[] = {8, 9, 12, 13, 14, 15, 16, 17};
    const uint32_t tables[] = {0x06092CEC, 0x06092C50, 0x06092E96, 0x06092EAE,
                               0x06092BD8, 0x06092C08, 0x06092F1A, 0x06092F32};
    // Each call pairs a command table with the slot it reports to. The tables aren't in address
    // order, so both arguments are checked for each call; slots 8 to 17 are the ones the checks
    // later read at 290 + 4 * slot.
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(slots[k]);
        EXPECT_EQ(f.calls[1 + k].addr, 0x0606925Cu);
        EXPECT_EQ(f.calls[1 + k].r[4], A);
        EXPECT_EQ(gt_hex(f.calls[1 + k].r[5]), gt_hex(tables[k]));
        EXPECT_EQ(f.calls[1 + k].r[6], slots[k]);
    }
}

// The recovery is an extra call placed before the reaction and doesn't replace it. It needs all
// three conditions at once: an action inside the range (97 and 98 pass, 95 and 99 don't), a
// negative acceleration and the 0x04 press. The last two rows each take one condition away.
TEST(Kind6Control, ReactionStep) {
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t accel;
        uint16_t pressed;
        std::vector<uint32_t> want;
    } rows[] = {
        {"54", 16, 54, 0, 0, {0x0608A992}},
        {"184", 16, 184, 0, 0, {0x0608A95E}},
        {"other values are shared", 16, 220, 0, 0, {0x06069540}},
        {"recovery from 97, then 54", 97, 54, 0xFFFF0000, 4, {0x0606B144, 0x0608A992}},
        {"98 recovers", 98, 0, 0xFFFF0000, 4, {0x0606B144, 0x06069540}},
        {"95 does not", 95, 0, 0xFFFF0000, 4, {0x06069540}},
        {"99 does not", 99, 0, 0xFFFF0000, 4, {0x06069540}},
        {"no fall back", 96, 0, 0, 4, {0x06069540}},
        {"no press", 96, 0, 0xFFFF0000, 1, {0x06069540}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        for (uint32_t a : {0x0608A992u, 0x0608A95Eu, 0x06069540u, 0x0606B144u}) f.stub(a);
        f.put8(A + 86, r.action);
        f.put8(A + 275, r.reaction);
        f.put32(A + 148, r.accel);
        f.put16(A + 420, r.pressed);
        f.run(0x0608D0C0);
        EXPECT_EQ(targets(f), r.want);
        // The reaction is the last call in every row, also after a recovery, so the last recorded
        // PR is the one to look at.
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "the reaction is a tail jump";
    }
}

// The checks of bits 1 to 4, with every setter, the box service and the allocator stubbed.
struct check_case {
    const char *name;
    // Entry point of the one check under test; the cases call it directly, so the flag byte and
    // CHECKS play no part.
    uint32_t entry;
    uint16_t held, pressed, third;
    uint8_t action;
    // Offsets of the command bytes set to 1 before the run. A case often sets more than one to
    // show which wins.
    std::vector<uint16_t> done;
    std::vector<uint32_t> want;
    uint32_t r0;
    // The part of done that the check must use up. Offsets listed in done but not here must still
    // hold 1 afterwards, so a losing command isn't lost.
    std::vector<uint16_t> cleared;
    // An int, since -1 has to stand beside the real facings 0 and 1.
    int facing = -1;  // written before the setter, or -1: left as it was (0x77)
    // How many allocations succeed before the allocator stub starts to return 0. With 0, a case
    // takes the path on which the flash can't be created.
    int free_runs = 1;
};

// Prepares a check in isolation. The defaults meet the conditions of the flash, and every setter
// is a stub, so a check only leaves its choice, its return value and the fields it writes itself.
void checks(guest_fixture &f, int free_runs) {
    actor(f);
    // 0x77 is neither facing. If it survives, the check left the byte alone; with a default of 0,
    // writing facing 0 would go unnoticed.
    f.put8(A + 187, 0x77);
    f.put16(A + 168, 2);
    f.put8(0x0601DD6C, 0);
    f.put32(0x0601DEC8, 1);
    for (uint32_t a :
         {DASH,  BACK, A160, A161,      A171, A169,        A176,        A178,        A216,
          A217,  A218, A219, A220,      A222, A223,        A224,        A225,        A226,
          A226F, A228, A229, A230,      A231, C162,        C163,        C168,        C170,
          C60,   C177, C46,  ACTION_52, BOX,  0x0606CCFCu, 0x0606CD04u, 0x0606CD3Au, 0x0606CD5Cu})
        f.stub(a);
    f.stub_ret(0x060094F4, 2);
    // The counter is shared because the stub outlives this function and may be copied; each copy
    // must count down the same number. The object handed out lies at scratch + 0x400, beyond the
    // 440 bytes of the actor.
    auto left = std::make_shared<int>(free_runs);
    f.stub(0x06009478, [left](sh2_ctx &c) { c.r[0] = (*left)-- > 0 ? GT_SCRATCH + 0x400 : 0; });
}

// Reduces the calls to those that show the choice. It drops the two services at 0x060094F4 and
// 0x06009478 and the four stubs from 0x0606CCFC to 0x0606CD5C, both ends included. A new setter
// with an address in that range would vanish from the results.
std::vector<uint32_t> setters(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls)
        if (k.addr != 0x060094F4 && k.addr != 0x06009478 && (k.addr < 0x0606CCFC || k.addr > 0x0606CD5C))
            v.push_back(k.addr);
    return v;
}

// Each check tries its candidates in a fixed order and starts the first that fits, so most cases
// offer a winner together with something it must beat. For bit 1 with slots 2 and 3 both done, the
// dash starts, +298 is cleared, +302 stays 1 and the facing becomes 0. When the flash gets no run,
// bit 1 goes on to the plain presses: 0x4001 then gives C162.
TEST(Kind6Control, Checks) {
    const check_case cases[] = {
        // Bit 1.
        {"bit 1: the flash", BIT1, 0, 0x4001, 0, 16, {}, {ACTION_52}, 1, {}},
        {"bit 1: no run for the flash: the presses", BIT1, 0, 0x4001, 0, 16, {}, {C162}, 1, {}, -1, 0},
        {"bit 1: slot 2 wins over 3", BIT1, 0, 0, 0, 16, {298, 302}, {DASH}, 1, {298}, 0},
        {"bit 1: slot 3", BIT1, 0, 0, 0, 16, {302}, {DASH}, 1, {302}, 1},
        {"bit 1: action 23 skips slots 2 and 3", BIT1, 0, 0, 0, 23, {298, 302, 306}, {BACK}, 1, {306}},
        {"bit 1: action 24 skips slot 4", BIT1, 0, 0, 0, 24, {306}, {}, 0, {}},
        {"bit 1: still 0x01 wins over 0x04", BIT1, 0, 0x05, 0, 16, {}, {C162}, 1, {}},
        {"bit 1: still 0x04", BIT1, 0, 0x04, 0, 16, {}, {A160}, 1, {}},
        {"bit 1: forward 0x01", BIT1, 0x80, 0x01, 0, 16, {}, {C163}, 1, {}},
        {"bit 1: forward 0x04 and the box", BIT1, 0x40, 0x04, 0, 16, {}, {A161, BOX}, 1, {}},
        {"bit 1: low 0x01", BIT1, 0x20, 0x01, 0, 16, {}, {C170}, 1, {}},
        {"bit 1: low 0x04", BIT1, 0x20, 0x04, 0, 16, {}, {C168}, 1, {}},
        {"bit 1: both facings held: nothing", BIT1, 0xC0, 0x01, 0, 16, {}, {}, 0, {}},
        {"bit 1: both facings and 0x20", BIT1, 0xE0, 0x01, 0, 16, {}, {A171}, 1, {}},
        {"bit 1: 0x20 and 0x10, 0x04", BIT1, 0x30, 0x04, 0, 16, {}, {A169}, 1, {}},
        {"bit 1: 0x10 alone", BIT1, 0x10, 0x05, 0, 16, {}, {}, 0, {}},
        // Bit 3.
        {"bit 3: guard whatever the press", BIT3, 0x02, 0x05, 0, 16, {}, {C60}, 1, {}},
        {"bit 3: 0x01", BIT3, 0x20, 0x05, 0, 16, {}, {A178}, 1, {}},
        {"bit 3: 0x04 low", BIT3, 0x20, 0x04, 0, 16, {}, {C177}, 1, {}},
        {"bit 3: 0x04 standing", BIT3, 0, 0x04, 0, 16, {}, {A176}, 1, {}},
        {"bit 3: nothing", BIT3, 0x80, 0x10, 0, 16, {}, {}, 0, {}},
        // Bit 2.
        {"bit 2: slot 1 first", BIT2, 0, 0, 0x01, 16, {294, 346, 322}, {C46}, 1, {294}},
        {"bit 2: slot 14 without a pad bit", BIT2, 0, 0, 0, 16, {346, 350}, {A220}, 1, {346}, 0},
        {"bit 2: slot 15", BIT2, 0, 0, 0, 16, {350}, {A220}, 1, {350}, 1},
        {"bit 2: 0x01 slot 8 before 0x1000", BIT2, 0, 0, 0x1001, 16, {322, 326}, {A222}, 1, {322}},
        {"bit 2: 0x01 slot 9", BIT2, 0, 0, 0x01, 16, {326, 338}, {A216}, 1, {326}},
        {"bit 2: 0x01 slot 12", BIT2, 0, 0, 0x01, 16, {338}, {A218}, 1, {338}, 0},
        {"bit 2: 0x01 slot 13", BIT2, 0, 0, 0x01, 16, {342}, {A218}, 1, {342}, 1},
        {"bit 2: 0x04 slot 8", BIT2, 0, 0, 0x04, 16, {322}, {A223}, 1, {322}},
        {"bit 2: 0x04 slot 9", BIT2, 0, 0, 0x04, 16, {326}, {A217}, 1, {326}},
        {"bit 2: 0x04 slot 13", BIT2, 0, 0, 0x04, 16, {342}, {A219}, 1, {342}, 1},
        {"bit 2: 0x01 with slot 16 only: nothing", BIT2, 0, 0, 0x01, 16, {354}, {}, 0, {}},
        {"bit 2: 0x1000 slot 16 first", BIT2, 0, 0, 0x1000, 16, {354, 358, 338, 322}, {A231}, 1, {354}, 0},
        {"bit 2: 0x1000 slot 17", BIT2, 0, 0, 0x1000, 16, {358, 338}, {A231}, 1, {358}, 1},
        {"bit 2: 0x1000 slot 12", BIT2, 0, 0, 0x1000, 16, {338, 322}, {A228}, 1, {338}, 0},
        {"bit 2: 0x1000 slot 13", BIT2, 0, 0, 0x1000, 16, {342, 322}, {A228}, 1, {342}, 1},
        {"bit 2: 0x1000 slot 8", BIT2, 0, 0, 0x1000, 16, {322, 326}, {A229}, 1, {322}},
        {"bit 2: 0x1000 slot 9", BIT2, 0, 0, 0x1000, 16, {326}, {A230}, 1, {326}},
        {"bit 2: 0x1000 alone: the flash", BIT2, 0, 0, 0x1000, 16, {}, {ACTION_52}, 1, {}},
        {"bit 2: 0x1000 alone, no run: 0", BIT2, 0, 0, 0x1000, 16, {}, {}, 0, {}, -1, 0},
        {"bit 2: nothing", BIT2, 0, 0, 0x02, 16, {322}, {}, 0, {}},
        // Bit 4.
        {"bit 4: 0x01 slot 9", BIT4, 0, 0, 0x01, 16, {326, 298}, {A224}, 1, {326}},
        {"bit 4: 0x01 slot 2", BIT4, 0, 0, 0x01, 16, {298, 302}, {A226}, 1, {298}, 0},
        {"bit 4: 0x01 slot 3", BIT4, 0, 0, 0x05, 16, {302}, {A226}, 1, {302}, 1},
        {"bit 4: 0x04 slot 9", BIT4, 0, 0, 0x04, 16, {326}, {A225}, 1, {326}},
        {"bit 4: 0x04 slot 2", BIT4, 0, 0, 0x04, 16, {298}, {A226F}, 1, {298}, 0},
        {"bit 4: 0x04 slot 3", BIT4, 0, 0, 0x04, 16, {302}, {A226F}, 1, {302}, 1},
        {"bit 4: slot 1 is not tested", BIT4, 0, 0, 0x01, 16, {294}, {}, 0, {}},
        {"bit 4: 0x1000 does nothing", BIT4, 0, 0, 0x1000, 16, {326}, {}, 0, {}},
    };
    for (const check_case &k : cases) {
        SCOPED_TRACE(gt_hex(k.entry) + " " + k.name);
        guest_fixture f(&game_module);
        // This clears the actor, so the pads, the action and the command bytes of the case have to
        // be written after it.
        checks(f, k.free_runs);
        f.put16(A + 418, k.held);
        f.put16(A + 420, k.pressed);
        f.put16(A + 422, k.third);
        f.put8(A + 86, k.action);
        for (uint16_t d : k.done) f.put8(A + d, 1);
        f.run(k.entry);
        EXPECT_EQ(setters(f), k.want);
        EXPECT_EQ(f.c.r[0], k.r0);
        // For a pair of slots the check writes the facing that belongs to the slot: 0 for the
        // first, such as 12, and 1 for the second, such as 13.
        EXPECT_EQ(f.get8(A + 187), k.facing < 0 ? 0x77u : (uint32_t)k.facing);
        for (uint16_t d : k.done) {
            bool cleared = false;
            // Looks the offset up in the cleared list; whatever isn't found there is expected to
            // be untouched.
            for (uint16_t x : k.cleared) cleared = cleared || x == d;
            EXPECT_EQ(f.get8(A + d), cleared ? 0u : 1u) << "+" << d;
        }
    }
}

TEST(Kind6Control, FlashesAndBox) {
    {
        SCOPED_TRACE("the flash of bit 1 needs the sub-task and mode 0");
        // Each variant breaks one of the two conditions and keeps the other as checks() set it, so
        // both are shown to be needed by themselves.
        for (int variant = 0; variant < 2; ++variant) {
            guest_fixture f(&game_module);
            checks(f, 1);
            if (variant == 0)
                f.put32(0x0601DEC8, 0);
            else
                f.put8(0x0601DD6C, 1);
            // 0x4000 comes without 0x01 or 0x04, so when the flash is refused there is no press to
            // fall back on and the check must return 0.
            f.put16(A + 420, 0x4000);
            f.run(BIT1);
            EXPECT_TRUE(setters(f).empty());
            EXPECT_EQ(f.c.r[0], 0u);
        }
    }
    {
        SCOPED_TRACE("bit 1's flash object");
        guest_fixture f(&game_module);
        checks(f, 1);
        f.put16(A + 164, 0x0120);
        f.put16(A + 174, 33);
        f.put16(A + 420, 0x4000);
        f.run(BIT1);
        // The address the allocator stub returns for its first call, where the check fills in the
        // new object.
        const uint32_t T = GT_SCRATCH + 0x400;
        // 2 * 0x5800 is 0xB000; negated, it is stored as 0xFFFF5000. The object also keeps a
        // pointer to the actor at +8 and takes over the actor's words at +164 and +174.
        EXPECT_EQ(gt_hex(f.get32(T + 140)), gt_hex((uint32_t)(-(2 * 0x5800))));
        EXPECT_EQ(gt_hex(f.get32(T + 12)), gt_hex(0x06093180));
        EXPECT_EQ(gt_hex(f.get32(T + 8)), gt_hex(A));
        EXPECT_EQ(f.get16(T + 164), 0x120u);
        EXPECT_EQ(f.get16(T + 174), 33u);
    }
    {
        SCOPED_TRACE("bit 2's flash object");
        guest_fixture f(&game_module);
        checks(f, 1);
        f.put16(A + 422, 0x1000);
        f.run(BIT2);
        // Bit 2 gives its object another pointer at +12 than bit 1 does, which is what tells the
        // two flashes apart here.
        EXPECT_EQ(gt_hex(f.get32(GT_SCRATCH + 0x400 + 12)), gt_hex(0x06093374));
    }
    {
        SCOPED_TRACE("the box of the forward 0x04");
        guest_fixture f(&game_module);
        checks(f, 1);
        f.put16(A + 418, 0x80);
        f.put16(A + 420, 0x04);
        f.run(BIT1);
        // Nine 16-bit words from +6 to +22 of the request. 0xFFC8 is -56 as a signed word.
        const uint16_t want[9] = {8, 0xFFC8, 0, 32, 8, 8, 40, 0, 0};
        EXPECT_EQ(f.get8(BOX_REQ + 4), 184u);
        EXPECT_EQ(f.get8(BOX_REQ + 5), 26u);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(f.get16(BOX_REQ + 6 + 2 * i), want[i]) << i;
        }
        // The box service is the last call, after the setter, and receives the actor and the
        // request that was just filled in.
        EXPECT_EQ(f.calls.back().r[4], A);
        EXPECT_EQ(f.calls.back().r[5], BOX_REQ);
    }
}

}  // namespace
