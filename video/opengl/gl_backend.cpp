// The OpenGL 4.3 core backend: sprite pass, compose pass and present pass over the GLSL programs of
// this folder, with read-back for screenshots and tests.
#include <GL/glcorearb.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "gl_shaders.h"
#include "video/opengl/gl_backend.h"
#include "platform/sdlx/sdlx.h"
#include "video/gfx.h"

namespace {

// The GL entry points the backend uses, loaded through the host layer.
#define GL_FUNCS(X)                                                                                          \
    X(PFNGLGETSTRINGPROC, GetString)                                                                         \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                                                                     \
    X(PFNGLGETERRORPROC, GetError)                                                                           \
    X(PFNGLENABLEPROC, Enable)                                                                               \
    X(PFNGLDISABLEPROC, Disable)                                                                             \
    X(PFNGLVIEWPORTPROC, Viewport)                                                                           \
    X(PFNGLSCISSORPROC, Scissor)                                                                             \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                                                       \
    X(PFNGLCLEARPROC, Clear)                                                                                 \
    X(PFNGLCLEARBUFFERUIVPROC, ClearBufferuiv)                                                               \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                                                       \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                                                 \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                                                       \
    X(PFNGLBINDBUFFERBASEPROC, BindBufferBase)                                                               \
    X(PFNGLBUFFERDATAPROC, BufferData)                                                                       \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                                                                 \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                                                     \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                                               \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                                                     \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                                 \
    X(PFNGLTEXSTORAGE2DPROC, TexStorage2D)                                                                   \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                                                 \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                                             \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                                       \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                                             \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                                                   \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                                               \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                                                           \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                                                     \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                                                           \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                                                     \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)                                             \
    X(PFNGLCLEARBUFFERFVPROC, ClearBufferfv)                                                                 \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                                         \
    X(PFNGLCREATESHADERPROC, CreateShader)                                                                   \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                                   \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                                                 \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                                     \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                           \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                                                   \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                                 \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                                                   \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                                     \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                                   \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                                         \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                                                 \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                                                       \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                                       \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                                                         \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                                                         \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                                                         \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                                             \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                                       \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                                             \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                                                                       \
    X(PFNGLDRAWARRAYSINSTANCEDBASEINSTANCEPROC, DrawArraysInstancedBaseInstance)                             \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                                     \
    X(PFNGLVERTEXATTRIBIPOINTERPROC, VertexAttribIPointer)                                                   \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                                                     \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                             \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                                                       \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                                     \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                                                                       \
    X(PFNGLFINISHPROC, Finish)                                                                               \
    X(PFNGLMEMORYBARRIERPROC, MemoryBarrier)                                                                 \
    X(PFNGLDEBUGMESSAGECALLBACKPROC, DebugMessageCallback)                                                   \
    X(PFNGLDEBUGMESSAGECONTROLPROC, DebugMessageControl)

// GL_FUNCS expands once here to the pointers and once in load_api to their loading, so an entry
// added to the list gets both. Everything in the list is required; TextureBarrier stands outside
// it because the backend can start without it.
struct gl_api {
#define X(type, name) type name;
    GL_FUNCS(X)
#undef X
    PFNGLTEXTUREBARRIERPROC TextureBarrier;  // 4.5 or the extension; optional
};
gl_api gl;

// All of the backend's state, cleared with memset at the start of gl_init and the end of
// gl_shutdown. Zero therefore has to mean none for each member: GL never hands out 0 as an object
// name, and the release code tests for it.
struct gl_state {
    sdlx_window *win;
    sdlx_gl_context ctx;
    // vao has no attributes and serves the screen-wide passes; vao_quads carries the per-instance
    // layout of the sprite quads. vao is the one left bound between passes.
    GLuint vao, vao_quads;
    GLuint buf_vram1, buf_vram2, buf_cram, buf_quads, buf_params;
    GLuint prog_quad, prog_compose, prog_layers, prog_present;
    // The compose and layer programs for ranked layers (GFX_CONSOLE_COMPOSE).
    GLuint prog_compose_ranked, prog_layers_ranked;
    GLint u_quad_size, u_quad_scale, u_compose_scale, u_compose_pre, u_layers_pre;
    GLint u_ranked_scale;
    GLuint tex_sprites, tex_composite, tex_layers;
    GLuint fbo_sprites, fbo_composite, fbo_layers;
    GLuint rb_depth;          // the sprite pass's depth (draws front to back, docs/video.md 4)
    GLuint tex_ref, fbo_ref;  // the benchmarks' reference pass: a target of the composite's size
    // The scaled size, shared by the sprite and composite targets; the layer target has the
    // unscaled size of view.
    int tw, th;               // target size in pixels
    gfx_view view;
    int quad_cap;
    gfx_quad *quads;
    const uint8_t *vram1_frame;  // zfx1 VRAM of the frame's upload (the rebuilt frame's snapshot)
    // One entry more than there can be batches, because the end of batch b is read from entry b +
    // 1.
    int *quad_first;
    gfx_quad_run *runs;
    // The sprite programs by variant key (GFX_QV_*), compiled when a frame first needs one; a key whose
    // program failed draws with the general program prog_quad.
    GLuint prog_var[GFX_QV_HD];
    GLint u_var[GFX_QV_HD][2];  // u_size, u_scale
    uint8_t var_failed[GFX_QV_HD];
    uint8_t cram[GFX_ZFX2_CRAM_SIZE];  // for the sprite read-back
    uint32_t sprite_cram_offset;
    int composed;
    // The layer and compose programs, ranked or general, made for one frame state (and, compose, one
    // scale), the least recently used one made again when the cache is full. A state is made for only
    // when a frame repeats the one before (last_key), so passing states cost no program each.
    struct variant {
        // Together with ranked and scale this identifies a program; the comparison is bytewise
        // over the whole key.
        gfx_compose_key key;
        int ranked;
        int scale;  // 0: the layer program
        GLuint prog;
        unsigned used;
    } variants[64];
    // Rises with each lookup that finds or makes a program; the lowest used value marks the oldest
    // entry.
    unsigned variant_clock;
    int variants_failed;  // one did not build: the general programs from then on
    gfx_compose_key last_key;
    gfx_msg_queue msgs;  // GL debug output, written through gfx_log by debug_messages
};
gl_state g;

// Called from inside the driver, where GL calls are not allowed, so the text is only queued here
// and gl_debug_messages writes it later. Notifications are dropped first, which keeps them from
// filling the queue.
void APIENTRY on_debug(GLenum, GLenum type, GLuint, GLenum severity, GLsizei, const GLchar *message,
                       const void *) {
    if (severity == GL_DEBUG_SEVERITY_NOTIFICATION) return;
    (void)type;
    gfx_msgs_add(&g.msgs, message);
}

// Goes on after a missing function, so the log names all of them and not just the first. Needs a
// current context, since a driver may tie its entry points to one.
bool load_api() {
    bool ok = true;
#define X(type, name)                                                                                        \
    gl.name = (type)sdlx_GL_GetProcAddress("gl" #name);                                                      \
    if (!gl.name) {                                                                                          \
        gfx_log("OpenGL: the driver lacks %s", "gl" #name);                                                  \
        ok = false;                                                                                          \
    }
    GL_FUNCS(X)
#undef X
    gl.TextureBarrier = (PFNGLTEXTUREBARRIERPROC)sdlx_GL_GetProcAddress("glTextureBarrier");
    // Drivers below 4.5 can offer the same call under the extension's name. If neither exists the
    // pointer stays null, and gl_sprite_pass tests it before each use.
    if (!gl.TextureBarrier)
        gl.TextureBarrier = (PFNGLTEXTUREBARRIERPROC)sdlx_GL_GetProcAddress("glTextureBarrierNV");
    return ok;
}

// Whether a shader or program object came out well; if not, a line with the driver's log (on one
// line) and the object deleted.
bool built(GLuint obj, bool is_shader, const char *name) {
    GLint ok = 0;
    // Zeroed, and one byte is held back from the driver, so the text is terminated even if nothing
    // is written.
    char log[1024] = {0};
    if (is_shader) {
        gl.GetShaderiv(obj, GL_COMPILE_STATUS, &ok);
        if (!ok) gl.GetShaderInfoLog(obj, sizeof log - 1, nullptr, log);
    } else {
        gl.GetProgramiv(obj, GL_LINK_STATUS, &ok);
        if (!ok) gl.GetProgramInfoLog(obj, sizeof log - 1, nullptr, log);
    }
    if (ok) return true;
    for (char *p = log; *p; p++)
        if (*p == '\n') *p = ' ';
    gfx_log("OpenGL: %s %s does not %s: %s", is_shader ? "shader" : "program", name,
            is_shader ? "compile" : "link", log);
    if (is_shader)
        gl.DeleteShader(obj);
    else
        gl.DeleteProgram(obj);
    return false;
}

// Returns 0 on failure, with the shader already deleted by built, so callers have nothing to clean
// up.
GLuint compile(GLenum type, const char *src, const char *name) {
    GLuint s = gl.CreateShader(type);
    gl.ShaderSource(s, 1, &src, nullptr);
    gl.CompileShader(s);
    return built(s, true, name) ? s : 0;
}

// Compiles both stages, links them and returns the program, or 0 after logging the reason. The
// layer, compose and ranked programs come from one fragment source and differ only in the defines
// passed here.
GLuint program(const char *vs, const char *fs, const char *name, const char *define = nullptr) {
    // The defines (preprocessor lines) go right after the fragment source's #version line.
    char *with = nullptr;
    if (define) {
        // GLSL wants #version before anything but comments and blank space, so the text is cut
        // after the first newline. The 16 spare bytes cover the terminator.
        const char *nl = strchr(fs, '\n');
        size_t head = nl ? (size_t)(nl - fs) + 1 : 0;
        size_t n = strlen(fs) + strlen(define) + 16;
        with = (char *)malloc(n);
        if (!with) return 0;
        snprintf(with, n, "%.*s%s%s", (int)head, fs, define, fs + head);
        fs = with;
    }
    // Both stages are compiled before either result is looked at, so the errors of both reach the
    // log.
    GLuint v = compile(GL_VERTEX_SHADER, vs, name), f = compile(GL_FRAGMENT_SHADER, fs, name);
    // glShaderSource has copied the text, so the joined source can go at once; free accepts null
    // when there were no defines.
    free(with);
    if (!v || !f) {
        if (v) gl.DeleteShader(v);
        if (f) gl.DeleteShader(f);
        return 0;
    }
    GLuint p = gl.CreateProgram();
    gl.AttachShader(p, v);
    gl.AttachShader(p, f);
    gl.LinkProgram(p);
    // An attached shader is only marked for deletion and lives on until the program goes, so
    // deleting the program later frees all three.
    gl.DeleteShader(v);
    gl.DeleteShader(f);
    return built(p, false, name) ? p : 0;
}

// Makes a buffer of fixed size with undefined contents; gl_upload and the sprite pass overwrite it
// in place. The target it is bound to here is no limit, and buf_quads also serves as a vertex
// buffer.
GLuint storage(size_t size) {
    GLuint b = 0;
    gl.GenBuffers(1, &b);
    gl.BindBuffer(GL_SHADER_STORAGE_BUFFER, b);
    gl.BufferData(GL_SHADER_STORAGE_BUFFER, (GLsizeiptr)size, nullptr, GL_DYNAMIC_DRAW);
    return b;
}

// Empties the slots as well, so used returns to 0 and they are the first to be filled again.
void release_variants() {
    for (auto &v : g.variants) {
        if (v.prog) gl.DeleteProgram(v.prog);
        v = {};
    }
}

// The layer (scale 0) or compose program, ranked or general, made for frame state k (when make is
// set and it is not kept yet); 0 when it does not build. The ranked compose program of scale 1 needs
// no layer program.
GLuint variant(const gfx_compose_key *k, bool ranked, int scale, bool make) {
    // The search for a match and the choice of a victim share one loop. An empty slot has used 0,
    // less than any filled one, so free slots are taken before a kept program is replaced.
    gl_state::variant *slot = &g.variants[0];
    for (auto &v : g.variants) {
        // An emptied slot has a zero key that could match by chance, so the program is tested
        // first.
        if (v.prog && v.ranked == ranked && v.scale == scale && memcmp(&v.key, k, sizeof *k) == 0) {
            v.used = ++g.variant_clock;
            return v.prog;
        }
        if (v.used < slot->used) slot = &v;
    }
    // Without make a miss is no failure: the caller draws this frame with the general programs.
    if (!make) return 0;
    // With every number at its longest, the defines take about 216 characters, so none is cut off.
    // New defines have to fit in what remains.
    char defs[320];
    int n = snprintf(
        defs, sizeof defs,
        "#define K_FRAME %uu\n#define K_WIN %uu\n#define K_L0 %uu\n#define K_L1 %uu\n#define K_L2 %uu\n"
        "#define K_L3 %uu\n",
        k->frame, k->win, k->layer[0], k->layer[1], k->layer[2], k->layer[3]);
    // At scale 1 the ranked compose program ranks the layers itself (ONE_PASS): no layer pass.
    if (scale)
        n += snprintf(defs + n, sizeof defs - (size_t)n, "#define K_SCALE %d\n%s", scale,
                      ranked && scale == 1 ? "#define ONE_PASS 1\n" : "");
    else
        n += snprintf(defs + n, sizeof defs - (size_t)n, "#define LAYER_PASS 1\n");
    if (ranked) snprintf(defs + n, sizeof defs - (size_t)n, "#define RANKED_LAYERS 1\n");
    // Both kinds use the same fragment source; LAYER_PASS among the defines selects the layer
    // version.
    GLuint p = program(gl_src_screen_vert, gl_src_compose_frag, scale ? "compose" : "layer", defs);
    if (!p) {
        // One failed build stops all further attempts, so a driver that rejects these programs
        // does not cost a compile in each frame.
        g.variants_failed = 1;
        return 0;
    }
    // The old program goes only after the new one was built, so a failure loses nothing from the
    // cache.
    if (slot->prog) gl.DeleteProgram(slot->prog);
    *slot = {*k, ranked, scale, p, ++g.variant_clock};
    return p;
}

// Deletes what exists and zeroes the names, so it can run on a half-made set or twice in a row.
// gl_set_targets relies on that, both before it starts and when a target comes out incomplete.
void release_targets() {
    if (g.fbo_sprites) gl.DeleteFramebuffers(1, &g.fbo_sprites);
    if (g.rb_depth) gl.DeleteRenderbuffers(1, &g.rb_depth);
    g.rb_depth = 0;
    if (g.fbo_composite) gl.DeleteFramebuffers(1, &g.fbo_composite);
    if (g.fbo_layers) gl.DeleteFramebuffers(1, &g.fbo_layers);
    if (g.fbo_ref) gl.DeleteFramebuffers(1, &g.fbo_ref);
    if (g.tex_ref) gl.DeleteTextures(1, &g.tex_ref);
    g.fbo_ref = g.tex_ref = 0;
    if (g.tex_sprites) gl.DeleteTextures(1, &g.tex_sprites);
    if (g.tex_composite) gl.DeleteTextures(1, &g.tex_composite);
    if (g.tex_layers) gl.DeleteTextures(1, &g.tex_layers);
    g.fbo_sprites = g.fbo_composite = g.fbo_layers = g.tex_sprites = g.tex_composite = g.tex_layers = 0;
    g.tw = g.th = 0;
}

void gl_shutdown(void);

void gl_vsync(int on) {
    // Adaptive vsync first when asked for, plain vsync where the driver lacks it.
    if (on) {
        if (!sdlx_GL_SetSwapInterval(-1)) sdlx_GL_SetSwapInterval(1);
    } else {
        sdlx_GL_SetSwapInterval(0);
    }
}

// Builds everything that does not depend on the picture size; the targets wait for gl_set_targets.
// Returns 0 or -1, and each failure after the context exists goes through gl_shutdown, which copes
// with a partly filled state.
int gl_init(sdlx_window *w, int) {
    memset(&g, 0, sizeof g);
    g.win = w;
    // These attributes apply to the next context created, so they must come before
    // sdlx_GL_CreateContext.
    sdlx_GL_SetAttribute(SDLX_GL_CONTEXT_MAJOR_VERSION, 4);
    sdlx_GL_SetAttribute(SDLX_GL_CONTEXT_MINOR_VERSION, 3);
    sdlx_GL_SetAttribute(SDLX_GL_CONTEXT_PROFILE_MASK, SDLX_GL_CONTEXT_PROFILE_CORE);
    sdlx_GL_SetAttribute(SDLX_GL_CONTEXT_FLAGS, SDLX_GL_CONTEXT_DEBUG_FLAG);
    sdlx_GL_SetAttribute(SDLX_GL_DOUBLEBUFFER, 1);
    g.ctx = sdlx_GL_CreateContext(w);
    if (!g.ctx) {
        gfx_log("OpenGL: no 4.3 core context: %s", sdlx_GetError());
        return -1;
    }
    sdlx_GL_MakeCurrent(w, g.ctx);
    if (!load_api()) {
        gl_shutdown();
        return -1;
    }
    // The version is read back from the context itself, because what was asked for need not be
    // what the driver gave.
    GLint major = 0, minor = 0;
    gl.GetIntegerv(GL_MAJOR_VERSION, &major);
    gl.GetIntegerv(GL_MINOR_VERSION, &minor);
    if (major < 4 || (major == 4 && minor < 3)) {
        gfx_log("OpenGL: version %d.%d is below 4.3", major, minor);
        gl_shutdown();
        return -1;
    }
    gl.Enable(GL_DEBUG_OUTPUT);
    gl.DebugMessageCallback(on_debug, nullptr);
    g.prog_quad = program(gl_src_quad_vert, gl_src_quad_frag, "sprite");
    g.prog_compose = program(gl_src_screen_vert, gl_src_compose_frag, "compose");
    g.prog_layers = program(gl_src_screen_vert, gl_src_compose_frag, "layer", "#define LAYER_PASS 1\n");
    g.prog_present = program(gl_src_screen_vert, gl_src_present_frag, "present");
    g.prog_compose_ranked =
        program(gl_src_screen_vert, gl_src_compose_frag, "ranked compose", "#define RANKED_LAYERS 1\n");
    g.prog_layers_ranked = program(gl_src_screen_vert, gl_src_compose_frag, "ranked layer",
                                   "#define RANKED_LAYERS 1\n#define LAYER_PASS 1\n");
    // The general programs are all required, since they are the fallback whenever a variant is
    // missing. Variants may fail later without ending the backend.
    if (!g.prog_quad || !g.prog_compose || !g.prog_layers || !g.prog_present || !g.prog_compose_ranked ||
        !g.prog_layers_ranked) {
        gl_shutdown();
        return -1;
    }
    // A uniform the compiler removed yields location -1, which glUniform calls silently ignore.
    g.u_quad_size = gl.GetUniformLocation(g.prog_quad, "u_size");
    g.u_quad_scale = gl.GetUniformLocation(g.prog_quad, "u_scale");
    g.u_compose_scale = gl.GetUniformLocation(g.prog_compose, "u_scale");
    g.u_compose_pre = gl.GetUniformLocation(g.prog_compose, "u_pre");
    g.u_layers_pre = gl.GetUniformLocation(g.prog_layers, "u_pre");
    g.u_ranked_scale = gl.GetUniformLocation(g.prog_compose_ranked, "u_scale");
    // The core profile refuses to draw without a vertex array object, even when a shader takes no
    // attributes.
    gl.GenVertexArrays(1, &g.vao);
    gl.BindVertexArray(g.vao);
    g.buf_vram1 = storage(GFX_ZFX1_VRAM_SIZE);
    g.buf_vram2 = storage(GFX_ZFX2_VRAM_SIZE);
    g.buf_cram = storage(GFX_ZFX2_CRAM_SIZE);
    gl.GenBuffers(1, &g.buf_params);
    gl.BindBuffer(GL_UNIFORM_BUFFER, g.buf_params);
    gl.BufferData(GL_UNIFORM_BUFFER, sizeof(gfx_zfx2_params), nullptr, GL_DYNAMIC_DRAW);
    g.quad_cap = 4 * GFX_MAX_SPRITES;
    g.buf_quads = storage(sizeof(gfx_quad) * (size_t)g.quad_cap);
    // The sprite pass reads each quad as seven per-instance attributes of four words (quad.vert).
    gl.GenVertexArrays(1, &g.vao_quads);
    gl.BindVertexArray(g.vao_quads);
    gl.BindBuffer(GL_ARRAY_BUFFER, g.buf_quads);
    for (GLuint a = 0; a < 7; a++) {
        // Four words are 16 bytes, so attribute 3 starts at byte 48 and the seven cover 112 bytes.
        // The stride is the size of gfx_quad, so a change to that struct has to be matched here
        // and in the vertex shader.
        const void *at = (const void *)(uintptr_t)(16 * a);
        if (a < 2)
            gl.VertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(gfx_quad), at);
        else
            gl.VertexAttribIPointer(a, 4, GL_UNSIGNED_INT, sizeof(gfx_quad), at);
        // A divisor of 1 moves to the next quad once per instance, so all four corners see the
        // same values.
        gl.VertexAttribDivisor(a, 1);
        gl.EnableVertexAttribArray(a);
    }
    // Each attribute has recorded its buffer in vao_quads, so the general binding can be dropped.
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    gl.BindVertexArray(g.vao);
    g.quads = (gfx_quad *)calloc((size_t)g.quad_cap, sizeof(gfx_quad));
    g.quad_first = (int *)calloc(GFX_MAX_SPRITES + 1, sizeof(int));
    // Sized for the worst case, in which each quad forms a run of its own.
    g.runs = (gfx_quad_run *)calloc((size_t)g.quad_cap, sizeof(gfx_quad_run));
    if (!g.quads || !g.quad_first || !g.runs) {
        gfx_log("OpenGL: out of memory for the sprite quads");
        gl_shutdown();
        return -1;
    }
    // GL errors stay set until they are read, so this one check covers the buffer and attribute
    // calls above.
    if (gl.GetError() != GL_NO_ERROR) {
        gfx_log("OpenGL: set-up failed");
        gl_shutdown();
        return -1;
    }
    // Set only once everything else has worked, so a failed start leaves no hook behind; then the
    // choice made before the backend existed is applied.
    gfx_backend_vsync = gl_vsync;
    gl_vsync(gfx_vsync_wanted());
    const char *renderer = (const char *)gl.GetString(GL_RENDERER);
    gfx_log("OpenGL %d.%d: %s", major, minor, renderer ? renderer : "?");
    return 0;
}

// Does nothing without a context, so a second call is harmless. GL objects go first while the
// context is alive, then the memory, the context and the state.
void gl_shutdown(void) {
    if (!g.ctx) return;
    // Null when loading failed on this function; no GL object exists at that point, so skipping
    // the block leaks nothing.
    if (gl.DeleteBuffers) {
        release_targets();
        GLuint bufs[5] = {g.buf_vram1, g.buf_vram2, g.buf_cram, g.buf_quads, g.buf_params};
        // Zero names are ignored by glDeleteBuffers, so buffers not made yet need no test.
        gl.DeleteBuffers(5, bufs);
        if (g.vao) gl.DeleteVertexArrays(1, &g.vao);
        if (g.vao_quads) gl.DeleteVertexArrays(1, &g.vao_quads);
        if (g.prog_quad) gl.DeleteProgram(g.prog_quad);
        for (GLuint v : g.prog_var)
            if (v) gl.DeleteProgram(v);
        if (g.prog_compose) gl.DeleteProgram(g.prog_compose);
        if (g.prog_layers) gl.DeleteProgram(g.prog_layers);
        if (g.prog_present) gl.DeleteProgram(g.prog_present);
        if (g.prog_compose_ranked) gl.DeleteProgram(g.prog_compose_ranked);
        if (g.prog_layers_ranked) gl.DeleteProgram(g.prog_layers_ranked);
        release_variants();
    }
    free(g.quads);
    free(g.quad_first);
    free(g.runs);
    // Cleared only if it is still this backend's function, so a hook another backend has set is
    // left alone.
    if (gfx_backend_vsync == gl_vsync) gfx_backend_vsync = nullptr;
    sdlx_GL_DestroyContext(g.ctx);
    memset(&g, 0, sizeof g);
}

// Immutable storage with a single level: a new size needs a new texture, which is why
// gl_set_targets rebuilds everything. Clamping keeps filtering at the edges from taking in the
// opposite side.
GLuint target(GLenum format, int w, int h, GLenum filter) {
    GLuint t = 0;
    gl.GenTextures(1, &t);
    gl.BindTexture(GL_TEXTURE_2D, t);
    gl.TexStorage2D(GL_TEXTURE_2D, 1, format, w, h);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, (GLint)filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, (GLint)filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// Leaves the new framebuffer bound, because gl_set_targets attaches the depth buffer and checks
// for completeness right afterwards.
GLuint framebuffer(GLuint tex) {
    GLuint f = 0;
    gl.GenFramebuffers(1, &f);
    gl.BindFramebuffer(GL_FRAMEBUFFER, f);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    return f;
}

// The old targets go first, so after a failure none are left; gfx_render clears its own g_view to
// match. For a 320 x 224 view at scale 3 the sprite and composite targets are 960 x 672 and the
// layer target 320 x 224.
int gl_set_targets(const gfx_view *v) {
    release_targets();
    int w = v->width * v->scale, h = v->height * v->scale;
    GLint max = 0;
    gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &max);
    if (w <= 0 || h <= 0 || w > max || h > max) {
        gfx_log("OpenGL: a %d x %d target is beyond the driver's %d", w, h, (int)max);
        return -1;
    }
    // Sprite pixels are integer words, which GL cannot filter, hence nearest. The composite is
    // linear because the present pass stretches it to the window.
    g.tex_sprites = target(GL_R32UI, w, h, GL_NEAREST);
    g.tex_composite = target(GL_RGBA8, w, h, GL_LINEAR);
    g.fbo_sprites = framebuffer(g.tex_sprites);
    gl.GenRenderbuffers(1, &g.rb_depth);
    gl.BindRenderbuffer(GL_RENDERBUFFER, g.rb_depth);
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, w, h);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.rb_depth);
    bool ok = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    g.fbo_composite = framebuffer(g.tex_composite);
    ok = ok && gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    g.tex_layers = target(GL_RGBA32UI, v->width, v->height, GL_NEAREST);
    g.fbo_layers = framebuffer(g.tex_layers);
    ok = ok && gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        gfx_log("OpenGL: the %d x %d targets are incomplete", w, h);
        release_targets();
        return -1;
    }
    g.tw = w, g.th = h;
    g.view = *v;
    // A new sprite target starts empty.
    const GLuint zero[4] = {0, 0, 0, 0};
    gl.BindFramebuffer(GL_FRAMEBUFFER, g.fbo_sprites);
    gl.ClearBufferuiv(GL_COLOR, 0, zero);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // The new composite has no picture yet; until the next compose pass the present pass shows
    // black and read-back returns null.
    g.composed = 0;
    return 0;
}

// Nonzero makes gfx_render skip the frame, as for a window with no pixels to draw on.
int gl_begin_frame(void) {
    int w = 0, h = 0;
    sdlx_GetWindowSizeInPixels(g.win, &w, &h);
    return w <= 0 || h <= 0;
}

// zfx1 VRAM is sent only when the sprites are rebuilt, as nothing else reads it; the zfx2 memories
// go up each frame for the compose pass.
void gl_upload(const gfx_snapshot *s, int with_zfx1) {
    if (with_zfx1) {
        // A pointer, not a copy: the snapshot must still hold these bytes when gl_sprite_pass
        // reads its lookup tables in the same frame.
        g.vram1_frame = s->zfx1_vram;
        gl.BindBuffer(GL_SHADER_STORAGE_BUFFER, g.buf_vram1);
        gl.BufferSubData(GL_SHADER_STORAGE_BUFFER, 0, GFX_ZFX1_VRAM_SIZE, s->zfx1_vram);
    }
    gl.BindBuffer(GL_SHADER_STORAGE_BUFFER, g.buf_vram2);
    gl.BufferSubData(GL_SHADER_STORAGE_BUFFER, 0, GFX_ZFX2_VRAM_SIZE, s->zfx2_vram);
    gl.BindBuffer(GL_SHADER_STORAGE_BUFFER, g.buf_cram);
    gl.BufferSubData(GL_SHADER_STORAGE_BUFFER, 0, GFX_ZFX2_CRAM_SIZE, s->zfx2_cram);
    // Kept on the CPU side so that gl_read_sprites can turn sprite words into colours.
    memcpy(g.cram, s->zfx2_cram, sizeof g.cram);
}

// The program of a variant key, compiled on first use; the general program when that fails.
GLuint quad_program(uint32_t key, const GLint **u) {
    key &= GFX_QV_HD - 1;  // this backend has no HD sprite path
    // A key is tried once: success fills prog_var and failure sets var_failed, so a broken variant
    // is not compiled again.
    if (key != GFX_QV_GENERAL && !g.prog_var[key] && !g.var_failed[key]) {
        char define[64];
        snprintf(define, sizeof define, "#define SPR_KEY %u\n#define SPR_VARIANT 1\n", (unsigned)key);
        GLuint p = program(gl_src_quad_vert, gl_src_quad_frag, "sprite variant", define);
        if (p) {
            g.prog_var[key] = p;
            g.u_var[key][0] = gl.GetUniformLocation(p, "u_size");
            g.u_var[key][1] = gl.GetUniformLocation(p, "u_scale");
        } else {
            g.var_failed[key] = 1;
        }
    }
    // Static because the caller uses the returned pointer after this function has ended.
    static GLint general[2];
    if (key == GFX_QV_GENERAL || !g.prog_var[key]) {
        general[0] = g.u_quad_size, general[1] = g.u_quad_scale;
        *u = general;
        return g.prog_quad;
    }
    *u = g.u_var[key];
    return g.prog_var[key];
}

// Redraws the whole sprite target from the list. The CPU steps must keep their order: quads are
// built from the records, then ordered within the batches, then given their lookup tables. After
// that each batch is split into runs that share a program, and each run is one instanced draw.
void gl_sprite_pass(const gfx_sprite_list *list) {
    if (!g.fbo_sprites) return;
    int n = gfx_quads_build(list, g.quads, g.quad_first);
    gfx_quads_front_to_back(list, g.quads, n, g.quad_first);
    gfx_quads_lookup_tables(g.quads, n, g.vram1_frame);
    gl.BindFramebuffer(GL_FRAMEBUFFER, g.fbo_sprites);
    gl.Viewport(0, 0, g.tw, g.th);
    const GLuint zero[4] = {0, 0, 0, 0};
    // Depth starts at the farthest value, and GL_LESS lets a pixel through only if it is nearer.
    // With quads drawn front to back, hidden pixels fail the test instead of being painted over.
    const GLfloat far = 1.0f;
    gl.ClearBufferuiv(GL_COLOR, 0, zero);
    gl.ClearBufferfv(GL_DEPTH, 0, &far);
    if (n > 0) {
        gl.Enable(GL_DEPTH_TEST);
        gl.DepthFunc(GL_LESS);
        gl.BindBuffer(GL_SHADER_STORAGE_BUFFER, g.buf_quads);
        gl.BufferSubData(GL_SHADER_STORAGE_BUFFER, 0, (GLsizeiptr)(sizeof(gfx_quad) * (size_t)n), g.quads);
        gl.BindVertexArray(g.vao_quads);
        gl.BindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, g.buf_vram1);
        gl.ActiveTexture(GL_TEXTURE0);
        // The target being drawn is also bound for reading, since some sprites blend with what
        // lies below them; the batches and the barrier further down order those reads.
        gl.BindTexture(GL_TEXTURE_2D, g.tex_sprites);
        GLuint used = 0;
        for (int b = 0; b < list->batch_count; b++) {
            // With quad_first holding 0, 3, 5, batch 1 starts at quad 3 and has 2 quads. A batch
            // may also come out with none.
            int first = g.quad_first[b], count = g.quad_first[b + 1] - first;
            if (count <= 0) continue;
            // The draw reads the pixels the earlier draws wrote.
            if (list->batch[b].reads_below != 0 && gl.TextureBarrier) gl.TextureBarrier();
            int runs = gfx_quad_runs(g.quads, first, count, 0, g.runs);
            for (int r = 0; r < runs; r++) {
                const GLint *u = nullptr;
                GLuint p = quad_program(g.runs[r].key, &u);
                // Programs and their uniforms are set only on a change. Starting from 0, which is
                // no program, makes the first run set them.
                if (p != used) {
                    gl.UseProgram(p);
                    gl.Uniform2f(u[0], (float)list->width, (float)list->height);
                    gl.Uniform1f(u[1], (float)g.view.scale);
                    used = p;
                }
                // Four strip corners per quad. The base instance makes the attributes start at the
                // run's first quad, so no buffer has to be bound again between runs.
                gl.DrawArraysInstancedBaseInstance(GL_TRIANGLE_STRIP, 0, 4, g.runs[r].count,
                                                   (GLuint)g.runs[r].first);
            }
        }
        // The passes that follow draw without depth, so the test must not stay on.
        gl.Disable(GL_DEPTH_TEST);
        gl.BindTexture(GL_TEXTURE_2D, 0);
        gl.BindVertexArray(g.vao);
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Combines the zfx2 layers and the sprite target into the composite. Where needed, a layer pass at
// console size runs first and the compose program reads its result. Both passes use either the
// general programs or ones made for this frame state.
void gl_compose_pass(const gfx_zfx2_params *p) {
    if (!g.fbo_composite) return;
    // The colour offset this picture was composed with, kept for gl_read_sprites.
    g.sprite_cram_offset = p->prm[9];
    gl.BindBuffer(GL_UNIFORM_BUFFER, g.buf_params);
    gl.BufferSubData(GL_UNIFORM_BUFFER, 0, sizeof *p, p->prm);
    gl.BindVertexArray(g.vao);
    gl.BindBufferBase(GL_SHADER_STORAGE_BUFFER, 1, g.buf_vram2);
    gl.BindBufferBase(GL_SHADER_STORAGE_BUFFER, 2, g.buf_cram);
    gl.BindBufferBase(GL_UNIFORM_BUFFER, 0, g.buf_params);
    // The result is a set of bits: the low four name the layers to prepare, and
    // GFX_CONSOLE_COMPOSE selects the ranked programs.
    int pre = gfx_layer_prepass(p, g.view.scale, 0);
    bool ranked = (pre & GFX_CONSOLE_COMPOSE) != 0;
    GLuint layers = ranked ? g.prog_layers_ranked : g.prog_layers;
    GLuint compose = ranked ? g.prog_compose_ranked : g.prog_compose;
    bool made = false;  // programs made for this frame's state
    gfx_compose_key key;
    gfx_compose_key_of(p, &key);
    // A zero frame word means the state gets no programs of its own, and after one failed build
    // none are tried again.
    if (key.frame && !g.variants_failed) {
        // The general kind fixes these layers in the program, so they must be part of the key:
        // layers 0 and 2 give 5, stored as 0x50000.
        if (!ranked) key.win |= (uint32_t)(pre & 15) << 16;  // the layers the layer pass gives
        // Programs are made once a state appears twice in a row: the first frame with a new key
        // uses the general ones unless the cache has it, and the second builds them. At scale 1
        // the ranked compose program needs no layer pass.
        bool one = ranked && g.view.scale == 1, make = memcmp(&key, &g.last_key, sizeof key) == 0;
        g.last_key = key;
        GLuint l = one || !pre ? layers : variant(&key, ranked, 0, make);
        GLuint c = l ? variant(&key, ranked, g.view.scale, make) : 0;
        // Both programs are taken or neither, because the compose program has to read exactly what
        // the layer program wrote.
        if (l && c) layers = l, compose = c, made = true;
        // The single ranked program does the layer work itself, so the separate pass is dropped.
        if (made && one) pre = 0;
    }
    if (pre) {
        gl.BindFramebuffer(GL_FRAMEBUFFER, g.fbo_layers);
        gl.Viewport(0, 0, g.view.width, g.view.height);
        gl.UseProgram(layers);
        // Only the general layer program takes its layers from a uniform; the others have none to
        // set.
        if (!ranked && !made) gl.Uniform1i(g.u_layers_pre, pre);
        // One triangle covers the viewport, and no vertex buffer is involved.
        gl.DrawArrays(GL_TRIANGLES, 0, 3);
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, g.fbo_composite);
    gl.Viewport(0, 0, g.tw, g.th);
    gl.UseProgram(compose);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, g.tex_sprites);
    gl.ActiveTexture(GL_TEXTURE1);
    gl.BindTexture(GL_TEXTURE_2D, g.tex_layers);
    if (made) {
        // The scale and the layer pass's layers are constants of the programs.
    } else if (ranked) {
        gl.Uniform1i(g.u_ranked_scale, g.view.scale);
    } else {
        gl.Uniform1i(g.u_compose_scale, g.view.scale);
        gl.Uniform1i(g.u_compose_pre, pre);
    }
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    // Both units are cleared, so neither texture is still bound for reading when the next frame
    // draws into it; unit 0 is left active.
    gl.BindTexture(GL_TEXTURE_2D, 0);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, 0);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // From here on there is a picture to present, read back or use in the reference pass.
    g.composed = 1;
}

void gl_drawable_size(int *w, int *h) {
    *w = *h = 0;
    sdlx_GetWindowSizeInPixels(g.win, w, h);
}

// Draws the composite into the window at its proper aspect and blackens the rest. It draws to the
// back buffer only; gl_present swaps it.
void gl_present_pass(int dw, int dh) {
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.ClearColor(0, 0, 0, 1);
    double aspect = gfx_view_aspect(&g.view);
    // Without a picture or a usable shape the whole window is cleared, so no old contents show.
    if (!g.composed || dw <= 0 || dh <= 0 || aspect <= 0) {
        gl.Viewport(0, 0, dw, dh);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        return;
    }
    int x, y, w, h;
    // If a 1920 x 1080 window gets x 240 and width 1440 at full height, the side bars are 240 wide
    // each, the top and bottom bars have height 0, and the loop below skips those two.
    gfx_fit(aspect, dw, dh, &x, &y, &w, &h);
    gl.Viewport(x, y, w, h);
    gl.UseProgram(g.prog_present);
    gl.BindVertexArray(g.vao);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, g.tex_composite);
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    gl.BindTexture(GL_TEXTURE_2D, 0);
    // Only the bars are cleared, after the picture: on llvmpipe a clear of the window before the draw
    // costs as much as a pass of its own, whatever its size; after the draw it costs nothing measurable.
    const int bars[4][4] = {
        {0, 0, x, dh}, {x + w, 0, dw - x - w, dh}, {x, 0, w, y}, {x, y + h, w, dh - y - h}};
    bool scissor = false;
    for (const auto &b : bars) {
        if (b[2] <= 0 || b[3] <= 0) continue;
        // glClear ignores the viewport but obeys the scissor, so the scissor is what confines it
        // to a bar. It is enabled at the first real bar only and switched off afterwards, as it
        // would also cut later draws.
        if (!scissor) gl.Enable(GL_SCISSOR_TEST), scissor = true;
        gl.Scissor(b[0], b[1], b[2], b[3]);
        gl.Clear(GL_COLOR_BUFFER_BIT);
    }
    if (scissor) gl.Disable(GL_SCISSOR_TEST);
}

void gl_end_frame(void) {}

void gl_present(void) {
    sdlx_GL_SwapWindow(g.win);
}

// A target's pixels (four bytes each), malloc'd; null when out of memory. The targets' row 0 is the
// top line, so GL's bottom-first order is already top first.
uint8_t *read_target(GLuint fbo, GLenum format, GLenum type, int *w, int *h) {
    uint8_t *px = (uint8_t *)malloc((size_t)g.tw * (size_t)g.th * 4);
    if (!px) return nullptr;
    gl.BindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl.ReadBuffer(GL_COLOR_ATTACHMENT0);
    // Rows of four-byte pixels always meet this alignment, so they arrive without padding, as the
    // size above assumes.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl.ReadPixels(0, 0, g.tw, g.th, format, type, px);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    *w = g.tw, *h = g.th;
    return px;
}

// The caller owns the result and frees it; null means that nothing was composed yet or that memory
// ran out.
uint8_t *gl_read_composite(int *w, int *h) {
    if (!g.composed) return nullptr;
    return read_target(g.fbo_composite, GL_RGBA, GL_UNSIGNED_BYTE, w, h);
}

// Returns RGBA, not the raw words. The colours come from the last uploaded CRAM and the offset of
// the last compose pass, so a compose pass should have followed the sprite pass.
uint8_t *gl_read_sprites(int *w, int *h) {
    if (!g.fbo_sprites) return nullptr;
    uint8_t *px = read_target(g.fbo_sprites, GL_RED_INTEGER, GL_UNSIGNED_INT, w, h);
    // Decoded in place: each word becomes its four bytes.
    if (px)
        gfx_sprite_words_rgba((const uint32_t *)px, (size_t)g.tw * (size_t)g.th, g.cram, g.sprite_cram_offset,
                              px);
    return px;
}

int gl_debug_messages(void) {
    return gfx_msgs_flush(&g.msgs, "OpenGL", "debug");
}

}  // namespace

// Filled by position, so the order must follow the fields of gfx_backend. gfx_render tests the
// function pointers before it calls them, so a null entry simply leaves that step out.
const gfx_backend gfx_backend_gl = {
    "opengl",     gl_init,        gl_shutdown,       gl_set_targets,   gl_begin_frame,
    gl_upload,    gl_sprite_pass, gl_compose_pass,   gl_drawable_size, gl_present_pass,
    gl_end_frame, gl_present,     gl_read_composite, gl_read_sprites,  gl_debug_messages,
    nullptr,      nullptr,        nullptr,           nullptr,          nullptr,
};

void gl_finish(void) {
    if (g.ctx) gl.Finish();
}

// Makes the backend forget its frame-state programs, as if none had been made. With last_key
// zeroed, the next state must again repeat before programs are built. The sprite variants and the
// mark of an earlier failed build stay.
void gl_forget_state_programs(void) {
    if (!g.ctx) return;
    gl.Finish();
    release_variants();
    g.last_key = {};
}

// Copies the composite once, at its own size, with the present program and waits for the GPU,
// which gives the benchmarks a simple pass to compare with. Returns -1 before anything was
// composed.
int gl_reference_pass(void) {
    if (!g.ctx || !g.composed) return -1;
    // Made on first use and dropped by release_targets, so its size always matches the current
    // composite.
    if (!g.fbo_ref) {
        g.tex_ref = target(GL_RGBA8, g.tw, g.th, GL_NEAREST);
        g.fbo_ref = framebuffer(g.tex_ref);
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, g.fbo_ref);
    gl.Viewport(0, 0, g.tw, g.th);
    gl.UseProgram(g.prog_present);
    gl.BindVertexArray(g.vao);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, g.tex_composite);
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    gl.BindTexture(GL_TEXTURE_2D, 0);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.Finish();
    return 0;
}

// Reads the back buffer, so it must run after the present pass and before gl_present, whose swap
// leaves that buffer undefined. The caller frees the result, which holds the top row first.
uint8_t *gl_read_window(int *w, int *h) {
    if (!g.ctx) return nullptr;
    int dw = 0, dh = 0;
    sdlx_GetWindowSizeInPixels(g.win, &dw, &dh);
    if (dw <= 0 || dh <= 0) return nullptr;
    size_t row = 4 * (size_t)dw;
    uint8_t *px = (uint8_t *)malloc(row * (size_t)dh);
    uint8_t *line = (uint8_t *)malloc(row);
    if (!px || !line) {
        free(px);
        free(line);
        return nullptr;
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.ReadBuffer(GL_BACK);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl.ReadPixels(0, 0, dw, dh, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // The window's rows come bottom first.
    for (int y = 0; y < dh / 2; y++) {
        // Rows are swapped in pairs through line; with 5 rows, 0 and 4 then 1 and 3 change places
        // and the middle one stays.
        uint8_t *a = px + row * (size_t)y, *b = px + row * (size_t)(dh - 1 - y);
        memcpy(line, a, row);
        memcpy(a, b, row);
        memcpy(b, line, row);
    }
    free(line);
    *w = dw, *h = dh;
    return px;
}

int gfx_start_gl(sdlx_window *w, int scale) {
    return gfx_start(&gfx_backend_gl, w, scale);
}
