// The pause display and the unattended-play sign: what is drawn, where, and the pulse of the sign.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Stored at vs::PATTERNS before each run; the draw stub then expects the same address at offset 40
// of every record.
constexpr uint32_t PATTERN_TABLE = 0x060C8000;
constexpr uint32_t PAUSE_DISPLAY = 0x060633ECu, SIGN = 0x060635DCu;

// One drawn record, cut down to the halfwords that vary between draws. The defaulted comparison
// lets whole draw lists be matched, so order and count matter as well as values.
struct drawn {
    uint32_t pattern, x, y, sx, sy;
    bool operator==(const drawn &) const = default;
};

// Runs `entry` with the pads holding `held` (the kernel's answer for any mask all of whose bits are
// held), the sine stub answering `sine`; returns the records drawn.
struct pause_run {
    // The stubs below capture this, so a pause_run has to stay where it was constructed; each
    // table row builds its own.
    guest_fixture f{&vs_module};
    std::vector<drawn> draws;
    std::vector<uint32_t> angles, masks;
    uint32_t held = 0, sine = 0;
    pause_run() {
        f.put32(vs::PATTERNS, PATTERN_TABLE);
        // A partly held mask answers 0: with 0x6000 held, a query for 0x7000 leaves 0x6000, which
        // is not the full mask.
        f.stub(k0::F_06008058, [this](sh2_ctx &c) {
            masks.push_back(c.r[4]);
            c.r[0] = (held & c.r[4]) == c.r[4];
        });
        // Fills the 60 bytes at R4 with junk, so a field the guest code forgets to write cannot
        // pass as zero in the draw stub's checks.
        f.stub(k0::F_06005C82, [this](sh2_ctx &c) {
            for (uint32_t o = 0; o < 60; o += 4) f.put32(c.r[4] + o, 0x5A5A5A5A);
        });
        f.stub(k0::F_06009764, [this](sh2_ctx &c) {
            angles.push_back(c.r[4]);
            c.r[0] = sine;
        });
        // Signed division of R1 by R0, truncating towards zero: -447 / 448 gives 0 and -448 / 448
        // gives -1. The pulse rows depend on this rounding.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
            c.r[0] = static_cast<uint32_t>(static_cast<int32_t>(c.r[1]) / static_cast<int32_t>(c.r[0]));
        });
        // R4 points at the finished record. The fields checked here are the same for signs and
        // markers; the five that differ are kept for the test to compare.
        f.stub(k0::F_0600FC9C, [this](sh2_ctx &c) {
            const uint32_t r = c.r[4];
            EXPECT_EQ(f.get32(r + 40), PATTERN_TABLE);
            EXPECT_EQ(f.get32(r + 36), 0x00068000u);
            EXPECT_EQ(f.get16(r + 2), 0u);
            EXPECT_EQ(f.get16(r + 34), 0u);
            EXPECT_EQ(f.get16(r + 28), 511u);
            EXPECT_EQ(f.get16(r + 20), 0u);
            EXPECT_EQ(f.get16(r + 22), 0u);
            draws.push_back(
                {f.get16(r + 8), f.get16(r + 12), f.get16(r + 14), f.get16(r + 16), f.get16(r + 18)});
        });
    }
};

// Both axes share one scale, which is 248 when the sine is 0.
drawn sign(uint32_t scale) {
    return {176, 160, 112, scale, scale};
}
// Markers fill three columns of two, top to bottom first. Marker 5 is pattern 175 at x 144 + 16 *
// 2 = 176, y 96 + 32 = 128. Their scale stays 256, without the pulse.
drawn marker(uint32_t k) {
    return {170 + k, 144 + 16 * (k / 2), 96 + 32 * (k & 1), 256, 256};
}

TEST(VsPauseDisplay, SignAndMarkers) {
    struct {
        const char *name;
        // The sine stays 0 in these rows, so the sign keeps scale 248. Counters 8, 0x10 and 0x18
        // show markers, while 7 and 39 (32 + 7) do not.
        uint32_t option, mask, counter, held;
        std::vector<drawn> want;
    } rows[] = {
        {"option off", 0, 0x01, 8, 0, {}},
        {"nobody paused", 1, 0, 8, 0, {}},
        {"X, Y and Z held", 1, 0x01, 8, 0x7000, {}},
        {"only X and Y held", 1, 0x01, 8, 0x6000, {sign(248), marker(0)}},
        {"two players", 1, 0x03, 8, 0, {sign(248), marker(0), marker(1)}},
        {"marker 5 alone", 1, 0x20, 0x10, 0, {sign(248), marker(5)}},
        {"all six, bits 6 and 7 never drawn",
         1,
         0xFF,
         0x18,
         0,
         {sign(248), marker(0), marker(1), marker(2), marker(3), marker(4), marker(5)}},
        {"counter 7: no markers", 1, 0x03, 7, 0, {sign(248)}},
        {"counter 39: no markers", 1, 0x03, 39, 0, {sign(248)}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        pause_run p;
        p.held = r.held;
        p.f.put8(k0::OPT_PAUSE_SHEETS, r.option);
        p.f.put8(k0::STORY_PAUSE, r.mask);
        p.f.put32(k0::FRAME_COUNT, r.counter);
        p.f.run(PAUSE_DISPLAY);
        EXPECT_EQ(p.draws, r.want);
        // The pad query is expected even when the pause mask is 0, so an empty mask must not skip
        // it. With the option off the queries are left unchecked.
        if (r.option) {
            EXPECT_EQ(p.masks, std::vector<uint32_t>{0x7000});
        }
        p.f.expect_ram_only({});
    }
}

// The pulse over the sine's range; the angle from the counter's low half (counters without
// markers).
TEST(VsPauseDisplay, Pulse) {
    struct {
        // The angle is the counter times 32, kept to 8 bits, so the pulse repeats every 8 frames:
        // 7 gives 0xE0. The scale is 248 plus the signed 16-bit sine divided by 448: 0x7FFF gives
        // 248 + 73, and 0x00018000 counts as -32768, giving 248 - 73.
        uint32_t counter, angle, sine, scale;
    } rows[] = {
        {0, 0, 447, 248},
        {1, 32, 448, 249},
        {7, 0xE0, 0xFFFFFE40u, 247},           // -448
        {0x0001FFE7, 0xE0, 0xFFFFFE41u, 248},  // -447; the low half signed
        {0x20, 0, 0x7FFF, 248 + 73},
        {0x8000, 0, 0xFFFF8000u, 248 - 73},  // the sine taken as 16 bits
        {0x21, 32, 0x00018000u, 248 - 73},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(std::to_string(r.counter) + ", sine " + std::to_string(r.sine));
        pause_run p;
        p.sine = r.sine;
        p.f.put8(k0::OPT_PAUSE_SHEETS, 1);
        p.f.put8(k0::STORY_PAUSE, 1);
        p.f.put32(k0::FRAME_COUNT, r.counter);
        p.f.run(PAUSE_DISPLAY);
        ASSERT_EQ(p.angles.size(), 1u);
        EXPECT_EQ(p.angles[0], r.angle);
        // Exactly one draw also shows that the markers are hidden, since the mask has player bit 0
        // set. The assertion guards the indexing below it.
        ASSERT_EQ(p.draws.size(), 1u);
        EXPECT_EQ(p.draws[0], sign(r.scale));
    }
}

TEST(VsUnattendedSign, DrawnUnlessABAndCHeld) {
    struct {
        const char *name;
        // The scale is 392 plus sine / 448: 900 adds 2, and 0xFFFFFC7C (-900) takes 2 away. Only
        // all three bits of mask 7 suppress the sign, so 0x0006 still draws it.
        uint32_t held, sine;
        std::vector<drawn> want;
    } rows[] = {
        {"drawn", 0, 0, {{180, 160, 64, 392, 392}}},
        {"pulse", 0x6000, 900, {{180, 160, 64, 394, 394}}},
        {"A and C only", 0x0006, 0xFFFFFC7Cu, {{180, 160, 64, 390, 390}}},
        {"A, B and C", 0x0007, 0, {}},
    };
    // The second entry is 4 bytes into the routine, past the stack set-up, which the test
    // therefore has to do itself.
    for (uint32_t entry : {SIGN, 0x060635E0u}) {
        for (auto &r : rows) {
            SCOPED_TRACE(std::string(r.name) + (entry == SIGN ? "" : ", from the body"));
            pause_run p;
            p.held = r.held;
            p.sine = r.sine;
            p.f.put32(k0::FRAME_COUNT, 3);
            if (entry != SIGN) {  // PR pushed and the record reserved by the entry's caller side
                const uint32_t pr = p.f.c.pr;
                p.f.c.r[15] -= 4;
                p.f.put32(p.f.c.r[15], pr);
                p.f.c.r[15] -= 60;
                // A different PR shows that the routine returns through the address pushed on the
                // stack, not through the register. R15 must come back up by the 60 record bytes
                // and the 4 of the saved PR.
                p.f.c.pr = 0x06012340;
                EXPECT_EQ(p.f.run_raw(entry), pr);
                EXPECT_EQ(p.f.c.r[15], GT_STACK_TOP);
            } else {
                p.f.run(entry);
                p.f.expect_ram_only({});
            }
            EXPECT_EQ(p.masks, std::vector<uint32_t>{7});
            EXPECT_EQ(p.draws, r.want);
            if (!r.want.empty()) {
                // Counter 3 gives 3 * 32 = 0x60. The angle is checked only when a sign is
                // expected.
                EXPECT_EQ(p.angles, std::vector<uint32_t>{0x60});
            }
        }
    }
}

}  // namespace
