// The stage entry: which resources it loads by the players' bytes, the extra file and the resource
// placed behind it, where the colours go for a colour base, the music, and the hooks stored before
// GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_fixture.h"

namespace {

// Calls the stage entry with a load address in R4 and a colour base in R5, and checks the
// arguments it hands to the loaders, colour copies and system tasks. An entry_run does the whole
// run in its constructor, so a test only reads the recorded calls afterwards. The loader stubs
// return addresses worked out from their arguments, which lets the expected values follow one load
// into the next. The first test varies the players' bytes and the colour base, the second checks
// the fixed calls and their order.
constexpr uint32_t BASE = 0x00258000u;
using words = std::vector<uint32_t>;

struct entry_run {
    guest_fixture f{&st093_module};
    // Copied by the 06061778 stub while it runs, so they show the hooks as the system tasks would
    // find them, not as they are after the entry returns.
    uint32_t hooks_at_tail[3] = {};
    words tail_args;
    entry_run(uint8_t p1, uint8_t p2, uint32_t colour, uint32_t extra_size) {
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060E5C, game::F_06063B00,
                           game::F_060620D0, k0::F_06009908, k0::F_060087F4})
            f.stub(a);
        // The result encodes the arguments: BASE with resource 1 gives BASE + 0x1000, where the
        // next load must start.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
        f.stub(game::F_06060DA8, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100000 * c.r[5] + 0x1000 * c.r[6]; });
        f.stub(k0::F_06009124, [extra_size](sh2_ctx &c) { c.r[0] = extra_size; });
        f.stub(game::F_06061778, [this](sh2_ctx &c) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
            tail_args = {c.r[4], c.r[5], c.r[6]};
        });
        // Each directory entry is 16 bytes with its colour address at +12. pal() repeats this
        // formula, so the two must change together.
        for (uint32_t k = 0; k < 64; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        // Filler that makes a hook the entry did not store stand out.
        for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
            f.put32(a, 0xDEADBEEF);
        f.put32(st093::EXTRA_LOAD, 0x1230);  // the extra file's colour block offset
        f.put8(k0::STORY_PARTY + 1, p1);
        f.put8(k0::STORY_PARTY + 2, p2);
        f.c.r[4] = BASE;
        f.c.r[5] = colour;
        f.run(0x06098000);
    }
    // Takes the first n argument registers from R4 up for each call to addr, in call order.
    std::vector<words> args(uint32_t addr, unsigned n) const {
        std::vector<words> v;
        for (const call_rec &c : f.calls)
            if (c.addr == addr) {
                words w;
                for (unsigned i = 0; i < n; ++i) w.push_back(c.r[4 + i]);
                v.push_back(w);
            }
        return v;
    }
};

uint32_t pal(uint32_t k) {
    return 0x06070000u + 0x100 * k;
}

// Resource 1 is left out only when one of the two bytes is exactly 1. The values 2 and 0x81 still
// load it, so the whole byte is compared and not a single bit.
TEST(St093Entry, ResourcesColoursAndKindWordsByPlayersAndColourBase) {
    struct row {
        const char *name;
        uint8_t p1, p2;
        uint32_t colour;
        bool companion;
    };
    const row rows[] = {
        {"no player on 1", 0xFF, 0xFF, 0x220, true},
        {"player 1 on 1", 1, 0xFF, 0x220, false},
        {"player 2 on 1", 0xFF, 1, 0x220, false},
        {"other values load it", 2, 0x81, 0x220, true},
        {"another colour base moves the banks", 0xFF, 0xFF, 0x300, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        entry_run e(r.p1, r.p2, r.colour, 0x2345);
        const uint32_t c = r.colour;
        // Without resource 1 the next one goes to BASE itself, so all later addresses move down by
        // 0x1000.
        const uint32_t load = r.companion ? BASE + 0x1000 : BASE;
        // The value the 06060DA8 stub returns for arguments 1 and 10: 0x100000 + 10 * 0x1000 above
        // load.
        const uint32_t res8_at = load + 0x100000 + 0xA000;
        std::vector<words> loads = {{res8_at, 8}, {st093::EXTRA_LOAD + 0x2340, 50}};
        if (r.companion) loads.insert(loads.begin(), {BASE, 1});
        EXPECT_EQ(e.args(game::F_06060DFE, 2), loads);
        EXPECT_EQ(e.args(game::F_06060DA8, 3), (std::vector<words>{{load, 1, 10}}));
        std::vector<words> colours;
        // These two banks are fixed, while the four below follow the colour base: 0x220 puts the
        // first at 0x620, 0x300 at 0x700.
        if (r.companion) colours = {{pal(2), 0x560, 15}, {pal(3), 0x570, 15}};
        colours.insert(colours.end(), {{pal(28), c + 0x400, 15},
                                       {pal(29), c + 0x410, 15},
                                       {pal(44), c + 0x420, 15},
                                       {pal(45), c + 0x430, 15}});
        EXPECT_EQ(e.args(game::F_06063B00, 3), colours);
        std::vector<words> kinds;
        // Each kind word is 0x400 below the bank its colours go to: 0x160 goes with 0x560, and c
        // with c + 0x400.
        if (r.companion) kinds.push_back({1, 0x160, 0x170, 0});
        kinds.insert(kinds.end(), {{50, 0x300, 0, 0}, {10, c, c + 16, 0}, {8, c + 32, c + 48, 0}});
        EXPECT_EQ(e.args(game::F_060620D0, 4), kinds);
    }
}

TEST(St093Entry, FilesColourCopiesMusicAndHooksBeforeTheSystemTasks) {
    entry_run e(0xFF, 0xFF, 0x220, 0x40);
    EXPECT_EQ(e.args(game::F_060609EE, 3),
              (std::vector<words>{{st093::SPRITE_NAME, st093::SPRITE_DATA, st093::COLOURS}}));
    EXPECT_EQ(e.args(game::F_06060A58, 3),
              (std::vector<words>{{st093::BG_NAME, st093::MAP_NAME, 0x25E1C000u}}));
    EXPECT_EQ(e.args(game::F_06060E5C, 4), (std::vector<words>{{game::SCREEN_DATA, 0x140, 0x100, 0}}));
    // The file loader is a stub that writes nothing, so the offset 0x1230 seeded at EXTRA_LOAD is
    // still there when the entry reads it for the colour copy checked next.
    EXPECT_EQ(e.args(k0::F_06009124, 2), (std::vector<words>{{st093::EXTRA_NAME, st093::EXTRA_LOAD}}));
    EXPECT_EQ(e.args(k0::F_06009908, 3),
              (std::vector<words>{{k0::STAGE_COLOURS, st093::EXTRA_LOAD + 0x1230, 256},
                                  {k0::SPRITE_COPY, k0::SPRITE_COLOURS, 256}}));
    EXPECT_EQ(e.args(k0::F_060087F4, 3), (std::vector<words>{{6, 15, 0x514}}));
    // The hooks hold exactly the stage's values, whatever they held before, when the system tasks start.
    EXPECT_EQ(e.hooks_at_tail[0], st093::F_060994E4);
    EXPECT_EQ(e.hooks_at_tail[1], st093::SUBTASKS);
    EXPECT_EQ(e.hooks_at_tail[2], st093::F_060981E8);
    EXPECT_EQ(e.tail_args, (words{st093::EMPTY_STEP, st093::PLACEMENT, st093::MESSAGES}));
    // The music comes before the hooks, the system tasks last.
    std::vector<uint32_t> order;
    // Every recorded call in order, to check its end: the music second to last, the system tasks
    // last.
    for (const call_rec &c : e.f.calls) order.push_back(c.addr);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), game::F_06061778);
    EXPECT_EQ(order[order.size() - 2], k0::F_060087F4);
}

}  // namespace
