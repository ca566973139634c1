// The two choice screens (device choice, not enough space): their set-up and frame loop with the
// answer cursor, and their per-frame step machines with the highlight, the toggling and confirming
// buttons and the not-enough-space screen's follow-up message.
#include <gtest/gtest.h>

#include <vector>

#include "guest/kesp_chk/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Reduces the recorded calls to their addresses in call order. Comparing the result with an
// expected list therefore checks order, count and absence of extra calls at once; arguments have
// to be checked separately from f.calls.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// The two fade-start stubs return these block addresses. The byte at +8 of each is what the step
// machines read to learn whether a fade is complete, so the tests drive the waits by writing it.
constexpr uint32_t FADE_IN = 0x060C1000u, FADE_OUT = 0x060C1100u;
// The three text lines lie 20 bytes apart, and expect_lines() depends on that spacing to work out
// a line's index from its address.
constexpr uint32_t L1 = 0x06061530u, L2 = 0x06061544u, L3 = 0x06061558u;
constexpr uint32_t RECT = k0::F_06005E26, BOX = k0::F_06005D4C, TEXT = k0::F_0600A076, SOUND = k0::F_060084E4;
// Bits of the pressed word. Both direction masks fall inside 0x00F0 and the other four outside it,
// which is how stepper::run() tells a frame with a toggle from one without.
constexpr uint16_t B_UP = 0x0010, B_RIGHT = 0x0080, B_A = 0x0004, B_C = 0x0002, B_START = 0x0008,
                   B_B = 0x0001;

struct line_want {
    uint32_t addr;
    uint16_t x, y;
    uint32_t text;
};

// Call this after step 0 has run, since that is the step that fills the lines. The 0xAA bytes the
// stepper puts there first make a field that was left unwritten fail here instead of passing by
// chance.
void expect_lines(const guest_fixture &f, std::initializer_list<line_want> lines) {
    for (const line_want &l : lines) {
        SCOPED_TRACE(gt_hex(l.addr));
        EXPECT_EQ(f.get16(l.addr), l.x);
        EXPECT_EQ(f.get16(l.addr + 2), l.y);
        EXPECT_EQ(f.get16(l.addr + 4), 256u);
        EXPECT_EQ(f.get16(l.addr + 6), 0u);
        // The expected word grows by 0x2000 per line: for L2 the index is (0x06061544 -
        // 0x06061530) / 20 = 1, giving 0x12000, and for L3 it is 2, giving 0x14000.
        EXPECT_EQ(f.get32(l.addr + 8), 0x10000u + 0x2000u * ((l.addr - L1) / 20));
        EXPECT_EQ(f.get32(l.addr + 12), l.text);
        EXPECT_EQ(f.get16(l.addr + 16), 1u);
    }
}

// One frame of a step machine: what it calls before the drawing, the highlight it draws (none when
// the first coordinate is 0), the step and R0 after it.
struct frame {
    const char *name;
    // Written to byte +8 of the two fade blocks before the frame runs, so a wait sees the new
    // value in the same frame.
    uint8_t fade_in_done, fade_out_done;
    // Reaches the guest only if the frame reads the pad. A row whose calls lack PAD can set START
    // here to show that the step ignores it.
    uint16_t pressed;
    // Holds only the calls of the step itself. run() appends the highlight, the box and the three
    // lines, which close the frame whatever the step did.
    std::vector<uint32_t> calls;
    // The four halfwords of the rectangle in memory order. Emptiness is the test run() makes: with
    // NONE it expects no RECT call at all.
    std::vector<uint16_t> highlight;
    uint16_t step_after, choice_after;
    uint32_t r0;
};

// Keeps one fixture alive over several frames, so the step word, the cursor and the fade variables
// carry over from frame to frame as they do in the guest. The stubs capture this object's address,
// so it must stay where it was constructed.
struct stepper {
    guest_fixture f{&kesp_chk_module};
    uint16_t pressed = 0;
    std::vector<std::vector<uint16_t>> rects, boxes;
    stepper() {
        // Two text pointers, one per device. The follow-up's second line takes the one selected by
        // SCREEN_DEVICE: 0x06061600 for device 0 and 0x06061700 for device 1. Different values
        // expose a wrong index.
        f.put32(0x06061500u, 0x06061600u);
        f.put32(0x06061504u, 0x06061700u);
        f.fill(L1, L1 + 60, 0xAA);
        // Makes a stub that copies the eight bytes R4 points to while the call is in progress. The
        // rectangle lives in the step's stack frame and is gone once the step returns, so reading
        // it after the run would be too late.
        auto grab = [this](std::vector<std::vector<uint16_t>> &to) {
            return [this, &to](sh2_ctx &c) {
                std::vector<uint16_t> b;
                for (uint32_t o = 0; o < 8; o += 2) b.push_back((uint16_t)f.get16(c.r[4] + o));
                to.push_back(b);
            };
        };
        f.stub(RECT, grab(rects));
        f.stub(BOX, grab(boxes));
        f.stub(TEXT);
        f.stub(SOUND);
        // Codes in the first line: a different count per text.
        f.stub(k0::F_0600A19A, [](sh2_ctx &c) {
            // With these counts the centred lines start at 160 - 4 * 20 = 80, 160 - 4 * 7 = 132
            // and 160 - 4 * 9 = 124. As the three differ, a count used for the wrong line shows up
            // in its x position.
            c.r[0] = c.r[4] == 0x06061046u ? 20 : c.r[4] == 0x0606109Eu ? 7 : 9;
        });
        f.stub_ret(k0::F_06009AE2, FADE_IN);
        f.stub_ret(k0::F_06009B70, FADE_OUT);
        f.stub(k0::F_0600626A);
        f.stub(k0::F_06006276);
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 12u);
            // The record's address is passed on the stack, so the word at R15 is a pointer and the
            // pressed buttons go into the halfword at +4 of what it points to.
            f.put16(f.get32(c.r[15]) + 4, pressed);
        });
    }
    // Runs per_frame once for each row and checks everything the frame did. The caller sets the
    // step and the cursor beforehand; after that each row starts from the state the previous one
    // left, so the order of rows matters.
    void run(uint32_t per_frame, const std::vector<frame> &frames) {
        for (const frame &fr : frames) {
            SCOPED_TRACE(fr.name);
            f.put8(FADE_IN + 8, fr.fade_in_done);
            f.put8(FADE_OUT + 8, fr.fade_out_done);
            pressed = fr.pressed;
            // The records are emptied for every frame, so the lists below describe this frame
            // alone and not the sum of the run.
            f.calls.clear();
            rects.clear();
            boxes.clear();
            f.run(per_frame);
            std::vector<uint32_t> want = fr.calls;
            // The highlight comes after the step's own calls and before the box, so a toggle made
            // in this frame already moves the rectangle drawn in it.
            if (!fr.highlight.empty()) want.push_back(RECT);
            for (uint32_t a : {BOX, TEXT, TEXT, TEXT}) want.push_back(a);
            EXPECT_EQ(addrs(f), want);
            EXPECT_EQ(f.c.r[0], fr.r0);
            EXPECT_EQ(f.get16(kesp_chk::SCREEN_STEP), fr.step_after);
            EXPECT_EQ(f.get16(kesp_chk::SCREEN_CHOICE), fr.choice_after);
            if (fr.highlight.empty()) {
                EXPECT_TRUE(rects.empty());
            } else {
                // An ASSERT because the next line indexes the vector. It leaves run() only; the
                // checks that the calling test makes afterwards still execute.
                ASSERT_EQ(rects.size(), 1u);
                EXPECT_EQ(rects[0], fr.highlight);
            }
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], (std::vector<uint16_t>{12, 12, 308, 196}));
            std::vector<uint32_t> lines, sounds;
            for (const call_rec &r : f.calls) {
                if (r.addr == TEXT) lines.push_back(r.r[4]);
                if (r.addr == SOUND) sounds.push_back(r.r[4]);
                if (r.addr == RECT) {
                    EXPECT_EQ(r.r[5], 64u);
                    EXPECT_EQ(r.r[6], 19u);
                }
                if (r.addr == BOX) {
                    EXPECT_EQ(r.r[5], 0u);
                    EXPECT_EQ(r.r[6], 2u);
                }
                // Both fades are started with the same three arguments, so one block of checks
                // serves the fade-in and the fade-out.
                if (r.addr == k0::F_06009AE2 || r.addr == k0::F_06009B70) {
                    EXPECT_EQ(r.r[4], 16u);
                    EXPECT_EQ(r.r[5], 99u);
                    EXPECT_EQ(r.r[6], 0u);
                }
            }
            EXPECT_EQ(lines, (std::vector<uint32_t>{L1, L2, L3}));
            // The sounds in order: 0 for a toggle, 1 for a confirm.
            std::vector<uint32_t> want_sounds;
            // Only the first sound of a frame can be a toggle, and only if a direction was
            // pressed. RIGHT with A is 0x0084, and 0x0084 & 0x00F0 is nonzero, so two sounds give
            // 0 then 1; A alone (0x0004) gives just 1, and UP alone (0x0010) just 0.
            for (uint32_t a : fr.calls)
                if (a == SOUND) want_sounds.push_back(want_sounds.empty() && (fr.pressed & 0x00F0) ? 0 : 1);
            EXPECT_EQ(sounds, want_sounds);
        }
    }
};

// The device highlights share their top edge with the text lines they mark, y 96 for L2 and y 128
// for L3, and are 16 high.
const std::vector<uint16_t> DEV0{12, 96, 308, 112}, DEV1{12, 128, 308, 144};
// Here the two answers stand side by side, so only x changes: the rectangles start at 92 and 176,
// a little to the left of the texts at 96 and 184. Cursor 0 selects LEFT_ANS and cursor 1
// RIGHT_ANS.
const std::vector<uint16_t> LEFT_ANS{92, 144, 124, 160}, RIGHT_ANS{176, 144, 208, 160}, NONE{};
const uint32_t PAD = k0::F_06007EAC, FIN = k0::F_06009AE2, FOUT = k0::F_06009B70, ON = k0::F_0600626A,
               OFF = k0::F_06006276, COUNT = k0::F_0600A19A;

// Follows the device choice from step 0 to the finished step 7. A single frame may pass through
// several steps: when the fade-in is already complete, the frame that starts in step 1 goes on to
// step 4 and reads the pad too.
TEST(KespChoice, DeviceChoiceSteps) {
    struct run_case {
        const char *name;
        std::vector<frame> frames;
        uint16_t last_choice;
    } cases[] = {
        {"a direction and A in one frame confirm the toggled answer",
         {{"step 0 centres the lines", 0, 0, 0, {COUNT, COUNT, COUNT}, DEV0, 1, 0, 0},
          {"step 1 starts the fade-in", 0, 0, 0, {FIN, ON}, DEV0, 2, 0, 0},
          {"fade-in waits, START ignored", 0, 0, B_START, {}, DEV0, 2, 0, 0},
          {"fade-in done: B neither toggles nor confirms", 1, 0, B_B, {PAD}, DEV0, 4, 0, 0},
          {"RIGHT and A", 1, 0, B_RIGHT | B_A, {PAD, SOUND, SOUND}, DEV1, 5, 1, 0},
          {"step 5 starts the fade-out", 1, 0, 0, {FOUT}, DEV1, 6, 1, 0},
          {"fade-out waits", 1, 0, 0, {}, DEV1, 6, 1, 0},
          {"fade-out done: display off, done", 1, 1, 0, {OFF}, DEV1, 7, 1, 1},
          {"step 7 only draws", 1, 1, B_UP, {}, DEV1, 7, 1, 0}},
         1},
        {"UP twice over two frames, then C on the first answer",
         {{"step 0", 0, 0, 0, {COUNT, COUNT, COUNT}, DEV0, 1, 0, 0},
          {"step 1", 1, 0, 0, {FIN, ON, PAD}, DEV0, 4, 0, 0},
          {"UP", 1, 0, B_UP, {PAD, SOUND}, DEV1, 4, 1, 0},
          {"UP again", 1, 0, B_UP, {PAD, SOUND}, DEV0, 4, 0, 0},
          {"C confirms", 1, 0, B_C, {PAD, SOUND}, DEV0, 5, 0, 0}},
         0},
    };
    // Every case gets a new stepper, so neither the cursor nor a fade block leaks from one
    // sequence into the next.
    for (const run_case &rc : cases) {
        SCOPED_TRACE(rc.name);
        stepper s;
        s.f.put16(kesp_chk::SCREEN_STEP, 0);
        s.f.put16(kesp_chk::SCREEN_CHOICE, 0);
        s.run(kesp_chk::F_0606057E, rc.frames);
        EXPECT_EQ(s.f.get16(kesp_chk::SCREEN_CHOICE), rc.last_choice);
        expect_lines(s.f, {{L1, 160 - 80, 48, 0x06061046u},
                           {L2, 160 - 28, 96, 0x0606109Eu},
                           {L3, 160 - 36, 128, 0x060610BAu}});
        // Only the fade-in variable is checked for both cases, because the second one stops at
        // step 5, before the frame that would start the fade-out.
        EXPECT_EQ(s.f.get32(kesp_chk::FADE_IN_TASK), FADE_IN);
    }
}

// Covers the branch at the confirming button. With the cursor on 1 the machine goes from step 4 to
// 5 and shows the follow-up, which needs its own START; with the cursor on 0 it jumps from 4 to 7
// and starts the fade-out in the next frame.
TEST(KespChoice, NotEnoughSpaceSteps) {
    struct run_case {
        const char *name;
        uint8_t device;
        std::vector<frame> frames;
        bool follow_up;
    } cases[] = {
        {"the right-hand answer shows the follow-up, then START fades out",
         1,
         {{"step 0", 0, 0, 0, {}, RIGHT_ANS, 1, 1, 0},
          {"step 1 and the fade-in done", 1, 0, 0, {FIN, ON, PAD}, RIGHT_ANS, 4, 1, 0},
          {"START confirms the right-hand answer: the follow-up comes next",
           1,
           0,
           B_START,
           {PAD, SOUND},
           RIGHT_ANS,
           5,
           1,
           0},
          {"the follow-up's lines and START in one frame", 1, 0, B_START, {PAD}, NONE, 7, 1, 0},
          {"step 7 starts the fade-out", 1, 0, 0, {FOUT}, NONE, 8, 1, 0},
          {"fade-out done", 1, 1, 0, {OFF}, NONE, 9, 1, 1},
          {"step 9 only draws", 1, 1, B_START, {}, NONE, 9, 1, 0}},
         true},
        {"the follow-up waits for a new START",
         0,
         {{"step 0", 0, 0, 0, {}, RIGHT_ANS, 1, 1, 0},
          {"step 1 and the fade-in done", 1, 0, 0, {FIN, ON, PAD}, RIGHT_ANS, 4, 1, 0},
          {"A confirms", 1, 0, B_A, {PAD, SOUND}, RIGHT_ANS, 5, 1, 0},
          {"the follow-up without START", 1, 0, B_A, {PAD}, NONE, 6, 1, 0},
          {"START", 1, 0, B_START, {PAD}, NONE, 7, 1, 0}},
         true},
        {"the left-hand answer fades out at once",
         0,
         {{"step 0", 0, 0, 0, {}, RIGHT_ANS, 1, 1, 0},
          {"step 1", 0, 0, 0, {FIN, ON}, RIGHT_ANS, 2, 1, 0},
          {"fade-in done", 1, 0, 0, {PAD}, RIGHT_ANS, 4, 1, 0},
          {"UP and START", 1, 0, B_UP | B_START, {PAD, SOUND, SOUND}, LEFT_ANS, 7, 0, 0},
          {"step 7", 1, 0, 0, {FOUT}, LEFT_ANS, 8, 0, 0},
          {"fade-out done", 1, 1, 0, {OFF}, LEFT_ANS, 9, 0, 1},
          {"a step past the table only draws", 1, 1, 0, {}, LEFT_ANS, 9, 0, 0}},
         false},
    };
    for (const run_case &rc : cases) {
        SCOPED_TRACE(rc.name);
        stepper s;
        s.f.put16(kesp_chk::SCREEN_STEP, 0);
        // The cursor starts on the right-hand answer, so a confirm without any direction leads to
        // the follow-up.
        s.f.put16(kesp_chk::SCREEN_CHOICE, 1);
        // A value that is neither 0 nor 1, so the mode checked after the run must have been
        // written by the steps: 0 while the question is shown and 1 once the follow-up has
        // replaced it.
        s.f.put16(kesp_chk::MESSAGE_MODE, 0x55);
        s.f.put8(kesp_chk::SCREEN_DEVICE, rc.device);
        s.run(kesp_chk::F_06060908, rc.frames);
        EXPECT_EQ(s.f.get16(kesp_chk::MESSAGE_MODE), rc.follow_up ? 1u : 0u);
        // The follow-up reuses the same three line records, so after it has appeared the
        // question's texts are overwritten. Only the second of its lines depends on the device.
        if (rc.follow_up)
            expect_lines(s.f, {{L1, 24, 32, 0x06061210u},
                               {L2, 24, 80, rc.device ? 0x06061700u : 0x06061600u},
                               {L3, 24, 144, 0x06060FC0u}});
        else
            expect_lines(
                s.f, {{L1, 64, 32, 0x060610DCu}, {L2, 96, 144, 0x06061202u}, {L3, 184, 144, 0x0606120Au}});
        // The fade-out starts in step 7, which moves on to 8. The case that ends at 7 has not
        // started it yet, so its variable has nothing to compare.
        if (rc.frames.back().step_after >= 8) {
            EXPECT_EQ(s.f.get32(kesp_chk::FADE_OUT_TASK), FADE_OUT);
        }
    }
    {
        SCOPED_TRACE("step 10 only draws");
        stepper s;
        s.f.put16(kesp_chk::SCREEN_STEP, 10);
        s.f.put16(kesp_chk::SCREEN_CHOICE, 0);
        // Mode 1 suppresses the highlight, which is why NONE is expected although the cursor is on
        // 0. START goes unnoticed because step 10 makes no pad call.
        s.f.put16(kesp_chk::MESSAGE_MODE, 1);
        s.run(kesp_chk::F_06060908, {{"step 10", 1, 1, B_START, {}, NONE, 10, 0, 0}});
    }
}

// The frame loop: the set-up once with the cursor's start, frames until the per-frame step is done
// (the result is then the cursor, even after a reset in that frame) or after the reset frame (-1).
TEST(KespChoice, FrameLoop) {
    struct screen {
        const char *name;
        // The test runs entry for real but replaces per_frame by a stub, so it covers the set-up
        // and the loop without the step machine.
        uint32_t entry, per_frame;
        uint16_t cursor;
        // True if the entry keeps its argument as the device number; otherwise SCREEN_DEVICE must
        // stay as it was.
        bool device;
    } screens[] = {{"device choice", 0x06060458u, 0x0606057Eu, 0, false},
                   {"not enough space", 0x060607F0u, 0x06060908u, 1, true}};
    for (const screen &sc : screens) {
        SCOPED_TRACE(sc.name);
        // The set-up's calls in order. The last one, F_060043DC, also ends each frame that runs to
        // completion, so it appears again in the loop's part of the expected list.
        const uint32_t SETUP[] = {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_060062C0,
                                  k0::F_0600A048, k0::F_06007128, k0::F_06006314, k0::F_060043DC};
        struct loop_case {
            const char *name;
            // Frame numbers count from 1, and 0 means that the event never happens; frames is how
            // many the loop should run.
            int done_at, reset_at, frames;
            uint16_t choice;  // the cursor when the step reports done
            uint32_t r0;
        } cases[] = {{"done on frame 3 with the cursor on 1", 3, 0, 3, 1, 1},
                     {"done on frame 1 with the cursor on 0", 1, 0, 1, 0, 0},
                     {"reset on frame 2", 0, 2, 2, 1, 0xFFFFFFFFu},
                     {"reset and done in one frame", 2, 2, 2, 1, 1}};
        for (const loop_case &lc : cases) {
            SCOPED_TRACE(lc.name);
            guest_fixture f(&kesp_chk_module);
            for (uint32_t a : SETUP) f.stub(a);
            // Replaces the plain stub from the line above and leaves R4 at zero. The device number
            // arrives in R4, so the entry can't pick it up from R4 as this call leaves it.
            f.stub(k0::F_0600938C, [](sh2_ctx &c) { c.r[4] = 0; });
            // The reset poll is the first call of a frame and advances this counter; the per-frame
            // stub then compares the same number with done_at.
            int frame = 0;
            f.put16(kesp_chk::SCREEN_CHOICE, 0x55);
            f.put16(kesp_chk::SCREEN_STEP, 0x55);
            f.stub(k0::F_06007FF4, [&](sh2_ctx &c) {
                // Nothing advances the step here, since the step machine is a stub. Zero at every
                // poll means that the set-up cleared the 0x55 and the loop left the word alone.
                EXPECT_EQ(f.get16(kesp_chk::SCREEN_STEP), 0u);
                if (frame == 0) {
                    EXPECT_EQ(f.get16(kesp_chk::SCREEN_CHOICE), sc.cursor);
                    EXPECT_EQ(f.get16(kesp_chk::SCREEN_RESULT), 0u);
                }
                // The increment comes first, so the first poll compares 1 with reset_at, and a
                // reset_at of 0 can never match.
                c.r[0] = ++frame == lc.reset_at;
            });
            f.put8(kesp_chk::SCREEN_DEVICE, 0x55);
            f.stub(sc.per_frame, [&](sh2_ctx &c) {
                c.r[0] = frame == lc.done_at;
                // The cursor moves at the very end, so the loop has to read it after the step
                // reports done. For the device choice it starts at 0 and becomes 1, and a loop
                // that kept the start value would return 0.
                if (c.r[0]) f.put16(kesp_chk::SCREEN_CHOICE, lc.choice);
            });
            f.stub(k0::F_06006276);
            f.stub(k0::F_0600D730);
            f.stub(k0::F_060071D4);
            f.stub(k0::F_0600413A);
            // Only the low byte, 1, belongs in SCREEN_DEVICE.
            f.c.r[4] = 0x101;
            f.run(sc.entry);
            std::vector<uint32_t> want(std::begin(SETUP), std::end(SETUP));
            for (int n = 1; n <= lc.frames; ++n) {
                want.push_back(k0::F_06007FF4);
                // A reset adds this call but doesn't cut the frame short: the per-frame step still
                // runs, and unless it reports done, so do the three calls that close the frame.
                if (n == lc.reset_at) want.push_back(k0::F_06006276);
                want.push_back(sc.per_frame);
                if (n == lc.done_at) break;
                for (uint32_t a : {k0::F_0600D730, k0::F_060071D4, k0::F_060043DC}) want.push_back(a);
            }
            want.push_back(k0::F_0600413A);
            EXPECT_EQ(addrs(f), want);
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(lc.r0));
            // The result variable is 16 bits wide, so the -1 of a reset is 0xFFFFFFFF in R0 and
            // 0xFFFF here.
            EXPECT_EQ(f.get16(kesp_chk::SCREEN_RESULT), lc.r0 & 0xFFFF);
            EXPECT_EQ(f.get8(kesp_chk::SCREEN_DEVICE), sc.device ? 1u : 0x55u);
            if (sc.device) {
                // Index 7 is the eighth and last set-up call. The return address recorded with it
                // is the point at which the next test enters the screen.
                ASSERT_GT(f.calls.size(), 7u);
                EXPECT_EQ(gt_hex(f.calls[7].pr), gt_hex(0x06060844u))
                    << "the set-up's frame end returns there";
            }
        }
    }
}

// Entered at the not-enough-space screen's return from the set-up's frame end (a set-up callee that
// came back through the interpreter): the screen goes on with its cursor and loop from there.
TEST(KespChoice, NotEnoughSpaceFromTheSetUpsFrameEnd) {
    // The stack is built as the entry would have left it, with the caller's R14 pushed first and
    // the return address on top.
    guest_fixture f(&kesp_chk_module);
    f.push_arg(0x11111111u);  // R14 of the caller
    f.push_arg(SH2_SENTINEL_PR);
    // PR and R14 hold junk on purpose: the screen must return through the pushed address and
    // restore R14 from the stack.
    f.c.pr = 0x12345678u;
    f.c.r[14] = 0x77;
    // The stubs never touch the cursor, so the final R0 of 1 proves that its start value is set
    // after this return point and not before it.
    f.put16(kesp_chk::SCREEN_CHOICE, 0x55);
    f.stub_ret(k0::F_06007FF4, 0);
    f.stub_ret(kesp_chk::F_06060908, 1);
    f.stub(k0::F_0600413A);
    EXPECT_EQ(gt_hex(f.run_raw(0x06060844u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(addrs(f), (std::vector<uint32_t>{k0::F_06007FF4, kesp_chk::F_06060908, k0::F_0600413A}));
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.c.r[14], 0x11111111u);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
}

// The entries inside the per-frame steps (returns of a call that came back through the interpreter,
// and the drawing): each goes on from its point with the frame as the step built it and pops it.
TEST(KespChoice, EntriesInsideTheSteps) {
    // Differs from both blocks the stubs return, so finding it in a fade variable shows that the
    // value came from R0 at the entry and not from a new fade start.
    constexpr uint32_t BLOCK = 0x060C2000u;
    struct mid_case {
        const char *name;
        uint32_t entry;
        uint16_t step, choice, mode;
        uint8_t done;                 // byte +8 of the fade block in R0
        std::vector<uint32_t> calls;  // the whole rest of the frame
        uint16_t step_after;
        uint32_t in_task;  // the variable that gets R0, 0 = none
        uint32_t r0;
    } cases[] = {
        {"device choice: the confirming sound's return",
         0x060606F4u,
         4,
         1,
         0,
         0,
         {RECT, BOX, TEXT, TEXT, TEXT},
         5,
         0,
         0},
        {"no space: the fade-in start's return, fade running",
         0x060609EEu,
         1,
         1,
         0,
         0,
         {ON, RECT, BOX, TEXT, TEXT, TEXT},
         2,
         kesp_chk::FADE_IN_TASK,
         0},
        {"no space: the fade-in start's return, fade done",
         0x060609EEu,
         1,
         1,
         0,
         1,
         {ON, PAD, RECT, BOX, TEXT, TEXT, TEXT},
         4,
         kesp_chk::FADE_IN_TASK,
         0},
        {"no space: the confirming sound's return, right-hand answer",
         0x06060A58u,
         4,
         1,
         0,
         0,
         {RECT, BOX, TEXT, TEXT, TEXT},
         5,
         0,
         0},
        {"no space: the confirming sound's return, left-hand answer",
         0x06060A58u,
         4,
         0,
         0,
         0,
         {RECT, BOX, TEXT, TEXT, TEXT},
         7,
         0,
         0},
        {"no space: the fade-out start's return, fade done",
         0x06060A78u,
         7,
         1,
         1,
         1,
         {OFF, BOX, TEXT, TEXT, TEXT},
         9,
         kesp_chk::FADE_OUT_TASK,
         1},
        {"no space: the drawing, asking", 0x06060B1Cu, 4, 0, 0, 0, {RECT, BOX, TEXT, TEXT, TEXT}, 4, 0, 0},
        {"no space: the drawing, the follow-up", 0x06060B1Cu, 6, 1, 1, 0, {BOX, TEXT, TEXT, TEXT}, 6, 0, 0},
        {"no space: the last two lines", 0x06060B7Au, 6, 1, 1, 0, {TEXT, TEXT}, 6, 0, 0},
        {"invalid data: the drawing", 0x06060CFEu, 7, 0, 0, 0, {BOX, TEXT, TEXT, TEXT}, 7, 0, 0},
        {"invalid data: the fade-in start's return",
         0x06060DA8u,
         1,
         0,
         0,
         0,
         {ON, BOX, TEXT, TEXT, TEXT},
         2,
         kesp_chk::FADE_IN_TASK,
         0},
        {"invalid data: the fade-out start's return",
         0x06060DFEu,
         5,
         0,
         0,
         1,
         {OFF, BOX, TEXT, TEXT, TEXT},
         7,
         kesp_chk::FADE_OUT_TASK,
         1},
    };
    for (const mid_case &mc : cases) {
        SCOPED_TRACE(mc.name);
        stepper s;
        guest_fixture &f = s.f;
        f.put16(kesp_chk::SCREEN_STEP, mc.step);
        f.put16(kesp_chk::SCREEN_CHOICE, mc.choice);
        f.put16(kesp_chk::MESSAGE_MODE, mc.mode);
        f.put8(BLOCK + 8, mc.done);
        // This block reads as complete even where BLOCK does not. The case with the fade running
        // must still stop at step 2, which it does only if the wait looks at the block from R0.
        f.put8(FADE_IN + 8, 1);
        // The saves in push order are R14, R13, R12 and the return address, each with a
        // recognisable value. The rectangle's eight bytes go below them, and all 24 bytes must be
        // gone at the end.
        for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, 0x0C0C0C0Cu, SH2_SENTINEL_PR}) f.push_arg(v);
        f.c.r[15] -= 8;
        // The entries skip the step's opening instructions, so the registers those would have
        // loaded are set by hand: the step word's address, a result of 0 and the address of the
        // text lines.
        f.c.r[14] = kesp_chk::SCREEN_STEP;
        f.c.r[13] = 0;
        f.c.r[12] = kesp_chk::TEXT_LINES;
        f.c.r[0] = BLOCK;
        f.c.pr = 0x0BADBADu;
        EXPECT_EQ(gt_hex(f.run_raw(mc.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(addrs(f), mc.calls);
        EXPECT_EQ(f.get16(kesp_chk::SCREEN_STEP), mc.step_after);
        if (mc.in_task) {
            EXPECT_EQ(f.get32(mc.in_task), BLOCK);
        }
        EXPECT_EQ(f.c.r[0], mc.r0);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x0E0E0E0Eu));
        EXPECT_EQ(gt_hex(f.c.r[12]), gt_hex(0x0C0C0C0Cu));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        std::vector<uint32_t> lines;
        for (const call_rec &r : f.calls)
            if (r.addr == TEXT) lines.push_back(r.r[4]);
        std::vector<uint32_t> want_lines{L1, L2, L3};
        // An entry partway through the drawing has lost its first lines. With two TEXT calls, 3 -
        // 2 = 1 element is dropped and L2, L3 remain.
        want_lines.erase(want_lines.begin(), want_lines.begin() + (3 - lines.size()));
        EXPECT_EQ(lines, want_lines);
    }
}

}  // namespace
