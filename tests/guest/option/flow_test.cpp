// The options module from its entry with its own screens and row tasks running: the kernel's task
// table and task pass, the fades and the pads are small native stand-ins, the pad words scripted per
// input frame. The top menu opens the options screen, RIGHT changes the row under the cursor, START
// leaves the screen and then the menu: the kernel setting has changed and the module returns 0.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_call.h"

namespace {

constexpr uint32_t RECS = 0x060C2000u, FADES = 0x060C1000u;
constexpr uint16_t B_A = 0x0004, B_START = 0x0008, B_RIGHT = 0x0080;

struct machine {
    guest_fixture f{&option_module};
    struct task {
        uint32_t rec, handler;
    };
    std::vector<task> tasks;
    std::vector<uint32_t> allocated;  // every handler allocated, in order
    std::vector<uint16_t> script;     // the newly pressed word of each pad copy of a screen's step
    size_t script_at = 0;
    uint16_t pressed = 0;  // this frame's word, as the rows read it too
    uint32_t next_rec = RECS, next_fade = FADES;
    int frames = 0;

    machine() {
        f.allow_any_miss();  // drawing and text routines: nothing the flow depends on
        for (uint32_t a : {k0::F_0600A3E0, k0::F_0600A048, k0::F_06007128, k0::F_06004270, k0::F_060060E8,
                           k0::F_06006314, k0::F_06006276, k0::F_0600626A, k0::F_060071D4, k0::F_060084E4,
                           k0::F_0600413A, k0::F_060080C4, k0::F_060080D8})
            f.stub(a);
        f.stub_ret(k0::F_06007FF4, 0);
        f.stub_ret(k0::F_06007F2C, 0);
        f.stub(k0::F_060043DC, [this](sh2_ctx &) { ++frames; });
        f.stub(k0::F_0600938C, [this](sh2_ctx &) { tasks.clear(); });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            tasks.push_back({next_rec, c.r[7]});
            allocated.push_back(c.r[7]);
            for (uint32_t k = 0; k < 128; ++k) f.put8(next_rec + k, 0);
            c.r[0] = next_rec;
            next_rec += 128;
        });
        // The task pass: every handler once, in record order, as the kernel calls them.
        f.stub(k0::F_0600D730, [this](sh2_ctx &c) {
            const sh2_ctx saved = c;
            const std::vector<task> now = tasks;
            for (const task &t : now) {
                c.r[4] = t.rec;
                sh2_run_guest(&c, t.handler);
                memcpy(&c.r[8], &saved.r[8], 8 * sizeof(uint32_t));
            }
            c = saved;
        });
        for (uint32_t a : {k0::F_06009AE2, k0::F_06009B70})
            f.stub(a, [this](sh2_ctx &c) {
                f.put8(next_fade + 8, 1);  // done at once
                c.r[0] = next_fade;
                next_fade += 32;
            });
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            pressed = script_at < script.size() ? script[script_at] : 0;
            ++script_at;
            f.put16(f.get32(c.r[15]) + 4, pressed);
        });
        f.stub(k0::F_06007F68, [this](sh2_ctx &c) { c.r[0] = c.r[4] == 12 || c.r[4] == 0 ? pressed : 0; });
    }
};

TEST(OptionFlow, MenuOptionsScreenOneRowChangedAndBack) {
    machine m;
    m.f.put8(0x0601D7C4, 0);  // row 0's setting
    m.f.put16(k0::MENU_CURSOR, 0);
    // Menu: A on item 0. Options screen: RIGHT on row 0, then START. Menu again: START.
    m.script = {B_A, 0, B_RIGHT, B_START, 0, B_START};
    m.f.run(0x06060000);
    EXPECT_EQ(m.f.c.r[0], 0u);
    EXPECT_EQ(m.f.get8(0x0601D7C4), 1u);  // the setting changed once
    // The screens by their first task: the menu's title, the options frame, the menu's title again.
    std::vector<uint32_t> firsts;
    for (size_t k = 0; k < m.allocated.size(); ++k)
        if (m.allocated[k] == opt::F_060604B0 || m.allocated[k] == opt::F_06060C48)
            firsts.push_back(m.allocated[k]);
    EXPECT_EQ(firsts, (std::vector<uint32_t>{opt::F_060604B0, opt::F_06060C48, opt::F_060604B0}));
    EXPECT_EQ(m.f.get16(opt::CURSOR), 10u);  // START moved the options cursor to the leave entry
    EXPECT_EQ(m.f.get16(k0::MENU_CURSOR), 5u);
    EXPECT_GT(m.frames, 5);
}

}  // namespace
