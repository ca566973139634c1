#version 430 core
// Sprite pass: one instance per quad; the rectangle drawn is the quad's bounds cut to the system clip
// and the frame. The fragment stage decides which pixels the quad really covers.
// The quad's 28 words (gfx_quad, the lookup table's VRAM words filled in by the host) are per-instance
// attributes: fetched as whole vectors, where word reads from buffers cost a software rasteriser's
// vertex stage, which runs on one thread, a quarter of the pass's serial work and more.
layout(location = 0) in vec4 a_ab;   // corners A, B
layout(location = 1) in vec4 a_cd;   // corners C, D
layout(location = 2) in uvec4 a_tex;   // address, size, mode | colour << 16, flags
layout(location = 3) in uvec4 a_clip;  // system clip, user clip (packed corners)
layout(location = 4) in uvec4 a_more;  // gouraud table address, HD words 28 and 29, draw position
layout(location = 5) in uvec4 a_lut0;  // colour mode 1: the lookup table's eight VRAM words
layout(location = 6) in uvec4 a_lut1;
layout(std430, binding = 0) readonly buffer Vram1 { uint v1[]; };
uniform vec2 u_size;  // frame size in console pixels
// The quad's words go to the fragment stage as flat values, so that a fragment reads no buffer for them.
flat out vec4 v_ab, v_cd;
flat out uvec4 v_tex;   // address, size, mode | colour << 16, flags
flat out uvec4 v_clip;  // system clip, user clip (packed corners)
flat out uvec4 v_gc;    // the gouraud table's four words (vertices A-D)
flat out uvec4 v_lut0, v_lut1;  // colour mode 1: the lookup table's eight VRAM words

// A big-endian halfword at an even offset, in one word read.
uint b16(uint o) {
    uint w = v1[(o >> 2) & 0x1FFFFu];
    uint h = (o & 2u) != 0u ? w >> 16 : w & 0xFFFFu;
    return (h >> 8) | (h & 0xFFu) << 8;
}
ivec2 lo16(uint v) { return ivec2(int(v << 16) >> 16, int(v) >> 16); }

void main() {
    v_ab = a_ab;
    v_cd = a_cd;
    v_tex = a_tex;
    v_clip = a_clip;
    // The gouraud words are read here, four times a quad, rather than once a pixel.
    v_gc = uvec4(b16(a_more.x), b16(a_more.x + 2u), b16(a_more.x + 4u), b16(a_more.x + 6u));
    v_lut0 = a_lut0;
    v_lut1 = a_lut1;
    vec2 a = a_ab.xy, b = a_ab.zw, c = a_cd.xy, e = a_cd.zw;
    vec2 mn = min(min(a, b), min(c, e));
    vec2 mx = max(max(a, b), max(c, e));
    mn = max(mn, vec2(lo16(a_clip.x)));
    mx = min(mx, vec2(lo16(a_clip.y)) + 1.0);
    mn = max(mn, vec2(0.0));
    mx = min(mx, u_size);
    if (mx.x <= mn.x || mx.y <= mn.y) {
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        return;
    }
    vec2 corner = vec2((gl_VertexID & 1) != 0 ? mx.x : mn.x, (gl_VertexID & 2) != 0 ? mx.y : mn.y);
    // Depth from the draw position (pad word): a later draw is nearer (docs/video.md 4).
    gl_Position = vec4(corner / u_size * 2.0 - 1.0, 1.0 - 2.0 * float(a_more.w + 1u) / 65536.0, 1.0);
}
