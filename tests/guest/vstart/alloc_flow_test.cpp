// The attribute allocation screen's per-frame routine: its fourteen tasks, the fades, the row cursor,
// the confirm dialog and the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

// Steps the screen's state machine one frame at a time with the kernel stubbed. A test writes the
// state and the keys, runs the frame routine and checks the next state, the cursor, the phase word
// and the sounds. State 0 makes the tasks, 2 waits for the fade-in, 3 leads into editing in 4, 5
// and 6 are the dialog, 7 and 8 the fade-out, and 9 is the end.
constexpr uint32_t TASKS = 0x06033000u;
constexpr uint32_t FADE_IN = 0x06034800u, FADE_OUT = 0x06034820u;

struct flow_rig {
    guest_fixture f{&vstart_module};
    int allocs = 0;
    uint16_t pad_new = 0, pressed = 0;
    std::vector<uint32_t> sounds, handlers, sizes;
    flow_rig() {
        f.stub(k0::F_060094F4, [this](sh2_ctx &c) {
            sizes.push_back(c.r[4]);
            c.r[0] = 1;
        });
        // Records are handed out 128 bytes apart in call order, so the record of task n is known
        // beforehand as TASKS + 128 * n.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0u);
            EXPECT_EQ(c.r[5], 640u);
            handlers.push_back(c.r[7]);
            c.r[0] = TASKS + 128 * allocs++;
        });
        f.stub_ret(k0::F_06009AE2, FADE_IN);
        f.stub_ret(k0::F_06009B70, FADE_OUT);
        for (uint32_t a : {k0::F_0600626A, k0::F_06006276, k0::F_060080C4, k0::F_060080D8}) f.stub(a);
        // The caller passes the address of the result on the guest stack, and the new presses go
        // to offset 4 in it. The dialog reads its keys from the next stub instead, in R0, so its
        // tests set pressed and not pad_new.
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) { f.put16(f.get32(c.r[15]) + 4, pad_new); });
        f.stub(k0::F_06007F68, [this](sh2_ctx &c) { c.r[0] = pressed; });
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    }
    // Writing the state first lets a test start at any step without playing the earlier ones.
    uint32_t frame(uint32_t state) {
        f.put16(vst::ALLOC_STATE, state);
        f.run(vst::F_0606339C);
        return f.c.r[0];
    }
    uint32_t state() const { return f.get16(vst::ALLOC_STATE); }
};

TEST(VstartAllocFlow, FirstFrameMakesTheTasks) {
    flow_rig k;
    // A value other than 0, so that the reset by the first frame can be seen.
    k.f.put16(vst::ALLOC_PHASE, 7);
    EXPECT_EQ(k.frame(0), 0u);
    EXPECT_EQ(k.state(), 2u);
    EXPECT_EQ(k.f.get16(vst::ALLOC_PHASE), 0u);
    EXPECT_EQ(k.handlers,
              (std::vector<uint32_t>{vst::F_0606389A, vst::F_06063B1C, vst::F_06063BB4, vst::F_06063A7E,
                                     vst::F_06063C4E, vst::F_06063CD0, vst::F_06063DB6, vst::F_06063EB2,
                                     vst::F_06063EB2, vst::F_06063EB2, vst::F_06063EB2, vst::F_06063EB2,
                                     vst::F_06063EB2, vst::F_0606392E}));
    EXPECT_EQ(k.sizes, (std::vector<uint32_t>{8, 36, 64, 72, 36, 72, 92, 100, 100, 100, 100, 100, 100, 76}));
    auto rec = [](int n) { return TASKS + 128u * n; };
    // The first task is left out of the table: entry t holds the record of task t + 1.
    for (uint32_t t = 0; t < 13; ++t) EXPECT_EQ(k.f.get32(vst::ALLOC_TASKS + 4 * t), rec(t + 1)) << t;
    struct field {
        int task;
        uint32_t x, y, glyph;
    } fields[] = {{1, 104, 18, 0x10000}, {2, 104, 34, 0x10800}, {3, 56, 74, 0},         {4, 136, 18, 0x11000},
                  {5, 104, 50, 0x11800}, {6, 104, 86, 0x12000}, {13, 160, 200, 0x17000}};
    for (const field &fd : fields) {
        SCOPED_TRACE("task " + std::to_string(fd.task));
        EXPECT_EQ(k.f.get16(rec(fd.task) + 8), fd.x);
        EXPECT_EQ(k.f.get16(rec(fd.task) + 10), fd.y);
        EXPECT_EQ(k.f.get32(rec(fd.task) + 12), fd.glyph);
    }
    // A row keeps its index at +12, where the other tasks have their pattern address, and its own
    // address at +28. Row 5 gets y 182 and 0x16800, one step of 0x800 below the dialog's 0x17000.
    for (uint32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(k.f.get16(rec(7 + i) + 8), 16u);
        EXPECT_EQ(k.f.get16(rec(7 + i) + 10), 102u + 16 * i);
        EXPECT_EQ(k.f.get16(rec(7 + i) + 12), i);
        EXPECT_EQ(k.f.get32(rec(7 + i) + 28), 0x14000u + 0x800 * i);
    }
    EXPECT_EQ(k.f.get32(vst::ALLOC_FADE_IN), FADE_IN);
    const call_rec *fade = nullptr;
    for (const call_rec &r : k.f.calls)
        if (r.addr == k0::F_06009AE2) fade = &r;
    // Stops here if no fade was requested, as the next lines read through the pointer.
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->r[4], 16u);
    EXPECT_EQ(fade->r[5], 0x63u);
    EXPECT_EQ(fade->r[6], 0u);
}

// A set byte at +8 marks the fade as over. The same frame then sets up editing and already obeys
// the keys: DOWN moves the cursor from 5 round to 0, and the state ends at 4, not 3.
TEST(VstartAllocFlow, FadeEndReactsToTheKeysAtOnce) {
    flow_rig k;
    k.f.put32(vst::ALLOC_FADE_IN, FADE_IN);
    k.f.put8(FADE_IN + 8, 1);
    k.pad_new = 0x0020;
    k.f.put16(vst::ALLOC_CURSOR, 5);
    EXPECT_EQ(k.frame(2), 0u);
    EXPECT_EQ(k.state(), 4u);
    EXPECT_EQ(k.f.get16(vst::ALLOC_PHASE), 1u);
    EXPECT_EQ(k.f.get16(vst::ALLOC_CURSOR), 0u);
    // Key repeat is set up before anything else is called; the mask 0x30 is UP and DOWN together.
    const call_rec &rep = k.f.calls[0];
    EXPECT_EQ(rep.addr, k0::F_060080C4);
    EXPECT_EQ(rep.r[4], vst::ALLOC_REPEAT_UD);
    EXPECT_EQ(rep.r[5], 32u);
    EXPECT_EQ(rep.r[6], 4u);
    EXPECT_EQ(rep.r[7], 0x30u);
}

// The cursor wraps at both ends of the six rows. UP and DOWN together cancel out but are handled
// one after the other, hence two sounds. A confirm key leaves the cursor alone, and LEFT is left
// to the row's own task.
TEST(VstartAllocFlow, Editing) {
    struct edit_case {
        const char *name;
        uint16_t pad;
        int cursor;
        uint32_t cursor_after, state;
        std::vector<uint32_t> sounds;
    } cases[] = {
        {"UP from 0", 0x0010, 0, 5, 4, {0}},        {"DOWN from 5", 0x0020, 5, 0, 4, {0}},
        {"UP and DOWN", 0x0030, 3, 3, 4, {0, 0}},   {"LEFT is the row's", 0x0040, 3, 3, 4, {}},
        {"confirm beats UP", 0x0014, 3, 3, 5, {1}}, {"B does nothing", 0x0001, 3, 3, 4, {}},
    };
    for (const edit_case &ec : cases) {
        SCOPED_TRACE(ec.name);
        flow_rig k;
        k.pad_new = ec.pad;
        k.f.put16(vst::ALLOC_CURSOR, ec.cursor);
        EXPECT_EQ(k.frame(4), 0u);
        EXPECT_EQ(k.f.get16(vst::ALLOC_CURSOR), ec.cursor_after);
        EXPECT_EQ(k.state(), ec.state);
        EXPECT_EQ(k.sounds, ec.sounds);
    }
}

// The selection is 0 for accept and 1 for back. B goes back whatever confirming would do, and both
// ways back lead to state 3 without a sound. Only a confirmed accept reaches state 7.
TEST(VstartAllocFlow, Dialog) {
    struct dialog_case {
        const char *name;
        uint16_t pressed, no;
        uint32_t state, no_after;
        std::vector<uint32_t> sounds;
    } cases[] = {
        {"B on accept goes back", 0x0001, 0, 3, 0, {}},
        {"confirm on back goes back silently", 0x0008, 1, 3, 1, {}},
        {"confirm on accept closes", 0x0004, 0, 7, 0, {1}},
        {"RIGHT toggles", 0x0080, 0, 6, 1, {0}},
        {"LEFT toggles back", 0x0040, 1, 6, 0, {0}},
    };
    for (const dialog_case &dc : cases) {
        SCOPED_TRACE(dc.name);
        flow_rig k;
        k.f.put16(vst::ALLOC_CONFIRM_NO, dc.no);
        k.pressed = dc.pressed;
        EXPECT_EQ(k.frame(6), 0u);
        EXPECT_EQ(k.state(), dc.state);
        EXPECT_EQ(k.f.get16(vst::ALLOC_CONFIRM_NO), dc.no_after);
        EXPECT_EQ(k.sounds, dc.sounds);
    }
    flow_rig k;  // opening the dialog selects the first choice
    // Starts at the second choice, as the last visit may have left it, to show that opening resets
    // it.
    k.f.put16(vst::ALLOC_CONFIRM_NO, 1);
    EXPECT_EQ(k.frame(5), 0u);
    EXPECT_EQ(k.f.get16(vst::ALLOC_CONFIRM_NO), 0u);
    EXPECT_EQ(k.f.get16(vst::ALLOC_PHASE), 2u);
    EXPECT_EQ(k.state(), 6u);
}

// The routine answers 1 in one frame only, the one that finds the fade-out over. It then moves to
// state 9, where further frames answer 0 and call nothing, so a caller must act on that single 1.
TEST(VstartAllocFlow, Closing) {
    flow_rig k;
    EXPECT_EQ(k.frame(7), 0u);
    EXPECT_EQ(k.f.get16(vst::ALLOC_PHASE), 3u);
    EXPECT_EQ(k.state(), 8u);
    EXPECT_EQ(k.f.get32(vst::ALLOC_FADE_OUT), FADE_OUT);
    // The fade's byte at +8 is not set yet, so the screen keeps waiting.
    EXPECT_EQ(k.frame(8), 0u);
    k.f.put8(FADE_OUT + 8, 1);
    EXPECT_EQ(k.frame(8), 1u);
    EXPECT_EQ(k.state(), 9u);
    EXPECT_EQ(k.f.calls.back().addr, k0::F_06006276);
    k.f.calls.clear();
    EXPECT_EQ(k.frame(9), 0u);
    EXPECT_TRUE(k.f.calls.empty());
}

}  // namespace
