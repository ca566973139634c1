#version 450
// Sprite pass: one instance per quad; the rectangle drawn is the quad's bounds cut to the system clip
// and the frame. The fragment stage decides which pixels the quad really covers.
struct Quad {
    float c[8];
    uint tex_addr, tex_size, mode, flags;
    uint sclip0, sclip1, uclip0, uclip1;
    uint gouraud, p0, p1, p2;
};
layout(std430, binding = 3) readonly buffer Quads { Quad q[]; };
layout(push_constant) uniform vk_push {
    int u_first;
    float u_scale;
    vec2 u_size;  // frame size in console pixels
};
// The quad's words go to the fragment stage as flat values, so that a fragment reads no buffer for them.
layout(location = 0) flat out vec4 v_ab;
layout(location = 1) flat out vec4 v_cd;
layout(location = 2) flat out uvec4 v_tex;   // address, size, mode | colour << 16, flags
layout(location = 3) flat out uvec4 v_clip;  // system clip, user clip (packed corners)
layout(location = 4) flat out uint v_gouraud;

ivec2 lo16(uint v) { return ivec2(int(v << 16) >> 16, int(v) >> 16); }

void main() {
    int i = u_first + gl_InstanceIndex;
    Quad d = q[i];
    v_ab = vec4(d.c[0], d.c[1], d.c[2], d.c[3]);
    v_cd = vec4(d.c[4], d.c[5], d.c[6], d.c[7]);
    v_tex = uvec4(d.tex_addr, d.tex_size, d.mode, d.flags);
    v_clip = uvec4(d.sclip0, d.sclip1, d.uclip0, d.uclip1);
    v_gouraud = d.gouraud;
    vec2 a = vec2(d.c[0], d.c[1]), b = vec2(d.c[2], d.c[3]), c = vec2(d.c[4], d.c[5]), e = vec2(d.c[6], d.c[7]);
    vec2 mn = min(min(a, b), min(c, e));
    vec2 mx = max(max(a, b), max(c, e));
    mn = max(mn, vec2(lo16(d.sclip0)));
    mx = min(mx, vec2(lo16(d.sclip1)) + 1.0);
    mn = max(mn, vec2(0.0));
    mx = min(mx, u_size);
    if (mx.x <= mn.x || mx.y <= mn.y) {
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        return;
    }
    vec2 corner = vec2((gl_VertexIndex & 1) != 0 ? mx.x : mn.x, (gl_VertexIndex & 2) != 0 ? mx.y : mn.y);
    gl_Position = vec4(corner / u_size * 2.0 - 1.0, 0.0, 1.0);
}
