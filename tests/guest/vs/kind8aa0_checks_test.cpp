// VS.BIN's fighter type 8AA0, the checks of bits 1 and 2: which starter a set of done flags and pad
// words picks, the facing written before it, the flag cleared after it, R0; mode 17's inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the guest routines F_060AC806 and F_060ACA3A on a record at A and judges them by the calls
// they make and the bytes they leave. The tables go through run_cases, which builds a new fixture
// per row and stubs the starters, so a row sees the choice of a move and not the move itself. The
// remaining tests cover what a table row can't express: the box request after the hop, a gauge
// refusal, and an entry into the middle of the second routine with hand-made registers and stack.
constexpr uint32_t A = GT_SCRATCH;

struct flag {
    uint32_t off;
};

// One row: the record before the call and what must hold after it. The done-flag offsets follow
// 290 + 4 * slot, so slot 2 is 298 and slot 17 is 358; the row names use these slot numbers.
struct check_case {
    const char *name;
    uint8_t action;
    std::vector<uint32_t> done;  // done-flag bytes set to 1
    uint16_t held, pressed, changed;
    uint32_t starter;            // 0 = none
    int facing;                  // -1 = not written
    std::vector<uint32_t> left;  // done flags still 1 afterwards
    uint32_t r0;
};

// Runs each row through the routine at entry. A starter missing from this list would run its real
// guest code instead of a stub, so a row that expects a new starter needs it added here.
void run_cases(uint32_t entry, const std::vector<check_case> &cases) {
    const uint32_t starters[] = {vs::F_060AB37A, vs::F_060AB3AC, vs::F_060AB454, vs::F_060AB4C0,
                                 vs::F_060AB504, vs::F_060AB54A, vs::F_060AB590, vs::F_060AB620,
                                 vs::F_060AB668, vs::F_060AB696, vs::F_060AB6DE, vs::F_060AB722,
                                 vs::F_060AB7A0, vs::F_0606D656, vs::F_0606C004, vs::F_0606C068,
                                 vs::F_0606C0CC, vs::F_0606C150, vs::F_0606F1D8};
    for (const check_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        int facing_at_call = -1;
        // The stubs capture the fixture and facing_at_call by reference, so both must be declared
        // inside the loop body and outlive the run.
        for (uint32_t s : starters)
            f.stub(s, [&](sh2_ctx &c) {
                // Read during the call, because the order matters: a facing written only after the
                // starter would pass a check made at the end.
                facing_at_call = f.get8(A + act::FACING);
                // R4 is spoiled as a real callee may do, so a routine that makes a second call
                // must load the record's address again; the R4 check below would catch 0x0600DEAD.
                c.r[4] = 0x0600DEADu;  // spent
            });
        // 0x77 is neither facing 0 nor 1, so finding it unchanged at the call proves that nothing
        // was written.
        f.put8(A + act::FACING, 0x77);
        f.put8(A + act::ACTION, k.action);
        for (uint32_t o : k.done) f.put8(A + o, 1);
        f.put16(A + act::HELD, k.held);
        f.put16(A + act::PRESSED, k.pressed);
        f.put16(A + act::CHANGED, k.changed);
        f.c.r[4] = A;
        f.run(entry);
        EXPECT_EQ(f.c.r[0], k.r0);
        std::vector<uint32_t> called;
        // The box registration is a follow-up to the hop, not a choice of move, so it is left out
        // of the comparison with the single expected starter.
        for (const call_rec &c : f.calls)
            if (c.addr != vs::F_0606F1D8) called.push_back(c.addr);
        EXPECT_EQ(called, k.starter ? std::vector<uint32_t>{k.starter} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        if (k.starter) {
            EXPECT_EQ(facing_at_call, k.facing < 0 ? 0x77 : k.facing);
        }
        // With slots 2 and 3 both set, the row expects 298 to be cleared and 302 to stay 1: one
        // run uses up one flag, and the other waits for a later check.
        for (uint32_t o : k.done) {
            bool stays = false;
            for (uint32_t l : k.left) stays |= l == o;
            EXPECT_EQ(f.get8(A + o), stays ? 1u : 0u) << "+" << o;
        }
    }
}

// The done flags go first, and the pad decides only when none of them starts a move. These rows
// leave CHANGED at 0, so the buttons come from PRESSED and the direction from HELD. Of the
// directions, 0x20 goes before a side, while 0x40 and 0x80 together match neither side nor
// neutral.
TEST(VsKind8AA0Checks, Bit1) {
    run_cases(
        vs::F_060AC806,
        {
            {"slot 2: forward, facing 0", 0, {298}, 0, 0, 0, vs::F_060AB37A, 0, {}, 1},
            {"slot 3: forward, facing 1", 0, {302}, 0, 0, 0, vs::F_060AB37A, 1, {}, 1},
            {"slots 2 and 3: slot 2", 0, {298, 302}, 0, 0, 0, vs::F_060AB37A, 0, {302}, 1},
            {"action 23: slot 2 skipped, slot 4", 23, {298, 306}, 0, 0, 0, vs::F_060AB3AC, -1, {298}, 1},
            {"action 24: slot 4 skipped", 24, {306}, 0, 0x01, 0, vs::F_0606C068, -1, {306}, 1},
            {"slot 4", 0, {306}, 0, 0, 0, vs::F_060AB3AC, -1, {}, 1},
            {"no direction, 0x01", 0, {}, 0, 0x01, 0, vs::F_0606C068, -1, {}, 1},
            {"no direction, 0x04", 0, {}, 0x0100, 0x04, 0, vs::F_0606C004, -1, {}, 1},
            {"side, 0x01 and 0x04: the throw", 0, {}, 0x80, 0x05, 0, vs::F_060AB454, -1, {}, 1},
            {"side, 0x04: the hop", 0, {}, 0x40, 0x04, 0, vs::F_060AB4C0, -1, {}, 1},
            {"down, 0x01", 0, {}, 0x20, 0x01, 0, vs::F_0606C150, -1, {}, 1},
            {"0xA0, 0x04: down wins", 0, {}, 0xA0, 0x04, 0, vs::F_0606C0CC, -1, {}, 1},
            {"0xC0, 0x01: nothing", 0, {}, 0xC0, 0x01, 0, 0, -1, {}, 0},
            {"side, nothing new", 0, {}, 0x80, 0x02, 0, 0, -1, {}, 0},
        });
}

// The hop registers its box: 184/26 and the nine words.
TEST(VsKind8AA0Checks, Bit1HopBox) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_060AB4C0);
    f.stub(vs::F_0606F1D8);
    f.put16(A + act::HELD, 0x80);
    f.put16(A + act::PRESSED, 0x04);
    f.c.r[4] = A;
    f.run(vs::F_060AC806);
    // Exactly two calls, the hop first and the box second; run_cases filters the second one out,
    // so the order is checked only here.
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[1].addr, vs::F_0606F1D8);
    EXPECT_EQ(f.calls[1].r[5], vs::BOX_REQUEST);
    EXPECT_EQ(f.get8(vs::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(f.get8(vs::BOX_REQUEST + 5), 26u);
    // 0xFFD0 is -48 as a signed 16-bit word. The words start at +6, right after the two bytes at
    // +4 and +5, and the last one lies at +22.
    const uint16_t words[9] = {0, 0xFFD0, 0, 32, 16, 8, 32, 0, 0};
    for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(f.get16(vs::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
}

// Here the buttons come from CHANGED, and HELD and PRESSED stay 0. A slot that needs a button
// keeps its flag until the button comes, as the "kept" rows show. With 0x05 and slot 8 the 0x01
// chain wins over the 0x04 one, but 0x1001 with slot 16 still reaches the 0x1000 move, since the
// 0x01 chain finds none of its own slots set.
TEST(VsKind8AA0Checks, Bit2) {
    run_cases(vs::F_060ACA3A,
              {
                  {"slots 1 and 11: slot 1", 0, {294, 334}, 0, 0, 0, vs::F_0606D656, -1, {334}, 1},
                  {"slot 11", 0, {334}, 0, 0, 0, vs::F_060AB668, -1, {}, 1},
                  {"slot 10, 0x05: left point", 0, {330}, 0, 0, 0x05, vs::F_060AB696, -1, {}, 1},
                  {"slot 10, 0x01: the point", 0, {330}, 0, 0, 0x01, vs::F_060AB6DE, -1, {}, 1},
                  {"slot 10, 0x02: right point", 0, {330}, 0, 0, 0x02, vs::F_060AB722, -1, {}, 1},
                  {"slot 10, nothing: kept", 0, {330}, 0, 0, 0x08, 0, -1, {330}, 0},
                  {"slot 8, 0x05: the 0x01 chain", 0, {322}, 0, 0, 0x05, vs::F_060AB504, 0, {}, 1},
                  {"slot 9, 0x01", 0, {326}, 0, 0, 0x01, vs::F_060AB504, 1, {}, 1},
                  {"slot 14, 0x01", 0, {346}, 0, 0, 0x01, vs::F_060AB590, 0, {}, 1},
                  {"slot 15, 0x01", 0, {350}, 0, 0, 0x01, vs::F_060AB590, 1, {}, 1},
                  {"slot 8, 0x04", 0, {322}, 0, 0, 0x04, vs::F_060AB54A, 0, {}, 1},
                  {"slot 15, 0x04", 0, {350}, 0, 0, 0x04, vs::F_060AB620, 1, {}, 1},
                  {"slot 8, no button: kept", 0, {322}, 0, 0, 0x02, 0, -1, {322}, 0},
                  {"0x1001 with slot 16", 0, {354}, 0, 0, 0x1001, vs::F_060AB7A0, 0, {}, 1},
                  {"0x1000 with slot 17", 0, {358}, 0, 0, 0x1000, vs::F_060AB7A0, 1, {}, 1},
                  {"slot 16 without 0x1000: kept", 0, {354}, 0, 0, 0x01, 0, -1, {354}, 0},
              });
}

// The gauge move refused still clears its flag and returns 1.
TEST(VsKind8AA0Checks, Bit2RefusedGauge) {
    guest_fixture f(&vs_module);
    // Only this call is stubbed, with 1 in R0 as the refusal, so the starter itself runs as guest
    // code.
    f.stub(vs::F_0606E520, [](sh2_ctx &c) { c.r[0] = 1; });
    f.put8(A + 358, 1);
    f.put16(A + act::CHANGED, 0x1000);
    f.c.r[4] = A;
    f.run(vs::F_060ACA3A);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get8(A + 358), 0u);
    EXPECT_EQ(f.get8(A + act::FACING), 1u);
    // The action still being 0 shows that no move began, although the facing for slot 17 was
    // already written.
    EXPECT_EQ(f.get8(A + act::ACTION), 0u);
}

// The 0x01 chain entered from slot 9: the done bytes come from the registers, slot 8's is not looked at.
TEST(VsKind8AA0Checks, Bit2ChainEntry) {
    struct Case {
        const char *name;
        uint32_t r2, r9, r5, r11;
        uint32_t starter, slot;
    } cases[] = {
        {"R2 only: nothing", 1, 0, 0, 0, 0, 0},
        {"R9", 0, 1, 0, 0, vs::F_060AB504, 326},
        {"R11", 0, 0, 0, 1, vs::F_060AB590, 350},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_060AB504);
        f.stub(vs::F_060AB590);
        // The frame: R14 .. R11, R9, PR, then four longwords.
        for (uint32_t v : {A, 0u, 0u, 0u, 0u}) f.push_arg(v);
        // The routine's exit takes its return address from this place in the frame, so the number
        // and order of the pushes must match what its normal entry would have saved.
        f.push_arg(SH2_SENTINEL_PR);
        for (int i = 0; i < 4; ++i) f.push_arg(0);
        // Both bytes are set in every case, yet the "R2 only" case must start nothing: that proves
        // the choice rests on the registers and not on a fresh read of the record.
        f.put8(A + 326, 1);
        f.put8(A + 350, 1);
        f.c.r[14] = A;
        f.c.r[13] = 0;
        f.c.r[12] = 1;
        // R2 stands for slot 8's byte, whose test lies before this entry point, so a 1 here must
        // have no effect.
        f.c.r[2] = k.r2;
        f.c.r[9] = k.r9;
        f.c.r[5] = k.r5;
        f.c.r[11] = k.r11;
        f.c.r[4] = 1;
        f.c.r[6] = 0;
        f.run_raw(vs::F_060ACB40);
        EXPECT_EQ(f.c.r[0], k.starter ? 1u : 0u);
        EXPECT_EQ(f.calls.size(), k.starter ? 1u : 0u);
        if (k.starter) {
            EXPECT_EQ(f.calls[0].addr, k.starter);
            // Only the chosen slot is cleared, by a write to the record, even though its test used
            // the register copy.
            EXPECT_EQ(f.get8(A + k.slot), 0u);
        }
    }
}

}  // namespace
