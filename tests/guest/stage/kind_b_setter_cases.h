// ST091.BIN's kind B's action setters at a holder's shift (ST091.BIN in place, ST092.BIN's fighter B
// 0x241C lower and its fighter C 0x38 higher): the fields each writes and its calls with their return
// points, in model addresses.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/setter_calls.h"

namespace kind_b_setter_cases {

// Runs fifteen action setters from their first instruction, once for the fields each leaves in the
// actor and once for the calls it makes. fields_by_row plants a filler in the record, stubs the
// services and compares the listed offsets, while calls_and_return_points builds a table and hands
// it to expect_setter_calls. Both tables list the same entries, so a setter added to one needs a
// row in the other. A field is an offset in the actor record, a width in bytes and the value
// expected there.
struct field {
    uint32_t off, width, value;
};

// Every setter from its head: the fields it writes (+272 = 0 besides), whether it ends facing the pad,
// and nothing else written.
inline void fields_by_row(const sh2_module *m, uint32_t shift) {
    constexpr uint32_t A = 0x060C1000u;
    struct row {
        uint32_t entry;
        std::vector<field> fields;
        bool face;
    };
    // Widths in bytes; the read further down takes a width other than 1 or 2 as a long.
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
        SCOPED_TRACE(gt_hex(w.entry + shift));
        guest_fixture f(m);
        // The filler makes a stored zero visible: {212, L, 0} passes only if something wrote it.
        // The fill has to come before FLOOR is planted, or it would wipe it.
        f.fill(A, A + 440, 0xEE);
        // The rows for actions 184 and 186 expect this value at +128, which shows the floor copied
        // there and not a constant.
        f.put32(A + act::FLOOR, 0x00123000);
        for (uint32_t s : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}) f.stub(s);
        // In the call table only the last two entries, 0x0609E5F0 and 0x0609E62C, call this one;
        // their +156 values are those for an answer of 0.
        f.stub_ret(game::F_0606D428, 0);
        f.c.r[4] = A;
        f.run(w.entry + shift);
        for (const field &x : w.fields) {
            const uint32_t got = x.width == 1   ? f.get8(A + x.off)
                                 : x.width == 2 ? f.get16(A + x.off)
                                                : f.get32(A + x.off);
            EXPECT_EQ(gt_hex(got), gt_hex(x.value)) << "+" << x.off;
        }
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        unsigned faced = 0;
        // Each match adds 1, so a setter that faces twice fails as well as one that leaves the
        // call out.
        for (const call_rec &c : f.calls) faced += c.addr == game::F_0606C66E;
        EXPECT_EQ(faced, w.face ? 1u : 0u);
        EXPECT_EQ(f.get32(A + 160), 0xEEEEEEEEu) << "nothing else written";
    }
}

// Every setter's calls in order with their return points.
inline void calls_and_return_points(const sh2_module *m, uint32_t shift) {
    const uint32_t CA = game::F_0606C62E, RS = game::F_0606C5F0, CL = game::F_0606C612, FA = game::F_0606C66E,
                   GA = game::F_0606D428;
    // A return point lies past the delay slot, 4 bytes after the jump instruction. For 0x0609E262
    // the two are 0x0609E26C and 0x0609E274.
    auto plain = [&](uint32_t e) { return setter_calls_row{e, {{RS, e + 0x0A}, {CL, e + 0x12}}}; };
    // The carry call comes first and moves the other two 8 bytes on: 0x0609E2CE returns at
    // 0x0609E2D8, 0x0609E2E0 and 0x0609E2E8. The facing, where there is one, comes last with 0 in
    // place of a return point.
    auto carry = [&](uint32_t e, bool face) {
        setter_calls_row r{e, {{CA, e + 0x0A}, {RS, e + 0x12}, {CL, e + 0x1A}}};
        if (face) r.calls.push_back({FA, 0});
        return r;
    };
    // The last two entries fit neither helper and are spelled out: they call F_0606D428 first and
    // return at +0x0C, +0x16 and +0x1E.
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
    expect_setter_calls(m, shift, rows);
}

}  // namespace kind_b_setter_cases
