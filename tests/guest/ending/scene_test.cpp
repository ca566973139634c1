// The variants' scene scripts, one call per frame against recorded services: the order of what each
// scene does (music, captions, fades, tasks, staff roll, final fade), the difficulty branch, the
// alternate caption, and the frames between the script's waits and its next steps.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "guest/ending/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "quick_run.h"

namespace {

// Runs the ending's scene scripts frame by frame with the routines they call replaced by stubs
// that log an event and hand out fake task blocks. After each script call the harness sets the
// done bytes due in that frame, which is how fades and tasks appear to finish. The tests then
// compare the order of the events, the frame distances between two of them, and the behaviour at
// state 0 and past the last state. Event frames are only meaningful if `frame` advances once per
// script call, as run() does.
constexpr uint32_t BLOCKS = 0x060C8000u;

struct event {
    int frame;
    std::string what;
};

// One scene's script over frames. Fades finish 256 / step frames after their start (the done byte is
// seen by the script in the frame after); scene tasks report arrival after `arrive` frames; a posted
// caption runs for 40 frames.
struct scene_run {
    // The stubs installed by the constructor capture `this`, so a scene_run must stay where it was
    // built and not be copied or moved.
    guest_fixture f{&ending_module};
    int frame = 0;
    // Address of the next block to hand out. While it still equals BLOCKS no task or fade has been
    // started, which the epilogue test relies on.
    uint32_t next_block = BLOCKS;
    std::vector<event> events;
    struct pending {
        uint32_t block;
        int at;
    };
    // Blocks whose done byte is still to be set, with the frame after whose script call that
    // happens. Entries are not removed; each matches one frame only.
    std::vector<pending> done_at;
    // A handler that is not listed never reports arrival, so a script that waited for it would run
    // into the frame limit.
    std::map<uint32_t, int> arrive;  // handler -> frames to its done byte
    int caption_until = 0;
    // Hook for state that the script changes without calling a stub. It runs before each logged
    // event and after each script call that does not end the script.
    std::function<void()> watch = [] {};
    std::vector<uint32_t> sizes;  // the byte sizes of the tasks started

    void log(const std::string &s) {
        // Called before the push, so a change made earlier in the same frame lands ahead of the
        // event now being logged.
        watch();
        events.push_back({frame, s});
    }
    uint32_t block(int done_after) {
        const uint32_t b = next_block;
        next_block += 0x400;
        // With done_after 0 the block is handed out but its done byte is never set.
        if (done_after > 0) done_at.push_back({b, frame + done_after});
        return b;
    }
    scene_run() {
        // Turns a byte size into units of 128, rounded up: 32 gives 1 and 1056 gives 9. The raw
        // size is kept for the epilogue test.
        f.stub(k0::F_060094F4, [this](sh2_ctx &c) {
            sizes.push_back(c.r[4]);
            c.r[0] = (c.r[4] + 127) / 128;
        });
        // r7 holds the task's handler, which names the event and looks up the arrival time. The
        // block goes back in r0, where the script later reads the done byte at +8.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            log("task " + gt_hex(c.r[7]));
            auto a = arrive.find(c.r[7]);
            c.r[0] = block(a == arrive.end() ? 0 : a->second);
        });
        struct fade {
            uint32_t addr;
            const char *name;
        } fades[] = {{k0::F_06009AE2, "fade in"},         {k0::F_06009B1C, "fade out"},
                     {k0::F_06009B70, "final fade"},      {ending::F_06060128, "palette in"},
                     {ending::F_06060152, "palette out"}, {k0::F_06009BAA, "music in"}};
        for (const fade &fd : fades) {
            // Copied into the lambda because the stub is called long after this loop and its table
            // are gone.
            const std::string name = fd.name;
            f.stub(fd.addr, [this, name](sh2_ctx &c) {
                log(name + " " + std::to_string(c.r[4]));
                // r4 is the step: 4 takes 64 frames, 1 takes 256. A fade started in frame 10 with
                // step 4 gets its done byte after the call of frame 74, and the script sees it in
                // frame 75.
                c.r[0] = block(256 / (int)c.r[4]);
            });
        }
        f.stub(ending::F_060604B4, [this](sh2_ctx &c) {
            log("caption " + std::to_string(c.r[4]));
            // Posted in frame 10, a caption reads as running up to frame 49 and as finished from
            // frame 50.
            caption_until = frame + 40;
        });
        f.stub(ending::F_06060514, [this](sh2_ctx &c) { c.r[0] = frame < caption_until ? 1 : 0; });
        // Returns its argument unchanged, so the address logged by the "captions" event is the one
        // the script passed in here.
        f.stub(ending::F_060603B4, [this](sh2_ctx &c) { c.r[0] = c.r[4]; });
        // Not logged, only checked: the script has to pass the pointer stored at GLYPH_TABLE, not
        // the address of that variable.
        f.stub(ending::F_060603AE, [this](sh2_ctx &c) { EXPECT_EQ(c.r[4], f.get32(k0::GLYPH_TABLE)); });
        f.stub(ending::F_060603A8, [this](sh2_ctx &c) { log("captions " + gt_hex(c.r[4])); });
        f.stub(k0::F_06008714,
               [this](sh2_ctx &c) { log("cdda " + std::to_string(c.r[4]) + "/" + std::to_string(c.r[5])); });
        f.stub(k0::F_060087F4, [this](sh2_ctx &c) {
            log("cdda " + std::to_string(c.r[4]) + "/" + std::to_string(c.r[5]) + " at " +
                std::to_string(c.r[6]));
        });
        f.stub(k0::F_0600626A, [this](sh2_ctx &) { log("display on"); });
        f.stub(k0::F_06006314, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], f.get32(k0::BACK_TABLE_PTR));
            log("back " + gt_hex(c.r[5]));
        });
        f.stub(k0::F_06006276, [this](sh2_ctx &) { log("display off"); });
        // A non-zero pointer, so that the glyph table check cannot pass on an argument left at 0.
        f.put32(k0::GLYPH_TABLE, 0x06050000u);
    }
    // Runs the script until it returns 1 (or a frame limit); the frame that returns 1 is logged "end".
    void run(uint32_t script, int limit = 20000) {
        // Frames count from 1, which leaves -1 from at() distinct from any real frame.
        for (frame = 1; frame <= limit; ++frame) {
            // Only the first frame pays for the checked run; a scene lasts thousands of frames.
            quick_run(f, script, frame == 1);
            // Only the low halfword of r0 is compared, so leftovers in the upper half do not
            // matter.
            if ((f.c.r[0] & 0xFFFF) == 1) {
                log("end");
                return;
            }
            watch();
            // Done bytes are set after the script's call, so it sees them one frame later. This is
            // the + 1 in the expected frame counts below.
            for (const pending &p : done_at)
                if (p.at == frame) f.put8(p.block + 8, 1);
        }
        ADD_FAILURE() << "the script did not end";
    }
    std::vector<std::string> sequence() const {
        std::vector<std::string> s;
        for (const event &e : events) s.push_back(e.what);
        return s;
    }
    // Frame of the nth event with this text, counting from 0, or -1 if there are too few. nth goes
    // down only on a match, since && skips the decrement for other events.
    int at(const std::string &what, int nth = 0) const {
        for (const event &e : events)
            if (e.what == what && nth-- == 0) return e.frame;
        return -1;
    }
};

// alternate_at is the address of the byte that picks the alternate caption; 0 means the script has
// none and nothing is written.
struct scene_case {
    const char *name;
    uint32_t script, alternate_at;
    uint8_t alternate, difficulty;
    std::map<uint32_t, int> arrive;
    std::vector<std::string> sequence;
};

const std::string ROLL = "task " + gt_hex(ending::F_06060FA4);
const std::string WINDOW = "task " + gt_hex(ending::F_06060528);
std::string task(uint32_t h) {
    return "task " + gt_hex(h);
}

TEST(EndingScenes, Sequences) {
    // At difficulty 2 the roll and a palette fade-out come before the closing steps; at 0 and 1
    // the scene goes straight to the final fade.
    const std::vector<std::string> roll_tail = {ROLL, "palette out 1", "final fade 2", "display off", "end"};
    auto with_roll = [&](std::vector<std::string> head) {
        head.insert(head.end(), roll_tail.begin(), roll_tail.end());
        return head;
    };
    auto without_roll = [](std::vector<std::string> head) {
        head.insert(head.end(), {"final fade 2", "display off", "end"});
        return head;
    };
    const std::vector<std::string> v0 = {WINDOW,
                                         "captions 0606A508",
                                         "cdda 14/15 at 6080",
                                         "music in 2",
                                         "caption 1",
                                         "display on",
                                         "palette in 1",
                                         task(ending::F_06061C60),
                                         task(ending::F_06061CD8)};
    const std::vector<std::string> v1 = {"cdda 22/15",
                                         "palette in 1",
                                         "display on",
                                         task(ending::F_060621FA),
                                         task(ending::F_0606217C),
                                         task(ending::F_0606224A),
                                         task(ending::F_06062300),
                                         task(ending::F_060623D0)};
    // The two variants share one script and differ only in their last caption, 3 or 4.
    auto v23 = [](const char *caption) {
        return std::vector<std::string>{WINDOW,
                                        "captions 0606AB28",
                                        "cdda 22/15",
                                        "caption 1",
                                        "display on",
                                        "palette in 1",
                                        task(ending::F_0606295C),
                                        task(ending::F_060629D4),
                                        "caption 2",
                                        caption};
    };
    const std::vector<std::string> v4 = {"cdda 14/15 at 6080",     "music in 2",
                                         "palette in 1",           "display on",
                                         task(ending::F_06062E72), task(ending::F_06062EEC)};
    // Here too one script serves two variants, ending on caption 2 or 3.
    auto v56 = [](const char *caption) {
        return std::vector<std::string>{WINDOW,
                                        "captions 0606B08C",
                                        "cdda 14/15 at 6080",
                                        "music in 2",
                                        "caption 1",
                                        "display on",
                                        "palette in 1",
                                        task(ending::F_06063472),
                                        task(ending::F_060633FC),
                                        task(ending::F_060634C2),
                                        caption};
    };
    // The tasks left out, such as variant 1's pictures, never report arrival. A script that still
    // reaches its end does not wait for them.
    const std::map<uint32_t, int> arrive = {{ending::F_06061CD8, 300}, {ending::F_06061C60, 600},
                                            {ending::F_0606217C, 300}, {ending::F_060629D4, 300},
                                            {ending::F_06062EEC, 300}, {ending::F_060633FC, 300},
                                            {ending::F_06060FA4, 200}};
    const scene_case cases[] = {
        {"variant 0, difficulty 0", ending::F_060619B0, 0, 0, 0, arrive, without_roll(v0)},
        {"variant 0, difficulty 2", ending::F_060619B0, 0, 0, 2, arrive, with_roll(v0)},
        {"variant 1, difficulty 1", ending::F_06061EF8, 0, 0, 1, arrive, without_roll(v1)},
        {"variant 1, difficulty 2", ending::F_06061EF8, 0, 0, 2, arrive, with_roll(v1)},
        {"variant 2, difficulty 0", ending::F_06062680, ending::V23_ALTERNATE, 0, 0, arrive,
         without_roll(v23("caption 3"))},
        {"variant 3, difficulty 2", ending::F_06062680, ending::V23_ALTERNATE, 1, 2, arrive,
         with_roll(v23("caption 4"))},
        {"variant 4, difficulty 0", ending::F_06062C14, 0, 0, 0, arrive, without_roll(v4)},
        {"variant 4, difficulty 2", ending::F_06062C14, 0, 0, 2, arrive, with_roll(v4)},
        {"variant 5, difficulty 0", ending::F_06063124, ending::V56_ALTERNATE, 0, 0, arrive,
         without_roll(v56("caption 2"))},
        {"variant 6, difficulty 2", ending::F_06063124, ending::V56_ALTERNATE, 1, 2, arrive,
         with_roll(v56("caption 3"))},
    };
    for (const scene_case &sc : cases) {
        SCOPED_TRACE(sc.name);
        scene_run s;
        // Must be in place before run(), because a task's arrival is scheduled at the moment it is
        // started.
        s.arrive = sc.arrive;
        s.f.put8(k0::DIFFICULTY, sc.difficulty);
        if (sc.alternate_at) s.f.put8(sc.alternate_at, sc.alternate);
        s.run(sc.script);
        EXPECT_EQ(s.sequence(), sc.sequence);
        // After its end the script keeps returning 1 or does nothing more.
        s.events.clear();
        // The extra call belongs to the frame after the end, and the caption stub compares against
        // this count.
        ++s.frame;
        // Calls the fixture directly: scene_run::run would restart the frame count and log "end"
        // itself, so the event list could not stay empty.
        s.f.run(sc.script);
        EXPECT_TRUE(s.events.empty());
    }
}

// The frames between a scene's steps: countdowns of n let the next step run n frames later; the roll's
// hold starts only once the roll is done.
TEST(EndingScenes, Timing) {
    // `from` and `to` name events as logged, and `frames` is the distance between their first
    // occurrences. The sums keep their parts apart: variant 0's palette fade-out comes 1024 frames
    // after the roll starts, is seen done 257 later, and the hold adds 256, giving 1537. With a
    // roll of 2000 frames the hold waits for it instead: 2000 + 1 + 256 = 2257.
    struct timing_case {
        const char *name;
        uint32_t script;
        const char *from, *to;
        int roll;  // frames to the roll's done byte
        int frames;
    } cases[] = {
        {"variant 0: the layers 256 frames after caption 1", ending::F_060619B0, "caption 1", "palette in 1",
         200, 256},
        {"variant 0: the roll 256 frames after layer 1 is seen in place", ending::F_060619B0, "task 06061CD8",
         "task 06060FA4", 200, 300 + 2 + 256},
        {"variant 0: the palette fade-out 1024 frames after the roll", ending::F_060619B0, "task 06060FA4",
         "palette out 1", 200, 1024},
        {"variant 0: the final fade 256 frames after the palette fade-out", ending::F_060619B0,
         "task 06060FA4", "final fade 2", 200, 1024 + 257 + 256},
        {"variant 0: the final fade 256 frames after a late roll", ending::F_060619B0, "task 06060FA4",
         "final fade 2", 2000, 2000 + 1 + 256},
        {"variant 1: the roll 256 frames after layer 1", ending::F_06061EF8, "task 0606217C", "task 06060FA4",
         200, 300 + 2 + 256},
        {"variant 1: the final fade after a late roll", ending::F_06061EF8, "task 06060FA4", "final fade 2",
         2000, 2000 + 1 + 256},
        {"variants 2 and 3: caption 2 once the fade-in is done", ending::F_06062680, "palette in 1",
         "caption 2", 200, 257},
        {"variants 2 and 3: the final fade after a late roll", ending::F_06062680, "task 06060FA4",
         "final fade 2", 2000, 2000 + 1 + 256},
        {"variant 4: the slide 256 frames after the fade-in is seen, the roll 256 after it",
         ending::F_06062C14, "palette in 1", "task 06060FA4", 200, 257 + 256 + 1 + 256},
        {"variant 4: the final fade after a late roll", ending::F_06062C14, "task 06060FA4", "final fade 2",
         2000, 2000 + 1 + 256},
        {"variants 5 and 6: caption 2 32 frames after the fade-in starts", ending::F_06063124, "palette in 1",
         "caption 2", 200, 32},
        {"variants 5 and 6: the final fade after a late roll", ending::F_06063124, "task 06060FA4",
         "final fade 2", 2000, 2000 + 1 + 256},
    };
    for (const timing_case &tc : cases) {
        SCOPED_TRACE(tc.name);
        scene_run s;
        // Variant 4's slide arrives 300 frames after its start, yet the roll is expected 257 after
        // it: that script counts frames and does not wait for the arrival.
        s.arrive = {{ending::F_06061CD8, 300},    {ending::F_06061C60, 600}, {ending::F_0606217C, 300},
                    {ending::F_060629D4, 300},    {ending::F_06062EEC, 300}, {ending::F_060633FC, 300},
                    {ending::F_06060FA4, tc.roll}};
        // Difficulty 2, because the roll and the steps measured from it exist only there.
        s.f.put8(k0::DIFFICULTY, 2);
        s.run(tc.script);
        const int from = s.at(tc.from), to = s.at(tc.to);
        // A missing event gives -1. Without these checks two missing events would have distance 0,
        // and a single one a misleading number.
        ASSERT_GT(from, 0);
        ASSERT_GT(to, 0);
        EXPECT_EQ(to - from, tc.frames);
    }
}

// The epilogue's script: its pages, fades and music in order, by difficulty, and the holds.
TEST(EndingEpilogue, Script) {
    // The "page" entries come from the watch hook, not from a stub. "page 00000000" is the script
    // clearing the text before it starts the closing text.
    const std::vector<std::string> full = {task(ending::F_060617BA),
                                           "cdda 11/0",
                                           "page 06066A58",
                                           "fade in 4",
                                           "display on",
                                           "fade out 4",
                                           "page 06066A98",
                                           "fade in 4",
                                           "fade out 4",
                                           "page 06066B20",
                                           "fade in 4",
                                           "fade out 4",
                                           "page 06066BAA",
                                           "fade in 4",
                                           "fade out 4",
                                           "page 00000000",
                                           task(ending::F_060616BC),
                                           "fade in 16",
                                           "fade out 16",
                                           "page 06069E1C",
                                           "fade in 4",
                                           "fade out 4",
                                           "page 06069E8A",
                                           "fade in 4",
                                           "final fade 2",
                                           "page 06069F08",
                                           "back 00007C00",
                                           "fade in 4",
                                           "display on",
                                           "final fade 4",
                                           "display off",
                                           "end"};
    // The last eight steps without the pages before them; the page task is started all the same,
    // but no music.
    const std::vector<std::string> hard = {task(ending::F_060617BA),
                                           "page 06069F08",
                                           "back 00007C00",
                                           "fade in 4",
                                           "display on",
                                           "final fade 4",
                                           "display off",
                                           "end"};
    struct epi_case {
        const char *name;
        uint8_t difficulty;
        std::vector<std::string> sequence;
    } cases[] = {{"difficulty 0: every page", 0, full}, {"difficulty 2: the final page only", 2, hard}};
    for (const epi_case &ec : cases) {
        SCOPED_TRACE(ec.name);
        scene_run s;
        // Only the closing text reports arrival. The page task must not be listed: its long at +8
        // is the string pointer, and a done byte would overwrite the pointer's top byte.
        s.arrive = {{ending::F_060616BC, 300}};
        s.f.put8(k0::DIFFICULTY, ec.difficulty);
        // Gives the "back" stub a distinct value to compare r4 with.
        s.f.put32(k0::BACK_TABLE_PTR, 0x25E7FFFEu);
        // The page task is the first block; a new string there is logged before the next event.
        uint32_t shown = 0;
        // Logs a string once, when it differs from the one last seen. `shown` starts at 0, so an
        // empty page is logged only after a real one.
        s.watch = [&] {
            const uint32_t p = s.f.get32(BLOCKS + 8);
            // Before the first block is handed out, the long at BLOCKS + 8 belongs to no task.
            if (s.next_block != BLOCKS && p != shown) {
                shown = p;
                s.events.push_back({s.frame, "page " + gt_hex(p)});
            }
        };
        s.run(ending::F_060611BC);
        EXPECT_EQ(s.sequence(), ec.sequence);
        // 32 bytes for the page task and 1056 for the closing text, which difficulty 2 never
        // starts.
        const std::vector<uint32_t> sizes =
            ec.difficulty == 0 ? std::vector<uint32_t>{32, 1056} : std::vector<uint32_t>{32};
        EXPECT_EQ(s.sizes, sizes);
        if (ec.difficulty == 0) {
            // Held 384 from the frame the fade-in is seen done: the fade-out 385 frames later.
            EXPECT_EQ(s.at("fade out 4") - s.at("fade in 4"), 64 + 1 + 385);
            // The second page is held 64 frames less than the first.
            EXPECT_EQ(s.at("fade out 4", 1) - s.at("fade in 4", 1), 64 + 1 + 321);
            // The step 16 fade-in is over after 16 frames; it is the closing text's arrival after
            // 300 that releases the fade-out.
            EXPECT_EQ(s.at("fade out 16") - s.at("fade in 16"), 300 + 1);
            // A fade with step 2 takes 128 frames and is seen done one later; the last page's back
            // colour follows after 129 more.
            EXPECT_EQ(s.at("back 00007C00") - s.at("final fade 2"), 128 + 1 + 129);
        } else {
            // There is no fade to wait for at difficulty 2, so the distance is counted from the
            // page being set.
            EXPECT_EQ(s.at("back 00007C00") - s.at("page 06069F08"), 130);
        }
    }
}

// State 0 of each script stops the scene's motion; the scripts with a message window set it up there.
TEST(EndingScenes, StateZero) {
    struct zero_case {
        uint32_t script, flag;
        bool window;
    } cases[] = {{ending::F_060619B0, ending::V0_SCROLL_ON, true},
                 {ending::F_06061EF8, ending::V1_SCROLL_ON, false},
                 {ending::F_06062680, ending::V23_SLIDE_ON, true},
                 {ending::F_06062C14, ending::V4_SLIDE_ON, false},
                 {ending::F_06063124, ending::V56_MOVE_ON, true}};
    for (const zero_case &zc : cases) {
        SCOPED_TRACE(gt_hex(zc.script));
        scene_run s;
        // Set beforehand, so that the 0 expected below must have been written by the script.
        s.f.put16(zc.flag, 1);
        // run() is bypassed to make a single call, so the frame is set by hand.
        s.frame = 1;
        s.f.run(zc.script);
        EXPECT_EQ(s.f.c.r[0], 0u);
        EXPECT_EQ(s.f.get16(zc.flag), 0u);
        // Setting up the window is the only thing state 0 logs; the other two scripts must log
        // nothing.
        EXPECT_EQ(s.events.empty(), !zc.window);
    }
}

// A state past the script's last does nothing.
TEST(EndingScenes, StatesPastTheEnd) {
    struct past_case {
        uint32_t script, state, value;
    } cases[] = {{ending::F_060619B0, ending::V0_STATE, 18},  {ending::F_06061EF8, ending::V1_STATE, 16},
                 {ending::F_06062680, ending::V23_STATE, 20}, {ending::F_06062C14, ending::V4_STATE, 18},
                 {ending::F_06063124, ending::V56_STATE, 18}, {ending::F_060611BC, ending::EPI_STATE, 52}};
    for (const past_case &pc : cases) {
        SCOPED_TRACE(gt_hex(pc.script));
        // A plain fixture without stubs, since no service may be called here.
        guest_fixture f(&ending_module);
        // The state is written straight to the script's variable, which reaches it without playing
        // the scene.
        f.put16(pc.state, pc.value);
        f.run(pc.script);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_TRUE(f.calls.empty());
        // An empty list: the call may not change RAM, the state itself included.
        f.expect_ram_only({});
    }
}

}  // namespace
