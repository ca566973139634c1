// The own kind's action setters: each one's resets in order, the fields it writes and nothing else, and
// the three that end in the facing; the charge's start only once its points are spent.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st201/module.h"
#include "guest/st201/st201.h"
#include "harness/guest_fixture.h"

namespace {

// Base of the actor record. The tests fill the 440 bytes from here, and the offsets in the rows
// are added to it.
constexpr uint32_t A = 0x060C1000u;

// One write expected of a setter, its offset counted from A. The width has to be 4 or 1: the check
// reads a long for 4 and a single byte for anything else.
struct field {
    uint32_t off;
    uint8_t width;
    uint32_t value;
};

// Runs each setter by its address with the routines it calls stubbed, so what changes in the
// record is the setter's own work. A row passes when the calls, the values and the written bytes
// all agree.
TEST(St201Setters, ResetThenTheActionsFields) {
    const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612;
    const uint32_t FACE = game::F_0606C66E, SPEND = game::F_0606D428;
    struct row {
        uint32_t at;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
        std::vector<field> fields;
    };
    // clang-format off
    const row rows[] = {
        {0x06099EE6, {RESET, CLEAR}, 23, 19, {{act::VX, 4, 0x00060000}, {act::CARRY, 4, 0}}},
        {0x06099F18, {RESET, CLEAR}, 24, 21, {{act::VX, 4, 0xFFFA0000}, {act::VHEIGHT, 4, 0xFFFB8000}, {act::AHEIGHT, 4, 0x6000}}},
        {0x06099F52, {CARRY, RESET, CLEAR, FACE}, 161, 21,
         {{act::VX, 4, 0x00030000}, {act::VHEIGHT, 4, 0xFFFE0000}, {act::AHEIGHT, 4, 0x1400}, {278, 1, 0}}},
        {0x06099F9A, {RESET, CLEAR}, 184, 2, {{act::HEIGHT, 4, 0x00780000}, {act::CARRY, 4, 0}}},
        {0x06099FCE, {CARRY, RESET, CLEAR, FACE}, 216, 26,
         {{act::VX, 4, 0x00040000}, {act::VHEIGHT, 4, 0xFFFB0000}, {act::AX, 4, 0xFFFFC000}, {act::AHEIGHT, 4, 0x4000}}},
        {0x0609A060, {CARRY, RESET, CLEAR, FACE}, 217, 26,
         {{act::VX, 4, 0x00080000}, {act::VHEIGHT, 4, 0xFFF80000}, {act::AX, 4, 0xFFFFC000}, {act::AHEIGHT, 4, 0x3800}}},
        {0x0609A0AA, {RESET, CLEAR}, 218, 27, {{act::VX, 4, 0x000C0000}, {act::AX, 4, 0xFFFFC000}}},
        {0x0609A0DE, {RESET, CLEAR}, 219, 27, {{act::VX, 4, 0x000C0000}, {act::AX, 4, 0xFFFFC000}}},
        {0x0609A112, {RESET, CLEAR}, 222, 28, {{act::VX, 4, 0x00030000}}},
        {0x0609A140, {RESET, CLEAR}, 222, 28, {{act::VX, 4, 0x00060000}}},
        {0x0609A1A4, {SPEND, RESET, CLEAR}, 221, 29, {{act::MOTION_WORD, 4, 0x40}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.at));
        guest_fixture f{&st201_module};
        for (uint32_t a : {CARRY, RESET, CLEAR, FACE}) f.stub(a);
        // 0x100 is nonzero as a whole register, so a setter that tested more than the low byte
        // would take the points as refused, and the row of 0609A1A4 would lose its RESET and
        // CLEAR.
        f.stub(SPEND, [](sh2_ctx &c) { c.r[0] = 0x100; });  // spent: the low byte 0
        // The fill makes a write of 0 visible, as at byte 272. It has to come before FLOOR, which
        // it would overwrite; the row of 06099F9A expects HEIGHT to end with that floor value.
        f.fill(A, A + 440, 0xA5);
        f.put32(A + act::FLOOR, 0x00780000);
        f.c.r[4] = A;
        f.run(w.at);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            if (c.addr == FACE) {
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a jump with the frame popped";
            } else {
                EXPECT_GT(c.pr, w.at) << "return points inside the setter";
            }
        }
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + 272), 0u);
        // Ranges end one past the last byte, so a long at offset x covers x to x + 3. These three
        // bytes are written by every setter, hence not in the rows.
        std::vector<ram_range> writes = {{A + act::ACTION, A + act::ACTION + 1},
                                         {A + act::MOTION, A + act::MOTION + 1},
                                         {A + 272, A + 273}};
        for (const field &x : w.fields) {
            EXPECT_EQ(gt_hex(x.width == 4 ? f.get32(A + x.off) : f.get8(A + x.off)), gt_hex(x.value))
                << x.off;
            writes.push_back({A + x.off, A + x.off + x.width});
        }
        f.expect_ram_only(writes);
    }
}

TEST(St201Setters, ChargeStartsOnlyWithItsPointsSpent) {
    guest_fixture f{&st201_module};
    f.stub(game::F_0606D428, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[5], 0x40u);
        c.r[0] = 1;
    });
    // Stubbed although it must not run, so that a call would be recorded and break the count of
    // one.
    f.stub(game::F_0606C5F0);
    f.fill(A, A + 440, 0xA5);
    f.c.r[4] = A;
    f.run(0x0609A1A4);
    ASSERT_EQ(f.calls.size(), 1u) << "no reset either";
    f.expect_ram_only({});
}

}  // namespace
