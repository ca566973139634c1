// Compiler run-time division and remainder, and the random generator: results, registers and flags,
// the zero-divisor path, and the same routines hand-assembled and interpreted over many operands.
#include <gtest/gtest.h>
#include <stdint.h>

#include <random>
#include <string>
#include <vector>

#include "common/file_bytes.h"
#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// SDIV16_ZERO is not a routine of its own but the zero-divisor tail inside SDIV16, which can also
// be entered directly.
constexpr uint32_t SDIV = 0x0601B6A0, SDIV16 = 0x0601B754, SDIV16_ZERO = 0x0601B792, SREM = 0x0601B7A4,
                   UREM = 0x0601B86C, UDIV = 0x0601BBE0;
constexpr uint32_t kRtBase = 0x0601B6A0u;

// Conversion to unsigned is defined modulo 2^32, so s(-3) is 0xFFFFFFFD, the bit pattern a
// register holds.
uint32_t s(int32_t v) {
    return (uint32_t)v;
}

struct div_case {
    const char *name;
    uint32_t entry, dividend, divisor, result;
};
// Quotients round toward zero and a remainder takes the sign of the dividend: -7 / 2 = -3 and -7 %
// 2 = -1, since -3 * 2 - 1 = -7. INT_MIN / -1 wraps back to 0x80000000. SDIV16 reads only the low
// halves, so 0x1234FF9C counts as -100 and -100 / 3 = -33 = 0xFFFFFFDF, but its quotient is a full
// 32-bit value.
const div_case div_cases[] = {
    {"7 / 2", SDIV, 7, 2, 3},
    {"-7 / 2", SDIV, s(-7), 2, s(-3)},
    {"7 / -2", SDIV, 7, s(-2), s(-3)},
    {"-7 / -2", SDIV, s(-7), s(-2), 3},
    {"INT_MIN / -1", SDIV, 0x80000000u, s(-1), 0x80000000u},
    {"INT_MIN / 1", SDIV, 0x80000000u, 1, 0x80000000u},
    {"-1 / 2 signed", SDIV, 0xFFFFFFFFu, 2, 0},
    {"0 / -3", SDIV, 0, s(-3), 0},
    {"INT_MAX / INT_MIN", SDIV, 0x7FFFFFFFu, 0x80000000u, 0},
    {"INT_MIN / INT_MIN", SDIV, 0x80000000u, 0x80000000u, 1},
    {"-7 % 2", SREM, s(-7), 2, s(-1)},
    {"7 % -2", SREM, 7, s(-2), 1},
    {"-7 % -2", SREM, s(-7), s(-2), s(-1)},
    {"-8 % 2", SREM, s(-8), 2, 0},
    {"INT_MIN % -1", SREM, 0x80000000u, s(-1), 0},
    {"-1 % 10 signed", SREM, 0xFFFFFFFFu, 10, s(-1)},
    {"INT_MIN % INT_MAX", SREM, 0x80000000u, 0x7FFFFFFFu, s(-1)},
    {"5 % INT_MIN", SREM, 5, 0x80000000u, 5},
    {"0xFFFFFFFF / 2 unsigned", UDIV, 0xFFFFFFFFu, 2, 0x7FFFFFFFu},
    {"0xFFFFFFFF / 0xFFFFFFFF", UDIV, 0xFFFFFFFFu, 0xFFFFFFFFu, 1},
    {"3 / 0x80000000", UDIV, 3, 0x80000000u, 0},
    {"0xFFFFFFFF % 10 unsigned", UREM, 0xFFFFFFFFu, 10, 5},
    {"0x80000000 % 0x80000001", UREM, 0x80000000u, 0x80000001u, 0x80000000u},
    {"0xFFFFFFFF % 0x80000000", UREM, 0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu},
    {"-100 / 3, upper halves ignored", SDIV16, 0x1234FF9Cu, 0xABCD0003u, 0xFFFFFFDFu},
    {"-32768 / -1 is not cut to 16 bits", SDIV16, 0x8000u, 0xFFFFu, 0x00008000u},
    {"100 / -7 (16-bit)", SDIV16, 100, 0xFFF9u, s(-14)},
    {"-32768 / 32767", SDIV16, 0x8000u, 0x7FFFu, s(-1)},
};

TEST(RuntimeDivide, ResultsAndPreservedRegisters) {
    for (const div_case &t : div_cases) {
        SCOPED_TRACE(gt_hex(t.entry) + " " + t.name);
        guest_fixture f(&m_0krnl_module);
        // The pattern makes any store to the error word visible, even one that writes 0.
        f.fill(k0::RT_ERROR, k0::RT_ERROR + 4, 0x33);
        // The dividend goes in R1 and the divisor in R0, for all the entries; the result comes
        // back in R0.
        f.c.r[1] = t.dividend;
        f.c.r[0] = t.divisor;
        f.run(t.entry);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.result));
        // The two 32-bit divisions leave the quotient in R1 as well as R0. Nothing is checked
        // about R1 for the other entries.
        if (t.entry == SDIV || t.entry == UDIV) {
            EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(t.result)) << "R1 = the quotient";
        }
        for (int r = 2; r <= 7; ++r) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(GT_CANARY + r)) << "R" << r;
        EXPECT_EQ(f.c.pr, SH2_SENTINEL_PR);
        if (t.entry == UDIV) {
            EXPECT_EQ(f.c.t, 0u);
        }
        f.expect_ram_only({});  // the error word is not written
    }
}

// Signed division: T = 1 exactly for a zero quotient of operands of different signs.
TEST(RuntimeDivide, SignedDivisionLeavesTForZeroQuotients) {
    struct {
        const char *name;
        int32_t a, b;
        uint32_t t;
    } cases[] = {{"-5 / 7", -5, 7, 1},  {"5 / 7", 5, 7, 0},
                 {"5 / -7", 5, -7, 1},  {"0 / -7 (zero counts as non-negative)", 0, -7, 1},
                 {"0 / 7", 0, 7, 0},    {"-5 / -7", -5, -7, 0},
                 {"-14 / 7", -14, 7, 0}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        f.c.r[1] = s(t.a);
        f.c.r[0] = s(t.b);
        // The cases separate the two conditions: -14 / 7 has different signs but a quotient of -2,
        // so T is 0, while 5 / 7 has a zero quotient but equal signs, so T is 0 too.
        f.run(SDIV);
        EXPECT_EQ(f.c.t, t.t);
    }
}

// A zero divisor does not trap. The routine stores 1102 in the error word, returns 0 and sets T.
// What R1 holds depends on the entry: the address of the error word for SDIV, SREM and UREM, the
// code itself for SDIV16 and UDIV.
TEST(RuntimeDivide, ZeroDivisorStoresTheErrorCode) {
    struct {
        uint32_t entry;
        uint32_t divisor;
        uint32_t r1;
    } cases[] = {{SDIV, 0, k0::RT_ERROR},
                 {SDIV16, 0xABCD0000u, 1102},  // only the low half counts
                 {SREM, 0, k0::RT_ERROR},
                 {UREM, 0, k0::RT_ERROR},
                 {UDIV, 0, 1102}};
    for (auto t : cases) {
        SCOPED_TRACE(gt_hex(t.entry));
        // Q and M get opposite values, and each is tried as 0 and as 1, so a path that sets them
        // to fixed values fails in one of the two runs. The SH-2 set-up instructions DIV0S and
        // DIV0U write both flags, so they must not take effect on this path.
        for (uint32_t qm : {0u, 1u}) {
            guest_fixture f(&m_0krnl_module);
            f.c.r[1] = 12345;
            f.c.r[0] = t.divisor;
            f.c.q = qm;
            f.c.m = 1 - qm;
            f.run(t.entry);
            EXPECT_EQ(f.c.r[0], 0u);
            EXPECT_EQ(f.c.t, 1u);
            EXPECT_EQ(f.c.q, qm) << "Q kept";
            EXPECT_EQ(f.c.m, 1 - qm) << "M kept";
            EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(t.r1));
            EXPECT_EQ(f.c.r[2], GT_CANARY + 2);
            EXPECT_EQ(f.c.r[3], GT_CANARY + 3);
            EXPECT_EQ(f.get32(k0::RT_ERROR), 1102u);
            f.expect_ram_only({{k0::RT_ERROR, k0::RT_ERROR + 4}});
        }
    }
}

TEST(RuntimeDivide, SixteenBitTailEnteredWithR2Pushed) {
    guest_fixture f(&m_0krnl_module);
    // The tail pops R2 before it returns, so the caller must have pushed it. 0xBEEF on the stack
    // and 0x99 in the register tell the restored value from the current one.
    f.push_arg(0x0000BEEFu);
    f.c.r[2] = 0x99;
    f.c.r[15] = GT_STACK_TOP - 4;
    // The tail is entered in the middle of a routine with the stack already one word deep, and it
    // must leave R15 one word higher than it found it.
    f.run_raw(SDIV16_ZERO);
    EXPECT_EQ(f.c.next, SH2_SENTINEL_PR);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(f.c.r[2], 0xBEEFu) << "R2 popped";
    EXPECT_EQ(f.c.r[1], 1102u);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(f.get32(k0::RT_ERROR), 1102u);
}

// ---- The same routines hand-assembled and interpreted ----------------------------------------------

void run_interpreted(sh2_ctx &c, uint32_t addr) {
    // Both test hooks are taken out for the interpreted run and put back afterwards, so that later
    // fixture runs find them as they were.
    auto miss = sh2_test_on_miss;
    auto resume = sh2_test_on_resume;
    sh2_test_on_miss = nullptr;
    sh2_test_on_resume = nullptr;
    sh2_run_guest(&c, addr);
    sh2_test_on_miss = miss;
    sh2_test_on_resume = resume;
}

class RuntimeReference : public ::testing::Test {
protected:
    void SetUp() override {
        // The image starts at SDIV and holds all five division routines, so one load at kRtBase
        // serves every entry.
        image = file_bytes(RT_REF_BIN);
        ASSERT_FALSE(image.empty()) << "the SH-2 reference image is missing (" << RT_REF_BIN
                                    << "): install the cross tools with scripts/setup.sh";
    }
    // Runs entry natively and interpreted from the same registers; everything must agree.
    void compare(uint32_t entry, uint32_t dividend, uint32_t divisor, uint32_t tqm) {
        guest_fixture f(&m_0krnl_module);
        f.c.r[1] = dividend;
        f.c.r[0] = divisor;
        // The low three bits of tqm are T, Q and M in that order: 5 gives T = 1, Q = 0, M = 1.
        // Results must not depend on the flags the caller happens to have.
        f.c.t = tqm & 1;
        f.c.q = tqm >> 1 & 1;
        f.c.m = tqm >> 2 & 1;
        // Scratch registers the routines clear or overwrite hold other values on entry.
        f.c.r[2] = 0x80000001u ^ dividend;
        // Values derived from the operands differ from case to case, so a routine that relies on a
        // scratch register being zero on entry shows up.
        f.c.r[3] = ~divisor;
        f.c.r[4] = 0xFFFF0000u | tqm;
        sh2_ctx regs = f.c;
        f.run(entry);
        sh2_ctx native = f.c;
        // The error word and the stack words must be read before they are cleared for the second
        // run.
        uint32_t native_err = f.get32(k0::RT_ERROR);
        // The three longwords below the stack top hold what the routine pushed, so the translation
        // must store the same values in the same places, not just return the same result.
        std::vector<uint8_t> native_stack = f.get_bytes(GT_STACK_TOP - 12, 12);

        // Without these resets the native run's leftovers would still be there, and a reference
        // that wrote nothing would seem to agree.
        f.put32(k0::RT_ERROR, 0);
        f.put_bytes(GT_STACK_TOP - 12, std::vector<uint8_t>(12, 0));
        f.put_bytes(kRtBase, image);
        *sh2_slot(entry) = nullptr;
        *sh2_slot(SDIV16_ZERO) = nullptr;
        // The registers go back to their state before the native run, including the stack pointer
        // and the return address.
        f.c = regs;
        run_interpreted(f.c, entry);
        std::string who =
            gt_hex(entry) + " " + gt_hex(dividend) + " by " + gt_hex(divisor) + " tqm " + std::to_string(tqm);
        // A fatal check in a helper leaves only the helper, so the calling loop goes on with the
        // next operands. The text in who is then needed to tell which case failed.
        ASSERT_EQ(f.c.next, SH2_SENTINEL_PR) << who;
        for (int r = 0; r < 16; ++r) EXPECT_EQ(gt_hex(native.r[r]), gt_hex(f.c.r[r])) << who << " R" << r;
        EXPECT_EQ(native.t, f.c.t) << who << " T";
        EXPECT_EQ(native.q, f.c.q) << who << " Q";
        EXPECT_EQ(native.m, f.c.m) << who << " M";
        EXPECT_EQ(native_err, f.get32(k0::RT_ERROR)) << who << " error word";
        EXPECT_EQ(native_stack, f.get_bytes(GT_STACK_TOP - 12, 12)) << who << " frame words";
    }
    std::vector<uint8_t> image;
};

// Each entry gets all 17 * 17 = 289 pairs of special values and 300 random ones. The special
// values include 0 as divisor, so the error path is compared too, and the values around 0x8000 and
// 0x80000000 where the sign changes.
TEST_F(RuntimeReference, DivisionsMatchOverGeneratedOperands) {
    const uint32_t special[] = {0,           1,           2,           3,           7,          10,
                                0x7FFF,      0x8000,      0xFFFF,      0x10000,     0x7FFFFFFF, 0x80000000u,
                                0x80000001u, 0xFFFFFFFEu, 0xFFFFFFFFu, 0xFFFF8000u, 0x12345678u};
    std::mt19937 rng(2024);
    for (uint32_t entry : {SDIV, SDIV16, SREM, UREM, UDIV}) {
        for (uint32_t a : special)
            for (uint32_t b : special) compare(entry, a, b, (a ^ b) & 7);
        for (int i = 0; i < 300; ++i) {
            uint32_t a = rng(), b = rng();
            // Plain random 32-bit pairs give mostly tiny quotients. Shifting the divisor by 0 to
            // 31 bits brings in small divisors and long quotients.
            if (i % 3 == 1) b >>= rng() % 32;  // small divisors as well
            // Cuts the dividend to its low 16 bits and sign-extends it, so 0x1234FF9C becomes
            // 0xFFFFFF9C, or -100.
            if (i % 5 == 2) a = (uint32_t)(int32_t)(int16_t)a;
            compare(entry, a, b, rng() & 7);
        }
    }
}

// Native results against the C operators over random operands.
TEST(RuntimeDivide, MatchesTheCOperators) {
    std::mt19937 rng(99);
    guest_fixture f(&m_0krnl_module);
    for (int i = 0; i < 300; ++i) {
        uint32_t a = rng(), b = rng() >> (rng() % 32);
        // Division by zero is undefined in C++, so the host could not supply an expected value.
        if (b == 0) b = 3;
        // This quotient, 2^31, does not fit in int32_t and is undefined on the host as well. The
        // fixed table above covers it for the guest routines.
        if ((int32_t)a == INT32_MIN && (int32_t)b == -1) continue;
        // One fixture serves all the calls, so the stack pointer and return address are set anew
        // for each; the operands are too, because the routines overwrite R0 and may overwrite R1.
        auto go = [&](uint32_t entry) {
            f.c.r[1] = a;
            f.c.r[0] = b;
            f.c.r[15] = GT_STACK_TOP;
            f.c.pr = SH2_SENTINEL_PR;
            f.run(entry);
            return f.c.r[0];
        };
        std::string who = gt_hex(a) + " by " + gt_hex(b);
        EXPECT_EQ(go(SDIV), s((int32_t)a / (int32_t)b)) << who;
        EXPECT_EQ(go(SREM), s((int32_t)a % (int32_t)b)) << who;
        EXPECT_EQ(go(UDIV), a / b) << who;
        EXPECT_EQ(go(UREM), a % b) << who;
        // The low half of b can be zero when b itself is not, as in 0x00050000, so it needs its
        // own test. The division below is done in 32 bits, where even -32768 / -1 = 32768 fits.
        int32_t a16 = (int16_t)a, b16 = (int16_t)b;
        if (b16 != 0) {
            EXPECT_EQ(go(SDIV16), s(a16 / b16)) << who;
        }
    }
}

// ---- Random generator ------------------------------------------------------------------------------

TEST(Random, SequenceFromSeeds) {
    struct {
        const char *name;
        uint32_t seed;
        std::vector<uint32_t> want;
    } cases[] = {{"seed 0", 0, {0x00003573u, 0x000140B2u}},
                 {"seed 0xFFFFFFFF wraps", 0xFFFFFFFFu, {0x0000356Eu}},
                 {"seed 0x12345678",
                  0x12345678u,
                  {0x12345678u * 5u + 0x3573u, (0x12345678u * 5u + 0x3573u) * 5u + 0x3573u}}};
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        f.c.r[4] = t.seed;
        // T, MACH and MACL get marker values that must survive both entries. A version that
        // multiplied through MACL would give the right numbers and still fail here.
        f.c.t = 1;
        f.c.mach = 0x11;
        f.c.macl = 0x22;
        // The first entry only stores R4 as the seed and leaves the seed's address in R3; the
        // second makes one step.
        f.run(0x06012330);
        EXPECT_EQ(f.c.r[3], k0::RAND_SEED);
        EXPECT_EQ(f.c.r[0], GT_CANARY) << "R0 is not written";
        EXPECT_EQ(f.c.r[4], t.seed);
        EXPECT_EQ(f.get32(k0::RAND_SEED), t.seed);
        // Follows the sequence alongside the guest, since R2 must return the seed as it was before
        // each step.
        uint32_t old = t.seed;
        for (uint32_t v : t.want) {
            f.c.r[5] = 0x55;
            // The fixture is run again without being rebuilt, so the return address is renewed to
            // bring each step back to the host.
            f.c.pr = SH2_SENTINEL_PR;
            f.run(0x06012336);
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(v));
            EXPECT_EQ(f.c.r[1], 0x3573u);
            EXPECT_EQ(gt_hex(f.c.r[2]), gt_hex(old)) << "R2 = the old seed";
            EXPECT_EQ(f.c.r[3], v);
            EXPECT_EQ(f.c.r[4], k0::RAND_SEED);
            EXPECT_EQ(f.c.r[5], 0x55u);
            EXPECT_EQ(f.c.t, 1u);
            EXPECT_EQ(f.c.mach, 0x11u);
            EXPECT_EQ(f.c.macl, 0x22u);
            EXPECT_EQ(gt_hex(f.get32(k0::RAND_SEED)), gt_hex(v)) << "the seed word is the value returned";
            old = v;
        }
        f.expect_ram_only({{k0::RAND_SEED, k0::RAND_SEED + 4}});
    }
}

// The hand-assembled generator (the benchmarks interpret it) leaves what the translated one leaves.
TEST(Random, TheReferenceMatchesTheTranslatedGenerator) {
    std::vector<uint8_t> image = file_bytes(RAND_REF_BIN);
    ASSERT_FALSE(image.empty()) << "the SH-2 reference image is missing (" << RAND_REF_BIN
                                << "): install the cross tools with scripts/setup.sh";
    for (uint32_t seed : {0u, 0xFFFFFFFFu, 0x12345678u}) {
        guest_fixture f(&m_0krnl_module);
        f.c.r[4] = seed;
        // Taken before the seeding call, so the interpreted pair starts from the same registers as
        // the native one.
        const sh2_ctx regs = f.c;
        f.run(0x06012330);
        f.c.pr = regs.pr;
        f.run(0x06012336);
        const sh2_ctx native = f.c;
        f.put_bytes(0x06012330, image);
        *sh2_slot(0x06012330) = nullptr;
        *sh2_slot(0x06012336) = nullptr;
        f.c = regs;
        // The seed word still holds the native result at this point; interpreting the seeding
        // entry first puts the seed back, so RAM needs no restoring.
        run_interpreted(f.c, 0x06012330);
        f.c.pr = regs.pr;
        run_interpreted(f.c, 0x06012336);
        ASSERT_EQ(f.c.next, SH2_SENTINEL_PR) << gt_hex(seed);
        for (int r = 0; r < 16; ++r)
            EXPECT_EQ(gt_hex(native.r[r]), gt_hex(f.c.r[r])) << gt_hex(seed) << " R" << r;
        EXPECT_EQ(native.t, f.c.t);
        // The RAM read here was written by the interpreted run, so this checks the reference's
        // stored seed against the value the translated generator returned.
        EXPECT_EQ(gt_hex(f.get32(k0::RAND_SEED)), gt_hex(native.r[0]));
    }
}

}  // namespace
