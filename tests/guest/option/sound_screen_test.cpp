// The sound-test screen: whole runs with the pads (all players ORed) scripted per frame and fades
// that finish at once: cursor, leaving keys, the input flag the rows read, the sound mode put back,
// the button combination, and the set-up layout of the seven tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t FADE_REC = 0x060C1000u;
constexpr uint32_t RECS = 0x060C2000u;  // records from here, 128 bytes apart
constexpr uint16_t B_C = 0x0002, B_A = 0x0004, B_START = 0x0008, B_UP = 0x0010, B_DOWN = 0x0020;

struct run {
    guest_fixture f{&option_module};
    std::vector<uint16_t> pads;
    size_t pad_at = 0;
    int combo_at = 0, heads = 0;
    bool row_sets_mode = false;  // a row switches the sound to mode 1 during the first task pass
    std::vector<uint32_t> handlers, sounds;
    std::vector<int> cursors, inputs;  // at each task pass
    std::vector<std::string> tail;     // the calls after the loop
    uint32_t next_rec = RECS;
    std::vector<std::vector<uint32_t>> kernel;  // display, key repeat and fade calls with their arguments
    size_t repeat_at = 0;
    uint16_t repeat_word = 0;

    run() {
        for (uint32_t a : {k0::F_06006314, k0::F_06006276, k0::F_060080C4})
            f.stub(a, [this, a](sh2_ctx &c) { kernel.push_back({a, c.r[4], c.r[5], c.r[6], c.r[7]}); });
        // The key repeat adds `repeat_word` to the pad copy of the read it names.
        f.stub(k0::F_060080D8, [this](sh2_ctx &c) {
            kernel.push_back({k0::F_060080D8, c.r[4], c.r[5]});
            if (pad_at == repeat_at) f.put16(c.r[5] + 4, f.get16(c.r[5] + 4) | repeat_word);
        });
        for (uint32_t a :
             {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_060043DC, k0::F_0600626A, k0::F_060071D4})
            f.stub(a);
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(k0::F_0600D730, [this](sh2_ctx &) {
            cursors.push_back((int16_t)f.get16(opt::SND_CURSOR));
            inputs.push_back((int16_t)f.get16(opt::SND_INPUT));
            if (row_sets_mode) f.put16(opt::SND_MODE_FLAG, 1);
        });
        f.stub(k0::F_06007FF4, [this](sh2_ctx &c) { c.r[0] = ++heads == combo_at ? 1 : 0; });
        f.stub(k0::F_06008A0C,
               [this](sh2_ctx &c) { tail.push_back("sound mode " + std::to_string(c.r[4])); });
        f.stub(k0::F_0600413A, [this](sh2_ctx &) { tail.push_back("set-up"); });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            handlers.push_back(c.r[7]);
            c.r[0] = next_rec;
            next_rec += 128;
        });
        f.stub(k0::F_06009AE2, [this](sh2_ctx &c) {
            kernel.push_back({k0::F_06009AE2, c.r[4], c.r[5], c.r[6]});
            f.put8(FADE_REC + 8, 1);
            c.r[0] = FADE_REC;
        });
        f.stub(k0::F_06009B70, [this](sh2_ctx &c) {
            kernel.push_back({k0::F_06009B70, c.r[4], c.r[5], c.r[6]});
            f.put8(FADE_REC + 40, 1);
            c.r[0] = FADE_REC + 32;
        });
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 12u);  // every player in use
            f.put16(f.get32(c.r[15]) + 4, pad_at < pads.size() ? pads[pad_at] : 0);
            ++pad_at;
        });
    }
    uint32_t go(uint32_t addr) {
        f.run(addr);
        return f.c.r[0];
    }
};

TEST(OptionSoundTest, CursorAndLeaving) {
    struct row {
        const char *name;
        std::vector<uint16_t> pads;
        std::vector<int> cursors, inputs;
        std::vector<uint32_t> sounds;
    };
    const row rows[] = {
        {"START on row 0 leaves from row 5", {B_START}, {5}, {0}, {1}},
        {"UP on row 0 wraps to row 5, A leaves", {B_UP, B_A}, {5, 5}, {1, 0}, {0, 1}},
        {"DOWN on row 5 wraps to row 0", {B_UP, B_DOWN, B_START}, {5, 0, 5}, {1, 1, 0}, {0, 0, 1}},
        {"A and C on row 1 do nothing", {B_DOWN, B_A, B_C, B_START}, {1, 1, 1, 5}, {1, 1, 1, 0}, {0, 1}},
        {"C on row 5 leaves", {B_UP, B_C}, {5, 5}, {1, 0}, {0, 1}},
        {"UP and DOWN in one frame", {B_UP | B_DOWN, B_START}, {0, 5}, {1, 0}, {0, 0, 1}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        run t;
        t.pads = r.pads;
        EXPECT_EQ(t.go(0x06061E9C), 0u);
        EXPECT_EQ(t.cursors, r.cursors);
        EXPECT_EQ(t.inputs, r.inputs);
        EXPECT_EQ(t.sounds, r.sounds);
        EXPECT_EQ(t.tail, std::vector<std::string>{"set-up"});  // no row changed the sound mode
        EXPECT_EQ(t.f.get16(opt::SND_STATE), 7u);
        EXPECT_EQ(t.f.get16(k0::LAYER_ENABLE), 1u);
    }
}

TEST(OptionSoundTest, SoundModePutBack) {
    run t;
    t.row_sets_mode = true;
    t.f.put16(opt::SND_MODE_FLAG, 1);  // cleared at the start
    t.pads = {B_START};
    EXPECT_EQ(t.go(0x06061E9C), 0u);
    EXPECT_EQ(t.tail, (std::vector<std::string>{"sound mode 0", "set-up"}));
}

TEST(OptionSoundTest, ButtonCombinationKeepsTheInputFlag) {
    run t;
    t.combo_at = 2;
    EXPECT_EQ(t.go(0x06061E9C), 0xFFFFFFFFu);
    EXPECT_EQ(t.heads, 2);
    EXPECT_EQ(t.inputs, (std::vector<int>{1, 1}));
    EXPECT_EQ(t.f.get16(opt::SND_INPUT), 1u);
}

TEST(OptionSoundTest, SetUpLayout) {
    run t;
    t.f.put16(opt::SND_CURSOR, 3);
    EXPECT_EQ(t.go(opt::F_06061F48), 0u);
    const std::vector<uint32_t> want = {opt::F_0606228A, opt::F_060623A2, opt::F_06062598, opt::F_0606288C,
                                        opt::F_06062A82, opt::F_06062C4A, opt::F_06062DFE};
    EXPECT_EQ(t.handlers, want);
    struct place {
        uint32_t var, handler, y, glyph;
    };
    const place places[] = {
        {0x0606F73C, opt::F_060623A2, 80, 0x11000},  {0x0606F740, opt::F_06062598, 64, 0x10800},
        {0x0606F744, opt::F_0606288C, 96, 0x11800},  {0x0606F748, opt::F_06062A82, 128, 0x12800},
        {0x0606F74C, opt::F_06062C4A, 112, 0x12000}, {0x0606F750, opt::F_06062DFE, 152, 0x13000},
    };
    for (const place &p : places) {
        SCOPED_TRACE(gt_hex(p.handler));
        size_t k = 0;
        while (k < want.size() && want[k] != p.handler) ++k;
        const uint32_t rec = t.f.get32(p.var);
        EXPECT_EQ(rec, RECS + 128 * (uint32_t)k);
        EXPECT_EQ(t.f.get16(rec + 10), 160u);
        EXPECT_EQ(t.f.get16(rec + 12), p.y);
        EXPECT_EQ(t.f.get32(rec + 16), p.glyph);
    }
    EXPECT_EQ(t.f.get16(RECS + 10), 0u);  // the frame task gets no fields
    EXPECT_EQ(t.f.get16(opt::SND_CURSOR), 0u);
    EXPECT_EQ(t.f.get16(opt::SND_INPUT), 1u);  // the fade-in (done at once) and the input follow
    EXPECT_EQ(t.f.get16(opt::SND_STATE), 4u);
}

// The screen's kernel calls over a whole run, started over a stale state word: the back-screen
// colour, the fades, the cursor repeat and its use on every pad copy, the display off at the end.
TEST(OptionSoundTest, KernelCallsOfARun) {
    run t;
    t.f.put32(k0::BACK_TABLE_PTR, 0x25F7F000u);
    t.f.put16(opt::SND_STATE, 7);
    t.pads = {0, B_START};
    t.repeat_at = 1;  // the first copy: a held DOWN repeats
    t.repeat_word = B_DOWN;
    EXPECT_EQ(t.go(0x06061E9C), 0u);
    ASSERT_EQ(t.kernel.size(), 7u);
    const std::vector<std::vector<uint32_t>> want = {
        {k0::F_06006314, 0x25F7F000u, 0, 0, t.kernel[0][4]},
        {k0::F_06009AE2, 16, 99, 0},
        {k0::F_060080C4, opt::SND_REPEAT, 32, 4, 0x30},
        {k0::F_060080D8, opt::SND_REPEAT, opt::SND_PAD},
        {k0::F_060080D8, opt::SND_REPEAT, opt::SND_PAD},
        {k0::F_06009B70, 16, 99, 0},
        {k0::F_06006276, t.kernel[6][1], t.kernel[6][2], t.kernel[6][3], t.kernel[6][4]},
    };
    EXPECT_EQ(t.kernel, want);
    EXPECT_EQ(t.cursors, (std::vector<int>{1, 5}));  // the repeated DOWN moved the cursor
}

}  // namespace
