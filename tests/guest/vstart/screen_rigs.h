// Rigs shared by the tests of the reference screens and the profile screen's drawers.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2.h"

namespace screen_rigs {

constexpr uint32_t TASKS = 0x06033000u, FADE = 0x06034800u;
constexpr uint16_t B = 0x01, C = 0x02, A = 0x04, START = 0x08, UP = 0x10, DOWN = 0x20, LEFT = 0x40,
                   RIGHT = 0x80;

// A screen step (the menu's or the grid's) run one frame at a time: task allocations handed out from
// TASKS, both fades answered by FADE, the sounds kept; the pads are either a recorder that puts
// `pad_new` in the newly pressed word, or the kernel's own pad and key-repeat routines.
struct step_rig {
    guest_fixture f{&vstart_module};
    int allocs = 0;
    uint16_t pad_new = 0;
    std::vector<uint32_t> sounds, handlers;
    uint32_t entry, phase_var;
    step_rig(uint32_t entry, uint32_t phase_var, bool real_pads = false)
        : entry(entry), phase_var(phase_var) {
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0u);
            EXPECT_EQ(c.r[5], 640u);
            handlers.push_back(c.r[7]);
            c.r[0] = TASKS + 128 * allocs++;
        });
        f.stub_ret(k0::F_06009AE2, FADE);
        f.stub_ret(k0::F_06009B70, FADE);
        for (uint32_t a : {k0::F_0600626A, k0::F_06006276}) f.stub(a);
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        if (real_pads) {
            sh2_test_install(&m_0krnl_module);
            sh2_test_install(&vstart_module);
            f.put8(k0::PAD_PLAYERS_BYTE, 1);
            return;
        }
        f.stub(k0::F_060080C4);
        f.stub(k0::F_060080D8);
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], k0::PAD_ALL);
            f.put16(f.get32(c.r[15]) + 4, pad_new);
        });
    }
    uint32_t frame() {
        f.run(entry);
        return f.c.r[0];
    }
    uint32_t phase() { return f.get16(phase_var); }
};

// Drawing tasks run with every draw call logged as text: rectangles, priorities, colours and the text
// records as the kernel would read them; string lengths measured on the codes.
struct draw_rig {
    guest_fixture f{&vstart_module};
    std::vector<std::string> log;
    std::string rect(uint32_t a) {
        return std::to_string((int16_t)f.get16(a)) + "," + std::to_string((int16_t)f.get16(a + 2)) + "," +
               std::to_string((int16_t)f.get16(a + 4)) + "," + std::to_string((int16_t)f.get16(a + 6));
    }
    std::string text(uint32_t r) {
        return std::to_string((int16_t)f.get16(r)) + "," + std::to_string((int16_t)f.get16(r + 2)) + " p" +
               std::to_string(f.get16(r + 4)) + " h" + std::to_string(f.get16(r + 6)) + " " +
               gt_hex(f.get32(r + 8)) + " " + gt_hex(f.get32(r + 12)) + " r" +
               std::to_string(f.get16(r + 16));
    }
    draw_rig() {
        f.stub(k0::F_0600A19A, [this](sh2_ctx &c) {
            uint32_t n = 0;
            while (f.get16(c.r[4] + 2 * n) < 0xFFFE) ++n;
            c.r[0] = n;
        });
        f.stub(k0::F_0600A49C, [this](sh2_ctx &c) {
            uint32_t n = 0;
            while (f.get8(c.r[4] + n) != 0) ++n;
            c.r[0] = n;
        });
        f.stub(k0::F_06005E26, [this](sh2_ctx &c) {
            log.push_back("fill " + rect(c.r[4]) + " p" + std::to_string(c.r[5]) + " c" +
                          std::to_string(c.r[6]));
        });
        f.stub(k0::F_06005DC6, [this](sh2_ctx &c) {
            log.push_back("line " + rect(c.r[4]) + " p" + std::to_string(c.r[5]) + " c" +
                          std::to_string(c.r[6]));
        });
        f.stub(k0::F_06005D4C, [this](sh2_ctx &c) {
            log.push_back("boxed " + rect(c.r[4]) + " p" + std::to_string(c.r[5]) + " c" +
                          std::to_string(c.r[6]));
        });
        f.stub(k0::F_06005E98, [this](sh2_ctx &c) {
            log.push_back("strip " + rect(c.r[4]) + " p" + std::to_string(c.r[5]));
        });
        f.stub(k0::F_0600A076, [this](sh2_ctx &c) { log.push_back("text " + text(c.r[4])); });
        f.stub(k0::F_0600A422, [this](sh2_ctx &c) {
            log.push_back("ascii " + std::to_string(f.get16(c.r[4])) + "," +
                          std::to_string(f.get16(c.r[4] + 2)) + " p" + std::to_string(f.get16(c.r[4] + 4)) +
                          " h" + std::to_string(f.get16(c.r[4] + 6)) + " " + gt_hex(f.get32(c.r[4] + 8)));
        });
    }
    void codes(uint32_t a, uint32_t n) {
        for (uint32_t i = 0; i < n; ++i) f.put16(a + 2 * i, 'a');
        f.put16(a + 2 * n, 0xFFFF);
    }
    void run(uint32_t entry, uint32_t task) {
        log.clear();
        f.c.r[4] = task;
        f.run(entry);
    }
};

}  // namespace screen_rigs
