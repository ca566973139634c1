#version 430 core
// Present pass: the composite (top row first) scaled into the letterboxed viewport.
layout(binding = 0) uniform sampler2D u_composite;
in vec2 v_uv;
layout(location = 0) out vec4 o_colour;
void main() { o_colour = vec4(texture(u_composite, vec2(v_uv.x, 1.0 - v_uv.y)).rgb, 1.0); }
