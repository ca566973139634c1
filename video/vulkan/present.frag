#version 450
// Present pass: the composite (top row first) scaled into the letterboxed viewport; Vulkan's
// viewport runs top down, so the rows are taken as they lie.
layout(binding = 0) uniform sampler2D u_composite;
layout(location = 0) in vec2 v_uv;
layout(location = 0) out vec4 o_colour;
void main() { o_colour = vec4(texture(u_composite, vec2(v_uv.x, v_uv.y)).rgb, 1.0); }
