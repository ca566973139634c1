// A whole story run from the kernel's call of 06060000: the start-up files, the party, the stage
// overlay (assembled SH-2 code, interpreted) with its entry, its actor and the system tasks, the
// frames with the task runs in record order, the end countdown and the stage flow's ending.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_runtime.h"

void m_0krnl_06009478(sh2_ctx *);
void m_0krnl_0600938C(sh2_ctx *);
void m_0krnl_060093FA(sh2_ctx *);
void m_0krnl_06009908(sh2_ctx *);

namespace {

std::vector<uint8_t> file_bytes(const char *path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The stage overlay's code runs in the interpreter: calls into it are not misses.
int (*fixture_miss)(sh2_ctx *, uint32_t);
int overlay_interpreted(sh2_ctx *c, uint32_t target) {
    if (target >= game::STAGE && target < game::STAGE + 0x8000) return 0;
    return fixture_miss(c, target);
}

uint32_t rec(uint32_t i) {
    return k0::TASKS + k0::TASK_SIZE * i;
}

struct task_run {
    int frame;
    uint32_t record, handler;
};

TEST(StoryRun, OneStageFromTheKernelsCallToTheEnding) {
    std::vector<uint8_t> overlay = file_bytes(GAME_STAGE_BIN);
    ASSERT_FALSE(overlay.empty()) << "the stage overlay image is missing (" << GAME_STAGE_BIN
                                  << "): install the cross tools with scripts/setup.sh";
    guest_fixture f(&game_module);
    fixture_miss = sh2_test_on_miss;
    sh2_test_on_miss = overlay_interpreted;

    // The disc: file names in the module image, the files behind them.
    std::map<std::string, std::vector<uint8_t>> files = {{"MSG.BIN", std::vector<uint8_t>(0x100, 0)},
                                                         {"DIR.BIN", std::vector<uint8_t>(0x40, 0)},
                                                         {"SPR.BIN", {1, 2, 3, 4}},
                                                         {"CONT.BIN", {5, 6, 7, 8}},
                                                         {"ST011.BIN", overlay},
                                                         {"PL1.BIN", std::vector<uint8_t>(0x80, 0)}};
    auto name_at = [&](uint32_t a, const std::string &s) {
        for (size_t i = 0; i <= s.size(); ++i) f.put8(a + (uint32_t)i, i < s.size() ? (uint8_t)s[i] : 0);
    };
    name_at(game::STARTUP_NAMES, "MSG.BIN");
    name_at(game::STARTUP_DIR_NAME, "DIR.BIN");
    name_at(game::STARTUP_SPRITES_NAME, "SPR.BIN");
    name_at(game::STARTUP_CONTINUE_NAME, "CONT.BIN");
    name_at(0x06092E00, "ST011.BIN");
    name_at(0x06092E10, "PL1.BIN");
    f.put32(game::STAGE_NAMES + 0, 0x06092E00);
    f.put32(game::KIND_NAMES + 4, 0x06092E10);
    std::vector<std::string> loaded;
    f.stub(k0::F_06009124, [&](sh2_ctx &c) {
        std::string name;
        for (uint32_t a = c.r[4]; f.get8(a); ++a) name += (char)f.get8(a);
        loaded.push_back(name);
        auto it = files.find(name);
        c.r[0] = it == files.end() ? (uint32_t)-9 : (uint32_t)it->second.size();
        if (it != files.end()) f.put_bytes(c.r[5], it->second);
    });

    // The story: player 1 plays character 1 alone; stage 0 ends the story with ending 1.
    f.put8(k0::STORY_PARTY, 0xFF);
    f.put8(k0::STORY_PARTY + 1, 1);
    f.put8(k0::STORY_PARTY + 2, 0xFF);
    f.put8(k0::STORY_STAGE, 0);
    f.put16(game::FLOW_TABLE + 0, 148);
    f.put8(k0::ENDING, 7);

    // The kernel: its own allocator, table clear, run free and copy; recorders for the rest.
    f.stub(k0::F_06009478, [](sh2_ctx &c) { m_0krnl_06009478(&c); });
    f.stub(k0::F_0600938C, [](sh2_ctx &c) { m_0krnl_0600938C(&c); });
    f.stub(k0::F_060093FA, [](sh2_ctx &c) { m_0krnl_060093FA(&c); });
    f.stub(k0::F_06009908, [](sh2_ctx &c) { m_0krnl_06009908(&c); });
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] ? (c.r[4] + 127) / 128 : 1; });
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
        c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
        c.r[1] = c.r[0];
    });
    f.stub_ret(k0::F_06007FF4, 0);
    f.stub_ret(k0::F_06007F2C, 0);
    f.stub_ret(k0::F_06007F68, 0);
    int frames = 0;
    f.stub(k0::F_060043DC, [&](sh2_ctx &) { ++frames; });
    for (uint32_t a : {k0::F_06004270, k0::F_06009930, k0::F_060060E8, k0::F_0600413A, k0::F_06006276,
                       k0::F_060071D4, k0::F_0600626A, k0::F_06005CB2, k0::F_06010E68, k0::F_06008CE4,
                       k0::F_060086D4, k0::F_060089BA, k0::F_06008604, k0::F_06005BE0, k0::F_06008D80})
        f.stub(a);
    // GAME.BIN routines of other areas.
    for (uint32_t a :
         {game::F_06062452, game::F_06062480, game::F_06063B00, game::F_060638A8, game::F_06063C20,
          game::F_0606F364, game::F_06091754, game::F_06063CC6, game::F_06061B2C, game::F_06061B58,
          game::F_06061C5E, game::F_06061B94, game::F_06063572, game::F_0606C5F0, game::F_060636AA,
          game::F_06064ACC, game::F_06064AE4, game::F_060665F4, game::F_06066BDE, game::F_06067050,
          game::F_06067842, game::F_06067A24})
        f.stub(a);
    f.stub_ret(game::F_06062428, 0);
    // The task runner: every task once per frame in record order, each handler with R4 = its record.
    std::vector<task_run> runs;
    int task_frames = 0;
    for (uint32_t h : {game::F_06062238, game::F_060638D4, game::F_06063D12, game::F_06068F20,
                       game::F_060656D4, game::F_06075D34, game::F_06064C58})
        f.stub(h);
    f.stub(k0::F_0600D730, [&](sh2_ctx &c) {
        sh2_ctx keep = c;
        ++task_frames;
        for (uint32_t i = 0; i < k0::TASK_COUNT;) {
            uint32_t r = rec(i), len = f.get16(r), h = f.get32(r + 4);
            if (len && h) {
                runs.push_back({task_frames, i, h});
                c.r[4] = r;
                sh2_run_guest(&c, h);
            }
            i += len ? len : 1;
        }
        for (int k = 8; k < 16; ++k) c.r[k] = keep.r[k];
        c.pr = keep.pr;
        c.next = keep.pr;
    });

    f.run(game::F_06060000);
    EXPECT_EQ(f.c.r[0], 1u) << "the story ended with an ending";
    EXPECT_EQ(f.get8(k0::ENDING), 1u);
    EXPECT_EQ(f.get8(k0::STORY_STAGE), 0u);
    EXPECT_EQ(loaded, (std::vector<std::string>{"MSG.BIN", "DIR.BIN", "SPR.BIN", "CONT.BIN", "PL1.BIN",
                                                "ST011.BIN"}));

    // The stage ends in the tenth frame; the countdown runs 60 frames from there with the tasks running.
    EXPECT_EQ(task_frames, 69);
    // One frame's task runs, in record order: the system tasks, the actors (the stage's, then the
    // party's), the story-mode tasks from 0x260.
    std::vector<std::pair<uint32_t, uint32_t>> first;
    for (const task_run &t : runs)
        if (t.frame == 1) first.push_back({t.record, t.handler});
    const uint32_t actor = f.get32(game::STAGE_ACTOR_ROUTINE);
    std::vector<std::pair<uint32_t, uint32_t>> want = {{0, game::F_060619EC},
                                                       {1, game::F_06062238},
                                                       {3, game::F_060638D4},
                                                       {4, game::F_06063D12},
                                                       {32, actor},
                                                       {36, actor},
                                                       {0x260, game::F_060661FC},
                                                       {0x261, game::F_06068F20},
                                                       {0x262, game::F_060656D4},
                                                       {0x263, game::F_06075D34},
                                                       {0x265, game::F_06064C58}};
    EXPECT_EQ(first, want);
    EXPECT_GE(actor, game::STAGE);
    // The stage actor in slot 10, the party's in slot 1.
    EXPECT_EQ(gt_hex(f.get32(k0::STORY_ACTORS + 40)), gt_hex(rec(32)));
    EXPECT_EQ(gt_hex(f.get32(k0::STORY_ACTORS + 4)), gt_hex(rec(36)));
    EXPECT_EQ(f.get8(rec(36) + 264), 0u) << "pad 0 controls player 1's actor";
    // The end: the task table is empty, the countdown ran the CD-DA level down.
    EXPECT_EQ(f.get16(rec(0)), 0u);
    EXPECT_EQ(f.get16(rec(32)), 0u);
    EXPECT_EQ(f.get8(k0::STORY_END), 1u);
}

}  // namespace
