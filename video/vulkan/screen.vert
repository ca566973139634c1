#version 450
// One triangle over the whole target; v_uv is 0..1 across the viewport (NO_UV: the passes that
// place their fragments by gl_FragCoord alone).
#ifndef NO_UV
layout(location = 0) out vec2 v_uv;
#endif
void main() {
    vec2 p = vec2((gl_VertexIndex & 1) != 0 ? 3.0 : -1.0, (gl_VertexIndex & 2) != 0 ? 3.0 : -1.0);
#ifndef NO_UV
    v_uv = p * 0.5 + 0.5;
#endif
    gl_Position = vec4(p, 0.0, 1.0);
}
