// The serve routine: the chunk hand-out (one audio, one video per call), the start of playback after
// the preload chunks, the due frame by the movie clock, the pause countdown, the chaining point's
// silence tail and the end of a stream by movie time or audio position.
#include <gtest/gtest.h>

#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t H = demo::SLOT_TABLE + 12;
constexpr uint32_t S = 0x060A0000u;
constexpr uint32_t C = S + 56;
constexpr uint32_t HDR = 0x06068340u;

struct serve {
    // Every callee the tests look at is a stub, so only the serve routine's own decisions are
    // tested: whom it calls, in what order, and how it uses the results.
    guest_fixture f{&demo_module};
    uint32_t now = 0, audio_pos = 0;
    // Results of the audio and video hand-outs; -1 means the chunk was refused and must be offered
    // again.
    int32_t audio_r0 = 0, video_r0 = 0;
    std::vector<uint32_t> seq;  // callees in order
    serve(std::vector<bool> audio_chunks, uint32_t state) {
        f.put32(H, S);
        f.put32(S + 368, HDR);
        f.put32(HDR + 60, (uint32_t)audio_chunks.size());
        // The same longword that marks audio holds a video chunk's time stamp, here 100 per index.
        for (size_t k = 0; k < audio_chunks.size(); ++k)
            f.put32(HDR + 64 + 16 * (uint32_t)k + 8, audio_chunks[k] ? 0xFFFFFFFFu : 100 * (uint32_t)k);
        f.put32(C + 4, state);
        // No chunk index gets past this value, so the chaining point stays out of reach unless a
        // test lowers it.
        f.put32(C + 72, 0x7FFFFFFF);
        for (uint32_t a : {demo::F_06061CD4, demo::F_060620EE, demo::F_06061E52, demo::F_06061DF0,
                           demo::F_060625E4, demo::F_06062CFE, demo::F_060627E8, demo::F_060641D8})
            f.stub(a, [this, a](sh2_ctx &c) {
                seq.push_back(a);
                c.r[0] = 0;
            });
        // The start of playback has to move the state to 4 here, since the real routine is
        // replaced.
        f.stub(demo::F_06062390, [this](sh2_ctx &) {
            seq.push_back(demo::F_06062390);
            f.put32(C + 4, 4);
        });
        f.stub(demo::F_060628C6, [this](sh2_ctx &c) {
            seq.push_back(demo::F_060628C6);
            c.r[0] = (uint32_t)audio_r0;
        });
        f.stub(demo::F_06062ECE, [this](sh2_ctx &c) {
            seq.push_back(demo::F_06062ECE);
            c.r[0] = (uint32_t)video_r0;
        });
        // The clock is returned through the pointer in r5, and the audio position below through
        // r6.
        f.stub(demo::F_060636E8, [this](sh2_ctx &c) {
            seq.push_back(demo::F_060636E8);
            f.put32(c.r[5], now);
        });
        f.stub(demo::F_06063C82, [this](sh2_ctx &c) {
            seq.push_back(demo::F_06063C82);
            f.put32(c.r[6], audio_pos);
        });
    }
    void call() {
        // Cleared first, so the counts cover one call only.
        seq.clear();
        f.c.r[4] = H;
        f.run(0x06063210);
    }
    int count(uint32_t a) const {
        int n = 0;
        for (uint32_t s : seq) n += s == a;
        return n;
    }
};

TEST(DemoServe, PreloadNeedsTheAudioAndVideoPairFirst) {
    struct row {
        const char *name;
        std::vector<bool> chunks;
        int calls_to_start;
    };
    // A leading audio chunk brings the following video chunk along in the same call; the other two
    // orders start after a single chunk.
    const row rows[] = {
        {"audio then video: both handed out in one call", {true, false, true, false}, 1},
        {"video first: one chunk", {false, true, false}, 1},
        {"audio then audio: one chunk", {true, true, false}, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        serve t(r.chunks, 3);
        t.call();
        EXPECT_EQ(t.count(demo::F_06062390), r.calls_to_start);
        EXPECT_EQ(t.f.get32(C + 292), 1u);
    }
    {
        SCOPED_TRACE("audio then video with the video refused: no start");
        serve t({true, false}, 3);
        // The audio chunk is taken and the next index becomes 1, but the refused video holds back
        // the start. The second call offers chunk 1 again, and the index reaches 2.
        t.video_r0 = -1;
        t.call();
        EXPECT_EQ(t.f.get32(C + 12), 1u);
        EXPECT_EQ(t.count(demo::F_06062390), 0);
        t.video_r0 = 0;
        t.call();
        EXPECT_EQ(t.f.get32(C + 12), 2u);
        EXPECT_EQ(t.count(demo::F_06062390), 1);
    }
}

TEST(DemoServe, DueFrame) {
    struct row {
        const char *name;
        uint32_t state, stamp, now;
        int shown, stall;
    };
    // A frame is due once the clock has reached its stamp, equality included: 50 at 50 is shown,
    // 51 at 50 is a stall. While preloading, neither happens.
    const row rows[] = {
        {"playing, due", 4, 50, 50, 1, 0},
        {"playing, early: a stall", 4, 51, 50, 0, 1},
        {"preloading, due: not shown", 3, 50, 60, 0, 0},
        {"preloading, early: no stall", 3, 70, 60, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        serve t({false, false, false, false}, r.state);
        t.f.put32(C + 12, 1);
        t.f.put32(C + 32, 1);
        t.f.put32(C + 36, r.stamp);
        t.now = r.now;
        // Refusing video keeps the waiting frame and its stamp as set up here.
        t.video_r0 = -1;
        // Replaces the stub that would switch to state 4, so the preloading rows really stay in
        // state 3.
        t.f.stub(demo::F_06062390);  // stays in its state
        t.call();
        EXPECT_EQ(t.count(demo::F_060627E8), r.shown);
        EXPECT_EQ((int)t.f.get32(C + 296), r.stall);
    }
}

TEST(DemoServe, PauseCountdown) {
    serve t({false, false}, 4);
    t.f.put32(C + 56, 2);
    // Marks the frame on screen as a key frame, which lets the countdown run.
    t.f.put32(C + 24, 1);
    t.call();
    EXPECT_EQ(t.f.get32(C + 56), 1u);
    EXPECT_EQ(t.count(demo::F_06062ECE), 0);
    t.call();
    // The call that brings the countdown to 0 also calls F_06061E52, and still hands out no video.
    EXPECT_EQ(t.f.get32(C + 56), 0u);
    EXPECT_EQ(t.count(demo::F_06061E52), 1);
    EXPECT_EQ(t.count(demo::F_06062ECE), 0);
    // A non-key frame on screen: the countdown waits and chunks go on.
    serve u({false, false}, 4);
    u.f.put32(C + 56, 2);
    u.call();
    EXPECT_EQ(u.f.get32(C + 56), 2u);
    EXPECT_EQ(u.count(demo::F_06062ECE), 1);
}

TEST(DemoServe, ChainingPointWritesTheSilenceTail) {
    serve t({true, false, true, false}, 4);
    t.f.put32(C + 72, 2);
    // The next chunk is 3, just past the last audio index 2, so all audio has been handed out
    // although a video chunk remains.
    t.f.put32(C + 12, 3);
    t.call();
    EXPECT_EQ(t.count(demo::F_06062CFE), 1);
    EXPECT_EQ(t.seq[1], demo::F_06061DF0);  // the wait comes first
    // Without sound the chaining point is never reached.
    serve u({false, false}, 4);
    u.f.put32(C + 12, 1);
    u.call();
    EXPECT_EQ(u.count(demo::F_06062CFE), 0);
}

TEST(DemoServe, EndOfTheStream) {
    struct row {
        const char *name;
        uint32_t no_video, now, audio_pos;
        uint32_t state_after;
        int stops;
    };
    // With video the clock decides, at 100; audio-only streams go by the audio position, at 500,
    // and end even though the clock still reads 0. Both limits are inclusive.
    const row rows[] = {
        {"before the end time", 0, 99, 0, 4, 0},
        {"at the end time", 0, 100, 0, 5, 1},
        {"audio-only before the last sample", 1, 0, 499, 4, 0},
        {"audio-only at the last sample", 1, 0, 500, 5, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        serve t({false, true}, 4);
        // Both chunks are already handed out, so only the end condition is left to decide.
        t.f.put32(C + 12, 2);
        t.f.put32(C + 44, r.no_video);
        t.f.put32(C + 276, 100);
        t.f.put32(C + 152, 500);
        t.now = r.now;
        t.audio_pos = r.audio_pos;
        t.call();
        EXPECT_EQ(t.f.get32(C + 4), r.state_after);
        EXPECT_EQ(t.count(demo::F_060641D8), r.stops);
    }
}

TEST(DemoServe, StatesLeftAlone) {
    for (uint32_t state : {0u, 1u, 5u}) {
        SCOPED_TRACE(state);
        serve t({false}, state);
        t.call();
        // Even in these states the first callee runs and the call counter goes up, but no chunk is
        // touched.
        EXPECT_EQ(t.seq, std::vector<uint32_t>{demo::F_06061CD4});
        EXPECT_EQ(t.f.get32(C + 292), 1u);
    }
    serve t({false}, 2);
    // The parse reports that the header is not complete, in place of the default 0, which would
    // let the routine go on.
    t.f.stub_ret(demo::F_060620EE, 0xFFFFFFFFu);
    t.call();
    EXPECT_EQ(t.f.get32(C + 12), 0u);  // the header is not yet taken: nothing more
}

}  // namespace
