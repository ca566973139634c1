// Kind B's beam (motion mode 32): the colour cycling, the line to the sliding far end, the two children,
// sound 33, and the end in the air or on the floor.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Runs kind B's beam one frame at a time on an actor at A and checks what it requests, spawns and
// changes. The rig seeds the actor, stubs the services and hands out C1 and then C2 as the objects
// for the children. A test picks the animation frame, timer and end flag through rig::run, then
// reads the request block at REQ, the children, the actor and the recorded calls. A last case
// enters the routine near its end with a hand-built stack frame.
constexpr uint32_t A = 0x060C1000u, C1 = 0x060C2000u, C2 = 0x060C2400u;
constexpr uint32_t REQ = game::EFFECT_REQUEST;

std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The stubs capture this, so a rig has to stay where it was built: in a copy they would still use
// the first rig's runs and order.
struct rig {
    guest_fixture f{&st251_module};
    std::deque<uint32_t> runs{C1, C2};
    std::vector<uint32_t> order;  // the beam's services in call order
    rig() {
        f.fill(A, A + 440, 0);
        // The 0xEE fill lets a test tell a field the beam left alone from one it set to 0.
        f.fill(C1, C1 + 320, 0xEE);
        f.fill(C2, C2 + 320, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::FLOOR, 0x00800000);
        f.put32(A + act::DEPTH, 0x00200000);
        f.put32(A + act::VX, 0x01800000);
        f.put32(A + act::VHEIGHT, 0x00800000);
        f.put32(A + act::VDEPTH, 0x00E00000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::COLOUR, 0x1842);
        f.put32(game::COLOUR_DATA + 12, 0x06040000);
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_06063B00, st251::F_0609DEE6, game::F_0606AA00})
            f.stub(a);
        for (uint32_t a : {k0::F_060082B4, game::F_0606FDA0})
            f.stub(a, [this, a](sh2_ctx &) { order.push_back(a); });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // Logs the handler address in R7, so order shows which child was asked for and when, even
        // if no run is left. An empty queue answers 0, the same as a failed allocation.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            order.push_back(c.r[7]);
            c.r[0] = runs.empty() ? 0 : runs.front();
            if (!runs.empty()) runs.pop_front();
        });
        // The remainder keeps the sign of the dividend, which the colour phase at timer -1 depends
        // on.
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    }
    void run(uint8_t frame, uint16_t timer, uint8_t ended = 0) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put8(A + act::ANIM_END, ended);
        f.c.r[4] = A;
        f.run(st251::F_0609E8F0);
    }
};

TEST(St251KindBBeam, FrameOneSteps) {
    const uint32_t SND = k0::F_060082B4, LINE = game::F_0606FDA0, EMIT = game::F_0607C074,
                   END = game::F_0607B5EA;
    struct row {
        const char *name;
        uint16_t timer;
        std::vector<uint32_t> order;
    };
    const std::vector<row> rows = {{"timer 0", 0, {SND, EMIT, LINE, END}},
                                   {"timer 1", 1, {LINE}},
                                   {"timer 6", 6, {SND, LINE, END}},
                                   {"timer 4", 4, {LINE, END}}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.run(1, w.timer);
        EXPECT_EQ(r.order, w.order);
        // 0x00E00000 - 0x00180000 = 0x00C80000. The slide happens in all four rows, whatever else
        // the timer starts.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), "00C80000") << "the far end slid by -1.5";
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 0)), "011C0000") << "28.0 ahead";
        // Height grows downward, so up is a subtraction: 0x00800000 - 0x00620000 = 0x001E0000.
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), "001E0000") << "98.0 up";
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 8)), "001C0000");
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 20)), "00E00000") << "the line to the far end before the slide";
        EXPECT_EQ(r.f.get16(REQ + 24), 0x1858u);
        const auto sound = calls_to(r.f, SND);
        if (!sound.empty()) {
            EXPECT_EQ(sound[0].r[4], 33u);
        }
    }
    // The children's fields at timer 0.
    rig r;
    r.run(1, 0);
    EXPECT_EQ(r.f.get16(C1 + 182), 16u);
    EXPECT_EQ(r.f.get8(C1 + 263), 28u);
    EXPECT_EQ(r.f.get8(C1 + 108), 4u);
    EXPECT_EQ(r.f.get16(C1 + 160), 0x1850u);
    EXPECT_EQ(gt_hex(r.f.get32(C1 + 124)), "011C0000");
    EXPECT_EQ(r.f.get32(C1 + 156), 16u);
    EXPECT_EQ(r.f.get16(C1 + 164), 0x20u);
    // Still the fill value: the first child's byte at +86 is not written, while the second child
    // gets 71 there.
    EXPECT_EQ(r.f.get8(C1 + 86), 0xEEu);
    EXPECT_EQ(r.f.get8(C2 + 86), 71u);
    EXPECT_EQ(r.f.get8(C2 + 263), 6u);
    EXPECT_EQ(r.f.get16(C2 + 180), 32u);
    EXPECT_EQ(r.f.get16(C2 + 160), 0x1840u);
    EXPECT_EQ(gt_hex(r.f.get32(C2 + 132)), "00E00000") << "the far end before the slide";
    EXPECT_EQ(r.f.get32(C2 + 152), 23u);
    EXPECT_EQ(r.f.get32(C2 + 156), 0u);
    EXPECT_EQ(r.f.get16(C2 + 164), 0xC0u);
    EXPECT_EQ(calls_to(r.f, game::F_0606F434).size(), 1u);
    // No run free: the children skipped, the line drawn and the far end slid.
    rig none;
    // Two zero answers stand for two failed allocations; the beam must carry on without writing
    // through a null object.
    none.runs = {0, 0};
    none.run(1, 0);
    EXPECT_EQ(calls_to(none.f, game::F_0606FDA0).size(), 1u);
    EXPECT_EQ(gt_hex(none.f.get32(A + act::VDEPTH)), "00C80000");
}

TEST(St251KindBBeam, ColoursAndEnd) {
    struct row {
        uint16_t timer;
        int32_t phase;
    };
    // The phase is the signed timer modulo 15: 0xFFFF is -1 and gives -1, and 16 gives 1. Read as
    // unsigned, 65535 would give 0, so the first row checks the sign.
    for (const row &w : {row{0xFFFF, -1}, row{0, 0}, row{16, 1}}) {
        SCOPED_TRACE(w.timer);
        rig r;
        r.run(0, w.timer);
        const auto copy = calls_to(r.f, game::F_06063B00);
        ASSERT_EQ(copy.size(), 1u);
        // Each phase moves the source by 32 bytes, so phase -1 starts at 0x0603FFE0, just before
        // the table.
        EXPECT_EQ(gt_hex(copy[0].r[4]), gt_hex(0x06040000u + (uint32_t)(32 * w.phase)));
        EXPECT_EQ(copy[0].r[5], 0x042u + 0x410u);
        EXPECT_EQ(copy[0].r[6], 15u);
        EXPECT_TRUE(calls_to(r.f, game::F_0606FDA0).empty());
    }
    rig later;
    later.run(2, 0);
    EXPECT_TRUE(later.f.calls.empty()) << "frames 2 and later: nothing";
    for (const bool air : {true, false}) {
        SCOPED_TRACE(air);
        rig r;
        // One unit less than the floor's 0x00800000 already counts as in the air; equal heights
        // count as on the floor.
        if (air) r.f.put32(A + act::HEIGHT, 0x007FFFFF);
        r.run(1, 0, 1);
        // The end flag comes before everything else: at timer 0 there would otherwise be a sound,
        // children and a line.
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(air ? st251::F_0609DEE6 : game::F_0606AA00));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
    }
    // 0609EBF0: R3 added at R0, then the frame popped.
    rig e;
    // Five words for three saved registers, PR and one local. PR is the fourth push, hence the
    // A5A50003 expected as the next address.
    for (int k = 0; k < 5; ++k) e.f.push_arg(0xA5A50000u + k);
    // R3 holds -0x00180000, the same slide as in a full run, and R0 the offset of the field that
    // it is added to.
    e.f.c.r[14] = A, e.f.c.r[0] = act::VDEPTH, e.f.c.r[3] = 0xFFE80000u;
    e.f.run_raw(0x0609EBF0);
    EXPECT_EQ(gt_hex(e.f.c.next), "A5A50003");
    EXPECT_EQ(gt_hex(e.f.get32(A + act::VDEPTH)), "00C80000");
}

}  // namespace
