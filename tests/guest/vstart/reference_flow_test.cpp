// The reference flow end to end: the real menu, grid and text page screens with their steps, the
// kernel's display, fade, task and pad services recorded, one press per frame that takes input.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t TASKS = 0x06033000u, FADE = 0x06034800u, TEXTS = 0x06071F00u;
constexpr uint16_t A = 0x04, B = 0x01, START = 0x08, DOWN = 0x20, RIGHT = 0x80;

TEST(VstartReferenceFlow, MenuGridPageAndBack) {
    guest_fixture f(&vstart_module);
    for (uint32_t a : {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06006314, k0::F_060043DC,
                       k0::F_06006276, k0::F_0600626A, k0::F_060071D4, k0::F_0600413A, k0::F_060098F4,
                       k0::F_060071E4, k0::F_0600D730, k0::F_060080C4, k0::F_060080D8})
        f.stub(a);
    f.stub_ret(k0::F_06007FF4, 0);
    f.put8(FADE + 8, 1);  // every fade is over at once
    f.stub_ret(k0::F_06009AE2, FADE);
    f.stub_ret(k0::F_06009B70, FADE);
    int loads = 0;
    f.stub(k0::F_06009124, [&](sh2_ctx &) { ++loads; });
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
    std::vector<std::pair<uint32_t, uint32_t>> tasks;  // handler, block
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        c.r[0] = TASKS + 0x1000 * (uint32_t)tasks.size();
        tasks.push_back({c.r[7], c.r[0]});
    });
    // entry i holds id 50 - i, entries 0 and 1 available; each entry's page text
    for (uint32_t i = 0; i < 45; ++i) {
        f.put16(k0::SOUND_SET_INDEX + 2 * i, 50 - i);
        f.put32(TEXTS + 4 * i, 0x06050000u + 0x100 * i);
    }
    f.put8(k0::AVAILABLE + 50, 1);
    f.put8(k0::AVAILABLE + 49, 1);
    // the menu: DOWN, A; the grid: RIGHT, A; the page: B; the grid: START; the menu: START
    std::deque<uint16_t> presses = {DOWN, A, RIGHT, A, B, START, START};
    auto next = [&]() -> uint16_t {
        EXPECT_FALSE(presses.empty());
        if (presses.empty()) return START;
        uint16_t p = presses.front();
        presses.pop_front();
        return p;
    };
    f.stub(k0::F_06007EAC, [&](sh2_ctx &c) { f.put16(f.get32(c.r[15]) + 4, next()); });
    f.stub(k0::F_06007F68, [&](sh2_ctx &c) { c.r[0] = next(); });
    std::vector<uint32_t> sounds;
    f.stub(k0::F_060084E4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    f.put16(vst::REF_MENU_CURSOR, 2);
    f.run(vst::F_06068210);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(sounds, (std::vector<uint32_t>{0, 1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(loads, 2);  // the icon file, each time the grid starts
    EXPECT_EQ(f.get16(vst::REF_SELECTION), 1u);
    EXPECT_EQ(f.get16(vst::REF_MENU_CURSOR), 2u);
    std::vector<uint32_t> handlers;
    for (const auto &t : tasks) handlers.push_back(t.first);
    const std::vector<uint32_t> menu = {vst::F_060685E0, vst::F_060686E6, vst::F_060686E6, vst::F_060686E6},
                                grid = {vst::F_06068B4E, vst::F_06068D9A, vst::F_06068F60};
    std::vector<uint32_t> want = menu;
    want.insert(want.end(), grid.begin(), grid.end());
    want.push_back(vst::F_06069250);
    want.insert(want.end(), grid.begin(), grid.end());
    want.insert(want.end(), menu.begin(), menu.end());
    EXPECT_EQ(handlers, want);
    for (const auto &t : tasks)
        if (t.first == vst::F_06069250) {
            EXPECT_EQ(f.get32(t.second + 8), 0x06050100u);
        }
}

}  // namespace
