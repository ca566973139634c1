// The register contract of every entry of ENDING.BIN's function table, and its bindings.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/bv_modules.h"
#include "guest/ending/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_contract.h"

namespace {

constexpr uint32_t TASK = GT_SCRATCH + 0x800, TABLE = GT_SCRATCH + 0x400;

// Kernel callees hand back a task block the routines can write.
void callees(guest_fixture &f) {
    f.stub_ret(k0::F_06009478, TASK);
    for (uint32_t a : {k0::F_06009AE2, k0::F_06009B1C, k0::F_06009B70}) f.stub_ret(a, TASK);
}
// The frame loop ends after the frame in which the reset combination is pressed.
void reset_pressed(guest_fixture &f) {
    callees(f);
    f.stub_ret(k0::F_06007FF4, 1);
}

// The window's tables: message 0 of each (caption: x, y, delay, a page of two codes, hold, end;
// menu: two lines and their results; dialogue: speaker 0, no portrait, one page that ends it).
void tables(guest_fixture &f) {
    static const uint16_t caption[] = {8, 16, 2, 5, 0xFFFF, 0xFF00, 3, 0xFF00};
    static const uint16_t menu[] = {5, 0, 6, 0, 0xFFFF, 9, 8};
    static const uint16_t dialogue[] = {0, 57, 5, 0, 1};
    const uint16_t *lists[] = {caption, menu, dialogue};
    const size_t sizes[] = {std::size(caption), std::size(menu), std::size(dialogue)};
    const uint32_t vars[] = {ending::CAPTION_TABLE, ending::MENU_TABLE, ending::DIALOGUE_TABLE};
    for (uint32_t t = 0; t < 3; ++t) {
        const uint32_t list = TABLE + 0x40 + 0x40 * t;
        f.put32(vars[t], TABLE + 4 * t);
        f.put32(TABLE + 4 * t, list);
        for (size_t k = 0; k < sizes[t]; ++k) f.put16(list + 2 * k, lists[t][k]);
    }
    f.put32(GT_SCRATCH + 152, TABLE);
}
// Inside the window's task: R14 = the record, the three words of locals under the saves.
void in_window(guest_fixture &f) {
    tables(f);
    f.c.r[15] -= 12;
    f.c.r[14] = GT_SCRATCH;
}
void in_window_control(guest_fixture &f) {
    in_window(f);
    f.c.r[0] = 0xFE03u;
}
void in_caption(guest_fixture &f) {
    in_window(f);
    f.put16(GT_SCRATCH + 150, 3);
}
void in_record(guest_fixture &f) {
    f.c.r[14] = GT_SCRATCH;
    f.c.r[13] = 0;
    f.c.r[12] = 0;
}
void glyph_record(guest_fixture &f) {
    f.c.r[6] = GT_SCRATCH;
}
void marker_record(guest_fixture &f) {
    f.c.r[5] = GT_SCRATCH;
}
void in_rise(guest_fixture &f) {
    f.c.r[14] = GT_SCRATCH;
    f.c.r[13] = ending::CLOSING_TEXT;
    f.c.r[1] = 0x00400000u;
}

void in_loop(guest_fixture &f) {
    reset_pressed(f);
    f.c.r[13] = 0;
    f.c.r[0] = 1;
}
// A script step inside its states: the result word under the saves, its registers.
void in_script(guest_fixture &f, uint32_t flag, uint32_t timer, uint32_t state) {
    callees(f);
    f.c.r[15] -= 4;
    f.put16(f.c.r[15], 0);
    f.c.r[11] = flag;
    f.c.r[13] = timer;
    f.c.r[14] = state;
}
void in_v0(guest_fixture &f) {
    in_script(f, ending::V0_SCROLL_ON, ending::V0_TIMER, ending::V0_STATE);
}
void in_v1(guest_fixture &f) {
    in_script(f, 0, ending::V1_TIMER, ending::V1_STATE);
    f.c.r[8] = ending::V1_SCROLL_ON;
    f.c.r[0] = 9;
}
void in_v23(guest_fixture &f) {
    in_script(f, ending::V23_SLIDE_ON, ending::V23_TIMER, ending::V23_STATE);
    f.c.r[10] = ending::F_060604B4;
    f.c.r[1] = ending::V23_SLIDE_TASK;
    f.c.r[0] = 8;
    f.put32(ending::V23_SLIDE_TASK, TASK);
    f.put8(TASK + 8, 1);
}
void in_v56(guest_fixture &f) {
    in_script(f, ending::V56_MOVE_ON, ending::V56_TIMER, ending::V56_STATE);
    f.c.r[4] = 2;
}
void shadow_in_r5(guest_fixture &f) {
    f.c.r[5] = k0::ZFX2_SHADOW;
}
void in_picture(guest_fixture &f) {
    f.c.r[14] = GT_SCRATCH;
    f.c.r[3] = ending::V1_SCROLL_ON;
}
void draw_in_r3(guest_fixture &f) {
    f.c.r[3] = k0::F_06010E68;
    f.c.r[4] = GT_SCRATCH + 20;
}

const sh2_contract rows[] = {
#include "contract_rows.inc"
};

TEST(EndingContract, EveryTableEntry) {
    contract_check(&ending_module, rows, std::size(rows), ending_func_count);
}

TEST(EndingContract, Bindings) {
    std::vector<const sh2_binding *> lists;
    for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) lists.push_back(*b);
    EXPECT_EQ(binding_faults(lists), std::vector<std::string>{});
}

}  // namespace
