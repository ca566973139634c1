// The first fighter kind's action starters: calls and their return points, the action, motion mode and
// starting fields of each, the facing left to the pad only by the carrying ones, and the point check.
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"

namespace {

constexpr uint32_t A = 0x060C1000u, FLOOR = 0x00500000u, OLD = 0x11111111u;
const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
               FACE = game::F_0606C66E, SPEND = game::F_0606D428;
const uint32_t P = SH2_SENTINEL_PR;

struct field {
    uint32_t at, v;
};
struct step {
    uint32_t addr, pr;
    bool operator==(const step &) const = default;
};
void PrintTo(const step &s, std::ostream *os) {
    *os << std::hex << s.addr << "@" << s.pr;
}
std::vector<step> steps(const guest_fixture &f) {
    std::vector<step> v;
    for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
    return v;
}

TEST(St091Fighter1Starters, ActionModeFieldsAndCalls) {
    struct row {
        uint32_t entry;
        uint8_t action, mode;
        std::vector<step> calls;
        std::vector<field> longs;  // the 32-bit fields written; the other fields keep OLD
        bool keep_278 = true;
    };
    // clang-format off
    const row rows[] = {
        {0x0609A2BE, 23, 19, {{RESET, 0x0609A2CA}, {CLEAR, 0x0609A2D0}}, {{act::VX, 0x60000}, {act::CARRY, 0}}},
        {0x0609A2F0, 24, 21, {{RESET, 0x0609A2FA}, {CLEAR, 0x0609A300}}, {{act::VX, 0xFFFA0000}, {act::VHEIGHT, 0xFFFB8000}, {act::AHEIGHT, 0x6000}}},
        {0x0609A32A, 161, 21, {{CARRY, 0x0609A332}, {RESET, 0x0609A338}, {CLEAR, 0x0609A33E}, {FACE, P}}, {{act::VX, 0x30000}, {act::VHEIGHT, 0xFFFE0000}, {act::AHEIGHT, 0x1400}}, false},
        {0x0609A372, 184, 2, {{RESET, 0x0609A37E}, {CLEAR, 0x0609A384}}, {{act::HEIGHT, FLOOR}, {act::CARRY, 0}}},
        {0x0609A3A6, 216, 26, {{CARRY, 0x0609A3AE}, {RESET, 0x0609A3B4}, {CLEAR, 0x0609A3BA}, {FACE, P}}, {{act::VX, 0x40000}, {act::VHEIGHT, 0xFFFB0000}, {act::AX, 0xFFFFC000}, {act::AHEIGHT, 0x4000}}},
        {0x0609A438, 217, 26, {{CARRY, 0x0609A440}, {RESET, 0x0609A446}, {CLEAR, 0x0609A44C}, {FACE, P}}, {{act::VX, 0x80000}, {act::VHEIGHT, 0xFFF80000}, {act::AX, 0xFFFFC000}, {act::AHEIGHT, 0x3800}}},
        {0x0609A482, 218, 27, {{RESET, 0x0609A48E}, {CLEAR, 0x0609A494}}, {{act::VX, 0xC0000}, {act::AX, 0xFFFFC000}}},
        {0x0609A4B6, 219, 27, {{RESET, 0x0609A4C2}, {CLEAR, 0x0609A4C8}}, {{act::VX, 0xC0000}, {act::AX, 0xFFFFC000}}},
        {0x0609A4EA, 222, 28, {{RESET, 0x0609A4F4}, {CLEAR, 0x0609A4FA}}, {{act::VX, 0x30000}}},
        {0x0609A518, 222, 28, {{RESET, 0x0609A524}, {CLEAR, 0x0609A52A}}, {{act::VX, 0x60000}}},
        {0x0609A57C, 221, 29, {{SPEND, 0x0609A588}, {RESET, 0x0609A596}, {CLEAR, 0x0609A59C}}, {{act::MOTION_WORD, 64}}},
    };
    // clang-format on
    const uint32_t WORDS[] = {act::HEIGHT, act::VX,      act::VHEIGHT,     act::VDEPTH,
                              act::AX,     act::AHEIGHT, act::MOTION_WORD, act::CARRY};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st091_module);
        // The callees leave R1 to R7 changed, as a guest routine may.
        for (uint32_t a : {CARRY, RESET, CLEAR})
            f.stub(a, [](sh2_ctx &c) {
                for (int r = 1; r < 8; ++r) c.r[r] = 0xDEAD0000u + r;
            });
        f.stub(FACE);
        f.stub_ret(SPEND, 0x100);  // low byte 0: the points were spent
        f.fill(A, A + 440, 0x11);
        f.put32(A + act::FLOOR, FLOOR);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(steps(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (w.entry == 0x0609A57C) {
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get8(A + act::AIR_JUMPS), w.keep_278 ? 0x11u : 0u);
        for (uint32_t at : WORDS) {
            uint32_t want = OLD;
            for (const field &l : w.longs)
                if (l.at == at) want = l.v;
            EXPECT_EQ(gt_hex(f.get32(A + at)), gt_hex(want)) << at;
        }
        // The facing is the pad's business alone (the stubbed setter leaves it).
        std::vector<ram_range> written = {{A + act::ACTION, A + act::ACTION + 1},
                                          {A + act::MOTION, A + act::MOTION + 1},
                                          {A + act::CROUCH, A + act::CROUCH + 1}};
        if (!w.keep_278) written.push_back({A + act::AIR_JUMPS, A + act::AIR_JUMPS + 1});
        for (const field &l : w.longs) written.push_back({A + l.at, A + l.at + 4});
        f.expect_ram_only(written);
    }
}

// Entered at 0609A488 with the frame built and R3 = the routine to call first.
TEST(St091Fighter1Starters, DashInnerEntryCallsThroughR3) {
    guest_fixture f(&st091_module);
    const uint32_t OTHER = game::F_0606C62E;  // any routine: the entry calls what R3 holds
    for (uint32_t a : {OTHER, CLEAR}) f.stub(a);
    f.fill(A, A + 440, 0x11);
    f.push_arg(0x0A0B0C0Du);  // the caller's R14
    f.push_arg(P);            // the caller's PR
    f.c.pr = 0x12345678u;
    f.c.r[3] = OTHER;
    f.c.r[4] = A;
    f.c.r[14] = 0x0A0B0C0Du;
    const uint32_t top = f.c.r[15] + 8;
    EXPECT_EQ(f.run_raw(0x0609A488), P);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.c.r[14], 0x0A0B0C0Du);
    EXPECT_EQ(steps(f), (std::vector<step>{{OTHER, 0x0609A48E}, {CLEAR, 0x0609A494}}));
    EXPECT_EQ(f.get8(A + act::ACTION), 218u);
    EXPECT_EQ(f.get8(A + act::MOTION), 27u);
    EXPECT_EQ(f.get32(A + act::VX), 0x000C0000u);
}

// Too few points: action 221 changes nothing and hands back the check's R0.
TEST(St091Fighter1Starters, ChargeWithoutPointsChangesNothing) {
    for (uint32_t r0 : {1u, 0x1FFu}) {
        SCOPED_TRACE(gt_hex(r0));
        guest_fixture f(&st091_module);
        f.stub_ret(SPEND, r0);
        f.fill(A, A + 440, 0x11);
        f.c.r[4] = A;
        f.run(0x0609A57C);
        EXPECT_EQ(steps(f), (std::vector<step>{{SPEND, 0x0609A588}}));
        EXPECT_EQ(f.c.r[0], r0);
        f.expect_ram_only({});
    }
}

}  // namespace
