// The move choice of ST012.BIN's fighter kind's control task, which ST141.BIN holds 0x21B4 higher: A
// against the nearest opponent O, the draws in order, the pad words written and the command slot marked,
// and the turn toward O with the registers the routine keeps. Each holder's test runs these cases at its
// shift.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace st012_choice_cases {

constexpr uint32_t R = 0x060C5000u;  // the control record
constexpr uint32_t A = 0x060C6000u, O = 0x060C7000u;
constexpr uint32_t CHOICE = 0x0609AFF4u, CHOICE_END = 0x0609B614u;  // the model's addresses

// Record R of actor A against O, the pad words at 0x7777, the turn stubbed, the success roll passing.
struct choice_rig {
    const stage_held_at &H;
    guest_fixture f;
    explicit choice_rig(const stage_held_at &h) : H(h), f(h.m) {
        f.stub(game::F_0606EEFE);
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(R, R + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
    }
    void run() {
        f.c.r[4] = R;
        f.run(H.at(CHOICE));
    }
};

inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The move choice: A against O, the draws, the pad words and the slot marked.
struct choice_row {
    const char *name;
    int32_t dx, dy, dz;    // O - A (X and depth); dy: O's height - A's
    int32_t a_air, o_air;  // how far above its floor each is (0: on it)
    uint8_t facing;
    int16_t gauge;
    std::vector<uint32_t> draws;
    int p1, p2, p3;  // -1: unchanged
    int slot;        // -1: none
    bool face;
};

inline void st012_choice_Table(const stage_held_at &H) {
    // clang-format off
    const choice_row rows[] = {
        // Different depth lines.
        {"far line: close special", 0x7FFFFF, 0, 0x100001, 0, 0, 0, 0x11, {0}, -1, -1, 0x1000, 14, false},
        {"far line: facing left", 0x7FFFFF, 0, 0x100001, 0, 0, 1, 0x11, {0}, -1, -1, 0x1000, 15, false},
        {"far line: gauge 0x10", 0x7FFFFF, 0, 0x100001, 0, 0, 0, 0x10, {}, -1, -1, -1, -1, false},
        {"far line: long special", 0x800000, 0, -0x200000, 0, 0, 0, 0x81, {0}, -1, -1, 0x1000, 18, false},
        {"far line: nothing", 0x1000000, 0, 0x200000, 0, 0, 0, 0x81, {}, -1, -1, -1, -1, false},
        // Same line, both on their floors.
        {"dz 0x100000 is the same line", 0x10000, 0, 0x100000, 0, 0, 0, 0, {1}, 0x80, 4, -1, -1, true},
        {"A right of O: toward -X", -0x10000, 0, 0, 0, 0, 0, 0, {1}, 0x40, 4, -1, -1, true},
        {"mid range roll", 0x800001, 0, 0, 0, 0, 0, 0, {0}, 0x90, -1, -1, -1, false},
        {"mid range, A right", -0x9FFFFF, 0, 0, 0, 0, 0, 0, {0}, 0x50, -1, -1, -1, false},
        {"dx 0x800000 odd", 0x800000, 0, 0, 0, 0, 1, 0, {1, 0}, -1, -1, 4, 15, false},
        {"dx 0x800000 even", 0x800000, 0, 0, 0, 0, 0, 0, {2, 0}, -1, -1, 1, 14, false},
        {"dx 0xA00000 no mid range", 0xA00000, 0, 0, 0, 0, 0, 0, {1, 0}, -1, -1, 4, 14, false},
        {"odd 0x3FFFFF", 0x3FFFFF, 0, 0, 0, 0, 0, 0, {1}, 0, 1, -1, -1, true},
        {"odd 0x4FFFFF", 0x4FFFFF, 0, 0, 0, 0, 0, 0, {1}, 0x80, 1, -1, -1, true},
        {"odd 0x7FFFFF", 0x7FFFFF, 0, 0, 0, 0, 0, 0, {1}, 0, 4, -1, -1, true},
        {"odd far special", 0x1F00000, 0, 0, 0, 0, 1, 0x41, {1, 0}, -1, -1, 0x1000, 17, false},
        {"even close", 0x370000, 0, 0, 0, 0, 1, 0, {0}, -1, -1, 4, 21, false},
        {"even 0x5FFFFF", 0x5FFFFF, 0, 0, 0, 0, 0, 0, {0}, 0x20, 4, -1, -1, true},
        {"even 0x7FFFFF roll", 0x7FFFFF, 0, 0, 0, 0, 1, 0, {0, 0}, -1, -1, 1, 10, true},
        {"even 0x7FFFFF no roll", -0x7FFFFF, 0, 0, 0, 0, 0, 0, {0, 3}, 0x60, 4, -1, -1, true},
        {"even D2 toward +X", 0x7FFFFF, 0, 0, 0, 0, 0, 0, {0, 3}, 0xA0, 4, -1, -1, true},
        {"even 0x17FFFFF gauge", 0x17FFFFF, 0, 0, 0, 0, 0, 0x41, {0, 0}, -1, -1, 0x1000, 8, false},
        {"even 0x17FFFFF gauge 0x40", 0x17FFFFF, 0, 0, 0, 0, 0, 0x40, {0}, -1, -1, -1, -1, false},
        // A on its floor, O above it.
        {"rising: close special", 0x100000, 0x100000, 0, 0, 0x100000, 0, 0x41, {0}, -1, -1, 0x1000, 10, true},
        {"rising: slot 8", 0x3FFFFF, 0x5FFFFF, 0, 0, 0x5FFFFF, 1, 0, {}, -1, -1, 1, 9, false},
        {"rising: slot 10", 0x7FFFFF, 0x7FFFFF, 0, 0, 0x7FFFFF, 0, 0, {}, -1, -1, 4, 10, true},
        {"rising: dy 0x600000", 0x3FFFFF, 0x600000, 0, 0, 0x600000, 0, 0, {}, -1, -1, 4, 10, true},
        // A higher than O.
        {"higher, close roll", 0x2FFFFF, 0x4FFFFF, 0, 0x600000, 0x100000, 0, 0, {0}, 0, -1, -1, 12, false},
        {"higher, close no roll", 0x2FFFFF, 0x4FFFFF, 0, 0x600000, 0x100000, 0, 0, {1}, 0x20, 1, -1, -1, true},
        {"higher, 0x5FFFFF", 0x300000, 0x5FFFFF, 0, 0x700000, 0x100000, 0, 0, {}, 0x20, 4, -1, -1, true},
        {"higher, slot 4 near", 0x7FFFFF, 0x7FFFFF, 0, 0x900000, 0x100000, 0, 0, {0}, -1, -1, 1, 4, false},
        {"higher, slot 4 far", 0x800001, 0x800001, 0, 0xA00000, 0x100000, 0, 0, {0}, -1, -1, 4, 4, false},
        {"higher, 0x800000 exactly", 0x800000, 0x800000, 0, 0xA00000, 0x100000, 0, 0, {}, -1, -1, -1, -1, false},
        // Both in the air, A lower.
        {"air close roll", 0x2FFFFF, -0x4FFFFF, 0, 0x100000, 0x600000, 0, 0, {0}, 0, -1, -1, 12, false},
        {"air close no roll", 0x2FFFFF, -0x4FFFFF, 0, 0x100000, 0x600000, 0, 0, {1}, 0, 1, -1, -1, true},
        {"air step", 0x300000, -0x5FFFFF, 0, 0x100000, 0x700000, 0, 0, {}, 0, 4, -1, -1, true},
        {"air far", 0x600000, -0x100000, 0, 0x100000, 0x200000, 0, 0, {}, -1, -1, -1, -1, false},
        {"A in the air, O on its floor", 0x100000, -0x100000, 0, 0x100000, 0, 0, 0, {}, -1, -1, -1, -1, false},
    };
    // clang-format on
    for (const choice_row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r(H);
        const uint32_t floor_a = 0x00400000;
        // Heights grow downward: above the floor is a smaller height. dy = O's height - A's.
        const uint32_t ha = floor_a - (uint32_t)w.a_air, ho = ha + (uint32_t)w.dy;
        r.f.put32(A + act::FLOOR, floor_a);
        r.f.put32(A + act::HEIGHT, ha);
        r.f.put32(O + act::FLOOR, ho + (uint32_t)w.o_air);
        r.f.put32(O + act::HEIGHT, ho);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(O + act::X, 0x01000000 + (uint32_t)w.dx);
        r.f.put32(A + act::DEPTH, 0x00400000);
        r.f.put32(O + act::DEPTH, 0x00400000 + (uint32_t)w.dz);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.fill(A + act::COMMANDS, A + act::COMMANDS + 128, 0);
        size_t drawn = 0;
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            ASSERT_LT(drawn, w.draws.size()) << "an extra draw";
            c.r[0] = w.draws[drawn++];
        });
        r.run();
        EXPECT_EQ(drawn, w.draws.size()) << "draws";
        auto word = [&](uint32_t off, int want) {
            EXPECT_EQ(r.f.get16(A + off), want < 0 ? 0x7777u : (uint32_t)want) << "+" << off;
        };
        word(act::HELD, w.p1);
        word(act::PRESSED, w.p2);
        word(act::CHANGED, w.p3);
        for (int n = 0; n < 32; ++n)
            EXPECT_EQ(r.f.get8(A + 290 + 4 * n), n == w.slot ? 1u : 0u) << "slot " << n;
        auto face = calls_to(r.f, game::F_0606EEFE);
        ASSERT_EQ(face.size(), w.face ? 1u : 0u);
        if (w.face) {  // the registers the routine keeps
            EXPECT_EQ(gt_hex(face[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(face[0].r[5]), gt_hex(O));
            EXPECT_EQ(gt_hex(face[0].r[8]), "00800000");
            EXPECT_EQ(gt_hex(face[0].r[9]), gt_hex((uint32_t)std::abs(w.dy)));
            EXPECT_EQ(gt_hex(face[0].r[10]), gt_hex(game::F_0606EEFE));
            EXPECT_EQ(gt_hex(face[0].r[11]), gt_hex(O));
            EXPECT_EQ(gt_hex(face[0].r[12]), gt_hex((uint32_t)std::abs(w.dx)));
            EXPECT_EQ(face[0].r[13], 1u);
            EXPECT_GT(face[0].pr, H.at(CHOICE)) << "a return point of the holder's copy";
            EXPECT_LT(face[0].pr, H.at(CHOICE_END));
        }
    }
    // The success roll fails (its low byte 0): nothing written.
    choice_rig r(H);
    r.f.stub_ret(game::F_0606EF58, 0x100);
    r.run();
    EXPECT_EQ(r.f.get16(A + act::HELD), 0x7777u);
    EXPECT_EQ(r.f.calls.size(), 1u);
}

// The one-in-sixteen rolls pass the draw's four low bits through the absolute value before the test; the
// mid-range roll tests the bits of the draw itself and the parity draw is no roll.
inline void st012_choice_RollsThroughAbs(const stage_held_at &H) {
    const struct {
        const char *name;
        int32_t dx, dz;
        int16_t gauge;
        std::vector<uint32_t> draws;
        std::vector<bool> abs_after;  // per draw: the absolute value of its low four bits follows
    } rows[] = {
        {"far line, close special", 0x7FFFFF, 0x100001, 0x11, {0x30}, {true}},
        {"far line, long special", 0x800000, 0x200000, 0x81, {0x31}, {true}},
        {"mid range: the bits themselves", 0x800001, 0, 0, {0x20}, {false}},
        {"odd draw, far special", 0x1F00000, 0, 0x41, {1, 0x45}, {false, true}},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r(H);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(O + act::X, 0x01000000 + (uint32_t)w.dx);
        r.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        size_t drawn = 0;
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = drawn < w.draws.size() ? w.draws[drawn++] : 1; });
        r.run();
        ASSERT_EQ(drawn, w.draws.size());
        size_t k = 0;
        for (size_t i = 0; i < r.f.calls.size(); ++i) {
            if (r.f.calls[i].addr != k0::F_06012336) continue;
            const bool abs = i + 1 < r.f.calls.size() && r.f.calls[i + 1].addr == k0::F_0601BBBC;
            EXPECT_EQ(abs, (bool)w.abs_after[k]) << "draw " << k;
            if (abs) {
                EXPECT_EQ(r.f.calls[i + 1].r[4], w.draws[k] & 0xFu) << "draw " << k;
            }
            ++k;
        }
    }
}

}  // namespace st012_choice_cases
