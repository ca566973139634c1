// The scenes' set-ups (display reset, picture file, colour banks, pictures, font) and the frame loop
// they share with the epilogue: the script's end, the reset combination and the START skip.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/ending/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// The set-ups must pass this address to the file load, and every source pointer checked below is
// an offset added to it.
constexpr uint32_t FILE_BASE = 0x00200000u;

// A picture file with its lists at +0x10 (pictures) and +0x40 (colour banks); entry k of a list at
// 0x100 x (k + 1) (pictures) or 0x1000 + 0x200 k (banks).
void picture_file(guest_fixture &f) {
    // The file's first two words are offsets of the lists from the file's start, and the list
    // entries are offsets from there too, not addresses.
    f.put32(FILE_BASE + 0, 0x10);
    f.put32(FILE_BASE + 4, 0x40);
    // Seven pictures and three banks cover the largest set-up, variant 1. The other variants use
    // the leading entries only.
    for (uint32_t k = 0; k < 7; ++k) f.put32(FILE_BASE + 0x10 + 4 * k, 0x100 * (k + 1));
    for (uint32_t k = 0; k < 3; ++k) f.put32(FILE_BASE + 0x40 + 4 * k, 0x1000 + 0x200 * k);
}

// One scene set-up and what it must do. An alternate_at of 0 means the scene has no such byte to
// check; registers tells whether the three shadow words tested at the end must hold their values.
struct setup_case {
    const char *name;
    uint32_t entry, r4, alternate_at;
    uint32_t file;
    // Destination addresses in call order; entry k of each list is paired with entry k of the
    // file's matching list.
    std::vector<uint32_t> colours, pictures;
    bool registers;
    uint32_t script, state, result;
};

// The script stub ends the loop in its first frame, so the recorded calls are the set-up, one
// frame and the closing call, and can be compared as one exact sequence.
TEST(EndingLoop, SetUps) {
    // A colour takes two bytes, so C + 512 is colour entry 256 and C + 2560 is entry 1280.
    constexpr uint32_t C = k0::COLOURS, Z1 = 0x25C00000u;
    const setup_case cases[] = {
        {"variant 0",
         ending::F_06061840,
         0,
         0,
         ending::V0_FILE_NAME,
         {C, C + 512},
         {0x25E00000u, 0x25E40000u},
         false,
         ending::F_060619B0,
         ending::V0_STATE,
         ending::V0_RESULT},
        {"variant 1",
         ending::F_06061D3C,
         0,
         0,
         ending::V1_FILE_NAME,
         {C, C + 512, C + 2560},
         {0x25E00000u, 0x25E40000u, Z1 + 0x8000, Z1 + 0x20000, Z1 + 0x30000, Z1 + 0x40000, Z1 + 0x50000},
         false,
         ending::F_06061EF8,
         ending::V1_STATE,
         ending::V1_RESULT},
        {"variant 3",
         ending::F_060624EC,
         1,
         ending::V23_ALTERNATE,
         ending::V23_FILE_NAME,
         {C, C + 2560},
         {0x25E00000u, Z1 + 0x60000},
         true,
         ending::F_06062680,
         ending::V23_STATE,
         ending::V23_RESULT},
        {"variant 4",
         ending::F_06062A84,
         0,
         0,
         ending::V4_FILE_NAME,
         {C, C + 2560},
         {0x25E00000u, Z1 + 0x60000},
         true,
         ending::F_06062C14,
         ending::V4_STATE,
         ending::V4_RESULT},
        {"variant 6",
         ending::F_06062F98,
         1,
         ending::V56_ALTERNATE,
         ending::V56_FILE_NAME,
         {C, C + 512, C + 2560},
         {0x25E00000u, 0x25E40000u, Z1 + 0x60000},
         false,
         ending::F_06063124,
         ending::V56_STATE,
         ending::V56_RESULT},
    };
    for (const setup_case &sc : cases) {
        SCOPED_TRACE(sc.name);
        guest_fixture f(&ending_module);
        picture_file(f);
        f.put32(k0::BACK_TABLE_PTR, 0x25E7FFFEu);
        // Nonzero values left in the state and result words show that the set-up clears them
        // itself.
        f.put16(sc.state, 9);
        f.put16(sc.result, 9);
        for (uint32_t a :
             {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06009124, k0::F_06009908, k0::F_06006314,
              k0::F_06009976, k0::F_0600A048, k0::F_060043DC, k0::F_0600D730, k0::F_060071D4, k0::F_0600413A})
            f.stub(a);
        f.stub_ret(k0::F_06007FF4, 0);
        // The two words are checked inside the stub because they must be zero by the script's
        // first call; a check after the run could not tell when they were cleared.
        f.stub(sc.script, [&](sh2_ctx &c) {
            EXPECT_EQ(f.get16(sc.state), 0u);
            EXPECT_EQ(f.get16(sc.result), 0u);
            c.r[0] = 1;
        });
        f.c.r[4] = sc.r4;
        f.run(sc.entry);
        EXPECT_EQ(f.c.r[0], 0u);
        // The scene keeps its R4 argument in this byte, which is how one routine plays two
        // variants.
        if (sc.alternate_at) {
            EXPECT_EQ(f.get8(sc.alternate_at), sc.r4);
        }
        // The order matters as well as the set: display reset, file load, one call per bank, the
        // back screen call, then one call per picture. F_060043DC comes twice, once before the
        // first frame and once to end it.
        std::vector<uint32_t> want = {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06009124};
        for (size_t k = 0; k < sc.colours.size(); ++k) want.push_back(k0::F_06009908);
        want.push_back(k0::F_06006314);
        for (size_t k = 0; k < sc.pictures.size(); ++k) want.push_back(k0::F_06009976);
        for (uint32_t a : {k0::F_0600A048, k0::F_060043DC, k0::F_06007FF4, sc.script, k0::F_0600D730,
                           k0::F_060071D4, k0::F_060043DC, k0::F_0600413A})
            want.push_back(a);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        // A fatal check, since the indexed reads below rely on the list having exactly this length
        // and order.
        ASSERT_EQ(calls, want);
        // Calls 0 to 3 are fixed and the rest shift with the list sizes. For variant 1 the banks
        // are calls 4 to 6, F_06006314 is call 7, the pictures are 8 to 14 and the font is 15.
        const call_rec *c = f.calls.data();
        EXPECT_EQ(c[1].r[4], 2u);
        EXPECT_EQ(c[3].r[4], sc.file);
        EXPECT_EQ(c[3].r[5], FILE_BASE);
        for (size_t k = 0; k < sc.colours.size(); ++k) {
            EXPECT_EQ(c[4 + k].r[4], sc.colours[k]) << "bank " << k;
            // Bank 2, for example, is read from 0x00200000 + 0x1400 = 0x00201400; 256 colours of
            // two bytes fill the 0x200 between banks.
            EXPECT_EQ(c[4 + k].r[5], FILE_BASE + 0x1000 + 0x200 * k) << "bank " << k;
            EXPECT_EQ(c[4 + k].r[6], 256u);
        }
        const call_rec &back = c[4 + sc.colours.size()];
        EXPECT_EQ(back.r[4], 0x25E7FFFEu);
        EXPECT_EQ(back.r[5], 0x8000u);
        EXPECT_EQ(back.r[6], 0u);
        for (size_t k = 0; k < sc.pictures.size(); ++k) {
            const call_rec &d = c[5 + sc.colours.size() + k];
            EXPECT_EQ(d.r[4], sc.pictures[k]) << "picture " << k;
            EXPECT_EQ(d.r[5], FILE_BASE + 0x100 * (k + 1)) << "picture " << k;
        }
        EXPECT_EQ(c[5 + sc.colours.size() + sc.pictures.size()].r[4], k0::TEXT_FONT);
        // True only when all three words match, so a scene expected to leave them alone passes if
        // at least one differs.
        const bool regs = f.get16(k0::ZFX2_SHADOW + 0x28) == 0x1A1A &&
                          f.get16(k0::ZFX2_SHADOW + 0xF0) == 0x0506 &&
                          f.get16(k0::ZFX2_SHADOW + 0xF8) == 0x0204;
        EXPECT_EQ(regs, sc.registers);
    }
}

// The epilogue shares the frame loop but loads no file, banks or pictures. Its result is 0
// although R4 arrives as 0xFFFF, so the argument does not leak into the result.
TEST(EndingLoop, EpilogueSetUp) {
    guest_fixture f(&ending_module);
    f.put32(k0::BACK_TABLE_PTR, 0x25E7FFFEu);
    for (uint32_t a : {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_0600A048, k0::F_06006314,
                       k0::F_060043DC, k0::F_0600D730, k0::F_060071D4, k0::F_0600413A})
        f.stub(a);
    f.stub_ret(k0::F_06007FF4, 0);
    f.stub_ret(ending::F_060611BC, 1);
    f.c.r[4] = 0xFFFF;
    f.run(ending::F_060610B4);
    EXPECT_EQ(f.c.r[0], 0u);
    std::vector<uint32_t> calls;
    for (const call_rec &r : f.calls) calls.push_back(r.addr);
    EXPECT_EQ(calls,
              (std::vector<uint32_t>{k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_0600A048,
                                     k0::F_06006314, k0::F_060043DC, k0::F_06007FF4, ending::F_060611BC,
                                     k0::F_0600D730, k0::F_060071D4, k0::F_060043DC, k0::F_0600413A}));
    // The epilogue passes 3 here where the scenes pass 2.
    EXPECT_EQ(f.calls[1].r[4], 3u);
    EXPECT_EQ(f.calls[3].r[4], k0::TEXT_FONT);
    EXPECT_EQ(f.calls[4].r[5], 0x8000u);
    EXPECT_EQ(f.calls[4].r[6], 0u);
    // Call 9 is F_060071D4, made within the frame after the script has run.
    EXPECT_EQ(f.calls[9].r[4], k0::COLOURS);
}

// The frame loop over the epilogue and a variant: frames until the loop leaves and the result.
TEST(EndingLoop, Ends) {
    // Frames count from 1, so an _at field of 0 means the event does not happen in that case.
    struct end_case {
        const char *name;
        uint8_t free_select;
        int reset_at, start_at, script_at;
        int frames;  // frame ends
        int16_t r0;
        int offs;  // display-off calls
    } cases[] = {
        {"the script's end", 0, 0, 0, 5, 5, 0, 0},
        {"the reset combination: -1 after the frame completes", 0, 3, 0, 0, 3, -1, 1},
        {"START with free select: the result kept", 1, 0, 4, 0, 4, 0, 1},
        {"START without free select does nothing", 0, 0, 4, 6, 6, 0, 0},
        {"START and the reset in one frame: -1", 1, 2, 2, 0, 2, -1, 2},
        {"the reset in the script's last frame", 0, 5, 0, 5, 5, -1, 1},
    };
    // The epilogue and one variant routine run the same cases, so a change to the loop has to hold
    // for both callers.
    for (uint32_t entry : {ending::F_060610B4, ending::F_060624EC}) {
        for (const end_case &ec : cases) {
            SCOPED_TRACE(gt_hex(entry) + ": " + ec.name);
            guest_fixture f(&ending_module);
            for (uint32_t a : {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_0600A048, k0::F_06006314,
                               k0::F_06009124, k0::F_06009908, k0::F_06009976, k0::F_0600D730, k0::F_060071D4,
                               k0::F_0600413A})
                f.stub(a);
            int frame = 1, ends = 0, offs = 0;
            // The set-up calls F_060043DC too, before any frame. Counting starts once the script
            // has run, which happens before the first frame's end, so that end is already counted.
            bool looping = false;
            f.stub(k0::F_060043DC, [&](sh2_ctx &) {
                // Advancing the number at the frame's end gives the reset, pad and script stubs
                // the same frame number within one pass.
                if (looping) ++frame, ++ends;
            });
            f.stub(k0::F_06007FF4, [&](sh2_ctx &c) { c.r[0] = frame == ec.reset_at; });
            // Outside start_at the stub reports every low bit except 0x0008, so a loop that
            // reacted to another button would leave too early and fail the frame count.
            f.stub(k0::F_06007F68, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], 12u);
                c.r[0] = frame == ec.start_at ? 0x0008 : 0xFFF7;
            });
            // Each way out by button turns the display off on its own: START and the reset
            // together give 2, the script's end gives 0.
            f.stub(k0::F_06006276, [&](sh2_ctx &) { ++offs; });
            const uint32_t script = entry == ending::F_060610B4 ? ending::F_060611BC : ending::F_06062680;
            // The upper half is set in both results, so only the low 16 bits may decide: 0x10000
            // goes on, 0x10001 ends the loop.
            f.stub(script, [&](sh2_ctx &c) {
                looping = true;
                c.r[0] = frame == ec.script_at ? 0x10001 : 0x10000;
            });
            f.put8(k0::FREE_SELECT, ec.free_select);
            f.run(entry);
            // Compared as a signed 16-bit value, so a low half of 0xFFFF reads as -1. The reset
            // gives -1 even in the script's last frame.
            EXPECT_EQ((int16_t)f.c.r[0], ec.r0);
            // The frame in which the loop leaves is still completed: a reset in frame 3 gives 3
            // frame ends, not 2.
            EXPECT_EQ(ends, ec.frames);
            EXPECT_EQ(offs, ec.offs);
            // Every way out, by script, START or reset, passes through the same closing call.
            EXPECT_EQ(f.calls.back().addr, k0::F_0600413A);
        }
    }
}

}  // namespace
