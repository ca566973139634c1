// Kind B's set-up and action setters: the fields each writes, the calls with their return points, the
// gauge moves' refusal; motion mode 26's step.
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"
#include "stage/setter_calls.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

struct field {
    uint32_t off, width, value;
};

TEST(St091KindBSetters, FieldsByRow) {
    struct row {
        uint32_t entry;
        std::vector<field> fields;  // besides +272 = 0
        bool face;
    };
    const uint32_t B = 1, L = 4;
    // clang-format off
    const row rows[] = {
        {0x0609E262, {{86, B, 23}, {263, B, 19}, {136, L, 0x00040000}, {212, L, 0}}, false},
        {0x0609E294, {{86, B, 24}, {263, B, 21}, {136, L, 0xFFFC0000}, {140, L, 0xFFFC8000}, {152, L, 0x4000}}, false},
        {0x0609E2CE, {{86, B, 161}, {263, B, 21}, {136, L, 0x00030000}, {140, L, 0xFFFE0000}, {152, L, 0x1400}, {278, B, 0}}, true},
        {0x0609E316, {{86, B, 169}, {263, B, 20}, {136, L, 0x00060000}}, true},
        {0x0609E34E, {{86, B, 184}, {263, B, 2}, {128, L, 0x00123000}, {212, L, 0}}, false},
        {0x0609E3C4, {{86, B, 186}, {263, B, 26}, {128, L, 0x00123000}, {136, L, 0x000A0000}, {212, L, 0}}, false},
        {0x0609E3FE, {{86, B, 216}, {263, B, 27}, {136, L, 0x00040000}, {140, L, 0xFFFB0000}, {148, L, 0xFFFFC000}, {152, L, 0x4000}}, false},
        {0x0609E444, {{86, B, 217}, {263, B, 27}, {136, L, 0x00080000}, {140, L, 0xFFF80000}, {148, L, 0xFFFFC000}, {152, L, 0x3800}}, false},
        {0x0609E48A, {{86, B, 218}, {263, B, 28}, {136, L, 0x00040000}, {140, L, 0xFFFC0000}, {148, L, 0xFFFFF000}, {152, L, 0x4000}, {180, 2, 0}, {212, L, 0}}, false},
        {0x0609E4D2, {{86, B, 226}, {263, B, 29}, {136, L, 0x000E0000}}, false},
        {0x0609E548, {{86, B, 227}, {263, B, 30}, {136, L, 0x000A0000}}, false},
        {0x0609E57C, {{86, B, 222}, {263, B, 31}, {136, L, 0x00060000}, {140, L, 0xFFFD0000}, {152, L, 0x3000}}, false},
        {0x0609E5B6, {{86, B, 223}, {263, B, 31}, {136, L, 0x000C0000}, {140, L, 0xFFFD0000}, {152, L, 0x3000}}, false},
        {0x0609E5F0, {{86, B, 224}, {263, B, 32}, {156, L, 0x00800000}}, false},
        {0x0609E62C, {{86, B, 225}, {263, B, 33}, {156, L, 0x00400000}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st091_module);
        f.fill(A, A + 440, 0xEE);
        f.put32(A + act::FLOOR, 0x00123000);
        for (uint32_t s : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}) f.stub(s);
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

TEST(St091KindBSetters, CallsAndReturnPoints) {
    const uint32_t CA = game::F_0606C62E, RS = game::F_0606C5F0, CL = game::F_0606C612, FA = game::F_0606C66E,
                   GA = game::F_0606D428;
    auto plain = [&](uint32_t e) { return setter_calls_row{e, {{RS, e + 0x0A}, {CL, e + 0x12}}}; };
    auto carry = [&](uint32_t e, bool face) {
        setter_calls_row r{e, {{CA, e + 0x0A}, {RS, e + 0x12}, {CL, e + 0x1A}}};
        if (face) r.calls.push_back({FA, 0});
        return r;
    };
    const std::vector<setter_calls_row> rows = {
        plain(0x0609E262),
        plain(0x0609E294),
        carry(0x0609E2CE, true),
        carry(0x0609E316, true),
        {0x0609E34E, {{RS, 0x0609E358}, {CL, 0x0609E360}}},
        plain(0x0609E3C4),
        carry(0x0609E3FE, false),
        carry(0x0609E444, false),
        plain(0x0609E48A),
        carry(0x0609E4D2, false),
        carry(0x0609E548, false),
        plain(0x0609E57C),
        plain(0x0609E5B6),
        {0x0609E5F0, {{GA, 0x0609E5FC}, {RS, 0x0609E606}, {CL, 0x0609E60E}}},
        {0x0609E62C, {{GA, 0x0609E638}, {RS, 0x0609E642}, {CL, 0x0609E64A}}},
    };
    expect_setter_calls(&st091_module, 0, rows);
}

// The gauge moves with too little gauge change nothing; 0609E34E ends through 0609E36E (R0 = 120,
// R4 = 0); the set-up; mode 26.
TEST(St091KindBSetters, GaugeRefusalSetUpAndModeTwentySix) {
    for (const uint32_t e : {0x0609E5F0u, 0x0609E62Cu}) {
        SCOPED_TRACE(gt_hex(e));
        guest_fixture f(&st091_module);
        f.fill(A, A + 440, 0xEE);
        f.stub_ret(game::F_0606D428, 0x101);
        f.c.r[4] = A;
        f.run(e);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].r[5], 0x100u);
        f.expect_ram_only({});
    }
    struct set_up {
        uint32_t entry, params;
    };
    for (const set_up &k : {set_up{st091::F_0609D658, 0x0609390C}, set_up{st091::F_0609E254, 0x0609414C},
                            set_up{0x060A05BC, 0x0609404C}}) {
        SCOPED_TRACE(gt_hex(k.entry));
        guest_fixture s(&st091_module);
        s.fill(A, A + 440, 0);
        s.c.r[4] = A;
        s.run(k.entry);
        EXPECT_EQ(gt_hex(s.get32(A + act::PARAMS)), gt_hex(k.params));
        EXPECT_EQ(s.get16(A + act::SCALE), 0x100u);
    }

    struct row {
        const char *name;
        uint8_t frame, facing;
        int8_t end;
        uint32_t x_after;
        bool stands;
    };
    const row rows[] = {
        {"frame 0 forward", 0, 0, 0, 0x01020000, false},
        {"frame 1 facing left", 1, 1, 0, 0x00FE0000, false},
        {"frame 2 stays", 2, 0, 0, 0x01000000, false},
        {"frame 3 back", 3, 0, 0, 0x00FE0000, false},
        {"frame 3 facing left: back", 3, 1, 0, 0x01020000, false},
        {"the end first", 0, 0, 1, 0x01000000, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st091_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, (uint8_t)w.end);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::VX, 0x00020000);
        f.stub(game::F_0606AA00);
        f.c.r[4] = A;
        f.run(0x0609E6A4);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(f.calls.size(), w.stands ? 1u : 0u);
    }
}

}  // namespace
