#version 430 core
// Compose pass: the four zfx2 layers and the sprite frame buffer by priority, colour calculation,
// colour offset and the back colour (docs/video.md 3). One fragment per composite pixel; the
// composite's row 0 is the console's top line.
layout(std430, binding = 1) readonly buffer Vram2 { uint v2[]; };
layout(std430, binding = 2) readonly buffer Cram { uint cr[]; };
// The compose parameters (gfx_zfx2_params) as a uniform block: 320 words in 80 vectors.
layout(std140, binding = 0) uniform Params { uvec4 prm4[80]; };
uint P(int i) { return prm4[i >> 2][i & 3]; }
layout(binding = 0) uniform usampler2D u_sprites;
layout(binding = 1) uniform usampler2D u_layers;  // console-resolution layer pixels (see u_pre)
#if defined(LAYER_PASS)
const int u_scale = 1;  // one fragment per console pixel
#elif defined(K_SCALE)
const int u_scale = K_SCALE;
#else
uniform int u_scale;
#endif
uniform int u_pre;  // bit L: layer L's pixels come from u_layers (they are the same over each console pixel)
// The frame's state (gfx_compose_key): a program made for one frame state has it as constants, so
// the compiler drops every path the frame cannot take (software rasterisers run all paths of a shader
// for every pixel). Bit 0 of k_frame clear (the default): the state is read from the parameters.
#ifndef K_FRAME
#define K_FRAME 0u
#define K_WIN 0u
#define K_L0 0u
#define K_L1 0u
#define K_L2 0u
#define K_L3 0u
#endif
const uint k_frame = K_FRAME, k_win = K_WIN, k_l0 = K_L0, k_l1 = K_L1, k_l2 = K_L2, k_l3 = K_L3;
#ifdef LAYER_PASS
layout(location = 0) out uvec4 o_layers;
#else
layout(location = 0) out vec4 o_colour;
#endif

uint b8(uint o) { return (v2[(o >> 2) & 0x1FFFFu] >> ((o & 3u) * 8u)) & 0xFFu; }
// Big-endian halfwords at even offsets and words at offsets that are multiples of 4, in one read.
uint swap16(uint h) { return (h >> 8) | (h & 0xFFu) << 8; }
uint half_of(uint w, uint o) { return swap16((o & 2u) != 0u ? w >> 16 : w & 0xFFFFu); }
uint b16(uint o) { return half_of(v2[(o >> 2) & 0x1FFFFu], o); }
uint b32(uint o) {
    uint w = v2[(o >> 2) & 0x1FFFFu];
    return (w & 0xFFu) << 24 | (w & 0xFF00u) << 8 | (w >> 8) & 0xFF00u | w >> 24;
}
uint c16(uint o) { return half_of(cr[(o >> 2) & 0x3FFu], o); }

// The frame state, from the constants when the program was made for it, else from the parameters.
bool K() { return (k_frame & 1u) != 0u; }
uint kf(uint sh, uint m) { return (k_frame >> sh) & m; }
uint KL(int l) { return l == 0 ? k_l0 : l == 1 ? k_l1 : l == 2 ? k_l2 : k_l3; }
uint cram_mode() { return K() ? kf(1u, 3u) : P(3); }
bool layer_shown(int l) { return K() ? (KL(l) & 1u) != 0u : P(64 + 64 * l) != 0u && P(64 + 64 * l + 19) != 0u; }
uint layer_window(int l) { return K() ? (KL(l) >> 16) & 0xFFu : P(64 + 64 * l + 56); }
uint cc_control() {  // bits 5, 6, 8 and 9 of the colour-calculation control
    return K() ? kf(4u, 1u) << 5 | kf(5u, 1u) << 6 | kf(6u, 1u) << 8 | kf(7u, 1u) << 9 : P(7);
}
uint offset_enable() { return K() ? kf(8u, 1u) << 5 | kf(9u, 1u) << 6 : P(8); }  // bits 5 (back) and 6 (sprites)
uint line_colour_insert() { return K() ? kf(10u, 0x3Fu) : P(51); }
uint sprite_window_ctl() { return K() ? k_win & 0xFFu : P(46) & 0xFFu; }
uint cc_window_ctl() { return K() ? (k_win >> 8) & 0xFFu : P(46) >> 8; }
bool line_window_on(int w) { return K() ? kf(uint(17 + w), 1u) != 0u : (P(43 + w) >> 31) != 0u; }
// Whether any candidate of the frame can have colour calculation or a colour offset.
bool cc_possible() { return !K() || kf(27u, 1u) != 0u; }
// The layers the layer pass gives the general compose (bit L: layer L).
uint pre_mask() { return K() ? (k_win >> 16) & 15u : uint(u_pre); }
bool offset_possible() { return !K() || kf(28u, 1u) != 0u; }

uvec3 rgb555(uint c) { return uvec3(c & 31u, (c >> 5) & 31u, (c >> 10) & 31u) << 3; }
uvec3 rgb888(uint c) { return uvec3(c & 255u, (c >> 8) & 255u, (c >> 16) & 255u); }

// Colour RAM entry i in the current mode.
uvec3 cram_colour(uint i) {
    uint m = cram_mode();
    if (m == 0u) return rgb555(c16((i & 1023u) * 2u));
    if (m == 1u) return rgb555(c16((i & 2047u) * 2u));
    uint w = cr[i & 1023u];
    return rgb888((w & 0xFFu) << 24 | (w & 0xFF00u) << 8 | (w >> 8) & 0xFF00u | w >> 24);
}

// The top bit of colour-RAM entry i (special colour calculation by the colour).
bool cram_top_bit(uint i) {
    uint m = cram_mode();
    if (m == 0u) return (c16((i & 1023u) * 2u) & 0x8000u) != 0u;
    if (m == 1u) return (c16((i & 2047u) * 2u) & 0x8000u) != 0u;
    return (cr[i & 1023u] & 0x80u) != 0u;
}

struct Cand {
    uint prio;
    uvec3 rgb;
    bool cc;
    uint ratio;
    bool off;
    uint sel;
    int src;  // -1 sprites, 0..3 the layer
};

// Whether a layer's pixel is the same over each console pixel (whole-pixel scroll, unit increments,
// no line table): such a layer is sampled at the console pixel at every scale, as the layer pass does.
bool whole_pixel(int base, int l) {
    bool w = (P(base + 16) & 0xFFFFu) == 0u && (P(base + 17) & 0xFFFFu) == 0u && P(base + 20) == 0x10000u &&
             P(base + 21) == 0x10000u;
    return w && (l >= 2 || (P(base + 22) & 0xEu) == 0u);
}

// Position of a layer pixel in 16.16 for composite column px and line py.
bool layer_pixel(int l, int px, int py, out Cand c) {
    int base = 64 + 64 * l;
    c.prio = 0u;
    if (!layer_shown(l)) return false;
    uint kl = KL(l);
    int s = u_scale;
    int wide = int(P(36));
    int col = px / s - wide, line = py / s;
    int fx = ((px % s) << 16) / s, fy = ((py % s) << 16) / s;
    if (whole_pixel(base, l)) fx = fy = 0;
    int sx = int(P(int(base + 16))), sy = int(P(int(base + 17)));
    int dx = int(P(int(base + 20))), dy = int(P(int(base + 21)));
    if (l < 2) {
        uint ctl = P(int(base + 22));
        if (K() ? ((kl >> 8) & 1u) != 0u : (ctl & 0xEu) != 0u) {
            int interval = 1 << int((ctl >> 4) & 3u);
            int items = int((ctl >> 1) & 1u) + int((ctl >> 2) & 1u) + int((ctl >> 3) & 1u);
            uint a = P(int(base + 23)) + uint(max(line, 0) / interval * items * 4);
            if ((ctl & 2u) != 0u) {
                sx += int(b32(a) << 5) >> 5 & int(0xFFFFFF00u);
                a += 4u;
            }
            if ((ctl & 4u) != 0u) {
                sy += int(b32(a) << 5) >> 5 & int(0xFFFFFF00u);
                a += 4u;
            }
            if ((ctl & 8u) != 0u) dx = int(b32(a) & 0x0007FF00u);
        }
        // Vertical cell scroll: one offset per 8-pixel column of the display.
        uint vcs = P(int(base + 57));
        if (K() ? ((kl >> 9) & 1u) != 0u : (vcs & 1u) != 0u) {
            uint a = P(49) + uint(max(col, 0) >> 3) * (vcs >> 16) + ((vcs >> 8) & 0xFFu);
            sy += int(b32(a) << 5) >> 5 & int(0xFFFFFF00u);
        }
    }
    int x = sx + col * dx + ((fx * (dx >> 8)) >> 8);
    int y = sy + line * dy + ((fy * (dy >> 8)) >> 8);
    int ix = x >> 16, iy = y >> 16;
    uint colours = K() ? (kl >> 2) & 7u : P(int(base + 3));
    bool opaque0 = P(int(base + 15)) != 0u;
    uint pix;
    uint index;
    uint pal = 0u;
    uint addr;
    uint pi;  // pixel number inside the cell or bitmap row-major
    uint spr, scc;  // the character's (or bitmap's) special priority and colour-calculation bits
    if (K() ? ((kl >> 1) & 1u) != 0u : P(int(base + 1)) != 0u) {
        spr = (P(int(base + 63)) >> 1) & 1u;
        scc = P(int(base + 63)) & 1u;
        int bw = int(P(int(base + 13))), bh = int(P(int(base + 14)));
        ix &= bw - 1;
        iy &= bh - 1;
        addr = P(int(base + 12));
        pi = uint(iy * bw + ix);
        pal = P(int(base + 28));
    } else {
        int cells = K() ? 1 + int((kl >> 6) & 1u) : int(P(int(base + 2)));
        int chsh = cells == 2 ? 4 : 3;  // character size 8 or 16 pixels
        int pwsh = P(int(base + 6)) == 2u ? 10 : 9, phsh = P(int(base + 7)) == 2u ? 10 : 9;
        ix &= (2 << pwsh) - 1;
        iy &= (2 << phsh) - 1;
        int plane = (ix >> pwsh) + 2 * (iy >> phsh);
        int xi = ix & ((1 << pwsh) - 1), yi = iy & ((1 << phsh) - 1);
        int page = (yi >> 9) * int(P(int(base + 6))) + (xi >> 9);
        int rsh = 9 - chsh;  // characters per page row: 64 or 32
        int per_row = 1 << rsh;
        int cx = (xi & 511) >> chsh, cy = (yi & 511) >> chsh;
        int chpx = 1 << chsh;
        uint words = K() ? 1u + ((kl >> 5) & 1u) : P(int(base + 4));
        uint page_bytes = uint(per_row * per_row) * 2u * words;
        uint na = P(int(base + 8 + plane)) + uint(page) * page_bytes + uint(cy * per_row + cx) * 2u * words;
        uint chr;
        bool hf, vf;
        if (words == 2u) {
            uint pn = b32(na);
            vf = (pn >> 31) != 0u;
            hf = ((pn >> 30) & 1u) != 0u;
            pal = (pn >> 16) & 0x7Fu;
            chr = pn & 0x7FFFu;
            spr = (pn >> 29) & 1u;
            scc = (pn >> 28) & 1u;
        } else {
            uint pn = b16(na);
            uint ctl = P(int(base + 5));
            spr = (ctl >> 9) & 1u;
            scc = (ctl >> 8) & 1u;
            uint supl = ctl & 0x1Fu, splt = (ctl >> 5) & 7u;
            pal = colours == 0u ? ((pn >> 12) & 15u) | splt << 4 : ((pn >> 12) & 7u) << 4;
            if (K() ? ((kl >> 7) & 1u) == 0u : (ctl & 0x4000u) == 0u) {
                vf = ((pn >> 11) & 1u) != 0u;
                hf = ((pn >> 10) & 1u) != 0u;
                uint n = pn & 0x3FFu;
                chr = cells == 1 ? (supl << 10 | n) : ((supl & 0x1Cu) << 10 | n << 2 | (supl & 3u));
            } else {
                vf = hf = false;
                uint n = pn & 0xFFFu;
                chr = cells == 1 ? ((supl & 0x1Cu) << 10 | n) : ((supl & 0x10u) << 10 | n << 2 | (supl & 3u));
            }
        }
        int xin = ix & (chpx - 1), yin = iy & (chpx - 1);
        if (hf) xin = chpx - 1 - xin;
        if (vf) yin = chpx - 1 - yin;
        uint cell_bytes = colours == 0u ? 32u : colours == 1u ? 64u : colours == 4u ? 256u : 128u;
        uint cell = uint((yin >> 3) * 2 + (xin >> 3));
        addr = chr * 32u + cell * cell_bytes;
        pi = uint((yin & 7) * 8 + (xin & 7));
        pal = colours == 0u ? pal * 16u : colours == 1u ? (pal & 0x70u) * 16u : 0u;
    }
    bool top_bit = true;  // of the colour-RAM word (direct colours count as set)
    if (colours == 0u) {
        uint by = b8(addr + (pi >> 1));
        pix = (pi & 1u) != 0u ? by & 15u : by >> 4;
        if (pix == 0u && !opaque0) return false;
        index = pal + pix + P(int(base + 18));
    } else if (colours == 1u) {
        pix = b8(addr + pi);
        if (pix == 0u && !opaque0) return false;
        index = pal + pix + P(int(base + 18));
    } else if (colours == 2u) {
        pix = b16(addr + 2u * pi) & 0x7FFu;
        if (pix == 0u && !opaque0) return false;
        index = pix + P(int(base + 18));
    }
    if (colours <= 2u) {
        c.rgb = cram_colour(index);
        top_bit = cram_top_bit(index);
    } else if (colours == 3u) {
        pix = b16(addr + 2u * pi);
        if ((pix & 0x8000u) == 0u) return false;
        c.rgb = rgb555(pix);
    } else {
        pix = b32(addr + 4u * pi);
        if ((pix & 0x80000000u) == 0u) return false;
        c.rgb = rgb888(pix);
    }
    // Special functions: a bank pixel matches when its code's bit is set in the layer's code byte.
    bool match = colours <= 2u && ((P(int(base + 60)) >> ((pix & 0xEu) >> 1)) & 1u) != 0u;
    c.prio = P(int(base + 19));
    uint spm = K() ? (kl >> 10) & 3u : P(int(base + 58));
    if (spm == 1u) c.prio = (c.prio & 6u) | spr;
    else if (spm == 2u) c.prio = (c.prio & 6u) | (spr != 0u && match ? 1u : 0u);
    if (c.prio == 0u) return false;
    c.cc = K() ? ((kl >> 14) & 1u) != 0u : P(int(base + 24)) != 0u;
    uint scm = K() ? (kl >> 12) & 3u : P(int(base + 59));
    if (scm == 1u) c.cc = c.cc && scc != 0u;
    else if (scm == 2u) c.cc = c.cc && match;
    else if (scm == 3u) c.cc = c.cc && top_bit;
    c.ratio = P(int(base + 25));
    c.off = K() ? ((kl >> 15) & 1u) != 0u : P(int(base + 26)) != 0u;
    c.sel = P(int(base + 27));
    c.src = l;
    return true;
}

// Priority, ratio and colour bit fields of the sprite types: shift and width of each.
const ivec4 SPR_PR[16] = ivec4[16](ivec4(14, 2, 11, 3), ivec4(13, 3, 11, 2), ivec4(14, 1, 11, 3), ivec4(13, 2, 11, 2),
                                   ivec4(13, 2, 10, 3), ivec4(12, 3, 11, 1), ivec4(12, 3, 10, 2), ivec4(12, 3, 9, 3),
                                   ivec4(7, 1, 0, 0), ivec4(7, 1, 6, 1), ivec4(6, 2, 0, 0), ivec4(0, 0, 6, 2),
                                   ivec4(7, 1, 0, 0), ivec4(7, 1, 6, 1), ivec4(6, 2, 0, 0), ivec4(0, 0, 6, 2));
const int SPR_DC[16] = int[16](11, 11, 11, 11, 10, 11, 10, 9, 7, 6, 6, 6, 8, 8, 8, 8);

const int SPR_NONE = 0, SPR_SHOWN = 1, SPR_SHADOW = 2, SPR_WINDOW = 3;

// The sprite pixel at a composite pixel: nothing, a pixel to show, a shadow or a sprite-window pixel.
int sprite_pixel(ivec2 at, out Cand c) {
    c.prio = 0u;
    c.src = -1;
    uint v = texelFetch(u_sprites, at, 0).r;
    if ((v & 0x10000u) == 0u) return SPR_NONE;
    v &= 0xFFFFu;
    uint prsel = 0u, ccsel = 0u;
    int kind = SPR_SHOWN;
    if ((v & 0x8000u) != 0u && (K() ? kf(23u, 1u) != 0u : P(5) != 0u)) {
        c.rgb = rgb555(v);
    } else {
        int t = int(K() ? kf(19u, 15u) : P(4) & 15u);
        uint d = t >= 8 ? v & 0xFFu : v;
        ivec4 f = SPR_PR[t];
        prsel = f.y == 0 ? 0u : (d >> f.x) & ((1u << f.y) - 1u);
        ccsel = f.w == 0 ? 0u : (d >> f.z) & ((1u << f.w) - 1u);
        uint dmask = (1u << SPR_DC[t]) - 1u;
        uint dc = d & dmask;
        // Bit 15 of types 2-7 is the sprite-window bit with the sprite window on, else a shadow.
        bool msb = t >= 2 && t <= 7 && (v & 0x8000u) != 0u;
        if (msb && (K() ? kf(26u, 1u) != 0u : P(47) != 0u)) kind = SPR_WINDOW;
        else if (msb || dc == dmask - 1u) kind = SPR_SHADOW;
        else if (dc == 0u) return SPR_NONE;
        c.rgb = cram_colour(dc + P(9));
    }
    c.prio = P(int(20u + prsel));
    if (kind == SPR_WINDOW) return kind;
    if (c.prio == 0u) return SPR_NONE;
    if (kind == SPR_SHADOW) return kind;
    c.ratio = P(int(28u + ccsel));
    uint cond = K() ? kf(24u, 3u) : P(6) & 3u, num = (P(6) >> 4) & 7u;
    bool ok = cond == 0u ? c.prio <= num : cond == 1u ? c.prio == num : cond == 2u ? c.prio >= num : (v & 0x8000u) != 0u;
    c.cc = ((cc_control() >> 6) & 1u) != 0u && ok;
    c.off = ((offset_enable() >> 6) & 1u) != 0u;
    c.sel = (P(8) >> 22) & 1u;
    return SPR_SHOWN;
}

// Whether console pixel (x, y) lies in window w (0 or 1): its rectangle, or per line its line table.
bool in_window(int w, int x, int y) {
    uint yr = P(40 + 2 * w);
    if (y < int(yr & 0xFFFFu) || y > int(yr >> 16)) return false;
    uint xr = P(39 + 2 * w);
    int x0 = int(xr & 0xFFFFu), x1 = int(xr >> 16);
    uint lt = P(43 + w);
    if (line_window_on(w)) {
        uint e = b32((lt & 0x7FFFFu) + 4u * uint(y));
        int sh = int(P(45));
        x0 = int((e >> 16) & 0x3FFu) >> sh;
        x1 = int(e & 0x3FFu) >> sh;
    }
    return x >= x0 && x <= x1;
}

// The area a window control byte gives at console pixel (x, y): bits 1, 3 and 5 turn windows 0, 1
// and the sprite window on, bits 0, 2 and 4 take their outside, bit 7 asks all of them (else any).
// (Written out per window, so that a constant control byte leaves only the windows it names.)
void window_term(uint ctl, int k, bool inside, bool need_all, inout bool any_on, inout bool r) {
    if (((ctl >> (2 * k + 1)) & 1u) == 0u) return;
    bool t = inside != (((ctl >> (2 * k)) & 1u) != 0u);
    r = need_all ? r && t : r || t;
    any_on = true;
}
bool window_area(uint ctl, int x, int y, bool sprite_win) {
    bool need_all = (ctl & 0x80u) != 0u, any_on = false, r = need_all;
    if ((ctl & 0x2Au) == 0u) return false;
    window_term(ctl, 0, in_window(0, x, y), need_all, any_on, r);
    window_term(ctl, 1, in_window(1, x, y), need_all, any_on, r);
    window_term(ctl, 2, sprite_win, need_all, any_on, r);
    return any_on && r;
}

uvec3 offset(uvec3 c, uint sel) {
    int b = sel != 0u ? 13 : 10;
    ivec3 o = ivec3(int(P(int(b))), int(P(int(b + 1))), int(P(int(b + 2))));
    return uvec3(clamp(ivec3(c) + o, 0, 255));
}

// The candidates in tie order (sprites, then layers 0 to 3) keep the two highest: an earlier one wins
// on equal priority.
void rank(Cand c, inout Cand top, inout bool have_top, inout Cand second, inout bool have_second) {
    if (!have_top || c.prio > top.prio) {
        if (have_top) {
            second = top;
            have_second = true;
        }
        top = c;
        have_top = true;
    } else if (!have_second || c.prio > second.prio) {
        second = c;
        have_second = true;
    }
}

uvec3 halve(uvec3 c) { return c >> 1u; }

// The ratio of a candidate or of the back colour when it is the second image.
uint ratio_of(bool have, Cand c) { return have ? c.ratio : P(53); }

uvec3 mix_by(uvec3 a, uvec3 b, uint r) { return (a * (32u - r) + b * r) / 32u; }

// The colour shown from the top two candidates at console pixel (cx, cy): the back colour, a sprite
// shadow, colour calculation and colour offset.
uvec3 shade(bool have_top, Cand top, bool have_second, Cand second, bool shadowed, int cx, int cy, bool sprite_win) {
    uvec3 back = (K() ? kf(3u, 1u) != 0u : P(18) != 0u) ? rgb555(b16(P(17) + 2u * uint(cy))) : rgb888(P(16));
    uvec3 outc;
    if (!have_top) {
        if (shadowed && (K() ? kf(16u, 1u) != 0u : ((P(48) >> 5) & 1u) != 0u)) back = halve(back);
        outc = ((offset_enable() >> 5) & 1u) != 0u ? offset(back, (P(8) >> 21) & 1u) : back;
    } else {
        if (shadowed && top.src >= 0 && P(64 + 64 * top.src + 61) != 0u) top.rgb = halve(top.rgb);
        outc = top.rgb;
        if (cc_possible() && top.cc && !window_area(cc_window_ctl(), cx, cy, sprite_win)) {
            uvec3 below = have_second ? second.rgb : back;
            uint r2 = ratio_of(have_second, second);
            // The line colour takes the second image's place under layers (or sprites) that ask for it.
            if (((line_colour_insert() >> uint(top.src < 0 ? 5 : top.src)) & 1u) != 0u) {
                uint la = P(50) & 0x7FFFEu;
                if ((P(50) >> 31) != 0u) la += 2u * uint(cy);
                uvec3 line = cram_colour(b16(la) & 0x7FFu);
                if (((cc_control() >> 5) & 1u) != 0u) line = mix_by(line, below, P(52));
                below = line;
                r2 = P(52);
            }
            // Bit 8 of the control: add the two colours as they are; else mix by the top's ratio, or
            // by the second image's with bit 9.
            if (((cc_control() >> 8) & 1u) != 0u)
                outc = min(top.rgb + below, uvec3(255u));
            else
                outc = mix_by(top.rgb, below, ((cc_control() >> 9) & 1u) != 0u ? r2 : top.ratio);
        }
        if (offset_possible() && top.off) outc = offset(outc, top.sel);
    }
    return outc;
}

// A layer candidate as the layer pass keeps it: bit 31 present, bits 29-28 the layer, bit 27 colour
// calculation, bits 26-24 priority, RGB in the low 24 bits.
uint pack_cand(bool have, Cand c) {
    if (!have) return 0u;
    return 0x80000000u | uint(c.src) << 28 | (c.cc ? 0x08000000u : 0u) | c.prio << 24 | c.rgb.r | c.rgb.g << 8 |
           c.rgb.b << 16;
}
bool layer_from_pass(int k, uint t, out Cand c) {
    c.prio = 0u;
    if ((t >> 31) == 0u) return false;
    int base = 64 + 64 * k;
    c.rgb = rgb888(t);
    c.prio = (t >> 24) & 7u;
    c.cc = ((t >> 27) & 1u) != 0u;
    c.ratio = P(base + 25);
    c.off = K() ? ((KL(k) >> 15) & 1u) != 0u : P(base + 26) != 0u;
    c.sel = P(base + 27);
    c.src = k;
    return true;
}

// With bit 4 of u_pre (every shown layer whole-pixel, the sprite window off) the layer pass ranks the
// layers once per console pixel: the top two candidates (x, y), whether the sprites' window hides
// sprites there (z bit 0) and the colour shown when no sprite is (w); the compose pass then only adds
// the sprite pixel of each output pixel. That compose pass is a program of its own (RANKED_LAYERS):
// a software rasteriser runs every path of a shader for every pixel, taken or not, so the layer walk
// must not be in it.
#ifdef RANKED_LAYERS
// The ranked layers of console pixel at (see above). At scale 1 the compose pass computes them itself
// (ONE_PASS) instead of reading them from the layer pass: one pass at console resolution, not two.
uvec4 ranked_layers(ivec2 at) {
    Cand c;
    {
        int cx = at.x - int(P(36)), cy = at.y;
        Cand top, second;
        top.prio = second.prio = 0u;
        bool have_top = false, have_second = false;
        // Written out per layer, so that a program made for the frame keeps only its shown layers.
        if (layer_pixel(0, at.x, at.y, c) && !window_area(layer_window(0), cx, cy, false))
            rank(c, top, have_top, second, have_second);
        if (layer_pixel(1, at.x, at.y, c) && !window_area(layer_window(1), cx, cy, false))
            rank(c, top, have_top, second, have_second);
        if (layer_pixel(2, at.x, at.y, c) && !window_area(layer_window(2), cx, cy, false))
            rank(c, top, have_top, second, have_second);
        if (layer_pixel(3, at.x, at.y, c) && !window_area(layer_window(3), cx, cy, false))
            rank(c, top, have_top, second, have_second);
        uvec3 rgb = shade(have_top, top, have_second, second, false, cx, cy, false);
        return uvec4(pack_cand(have_top, top), pack_cand(have_second, second),
                     window_area(sprite_window_ctl(), cx, cy, false) ? 1u : 0u, rgb.r | rgb.g << 8 | rgb.b << 16);
    }
}
#endif
#ifdef LAYER_PASS
// Layer pass: the four layer pixels of one console pixel, bit 31 = present, RGB in the low 24 bits;
// with RANKED_LAYERS the layers ranked (see above). pre_layer is layer L's pixel when the layer pass
// gives it (written out per layer, so that a program made for the frame keeps only those layers).
uint pre_layer(int l, ivec2 at) {
    Cand c;
    if (((pre_mask() >> l) & 1u) == 0u || !layer_pixel(l, at.x, at.y, c)) return 0u;
    return 0x80000000u | (c.cc ? 0x08000000u : 0u) | c.prio << 24 | c.rgb.r | c.rgb.g << 8 | c.rgb.b << 16;
}
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
#ifdef RANKED_LAYERS
    o_layers = ranked_layers(at);
#else
    o_layers = uvec4(pre_layer(0, at), pre_layer(1, at), pre_layer(2, at), pre_layer(3, at));
#endif
}
#else
// Layer k as a candidate of the general compose: from the layer pass or computed here, unless its
// windows hide it (written out per layer in main, so that a program made for the frame keeps only the
// shown layers and the path each takes).
bool general_layer(int k, ivec2 at, uvec4 pre, int cx, int cy, bool sprite_win, out Cand c) {
    bool got = ((pre_mask() >> k) & 1u) != 0u ? layer_from_pass(k, pre[k], c) : layer_pixel(k, at.x, at.y, c);
    if (got && window_area(layer_window(k), cx, cy, sprite_win)) got = false;
    return got;
}
// The layers' candidates ranked after the sprite's, in tie order (written out per layer, see above).
void rank_layers(ivec2 at, uvec4 pre, int cx, int cy, bool sprite_win, inout Cand top, inout bool have_top,
                 inout Cand second, inout bool have_second) {
    Cand c;
    if (general_layer(0, at, pre, cx, cy, sprite_win, c)) rank(c, top, have_top, second, have_second);
    if (general_layer(1, at, pre, cx, cy, sprite_win, c)) rank(c, top, have_top, second, have_second);
    if (general_layer(2, at, pre, cx, cy, sprite_win, c)) rank(c, top, have_top, second, have_second);
    if (general_layer(3, at, pre, cx, cy, sprite_win, c)) rank(c, top, have_top, second, have_second);
}
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    if (P(2) == 0u) {
        o_colour = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    Cand top, second, c, spr;
    top.prio = 0u;
    second.prio = 0u;
    bool have_top = false, have_second = false;
    int cx = at.x / u_scale - int(P(36)), cy = at.y / u_scale;
#ifdef RANKED_LAYERS
#ifdef ONE_PASS
    uvec4 cp = ranked_layers(at);
#else
    uvec4 cp = texelFetch(u_layers, at / u_scale, 0);
#endif
    int sk = sprite_pixel(at, spr);
    if (sk == SPR_NONE || (cp.z & 1u) != 0u) {
        o_colour = vec4(vec3(rgb888(cp.w)) / 255.0, 1.0);
        return;
    }
    have_top = layer_from_pass(int((cp.x >> 28) & 3u), cp.x, top);
    have_second = layer_from_pass(int((cp.y >> 28) & 3u), cp.y, second);
    // The sprite comes first in tie order.
    if (sk == SPR_SHOWN) {
        if (!have_top || spr.prio >= top.prio) {
            second = top;
            have_second = have_top;
            top = spr;
            have_top = true;
        } else if (!have_second || spr.prio >= second.prio) {
            second = spr;
            have_second = true;
        }
    }
    bool shadowed = sk == SPR_SHADOW && (!have_top || spr.prio >= top.prio);
    uvec3 outc = shade(have_top, top, have_second, second, shadowed, cx, cy, false);
    o_colour = vec4(vec3(outc) / 255.0, 1.0);
    return;
#else
    uvec4 pre = pre_mask() != 0u ? texelFetch(u_layers, at / u_scale, 0) : uvec4(0u);
    int sk = sprite_pixel(at, spr);
    bool sprite_win = sk == SPR_WINDOW;
    // The sprites' window hides shown sprites and shadows alike.
    if ((sk == SPR_SHOWN || sk == SPR_SHADOW) && window_area(sprite_window_ctl(), cx, cy, sprite_win)) sk = SPR_NONE;
    // Candidates in tie order: sprites, then layers 0 to 3; an earlier one wins on equal priority.
    if (sk == SPR_SHOWN) rank(spr, top, have_top, second, have_second);
    rank_layers(at, pre, cx, cy, sprite_win, top, have_top, second, have_second);
    // A shadow at least as high as what shows there halves it, when that layer takes shadows.
    bool shadowed = sk == SPR_SHADOW && (!have_top || spr.prio >= top.prio);
    uvec3 outc = shade(have_top, top, have_second, second, shadowed, cx, cy, sprite_win);
    o_colour = vec4(vec3(outc) / 255.0, 1.0);
#endif
}
#endif
