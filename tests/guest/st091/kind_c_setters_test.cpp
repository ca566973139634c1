// Kind C's action setters: the fields each writes, the calls with their return points, the gauge
// setters' refusal, the shared end 060A075C.
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"
#include "stage/setter_calls.h"

namespace {

// Checks the routines that put an actor into a new action, each entered at its own address with
// the actor in R4. One test compares the fields written, one the helpers called and where each
// returns, and the last the two setters that first ask for gauge and give up when refused. The
// actor is prefilled with 0xEE throughout the field checks, so an expected 0xEEEEEEEE means the
// setter must leave that field alone.
constexpr uint32_t A = 0x060C1000u;

// One expected value: the byte offset within the actor, the width in bytes (1, 2 or 4) and the
// contents. The reader treats a width other than 1 or 2 as 4.
struct field {
    uint32_t off, width, value;
};

TEST(St091KindCSetters, FieldsByRow) {
    struct row {
        uint32_t entry;
        std::vector<field> fields;  // besides +272 = 0
        bool face;
    };
    const uint32_t B = 1, L = 4;
    // clang-format off
    const row rows[] = {
        {0x060A05CA, {{86, B, 23}, {263, B, 19}, {136, L, 0x00050000}, {212, L, 0}}, false},
        {0x060A05FC, {{86, B, 24}, {263, B, 21}, {136, L, 0xFFFC0000}, {140, L, 0xFFFD0000}, {152, L, 0x4000}, {212, L, 0xEEEEEEEE}}, false},
        {0x060A0636, {{86, B, 184}, {263, B, 2}, {128, L, 0x00123000}, {212, L, 0}}, false},
        {0x060A066A, {{86, B, 161}, {263, B, 27}}, true},
        {0x060A069C, {{86, B, 163}, {263, B, 26}, {136, L, 0x00030000}}, true},
        {0x060A06D4, {{86, B, 216}, {263, B, 2}}, false},
        {0x060A073C, {{86, B, 217}, {263, B, 2}}, false},
        {0x060A076A, {{86, B, 218}, {263, B, 28}, {212, L, 0}}, false},
        {0x060A0796, {{86, B, 219}, {263, B, 29}, {180, 2, 0}, {212, L, 0}}, false},
        {0x060A07D4, {{86, B, 220}, {263, B, 30}, {136, L, 0x00040000}, {140, L, 0x00040000}, {212, L, 0}}, false},
        {0x060A080A, {{86, B, 220}, {263, B, 30}, {136, L, 0x00060000}, {140, L, 0x00030000}, {212, L, 0}}, false},
        {0x060A0842, {{86, B, 222}, {263, B, 34}, {212, L, 0}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st091_module);
        f.fill(A, A + 440, 0xEE);
        // A distinctive floor value, so its copy can be recognised: 060A0636 must place 0x00123000
        // at +128.
        f.put32(A + act::FLOOR, 0x00123000);
        for (uint32_t s : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}) f.stub(s);
        // 0 means the gauge request is granted, which 060A0796 and 060A0842 need before they write
        // their fields.
        f.stub_ret(game::F_0606D428, 0);
        f.c.r[4] = A;
        f.run(w.entry);
        for (const field &x : w.fields) {
            const uint32_t got = x.width == 1   ? f.get8(A + x.off)
                                 : x.width == 2 ? f.get16(A + x.off)
                                                : f.get32(A + x.off);
            EXPECT_EQ(gt_hex(got), gt_hex(x.value)) << "+" << x.off;
        }
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(calls_to(f, game::F_0606C66E).size(), w.face ? 1u : 0u);
        EXPECT_EQ(f.get32(A + 160), 0xEEEEEEEEu) << "nothing else written";
    }
}

TEST(St091KindCSetters, CallsAndReturnPoints) {
    const uint32_t CA = game::F_0606C62E, RS = game::F_0606C5F0, CL = game::F_0606C612, FA = game::F_0606C66E,
                   GA = game::F_0606D428;
    // Return points are given relative to the entry: for 060A05CA the two calls return to 060A05D4
    // and 060A05DC. Moving an instruction in the setter would shift them.
    auto plain = [&](uint32_t e) { return setter_calls_row{e, {{RS, e + 0x0A}, {CL, e + 0x12}}}; };
    // These setters make one more call, to 0606C62E, before the same pair, so the pair returns 8
    // bytes later than in the plain form.
    auto carry = [&](uint32_t e, bool face) {
        setter_calls_row r{e, {{CA, e + 0x0A}, {RS, e + 0x12}, {CL, e + 0x1A}}};
        if (face) r.calls.push_back({FA, 0});
        return r;
    };
    // The gauge request comes first, since a refusal must leave before the other two calls.
    auto gauge = [&](uint32_t e) {
        return setter_calls_row{e, {{GA, e + 0x0A}, {RS, e + 0x14}, {CL, e + 0x1C}}};
    };
    expect_setter_calls(&st091_module, 0,
                        {plain(0x060A05CA), plain(0x060A05FC), plain(0x060A0636), carry(0x060A066A, true),
                         carry(0x060A069C, true), carry(0x060A06D4, false), carry(0x060A073C, false),
                         plain(0x060A076A), gauge(0x060A0796), plain(0x060A07D4), plain(0x060A080A),
                         gauge(0x060A0842)});
}

TEST(St091KindCSetters, GaugeRefusalAndTheSharedEnd) {
    struct row {
        uint32_t entry, cost;
    };
    for (const row &w : {row{0x060A0796, 32}, row{0x060A0842, 64}}) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st091_module);
        f.fill(A, A + 440, 0xEE);
        f.stub_ret(game::F_0606D428, 1);
        f.c.r[4] = A;
        f.run(w.entry);
        // On refusal the request is the only call, with the cost, 32 or 64, in R5, and no guest
        // memory may change.
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].r[5], w.cost);
        f.expect_ram_only({});
    }
    guest_fixture t(&st091_module);
    t.fill(A, A + 440, 0xEE);
    // 060A075C lies beyond the last return point of 060A073C, 060A0756, so this piece is entered
    // directly, without the calls that come before it.
    run_setter_piece(t, 0x060A075C, A);
    (void)t;
}

}  // namespace
