// The per-frame routine: the seven light channels by the frame counter (both colour tables, lit and
// dark), and the end check by the state byte, the record, the waves and the occupied slots; then the
// inner entries with the registers they take.
#include <gtest/gtest.h>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = 0x060C3000u;
constexpr uint32_t PERIODS[7] = {200, 300, 530, 722, 1148, 1311, 1773};

struct lights {
    guest_fixture f{&st211_module};
    uint32_t occupied = 0;
    lights() {
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 8u);
            EXPECT_EQ(c.r[5], 31u);
            c.r[0] = occupied;
        });
        f.fill(REC, REC + 64, 0);
        f.put8(REC + 10, 1);
        f.fill(k0::COLOURS, k0::COLOURS + 0x1000, 0xEE);
        f.fill(k0::COLOURS_BASE, k0::COLOURS_BASE + 0x1000, 0xEE);
        for (uint32_t k = 0; k < 7; ++k) {
            f.put32(st211::LIGHT_COLOURS + 4 * k, 0x12340000 + 0x100 * (k + 1));
            f.put32(st211::LIGHT_COLOURS + 4 * (k + 8), 0x43210000 + 0x10 * (k + 1));
        }
    }
    void run(uint32_t at = st211::F_060994B4) {
        f.c.r[4] = REC;
        f.run(at);
    }
    // Channel k's three entries in both tables: A and C take its first colour, B its second (0 dark).
    void expect_channel(uint32_t k, bool lit) const {
        SCOPED_TRACE(k);
        const uint32_t x = lit ? 0x100 * (k + 1) : 0, y = lit ? 0x10 * (k + 1) : 0;
        for (uint32_t table : {k0::COLOURS_BASE, k0::COLOURS}) {
            EXPECT_EQ(f.get16(table + 2 * (248 + k)), x);
            EXPECT_EQ(f.get16(table + 2 * (760 + k)), y);
            EXPECT_EQ(f.get16(table + 2 * (902 + k)), x);
        }
    }
};

TEST(St211Lights, ChannelsBlinkByTheFrameCounter) {
    struct row {
        const char *name;
        uint32_t frame;
        uint8_t lit;  // bit k: channel k lit
    };
    const row rows[] = {
        {"frame 0: all lit", 0, 0x7F},
        {"frame 1", 1, 0x7F},
        {"frames 2 and 3 dark", 2, 0},
        {"frame 3", 3, 0},
        {"frame 4 lit again", 4, 0x7F},
        {"frame 6 dark", 6, 0},
        {"frame 204: channel 0 only", 204, 1},
        {"frame 301: channel 1 only", 301, 2},
        {"frame 1773: channel 6 only", 1773, 0x40},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        lights l;
        l.f.put32(k0::STORY_FRAMES, w.frame);
        l.run();
        for (uint32_t k = 0; k < 7; ++k) l.expect_channel(k, (w.lit >> k) & 1);
        ASSERT_EQ(l.f.calls.size(), 7u) << "one remainder per channel, no end check (record +10 set)";
        for (uint32_t k = 0; k < 7; ++k) {
            EXPECT_EQ(l.f.calls[k].r[0], PERIODS[k]);
            EXPECT_EQ(l.f.calls[k].r[1], w.frame);
        }
        std::vector<ram_range> writes;
        for (uint32_t table : {k0::COLOURS_BASE, k0::COLOURS})
            for (uint32_t first : {248u, 760u, 902u})
                writes.push_back({table + 2 * first, table + 2 * first + 14});
        l.f.expect_ram_only(writes);
    }
}

TEST(St211Lights, EndCheckByStateRecordWavesAndSlots) {
    struct row {
        const char *name;
        uint8_t state, ready, waves;
        uint32_t occupied;
        bool fires, lights;
    };
    const row rows[] = {
        {"running, record set: lights only", 0, 1, 9, 0, false, true},
        {"running, record clear: lights and the end", 0, 0, 3, 0, true, true},
        {"two waves: never", 0, 0, 2, 0, false, true},
        {"a negative wave byte: never", 0, 0, 0x80, 0, false, true},
        {"an actor left in slots 8 to 31", 0, 0, 5, 1, false, true},
        {"stopped, record clear: the end check alone", 0xFE, 0, 3, 0, true, false},
        {"stopped, record set: nothing", 0xFE, 2, 3, 0, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        lights l;
        l.occupied = w.occupied;
        l.f.put8(k0::STORY_END, w.state);
        l.f.put8(REC + 10, w.ready);
        l.f.put8(k0::STORY_WAVES, w.waves);
        l.f.put8(0x0601D7FF, 0);
        l.f.put8(0x0601D7F5, 0);
        l.run();
        EXPECT_EQ(l.f.get8(0x0601D7FF), w.fires ? 1u : 0u);
        EXPECT_EQ(l.f.get8(0x0601D7F5), w.fires ? 1u : 0u);
        EXPECT_EQ(l.f.get8(k0::STORY_END), w.fires ? 0xFFu : w.state);
        EXPECT_EQ(l.f.get8(REC + 10), w.fires ? 2u : w.ready);
        EXPECT_EQ(l.f.get16(k0::COLOURS + 2 * 248), w.lights ? 0x100u : 0xEEEEu) << "the lights ran or not";
    }
}

// The entries inside: channel 3 lit from its loads, channel 4 by T, the end check by R1; each under the
// routine's frame and registers.
TEST(St211Lights, InnerEntries) {
    for (bool t : {true, false}) {
        SCOPED_TRACE(t);
        lights l;
        l.f.put32(k0::STORY_FRAMES, 2);  // the channels after the entry's dark
        l.f.c.r[4] = k0::COLOURS_BASE, l.f.c.r[5] = k0::COLOURS, l.f.c.r[6] = st211::LIGHT_COLOURS;
        l.f.c.r[7] = 0, l.f.c.r[13] = 0xFFFA, l.f.c.r[14] = k0::STORY_FRAMES, l.f.c.t = t;
        // The head's frame: R14, R13, R12, R11 and PR, then the record at the top.
        for (uint32_t v : {0xA5A50014u, 0xA5A50013u, 0xA5A50012u, 0xA5A50011u, 0xA5A50001u}) l.f.push_arg(v);
        l.f.push_arg(REC);
        l.f.run_raw(0x06099594);
        EXPECT_EQ(gt_hex(l.f.c.next), "A5A50001") << "returns through the frame's PR";
        EXPECT_EQ(gt_hex(l.f.c.r[14]), "A5A50014");
        EXPECT_EQ(gt_hex(l.f.c.r[15]), gt_hex(GT_STACK_TOP));
        l.expect_channel(4, t);
        l.expect_channel(5, false);
        EXPECT_EQ(l.f.calls.size(), 2u) << "channels 5 and 6 only";
    }
}

// 060994FE, channel 0 past its first entry's writes (the channels' registers, the frame): channel 0 from
// the frame counter again without its remainder call, whatever part of its writes was made, then
// channels 1 to 6 (six calls).
TEST(St211Lights, ChannelZeroFromItsSecondEntry) {
    for (const uint32_t frame : {0u, 2u, 200u}) {
        SCOPED_TRACE(frame);
        lights l;
        l.f.put32(k0::STORY_FRAMES, frame);
        for (uint32_t table : {k0::COLOURS_BASE, k0::COLOURS}) l.f.put16(table + 2 * 248, 0x0100);
        l.f.c.r[4] = k0::COLOURS_BASE, l.f.c.r[5] = k0::COLOURS, l.f.c.r[6] = st211::LIGHT_COLOURS;
        l.f.c.r[7] = 0, l.f.c.r[13] = 0xFFFA, l.f.c.r[14] = k0::STORY_FRAMES;
        l.f.c.r[2] = 0xDEAD0002u, l.f.c.r[11] = 0xDEAD0011u, l.f.c.r[12] = 0xDEAD0012u;
        for (uint32_t v : {0xA5A50014u, 0xA5A50013u, 0xA5A50012u, 0xA5A50011u, 0xA5A50001u}) l.f.push_arg(v);
        l.f.push_arg(REC);
        l.f.run_raw(0x060994FE);
        EXPECT_EQ(gt_hex(l.f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(l.f.c.r[15]), gt_hex(GT_STACK_TOP));
        const bool all = frame != 2;
        l.expect_channel(0, all);
        for (uint32_t k = 1; k < 7; ++k) l.expect_channel(k, frame == 0);
        size_t rems = 0;
        for (const call_rec &c : l.f.calls) rems += c.addr == k0::F_0601B7A4;
        EXPECT_EQ(rems, 6u);
    }
}

}  // namespace
