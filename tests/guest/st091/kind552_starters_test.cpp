// The action starters of the kind of case 552: their calls and return points, the action, mode, flag
// and speeds, and when the carried speed +212 is cleared.
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
// Four bytes of the 0x11 fill, so a word that still equals OLD was not written by the starter.
constexpr uint32_t OLD = 0x11111111u;  // what the actor holds before the starter
// The return address the starter itself was given. A callee recorded with it was reached by a jump
// at the end, after the frame was popped, and returns straight to the starter's caller.
constexpr uint32_t P = SH2_SENTINEL_PR;

struct field {
    uint32_t offset, value;
};
using calls = std::vector<std::pair<uint32_t, uint32_t>>;  // callee, return point

// Fills a 440-byte actor with a known pattern and stubs the four routines the starters call,
// noting the carried speed at the moment of the reset.
struct rig {
    guest_fixture f{&st091_module};
    std::vector<uint32_t> carry_at_reset;
    rig() {
        st091_runtime(f);
        f.fill(A, A + 440, 0x11);
        // Each GAME.BIN routine leaves scratch registers changed, so the starter must reload R4.
        for (uint32_t a : {game::F_0606C62E, game::F_0606C612, game::F_0606C66E})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        // The carried speed is sampled inside the call because the order cannot be told
        // afterwards: a starter that clears it before the reset and one that clears it later leave
        // the same final value.
        f.stub(game::F_0606C5F0, [this](sh2_ctx &c) {
            carry_at_reset.push_back(f.get32(A + act::CARRY));
            c.r[4] = 0xDEADBEEFu;
        });
    }
    calls called() const {
        calls v;
        for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
        return v;
    }
};

TEST(St091Kind552Starters, ActionModeAndSpeeds) {
    struct row {
        uint32_t entry;
        calls made;
        uint8_t action, motion, landing;
        std::vector<field> fields;  // the 32-bit fields written; the others keep OLD
        bool carry_cleared_first;
    };
    // Return points fix which call site was used as well as the order. Speeds are 16.16 fixed
    // point, so 00040000 is 4.0 and FFFC0000 is -4.0. Three rows clear the carried speed, but only
    // 0609D7F2 does so ahead of the reset.
    const row rows[] = {
        {0x0609D666,
         {{game::F_0606C5F0, 0x0609D670}, {game::F_0606C612, 0x0609D676}},
         23,
         20,
         0,
         {{act::VX, 0x00040000}, {act::VHEIGHT, 0}, {act::CARRY, 0}},
         false},
        {0x0609D69C,
         {{game::F_0606C5F0, 0x0609D6A6}, {game::F_0606C612, 0x0609D6AC}},
         24,
         21,
         0,
         {{act::VX, 0xFFFC0000}, {act::VHEIGHT, 0xFFFD0000}, {act::AHEIGHT, 0x00004000}},
         false},
        {0x0609D6D6,
         {{game::F_0606C5F0, 0x0609D6E0}, {game::F_0606C612, 0x0609D6E6}},
         32,
         26,
         0,
         {{act::VX, 0x00028000}, {act::CARRY, 0}},
         false},
        {0x0609D708,
         {{game::F_0606C62E, 0x0609D712},
          {game::F_0606C5F0, 0x0609D718},
          {game::F_0606C612, 0x0609D71E},
          {game::F_0606C66E, P}},
         168,
         27,
         1,
         {{act::VX, 0x00038000}},
         false},
        {0x0609D740,
         {{game::F_0606C62E, 0x0609D74A},
          {game::F_0606C5F0, 0x0609D750},
          {game::F_0606C612, 0x0609D756},
          {game::F_0606C66E, P}},
         171,
         27,
         1,
         {{act::VX, 0x00030000}},
         false},
        {0x0609D7B4,
         {{game::F_0606C62E, 0x0609D7BE},
          {game::F_0606C5F0, 0x0609D7C4},
          {game::F_0606C612, 0x0609D7CA},
          {game::F_0606C66E, P}},
         169,
         28,
         0,
         {{act::VX, 0x00040000}, {act::AX, 0xFFFFC000}},
         false},
        {0x0609D7F2,
         {{game::F_0606C5F0, 0x0609D800}, {game::F_0606C612, 0x0609D806}},
         216,
         29,
         0,
         {{act::VX, 0x00080000}, {act::CARRY, 0}},
         true},
    };
    const uint32_t WORDS[] = {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::CARRY};
    for (const row &r : rows) {
        SCOPED_TRACE(::testing::Message() << std::hex << r.entry);
        rig g;
        g.f.c.r[4] = A;
        g.f.run(r.entry);
        EXPECT_EQ(g.called(), r.made);
        // Each stub spoils R4, so this holds only if the starter loads the actor again before
        // every call.
        for (const call_rec &c : g.f.calls) EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), r.motion);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), r.landing);
        for (uint32_t w : WORDS) {
            // A speed not named in the row must still hold OLD, so an extra clear fails here as
            // surely as a wrong value.
            uint32_t want = OLD;
            for (const field &fl : r.fields)
                if (fl.offset == w) want = fl.value;
            EXPECT_EQ(g.f.get32(A + w), want) << w;
        }
        ASSERT_EQ(g.carry_at_reset.size(), 1u);
        EXPECT_EQ(g.carry_at_reset[0], r.carry_cleared_first ? 0u : OLD);
        // Action, motion and the landing byte are written by every starter, even when the value is
        // 0; the fill would otherwise leave 0x11 there. Together with the row's fields they are
        // the only writes allowed.
        std::vector<ram_range> written = {{A + act::ACTION, A + act::ACTION + 1},
                                          {A + act::MOTION, A + act::MOTION + 1},
                                          {A + act::CROUCH, A + act::CROUCH + 1}};
        for (const field &fl : r.fields) written.push_back({A + fl.offset, A + fl.offset + 4});
        g.f.expect_ram_only(written);
    }
}

// The speeds are written after the clear: a clear that zeroes them does not undo the starting speed.
TEST(St091Kind552Starters, SpeedsAfterTheClear) {
    rig g;
    // Replaces the rig's stub with one that really zeroes the words from VX to offset 156. If the
    // starter wrote its speeds first, they would be lost; VHEIGHT, which this starter does not
    // set, reads 0 and shows that the clear ran.
    g.f.stub(game::F_0606C612, [&](sh2_ctx &c) {
        for (uint32_t off = act::VX; off <= 156; off += 4) g.f.put32(A + off, 0);
        c.r[4] = 0;
    });
    g.f.c.r[4] = A;
    g.f.run(0x0609D7B4);
    EXPECT_EQ(g.f.get32(A + act::VX), 0x00040000u);
    EXPECT_EQ(g.f.get32(A + act::AX), 0xFFFFC000u);
    EXPECT_EQ(g.f.get32(A + act::VHEIGHT), 0u);
}

// 0609D718 continues action 168 inside its frame: the clear, the writes and the facing setter.
TEST(St091Kind552Starters, Action168Continuation) {
    rig g;
    // R14 is pushed before PR, so PR lies on top and is popped first, matching the frame the
    // starter builds at its own entry.
    g.f.push_arg(0x12345678u);  // R14 of the caller
    g.f.push_arg(P);            // PR of the caller
    g.f.c.r[14] = A;
    // R4 is useless here on purpose: the continuation has to take the actor from R14.
    g.f.c.r[4] = 0;
    g.f.run_raw(0x0609D718);
    EXPECT_EQ(g.called(), (calls{{game::F_0606C612, 0x0609D71E}, {game::F_0606C66E, P}}));
    EXPECT_EQ(g.f.calls.at(0).r[4], A);
    EXPECT_EQ(g.f.get8(A + act::ACTION), 168u);
    EXPECT_EQ(g.f.get8(A + act::MOTION), 27u);
    EXPECT_EQ(g.f.get8(A + act::CROUCH), 1u);
    EXPECT_EQ(g.f.get32(A + act::VX), 0x00038000u);
    // The caller's R14 is back and the stack is level, although the last call was a jump out of
    // the routine.
    EXPECT_EQ(g.f.c.r[14], 0x12345678u);
    EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
}

}  // namespace
