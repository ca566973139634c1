// The input-sequence recogniser.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, T = 0x060A0000;

// The table at T is a run of halfwords: a window, a code and a mask, then the next window, until a
// window of 0 ends the sequence. The slot keeps the position in that table, a call counter and a
// completion flag, in this order.
struct recogniser {
    guest_fixture f{&game_module};
    uint32_t slot;
    // The slot address is masked as the routine must mask it: slot_no 0x0107 becomes 7, which
    // gives A + 316.
    recogniser(std::initializer_list<int16_t> table, uint32_t slot_no = 5)
        : slot(A + 288 + 4 * (slot_no & 0xFF)) {
        uint32_t a = T;
        for (int16_t h : table) f.put16(a, (uint16_t)h), a += 2;
        f.put8(slot + 3, 0xEE);
    }
    void pads(uint16_t held, uint16_t pressed, uint16_t changed = 0) {
        f.put16(A + 418, held);
        f.put16(A + 420, pressed);
        f.put16(A + 422, changed);
    }
    // The slot lives in guest memory, so successive calls continue one attempt. The number passed
    // must match the constructor's, or the bytes read belong to another slot.
    std::vector<uint32_t> call(uint32_t slot_no = 5) {
        f.c.r[4] = A;
        f.c.r[5] = T;
        f.c.r[6] = slot_no;
        f.run(0x0606925C);
        return {f.get8(slot), f.get8(slot + 1), f.get8(slot + 2)};
    }
};
using S = std::vector<uint32_t>;

TEST(Recogniser, Conditions) {
    // Codes 3 and 5 compare only the bits in 0xF0: mask 0x00A1 matches held 0x00A2 because both
    // reduce to 0xA0.
    struct {
        const char *name;
        int16_t code, mask;
        uint16_t held, pressed, changed;
        bool passes;
    } rows[] = {{"0: all held", 0, 0x0006, 0x0007, 0, 0, true},
                {"0: one missing", 0, 0x0006, 0x0004, 0, 0, false},
                {"0: mask 0 always", 0, 0, 0, 0, 0, true},
                {"1: pressed", 1, 0x0004, 0, 0x0004, 0, true},
                {"2: changed", 2, 0x0004, 0x0004, 0, 0, false},
                {"3: direction bits equal", 3, 0x00A1, 0x00A2, 0, 0, true},
                {"3: no direction held", 3, 0x0001, 0x0010, 0, 0, false},
                {"5: changed directions", 5, 0x0040, 0, 0, 0x0041, true},
                {"64: held 2 and pressed 1", 64, 0, 0x0002, 0x0001, 0, true},
                {"64: pressed 2", 64, 0x7FFF, 0, 0x0003, 0, false},
                {"255: none of the mask held", 255, 0x0030, 0x000F, 0, 0, true},
                {"255: one held", 255, 0x0030, 0x0010, 0, 0, false},
                {"unknown code never", 6, 0, 0xFFFF, 0xFFFF, 0xFFFF, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        // A pass moves the position to 3, the index of the second window, and zeroes the counter.
        // A failure leaves position 0 and counts 1, well inside the window of 10.
        recogniser g({10, r.code, r.mask, 5, 0, 0x7FFF, 0});
        g.pads(r.held, r.pressed, r.changed);
        EXPECT_EQ(g.call(), r.passes ? S({3, 0, 0}) : S({0, 1, 0}));
    }
}

TEST(Recogniser, WindowsAndCompletion) {
    {
        SCOPED_TRACE("the second press within 9 calls completes");
        recogniser g({10, 1, 0x0004, 8, 1, 0x0004, 0});
        g.pads(0, 0x0004);
        EXPECT_EQ(g.call(), S({3, 0, 0}));
        g.pads(0, 0);
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(g.call(), S({3, (uint32_t)i, 0})) << i;
        g.pads(0, 0x0004);
        // The counter would reach 9 here, past the window of 8, so this holds only if the
        // condition is tested before the timeout.
        EXPECT_EQ(g.call(), S({0, 0, 1})) << "on the 9th call";
        g.pads(0, 0);
        EXPECT_EQ(g.call(), S({0, 1, 1})) << "the flag stays";
    }
    {
        SCOPED_TRACE("none in 9 calls: the 9th resets");
        recogniser g({10, 1, 0x0004, 8, 1, 0x0004, 0});
        // Presetting the flag shows that a timeout clears it.
        g.f.put8(g.slot + 2, 1);
        g.pads(0, 0x0004);
        g.call();
        g.pads(0, 0);
        for (int i = 1; i <= 8; ++i) g.call();
        EXPECT_EQ(g.call(), S({0, 0, 0}));
    }
    {
        SCOPED_TRACE("first window 0: completed on every call");
        recogniser g({0, 0, 0});
        EXPECT_EQ(g.call(), S({0, 0, 1}));
        EXPECT_EQ(g.call(), S({0, 0, 1}));
    }
    {
        SCOPED_TRACE("window 255 never times out");
        recogniser g({255, 6, 0, 0});
        // One call takes 254 to 255, which does not exceed the window; the next wraps the byte to
        // 0.
        g.f.put8(g.slot + 1, 254);
        EXPECT_EQ(g.call(), S({0, 255, 0}));
        EXPECT_EQ(g.call(), S({0, 0, 0})) << "the counter wraps";
    }
    {
        SCOPED_TRACE("negative window times out on every call");
        recogniser g({-1, 6, 0, 0});
        g.f.put8(g.slot + 2, 1);
        EXPECT_EQ(g.call(), S({0, 0, 0}));
    }
    {
        SCOPED_TRACE("slot number: low byte only, byte +3 untouched");
        recogniser g({10, 1, 0x0004, 0}, 0x0107);
        g.pads(0, 0x0004);
        EXPECT_EQ(g.call(0x0107), S({0, 0, 1}));
        EXPECT_EQ(g.f.get8(g.slot + 3), 0xEEu);
        g.f.expect_ram_only({{g.slot, g.slot + 3}});
    }
}

}  // namespace
