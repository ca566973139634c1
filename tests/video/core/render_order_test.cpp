// The renderer's frame order, seen through a recording backend and recording HD hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "video/video_fixture.h"

namespace {

// Checks which backend operations and HD hooks gfx_render calls, and in which order. The fakes
// append a string to this shared list on each recorded call and return whatever the variables
// below hold, so a test steers the renderer through those variables and the snapshot, then
// compares the list. The fixture installs the hooks and a one-sprite command list; each test
// selects the backend itself, and that choice makes the next completed frame count as a first
// frame. State carries over between frames in a test, so the order of its steps matters.
std::vector<std::string> g_calls;
// Nonzero drops the frame at once: nothing is called after begin_frame, not even end_frame.
int g_skip;        // begin_frame result
// Nonzero makes the renderer rebuild the sprite layer even when nothing else has changed.
int g_tex_begin;   // tex_begin result
// Nonzero leads to hd_bg and tex_bg_done; with 0 neither is called.
int g_bg_prepare;  // tex_bg_prepare result
int g_setup_result;
// Written only by b_sprite_pass, so after a frame that keeps its sprite layer it still holds the
// count of an earlier one.
int g_sprite_count;

void rec(const std::string &s) {
    g_calls.push_back(s);
}

// Records nothing, so the lists expected from gfx_init do not show this call.
int b_init(sdlx_window *, int) {
    return 0;
}
void b_shutdown(void) {
    rec("shutdown");
}
int b_set_targets(const gfx_view *v) {
    // The size and scale are part of the string, for example "set_targets 352x224@2", so comparing
    // lists also checks the target dimensions.
    rec("set_targets " + std::to_string(v->width) + "x" + std::to_string(v->height) + "@" +
        std::to_string(v->scale));
    return 0;
}
int b_begin_frame(void) {
    rec("begin_frame");
    return g_skip;
}
void b_upload(const gfx_snapshot *, int z) {
    // The suffix shows that the zfx1 data is uploaded too, which in these tests goes together with
    // a sprite rebuild.
    rec(z ? "upload+zfx1" : "upload");
}
void b_sprite_pass(const gfx_sprite_list *l) {
    g_sprite_count = l->count;
    rec("sprite_pass");
}
void b_compose_pass(const gfx_zfx2_params *) {
    rec("compose_pass");
}
void b_drawable_size(int *w, int *h) {
    *w = 640, *h = 480;
    rec("drawable_size");
}
void b_present_pass(int, int) {
    rec("present_pass");
}
void b_end_frame(void) {
    rec("end_frame");
}
void b_present(void) {
    rec("present");
}
int b_hd_setup(int layers) {
    rec("hd_setup " + std::to_string(layers));
    return g_setup_result;
}
void b_hd_frame(const gfx_hd_frame *) {
    rec("hd_frame");
}
// The 0 returned here reaches the hook as tex_bg_done 1, meaning the layers were taken.
int b_hd_bg(const gfx_hd_layers *) {
    rec("hd_bg");
    return 0;
}

// The initialisers are positional and must follow the member order of gfx_backend. The movie
// operations are among the null entries, and the movie test fills them in on a copy.
const gfx_backend recording = {"recording", b_init,        b_shutdown,     b_set_targets,   b_begin_frame,
                               b_upload,    b_sprite_pass, b_compose_pass, b_drawable_size, b_present_pass,
                               b_end_frame, b_present,     nullptr,        nullptr,         nullptr,
                               b_hd_setup,  b_hd_frame,    b_hd_bg,        nullptr,         nullptr};

uint32_t h_tex_init(void) {
    rec("tex_init");
    return 0;
}
int h_tex_backend_lost(void) {
    rec("tex_backend_lost");
    return 0;
}
uint32_t g_layers;
// Not recorded, so the question about layers does not appear in the expected lists.
uint32_t h_tex_layers_wanted(void) {
    return g_layers;
}
int h_tex_bg_prepare(const gfx_snapshot *, int allowed, gfx_hd_layers *) {
    rec("tex_bg_prepare " + std::to_string(allowed));
    return g_bg_prepare;
}
void h_tex_bg_done(int taken) {
    rec("tex_bg_done " + std::to_string(taken));
}
int h_tex_begin(int hd) {
    rec("tex_begin " + std::to_string(hd));
    return g_tex_begin;
}
void h_tex_sprites(const gfx_snapshot *, gfx_sprite_record *, int count, const gfx_zfx2_params *) {
    rec("tex_sprites " + std::to_string(count));
}
void h_tex_tiles(const gfx_snapshot *, gfx_zfx2_params *) {
    rec("tex_tiles");
}
void h_tex_bg_params(const gfx_snapshot *, gfx_zfx2_params *) {
    rec("tex_bg_params");
}
void h_tex_end(gfx_hd_frame *f) {
    // The renderer passes in a frame for the hook to fill; zeroing it leaves no indeterminate
    // fields behind.
    memset(f, 0, sizeof *f);
    rec("tex_end");
}

struct RenderOrder : ::testing::Test {
    vt::snap s;
    void SetUp() override {
        g_calls.clear();
        // These globals outlive a test, so a value set by one would otherwise steer the next.
        g_skip = g_tex_begin = g_bg_prepare = 0;
        g_setup_result = 0;
        g_layers = 0;
        // Neutral hooks go in first, so that any hook not replaced below does nothing left over
        // from another test.
        gfx_hd_hooks_neutral();
        gfx_hd_hooks.tex_init = h_tex_init;
        gfx_hd_hooks.tex_backend_lost = h_tex_backend_lost;
        gfx_hd_hooks.tex_layers_wanted = h_tex_layers_wanted;
        gfx_hd_hooks.tex_bg_prepare = h_tex_bg_prepare;
        gfx_hd_hooks.tex_bg_done = h_tex_bg_done;
        gfx_hd_hooks.tex_begin = h_tex_begin;
        gfx_hd_hooks.tex_sprites = h_tex_sprites;
        gfx_hd_hooks.tex_tiles = h_tex_tiles;
        gfx_hd_hooks.tex_bg_params = h_tex_bg_params;
        gfx_hd_hooks.tex_end = h_tex_end;
        // One sprite in the list.
        vt::cmd c;
        // The width field counts units of 8 pixels and the height single pixels, so this is an 8 x
        // 8 sprite.
        c.size = 1 << 8 | 8;
        vt::write_cmd(s.s, 0, c);
        vt::write_cmd(s.s, 32, vt::end_cmd());
        gfx_set_scale(2);
    }
    // Backend, hooks and scale are global renderer state, so they are put back for tests outside
    // this fixture.
    void TearDown() override {
        gfx_set_backend(nullptr, 0);
        gfx_hd_hooks_neutral();
        gfx_set_scale(1);
    }
    // Clearing first limits the list to one frame, and returning a copy keeps it intact when later
    // frames record over g_calls.
    std::vector<std::string> frame() {
        g_calls.clear();
        gfx_render(s.s);
        return g_calls;
    }
};

using V = std::vector<std::string>;

// The calls that end a rebuilding frame with HD off. An HD frame adds tex_bg_params and hd_frame
// in between, so HdOn spells out its lists in full.
const V REBUILT_TAIL = {"tex_tiles",     "tex_end",      "sprite_pass", "compose_pass",
                        "drawable_size", "present_pass", "end_frame"};

// The first list is taken by value, so appending to it leaves the caller's list alone.
V cat(V a, const V &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(RenderOrder, HdOffFirstFrameThenAQuietFrame) {
    gfx_set_backend(&recording, 0);
    EXPECT_EQ(frame(),
              cat({"begin_frame", "set_targets 320x224@2", "tex_begin 0", "upload+zfx1", "tex_sprites 1"},
                  REBUILT_TAIL));
    EXPECT_EQ(g_sprite_count, 1);
    // Nothing drew and nothing changed: the sprite layer is kept.
    EXPECT_EQ(frame(), V({"begin_frame", "tex_begin 0", "upload", "tex_tiles", "tex_end", "compose_pass",
                          "drawable_size", "present_pass", "end_frame"}));
}

TEST_F(RenderOrder, HdOn) {
    gfx_set_backend(&recording, 1);
    g_bg_prepare = 1;
    // The HD background is settled before begin_frame, and hd_frame comes after tex_end has filled
    // the frame but before any pass draws.
    EXPECT_EQ(frame(),
              V({"tex_bg_prepare 1", "hd_bg", "tex_bg_done 1", "begin_frame", "set_targets 320x224@2",
                 "tex_begin 1", "upload+zfx1", "tex_sprites 1", "tex_tiles", "tex_bg_params", "tex_end",
                 "hd_frame", "sprite_pass", "compose_pass", "drawable_size", "present_pass", "end_frame"}));
    g_bg_prepare = 0;
    EXPECT_EQ(frame(),
              V({"tex_bg_prepare 1", "begin_frame", "tex_begin 1", "upload", "tex_tiles", "tex_bg_params",
                 "tex_end", "hd_frame", "compose_pass", "drawable_size", "present_pass", "end_frame"}));
}

TEST_F(RenderOrder, BeginFrameSkip) {
    gfx_set_backend(&recording, 0);
    g_skip = 1;
    EXPECT_EQ(frame(), V({"begin_frame"}));
    // The skipped frame was not the first frame: the next one still rebuilds.
    g_skip = 0;
    // Entry 1 of a quiet frame would be tex_begin, so finding set_targets there proves the size
    // was still unset.
    EXPECT_EQ(frame()[1], "set_targets 320x224@2");
}

TEST_F(RenderOrder, EachRebuildReason) {
    gfx_set_backend(&recording, 0);
    // Uses up the first-frame reason, so that each rebuild below has just the one cause under
    // test.
    frame();
    V quiet = frame();
    // Entry 2 must exist and be the plain upload before the later comparisons mean anything, hence
    // ASSERT.
    ASSERT_EQ(quiet[2], "upload");
    // zfx1 drew.
    s->zfx1_drew = 1;
    EXPECT_EQ(frame(), cat({"begin_frame", "tex_begin 0", "upload+zfx1", "tex_sprites 1"}, REBUILT_TAIL));
    // Put back before the next case; left at 1, it would cause the rebuild by itself.
    s->zfx1_drew = 0;
    // The HD frame asks for it.
    g_tex_begin = 1;
    EXPECT_EQ(frame(), cat({"begin_frame", "tex_begin 0", "upload+zfx1", "tex_sprites 1"}, REBUILT_TAIL));
    g_tex_begin = 0;
    // A change of target size: the display width, the widened columns, the scale.
    s.reg(0x00, 0x0001);
    EXPECT_EQ(frame(),
              cat({"begin_frame", "set_targets 352x224@2", "tex_begin 0", "upload+zfx1", "tex_sprites 1"},
                  REBUILT_TAIL));
    // The display register still says 352, so the widened target is 352 + 2 * 32 = 416.
    s->wide_x = 32, s->scene_wide = 1;
    EXPECT_EQ(frame()[1], "set_targets 416x224@2");
    gfx_set_scale(3);
    EXPECT_EQ(frame()[1], "set_targets 416x224@3");
    // With the size settled, the list is short again and entry 2 is the upload without zfx1.
    EXPECT_EQ(frame()[2], "upload");
    // The first frame after a backend change.
    gfx_set_backend(&recording, 0);
    // The size is the same as before, but a newly set backend has to be given its targets again.
    EXPECT_EQ(frame()[1], "set_targets 416x224@3");
}

TEST_F(RenderOrder, InitAndTheHdCapability) {
    gfx_set_backend(&recording, 1);
    g_layers = 4;
    // Drops whatever setting the backend recorded, leaving only the calls of gfx_init.
    g_calls.clear();
    gfx_init(nullptr, 1);
    EXPECT_EQ(g_calls, V({"tex_init", "tex_backend_lost", "hd_setup 4"}));
    EXPECT_EQ(gfx_hd_capable(), 1);
    // A failing atlas clears the capability; so does a layer count of 0.
    g_setup_result = -1;
    // The layer count is still 4, so only the failing setup can clear the capability.
    gfx_init(nullptr, 1);
    EXPECT_EQ(gfx_hd_capable(), 0);
    gfx_set_backend(&recording, 1);
    g_layers = 0;
    g_calls.clear();
    gfx_init(nullptr, 1);
    // With no layers wanted, hd_setup is not even tried.
    EXPECT_EQ(g_calls, V({"tex_init", "tex_backend_lost"}));
    EXPECT_EQ(gfx_hd_capable(), 0);
}

TEST_F(RenderOrder, MovieNeedsTheMovieOperation) {
    gfx_set_backend(&recording, 0);
    EXPECT_EQ(gfx_movie_supported(), 0);
    gfx_set_backend(nullptr, 0);
    EXPECT_EQ(gfx_movie_supported(), 0);
}

namespace {
// SetUp does not reset this one, so the test sets it before its first frame.
int g_target_fail;
int f_set_targets(const gfx_view *) {
    rec("set_targets");
    return g_target_fail;
}
}  // namespace

TEST_F(RenderOrder, TargetsThatFailAreNotAskedForEveryFrame) {
    gfx_backend b = recording;
    b.set_targets = f_set_targets;
    gfx_set_backend(&b, 0);
    g_target_fail = -1;
    // The frame had already begun, so it is closed with end_frame although nothing was drawn,
    // unlike a frame skipped by begin_frame.
    EXPECT_EQ(frame(), V({"begin_frame", "set_targets", "end_frame"}));
    // The failed size is remembered and not asked for again.
    EXPECT_EQ(frame(), V({"begin_frame", "end_frame"}));
    // A new size is tried again; once it works the frame goes on.
    g_target_fail = 0;
    // Changes the width from 320 to 352, which is what makes the renderer try once more.
    s.reg(0x00, 0x0001);
    EXPECT_EQ(frame(), cat({"begin_frame", "set_targets", "tex_begin 0", "upload+zfx1", "tex_sprites 1"},
                           REBUILT_TAIL));
}

namespace {
uint32_t g_movie_id;
int b_movie(const uint8_t *, int w, int h, uint32_t id) {
    g_movie_id = id;
    rec("movie " + std::to_string(w) + "x" + std::to_string(h));
    return 0;
}
void b_movie_release(void) {
    rec("movie_release");
}
}  // namespace

TEST_F(RenderOrder, MoviePictureReplacesTheConsolePicture) {
    gfx_backend b = recording;
    b.movie = b_movie;
    b.movie_release = b_movie_release;
    gfx_set_backend(&b, 0);
    EXPECT_EQ(gfx_movie_supported(), 1);
    // Four bytes for each of the 3 x 2 pixels.
    static const uint8_t px[4 * 6] = {};
    gfx_movie_show(px, 3, 2, 41);
    V f = frame();
    // Everything before still runs, so the sprite state is right when the movie stops.
    EXPECT_EQ(f, cat({"begin_frame", "set_targets 320x224@2", "tex_begin 0", "upload+zfx1", "tex_sprites 1",
                      "tex_tiles", "tex_end", "sprite_pass", "compose_pass", "movie 3x2", "drawable_size",
                      "present_pass", "end_frame"},
                     {}));
    EXPECT_EQ(g_movie_id, 41u);
    // No picture (null, or a size of 0): the console picture again, and the backend lets the movie go.
    gfx_movie_show(px, 0, 2, 42);
    f = frame();
    // Counted from the end: drawable_size, present_pass and end_frame follow, so the check holds
    // however many calls come before.
    EXPECT_EQ(f[f.size() - 4], "movie_release");
    f = frame();
    // The release must happen once, so this frame may contain neither a movie nor another release.
    for (const std::string &c : f) EXPECT_EQ(c.find("movie"), std::string::npos) << c;
}
