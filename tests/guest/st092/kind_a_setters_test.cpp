// Kind A's action setters: the fields each writes, the calls with their return points, the charged
// blast's refusal, the leap's second entry.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/setter_calls.h"

namespace {

// Guest address of the actor record; the tests fill its 440 bytes before entering the code, so
// what a setter writes stands out against the fill.
constexpr uint32_t A = 0x060C1000u;

// A value expected at A + off after the run; width 1 is read as a byte, any other width as a
// 32-bit long.
struct field {
    uint32_t off, width, value;
};

// Each setter runs from its entry on a record full of 0xEE with its callees stubbed, so the fields
// checked are the setter's own work.
TEST(St092KindASetters, FieldsByRow) {
    struct row {
        uint32_t entry;
        std::vector<field> fields;  // besides +272 = 0
        bool face;
    };
    // KEPT is the 0xEE fill read as a long: the 0609A778 row uses it to show that +212 is left
    // alone, where 0609A746 and 0609A7FA clear it.
    const uint32_t B = 1, L = 4, KEPT = 0xEEEEEEEE;
    // clang-format off
    const row rows[] = {
        {0x0609A746, {{86, B, 23}, {263, B, 19}, {136, L, 0x00060000}, {212, L, 0}}, false},
        {0x0609A778, {{86, B, 24}, {263, B, 21}, {136, L, 0xFFFA0000}, {140, L, 0xFFFB8000}, {152, L, 0x6000}, {212, L, KEPT}}, false},
        {0x0609A7B2, {{86, B, 161}, {263, B, 21}, {136, L, 0x00030000}, {140, L, 0xFFFE0000}, {152, L, 0x1400}, {278, B, 0}}, true},
        {0x0609A7FA, {{86, B, 184}, {263, B, 2}, {128, L, 0x00123000}, {212, L, 0}}, false},
        {0x0609A82E, {{86, B, 216}, {263, B, 26}, {136, L, 0x00040000}, {140, L, 0xFFFB0000}, {148, L, 0xFFFFC000}, {152, L, 0x4000}}, true},
        {0x0609A8C0, {{86, B, 217}, {263, B, 26}, {136, L, 0x00080000}, {140, L, 0xFFF80000}, {148, L, 0xFFFFC000}, {152, L, 0x3800}}, true},
        {0x0609A90A, {{86, B, 218}, {263, B, 27}, {136, L, 0x000C0000}, {148, L, 0xFFFFC000}}, false},
        {0x0609A93E, {{86, B, 219}, {263, B, 27}, {136, L, 0x000C0000}, {148, L, 0xFFFFC000}}, false},
        {0x0609A972, {{86, B, 222}, {263, B, 28}, {136, L, 0x00030000}}, false},
        {0x0609A9A0, {{86, B, 222}, {263, B, 28}, {136, L, 0x00060000}}, false},
        {0x0609AA04, {{86, B, 221}, {263, B, 29}, {156, L, 64}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0xEE);
        // The 0609A7FA row expects this same number at +128, so the two must change together.
        f.put32(A + act::FLOOR, 0x00123000);
        for (uint32_t s : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}) f.stub(s);
        // Zero lets 0609AA04 go on to write its fields; the refusal test below returns 0x0101
        // instead.
        f.stub_ret(game::F_0606D428, 0);
        f.c.r[4] = A;
        f.run(w.entry);
        for (const field &x : w.fields) {
            const uint32_t got = x.width == 1 ? f.get8(A + x.off) : f.get32(A + x.off);
            EXPECT_EQ(gt_hex(got), gt_hex(x.value)) << "+" << x.off;
        }
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(calls_to(f, game::F_0606C66E).size(), w.face ? 1u : 0u);
        // One probe, not a scan of the record: +160 is the long right after +156, the charged
        // blast's field.
        EXPECT_EQ(f.get32(A + 160), 0xEEEEEEEEu) << "nothing else written";
    }
}

// Return points are given as distances from the entry, so a call that moves inside a setter fails
// here even if the fields still come out right.
TEST(St092KindASetters, CallsAndReturnPoints) {
    const uint32_t CA = game::F_0606C62E, RS = game::F_0606C5F0, CL = game::F_0606C612, FA = game::F_0606C66E,
                   GA = game::F_0606D428;
    // For 0x0609A746 this gives return points 0609A750 and 0609A758.
    auto plain = [&](uint32_t e) { return setter_calls_row{e, {{RS, e + 0x0A}, {CL, e + 0x12}}}; };
    // The extra first call pushes the other two 8 bytes on: 0x0609A7B2 gives 0609A7BC, 0609A7C4
    // and 0609A7CC. The facing call comes last, with 0 in place of a return point.
    auto carry = [&](uint32_t e, bool face) {
        setter_calls_row r{e, {{CA, e + 0x0A}, {RS, e + 0x12}, {CL, e + 0x1A}}};
        if (face) r.calls.push_back({FA, 0});
        return r;
    };
    expect_setter_calls(&st092_module, 0,
                        {plain(0x0609A746),
                         plain(0x0609A778),
                         carry(0x0609A7B2, true),
                         plain(0x0609A7FA),
                         carry(0x0609A82E, true),
                         carry(0x0609A8C0, true),
                         plain(0x0609A90A),
                         plain(0x0609A93E),
                         plain(0x0609A972),
                         plain(0x0609A9A0),
                         {0x0609AA04, {{GA, 0x0609AA0E}, {RS, 0x0609AA18}, {CL, 0x0609AA20}}}});
}

// A nonzero answer must end the setter after its first call with no memory written.
TEST(St092KindASetters, BlastRefusalAndTheLeapsRest) {
    guest_fixture f(&st092_module);
    f.fill(A, A + 440, 0xEE);
    f.stub_ret(game::F_0606D428, 0x0101);
    f.c.r[4] = A;
    f.run(0x0609AA04);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].r[5], 64u);
    f.expect_ram_only({});

    // 0609A860 from its own R0 and R2: the three further fields from R0 + 4 on, then the facing.
    guest_fixture t(&st092_module);
    t.fill(A, A + 440, 0);
    t.stub(game::F_0606C66E);
    // The saved R14 goes in first and the return address on top, the order in which the tail pops
    // them.
    t.push_arg(0xA5A5000E);
    t.push_arg(0xA5A5000F);
    // R0 = 100 puts the writes at +104, +112 and +116. With R0 = 136 they would be +140, +148 and
    // +152, the fields the 0609A82E row checks.
    t.c.r[14] = A, t.c.r[0] = 100, t.c.r[2] = 0x1234;
    t.run_raw(0x0609A860);
    EXPECT_EQ(t.get32(A + 104), 0x1234u);
    EXPECT_EQ(t.get32(A + 112), 0xFFFFC000u);
    EXPECT_EQ(t.get32(A + 116), 0x4000u);
    ASSERT_EQ(t.calls.size(), 1u);
    // The facing routine already sees the popped return address and R14, so it is reached by a
    // jump after the frame is gone.
    EXPECT_EQ(gt_hex(t.calls[0].pr), "A5A5000F");
    EXPECT_EQ(gt_hex(t.calls[0].r[14]), "A5A5000E");
}

}  // namespace
