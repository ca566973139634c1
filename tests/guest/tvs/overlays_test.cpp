// TVS.BIN's match overlays: the pause display's emblem and blinking markers, and the match clock's
// four digits with their leading zeros. The kernel's record set-up and division are stand-ins; the
// draw call copies the record it is given.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "harness/guest_fixture.h"

namespace {

// One draw as the overlays requested it. The fields are zero-extended halfwords, so a negative
// coordinate would show up as a large value. The defaulted comparison lets a test check a whole
// record at once.
struct drawn {
    uint32_t pattern, x, y, colour, clip, flags;
    bool operator==(const drawn &) const = default;
};

// The stubs hold this rig's address, so it must stay where it was built. Each test takes a new
// one, which starts with no draws.
struct overlay_rig {
    guest_fixture f{&tvs_module};
    uint32_t hidden = 0;
    std::vector<drawn> draws;
    overlay_rig() {
        f.stub(k0::F_06005C82);
        f.stub_ret(k0::F_06009764, 0);
        // Answers 1 when the mask in R4 shares a bit with `hidden`, which is read at the call, so
        // a test can set it after construction.
        f.stub(k0::F_06008058, [this](sh2_ctx &c) { c.r[0] = (c.r[4] & hidden) != 0; });
        // R1 is the dividend and R0 the divisor; the result replaces the divisor in R0.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = static_cast<int32_t>(c.r[1]) / static_cast<int32_t>(c.r[0]); });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = static_cast<int32_t>(c.r[1]) % static_cast<int32_t>(c.r[0]); });
        // Reading the fields during the call keeps each draw separate, even if the routine changes
        // the same record and draws it again.
        f.stub(k0::F_0600FC9C, [this](sh2_ctx &c) {
            const uint32_t d = c.r[4];
            draws.push_back({f.get16(d + 8), f.get16(d + 12), f.get16(d + 14), f.get16(d + 34),
                             f.get16(d + 28), f.get16(d + 32)});
        });
    }
};

TEST(TvsOverlays, PauseEmblemAndMarkers) {
    struct row {
        const char *name;
        uint8_t option, bits;
        uint32_t counter, hidden;
        std::vector<uint32_t> patterns;
    };
    // The expected list is in draw order: 176 for the emblem, then 170 plus the slot for each set
    // bit. Bits 0x05 give 170 and 172, and 0x20 gives 175.
    const row rows[] = {
        {"slots 0 and 2 paused, markers shown", 1, 0x05, 8, 0, {176, 170, 172}},
        {"the markers blink off", 1, 0x05, 32, 0, {176}},
        {"X, Y and Z held hide it", 1, 0x05, 8, 0x7000, {}},
        {"nobody paused", 1, 0, 8, 0, {}},
        {"the option off", 0, 0x05, 8, 0, {}},
        {"slot 5", 1, 0x20, 24, 0, {176, 175}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        overlay_rig k;
        k.hidden = r.hidden;
        k.f.put8(k0::OPT_PAUSE_SHEETS, r.option);
        k.f.put8(k0::STORY_PAUSE, r.bits);
        k.f.put32(k0::FRAME_COUNT, r.counter);
        k.f.run(tvs::F_060636E0);
        std::vector<uint32_t> patterns;
        for (const drawn &d : k.draws) patterns.push_back(d.pattern);
        EXPECT_EQ(patterns, r.patterns);
        if (r.patterns.size() == 3) {
            EXPECT_EQ(k.draws[0].x, 160u);
            EXPECT_EQ(k.draws[0].y, 112u);
            EXPECT_EQ(k.draws[1].x, 144u);
            EXPECT_EQ(k.draws[1].y, 96u);
            EXPECT_EQ(k.draws[2].x, 160u);
            EXPECT_EQ(k.draws[2].y, 96u);
        }
        // The three marker positions checked fit x = 144 + 16 * (slot / 2) and y = 96 + 32 * (slot
        // & 1); slot 5 gives 176, 128.
        if (r.bits == 0x20 && r.patterns.size() == 2) {
            EXPECT_EQ(k.draws[1].x, 176u);
            EXPECT_EQ(k.draws[1].y, 128u);
        }
    }
}

TEST(TvsOverlays, ClockDigits) {
    struct row {
        const char *name;
        uint32_t left;
        uint32_t digits[4];  // from the right
        uint32_t leading;    // digits drawn in colour 16, from the left
    };
    // The time counts 60 to the second and the remainder is dropped: 3599 / 60 = 59. At 10,000
    // seconds the digits are all 0, yet none counts as leading.
    const row rows[] = {
        {"59 seconds", 3599, {9, 5, 0, 0}, 2},
        {"no time", 0, {0, 0, 0, 0}, 3},
        {"10,000 seconds show their four lowest digits", 600000, {0, 0, 0, 0}, 0},
        {"1234 seconds", 1234 * 60 + 59, {4, 3, 2, 1}, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        overlay_rig k;
        k.f.put32(tvs::TIME_LEFT, r.left);
        k.f.run(tvs::F_0606393A);
        ASSERT_EQ(k.draws.size(), 8u);
        for (uint32_t n = 0; n < 4; ++n) {
            SCOPED_TRACE(n);
            // Each digit is drawn twice in a row, first with clip 0, then with clip 511 and flag
            // 0x100.
            const drawn &a = k.draws[2 * n], &b = k.draws[2 * n + 1];
            EXPECT_EQ(a.pattern, 160 + r.digits[n]);
            EXPECT_EQ(a.x, 300 - 17 * n);
            EXPECT_EQ(a.y, 204u);
            EXPECT_EQ(a.clip, 0u);
            EXPECT_EQ(a.flags & 0x100u, 0u);
            EXPECT_EQ(b.clip, 511u);
            EXPECT_EQ(b.flags & 0x100u, 0x100u);
            // With `leading` 2, n = 2 and 3 take colour 16. At time 0 the rightmost zero keeps
            // colour 0.
            EXPECT_EQ(a.colour, n >= 4 - r.leading ? 16u : 0u);
            EXPECT_EQ(b.colour, a.colour);
        }
    }
}

TEST(TvsOverlays, DemonstrationEmblem) {
    overlay_rig k;
    k.f.run(tvs::F_060638C4);
    ASSERT_EQ(k.draws.size(), 1u);
    EXPECT_EQ(k.draws[0], (drawn{180, 160, 64, 0, 511, 0}));
    overlay_rig hidden;
    // Here the low three bits hide the emblem, where the pause display's row uses 0x7000.
    hidden.hidden = 0x0007;
    hidden.f.run(tvs::F_060638C4);
    EXPECT_TRUE(hidden.draws.empty());
}

}  // namespace
