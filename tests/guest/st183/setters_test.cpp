// The action setters of fighter kinds A, B, C and D: the calls with their return points, the fields each
// writes (and leaves), the spending setters with too few points, and the entries inside setters.
#include <gtest/gtest.h>

#include <vector>

#include "stage/setter_calls.h"
#include "st183_rig.h"

namespace {

// Each test fills 440 bytes from this address with 0xEE and hands the address over as the actor,
// so a field still holding 0xEE afterwards was left alone. The tests in this suite run setters at
// their fixed addresses in the stage module, with the routines they call stubbed.
constexpr uint32_t A = 0x060C1004u;
constexpr uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612, C62E = game::F_0606C62E,
                   C66E = game::F_0606C66E, D428 = game::F_0606D428;

// The return points the code gives (kinds B and D), and the order of the calls of the other kinds' setters.
TEST(St183Setters, CallsAndReturnPoints) {
    // Each row is a setter's entry, then its calls in order as the routine called and the return
    // point. An SH-2 call returns past its delay slot, so 0x0609A108 as the return point means the
    // call instruction sits at 0x0609A104. C66E comes last wherever it appears and has 0 instead
    // of an address inside the setter.
    expect_setter_calls(
        &st183_module, 0,
        {
            {0x0609A0FE, {{C5F0, 0x0609A108}, {C612, 0x0609A10E}}},
            {0x0609A16A, {{C62E, 0x0609A174}, {C5F0, 0x0609A17A}, {C612, 0x0609A180}, {C66E, 0}}},
            {0x0609A1E6, {{C62E, 0x0609A1F0}, {C5F0, 0x0609A1F6}, {C612, 0x0609A1FC}, {C66E, 0}}},
            {0x0609A278, {{C62E, 0x0609A282}, {C5F0, 0x0609A288}, {C612, 0x0609A28E}, {C66E, 0}}},
            {0x0609A358, {{C5F0, 0x0609A362}, {C612, 0x0609A368}}},
            {0x0609A3BC, {{D428, 0x0609A3C8}, {C5F0, 0x0609A3D4}, {C612, 0x0609A3DA}}},
            {0x0609C18E, {{C62E, 0x0609C198}, {C5F0, 0x0609C19E}, {C612, 0x0609C1A4}, {C66E, 0}}},
            {0x0609C3A6, {{C5F0, 0x0609C3B4}, {C612, 0x0609C3BA}}},
            {0x0609C422, {{D428, 0x0609C42E}, {C5F0, 0x0609C43A}, {C612, 0x0609C440}}},
            {0x0609F758, {{C62E, 0x0609F762}, {C5F0, 0x0609F768}, {C612, 0x0609F76E}, {C66E, 0}}},
            {0x0609F806, {{C5F0, 0x0609F814}, {C612, 0x0609F81A}}},
        });
}

// The fields: the action, the mode, the low-posture flag and the longwords each writes; what it does not
// write keeps the fill (0xEE bytes).
TEST(St183Setters, Fields) {
    // K is the fill read as a longword, so K in a column means the setter must not touch that
    // field. The halfword and byte columns use 0xEEEE and 0xEE in the same way.
    constexpr uint32_t K = 0xEEEEEEEEu;
    // The longword columns follow the order of the checks below: VX, VHEIGHT, AX, AHEIGHT,
    // MOTION_WORD, CARRY and HEIGHT. The action, mode and low columns have no "unchanged" value in
    // the rows, because every setter listed writes all three.
    struct row {
        uint32_t entry;
        uint8_t action, mode, low;
        uint32_t vx, vh, ax, ah, power, carry, height;
        uint16_t timer;
        uint8_t air;
    };
    // Speeds and accelerations are signed 16.16 numbers: 0x00060000 is 6.0, 0xFFFB8000 is -4.5 and
    // 0xFFFFC000 is -0.25. A 0 in a column is a real expectation that the setter clears the field,
    // which is different from K.
    const row rows[] = {
        {0x0609A0FE, 23, 19, 0, 0x00060000, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609A130, 24, 21, 0, 0xFFFA0000, 0xFFFB8000, K, 0x6000, K, K, K, 0xEEEE, 0xEE},
        {0x0609A16A, 161, 21, 0, 0x00030000, 0xFFFE0000, K, 0x1400, K, K, K, 0xEEEE, 0},
        {0x0609A1B2, 184, 2, 0, K, K, K, K, K, 0, 0x00123456, 0xEEEE, 0xEE},
        {0x0609A1E6, 216, 26, 0, 0x00040000, 0xFFFB0000, 0xFFFFC000, 0x4000, K, K, K, 0xEEEE, 0xEE},
        {0x0609A278, 217, 26, 0, 0x00080000, 0xFFF80000, 0xFFFFC000, 0x3800, K, K, K, 0xEEEE, 0xEE},
        {0x0609A2C2, 218, 27, 0, 0x000C0000, K, 0xFFFFC000, K, K, K, K, 0xEEEE, 0xEE},
        {0x0609A2F6, 219, 27, 0, 0x000C0000, K, 0xFFFFC000, K, K, K, K, 0xEEEE, 0xEE},
        {0x0609A32A, 222, 28, 0, 0x00030000, K, K, K, K, K, K, 0xEEEE, 0xEE},
        {0x0609A358, 222, 28, 0, 0x00060000, K, K, K, K, K, K, 0xEEEE, 0xEE},
        {0x0609A3BC, 221, 29, 0, K, K, K, K, 64, K, K, 0xEEEE, 0xEE},
        {0x0609C0C2, 64, 26, 0, K, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609C0EE, 23, 19, 0, 0x00050000, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609C120, 24, 21, 24, 0xFFFB0000, 0xFFFD0000, K, 0x4000, K, K, K, 0xEEEE, 0xEE},
        {0x0609C18E, 161, 21, 0, 0x00028000, 0xFFFE0000, K, 0x1400, K, K, K, 0xEEEE, 0},
        {0x0609C210, 216, 27, 0, 0x00050000, 0xFFFA0000, 0xFFFFC000, 0x4000, K, K, K, 0, 0xEE},
        {0x0609C25A, 217, 27, 0, 0x00080000, 0xFFF60000, 0xFFFFC000, 0x3800, K, K, K, 0, 0xEE},
        {0x0609C2A4, 218, 28, 0, 0x00080000, K, K, K, 10, 0, K, 0xEEEE, 0xEE},
        {0x0609C2DC, 219, 28, 0, 0x00080000, K, K, K, 18, 0, K, 0xEEEE, 0xEE},
        {0x0609C314, 220, 2, 0, K, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609C370, 221, 30, 0, 0x00080000, K, K, K, K, 0, K, 0, 0xEE},
        {0x0609C3A6, 225, 31, 0, 0x00010000, 0xFFFA0000, K, 0x4000, K, 0, K, 0xEEEE, 0xEE},
        {0x0609C3E8, 222, 32, 0, K, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609C422, 223, 33, 0, K, K, K, K, 0x00900000, 0, K, 0xEEEE, 0xEE},
        {0x0609E78A, 71, 26, 0, K, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609E7B6, 24, 19, 0, 0xFFFB0000, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609E7E8, 163, 27, 0, K, K, K, K, K, K, K, 0xEEEE, 0xEE},
        {0x0609F5FE, 23, 19, 0, 0x00040000, 0, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609F634, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, K, 0x4000, K, K, K, 0xEEEE, 0xEE},
        {0x0609F66E, 32, 26, 0, 0x00028000, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609F6A0, 11, 2, 0, K, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609F6CC, 64, 2, 0, K, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609F6F8, 184, 2, 0, K, K, K, K, K, 0, 0x00123456, 0xEEEE, 0xEE},
        {0x0609F758, 168, 27, 1, 0x00038000, K, K, K, K, K, K, 0xEEEE, 0xEE},
        {0x0609F790, 171, 27, 1, 0x00030000, K, K, K, K, K, K, 0xEEEE, 0xEE},
        {0x0609F7C8, 169, 28, 0, 0x00040000, K, 0xFFFFC000, K, K, K, K, 0xEEEE, 0xEE},
        {0x0609F806, 216, 29, 0, 0x00080000, K, K, K, K, 0, K, 0xEEEE, 0xEE},
    };
    // Every row gets a new fixture, so a field written by one setter can't pass for the work of
    // the next.
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st183_module);
        // The stubs keep the called routines' own code from running, so the fields compared below
        // show the setter's writes alone.
        for (uint32_t s : {C62E, C5F0, C612, C66E}) f.stub(s);
        // The whole register is non-zero here, so a setter that tested all of R0 instead of its
        // low byte would refuse to spend and leave the action at 0xEE.
        f.stub_ret(D428, 0x100);  // spent: the low byte 0
        f.fill(A, A + 440, 0xEE);
        // The floor has a value unlike the fill because two setters, 0x0609A1B2 and 0x0609F6F8,
        // must copy it into the height. The other rows expect the height to keep the fill.
        f.put32(A + act::FLOOR, 0x00123456);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        // Not a plain 0 or 1 in all rows: 0x0609C120 leaves 24 here, 0x0609F758 and 0x0609F790
        // leave 1, and the rest clear it.
        EXPECT_EQ(f.get8(A + act::CROUCH), w.low);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.power));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        // Only 0x0609C210, 0x0609C25A and 0x0609C370 clear this halfword.
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), w.timer);
        // Only the two setters of action 161, 0x0609A16A and 0x0609C18E, clear this byte.
        EXPECT_EQ(f.get8(A + act::AIR_JUMPS), w.air);
    }
}

// Too few points: no reset, nothing written; the spending call takes R5 = the points.
TEST(St183Setters, SpendingWithTooFewPoints) {
    // The pairs are a setter's entry and the points it must ask for. These are the entries whose
    // result depends on the answer of D428.
    for (auto [entry, points] : {std::pair{0x0609A3BCu, 64u}, {0x0609C3E8u, 32u}, {0x0609C422u, 64u}}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&st183_module);
        f.stub(C5F0);
        f.stub(C612);
        // A non-zero low byte is the refusal, the opposite of the 0x100 used in the Fields test.
        f.stub_ret(D428, 0x01);
        f.fill(A, A + 440, 0xEE);
        f.c.r[4] = A;
        f.run(entry);
        // One call in total means that neither C5F0 nor C612 ran after the refusal. The assertion
        // also guards the index on the next line.
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].r[5], points);
        // The action and the carry still hold the fill, so the setter left before its first store
        // to either of them.
        EXPECT_EQ(f.get8(A + act::ACTION), 0xEEu);
        EXPECT_EQ(f.get32(A + act::CARRY), 0xEEEEEEEEu);
    }
}

// The entries inside setters, each with the frame in place and its registers.
TEST(St183Setters, InnerEntries) {
    {
        // 0x0609C24C lies 60 bytes into the setter at 0x0609C210. R0 carries the field offset and
        // R3 the value for the pending store. The action must keep its fill because its store
        // comes before this point.
        guest_fixture f(&st183_module);
        f.fill(A, A + 440, 0xEE);
        f.c.r[0] = act::VHEIGHT;
        f.c.r[3] = 0xFFFA0000u;
        run_setter_piece(f, 0x0609C24C, A);
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "FFFA0000");
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), "00004000");
        EXPECT_EQ(f.get8(A + act::ACTION), 0xEEu);
    }
    {
        // 0x0609C3CC lies 38 bytes into the setter at 0x0609C3A6. The low-posture flag and the
        // three longwords are still to be written there, and they must end with the same values as
        // that setter's row in the Fields test.
        guest_fixture f(&st183_module);
        f.fill(A, A + 440, 0xEE);
        f.c.r[0] = act::MOTION;
        f.c.r[3] = 0;
        run_setter_piece(f, 0x0609C3CC, A);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00010000");
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "FFFA0000");
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), "00004000");
    }
    {
        // 0x0609F65A lies 38 bytes into the setter at 0x0609F634. VX takes the value already
        // loaded in R2, while VHEIGHT comes from the code after the entry.
        guest_fixture f(&st183_module);
        f.fill(A, A + 440, 0xEE);
        f.c.r[0] = act::VX;
        f.c.r[2] = 0xFFFC0000u;
        run_setter_piece(f, 0x0609F65A, A);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "FFFC0000");
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "FFFD0000");
    }
    // Past the spending call: R0's low byte decides.
    for (uint32_t r0 : {0u, 1u}) {
        SCOPED_TRACE(r0);
        // D428 needs no stub, since 0x0609C430 is past that call's return point, 0x0609C42E. With
        // R0 = 0 the two resets run and the action becomes 223; with R0 = 1 there are no calls and
        // no write.
        guest_fixture f(&st183_module);
        f.stub(C5F0);
        f.stub(C612);
        f.fill(A, A + 440, 0xEE);
        f.c.r[0] = r0;
        run_setter_piece(f, 0x0609C430, A);
        EXPECT_EQ(f.calls.size(), r0 ? 0u : 2u);
        EXPECT_EQ(f.get8(A + act::ACTION), r0 ? 0xEEu : 223u);
    }
    // The set-up's delay slot: the halfword store, then the next setter.
    guest_fixture f(&st183_module);
    for (uint32_t s : {C5F0, C612}) f.stub(s);
    f.fill(A, A + 440, 0xEE);
    f.c.r[4] = A;
    f.c.r[0] = act::SCALE;
    f.c.r[2] = 0x0100;
    // 0x0609F5FC is one two-byte instruction before the setter at 0x0609F5FE. It stores R2 at the
    // offset in R0, then execution runs on into that setter, which is why both the scale and
    // action 23 are checked.
    f.run(0x0609F5FC);
    EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
    EXPECT_EQ(f.get8(A + act::ACTION), 23u);
}

}  // namespace
