// The stage's action setters and the set-up of the kind with two extra commands.
#include <gtest/gtest.h>

#include <vector>

#include "cpu_effect_rig.h"

namespace {

using namespace cpufx;

// Runs the stage's action setters one at a time on an actor filled with 0x11 bytes and checks both
// what they write and what they leave. A row gives the entry, the calls with their return
// addresses in order, three byte fields and the 32-bit fields that change. A listed field must
// hold its new value, an unlisted one must still read OLD, and a final memory check limits the
// writes to the listed places. A last test does the same for the set-up routine, which makes no
// calls.
constexpr uint32_t OLD = 0x11111111u;  // what the actor holds before the setter
// Return address expected for a last call made by a jump: the callee returns straight to the
// setter's caller, so PR still holds the sentinel. An ordinary call would show an address inside
// the setter.
const uint32_t P = SH2_SENTINEL_PR;

// One 32-bit actor field, by byte offset, with the value the setter must leave in it.
struct field {
    uint32_t offset, value;
};

TEST(St082ActionSetters, ActionModeAndFields) {
    struct row {
        uint32_t entry;
        calls made;
        // All three bytes are checked in each row. Since the fill is 0x11, an expected 0 has to be
        // written by the routine; it is not simply left over.
        uint8_t action, motion, landing;
        std::vector<field> fields;  // the 32-bit fields written; the others keep OLD
    };
    // The row for action 184 expects this value in the height as well, so that setter puts the
    // actor on its floor. It differs from OLD, which makes the copy visible.
    const uint32_t FLOOR = 0x00400000u;
    // Speeds are signed 16.16: 0x00040000 is 4.0, 0xFFFC0000 is -4.0 and 0xFFFFC000 is -0.25. In
    // the three rows with four calls, F_0606C62E comes first and F_0606C66E is the closing jump.
    const row rows[] = {
        {0x060A3658,
         {{game::F_0606C5F0, 0x060A3662}, {game::F_0606C612, 0x060A3668}},
         68,
         26,
         0,
         {{act::CARRY, 0}}},
        {0x060A399E,
         {{game::F_0606C5F0, 0x060A39A8}, {game::F_0606C612, 0x060A39AE}},
         114,
         17,
         0,
         {{act::CARRY, 0}}},
        {0x060A3F0E,
         {{game::F_0606C5F0, 0x060A3F18}, {game::F_0606C612, 0x060A3F1E}},
         23,
         19,
         0,
         {{act::VX, 0x00040000}, {act::VHEIGHT, 0}, {act::CARRY, 0}}},
        {0x060A3F44,
         {{game::F_0606C5F0, 0x060A3F4E}, {game::F_0606C612, 0x060A3F54}},
         24,
         21,
         0,
         {{act::VX, 0xFFFC0000}, {act::VHEIGHT, 0xFFFD0000}, {act::AHEIGHT, 0x00004000}}},
        {0x060A3F7E,
         {{game::F_0606C5F0, 0x060A3F88}, {game::F_0606C612, 0x060A3F8E}},
         32,
         26,
         0,
         {{act::VX, 0x00028000}, {act::CARRY, 0}}},
        {0x060A3FB0,
         {{game::F_0606C5F0, 0x060A3FBA}, {game::F_0606C612, 0x060A3FC0}},
         184,
         2,
         0,
         {{act::HEIGHT, FLOOR}, {act::CARRY, 0}}},
        {0x060A3FE4,
         {{game::F_0606C62E, 0x060A3FEE},
          {game::F_0606C5F0, 0x060A3FF4},
          {game::F_0606C612, 0x060A3FFA},
          {game::F_0606C66E, P}},
         168,
         27,
         1,
         {{act::VX, 0x00038000}}},
        {0x060A4054,
         {{game::F_0606C62E, 0x060A405E},
          {game::F_0606C5F0, 0x060A4064},
          {game::F_0606C612, 0x060A406A},
          {game::F_0606C66E, P}},
         171,
         27,
         1,
         {{act::VX, 0x00030000}}},
        {0x060A408C,
         {{game::F_0606C62E, 0x060A4096},
          {game::F_0606C5F0, 0x060A409C},
          {game::F_0606C612, 0x060A40A2},
          {game::F_0606C66E, P}},
         169,
         28,
         0,
         {{act::VX, 0x00040000}, {act::AX, 0xFFFFC000}}},
        {0x060A40CA,
         {{game::F_0606C5F0, 0x060A40D8}, {game::F_0606C612, 0x060A40DE}},
         216,
         29,
         0,
         {{act::VX, 0x00080000}, {act::CARRY, 0}}},
    };
    const uint32_t WORDS[] = {act::HEIGHT, act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY};
    for (const row &r : rows) {
        SCOPED_TRACE(::testing::Message() << std::hex << r.entry);
        rig g;
        g.f.fill(A, A + 440, 0x11);
        g.f.put32(A + act::FLOOR, FLOOR);
        std::vector<uint32_t> carry_at_reset;
        // Replaces the plain stub to see the carried speed at the moment of the reset; after the
        // run, a clear before the call and one after it would look the same.
        g.f.stub(game::F_0606C5F0, [&](sh2_ctx &c) {
            carry_at_reset.push_back(g.f.get32(A + act::CARRY));
            clobber(c);
        });
        g.run(r.entry, A);
        EXPECT_EQ(g.called(), r.made);
        // R4 must be the actor in each call, so a setter cannot rely on R4 surviving the call
        // before.
        for (const call_rec &c : g.f.calls) EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), r.motion);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), r.landing);
        for (uint32_t w : WORDS) {
            // A word without an entry in the row must be untouched, so the search starts from OLD.
            uint32_t want = OLD;
            for (const field &fl : r.fields)
                if (fl.offset == w) want = fl.value;
            EXPECT_EQ(g.f.get32(A + w), want) << w;
        }
        // Only the long dash clears the carried speed before the reset.
        ASSERT_EQ(carry_at_reset.size(), 1u);
        // The entry 060A40CA clears the field first, which also puts its first return address 14
        // bytes in, not 10 as in the other rows.
        EXPECT_EQ(carry_at_reset[0], r.entry == 0x060A40CA ? 0u : OLD);
        // Ranges are half open. The three bytes are always allowed, and the row's own fields add
        // four bytes each; a write elsewhere fails even if it is not among WORDS.
        std::vector<ram_range> written = {{A + act::ACTION, A + act::ACTION + 1},
                                          {A + act::MOTION, A + act::MOTION + 1},
                                          {A + act::CROUCH, A + act::CROUCH + 1}};
        for (const field &fl : r.fields) written.push_back({A + fl.offset, A + fl.offset + 4});
        g.f.expect_ram_only(written);
    }
}

TEST(St082ActionSetters, KindSetUp) {
    rig g;
    g.f.fill(A, A + 440, 0x11);
    g.run(0x060A3F00, A);
    EXPECT_TRUE(g.f.calls.empty());
    // The routine stores a fixed table address and a 16-bit scale of 0x0100, nothing else. The
    // actor routine runs it as set-up case 366.
    EXPECT_EQ(g.f.get32(A + act::PARAMS), 0x0609394Cu);
    EXPECT_EQ(g.f.get16(A + act::SCALE), 0x0100u);
    g.f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});
}

}  // namespace
