#version 430 core
// Sprite pass: the zfx1 value of one pixel of one quad (docs/video.md 2.3 and 2.4). The output is
// 0x10000 | the 16-bit frame-buffer value; 0 stays "nothing drawn".
layout(std430, binding = 0) readonly buffer Vram1 { uint v1[]; };
layout(binding = 0) uniform usampler2D u_below;  // this frame buffer, for draws that read it
uniform float u_scale;
flat in vec4 v_ab, v_cd;
flat in uvec4 v_tex;   // address, size, mode | colour << 16, flags
flat in uvec4 v_clip;  // system clip, user clip (packed corners)
flat in uvec4 v_gc;    // the gouraud table's four words (vertices A-D)
flat in uvec4 v_lut0, v_lut1;  // colour mode 1: the lookup table's eight VRAM words
layout(location = 0) out uint o_val;
// The program's variant (GFX_QV_* of video/gfx.h, docs/video.md 4): the backend compiles one program
// per variant its draws need, with SPR_KEY defined; without it the program takes every path.
#ifndef SPR_KEY
#define SPR_KEY 0x1F7
#endif
const uint spr_key = uint(SPR_KEY);

uint b8(uint o) { return (v1[(o >> 2) & 0x1FFFFu] >> ((o & 3u) * 8u)) & 0xFFu; }
// What the variant keeps: colour mode 0-5 only (6 untextured draws, 7 any draw), a parallelogram,
// gouraud, the pixel below (shadow, half transparency), half luminance, mesh, user clip.
const uint spr_cm = spr_key & 7u;
const bool spr_affine = (spr_key & 8u) != 0u;
const bool spr_gouraud = (spr_key & 16u) != 0u;
const bool spr_below = (spr_key & 32u) != 0u;
const bool spr_half = (spr_key & 64u) != 0u;
const bool spr_mesh = (spr_key & 128u) != 0u;
const bool spr_uclip = (spr_key & 256u) != 0u;

// A big-endian halfword at an even offset, in one word read.
uint b16(uint o) {
    uint w = v1[(o >> 2) & 0x1FFFFu];
    uint h = (o & 2u) != 0u ? w >> 16 : w & 0xFFFFu;
    return (h >> 8) | (h & 0xFFu) << 8;
}
ivec2 lo16(uint v) { return ivec2(int(v << 16) >> 16, int(v) >> 16); }
float cross2(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

// (u, v) of p in the quad a-b-c-d (a at (0,0), b at (1,0), c at (1,1), d at (0,1)).
vec2 inv_bilinear(vec2 p, vec2 a, vec2 b, vec2 c, vec2 d) {
    // A parallelogram's g is exactly 0: its variant lets the compiler drop the quadratic case.
    vec2 e = b - a, f = d - a, g = spr_affine ? vec2(0.0) : a - b + c - d, h = p - a;
    float k2 = cross2(g, f);
    float k1 = cross2(e, f) + cross2(h, g);
    float k0 = cross2(h, e);
    bool lin = abs(k2) < 1e-4 * max(1.0, abs(k1));
    float w = k1 * k1 - 4.0 * k0 * k2;
    if (lin ? abs(k1) < 1e-9 : w < 0.0) return vec2(-1.0);
    w = sqrt(w);
    // Every path is run for every pixel: the divisions take their operands by selection, so that the
    // linear root and the quadratic's first share one, and u's two forms the other.
    float v = (lin ? -k0 : -k1 - w) / (lin ? k1 : 2.0 * k2);
    if (!lin && (v < 0.0 || v > 1.0)) v = (-k1 + w) / (2.0 * k2);
    vec2 den = e + g * v;
    bool by_x = abs(den.x) > abs(den.y);
    float u = (by_x ? h.x - f.x * v : h.y - f.y * v) / (by_x ? den.x : den.y);
    return vec2(u, v);
}

uint ch(uint c, uint s) { return (c >> s) & 31u; }
uint rgb(uint r, uint g, uint b) { return 0x8000u | r | g << 5 | b << 10; }

void main() {
    vec2 p = gl_FragCoord.xy / u_scale;
    ivec2 cp = ivec2(floor(p));
    uint mode = v_tex.z & 0xFFFFu, colour = v_tex.z >> 16;
    uint kind = (v_tex.w >> 8) & 0xFFu;
    ivec2 s0 = lo16(v_clip.x), s1 = lo16(v_clip.y);
    if (any(lessThan(cp, s0)) || any(greaterThan(cp, s1))) discard;
    if (spr_uclip && (mode & 0x400u) != 0u) {
        ivec2 u0 = lo16(v_clip.z), u1 = lo16(v_clip.w);
        bool inside = all(greaterThanEqual(cp, u0)) && all(lessThanEqual(cp, u1));
        if (inside == ((mode & 0x200u) != 0u)) discard;
    }
    if (spr_mesh && (mode & 0x100u) != 0u && ((cp.x + cp.y) & 1) != 0) discard;
    vec2 uv = inv_bilinear(p, v_ab.xy, v_ab.zw, v_cd.xy, v_cd.zw);
    if (uv.x < 0.0 || uv.x >= 1.0 || uv.y < 0.0 || uv.y >= 1.0) discard;
    uint val;
    if (spr_cm == 7u ? kind == 0u : spr_cm < 6u) {
        uint w = v_tex.y & 0xFFFFu, h = v_tex.y >> 16;
        if (w == 0u || h == 0u) discard;
        uint tx = min(uint(uv.x * float(w)), w - 1u), ty = min(uint(uv.y * float(h)), h - 1u);
        if ((v_tex.w & 1u) != 0u) tx = w - 1u - tx;
        if ((v_tex.w & 2u) != 0u) ty = h - 1u - ty;
        uint cm = spr_cm == 7u ? (mode >> 3) & 7u : spr_cm;
        uint i = ty * w + tx;
        // One VRAM read for every colour mode: the texel's byte (4 and 8 bits) or big-endian halfword.
        uint o = v_tex.x + (cm <= 1u ? i >> 1 : cm <= 4u ? i : 2u * i);
        uint word = v1[(o >> 2) & 0x1FFFFu];
        uint by = (word >> ((o & 3u) * 8u)) & 0xFFu;
        uint hw = (o & 2u) != 0u ? word >> 16 : word & 0xFFFFu;
        uint t;
        bool end;
        if (cm <= 1u) {
            t = (i & 1u) != 0u ? by & 15u : by >> 4;
            end = t == 15u;
        } else if (cm <= 4u) {
            t = by;
            end = t == 255u;
        } else {
            t = (hw >> 8) | (hw & 0xFFu) << 8;
            end = t == 0x7FFFu;
        }
        if ((mode & 0x40u) == 0u && t == 0u) discard;
        if ((mode & 0x80u) == 0u && end) discard;
        if (cm == 0u) {
            val = (colour & 0xFFF0u) | t;
        } else if (cm == 1u) {
            // The lookup table came with the quad: halfword t of its eight words.
            uvec4 q = t < 8u ? v_lut0 : v_lut1;
            uvec2 r = (t & 4u) != 0u ? q.zw : q.xy;
            uint lw = (t & 2u) != 0u ? r.y : r.x;
            uint lh = (t & 1u) != 0u ? lw >> 16 : lw & 0xFFFFu;
            val = (lh >> 8) | (lh & 0xFFu) << 8;
        } else if (cm == 2u) val = (colour & 0xFFC0u) | (t & 0x3Fu);
        else if (cm == 3u) val = (colour & 0xFF80u) | (t & 0x7Fu);
        else if (cm == 4u) val = (colour & 0xFF00u) | t;
        else val = t;
    } else {
        val = colour;
    }
    uint calc = mode & 7u;
    bool is_rgb = (val & 0x8000u) != 0u;
    if (spr_gouraud && calc >= 4u && is_rgb) {
        // Gouraud: per-vertex RGB555 words, (value - 16) added per channel.
        uint g0 = v_gc.x, g1 = v_gc.y, g2 = v_gc.z, g3 = v_gc.w;
        uint outc[3];
        for (int k = 0; k < 3; k++) {
            uint s = uint(k) * 5u;
            float top = mix(float(ch(g0, s)), float(ch(g1, s)), uv.x);
            float bot = mix(float(ch(g3, s)), float(ch(g2, s)), uv.x);
            int add = int(floor(mix(top, bot, uv.y) + 0.5)) - 16;
            outc[k] = uint(clamp(int(ch(val, s)) + add, 0, 31));
        }
        val = rgb(outc[0], outc[1], outc[2]);
    }
    if (spr_half && (calc == 2u || calc == 6u) && is_rgb) val = rgb(ch(val, 0u) >> 1, ch(val, 5u) >> 1, ch(val, 10u) >> 1);
    if (spr_below && (calc == 1u || calc == 3u || calc == 7u)) {
        uint below = texelFetch(u_below, ivec2(gl_FragCoord.xy), 0).r;
        bool below_rgb = (below & 0x10000u) != 0u && (below & 0x8000u) != 0u;
        if (calc == 1u) {
            // Shadow: only the pixel below changes.
            if (!below_rgb) discard;
            val = rgb(ch(below, 0u) >> 1, ch(below, 5u) >> 1, ch(below, 10u) >> 1);
        } else if (below_rgb && is_rgb) {
            val = rgb((ch(val, 0u) + ch(below, 0u)) >> 1, (ch(val, 5u) + ch(below, 5u)) >> 1,
                      (ch(val, 10u) + ch(below, 10u)) >> 1);
        }
    }
    o_val = 0x10000u | (val & 0xFFFFu);
}
