// The fourth character kind's check of bit 3, check dispatcher and motion dispatcher, run from GAME.BIN's
// table with the checks, setters and motion routines stubbed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Checks the decisions around a motion: which input checks run, which setter each check calls, and
// which motion routine a mode selects. actor() clears the record at A and passes it in r4; a test
// sets the held, pressed and third input words at +418, +420 and +422 and the recogniser flags,
// runs one entry, and compares the recorded calls in order. A check answers 1 in r0 when it
// started something and 0 otherwise.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t BIT0 = 0x060888A2, BIT1 = 0x06088A5A, BIT2 = 0x06088D66, BIT3 = 0x06088CB6,
                   BIT4 = 0x06089080, CHECKS = 0x0608911C, MOTION = 0x06089186, TABLE = 0x060891A8,
                   SHARED = 0x0606943C;
const uint32_t ROUTINES[16] = {0x06086334, 0x060863D0, 0x0608646A, 0x06086556, 0x06086646, 0x060866DA,
                               0x060867B6, 0x0608684C, 0x06086954, 0x06086ABA, 0x06086B86, 0x060871AC,
                               0x060874A0, 0x06087E56, 0x060882F4, 0x060885C6};

// Keeps the order of the calls and any repeats, so comparing with a list also proves that nothing
// else stubbed was called.
std::vector<uint32_t> targets(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls) v.push_back(k.addr);
    return v;
}

void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// The rows fix the priority: held 0x02 with a press of 0x01 guards instead of acting, and a press
// of 0x05 takes the 0x01 branch before the 0x04 one.
TEST(Kind4Control, CheckOfBit3) {
    struct {
        const char *name;
        uint16_t held, pressed;
        std::vector<uint32_t> want;
        uint32_t r0;
    } rows[] = {
        {"guard", 0x02, 0x01, {0x0606AED8}, 1},
        {"0x01: action 178", 0x00, 0x05, {0x06085FD0}, 1},
        {"0x01 with the held 0x20: the same", 0x20, 0x01, {0x06085FD0}, 1},
        {"0x04: action 176", 0x20, 0x04, {0x0606B0BC}, 1},
        {"nothing", 0x80, 0x02, {}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        for (uint32_t a : {0x0606AED8u, 0x06085FD0u, 0x0606B0BCu}) f.stub(a);
        f.put16(A + 418, r.held);
        f.put16(A + 420, r.pressed);
        f.run(BIT3);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(f.c.r[0], r.r0);
    }
}

// With all five bits set at +273 and nothing started, the checks of bits 0, 2 and 4 run in that
// order, while those of bits 1 and 3 are passed over.
TEST(Kind4Control, CheckDispatcherOrder) {
    guest_fixture f(&game_module);
    actor(f);
    for (uint32_t a : {BIT0, BIT1, BIT2, BIT3, BIT4}) f.stub_ret(a, 0);
    // Replaces the 0 set for BIT4 just before. The dispatcher must answer 1, not hand the whole
    // 0x101 back.
    f.stub_ret(BIT4, 0x101);
    f.put8(A + 273, 0x1F);
    f.run(CHECKS);
    EXPECT_EQ(targets(f), (std::vector<uint32_t>{BIT0, BIT2, BIT4}));
    EXPECT_EQ(f.c.r[0], 1u);
}

// Modes 26 to 41 select ROUTINES[mode - 26], so mode 36 reaches entry 10, the beam. Modes on
// either side of the range go to SHARED instead.
TEST(Kind4Control, MotionDispatcherTable) {
    for (int mode = 26; mode <= 41; ++mode) {
        SCOPED_TRACE(mode);
        guest_fixture f(&game_module);
        actor(f);
        for (uint32_t a : ROUTINES) f.stub(a);
        f.stub(CHECKS);
        // Fills the dispatcher's table of 16-bit jump offsets: 34, 44 and so on up to 174, then
        // 182, because the last case lies 8 bytes after the one before it rather than 10.
        for (int k = 0; k < 16; ++k) f.put16(TABLE + 2 * k, (uint16_t)(34 + 10 * k - (k == 15 ? 2 : 0)));
        f.put8(A + 263, mode);
        // A nonzero byte here asks for the input checks after the motion routine, and the
        // dispatcher clears it.
        f.put8(A + 274, 1);
        f.run(MOTION);
        EXPECT_EQ(targets(f), (std::vector<uint32_t>{ROUTINES[mode - 26], CHECKS}));
        EXPECT_EQ(f.get8(A + 274), 0u);
    }
    for (int mode : {25, 42}) {
        SCOPED_TRACE(mode);
        guest_fixture f(&game_module);
        actor(f);
        f.stub(SHARED);
        f.put8(A + 263, mode);
        f.run(MOTION);
        EXPECT_EQ(targets(f), std::vector<uint32_t>{SHARED});
    }
}

TEST(Kind4Control, Recognisers) {
    guest_fixture f(&game_module);
    actor(f);
    f.stub(0x0606CE6E);
    f.stub(0x0606925C);
    f.run(0x0608883C);
    // Has to stop the test on failure, since the indexes below would run past the end of the call
    // list.
    ASSERT_EQ(f.calls.size(), 11u);
    EXPECT_EQ(f.calls[0].addr, 0x0606CE6Eu);
    // The slot number passed in r6 selects the flag that the checks read later, at +290 + 4 *
    // slot: slot 10 uses +330. Slots 12 and 13 are not filled here.
    const uint32_t slots[] = {8, 9, 10, 11, 14, 15, 16, 17, 18, 19};
    const uint32_t tables[] = {0x06092CBC, 0x06092CD4, 0x06092CEC, 0x06092C50, 0x06092E96,
                               0x06092EAE, 0x06092F4A, 0x06092F68, 0x06092FC2, 0x06092FE0};
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(slots[k]);
        EXPECT_EQ(f.calls[1 + k].addr, 0x0606925Cu);
        EXPECT_EQ(gt_hex(f.calls[1 + k].r[5]), gt_hex(tables[k]));
        EXPECT_EQ(f.calls[1 + k].r[6], slots[k]);
    }
}

// Reactions 54 and 184 have their own routines and 220 falls through to the shared step. Action 96
// makes an extra call to 0x0606B144 first, then continues with the shared step.
TEST(Kind4Control, ReactionStep) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t action, reaction;
        std::vector<uint32_t> want;
    } rows[] = {
        {"54", 0x060892C0, 16, 54, {0x06085E7E}},
        {"184", 0x060892C0, 16, 184, {0x06085EA6}},
        {"220 is shared", 0x060892C0, 16, 220, {0x06069540}},
        {"recovery from 96", 0x060892C0, 96, 0, {0x0606B144, 0x06069540}},
        {"the body entry compares with 96 itself", 0x060892C4, 96, 0, {0x0606B144, 0x06069540}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        for (uint32_t a : {0x06085E7Eu, 0x06085EA6u, 0x06069540u, 0x0606B144u}) f.stub(a);
        f.put8(A + 86, r.action);
        f.put8(A + 275, r.reaction);
        f.put32(A + 148, 0xFFFF0000);
        f.put16(A + 420, 0x04);
        if (r.entry == 0x060892C4) {
            // This entry lies 4 bytes on, two SH-2 instructions past the normal one, so the test
            // supplies by hand the stack word and the r0 value that the body expects. 86 is the
            // offset of the action byte.
            f.push_arg(GT_CANARY + 14);
            f.c.r[0] = 86;
            // If the body relied on r3 for its limit, action 96 would be compared with 200 and the
            // recovery might be missed.
            f.c.r[3] = 200;  // no bound of the caller's
            f.run_raw(r.entry);
        } else {
            f.run(r.entry);
        }
        EXPECT_EQ(targets(f), r.want);
    }
}

// The checks of bits 1, 2 and 4, with every setter, the box service and the allocator stubbed.
struct check_case {
    const char *name;
    uint32_t entry;
    uint16_t held, pressed, third;
    uint8_t action, facing;
    // Offsets of recogniser flags set to 1 before the run. Those listed in cleared must be 0
    // afterwards, and the rest must still be 1.
    std::vector<uint16_t> done;
    std::vector<uint32_t> want;
    uint32_t r0;
    std::vector<uint16_t> cleared;
};

// Clears the actor through actor(), so input words and flags are set after it. The 2 at +168 is
// the factor behind the flash object's speed in FlashAndBox.
void checks(guest_fixture &f, int free_runs = 1) {
    actor(f);
    f.put16(A + 168, 2);
    f.put8(0x0601DD6C, 0);
    f.put32(0x0601DEC8, 1);
    for (uint32_t a :
         {0x06085E1Eu, 0x06085E50u, 0x0606AF70u, 0x06085F0Cu, 0x06085EDAu, 0x06085F6Cu, 0x0606B058u,
          0x0606AFD4u, 0x06085F9Eu, 0x0606C55Eu, 0x06085FF2u, 0x06086104u, 0x0608614Cu, 0x060860DCu,
          0x0608601Au, 0x06086060u, 0x060862C0u, 0x06086194u, 0x060862FAu, 0x060861D4u, 0x06086240u,
          0x06086280u, 0x0606C582u, 0x0606E0E0u, 0x0606CCFCu, 0x0606CD04u, 0x0606CD3Au, 0x0606CD5Cu})
        f.stub(a);
    f.stub_ret(0x060094F4, 2);
    auto left = std::make_shared<int>(free_runs);
    f.stub(0x06009478, [left](sh2_ctx &c) { c.r[0] = (*left)-- > 0 ? GT_SCRATCH + 0x400 : 0; });
}

// Drops the allocator and the object services between 0x0606CCFC and 0x0606CD5C, so that cases
// which also spawn an object can still be compared by setter alone.
std::vector<uint32_t> setters(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls)
        if (k.addr != 0x060094F4 && k.addr != 0x06009478 && (k.addr < 0x0606CCFC || k.addr > 0x0606CD5C))
            v.push_back(k.addr);
    return v;
}

// Rows with two flags set show priority: the winning slot's flag is cleared and the other stays
// for a later check. For bit 2 with 0x01, slot 1 (+294) beats slot 10 (+330), which in turn beats
// slot 14 (+346). When no setter is found the answer is 0 and the flags are untouched.
TEST(Kind4Control, ChecksOfBits1To4) {
    const check_case cases[] = {
        {"bit 1: slot 2", BIT1, 0, 0, 0, 16, 1, {298}, {0x06085E1E}, 1, {298}},
        {"bit 1: action 24 skips slot 4", BIT1, 0, 0, 0, 24, 0, {306}, {}, 0, {}},
        {"bit 1: still 0x04", BIT1, 0, 0x04, 0, 16, 0, {}, {0x06085F0C}, 1, {}},
        {"bit 1: forward 0x01", BIT1, 0x80, 0x01, 0, 16, 0, {}, {0x06085EDA}, 1, {}},
        {"bit 1: 0x20 and 0x40, 0x04", BIT1, 0x60, 0x04, 0, 16, 0, {}, {0x06085F9E}, 1, {}},
        {"bit 1: 0x10 alone starts nothing", BIT1, 0x10, 0x05, 0, 16, 0, {}, {}, 0, {}},
        {"bit 2: slot 1", BIT2, 0, 0, 0x01, 16, 0, {294, 330}, {0x0606C55E}, 1, {294}},
        {"bit 2: 0x01 slot 10", BIT2, 0, 0, 0x01, 16, 0, {330, 346}, {0x06086104}, 1, {330}},
        {"bit 2: 0x01 slot 15", BIT2, 0, 0, 0x01, 16, 0, {350}, {0x060860DC}, 1, {350}},
        {"bit 2: 0x04 slot 11", BIT2, 0, 0, 0x04, 16, 0, {334, 346}, {0x06086060}, 1, {334}},
        {"bit 2: 0x04 finds nothing: 0", BIT2, 0, 0, 0x04, 16, 0, {346}, {}, 0, {}},
        {"bit 2: 0x1000 slot 9", BIT2, 0, 0, 0x1000, 16, 0, {326, 346}, {0x060862FA}, 1, {326}},
        {"bit 2: 0x1000 slot 11", BIT2, 0, 0, 0x1000, 16, 0, {334}, {0x06086280}, 1, {334}},
        {"bit 2: 0x1000 alone: the flash", BIT2, 0, 0, 0x1000, 16, 0, {}, {0x0606C582}, 1, {}},
        {"bit 4: slot 10, 0x04", BIT4, 0, 0, 0x04, 16, 0, {330}, {0x0608614C}, 1, {330}},
        {"bit 4: slot 12 is not this kind's", BIT4, 0, 0, 0, 16, 0, {338}, {}, 0, {}},
    };
    for (const check_case &k : cases) {
        SCOPED_TRACE(gt_hex(k.entry) + " " + k.name);
        guest_fixture f(&game_module);
        checks(f);
        f.put16(A + 418, k.held);
        f.put16(A + 420, k.pressed);
        f.put16(A + 422, k.third);
        f.put8(A + 86, k.action);
        f.put8(A + 187, k.facing);
        for (uint16_t d : k.done) f.put8(A + d, 1);
        f.run(k.entry);
        EXPECT_EQ(setters(f), k.want);
        EXPECT_EQ(f.c.r[0], k.r0);
        for (uint16_t d : k.done) {
            bool cleared = false;
            for (uint16_t x : k.cleared) cleared = cleared || x == d;
            EXPECT_EQ(f.get8(A + d), cleared ? 0u : 1u) << "+" << d;
        }
    }
}

// Looks at what the setter lists cannot show: the fields of the flash object, whose pointer at +12
// differs between the checks of bits 1 and 2, and the box request.
TEST(Kind4Control, FlashAndBox) {
    {
        guest_fixture f(&game_module);
        checks(f);
        f.put16(A + 420, 0x4000);
        f.run(BIT1);
        // Two times 0x3800, negated: -0x7000, stored as 0xFFFF9000.
        EXPECT_EQ(gt_hex(f.get32(GT_SCRATCH + 0x400 + 140)), gt_hex((uint32_t)(-(2 * 0x3800))));
        EXPECT_EQ(gt_hex(f.get32(GT_SCRATCH + 0x400 + 12)), gt_hex(0x06093180));
    }
    {
        guest_fixture f(&game_module);
        checks(f);
        f.put16(A + 422, 0x1000);
        f.run(BIT2);
        EXPECT_EQ(gt_hex(f.get32(GT_SCRATCH + 0x400 + 12)), gt_hex(0x060932E8));
    }
    {
        guest_fixture f(&game_module);
        checks(f);
        // Held 0x40 without 0x20 leads to 0x06085F6C and then the box service; with both held, the
        // table above expects 0x06085F9E and no box.
        f.put16(A + 418, 0x40);
        f.put16(A + 420, 0x04);
        f.run(BIT1);
        EXPECT_EQ(setters(f), (std::vector<uint32_t>{0x06085F6C, 0x0606E0E0}));
        // A signed 16-bit field: 0xFFF8 is -8.
        EXPECT_EQ(f.get16(0x0609793C + 8), 0xFFF8u);
        EXPECT_EQ(f.get16(0x0609793C + 14), 4u);
    }
}

}  // namespace
