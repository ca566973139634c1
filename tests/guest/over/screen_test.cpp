// The continue screen: whole runs of the module entry with every kernel callee recorded (the pad
// words scripted per pad copy, fades that finish at once), and the two display tasks on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/over/module.h"
#include "harness/guest_fixture.h"

namespace {

// Two records share this 64-byte block: the first starter's here and the second's 32 bytes on,
// each with its finished byte at offset 8.
constexpr uint32_t FADE_REC = 0x060C1000u;  // the fade tasks the starters hand back

// One whole run of the module against scripted stubs. The stubs capture `this` and count in its
// fields, so the object must stay where it was built. Each case needs a fresh one, or the counters
// and recorded calls would carry over.
struct run {
    guest_fixture f{&over_module};
    std::vector<uint16_t> pads;  // newly pressed words, one per pad copy (then 0)
    size_t pad_at = 0;
    int combo_at = 0;  // loop head that answers 1 to the button combination (0: never)
    int heads = 0;
    int frames = 0;

    run() {
        for (uint32_t a : {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_0600A048, k0::F_06007128,
                           k0::F_06006314, k0::F_06006276, k0::F_0600626A, k0::F_0600D730, k0::F_060071D4,
                           k0::F_06008A0C, k0::F_060084E4, k0::F_0600413A})
            f.stub(a);
        f.stub(k0::F_060043DC, [this](sh2_ctx &) { ++frames; });
        // The count goes up before the comparison, so combo_at 1 answers at the first loop head
        // and 0 can match none.
        f.stub(k0::F_06007FF4, [this](sh2_ctx &c) { c.r[0] = ++heads == combo_at ? 1 : 0; });
        // Division by 128 rounded up: the 60 and 28 that the tests expect as arguments give 187 /
        // 128 = 1 and 155 / 128 = 1, while 129 would give 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub_ret(k0::F_06009478, k0::TASKS);
        // The byte is set before the record is handed over, so a wait on it can end without any
        // fade task having run.
        f.stub(k0::F_06009AE2, [this](sh2_ctx &c) {
            f.put8(FADE_REC + 8, 1);
            c.r[0] = FADE_REC;
        });
        f.stub(k0::F_06009B70, [this](sh2_ctx &c) {
            f.put8(FADE_REC + 40, 1);
            c.r[0] = FADE_REC + 32;
        });
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            // By the SH-2 calling convention R4 to R7 carry the first four arguments, so the word
            // at R15 is the fifth, here the address of the buffer to fill.
            uint32_t buf = f.get32(c.r[15]);
            f.put16(buf + 4, pad_at < pads.size() ? pads[pad_at] : 0);
            ++pad_at;
        });
    }
    // Runs the module with the offer byte; R0 of the module.
    uint32_t go(uint32_t offer) {
        f.c.r[4] = offer;
        f.run(0x06060000);
        return f.c.r[0];
    }
    // Keeps R4 of each recorded call to one callee, in call order, so comparing the whole vector
    // checks the number, order and first argument of the calls at once.
    std::vector<uint32_t> args(uint32_t addr) const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr == addr) v.push_back(k.r[4]);
        return v;
    }
};

TEST(OverScreen, ResultsOfTheAnswers) {
    struct row {
        const char *name;
        uint32_t offer;
        std::vector<uint16_t> pads;
        uint32_t r0;
        std::vector<uint32_t> modes;   // sound modes selected, in order
        std::vector<uint32_t> sounds;  // sound requests, in order
    };
    const uint16_t A = 0x0004, B = 0x0001, START = 0x0008, RIGHT = 0x0080, LEFT = 0x0040;
    // RIGHT, RIGHT, A expects the sounds 0, 0, 1: a 0 for each cursor move and a 1 for continuing.
    // RIGHT, A expects 0, 0: one for the move and one for the game-over path, which the row with
    // the offer clear shows alone. An offer of 0x100 has a low byte of 0 and so must run like 0.
    const row rows[] = {
        {"offer, A at once continues", 1, {A}, 1, {}, {1}},
        {"offer, RIGHT then A is game over, START ends it", 1, {RIGHT, A, START}, 0, {2, 0}, {0, 0}},
        {"offer, B declines whatever the cursor", 1, {0, B, 0, START}, 0, {2, 0}, {0}},
        {"offer, LEFT and RIGHT together toggle once", 1, {LEFT | RIGHT, A, START}, 0, {2, 0}, {0, 0}},
        {"offer, RIGHT twice comes back to continue", 1, {RIGHT, RIGHT, A}, 1, {}, {0, 0, 1}},
        {"offer clear: game over at START", 0, {START}, 0, {2, 0}, {0}},
        {"offer is the low byte of R4", 0x100, {START}, 0, {2, 0}, {0}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        run t;
        t.pads = r.pads;
        // Garbage in the module's variables shows that a run sets up what it reads and does not
        // lean on zeroed memory.
        t.f.fill(0x060605F8, 0x06060620, 0xAA);
        EXPECT_EQ(t.go(r.offer), r.r0);
        EXPECT_EQ(t.args(k0::F_06008A0C), r.modes);
        EXPECT_EQ(t.args(k0::F_060084E4), r.sounds);
        EXPECT_EQ(t.f.get16(over::RESULT), r.r0);
        EXPECT_EQ(t.f.get16(over::STATE), 12u);
        EXPECT_EQ(t.args(k0::F_06007128), std::vector<uint32_t>{over::PICTURE_NAME});
        EXPECT_EQ(t.args(k0::F_060094F4), (std::vector<uint32_t>{60, 28}));
        t.f.expect_ram_only(
            {{0x060605F8, 0x06060620}, {k0::LAYER_ENABLE, k0::LAYER_ENABLE + 2}, {FADE_REC, FADE_REC + 64}});
    }
}

TEST(OverScreen, GameOverTextStaysFor321Frames) {
    // With no script every pad copy gives 0, so the countdown alone can end the run: 321 steps
    // take 320 to -1, which a 16-bit read shows as 0xFFFF.
    run t;
    EXPECT_EQ(t.go(0), 0u);
    EXPECT_EQ(t.args(k0::F_06007EAC).size(), 321u);  // the countdown state, 320 down to -1
    EXPECT_EQ(t.f.get16(over::COUNTDOWN), 0xFFFFu);
    EXPECT_EQ(t.f.get16(over::MODE), 2u);
}

TEST(OverScreen, ButtonCombinationEndsWithMinusOne) {
    struct row {
        const char *name;
        int combo_at;
        std::vector<uint32_t> modes;
    };
    // By the third loop head sound mode 2 has been selected, so leaving has to put mode 0 back; at
    // the first there is nothing to undo.
    const row rows[] = {
        {"first frame: sound mode untouched", 1, {}},
        {"after the game-over set-up: sound mode 0 again", 3, {2, 0}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        run t;
        t.combo_at = r.combo_at;
        EXPECT_EQ(t.go(0), 0xFFFFFFFFu);
        EXPECT_EQ(t.args(k0::F_06008A0C), r.modes);
        EXPECT_EQ(t.heads, r.combo_at);  // the loop ends at the next loop head
        // The state machine still ran in the frame of the combination.
        EXPECT_EQ(t.args(k0::F_060094F4).size(), 2u);
    }
}

// The prompt task: set-up of both text records (credit count 7: a blank and the digit 7), then the
// cursor bar by over_cursor, the window, the credit box and both texts while over_mode is 1.
TEST(OverScreen, PromptTask) {
    guest_fixture f(&over_module);
    const uint32_t rec = GT_SCRATCH;
    f.stub_ret(k0::F_0600A19A, 10);
    // The count 7 gives 48 + 7 = 0x37, so the 0 and 0x37 in the middle of `codes` come from this
    // stub.
    f.stub(k0::F_0600A1EE, [&f](sh2_ctx &c) {
        f.put16(c.r[5], 0);
        f.put16(c.r[5] + 2, 48 + (uint32_t)c.r[4]);
    });
    std::vector<std::vector<uint16_t>> rects;
    // Copies the four halfwords during the call, since the guest may reuse that memory afterwards,
    // and adds R5 as a fifth value.
    auto grab = [&](sh2_ctx &c) {
        std::vector<uint16_t> v;
        for (int k = 0; k < 4; ++k) v.push_back((uint16_t)f.get16(c.r[4] + 2 * k));
        v.push_back((uint16_t)c.r[5]);
        rects.push_back(v);
    };
    f.stub(k0::F_06005E26, [&](sh2_ctx &c) {
        grab(c);
        EXPECT_EQ(c.r[6], 0x13u);
    });
    f.stub(k0::F_06005D4C, [&](sh2_ctx &c) {
        grab(c);
        EXPECT_EQ(c.r[6], 2u);
    });
    f.stub(k0::F_06005E98, grab);
    f.stub(k0::F_0600A076);
    f.put8(k0::CONTINUES_LEFT, 7);
    f.put16(over::MODE, 1);
    f.put16(over::CURSOR, 1);
    f.c.r[4] = rec;
    f.c.r[4] = rec;
    f.run(0x0606034E);
    EXPECT_EQ(f.get16(rec + 2), 1u);
    EXPECT_EQ(f.get16(rec + 8), 120u);
    EXPECT_EQ(f.get16(rec + 10), 88u);
    EXPECT_EQ(f.get16(rec + 12), 256u);
    EXPECT_EQ(f.get32(rec + 16), 0x10000u);
    EXPECT_EQ(f.get32(rec + 20), over::PROMPT_TEXT);
    EXPECT_EQ(f.get16(rec + 24), 1u);
    const uint16_t codes[] = {0x0049, 0x006F, 0, 0x37, 0x01E4, 0xFFFF};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(f.get16(rec + 48 + 2 * k), codes[k]) << k;
    EXPECT_EQ(f.get16(rec + 28), 224u);
    EXPECT_EQ(f.get16(rec + 30), 192u);
    EXPECT_EQ(f.get32(rec + 36), 0x11000u);
    // The second text holds the credit digits, so it points into the record itself, where the six
    // codes fill rec + 48 up to rec + 60.
    EXPECT_EQ(f.get32(rec + 40), rec + 48);
    const std::vector<std::vector<uint16_t>> want = {
        {156, 118, 212, 138, 64}, {76, 84, 244, 140, 0}, {220, 188, 308, 212, 0}};
    EXPECT_EQ(rects, want);
    f.expect_ram_only({{rec, rec + 60}});
    // Later frames: only in prompt mode, and the credit count is not taken again.
    f.calls.clear();
    f.put16(over::MODE, 2);
    f.c.r[4] = rec;
    f.run(0x0606034E);
    EXPECT_TRUE(f.calls.empty());
    f.put16(over::MODE, 1);
    f.put16(over::CURSOR, 0);
    rects.clear();
    f.c.r[4] = rec;
    f.run(0x0606034E);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0], (std::vector<uint16_t>{108, 118, 148, 138, 64}));
    int texts = 0;
    for (auto &k : f.calls) {
        EXPECT_NE(k.addr, k0::F_0600A1EE);
        if (k.addr == k0::F_0600A076) {
            EXPECT_EQ(k.r[4], texts == 0 ? rec + 8 : rec + 28);
            ++texts;
        }
    }
    EXPECT_EQ(texts, 2);
}

TEST(OverScreen, GameOverTask) {
    guest_fixture f(&over_module);
    const uint32_t rec = GT_SCRATCH;
    f.stub_ret(k0::F_0600A19A, 5);
    // Values are appended, so a second box in the drawing frame, or one in the set-up frame, would
    // show up in the comparison.
    std::vector<uint32_t> box;
    f.stub(k0::F_06005E98, [&](sh2_ctx &c) {
        for (int k = 0; k < 4; ++k) box.push_back(f.get16(c.r[4] + 2 * k));
        box.push_back(c.r[5]);
    });
    f.stub(k0::F_0600A076);
    // Set-up does not wait for the task's own mode: in mode 1 the record is filled but no box is
    // drawn until mode 2.
    f.put16(over::MODE, 1);
    f.c.r[4] = rec;
    f.c.r[4] = rec;
    f.run(0x060604B8);
    EXPECT_EQ(f.get16(rec + 2), 1u);
    EXPECT_EQ(f.get16(rec + 8), 140u);
    EXPECT_EQ(f.get16(rec + 10), 136u);
    EXPECT_EQ(f.get32(rec + 16), 0x11800u);
    EXPECT_EQ(f.get32(rec + 20), over::OVER_TEXT);
    EXPECT_TRUE(box.empty());
    f.expect_ram_only({{rec, rec + 28}});
    f.put16(over::MODE, 2);
    f.c.r[4] = rec;
    f.run(0x060604B8);
    EXPECT_EQ(box, (std::vector<uint32_t>{116, 132, 204, 152, 0}));
    EXPECT_EQ(f.calls.back().addr, k0::F_0600A076);
    EXPECT_EQ(f.calls.back().r[4], rec + 8);
}

}  // namespace
