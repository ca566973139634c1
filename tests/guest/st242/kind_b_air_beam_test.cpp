// Kind B's air beam: the beam's creation and link, its anchor carried through frame 3, the link given up
// when the beam has ended (its record then left alone), the landing telling a carried beam to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "harness/guest_fixture.h"

namespace {

// Drives one tick of the air beam routine per row, on an actor A and a beam record B. The word at
// A + 12 links the actor to its beam, and the word at B + 8 points back. A row sets the frame,
// timer, link and beam state; after the run the test compares the link, the beam's X and state,
// and whether the landing routine was called.
constexpr uint32_t A = 0x060C1000u, B = 0x060C1400u;

TEST(St242KindBAirBeam, Ticks) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        uint32_t link, allocated;
        uint16_t beam_state;
        int32_t height;  // before the tick (floor 0x00500000)
        uint32_t link_after;
        const char *anchor;  // nullptr: not placed
        uint16_t state_after;
        bool landed;
    };
    // The anchor is 16.0 ahead of the moved X. X 0x00400000 with speed 2.0 becomes 0x00420000, so
    // the anchor is 0x00520000; with facing 1 both steps turn round, 0x003E0000 and then
    // 0x002E0000.
    const row rows[] = {
        {"frame 3's first tick: the beam, linked and carried", 3, 0, 0, 0, B, 0, 0x00300000, B, "00520000", 0,
         false},
        {"no free block: nothing carried", 3, 0, 0, 0, 0, 0, 0x00300000, 0, nullptr, 0, false},
        {"frame 3 later, facing 1", 3, 1, 2, B, B, 0, 0x00300000, B, "002E0000", 0, false},
        {"the beam has ended: the link given up", 3, 0, 2, B, B, 2, 0x00300000, 0, nullptr, 2, false},
        {"landing in frame 3: the beam told to end", 3, 0, 2, B, B, 0, 0x004FF000, B, "00520000", 2, true},
        {"landing in frame 4: the beam left", 4, 0, 2, B, B, 0, 0x004FF000, B, nullptr, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        for (uint32_t s : {k0::F_060094F4, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, game::F_0606ACC0})
            f.stub(s);
        // A zero here plays the allocator with no free block.
        f.stub_ret(k0::F_06009478, w.allocated);
        f.fill(A, A + 440, 0);
        f.fill(B, B + 320, 0);
        // A fill no real anchor matches, so a beam that was not placed can be told from one placed
        // at 0.
        f.put32(B + obj::X, 0xEEEEEEEEu);
        f.put16(B + tsk::STATE, w.beam_state);
        f.put32(A + act::X, 0x00400000);
        // For the landing rows 0x004FF000 plus the new speed, 0x800 + 0x800, gives exactly the
        // floor's 0x00500000, so touching the floor already counts as landing.
        f.put32(A + act::HEIGHT, (uint32_t)w.height);
        f.put32(A + act::FLOOR, 0x00500000);
        f.put32(A + act::VX, 0x00020000);
        f.put32(A + act::VHEIGHT, 0x00000800);
        f.put32(A + act::AHEIGHT, 0x00000800);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put8(A + act::FACING, w.facing);
        f.put32(A + 12, w.link);
        f.c.r[4] = A;
        f.run(0x0609EA8A);
        EXPECT_EQ(gt_hex(f.get32(A + 12)), gt_hex(w.link_after));
        EXPECT_EQ(gt_hex(f.get32(B + obj::X)), w.anchor ? w.anchor : "EEEEEEEE");
        // State 2 marks an ended beam. The landing in frame 3 must write it, while the row that
        // starts with 2 must simply keep it.
        EXPECT_EQ(f.get16(B + tsk::STATE), w.state_after);
        const bool landed = std::any_of(f.calls.begin(), f.calls.end(),
                                        [](const call_rec &r) { return r.addr == game::F_0606ACC0; });
        EXPECT_EQ(landed, w.landed);
        // Only the row that creates a beam gets here; the other rows use a beam whose fields were
        // never filled in.
        if (w.timer == 0 && w.allocated) {
            EXPECT_EQ(f.get16(B + obj::COLOUR), 0x1850u);
            // The actor's bias of 9 less 4.
            EXPECT_EQ(f.get16(B + obj::DEPTH_BIAS), 5u);
            EXPECT_EQ(f.get16(B + obj::COUNTER), 64u);
            EXPECT_EQ(f.get16(B + 176), 480u);
            EXPECT_EQ(f.get32(B + 8), A);
        }
    }
}

}  // namespace
