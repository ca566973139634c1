// The action setters of fighter kinds P and Q: the calls in order with their return points, the action,
// motion mode, crouch byte and speeds; only action 216 clears +212 before the reset; the action-184
// setter puts the fighter on its floor.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kinds_pq_rig.h"

namespace {

using namespace pq;

// An expected 32-bit value at an offset from A, compared as raw bits, so negative speeds are
// written in two's complement.
struct field {
    uint32_t offset, value;
};
using made_t = std::vector<std::pair<uint32_t, uint32_t>>;  // callee, return point

// OLD is what a 32-bit read gives once the record is filled with 0x11 bytes, so a field still
// holding it was not written. FLOOR differs from it, so a height copied from the floor can be told
// from one left alone.
constexpr uint32_t OLD = 0x11111111u, FLOOR = 0x00400000u;
const uint32_t WORDS[] = {act::HEIGHT, act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY};

// Return points count from the entry and so pin where each call sits: for 0609A042 they are
// 0609A04C and 0609A052.
made_t plain(uint32_t e) {
    return {{game::F_0606C5F0, e + 0x0A}, {game::F_0606C612, e + 0x10}};
}
// The last call returns to PR, the setter's own caller, because it is a tail jump; the three
// before it return into the setter.
made_t carrying(uint32_t e) {
    return {{game::F_0606C62E, e + 0x0A},
            {game::F_0606C5F0, e + 0x10},
            {game::F_0606C612, e + 0x16},
            {game::F_0606C66E, PR}};
}
made_t clearing(uint32_t e) {
    return {{game::F_0606C5F0, e + 0x0E}, {game::F_0606C612, e + 0x14}};
}

struct row {
    uint32_t entry;
    made_t made;
    uint8_t action, motion, crouch;
    std::vector<field> fields;  // the 32-bit fields written; the others keep OLD
};

const std::vector<field> RUN = {{act::VX, 0x00040000}, {act::VHEIGHT, 0}, {act::CARRY, 0}};
// Both speeds are negative: 0xFFFC0000 is -0x40000 and 0xFFFD0000 is -0x30000. CARRY is not
// listed, so this setter must leave it at OLD.
const std::vector<field> BACK = {{act::VX, 0xFFFC0000}, {act::VHEIGHT, 0xFFFD0000}, {act::AHEIGHT, 0x4000}};
const std::vector<field> IDLE = {{act::VX, 0x00028000}, {act::CARRY, 0}};
const std::vector<field> SLIDE = {{act::VX, 0x00040000}, {act::AX, 0xFFFFC000}};
const std::vector<field> DASH = {{act::VX, 0x00080000}, {act::CARRY, 0}};

// Where both kinds set the same action their rows agree, except for action 23, whose motion mode
// is 20 in kind P and 19 in kind Q.
const row ROWS[] = {
    {0x0609A042, plain(0x0609A042), 23, 20, 0, RUN},
    {0x0609A078, plain(0x0609A078), 24, 21, 0, BACK},
    {0x0609A0B2, plain(0x0609A0B2), 32, 26, 0, IDLE},
    {0x0609A0E4, carrying(0x0609A0E4), 168, 27, 1, {{act::VX, 0x00038000}}},
    {0x0609A11C, carrying(0x0609A11C), 171, 27, 1, {{act::VX, 0x00030000}}},
    {0x0609A190, carrying(0x0609A190), 169, 28, 0, SLIDE},
    {0x0609A1CE, clearing(0x0609A1CE), 216, 29, 0, DASH},
    {0x0609C282, plain(0x0609C282), 23, 19, 0, RUN},
    {0x0609C2B8, plain(0x0609C2B8), 24, 21, 0, BACK},
    {0x0609C2F2, plain(0x0609C2F2), 32, 26, 0, IDLE},
    {0x0609C324, plain(0x0609C324), 184, 2, 0, {{act::HEIGHT, FLOOR}, {act::CARRY, 0}}},
    {0x0609C358, carrying(0x0609C358), 168, 27, 1, {{act::VX, 0x00038000}}},
    {0x0609C3C8, carrying(0x0609C3C8), 171, 27, 1, {{act::VX, 0x00030000}}},
    {0x0609C400, carrying(0x0609C400), 169, 28, 0, SLIDE},
    {0x0609C43E, clearing(0x0609C43E), 216, 29, 0, DASH},
};

TEST(St05vsKindsPQ, Setters) {
    for (const row &r : ROWS) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(&st05vs_module);
        f.fill(A, A + 440, 0x11);
        f.put32(A + act::FLOOR, FLOOR);
        std::vector<uint32_t> carry_at_reset;
        for (uint32_t s : {game::F_0606C62E, game::F_0606C612, game::F_0606C66E})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = BAD; });
        // CARRY is sampled inside the reset stub because its value after the run cannot show when
        // it was cleared.
        f.stub(game::F_0606C5F0, [&](sh2_ctx &c) {
            carry_at_reset.push_back(f.get32(A + act::CARRY));
            c.r[4] = BAD;
        });
        f.c.r[4] = A;
        f.run(r.entry);
        made_t made;
        for (const call_rec &k : f.calls) {
            made.push_back({k.addr, k.pr});
            // Every stub leaves BAD in R4, so this holds only if the setter reloads the fighter's
            // address before each further call.
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        }
        EXPECT_EQ(made, r.made);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::MOTION), r.motion);
        EXPECT_EQ(f.get8(A + act::CROUCH), r.crouch);
        for (uint32_t w : WORDS) {
            uint32_t want = OLD;
            for (const field &fl : r.fields)
                if (fl.offset == w) want = fl.value;
            EXPECT_EQ(gt_hex(f.get32(A + w)), gt_hex(want)) << w;
        }
        ASSERT_EQ(carry_at_reset.size(), 1u);
        // The RUN, IDLE and action 184 rows also end with CARRY at 0 but must still hold OLD here,
        // so their clear comes after this call.
        EXPECT_EQ(carry_at_reset[0], r.action == 216 ? 0u : OLD);
        std::vector<ram_range> written = {{A + act::ACTION, A + act::ACTION + 1},
                                          {A + act::MOTION, A + act::MOTION + 1},
                                          {A + act::CROUCH, A + act::CROUCH + 1}};
        for (const field &fl : r.fields) written.push_back({A + fl.offset, A + fl.offset + 4});
        f.expect_ram_only(written);
    }
}

// Kind Q's inner entries: 0609C3CC runs action 171 past its saves; 0609C430 stores the deceleration of
// action 169 into the fighter R14 and takes the facing from the pad.
TEST(St05vsKindsPQ, SetterInnerEntries) {
    {
        // Entering past the saves means the test must supply the two words the exit pops. R14
        // restored and R15 back at GT_STACK_TOP show that both were taken off.
        SCOPED_TRACE("0609C3CC");
        guest_fixture f(&st05vs_module);
        actor(f);
        f.push_arg(0x0000C0DEu);  // R14 and PR as the start pushed them
        f.push_arg(PR);
        EXPECT_EQ(f.run_raw(st05vs::F_0609C3CC), PR);
        EXPECT_EQ(order(f), (std::vector<uint32_t>{game::F_0606C62E, game::F_0606C5F0, game::F_0606C612,
                                                   game::F_0606C66E}));
        EXPECT_EQ(f.get8(A + act::ACTION), 171u);
        EXPECT_EQ(f.c.r[14], 0x0000C0DEu);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
    {
        SCOPED_TRACE("0609C430");
        guest_fixture f(&st05vs_module);
        actor(f);
        f.push_arg(0x0000C0DEu);
        f.push_arg(PR);
        f.c.r[14] = A;
        f.c.r[4] = BAD;
        EXPECT_EQ(f.run_raw(st05vs::F_0609C430), PR);
        ASSERT_EQ(order(f), std::vector<uint32_t>{game::F_0606C66E});
        EXPECT_EQ(f.calls[0].r[4], A);
        // R14 already has the caller's value at the call, so it was popped before the tail jump;
        // the fighter's address had to be copied from R14 to R4 before that.
        EXPECT_EQ(f.calls[0].r[14], 0x0000C0DEu);
        EXPECT_EQ(f.get32(A + act::AX), 0xFFFFC000u);
        f.expect_ram_only({{A + act::AX, A + act::AX + 4}});
    }
}

}  // namespace
