// The character selection's drawing tasks: the caption box and panel frames, and the panels by the
// player's status (prompt blinking, choosing with the name box, confirmed without it).
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/start/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the caption task at 0x0606045C and the panel task at 0x06060760 on a record in guest RAM,
// then checks what they draw and what they write back. The kernel's drawing routines are replaced
// by stubs that log their calls in order, so a test sets the record's state, runs the task once
// and compares both the log and the record's fields. A panel also reads its player's task record,
// which the test fills by hand because no player task runs here.
constexpr uint32_t REC = 0x060C4000u, PT = 0x060C4100u;
constexpr uint32_t FILL = k0::F_06005E26, OUTLINE = k0::F_06005DC6, BOXED = k0::F_06005D4C,
                   TEXT = k0::F_0600A076, OBJ = k0::F_06005CCA, LEN = k0::F_0600A19A;

struct drawing {
    uint32_t addr;
    std::vector<uint16_t> rect;  // for the rectangle calls
    uint32_t r4, r5, r6;
};

// The stubs hold a pointer to this object, so it must stay where it was built. A new one for each
// case also starts with an empty log.
struct recorder {
    guest_fixture f{&start_module};
    std::vector<drawing> drawn;
    recorder() {
        for (uint32_t a : {FILL, OUTLINE, BOXED})
            f.stub(a, [this, a](sh2_ctx &c) {
                // The four halfwords are copied at the moment of the call, so later writes to
                // guest memory cannot change what was logged.
                std::vector<uint16_t> r;
                for (uint32_t o = 0; o < 8; o += 2) r.push_back((uint16_t)f.get16(c.r[4] + o));
                drawn.push_back({a, r, c.r[4], c.r[5], c.r[6]});
            });
        for (uint32_t a : {TEXT, OBJ})
            f.stub(a, [this, a](sh2_ctx &c) { drawn.push_back({a, {}, c.r[4], 0, 0}); });
        // The lengths fix the centred positions checked below at 4 units to the left per
        // character: 12 gives 160 - 48, 9 gives 232 - 36 and 5 gives 232 - 20.
        f.stub(LEN, [](sh2_ctx &c) {
            c.r[0] = c.r[4] == start::CAPTION_TEXT ? 12 : c.r[4] == start::JOIN_PROMPT ? 9 : 5;
        });
        f.stub(k0::F_06005CB2);
    }
};

TEST(StartPanels, Caption) {
    for (uint16_t state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        recorder r;
        r.f.put16(REC + 2, state);
        r.f.put32(REC + 8, 0x00010000u);
        r.f.c.r[4] = REC;
        r.f.run(0x0606045Cu);
        if (state == 2) {
            EXPECT_TRUE(r.drawn.empty());
            continue;
        }
        ASSERT_EQ(r.drawn.size(), 5u);
        // R4 is compared only for the text call; the 0 given for the rectangle calls is a filler,
        // since their contents are compared instead.
        const drawing want[] = {{FILL, {64, 12, 256, 36}, 0, 0, 20},
                                {OUTLINE, {64, 12, 256, 36}, 0, 256, 2},
                                {BOXED, {20, 44, 156, 204}, 0, 0, 2},
                                {BOXED, {164, 44, 300, 204}, 0, 0, 2},
                                {TEXT, {}, REC + 12, 0, 0}};
        for (size_t n = 0; n < 5; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(r.drawn[n].addr, want[n].addr);
            EXPECT_EQ(r.drawn[n].rect, want[n].rect);
            if (want[n].addr != TEXT) {
                EXPECT_EQ(r.drawn[n].r5, want[n].r5);
                EXPECT_EQ(r.drawn[n].r6, want[n].r6);
            } else {
                EXPECT_EQ(r.drawn[n].r4, want[n].r4);
            }
        }
        // State 0 sets up and draws in the same call and moves on to 1, while state 1 stays at 1.
        EXPECT_EQ(r.f.get16(REC + 2), 1u);
        if (state == 0) {
            EXPECT_EQ(r.f.get16(REC + 12), 160u - 48);
            EXPECT_EQ(r.f.get16(REC + 14), 16u);
            EXPECT_EQ(r.f.get16(REC + 16), 256u);
            EXPECT_EQ(r.f.get32(REC + 20), 0x00010000u);
            EXPECT_EQ(r.f.get32(REC + 24), start::CAPTION_TEXT);
            EXPECT_EQ(r.f.get16(REC + 28), 1u);
        }
    }
}

TEST(StartPanels, ByStatus) {
    struct panel_case {
        const char *name;
        uint16_t state, status, counter;
        std::vector<uint32_t> calls;  // after the line lengths
        uint16_t counter_after;
    } cases[] = {
        {"set-up, not joined: label and prompt", 0, 0, 0x77, {TEXT, TEXT}, 1},
        {"not joined, counter 63: prompt shown", 1, 0, 63, {TEXT, TEXT}, 64},
        {"not joined, counter 64: prompt hidden", 1, 0, 64, {TEXT}, 65},
        {"not joined, the counter wraps", 1, 0, 0xFFFF, {TEXT}, 0},
        {"choosing: outline, name box, label, name, portrait",
         1,
         1,
         5,
         {OUTLINE, OUTLINE, FILL, TEXT, TEXT, OBJ},
         5},
        {"confirmed: no name box", 1, 2, 5, {OUTLINE, TEXT, TEXT, OBJ}, 5},
        {"another status draws nothing", 1, 3, 5, {}, 5},
        {"another state draws nothing", 2, 1, 5, {}, 5},
    };
    for (const panel_case &pc : cases) {
        SCOPED_TRACE(pc.name);
        recorder r;
        // The pattern makes a field the task did not write stand out from one it set to zero.
        r.f.fill(REC, REC + 128, 0xAA);
        r.f.put16(REC + 2, pc.state);
        // Index 1 selects the second longword of the player task and panel label tables, hence the
        // + 4 below.
        r.f.put16(REC + 8, 1);
        r.f.put16(REC + 10, 232);
        r.f.put16(REC + 12, 48);
        r.f.put16(REC + 14, pc.counter);
        r.f.put32(REC + 16, 0x00011000u);
        r.f.put32(start::PLAYER_TASKS + 4, PT);
        r.f.put16(PT + 10, pc.status);
        r.f.put16(PT + 12, 3);
        // Cursor 3 leads to the halfword at 3 * 2 = 6, which holds id 7. The name is then found by
        // id, at 7 * 4 = 28, but the portrait by cursor position, at 3 * 4 = 12.
        r.f.put16(start::CHARACTER_IDS + 6, 7);
        r.f.put32(start::CHARACTER_NAMES + 28, 0x06061500u);
        r.f.put32(start::PORTRAIT_VRAM + 12, 0x25C72000u);
        r.f.put32(start::PANEL_LABELS + 4, 0x06061600u);
        r.f.c.r[4] = REC;
        r.f.run(0x06060760u);
        std::vector<uint32_t> got;
        for (const drawing &d : r.drawn) got.push_back(d.addr);
        EXPECT_EQ(got, pc.calls);
        // The counter is tested before it is incremented: 63 still shows the prompt and leaves 64.
        // Set-up clears it first, so 0x77 ends as 1.
        EXPECT_EQ(r.f.get16(REC + 14), pc.counter_after);
        if (pc.state == 0) {
            EXPECT_EQ(r.f.get16(REC + 20), 232u - 20);
            EXPECT_EQ(r.f.get16(REC + 22), 48u);
            EXPECT_EQ(r.f.get32(REC + 28), 0x00011000u);
            EXPECT_EQ(r.f.get32(REC + 32), 0x06061600u);
            EXPECT_EQ(r.f.get16(REC + 44), 256u);
            EXPECT_EQ(r.f.get32(REC + 48), 0x00011200u);
            EXPECT_EQ(r.f.get16(REC + 60 + 32), 0xAAAAu | 0x28u);
            EXPECT_EQ(r.f.get16(REC + 60 + 26), 0x0E70u);
            EXPECT_EQ(r.f.get16(REC + 60 + 24), 10u);
            EXPECT_EQ(r.f.get16(REC + 60 + 28), 256u);
            EXPECT_EQ(r.f.get16(REC + 60 + 12), 232u);
            EXPECT_EQ(r.f.get16(REC + 60 + 14), 124u);
        }
        // The prompt's text record is written even in the calls that hide it; only the drawing
        // call is left out.
        if (pc.status == 0 && pc.state <= 1) {
            EXPECT_EQ(r.f.get16(REC + 40), 232u - 36);
            EXPECT_EQ(r.f.get16(REC + 42), 108u);
            EXPECT_EQ(r.f.get32(REC + 52), start::JOIN_PROMPT);
            EXPECT_EQ(r.f.get16(REC + 56), 1u);
        }
        // The name uses the same text record at +40 that holds the prompt while the player has not
        // joined.
        if ((pc.status == 1 || pc.status == 2) && pc.state <= 1) {
            EXPECT_EQ(r.f.get16(REC + 40), 232u - 20);
            EXPECT_EQ(r.f.get16(REC + 42), 184u);
            EXPECT_EQ(r.f.get16(REC + 46), 0u);
            EXPECT_EQ(r.f.get32(REC + 52), 0x06061500u);
            EXPECT_EQ(r.f.get32(REC + 60 + 36), 0x25C72000u);
            // The frame is centred on the panel's x, 232 - 56 to 232 + 56, and lies 20 to 132
            // below its y of 48.
            EXPECT_EQ(r.drawn[0].rect, (std::vector<uint16_t>{176, 68, 288, 180}));
            EXPECT_EQ(r.drawn[0].r5, 257u);
            EXPECT_EQ(r.drawn[0].r6, 2u);
            if (pc.status == 1) {
                EXPECT_EQ(r.drawn[1].rect, (std::vector<uint16_t>{176, 183, 288, 201}));
                EXPECT_EQ(r.drawn[1].r5, 320u);
                EXPECT_EQ(r.drawn[1].r6, 2u);
                EXPECT_EQ(r.drawn[2].rect, (std::vector<uint16_t>{176, 183, 288, 201}));
                EXPECT_EQ(r.drawn[2].r5, 64u);
                EXPECT_EQ(r.drawn[2].r6, 19u);
            }
            // Counting from the end skips the name box calls that only status 1 makes: label, name
            // and portrait come last in both cases.
            const size_t k = r.drawn.size();
            EXPECT_EQ(r.drawn[k - 3].r4, REC + 20);
            EXPECT_EQ(r.drawn[k - 2].r4, REC + 40);
            EXPECT_EQ(r.drawn[k - 1].r4, REC + 60);
        }
    }
}

}  // namespace
